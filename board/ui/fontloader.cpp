#include "fontloader.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

#include <malloc.h>
#include <thread>

namespace zv {

namespace {
// Never destroyed: a program that leaves through exit() finds no running thread object to end
// it with std::terminate, and the helper has long finished by then.
std::thread *helper = nullptr;
} // namespace

FontDatabaseLoader::FontDatabaseLoader()
{
    // Run when the application object has its platform and before it goes on to the theme,
    // the input methods and the rest; for an application object made already, at once.
    qAddPreRoutine(&FontDatabaseLoader::start);
}

FontDatabaseLoader::~FontDatabaseLoader()
{
    wait();
}

void FontDatabaseLoader::start()
{
    if (!helper) {
        helper = new std::thread([] {
            QFontDatabase::families();
            // What the filling freed lies in this thread's own heap, where no later allocation
            // of the program reuses it: give it back rather than keep it resident for good.
            malloc_trim(0);
        });
    }
}

void FontDatabaseLoader::wait()
{
    if (helper) {
        helper->join();
        delete helper;
        helper = nullptr;
    }
}

} // namespace zv
