// The string tools: splitting configuration strings, reading numbers, insertion, the XML reader
// of the NPC menus, the 32-bit operations and sprite creation.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "client/frame/StringTools.h"
#include "engine/texture/TextureCache.h"
#include "support/ImageHeaders.h"
#include "support/LogCapture.h"

using namespace client;

namespace {

using Pieces = std::vector<std::string>;
using Numbers = std::vector<std::optional<double>>;
// Checks the string tools mostly through tables of input and expected result, so a new edge case
// is one more row. Splitting, number reading, insertion and attributes are compared directly,
// while XML trees are first flattened to one line by show(). Where a tool reports trouble in the
// log, a fresh capture per case counts the lines. The bit operations are checked at the borders of
// 32 bits, and sprite creation with an image written to a temporary directory.
constexpr std::nullopt_t none = std::nullopt;

TEST(StringTools, SplitKeepsEveryPieceBetweenSeparators) {
    struct Case {
        const char* text;
        const char* sep;
        Pieces pieces;
    };
    // The number of pieces is the number of separators plus one, so an empty text gives one empty
    // piece. Matches are taken from the left and do not overlap: "a___b" at "__" splits after the
    // a and leaves "_b". In "10_211_2" the separator "_2" eats the first digit of 211.
    const Case cases[] = {
        {"1|2|", "|", {"1", "2", ""}}, {"", "|", {""}},
        {"abc", "|", {"abc"}},         {"a||b", "|", {"a", "", "b"}},
        {"|a", "|", {"", "a"}},        {"10_211_2", "_2", {"10", "11", ""}},
        {"a___b", "__", {"a", "_b"}},  {"甲，乙，", "，", {"甲", "乙", ""}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Split(c.text, c.sep), c.pieces) << c.text << " at " << c.sep;
    }
}

TEST(StringTools, SplitForIntLeavesNoNumberWhereAPieceHoldsNone) {
    struct Case {
        const char* text;
        const char* sep;
        Numbers numbers;
    };
    // Numbers keep the position of their piece, with none as a gap, so later indexes do not shift.
    // Despite the name, fractions and exponents are read: 1e3 is 1000. White space around a number
    // is dropped, but hex, inf, nan, a bare exponent and two numbers in one piece give none.
    const Case cases[] = {
        {"3-x-5", "-", {3, none, 5}},
        {"1|2|", "|", {1, 2, none}},
        {"", ",", {none}},
        {" 7 ,\t-2\n,+4,1.5,1e3,.5", ",", {7, -2, 4, 1.5, 1000, 0.5}},
        {"0x10,inf,nan,1e,--1,1 2,5.", ",", {none, none, none, none, none, none, 5}},
        {"15300010:1;15300011:2", ";", {none, none}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SplitForInt(c.text, c.sep), c.numbers) << c.text;
    }
}

TEST(StringTools, AnEmptySeparatorGivesTheWholeTextWithALogLine) {
    // An empty separator cannot cut anything, so the text comes back as a single piece.
    // SplitForInt still reads that piece as a number. Each call logs one line, two in all.
    testsupport::LogCapture log;
    EXPECT_EQ(Split("a|b", ""), Pieces{"a|b"});
    EXPECT_EQ(SplitForInt("12", ""), Numbers{12});
    EXPECT_EQ(log.count("without a separator"), 2);
}

TEST(StringTools, StringInsertCountsBytes) {
    struct Case {
        const char* text;
        size_t pos;
        const char* insert;
        const char* result;
    };
    // A position past the end appends, as 99 does for a text of three bytes. In the last row every
    // character takes three bytes, so position 6 falls after the second one.
    const Case cases[] = {
        {"abc", 1, "X", "aXbc"},           {"abc", 0, "X", "Xabc"}, {"abc", 3, "X", "abcX"},
        {"abc", 99, "X", "abcX"},          {"", 0, "X", "X"},       {"abc", 2, "", "abc"},
        {"获得甲", 6, "</F", "获得</F甲"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(string_insert(c.text, c.pos, c.insert), c.result) << c.text << " " << c.pos;
    }
}

TEST(StringTools, ParseargsReadsQuotedAttributes) {
    using Args = std::map<std::string, std::string>;
    struct Case {
        const char* attrs;
        Args args;
    };
    // The last of two equal names wins. The other kind of quote may stand inside a value, and
    // entities such as &lt; stay undecoded. Spaces around '=', a value without quotes and a quote
    // that is never closed yield no attribute.
    const Case cases[] = {
        {" type='1' t=\"f\" p='go()'", {{"type", "1"}, {"t", "f"}, {"p", "go()"}}},
        {" x='1' x=\"2\"", {{"x", "2"}}},
        {" data-id='7' k=\"it's\" s='say \"hi\"'",
         {{"data-id", "7"}, {"k", "it's"}, {"s", "say \"hi\""}}},
        {" e='&lt;' empty=''", {{"e", "&lt;"}, {"empty", ""}}},
        {" a = '1' b=1 c='open", {}},
        {" _n='1'", {{"n", "1"}}},  // '_' is no name character: the name starts after it
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseargs(c.attrs), c.args) << c.attrs;
    }
}

// The tree as one line: texts quoted, elements as label{attributes}[items], '/' when empty.
std::string show(const XmlList& list) {
    std::string out;
    for (const XmlItem& item : list) {
        if (!out.empty()) out += ' ';
        // An item is either a text or an element. The text is tried first, and the element pointer
        // is dereferenced once that has failed.
        if (const std::string* text = item.text()) {
            out += '"' + *text + '"';
            continue;
        }
        const XmlElement& e = *item.element();
        out += e.label + "{";
        // The attributes come from a sorted map, so the line does not depend on their order in the
        // source.
        for (const auto& [name, value] : e.xarg) out += name + "=" + value + ";";
        // Tells "<b/>", shown as b{}/, from "<b></b>", shown as b{}[], and recurses into the
        // children of the latter.
        out += e.empty ? "}/" : "}[" + show(e.items) + "]";
    }
    return out;
}

// Walks one small menu by hand, so the tree's own fields are checked apart from show(). Text and
// elements keep their order within the parent.
TEST(StringTools, CollectReadsNpcMenus) {
    const XmlList tree = collect("<a type='1'><b t='f' p='go()'/>word</a>");
    ASSERT_EQ(tree.size(), 1u);
    const XmlElement* a = tree[0].element();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->label, "a");
    EXPECT_EQ(a->xarg.at("type"), "1");
    EXPECT_FALSE(a->empty);
    ASSERT_EQ(a->items.size(), 2u);
    const XmlElement* b = a->items[0].element();
    ASSERT_TRUE(b);
    EXPECT_EQ(b->label, "b");
    EXPECT_EQ(b->xarg, (std::map<std::string, std::string>{{"t", "f"}, {"p", "go()"}}));
    EXPECT_TRUE(b->empty);
    ASSERT_TRUE(a->items[1].text());
    EXPECT_EQ(*a->items[1].text(), "word");
}

