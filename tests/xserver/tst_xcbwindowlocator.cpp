// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The X server's hit test on a real X server: an Xvfb of the test's own, started and ended around
// the test, with no window manager. The test plays the window manager that gets the toolkit
// wrong: it reparents our window into a frame of its own and moves the frame, and sends no
// synthetic ConfigureNotify, so the toolkit keeps believing the window where it put it.

#include "widgets/controlform.h"
#include "widgets/threed.h"
#include "tips/ui/qtwindowsystem.h"
#include "tips/ui/xcbwindowlocator.h"
#include "xserver/ownxserver.h"
#include "fakes/hangguard.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>
#include <map>
#include <memory>

using namespace zv;

namespace {

class SampleForm : public QWidget, public ControlForm
{
public:
    SampleForm()
    {
        button = new QPushButton(QStringLiteral("New Game"), this);
        button->setGeometry(10, 10, 120, 30);
        markWindowed(button);
        edit = new QLineEdit(this);
        edit->setGeometry(10, 50, 120, 30);
        markWindowed(edit);
        frame = new QGroupBox(this);
        frame->setGeometry(150, 10, 200, 200);
        markWindowed(frame);
        framedPicture = new QLabel(frame);
        framedPicture->setGeometry(20, 20, 60, 60);
        loosePicture = new QLabel(this);
        loosePicture->setGeometry(10, 200, 60, 60);
    }
    QList<QWidget *> controls() const override { return {frame, framedPicture, button, edit, loosePicture}; }

    QPushButton *button = nullptr;
    QLineEdit *edit = nullptr;
    QGroupBox *frame = nullptr;
    QLabel *framedPicture = nullptr;
    QLabel *loosePicture = nullptr;
};

xcb_connection_t *connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

xcb_window_t rootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection())).data->root;
}

// Waits until the server has handled every request sent so far.
void syncServer()
{
    std::free(xcb_get_input_focus_reply(connection(), xcb_get_input_focus(connection()), nullptr));
}

void warpPointer(QPoint to)
{
    xcb_warp_pointer(connection(), XCB_NONE, rootWindow(), 0, 0, 0, 0, static_cast<int16_t>(to.x()),
                     static_cast<int16_t>(to.y()));
    syncServer();
}

QPoint serverPosition(xcb_window_t window)
{
    auto *reply = xcb_translate_coordinates_reply(
        connection(), xcb_translate_coordinates(connection(), window, rootWindow(), 0, 0), nullptr);
    const QPoint at = reply ? QPoint(reply->dst_x, reply->dst_y) : QPoint();
    std::free(reply);
    return at;
}

} // namespace

class TstXcbWindowLocator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void windowUnderPointerIsFoundWhereTheServerHasIt_data();
    void windowUnderPointerIsFoundWhereTheServerHasIt();
    void pointerPositionIsTheServers();
    void pointerReadingAnswersOnlyTheLookupRightAfterIt_data();
    void pointerReadingAnswersOnlyTheLookupRightAfterIt();

private:
    void moveFrame(QPoint to);

    std::unique_ptr<SampleForm> m_form;
    xcb_window_t m_frame = XCB_WINDOW_NONE;
    QPoint m_truePosition;
};

void TstXcbWindowLocator::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    m_form = std::make_unique<SampleForm>();
    m_form->setGeometry(100, 100, 400, 300);
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get(), test::HangGuardMs));

    // The window manager of this test: a frame at 40,60, our window 30,50 inside it; then the
    // frame moves to 200,150 and our window, 230,200 in truth, is never told.
    xcb_connection_t *c = connection();
    m_frame = xcb_generate_id(c);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, m_frame, screen->root, 40, 60, 500, 400, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    xcb_map_window(c, m_frame);
    xcb_reparent_window(c, static_cast<xcb_window_t>(m_form->winId()), m_frame, 30, 50);
    moveFrame(QPoint(200, 150));
    QTest::qWait(100);
    m_truePosition = serverPosition(static_cast<xcb_window_t>(m_form->winId()));
    QCOMPARE(m_truePosition, QPoint(230, 200));
    // Without this the test would show nothing: the toolkit must still have the old position.
    QCOMPARE(m_form->geometry().topLeft(), QPoint(100, 100));
}

