// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/scriptedwindows.h"
#include "tips/tipengine.h"

#include <QtTest>

using namespace zv;
using namespace zv::test;

namespace {

// The values are arbitrary but must differ from each other and from 0, which stands for no window.
// Tests that add forms pick further ones, such as 0x400.
constexpr WindowHandle MainForm = 0x100;
constexpr WindowHandle BoardFrame = 0x110;
constexpr WindowHandle NewButton = 0x111;
constexpr WindowHandle QuitButton = 0x112;
constexpr WindowHandle MessageBox = 0x113;
constexpr WindowHandle PiecesPanel = 0x114;
constexpr WindowHandle NoticePanel = 0x115;
constexpr WindowHandle TaglessControl = 0x116;
constexpr WindowHandle TipForm = 0x300;
constexpr WindowHandle RecordDialog = 0x200;
constexpr WindowHandle RecordOk = 0x201;
constexpr WindowHandle OtherProgram = 0x9000;

ScriptedControl windowed(WindowHandle hWnd, const char *tag)
{
    return ScriptedControl{hWnd, QString::fromLatin1(tag), false};
}

// With no handle, such a control cannot match the window under the pointer, so its tag never
// brings up a tip.
ScriptedControl windowless(const char *tag)
{
    return ScriptedControl{std::nullopt, QString::fromLatin1(tag), false};
}

// The main window's controls in their order (windowless pictures among them), the tip
// window, and a record dialog with one tagged button. The main window is active and the
// engine runs with the default delays.
struct Desktop
{
    // Members are built in this order and destroyed in reverse: the log before the fakes that
    // write to it, the fakes before the engine that works on them.
    QStringList log;
    ScriptedWindowSystem windows{&log};
    ScriptedTipWindow tip{&log};
    TipEngine engine{windows, tip};

    Desktop()
    {
        windows.tipWindow = &tip;
        tip.hWnd = TipForm;
        // A form is its handle and its controls. The MDI tests add two flags, for parent and
        // child, and the handle of the active child.
        windows.loadedForms = {
            {MainForm,
             {windowed(BoardFrame, ""), windowless(""), windowed(NewButton, "New"),
              windowed(QuitButton, "Quit"), windowed(MessageBox, "Message"),
              windowed(PiecesPanel, "Pieces"), windowed(NoticePanel, ""), windowless("Ball"),
              ScriptedControl{TaglessControl, std::nullopt, false}}},
            {TipForm, {windowless("")}},
            {RecordDialog, {windowless(""), windowed(RecordOk, "Quit")}},
        };
        windows.otherProgramWindows = {OtherProgram};
        activate(MainForm);
        // Zeros are out of range and give the defaults, 1000 idle and 50 track. The log is then
        // cleared, so that it holds only what the test itself causes.
        engine.StartTips(0, 0);
        log.clear();
    }

    // Sets the active window and the active form together. They differ when a message box of the
    // program is active, a case that tickWithNoActiveFormChangesNothing sets up by hand.
    void activate(WindowHandle form)
    {
        windows.activeWindow = form;
        windows.activeFormHandle = form;
    }
    // With both at 0, no window of this program is active.
    void switchAway()
    {
        windows.activeWindow = 0;
        windows.activeFormHandle = 0;
    }
    // One timer tick. The window is given outright and not worked out from the position, so the
    // two need not agree.
    void tickOver(WindowHandle window, int x = 400, int y = 300)
    {
        windows.pointerWindow = window;
        windows.cursor = ScreenPoint{x, y};
        engine.PollTip();
    }
    // Visibility is checked as well, since a hidden tip can still hold its last caption.
    bool showing(const QString &text) const { return tip.visible && tip.caption == text; }
};

} // namespace

// The polling engine, tick by tick, against a scripted window system.
class TstTipEngine : public QObject
{
    Q_OBJECT

private slots:
    void startTipsKeepsDelaysInRangeAndDefaultsTheRest_data();
    void startTipsKeepsDelaysInRangeAndDefaultsTheRest();
    void startTipsForgetsTheLastWindowAndRestartsTheTimer();

