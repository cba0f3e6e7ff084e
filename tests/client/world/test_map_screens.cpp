// The map screen with synthetic touches on its real widgets, on the virtual clock: the markers,
// labels and rows read from the tables, the rows' teleports and walks, the arrow and path-dot
// tracker, the tabs and the scroll thumb, the world page's areas, badges and head, and what the
// screen does without the rows it relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapplace/Spawns.h"
#include "client/quests/FlyTo.h"
#include "client/realm/Reincarnation.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapScreenWorld.h"
#include "client/world/MapScreens.h"
#include "client/world/Movement.h"
#include "client/world/WorldMap.h"
#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

// Each test drives the map screen through a fixture that writes small data tables into a scratch
// resource folder, puts one role on the map and opens the screen inside a headless scene. Taps and
// counted frames then move it on, and the results are read back from the widgets, the sent
// messages, the recorded sounds and the log. Rich text is recorded by a hook instead of being
// drawn, so list rows are checked as marked-up strings. Much of the state is global (hooks,
// players, map headers, the cross-server flag), so set-up must finish before the first opening,
// and tear-down puts back the hooks and that flag. Pixel expectations rest on one scale: a cell is
// 64 world units and 4 picture pixels.
constexpr int kMap = 1004;
constexpr const char* kPics = "res/UIEditor/zerarurezudare/";

// Holds the shared world of the tests and the helpers that look into the open screen. The hooks
// set in SetUp capture this object, so they must not outlive it.
class MapScreenTest : public testsupport::ScreenDataFixture {
protected:
    MapScreenTest() : ScreenDataFixture("map_screen.json") {}

