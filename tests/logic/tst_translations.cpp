// Every translation of the game, message by message: finished, with the English text's
// placeholders, its blanks at either end and its menu accelerator; and every text the code
// marks for translation present in every language, so a new one cannot ship in English alone.
#include "board/playmode.h"
#include "fakes/hangguard.h"

#include <QCoreApplication>
#include <QDir>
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
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty
    int form = -1; // of a count's plural forms, each checked on its own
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
            message = Message{context, {}, {}, {}};
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.source.contains(QLatin1String("%n"))) {
                // A count: one translation per plural form of the language.
                message.form = 0;
                while (xml.readNextStartElement()) {
                    message.translation = xml.readElementText();
                    messages.append(message);
                    ++message.form;
                }
                if (message.form == 0)
                    messages.append(message);
                continue;
            }
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList tsFiles()
{
    return QDir(QStringLiteral(ZV_TS_DIR)).entryList({QStringLiteral("zorvane_*.ts")}, QDir::Files, QDir::Name);
}

QStringList placeholders(const QString &text)
{
    QStringList found;
    static const QRegularExpression marker(QStringLiteral("%\\d+"));
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

QString leadingBlanks(const QString &text)
{
    qsizetype n = 0;
    while (n < text.size() && text.at(n) == QLatin1Char(' '))
        ++n;
    return text.left(n);
}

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
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (text.at(i + 1) != QLatin1Char('&'))
                ++count;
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
};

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
            QString row = name.section(QLatin1Char('.'), 0, 0).mid(8) + QLatin1Char(' ') + m.context
                + QStringLiteral(": ") + m.source;
            if (m.form >= 0)
                row += QStringLiteral(" [form %1]").arg(m.form);
            QTest::newRow(qPrintable(row)) << m.source << m.translation << m.type;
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
    QTest::newRow("es") << "es" << QStringLiteral("Perdiste");
    QTest::newRow("it") << "it" << QStringLiteral("Hai perso");
    QTest::newRow("pt_BR") << "pt_BR" << QStringLiteral("Você perdeu");
    QTest::newRow("nl") << "nl" << QStringLiteral("Je hebt verloren");
    QTest::newRow("pl") << "pl" << QStringLiteral("Przegrałeś");
    QTest::newRow("ru") << "ru" << QStringLiteral("Вы проиграли");
}

void TestTranslations::theCompiledTranslationSpeaksTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, youLost);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
    QCOMPARE(translator.translate("zv::Referee", "You lost"), youLost);
    // The game looks its file up by the locale, as the player's desktop names it.
    QTranslator byLocale;
    QVERIFY(byLocale.load(QLocale(language), QStringLiteral("zorvane"), QStringLiteral("_"),
                          QStringLiteral(ZV_QM_DIR)));
    QCOMPARE(byLocale.translate("zv::Referee", "You lost"), youLost);
}

void TestTranslations::everyMarkedTextIsInEveryLanguage()
{
    // lupdate over the sources into a scratch file: what the code marks today.
    QTemporaryDir scratch;
    QVERIFY(scratch.isValid());
    const QString fresh = scratch.filePath(QStringLiteral("zorvane_xx.ts"));
    QStringList arguments{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none")};
    for (const char *folder : {"app", "board", "flow", "referee", "opponent", "tips"})
        arguments << QDir(QStringLiteral(ZV_SOURCE_DIR)).filePath(QLatin1String(folder));
    arguments << QStringLiteral("-ts") << fresh;
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZV_LUPDATE), arguments);
    QVERIFY2(lupdate.waitForFinished(zv::test::HangGuardMs), qPrintable(lupdate.errorString()));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
    QString error;
    const QList<Message> marked = readTs(fresh, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(marked.size() > 40);
    QSet<QString> wanted;
    for (const Message &m : marked)
        wanted.insert(m.context + QLatin1Char('\x1f') + m.source);

    for (const QString &name : tsFiles()) {
        const QList<Message> messages = readTs(QDir(QStringLiteral(ZV_TS_DIR)).filePath(name), &error);
        QSet<QString> shipped;
        for (const Message &m : messages)
            shipped.insert(m.context + QLatin1Char('\x1f') + m.source);
        QStringList missing;
        for (const QString &key : wanted - shipped)
            missing << key.section(QLatin1Char('\x1f'), 1);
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
        const QString text = translator.translate("zv::Form1", entry);
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
        const QChar letter = text.at(at + 1).toLower();
        QVERIFY2(!letters.contains(letter), qPrintable(QStringLiteral("%1 shares its letter").arg(text)));
        letters.insert(letter);
    }
}

void TestTranslations::theGameAsksUnderTheContextsTheTextsAreFiledUnder_data()
{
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

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
