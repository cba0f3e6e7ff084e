// The auto-fight engine: its start and stop with the rectangle and its clamping, target choice
// and keeping, skill choice, the cast throttle, the out-of-MP messages, the walks, the pick-up
// step, the automatic purchase, pause and the revive refusal, and the map rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "about_fight.pb.h"
#include "about_trade.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoFightFixture.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemDefs.h"
#include "client/kit/FullScreen.h"
#include "client/skills/SkillCast.h"
#include "client/world/Movement.h"

namespace {

using namespace client;

// Runs the engine step by step against a small world and checks what each step leaves behind. A
// test places monsters, drops, potions and money, starts with AutoFight(), which is a toggle and
// stops a running auto-fight when called again, and advances with ticks(n). Results are read from
// the skills used, the role's path and ActionLevel, the messages shown and the packets in the fake
// socket. The role, the skill bar and the settings are shared state, so tests that loop over cases
// stop the engine at the end of each pass.
const int k7_21 = make_cmd(7, 21);
const int k4_65 = make_cmd(4, 65);

// Cast ids join the skill and its level: bar entry 943001 at level 1 is cast as 94300101.
constexpr int64_t kNear = 94300101;     // MaxDis 4, 10 MP, priority 1
constexpr int64_t kStrong = 94300201;   // MaxDis 1, 30 MP, priority 5

class AutoFightEngineTest : public testsupport::AutoFightFixture {
protected:
    void SetUp() override {
        AutoFightFixture::SetUp();
        // The third entry is the manual skill, which the engine must pass over. Tests change this
        // bar in place to limit what can be cast.
        bar = {{.nID = 943001, .nLevel = 1}, {.nID = 943002, .nLevel = 1},
               {.nID = 943003, .nLevel = 1}};
    }
    // Collects each 7-21 packet's flag in sending order, so a test can check the whole history of
    // starts and stops and not just the final state.
    std::vector<bool> sentStates() const {
        std::vector<bool> out;
        for (const auto& s : socket.sent()) {
            if (s.cmd != k7_21) continue;
            netData::stAutokillMonStateChange m;
            EXPECT_TRUE(m.ParseFromString(s.body));
            out.push_back(m.boauto());
        }
        return out;
    }
    // Pairs of goods id and count, in sending order; the goods ids are the shop's and differ from
    // the item ids that carry() takes.
    std::vector<std::pair<int, int>> purchases() const {
        std::vector<std::pair<int, int>> out;
        for (const auto& s : socket.sent()) {
            if (s.cmd != k4_65) continue;
            netData::stBuyItemInNpc m;
            EXPECT_TRUE(m.ParseFromString(s.body));
            out.emplace_back(m.dwgoodsid(), m.count());
        }
        return out;
    }
    static size_t casts() { return usedSkills().size(); }
    // The map key and dwTmpID are built from the same number, which lets pick_up_error_list refer
    // to the drop by tmpId. The returned reference points into the manager's map, so a caller can
    // go on to set an owner.
    static DropItemDes& drop(int64_t tmpId, int64_t item, int64_t x, int64_t y) {
        const ActorKey key = "Item-" + std::to_string(tmpId);
        DropItemDes& d = DropsManager::get_instance().all_drops_info[key];
        d.id_for_player_create = key;
        d.itemid = item;
        d.x = x;
        d.y = y;
        d.dwTmpID = tmpId;
        return d;
    }
};

TEST_F(AutoFightEngineTest, StartsAroundTheRoleAndStopsWhateverTheScale) {
    AutoFight();
    ASSERT_TRUE(GetIsAutoFight());
    EXPECT_TRUE(getAutoFightTimeID().has_value());
    AutoFightRect r = autoFightRect();
    EXPECT_EQ(r.width, 960);
    EXPECT_EQ(r.height, 640);
    EXPECT_EQ(r.centreX, 20 * 64 + 32) << "the role's point, away from the edges";
    EXPECT_EQ(autoFightHome(), (AutoFightCell{20, 20}));
    AutoFight_Leash(4);
    EXPECT_FALSE(GetIsAutoFight()) << "a scale does not keep a running auto-fight on";
    // Now stopped, the same call starts with the scale: 960 * 4 = 3840 wide. Half of that is 1920,
    // more than the role's x of 1312, so the centre moves right to 1920.
    AutoFight_Leash(4);
    r = autoFightRect();
    EXPECT_EQ(r.width, 3840);
    EXPECT_EQ(r.centreX, 1920) << "clamped: the rectangle starts at the map's left edge";
    EXPECT_EQ(r.centreY, 20 * 64 + 32);
    // This call stops the run, which is the fourth state in the list below; the Leash(1) after it
    // therefore starts a new one.
    AutoFight_IsClose(1001, 3, 4);
    AutoFight_Leash(1);
    EXPECT_EQ(autoFightRect().width, 960) << "only a scale above 1 widens it";
    AutoFight();
    EXPECT_EQ(sentStates(), (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(role().ActionLevel, 7) << "the stop stands the role";

    // Near the corners the rectangle ends at the map's edge (90 x 92 cells), far edge first.
    struct Case {
        int64_t x, y;
        double cx, cy;
    };
    // Cell (2, 2) has its point at 160, 160, too near the edge for half a rectangle of 480 x 320,
    // so the centre becomes 480, 320. Cell (85, 90) has its point at 5472, 5792 and is pulled back
    // to 5280, 5568.
    for (const Case& c : {Case{2, 2, 480, 320}, Case{85, 90, 90 * 64 - 480, 92 * 64 - 320}}) {
        Player_SetPos(std::nullopt, c.x, c.y);
        AutoFight();
        EXPECT_EQ(autoFightRect().centreX, c.cx) << c.x;
        EXPECT_EQ(autoFightRect().centreY, c.cy) << c.y;
        EXPECT_EQ(autoFightHome(), (AutoFightCell{c.x, c.y})) << "the home is the role's own cell";
        // Stops the run; without this the next pass would toggle auto-fight off instead of
        // starting it.
        AutoFight();
    }
}

TEST_F(AutoFightEngineTest, TheNearestFirstMetTargetStaysUntilOutsideOnBothAxes) {
    // With no skill on the bar nothing is cast, so the ticks show target choice alone.
    bar.clear();
    // Both monsters stand four cells from the role, one on each side, so distance cannot decide
    // between them.
    Actor_Data& first = monster(1001, {24, 20});
    monster(1002, {16, 20});
    AutoFight();
    ticks(1);
    ASSERT_EQ(autoFightTarget(), std::optional<ActorKey>("Monster-1001")) << "equal distance";
    EXPECT_EQ(GetNowSelectedTar(), ActorKey("Monster-1001"));

    const AutoFightRect r = autoFightRect();
    // Leaving on one axis is not enough to lose a target already held; only when y is outside as
    // well does the engine look for another.
    first.PointPos->x = r.centreX + r.width / 2 + 50;  // outside sideways, inside the height
    ticks(1);
    EXPECT_EQ(autoFightTarget(), std::optional<ActorKey>("Monster-1001"));
    first.PointPos->y = r.centreY + r.height / 2 + 50;
    ticks(1);
    EXPECT_EQ(autoFightTarget(), std::optional<ActorKey>("Monster-1002"));
    Player_GetPlayers("Monster-1002")->ActionLevel = 1;
    ticks(1);
    EXPECT_EQ(autoFightTarget(), std::nullopt) << "the dead and the far are not chosen";
}

TEST_F(AutoFightEngineTest, ChoosesTheReadyAffordableSkillOfHighestPriority) {
    struct Case {
        const char* name;
        int64_t strongLeftMs;
        int64_t mp;
        std::optional<int64_t> cast;
    };
    const Case cases[] = {
        {"the higher priority; the manual skill never", 0, 500, kStrong},
        {"the strong one cooling down", 500, 500, kNear},
        {"MP below the strong one's cost", 0, 20, kNear},
        {"MP equal to the cost is not enough", 0, 10, std::nullopt},
    };
    // One cell away, within the MaxDis of 1 of the strong skill, so reach never decides a case
    // here.
    monster(1001, {21, 20});
    for (const Case& c : cases) {
        bar[1].leftMs = c.strongLeftMs;
        role().Attribute->MP = c.mp;
        // A cast in the case before leaves the role in its cast action; it must stand again before
        // the engine will choose.
        role().ActionLevel = 7;
        const size_t before = casts();
        AutoFight();
        ticks(1);
        if (c.cast) {
            ASSERT_EQ(casts(), before + 1) << c.name;
            EXPECT_EQ(usedSkills().back(), *c.cast) << c.name;
        } else {
            EXPECT_EQ(casts(), before) << c.name;
        }
        AutoFight();
        resetAutoFight();  // the throttle goes too
        installBar();
    }
}

TEST_F(AutoFightEngineTest, ASkillStayingBestIsCastEveryThirdTick) {
    monster(1001, {21, 20});
    AutoFight();
    // The same skill is best on each tick, so only the throttle holds it back: after a cast two
    // ticks pass without one, giving 1, 4, 7.
    std::vector<int> castTicks;
    for (int t = 1; t <= 7; ++t) {
        role().ActionLevel = 7;  // the cast animation is over
        const size_t before = casts();
        ticks(1);
        if (casts() > before) castTicks.push_back(t);
    }
    EXPECT_EQ(castTicks, (std::vector<int>{1, 4, 7}));
}

TEST_F(AutoFightEngineTest, WalksIntoReachAndHomeOnceEach) {
    // Only the skill with MaxDis 1 is left, and the monster is six cells off, so the engine has to
    // walk first.
    bar = {{.nID = 943002, .nLevel = 1}};
    monster(1001, {26, 20});
    AutoFight();
    ticks(1);
    EXPECT_EQ(casts(), 0u) << "out of reach: a walk instead";
    EXPECT_EQ(role().ActionLevel, 6);

    // ActionLevel 1 marks the monster dead. The role is moved off its starting cell, as standing
    // at home would give no walk to observe.
    Player_GetPlayers("Monster-1001")->ActionLevel = 1;
    Player_SetPos(std::nullopt, 24, 20);
    ticks(1);
    ASSERT_EQ(role().ActionLevel, 6) << "nothing left: home";
    EXPECT_EQ(walkGoal(), (CellPos{20, 20}));
    // A cell outside the map serves as a marker: a newly planned walk would overwrite the path, so
    // finding it intact after three ticks proves none was planned.
    role().A_Star->assign({CellPos{-7, -7}});
    ticks(3);
    EXPECT_EQ(*role().A_Star, (std::vector<CellPos>{{-7, -7}})) << "no second walk on the way";
}

TEST_F(AutoFightEngineTest, OutOfMpMessagesFollowTheDrinkSettingAtMostEveryFiveSeconds) {
    bar = {{.nID = 943002, .nLevel = 1}};
    monster(1001, {21, 20});
    // The only skill on the bar costs 30, so 10 MP leaves it out of reach in each case.
    role().Attribute->MP = 10;
    struct Case {
        int addMagic;
        bool mpPotion;
        std::vector<int> messages;
    };
    // A carried potion with drinking off gets the message about drinking, while with drinking on
    // it silences the warning, as the engine can help itself. Without a potion the setting makes
    // no difference.
    const Case cases[] = {{0, false, {kOutOfMpMsg}},
                          {0, true, {kOutOfMpDrinkMsg}},
                          {1, true, {}},
                          {1, false, {kOutOfMpMsg}}};
    int64_t itemId = 1;
    for (const Case& c : cases) {
        resetSysMsg();
        Item_RemoveItemList(LOC.BAG);
        if (c.mpPotion) carry(itemId++, 943003);
        autoFightSettings().addMagic = c.addMagic;
        AutoFight();
        ticks(1);
        EXPECT_EQ(shown(), c.messages) << c.addMagic << c.mpPotion;
        AutoFight();
    }
    // On the clock, with the tick's own timer.
    resetSysMsg();
    autoFightSettings().addMagic = 0;
    Item_RemoveItemList(LOC.BAG);
    AutoFight();
    frames(3, 0.1f);
    ASSERT_EQ(shown(), (std::vector<int>{kOutOfMpMsg}));
    const double first = sysMsgRecentList().back().nLastTime;
    // 46 frames of 0.1 s make 4.6 s since the start, still under five seconds. The ten after them
    // bring it to 5.6 s, which is past the limit even if the first message came only at 0.3 s.
    frames(43, 0.1f);
    EXPECT_EQ(sysMsgRecentList().back().nLastTime, first) << "not again within 5 s";
    frames(10, 0.1f);
    EXPECT_GE(sysMsgRecentList().back().nLastTime, first + 5);
}

TEST_F(AutoFightEngineTest, PicksUpTheFarthestQualifyingDropBeforeFighting) {
    monster(1001, {21, 20});
    drop(1, kGoldItemID, 22, 20);
    drop(2, 943001, 25, 21);
    // Seven cells are 448 pixels, inside the half width of 480, so only the owner and the time
    // left keep this drop from being the farthest choice.
    drop(3, 943002, 27, 20).ownerid = 555;  // another player's, still held for him
    DropsManager::get_instance().all_drops_info["Item-3"].nFreeTime = 30;
    drop(4, 943001, 20 + 40, 20);  // outside the rectangle
    AutoFight();
    EXPECT_TRUE(g_GetCanGetDropItem());
    ticks(1);
    EXPECT_EQ(walkGoal(), (CellPos{25, 21})) << "the farthest one that qualifies";
    EXPECT_EQ(casts(), 0u);

    // A full bag leaves only gold.
    netData::stCretPackCellCountS bag;
    bag.set_btbagtype(g_PackageType.Bag);
    // A bag of zero cells counts as full without a single item in it.
    bag.set_btbagcount(0);
    CallBack_3_19(bag);
    // Ends the walk to the first drop so that the next tick chooses afresh.
    role().ActionLevel = 7;
    ticks(1);
    EXPECT_EQ(walkGoal(), (CellPos{22, 20}));

    // Gold under the role holds the step until it goes; a refused pick-up no longer does.
    Player_SetPos(std::nullopt, 22, 20);
    role().ActionLevel = 7;
    ticks(3);
    EXPECT_EQ(casts(), 0u);
    // The list is keyed by the drop's tmpId, here the gold's 1.
    DropsManager::get_instance().pick_up_error_list[1] = {.error_code = 5, .request_count = 1};
    ticks(2);
    EXPECT_EQ(casts(), 1u) << "passed over: the fight goes on";
    EXPECT_TRUE(g_GetCanGetDropItem()) << "the query itself does not pass over";
}

TEST_F(AutoFightEngineTest, BuysTheHighestGradeItCanPayOncePerKindInFlight) {
    autoFightSettings().autoBuyDrug = 1;
    // 10 bound currency at 5 each pays for two HP potions, and 100 gold pays for five MP potions.
    // The role's money is not reduced by a request, so the later rounds can buy the same again.
    role().bindyb = 10;
    role().dwGold = 100;
    AutoFight();
    ticks(10);
    EXPECT_TRUE(purchases().empty()) << "at most one check a second";
    ticks(1);
    // HP: grade 30 for bound currency (10 / 5); MP: grade 30 costs yb (none), grade 1 gold.
    EXPECT_EQ(purchases(), (std::vector<std::pair<int, int>>{{94302, 2}, {94303, 5}}));
    ticks(30);
    EXPECT_EQ(purchases().size(), 2u) << "the bag has not shown them yet";
    ticks(30);
    EXPECT_EQ(purchases().size(), 4u) << "five seconds on, bought again";

    socket.clear();
    carry(1, 943002);
    carry(2, 943003);
    ticks(60);
    EXPECT_TRUE(purchases().empty()) << "both kinds carried";

    // Without bound currency the higher HP grade cannot be paid, so the choice falls to the one
    // sold for gold, and its count is capped at 99.
    Item_RemoveItemList(LOC.BAG);
    role().bindyb = 0;
    role().dwGold = 10000;
    ticks(11);
    ASSERT_EQ(purchases().size(), 2u);
    EXPECT_EQ(purchases()[0], (std::pair<int, int>{94301, 99})) << "500 affordable, 99 bought";

    socket.clear();
    resetSysMsg();
    // The reset leaves auto-fight stopped, so the AutoFight() below starts it; the purchase
    // setting is written again before that.
    resetAutoFight();
    autoFightSettings().autoBuyDrug = 1;
    AutoFight();
    role().dwGold = 0;
    role().Attribute->HP = 100;  // 10 % below the 20 % line; MP stays full
    ticks(11);
    EXPECT_TRUE(purchases().empty());
    EXPECT_EQ(shown(), (std::vector<int>{kNoPotionMoneyMsg})) << "HP only, once this second";
}

TEST_F(AutoFightEngineTest, PausedItStillBuysButNeitherPicksNorFights) {
    autoFightSettings().autoBuyDrug = 1;
    role().dwGold = 100;
    monster(1001, {21, 20});
    AutoFight();
    InterruptAutoAttack(true);
    ticks(12);
    EXPECT_EQ(casts(), 0u);
    EXPECT_FALSE(purchases().empty());
    InterruptAutoAttack(false);
    ticks(1);
    EXPECT_EQ(casts(), 1u);
    // The server hears only where its last word differs.
    EXPECT_EQ(sentStates(), (std::vector<bool>{true, true}));
    // Until this reply the server's last word was off, so the first pause had nothing to send and
    // the resume sent true a second time. Now that its word is on, a pause sends false.
    netData::stAutokillMonStateChange on;
    on.set_boauto(true);
    CallBack_7_21(on);
    InterruptAutoAttack(true);
    EXPECT_EQ(sentStates().back(), false);
    EXPECT_FALSE(GetIsAutoFight() && !isAutoFightPaused());
}

TEST_F(AutoFightEngineTest, ARefusedAutoReviveStopsAutoFight) {
    // One answer for each tick with the setting on: no answer yet and a success both let
    // auto-fight run on, and only the refusal stops it.
    std::vector<std::optional<bool>> answers = {std::nullopt, true, false};
    int calls = 0;
    // The setter hands back the operation it replaces. The lambda refers to locals of this test,
    // so the old operation must be put back before they go.
    auto wired = setAutoFightReviveOperation([&] { return answers[calls++]; });
    role().ActionLevel = 1;
    AutoFight();
    ticks(2);
    EXPECT_EQ(calls, 0) << "auto-revive off";
    autoFightSettings().autoRelive = 1;
    ticks(2);
    EXPECT_TRUE(GetIsAutoFight());
    ticks(1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(GetIsAutoFight());
    setAutoFightReviveOperation(std::move(wired));
}

TEST_F(AutoFightEngineTest, TheMapRuleRestartsAroundTheArrivalPoint) {
    g_AutoFight_Map(2006);
    EXPECT_FALSE(GetIsAutoFight()) << "not an auto-fight map";
    // Starts a run at four times the width around the old position, so that the map rule has
    // something to replace.
    AutoFight_Leash(4);
    Player_SetPos(std::nullopt, 30, 30);
    // On an auto-fight map the running one is stopped and a new one started, seen as false then
    // true below, with the scale back at 1 and the home at the new cell.
    g_AutoFight_Map(4301);
    ASSERT_TRUE(GetIsAutoFight());
    EXPECT_EQ(autoFightRect().width, 960);
    EXPECT_EQ(autoFightHome(), (AutoFightCell{30, 30}));
    EXPECT_EQ(sentStates(), (std::vector<bool>{true, false, true}));
}

}  // namespace
