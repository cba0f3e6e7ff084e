// The area teleport dialog with synthetic touches on its real widgets: the world view's list
// and area buttons, the region view's kinds, small map and markers, and what each choice sends
// or walks.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/world/Actors.h"
#include "client/world/AreaTeleport.h"
#include "client/world/GameScene.h"
#include "client/support/ScreenDataFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

using namespace client;

namespace {

// One decoded 2-63 request. `flyType` decides what `value` holds: with kFlyToArea it is an area id
// such as 104, with kFlyToGate a gate id such as 900.
struct Sent {
    int flyType;
    int value;
};

// Each test starts from the tables, the level 15 role and map 1004 set up here. A test that needs
// other data rewrites a table or changes the map before it opens the dialog.
class AreaTeleportTest : public testsupport::ScreenDataFixture {
protected:
    AreaTeleportTest() : ScreenDataFixture("area_teleport.json") {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        // The ids run against the levels (102 opens at 30, 104 at 10), so a list left in id order
        // would fail the sorting check. The levels lie on both sides of the role's 15. GroupID
        // comes both as joined text and as a plain number.
        writeTable("mydb_map_area_tbl", R"({
            "101": {"AreaName": "城郊", "Level": 1, "OpenLevel": 1, "GroupID": "1004|1001"},
            "102": {"AreaName": "很长很长的区域名字", "Level": 30, "OpenLevel": 30, "GroupID": 2004},
            "103": {"AreaName": "山谷", "Level": 20, "OpenLevel": 20, "GroupID": 2005},
            "104": {"AreaName": "海边", "Level": 10, "OpenLevel": 10, "GroupID": 2006}})");
        // The two reference points lie 6400 apart in the world and 256 apart on the small map,
        // which gives 6400 / 256 = 25 world pixels per small-map pixel.
        writeTable("mydb_mapinfo_tbl", R"({
            "1004": {"MapName": "新手村", "MID": "1|2|3", "LevelLimit": 1,
                     "SmallMapPoint": "0-0|256-256", "BigMapPoint": "0-0|6400-6400"},
            "1001": {"MapName": "城", "MID": 0, "LevelLimit": 1,
                     "SmallMapPoint": "0-0|256-256", "BigMapPoint": "0-0|6400-6400"}})");
        writeTable("mydb_npcgen_tbl", R"({
            "7": {"MapID": 1004, "PointX": 10, "PointY": 20, "NpcName": "村长"},
            "8": {"MapID": 1004, "PointX": 30, "PointY": 40, "NpcName": "铁匠"}})");
        // MID of map 1004 names monsters 1, 2 and 3, but 2 is left out here. The tests expect one
        // log line for it and neither a row nor a marker.
        writeTable("wx2_mydb_monster_tbl", R"({
            "1": {"PointX": 5, "PointY": 6, "MonsterName": "狼"},
            "3": {"PointX": 7, "PointY": 8, "MonsterName": "猪"}})");
        writeTable("mydb_mapgate_tbl", R"({
            "900": {"SrcMapID": 1004, "SPointX": 50, "SPointY": 60, "GateName": "出口"}})");
        // Keeps the raw markup by widget, so a test can compare colour, size and text exactly. A
        // later call for the same widget replaces the earlier text.
        frameServices().richText = [this](engine::Node* w, const std::string& text,
                                          const std::string&, float) { rich[w] = text; };
        // PointPos counts world pixels, 64 to a cell, so the role stands in the middle of cell
        // (25, 25), at 25 * 64 + 32 = 1632 on both axes.
        Actor_Data role;
        role.Attribute = std::make_shared<Actor_Attribute>();
        role.Attribute->Level = 15;
        *role.PointPos = {25 * 64 + 32.0, 25 * 64 + 32.0};
        Player_AddPlayer(playerActorKey(1), role, true);
        GameScene_SetNowMapID(1004);
    }
    // Opens the dialog on map 1004 and shows it in the running scene.
    TrueTransferLayer* open(int map = 1004) {
        TranserManager::get_instance().open_dialog(map);
        // The panel is attached just when it has no parent yet, since a node can hang under one
        // parent at a time. A null panel is passed on for the test to check.
        TrueTransferLayer* panel = TranserManager::get_instance().panel();
        if (panel && !panel->getParent()) scene->addChild(panel);
        return panel;
    }
    // The cast is unchecked, so the tag has to belong to a ListView.
    static engine::ListView* list(TrueTransferLayer* p) {
        return static_cast<engine::ListView*>(p->widget(kTransferListTag));
    }
    // Titles in display order. The position here is also the index for getItem, so a test can
    // check a row and then tap it. The cast needs the items to be buttons.
    static std::vector<std::string> rows(TrueTransferLayer* p) {
        std::vector<std::string> out;
        for (engine::Widget* w : list(p)->getItems())
            out.push_back(static_cast<engine::Button*>(w)->getTitleText());
        return out;
    }
    // Collects the signs in the order NPC, monster, gate. "-" marks the kind whose rows are shown,
    // so {"-", "+", "+"} means the NPC list is expanded.
    static std::vector<std::string> signs(TrueTransferLayer* p) {
        std::vector<std::string> out;
        for (int tag : {kTransferNpcKindTag, kTransferMonsterKindTag, kTransferGateKindTag})
            for (engine::Node* c : p->widget(tag)->getChildren())
                if (c->getName() == "+" || c->getName() == "-") out.push_back(c->getName());
        return out;
    }
    // Grey is told by the shader the node itself wears, not by whether it takes touches.
    static bool grey(engine::Node* n) { return wears(n, ShaderKey::HD); }

    std::map<engine::Node*, std::string> rich;
    // The 2-63 requests sent since the last clear.
    std::vector<Sent> sent() const {
        // Reads the socket without emptying it. Messages of other commands are skipped, so an
        // empty result means no fly request, not a silent socket.
        std::vector<Sent> out;
        for (const auto& m : socket.sent()) {
            netData::stQueryFlyMove body;
            if (m.cmd == make_cmd(2, 63) && body.ParseFromString(m.body))
                out.push_back({body.flytype(), body.parmvalue()});
        }
        return out;
    }
};

