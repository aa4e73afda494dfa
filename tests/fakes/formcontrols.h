// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's controls as a test finds them: by their object names.

#include "widgets/picturebox.h"

#include <QByteArray>
#include <QLatin1String>
#include <QWidget>

namespace zv::test {

// A control of the window by its object name; a missing one stops the test.
template<typename T = QWidget>
T *controlOf(const QWidget &window, const char *name)
{
    auto *found = window.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no control %s", name);
    return found;
}

// Cell n (1 to 9) of the main window: the picture box Image3 to Image11.
inline PictureBox *cellOf(const QWidget &window, int n)
{
    return controlOf<PictureBox>(window, QByteArray("Image" + QByteArray::number(n + 2)).constData());
}

} // namespace zv::test
