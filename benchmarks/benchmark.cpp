// Prints the library's speed as ratios from one run. Needs a release build, and lrelease.
#include <QtRadIvoz.h>

#include <QtWidgets>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <random>

namespace {

constexpr int English = 0;
constexpr int French = 1;
// growTo() fills the tables up to this row count, and compareTableSizes() later goes on to four
// times as many.
constexpr int ManyRows = 100000;
constexpr char Context[] = "host";

// The best of several runs, in nanoseconds.
template <typename Work>
double timeOf(Work work, int runs = 30)
{
    // Starts at the largest value, so the first run replaces it. The minimum is kept because
    // interruptions by the system can only make a run longer.
    qint64 best = std::numeric_limits<qint64>::max();
    while (runs-- > 0) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, timer.nsecsElapsed());
    }
    return double(best);
}

// A ratio below 1 means that the measured work was quicker than its reference, which must not be
// zero.
void report(const char *what, double time, double reference)
{
    std::printf("%-62s %6.2f  (%.0f ns / %.0f ns)\n", what, time / reference, time, reference);
}

// Reads through the public tr(), which puts "(row) " before each text in translate mode. Call it
// only while that mode is off, or the tags end up in the lists.
QStringList rowsOf(int language)
{
    QStringList rows;
    for (int row = 0; row < QtRadIvoz::getInstance()->getNumberOfWords(); ++row)
        rows << QtRadIvoz::tr(row, language);
    return rows;
}

// As a host holds them: with real line breaks, and not sharing memory with the tables.
QStringList shuffledQueries()
{
    QStringList texts = rowsOf(English);
    // The fixed seed gives the same order in each run of the program, so that two runs stay
    // comparable.
    std::shuffle(texts.begin(), texts.end(), std::mt19937(1));
    for (QString &text : texts)
        text = QString(text.constData(), text.size()).replace("\\n", "\n");
    return texts;
}

// Returns nanoseconds per text, averaged over the list, which must not be empty.
double lookupTime(const QStringList &texts, bool caseSensitive = true)
{
    const auto lookUpAll = [&] {
        for (const QString &text : texts)
            QtRadIvoz::tr(text, 0, French, caseSensitive);
    };
    return timeOf(lookUpAll) / texts.size();
}

// Builds a catalogue from the library's own French translations, checks that both give the same
// answers, and returns the time of one QTranslator lookup as the reference.
double translatorTime(const QStringList &texts)
{
    const QTemporaryDir folder;
    QFile source(folder.filePath("fr.ts"));
    source.open(QIODevice::WriteOnly);
    source.write(QByteArray("<TS version='2.1' language='fr'><context><name>") + Context
                 + "</name>");
    // Several rows can share an English text. The set writes each one once, with the translation
    // of occurrence 0, which is also what the timed lookups ask for.
    for (const QString &text : QSet<QString>(texts.begin(), texts.end())) {
        // Escaping keeps characters such as & and < from breaking the XML. Both places are filled
        // by one arg() call, so a "%2" inside a text is not mistaken for a place.
        source.write(QString("<message><source>%1</source><translation>%2</translation></message>")
                         .arg(text.toHtmlEscaped(), QtRadIvoz::tr(text, 0, French).toHtmlEscaped())
                         .toUtf8());
    }
    source.write("</context></TS>");
    // Closing flushes the file, which lrelease then reads from another process.
    source.close();

    QTranslator translator;
    const QString lrelease = QLibraryInfo::location(QLibraryInfo::BinariesPath) + "/lrelease";
    if (QProcess::execute(lrelease, {"-silent", source.fileName()}) != 0
        || !translator.load(folder.filePath("fr.qm")))
        qFatal("No catalogue: is %s (qttools5-dev-tools) installed?", qPrintable(lrelease));
    // The translator is local, and its destructor uninstalls it, so the later measurements run
    // without it.
    QCoreApplication::installTranslator(&translator);

    // translate() takes UTF-8, so the keys are converted beforehand to keep that work out of the
    // timing.
    QByteArrayList keys;
    for (const QString &text : texts) {
        keys << text.toUtf8();
        if (QCoreApplication::translate(Context, keys.last()) != QtRadIvoz::tr(text, 0, French))
            qFatal("The catalogue differs for \"%s\"", qPrintable(text));
    }
    const auto translateAll = [&] {
        for (const QByteArray &key : qAsConst(keys))
            QCoreApplication::translate(Context, key);
    };
    return timeOf(translateAll) / keys.size();
}

void compareWithTranslator(const QStringList &texts)
{
    const double reference = translatorTime(texts);
    report("lookup / QTranslator", lookupTime(texts), reference);
    report("lookup ignoring case / QTranslator", lookupTime(texts, false), reference);

    QtRadIvoz *dictionary = QtRadIvoz::getInstance();
    // Called for its effect alone: while this pointer is valid, lookups have to do without their
    // index.
    dictionary->getWords(English);
    report("lookup with getWords(0) out / QTranslator", lookupTime(texts), reference);
    report("lookup ignoring case with getWords(0) out / QTranslator", lookupTime(texts, false),
           reference);

    // Adding a row ends the pointer's validity.
    QString extra = "Extra";
    // The new row is removed by the index that insertText() returns, so the tables end up with the
    // rows they had.
    dictionary->removeText(dictionary->insertText(extra));
}

