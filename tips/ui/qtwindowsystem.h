// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tips/ui/windowlocator.h"
#include "tips/windowsystem.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

namespace zv {

// The window system of the tips over Qt. A handle stands for a top-level window of ours or a
// windowed control (one carrying the "windowed" property); pictures, labels and lines have
// none, so over them the window under the pointer is their nearest windowed container. Where the
// pointer is, and which of our windows lies under it, comes from the locator.
class QtWindowSystem : public WindowSystem
{
public:
    // Without a locator, the platform's own (makeWindowLocator).
    explicit QtWindowSystem(std::unique_ptr<WindowLocator> locator = {});
    ~QtWindowSystem() override;
    QtWindowSystem(const QtWindowSystem &) = delete;
    QtWindowSystem &operator=(const QtWindowSystem &) = delete;

    static constexpr ThreadId UiThread = 1;
    static constexpr ThreadId OtherProgramThread = 2;
    // Whatever lies under the pointer outside our windows: another program or the desktop.
    static constexpr WindowHandle OtherProgramWindow = 0xFFFFFFFFu;

    // Forms count in the order they are noted; the first one to note is the main window.
    void noteForm(QWidget *form);

    // 0 for no widget; a widget without a window of its own gets one all the same here.
    WindowHandle handleOf(QWidget *widget);
    QWidget *widgetOf(WindowHandle hWnd) const;
    // How many handles the maps hold, those of widgets gone and not yet swept included.
    qsizetype handlesHeld() const { return m_widgetOf.size(); }
    bool isWindowed(const QWidget *widget) const;

    ScreenPoint GetCursorPos() override;
    WindowHandle WindowFromPoint(ScreenPoint point) override;
    WindowHandle GetActiveWindow() override;
    ThreadId GetWindowThreadProcessId(WindowHandle hWnd) override;
    WindowHandle GetWindow(WindowHandle hWnd, int command) override;
    bool ShowWindow(WindowHandle hWnd, int command) override;

    FormRef activeForm() override;
    std::vector<FormRef> forms() override;
    // Qt's MDI area and combo box answer the engine's questions, though the game has neither.
    bool isMdiForm(FormRef form) override;
    bool isMdiChild(FormRef form) override;
    FormRef activeMdiChild(FormRef form) override;
    std::optional<int> controlCount(FormRef form) override;
    std::optional<WindowHandle> controlHandle(ControlRef control) override;
    std::optional<QString> controlTag(ControlRef control) override;
    bool isComboBox(ControlRef control) override;
    ScreenMetrics screen() override;

private:
    QWidget *controlOf(ControlRef control) const;

    std::unique_ptr<WindowLocator> m_locator;

    // The handles given out, and of those the widgets still alive; a handle whose widget is gone
    // is dropped at the next sweep, due once the maps hold m_sweepAt.
    static constexpr qsizetype MinSweep = 64;
    QHash<const QWidget *, WindowHandle> m_handleOf;
    QHash<WindowHandle, QPointer<QWidget>> m_widgetOf;
    qsizetype m_sweepAt = MinSweep;
    WindowHandle m_nextHandle = 0x1000;
    QList<QPointer<QWidget>> m_forms;
};

} // namespace zv
