// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/recordfakes.h"
#include "referee/currency.h"
#include "referee/recordfile.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>

#ifdef Q_OS_UNIX
#include <sys/mount.h>
#include <sys/stat.h>
#endif

using namespace zv;
using zv::test::fileBytes;
using zv::test::writeFileBytes;

// Test columns travel through QVariant, so a type used with addColumn and QFETCH has to be known
// to the meta-type system. The macro must stand at global scope, hence the qualified name.
Q_DECLARE_METATYPE(zv::ReadStatus)

namespace {

const Date RecordDay{1996, 12, 19};
// Record takes its date as finished text, so most tests pass this string straight in. The
// conversion from a Date is tested apart from the file.
const QString RecordDate = QStringLiteral("12-19-1996");

// Lists whatever the current directory holds. Hidden and System are included so that a dot-named
// temporary file or a dangling link left behind by a write shows up and fails the comparison.
QStringList entriesHere()
{
    return QDir::current().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Something named like the record file that holds no record.
enum class NotARecord { Folder, UpperCaseName, LongerName, LinkToFolder, DanglingLink, Pipe };

} // namespace

// Placed after the unnamed namespace closes because the macro specialises a Qt template and must
// be at global scope. The enum is still visible here without a qualifier.
Q_DECLARE_METATYPE(NotARecord)

class TestRecordFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around every data row, not once per test function, so each
    // row starts without files from the row before.
    void init();
    void cleanup();

    // Qt Test pairs a slot with its data by name: the slot ending in _data runs first and fills
    // the table, then the slot without the suffix runs once per row. Renaming one without the
    // other leaves the test without its rows.
    void writesTheLineByteForByteAndReadsItBack_data();
    void writesTheLineByteForByteAndReadsItBack();
    void dateIsTwoDigitMonthDayAndFourDigitYear_data();
    void dateIsTwoDigitMonthDayAndFourDigitYear();
    void nameLosesWhatWouldBreakTheLine_data();
    void nameLosesWhatWouldBreakTheLine();
    void oldRecordIsReadWithoutFormatCharacters();
    void dateOfAnyYearIsWrittenAndReadBackWhole_data();
    void dateOfAnyYearIsWrittenAndReadBackWhole();

    void splitsAtCommasOutsideQuotes_data();
    void splitsAtCommasOutsideQuotes();
    void readsStoredTimeAsFixedPoint_data();
    void readsStoredTimeAsFixedPoint();

    void damagedFileReadsAsNoRecord_data();
    void damagedFileReadsAsNoRecord();
    void readsOnlyTheHeadOfAHugeLine();
    void onlyARegularFileNamedExactlyRecordDatCounts_data();
    void onlyARegularFileNamedExactlyRecordDatCounts();
    void unreadableFileIsReportedWithReason();

    void emptyFileIsCreatedAndReadsAsNoRecord();
    void failedWriteLeavesOldFileByteIdentical_data();
    void failedWriteLeavesOldFileByteIdentical();
    void writingOverAFolderFailsAndKeepsTheFolder();
    void longestNameIsCutAndReadsBackWhole_data();
    void longestNameIsCutAndReadsBackWhole();
    void recordStaysInTheFolderTheGameStartedIn();
    void lockGoesToAPrivateFolderOrNowhere_data();
    void lockGoesToAPrivateFolderOrNowhere();

private:
    // Lives as long as the test object, so all rows share it, unlike the scratch directory, which
    // is replaced for each row.
    test::PrivateRuntimeDir m_runtime;
    // Held by pointer so that it can be destroyed and built anew between rows.
    std::unique_ptr<test::ScratchCurrentDir> m_dir;
};

// A QVERIFY that fails here keeps the test function from running for that row. The assignment
// builds the new directory object before it would destroy an old one, so it relies on cleanup()
// having emptied the pointer first.
void TestRecordFile::init()
{
    QVERIFY(m_runtime.isValid());
    m_dir = std::make_unique<test::ScratchCurrentDir>();
    QVERIFY(m_dir->isValid());
}

// Runs after a failed row as well, so the scratch directory object is gone before the next init()
// makes another.
void TestRecordFile::cleanup()
{
    m_dir.reset();
}

