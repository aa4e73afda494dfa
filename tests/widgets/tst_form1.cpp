// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a player meets it: its layout, menu, shortcuts, close confirmation,
// hover frames and the referee timer.

#include "widgets/linelayer.h"
#include "widgets/picture.h"
#include "widgets/picturebox.h"
#include "widgets/threed.h"
#include "flow/ui/form1.h"
#include "flow/ui/sessionend.h"
#include "fakes/windowfixture.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <algorithm>

using namespace zv;

// The codes the boxes are described with: the names must keep meaning these numbers.
static_assert(StyleStop == 16 && StyleExclamation == 48 && StyleInformation == 64 && StyleQuitQuestion == 292);
static_assert(AnswerYes == 6);

namespace {

// Adds to the shared window fixture a lookup of menu actions by object name and a pointer move
// that goes through the event system, so the hover handlers run as they do for a player.
struct Fixture : test::WindowFixture
{
    QAction *action(const char *name) { return control<QAction>(name); }
    // Moves the pointer over a control's centre, as a player would.
    void hover(QWidget *target)
    {
        QTest::mouseMove(target, target->rect().center());
        // Let whatever the move has queued run before the caller takes its next step or looks at
        // the borders.
        QCoreApplication::processEvents();
    }
};

// One step of a pointer path: over a cell or a piece picture, onto the bare board frame, or a
// game operation between moves.
struct Step
{
    // kind has no default, so a Step has to name one. A step that concerns no cell leaves the
    // number at 0, which is not a cell: cells count from 1.
    enum Kind { OverCell, OverBall, OverTube, OverFrame, Take, ChooseBall, NewGame } kind;
    int cell = 0; // for OverCell and Take
};
// Short forms for the path tables: over(5) is {Step::OverCell, 5}. The constants below leave the
// cell out and get its default 0.
Step over(int cell) { return {Step::OverCell, cell}; }
Step take(int cell) { return {Step::Take, cell}; }
const Step OverBall{Step::OverBall};
const Step OverTube{Step::OverTube};
const Step OverFrame{Step::OverFrame};
const Step ChooseBall{Step::ChooseBall};
const Step NewGameStep{Step::NewGame};

} // namespace

// The path column of hoverFramesFollowThePointer holds this type, and test data columns store and
// fetch their values by metatype.
Q_DECLARE_METATYPE(QList<Step>)

class TestForm1 : public QObject
{
    Q_OBJECT
private slots:
    // The best record lives in the current directory: keep it out of the build tree.
    void initTestCase() { QVERIFY(m_scratch.isValid() && QDir::setCurrent(m_scratch.path())); }
    void controlsSitAtTheirTwipsPlaces_data();
    void controlsSitAtTheirTwipsPlaces();
    void linesRunBetweenTheirEndPoints_data();
    void linesRunBetweenTheirEndPoints();
    void windowIsFixedWithCaptionMenuAndStartUpState();
    void fontsResolveToOneMetricCompatibleFace_data();
    void fontsResolveToOneMetricCompatibleFace();
    void frameCaptionSitsInAnEtchedEdgeInButtonText();
    void panelCaptionsFitTheirPanels();
    void tagsSitOnTheSixControls();
    void menuEntriesHaveTheirCaptionsAndShortcuts();
    void newGameRunsFromMenuButtonAndCtrlN();
    void ctrlXRunsExitEvenWithTheStatusBoxFocused();
    void everyCloseAsksAndNoKeepsTheGame();
    void yesEndsTheProgramAndStopsTheClock();
    void sessionEndAsksThroughTheCloseConfirmation_data();
    void sessionEndAsksThroughTheCloseConfirmation();
    void informationBoxIsStyle64();
    void hoverFramesFollowThePointer_data();
    void hoverFramesFollowThePointer();
    void timerTickWhileABoxIsOpenStartsNoSecondPass();
    void cellsShowTheirContentsPicture();
    void eachLineShowsItsOwnMarker_data();
    void eachLineShowsItsOwnMarker();
    void picturesOutliveTheBoxesThatShowThem();
    void everyPictureComesDrawnFromTheBuildAtScalesOneAndTwo();

private:
    // A member, so the folder lasts as long as the test object; its destructor deletes it with
    // whatever the tests wrote there.
    QTemporaryDir m_scratch;
};

