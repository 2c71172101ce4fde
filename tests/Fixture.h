#pragma once

#include <QtRadIvoz.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

constexpr int English = 0;
constexpr int French = 1;
constexpr int German = 3;
constexpr int LanguageCount = 20;

inline QtRadIvoz *dictionary()
{
    return QtRadIvoz::getInstance();
}

// Replaces the tables. Each row reads "English|German|French", and may stop early.
inline void setRows(const QStringList &rows)
{
    while (dictionary()->getNumberOfWords() > 0)
        dictionary()->removeText(dictionary()->getNumberOfWords() - 1);
    for (const QString &line : rows) {
        QStringList texts = line.split('|');
        const int row = dictionary()->insertText(texts.first());
        dictionary()->replaceText(texts.value(1), row, German);
        dictionary()->replaceText(texts.value(2), row, French);
    }
}

inline QStringList rowsOf(int language)
{
    const QString *rows = dictionary()->getWords(language);
    return QStringList(rows, rows + dictionary()->getNumberOfWords());
}

inline QByteArray contentsOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(contents) == contents.size();
}

// The names in the output folder, temporary files included.
inline QStringList writtenFiles()
{
    return QDir("datas").entryList(QDir::Files | QDir::Hidden);
}

// An empty current directory for as long as the object lives.
class ScratchFolder
{
public:
    ScratchFolder()
    {
        if (!folder.isValid() || !QDir::setCurrent(folder.path()))
            qFatal("No temporary folder");
    }
    ~ScratchFolder() { QDir::setCurrent(former); }

private:
    const QString former = QDir::currentPath();
    const QTemporaryDir folder;
};
