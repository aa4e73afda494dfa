// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One thing at a time: while a referee pass, a box or a wait for the record is under way, no
// command that arrives runs inside it, whichever way it comes (the window manager's close, the
// session's end, a key, a menu entry, a screen reader's Press, a click). A close is held until
// what is under way has ended and then asks as always; everything else is refused. Afterwards
// the player can go on.

#include "widgets/qtwaits.h"
#include "flow/ui/sessionend.h"
#include "fakes/boards.h"
#include "fakes/windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>
#include <optional>

using namespace zv;

namespace {

enum class UnderWay { WinBox, LostBox, NameBox, LockWait, DiskWait, RecordBox, FailureBox, InformationBox, GiveUpBox };
enum class Arrival {
    WindowClose,
    SessionCommit,
    Key,
    MenuEntry,
    PressButton,
    PressEachCellAndPiece,
    ClickButton,
    ClickEachCell,
};

const QString Winner = QStringLiteral("We have a winner");
const QString Congratulations = QStringLiteral("Congratulations");
const QString RecordFileBox = QStringLiteral("Best Record file");
const QString GiveUp = QStringLiteral("Give up");

// The window layer's own waits, with a hook that runs once inside the next wait of each kind.
class HookedWaits : public QtWaits
{
public:
    std::function<void()> duringRetry;
    std::function<void()> duringAside;

    bool retry(const std::function<bool()> &attempt, int boundMs) override
    {
        if (duringRetry)
            QTimer::singleShot(0, std::exchange(duringRetry, {}));
        return QtWaits::retry(attempt, boundMs);
    }
    void aside(const std::function<void()> &work) override
    {
        if (duringAside)
            QTimer::singleShot(0, std::exchange(duringAside, {}));
        QtWaits::aside(work);
    }
};

// Everything a command could change that a player would see, or that would show it ran.
struct Seen
{
    test::Snapshot cells;
    bool chooser = false;
    QString status;
    bool gameOn = false;
    bool movesAllowed = false;
    qsizetype boxes = 0;
    qsizetype inputs = 0;
    qsizetype recordsShown = 0;
    int noneTold = 0;
    int ended = 0;
    PlayMode chosenMode = PlayMode::Computer;
    int windowsShown = 0;
    bool operator==(const Seen &) const = default;
};

struct Fixture : test::WindowFixture
{
    HookedWaits waits;
    std::unique_ptr<test::LockHolder> holder;
    // How often each control and entry was reached, whatever the game did with it.
    QHash<QObject *, int> reached;
    int closeRequests = 0;

    Fixture()
    {
        game.setWaits(waits);
        showActive();
        dialogs.defaultAnswer = AnswerNo;
        for (QAction *action : form.findChildren<QAction *>())
            QObject::connect(action, &QAction::triggered, &form, [this, action] { ++reached[action]; });
        for (QPushButton *button : form.findChildren<QPushButton *>())
            QObject::connect(button, &QPushButton::clicked, &form, [this, button] { ++reached[button]; });
        for (PictureBox *picture : form.findChildren<PictureBox *>())
            QObject::connect(picture, &PictureBox::clicked, &form, [this, picture] { ++reached[picture]; });
        form.installEventFilter(&m_closes);
        m_closes.seen = &closeRequests;
    }

    Seen seen()
    {
        int windows = 0;
        for (const QWidget *window : QApplication::topLevelWidgets())
            windows += window->isVisible() && window != &form ? 1 : 0;
        return {test::snapshot(board()), board().chooserVisible(), board().statusText(), state().GameOn,
                state().MovesAllowed, dialogs.boxes.size(), dialogs.inputs.size(), records.shown.size(),
                records.noneTold, dialogs.endCount, game.flow().chosenPlayMode(), windows};
    }

    // User Ball, to move, one move from the line A: Ball in 1 and 2, Tube in 5 and 9.
    void oneMoveFromAWin()
    {
        game.flow().newGame();
        random.draws = {test::ScriptedRandom::forToss(1)};
        game.flow().choosePiece(Piece::Ball);
        test::placeFrom(board(), "BB..T...T");
    }

    // The controls that take a press or a click now: the shown piece pictures, the empty cells.
    QList<PictureBox *> pressablePictures()
    {
        QList<PictureBox *> pictures;
        for (const char *name : {"Image1", "Image2"}) {
            auto *picture = control<PictureBox>(name);
            if (picture->isVisible())
                pictures << picture;
        }
        for (int n = 1; n <= CellCount; ++n) {
            if (cell(n)->isEnabled())
                pictures << cell(n);
        }
        return pictures;
    }