// An inch is 1440 twips, so at 96 DPI a pixel is 15 of them. Places count from the parent's
// corner: Image3 at (72, 24) sits in SSFrame1, itself at (8, 0), and so lies at (80, 24) in the
// client area.
void TestForm1::controlsSitAtTheirTwipsPlaces_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels"); // at 96 DPI: twips / 15, relative to the parent
    QTest::newRow("SSFrame1") << "SSFrame1" << QRect(8, 0, 457, 265);
    QTest::newRow("SSPanel5") << "SSPanel5" << QRect(8, 280, 89, 17);
    QTest::newRow("txtMessage") << "txtMessage" << QRect(8, 304, 457, 33);
    QTest::newRow("Image12") << "Image12" << QRect(480, 0, 121, 113);
    QTest::newRow("SSPanel2") << "SSPanel2" << QRect(472, 120, 137, 17);
    QTest::newRow("SSPanel4") << "SSPanel4" << QRect(480, 136, 129, 17);
    QTest::newRow("SSCommand1") << "SSCommand1" << QRect(504, 184, 73, 25);
    QTest::newRow("SSCommand2") << "SSCommand2" << QRect(504, 216, 73, 25);
    QTest::newRow("SSPanel3") << "SSPanel3" << QRect(480, 256, 129, 17);
    QTest::newRow("Image13") << "Image13" << QRect(496, 280, 32, 32);
    QTest::newRow("Image14") << "Image14" << QRect(560, 280, 32, 32);
    QTest::newRow("lblUser") << "lblUser" << QRect(488, 320, 49, 25);
    QTest::newRow("lblPC") << "lblPC" << QRect(552, 320, 49, 25);
    // Inside the board frame.
    QTest::newRow("Image3") << "Image3" << QRect(72, 24, 57, 49);
    QTest::newRow("Image4") << "Image4" << QRect(176, 24, 57, 49);
    QTest::newRow("Image5") << "Image5" << QRect(280, 24, 57, 49);
    QTest::newRow("Image6") << "Image6" << QRect(72, 96, 57, 49);
    QTest::newRow("Image7") << "Image7" << QRect(176, 96, 57, 49);
    QTest::newRow("Image8") << "Image8" << QRect(280, 96, 57, 49);
    QTest::newRow("Image9") << "Image9" << QRect(72, 176, 57, 49);
    QTest::newRow("Image10") << "Image10" << QRect(176, 176, 57, 49);
    QTest::newRow("Image11") << "Image11" << QRect(280, 176, 57, 49);
    QTest::newRow("SSPanel1") << "SSPanel1" << QRect(368, 120, 81, 17);
    QTest::newRow("Image1") << "Image1" << QRect(384, 136, 57, 49);
    QTest::newRow("Image2") << "Image2" << QRect(384, 184, 57, 49);
    QTest::newRow("Blank") << "Blank" << QRect(384, 64, 57, 49);
}

void TestForm1::controlsSitAtTheirTwipsPlaces()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    Fixture f;
    // The byte array from toLatin1() lives until the end of this statement, so the pointer into it
    // is good for this call but must not be kept.
    QWidget *control = f.control(name.toLatin1().constData());
    QCOMPARE(control->geometry(), pixels);
    // The expected parent comes from the name: an Image is on the board unless it is 12, 13 or 14.
    // A new picture outside the board has to join these exceptions, or its row expects the wrong
    // parent.
    const bool onBoard = name.startsWith(QLatin1String("Image")) && name != QLatin1String("Image12")
                         && name != QLatin1String("Image13") && name != QLatin1String("Image14");
    const QString parent = onBoard || name == QLatin1String("SSPanel1") || name == QLatin1String("Blank")
                               ? QStringLiteral("SSFrame1")
                               : QStringLiteral("client");
    // geometry() is relative to the parent, so the numbers alone would also pass for a control
    // placed on the wrong one.
    QCOMPARE(control->parentWidget()->objectName(), parent);
}

// Line1 to Line4 are the visible grid. A to H start hidden: A, B and C run across the rows, D, E
// and F down the columns, G from the top left to the bottom right and H from the bottom left to
// the top right.
void TestForm1::linesRunBetweenTheirEndPoints_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("visible");
    const QColor teal(0, 128, 128);
    const QColor red(255, 0, 0);
    QTest::newRow("Line1") << "Line1" << QPoint(152, 24) << QPoint(152, 240) << teal << 5 << true;
    QTest::newRow("Line2") << "Line2" << QPoint(256, 24) << QPoint(256, 240) << teal << 5 << true;
    QTest::newRow("Line3") << "Line3" << QPoint(64, 88) << QPoint(360, 88) << teal << 7 << true;
    QTest::newRow("Line4") << "Line4" << QPoint(64, 160) << QPoint(360, 160) << teal << 7 << true;
    QTest::newRow("A") << "A" << QPoint(56, 48) << QPoint(360, 48) << red << 7 << false;
    QTest::newRow("B") << "B" << QPoint(56, 120) << QPoint(360, 120) << red << 7 << false;
    QTest::newRow("C") << "C" << QPoint(64, 200) << QPoint(360, 200) << red << 7 << false;
    QTest::newRow("D") << "D" << QPoint(104, 16) << QPoint(104, 248) << red << 7 << false;
    QTest::newRow("E") << "E" << QPoint(208, 16) << QPoint(208, 248) << red << 7 << false;
    QTest::newRow("F") << "F" << QPoint(312, 16) << QPoint(312, 248) << red << 7 << false;
    QTest::newRow("G") << "G" << QPoint(72, 16) << QPoint(360, 240) << red << 7 << false;
    QTest::newRow("H") << "H" << QPoint(56, 240) << QPoint(344, 16) << red << 7 << false;
}

