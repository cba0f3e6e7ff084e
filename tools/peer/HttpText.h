// The text side of the peer's HTTP endpoint: reading a request head, query and form values,
// byte ranges, and writing an answer. HTTP/1.1, one request per connection.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace peer::http {

struct Request {
    std::string method;
    std::string target;                          // as sent: path and query
    std::string path;                            // without the query, not decoded
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    // Query values and, for a form body, its values; percent-decoded.
    std::map<std::string, std::string> params;
};

// Request line and header lines, up to (not including) the blank line. False with the
// reason in error.
bool parseHead(std::string_view head, Request& out, std::string& error);

// %XX to its byte; with plusIsSpace, '+' to a space. A '%' without two hex digits stays.
std::string percentDecode(std::string_view text, bool plusIsSpace);
// "a=1&b=2" to its decoded values (form rules: '+' is a space).
std::map<std::string, std::string> parseForm(std::string_view text);
// A form body with every value decoded in place, keys and order kept: "RoleName=[x]:y".
std::string decodeFormBody(std::string_view body);
bool isFormBody(const Request& request);

// A "Range: bytes=..." header against a file of size bytes: one range, first to last
// inclusive. None: no range asked (or a form we do not serve, answered whole).
enum class Range { None, Partial, Unsatisfiable };
Range parseRange(std::string_view header, uint64_t size, uint64_t& first, uint64_t& last);

// A whole answer with Content-Length and "Connection: close".
std::string answer(int status, std::string_view contentType, std::string_view body,
                   const std::vector<std::string>& extraHeaders = {});

}  // namespace peer::http
