/*
 * Checks which files a generator run writes, down to their exact bytes, and that a failed run
 * leaves the output folder as it was. init() gives a test a new scratch folder, two rows and
 * German as the current language. The test then calls generateFiles() for the full set or
 * generateRadivozData() for the current language alone, and reads the result back from datas.
 * Tests that block one file prepare the obstacle first and leave the rest to
 * verifyFailedRunChangesNothing().
 */
#include "Fixture.h"

#include <QtTest>

#include <optional>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

const QString GermanFile = "datas/qtzubworddata_de.cpp";

// The greedy match runs to the last closing quote on a line, so a literal with an escaped quote
// inside comes back whole. This relies on each row having a line of its own. Escapes are returned
// as written, not decoded.
QStringList literalsOf(const QString &id)
{
    const QString source = contentsOf("datas/qtzubworddata_" + id + ".cpp");
    QStringList literals;
    for (auto matches = QRegularExpression("L\"(.*)\"\\)").globalMatch(source); matches.hasNext();)
        literals << matches.next().captured(1);
    return literals;
}

// Keyed by file name, so comparing two of these maps finds a listed file that was added, removed
// or altered.
QMap<QString, QByteArray> folderContents()
{
    QMap<QString, QByteArray> contents;
    for (const QString &name : writtenFiles())
        contents[name] = contentsOf("datas/" + name);
    return contents;
}

// Makes a run that would change every file, and expects it to fail at `path`.
void verifyFailedRunChangesNothing(const QString &path)
{
    const QMap<QString, QByteArray> before = folderContents();
    // One more row alters the row count in the header and adds a line to each table, so a file
    // replaced before the run failed would show in the comparison.
    QString text = "A first row";
    dictionary()->insertText(text);
    // A reason must follow the path, and it must not start with "Unknown". The test also fails if
    // the message never comes.
    QTest::ignoreMessage(QtDebugMsg,
                         QRegularExpression("^Cannot write .*" + path + ": (?!Unknown)."));
    dictionary()->generateFiles();
    // A mismatch returns from this helper only, so the caller's remaining lines, such as restoring
    // the limit in diskIsFull(), still run.
    QCOMPARE(folderContents(), before);
}

#ifdef TABLES_IN_STEP
// What the build says of the tables in the output folder, or an empty text if it takes them.
QString buildCheck()
{
    QProcess check;
    // CMake needs the definitions before -P.
    check.start(CMAKE_COMMAND, {"-DDATAS=datas", "-P", TABLES_IN_STEP});
    if (!check.waitForFinished())
        return "did not end";
    // Folding line breaks into single blanks lets callers search for a phrase that the message has
    // wrapped.
    const QString message = QString::fromUtf8(check.readAllStandardError()).simplified();
    return check.exitCode() == 0 ? QString() : message;
}
#endif

} // namespace

class TestGenerator : public QObject
{
    Q_OBJECT

    const QString shippedHeader = contentsOf(DATAS_DIR "qtzubworddata.h");
    // Being optional, it can be renewed by init(); emplace() destroys the former folder before it
    // makes the next.
    std::optional<ScratchFolder> folder;

private slots:
    void init()
    {
        folder.emplace();
        setRows({"Zones", "About|Über"});
        QtRadIvoz::setLanguage(German);
    }

    void fullSetHasExactBytes()
    {
        dictionary()->generateFiles();
        QCOMPARE(writtenFiles().size(), LanguageCount + 1);
        // Sorting puts "About" before "Zones", so "Über" comes first and the untranslated row
        // follows as an empty literal. The last row has no comma after it, and the file ends
        // without a line break.
        QCOMPARE(contentsOf(GermanFile), "\xEF\xBB\xBF#include \"stdafx.h\"\r\n"
                                         "#include \"QtRadivozData.h\"\r\n"
                                         "//Deutsch\r\n"
                                         "QVector<QString> QtRadivozData::s_de({\r\n"
                                         "/*0*/ QString::fromWCharArray(L\"Über\"),\r\n"
                                         "QString::fromWCharArray(L\"\")\r\n"
                                         "});");
        QCOMPARE(contentsOf("datas/qtzubworddata.h"),
                 QString(shippedHeader).replace(QRegularExpression("=\\d+;"), "=2;").toUtf8());
    }

    void fullSetIsCleanedAndSorted()
    {
        // Two rows are dropped: "|2" for its empty English text and "042" with a message. The
        // blank in " |9" is enough to keep that row, although its literal ends up empty. The rows
        // "b", "B" and "b" compare as equal and keep their order, hence 1, 4, 6.
        const QStringList rows = {"b|1", "|2",  "042|3",    "B|4", " A...| 5 ! ",
                                  "b|6", "_|7", "A b|8. .", " |9"};
        setRows(rows);
        const QStringList before = rowsOf(English) + rowsOf(German);
        QTest::ignoreMessage(QtDebugMsg, "Remove  \"042\"");
        dictionary()->generateFiles();
        QCOMPARE(literalsOf("en"), QStringList({"", "_", "A b", "A", "b", "B", "b"}));
        QCOMPARE(literalsOf("de"), QStringList({"9", "7", "8.", "5", "1", "4", "6"}));
        // Cleaning and sorting apply to the written files only; the rows in memory stay as they
        // were.
        QCOMPARE(rowsOf(English) + rowsOf(German), before);
    }

