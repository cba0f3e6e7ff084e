// Where the local services answer. As shipped the client talks to a developer's own servers
// on this machine: the HTTP services (server lists, notices, version files and packs, channel
// verification, review state, the crash report, the device id) at 127.0.0.1:8080 and the
// login server at 127.0.0.1:8001. The program's --services option moves them elsewhere, so
// that a run can use whatever ports its servers got (the scripted peer takes free ones).
#pragma once

#include <optional>
#include <string>

namespace client {

struct ServiceAddress {
    std::string host;  // a name or an address; an IPv6 address without brackets
    int port = 0;
};

struct LocalServices {
    std::optional<ServiceAddress> http;   // unset: where the build says
    std::optional<ServiceAddress> login;  // unset: where the build says
};

// Points every place that names a local service at the given ones:
// - http: the service host, the iOS service host, the resource host (and with it the update
//   checks and the full-content download) and the developer server list;
// - login: the developer server table's entries at the shipped local login server, the
//   built-in server of the channel "无", and the port of the developer login without a table
//   entry.
void useLocalServices(const LocalServices& services);

// "http://HOST:PORT/" ("http://[::1]:PORT/" for an IPv6 address).
std::string serviceUrl(const ServiceAddress& address);

}  // namespace client