TEST_F(AreaTeleportTest, TheWorldViewListsAreasByOpeningLevelAndFliesOnlyToOpenOnes) {
    TrueTransferLayer* panel = open();
    ASSERT_TRUE(panel);
    // Mode 1 is the world view, in which the dialog opens; mode 2 is the region view.
    EXPECT_EQ(panel->mode(), 1);
    // Sorted by opening level; level 15 opens 101 and 104; a long name breaks before its suffix.
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"城郊(已开启)", "海边(已开启)", "山谷（20级开启)",
                                                     "很长很长的区域名字\n（30级开启)"}));
    // Row 3 holds the name broken over two lines, so it is twice as high as a one-line row.
    EXPECT_FLOAT_EQ(list(panel)->getItem(3)->getContentSize().height, 60);
    EXPECT_FLOAT_EQ(list(panel)->getItem(0)->getContentSize().height, 30);
    // Levels on the five buttons; locks on the closed areas and on 105, which has no row.
    EXPECT_EQ(rich[panel->widget(38439)], "</F0,20,255-0-0-255,noneF/>1");
    EXPECT_EQ(rich[panel->widget(4842)], "</F0,20,255-0-0-255,noneF/>30");
    EXPECT_FALSE(panel->lock_of(101));
    EXPECT_TRUE(panel->lock_of(102));
    EXPECT_TRUE(panel->lock_of(105));
    EXPECT_EQ(rich[panel->widget(kTransferMapNameTag)], "</F0,20,255-0-0-255,noneF/>新手村");
    // Every name of the NPC list fits: the list's arrows are grey and untouchable.
    EXPECT_TRUE(grey(panel->widget(kTransferListUpTag)));
    EXPECT_FALSE(static_cast<engine::Widget*>(panel->widget(kTransferListDownTag))->isTouchEnabled());

    // A closed area: nothing sent, the dialog stays. An open row: 2-63 with the area kind.
    tap(panel->widget(19538));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(TranserManager::get_instance().panel(), panel);
    // Index 1 is area 104 because of the sort by level; the request has to carry the area id, not
    // the row's index or a map id.
    tap(list(panel)->getItem(1));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0].flyType, kFlyToArea);
    EXPECT_EQ(sent()[0].value, 104);
    EXPECT_FALSE(TranserManager::get_instance().panel());
}

