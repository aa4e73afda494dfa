// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/accessibledialog.h"
#include "widgets/announcer.h"
#include "widgets/threed.h"
#include "referee/recordfile.h"
#include "referee/shownforms.h"
#include "referee/ui/bestrecordview.h"
#include "referee/ui/form2.h"
#include "fakes/hangguard.h"

#include <QAccessible>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <memory>

using namespace zv;
namespace {

// The expected texts follow from these values: 50 ticks show as 12.5 seconds, four ticks to the
// second. The comma in the name checks that a name is displayed whole.
const Record Champion{Currency::fromTicks(50), QStringLiteral("12-19-1996"), QStringLiteral("Jo, the Champ")};
// Differs from Champion in every field, so a dialog showing the wrong record can't pass by chance.
// 37 ticks show as 9.25 seconds.
const Record Faster{Currency::fromTicks(37), QStringLiteral("01-02-2003"), QStringLiteral("Max")};

QString captionOf(const QWidget *control)
{
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    // A null control also ends up here, since qobject_cast gives null for null. The visible marker
    // makes a failed comparison say why, where an empty string could pass for an empty caption.
    return QStringLiteral("<no caption>");
}

QWidget *control(const QWidget *form, const QString &name)
{
    // The search is recursive, so labels inside SSFrame1 are found from the form itself. An
    // unknown name gives null, which callers check before relying on the widget.
    return form->findChild<QWidget *>(name);
}

// The dialog deletes itself when closed; whatever a test leaves open goes with the test.
struct FormDeleter
{
    // A form held this way must not be closed during the test, or it would be deleted twice: once
    // by itself and once here. Tests that close the dialog use QPointer instead.
    void operator()(Form2 *form) const { delete form; }
};
using FormPtr = std::unique_ptr<Form2, FormDeleter>;

} // namespace

class TestForm2 : public QObject
{
    Q_OBJECT

private slots:
    void showsCaptionsAfterLoad_data();
    void showsCaptionsAfterLoad();
    void controlsSitInTheirTwipsAt96Dpi_data();
    void controlsSitInTheirTwipsAt96Dpi();
    void formSitsAtItsPlaceWithAFixedClientArea();
    void fontsAndAlignment_data();
    void fontsAndAlignment();
    void titleBarHasNoCloseMinimizeOrMaximizeButton();
    void controlsComeInOrderWithTagAndWindowedMark();
    void okUnloadsTheDialog();
    void keysOfTheOneButtonUnloadTheDialog_data();
    void keysOfTheOneButtonUnloadTheDialog();

    void recordsLoadsOnceAndOnlyRaisesWhileOpen();
    void dialogStaysInFrontOfItsOwner();
    void aReaderMeetsADialogThatHoldsTheWholeRecord();
    void anotherLanguageShowsTheRecordInItsForms();
    void noRecordIsToldToTheReaderOnly();
};

void TestForm2::showsCaptionsAfterLoad_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");

    QTest::newRow("frame") << "SSFrame1" << "Best Record";
    QTest::newRow("champion label") << "Label3" << "CHAMPION:";
    QTest::newRow("name as handed, commas and all") << "SSPanel1" << "Jo, the Champ";
    QTest::newRow("time label") << "Label1" << "Time elapsed:";
    // 50 / 4 = 12.5, then a blank, the word and a trailing blank. The trailing blank is part of
    // the expected caption, so trimming it fails this row.
    QTest::newRow("time with the word, blank on each side") << "SSPanel2" << "12.5 seconds ";
    QTest::newRow("date label") << "Label2" << "Date:";
    QTest::newRow("date unchanged") << "SSPanel3" << "12-19-1996";
    QTest::newRow("button") << "SSCommand1" << "Ok";
}