    void press(QObject *target)
    {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(target);
        QVERIFY(reader && reader->actionInterface());
        reader->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

private:
    struct Closes : QObject
    {
        int *seen = nullptr;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Close)
                ++*seen;
            return false;
        }
    } m_closes;
};

} // namespace

Q_DECLARE_METATYPE(UnderWay)
Q_DECLARE_METATYPE(Arrival)

class TestCommandsHeld : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QAccessible::setActive(true); }
    void nothingRunsInsideAndThePlayerGoesOn_data();
    void nothingRunsInsideAndThePlayerGoesOn();
    void theLockWaitKeepsTheWindowsEventsGoing();
    void aSessionEndedInsideTheChainWritesNothingMore_data();
    void aSessionEndedInsideTheChainWritesNothingMore();
};

void TestCommandsHeld::nothingRunsInsideAndThePlayerGoesOn_data()
{
    QTest::addColumn<UnderWay>("underWay");
    QTest::addColumn<Arrival>("arrival");
    QTest::addColumn<QByteArray>("what");

    const QList<std::pair<const char *, UnderWay>> underWays{
        {"the win box", UnderWay::WinBox},
        {"the lost box", UnderWay::LostBox},
        {"the name box", UnderWay::NameBox},
        {"the wait for the lock", UnderWay::LockWait},
        {"the wait for the disk", UnderWay::DiskWait},
        {"the new record box", UnderWay::RecordBox},
        {"the record's stop box", UnderWay::FailureBox},
        {"the information box", UnderWay::InformationBox},
        {"the close confirmation", UnderWay::GiveUpBox},
    };
    const QList<std::tuple<const char *, Arrival, QByteArray>> arrivals{
        {"the window manager's close", Arrival::WindowClose, {}},
        {"the session's commit request", Arrival::SessionCommit, {}},
        {"Ctrl+N", Arrival::Key, "mnuNew"},
        {"Ctrl+R", Arrival::Key, "mnuRecords"},
        {"Ctrl+I", Arrival::Key, "mnuInformation"},
        {"Ctrl+X", Arrival::Key, "mnuExit"},
        {"Ctrl+Q", Arrival::Key, "quitKey"},
        {"F1", Arrival::Key, "mnuHowToPlay"},
        // Take back and Hint are dimmed while anything is under way; Statistics is not.
        {"Ctrl+T", Arrival::Key, "mnuStatistics"},
        {"the menu's New Game", Arrival::MenuEntry, "mnuNew"},
        {"the menu's Two Players", Arrival::MenuEntry, "mnuTwoPlayers"},
        {"a reader's Press on New Game", Arrival::PressButton, "SSCommand1"},
        {"a reader's Press on Quit", Arrival::PressButton, "SSCommand2"},
        {"a reader's Press on each cell and piece", Arrival::PressEachCellAndPiece, {}},
        {"a click on New Game", Arrival::ClickButton, "SSCommand1"},
        {"a click on each cell", Arrival::ClickEachCell, {}},
    };
    for (const auto &[underName, underWay] : underWays) {
        for (const auto &[arrivalName, arrival, what] : arrivals)
            QTest::addRow("%s during %s", arrivalName, underName) << underWay << arrival << what;
    }
}

