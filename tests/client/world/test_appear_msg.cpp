// The appearance messages on a world of made-up maps: actors made by 2-2 with their facings,
// names and looks, the player and monster caps, a 2-2 for an actor in view, look changes,
// removals, the server's verdicts on steps and others' walks with their opacity, the map
// change under the loading screen on the virtual clock, and the main role's cell reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/pets/PetHead.h"
#include "client/quests/QuestHud.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/AppearMsg.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/LoginHooks.h"
#include "client/world/MainRolePos.h"
#include "client/world/MapLoad.h"
#include "client/world/MapLoading.h"
#include "client/world/Movement.h"
#include "client/world/World.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

constexpr int kMap = 9401;
constexpr int kOtherMap = 9402;
// The width is shared by the maps and by cellKey. Were they to differ, the keys would name other
// cells than the tests walk on.
constexpr int kWidth = 40;
constexpr int64_t kRoleTmp = 70001;
const ActorKey kRole = playerActorKey(kRoleTmp);
// The command under which the client reports its steps. moves() filters the captured messages by
// it.
constexpr int kMoveCmd = make_cmd(2, 30);
// Templates of the shipped sample rows.
constexpr int64_t kNpcFacingRight = 310401;  // FaceTo 2
constexpr int64_t kNpcNoFacing = 310402;     // FaceTo -1
constexpr int64_t kOrdinary = 420401, kElite = 420402, kBoss = 420403, kExempt3 = 420404;

// Builds one JSON entry of a cell group. Cell (15, 10) becomes 15 + 10 × 40, giving the entry
// "415": 1.
std::string cellKey(int x, int y) { return "\"" + std::to_string(x + y * kWidth) + "\": 1"; }

// Runs the message handlers against a real world with the main role on cell (10, 10). Messages are
// passed to the callbacks directly, and what the client sends back is read from the capturing
// socket.
class AppearMsgTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        // The director is shared by the whole process, so a scene left by an earlier test is
        // dropped before a new one is made and run.
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        for (const char* t : {"wx2_mydb_monster_tbl", "mydb_npcgen_tbl", "mydb_ridefly_tbl"})
            loadDataTable(t);
        // Builds a table of three message rows. The comma is added once the text is longer than
        // its opening brace, and the closing brace follows at the load. The position 2 in each row
        // is the queue that tips() reads.
        std::string rows = "{";
        for (int id : {31000, 31001, 200033}) {
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"m\", \"ENUM_TIPS_TYPE\": 5, \"ENUM_TIPS_POS\": 2}";
        }
        ASSERT_EQ(loadSysMsgText(rows + "}", "test"), 3);
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/loading_2.json"),
                  1);
        // Map 9401: safe cells (12..13, 10), a blocked cell (15, 10), half-transparent (20, 10).
        addMapRows(R"({"9401": {"MapName": "甲", "MapFileName": 9401},
                       "9402": {"MapName": "乙", "MapFileName": 9402}})");
        // The map files are written before createWorld enters the map. The modules with the safe
        // and see-through cells carry the map id in their names, so the second map has neither.
        writeMap(kMap, kWidth, 30, 0, cellKey(15, 10));
        writeModule("9401_Safe", "{\"Count\": 2, \"Group\": {" + cellKey(12, 10) + ", " +
                                     cellKey(13, 10) + "}}");
        writeModule("9401_Trans", "{\"Count\": 1, \"Group\": {" + cellKey(20, 10) + "}}");
        writeMap(kOtherMap, kWidth, 30);
        saved_ = worldHudHooks();
        savedLogin_ = loginHooks();
        ASSERT_TRUE(createWorld(kMap, 10, 10, kRole));
        // The pet test matches a master's name against this one, so the main role needs a known
        // name.
        Player_GetPlayers()->Name = "云中君";
        // The socket starts last, so nothing sent while the world was being made shows up in the
        // counts.
        socket_.emplace();
    }
    void TearDown() override {
        socket_.reset();
        // The tests' lambdas refer to locals that no longer exist here, so both hook sets are put
        // back before the director and the base are torn down.
        worldHudHooks() = saved_;
        loginHooks() = savedLogin_;
        native::GameDirector::getInstance().reset();
        MapTablesFixture::TearDown();
    }
    // The ids of the tips waiting at the screen's centre, in order.
    static std::vector<int> tips() {
        std::vector<int> out;
        for (const auto& e : sysMsgQueue(2)) out.push_back(e.nMsgId);
        return out;
    }
    // Builds a 2-2 message. Kind 1 makes a player, 2 an NPC and 3 a monster, and the temporary id
    // becomes the number in the actor's key. A facing of -1 means that the server gives none.
    static netData::stMapCreateCret create(uint32_t tmp, int kind, int64_t templateId, int x,
                                           int y, int face = 2) {
        netData::stMapCreateCret msg;
        msg.set_dwtmpid(tmp);
        // The name goes out in the server's code page. The tests compare the record with the plain
        // text, so the handler has to convert it back.
        msg.set_szshowname(Return_ASC("来者"));
        msg.set_ncurx(x);
        msg.set_ncury(y);
        msg.set_m_bydefaultface2(face);
        msg.mutable_feature()->set_btcrettype(kind);
        msg.mutable_feature()->set_crettypeid(static_cast<int32_t>(templateId));
        msg.mutable_feature()->set_nowhp(100);
        return msg;
    }
    static int count(int kind) {
        int n = 0;
        for (const auto& [key, a] : Player_GetAllPlayers()) n += a->Type == kind;
        return n;
    }
    std::vector<netData::stCretMove> moves() const {
        std::vector<netData::stCretMove> out;
        for (const auto& s : socket_->sent()) {
            // Other commands are sent over the same socket and would not parse as steps. The order
            // of sending is kept.
            if (s.cmd != kMoveCmd) continue;
            out.emplace_back().ParseFromString(s.body);
        }
        return out;
    }
    // Turns seconds into frames at 60 a second. The added 0.5 rounds to the nearest frame, so that
    // 1.45 s gives 87 even if the product falls slightly short.
    void advance(double seconds) { frames(static_cast<int>(seconds * 60 + 0.5)); }

    WorldHudHooks saved_;
    LoginHooks savedLogin_;
    // Being optional, the socket can start at the end of SetUp and go first in TearDown, whatever
    // the lifetime of the fixture.
    std::optional<testsupport::CapturingSocket> socket_;
};

