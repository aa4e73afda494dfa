// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs the game binary with each kind of command line and checks how it ends: the exit code, the
// stream that speaks and its first lines. A game that ignored its options would open a window
// and never end, which the timeout catches.
#include "fakes/hangguard.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <memory>
#include <vector>

#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// An X display number with no server behind it on this machine.
QString deadDisplay()
{
    // Both the server's socket and its lock file must be absent, since either one marks the number
    // as taken. With nothing in /tmp for 7300, the first pass returns ":7300".
    for (int number = 7300; number < 7400; ++number) {
        if (!QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number))
            && !QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)))
            return QStringLiteral(":%1").arg(number);
    }
    return QStringLiteral(":7399");
}

// Splits captured output into lines so that the final newline adds no empty last entry: "a\nb\n"
// gives {"a", "b"}. Empty output has to give an empty list, because splitting an empty string
// would yield one empty entry and the check for a silent stream would fail.
QStringList linesOf(const QByteArray &bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

const QString usageLine = QStringLiteral("Usage: zorvane [options]");

// A socket that takes connections and never answers, as a display server that has hung.
class SilentSocket
{
public:
    SilentSocket() = default;
    ~SilentSocket()
    {
        if (m_fd >= 0) {
            ::close(m_fd);
            ::unlink(m_path.constData());
        }
    }
    SilentSocket(const SilentSocket &) = delete;
    SilentSocket &operator=(const SilentSocket &) = delete;

    bool listen(const QString &path)
    {
        m_path = QFile::encodeName(path);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (m_path.size() >= qsizetype(sizeof address.sun_path))
            return false;
        std::memcpy(address.sun_path, m_path.constData(), std::size_t(m_path.size()));
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        return m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0
               && ::listen(m_fd, 8) == 0;
    }

private:
    int m_fd = -1;
    QByteArray m_path;
};

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void endsWithItsExitCodeAndSaysWhy_data();
    void endsWithItsExitCodeAndSaysWhy();
    void speaksThePlayersLanguage_data();
    void speaksThePlayersLanguage();
    void startsWithinTheLimitsOrSaysWhy_data();
    void startsWithinTheLimitsOrSaysWhy();
    void limitsAreToldInThePlayersLanguage();

private:
    QString binaryFor(int resource);
    struct Outcome {
        int exitCode = -1;
        QStringList out;
        QStringList err;
    };
    // Runs the game with these arguments, where it may find the display named as in the tables
    // below, under a locale (none: the test's own, C).
    void runGame(const QStringList &arguments, const QString &display, const QString &locale, Outcome &outcome);
    // Runs the game under one limit, soft and hard, and checks what it says and how it ends.
    void startUnderLimit(int resource, qulonglong soft, qulonglong hard, int exitCode, const QString &line,
                         const QString &locale);

    QTemporaryDir m_runtime;
    // The game where anyone can reach it, for the rows run as a user of their own: a build tree
    // may lie in a folder only its owner may enter, such as a home of mode 0700.
    std::unique_ptr<QTemporaryDir> m_everyonesCopy;
};

namespace {

// In a child before it runs anything: that user's, with no groups.
bool becomeUser(uid_t user)
{
    return ::setgroups(0, nullptr) == 0 && ::setresgid(gid_t(user), gid_t(user), gid_t(user)) == 0
           && ::setresuid(user, user, user) == 0;
}

} // namespace

QString TestCommandLine::binaryFor(int resource)
{
    const QString built = QStringLiteral(ZV_GAME_BINARY);
    if (resource != RLIMIT_NPROC || ::geteuid() != 0)
        return built;
    const auto everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                          | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                          | QFileDevice::ExeOther;
    if (!m_everyonesCopy) {
        m_everyonesCopy = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/zv-game-XXXXXX"));
        const QString copy = m_everyonesCopy->filePath(QFileInfo(built).fileName());
        if (!m_everyonesCopy->isValid() || !QFile::setPermissions(m_everyonesCopy->path(), everyone)
            || !QFile::copy(built, copy) || !QFile::setPermissions(copy, everyone))
            qFatal("cannot copy the game where anyone can run it: %s", qPrintable(m_everyonesCopy->path()));
    }
    return m_everyonesCopy->filePath(QFileInfo(built).fileName());
}