    // The base set-up runs first because the tables, files and sounds below go into the
    // environment it prepares. A failed ASSERT here stops the set-up before the role exists.
    void SetUp() override {
        ScreenDataFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/map_row.json"), 1);
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/world_map.json"), 1);
        // One row for each outcome: a plain NPC whose name is cut at the underscore, a type 1 NPC
        // that is left out, one at x 0 whose label has to be pushed inwards, and one on another
        // map.
        writeTable("mydb_npcgen_tbl", R"({
            "1": {"MapID": 1004, "PointX": 30, "PointY": 28, "NpcName": "村长_新手村", "NpcType": 0},
            "2": {"MapID": 1004, "PointX": 40, "PointY": 40, "NpcName": "奇兽_甲", "NpcType": 1},
            "3": {"MapID": 1004, "PointX": 0, "PointY": 40, "NpcName": "渡口", "NpcType": 0},
            "4": {"MapID": 1001, "PointX": 5, "PointY": 5, "NpcName": "别处"}})");
        // Type 0 is a boss, 3 an elite and 1 an ordinary monster, as the row texts expected
        // further down show. Their levels 10, 8 and 3 lie around the role's level 9, so both sides
        // of the comparison occur.
        writeTable("wx2_mydb_monster_tbl", R"({
            "10": {"MapID": 1004, "Type": 1, "MonsterName": "野狼_1", "Level": 3, "PointX": 20, "PointY": 64},
            "11": {"MapID": 1004, "Type": 0, "MonsterName": "熊王_2", "Level": 10, "PointX": 100, "PointY": 17},
            "12": {"MapID": 1004, "Type": 3, "MonsterName": "狼王", "Level": 8, "PointX": 8, "PointY": 12}})");
        // Destinations 2204 and 2206 ask for a reincarnation, 1006 and 8009 for a level, 8009 is
        // also a boss room, and 7777 has no map row below. Reincarnation 9 has no name to show,
        // which gives the placeholder text.
        writeTable("mydb_mapgate_tbl", R"({
            "20": {"SrcMapID": 1004, "DstMapID": 2204, "SPointX": 56, "SPointY": 80},
            "21": {"SrcMapID": 1004, "DstMapID": 2206, "SPointX": 5, "SPointY": 78},
            "22": {"SrcMapID": 1004, "DstMapID": 1006, "SPointX": 110, "SPointY": 40},
            "23": {"SrcMapID": 1004, "DstMapID": 8009, "SPointX": 60, "SPointY": 2},
            "24": {"SrcMapID": 1004, "DstMapID": 7777, "SPointX": 1, "SPointY": 1}})");
        writeTable("mydb_mapinfo_tbl", R"({
            "2204": {"MapName": "福地", "dwEnterRollLifeLv": 2, "dwEnterLevel": 68},
            "2206": {"MapName": "炼狱", "dwEnterRollLifeLv": 9, "dwEnterLevel": 72},
            "1006": {"MapName": "主城", "LevelRange": "10|20", "dwEnterLevel": 10},
            "8009": {"MapName": "首领", "LevelRange": "50|60", "dwEnterLevel": 50, "dwBossRoomMonsterID": 40101}})");
        for (const char* table : {"mydb_map_area_tbl", "mydb_rolllife_tbl"}) loadDataTable(table);
        // Appends instead of replacing, so a node whose text is set twice has two entries and the
        // later one counts.
        frameServices().richText = [this](engine::Node* w, const std::string& text, const std::string&,
                                          float) { rich.push_back({w, text}); };
        // The map's header and its small picture, 4 pixels a cell.
        auto header = std::make_shared<Map_Info_Data>();
        // 114 cells by 4 pixels is 456 and 82 by 4 is 328, the size of the picture written below.
        // Changing one without the other changes the scale and every marker position expected
        // here.
        header->Width = 114;
        header->Height = 82;
        // The header's path names the picture file, not the map itself. A second map can therefore
        // share picture 1004 by carrying the same path.
        header->Path = kMap;
        Map_Info_System().put(kMap, header);
        writePicture("res/UIEditor/zerarurezudare/Small_Map/1004.jpg", 456, 328);
        for (const char* sound : {"sound/button.wav", "sound/interface.wav"}) writeFile(sound);
        engine::nullAudio().clearCalls();
        // A repeat window, so that a shown message stays in the recent list.
        ASSERT_EQ(loadSysMsgText(R"({
            "380233": {"CONTENT": "m", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "frequency": 1},
            "200048": {"CONTENT": "m", "ENUM_TIPS_TYPE": 5, "ENUM_TIPS_POS": 2, "frequency": 1}})",
                                  "rows"),
                  2);
        Actor_Data role;
        role.Attribute = std::make_shared<Actor_Attribute>();
        role.Attribute->Level = 9;
        role.sex = 1;
        *role.PointPos = {57 * 64 + 32.0, 41 * 64 + 32.0};
        role.FaceTo = 2;
        Player_AddPlayer(playerActorKey(1), role, true);
        GameScene_SetNowMapID(kMap);
        // The hooks are one global object, so a copy is kept before two of them are replaced.
        saved_ = worldHudHooks();
        worldHudHooks().isAutoFight = [this] { return autoFight; };
        // A toggle, not an off switch: calling it while auto-fight is off would turn it on. Tests
        // set the flag to true first and expect false, which an even number of calls would not
        // give.
        worldHudHooks().autoFight = [this] { autoFight = !autoFight; };
    }

    // Runs even when a test stops at a failed ASSERT, so cross-server mode does not leak into the
    // next test. The hooks go back while the object they captured still exists.
    void TearDown() override {
        worldHudHooks() = saved_;
        SpanService = false;
        ScreenDataFixture::TearDown();
    }

    // Creates the missing parent folders first, since opening an output stream does not. The
    // default bytes are just enough to make the file exist for the sounds.
    void writeFile(const std::string& path, const std::string& bytes = "RIFF") {
        std::filesystem::create_directories((update_ / path).parent_path());
        std::ofstream(update_ / path, std::ios::binary) << bytes;
    }
    // A PNG header of that size, which is all the headless engine reads of a picture.
    void writePicture(const std::string& path, int w, int h) {
        std::string bytes = "\x89PNG\r\n\x1a\n";
        // PNG stores its integers with the highest byte first, so 456 (0x1C8) is written as 00 00
        // 01 C8.
        auto be32 = [&bytes](uint32_t v) {
            for (int s = 24; s >= 0; s -= 8) bytes.push_back(static_cast<char>((v >> s) & 0xff));
        };
        // The length of the header chunk's data: 4 bytes of width, 4 of height and the 5 single
        // bytes after them.
        be32(13);
        bytes += "IHDR";
        be32(static_cast<uint32_t>(w));
        be32(static_cast<uint32_t>(h));
        // The length is passed explicitly because the literal contains zero bytes; built from the
        // pointer alone, the string would end after two characters.
        bytes += std::string("\x08\x06\x00\x00\x00", 5);
        be32(0);
        writeFile(path, bytes);
    }

    // Gives the screen's root, or null if none was made. Without an argument the player's map is
    // shown; with a world number the screen starts on that world's page. The frame that follows is
    // part of the opening, so later frame counts start one frame in.
    engine::Node* open(std::optional<int> world = std::nullopt) {
        engine::Node* root = UI_Map_Current(world);
        if (root) scene->addChild(root);
        frames(1);
        return root;
    }
    // Starts from the current main node on each call, so it follows a reopened screen. A pointer
    // taken earlier belongs to the screen that was open then.
    static engine::Node* widget(int tag) { return FindWidByTag(getMapCurrentMainNode(), tag); }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    static engine::ListView* list() { return static_cast<engine::ListView*>(widget(kMapListTag)); }
    // The picture's path without the kPics prefix, or an empty string for a node that is not a
    // sprite. The prefix is cut by length and not compared, and substr throws if the path is
    // shorter than it.
    static std::string file(engine::Node* n) {
        auto* s = dynamic_cast<engine::Sprite*>(n);
        return s ? s->getFile().substr(std::string(kPics).size()) : std::string();
    }
    // The label drawn above a marker: the text child of the picture nearest above it.
    static engine::Text* labelOf(engine::Node* marker) {
        engine::Text* best = nullptr;
        float bestD = 1e9f;
        for (engine::Node* c : widget(kMapPictureTag)->getChildren()) {
            auto* t = dynamic_cast<engine::Text*>(c);
            if (!t) continue;
            // Labels are expected 10, 20 or 30 pixels above their marker, so 9 to 31 takes in all
            // three with a pixel to spare for rounding.
            const float dy = t->getPositionY() - marker->getPositionY();
            if (dy < 9 || dy > 31) continue;
            // The sideways distance counts too, because a label near an edge is shifted. The NPC
            // at x 0 has its label at x 32 and 30 up, a distance of 62, and it is still found as
            // long as no other label in the band is nearer.
            const float d = std::abs(t->getPositionX() - marker->getPositionX()) + dy;
            if (d < bestD) bestD = d, best = t;
        }
        return best;
    }
    // The rich text set on each row of the list, in list order.
    std::vector<std::string> rows() const {
        // The record of texts grows through a whole test, so the last entry for a node is its
        // present text. A row that never got a text gives an empty string, which keeps the result
        // aligned with the list's indices.
        std::vector<std::string> out;
        for (engine::Widget* row : list()->getItems()) {
            engine::Node* text = FindWidByTag(row, kMapRowTextTag);
            std::string last;
            for (const auto& [w, t] : rich)
                if (w == text) last = t;
            out.push_back(last);
        }
        return out;
    }
    // The index counts from 0. A frame passes before the touch so that a list just refilled by a
    // tab has been through one update.
    void tapRow(int index) {
        frames(1);
        tap(FindWidByTag(list()->getItem(index), kMapRowTouchTag));
    }
    // The tags of the path dots on the picture, sorted so that the order of the children does not
    // matter. The picture's file tells dots from other markers, and the tag condition drops
    // untagged ones.
    std::vector<int> dots() const {
        std::vector<int> out;
        for (engine::Node* c : widget(kMapPictureTag)->getChildren())
            if (c->getTag() > 0 && file(c) == "map/dt_06_6.png") out.push_back(c->getTag());
        std::sort(out.begin(), out.end());
        return out;
    }
    // Counts the effect calls since SetUp cleared the log, so expectations within a test add up.
    // The rfind from position 0 is a starts-with test.
    static int sounds(const std::string& name) {
        int n = 0;
        for (const std::string& call : engine::nullAudio().calls())
            n += call.rfind("playEffect ", 0) == 0 && call.find(name) != std::string::npos;
        return n;
    }
    // The id of the latest message, or 0 when there is none. A repeat of the same message looks
    // the same here, so a test that expects it twice resets the list in between.
    static int shown() {
        const auto& recent = sysMsgRecentList();
        return recent.empty() ? 0 : recent.back()._nMsgId;
    }
    // The flight requests sent so far, in sending order. They are never cleared, so a size that
    // has not grown shows that a tap sent no further request.
    std::vector<netData::stQueryFlyMove> flights() const {
        std::vector<netData::stQueryFlyMove> out;
        for (const auto& m : socket.sent()) {
            netData::stQueryFlyMove body;
            if (m.cmd == make_cmd(2, 63) && body.ParseFromString(m.body)) out.push_back(body);
        }
        return out;
    }

    struct Rich {
        engine::Node* widget;
        std::string text;
    };
    std::vector<Rich> rich;
    bool autoFight = false;
    WorldHudHooks saved_;
};