void TestCommandsHeld::nothingRunsInsideAndThePlayerGoesOn()
{
    QFETCH(UnderWay, underWay);
    QFETCH(Arrival, arrival);
    QFETCH(QByteArray, what);
    Fixture f;

    // What comes in, once, from inside what is under way; it must reach its target and change
    // nothing there.
    bool arrived = false;
    std::optional<SessionEnd> sessionReply;
    const auto arrive = [&] {
        if (std::exchange(arrived, true))
            return;
        const Seen before = f.seen();
        switch (arrival) {
        case Arrival::WindowClose: {
            const int closes = f.closeRequests;
            f.form.close();
            // During the close confirmation itself Qt drops a second close: it is being asked.
            QCOMPARE(f.closeRequests, closes + (underWay == UnderWay::GiveUpBox ? 0 : 1));
            break;
        }
        case Arrival::SessionCommit:
            sessionReply = answerSessionEnd(f.game, true, f.form.commandUnderWay());
            break;
        case Arrival::Key: {
            auto *action = f.control<QAction>(what.constData());
            const int reached = f.reached.value(action);
            const QKeyCombination key = action->shortcut()[0];
            QTest::keyClick(&f.form, key.key(), key.keyboardModifiers());
            QCOMPARE(f.reached.value(action), reached + 1);
            break;
        }
        case Arrival::MenuEntry:
            f.control<QAction>(what.constData())->trigger();
            break;
        case Arrival::PressButton: {
            auto *button = f.control<QPushButton>(what.constData());
            const int reached = f.reached.value(button);
            f.press(button);
            // The button shows itself pressed for a moment, then clicks.
            QTRY_COMPARE(f.reached.value(button), reached + 1);
            break;
        }
        case Arrival::PressEachCellAndPiece: {
            const QList<PictureBox *> pictures = f.pressablePictures();
            QVERIFY(!pictures.isEmpty());
            for (PictureBox *picture : pictures) {
                const int reached = f.reached.value(picture);
                f.press(picture);
                QTRY_COMPARE(f.reached.value(picture), reached + 1);
            }
            break;
        }
        case Arrival::ClickButton: {
            auto *button = f.control<QPushButton>(what.constData());
            const int reached = f.reached.value(button);
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(f.reached.value(button), reached + 1);
            break;
        }
        case Arrival::ClickEachCell:
            for (int n = 1; n <= CellCount; ++n) {
                if (!f.cell(n)->isEnabled())
                    continue;
                const int reached = f.reached.value(f.cell(n));
                QTest::mouseClick(f.cell(n), Qt::LeftButton);
                QCOMPARE(f.reached.value(f.cell(n)), reached + 1);
            }
            break;
        }
        QCoreApplication::processEvents();
        QVERIFY2(f.seen() == before, "a command ran inside what was under way");
        QVERIFY(f.form.isVisible());
    };

    // What the chain shows by itself, in order; a held close adds its question at the end.
    QStringList chain;
    bool finished = false;
    const auto atBox = [&](UnderWay at) {
        return [&, at](const test::ShownBox &box) {
            const bool match = (at == UnderWay::WinBox && box.title == Winner && f.state().UserWon)
                || (at == UnderWay::LostBox && box.title == Winner && !f.state().UserWon)
                || (at == UnderWay::RecordBox && box.title == Congratulations)
                || (at == UnderWay::FailureBox && box.title == RecordFileBox)
                || (at == UnderWay::InformationBox && box.style == StyleInformation)
                || (at == UnderWay::GiveUpBox && box.title == GiveUp && !arrived);
            if (match)
                arrive();
        };
    };
    switch (underWay) {
    case UnderWay::WinBox:
    case UnderWay::NameBox:
    case UnderWay::RecordBox:
    case UnderWay::DiskWait:
    case UnderWay::LockWait:
        chain = {Winner, Congratulations};
        break;
    case UnderWay::LostBox:
        chain = {Winner};
        break;
    case UnderWay::FailureBox:
        // A folder where the record should be: the first record cannot be made.
        QVERIFY(QDir().mkdir(QStringLiteral("record.dat")));
        chain = {Winner, RecordFileBox};
        break;
    case UnderWay::InformationBox:
        chain = {Game::makerNotice()};
        break;
    case UnderWay::GiveUpBox:
        chain = {GiveUp};
        break;
    }
    f.dialogs.whileBoxOpen = atBox(underWay);
    if (underWay == UnderWay::NameBox)
        f.dialogs.whileInputOpen = [&](const test::AskedInput &) { arrive(); };
    if (underWay == UnderWay::DiskWait)
        f.waits.duringAside = arrive;
    if (underWay == UnderWay::LockWait) {
        // Another copy of the game holds the lock, and lets go once the command has come.
        const QString lock = RecordFile(QDir::currentPath()).lockPath();
        QVERIFY(!lock.isEmpty());
        QVERIFY(test::writeFileBytes(QByteArray(), lock));
        f.holder = std::make_unique<test::LockHolder>(QStringList{lock});
        QVERIFY(f.holder->holding());
        f.waits.duringRetry = [&] {
            arrive();
            f.holder->stop();
        };
    }

    switch (underWay) {
    case UnderWay::InformationBox:
    case UnderWay::GiveUpBox:
        // While the player picks a piece: the pictures are shown and every cell is free.
        f.game.flow().newGame();
        if (underWay == UnderWay::InformationBox)
            f.control<QAction>("mnuInformation")->trigger();
        else
            f.form.close();
        finished = true;
        break;
    case UnderWay::LostBox:
        // The computer's line, found by the next tick of the referee timer.
        f.game.flow().newGame();
        f.random.draws = {test::ScriptedRandom::forToss(1)};
        f.game.flow().choosePiece(Piece::Ball);
        test::placeFrom(f.board(), "BBT.T.T..");
        QCOMPARE(f.clock.tick(), 1);
        finished = true;
        break;
    default:
        f.oneMoveFromAWin();
        f.cell(3)->press();
        finished = true;
        break;
    }
    QVERIFY(finished);
    QVERIFY2(arrived, "the command never came while the chain was under way");
    f.dialogs.whileBoxOpen = {};
    f.dialogs.whileInputOpen = {};

    // A held close asks once what is under way has ended, unless that was the question itself.
    const bool closes = arrival == Arrival::WindowClose
        || (arrival == Arrival::Key && (what == "mnuExit" || what == "quitKey"))
        || (arrival == Arrival::PressButton && what == "SSCommand2");
    if (closes && underWay != UnderWay::GiveUpBox) {
        QTRY_COMPARE(f.dialogs.boxes.size(), chain.size() + 1);
        chain << GiveUp;
    }
    QCoreApplication::processEvents();
    QStringList titles;
    for (const test::ShownBox &box : f.dialogs.boxes)
        titles << box.title;
    QCOMPARE(titles, chain);
    if (arrival == Arrival::SessionCommit)
        QCOMPARE(sessionReply, std::optional(SessionEnd::Cancel));
    QCOMPARE(f.dialogs.endCount, 0);
    QVERIFY(f.form.isVisible());
    QVERIFY(!f.form.commandUnderWay());
    if (chain.contains(Congratulations)) {
        QCOMPARE(f.dialogs.inputs.size(), 1);
        QCOMPARE(f.records.shown.size(), 1);
        const ReadResult stored = RecordFile().read();
        QCOMPARE(stored.status, ReadStatus::Found);
        QCOMPARE(stored.record.name, QStringLiteral("Anonymous"));
    }

    // The player goes on: New Game, the Ball, a move.
    f.random.draws = {test::ScriptedRandom::forToss(1)};
    QTest::mouseClick(f.control("SSCommand1"), Qt::LeftButton);
    QVERIFY(f.state().GameOn);
    QVERIFY(f.board().chooserVisible());
    QTest::mouseClick(f.control("Image1"), Qt::LeftButton);
    QVERIFY(f.state().MovesAllowed);
    QTest::mouseClick(f.cell(5), Qt::LeftButton);
    QCOMPARE(f.board().cell(5), CellContent::Ball);
}

