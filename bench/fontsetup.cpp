// Times the window's font set-up in a fresh process: the faces the windows ask for, from the
// request to a loaded face with its metrics. The font database itself, which any Qt window
// loads for its first text, is timed apart and not counted.
//
//   fontsetup           the faces as the game asks for them
//   fontsetup --by-name the same faces asked for by the names the windows give them, for a
//                       comparison with what a machine without them costs
//
// Prints "font_setup_ms=T database_ms=D faces=FACE,FACE".

#include "board/ui/threed.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QFontMetricsF>

#include <cstdio>
#include <cstring>

namespace {

QFont byName(const char *face, qreal points, bool bold)
{
    QFont font{QLatin1String(face)};
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool asNamed = argc > 1 && std::strcmp(argv[1], "--by-name") == 0;

    QElapsedTimer clock;
    clock.start();
    QFontMetricsF(QApplication::font()).height();
    const qint64 database = clock.nsecsElapsed();

    clock.restart();
    // The sizes and weights the windows use: frames and panels, buttons, the record's bold
    // captions and title, the scores.
    const QList<QFont> fonts = asNamed
        ? QList<QFont>{byName("MS Sans Serif", 8.25, false), byName("MS Sans Serif", 8.24, false),
                       byName("MS Sans Serif", 8.25, true), byName("MS Sans Serif", 13.5, true),
                       byName("Arial", 12, true)}
        : QList<QFont>{zv::sansSerif(8.25), zv::sansSerif(8.24), zv::sansSerif(8.25, true), zv::sansSerif(13.5, true),
                       zv::arial(12, true)};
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
