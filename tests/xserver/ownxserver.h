// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// An X server of the test's own, for the tests that need a real one.

#include "fakes/hangguard.h"

#include <QApplication>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

// An Xvfb that lives as long as this object, or this process, whichever ends first.
class OwnXServer
{
public:
    OwnXServer()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
                   static_cast<char *>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        // Twice the hang guard: a busy machine may take long to start an X server.
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (m_pid > 0 && poll(&wait, 1, 2 * zv::test::HangGuardMs) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty())
            m_display = ":" + number;
    }
    ~OwnXServer()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        waitpid(m_pid, nullptr, 0);
    }
    OwnXServer(const OwnXServer &) = delete;
    OwnXServer &operator=(const OwnXServer &) = delete;

    const std::string &display() const { return m_display; }

private:
    pid_t m_pid = -1;
    std::string m_display;
};

// Runs the test class on a new X server through Qt's X11 platform, as a player's game runs.
template <typename Test>
int execOnOwnXServer(int argc, char *argv[])
{
    OwnXServer server;
    if (server.display().empty()) {
        std::fprintf(stderr, "FAIL: Xvfb did not start (make deps-test installs it)\n");
        return 1;
    }
    qputenv("DISPLAY", QByteArray::fromStdString(server.display()));
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("WAYLAND_DISPLAY");
    // The new server has no session bus beside it: without one named, libdbus tries to start one
    // for it when Qt asks, and leaks a buffer doing so, which the sanitizer build reports.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}
