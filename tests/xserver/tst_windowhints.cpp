// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The X11 window hints on a real X server with no window manager: the centre gravity that the
// first map asks for once the frame is not told, written before the window manager can read the
// size hints and with the server let go by the end of the show; and the fixed size kept, a size
// another client gives answered with the window's own, and a maximized or full-screen state
// asked back from the window manager with a _NET_WM_STATE remove message.

#include "widgets/windowhints.h"
#include "fakes/hangguard.h"
#include "e2e/xcbclient.h"
#include "xserver/ownxserver.h"

#include <QWidget>
#include <QtTest>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

using zv::test::atom;

namespace {

constexpr QSize Fixed(240, 130);

struct Disconnect
{
    void operator()(xcb_connection_t *c) const { xcb_disconnect(c); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// Another client of the same server, as a window manager or a pager is.
Connection otherClient()
{
    return Connection(xcb_connect(qgetenv("DISPLAY").constData(), nullptr));
}

// Whether the server answers this client within the hang guard: a server left grabbed by
// another client answers nobody else.
bool answers(xcb_connection_t *c)
{
    const xcb_get_input_focus_cookie_t cookie = xcb_get_input_focus(c);
    xcb_flush(c);
    pollfd socket{xcb_get_file_descriptor(c), POLLIN, 0};
    if (poll(&socket, 1, zv::test::HangGuardMs) != 1)
        return false;
    std::free(xcb_get_input_focus_reply(c, cookie, nullptr));
    return true;
}

std::vector<std::uint32_t> sizeHints(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS, 0, 18), nullptr);
    std::vector<std::uint32_t> values;
    if (reply && reply->format == 32) {
        const auto *data = static_cast<const std::uint32_t *>(xcb_get_property_value(reply));
        values.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return values;
}

QRect serverGeometry(xcb_connection_t *c, xcb_window_t window)
{
    xcb_get_geometry_reply_t *reply = xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr);
    const QRect rect = reply ? QRect(reply->x, reply->y, reply->width, reply->height) : QRect();
    std::free(reply);
    return rect;
}

// A fixed-size window that, like the main window, asks for the centre gravity from its first
// show event where it knows no frame.
class Window : public QWidget
{
public:
    explicit Window(bool centreFrame) : m_centreFrame(centreFrame)
    {
        setFixedSize(Fixed);
        move(200, 150);
        winId();
    }

protected:
    void showEvent(QShowEvent *event) override
    {
        QWidget::showEvent(event);
        zv::refuseMaximize(this);
        if (std::exchange(m_centreFrame, false))
            zv::centreFrameOnMap(this);
    }

private:
    bool m_centreFrame;
};

} // namespace

class TstWindowHints : public QObject
{
    Q_OBJECT

private slots:
    void firstMapAsksForTheCentreGravityAndLetsTheServerGo()
    {
        const Connection other = otherClient();
        QVERIFY(!xcb_connection_has_error(other.get()));
        Window window(true);
        window.show();
        // Before any event is run: the server was let go within the show itself.
        QVERIFY2(answers(other.get()), "the server is still held once the window is shown");
        const std::vector<std::uint32_t> hints = sizeHints(other.get(), static_cast<xcb_window_t>(window.winId()));
        QCOMPARE(hints.size(), std::size_t{18});
        enum { Flags = 0, MinWidth = 5, MinHeight = 6, MaxWidth = 7, MaxHeight = 8, Gravity = 17 };
        QVERIFY2(hints[Flags] & (1u << 9), "no window gravity given");
        QCOMPARE(hints[Gravity], std::uint32_t{XCB_GRAVITY_CENTER});
        // Qt's own hints stay as Qt wrote them: the size still fixed.
        QCOMPARE(hints[MinWidth], std::uint32_t(Fixed.width()));
        QCOMPARE(hints[MaxWidth], std::uint32_t(Fixed.width()));
        QCOMPARE(hints[MinHeight], std::uint32_t(Fixed.height()));
        QCOMPARE(hints[MaxHeight], std::uint32_t(Fixed.height()));
    }

