// A scenario: what the peer answers to which request and what it pushes when. Scenarios are
// JSON files (see README.md beside this file for the format); everything in one is checked
// when it is loaded, so a fault is reported with its place before any client connects.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/peer/Convert.h"

namespace peer {

// One step of an answer, run `after` seconds (of the peer's time source) after the request
// or the connect that fired it. Steps with the same time run in their written order.
struct Action {
    enum class Kind { Send, Close, End };
    Kind kind = Kind::Send;
    double after = 0;
    uint16_t cmd = 0;  // Send: the command
    std::string type;  // Send: the message type; empty for a command without a body
    Json body;         // Send: the fields, placeholders not yet resolved
    // Send: the body's bytes as written, in place of fields (a body the client cannot read)
    std::optional<std::string> raw;
};

// An answer to a received message: the first rule, in order, whose command and pattern match
// and whose use count is not exhausted fires. No rule: the peer stays silent.
struct Rule {
    int id = 0;  // index into the peer's use counts
    uint16_t cmd = 0;
    std::string type;    // the request's message type; empty for a command without a body
    Json match;          // field pattern (null: any), placeholders not yet resolved
    std::string digest;  // 1-53 only: "ok", "bad" or "absent" (empty: any)
    int times = -1;      // how often the rule may fire over the peer's life; -1: always
    std::string note;    // logged when the rule fires
    std::vector<Action> actions;
};

// The script of one TCP server ("login", "game", "game2").
struct ServerScript {
    bool present = false;
    // The second game server's own loopback address; empty: the bind address. (The other
    // servers always listen on the bind address.)
    std::string address;
    std::vector<Action> onConnect;
    std::vector<Rule> rules;
};

// An answer of the HTTP endpoint.
struct HttpRule {
    int id = 0;
    std::vector<std::string> paths;  // exact paths ("/serverlist.php"), or
    std::string prefix;              // a path prefix whose rest names a file under dir
    std::string dir;                 // folder of files, under the scenario's files folder (or
                                     // the folder a pack was built into)
    std::string method;              // "GET", "POST"; empty: any
    Json query;                      // query or form values that must match (object or null)
    int times = -1;
    std::string note;
    int status = 200;
    std::string contentType;
    bool hasJson = false;
    Json json;         // the answer as JSON (placeholders resolved on sending)
    std::string body;  // or as text (placeholders resolved on sending)
    std::string file;  // or a file under the files folder
    // Or an update pack built when the peer starts, from a folder under the files folder,
    // with its signed version file, both served under the prefix.
    struct Pack {
        std::string source;
        int version = 0;
        int minBaseVersion = 0;
        std::string versionFile = "version.ini";
        std::string name;  // empty: the builder's own
    };
    std::optional<Pack> pack;
    double after = 0;
    bool silent = false;  // never answer; the connection stays open
    bool close = false;   // close without an answer
};

struct Scenario {
    std::string name;
    std::string description;
    std::string filesDir;  // where "file" and "dir" answers are read; the scenario's folder
                           // followed by "files" unless the scenario or the peer names another
    std::vector<HttpRule> http;
    ServerScript login, game, game2;
    int ruleCount = 0;  // TCP and HTTP rules together
};

// Reads a scenario file and what it builds on ("base"). False with the reason (file, place
// and fault) in error.
bool loadScenario(const std::string& path, Scenario& out, std::string& error);
// The same from a JSON document; a "base" or a relative folder is taken from dir.
bool parseScenario(const Json& document, const std::string& dir, Scenario& out, std::string& error);

}  // namespace peer
