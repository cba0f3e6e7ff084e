// The combat messages applied to the world: other actors' casts and their cells, hits with
// their kinds, steps, effects, numbers and kills, the attack notice, deaths and revivals,
// statuses by message, skill moves, and the PK value and mode.
#include <gtest/gtest.h>

#include <limits>

#include "about_fight.pb.h"
#include "about_fight_2.pb.h"
#include "about_logic_1.pb.h"
#include "about_logic_3.pb.h"
#include "about_quest.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/RichTextSafety.h"
#include "client/skills/SkillBar.h"
#include "client/treasure/TreasureScreens.h"
#include "client/world/CombatFixture.h"
#include "client/world/CombatMsg.h"
#include "client/world/GameScene.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

constexpr uint32_t kRoleId = 70001, kOtherId = 70002, kMonsterId = 900, kMonster2Id = 901;
const ActorKey kOther = playerActorKey(kOtherId);
// The key's number must equal the id above: messages name an actor by its number, and the world
// finds it by this key.
const ActorKey kMonster = "Monster-900";
const ActorKey kMonster2 = "Monster-901";

// The world of each test: the main role, another player and two monsters on one cell. The monsters
// have 500 of 500 HP, from which the HP values in the messages count down.
class CombatMsgTest : public testsupport::CombatFixture {
protected:
    void SetUp() override {
        CombatFixture::SetUp();
        // The pet test puts this same name into a monster's MasterName, so the two strings must
        // stay equal.
        Player_GetPlayers()->Name = "主角甲";
        Player_Create(kOther, 0);
        Player_SetPos(kOther, 20, 23);
        // The tags in the name let the attack notice show whether names are escaped before they
        // enter rich text.
        Player_GetPlayers(kOther)->Name = "<b>敌人</b>";
        for (const ActorKey& m : {kMonster, kMonster2}) {
            Player_Create(m, 0, CellPos{24, 20});
            Player_GetPlayers(m)->Attribute->HP = 500;
            Player_GetPlayers(m)->Attribute->HPMax = 500;
        }
        frames(1);
    }

    // One entry of a hit message. hp is what the target has left after the hit, not a loss to
    // subtract: an amount of 10 with hp 490 shows the number 10 and sets the HP to 490.
    struct Target {
        uint32_t who;
        int32_t amount, hp, max, special, balance;
    };
    static netData::stFightSeeAttack attack(uint32_t attacker, uint32_t main, int skill,
                                            std::initializer_list<Target> targets,
                                            int xixue = 0) {
        netData::stFightSeeAttack m;
        m.set_attackertmpid(attacker);
        m.set_targettmpid(main);
        m.set_skillid(skill);
        m.set_skilllev(1);
        m.set_xixuevalue(xixue);
        // The message has no record per target but six lists side by side, tied together by index.
        // Each target must add to all six, or the later entries slip against each other.
        for (const Target& t : targets) {
            m.add_sttargetwho(t.who);
            m.add_sttagnum(t.amount);
            m.add_ntaghp(t.hp);
            m.add_ntagmaxhp(t.max);
            m.add_nspecialhp(t.special);
            m.add_cbalancetype(t.balance);
        }
        return m;
    }
    // The tips waiting at the centre, where these messages' rows put them.
    static int messagesShown(int id) {
        // Counts every entry still in the queue, also those of earlier calls in the same test, so
        // the expected counts add up.
        int n = 0;
        for (const SysMsg_QueueEntry& e : sysMsgQueue(2)) n += e.nMsgId == id;
        return n;
    }
    // The last match wins, which is the text queued most recently under this id. Without a match
    // there is no text.
    static std::optional<std::string> lastText(int id) {
        std::optional<std::string> text;
        for (const SysMsg_QueueEntry& e : sysMsgQueue(2)) {
            if (e.nMsgId == id) text = e.sMsg;
        }
        return text;
    }
};