    void oneLanguageKeepsOrderAndBlanks()
    {
        setRows({"Z| Eins .", "|Zwei?!", "1|a\r1\t\x7f\"\\\n"});
        dictionary()->generateRadivozData();
        QCOMPARE(writtenFiles(), QStringList("qtzubworddata_de.cpp"));
        // Here the row without an English text is written too, and outer blanks stay. The carriage
        // return becomes \015, with all three octal digits, so the "1" after it is not taken into
        // the escape.
        QCOMPARE(literalsOf("de"), QStringList({" Eins ", "Zwei", "a\\0151\t\\177\\\"\\\\\\\\n"}));
    }

    void emptyTablesHaveNoRowLine()
    {
        setRows({});
        dictionary()->generateFiles();
        QVERIFY(contentsOf(GermanFile).endsWith("s_de({\r\n});"));
    }

    void theBuildRefusesTablesOutOfStep()
    {
#ifdef TABLES_IN_STEP
        dictionary()->generateFiles();
        QCOMPARE(buildCheck(), QString());

        // Rewriting only the German table leaves it with one row, while the header and the other
        // tables still stand for two.
        dictionary()->removeText(0);
        dictionary()->generateRadivozData();
        const QString message = buildCheck();
        QVERIFY2(message.contains("nbOfElements=2, but qtzubworddata_de.cpp has 1 rows"),
                 qPrintable(message));
        QVERIFY(message.contains("Write the full set"));
        QVERIFY(!message.contains("qtzubworddata_fr.cpp"));
#else
        QSKIP("Runs the build's check, which a cross-build cannot");
#endif
    }

    void folderCannotBeMade()
    {
        QVERIFY(writeFile("datas", "a file"));
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Cannot write .*datas: .+"));
        dictionary()->generateRadivozData();
        QCOMPARE(contentsOf("datas"), "a file");
    }

    void nameIsTakenByAFolder()
    {
        dictionary()->generateFiles();
        QVERIFY(QFile::remove("datas/qtzubworddata_sv.cpp"));
        QVERIFY(QDir().mkdir("datas/qtzubworddata_sv.cpp"));
        verifyFailedRunChangesNothing("qtzubworddata_sv.cpp");
    }

    void aFileThatCannotBeReadIsKept()
    {
#ifdef Q_OS_UNIX
        // A socket is there like a file, but nobody can open it, not even root.
        QVERIFY(QDir().mkdir("datas"));
        // Binding creates the socket's file, which stays after the close. The path must be shorter
        // than sun_path to leave room for the closing zero.
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(QDir::current().absoluteFilePath(GermanFile));
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        qstrcpy(address.sun_path, path);
        const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(::bind(socket, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        ::close(socket);
        verifyFailedRunChangesNothing("qtzubworddata_de.cpp");
#else
        QSKIP("Needs a file that even its owner cannot open");
#endif
    }

    void diskIsFull()
    {
#ifdef Q_OS_UNIX
        dictionary()->generateFiles();
        // Only the French table grows past the limit of 2000 bytes, so the failure is expected
        // there.
        dictionary()->replaceText(QString(3000, 'x'), 0, French);
        rlimit former;
        getrlimit(RLIMIT_FSIZE, &former);
        const rlimit small = {2000, former.rlim_max};
        // By default this signal ends the process; ignored, it lets the write fail with an error
        // instead. Only the soft limit is lowered, so it can be raised again afterwards.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        verifyFailedRunChangesNothing("qtzubworddata_fr.cpp");
        setrlimit(RLIMIT_FSIZE, &former);
#else
        QSKIP("Needs a limit on the size of files");
#endif
    }

    void fileIsOpenElsewhere()
    {
#ifdef Q_OS_WIN
        dictionary()->generateFiles();
        // With the German table gone beforehand, a failed run that left a new one behind would be
        // noticed.
        QVERIFY(QFile::remove(GermanFile));
        QFile held("datas/qtzubworddata_sv.cpp");
        QVERIFY(held.open(QIODevice::ReadOnly));
        verifyFailedRunChangesNothing("qtzubworddata_sv.cpp");
#else
        QSKIP("Only Windows refuses to replace an open file");
#endif
    }
};

QTEST_GUILESS_MAIN(TestGenerator)
#include "tst_generator.moc"
