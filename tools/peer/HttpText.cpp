#include "tools/peer/HttpText.h"

#include <cctype>
#include <charconv>

namespace peer::http {
namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::string reason(int status) {
    switch (status) {
        case 100: return "Continue";
        case 200: return "OK";
        case 206: return "Partial Content";
        case 400: return "Bad Request";
        case 403: return "Forbidden";
        case 404: return "Not Found";
        case 413: return "Content Too Large";
        case 416: return "Range Not Satisfiable";
        case 500: return "Internal Server Error";
        case 503: return "Service Unavailable";
        default: return "Status";
    }
}

bool parseNumber(std::string_view s, uint64_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

bool parseHead(std::string_view head, Request& out, std::string& error) {
    size_t end = head.find("\r\n");
    std::string_view line = head.substr(0, end);
    size_t s1 = line.find(' ');
    size_t s2 = s1 == std::string_view::npos ? s1 : line.find(' ', s1 + 1);
    if (s2 == std::string_view::npos || line.substr(s2 + 1).rfind("HTTP/1.", 0) != 0) {
        error = "bad request line";
        return false;
    }
    out.method = std::string(line.substr(0, s1));
    out.target = std::string(line.substr(s1 + 1, s2 - s1 - 1));
    if (out.target.empty() || out.target[0] != '/') {
        error = "bad request target";
        return false;
    }
    size_t q = out.target.find('?');
    out.path = out.target.substr(0, q);
    if (q != std::string::npos) out.params = parseForm(std::string_view(out.target).substr(q + 1));
    while (end != std::string_view::npos) {
        size_t start = end + 2;
        end = head.find("\r\n", start);
        std::string_view h = head.substr(start, end == std::string_view::npos ? end : end - start);
        if (h.empty()) continue;
        size_t colon = h.find(':');
        if (colon == std::string_view::npos || colon == 0) {
            error = "bad header line";
            return false;
        }
        std::string name(h.substr(0, colon));
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.headers[name] = std::string(trim(h.substr(colon + 1)));
    }
    return true;
}

std::string percentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 &&
            hexDigit(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2])));
            i += 2;
        } else if (c == '+' && plusIsSpace) {
            out.push_back(' ');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::map<std::string, std::string> parseForm(std::string_view text) {
    std::map<std::string, std::string> out;
    while (!text.empty()) {
        size_t amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        size_t eq = pair.find('=');
        std::string key = percentDecode(pair.substr(0, eq), true);
        std::string value =
            eq == std::string_view::npos ? "" : percentDecode(pair.substr(eq + 1), true);
        if (!key.empty()) out[key] = value;
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return out;
}

std::string decodeFormBody(std::string_view body) {
    std::string out;
    bool first = true;
    while (true) {
        size_t amp = body.find('&');
        std::string_view pair = body.substr(0, amp);
        size_t eq = pair.find('=');
        if (!first) out += '&';
        first = false;
        out += percentDecode(pair.substr(0, eq), true);
        if (eq != std::string_view::npos) {
            out += '=';
            out += percentDecode(pair.substr(eq + 1), true);
        }
        if (amp == std::string_view::npos) break;
        body.remove_prefix(amp + 1);
    }
    return out;
}

bool isFormBody(const Request& request) {
    auto it = request.headers.find("content-type");
    return it != request.headers.end() &&
           it->second.rfind("application/x-www-form-urlencoded", 0) == 0;
}

Range parseRange(std::string_view header, uint64_t size, uint64_t& first, uint64_t& last) {
    header = trim(header);
    if (header.rfind("bytes=", 0) != 0) return Range::None;
    std::string_view ranges = header.substr(6);
    if (ranges.find(',') != std::string_view::npos) return Range::None;  // several: send all
    size_t dash = ranges.find('-');
    if (dash == std::string_view::npos) return Range::None;
    std::string_view a = trim(ranges.substr(0, dash)), b = trim(ranges.substr(dash + 1));
    uint64_t x = 0, y = 0;
    if (a.empty()) {  // the last y bytes
        if (!parseNumber(b, y) || y == 0) return Range::Unsatisfiable;
        if (size == 0) return Range::Unsatisfiable;
        first = y >= size ? 0 : size - y;
        last = size - 1;
        return Range::Partial;
    }
    if (!parseNumber(a, x)) return Range::None;
    if (x >= size) return Range::Unsatisfiable;
    if (b.empty()) {
        y = size - 1;
    } else if (!parseNumber(b, y) || y < x) {
        return Range::None;
    }
    first = x;
    last = y >= size ? size - 1 : y;
    return Range::Partial;
}

std::string answer(int status, std::string_view contentType, std::string_view body,
                   const std::vector<std::string>& extraHeaders) {
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + reason(status) + "\r\n";
    if (!contentType.empty()) out += "Content-Type: " + std::string(contentType) + "\r\n";
    out += "Content-Length: " + std::to_string(body.size()) + "\r\n";
    for (const auto& h : extraHeaders) out += h + "\r\n";
    out += "Connection: close\r\n\r\n";
    out.append(body);
    return out;
}

}  // namespace peer::http
