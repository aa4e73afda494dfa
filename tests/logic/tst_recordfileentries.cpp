// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the file layer does with each kind of thing that can stand under the name "record.dat":
// for reading, for the first record's empty file and for a record, the outcome, what is left on
// disk, and that no call waits. Each call runs in a child process with a time limit, so a call
// that blocks fails its row instead of hanging the test.

#include "fakes/childprocess.h"
#include "fakes/recordfakes.h"
#include "referee/recordfile.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

using namespace zv;

namespace {

enum class Kind {
    Regular,
    DamagedFile,
    Missing,
    LeftoverTemp,
    OwnLeftover,
    StrangersTemp,
    TempNameFolder,
    Folder,
    Fifo,
    CharDevice,
    Socket,
    LinkToRecord,
    LinkToEmpty,
    LinkToForeign,
    LinkToRecordAndMore,
    StrangersLinkToEmpty,
    StrangersLinkToRecord,
    FolderOwnersLink,
    LinkToFolder,
    LinkToFifo,
    LinkToCharDevice,
    LinkToSocket,
    DanglingLink,
    ReadOnlyFolder,
    StickyFolder,
    VanishedFolder,
};

enum class Operation { Read, CreateEmpty, Write };

const QByteArray OldLine("9999,\"01-01-2000\",\"Old\"\r\n");
const QByteArray ForeignBytes("root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n");
// A file of the player's whose first line reads as a record, but which goes on.
const QByteArray BudgetBytes("9999,\"01-01-2000\",\"Old\"\r\nrent,\"01-02-2000\",\"1200\"\r\nfood,\"01-03-2000\",\"300\"\r\n");
const Record NewRecord{Currency::fromTicks(14), QStringLiteral("12-20-2026"), QStringLiteral("New")};
using test::Nobody;

// These paths are relative to the test folder, the same form as the keys of snapshot(), so that a
// row's `lands` can be used directly as a key of the expected map.
const QString GameFolder = QStringLiteral("game");
const QString GameRecord = QStringLiteral("game/record.dat");
const QString Target = QStringLiteral("elsewhere/target");
// Where the unprivileged user of a row keeps the record's lock.
const QString NobodysRuntime = QStringLiteral("runtime-nobody");
const QString OwnLeftoverName = QStringLiteral("record.dat.tmp-Ab12Cd");

// Either `finished` is true and `status` and `reason` hold the child's answer, or it is false and
// `problem` says what went wrong. `status` is a ReadStatus or a WriteStatus as a number, depending
// on the operation.
struct Outcome
{
    bool finished = false;
    QString problem; // why the child gave no answer
    int status = -1;
    QString reason;
};

// Everything under the folder, as lstat sees it: links are not followed.
QMap<QString, QString> snapshot(const QString &root)
{
    QMap<QString, QString> entries;
    // QDir::System is what brings fifos, sockets, devices and dangling links into the listing.
    // Subdirectories without FollowSymlinks keeps the walk from entering a linked folder, whose
    // content would otherwise be listed twice.
    QDirIterator it(root, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts the root and the slash after it: with root "/tmp/x", the path
        // "/tmp/x/game/record.dat" becomes "game/record.dat".
        const QString name = path.mid(root.size() + 1);
        struct stat info
        {
        };
        if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
            entries[name] = QStringLiteral("gone");
            continue;
        }
        switch (info.st_mode & S_IFMT) {
        // Only regular files are opened. Opening a fifo for reading would wait for a writer and
        // hang the test itself, outside the child's time limit.
        case S_IFREG: {
            QFile file(path);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("?");
            entries[name] = QStringLiteral("file ") + QString::fromLatin1(bytes.toHex());
            break;
        }
        case S_IFLNK:
            // The target belongs to the entry, so a link that was pointed elsewhere shows up as a
            // difference just as one replaced by a file does.
            entries[name] = QStringLiteral("link ") + QFile::symLinkTarget(path);
            break;
        case S_IFDIR:
            entries[name] = QStringLiteral("folder");
            break;
        case S_IFIFO:
            entries[name] = QStringLiteral("fifo");
            break;
        case S_IFSOCK:
            entries[name] = QStringLiteral("socket");
            break;
        case S_IFCHR:
            // With the device numbers in the text, the device built by make() reads "char 1,3",
            // and another device in its place would not compare equal.
            entries[name] = QStringLiteral("char %1,%2").arg(major(info.st_rdev)).arg(minor(info.st_rdev));
            break;
        default:
            entries[name] = QStringLiteral("other");
            break;
        }
    }
    // Owner, mode and inode are not part of an entry. A file replaced by a new one with the same
    // bytes looks unchanged here, which is why the rows that must write in place compare inodes
    // separately.
    return entries;
}

