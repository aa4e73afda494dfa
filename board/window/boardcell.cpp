#include "boardcell.h"

#include <QAccessible>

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

bool BoardCell::hasCursorFocus() const
{
    return m_cursorHere && parentWidget() && parentWidget()->hasFocus();
}

} // namespace zv
