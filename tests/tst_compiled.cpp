#include "AwkwardTexts.h"

#include <QtTest>

#include "QtRadivozData.h"

class TestCompiled : public QObject
{
    Q_OBJECT

private slots:
    void awkwardTextsSurviveTheCompiler()
    {
        QCOMPARE(QStringList(QtRadivozData::s_de.toList()),
                 awkwardTexts().replaceInStrings("\n", "\\n"));
    }
};

QTEST_GUILESS_MAIN(TestCompiled)
#include "tst_compiled.moc"
