/*
 * Implements the public class as a thin layer over the word tables, the text normalisation and the
 * source generator. A text lookup splits off the ending, finds the row of the rest and puts the
 * ending back on the translation. The singleton holds the current language, the translate mode and
 * the translator's window, while the rows live in the tables and outlast it. Calls that change
 * what the window shows refresh it afterwards, if it is open.
 */
#include "QtRadIvoz.h"

#include "Languages.h"
#include "QtRadivozTools.h"
#include "SourceGenerator.h"
#include "StoredText.h"
#include "Unloading.h"
#include "WordTables.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace {

bool libraryIsEnding = false; // the process is ending, or the host is unloading the library

// Asking for the current language creates the singleton if there is none.
int orCurrent(int language)
{
    return Languages::isValid(language) ? language : QtRadIvoz::getLanguage();
}

// The buffer is declared here because the normalised view may point into it, so it has to last
// until the search is over.
int findRow(QStringView text, int occurrence, bool caseSensitive)
{
    QString buffer;
    return WordTables::find(StoredText::normalized(text, buffer), occurrence,
                            caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
}

// An empty row falls back to English. The ending is joined on before line breaks are converted, so
// it is converted as well.
QString translation(int row, int language, QStringView ending)
{
    const QString &own = WordTables::text(row, language);
    const QString &stored = own.isEmpty() ? WordTables::text(row, Languages::English) : own;
    return StoredText::withRealLineBreaks(ending.isEmpty() ? stored : stored + ending.toString());
}

// A failure without a value means success and logs nothing.
void logFailure(const SourceGenerator::Failure &failure)
{
    if (failure)
        qDebug().noquote() << *failure;
}

} // namespace

QSharedPointer<QtRadIvoz> QtRadIvoz::s_instance;

QtRadIvoz::QtRadIvoz()
{
    // The header writes the array sizes as plain numbers, so this catches a change of the language
    // count that forgets them.
    static_assert(std::extent_v<decltype(names)> == Languages::Count);
    for (int language = 0; language < Languages::Count; ++language) {
        names[language] = Languages::name(language);
        ids[language] = Languages::id(language);
    }
}

QtRadIvoz::QtRadIvoz(const QtRadIvoz &other) = default;

QtRadIvoz &QtRadIvoz::operator=(const QtRadIvoz &other)
{
    if (this == &other)
        return *this;

    translateMode = other.translateMode;
    currentLanguage = other.currentLanguage;
    std::copy_n(other.names, Languages::Count, names);
    std::copy_n(other.ids, Languages::Count, ids);
    listIndexUsed = other.listIndexUsed;
    extraTexts = other.extraTexts;
    modified = other.modified;
    // Any other object may simply take the pointer, since it never deletes it. The singleton's
    // window belongs to its holder and would be lost if overwritten; it is refreshed instead, as
    // the fields behind it have just changed.
    if (this != s_instance.data())
        toolsDialog = other.toolsDialog;
    else if (toolsDialog)
        toolsDialog->refreshLists();
    return *this;
}

QtRadIvoz::~QtRadIvoz() = default;

QtRadIvoz *QtRadIvoz::getInstance()
{
    // Also true after deleteInstance(), so a later call starts afresh, with translate mode off and
    // the system's language.
    if (!s_instance) {
        // Made after the tables and so destroyed before them, whatever the link order.
        static const auto atUnload = qScopeGuard([] {
            libraryIsEnding = true;
            // In exit(), Qt's own statics are already going, and touching a widget would crash.
            if (s_instance && !hostOutlivesLibrary())
                s_instance->toolsDialog = nullptr;
            // During the question the host may make a singleton again, but no window.
            while (s_instance)
                deleteInstance();
        });

        // The holder deletes the window, since the destructor also runs for copies.
        s_instance.reset(new QtRadIvoz, [](QtRadIvoz *singleton) {
            // The window goes first because it was built with a pointer to the singleton.
            delete singleton->toolsDialog;
            delete singleton;
        });
    }
    return s_instance.data();
}

void QtRadIvoz::deleteInstance()
{
    // Dropping the last reference runs the deleter from getInstance(). The holder is already empty
    // by then, so a call to getInstance() while the window closes makes a new singleton.
    s_instance.clear();
}

int QtRadIvoz::getNumberOfLanguages()
{
    return Languages::Count;
}

int QtRadIvoz::getLanguage()
{
    QtRadIvoz *self = getInstance();
    // The system's language is looked up on first need and then kept, until setLanguage() stores
    // another invalid number.
    if (!Languages::isValid(self->currentLanguage))
        self->currentLanguage = Languages::ofSystem();
    return self->currentLanguage;
}

void QtRadIvoz::setLanguage(int language)
{
    QtRadIvoz *self = getInstance();
    // Stored unchecked on purpose: getLanguage() turns an invalid number into the system's
    // language.
    self->currentLanguage = language;
    if (!self->translateMode && QFileInfo::exists(QDir::current().filePath("_radivoz.h")))
        self->enableTranslateMode();
    if (self->toolsDialog)
        self->toolsDialog->refreshLists();
}

void QtRadIvoz::setLanguage(const QLocale &locale)
{
    setLanguage(convert(locale));
}

const QString &QtRadIvoz::getIdOfLanguage(int language)
{
    return getInstance()->ids[orCurrent(language)];
}

const QString &QtRadIvoz::getNameOfLanguage(int language)
{
    return getInstance()->names[orCurrent(language)];
}

QLocale QtRadIvoz::convert(int language)
{
    return Languages::locale(Languages::isValid(language) ? language : Languages::English);
}

int QtRadIvoz::convert(const QLocale &locale)
{
    return Languages::ofLocale(locale);
}

