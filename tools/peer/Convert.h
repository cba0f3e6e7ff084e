// Conversion between the scenario's JSON and the wire messages, by protobuf reflection:
// message bodies written as JSON objects by field name, patterns that match received
// messages, the placeholders that name the peer's own addresses, and the one-line text form
// in which the peer logs messages with the login secrets hidden.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace google::protobuf {
class Message;
}

namespace peer {

using Json = nlohmann::ordered_json;

// A fault in a scenario or in a value it produces; the text names the field.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What placeholders resolve to. Inside a string of a body, a pattern or an HTTP answer:
//   ${bind}, ${alias}        the peer's address and the game server's second address (text)
//   ${port:NAME}             the port of "http", "login", "game" or "game2" (a number)
//   ${ipv4:ADDR}             ADDR ("bind", "alias" or a dotted IPv4 text) as the 32-bit number
//                            of the wire, whose lowest byte is the first part of the address
//   ${req.FIELD}             a field of the request that fired the rule ("feature.level" for
//                            a nested one; for HTTP a query or form value)
// A string that is exactly one placeholder takes the placeholder's type (a number for ports
// and addresses); inside a longer string the value is written as text.
struct Context {
    std::string bind;
    std::string alias;
    std::map<std::string, int> ports;
    const google::protobuf::Message* request = nullptr;
    const std::map<std::string, std::string>* params = nullptr;
    // Checking a scenario before anything runs: every port is 1 and request fields read as
    // their defaults.
    bool dryRun = false;
};

// The tree with every placeholder replaced. Throws ScenarioError.
Json resolve(const Json& value, const Context& context);

// A new, empty message of a type of package netData; throws ScenarioError for an unknown one.
std::unique_ptr<google::protobuf::Message> newMessage(const std::string& type);

// Sets the fields named in object (a JSON object, or null for none):
// - integers from JSON integers or decimal texts (64-bit values keep their full value), with
//   their range checked; enumerations by value name or number; booleans; floating numbers;
// - bytes fields from UTF-8 text, sent in the server code page (GBK); a character with no
//   GBK form is an error rather than a silently changed text;
// - nested messages from objects, repeated fields from arrays.
// Throws ScenarioError naming the field.
void fromJson(const Json& object, google::protobuf::Message& message);

// True when every field that pattern names has the pattern's value (texts compared in the
// server code page, numbers by value, nested objects field by field, arrays element by
// element). Keys beginning with '$' are left to the caller.
bool matches(const google::protobuf::Message& message, const Json& pattern);

// The value of a field by dotted path as JSON (bytes as UTF-8 text). Throws ScenarioError
// for a path that names no singular scalar field.
Json fieldValue(const google::protobuf::Message& message, std::string_view path);

// The login secrets and anything that looks like a password or token: logged as <hidden>.
bool isSecretField(std::string_view name);
// The same for query and form keys of HTTP requests (session keys and signing keys too).
bool isSecretParam(std::string_view key);

// "Type { field: value ... }" on one line, bytes shown as UTF-8, secrets as <hidden>.
std::string toText(const google::protobuf::Message& message);

// "a-b" to the command number b * 256 + a; throws ScenarioError for another form.
uint16_t parseCommand(const std::string& text);

// Text quoted for a log line: quotes, backslashes and control characters escaped.
std::string quoteText(std::string_view text);

}  // namespace peer