void TestCommandLine::endsWithItsExitCodeAndSaysWhy_data()
{
    QTest::addColumn<QStringList>("arguments");
    // Where the game may find a window system: "none", "dead" (a display nobody serves) or
    // "offscreen" (through QT_QPA_PLATFORM).
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("onStdout");
    // The lines expected first on that stream; the other stream stays silent.
    QTest::addColumn<QStringList>("firstLines");
    // -1 when the stream may go on with more lines.
    QTest::addColumn<int>("lineCount");

    const QString dead = deadDisplay();

    QTest::newRow("--help") << QStringList{QStringLiteral("--help")} << "none" << 0 << true
                            << QStringList{usageLine} << -1;
    QTest::newRow("--help names the manual page")
        << QStringList{QStringLiteral("--help")} << "none" << 0 << true
        << QStringList{usageLine, QStringLiteral("Zorvane '97: tic-tac-toe, Ball against Tube, against the computer."),
                       QStringLiteral("The best record is kept in record.dat in the folder the game is started from."),
                       QStringLiteral("Qt's own options, such as -platform NAME and -display NAME, are accepted too."),
                       QStringLiteral("The keys, the record file and the environment are described in the manual "
                                      "page zorvane(6): man zorvane")}
        << -1;
    QTest::newRow("-h") << QStringList{QStringLiteral("-h")} << "none" << 0 << true << QStringList{usageLine}
                        << -1;
    QTest::newRow("--version") << QStringList{QStringLiteral("--version")} << "none" << 0 << true
                               << QStringList{QStringLiteral("zorvane " ZV_VERSION)} << 1;
    QTest::newRow("unknown option") << QStringList{QStringLiteral("--frobnicate")} << "offscreen" << 2 << false
                                    << QStringList{QStringLiteral("zorvane: Unknown option '--frobnicate'."),
                                                   usageLine}
                                    << -1;
    QTest::newRow("unknown single-dash option")
        << QStringList{QStringLiteral("-frobnicate")} << "offscreen" << 2 << false
        << QStringList{QStringLiteral("zorvane: Unknown option '-frobnicate'."), usageLine} << -1;
    QTest::newRow("unknown option with a value")
        << QStringList{QStringLiteral("--frobnicate=3")} << "offscreen" << 2 << false
        << QStringList{QStringLiteral("zorvane: Unknown option '--frobnicate'."), usageLine} << -1;
    QTest::newRow("unknown option with terminal escapes")
        << QStringList{QStringLiteral("--x\x1b]0;pwned\x07\x1b[31mred\x9b")} << "offscreen" << 2 << false
        << QStringList{QStringLiteral("zorvane: Unknown option '--x\\x1b]0;pwned\\x07\\x1b[31mred\\x9b'."), usageLine}
        << -1;
    QTest::newRow("stray argument with terminal escapes")
        << QStringList{QStringLiteral("\x1b[2J\rrecord")} << "offscreen" << 2 << false
        << QStringList{QStringLiteral("zorvane: unexpected argument '\\x1b[2J\\x0drecord'."), usageLine} << -1;
    QTest::newRow("stray argument") << QStringList{QStringLiteral("record.dat")} << "offscreen" << 2 << false
                                    << QStringList{QStringLiteral("zorvane: unexpected argument 'record.dat'."),
                                                   usageLine}
                                    << -1;
    // Qt's own options are accepted beside the game's, before any display is needed.
    QTest::newRow("Qt options pass the parser")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-display"), dead,
                       QStringLiteral("-style=fusion"), QStringLiteral("--version")}
        << "none" << 0 << true << QStringList{QStringLiteral("zorvane " ZV_VERSION)} << 1;
    QTest::newRow("no display") << QStringList() << "none" << 1 << false
                                << QStringList{QStringLiteral(
                                       "zorvane: no display to open the window on (neither DISPLAY nor "
                                       "WAYLAND_DISPLAY is set)")}
                                << 1;
    QTest::newRow("display nobody serves")
        << QStringList() << "dead" << 1 << false
        << QStringList{QStringLiteral("zorvane: cannot open a window on the display \"%1\"").arg(dead)} << 1;
    // -display reaches the X platform: the display named there is the one that fails.
    QTest::newRow("-display reaches Qt")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("xcb"), QStringLiteral("-display"), dead}
        << "none" << 1 << false
        << QStringList{QStringLiteral("zorvane: cannot open a window on the display \"%1\"").arg(dead)} << 1;
    // -display names an X display, as it does for Qt: the X platform is chosen although a
    // Wayland socket is named too (one that would hold a Wayland client waiting for ever).
    QTest::newRow("-display chooses X11 over Wayland")
        << QStringList{QStringLiteral("-display"), dead} << "silent wayland" << 1 << false
        << QStringList{QStringLiteral("zorvane: cannot open a window on the display \"%1\"").arg(dead)} << 1;
    QTest::newRow("-platform reaches Qt")
        << QStringList{QStringLiteral("-platform"), QStringLiteral("no-such-platform")} << "none" << 1 << false
        << QStringList{QStringLiteral("zorvane: cannot open a window with the platform \"no-such-platform\"")}
        << 1;
}

