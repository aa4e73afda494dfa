// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/threed.h"
#include "tips/ui/autosizelabel.h"
#include "widgets/controlform.h"
#include "tips/ui/frmtip.h"
#include "tips/ui/qtwindowsystem.h"
#include "tips/ui/tips.h"
#include "fakes/hangguard.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMessageBox>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <map>

using namespace zv;

namespace {

// A small form like the main window: a tagged button and a tagged text box, a windowed frame
// holding a picture, and a picture directly on the form.
class SampleForm : public QWidget, public ControlForm
{
public:
    // The mix of marks and tags is what the tests rely on: loosePicture has neither, framedPicture
    // has a tag but no window of its own, and plain has a window but no tag.
    SampleForm()
    {
        // Expected positions in the tests are worked out from this corner and the child offsets
        // below, so moving a control means redoing the hit-test rows.
        setGeometry(100, 100, 400, 300);
        button = new QPushButton(QStringLiteral("New Game"), this);
        button->setGeometry(10, 10, 120, 30);
        markWindowed(button);
        setTag(button, QStringLiteral("New"));
        edit = new QLineEdit(this);
        edit->setGeometry(10, 50, 120, 30);
        markWindowed(edit);
        setTag(edit, QStringLiteral("Message"));
        frame = new QGroupBox(this);
        frame->setGeometry(150, 10, 200, 200);
        markWindowed(frame);
        // The tag is present but empty, which reads back as an empty text; a control with no tag
        // at all reads back as nullopt.
        setTag(frame, QString());
        framedPicture = new QLabel(frame);
        framedPicture->setGeometry(20, 20, 60, 60);
        setTag(framedPicture, QStringLiteral("Ball"));
        loosePicture = new QLabel(this);
        loosePicture->setGeometry(10, 200, 60, 60);
        plain = new QPushButton(QStringLiteral("Other"), this);
        plain->setGeometry(10, 100, 120, 30);
        markWindowed(plain);
    }
    QList<QWidget *> controls() const override
    {
        // Tests address controls by their place in this list, which is not the order of creation:
        // 0 is the frame, 1 the framed picture, 2 the button, 3 the text box, 4 the loose picture
        // and 5 the plain button. Append new controls, or the indexes in the tests shift.
        return {frame, framedPicture, button, edit, loosePicture, plain};
    }

    QPushButton *button = nullptr;
    QLineEdit *edit = nullptr;
    QGroupBox *frame = nullptr;
    QLabel *framedPicture = nullptr;
    QLabel *loosePicture = nullptr;
    QPushButton *plain = nullptr;
};

// Nothing here marks the form as an MDI one; the test gives it a QMdiArea as central widget before
// asking.
class MdiFrame : public QMainWindow, public ControlForm
{
public:
    QList<QWidget *> controls() const override { return {}; }
};

// Becomes an MDI child only by being added to an area; the class itself is an ordinary form with
// no controls.
class MdiChildForm : public QWidget, public ControlForm
{
public:
    QList<QWidget *> controls() const override { return {}; }
};

// Goes by the toolkit's idea of where the window is, so it serves only where that is right. The
// stale-position rows write their points out instead.
QPoint centreOf(const QWidget *widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

ScreenPoint pointOf(QPoint p)
{
    return ScreenPoint{p.x(), p.y()};
}

// The display server's view of a window that the toolkit believes elsewhere: a window manager
// reparented it and moved its frame without telling the toolkit.
class StaleWindowLocator : public WindowLocator
{
public:
    // The window is borrowed, not owned, and must outlive the locator.
    StaleWindowLocator(QWidget *window, QPoint truePosition) : m_window(window), m_truePosition(truePosition) {}

    QPoint cursor;

    QPoint cursorPos() override { return cursor; }
    std::optional<WindowPoint> windowAt(QPoint global) override
    {
        // The size comes from the toolkit and only the position differs. With the form at 130,160
        // and 400 by 300 in size, the points from 130,160 to 529,459 are inside.
        if (!QRect(m_truePosition, m_window->size()).contains(global))
            return std::nullopt;
        // Gives the point relative to the window's true corner: 200,185 becomes 70,25, which lies
        // in the button at 10,10 sized 120 by 30.
        return WindowPoint{m_window, global - m_truePosition};
    }

private:
    QWidget *m_window;
    QPoint m_truePosition;
};

bool showAndActivate(QWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, test::HangGuardMs);
}

} // namespace

