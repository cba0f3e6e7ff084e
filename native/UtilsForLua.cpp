#include "native/UtilsForLua.h"

#include <iconv.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

#include "engine/core/Log.h"
#include "native/Settings.h"

namespace native {
namespace {

constexpr std::string_view kTag = "text";
constexpr const char* kServerCodePage = "GBK";

class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)), error_(ok() ? 0 : errno) {}
    ~Converter() {
        if (ok()) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }
    // Why the opening failed.
    int error() const { return error_; }

private:
    iconv_t cd_;
    int error_;
};

// The conversion between the server's code page and UTF-8, one way or the other: opened once
// a thread, since opening one costs more than converting a name, and back in its initial
// state before each text.
Converter& converter(const char* to, const char* from) {
    thread_local Converter toUtf8("UTF-8", kServerCodePage);
    thread_local Converter toServerPage(kServerCodePage, "UTF-8");
    Converter& cd = std::string_view(to) == "UTF-8" ? toUtf8 : toServerPage;
    if (cd.ok()) iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
    return cd;
}

// How many bytes at p (n of them, n > 0) a substitution replaces.
using SkipRule = size_t (*)(const unsigned char* p, size_t n);

// A GBK lead byte with a byte of the trail range after it is one unreadable character;
// anything else is one unreadable byte.
size_t skipGbk(const unsigned char* p, size_t n) {
    bool lead = p[0] >= 0x81 && p[0] <= 0xfe;
    bool trail = n > 1 && ((p[1] >= 0x40 && p[1] <= 0x7e) || (p[1] >= 0x80 && p[1] <= 0xfe));
    return lead && trail ? 2 : 1;
}

// A whole well-formed UTF-8 character (one with no GBK form), or else the longest start of
// one that is still well formed so far (at least one byte), as Unicode counts bad sequences.
size_t skipUtf8(const unsigned char* p, size_t n) {
    unsigned c = p[0];
    size_t need = 0;
    unsigned lo = 0x80, hi = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
        need = 1;
    } else if (c >= 0xe0 && c <= 0xef) {
        need = 2;
        if (c == 0xe0) lo = 0xa0;
        if (c == 0xed) hi = 0x9f;  // no surrogates
    } else if (c >= 0xf0 && c <= 0xf4) {
        need = 3;
        if (c == 0xf0) lo = 0x90;
        if (c == 0xf4) hi = 0x8f;  // nothing above U+10FFFF
    } else {
        return 1;
    }
    size_t i = 1;
    for (; i <= need && i < n; ++i) {
        if (p[i] < lo || p[i] > hi) break;
        lo = 0x80, hi = 0xbf;
    }
    return i;
}

// Converts all of `in`, from the server's code page to UTF-8 or back. Where iconv stops at a
// sequence it cannot convert (EILSEQ) or at an incomplete one at the end (EINVAL),
// `replacement` is written, the bytes the skip rule names are passed over and the conversion
// goes on. Returns how many substitutions were made.
int convert(const char* to, const char* from, std::string_view in, std::string& out,
            std::string_view replacement, SkipRule skip) {
    Converter& cd = converter(to, from);
    if (!cd.ok()) {
        engine::logError(kTag, "no conversion from ", from, " to ", to, ": ", std::strerror(cd.error()),
                         "; text left unconverted");
        out.assign(in);
        return 0;
    }
    out.assign(in.size() * 2 + 16, '\0');
    size_t written = 0;
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    int substitutions = 0;
    auto room = [&](size_t need) {
        if (out.size() - written < need) out.resize(std::max(out.size() * 2, written + need));
    };
    for (;;) {
        char* outPtr = out.data() + written;
        size_t outLeft = out.size() - written;
        size_t r = iconv(cd.get(), &inPtr, &inLeft, &outPtr, &outLeft);
        written = static_cast<size_t>(outPtr - out.data());
        if (r != static_cast<size_t>(-1)) break;  // all input converted
        if (errno == E2BIG) {
            room(out.size());
        } else if ((errno == EILSEQ || errno == EINVAL) && inLeft > 0) {
            size_t n = skip(reinterpret_cast<const unsigned char*>(inPtr), inLeft);
            room(replacement.size());
            out.replace(written, replacement.size(), replacement);
            written += replacement.size();
            inPtr += n;
            inLeft -= n;
            ++substitutions;
        } else {
            engine::logError(kTag, "conversion from ", from, " to ", to,
                             " stopped: ", std::strerror(errno));
            out.resize(written);
            out.append(inPtr, inLeft);  // the rest as it came rather than cut off
            return substitutions + 1;
        }
    }
    // What a stateful encoding still owes at the end (nothing for GBK and UTF-8).
    for (;;) {
        char* outPtr = out.data() + written;
        size_t outLeft = out.size() - written;
        size_t r = iconv(cd.get(), nullptr, nullptr, &outPtr, &outLeft);
        written = static_cast<size_t>(outPtr - out.data());
        if (r != static_cast<size_t>(-1) || errno != E2BIG) break;
        room(out.size());
    }
    out.resize(written);
    return substitutions;
}

int toServer(const std::string& text, std::string& out) {
    return convert(kServerCodePage, "UTF-8", text, out, "?", skipUtf8);
}

}  // namespace

UtilsForLua& UtilsForLua::get_instance() {
    static UtilsForLua utils;
    return utils;
}

std::string UtilsForLua::ASC2UTF(const std::string& text) const {
    std::string out;
    if (int n = convert("UTF-8", kServerCodePage, text, out, "\xef\xbf\xbd", skipGbk)) {
        engine::logWarn(kTag, "ASC2UTF: ", n, " undecodable sequence(s) of ", text.size(),
                        " bytes replaced with U+FFFD");
    }
    return out;
}

std::string UtilsForLua::UTF2ASC(const std::string& text) const {
    std::string out;
    if (int n = toServer(text, out)) {
        engine::logWarn(kTag, "UTF2ASC: ", n, " invalid or unencodable sequence(s) of ",
                        text.size(), " bytes replaced with '?'");
    }
    return out;
}

bool UtilsForLua::canEncode(const std::string& text) const {
    std::string out;
    return toServer(text, out) == 0;
}

std::string UtilsForLua::GetMd5StrByFixKey(const std::string& text) const {
    const std::string& key = digestKey();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!HMAC(EVP_md5(), key.data(), static_cast<int>(key.size()),
              reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest, &length)) {
        engine::logError(kTag, "keyed digest failed");
        return {};
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        out.push_back(kHex[digest[i] >> 4]);
        out.push_back(kHex[digest[i] & 0xf]);
    }
    return out;
}

namespace {
std::string& keyStorage() {
    static std::string key = settings::kDevelopmentDigestKey;
    return key;
}
}  // namespace

void setDigestKey(const std::string& key) { keyStorage() = key; }

const std::string& digestKey() { return keyStorage(); }

}  // namespace native
