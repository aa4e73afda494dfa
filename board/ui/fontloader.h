#pragma once

namespace zv {

// Fills the application's font database on a helper thread, started from within the making of
// the application object as soon as the platform is connected, so that the main thread goes
// on with the rest of the application's set-up, and then its windows, instead of reading every
// installed font first. The database has a lock of its own: the main thread's first font
// question simply waits for the helper to finish.
//
// Make one before the application object (for one made already, the helper starts at once),
// and call wait() before that goes. One helper at a time.
class FontDatabaseLoader
{
public:
    FontDatabaseLoader();
    ~FontDatabaseLoader();

    FontDatabaseLoader(const FontDatabaseLoader &) = delete;
    FontDatabaseLoader &operator=(const FontDatabaseLoader &) = delete;

    void wait();

private:
    static void start();
};

} // namespace zv