void TestRecordFile::writesTheLineByteForByteAndReadsItBack_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QString>("readName");

    const QString anonymous = QStringLiteral("Anonymous");
    // A tick is a quarter of a second: 48 / 4 = 12, and a whole number is written without mark or
    // zeros. The line ends in CR LF on every platform, so the expected bytes spell it out.
    QTest::newRow("whole seconds have no decimal mark")
        << 48 << anonymous << QByteArray("12,\"12-19-1996\",\"Anonymous\"\r\n") << anonymous;
    QTest::newRow("a quarter") << 49 << anonymous << QByteArray("12.25,\"12-19-1996\",\"Anonymous\"\r\n") << anonymous;
    QTest::newRow("a half") << 50 << anonymous << QByteArray("12.5,\"12-19-1996\",\"Anonymous\"\r\n") << anonymous;
    QTest::newRow("three quarters") << 51 << anonymous << QByteArray("12.75,\"12-19-1996\",\"Anonymous\"\r\n") << anonymous;
    QTest::newRow("below one second keeps its zero")
        << 1 << anonymous << QByteArray("0.25,\"12-19-1996\",\"Anonymous\"\r\n") << anonymous;
    QTest::newRow("an hour") << 14400 << anonymous << QByteArray("3600,\"12-19-1996\",\"Anonymous\"\r\n") << anonymous;
    // An empty name is stored as a pair of quotes and comes back empty. Supplying a default such
    // as Anonymous is left to the caller.
    QTest::newRow("the file layer invents no name")
        << 50 << QString() << QByteArray("12.5,\"12-19-1996\",\"\"\r\n") << QString();
    QTest::newRow("blanks only") << 50 << QStringLiteral("   ") << QByteArray("12.5,\"12-19-1996\",\"   \"\r\n")
                                 << QStringLiteral("   ");
    QTest::newRow("commas") << 50 << QStringLiteral("Smith, Jo, Jr.")
                            << QByteArray("12.5,\"12-19-1996\",\"Smith, Jo, Jr.\"\r\n") << QStringLiteral("Smith, Jo, Jr.");
    QTest::newRow("leading and trailing blanks")
        << 50 << QStringLiteral("  Jo  ") << QByteArray("12.5,\"12-19-1996\",\"  Jo  \"\r\n") << QStringLiteral("  Jo  ");
    // A double quote inside the name would end the quoted field early on reading, so it is
    // replaced. From here on the name read back may differ from the one passed in, which is why
    // readName is a separate column.
    QTest::newRow("a double quote becomes an apostrophe")
        << 50 << QStringLiteral("Jo \"Ace\" Lee") << QByteArray("12.5,\"12-19-1996\",\"Jo 'Ace' Lee\"\r\n")
        << QStringLiteral("Jo 'Ace' Lee");
    // CR and LF are replaced one for one, so the pair leaves two blanks, not one.
    QTest::newRow("a line break becomes blanks")
        << 50 << QStringLiteral("Jo\r\nLee") << QByteArray("12.5,\"12-19-1996\",\"Jo  Lee\"\r\n") << QStringLiteral("Jo  Lee");
    // The expected line holds the two UTF-8 bytes of the letter. A hex escape takes in every hex
    // digit that follows it, and the escaped quote right after \xab is what ends it here.
    QTest::newRow("letters beyond ASCII in UTF-8")
        << 50 << QStringLiteral("Zo\u00eb") << QByteArray("12.5,\"12-19-1996\",\"Zo\xc3\xab\"\r\n") << QStringLiteral("Zo\u00eb");
}

void TestRecordFile::writesTheLineByteForByteAndReadsItBack()
{
    QFETCH(int, ticks);
    QFETCH(QString, name);
    QFETCH(QByteArray, line);
    QFETCH(QString, readName);

    // The column is an int because that is plain to write in the rows. The narrowing is harmless
    // for the values used, the largest being 14400 against a limit of 32767.
    const Record record{Currency::fromTicks(static_cast<std::int16_t>(ticks)), RecordDate, name};
    // The formatter is checked by itself before the file is, so a failure tells a wrong line apart
    // from a wrong write.
    QCOMPARE(formatRecordLine(record), line);

    RecordFile file;
    QCOMPARE(file.write(record).status, WriteStatus::Written);
    QCOMPARE(fileBytes(), line);

    const ReadResult back = file.read();
    QCOMPARE(back.status, ReadStatus::Found);
    QCOMPARE(back.record.time, record.time);
    QCOMPARE(back.record.date, RecordDate);
    QCOMPARE(back.record.name, readName);
}

void TestRecordFile::dateIsTwoDigitMonthDayAndFourDigitYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("text");

    QTest::newRow("month first") << 1996 << 12 << 19 << QStringLiteral("12-19-1996");
    QTest::newRow("single digits padded") << 2024 << 1 << 5 << QStringLiteral("01-05-2024");
    // Both 2 and 11 are valid months, so swapped fields would still look like a date. Only the
    // exact text 02-11-2003 shows the order.
    QTest::newRow("day before month would be wrong") << 2003 << 2 << 11 << QStringLiteral("02-11-2003");
    // Four digits is the usual width, not a limit: 10027 keeps all five.
    QTest::newRow("a year past 9999 is whole") << 10027 << 2 << 18 << QStringLiteral("02-18-10027");
}

void TestRecordFile::dateIsTwoDigitMonthDayAndFourDigitYear()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, text);
    QCOMPARE(recordDateText(Date{year, month, day}), text);
}

