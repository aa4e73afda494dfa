#include "threed.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QVariant>

#include <algorithm>

namespace zv {

void markWindowed(QWidget *control)
{
    control->setProperty(WindowedProperty, true);
}

void setTag(QWidget *control, const QString &tag)
{
    control->setProperty(TagProperty, tag);
}

QFont sansSerif(qreal points, bool bold)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void installFontSubstitutes()
{
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                                QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")});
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
    setAutoDefault(false);
}

} // namespace zv

namespace zv {

void SSPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    QFont font = this->font();
    const QRect area = contentsRect().adjusted(1, 0, -1, 0);
    const int needed = QFontMetrics(font).horizontalAdvance(text());
    if (needed > area.width() && area.width() > 0)
        font.setStretch(std::max(50, area.width() * 100 / needed));
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}

} // namespace zv
