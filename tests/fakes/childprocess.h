// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A piece of a test run in a child process of its own, which may change its limits, its user
// or its environment without touching the test, and whose call may block without hanging it.

#include "fakes/hangguard.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>

#include <cerrno>
#include <functional>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace zv::test {

// The unprivileged user a test run as root becomes, for another user's view of a file.
inline constexpr uid_t Nobody = 65534;

// Drops every group and takes uid as user and group; false when the system refuses.
inline bool becomeUser(uid_t uid)
{
    return ::setgroups(0, nullptr) == 0 && ::setresgid(uid, uid, uid) == 0 && ::setresuid(uid, uid, uid) == 0;
}

struct ChildAnswer
{
    bool finished = false; // the child ended by itself, with status 0
    QString problem;       // else why it gave no answer
    QByteArray text;       // what work returned
};

enum class ChildErrors : bool { Shown, Dropped };

// Runs work in a forked child and gives back the bytes it returned, once the child has ended by
// itself. A child that has not answered within HangGuardMs is killed: a call that blocks fails
// its row instead of hanging the test, and one that returns may take long on a busy machine.
// The child runs work as it is, allocations and all, so the test calls it with no thread of its
// own running: a lock another thread held at the fork would never be let go in the child.
inline ChildAnswer inChild(const std::function<QByteArray()> &work, ChildErrors errors = ChildErrors::Shown)
{
    ChildAnswer answer;
    int channel[2];
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        answer.problem = QStringLiteral("no pipe");
        return answer;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(channel[0]);
        ::close(channel[1]);
        answer.problem = QStringLiteral("no fork");
        return answer;
    }
    if (child == 0) {
        ::close(channel[0]);
        if (errors == ChildErrors::Dropped) {
            const int quiet = ::open("/dev/null", O_WRONLY);
            if (quiet >= 0)
                ::dup2(quiet, 2);
        }
        const QByteArray text = work();
        const bool sent = ::write(channel[1], text.constData(), static_cast<std::size_t>(text.size())) == text.size();
        ::_exit(sent ? 0 : 4);
    }
    ::close(channel[1]);
    QElapsedTimer clock;
    clock.start();
    bool done = false;
    while (!done) {
        const qint64 left = HangGuardMs - clock.elapsed();
        pollfd wait{channel[0], POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) == 0) {
            answer.problem = QStringLiteral("the child did not answer within %1 ms").arg(HangGuardMs);
            ::kill(child, SIGKILL);
            break;
        }
        char buffer[512];
        const ssize_t n = ::read(channel[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            done = true;
        else
            answer.text.append(buffer, n);
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!done)
        return answer;
    if (WIFSIGNALED(status))
        answer.problem = QStringLiteral("the child died of signal %1").arg(WTERMSIG(status));
    else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        answer.problem = QStringLiteral("the child ended with status %1").arg(WEXITSTATUS(status));
    else
        answer.finished = true;
    return answer;
}

} // namespace zv::test
