// The realm levels end to end against the realms scenario: the HUD's realm button opens the
// screen, which waits for 2-101 and then draws the overview and the browser on the current
// realm; the realm dots follow 2-101 and the level-up; the browser's picture opens the current
// page and the challenge asks first when underpowered; the accepted trial closes the screen and
// 2-47 opens the trial HUD, whose leave button and the map change bring the realm screen back on
// the current page with its break-through; a death on the trial map revives in town at once;
// the break-throughs move the page with their popup and messages, the refusals show theirs; the
// talent points and their reset; the reincarnation cost screen's failure and success.
#include <gtest/gtest.h>

#include "about_logic_2.pb.h"
#include "about_fight.pb.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/hud/RedDots.h"
#include "client/hud/Revive.h"
#include "client/instances/DaoJiShi.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/SingleFBOpen.h"
#include "client/realm/RealmBrowser.h"
#include "client/realm/RealmData.h"
#include "client/realm/RealmLvUp.h"
#include "client/realm/RealmMsgs.h"
#include "client/realm/RealmPages.h"
#include "client/realm/RealmScreens.h"
#include "client/realm/RealmTags.h"
#include "client/realm/RealmTalent.h"
#include "client/realm/RealmTrial.h"
#include "client/realm/Reincarnation.h"
#include "client/world/GameScene.h"
#include "client/support/LaidText.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using namespace client::realmtag;
using e2e::cmd;

namespace {

class RealmsEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* main() { return onScene(kMainClose) ? onScene(kMainClose)->getParent() : nullptr; }
    static std::string text(int tag) {
        auto* t = dynamic_cast<engine::Text*>(onScene(tag));
        return t ? t->getString() : "<none>";
    }
    static bool visible(int tag) {
        engine::Node* n = onScene(tag);
        return n && n->isVisible();
    }
    static bool menuDot() {
        engine::Node* menu = FindWidByTagEx(getPlayerHeadNode(), 12397);
        engine::Node* dot = menu ? menu->getChildByTag(kMenuDotBase + 10) : nullptr;
        return dot && dot->isVisible();
    }

    // In the world with the talent points and the reincarnation state in, the realm screen
    // opened by the HUD's realm button.
    void enterAndOpen() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("realms.json"));
        keepShown({35002, 36000, 36003, 187000, 187007});
        ASSERT_TRUE(until([] { return get_LeftTianFuDian() == 1 && reincarnationState().valueZF == 40; }));
        engine::Node* head = getPlayerHeadNode();
        FindWidByTagEx(head, hudtag::kFunctionMenuPanel)->setVisible(true);
        engine::Node* button = FindWidByTagEx(head, hudtag::kRealm);
        ASSERT_NE(button, nullptr);
        button->setVisible(true);
        run(0.2);
        tap(button);
        ASSERT_TRUE(GetVisibleUI_Mian_JingJie().has_value()) << "the HUD's realm button opens the screen";
    }
};

