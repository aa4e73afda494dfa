// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board/board.h"
#include "board/msgboxstyle.h"
#include "widgets/qtwaits.h"
#include "fakes/fakes.h"
#include "fakes/recordfakes.h"
#include "referee/bestrecord.h"
#include "referee/recordview.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zv;
using zv::test::fileBytes;
using zv::test::writeFileBytes;

using zv::test::LockHolder;

namespace {

const QString Prompt = QStringLiteral("May I have your autograph?");
const QString PromptTitle = QStringLiteral("World Record Holder");
const QString Established = QStringLiteral("New record established");
const QString Congratulations = QStringLiteral("Congratulations");
const QString Destroyed = QStringLiteral("Wow you have destroyed the World Record");
const QString StatusBefore = QStringLiteral("status before the check");

// A stored record of 12.5 seconds.
const QByteArray StoredLine("12.5,\"01-02-2003\",\"Old Champ\"\r\n");

// What a row puts into the scratch folder before the check runs.
enum class Stored { Nothing, Folder, File };
// How a row makes the disk fail.
enum class Failure { FolderInTheWay, CannotCreate, CannotWriteFirst, CannotReplace, CannotRead };

// Counts the turns of the event loop's timers while it lives: a wait that stops the program's
// events (and so the window's paints) leaves it at nought.
class EventsGoOn
{
public:
    EventsGoOn()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { ++count; });
        m_timer.start(10);
    }
    int count = 0;

private:
    QTimer m_timer;
};

QByteArray lineFor(int ticks, const QString &name, const QString &date = QStringLiteral("12-19-1996"))
{
    return formatRecordLine({Currency::fromTicks(static_cast<std::int16_t>(ticks)), date, name});
}

} // namespace

Q_DECLARE_METATYPE(Stored)
Q_DECLARE_METATYPE(Failure)

class TestBestRecord : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstRecordCreatesTheEmptyFileBeforeAskingTheName();
    void promptAndBoxAreWordForWord();
    void announcesWithBoxThenStatusThenDialog();
    void recordNeedsAStrictlyFasterTime_data();
    void recordNeedsAStrictlyFasterTime();
    void emptyOrCancelledNameIsStoredAsAnonymous_data();
    void emptyOrCancelledNameIsStoredAsAnonymous();
    void dateIsTakenOnceTheNameIsGiven();
    void damagedFileCountsAsNoRecord_data();
    void damagedFileCountsAsNoRecord();

    void recordsShowsTheDialogOnlyForAReadableRecord_data();
    void recordsShowsTheDialogOnlyForAReadableRecord();

    void diskFailureIsReportedAndLosesNothing_data();
    void diskFailureIsReportedAndLosesNothing();
    void recordsReportsAFileItCannotRead();
    void afterAFailedFirstWriteTheNextWinIsStillARecord();
    void realFullDiskKeepsTheOldRecord();
    void vanishedFolderIsReportedAndNothingIsWrittenElsewhere();
    void linkToAForeignFileIsLeftAlone();

    void nameBoxTakesWhatTheFileReadsBackWhole();
    void recordStoredMeanwhileByAnotherCopyIsRespected_data();
    void recordStoredMeanwhileByAnotherCopyIsRespected();
    void locksOfAStrangerHoldNothingUp();
    void lockHeldTooLongIsReportedAndNothingWritten_data();
    void lockHeldTooLongIsReportedAndNothingWritten();

private:
    void makeCheck(RecordFile *file = nullptr);
    void expectNoRecord(const QByteArray &before);
    QString failureText(const QString &what, const QString &reason) const;

    test::PrivateRuntimeDir m_runtime;
    // The game's own waits for the lock and the disk, which keep the program's events going.
    QtWaits m_waits;
    std::unique_ptr<test::ScratchCurrentDir> m_dir;
    std::unique_ptr<Board> m_board;
    std::unique_ptr<test::ScriptedDialogs> m_dialogs;
    std::unique_ptr<test::FixedClock> m_clock;
    std::unique_ptr<test::RecordingView> m_view;
    // Made in each test's scratch folder, which it holds from then on.
    std::unique_ptr<RecordFile> m_file;
    std::unique_ptr<BestRecord> m_check;
};

