#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace zv {

void installTranslations(QCoreApplication &app)
{
    const QLocale locale;
    // Qt would still read LANGUAGE under the C locale, which the C library ignores there: C means
    // the untranslated texts.
    if (locale.language() == QLocale::C)
        return;
    auto *game = new QTranslator(&app);
    if (!game->load(locale, QStringLiteral("zorvane"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete game;
        return;
    }
    QCoreApplication::installTranslator(game);
    // The boxes' buttons and the input box come from Qt; they follow only where the game's own
    // texts do, so that a box never mixes two languages.
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace zv
