// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tips/ui/tips.h"

#include "tips/ui/frmtip.h"

#include <QTimer>
#include <QWidget>

namespace zv {

Tips::Tips(QWidget *mainForm) : QObject(mainForm), m_tipWindow(m_windows, mainForm)
{
    m_windows.noteForm(mainForm);
}

Tips::~Tips() = default;

void Tips::InitTips()
{
    frmTip *form = m_tipWindow.InitTips();
    // The unique connection keeps a repeated InitTips from doubling the polls.
    connect(form->tmrTip, &QTimer::timeout, this, &Tips::tmrTipTimer, Qt::UniqueConnection);
}

void Tips::StartTips(qint16 idleDelay, qint16 trackDelay)
{
    m_engine.StartTips(idleDelay, trackDelay);
}

void Tips::StopTips()
{
    m_engine.StopTips();
}

void Tips::UnloadTips()
{
    m_engine.UnloadTips();
}

void Tips::tmrTipTimer()
{
    m_engine.PollTip();
}

} // namespace zv
