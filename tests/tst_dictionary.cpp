#include "Fixture.h"

#include <QtTest>

namespace {

// An explicit instantiation may name private members, which are exported too.
QString removeFormating(const QString &text);
template <QString (QtRadIvoz::*member)(const QString &)>
struct Private
{
    friend QString removeFormating(const QString &text) { return (dictionary()->*member)(text); }
};
template struct Private<&QtRadIvoz::removeFormating>;

QStringList debugLog;

QStringList logOfImport(QStringList items)
{
    debugLog.clear();
    const QtMessageHandler former = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &line) { debugLog << line; });
    dictionary()->importTexts(items);
    qInstallMessageHandler(former);
    return debugLog;
}

} // namespace

class TestDictionary : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QtRadIvoz::deleteInstance();
        setRows({"About|Info", "About|Über", "Cancel|Abbrechen|Annuler", "Zones|Zonen"});
    }

    void numbersAndLocales()
    {
        const QStringList locales = QString("en_US fr_FR it_IT de_DE es_ES fi_FI ja_JP da_DK el_GR "
                                            "ko_KR zh_CN hu_HU ru_RU nl_NL sv_SE pt_PT zh_TW sk_SK "
                                            "pl_PL ro_RO")
                                        .split(' ');
        QCOMPARE(QtRadIvoz::getNumberOfLanguages(), locales.size());
        for (int number = 0; number < locales.size(); ++number) {
            QCOMPARE(QtRadIvoz::convert(number).name(), locales[number]);
            QCOMPARE(QtRadIvoz::convert(QLocale(locales[number])), number);
            QVERIFY(locales[number].startsWith(QtRadIvoz::getIdOfLanguage(number)));
        }
        const QMap<QString, int> others = {{"gsw_CH", 3}, {"nds_DE", 3}, {"zh_HK", 10},
                                           {"pt_BR", 15}, {"nb_NO", 0},  {"C", 0}};
        for (const QString &name : others.keys())
            QCOMPARE(QtRadIvoz::convert(QLocale(name)), others[name]);
        QCOMPARE(QtRadIvoz::getNameOfLanguage(16), QString("\u695b\u95da\u7b22\u6045"));
    }

    void oddNumbersMeanTheCurrentLanguage()
    {
        const int system = QtRadIvoz::getLanguage();
        QtRadIvoz::setLanguage(QLocale("de_AT"));
        for (const int odd : {-1, 20}) {
            QCOMPARE(QtRadIvoz::getNameOfLanguage(odd), "Deutsch");
            QCOMPARE(QtRadIvoz::getIdOfLanguage(odd), "de");
            QCOMPARE(QtRadIvoz::tr("Cancel", 0, odd), "Abbrechen");
            QCOMPARE(QtRadIvoz::tr(2, odd), "Abbrechen");
            QCOMPARE(dictionary()->getWords(odd), dictionary()->getWords(German));
            QCOMPARE(QtRadIvoz::convert(odd).name(), "en_US");
        }
        QtRadIvoz::setLanguage(25);
        QCOMPARE(QtRadIvoz::getLanguage(), system);
    }

    void aFreshSingletonKeepsOnlyTheTables()
    {
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("without a QApplication"));
        dictionary()->enableTranslateMode();
        QCOMPARE(QtRadIvoz::tr("Added", 0, German), "(+4)Added");

        QtRadIvoz::deleteInstance();
        QtRadIvoz other;
        QCOMPARE(other.indexOf("Added"), 4);
        other.removeText(0);
        QCOMPARE(QtRadIvoz::tr("Cancel", 0, German), "Cancel"); // still no singleton

        QVERIFY(other.getListIndexUsed().isEmpty());
        QCOMPARE(QtRadIvoz::tr("Cancel", 0, German), "Abbrechen");
        QCOMPARE(other.getVersion(), "25.502.0.633");
    }

    void trResolvesByItsPlainName()
    {
        const auto plainTr =
            reinterpret_cast<decltype(&::tr)>(QLibrary::resolve(LIBRARY_FILE, "tr"));
        QVERIFY(plainTr);
        QCOMPARE(plainTr("about...", 1, German, false), "Über...");
    }

    void editsKeepTheTablesInStep()
    {
        QString text = " Raw. ";
        QCOMPARE(dictionary()->insertText(text), 4);
        QtRadIvoz::setLanguage(German);
        dictionary()->replaceText(" Roh\n", 4, -1);
        dictionary()->replaceText("", 0, German);
        for (const int outside : {-1, 5}) {
            dictionary()->replaceText("Lost", outside, German);
            dictionary()->removeText(outside);
        }
        dictionary()->removeText(1);

        QCOMPARE(rowsOf(English), QStringList({"About", "Cancel", "Zones", " Raw. "}));
        QCOMPARE(rowsOf(German), QStringList({"Info", "Abbrechen", "Zonen", " Roh\n"}));
        QCOMPARE(rowsOf(French), QStringList({"", "Annuler", "", ""}));
    }

    void importTexts_data()
    {
        using L = QStringList;
        QTest::addColumn<L>("rows");
        QTest::addColumn<L>("items");
        QTest::addColumn<L>("english");
        QTest::addColumn<L>("german");

        QTest::newRow("keeps, removes, appends")
            << L{"A|1", "B|2", "a|3", "É|4"} << L{"New", "é", "a"} << L{"A", "a", "É", "New"}
            << L{"1", "3", "4", ""};
        QTest::newRow("items in search form")
            << L{"A|1", "B|2", "C|3", "D\\nE|4"} << L{"A...", " B", "C. ", "D\nE?", " F\nG. "}
            << L{"A", "B", "C", "D\\nE", "F\\nG"} << L{"1", "2", "3", "4", ""};
        QTest::newRow("rows in search form")
            << L{" A. |1", "B\nC|2"} << L{"A", "B\\nC"} << L{" A. ", "B\nC"} << L{"1", "2"};
        QTest::newRow("search form ends in a mark") << L{"A:|1"} << L{"A:\n"} << L{"A:"} << L{"1"};
        QTest::newRow("listed twice") << L{} << L{"A", "a"} << L{"A", "a"} << L{"", ""};
        QTest::newRow("nothing left is not appended")
            << L{"A|1"} << L{"", " ", "..."} << L{} << L{};
        QTest::newRow("nothing left keeps empty rows") << L{"|1"} << L{"?"} << L{""} << L{"1"};
        QTest::newRow("empty list") << L{"A|1"} << L{} << L{} << L{};
    }

    void importTexts()
    {
        QFETCH(QStringList, rows);
        QFETCH(QStringList, items);
        setRows(rows);
        logOfImport(items);
        QTEST(rowsOf(English), "english");
        QTEST(rowsOf(German), "german");
    }

    void importLogsKeptAndAddedTexts()
    {
        QCOMPARE(
            logOfImport({"New...", "ABOUT"}),
            QStringList({QString(49, '*'), "\"about\"", "\"about\"", QString(56, '#'), "\"New\""}));
    }

    void removesFormats()
    {
        const QMap<QString, QString> cases = {
            {"Plain \t", "Plain \t"}, {"Level \t%.2f dB", "Level dB"}, {"%1 is empty", "s empty"},
            {"On (100%)", "On (100"}, {"One\n%% é two", "One\nwo"},    {"%", ""},
        };
        for (const QString &text : cases.keys())
            QCOMPARE(removeFormating(text), cases[text]);
    }
};

QTEST_GUILESS_MAIN(TestDictionary)
#include "tst_dictionary.moc"
