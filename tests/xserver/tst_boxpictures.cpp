// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures on the game's boxes in a session without a desktop, on a real X server through
// the platform's own theme: the box's icon and its buttons' icons are the ones Qt's own boxes
// show, whether or not hicolor, that session's icon theme, has pictures by their names.

#include "board/msgboxstyle.h"
#include "widgets/qtdialogs.h"
#include "xserver/ownxserver.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

using namespace zv;

namespace {

// The colour of the test theme's pictures, which none of the style's own has in its middle.
const QColor ThemeColour(17, 201, 99);

// An icon theme in a folder of its own, with at most one picture, at `file` under the folder
// (Qt reads PNG and SVG pictures in a theme, and XPM too among the unthemed ones);
// Qt looks up icons in it, and in its folder of unthemed icons, while this object lives.
class TestIcons
{
public:
    TestIcons(const QString &theme, const QString &file)
        : m_paths(QIcon::themeSearchPaths()), m_fallbacks(QIcon::fallbackSearchPaths()), m_theme(QIcon::themeName())
    {
        const QString icons = m_dir.filePath(QStringLiteral("icons"));
        QDir().mkpath(icons + u'/' + theme);
        QFile index(icons + u'/' + theme + QStringLiteral("/index.theme"));
        if (index.open(QIODevice::WriteOnly)) {
            index.write("[Icon Theme]\nName=Test\nDirectories=48x48/status,48x48/actions\n\n"
                        "[48x48/status]\nSize=48\nContext=Status\n\n[48x48/actions]\nSize=48\nContext=Actions\n");
        }
        if (!file.isEmpty()) {
            const QString path = m_dir.filePath(file);
            QDir().mkpath(QFileInfo(path).path());
            if (path.endsWith(QStringLiteral(".svg"))) {
                QFile svg(path);
                if (svg.open(QIODevice::WriteOnly)) {
                    svg.write(QStringLiteral("<svg xmlns='http://www.w3.org/2000/svg' width='48' height='48'>"
                                             "<rect width='48' height='48' fill='%1'/></svg>")
                                  .arg(ThemeColour.name())
                                  .toUtf8());
                }
            } else {
                QImage picture(48, 48, QImage::Format_RGB32);
                picture.fill(ThemeColour);
                picture.save(path);
            }
        }
        QIcon::setThemeSearchPaths({icons});
        QIcon::setFallbackSearchPaths({m_dir.filePath(QStringLiteral("pixmaps"))});
        QIcon::setThemeName(theme);
    }
    ~TestIcons()
    {
        QIcon::setThemeSearchPaths(m_paths);
        QIcon::setFallbackSearchPaths(m_fallbacks);
        QIcon::setThemeName(m_theme);
    }
    TestIcons(const TestIcons &) = delete;
    TestIcons &operator=(const TestIcons &) = delete;

private:
    QTemporaryDir m_dir;
    QStringList m_paths;
    QStringList m_fallbacks;
    QString m_theme;
};

// The box's icon, if it is a message box, then its buttons' icons, as images.
QList<QImage> picturesOf(QDialog *box)
{
    QList<QImage> pictures;
    if (auto *message = qobject_cast<QMessageBox *>(box))
        pictures << message->iconPixmap().toImage();
    if (auto *buttons = box->findChild<QDialogButtonBox *>()) {
        const auto all = buttons->buttons();
        for (const QAbstractButton *button : all)
            pictures << button->icon().pixmap(QSize(16, 16)).toImage();
    }
    return pictures;
}

bool anyFromTheTheme(const QList<QImage> &pictures)
{
    return std::any_of(pictures.cbegin(), pictures.cend(), [](const QImage &picture) {
        return !picture.isNull() && picture.pixelColor(picture.width() / 2, picture.height() / 2) == ThemeColour;
    });
}

// The pictures on the modal box once it is shown; then it is closed.
QList<QImage> whileShown(const std::function<void()> &open)
{
    QList<QImage> pictures;
    QTimer::singleShot(0, [&pictures] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!box)
            return;
        pictures = picturesOf(box);
        box->reject();
    });
    open();
    return pictures;
}

} // namespace

class TstBoxPictures : public QObject
{
    Q_OBJECT
private slots:
    void boxesShowThePicturesQtFinds_data();
    void boxesShowThePicturesQtFinds();
};

