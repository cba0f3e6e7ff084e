// Rich text: heights, widths, wrapping and alignment of the layout, every tag kind with its
// links and taps, the markup the layout refuses, the text tools under it, and the two tools
// for outside text (escaping a field, validating a received line).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "client/support/CapturingSocket.h"
#include "client/effects/Animation.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/Timer.h"
#include "client/items/ItemBase.h"
#include "client/kit/KitServices.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "engine/input/Input.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"
#include "support/ImageHeaders.h"
#include "support/LogCapture.h"

using namespace client;
using engine::Node;
using engine::Ref;

namespace fs = std::filesystem;

namespace {

// The width the layout measures for a text at a font size.
float widthOf(const std::string& text, int size = 20) {
    // Measures in the plain-text font, so expected positions are computed from the same font
    // metrics the layout uses instead of being fixed numbers.
    return engine::Text::create(text, kRichTextFont, size)->getContentSize().width;
}

// Null both for an index past the end and for a piece that is an image or animation. Callers use
// the result unchecked, so they assert the piece count first.
engine::Text* textAt(const RichTextLayout& r, size_t i) {
    return i < r.nodes.size() ? dynamic_cast<engine::Text*>(r.nodes[i].get()) : nullptr;
}

// Joins the text pieces in node order. Images and animations add nothing and line breaks leave no
// trace, so "abc" wrapped onto three lines still reads "abc".
std::string shownText(const RichTextLayout& r) {
    std::string out;
    for (const auto& n : r.nodes) {
        if (auto* t = dynamic_cast<engine::Text*>(n.get())) out += t->getString();
    }
    return out;
}

// A link piece is a text node with its button as a child; the button takes the taps and carries
// the link's tag or name. Plain text has no such child and gives null.
engine::Button* buttonOf(Node* piece) {
    for (const auto& c : piece->getChildren()) {
        if (auto* b = dynamic_cast<engine::Button*>(c.get())) return b;
    }
    return nullptr;
}

using testsupport::pngHeader;

// Gives each test a temporary resource root with one image, and one row in each of the item, map
// and animation tables. Tags naming those entries resolve; other ids exercise the missing-row
// paths.
class RichTextTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The process id and test name keep tests running in parallel out of each other's
        // directories. Removing the path first clears what an earlier run with the same id may
        // have left.
        dir_ = fs::temp_directory_path() /
               ("richtext-test-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "img");
        // The image tests compute with this 30 by 50 size: 30 moves the cursor along the line, and
        // 50 + 4 = 54 is the step down to the next line.
        std::ofstream(dir_ / "img/tall.png", std::ios::binary) << pngHeader(30, 50);
        // Saved before the assertions below, because TearDown also runs when one of them fails in
        // SetUp and would otherwise restore an empty root.
        previousRoot_ = engine::files().resourceRoot();
        engine::files().setResourceRoot(dir_.string());
        clearItemBaseTable();
        clearMapInfoTable();
        clearEffectAniTable();
        // The loaders return the number of rows read, so a malformed fixture row stops the test
        // here and not later as a puzzling layout difference.
        ASSERT_EQ(loadItemBaseText(R"({"2010070": {"szName": "青锋剑", "nQuality": 2}})", "t"), 1);
        ASSERT_EQ(loadMapInfoText(R"({"1001": {"MapName": "岚渊城", "Pathfinding": 1}})", "t"), 1);
        // The frame is 48 wide, which is the advance the animation test expects, with 24 as the
        // offset of its centre.
        ASSERT_EQ(loadEffectAniText(R"({"Emot_Action/01": {"mw": 48, "mh": 40, "mwc": 2,
                     "group": [{"t": 8, "x": 232, "y": 236, "w": 48, "h": 40}]}})",
                                    "t"),
                  1);
        host = engine::Layout::create({300, 200});
        scene->addChild(host.get());
    }
    // The player list, timers, tables and resource root outlive the test object, so anything left
    // in them would reach the next test in the same process.
    void TearDown() override {
        Player_RemoveAll();
        resetTimers();
        clearItemBaseTable();
        clearMapInfoTable();
        clearEffectAniTable();
        engine::files().setResourceRoot(previousRoot_);
        fs::remove_all(dir_);
        EngineFixture::TearDown();
    }

    // Lays the text out in the host with no explicit position. A missing result is recorded as a
    // failure and replaced by an empty layout, so the caller's piece-count assertion stops the
    // test before a node is touched.
    RichTextLayout layout(const std::string& text, const std::string& align = "",
                          std::optional<float> wrap = std::nullopt, bool wantWidth = false) {
        auto r = MMR_EditRichText_Plus(host.get(), text, align, std::nullopt, std::nullopt, wrap,
                                       wantWidth);
        EXPECT_TRUE(r.has_value());
        return r ? std::move(*r) : RichTextLayout{};
    }

    // Taps the middle of a link piece's button.
    void tap(Node* piece) {
        // A failed ASSERT leaves only this helper, not the calling test, so callers also check
        // what the tap caused.
        engine::Button* b = buttonOf(piece);
        ASSERT_NE(b, nullptr);
        engine::Size s = b->getContentSize();
        // The input takes world coordinates, while the button's size is in its own space, hence
        // the conversion.
        engine::input().tap(b->convertToWorldSpace({s.width / 2, s.height / 2}));
    }

    Ref<engine::Layout> host;
    // Captures for the life of the test object, and gtest builds a new object per test, so the
    // counts below cover one test only.
    testsupport::LogCapture log;
    fs::path dir_;
    std::string previousRoot_;
};

