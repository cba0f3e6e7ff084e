// Casting by the main role: what each 7-8 carries for the target types, the refusals and their
// messages, the range rule with its chase, the selection label and the target cycling of the
// swipe area, and the ground marker.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "about_fight.pb.h"
#include "client/effects/FrameTables.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/DataTables.h"
#include "client/hud/PlayerRelation.h"
#include "client/kit/SysMsg.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillCast.h"
#include "client/skills/SkillTable.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapLoad.h"
#include "client/world/Movement.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// The sample rows of the casting tests, by their target type.
constexpr int64_t kEnemy = 93200101;          // 2, MaxDis 3, chases
constexpr int64_t kEnemyNoChase = 93200201;   // 2, MaxDis 3
constexpr int64_t kPlayersOnly = 93200301;    // 2, players only, MaxDis 5
constexpr int64_t kSelf = 93200401;           // 1
constexpr int64_t kNone = 93200501;           // 3
constexpr int64_t kLine = 93200601;           // 5, MinDis 1, MaxDis 5
constexpr int64_t kGround = 93200701;         // 6
constexpr int64_t kAhead = 93200801;          // 7
constexpr int64_t kEnemyOrGround = 93200901;  // 10, MinDis 0, MaxDis 4, chases
constexpr int64_t kDirection = 93201001;      // 11, MaxDis 1, chases
constexpr int64_t kMarker = 93201101;         // 699999, MaxDis 5
constexpr int64_t kOther = 93201201;          // 8
constexpr int64_t kNextTo = 93201301;         // 2, MaxDis 1, chases

const int kCast = make_cmd(7, 8);

// Each test starts from one scene built in SetUp(): the main role at (20, 20) on map 2006, facing
// right, with mana to spend and the mode that lets it attack players. monster() and player() add
// the other actors, SendUseSkill() runs the cast, and the result is read from the socket's last
// 7-8, the recent messages or the role's path. A refusal caused by anything but the tested
// condition would therefore point at this setup first.
class SkillCastTest : public testsupport::MapTablesFixture {
protected:
    static inline const ActorKey kRole = playerActorKey(70001);

    // The base fixture is set up first, then the tables, then the world. A fatal assertion in here
    // keeps the test body from running, so tests may use role() without checking that the world
    // exists.
    void SetUp() override {
        MapTablesFixture::SetUp();
        loadDataTable(kSkillTable);
        ASSERT_TRUE(loadSysMsgTable());
        ASSERT_TRUE(loadEffectAniTable());
        // Map 2006 lets players attack players; the cells around (20, 20) are free.
        ASSERT_TRUE(createWorld(2006, 20, 20, kRole));
        role().Attribute->MP = 100;
        role().Attribute->Level = 70;
        role().btPKModel = kPKModeAll;
        role().FaceTo = 2;
    }
    // Looks the main role up on every call instead of keeping a reference, because the case loops
    // call Player_InitAll() between casts.
    static Actor_Data& role() { return *Player_GetPlayers(); }
    // The number after "Monster-" is the id a cast carries as its target, so 900 here is expected
    // as target 900 in the message. HP is filled in so that the monster counts as alive. Tests
    // hold the returned reference while they create further actors, so creating one must not move
    // those already there.
    static Actor_Data& monster(int64_t tmpId, CellPos cell, int64_t kind = 0,
                               const std::string& name = "") {
        const ActorKey key = "Monster-" + std::to_string(tmpId);
        Player_Create(key, 0, cell);
        Actor_Data& m = *Player_GetPlayers(key);
        m.Attribute->HP = 100;
        m.Attribute->Type = kind;
        m.Attribute->Level = 5;
        m.Name = name.empty() ? "m" + std::to_string(tmpId) : name;
        return m;
    }
    // Unlike a monster, a player is created first and placed by a separate Player_SetPos(). The
    // default name is made from the id; tests that match a pet to its owner or read a name in a
    // message pass their own.
    static Actor_Data& player(uint32_t tmpId, CellPos cell, const std::string& name = "") {
        const ActorKey key = playerActorKey(tmpId);
        Player_Create(key, 1);
        Player_SetPos(key, cell.x, cell.y);
        Actor_Data& p = *Player_GetPlayers(key);
        p.Attribute->HP = 100;
        p.Attribute->Level = 80;
        p.Name = name.empty() ? "p" + std::to_string(tmpId) : name;
        return p;
    }
    // Tests compare the whole list, in order, so an extra or repeated message fails them just as a
    // missing one does.
    static std::vector<int> shown() {
        std::vector<int> ids;
        for (const auto& m : sysMsgRecentList()) ids.push_back(m._nMsgId);
        return ids;
    }
    // Gives the newest 7-8 whoever caused it. Assert the count first, or a cast that sent nothing
    // would be judged by the message of the one before.
    netData::stFightAttackSkill lastCast() const {
        return socket.last<netData::stFightAttackSkill>(kCast);
    }
    // The actions waiting on the role's path, top (next) first, as (x, y).
    static std::vector<CellPos> stackTopFirst() {
        // The path is a vector used as a stack whose back is the next action, so it is copied in
        // reverse to read in the order of execution.
        const std::vector<CellPos>& s = *role().A_Star;
        return {s.rbegin(), s.rend()};
    }
    void blockCell(int x, int y) { Map_SetAble(x, y, false); }
    // Safe cells are stored as one index per cell, computed from x, y and the map's width. The
    // current map needs an entry in both tables for the lookups to work.
    void makeSafe(CellPos cell) {
        Map_Safe_System()
            .find(GameScene_GetNowMapID())
            ->Group.insert(mapCellIndex(cell.x, cell.y,
                                        Map_Info_System().find(GameScene_GetNowMapID())->Width));
    }
};

