// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Play and Help menus, Ctrl+Q and the How to Play window, on the main window as a player
// meets them; the Options menu and everything of the default mode stay as they were.

#include "widgets/announcer.h"
#include "flow/ui/form1.h"
#include "flow/ui/howtoplay.h"
#include "fakes/windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

using namespace zv;

namespace {

struct Fixture : test::WindowFixture
{
    QAction *action(const char *name) { return control<QAction>(name); }
    // Gives null until the window has been made, which the F1 test uses to show that nothing is
    // open beforehand. The search goes through the form's children, so a help window without the
    // form as its ancestor would not be found.
    HowToPlay *howToPlay() { return form.findChild<HowToPlay *>(QStringLiteral("frmHowToPlay")); }
    Announcer *announcer() { return control<Announcer>("announcer"); }
};

} // namespace

class TestPlayMenu : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_scratch.isValid() && QDir::setCurrent(m_scratch.path())); }
    void menuBarHoldsOptionsThenPlayThenHelp();
    void playEntriesAreRadioItemsWithTheDefaultChecked();
    void choosingAModeSaysSoAndIsAnnounced_data();
    void choosingAModeSaysSoAndIsAnnounced();
    void twoPlayerScoresAreNamedForThePieces();
    void twoPlayerMovesAreToldByThePiece();
    void ctrlQAsksTheSameQuestionAsExit_data();
    void ctrlQAsksTheSameQuestionAsExit();
    void f1AndTheHelpEntryOpenHowToPlayBesideTheGame_data();
    void f1AndTheHelpEntryOpenHowToPlayBesideTheGame();
    void howToPlayClosesWithEscapeReturnAndItsButton_data();
    void howToPlayClosesWithEscapeReturnAndItsButton();
    void howToPlayNamesEveryKey();
    void howToPlayIsADocumentReadInOrder_data();
    void howToPlayIsADocumentReadInOrder();

private:
    test::ScratchCurrentDir m_scratch;
};

void TestPlayMenu::menuBarHoldsOptionsThenPlayThenHelp()
{
    Fixture f;
    QStringList titles;
    for (const QAction *entry : f.form.menuBar()->actions())
        titles << entry->text();
    // The ampersands are part of text() and mark the menu keys: Alt+P opens Play and Alt+H opens
    // Help, the two keys that the How to Play text must also name.
    QCOMPARE(titles, (QStringList{"&Options", "&Play", "&Help"}));
    const QList<QAction *> help = f.control<QMenu>("mnuHelp")->actions();
    QCOMPARE(help.size(), 1);
    QCOMPARE(help.first()->objectName(), QStringLiteral("mnuHowToPlay"));
    QCOMPARE(help.first()->text(), QStringLiteral("&How to Play"));
    QCOMPARE(help.first()->shortcut().toString(), QStringLiteral("F1"));
    // Ctrl+Q is the window's, not an entry of any menu.
    QCOMPARE(f.action("quitKey")->shortcut().toString(), QStringLiteral("Ctrl+Q"));
    // A shortcut fires only for an action that has been added to a widget. Being the form's child
    // would be enough to find quitKey by name, but not for Ctrl+Q to work.
    QVERIFY(f.form.actions().contains(f.action("quitKey")));
}

void TestPlayMenu::playEntriesAreRadioItemsWithTheDefaultChecked()
{
    Fixture f;
    // The opponents come first; the helps below them are no radio items (tst_assistwindow).
    const QList<QAction *> entries = f.control<QMenu>("mnuPlay")->actions().first(4);
    const QStringList names{"mnuComputer", "mnuEasy", "mnuUnbeatable", "mnuTwoPlayers"};
    const QStringList captions{"Against the &computer", "Against an &easy computer",
                               "Against an &unbeatable computer", "&Two players"};
    QCOMPARE(entries.size(), names.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries.at(i)->objectName(), names.at(i));
        QCOMPARE(entries.at(i)->text(), captions.at(i));
        QVERIFY(entries.at(i)->isCheckable());
        QVERIFY(entries.at(i)->actionGroup() && entries.at(i)->actionGroup()->isExclusive());
        QCOMPARE(entries.at(i)->isChecked(), i == 0);
    }
    entries.at(2)->trigger();
    for (qsizetype i = 0; i < entries.size(); ++i)
        QCOMPARE(entries.at(i)->isChecked(), i == 2);
}

