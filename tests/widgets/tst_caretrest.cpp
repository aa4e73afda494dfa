// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The text caret blinks while the player is at work and rests, shown but still, once the
// keyboard and mouse have been left alone; an idle window then wakes only for its own timers.
// A test of real time: every bound in it is one that a busy machine only lengthens.

#include "widgets/caretrest.h"
#include "fakes/hangguard.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyleHints>
#include <QtTest>

using namespace zv;

namespace {

// Long enough to see the caret blink before it rests: three half-periods of a blink at a
// flash time of one second fall before it.
constexpr int RestMs = 2000;
constexpr int FlashMs = 1000;
// A timer may fire up to 5% of its period early, to share a wake-up with another, and the
// millisecond that its clock and ours each round away.
constexpr int RestEarlyMs = RestMs / 20 + 2;

enum class Input { Key, Click, PointerMove };

// Watches the program as the caret rest does: the time since the last input that wakes it,
// how long after its input the rest began, and the field's paints before and after.
class Watch : public QObject
{
public:
    explicit Watch(QWidget &field) : m_field(field)
    {
        sinceInput.start();
        QCoreApplication::instance()->installEventFilter(this);
        connect(QGuiApplication::styleHints(), &QStyleHints::cursorFlashTimeChanged, this, [this](int flashTime) {
            if (flashTime == 0) {
                resting = true;
                restAfterMs = sinceInput.elapsed();
            } else {
                resting = false;
            }
        });
    }
    ~Watch() override { QCoreApplication::instance()->removeEventFilter(this); }

    // From here on, the paints counted are those still to come.
    void recount()
    {
        paintsBeforeRest = 0;
        paintsAfterRest = 0;
    }

    QElapsedTimer sinceInput;
    bool resting = false;
    qint64 restAfterMs = -1;
    int paintsBeforeRest = 0;
    int paintsAfterRest = 0;

protected:
    // The inputs the rest wakes at, so that the rest is measured from the same one.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (CaretRest::wakesAt(event->type()))
            sinceInput.restart();
        else if (event->type() == QEvent::Paint && watched == &m_field)
            ++(resting ? paintsAfterRest : paintsBeforeRest);
        return false;
    }

private:
    QWidget &m_field;
};

struct FocusedField
{
    QLineEdit field;
    Watch watch{field};

    FocusedField()
    {
        field.show();
        field.activateWindow();
        field.setFocus();
    }

    // Shown, active and focused, its first paints made: what comes after is the caret's.
    bool settle()
    {
        if (!QTest::qWaitForWindowActive(&field, test::HangGuardMs) || !field.hasFocus())
            return false;
        const bool painted =
            QTest::qWaitFor([this] { return watch.paintsBeforeRest + watch.paintsAfterRest > 0; }, test::HangGuardMs);
        drain();
        return painted;
    }

    // Repaints already asked for (expose, focus, a key) are made now, before any timer runs.
    static void drain() { QCoreApplication::sendPostedEvents(); }

    // Once the rest begins: the repaint that shows the caret still, then none over two flash
    // periods, however long the wait runs over.
    bool staysStill()
    {
        if (!QTest::qWaitFor([this] { return watch.resting && watch.paintsAfterRest > 0; }, test::HangGuardMs))
            return false;
        drain();
        watch.recount();
        QTest::qWait(2 * FlashMs);
        return watch.resting && watch.paintsAfterRest == 0;
    }
};

} // namespace

Q_DECLARE_METATYPE(Input)

class TestCaretRest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QGuiApplication::styleHints()->setCursorFlashTime(FlashMs); }

    void caretStopsBlinkingAfterTheRestAndStaysShown()
    {
        FocusedField f;
        QVERIFY(f.settle());
        QVERIFY(f.field.hasFocus());
        // The rest's wait starts here, the field's own paints done: the paints until the rest
        // are the caret's blinking.
        f.watch.sinceInput.restart();
        f.watch.recount();
        const CaretRest rest(RestMs);
        QVERIFY(!rest.resting());
        QVERIFY(QTest::qWaitFor([&] { return rest.resting(); }, test::HangGuardMs));
        QVERIFY(f.watch.resting);
        QVERIFY2(f.watch.restAfterMs >= RestMs - RestEarlyMs,
                 qPrintable(QStringLiteral("rested %1 ms after the last input").arg(f.watch.restAfterMs)));
        QVERIFY2(f.watch.paintsBeforeRest > 0, "the caret did not blink before its rest");
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        QVERIFY2(f.staysStill(), qPrintable(QStringLiteral("%1 paints after the rest").arg(f.watch.paintsAfterRest)));
    }

    void inputStartsTheBlinkingAgain_data()
    {
        QTest::addColumn<Input>("input");
        QTest::newRow("key") << Input::Key;
        QTest::newRow("click") << Input::Click;
        QTest::newRow("pointer movement") << Input::PointerMove;
    }

    void inputStartsTheBlinkingAgain()
    {
        QFETCH(Input, input);
        const CaretRest rest(RestMs);
        FocusedField f;
        QVERIFY(f.settle());
        QVERIFY(QTest::qWaitFor([&] { return rest.resting(); }, test::HangGuardMs));
        switch (input) {
        case Input::Key:
            QTest::keyClick(&f.field, Qt::Key_A);
            break;
        case Input::Click:
            QTest::mouseClick(&f.field, Qt::LeftButton);
            break;
        case Input::PointerMove:
            QTest::mouseMove(&f.field, QPoint(5, 5));
            QTest::mouseMove(&f.field, QPoint(12, 7));
            break;
        }
        QVERIFY(!rest.resting());
        QVERIFY(!f.watch.resting);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), FlashMs);
        // The repaint of the input itself, then the blinking until the next rest.
        f.drain();
        f.watch.recount();
        QVERIFY(QTest::qWaitFor([&] { return rest.resting(); }, test::HangGuardMs));
        QVERIFY2(f.watch.restAfterMs >= RestMs - RestEarlyMs,
                 qPrintable(QStringLiteral("rested %1 ms after the last input").arg(f.watch.restAfterMs)));
        QVERIFY2(f.watch.paintsBeforeRest > 0, "the caret did not blink again after the input");
    }

    void endingTheRestGivesBackTheDesktopsFlashTime()
    {
        {
            const CaretRest rest(RestMs);
            QVERIFY(QTest::qWaitFor([&] { return rest.resting(); }, test::HangGuardMs));
            QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        }
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), FlashMs);
    }
};

QTEST_MAIN(TestCaretRest)
#include "tst_caretrest.moc"
