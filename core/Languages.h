#pragma once

#include <QLocale>
#include <QString>

// The languages by number. Every `language` argument must be valid.
namespace Languages {

constexpr int Count = 20;
constexpr int English = 0;

constexpr bool isValid(int language)
{
    return language >= 0 && language < Count;
}

QString id(int language);
QString name(int language);
QLocale locale(int language);

// Both give English where there is no table. Only ofLocale() takes Swiss and Low German for German.
int ofLocale(const QLocale &locale);
int ofSystem();

} // namespace Languages
