#include "RowIndex.h"

#include <utility>

namespace {

constexpr int NoRow = -1;

// Folds as QString::compare() does, so that texts which it takes for equal share a bucket.
uint foldedAt(QStringView text, qsizetype i)
{
    const uint unit = text[i].unicode();
    if (unit < 0x80)
        return unit >= 'A' && unit <= 'Z' ? unit - 'A' + 'a' : unit;
    if (i > 0 && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate())
        return QChar::toCaseFolded(QChar::surrogateToUcs4(text[i - 1], text[i]));
    return QChar::toCaseFolded(unit);
}

bool matches(QStringView row, QStringView text, Qt::CaseSensitivity sensitivity)
{
    return row.size() == text.size() && row.compare(text, sensitivity) == 0;
}

} // namespace

RowIndex::RowIndex(const QVector<QString> &rows)
    : rows(rows), firstInBucket(4 * size_t(rows.size()) + 1, NoRow), nextInBucket(rows.size())
{
    // Backwards, so that each bucket lists its rows in order.
    for (int row = rows.size() - 1; row >= 0; --row)
        nextInBucket[row] = std::exchange(firstInBucket[bucketOf(rows[row])], row);
}

int RowIndex::find(QStringView text, int occurrence, Qt::CaseSensitivity sensitivity) const
{
    int seen = 0;
    for (int row = firstInBucket[bucketOf(text)]; row != NoRow; row = nextInBucket[row]) {
        // Most candidates are exactly equal, which is much quicker to see.
        if ((rows[row] == text || matches(rows[row], text, sensitivity)) && seen++ == occurrence)
            return row;
    }
    return NoRow;
}

int RowIndex::walk(const QVector<QString> &rows, QStringView text, int occurrence,
                   Qt::CaseSensitivity sensitivity)
{
    int seen = 0;
    for (const QString &row : rows) {
        if (matches(row, text, sensitivity) && seen++ == occurrence)
            return int(&row - rows.data());
    }
    return NoRow;
}

size_t RowIndex::bucketOf(QStringView text) const
{
    constexpr quint32 Multiplier = 0x9e3779b1; // 2^32 / golden ratio: mixes into the high bits
    quint32 hash = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        hash = (hash + foldedAt(text, i)) * Multiplier;
    return size_t(quint64(hash) * firstInBucket.size() >> 32);
}
