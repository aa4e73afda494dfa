// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tips/ui/frmtip.h"
#include "tips/tipwindow.h"

#include <QPointer>

namespace zv {

class QtWindowSystem;

// The tip window as the tip logic sees it, over the real frmTip; twips in, pixels out.
// Everything is a no-op while the window is not loaded.
class QtTipWindow : public TipWindow
{
public:
    // The owner becomes the tip window's transient parent: on Wayland, where no client may place
    // a window on the screen, the tip is a popup placed relative to it.
    explicit QtTipWindow(QtWindowSystem &windows, QWidget *owner = nullptr);
    ~QtTipWindow() override;
    QtTipWindow(const QtTipWindow &) = delete;
    QtTipWindow &operator=(const QtTipWindow &) = delete;

    frmTip *form() const { return m_form.data(); }
    // Loads the window when it is not loaded and prepares it; returns it.
    frmTip *InitTips();

    WindowHandle handle() override;
    void hide() override;
    void bringToFront() override;
    void move(float left, float top, float width, float height) override;
    void setLabelWordWrap(bool on) override;
    void setLabelCaption(const QString &text) override;
    void setLabelWidth(float width) override;
    float labelWidth() override;
    float labelHeight() override;
    void setTimerEnabled(bool enabled) override;
    void setTimerInterval(std::int16_t milliseconds) override;
    void unload() override;

private:
    int pixelsAcross(float twips);
    int pixelsDown(float twips);

    QtWindowSystem &m_windows;
    QPointer<QWidget> m_owner;
    QPointer<frmTip> m_form;
};

} // namespace zv
