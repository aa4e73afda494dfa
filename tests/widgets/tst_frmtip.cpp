// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/threed.h"
#include "tips/ui/autosizelabel.h"
#include "widgets/controlform.h"
#include "tips/ui/frmtip.h"
#include "tips/ui/qttipwindow.h"
#include "tips/ui/qtwindowsystem.h"
#include "tips/ui/tips.h"
#include "tips/tiptext.h"
#include "fakes/hangguard.h"

#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace zv;

namespace {

// A form with one tagged button and one button with an empty tag.
class ButtonForm : public QWidget, public ControlForm
{
public:
    ButtonForm()
    {
        resize(300, 200);
        tagged = new QPushButton(QStringLiteral("New Game"), this);
        tagged->setGeometry(10, 10, 100, 30);
        markWindowed(tagged);
        setTag(tagged, QStringLiteral("New"));
        untagged = new QPushButton(QStringLiteral("Other"), this);
        untagged->setGeometry(10, 60, 100, 30);
        markWindowed(untagged);
        // The empty tag is what leaves this button without a tip, so ShowTip must return false for
        // it.
        setTag(untagged, QString());
    }
    // The number in a ControlRef counts into this list: 0 is the tagged button, 1 the untagged
    // one. Reordering it would swap the cases the ShowTip tests rely on.
    QList<QWidget *> controls() const override { return {tagged, untagged}; }

    QPushButton *tagged = nullptr;
    QPushButton *untagged = nullptr;
};

const QColor PaleYellow(255, 255, 128);

} // namespace

// The real tip window: its preparation, and ShowTip placing and sizing it in pixels.
class TstFrmTip : public QObject
{
    Q_OBJECT

private slots:
    void initTipsGivesTheTipItsLooksHidden();
    void initTipsTwiceKeepsOneWindow();
    void initTipsAfterUnloadLoadsAPreparedWindowAnew();
    void tipWindowCanNeverTakeFocusOrActivation();
    void showTipPlacesAndSizesTheWindowBesideThePointer();
    void showTipNearTheScreenCornerFlipsToThePointer();
    void showTipWithoutTextHidesTheWindow();
    void wrappedLabelKeepsItsWidthAndGrowsDownwards();
};

