// The kit's small tools: directions and angles, opacity of node trees with its cache, anchor
// changes, the screen-root search, the fly-to animation, bit arrays, array and text tools, the
// pinyin key and the floating tips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/kit/Keyboard.h"
#include "client/kit/Tools.h"
#include "engine/node/NodeHooks.h"
#include "engine/ui/Layout.h"
#include "native/GameDirector.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

using namespace client;
using engine::Node;
using engine::Ref;

namespace {

TEST(KitTools, DirectionOfAnOffset) {
    struct Case {
        double dx, dy;
        int way;
    };
    // Ways run clockwise from 0, which is straight towards negative y: 2 is right, 4 is positive
    // y, 6 is left, and odd numbers are the diagonals between. The ratio of |dx| to |dy| decides:
    // at 0.5, as in (1, 2), the result is vertical, at 1 diagonal, and at 2, as in (2, -1),
    // sideways. No offset at all counts as right.
    const std::vector<Case> cases = {
        {0, 0, 2},
        {0, -5, 0},
        {0, 5, 4},
        {5, 0, 2},
        {-5, 0, 6},
        {1, -1, 1},
        {-1, 1, 5},
        {2, -1, 2},
        {1, 1, 3},
        {-1, -1, 7},
        {-2, -1, 6},
        {-1, -2, 0},
        {1, 2, 4},
        {-1, 3, 4},
        {-3, 1, 6},
        {kTan30, -1, 1},  // on a boundary: r equal to tan
                          // 30 falls to the diagonal
        {kTan30, 1, 4},   // r equal to -tan 30 below the axis stays down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(returnTheWayByPoint(c.dx, c.dy), c.way) << c.dx << "," << c.dy;
    }
    // Each component of a diagonal vector of length 1.
    const float d = static_cast<float>(1 / std::sqrt(2.0));
    struct Unit {
        double dx, dy;
        engine::Vec2 v;
    };
    // The same sectors as unit vectors, with y keeping its sign: (2, 1.5) has the ratio 1.33 and
    // so becomes the diagonal (d, d), not a vector along the offset itself.
    for (const Unit& u : std::vector<Unit>{{5, 0, {1, 0}},
                                           {-5, 0, {-1, 0}},
                                           {0, -3, {0, -1}},
                                           {0, 3, {0, 1}},
                                           {1, -1, {d, -d}},
                                           {-1, 1, {-d, d}},
                                           {2, 1.5, {d, d}}}) {
        engine::Vec2 v = returnTheWayByPoint_V_8(u.dx, u.dy);
        EXPECT_NEAR(v.x, u.v.x, 1e-6) << u.dx << "," << u.dy;
        EXPECT_NEAR(v.y, u.v.y, 1e-6) << u.dx << "," << u.dy;
    }
    // This variant differs from the two above: a zero offset gives the zero vector instead of
    // right, and y is turned over, so (0, 4) gives (0, -1).
    EXPECT_EQ(returnTheWayByPoint_V(0, 0), (engine::Vec2{0, 0}));
    EXPECT_EQ(returnTheWayByPoint_V(0, 4), (engine::Vec2{0, -1}));
}

TEST(KitTools, AnglesAndDistances) {
    // Dividing by the shortened pi makes 45 degrees about 8e-7 too large, and the narrow tolerance
    // tells that from an exact 45. The excess belongs to the acute angle alone: 180 + 45.0000008
    // gives 225.0000008, and 360 - 45.0000008 gives 314.9999992.
    EXPECT_NEAR(Math_GetLineDgr({1, 1}), 45.0000008, 1e-7) << "pi is taken as 3.1415926";
    EXPECT_NEAR(Math_GetLineDgr({-1, 1}), 135.0000008, 1e-6);
    EXPECT_NEAR(Math_GetLineDgr({-1, -1}), 225.0000008, 1e-6);
    EXPECT_NEAR(Math_GetLineDgr({1, -1}), 314.9999992, 1e-6);
    // On the axes the results are exact, without the shortened pi showing. An offset with dx 0
    // must not end in a division by zero, and a zero offset gives 0.
    EXPECT_EQ(Math_GetLineDgr({0, 3}), 90);
    EXPECT_EQ(Math_GetLineDgr({0, -2}), 270);
    EXPECT_EQ(Math_GetLineDgr({-2, 0}), 180);
    EXPECT_EQ(Math_GetLineDgr({0, 0}), 0);
    EXPECT_EQ(Tools_getLenth(0, 0, 3, 4), 5);
    // The sum of the distances along the axes, |1 - (-2)| + |1 - 5| = 3 + 4, where the line above
    // takes the straight distance.
    EXPECT_EQ(Tools_getLenth_Abs(1, 1, -2, 5), 7);
    EXPECT_EQ(Tools_Absolute(-2.5), 2.5);
}

TEST(KitTools, BitArraysOfWholeNumbers) {
    // The lowest bit comes first: 5 = 1 + 4 sets cells 0 and 2.
    EXPECT_EQ(Get_Bin(5, 4), (std::vector<int64_t>{1, 0, 1, 0}));
    // Four cells weigh 1, 2, 4 and 8. 20 = 4 + 2 * 8, so the last cell holds 2 and the weighted
    // sum is still the number.
    EXPECT_EQ(Get_Bin(20, 4), (std::vector<int64_t>{0, 0, 1, 2})) << "the top takes the rest";
    // For negative numbers the last cell carries the sign: 1 + 2 + 4 - 8 = -1.
    EXPECT_EQ(Get_Bin(-1, 4), (std::vector<int64_t>{1, 1, 1, -1}));
    EXPECT_TRUE(Get_Bin(7, 0).empty());
    // Past 2^53, where a double would lose the low bits.
    const int64_t big = (int64_t{1} << 62) + 1;
    std::vector<int64_t> bits = Get_Bin(big, 64);
    ASSERT_EQ(bits.size(), 64u);
    EXPECT_EQ(bits[0], 1);
    EXPECT_EQ(bits[62], 1);
    // Exactly two cells are set, bit 0 and bit 62. Through a double, bit 0 would have been rounded
    // away.
    EXPECT_EQ(std::count(bits.begin(), bits.end(), 1), 2);
    bits = Get_Bin(big, 62);
    EXPECT_EQ(bits[61], 2) << "2^62 is twice the top weight 2^61";
    // More cells than an int64_t has bits. Cells 1 to 68 are 1 and the last is -1, so the sum is
    // (2^69 - 2) - 2^69 = -2.
    bits = Get_Bin(-2, 70);
    EXPECT_EQ(bits[0], 0);
    EXPECT_EQ(bits[68], 1);
    EXPECT_EQ(bits[69], -1);
}

TEST(KitTools, ArraysAndTexts) {
    const std::vector<int> seven = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_EQ(SplitTable(seven, 3), (std::vector<std::vector<int>>{{1, 2, 3}, {4, 5, 6}, {7}}));
    EXPECT_EQ(SplitTable(seven, 1).size(), 7u);
    // The element type is spelled out because it cannot be deduced from nullptr. A null array
    // gives no groups.
    EXPECT_TRUE(SplitTable<int>(nullptr, 3).empty());
    {
        testsupport::LogCapture log;
        // A group size of 0 could never use up the array, so it is reported once and gives an
        // empty result.
        EXPECT_TRUE(SplitTable(seven, 0).empty());
        EXPECT_EQ(log.count("group size 0"), 1);
    }
    const std::vector<int>* none = nullptr;
    EXPECT_TRUE(TableIsEmpty(none));
    EXPECT_TRUE(TableIsEmpty(std::vector<int>{}));
    EXPECT_FALSE(TableIsEmpty(seven));

    // The length counts characters, not bytes: each of these takes three bytes in UTF-8, and a cut
    // by bytes would leave one character here instead of three. The dots are added when something
    // was cut off, so the next line, whose text fits exactly, has none.
    EXPECT_EQ(Tools_Cut("岚渊城主殿", 3, true), "岚渊城...");
    EXPECT_EQ(Tools_Cut("岚渊城主殿", 5, true), "岚渊城主殿");
    EXPECT_EQ(Tools_Cut("岚渊城主殿", 3), "岚渊城");
    // With a length of 0 no character is left, but the dots still mark the cut.
    EXPECT_EQ(Tools_Cut("ab", 0, true), "...");
}

TEST(KitTools, PinyinKeyTakesTheFirstEntryThatListsACharacter) {
    // One character is listed under both "zhang" and "zhan"; the earlier entry must win.
    // Characters in no entry, such as the x, pass through unchanged.
    setInputWords({{"zhang", "张", "章"}, {"san", "三", "伞"}, {"zhan", "张"}});
    EXPECT_EQ(Tools_Return_PINYIN("张三x伞"), "zhangsanxsan");
    EXPECT_EQ(Tools_Return_PINYIN("李"), "李");
    // The word table is shared and these plain tests have no TearDown, so the test empties it
    // itself.
    setInputWords({});
}

// Timers and the kit's own state outlive a single test, so both are reset before and after. The
// timer facility is loaded after the reset, since the flights and tips below move by frames.
class NodeToolsTest : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        resetKitTools();
        resetTimers();
        loadTimerFacility();
    }
    void TearDown() override {
        resetTimers();
        resetKitTools();
        EngineFixture::TearDown();
    }
};

