/*
 * Turns a JSON scenario into a checked Scenario, so that mistakes in it are reported before
 * anything runs. loadScenario reads the file and hands it to parseScenario, which lets parseInto
 * fill one Scenario: first from the base file, recursively, then from the document's own keys on
 * top. The parsers throw ScenarioError with the place in the text, and parseScenario turns that
 * into false and an error. Bodies and matches are resolved once against made-up addresses as a
 * trial. Rule ids are given last, when the order of the merged rules is final.
 */
#include "tools/peer/Scenario.h"

#include <google/protobuf/message.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "proto/CommandTable.h"

namespace peer {
namespace {

namespace fs = std::filesystem;
using netdata_table::Direction;

// The top document has depth 0, so a chain may hold 8 base files below it. The limit also ends a
// scenario that names itself as its base, directly or through others.
constexpr int kMaxBaseDepth = 8;
constexpr double kMaxDelaySeconds = 3600;

// Beyond refusing misspelled keys, this checks that the value is an object, which the contains and
// operator[] calls of the parsers rely on; so each of them calls it first.
void allowOnly(const Json& object, std::initializer_list<const char*> keys,
               const std::string& where) {
    if (!object.is_object()) throw ScenarioError(where + ": expected an object");
    std::set<std::string> allowed(keys.begin(), keys.end());
    for (const auto& [key, value] : object.items()) {
        if (!allowed.count(key)) throw ScenarioError(where + ": unknown key '" + key + "'");
    }
}

std::string text(const Json& object, const char* key, const std::string& where) {
    // operator[] on a const Json must not be given a missing key, so contains is asked first. A
    // missing key and an empty text give the same result; callers that must tell them apart ask
    // contains themselves.
    if (!object.contains(key)) return {};
    if (!object[key].is_string()) throw ScenarioError(where + ": '" + key + "' takes a text");
    return object[key].get<std::string>();
}

double seconds(const Json& object, const std::string& where) {
    if (!object.contains("after")) return 0;
    const Json& v = object["after"];
    if (!v.is_number() || !std::isfinite(v.get<double>()) || v.get<double>() < 0 ||
        v.get<double>() > kMaxDelaySeconds) {
        throw ScenarioError(where + ": 'after' takes seconds from 0 to 3600");
    }
    return v.get<double>();
}

int times(const Json& object, const std::string& where) {
    // -1 marks a rule without 'times'; no written value can equal it, as the least allowed is 1.
    if (!object.contains("times")) return -1;
    const Json& v = object["times"];
    // The range is tested in 64 bits before the cast to int, so a number such as 4294967297 is
    // refused and not cut to 1.
    if (!v.is_number_integer() || v.get<int64_t>() < 1 || v.get<int64_t>() > 1000000) {
        throw ScenarioError(where + ": 'times' takes a whole number of at least 1");
    }
    return static_cast<int>(v.get<int64_t>());
}

bool flag(const Json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) return false;
    if (!object[key].is_boolean())
        throw ScenarioError(where + ": '" + key + "' takes true or false");
    return object[key].get<bool>();
}

// The message type of a command in one direction: the one named, or the table's first.
std::string commandType(uint16_t cmd, Direction direction, const std::string& named,
                        const std::string& where) {
    auto rows = netdata_table::lookupCommand(cmd, direction);
    const char* way =
        direction == Direction::ClientToServer ? "client-to-server" : "server-to-client";
    if (rows.empty()) {
        throw ScenarioError(where + ": " + netdata_table::commandText(cmd) + " is no " + way +
                            " command");
    }
    // The first row decides when no type is named, so the order of the command table matters. The
    // type may be empty, for a command without a body; parseAction and parseRule check for that.
    if (named.empty()) return rows.front()->type;
    for (const auto* row : rows) {
        if (row->type == named) return named;
    }
    throw ScenarioError(where + ": " + netdata_table::commandText(cmd) + " does not carry " +
                        named);
}

// What placeholders are checked against before anything runs.
Context dryContext(bool withGame2) {
    // The ports only need to exist, so 1 serves for each. game2 is entered just when the scenario
    // has that server, because PeerCore::context also leaves it out when it has no port.
    Context c;
    c.bind = "127.0.0.1";
    c.alias = "127.0.0.99";
    c.ports = {{"http", 1}, {"login", 1}, {"game", 1}};
    if (withGame2) c.ports["game2"] = 1;
    return c;
}

// The bytes of a hex text ("08 ff"); spaces between the pairs are allowed.
std::string hexBytes(const std::string& hex, const std::string& where) {
    auto digit = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string out;
    // high holds the first digit of a pair, or -1 between pairs. For "08 ff", 0 waits in high, 8
    // completes 0 * 16 + 8 = 8, the space is skipped, and the two f give 15 * 16 + 15 = 255.
    int high = -1;
    for (char c : hex) {
        // A space inside a pair, as in "0 8", is not skipped: digit gives -1 for it and the text
        // is refused.
        if (c == ' ' && high < 0) continue;
        const int d = digit(c);
        if (d < 0) throw ScenarioError(where + ": 'raw' takes pairs of hex digits");
        if (high < 0) {
            high = d;
        } else {
            out.push_back(static_cast<char>(high * 16 + d));
            high = -1;
        }
    }
    if (high >= 0) throw ScenarioError(where + ": 'raw' takes pairs of hex digits");
    return out;
}

Action parseAction(const Json& json, const std::string& requestType, bool withGame2,
                   const std::string& where) {
    allowOnly(json, {"send", "type", "body", "raw", "after", "close", "end"}, where);
    Action a;
    a.after = seconds(json, where);
    int kinds = json.contains("send") + json.contains("close") + json.contains("end");
    if (kinds != 1) throw ScenarioError(where + ": a step is one of 'send', 'close' or 'end'");
    if (json.contains("close") || json.contains("end")) {
        a.kind = json.contains("close") ? Action::Kind::Close : Action::Kind::End;
        if (!flag(json, json.contains("close") ? "close" : "end", where)) {
            throw ScenarioError(where + ": write the step as true or leave it out");
        }
        if (json.contains("body") || json.contains("type") || json.contains("raw")) {
            throw ScenarioError(where + ": only a 'send' step has a body");
        }
        return a;
    }
    a.kind = Action::Kind::Send;
    a.cmd = parseCommand(text(json, "send", where));
    std::string step = where + " (send " + netdata_table::commandText(a.cmd) + ")";
    a.type = commandType(a.cmd, Direction::ServerToClient, text(json, "type", where), step);
    // Raw bytes skip the trial below, so a step can send a body that does not parse as its type.
    if (json.contains("raw")) {
        if (json.contains("body")) throw ScenarioError(step + ": a step has 'body' or 'raw'");
        a.raw = hexBytes(text(json, "raw", step), step);
        return a;
    }
    a.body = json.value("body", Json());
    // A body of null counts as none, since a missing key yields null as well.
    if (a.type.empty()) {
        if (!a.body.is_null()) throw ScenarioError(step + ": this command carries no body");
        return a;
    }
    // Check the body as it would be sent, with request fields at their defaults.
    Context context = dryContext(withGame2);
    // request is declared outside the if because context keeps only a pointer to it. onConnect
    // steps come with an empty requestType, as no message has arrived yet, and leave the pointer
    // as Context sets it.
    std::unique_ptr<google::protobuf::Message> request;
    if (!requestType.empty()) {
        request = newMessage(requestType);
        context.request = request.get();
    }
    try {
        // The message only shows that the body fits its type and is then thrown away; a.body keeps
        // its placeholders unresolved.
        auto message = newMessage(a.type);
        fromJson(resolve(a.body, context), *message);
    } catch (const ScenarioError& e) {
        throw ScenarioError(step + ": " + e.what());
    }
    return a;
}

std::vector<Action> parseActions(const Json& json, const std::string& requestType, bool withGame2,
                                 const std::string& where) {
    if (!json.is_array()) throw ScenarioError(where + ": expected a list of steps");
    std::vector<Action> out;
    for (size_t i = 0; i < json.size(); ++i) {
        out.push_back(parseAction(json[i], requestType, withGame2,
                                  where + ", step " + std::to_string(i + 1)));
    }
    return out;
}

Rule parseRule(const Json& json, bool withGame2, const std::string& where) {
    allowOnly(json, {"on", "type", "match", "times", "note", "do"}, where);
    Rule r;
    r.cmd = parseCommand(text(json, "on", where));
    std::string at = where + " (on " + netdata_table::commandText(r.cmd) + ")";
    r.type = commandType(r.cmd, Direction::ClientToServer, text(json, "type", where), at);
    r.times = times(json, at);
    r.note = text(json, "note", at);
    if (json.contains("match")) {
        r.match = json["match"];
        if (!r.match.is_object()) throw ScenarioError(at + ": 'match' takes an object");
        if (r.type.empty()) throw ScenarioError(at + ": this command carries no fields to match");
        // '$digest' is no field of the message, so fields gathers the other keys for the trial,
        // and r.digest takes the wanted result.
        Json fields = Json::object();
        for (const auto& [key, value] : r.match.items()) {
            if (key == "$digest") {
                if (r.type != "stPhoneLogin") {
                    throw ScenarioError(at + ": '$digest' is only known for the account login");
                }
                if (!value.is_string() || (value != "ok" && value != "bad" && value != "absent")) {
                    throw ScenarioError(at + ": '$digest' is \"ok\", \"bad\" or \"absent\"");
                }
                r.digest = value.get<std::string>();
            } else if (!key.empty() && key[0] == '$') {
                throw ScenarioError(at + ": unknown key '" + key + "'");
            } else {
                fields[key] = value;
            }
        }
        try {
            auto probe = newMessage(r.type);
            fromJson(resolve(fields, dryContext(withGame2)), *probe);
        } catch (const ScenarioError& e) {
            throw ScenarioError(at + ", match: " + e.what());
        }
    }
    if (!json.contains("do"))
        throw ScenarioError(at + ": a rule needs 'do' (an empty list for silence)");
    // The rule's own message type goes along, so that the steps can be tried with placeholders
    // that read the received message.
    r.actions = parseActions(json["do"], r.type, withGame2, at);
    return r;
}

// Runs once for each file of the base chain that has this server, base first, so script may
// already be filled. An address or onConnect given here replaces the base's, while rules are
// joined: base rules A, B and own rules C, D end as C, D, A, B.
void parseServer(const Json& json, ServerScript& script, bool withGame2, const std::string& where) {
    allowOnly(json, {"onConnect", "rules", "address"}, where);
    script.present = true;
    if (json.contains("address")) {
        if (!json["address"].is_string()) throw ScenarioError(where + ": 'address' takes a text");
        script.address = json["address"].get<std::string>();
    }
    if (json.contains("onConnect")) {
        script.onConnect = parseActions(json["onConnect"], "", withGame2, where + " onConnect");
    }
    std::vector<Rule> rules;
    if (json.contains("rules")) {
        const Json& list = json["rules"];
        if (!list.is_array()) throw ScenarioError(where + ": 'rules' takes a list");
        for (size_t i = 0; i < list.size(); ++i) {
            rules.push_back(
                parseRule(list[i], withGame2, where + " rule " + std::to_string(i + 1)));
        }
    }
    // A scenario's own rules come before those of its base, so they take precedence.
    rules.insert(rules.end(), script.rules.begin(), script.rules.end());
    script.rules = std::move(rules);
}

int wholeNumber(const Json& object, const char* key, int fallback, const std::string& where) {
    if (!object.contains(key)) return fallback;
    const Json& v = object[key];
    // The upper bound keeps the value within int, so the cast below loses nothing.
    if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 1000000000) {
        throw ScenarioError(where + ": '" + key + "' takes a whole number of at least 0");
    }
    return static_cast<int>(v.get<int64_t>());
}

