// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "accessibledialog.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace zv {

namespace {

constexpr char DialogProperty[] = "accessibleDialog";

QAccessibleInterface *factory(const QString &, QObject *object)
{
    if (object && object->isWidgetType() && object->property(DialogProperty).toBool())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Dialog);
    return nullptr;
}

} // namespace

void markAccessibleDialog(QWidget *window)
{
    static const bool installed = (QAccessible::installFactory(&factory), true);
    Q_UNUSED(installed);
    window->setProperty(DialogProperty, true);
    // An interface made before the mark (a title set while the window was built) is dropped,
    // so that the next query makes the dialog's.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(window);
    if (made && made->role() != QAccessible::Dialog)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

} // namespace zv
