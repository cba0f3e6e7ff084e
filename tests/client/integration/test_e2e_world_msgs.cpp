// The world's messages end to end against the scripted peer: the game-server switch to a
// second server on another address (by its own address and by the login host), its refusals
// (a port where nothing listens, addresses no game server can have, a refused login, a 2-1 /
// 2-40 id mismatch) each ending in the connection-failure dialog without a token in any log;
// the smaller world messages each with its effect; an NPC click asking for the NPC's dialog.
#include <algorithm>
#include <string>

#include "about_trade.pb.h"
#include "client/copies/CopyHud.h"
#include "client/equip/FightValManager.h"
#include "client/hud/CombatHud.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/lottery/FaBaoRewards.h"
#include "client/lottery/LotteryScreens.h"
#include "client/skills/SkillBar.h"
#include "client/social/SocialCalls.h"
#include "client/world/Actors.h"
#include "client/world/NpcClick.h"
#include "client/world/ServerSwitch.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

// The login token's check value of the demo's login, which no log line may hold.
constexpr const char* kTokenCheck = "7788";

class WorldMsgsTest : public e2e::ClientPeerTest {
protected:
    size_t game2Got(uint16_t command) const {
        size_t n = 0;
        for (const auto& e : peer_->messages(command)) n += e.server == "game2";
        return n;
    }
    bool reachedGame2At(const std::string& address) const {
        for (const std::string& c : connections()) {
            if (c.rfind("game2@" + address + ":", 0) == 0) return true;
        }
        return false;
    }
    // The switch scenario with the first server's 2-10 (and what else the test adds) changed.
    void startSwitch(const std::string& switchBody, const std::string& game2 = "") {
        startPeer("", R"({"base": "server-switch.json", "name": "switch-variant",
            "game": {"rules": [{"on": "2-9", "times": 1,
                                "do": [{"send": "2-10", "body": )" + switchBody + R"(}]}]})" +
                          (game2.empty() ? "" : ", \"game2\": " + game2) + "}");
    }
};

TEST_F(WorldMsgsTest, TheSwitchReachesTheSecondServerOnItsOwnAddressWithARebuiltRole) {
    startPeer("server-switch.json");
    startClient();
    loginFromTheLoginScreen();
    // The switch loads under its screen, and goes back to idle in the frame that sends 2-9,
    // once the screen is nearly done: the screen changes the map 1.5 s after it was shown,
    // later than that. Read on the client's side, since how many frames the peer takes to
    // see the 2-9 depends on the machine's load.
    ASSERT_TRUE(until([] { return serverSwitchState() == SwitchState::Loading; }, 30));
    ASSERT_TRUE(until([] { return serverSwitchState() == SwitchState::Idle; }, 30));
    EXPECT_NE(GameScene_GetNowMapID(), 1002);
    ASSERT_TRUE(until([this] { return peer_->ended(); }, 30));
    EXPECT_TRUE(reachedGame2At("127.0.0.2"));
    EXPECT_EQ(game2Got(cmd(2, 9)), 1u) << "2-9 once the ids of 2-1 and 2-40 matched";
    run(2);
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70011");
    EXPECT_EQ(Player_GetAllPlayers().size(), 1u);
    EXPECT_EQ(Player_GetPlayers()->Name, "云中君") << "the record came over from the old role";
    EXPECT_EQ(GameScene_GetNowMapID(), 1002);
    EXPECT_TRUE(GameScene_IsMapLoaded());
    EXPECT_EQ(serverSwitchState(), SwitchState::Idle);
    EXPECT_FALSE(netErrorShown());
    EXPECT_EQ(log.count(kTokenCheck), 0);
}