TEST(StringTools, CollectTextsTagsAndNesting) {
    struct Case {
        const char* xml;
        const char* tree;
        int warnings;
    };
    // A '<' that starts no tag stays part of the text. Text of white space alone is dropped, but "
    // tail " keeps its blanks. A wrong closing tag still closes the innermost open element, with a
    // warning: in "<a><b></a>" it closes b, then a is left open, which makes two warnings and
    // drops the whole element.
    const Case cases[] = {
        {"x < y <a>1 < 2</a> tail ", "\"x < y \" a{}[\"1 < 2\"] \" tail \"", 0},
        {" \n\t<a>  <b/>\r\n</a>  ", "a{}[b{}/]", 0},
        {"<br /><x:y k='v'/>", "br{}/ x:y{k=v;}/", 0},
        {"<a v='x>y'>t</a>", "a{}[\"y'>t\"]", 0},  // the first '>' ends the tag
        {"<a></ b>c", "", 1},                      // "</ b>" is no tag: a stays open
        {"</a/>", "a{}/", 0},
        {"<a><b></c></a>", "a{}[b{}[]]", 1},
        {"<a><b></a>", "", 2},
        {"<a>text", "", 1},
        {"plain <", "\"plain <\"", 0},
        {"", "", 0},
    };
    for (const auto& c : cases) {
        // A new capture per case, so warnings of an earlier row are not counted again.
        testsupport::LogCapture log;
        EXPECT_EQ(show(collect(c.xml)), c.tree) << c.xml;
        EXPECT_EQ(log.count("xml: "), c.warnings) << c.xml;
    }
}

TEST(StringTools, CollectRefusesADocumentThatClosesWhatIsNotOpen) {
    // The refusal covers the whole document: items read before the stray closing tag, such as
    // "<a/>" or "text", are thrown away too.
    for (const char* xml : {"</a><b/>", "<a/></a>", "<a></a></a><b/>", "text</p>"}) {
        testsupport::LogCapture log;
        EXPECT_TRUE(collect(xml).empty()) << xml;
        EXPECT_EQ(log.count("closes nothing: document refused"), 1) << xml;
    }
}

TEST(StringTools, CollectRefusesADocumentNestedPastTheLimit) {
    // Builds a text wrapped in the given number of elements; depth 2 gives <a><a>x</a></a>.
    auto nested = [](size_t depth) {
        std::string xml;
        for (size_t i = 0; i < depth; ++i) xml += "<a>";
        xml += "x";
        for (size_t i = 0; i < depth; ++i) xml += "</a>";
        return xml;
    };
    // The limit itself is still accepted and one level more is refused, which pins the comparison.
    const XmlList deepest = collect(nested(kMaxXmlDepth));
    ASSERT_EQ(deepest.size(), 1u);
    // A server dialog menu of a few hundred thousand levels fits one message body.
    for (size_t depth : {kMaxXmlDepth + 1, size_t{300000}}) {
        testsupport::LogCapture log;
        EXPECT_TRUE(collect(nested(depth)).empty()) << depth;
        EXPECT_EQ(log.count("levels: document refused"), 1) << depth;
    }
}