    void firstTickOverTaggedControlShowsTipAndTracks_data();
    void firstTickOverTaggedControlShowsTipAndTracks();
    void restingOnTheControlLeavesTipWhereItWasPlaced();
    void leavingTheControlHidesTipAndRestoresIdleDelay();
    void movingStraightToAnotherTaggedControlMovesTheTip();
    void anotherProgramsWindowHidesTipAndKeepsLastWindow();
    void pointerOverTheTipWindowHidesItButKeepsTrackDelay();
    void afterSwitchingAwayNoTipUntilPointerVisitsAnotherWindow();
    void controlWithoutTipTextCountsAsNoControl_data();
    void controlWithoutTipTextCountsAsNoControl();
    void windowlessControlsArePassedOverInTheSearch();
    void onlyTheActiveFormsControlsAreSearched();
    void mdiParentSearchesItselfThenItsActiveChild();
    void mdiParentWithoutActiveChildFindsNothingMore();
    void mdiChildSearchesTheFirstMdiParentInLoadOrder();
    void secondFormIsNotSearchedWhenTheFirstFoundTheWindow();
    void comboBoxIsFoundThroughItsEditChildWindow();
    void childWindowOfAnOrdinaryControlIsNotItsOwn();
    void tickWithNoActiveFormChangesNothing();
    void stopTipsDisablesTimerAndHidesTip();
    void unloadTipsDisablesHidesAndUnloads();
};

void TstTipEngine::startTipsKeepsDelaysInRangeAndDefaultsTheRest_data()
{
    QTest::addColumn<int>("idle");
    QTest::addColumn<int>("track");
    QTest::addColumn<int>("idleKept");
    QTest::addColumn<int>("trackKept");

    QTest::newRow("zeros give the defaults") << 0 << 0 << 1000 << 50;
    QTest::newRow("range ends are kept") << 20 << 5000 << 20 << 5000;
    QTest::newRow("range ends swapped are kept") << 5000 << 20 << 5000 << 20;
    // A value out of range is replaced and not clamped: 19 becomes 1000 rather than 20, and 5001
    // becomes 50 rather than 5000.
    QTest::newRow("just outside the range") << 19 << 5001 << 1000 << 50;
    QTest::newRow("inside the range") << 300 << 120 << 300 << 120;
    QTest::newRow("negative values") << -1 << -50 << 1000 << 50;
    QTest::newRow("16-bit extremes") << -32768 << 32767 << 1000 << 50;
}

void TstTipEngine::startTipsKeepsDelaysInRangeAndDefaultsTheRest()
{
    QFETCH(int, idle);
    QFETCH(int, track);

    Desktop desk;
    desk.engine.StartTips(static_cast<std::int16_t>(idle), static_cast<std::int16_t>(track));

    QTEST(int(desk.engine.state().IdleDelay), "idleKept");
    QTEST(int(desk.engine.state().TrackDelay), "trackKept");
    // The timer starts at the idle delay; the track delay takes over once a tip shows.
    QTEST(int(desk.tip.timerInterval), "idleKept");
    QVERIFY(desk.tip.timerEnabled);
}

void TstTipEngine::startTipsForgetsTheLastWindowAndRestartsTheTimer()
{
    Desktop desk;
    desk.tickOver(NewButton);
    QCOMPARE(desk.engine.state().LastPointerWindow, NewButton);
    desk.log.clear();

    desk.engine.StartTips(200, 30);

    QCOMPARE(desk.engine.state().LastPointerWindow, WindowHandle{0});
    // The timer is off while its interval changes, and the tip itself is not touched. The extra
    // parentheses keep the list's commas from splitting the macro's arguments.
    QCOMPARE(desk.log, (QStringList{"timer off", "interval 200", "timer on"}));
    // Forgetting the window lets the very next tick find the same control again.
    desk.tip.visible = false;
    // If the button were still remembered, this tick would count as resting on it and show
    // nothing.
    desk.tickOver(NewButton);
    QVERIFY(desk.showing("New Game"));
    QCOMPARE(desk.tip.timerInterval, std::int16_t{30});
}

void TstTipEngine::firstTickOverTaggedControlShowsTipAndTracks_data()
{
    QTest::addColumn<WindowHandle>("window");
    QTest::addColumn<QString>("text");

    QTest::newRow("New Game button") << NewButton << "New Game";
    QTest::newRow("Quit button") << QuitButton << "Quit Game";
    QTest::newRow("status message box") << MessageBox << "Status Message";
    QTest::newRow("My Pieces panel") << PiecesPanel << "Ball and the Tube";
}

