// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times the window's font set-up in a fresh process: the faces the windows ask for, as they
// ask for them (MS Sans Serif with its stand-ins, Arial), from the request to a loaded face with
// its metrics. The font database itself, which any Qt window loads for its first text, is timed
// apart and not counted.
//
// Prints "font_setup_ms=T database_ms=D faces=FACE,FACE".

#include "widgets/threed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QElapsedTimer clock;
    clock.start();
    QFontMetricsF(QApplication::font()).height();
    const qint64 database = clock.nsecsElapsed();

    clock.restart();
    zv::installFontSubstitutes();
    // The sizes and weights the windows use: frames and panels, buttons, the record's bold
    // captions and title, and the scores as the main window asks for them.
    const QList<QFont> fonts{zv::sansSerif(zv::CaptionPoints), zv::sansSerif(zv::ButtonPoints),
                             zv::sansSerif(zv::CaptionPoints, true), zv::sansSerif(zv::ChampionPoints, true),
                             QFont(QStringLiteral("Arial"), zv::ScorePoints, QFont::Bold)};
    qreal sum = 0;
    for (const QFont &font : fonts) {
        const QFontMetricsF metrics(font);
        sum += metrics.height() + metrics.horizontalAdvance(QStringLiteral("New Game"));
    }
    const qint64 setup = clock.nsecsElapsed();

    std::printf("font_setup_ms=%.3f database_ms=%.3f faces=%s,%s%s\n", setup / 1e6, database / 1e6,
                qPrintable(QFontInfo(fonts.first()).family()), qPrintable(QFontInfo(fonts.last()).family()),
                sum > 0 ? "" : " (no metrics)");
    return 0;
}