void TstFrmTip::initTipsGivesTheTipItsLooksHidden()
{
    ButtonForm main;
    Tips tips(&main);
    // There is no window until InitTips has run, so the form pointer can only be fetched after it.
    QVERIFY(!tips.tipForm());
    tips.InitTips();
    frmTip *form = tips.tipForm();
    QVERIFY(form);

    QVERIFY(form->isWindow());
    QVERIFY(!form->isVisible());
    QCOMPARE(form->objectName(), QStringLiteral("frmTip"));
    QVERIFY(form->windowTitle().isEmpty());
    QCOMPARE(form->palette().color(QPalette::Window), PaleYellow);
    QVERIFY(form->autoFillBackground());
    QCOMPARE(form->frameShape(), QFrame::Box);
    QCOMPARE(form->lineWidth(), 1);

    AutoSizeLabel *label = form->lblTip;
    QCOMPARE(label->objectName(), QStringLiteral("lblTip"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
    QCOMPARE(label->palette().color(QPalette::Window), PaleYellow);
    QVERIFY(label->autoFillBackground());
    QVERIFY(label->autoSize());
    QCOMPARE(label->pos(), QPoint(2, 1));
    QCOMPARE(label->parentWidget(), form->clientArea());
    QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label->font().pointSizeF(), 8.25);
    QCOMPARE(label->font().weight(), QFont::Normal);
    QVERIFY(!label->font().italic());

    QCOMPARE(form->tmrTip->objectName(), QStringLiteral("tmrTip"));
    QVERIFY(!form->tmrTip->isActive());
}

void TstFrmTip::initTipsTwiceKeepsOneWindow()
{
    ButtonForm main;
    Tips tips(&main);
    tips.InitTips();
    // A QPointer turns null when its window is destroyed, so a replacement is noticed even if it
    // lands at the same address.
    QPointer<frmTip> first = tips.tipForm();
    tips.InitTips();
    QCOMPARE(tips.tipForm(), first.data());
    // The main form and one tip window; a second tip window would make three.
    QCOMPARE(tips.windowSystem().forms().size(), std::size_t{2});
}

void TstFrmTip::initTipsAfterUnloadLoadsAPreparedWindowAnew()
{
    ButtonForm main;
    Tips tips(&main);
    tips.InitTips();
    tips.StartTips(0, 0);
    QPointer<frmTip> first = tips.tipForm();

    tips.UnloadTips();
    QVERIFY(!tips.tipForm());
    QTRY_VERIFY_WITH_TIMEOUT(!first, test::HangGuardMs);

    tips.InitTips();
    QVERIFY(tips.tipForm());
    QCOMPARE(tips.tipForm()->palette().color(QPalette::Window), PaleYellow);
    QVERIFY(tips.tipForm()->lblTip->autoSize());
    tips.StartTips(0, 0);
    QVERIFY(tips.tipForm()->tmrTip->isActive());
    QCOMPARE(tips.tipForm()->tmrTip->interval(), 1000);
}

void TstFrmTip::tipWindowCanNeverTakeFocusOrActivation()
{
    // Built without InitTips, so these properties must come from the form's own construction.
    frmTip form;
    QCOMPARE(form.windowType(), Qt::ToolTip);
    QVERIFY(form.windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    QVERIFY(form.testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(form.focusPolicy(), Qt::NoFocus);
    QCOMPARE(form.lblTip->focusPolicy(), Qt::NoFocus);
    QVERIFY(form.toolTip().isEmpty());
    QVERIFY(form.lblTip->toolTip().isEmpty());
}

void TstFrmTip::showTipPlacesAndSizesTheWindowBesideThePointer()
{
    ButtonForm main;
    Tips tips(&main);
    tips.InitTips();
    QtWindowSystem &windows = tips.windowSystem();
    QtTipWindow tipWindow(windows);
    frmTip *form = tipWindow.InitTips();
    // Tips was given the main form, so its window system can already name it; no noteForm is
    // needed here.
    const ControlRef tagged{FormRef{windows.handleOf(&main)}, 0};

    QVERIFY(ShowTip(windows, tipWindow, tagged, 200, 150));

    QVERIFY(form->isVisible());
    QCOMPARE(form->lblTip->text(), QStringLiteral("New Game"));
    QVERIFY(!form->lblTip->wordWrap());
    QCOMPARE(form->lblTip->size(), form->lblTip->sizeHint());
    // The tip sits 2 pixels left of the pointer and 18 below it: 200 - 2 = 198 and 150 + 18 = 168.
    QCOMPARE(form->pos(), QPoint(198, 168));
    // The extra 6 by 4 pixels leave room for the frame and the label's offset, so a label of 50 by
    // 13 needs a form of 56 by 17.
    QCOMPARE(form->size(), form->lblTip->size() + QSize(6, 4));
    // The colours and the label offset hold at the first showing too.
    QCOMPARE(form->palette().color(QPalette::Window), PaleYellow);
    QCOMPARE(form->lblTip->mapTo(form, QPoint(0, 0)),
             form->contentsRect().topLeft() + QPoint(2, 1));
}

void TstFrmTip::showTipNearTheScreenCornerFlipsToThePointer()
{
    ButtonForm main;
    QtWindowSystem windows;
    // With no Tips object to do it, the main form is registered by hand before its handle is asked
    // for.
    windows.noteForm(&main);
    QtTipWindow tipWindow(windows);
    frmTip *form = tipWindow.InitTips();
    const ControlRef tagged{FormRef{windows.handleOf(&main)}, 0};
    const QSize screen = QGuiApplication::primaryScreen()->size();
    // On a 1920 by 1080 screen the pointer is at 1915, 1075. The usual place would put the tip's
    // top at 1093, below the screen, so it has to flip; its right edge then falls at 1911 and its
    // bottom at 1075.
    const int x = screen.width() - 5;
    const int y = screen.height() - 5;

    QVERIFY(ShowTip(windows, tipWindow, tagged, x, y));

    // Right edge 4 pixels left of the pointer, bottom edge on the pointer's row.
    QCOMPARE(form->geometry().right() + 1, x - 4);
    // QRect::bottom() and right() name the last pixel inside the rectangle, hence the added 1.
    QCOMPARE(form->geometry().bottom() + 1, y);
}

void TstFrmTip::showTipWithoutTextHidesTheWindow()
{
    ButtonForm main;
    QtWindowSystem windows;
    windows.noteForm(&main);
    QtTipWindow tipWindow(windows);
    frmTip *form = tipWindow.InitTips();
    const FormRef mainRef{windows.handleOf(&main)};
    // The tip is shown first, so that the failed call below has a visible window to hide.
    QVERIFY(ShowTip(windows, tipWindow, ControlRef{mainRef, 0}, 100, 100));
    QVERIFY(form->isVisible());

    QVERIFY(!ShowTip(windows, tipWindow, ControlRef{mainRef, 1}, 100, 130));
    QVERIFY(!form->isVisible());
}

void TstFrmTip::wrappedLabelKeepsItsWidthAndGrowsDownwards()
{
    QtWindowSystem windows;
    QtTipWindow tipWindow(windows);
    tipWindow.InitTips();
    // Label sizes go through QtTipWindow in twips, 1440 to the inch. At 15 twips a pixel, an inch
    // is 96 pixels.
    const float tx = windows.screen().TwipsPerPixelX;
    const QString text = QStringLiteral("a tip long enough to need several lines at one inch");

    tipWindow.setLabelWordWrap(false);
    tipWindow.setLabelCaption(text);
    const float oneLineWidth = tipWindow.labelWidth();
    const float oneLineHeight = tipWindow.labelHeight();
    // The text must be wider than the inch set below, or wrapping would have nothing to do.
    QVERIFY(oneLineWidth > 1440.0f);

    tipWindow.setLabelWordWrap(true);
    // Wrapping is switched on before the width is set, because without it the label takes the
    // width of its text.
    tipWindow.setLabelWidth(1440.0f);
    // The label is a whole number of pixels wide, so the width read back is 1440 rounded to the
    // nearest pixel and turned into twips again.
    QCOMPARE(tipWindow.labelWidth(), std::round(1440.0f / tx) * tx);
    QVERIFY(tipWindow.labelHeight() >= 2 * oneLineHeight);

    // Word wrap off again: back to one line at the text's own width.
    tipWindow.setLabelWordWrap(false);
    QCOMPARE(tipWindow.labelWidth(), oneLineWidth);
    QCOMPARE(tipWindow.labelHeight(), oneLineHeight);
}

QTEST_MAIN(TstFrmTip)
#include "tst_frmtip.moc"
