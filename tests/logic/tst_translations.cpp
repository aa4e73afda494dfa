// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every translation of the game, message by message: finished, with the English text's
// placeholders, its blanks at either end and its menu accelerator; and every text the code
// marks for translation present in every language, so a new one cannot ship in English alone.
#include "board/playmode.h"
#include "board/timecount.h"
#include "board/readertexts.h"
#include "fakes/hangguard.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    QString translation; // the first form of a text with plural forms
    QString type; // "unfinished", "vanished", "obsolete" or empty
    bool numerus = false;
    QStringList forms; // every plural form, of a text that has them
};

QList<Message> readTs(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            message = Message{context, {}, {}, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.numerus) {
                message.translation = xml.readElementText();
                messages.append(message);
                continue;
            }
            // The plural forms, each its own element inside the translation.
            while (xml.readNextStartElement()) {
                if (xml.name() == QLatin1String("numerusform"))
                    message.forms << xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
            message.translation = message.forms.value(0);
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QString keyOf(const Message &m)
{
    return m.context + QLatin1Char('\x1f') + m.source + QLatin1Char('\x1f') + m.comment;
}

QString languageOf(const QString &tsName)
{
    return tsName.section(QLatin1Char('.'), 0, 0).mid(8);
}

// What the sources mark for translation today: lupdate over them into a scratch catalogue.
QList<Message> markedInTheSources(QString *error)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        *error = QStringLiteral("no scratch folder");
        return {};
    }
    const QString fresh = scratch.filePath(QStringLiteral("zorvane_xx.ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    for (const char *folder : {"app", "board", "flow", "referee", "opponent", "tips"})
        arguments << QDir(QStringLiteral(ZV_SOURCE_DIR)).filePath(QLatin1String(folder));
    arguments << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZV_LUPDATE), arguments);
    if (!lupdate.waitForFinished(zv::test::HangGuardMs)) {
        *error = lupdate.errorString();
        return {};
    }
    if (lupdate.exitCode() != 0) {
        *error = QString::fromLocal8Bit(lupdate.readAllStandardError());
        return {};
    }
    return readTs(fresh, error);
}

// A number the player reads with a unit after it: "%1 seconds", "in%1 seconds".
bool countsSomething(const QString &source)
{
    static const QRegularExpression count(
        QStringLiteral("%(\\d+|n) ?(seconds|minutes|hours|games|moves|wins|losses|draws|times|points)\\b"));
    return count.match(source).hasMatch();
}

// Gives bare file names sorted by name. Callers join them to the folder to open them, and
// everyLanguageIsShipped relies on the order.
QStringList tsFiles()
{
    return QDir(QStringLiteral(ZV_TS_DIR)).entryList({QStringLiteral("zorvane_*.ts")}, QDir::Files, QDir::Name);
}

// Collects the numbered markers of a text, repeats included. They are sorted because a translation
// may change their order: "%2 of %1" and "%1 of %2" both give %1, %2, while using %1 twice gives a
// different list.
QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// Counts only the plain space, not tabs or line breaks. A text of nothing but blanks comes back
// whole, and an empty one stays empty.
QString leadingBlanks(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == QLatin1Char(' '))
        ++n;
    return text.left(n);
}

// Counts back from the end: "seconds " gives one blank, "seconds" an empty string.
QString trailingBlanks(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(text.size() - 1 - n) == QLatin1Char(' '))
        ++n;
    return text.right(n);
}

// The accelerator letters of a text: "&New Game" has one, "Q&&A" none.
int accelerators(const QString &text)
{
    int count = 0;
    // Stopping one short of the end keeps the look at the next character in range, and an
    // ampersand that ends the text is not counted.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&'))
                ++count;
            // The character after an ampersand is used up with it. In "&&&New" the first two make
            // a literal ampersand and the third marks the N, so the count is 1.
            ++i;
        }
    }
    return count;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void everyLanguageIsShipped();
    void eachMessageIsFinishedAndKeepsItsShape_data();
    void eachMessageIsFinishedAndKeepsItsShape();
    void theCompiledTranslationSpeaksTheLanguage_data();
    void theCompiledTranslationSpeaksTheLanguage();
    void everyMarkedTextIsInEveryLanguage();
    void menuAcceleratorsDoNotCollide_data();
    void menuAcceleratorsDoNotCollide();
    void theGameAsksUnderTheContextsTheTextsAreFiledUnder_data();
    void theGameAsksUnderTheContextsTheTextsAreFiledUnder();
    void menuTitlesDoNotCollide_data();
    void menuTitlesDoNotCollide();
    void everyCountHasPluralForms();
    void pluralFormsAreFilledInEveryLanguage_data();
    void pluralFormsAreFilledInEveryLanguage();
    void pluralFormsFollowTheCount_data();
    void pluralFormsFollowTheCount();
    void noTextTakesAPieceNameAsAnArgument();
};

