/*
 * Checks the shipped tables, language by language: whether each source matches the header and what
 * the generator would write, whether the rows keep the stored form, and whether each number leads
 * to its language. initTestCase_data() makes one global row per language, so each test runs once
 * for every number. The tests share one dictionary and none of them edits a row, which keeps them
 * independent of their order.
 */
#include "Fixture.h"

#include <QtTest>

namespace {

// Sorted, because a translation may use the placeholders in another order: "%2 of %1" gives %1,
// %2. Repeats are kept, so a placeholder used twice must be used twice in both texts.
QStringList placeholdersOf(const QString &text)
{
    static const QRegularExpression placeholder("%\\d");
    QStringList found;
    for (auto matches = placeholder.globalMatch(text); matches.hasNext();)
        found << matches.next().captured();
    found.sort();
    return found;
}

// The lookup puts the ending of the searched text back after the translation. A stored
// "Abbrechen:" would therefore turn "Cancel:" into "Abbrechen::". Line breaks must be stored as a
// backslash and an "n".
bool isInStoredForm(const QString &text)
{
    static const QRegularExpression closingMarkOrLineBreak("[,:;?!.]$|\n");
    return text == text.trimmed() && !text.contains(closingMarkOrLineBreak);
}

} // namespace

// The shipped tables. Nothing here depends on their length or order, which regenerating changes.
class TestTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase_data()
    {
        QTest::addColumn<int>("language");
        for (int language = 0; language < LanguageCount; ++language)
            QTest::newRow(qPrintable(QtRadIvoz::getIdOfLanguage(language))) << language;
    }

    void sourceIsInStepAndAsGenerated()
    {
        QFETCH_GLOBAL(int, language);
        const QString name = "qtzubworddata_" + QtRadIvoz::getIdOfLanguage(language) + ".cpp";
        const QByteArray source = contentsOf(DATAS_DIR + name);
        const int rowCount = dictionary()->getNumberOfWords();
        QCOMPARE(source.count("QString::fromWCharArray(L\""), rowCount);
        QVERIFY(contentsOf(DATAS_DIR "qtzubworddata.h")
                    .contains("nbOfElements=" + QByteArray::number(rowCount) + ';'));

        const ScratchFolder folder;
        QtRadIvoz::setLanguage(language);
        // Writing one language keeps the order of the rows, so an unedited dictionary must give
        // back the shipped file byte for byte.
        dictionary()->generateRadivozData();
        QVERIFY(contentsOf("datas/" + name) == source);
    }

    void rowsAreSound()
    {
        QFETCH_GLOBAL(int, language);
        for (int row = 0; row < dictionary()->getNumberOfWords(); ++row) {
            const QString english = QtRadIvoz::tr(row, English);
            const QString text = QtRadIvoz::tr(row, language);
            const QByteArray where = QString("row %1: \"%2\"").arg(row).arg(text).toUtf8();
            QVERIFY2(!english.isEmpty(), where);
            QVERIFY2(isInStoredForm(text), where);
            // An empty text is allowed, as it marks a row that is not translated yet.
            QVERIFY2(text.isEmpty() || placeholdersOf(text) == placeholdersOf(english), where);
        }
    }

    void numberReachesItsLanguage()
    {
        QFETCH_GLOBAL(int, language);
        // The position in this list is the language number, so the list must grow with
        // LanguageCount. The last entry, 19, expects the English text just as 0 does.
        const QStringList expected = {"Not Available",
                                      "Non disponible",
                                      "Non disponibile",
                                      "Nicht verfügbar",
                                      "No disponible",
                                      "Ei käytettävissä",
                                      "無効",
                                      "Ikke disponibelt",
                                      "Μη διαθέσιμο",
                                      "사용할 수 없음",
                                      "不可用",
                                      "Nem elérhető",
                                      "Недоступно",
                                      "Niet beschikbaar",
                                      "Inte tillgänglig",
                                      "Não disponível",
                                      "無法使用",
                                      "Nedostupné",
                                      "Niedostępne",
                                      "Not Available"};
        QCOMPARE(QtRadIvoz::tr("Not Available", 0, language), expected[language]);
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
