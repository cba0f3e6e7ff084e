// The field bosses, boss rooms, the demon-burial wasteland and the war-god tower end to end
// against the boss-challenges scenario: the entry's replies fill the boss reminders and open
// nothing; an NPC's go-to list opens on the reply; a paid boss asks through its dialogs, the
// server's refusal is shown and 2-27 reshades its portrait; a free one goes at once onto its
// room map, whose panel shows its skills while held, slides out while the skill bar's menu is
// open and leaves by its question; the server's entry-cost question is declined, then
// confirmed; the wasteland panel opens in the realm's zone, is refused, then lets the player
// in, where the side list walks to a boss; the tower sweeps, claims, challenges, counts down,
// stamps the pass and opens again on leaving.
#include "about_activities.pb.h"
#include "about_equip.pb.h"
#include "about_logic_2.pb.h"
#include "about_pet_3.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/ReminderSlots.h"
#include "client/instances/BossRoom.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/MarsTower.h"
#include "client/instances/MarsTowerFight.h"
#include "client/instances/MarsTowerRewards.h"
#include "client/instances/Wasteland.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/skills/SkillBarPanel.h"
#include "client/skills/SkillButtons.h"
#include "client/support/NodeText.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

// The question box's buttons and text (layout "个人副本06").
constexpr int kQuestionOk = 8299, kQuestionText = 17120;

class BossChallengesEndToEndTest : public e2e::ClientPeerTest {
protected:
    static std::string texts(const engine::Node* node) { return testsupport::shownTextUnder(node); }
    static bool grey(engine::Node* node) {
        return node && lookTarget(node)->getShaderProgram() == ShaderControl(ShaderKey::HD);
    }
    static std::vector<engine::Widget*> items(engine::Node* root, int tag) {
        auto* list = dynamic_cast<engine::ListView*>(FindWidByTagEx(root, tag));
        return list ? list->getItems() : std::vector<engine::Widget*>{};
    }
    static engine::Node* portrait(int64_t id) { return challengeBossStatus().at(id).bossBlock.get(); }
    // An NPC of a function beside the main role, clicked.
    static void clickNpc(int64_t model, int tmpId) {
        const Actor_Data* role = Player_GetPlayers();
        ASSERT_TRUE(role);
        const ActorKey npc("NPC-" + std::to_string(tmpId));
        Player_Create(npc, model, CellPos{role->LogicPos->x + 1, role->LogicPos->y});
        NPC_ClickEvent(npc, false);
    }
    static void holdInBag(int64_t id, int64_t templateId, int64_t count) {
        Item_Data& item = Item_Create(id, templateId);
        item.btLocation = LOC.BAG;
        item.dwCount = count;
    }
    static bool remindedOf(int64_t id, int64_t type) {
        for (const BossReminder& r : reminderQueues().boss) {
            if (r.id == id && r.type == type) return true;
        }
        return false;
    }
    // The entry's replies have come: the boss states, the wasteland bosses and the role's
    // values after them.
    bool entryAnswered() {
        return until([] {
            const Actor_Data* role = Player_GetPlayers();
            return challengeBossStatus().size() == 4 && !g_getYZBossList().empty() && role &&
                   role->nRealmLvl == 5;
        });
    }
};