// Compares the whole list, so an extra language file fails just as a missing one does. The
// languages below must stay in name order, as tsFiles sorts them.
void TestTranslations::everyLanguageIsShipped()
{
    QStringList expected;
    for (const char *language : {"de", "es", "fr", "it", "nl", "pl", "pt_BR", "ru"})
        expected << QStringLiteral("zorvane_%1.ts").arg(QLatin1String(language));
    QCOMPARE(tsFiles(), expected);
}

void TestTranslations::eachMessageIsFinishedAndKeepsItsShape_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("type");
    for (const QString &name : tsFiles()) {
        QString error;
        const QList<Message> messages = readTs(QDir(QStringLiteral(ZV_TS_DIR)).filePath(name), &error);
        QVERIFY2(error.isEmpty(), qPrintable(name + QStringLiteral(": ") + error));
        QVERIFY2(!messages.isEmpty(), qPrintable(name));
        for (const Message &m : messages) {
            const QString row = name.section(QLatin1Char('.'), 0, 0).mid(8) + QLatin1Char(' ') + m.context
                + QStringLiteral(": ") + m.source + (m.comment.isEmpty() ? QString() : QStringLiteral(" (") + m.comment + QLatin1Char(')'));
            if (!m.numerus) {
                QTest::newRow(qPrintable(row)) << m.source << m.translation << m.type;
                continue;
            }
            // Every plural form keeps the text's shape.
            for (qsizetype i = 0; i < m.forms.size(); ++i)
                QTest::newRow(qPrintable(row + QStringLiteral(" [form %1]").arg(i))) << m.source << m.forms.at(i) << m.type;
        }
    }
}

void TestTranslations::eachMessageIsFinishedAndKeepsItsShape()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, type);
    QVERIFY2(type.isEmpty(), qPrintable(QStringLiteral("marked %1").arg(type)));
    QVERIFY(!translation.trimmed().isEmpty());
    QCOMPARE(placeholders(translation), placeholders(source));
    // "You won in %1 seconds ": the blank before the time and the one at the end are the box's.
    QCOMPARE(leadingBlanks(translation), leadingBlanks(source));
    QCOMPARE(trailingBlanks(translation), trailingBlanks(source));
    if (source.contains(QStringLiteral(" %1")))
        QVERIFY2(translation.contains(QStringLiteral(" %1")) || translation.startsWith(QStringLiteral("%1")),
                 "the blank before the number is lost");
    QCOMPARE(accelerators(translation), accelerators(source));
    QCOMPARE(translation.contains(QLatin1Char('\n')), source.contains(QLatin1Char('\n')));
    QCOMPARE(translation.contains(QLatin1String("%n")), source.contains(QLatin1String("%n")));
}

void TestTranslations::theCompiledTranslationSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("youLost");
    QTest::newRow("de") << "de" << QStringLiteral("Du hast verloren");
    QTest::newRow("fr") << "fr" << QStringLiteral("Tu as perdu");
    QTest::newRow("es") << "es" << QStringLiteral("Has perdido");
    QTest::newRow("it") << "it" << QStringLiteral("Hai perso");
    QTest::newRow("pt_BR") << "pt_BR" << QStringLiteral("Você perdeu");
    QTest::newRow("nl") << "nl" << QStringLiteral("Je hebt verloren");
    QTest::newRow("pl") << "pl" << QStringLiteral("Przegrana");
    QTest::newRow("ru") << "ru" << QStringLiteral("Вы проиграли");
}

// Loads the compiled file twice, by its exact name and by locale, and asks both translators for
// the same text. The first shows that the file holds the text, the second that its name can be
// found from a locale.
void TestTranslations::theCompiledTranslationSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, youLost);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
    QCOMPARE(translator.translate("zv::Referee", "You lost"), youLost);
    // The game looks its file up by the locale, as the player's desktop names it.
    QTranslator byLocale;
    // A locale can be more specific than the file name: one for de_DE is tried under longer names
    // before the search falls back to zorvane_de.
    QVERIFY(byLocale.load(QLocale(language), QStringLiteral("zorvane"), QStringLiteral("_"),
                          QStringLiteral(ZV_QM_DIR)));
    QCOMPARE(byLocale.translate("zv::Referee", "You lost"), youLost);
}

