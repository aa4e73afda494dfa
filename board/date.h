// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace zv {

// A day of the calendar, as the clock gives it.
struct Date
{
    int year = 0;
    int month = 0;
    int day = 0;
};

} // namespace zv