void TstTipEngine::firstTickOverTaggedControlShowsTipAndTracks()
{
    QFETCH(WindowHandle, window);
    QFETCH(QString, text);

    Desktop desk;
    desk.tickOver(window, 400, 300);

    QVERIFY(desk.showing(text));
    // Two pixels left of the pointer and 18 below it, at 15 twips per pixel: 398 * 15 = 5970 and
    // 318 * 15 = 4770.
    QCOMPARE(desk.tip.left, 398.f * 15.f);
    QCOMPARE(desk.tip.top, 318.f * 15.f);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{50});
    QCOMPARE(desk.engine.state().LastPointerWindow, window);
}

void TstTipEngine::restingOnTheControlLeavesTipWhereItWasPlaced()
{
    Desktop desk;
    desk.tickOver(NewButton, 400, 300);
    // Both counters are read after the first tick, so the checks below prove that resting makes no
    // search and does not set the interval again, even to the same value.
    const int searches = desk.windows.controlCountCalls;
    const int intervalSets = desk.tip.intervalSets;
    desk.log.clear();

    // The pointer moves but stays on the same window, and only a change of window counts.
    desk.tickOver(NewButton, 410, 305);
    desk.tickOver(NewButton, 420, 301);

    QVERIFY(desk.showing("New Game"));
    QCOMPARE(desk.tip.left, 398.f * 15.f);
    QCOMPARE(desk.tip.top, 318.f * 15.f);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{50});
    QCOMPARE(desk.tip.intervalSets, intervalSets);
    QCOMPARE(desk.windows.controlCountCalls, searches);
    QVERIFY(desk.log.isEmpty());
}

void TstTipEngine::leavingTheControlHidesTipAndRestoresIdleDelay()
{
    Desktop desk;
    desk.tickOver(NewButton);
    QVERIFY(desk.showing("New Game"));

    // A label lying on the main window: the window under the pointer is the form itself.
    desk.tickOver(MainForm);

    QVERIFY(!desk.tip.visible);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{1000});
    QCOMPARE(desk.engine.state().LastPointerWindow, MainForm);
}

void TstTipEngine::movingStraightToAnotherTaggedControlMovesTheTip()
{
    Desktop desk;
    desk.tickOver(NewButton, 400, 300);
    // No tick falls on the form between the buttons, so the new tip must replace the old one
    // within a single pass.
    desk.tickOver(QuitButton, 405, 330);

    QVERIFY(desk.showing("Quit Game"));
    QCOMPARE(desk.tip.left, 403.f * 15.f);
    QCOMPARE(desk.tip.top, 348.f * 15.f);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{50});
    QCOMPARE(desk.engine.state().LastPointerWindow, QuitButton);
}

void TstTipEngine::anotherProgramsWindowHidesTipAndKeepsLastWindow()
{
    Desktop desk;
    desk.tickOver(NewButton);
    const int searches = desk.windows.controlCountCalls;

    desk.tickOver(OtherProgram);

    QVERIFY(!desk.tip.visible);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{1000});
    // The foreign window is not remembered and causes no search, so LastPointerWindow still names
    // the button.
    QCOMPARE(desk.engine.state().LastPointerWindow, NewButton);
    QCOMPARE(desk.windows.controlCountCalls, searches);
}

void TstTipEngine::pointerOverTheTipWindowHidesItButKeepsTrackDelay()
{
    Desktop desk;
    desk.tickOver(NewButton, 400, 300);

    // The tip's own window is remembered, so going back to the button is a change of window and
    // brings the tip up again. The timer keeps its 50, so the next look comes soon.
    desk.tickOver(TipForm, 402, 320);
    QVERIFY(!desk.tip.visible);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{50});
    QCOMPARE(desk.engine.state().LastPointerWindow, TipForm);

    // Back on the button the tip comes again at the new pointer position.
    desk.tickOver(NewButton, 401, 299);
    QVERIFY(desk.showing("New Game"));
    QCOMPARE(desk.tip.left, 399.f * 15.f);
    QCOMPARE(desk.tip.top, 317.f * 15.f);
}