void TestBestRecord::init()
{
    QVERIFY(m_runtime.isValid());
    m_dir = std::make_unique<test::ScratchCurrentDir>();
    QVERIFY(m_dir->isValid());
    m_board = std::make_unique<Board>();
    m_board->setStatusText(StatusBefore);
    m_dialogs = std::make_unique<test::ScriptedDialogs>();
    m_clock = std::make_unique<test::FixedClock>();
    m_view = std::make_unique<test::RecordingView>();
    m_file = std::make_unique<RecordFile>();
    m_file->setWaits(m_waits);
    makeCheck();
}

void TestBestRecord::cleanup()
{
    m_check.reset();
    m_file.reset();
    m_dir.reset();
}

void TestBestRecord::makeCheck(RecordFile *file)
{
    m_check = std::make_unique<BestRecord>(*m_board, *m_dialogs, *m_clock, *m_view, file ? *file : *m_file);
}

void TestBestRecord::expectNoRecord(const QByteArray &before)
{
    QVERIFY(m_dialogs->inputs.isEmpty());
    QVERIFY(m_dialogs->boxes.isEmpty());
    QCOMPARE(m_view->shown.size(), 0);
    QCOMPARE(m_board->statusText(), StatusBefore);
    QCOMPARE(fileBytes(), before);
}

QString TestBestRecord::failureText(const QString &what, const QString &reason) const
{
    return QStringLiteral("Cannot %1 the best record file \"%2\": %3")
        .arg(what, QDir::toNativeSeparators(QDir::current().absoluteFilePath(QStringLiteral("record.dat"))),
             reason);
}

void TestBestRecord::firstRecordCreatesTheEmptyFileBeforeAskingTheName()
{
    QVERIFY(!QFileInfo::exists(QStringLiteral("record.dat")));
    bool existedEmpty = false;
    m_dialogs->whileInputOpen = [&existedEmpty](const test::AskedInput &) {
        const QFileInfo info(QStringLiteral("record.dat"));
        existedEmpty = info.isFile() && info.size() == 0;
    };
    m_dialogs->typed = {QStringLiteral("Jo")};

    m_check->checkRecord(Currency::fromTicks(50));

    QVERIFY(existedEmpty);
    QCOMPARE(fileBytes(), QByteArray("12.5,\"12-19-1996\",\"Jo\"\r\n"));
}

void TestBestRecord::promptAndBoxAreWordForWord()
{
    m_dialogs->typed = {QStringLiteral("Jo")};
    m_check->checkRecord(Currency::fromTicks(50));

    QCOMPARE(m_dialogs->inputs.size(), 1);
    QCOMPARE(m_dialogs->inputs[0].prompt, Prompt);
    QCOMPARE(m_dialogs->inputs[0].title, PromptTitle);
    QCOMPARE(m_dialogs->inputs[0].defaultText, QString());
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].text, Established);
    QCOMPARE(m_dialogs->boxes[0].style, int(StyleExclamation));
    QCOMPARE(m_dialogs->boxes[0].title, Congratulations);
}

void TestBestRecord::announcesWithBoxThenStatusThenDialog()
{
    QVERIFY(writeFileBytes(StoredLine));
    QStringList order;
    m_dialogs->whileInputOpen = [&order](const test::AskedInput &) { order << QStringLiteral("name"); };
    m_dialogs->whileBoxOpen = [this, &order](const test::ShownBox &) {
        order << QStringLiteral("box");
        // The record is already on disk, the status and the dialog are still to come.
        QCOMPARE(fileBytes(), lineFor(49, QStringLiteral("Anonymous")));
        QCOMPARE(m_board->statusText(), StatusBefore);
        QCOMPARE(m_view->shown.size(), 0);
    };
    m_view->whileShowing = [this, &order] {
        order << QStringLiteral("dialog");
        QCOMPARE(m_board->statusText(), Destroyed);
        QCOMPARE(m_dialogs->boxes.size(), 1);
    };

    m_check->checkRecord(Currency::fromTicks(49));

    QCOMPARE(order, (QStringList{"name", "box", "dialog"}));
    QCOMPARE(m_board->statusText(), Destroyed);
    QCOMPARE(m_view->shown.size(), 1);
    // The dialog shows what the file now holds, as a later Records would read it.
    QCOMPARE(m_view->shown[0], parseRecordLine(fileBytes()).value());
}