// Each row names an entry and the full sentence expected for it; the test runs once per row, with
// a fresh window each time.
void TestPlayMenu::choosingAModeSaysSoAndIsAnnounced_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("said");
    QTest::newRow("computer") << "mnuComputer" << "The computer plays from the next New Game";
    QTest::newRow("easy") << "mnuEasy" << "An easy computer plays from the next New Game";
    QTest::newRow("unbeatable") << "mnuUnbeatable" << "An unbeatable computer plays from the next New Game";
    QTest::newRow("two players") << "mnuTwoPlayers" << "Two players from the next New Game: Ball and Tube take turns";
}

void TestPlayMenu::choosingAModeSaysSoAndIsAnnounced()
{
    QFETCH(QString, entry);
    QFETCH(QString, said);
    Fixture f;
    f.showActive();
    f.action(qPrintable(entry))->trigger();
    QCOMPARE(f.control<QLineEdit>("txtMessage")->text(), said);
    // Checked before the pointer is used: with nothing announced the test stops here instead of
    // crashing on the next line.
    QVERIFY(f.announcer()->latest());
    QCOMPARE(f.announcer()->latest()->title(), QStringLiteral("Status Messages:"));
    QCOMPARE(f.announcer()->latest()->text(), said);
}

void TestPlayMenu::twoPlayerScoresAreNamedForThePieces()
{
    Fixture f;
    auto *left = f.control<QLabel>("lblUser");
    auto *right = f.control<QLabel>("lblPC");
    QCOMPARE(left->accessibleName(), QStringLiteral("Your wins"));
    f.action("mnuTwoPlayers")->trigger();
    // Only the next New Game brings the mode.
    f.game.referee().tick();
    QCOMPARE(left->accessibleName(), QStringLiteral("Your wins"));
    // One tick follows the bare choice above and one follows this New Game, so New Game is the
    // only difference between the name that stayed and the name that changed.
    f.action("mnuNew")->trigger();
    f.game.referee().tick();
    QCOMPARE(left->accessibleName(), QStringLiteral("Ball wins"));
    QCOMPARE(right->accessibleName(), QStringLiteral("Tube wins"));
    // The way back is tested too: names set for two players must not stick once the computer plays
    // again.
    f.action("mnuComputer")->trigger();
    f.action("mnuNew")->trigger();
    f.game.referee().tick();
    QCOMPARE(left->accessibleName(), QStringLiteral("Your wins"));
    QCOMPARE(right->accessibleName(), QStringLiteral("Computer's wins"));
}

void TestPlayMenu::twoPlayerMovesAreToldByThePiece()
{
    Fixture f;
    f.showActive();
    f.action("mnuTwoPlayers")->trigger();
    f.action("mnuNew")->trigger();
    f.random.draws = {test::ScriptedRandom::forToss(2)};
    QTest::mouseClick(f.control("Image1"), Qt::LeftButton);
    QCOMPARE(f.control<QLineEdit>("txtMessage")->text(), QStringLiteral("Tube won the coin toss. Tube to move."));
    QCOMPARE(f.announcer()->latest()->text(), QStringLiteral("Tube won the coin toss. Tube to move."));

    // Each placement, then whose turn it is now, in one message.
    QTest::mouseClick(f.cell(5), Qt::LeftButton);
    const int count = f.announcer()->count();
    QTest::mouseClick(f.cell(1), Qt::LeftButton);
    QCOMPARE(f.announcer()->count(), count + 1);
    QCOMPARE(f.announcer()->latest()->title(), QStringLiteral("Ball's move"));
    QCOMPARE(f.announcer()->latest()->text(), QStringLiteral("Ball in Row 1, column 1. Status Messages: Tube to move"));

    // The Tube completes the middle row: the line is told by its piece, and with nobody to call
    // "you", no message says "Your turn".
    for (int cell : {4, 2})
        QTest::mouseClick(f.cell(cell), Qt::LeftButton);
    const int beforeLine = f.announcer()->count();
    QTest::mouseClick(f.cell(6), Qt::LeftButton);
    for (const Announcement *message : f.announcer()->findChildren<Announcement *>())
        QVERIFY2(!message->text().contains(QLatin1String("Your turn")), qPrintable(message->text()));
    QCOMPARE(f.announcer()->latest()->title(), QStringLiteral("Tube's move"));
    QCOMPARE(f.announcer()->latest()->text(),
             QStringLiteral("Tube in Row 2, column 3. Winning line: Row 2, Tube's line"));
    // After its box the status says who won, which the box has said: no next move, and
    // nothing told twice.
    QVERIFY(f.control<QLineEdit>("txtMessage")->text().startsWith(QLatin1String("Tube won in")));
    QCOMPARE(f.announcer()->count(), beforeLine + 1);
}

