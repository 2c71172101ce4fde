// A host for tst_lifecycle. Its arguments are steps, one to a turn of the event loop; steps joined
// by "+" share a turn. It prints the message boxes that it sees and answers them.
#include "Fixture.h"
#include "Translator.h"

#include <cstdio>

using namespace Translator;

namespace {

QMessageBox::StandardButton answer = QMessageBox::Yes;
QString stepsDuringQuestion;
QWidget *hostWindow = nullptr;

// Made before the library's own statics, and so destroyed after them.
struct LateCaller
{
    bool armed = false;
    ~LateCaller()
    {
        if (armed)
            QtRadIvoz::setLanguage(French);
    }
} lateCaller;

void run(const QString &steps)
{
    QString text = "A new text";
    const QMap<QString, std::function<void()>> known = {
        {"replace", [] { type("Typed by the test"), click("Replace"); }},
        {"delete", [] { click("Delete translation"); }},
        {"french", [] { QtRadIvoz::setLanguage(French); }},
        {"lookUpNew", [&] { QtRadIvoz::tr(text); }},
        {"insertText", [&] { dictionary()->insertText(text); }},
        {"generateFiles", [] { dictionary()->generateFiles(), QDir("datas").removeRecursively(); }},
        {"hostWindow", [] { hostWindow->show(); }},
        {"closeHostWindow", [] { hostWindow->close(); }},
        {"hide", [] { window()->hide(); }},
        {"answerNo", [] { answer = QMessageBox::No; }},
        {"close", [] { window()->close(); }},
        {"escape", [] { QTest::keyClick(window(), Qt::Key_Escape); }},
        {"closeAllWindows", QApplication::closeAllWindows},
        {"quit", QApplication::quit},
        {"setLanguageAtExit", [] { lateCaller.armed = writeFile("_radivoz.h", ""); }},
        {"exit", [] { std::exit(0); }},
        {"deleteInstance", QtRadIvoz::deleteInstance},
    };
    for (const QString &step : steps.split('+', Qt::SkipEmptyParts)) {
        if (step.startsWith("during:"))
            stepsDuringQuestion = step.section(':', 1);
        else
            known[step]();
    }
}

QMessageBox::StandardButton respond(QMessageBox &box)
{
    if (!stepsDuringQuestion.isEmpty()) {
        run(std::exchange(stepsDuringQuestion, {}));
        return QMessageBox::NoButton;
    }
    const bool question = box.icon() == QMessageBox::Question;
    std::printf("%s ", question ? "question" : qPrintable(box.text()));
    return question ? answer : QMessageBox::Ok;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList script(argv + 1, argv + argc);
    if (script.first() == "printLanguage") {
        std::printf("%d", QtRadIvoz::getLanguage());
        return 0;
    }

    QApplication app(argc, argv);
    QMainWindow mainWindow;
    hostWindow = &mainWindow;
    const Answerer answerer(respond);
    QtRadIvoz::setLanguage(German);
    dictionary()->enableTranslateMode();
    QtRadIvoz::tr(dictionary()->getWords(English)[0]);

    if (script.first() == "noEventLoop") {
        run(script.last());
        return 0;
    }
    QTimer timer;
    timer.callOnTimeout([&] {
        if (!script.isEmpty() && !QApplication::activeModalWidget())
            run(script.takeFirst());
    });
    timer.start(10);
    return app.exec();
}