TEST_F(SkillCastTest, EachTargetTypeSendsItsTargetCellAndDirection) {
    // dir is what the message carries and faceAfter is where the role looks afterwards. They are
    // separate because they can differ: the self cast sends 2 while the role keeps facing 5.
    // Directions run clockwise from 0 for up (y - 1), so 2 is x + 1, 4 is y + 1 and 6 is x - 1.
    struct Case {
        const char* name;
        int64_t row;
        int facing;
        std::function<void()> arrange;
        uint32_t target;
        int x, y, dir;
        int faceAfter;
    };
    const std::vector<Case> cases = {
        {"self: own cell, sector 2 whatever the facing", kSelf, 5, [] {}, 70001, 20, 20, 2, 5},
        {"none: own cell, turned to 0", kNone, 5, [] {}, 70001, 20, 20, 2, 0},
        {"any other value is as 3", kOther, 6, [] {}, 70001, 20, 20, 2, 0},
        {"the marker's type is as 3 here", kMarker, 6, [] {}, 70001, 20, 20, 2, 0},
        {"line: the farthest walkable cell before MaxDis", kLine, 2, [] {}, 70001, 24, 20, 2, 2},
        {"line: a wall right ahead keeps the own cell", kLine, 2, [this] { blockCell(21, 20); },
         70001, 20, 20, 2, 2},
        {"line: stops before the first wall", kLine, 4, [this] { blockCell(20, 23); }, 70001, 20,
         22, 4, 4},
        {"ground: two cells ahead", kGround, 4, [] {}, 70001, 20, 22, 4, 4},
        {"ahead: one cell ahead", kAhead, 7, [] {}, 70001, 19, 19, 7, 7},
        {"enemy or ground: nobody in range casts on the cell ahead", kEnemyOrGround, 6,
         [] {
             // Ten cells away against a MaxDis of 4, so this monster must be ignored. Facing 6
             // then gives the cell to the left, (19, 20).
             monster(900, {30, 20});
         },
         70001, 19, 20, 6, 6},
        {"enemy or ground: the nearest enemy in range, facing kept", kEnemyOrGround, 6,
         [] {
             // The offset (2, 1) falls in sector 2, which is sent, while the role goes on facing
             // 6.
             monster(900, {22, 21});
         },
         900, 22, 21, 2, 6},
        {"direction: -1, -1 and the own id", kDirection, 3, [] {}, 70001, -1, -1, 3, 3},
        {"enemy: the nearest within MaxDis, turned to it", kEnemy, 0,
         [] {
             // Both monsters are within MaxDis 3, at distances 2 and 3, so the case fails if the
             // search takes any enemy in range instead of the nearest.
             monster(900, {22, 20});
             monster(901, {20, 23});
         },
         900, 22, 20, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Actors, selection and the two cells that cases block are put back before arrange() runs;
        // after it, these lines would undo the case's own setup. A found enemy also becomes the
        // selection, which would otherwise steer the next case.
        Player_InitAll();
        SetNowSelectedTar(kNoSelectedTar);
        Map_SetAble(21, 20, true);
        Map_SetAble(20, 23, true);
        role().FaceTo = c.facing;
        // The previous case's cast left ActionLevel below kCastActionLevel, and a playing cast
        // refuses a new one. 7 stands for a role free to cast.
        role().ActionLevel = 7;
        c.arrange();
        // The socket keeps counting over all cases, so each one is measured against the count just
        // before its cast.
        const int before = socket.count(kCast);
        SendUseSkill(c.row);
        ASSERT_EQ(socket.count(kCast), before + 1);
        const auto sent = lastCast();
        EXPECT_EQ(sent.target(), c.target);
        EXPECT_EQ(sent.skillid(), skillRowByKey(c.row)->integer("nSkillID"));
        EXPECT_EQ(sent.dstx(), c.x);
        EXPECT_EQ(sent.dsty(), c.y);
        EXPECT_EQ(sent.dir(), c.dir);
        EXPECT_EQ(role().FaceTo, c.faceAfter);
        EXPECT_LT(role().ActionLevel, kCastActionLevel) << "the cast plays at once";
    }
}

TEST_F(SkillCastTest, RefusalsSendNothingAndSayWhy) {
    // An empty message means a silent refusal: the list of recent messages must then be empty too.
    struct Case {
        const char* name;
        int64_t row;
        std::function<void()> arrange;
        std::optional<int> message;
    };
    const std::vector<Case> cases = {
        {"mana below the cost", kEnemy, [] { role().Attribute->MP = 9; }, 200002},
        {"a cast animation plays", kSelf, [] { role().ActionLevel = 3; }, std::nullopt},
        {"no row", 1, [] {}, std::nullopt},
        {"the main role selected", kEnemy, [] { SetNowSelectedTar(kRole); }, 200038},
        {"nobody within MaxDis", kEnemy,
         [] {
             // Counting just the larger axis offset would put this monster at 3, equal to MaxDis.
             // The expected refusal shows that the diagonal counts as farther than that.
             monster(900, {23, 23});
         },
         200039},
        {"a monster selected for a players-only skill", kPlayersOnly,
         [] {
             // The monster stands on the next cell, well within MaxDis 5, so its kind and not its
             // distance causes the refusal.
             SetNowSelectedTar(monster(900, {21, 20}).id);
         },
         200040},
        {"no player for a players-only skill", kPlayersOnly,
         [] {
             monster(900, {21, 20});
         },
         200040},
        {"out of range without chase", kEnemyNoChase,
         [] {
             // Four cells away against a MaxDis of 3. The row with chase would walk closer here;
             // this one has to answer with a message.
             SetNowSelectedTar(monster(900, {24, 20}).id);
         },
         2007},
        {"a player the mode spares", kEnemy,
         [] {
             // The player is adjacent and would be attackable under kPKModeAll, so the mode alone
             // makes the difference.
             role().btPKModel = kPKModePeace;
             SetNowSelectedTar(player(70002, {21, 20}).id);
         },
         200028},
        {"an NPC never hostile: the search finds nobody", kEnemy,
         [] {
             Player_Create("NPC-5", 0, CellPos{21, 20});
         },
         200039},
        {"the main role on a safe cell", kEnemy,
         [this] {
             // Same player, cell and mode as in the next safe-cell case; what differs is whose
             // cell is safe. The two message ids tell the player which side blocks the attack.
             SetNowSelectedTar(player(70002, {21, 20}).id);
             makeSafe({20, 20});
         },
         200043},
        {"the target on a safe cell", kEnemy,
         [this] {
             SetNowSelectedTar(player(70002, {21, 20}).id);
             makeSafe({21, 20});
         },
         200042},
        {"the ground cell blocked", kGround, [this] { blockCell(22, 20); }, 2006},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player_InitAll();
        SetNowSelectedTar(kNoSelectedTar);
        Map_Safe_System().find(GameScene_GetNowMapID())->Group = {};
        Map_SetAble(22, 20, true);
        role().Attribute->MP = 100;
        role().ActionLevel = 7;
        role().btPKModel = kPKModeAll;
        // Facing 2 puts the ground skill's cell, two ahead, at (22, 20), which is the cell the
        // last case blocks and the reset above reopens.
        role().FaceTo = 2;
        resetSysMsg();
        c.arrange();
        SendUseSkill(c.row);
        // No case may send, so the total stays at zero and needs no earlier count to compare with.
        EXPECT_EQ(socket.count(kCast), 0);
        EXPECT_EQ(shown(), c.message ? std::vector<int>{*c.message} : std::vector<int>{});
    }
}

TEST_F(SkillCastTest, AHostilePlayerOnAMapWithoutPkIsRefused) {
    // The role still has kPKModeAll from SetUp(), so the map is what forbids the attack. That is
    // why 200027 is expected here and not the mode's 200028.
    ASSERT_TRUE(GameScene_SetMap(1004));
    Player_SetPos(std::nullopt, 20, 20);
    SetNowSelectedTar(player(70002, {21, 20}).id);
    SendUseSkill(kEnemy);
    EXPECT_EQ(socket.count(kCast), 0);
    EXPECT_EQ(shown(), std::vector<int>{200027});
}

TEST_F(SkillCastTest, TheStoryInstanceSendsNothingButStillPlaysTheCast) {
    // A self cast needs no target and no range, which leaves the map id as the one thing that can
    // hold the message back.
    GameScene_SetNowMapID(8500);
    SendUseSkill(kSelf);
    EXPECT_EQ(socket.count(kCast), 0);
    EXPECT_LT(role().ActionLevel, kCastActionLevel);
}

TEST_F(SkillCastTest, ATargetAtMaxDisIsHitInPlaceOneFurtherIsChasedTwoCellsAtATime) {
    // The distance is 23 - 20 = 3, exactly MaxDis, so the limit itself is in range and the role
    // stays where it is.
    Actor_Data& near = monster(900, {23, 20});
    SetNowSelectedTar(near.id);
    SendUseSkill(kEnemy);
    ASSERT_EQ(socket.count(kCast), 1);
    EXPECT_EQ(*role().LogicPos, (CellPos{20, 20}));

    role().ActionLevel = 7;
    // At 5 cells the role has to close in by 2: from (22, 20) the target is 25 - 22 = 3 away,
    // which is enough. Turning and casting wait below that step on the stack.
    Actor_Data& far = monster(901, {25, 20});
    SetNowSelectedTar(far.id);
    SendUseSkill(kEnemy);
    EXPECT_EQ(socket.count(kCast), 1) << "held back for the chase";
    const std::vector<CellPos> stack = stackTopFirst();
    ASSERT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack[0], (CellPos{22, 20})) << "the next waiting step";
    // Actions share the type of path cells: x holds a marker value and y the payload, here the
    // actor to face and below it the key of the skill row.
    EXPECT_EQ(stack[1].x, kFaceAction);
    EXPECT_EQ(faceActionTarget(stack[1].y), far.id);
    EXPECT_EQ(stack[2], (CellPos{kCastAction, kEnemy}));
}

