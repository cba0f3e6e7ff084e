/*
 * Swaps the characters that could act as markup for full-width look-alikes and back, and checks
 * received lines tag by tag. Escaping and unescaping both walk the pieces that characters() cuts,
 * which together hold every byte of the text. Validation works in a fixed order: drop broken
 * bytes, expand the shorthands, find a tag, then hand its payload to the check for its kind. A tag
 * that passes is copied unchanged; one that fails is logged and escaped. No state is kept between
 * calls.
 */
#include "client/kit/RichTextSafety.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "client/frame/StringTools.h"
#include "client/kit/RichText.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "richtext";

// The word joiner, invisible: it marks a look-alike that was in the text before escaping.
constexpr std::string_view kMark = "\u2060";

// One row of the table that asciiFor() and wideFor() read in opposite directions. The two stay
// inverse as long as no sign and no look-alike appears in two rows.
struct LookAlike {
    char ascii;
    std::string_view wide;
};
constexpr LookAlike kLookAlikes[] = {
    {'<', "\uFF1C"}, {'/', "\uFF0F"}, {'>', "\uFF1E"}, {'-', "\uFF0D"}, {'|', "\uFF5C"},
};

std::optional<char> asciiFor(std::string_view character) {
    for (const LookAlike& l : kLookAlikes) {
        if (character == l.wide) return l.ascii;
    }
    return std::nullopt;
}

std::string_view wideFor(char c) {
    for (const LookAlike& l : kLookAlikes) {
        if (c == l.ascii) return l.wide;
    }
    return {};
}

// The characters of a text, bytes that start no character included (each on its own), so
// that escaping never drops anything. A lead byte takes at most the continuation bytes it
// announces: stray ones after a character stand alone, so that a look-alike put in by the
// escaping still reads as itself when the stray bytes follow it.
std::vector<std::string_view> characters(std::string_view text) {
    std::vector<std::string_view> chars;
    size_t i = 0;
    while (i < text.size()) {
        size_t end = i + 1;
        const unsigned char b = static_cast<unsigned char>(text[i]);
        if (b >= 0xC2 && b <= 0xF4) {
            // The announced length caps the loop: the bytes E4 BD A0 80 give the piece E4 BD A0
            // and then 80 on its own.
            const size_t last = std::min(text.size(), i + (b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : 2));
            while (end < last && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
        }
        chars.push_back(text.substr(i, end - i));
        i = end;
    }
    return chars;
}

bool isKind(std::string_view c) {
    return c == "F" || c == "I" || c == "P" || c == "T" || c == "A" || c == "S";
}

bool whole(std::string_view text, double low, double high) {
    std::optional<double> v = tonumber(text);
    // NaN fails because it does not equal itself, an infinity fails the bounds, and 20.5 fails
    // because its floor is 20.
    return v && *v == std::floor(*v) && *v >= low && *v <= high;
}

bool numeric(std::string_view text) { return tonumber(text).has_value(); }

bool validFont(const std::string& payload) {
    const std::vector<std::string> f = Split(payload, ",");
    // The fourth field must be present but its content is not looked at, so
    // "0,20,255-0-0-255,none" passes and the same text without ",none" fails.
    if (f.size() != 4 || !whole(f[0], 0, 99) || !whole(f[1], 1, 99)) return false;
    const std::vector<std::string> colour = Split(f[2], "-");
    if (colour.size() != 4) return false;
    for (const std::string& c : colour) {
        if (!whole(c, 0, 255)) return false;
    }
    return true;
}

bool validPlace(const std::string& payload) {
    const std::vector<std::string> f = Split(payload, "-");
    // Fields after the third are counted but not checked. A plain '-' inside a name splits it into
    // two fields, which shifts the later ones and can push the count past six.
    return f.size() >= 3 && f.size() <= 6 && whole(f[0], 0, 2147483647.0) &&
           whole(f[1], -2147483648.0, 2147483647.0) && whole(f[2], -2147483648.0, 2147483647.0);
}

bool validImage(const std::string& payload) {
    const std::vector<std::string> f = Split(payload, ",");
    // Offsets come as a pair or not at all; a path with a single offset has two fields and fails.
    if (f.size() != 1 && f.size() != 3) return false;
    if (f.size() == 3 && (!numeric(f[1]) || !numeric(f[2]))) return false;
    return isResourcePath(f[0]);
}

bool validFunction(const std::string& payload) {
    const std::vector<std::string> f = Split(payload, "-");
    // "招魂幡-立即加入-3|name" splits into function, label and arguments, and the arguments into "3" and
    // "name". A plain '-' or '|' in the name would add a field and fail the tag, so whoever builds
    // such a link has to escape the name first.
    if (f.size() != 3 || !Rich_TextBox_AcceptsFunction(f[0])) return false;
    const std::vector<std::string> args = Split(f[2], "|");
    if (args.size() != 2 || !whole(args[0], -2147483648.0, 2147483647.0)) return false;
    // The copy room's second argument is its copy id; the room call's is the leader's name.
    return f[0] != "多人副本" || whole(args[1], -2147483648.0, 2147483647.0);
}

bool validPayload(char kind, const std::string& payload) {
    switch (kind) {
        case 'F': return validFont(payload);
        // The upper bound lies below 2^53, up to which a double holds every whole number exactly,
        // so no two accepted ids fall together.
        case 'I': return whole(payload, 0, 9.0e15);
        case 'P': return validPlace(payload);
        case 'T': return validImage(payload);
        case 'A': return isResourcePath(payload);
        case 'S': return validFunction(payload);
        default: return false;
    }
}

std::string joined(const std::vector<std::string>& chars, size_t from, size_t to) {
    std::string out;
    for (size_t i = from; i < to; ++i) out += chars[i];
    return out;
}

void reject(const RichTextSource& source, const std::string& piece, const char* why) {
    // At most 120 bytes of the piece reach the log, however long the received line was.
    engine::logWarn(kTag, "markup from ", source.name, " shown as text (", why, "): \"",
                    piece.substr(0, 120), "\"");
}

}  // namespace

