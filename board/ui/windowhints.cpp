#include "windowhints.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdint>
#include <cstring>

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

} // namespace zv
