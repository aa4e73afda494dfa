// SPDX-FileCopyrightText: 2026 The Zorvane developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A small X session manager for the end-to-end tests: the game registers with it as with a
// desktop's, and the test ends the session the way a logout does.
//
// It prints "SESSION_MANAGER=<address>" once it listens, then one line per thing the client
// does (registered, interact-request, interact-done cancel=0|1, save-yourself-done, die,
// shutdown-cancelled, closed). It reads commands from its standard input, one a line:
//   logout       a shutdown that lets the client talk to the user (interact style Any)
//   logout-fast  a shutdown that does not (interact style None)
// After the client's save-yourself-done it sends Die, or ShutdownCancelled when the client
// cancelled the shutdown.

#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

// Set by newClient once the session protocol is up, and null again after either way of closing.
// command() and the main loop test it before they use the connection.
static SmsConn client = nullptr;
// The transport below client. It exists first, from the moment the connection is accepted, and its
// messages must be processed before client can appear.
static IceConn clientIce = nullptr;
// Carries the client's answer from interactDone to saveYourselfDone, which chooses between Die and
// ShutdownCancelled.
static int cancelled = 0;
// Written by the signal handler and read by the main loop, hence the type that may be shared with
// a handler.
static volatile sig_atomic_t stopping = 0;

static void stop(int)
{
    stopping = 1;
}

// A client that goes away is no reason to end: the test decides when we do.
static void ignoreIoError(IceConn)
{
}

// Flushes after each line, because output to a pipe is otherwise held back in a buffer while the
// test waits for it.
static void say(const char *line)
{
    printf("%s\n", line);
    fflush(stdout);
}

// No authority file: a client on this machine's local socket may connect, nobody over TCP.
static Bool anyHost(char *hostname)
{
    return hostname && std::strncmp(hostname, "local/", 6) == 0 ? True : False;
}

// Gives the client a new id whatever previous id it names, as no session is ever restored. The
// generated id is allocated for the caller, so it is freed once the reply is sent.
static Status registerClient(SmsConn conn, SmPointer data, char *previousId)
{
    (void)data;
    (void)previousId;
    char *id = SmsGenerateClientID(conn);
    const Status status = SmsRegisterClientReply(conn, id);
    free(id);
    say("registered");
    return status;
}

// Grants the request at once. With a single client there is no one else talking to the user to
// wait for.
static void interactRequest(SmsConn conn, SmPointer data, int dialogType)
{
    (void)data;
    (void)dialogType;
    say("interact-request");
    SmsInteract(conn);
}

static void interactDone(SmsConn conn, SmPointer data, Bool cancelShutdown)
{
    (void)conn;
    (void)data;
    cancelled = cancelShutdown ? 1 : 0;
    say(cancelShutdown ? "interact-done cancel=1" : "interact-done cancel=0");
}

// A save that the client asks for itself is left unanswered. Saves start only from command(), so
// the test alone decides when one happens.
static void saveYourselfRequest(SmsConn conn, SmPointer data, int saveType, Bool shutdown, int interactStyle,
                                Bool fast, Bool global)
{
    (void)conn;
    (void)data;
    (void)saveType;
    (void)shutdown;
    (void)interactStyle;
    (void)fast;
    (void)global;
}

// Phase two normally waits until the other clients have saved; with one client it can begin
// immediately.
static void saveYourselfPhase2Request(SmsConn conn, SmPointer data)
{
    (void)data;
    SmsSaveYourselfPhase2(conn);
}

// Closes the round that command() opened. The client's success flag is only printed; what decides
// the outcome is whether interactDone noted a cancel before this.
static void saveYourselfDone(SmsConn conn, SmPointer data, Bool success)
{
    (void)data;
    say(success ? "save-yourself-done success=1" : "save-yourself-done success=0");
    if (cancelled) {
        SmsShutdownCancelled(conn);
        say("shutdown-cancelled");
    } else {
        SmsDie(conn);
        say("die");
    }
}

// The client leaves in good order. SmsCleanUp frees the connection, so client must become null
// here, or the main loop would clean it up a second time when the transport below it closes.
static void closeConnection(SmsConn conn, SmPointer data, int count, char **reasons)
{
    (void)data;
    SmFreeReasons(count, reasons);
    say("closed");
    SmsCleanUp(conn);
    client = nullptr;
}

// The library hands over both the properties and the array that holds them. Nothing is stored, so
// each is freed here, the entries before the array.
static void setProperties(SmsConn conn, SmPointer data, int count, SmProp **props)
{
    (void)conn;
    (void)data;
    for (int i = 0; i < count; ++i)
        SmFreeProperty(props[i]);
    free(props);
}

static void deleteProperties(SmsConn conn, SmPointer data, int count, char **names)
{
    (void)conn;
    (void)data;
    for (int i = 0; i < count; ++i)
        free(names[i]);
    free(names);
}

// Answers with an empty list, which matches setProperties keeping nothing. The client waits for a
// reply, so one has to be sent.
static void getProperties(SmsConn conn, SmPointer data)
{
    (void)data;
    SmsReturnProperties(conn, 0, nullptr);
}