void TestRecordFile::nameLosesWhatWouldBreakTheLine_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("clean");

    QTest::newRow("quotes") << QStringLiteral("\"\"") << QStringLiteral("''");
    QTest::newRow("tab") << QStringLiteral("a\tb") << QStringLiteral("a b");
    QTest::newRow("line feed alone") << QStringLiteral("a\nb") << QStringLiteral("a b");
    QTest::newRow("carriage return alone") << QStringLiteral("a\rb") << QStringLiteral("a b");
    QTest::newRow("other C0 control") << QStringLiteral("a\u0001b") << QStringLiteral("a b");
    QTest::newRow("delete") << QStringLiteral("a\u007fb") << QStringLiteral("a b");
    QTest::newRow("next line") << QStringLiteral("a\u0085b") << QStringLiteral("a b");
    QTest::newRow("line separator") << QStringLiteral("a\u2028b") << QStringLiteral("a b");
    // The lone surrogate is built with QChar because a string literal may not name one. It has no
    // valid UTF-8 form, so the expected result has U+FFFD in its place.
    QTest::newRow("half a surrogate pair") << (QStringLiteral("a") + QChar(0xd83d) + QStringLiteral("b"))
                                           << QStringLiteral("a\ufffdb");
    QTest::newRow("a whole surrogate pair stays") << QStringLiteral("a\U0001F600b") << QStringLiteral("a\U0001F600b");
    QTest::newRow("apostrophe, comma and letters stay") << QStringLiteral("O'Neil, \u00c5sa")
                                                       << QStringLiteral("O'Neil, \u00c5sa");
    // Format characters are removed, not blanked: the single blank in the result is the one
    // already typed after Bob. Left in, the override would show the following letters in reverse.
    QTest::newRow("right-to-left override") << QStringLiteral("Bob \u202eexe.live") << QStringLiteral("Bob exe.live");
    QTest::newRow("bidi embeddings and pop") << QStringLiteral("\u202aa\u202bb\u202cc\u202dd") << QStringLiteral("abcd");
    QTest::newRow("bidi isolates") << QStringLiteral("\u2066a\u2067b\u2068c\u2069") << QStringLiteral("abc");
    QTest::newRow("marks of direction") << QStringLiteral("a\u200eb\u200fc\u061cd") << QStringLiteral("abcd");
    QTest::newRow("zero-width joiners and spaces") << QStringLiteral("a\u200bb\u200cc\u200dd\u2060e\ufeff")
                                                   << QStringLiteral("abcde");
    // U+E0001 takes two UTF-16 units, and neither half is a format character by itself. The name
    // therefore has to be examined by code point, not by QChar.
    QTest::newRow("a format character beyond the BMP") << QStringLiteral("a\U000E0001b") << QStringLiteral("ab");
    QTest::newRow("soft hyphen") << QStringLiteral("Jo\u00adLee") << QStringLiteral("JoLee");
    // The order of steps matters. Cutting first would keep RecordNameLimit invisible characters,
    // drop Jo, and then clean the rest down to nothing.
    QTest::newRow("dropped before the cut, so the name keeps its letters")
        << (QString(RecordNameLimit, QChar(0x202e)) + QStringLiteral("Jo")) << QStringLiteral("Jo");
}

void TestRecordFile::nameLosesWhatWouldBreakTheLine()
{
    QFETCH(QString, name);
    QFETCH(QString, clean);
    QCOMPARE(sanitizeRecordName(name), clean);
}

void TestRecordFile::oldRecordIsReadWithoutFormatCharacters()
{
    // Written by an earlier build, which kept them.
    QVERIFY(writeFileBytes(QByteArray("12.5,\"12-19-\u2067\u202e1996\",\"Bob \u202eexe.live\u200d\"\r\n")));
    // The date is cleaned on reading like the name is: the two marks before 1996 vanish and plain
    // 12-19-1996 remains.
    const ReadResult stored = RecordFile().read();
    QCOMPARE(stored.status, ReadStatus::Found);
    QCOMPARE(stored.record.name, QStringLiteral("Bob exe.live"));
    QCOMPARE(stored.record.date, QStringLiteral("12-19-1996"));
}

void TestRecordFile::dateOfAnyYearIsWrittenAndReadBackWhole_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("four digits") << 1996 << QByteArray("12.5,\"02-18-1996\",\"Jo\"\r\n");
    QTest::newRow("five digits") << 10027 << QByteArray("12.5,\"02-18-10027\",\"Jo\"\r\n");
    QTest::newRow("the largest year") << std::numeric_limits<int>::max()
                                      << QByteArray("12.5,\"02-18-2147483647\",\"Jo\"\r\n");
    // The second dash is the minus sign of the year, after the dash that separates it from the
    // day. This value also has no positive counterpart in an int, so code that negates it before
    // printing would overflow.
    QTest::newRow("the smallest year") << std::numeric_limits<int>::min()
                                       << QByteArray("12.5,\"02-18--2147483648\",\"Jo\"\r\n");
}

void TestRecordFile::dateOfAnyYearIsWrittenAndReadBackWhole()
{
    QFETCH(int, year);
    QFETCH(QByteArray, line);
    // The dialog shows the date as recordDateText makes it; the file must hold the same.
    const Record record{Currency::fromTicks(50), recordDateText(Date{year, 2, 18}), QStringLiteral("Jo")};
    RecordFile file;
    QCOMPARE(file.write(record).status, WriteStatus::Written);
    QCOMPARE(fileBytes(), line);
    const ReadResult back = file.read();
    QCOMPARE(back.status, ReadStatus::Found);
    // Compares the record as a whole, so a long year must survive in the date text without being
    // cut or parsed back into a number.
    QCOMPARE(back.record, record);
}