// The meaning of a part lies in its position: index 1 is the weapon, 2 the clothes, 5 the wings
// and 9 the weapon's outline code. A short list is allowed, and without a tenth entry the weapon
// gets outline 7, the same as for code 2.
TEST(AppearLooks, TheEquipmentListDecodesByKind) {
    struct Case {
        const char* name;
        int kind;
        int64_t sex;
        std::vector<int> parts;
        std::optional<int64_t> clothes;
        int64_t weapon;
        int weaponShader;
        std::optional<FeatureLooks::Wings> wings;
    };
    using W = FeatureLooks::Wings;
    const std::vector<int> ten = {0, 30001, 201008, 0, 0, 40123, 0, 0, 0, 2};
    // The tens digit of a wing code is its outline: 40123 has 2, which gives outline 7 and leaves
    // model 40103. Sex 0 gets 40103 and 41103, while sex 1 goes 1000 down for the left wing. W{}
    // means that the wings are cleared, whereas nullopt means that this kind doesn't touch them.
    const Case cases[] = {
        {"wing code, sex 0", 1, 0, ten, 201010, 30001, 7, W{40103, 41103, 7}},
        {"wing code, sex 1", 1, 1, {0, 0, 202008, 0, 0, 40103, 0, 0, 0, 0}, 202010, 0, 0,
         W{39103, 40103, 0}},
        {"wing code of 10 clears the wings", 1, 0, {0, 1, 5, 0, 0, 10}, 5, 1, 7, W{}},
        {"no wing code is no wings", 1, 0, {0, 1, 5}, 5, 1, 7, W{}},
        {"an NPC's clothes of 0 keep its look", 2, 0, {0, 7, 0}, std::nullopt, 7, 7,
         std::nullopt},
        {"a monster's clothes", 3, 0, ten, 201008, 30001, 7, std::nullopt},
        // Look codes are server values: the outline is worked out without overflow and one
        // the outline table does not hold is left out.
        {"the last pulsing outline", 3, 0, {0, 1, 5, 0, 0, 0, 0, 0, 0, 5}, 5, 1, 10,
         std::nullopt},
        {"a weapon code past the table", 3, 0, {0, 1, 5, 0, 0, 0, 0, 0, 0, 6}, 5, 1, 0,
         std::nullopt},
        {"the largest weapon code", 3, 0, {0, 1, 5, 0, 0, 0, 0, 0, 0, INT32_MAX}, 5, 1, 0,
         std::nullopt},
        {"the smallest weapon code", 3, 0, {0, 1, 5, 0, 0, 0, 0, 0, 0, INT32_MIN}, 5, 1, 0,
         std::nullopt},
        {"a wing code past the table", 1, 0, {0, 1, 5, 0, 0, 40193}, 5, 1, 7,
         W{40103, 41103, 0}},
        {"the largest wing code", 1, 1, {0, 1, 5, 0, 0, INT32_MAX}, 5, 1, 7,
         W{INT32_MAX - 40 - 1000, INT32_MAX - 40, 9}},
    };
    for (const Case& c : cases) {
        netData::stCretFeature f;
        for (int p : c.parts) f.add_equippart(p);
        const FeatureLooks looks = decodeFeatureLooks(f, c.kind, c.sex);
        EXPECT_EQ(looks.clothes, c.clothes) << c.name;
        EXPECT_EQ(looks.weapon, c.weapon) << c.name;
        EXPECT_EQ(looks.weaponShader, c.weaponShader) << c.name;
        // Stops here if one side has wings and the other hasn't, since the lines below read both
        // values.
        ASSERT_EQ(looks.wings.has_value(), c.wings.has_value()) << c.name;
        if (!c.wings) continue;
        EXPECT_EQ(looks.wings->left, c.wings->left) << c.name;
        EXPECT_EQ(looks.wings->right, c.wings->right) << c.name;
        EXPECT_EQ(looks.wings->shader, c.wings->shader) << c.name;
    }
    // The server's facing is turned by two steps: 1 becomes 3 and 5 becomes 7. A value that is no
    // facing, such as 9, gives 4.
    EXPECT_EQ(ChangeFaceTosecer(1), 3);
    EXPECT_EQ(ChangeFaceTosecer(5), 7);
    EXPECT_EQ(ChangeFaceTosecer(9), 4);
}

