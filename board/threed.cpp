/*
 * Sets up a frame, a panel and a push button on top of Qt's own widgets. Each constructor marks
 * its widget as windowed and gives it an empty tag, both as dynamic properties, so they can be
 * read from a plain QWidget pointer.
 */
#include "threed.h"

#include <QVariant>

namespace zv {

void markWindowed(QWidget *control)
{
    control->setProperty(WindowedProperty, true);
}

void setTag(QWidget *control, const QString &tag)
{
    control->setProperty(TagProperty, tag);
}

SSFrame::SSFrame(const QString &caption, QWidget *parent) : QGroupBox(caption, parent)
{
    markWindowed(this);
    setTag(this, QString());
}

SSPanel::SSPanel(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    markWindowed(this);
    setTag(this, QString());
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
    // Without this a label leaves its background unpainted and the Window colour set below would
    // not show.
    setAutoFillBackground(true);
    // Dark gray caption on light gray, whatever the desktop theme says.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    pal.setColor(QPalette::WindowText, QColor(128, 128, 128));
    setPalette(pal);
}

SSCommand::SSCommand(const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    markWindowed(this);
    setTag(this, QString());
    // In a QDialog a push button is auto-default unless told otherwise, and Enter could then press
    // it.
    setAutoDefault(false);
}

} // namespace zv
