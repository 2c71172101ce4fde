#pragma once

#include <QDialog>
#include <QSet>
#include <QStringList>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QtRadIvoz;

// The translator's window. Position p of its lists and combo boxes stands for entry p of the used
// rows. Closing destroys it, and as it goes it offers to write the language files.
class QtRadivozTools : public QDialog
{
    Q_OBJECT

public:
    explicit QtRadivozTools(QtRadIvoz *dictionary);
    ~QtRadivozTools() override;

    // Keeps the selected position and, unless the language has changed, what is being typed.
    void refreshLists();
    // Also drops what is being typed if another row has moved to the selected position.
    void refreshAfterRemoval(int firstMovedRow);

private slots:
    void onTextChanged(const QString &text);
    void onCurrentIndexChanged(int);
    void onValidateTranslatedText();
    void onRemoveTranslation();
    void onTextReplaceChanged();
    void closeEvent(QCloseEvent *event) override;

private:
    static void discardWindow();

    void createWidgets();
    QComboBox *createComboBox();
    void refreshList(QComboBox *combo, QStringList &texts, int language);
    int selectedRow() const;
    QString selectedTranslation() const;
    void choose(int position);
    void showTranslation();
    void offerToWrite();

    QPushButton *replaceButton = nullptr;
    QPushButton *deleteButton = nullptr;
    QLineEdit *indexEdit = nullptr;
    QTextEdit *replaceEdit = nullptr;
    QFormLayout *formLayout = nullptr;
    QComboBox *englishCombo = nullptr;
    QComboBox *translationCombo = nullptr;
    QLabel *languageLabel = nullptr;
    QtRadIvoz *dictionary;
    QStringList englishTexts;
    QStringList translatedTexts;
    bool changed = false;

    QSet<int> editedLanguages;
    int shownLanguage = -1;
    bool rowChosen = false; // until then the text edit is left alone
    bool discarded = false;
};
