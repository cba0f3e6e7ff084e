// String tools shared by the screens and handlers: the splitter of the data tables'
// configuration strings, insertion into a string, the number reading of texts, the small XML
// reader of the server-scripted NPC menus, bit operations on 32-bit whole numbers, and sprite
// creation through the texture cache.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/node/Ref.h"
#include "engine/node/Sprite.h"

namespace client {

// The pieces of text between the occurrences of sep (plain bytes), in order. Empty pieces are
// kept: "1|2|" gives "1", "2" and "", the empty text gives one empty piece, and a text without
// sep gives itself. An empty sep gives the whole text as one piece, with a log line.
std::vector<std::string> Split(std::string_view text, std::string_view sep);

// Split, each piece read as a number (tonumber); an empty or non-numeric piece stays in its
// place as no number.
std::vector<std::optional<double>> SplitForInt(std::string_view text, std::string_view sep);

// The decimal number a text holds, blanks around it allowed ("12", " -3.5 ", "1e3"); nothing
// for anything else, hexadecimal, "inf" and "nan" included.
std::optional<double> tonumber(std::string_view text);

// The text with insert placed after its first pos bytes (at the end when pos is at or beyond
// the length). Callers keep pos on a UTF-8 character boundary.
std::string string_insert(std::string_view text, std::size_t pos, std::string_view insert);

// The XML tree that collect reads: a list of items in document order, each a text or an
// element with its own list.
struct XmlItem;
using XmlList = std::vector<XmlItem>;

struct XmlElement {
    std::string label;                        // the tag name
    std::map<std::string, std::string> xarg;  // attributes, values as written
    bool empty = false;                       // a self-closing element
    XmlList items;
};

struct XmlItem {
    std::variant<std::string, XmlElement> value;

    const std::string* text() const { return std::get_if<std::string>(&value); }
    const XmlElement* element() const { return std::get_if<XmlElement>(&value); }
};

// Attributes name="value" or name='value' (names of letters, digits and '-', no blanks around
// '=', values taken as they stand); a later attribute of a name replaces an earlier one.
std::map<std::string, std::string> parseargs(std::string_view attrs);

// Reads an XML text into its root list. Texts that are only blanks are dropped, others kept
// untrimmed; a '<' that starts no tag is text. A closing tag closes the open element whatever
// its name; elements still open at the end are left out. A closing tag with no open element
// refuses the document: the result is empty, and so is it for elements nested deeper than
// kMaxXmlDepth. Malformed nesting is logged.
inline constexpr size_t kMaxXmlDepth = 256;
XmlList collect(std::string_view xml);

// Bit operations on whole numbers from 0 to 2^32 - 1. An operand is first taken into that
// range: a fraction is dropped, a negative counts as 0, and a value past the top has every bit
// set.
namespace bit {

// The weights of the 32 bits, 2^31 down to 2^0.
inline constexpr std::array<uint32_t, 32> data32 = [] {
    std::array<uint32_t, 32> w{};
    for (int i = 0; i < 32; ++i) w[static_cast<std::size_t>(i)] = uint32_t{1} << (31 - i);
    return w;
}();

// The 32 bits of a, highest first, each 0 or 1.
std::array<int, 32> d2b(double a);
// The sum of the weights of the bits that are 1.
uint32_t b2d(const std::array<int, 32>& bits);

uint32_t _and(double a, double b);
uint32_t _or(double a, double b);
uint32_t _xor(double a, double b);
// 2^32 - 1 - a.
uint32_t _not(double a);
// For n from 1 to 31, a shifted right by n with zeros entering at the top; 0 for any other n.
uint32_t _rshift(double a, int n);
// For n from 1 to 31, a shifted left by n within 32 bits; 0 for any other n.
uint32_t _lshift(double a, int n);

}  // namespace bit

// A relative path that stays inside the resource folders: not empty, no leading '/' or '\\',
// no ':' (a drive or a scheme), no NUL and no ".." part. Names that come from data or from the
// server are checked with it before anything looks them up.
bool isResourcePath(std::string_view path);

// A new sprite of the image at path, the image first added to the texture cache. Nothing when
// the image is missing or unreadable (the cache logs the path once).
engine::Ref<engine::Sprite> getSprite(const std::string& path);

}  // namespace client