void TstBoxPictures::boxesShowThePicturesQtFinds_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("style"); // -1: the input box
    // The plain message box the player sees for that style.
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QMessageBox::StandardButtons>("buttons");
    QTest::addColumn<bool>("fromTheme");
    const QString none;
    const QString hicolor = QStringLiteral("hicolor");
    const QMessageBox::StandardButtons ok = QMessageBox::Ok;
    const QMessageBox::StandardButtons yesNo = QMessageBox::Yes | QMessageBox::No;
    const QMessageBox::Icon input = QMessageBox::NoIcon;
    QTest::newRow("nothing in hicolor: stop")
        << hicolor << none << int(StyleStop) << QMessageBox::Critical << ok << false;
    QTest::newRow("nothing in hicolor: question")
        << hicolor << none << int(StyleQuitQuestion) << QMessageBox::Question << yesNo << false;
    QTest::newRow("nothing in hicolor: exclamation")
        << hicolor << none << int(StyleExclamation) << QMessageBox::Warning << ok << false;
    QTest::newRow("nothing in hicolor: information")
        << hicolor << none << int(StyleInformation) << QMessageBox::Information << ok << false;
    QTest::newRow("nothing in hicolor: input box") << hicolor << none << -1 << input << ok << false;
    QTest::newRow("hicolor has the icon") << hicolor << "icons/hicolor/48x48/status/dialog-question.png"
                                          << int(StyleQuitQuestion) << QMessageBox::Question << yesNo << true;
    QTest::newRow("hicolor has a shorter name") << hicolor << "icons/hicolor/48x48/status/dialog.png"
                                                << int(StyleExclamation) << QMessageBox::Warning << ok << true;
    QTest::newRow("hicolor has OK's")
        << hicolor << "icons/hicolor/48x48/actions/dialog-ok.svg" << -1 << input << ok << true;
    QTest::newRow("hicolor has No's first name") << hicolor << "icons/hicolor/48x48/actions/process-stop.png"
                                                 << int(StyleQuitQuestion) << QMessageBox::Question << yesNo << true;
    QTest::newRow("hicolor has Cancel's second name")
        << hicolor << "icons/hicolor/48x48/actions/dialog-cancel.png" << -1 << input << ok << true;
    QTest::newRow("the unthemed folder has the icon")
        << hicolor << "pixmaps/dialog-error.xpm" << int(StyleStop) << QMessageBox::Critical << ok << true;
    QTest::newRow("a desktop's own theme") << "Desktop" << "icons/Desktop/48x48/status/dialog-information.png"
                                           << int(StyleInformation) << QMessageBox::Information << ok << true;
}

void TstBoxPictures::boxesShowThePicturesQtFinds()
{
    QFETCH(QString, theme);
    QFETCH(QString, file);
    QFETCH(int, style);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QMessageBox::StandardButtons, buttons);
    QFETCH(bool, fromTheme);
    const TestIcons icons(theme, file);
    QtDialogs dialogs;
    QList<QImage> expected;
    QList<QImage> shown;
    if (style < 0) {
        QInputDialog stock;
        stock.setLabelText(QStringLiteral("Your name:"));
        stock.setInputMode(QInputDialog::TextInput);
        stock.sizeHint(); // it makes its buttons as it lays itself out
        expected = picturesOf(&stock);
        shown = whileShown([&dialogs] { dialogs.inputBox(QStringLiteral("Your name:"), QStringLiteral("Record"), {}, 10); });
    } else {
        QMessageBox stock;
        stock.setIcon(icon);
        stock.setStandardButtons(buttons);
        expected = picturesOf(&stock);
        shown = whileShown([&dialogs, style] { dialogs.msgBox(QStringLiteral("Text"), style, QStringLiteral("Title")); });
    }
    QVERIFY2(!shown.isEmpty(), "no box was shown");
    QCOMPARE(shown.size(), expected.size());
    for (qsizetype i = 0; i < shown.size(); ++i)
        QVERIFY2(shown[i] == expected[i], qPrintable(QStringLiteral("picture %1 differs from Qt's own box's").arg(i)));
    QCOMPARE(anyFromTheTheme(shown), fromTheme);
}

int main(int argc, char *argv[])
{
    // The theme a session without a desktop gets, whatever desktop the tests run in.
    qputenv("QT_QPA_PLATFORMTHEME", "generic");
    return execOnOwnXServer<TstBoxPictures>(argc, argv);
}

#include "tst_boxpictures.moc"
