/*
 * Checks how a text is looked up and translated, in normal mode and in translate mode, where
 * results carry a tag and missing texts are added. The first tests use five fixed rows with known
 * results. The last one makes thousands of random edits to the dictionary and to a simple
 * Reference alike, and after each edit compares lookups in both. init() deletes the instance and
 * sets the rows again before each test and each data row.
 */
#include "Fixture.h"

#include <QtTest>

#include <random>

namespace {

// The lookup in its plainest form, a regular expression and a walk, over tables of its own.
struct Reference
{
    QStringList english;
    QStringList german;
    const QRegExp ending = QRegExp("( *(,|:|;|\\?|!|\\.)*)$");

    // A text is looked up without its ending and outer blanks, and with line breaks in their
    // stored form, a backslash and an "n". The occurrence counts down on matching rows only: for
    // "Back" and 1, the first match lowers it to 0 and the second is returned. A negative
    // occurrence finds nothing.
    int indexOf(QString text, int occurrence, bool caseSensitive) const
    {
        text = text.remove(ending).trimmed().replace("\n", "\\n");
        const auto sensitivity = caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
        for (int row = 0; row < english.size(); ++row) {
            if (QString::compare(english[row], text, sensitivity) == 0 && occurrence-- == 0)
                return row;
        }
        return -1;
    }

    // The ending is cut here and again in indexOf(). "Cancel. " first loses its blank, which
    // leaves "Cancel." as the key, and only then its full stop. Since text.mid() starts after the
    // key, the result is "Abbrechen " without the full stop. A text that is not found comes back
    // unchanged, line breaks included.
    QString translate(const QString &text, int occurrence, bool caseSensitive) const
    {
        const QString key = QString(text).remove(ending);
        const int row = indexOf(key, occurrence, caseSensitive);
        if (row < 0)
            return text;
        // A row without a translation falls back to its English text.
        const QString found = german[row].isEmpty() ? english[row] : german[row];
        return QString(found + text.mid(key.size())).replace("\\n", "\n");
    }
};

} // namespace