// The two colour prefixes the screen puts before a row's text: gold when the role meets the
// requirement, red when it does not. They must match the screen's own markup exactly, since rows
// are compared as whole strings.
std::string gold(const std::string& t) { return "</F1,22,246-208-162-255,noneF/>" + t; }
std::string red(const std::string& t) { return "</F1,22,252-0-0-255,noneF/>" + t; }

// Covers the first opening as a whole. Reincarnation 2 is set beforehand because the gate labels
// take their colour from it while the screen is being built.
TEST_F(MapScreenTest, TheCurrentMapShowsEveryNpcMonsterAndGateWithItsMarkerAndLabel) {
    g_setReincarnateLevel(2);
    ASSERT_TRUE(open());
    EXPECT_EQ(getMapCurrentMainNode()->getParent(), scene.get());
    EXPECT_FALSE(Get_FULLSCREEN_UI_OPEN_MODE());
    ASSERT_TRUE(mapScreenScale());
    // World units per picture pixel: 114 * 64 / 456 = 16 across and 82 * 64 / 328 = 16 down.
    EXPECT_DOUBLE_EQ(mapScreenScale()->first, 16);
    EXPECT_DOUBLE_EQ(mapScreenScale()->second, 16);
    engine::Node* pictureNode = widget(kMapPictureTag);
    EXPECT_FLOAT_EQ(pictureNode->getContentSize().width, 456);

    // The arrow at the role's pixel, turned by its facing.
    ASSERT_TRUE(mapScreenArrow());
    EXPECT_FLOAT_EQ(mapScreenArrow()->getPositionX(), (57 * 64 + 32) / 16.0f);
    // Map cells count down from the top while node positions count up from the bottom, hence the
    // subtraction: 328 - 2656 / 16 = 162.
    EXPECT_FLOAT_EQ(mapScreenArrow()->getPositionY(), 328 - (41 * 64 + 32) / 16.0f);
    // Facing 2 gives 90 degrees, and the tracker test expects 180 for facing 4, so one facing step
    // is 45 degrees.
    EXPECT_FLOAT_EQ(mapScreenArrow()->getRotation(), 90);
    EXPECT_EQ(mapScreenArrow()->getLocalZOrder(), 3);

    // The beast-hunt NPC and the NPC of another map are left out.
    ASSERT_EQ(mapScreenNpcs().size(), 2u);
    const MapNpcEntry& chief = mapScreenNpcs()[0];
    EXPECT_EQ(file(chief.Sprite.get()), "map/dt_06_4.png");
    EXPECT_FLOAT_EQ(chief.Sprite->getPositionX(), 30 * 4);
    EXPECT_FLOAT_EQ(chief.Sprite->getPositionY(), 328 - 28 * 4);
    ASSERT_TRUE(labelOf(chief.Sprite.get()));
    EXPECT_EQ(labelOf(chief.Sprite.get())->getString(), "村长");
    EXPECT_FLOAT_EQ(labelOf(chief.Sprite.get())->getPositionY(), chief.Sprite->getPositionY() + 30);
    EXPECT_EQ(labelOf(chief.Sprite.get())->getLocalZOrder(), 6);

    // Outside 2301 to 2350 every monster has one marker at its table cell and a red plain name.
    ASSERT_EQ(mapScreenMonsters().size(), 3u);
    // On an ordinary map the elite shares the ordinary monster's picture and only the boss has its
    // own. On a mission map the elite gets a third one.
    const std::string monsterMarkers[] = {"map/dt_06_3.png", "map/dt_06_5.png", "map/dt_06_3.png"};
    for (size_t i = 0; i < 3; ++i) {
        const MapMonsterEntry& m = mapScreenMonsters()[i];
        EXPECT_EQ(file(m.Sprite.get()), monsterMarkers[i]);
        engine::Text* label = labelOf(m.Sprite.get());
        ASSERT_TRUE(label) << i;
        EXPECT_EQ(label->getString(), m.MonsterName);
        EXPECT_EQ(label->getColor(), g_color.Red);
        EXPECT_FLOAT_EQ(label->getPositionY(), m.Sprite->getPositionY() + 20);
    }

    // Gates: the destination without a row is left out; the others' labels by need.
    struct GateCase {
        std::string label;
        engine::Color3B colour;
        std::string marker;
    };
    // In table order, without gate 24. The label's colour depends on the reincarnation but not on
    // the level: the role is level 9 and the label of map 1006, which needs 10, is still pale
    // gold, while its list row is red.
    const GateCase gates[] = {
        {"福地 二转", g_color.PaleGold, "map/dt_05_2.png"},
        {"炼狱 数据待配置", g_color.Red, "map/dt_05_2.png"},
        {"主城(10~20)", g_color.PaleGold, "map/dt_05_2.png"},
        {"首领(50~60)", g_color.PaleGold, "map/dt_05.png"},
    };
    ASSERT_EQ(mapScreenGates().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const MapGateEntry& g = mapScreenGates()[i];
        EXPECT_EQ(file(g.sprite.get()), gates[i].marker);
        EXPECT_EQ(g.sprite->getLocalZOrder(), 5);
        engine::Text* label = labelOf(g.sprite.get());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->getString(), gates[i].label);
        EXPECT_EQ(label->getColor(), gates[i].colour);
    }
    EXPECT_EQ(log.count("gate 24 leads to map 7777, which has no mydb_mapinfo_tbl row; not shown"), 1);

    // The NPC list shows first; its labels by the edges: the one at x 0 is kept inside.
    EXPECT_EQ(mapScreenTab(), MapListTab::Npc);
    EXPECT_EQ(rows(), (std::vector<std::string>{gold("村长"), gold("渡口")}));
    // The marker is at x 0 and the label is 64 wide, so its centre moves to 32, half its width.
    EXPECT_FLOAT_EQ(labelOf(mapScreenNpcs()[1].Sprite.get())->getPositionX(), 32);
}