// The source of a facing depends on the kind. An NPC takes the server's value turned by two steps,
// or its template's if the server gives none, or else 4. Players and monsters take the server's
// value unturned.
TEST_F(AppearMsgTest, NewActorsTakeTheirNamesCellsAndFacings) {
    CallBack_2_2_MapCreate(create(501, 1, 0, 11, 12, -1));
    CallBack_2_2_MapCreate(create(502, 2, kNpcFacingRight, 13, 14, -1));
    CallBack_2_2_MapCreate(create(503, 2, kNpcNoFacing, 13, 15, -1));
    CallBack_2_2_MapCreate(create(504, 2, kNpcNoFacing, 13, 16, 1));
    CallBack_2_2_MapCreate(create(505, 3, kOrdinary, 14, 14, 6));
    CallBack_2_2_MapCreate(create(506, 1, 0, 11, 13, 6));
    CallBack_2_2_MapCreate(create(507, 3, kOrdinary, 14, 15, 12));
    const Actor_Data* player = Player_GetPlayers("Player-501");
    ASSERT_TRUE(player);
    EXPECT_EQ(player->Name, "来者");
    EXPECT_EQ(*player->LogicPos, (CellPos{11, 12}));
    EXPECT_GE(player->FaceTo, 1) << "a player without a facing faces a random way, never up";
    EXPECT_EQ(Player_GetPlayers("NPC-502")->FaceTo, 2) << "the table's facing";
    EXPECT_EQ(Player_GetPlayers("NPC-503")->FaceTo, 4) << "the table has none";
    EXPECT_EQ(Player_GetPlayers("NPC-504")->FaceTo, 3) << "the server's, turned";
    EXPECT_EQ(Player_GetPlayers("Monster-505")->FaceTo, 6);
    EXPECT_EQ(Player_GetPlayers("Player-506")->FaceTo, 6) << "a player's as it comes";
    // 12 is no direction, so the default of 4 is used and one log line tells of it. Stored as it
    // came, it would index past the eight facings.
    EXPECT_EQ(Player_GetPlayers("Monster-507")->FaceTo, 4) << "a facing out of range";
    EXPECT_EQ(log.count("facing 12"), 1);

    // The sky tower's floor shows no NPCs.
    setTTT_DisplayNpc(true);
    // With the flag set to true a new NPC is dropped without a record. Going by the effect, the
    // flag hides NPCs.
    CallBack_2_2_MapCreate(create(508, 2, kNpcFacingRight, 13, 17));
    EXPECT_FALSE(Player_GetPlayers("NPC-508"));
    CallBack_2_2_MapCreate(create(509, 4, 0, 13, 17));
    EXPECT_FALSE(Player_GetPlayers(int64_t{509})) << "no other kind is made";
}