TEST_F(SkillCastTest, ADiagonalNeighbourOrARoleThatMayNotMoveCastsAtOnce) {
    // Offset (1, 1) with MaxDis 1: a diagonal neighbour must count as in range, or the role would
    // start a chase towards a target it already touches.
    SetNowSelectedTar(monster(900, {21, 21}).id);
    SendUseSkill(kNextTo);
    ASSERT_EQ(socket.count(kCast), 1);
    EXPECT_EQ(lastCast().dstx(), 21);
    EXPECT_EQ(lastCast().dir(), 3);

    role().ActionLevel = 7;
    Player_SetPos(std::nullopt, 20, 20);
    // The next target is 6 cells away against MaxDis 3, which would normally start a chase. A role
    // that may not move sends the cast from its place instead.
    role().LimiteMove = 1;
    SetNowSelectedTar(monster(901, {26, 20}).id);
    SendUseSkill(kEnemy);
    ASSERT_EQ(socket.count(kCast), 2);
    EXPECT_EQ(lastCast().target(), 901u);
    EXPECT_EQ(*role().LogicPos, (CellPos{20, 20}));
}

TEST_F(SkillCastTest, SelectedTargetsDecideTypes10And11) {
    // A hostile player is hit at any distance by type 10; a selected NPC makes type 2 search.
    SetNowSelectedTar(player(70002, {29, 29}).id);
    SendUseSkill(kEnemyOrGround);
    ASSERT_EQ(socket.count(kCast), 1);
    EXPECT_EQ(lastCast().target(), 70002u);
    EXPECT_EQ(lastCast().dstx(), 29);

    role().ActionLevel = 7;
    Player_Create("NPC-5", 0, CellPos{21, 20});
    SetNowSelectedTar("NPC-5");
    // Two cells away and thus in reach of the search, while the player from above at (29, 29) is
    // too far to be found in its place.
    Actor_Data& m = monster(900, {20, 22});
    SendUseSkill(kEnemy);
    ASSERT_EQ(socket.count(kCast), 2);
    EXPECT_EQ(lastCast().target(), 900u);
    EXPECT_EQ(GetNowSelectedTar(), m.id) << "the found enemy becomes the selection";

    // Type 11 turns to the selection in range and sends that direction only.
    role().ActionLevel = 7;
    role().FaceTo = 0;
    // One cell to the left, exactly MaxDis 1. The turn from 0 to 6 is the only trace of the
    // selection in the message; the cell stays -1, -1 and the target stays the role's own id.
    SetNowSelectedTar(monster(901, {19, 20}).id);
    SendUseSkill(kDirection);
    ASSERT_EQ(socket.count(kCast), 3);
    EXPECT_EQ(lastCast().dstx(), -1);
    EXPECT_EQ(lastCast().dir(), 6);
    EXPECT_EQ(lastCast().target(), 70001u);
}

