#include "WordTables.h"

#include "Languages.h"
#include "RowIndex.h"
#include "StoredText.h"
#include "stdafx.h"

#include "QtRadivozData.h"

#include <QDebug>

#include <optional>

QVector<QVector<QString> *> QtRadivozData::s_languages({
    &s_en,    &s_fr, &s_it, &s_de, &s_es, &s_fi, &s_ja,    &s_da, &s_el, &s_ko,
    &s_zh_CN, &s_hu, &s_ru, &s_nl, &s_sv, &s_pt, &s_zh_TW, &s_sk, &s_pl, &s_ro,
});

namespace WordTables {
namespace {

const QVector<QVector<QString> *> &tables = QtRadivozData::s_languages;
const QVector<QString> &englishRows = QtRadivozData::s_en;

std::optional<RowIndex> englishIndex; // built by the first search that needs it
bool englishIsLent = false;           // the host can write English rows unseen
bool resized = false;

void noteResize()
{
    englishIndex.reset();
    englishIsLent = false;
    resized = true;
}

// `rows` is in ascending order.
void keepOnly(const QVector<int> &rows)
{
    if (rows.size() == rowCount())
        return;
    for (QVector<QString> *table : tables) {
        for (int i = 0; i < rows.size(); ++i)
            table->swapItemsAt(i, rows[i]);
        table->resize(rows.size());
    }
    noteResize();
}

bool holds(const RowIndex &index, QStringView text)
{
    return index.find(text, 0, Qt::CaseInsensitive) >= 0;
}

} // namespace

int rowCount()
{
    return englishRows.size();
}

int compiledRowCount()
{
    return QtRadivozData::nbOfElements;
}

bool hasRow(int row)
{
    return row >= 0 && row < rowCount();
}

const QString &text(int row, int language)
{
    const QVector<QString> &table = *tables[language];
    if (row >= 0 && row < table.size())
        return table[row];
    static const QString none;
    return none;
}

int find(QStringView text, int occurrence, Qt::CaseSensitivity sensitivity)
{
    if (englishIsLent)
        return RowIndex::walk(englishRows, text, occurrence, sensitivity);
    if (!englishIndex)
        englishIndex.emplace(englishRows);
    return englishIndex->find(text, occurrence, sensitivity);
}

QString *writableRows(int language)
{
    if (language == Languages::English)
        englishIsLent = true;
    return tables[language]->data();
}

int append(const QString &english)
{
    for (int language = 0; language < Languages::Count; ++language)
        tables[language]->append(language == Languages::English ? english : QString());
    noteResize();
    return rowCount() - 1;
}

void replace(int row, int language, const QString &text)
{
    if (!hasRow(row))
        return;
    tables[language]->replace(row, text);
    if (language == Languages::English)
        englishIndex.reset();
}

bool remove(int row)
{
    if (!hasRow(row))
        return false;
    for (QVector<QString> *table : tables)
        table->remove(row);
    noteResize();
    return true;
}

int importTexts(const QStringList &list)
{
    QVector<QString> items;
    for (const QString &item : list)
        items.append(StoredText::searchForm(item));
    const RowIndex listed(items);

    qDebug("*************************************************");
    QVector<int> keptRows;
    QVector<QString> keptTexts;
    int inPlace = 0;
    for (int row = 0; row < rowCount(); ++row) {
        // A search form can itself end in a mark, so the row as it stands is tried first.
        const QString &english = englishRows[row];
        const QString key = holds(listed, english) ? english : StoredText::searchForm(english);
        if (!holds(listed, key))
            continue;
        qDebug() << StoredText::withoutEnding(english).toString().toLower().trimmed();
        if (row == inPlace)
            ++inPlace;
        keptRows.append(row);
        keptTexts.append(key);
    }
    keepOnly(keptRows);

    qDebug("########################################################");
    const RowIndex kept(keptTexts);
    for (const QString &item : qAsConst(items)) {
        if (item.isEmpty() || holds(kept, item))
            continue;
        qDebug() << item;
        append(item);
    }
    return inPlace;
}

bool wereResized()
{
    return resized;
}

} // namespace WordTables
