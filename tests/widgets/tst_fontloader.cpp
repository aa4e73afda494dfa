// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window's faces when a helper thread reads fontconfig's configuration while the application
// object is being made, as the game does it, and the first font question may come before it has
// finished: the names the machine lacks still become aliases of their stand-in, found at the
// first match.

#include "widgets/fontloader.h"
#include "widgets/threed.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>
#include <private/qfontdatabase_p.h>

using namespace zv;

class TestFontLoader : public QObject
{
    Q_OBJECT
private slots:
    void aliasesAreRegisteredWhileTheHelperReadsFontconfig();
};

void TestFontLoader::aliasesAreRegisteredWhileTheHelperReadsFontconfig()
{
    // Nothing in this process has asked for a font yet, and the helper may still be reading:
    // this thread fills the database here all the same.
    installFontSubstitutes();
    QCOMPARE(QFontInfo(sansSerif(8.25)).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"), 12, QFont::Bold)).family(), QStringLiteral("Liberation Sans"));
    const QtFontFamily *standIn = QFontDatabasePrivate::instance()->family(QStringLiteral("Liberation Sans"));
    QVERIFY(standIn);
    QVERIFY(standIn->aliases.contains(QStringLiteral("MS Sans Serif")));
    QVERIFY(standIn->aliases.contains(QStringLiteral("Arial")));
}

int main(int argc, char *argv[])
{
    FontDatabaseLoader loader;
    QApplication app(argc, argv);
    TestFontLoader test;
    const int failures = QTest::qExec(&test, argc, argv);
    loader.wait();
    return failures;
}

#include "tst_fontloader.moc"