TEST_F(SkillCastTest, ThePetOfAHostileOwnerIsATargetTheOwnPetIsNot) {
    role().Name = "me";
    // The owner stands 5 cells off on both axes, beyond MaxDis 3, so the search can find the pet
    // but not its owner. Ownership is matched by name, which is why the role and this player are
    // given theirs explicitly.
    Actor_Data& owner = player(70002, {25, 25}, "owner");
    owner.Attribute->Level = 80;
    Actor_Data& pet = monster(900, {21, 20});
    pet.MasterName = role().Name;
    SendUseSkill(kEnemy);
    EXPECT_EQ(socket.count(kCast), 0);
    EXPECT_EQ(shown(), std::vector<int>{200039});
    pet.MasterName = "owner";
    // ActionLevel needs no reset before this second try, because the refused cast did not start an
    // animation.
    SendUseSkill(kEnemy);
    ASSERT_EQ(socket.count(kCast), 1);
    EXPECT_EQ(lastCast().target(), 900u);
}

TEST_F(SkillCastTest, TheSelectionLabelShowsOnlyOverSpecialMonsterKinds) {
    Actor_Data& elite = monster(900, {22, 20}, 7, "精英");
    Actor_Data& normal = monster(901, {23, 20}, 0);
    Actor_Data& kind3 = monster(902, {24, 20}, 3);
    // Normal monsters carry their name plate under the label's tag; others show the label.
    const auto label = [](const Actor_Data& m) {
        // The tag is shared by the plate and the selection label, so the text has to tell them
        // apart. A missing child, or one that is not a Text, reads as an empty string.
        auto* text = dynamic_cast<engine::Text*>(m.Sender->getChildByTag(kTargetLabelTag));
        return text ? text->getString() : std::string();
    };
    // The update builds the name plates. The elite has to come out of it without text, or the
    // label found after selecting it would prove nothing.
    for (const Actor_Data* m : {&elite, &normal, &kind3}) Player_Update(m->id);
    ASSERT_EQ(label(elite), "");
    ASSERT_NE(label(normal), "");
    SetNowSelectedTar(elite.id);
    EXPECT_EQ(label(elite), "LV.5  精英");
    // Taken before either monster is selected, so that the checks below catch a plate that
    // selection rewrites, or that deselection removes along with the label.
    const std::string normalPlate = label(normal), kind3Plate = label(kind3);
    SetNowSelectedTar(normal.id);
    EXPECT_EQ(label(elite), "") << "the label moves with the selection";
    EXPECT_EQ(label(normal), normalPlate);
    SetNowSelectedTar(kind3.id);
    EXPECT_EQ(label(kind3), kind3Plate);
    SetNowSelectedTar(kNoSelectedTar);
    EXPECT_EQ(label(kind3), kind3Plate) << "a plate is no label";
}

