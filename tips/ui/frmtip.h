// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/controlform.h"

#include <QFrame>
#include <QPointer>

class QTimer;

namespace zv {

class AutoSizeLabel;

// The hover tip: a small bordered window beside the pointer that never takes the activation
// or the keyboard focus from the window the player works in. It also carries the tip timer.
class frmTip : public QFrame, public ControlForm
{
    Q_OBJECT
public:
    explicit frmTip(QWidget *parent = nullptr);

    QList<QWidget *> controls() const override;

    // Inside the thin border; the label is placed relative to it.
    QWidget *clientArea() const { return m_client; }

    AutoSizeLabel *lblTip = nullptr;
    QTimer *tmrTip = nullptr;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_client = nullptr;
};

// Loads the tip window, hidden, when it is not loaded, and prepares its looks. tx and ty are
// the screen's twips per pixel across and down; a new tip window is owned by `owner`.
void InitTips(QPointer<frmTip> &tipForm, float tx, float ty, QWidget *owner = nullptr);

} // namespace zv
