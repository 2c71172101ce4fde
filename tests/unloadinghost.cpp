// A host for tst_lifecycle that loads the library at run time, adds a row and unloads it again.
#include "Translator.h"

#include <cstdio>

#ifdef _MSC_VER
constexpr char SetLanguage[] = "?setLanguage@QtRadIvoz@@SAXH@Z";
#else
constexpr char SetLanguage[] = "_ZN9QtRadIvoz11setLanguageEi";
#endif

int main(int argc, char *argv[])
{
    const QApplication app(argc, argv);
    const Translator::Answerer answerer([](QMessageBox &box) {
        return box.icon() == QMessageBox::Question ? QMessageBox::Yes : QMessageBox::Ok;
    });

    QLibrary library(LIBRARY_FILE);
    const auto setLanguage = reinterpret_cast<void (*)(int)>(library.resolve(SetLanguage));
    const auto tr =
        reinterpret_cast<QString (*)(const QString &, int, int, bool)>(library.resolve("tr"));
    if (!setLanguage || !tr)
        return 1;

    setLanguage(0); // finds the marker file
    tr("A new text", 0, 0, true);
    library.unload();
    std::printf("%d windows", Translator::windows().size());
}