TEST(HitKind, TheFirstRuleThatHoldsPicksTheNumber) {
    // Balances with two bits fix the order of the rules: 288 (256 + 32) gives 8, so 256 comes
    // before 32; 48 (32 + 16) puts 32 before 16; 80 puts 16 before 64; 72 puts 64 before 8; and 10
    // puts 8 before 2. Bits without a rule, such as 1, 4 and 512, give 0.
    const std::pair<int64_t, int> cases[] = {
        {256, 8}, {288, 8}, {512, 0}, {48, 1}, {32, 1}, {16, 4}, {80, 4},  {64, 7},
        {8, 3},   {72, 7},  {2, 10},  {10, 3}, {128, 9}, {1, 0}, {4, 0},   {0, 0},
    };
    for (const auto& [balance, kind] : cases) EXPECT_EQ(hitKindOf(balance), kind) << balance;
}

TEST_F(CombatMsgTest, ACastWithoutCellFacesByTheServerDirectionOrTheTargetsCell) {
    netData::stFightSeeCast cast;
    cast.set_attacker(kMonsterId);
    // The caster is its own target and the cell is -1, -1, so neither gives a direction and the
    // message's dir decides.
    cast.set_target(kMonsterId);
    cast.set_skillid(43051);
    cast.set_lev(1);
    cast.set_dstx(-1);
    cast.set_dsty(-1);
    cast.set_dir(1);
    CallBack_7_11(cast);
    EXPECT_EQ(actor(kMonster).FaceTo, 3) << "server direction 1 faces 3";
    EXPECT_EQ(actor(kMonster).ActionLevel, 3);
    // Aimed at another actor, the caster turns to that actor's cell.
    cast.set_target(kRoleId);
    CallBack_7_11(cast);
    EXPECT_EQ(actor(kMonster).FaceTo, 6) << "the main role stands to the left";
    // Without a target and cell, and without a caster, nothing plays.
    const size_t plays = skillPlays().size();
    cast.set_target(4444);
    CallBack_7_11(cast);
    cast.set_attacker(4444);
    CallBack_7_11(cast);
    EXPECT_EQ(skillPlays().size(), plays);
    // The last cast has both an unknown caster and an unknown target, yet the target's line stays
    // at one: the missing caster ends the call before the target is looked up.
    EXPECT_EQ(log.count("target未找到"), 1);
    EXPECT_EQ(log.count("attacker未找到"), 1);
}

TEST_F(CombatMsgTest, Skill800030PlaysOnceForTheMainRoleAndTwiceForOthers) {
    netData::stFightSeeCast cast;
    cast.set_target(kMonsterId);
    cast.set_skillid(800030);
    cast.set_lev(1);
    cast.set_dstx(24);
    cast.set_dsty(20);
    cast.set_attacker(kRoleId);
    CallBack_7_11(cast);
    EXPECT_EQ(skillPlays().size(), 1u);
    cast.set_attacker(kOtherId);
    CallBack_7_11(cast);
    // The other player's cast adds two plays to the main role's one: 1 + 2 = 3.
    EXPECT_EQ(skillPlays().size(), 3u);
    // An ordinary skill of the main role is its own bar's to play.
    cast.set_attacker(kRoleId);
    cast.set_skillid(43051);
    CallBack_7_11(cast);
    EXPECT_EQ(skillPlays().size(), 3u);
}