// The Qt window system under the tips, and the tips polling real widgets.
class TstQtWindowSystem : public QObject
{
    Q_OBJECT

private slots:
    void onlyWindowedControlsHaveHandles();
    void windowUnderPointerIsTheNearestWindowedContainer_data();
    void windowUnderPointerIsTheNearestWindowedContainer();
    void hitTestGoesByTheServersPositionNotAStaleOne_data();
    void hitTestGoesByTheServersPositionNotAStaleOne();
    void pointerPositionComesFromTheLocator();
    void outsideOurWindowsIsAnotherProgramsThread();
    void tagReadFailsWithoutTheProperty();
    void comboBoxEditFieldIsItsFirstChildWindow();
    void activeFormIsTheActiveFormOrTheOwnerOfTheActiveBox();
    void noTipOverAFormThatAModalBoxBlocks_data();
    void noTipOverAFormThatAModalBoxBlocks();
    void destroyedWidgetsHandleBelongsToNoThread();
    void handlesOfDestroyedWidgetsAreLetGo();
    void mdiFormChildAndActiveChildAreRecognised();
    void pollOverRealWidgetsShowsTipAndKeepsActivation();
    void tipTimerTickPollsThePointer();
};

// Works on a form that is never shown, so handles and indexes must not depend on visibility.
void TstQtWindowSystem::onlyWindowedControlsHaveHandles()
{
    SampleForm form;
    QtWindowSystem windows;
    const FormRef ref{windows.handleOf(&form)};

    QCOMPARE(windows.controlCount(ref), std::optional<int>(6));
    QCOMPARE(windows.controlHandle(ControlRef{ref, 0}), std::optional(windows.handleOf(form.frame)));
    // The picture counts among the six controls but has no handle, so the count is not the number
    // of handles.
    QCOMPARE(windows.controlHandle(ControlRef{ref, 1}), std::nullopt);
    QCOMPARE(windows.controlHandle(ControlRef{ref, 2}), std::optional(windows.handleOf(form.button)));
    QCOMPARE(windows.controlHandle(ControlRef{ref, 4}), std::nullopt);
    // One past the last index, 5, gives nullopt just as a control without a window does.
    QCOMPARE(windows.controlHandle(ControlRef{ref, 6}), std::nullopt);
    QVERIFY(windows.handleOf(form.button) != 0);
    // Asking twice must give the same handle, since tests compare handles taken at different
    // moments.
    QCOMPARE(windows.handleOf(form.button), windows.handleOf(form.button));
    QVERIFY(windows.handleOf(form.button) != windows.handleOf(form.edit));
    // A plain window is no form: it has no controls to count.
    QWidget notAForm;
    QCOMPARE(windows.controlCount(FormRef{windows.handleOf(&notAForm)}), std::nullopt);
    QCOMPARE(windows.controlCount(FormRef{}), std::nullopt);
}

void TstQtWindowSystem::windowUnderPointerIsTheNearestWindowedContainer_data()
{
    QTest::addColumn<QString>("over");
    QTest::addColumn<QString>("owner");

    QTest::newRow("windowed button") << "button" << "button";
    QTest::newRow("windowed text box") << "edit" << "edit";
    QTest::newRow("picture inside the frame") << "framedPicture" << "frame";
    QTest::newRow("picture on the form") << "loosePicture" << "form";
}

