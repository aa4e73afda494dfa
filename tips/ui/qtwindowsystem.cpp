// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tips/ui/qtwindowsystem.h"

#include "widgets/threed.h"
#include "widgets/twips.h"
#include "widgets/controlform.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QVariant>

#include <algorithm>

namespace zv {

namespace {

// A null widget gives null, so callers can pass a failed handle lookup straight in.
const ControlForm *asForm(const QWidget *widget)
{
    return dynamic_cast<const ControlForm *>(widget);
}

QMdiArea *mdiAreaOf(QWidget *form)
{
    auto *main = qobject_cast<QMainWindow *>(form);
    return main ? qobject_cast<QMdiArea *>(main->centralWidget()) : nullptr;
}

} // namespace

QtWindowSystem::QtWindowSystem(std::unique_ptr<WindowLocator> locator)
    : m_locator(locator ? std::move(locator) : makeWindowLocator())
{
}

QtWindowSystem::~QtWindowSystem() = default;

void QtWindowSystem::noteForm(QWidget *form)
{
    if (!form || !asForm(form))
        return;
    // A form noted twice keeps its first place, so the load order stays stable.
    for (const QPointer<QWidget> &known : m_forms) {
        if (known == form)
            return;
    }
    m_forms.append(form);
}

WindowHandle QtWindowSystem::handleOf(QWidget *widget)
{
    if (!widget)
        return 0;
    const auto it = m_handleOf.constFind(widget);
    // A widget may have been destroyed and another made at the same address.
    if (it != m_handleOf.constEnd() && m_widgetOf.value(it.value()) == widget)
        return it.value();
    // Every box, tip and window made anew gets a handle of its own; the handles of those gone
    // are dropped now and then, so the maps stay within twice what lives. A handle is never
    // given again, so one the engine still holds names no window.
    if (m_widgetOf.size() >= m_sweepAt) {
        m_widgetOf.removeIf([](const auto &entry) { return entry.value().isNull(); });
        // A widget made where a dead one was took a new handle under the same address.
        m_handleOf.removeIf([this](const auto &entry) { return !m_widgetOf.contains(entry.value()); });
        m_sweepAt = std::max<qsizetype>(MinSweep, 2 * m_widgetOf.size());
    }
    const WindowHandle handle = m_nextHandle++;
    m_handleOf.insert(widget, handle);
    m_widgetOf.insert(handle, widget);
    return handle;
}

QWidget *QtWindowSystem::widgetOf(WindowHandle hWnd) const
{
    return m_widgetOf.value(hWnd).data();
}

bool QtWindowSystem::isWindowed(const QWidget *widget) const
{
    if (!widget)
        return false;
    if (widget->isWindow() || asForm(widget) || widget->property(WindowedProperty).toBool())
        return true;
    // An editable combo box's edit field is a window of its own, inside the combo box's.
    const auto *combo = qobject_cast<const QComboBox *>(widget->parentWidget());
    // The recursive call makes the edit field count only if the combo box itself is windowed.
    return combo && combo->lineEdit() == widget && isWindowed(combo);
}

ScreenPoint QtWindowSystem::GetCursorPos()
{
    const QPoint pos = m_locator->cursorPos();
    return ScreenPoint{pos.x(), pos.y()};
}

WindowHandle QtWindowSystem::WindowFromPoint(ScreenPoint point)
{
    const std::optional<WindowPoint> hit = m_locator->windowAt(QPoint(point.x, point.y));
    if (!hit || !hit->window)
        return OtherProgramWindow;
    // Inside the window by the point the locator found, never by where the toolkit thinks the
    // window stands.
    QWidget *widget = hit->window->childAt(hit->local);
    // childAt gives null where no child covers the point; the window itself is then the hit. The
    // climb ends at that window at the latest, since a top-level widget counts as windowed.
    if (!widget)
        widget = hit->window;
    while (widget && !isWindowed(widget))
        widget = widget->parentWidget();
    return handleOf(widget);
}

WindowHandle QtWindowSystem::GetActiveWindow()
{
    return handleOf(QApplication::activeWindow());
}

ThreadId QtWindowSystem::GetWindowThreadProcessId(WindowHandle hWnd)
{
    if (hWnd == OtherProgramWindow)
        return OtherProgramThread;
    // A handle whose widget has been destroyed reports no thread, just like one never issued.
    return widgetOf(hWnd) ? UiThread : 0;
}

WindowHandle QtWindowSystem::GetWindow(WindowHandle hWnd, int command)
{
    QWidget *widget = widgetOf(hWnd);
    if (!widget || command != GW_CHILD)
        return 0;
    for (QObject *child : widget->children()) {
        auto *childWidget = qobject_cast<QWidget *>(child);
        // Child widgets that are top-level windows, such as dialogs and popups, are skipped
        // although Qt lists them as children. For a windowed editable combo box this search can
        // find its edit field.
        if (childWidget && !childWidget->isWindow() && isWindowed(childWidget))
            return handleOf(childWidget);
    }
    return 0;
}

bool QtWindowSystem::ShowWindow(WindowHandle hWnd, int command)
{
    QWidget *widget = widgetOf(hWnd);
    if (!widget)
        return false;
    // Visibility is read before show() changes it. Other commands only report it.
    const bool wasVisible = widget->isVisible();
    if (command == SW_SHOWNOACTIVATE) {
        // The attribute has to be set before show(), or showing the window could take the
        // activation from the form in use.
        widget->setAttribute(Qt::WA_ShowWithoutActivating);
        widget->show();
    }
    return wasVisible;
}

FormRef QtWindowSystem::activeForm()
{
    // A modal box blocks the forms below it and is no form itself: while it is up the player
    // can reach no form's control, so there is no active form to search and no tip.
    if (QWidget *modal = QApplication::activeModalWidget(); modal && !asForm(modal))
        return {};
    // Any other window of ours that a form owns counts as that form's.
    QWidget *active = QApplication::activeWindow();
    // Each step jumps to the top-level window holding the owner. A tool window owned by a dialog
    // that a form owns reaches the form in two steps.
    while (active && !asForm(active))
        active = active->parentWidget() ? active->parentWidget()->window() : nullptr;
    if (!active)
        return {};
    noteForm(active);
    return FormRef{handleOf(active)};
}

std::vector<FormRef> QtWindowSystem::forms()
{
    // Pointers to destroyed forms have become null and compare equal to an empty one. Left in,
    // they would yield references with handle 0.
    m_forms.removeAll(QPointer<QWidget>());
    // Forms nobody noted, such as MDI children, join at the end.
    for (QWidget *widget : QApplication::allWidgets()) {
        if (asForm(widget))
            noteForm(widget);
    }
    std::vector<FormRef> result;
    for (const QPointer<QWidget> &form : std::as_const(m_forms))
        result.push_back(FormRef{handleOf(form.data())});
    return result;
}

bool QtWindowSystem::isMdiForm(FormRef form)
{
    return mdiAreaOf(widgetOf(form.hWnd)) != nullptr;
}

bool QtWindowSystem::isMdiChild(FormRef form)
{
    const QWidget *widget = widgetOf(form.hWnd);
    // Qt wraps an MDI child in a sub-window, so the form's direct parent tells.
    return widget && qobject_cast<QMdiSubWindow *>(widget->parentWidget());
}

FormRef QtWindowSystem::activeMdiChild(FormRef form)
{
    QMdiArea *area = mdiAreaOf(widgetOf(form.hWnd));
    QMdiSubWindow *sub = area ? area->activeSubWindow() : nullptr;
    if (!sub || !asForm(sub->widget()))
        return {};
    return FormRef{handleOf(sub->widget())};
}

std::optional<int> QtWindowSystem::controlCount(FormRef form)
{
    const ControlForm *controls = asForm(widgetOf(form.hWnd));
    // No value means no such form, as distinct from a form with 0 controls.
    if (!controls)
        return std::nullopt;
    return static_cast<int>(controls->controls().size());
}

std::optional<WindowHandle> QtWindowSystem::controlHandle(ControlRef control)
{
    QWidget *widget = controlOf(control);
    // This also rejects the null widget of a bad reference, and keeps handleOf from issuing a
    // handle to a windowless control.
    if (!isWindowed(widget))
        return std::nullopt;
    return handleOf(widget);
}

std::optional<QString> QtWindowSystem::controlTag(ControlRef control)
{
    const QWidget *widget = controlOf(control);
    if (!widget)
        return std::nullopt;
    const QVariant tag = widget->property(TagProperty);
    if (!tag.isValid() || !tag.canConvert<QString>())
        return std::nullopt;
    return tag.toString();
}

bool QtWindowSystem::isComboBox(ControlRef control)
{
    return qobject_cast<QComboBox *>(controlOf(control)) != nullptr;
}

ScreenMetrics QtWindowSystem::screen()
{
    const QScreen *primary = QGuiApplication::primaryScreen();
    // Without a screen the size is 0 by 0, with the default 15 twips per pixel.
    if (!primary)
        return {};
    ScreenMetrics metrics;
    const Twips twips(primary);
    metrics.TwipsPerPixelX = static_cast<float>(twips.perPixelX());
    metrics.TwipsPerPixelY = static_cast<float>(twips.perPixelY());
    // At 15 twips per pixel, a width of 1920 pixels becomes 28800 twips.
    metrics.Width = static_cast<float>(primary->size().width()) * metrics.TwipsPerPixelX;
    metrics.Height = static_cast<float>(primary->size().height()) * metrics.TwipsPerPixelY;
    return metrics;
}

QWidget *QtWindowSystem::controlOf(ControlRef control) const
{
    const ControlForm *form = asForm(widgetOf(control.form.hWnd));
    if (!form)
        return nullptr;
    const QList<QWidget *> controls = form->controls();
    // With three controls, indexes 0 to 2 pass; the default -1 fails.
    if (control.index < 0 || control.index >= controls.size())
        return nullptr;
    return controls.at(control.index);
}

} // namespace zv
