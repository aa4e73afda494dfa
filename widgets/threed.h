// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zv {

// Stand-ins for the 3D frame, caption panel and push button the windows are drawn with.
// Every one of them is a windowed control: the hover tips find them under the pointer.

inline constexpr char WindowedProperty[] = "windowed";
inline constexpr char TagProperty[] = "Tag";

void markWindowed(QWidget *control);
void setTag(QWidget *control, const QString &tag);

// The fonts the windows name are asked for by name; where a machine lacks them, they are found
// at once as a stand-in of similar width rather than after fontconfig's fallback search.
// Needs the application's font database, so call it after QGuiApplication is made.
void installFontSubstitutes();

// The windows' point sizes, each a whole number of pixels at 96 DPI (points x 96 / 72).
// 8.25 points is 11 pixels, the size of every caption, panel, label and tip.
inline constexpr qreal CaptionPoints = 8.25;
// The two buttons are 8.24 points, as their form gives them, a hair under 11 pixels: kept as
// given, so that their captions are drawn and measured as the form has them.
inline constexpr qreal ButtonPoints = 8.24;
// The champion's name in the Best Record dialog: 18 pixels.
inline constexpr qreal ChampionPoints = 13.5;
// The scores, in Arial: 16 pixels.
inline constexpr int ScorePoints = 12;

// The windows' font by name, at a size in points.
QFont sansSerif(qreal points, bool bold = false);

class SSFrame : public QGroupBox
{
    Q_OBJECT
public:
    explicit SSFrame(const QString &caption, QWidget *parent = nullptr);

protected:
    // An etched 3D line with the caption set into its top edge, drawn with the palette alone:
    // no style pixmap to load and stretch at the first paint.
    void paintEvent(QPaintEvent *event) override;
};

class SSPanel : public QLabel
{
    Q_OBJECT
public:
    explicit SSPanel(const QString &caption, QWidget *parent = nullptr);

    // The font the caption is drawn in: a caption wider than the panel is drawn condensed
    // rather than cut off at both ends.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect captionArea() const;
};

class SSCommand : public QPushButton
{
    Q_OBJECT
public:
    explicit SSCommand(const QString &caption, QWidget *parent = nullptr);

protected:
    // The style's own focus outline is barely darker than the button's edge: while the keyboard
    // is in use the focused button also carries the focus mark inside it.
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zv
