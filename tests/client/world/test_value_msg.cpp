// The main role's numbers from the server on the virtual clock: the value codes of 2-5 with
// the level thresholds and the experience level-up test, the fight-score debounce and the
// lowered maxima of 2-59, the health numbers of 2-52, the skill list taken once, and the
// cooldown groups of 7-10.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <tuple>

#include "about_fight.pb.h"
#include "about_logic_1.pb.h"
#include "bridge/PhoneBridge.h"
#include "client/hud/CombatHud.h"
#include "client/equip/FightValManager.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/DataTables.h"
#include "client/hud/HudValues.h"
#include "client/hud/PlayerHead.h"
#include "client/pets/PetHead.h"
#include "client/quests/QuestHud.h"
#include "client/skills/SkillBar.h"
#include "client/story/StoryCalls.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/ValueMsg.h"
#include "client/world/World.h"

using namespace client;

namespace {

// The same id builds the role's key and goes into the 2-59 messages, which is how
// ability(kRoleTmpId, ...) reaches the main role.
constexpr uint32_t kRoleTmpId = 70001;
const ActorKey kRole = playerActorKey(kRoleTmpId);

// Calls the message handlers directly with filled protobuf messages and then reads the role, the
// HUD values, the log and the socket. The helpers build the messages, so a test states only the
// numbers it is about.
class ValueMsgTest : public testsupport::MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        // The experience, skill and cooldown-group rows are needed by the handlers under test; the
        // level 555 and skill 906099 cases work because these tables have no row for them.
        for (const char* t : {"mydb_exp_tbl", "mydb_skill_tbl", "mydb_cdTeamTime_tbl"}) loadDataTable(t);
        ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
        // Creating the world may send messages of its own; they are dropped so that the counts
        // below cover only the tested handlers.
        socket.clear();
    }
    // Dereferences the main role without a check, so it may be called only after createWorld has
    // succeeded.
    static Actor_Attribute& at() { return *Player_GetPlayers()->Attribute; }
    // Both numbers are narrowed to 32 bits for the message, so a caller must stay within int32_t;
    // a larger count has to be set on the role itself.
    static void value(int type, int64_t changed, int64_t finalValue) {
        netData::stCretValueChange m;
        m.set_type(type);
        m.set_changed(static_cast<int32_t>(changed));
        m.set_finalvalue(static_cast<int32_t>(finalValue));
        CallBack_2_5_ChangeValue(m);
    }
    static void ability(uint32_t tmpId, int score, int maxHp = 1000, int maxMp = 500, int moveSpeed = 0) {
        netData::stCertAbility m;
        m.set_tmpid(tmpId);
        m.set_fightscore(score);
        m.mutable_ability()->set_dwmaxhp(maxHp);
        m.mutable_ability()->set_dwmaxmp(maxMp);
        m.mutable_ability()->set_movespeed(moveSpeed);
        CallBack_2_59_ChangeAbility(m);
    }
    // Each skill is sent at level 1. The tests index the role's list by the order given here.
    static void skills(std::initializer_list<std::pair<int, int>> idBelong) {
        netData::stSkillInfoClient m;
        for (auto [id, belong] : idBelong) {
            netData::stSkillInfo* s = m.add_infos();
            s->set_nid(id);
            s->set_nlevel(1);
            s->set_nskillbelong(belong);
        }
        CallBack_2_6(m);
    }
};

