// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the player reads of times, dates and the system's reasons in each language the game
// speaks: the game's own forms under English (as record.dat writes them), the language's under
// the others, and the months named when spoken in every one.
#include "referee/currency.h"
#include "referee/referee.h"
#include "referee/shownforms.h"
#include "referee/systemreason.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

#include <cerrno>
#include <cstring>
#include <locale.h>
#include <memory>

using namespace zv;

class TestLanguageForms : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void timesAndDatesTakeTheLanguagesForms_data();
    void timesAndDatesTakeTheLanguagesForms();
    void aTextThatIsNoDateIsShownAsStored_data();
    void aTextThatIsNoDateIsShownAsStored();
    void systemReasonsAreTheCLibrarysWordsInEnglish();
    void systemReasonsAreInTheLanguage_data();
    void systemReasonsAreInTheLanguage();

private:
    // Gives the game's texts and forms of `language` ("" for English), as the game sets them.
    void speak(const QString &language, const QString &locale);

    std::unique_ptr<QTranslator> m_translator;
};

void TestLanguageForms::cleanup()
{
    speak(QString(), QString());
}

void TestLanguageForms::speak(const QString &language, const QString &locale)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    forms::setLanguage(std::nullopt);
    if (language.isEmpty())
        return;
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
    forms::setLanguage(QLocale(locale));
}

void TestLanguageForms::timesAndDatesTakeTheLanguagesForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    // 8.5 s on the 4th of January, which mm-dd-yyyy gives as 01-04-2027.
    QTest::newRow("English, as record.dat") << "" << "" << "8.5" << "01-04-2027" << "4 January 2027";
    QTest::newRow("German") << "de" << "de_DE" << "8,5" << "04.01.2027" << "4. Januar 2027";
    QTest::newRow("Austrian German") << "de" << "de_AT" << "8,5" << "04.01.2027" << "4. Jänner 2027";
    QTest::newRow("French") << "fr" << "fr_FR" << "8,5" << "04/01/2027" << "4 janvier 2027";
    QTest::newRow("Spanish") << "es" << "es_ES" << "8,5" << "4/1/2027" << "4 de enero de 2027";
    QTest::newRow("Italian") << "it" << "it_IT" << "8,5" << "04/01/2027" << "4 gennaio 2027";
    QTest::newRow("Brazilian") << "pt_BR" << "pt_BR" << "8,5" << "04/01/2027" << "4 de janeiro de 2027";
    QTest::newRow("Dutch") << "nl" << "nl_NL" << "8,5" << "04-01-2027" << "4 januari 2027";
    QTest::newRow("Polish") << "pl" << "pl_PL" << "8,5" << "4.01.2027" << "4 stycznia 2027";
    QTest::newRow("Russian") << "ru" << "ru_RU" << "8,5" << "04.01.2027" << "4 января 2027";
}

void TestLanguageForms::timesAndDatesTakeTheLanguagesForms()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(QString, seconds);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    speak(language, locale);
    QCOMPARE(forms::seconds(Currency::fromTicks(34)), seconds);
    // As the win boxes give it, with the blank of its sign.
    QCOMPARE(Referee::timeText(34), QLatin1Char(' ') + seconds);
    // Whole seconds have no decimal sign in any language.
    QCOMPARE(forms::seconds(Currency::fromTicks(48)), QStringLiteral("12"));
    QCOMPARE(forms::shownDate(u"01-04-2027"), shown);
    QCOMPARE(forms::spokenDate(u"01-04-2027"), spoken);
}

void TestLanguageForms::aTextThatIsNoDateIsShownAsStored_data()
{
    QTest::addColumn<QString>("stored");
    QTest::newRow("day and month swapped past 12") << "13-31-2027";
    QTest::newRow("another separator") << "01/04/2027";
    QTest::newRow("markup") << "<b>01-04-2027</b>";
    QTest::newRow("empty") << "";
}

void TestLanguageForms::aTextThatIsNoDateIsShownAsStored()
{
    QFETCH(QString, stored);
    speak(QStringLiteral("de"), QStringLiteral("de_DE"));
    QCOMPARE(forms::shownDate(stored), stored);
    QCOMPARE(forms::spokenDate(stored), stored);
}

void TestLanguageForms::systemReasonsAreTheCLibrarysWordsInEnglish()
{
    const locale_t plain = newlocale(LC_ALL_MASK, "C", locale_t(0));
    QVERIFY(plain != locale_t(0));
    for (int error = 1; error < 134; ++error)
        QCOMPARE(systemReason(error), QString::fromLocal8Bit(strerror_l(error, plain)));
    freelocale(plain);
}

void TestLanguageForms::systemReasonsAreInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("reason");
    QTest::newRow("de: a folder") << "de" << EISDIR << "Ist ein Verzeichnis";
    QTest::newRow("de: refused") << "de" << EACCES << "Keine Berechtigung";
    QTest::newRow("fr: a folder") << "fr" << EISDIR << "Est un dossier";
    QTest::newRow("fr: full") << "fr" << ENOSPC << "Aucun espace disponible sur le périphérique";
    QTest::newRow("es: read-only") << "es" << EROFS << "Sistema de ficheros de solo lectura";
    QTest::newRow("it: refused") << "it" << EACCES << "Permesso negato";
    QTest::newRow("pt_BR: a folder") << "pt_BR" << EISDIR << "É um diretório";
    QTest::newRow("nl: full") << "nl" << ENOSPC << "Geen ruimte meer over op apparaat";
    QTest::newRow("pl: refused") << "pl" << EACCES << "Brak dostępu";
    QTest::newRow("ru: a folder") << "ru" << EISDIR << "Это каталог";
}

void TestLanguageForms::systemReasonsAreInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(int, error);
    QFETCH(QString, reason);
    speak(language, language);
    QCOMPARE(systemReason(error), reason);
}

QTEST_GUILESS_MAIN(TestLanguageForms)
#include "tst_languageforms.moc"
