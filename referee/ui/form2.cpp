// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form2.h"

#include "board/timecount.h"
#include "widgets/accessibledialog.h"
#include "widgets/dialogtype.h"
#include "board/readertexts.h"
#include "widgets/titlebar.h"
#include "widgets/threed.h"
#include "widgets/twips.h"
#include "widgets/windowhints.h"
#include "referee/bestrecord.h"
#include "referee/recordfile.h"
#include "referee/shownforms.h"

#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>

namespace zv {

namespace {

QLabel *label(const QString &caption, const char *name, QWidget *parent)
{
    auto *control = new QLabel(caption, parent);
    control->setObjectName(QLatin1String(name));
    setTag(control, QString());
    return control;
}

// The layout table, compiled in: one constant per control.
namespace layout {
#define ZV_CONTROL(name, parent, left, top, width, height) constexpr TwipsPlace name{left, top, width, height};
#include "referee/ui/form2layout.inc"
#undef ZV_CONTROL
} // namespace layout

} // namespace

Form2::Form2(const Record &record, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    build();
    load(record);
}

void Form2::build()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(tr("Best Record"));
    // Unloading: whatever closes it deletes it, so the next Records command loads it afresh.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(sansSerif(CaptionPoints));

    QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    const Twips twips(screen);

    SSFrame1 = new SSFrame(tr("Best Record"), this);
    SSFrame1->setObjectName(QStringLiteral("SSFrame1"));
    SSFrame1->setGeometry(twips.rect(layout::SSFrame1));

    Label3 = label(tr("CHAMPION:"), "Label3", SSFrame1);
    Label3->setFont(sansSerif(CaptionPoints, true));
    Label3->setGeometry(twips.rect(layout::Label3));

    SSPanel1 = new SSPanel(QString(), SSFrame1);
    SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
    SSPanel1->setFont(sansSerif(ChampionPoints, true));
    SSPanel1->setGeometry(twips.rect(layout::SSPanel1));

    Label1 = label(tr("Time elapsed:"), "Label1", SSFrame1);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(twips.rect(layout::Label1));

    SSPanel2 = new SSPanel(QString(), SSFrame1);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    SSPanel2->setFont(sansSerif(CaptionPoints));
    SSPanel2->setGeometry(twips.rect(layout::SSPanel2));

    Label2 = label(tr("Date:"), "Label2", SSFrame1);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label2->setGeometry(twips.rect(layout::Label2));

    SSPanel3 = new SSPanel(QString(), SSFrame1);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    SSPanel3->setFont(sansSerif(CaptionPoints));
    SSPanel3->setGeometry(twips.rect(layout::SSPanel3));

    // The record is what the dialog is for: its panels read black, not the usual dark gray.
    for (SSPanel *panel : {SSPanel1, SSPanel2, SSPanel3}) {
        QPalette pal = panel->palette();
        pal.setColor(QPalette::WindowText, Qt::black);
        panel->setPalette(pal);
    }

    SSCommand1 = new SSCommand(tr("Ok"), this);
    SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
    SSCommand1->setGeometry(twips.rect(layout::SSCommand1));
    connect(SSCommand1, &SSCommand::clicked, this, &Form2::SSCommand1_Click);

    // A plain window to the reader, it would be read by its title and button only.
    markAccessibleDialog(this);

    // Where the dialog draws its own title bar, the controls stand below it.
    int bar = 0;
    if (const TitleBar *title = TitleBar::addTo(this)) {
        bar = title->height();
        for (QWidget *control : {static_cast<QWidget *>(SSFrame1), static_cast<QWidget *>(SSCommand1)})
            control->move(control->pos() + QPoint(0, bar));
    }
    setFixedSize(twips.x(layout::window.width), twips.y(layout::window.height) + bar);
    const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
    move(origin + QPoint(twips.x(layout::window.left), twips.y(layout::window.top)));
}

void Form2::load(const Record &record)
{
    const QString name = BestRecord::shownName(record.name);
    SSPanel1->setText(name);
    const TimeCount count = timeCount(record.time.units());
    QString seconds;
    if (count.fraction)
        //: %1 is the time, such as "3.25"; the blank at the end keeps the text off the panel's edge. The time
        //: has a fraction, and the form is chosen by its whole part (1.5 as 1, 12.25 as 12): write each form as
        //: your language writes a number with a fraction of that whole part.
        seconds = tr("%1 seconds ", "a time with a fraction", count.count);
    else
        //: %1 is the time, a whole number of seconds such as "3"; the blank at the end keeps the text off the
        //: panel's edge.
        seconds = tr("%1 seconds ", nullptr, count.count);
    SSPanel2->setText(seconds.arg(forms::seconds(record.time)));
    SSPanel3->setText(forms::shownDate(record.date));
    // Heard, the date names its month: "01-04-2027" is the 4th of January to some listeners and
    // the 1st of April to others.
    SSPanel3->setAccessibleName(forms::spokenDate(record.date));
    setAccessibleDescription(reader::recordSummary(name, forms::seconds(record.time), count,
                                                   forms::spokenDate(record.date)));
}

QList<QWidget *> Form2::controls() const
{
    return {SSFrame1, Label3, SSPanel1, Label1, SSPanel2, Label2, SSPanel3, SSCommand1};
}

void Form2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // No minimize, maximize or close: the Ok button is the way out.
    restrictWindowFunctions(this, WindowFunctions::MoveOnly);
    declareWithoutMinimize(this);
    // Where it stands is the dialog's own.
    keepPlaceAsked(this);
}

void Form2::keyPressEvent(QKeyEvent *event)
{
    // Ok is the dialog's only button: Return and Escape press it, as in any one-button dialog.
    // Space reaches the button itself while it has the focus.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (event->modifiers() & ~Qt::KeypadModifier)
            break;
        event->accept();
        SSCommand1->click();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void Form2::SSCommand1_Click()
{
    close();
}

} // namespace zv