void TstQtWindowSystem::windowUnderPointerIsTheNearestWindowedContainer()
{
    QFETCH(QString, over);
    QFETCH(QString, owner);

    SampleForm form;
    form.setObjectName(QStringLiteral("form"));
    for (QObject *child : form.children())
        child->setObjectName(QString());
    form.button->setObjectName(QStringLiteral("button"));
    form.edit->setObjectName(QStringLiteral("edit"));
    form.frame->setObjectName(QStringLiteral("frame"));
    form.framedPicture->setObjectName(QStringLiteral("framedPicture"));
    form.loosePicture->setObjectName(QStringLiteral("loosePicture"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, test::HangGuardMs));
    QtWindowSystem windows;

    auto *target = over == QLatin1String("form") ? &form : form.findChild<QWidget *>(over);
    auto *expected = owner == QLatin1String("form") ? &form : form.findChild<QWidget *>(owner);
    QVERIFY(target && expected);

    const WindowHandle window = windows.WindowFromPoint(pointOf(centreOf(target)));
    QCOMPARE(windows.widgetOf(window), expected);
    QCOMPARE(windows.GetWindowThreadProcessId(window), QtWindowSystem::UiThread);
}

void TstQtWindowSystem::hitTestGoesByTheServersPositionNotAStaleOne_data()
{
    // The form stands at 100,100 for the toolkit and at 130,160 in truth: 30 across and 60 down,
    // more than a button's height, so a hit test by the toolkit's position finds another control.
    QTest::addColumn<QPoint>("screenPoint");
    QTest::addColumn<QString>("owner");

    QTest::newRow("New Game button") << QPoint(130 + 70, 160 + 25) << "button";
    QTest::newRow("text box") << QPoint(130 + 70, 160 + 65) << "edit";
    // Local point 200,60 is 50,50 within the frame, which is on the picture occupying 20 to 79
    // both ways.
    QTest::newRow("picture inside the frame") << QPoint(130 + 200, 160 + 60) << "frame";
    QTest::newRow("picture on the form") << QPoint(130 + 40, 160 + 230) << "form";
    // Point 170,125 is above the true top edge at 160, so it is outside even though the toolkit
    // would find the button there.
    QTest::newRow("where the stale position puts the button") << QPoint(100 + 70, 100 + 25) << "";
    // Point 170,165 is local 40,5, inside the form but above the button, which starts at 10; the
    // form itself is hit.
    QTest::newRow("where the stale position puts the text box") << QPoint(100 + 70, 100 + 65) << "form";
    QTest::newRow("right of the true window") << QPoint(130 + 410, 160 + 25) << "";
}

void TstQtWindowSystem::hitTestGoesByTheServersPositionNotAStaleOne()
{
    QFETCH(QPoint, screenPoint);
    QFETCH(QString, owner);

    SampleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, test::HangGuardMs));
    QCOMPARE(form.geometry().topLeft(), QPoint(100, 100));
    QtWindowSystem windows(std::make_unique<StaleWindowLocator>(&form, QPoint(130, 160)));

    const WindowHandle window = windows.WindowFromPoint(pointOf(screenPoint));

    if (owner.isEmpty()) {
        QCOMPARE(window, QtWindowSystem::OtherProgramWindow);
        QCOMPARE(windows.GetWindowThreadProcessId(window), QtWindowSystem::OtherProgramThread);
        return;
    }
    const std::map<QString, QWidget *> owners{
        {QStringLiteral("button"), form.button}, {QStringLiteral("edit"), form.edit},
        {QStringLiteral("frame"), form.frame}, {QStringLiteral("form"), &form}};
    QCOMPARE(windows.widgetOf(window), owners.at(owner));
    QCOMPARE(windows.GetWindowThreadProcessId(window), QtWindowSystem::UiThread);
}

void TstQtWindowSystem::pointerPositionComesFromTheLocator()
{
    SampleForm form;
    auto locator = std::make_unique<StaleWindowLocator>(&form, QPoint(130, 160));
    // Keeps a plain pointer before the ownership moves, so the cursor can still be set; it is
    // valid as long as the window system holds the locator.
    StaleWindowLocator *server = locator.get();
    QtWindowSystem windows(std::move(locator));
    // Puts the toolkit's cursor elsewhere, so that 201,187 can have come only from the locator.
    QCursor::setPos(5, 5);

    server->cursor = QPoint(201, 187);
    const ScreenPoint at = windows.GetCursorPos();

    QCOMPARE(at.x, 201);
    QCOMPARE(at.y, 187);
}

