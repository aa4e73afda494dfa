// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Take back, hint and the statistics on the main window: where they sit in the Play menu, when
// they are offered, their keys from every control, the hint's frame on the drawn cell, what the
// screen reader is told, and the Statistics window as a table with its headers.

#include "widgets/announcer.h"
#include "flow/ui/boardcell.h"
#include "flow/ui/form1.h"
#include "flow/ui/howtoplay.h"
#include "flow/ui/statisticswindow.h"
#include "fakes/boards.h"
#include "fakes/windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using namespace zv;
using test::ScriptedRandom;

namespace {

struct Fixture : test::WindowFixture
{
    QAction *action(const char *name) { return control<QAction>(name); }
    Announcer *announcer() { return control<Announcer>("announcer"); }
    QLineEdit *status() { return control<QLineEdit>("txtMessage"); }
    StatisticsWindow *statistics() { return form.findChild<StatisticsWindow *>(QStringLiteral("frmStatistics")); }

    void press(int key)
    {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &form, Qt::Key(key),
                        Qt::ControlModifier);
    }
    // New Game, the Ball picked, the user opening.
    void startPlaying()
    {
        action("mnuNew")->trigger();
        random.draws = {ScriptedRandom::forToss(1)};
        control<PictureBox>("Image1")->press();
    }
    // What the reader was told since `from`, as "title: text".
    QStringList toldSince(int from)
    {
        QStringList told;
        const int count = announcer()->count();
        // The announcer keeps the last few; their order is the order of its children.
        const QList<Announcement *> kept = announcer()->findChildren<Announcement *>(Qt::FindDirectChildrenOnly);
        const int first = count - int(kept.size());
        for (int i = std::max(0, from - first); i < kept.size(); ++i)
            told << kept.at(i)->title() + QStringLiteral(": ") + kept.at(i)->text();
        return told;
    }
};

// Pixels of the hint's colour drawn in a cell.
int hintPixels(QWidget *cell)
{
    const QImage drawn = cell->grab().toImage();
    int count = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            count += QColor(drawn.pixel(x, y)) == BoardCell::hintColor();
    }
    return count;
}

} // namespace

class TestAssistWindow : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(m_scratch.isValid() && QDir::setCurrent(m_scratch.path())); }
    void playMenuHoldsTheHelpsBelowTheOpponents();
    void helpsAreOfferedOnlyWhileTheyCanAct();
    void keysReachTheHelpsFromEveryControl_data();
    void keysReachTheHelpsFromEveryControl();
    void hintFramesTheCellForItsBeatsAndIsTold();
    void takeBackIsToldCellByCellThenByTheStatus_data();
    void takeBackIsToldCellByCellThenByTheStatus();
    void statisticsWindowIsATableWithHeaders();
    void statisticsWindowFollowsAGameThatEnds();
    void helpedWinAsksNoName();
    void howToPlayNamesTheThreeKeys();
    void gamesPlayedTakesThePluralFormOfTheLanguage_data();
    void gamesPlayedTakesThePluralFormOfTheLanguage();

private:
    test::ScratchCurrentDir m_scratch;
};

void TestAssistWindow::playMenuHoldsTheHelpsBelowTheOpponents()
{
    Fixture f;
    const QList<QAction *> entries = f.control<QMenu>("mnuPlay")->actions();
    QCOMPARE(entries.size(), 8);
    const QStringList names{"mnuComputer", "mnuEasy", "mnuUnbeatable", "mnuTwoPlayers",
                            "mnuSep2", "mnuTakeBack", "mnuHint", "mnuStatistics"};
    const QStringList captions{"", "", "", "", "", "Take &back", "&Hint", "&Statistics"};
    const QStringList keys{"", "", "", "", "", "Ctrl+Z", "Ctrl+H", "Ctrl+T"};
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries.at(i)->objectName(), names.at(i));
        if (i < 4)
            continue;
        QCOMPARE(entries.at(i)->text(), captions.at(i));
        QCOMPARE(entries.at(i)->shortcut().toString(), keys.at(i));
        QVERIFY(!entries.at(i)->isCheckable());
        QVERIFY(!entries.at(i)->actionGroup());
    }
    QVERIFY(entries.at(4)->isSeparator());
    // No menu letter twice in the Play menu.
    QStringList seen;
    for (const QAction *entry : entries) {
        const qsizetype amp = entry->text().indexOf(u'&');
        if (amp >= 0) {
            const QString letter = entry->text().mid(amp + 1, 1).toLower();
            QVERIFY2(!seen.contains(letter), qPrintable(entry->text()));
            seen << letter;
        }
    }
}