void TestBestRecord::recordNeedsAStrictlyFasterTime_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<bool>("isRecord");

    QTest::newRow("equal time") << StoredLine << 50 << false;
    QTest::newRow("a quarter second faster") << StoredLine << 49 << true;
    QTest::newRow("a quarter second slower") << StoredLine << 51 << false;
    QTest::newRow("whole seconds stored, equal") << QByteArray("12,\"01-02-2003\",\"Old\"\r\n") << 48 << false;
    QTest::newRow("an hour beaten by a quarter") << QByteArray("3600,\"01-02-2003\",\"Old\"\r\n") << 1 << true;
    QTest::newRow("stored zero cannot be beaten") << QByteArray("0,\"01-02-2003\",\"Old\"\r\n") << 1 << false;
}

void TestBestRecord::recordNeedsAStrictlyFasterTime()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, ticks);
    QFETCH(bool, isRecord);
    QVERIFY(writeFileBytes(stored));
    m_dialogs->typed = {QStringLiteral("New")};

    m_check->checkRecord(Currency::fromTicks(static_cast<std::int16_t>(ticks)));

    if (!isRecord) {
        expectNoRecord(stored);
        return;
    }
    QCOMPARE(m_dialogs->inputs.size(), 1);
    QCOMPARE(fileBytes(), lineFor(ticks, QStringLiteral("New")));
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].text, Established);
    QCOMPARE(m_board->statusText(), Destroyed);
    QCOMPARE(m_view->shown.size(), 1);
}

void TestBestRecord::emptyOrCancelledNameIsStoredAsAnonymous_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("cancelled") << true << QString() << QStringLiteral("Anonymous");
    QTest::newRow("confirmed empty") << false << QStringLiteral("") << QStringLiteral("Anonymous");
    QTest::newRow("blanks kept") << false << QStringLiteral("   ") << QStringLiteral("   ");
    QTest::newRow("commas and edge blanks kept") << false << QStringLiteral(" Jo, Jr. ") << QStringLiteral(" Jo, Jr. ");
    // The file keeps no format character, so a name of nothing else is empty once cleaned.
    QTest::newRow("only bidi marks and zero-width spaces")
        << false << QStringLiteral("\u200f\u200b\u202e\u2066\u200e\u2069\ufeff") << QStringLiteral("Anonymous");
    QTest::newRow("format characters around blanks keep the blanks")
        << false << QStringLiteral("\u200b \u200f") << QStringLiteral(" ");
}

void TestBestRecord::emptyOrCancelledNameIsStoredAsAnonymous()
{
    QFETCH(bool, cancel);
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    if (!cancel)
        m_dialogs->typed = {typed};

    m_check->checkRecord(Currency::fromTicks(50));

    QCOMPARE(fileBytes(), lineFor(50, stored));
    const ReadResult back = RecordFile().read();
    QCOMPARE(back.status, ReadStatus::Found);
    QCOMPARE(back.record.name, stored);
}

void TestBestRecord::dateIsTakenOnceTheNameIsGiven()
{
    // A winner who types past midnight sets the record on the new day.
    m_clock->date = {1999, 12, 31};
    m_dialogs->whileInputOpen = [this](const test::AskedInput &) { m_clock->date = {2000, 1, 1}; };
    m_dialogs->typed = {QStringLiteral("Jo")};

    m_check->checkRecord(Currency::fromTicks(50));

    QCOMPARE(fileBytes(), lineFor(50, QStringLiteral("Jo"), QStringLiteral("01-01-2000")));
}

void TestBestRecord::damagedFileCountsAsNoRecord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("garbage") << QByteArray("hello\r\n");
    QTest::newRow("lone number") << QByteArray("1\r\n");
    QTest::newRow("two fields") << QByteArray("1,\"01-02-2003\"\r\n");
    QTest::newRow("negative time") << QByteArray("-1,\"01-02-2003\",\"Eve\"\r\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\x01,\xfe\r\n", 7);
}

