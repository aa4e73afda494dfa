// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "referee/currency.h"

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace zv {

// The forms in which a time and a date reach the player. Under English and C the game writes
// them as record.dat does (a point, mm-dd-yyyy); under a language it speaks, as that language
// writes them. The file keeps its own form whatever is shown.
namespace forms {

// The language the game speaks, set once at start-up; none (the default) is English.
void setLanguage(std::optional<QLocale> locale);
std::optional<QLocale> language();

// A game time in seconds: "8.5", "8,5".
QString seconds(Currency time);
// A date as record.dat holds it (mm-dd-yyyy), as the player reads it: unchanged under English,
// "04.01.2027" under German. A text that is no such date is shown as it is.
QString shownDate(QStringView stored);
// The same date as a screen reader speaks it, with the month's name in every language:
// "4 January 2027", "4. Januar 2027".
QString spokenDate(QStringView stored);

} // namespace forms

} // namespace zv