TEST_F(WorldMsgsTest, WithoutItsOwnAddressTheSwitchGoesToTheLoginHost) {
    startSwitch(R"({"gamesvr_id_type": 7, "ip": "${ipv4:127.0.0.9}", "port": "${port:game2}",
                    "isChangeBS": false})",
                R"({"address": "127.0.0.1"})");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([this] { return peer_->ended(); }, 30));
    EXPECT_TRUE(reachedGame2At("127.0.0.1"));
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70011");
}

// A port where nothing listens, the addresses 0.0.0.0, broadcast and multicast, a port
// past 65535.
class SwitchRefusedTest : public WorldMsgsTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SwitchRefusedTest, EndsInTheFailureDialogWithoutALogin) {
    startSwitch(GetParam());
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return netErrorShown(); }, 30));
    EXPECT_EQ(game2Got(cmd(1, 5)), 0u);
    EXPECT_EQ(log.count("server switch to"), 1);
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70001");
    EXPECT_EQ(log.count(kTokenCheck), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, SwitchRefusedTest,
    ::testing::Values(
        R"({"gamesvr_id_type": 7, "ip": "${ipv4:127.0.0.2}", "port": 1, "isChangeBS": true})",
        R"({"gamesvr_id_type": 7, "ip": 0, "port": "${port:game2}", "isChangeBS": true})",
        R"({"gamesvr_id_type": 7, "ip": 4294967295, "port": "${port:game2}", "isChangeBS": true})",
        R"({"gamesvr_id_type": 7, "ip": "${ipv4:224.0.0.1}", "port": "${port:game2}", "isChangeBS": true})",
        R"({"gamesvr_id_type": 7, "ip": "${ipv4:127.0.0.2}", "port": 70000, "isChangeBS": true})"));

TEST_F(WorldMsgsTest, ARefusedLoginOnTheNewServerEndsInTheFailureDialog) {
    startSwitch(R"({"gamesvr_id_type": 7, "ip": "${ipv4:127.0.0.2}", "port": "${port:game2}",
                    "isChangeBS": true})",
                R"({"rules": [{"on": "1-5", "do": [{"send": "1-6", "body": {"nErrorCode": 3}}]}]})");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return netErrorShown(); }, 30));
    EXPECT_EQ(game2Got(cmd(1, 5)), 1u);
    EXPECT_EQ(Player_GetMainRole().text(), "Player-70001") << "no role is rebuilt";
    EXPECT_EQ(game2Got(cmd(2, 9)), 0u);
}

TEST_F(WorldMsgsTest, AnIdMismatchLoadsTheMapButNeverEntersIt) {
    startSwitch(R"({"gamesvr_id_type": 7, "ip": "${ipv4:127.0.0.2}", "port": "${port:game2}",
                    "isChangeBS": true})",
                R"({"rules": [{"on": "1-5", "do": [
                    {"send": "1-6", "body": {"nErrorCode": 0}},
                    {"send": "2-1", "body": {"mapid": 1002, "ncurx": 20, "ncury": 24, "dwTmpId": 7}},
                    {"send": "2-40", "body": {"dwTmpId": 8, "feature": {"sex": 1, "level": 30}}}]}]})");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(until([] { return netErrorShown(); }, 30));
    EXPECT_EQ(log.count("2-1 named temporary id 7, 2-40 8"), 1);
    EXPECT_EQ(Player_GetMainRole().text(), "Player-7");
    run(1);
    EXPECT_EQ(game2Got(cmd(2, 9)), 0u);
}

