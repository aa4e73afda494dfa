// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The focus mark of every control the keyboard reaches, measured on its drawn pixels: drawn only
// while the keyboard is in use, and at least 3:1 against what it covers, at 1x and 2x and in a
// light and a dark palette.

#include "board/msgboxstyle.h"
#include "widgets/focusmark.h"
#include "widgets/picturebox.h"
#include "widgets/qtdialogs.h"
#include "flow/ui/form1.h"
#include "flow/ui/howtoplay.h"
#include "fakes/windowfixture.h"
#include "referee/recordfile.h"
#include "referee/ui/form2.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>

using namespace zv;

namespace {

QPalette darkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, Qt::white);
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::AlternateBase, QColor(0x42, 0x42, 0x42));
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Button, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::ButtonText, Qt::white);
    dark.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    return dark;
}

// Each control's rows at 1x and 2x, in a light and a dark palette.
void addMarkRows(std::initializer_list<const char *> controls)
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<bool>("dark");
    for (const char *control : controls) {
        for (qreal scale : {1.0, 2.0}) {
            for (bool dark : {false, true})
                QTest::addRow("%s %gx %s", control, scale, dark ? "dark" : "light") << QString::fromLatin1(control)
                                                                                     << scale << dark;
        }
    }
}

// The row's palette while the row runs; then the light one again, and the mouse in use.
class RowPalette
{
public:
    explicit RowPalette(bool dark) : m_before(QApplication::palette())
    {
        if (dark)
            QApplication::setPalette(darkPalette());
    }
    ~RowPalette()
    {
        setKeyboardInUse(false);
        QApplication::setPalette(m_before);
    }
    RowPalette(const RowPalette &) = delete;
    RowPalette &operator=(const RowPalette &) = delete;

private:
    const QPalette m_before;
};

// The control as drawn into an image of the given scale.
QImage drawn(QWidget *control, qreal scale)
{
    QImage image(control->size() * scale, QImage::Format_ARGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::transparent);
    control->render(&image);
    return image;
}

struct Measure
{
    int markPixels = 0;
    double contrast = 0; // of the mark's colour against the colour it covers most
};

// The mark is what the keyboard adds to the drawing; its colour and what lay there before are
// each the most common of their pixels.
Measure measure(const QImage &with, const QImage &without)
{
    std::map<QRgb, int> markColours;
    std::map<QRgb, int> covered;
    Measure m;
    for (int y = 0; y < with.height(); ++y) {
        for (int x = 0; x < with.width(); ++x) {
            if (with.pixel(x, y) == without.pixel(x, y))
                continue;
            ++m.markPixels;
            ++markColours[with.pixel(x, y)];
            ++covered[without.pixel(x, y)];
        }
    }
    if (!m.markPixels)
        return m;
    auto most = [](const std::map<QRgb, int> &counts) {
        return std::max_element(counts.begin(), counts.end(),
                                [](const auto &a, const auto &b) { return a.second < b.second; })->first;
    };
    m.contrast = contrastRatio(QColor::fromRgb(most(markColours)), QColor::fromRgb(most(covered)));
    return m;
}

// The mark of `shown` while `target` has the focus: none with the mouse, a frame of enough
// contrast once a key is pressed, none again after a click. `tag` names the saved picture.
void checkMark(QWidget *target, QWidget *shown, qreal scale, const QString &control, bool dark)
{
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    const QImage withMouse = drawn(shown, scale);
    // A key that plays nothing brings the keyboard into use.
    QTest::keyClick(target, Qt::Key_Shift);
    QVERIFY(keyboardInUse());
    const QImage withKeys = drawn(shown, scale);
    const Measure m = measure(withKeys, withMouse);
    // Kept beside the test's output for a look by eye.
    const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/focusmarks-output");
    QDir().mkpath(shots);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    withKeys.save(QStringLiteral("%1/%2.png").arg(shots, tag));
    qInfo("%s at %gx in the %s palette: %d mark pixels, contrast %.2f:1", qPrintable(control), scale,
          dark ? "dark" : "light", m.markPixels, m.contrast);
    // A frame around the control: at least its perimeter, inset, in scaled pixels.
    const int perimeter = 2 * (shown->width() + shown->height()) * scale;
    QVERIFY2(m.markPixels >= perimeter / 2, qPrintable(QString::number(m.markPixels)));
    QVERIFY2(m.contrast >= 3.0, qPrintable(QString::number(m.contrast)));

    // A click takes the mark away again: the mouse player's drawing is the one before.
    QTest::mouseClick(target->window(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!keyboardInUse());
    QCOMPARE(drawn(shown, scale), withMouse);
}

} // namespace

class TestFocusMarks : public QObject
{
    Q_OBJECT
private slots:
    void everyFocusableControlShowsAMarkOfEnoughContrast_data();
    void everyFocusableControlShowsAMarkOfEnoughContrast();
    void cursorFollowsTheHighlightOnADarkBoard();
    void boxesAndHowToPlayShowTheMark_data();
    void boxesAndHowToPlayShowTheMark();
};

void TestFocusMarks::everyFocusableControlShowsAMarkOfEnoughContrast_data()
{
    addMarkRows({"txtMessage", "Image7", "Image1", "Image2", "SSCommand1", "SSCommand2", "Form2 Ok"});
}

