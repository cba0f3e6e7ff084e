// Text services of the native layer: conversion between UTF-8 and the server's code page
// (GBK) and the keyed digest of the login exchange.
#pragma once

#include <string>

namespace native {

class UtilsForLua {
public:
    static UtilsForLua& get_instance();

    // Server code page to UTF-8. Bytes that do not decode become U+FFFD (one log line per
    // conversion that had to substitute).
    std::string ASC2UTF(const std::string& text) const;
    // UTF-8 to the server code page. A character with no GBK form, or invalid UTF-8, becomes
    // "?" (one log line per conversion that had to substitute).
    std::string UTF2ASC(const std::string& text) const;
    // True when every character of the UTF-8 text has a form in the server code page.
    bool canEncode(const std::string& text) const;

    // HMAC-MD5 of the text with the digest key, as 32 lower-case hex digits.
    std::string GetMd5StrByFixKey(const std::string& text) const;
};

// The digest key (a setting shared with the peer; never logged).
void setDigestKey(const std::string& key);
const std::string& digestKey();

}  // namespace native
