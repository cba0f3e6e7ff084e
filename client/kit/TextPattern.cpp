/*
 * Compiles a pattern into a list of items and matches it against text by backtracking. compile
 * strips the anchors, then makes one Item of each single element with its repeat mark; the
 * elements of all sets share sets_, where an item keeps index bounds. matchAt applies the start
 * anchor and hands over to matchFrom, which places one item, calls itself for the next and tests
 * the end anchor after the last; single decides whether one byte fits one item. replaceAll walks
 * the text with matchAt.
 */
#include "client/kit/TextPattern.h"

#include <cctype>

namespace client {
namespace {

// Decides at compile time whether "%" and a letter is a class or a plain byte. The letters must
// stay the same as the cases of textPatternClass: one listed only here would compile to a class
// that fits no byte.
bool isClassLetter(unsigned char c) {
    switch (std::tolower(c)) {
        case 'a':
        case 'd':
        case 'l':
        case 's':
        case 'u':
        case 'w':
        case 'x':
        case 'p':
        case 'c': return true;
        default: return false;
    }
}

bool isRepeatMark(char c) { return c == '*' || c == '+' || c == '-' || c == '?'; }

}  // namespace

bool textPatternClass(unsigned char letter, unsigned char c) {
    // Bytes of several-byte characters belong to no class, as in the C locale.
    const bool ascii = c < 0x80;
    bool in = false;
    switch (std::tolower(letter)) {
        case 'a': in = ascii && std::isalpha(c); break;
        case 'd': in = ascii && std::isdigit(c); break;
        case 'l': in = ascii && std::islower(c); break;
        case 's': in = ascii && std::isspace(c); break;
        case 'u': in = ascii && std::isupper(c); break;
        case 'w': in = ascii && std::isalnum(c); break;
        case 'x': in = ascii && std::isxdigit(c); break;
        case 'p': in = ascii && std::ispunct(c); break;
        case 'c': in = ascii && std::iscntrl(c); break;
        // Leaves before the complement step below, so an unknown capital letter gives false too,
        // not true for every byte.
        default: return false;
    }
    return std::isupper(letter) ? !in : in;
}

std::optional<TextPattern> TextPattern::compile(std::string_view pattern, std::string* error) {
    auto fail = [error](const char* why) -> std::optional<TextPattern> {
        if (error) *error = why;
        return std::nullopt;
    };
    TextPattern p;
    size_t i = 0;
    if (!pattern.empty() && pattern[0] == '^') {
        p.anchorStart_ = true;
        i = 1;
    }
    size_t end = pattern.size();
    // A "$" written as "%$" is no anchor: "5%$" stays whole and matches the text "5$", while "5$"
    // loses its last byte here and matches a "5" that ends the text.
    if (end > i && pattern[end - 1] == '$' && !(end >= 2 && pattern[end - 2] == '%')) {
        p.anchorEnd_ = true;
        --end;
    }
    while (i < end) {
        Item item;
        const char c = pattern[i];
        if (c == '.') {
            item.kind = Kind::Any;
            ++i;
        } else if (c == '%') {
            if (i + 1 >= pattern.size()) return fail("a \"%\" at the end");
            const auto next = static_cast<unsigned char>(pattern[i + 1]);
            item.kind = isClassLetter(next) ? Kind::Class : Kind::Byte;
            item.byte = next;
            i += 2;
        } else if (c == '[') {
            item.kind = Kind::Set;
            size_t j = i + 1;
            if (j < end && pattern[j] == '^') {
                item.negated = true;
                ++j;
            }
            item.setBegin = p.sets_.size();
            bool first = true;
            bool closed = false;
            while (j < end) {
                const char s = pattern[j];
                // A "]" in first place, also after "^", is a member of the set: "[]a]" holds "]"
                // and "a".
                if (s == ']' && !first) {
                    closed = true;
                    ++j;
                    break;
                }
                first = false;
                SetElement element;
                if (s == '%') {
                    if (j + 1 >= end) return fail("a \"%\" at the end of a set");
                    const auto next = static_cast<unsigned char>(pattern[j + 1]);
                    element.isClass = isClassLetter(next);
                    element.low = element.high = next;
                    j += 2;
                } else if (j + 2 < end && pattern[j + 1] == '-' && pattern[j + 2] != ']') {
                    // In "[a-]" the "-" stands before the closing bracket, so it makes no range
                    // and becomes a member itself.
                    element.low = static_cast<unsigned char>(s);
                    element.high = static_cast<unsigned char>(pattern[j + 2]);
                    j += 3;
                } else {
                    element.low = element.high = static_cast<unsigned char>(s);
                    ++j;
                }
                p.sets_.push_back(element);
            }
            if (!closed) return fail("an unclosed set");
            item.setEnd = p.sets_.size();
            i = j;
        } else {
            // A repeat mark with nothing before it is an ordinary byte, as is every other byte.
            item.kind = Kind::Byte;
            item.byte = static_cast<unsigned char>(c);
            ++i;
        }
        // Takes one mark per item. A second one starts the next round as an ordinary byte: "a+*"
        // means one or more "a" and then a "*".
        if (i < end && isRepeatMark(pattern[i])) {
            switch (pattern[i]) {
                case '*': item.repeat = Repeat::Star; break;
                case '+': item.repeat = Repeat::Plus; break;
                case '-': item.repeat = Repeat::Minus; break;
                default: item.repeat = Repeat::Optional; break;
            }
            ++i;
        }
        p.items_.push_back(item);
    }
    return p;
}

bool TextPattern::single(const Item& item, unsigned char c) const {
    switch (item.kind) {
        case Kind::Any: return true;
        case Kind::Byte: return c == item.byte;
        case Kind::Class: return textPatternClass(item.byte, c);
        case Kind::Set: {
            bool in = false;
            for (size_t k = item.setBegin; k < item.setEnd && !in; ++k) {
                const SetElement& e = sets_[k];
                in = e.isClass ? textPatternClass(e.low, c) : (c >= e.low && c <= e.high);
            }
            return item.negated ? !in : in;
        }
    }
    return false;
}

// Returns the end position in the text, not a length, or nothing when the items from index on
// cannot be placed from at.
std::optional<size_t> TextPattern::matchFrom(std::string_view text, size_t at, size_t index) const {
    if (index == items_.size()) {
        if (anchorEnd_ && at != text.size()) return std::nullopt;
        return at;
    }
    const Item& item = items_[index];
    auto fits = [&](size_t pos) {
        return pos < text.size() && single(item, static_cast<unsigned char>(text[pos]));
    };
    switch (item.repeat) {
        case Repeat::One:
            if (!fits(at)) return std::nullopt;
            return matchFrom(text, at + 1, index + 1);
        case Repeat::Optional:
            if (fits(at))
                if (auto end = matchFrom(text, at + 1, index + 1)) return end;
            return matchFrom(text, at, index + 1);
        case Repeat::Star:
        case Repeat::Plus: {
            size_t count = 0;
            while (fits(at + count)) ++count;
            const size_t least = item.repeat == Repeat::Plus ? 1 : 0;
            // Tries the longest run first and gives bytes back one at a time. For "a*a" on "aaa"
            // count is 3: with n = 3 the last "a" finds no byte, with n = 2 it takes the third,
            // and the match ends at 3.
            for (size_t n = count + 1; n-- > least;)
                if (auto end = matchFrom(text, at + n, index + 1)) return end;
            return std::nullopt;
        }
        case Repeat::Minus:
            for (size_t n = 0;; ++n) {
                // The rest is tried before another byte is taken, which gives the shortest run:
                // "<.->" on "<a><b>" ends after the first ">".
                if (auto end = matchFrom(text, at + n, index + 1)) return end;
                if (!fits(at + n)) return std::nullopt;
            }
    }
    return std::nullopt;
}

std::optional<size_t> TextPattern::matchAt(std::string_view text, size_t at) const {
    if (at > text.size()) return std::nullopt;
    if (anchorStart_ && at != 0) return std::nullopt;
    const std::optional<size_t> end = matchFrom(text, at, 0);
    if (!end) return std::nullopt;
    return *end - at;
}

std::string TextPattern::replaceAll(std::string_view text, std::string_view replacement) const {
    std::string out;
    out.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        const std::optional<size_t> length =
            (anchorStart_ && at != 0) ? std::nullopt : matchAt(text, at);
        // Both branches move on at least one byte, so the loop ends. With "a*" and the replacement
        // "-", "baac" becomes "b-c": the empty matches at "b" and "c" copy the byte.
        if (length && *length > 0) {
            out.append(replacement);
            at += *length;
        } else {
            out.push_back(text[at]);
            ++at;
        }
    }
    return out;
}

}  // namespace client
