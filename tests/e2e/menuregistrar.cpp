// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The part of a desktop's global menu that a program looks for: the menu registrar's name on the
// session bus. It prints "ready" once it holds the name, and a line for every window whose menu a
// program hands to it.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QDBusObjectPath>
#include <QObject>

#include <cstdio>

class MenuRegistrar : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.canonical.AppMenu.Registrar")

public slots:
    void RegisterWindow(uint windowId, const QDBusObjectPath &menuObjectPath)
    {
        std::printf("registered window %u menu %s\n", windowId, qPrintable(menuObjectPath.path()));
        std::fflush(stdout);
    }
    void UnregisterWindow(uint windowId)
    {
        std::printf("unregistered window %u\n", windowId);
        std::fflush(stdout);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    MenuRegistrar registrar;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/com/canonical/AppMenu/Registrar"), &registrar,
                            QDBusConnection::ExportAllSlots)
        || !bus.registerService(QStringLiteral("com.canonical.AppMenu.Registrar"))) {
        std::fprintf(stderr, "menuregistrar: cannot take the registrar's name: %s\n",
                     qPrintable(bus.lastError().message()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

#include "menuregistrar.moc"
