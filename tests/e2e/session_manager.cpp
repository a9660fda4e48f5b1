// SPDX-FileCopyrightText: 2026 The Kronavel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop session manager of the tests' own, speaking the X session management protocol (XSMP)
// as a desktop's does at a logout, driven line by line from its standard input.
//
// It prints "SESSION_MANAGER=<address>" first; a program started with that in its environment
// registers with it ("registered <id>" once it has). Commands:
//   save  asks every client to save as before a logout (shutdown, local, any interaction) and
//         prints "saved <1 or 0>" for each client's answer;
//   die   tells every client to end; "closed" follows for each client that goes.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// ICE connections that are open right now, kept by Watch; main polls each one's descriptor.
std::vector<IceConn> connections;
// Session connections, added in NewClient and removed when the client closes or vanishes; the save
// and die commands go to each one.
std::vector<SmsConn> clients;

// Flushes after each line so that a driver reading the pipe sees it at once rather than when the
// buffer fills.
void Say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

// Used both as the session-level and the per-listener host check, so a client from any host is let
// in.
Bool AcceptAnyHost(char*) { return True; }

// ICE calls this when a connection opens and when it closes, so the list follows connections that
// callbacks or main close.
void Watch(IceConn conn, IcePointer, Bool opening, IcePointer*) {
    if (opening) connections.push_back(conn);
    else connections.erase(std::remove(connections.begin(), connections.end(), conn), connections.end());
}

// SmsGenerateClientID returns a malloc'd string, freed here after the reply. When it yields null,
// the reply is still sent and the line shows "?".
Status RegisterClient(SmsConn conn, SmPointer, char*) {
    char* id = SmsGenerateClientID(conn);
    const std::string shown = id ? id : "?";
    const Status ok = SmsRegisterClientReply(conn, id);
    std::free(id);
    Say("registered " + shown);
    return ok;
}

// Interaction is granted the moment a client asks, so a save with interaction never waits on the
// manager.
void InteractRequest(SmsConn conn, SmPointer, int) { SmsInteract(conn); }
void InteractDone(SmsConn, SmPointer, Bool) {}
// Saves asked for by a client are ignored; only the save command starts one.
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
// Phase 2 is granted at once, without waiting for other clients to finish phase 1.
void Phase2Request(SmsConn conn, SmPointer) { SmsSaveYourselfPhase2(conn); }
void SaveYourselfDone(SmsConn, SmPointer, Bool success) { Say(std::string("saved ") + (success ? "1" : "0")); }

// The ICE connection is taken before SmsCleanUp, which frees the session connection. Shutdown
// negotiation is turned off so that IceCloseConnection closes at once instead of asking the client
// first.
void CloseConnection(SmsConn conn, SmPointer, int count, char** reasons) {
    SmFreeReasons(count, reasons);
    clients.erase(std::remove(clients.begin(), clients.end(), conn), clients.end());
    IceConn ice = SmsGetIceConnection(conn);
    SmsCleanUp(conn);
    IceSetShutdownNegotiation(ice, False);
    IceCloseConnection(ice);
    Say("closed");
}

// Properties are not kept: each one and the array are freed, and a query always gets an empty
// list.
void SetProperties(SmsConn, SmPointer, int count, SmProp** props) {
    for (int i = 0; i < count; ++i) SmFreeProperty(props[i]);
    std::free(props);
}
void DeleteProperties(SmsConn, SmPointer, int count, char** names) {
    for (int i = 0; i < count; ++i) std::free(names[i]);
    std::free(names);
}
void GetProperties(SmsConn conn, SmPointer) { SmsReturnProperties(conn, 0, nullptr); }

// Accepts every client; the mask with every bit set says that each callback below is given.
Status NewClient(SmsConn conn, SmPointer, unsigned long* mask, SmsCallbacks* cb, char**) {
    clients.push_back(conn);
    *mask = ~0UL;
    cb->register_client.callback = RegisterClient;
    cb->interact_request.callback = InteractRequest;
    cb->interact_done.callback = InteractDone;
    cb->save_yourself_request.callback = SaveYourselfRequest;
    cb->save_yourself_phase2_request.callback = Phase2Request;
    cb->save_yourself_done.callback = SaveYourselfDone;
    cb->close_connection.callback = CloseConnection;
    cb->set_properties.callback = SetProperties;
    cb->delete_properties.callback = DeleteProperties;
    cb->get_properties.callback = GetProperties;
    return 1;
}

}  // namespace