// Called by the library while a client sets up the session protocol. Every callback filled in
// needs its bit in the mask, so a new one has to be added in both places. Returning 1 accepts the
// client, and the failure text matters only for a refusal.
static Status newClient(SmsConn conn, SmPointer data, unsigned long *mask, SmsCallbacks *callbacks, char **failure)
{
    (void)data;
    (void)failure;
    client = conn;
    *callbacks = SmsCallbacks{};
    callbacks->register_client.callback = registerClient;
    callbacks->interact_request.callback = interactRequest;
    callbacks->interact_done.callback = interactDone;
    callbacks->save_yourself_request.callback = saveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = saveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = saveYourselfDone;
    callbacks->close_connection.callback = closeConnection;
    callbacks->set_properties.callback = setProperties;
    callbacks->delete_properties.callback = deleteProperties;
    callbacks->get_properties.callback = getProperties;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    return 1;
}

static void command(const char *line)
{
    if (!client) {
        say("no-client");
        return;
    }
    // Forgets the answer of an earlier logout. Otherwise a cancel in one round would also cancel a
    // later logout-fast, in which the client is never asked.
    cancelled = 0;
    if (strcmp(line, "logout") == 0)
        SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleAny, False);
    else if (strcmp(line, "logout-fast") == 0)
        SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleNone, False);
    else
        say("unknown-command");
}

// Sets up the listeners, prints the address, then serves one poll loop for commands, new
// connections and client messages. A signal or the end of standard input leaves the loop.
int main()
{
    // Ending on the test's signal removes our socket from /tmp/.ICE-unix.
    struct sigaction action = {};
    action.sa_handler = stop;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
    // The library's own handler ends the process on a broken connection. With this one the error
    // comes back as a failed IceProcessMessages, which the loop handles.
    IceSetIOErrorHandler(ignoreIoError);
    char error[256] = "";
    if (!SmsInitialize(const_cast<char *>("zorvane-tests"), const_cast<char *>("1.0"), newClient, nullptr, anyHost,
                       sizeof error, error)) {
        fprintf(stderr, "SmsInitialize: %s\n", error);
        return 1;
    }
    int count = 0;
    IceListenObj *listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error) || count < 1) {
        fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 1;
    }
    // The procedure given to SmsInitialize covers the session protocol; the ICE connection beneath
    // it is authorised separately, for each listener.
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], anyHost);
    char *address = IceComposeNetworkIdList(count, listeners);
    printf("SESSION_MANAGER=%s\n", address);
    fflush(stdout);
    free(address);

    char line[256];
    size_t used = 0;
    while (!stopping) {
        struct pollfd fds[16];
        int n = 0;
        fds[n++] = pollfd{STDIN_FILENO, POLLIN, 0};
        // Stopping at 15 keeps the last of the 16 entries free for the client's connection.
        for (int i = 0; i < count && n < 15; ++i)
            fds[n++] = pollfd{IceGetListenConnectionNumber(listeners[i]), POLLIN, 0};
        const int iceAt = n;
        if (clientIce)
            fds[n++] = pollfd{IceConnectionNumber(clientIce), POLLIN, 0};
        // A signal makes poll fail, and continue leads back to the loop's condition, which then
        // sees stopping.
        if (poll(fds, static_cast<nfds_t>(n), -1) < 0)
            continue;
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            // One byte stays free for the terminator that strchr needs below, so at most 255 bytes
            // are held.
            const ssize_t got = read(STDIN_FILENO, line + used, sizeof line - 1 - used);
            if (got <= 0)
                break; // the test is gone
            used += static_cast<size_t>(got);
            line[used] = '\0';
            char *end;
            // One read may bring several commands, or part of one. With "logout\nlogout-fast\n" in
            // the buffer, the first pass runs "logout" and takes 7 from the 19 bytes; memmove then
            // shifts the other 12 and the terminator to the front. An unfinished line waits for
            // the next read.
            while ((end = strchr(line, '\n'))) {
                *end = '\0';
                command(line);
                used -= static_cast<size_t>(end + 1 - line);
                memmove(line, end + 1, used + 1);
            }
            // A full buffer without a newline is dropped. Kept, it would leave the next read no
            // room, and its result of 0 would look like the end of input.
            if (used == sizeof line - 1)
                used = 0;
        }
        for (int i = 0; i < count; ++i) {
            if (!(fds[1 + i].revents & POLLIN))
                continue;
            IceAcceptStatus status;
            IceConn conn = IceAcceptConnection(listeners[i], &status);
            if (conn && status == IceAcceptSuccess)
                clientIce = conn;
        }
        // The connection may have been accepted just above, after poll had returned. The test n >
        // iceAt makes sure its entry was really filled in during this pass.
        if (clientIce && n > iceAt && (fds[iceAt].revents & (POLLIN | POLLHUP))) {
            // This call reads the client's messages and runs the callbacks above, so client may
            // already be null afterwards.
            if (IceProcessMessages(clientIce, nullptr, nullptr) != IceProcessMessagesSuccess) {
                // The other side is gone, so the connection is closed without first negotiating
                // the shutdown with it.
                IceSetShutdownNegotiation(clientIce, False);
                IceCloseConnection(clientIce);
                clientIce = nullptr;
                // Still set only if the client vanished without closing the session, so "closed"
                // is printed once in either case.
                if (client) {
                    SmsCleanUp(client);
                    client = nullptr;
                    say("closed");
                }
            }
        }
    }
    IceFreeListenObjs(count, listeners);
    return 0;
}
