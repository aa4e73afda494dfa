// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record file is the same in every language: the game's translation and the C library's
// locale set as a player's desktop sets them, the bytes written are those written under C
// (time, date, the default name, the encoding of a typed one), and a record written under one
// locale reads back under another.
#include "fakes/fakes.h"
#include "fakes/recordfakes.h"
#include "board/board.h"
#include "referee/bestrecord.h"
#include "referee/recordfile.h"
#include "referee/shownforms.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTranslator>

#include <clocale>
#include <memory>

using namespace zv;
using zv::test::fileBytes;

namespace {

// The first record with no name typed, then a faster one with a name beyond ASCII.
const QByteArray FirstLine("3.25,\"12-19-1996\",\"Anonymous\"\r\n");
const QByteArray SecondLine("1.5,\"12-19-1996\",\"J\xc3\xbcrgen \xc3\x84.\"\r\n");
const QString SecondName = QStringLiteral("J\u00fcrgen \u00c4.");

} // namespace

class TestRecordLocale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void recordBytesDoNotDependOnTheLocale_data();
    void recordBytesDoNotDependOnTheLocale();

private:
    // Switches the C library, Qt's default locale and the game's texts to `locale`.
    bool speak(const QString &locale, const QString &language);

    QString m_locales;
    QStringList m_made;
    std::unique_ptr<QTranslator> m_translator;
};

void TestRecordLocale::initTestCase()
{
    // The locales are made once per build folder (a fresh machine has none but C), in a folder
    // of their own that the C library is pointed at.
    m_locales = qEnvironmentVariable("ZV_TEST_LOCPATH");
    if (m_locales.isEmpty())
        QSKIP("ZV_TEST_LOCPATH names no folder of locales (the build makes them in tests/locales)");
    for (const char *name : {"de_DE", "fr_FR", "ru_RU", "pl_PL"}) {
        if (QFileInfo(QDir(m_locales).filePath(QLatin1String(name) + QStringLiteral(".UTF-8"))).isDir())
            m_made << QLatin1String(name);
    }
    qputenv("LOCPATH", QFile::encodeName(m_locales));
}

void TestRecordLocale::cleanup()
{
    speak(QStringLiteral("C"), QString());
}

bool TestRecordLocale::speak(const QString &locale, const QString &language)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    qputenv("LANG", locale.toLatin1());
    qputenv("LC_ALL", locale.toLatin1());
    if (!std::setlocale(LC_ALL, ""))
        return false;
    QLocale::setDefault(QLocale(locale.section(QLatin1Char('.'), 0, 0)));
    // The times and dates shown take the language's forms, as in the game; the file must not.
    forms::setLanguage(language.isEmpty() ? std::nullopt
                                          : std::optional<QLocale>(QLocale(locale.section(QLatin1Char('.'), 0, 0))));
    if (language.isEmpty())
        return true;
    m_translator = std::make_unique<QTranslator>();
    return m_translator->load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR))
        && QCoreApplication::installTranslator(m_translator.get());
}

void TestRecordLocale::recordBytesDoNotDependOnTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    // Where the record is read back.
    QTest::addColumn<QString>("otherLocale");
    QTest::addColumn<QString>("otherLanguage");
    QTest::newRow("C, read under German") << "C" << "" << "de_DE.UTF-8" << "de";
    QTest::newRow("German, read under C") << "de_DE.UTF-8" << "de" << "C" << "";
    QTest::newRow("French, read under Russian") << "fr_FR.UTF-8" << "fr" << "ru_RU.UTF-8" << "ru";
    QTest::newRow("Russian, read under C") << "ru_RU.UTF-8" << "ru" << "C" << "";
    QTest::newRow("Polish, read under French") << "pl_PL.UTF-8" << "pl" << "fr_FR.UTF-8" << "fr";
}

void TestRecordLocale::recordBytesDoNotDependOnTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, otherLocale);
    QFETCH(QString, otherLanguage);
    for (const QString &name : {locale, otherLocale}) {
        if (name != QLatin1String("C") && !m_made.contains(name.section(QLatin1Char('.'), 0, 0)))
            QSKIP(qPrintable(QStringLiteral("localedef cannot make %1 here (Debian's locales package "
                                            "holds the sources)").arg(name)));
    }

    test::ScratchCurrentDir dir;
    QVERIFY(dir.isValid());
    QVERIFY2(speak(locale, language), qPrintable(QStringLiteral("cannot switch to %1").arg(locale)));
    if (!language.isEmpty())
        QVERIFY(QCoreApplication::translate("zv::Referee", "You lost") != QLatin1String("You lost"));

    Board board;
    test::ScriptedDialogs dialogs;
    test::FixedClock clock;
    test::RecordingView view;
    RecordFile file;
    BestRecord check(board, dialogs, clock, view, file);
    dialogs.typed = {QString(), SecondName};
    check.checkRecord(Currency::fromTicks(13));
    QCOMPARE(fileBytes(QStringLiteral("record.dat")), FirstLine);
    check.checkRecord(Currency::fromTicks(6));
    QCOMPARE(fileBytes(QStringLiteral("record.dat")), SecondLine);
    // The dialog shows the record as the file holds it.
    QCOMPARE(view.shown.size(), 2);
    QCOMPARE(view.shown.last().name, SecondName);

    QVERIFY(speak(otherLocale, otherLanguage));
    RecordFile again;
    const ReadResult read = again.read();
    QCOMPARE(read.status, ReadStatus::Found);
    QCOMPARE(read.record.time.toString(), QStringLiteral("1.5"));
    QCOMPARE(read.record.date, QStringLiteral("12-19-1996"));
    QCOMPARE(read.record.name, SecondName);
}

QTEST_GUILESS_MAIN(TestRecordLocale)
#include "tst_recordlocale.moc"
