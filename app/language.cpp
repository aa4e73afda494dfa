// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/language.h"

#include "referee/shownforms.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zv {

namespace {

QTranslator *loadedTranslation()
{
    static QTranslator *const translation = []() -> QTranslator * {
        const QLocale locale;
        // Qt would still read LANGUAGE under the C locale, which the C library ignores there: C
        // means the untranslated texts.
        if (locale.language() == QLocale::C)
            return nullptr;
        // Kept for the whole run: the application holds it once installed.
        static QTranslator game;
        if (!game.load(locale, QStringLiteral("zorvane"), QStringLiteral("_"), QStringLiteral(":/i18n")))
            return nullptr;
        return &game;
    }();
    return translation;
}

// The forms of the language the game speaks: the player's own locale where it is of that
// language (de_AT keeps its own), otherwise the language's usual one (LANGUAGE=de under en_US).
QLocale formsOf(const QTranslator &translation)
{
    const QLocale spoken(translation.language());
    const QLocale system;
    return system.language() == spoken.language() ? system : spoken;
}

} // namespace

const QTranslator *gameTranslation()
{
    return loadedTranslation();
}

QString startUpText(const char *context, const char *source)
{
    if (const QTranslator *translation = gameTranslation()) {
        const QString translated = translation->translate(context, source);
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

void installTranslations(QCoreApplication &app)
{
    QTranslator *game = loadedTranslation();
    if (!game)
        return;
    QCoreApplication::installTranslator(game);
    forms::setLanguage(formsOf(*game));
    // The boxes' buttons and the input box come from Qt; they follow only where the game's own
    // texts do, so that a box never mixes two languages.
    auto *qt = new QTranslator(&app);
    if (qt->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace zv