TEST_F(BossChallengesEndToEndTest, TheListEntersAPaidBossThroughItsDialogsAndAFreeOneAtOnceAndTheRoomsAreLeft) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("boss-challenges.json"));
    ASSERT_TRUE(entryAnswered());
    EXPECT_EQ(getChallengeBossNode(), nullptr) << "a first reply opens nothing";
    EXPECT_EQ(getYZLandNode(), nullptr);
    EXPECT_TRUE(remindedOf(3601, kFieldBoss));
    EXPECT_TRUE(remindedOf(3603, kFieldBoss));
    EXPECT_FALSE(remindedOf(3602, kFieldBoss)) << "killed";
    EXPECT_FALSE(remindedOf(3604, kFieldBoss));
    // The wasteland's reminders keep the table's key of the boss where it has one.
    EXPECT_TRUE(remindedOf(3601, kWastelandBoss)) << "423601";
    EXPECT_TRUE(remindedOf(423603, kWastelandBoss));
    EXPECT_FALSE(remindedOf(3602, kWastelandBoss)) << "423602, not refreshed";

    // The go-to NPC asks again; the reply opens the list on its first boss, the killed 3604.
    clickNpc(310604, 9604);
    ASSERT_TRUE(peerGot(cmd(2, 24), 2));
    ASSERT_TRUE(until([] { return getChallengeBossNode() != nullptr; })) << "the NPC's reply opens the list";
    engine::Node* list = getChallengeBossNode();
    EXPECT_EQ(challengeBossSelected(), 3604);
    EXPECT_EQ(texts(FindWidByTagEx(list, kBossStatus)), "已击杀-下次刷新:14时30分");
    EXPECT_EQ(texts(FindWidByTagEx(list, kBossEntryCount)), "0/3");
    EXPECT_EQ(items(list, kBossDrops).size(), 4u) << "two drops and two special drops";
    EXPECT_FALSE(FindWidByTagEx(list, kBossModelArea)->getChildren().empty()) << "the model plays";
    EXPECT_EQ(items(list, kBossPortraits).size(), 4u);
    EXPECT_TRUE(grey(portrait(3604)));
    EXPECT_FALSE(grey(portrait(3601)));
    run(0.5);

    // Short of its three tickets: the missing-item dialog, whose cancel answers nothing.
    tap(FindWidByTagEx(list, kBossEnter));
    ASSERT_NE(getChallengeBossChoose1Node(), nullptr);
    run(0.3);
    tap(FindWidByTagEx(getChallengeBossChoose1Node(), kMissingCancel));
    EXPECT_EQ(getChallengeBossChoose1Node(), nullptr);
    // With the tickets: the confirm dialog, whose confirm sends the go-to; the server refuses.
    holdInBag(990101, kBossTicket, 3);
    keepShown({39003});
    tap(FindWidByTagEx(list, kBossEnter));
    ASSERT_NE(getChallengeBossChoose2Node(), nullptr);
    run(0.3);
    tap(FindWidByTagEx(getChallengeBossChoose2Node(), kConfirmYes));
    EXPECT_EQ(getChallengeBossChoose2Node(), nullptr);
    ASSERT_TRUE(peerGot(cmd(22, 11)));
    EXPECT_EQ(lastBody<netData::stBossBorithNoticeGo>(cmd(22, 11)).monsterid(), 3604);
    ASSERT_TRUE(until([] { return shownOrQueued(39003); })) << "the refusal's message";
    EXPECT_NE(getChallengeBossNode(), nullptr) << "a refusal leaves the list open";
    // 2-27 raises 3604 while the list is open.
    ASSERT_TRUE(until([] { return challengeBossStatus().at(3604).boIsLive == 1; })) << "2-27";
    EXPECT_FALSE(grey(portrait(3604)));
    EXPECT_EQ(texts(FindWidByTagEx(list, kBossStatus)), "可击杀");

    // The free 3601 goes at once, onto its room map, which closes the list and opens the panel.
    tap(portrait(3601));
    EXPECT_EQ(challengeBossSelected(), 3601);
    tap(FindWidByTagEx(list, kBossEnter));
    EXPECT_EQ(getChallengeBossChoose1Node(), nullptr);
    EXPECT_EQ(getChallengeBossChoose2Node(), nullptr);
    ASSERT_TRUE(peerGot(cmd(22, 11), 2));
    EXPECT_EQ(lastBody<netData::stBossBorithNoticeGo>(cmd(22, 11)).monsterid(), 3601);
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 8010 && getChallengeBossInfoNode(); }));
    EXPECT_EQ(getChallengeBossNode(), nullptr) << "the map change closes the list";
    ASSERT_TRUE(until([] { return mapShown(); }));
    run(0.5);

    // The skills box shows while the skills button is held.
    engine::Node* room = getChallengeBossInfoNode();
    engine::Node* skills = FindWidByTagEx(room, kRoomSkills);
    ASSERT_TRUE(skills);
    const engine::Vec2 at = skills->convertToWorldSpace(
        {skills->getContentSize().width / 2, skills->getContentSize().height / 2});
    engine::input().touchBegan(0, at);
    EXPECT_TRUE(FindWidByTagEx(room, kRoomSkillsLight)->isVisible()) << "held";
    engine::input().touchEnded(0, at);
    EXPECT_FALSE(FindWidByTagEx(room, kRoomSkillsLight)->isVisible()) << "let go";

    // The skill bar's folded menu, once its toggle shows, slides the panel out and hides the
    // panel's toggle as it opens; its closing shows the toggle again, the panel staying out.
    setVisible_Main_Skill_29972(true);
    engine::Node* body = FindWidByTagEx(room, kRoomPanel);
    engine::Node* toggle = FindWidByTagEx(room, kRoomToggle);
    const float home = body->getPositionX();
    tap(skillBarWidget(kMenuToggleTag));
    ASSERT_TRUE(skillBarMenuOpen());
    EXPECT_FALSE(toggle->isVisible());
    run(0.5);
    EXPECT_FLOAT_EQ(body->getPositionX(), home + body->getContentSize().width);
    tap(skillBarWidget(kMenuToggleTag));
    EXPECT_FALSE(skillBarMenuOpen());
    EXPECT_TRUE(toggle->isVisible());
    setVisible_Main_Skill_29972(false);
    tap(toggle);
    run(0.5);
    EXPECT_FLOAT_EQ(body->getPositionX(), home) << "slid back in";

    // Its leave question sends 28-136; back in town, the server asks about 3604's room.
    tap(FindWidByTagEx(room, kRoomLeave));
    ASSERT_NE(onScene(kQuestionText), nullptr);
    EXPECT_EQ(texts(onScene(kQuestionText)), "是否退出BOSS房间?");
    tap(onScene(kQuestionOk));
    ASSERT_TRUE(peerGot(cmd(28, 136)));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && !getChallengeBossInfoNode(); }));

    // The question: three tickets held, the confirm dialog; declined, then asked again and
    // confirmed, onto the room's map.
    ASSERT_TRUE(until([] { return getChallengeBossChoose2Node() != nullptr; })) << "2-118";
    EXPECT_EQ(challengeBossSelected(), 3604);
    run(0.3);
    tap(FindWidByTagEx(getChallengeBossChoose2Node(), kConfirmNo));
    ASSERT_TRUE(peerGot(cmd(2, 118)));
    auto answer = lastBody<netData::stSendExpendBoaaShowBox>(cmd(2, 118));
    EXPECT_EQ(answer.mapid(), 8013);
    EXPECT_EQ(answer.isconfirm(), 0);
    ASSERT_TRUE(until([] { return getChallengeBossChoose2Node() != nullptr; })) << "asked again";
    run(0.3);
    tap(FindWidByTagEx(getChallengeBossChoose2Node(), kConfirmYes));
    ASSERT_TRUE(peerGot(cmd(2, 118), 2));
    answer = lastBody<netData::stSendExpendBoaaShowBox>(cmd(2, 118));
    EXPECT_EQ(answer.mapid(), 8013);
    EXPECT_EQ(answer.isconfirm(), 1);
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 8013 && getChallengeBossInfoNode(); }));
    EXPECT_EQ(texts(FindWidByTagEx(getChallengeBossInfoNode(), kRoomName1)), "幽冥鬼王");
}

