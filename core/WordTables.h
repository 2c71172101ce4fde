#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The word tables. Every change goes through here, which keeps them in step with each other and
// with the index. Every `language` argument must be valid; a `row` may be any number.
namespace WordTables {

int rowCount();
int compiledRowCount();
bool hasRow(int row);

// Empty for a row outside the tables.
const QString &text(int row, int language);

// Returns the row whose English text equals `text`, which is not normalized here, or -1.
int find(QStringView text, int occurrence, Qt::CaseSensitivity sensitivity);

// Valid until a row is added or removed.
QString *writableRows(int language);

int append(const QString &english);
void replace(int row, int language, const QString &text);

// Returns whether there was such a row.
bool remove(int row);

// Returns how many rows, from row 0 on, have stayed in place.
int importTexts(const QStringList &list);

// Whether a row was added or removed since the library was loaded.
bool wereResized();

} // namespace WordTables