TEST_F(NodeToolsTest, OpacityOfATreeWithItsCache) {
    auto root = Node::create();
    auto child = Node::create();
    auto grandchild = Node::create();
    auto skipped = Node::create();
    skipped->setTag(77);
    root->addChild(child.get());
    child->addChild(grandchild.get());
    root->addChild(skipped.get());

    EXPECT_TRUE(setOpacity(root.get(), 0, 77));
    EXPECT_EQ(root->getOpacity(), 0);
    EXPECT_EQ(grandchild->getOpacity(), 0);
    EXPECT_EQ(skipped->getOpacity(), 255) << "the skipped tag keeps its opacity";
    // The cache now says 0 for a node whose real opacity is 255. Cache and node can disagree, and
    // the steps below depend on that.
    EXPECT_EQ(cachedOpacity(skipped.get()), 0) << "but its cache entry follows";

    // Other code changes a child; the same value again leaves the whole tree untouched.
    child->setOpacity(90);
    grandchild->setOpacity(91);
    // The root's cached value equals the new one, so the call ends there and does not visit the
    // children.
    setOpacity(root.get(), 0);
    EXPECT_EQ(child->getOpacity(), 90);
    EXPECT_EQ(grandchild->getOpacity(), 91);

    // Forced, the children are visited, but a child whose cache holds the value keeps what the
    // other code gave it, with its subtree.
    auto late = Node::create();
    root->addChild(late.get());
    // Forcing skips the comparison for the root only; each child is still compared with its own
    // cache entry. The child's entry is 0, so it and its subtree are passed over, while the new
    // node has no entry and is set.
    setOpacity(root.get(), 0, std::nullopt, true);
    EXPECT_EQ(child->getOpacity(), 90);
    EXPECT_EQ(grandchild->getOpacity(), 91);
    EXPECT_EQ(late->getOpacity(), 0) << "a node without a cache entry takes the value";

    // 200 differs from the cached 0 at each level, so the value now reaches the grandchild and
    // overwrites the 91.
    setOpacity(root.get(), 200);
    EXPECT_EQ(grandchild->getOpacity(), 200);
    EXPECT_FALSE(setOpacity(nullptr, 10));
}

