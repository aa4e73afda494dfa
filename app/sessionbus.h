#pragma once

#include <pthread.h>

namespace zv {

// Connects to the session bus on a helper thread while the main thread builds the window. Qt's
// accessibility bridge asks the bus, as the window takes shape, whether a screen reader's bus is
// there; connecting first (the socket, the authentication, the greeting) held the main thread
// for about a millisecond of that. The bridge now finds the connection made, or waits for the
// rest of it, and asks its question as before: a screen reader, running or started later, hears
// the game as it did.
//
// Make one right after the application object; it waits for the helper when it goes. Only on
// the platforms with the bridge (X11, Wayland); where no thread can be started, the bridge
// connects itself, as before.
class SessionBusOpener
{
public:
    SessionBusOpener();
    ~SessionBusOpener();

    SessionBusOpener(const SessionBusOpener &) = delete;
    SessionBusOpener &operator=(const SessionBusOpener &) = delete;

private:
    pthread_t m_helper{};
    bool m_running = false;
};

} // namespace zv
