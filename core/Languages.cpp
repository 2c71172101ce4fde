/*
 * Maps language numbers to ids, names and locales, and locales back to numbers. Everything rests
 * on one constant table in which a language's number is its position. The functions that take a
 * number index the table directly and check nothing, while the search from a locale always ends in
 * a valid number.
 */
#include "Languages.h"

#include <iterator>

namespace Languages {
namespace {

// The id is read as Latin-1 and the name as UTF-8, so only names may hold other than Latin-1
// characters.
struct Entry
{
    const char *id;
    const char *name;
    QLocale::Language language;
    QLocale::Country country;
};

// Hosts and the generated files rely on the order and on the names, odd ones included.
constexpr Entry Table[] = {
    {"en", "English", QLocale::English, QLocale::UnitedStates},
    {"fr", "Français", QLocale::French, QLocale::France},
    {"it", "Italiano", QLocale::Italian, QLocale::Italy},
    {"de", "Deutsch", QLocale::German, QLocale::Germany},
    {"es", "Español", QLocale::Spanish, QLocale::Spain},
    {"fi", "Suomi", QLocale::Finnish, QLocale::Finland},
    {"ja", "日本人", QLocale::Japanese, QLocale::Japan},
    {"da", "Dansk", QLocale::Danish, QLocale::Denmark},
    {"el", "ελληνικά", QLocale::Greek, QLocale::Greece},
    {"ko", "한국의", QLocale::Korean, QLocale::SouthKorea},
    {"zh_CN", "中文", QLocale::Chinese, QLocale::China},
    {"hu", "Magyar", QLocale::Hungarian, QLocale::Hungary},
    {"ru", "Русский", QLocale::Russian, QLocale::RussianFederation},
    {"nl", "Nederlands", QLocale::Dutch, QLocale::Netherlands},
    {"sv", "Svenska", QLocale::Swedish, QLocale::Sweden},
    {"pt", "Português", QLocale::Portuguese, QLocale::Portugal},
    {"zh_TW", "楛闚笢恅", QLocale::Chinese, QLocale::Taiwan},
    {"sk", "Slovak", QLocale::Slovak, QLocale::Slovakia},
    {"pl", "Polski", QLocale::Polish, QLocale::Poland},
    {"ro", "Romanian", QLocale::Romanian, QLocale::Romania},
};
// The search loop and the callers count up to Count, so a new entry must raise both together.
static_assert(std::size(Table) == Count);

// The entry for this language and country, or else the first one for the language.
int bestMatch(const QLocale &locale)
{
    int match = English;
    // Runs backwards so that the lowest number for the language is the one left in match. Chinese
    // for Taiwan returns 16 at once; Chinese for a country without an entry passes 16 and ends
    // with 10.
    for (int number = Count - 1; number >= 0; --number) {
        if (Table[number].language != locale.language())
            continue;
        if (Table[number].country == locale.country())
            return number;
        match = number;
    }
    return match;
}

} // namespace

QString id(int language)
{
    return QString::fromLatin1(Table[language].id);
}

QString name(int language)
{
    return QString::fromUtf8(Table[language].name);
}

QLocale locale(int language)
{
    return QLocale(Table[language].language, Table[language].country);
}

int ofLocale(const QLocale &locale)
{
    // QLocale counts these as languages of their own, which have no entry and would end as
    // English.
    if (locale.language() == QLocale::SwissGerman || locale.language() == QLocale::LowGerman)
        return bestMatch(QLocale::German);
    return bestMatch(locale);
}

int ofSystem()
{
    return bestMatch(QLocale::system());
}

} // namespace Languages