// Calls the two placement functions directly. The screen must be open because the limits are those
// of its picture, 456 by 328.
TEST_F(MapScreenTest, LabelsStayInsideThePicture) {
    ASSERT_TRUE(open());
    struct Case {
        float x, y;
        MapLabelKind kind;
        float cx, cy;
    };
    // Across, the centre stays between 32 and 456 - 32 = 424. Upwards, an NPC label goes 30 above
    // and a monster label 20, provided 10 more pixels fit under 328: 288 + 30 + 10 just fits,
    // whereas 300 + 20 + 10 = 330 does not and falls back to 10 above.
    const Case cases[] = {
        {5, 100, MapLabelKind::Npc, 32, 130},       // by the left edge
        {32, 100, MapLabelKind::Monster, 32, 120},  // exactly half a label in
        {450, 100, MapLabelKind::Npc, 424, 130},    // by the right edge
        {200, 288, MapLabelKind::Npc, 200, 318},      // 40 under the top: room for 30 + 10
        {200, 300, MapLabelKind::Npc, 200, 310},      // by the top: 10 above
        {200, 298, MapLabelKind::Monster, 200, 318},  // 30 under the top: room for 20 + 10
        {200, 300, MapLabelKind::Monster, 200, 310},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Move_Name_AdaptX(c.x, 64, 12), c.cx) << c.x;
        EXPECT_FLOAT_EQ(Move_Name_AdaptY(c.y, 20, c.kind), c.cy) << c.y;
    }
}

TEST_F(MapScreenTest, RowTextsFollowTheMapTheLevelsAndTheReincarnation) {
    // Adds an ordinary monster above the role's level. This shows that an ordinary monster keeps
    // its level text on both sides and changes colour alone.
    writeTable("wx2_mydb_monster_tbl", R"({
        "10": {"MapID": 1004, "Type": 1, "MonsterName": "野狼_1", "Level": 3},
        "11": {"MapID": 1004, "Type": 0, "MonsterName": "熊王_2", "Level": 10},
        "12": {"MapID": 1004, "Type": 3, "MonsterName": "狼王", "Level": 8},
        "13": {"MapID": 1004, "Type": 1, "MonsterName": "猛虎", "Level": 20}})");
    g_setReincarnateLevel(1);
    ASSERT_TRUE(open());
    tap(widget(kMapMonsterTabTag));
    EXPECT_EQ(mapScreenTab(), MapListTab::Monster);
    // Level 9: at or above a boss or elite shows its kind, below it its level.
    EXPECT_EQ(rows(), (std::vector<std::string>{gold("野狼 3级"), red("熊王 10级"), gold("狼王 精英"),
                                                red("猛虎 20级")}));
    tap(widget(kMapGateTabTag));
    // With reincarnation 1 and level 9 no requirement is met, so all four rows are red. A gate
    // that asks for a reincarnation names that and not its level.
    EXPECT_EQ(rows(), (std::vector<std::string>{red("福地 二转"), red("炼狱 数据待配置"),
                                                red("主城 10级"), red("首领 50级")}));
    g_setReincarnateLevel(2);
    role().Attribute->Level = 50;
    // Row texts are made when the list is filled, and a tap on the active tab does nothing, so the
    // test goes to another tab and back to see the new level. Map 2204 then turns gold at level 50
    // although its row also says 68, because the reincarnation decides.
    tap(widget(kMapNpcTabTag));
    tap(widget(kMapGateTabTag));
    EXPECT_EQ(rows(), (std::vector<std::string>{gold("福地 二转"), red("炼狱 数据待配置"),
                                                gold("主城 10级"), gold("首领 50级")}));
}