TEST_F(WorldMsgsTest, EachWorldMessageHasItsEffect) {
    startPeer("world-misc.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(inTheWorld());
    ASSERT_TRUE(until([this] { return peer_->ended(); }, 40));
    run(1);
    const Actor_Data* role = Player_GetPlayers();
    ASSERT_TRUE(role);
    // Values, abilities and skills.
    EXPECT_EQ(role->Attribute->Level, 61);
    EXPECT_EQ(log.count("UI_firstPay"), 1) << "45 -> 46 without VIP";
    EXPECT_TRUE(peerGot(cmd(9, 83))) << "the clan quest at 60";
    EXPECT_EQ(role->Attribute->Exp, 600000);
    EXPECT_EQ(role->yb, 1000);
    EXPECT_EQ(FightValManager::updates(), 1) << "the burst of 2-59 shows one fight value";
    EXPECT_EQ(FightValManager::shownScore(), 1200);
    EXPECT_EQ(role->Attribute->HPMax, 5000);
    EXPECT_EQ(role->Attribute->HP, 4800);
    const auto& skills = role->Attribute->Skill;
    ASSERT_EQ(skills.size(), 4u);
    EXPECT_EQ(skills[2].nSkillBelong, 10);
    // Group 1 took the cast's group time, 2000 ms, which the HUD's skill bar counts down.
    EXPECT_LE(skills[0].leftMs, 2000);
    EXPECT_EQ(skills[0].CDType, 1);
    EXPECT_EQ(skills[0].CDType, 1);
    EXPECT_EQ(skills[3].nID, 906004);
    EXPECT_TRUE(CanUseSkillNow);
    // The smaller messages.
    EXPECT_EQ(role->viplvl, 5);
    EXPECT_EQ(role->vipExp, 500);
    EXPECT_EQ(log.count("UI_VIP_Info"), 1) << "only the second 28-45";
    EXPECT_EQ(log.count("UI_OffLineGain 8000 300"), 1);
    EXPECT_EQ(g_LeftTimeMap, 600);
    EXPECT_EQ(systemChatLines().size(), 3u) << "the HUD's welcome line, then kinds 2 and 3";
    EXPECT_EQ(log.count("error:没有对应的新手引导章节！10,1"), 1)
        << "the shipped step table has no chapter 10";
    EXPECT_EQ(log.count("UI_DaoHu_BuyTips_NoYb"), 1);
    EXPECT_EQ(log.count("UI_BubblePoint1 30 40"), 1);
    EXPECT_EQ(std::count_if(numDisplays().begin(), numDisplays().end(),
                            [](const NumDisplayRecord& n) { return n.kind == 7 && n.value == 0; }),
              1);
    EXPECT_EQ(log.count("UI_Activation_Exchange_Tips"), 4) << "result 5 opens nothing";
    EXPECT_EQ(log.count("wave 3 notice: no next-wave notice is open"), 1) << "the wave reached the notice";
    // The talisman lottery.
    EXPECT_EQ(FaBao_Info.goldTimes, 7);
    EXPECT_EQ(FaBao_Info.fbcream, 150);
    EXPECT_EQ(FaBao_Info.fbcreamday, 100);
    EXPECT_EQ(log.count("UI_FaBao_RewardItems "), 1);
    EXPECT_TRUE(GetVisibleUI_FaBao_RewardItems().has_value()) << "the draw's results are pushed";
    EXPECT_TRUE(GetVisibleUI_BanAccount().has_value()) << "the ban screen, last";
}

TEST_F(WorldMsgsTest, AnNpcClickAsksForTheNpcsDialog) {
    startPeer("world-npc.json");
    startClient();
    loginFromTheLoginScreen();
    ASSERT_TRUE(inTheWorld());
    const Actor_Data* role = Player_GetPlayers();
    const ActorKey npc("NPC-9006");
    Player_Create(npc, 310681, CellPos{role->LogicPos->x + 1, role->LogicPos->y});
    NPC_ClickEvent(npc, false);
    ASSERT_TRUE(peerGot(cmd(4, 40)));
    netData::stToNpcVisit visit;
    ASSERT_TRUE(visit.ParseFromString(peer_->messages(cmd(4, 40))[0].body));
    EXPECT_EQ(visit.dwtmpid(), 9006u);
    EXPECT_EQ(visit.xdes(), role->LogicPos->x + 1);
    ASSERT_TRUE(until([this] { return peer_->ended(); }, 20));
}

}  // namespace