void TestForm1::linesRunBetweenTheirEndPoints()
{
    QFETCH(QString, name);
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(QColor, color);
    QFETCH(int, width);
    QFETCH(bool, visible);
    Fixture f;
    auto *layer = f.control<LineLayer>("lines");
    QCOMPARE(layer->parentWidget()->objectName(), QStringLiteral("SSFrame1"));
    // With the layer at the frame's origin, the end points compared below are frame coordinates
    // too, on the same scale as the cells' places.
    QCOMPARE(layer->pos(), QPoint(0, 0));
    const LineShape *line = layer->line(name);
    // A failed check leaves the test function here, so the lines below never follow a null
    // pointer.
    QVERIFY(line);
    // The ends are stored in the layer's own units and need toPixels; the width is already held in
    // pixels.
    QCOMPARE(layer->toPixels(line->from), from);
    QCOMPARE(layer->toPixels(line->to), to);
    QCOMPARE(line->color, color);
    QCOMPARE(line->widthPixels, width);
    QCOMPARE(line->visible, visible);
}

void TestForm1::windowIsFixedWithCaptionMenuAndStartUpState()
{
    Fixture f;
    QCOMPARE(f.form.windowTitle(), QStringLiteral(" Velmora Zorvane '97"));
    QCOMPARE(f.form.centralWidget()->size(), QSize(621, 351));
    QCOMPARE(f.form.minimumSize(), f.form.maximumSize());
    const Qt::WindowFlags flags = f.form.windowFlags();
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!f.form.windowIcon().isNull());
    QCOMPARE(f.control<QGroupBox>("SSFrame1")->title(), QStringLiteral("Zorvane '97"));
    QCOMPARE(f.control<QLabel>("SSPanel1")->text(), QStringLiteral("My Pieces"));
    QCOMPARE(f.control<QLabel>("SSPanel3")->text(), QStringLiteral("Games Won"));
    QCOMPARE(f.control<QLabel>("SSPanel5")->text(), QStringLiteral("Status Messages:"));
    QCOMPARE(f.control<QPushButton>("SSCommand1")->text(), QStringLiteral("New Game"));
    QCOMPARE(f.control<QPushButton>("SSCommand2")->text(), QStringLiteral("Quit"));
    QCOMPARE(f.control<QPushButton>("SSCommand1")->font().pointSizeF(), 8.24);
    QCOMPARE(f.control<QLabel>("SSPanel1")->font().pointSizeF(), 8.25);
    QCOMPARE(f.control<QLabel>("SSPanel1")->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    QCOMPARE(f.control<QLabel>("SSPanel1")->palette().color(QPalette::Window), QColor(192, 192, 192));
    auto *user = f.control<QLabel>("lblUser");
    QCOMPARE(user->text(), QStringLiteral("0"));
    QCOMPARE(f.control<QLabel>("lblPC")->text(), QStringLiteral("0"));
    QVERIFY(user->font().bold());
    QCOMPARE(user->font().pointSize(), 12);
    QCOMPARE(user->alignment(), Qt::AlignCenter);
    QVERIFY(f.control<QLineEdit>("txtMessage")->text().isEmpty());
    // The referee timer runs, asked of the clock at its beat of a quarter second.
    QVERIFY(f.clock.timerRunning());
    QCOMPARE(f.clock.ticker->intervalMs, 250);
    f.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form, test::HangGuardMs));
    QVERIFY(!f.control("Image1")->isVisible());
    QVERIFY(!f.control("Image2")->isVisible());
    QVERIFY(!f.control("Blank")->isVisible());
    for (int n = 1; n <= CellCount; ++n) {
        QVERIFY(f.cell(n)->isVisible());
        QVERIFY(f.cell(n)->isEnabled());
    }
}

void TestForm1::fontsResolveToOneMetricCompatibleFace_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("asked");
    QTest::newRow("frame") << "SSFrame1" << "MS Sans Serif";
    QTest::newRow("panel") << "SSPanel5" << "MS Sans Serif";
    QTest::newRow("button") << "SSCommand1" << "MS Sans Serif";
    QTest::newRow("score") << "lblUser" << "Arial";
}

void TestForm1::fontsResolveToOneMetricCompatibleFace()
{
    // Whatever else a machine has installed, both names land on the face the dependency script
    // installs, which keeps Arial's widths, so the window looks the same everywhere.
    QFETCH(QString, name);
    QFETCH(QString, asked);
    Fixture f;
    const QWidget *widget = f.control(name.toLatin1().constData());
    // font().family() gives back the name that was asked for, QFontInfo the face the match ended
    // on. Both are checked, as the right face could also be reached by asking for the wrong name.
    QCOMPARE(widget->font().family(), asked);
    QCOMPARE(QFontInfo(widget->font()).family(), QStringLiteral("Liberation Sans"));
}