void TestPlayMenu::ctrlQAsksTheSameQuestionAsExit_data()
{
    QTest::addColumn<bool>("fromStatusBox");
    QTest::newRow("on the window") << false;
    QTest::newRow("in the status box") << true;
}

void TestPlayMenu::ctrlQAsksTheSameQuestionAsExit()
{
    QFETCH(bool, fromStatusBox);
    Fixture f;
    f.showActive();
    QWidget *target = &f.form;
    if (fromStatusBox) {
        auto *status = f.control<QLineEdit>("txtMessage");
        status->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(status->hasFocus(), test::HangGuardMs);
        target = status;
    }
    f.dialogs.answers = {AnswerNo, AnswerYes};
    QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().text, QStringLiteral("Do you want to quit?"));
    QCOMPARE(f.dialogs.boxes.first().title, QStringLiteral("Give up"));
    QCOMPARE(f.dialogs.boxes.first().style, int(StyleQuitQuestion));
    QCOMPARE(f.dialogs.endCount, 0);
    QVERIFY(f.form.isVisible());
    QTest::keyClick(target, Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(f.dialogs.endCount, 1);
}

void TestPlayMenu::f1AndTheHelpEntryOpenHowToPlayBesideTheGame_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("F1") << true;
    QTest::newRow("Help > How to Play") << false;
}

void TestPlayMenu::f1AndTheHelpEntryOpenHowToPlayBesideTheGame()
{
    QFETCH(bool, byKey);
    Fixture f;
    f.showActive();
    QVERIFY(!f.howToPlay());
    if (byKey)
        QTest::keyClick(&f.form, Qt::Key_F1);
    else
        f.action("mnuHowToPlay")->trigger();
    HowToPlay *help = f.howToPlay();
    QVERIFY(help);
    QVERIFY(help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("How to Play"));
    // It blocks nothing: the game goes on under it.
    QVERIFY(!help->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    f.action("mnuNew")->trigger();
    QVERIFY(f.game.state().GameOn);
    // A second F1 brings the same window back, not a second one.
    QTest::keyClick(&f.form, Qt::Key_F1);
    // Counts hidden windows as well as visible ones, so a second copy would show up here even if
    // it were not on screen.
    QCOMPARE(f.form.findChildren<HowToPlay *>().size(), 1);
}

void TestPlayMenu::howToPlayClosesWithEscapeReturnAndItsButton_data()
{
    // Key 0 stands for no key at all: that row clicks the button with the mouse instead.
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onButton");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Return on the button") << int(Qt::Key_Return) << true;
    QTest::newRow("the button's click") << 0 << true;
}

void TestPlayMenu::howToPlayClosesWithEscapeReturnAndItsButton()
{
    QFETCH(int, key);
    QFETCH(bool, onButton);
    Fixture f;
    f.showActive();
    f.action("mnuHowToPlay")->trigger();
    HowToPlay *help = f.howToPlay();
    QVERIFY(help);
    help->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(help, test::HangGuardMs));
    auto *text = help->findChild<QTextEdit *>(QStringLiteral("txtHowToPlay"));
    auto *button = help->findChild<QPushButton *>(QStringLiteral("cmdClose"));
    QVERIFY(text && button);
    QCOMPARE(button->text(), QStringLiteral("Close"));
    QTRY_VERIFY_WITH_TIMEOUT(text->hasFocus(), test::HangGuardMs);
    if (onButton) {
        button->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(button->hasFocus(), test::HangGuardMs);
    }
    if (key != 0)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    else
        QTest::mouseClick(button, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!help->isVisible(), test::HangGuardMs);
    QVERIFY(f.form.isVisible());
    QVERIFY(f.dialogs.boxes.isEmpty());
}

