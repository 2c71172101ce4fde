/*
 * Writes the word tables out as C++ sources, either all languages with a header or chosen
 * languages alone. The contents are first built in memory by file name, then staged as temporary
 * files, and only when all are staged do they replace the old ones. If a replacement fails, those
 * already made are undone from copies read beforehand. The full set is sorted and leaves rows out,
 * so its row numbers can differ from those in memory.
 */
#include "SourceGenerator.h"

#include "Languages.h"
#include "StoredText.h"
#include "WordTables.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QSaveFile>

#include <algorithm>
#include <list>

namespace SourceGenerator {
namespace {

using Files = QMap<QString, QByteArray>; // contents by file name

// Put before the language sources only; the header is written without it.
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

// Once the folder holds the sorted set, a single language in table order would no longer match the
// other files, so writeInStep() keeps writing the full set.
bool fullSetWasWritten = false;

QString literal(QStringView text)
{
    QString escaped;
    // Backslashes and quotes get a backslash. Control characters other than tab become octal
    // escapes of exactly three digits, the most that C++ reads, so a digit after them stays
    // separate: U+0001 followed by "2" gives \0012.
    for (const QChar c : StoredText::withStoredLineBreaks(text)) {
        if (c == u'\\' || c == u'"')
            escaped.append(u'\\').append(c);
        else if (c.category() == QChar::Other_Control && c != u'\t')
            escaped += QString::asprintf("\\%03o", c.unicode());
        else
            escaped += c;
    }
    return "QString::fromWCharArray(L\"" + escaped + "\")";
}

// Puts CRLF between the lines and none after the last.
QByteArray joined(const QStringList &lines)
{
    return lines.join("\r\n").toUtf8();
}

void addSource(Files &files, int language, const QVector<QStringView> &rows)
{
    const QString id = Languages::id(language);
    QStringList lines = {"#include \"stdafx.h\"", "#include \"QtRadivozData.h\"",
                         "//" + Languages::name(language),
                         "QVector<QString> QtRadivozData::s_" + id + "({"};
    for (int row = 0; row < rows.size() - 1; ++row)
        lines << QStringLiteral("/*%1*/ ").arg(row) + literal(rows[row]) + ',';
    if (!rows.isEmpty())
        lines << literal(rows.last());
    lines << "});";
    files.insert("qtzubworddata_" + id + ".cpp", ByteOrderMark + joined(lines));
}

// The count has to equal the number of rows in every source of the same set.
void addHeader(Files &files, int rowCount)
{
    QStringList lines = {"#ifndef QTRADIVOZDATA_H",
                         "#define QTRADIVOZDATA_H",
                         "class QtRadivozData",
                         "{",
                         "public:",
                         QStringLiteral("static const int nbOfElements=%1;").arg(rowCount),
                         "static QVector<QVector<QString>*> s_languages;"};
    for (int language = 0; language < Languages::Count; ++language) {
        lines << "//" + Languages::name(language);
        lines << "static QVector<QString> s_" + Languages::id(language) + ';';
    }
    lines << "};";
    lines << "#endif //QTRADIVOZDATA_H";
    files.insert("qtzubworddata.h", joined(lines));
}

// The rows of the full set, in its order.
QVector<QPair<QString, int>> sortedRows()
{
    QVector<QPair<QString, int>> rows;
    for (int row = 0; row < WordTables::rowCount(); ++row) {
        const QString &english = WordTables::text(row, Languages::English);
        // Must come before the digit test, which is true for an empty text.
        if (english.isEmpty())
            continue;
        if (std::all_of(english.begin(), english.end(), [](QChar c) { return c.isDigit(); }))
            qDebug() << "Remove " << english;
        else
            rows.append({english.trimmed(), row});
    }
    std::sort(rows.begin(), rows.end(), sortsBefore);
    return rows;
}

Failure cannotWrite(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

// Writes to the temporary file only. The target stays as it is until commit(), and a QSaveFile
// destroyed before that discards its data.
bool stage(QSaveFile &file, const QByteArray &contents)
{
    // Unbuffered, so that a write error shows up here and not later in commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // A full disk first cuts a write short; only the next one fails with the reason.
    for (qint64 done = 0; done < contents.size();) {
        const qint64 written = file.write(contents.constData() + done, contents.size() - done);
        // Zero counts as failure too, or the loop could go on for ever.
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

using Contents = std::optional<QByteArray>; // no value: there was no file

bool restore(const QString &path, const Contents &contents)
{
    // With no file there before, undoing means removing the new one.
    if (!contents)
        return QFile::remove(path);
    // Goes through a temporary file again, so a restoration that fails does not leave half a file.
    QSaveFile file(path);
    return stage(file, *contents) && file.commit();
}

// Reads what each commit would replace. A file that cannot be read could not be put back after a
// later failure, so then nothing may be replaced.
Failure readPredecessors(const std::list<QSaveFile> &staged, QMap<QString, Contents> &contents)
{
    for (const QSaveFile &staging : staged) {
        const QString path = staging.fileName();
        if (!QFileInfo::exists(path)) {
            contents.insert(path, std::nullopt);
            continue;
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return cannotWrite(path, "The file there cannot be read, so it could not be restored ("
                                         + file.errorString() + ')');
        contents.insert(path, file.readAll());
    }
    return std::nullopt;
}

// Even a staged file can fail to take its place: Windows does not replace a file that is open.
Failure commitAll(std::list<QSaveFile> &staged)
{
    QMap<QString, Contents> predecessors;
    // Has to finish before the first commit, as afterwards the old contents are gone.
    if (const Failure failure = readPredecessors(staged, predecessors))
        return failure;

    QStringList replaced;
    for (QSaveFile &file : staged) {
        if (!file.commit()) {
            QString reason = file.errorString();
            // If the third commit fails, the first two files are put back. The failed one is not
            // in the list, because its target was not replaced. Failed restorations are added to
            // the reason, and the loop goes on to the others.
            for (const QString &path : qAsConst(replaced)) {
                if (!restore(path, predecessors[path]))
                    reason += "\nCannot restore " + QDir::toNativeSeparators(path);
            }
            return cannotWrite(file.fileName(), reason);
        }
        replaced << file.fileName();
    }
    return std::nullopt;
}

Failure write(const Files &files)
{
    const QDir folder(QDir::current().filePath("datas"));
    if (!folder.exists() && !QDir().mkdir(folder.path()))
        return cannotWrite(folder.path(), "The folder cannot be created");

    // A list, because QSaveFile can be neither copied nor moved, and a list leaves its elements in
    // place as it grows.
    std::list<QSaveFile> staged;
    for (auto it = files.begin(); it != files.end(); ++it) {
        QSaveFile &file = staged.emplace_back(folder.filePath(it.key()));
        // Returning here destroys the staged files uncommitted, so nothing in the folder is
        // replaced.
        if (!stage(file, it.value()))
            return cannotWrite(file.fileName(), file.errorString());
    }
    return commitAll(staged);
}

} // namespace

Failure writeFullSet()
{
    // One row order serves all languages, so that row i means the same text in each source.
    const QVector<QPair<QString, int>> rows = sortedRows();
    Files files;
    for (int language = 0; language < Languages::Count; ++language) {
        QVector<QStringView> texts;
        for (const QPair<QString, int> &row : rows) {
            const QStringView text = WordTables::text(row.second, language);
            // Trimming and cutting the ending only narrow the view, so no text is copied, but the
            // tables must stay unchanged until addSource() has run.
            texts.append(StoredText::withoutEnding(text.trimmed()));
        }
        addSource(files, language, texts);
    }
    addHeader(files, rows.size());

    const Failure failure = write(files);
    // Set on success only, since a failed write leaves the earlier files in place.
    if (!failure)
        fullSetWasWritten = true;
    return failure;
}

Failure writeLanguages(const QSet<int> &languages)
{
    Files files;
    for (const int language : languages) {
        QVector<QStringView> texts;
        // Keeps every row in table order, empty ones included, so the numbers match those in
        // memory. No header is written here, and the row count in the folder stays what it was.
        for (int row = 0; row < WordTables::rowCount(); ++row)
            texts.append(StoredText::withoutMarks(WordTables::text(row, language)));
        addSource(files, language, texts);
    }
    return write(files);
}

Failure writeInStep(const QSet<int> &languages)
{
    // After a resize the other sources and the header would have another row count than the
    // tables, so writing a few languages is not enough.
    if (WordTables::wereResized() || fullSetWasWritten)
        return writeFullSet();
    return writeLanguages(languages);
}

bool sortsBefore(const QPair<QString, int> &a, const QPair<QString, int> &b)
{
    // Texts that differ only in case compare equal and are then ordered by row, which makes the
    // sorted result the same every time.
    const int order = QString::compare(a.first, b.first, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a.second < b.second;
}

} // namespace SourceGenerator
