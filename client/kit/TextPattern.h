// Text patterns, matched by bytes: "." any byte; "%" and a letter a class (a letters, d digits,
// l lower case, u upper case, s white space, w letters and digits, x hexadecimal digits,
// p punctuation, c control bytes; the capital letter the complement), "%" and any other byte
// that byte; "[...]" one byte of a set (ranges, classes, a leading "^" for the complement);
// after a single item "*" 0 or more (longest), "+" 1 or more (longest), "-" 0 or more
// (shortest), "?" 0 or 1; "^" first anchors at the start of the text, "$" last at its end;
// every other byte matches itself. A repeat mark with no item before it (at the very start)
// is an ordinary byte; after a character of several bytes it repeats the last byte only.
//
//     std::optional<TextPattern> p = TextPattern::compile("fu?ck");
//     std::string masked = p->replaceAll("fck and fuck", "*");  // "* and *"
//
// Matching never recurses deeper than the pattern has items.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace client {

class TextPattern {
public:
    // The compiled pattern; nothing (and the reason in error) for an unclosed set or a "%" at
    // the end.
    static std::optional<TextPattern> compile(std::string_view pattern,
                                              std::string* error = nullptr);

    // The length of the match that starts at byte `at`, or nothing.
    std::optional<size_t> matchAt(std::string_view text, size_t at) const;
    // Every match replaced by `replacement`, scanning from left to right without overlaps. A
    // match of length 0 replaces nothing: the scan moves on one byte.
    std::string replaceAll(std::string_view text, std::string_view replacement) const;

private:
    enum class Kind : unsigned char { Byte, Any, Class, Set };
    enum class Repeat : unsigned char { One, Star, Plus, Minus, Optional };
    struct Item {
        Kind kind = Kind::Byte;
        Repeat repeat = Repeat::One;
        unsigned char byte = 0;  // the byte, or the class letter
        bool negated = false;    // a set's "^"
        size_t setBegin = 0, setEnd = 0;  // the set's elements in sets_
    };
    struct SetElement {
        bool isClass = false;
        unsigned char low = 0, high = 0;  // a range (low == high for one byte), or the class letter
    };

    bool single(const Item& item, unsigned char c) const;
    std::optional<size_t> matchFrom(std::string_view text, size_t at, size_t item) const;

    std::vector<Item> items_;
    std::vector<SetElement> sets_;
    bool anchorStart_ = false, anchorEnd_ = false;
};

// Whether byte c is in the class of the letter (a, d, l, s, u, w, x, p, c; a capital letter
// for the complement); false for any other letter.
bool textPatternClass(unsigned char letter, unsigned char c);

}  // namespace client