void TstXcbWindowLocator::moveFrame(QPoint to)
{
    const uint32_t place[] = {static_cast<uint32_t>(to.x()), static_cast<uint32_t>(to.y())};
    xcb_configure_window(connection(), m_frame, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    syncServer();
}

void TstXcbWindowLocator::cleanupTestCase()
{
    m_form.reset();
    if (m_frame != XCB_WINDOW_NONE)
        xcb_destroy_window(connection(), m_frame);
    syncServer();
}

void TstXcbWindowLocator::windowUnderPointerIsFoundWhereTheServerHasIt_data()
{
    QTest::addColumn<QPoint>("inWindow");
    QTest::addColumn<QString>("owner");

    QTest::newRow("New Game button") << QPoint(70, 25) << "button";
    QTest::newRow("text box") << QPoint(70, 65) << "edit";
    QTest::newRow("picture inside the frame") << QPoint(200, 60) << "frame";
    QTest::newRow("picture on the form") << QPoint(40, 230) << "form";
    // Where the toolkit believes the button: 130 left and 100 up of it, outside the window.
    QTest::newRow("where the stale position puts the button") << QPoint(70 - 130, 25 - 100) << "";
    // The window manager's frame is the window's border and caption: the window itself.
    QTest::newRow("the frame around our window") << QPoint(-10, -10) << "form";
}

void TstXcbWindowLocator::windowUnderPointerIsFoundWhereTheServerHasIt()
{
    QFETCH(QPoint, inWindow);
    QFETCH(QString, owner);
    QtWindowSystem windows(XcbWindowLocator::forApplication());

    warpPointer(m_truePosition + inWindow);
    const ScreenPoint at = windows.GetCursorPos();
    const WindowHandle window = windows.WindowFromPoint(at);

    if (owner.isEmpty()) {
        QCOMPARE(windows.GetWindowThreadProcessId(window), QtWindowSystem::OtherProgramThread);
        return;
    }
    const std::map<QString, QWidget *> owners{{QStringLiteral("button"), m_form->button},
                                              {QStringLiteral("edit"), m_form->edit},
                                              {QStringLiteral("frame"), m_form->frame},
                                              {QStringLiteral("form"), m_form.get()}};
    QCOMPARE(windows.widgetOf(window), owners.at(owner));
    // A point given apart from the pointer goes by the server's geometry, with the same answer.
    warpPointer(QPoint(5, 5));
    QCOMPARE(windows.widgetOf(windows.WindowFromPoint(at)), owners.at(owner));
}

void TstXcbWindowLocator::pointerPositionIsTheServers()
{
    XcbWindowLocator locator(connection(), rootWindow());
    warpPointer(QPoint(321, 234));
    QCOMPARE(locator.cursorPos(), QPoint(321, 234));
    warpPointer(QPoint(12, 545));
    QCOMPARE(locator.cursorPos(), QPoint(12, 545));
}
void TstXcbWindowLocator::pointerReadingAnswersOnlyTheLookupRightAfterIt_data()
{
    QTest::addColumn<bool>("lookedUpOnce");
    QTest::addColumn<int>("laterMs");

    QTest::newRow("a second lookup of the same point") << true << 0;
    QTest::newRow("a lookup a while later") << false << 30;
}

void TstXcbWindowLocator::pointerReadingAnswersOnlyTheLookupRightAfterIt()
{
    QFETCH(bool, lookedUpOnce);
    QFETCH(int, laterMs);
    QtWindowSystem windows(XcbWindowLocator::forApplication());

    warpPointer(m_truePosition + QPoint(70, 25));
    const ScreenPoint at = windows.GetCursorPos();
    if (lookedUpOnce)
        QCOMPARE(windows.widgetOf(windows.WindowFromPoint(at)), m_form->button);
    // The window leaves from under the pointer, which stays where it was.
    moveFrame(QPoint(500, 400));
    QTest::qWait(laterMs);
    const WindowHandle window = windows.WindowFromPoint(at);
    moveFrame(QPoint(200, 150));
    QCOMPARE(windows.GetWindowThreadProcessId(window), QtWindowSystem::OtherProgramThread);
}

int main(int argc, char *argv[])
{
    return execOnOwnXServer<TstXcbWindowLocator>(argc, argv);
}

#include "tst_xcbwindowlocator.moc"