class TestLookup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLoggingCategory::setFilterRules("default.debug=false"); }

    void init()
    {
        // textForm() needs this: each data row expects untagged results before it turns translate
        // mode on.
        QtRadIvoz::deleteInstance();
        setRows({"Back|Zurück", "Back|Hintergrund", "Cancel|Abbrechen", "Load scene",
                 "Error :\\n%1|Fehler :\\n%1"});
    }

    void textForm_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("normal");
        QTest::addColumn<QString>("tagged");
        const auto row = [](const char *name, const QString &text, int occurrence,
                            const QString &normal, const QString &tagged) {
            // In the tags, (n) is a translated row, (*n) a row without a translation and (+n) a
            // row just added. With five rows the added one is 5. A negative occurrence gives no
            // tag and adds nothing.
            QTest::newRow(name) << text << occurrence << normal << tagged;
        };

        row("second occurrence", "Back", 1, "Hintergrund", "(1)Hintergrund");
        row("no such occurrence", "Back", 2, "Back", "(+5)Back");
        row("negative occurrence", "Back...", -1, "Back...", "Back...");
        row("ending", "Cancel  ?!", 0, "Abbrechen  ?!", "(2)Abbrechen  ?!");
        row("blank after a mark", "Cancel. ", 0, "Abbrechen ", "(2)Abbrechen ");
        row("leading blanks", "  Cancel", 0, "Abbrechen", "(2)Abbrechen");
        row("other case", "cancel", 0, "cancel", "(+5)cancel");
        row("untranslated", "Load scene:", 0, "Load scene:", "(*3)Load scene:");
        row("line break", "Error :\n%1", 0, "Fehler :\n%1", "(4)Fehler :\n%1");
        row("missing", "%1 a\\nb...", 0, "%1 a\\nb...", "(+5)%1 a\\nb");
    }

    void textForm()
    {
        QFETCH(QString, text);
        QFETCH(int, occurrence);
        QTEST(QtRadIvoz::tr(text, occurrence, German), "normal");
        // In normal mode a missing text must not be added.
        QCOMPARE(dictionary()->getNumberOfWords(), 5);

        dictionary()->enableTranslateMode();
        const QString tagged = QtRadIvoz::tr(text, occurrence, German);
        QTEST(tagged, "tagged");
        QCOMPARE(dictionary()->getNumberOfWords(), tagged.startsWith("(+") ? 6 : 5);
    }

    void rowForm()
    {
        // By row number, the text comes in its stored form, without line breaks put in and without
        // falling back to English. A number outside the table gives an empty text, and no row
        // counts as used.
        QCOMPARE(QtRadIvoz::tr(4, German), "Fehler :\\n%1");
        QCOMPARE(QtRadIvoz::tr(3, German), "");
        dictionary()->enableTranslateMode();
        QCOMPARE(QtRadIvoz::tr(2, German), "(2) Abbrechen");
        QCOMPARE(QtRadIvoz::tr(-1, German), "");
        QCOMPARE(QtRadIvoz::tr(5, German), "");
        QVERIFY(dictionary()->getListIndexUsed().isEmpty());
    }

    void aMissingTextIsAddedOnce()
    {
        dictionary()->enableTranslateMode();
        for (int round = 0; round < 2; ++round) {
            for (const char *text : {"Two\nlines", "Cancel", "\t Indented", "Stop. ", "Back"})
                QtRadIvoz::tr(text);
        }
        QCOMPARE(rowsOf(English).mid(5), QStringList({"Two\\nlines", "Indented", "Stop"}));
        // Rows are listed once, in the order of their first use; the second round finds what the
        // first one added.
        QCOMPARE(dictionary()->getListIndexUsed(), QList<int>({5, 2, 6, 7, 0}));
    }

    void agreesWithTheReferenceThroughEdits()
    {
        // Among them letters whose case folding is odd: Kelvin sign, final sigma, dotted I,
        // Deseret.
        const QStringList pieces = {"k", "K", "\u212a", "σ",   "ς",  "Σ",          "İ",         "i",
                                    "ß", "ẞ", " ",      " ",   ".",  ",",          ":",         ";",
                                    "?", "!", "\n",     "\\n", "\t", "\U00010400", "\U00010428"};
        // With a fixed seed and a plain remainder, the sequence is the same on every platform, so
        // a failure can be repeated.
        std::mt19937 random(1);
        const auto below = [&](int limit) { return int(random() % limit); };
        const auto randomText = [&](int longest) {
            QString text;
            for (int length = 1 + below(longest); length > 0; --length)
                text += pieces[below(pieces.size())];
            return text;
        };

        setRows({});
        Reference reference;
        // Pointer to the English rows, kept over several steps so that writes through it must be
        // noticed by later lookups. Adding or removing a row may move the rows, so both forget it.
        QString *lent = nullptr;
        int found = 0;
        for (int step = 0; step < 3000; ++step) {
            QString text = randomText(2);
            const int rowCount = reference.english.size();
            // The lower bound of 1 avoids a remainder by zero while there are no rows.
            const int row = below(qMax(rowCount, 1));
            // Up to 40 rows there are only insertions, so the other cases always have a row to
            // work on.
            switch (rowCount < 40 ? 0 : below(7)) {
            case 0:
                dictionary()->insertText(text);
                reference.english << text;
                reference.german << QString();
                lent = nullptr;
                break;
            case 1:
                dictionary()->removeText(row);
                reference.english.removeAt(row);
                reference.german.removeAt(row);
                lent = nullptr;
                break;
            case 2:
                dictionary()->replaceText(reference.english[row] = text, row, English);
                break;
            case 3:
                dictionary()->replaceText(reference.german[row] = text, row, German);
                break;
            case 4: { // neither call changes a row, so a lent pointer stays valid
                QStringList everyRow = reference.english;
                dictionary()->importTexts(everyRow);
                dictionary()->removeText(rowCount);
                break;
            }
            default:
                lent = lent ? lent : dictionary()->getWords(English);
                lent[row] = reference.english[row] = text;
            }

            // The text just used is likely to be found, its upper case form tests the folding, and
            // the third is independent of both. Occurrences run from -1 to 2.
            for (const QString &query : {text, text.toUpper() + randomText(2), randomText(4)}) {
                const int occurrence = below(4) - 1;
                const bool exact = below(2);
                const int expected = reference.indexOf(query, occurrence, exact);
                QCOMPARE(dictionary()->indexOf(query, occurrence, exact), expected);
                QCOMPARE(QtRadIvoz::tr(query, occurrence, German, exact),
                         reference.translate(query, occurrence, exact));
                found += expected >= 0;
            }
        }
        // Agreement would mean little if nearly all the lookups found nothing.
        QVERIFY(found > 500);
    }
};

QTEST_GUILESS_MAIN(TestLookup)
#include "tst_lookup.moc"
