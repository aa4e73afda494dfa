// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keys that pick a piece, in each language the game speaks: the first letters of the
// pieces' names there, never the same key for both and never a key the board already uses,
// named so in the texts that tell them, and reached by where the key sits under a layout that
// types another script.
#include "board/keyboardcursor.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <memory>

using namespace zv;

Q_DECLARE_METATYPE(zv::KeyCommand)

namespace {

// Every key a player can press without Ctrl, Alt or Meta that a board could mean something by:
// the Latin and Cyrillic letters, the digits, and the keys that move or press.
QList<int> everyPlainKey()
{
    QList<int> keys;
    for (int key = Qt::Key_A; key <= Qt::Key_Z; ++key)
        keys << key;
    for (char16_t letter = u'А'; letter <= u'Я'; ++letter)
        keys << int(letter);
    keys << int(u'Ё');
    for (int key = Qt::Key_0; key <= Qt::Key_9; ++key)
        keys << key;
    keys << Qt::Key_Left << Qt::Key_Right << Qt::Key_Up << Qt::Key_Down << Qt::Key_Space << Qt::Key_Return
         << Qt::Key_Enter << Qt::Key_Tab << Qt::Key_Escape;
    return keys;
}

bool isPick(const KeyCommand &command)
{
    return command.kind == KeyCommand::PickBall || command.kind == KeyCommand::PickTube;
}

} // namespace

class TestPieceKeys : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void eachLanguageHasTwoKeysOfItsOwn_data();
    void eachLanguageHasTwoKeysOfItsOwn();
    void theKeysTextsNameTheKeys_data();
    void theKeysTextsNameTheKeys();
    void aKeyOfAnotherScriptPicksByItsPlace_data();
    void aKeyOfAnotherScriptPicksByItsPlace();

private:
    void speak(const QString &language);
    void languages();

    std::unique_ptr<QTranslator> m_translator;
};

void TestPieceKeys::cleanup()
{
    speak(QString());
}

void TestPieceKeys::speak(const QString &language)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (language.isEmpty())
        return;
    m_translator = std::make_unique<QTranslator>();
    QVERIFY(m_translator->load(QStringLiteral("zorvane_") + language, QStringLiteral(ZV_QM_DIR)));
    QVERIFY(QCoreApplication::installTranslator(m_translator.get()));
}

void TestPieceKeys::languages()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("ball");
    QTest::addColumn<QString>("tube");
    // The first letters of the names the pictures are given in each language.
    QTest::newRow("en: Ball, Tube") << "" << "B" << "T";
    QTest::newRow("de: Kugel, Ring") << "de" << "K" << "R";
    QTest::newRow("fr: Boule, Anneau") << "fr" << "B" << "A";
    QTest::newRow("es: Bola, Aro") << "es" << "B" << "A";
    QTest::newRow("it: Pallina, Anello") << "it" << "P" << "A";
    QTest::newRow("pt_BR: Bola, Anel") << "pt_BR" << "B" << "A";
    QTest::newRow("nl: Bal, Ring") << "nl" << "B" << "R";
    QTest::newRow("pl: Kula, Obręcz") << "pl" << "K" << "O";
    QTest::newRow("ru: Шар, Кольцо") << "ru" << "Ш" << "К";
}

void TestPieceKeys::eachLanguageHasTwoKeysOfItsOwn_data()
{
    languages();
}

void TestPieceKeys::eachLanguageHasTwoKeysOfItsOwn()
{
    QFETCH(QString, language);
    QFETCH(QString, ball);
    QFETCH(QString, tube);
    speak(language);
    QCOMPARE(QString(pieceKeys().ball), ball);
    QCOMPARE(QString(pieceKeys().tube), tube);

    // Exactly one key picks each piece, and every other key keeps what it means in English.
    QList<int> ballKeys;
    QList<int> tubeKeys;
    for (const int key : everyPlainKey()) {
        for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
            const KeyCommand command = boardKey(key, modifiers);
            // The chooser's letters are the board's; only its Left and Right pick besides.
            const KeyCommand chosen = chooserKey(key, modifiers);
            if (key != Qt::Key_Left && key != Qt::Key_Right)
                QCOMPARE(isPick(chosen) ? chosen.kind : KeyCommand::None, isPick(command) ? command.kind : KeyCommand::None);
            if (command.kind == KeyCommand::PickBall)
                ballKeys << key;
            else if (command.kind == KeyCommand::PickTube)
                tubeKeys << key;
        }
        if (key != ball.front().unicode() && key != tube.front().unicode()) {
            speak(QString());
            const KeyCommand english = boardKey(key, {});
            speak(language);
            if (!isPick(english))
                QCOMPARE(boardKey(key, {}), english);
        }
    }
    QCOMPARE(ballKeys, (QList<int>{ball.front().unicode(), ball.front().unicode()}));
    QCOMPARE(tubeKeys, (QList<int>{tube.front().unicode(), tube.front().unicode()}));
    QCOMPARE(chooserKey(ball.front().unicode(), {}).kind, KeyCommand::PickBall);
    QCOMPARE(chooserKey(tube.front().unicode(), {}).kind, KeyCommand::PickTube);
    // With Ctrl, Alt or Meta a letter belongs to the menus.
    QCOMPARE(boardKey(ball.front().unicode(), Qt::ControlModifier), KeyCommand{});
    QCOMPARE(chooserKey(tube.front().unicode(), Qt::AltModifier), KeyCommand{});
}

