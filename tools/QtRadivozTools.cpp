#include "QtRadivozTools.h"

#include "Languages.h"
#include "QtRadIvoz.h"
#include "SourceGenerator.h"
#include "StoredText.h"
#include "WordTables.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr char StyleSheet[] = "QWidget\n{\n\tfont-family: \"Tahoma\";\n    font: 11px;\n}\n\n"
                              "QLabel\n{\n\tfont: bold 11pt \"Tahoma\";\n}\n\n"
                              "QComboBox\n{\nfont:11pt \"Tahoma\";\n}\n\n"
                              "QLineEdit\n{\nfont: 11pt \"Tahoma\";\n}";

QMessageBox::StandardButton ask(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, QString(), text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    // Once the host has called quit(), exec() returns without waiting for the answer.
    while (box.isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return box.standardButton(box.clickedButton());
}

} // namespace

QtRadivozTools::QtRadivozTools(QtRadIvoz *dictionary) : dictionary(dictionary)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Radivoz translate tools");
    resize(800, 300);
    setMinimumSize(800, 180);
    setMaximumSize(1200, 600);
    setStyleSheet(StyleSheet);
    createWidgets();
    refreshLists();

    connect(replaceEdit, &QTextEdit::textChanged, this, &QtRadivozTools::onTextReplaceChanged);
    connect(indexEdit, &QLineEdit::textChanged, this, &QtRadivozTools::onTextChanged);
    for (QComboBox *combo : {englishCombo, translationCombo}) {
        connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &QtRadivozTools::onCurrentIndexChanged);
    }
    connect(replaceButton, &QPushButton::clicked, this, &QtRadivozTools::onValidateTranslatedText);
    connect(deleteButton, &QPushButton::clicked, this, &QtRadivozTools::onRemoveTranslation);

    connect(qApp, &QCoreApplication::aboutToQuit, this, &QObject::deleteLater);
    qAddPostRoutine(discardWindow);
}

QtRadivozTools::~QtRadivozTools()
{
    dictionary->toolsDialog = nullptr;
    qRemovePostRoutine(discardWindow);
    if (discarded || !(changed || dictionary->modified))
        return;

    // The question runs an event loop. In it the host may delete the dictionary, and nothing may
    // delete this window a second time.
    hide();
    dictionary = nullptr;
    qApp->disconnect(this);
    QCoreApplication::removePostedEvents(this, QEvent::DeferredDelete);
    offerToWrite();
}

// For an application that is destroyed without having quit: no widget may outlive it.
void QtRadivozTools::discardWindow()
{
    if (QtRadivozTools *window = QtRadIvoz::getInstance()->toolsDialog) {
        window->discarded = true;
        delete window;
    }
}

void QtRadivozTools::createWidgets()
{
    formLayout = new QFormLayout(this);
    formLayout->setSpacing(6);
    formLayout->setContentsMargins(11, 11, 11, 11);
    formLayout->setObjectName("formLayout");
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    formLayout->setRowWrapPolicy(QFormLayout::DontWrapRows);
    formLayout->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    formLayout->setFormAlignment(Qt::AlignRight | Qt::AlignTop);

    auto *indexLabel = new QLabel("Index", this);
    indexEdit = new QLineEdit(this);
    indexEdit->setValidator(new QIntValidator(0, WordTables::compiledRowCount(), this));
    formLayout->addRow(indexLabel, indexEdit);

    auto *englishLabel = new QLabel("English", this);
    englishCombo = createComboBox();
    formLayout->addRow(englishLabel, englishCombo);

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    formLayout->addRow(separator);

    languageLabel = new QLabel(this);
    translationCombo = createComboBox();
    formLayout->addRow(languageLabel, translationCombo);

    auto *replaceLabel = new QLabel("replace with", this);
    auto *editor = new QWidget(this);
    replaceEdit = new QTextEdit(editor);
    replaceButton = new QPushButton("Replace", editor);
    replaceButton->setEnabled(false);
    deleteButton = new QPushButton("Delete translation", editor);
    auto *editorLayout = new QVBoxLayout(editor);
    editorLayout->setContentsMargins(0, 0, 0, 2);
    editorLayout->addWidget(replaceEdit);
    editorLayout->addWidget(replaceButton);
    editorLayout->addWidget(deleteButton);
    formLayout->addRow(replaceLabel, editor);
}

QComboBox *QtRadivozTools::createComboBox()
{
    auto *combo = new QComboBox(this);
    combo->setEditable(true);
    combo->setFixedHeight(60);
    combo->lineEdit()->setAlignment(Qt::AlignTop);
    combo->lineEdit()->setReadOnly(true);
    // Otherwise Enter jumps to the first item with the same text.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    return combo;
}