TEST_F(CombatMsgTest, HitsLandOneStepApartWithHitAndSplashEffectsAndKills) {
    // The player starts above the 20 HP the third hit leaves, so that the check between the steps
    // can tell a waiting hit from one that has landed.
    actor(kOther).Attribute->HP = 70;
    CallBack_7_9(attack(kRoleId, kMonsterId, 43051,
                        {{kMonsterId, 300, 0, 500, 0, 8},
                         {kMonster2Id, 100, 400, 500, 0, 0},
                         {kOtherId, 50, 20, 100, 0, 0}}));
    EXPECT_EQ(actor(kMonster).Attribute->HP, 0);
    EXPECT_EQ(actor(kMonster2).Attribute->HP, 500);
    // Only the first hit has landed so far. Its target is the one the message names as main target
    // and gets the hit effect; the others get the splash effect with their own steps.
    ASSERT_EQ(skillPlays().size(), 1u);
    EXPECT_EQ(skillPlays()[0].effect, "43051_hit");
    EXPECT_EQ(skillPlays()[0].direction, -1);
    ASSERT_EQ(numDisplays().size(), 1u);
    // Balance 8 gives kind 3, as in the table of hitKindOf.
    EXPECT_EQ(numDisplays()[0].kind, 3);
    EXPECT_EQ(numDisplays()[0].value, 300);
    frames(4);  // past 0.05 s
    EXPECT_EQ(actor(kMonster2).Attribute->HP, 400);
    EXPECT_EQ(actor(kOther).Attribute->HP, 70) << "not yet";
    EXPECT_EQ(skillPlays().back().effect, "43051_splash");
    frames(4);
    EXPECT_EQ(actor(kOther).Attribute->HP, 20);
    EXPECT_EQ(actor(kOther).Attribute->HPMax, 100);
    EXPECT_EQ(numDisplays().size(), 3u);
    // The killed monster lost its bar; no number or effect went to an absent target.
    EXPECT_EQ(actor(kMonster).Sender->getChildByTag(3), nullptr);
}

TEST_F(CombatMsgTest, NumbersShowOnlyWhereTheMainRoleIsInvolved) {
    // A monster hitting a monster: HP changes, no number.
    CallBack_7_9(attack(kMonster2Id, kMonsterId, 43051, {{kMonsterId, 10, 490, 500, 0, 0}}));
    EXPECT_EQ(actor(kMonster).Attribute->HP, 490);
    EXPECT_TRUE(numDisplays().empty());
    // The main role's pet hitting a monster shows it; so does a heal on the main role.
    actor(kMonster2).MasterName = "主角甲";
    CallBack_7_9(attack(kMonster2Id, kMonsterId, 43051, {{kMonsterId, 10, 480, 500, 0, 0}}));
    EXPECT_EQ(numDisplays().size(), 1u);
    // Balance 48 counts as a heal and gives kind 1. Here the pet is the attacker and the main role
    // the target.
    CallBack_7_9(attack(kMonster2Id, kRoleId, 43051, {{kRoleId, 70, 100, 200, 0, 48}}));
    ASSERT_EQ(numDisplays().size(), 2u);
    EXPECT_EQ(numDisplays()[1].kind, 1);
    EXPECT_EQ(numDisplays()[1].direction, engine::Vec2(1, 1000));
    // Without a known attacker: HP only.
    CallBack_7_9(attack(4444, kMonsterId, 43051, {{kMonsterId, 10, 470, 500, 0, 0}}));
    EXPECT_EQ(actor(kMonster).Attribute->HP, 470);
    EXPECT_EQ(numDisplays().size(), 2u);
    // On a map of instance type 1 a monster hitting a monster shows its number too.
    actor(kMonster2).MasterName.clear();
    GameScene_SetNowMapID(6001);
    CallBack_7_9(attack(kMonster2Id, kMonsterId, 43051, {{kMonsterId, 10, 460, 500, 0, 0}}));
    EXPECT_EQ(actor(kMonster).Attribute->HP, 460);
    EXPECT_EQ(numDisplays().size(), 3u);
}

TEST_F(CombatMsgTest, LifeStealHealsTheAttackerAndFloatsOverTheMainRole) {
    // The stolen 150 would lift 900 to 1050, past the maximum of 1000, so the clamp is put to
    // work.
    actor(kRole).Attribute->HP = 900;
    actor(kRole).Attribute->HPMax = 1000;
    CallBack_7_9(attack(kRoleId, kMonsterId, 43051, {{kMonsterId, 10, 490, 500, 60008, 0}}, 150));
    EXPECT_EQ(actor(kRole).Attribute->HP, 1000) << "clamped to the maximum";
    std::vector<int> kinds;
    for (const NumDisplayRecord& n : numDisplays()) kinds.push_back(n.kind);
    // The order in which one hit shows its numbers: the special label (112), the life steal (106),
    // then the ordinary hit (0).
    EXPECT_EQ(kinds, (std::vector<int>{112, 106, 0}));
    EXPECT_EQ(numDisplays()[1].value, 150);
}