TEST_F(MapScreenTest, BossesAndElitesOfMissionMapsAreMarkedAtEverySpawnPoint) {
    // The boss and the elite have the table cell (1, 1), which must not be used; their cells come
    // from the spawn list. The ordinary monster has its real cell here.
    writeTable("wx2_mydb_monster_tbl", R"({
        "40101": {"MapID": 2305, "Type": 0, "MonsterName": "领主_1", "Level": 80, "PointX": 1, "PointY": 1},
        "40102": {"MapID": 2305, "Type": 3, "MonsterName": "统领", "Level": 5, "PointX": 1, "PointY": 1},
        "40103": {"MapID": 2305, "Type": 1, "MonsterName": "小妖", "Level": 75, "PointX": 36, "PointY": 20}})");
    auto header = std::make_shared<Map_Info_Data>();
    header->Width = 114;
    header->Height = 82;
    // Map 2305 borrows picture 1004, the one picture SetUp has written.
    header->Path = kMap;
    Map_Info_System().put(2305, header);
    auto spawns = std::make_shared<Map_Monster_Data>();
    // The boss's points are deliberately mixed with the others. The screen groups them by monster
    // and keeps the spawn order within a group, so entry 1 is the boss's second point, (12, 36).
    spawns->Group = {{40101, 30, 12}, {40102, 8, 6}, {40101, 12, 36}, {40103, 36, 20}, {40101, 48, 38}};
    spawns->Count = 5;
    Map_Monster_System().put(2305, spawns);
    GameScene_SetNowMapID(2305);
    ASSERT_TRUE(open());
    const auto& m = mapScreenMonsters();
    ASSERT_EQ(m.size(), 5u);
    for (size_t i : {0u, 1u, 2u}) {
        EXPECT_EQ(m[i].ID, 40101);
        EXPECT_EQ(file(m[i].Sprite.get()), "map/dt_06_5.png");
        EXPECT_EQ(labelOf(m[i].Sprite.get())->getString(), "领主 BOSS");
        EXPECT_EQ(labelOf(m[i].Sprite.get())->getColor(), g_color.LightRed);
    }
    EXPECT_EQ(m[1].PointX, 12);
    EXPECT_EQ(m[1].PointY, 36);
    EXPECT_EQ(file(m[3].Sprite.get()), "map/dt_06.png");
    EXPECT_EQ(labelOf(m[3].Sprite.get())->getColor(), g_color.Yellow);
    // An ordinary monster at its table cell with its plain name in red.
    EXPECT_EQ(m[4].PointX, 36);
    EXPECT_EQ(labelOf(m[4].Sprite.get())->getString(), "小妖");
    EXPECT_EQ(labelOf(m[4].Sprite.get())->getColor(), g_color.Red);
    tap(widget(kMapMonsterTabTag));
    // Below a mission map's boss its kind shows in red.
    EXPECT_EQ(rows()[0], red("领主 BOSS"));
    // Each marker has its own row, so the boss's three points fill rows 0 to 2 and the elite comes
    // at index 3.
    EXPECT_EQ(rows()[3], gold("统领 精英"));
    EXPECT_EQ(rows()[4], red("小妖 75级"));

    // Without its spawn list the bosses and elites lose their markers, with one line.
    CloseUI_Map_Current();
    writeTable("wx2_mydb_monster_tbl", R"({
        "40101": {"MapID": 2306, "Type": 0, "MonsterName": "领主", "Level": 80},
        "40102": {"MapID": 2306, "Type": 3, "MonsterName": "统领", "Level": 5},
        "40103": {"MapID": 2306, "Type": 1, "MonsterName": "小妖", "Level": 75}})");
    Map_Info_System().put(2306, header);
    GameScene_SetNowMapID(2306);
    ASSERT_TRUE(open());
    // Only the ordinary monster remains, as its place comes from the table and not from the spawn
    // list.
    EXPECT_EQ(mapScreenMonsters().size(), 1u);
    EXPECT_EQ(log.count("map 2306 has no spawn list; its bosses and elites are not marked"), 1);
}

TEST_F(MapScreenTest, WithoutHeaderOrPictureTheScreenOpensWithItsRowsAndNoMarkers) {
    // Map 7777 has no header; 9998 has one but no picture.
    writeTable("mydb_npcgen_tbl", R"({
        "1": {"MapID": 7777, "NpcName": "甲"}, "2": {"MapID": 7777, "NpcName": "乙"},
        "3": {"MapID": 9998, "NpcName": "甲"}, "4": {"MapID": 9998, "NpcName": "乙"}})");
    auto header = std::make_shared<Map_Info_Data>();
    header->Width = 114;
    header->Height = 82;
    header->Path = 9998;
    Map_Info_System().put(9998, header);
    // One pass for each reason. In both, the entries and their list rows exist while the sprite
    // pointer is null, so code that walks the entries has to check the sprite before using it.
    for (int without : {0, 1}) {
        SCOPED_TRACE(without);
        if (without == 0) {
            GameScene_SetNowMapID(7777);
        } else {
            GameScene_SetNowMapID(9998);
        }
        ASSERT_TRUE(open());
        EXPECT_FALSE(mapScreenScale());
        EXPECT_FALSE(mapScreenArrow());
        EXPECT_EQ(mapScreenNpcs().size(), 2u);
        EXPECT_FALSE(mapScreenNpcs()[0].Sprite);
        EXPECT_EQ(rows().size(), 2u);
        CloseUI_Map_Current();
    }
    EXPECT_EQ(log.count("map 7777 has no map header; nothing is marked on its picture"), 1);
    EXPECT_EQ(log.count("map 9998 has no small-map picture; nothing is marked on it"), 1);
}

// SetUp leaves the role's VIP level unset, which puts it below one. One opening serves all three
// tabs, since walking does not close the screen.
TEST_F(MapScreenTest, BelowVipOneARowWalksTheRoleThereAndTheScreenStays) {
    struct Case {
        int tab;
        int row;
        int route;
        MapCell target;
    };
    const Case cases[] = {
        {kMapNpcTabTag, 0, -10, {30, 28}},
        {kMapMonsterTabTag, 1, -13, {100, 17}},
        {kMapGateTabTag, 2, -11, {110, 40}},
    };
    ASSERT_TRUE(open());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.route);
        autoFight = true;
        // Empties the path of the previous case, so a path found after the tap comes from this
        // tap.
        Player_AStar(Player_GetMainRole()).clear();
        tap(widget(c.tab));
        tapRow(c.row);
        EXPECT_FALSE(autoFight) << "auto-fight stops first";
        EXPECT_EQ(getMissionListNum(), c.route);
        const WayStack& stack = Player_AStar(Player_GetMainRole());
        ASSERT_FALSE(stack.empty());
        // The path is a stack: the next step is taken from the back, so the entry at the front is
        // reached last. The cell (-1, -1) is no place on the map but marks what to do on arrival.
        EXPECT_EQ(stack.front(), (MapCell{-1, -1})) << "the arrival action under the walk";
        ASSERT_TRUE(mapScreenHighlight());
        EXPECT_EQ(mapScreenHighlight()->getParent(), list()->getItem(c.row));
        EXPECT_FLOAT_EQ(mapScreenHighlight()->getPositionX(), 10);
        EXPECT_TRUE(getMapCurrentMainNode());
    }
    // The walks are started on the client alone; none of the three taps sends a message.
    EXPECT_TRUE(socket.sent().empty());
}

