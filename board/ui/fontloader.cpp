#include "fontloader.h"

#include <QFontDatabase>
#include <QStringList>

namespace zv {

FontDatabaseLoader::FontDatabaseLoader() : m_thread([] { QFontDatabase::families(); }) {}

FontDatabaseLoader::~FontDatabaseLoader()
{
    m_thread.join();
}

} // namespace zv