// A look code comes from the server and may name an outline that the client doesn't have. The
// actor must still appear, just without the outline, and each bad part leaves its own log line.
TEST_F(AppearMsgTest, ALookCodeWithoutOutlineIsLeftOutWithALine) {
    netData::stMapCreateCret msg = create(511, 1, 0, 11, 12);
    // The wing code 40193 carries outline code 9 in its tens digit, which is the 9 that the log
    // line reports.
    for (int p : {0, 30001, 201002, 0, 0, 40193, 0, 0, 0, INT32_MAX})
        msg.mutable_feature()->add_equippart(p);
    CallBack_2_2_MapCreate(msg);
    const Actor_Data* a = Player_GetPlayers("Player-511");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->WuQi_ShaderMode, 0);
    EXPECT_EQ(a->L_ChiBang_ShaderMode, 0);
    EXPECT_EQ(log.count("the look code 2147483647 of the weapon names no outline"), 1);
    EXPECT_EQ(log.count("the look code 9 of the wings names no outline"), 1);
}

// The server may send 2-2 again for an actor that already stands. The second message must not move
// or rename it, since its own walk decides where it is, but looks such as the VIP level are taken
// over.
TEST_F(AppearMsgTest, AnActorInViewOnlyTakesItsLooksAgainUnlessItIsADeadMonster) {
    CallBack_2_2_MapCreate(create(601, 1, 0, 11, 12));
    CallBack_2_2_MapCreate(create(602, 3, kOrdinary, 14, 14));
    netData::stMapCreateCret again = create(601, 1, 0, 20, 20);
    again.set_szshowname(Return_ASC("别名"));
    again.mutable_feature()->set_viplevel(6);
    CallBack_2_2_MapCreate(again);
    const Actor_Data* player = Player_GetPlayers("Player-601");
    EXPECT_EQ(player->Name, "来者");
    EXPECT_EQ(*player->LogicPos, (CellPos{11, 12}));
    EXPECT_EQ(player->VIPLevel, 6);

    // A dead monster keeps its record for a while. If the server uses the id again in that time,
    // treating the message as a repeat would leave the new monster as a body on the old cell.
    Player_GetPlayers("Monster-602")->Attribute->HP = 0;
    CallBack_2_2_MapCreate(create(602, 3, kOrdinary, 16, 16));
    EXPECT_EQ(*Player_GetPlayers("Monster-602")->LogicPos, (CellPos{16, 16}))
        << "a dead monster's id makes a new monster";
}

