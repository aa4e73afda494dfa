#pragma once

#include <QWidget>

class QSvgRenderer;

namespace zv {

// A picture control: shows its picture stretched to its size, with an optional thin frame.
// Like any widget it gets clicks and pointer movement only while visible and enabled.
class PictureBox : public QWidget
{
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    // The picture is shared, not copied: two boxes showing one renderer show the same picture.
    void setPicture(QSvgRenderer *picture);
    QSvgRenderer *picture() const { return m_picture; }

    void setBordered(bool bordered);
    bool bordered() const { return m_bordered; }

signals:
    void clicked();
    void pointerMoved();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QSvgRenderer *m_picture = nullptr;
    bool m_bordered = false;
    bool m_pressed = false;
};

} // namespace zv
