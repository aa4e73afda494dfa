// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace test {

// Runs `look` on the modal box once it is shown, then closes it: call it right before the
// call that opens the box and waits in it.
inline void whileShown(const std::function<void(QDialog *)> &look)
{
    QTimer::singleShot(0, [look] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY2(box, "no modal box is shown");
        QCoreApplication::processEvents();
        look(box);
        box->reject();
    });
}

} // namespace test
