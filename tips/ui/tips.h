// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tips/ui/qttipwindow.h"
#include "tips/ui/qtwindowsystem.h"
#include "tips/tipengine.h"

#include <QObject>

class QWidget;

namespace zv {

class frmTip;

// The hover tips of the program: the tip window, the engine and the window system they poll.
// The program makes one over the main window, which at its load asks (tipsWanted) for InitTips,
// then StartTips(0, 0).
class Tips : public QObject
{
    Q_OBJECT
public:
    // mainForm is the first loaded form and the owner of this object.
    explicit Tips(QWidget *mainForm);
    ~Tips() override;

    void InitTips();
    void StartTips(qint16 idleDelay, qint16 trackDelay);
    // The game calls neither; they pass the module's two operations on, so that their tests run
    // on the real tip window.
    void StopTips();
    void UnloadTips();

    frmTip *tipForm() const { return m_tipWindow.form(); }
    TipEngine &engine() { return m_engine; }
    QtWindowSystem &windowSystem() { return m_windows; }

private:
    void tmrTipTimer();

    QtWindowSystem m_windows;
    QtTipWindow m_tipWindow;
    TipEngine m_engine{m_windows, m_tipWindow};
};

} // namespace zv