void TestAssistWindow::helpsAreOfferedOnlyWhileTheyCanAct()
{
    Fixture f;
    f.showActive();
    QAction *takeBack = f.action("mnuTakeBack");
    QAction *hint = f.action("mnuHint");
    auto offered = [&] { return QPair<bool, bool>(takeBack->isEnabled(), hint->isEnabled()); };
    using Offer = QPair<bool, bool>;
    QCOMPARE(offered(), Offer(false, false)); // idle
    QVERIFY(f.action("mnuStatistics")->isEnabled());
    f.action("mnuNew")->trigger();
    QCOMPARE(offered(), Offer(false, false)); // the piece is being chosen
    f.random.draws = {ScriptedRandom::forToss(1)};
    f.control<PictureBox>("Image1")->press();
    QCOMPARE(offered(), Offer(false, true)); // the user opens: nothing to take back yet
    f.random.draws = {ScriptedRandom::forCell(5)};
    f.cell(1)->press();
    QCOMPARE(offered(), Offer(true, true));
    takeBack->trigger();
    QCOMPARE(offered(), Offer(false, true));
    test::placeFrom(f.board(), "BB.TT....");
    // Nothing is offered inside the win box either, though the game's state says it is on.
    QList<Offer> inBox;
    f.dialogs.whileBoxOpen = [&](const test::ShownBox &) { inBox << offered(); };
    f.cell(3)->press(); // the win
    QCOMPARE(inBox, QList<Offer>{Offer(false, false)});
    QCOMPARE(offered(), Offer(false, false));
}

void TestAssistWindow::keysReachTheHelpsFromEveryControl_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("status box") << "txtMessage";
    QTest::newRow("board") << "SSFrame1";
    QTest::newRow("New Game") << "SSCommand1";
}

void TestAssistWindow::keysReachTheHelpsFromEveryControl()
{
    QFETCH(QString, focus);
    Fixture f;
    f.showActive();
    f.startPlaying();
    f.random.draws = {ScriptedRandom::forCell(5)};
    f.cell(1)->press();
    QWidget *target = f.control(focus.toLatin1().constData());
    target->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(target->hasFocus(), test::HangGuardMs);

    f.press(Qt::Key_H);
    QVERIFY(f.game.flow().hintCell() != 0);
    f.press(Qt::Key_Z);
    QVERIFY(f.board().isEmpty(1) && f.board().isEmpty(5));
    QCOMPARE(f.status()->text(), QStringLiteral("Move taken back. Your turn."));
    // The status box kept its text: its own undo never ran.
    f.press(Qt::Key_T);
    QVERIFY(f.statistics() && f.statistics()->isVisible());
}

void TestAssistWindow::hintFramesTheCellForItsBeatsAndIsTold()
{
    Fixture f;
    f.showActive();
    f.startPlaying();
    test::placeFrom(f.board(), "B...T..T.");
    const int told = f.announcer()->count();
    f.action("mnuHint")->trigger();
    const int cell = f.game.flow().hintCell();
    QCOMPARE(cell, 2); // the Tubes at 5 and 8 threaten 2
    QCOMPARE(f.toldSince(told).first(), QStringLiteral("Hint: Row 1, column 2"));
    QCOMPARE(f.toldSince(told).last(), QStringLiteral("Status Messages:: Hint given. This game can no longer set the best record."));
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY2((hintPixels(f.cell(n)) > 0) == (n == cell), qPrintable(QString::number(n)));
    // The frame is no hover frame nor keyboard mark: neither shows in its colour.
    QVERIFY(hintPixels(f.cell(cell)) >= 4 * BoardCell::HintWidth * 20);

    // A moment of the referee's beats; one less leaves it there.
    QCOMPARE(f.clock.tick(GameFlow::HintBeats - 1), GameFlow::HintBeats - 1);
    QVERIFY(hintPixels(f.cell(cell)) > 0);
    f.clock.tick();
    QCOMPARE(hintPixels(f.cell(cell)), 0);
    QCOMPARE(f.game.flow().hintCell(), 0);
}

