// A small host. Its window only shows texts: the three buttons at the bottom do nothing.
#include <QtRadIvoz.h>

#include <QtWidgets>

#include <memory>

namespace {

// The host's texts, in the language that is current when the object is made.
struct Texts
{
    QString file = QtRadIvoz::tr("File");
    QString quit = QtRadIvoz::tr("Quit");
    QString language = QtRadIvoz::tr("Language");
    QString tools = QtRadIvoz::tr("Tools");
    QString refresh = QtRadIvoz::tr("Refresh");
    // An ending is not part of the row: it is carried over to the translation.
    QString wait = QtRadIvoz::tr("Please wait...");
    // Placeholders come back unfilled.
    QString unreadable = QtRadIvoz::tr("%1 is not a readable 3D file").arg("stage.obj");
    QString notSaved = QtRadIvoz::tr("Error :\nNot able to save file");
    // "Copy" has two rows: occurrence 0 is the noun, 1 the verb.
    QString copy = QtRadIvoz::tr("Copy", 1);
    QString open = QtRadIvoz::tr("Open...");
    QString cancel = QtRadIvoz::tr("Cancel");

    QStringList all() const
    {
        return {file,       quit,     language, tools, refresh, wait,
                unreadable, notSaved, copy,     open,  cancel};
    }
};

class Window : public QMainWindow
{
public:
    Window()
    {
        setWindowTitle("Example host");
        setMinimumWidth(440);
        setCentralWidget(new QWidget);
        auto *layout = new QGridLayout(centralWidget());
        layout->setSpacing(12);
        for (QLabel *label : {wait, unreadable, notSaved})
            layout->addWidget(label, layout->rowCount(), 0, 1, 3);
        int column = 0;
        const int lastRow = layout->rowCount();
        for (QPushButton *button : {copy, open, cancel})
            layout->addWidget(button, lastRow, column++);

        auto *languages = new QActionGroup(this);
        for (int number = 0; number < QtRadIvoz::getNumberOfLanguages(); ++number) {
            const QString name =
                QtRadIvoz::getNameOfLanguage(number) + '\t' + QtRadIvoz::getIdOfLanguage(number);
            QAction *action = languages->addAction(language->addAction(name, this, [this, number] {
                QtRadIvoz::setLanguage(number);
                retranslate();
            }));
            action->setCheckable(true);
            action->setChecked(number == QtRadIvoz::getLanguage());
        }
        tools->addAction("Translate mode", this, [this] {
            QtRadIvoz::getInstance()->enableTranslateMode();
            retranslate();
        });
        retranslate();
    }

protected:
    // The library sends no signal, so look for corrections when the translator comes back here.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate)
            retranslate();
        return QMainWindow::event(event);
    }

private:
    void retranslate()
    {
        const Texts texts;
        file->setTitle(texts.file);
        quit->setText(texts.quit);
        language->setTitle(texts.language);
        tools->setTitle(texts.tools);
        refresh->setText(texts.refresh);
        wait->setText(texts.wait);
        unreadable->setText(texts.unreadable);
        notSaved->setText(texts.notSaved);
        copy->setText(texts.copy);
        open->setText(texts.open);
        cancel->setText(texts.cancel);
    }

    QMenu *file = menuBar()->addMenu(QString());
    QMenu *language = menuBar()->addMenu(QString());
    QMenu *tools = menuBar()->addMenu(QString());
    QAction *quit = file->addAction(QString(), qApp, &QApplication::quit);
    QAction *refresh = tools->addAction(QString(), this, &Window::retranslate);
    QLabel *wait = new QLabel;
    QLabel *unreadable = new QLabel;
    QLabel *notSaved = new QLabel;
    QPushButton *copy = new QPushButton;
    QPushButton *open = new QPushButton;
    QPushButton *cancel = new QPushButton;
};

bool hasDisplay()
{
#if defined(Q_OS_WIN) || defined(Q_OS_MACOS)
    return true;
#else
    return !qEnvironmentVariableIsEmpty("DISPLAY")
           || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#endif
}

} // namespace

int main(int argc, char *argv[])
{
    const std::unique_ptr<QCoreApplication> app(hasDisplay() ? new QApplication(argc, argv)
                                                             : new QCoreApplication(argc, argv));

    // Until the singleton exists, tr() passes every text through.
    QtRadIvoz *dictionary = QtRadIvoz::getInstance();

    QStringList ids;
    for (int number = 0; number < QtRadIvoz::getNumberOfLanguages(); ++number)
        ids << QtRadIvoz::getIdOfLanguage(number);

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"language", "Start in this language.", "id", QtRadIvoz::getIdOfLanguage(-1)});
    parser.addOption({"translate", "Start in translate mode."});
    parser.process(*app);

    const int language = ids.indexOf(parser.value("language"));
    if (language < 0) {
        QTextStream(stderr) << "Unknown language \"" << parser.value("language")
                            << "\". The ids are: " << ids.join(' ') << '\n';
        return 1;
    }
    QtRadIvoz::setLanguage(language);
    if (parser.isSet("translate"))
        dictionary->enableTranslateMode();

    if (!hasDisplay()) {
        QTextStream out(stdout);
        out.setCodec("UTF-8");
        out << Texts().all().join('\n') << '\n';
        return 0;
    }

    Window window;
    window.show();
    return app->exec();
}
