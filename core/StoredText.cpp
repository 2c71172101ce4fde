#include "StoredText.h"

namespace StoredText {
namespace {

constexpr QStringView RealLineBreak = u"\n";
constexpr QStringView StoredLineBreak = u"\\n";

bool isClosingMark(QChar c)
{
    return c == u',' || c == u':' || c == u';' || c == u'?' || c == u'!' || c == u'.';
}

// QString::replace() takes quadratic time when there are very many matches.
QString replaced(QStringView text, QStringView before, QStringView after)
{
    QString result;
    result.reserve(text.size());
    for (qsizetype at; (at = text.indexOf(before)) >= 0; text = text.mid(at + before.size()))
        result.append(text.left(at)).append(after);
    result.append(text);
    return result;
}

} // namespace

QStringView withoutMarks(QStringView text)
{
    while (!text.isEmpty() && isClosingMark(text.back()))
        text.chop(1);
    return text;
}

QStringView withoutEnding(QStringView text)
{
    text = withoutMarks(text);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

QStringView normalized(QStringView text, QString &buffer)
{
    text = withoutEnding(text).trimmed();
    if (!text.contains(RealLineBreak.front()))
        return text;
    buffer = withStoredLineBreaks(text);
    return buffer;
}

QString searchForm(QStringView text)
{
    QString buffer;
    return normalized(withoutEnding(text), buffer).toString();
}

QString withStoredLineBreaks(QStringView text)
{
    return replaced(text, RealLineBreak, StoredLineBreak);
}

QString withRealLineBreaks(QString text)
{
    if (!text.contains(StoredLineBreak.front()))
        return text;
    return replaced(text, StoredLineBreak, RealLineBreak);
}

} // namespace StoredText