void TestAssistWindow::takeBackIsToldCellByCellThenByTheStatus_data()
{
    QTest::addColumn<bool>("computerOpens");
    QTest::newRow("the user opened") << false;
    QTest::newRow("the computer opened") << true;
}

void TestAssistWindow::takeBackIsToldCellByCellThenByTheStatus()
{
    QFETCH(bool, computerOpens);
    Fixture f;
    f.showActive();
    f.action("mnuNew")->trigger();
    f.random.draws = {ScriptedRandom::forToss(computerOpens ? 2 : 1), ScriptedRandom::forCell(1)};
    f.control<PictureBox>("Image1")->press();
    QCOMPARE(f.board().holds(1, Piece::Tube), computerOpens);
    f.random.draws = {ScriptedRandom::forCell(9)};
    f.cell(5)->press();
    QVERIFY(f.board().holds(9, Piece::Tube));
    const int told = f.announcer()->count();
    f.press(Qt::Key_Z);
    // On an empty board as on the computer's opening: the status once, as it reads, not taken
    // for the toss's.
    QCoreApplication::processEvents();
    const QString status = QStringLiteral("Status Messages:: Move taken back. This game can no longer set the best record.");
    QCOMPARE(f.toldSince(told),
             (QStringList{QStringLiteral("Taken back: Tube from Row 3, column 3"),
                          QStringLiteral("Taken back: Ball from Row 2, column 2"),
                          status}));
    // The cells read empty again and take a click; the opening piece stays.
    QCOMPARE(static_cast<BoardCell *>(f.cell(5))->contentName(), QStringLiteral("empty"));
    QVERIFY(f.cell(5)->isEnabled() && f.cell(9)->isEnabled());
    QCOMPARE(f.cell(9)->picture(), f.form.pictureOf(CellContent::Blank));
    QCOMPARE(f.cell(1)->picture(), f.form.pictureOf(computerOpens ? CellContent::Tube : CellContent::Blank));
}

void TestAssistWindow::statisticsWindowIsATableWithHeaders()
{
    Fixture f;
    f.showActive();
    f.press(Qt::Key_T);
    StatisticsWindow *window = f.statistics();
    QVERIFY(window && window->isVisible());
    QVERIFY(!window->isModal());
    QCOMPARE(window->windowTitle(), QStringLiteral("Statistics"));
    QTableWidget *table = window->table();
    QTRY_VERIFY_WITH_TIMEOUT(table->hasFocus(), test::HangGuardMs);
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("0 games played since the game started."));

    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(table);
    QVERIFY(reader && reader->tableInterface());
    QCOMPARE(reader->role(), QAccessible::Table);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Games since the start"));
    QAccessibleTableInterface *grid = reader->tableInterface();
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->columnCount(), 6);
    const QStringList rows{"The computer", "The easy computer", "The unbeatable computer", "Two players"};
    const QStringList columns{"Played", "Won", "Lost", "Drawn", "Longest run of wins", "Fastest win (seconds)"};
    for (int r = 0; r < 4; ++r) {
        QCOMPARE(grid->rowDescription(r), rows.at(r));
        for (int c = 0; c < 6; ++c) {
            QAccessibleInterface *cell = grid->cellAt(r, c);
            QVERIFY(cell && cell->tableCellInterface());
            // Read by its headers, as the reader names them (the header cells themselves Qt 6.4
            // makes afresh at each call and never lets go of, so they are left alone here).
            QCOMPARE(cell->tableCellInterface()->rowIndex(), r);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), c);
            QCOMPARE(grid->columnDescription(c), columns.at(c));
            QCOMPARE(cell->text(QAccessible::Name), c == 5 ? QStringLiteral("no win yet") : QStringLiteral("0"));
        }
    }
    // Escape closes it, and it opens again.
    QTest::keyClick(table, Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!f.statistics() || !f.statistics()->isVisible(), test::HangGuardMs);
    f.action("mnuStatistics")->trigger();
    QVERIFY(f.statistics() && f.statistics()->isVisible());
}