// Draws the frame in telltale colours and reads single pixels of the result. The positions mix
// font metrics with image coordinates, so they hold when one image pixel is one logical pixel.
void TestForm1::frameCaptionSitsInAnEtchedEdgeInButtonText()
{
    Fixture f;
    auto *frame = f.control<QGroupBox>("SSFrame1");
    // Colours no theme uses, so each pixel tells which part of the drawing made it.
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(250, 250, 250));
    pal.setColor(QPalette::ButtonText, QColor(0, 0, 255));
    pal.setColor(QPalette::WindowText, QColor(0, 255, 0));
    pal.setColor(QPalette::Dark, QColor(90, 40, 10));
    pal.setColor(QPalette::Light, QColor(255, 255, 200));
    frame->setPalette(pal);
    const QImage image = frame->grab().toImage();
    const QFontMetrics metrics(frame->font());
    // The top edge runs at half the caption's height, rounded down: with metrics 15 high it is row
    // 7.
    const int edge = metrics.height() / 2;
    // The caption's stretch of the top edge goes from x 6 up to captionEnd. A title 80 pixels wide
    // gives 90, so the scan below covers columns 6 to 89.
    const int captionEnd = 6 + metrics.horizontalAdvance(frame->title()) + 4;

    // The edge: a dark line with a light one below and right of it, on all four sides.
    const int middleX = (captionEnd + image.width()) / 2;
    // middleX lies past the caption, where the top edge is unbroken: with captionEnd 90 and a
    // frame 457 wide it is 273.
    QCOMPARE(image.pixelColor(middleX, edge), QColor(90, 40, 10));
    QCOMPARE(image.pixelColor(middleX, edge + 1), QColor(255, 255, 200));
    QCOMPARE(image.pixelColor(0, image.height() / 2), QColor(90, 40, 10));
    // The light line is the outer one at the right, so the last column is light while the first is
    // dark. At the bottom the dark line is likewise one row in from the last.
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2), QColor(255, 255, 200));
    QCOMPARE(image.pixelColor(middleX, image.height() - 2), QColor(90, 40, 10));

    // The caption breaks the top edge and is written in the button-text colour only.
    int ink = 0;
    for (int y = 0; y < metrics.height(); ++y) {
        for (int x = 6; x < captionEnd; ++x) {
            const QColor c = image.pixelColor(x, y);
            // Red equals green in the window colour (250, 250, 250), in the button-text colour (0,
            // 0, 255) and in any even blend of the two. WindowText (0, 255, 0) or Dark (90, 40,
            // 10) showing in the caption's place would break that.
            QVERIFY2(c.green() == c.red(), qPrintable(QStringLiteral("%1,%2 is %3").arg(x).arg(y).arg(c.name())));
            // Counts a pixel as ink once blue leads red by more than 100. The bare window gives 0
            // and full ink 255; a half-covered pixel, about (125, 125, 252), gives 127 and still
            // counts.
            ink += c.blue() - c.red() > 100;
        }
    }
    QVERIFY2(ink > 20, "the caption is not drawn in the button-text colour");
    // The last column of the gap still shows the window colour at the edge's height, so the line
    // does not start again too early.
    QCOMPARE(image.pixelColor(captionEnd - 1, edge), QColor(250, 250, 250));
}

void TestForm1::panelCaptionsFitTheirPanels()
{
    // A caption wider than its panel is condensed to fit rather than cut off at both ends;
    // one that fits keeps the font as it is.
    Fixture f;
    // A text chosen to be too wide for SSPanel1, so that the condensing branch has at least one
    // case.
    f.control<QLabel>("SSPanel1")->setText(QStringLiteral("My Pieces and yours"));
    int condensed = 0;
    for (const SSPanel *panel : f.form.findChildren<SSPanel *>()) {
        const QFont font = panel->captionFont();
        const int room = panel->contentsRect().width() - 2;
        // Measured with the panel's plain font, before any condensing: this width decides which of
        // the two outcomes is expected.
        const int natural = QFontMetrics(panel->font()).horizontalAdvance(panel->text());
        // One pixel of slack, as text widths are rounded to whole pixels.
        QVERIFY2(QFontMetrics(font).horizontalAdvance(panel->text()) <= room + 1, qPrintable(panel->objectName()));
        if (natural <= room)
            QCOMPARE(font, panel->font());
        else
            condensed += font.stretch() < 100;
    }
    // Without this the loop would also pass if no caption had been too wide, and would show
    // nothing about condensing.
    QVERIFY(condensed >= 1);
}

