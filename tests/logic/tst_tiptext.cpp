// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakes/scriptedwindows.h"
#include "tips/tiptext.h"

#include <QtTest>

using namespace zv;
using namespace zv::test;

// The tag table: the exact, case-sensitive keys, and no tip for anything else.
class TstTipText : public QObject
{
    Q_OBJECT

private slots:
    void tagIsMatchedExactlyAndCaseSensitively_data();
    void tagIsMatchedExactlyAndCaseSensitively();
    void unreadableTagGivesNoTip();
    void pointerPositionDoesNotChangeTheText();
};

void TstTipText::tagIsMatchedExactlyAndCaseSensitively_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("tip");

    QTest::newRow("New") << "New" << "New Game";
    QTest::newRow("Quit") << "Quit" << "Quit Game";
    QTest::newRow("Message") << "Message" << "Status Message";
    QTest::newRow("Pieces") << "Pieces" << "Ball and the Tube";
    QTest::newRow("empty tag") << "" << "";
    QTest::newRow("lower case key") << "new" << "";
    QTest::newRow("upper case key") << "QUIT" << "";
    QTest::newRow("mixed case key") << "message" << "";
    QTest::newRow("trailing blank") << "New " << "";
    QTest::newRow("leading blank") << " Pieces" << "";
    QTest::newRow("key is only a prefix") << "Piece" << "";
    // The lookup goes one way only: the text that New yields is not itself a key.
    QTest::newRow("tip text used as a tag") << "New Game" << "";
    QTest::newRow("Ball image's tag") << "Ball" << "";
    QTest::newRow("Tube image's tag") << "Tube" << "";
}

void TstTipText::tagIsMatchedExactlyAndCaseSensitively()
{
    QFETCH(QString, tag);
    QFETCH(QString, tip);

    QCOMPARE(tipForTag(tag), tip);

    ScriptedWindowSystem windows;
    // The form is 0x100 and its one control 0x101. The reference below pairs the form with 0, not
    // with the control's own 0x101.
    windows.loadedForms.push_back({0x100, {ScriptedControl{0x101, tag, false}}});
    QCOMPARE(TipText(windows, ControlRef{FormRef{0x100}, 0}, 10, 10), tip);
}

void TstTipText::unreadableTagGivesNoTip()
{
    ScriptedWindowSystem windows;
    // A missing tag is nullopt here, unlike the empty string in the table, yet both end in an
    // empty tip.
    windows.loadedForms.push_back({0x100, {ScriptedControl{0x101, std::nullopt, false}}});
    QVERIFY(TipText(windows, ControlRef{FormRef{0x100}, 0}, 10, 10).isEmpty());
}

void TstTipText::pointerPositionDoesNotChangeTheText()
{
    ScriptedWindowSystem windows;
    windows.loadedForms.push_back({0x100, {ScriptedControl{0x101, QStringLiteral("Quit"), false}}});
    const ControlRef quit{FormRef{0x100}, 0};
    QCOMPARE(TipText(windows, quit, 0, 0), QStringLiteral("Quit Game"));
    // A negative and a very large coordinate must still give the text found at 0, 0.
    QCOMPARE(TipText(windows, quit, -5000, 99999), QStringLiteral("Quit Game"));
}

QTEST_GUILESS_MAIN(TstTipText)
#include "tst_tiptext.moc"