TEST_F(ValueMsgTest, CurrencyCodesWriteTheRoleAndEveryCodeRefreshesTheMoney) {
    struct Case {
        int type;
        int64_t Actor_Data::*field;
    };
    const Case cases[] = {{VCT_NOWGOLD, &Actor_Data::dwGold},      {VCT_YB, &Actor_Data::yb},
                          {VCT_BINDYB, &Actor_Data::bindyb},       {VCT_WUHUNCOUNT, &Actor_Data::nWuhunMoney},
                          {VCT_SPIRITSTONE, &Actor_Data::LingShi}, {VCT_PRECIOUSEXP, &Actor_Data::JingHun}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The change is 5 and the final value 777: the field must take the final value, not add
        // the change to what it held.
        value(c.type, 5, 777);
        EXPECT_EQ(Player_GetPlayers()->*c.field, 777);
    }
    log.clear();
    const int heads = playerHeadUpdates();
    value(42, 1, 2);
    EXPECT_EQ(log.count("UpdateUI_BagMoney"), 1) << "a code outside the table still refreshes";
    EXPECT_EQ(playerHeadUpdates(), heads + 1);
}

TEST_F(ValueMsgTest, LevelThresholdsActOnlyWhenCrossedAndTheRedrawAlwaysRuns) {
    struct Case {
        int64_t from, to;
        bool firstPay, clanQuest, dreamland;
    };
    // The pairs sit on both sides of each threshold. 45 to 46 opens the first payment and 44 to 45
    // does not; 59 to 61 jumps over 60 and still sends 9-83 once, while 60 to 61 sends nothing; 82
    // to 83 shows the icon and 83 to 84 does not.
    const Case cases[] = {{45, 46, true, false, false},  {44, 45, false, false, false},
                          {59, 61, false, true, false},  {60, 61, false, false, false},
                          {82, 83, false, false, true},  {83, 84, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        // What one case opened or logged must not answer for the next, so the panels, the log and
        // the socket start anew each time.
        resetSkillList();
        resetSkillBarPanel();
        // The starting level is written straight to the role, so no handler runs and no threshold
        // acts before the message below.
        at().Level = c.from;
        log.clear();
        socket.clear();
        value(VCT_LEVEL, 0, c.to);
        EXPECT_EQ(at().Level, c.to);
        // The maximum follows the new level at once: level 46 gives 100 * 46 * 46 = 211600.
        EXPECT_EQ(at().MaxExp, 100 * c.to * c.to);
        EXPECT_EQ(log.count("UI_firstPay"), c.firstPay ? 1 : 0);
        EXPECT_EQ(socket.count(make_cmd(9, 83)), c.clanQuest ? 1 : 0);
        EXPECT_EQ(dreamlandIconShown(), c.dreamland);
    }
    // The same level again: no threshold step, but the route tree and the HUD still refresh.
    log.clear();
    // The last case left the role at 84, so this is a step from 84 to 84.
    value(VCT_LEVEL, 0, 84);
    EXPECT_EQ(log.count("g_SingleFB_Open2"), 0);
    EXPECT_EQ(log.count("Add_Limit_Map"), 1);
    EXPECT_EQ(log.count("UpdateKeyEvent_TipsPanel"), 1);
}

TEST_F(ValueMsgTest, ExperiencePlaysTheLevelUpBelowLevel400AndQueuesTheGain) {
    at().Level = 10;
    at().Exp = 9000;
    setLast_Level(10);
    // The held 9000 plus the gain 999 makes 9999, one short of 100 * 10 * 10.
    value(VCT_NOWEXP, 999, 9999);  // need 10000: not reached
    EXPECT_TRUE(getMissionAni().empty());
    // 9000 / 10000: the bar still stands at the count from before the gain, which waits in the
    // queue.
    EXPECT_DOUBLE_EQ(*expBarFraction(), 0.9);
    // The message before stored 9999, so a gain of 1 reaches the need exactly, and reaching it is
    // enough.
    value(VCT_NOWEXP, 1, 10000);
    ASSERT_EQ(getMissionAni().size(), 1u);
    EXPECT_EQ(getMissionAni()[0].category, 999);
    EXPECT_EQ(at().Exp, 10000);
    // Both gains are queued, the one that did not reach the need as well.
    ASSERT_EQ(Exp_LastChange().size(), 2u);
    EXPECT_EQ(Exp_LastChange()[1].finalValue, 10000);

    getMissionAni().clear();
    at().Level = 400;
    setLast_Level(400);
    // 100 * 400 * 400 would be 16000000, so the gain alone is far past such a need; the level is
    // what stops the effect.
    value(VCT_NOWEXP, 100000000, 100000000);
    EXPECT_TRUE(getMissionAni().empty()) << "no level-up effect from level 400 on";

    // A 64-bit count at its ends with a gain past them: the largest reaches the need, the
    // smallest does not.
    at().Level = 10;
    setLast_Level(10);
    // Adding held and gain as plain 64-bit integers would overflow in both rows, which C++ leaves
    // undefined. The final value of 5 is below the need, so the first row also shows that the test
    // goes by held plus gain, not by the final value.
    for (auto [held, gain, plays] : {std::tuple{std::numeric_limits<int64_t>::max(),
                                                std::numeric_limits<int32_t>::max(), true},
                                     std::tuple{std::numeric_limits<int64_t>::min(),
                                                std::numeric_limits<int32_t>::min(), false}}) {
        getMissionAni().clear();
        at().Exp = held;
        value(VCT_NOWEXP, gain, 5);
        EXPECT_EQ(getMissionAni().size(), plays ? 1u : 0u) << held;
        EXPECT_EQ(at().Exp, 5);
    }

    // A level without an experience row: the gain is kept and nothing shows.
    Exp_LastChange().clear();
    at().Level = 555;
    value(VCT_NOWEXP, 5, 12345);
    EXPECT_EQ(at().Exp, 12345);
    EXPECT_TRUE(Exp_LastChange().empty());
    EXPECT_EQ(log.count("no experience need for level 555"), 1);
}

TEST_F(ValueMsgTest, ABurstOfAbilitiesShowsOneFightValueHalfASecondAfterTheLast) {
    at().FightScore = 80;
    // The messages come 0.2 s apart. After the loop 0.6 s have passed since the first but only 0.2
    // s since the last, so a wait that did not restart with each message would already have fired.
    for (int score : {100, 120, 150}) {
        ability(kRoleTmpId, score);
        frames(12, 1.0f / 60);  // 0.2 s
    }
    EXPECT_EQ(FightValManager::updates(), 0);
    EXPECT_EQ(at().FightScore, 80) << "the score stored before the burst stands until the update";
    // 20 frames add 0.33 s, which makes 0.53 s since the last message, just past the half second.
    frames(20, 1.0f / 60);
    EXPECT_EQ(FightValManager::updates(), 1);
    EXPECT_EQ(FightValManager::shownScore(), 150);
    EXPECT_EQ(at().FightScore, 150);

    // The score equals the stored 150 and nothing is pending, so a full second passes without an
    // update.
    ability(kRoleTmpId, 150);
    frames(60, 1.0f / 60);
    EXPECT_EQ(FightValManager::updates(), 1) << "an unchanged score without a pending update shows nothing";
}

TEST_F(ValueMsgTest, NewMaximaLowerHpAndMpAndMoveSpeedFollowTheAppearanceRule) {
    at().HP = 800;
    at().MP = 400;
    // HP 800 is above the new maximum of 600 and is cut to it; MP 400 is below 500 and stays.
    ability(kRoleTmpId, 0, 600, 500, 99);
    EXPECT_EQ(*at().HP, 600);
    EXPECT_EQ(at().MP, 400) << "a higher maximum leaves MP alone";
    // The message says 99, yet the speed is 10: a speed that is not negative triggers the rule,
    // but its number is not taken over.
    EXPECT_DOUBLE_EQ(Player_GetPlayers()->RunSpeed, 10.0);
    ability(kRoleTmpId, 0, 600, 500, -5);
    EXPECT_DOUBLE_EQ(Player_GetPlayers()->RunSpeed, 10.0) << "a negative speed keeps the speed";
    // No actor has this id: the handler must log it and carry on without a target.
    ability(424242, 1);
    EXPECT_EQ(log.count("2-59 for temporary id 424242"), 1);
}

TEST_F(ValueMsgTest, HealthFloatsTheChangeAndFeedsThePetFrame) {
    Player_Create(playerActorKey(70002), 0);
    Actor_Data* pet = Player_GetPlayers(playerActorKey(70002));
    // The pet is tied to the role by name: its MasterName has to equal the role's Name, and one
    // assignment sets both.
    pet->MasterName = Player_GetPlayers()->Name = "云中君";
    pet->Attribute->HP = 100;
    netData::stHealthChange m;
    m.set_dwtmpid(70002);
    m.set_nmaxhp(200);
    m.set_nnowhp(50);
    CallBack_2_52(m);
    ASSERT_FALSE(numDisplays().empty());
    // From 100 to 50 is a loss: kind 0 with the amount 50, without a sign.
    EXPECT_EQ(numDisplays().back().kind, 0);
    EXPECT_EQ(numDisplays().back().value, 50);
    // The frame's fraction is the missing share, (200 - 50) / 200 = 0.75, not the 0.25 that is
    // left.
    EXPECT_DOUBLE_EQ(*petHeadFraction(), 0.75);
    m.set_nnowhp(80);
    CallBack_2_52(m);
    // From 50 to 80 is a gain: kind 1 with 30, counted from the health that the first message
    // stored.
    EXPECT_EQ(numDisplays().back().kind, 1);
    EXPECT_EQ(numDisplays().back().value, 30);
}

TEST_F(ValueMsgTest, TheFirstSkillListIsTakenWithBondSkillsCorrectedAndLaterOnesIgnored) {
    skills({{906001, 0}, {50002, 3}, {50005, 3}});
    auto& list = at().Skill;
    ASSERT_EQ(list.size(), 3u);
    // 50002 came with 3 and is changed on the way in, so the list differs here from what the
    // server sent.
    EXPECT_EQ(list[1].nSkillBelong, kBondSkillBelong);
    EXPECT_EQ(list[2].nSkillBelong, 3) << "50005 is no bond skill";
    skills({{906002, 0}});
    // Taking the second list would leave one skill; three show that it was ignored whole.
    EXPECT_EQ(at().Skill.size(), 3u);

    netData::stSkillLearnRet learn;
    learn.set_nskillid(906001);
    learn.set_lev(2);
    // Without the success flag the level in the reply must not be applied.
    learn.set_btissuccess(0);
    CallBack_7_1(learn);
    EXPECT_EQ(list[0].nLevel, 1);
    learn.set_btissuccess(1);
    CallBack_7_1(learn);
    EXPECT_EQ(list[0].nLevel, 2);
}

TEST_F(ValueMsgTest, ACooldownRaisesShorterCooldownsOfGroupsUpToItsOwn) {
    // Groups 1, 2, 3, 4 and a second skill of group 3 (level 2 of 906005).
    skills({{906001, 0}, {906002, 0}, {906003, 0}, {906004, 0}, {906005, 0}});
    auto& list = at().Skill;
    list[4].nLevel = 2;
    list[0].leftMs = 5000;  // longer than the group time: kept
    // Starts false so that the handler's release of the lock can be seen.
    CanUseSkillNow = false;
    netData::stFightSkillCoolDown cd;
    cd.set_skillid(906003);
    cd.set_skilllev(1);
    cd.set_dwcoldtime(4000);
    CallBack_7_10(cd);
    EXPECT_TRUE(CanUseSkillNow);
    // The cast skill takes the time from the message, 4000, and not its group's 2000.
    EXPECT_EQ(list[2].leftMs, 4000);
    EXPECT_EQ(list[2].CDType, 0);
    // Group 1 is below the cast's group 3, but its 5000 is longer than 2000, so neither the time
    // nor the type changes.
    EXPECT_EQ(list[0].leftMs, 5000);
    EXPECT_EQ(list[0].CDType, 0);
    EXPECT_EQ(list[1].leftMs, 2000);  // group 3's time
    // Type 1 marks a cooldown imposed by a group, type 0 the skill's own.
    EXPECT_EQ(list[1].CDType, 1);
    EXPECT_EQ(list[4].leftMs, 2000);
    EXPECT_EQ(list[3].leftMs, 0) << "group 4 is above the cast's group";

    // A skill without a row keeps its own cooldown and imposes no group.
    list.push_back(Actor_Skill_Data{.nID = 906099, .nLevel = 1});
    cd.set_skillid(906099);
    cd.set_dwcoldtime(9000);
    CallBack_7_10(cd);
    EXPECT_EQ(list.back().leftMs, 9000);
    EXPECT_EQ(list[3].leftMs, 0);
    EXPECT_EQ(log.count("7-10: skill 906099 level 1 has no mydb_skill_tbl row"), 1);

    // This message ends the cooldowns of the whole list, including the skill that has no row.
    CallBack_7_7();
    for (const Actor_Skill_Data& s : list) EXPECT_EQ(s.leftMs, 0);
}

TEST_F(ValueMsgTest, TheCharacterBaseFillsTheRoleAndCompletesTheEntry) {
    netData::stCretCharBase base;
    base.set_dwlevel(20);
    base.set_i64nowexp(20000);
    base.set_nnowhp(321);
    base.set_dwzhugold(980);
    base.set_meragezonetime(1690000000);
    base.set_jqinsstep(3);
    CallBack_2_64(base);
    EXPECT_EQ(at().Level, 20);
    EXPECT_EQ(*at().HP, 321);
    EXPECT_EQ(Player_GetPlayers()->yb, 980);
    EXPECT_EQ(Get_MerageZoneTime(), 1690000000);
    EXPECT_EQ(singleStoryStep(), 999) << "the story step is 999 whatever the server names";
    EXPECT_EQ(*Last_Level(), 20);
    // Level 20 needs 100 * 20 * 20 = 40000, and the base brings 20000.
    EXPECT_DOUBLE_EQ(*expBarFraction(), 0.5);
    EXPECT_EQ(socket.count(make_cmd(2, 9)), 1) << "the entry's completion tells the server";
}

TEST_F(ValueMsgTest, TheRoleReportGoesToTheChannelOncePerRunOnAndroidAndAtEveryBaseOnIos) {
    struct Case {
        const char* sdk;
        engine::TargetPlatform platform;
        const char* className;
        const char* method;
        size_t afterTwo;
    };
    // The last row repeats the first one's SDK and method on Windows and expects no call, so the
    // platform decides as well as the SDK name.
    const Case cases[] = {
        {"UC", engine::TargetPlatform::Android, bridge::kNativeFunctions, "g_jni_submitExtendData", 1},
        {"无", engine::TargetPlatform::IPhone, "AppController", "setUserInfo", 2},
        {"UC", engine::TargetPlatform::Windows, bridge::kNativeFunctions, "g_jni_submitExtendData", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sdk) + " " + engine::targetPlatformName(c.platform));
        resetTables();
        restartOn(c.platform);
        Game_SDK = c.sdk;
        ASSERT_TRUE(createWorld(1004, 20, 20, kRole));
        // Emptied after the world is created, so only calls caused by the two bases are counted.
        bridge::phone().clearCalls();
        netData::stCretCharBase base;
        base.set_dwlevel(20);
        CallBack_2_64(base);
        // The second base tells the platforms apart: Android stays at one report, iOS makes
        // another.
        CallBack_2_64(base);
        // About 0.22 s of virtual time, so that a report put off by a short timer is counted too.
        frames(13, 1.0f / 60);
        EXPECT_EQ(bridge::phone().callsOf(c.className, c.method).size(), c.afterTwo);
    }
}

}  // namespace