void TestBestRecord::damagedFileCountsAsNoRecord()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeFileBytes(content));
    m_dialogs->typed = {QStringLiteral("Jo")};

    // Even a slow win replaces a file that holds no record.
    m_check->checkRecord(Currency::fromTicks(14400));

    QCOMPARE(m_dialogs->inputs.size(), 1);
    QCOMPARE(fileBytes(), lineFor(14400, QStringLiteral("Jo")));
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].text, Established);
    QCOMPARE(m_view->shown.size(), 1);
}

void TestBestRecord::recordsShowsTheDialogOnlyForAReadableRecord_data()
{
    QTest::addColumn<Stored>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("shown");

    // Where nothing is shown, the view is told there is no record, for the screen reader.
    QTest::newRow("no file") << Stored::Nothing << QByteArray() << 0;
    QTest::newRow("folder named record.dat") << Stored::Folder << QByteArray() << 0;
    QTest::newRow("empty file") << Stored::File << QByteArray() << 0;
    QTest::newRow("two fields") << Stored::File << QByteArray("12.5,\"01-02-2003\"\r\n") << 0;
    QTest::newRow("a record") << Stored::File << StoredLine << 1;
}

void TestBestRecord::recordsShowsTheDialogOnlyForAReadableRecord()
{
    QFETCH(Stored, kind);
    QFETCH(QByteArray, content);
    QFETCH(int, shown);
    if (kind == Stored::Folder)
        QVERIFY(QDir::current().mkdir(QStringLiteral("record.dat")));
    else if (kind == Stored::File)
        QVERIFY(writeFileBytes(content));

    m_check->records();

    QCOMPARE(m_view->shown.size(), shown);
    QCOMPARE(m_view->noneTold, 1 - shown);
    QVERIFY(m_dialogs->boxes.isEmpty());
    QVERIFY(m_dialogs->inputs.isEmpty());
    QCOMPARE(m_board->statusText(), StatusBefore);
    if (shown)
        QCOMPARE(m_view->shown[0], parseRecordLine(StoredLine).value());
    if (kind == Stored::File)
        QCOMPARE(fileBytes(), content);
}

void TestBestRecord::diskFailureIsReportedAndLosesNothing_data()
{
    QTest::addColumn<Failure>("kind");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");

    // The folder is a real failure that holds for root too; the reason is the system's own.
    QTest::newRow("folder named record.dat") << Failure::FolderInTheWay << false << QStringLiteral("create")
                                             << QString();
    const QString full = QStringLiteral("No space left on device");
    QTest::newRow("first record cannot be created") << Failure::CannotCreate << false
                                                    << QStringLiteral("create") << full;
    QTest::newRow("first record cannot be written") << Failure::CannotWriteFirst << true
                                                    << QStringLiteral("write") << full;
    QTest::newRow("faster record cannot be written") << Failure::CannotReplace << true
                                                     << QStringLiteral("write") << full;
    QTest::newRow("stored record cannot be read") << Failure::CannotRead << false << QStringLiteral("read")
                                                  << QStringLiteral("Input/output error");
}

void TestBestRecord::diskFailureIsReportedAndLosesNothing()
{
    QFETCH(Failure, kind);
    QFETCH(bool, asked);
    QFETCH(QString, what);
    QFETCH(QString, reason);

    test::FailingRecordFile file;
    makeCheck(&file);
    QByteArray before;
    switch (kind) {
    case Failure::FolderInTheWay:
        QVERIFY(QDir::current().mkdir(QStringLiteral("record.dat")));
        break;
    case Failure::CannotCreate:
        file.writeError = ENOSPC;
        break;
    case Failure::CannotWriteFirst:
        file.writeError = ENOSPC;
        file.writesBeforeFailure = 1;
        break;
    case Failure::CannotReplace:
        before = StoredLine;
        QVERIFY(writeFileBytes(before));
        file.writeError = ENOSPC;
        break;
    case Failure::CannotRead:
        before = StoredLine;
        QVERIFY(writeFileBytes(before));
        file.readError = EIO;
        break;
    }
    m_dialogs->typed = {QStringLiteral("Jo")};

    m_check->checkRecord(Currency::fromTicks(1));

    QCOMPARE(m_dialogs->inputs.size(), asked ? 1 : 0);
    QCOMPARE(m_dialogs->boxes.size(), 1);
    const test::ShownBox box = m_dialogs->boxes[0];
    QCOMPARE(box.style, int(StyleStop));
    // Its own title: "Best Record" is the dialog's, and a box must not pass for it.
    QCOMPARE(box.title, QStringLiteral("Best Record file"));
    if (reason.isEmpty()) {
        QVERIFY2(box.text.startsWith(failureText(what, QString())), qPrintable(box.text));
        QVERIFY2(box.text.size() > failureText(what, QString()).size(), "the system's reason is missing");
    } else {
        QCOMPARE(box.text, failureText(what, reason));
    }
    // No announcement, no status, no dialog; the game goes on.
    QCOMPARE(m_board->statusText(), StatusBefore);
    QCOMPARE(m_view->shown.size(), 0);

    if (kind == Failure::FolderInTheWay)
        QVERIFY(QFileInfo(QStringLiteral("record.dat")).isDir());
    else if (!before.isEmpty())
        QCOMPARE(fileBytes(), before);
    else
        QVERIFY(RecordFile().read().status != ReadStatus::Found);
}