TEST_F(AreaTeleportTest, KindButtonsSwitchAndCollapseTheRegionList) {
    TrueTransferLayer* panel = open();
    // Measured before the switch, because the region view makes the list 170 lower and the end of
    // the test checks that the full height comes back.
    const float worldHeight = list(panel)->getContentSize().height;
    tap(panel->widget(kTransferRegionTabTag));
    EXPECT_EQ(panel->mode(), 2);
    EXPECT_FLOAT_EQ(list(panel)->getContentSize().height, worldHeight - 170);
    // The region view comes up with the NPC kind already expanded, without a tap on its button.
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"村长", "铁匠"}));
    EXPECT_EQ(signs(panel), (std::vector<std::string>{"-", "+", "+"}));
    // The kinds not shown are grey but still take touches: the next tap on this grey button
    // switches to the monsters.
    EXPECT_TRUE(grey(panel->widget(kTransferMonsterKindTag)));

    tap(panel->widget(kTransferMonsterKindTag));
    EXPECT_EQ(rows(panel), (std::vector<std::string>{"狼", "猪"})) << "monster 2 has no template";
    // The monsters feed both the list and the small-map markers, yet the missing template is
    // logged a single time.
    EXPECT_EQ(log.count("monster 2 of map 1004 has no template"), 1);
    EXPECT_EQ(signs(panel), (std::vector<std::string>{"+", "-", "+"}));

    // The kind shown again: collapsed, "+" on all three, none greyed.
    tap(panel->widget(kTransferMonsterKindTag));
    EXPECT_TRUE(rows(panel).empty());
    EXPECT_EQ(signs(panel), (std::vector<std::string>{"+", "+", "+"}));
    for (int tag : {kTransferNpcKindTag, kTransferMonsterKindTag, kTransferGateKindTag})
        EXPECT_FALSE(grey(panel->widget(tag)));

    tap(panel->widget(kTransferWorldTabTag));
    EXPECT_FLOAT_EQ(list(panel)->getContentSize().height, worldHeight);
}

TEST_F(AreaTeleportTest, TheSmallMapPlacesMarkersByTheReferencePointsAndFollowsThePlayer) {
    TrueTransferLayer* panel = open();
    EXPECT_FALSE(panel->small_map());
    tap(panel->widget(kTransferRegionTabTag));
    ASSERT_TRUE(panel->small_map());
    // Two NPCs, two monsters, one gate; a scale of 25 world pixels per small-map pixel.
    EXPECT_EQ(panel->marker_count(), 5u);
    ASSERT_TRUE(panel->player_marker());
    // 1632 / 25 = 65.28.
    EXPECT_FLOAT_EQ(panel->player_marker()->getPositionX(), (25 * 64 + 32) / 25.0f);
    // The arguments are world pixels, so the NPC's cell (10, 20) becomes (640, 1280), and divided
    // by 25 that is (25.6, 51.2).
    const auto at = panel->find_the_pos_in_small_map(1004, 10 * 64, 20 * 64);
    ASSERT_TRUE(at);
    EXPECT_FLOAT_EQ(at->x, 25.6f);
    EXPECT_FLOAT_EQ(at->y, 51.2f);

    // Just the actor's data changes here; the panel has to pick up the new x while the frames run:
    // 3232 / 25 = 129.28.
    Player_GetPlayers(playerActorKey(1))->PointPos->x = 50 * 64 + 32;
    frames(70);
    EXPECT_FLOAT_EQ(panel->player_marker()->getPositionX(), (50 * 64 + 32) / 25.0f);

    // The world view closes the small map.
    tap(panel->widget(kTransferWorldTabTag));
    EXPECT_FALSE(panel->small_map());
    EXPECT_FALSE(panel->player_marker());
}