TEST_F(MapScreenTest, FromVipOneNpcAndGateRowsFlyAndCloseAMonsterRowMovesAndStays) {
    role().VIPLevel = 1;
    ASSERT_TRUE(open());
    tap(widget(kMapMonsterTabTag));
    tapRow(1);
    // A monster row sends its map and cell with NPC id 0. Row 1 is monster 11, at (100, 17).
    const auto move = socket.last<netData::stMomentMove>(make_cmd(2, 141));
    EXPECT_EQ(move.dwmapid(), kMap);
    EXPECT_EQ(move.dwnpcid(), 0);
    EXPECT_EQ(move.swx(), 100);
    EXPECT_EQ(move.swy(), 17);
    EXPECT_FALSE(move.has_dwtargettype());
    EXPECT_TRUE(Mission_Change);
    EXPECT_TRUE(getMapCurrentMainNode());

    // Cleared by hand before each step, so that finding it true again proves the next tap set it.
    Mission_Change = false;
    tap(widget(kMapNpcTabTag));
    tapRow(0);
    ASSERT_EQ(flights().size(), 1u);
    EXPECT_EQ(flights()[0].flytype(), 1);
    // The parameter is the row's key in its own table: NPC 1 here with fly type 1, gate 23 below
    // with fly type 0.
    EXPECT_EQ(flights()[0].parmvalue(), 1);
    EXPECT_TRUE(Mission_Change);
    EXPECT_FALSE(getMapCurrentMainNode());

    Mission_Change = false;
    ASSERT_TRUE(open());
    tap(widget(kMapGateTabTag));
    // Index 3 is gate 23, the last of the four shown, since gate 24 is left out for want of its
    // map row.
    tapRow(3);
    ASSERT_EQ(flights().size(), 2u);
    EXPECT_EQ(flights()[1].flytype(), 0);
    EXPECT_EQ(flights()[1].parmvalue(), 23);
    EXPECT_TRUE(Mission_Change);
    EXPECT_FALSE(getMapCurrentMainNode());
    EXPECT_TRUE(Player_AStar(Player_GetMainRole()).empty()) << "nothing walks";
}

TEST_F(MapScreenTest, TheTrackerRedrawsTheDotsOnlyWhenThePathsLengthChanges) {
    ASSERT_TRUE(open());
    WayStack& path = Player_AStar(Player_GetMainRole());
    // Stored from the destination back to the next step, so the last cell (58, 41) is the one
    // beside the role at (57, 41). An entry's dot has its position counted from 1 as tag; entry 1
    // is the arrival and gets none, which leaves 2, 3 and 4.
    path = {{-1, -1}, {60, 41}, {59, 41}, {58, 41}};
    // 18 frames are 0.3 s in these tests, so 30 are half a second, the wait used for one tracker
    // tick. The extra frame makes sure the first tick has passed.
    frames(31);
    EXPECT_EQ(dots(), (std::vector<int>{2, 3, 4}));
    engine::Node* dot4 = widget(kMapPictureTag)->getChildByTag(4);
    EXPECT_FLOAT_EQ(dot4->getPositionX(), 58 * 4);
    EXPECT_FLOAT_EQ(dot4->getScale(), 0.8f);

    // One cell less: its dot goes, the others stay as they are.
    engine::Node* dot2 = widget(kMapPictureTag)->getChildByTag(2);
    path.pop_back();
    role().FaceTo = 4;
    frames(30);
    EXPECT_EQ(dots(), (std::vector<int>{2, 3}));
    // The same node as before, not merely an equal one: losing one cell removes one dot and
    // redraws nothing. The arrow is turned in the same tick.
    EXPECT_EQ(widget(kMapPictureTag)->getChildByTag(2), dot2);
    EXPECT_FLOAT_EQ(mapScreenArrow()->getRotation(), 180);

    // As many entries as before, elsewhere: the old dots stay.
    path = {{-1, -1}, {10, 10}, {11, 10}};
    frames(30);
    // Three entries before and three now, so the tracker sees no change. Dot 3 stays at 59 * 4 =
    // 236 and does not move to 11 * 4 = 44.
    EXPECT_FLOAT_EQ(widget(kMapPictureTag)->getChildByTag(3)->getPositionX(), 59 * 4);

    // Longer, then two shorter: all drawn anew; an empty path leaves them.
    path = {{-1, -1}, {10, 10}, {11, 10}, {12, 10}, {13, 10}};
    frames(30);
    EXPECT_EQ(dots(), (std::vector<int>{2, 3, 4, 5}));
    // Keeps the first three entries. Dropping from 5 to 3 is more than one step, so the dots are
    // redrawn and dot 3 now lies at 44.
    path.resize(3);
    frames(30);
    EXPECT_EQ(dots(), (std::vector<int>{2, 3}));
    EXPECT_FLOAT_EQ(widget(kMapPictureTag)->getChildByTag(3)->getPositionX(), 11 * 4);
    path.clear();
    frames(30);
    EXPECT_EQ(dots(), (std::vector<int>{2, 3}));
    path = {{-1, -1}};
    frames(30);
    EXPECT_TRUE(dots().empty()) << "only the arrival is left";

    // The world page ends the tracker at its next tick.
    auto trackers = [] {
        // Counts the running timers whose info carries the tracker's name, so a tracker left
        // behind by an earlier opening would show up as a second one.
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) n += t.cinfo.find("区域地图更新") != std::string::npos;
        return n;
    };
    EXPECT_EQ(trackers(), 1);
    showWorldMap();
    frames(31);
    EXPECT_EQ(trackers(), 0);
}

