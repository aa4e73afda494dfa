// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tips/ui/qttipwindow.h"

#include "tips/ui/autosizelabel.h"
#include "tips/ui/qtwindowsystem.h"

#include <QTimer>

#include <cmath>

namespace zv {

QtTipWindow::QtTipWindow(QtWindowSystem &windows, QWidget *owner) : m_windows(windows), m_owner(owner) {}

QtTipWindow::~QtTipWindow()
{
    // A parent deletes its children, so the form may be gone already; the pointer is then null and
    // delete does nothing.
    delete m_form.data();
}

frmTip *QtTipWindow::InitTips()
{
    const ScreenMetrics screen = m_windows.screen();
    zv::InitTips(m_form, screen.TwipsPerPixelX, screen.TwipsPerPixelY, m_owner.data());
    m_windows.noteForm(m_form.data());
    return m_form.data();
}

WindowHandle QtTipWindow::handle()
{
    return m_windows.handleOf(m_form.data());
}

void QtTipWindow::hide()
{
    if (m_form)
        m_form->hide();
}

void QtTipWindow::bringToFront()
{
    if (m_form)
        m_form->raise();
}

void QtTipWindow::move(float left, float top, float width, float height)
{
    if (m_form)
        m_form->setGeometry(pixelsAcross(left), pixelsDown(top), pixelsAcross(width),
                            pixelsDown(height));
}

void QtTipWindow::setLabelWordWrap(bool on)
{
    if (m_form)
        m_form->lblTip->setWrapping(on);
}

void QtTipWindow::setLabelCaption(const QString &text)
{
    if (m_form)
        m_form->lblTip->setCaption(text);
}

void QtTipWindow::setLabelWidth(float width)
{
    // At 15 twips per pixel, 2880 twips become 192 pixels.
    if (m_form)
        m_form->lblTip->setWrapWidth(pixelsAcross(width));
}

float QtTipWindow::labelWidth()
{
    if (!m_form)
        return 0.0f;
    return static_cast<float>(m_form->lblTip->width()) * m_windows.screen().TwipsPerPixelX;
}

float QtTipWindow::labelHeight()
{
    if (!m_form)
        return 0.0f;
    return static_cast<float>(m_form->lblTip->height()) * m_windows.screen().TwipsPerPixelY;
}

void QtTipWindow::setTimerEnabled(bool enabled)
{
    if (!m_form)
        return;
    // Starting a timer that already runs begins its interval anew.
    if (enabled)
        m_form->tmrTip->start();
    else
        m_form->tmrTip->stop();
}

void QtTipWindow::setTimerInterval(std::int16_t milliseconds)
{
    // Like any change of interval, this restarts a running timer's count.
    if (m_form)
        m_form->tmrTip->setInterval(milliseconds);
}

void QtTipWindow::unload()
{
    if (!m_form)
        return;
    m_form->hide();
    // Later, since the tip timer that sits on it may be the one calling.
    m_form->deleteLater();
    // The form lives on until the event loop deletes it; clearing the pointer now keeps later
    // calls off it and lets InitTips make a new one.
    m_form = nullptr;
}

int QtTipWindow::pixelsAcross(float twips)
{
    return static_cast<int>(std::lround(twips / m_windows.screen().TwipsPerPixelX));
}

int QtTipWindow::pixelsDown(float twips)
{
    return static_cast<int>(std::lround(twips / m_windows.screen().TwipsPerPixelY));
}

} // namespace zv