void TestCommandsHeld::theLockWaitKeepsTheWindowsEventsGoing()
{
    // The window paints and its timers run while the game waits for another copy's lock.
    Fixture f;
    const QString lock = RecordFile(QDir::currentPath()).lockPath();
    QVERIFY(test::writeFileBytes(QByteArray(), lock));
    test::LockHolder copy({lock});
    QVERIFY(copy.holding());
    int turns = 0;
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [&] {
        if (++turns == 5)
            copy.stop();
    });
    beat.start(10);
    f.oneMoveFromAWin();
    f.cell(3)->press();
    QVERIFY(turns >= 5);
    QCOMPARE(f.dialogs.boxes.size(), 2);
    QCOMPARE(f.dialogs.boxes.last().title, Congratulations);
    QCOMPARE(RecordFile().read().status, ReadStatus::Found);
}

void TestCommandsHeld::aSessionEndedInsideTheChainWritesNothingMore_data()
{
    QTest::addColumn<UnderWay>("underWay");
    QTest::newRow("in the win box") << UnderWay::WinBox;
    QTest::newRow("in the name box") << UnderWay::NameBox;
    QTest::newRow("in the wait for the lock") << UnderWay::LockWait;
}

void TestCommandsHeld::aSessionEndedInsideTheChainWritesNothingMore()
{
    // A session that lets nobody be asked ends the program at once; the win's name was never
    // given, so no record is written and no box comes after.
    QFETCH(UnderWay, underWay);
    Fixture f;
    const auto end = [&f] { f.game.endUnasked(); };
    if (underWay == UnderWay::WinBox)
        f.dialogs.whileBoxOpen = [&](const test::ShownBox &) { end(); };
    else if (underWay == UnderWay::NameBox)
        f.dialogs.whileInputOpen = [&](const test::AskedInput &) { end(); };
    std::unique_ptr<test::LockHolder> copy;
    if (underWay == UnderWay::LockWait) {
        const QString lock = RecordFile(QDir::currentPath()).lockPath();
        QVERIFY(test::writeFileBytes(QByteArray(), lock));
        copy = std::make_unique<test::LockHolder>(QStringList{lock});
        QVERIFY(copy->holding());
        f.waits.duringRetry = end;
    }
    f.oneMoveFromAWin();
    f.cell(3)->press();

    QCOMPARE(f.dialogs.endCount, 1);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().title, Winner);
    QCOMPARE(f.dialogs.inputs.size(), underWay == UnderWay::NameBox ? 1 : 0);
    QCOMPARE(f.records.shown.size(), 0);
    // The first record's empty file, made before the name is asked, reads as no record.
    QVERIFY(RecordFile().read().status != ReadStatus::Found);
    QCOMPARE(test::fileBytes(), QByteArray());
}

QTEST_MAIN(TestCommandsHeld)
#include "tst_commandsheld.moc"