TEST_F(MapScreenTest, TabsRefillTheListAndTheThumbSpansTheShareOfTheListThatShows) {
    // Twenty rows with keys 100 to 119, enough to overflow the list; the comma goes before every
    // row but the first to keep the JSON valid.
    std::string monsters = "{";
    for (int i = 0; i < 20; ++i)
        monsters += (i ? "," : "") + std::string("\"") + std::to_string(100 + i) +
                    R"(": {"MapID": 1004, "Type": 1, "MonsterName": "m", "Level": 1})";
    writeTable("wx2_mydb_monster_tbl", monsters + "}");
    ASSERT_TRUE(open());
    ASSERT_TRUE(mapScreenThumb());
    EXPECT_EQ(mapScreenThumb()->getParent(), widget(kMapScrollTrackTag));
    EXPECT_FLOAT_EQ(mapScreenThumb()->getAnchorPoint().x, -0.4f);
    EXPECT_FLOAT_EQ(mapScreenThumb()->getPositionY(), widget(kMapScrollTrackTag)->getContentSize().height);
    // The full scale, used when every row fits in the list. With more rows it is multiplied by the
    // list's height over the height of all rows, so rows twice as tall as the list would halve it.
    EXPECT_FLOAT_EQ(mapScreenThumb()->getScaleY(), 2.0778443113772456f) << "two rows fit";

    tap(widget(kMapMonsterTabTag));
    ASSERT_EQ(list()->getItemCount(), 20u);
    const float rowH = list()->getItem(0)->getContentSize().height;
    const float listH = list()->getContentSize().height;
    EXPECT_NEAR(mapScreenThumb()->getScaleY(), 2.0778443113772456 * listH / (20 * rowH), 1e-5);
    // A row's tag is its index plus 1.
    EXPECT_EQ(list()->getItem(4)->getTag(), 5);

    // A tap on the active tab changes nothing.
    tapRow(0);
    ASSERT_TRUE(mapScreenHighlight());
    engine::Widget* first = list()->getItem(0);
    tap(widget(kMapMonsterTabTag));
    // The same row object shows that the list was not refilled. A refill would have dropped the
    // highlight too, as the change to the NPC tab does next.
    EXPECT_EQ(list()->getItem(0), first);
    EXPECT_TRUE(mapScreenHighlight());
    tap(widget(kMapNpcTabTag));
    EXPECT_FALSE(mapScreenHighlight());
    EXPECT_EQ(list()->getItemCount(), 2u);
}

TEST_F(MapScreenTest, TheWorldPageFliesToItsAreasWithBadgesAndOneBobbingHead) {
    g_setReincarnateLevel(2);
    // The head on world 9's area 103 (map 1004): no badges on world 9.
    ASSERT_TRUE(open());
    // The page is that of the world whose area row lists the player's map, here 9. The page is
    // settled at the opening even though the current map is what shows.
    EXPECT_EQ(mapScreenWorldPage(), 9);
    EXPECT_FALSE(mapScreenShowsWorld());
    tap(widget(kMapWorldPageTabTag));
    EXPECT_TRUE(mapScreenShowsWorld());
    EXPECT_FALSE(widget(kMapViewFrameTag)->isVisible());
    EXPECT_TRUE(widget(29991)->isVisible());
    EXPECT_FALSE(widget(28106)->isVisible());
    EXPECT_EQ(static_cast<engine::ImageView*>(widget(kMapVipTag))->getFile(),
              std::string(kPics) + "map/dt_03_00_02_02_3.png");
    ASSERT_TRUE(mapWorldHeadIcon());
    EXPECT_EQ(mapWorldHeadIcon()->getParent(), widget(59267));
    EXPECT_EQ(mapWorldHeadIcon()->getTag(), kMapHeadIconTag);
    EXPECT_EQ(file(mapWorldHeadIcon()), "map/dt_09.png");
    EXPECT_EQ(widget(54186)->getLocalZOrder(), 999999);
    // Each button has one child of its own, and the head adds a second to that of area 103 alone.
    // A badge would raise the count as well, so this also shows that the page has none.
    for (const MapAreaButton& a : mapworld::kWorld9) EXPECT_EQ(widget(a.buttonTag)->getChildrenCount(), a.areaId == 103 ? 2u : 1u);
    const int timer = mapWorldHeadTimer();
    tap(widget(kMapCurrentTabTag));
    EXPECT_TRUE(widget(kMapViewFrameTag)->isVisible());
    tap(widget(kMapWorldPageTabTag));
    EXPECT_EQ(mapWorldHeadTimer(), timer) << "one head and one timer in an opening";
    // Ten pixels up and down.
    const float baseY = widget(59267)->getContentSize().height / 2;
    float high = baseY;
    for (int i = 0; i < 80; ++i) {
        frames(1);
        high = std::max(high, mapWorldHeadIcon()->getPositionY());
    }
    EXPECT_NEAR(high - baseY, 10, 0.2);

    // A press draws the button at half size; a release off it still asks for the flight.
    autoFight = true;
    engine::Node* area = widget(60846);  // area 102, default map 1002
    engine::input().touchBegan(0, centre(area));
    EXPECT_FLOAT_EQ(area->getScale(), 0.5f);
    // The point lies far outside the button. The flight is still asked for and the button returns
    // to full size, so lifting the finger elsewhere does not cancel the press.
    engine::input().touchEnded(0, {2000, 2000});
    EXPECT_FLOAT_EQ(area->getScale(), 1);
    ASSERT_EQ(flights().size(), 1u);
    EXPECT_EQ(flights()[0].flytype(), 4);
    // The area's id goes into the message, while the selected map noted on the client is the
    // area's default map, 1002.
    EXPECT_EQ(flights()[0].parmvalue(), 102);
    EXPECT_EQ(getMapFly(), 1);
    EXPECT_EQ(getMapSelectedID(), 1002);
    EXPECT_FALSE(autoFight);
    EXPECT_TRUE(getMapCurrentMainNode()) << "the screen stays";

    // Stunned: message 200048, no flight, nothing changed.
    role().Stun = 1;
    // Put back to -1 so that the stunned tap can be shown to leave it alone; the selected map must
    // likewise stay at 1002 from the earlier press.
    setMapFly(-1);
    tap(widget(19147));
    EXPECT_EQ(shown(), 200048);
    EXPECT_EQ(flights().size(), 1u);
    EXPECT_EQ(getMapFly(), -1);
    EXPECT_EQ(getMapSelectedID(), 1002);

    // World 1 from the world map: badges by need, none for 0, an empty text without its row;
    // no head, the player's map being elsewhere; the VIP picture of VIP 1.
    role().Stun = 0;
    role().VIPLevel = 1;
    // Drops the texts of the first opening, so a badge below can match only what this opening set.
    rich.clear();
    ASSERT_TRUE(open(1));
    EXPECT_TRUE(mapScreenShowsWorld());
    EXPECT_TRUE(widget(28106)->isVisible());
    EXPECT_FALSE(mapWorldHeadIcon());
    EXPECT_EQ(static_cast<engine::ImageView*>(widget(kMapVipTag))->getFile(),
              std::string(kPics) + "map/dt_03_00_02_02_4.png");
    struct Badge {
        int tag;
        std::string text;  // "-": no badge
    };
    // With reincarnation 2, needs of one and two are white and three is red. A need of 0 draws no
    // badge, whereas a need without a name row draws the badge with an empty text.
    const Badge badges[] = {{44875, "-"},
                            {10917, "</F0,20,255-255-255-255,noneF/>一转"},
                            {40547, "</F0,20,255-255-255-255,noneF/>二转"},
                            {58067, "</F0,20,252-0-0-255,noneF/>三转"},
                            {31988, ""}};
    for (const Badge& b : badges) {
        SCOPED_TRACE(b.tag);
        engine::Node* button = widget(b.tag);
        engine::Node* badge = nullptr;
        for (engine::Node* c : button->getChildren())
            if (file(c) == "zhuanshen/zs_15_00.png") badge = c;
        if (b.text == "-") {
            EXPECT_FALSE(badge);
            continue;
        }
        ASSERT_TRUE(badge);
        // The badge starts 10 pixels in from the button's left edge and hangs directly under its
        // bottom edge, as positions are those of the badge's centre.
        EXPECT_FLOAT_EQ(badge->getPositionX(), badge->getContentSize().width / 2 + 10);
        EXPECT_FLOAT_EQ(badge->getPositionY(), -badge->getContentSize().height / 2);
        ASSERT_EQ(badge->getChildrenCount(), 1u);
        std::string text;
        for (const Rich& r : rich)
            if (r.widget == badge->getChildren()[0]) text = r.text;
        EXPECT_EQ(text, b.text);
    }
    // The current-map view still shows the player's map.
    tap(widget(kMapCurrentTabTag));
    EXPECT_EQ(mapScreenNpcs().size(), 2u);
    EXPECT_EQ(mapScreenWorldPage(), 1);
}