void TestForm1::tagsSitOnTheSixControls()
{
    Fixture f;
    const QList<QPair<const char *, QString>> tags{
        {"SSCommand1", "New"}, {"SSCommand2", "Quit"}, {"txtMessage", "Message"},
        {"SSPanel1", "Pieces"}, {"Image1", "Ball"},    {"Image2", "Tube"},
    };
    for (const auto &[name, tag] : tags)
        QCOMPARE(f.control(name)->property("Tag").toString(), tag);
    for (QWidget *control : f.form.controls()) {
        const QString name = control->objectName();
        // A control without the property yields an invalid QVariant, which reads as false, so only
        // the SS controls and txtMessage have to carry it as true.
        const bool windowed = control->property("windowed").toBool();
        const bool shouldBe = name.startsWith(QLatin1String("SS")) || name == QLatin1String("txtMessage");
        QVERIFY2(windowed == shouldBe, qPrintable(name));
    }
}

void TestForm1::menuEntriesHaveTheirCaptionsAndShortcuts()
{
    Fixture f;
    auto *options = f.control<QMenu>("mnuOptions");
    QCOMPARE(options->title(), QStringLiteral("&Options"));
    const QList<QAction *> entries = options->actions();
    // Checked before the loop because it sets the loop's length: a sixth entry would index past
    // the end of the three lists.
    QCOMPARE(entries.size(), 5);
    const QStringList names{"mnuNew", "mnuRecords", "mnuInformation", "mnuSep1", "mnuExit"};
    const QStringList captions{"&New Game", "&Records", "&Information", "", "E&xit"};
    const QStringList keys{"Ctrl+N", "Ctrl+R", "Ctrl+I", "", "Ctrl+X"};
    for (int i = 0; i < entries.size(); ++i) {
        QCOMPARE(entries.at(i)->objectName(), names.at(i));
        QCOMPARE(entries.at(i)->text(), captions.at(i));
        // toString() uses the portable form by default, so "Ctrl+N" matches whatever the machine's
        // language. The separator has neither text nor shortcut and matches the empty strings.
        QCOMPARE(entries.at(i)->shortcut().toString(), keys.at(i));
    }
    QVERIFY(entries.at(3)->isSeparator());
}