HttpRule::Pack parsePack(const Json& json, const std::string& where) {
    allowOnly(json, {"source", "version", "minBaseVersion", "versionFile", "name"}, where);
    HttpRule::Pack p;
    p.source = text(json, "source", where);
    if (p.source.empty()) throw ScenarioError(where + ": a pack needs its 'source' folder");
    p.version = wholeNumber(json, "version", 0, where);
    p.minBaseVersion = wholeNumber(json, "minBaseVersion", 0, where);
    if (json.contains("versionFile")) p.versionFile = text(json, "versionFile", where);
    p.name = text(json, "name", where);
    return p;
}

HttpRule parseHttpRule(const Json& json, bool withGame2, const std::string& where) {
    allowOnly(json,
              {"path", "prefix", "dir", "pack", "method", "query", "times", "note", "status",
               "contentType", "json", "body", "file", "after", "silent", "close"},
              where);
    HttpRule h;
    if (json.contains("path") == json.contains("prefix")) {
        throw ScenarioError(where + ": an answer has either 'path' or 'prefix'");
    }
    auto checkPath = [&](const std::string& p) {
        if (p.empty() || p[0] != '/' || p.find('?') != std::string::npos) {
            throw ScenarioError(where + ": '" + p + "' is no path beginning with /");
        }
        return p;
    };
    if (json.contains("path")) {
        const Json& p = json["path"];
        if (p.is_string()) {
            h.paths.push_back(checkPath(p.get<std::string>()));
        } else if (p.is_array() && !p.empty()) {
            for (const auto& one : p) {
                if (!one.is_string()) throw ScenarioError(where + ": 'path' takes texts");
                h.paths.push_back(checkPath(one.get<std::string>()));
            }
        } else {
            throw ScenarioError(where + ": 'path' takes a text or a list of texts");
        }
    } else {
        h.prefix = checkPath(text(json, "prefix", where));
        h.dir = text(json, "dir", where);
        if (json.contains("pack")) h.pack = parsePack(json["pack"], where + " pack");
        // The two sides are equal when both are given or neither is: with both the test is false
        // == false, with neither true == true.
        if (h.dir.empty() == !h.pack) {
            throw ScenarioError(where + ": a 'prefix' answer needs either its 'dir' or a 'pack'");
        }
    }
    if (h.prefix.empty() && json.contains("pack")) {
        throw ScenarioError(where + ": a 'pack' is served under a 'prefix'");
    }
    std::string at = where + " (" + (h.paths.empty() ? h.prefix + "*" : h.paths.front()) + ")";
    h.method = text(json, "method", at);
    if (!h.method.empty() && h.method != "GET" && h.method != "POST") {
        throw ScenarioError(at + ": 'method' is GET or POST");
    }
    if (json.contains("query")) {
        h.query = json["query"];
        if (!h.query.is_object()) throw ScenarioError(at + ": 'query' takes an object");
        for (const auto& [key, value] : h.query.items()) {
            if (!value.is_string())
                throw ScenarioError(at + ": query value '" + key + "' is no text");
        }
    }
    h.times = times(json, at);
    h.note = text(json, "note", at);
    if (json.contains("status")) {
        const Json& s = json["status"];
        if (!s.is_number_integer() || s.get<int>() < 100 || s.get<int>() > 599) {
            throw ScenarioError(at + ": 'status' takes an HTTP status from 100 to 599");
        }
        h.status = s.get<int>();
    }
    h.contentType = text(json, "contentType", at);
    h.after = seconds(json, at);
    h.silent = flag(json, "silent", at);
    h.close = flag(json, "close", at);
    // Counts the kinds of answer given. A prefix stands for one, so a prefix with 'json' makes 2
    // and is refused; 0 is allowed and leaves an empty body. 'silent' as false adds nothing,
    // unlike 'close' as false in a step, which is an error.
    int answers = json.contains("json") + json.contains("body") + json.contains("file") +
                  !h.prefix.empty() + h.silent + h.close;
    if (answers > 1) {
        throw ScenarioError(at +
                            ": an answer is one of 'json', 'body', 'file', a folder, "
                            "'silent' or 'close'");
    }
    // Kept apart from the value because a 'json' of null is an answer too.
    h.hasJson = json.contains("json");
    if (h.hasJson) h.json = json["json"];
    h.body = text(json, "body", at);
    h.file = text(json, "file", at);
    if (h.contentType.empty()) {
        h.contentType = h.hasJson                              ? "application/json; charset=utf-8"
                        : !h.file.empty() || !h.prefix.empty() ? "application/octet-stream"
                                                               : "text/plain; charset=utf-8";
    }
    std::map<std::string, std::string> noParams;
    Context context = dryContext(withGame2);
    context.params = &noParams;
    try {
        if (h.hasJson) resolve(h.json, context);
        // The body is wrapped in a Json text so that resolve can try its placeholders; the results
        // are dropped, and h keeps both as written.
        resolve(Json(h.body), context);
    } catch (const ScenarioError& e) {
        throw ScenarioError(at + ": " + e.what());
    }
    return h;
}

