// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shownforms.h"

#include <QCoreApplication>
#include <QDate>

namespace zv::forms {

namespace {

std::optional<QLocale> &chosen()
{
    static std::optional<QLocale> locale;
    return locale;
}

QDate storedDate(QStringView stored)
{
    return QDate::fromString(stored.toString(), QStringLiteral("MM-dd-yyyy"));
}

} // namespace

void setLanguage(std::optional<QLocale> locale)
{
    chosen() = std::move(locale);
}

std::optional<QLocale> language()
{
    return chosen();
}

QString seconds(Currency time)
{
    QString text = time.toString();
    if (const std::optional<QLocale> &locale = chosen())
        text.replace(QLatin1Char('.'), locale->decimalPoint());
    return text;
}

QString shownDate(QStringView stored)
{
    const std::optional<QLocale> &locale = chosen();
    const QDate date = storedDate(stored);
    if (!locale || !date.isValid())
        return stored.toString();
    // The language's short form, with the year whole: a two-digit year is no longer
    // read as one century or the other by everyone.
    QString format = locale->dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return locale->toString(date, format);
}

QString spokenDate(QStringView stored)
{
    const QDate date = storedDate(stored);
    if (!date.isValid())
        return stored.toString();
    //: How a screen reader speaks the record's date, in the letters of Qt's date formats:
    //: d the day, MMMM the month's name, yyyy the year; text in single quotes is kept as it is
    //: (such as "d 'de' MMMM 'de' yyyy").
    const QString format = QCoreApplication::translate("zv::Forms", "d MMMM yyyy");
    return chosen().value_or(QLocale(QLocale::English)).toString(date, format);
}

} // namespace zv::forms