void compareWithRefilling()
{
    const QStringList english = rowsOf(English);
    const QStringList french = rowsOf(French);
    QComboBox combos[2];
    for (QComboBox &combo : combos) {
        combo.setEditable(true);
        combo.show();
    }
    // One refill clears and fills both boxes. It is the reference for a single lookup, since
    // lookupTime() divides by the number of texts.
    const double refill = timeOf([&] {
        combos[0].clear();
        combos[1].clear();
        combos[0].addItems(english);
        combos[1].addItems(french);
    });

    // Only texts that are found: a new row would make the window ask its question.
    QtRadIvoz *dictionary = QtRadIvoz::getInstance();
    QtRadIvoz::setLanguage(French);
    dictionary->enableTranslateMode();
    // Looks up every row once. For a text that two rows hold, occurrences 0 and 1 are found and 2
    // ends the inner loop.
    for (const QString &text : english) {
        for (int occurrence = 0; dictionary->indexOf(text, occurrence) >= 0; ++occurrence)
            QtRadIvoz::tr(text, occurrence);
    }
    // The list takes each row once, so its size equals the row count only if every row was found.
    if (dictionary->getListIndexUsed().size() != english.size())
        qFatal("A row is not in the stored form, so no lookup can use it");
    report("lookup with the window open / refilling two combo boxes",
           lookupTime(english.mid(0, 100)), refill);

    // Translate mode lasts as long as the singleton, so it must go. A new one is needed at once,
    // because tr() returns texts unchanged without it.
    QtRadIvoz::deleteInstance();
    QtRadIvoz::getInstance();
}

void compareTextLengths()
{
    // Each piece has two characters, so length / 2 repeats make a run of that length. It is tried
    // inside a text and at its end, and the slowest piece counts. If time grows linearly, the
    // ratio reported below stays near 1; quadratic growth would bring it near 100.
    const auto worstTime = [](int length) {
        double worst = 0;
        for (const char *piece : {"  ", "..", ". ", "\n\n", "\\n", "aa"}) {
            const QString run = QString(piece).repeated(length / 2);
            worst = std::max(worst, lookupTime({"a" + run + "a", "Cancel" + run}));
        }
        return worst / length;
    };
    report("slowest text, per 1000 characters: 1,000,000 / 10,000 long", 1000 * worstTime(1000000),
           1000 * worstTime(10000));
}

void growTo(int rowCount)
{
    QtRadIvoz *dictionary = QtRadIvoz::getInstance();
    const QStringList english = rowsOf(English);
    const QStringList french = rowsOf(French);
    // Rows are only added, and each new one gets the index "row" because insertText() appends.
    // With 1000 rows at the start, row 2500 is modelled on row 500 and ends in " 2500", which
    // keeps the texts distinct.
    for (int row = english.size(); row < rowCount; ++row) {
        const int model = row % english.size();
        QString text = english[model] + ' ' + QString::number(row);
        dictionary->insertText(text);
        // Without this test an untranslated row would get a French text made of the number alone.
        if (!french[model].isEmpty())
            dictionary->replaceText(french[model] + ' ' + QString::number(row), row, French);
    }
}

// Per row, for a list that drops every other row and brings as many new texts.
double importTime()
{
    QStringList items = rowsOf(English);
    for (int i = 0; i < items.size(); i += 2)
        items[i].prepend("New ");
    // Keeps debug messages from being printed, and so timed, during the import.
    QLoggingCategory::setFilterRules("default.debug=false");
    // A single run, because the first import changes the tables and a second would find nothing
    // left to do.
    return timeOf([&] { QtRadIvoz::getInstance()->importTexts(items); }, 1) / items.size();
}

void compareTableSizes(const QStringList &texts)
{
    // Must be measured before growTo(), as it stands for the tables at their shipped size.
    const double lookup = lookupTime(texts);
    growTo(ManyRows);
    report("lookup of the same texts: 100,000 rows / shipped rows", lookupTime(texts), lookup);
    report("lookup of every text: 100,000 rows / shipped rows", lookupTime(shuffledQueries()),
           lookup);

    const double import = importTime();
    growTo(4 * ManyRows);
    report("importTexts, per row: 400,000 / 100,000 rows", importTime(), import);
}

} // namespace

int main(int argc, char *argv[])
{
    const QApplication app(argc, argv);
    // Reading the rows also creates the singleton, which the text lookups need.
    const QStringList texts = shuffledQueries();
    compareWithTranslator(texts);
    compareWithRefilling();
    compareTextLengths();
    // Comes last because it enlarges the tables for good, while the other comparisons expect the
    // shipped rows.
    compareTableSizes(texts);
}
