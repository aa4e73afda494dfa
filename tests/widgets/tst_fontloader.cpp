// The window's faces when the font database is filled on a helper thread while the main
// thread asks for its fonts: the names the machine lacks still become aliases of their
// stand-in, found at the first match, instead of being dropped for a database not yet filled.

#include "board/ui/fontloader.h"
#include "board/ui/threed.h"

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
    // Nothing in this process has asked for a font before: the helper and the main thread race
    // for the empty database here.
    {
        const FontDatabaseLoader loader;
        installFontSubstitutes();
        QCOMPARE(QFontInfo(sansSerif(8.25)).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Arial"), 12, QFont::Bold)).family(), QStringLiteral("Liberation Sans"));
    }
    QVERIFY(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    const QtFontFamily *standIn = QFontDatabasePrivate::instance()->family(QStringLiteral("Liberation Sans"));
    QVERIFY(standIn);
    QVERIFY(standIn->aliases.contains(QStringLiteral("MS Sans Serif")));
    QVERIFY(standIn->aliases.contains(QStringLiteral("Arial")));
}

QTEST_MAIN(TestFontLoader)
#include "tst_fontloader.moc"
