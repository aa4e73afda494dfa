#pragma once

class QCoreApplication;

namespace zv {

// Installs the game's translation for the player's language, and Qt's own beside it, when the
// game has one; otherwise nothing, and the game speaks English.
void installTranslations(QCoreApplication &app);

} // namespace zv