void TestTranslations::everyMarkedTextIsInEveryLanguage()
{
    QString error;
    const QList<Message> marked = markedInTheSources(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(marked.size() > 40);
    QSet<QString> wanted;
    for (const Message &m : marked)
        wanted.insert(keyOf(m));

    for (const QString &name : tsFiles()) {
        const QList<Message> messages = readTs(QDir(QStringLiteral(ZV_TS_DIR)).filePath(name), &error);
        QSet<QString> shipped;
        for (const Message &m : messages)
            shipped.insert(keyOf(m));
        QStringList missing;
        for (const QString &key : wanted - shipped)
            missing << key.section(QLatin1Char('\x1f'), 1).replace(QLatin1Char('\x1f'), QStringLiteral(" / "));
        QVERIFY2(missing.isEmpty(),
                 qPrintable(QStringLiteral("%1 lacks (run the update_translations target, then translate): %2")
                                .arg(name, missing.join(QStringLiteral(" | ")))));
    }
}

void TestTranslations::menuAcceleratorsDoNotCollide_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &name : tsFiles()) {
        const QString language = name.section(QLatin1Char('.'), 0, 0).mid(8);
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestTranslations::menuAcceleratorsDoNotCollide()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
    // The entries of the Options menu: each letter opens one entry only.
    QSet<QChar> letters;
    for (const char *entry : {"&New Game", "&Records", "&Information", "E&xit"}) {
        // A text the file lacks comes back as a null string, so no ampersand is found and the next
        // check fails instead of passing on the English entry.
        const QString text = translator.translate("zv::Form1", entry);
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
        // Lower case makes "&N" and "&n" the same key, as they are on the keyboard.
        const QChar letter = text.at(at + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(QStringLiteral("%1 shares its letter").arg(text)));
        letters.insert(letter);
    }
}

void TestTranslations::theGameAsksUnderTheContextsTheTextsAreFiledUnder_data()
{
    // The rows are the same: one per language file.
    menuAcceleratorsDoNotCollide_data();
}

// A text gathered under one context and asked for under another stays English whatever the
// translation says: the play modes' texts are asked for through the game's own functions.
void TestTranslations::theGameAsksUnderTheContextsTheTextsAreFiledUnder()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    using namespace zv;
    const QStringList asked{playtext::modeEntry(PlayMode::TwoPlayers), playtext::modeChosen(PlayMode::EasyComputer),
                            playtext::toMove(Piece::Ball), playtext::winBoxTitle()};
    QCoreApplication::removeTranslator(&translator);
    const QStringList english{playtext::modeEntry(PlayMode::TwoPlayers), playtext::modeChosen(PlayMode::EasyComputer),
                              playtext::toMove(Piece::Ball), playtext::winBoxTitle()};
    for (qsizetype i = 0; i < asked.size(); ++i)
        QVERIFY2(asked.at(i) != english.at(i), qPrintable(english.at(i) + QStringLiteral(" stays English")));
    // The Play menu's entries, like the Options menu's, each have a letter of their own.
    QSet<QChar> letters;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    for (PlayMode mode : {PlayMode::Computer, PlayMode::EasyComputer, PlayMode::UnbeatableComputer, PlayMode::TwoPlayers}) {
        const QString text = playtext::modeEntry(mode);
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
        QVERIFY2(!letters.contains(text.at(at + 1).toLower()), qPrintable(text + QStringLiteral(" shares its letter")));
        letters.insert(text.at(at + 1).toLower());
    }
    // The helps below the opponents share the menu.
    for (const char *entry : {"Take &back", "&Hint", "&Statistics"}) {
        const QString text = translator.translate("zv::Form1", entry);
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
        QVERIFY2(!letters.contains(text.at(at + 1).toLower()), qPrintable(text + QStringLiteral(" shares its letter")));
        letters.insert(text.at(at + 1).toLower());
    }
    QCoreApplication::removeTranslator(&translator);
}

void TestTranslations::menuTitlesDoNotCollide_data()
{
    menuAcceleratorsDoNotCollide_data();
}

// The menu bar's own titles: Alt and a letter opens one menu only.
void TestTranslations::menuTitlesDoNotCollide()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
    QSet<QChar> letters;
    for (const char *title : {"&Options", "&Play", "&Help"}) {
        const QString text = translator.translate("zv::Form1", title);
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
        const QChar letter = text.at(at + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(QStringLiteral("%1 shares its letter").arg(text)));
        letters.insert(letter);
    }
}