void TstTipEngine::afterSwitchingAwayNoTipUntilPointerVisitsAnotherWindow()
{
    Desktop desk;
    desk.tickOver(NewButton);

    // The pointer stays on the button while another program becomes active.
    desk.switchAway();
    desk.tickOver(NewButton);
    QVERIFY(!desk.tip.visible);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{1000});

    desk.activate(MainForm);
    // The form is active again, but the button is still the remembered window, so these ticks
    // count as resting and show nothing.
    desk.tickOver(NewButton);
    desk.tickOver(NewButton);
    QVERIFY(!desk.tip.visible);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{1000});

    // Visiting the frame changes the remembered window; only after that does the button count as
    // new.
    desk.tickOver(BoardFrame);
    QVERIFY(!desk.tip.visible);
    desk.tickOver(NewButton);
    QVERIFY(desk.showing("New Game"));
}

void TstTipEngine::controlWithoutTipTextCountsAsNoControl_data()
{
    QTest::addColumn<WindowHandle>("window");

    // Over a cell or a piece image the pointer is on the board frame's window.
    QTest::newRow("board frame under a cell or piece image") << BoardFrame;
    QTest::newRow("panel with an empty tag") << NoticePanel;
    QTest::newRow("control whose tag cannot be read") << TaglessControl;
    QTest::newRow("main window under a label or icon") << MainForm;
}

void TstTipEngine::controlWithoutTipTextCountsAsNoControl()
{
    QFETCH(WindowHandle, window);

    Desktop desk;
    // Starting with a tip on show makes both the hiding and the return from 50 to 1000 observable.
    desk.tickOver(NewButton);
    QVERIFY(desk.showing("New Game"));

    desk.tickOver(window);

    QVERIFY(!desk.tip.visible);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{1000});
    QCOMPARE(desk.engine.state().LastPointerWindow, window);
}

void TstTipEngine::windowlessControlsArePassedOverInTheSearch()
{
    Desktop desk;
    // Every control but the last is windowless; the search must go on past them.
    desk.windows.loadedForms[0].controls = {windowless("New"), windowless("Quit"),
                                            windowless(""), windowed(MessageBox, "Message")};

    desk.tickOver(MessageBox);

    QVERIFY(desk.showing("Status Message"));
}

void TstTipEngine::onlyTheActiveFormsControlsAreSearched()
{
    Desktop desk;
    desk.activate(RecordDialog);

    // NewButton belongs to the main form, which is loaded but not active here.
    desk.tickOver(NewButton);
    QVERIFY(!desk.tip.visible);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{1000});

    desk.tickOver(RecordOk);
    QVERIFY(desk.showing("Quit Game"));
}

void TstTipEngine::mdiParentSearchesItselfThenItsActiveChild()
{
    Desktop desk;
    // 0x400 is an MDI parent with 0x500 as its active child, so the search covers the parent's
    // controls and then the child's.
    desk.windows.loadedForms.push_back({0x400, {windowed(0x401, "Quit")}, true, false, 0x500});
    desk.windows.loadedForms.push_back({0x500, {windowed(0x501, "New")}, false, true, 0});
    desk.activate(0x400);

    desk.tickOver(0x401);
    QVERIFY(desk.showing("Quit Game"));
    desk.tickOver(0x501);
    QVERIFY(desk.showing("New Game"));
    // The main window is neither of the two forms.
    desk.tickOver(NewButton);
    QVERIFY(!desk.tip.visible);
}

void TstTipEngine::mdiParentWithoutActiveChildFindsNothingMore()
{
    Desktop desk;
    // The active child is 0, so 0x500 is not searched although it is loaded and has the matching
    // control.
    desk.windows.loadedForms.push_back({0x400, {windowed(0x401, "Quit")}, true, false, 0});
    desk.windows.loadedForms.push_back({0x500, {windowed(0x501, "New")}, false, true, 0});
    desk.activate(0x400);

    desk.tickOver(0x501);

    QVERIFY(!desk.tip.visible);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{1000});
    QCOMPARE(desk.engine.state().LastPointerWindow, WindowHandle{0x501});
}

