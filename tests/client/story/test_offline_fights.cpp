// The offline resolution of casts and the single-mode hooks: who is hit and for how much, how
// hits land, the burning tiles, the offline tick, and the end of single mode.
#include "StoryFixture.h"
#include "about_logic_3.pb.h"
#include "client/frame/Commands.h"
#include "client/story/OfflineFights.h"
#include "client/story/SingleMode.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryFights.h"
#include "client/world/Buffs.h"
#include "engine/platform/Random.h"

using namespace client;
using testsupport::StoryFixture;

namespace {

// Far above the damage of the hits tried here, so a struck monster survives and its loss can be
// read. lost() subtracts from this value, so a test that reuses monsters must set their HP back to
// exactly this.
constexpr int64_t kHp = 1000000;

// Fixture for casts resolved on the client. Tests place monsters around the main role, cast, then
// run frames, because a strike lands some frames after the cast while its charge is there at once.
class OfflineFightsTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        loadDataTable(kStatusTable);
        arrive(1004);
        // A fixed seed makes the damage rolls repeat from run to run; the tests still assert
        // bounds rather than exact rolls.
        engine::randomSource().seed(11);
        Actor_Data& me = role();
        me.Attribute->HP = 5000;
        me.Attribute->HPMax = 5000;
        me.Attribute->MP = 1000;
        me.Attribute->MPMax = 1000;
        // The monsters' cells are chosen around this one, so moving the role can put them out of
        // reach of the area skills.
        Player_SetPos(std::nullopt, 30, 25);
        Test_OffLine_Mode = true;
    }
    void TearDown() override {
        // The flag is global, so it must go off here or it would still be set when the next test
        // begins.
        Test_OffLine_Mode = false;
        StoryFixture::TearDown();
    }
    static Actor_Data& role() { return *Player_GetPlayers(); }
    static ActorKey monster(const std::string& key, int64_t x, int64_t y, int64_t model = 2600) {
        Player_Create(ActorKey(key), model, CellPos{x, y});
        Actor_Data* m = Player_GetPlayers(ActorKey(key));
        m->Type = 3;
        m->Attribute->HP = kHp;
        return ActorKey(key);
    }
    // Gives -1 for an actor that does not exist. A check for 0 therefore also proves that the
    // monster is there, and a count of losses above 0 leaves missing ones out.
    static int64_t lost(const std::string& key) {
        const Actor_Data* a = Player_GetPlayers(ActorKey(key));
        return a ? kHp - *a->Attribute->HP : -1;
    }
    // Without a caster the main role casts. The cell matters to skills aimed at the ground; the
    // other tests leave it at 0, 0.
    static void cast(int64_t skill, const ActorKey& target, const std::optional<ActorKey>& caster = std::nullopt,
                     int64_t x = 0, int64_t y = 0) {
        USESKILL_SINGLE(caster.value_or(Player_GetMainRole()), FindSkillIndexByIDandLevel(skill, 1),
                        target, x, y, 0);
    }
    static bool hasStatus(int64_t id) {
        for (const auto& b : *role().Buff)
            if (b.statusid == id) return true;
        return false;
    }
    static void learn(int64_t skill) { role().Attribute->Skill.push_back({.nID = skill, .nLevel = 1}); }
    // Gives -1 for a skill the role has not learned, so 0 means learned but not charged. A test
    // must call learn() before it can see a cooldown.
    static int64_t leftMs(int64_t skill) {
        for (const auto& s : role().Attribute->Skill)
            if (s.nID == skill) return s.leftMs;
        return -1;
    }
};

TEST_F(OfflineFightsTest, TheStaffStrikeCapsItsHitsAtThreeCountingThePrimary) {
    // Fills (31,25), (32,25), (31,26), (32,26) and (31,27), all within two cells of the role, so
    // five could be hit and only the cap explains three.
    for (int i = 0; i < 5; ++i) monster("Monster-" + std::to_string(100 + i), 31 + (i % 2), 25 + i / 2);
    cast(200100, Player_GetMainRole());
    frames(8);
    int hit = 0;
    for (int i = 0; i < 5; ++i) hit += lost("Monster-" + std::to_string(100 + i)) > 0;
    EXPECT_EQ(hit, 3) << "aimed at the caster: no primary hit, three splashes";

    // Restores full HP so that the second strike is counted alone, without the losses of the
    // first.
    for (int i = 0; i < 5; ++i) Player_GetPlayers(ActorKey("Monster-" + std::to_string(100 + i)))->Attribute->HP = kHp;
    cast(200100, ActorKey("Monster-100"));
    frames(8);
    hit = 0;
    for (int i = 0; i < 5; ++i) hit += lost("Monster-" + std::to_string(100 + i)) > 0;
    EXPECT_EQ(hit, 3);
    EXPECT_GE(lost("Monster-100"), 8000) << "the target takes the primary hit";
}