TEST_F(NodeToolsTest, AnchorChangesKeepTheNodeInPlace) {
    auto node = Node::create();
    node->setContentSize({100, 50});
    node->setPosition(10, 20);
    SetAnchor(node.get(), 0.5f, 0.5f);
    EXPECT_EQ(node->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
    // The corner stays at (10, 20), so the position moves by the anchor times the size: 10 + 0.5 *
    // 100 = 60 and 20 + 0.5 * 50 = 45.
    EXPECT_EQ(node->getPosition(), (engine::Vec2{60, 45}));
    SetAnchor(node.get(), 1, 0);
    // Counted from the anchor before, not from the corner: 60 + 0.5 * 100 = 110 and 45 - 0.5 * 50
    // = 20.
    EXPECT_EQ(node->getPosition(), (engine::Vec2{110, 20}));
}

TEST_F(NodeToolsTest, TheMainNodeIsTheNearestAncestorTaggedOne) {
    // A format string for one layout record; the five arguments in record() must follow the order
    // of its placeholders.
    const std::string rec = R"({"Type": %d, "Name": "%s", "Tag": %d, "SingleID": %d,
        "Parent": %d, "Visible": "True", "Enable": "True", "ImgPathA": "a.png", "ImgPathB": "",
        "ImgPathC": "", "LayoutMode": 0, "ListViewMode": 0, "Text": " ", "Width": 40,
        "Height": 40, "Zorder": 0, "posX": 0, "posY": 0})";
    auto record = [&](int type, const char* name, int tag, int id, int parent) {
        char buf[512];
        // snprintf stops at the size of the buffer. A record that outgrew the 512 bytes would be
        // cut short and no longer be valid JSON.
        std::snprintf(buf, sizeof buf, rec.c_str(), type, name, tag, id, parent);
        return std::string(buf);
    };
    // A chain of three: the main node with tag 1, a panel whose parent is SingleID 1, and a button
    // whose parent is SingleID 2. The search from the button thus has to climb two levels.
    const std::string layout = R"({"工具测试": {"Mutex": 0, "ShowMode": 1, "StayMmr": 0,
        "SpriteCount": 3, "WithBg": 0, "Sprite": [)" +
                               record(0, "Plan_Main", 1, 1, 0) + "," +
                               record(1, "Img_Panel", 500, 2, 1) + "," +
                               record(2, "Btn_Deep", 501, 3, 2) + "]}}";
    ASSERT_EQ(loadLayoutText(layout, "tools.json"), 1);
    Ref<engine::Layout> root = LoadUI("工具测试");
    ASSERT_TRUE(root);
    Node* deep = FindWidByTag(root.get(), 501);
    ASSERT_NE(deep, nullptr);
    EXPECT_EQ(FindMainNode(deep), root.get());
    auto loose = Node::create();
    auto holder = Node::create();
    holder->addChild(loose.get());
    // The holder does not have tag 1, so the climb runs out of parents and the answer is null.
    EXPECT_EQ(FindMainNode(loose.get()), nullptr);
    EXPECT_EQ(FindMainNode(nullptr), nullptr);
    // This fixture's TearDown does not clear the layout table or the screen builder, so the test
    // does it.
    clearLayoutTable();
    resetScreenBuilder();
}