void TstQtWindowSystem::outsideOurWindowsIsAnotherProgramsThread()
{
    SampleForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, test::HangGuardMs));
    QtWindowSystem windows;

    const WindowHandle outside = windows.WindowFromPoint(ScreenPoint{form.geometry().right() + 50, 5});
    QVERIFY(outside != 0);
    QCOMPARE(outside, QtWindowSystem::OtherProgramWindow);
    const ThreadId thread = windows.GetWindowThreadProcessId(outside);
    QVERIFY(thread != 0);
    QVERIFY(thread != windows.GetWindowThreadProcessId(windows.handleOf(&form)));
    QCOMPARE(windows.GetWindowThreadProcessId(0), ThreadId{0});
}

void TstQtWindowSystem::tagReadFailsWithoutTheProperty()
{
    SampleForm form;
    QtWindowSystem windows;
    const FormRef ref{windows.handleOf(&form)};

    QCOMPARE(windows.controlTag(ControlRef{ref, 2}), std::optional(QStringLiteral("New")));
    // Tells an empty tag from a missing one, which the next check expects as nullopt.
    QCOMPARE(windows.controlTag(ControlRef{ref, 0}), std::optional(QString()));
    QCOMPARE(windows.controlTag(ControlRef{ref, 4}), std::nullopt);
    // An index beyond the list fails like an untagged control instead of reading outside it.
    QCOMPARE(windows.controlTag(ControlRef{ref, 99}), std::nullopt);
}

void TstQtWindowSystem::comboBoxEditFieldIsItsFirstChildWindow()
{
    class ComboForm : public QWidget, public ControlForm
    {
    public:
        QComboBox *editable = new QComboBox(this);
        QComboBox *fixed = new QComboBox(this);
        QList<QWidget *> controls() const override { return {editable, fixed}; }
    } form;
    form.resize(300, 100);
    form.editable->setEditable(true);
    form.editable->setGeometry(10, 10, 200, 30);
    form.fixed->setGeometry(10, 50, 200, 30);
    markWindowed(form.editable);
    markWindowed(form.fixed);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form, test::HangGuardMs));
    QtWindowSystem windows;
    const FormRef ref{windows.handleOf(&form)};

    QVERIFY(windows.isComboBox(ControlRef{ref, 0}));
    const WindowHandle combo = *windows.controlHandle(ControlRef{ref, 0});
    const WindowHandle child = windows.GetWindow(combo, GW_CHILD);
    QVERIFY(child != 0);
    QVERIFY(child != combo);
    QCOMPARE(windows.widgetOf(child), form.editable->lineEdit());
    QCOMPARE(windows.WindowFromPoint(pointOf(centreOf(form.editable->lineEdit()))), child);

    const WindowHandle fixed = *windows.controlHandle(ControlRef{ref, 1});
    QCOMPARE(windows.GetWindow(fixed, GW_CHILD), WindowHandle{0});
    QVERIFY(!windows.isComboBox(ControlRef{FormRef{windows.handleOf(&form)}, 5}));
}

void TstQtWindowSystem::activeFormIsTheActiveFormOrTheOwnerOfTheActiveBox()
{
    QtWindowSystem windows;
    SampleForm form;
    QVERIFY(showAndActivate(form));
    QCOMPARE(windows.GetActiveWindow(), windows.handleOf(&form));
    QCOMPARE(windows.activeForm(), FormRef{windows.handleOf(&form)});

    // A box the form opened: the box is the active window, the form stays the active form.
    QWidget ownedBox(&form, Qt::Dialog);
    showAndActivate(ownedBox);
    // A transient window counts as active with its owner, so wait for the application's view.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &ownedBox, test::HangGuardMs);
    QCOMPARE(windows.GetActiveWindow(), windows.handleOf(&ownedBox));
    QCOMPARE(windows.activeForm(), FormRef{windows.handleOf(&form)});
    ownedBox.hide();

    // A window of ours that no form owns: active, but no active form.
    QWidget box;
    QVERIFY(showAndActivate(box));
    QCOMPARE(windows.GetActiveWindow(), windows.handleOf(&box));
    QVERIFY(!windows.activeForm());
}

