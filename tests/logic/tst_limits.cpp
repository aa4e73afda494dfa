// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game makes of the limits it starts under: a soft limit below what it needs is raised
// to the need and no further, one above is left as the player set it, a hard limit below the
// need ends it; a file-size limit makes a write fail instead of ending the game. Each row runs
// in a child process, whose limits are its own.

#include "app/limits.h"
#include "fakes/childprocess.h"
#include "fakes/recordfakes.h"
#include "referee/recordfile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

using namespace zv;

namespace {

using test::Nobody;
// Each child's standard error is dropped: the game's one line on a limit it cannot live with is
// checked by tst_commandline.
constexpr qulonglong MiB = 1024 * 1024;
constexpr qulonglong Unlimited = RLIM_INFINITY;

} // namespace

class TestLimits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_runtime.isValid()); }
    void softLimitsAreRaisedOnlyToTheNeed_data();
    void softLimitsAreRaisedOnlyToTheNeed();
    void aFileSizeLimitFailsTheWriteAndKeepsTheRecord();

private:
    test::PrivateRuntimeDir m_runtime;
};

void TestLimits::softLimitsAreRaisedOnlyToTheNeed_data()
{
    QTest::addColumn<int>("resource");
    QTest::addColumn<qulonglong>("soft");
    QTest::addColumn<qulonglong>("hard");
    QTest::addColumn<qulonglong>("softAfter");
    QTest::addColumn<bool>("starts");

    const qulonglong files = NeededOpenFiles;
    const qulonglong space = NeededAddressSpaceMiB * MiB;
    const qulonglong threads = NeededThreads;
    const qulonglong stack = NeededStackKiB * 1024;

    QTest::newRow("open files: soft below the need raised to it") << int(RLIMIT_NOFILE) << 20ULL << 4096ULL << files << true;
    QTest::newRow("open files: soft above the need kept") << int(RLIMIT_NOFILE) << 100ULL << 4096ULL << 100ULL << true;
    QTest::newRow("open files: soft at the need kept") << int(RLIMIT_NOFILE) << files << 4096ULL << files << true;
    QTest::newRow("open files: hard below the need") << int(RLIMIT_NOFILE) << 8ULL << 8ULL << 8ULL << false;
    QTest::newRow("address space: soft below the need raised to it")
        << int(RLIMIT_AS) << 80 * MiB << Unlimited << space << true;
    QTest::newRow("address space: soft above the need kept") << int(RLIMIT_AS) << 4096 * MiB << Unlimited << 4096 * MiB
                                                            << true;
    QTest::newRow("address space: unlimited kept") << int(RLIMIT_AS) << Unlimited << Unlimited << Unlimited << true;
    QTest::newRow("address space: hard below the need") << int(RLIMIT_AS) << 80 * MiB << 80 * MiB << 80 * MiB << false;
    QTest::newRow("threads: soft below the need raised to it") << int(RLIMIT_NPROC) << 3ULL << 4096ULL << threads << true;
    QTest::newRow("threads: soft above the need kept") << int(RLIMIT_NPROC) << 500ULL << 4096ULL << 500ULL << true;
    QTest::newRow("threads: hard below the need") << int(RLIMIT_NPROC) << 3ULL << 3ULL << 3ULL << false;
    QTest::newRow("stack: soft below the need raised to it") << int(RLIMIT_STACK) << 64 * 1024ULL << Unlimited << stack
                                                            << true;
    QTest::newRow("stack: hard below the need") << int(RLIMIT_STACK) << 64 * 1024ULL << 64 * 1024ULL << 64 * 1024ULL
                                               << false;
    QTest::newRow("stack: soft above the need kept") << int(RLIMIT_STACK) << 8 * MiB << Unlimited << 8 * MiB << true;
}

void TestLimits::softLimitsAreRaisedOnlyToTheNeed()
{
    QFETCH(int, resource);
    QFETCH(qulonglong, soft);
    QFETCH(qulonglong, hard);
    QFETCH(qulonglong, softAfter);
    QFETCH(bool, starts);

    const test::ChildAnswer answer = test::inChild([=] {
        // Root's processes are not counted against RLIMIT_NPROC, a player's are.
        if (resource == RLIMIT_NPROC && ::geteuid() == 0 && !test::becomeUser(Nobody))
            return QByteArray("cannot become nobody");
        const rlimit limit{rlim_t(soft), rlim_t(hard)};
        if (::setrlimit(resource, &limit) != 0)
            return QByteArray("setrlimit refused");
        const std::optional<int> exitCode = ensureResources();
        rlimit now{};
        ::getrlimit(resource, &now);
        return QByteArray::number(exitCode ? *exitCode : 0) + ' ' + QByteArray::number(qulonglong(now.rlim_cur)) + ' '
               + QByteArray::number(qulonglong(now.rlim_max));
    }, test::ChildErrors::Dropped);
    QVERIFY2(answer.finished, qPrintable(answer.problem));
    const QList<QByteArray> fields = answer.text.split(' ');
    QVERIFY2(fields.size() == 3, answer.text.constData());
    QCOMPARE(fields[0].toInt(), starts ? 0 : 1);
    QCOMPARE(fields[1].toULongLong(), softAfter);
    // The hard limit is never touched.
    QCOMPARE(fields[2].toULongLong(), hard);
}

void TestLimits::aFileSizeLimitFailsTheWriteAndKeepsTheRecord()
{
    // ulimit -f 0: every write past the limit would end the game with SIGXFSZ; the game lets
    // the write fail instead, and the record's usual failure follows.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QByteArray oldLine("9999,\"01-01-2000\",\"Old\"\r\n");
    {
        QFile old(folder.filePath(QLatin1String(RecordFileName)));
        QVERIFY(old.open(QIODevice::WriteOnly));
        QCOMPARE(old.write(oldLine), oldLine.size());
    }
    const QString where = folder.path();
    const test::ChildAnswer answer = test::inChild([where] {
        const rlimit none{0, 0};
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0)
            return QByteArray("setrlimit refused");
        if (ensureResources())
            return QByteArray("the game would not start");
        RecordFile file(where);
        const WriteResult result = file.write(Record{Currency::fromTicks(14), QStringLiteral("12-20-2026"), QStringLiteral("New")});
        return QByteArray::number(int(result.status)) + ' ' + result.reason.toUtf8();
    }, test::ChildErrors::Dropped);
    QVERIFY2(answer.finished, qPrintable(answer.problem));
    QCOMPARE(answer.text, QByteArray::number(int(WriteStatus::Failed)) + " File too large");
    QCOMPARE(QDir(where).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QLatin1String(RecordFileName)});
    QFile kept(QDir(where).filePath(QLatin1String(RecordFileName)));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), oldLine);
}

QTEST_GUILESS_MAIN(TestLimits)
#include "tst_limits.moc"