TEST_F(CombatMsgTest, UnequalHitListsAreReadToTheShortest) {
    netData::stFightSeeAttack m = attack(kRoleId, kMonsterId, 43051,
                                         {{kMonsterId, 10, 490, 500, 0, 0},
                                          {kMonster2Id, 10, 490, 500, 0, 0}});
    // The HP list now has one entry while the others have two. Only the first target can be read
    // in full, so the second is dropped whole rather than hit with a made-up HP.
    m.mutable_ntaghp()->RemoveLast();
    CallBack_7_9(m);
    // Far longer than one step, so a second hit that was only waiting would have landed by now.
    frames(10);
    EXPECT_EQ(actor(kMonster).Attribute->HP, 490);
    EXPECT_EQ(actor(kMonster2).Attribute->HP, 500);
    EXPECT_EQ(log.count("hit lists of unequal length (1 to 2)"), 1);
}

TEST_F(CombatMsgTest, AHitListLongerThanTheWorldIsCutToItsActorsAndItsStepsEnd) {
    const int actors = static_cast<int>(Player_GetAllPlayers().size());
    // Keeps the list of 1000 far longer than the world, however many actors the fixture holds.
    ASSERT_LT(actors, 100);
    netData::stFightSeeAttack m = attack(kRoleId, kMonsterId, 43051, {});
    // Even entries hit the first monster, odd ones the second, and each carries its own HP, 499 -
    // i. The HP at the end thus tells which entry landed last on each.
    for (int i = 0; i < 1000; ++i) {
        m.add_sttargetwho(i % 2 ? kMonster2Id : kMonsterId);
        m.add_sttagnum(1);
        m.add_ntaghp(499 - i);
        m.add_ntagmaxhp(500);
        m.add_nspecialhp(kSpecialHitLabel);
        m.add_cbalancetype(0);
    }
    CallBack_7_9(m);
    EXPECT_EQ(log.count("7-9 of skill 43051: 1000 hit entries for " + std::to_string(actors) +
                        " actors in the world: the " + std::to_string(actors) +
                        " on actors here kept, in order"),
              1);
    // The labels of all kept entries show at once, before the steps begin, so they can be counted
    // without running a frame.
    int labels = 0;
    for (const NumDisplayRecord& n : numDisplays()) labels += n.kind == 112;
    EXPECT_EQ(labels, actors) << "a special-hit label for each entry kept";
    // The kept entries land one step apart, and then the step timer is gone.
    frames(4 * actors + 4);
    int stepping = 0;
    // The step timer is found by its description, so this text must match the one it is started
    // with.
    for (const auto& [id, t] : Timer_GetAllInfo()) {
        stepping += t.cinfo.find("7-9伤害渐进处理") != std::string::npos;
    }
    EXPECT_EQ(stepping, 0);
    // The last even and odd index among the kept entries 0 to actors - 1. With 4 actors these are
    // 2 and 3, so the monsters end at 497 and 496; with 5 they are 4 and 3.
    const int lastEven = (actors - 1) / 2 * 2, lastOdd = actors - 1 - (actors % 2 ? 1 : 0);
    EXPECT_EQ(actor(kMonster).Attribute->HP, 499 - lastEven);
    EXPECT_EQ(actor(kMonster2).Attribute->HP, 499 - lastOdd);
}