void TstQtWindowSystem::noTipOverAFormThatAModalBoxBlocks_data()
{
    // The enum travels as an int and is cast back where the box is set up.
    QTest::addColumn<int>("modality");
    QTest::newRow("window modal, as the game's boxes") << int(Qt::WindowModal);
    QTest::newRow("application modal") << int(Qt::ApplicationModal);
}

void TstQtWindowSystem::noTipOverAFormThatAModalBoxBlocks()
{
    QFETCH(int, modality);
    SampleForm form;
    Tips tips(&form);
    tips.InitTips();
    tips.StartTips(0, 0);
    tips.StopTips();
    QVERIFY(showAndActivate(form));
    frmTip *tip = tips.tipForm();

    QMessageBox box(QMessageBox::Information, QStringLiteral("Title"), QStringLiteral("Text"),
                    QMessageBox::Ok, &form);
    box.setWindowModality(Qt::WindowModality(modality));
    box.show();
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), &box, test::HangGuardMs);
    QtWindowSystem &windows = tips.windowSystem();
    QVERIFY(!windows.activeForm());

    // The pointer on the form's tagged button, which the box keeps the player from reaching.
    QCursor::setPos(centreOf(form.button));
    tips.engine().PollTip();
    QVERIFY(!tip->isVisible());
    QCOMPARE(tip->tmrTip->interval(), 1000);

    // Once the box is closed the same form shows its tips again.
    box.hide();
    QVERIFY(showAndActivate(form));
    QCOMPARE(windows.activeForm(), FormRef{windows.handleOf(&form)});
    QCursor::setPos(centreOf(form.edit));
    tips.engine().PollTip();
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->lblTip->text(), QStringLiteral("Status Message"));
}

void TstQtWindowSystem::destroyedWidgetsHandleBelongsToNoThread()
{
    QtWindowSystem windows;
    // On the heap, so that the test can end its life while the handle value is kept.
    auto *form = new SampleForm;
    const WindowHandle handle = windows.handleOf(form->button);
    QCOMPARE(windows.GetWindowThreadProcessId(handle), QtWindowSystem::UiThread);
    // Takes the button along as a child of the form; the handle must then lead to no widget
    // instead of a dangling pointer.
    delete form;

    QCOMPARE(windows.widgetOf(handle), nullptr);
    QCOMPARE(windows.GetWindowThreadProcessId(handle), ThreadId{0});
    QVERIFY(!windows.ShowWindow(handle, SW_SHOWNOACTIVATE));
    QCOMPARE(windows.controlCount(FormRef{handle}), std::nullopt);
}

void TstQtWindowSystem::handlesOfDestroyedWidgetsAreLetGo()
{
    // A long evening's boxes, each a window of its own that gets a handle and goes.
    QtWindowSystem windows;
    SampleForm form;
    const WindowHandle kept = windows.handleOf(form.button);
    std::vector<WindowHandle> gone;
    qsizetype most = 0;
    for (int box = 0; box < 5000; ++box) {
        auto *window = new QWidget;
        const WindowHandle handle = windows.handleOf(window);
        QVERIFY(handle != 0);
        QVERIFY(gone.empty() || handle > gone.back());
        gone.push_back(handle);
        delete window;
        most = std::max(most, windows.handlesHeld());
    }
    QVERIFY2(most < 200, qPrintable(QStringLiteral("the maps grew to %1 handles").arg(most)));
    // The living keep theirs; the handles of the dead name nothing, before and after a sweep.
    QCOMPARE(windows.handleOf(form.button), kept);
    QCOMPARE(windows.widgetOf(kept), form.button);
    for (const WindowHandle handle : {gone.front(), gone.back()}) {
        QCOMPARE(windows.widgetOf(handle), nullptr);
        QCOMPARE(windows.GetWindowThreadProcessId(handle), ThreadId{0});
    }
}