// Fills out in layers: the base is read into it first, then the keys of doc overwrite or add.
// Paths are taken from the folder of the file that names them, so dir changes from level to level.
void parseInto(const Json& doc, const std::string& dir, Scenario& out, int depth) {
    allowOnly(doc, {"name", "description", "base", "files", "http", "login", "game", "game2"},
              "scenario");
    if (doc.contains("base")) {
        if (depth >= kMaxBaseDepth) throw ScenarioError("'base' goes more than 8 files deep");
        std::string base = text(doc, "base", "scenario");
        fs::path basePath = fs::path(dir) / base;
        std::ifstream in(basePath);
        if (!in) throw ScenarioError("cannot read the base scenario " + base);
        Json baseDoc;
        try {
            baseDoc = Json::parse(in);
        } catch (const Json::exception& e) {
            throw ScenarioError(base + ": not JSON: " + e.what());
        }
        try {
            parseInto(baseDoc, basePath.parent_path().string(), out, depth + 1);
        } catch (const ScenarioError& e) {
            throw ScenarioError(base + ": " + e.what());
        }
    }
    if (doc.contains("name")) out.name = text(doc, "name", "scenario");
    if (doc.contains("description")) out.description = text(doc, "description", "scenario");
    // A base has set filesDir by now, so a scenario without 'files' keeps its base's folder. For
    // example, dir "scenarios/a" with base "../b/y.json" and no 'files' in either gives
    // scenarios/a/../b/files, normalized to scenarios/b/files.
    if (doc.contains("files") || out.filesDir.empty()) {
        std::string files = doc.contains("files") ? text(doc, "files", "scenario") : "files";
        out.filesDir = (fs::path(dir) / files).lexically_normal().string();
    }
    // Worked out before the servers are parsed, so login and game steps may refer to game2
    // although it comes last. A base is tried only with the servers known at its own level: if it
    // refers to game2, it or one of its bases must declare it.
    bool withGame2 = out.game2.present || doc.contains("game2");
    if (doc.contains("login")) parseServer(doc["login"], out.login, withGame2, "login");
    if (doc.contains("game")) parseServer(doc["game"], out.game, withGame2, "game");
    if (doc.contains("game2")) parseServer(doc["game2"], out.game2, withGame2, "game2");
    if (doc.contains("http")) {
        const Json& list = doc["http"];
        if (!list.is_array()) throw ScenarioError("'http' takes a list of answers");
        std::vector<HttpRule> own;
        for (size_t i = 0; i < list.size(); ++i) {
            own.push_back(
                parseHttpRule(list[i], withGame2, "http answer " + std::to_string(i + 1)));
        }
        // Own answers go ahead of the base's, as in parseServer; nothing is dropped when both have
        // the same path.
        own.insert(own.end(), out.http.begin(), out.http.end());
        out.http = std::move(own);
    }
}

}  // namespace

