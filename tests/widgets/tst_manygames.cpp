// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A long sitting: game after game through the main window, with the real message and input
// boxes and the real Best Record dialog, holds steady. Once the first games have loaded what every
// game shares, more games add no live object, no interface for the screen reader and no
// announced message: what a game makes, it lets go of.

#include "widgets/announcer.h"
#include "flow/ui/form1.h"
#include "widgets/picturebox.h"
#include "widgets/qtdialogs.h"
#include "fakes/fakes.h"
#include "fakes/formcontrols.h"
#include "fakes/recordfakes.h"
#include "flow/game.h"
#include "referee/ui/bestrecordview.h"
#include "referee/ui/form2.h"

#include <private/qhooks_p.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <climits>

using namespace zv;
using zv::test::FixedClock;
using zv::test::ScratchCurrentDir;
using zv::test::ScriptedRandom;

namespace {

// Every QObject made and destroyed anywhere in the program, through Qt's object hooks.
std::atomic<int> liveObjects{0};
void objectAdded(QObject *) { ++liveObjects; }
void objectRemoved(QObject *) { --liveObjects; }

// The screen reader's interfaces still held. The cache hands out ids in rising order from its
// first, so the ids below a fresh one cover every interface made so far.
int liveInterfaces()
{
    QWidget probe;
    const QAccessible::Id fresh = QAccessible::uniqueId(QAccessible::queryAccessibleInterface(&probe));
    int live = 0;
    for (QAccessible::Id id = QAccessible::Id(INT_MAX) + 1; id < fresh; ++id)
        live += QAccessible::accessibleInterface(id) != nullptr;
    return live;
}

// Boxes whose buttons carry icons, as most desktops' themes give them.
class IconButtonsStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returned) const override
    {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Answers each box as a player would, once it is shown: a name for the record, Ok to the rest.
// It notes the icons each kind of button showed: the pixmap cache keeps the pictures of every
// icon it is shown under that icon's key, so a new icon in each box is a cache entry a box.
class BoxAnswerer : public QObject
{
public:
    QHash<int, QSet<qint64>> buttonIcons;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QDialog *>(watched);
        if (box && event->type() == QEvent::Show && box->isModal()) {
            if (auto *buttons = box->findChild<QDialogButtonBox *>()) {
                for (QAbstractButton *button : buttons->buttons()) {
                    if (!button->icon().isNull())
                        buttonIcons[buttons->standardButton(button)].insert(button->icon().cacheKey());
                }
            }
            QTimer::singleShot(0, box, [box] { answer(box); });
        }
        return false;
    }

private:
    static void answer(QDialog *box)
    {
        if (auto *prompt = qobject_cast<QInputDialog *>(box)) {
            prompt->setTextValue(QStringLiteral("Evening Player"));
            prompt->accept();
        } else if (auto *message = qobject_cast<QMessageBox *>(box); message && message->defaultButton()) {
            message->defaultButton()->click();
        } else {
            box->accept();
        }
    }
};

struct Counts
{
    int objects;
    int interfaces;
    int announcements;
    int windows;
};

struct Sitting
{
    ScratchCurrentDir scratch;
    QtDialogs dialogs{[this] { return static_cast<QWidget *>(&form); }};
    FixedClock clock;
    ScriptedRandom random;
    BestRecordView records;
    Game game{dialogs, clock, random, records};
    Form1 form{game};
    int played = 0;

    Sitting()
    {
        records.setOwner(&form);
        form.Load();
        form.show();
    }

    template<typename T = QWidget>
    T *control(const char *name)
    {
        return test::controlOf<T>(form, name);
    }
    PictureBox *cell(int n) { return test::cellOf(form, n); }

    static void click(QWidget *target) { QTest::mouseClick(target, Qt::LeftButton, {}, target->rect().center()); }

    bool free(int n) { return game.board().cellEnabled(n) && game.board().isEmpty(n); }

