// A host for tst_lifecycle that loads the library at run time, adds a row and unloads it again.
// With the argument "busy", it calls the library while the question is asked.
#include "Translator.h"

#include <cstdio>

#ifdef _MSC_VER
constexpr char GetInstance[] = "?getInstance@QtRadIvoz@@SAPEAV1@XZ";
constexpr char SetLanguage[] = "?setLanguage@QtRadIvoz@@SAXH@Z";
#else
constexpr char GetInstance[] = "_ZN9QtRadIvoz11getInstanceEv";
constexpr char SetLanguage[] = "_ZN9QtRadIvoz11setLanguageEi";
#endif

int main(int argc, char *argv[])
{
    const QApplication app(argc, argv);
    QLibrary library(LIBRARY_FILE);
    const auto getInstance = reinterpret_cast<void *(*)()>(library.resolve(GetInstance));
    const auto setLanguage = reinterpret_cast<void (*)(int)>(library.resolve(SetLanguage));
    const auto tr =
        reinterpret_cast<QString (*)(const QString &, int, int, bool)>(library.resolve("tr"));
    if (!getInstance || !setLanguage || !tr)
        return 1;

    const bool busy = app.arguments().contains("busy");
    int questions = 0;
    const Translator::Answerer answerer([&](QMessageBox &box) {
        if (box.icon() != QMessageBox::Question)
            return QMessageBox::Ok;
        if (++questions == 1 && busy) {
            getInstance();
            setLanguage(0);
            tr("Another text", 0, 0, true);
        }
        return QMessageBox::Yes;
    });

    setLanguage(0); // finds the marker file
    tr("A new text", 0, 0, true);
    library.unload();
    std::printf("questions: %d, windows: %d", questions, Translator::windows().size());
}