// Has to spell a regular file exactly as snapshot() does, since the two are compared as strings.
// The byte "3" gives "file 33", and an empty array gives "file " with nothing after it.
QString fileEntry(const QByteArray &bytes)
{
    return QStringLiteral("file ") + QString::fromLatin1(bytes.toHex());
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool makeSocket(const QString &path)
{
    const QByteArray where = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs a terminating zero inside sun_path, hence >= and not >. With the 108 bytes
    // Linux has there, 107 bytes still fit and 108 do not; the zero itself comes from the
    // initialised `address`.
    if (where.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, where.constData(), static_cast<std::size_t>(where.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    // It is bind that creates the entry on disk. Closing the descriptor leaves the entry in place,
    // so the row meets a socket file that nobody listens on.
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// Makes the thing at path; a skip reason when this system cannot, empty when it worked.
QString make(const QString &what, const QString &path)
{
    const QByteArray where = QFile::encodeName(path);
    if (what == QLatin1String("record"))
        return writeBytes(path, OldLine) ? QString() : QStringLiteral("cannot write ") + path;
    if (what == QLatin1String("empty"))
        return writeBytes(path, QByteArray()) ? QString() : QStringLiteral("cannot write ") + path;
    if (what == QLatin1String("foreign"))
        return writeBytes(path, ForeignBytes) ? QString() : QStringLiteral("cannot write ") + path;
    if (what == QLatin1String("budget"))
        return writeBytes(path, BudgetBytes) ? QString() : QStringLiteral("cannot write ") + path;
    if (what == QLatin1String("folder"))
        return ::mkdir(where.constData(), 0755) == 0 ? QString() : QStringLiteral("mkdir failed");
    if (what == QLatin1String("fifo"))
        return ::mkfifo(where.constData(), 0644) == 0 ? QString() : QStringLiteral("mkfifo failed");
    if (what == QLatin1String("socket"))
        return makeSocket(path) ? QString() : QStringLiteral("cannot bind a socket here");
    if (what == QLatin1String("char")) {
        if (::geteuid() != 0)
            return QStringLiteral("a character device needs root to make");
        // The same device as /dev/null, made in the test's folder.
        if (::mknod(where.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            return QStringLiteral("mknod refused here: ") + QString::fromLocal8Bit(std::strerror(errno));
        return QString();
    }
    return QStringLiteral("unknown thing ") + what;
}

// Runs one call of the file layer in a child process, optionally as an unprivileged user, and
// waits for its answer at most test::HangGuardMs.
Outcome runBounded(RecordFile &file, Operation operation, bool asNobody, const QString &nobodysRuntime)
{
    const test::ChildAnswer answer = test::inChild([&] {
        if (asNobody && !test::becomeUser(Nobody))
            ::_exit(3);
        if (asNobody)
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(nobodysRuntime));
        int status = 0;
        QString reason;
        if (operation == Operation::Read) {
            const ReadResult result = file.read();
            status = int(result.status);
            reason = result.reason;
        } else {
            const WriteResult result = operation == Operation::Write ? file.write(NewRecord) : file.createEmpty();
            status = int(result.status);
            reason = result.reason;
        }
        return QByteArray::number(status) + '\n' + reason.toUtf8();
    });
    Outcome outcome;
    outcome.problem = answer.problem;
    if (!answer.finished)
        return outcome;
    const qsizetype end = answer.text.indexOf('\n');
    outcome.finished = true;
    outcome.status = answer.text.left(end).toInt();
    outcome.reason = QString::fromUtf8(answer.text.mid(end + 1));
    return outcome;
}

} // namespace

// Lets QTest keep the enum in a table column and QFETCH take it out again with its type.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Operation)

class TestRecordFileEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_runtime.isValid()); }
    void eachKindOfEntry_data();
    void eachKindOfEntry();

private:
    test::PrivateRuntimeDir m_runtime;
};

void TestRecordFileEntries::eachKindOfEntry_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("status");     // a ReadStatus for reading, a WriteStatus otherwise
    QTest::addColumn<QString>("lands");  // where a written record ends up, relative to the test folder
    QTest::addColumn<QString>("reason"); // of a refused write

    constexpr int Found = int(ReadStatus::Found);
    constexpr int Absent = int(ReadStatus::Absent);
    constexpr int Damaged = int(ReadStatus::Damaged);
    constexpr int Written = int(WriteStatus::Written);
    constexpr int Failed = int(WriteStatus::Failed);
    const QString notFile = QStringLiteral("It is not a regular file");
    const QString linkToOther = QStringLiteral("It is a link to something other than a file");
    const QString strangersLink = QStringLiteral("It is a link made by another user");

    struct Row
    {
        const char *name;
        Kind kind;
        int read;
        int write; // also the outcome of the empty file
        QString lands;
        QString reason;
    };
    const Row rows[] = {
        {"regular file with a record", Kind::Regular, Found, Written, GameRecord, {}},
        {"regular file without a record", Kind::DamagedFile, Damaged, Written, GameRecord, {}},
        {"missing", Kind::Missing, Absent, Written, GameRecord, {}},
        {"temporary file of a killed earlier build beside a record", Kind::LeftoverTemp, Found, Written, GameRecord, {}},
        {"temporary file of a killed game beside a record", Kind::OwnLeftover, Found, Written, GameRecord, {}},
        {"sticky folder with another user's temporary files", Kind::StrangersTemp, Found, Written, GameRecord, {}},
        {"folder by the temporary file's name", Kind::TempNameFolder, Found, Written, GameRecord, {}},
        {"folder", Kind::Folder, Absent, Failed, {}, QStringLiteral("Is a directory")},
        {"fifo", Kind::Fifo, Absent, Failed, {}, notFile},
        {"character device", Kind::CharDevice, Absent, Failed, {}, notFile},
        {"socket", Kind::Socket, Absent, Failed, {}, notFile},
        {"link to a record", Kind::LinkToRecord, Found, Written, Target, {}},
        {"link to an empty file", Kind::LinkToEmpty, Damaged, Written, Target, {}},
        {"link to a foreign file", Kind::LinkToForeign, Damaged, Failed, {},
         QStringLiteral("It is a link to a file that holds no best record")},
        {"link to a file whose first line is a record and which goes on", Kind::LinkToRecordAndMore, Damaged, Failed,
         {}, QStringLiteral("It is a link to a file that holds more than a best record")},
        {"another user's link to an empty file", Kind::StrangersLinkToEmpty, Damaged, Failed, {}, strangersLink},
        {"another user's link to a record", Kind::StrangersLinkToRecord, Damaged, Failed, {}, strangersLink},
        {"the folder owner's link to a record", Kind::FolderOwnersLink, Found, Written, Target, {}},
        {"link to a folder", Kind::LinkToFolder, Absent, Failed, {}, linkToOther},
        {"link to a fifo", Kind::LinkToFifo, Absent, Failed, {}, linkToOther},
        {"link to a character device", Kind::LinkToCharDevice, Absent, Failed, {}, linkToOther},
        {"link to a socket", Kind::LinkToSocket, Absent, Failed, {}, linkToOther},
        {"dangling link", Kind::DanglingLink, Absent, Failed, {}, QStringLiteral("It is a link to a file that does not exist")},
        {"read-only folder with a writable file", Kind::ReadOnlyFolder, Found, Written, GameRecord, {}},
        {"sticky folder with another user's writable file", Kind::StickyFolder, Found, Written, GameRecord, {}},
        {"vanished folder", Kind::VanishedFolder, Absent, Failed, {}, QStringLiteral("Its folder has been removed")},
    };
    for (const Row &row : rows) {
        QTest::addRow("%s: read", row.name) << row.kind << Operation::Read << row.read << QString() << QString();
        QTest::addRow("%s: empty file", row.name)
            << row.kind << Operation::CreateEmpty << row.write << row.lands << row.reason;
        QTest::addRow("%s: record", row.name) << row.kind << Operation::Write << row.write << row.lands << row.reason;
    }
}