    // The cell that completes a line of `piece`'s, or 0.
    int completing(Piece piece)
    {
        static constexpr int lines[8][3] = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7},
                                            {2, 5, 8}, {3, 6, 9}, {1, 5, 9}, {3, 5, 7}};
        for (const auto &line : lines) {
            int held = 0, open = 0;
            for (int n : line) {
                held += game.board().holds(n, piece);
                open = free(n) ? n : open;
            }
            if (held == 2 && open)
                return open;
        }
        return 0;
    }

    // Win, block, else a free cell from a place that moves from game to game.
    int nextMove(int move)
    {
        if (const int win = completing(game.state().UserPiece))
            return win;
        if (const int block = completing(game.state().CpuPiece); block && played % 4)
            return block;
        for (int step = 0; step < 9; ++step) {
            const int candidate = (played + 2 * move + step) % 9 + 1;
            if (free(candidate))
                return candidate;
        }
        return 0;
    }

    // New Game, a piece, then the player's moves until the game ends; the referee's timer ticks
    // only when the test ticks it (its clock is a test's), and its tick is stood in for by the
    // referee's, so nothing depends on how fast the test runs.
    void playOne()
    {
        ++played;
        click(control("SSCommand1"));
        random.draws = {ScriptedRandom::forToss(played % 3 == 0 && played % 5 ? 2 : 1), ScriptedRandom::forCell(played % 9 + 1)};
        click(control(played % 2 ? "Image1" : "Image2"));
        if (played % 5 == 0) {
            // The computer's rules seldom lose: every fifth game starts from two of the
            // player's pieces in a row, so that wins, records and their boxes come too.
            game.board().place(1, game.state().UserPiece);
            game.board().place(2, game.state().UserPiece);
        }
        for (int move = 0; move < 9 && game.state().GameOn; ++move) {
            const int n = nextMove(move);
            if (!n)
                break;
            random.draws = {ScriptedRandom::forCell((played + move) % 9 + 1)};
            click(cell(n));
            game.referee().tick();
        }
        game.referee().tick();
        // A record brings Best Record up; Ok unloads it.
        if (Form2 *shown = records.form())
            click(shown->findChild<QPushButton *>(QStringLiteral("SSCommand1")));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    Counts counts()
    {
        return {liveObjects.load(), liveInterfaces(),
                static_cast<int>(control<Announcer>("announcer")->findChildren<Announcement *>().size()),
                static_cast<int>(QApplication::topLevelWidgets().size())};
    }
};

} // namespace

class TestManyGames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&objectAdded);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&objectRemoved);
        qApp->installEventFilter(&m_answerer);
        QApplication::setStyle(new IconButtonsStyle);
    }
    void cleanupTestCase()
    {
        qtHookData[QHooks::AddQObject] = 0;
        qtHookData[QHooks::RemoveQObject] = 0;
    }
    void fortyMoreGamesLeaveNothingBehind();

private:
    BoxAnswerer m_answerer;
};

void TestManyGames::fortyMoreGamesLeaveNothingBehind()
{
    Sitting sitting;
    int announced = 0;
    auto *announcer = sitting.control<Announcer>("announcer");
    while (sitting.played < 10)
        sitting.playOne();
    const Counts early = sitting.counts();
    // The games were played to their ends, and the boxes came: something to leave behind.
    QVERIFY(sitting.game.state().UserScore + sitting.game.state().CpuScore >= 5);
    // A record was set and shown: the name prompt, Congratulations and Best Record came too.
    QVERIFY(QFileInfo(QStringLiteral("record.dat")).size() > 0);
    QVERIFY(!sitting.records.form());
    announced = announcer->count();
    while (sitting.played < 50)
        sitting.playOne();
    const Counts late = sitting.counts();
    QVERIFY(announcer->count() > announced);
    QVERIFY(sitting.game.state().UserScore > 0);
    QCOMPARE(late.announcements, early.announcements);
    QCOMPARE(late.interfaces, early.interfaces);
    QCOMPARE(late.windows, early.windows);
    QCOMPARE(late.objects, early.objects);
    // Every kind of button showed one icon through all the boxes: Ok in the announcements and
    // Congratulations, Ok and Cancel in the name prompt.
    QVERIFY(m_answerer.buttonIcons.contains(QDialogButtonBox::Ok));
    QVERIFY(m_answerer.buttonIcons.contains(QDialogButtonBox::Cancel));
    for (auto kind = m_answerer.buttonIcons.cbegin(); kind != m_answerer.buttonIcons.cend(); ++kind)
        QVERIFY2(kind.value().size() == 1, qPrintable(QStringLiteral("button %1 showed %2 icons")
                                                          .arg(kind.key()).arg(kind.value().size())));
}

QTEST_MAIN(TestManyGames)
#include "tst_manygames.moc"