// The caps are checked by the 2-2 handler before it creates anything. A message over the cap
// leaves no record at all.
TEST_F(AppearMsgTest, ThePlayerAndMonsterCapsHold) {
    Player_SetMaxCount(5);
    for (uint32_t id = 1; id <= 8; ++id) CallBack_2_2_MapCreate(create(id, 1, 0, 11, 11));
    // The main role is one of the six, so five of the eight messages made a player.
    EXPECT_EQ(count(kActorPlayer), 6) << "the cap plus one, the main role included";

    for (uint32_t id = 100; id < 140; ++id) {
        CallBack_2_2_MapCreate(create(id, 3, id % 2 ? kOrdinary : kElite, 12, 12));
    }
    // Ordinary and elite monsters alternate by odd and even id and share one cap: of the 40 sent,
    // 36 stand.
    EXPECT_EQ(count(kActorMonster), 36);
    CallBack_2_2_MapCreate(create(200, 3, 999999, 12, 12));
    EXPECT_EQ(count(kActorMonster), 36) << "a template without a row counts as ordinary";
    CallBack_2_2_MapCreate(create(201, 3, kBoss, 12, 12));
    CallBack_2_2_MapCreate(create(202, 3, kExempt3, 12, 12));
    EXPECT_EQ(count(kActorMonster), 38) << "bosses and the exempt kinds always come";
    CallBack_2_2_MapCreate(create(203, 3, kOrdinary, 12, 12));
    // The boss and the exempt monster raised the count to 38, and they count against the others:
    // an ordinary one is still refused.
    EXPECT_EQ(count(kActorMonster), 38);
}

// One 2-40 message reaches many places: the record, the clan and VIP hook, the help flag, the
// tips, the clan quest and the pet frame. It is sent twice to tell effects that belong to each
// message from those that belong to a change.
TEST_F(AppearMsgTest, ALookChangeAppliesEveryField) {
    std::string party;
    int64_t vip = 0;
    loginHooks().roleClanVip = [&](const std::string& clan, int64_t v) {
        party = clan;
        vip = v;
    };
    // The optional tells a hook that was never called from one that was called with false.
    std::optional<bool> helpAble;
    worldHudHooks().clanHelpAble = [&](bool able) { helpAble = able; };
    const double speed = Player_GetPlayers()->RunSpeed;

    netData::stCretChangeFeature look;
    look.set_dwtmpid(kRoleTmp);
    netData::stCretFeature& f = *look.mutable_feature();
    f.set_btcrettype(1);
    f.set_movespeed(-3);
    f.set_rideid(100);
    f.set_starlev(5);
    f.set_szclanname(Return_ASC("青云门"));
    f.set_clanid(12);
    f.set_viplevel(4);
    f.set_graytime(30);
    f.add_precious(7);
    f.set_level(31);
    CallBack_2_40_ChangeFeature(look);
    const Actor_Data* role = Player_GetPlayers();
    EXPECT_EQ(role->RunSpeed, speed) << "a negative speed keeps the speed";
    EXPECT_EQ(log.count("move speed -3"), 1);
    // The look comes from the ride table by mount and star level: mount 100 at level 5 gives 500.
    EXPECT_EQ(role->FLY_ID, 500) << "the mount's look at its star level";
    EXPECT_EQ(role->ClanName, "青云门");
    // The list holds one entry. It fills the first slot, and the second stays 0 without reading
    // past the end.
    EXPECT_EQ(role->F_FB_ID, 7);
    EXPECT_EQ(role->S_FB_ID, 0);
    EXPECT_EQ(role->Attribute->Level, 31);
    EXPECT_EQ(party, "青云门");
    EXPECT_EQ(vip, 4);
    EXPECT_EQ(helpAble, true);
    EXPECT_EQ(tips(), std::vector<int>{200033}) << "the main role turns grey";
    EXPECT_FALSE(First_bGameIn);
    EXPECT_EQ(jiaZuMissionSyncCount(), 1);

    f.set_movespeed(0);
    f.set_rideid(300);
    CallBack_2_40_ChangeFeature(look);
    EXPECT_EQ(Player_GetPlayers()->RunSpeed, speed) << "0 keeps the speed";
    EXPECT_EQ(Player_GetPlayers()->FLY_ID, 300) << "a mount without a star row is itself";
    // The second message still carries a grey time of 30. The tip belongs to the step from 0 to a
    // positive time, so it isn't repeated.
    EXPECT_EQ(tips(), std::vector<int>{200033}) << "only on turning grey";
    EXPECT_EQ(jiaZuMissionSyncCount(), 1) << "the clan quest synchronises once a run";

    // The main role's pet names the pet frame.
    CallBack_2_2_MapCreate(create(701, 3, kOrdinary, 12, 12));
    netData::stCretChangeFeature pet;
    pet.set_dwtmpid(701);
    pet.mutable_feature()->set_btcrettype(3);
    // The master's name equals the main role's name, and that is what makes this monster his pet.
    pet.mutable_feature()->set_szmastername(Return_ASC("云中君"));
    pet.mutable_feature()->set_dwpetlevel(3);
    pet.mutable_feature()->set_movespeed(99);
    CallBack_2_40_ChangeFeature(pet);
    EXPECT_EQ(petHeadState().name, "来者3阶");
    // The message asked for a speed of 99, but the record ends up with 10.
    EXPECT_EQ(Player_GetPlayers("Monster-701")->RunSpeed, 10);
    pet.set_dwtmpid(999);
    CallBack_2_40_ChangeFeature(pet);  // no such actor: nothing
}