// A number with a unit after it goes through Qt's plural forms: the code passes the count, so
// that lupdate files the text with forms, and "1 Sekunden" cannot happen.
void TestTranslations::everyCountHasPluralForms()
{
    QString error;
    const QList<Message> marked = markedInTheSources(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList counts;
    QStringList without;
    for (const Message &m : marked) {
        if (!countsSomething(m.source))
            continue;
        counts << m.source;
        if (!m.numerus)
            without << m.context + QStringLiteral(": ") + m.source;
    }
    // The seconds of the win boxes, the two-player win boxes, the Best Record dialog, the
    // reader's summary of it and the record another game set.
    QVERIFY2(counts.size() >= 12, qPrintable(counts.join(QStringLiteral(" | "))));
    QVERIFY2(without.isEmpty(), qPrintable(QStringLiteral("a count without plural forms: ") + without.join(QStringLiteral(" | "))));
}

void TestTranslations::pluralFormsAreFilledInEveryLanguage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("forms");
    // Qt's rules: one and other in most; Polish and Russian have one, few and many.
    for (const QString &name : tsFiles()) {
        const QString language = languageOf(name);
        const bool three = language == QLatin1String("pl") || language == QLatin1String("ru");
        QTest::newRow(qPrintable(language)) << name << (three ? 3 : 2);
    }
}

void TestTranslations::pluralFormsAreFilledInEveryLanguage()
{
    QFETCH(QString, file);
    QFETCH(int, forms);
    QString error;
    const QList<Message> marked = markedInTheSources(&error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QSet<QString> numerus;
    for (const Message &m : marked) {
        if (m.numerus)
            numerus.insert(keyOf(m));
    }
    QVERIFY(!numerus.isEmpty());
    const QList<Message> messages = readTs(QDir(QStringLiteral(ZV_TS_DIR)).filePath(file), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    int seen = 0;
    for (const Message &m : messages) {
        if (!numerus.contains(keyOf(m)))
            continue;
        ++seen;
        QVERIFY2(m.numerus, qPrintable(m.source + QStringLiteral(" has no plural forms")));
        QVERIFY2(m.forms.size() == forms,
                 qPrintable(QStringLiteral("%1: %2 forms, not %3").arg(m.source).arg(m.forms.size()).arg(forms)));
        for (const QString &form : m.forms)
            QVERIFY2(!form.trimmed().isEmpty(), qPrintable(m.source + QStringLiteral(": a form is empty")));
    }
    QCOMPARE(seen, numerus.size());
}

void TestTranslations::pluralFormsFollowTheCount_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("comment");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    const QString win = QStringLiteral("You won in %1 seconds ");
    const QString fraction = QStringLiteral("a time with a fraction");
    const QString panel = QStringLiteral("%1 seconds ");
    // Whole seconds: one, few and many in Polish and Russian, as the sentence's case has them.
    QTest::newRow("pl 1") << "pl" << "zv::Referee" << win << QString() << 1 << QStringLiteral("Wygrywasz w %1 sekundę ");
    QTest::newRow("pl 3") << "pl" << "zv::Referee" << win << QString() << 3 << QStringLiteral("Wygrywasz w %1 sekundy ");
    QTest::newRow("pl 12") << "pl" << "zv::Referee" << win << QString() << 12 << QStringLiteral("Wygrywasz w %1 sekund ");
    QTest::newRow("pl 22") << "pl" << "zv::Referee" << win << QString() << 22 << QStringLiteral("Wygrywasz w %1 sekundy ");
    QTest::newRow("pl 1.5") << "pl" << "zv::Referee" << win << fraction << 1 << QStringLiteral("Wygrywasz w %1 sekundy ");
    QTest::newRow("pl 12.5") << "pl" << "zv::Referee" << win << fraction << 12 << QStringLiteral("Wygrywasz w %1 sekundy ");
    QTest::newRow("ru 1") << "ru" << "zv::Referee" << win << QString() << 1 << QStringLiteral("Вы выиграли за %1 секунду ");
    QTest::newRow("ru 21") << "ru" << "zv::Referee" << win << QString() << 21 << QStringLiteral("Вы выиграли за %1 секунду ");
    QTest::newRow("ru 4") << "ru" << "zv::Referee" << win << QString() << 4 << QStringLiteral("Вы выиграли за %1 секунды ");
    QTest::newRow("ru 11") << "ru" << "zv::Referee" << win << QString() << 11 << QStringLiteral("Вы выиграли за %1 секунд ");
    QTest::newRow("ru 2.25") << "ru" << "zv::Referee" << win << fraction << 2 << QStringLiteral("Вы выиграли за %1 секунды ");
    QTest::newRow("ru panel 5") << "ru" << "zv::Form2" << panel << QString() << 5 << QStringLiteral("%1 секунд ");
    // One second, and a fraction: French and Portuguese count 1.5 as one, German as many.
    QTest::newRow("de 1") << "de" << "zv::Referee" << win << QString() << 1 << QStringLiteral("Du hast in %1 Sekunde gewonnen ");
    QTest::newRow("de 1.5") << "de" << "zv::Referee" << win << fraction << 1 << QStringLiteral("Du hast in %1 Sekunden gewonnen ");
    QTest::newRow("fr 1.5") << "fr" << "zv::Referee" << win << fraction << 1 << QStringLiteral("Tu as gagné en %1 seconde ");
    QTest::newRow("fr 2.5") << "fr" << "zv::Referee" << win << fraction << 2 << QStringLiteral("Tu as gagné en %1 secondes ");
    QTest::newRow("pt_BR 0.75") << "pt_BR" << "zv::Referee" << win << fraction << 0 << QStringLiteral("Você ganhou em %1 segundo ");
    QTest::newRow("es 1") << "es" << "zv::Form2" << panel << QString() << 1 << QStringLiteral("%1 segundo ");
    QTest::newRow("nl 1.25") << "nl" << "zv::Form2" << panel << fraction << 1 << QStringLiteral("%1 seconden ");
    QTest::newRow("it 1") << "it" << "zv::PlayMode" << QStringLiteral("Ball won in%1 seconds") << QString() << 1
                          << QStringLiteral("La Pallina ha vinto in%1 secondo");
}

void TestTranslations::pluralFormsFollowTheCount()
{
    QFETCH(QString, language);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, comment);
    QFETCH(int, count);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
    const QByteArray disambiguation = comment.toUtf8();
    QCOMPARE(translator.translate(context.toUtf8().constData(), source.toUtf8().constData(),
                                  comment.isEmpty() ? nullptr : disambiguation.constData(), count),
             expected);
}