void TestCommandLine::runGame(const QStringList &arguments, const QString &display, const QString &locale,
                              Outcome &outcome)
{
    QVERIFY(m_runtime.isValid());

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    if (!locale.isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), locale);
    if (display == QLatin1String("dead"))
        environment.insert(QStringLiteral("DISPLAY"), deadDisplay());
    else if (display == QLatin1String("offscreen"))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    SilentSocket wayland;
    if (display == QLatin1String("silent wayland")) {
        QVERIFY(wayland.listen(QDir(m_runtime.path()).filePath(QStringLiteral("wayland-silent"))));
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-silent"));
    }

    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(m_runtime.path());
    game.start(QStringLiteral(ZV_GAME_BINARY), arguments);
    QVERIFY2(game.waitForStarted(zv::test::HangGuardMs), qPrintable(game.errorString()));
    if (!game.waitForFinished(zv::test::HangGuardMs)) {
        game.kill();
        game.waitForFinished(zv::test::HangGuardMs);
        QFAIL("the game did not end by itself");
    }
    QCOMPARE(game.exitStatus(), QProcess::NormalExit);
    outcome.exitCode = game.exitCode();
    outcome.out = linesOf(game.readAllStandardOutput());
    outcome.err = linesOf(game.readAllStandardError());
    // The game must not have made a record file just by being asked.
    QVERIFY(!QFileInfo::exists(QDir(m_runtime.path()).filePath(QStringLiteral("record.dat"))));
}

void TestCommandLine::endsWithItsExitCodeAndSaysWhy()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, exitCode);
    QFETCH(bool, onStdout);
    QFETCH(QStringList, firstLines);
    QFETCH(int, lineCount);

    Outcome outcome;
    runGame(arguments, display, QString(), outcome);
    if (QTest::currentTestFailed())
        return;
    const QStringList &spoken = onStdout ? outcome.out : outcome.err;
    const QStringList &silent = onStdout ? outcome.err : outcome.out;
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QLatin1Char('\n'))));
    QCOMPARE(spoken.mid(0, firstLines.size()), firstLines);
    if (lineCount >= 0)
        QCOMPARE(spoken.size(), lineCount);
}

void TestCommandLine::speaksThePlayersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("onStdout");
    QTest::addColumn<QStringList>("firstLines");

    const QString dead = deadDisplay();
    const QString nbsp(QChar(0x00a0));
    QTest::newRow("de: --help") << "de_DE.UTF-8" << QStringList{QStringLiteral("--help")} << "none" << 0 << true
                                << QStringList{QStringLiteral("Aufruf: zorvane [Optionen]"),
                                               QStringLiteral("Zorvane '97: Tic-Tac-Toe, Kugel gegen Ring, gegen den Computer.")};
    QTest::newRow("de: unknown option") << "de_DE.UTF-8" << QStringList{QStringLiteral("--frobnicate")} << "offscreen"
                                        << 2 << false
                                        << QStringList{QStringLiteral("zorvane: Unbekannte Option „--frobnicate“."),
                                                       QStringLiteral("Aufruf: zorvane [Optionen]")};
    QTest::newRow("fr: unexpected argument")
        << "fr_FR.UTF-8" << QStringList{QStringLiteral("record.dat")} << "offscreen" << 2 << false
        << QStringList{QStringLiteral("zorvane: argument inattendu «%1record.dat%1».").arg(nbsp),
                       QStringLiteral("Utilisation%1: zorvane [options]").arg(nbsp)};
    QTest::newRow("ru: a value missing") << "ru_RU.UTF-8" << QStringList{QStringLiteral("-platform")} << "offscreen"
                                         << 2 << false
                                         << QStringList{QStringLiteral("zorvane: Не хватает значения после «-platform»."),
                                                        QStringLiteral("Использование: zorvane [параметры]")};
    QTest::newRow("pl: no display") << "pl_PL.UTF-8" << QStringList() << "none" << 1 << false
                                    << QStringList{QStringLiteral(
                                           "zorvane: brak ekranu, na którym można otworzyć okno (nie ustawiono ani "
                                           "DISPLAY, ani WAYLAND_DISPLAY)")};
    QTest::newRow("es: display nobody serves")
        << "es_ES.UTF-8" << QStringList() << "dead" << 1 << false
        << QStringList{QStringLiteral("zorvane: no se puede abrir una ventana en la pantalla «%1»").arg(dead)};
    // A language the game does not speak keeps English.
    QTest::newRow("sv: English") << "sv_SE.UTF-8" << QStringList{QStringLiteral("--frobnicate")} << "offscreen"
                                 << 2 << false
                                 << QStringList{QStringLiteral("zorvane: Unknown option '--frobnicate'."), usageLine};
}

