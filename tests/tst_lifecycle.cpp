/*
 * Runs small host programs as separate processes and checks which message boxes they report and
 * which files they leave. A test makes a scratch folder first, because the host inherits the
 * current directory and writes its files there. runHost() passes the script's words as arguments
 * and returns what the host printed, or a short text for a failure, so that a crash or a hang
 * shows up as a mismatch with the expected output.
 */
#include "Fixture.h"

#include <QtTest>

namespace {

// What the host prints, or else how it failed.
QString runHost(const QString &script, const QString &program = "scriptedhost")
{
    // The host's error output goes straight to the test's own, so only standard output takes part
    // in the comparison.
    QProcess host;
    host.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    host.start(QCoreApplication::applicationDirPath() + '/' + program, script.split(' '));
    // This also returns false if the host could not be started.
    if (!host.waitForFinished())
        return "did not end";
    if (host.exitStatus() != QProcess::NormalExit || host.exitCode() != 0)
        return "crashed";
    return host.readAllStandardOutput().trimmed();
}

} // namespace

// What takes a process of its own: how an application ends, and what counts from loading.
class TestLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void ending_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("boxes");
        QTest::addColumn<int>("fileCount");
        QTest::addColumn<QString>("edited");
        const auto row = [](const char *script, const char *boxes, int files, const char *edited) {
            QTest::newRow(script) << script << boxes << files << edited;
        };
        // One table for each language, and the header.
        constexpr int FullSet = LanguageCount + 1;

        // Where a script has no "quit", the application must end by itself.
        for (const char *script : {
                 "replace close",
                 "replace escape",
                 "replace quit",
                 "replace deleteInstance",
                 "hostWindow replace close quit",
                 "hostWindow replace closeAllWindows",
                 "hostWindow replace closeAllWindows+quit",
                 "replace quit+deleteInstance",
                 "replace close+deleteInstance",
                 "replace during:deleteInstance close",
                 "replace during:deleteInstance deleteInstance",
                 "hostWindow replace during:quit close",
                 "hostWindow replace hide closeHostWindow",
                 "noEventLoop replace+close+deleteInstance",
             })
            row(script, "question Done", 1, "de");
        // These endings leave no file: nothing was edited, the edit ends without a question, or
        // the question is answered with no.
        row("close", "", 0, "");
        row("quit", "", 0, "");
        row("hostWindow hide closeHostWindow", "", 0, "");
        row("noEventLoop replace", "", 0, "");
        row("replace exit", "", 0, "");
        row("replace setLanguageAtExit exit", "", 0, "");
        row("replace answerNo close", "question", 0, "");

        // An edit belongs to the language that was current when it was made, so switching to
        // French afterwards still writes the German table alone.
        row("replace french close", "question Done", 1, "de");
        row("replace french replace close", "question Done", 2, "de fr");
        // A row added or removed shifts or lengthens all the tables, so the full set is expected,
        // even where no typed text is in it.
        row("delete close", "question Done", FullSet, "");
        row("lookUpNew deleteInstance", "question Done", FullSet, "");
        row("insertText replace close", "question Done", FullSet, "de");
        row("generateFiles replace close", "question Done", FullSet, "de");
    }

    void ending()
    {
        QFETCH(QString, script);
        const ScratchFolder folder;
        QTEST(runHost(script), "boxes");
        QTEST(writtenFiles().size(), "fileCount");

        QStringList edited;
        for (const QString &name : writtenFiles()) {
            // "qtzubworddata_de.cpp" is cut to "de.cpp" at the underscore and then to "de" at the
            // dot.
            if (contentsOf("datas/" + name).contains("L\"Typed by the test\""))
                edited << name.section('_', 1).section('.', 0, 0);
        }
        QTEST(edited.join(' '), "edited");
    }

    void unloadingTakesTheWindowBeforeTheTables_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("idle") << "";
        QTest::newRow("busy during the question") << "busy";
    }

    void unloadingTakesTheWindowBeforeTheTables()
    {
        QFETCH(QString, script);
        const ScratchFolder folder;
        // The marker file must be there before the host starts.
        QVERIFY(writeFile("_radivoz.h", ""));
        QCOMPARE(runHost(script, "unloadinghost"), "questions: 1, windows: 0");
        // The new text in the file shows that the tables could still be read when the answer to
        // the question was carried out.
        QVERIFY(contentsOf("datas/qtzubworddata_en.cpp").contains("A new text"));
    }

    void systemLanguage()
    {
#ifdef Q_OS_LINUX
        // The numbers are language numbers. A regional form can share its language's table, as
        // de_CH does, while zh_TW and zh_HK lead to different ones. A locale without a match falls
        // back to 0, English.
        const QMap<QByteArray, int> cases = {{"de_CH", 3},  {"pt_BR", 15}, {"zh_TW", 16},
                                             {"zh_HK", 10}, {"gsw_CH", 0}, { "nb_NO", 0 }};
        // LANGUAGE can outrank LC_ALL, so it must be cleared for the cases to count. The host
        // inherits this environment.
        qunsetenv("LANGUAGE");
        for (const QByteArray &locale : cases.keys()) {
            qputenv("LC_ALL", locale);
            QCOMPARE(runHost("printLanguage"), QString::number(cases[locale]));
        }
#else
        QSKIP("The system's language is not set through the environment");
#endif
    }
};

QTEST_GUILESS_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
