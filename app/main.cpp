#include "board/ui/form1.h"
#include "board/ui/qtdialogs.h"
#include "board/randomgenerator.h"
#include "board/ui/systemclock.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // The hover tips ask where the pointer is over the whole desktop, which a Wayland client
    // cannot do; there the game runs through XWayland unless the user picked a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && !qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zorvane"));
    QApplication::setApplicationDisplayName(QString());
    // Lets taskbars match the window with its desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zorvane.Zorvane"));

    zv::Form1 *mainWindow = nullptr;
    zv::QtDialogs dialogs([&mainWindow]() -> QWidget * { return mainWindow; });
    zv::SystemClock clock;
    zv::RandomGenerator random;

    zv::Form1 form(dialogs, clock, random);
    mainWindow = &form;
    form.show();
    return app.exec();
}