TEST_F(BossChallengesEndToEndTest, TheWastelandRefusesThenLetsThePlayerInWhereTheSideListWalksToABoss) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("boss-challenges.json"));
    ASSERT_TRUE(entryAnswered());

    // The wasteland NPC asks again; the reply opens the panel in the realm's zone.
    clickNpc(310607, 9607);
    ASSERT_TRUE(peerGot(cmd(28, 133), 2));
    ASSERT_TRUE(until([] { return getYZLandNode() != nullptr; })) << "the second 28-134";
    EXPECT_EQ(yzLandZone(), 2) << "realm 5";
    const std::vector<YZ_BossEntry>& rows = g_getYZBossList();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].bossID, 423601);
    EXPECT_EQ(rows[1].bossID, 423603);
    EXPECT_EQ(rows[1].killerName, "暂无");
    EXPECT_EQ(rows[2].bossID, 423604) << "the waiting ones by level";
    EXPECT_EQ(rows[3].bossID, 423602);
    run(0.5);

    // The first entry is refused: the effect plays on the panel, which stays.
    engine::Node* panel = getYZLandNode();
    engine::Node* area = FindWidByTagEx(panel, kYZEffectArea);
    ASSERT_TRUE(area);
    const size_t before = area->getChildren().size();
    tap(FindWidByTagEx(panel, kYZEnter));
    ASSERT_TRUE(peerGot(cmd(28, 137)));
    ASSERT_TRUE(until([&] { return area->getChildren().size() > before; })) << "the refusal's effect";
    EXPECT_NE(getYZLandNode(), nullptr);

    // The second is accepted: the panel closes, the role is moved into the wasteland and the
    // side list fills.
    tap(FindWidByTagEx(panel, kYZEnter));
    ASSERT_TRUE(peerGot(cmd(28, 137), 2));
    ASSERT_TRUE(until([] { return getYZLandNode() == nullptr; }));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 5001 && mapShown(); }));
    ASSERT_TRUE(until([] { return skillBarBossRows().size() == 3; })) << "28-135";
    ASSERT_EQ(skillBarBossListBuilds(), 1);
    EXPECT_EQ(skillBarBossRows()[0].bossID, 423601);
    EXPECT_EQ(skillBarBossRows()[2].bossID, 423602) << "the waiting one last";
    // The list makes its rows over the frames after the rows came; it is looked up after each
    // wait.
    auto sideList = [] { return dynamic_cast<engine::ListView*>(skillBarWidget(kYzListTag)); };
    ASSERT_TRUE(until([&] { return sideList() && sideList()->getItems().size() == 3u; }));
    run(0.5);

    // A row's button walks the role to its boss, talking to what stands there on arrival.
    ASSERT_TRUE(sideList() && !sideList()->getItems().empty());
    tap(FindWidByTagEx(sideList()->getItems()[0], kYZSideButton));
    const WayStack& way = Player_AStar(Player_GetMainRole());
    ASSERT_FALSE(way.empty()) << "the walk to 423601's cell";
    EXPECT_EQ(way.front().x, kArrivalAction);

    // The exit button asks; its confirm leaves.
    tap(skillBarWidget(kYzExitTag));
    ASSERT_NE(getYZExitNode(), nullptr);
    run(0.3);
    tap(FindWidByTagEx(getYZExitNode(), kYZExitYes));
    ASSERT_TRUE(peerGot(cmd(28, 136)));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001; }));
}

