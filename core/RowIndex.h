#pragma once

#include <QString>
#include <QStringView>
#include <QVector>

#include <vector>

// A hash index that finds the n-th row equal to a text, with or without regard to case. The rows
// must outlive it and stay as they are.
class RowIndex
{
public:
    explicit RowIndex(const QVector<QString> &rows);

    // Returns the row, or -1. Equal rows are counted from 0, in row order.
    int find(QStringView text, int occurrence, Qt::CaseSensitivity sensitivity) const;

    // The same search without an index, for rows that may change at any time.
    static int walk(const QVector<QString> &rows, QStringView text, int occurrence,
                    Qt::CaseSensitivity sensitivity);

private:
    size_t bucketOf(QStringView text) const;

    const QVector<QString> &rows;
    std::vector<int> firstInBucket;
    std::vector<int> nextInBucket;
};