void TestFocusMarks::everyFocusableControlShowsAMarkOfEnoughContrast()
{
    QFETCH(QString, control);
    QFETCH(qreal, scale);
    QFETCH(bool, dark);
    const RowPalette palette(dark);

    test::WindowFixture f;
    f.showActive();
    std::unique_ptr<Form2> record;
    QWidget *target = nullptr;
    auto *keyboard = f.form.findChild<QObject *>(QStringLiteral("keyboardPlay"));
    QVERIFY(keyboard);
    if (control == QLatin1String("Form2 Ok")) {
        record.reset(new Form2(Record{Currency::fromTicks(50), QStringLiteral("12-19-1996"), QStringLiteral("Jo")}));
        record->setAttribute(Qt::WA_DeleteOnClose, false);
        record->show();
        record->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(record.get(), test::HangGuardMs));
        target = record->findChild<QWidget *>(QStringLiteral("SSCommand1"));
    } else if (control == QLatin1String("Image1") || control == QLatin1String("Image2")) {
        f.game.flow().newGame();
        target = f.control(control.toLatin1().constData());
    } else if (control == QLatin1String("Image7")) {
        f.game.flow().newGame();
        f.random.draws = {test::ScriptedRandom::forToss(1)};
        f.game.flow().choosePiece(Piece::Ball);
        target = f.control("SSFrame1");
    } else {
        target = f.control(control.toLatin1().constData());
    }
    target->setFocus(Qt::TabFocusReason);
    QVERIFY(target->hasFocus());
    // The cursor's cell carries the board's mark; cell 5 is where the cursor starts.
    QWidget *shown = control == QLatin1String("Image7") ? f.cell(5) : target;

    const QImage withMouse = drawn(shown, scale);
    // A key that plays nothing brings the keyboard into use.
    QTest::keyClick(target, Qt::Key_Shift);
    QVERIFY(keyboardInUse());
    const QImage withKeys = drawn(shown, scale);
    const Measure m = measure(withKeys, withMouse);
    // Kept beside the test's output for a look by eye.
    const QString shots = QCoreApplication::applicationDirPath() + QStringLiteral("/focusmarks-output");
    QDir().mkpath(shots);
    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
    withKeys.save(QStringLiteral("%1/%2.png").arg(shots, tag));
    qInfo("%s at %gx in the %s palette: %d mark pixels, contrast %.2f:1", qPrintable(control), scale,
          dark ? "dark" : "light", m.markPixels, m.contrast);
    // A frame around the control: at least its perimeter, inset, in scaled pixels.
    const int perimeter = 2 * (shown->width() + shown->height()) * scale;
    QVERIFY2(m.markPixels >= perimeter / 2, qPrintable(QString::number(m.markPixels)));
    QVERIFY2(m.contrast >= 3.0, qPrintable(QString::number(m.contrast)));

    // A click takes the mark away again: the mouse player's drawing is the one before.
    QTest::mouseClick(target->window(), Qt::LeftButton, {}, QPoint(1, 1));
    QVERIFY(!keyboardInUse());
    QCOMPARE(drawn(shown, scale), withMouse);
}

void TestFocusMarks::cursorFollowsTheHighlightOnADarkBoard()
{
    QPalette dark = darkPalette();
    PictureBox onDark;
    onDark.setPalette(dark);
    QCOMPARE(onDark.keyMarkColorHere(), dark.color(QPalette::Highlight));
    PictureBox onLight;
    QCOMPARE(onLight.keyMarkColorHere(), PictureBox::keyMarkColor());
    // A highlight as dark as the board itself gives way to white.
    dark.setColor(QPalette::Highlight, QColor(0x40, 0x40, 0x40));
    onDark.setPalette(dark);
    QCOMPARE(onDark.keyMarkColorHere(), QColor(Qt::white));
}

void TestFocusMarks::boxesAndHowToPlayShowTheMark_data()
{
    addMarkRows({"How to Play text", "How to Play Close", "message box", "name prompt"});
}

void TestFocusMarks::boxesAndHowToPlayShowTheMark()
{
    QFETCH(QString, control);
    QFETCH(qreal, scale);
    QFETCH(bool, dark);
    const RowPalette palette(dark);
    // The main window's keyboard play tells keys from clicks for the whole program.
    test::WindowFixture f;
    f.showActive();

    if (control.startsWith(QLatin1String("How to Play"))) {
        HowToPlay help(&f.form);
        help.show();
        help.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&help, test::HangGuardMs));
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &help, test::HangGuardMs);
        QWidget *target = control.endsWith(QLatin1String("text"))
                              ? static_cast<QWidget *>(help.findChild<QTextEdit *>(QStringLiteral("txtHowToPlay")))
                              : help.findChild<QPushButton *>(QStringLiteral("cmdClose"));
        QVERIFY(target);
        checkMark(target, target, scale, control, dark);
        return;
    }

    // The real boxes, measured while they are open, on the button the keyboard is on.
    QtDialogs dialogs([&] { return &f.form; });
    bool measured = false;
    QTimer::singleShot(0, &f.form, [&] {
        QWidget *box = QApplication::activeModalWidget();
        auto closeBox = qScopeGuard([&] {
            if (box)
                box->close();
        });
        QVERIFY(box);
        QVERIFY(QTest::qWaitForWindowExposed(box, test::HangGuardMs));
        const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        QVERIFY(!buttons.isEmpty());
        checkMark(buttons.first(), buttons.first(), scale, control, dark);
        measured = !QTest::currentTestFailed();
    });
    if (control == QLatin1String("message box"))
        dialogs.msgBox(QStringLiteral("Do you want to quit?"), StyleIconQuestion | StyleYesNo | StyleDefaultSecond,
                       QStringLiteral("Give up"));
    else
        dialogs.inputBox(QStringLiteral("Your name"), QStringLiteral("Congratulations"), QString(), 20);
    QVERIFY(measured);
}

QTEST_MAIN(TestFocusMarks)
#include "tst_focusmarks.moc"
