// The window's faces when the font database is filled on a helper thread while the
// application object is being made, as the game does it: the names the machine lacks still
// become aliases of their stand-in, found at the first match, and are not dropped for a
// database not yet filled.

#include "board/ui/fontloader.h"
#include "board/ui/threed.h"

#include <QApplication>
#include <QFontInfo>
#include <QtTest>
#include <private/qfontdatabase_p.h>

using namespace zv;

class TestFontLoader : public QObject
{
    Q_OBJECT
private slots:
    void aliasesAreRegisteredWhileTheHelperFillsTheDatabase();
};

void TestFontLoader::aliasesAreRegisteredWhileTheHelperFillsTheDatabase()
{
    // Nothing in this process has asked for a font yet: the helper and this thread race for
    // the empty database here.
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
    // A program that ends before it makes its application object, on a bad command line, still
    // gets its helper back: wait() returns instead of waiting for a platform that never comes.
    {
        FontDatabaseLoader unused;
        unused.wait();
    }

    FontDatabaseLoader loader;
    QApplication app(argc, argv);
    TestFontLoader test;
    const int failures = QTest::qExec(&test, argc, argv);
    loader.wait();
    return failures;
}

#include "tst_fontloader.moc"