void TstQtWindowSystem::mdiFormChildAndActiveChildAreRecognised()
{
    QtWindowSystem windows;
    MdiFrame frame;
    auto *area = new QMdiArea;
    frame.setCentralWidget(area);
    // Neither the area nor the child is deleted here: the frame takes over the area, and the area
    // takes over the child.
    auto *child = new MdiChildForm;
    QMdiSubWindow *sub = area->addSubWindow(child);
    QVERIFY(showAndActivate(frame));
    area->setActiveSubWindow(sub);
    SampleForm ordinary;

    const FormRef frameRef{windows.handleOf(&frame)};
    const FormRef childRef{windows.handleOf(child)};
    QVERIFY(windows.isMdiForm(frameRef));
    QVERIFY(!windows.isMdiChild(frameRef));
    QVERIFY(windows.isMdiChild(childRef));
    QVERIFY(!windows.isMdiForm(childRef));
    // Expects the form placed in the area and not the QMdiSubWindow that wraps it.
    QCOMPARE(windows.activeMdiChild(frameRef), childRef);
    QVERIFY(!windows.isMdiForm(FormRef{windows.handleOf(&ordinary)}));
    QVERIFY(!windows.isMdiChild(FormRef{windows.handleOf(&ordinary)}));

    // The noted form has to come first in the list, although it is never shown; the child must be
    // listed as well, without being noted here.
    windows.noteForm(&ordinary);
    const std::vector<FormRef> forms = windows.forms();
    QCOMPARE(forms.front(), FormRef{windows.handleOf(&ordinary)});
    QVERIFY(std::find(forms.begin(), forms.end(), childRef) != forms.end());
}

void TstQtWindowSystem::pollOverRealWidgetsShowsTipAndKeepsActivation()
{
    SampleForm form;
    Tips tips(&form);
    tips.InitTips();
    tips.StartTips(0, 0);
    tips.StopTips();
    QVERIFY(showAndActivate(form));
    // Gives the focus a known place, so the checks after the poll can tell whether showing the tip
    // took it away.
    form.button->setFocus();

    QCursor::setPos(centreOf(form.button));
    tips.engine().PollTip();

    frmTip *tip = tips.tipForm();
    QVERIFY(tip->isVisible());
    QCOMPARE(tip->lblTip->text(), QStringLiteral("New Game"));
    // With the form at 100,100 the button's centre is 169,124, which puts the tip at 167,142.
    QCOMPARE(tip->pos(), centreOf(form.button) + QPoint(-2, 18));
    QCOMPARE(tip->tmrTip->interval(), 50);
    QCOMPARE(QApplication::activeWindow(), &form);
    QCOMPARE(QApplication::focusWidget(), form.button);

    // Over the picture inside the frame: the frame has no tip text.
    QCursor::setPos(centreOf(form.framedPicture));
    // The pointer is on the picture tagged "Ball", but the poll sees the frame, whose tag is
    // empty; the tip from the first poll must disappear.
    tips.engine().PollTip();
    QVERIFY(!tip->isVisible());
    QCOMPARE(tip->tmrTip->interval(), 1000);
}

void TstQtWindowSystem::tipTimerTickPollsThePointer()
{
    SampleForm form;
    Tips tips(&form);
    tips.InitTips();
    QVERIFY(showAndActivate(form));
    QCursor::setPos(centreOf(form.edit));

    tips.StartTips(20, 20);

    QTRY_VERIFY_WITH_TIMEOUT(tips.tipForm()->isVisible(), test::HangGuardMs);
    QCOMPARE(tips.tipForm()->lblTip->text(), QStringLiteral("Status Message"));
    QCursor::setPos(centreOf(form.plain));
    QTRY_VERIFY_WITH_TIMEOUT(!tips.tipForm()->isVisible(), test::HangGuardMs);
}

// The generated main creates the QApplication that widgets need before the test object runs.
QTEST_MAIN(TstQtWindowSystem)
#include "tst_qtwindowsystem.moc"