TEST_F(BossChallengesEndToEndTest, TheTowerSweepsClaimsChallengesStampsThePassAndOpensAgainOnLeaving) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("boss-challenges.json"));
    ASSERT_TRUE(entryAnswered());
    Player_GetPlayers()->Attribute->Level = 60;

    // The tower NPC opens the screen, which asks for its page.
    clickNpc(310612, 9612);
    ASSERT_TRUE(g_ReturnMarsTowerMain());
    ASSERT_TRUE(peerGot(cmd(19, 81)));
    ASSERT_TRUE(until([] { return getOpenTopFloor() == 6 && getTopFloor() == 5; })) << "19-79";
    engine::Node* tower = g_ReturnMarsTowerMain();
    run(0.5);
    EXPECT_EQ(g_getSelectFloor(), 1) << "the reward floor before the page came";
    EXPECT_EQ(texts(FindWidByTagEx(tower, kTowerLeft)), "今日剩余通关次数：3/5");
    EXPECT_EQ(texts(FindWidByTagEx(tower, kTowerRank)), "12");
    EXPECT_EQ(getTowersItemData().size(), 8u) << "six open floors, two locked";
    EXPECT_TRUE(marsTowerRewardMark()) << "floors 4 and 5 unclaimed";
    EXPECT_EQ(marsTowerClaimed(33), 1) << "the second word";

    // The sweeps: the popup with the sweep's items, then nothing, then the refusal.
    keepShown({188002, 184002});
    tap(FindWidByTagEx(tower, kTowerSweep));
    ASSERT_TRUE(peerGot(cmd(19, 85)));
    EXPECT_EQ(lastBody<netData::stBattleTowerSaodang>(cmd(19, 85)).nfloor(), 1);
    ASSERT_TRUE(until([] { return getMarsTowerGetAwardNode() != nullptr; })) << "the sweep's popup";
    run(0.5);
    tap(FindWidByTagEx(getMarsTowerGetAwardNode(), kGetAwardClose));
    ASSERT_EQ(getMarsTowerGetAwardNode(), nullptr);
    tap(FindWidByTagEx(tower, kTowerSweep));
    ASSERT_TRUE(peerGot(cmd(19, 85), 2));
    tap(FindWidByTagEx(tower, kTowerSweep));
    ASSERT_TRUE(peerGot(cmd(19, 85), 3));
    ASSERT_TRUE(until([] { return shownOrQueued(188002); })) << "no sweeps left";
    EXPECT_EQ(getMarsTowerGetAwardNode(), nullptr) << "code 5 shows nothing";

    // The floor rewards: floor 4's claim is granted and its row shows the claimed mark.
    tap(FindWidByTagEx(tower, kTowerFloorAward));
    ASSERT_TRUE(until([] { return getMarsTowerFloorAwardNode() != nullptr; }));
    run(0.5);
    engine::Widget* floor4 = nullptr;
    for (engine::Widget* row : items(getMarsTowerFloorAwardNode(), kFloorAwardList)) {
        if (row->getName() == "4") floor4 = row;
    }
    ASSERT_TRUE(floor4);
    engine::Node* claim = FindWidByTagEx(floor4, kFloorRowClaim);
    ASSERT_TRUE(claim && claim->isVisible());
    tap(claim);
    ASSERT_TRUE(peerGot(cmd(19, 76)));
    EXPECT_EQ(lastBody<netData::stBattleTowerFloorRwd>(cmd(19, 76)).nfloor(), 4);
    ASSERT_TRUE(until([] { return getMarsTowerGetAwardNode() != nullptr; })) << "the claim's popup";
    EXPECT_FALSE(claim->isVisible());
    EXPECT_TRUE(FindWidByTagEx(floor4, kFloorRowMark)->isVisible());
    CloseUI_MarsTowerGetFloorAward();
    // Floor 5's claim is refused: its message, the rows as they were.
    engine::Widget* floor5 = nullptr;
    for (engine::Widget* row : items(getMarsTowerFloorAwardNode(), kFloorAwardList)) {
        if (row->getName() == "5") floor5 = row;
    }
    ASSERT_TRUE(floor5);
    tap(FindWidByTagEx(floor5, kFloorRowClaim));
    ASSERT_TRUE(peerGot(cmd(19, 76), 2));
    ASSERT_TRUE(until([] { return shownOrQueued(184002); })) << "already claimed";
    EXPECT_EQ(getMarsTowerGetAwardNode(), nullptr);
    EXPECT_TRUE(FindWidByTagEx(floor5, kFloorRowClaim)->isVisible());
    tap(FindWidByTagEx(getMarsTowerFloorAwardNode(), kFloorAwardClose));
    ASSERT_EQ(getMarsTowerFloorAwardNode(), nullptr);

    // The challenge: 20-3 for the selected floor, onto 8600, where the HUD counts down, the time
    // runs and the pass is stamped.
    tap(FindWidByTagEx(tower, kTowerChallenge));
    ASSERT_TRUE(peerGot(cmd(20, 3)));
    const auto enter = lastBody<netData::stQueryCopyEnter>(cmd(20, 3));
    EXPECT_EQ(enter.btcopynum(), kMarsTowerCopy);
    EXPECT_EQ(enter.nfloor(), 1);
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == kMarsTowerMap && getMarsTowerFightNode(); }));
    EXPECT_EQ(g_ReturnMarsTowerMain(), nullptr);
    EXPECT_TRUE(isInMarsTower());
    ASSERT_TRUE(until([] { return marsTowerTimeLeft() <= 120 && marsTowerTimeLeft() > 100; })) << "19-78";
    ASSERT_TRUE(until([] { return marsTowerCountdown() == 0; }));
    ASSERT_TRUE(until([] { return marsTowerPassed(); })) << "19-80";
    ASSERT_TRUE(until([] { return marsTowerStampOverlay() != nullptr; })) << "the pass's stamps";
    EXPECT_NE(FindWidByTagEx(getMarsTowerFightNode(), kFightLeaveSword), nullptr);

    // Leaving a passed floor sends 7-51 at once; off 8600 the tower opens again.
    tap(FindWidByTagEx(getMarsTowerFightNode(), kFightLeave));
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && !getMarsTowerFightNode(); }));
    ASSERT_TRUE(until([] { return g_ReturnMarsTowerMain() != nullptr; })) << "the tower again";
    ASSERT_TRUE(peerGot(cmd(19, 81), 2));
    EXPECT_EQ(g_getSelectFloor(), 5) << "now on the reward floor";
}

}  // namespace
