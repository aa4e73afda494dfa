// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tips/tipengine.h"

#include "tips/tiptext.h"

namespace zv {

namespace {

std::int16_t delayOrDefault(std::int16_t delay, std::int16_t fallback)
{
    return delay >= TipEngine::MinDelay && delay <= TipEngine::MaxDelay ? delay : fallback;
}

} // namespace

TipEngine::TipEngine(WindowSystem &windows, TipWindow &tip) : m_windows(windows), m_tip(tip) {}

void TipEngine::StartTips(std::int16_t idleDelay, std::int16_t trackDelay)
{
    m_state.IdleDelay = delayOrDefault(idleDelay, DefaultIdleDelay);
    m_state.TrackDelay = delayOrDefault(trackDelay, DefaultTrackDelay);
    m_state.LastPointerWindow = 0;
    m_tip.setTimerEnabled(false);
    m_tip.setTimerInterval(m_state.IdleDelay);
    m_tip.setTimerEnabled(true);
}

void TipEngine::PollTip()
{
    const ScreenPoint pointer = m_windows.GetCursorPos();
    const WindowHandle pointerWindow = m_windows.WindowFromPoint(pointer);
    const WindowHandle activeWindow = m_windows.GetActiveWindow();

    // Another program's window, the desktop, or the program not active at all.
    if (m_windows.GetWindowThreadProcessId(pointerWindow)
        != m_windows.GetWindowThreadProcessId(activeWindow)) {
        m_tip.hide();
        m_tip.setTimerInterval(m_state.IdleDelay);
        return;
    }

    // Resting on the same window: a tip on show stays where it was placed.
    if (pointerWindow == m_state.LastPointerWindow)
        return;

    const FormRef active = m_windows.activeForm();
    // A modal box of the toolkit can be active without being a form; wait for a form.
    if (!active)
        return;
    FormRef second;
    if (IsMdiParent(active)) {
        second = m_windows.activeMdiChild(active);
    } else if (m_windows.isMdiChild(active)) {
        for (const FormRef form : m_windows.forms()) {
            if (IsMdiParent(form)) {
                second = form;
                break;
            }
        }
    }

    bool found = false;
    if (const std::optional<ControlRef> control = findControl(active, pointerWindow))
        found = ShowTip(m_windows, m_tip, *control, pointer.x, pointer.y);
    else if (const std::optional<ControlRef> other = findControl(second, pointerWindow))
        found = ShowTip(m_windows, m_tip, *other, pointer.x, pointer.y);

    if (found) {
        m_tip.setTimerInterval(m_state.TrackDelay);
    } else {
        m_tip.hide();
        // Over the tip itself keep polling fast: the tip returns as soon as the pointer is back.
        if (pointerWindow != m_tip.handle())
            m_tip.setTimerInterval(m_state.IdleDelay);
    }
    m_state.LastPointerWindow = pointerWindow;
}

void TipEngine::StopTips()
{
    m_tip.setTimerEnabled(false);
    m_tip.hide();
}

void TipEngine::UnloadTips()
{
    m_tip.setTimerEnabled(false);
    m_tip.hide();
    m_tip.unload();
}

bool TipEngine::IsMdiParent(FormRef form)
{
    return m_windows.isMdiForm(form);
}

std::optional<ControlRef> TipEngine::findControl(FormRef form, WindowHandle pointerWindow)
{
    const std::optional<int> count = m_windows.controlCount(form);
    if (!count)
        return std::nullopt;
    for (int i = 0; i < *count; ++i) {
        const ControlRef control{form, i};
        const std::optional<WindowHandle> handle = m_windows.controlHandle(control);
        if (!handle)
            continue;
        if (*handle == pointerWindow)
            return control;
        // Over a combo box's edit field the pointer is on the combo box's child window.
        if (m_windows.isComboBox(control)
            && m_windows.GetWindow(*handle, GW_CHILD) == pointerWindow)
            return control;
    }
    return std::nullopt;
}

} // namespace zv
