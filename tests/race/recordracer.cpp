// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One copy of the game's best record, without a window, for the tests that race two of them
// over one folder.
//
//   recordracer check FOLDER NAME TIME...  says "ready", waits for a line on its input, then
//                                          plays a win in each TIME (seconds) in turn; the
//                                          winner takes a random moment to type NAME. It
//                                          prints each box.
//   recordracer hammer FOLDER              writes ever faster records until it is killed.

#include "board/board.h"
#include "widgets/qtwaits.h"
#include "board/msgboxstyle.h"
#include "fakes/fakes.h"
#include "referee/bestrecord.h"
#include "referee/recordfile.h"
#include "referee/recordview.h"

#include <QCoreApplication>
#include <QString>

#include <chrono>
#include <cstdio>
#include <iostream>
#include <random>
#include <string>
#include <thread>

#include <unistd.h>

using namespace zv;

namespace {

class NoView : public RecordView
{
public:
    void showBestRecord(const Record &) override {}
};

int check(const QString &folder, const QString &name, const QStringList &times)
{
    Board board;
    test::ScriptedDialogs dialogs;
    test::FixedClock clock;
    NoView view;
    RecordFile file(folder);
    QtWaits waits;
    file.setWaits(waits);
    BestRecord best(board, dialogs, clock, view, file);

    std::mt19937 random(static_cast<std::mt19937::result_type>(::getpid()));
    std::uniform_int_distribution<int> typing(0, 15000);
    dialogs.whileInputOpen = [&](const test::AskedInput &) {
        std::this_thread::sleep_for(std::chrono::microseconds(typing(random)));
    };
    // Both copies start playing at the same moment, once both are loaded.
    std::puts("ready");
    std::fflush(stdout);
    std::string go;
    if (!std::getline(std::cin, go))
        return 2;
    for (const QString &text : times) {
        const std::optional<Currency> time = Currency::parse(text);
        if (!time)
            return 2;
        dialogs.typed = {name};
        dialogs.boxes.clear();
        best.checkRecord(*time);
        for (const test::ShownBox &box : dialogs.boxes) {
            const char *what = box.style == StyleExclamation ? "congratulated"
                : box.style == StyleInformation               ? "beaten"
                                                              : "error";
            std::printf("%s %s: %s\n", what, qPrintable(text), qPrintable(box.text));
        }
    }
    return 0;
}

int hammer(const QString &folder)
{
    RecordFile file(folder);
    QtWaits waits;
    file.setWaits(waits);
    for (std::int64_t units = Currency::Scale * 100000;; units -= Currency::Scale / 4) {
        const Record record{Currency::fromUnits(units), QStringLiteral("12-20-2026"), QStringLiteral("Hammer")};
        const WriteResult written = file.write(record);
        if (written.status != WriteStatus::Written) {
            std::printf("error: %s\n", qPrintable(written.reason));
            return 1;
        }
        std::puts("written");
        std::fflush(stdout);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // As in the game, a copy that finds the other writing waits for it with its events going.
    const QCoreApplication application(argc, argv);
    const std::string mode = argc > 2 ? argv[1] : "";
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == "check" && argc > 4) {
        QStringList times;
        for (int i = 4; i < argc; ++i)
            times << QString::fromLocal8Bit(argv[i]);
        return check(folder, QString::fromLocal8Bit(argv[3]), times);
    }
    if (mode == "hammer")
        return hammer(folder);
    std::fputs("usage: recordracer check FOLDER NAME TIME... | recordracer hammer FOLDER\n", stderr);
    return 2;
}
