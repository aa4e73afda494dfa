// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;
class QTranslator;

namespace zv {

// The game's translation for the player's language, loaded at the first call, which may come
// before the application exists (the command line speaks the player's language too); null
// under English, C and any language the game does not speak.
const QTranslator *gameTranslation();

// A text of the program's own from before the application exists, which Qt's translate cannot
// reach yet: the translation of source under context, or source itself in English.
QString startUpText(const char *context, const char *source);

// Installs the game's translation, and Qt's own beside it, when the game has one, and gives
// the times and dates it shows that language's forms; otherwise nothing, and the game speaks
// English.
void installTranslations(QCoreApplication &app);

} // namespace zv