void QtRadivozTools::refreshLists()
{
    const int formerLanguage = std::exchange(shownLanguage, QtRadIvoz::getLanguage());
    const QString formerTranslation = selectedTranslation();

    languageLabel->setText(QtRadIvoz::getNameOfLanguage(shownLanguage));
    refreshList(englishCombo, englishTexts, Languages::English);
    refreshList(translationCombo, translatedTexts, shownLanguage);

    const bool typing = replaceEdit->document()->isModified();
    if (shownLanguage != formerLanguage || (selectedTranslation() != formerTranslation && !typing))
        showTranslation();
}

void QtRadivozTools::refreshAfterRemoval(int firstMovedRow)
{
    refreshLists();
    if (selectedRow() >= firstMovedRow)
        showTranslation();
}

// Every lookup comes through here, so only the items that differ are touched.
void QtRadivozTools::refreshList(QComboBox *combo, QStringList &texts, int language)
{
    const QSignalBlocker blocker(combo);
    const QList<int> &usedRows = dictionary->listIndexUsed;
    while (texts.size() > usedRows.size()) {
        texts.removeLast();
        combo->removeItem(texts.size());
    }
    for (int position = 0; position < usedRows.size(); ++position) {
        const QString &text = WordTables::text(usedRows[position], language);
        if (position == texts.size()) {
            texts.append(text);
            combo->addItem(text);
        } else if (texts.at(position) != text) {
            texts.replace(position, text);
            combo->setItemText(position, text);
        }
    }
}

int QtRadivozTools::selectedRow() const
{
    return dictionary->listIndexUsed.value(englishCombo->currentIndex(), -1);
}

QString QtRadivozTools::selectedTranslation() const
{
    return translatedTexts.value(englishCombo->currentIndex());
}

void QtRadivozTools::choose(int position)
{
    const QSignalBlocker englishBlocker(englishCombo);
    const QSignalBlocker translationBlocker(translationCombo);
    englishCombo->setCurrentIndex(position);
    translationCombo->setCurrentIndex(position);
    rowChosen = true;
    showTranslation();
}

void QtRadivozTools::showTranslation()
{
    if (!rowChosen)
        return;
    const QSignalBlocker blocker(replaceEdit);
    replaceEdit->setPlainText(StoredText::withRealLineBreaks(selectedTranslation()));
}

void QtRadivozTools::onTextChanged(const QString &text)
{
    const int position = dictionary->listIndexUsed.indexOf(text.toInt());
    if (position < 0)
        return;
    if (position == translationCombo->currentIndex()) {
        choose(position);
        return;
    }
    replaceButton->setEnabled(true);
    onCurrentIndexChanged(position);
}

void QtRadivozTools::onCurrentIndexChanged(int position)
{
    if (position < 0 || position >= dictionary->listIndexUsed.size())
        return;
    const QString index = QString::number(dictionary->listIndexUsed.at(position));
    if (indexEdit->text() != index) {
        const QSignalBlocker blocker(indexEdit);
        indexEdit->setText(index);
        if (position != translationCombo->currentIndex())
            replaceButton->setEnabled(true);
    }
    choose(position);
}

void QtRadivozTools::onValidateTranslatedText()
{
    const QString text = StoredText::withStoredLineBreaks(replaceEdit->toPlainText());
    if (selectedRow() < 0 || text.isEmpty())
        return;

    WordTables::replace(selectedRow(), shownLanguage, text);
    editedLanguages.insert(shownLanguage);
    changed = true;
    rowChosen = true;
    replaceEdit->document()->setModified(false);
    // Left to Qt, the focus would move on to "Delete translation", one keystroke from a loss.
    replaceEdit->setFocus();
    replaceButton->setEnabled(false);
    refreshLists();
}

void QtRadivozTools::onRemoveTranslation()
{
    if (selectedRow() < 0)
        return;
    dictionary->removeText(selectedRow());
    changed = true;
    // On the button, Space would delete the next row too; in the index field, Enter clicks the
    // default button, Replace.
    replaceButton->setEnabled(false);
    indexEdit->setFocus();
}

void QtRadivozTools::onTextReplaceChanged()
{
    replaceButton->setEnabled(true);
}

void QtRadivozTools::closeEvent(QCloseEvent *event)
{
    event->accept();
}

void QtRadivozTools::offerToWrite()
{
    if (ask(this, QMessageBox::Question, "Would you like generate the new language files ?",
            QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;

    while (const SourceGenerator::Failure failure = SourceGenerator::writeInStep(editedLanguages)) {
        if (ask(this, QMessageBox::Warning, *failure, QMessageBox::Retry | QMessageBox::Cancel)
            != QMessageBox::Retry)
            return;
    }
    ask(this, QMessageBox::Information, "Done", QMessageBox::Ok);
}
