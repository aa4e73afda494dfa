// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace zv {

// What msgBox returns for the button the user chose.
inline constexpr int AnswerOk = 1;
inline constexpr int AnswerYes = 6;
inline constexpr int AnswerNo = 7;


// The modal boxes and the way out that the rules need from the window system.
class Dialogs
{
public:
    virtual ~Dialogs() = default;
    // Waits until the user closes the box; returns the answer code (6 for Yes).
    virtual int msgBox(const QString &text, int style, const QString &title) = 0;
    // Returns the typed text, or the empty text when cancelled; the entry field takes at most
    // maxLength characters.
    virtual QString inputBox(const QString &prompt, const QString &title,
                             const QString &defaultText = QString(), int maxLength = 32767) = 0;
    // Ends the program at once: every window closes and no further game event runs.
    virtual void endProgram() = 0;
    // True once endProgram has been called: whatever the rules were doing stops there, and
    // nothing more is written or shown.
    virtual bool programEnding() const = 0;
};

} // namespace zv
