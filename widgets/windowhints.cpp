// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowhints.h"

#include "widgets/xcbreply.h"

#include <QAbstractNativeEventFilter>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace zv {

namespace {

class MaximizeRefusal : public QObject
{
public:
    static constexpr char Name[] = "maximizeRefusal";

    explicit MaximizeRefusal(QWidget *window) : QObject(window), m_window(window), m_size(window->size())
    {
        setObjectName(QLatin1String(Name));
        connect(window->windowHandle(), &QWindow::windowStateChanged, this, &MaximizeRefusal::stateChanged);
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Fixed again only once the compositor has taken the window back to its own size: a
        // size of ours committed while it still holds the window maximized breaks the protocol.
        if (watched == m_window && event->type() == QEvent::Resize && m_released && !m_window->isMaximized()
            && m_window->size() == m_size) {
            m_released = false;
            m_window->setFixedSize(m_size);
        }
        return false;
    }

private:
    void stateChanged(Qt::WindowState state)
    {
        if (!m_window || state != Qt::WindowMaximized)
            return;
        // The request has gone out already; let the compositor's maximized size fit.
        m_released = true;
        m_window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        QTimer::singleShot(0, this, [this] {
            if (m_window && m_window->isMaximized())
                m_window->showNormal();
        });
    }

    QPointer<QWidget> m_window;
    QSize m_size;
    bool m_released = false;
};

using xcb::internAtom;
using xcb::Reply;

xcb_connection_t *qtConnection()
{
    // Other platform plugins (offscreen among them) may offer an X11 interface of their own.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Some X11 window managers maximize, make full screen or resize any window on request, its
// fixed size notwithstanding (fluxbox's and IceWM's menus, a pager's resize): the states are
// taken back as soon as the window manager sets them, and the window answers any other size
// with its own.
class FixedSizeKeeper : public QObject, public QAbstractNativeEventFilter
{
public:
    static constexpr char Name[] = "fixedSizeKeeper";

    FixedSizeKeeper(QWidget *window, xcb_connection_t *connection)
        : QObject(window), m_window(window), m_connection(connection),
          m_id(static_cast<xcb_window_t>(window->winId())), m_state(internAtom(connection, "_NET_WM_STATE")),
          m_refused{internAtom(connection, "_NET_WM_STATE_MAXIMIZED_HORZ"),
                    internAtom(connection, "_NET_WM_STATE_MAXIMIZED_VERT"),
                    internAtom(connection, "_NET_WM_STATE_FULLSCREEN")}
    {
        setObjectName(QLatin1String(Name));
        if (window->size() == window->minimumSize())
            m_place = window->geometry().topLeft();
        qApp->installNativeEventFilter(this);
        window->installEventFilter(this);
    }

    ~FixedSizeKeeper() override { qApp->removeNativeEventFilter(this); }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
            const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (notify->window == m_id && notify->atom == m_state && !takeBackStates())
                queueAnswer();
        }
        return false;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_window)
            return false;
        if (event->type() == QEvent::Resize)
            queueAnswer();
        // A place taken at the window's own size is its own (its corner inside the frame): a window manager that maximizes
        // or makes a window full screen moves and resizes it at once.
        else if (event->type() == QEvent::Move && m_window->size() == m_window->minimumSize()
                 && m_window->minimumSize() == m_window->maximumSize())
            m_place = m_window->geometry().topLeft();
        return false;
    }

private:
    // Answered once the event is through, when the widget has taken the size the window manager
    // gave; not while a refused state is held, since the window manager gives the window its
    // place and size back itself as it lets the state go.
    void queueAnswer()
    {
        if (m_answerQueued || !m_window || m_window->size() == m_window->minimumSize())
            return;
        m_answerQueued = true;
        QMetaObject::invokeMethod(this, &FixedSizeKeeper::answer, Qt::QueuedConnection);
    }

    void answer()
    {
        m_answerQueued = false;
        // The states as they are now: their change may still be on its way to the window.
        // The size the window is fixed at now, should it have been fixed anew since.
        if (!m_window || m_window->minimumSize() != m_window->maximumSize())
            return;
        const QSize fixed = m_window->minimumSize();
        if (m_window->size() != fixed && !takeBackStates()) {
            // Back where it stood too: the window manager moved it to give it that size. By
            // the window's own corner, since the frame may have changed meanwhile (a full
            // screen has none).
            if (m_place)
                m_window->setGeometry(QRect(*m_place, fixed));
            else
                m_window->resize(fixed);
        }
    }

    // Whether a refused state is held, after asking for it to be taken back.
    bool takeBackStates()
    {
        const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, m_id, m_state, XCB_ATOM_ATOM, 0, 64), nullptr));
        if (!reply)
            return false;
        // A window manager may delete the property once no state is left.
        const bool atoms = reply->type == XCB_ATOM_ATOM && reply->format == 32;
        const auto *states = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
        const int count = atoms ? xcb_get_property_value_length(reply.get()) / 4 : 0;
        std::vector<xcb_atom_t> held;
        for (const xcb_atom_t refused : m_refused) {
            if (refused != XCB_ATOM_NONE && std::find(states, states + count, refused) != states + count)
                held.push_back(refused);
        }
        // A message names two states at most; the source 1 is an application's request.
        for (std::size_t i = 0; i < held.size(); i += 2) {
            xcb_client_message_event_t remove{};
            remove.response_type = XCB_CLIENT_MESSAGE;
            remove.format = 32;
            remove.window = m_id;
            remove.type = m_state;
            remove.data.data32[0] = 0;
            remove.data.data32[1] = held[i];
            remove.data.data32[2] = i + 1 < held.size() ? held[i + 1] : 0;
            remove.data.data32[3] = 1;
            xcb_send_event(m_connection, 0, rootOf(),
                           XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                           reinterpret_cast<const char *>(&remove));
        }
        if (held.empty())
            return false;
        xcb_flush(m_connection);
        return true;
    }

    xcb_window_t rootOf() const
    {
        const Reply<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, m_id), nullptr));
        return geometry ? geometry->root : xcb_window_t{XCB_WINDOW_NONE};
    }

    QPointer<QWidget> m_window;
    std::optional<QPoint> m_place;
    xcb_connection_t *m_connection;
    xcb_window_t m_id;
    xcb_atom_t m_state;
    xcb_atom_t m_refused[3];
    bool m_answerQueued = false;
};

