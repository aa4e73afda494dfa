// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "threed.h"

#include "widgets/focusmark.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QVariant>
#include <qpa/qplatformfontdatabase.h>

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
    // Faces of Arial's widths first: both names were drawn at those widths.
    const QStringList standIns{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                               QStringLiteral("Nimbus Sans"), QStringLiteral("Helvetica")};

    // A name the font database lacks sends Qt through fontconfig's fallback search for every
    // new size and weight before it settles on a face; an alias on the stand-in makes the
    // first match find it. Names the machine has are left to their own faces.
    const QStringList installed = QFontDatabase::families();
    const auto standIn = std::find_if(standIns.begin(), standIns.end(),
                                      [&](const QString &family) { return installed.contains(family); });
    if (standIn == standIns.end()) {
        // None of them under its own name: fontconfig may still know one by another.
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), standIns);
        return;
    }
    // No substitutes beside the alias: each would be a fallback family, and the first face
    // with fallbacks costs a fontconfig sort of every installed font, for glyphs the stand-in
    // has. A glyph it lacks still finds its face through fontconfig, when one is drawn.
    for (const QString &name : {QStringLiteral("MS Sans Serif"), QStringLiteral("Arial")}) {
        if (!installed.contains(name, Qt::CaseInsensitive))
            QPlatformFontDatabase::registerAliasToFontFamily(*standIn, name);
    }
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
    // A panel shows names and dates from the record file: its caption is never markup, for
    // its size, its accessible name and its drawing alike.
    setTextFormat(Qt::PlainText);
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

void SSFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const QPalette &pal = palette();
    // The top edge runs through the middle of the caption.
    const QRect edge = rect().adjusted(0, metrics.height() / 2, -2, -2);
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawRect(edge);
    painter.setPen(pal.color(QPalette::Light));
    painter.drawRect(edge.translated(1, 1));
    if (title().isEmpty())
        return;
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, pal.color(QPalette::Window));
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

void SSCommand::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus() || !keyboardInUse())
        return;
    QPainter painter(this);
    const QPalette &pal = palette();
    paintFocusMark(painter, rect(), markColor(pal.color(QPalette::ButtonText), pal.color(QPalette::Button), pal), 3);
}

QFont SSPanel::captionFont() const
{
    QFont font = this->font();
    const int width = captionArea().width();
    const int needed = QFontMetrics(font).horizontalAdvance(text());
    if (needed > width && width > 0)
        font.setStretch(std::max<int>(QFont::UltraCondensed, width * QFont::Unstretched / needed));
    return font;
}

QRect SSPanel::captionArea() const
{
    return contentsRect().adjusted(1, 0, -1, 0);
}

void SSPanel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setFont(captionFont());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(captionArea(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
}

} // namespace zv