void TestCommandLine::speaksThePlayersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(int, exitCode);
    QFETCH(bool, onStdout);
    QFETCH(QStringList, firstLines);

    Outcome outcome;
    runGame(arguments, display, locale, outcome);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(outcome.exitCode, exitCode);
    const QStringList &spoken = onStdout ? outcome.out : outcome.err;
    QCOMPARE(spoken.mid(0, firstLines.size()), firstLines);
    QVERIFY2((onStdout ? outcome.err : outcome.out).isEmpty(), "the other stream spoke");
}

void TestCommandLine::startsWithinTheLimitsOrSaysWhy_data()
{
    QTest::addColumn<int>("resource");
    QTest::addColumn<qulonglong>("soft");
    QTest::addColumn<qulonglong>("hard");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("line");
    // A display nobody serves ends the game once it is past the limits, with a line of its own.
    const QString unserved = QStringLiteral("zorvane: cannot open a window on the display \"%1\"").arg(deadDisplay());
    const qulonglong mib = 1024 * 1024;
    QTest::newRow("open files: hard limit too low")
        << int(RLIMIT_NOFILE) << 8ULL << 8ULL << 1
        << QStringLiteral("zorvane: only 8 files may be open at once, and the game needs 32 (see ulimit -n)");
    QTest::newRow("open files: soft limit raised") << int(RLIMIT_NOFILE) << 8ULL << 64ULL << 1 << unserved;
    QTest::newRow("memory: hard limit too low")
        << int(RLIMIT_AS) << 80 * mib << 80 * mib << 1
        << QStringLiteral("zorvane: only 80 MiB of memory may be used, and the game needs 192 (see ulimit -v)");
    QTest::newRow("memory: soft limit raised") << int(RLIMIT_AS) << 80 * mib << qulonglong(RLIM_INFINITY) << 1
                                               << unserved;
    // Counted for the user; as root the game runs as a user of its own, whose count it is.
    QTest::newRow("threads: hard limit too low")
        << int(RLIMIT_NPROC) << 3ULL << 3ULL << 1
        << QStringLiteral("zorvane: only 3 processes and threads may run at once for this user, and the game needs 8 "
                          "(see ulimit -u)");
    QTest::newRow("threads: soft limit raised") << int(RLIMIT_NPROC) << 3ULL << 4096ULL << 1 << unserved;
    // The limit is the need, but the user's other processes have taken all of it: the game's
    // first thread cannot start, and neither could Qt's.
    QTest::newRow("threads: taken by the user's other processes")
        << int(RLIMIT_NPROC) << 8ULL << 8ULL << 1
        << QStringLiteral("zorvane: no thread can be started for the game, as this user runs too many processes and "
                          "threads (see ulimit -u)");
    QTest::newRow("stack: hard limit too low")
        << int(RLIMIT_STACK) << 64 * 1024ULL << 64 * 1024ULL << 1
        << QStringLiteral("zorvane: only 64 KiB of stack may be used, and the game needs 256 (see ulimit -s)");
    QTest::newRow("stack: soft limit raised") << int(RLIMIT_STACK) << 64 * 1024ULL << qulonglong(RLIM_INFINITY) << 1
                                              << unserved;
    // A file-size limit matters only at a record; the game starts as under none.
    QTest::newRow("file size: none may be written") << int(RLIMIT_FSIZE) << 0ULL << 0ULL << 1 << unserved;
}

