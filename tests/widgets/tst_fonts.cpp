// The windows ask for their faces by names the machine has, so the first match resolves them.

#include "board/ui/threed.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QtTest>

using namespace zv;

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void facesResolveOnTheFirstMatch_data()
    {
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QString>("named");
        QTest::newRow("frames and panels") << sansSerif(8.25) << QStringLiteral("MS Sans Serif");
        QTest::newRow("buttons") << sansSerif(8.24) << QStringLiteral("MS Sans Serif");
        QTest::newRow("bold captions") << sansSerif(13.5, true) << QStringLiteral("MS Sans Serif");
        QTest::newRow("scores") << arial(12, true) << QStringLiteral("Arial");
    }

    // A name the machine lacks resolves only after a fallback search through every installed
    // face, on the first use of each size and weight.
    void facesResolveOnTheFirstMatch()
    {
        QFETCH(QFont, font);
        QFETCH(QString, named);
        const QStringList installed = QFontDatabase::families();
        const QStringList faces{named, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")};
        const auto first = std::find_if(faces.cbegin(), faces.cend(),
                                        [&](const QString &face) { return installed.contains(face); });
        if (first == faces.cend())
            QSKIP("none of the faces is installed (scripts/deps.sh installs one)");
        QCOMPARE(font.family(), *first);
        QCOMPARE(QFontInfo(font).family(), *first);
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