void TestRecordFile::splitsAtCommasOutsideQuotes_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("a written line") << QStringLiteral("12.5,\"12-19-1996\",\"Anonymous\"")
                                    << QStringList{"12.5", "12-19-1996", "Anonymous"};
    QTest::newRow("comma inside quotes")
        << QStringLiteral("1,\"d\",\"a, b\"") << QStringList{"1", "d", "a, b"};
    // Blanks and tabs between a comma and an opening quote are skipped. Those inside the quotes
    // belong to the field, as the next row shows.
    QTest::newRow("blanks before an opening quote")
        << QStringLiteral("1,  \"d\",\t\"n\"") << QStringList{"1", "d", "n"};
    QTest::newRow("blanks inside quotes kept") << QStringLiteral("1,\"d\",\"  n  \"") << QStringList{"1", "d", "  n  "};
    QTest::newRow("text after the closing quote dropped")
        << QStringLiteral("1,\"d\"junk,\"n\" tail") << QStringList{"1", "d", "n"};
    // There is no escape for a quote. The field is a, and everything from b up to the next comma
    // or the end is dropped.
    QTest::newRow("quote inside a quoted field ends it")
        << QStringLiteral("1,\"d\",\"a\"b\"c\"") << QStringList{"1", "d", "a"};
    QTest::newRow("unquoted fields trimmed") << QStringLiteral("  12.5 , d ,n  ") << QStringList{"12.5", "d", "n"};
    // With no closing quote the later comma still counts as quoted, so the tail stays one field.
    // This lets a line cut short by the read limit keep its name.
    QTest::newRow("unclosed quote runs to the end")
        << QStringLiteral("1,\"d\",\"a, b") << QStringList{"1", "d", "a, b"};
    // The number of fields is one more than the number of separating commas, so two commas give
    // three empty fields. The empty line below is the exception, giving none where the rule would
    // give one.
    QTest::newRow("empty fields count") << QStringLiteral(",,") << QStringList{"", "", ""};
    QTest::newRow("trailing comma adds an empty field") << QStringLiteral("1,2,") << QStringList{"1", "2", ""};
    QTest::newRow("empty line has no field") << QString() << QStringList{};
}

void TestRecordFile::splitsAtCommasOutsideQuotes()
{
    QFETCH(QString, line);
    QFETCH(QStringList, fields);
    QCOMPARE(splitRecordLine(line), fields);
}

void TestRecordFile::readsStoredTimeAsFixedPoint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<qint64>("units");

    // Units are ten-thousandths: 12.5 becomes 125000. Integers hold such values exactly, so the
    // rows can compare for equality.
    QTest::newRow("half") << QStringLiteral("12.5") << true << qint64(125000);
    QTest::newRow("whole") << QStringLiteral("12") << true << qint64(120000);
    QTest::newRow("quarter") << QStringLiteral("0.25") << true << qint64(2500);
    QTest::newRow("no leading digit") << QStringLiteral(".25") << true << qint64(2500);
    QTest::newRow("no fraction digit") << QStringLiteral("12.") << true << qint64(120000);
    QTest::newRow("negative") << QStringLiteral("-1") << true << qint64(-10000);
    QTest::newRow("plus sign") << QStringLiteral("+3") << true << qint64(30000);
    // 1.23455 is 12345.5 units, and the half goes up to 12346. With a last digit of 4 the value
    // stays at 12345.
    QTest::newRow("fifth place rounds up") << QStringLiteral("1.23455") << true << qint64(12346);
    QTest::newRow("fifth place rounds down") << QStringLiteral("1.23454") << true << qint64(12345);
    QTest::newRow("largest") << QStringLiteral("922337203685477.5807") << true << qint64(9223372036854775807);
    // The smallest value is one unit further from zero than the largest, so it cannot be built as
    // a positive number and then negated. It is taken from numeric_limits because C++ has no
    // literal for it.
    QTest::newRow("smallest") << QStringLiteral("-922337203685477.5808") << true
                              << qint64(std::numeric_limits<qint64>::min());
    // One unit beyond the range must be refused, not wrapped or clamped. In the rows marked false
    // the units are a filler that the test does not compare.
    QTest::newRow("one past largest") << QStringLiteral("922337203685477.5808") << false << qint64(0);
    QTest::newRow("far too large") << QStringLiteral("99999999999999999999999") << false << qint64(0);
    QTest::newRow("empty") << QString() << false << qint64(0);
    QTest::newRow("mark alone") << QStringLiteral(".") << false << qint64(0);
    QTest::newRow("sign alone") << QStringLiteral("-") << false << qint64(0);
    QTest::newRow("not a number") << QStringLiteral("NaN") << false << qint64(0);
    QTest::newRow("infinity") << QStringLiteral("inf") << false << qint64(0);
    QTest::newRow("exponent") << QStringLiteral("1e3") << false << qint64(0);
    QTest::newRow("comma as mark") << QStringLiteral("12,5") << false << qint64(0);
    QTest::newRow("inner blank") << QStringLiteral("12 5") << false << qint64(0);
    QTest::newRow("leading blank") << QStringLiteral(" 12") << false << qint64(0);
    QTest::newRow("two marks") << QStringLiteral("1.2.3") << false << qint64(0);
    // These are Arabic-Indic digits, which a Unicode-wide digit test such as QChar::isDigit would
    // accept. Just ASCII 0 to 9 may count.
    QTest::newRow("digits of another script") << QStringLiteral("\u0661\u0662") << false << qint64(0);
}