TEST_F(RealmsEndToEndTest, TheRealmScreenTheTrialAndTheBreakThroughs) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpen());
    EXPECT_FALSE(realmPanelReady()) << "nothing drawn before 2-101";
    ASSERT_TRUE(peerGot(cmd(2, 100)));
    ASSERT_TRUE(until([] { return realmPanelReady(); }));
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{2, 3}));
    EXPECT_EQ(realmBrowserShown(), 2) << "the browser on the current realm";
    EXPECT_EQ(text(kMainValueFirst), "生命：" + std::to_string(realmState().reached.life));
    EXPECT_EQ(realmRedDot(), false) << "(2, 4) needs level 24, the role is 23";
    EXPECT_EQ(functionTipShown(hudtag::kRealm), false);

    // The level-up reaches the next step's level: both dots light.
    ASSERT_TRUE(until([] { return realmRedDot() == true; }));
    EXPECT_EQ(functionTipShown(hudtag::kRealm), true);
    EXPECT_TRUE(menuDot());
    // The rise to level 30 also announces the personal instance 1021: its popup goes first.
    ASSERT_TRUE(until([] { return GetVisibleUI_SingleFB_Open2().has_value(); }));
    CloseUI_SingleFB_Open2();

    // The picture opens the current page; the underpowered challenge asks first.
    tap(onScene(kBrowserPicture));
    ASSERT_TRUE(realmStagePageRoot(2));
    EXPECT_TRUE(visible(kMainChallenge));
    tap(onScene(kMainChallenge));
    ASSERT_TRUE(lastFuBenTrips().has_value()) << "fight score 5000 against 6000 recommended";
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(2, 102)));
    EXPECT_EQ(lastBody<netData::stRealmPracticeChallengeInstance>(cmd(2, 102)).bindex(), 6);

    // Accepted: the screen closes, the role moves onto the trial map and 2-47 opens the HUD.
    ASSERT_TRUE(until([] { return !GetVisibleUI_Mian_JingJie().has_value(); }));
    ASSERT_TRUE(until([] { return Is_In_JingJieFuBen(); }));
    EXPECT_TRUE(daoJiShiRunning()) << "the start countdown";
    EXPECT_EQ(text(kTrialPower), "6000");
    ASSERT_TRUE(until([] { return getBoss() != ActorKey(int64_t{0}); })) << "the first monster";
    ASSERT_TRUE(Player_GetPlayers(getBoss()));
    EXPECT_EQ(Player_GetPlayers(getBoss())->Attribute->HPMax, 10000);
    ASSERT_TRUE(until([] { return text(kTrialDps) != "0"; })) << "the boss loses life";
    EXPECT_NE(text(kTrialCountdown).find("秒"), std::string::npos);

    // The death on the trial map: a town revive at once, no dialog.
    ASSERT_TRUE(peerGot(cmd(7, 13)));
    EXPECT_EQ(lastBody<netData::stFightRelive>(cmd(7, 13)).relivetype(), 1);
    EXPECT_EQ(reviveViewRoot(), nullptr) << "no revive dialog";

    // 2-53 marks the leave button; leaving sends 7-51 and the map change closes the HUD.
    ASSERT_TRUE(until([] { return onScene(kTrialLeave) && onScene(kTrialLeave)->getChildByTag(10575); }));
    tap(onScene(kTrialLeave));
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    ASSERT_TRUE(until([] { return !Is_In_JingJieFuBen(); }));
    ASSERT_TRUE(until([] { return realmStagePageRoot(2) != nullptr; })) << "back on the current page";
    EXPECT_TRUE(realmState().trialPassed);
    EXPECT_TRUE(visible(kMainBreak));
    EXPECT_FALSE(visible(kMainChallenge));

    // The sub-level advance onto the realm's last step, then the realm advance, then a refusal.
    ASSERT_TRUE(until([] { return mapShown(); })) << "back on map 1001";
    run(0.6);
    tap(onScene(kMainBreak));
    ASSERT_TRUE(peerGot(cmd(2, 12)));
    ASSERT_TRUE(until([] { return getData_JingJie().second == 4; }));
    EXPECT_TRUE(GetVisibleUI_JingJie_LvUp().has_value());
    EXPECT_TRUE(visible(kMainBreak));
    ASSERT_TRUE(until([] { return !GetVisibleUI_JingJie_LvUp().has_value(); }, 10))
        << "the popup closes itself";
    tap(onScene(kMainBreak));
    ASSERT_TRUE(until([] { return getData_JingJie().first == 3; }));
    EXPECT_TRUE(shown(36000));
    EXPECT_TRUE(realmStagePageRoot(3));
    EXPECT_TRUE(visible(kMainChallenge));
    ASSERT_TRUE(until([] { return !GetVisibleUI_JingJie_LvUp().has_value(); }, 10));

    // A later trial is refused with its code (through the confirmation: 8000 recommended).
    tap(onScene(kMainChallenge));
    ASSERT_TRUE(fuBenTripsPress(true));
    ASSERT_TRUE(peerGot(cmd(2, 102), 2));
    ASSERT_TRUE(until([] { return shown(35002); }));
    EXPECT_TRUE(realmStagePageRoot(3)) << "the screen unchanged";

    // The page as a panel reply reporting (3, 1) passed would draw it: the refused break-through.
    tap(onScene(kMainClose));
    realmState().trialPassed = true;
    JumpToJingJiePage();
    ASSERT_TRUE(visible(kMainBreak));
    tap(onScene(kMainBreak));
    ASSERT_TRUE(until([] { return shown(36003); }));
    EXPECT_EQ(getData_JingJie(), (std::pair<int64_t, int64_t>{3, 1}));
}

TEST_F(RealmsEndToEndTest, TalentPointsAndTheirReset) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpen());
    ASSERT_TRUE(until([] { return realmPanelReady(); }));
    tap(onScene(kMainTalent));
    ASSERT_TRUE(GetVisibleUI_TianFu().has_value());
    run(0.2);
    EXPECT_EQ(text(kTalentUnspent), "1");
    tap(onScene(kTalentStaffAdd));
    ASSERT_TRUE(peerGot(cmd(2, 145)));
    EXPECT_EQ(lastBody<netData::stQueryAddRealmSkillPoint>(cmd(2, 145)).weapon2(), 1);
    ASSERT_TRUE(until([] { return text(kTalentUnspent) == "0"; })) << "changed by 2-29";
    EXPECT_EQ(text(kTalentStaffPoints), "3");

    Player_GetPlayers()->yb = 500;
    tap(onScene(kTalentReset));
    run(0.1);
    tap(onScene(kResetConfirm));
    ASSERT_TRUE(peerGot(cmd(2, 146)));
    ASSERT_TRUE(until([] { return text(kTalentUnspent) == "6"; }));
    EXPECT_FALSE(GetVisibleUI_Rebuild_TianFu().has_value());
}

TEST_F(RealmsEndToEndTest, TheReincarnationBlessRisesAndTheSuccessShowsTheNextLevel) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpen());
    ASSERT_TRUE(until([] { return realmPanelReady(); }));
    CloseUI_Mian_JingJie();
    run(0.6);
    // The reincarnation page pushed on its own over the scene (the hub places the same page in
    // its page area).
    engine::Node* page = UI_Reincarnate();
    ASSERT_TRUE(page);
    PushUI(page);
    run(0.1);
    tap(onScene(kRebornButton));
    ASSERT_TRUE(GetVisibleUI_ReincarnateCost().has_value());
    run(0.1);
    EXPECT_EQ(text(kCostBless), "祝福值：40/300");
    tap(onScene(kCostReincarnate));
    ASSERT_TRUE(peerGot(cmd(19, 82)));
    ASSERT_TRUE(until([] { return reincarnateCostShownBless() == 100; }));
    EXPECT_TRUE(shown(187007));
    EXPECT_EQ(text(kCostBless), "祝福值：100/300");
    tap(onScene(kCostReincarnate));
    ASSERT_TRUE(peerGot(cmd(19, 82), 2));
    ASSERT_TRUE(until([] { return g_getReincarnateLevel() == 1; }));
    EXPECT_TRUE(shown(187000));
    EXPECT_EQ(text(kRebornName), "  一转");
    EXPECT_EQ(testsupport::laidWords(onScene(kCostExpNeed)), "消耗经验：100000") << "the next level's costs";
}

}  // namespace