std::string RichText_Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::string_view c : characters(text)) {
        // All five signs are single ASCII bytes, so longer pieces need no lookup here. A lone
        // broken byte finds no row and is copied as it is.
        if (c.size() == 1) {
            std::string_view wide = wideFor(c[0]);
            if (!wide.empty()) {
                out += wide;
                continue;
            }
        } else if (c == kMark || asciiFor(c)) {
            // Without the mark, a "－" that was in the text from the start would come back from
            // RichText_Unescape as "-". The mark itself is marked too, so a word joiner in the
            // text is not taken for one added here.
            out += kMark;
        }
        out += c;
    }
    return out;
}

std::string RichText_Unescape(std::string_view text) {
    const std::vector<std::string_view> chars = characters(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < chars.size(); ++i) {
        // The mark is tested first because it decides how the next character reads: mark plus "－"
        // gives "－", while "－" alone gives "-". A mark before anything else, or at the end, is
        // ordinary text and is kept.
        if (chars[i] == kMark && i + 1 < chars.size() &&
            (chars[i + 1] == kMark || asciiFor(chars[i + 1]))) {
            out += chars[++i];
        } else if (std::optional<char> ascii = asciiFor(chars[i])) {
            out += *ascii;
        } else {
            out += chars[i];
        }
    }
    return out;
}

std::string RichText_Validate(std::string_view markup, const RichTextSource& source) {
    // Bytes that start no character are dropped first, as the layout drops them, so that
    // dropping them later cannot bring a shorthand together.
    std::string clean;
    for (const std::string& c : Tools_String(markup)) clean += c;
    // Shorthands expand into font tags, even inside payloads, so they must be expanded before the
    // search; otherwise the checks would judge a different text from the one laid out.
    const std::vector<std::string> chars = Tools_String(RichTextBoxReplace(clean));
    const size_t n = chars.size();
    std::string out;
    out.reserve(clean.size());
    size_t i = 0;
    while (i < n) {
        if (chars[i] != "<" || i + 1 >= n || chars[i + 1] != "/") {
            out += chars[i++];
            continue;
        }
        size_t close = n;
        const bool kind = i + 2 < n && isKind(chars[i + 2]);
        if (kind) {
            // The first "/>" after the kind letter ends the tag, whatever stands between, so a tag
            // nested in a payload is judged as part of the outer tag's fields.
            for (size_t j = i + 3; j + 1 < n; ++j) {
                if (chars[j] == "/" && chars[j + 1] == ">") {
                    close = j;
                    break;
                }
            }
        }
        if (close == n) {
            // Only the "</" is neutralised; what follows is looked at again.
            reject(source, joined(chars, i, std::min(n, i + 8)), kind ? "no \"/>\"" : "no tag");
            out += RichText_Escape("</");
            i += 2;
            continue;
        }
        // In "</I2010070I/>" with i at 0, close is 11: the payload is characters 3 to 9, character
        // 10 must repeat the I, and the scan goes on at 13.
        const std::string tagText = joined(chars, i, close + 2);
        const char k = chars[i + 2][0];
        const char* why = nullptr;
        // The length test below must precede the letter comparison: in "</F/>" the one F would
        // otherwise serve as both opening and closing letter.
        if (source.kinds.find(k) == std::string_view::npos) {
            why = "kind not allowed";
        } else if (close < i + 4 || chars[close - 1] != chars[i + 2]) {
            why = "not closed by its kind letter";
        } else if (!validPayload(k, joined(chars, i + 3, close - 1))) {
            why = "fields do not read";
        }
        if (why) {
            reject(source, tagText, why);
            out += RichText_Escape(tagText);
        } else {
            out += tagText;
        }
        i = close + 2;
    }
    return out;
}

}  // namespace client