void TestCommandLine::startsWithinTheLimitsOrSaysWhy()
{
    QFETCH(int, resource);
    QFETCH(qulonglong, soft);
    QFETCH(qulonglong, hard);
    QFETCH(int, exitCode);
    QFETCH(QString, line);
    startUnderLimit(resource, soft, hard, exitCode, line, QString());
}

void TestCommandLine::limitsAreToldInThePlayersLanguage()
{
    startUnderLimit(int(RLIMIT_NOFILE), 8, 8, 1,
                    QStringLiteral("zorvane: Grenze für gleichzeitig offene Dateien: 8, das Spiel braucht 32 "
                                   "(siehe ulimit -n)"),
                    QStringLiteral("de_DE.UTF-8"));
}

void TestCommandLine::startUnderLimit(int resource, qulonglong soft, qulonglong hard, int exitCode,
                                      const QString &line, const QString &locale)
{
#ifdef ZV_SANITIZED_GAME
    if (resource == RLIMIT_AS)
        QSKIP("the sanitizers' shadow memory alone is more than any such limit");
#endif
    if (resource == RLIMIT_NPROC && ::geteuid() != 0)
        QSKIP("the limit counts every process of this user, which the tests running beside this one start and "
              "end meanwhile; as root the rows run as a user of their own");
    // A user no account and no other run of these rows has, so that the processes it counts are
    // the row's alone.
    const uid_t alone = uid_t(0x60000000) + uid_t(::getpid());
    QVERIFY(m_runtime.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "WAYLAND_SOCKET"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
    environment.insert(QStringLiteral("DISPLAY"), deadDisplay());
    if (!locale.isEmpty())
        environment.insert(QStringLiteral("LC_ALL"), locale);
#ifdef ZV_SANITIZED_GAME
    // The leak check at exit stops the program from a thread of its own, which a row that
    // leaves no thread to start cannot give it; every other check stays on.
    if (resource == RLIMIT_NPROC && soft == 8)
        environment.insert(QStringLiteral("ASAN_OPTIONS"),
                           environment.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
#endif
    QProcess game;
    game.setProcessEnvironment(environment);
    game.setWorkingDirectory(m_runtime.path());
    game.setChildProcessModifier([resource, soft, hard, alone] {
        if (resource == RLIMIT_NPROC && !becomeUser(alone))
            ::_exit(126);
        const rlimit limit{rlim_t(soft), rlim_t(hard)};
        ::setrlimit(resource, &limit);
    });
    // Other processes of the same user hold all but the game's own place.
    std::vector<pid_t> others;
    const auto endOthers = qScopeGuard([&others] {
        for (const pid_t other : others)
            ::kill(other, SIGKILL);
        for (const pid_t other : others)
            ::waitpid(other, nullptr, 0);
    });
    if (resource == RLIMIT_NPROC && soft == 8) {
        for (int i = 0; i < 7; ++i) {
            const pid_t other = ::fork();
            if (other == 0) {
                if (!becomeUser(alone))
                    ::_exit(126);
                for (;;)
                    ::pause();
            }
            QVERIFY(other > 0);
            others.push_back(other);
        }
    }
    game.start(binaryFor(resource), QStringList());
    QVERIFY2(game.waitForStarted(zv::test::HangGuardMs), qPrintable(game.errorString()));
    if (!game.waitForFinished(zv::test::HangGuardMs)) {
        game.kill();
        game.waitForFinished(zv::test::HangGuardMs);
        QFAIL("the game did not end by itself");
    }
    const QByteArray said = game.readAllStandardError();
    QVERIFY2(game.exitStatus() == QProcess::NormalExit, said.constData());
    QCOMPARE(linesOf(said), QStringList{line});
    QCOMPARE(game.exitCode(), exitCode);
    QVERIFY(game.readAllStandardOutput().isEmpty());
}

// The guiless main creates no GUI application, so the test itself needs no display; only the game
// it starts looks for one.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
