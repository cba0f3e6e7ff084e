/*
 * Parses and builds small strings: separated lists, decimal numbers, a lenient XML dialect, and
 * paths, with 32-bit arithmetic on doubles alongside. The parsers work on string views into the
 * caller's text and copy only what they return. SplitForInt feeds its pieces to tonumber, which
 * checks the form with isDecimal before converting. collect pulls tags one by one from findTag,
 * hands their attribute text to parseargs and nests the results with a stack of open elements.
 * Apart from log lines and the texture cache that getSprite fills, the functions keep no state
 * between calls.
 */
#include "client/frame/StringTools.h"

#include <charconv>
#include <utility>

#include "engine/core/Log.h"
#include "engine/texture/TextureCache.h"

namespace client {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool onlyBlanks(std::string_view text) {
    for (char c : text) {
        if (!isBlank(c)) return false;
    }
    return true;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool isAlnum(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Digits with an optional fraction (at least one digit in all) and an optional exponent.
bool isDecimal(std::string_view s) {
    size_t i = 0;
    // Counts digits on both sides of the point, so "5." and ".5" pass while "." fails.
    size_t digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        const size_t start = i;
        while (i < s.size() && isDigit(s[i])) ++i;
        // An exponent needs a digit of its own: "1e" and "1e+" are refused.
        if (i == start) return false;
    }
    // Anything left over, as in "12px", makes the text no number.
    return i == s.size();
}

// One tag found by collect: '<', an optional '/', a name of letters, digits and ':', the
// shortest run of attribute text, an optional '/', '>'.
struct Tag {
    size_t begin = 0;  // the '<'
    size_t end = 0;    // the '>'
    bool closing = false;
    bool selfClosing = false;
    std::string_view name;
    std::string_view attrs;
};

// Finds the next tag at or after from. For <a b="1"/> the name is "a", attrs is the text from the
// blank up to the slash, and selfClosing is set. The first '>' after the name ends the tag, even
// one inside a quoted value. The views in the result point into s and are valid only as long as
// its text.
std::optional<Tag> findTag(std::string_view s, size_t from) {
    for (size_t lt = s.find('<', from); lt != std::string_view::npos; lt = s.find('<', lt + 1)) {
        Tag tag;
        tag.begin = lt;
        size_t i = lt + 1;
        if (i < s.size() && s[i] == '/') {
            tag.closing = true;
            ++i;
        }
        const size_t nameStart = i;
        while (i < s.size() && (isAlnum(s[i]) || s[i] == ':')) ++i;
        if (i == nameStart) continue;  // no name: this '<' is text
        const size_t gt = s.find('>', i);
        if (gt == std::string_view::npos) return std::nullopt;  // no tag can end after here
        tag.end = gt;
        tag.name = s.substr(nameStart, i - nameStart);
        size_t attrsEnd = gt;
        if (gt > i && s[gt - 1] == '/') {
            tag.selfClosing = true;
            attrsEnd = gt - 1;
        }
        tag.attrs = s.substr(i, attrsEnd - i);
        return tag;
    }
    return std::nullopt;
}

}  // namespace

namespace {

// How many pieces Split cuts text into at a separator that is not empty.
size_t pieceCount(std::string_view text, std::string_view sep) {
    // One more piece than separators. Matches do not overlap: "aaa" cut at "aa" counts 2, the
    // pieces "" and "a". An empty separator would never move the search forward, so callers handle
    // that case first.
    size_t count = 1;
    for (size_t at = text.find(sep); at != std::string_view::npos;
         at = text.find(sep, at + sep.size())) {
        ++count;
    }
    return count;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, std::string_view sep) {
    if (sep.empty()) {
        engine::logWarn("strings", "Split of \"", text, "\" without a separator: one piece");
        return {std::string(text)};
    }
    std::vector<std::string> pieces;
    pieces.reserve(pieceCount(text, sep));
    size_t start = 0;
    for (size_t at = text.find(sep); at != std::string_view::npos; at = text.find(sep, start)) {
        pieces.emplace_back(text.substr(start, at - start));
        start = at + sep.size();
    }
    // The rest after the last separator is added even when empty, which keeps the trailing piece.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

std::vector<std::optional<double>> SplitForInt(std::string_view text, std::string_view sep) {
    std::vector<std::optional<double>> numbers;
    if (sep.empty()) {
        // One piece, with Split's line.
        for (const std::string& piece : Split(text, sep)) numbers.push_back(tonumber(piece));
        return numbers;
    }
    // Split's pieces, read where they stand.
    numbers.reserve(pieceCount(text, sep));
    size_t start = 0;
    for (size_t at = text.find(sep); at != std::string_view::npos; at = text.find(sep, start)) {
        // Converts the view directly, without a string for each piece. "3|x|" gives 3 and then two
        // entries without a number.
        numbers.push_back(tonumber(text.substr(start, at - start)));
        start = at + sep.size();
    }
    numbers.push_back(tonumber(text.substr(start)));
    return numbers;
}

std::optional<double> tonumber(std::string_view text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    std::string_view s = text.substr(first, last - first);
    bool negative = false;
    // The sign is taken off here because std::from_chars does not accept a leading '+'. Only one
    // is removed, so "-+5" fails in isDecimal.
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // Needed before from_chars, which by itself would accept "inf" and "nan".
    if (!isDecimal(s)) return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Well-formed text can still be out of range for a double: "1e999" gives nothing.
    if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return negative ? -value : value;
}

std::string string_insert(std::string_view text, std::size_t pos, std::string_view insert) {
    // Without the clamp, substr would throw for a position past the end.
    if (pos > text.size()) pos = text.size();
    std::string out;
    out.reserve(text.size() + insert.size());
    out.append(text.substr(0, pos)).append(insert).append(text.substr(pos));
    return out;
}

std::map<std::string, std::string> parseargs(std::string_view attrs) {
    std::map<std::string, std::string> args;
    size_t i = 0;
    while (i < attrs.size()) {
        size_t nameEnd = i;
        while (nameEnd < attrs.size() && (isAlnum(attrs[nameEnd]) || attrs[nameEnd] == '-')) {
            ++nameEnd;
        }
        // Skips the '=' and the opening quote. Checking valueStart against the size also proves
        // that both of those bytes exist before they are read.
        const size_t valueStart = nameEnd + 2;
        if (nameEnd > i && valueStart <= attrs.size() && attrs[nameEnd] == '=' &&
            (attrs[nameEnd + 1] == '"' || attrs[nameEnd + 1] == '\'')) {
            // The value runs to the next quote of the same kind, so the other kind may appear
            // inside it.
            const size_t close = attrs.find(attrs[nameEnd + 1], valueStart);
            if (close != std::string_view::npos) {
                args[std::string(attrs.substr(i, nameEnd - i))] =
                    std::string(attrs.substr(valueStart, close - valueStart));
                i = close + 1;
                continue;
            }
        }
        // No attribute starts here, so the scan retries one byte further. A name can therefore be
        // picked up in its middle: x:b="1" yields "b".
        ++i;
    }
    return args;
}

// For <a>hi<b/></a>, "a" goes on the stack, "hi" and the empty "b" are added to its items, and the
// closing tag moves the finished "a" into the root. An element reaches its parent only when it
// closes, so one left open is dropped with everything inside it.
XmlList collect(std::string_view xml) {
    XmlList root;
    std::vector<XmlElement> open;  // the open elements, innermost last
    // Looked up anew at each use, because pushing or popping an element changes which list is
    // innermost and may move the stack's storage.
    auto current = [&]() -> XmlList& { return open.empty() ? root : open.back().items; };
    auto addText = [&](std::string_view text) {
        if (!onlyBlanks(text)) current().push_back(XmlItem{std::string(text)});
    };

    size_t pos = 0;
    while (std::optional<Tag> tag = findTag(xml, pos)) {
        // Text before the tag belongs to the element open at that point, so it is added before the
        // tag changes the stack.
        addText(xml.substr(pos, tag->begin - pos));
        if (tag->selfClosing) {
            current().push_back(
                XmlItem{XmlElement{std::string(tag->name), parseargs(tag->attrs), true, {}}});
        } else if (!tag->closing) {
            // Counts open elements only: 256 may be open and the next opening tag is refused,
            // while a self-closing one still fits at that depth.
            if (open.size() == kMaxXmlDepth) {
                // A tree this deep would be torn down by a recursion as deep as itself.
                engine::logError("xml", "element <", tag->name, "> at byte ", tag->begin,
                                 " nests deeper than ", kMaxXmlDepth, " levels: document refused");
                return {};
            }
            open.push_back(XmlElement{std::string(tag->name), parseargs(tag->attrs), false, {}});
        } else if (open.empty()) {
            engine::logError("xml", "closing tag </", tag->name, "> at byte ", tag->begin,
                             " closes nothing: document refused");
            return {};
        } else {
            XmlElement closed = std::move(open.back());
            // Popped before the push below, so that current() is the parent by then.
            open.pop_back();
            if (closed.label != tag->name) {
                engine::logWarn("xml", "closing tag </", tag->name, "> at byte ", tag->begin,
                                " closes <", closed.label, ">");
            }
            current().push_back(XmlItem{std::move(closed)});
        }
        pos = tag->end + 1;
    }
    // Text after the last tag; if an element is still open, it goes in there and is dropped with
    // it.
    addText(xml.substr(pos));
    if (!open.empty()) {
        engine::logWarn("xml", open.size(), " element(s) not closed, <", open.front().label,
                        "> first: left out");
    }
    return root;
}

namespace bit {

// Takes away each weight that still fits, from the highest down. For 5.7 it takes 4 and then 1,
// and the remaining 0.7 fits no weight, so the result reads 5. A negative or NaN operand fits none
// and gives all zeros; 2^32 or more takes every weight.
std::array<int, 32> d2b(double a) {
    std::array<int, 32> bits{};
    double rest = a;
    for (size_t i = 0; i < data32.size(); ++i) {
        if (data32[i] <= rest) {
            bits[i] = 1;
            rest -= data32[i];
        }
    }
    return bits;
}

uint32_t b2d(const std::array<int, 32>& bits) {
    // Cannot overflow: all 32 weights together make 2^32 - 1.
    uint32_t sum = 0;
    for (size_t i = 0; i < bits.size(); ++i) {
        if (bits[i] == 1) sum += data32[i];
    }
    return sum;
}

namespace {
// The round trip through the bits is what brings an operand into 32-bit range; a direct cast of an
// out-of-range double would be undefined.
uint32_t whole(double a) { return b2d(d2b(a)); }
}  // namespace

uint32_t _and(double a, double b) { return whole(a) & whole(b); }
uint32_t _or(double a, double b) { return whole(a) | whole(b); }
uint32_t _xor(double a, double b) { return whole(a) ^ whole(b); }
uint32_t _not(double a) { return ~whole(a); }
// The guard keeps out shift counts that C++ leaves undefined, and also makes a shift by 0 return 0
// rather than a.
uint32_t _rshift(double a, int n) { return n >= 1 && n <= 31 ? whole(a) >> n : 0; }
// Bits pushed past the top are lost: 2147483649 shifted by 1 gives 2.
uint32_t _lshift(double a, int n) { return n >= 1 && n <= 31 ? whole(a) << n : 0; }

}  // namespace bit

bool isResourcePath(std::string_view path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\') return false;
    if (path.find(':') != std::string_view::npos) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    size_t start = 0;
    // Both kinds of slash separate parts. The condition includes the size so that the part after a
    // trailing slash is visited too; the step past the end then stops the loop.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        // Compares whole parts, so "a/../b" is refused while "a..b" passes.
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

engine::Ref<engine::Sprite> getSprite(const std::string& path) {
    engine::textureCache().addImage(path);
    return engine::Sprite::create(path);
}

}  // namespace client
