/*
 * Turns the signed text of a version file into a VersionFile and back. readVersionFile splits off
 * the last line, verifies its signature over the exact bytes before it, and only then hands those
 * bytes to readBody, which stops at the first broken rule. versionFileBody writes the layout that
 * readBody expects, and versionFileText adds the signature line to it. The writers check nothing
 * themselves, so values outside readBody's limits give a text that will not read back.
 */
#include "native/update/VersionFile.h"

#include <charconv>
#include <limits>
#include <set>

#include "engine/text/Utf8.h"
#include "native/update/Crypto.h"
#include "native/update/UpdateSettings.h"

namespace native::update {
namespace {

constexpr std::string_view kSignatureKey = "signature ";

// Meeting kReplacement does not prove malformed bytes, since a text may hold that character
// itself. Only a replacement that was not spelled as the three bytes EF BF BD fails.
bool validUtf8(std::string_view text) {
    size_t pos = 0;
    char32_t c;
    while (pos < text.size()) {
        size_t start = pos;
        engine::utf8::next(text, pos, c);
        if (c == engine::utf8::kReplacement && text.substr(start, pos - start) != "\xef\xbf\xbd") {
            return false;
        }
    }
    return true;
}

// Accepts a single spelling per number: "0" and "12" pass, "012", "+12" and an empty text fail.
// Twenty digits are enough for the largest uint64_t; a value too large for T makes from_chars
// report an error. On failure out may already have been written.
template <class T>
bool readNumber(std::string_view text, T max, T& out) {
    if (text.empty() || text.size() > 20) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    if (text.size() > 1 && text[0] == '0') return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out <= max;
}

bool isLowerHex(std::string_view text) {
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

// Splits off the first space-separated field of rest.
std::string_view field(std::string_view& rest) {
    // Without a space the whole of rest is the field and rest becomes empty. Just one space is
    // eaten, so a doubled one makes the next field empty.
    size_t space = rest.find(' ');
    std::string_view out = rest.substr(0, space);
    rest = space == std::string_view::npos ? std::string_view() : rest.substr(space + 1);
    return out;
}

bool fail(std::string& error, std::string text) {
    error = std::move(text);
    return false;
}

bool readBody(std::string_view body, VersionFile& out, std::string& error) {
    out = VersionFile();
    bool haveVersion = false, haveBase = false, havePack = false;
    // std::less<> lets the folder check at the end look up a string_view without building a string
    // for each lookup.
    std::set<std::string, std::less<>> paths;
    uint64_t totalBytes = 0;
    int lineNumber = 0;
    while (!body.empty()) {
        size_t end = body.find('\n');
        if (end == std::string_view::npos) return fail(error, "the last line has no line end");
        std::string_view line = body.substr(0, end);
        body.remove_prefix(end + 1);
        ++lineNumber;
        std::string where = "line " + std::to_string(lineNumber) + ": ";
        if (lineNumber == 1) {
            if (line != kVersionFileMagic) return fail(error, "not a version file");
            continue;
        }
        std::string_view rest = line;
        std::string_view key = field(rest);
        if (key == "version" || key == "base") {
            bool& have = key == "version" ? haveVersion : haveBase;
            int& value = key == "version" ? out.version : out.minBaseVersion;
            if (have) return fail(error, where + "a second \"" + std::string(key) + "\"");
            if (!readNumber(rest, std::numeric_limits<int>::max(), value)) {
                return fail(error, where + "bad number");
            }
            have = true;
        } else if (key == "pack") {
            if (havePack) return fail(error, where + "a second \"pack\"");
            std::string_view name = field(rest);
            if (!isSafePackName(name)) return fail(error, where + "bad pack name");
            // A pack of zero bytes is refused here, whereas a listed file may be empty.
            if (!readNumber(rest, settings::kMaxPackBytes, out.packSize) || out.packSize == 0) {
                return fail(error, where + "bad pack size");
            }
            out.pack = std::string(name);
            havePack = true;
        } else if (key == "file") {
            PackFile file;
            std::string_view digest = field(rest);
            std::string_view size = field(rest);
            if (digest.size() != 64 || !isLowerHex(digest)) {
                return fail(error, where + "bad digest");
            }
            if (!readNumber(size, settings::kMaxPackBytes, file.size)) {
                return fail(error, where + "bad size");
            }
            // By now rest is everything after the size, so a path may itself contain spaces.
            if (!isSafePackPath(rest)) return fail(error, where + "unsafe path");
            if (!paths.insert(std::string(rest)).second) {
                return fail(error, where + "path listed twice");
            }
            // The sum cannot overflow: the total was at most kMaxPackBytes before, and one file
            // adds at most as much again, 8 GiB together.
            totalBytes += file.size;
            if (totalBytes > settings::kMaxPackBytes ||
                out.files.size() >= settings::kMaxPackFiles) {
                return fail(error, where + "more than a pack may hold");
            }
            file.sha256 = std::string(digest);
            file.path = std::string(rest);
            out.files.push_back(std::move(file));
        } else {
            return fail(error, where + "unknown field \"" + std::string(key) + "\"");
        }
    }
    if (!haveVersion || !haveBase || !havePack) {
        return fail(error, "\"version\", \"base\" or \"pack\" is missing");
    }
    if (out.files.empty()) return fail(error, "no files");
    // A path that is a folder of another path cannot be a file as well.
    for (const auto& file : out.files) {
        // For "a/b/c" this looks up "a" and then "a/b". It waits until all lines are read because
        // the clashing entry may be listed after this one.
        for (size_t slash = file.path.find('/'); slash != std::string::npos;
             slash = file.path.find('/', slash + 1)) {
            if (paths.count(std::string_view(file.path).substr(0, slash))) {
                return fail(error, "\"" + file.path.substr(0, slash) +
                                       "\" is listed both as a file and as a folder");
            }
        }
    }
    return true;
}

}  // namespace

bool isSafePackPath(std::string_view path) {
    if (path.empty() || path.size() > settings::kMaxPathBytes) return false;
    for (unsigned char c : path) {
        if (c < 0x20 || c == 0x7f || c == '\\' || c == ':') return false;
    }
    if (!validUtf8(path)) return false;
    size_t start = 0;
    bool first = true;
    for (;;) {
        size_t slash = path.find('/', start);
        // On the last part slash is npos; the count is then at least what is left, and substr cuts
        // it at the end of the path.
        std::string_view part = path.substr(start, slash - start);
        // The empty part also covers slashes at the ends or doubled: "/a", "a/" and "a//b" all
        // fail.
        if (part.empty() || part == "." || part == "..") return false;
        // Only the first part is compared, because the state folder lies directly in the update
        // folder; "a/.update" passes.
        if (first && part == settings::kStateFolderName) return false;
        first = false;
        if (slash == std::string_view::npos) return true;
        start = slash + 1;
    }
}

bool isSafePackName(std::string_view name) {
    // With no slash among the allowed characters and no leading dot, the name can be neither a
    // path nor "..".
    if (name.empty() || name.size() > 128 || name[0] == '.') return false;
    for (char c : name) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '.' || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

const std::string& buildPublicKey() {
    // The hex text is decoded on the first call only; later calls return the same string, so views
    // of it stay valid while the program runs.
    static const std::string key = [] {
        std::string raw;
        fromHex(settings::kPublicKeyHex, raw);
        return raw;
    }();
    return key;
}

bool readVersionFile(std::string_view text, VersionFile& out, std::string& error) {
    return readVersionFile(text, buildPublicKey(), out, error);
}

bool readVersionFile(std::string_view text, std::string_view publicKey, VersionFile& out,
                     std::string& error) {
    if (text.size() > settings::kMaxVersionFileBytes) {
        return fail(error,
                    "larger than " + std::to_string(settings::kMaxVersionFileBytes) + " bytes");
    }
    // The signature line is the last line (its line end is optional).
    std::string_view signed_ = text;
    // The optional final line end is dropped from this view so that rfind finds the line end
    // before the signature line, not the one after it.
    if (!signed_.empty() && signed_.back() == '\n') signed_.remove_suffix(1);
    size_t lineStart = signed_.rfind('\n');
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    std::string_view signatureLine = signed_.substr(lineStart);
    if (signatureLine.substr(0, kSignatureKey.size()) != kSignatureKey) {
        return fail(error, "not signed");
    }
    std::string signature;
    if (!fromHex(signatureLine.substr(kSignatureKey.size()), signature) || signature.size() != 64) {
        return fail(error, "malformed signature");
    }
    // The body keeps the line end in front of the signature line, so that byte is signed too, just
    // as versionFileBody returns it.
    std::string_view body = text.substr(0, lineStart);
    if (!ed25519Verify(publicKey, body, signature)) {
        return fail(error, "the signature does not verify");
    }
    return readBody(body, out, error);
}

std::string versionFileBody(const VersionFile& file) {
    std::string out(kVersionFileMagic);
    out += "\nversion " + std::to_string(file.version);
    out += "\nbase " + std::to_string(file.minBaseVersion);
    out += "\npack " + file.pack + " " + std::to_string(file.packSize) + "\n";
    for (const auto& f : file.files) {
        out += "file " + f.sha256 + " " + std::to_string(f.size) + " " + f.path + "\n";
    }
    return out;
}

// The signature must have been made over versionFileBody of the same values; changing a field
// after signing makes readVersionFile refuse the text.
std::string versionFileText(const VersionFile& file, std::string_view signature) {
    return versionFileBody(file) + std::string(kSignatureKey) + toHex(signature) + "\n";
}

}  // namespace native::update