TEST_F(RichTextTest, LinesAreFontSizePlusFourHigh) {
    struct Case {
        std::string text;
        float height;
        size_t pieces;
    };
    // The height is the number of lines times the size plus 4, so "abc\ndef" gives 2 × 24 = 48. A
    // trailing newline opens no further line, and a font tag alone makes no piece. In the last
    // case the size at the end, 30, counts for both lines: 2 × 34 = 68, not 24 + 34.
    const std::vector<Case> cases = {
        {"abc", 24, 1},
        {"abc\n", 24, 1},
        {"abc\ndef", 48, 2},
        {"", 0, 0},
        {"</F0,20,255-0-0-255,noneF/>", 0, 0},
        {"</F0,30,255-0-0-255,noneF/>abc", 34, 1},
        {"ab</F0,30,255-0-0-255,noneF/>\ncd", 68, 3},  // the newline makes an empty piece
    };
    // Alignment may move pieces sideways but must not change the height or the number of pieces,
    // so the same table runs for all three settings.
    for (const char* align : {"", "居中", "右对齐"}) {
        for (const Case& c : cases) {
            RichTextLayout r = layout(c.text, align);
            EXPECT_EQ(r.height, c.height) << "\"" << c.text << "\" " << align;
            EXPECT_EQ(r.nodes.size(), c.pieces) << "\"" << c.text << "\" " << align;
            // The width stays unset unless the caller asks for it.
            EXPECT_FALSE(r.width.has_value());
        }
    }
}

TEST_F(RichTextTest, BuildsOneContainerUnderTheWidget) {
    layout("one");
    RichTextLayout r = layout("two", "", std::nullopt, false);
    int containers = 0;
    // Adds one for every child with the container tag. The second layout has to replace the first
    // container, or the old text would stay visible beneath the new.
    for (const auto& c : host->getChildren()) containers += c->getTag() == kRichTextContainerTag;
    EXPECT_EQ(containers, 1);
    Node* container = host->getChildByTag(kRichTextContainerTag);
    ASSERT_NE(container, nullptr);
    // Anchored at its top left corner, so later lines sit at negative y: the second at -24, the
    // third at -48 for size 20.
    EXPECT_EQ(container->getAnchorPoint(), (engine::Vec2{0, 1}));
    ASSERT_EQ(r.nodes.size(), 1u);
    EXPECT_EQ(r.nodes[0]->getParent(), container);

    // A text label can be the host as well. Its own string is emptied so that it does not show
    // behind the rich text, and the two numbers after the alignment become the container's
    // position.
    auto label = engine::Text::create("old text", "Arial", 20);
    auto placed = MMR_EditRichText_Plus(label.get(), "new", "", 5.0f, -7.0f, 100.0f);
    ASSERT_TRUE(placed);
    EXPECT_EQ(label->getString(), "");
    EXPECT_EQ(label->getChildByTag(kRichTextContainerTag)->getPosition(), (engine::Vec2{5, -7}));

    // A null host gives no result, and the log line includes the text so that the failing call can
    // be found.
    EXPECT_FALSE(MMR_EditRichText_Plus(nullptr, "lost"));
    EXPECT_EQ(log.count("error:富文本检测到错误 layout是一个nil！text=lost"), 1);
}