void TestForm2::showsCaptionsAfterLoad()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);

    // A failing QCOMPARE or QVERIFY returns from the test at once; the smart pointer still frees
    // the form then.
    const FormPtr form(new Form2(Champion));
    QCOMPARE(form->objectName(), QStringLiteral("Form2"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Best Record"));
    const QWidget *widget = control(form.get(), name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(captionOf(widget), caption);
}

void TestForm2::controlsSitInTheirTwipsAt96Dpi_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");

    // Twips divided by 15; the labels and panels are placed inside the frame.
    QTest::newRow("SSFrame1") << "SSFrame1" << "Form2" << QRect(16, 8, 289, 113);
    // Measured from the frame's corner: with the frame at (16, 8), this label lies at (40, 32) in
    // the form.
    QTest::newRow("Label3") << "Label3" << "SSFrame1" << QRect(24, 24, 73, 17);
    QTest::newRow("SSPanel1") << "SSPanel1" << "SSFrame1" << QRect(104, 16, 169, 25);
    QTest::newRow("Label1") << "Label1" << "SSFrame1" << QRect(16, 48, 81, 17);
    QTest::newRow("SSPanel2") << "SSPanel2" << "SSFrame1" << QRect(104, 48, 169, 17);
    QTest::newRow("Label2") << "Label2" << "SSFrame1" << QRect(16, 72, 81, 17);
    QTest::newRow("SSPanel3") << "SSPanel3" << "SSFrame1" << QRect(104, 72, 169, 17);
    // The frame ends at y = 8 + 113 = 121, so the button at 128 clears it by 7 pixels. Its parent
    // is the form, so these are form coordinates.
    QTest::newRow("SSCommand1 below the frame") << "SSCommand1" << "Form2" << QRect(120, 128, 81, 17);
}

void TestForm2::controlsSitInTheirTwipsAt96Dpi()
{
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchX(), 96.0);
    QCOMPARE(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96.0);

    const FormPtr form(new Form2(Champion));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get(), test::HangGuardMs));
    const QWidget *widget = control(form.get(), name);
    QVERIFY(widget);
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    QCOMPARE(widget->geometry(), rect);
}

void TestForm2::formSitsAtItsPlaceWithAFixedClientArea()
{
    const FormPtr form(new Form2(Champion));
    const QPoint screenOrigin = QGuiApplication::primaryScreen()->geometry().topLeft();
    // The form isn't shown here, so its place and size must already be set by the constructor.
    // Adding the screen's origin keeps the check valid where the primary screen doesn't start at
    // (0, 0).
    QCOMPARE(form->pos(), screenOrigin + QPoint(160, 177));
    QCOMPARE(form->size(), QSize(321, 161));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(form->minimumSize(), QSize(321, 161));
    QCOMPARE(form->maximumSize(), QSize(321, 161));
}

void TestForm2::fontsAndAlignment_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("rightAligned");

    QTest::newRow("Label3") << "Label3" << 8.25 << true << false;
    QTest::newRow("SSPanel1") << "SSPanel1" << 13.5 << true << false;
    QTest::newRow("Label1") << "Label1" << 8.25 << false << true;
    QTest::newRow("SSPanel2") << "SSPanel2" << 8.25 << false << false;
    QTest::newRow("Label2") << "Label2" << 8.25 << false << true;
    QTest::newRow("SSPanel3") << "SSPanel3" << 8.25 << false << false;
}

void TestForm2::fontsAndAlignment()
{
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFETCH(bool, rightAligned);

    const FormPtr form(new Form2(Champion));
    const auto *label = qobject_cast<const QLabel *>(control(form.get(), name));
    QVERIFY(label);
    // family() returns the name that was asked for, not the font the system substituted, so this
    // holds even where the font isn't installed.
    QCOMPARE(label->font().family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(label->font().pointSizeF(), points);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->alignment().testFlag(Qt::AlignRight), rightAligned);
}

void TestForm2::titleBarHasNoCloseMinimizeOrMaximizeButton()
{
    const FormPtr form(new Form2(Champion));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get(), test::HangGuardMs));

    const Qt::WindowFlags flags = form->windowFlags();
    QCOMPARE(flags, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    for (const Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowSystemMenuHint}) {
        QVERIFY(!flags.testFlag(button));
    }
    QVERIFY(form->isWindow());
    QCOMPARE(form->windowModality(), Qt::NonModal);
}

