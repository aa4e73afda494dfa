// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Best Record dialog in the player's language: a winner who gave no name is shown as the
// language's word for "Anonymous" (the record file keeps the English word), the seconds take
// the plural form their count asks, and the reader's summary says the same. Under English
// both stay as stored and as the design writes them.
#include "referee/recordfile.h"
#include "referee/ui/form2.h"

#include <QLabel>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace zv;

class TestRecordShown : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void nameAndSecondsInTheLanguage_data();
    void nameAndSecondsInTheLanguage();

private:
    std::unique_ptr<QTranslator> m_translator;
};

void TestRecordShown::cleanup()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator.reset();
}

void TestRecordShown::nameAndSecondsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("unit");
    const QString anonymous = QStringLiteral("Anonymous");
    QTest::newRow("English, one second") << QString() << 4 << anonymous << anonymous << QStringLiteral("1 seconds ");
    QTest::newRow("English, a name") << QString() << 50 << QStringLiteral("Ann") << QStringLiteral("Ann") << QStringLiteral(" seconds ");
    QTest::newRow("German, one second") << "de" << 4 << anonymous << QStringLiteral("Anonym") << QStringLiteral(" Sekunde ");
    QTest::newRow("German, a quarter past one") << "de" << 5 << anonymous << QStringLiteral("Anonym") << QStringLiteral(" Sekunden ");
    QTest::newRow("German, the name kept") << "de" << 8 << QStringLiteral("Anonymus") << QStringLiteral("Anonymus") << QStringLiteral(" Sekunden ");
    QTest::newRow("French, a half past one") << "fr" << 6 << anonymous << QStringLiteral("Anonyme") << QStringLiteral(" seconde ");
    QTest::newRow("French, a half past two") << "fr" << 10 << anonymous << QStringLiteral("Anonyme") << QStringLiteral(" secondes ");
    QTest::newRow("Polish, two") << "pl" << 8 << anonymous << QStringLiteral("Anonim") << QStringLiteral(" sekundy ");
    QTest::newRow("Polish, five") << "pl" << 20 << anonymous << QStringLiteral("Anonim") << QStringLiteral(" sekund ");
    QTest::newRow("Polish, a half past five") << "pl" << 22 << anonymous << QStringLiteral("Anonim") << QStringLiteral(" sekundy ");
    QTest::newRow("Russian, twenty-one") << "ru" << 84 << anonymous << QStringLiteral("Аноним") << QStringLiteral(" секунда ");
    QTest::newRow("Russian, eleven") << "ru" << 44 << anonymous << QStringLiteral("Аноним") << QStringLiteral(" секунд ");
    QTest::newRow("Spanish, one") << "es" << 4 << anonymous << QStringLiteral("Anónimo") << QStringLiteral(" segundo ");
}

void TestRecordShown::nameAndSecondsInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, ticks);
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(QString, unit);
    if (!language.isEmpty()) {
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
        QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    }
    const Record record{Currency::fromTicks(static_cast<std::int16_t>(ticks)), QStringLiteral("12-19-1996"), stored};
    const std::unique_ptr<Form2> dialog = std::make_unique<Form2>(record);
    const auto *name = dialog->findChild<QLabel *>(QStringLiteral("SSPanel1"));
    const auto *seconds = dialog->findChild<QLabel *>(QStringLiteral("SSPanel2"));
    QVERIFY(name && seconds);
    QCOMPARE(name->text(), shown);
    QVERIFY2(seconds->text().endsWith(unit), qPrintable(seconds->text()));
    // The reader hears the name as shown and the same unit, in the sentence's own case.
    QVERIFY2(dialog->accessibleDescription().contains(shown), qPrintable(dialog->accessibleDescription()));
    QVERIFY2(dialog->accessibleDescription().contains(unit.trimmed()), qPrintable(dialog->accessibleDescription()));
}

QTEST_MAIN(TestRecordShown)
#include "tst_recordshown.moc"