void TestRecordFile::readsStoredTimeAsFixedPoint()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(qint64, units);

    const std::optional<Currency> parsed = Currency::parse(text);
    QCOMPARE(parsed.has_value(), valid);
    // A refused text leaves the optional empty, and reading through an empty optional is undefined
    // behaviour.
    if (valid)
        QCOMPARE(parsed->units(), units);
}

void TestRecordFile::damagedFileReadsAsNoRecord_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<ReadStatus>("status");
    QTest::addColumn<QString>("time");

    // Repeatable noise: 37 is odd, so i * 37 + 11 modulo 256 passes through all 256 byte values
    // before it repeats, 16 times over in 4096 bytes. Zero bytes, quotes, commas and line ends are
    // thus all present.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 37 + 11) % 256));
    const QByteArray good("12.5,\"12-19-1996\",\"Jo\"\r\n");

    // An empty file is Damaged, not Absent: the file is there but holds no record.
    QTest::newRow("empty") << QByteArray() << ReadStatus::Damaged << QString();
    QTest::newRow("garbage") << QByteArray("hello, world\r\n") << ReadStatus::Damaged << QString();
    QTest::newRow("lone number") << QByteArray("12.5\r\n") << ReadStatus::Damaged << QString();
    QTest::newRow("two fields") << QByteArray("12.5,\"12-19-1996\"\r\n") << ReadStatus::Damaged << QString();
    QTest::newRow("negative time") << QByteArray("-5,\"12-19-1996\",\"Eve\"\r\n") << ReadStatus::Damaged << QString();
    QTest::newRow("not a number") << QByteArray("NaN,\"12-19-1996\",\"Eve\"\r\n") << ReadStatus::Damaged << QString();
    QTest::newRow("time out of range")
        << QByteArray("99999999999999999999,\"12-19-1996\",\"Eve\"\r\n") << ReadStatus::Damaged << QString();
    QTest::newRow("binary") << binary << ReadStatus::Damaged << QString();
    // The reader does not search on for a good line. The valid record in the second line must not
    // be found.
    QTest::newRow("only the first line counts")
        << (QByteArray("junk\r\n") + good) << ReadStatus::Damaged << QString();
    // Three mebibytes with no line end check that a reader looking for the end of the line still
    // finishes with a plain Damaged.
    QTest::newRow("huge file of digits without a line end")
        << QByteArray(3 * 1024 * 1024, '9') << ReadStatus::Damaged << QString();
    QTest::newRow("good line, then binary") << (good + binary) << ReadStatus::Found << QStringLiteral("12.5");
    QTest::newRow("good line, then megabytes")
        << (good + QByteArray(3 * 1024 * 1024, 'x')) << ReadStatus::Found << QStringLiteral("12.5");
    QTest::newRow("line feed alone ends the line")
        << QByteArray("12.5,\"12-19-1996\",\"Jo\"\nrest") << ReadStatus::Found << QStringLiteral("12.5");
    QTest::newRow("no line end") << QByteArray("12.5,\"12-19-1996\",\"Jo\"") << ReadStatus::Found << QStringLiteral("12.5");
    // Zero is the lowest time accepted. The row with -5 shows that a negative one makes the whole
    // line Damaged although the number itself parses.
    QTest::newRow("zero is a time") << QByteArray("0,\"12-19-1996\",\"Jo\"\r\n") << ReadStatus::Found << QStringLiteral("0");
}

void TestRecordFile::damagedFileReadsAsNoRecord()
{
    QFETCH(QByteArray, content);
    QFETCH(ReadStatus, status);
    QFETCH(QString, time);

    QVERIFY(writeFileBytes(content));
    RecordFile file;
    // exists() answers for the file, not for its content, so it is true in the Damaged rows as
    // well.
    QVERIFY(file.exists());
    const ReadResult result = file.read();
    QCOMPARE(result.status, status);
    // The rows expecting Damaged carry an empty time, so there is nothing to compare.
    if (status == ReadStatus::Found)
        QCOMPARE(result.record.time.toString(), time);
    // Reading never changes the file.
    QCOMPARE(fileBytes(), content);
}

void TestRecordFile::readsOnlyTheHeadOfAHugeLine()
{
    // A name far longer than the read limit: the time still counts, and the name shows that
    // no more than the head of the file was taken in.
    const QByteArray content = QByteArray("7.75,\"12-19-1996\",\"") + QByteArray(2 * 1024 * 1024, 'n') + "\"\r\n";
    QVERIFY(writeFileBytes(content));

    const ReadResult result = RecordFile().read();
    QCOMPARE(result.status, ReadStatus::Found);
    // 7.75 seconds are 31 quarter-second ticks.
    QCOMPARE(result.record.time, Currency::fromTicks(31));
    QVERIFY(!result.record.name.isEmpty());
    // The limit covers the time and date in front of the name too, so the name has to be shorter
    // than the limit. Its closing quote lies two mebibytes on, which makes this rest on an
    // unclosed quote running to the end.
    QVERIFY(result.record.name.size() < RecordReadLimit);
}

