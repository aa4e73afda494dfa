// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "boardcell.h"

#include <QAccessible>
#include <QPainter>

namespace zv {

BoardCell::BoardCell(int number, QWidget *parent)
    : PictureBox(parent), m_number(number), m_contentName(QCoreApplication::translate("zv::Form1", "empty"))
{
    setPressable(true);
}

void BoardCell::setContent(CellContent content, const QString &name)
{
    m_content = content;
    if (m_contentName == name)
        return;
    m_contentName = name;
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
    QAccessibleValueChangeEvent value(this, name);
    QAccessible::updateAccessibility(&value);
}

void BoardCell::setHinted(bool hinted)
{
    if (m_hinted == hinted)
        return;
    m_hinted = hinted;
    update();
}

void BoardCell::paintEvent(QPaintEvent *event)
{
    PictureBox::paintEvent(event);
    if (!m_hinted)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(hintColor(), HintWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    // Clear of the hover frame on the edge and of the keyboard's mark inside it.
    const int inset = 6 + HintWidth / 2;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}

bool BoardCell::hasCursorFocus() const
{
    return m_cursorHere && parentWidget() && parentWidget()->hasFocus();
}

} // namespace zv
