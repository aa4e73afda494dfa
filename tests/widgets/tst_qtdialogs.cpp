// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt message box and input box as the player meets them: wide enough for the whole text
// (wrapped when long) and for the whole title with the title bar's buttons.

#include "widgets/qtdialogs.h"
#include "fakes/modalbox.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <functional>

using namespace zv;
using test::whileShown;

namespace {

// What a title bar needs at the least: the title in bold and three buttons about as wide as a
// line of text is high.
int leastTitleBarWidth(const QString &title)
{
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 3 * metrics.height();
}

// Counts the resizes a window is given while it is watched.
class ResizeWatch : public QObject
{
public:
    explicit ResizeWatch(QWidget *window) { window->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        count += event->type() == QEvent::Resize;
        return false;
    }
};

// The size and place a box has when its native window is made (the corner asked for is its
// frame's, the frame not yet known): a window manager may take a change before the first map
// for a move to a place of its own.
class CreationWatch : public QObject
{
public:
    CreationWatch() { qApp->installEventFilter(this); }
    ~CreationWatch() override { qApp->removeEventFilter(this); }
    QRect created;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (auto *box = qobject_cast<QDialog *>(watched); box && event->type() == QEvent::WinIdChange && created.isNull())
            created = box->geometry();
        return false;
    }
};

} // namespace

class TestQtDialogs : public QObject
{
    Q_OBJECT
private slots:
    void messageBoxShowsItsWholeTextAndTitle_data();
    void messageBoxShowsItsWholeTextAndTitle();
    void inputBoxShowsItsWholePromptAndTitle_data();
    void inputBoxShowsItsWholePromptAndTitle();
    void boxIsMadeCentredOverItsOwner_data();
    void boxIsMadeCentredOverItsOwner();
};

void TestQtDialogs::messageBoxShowsItsWholeTextAndTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("style");
    QTest::newRow("short text, short title") << "Do you want to quit?" << "Give up" << int(StyleQuitQuestion);
    QTest::newRow("text wider than its title")
        << "Designed and written by the Zorvane team." << "\u00a9 1997 Velmora Games" << int(StyleInformation);
    QTest::newRow("title wider than its text") << "You lost" << "We have a winner" << int(StyleStop);
    QTest::newRow("a long text wraps")
        << "Cannot read the best record file \"/home/somebody/games/zorvane/record.dat\": Input/output error"
        << "Best Record file" << int(StyleStop);
}

void TestQtDialogs::messageBoxShowsItsWholeTextAndTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(int, style);
    QtDialogs dialogs;
    bool looked = false;
    whileShown([&](QDialog *box) {
        looked = true;
        QCOMPARE(box->windowTitle(), title);
        const auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        const int oneLine = label->fontMetrics().horizontalAdvance(text);
        if (label->wordWrap() && oneLine > label->width()) {
            // Wrapped: every line fits the label's width and every line is shown.
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), "the wrapped text is cut below");
            QVERIFY2(box->width() <= box->screen()->availableGeometry().width(), "the box is wider than the screen");
        } else {
            QVERIFY2(label->width() >= oneLine, qPrintable(QStringLiteral("label %1 px for a text of %2 px")
                                                               .arg(label->width()).arg(oneLine)));
        }
        QVERIFY2(box->width() >= leastTitleBarWidth(title),
                 qPrintable(QStringLiteral("box %1 px for a title bar of %2 px").arg(box->width()).arg(leastTitleBarWidth(title))));
        // Widening the box lays it out again once it is mapped. A mapped box that shrinks and
        // grows back restates its place to the window manager, which may then put it elsewhere.
        const ResizeWatch resizes(box);
        QEvent layout(QEvent::LayoutRequest);
        QCoreApplication::sendEvent(box, &layout);
        QCoreApplication::processEvents();
        QCOMPARE(resizes.count, 0);
    });
    dialogs.msgBox(text, style, title);
    QVERIFY(looked);
}

void TestQtDialogs::inputBoxShowsItsWholePromptAndTitle_data()
{
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QString>("title");
    QTest::newRow("the name prompt") << "May I have your autograph?" << "World Record Holder";
    QTest::newRow("a title wider than its prompt") << "Name?" << "World Record Holder of all times";
}

void TestQtDialogs::inputBoxShowsItsWholePromptAndTitle()
{
    QFETCH(QString, prompt);
    QFETCH(QString, title);
    QtDialogs dialogs;
    bool looked = false;
    whileShown([&](QDialog *box) {
        looked = true;
        QCOMPARE(box->windowTitle(), title);
        const auto *label = box->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->text(), prompt);
        QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(prompt));
        QVERIFY2(box->width() >= leastTitleBarWidth(title),
                 qPrintable(QStringLiteral("box %1 px for a title bar of %2 px").arg(box->width()).arg(leastTitleBarWidth(title))));
    });
    // Cancelled, the box gives the empty text.
    QCOMPARE(dialogs.inputBox(prompt, title, QString(), 40), QString());
    QVERIFY(looked);
}

void TestQtDialogs::boxIsMadeCentredOverItsOwner_data()
{
    QTest::addColumn<bool>("input");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QRect>("owner");
    QTest::newRow("the close confirmation") << false << "Do you want to quit?" << "Give up" << QRect(100, 80, 621, 370);
    QTest::newRow("a long text that wraps")
        << false << "Cannot read the best record file \"/home/somebody/games/zorvane/record.dat\": Input/output error"
        << "Best Record file" << QRect(100, 150, 621, 370);
    QTest::newRow("the name prompt") << true << "May I have your autograph?" << "World Record Holder"
                                     << QRect(40, 60, 621, 370);
}

void TestQtDialogs::boxIsMadeCentredOverItsOwner()
{
    QFETCH(bool, input);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QRect, owner);
    QWidget window;
    window.setGeometry(owner);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QtDialogs dialogs([&window]() -> QWidget * { return &window; });
    const CreationWatch watch;
    bool looked = false;
    whileShown([&](QDialog *box) {
        looked = true;
        // Made at the size it is shown at, its frame's corner where it was asked for when it was
        // made, before its frame was known.
        QCOMPARE(box->size(), watch.created.size());
        QCOMPARE(box->frameGeometry().topLeft(), watch.created.topLeft());
        // Its frame's centre on the owner's frame's centre, to the pixel of rounding.
        const QPointF boxCentre = QRectF(box->frameGeometry()).center();
        const QPointF ownerCentre = QRectF(window.frameGeometry()).center();
        QVERIFY2(qAbs(boxCentre.x() - ownerCentre.x()) <= 1 && qAbs(boxCentre.y() - ownerCentre.y()) <= 1,
                 qPrintable(QStringLiteral("box centred at %1, %2; its owner at %3, %4")
                                .arg(boxCentre.x()).arg(boxCentre.y()).arg(ownerCentre.x()).arg(ownerCentre.y())));
        // Transient for the owner, so that a compositor that places windows itself can put the
        // box over it.
        QVERIFY(box->windowHandle());
        QCOMPARE(box->windowHandle()->transientParent(), window.windowHandle());
    });
    if (input)
        dialogs.inputBox(text, title, QString(), 40);
    else
        dialogs.msgBox(text, StyleStop, title);
    QVERIFY(looked);
}

QTEST_MAIN(TestQtDialogs)
#include "tst_qtdialogs.moc"