// Entries for actors the client does not hold take no place from the hits on actors it holds:
// the cut keeps these, in order, whatever comes before them. A list no longer than the registry
// is not cut, and an actor that arrives before its entry's step takes its hit.
TEST_F(CombatMsgTest, TheCutKeepsEveryHitOnAnActorHereInOrderAtTheUsualPace) {
    const int actors = static_cast<int>(Player_GetAllPlayers().size());
    // The three hits on actors here must fit into the limit, which is the number of actors in the
    // world.
    ASSERT_GE(actors, 3);
    constexpr uint32_t kAbsent = 5000;
    netData::stFightSeeAttack m = attack(kRoleId, kMonsterId, 43051, {});
    const auto add = [&m](uint32_t who, int32_t hp, int32_t special) {
        m.add_sttargetwho(who);
        m.add_sttagnum(1);
        m.add_ntaghp(hp);
        m.add_ntagmaxhp(500);
        m.add_nspecialhp(special);
        m.add_cbalancetype(0);
    };
    // The absent ids alone fill the limit. A cut by position would keep just these and lose the
    // three real hits that follow.
    for (int i = 0; i < actors; ++i) add(kAbsent + i, 1, kSpecialHitLabel);
    add(kMonsterId, 123, kSpecialHitLabel);
    add(kOtherId, 45, kSpecialHitLabel);
    // The kill carries no special label, so three entries are kept but two labels show.
    add(kMonster2Id, 0, 0);
    actor(kOther).Attribute->HP = 70;
    CallBack_7_9(m);
    EXPECT_EQ(log.count("7-9 of skill 43051: " + std::to_string(actors + 3) +
                        " hit entries for " + std::to_string(actors) +
                        " actors in the world: the 3 on actors here kept, in order"),
              1);
    int labels = 0;
    for (const NumDisplayRecord& n : numDisplays()) labels += n.kind == 112;
    EXPECT_EQ(labels, 2) << "the labels of the kept entries alone";
    // The first kept entry lands at once, the others one step apart, the kill last.
    EXPECT_EQ(actor(kMonster).Attribute->HP, 123);
    EXPECT_EQ(actor(kOther).Attribute->HP, 70);
    // One step lands one hit: after it the player has 45 HP, while the second monster still waits
    // for the kill.
    frames(4);
    EXPECT_EQ(actor(kOther).Attribute->HP, 45);
    EXPECT_EQ(actor(kMonster2).Attribute->HP, 500);
    frames(4);
    EXPECT_EQ(actor(kMonster2).Attribute->HP, 0);
    EXPECT_EQ(actor(kMonster2).Sender->getChildByTag(3), nullptr) << "killed: its bar is gone";

    // No longer than the registry: not cut; an actor created before its step is hit.
    constexpr uint32_t kLateId = 902;
    const ActorKey kLate = "Monster-902";
    // Two entries are within the limit, so the one for the actor not yet created stays in the
    // list. Its target is looked up when its step comes, not when the message arrives.
    CallBack_7_9(attack(kRoleId, kMonsterId, 43051,
                        {{kMonsterId, 1, 122, 500, 0, 0}, {kLateId, 1, 77, 500, 0, 0}}));
    Player_Create(kLate, 0, CellPos{24, 21});
    Player_GetPlayers(kLate)->Attribute->HP = 500;
    frames(4);
    EXPECT_EQ(actor(kLate).Attribute->HP, 77);
    // Still the one line of the long message before: this short one was not cut.
    EXPECT_EQ(log.count("on actors here kept"), 1);
}

TEST_F(CombatMsgTest, HealGlowsGoToTheHealedAndAListLongerThanTheWorldIsCut) {
    // Counts an actor's heal glows, recognised by their local order 999. Earlier glows count as
    // well while they last.
    const auto glows = [](const ActorKey& key) {
        int n = 0;
        for (const auto& child : actor(key).Sender->getChildren()) n += child->getLocalZOrder() == 999;
        return n;
    };
    netData::stBroadCastAddHPMP heal;
    const auto add = [&](uint32_t target, int32_t type, int32_t hp) {
        auto* info = heal.add_infos();
        info->set_target(target);
        info->set_cbalancetype(type);
        info->set_dlthp(hp);
    };
    // Of these four entries only the first shows: balance type 2, a heal above zero and a target
    // that is here.
    add(kMonsterId, 2, 10);
    add(kMonster2Id, 1, 10);  // another kind of balance shows nothing
    add(kOtherId, 2, 0);      // nor a heal of nothing
    add(4444, 2, 10);         // nor one of an absent actor
    CallBack_7_56(heal);
    EXPECT_EQ(glows(kMonster), 1);
    EXPECT_EQ(glows(kMonster2) + glows(kOther), 0);
    EXPECT_EQ(glows(kRole), 1) << "the main role glows with each heal shown";

    const int actors = static_cast<int>(Player_GetAllPlayers().size());
    heal.clear_infos();
    // All entries go to one monster, which had no glow before, so its glows equal the number of
    // entries kept.
    for (int i = 0; i < 1000; ++i) add(kMonster2Id, 2, 10);
    CallBack_7_56(heal);
    EXPECT_EQ(glows(kMonster2), actors);
    EXPECT_EQ(log.count("7-56: 1000 heal entries for " + std::to_string(actors) +
                        " actors in the world: the " + std::to_string(actors) +
                        " on actors here kept, in order"),
              1);

    // The cut keeps the heals of actors here, however many absent ones come first.
    heal.clear_infos();
    // As with the hits, absent targets fill the whole limit first, and the heal at the end must
    // still show.
    for (int i = 0; i < actors; ++i) add(5000 + i, 2, 10);
    add(kOtherId, 2, 10);
    CallBack_7_56(heal);
    EXPECT_EQ(glows(kOther), 1);
}

