// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board/dialogs.h"
#include "board/msgboxstyle.h"

#include <functional>

class QWidget;

namespace zv {

// The modal boxes as Qt dialogs, and the way out through the Qt event loop.
class QtDialogs : public Dialogs
{
public:
    // parent gives the window the boxes are centred over (may return nullptr).
    explicit QtDialogs(std::function<QWidget *()> parent = {});

    int msgBox(const QString &text, int style, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                     int maxLength) override;
    void endProgram() override;
    bool programEnding() const override { return m_ending; }

private:
    std::function<QWidget *()> m_parent;
    bool m_ending = false;
};

} // namespace zv