bool parseScenario(const Json& document, const std::string& dir, Scenario& out,
                   std::string& error) {
    // The work goes into s, so a failed parse leaves out untouched.
    Scenario s;
    try {
        parseInto(document, dir, s, 0);
    } catch (const ScenarioError& e) {
        error = e.what();
        return false;
    }
    // Ids run through login, game, game2 and then http without a gap: 2 login rules, 1 game rule
    // and 2 answers get 0 to 4, and ruleCount is 5. They must be unique across the lists because
    // PeerCore::used counts by them in one vector. Numbering waits until the bases are merged, as
    // own rules are put in front.
    int id = 0;
    for (ServerScript* script : {&s.login, &s.game, &s.game2}) {
        for (Rule& r : script->rules) r.id = id++;
    }
    for (HttpRule& h : s.http) h.id = id++;
    s.ruleCount = id;
    out = std::move(s);
    return true;
}

bool loadScenario(const std::string& path, Scenario& out, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot read the file";
        return false;
    }
    Json doc;
    try {
        doc = Json::parse(in);
    } catch (const Json::exception& e) {
        error = path + ": not JSON: " + e.what();
        return false;
    }
    std::string dir = fs::path(path).parent_path().string();
    if (dir.empty()) dir = ".";
    if (!parseScenario(doc, dir, out, error)) {
        error = path + ": " + error;
        return false;
    }
    // With no name given, tests/login.json is called login.
    if (out.name.empty()) out.name = fs::path(path).stem().string();
    return true;
}

}  // namespace peer
