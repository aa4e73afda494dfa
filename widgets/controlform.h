// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>

class QWidget;

namespace zv {

// A form whose controls the hover tips search, in the form's own order.
// Forms implement it; the tips never need to know the form's class.
class ControlForm
{
public:
    virtual ~ControlForm() = default;
    virtual QList<QWidget *> controls() const = 0;
};

} // namespace zv