QString QtRadIvoz::tr(const QString &text, int occurrence, int language, bool caseSensitive)
{
    // Reads the holder directly, because getInstance() would create a singleton.
    QtRadIvoz *self = s_instance.data();
    if (!self)
        return text;

    language = orCurrent(language);
    // Both views point into the caller's text. For "File :" the key is "File" and the ending is "
    // :".
    const QStringView key = StoredText::withoutEnding(text);
    const QStringView ending = QStringView(text).mid(key.size());
    const int row = findRow(key, occurrence, caseSensitive);
    if (!self->translateMode || occurrence < 0)
        return row < 0 ? text : translation(row, language, ending);

    QString result;
    if (row < 0) {
        // The result comes first: the text may be a row, which appending moves.
        result = QStringLiteral("(+%1)").arg(WordTables::rowCount()) + key.toString();
        // The count read above equals the index of the appended row: with 500 rows the tag says
        // 500, and so does the list entry.
        self->listIndexUsed.append(WordTables::append(StoredText::searchForm(text)));
        self->modified = true;
    } else {
        // The star depends on the chosen language's own row, even though the text shown then comes
        // from English.
        const QString tag = WordTables::text(row, language).isEmpty() ? "(*%1)" : "(%1)";
        // The tag gets its number before the translation is joined on, so a "%1" in the
        // translation stays untouched.
        result = tag.arg(row) + translation(row, language, ending);
        // Keeps each row once, in order of first use.
        if (!self->listIndexUsed.contains(row))
            self->listIndexUsed.append(row);
    }
    if (self->toolsDialog)
        self->toolsDialog->refreshLists();
    return result;
}

QString QtRadIvoz::tr(int row, int language)
{
    // Unlike the lookup by text, this one creates the singleton if needed.
    if (row < 0 || row >= getInstance()->getNumberOfWords())
        return {};
    const QString &text = WordTables::text(row, orCurrent(language));
    return getInstance()->translateMode ? QStringLiteral("(%1) ").arg(row) + text : text;
}

int QtRadIvoz::indexOf(const QString &text, int occurrence, bool caseSensitive)
{
    return findRow(text, occurrence, caseSensitive);
}

QString *QtRadIvoz::getWords(int language)
{
    return WordTables::writableRows(orCurrent(language));
}

int QtRadIvoz::getNumberOfWords()
{
    return WordTables::rowCount();
}

const QList<int> &QtRadIvoz::getListIndexUsed()
{
    return getInstance()->listIndexUsed;
}

int QtRadIvoz::insertText(QString &text)
{
    return WordTables::append(text);
}

void QtRadIvoz::replaceText(QString text, int row, int language)
{
    // Since an empty text is ignored, this call cannot turn a translated row back into an
    // untranslated one.
    if (!text.isEmpty() && WordTables::hasRow(row))
        WordTables::replace(row, orCurrent(language), text);
}

void QtRadIvoz::removeText(int row)
{
    // Uses the holder directly, so that removing a row does not create a singleton.
    if (WordTables::remove(row) && s_instance && s_instance->toolsDialog)
        s_instance->toolsDialog->refreshAfterRemoval(row);
}

void QtRadIvoz::importTexts(QStringList &list)
{
    const int firstMovedRow = WordTables::importTexts(list);
    if (s_instance && s_instance->toolsDialog)
        s_instance->toolsDialog->refreshAfterRemoval(firstMovedRow);
}

void QtRadIvoz::generateFiles()
{
    getInstance()->generateAll();
}

void QtRadIvoz::generateRadivozData()
{
    logFailure(SourceGenerator::writeLanguages({getLanguage()}));
}

void QtRadIvoz::enableTranslateMode()
{
    QtRadIvoz *self = getInstance();
    // Set before the checks below, so lookups are tagged even when no window can open.
    self->translateMode = true;
    if (self->toolsDialog || libraryIsEnding)
        return;
    // The cast also gives null when there is no application object at all.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        qDebug("Translate mode is on, but its window cannot open without a QApplication");
        return;
    }
    self->toolsDialog = new QtRadivozTools(self);
    self->toolsDialog->show();
}

QString QtRadIvoz::getVersion()
{
    return QString::fromLatin1(QTRADIVOZ_VERSION);
}

void QtRadIvoz::createMissingWords() {}

void QtRadIvoz::writeMissingWords(const QString &) {}

void QtRadIvoz::generateAll()
{
    logFailure(SourceGenerator::writeFullSet());
}

bool QtRadIvoz::orderString(QPair<QString, int> a, QPair<QString, int> b)
{
    return SourceGenerator::sortsBefore(a, b);
}

// Drops everything from a percent sign through the next ASCII letter, and the blanks before it.
QString QtRadIvoz::removeFormating(const QString &text)
{
    QString result;
    result.reserve(text.size());
    bool skipping = false;
    for (const QChar c : text) {
        // For "Size: %5.2f mm" the blank after the colon is trimmed, "%5.2f" is skipped up to its
        // letter, and the rest follows, giving "Size: mm".
        if (c == u'%') {
            trimEnd(result);
            skipping = true;
        } else if (skipping) {
            // Only an ASCII letter ends the skipping, so a text without one after the percent sign
            // loses its whole tail.
            skipping = !(c.unicode() < 0x80 && c.isLetter());
        } else {
            result += c;
        }
    }
    return result;
}

void QtRadIvoz::trimEnd(QString &text)
{
    while (text.endsWith(u' ') || text.endsWith(u'\t'))
        text.chop(1);
}

// The C linkage comes from the declaration in the header, so both signatures must stay the same.
QString tr(const QString &text, int occurrence, int language, bool caseSensitive)
{
    return QtRadIvoz::tr(text, occurrence, language, caseSensitive);
}