TEST(StringTools, BitOperationsOnThirtyTwoBits) {
    constexpr uint32_t kAll = 0xFFFFFFFFu;
    // A shift by 0 gives 0 and not the operand. Counts from 1 to 31 shift normally, and counts
    // below 0 or from 32 up give 0.
    EXPECT_EQ(bit::_rshift(1000, 0), 0u);
    EXPECT_EQ(bit::_rshift(1000, 3), 125u);
    EXPECT_EQ(bit::_rshift(kAll, 31), 1u);
    EXPECT_EQ(bit::_rshift(kAll, 32), 0u);
    EXPECT_EQ(bit::_rshift(8, -1), 0u);
    EXPECT_EQ(bit::_lshift(3, 31), 0x80000000u);
    EXPECT_EQ(bit::_lshift(kAll, 4), 0xFFFFFFF0u);
    EXPECT_EQ(bit::_lshift(1, 0), 0u);
    EXPECT_EQ(bit::_lshift(1, 32), 0u);
    EXPECT_EQ(bit::_not(0), kAll);
    // Operands are doubles and lose their fraction first: 5.5 counts as 5, and below 12.9 as 12,
    // so 12 and 10 leave 8.
    EXPECT_EQ(bit::_not(5.5), kAll - 5);
    EXPECT_EQ(bit::_and(12.9, 10), 8u);
    // A negative operand counts as 0; it does not wrap to all bits set.
    EXPECT_EQ(bit::_and(-1, 7), 0u);
    EXPECT_EQ(bit::_or(12, 3), 15u);
    EXPECT_EQ(bit::_xor(0xFF, 0x0F), 0xF0u);
    EXPECT_EQ(bit::_or(4294967296.0 + 5, 0), kAll) << "past the top every bit is set";

    std::array<int, 32> five{};
    // The highest bit comes first, so index 31 is worth 1 and index 29 is worth 4, together 5.
    five[29] = five[31] = 1;
    EXPECT_EQ(bit::d2b(5), five);
    EXPECT_EQ(bit::b2d(five), 5u);
    five[0] = 2;  // only bits that are 1 count
    EXPECT_EQ(bit::b2d(five), 5u);
    EXPECT_EQ(bit::b2d(bit::d2b(kAll)), kAll);
    EXPECT_EQ(bit::data32.front(), 0x80000000u);
    EXPECT_EQ(bit::data32.back(), 1u);

    // A "\u4e2d" escape of the server list, encoded as UTF-8.
    const double c = 0x4E2D;
    std::string utf8;
    // The three bytes come out as E4, B8 and AD: 0x4E2D shifted by 12 is 4, shifted by 6 and
    // masked it is 0x38, and masked alone it is 0x2D.
    utf8 += static_cast<char>(bit::_or(0xE0, bit::_rshift(c, 12)));
    utf8 += static_cast<char>(bit::_or(0x80, bit::_and(bit::_rshift(c, 6), 0x3F)));
    utf8 += static_cast<char>(bit::_or(0x80, bit::_and(c, 0x3F)));
    EXPECT_EQ(utf8, "中");
}

TEST(StringTools, GetSpriteCachesTheImageFirst) {
    namespace fs = std::filesystem;
    // The process id keeps test runs that overlap in separate directories.
    const fs::path dir = fs::temp_directory_path() / ("sprite-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "icon.png").string();
    // The stream is a temporary, so the file is closed at the end of this statement, before
    // getSprite reads it.
    std::ofstream(path, std::ios::binary) << testsupport::pngHeader(40, 20);

    engine::Ref<engine::Sprite> sprite = getSprite(path);
    ASSERT_TRUE(sprite);
    ASSERT_TRUE(engine::textureCache().find(path));
    EXPECT_EQ(sprite->getTexture(), engine::textureCache().find(path));
    EXPECT_EQ(sprite->getContentSize().width, 40);
    EXPECT_EQ(sprite->getContentSize().height, 20);
    // The cache shares textures, not sprites, so callers can move or scale theirs independently.
    EXPECT_NE(getSprite(path), sprite) << "a new sprite each time";

    testsupport::LogCapture log;
    EXPECT_FALSE(getSprite((dir / "missing.png").string()));
    EXPECT_FALSE(getSprite((dir / "missing.png").string()));
    // Two failed attempts on the same path leave one log line.
    EXPECT_EQ(log.count("missing.png"), 1);

    // The texture cache outlives the test, so the entry goes along with its file.
    engine::textureCache().removeByKey(path);
    fs::remove_all(dir);
}

}  // namespace
