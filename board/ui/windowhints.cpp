#include "windowhints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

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

} // namespace

void refuseMaximize(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("wayland") || !window->windowHandle()
        || window->findChild<QObject *>(QLatin1String(MaximizeRefusal::Name), Qt::FindDirectChildrenOnly))
        return;
    new MaximizeRefusal(window);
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

struct FreeReply
{
    void operator()(void *reply) const { std::free(reply); }
};
template<typename T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect
{
    void operator()(xcb_connection_t *connection) const { xcb_disconnect(connection); }
};

xcb_atom_t internAtom(xcb_connection_t *connection, const char *name)
{
    const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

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
