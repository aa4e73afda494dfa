#include "threed.h"

#include <QFont>
#include <QFontDatabase>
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

namespace {

// Faces of the same widths as the ones the windows name, best first.
QStringList similarFaces()
{
    return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
            QStringLiteral("Helvetica")};
}

// The face itself when the machine has it, else the first similar face it has, else the face
// after all (fontconfig then finds its nearest). Asking for an installed face by its own name
// resolves on the first match; a missing name costs a fallback search on the first use of
// every size and weight.
QString installedFace(const QString &face)
{
    const QStringList installed = QFontDatabase::families();
    const auto has = [&installed](const QString &name) {
        // A family that several foundries make is listed once per foundry, as "Name [Foundry]".
        const QString withFoundry = name + QStringLiteral(" [");
        return std::any_of(installed.cbegin(), installed.cend(), [&](const QString &family) {
            return family == name || family.startsWith(withFoundry);
        });
    };
    if (has(face))
        return face;
    for (const QString &similar : similarFaces()) {
        if (has(similar))
            return similar;
    }
    return face;
}

QFont namedFont(const QString &face, qreal points, bool bold)
{
    QFont font(face);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

QFont sansSerif(qreal points, bool bold)
{
    static const QString face = installedFace(QStringLiteral("MS Sans Serif"));
    return namedFont(face, points, bold);
}

QFont arial(qreal points, bool bold)
{
    static const QString face = installedFace(QStringLiteral("Arial"));
    return namedFont(face, points, bold);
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
