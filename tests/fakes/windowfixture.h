#pragma once

// The main window over a game whose ports the test scripts, with its best record in a folder of
// the test's own.

#include "board/ui/picturebox.h"
#include "board/window/form1.h"
#include "fakes/gamefixture.h"

#include <QByteArray>
#include <QLatin1String>
#include <QTest>

namespace zv::test {

struct WindowFixture : GameFixture
{
    Form1 form{game};

    WindowFixture() { form.Load(); }

    template<typename T = QWidget>
    T *control(const char *name)
    {
        auto *found = form.findChild<T *>(QLatin1String(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    PictureBox *cell(int n) { return control<PictureBox>(QByteArray("Image" + QByteArray::number(n + 2)).constData()); }

    // Shown and active, as a player meets it; a window that never gets there stops the test.
    void showActive()
    {
        form.show();
        form.activateWindow();
        if (!QTest::qWaitForWindowActive(&form))
            qFatal("the main window never became active");
    }
};

} // namespace zv::test