namespace {

// Gives the pieces' own names marked, so that a name put into another text shows in it.
class MarkedPieceNames : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        const QLatin1String text(source);
        if (text == QLatin1String("Ball") || text == QLatin1String("Tube"))
            return QStringLiteral("\x01") + text + QStringLiteral("\x01");
        return {};
    }
    bool isEmpty() const override { return false; }
};

} // namespace

// Each language gives a piece its article, gender and case in every sentence, which a name put
// into a translated frame cannot have: every text that names a piece is whole, one per piece.
void TestTranslations::noTextTakesAPieceNameAsAnArgument()
{
    // No source hands a piece's name to a text's argument.
    QStringList found;
    static const QRegularExpression handsAName(
        QStringLiteral("\\.arg\\([^;]*\\b(pieceName|contentName)\\s*\\("));
    for (const char *folder : {"app", "board", "flow", "referee", "opponent", "tips"}) {
        QDirIterator it(QDir(QStringLiteral(ZV_SOURCE_DIR)).filePath(QLatin1String(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(file.readAll());
            for (auto match = handsAName.globalMatch(code); match.hasNext();)
                found << QDir(QStringLiteral(ZV_SOURCE_DIR)).relativeFilePath(file.fileName()) + QStringLiteral(": ")
                             + match.next().captured();
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral(" | "))));

    // Every text about a piece, for both pieces: a name marked by the translator shows only
    // where it stands alone.
    MarkedPieceNames marked;
    QVERIFY(QCoreApplication::installTranslator(&marked));
    using namespace zv;
    QStringList texts;
    for (Piece piece : {Piece::Ball, Piece::Tube}) {
        const CellContent content = contentOf(piece);
        texts << playtext::tossWon(piece) << playtext::toMove(piece) << playtext::moveOf(piece) << playtext::winsOf(piece)
              << playtext::wonIn(piece, QStringLiteral(" 3"), timeCount(30000))
              << playtext::wonIn(piece, QStringLiteral(" 3.25"), timeCount(32500))
              << reader::cellContent(content) << reader::placed(content, QStringLiteral("Row 1, column 2"));
        for (int i = 0; i < LineCount; ++i)
            texts << reader::lineMadeBy(lineAt(i), piece);
    }
    for (PlayMode mode : {PlayMode::Computer, PlayMode::EasyComputer, PlayMode::UnbeatableComputer, PlayMode::TwoPlayers})
        texts << playtext::modeEntry(mode) << playtext::modeChosen(mode);
    const QString alone = playtext::pieceName(Piece::Tube);
    QCoreApplication::removeTranslator(&marked);
    QCOMPARE(alone, QStringLiteral("\x01Tube\x01"));
    for (const QString &text : texts)
        QVERIFY2(!text.contains(QLatin1Char('\x01')), qPrintable(text));
}

// The guiless main still creates a QCoreApplication, which installing a translator needs, but no
// window system.
QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