TEST_F(MapScreenTest, CrossServerModeKeepsOnlyTheWorldMapButtonAndSoundsComeFromThreeButtons) {
    ASSERT_TRUE(open());
    // With the frame that open() runs, this passes the 0.3 s after which the opening sound is due.
    frames(18);
    EXPECT_EQ(sounds("sound/interface.wav"), 1) << "0.3 s after the opening";
    // Set after the opening, so the mode is looked at when a tab is tapped and not only when the
    // screen is built.
    SpanService = true;
    tap(widget(kMapWorldPageTabTag));
    EXPECT_EQ(shown(), 380233);
    EXPECT_FALSE(mapScreenShowsWorld());
    // Empties the recent list, so the second 380233 has to come from the next tap.
    resetSysMsg();
    tap(widget(kMapWorldMapTabTag));
    EXPECT_EQ(shown(), 380233);
    EXPECT_TRUE(getMapCurrentMainNode());
    // The refused world-page tab still clicks, while the refused world-map tab is silent; the
    // count after both taps is 1.
    EXPECT_EQ(sounds("sound/button.wav"), 1) << "the world-page tab's";
    tap(widget(kMapCurrentTabTag));
    EXPECT_EQ(sounds("sound/button.wav"), 2);
    tap(widget(kMapNpcTabTag));
    tap(widget(kMapMonsterTabTag));
    EXPECT_EQ(sounds("sound/button.wav"), 2) << "the list tabs are silent";

    tap(widget(kMapWorldMapButtonTag));
    EXPECT_FALSE(getMapCurrentMainNode());
    EXPECT_TRUE(worldMapRoot());
    EXPECT_EQ(sounds("sound/button.wav"), 2);
    // Switched off before the world map is closed, so the openings that follow run in ordinary
    // mode.
    SpanService = false;
    CloseUI_WorldMap();

    // The close button sounds; the forced guide's close-all and a reopening close it too.
    ASSERT_TRUE(open());
    tap(widget(kMapCloseTag));
    EXPECT_FALSE(getMapCurrentMainNode());
    EXPECT_EQ(sounds("sound/button.wav"), 3);
    // The references keep both screens alive. Without them the first could be gone by the time its
    // parent is read, or the second could take over its address and make the comparison
    // meaningless.
    engine::Ref<engine::Node> first = open();
    engine::Ref<engine::Node> second = open();
    EXPECT_NE(first.get(), second.get());
    EXPECT_FALSE(first->getParent());
    // The entry is looked up by name, so the screen has to be registered under exactly this one
    // for a close-all to reach it.
    for (const CloseAllEntry& e : CloseAll_UI_Entries())
        if (e.name == "CloseUI_Map_Current" && e.close) e.close();
    EXPECT_FALSE(getMapCurrentMainNode());
}

TEST_F(MapScreenTest, AWorldPageWithoutItsAreaRowsHidesTheirButtons) {
    // Two rows for the five buttons of world 1. The group is a single number in one and a list
    // parted by a bar in the other, so both forms are read; map 1004 stands only in the list of
    // area 154.
    writeTable("mydb_map_area_tbl", R"({
        "153": {"Worldid": 1, "GroupID": 2021, "DefaultID": 2021, "dwEnterRollLifeLv": 0},
        "154": {"Worldid": 1, "GroupID": "1004|2024", "DefaultID": 2024, "dwEnterRollLifeLv": 0}})");
    ASSERT_TRUE(open());
    EXPECT_EQ(mapScreenWorldPage(), 1) << "the first row listing the map";
    CloseUI_Map_Current();
    ASSERT_TRUE(open(1));
    EXPECT_TRUE(widget(44875)->isVisible());
    EXPECT_FALSE(widget(40547)->isVisible());
    ASSERT_TRUE(mapWorldHeadIcon());
    // The button of area 154, whose group lists the player's map.
    EXPECT_EQ(mapWorldHeadIcon()->getParent(), widget(10917));
    // Five buttons less two rows leaves three lines for each building of the page. The first
    // opening built page 1 as well, although it showed the current map, hence six.
    EXPECT_EQ(log.count("has no mydb_map_area_tbl row; its button is hidden"), 6);  // 3 areas, twice
    CloseUI_Map_Current();
    // An unknown world does not stop the opening: a root is still returned and one line is logged.
    ASSERT_TRUE(open(12));
    EXPECT_EQ(log.count("world 12 has no world page"), 1);
}

}  // namespace
