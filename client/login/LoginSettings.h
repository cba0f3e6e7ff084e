// Settings of the login road: where the developer login and the server lists go, how long the
// login replies may take, and the login secrets the login server shares with the client.
//
// The login secrets (the check string's 32-hex key and its fixed date-time text, the keyed
// digest's key, the client check value of the pre-login) are the build's values: the build
// configuration gives them (see LoginSecrets.cmake) and nothing logs them. The check they make
// is a fixed digest: anyone who has seen one login's check string can replay it; only a change
// on the server side can make it stronger.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace client {

struct LoginSecrets {
    // 32 lower-case hexadecimal digits.
    std::string apiKey;
    // 19 characters, year-month-day hour:minute:second.
    std::string checkTime;
    // The keyed digest's key; empty keeps the native layer's own.
    std::string digestKey;
    // The pre-login's dwCheckCode.
    uint32_t clientCheckCode = 0;
};

// The build's values.
LoginSecrets buildLoginSecrets();
// The values in use: the build's unless replaced.
const LoginSecrets& loginSecrets();
// Replaces the values in use and gives the digest key to the native layer. False (and nothing
// changed) when the key is not 32 lower-case hex digits or the time is not in its form.
bool setLoginSecrets(const LoginSecrets& secrets);
// The build's values in use again.
void applyBuildLoginSecrets();

// The shipped local login server: the developer server table names it for its local entries;
// the developer login without a table entry and the built-in entry use its port.
inline constexpr const char* kLocalLoginHost = "127.0.0.1";
inline constexpr int kLanTestPort = 8001;

struct LoginSettings {
    // The developer login without a table entry goes to this prefix followed by the server
    // choice, at localLoginPort.
    std::string lanTestPrefix = "127.0.0.";
    // Where the local login server answers (the program's --services moves it): the developer
    // server table's entries at kLocalLoginHost and kLanTestPort go here instead.
    std::string localLoginHost = kLocalLoginHost;
    int localLoginPort = kLanTestPort;
    // Where Windows builds and the debug mode fetch the server list ("lyjUC/serverlist.php"),
    // ending with '/'.
    std::string lanTestHost = "http://127.0.0.1:8080/";
    // Channel "无": the built-in entry of its one-server list (at localLoginPort).
    std::string builtInServerIp = kLocalLoginHost;
    std::string builtInServerName = "【青云门】";
    // Seconds the login and role-selection replies (1-2, 1-4, 1-8) may take.
    double replyTimeoutSeconds = 15;
    // Seconds a server list may take.
    double serverListTimeoutSeconds = 10;
    // The hidden debug buttons (1 to 4) to tap, in order, to turn the debug mode on.
    std::array<int, 6> debugTapSequence = {2, 4, 1, 3, 3, 2};
    // The customer-service group the ban notice names.
    std::string customerServiceGroup = "100000000";
};

LoginSettings& loginSettings();

// The native client version number: thousands the major version, the rest the minor one
// (1002 reads "Ver 1.002"). A setting of the build.
extern int Client_ver;
// Back to the defaults (tests).
void resetLoginSettings();

}  // namespace client