// Adds a 100 by 100 swipe area to the casting scene and drives it with real touch events, so the
// tests cover the path from the touch to the new selection.
class TargetCycleTest : public SkillCastTest {
protected:
    void SetUp() override {
        SkillCastTest::SetUp();
        area_ = engine::Layout::create({100, 100});
        area_->setPosition({400, 100});
        scene->addChild(area_.get());
        bindTargetSwipe(area_.get());
    }
    // A swipe from the area's centre, up (positive) or down by dy.
    void swipe(float dy, int id = 1) {
        // The area's centre: 400 + 50 and 100 + 50. The touch has to begin inside the circle
        // around it to count as a swipe.
        const engine::Vec2 c{450, 150};
        engine::input().touchBegan(id, c);
        engine::input().touchMoved(id, c);
        // The way is split in two moves. A swipe of 15 passes 7.5, still under the 10 px limit,
        // and crosses it with the second move, so it switches once.
        engine::input().touchMoved(id, {c.x, c.y + dy / 2});
        engine::input().touchMoved(id, {c.x, c.y + dy});
        engine::input().touchEnded(id, {c.x, c.y + dy});
        clock.advance(2);  // past the messages' repeat window
    }
    engine::Ref<engine::Layout> area_;
};

TEST_F(TargetCycleTest, SwipesUpWalkMonstersOutwardsNormalOnesFirstAndWrap) {
    // Normal monsters come by distance: 901 at 1, 900 at 3, 902 at 5. The kind 7 monster is next
    // to the role yet comes after them all, and the fifth swipe starts over at 901.
    monster(900, {23, 20});
    monster(901, {21, 20});
    monster(902, {20, 25});
    monster(903, {20, 21}, 7);
    monster(904, {21, 21}, 6);  // friendly: never a candidate
    std::vector<ActorKey> picked;
    for (int i = 0; i < 5; ++i) {
        swipe(15);
        picked.push_back(GetNowSelectedTar());
    }
    EXPECT_EQ(picked, (std::vector<ActorKey>{"Monster-901", "Monster-900", "Monster-902",
                                             "Monster-903", "Monster-901"}));
    swipe(8);
    EXPECT_EQ(GetNowSelectedTar(), ActorKey("Monster-901")) << "10 px or less switches nothing";
}

