// Runs during the build: writes the German table that tst_compiled is linked with.
#include "AwkwardTexts.h"
#include "Fixture.h"

int main()
{
    QStringList rows;
    for (const QString &text : awkwardTexts())
        rows << "Row|" + text;
    setRows(rows);
    QtRadIvoz::setLanguage(German);
    dictionary()->generateRadivozData();
}