void TestForm2::controlsComeInOrderWithTagAndWindowedMark()
{
    const FormPtr form(new Form2(Champion));
    QStringList names;
    for (const QWidget *widget : form->controls()) {
        QVERIFY(widget);
        names << widget->objectName();
        const QVariant tag = widget->property(TagProperty);
        // An invalid QVariant also converts to an empty string, so the next comparison alone
        // couldn't tell a missing tag from an empty one.
        QVERIFY2(tag.isValid(), qPrintable(widget->objectName()));
        QCOMPARE(tag.toString(), QString());
        const bool isLabel = widget->objectName().startsWith(QLatin1String("Label"));
        // Controls whose names start with Label must be marked false, and the frame, panels and
        // button true.
        QCOMPARE(widget->property(WindowedProperty).toBool(), !isLabel);
    }
    QCOMPARE(names, (QStringList{"SSFrame1", "Label3", "SSPanel1", "Label1", "SSPanel2", "Label2", "SSPanel3",
                                 "SSCommand1"}));
}

void TestForm2::okUnloadsTheDialog()
{
    QPointer<Form2> form = new Form2(Champion);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form, test::HangGuardMs));
    auto *ok = qobject_cast<QPushButton *>(control(form, QStringLiteral("SSCommand1")));
    QVERIFY(ok);

    QTest::mouseClick(ok, Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), test::HangGuardMs);
}

void TestForm2::keysOfTheOneButtonUnloadTheDialog_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("unloads");
    // Return is the key on the main keyboard and Enter the one on the keypad; Qt reports them as
    // different keys.
    QTest::newRow("Return") << int(Qt::Key_Return) << true;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << false;
}

void TestForm2::keysOfTheOneButtonUnloadTheDialog()
{
    QFETCH(int, key);
    QFETCH(bool, unloads);
    QPointer<Form2> form = new Form2(Champion);
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form, test::HangGuardMs));
    auto *ok = qobject_cast<QPushButton *>(control(form, QStringLiteral("SSCommand1")));
    QVERIFY(ok);
    // The key goes where the keyboard is, as the player's would.
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target && target->window() == form);
    QCOMPARE(target, static_cast<QWidget *>(ok));
    int clicks = 0;
    connect(ok, &QPushButton::clicked, form, [&clicks] { ++clicks; });

    QTest::keyClick(target, Qt::Key(key));

    if (unloads) {
        QTRY_VERIFY_WITH_TIMEOUT(form.isNull(), test::HangGuardMs);
        QCOMPARE(clicks, 1);
    } else {
        // Whatever the key set going is done now, a close's deletion included.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!form.isNull());
        QVERIFY(form->isVisible());
        QCOMPARE(clicks, 0);
        delete form;
    }
}

void TestForm2::recordsLoadsOnceAndOnlyRaisesWhileOpen()
{
    BestRecordView view;
    view.showBestRecord(Champion);
    QPointer<Form2> first = view.form();
    QVERIFY(first);
    QVERIFY(QTest::qWaitForWindowExposed(first, test::HangGuardMs));
    QCOMPARE(captionOf(control(first, QStringLiteral("SSPanel1"))), QStringLiteral("Jo, the Champ"));

    // A new record while the dialog is open: it comes to the front with what it was loaded with.
    view.showBestRecord(Faster);
    QCOMPARE(view.form(), first.data());
    QVERIFY(first->isVisible());
    QCOMPARE(captionOf(control(first, QStringLiteral("SSPanel1"))), QStringLiteral("Jo, the Champ"));
    QCOMPARE(captionOf(control(first, QStringLiteral("SSPanel2"))), QStringLiteral("12.5 seconds "));

    QTest::mouseClick(qobject_cast<QPushButton *>(control(first, QStringLiteral("SSCommand1"))), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), test::HangGuardMs);
    QVERIFY(!view.form());

    // Opened again, it shows the record it is handed now.
    view.showBestRecord(Faster);
    QPointer<Form2> second = view.form();
    QVERIFY(second);
    QCOMPARE(captionOf(control(second, QStringLiteral("SSPanel1"))), QStringLiteral("Max"));
    QCOMPARE(captionOf(control(second, QStringLiteral("SSPanel2"))), QStringLiteral("9.25 seconds "));
    QCOMPARE(captionOf(control(second, QStringLiteral("SSPanel3"))), QStringLiteral("01-02-2003"));
    delete second;
}