// The server is held from the show event to the end of the show, so that the window manager
// reads the window's size hints only once the gravity is in them: Qt writes them anew, with a
// gravity of its own, just before it maps the window.
class CentreGravityOnMap : public QObject
{
public:
    CentreGravityOnMap(QWidget *window, xcb_connection_t *connection)
        : QObject(window), m_connection(connection), m_id(static_cast<xcb_window_t>(window->winId()))
    {
        xcb_grab_server(m_connection);
        window->installEventFilter(this);
        // Should the show end without telling it (it always tells), the server is let go all the same.
        QMetaObject::invokeMethod(this, &CentreGravityOnMap::finish, Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent)
            finish();
        return false;
    }

private:
    void finish()
    {
        if (std::exchange(m_done, true))
            return;
        enum : std::uint32_t { WinGravityGiven = 1u << 9, Fields = 18, GravityField = 17 };
        const Reply<xcb_get_property_reply_t> reply(
            xcb_get_property_reply(m_connection,
                                   xcb_get_property(m_connection, 0, m_id, XCB_ATOM_WM_NORMAL_HINTS,
                                                    XCB_ATOM_WM_SIZE_HINTS, 0, Fields),
                                   nullptr));
        if (reply && reply->type == XCB_ATOM_WM_SIZE_HINTS && reply->format == 32
            && xcb_get_property_value_length(reply.get()) == static_cast<int>(Fields * 4)) {
            std::uint32_t hints[Fields];
            std::memcpy(hints, xcb_get_property_value(reply.get()), sizeof hints);
            hints[0] |= WinGravityGiven;
            hints[GravityField] = XCB_GRAVITY_CENTER;
            xcb_change_property(m_connection, XCB_PROP_MODE_REPLACE, m_id, XCB_ATOM_WM_NORMAL_HINTS,
                                XCB_ATOM_WM_SIZE_HINTS, 32, Fields, hints);
        }
        xcb_ungrab_server(m_connection);
        xcb_flush(m_connection);
        deleteLater();
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_id;
    bool m_done = false;
};

// Whether the X server names a primary monitor (RandR 1.5 monitors, or before them a primary
// output); without RandR, Qt's primary screen is all there is.
bool serverNamesPrimary(xcb_connection_t *connection)
{
    const xcb_query_extension_reply_t *randr = xcb_get_extension_data(connection, &xcb_randr_id);
    if (!randr || !randr->present)
        return true;
    const Reply<xcb_randr_query_version_reply_t> version(xcb_randr_query_version_reply(
        connection, xcb_randr_query_version(connection, XCB_RANDR_MAJOR_VERSION, XCB_RANDR_MINOR_VERSION), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    if (version && (version->major_version > 1 || version->minor_version >= 5)) {
        const Reply<xcb_randr_get_monitors_reply_t> monitors(
            xcb_randr_get_monitors_reply(connection, xcb_randr_get_monitors(connection, root, 1), nullptr));
        if (!monitors)
            return true;
        for (auto it = xcb_randr_get_monitors_monitors_iterator(monitors.get()); it.rem;
             xcb_randr_monitor_info_next(&it)) {
            if (it.data->primary)
                return true;
        }
        return false;
    }
    const Reply<xcb_randr_get_output_primary_reply_t> primary(
        xcb_randr_get_output_primary_reply(connection, xcb_randr_get_output_primary(connection, root), nullptr));
    return !primary || primary->output != XCB_NONE;
}

} // namespace

void refuseMaximize(QWidget *window)
{
    if (!window->windowHandle())
        return;
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        if (!window->findChild<QObject *>(QLatin1String(MaximizeRefusal::Name), Qt::FindDirectChildrenOnly))
            new MaximizeRefusal(window);
    } else if (xcb_connection_t *connection = qtConnection()) {
        if (!window->findChild<QObject *>(QLatin1String(FixedSizeKeeper::Name), Qt::FindDirectChildrenOnly))
            new FixedSizeKeeper(window, connection);
    }
}

QScreen *openingScreen()
{
    QScreen *primary = QGuiApplication::primaryScreen();
    xcb_connection_t *connection = qtConnection();
    if (!connection || QGuiApplication::screens().size() < 2 || serverNamesPrimary(connection))
        return primary;
    QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos());
    return underPointer ? underPointer : primary;
}