TEST_F(AppearMsgTest, ActorsLeaveAndTheServersVerdictsApply) {
    CallBack_2_2_MapCreate(create(801, 3, kOrdinary, 18, 10));
    CallBack_2_2_MapCreate(create(802, 1, 0, 18, 11));
    netData::stMapRemoveCret gone;
    gone.set_dwtmpid(801);
    CallBack_2_3_MapRemove(gone);
    EXPECT_FALSE(Player_GetPlayers("Monster-801"));
    // The same removal again finds no actor and must do nothing.
    CallBack_2_3_MapRemove(gone);
    gone.set_dwtmpid(kRoleTmp);
    CallBack_2_3_MapRemove(gone);
    // The server can name the main role's own id in a removal. Obeying it would leave the client
    // without the record that the rest of the world works on.
    EXPECT_TRUE(Player_GetPlayers()) << "the main role stays";

    // A refused step puts the main role back and reports the cell.
    SendMainRolePos(11, 10);
    netData::stCretMoveRet ret;
    ret.set_dwtmpid(kRoleTmp);
    ret.set_moveerrorcode(3);
    ret.set_ncurx(10);
    ret.set_ncury(10);
    CallBack_2_31_ErrorPos(ret);
    EXPECT_EQ(*Player_GetPlayers()->LogicPos, (CellPos{10, 10}));
    // The first report is the step to (11, 10). The second is the handler's own, sent after it has
    // put the role back on (10, 10), so that both sides agree on the cell.
    ASSERT_EQ(moves().size(), 2u);
    EXPECT_EQ(moves()[1].ncurx(), 10);

    // Another actor walks; its opacity follows the half-transparent cells.
    ret.set_dwtmpid(802);
    ret.set_ncurx(20);
    // A code other than 0 means that the step was refused. For the main role that leads to a
    // correction, for another actor to nothing.
    ret.set_moveerrorcode(1);
    CallBack_2_31_ErrorPos(ret);
    EXPECT_TRUE(Player_AStar("Player-802").empty()) << "a refused step of another is nothing";
    ret.set_moveerrorcode(0);
    Actor_Data* other = Player_GetPlayers("Player-802");
    other->ActionLevel = 3;
    *other->PointPos = {20 * 64 + 10, 10 * 64 + 63.5};
    CallBack_2_31_ErrorPos(ret);
    EXPECT_EQ(other->ActionLevel, 6) << "stood up, then its walk began";
    EXPECT_FALSE(Player_AStar("Player-802").empty());
    // The opacity follows the pixel position and not the target of the walk. 1290 / 64 and 703.5 /
    // 64 round down to cell (20, 10), although the point lies almost on the next row. At 21 × 64
    // the actor is on the next cell and opaque again.
    EXPECT_EQ(cachedOpacity(other->Sender.get()), 128) << "on the half-transparent cell";
    *other->PointPos = {21 * 64, 10 * 64};
    CallBack_2_31_ErrorPos(ret);
    EXPECT_EQ(cachedOpacity(other->Sender.get()), 255);
}