void TestBestRecord::recordsReportsAFileItCannotRead()
{
    QVERIFY(writeFileBytes(StoredLine));
    test::FailingRecordFile file;
    file.readError = EIO;
    makeCheck(&file);

    m_check->records();

    QCOMPARE(m_view->shown.size(), 0);
    QCOMPARE(m_view->noneTold, 0); // the box has said what is wrong
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].style, int(StyleStop));
    QCOMPARE(m_dialogs->boxes[0].text, failureText(QStringLiteral("read"), QStringLiteral("Input/output error")));
    QCOMPARE(fileBytes(), StoredLine);
}

void TestBestRecord::afterAFailedFirstWriteTheNextWinIsStillARecord()
{
    test::FailingRecordFile file;
    file.writeError = ENOSPC;
    file.writesBeforeFailure = 1;
    makeCheck(&file);
    m_dialogs->typed = {QStringLiteral("Jo"), QStringLiteral("Max")};

    m_check->checkRecord(Currency::fromTicks(1));
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].style, int(StyleStop));

    // The empty file left behind is no record, so a slower win still sets one.
    file.writeError = 0;
    m_check->checkRecord(Currency::fromTicks(400));
    QCOMPARE(m_dialogs->inputs.size(), 2);
    QCOMPARE(fileBytes(), lineFor(400, QStringLiteral("Max")));
    QCOMPARE(m_dialogs->boxes.size(), 2);
    QCOMPARE(m_dialogs->boxes[1].text, Established);
}

void TestBestRecord::realFullDiskKeepsTheOldRecord()
{
    if (::geteuid() != 0)
        QSKIP("mounting a small file system needs root");
    QTemporaryDir mountPoint;
    QVERIFY(mountPoint.isValid());
    const QByteArray where = QFile::encodeName(mountPoint.path());
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k,mode=0755") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount a tmpfs here: ") + QString::fromLocal8Bit(std::strerror(errno))));
    // Unmounted on every way out of the test.
    const std::unique_ptr<const char, void (*)(const char *)> unmount(where.constData(), [](const char *at) {
        if (::umount2(at, 0) != 0)
            ::umount2(at, MNT_DETACH);
    });

    const QString record = mountPoint.path() + QStringLiteral("/record.dat");
    const QByteArray old("9999,\"01-01-2000\",\"Old\"\r\n");
    QVERIFY(writeFileBytes(old, record));
    {
        // Fill every block that is left.
        QFile filler(mountPoint.path() + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }

    RecordFile file(mountPoint.path());
    makeCheck(&file);
    m_dialogs->typed = {QStringLiteral("Jo")};
    m_check->checkRecord(Currency::fromTicks(14));

    QCOMPARE(m_dialogs->inputs.size(), 1);
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].style, int(StyleStop));
    QCOMPARE(m_dialogs->boxes[0].text, QStringLiteral("Cannot write the best record file \"%1\": No space left on device")
                                           .arg(record));
    QCOMPARE(m_board->statusText(), StatusBefore);
    QCOMPARE(m_view->shown.size(), 0);
    QCOMPARE(fileBytes(record), old);
    QCOMPARE(QDir(mountPoint.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             (QStringList{"filler", "record.dat"}));
}

