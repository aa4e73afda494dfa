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