TEST_F(CombatMsgTest, APlayersAttackIsNoticedOncePerMinuteAndSelectsIt) {
    // The server time is set by hand so that the minute can pass without running frames: 1030 is
    // 30 s after the first notice and stays silent, 1061 is 61 s after it and notices again.
    TimeManager.SynServerTimeSeconds(1000);
    const auto hit = [] {
        CallBack_7_9(attack(kOtherId, kRoleId, 43051, {{kRoleId, 5, 100, 200, 0, 0}}));
    };
    hit();
    EXPECT_EQ(messagesShown(kAttackNoticeMsg), 1);
    // The expected text escapes the name, so its tags show as plain characters and do not style
    // the notice.
    EXPECT_EQ(lastText(kAttackNoticeMsg), "你正在被玩家" + RichText_Escape("<b>敌人</b>") + "攻击");
    EXPECT_EQ(GetNowSelectedTar(), kOther);
    TimeManager.SynServerTimeSeconds(1030);
    hit();
    EXPECT_EQ(messagesShown(kAttackNoticeMsg), 1);
    TimeManager.SynServerTimeSeconds(1061);
    hit();
    EXPECT_EQ(messagesShown(kAttackNoticeMsg), 2);
}

TEST_F(CombatMsgTest, LifeStateDeathAndRevival) {
    netData::stCretLifestateChange life;
    life.set_dwtmpid(kMonsterId);
    // Life state 1 is death and 0 is life.
    life.set_curlifestate(1);
    CallBack_2_70(life);
    EXPECT_EQ(actor(kMonster).Attribute->HP, 0);
    EXPECT_EQ(actor(kMonster).ActionLevel, 1);
    // 185 frames at 60 a second are just over 3 s.
    frames(60 * 3 + 5);
    EXPECT_EQ(Player_GetPlayers(kMonster), nullptr) << "a dead monster leaves after 3 s";

    // The player is put at 0 HP first, so a revival that left the HP alone would fail the check.
    // The message carries no HP, so the least asked for is 1.
    actor(kOther).Attribute->HP = 0;
    life.set_dwtmpid(kOtherId);
    life.set_curlifestate(0);
    CallBack_2_70(life);
    EXPECT_GE(*actor(kOther).Attribute->HP, 1);
    EXPECT_EQ(reviveMaskCloses(), 1);

    netData::stPlayerDie die;
    die.set_mapid(1004);
    die.set_szkillname("killer");
    die.set_free_revive_cnt(2);
    CallBack_2_106(die);
    // The HP drops within the call, but the dialog opens only with the next frame; its record is
    // therefore read after frames(1).
    EXPECT_EQ(actor(kRole).Attribute->HP, 0) << "at once; the dialog at the frame";
    frames(1);
    ASSERT_TRUE(reviveViewRecord());
    EXPECT_EQ(reviveViewRecord()->MapID, 1004);
    EXPECT_EQ(reviveViewRecord()->szKillName, "killer");
    EXPECT_EQ(reviveViewRecord()->free_revive_cnt, 2);
    EXPECT_EQ(actor(kRole).Attribute->HP, 0);
}