TEST_F(RichTextTest, ColourAppliesToPlainTextAndAlphaToEveryPiece) {
    // One font run covers the first two pieces. The plain text takes its colour, size and alpha;
    // the link takes size and alpha but keeps its own font and blue. Alpha 128 becomes the node's
    // opacity, and the text colour itself stays at 255. The final "/h" opens a new run, leaving
    // "c" as its text.
    RichTextLayout r = layout("</F0,24,10-20-30-128,noneF/>ab</I2010070I/>/hc");
    ASSERT_EQ(r.nodes.size(), 3u);
    engine::Text* plain = textAt(r, 0);
    engine::Text* link = textAt(r, 1);
    engine::Text* red = textAt(r, 2);
    EXPECT_EQ(plain->getTextColor(), (engine::Color4B{10, 20, 30, 255}));
    EXPECT_EQ(plain->getOpacity(), 128);
    EXPECT_EQ(plain->getFontSize(), 24);
    EXPECT_EQ(plain->getFontName(), kRichTextFont);
    EXPECT_EQ(link->getString(), "[青锋剑]");
    EXPECT_EQ(link->getFontName(), kRichTextLinkFont);
    EXPECT_EQ(link->getTextColor(), (engine::Color4B{0, 132, 255, 255}));
    EXPECT_EQ(link->getOpacity(), 128);
    // The link was laid out at size 24, so its button is 24 + 4 = 28 high, even though the layout
    // as a whole ends with lines of 24.
    EXPECT_EQ(buttonOf(link)->getContentSize().height, 28);
    // The shorthand is a font run of size 20 in red.
    EXPECT_EQ(red->getTextColor(), (engine::Color4B{252, 0, 0, 255}));
    EXPECT_EQ(red->getOpacity(), 255);
    EXPECT_EQ(red->getFontSize(), 20);
    EXPECT_EQ(r.height, 24) << "the run in force at the last piece sets the line height";
}

TEST_F(RichTextTest, WidthOnRequestIsTheWidestLineBeforeAlignment) {
    const float abc = widthOf("abc");
    RichTextLayout r = layout("abc", "居中", 200.0f, true);
    ASSERT_TRUE(r.width);
    // The reported width is that of the text, not the 200 it was wrapped to; the centred piece
    // then starts at half of what is left over.
    EXPECT_FLOAT_EQ(*r.width, abc);
    EXPECT_FLOAT_EQ(r.nodes[0]->getPositionX(), (200 - abc) / 2);

    r = layout("abc\nabcdef", "右对齐", 200.0f, true);
    EXPECT_FLOAT_EQ(*r.width, widthOf("abcdef"));
    // Each line is shifted by its own width, so the shorter first line starts further right than
    // the second.
    EXPECT_FLOAT_EQ(r.nodes[0]->getPositionX(), 200 - abc);
    EXPECT_FLOAT_EQ(r.nodes[1]->getPositionX(), 200 - widthOf("abcdef"));
    EXPECT_FLOAT_EQ(r.nodes[1]->getPositionY(), -24);
}