TEST_F(OfflineFightsTest, TheSwordRainLandsTenHitsOneEveryFiftyMilliseconds) {
    // Fifteen monsters on columns 28 to 32 and rows 24 to 26, more than the ten hits. landed()
    // counts monsters and not hits, so a final 10 means ten different targets and five untouched.
    for (int i = 0; i < 15; ++i) monster("Monster-" + std::to_string(200 + i), 28 + i % 5, 24 + i / 5);
    cast(200300, ActorKey("Monster-200"));
    auto landed = [] {
        int n = 0;
        for (int i = 0; i < 15; ++i) n += lost("Monster-" + std::to_string(200 + i)) > 0;
        return n;
    };
    frames(2);
    EXPECT_EQ(landed(), 0);
    frames(13);  // 0.25 s: about five paces of 0.05 s
    EXPECT_GE(landed(), 3);
    EXPECT_LE(landed(), 5);
    frames(60);
    EXPECT_EQ(landed(), 10);
}

TEST_F(OfflineFightsTest, TheFireSquareAddsOnlyMissingTilesWhichTheTickAges) {
    learn(200200);
    Single_Mode_jqinsstep = 0;
    setSingleModeCombat(true);
    startOfflineTick();
    cast(200200, Player_GetMainRole(), std::nullopt, 40, 30);
    // A cast covers two by two cells. Tiles are keyed by x + 100 * y, so (40,30) is 3040. The
    // second cast, one column on, shares two cells with the first: 4 + 4 - 2 = 6.
    ASSERT_EQ(offlineTiles().size(), 4u);
    EXPECT_EQ(offlineTiles().at(40 + 100 * 30).ticks, kOfflineTileTicks);
    EXPECT_EQ(leftMs(200200), 5000) << "charged at the cast";
    // Read before a tick has run, since in combat a tick also gives MP back and would hide the
    // cost of 10.
    EXPECT_EQ(role().Attribute->MP, 990);
    frames(31);  // one tick
    cast(200200, Player_GetMainRole(), std::nullopt, 41, 30);
    EXPECT_EQ(offlineTiles().size(), 6u);
    EXPECT_EQ(offlineTiles().at(41 + 100 * 30).ticks, kOfflineTileTicks - 1) << "not renewed";
    EXPECT_EQ(offlineTiles().at(42 + 100 * 30).ticks, kOfflineTileTicks);
    frames(31 * 60);
    EXPECT_TRUE(offlineTiles().empty());
}

TEST_F(OfflineFightsTest, BossSkillsHitOnlyMonsterOneAndTheFollowUpTakesItsStatusAsItLands) {
    learn(100100);
    monster("Monster-1", 31, 25);
    // Monster-7 is never created; it only has to differ from the boss. The selection stays on it
    // to the end, yet the follow-up still hits Monster-1, so that skill goes by the target of its
    // cast and 100100 by the selection.
    SetNowSelectedTar(ActorKey("Monster-7"));
    cast(100100, ActorKey("Monster-1"));
    EXPECT_EQ(leftMs(100100), 800) << "charged at the cast";
    frames(12);
    EXPECT_EQ(lost("Monster-1"), 0) << "the selected target is not the boss";

    cast(100200, Player_GetMainRole());
    ASSERT_TRUE(hasStatus(10200));
    cast(110200, ActorKey("Monster-7"));
    frames(12);
    EXPECT_TRUE(hasStatus(10200)) << "aimed elsewhere: the status stays";
    cast(110200, ActorKey("Monster-1"));
    // Half of the twelve frames: the status is still there, which shows that it goes when the blow
    // lands and not at the cast.
    frames(6);
    EXPECT_TRUE(hasStatus(10200));
    frames(6);
    EXPECT_FALSE(hasStatus(10200));
    EXPECT_GE(lost("Monster-1"), 14400);
}

TEST_F(OfflineFightsTest, MonsterStrikesAndTheHpSetterNeverKillTheMainRole) {
    // Monster-5 takes exactly 1 per strike, while Monster-1 below takes 80 to 120.
    monster("Monster-5", 31, 25, 6001);
    monster("Monster-1", 32, 25);
    cast(110, Player_GetMainRole(), ActorKey("Monster-5"));
    frames(8);
    EXPECT_EQ(*role().Attribute->HP, 4999);
    cast(110, Player_GetMainRole(), ActorKey("Monster-1"));
    frames(8);
    const int64_t loss = 4999 - *role().Attribute->HP;
    EXPECT_GE(loss, 80);
    EXPECT_LE(loss, 120);
    role().Attribute->HP = 100;
    cast(800010, Player_GetMainRole(), ActorKey("Monster-1"));
    frames(8);
    EXPECT_EQ(*role().Attribute->HP, 500) << "raised to 10 % of the maximum";
    role().Attribute->HP = 3;
    // All five strikes are cast before a frame runs. At 1 each they would bring 3 down to -2, but
    // the role is kept at 1.
    for (int i = 0; i < 5; ++i) cast(110, Player_GetMainRole(), ActorKey("Monster-5"));
    frames(8);
    EXPECT_EQ(*role().Attribute->HP, 1);
}