void TstTipEngine::mdiChildSearchesTheFirstMdiParentInLoadOrder()
{
    Desktop desk;
    desk.windows.loadedForms.push_back({0x500, {windowed(0x501, "New")}, false, true, 0});
    // Loaded before 0x600, this parent is the one searched after the active child. The later
    // parent's controls get no tip.
    desk.windows.loadedForms.push_back({0x400, {windowed(0x401, "Quit")}, true, false, 0x500});
    desk.windows.loadedForms.push_back({0x600, {windowed(0x601, "Message")}, true, false, 0});
    desk.activate(0x500);

    desk.tickOver(0x501);
    QVERIFY(desk.showing("New Game"));
    desk.tickOver(0x401);
    QVERIFY(desk.showing("Quit Game"));
    desk.tickOver(0x601);
    QVERIFY(!desk.tip.visible);
}

void TstTipEngine::secondFormIsNotSearchedWhenTheFirstFoundTheWindow()
{
    Desktop desk;
    // The same window listed by both forms: untagged in the first, tagged in the second.
    desk.windows.loadedForms.push_back({0x400, {windowed(0x777, "")}, true, false, 0x500});
    desk.windows.loadedForms.push_back({0x500, {windowed(0x777, "New")}, false, true, 0});
    desk.activate(0x400);

    // The search ends at the first control with this handle, whatever its tag. Going on to 0x500
    // would find New and show a tip.
    desk.tickOver(0x777);

    QVERIFY(!desk.tip.visible);
    QCOMPARE(desk.tip.timerInterval, std::int16_t{1000});
}

void TstTipEngine::comboBoxIsFoundThroughItsEditChildWindow()
{
    Desktop desk;
    // The last field marks a combo box. Its edit field is a child window with a handle of its own,
    // so the pointer is over 0x121 and not the control's 0x120.
    desk.windows.loadedForms[0].controls.push_back(ScriptedControl{0x120, QStringLiteral("Message"), true});
    desk.windows.firstChild[0x120] = 0x121;

    desk.tickOver(0x121);
    QVERIFY(desk.showing("Status Message"));
    // Moving from the edit child to the combo box is a change of window and is searched afresh;
    // both handles lead to the same control.
    desk.tickOver(0x120);
    QVERIFY(desk.showing("Status Message"));
}

void TstTipEngine::childWindowOfAnOrdinaryControlIsNotItsOwn()
{
    Desktop desk;
    desk.windows.loadedForms[0].controls.push_back(ScriptedControl{0x130, QStringLiteral("New"), false});
    desk.windows.firstChild[0x130] = 0x131;

    desk.tickOver(0x131);

    QVERIFY(!desk.tip.visible);
    // The first child is asked for only when the control is a combo box, and this form has none.
    QCOMPARE(desk.windows.getWindowCalls, 0);
}

void TstTipEngine::tickWithNoActiveFormChangesNothing()
{
    Desktop desk;
    desk.tickOver(NewButton);
    desk.log.clear();

    // A message box of ours is active: same thread, but not a form.
    desk.windows.activeWindow = 0x800;
    desk.windows.activeFormHandle = 0;
    // A different button is under the pointer, so a pass that went on would move the tip, and one
    // that took this for switching away would hide it. The tick must end before either.
    desk.tickOver(QuitButton);

    QVERIFY(desk.log.isEmpty());
    QVERIFY(desk.showing("New Game"));
    QCOMPARE(desk.tip.timerInterval, std::int16_t{50});
    QCOMPARE(desk.engine.state().LastPointerWindow, NewButton);
}

void TstTipEngine::stopTipsDisablesTimerAndHidesTip()
{
    Desktop desk;
    desk.tickOver(NewButton);

    desk.engine.StopTips();

    QVERIFY(!desk.tip.timerEnabled);
    QVERIFY(!desk.tip.visible);
    // StopTips leaves the tip window loaded; only UnloadTips unloads it.
    QCOMPARE(desk.tip.unloads, 0);
}

void TstTipEngine::unloadTipsDisablesHidesAndUnloads()
{
    Desktop desk;
    desk.tickOver(NewButton);

    desk.engine.UnloadTips();

    // Only the last three entries count, as the first tick has logged its own steps. The timer
    // goes off first, so no tick is due once the window is gone.
    QCOMPARE(desk.log.mid(desk.log.size() - 3), (QStringList{"timer off", "hide", "unload"}));
    QVERIFY(!desk.tip.timerEnabled);
    QVERIFY(!desk.tip.loaded);
    QCOMPARE(desk.tip.handle(), WindowHandle{0});
}

QTEST_GUILESS_MAIN(TstTipEngine)
#include "tst_tipengine.moc"