void TestBestRecord::vanishedFolderIsReportedAndNothingIsWrittenElsewhere()
{
    const bool rootHadRecord = QFileInfo::exists(QStringLiteral("/record.dat"));
    const QString folder = m_dir->path();
    QVERIFY(QDir().rmdir(folder));
    m_dialogs->typed = {QStringLiteral("Jo")};

    m_check->checkRecord(Currency::fromTicks(14));

    QVERIFY(m_dialogs->inputs.isEmpty());
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].style, int(StyleStop));
    QCOMPARE(m_dialogs->boxes[0].text,
             QStringLiteral("Cannot create the best record file \"%1/record.dat\": Its folder has been removed").arg(folder));
    QCOMPARE(m_view->shown.size(), 0);
    QVERIFY(!QFileInfo::exists(folder));
    if (!rootHadRecord)
        QVERIFY(!QFileInfo::exists(QStringLiteral("/record.dat")));
}

void TestBestRecord::locksOfAStrangerHoldNothingUp()
{
    // Anyone who may read the folder may lock it and the file; as root the stranger is another
    // user, else another process of ours, which the folder's locks reach just the same.
    constexpr uid_t Nobody = 65534;
    const bool asStranger = ::geteuid() == 0;
    QVERIFY(writeFileBytes(StoredLine));
    QVERIFY(::chmod(QFile::encodeName(m_dir->path()).constData(), 0755) == 0);
    QVERIFY(::chmod("record.dat", 0644) == 0);
    const LockHolder stranger({m_dir->path(), m_dir->path() + QStringLiteral("/record.dat")},
                              asStranger ? Nobody : uid_t(-1));
    QVERIFY2(stranger.holding(), "the stranger could not take the locks");
    m_dialogs->typed = {QStringLiteral("Jo")};

    m_check->checkRecord(Currency::fromTicks(14));

    QCOMPARE(m_dialogs->inputs.size(), 1);
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].text, Established);
    QCOMPARE(fileBytes(), lineFor(14, QStringLiteral("Jo")));
}

void TestBestRecord::lockHeldTooLongIsReportedAndNothingWritten_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("asked");
    QTest::newRow("a faster time") << StoredLine << QStringLiteral("write") << 1;
    QTest::newRow("the first record") << QByteArray() << QStringLiteral("create") << 0;
}

void TestBestRecord::lockHeldTooLongIsReportedAndNothingWritten()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, what);
    QFETCH(int, asked);
    const QString record = m_dir->path() + QStringLiteral("/record.dat");
    if (!before.isEmpty())
        QVERIFY(writeFileBytes(before));
    // Another copy of the game of the same player that never lets go, as a hung one would.
    QVERIFY(!m_file->lockPath().isEmpty());
    QVERIFY(m_file->lockPath().startsWith(m_runtime.path() + QLatin1Char('/')));
    QVERIFY(writeFileBytes(QByteArray(), m_file->lockPath()));
    const LockHolder copy({m_file->lockPath()});
    QVERIFY2(copy.holding(), "the other copy could not take the lock");
    m_dialogs->typed = {QStringLiteral("Jo")};
    const EventsGoOn events;

    m_check->checkRecord(Currency::fromTicks(14));

    QVERIFY2(events.count > 0, "the wait for the lock stopped the program's events");
    QCOMPARE(m_dialogs->inputs.size(), asked);
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].style, int(StyleStop));
    QCOMPARE(m_dialogs->boxes[0].text,
             failureText(what, QStringLiteral("Another copy of the game has held its lock for too long")));
    QCOMPARE(m_view->shown.size(), 0);
    QCOMPARE(m_board->statusText(), StatusBefore);
    QCOMPARE(QFileInfo::exists(record), !before.isEmpty());
    if (!before.isEmpty())
        QCOMPARE(fileBytes(), before);
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             before.isEmpty() ? QStringList() : QStringList{"record.dat"});
}