void TestForm2::dialogStaysInFrontOfItsOwner()
{
    QWidget owner;
    owner.show();
    BestRecordView view(&owner);
    view.showBestRecord(Champion);
    QPointer<Form2> form = view.form();
    QVERIFY(form);
    QCOMPARE(form->parentWidget(), &owner);
    // A widget with a parent is normally embedded in it; the dialog must remain a window of its
    // own. Being the owner's child, it is also deleted with the owner.
    QVERIFY(form->isWindow());
    QVERIFY(form->isVisible());
    // Still placed from the screen's corner, not from the owner's.
    QCOMPARE(form->pos(), QGuiApplication::primaryScreen()->geometry().topLeft() + QPoint(160, 177));
}

void TestForm2::anotherLanguageShowsTheRecordInItsForms()
{
    // The forms alone, without the language's texts: the panels' numbers and dates change, and
    // what the reader hears of the date names the month.
    forms::setLanguage(QLocale(QStringLiteral("de_DE")));
    const auto english = qScopeGuard([] { forms::setLanguage(std::nullopt); });
    FormPtr form(new Form2(Champion));
    QCOMPARE(captionOf(control(form.get(), QStringLiteral("SSPanel2"))), QStringLiteral("12,5 seconds "));
    QCOMPARE(captionOf(control(form.get(), QStringLiteral("SSPanel3"))), QStringLiteral("19.12.1996"));
    QAccessibleInterface *date = QAccessible::queryAccessibleInterface(control(form.get(), QStringLiteral("SSPanel3")));
    QVERIFY(date);
    QCOMPARE(date->text(QAccessible::Name), QStringLiteral("19 Dezember 1996"));
    QCOMPARE(QAccessible::queryAccessibleInterface(form.get())->text(QAccessible::Description),
             QStringLiteral("Champion: Jo, the Champ. Time elapsed: 12,5 seconds. Date: 19 Dezember 1996."));
}

void TestForm2::aReaderMeetsADialogThatHoldsTheWholeRecord()
{
    FormPtr form(new Form2(Champion));
    form->show();
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(form.get());
    QVERIFY(iface && iface->isValid());
    QCOMPARE(iface->role(), QAccessible::Dialog);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Best Record"));
    QCOMPARE(iface->text(QAccessible::Description),
             QStringLiteral("Champion: Jo, the Champ. Time elapsed: 12.5 seconds. Date: 19 December 1996."));
    // The Ok button comes after, as the dialog's one child a reader lands on.
    bool ok = false;
    for (int i = 0; i < iface->childCount(); ++i)
        ok = ok || (iface->child(i)->role() == QAccessible::Button && iface->child(i)->text(QAccessible::Name) == "Ok");
    QVERIFY(ok);
}

void TestForm2::noRecordIsToldToTheReaderOnly()
{
    // Never shown, because the loop at the end requires every top-level widget to be hidden, this
    // one included.
    QWidget owner;
    BestRecordView view(&owner);
    Announcer announcer;
    view.setAnnouncer(&announcer);
    view.noBestRecord();
    QVERIFY(!view.form());
    QCOMPARE(announcer.count(), 1);
    QCOMPARE(announcer.latest()->text(), QStringLiteral("No best record yet"));
    QCOMPARE(QAccessible::queryAccessibleInterface(announcer.latest())->role(), QAccessible::Notification);
    // Catches any window opened in place of the dialog, such as a message box. It covers the whole
    // application, so a visible window left behind by an earlier test would fail it as well.
    for (const QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible());
}

// Creates the QApplication that widgets need before running the slots. The class with Q_OBJECT is
// defined in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestForm2)
#include "tst_form2.moc"
