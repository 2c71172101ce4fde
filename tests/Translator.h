#pragma once

#include <QtTest>
#include <QtWidgets>

#include <functional>

// What a translator sees of the window and does in it.
namespace Translator {

inline QWidgetList windows()
{
    QWidgetList found;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->windowTitle() == "Radivoz translate tools")
            found << widget;
    }
    return found;
}

inline QWidget *window()
{
    return windows().value(0);
}

inline QLineEdit *indexField()
{
    return window()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly);
}

inline QComboBox *englishCombo()
{
    return window()->findChildren<QComboBox *>().first();
}

inline QComboBox *translationCombo()
{
    return window()->findChildren<QComboBox *>().last();
}

inline QTextEdit *textEdit()
{
    return window()->findChild<QTextEdit *>();
}

inline QPushButton *button(const QString &text)
{
    for (QPushButton *button : window()->findChildren<QPushButton *>()) {
        if (button->text() == text)
            return button;
    }
    qFatal("No button \"%s\"", qPrintable(text));
}

inline void click(const QString &text)
{
    QTest::mouseClick(button(text), Qt::LeftButton);
}

// Types over the text edit's contents.
inline void type(const QString &text)
{
    textEdit()->selectAll();
    QTest::keyClick(textEdit(), Qt::Key_Delete);
    QTest::keyClicks(textEdit(), QString(text).replace('\n', '\r'));
}

// Answers every message box for as long as the object lives.
class Answerer
{
public:
    explicit Answerer(std::function<QMessageBox::StandardButton(QMessageBox &)> answer)
    {
        timer.callOnTimeout([answer] {
            if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                if (QAbstractButton *button = box->button(answer(*box)))
                    QTest::mouseClick(button, Qt::LeftButton);
            }
        });
        timer.start(10);
    }

private:
    QTimer timer;
};

} // namespace Translator