void TestBestRecord::linkToAForeignFileIsLeftAlone()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    const QString target = elsewhere.path() + QStringLiteral("/passwd");
    const QByteArray foreign("root:x:0:0:root:/root:/bin/bash\n");
    QVERIFY(writeFileBytes(foreign, target));
    QVERIFY(QFile::link(target, QStringLiteral("record.dat")));
    m_dialogs->typed = {QStringLiteral("Jo")};

    m_check->checkRecord(Currency::fromTicks(14));

    QVERIFY(m_dialogs->inputs.isEmpty());
    QCOMPARE(m_dialogs->boxes.size(), 1);
    QCOMPARE(m_dialogs->boxes[0].style, int(StyleStop));
    QCOMPARE(m_dialogs->boxes[0].text,
             failureText(QStringLiteral("create"), QStringLiteral("It is a link to a file that holds no best record")));
    QCOMPARE(fileBytes(target), foreign);
    QCOMPARE(QFile::symLinkTarget(QStringLiteral("record.dat")), target);
}

void TestBestRecord::nameBoxTakesWhatTheFileReadsBackWhole()
{
    m_dialogs->typed = {QString(5000, QLatin1Char('n'))};
    m_check->checkRecord(Currency::fromTicks(50));

    QCOMPARE(m_dialogs->inputs.size(), 1);
    QCOMPARE(m_dialogs->inputs[0].maxLength, RecordNameLimit);
    const ReadResult back = RecordFile().read();
    QCOMPARE(back.status, ReadStatus::Found);
    QCOMPARE(back.record.name, QString(RecordNameLimit, QLatin1Char('n')));
}

void TestBestRecord::recordStoredMeanwhileByAnotherCopyIsRespected_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("otherTicks");
    QTest::addColumn<bool>("beaten");

    QTest::newRow("a faster record") << StoredLine << 49 << 40 << true;
    QTest::newRow("an equal record") << StoredLine << 49 << 49 << true;
    QTest::newRow("a slower record") << StoredLine << 48 << 49 << false;
    QTest::newRow("first record, a faster one came first") << QByteArray() << 49 << 40 << true;
    QTest::newRow("first record, a slower one came first") << QByteArray() << 49 << 60 << false;
}

void TestBestRecord::recordStoredMeanwhileByAnotherCopyIsRespected()
{
    QFETCH(QByteArray, stored);
    QFETCH(int, ticks);
    QFETCH(int, otherTicks);
    QFETCH(bool, beaten);
    if (!stored.isEmpty())
        QVERIFY(writeFileBytes(stored));
    const Record other{Currency::fromTicks(static_cast<std::int16_t>(otherTicks)), QStringLiteral("12-19-1996"),
                       QStringLiteral("Other")};
    // The other copy stores its record while this one's winner is typing.
    m_dialogs->whileInputOpen = [&other](const test::AskedInput &) {
        RecordFile otherCopy;
        QCOMPARE(otherCopy.write(other).status, WriteStatus::Written);
    };
    m_dialogs->typed = {QStringLiteral("Jo")};

    m_check->checkRecord(Currency::fromTicks(static_cast<std::int16_t>(ticks)));

    QCOMPARE(m_dialogs->inputs.size(), 1);
    QCOMPARE(m_dialogs->boxes.size(), 1);
    if (beaten) {
        QCOMPARE(fileBytes(), formatRecordLine(other));
        QCOMPARE(m_dialogs->boxes[0].text,
                 QStringLiteral("Another game has just set a record of %1 seconds, which this win does not beat.")
                     .arg(other.time.toString()));
        QCOMPARE(m_dialogs->boxes[0].style, int(StyleInformation));
        // The record file's own title, as its error boxes: "Best Record" is the dialog's.
        QCOMPARE(m_dialogs->boxes[0].title, QStringLiteral("Best Record file"));
        QCOMPARE(m_board->statusText(), StatusBefore);
        QCOMPARE(m_view->shown.size(), 0);
    } else {
        QCOMPARE(fileBytes(), lineFor(ticks, QStringLiteral("Jo")));
        QCOMPARE(m_dialogs->boxes[0].text, Established);
        QCOMPARE(m_board->statusText(), Destroyed);
        QCOMPARE(m_view->shown.size(), 1);
    }
}

QTEST_GUILESS_MAIN(TestBestRecord)
#include "tst_bestrecord.moc"
