// The text caret blinks while the player is at work and rests, shown but still, once the
// keyboard and mouse have been left alone; an idle window then wakes only for its own timers.

#include "board/ui/caretrest.h"

#include <QLineEdit>
#include <QStyleHints>
#include <QtTest>

using namespace zv;

namespace {

// Long enough to see the caret blink before it rests.
constexpr int RestMs = 2000;

enum class Input { Key, Click, PointerMove };
// Two half-periods of a blink at a flash time of one second, and some.
constexpr int WatchMs = 1200;

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

struct FocusedField
{
    QLineEdit field;
    PaintCounter counter;

    FocusedField()
    {
        field.installEventFilter(&counter);
        field.show();
        field.activateWindow();
        field.setFocus();
    }
    // Repaints of the field while nothing else happens to it: the caret's blinking.
    int paintsWithin(int ms)
    {
        counter.paints = 0;
        QTest::qWait(ms);
        return counter.paints;
    }
};

} // namespace

Q_DECLARE_METATYPE(Input)

class TestCaretRest : public QObject
{
    Q_OBJECT

private slots:
    void init() { QGuiApplication::styleHints()->setCursorFlashTime(1000); }

    void caretStopsBlinkingAfterTheRestAndStaysShown()
    {
        const CaretRest rest(RestMs);
        FocusedField f;
        QVERIFY(QTest::qWaitForWindowActive(&f.field));
        QVERIFY(f.field.hasFocus());
        QVERIFY(f.paintsWithin(WatchMs) > 0);
        QVERIFY(!rest.resting());
        QTRY_VERIFY_WITH_TIMEOUT(rest.resting(), 5000);
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 0);
        QCOMPARE(f.paintsWithin(WatchMs), 0);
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
        QVERIFY(QTest::qWaitForWindowActive(&f.field));
        QTRY_VERIFY_WITH_TIMEOUT(rest.resting(), 5000);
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
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 1000);
        // The repaint of the key or click itself, then the blinking.
        QCoreApplication::processEvents();
        QVERIFY(f.paintsWithin(WatchMs) > 0);
        QTRY_VERIFY_WITH_TIMEOUT(rest.resting(), 5000);
    }

    void endingTheRestGivesBackTheDesktopsFlashTime()
    {
        {
            const CaretRest rest(RestMs);
            QTRY_VERIFY_WITH_TIMEOUT(rest.resting(), 5000);
        }
        QCOMPARE(QGuiApplication::styleHints()->cursorFlashTime(), 1000);
    }
};

QTEST_MAIN(TestCaretRest)
#include "tst_caretrest.moc"