// The order matters: the loading screen comes up, the old map stays until it covers the view, and
// then the map is swapped with the camera locked. Only after that is the camera released and the
// server told.
TEST_F(AppearMsgTest, TheMapChangeWaitsForTheLoadingScreenThenSettles) {
    int autoFightStops = 0;
    worldHudHooks().stopAutoFight = [&] { ++autoFightStops; };
    netData::stMainPlayerChangeMap change;
    change.set_mapid(kOtherMap);
    change.set_ncurx(5);
    change.set_ncury(6);
    CallBack_2_1_ChangeMapPos(change);
    ASSERT_TRUE(Is_Loading_2());
    // Long enough for the screen to show, but short of the 1.5 s that must pass before the swap.
    advance(0.5);
    EXPECT_EQ(autoFightStops, 1) << "the screen is shown";
    EXPECT_EQ(GameScene_GetNowMapID(), kMap);
    advance(1.45);
    EXPECT_EQ(GameScene_GetNowMapID(), kOtherMap) << "1.5 s after the screen is shown";
    EXPECT_TRUE(Camera_IsLocked());
    EXPECT_EQ(*Player_GetPlayers()->LogicPos, (CellPos{5, 6}));
    // The server must not hear 2-9 before the new map stands, so the count is still 0 right after
    // the swap.
    EXPECT_EQ(socket_->count(make_cmd(2, 9)), 0);
    advance(0.5);
    EXPECT_FALSE(Camera_IsLocked());
    EXPECT_EQ(socket_->count(make_cmd(2, 9)), 1);
    EXPECT_TRUE(GameScene_IsMapLoaded());
    EXPECT_EQ(Player_GetPlayers()->Last_dwPKValue, -1);

    // Inside an open loading screen the change runs at once.
    if (!Is_Loading_2()) PushUI(UI_Loading_2());
    change.set_mapid(kMap);
    CallBack_2_1_ChangeMapPos(change);
    // No frame has run since the call, so the change began inside it. The swap itself still takes
    // its 1.5 s.
    EXPECT_EQ(autoFightStops, 2);
    advance(1.6);
    EXPECT_EQ(GameScene_GetNowMapID(), kMap);
}

// Each report is compared with the one before it. A notice is raised on crossing the border of the
// safe cells, and a step is sent if the cell is new and walkable and no story runs.
TEST_F(AppearMsgTest, TheMainRolesReportsSendNewWalkableCellsAfterTheSafeNotices) {
    resetMainRolePos();
    SendMainRolePos(11, 10);
    EXPECT_TRUE(tips().empty()) << "the first report only notes the cell's kind";
    // The same cell again: nothing is sent, which is why four messages remain at the end.
    SendMainRolePos(11, 10);
    SendMainRolePos(12, 10);  // into the safe cells
    // From one safe cell to another no border is crossed, so the step is sent without a notice.
    SendMainRolePos(13, 10);
    SendMainRolePos(15, 10);  // out of them onto a blocked cell: nothing sent
    SetStoryMode(true);
    SendMainRolePos(12, 10);  // into them again, in story mode: only the notice
    SetStoryMode(false);
    SendMainRolePos(13, 11);
    // In, out, in, out: the notices also come for the blocked cell and in story mode, where no
    // step is sent.
    EXPECT_EQ(tips(), (std::vector<int>{31000, 31001, 31000, 31001}));
    const std::vector<netData::stCretMove> sent = moves();
    // The loop below indexes a table of four rows, so another count must end the test here.
    ASSERT_EQ(sent.size(), 4u);
    // The third column is the direction. The 4 of the last row means straight down, which is right
    // as seen from (13, 10), the last cell that was sent. Seen from (12, 10), reported during the
    // story, the step would be a diagonal.
    const int cells[][3] = {{11, 10, returnTheWayByPoint(11, 10)},
                            {12, 10, 2},
                            {13, 10, 2},
                            {13, 11, 4}};
    for (size_t i = 0; i < sent.size(); ++i) {
        EXPECT_EQ(sent[i].ncurx(), cells[i][0]) << i;
        EXPECT_EQ(sent[i].ncury(), cells[i][1]) << i;
        EXPECT_EQ(sent[i].dir(), cells[i][2]) << i;
    }
}

}  // namespace