void TestRecordFileEntries::eachKindOfEntry()
{
    QFETCH(Kind, kind);
    QFETCH(Operation, operation);
    QFETCH(int, status);
    QFETCH(QString, lands);
    QFETCH(QString, reason);

    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString root = scratch.path();
    const auto at = [&root](const QString &relative) { return root + QLatin1Char('/') + relative; };
    QVERIFY(QDir(root).mkdir(GameFolder));
    QVERIFY(QDir(root).mkdir(QStringLiteral("elsewhere")));

    // Each step gives a reason to skip the row when this system cannot make the thing.
    QString skip;
    const auto build = [&](const QString &what, const QString &where) {
        if (skip.isEmpty())
            skip = make(what, at(where));
    };
    const auto link = [&](const QString &what) {
        if (!what.isEmpty())
            build(what, Target);
        if (skip.isEmpty() && !QFile::link(at(Target), at(GameRecord)))
            skip = QStringLiteral("cannot make a link here");
    };
    bool asNobody = false;
    switch (kind) {
    case Kind::Regular:
        build(QStringLiteral("record"), GameRecord);
        break;
    case Kind::DamagedFile:
        build(QStringLiteral("foreign"), GameRecord);
        break;
    case Kind::Missing:
    case Kind::VanishedFolder:
        break;
    case Kind::LeftoverTemp:
        build(QStringLiteral("record"), GameRecord);
        QVERIFY(writeBytes(at(GameFolder + QLatin1Char('/') + QLatin1String(RecordTempName)), "3,\"01-0"));
        break;
    case Kind::OwnLeftover:
        build(QStringLiteral("record"), GameRecord);
        QVERIFY(writeBytes(at(GameFolder + QLatin1Char('/') + OwnLeftoverName), "3,\"01-0"));
        break;
    case Kind::TempNameFolder:
        build(QStringLiteral("record"), GameRecord);
        build(QStringLiteral("folder"), GameFolder + QLatin1Char('/') + QLatin1String(RecordTempName));
        break;
    case Kind::StrangersTemp:
        // Like /tmp: another user has left files by the game's temporary names, which the
        // player may neither remove nor write.
        if (::geteuid() != 0) {
            skip = QStringLiteral("giving the files to another user needs root");
            break;
        }
        build(QStringLiteral("record"), GameRecord);
        QVERIFY(::chown(QFile::encodeName(at(GameRecord)).constData(), Nobody, Nobody) == 0);
        for (const QString &name : {QString::fromLatin1(RecordTempName), OwnLeftoverName}) {
            const QString stranger = at(GameFolder + QLatin1Char('/') + name);
            QVERIFY(writeBytes(stranger, "3,\"01-0"));
            QVERIFY(::chown(QFile::encodeName(stranger).constData(), Nobody - 1, Nobody - 1) == 0);
        }
        asNobody = true;
        QVERIFY(::chmod(QFile::encodeName(root).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(at(GameFolder)).constData(), 01777) == 0);
        break;
    case Kind::Folder:
        build(QStringLiteral("folder"), GameRecord);
        break;
    case Kind::Fifo:
        build(QStringLiteral("fifo"), GameRecord);
        break;
    case Kind::CharDevice:
        build(QStringLiteral("char"), GameRecord);
        break;
    case Kind::Socket:
        build(QStringLiteral("socket"), GameRecord);
        break;
    case Kind::LinkToRecord:
        link(QStringLiteral("record"));
        break;
    case Kind::LinkToEmpty:
        link(QStringLiteral("empty"));
        break;
    case Kind::LinkToForeign:
        link(QStringLiteral("foreign"));
        break;
    case Kind::LinkToRecordAndMore:
        link(QStringLiteral("budget"));
        break;
    case Kind::StrangersLinkToEmpty:
    case Kind::StrangersLinkToRecord:
        // Made by someone else in a folder open to all, without the sticky bit that would have
        // the system refuse to follow it.
        if (::geteuid() != 0) {
            skip = QStringLiteral("giving the link to another user needs root");
            break;
        }
        link(kind == Kind::StrangersLinkToEmpty ? QStringLiteral("empty") : QStringLiteral("record"));
        if (skip.isEmpty()) {
            QVERIFY(::lchown(QFile::encodeName(at(GameRecord)).constData(), Nobody - 1, Nobody - 1) == 0);
            QVERIFY(::chmod(QFile::encodeName(at(GameFolder)).constData(), 0777) == 0);
        }
        break;
    case Kind::FolderOwnersLink:
        // The player keeps the record in a folder that someone else owns and opened to all; the
        // link is the folder owner's, who could as well have put any file there.
        if (::geteuid() != 0) {
            skip = QStringLiteral("a folder of another user needs root");
            break;
        }
        link(QStringLiteral("record"));
        if (skip.isEmpty()) {
            QVERIFY(::chown(QFile::encodeName(at(Target)).constData(), Nobody, Nobody) == 0);
            QVERIFY(::chmod(QFile::encodeName(root).constData(), 0755) == 0);
            QVERIFY(::chmod(QFile::encodeName(at(QStringLiteral("elsewhere"))).constData(), 0755) == 0);
            QVERIFY(::chmod(QFile::encodeName(at(GameFolder)).constData(), 0777) == 0);
        }
        asNobody = true;
        break;
    case Kind::LinkToFolder:
        link(QStringLiteral("folder"));
        break;
    case Kind::LinkToFifo:
        link(QStringLiteral("fifo"));
        break;
    case Kind::LinkToCharDevice:
        link(QStringLiteral("char"));
        break;
    case Kind::LinkToSocket:
        link(QStringLiteral("socket"));
        break;
    case Kind::DanglingLink:
        link(QString());
        break;
    case Kind::ReadOnlyFolder:
        build(QStringLiteral("record"), GameRecord);
        QVERIFY(::chmod(QFile::encodeName(at(GameRecord)).constData(), 0666) == 0);
        // Root may write anywhere, so as root the call runs as nobody, who may pass through the
        // test folder and write the file but not the folder.
        asNobody = ::geteuid() == 0;
        QVERIFY(::chmod(QFile::encodeName(root).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(at(GameFolder)).constData(), 0555) == 0);
        break;
    case Kind::StickyFolder:
        // Like /tmp: anyone may add a file, nobody may replace another's.
        if (::geteuid() != 0) {
            skip = QStringLiteral("giving the file to another user needs root");
            break;
        }
        build(QStringLiteral("record"), GameRecord);
        QVERIFY(::chmod(QFile::encodeName(at(GameRecord)).constData(), 0666) == 0);
        QVERIFY(::chown(QFile::encodeName(at(GameRecord)).constData(), Nobody - 1, Nobody - 1) == 0);
        asNobody = true;
        QVERIFY(::chmod(QFile::encodeName(root).constData(), 0755) == 0);
        QVERIFY(::chmod(QFile::encodeName(at(GameFolder)).constData(), 01777) == 0);
        break;
    }
    if (!skip.isEmpty())
        QSKIP(qPrintable(skip));
    // The unprivileged user's own private folder, where the lock goes; it is outside the game's
    // folder, which the rows compare whole.
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    const QString nobodysRuntime = runtime.filePath(NobodysRuntime);
    if (asNobody) {
        QVERIFY(::chmod(QFile::encodeName(runtime.path()).constData(), 0755) == 0);
        QVERIFY(QDir(runtime.path()).mkdir(NobodysRuntime));
        QVERIFY(::chmod(QFile::encodeName(nobodysRuntime).constData(), 0700) == 0);
        QVERIFY(::chown(QFile::encodeName(nobodysRuntime).constData(), Nobody, Nobody) == 0);
    }

    struct stat before
    {
    };
    const bool hadFile = ::lstat(QFile::encodeName(at(GameRecord)).constData(), &before) == 0;
    const bool rootHadRecord = QFile::exists(QStringLiteral("/record.dat"));
    const QMap<QString, QString> old = snapshot(root);

    // The game's folder is its current directory when it starts, as for the game.
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(at(GameFolder)));
    Outcome outcome;
    {
        RecordFile file;
        if (kind == Kind::VanishedFolder) {
            QVERIFY(QDir::setCurrent(root));
            QVERIFY(QDir(root).rmdir(GameFolder));
        }
        outcome = runBounded(file, operation, asNobody, nobodysRuntime);
    }
    QVERIFY(QDir::setCurrent(previous));
    ::chmod(QFile::encodeName(at(GameFolder)).constData(), 0755);

    QVERIFY2(outcome.finished, qPrintable(outcome.problem));
    QCOMPARE(outcome.status, status);
    if (!reason.isEmpty())
        QCOMPARE(outcome.reason, reason);

    QMap<QString, QString> expected = old;
    if (kind == Kind::VanishedFolder)
        expected.remove(GameFolder);
    if (operation != Operation::Read && status == int(WriteStatus::Written)) {
        expected[lands] = fileEntry(operation == Operation::Write ? formatRecordLine(NewRecord) : QByteArray());
        // The game's own leftovers go; another user's files and a folder by that name stay.
        if (kind == Kind::LeftoverTemp)
            expected.remove(GameFolder + QLatin1Char('/') + QLatin1String(RecordTempName));
        if (kind == Kind::OwnLeftover)
            expected.remove(GameFolder + QLatin1Char('/') + OwnLeftoverName);
    }
    // Nothing else changed: no target emptied, no device or link replaced, no temporary file.
    QCOMPARE(snapshot(root), expected);
    if (!rootHadRecord)
        QVERIFY2(!QFile::exists(QStringLiteral("/record.dat")), "a record was written in the root folder");

    if ((kind == Kind::ReadOnlyFolder || kind == Kind::StickyFolder) && operation != Operation::Read) {
        // Written in place: the same file, not a new one renamed over it.
        struct stat after
        {
        };
        QVERIFY(hadFile);
        QVERIFY(::lstat(QFile::encodeName(at(GameRecord)).constData(), &after) == 0);
        QCOMPARE(after.st_ino, before.st_ino);
    }
}

QTEST_GUILESS_MAIN(TestRecordFileEntries)
#include "tst_recordfileentries.moc"