void TestAssistWindow::statisticsWindowFollowsAGameThatEnds()
{
    Fixture f;
    f.showActive();
    f.action("mnuStatistics")->trigger();
    QTableWidget *table = f.statistics()->table();
    f.form.activateWindow();
    f.startPlaying();
    test::placeFrom(f.board(), "BB.TT....");
    f.clock.tick(5);
    f.dialogs.typed = {QStringLiteral("Ann")};
    f.cell(3)->press();
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("1")); // played
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1")); // won
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("1")); // run
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("1.5")); // six beats
    QCOMPARE(table->item(0, 5)->data(Qt::AccessibleTextRole), QVariant());
    QCOMPARE(f.statistics()->findChild<QLabel *>(QStringLiteral("lblSummary"))->text(),
             QStringLiteral("1 game played since the game started."));
    for (int r = 1; r < 4; ++r)
        QCOMPARE(table->item(r, 0)->text(), QStringLiteral("0"));
}

void TestAssistWindow::helpedWinAsksNoName()
{
    Fixture f;
    f.showActive();
    f.startPlaying();
    f.random.draws = {ScriptedRandom::forCell(5)};
    f.cell(1)->press();
    f.press(Qt::Key_Z);
    test::placeFrom(f.board(), "BB.TT....");
    f.cell(3)->press();
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().title, QStringLiteral("We have a winner"));
    QVERIFY(f.dialogs.inputs.isEmpty());
    QVERIFY(!QFile::exists(QStringLiteral("record.dat")));
    QCOMPARE(f.control<QLabel>("lblUser")->text(), QStringLiteral("0")); // shown at the next pass
    f.clock.tick();
    QCOMPARE(f.control<QLabel>("lblUser")->text(), QStringLiteral("1"));
}

void TestAssistWindow::howToPlayNamesTheThreeKeys()
{
    HowToPlay help;
    const QString text = help.plainText();
    for (const char *key : {"Ctrl+Z", "Ctrl+H", "Ctrl+T", "take back", "hint", "statistics", "Play menu"})
        QVERIFY2(text.contains(QLatin1String(key)), key);
}

void TestAssistWindow::gamesPlayedTakesThePluralFormOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("summary");
    QTest::newRow("en 1") << "" << 1 << "1 game played since the game started.";
    QTest::newRow("en 2") << "" << 2 << "2 games played since the game started.";
    QTest::newRow("de 1") << "de" << 1 << "1 Spiel seit dem Start gespielt.";
    QTest::newRow("de 3") << "de" << 3 << "3 Spiele seit dem Start gespielt.";
    QTest::newRow("fr 0") << "fr" << 0 << "0 partie jouée depuis le début.";
    QTest::newRow("fr 2") << "fr" << 2 << "2 parties jouées depuis le début.";
    QTest::newRow("pl 1") << "pl" << 1 << "1 gra rozegrana od początku.";
    QTest::newRow("pl 3") << "pl" << 3 << "3 gry rozegrane od początku.";
    QTest::newRow("pl 5") << "pl" << 5 << "5 gier rozegranych od początku.";
    QTest::newRow("pl 22") << "pl" << 22 << "22 gry rozegrane od początku.";
    QTest::newRow("ru 1") << "ru" << 1 << "1 игра сыграна с начала.";
    QTest::newRow("ru 21") << "ru" << 21 << "21 игра сыграна с начала.";
    QTest::newRow("ru 3") << "ru" << 3 << "3 игры сыграны с начала.";
    QTest::newRow("ru 11") << "ru" << 11 << "11 игр сыграно с начала.";
}

void TestAssistWindow::gamesPlayedTakesThePluralFormOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, games);
    QFETCH(QString, summary);
    QTranslator translator;
    if (!language.isEmpty()) {
        QVERIFY(translator.load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(&translator));
    }
    Statistics statistics;
    for (int i = 0; i < games; ++i)
        statistics.gameEnded(PlayMode::TwoPlayers, GameResult::Drawn, 0);
    StatisticsWindow window(statistics);
    const QString shown = window.findChild<QLabel *>(QStringLiteral("lblSummary"))->text();
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(shown, summary);
}

QTEST_MAIN(TestAssistWindow)
#include "tst_assistwindow.moc"
