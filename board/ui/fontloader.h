#pragma once

#include <thread>

namespace zv {

// Fills the application's font database on a helper thread, so that the main thread goes on
// setting up the menu bar (which waits on the session bus meanwhile) instead of reading every
// installed font first. The database has a lock of its own: the main thread's first font
// question simply waits for the helper to finish. Make it after the application object, and
// let it go before that does.
class FontDatabaseLoader
{
public:
    FontDatabaseLoader();
    ~FontDatabaseLoader();

    FontDatabaseLoader(const FontDatabaseLoader &) = delete;
    FontDatabaseLoader &operator=(const FontDatabaseLoader &) = delete;

private:
    std::thread m_thread;
};

} // namespace zv
