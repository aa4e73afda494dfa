// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Qt input box takes no more characters than it is told to: the best record's name box
// stops at what "record.dat" reads back whole.

#include "widgets/qtdialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace zv;

namespace {

// Once the box is up, runs the step on its entry field and the box itself.
void whenTheBoxIsUp(std::function<void(QInputDialog *, QLineEdit *)> step)
{
    QTimer::singleShot(0, [step] {
        auto *box = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        QLineEdit *entry = box ? box->findChild<QLineEdit *>() : nullptr;
        if (!box || !entry) {
            // Leave no box open, and let the caller see that nothing was typed.
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
            return;
        }
        step(box, entry);
    });
}

} // namespace

class TestQtInputBox : public QObject
{
    Q_OBJECT

private slots:
    void takesAtMostTheLimit_data();
    void takesAtMostTheLimit();
    void cancelledGivesTheEmptyText();
};

void TestQtInputBox::takesAtMostTheLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("taken");

    QTest::newRow("the name box stops at 200") << 200 << 300 << 200;
    QTest::newRow("below the limit all of it") << 200 << 20 << 20;
    QTest::newRow("an unlimited box takes it all") << 32767 << 300 << 300;
}

void TestQtInputBox::takesAtMostTheLimit()
{
    QFETCH(int, limit);
    QFETCH(int, typed);
    QFETCH(int, taken);

    QtDialogs dialogs;
    whenTheBoxIsUp([typed](QInputDialog *box, QLineEdit *entry) {
        QTest::keyClicks(entry, QString(typed, QLatin1Char('n')));
        box->accept();
    });
    const QString answer = dialogs.inputBox(QStringLiteral("May I have your autograph?"),
                                            QStringLiteral("World Record Holder"), QString(), limit);
    QCOMPARE(answer, QString(taken, QLatin1Char('n')));
}

void TestQtInputBox::cancelledGivesTheEmptyText()
{
    QtDialogs dialogs;
    QString title;
    whenTheBoxIsUp([&title](QInputDialog *box, QLineEdit *entry) {
        title = box->windowTitle();
        QTest::keyClicks(entry, QStringLiteral("Jo"));
        box->reject();
    });
    const QString answer = dialogs.inputBox(QStringLiteral("May I have your autograph?"),
                                            QStringLiteral("World Record Holder"), QString(), 200);
    QCOMPARE(title, QStringLiteral("World Record Holder"));
    QVERIFY(answer.isEmpty());
}

QTEST_MAIN(TestQtInputBox)
#include "tst_qtinputbox.moc"