TEST_F(OfflineFightsTest, TheCompanionIsNeverHitAndUnlistedSkillsChargeNothing) {
    monster("Monster-999", 31, 25);
    cast(110, ActorKey("Monster-999"), ActorKey("Monster-1"));
    frames(8);
    EXPECT_EQ(lost("Monster-999"), 0);
    learn(50000);
    role().Attribute->HP = 10;
    role().Attribute->MP = 10;
    cast(50000, Player_GetMainRole());
    // No frames run in between: 50000 refills both values within the cast itself.
    EXPECT_EQ(*role().Attribute->HP, 5000);
    EXPECT_EQ(role().Attribute->MP, 1000);
    EXPECT_EQ(leftMs(50000), 20000);
    learn(100000);
    const int64_t mp = role().Attribute->MP;
    cast(100000, Player_GetMainRole());
    EXPECT_EQ(leftMs(100000), 0);
    EXPECT_EQ(role().Attribute->MP, mp);
}

TEST_F(OfflineFightsTest, AKillTellsTheKillHandlerWhichCountsNothingOutsideStepsTwoToSix) {
    monster("Monster-9", 31, 25);
    // One point is less than any staff strike takes. HP must stop at 0 instead of going negative,
    // and the actor must stay in the table with its ActionLevel set to 1.
    Player_GetPlayers(ActorKey("Monster-9"))->Attribute->HP = 1;
    Single_Mode_jqinsstep = 999;
    cast(200100, ActorKey("Monster-9"));
    frames(8);
    const Actor_Data* dead = Player_GetPlayers(ActorKey("Monster-9"));
    ASSERT_TRUE(dead);
    EXPECT_EQ(*dead->Attribute->HP, 0);
    EXPECT_EQ(dead->ActionLevel, 1);
    EXPECT_EQ(Single_Mode_Kill_NUM, (std::array<int64_t, 6>{0, 0, 0, 0, 0, 0}));
}

TEST_F(OfflineFightsTest, TheTickRunsDownTheEmpowermentAndEndsOnceOfflineModeIsOff) {
    learn(100300);
    cast(100300, Player_GetMainRole());
    EXPECT_EQ(offlineEmpowerment(), 10);
    startOfflineTick();
    frames(31);
    // A tick comes about every 30 frames and takes 0.5 off, so 10 becomes 9.5.
    EXPECT_DOUBLE_EQ(offlineEmpowerment(), 9.5);
    role().Attribute->MP = 100;
    frames(30);
    EXPECT_EQ(role().Attribute->MP, 100) << "no regeneration without the combat flag";
    setSingleModeCombat(true);
    frames(30);
    EXPECT_EQ(role().Attribute->MP, 150);
    Test_OffLine_Mode = false;
    // Gives the pending tick time to notice the flag before the value is read. The 120 frames
    // after it would take off about 2.0 more if the tick were still running.
    frames(30);
    const double left = offlineEmpowerment();
    frames(120);
    EXPECT_DOUBLE_EQ(offlineEmpowerment(), left) << "the tick has ended";
}

// Uses the plain story fixture, so offline mode is off at the start and the test switches it on
// itself.
class SingleModeTest : public StoryFixture {};

TEST_F(SingleModeTest, LoginsLeaveTheStepAt999AndTheEndOfSingleModeReports999WithoutWipingTheRole) {
    arrive(1004);
    Update_SingleStory(999);
    EXPECT_EQ(Single_Mode_jqinsstep, 999);
    EXPECT_FALSE(Test_OffLine_Mode);
    Actor_Data& me = *Player_GetPlayers();
    me.Attribute->HPMax = 4000;
    me.Attribute->MPMax = 300;
    me.Attribute->HP = 10;
    me.Attribute->Skill = {{.nID = 100100, .nLevel = 1}};
    me.WuQi_Ani_ID = 77;
    me.L_ChiBang_Ani_ID = 5;
    Test_OffLine_Mode = true;
    // Drops what the login sent, so that the count below covers the end of single mode alone.
    socket.clear();
    SendSevers_SingleStory_IsFinished();
    EXPECT_FALSE(Test_OffLine_Mode);
    ASSERT_EQ(socket.count(make_cmd(2, 95)), 1);
    EXPECT_EQ(socket.last<netData::stReportInsStep>(make_cmd(2, 95)).step(), 999);
    // HP is filled from 10 to the kept maximum of 4000. Of the two looks set above, 77 stays and 5
    // is cleared to 0.
    const Actor_Data& after = *Player_GetPlayers();
    EXPECT_EQ(after.Attribute->HPMax, 4000) << "nothing saved: the maxima stay";
    EXPECT_EQ(*after.Attribute->HP, 4000);
    EXPECT_EQ(after.WuQi_Ani_ID, 77);
    EXPECT_EQ(after.L_ChiBang_Ani_ID, 0);
    bool kept = false;
    for (const auto& s : after.Attribute->Skill) kept = kept || s.nID == 100100;
    EXPECT_TRUE(kept);
}

}  // namespace