int main() {
    char error[256] = "";
    // Must come before listening so that the ICE connections that arrive can speak the session
    // protocol.
    if (!SmsInitialize("kronavel-tests", "1", NewClient, nullptr, AcceptAnyHost, sizeof error, error)) {
        std::fprintf(stderr, "SmsInitialize: %s\n", error);
        return 2;
    }
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error)) {
        std::fprintf(stderr, "IceListenForConnections: %s\n", error);
        return 2;
    }
    for (int i = 0; i < count; ++i) IceSetHostBasedAuthProc(listeners[i], AcceptAnyHost);
    IceAddConnectionWatch(Watch, nullptr);
    char* ids = IceComposeNetworkIdList(count, listeners);
    Say(std::string("SESSION_MANAGER=") + ids);
    std::free(ids);

    // Holds input read but not yet ended by a newline, across reads.
    std::string pending;
    for (;;) {
        std::vector<pollfd> fds;
        fds.push_back({STDIN_FILENO, POLLIN, 0});
        for (int i = 0; i < count; ++i) fds.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        // A copy, so that fds[1 + count + k] stays paired with open[k] even when Watch changes the
        // list during message processing.
        const std::vector<IceConn> open = connections;
        for (IceConn c : open) fds.push_back({IceConnectionNumber(c), POLLIN, 0});
        // A failed poll, for example one interrupted by a signal, is retried.
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;

        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char buffer[256];
            const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
            // End of input or a read error ends the manager with 0.
            if (n <= 0) return 0;
            pending.append(buffer, static_cast<size_t>(n));
            // Each complete line is one command; an unknown one does nothing, and a trailing piece
            // without a newline waits for the next read.
            for (size_t end; (end = pending.find('\n')) != std::string::npos;) {
                const std::string command = pending.substr(0, end);
                pending.erase(0, end + 1);
                const std::vector<SmsConn> now = clients;
                for (SmsConn c : now) {
                    if (command == "save") SmsSaveYourself(c, SmSaveLocal, True, SmInteractStyleAny, False);
                    else if (command == "die") SmsDie(c);
                }
            }
        }
        for (int i = 0; i < count; ++i) {
            if (!(fds[1 + i].revents & POLLIN)) continue;
            IceAcceptStatus status;
            IceConn conn = IceAcceptConnection(listeners[i], &status);
            if (!conn || status != IceAcceptSuccess) continue;
            // Finish the connection's setup; its messages then come through the watch.
            IceConnectStatus cs;
            // Runs the setup messages until the connection leaves the pending state; an I/O error
            // ends the wait early.
            while ((cs = IceConnectionStatus(conn)) == IceConnectPending) {
                if (IceProcessMessages(conn, nullptr, nullptr) == IceProcessMessagesIOError) break;
            }
            if (cs != IceConnectAccepted && IceConnectionStatus(conn) != IceConnectAccepted) IceCloseConnection(conn);
        }
        for (size_t k = 0; k < open.size(); ++k) {
            if (!(fds[1 + count + k].revents & (POLLIN | POLLHUP))) continue;
            // Ordinary messages go to the callbacks above; only an I/O error is handled here.
            if (IceProcessMessages(open[k], nullptr, nullptr) != IceProcessMessagesIOError) continue;
            // The client went without a word (it ended, or was killed).
            for (SmsConn c : std::vector<SmsConn>(clients)) {
                if (SmsGetIceConnection(c) != open[k]) continue;
                clients.erase(std::remove(clients.begin(), clients.end(), c), clients.end());
                SmsCleanUp(c);
                Say("closed");
            }
            IceSetShutdownNegotiation(open[k], False);
            IceCloseConnection(open[k]);
        }
    }
}
