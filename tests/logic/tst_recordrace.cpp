// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Two copies of the game in one folder, each a separate process over the core library: the
// faster time always ends up in "record.dat", and a copy killed while writing leaves nothing
// that the next write does not clear away.

#include "fakes/recordfakes.h"
#include "fakes/hangguard.h"
#include "referee/recordfile.h"

#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <signal.h>

using namespace zv;
using zv::test::fileBytes;
using zv::test::writeFileBytes;

namespace {

constexpr int Rounds = 12;
constexpr int Kills = 15;
const QByteArray OldLine("9999,\"01-01-2000\",\"Old\"\r\n");

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class TestRecordRace : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_runtime.isValid()); }
    void fasterTimeAlwaysWins_data();
    void fasterTimeAlwaysWins();
    void killedWhileWritingLeavesNothingUnknown();

private:
    test::PrivateRuntimeDir m_runtime;
};

void TestRecordRace::fasterTimeAlwaysWins_data()
{
    QTest::addColumn<bool>("oldRecord");
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    QTest::addColumn<QString>("fastest");

    QTest::newRow("an old record, 4 against 3.5") << true << QStringList{"4"} << QStringList{"3.5"}
                                                  << QStringLiteral("3.5");
    QTest::newRow("no file yet, 4 against 3.5") << false << QStringList{"4"} << QStringList{"3.5"}
                                                << QStringLiteral("3.5");
    QTest::newRow("several each, interleaved")
        << true << QStringList{"6", "4", "2.5", "1"} << QStringList{"5.5", "3.5", "2", "1.25"} << QStringLiteral("1");
}

void TestRecordRace::fasterTimeAlwaysWins()
{
    QFETCH(bool, oldRecord);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QString, fastest);

    int beaten = 0;
    for (int round = 0; round < Rounds; ++round) {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (oldRecord)
            QVERIFY(writeFileBytes(OldLine, folder.path() + QStringLiteral("/record.dat")));

        QProcess copies[2];
        const QStringList *times[2] = {&first, &second};
        for (int i = 0; i < 2; ++i) {
            copies[i].setProcessChannelMode(QProcess::ForwardedErrorChannel);
            copies[i].start(QStringLiteral(RECORD_RACER),
                            QStringList{"check", folder.path(), QStringLiteral("Copy %1").arg(i + 1)} + *times[i]);
            QVERIFY(copies[i].waitForStarted(test::HangGuardMs));
        }
        for (QProcess &copy : copies) {
            while (!copy.canReadLine())
                QVERIFY(copy.waitForReadyRead(test::HangGuardMs));
            QCOMPARE(copy.readLine(), QByteArray("ready\n"));
        }
        // Both are up: let them go at once.
        for (QProcess &copy : copies)
            copy.write("go\n");
        for (QProcess &copy : copies)
            QVERIFY(copy.waitForBytesWritten(test::HangGuardMs));
        for (QProcess &copy : copies) {
            QVERIFY(copy.waitForFinished(test::HangGuardMs));
            QCOMPARE(copy.exitStatus(), QProcess::NormalExit);
            QCOMPARE(copy.exitCode(), 0);
            const QString output = QString::fromUtf8(copy.readAllStandardOutput());
            QVERIFY2(!output.contains(QLatin1String("error")), qPrintable(output));
            beaten += int(output.count(QLatin1String("beaten")));
        }

        const RecordFile file(folder.path());
        const ReadResult stored = file.read();
        QCOMPARE(stored.status, ReadStatus::Found);
        QCOMPARE(stored.record.time.toString(), fastest);
        QCOMPARE(entries(folder.path()), QStringList{"record.dat"});
    }
    // How often a copy found, after its name was given, that the other had got there first.
    qInfo("a record stored meanwhile was reported %d times in %d rounds", beaten, Rounds);
}

void TestRecordRace::killedWhileWritingLeavesNothingUnknown()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(writeFileBytes(OldLine, folder.path() + QStringLiteral("/record.dat")));
    // The record, and one temporary file of the game's: "record.dat.tmp-" and six letters.
    const QRegularExpression known(QStringLiteral("^record\\.dat(\\.tmp-[A-Za-z0-9]{6})?$"));

    int leftovers = 0;
    for (int kill = 0; kill < Kills; ++kill) {
        QProcess hammer;
        hammer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        hammer.start(QStringLiteral(RECORD_RACER), {"hammer", folder.path()});
        QVERIFY(hammer.waitForStarted(test::HangGuardMs));
        // Once it is writing, at a random moment of its writes.
        QVERIFY(hammer.waitForReadyRead(test::HangGuardMs));
        QTest::qSleep(QRandomGenerator::global()->bounded(1, 40));
        ::kill(static_cast<pid_t>(hammer.processId()), SIGKILL);
        QVERIFY(hammer.waitForFinished(test::HangGuardMs));
        QVERIFY2(!hammer.readAllStandardOutput().contains("error"), "the writer failed before it was killed");

        // Never an invalid record, and nothing but the record and our own temporary file.
        const QStringList after = entries(folder.path());
        for (const QString &name : after)
            QVERIFY2(known.match(name).hasMatch(), qPrintable(name));
        leftovers += after.size() > 1 ? 1 : 0;
        RecordFile file(folder.path());
        QCOMPARE(file.read().status, ReadStatus::Found);

        // The next write knows the leftover for its own and clears it away.
        const Record next{Currency::fromTicks(8), QStringLiteral("12-20-2026"), QStringLiteral("Next")};
        QCOMPARE(file.write(next).status, WriteStatus::Written);
        QCOMPARE(entries(folder.path()), QStringList{"record.dat"});
        QCOMPARE(fileBytes(folder.path() + QStringLiteral("/record.dat")), formatRecordLine(next));
    }
    qInfo("%d of %d kills left a temporary file behind", leftovers, Kills);
}

QTEST_GUILESS_MAIN(TestRecordRace)
#include "tst_recordrace.moc"
