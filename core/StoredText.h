#pragma once

#include <QString>
#include <QStringView>

// The tables store a text without its ending, without white space around it, and with each line
// break as the two characters backslash and n. Every function here takes linear time.
namespace StoredText {

// Cuts off the closing marks , : ; ? ! . at the end.
QStringView withoutMarks(QStringView text);

// Cuts off the ending: the closing marks and the blanks in front of them.
QStringView withoutEnding(QStringView text);

// Brings a text to the stored form. The result points into `text` or, if it must, into `buffer`.
QStringView normalized(QStringView text, QString &buffer);

// What a lookup of this text compares: its ending is split off, and the rest is normalized.
QString searchForm(QStringView text);

QString withStoredLineBreaks(QStringView text);
QString withRealLineBreaks(QString text);

} // namespace StoredText