void centreFrameOnMap(QWidget *window)
{
    xcb_connection_t *connection = qtConnection();
    if (!connection || !window->windowHandle())
        return;
    new CentreGravityOnMap(window, connection);
}

void restrictWindowFunctions(QWidget *window, WindowFunctions functions)
{
    // Other platform plugins (offscreen among them) may offer an X11 interface of their own.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->windowHandle())
        return;
    xcb_connection_t *connection = x11->connection();
    static const char name[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
    if (!atom)
        return;

    enum : std::uint32_t {
        HintFunctions = 1,
        HintDecorations = 2,
        FuncMove = 4,
        FuncMinimize = 8,
        FuncClose = 32,
        DecorBorder = 2,
        DecorTitle = 8,
        DecorMenu = 16,
        DecorMinimize = 32,
    };
    const bool full = functions == WindowFunctions::MoveMinimizeClose;
    const std::uint32_t hints[5] = {HintFunctions | HintDecorations,
                                    full ? FuncMove | FuncMinimize | FuncClose : std::uint32_t{FuncMove},
                                    full ? DecorBorder | DecorTitle | DecorMenu | DecorMinimize
                                         : DecorBorder | DecorTitle,
                                    0, 0};
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        atom->atom, atom->atom, 32, 5, hints);
    xcb_flush(connection);
    std::free(atom);
}

namespace {

struct Disconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};

// Left, right, top and bottom, as the window manager wrote them on the window.
std::optional<QMargins> readFrameExtents(xcb_connection_t *connection, xcb_window_t window, xcb_atom_t extents)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *value = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]), static_cast<int>(value[1]),
                    static_cast<int>(value[3]));
}

bool wmSupports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const xcb_atom_t supported = internAtom(connection, "_NET_SUPPORTED");
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->type != XCB_ATOM_ATOM || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

// Asks and waits, on a connection of its own, so that waiting for the answer takes no event
// from Qt's queue; in device pixels.
std::optional<QMargins> askFrameExtents(xcb_window_t id)
{
    std::unique_ptr<xcb_connection_t, Disconnect> own(xcb_connect(nullptr, nullptr));
    xcb_connection_t *connection = own.get();
    if (xcb_connection_has_error(connection))
        return std::nullopt;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(1);
    const Reply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return std::nullopt;
    const xcb_atom_t request = internAtom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = internAtom(connection, "_NET_FRAME_EXTENTS");
    if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || !wmSupports(connection, geometry->root, request))
        return std::nullopt;

    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection, id, XCB_CW_EVENT_MASK, &mask);
    std::optional<QMargins> frame = readFrameExtents(connection, id, extents);
    if (frame)
        return frame;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    xcb_send_event(connection, 0, geometry->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(connection);
    // The window manager answers by writing the property; wait for that a bounded time, since
    // one that ignores the request would otherwise hold up the start.
    while (!frame && !xcb_connection_has_error(connection)) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const Reply<xcb_generic_event_t> owned(event);
            if ((event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY) {
                const auto *notify = reinterpret_cast<const xcb_property_notify_event_t *>(event);
                if (notify->window == id && notify->atom == extents)
                    frame = readFrameExtents(connection, id, extents);
            }
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (frame || left.count() <= 0)
            break;
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        if (poll(&socket, 1, static_cast<int>(left.count())) <= 0)
            break;
    }
    return frame;
}

} // namespace

FrameExtentsRequest::FrameExtentsRequest(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->windowHandle())
        return;
    m_ratio = window->devicePixelRatioF();
    // Deferred as well: where no thread can be started, the question is asked on this thread
    // when the answer is wanted, instead of std::async throwing.
    m_answer = std::async(std::launch::async | std::launch::deferred, askFrameExtents,
                          static_cast<xcb_window_t>(window->winId()));
}

FrameExtentsRequest::~FrameExtentsRequest()
{
    // A question put off for want of a thread is never asked just to be dropped.
    if (m_answer.valid() && m_answer.wait_for(std::chrono::seconds(0)) != std::future_status::deferred)
        m_answer.wait();
}

std::optional<QMargins> FrameExtentsRequest::answer()
{
    if (!m_answer.valid())
        return std::nullopt;
    const std::optional<QMargins> frame = m_answer.get();
    if (!frame)
        return std::nullopt;
    // The window manager counts device pixels; the widget counts its own.
    auto scaled = [this](int pixels) { return static_cast<int>(std::lround(pixels / m_ratio)); };
    return QMargins(scaled(frame->left()), scaled(frame->top()), scaled(frame->right()), scaled(frame->bottom()));
}

} // namespace zv