TEST_F(TargetCycleTest, SwipesDownCyclePlayersAndNameThemSafely) {
    // The name is itself written as a markup tag, so pasting it unchanged into the message would
    // leave "</F01" there. This player is 2 cells away and the other 1, so the second swipe is the
    // one that reports this name.
    player(70002, {22, 20}, "</F01,22,Red,a<>");
    player(70003, {20, 21}, "near");
    resetSysMsg();
    swipe(-15);
    EXPECT_EQ(GetNowSelectedTar(), playerActorKey(70003));
    swipe(-15);
    EXPECT_EQ(GetNowSelectedTar(), playerActorKey(70002));
    const auto& recent = sysMsgRecentList();
    ASSERT_FALSE(recent.empty());
    EXPECT_EQ(recent.back()._nMsgId, 380196);
    ASSERT_TRUE(recent.back()._sMsg);
    EXPECT_EQ(recent.back()._sMsg->find("</F01"), std::string::npos)
        << "the name cannot open markup: " << *recent.back()._sMsg;
}

TEST_F(TargetCycleTest, OneSwitchPerTouchAndNoCandidateSays380197) {
    swipe(-15);
    EXPECT_EQ(shown(), std::vector<int>{380197});
    monster(900, {21, 20});
    monster(901, {22, 20});
    const engine::Vec2 c{450, 150};
    engine::input().touchBegan(1, c);
    engine::input().touchMoved(1, c);
    // All three moves lie past the 10 px limit. A second switch in the same touch would go on to
    // Monster-901, so finding Monster-900 shows that the first one used the touch up.
    for (float dy : {15.f, 40.f, 80.f}) engine::input().touchMoved(1, {c.x, c.y + dy});
    engine::input().touchEnded(1, c);
    EXPECT_EQ(GetNowSelectedTar(), ActorKey("Monster-900"));
    // A touch beginning outside the circle is not the swipe's.
    engine::input().touchBegan(2, {401, 101});
    // The corner point is 49 px from the centre on both axes, about 69 in all: inside the square
    // but outside the circle. The 40 px move would otherwise have selected Monster-901.
    engine::input().touchMoved(2, {401, 101});
    engine::input().touchMoved(2, {401, 141});
    engine::input().touchEnded(2, {401, 141});
    EXPECT_EQ(GetNowSelectedTar(), ActorKey("Monster-900"));
}

