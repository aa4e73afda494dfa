// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zv {

// Message-box style codes: buttons plus icon plus default button, added together.
enum MsgBoxStyle : int {
    StyleOkOnly = 0,
    StyleYesNo = 4,
    StyleButtonsMask = 0x7,
    StyleIconStop = 16,
    StyleIconQuestion = 32,
    StyleIconExclamation = 48,
    StyleIconInformation = 64,
    StyleIconMask = 0x70,
    StyleDefaultSecond = 256,
    StyleDefaultMask = 0x300,

    // The game's boxes.
    StyleStop = StyleOkOnly + StyleIconStop,
    StyleExclamation = StyleOkOnly + StyleIconExclamation,
    StyleInformation = StyleOkOnly + StyleIconInformation,
    StyleQuitQuestion = StyleYesNo + StyleIconQuestion + StyleDefaultSecond, // 292
};

} // namespace zv
