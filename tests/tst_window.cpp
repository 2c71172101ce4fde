/*
 * Drives the translator window as a user would, and checks that the window, the dictionary and the
 * written files agree. init() sets six rows and looks five of them up in translate mode, so the
 * window has used rows to show; cleanup() deletes the instance and expects the window to go with
 * it. The index field holds row numbers, while the combo boxes list the used rows in order of
 * first use: position 0 is row 2.
 */
#include "Fixture.h"
#include "Translator.h"

#include <optional>

using namespace Translator;

namespace {

QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int position = 0; position < combo->count(); ++position)
        items << combo->itemText(position);
    return items;
}

// The index field, both combo boxes and the text edit.
QString shown()
{
    return QStringList({indexField()->text(), englishCombo()->currentText(),
                        translationCombo()->currentText(), textEdit()->toPlainText()})
        .join('|');
}

// insert() honours the field's validator, which setText() would bypass, so a number that is not
// accepted leaves the field as it was.
void enterIndex(const QString &text)
{
    indexField()->selectAll();
    indexField()->insert(text);
}

// A deferred delete otherwise waits for an event loop. Carrying it out here lets the caller check
// at once that the window is gone.
void closeWindow()
{
    window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class TestWindow : public QObject
{
    Q_OBJECT

    std::optional<ScratchFolder> folder;

private slots:
    // The used rows are 2, 0, 1, 3 and 4.
    void init()
    {
        folder.emplace();
        setRows({"Back|Zurück|Retour", "Back|Hintergrund|Fond", "Cancel|Abbrechen|Annuler",
                 "Two\\nlines|<b>Zwei</b>\\nZeilen", "Zones", "Unused|Unbenutzt"});
        QtRadIvoz::setLanguage(German);
        dictionary()->enableTranslateMode();
        QtRadIvoz::tr("Cancel");
        QtRadIvoz::tr("Back");
        QtRadIvoz::tr("Back", 1);
        QtRadIvoz::tr("Two\nlines");
        QtRadIvoz::tr("Zones");
    }

    void cleanup()
    {
        // Must be in place before the instance is deleted, since a test that left edits behind
        // brings up the question, which would wait for a user. Answering no writes nothing.
        const Answerer answerer([](QMessageBox &) { return QMessageBox::No; });
        QtRadIvoz::deleteInstance();
        QVERIFY(!window());
    }

    void showsTheUsedRows()
    {
        QVERIFY(window()->isVisible() && !window()->isModal());
        QStringList labels;
        for (const QLabel *label : window()->findChildren<QLabel *>())
            labels << label->text();
        QCOMPARE(labels, QStringList({"Index", "English", "Deutsch", "replace with"}));
        // Before a row is chosen, the combo boxes show the first used one, but the index field and
        // the text edit stay empty.
        QCOMPARE(shown(), "|Cancel|Abbrechen|");
        QVERIFY(!button("Replace")->isEnabled());

        // The open window must take in both a new used row and another language. The added text
        // has no translation yet, so its entry is empty.
        QtRadIvoz::tr("New text");
        QtRadIvoz::setLanguage(French);
        QCOMPARE(itemsOf(englishCombo()),
                 QStringList({"Cancel", "Back", "Back", "Two\\nlines", "Zones", "New text"}));
        QCOMPARE(itemsOf(translationCombo()),
                 QStringList({"Annuler", "Retour", "Fond", "", "", ""}));
        QCOMPARE(window()->findChildren<QLabel *>().at(2)->text(), "Français");
        QCOMPARE(shown(), "|Cancel|Annuler|");
    }

    void markerFileOpensOneWindow()
    {
        QtRadIvoz::deleteInstance();
        QtRadIvoz::setLanguage(German);
        QVERIFY(!window());

        QVERIFY(writeFile("_radivoz.h", ""));
        // Three calls that could each open a window must leave just one.
        QtRadIvoz::setLanguage(German);
        QtRadIvoz::setLanguage(French);
        dictionary()->enableTranslateMode();
        QCOMPARE(windows().size(), 1);

        // Without used rows the buttons do nothing, so closing asks nothing.
        type("Text");
        click("Replace");
        click("Delete translation");
        closeWindow();
        // Once closed, the window does not come back with the next language change, although
        // translate mode is still on, as the tag shows.
        QtRadIvoz::setLanguage(German);
        QVERIFY(!window());
        QCOMPARE(QtRadIvoz::tr("Cancel"), "(2)Abbrechen");
    }

    void copiesLeaveTheWindowAlone()
    {
        std::optional<QtRadIvoz> copy(*dictionary());
        copy.emplace(*dictionary());
        *dictionary() = QtRadIvoz();
        // Assigning a new object empties the list of used rows but keeps the window.
        QCOMPARE(englishCombo()->count(), 0);

        closeWindow();
        *dictionary() = *copy;
        copy.reset();
        QCOMPARE(QtRadIvoz::tr("Cancel"), "(2)Abbrechen");
    }

    void choosesARowInThreeWays()
    {
        QTest::keyClick(translationCombo(), Qt::Key_Down);
        // One step down goes from position 0, row 2, to position 1, row 0.
        QCOMPARE(shown(), "0|Back|Zurück|Zurück");
        QVERIFY(!button("Replace")->isEnabled());

        QTest::keyClick(englishCombo(), Qt::Key_Down);
        // After the arrow key in the English box, Replace is enabled; after Return all four fields
        // show row 1.
        QVERIFY(button("Replace")->isEnabled());
        QTest::keyClick(englishCombo(), Qt::Key_Return);
        QCOMPARE(shown(), "1|Back|Hintergrund|Hintergrund");

        enterIndex("003");
        // Leading zeros are dropped. The combo boxes show the stored form, while the text edit has
        // a real line break and shows the tags as plain text.
        QCOMPARE(shown(), "3|Two\\nlines|<b>Zwei</b>\\nZeilen|<b>Zwei</b>\nZeilen");
        // Row 5 exists but was never looked up, so it cannot be chosen.
        enterIndex("5");
        QCOMPARE(englishCombo()->currentText(), "Two\\nlines");
    }

    void replacesTheSelectedRow()
    {
        enterIndex("1");
        // An empty text must not wipe out a translation.
        type("");
        click("Replace");
        QCOMPARE(rowsOf(German)[1], "Hintergrund");

        type("Hinten\nlinks");
        click("Replace");
        QVERIFY(!button("Replace")->isEnabled());
        // Focus leaves a button that is disabled. If it went to the delete button, the next press
        // of the space bar would delete the row.
        QVERIFY(window()->focusWidget() != button("Delete translation"));
        QCOMPARE(rowsOf(German).mid(0, 2), QStringList({"Zurück", "Hinten\\nlinks"}));

        enterIndex("2");
        enterIndex("1");
        QCOMPARE(shown(), "1|Back|Hinten\\nlinks|Hinten\nlinks");
    }

    void deletesTheSelectedRow()
    {
        enterIndex("1");
        type("Draft");
        click("Delete translation");
        // The row goes from the tables of all languages, not only the current one, and the draft
        // is dropped. "Cancel" moves up from row 2 to row 1 and is shown there.
        const QStringList left = {"Retour", "Annuler", "", "", ""};
        QCOMPARE(rowsOf(French), left);
        QCOMPARE(shown(), "1|Cancel|Abbrechen|Abbrechen");

        // No single key may now delete or overwrite the row that has moved up.
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
            QTest::keyClick(window()->focusWidget(), key);
        QCOMPARE(window()->focusWidget(), indexField());
        QCOMPARE(rowsOf(French), left);
        QCOMPARE(shown(), "1|Cancel|Abbrechen|Abbrechen");
    }

    void hostCallsKeepSelectionAndTyping()
    {
        enterIndex("1");
        // A write through the pointer tells the window nothing; the next lookup brings it up to
        // date.
        dictionary()->getWords(German)[1] = "Fond";
        QtRadIvoz::tr("Cancel");
        QCOMPARE(shown(), "1|Back|Fond|Fond");

        type("Hin");
        // None of these calls puts another text at row 1, so the typing must survive even though
        // the translation beside it changes to "Grund".
        dictionary()->replaceText("Grund", 1, German);
        dictionary()->removeText(5);
        QtRadIvoz::tr("New text");
        QtRadIvoz::setLanguage(German);
        QTest::keyClicks(textEdit(), "ten");
        QCOMPARE(shown(), "1|Back|Grund|Hinten");
        click("Replace");
        QCOMPARE(rowsOf(German)[1], "Hinten");
    }

    void anotherTextAtThePositionIsShown()
    {
        enterIndex("0");
        type("Draft");
        QtRadIvoz::setLanguage(French);
        QCOMPARE(shown(), "0|Back|Retour|Retour");

        type("Draft");
        dictionary()->removeText(0);
        // The row that moved up is also "Back" in English, so comparing the English text alone
        // would not reveal the change.
        QCOMPARE(shown(), "0|Back|Fond|Fond");

        type("Draft");
        // Importing keeps the listed text with its translations and drops the rows that are not
        // listed.
        QStringList kept("Cancel");
        dictionary()->importTexts(kept);
        QCOMPARE(shown(), "0|Cancel|Annuler|Annuler");
    }

    void aUsedRowBeyondTheEndChangesNoTable()
    {
        // Row 5 goes first; otherwise "Unused" would move up to 4. Rows 0 to 3 remain, while 4
        // still counts as used and can be entered.
        dictionary()->removeText(5);
        dictionary()->removeText(4);
        const QStringList before = rowsOf(English) + rowsOf(German);
        enterIndex("4");
        QCOMPARE(shown(), "4|||");
        type("Text");
        click("Replace");
        click("Delete translation");
        QCOMPARE(rowsOf(English) + rowsOf(German), before);
    }

    void aFailedWriteIsRetriedOrCancelled_data()
    {
        QTest::addColumn<bool>("retry");
        QTest::newRow("retry") << true;
        QTest::newRow("cancel") << false;
    }

    void aFailedWriteIsRetriedOrCancelled()
    {
        QFETCH(bool, retry);
        // A folder with the name of the Italian table makes the run fail, although the edit is in
        // German.
        const QString obstacle = "datas/qtzubworddata_it.cpp";
        QVERIFY(QDir().mkpath(obstacle));
        type("Abbruch");
        click("Replace");

        QStringList messages;
        const Answerer answerer([&](QMessageBox &box) {
            messages << box.text();
            // The question is answered with yes and the closing message with OK. On the warning
            // the obstacle is removed, so a retry can succeed, while cancelling must still leave
            // no German table with the edit.
            if (box.icon() != QMessageBox::Warning)
                return box.icon() == QMessageBox::Question ? QMessageBox::Yes : QMessageBox::Ok;
            QDir().rmdir(obstacle);
            return retry ? QMessageBox::Retry : QMessageBox::Cancel;
        });
        closeWindow();

        // value() gives an empty text if fewer boxes came up, so the test fails instead of reading
        // past the end of the list.
        QCOMPARE(messages.value(0), "Would you like generate the new language files ?");
        QVERIFY(messages.value(1).contains(QDir::toNativeSeparators(obstacle) + ": "));
        QCOMPARE(messages.mid(2), retry ? QStringList("Done") : QStringList());
        QCOMPARE(contentsOf("datas/qtzubworddata_de.cpp").contains("Abbruch"), retry);
    }
};

// Widgets need a full application object, so the main function without a GUI, used by the other
// tests, will not do here.
QTEST_MAIN(TestWindow)
#include "tst_window.moc"
