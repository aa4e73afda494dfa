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

    void keyOrClickStartsTheBlinkingAgain_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::newRow("key") << true;
        QTest::newRow("click") << false;
    }

    void keyOrClickStartsTheBlinkingAgain()
    {
        QFETCH(bool, byKey);
        const CaretRest rest(RestMs);
        FocusedField f;
        QVERIFY(QTest::qWaitForWindowActive(&f.field));
        QTRY_VERIFY_WITH_TIMEOUT(rest.resting(), 5000);
        if (byKey)
            QTest::keyClick(&f.field, Qt::Key_A);
        else
            QTest::mouseClick(&f.field, Qt::LeftButton);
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
