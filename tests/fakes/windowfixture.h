// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window over a game whose ports the test scripts, with its best record in a folder of
// the test's own.

#include "flow/ui/form1.h"
#include "fakes/formcontrols.h"
#include "fakes/hangguard.h"
#include "fakes/gamefixture.h"

#include <QTest>

namespace zv::test {

struct WindowFixture : GameFixture
{
    Form1 form{game};

    WindowFixture() { form.Load(); }

    template<typename T = QWidget>
    T *control(const char *name)
    {
        return controlOf<T>(form, name);
    }
    PictureBox *cell(int n) { return cellOf(form, n); }

    // Shown and active, as a player meets it; a window that never gets there stops the test.
    void showActive()
    {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form, test::HangGuardMs))
            qFatal("the main window never became active");
    }
};

} // namespace zv::test
