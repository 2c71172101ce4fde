#ifndef QTRADIVOZDATA_H
#define QTRADIVOZDATA_H
class QtRadivozData
{
public:
static const int nbOfElements=2643;
static QVector<QVector<QString>*> s_languages;
//English
static QVector<QString> s_en;
//Français
static QVector<QString> s_fr;
//Italiano
static QVector<QString> s_it;
//Deutsch
static QVector<QString> s_de;
//Español
static QVector<QString> s_es;
//Suomi
static QVector<QString> s_fi;
//日本人
static QVector<QString> s_ja;
//Dansk
static QVector<QString> s_da;
//ελληνικά
static QVector<QString> s_el;
//한국의
static QVector<QString> s_ko;
//中文
static QVector<QString> s_zh_CN;
//Magyar
static QVector<QString> s_hu;
//Русский
static QVector<QString> s_ru;
//Nederlands
static QVector<QString> s_nl;
//Svenska
static QVector<QString> s_sv;
//Português
static QVector<QString> s_pt;
//楛闚笢恅
static QVector<QString> s_zh_TW;
//Slovak
static QVector<QString> s_sk;
//Polski
static QVector<QString> s_pl;
//Romanian
static QVector<QString> s_ro;
};
#endif //QTRADIVOZDATA_H