TEST_F(RichTextTest, WrapsByCharacterAndAlignsOnlyTheLinesThatEnd) {
    const std::string chars[] = {"一", "二", "三", "四", "五", "六",
                                 "七", "八", "九", "十", "百", "千"};
    std::string text;
    float five = 0;
    for (int i = 0; i < 12; ++i) text += chars[i];
    for (int i = 0; i < 5; ++i) five += widthOf(chars[i]);
    // The spare unit lets five characters fit despite rounding, yet is too little for a sixth.
    // Twelve characters therefore split into 5, 5 and 2, and three lines of 24 give 72.
    const float wrap = five + 1;
    RichTextLayout r = layout(text, "居中", wrap);
    ASSERT_EQ(r.nodes.size(), 3u);
    EXPECT_EQ(textAt(r, 0)->getString(), "一二三四五");
    EXPECT_EQ(textAt(r, 1)->getString(), "六七八九十");
    EXPECT_EQ(textAt(r, 2)->getString(), "百千");
    EXPECT_EQ(r.height, 72);
    // A line closed by wrapping is already full and keeps x at 0. Alignment is applied only where
    // a newline or the end of the text closes the line.
    EXPECT_FLOAT_EQ(r.nodes[0]->getPositionX(), 0) << "a full line stays at the left";
    EXPECT_FLOAT_EQ(r.nodes[1]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(r.nodes[2]->getPositionX(), (wrap - widthOf("百千")) / 2);
    EXPECT_FLOAT_EQ(r.nodes[2]->getPositionY(), -48);
}

TEST_F(RichTextTest, ACharacterWiderThanTheLineGetsALineOfItsOwn) {
    // None of these widths has room for a single character, zero and negative ones included. Each
    // character still gets a line, so wrapping always moves forward and loses nothing: 3 × 24 =
    // 72.
    for (float wrap : {5.0f, 0.0f, -10.0f}) {
        RichTextLayout r = layout("abc", "", wrap, true);
        ASSERT_EQ(r.nodes.size(), 3u) << wrap;
        EXPECT_EQ(shownText(r), "abc");
        EXPECT_EQ(r.height, 72) << wrap;
        EXPECT_FLOAT_EQ(*r.width, std::max({widthOf("a"), widthOf("b"), widthOf("c")}));
        EXPECT_FLOAT_EQ(r.nodes[2]->getPositionY(), -48);
    }
    // Text after a wide character on a line that has room for it is not lost either.
    RichTextLayout r = layout("ab中", "", widthOf("ab") + 2);
    // Only 2 units remain after "ab", so the wide character moves to a second line, which makes
    // the height 48.
    EXPECT_EQ(shownText(r), "ab中");
    EXPECT_EQ(r.height, 48);
}

TEST_F(RichTextTest, ALinkThatDoesNotFitIsCutIntoTwoPiecesOfOneLink) {
    // Room for "xx[青" and half a unit more, so the five-character link text is cut after its
    // second character.
    const float wrap = widthOf("xx") + widthOf("[") + widthOf("青") + 0.5f;
    RichTextLayout r = layout("xx</I2010070I/>", "居中", wrap);
    ASSERT_EQ(r.nodes.size(), 3u);
    EXPECT_EQ(textAt(r, 1)->getString(), "[青");
    EXPECT_EQ(textAt(r, 2)->getString(), "锋剑]");
    EXPECT_FLOAT_EQ(r.nodes[0]->getPositionX(), 0) << "the line the link ends is not aligned";
    // The second piece is not wrapped again; as the last line it is centred.
    EXPECT_FLOAT_EQ(r.nodes[2]->getPositionX(), (wrap - textAt(r, 2)->getContentSize().width) / 2);
    EXPECT_FLOAT_EQ(r.nodes[2]->getPositionY(), -24);
    EXPECT_EQ(r.height, 48);
    // Both halves carry the item id as their button's tag, so a tap on either one finds the same
    // item.
    EXPECT_EQ(buttonOf(r.nodes[1].get())->getTag(), 2010070);
    EXPECT_EQ(buttonOf(r.nodes[2].get())->getTag(), 2010070);

    tap(r.nodes[1].get());
    tap(r.nodes[2].get());
    EXPECT_EQ(log.count("item tip: 2010070"), 2) << "both pieces open the same item";
}

TEST_F(RichTextTest, AnItemWithoutARowIsAnEmptyLink) {
    RichTextLayout r = layout("</I999I/>x");
    // The link with no row still counts as a piece, but its text is empty and takes no width, so
    // "x" starts at 0.
    ASSERT_EQ(r.nodes.size(), 2u);
    EXPECT_EQ(textAt(r, 0)->getString(), "");
    EXPECT_FLOAT_EQ(r.nodes[1]->getPositionX(), 0);
    EXPECT_EQ(log.count("error:道具999在表mydb_item_base_tbl中不存在"), 1);
}

TEST_F(RichTextTest, PositionLinksNameTheMapAndStartTheWalk) {
    Actor_Data self;
    self.Name = "自己";
    Player_AddPlayer(1, self, true);
    const std::string helper = RichText_Escape("路-人|甲");
    // The helper's name holds "-" and "|", and a raw "-" would split it into extra fields.
    // Escaping keeps it as one. The wide wrap keeps each link whole, so there is one piece per
    // link.
    RichTextLayout r = layout("</P1001-20-35P/></P1001-7-8-" + helper + "-helpP/>", "", 1000.0f);
    ASSERT_EQ(r.nodes.size(), 2u);
    EXPECT_EQ(textAt(r, 0)->getString(), "[岚渊城(20,35)]");
    EXPECT_EQ(textAt(r, 0)->getTextColor(), (engine::Color4B{0, 132, 255, 255}));
    // Without further fields a position link is blue; this one, with a name and the kind "help",
    // is red.
    EXPECT_EQ(textAt(r, 1)->getTextColor(), (engine::Color4B{252, 0, 0, 255}));
    // The button's name holds the payload between the tag letters, unchanged.
    EXPECT_EQ(buttonOf(r.nodes[0].get())->getName(), "1001-20-35");

    std::vector<PlaceLink> walks;
    // Swaps in a recorder and keeps the real handler. The recorder refers to the local vector, so
    // it must not stay installed after this test.
    const auto walkTo = std::exchange(kitServices().walkTo,
                                      [&walks](const PlaceLink& place) { walks.push_back(place); });
    tap(r.nodes[0].get());
    tap(r.nodes[1].get());
    // Restored before the next ASSERT, which could leave the function early with the recorder
    // still in place.
    kitServices().walkTo = walkTo;
    ASSERT_EQ(walks.size(), 2u);
    EXPECT_EQ(std::tie(walks[0].map, walks[0].x, walks[0].y), std::tie("1001", "20", "35"));
    EXPECT_FALSE(walks[0].name || walks[0].kind || walks[0].extra)
        << "missing fields are passed as nothing";
    EXPECT_EQ(std::tie(walks[1].map, walks[1].x, walks[1].y), std::tie("1001", "7", "8"));
    EXPECT_EQ(walks[1].name, "路-人|甲") << "the name goes on as it was before escaping";
    EXPECT_EQ(walks[1].kind, "help");

    r = layout("</P4242-1-2P/>");
    // An unknown map behaves like an unknown item: one empty piece and one logged error.
    ASSERT_EQ(r.nodes.size(), 1u);
    EXPECT_EQ(textAt(r, 0)->getString(), "");
    EXPECT_EQ(log.count("error:地图4242在表mydb_mapinfo_tbl中不存在"), 1);
}

TEST_F(RichTextTest, FunctionLinksRunTheirAction) {
    testsupport::CapturingSocket socket;
    const std::string leader = "队-长|一";
    // The payload reads as name, label and arguments, separated by "-", with "|" between the
    // arguments. The label is what the piece shows, in brackets. The leader's name contains both
    // separators and so has to be escaped to remain one argument.
    RichTextLayout r = layout("</S招魂幡-立即加入-3|" + RichText_Escape(leader) +
                              "S/></S多人副本-立即加入-2|501S/>");
    ASSERT_EQ(r.nodes.size(), 2u);
    EXPECT_EQ(textAt(r, 0)->getString(), "[立即加入]");
    EXPECT_EQ(textAt(r, 0)->getTextColor(), (engine::Color4B{22, 210, 53, 255}));

    tap(r.nodes[0].get());
    auto call = socket.last<netData::stRoomAnswerCall>(make_cmd(28, 87));
    EXPECT_EQ(call.index(), 3);
    // The name is unescaped first and then sent in the form Return_ASC gives, so the expected
    // value goes through the same conversion.
    EXPECT_EQ(call.leadername(), Return_ASC(leader));
    tap(r.nodes[1].get());
    auto enter = socket.last<netData::stQueryEnterMulRoom>(make_cmd(28, 197));
    EXPECT_EQ(enter.index(), 2);
    EXPECT_EQ(enter.ncopyid(), 501);

    // Drops the two messages sent by the taps, so that the check for an empty list covers only the
    // calls below.
    socket.clear();
    // No name, an unknown name, an index that is not a number and a missing second argument: none
    // of the four may send a message, and two of them log that the arguments do not read.
    Rich_TextBox_Function(std::nullopt, "1|2");
    Rich_TextBox_Function("未知", "1|2");
    Rich_TextBox_Function("多人副本", "x|2");
    Rich_TextBox_Function("招魂幡", "4");
    EXPECT_TRUE(socket.sent().empty());
    EXPECT_EQ(log.count("does not read"), 2);
}

TEST_F(RichTextTest, ImagesAndAnimationsSitCentredOnTheirLineTop) {
    RichTextLayout r = layout("ab</Timg/tall.png,2,3T/>c", "", 1000.0f, true);
    ASSERT_EQ(r.nodes.size(), 3u);
    auto* image = dynamic_cast<engine::Sprite*>(r.nodes[1].get());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getAnchorPoint(), (engine::Vec2{0, 0.5f}));
    // The tag's offsets 2 and 3 are added to the piece's own position only; the following text
    // starts at the cursor, 30 past the end of "ab".
    EXPECT_FLOAT_EQ(image->getPositionX(), widthOf("ab") + 2);
    EXPECT_FLOAT_EQ(image->getPositionY(), 3);
    EXPECT_FLOAT_EQ(r.nodes[2]->getPositionX(), widthOf("ab") + 30)
        << "offsets do not move the cursor";
    EXPECT_EQ(r.height, 24) << "an image's own height does not count";

    // An image wider than the line, at its start, leaves an empty line above it; a tall one
    // moves the next line down by its height + 4.
    r = layout("</Timg/tall.pngT/>", "", 20.0f);
    ASSERT_EQ(r.nodes.size(), 1u);
    EXPECT_FLOAT_EQ(r.nodes[0]->getPositionY(), -54);
    EXPECT_EQ(r.height, 78);

    r = layout("x</AEmot_Action/01A/>y", "", 1000.0f, true);
    ASSERT_EQ(r.nodes.size(), 3u);
    Node* anim = r.nodes[1].get();
    EXPECT_EQ(anim->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    // An animation is anchored at its centre, so it sits half of its 48 to the right of the
    // cursor, while the cursor moves on by the full 48.
    EXPECT_FLOAT_EQ(anim->getPositionX(), widthOf("x") + 24);
    EXPECT_FLOAT_EQ(anim->getPositionY(), 0);
    EXPECT_FLOAT_EQ(*r.width, widthOf("x") + 48 + widthOf("y"));
}

TEST_F(RichTextTest, ShorthandsAreExpandedEverywhere) {
    // Each shorthand turns into a complete font tag of size 20 that differs only in colour. The
    // replacement works on the raw text before tags are read, which is why it also reaches into
    // the payload of another tag.
    EXPECT_EQ(RichTextBoxReplace("/c1/dj2/h3/lan4/lv5"),
              "</F0,20,239-116-3-255,noneF/>1</F0,20,246-208-162-255,noneF/>2"
              "</F0,20,252-0-0-255,noneF/>3</F0,20,51-190-249-255,noneF/>4"
              "</F0,20,22-210-53-255,noneF/>5");
    // Inside an image path too: a folder starting with c cannot be shown.
    RichTextLayout r = layout("</Timg/cat.pngT/>");
    for (const auto& n : r.nodes) EXPECT_EQ(dynamic_cast<engine::Sprite*>(n.get()), nullptr);
}

TEST_F(RichTextTest, MarkupItCannotReadHasADefinedResult) {
    struct Case {
        std::string text;
        std::string shown;
        float height;
    };
    // There are two outcomes. An opener without a known kind letter or without its closing mark
    // ends the text, so "cd" is lost. A tag that is closed but has an unusable payload is skipped,
    // and the text after it goes on in the run already in force.
    const std::vector<Case> cases = {
        {"ab</Xcd", "ab", 24},                   // no kind letter: the text ends
        {"ab</Icd", "ab", 24},                   // no closing "/>": the text ends
        {"ab</", "ab", 24},                      //
        {"</F0,20F/>ab", "ab", 24},              // too few fields: the run stays
        {"</F0,20,1-2,noneF/>ab", "ab", 24},     // too few colour numbers
        {"</Fx,y,1-2-3-4,noneF/>ab", "ab", 24},  // no numbers
        {"</F0,0,1-2-3-4,noneF/>ab", "ab", 24},  // no such size
        {"</P12-abc-3P/>ab", "ab", 24},          // a position that does not read
        {"</Sfoo-barS/>ab", "ab", 24},           // a function link without arguments
        {"</I/>ab", "ab", 24},                   // an empty item link
        {"</Timg/none.pngT/>ab", "ab", 24},      // a missing image
        {"</ANoSuchAnimationA/>ab", "ab", 24},   // an unknown animation
    };
    for (const Case& c : cases) {
        RichTextLayout r = layout(c.text);
        EXPECT_EQ(shownText(r), c.shown) << c.text;
        EXPECT_EQ(r.height, c.height) << c.text;
        for (const auto& n : r.nodes) {
            // A failed link may leave an empty piece, which is passed over. Visible text must
            // still be white and size 20, the starting run, which shows that a refused font tag
            // changed nothing.
            if (auto* t = dynamic_cast<engine::Text*>(n.get()); t && !t->getString().empty()) {
                EXPECT_EQ(t->getTextColor(), (engine::Color4B{255, 255, 255, 255})) << c.text;
                EXPECT_EQ(t->getFontSize(), 20) << c.text;
            }
        }
    }
    // A one-comma image payload takes its one offset.
    RichTextLayout r = layout("</Timg/tall.png,4T/>");
    ASSERT_EQ(r.nodes.size(), 1u);
    EXPECT_FLOAT_EQ(r.nodes[0]->getPositionX(), 4);
    // Offsets past the float range count as 0.
    r = layout("</Timg/tall.png,1e300,-1e39T/>");
    ASSERT_EQ(r.nodes.size(), 1u);
    // 1e300 fits a double, and -1e39 also lies beyond the float limit of about 3.4e38, so both
    // have to be caught before they are narrowed to float.
    EXPECT_FLOAT_EQ(r.nodes[0]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(r.nodes[0]->getPositionY(), 0);
}

TEST(RichTextTools, CountsAndSplitsCharacters) {
    struct Count {
        std::string text;
        int n;
    };
    // Broken UTF-8 still counts: a cut-off sequence or a lone lead byte is one character, and
    // stray continuation bytes count one each. The last text is two letters and one four-byte
    // character, so 3.
    for (const Count& c : std::vector<Count>{{"中a", 2},
                                             {"", 0},
                                             {"\xE4\xB8", 1},
                                             {"\x80\x80", 2},
                                             {"\xFC", 1},
                                             {"ab\xF0\x9F\x98\x80", 3}}) {
        EXPECT_EQ(g_nGetUtfStrLen(c.text), c.n) << c.text;
    }
    // A stray byte that starts nothing is dropped; continuation bytes stay with their lead.
    EXPECT_EQ(Tools_String("a中\xFF"
                           "b\x80"),
              (std::vector<std::string>{"a", "中", "b\x80"}));
    // The first byte cannot start a character and is dropped, which leaves the second with no lead
    // to stay with, so nothing remains.
    EXPECT_EQ(Tools_String("\xC0\xAF"), std::vector<std::string>{});
    EXPECT_EQ(Tools_String("\xC3\xA9\xA9z"), (std::vector<std::string>{"\xC3\xA9\xA9", "z"}));
}

TEST(RichTextTools, StringReplace) {
    struct Case {
        std::string text, search, replacement;
        bool once;
        std::string result;
    };
    // Without the once flag the search repeats until nothing matches: "<<//" loses its middle
    // pair, becomes "</" and then empties. A replacement that contains the search text would never
    // run out of matches, so that case gets a single pass. An empty search leaves the text alone.
    const std::vector<Case> cases = {
        {"<</"
         "/",
         "</", "", false, ""},  // the first removal makes another
        {"<</"
         "/",
         "</", "", true, "</"},
        {"abc", "", "x", false, "abc"},
        {"aXa", "a", "aa", false, "aaXaa"},  // contains the search: one pass
        {"aaa", "aa", "b", false, "ba"},
        {"a-b-c", "-", "+", false, "a+b+c"},
        {"a-b-c", "-", "+", true, "a+b-c"},
        {"none", "x", "y", false, "none"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringReplace(c.text, c.search, c.replacement, c.once), c.result)
            << c.text << " / " << c.search;
    }
}

TEST(RichTextSafety, EscapingKeepsOutsideTextFromActingAsMarkup) {
    const std::vector<std::string> texts = {
        "a-b|c</d/>e/c/dj/h/lan/lv",
        "\uFF0Dalready\uFF5Cwide\uFF0F\uFF1C\uFF1E",
        "\u2060",
        "\u2060\uFF0F",
        "名字 plain",
        "",
        "\xFF\x80 odd bytes",
        // Stray continuation bytes after a character that escaping widens, or after a mark.
        ">\xA8\xA1\x83\x85/\x80",
        "\uFF0F\x80\x80",
        "\xE6>\xA8",
    };
    for (const std::string& t : texts) {
        const std::string e = RichText_Escape(t);
        // None of the characters that build tags or separate fields may survive, so an escaped
        // text can neither open a tag nor add a field to one.
        EXPECT_EQ(e.find_first_of("</>-|"), std::string::npos) << t;
        // The way back must be exact, byte for byte. Text that already holds the wide forms has to
        // return with them, so escaping must keep those distinct from the ones it creates itself.
        EXPECT_EQ(RichText_Unescape(e), t) << t;
    }
    EXPECT_EQ(RichText_Escape("a-b"), "a\uFF0Db");
}

TEST(RichTextSafety, ValidationKeepsAcceptedTagsAndShowsTheRestAsText) {
    testsupport::LogCapture log;
    // A refused tag is expected in its escaped form, so the reader sees what was written and the
    // layout does not act on it.
    auto asText = [](const std::string& m) { return RichText_Escape(m); };
    struct Case {
        std::string markup;
        // The rules depend on where the line came from: the same table shows image tags refused
        // from chat and accepted from a notice.
        const RichTextSource* source;
        std::string result;
    };
    const std::string font = "</F0,20,255-0-0-255,noneF/>";
    // Validation is stricter than the layout: an image with a single offset is refused here
    // although the layout would place it. A closed tag is refused as a whole, so "</I12</I5I/>"
    // turns to text up to its first closing mark, inner link included. An opener that leads to no
    // readable tag has only its two characters escaped, and the rest stays as it is.
    const std::vector<Case> cases = {
        {"看</I2010070I/>", &kRichTextChat, "看</I2010070I/>"},
        {"</P1001-20-35-名-helpP/>", &kRichTextChat, "</P1001-20-35-名-helpP/>"},
        {"</S多人副本-立即加入-1|2S/>", &kRichTextChat, "</S多人副本-立即加入-1|2S/>"},
        {"</S招魂幡-立即加入-1|某人S/>", &kRichTextChat, "</S招魂幡-立即加入-1|某人S/>"},
        {"</AEmot_Action/07A/>", &kRichTextChat, "</AEmot_Action/07A/>"},
        {font + "红", &kRichTextChat, font + "红"},
        {"/h红", &kRichTextChat, "</F0,20,252-0-0-255,noneF/>红"},
        {"</Tres/a.pngT/>", &kRichTextChat, asText("</Tres/a.pngT/>")},
        {"</Tres/a.png,1,2T/>", &kRichTextNotice, "</Tres/a.png,1,2T/>"},
        {"</T../x.pngT/>", &kRichTextNotice, asText("</T../x.pngT/>")},
        {"</Tres/../../x.pngT/>", &kRichTextNotice, asText("</Tres/../../x.pngT/>")},
        {"</T\\x.pngT/>", &kRichTextNotice, asText("</T\\x.pngT/>")},
        {"</TC:x.pngT/>", &kRichTextNotice, asText("</TC:x.pngT/>")},
        {"</Tres/a.png,1T/>", &kRichTextNotice, asText("</Tres/a.png,1T/>")},
        {"</A../../etc/pwdA/>", &kRichTextChat, asText("</A../../etc/pwdA/>")},
        {"</Sfoo-a-1|2S/>", &kRichTextChat, asText("</Sfoo-a-1|2S/>")},
        {"</S招魂幡-立即加入-x|名S/>", &kRichTextChat, asText("</S招魂幡-立即加入-x|名S/>")},
        {"</S多人副本-立即加入-1|yS/>", &kRichTextChat, asText("</S多人副本-立即加入-1|yS/>")},
        {"</IabcI/>", &kRichTextChat, asText("</IabcI/>")},
        {"</I12X/>", &kRichTextChat, asText("</I12X/>")},
        {"</P1-2P/>", &kRichTextChat, asText("</P1-2P/>")},
        {"</F0,500,1-2-3-4,noneF/>", &kRichTextChat, asText("</F0,500,1-2-3-4,noneF/>")},
        {"</F0,20,1-2-3,noneF/>", &kRichTextChat, asText("</F0,20,1-2-3,noneF/>")},
        {"a</Xb", &kRichTextChat, "a" + asText("</") + "Xb"},
        {"a</I12", &kRichTextChat, "a" + asText("</") + "I12"},
        {"a</I12</I5I/>", &kRichTextChat, asText("</I12</I5I/>").insert(0, "a")},
        // A dropped byte cannot hide a shorthand from the check.
        {"/\xFF"
         "c",
         &kRichTextChat, "</F0,20,239-116-3-255,noneF/>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RichText_Validate(c.markup, *c.source), c.result)
            << c.markup << " from " << c.source->name;
    }
    EXPECT_GT(log.count("markup from chat shown as text"), 0);
}

TEST_F(RichTextTest, AValidatedLineShowsWhatFailedAsText) {
    // The opener before "X" is escaped on its own, so the item tag behind it still becomes a link.
    // Passed to the layout unvalidated, the same line would end at that opener and show only its
    // first character.
    const std::string line = RichText_Validate("甲</Xbad</I2010070I/>", kRichTextChat);
    RichTextLayout r = layout(line, "", 1000.0f);
    EXPECT_EQ(shownText(r), "甲" + RichText_Escape("</") + "Xbad[青锋剑]");
}

}  // namespace
