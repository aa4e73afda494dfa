#pragma once

namespace zv {

// Fills the application's font database on a helper thread, so that the main thread goes on
// with the making of the application object, and then its windows, instead of reading every
// installed font first. The helper starts at once and reads fontconfig's configuration and
// caches, which need no application object; it fills the database as soon as the application
// object has its platform. The database has a lock of its own: the main thread's first font
// question simply waits for the helper to finish.
//
// Make one before the application object (for one made already, the filling starts at once),
// and call wait() before that goes; without an application object wait() ends the helper
// unfilled. One helper at a time.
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