void TestRecordFile::onlyARegularFileNamedExactlyRecordDatCounts_data()
{
    QTest::addColumn<NotARecord>("kind");
    QTest::newRow("folder named record.dat") << NotARecord::Folder;
    QTest::newRow("file named RECORD.DAT") << NotARecord::UpperCaseName;
    QTest::newRow("file named record.dat.bak") << NotARecord::LongerName;
    QTest::newRow("link to a folder") << NotARecord::LinkToFolder;
    QTest::newRow("dangling link") << NotARecord::DanglingLink;
#ifdef Q_OS_UNIX
    // The row exists just where mkfifo does. The enumerator itself is declared on every platform.
    QTest::newRow("pipe named record.dat") << NotARecord::Pipe;
#endif
}

void TestRecordFile::onlyARegularFileNamedExactlyRecordDatCounts()
{
    QFETCH(NotARecord, kind);
    const QString name = QLatin1String(RecordFileName);
    // A perfectly valid line, so that in the cases that write it the file name is the sole reason
    // for it not to count.
    const QByteArray good("12.5,\"12-19-1996\",\"Jo\"\r\n");
    switch (kind) {
    case NotARecord::Folder:
        QVERIFY(QDir::current().mkdir(name));
        break;
    case NotARecord::UpperCaseName:
        QVERIFY(writeFileBytes(good, QStringLiteral("RECORD.DAT")));
        break;
    case NotARecord::LongerName:
        QVERIFY(writeFileBytes(good, QStringLiteral("record.dat.bak")));
        break;
    case NotARecord::LinkToFolder:
        QVERIFY(QDir::current().mkdir(QStringLiteral("elsewhere")));
        // The link target is relative and is resolved from the folder the link lies in, here the
        // scratch directory.
        QVERIFY(QFile::link(QStringLiteral("elsewhere"), name));
        break;
    case NotARecord::DanglingLink:
        // The target is never created. The name is taken in the directory, yet following it leads
        // to no file.
        QVERIFY(QFile::link(QStringLiteral("nowhere.dat"), name));
        break;
    // The label stays outside the #ifdef so that the switch names every enumerator on all
    // platforms.
    case NotARecord::Pipe:
#ifdef Q_OS_UNIX
        // Opening a pipe for reading would wait for a writer forever.
        QCOMPARE(::mkfifo(name.toLocal8Bit().constData(), 0600), 0);
#endif
        break;
    }

    RecordFile file;
    // exists() and read() have to agree: something that is not a regular file of that exact name
    // is Absent, not Damaged or Failed.
    QVERIFY(!file.exists());
    QCOMPARE(file.read().status, ReadStatus::Absent);
}

void TestRecordFile::unreadableFileIsReportedWithReason()
{
    const QByteArray good("12.5,\"12-19-1996\",\"Jo\"\r\n");
    QVERIFY(writeFileBytes(good));
    test::FailingRecordFile file;
    // The fake reports this errno from the read, since a real I/O error cannot be caused on
    // demand. The file on disk is good, so Failed can come from the injected error alone.
    file.readError = EIO;

    const ReadResult result = file.read();
    QCOMPARE(result.status, ReadStatus::Failed);
    // This is the usual English text of the C library for EIO, so the comparison depends on the
    // locale the test runs in.
    QCOMPARE(result.reason, QStringLiteral("Input/output error"));
    QCOMPARE(fileBytes(), good);
}

void TestRecordFile::emptyFileIsCreatedAndReadsAsNoRecord()
{
    RecordFile file;
    QVERIFY(!file.exists());
    QCOMPARE(file.createEmpty().status, WriteStatus::Written);

    const QFileInfo info{QLatin1String(RecordFileName)};
    QVERIFY(info.isFile());
    QCOMPARE(info.size(), qint64(0));
    QVERIFY(file.exists());
    // The empty file is present for exists() but yields no record, the same outcome as the empty
    // row among the damaged files.
    QCOMPARE(file.read().status, ReadStatus::Damaged);
    // The record file must be the one entry, which shows that creating it left no temporary or
    // lock file beside it.
    QCOMPARE(entriesHere(), QStringList{QLatin1String(RecordFileName)});
}

void TestRecordFile::failedWriteLeavesOldFileByteIdentical_data()
{
    QTest::addColumn<bool>("createEmpty");
    // Selects the step that fails: false for writing the bytes, true for syncing them to disk.
    QTest::addColumn<bool>("atSync");
    QTest::newRow("replacing with a record") << false << false;
    QTest::newRow("emptying for a first record") << true << false;
    // Delayed allocation: every write is taken and the full disk shows only when syncing.
    QTest::newRow("replacing, the disk full at the sync") << false << true;
}