TEST_F(NodeToolsTest, RowsLeaveTheirParentsInTheOrderGivenAndTheRestStay) {
    Ref<Node> list = Node::create(), other = Node::create();
    scene->addChild(list.get());
    scene->addChild(other.get());
    std::vector<Ref<Node>> rows;
    // The row with tag n is rows[n - 1]. Tag 4 goes under the other parent, which splits the
    // list's rows in the call below into two runs.
    for (int tag = 1; tag <= 6; ++tag) {
        rows.push_back(Node::create());
        rows.back()->setTag(tag);
        (tag == 4 ? other : list)->addChild(rows.back().get());
    }
    Ref<Node> loose = Node::create();
    loose->setTag(9);
    std::vector<int> cleaned;
    // The hook notes the tag of each node that leaves, which makes the order of removal visible.
    const int hooks = engine::addNodeHooks({[&](Node& n) { cleaned.push_back(n.getTag()); }, {}});
    // Two runs of the list's rows around the other parent's one, and a node with no parent.
    removeFromParents({rows[2].get(), rows[0].get(), rows[3].get(), rows[4].get(), loose.get()});
    // The hook refers to the local vector, so it has to be gone before the test ends.
    engine::removeNodeHooks(hooks);
    // rows[2], rows[0], rows[3] and rows[4] carry the tags 3, 1, 4 and 5: the order of the
    // argument, not of the children. The node without a parent leaves no trace.
    EXPECT_EQ(cleaned, (std::vector<int>{3, 1, 4, 5}));
    ASSERT_EQ(list->getChildrenCount(), 2u);
    EXPECT_EQ(list->getChildren()[0].get(), rows[1].get());
    EXPECT_EQ(list->getChildren()[1].get(), rows[5].get());
    EXPECT_EQ(other->getChildrenCount(), 0u);
    // The references in rows keep the removed nodes alive, so their parents can still be asked
    // for.
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(rows[static_cast<size_t>(i)]->getParent(), nullptr);
}

TEST_F(NodeToolsTest, AFlightGoesDownToTheTargetAndCallsItsCompletion) {
    auto layer = Node::create();
    scene->addChild(layer.get());
    auto icon = Node::create();
    icon->setPosition(300, 400);
    layer->addChild(icon.get());
    auto button = Node::create();
    button->setPosition(180, 100);
    layer->addChild(button.get());

    int done = 0;
    // The goal lies 80 left of the button: 180 - 80 = 100, at the button's height of 100.
    Tools_MoveWidToWid(icon.get(), button.get(), [&] { ++done; });
    // One reference is the local one, one is the parent's and the third belongs to the flight, so
    // the icon survives if the others are dropped on the way.
    EXPECT_EQ(icon->referenceCount(), 3) << "held for the flight";
    // From (300, 400) to (100, 100): 25 units a frame, about 20.8 down.
    frames(14);
    EXPECT_EQ(done, 0);
    EXPECT_GT(icon->getPositionY(), 100);
    frames(1);
    EXPECT_EQ(done, 1);
    EXPECT_LE(icon->getPositionY(), 100);
    // The icon is not set onto the goal when it arrives: it keeps the full 15 steps, which puts x
    // near 92 and not at 100.
    EXPECT_NEAR(icon->getPositionX(), 300 - 15 * 25 * 200 / std::sqrt(200.0 * 200 + 300 * 300),
                1e-3);
    EXPECT_EQ(icon->referenceCount(), 2) << "let go";
    frames(5);
    EXPECT_EQ(done, 1);

    // Starting at the goal ends at once; a flight upward is at or below its goal at once.
    button->setPosition(icon->getPositionX() + 80, icon->getPositionY());
    Tools_MoveWidToWid(icon.get(), button.get(), [&] { ++done; });
    EXPECT_EQ(done, 2);
    // The goal is now 100 above the icon. Arrival is judged by y being at or below the goal, which
    // already holds, but the completion waits for the first frame.
    button->setPosition(icon->getPositionX() + 80, icon->getPositionY() + 100);
    Tools_MoveWidToWid(icon.get(), button.get(), [&] { ++done; });
    EXPECT_EQ(done, 2);
    frames(1);
    EXPECT_EQ(done, 3);
}