    void anotherSizeIsAnsweredWithTheOwnAtTheSamePlace()
    {
        const Connection other = otherClient();
        Window window(false);
        window.show();
        const auto id = static_cast<xcb_window_t>(window.winId());
        QTRY_VERIFY_WITH_TIMEOUT(serverGeometry(other.get(), id).size() == Fixed && window.isVisible(),
                                 zv::test::HangGuardMs);
        QTRY_COMPARE_WITH_TIMEOUT(window.geometry().topLeft(), serverGeometry(other.get(), id).topLeft(),
                                  zv::test::HangGuardMs);
        const QPoint place = serverGeometry(other.get(), id).topLeft();
        // With no window manager the change is made at once, as a manager that grants it makes it:
        // moved to the corner and grown, as a full screen or a maximize does.
        const std::uint32_t grown[] = {0, 0, 701, 430};
        xcb_configure_window(other.get(), id,
                             XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y | XCB_CONFIG_WINDOW_WIDTH
                                 | XCB_CONFIG_WINDOW_HEIGHT,
                             grown);
        xcb_flush(other.get());
        QTRY_COMPARE_WITH_TIMEOUT(serverGeometry(other.get(), id), QRect(place, Fixed), zv::test::HangGuardMs);
        QTRY_COMPARE_WITH_TIMEOUT(window.size(), Fixed, zv::test::HangGuardMs);
    }

    void refusedStatesAreAskedBack_data()
    {
        QTest::addColumn<QByteArrayList>("states");
        QTest::newRow("maximized") << QByteArrayList{"_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_MAXIMIZED_VERT"};
        QTest::newRow("maximized across only") << QByteArrayList{"_NET_WM_STATE_MAXIMIZED_HORZ"};
        QTest::newRow("full screen, above") << QByteArrayList{"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_FULLSCREEN"};
        QTest::newRow("all three") << QByteArrayList{"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                                                     "_NET_WM_STATE_MAXIMIZED_HORZ"};
        QTest::newRow("only above, kept") << QByteArrayList{"_NET_WM_STATE_ABOVE"};
    }

    void refusedStatesAreAskedBack()
    {
        QFETCH(QByteArrayList, states);
        const Connection other = otherClient();
        xcb_connection_t *c = other.get();
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
        // Listening where a window manager hears a client's requests.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
        Window window(false);
        window.show();
        const auto id = static_cast<xcb_window_t>(window.winId());
        QTRY_VERIFY_WITH_TIMEOUT(window.isVisible(), zv::test::HangGuardMs);

        const xcb_atom_t netWmState = atom(c, "_NET_WM_STATE");
        auto setStates = [&](const std::vector<xcb_atom_t> &held) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netWmState, XCB_ATOM_ATOM, 32,
                                static_cast<std::uint32_t>(held.size()), held.data());
            xcb_flush(c);
        };
        std::vector<xcb_atom_t> held;
        std::vector<xcb_atom_t> refused;
        for (const QByteArray &name : states) {
            held.push_back(atom(c, name.constData()));
            if (name != "_NET_WM_STATE_ABOVE")
                refused.push_back(held.back());
        }
        const xcb_atom_t above = atom(c, "_NET_WM_STATE_ABOVE");

        std::vector<xcb_atom_t> removed;
        bool otherAsked = false;
        auto collect = [&] {
            while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
                if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto *message = reinterpret_cast<const xcb_client_message_event_t *>(event);
                    if (message->window == id && message->type == netWmState) {
                        // Remove (0), from an application (1).
                        otherAsked = otherAsked || message->data.data32[0] != 0 || message->data.data32[3] != 1;
                        for (int i : {1, 2}) {
                            if (message->data.data32[i] != 0)
                                removed.push_back(message->data.data32[i]);
                        }
                    }
                }
                std::free(event);
            }
        };
        auto allRemoved = [&](const std::vector<xcb_atom_t> &wanted) {
            collect();
            return std::all_of(wanted.begin(), wanted.end(), [&](xcb_atom_t state) {
                return std::find(removed.begin(), removed.end(), state) != removed.end();
            });
        };

        setStates(held);
        if (refused.empty()) {
            // Nothing to ask back; a refused state set after it is asked back, so by then the
            // window has looked at the first.
            const std::vector<xcb_atom_t> after{atom(c, "_NET_WM_STATE_MAXIMIZED_VERT")};
            setStates(after);
            QTRY_VERIFY_WITH_TIMEOUT(allRemoved(after), zv::test::HangGuardMs);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(allRemoved(refused), zv::test::HangGuardMs);
        }
        QVERIFY2(!otherAsked, "a message that is not an application's request to remove");
        QVERIFY2(std::find(removed.begin(), removed.end(), above) == removed.end(), "a state not refused asked back");
    }
};

int main(int argc, char *argv[])
{
    return execOnOwnXServer<TstWindowHints>(argc, argv);
}

#include "tst_windowhints.moc"
