#pragma once

#include "QtRadIvozExport.h"

#include <QList>
#include <QLocale>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class QtRadivozTools;

/// Translates English interface texts into one of 20 languages whose word tables are compiled in.
///
/// Row i of every table holds the same text; an empty row is not translated. A language is a
/// number from 0 (English) to 19, and any other number means the current language unless a member
/// says otherwise. Every member works on the tables and the singleton, whatever object it is called
/// on. Call the library from the user-interface thread only.
class QTRADIVOZ_EXPORT QtRadIvoz
{
public:
    /// A host needs no object of its own: see getInstance().
    QtRadIvoz();
    /// A copy never owns the translator's window.
    QtRadIvoz(const QtRadIvoz &other);
    /// Copies every field, except that the singleton keeps its own window.
    QtRadIvoz &operator=(const QtRadIvoz &other);
    ~QtRadIvoz();

    /// Returns the singleton, creating it on first use.
    static QtRadIvoz *getInstance();
    /// Destroys the singleton and its window, which may ask its question first. The tables stay.
    static void deleteInstance();

    /// Returns 20.
    static int getNumberOfLanguages();
    /// Returns the current language, which is the system's until one is set.
    static int getLanguage();
    /// Sets the current language; a number outside 0..19 goes back to the system's. Enters
    /// translate mode if the current directory holds a file named "_radivoz.h".
    static void setLanguage(int language);
    /// Sets the current language to convert(locale).
    static void setLanguage(const QLocale &locale);
    /// Returns an id such as "de" or "zh_CN". The reference lasts as long as the singleton.
    static const QString &getIdOfLanguage(int language);
    /// Returns a name such as "Deutsch". The reference lasts as long as the singleton.
    static const QString &getNameOfLanguage(int language);
    /// Returns the locale of a language; English for a number outside 0..19.
    static QLocale convert(int language);
    /// Returns the language of a locale; English if there is no table for it.
    static int convert(const QLocale &locale);

    /// Translates a text. Its ending (blanks, then any of , : ; ? ! .) is set aside for the search
    /// and put back on the result. An untranslated row gives its English text. A text without a
    /// row comes back unchanged, and so does every text until the singleton exists.
    ///
    /// In translate mode the result starts with "(row)", or "(*row)" if untranslated. A text
    /// without a row is added to the tables, in the form that the next lookup of it finds, and
    /// returned as "(+row)text". So it is added once, or with occurrence n by each lookup until
    /// n+1 rows hold it. A negative occurrence finds no row: the text comes back as it is,
    /// untagged, and nothing is added.
    static QString tr(const QString &text, int occurrence = 0, int language = -1,
                      bool caseSensitive = true);
    /// Returns a row as it is stored, behind "(row) " in translate mode. There is no English
    /// fallback, and a row outside the tables gives an empty string.
    static QString tr(int row, int language);
    /// Returns the row of an English text, or -1. Rows with equal texts are told apart by
    /// occurrence, counted from 0. The text's ending and white space around it are ignored.
    int indexOf(const QString &text, int occurrence = 0, bool caseSensitive = true);

    /// Returns the writable rows of a language, valid until a row is added or removed. While a
    /// pointer to the English rows is valid, lookups cannot use their index and are slower.
    QString *getWords(int language);
    /// Returns the number of rows, the same in every table.
    int getNumberOfWords();
    /// Returns the rows looked up in translate mode, in order of first use. Removing rows does not
    /// renumber them.
    const QList<int> &getListIndexUsed();

    /// Appends an untranslated row with this English text, as it stands, and returns its index.
    int insertText(QString &text);
    /// Sets one row of one language. An empty text or a row outside the tables changes nothing.
    void replaceText(QString text, int row, int language);
    /// Removes a row from every table, and refreshes the translator's window. A row outside the
    /// tables changes nothing.
    void removeText(int row);
    /// Removes the rows whose English text is not listed, and appends the listed texts that have
    /// no row. Letter case, endings and white space around a text are ignored. Refreshes the
    /// translator's window.
    void importTexts(QStringList &list);

    /// Writes the sources of all languages and their header, sorted and renumbered, to "datas" in
    /// the current directory. A failure leaves the files as they were and goes to the debug log.
    void generateFiles();
    /// Like generateFiles(), but writes the current language alone, in its present order.
    void generateRadivozData();

    /// Enters translate mode for the singleton's lifetime, and opens the translator's window
    /// unless it is open or there is no QApplication.
    void enableTranslateMode();

    /// Returns the library's version.
    QString getVersion();
    /// Does nothing.
    void createMissingWords();
    /// Does nothing.
    void writeMissingWords(const QString &text);

private:
    friend class QtRadivozTools;

    void generateAll();
    static bool orderString(QPair<QString, int> a, QPair<QString, int> b);
    QString removeFormating(const QString &text);
    void trimEnd(QString &text);

    static QSharedPointer<QtRadIvoz> s_instance;

    // Hosts are compiled against this layout.
    bool translateMode = false;
    int currentLanguage = -1;
    QString names[20];
    QString ids[20];
    QList<int> listIndexUsed;
    QStringList extraTexts;
    QtRadivozTools *toolsDialog = nullptr;
    bool modified = false;
};

QT_WARNING_PUSH
QT_WARNING_DISABLE_CLANG("-Wreturn-type-c-linkage")
QT_WARNING_DISABLE_MSVC(4190)
/// QtRadIvoz::tr() under the unmangled name "tr", for hosts that resolve it at run time.
extern "C" QTRADIVOZ_EXPORT QString tr(const QString &text, int occurrence, int language,
                                       bool caseSensitive);
QT_WARNING_POP