class FloatingTipTest : public NodeToolsTest {
protected:
    void SetUp() override {
        NodeToolsTest::SetUp();
        ASSERT_GT(
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/floating_tip.json"),
            0);
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        clearLayoutTable();
        resetScreenBuilder();
        NodeToolsTest::TearDown();
    }
    // Finds the tips as the game scene's children that contain a widget with the tip text's tag.
    // The pointers own nothing and are valid only while the tips are in the scene.
    std::vector<Node*> tips() const {
        std::vector<Node*> out;
        Node* game = native::GameDirector::getInstance().get_game_scene();
        for (const auto& c : game->getChildren()) {
            if (FindWidByTagEx(c.get(), kFloatingTipTextTag)) out.push_back(c.get());
        }
        return out;
    }
};

TEST_F(FloatingTipTest, TipsRiseApartFadeInHoldAndLeaveAfterThreeSeconds) {
    FUN_System_Trips("开启挂机");
    FUN_System_Trips("关闭挂机");
    FUN_System_Trips("</F0,20,252-0-0-255,noneF/>昏迷状态下无法进行传送");
    EXPECT_EQ(floatingTipCount(), 3);
    std::vector<Node*> shown = tips();
    ASSERT_EQ(shown.size(), 3u);
    const float base = visibleSize.height / 2 + kFloatingTipRaise;
    // All three start at the same place and invisible; they move apart during the frames that
    // follow.
    for (Node* t : shown) {
        EXPECT_EQ(t->getAnchorPoint(), (engine::Vec2{0.5f, 0.5f}));
        EXPECT_FLOAT_EQ(t->getPositionX(), visibleSize.width / 2);
        EXPECT_FLOAT_EQ(t->getPositionY(), base);
        EXPECT_EQ(t->getOpacity(), 0);
        EXPECT_EQ(t->getLocalZOrder(), 2);
        Node* text = FindWidByTagEx(t, kFloatingTipTextTag);
        EXPECT_NE(text->getChildByTag(1001), nullptr) << "the text is laid out as rich text";
    }

    frames(30);  // 0.5 s
    EXPECT_EQ(shown[0]->getOpacity(), 255);
    EXPECT_EQ(shown[2]->getOpacity(), 255);
    frames(90);  // 2 s in all: each has reached its height by now
    // Each later tip pushes the earlier ones up by 30: two came after the first, so it rises 60,
    // and one after the second. The tolerance leaves room for about one unit of the movement.
    EXPECT_NEAR(shown[0]->getPositionY(), base + 60, 1.01);
    EXPECT_NEAR(shown[1]->getPositionY(), base + 30, 1.01);
    EXPECT_FLOAT_EQ(shown[2]->getPositionY(), base) << "the newest does not rise";
    // 30 + 90 + 48 = 168 frames at 60 a second. The fade out has begun, but no tip has left the
    // scene.
    frames(48);  // 2.8 s: fading
    EXPECT_EQ(tips().size(), 3u);
    EXPECT_LT(shown[0]->getOpacity(), 255);
    // At 188 frames the three seconds are over and the tips are gone, so the pointers in shown
    // must not be used any more.
    frames(20);  // 3.13 s
    EXPECT_TRUE(tips().empty());

    // A later tip pushes nothing that is gone; it starts from the base again.
    FUN_System_Trips("出售成功");
    frames(60);
    ASSERT_EQ(tips().size(), 1u);
    EXPECT_FLOAT_EQ(tips()[0]->getPositionY(), base);
}

TEST_F(FloatingTipTest, NothingWithoutItsLayout) {
    // Removes the layout the fixture loaded. The call must then log one line and add nothing to
    // the scene.
    clearLayoutTable();
    testsupport::LogCapture log;
    FUN_System_Trips("x");
    EXPECT_TRUE(tips().empty());
    EXPECT_EQ(log.count("floating tip: layout \"消息提示\" is missing"), 1);
}

}  // namespace
