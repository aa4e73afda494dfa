// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Text from outside the program (a path, a name or a date from the record file, a system
// message) reaches the screen in the boxes, the Best Record dialog, the name prompt and the tip.
// Each of them shows it as plain text: markup in it neither draws nor loads a picture.

#include "widgets/qtdialogs.h"
#include "widgets/threed.h"
#include "fakes/modalbox.h"
#include "referee/recordfile.h"
#include "referee/ui/form2.h"
#include "tips/ui/autosizelabel.h"
#include "tips/ui/frmtip.h"
#include "fakes/hangguard.h"

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

using namespace zv;
using ::test::whileShown;

namespace {

// Tells whether a file was opened since the last look, by the kernel's own account.
class OpenWatch
{
public:
    explicit OpenWatch(const QString &path)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    OpenWatch(const OpenWatch &) = delete;
    OpenWatch &operator=(const OpenWatch &) = delete;

    bool valid() const { return m_fd >= 0; }
    bool opened()
    {
        char events[4096];
        bool any = false;
        while (::read(m_fd, events, sizeof events) > 0)
            any = true;
        return any;
    }

private:
    int m_fd;
};

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<no accessible interface>");
}

// What a place shows of the text it was handed: the label's text and its accessible name, each
// read after the label has been laid out and painted, when a rich text would load its pictures.
struct Shown
{
    QString text;
    QString accessible;
    Qt::TextFormat format = Qt::AutoText;
};

Shown readLabel(QLabel *label)
{
    if (!label)
        return {QStringLiteral("<no label>"), {}, Qt::AutoText};
    label->adjustSize();
    label->grab();
    return {label->text(), accessibleName(label), label->textFormat()};
}

} // namespace

class TestPlainText : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void outsideTextIsShownAsTyped_data();
    void outsideTextIsShownAsTyped();

private:
    QTemporaryDir m_folder;
    QString m_picture;
};

void TestPlainText::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_picture = m_folder.filePath(QStringLiteral("probe.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_picture));
    // The watch sees a label that does load the picture, or it would prove nothing below.
    OpenWatch watch(m_picture);
    QVERIFY(watch.valid());
    QVERIFY(!watch.opened());
    QLabel rich(QStringLiteral("<b>x</b><img src=\"%1\">").arg(m_picture));
    rich.adjustSize();
    rich.grab();
    QVERIFY2(watch.opened(), "a rich-text label loads its picture unseen by the watch");
}

void TestPlainText::outsideTextIsShownAsTyped_data()
{
    QTest::addColumn<QString>("place");
    for (const char *place : {"message box", "name prompt", "record name", "record date", "tip"})
        QTest::newRow(place) << QString::fromLatin1(place);
}

void TestPlainText::outsideTextIsShownAsTyped()
{
    QFETCH(QString, place);
    const QString markup = QStringLiteral("<b>x</b><img src=\"%1\"><font size=99 color=red>HACKED</font>").arg(m_picture);
    OpenWatch watch(m_picture);
    QVERIFY(watch.valid());
    Shown shown;

    if (place == QLatin1String("message box")) {
        QtDialogs dialogs;
        whileShown([&](QDialog *box) {
            shown = readLabel(box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")));
            box->grab();
        });
        dialogs.msgBox(QStringLiteral("Cannot read the best record file \"%1\": Permission denied").arg(markup),
                       StyleStop, QStringLiteral("Best Record file"));
        QCOMPARE(shown.text, QStringLiteral("Cannot read the best record file \"%1\": Permission denied").arg(markup));
        QCOMPARE(shown.accessible, shown.text);
    } else if (place == QLatin1String("name prompt")) {
        QtDialogs dialogs;
        whileShown([&](QDialog *box) {
            shown = readLabel(box->findChild<QLabel *>());
            box->grab();
        });
        dialogs.inputBox(markup, QStringLiteral("World Record Holder"), QString(), RecordNameLimit);
        QCOMPARE(shown.text, markup);
        QCOMPARE(shown.accessible, markup);
    } else if (place == QLatin1String("record name") || place == QLatin1String("record date")) {
        const bool name = place == QLatin1String("record name");
        const Record record{Currency::fromTicks(37), name ? QStringLiteral("01-02-2003") : markup,
                            name ? markup : QStringLiteral("Max")};
        const std::unique_ptr<Form2> form(new Form2(record));
        form->setAttribute(Qt::WA_DeleteOnClose, false);
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get(), zv::test::HangGuardMs));
        form->grab();
        auto *panel = form->findChild<SSPanel *>(QLatin1String(name ? "SSPanel1" : "SSPanel3"));
        shown = readLabel(panel);
        QCOMPARE(shown.text, markup);
        QCOMPARE(shown.accessible, markup);
    } else if (place == QLatin1String("tip")) {
        QPointer<frmTip> tip;
        InitTips(tip, 15, 15);
        QVERIFY(tip);
        tip->lblTip->setCaption(markup);
        tip->show();
        tip->grab();
        shown = readLabel(tip->lblTip);
        QCOMPARE(shown.text, markup);
        QCOMPARE(shown.accessible, markup);
        delete tip;
    }
    QCOMPARE(shown.format, Qt::PlainText);
    QVERIFY2(!watch.opened(), "the picture named in the text was loaded");
}

QTEST_MAIN(TestPlainText)
#include "tst_plaintext.moc"