void TestPlayMenu::howToPlayNamesEveryKey()
{
    HowToPlay help;
    const QString text = help.plainText();
    for (const char *key : {"Mouse", "Arrow keys", "Space or Enter", "1 to 9", "B or T", "Ctrl+N", "Ctrl+R",
                            "Ctrl+I", "Ctrl+X or Ctrl+Q", "F1", "Alt+P", "Alt+H"})
        QVERIFY2(text.contains(QLatin1String(key)), key);
    for (const char *topic : {"Three in a row", "draw", "record", "unbeatable", "two players"})
        QVERIFY2(text.contains(QLatin1String(topic)), topic);
    // The reader finds the text by its name.
    auto *browser = help.findChild<QTextEdit *>(QStringLiteral("txtHowToPlay"));
    QCOMPARE(browser->accessibleName(), QStringLiteral("How to Play"));
}

void TestPlayMenu::howToPlayIsADocumentReadInOrder_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const char *language : {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "ru"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestPlayMenu::howToPlayIsADocumentReadInOrder()
{
    QFETCH(QString, language);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    auto tr = [](const char *text) { return QCoreApplication::translate("zv::HowToPlay", text); };
    HowToPlay help;
    auto *view = help.findChild<QTextEdit *>(QStringLiteral("txtHowToPlay"));
    QVERIFY(view);
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(view);
    // A read-only text a reader walks with the arrows, not a label read as one line.
    QCOMPARE(reader->role(), QAccessible::EditableText);
    QVERIFY(reader->state().readOnly);
    QVERIFY(reader->state().focusable);
    QVERIFY(view->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QAccessibleTextInterface *text = reader->textInterface();
    QVERIFY(text);
    QCOMPARE(text->cursorPosition(), 0);
    const QString whole = text->text(0, text->characterCount());
    // Nothing a reader cannot say: no frame marks between the keys and what they do.
    for (QChar c : {QChar(0xfdd0), QChar(0xfdd1), QChar(0xfffc), QChar(QChar::ParagraphSeparator)})
        QVERIFY2(!whole.contains(c), qPrintable(whole));

    // Every heading, paragraph, key and meaning in the order the window shows them, each on
    // a line of its own but for a key and its meaning, which share one.
    QStringList parts{tr("The game"),
                      tr("Pick the Ball or the Tube, then take turns placing pieces on the nine cells. Three in a "
                         "row, a column or a diagonal win; a full board with no line is a draw. A coin toss "
                         "decides who opens."),
                      tr("Who plays"),
                      tr("The Play menu chooses the computer, an easy computer, an unbeatable computer or two "
                         "players at one keyboard. The choice starts with the next New Game."),
                      tr("The record"),
                      tr("Beat the computer faster than the best time and your name is kept as the record. Only "
                         "games against the computer count."),
                      tr("Keys")};
    const QStringList lines = whole.split(u'\n');
    QCOMPARE(lines.mid(0, parts.size()), parts);
    QStringList keys;
    for (const char *key : {"Mouse", "Arrow keys", "Space or Enter", "1 to 9", "B or T", "Ctrl+N", "Ctrl+R", "Ctrl+I",
                            "Ctrl+Z, Ctrl+H, Ctrl+T",
                            "Ctrl+X or Ctrl+Q", "F10, Alt+O, Alt+P, Alt+H", "F1"})
        keys.append(tr(key));
    QCOMPARE(lines.size(), parts.size() + keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i)
        QVERIFY2(lines.at(parts.size() + i).startsWith(keys.at(i) + u'\t'), qPrintable(lines.at(parts.size() + i)));
    // The reader reads the window's title and description as it opens: the first paragraph.
    QCOMPARE(QAccessible::queryAccessibleInterface(&help)->text(QAccessible::Description),
             parts.at(0) + QStringLiteral(". ") + parts.at(1));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it; without that include the program would not link.
QTEST_MAIN(TestPlayMenu)
#include "tst_playmenu.moc"