TEST_F(CombatMsgTest, StatusMessagesAddRefreshAndRemove) {
    netData::stFightSeeStatus add;
    add.set_targetid(kMonsterId);
    add.set_masterid(kRoleId);
    add.set_statusid(10503);
    add.set_lev(1);
    add.set_residualtime(-1);
    CallBack_7_12(add);
    EXPECT_EQ(actor(kMonster).Stun, 1);
    // The message names the master by number; the entry holds the actor's key.
    EXPECT_EQ((*actor(kMonster).Buff)[0].masterid, kRole);

    netData::stTargetStatus all;
    all.set_tmpid(kMonster2Id);
    for (int id : {10501, 10502}) {
        netData::stStatusInfo* info = all.add_infos();
        info->set_id(id);
        info->set_lev(1);
        info->set_lefttime(4000);
    }
    CallBack_7_16(all);
    ASSERT_EQ(actor(kMonster2).Buff->size(), 2u);
    // This message has no master for its statuses, so each counts as the target's own.
    EXPECT_EQ((*actor(kMonster2).Buff)[1].masterid, kMonster2);

    netData::stFightStatusDissappear off;
    off.set_dwtmpid(kMonsterId);
    off.set_statusid(10503);
    CallBack_7_19(off);
    EXPECT_EQ(actor(kMonster).Stun, 0);
    // The treasure status refreshes the treasure slots, coming and going.
    add.set_statusid(31000);
    CallBack_7_12(add);
    off.set_statusid(31000);
    CallBack_7_19(off);
    // One update for the status coming and one for it going. The statuses handled before, 10503
    // among them, added none.
    EXPECT_EQ(wuXingPropertyUpdates(), 2);
    off.set_statusid(10503);
    off.set_dwtmpid(4444);
    CallBack_7_19(off);
    EXPECT_EQ(log.count("7-19: status 10503 off an absent actor 4444"), 1);
}

TEST_F(CombatMsgTest, ASkillMoveSlidesOrPlaces) {
    netData::stMomentMoveSkillRet move;
    move.set_tmpid(kMonsterId);
    move.set_skill(43051);
    move.set_dstx(26);
    move.set_dsty(21);
    CallBack_7_17(move);
    // The logical cell is the destination as soon as the message is applied, with no frame run in
    // between.
    EXPECT_EQ(*actor(kMonster).LogicPos, (CellPos{26, 21}));
    move.set_tmpid(4444);
    CallBack_7_17(move);
    EXPECT_EQ(log.count("error:角色4444未找到,无法执行瞬移/跳跃"), 1);
}

TEST_F(CombatMsgTest, ThePkValueNoticesItsChangeAndThresholds) {
    actor(kRole).dwPKValue = 150;
    // The role panel with its attribute page shows the new value.
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/role_panel.json"), 4);
    engine::Ref<engine::Node> panel = UI_BagView_RolePr();
    ASSERT_NE(getRoleAttributePage(), nullptr);
    netData::stPKValueChange pk;
    pk.set_dwtmpid(kRoleId);
    pk.set_value(1200);
    CallBack_9_35(pk);
    EXPECT_EQ(actor(kRole).dwPKValue, 1200);
    engine::Node* pkText = FindWidByTagEx(getRoleAttributePage(), kPropPkTag);
    ASSERT_NE(pkText, nullptr);
    engine::Node* laid = pkText->getChildByTag(1001);
    ASSERT_NE(laid, nullptr);
    // The rich text is laid out as several text nodes, so the line is put together from its pieces
    // before it is compared.
    std::string shownPk;
    for (const auto& piece : laid->getChildren()) {
        if (auto* t = dynamic_cast<engine::Text*>(piece.get())) shownPk += t->getString();
    }
    EXPECT_EQ(shownPk, "PK值:1200");
    CloseUI_BagView_Role();
    // The notice gives the difference, not the new value: 1200 - 150 = 1050 up, and later 1200 -
    // 300 = 900 down.
    EXPECT_EQ(lastText(200035), "你的PK值增加了1050点");
    EXPECT_EQ(messagesShown(380162), 1);
    EXPECT_EQ(messagesShown(200034), 0);
    pk.set_value(300);
    CallBack_9_35(pk);
    EXPECT_EQ(lastText(200035), "你的PK值减少了900点");

    netData::stQueryChangePKMode_Ret mode;
    actor(kRole).btPKModel = 1;
    // Any code but 0 here is a refusal: the mode stays 1 and no message shows. With code 0 the
    // role takes dstpkmode.
    mode.set_code(2);
    mode.set_srcpkmode(1);
    mode.set_dstpkmode(4);
    CallBack_9_34(mode);
    EXPECT_EQ(actor(kRole).btPKModel, 1);
    EXPECT_EQ(messagesShown(320005), 0);
    mode.set_code(0);
    CallBack_9_34(mode);
    EXPECT_EQ(actor(kRole).btPKModel, 4);
    EXPECT_EQ(messagesShown(320005), 1);
    // The refused change refreshes the mode display too, so two replies make two updates.
    EXPECT_EQ(pkModelUpdates(), 2);
    mode.set_dstpkmode(std::numeric_limits<int32_t>::max());  // no message id: nothing shown
    CallBack_9_34(mode);
    // The mode is stored as sent, even though no message can name it.
    EXPECT_EQ(actor(kRole).btPKModel, std::numeric_limits<int32_t>::max());
}