void TestRecordFile::failedWriteLeavesOldFileByteIdentical()
{
    QFETCH(bool, createEmpty);
    QFETCH(bool, atSync);
    const QByteArray old("12.5,\"12-19-1996\",\"Jo\"\r\n");
    QVERIFY(writeFileBytes(old));

    // The conditional below yields one of the two fields itself, not a copy, so ENOSPC lands in
    // exactly one of them. The other step is left to succeed.
    test::FailingRecordFile file;
    (atSync ? file.syncError : file.writeError) = ENOSPC;
    // 7 ticks are 1.75 seconds, and date and name differ from the old line as well, so a write
    // that got through even in part would change the bytes compared below.
    const Record faster{Currency::fromTicks(7), QStringLiteral("01-02-2003"), QStringLiteral("Max")};
    const WriteResult result = createEmpty ? file.createEmpty() : file.write(faster);

    QCOMPARE(result.status, WriteStatus::Failed);
    QCOMPARE(result.reason, QStringLiteral("No space left on device"));
    // Emptying must be as careful as replacing: truncating the file in place would already have
    // lost the old record by the time the error appears.
    QCOMPARE(fileBytes(), old);
    // The half-written temporary file is gone too.
    QCOMPARE(entriesHere(), QStringList{QLatin1String(RecordFileName)});
}

void TestRecordFile::writingOverAFolderFailsAndKeepsTheFolder()
{
    const QString name = QLatin1String(RecordFileName);
    QVERIFY(QDir::current().mkdir(name));
    // A file inside makes the folder non-empty, so the test also notices if its content is removed
    // or moved away.
    QVERIFY(writeFileBytes("keep", name + QStringLiteral("/inside.txt")));

    RecordFile file;
    const Record record{Currency::fromTicks(50), RecordDate, QStringLiteral("Jo")};
    // Both calls in the braces run, in order, before the loop body sees the first result. The
    // checks after the loop therefore cover the folder after both attempts.
    for (const WriteResult &result : {file.createEmpty(), file.write(record)}) {
        QCOMPARE(result.status, WriteStatus::Failed);
        QVERIFY(!result.reason.isEmpty());
    }
    QVERIFY(QFileInfo(name).isDir());
    QCOMPARE(fileBytes(name + QStringLiteral("/inside.txt")), QByteArray("keep"));
    QCOMPARE(entriesHere(), QStringList{name});
}

void TestRecordFile::longestNameIsCutAndReadsBackWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");

    const QString limit(RecordNameLimit, QLatin1Char('n'));
    QTest::newRow("at the limit") << limit << limit;
    QTest::newRow("far past the 4 KB the reader takes") << QString(5000, QLatin1Char('n')) << limit;
    // Three bytes of UTF-8 each, the widest a UTF-16 unit becomes.
    const QString wide(RecordNameLimit, QChar(0x20ac));
    // U+20AC is one UTF-16 unit but three bytes, and the limit counts units: twice the limit is
    // cut to RecordNameLimit letters, which fill three times as many bytes.
    QTest::newRow("widest letters") << (wide + wide) << wide;
    // A character outside the BMP that would straddle the limit is left out whole.
    const QString pair = QStringLiteral("\U0001F600");
    // One unit short of the limit, so the pair that follows takes the last place and one beyond
    // it. A cut by units alone would leave half a pair, which cleaning would turn into U+FFFD.
    const QString before(RecordNameLimit - 1, QLatin1Char('n'));
    QTest::newRow("a surrogate pair across the limit") << (before + pair) << before;
}

void TestRecordFile::longestNameIsCutAndReadsBackWhole()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    // The widest time there is: what the reader takes in must hold the longest line.
    const Record record{Currency::fromUnits(std::numeric_limits<qint64>::max()), RecordDate, name};
    // The time takes 20 characters as 922337203685477.5807. Together with the row of three-byte
    // letters this measures the longest line expected for this date against the constant, so
    // raising the name limit without the line limit fails here.
    QVERIFY(formatRecordLine(record).size() <= RecordLongestLine);

    RecordFile file;
    QCOMPARE(file.write(record).status, WriteStatus::Written);
    const ReadResult back = file.read();
    QCOMPARE(back.status, ReadStatus::Found);
    QCOMPARE(back.record.time, record.time);
    QCOMPARE(back.record.name, stored);
}

void TestRecordFile::recordStaysInTheFolderTheGameStartedIn()
{
    // The game changes its current directory, or the folder goes: the record never moves.
    const QString started = QDir::currentPath();
    // Has to be constructed before the directory changes, since the path is taken from the current
    // directory at that moment.
    RecordFile file;
    QTemporaryDir other;
    QVERIFY(other.isValid());
    QVERIFY(QDir::setCurrent(other.path()));

    const Record record{Currency::fromTicks(50), RecordDate, QStringLiteral("Jo")};
    QCOMPARE(file.write(record).status, WriteStatus::Written);
    // The path is absolute, so both the write and the later read reach the same file although the
    // process is now elsewhere.
    QCOMPARE(file.path(), started + QStringLiteral("/record.dat"));
    QCOMPARE(fileBytes(started + QStringLiteral("/record.dat")), formatRecordLine(record));
    QVERIFY(!QFileInfo::exists(other.path() + QStringLiteral("/record.dat")));
    QCOMPARE(file.read().record, record);
    // Goes back before the temporary directory is removed at the end of the scope, so that the
    // process does not stand in a folder being deleted.
    QVERIFY(QDir::setCurrent(started));
}