TEST_F(SkillCastTest, TheGroundMarkerFollowsTheRoleAndAimsTypeSix) {
    ShowSkillArea(kEnemy);
    EXPECT_FALSE(skillAreaEffect()) << "only the marker's type draws";
    ShowSkillArea(kMarker);
    ASSERT_TRUE(skillAreaEffect());
    const int first = *skillAreaEffect();
    SceneEffectPtr effect = Effect_GetStatic(first);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->BindPlayer, kRole);
    UpdateSkillArea(24, 16);
    ShowSkillArea(kMarker);
    EXPECT_EQ(*skillAreaEffect(), first) << "a shown marker stays, and so does the aim";
    EXPECT_EQ(aimedCell(), (MapCell{24, 16}));
    // Without an aim the skill would land two cells ahead, at (22, 20). The aimed cell replaces
    // that, and its offset (4, -4) gives direction 1, up and to the right.
    SendUseSkill(kGround);
    ASSERT_EQ(socket.count(kCast), 1);
    EXPECT_EQ(lastCast().dstx(), 24);
    EXPECT_EQ(lastCast().dsty(), 16);
    EXPECT_EQ(lastCast().dir(), 1);
    HideSkillArea();
    EXPECT_FALSE(skillAreaEffect());
    EXPECT_FALSE(Effect_GetStatic(first));
    EXPECT_FALSE(Get_HSS_State());
}

TEST_F(SkillCastTest, AnAimPadAimsWhileOutsideItsCircleAndReleasesItsSlot) {
    // A bar with its attack button, and pad 51574 on the scene.
    engine::Ref<engine::Layout> bar = engine::Layout::create({960, 640});
    engine::Ref<engine::Layout> attack = engine::Layout::create({50, 50});
    attack->setTag(kSkillBarAttackTag);
    bar->addChild(attack.get());
    setMainSkillNode(bar.get());
    engine::Ref<engine::Layout> pad = engine::Layout::create({100, 100});
    pad->setPosition({700, 100});
    scene->addChild(pad.get(), 1000);
    bindAimPad(pad.get(), kAimPad3Tag);
    std::vector<int> released;
    // Records the slot the pad lets go of when the touch ends; the pad bound under kAimPad3Tag has
    // to report 3.
    skillBarCastHooks().releaseButton = [&](int slot) { released.push_back(slot); };
    ShowSkillArea(kMarker);
    ASSERT_TRUE(skillAreaEffect());

    engine::input().touchBegan(1, {750, 150});
    // About 14 px from the pad's centre (750, 150), still within the circle. The next move is 150
    // px off on both axes and so starts the aiming.
    engine::input().touchMoved(1, {760, 160});
    EXPECT_FALSE(aimedCell()) << "inside the circle nothing is aimed";
    engine::input().touchMoved(1, {600, 300});
    ASSERT_TRUE(aimedCell());
    const engine::Vec2 origin = GameScene_GetRender_Map();
    // Cells are 64 px wide, counted from the map's origin on screen. With an origin of 0 the
    // column would be 600 / 64 = 9.375, so 9. floor() also rounds negative offsets down, where a
    // plain cast would pull them to 0.
    EXPECT_EQ(aimedCell()->x, static_cast<int64_t>(std::floor((600 - origin.x) / 64)));
    // Rows count downwards while touch coordinates grow upwards, so y is taken from the visible
    // height. 332 is the touch's 300 plus 32, half a cell.
    EXPECT_EQ(
        aimedCell()->y,
        static_cast<int64_t>(std::floor((engine::visibleSize().height - 332 - origin.y) / 64)));
    engine::input().touchEnded(1, {600, 300});
    EXPECT_EQ(released, std::vector<int>{3});

    // Without a visible attack button the pad takes no touch.
    attack->setVisible(false);
    engine::input().touchBegan(2, {750, 150});
    engine::input().touchEnded(2, {750, 150});
    EXPECT_EQ(released, std::vector<int>{3});
    // The hook captures the local list by reference and the bar is held by a local Ref. Both
    // registrations outlive the test body, so they are cleared before those locals go away.
    skillBarCastHooks() = {};
    setMainSkillNode(nullptr);
}

}  // namespace