void TestPieceKeys::theKeysTextsNameTheKeys_data()
{
    languages();
}

void TestPieceKeys::theKeysTextsNameTheKeys()
{
    QFETCH(QString, language);
    QFETCH(QString, ball);
    QFETCH(QString, tube);
    speak(language);
    // How to Play's row of keys, and what the reader is told of the board.
    const QString row = QCoreApplication::translate("zv::HowToPlay", "B or T");
    const QString board = QCoreApplication::translate(
        "zv::Form1", "Arrow keys move over the cells, Space or Enter places your piece, 1 to 9 place it in that "
                     "cell, B or T picks the Ball or the Tube");
    const auto wordAt = [](const QString &text, const QString &word) {
        return text.indexOf(QRegularExpression(QStringLiteral("\\b%1\\b").arg(word),
                                               QRegularExpression::UseUnicodePropertiesOption));
    };
    for (const QString &text : {row, board}) {
        const qsizetype ballAt = wordAt(text, ball);
        const qsizetype tubeAt = wordAt(text, tube);
        QVERIFY2(ballAt >= 0 && tubeAt > ballAt, qPrintable(text));
    }
}

void TestPieceKeys::aKeyOfAnotherScriptPicksByItsPlace_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("latinKey");
    QTest::addColumn<int>("picks");
    const int none = KeyCommand::None;
    // The Russian layout types и on the B key, е on the T key, л on the K key and к on the R key.
    QTest::newRow("en, Russian layout: и on B") << "" << int(u'И') << int(Qt::Key_B) << int(KeyCommand::PickBall);
    QTest::newRow("en, Russian layout: е on T") << "" << int(u'Е') << int(Qt::Key_T) << int(KeyCommand::PickTube);
    QTest::newRow("de, Russian layout: л on K") << "de" << int(u'Л') << int(Qt::Key_K) << int(KeyCommand::PickBall);
    QTest::newRow("de, Russian layout: к on R") << "de" << int(u'К') << int(Qt::Key_R) << int(KeyCommand::PickTube);
    QTest::newRow("de, Russian layout: и on B is no key") << "de" << int(u'И') << int(Qt::Key_B) << none;
    // A Latin layout types its own letter, wherever it puts it: the German Z sits where the
    // English Y does, and a French A where the English Q does.
    QTest::newRow("en, German layout: Z on the Y key") << "" << int(Qt::Key_Z) << int(Qt::Key_Y) << none;
    QTest::newRow("fr, French layout: A on the Q key") << "fr" << int(Qt::Key_A) << int(Qt::Key_Q)
                                                        << int(KeyCommand::PickTube);
    QTest::newRow("fr, French layout: Q on the A key") << "fr" << int(Qt::Key_Q) << int(Qt::Key_A) << none;
    // Russian's own keys are its own letters.
    QTest::newRow("ru: ш") << "ru" << int(u'Ш') << int(Qt::Key_I) << int(KeyCommand::PickBall);
    QTest::newRow("ru: к") << "ru" << int(u'К') << int(Qt::Key_R) << int(KeyCommand::PickTube);
    QTest::newRow("ru: и on B is no key") << "ru" << int(u'И') << int(Qt::Key_B) << none;
    QTest::newRow("a key of no letter in its place") << "" << int(u'И') << 0 << none;
}

void TestPieceKeys::aKeyOfAnotherScriptPicksByItsPlace()
{
    QFETCH(QString, language);
    QFETCH(int, key);
    QFETCH(int, latinKey);
    QFETCH(int, picks);
    speak(language);
    QCOMPARE(int(boardKey(key, {}, latinKey).kind), picks);
    QCOMPARE(int(chooserKey(key, {}, latinKey).kind), picks);
}

QTEST_GUILESS_MAIN(TestPieceKeys)
#include "tst_piecekeys.moc"
