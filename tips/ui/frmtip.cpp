// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tips/ui/frmtip.h"

#include "widgets/threed.h"
#include "tips/ui/autosizelabel.h"

#include <QColor>
#include <QPalette>
#include <QTimer>

#include <cmath>

namespace zv {

namespace {

const QColor PaleYellow(255, 255, 128);

void setColour(QWidget *widget, QPalette::ColorRole role, const QColor &colour)
{
    QPalette pal = widget->palette();
    pal.setColor(role, colour);
    widget->setPalette(pal);
}

} // namespace

frmTip::frmTip(QWidget *parent)
    : QFrame(parent, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("frmTip"));
    // Never the active window, never the focus: the player's window keeps both.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_X11DoNotAcceptFocus);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    setAutoFillBackground(true);
    setColour(this, QPalette::WindowText, Qt::black);

    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setFocusPolicy(Qt::NoFocus);

    lblTip = new AutoSizeLabel(m_client);
    lblTip->setObjectName(QStringLiteral("lblTip"));
    lblTip->setFocusPolicy(Qt::NoFocus);
    lblTip->setFont(sansSerif(CaptionPoints));

    tmrTip = new QTimer(this);
    tmrTip->setObjectName(QStringLiteral("tmrTip"));
}

QList<QWidget *> frmTip::controls() const
{
    return {lblTip};
}

void frmTip::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    // The frame line is left out: a tip of 100 by 20 pixels gets a client area of 98 by 18.
    m_client->setGeometry(contentsRect());
}

void InitTips(QPointer<frmTip> &tipForm, float tx, float ty, QWidget *owner)
{
    // The pointer is null again once the window has been deleted, so a new one is made; a loaded
    // tip keeps its parent.
    if (!tipForm)
        tipForm = new frmTip(owner);
    frmTip *form = tipForm.data();
    form->setWindowTitle(QString());
    setColour(form, QPalette::Window, PaleYellow);
    setColour(form->lblTip, QPalette::WindowText, Qt::black);
    setColour(form->lblTip, QPalette::Window, PaleYellow);
    form->lblTip->setAutoFillBackground(true);
    form->lblTip->setAutoSize(true);
    const float left = 2.0f * tx;
    const float top = 1.0f * ty;
    form->lblTip->move(static_cast<int>(std::lround(left / tx)),
                       static_cast<int>(std::lround(top / ty)));
    form->tmrTip->stop();
}

} // namespace zv