void TestRecordFile::lockGoesToAPrivateFolderOrNowhere_data()
{
    QTest::addColumn<QString>("runtime"); // "private", "open to others", "unset", "no free inode"
    QTest::addColumn<QString>("home");    // "writable", "missing"
    QTest::addColumn<QString>("lockIn");  // "runtime", "cache", "nowhere"
    QTest::newRow("the player's runtime folder") << "private" << "writable" << "runtime";
    QTest::newRow("a runtime folder open to others is passed over") << "open to others" << "writable" << "cache";
    QTest::newRow("no runtime folder") << "unset" << "writable" << "cache";
    QTest::newRow("neither: written unlocked") << "unset" << "missing" << "nowhere";
    // The runtime folder is the player's but has no room for another file: the next place.
    QTest::newRow("a runtime folder without a free inode is passed over") << "no free inode" << "writable" << "cache";
    QTest::newRow("a full runtime folder and no home: written unlocked") << "no free inode" << "missing" << "nowhere";
}

void TestRecordFile::lockGoesToAPrivateFolderOrNowhere()
{
    QFETCH(QString, runtime);
    QFETCH(QString, home);
    QFETCH(QString, lockIn);
    const QByteArray saved[] = {qgetenv("XDG_RUNTIME_DIR"), qgetenv("XDG_CACHE_HOME"), qgetenv("HOME")};
    const auto restore = qScopeGuard([&saved] {
        qputenv("XDG_RUNTIME_DIR", saved[0]);
        if (saved[1].isEmpty())
            qunsetenv("XDG_CACHE_HOME");
        else
            qputenv("XDG_CACHE_HOME", saved[1]);
        qputenv("HOME", saved[2]);
    });
    QTemporaryDir places;
    QVERIFY(places.isValid());
    const QString runtimeDir = places.filePath(QStringLiteral("runtime"));
    const QString homeDir = places.filePath(QStringLiteral("home"));
    QVERIFY(QDir().mkdir(runtimeDir));
    QVERIFY(::chmod(QFile::encodeName(runtimeDir).constData(), runtime == QLatin1String("open to others") ? 0755 : 0700) == 0);
    bool mounted = false;
    const auto unmount = qScopeGuard([&] {
        if (mounted)
            ::umount2(QFile::encodeName(runtimeDir).constData(), MNT_DETACH);
    });
    if (runtime == QLatin1String("no free inode")) {
        if (::geteuid() != 0)
            QSKIP("mounting a file system without free inodes needs root");
        // Its one inode is the folder itself.
        mounted = ::mount("tmpfs", QFile::encodeName(runtimeDir).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                          "size=64k,nr_inodes=1,mode=0700") == 0;
        if (!mounted)
            QSKIP(qPrintable(QStringLiteral("this system does not let the test mount a tmpfs: ")
                             + QString::fromLocal8Bit(std::strerror(errno))));
        QVERIFY(!writeFileBytes(QByteArray(), runtimeDir + QStringLiteral("/probe")));
    }
    if (home == QLatin1String("writable"))
        QVERIFY(QDir().mkdir(homeDir));
    if (runtime == QLatin1String("unset"))
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir));
    qunsetenv("XDG_CACHE_HOME");
    // A home that is missing cannot be made either: its parent is a file.
    qputenv("HOME", QFile::encodeName(home == QLatin1String("writable") ? homeDir : places.filePath(QStringLiteral("file/home"))));
    QVERIFY(writeFileBytes(QByteArray(), places.filePath(QStringLiteral("file"))));

    RecordFile file;
    const Record record{Currency::fromTicks(50), RecordDate, QStringLiteral("Jo")};
    QCOMPARE(file.write(record).status, WriteStatus::Written);
    QCOMPARE(fileBytes(), formatRecordLine(record));
    const QString lock = file.lockPath();
    if (lockIn == QLatin1String("nowhere")) {
        QVERIFY2(lock.isEmpty(), qPrintable(lock));
        return;
    }
    const QString folder = lockIn == QLatin1String("runtime") ? runtimeDir : homeDir + QStringLiteral("/.cache/zorvane");
    QCOMPARE(QFileInfo(lock).absolutePath(), folder);
    QVERIFY(QFileInfo(lock).fileName().startsWith(QLatin1String("zorvane-record-")));
    QVERIFY(QFileInfo::exists(lock));
    QCOMPARE(QFileInfo(folder).permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
                                                | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
             QFileDevice::Permissions());
    // Nothing beside the record.
    QCOMPARE(QDir().entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{"record.dat"});
}

// Provides main() with a QCoreApplication, so the tests run without a display. The moc output is
// included below because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