TEST_F(AreaTeleportTest, TheScaleComesFromTheAxisFurtherApartInTheWorldAndEqualPointsGiveNone) {
    struct Case {
        const char* small;
        const char* big;
        std::optional<float> x;  // the mapping of world x = 400
    };
    // In the second case the x axis would give 100 instead of 25, so the choice of axis shows. The
    // third has a small-map distance of 0 on both axes, and the fourth has one small-map point and
    // so no distance to measure.
    const Case cases[] = {
        {"0-0|100-50", "0-0|400-400", 100},   // a tie: the x axis, 4 world pixels per pixel
        {"0-0|100-50", "0-0|400-800", 25},    // y further apart: 800 / 50 = 16 per pixel
        {"10-10|10-10", "0-0|400-400", std::nullopt},
        {"0-0", "0-0|400-400", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.small);
        // The row is rewritten before the dialog opens, with just the two point columns that the
        // mapping is tested on.
        writeTable("mydb_mapinfo_tbl", std::string(R"({"1004": {"SmallMapPoint": ")") + c.small +
                                           R"(", "BigMapPoint": ")" + c.big + R"("}})");
        TrueTransferLayer* panel = open();
        const auto at = panel->find_the_pos_in_small_map(1004, 400, 0);
        // Ends the test on a mismatch, so the dereference below runs just when both values are
        // set.
        ASSERT_EQ(at.has_value(), c.x.has_value());
        if (c.x) {
            EXPECT_FLOAT_EQ(at->x, *c.x);
        }
        // No choice is made in this test that would close the panel, so each round closes it
        // before the next one opens its own.
        TranserManager::get_instance().close_transfer_layer();
    }
}

TEST_F(AreaTeleportTest, ATargetIsFlownToFromTheMapsVipLevelWalkedToBelowAndRefusedWhenStunned) {
    struct Case {
        int vip;
        int stun;
        bool flies;
    };
    // VIP 1 flies and VIP 0 does not, which pins the limit for this map at 1. The last case gives
    // a stunned role VIP 5, so the stun has to win over the level.
    const Case cases[] = {{1, 0, true}, {0, 0, false}, {5, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        // Without this the request of the first round would still be counted in the later ones.
        socket.clear();
        // The numbers are copied into the lambdas, so the hooks hold no reference to the loop's
        // `c`.
        transferRoleHooks().vipLevel = [v = c.vip] { return v; };
        transferRoleHooks().stun = [s = c.stun] { return s; };
        TrueTransferLayer* panel = open();
        tap(panel->widget(kTransferRegionTabTag));
        tap(panel->widget(kTransferGateKindTag));
        // Makes sure the row exists before getItem(0) is tapped.
        ASSERT_EQ(rows(panel), std::vector<std::string>{"出口"});
        tap(list(panel)->getItem(0));
        EXPECT_FALSE(TranserManager::get_instance().panel()) << "every choice closes the dialog";
        if (c.flies) {
            ASSERT_EQ(sent().size(), 1u);
            EXPECT_EQ(sent()[0].flyType, kFlyToGate);
            EXPECT_EQ(sent()[0].value, 900);
        } else {
            EXPECT_TRUE(sent().empty());
        }
    }
}

TEST_F(AreaTeleportTest, AMapOutsideTheAreasShowsNoMarkAndNoSmallMap) {
    // The current map and the dialog's map change together. The tables written in SetUp have no
    // mydb_mapinfo_tbl row for 2004.
    GameScene_SetNowMapID(2004);
    TrueTransferLayer* panel = open(2004);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->area_mark());
    tap(panel->widget(kTransferRegionTabTag));
    EXPECT_FALSE(panel->small_map());
    EXPECT_EQ(log.count("map 2004 has no small-map picture"), 1);
    // The close button ends the dialog without a choice.
    tap(panel->widget(kTransferCloseTag));
    EXPECT_FALSE(TranserManager::get_instance().panel());
}

}  // namespace