void TestForm1::newGameRunsFromMenuButtonAndCtrlN()
{
    Fixture f;
    // A window's shortcuts fire only while it is active, which the Ctrl+N step needs.
    f.showActive();
    auto *status = f.control<QLineEdit>("txtMessage");
    const QString prompt = QStringLiteral("Pick the PIECE you want to use in this game");

    f.action("mnuNew")->trigger();
    QCOMPARE(status->text(), prompt);
    QVERIFY(f.control("Image1")->isVisible());

    // Clearing the box before each further route makes sure the prompt comes from that route and
    // is not left over from the one before.
    status->clear();
    QTest::mouseClick(f.control("SSCommand1"), Qt::LeftButton);
    QCOMPARE(status->text(), prompt);

    status->clear();
    QTest::keyClick(&f.form, Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(status->text(), prompt);
    QVERIFY(f.game.state().GameOn);
}

void TestForm1::ctrlXRunsExitEvenWithTheStatusBoxFocused()
{
    Fixture f;
    f.showActive();
    auto *status = f.control<QLineEdit>("txtMessage");
    status->setText(QStringLiteral("some text"));
    status->setFocus();
    status->selectAll();
    QTRY_VERIFY_WITH_TIMEOUT(status->hasFocus(), test::HangGuardMs);
    f.dialogs.answers = {AnswerNo};
    QTest::keyClick(status, Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().text, QStringLiteral("Do you want to quit?"));
    QCOMPARE(status->text(), QStringLiteral("some text")); // not cut
    // Ctrl+I and Ctrl+R reach the window from the status box too.
    QTest::keyClick(status, Qt::Key_I, Qt::ControlModifier);
    QCOMPARE(f.dialogs.boxes.size(), 2);
    QCOMPARE(f.dialogs.boxes.last().style, int(StyleInformation));
}

void TestForm1::everyCloseAsksAndNoKeepsTheGame()
{
    Fixture f;
    f.showActive();
    f.action("mnuNew")->trigger();
    f.game.state().ClockTicks = 9;
    f.dialogs.defaultAnswer = AnswerNo;

    f.action("mnuExit")->trigger();                             // Exit
    QTest::mouseClick(f.control("SSCommand2"), Qt::LeftButton); // Quit button
    QVERIFY(!f.form.close());                                   // close box, system menu, Alt+F4
    QCOMPARE(f.dialogs.boxes.size(), 3);
    for (const test::ShownBox &box : f.dialogs.boxes) {
        QCOMPARE(box.text, QStringLiteral("Do you want to quit?"));
        QCOMPARE(box.title, QStringLiteral("Give up"));
        QCOMPARE(box.style, int(StyleQuitQuestion));
    }
    QVERIFY(f.form.isVisible());
    QCOMPARE(f.dialogs.endCount, 0);
    QVERIFY(f.game.state().GameOn);
    QCOMPARE(f.game.state().ClockTicks, 9);
    QVERIFY(f.clock.timerRunning());
}

void TestForm1::yesEndsTheProgramAndStopsTheClock()
{
    Fixture f;
    f.showActive();
    f.dialogs.answers = {AnswerNo, AnswerYes};
    QVERIFY(!f.form.close());
    QCOMPARE(f.dialogs.endCount, 0);
    QVERIFY(f.form.close());
    QCOMPARE(f.dialogs.endCount, 1);
    QVERIFY(!f.form.isVisible());
    QVERIFY(!f.clock.timerRunning());
}

void TestForm1::sessionEndAsksThroughTheCloseConfirmation_data()
{
    QTest::addColumn<bool>("mayAsk");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("sessionEnds");
    QTest::addColumn<int>("asked");
    QTest::newRow("Yes ends the game with the session") << true << AnswerYes << true << 1;
    QTest::newRow("No keeps the session and the game") << true << AnswerNo << false << 1;
    // The answer here is No, yet the session is expected to end with no box shown: the outcome
    // must not depend on an answer nobody was asked for.
    QTest::newRow("no one to ask: the session ends") << false << AnswerNo << true << 0;
}

void TestForm1::sessionEndAsksThroughTheCloseConfirmation()
{
    QFETCH(bool, mayAsk);
    QFETCH(int, answer);
    QFETCH(bool, sessionEnds);
    QFETCH(int, asked);
    Fixture f;
    f.showActive();
    f.action("mnuNew")->trigger();
    f.game.state().ClockTicks = 9;
    f.dialogs.defaultAnswer = answer;

    // Calls the decision directly with the fixture's game, so no session manager is needed to try
    // its three cases.
    const SessionEnd reply = answerSessionEnd(f.game, mayAsk);

    QCOMPARE(reply == SessionEnd::Proceed, sessionEnds);
    QCOMPARE(f.dialogs.boxes.size(), asked);
    for (const test::ShownBox &box : f.dialogs.boxes) {
        QCOMPARE(box.text, QStringLiteral("Do you want to quit?"));
        QCOMPARE(box.title, QStringLiteral("Give up"));
        QCOMPARE(box.style, 292);
    }
    // Only a Yes ends the program; otherwise the game goes on as it was.
    QCOMPARE(f.dialogs.endCount, answer == AnswerYes && mayAsk ? 1 : 0);
    // The No row comes in here because its session goes on, the row with no one to ask because
    // mayAsk is false. Only the Yes row skips these checks, its game having been ended.
    if (!sessionEnds || !mayAsk) {
        QVERIFY(f.game.state().GameOn);
        QCOMPARE(f.game.state().ClockTicks, 9);
    }
}

void TestForm1::informationBoxIsStyle64()
{
    Fixture f;
    const GameState before = f.game.state();
    f.action("mnuInformation")->trigger();
    QCOMPARE(f.dialogs.boxes.size(), 1);
    QCOMPARE(f.dialogs.boxes.first().style, int(StyleInformation));
    // The expected title is read from the panel, so the two texts have to stay the same.
    QCOMPARE(f.dialogs.boxes.first().title, f.control<QLabel>("SSPanel2")->text());
    QVERIFY(!f.dialogs.boxes.first().text.isEmpty());
    QCOMPARE(f.game.state().GameOn, before.GameOn);
}

// A cell's frame goes when the pointer reaches another cell or a piece, while a piece's frame
// stays when the pointer moves on to a cell. That is why some rows end with two names and others
// with one.
void TestForm1::hoverFramesFollowThePointer_data()
{
    // Expected: the framed images afterwards, as "ball tube c1..c9" names.
    QTest::addColumn<QList<Step>>("path");
    QTest::addColumn<QStringList>("framed");
    QTest::newRow("cell 5 then cell 6") << QList<Step>{over(5), over(6)} << QStringList{"c6"};
    QTest::newRow("a cell then the Ball") << QList<Step>{over(2), OverBall} << QStringList{"ball"};
    QTest::newRow("the Ball then a cell") << QList<Step>{OverBall, over(4)} << QStringList{"ball", "c4"};
    QTest::newRow("the Ball then the Tube") << QList<Step>{OverBall, OverTube} << QStringList{"tube"};
    // Step by step: the Ball takes the frame from cell 3, cell 9 gets its own beside the Ball's,
    // and the bare board then clears the Ball's and leaves cell 9's.
    QTest::newRow("the frame clears only the pieces")
        << QList<Step>{over(3), OverBall, over(9), OverFrame} << QStringList{"c9"};
    // Cell 5 is taken and so disabled when the pointer arrives: it gets no frame, and cell 1 keeps
    // the one it had.
    QTest::newRow("a disabled cell changes nothing")
        << QList<Step>{ChooseBall, take(5), over(1), over(5)} << QStringList{"c1"};
    // The move must not fall through to the board frame, whose handler clears the pieces.
    QTest::newRow("a disabled cell keeps the pieces' frames")
        << QList<Step>{OverBall, over(1), ChooseBall, take(5), over(5)} << QStringList{"ball", "c1"};
    QTest::newRow("a disabled cell keeps the frame seen at the next New Game")
        << QList<Step>{OverTube, ChooseBall, take(5), over(5), NewGameStep} << QStringList{"tube"};
    QTest::newRow("hiding and showing the chooser keeps its frame")
        << QList<Step>{OverBall, ChooseBall, NewGameStep} << QStringList{"ball"};
    QTest::newRow("new game keeps a cell's frame") << QList<Step>{over(7), NewGameStep} << QStringList{"c7"};
}

void TestForm1::hoverFramesFollowThePointer()
{
    QFETCH(QList<Step>, path);
    QFETCH(QStringList, framed);
    Fixture f;
    f.showActive();
    QVERIFY(QTest::qWaitForWindowExposed(&f.form, test::HangGuardMs));
    f.action("mnuNew")->trigger();
    auto *frame = f.control("SSFrame1");
    // The first synthetic move only brings the pointer into the window; start off the board.
    f.hover(f.control("Image12"));
    f.hover(f.control("Image13"));
    for (const Step &step : path) {
        switch (step.kind) {
        case Step::OverCell:
            f.hover(f.cell(step.cell));
            break;
        case Step::OverBall:
            f.hover(f.control("Image1"));
            break;
        case Step::OverTube:
            f.hover(f.control("Image2"));
            break;
        case Step::OverFrame:
            QTest::mouseMove(frame, QPoint(20, frame->height() - 10));
            break;
        case Step::Take:
            f.game.board().place(step.cell, Piece::Tube);
            break;
        case Step::ChooseBall:
            f.random.draws = {test::ScriptedRandom::forToss(1)};
            f.game.flow().choosePiece(Piece::Ball);
            break;
        case Step::NewGame:
            f.action("mnuNew")->trigger();
            break;
        }
        QCoreApplication::processEvents();
    }
    QStringList actual;
    if (f.control<PictureBox>("Image1")->bordered())
        actual << QStringLiteral("ball");
    if (f.control<PictureBox>("Image2")->bordered())
        actual << QStringLiteral("tube");
    for (int n = 1; n <= CellCount; ++n) {
        if (f.cell(n)->bordered())
            actual << QStringLiteral("c%1").arg(n);
    }
    QCOMPARE(actual.join(QLatin1Char(' ')), framed.join(QLatin1Char(' ')));
}

void TestForm1::timerTickWhileABoxIsOpenStartsNoSecondPass()
{
    // A box that stays open for several ticks of the referee timer, as a player reading it: the
    // real timer keeps firing inside the box's event loop, and here the box ticks it itself.
    class SlowDialogs : public test::ScriptedDialogs
    {
    public:
        test::FixedClock *clock = nullptr;
        QList<int> ticksWhileOpen;
        int msgBox(const QString &text, int style, const QString &title) override
        {
            const int answer = ScriptedDialogs::msgBox(text, style, title);
            ticksWhileOpen.append(clock->tick(4));
            return answer;
        }
    };
    SlowDialogs dialogs;
    test::FixedClock clock;
    dialogs.clock = &clock;
    test::ScriptedRandom random;
    const test::PrivateRuntimeDir runtime;
    test::ScratchCurrentDir scratch;
    test::RecordingView records;
    Game game(dialogs, clock, random, records);
    Form1 form(game);
    form.Load();
    form.show();
    game.flow().newGame();
    random.draws = {test::ScriptedRandom::forToss(1)};
    game.flow().choosePiece(Piece::Ball);
    game.board().place(1, Piece::Ball);
    game.board().place(2, Piece::Ball);
    game.board().place(5, Piece::Tube);
    game.board().place(9, Piece::Tube);
    const std::int16_t ticksBefore = game.state().ClockTicks;

    int ticksAtWin = -1;
    dialogs.whileBoxOpen = [&](const test::ShownBox &box) {
        if (box.title == QStringLiteral("We have a winner"))
            ticksAtWin = game.state().ClockTicks;
    };
    QTest::mouseClick(form.findChild<QWidget *>(QStringLiteral("Image5")), Qt::LeftButton); // cell 3
    QCOMPARE(ticksAtWin, ticksBefore + 1);

    // The win, then the first record in this folder ("New record established").
    const auto wins = [&] {
        return std::count_if(dialogs.boxes.cbegin(), dialogs.boxes.cend(),
                             [](const test::ShownBox &b) { return b.title == QStringLiteral("We have a winner"); });
    };
    QCOMPARE(dialogs.ticksWhileOpen.first(), 4);
    QCOMPARE(wins(), 1);
    QCOMPARE(game.state().UserScore, 1);
    QCOMPARE(game.state().ClockTicks, ticksBefore + 1); // the dropped ticks counted nothing
    // The later passes find the game over and only refresh the labels.
    auto *userScore = form.findChild<QLabel *>(QStringLiteral("lblUser"));
    QCOMPARE(userScore->text(), QStringLiteral("0"));
    QVERIFY(clock.tick());
    QCOMPARE(userScore->text(), QStringLiteral("1"));
    QCOMPARE(game.state().ClockTicks, 0);
    QCOMPARE(wins(), 1);
}

void TestForm1::cellsShowTheirContentsPicture()
{
    Fixture f;
    Board &board = f.game.board();
    board.place(1, Piece::Ball);
    board.place(2, Piece::Tube);
    // picture() returns a pointer, so this asks for the very same Picture object as the chooser's
    // and not just one that looks alike.
    QCOMPARE(f.cell(1)->picture(), f.control<PictureBox>("Image1")->picture());
    QCOMPARE(f.cell(2)->picture(), f.control<PictureBox>("Image2")->picture());
    // A cell nobody has taken shows the same picture as the hidden Blank box.
    QCOMPARE(f.cell(3)->picture(), f.control<PictureBox>("Blank")->picture());
    QVERIFY(!f.cell(1)->isEnabled());
    board.setMarkerVisible(Line::G, true);
    QVERIFY(f.control<LineLayer>("lines")->line(QStringLiteral("G"))->visible);
}

void TestForm1::eachLineShowsItsOwnMarker_data()
{
    QTest::addColumn<int>("line");
    for (int line = 0; line < LineCount; ++line)
        QTest::newRow(QByteArray(1, lineLetter(Line(line))).constData()) << line;
}

void TestForm1::eachLineShowsItsOwnMarker()
{
    QFETCH(int, line);
    Fixture f;
    Board &board = f.game.board();
    const auto *layer = f.control<LineLayer>("lines");
    board.setMarkerVisible(Line(line), true);
    const QString own = QString(QLatin1Char(lineLetter(Line(line))));
    for (const LineShape &shape : layer->lines())
        QCOMPARE(shape.visible, shape.name == own || shape.name.startsWith(QLatin1String("Line")));
    board.setMarkerVisible(Line(line), false);
    QVERIFY(!layer->line(own)->visible);
}

void TestForm1::picturesOutliveTheBoxesThatShowThem()
{
    // The pictures are the window's members: a box that goes while the window is still a Form1
    // goes while they are there, not after them in QWidget's own destructor.
    test::GameFixture fixture;
    auto *form = new Form1(fixture.game);
    form->Load();
    const QList<PictureBox *> boxes = form->findChildren<PictureBox *>();
    QCOMPARE(boxes.size(), 9 + 6); // the cells, the two pieces, Blank, the logo and the two sides
    int goneInTime = 0;
    for (PictureBox *box : boxes) {
        connect(box, &QObject::destroyed, this, [&goneInTime, form] {
            if (qobject_cast<Form1 *>(form))
                ++goneInTime;
        });
    }
    delete form;
    QCOMPARE(goneInTime, boxes.size());
}

// A box moved or resized away from the sizes the build draws would draw its SVG at start-up.
void TestForm1::everyPictureComesDrawnFromTheBuildAtScalesOneAndTwo()
{
    Fixture f;
    const QList<PictureBox *> boxes = f.form.findChildren<PictureBox *>();
    // Nine cells, the Ball and Tube choosers, Blank, and Image12 to Image14 make 15. A new box
    // changes this number and the total at the end.
    QCOMPARE(boxes.size(), 15);
    int checked = 0;
    for (const PictureBox *box : boxes) {
        if (box == f.control<PictureBox>("Blank"))
            continue;
        QList<const Picture *> shown{box->picture()};
        // Image12 to Image14 are checked with the picture they show now. The other boxes are
        // checked with both pieces, since a cell can come to hold either during a game.
        if (box->objectName() != QLatin1String("Image12") && box->objectName() != QLatin1String("Image13")
            && box->objectName() != QLatin1String("Image14"))
            shown = {f.form.pictureOf(CellContent::Ball), f.form.pictureOf(CellContent::Tube)};
        for (const Picture *picture : shown) {
            QVERIFY2(picture, qPrintable(box->objectName()));
            for (const qreal ratio : {1.0, 2.0}) {
                QVERIFY2(picture->prerendered(box->size(), ratio),
                         qPrintable(QStringLiteral("%1 showing %2 at scale %3")
                                        .arg(box->objectName(), picture->name())
                                        .arg(ratio)));
                ++checked;
            }
        }
    }
    // Three boxes with one picture and eleven with two make 25, and two scales make 50. The total
    // shows that no box was skipped by a changed name.
    QCOMPARE(checked, 2 * (3 + 11 * 2));
}

QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
