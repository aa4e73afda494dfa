// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/commandline.h"
#include "app/language.h"
#include "app/limits.h"
#include "app/platform.h"
#include "app/startuphelper.h"
#include "board/randomgenerator.h"
#include "widgets/caretrest.h"
#include "widgets/fontloader.h"
#include "widgets/qtdialogs.h"
#include "widgets/qtwaits.h"
#include "board/systemclock.h"
#include "flow/ui/form1.h"
#include "flow/game.h"
#include "referee/ui/bestrecordview.h"
#include "tips/ui/tips.h"

#include <QApplication>
#include <QThreadPool>

#include <cerrno>
#include <cstdio>

// Where the program is put together: the Qt services, the game with its best record, the main
// window that renders it and the hover tips over it, each handed what it needs.
int main(int argc, char *argv[])
{
    if (const std::optional<int> exitCode = zv::handleCommandLine(argc, argv))
        return *exitCode;
    if (const std::optional<int> exitCode = zv::ensureResources())
        return *exitCode;

    zv::selectPlatform(zv::qtOptionValue(argc, argv, "display"));

    // fontconfig reads its configuration meanwhile.
    zv::FontDatabaseLoader fonts;
    // The user's other processes may have taken the threads that the limit leaves: Qt's own
    // threads would then fail too, and its main thread wait for one of them for ever.
    if (fonts.startError() == EAGAIN) {
        const QString line = zv::startUpText(
            "zv::Limits", QT_TRANSLATE_NOOP("zv::Limits", "no thread can be started for the game, as this user runs too "
                                                          "many processes and threads (see ulimit -u)"));
        std::fprintf(stderr, "zorvane: %s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        return 1;
    }
    const std::unique_ptr<QApplication> app = zv::openApplication(argc, argv);
    // The image plugins are loaded and the session bus connected meanwhile.
    const zv::StartUpHelper helper;
    QApplication::setApplicationName(QStringLiteral("zorvane"));
    QApplication::setApplicationDisplayName(QString());
    zv::installTranslations(*app);
    // Lets taskbars match the window with its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvane.zorvane"));
    // Qt's raster painter hands the rows of a tall fill (the board's frame) to the global thread
    // pool, which would start a thread per core for it at the first paint; for a window this
    // small one helper is enough, and the others' start-up and memory are saved. The rows are
    // drawn the same whoever draws them.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
    // The status box's caret rests while the player leaves keyboard and mouse alone.
    const zv::CaretRest caretRest;

    zv::Form1 *mainWindow = nullptr;
    zv::QtDialogs dialogs([&mainWindow]() -> QWidget * { return mainWindow; });
    zv::SystemClock clock;
    zv::RandomGenerator random;
    zv::BestRecordView recordView;
    zv::Game game(dialogs, clock, random, recordView);
    // The waits for another copy's lock and for the disk run in the window's event loop.
    zv::QtWaits waits;
    game.setWaits(waits);

    // The window's first font question comes next.
    fonts.wait();
    zv::Form1 form(game);
    mainWindow = &form;
    recordView.setOwner(&form);
    recordView.setAnnouncer(form.announcer());

    // The tips belong to the main window, which starts them while it loads.
    auto *tips = new zv::Tips(&form);
    QObject::connect(&form, &zv::Form1::tipsWanted, tips, [tips] {
        tips->InitTips();
        tips->StartTips(0, 0);
    });
    form.Load();
    form.show();
    return app->exec();
}