TEST_F(CombatMsgTest, LabelsOfResistImmuneWingSkillsAndTheBossElement) {
    netData::stAddFStatusNotice notice;
    notice.set_dwtmpid(kMonsterId);
    // Notice 2 gives the label of kind 5 and notice 1 that of kind 6.
    notice.set_noticeno(2);
    CallBack_7_238(notice);
    notice.set_noticeno(1);
    CallBack_7_238(notice);
    ASSERT_EQ(numDisplays().size(), 2u);
    EXPECT_EQ(numDisplays()[0].kind, 5);
    // The label of kind 5 moves away from the main role: the direction runs from the role to the
    // monster, with y turned round because map rows grow downward while node positions grow
    // upward.
    EXPECT_EQ(numDisplays()[0].direction,
              engine::Vec2(static_cast<float>(actor(kMonster).PointPos->x - actor(kRole).PointPos->x),
                           static_cast<float>(actor(kRole).PointPos->y - actor(kMonster).PointPos->y)));
    EXPECT_EQ(numDisplays()[1].kind, 6);
    EXPECT_EQ(numDisplays()[1].direction, engine::Vec2(0, 0));

    writePng("res/img/skill_icon/60003.png", 120, 36);
    netData::stSpecialDot dot;
    dot.set_tmpid(kMonsterId);
    dot.set_wingtype(60005);
    CallBack_7_89(dot);
    // Counted after the first wing skill, so the one child more belongs to 60003 alone, whose
    // picture was written above.
    const size_t children = actor(kMonster).Sender->getChildrenCount();
    dot.set_wingtype(60003);
    CallBack_7_89(dot);
    EXPECT_EQ(actor(kMonster).Sender->getChildrenCount(), children + 1) << "the wing skill's label";

    netData::stNoticeClientBoss5ElementChange element;
    element.set__element(3);
    CallBack_7_59(element);
    EXPECT_EQ(lastWuXingInformation(), "首领五行变为：火");
    // Codes whose message id lies past the ids' range name no message, like a code without a row.
    for (auto [code, text] : std::vector<std::pair<int32_t, std::string>>{{std::numeric_limits<int32_t>::max(), ""},
                                                                          {std::numeric_limits<int32_t>::min(), ""},
                                                                          {-1, ""},
                                                                          {0, "首领五行变为：金"}}) {
        // Each round first sets a known element with a text. An empty result then shows that the
        // code cleared it, not that nothing had been set before.
        element.set__element(3);
        CallBack_7_59(element);
        element.set__element(code);
        CallBack_7_59(element);
        EXPECT_EQ(lastWuXingInformation(), text) << code;
    }
}

}  // namespace
