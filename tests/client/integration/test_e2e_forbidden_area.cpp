// The seven-day forbidden area end to end against the forbidden-area scenario: the due reward
// of the login's 2-124 opens its claim screen at world creation, whose claim (2-126) is granted
// with a level-up that announces the newly opened personal instances; the HUD's icon counts
// the event down and opens the stage screen (2-125), whose due stage is challenged (2-122) into
// its fight HUD following 2-128 and 2-131; the stage cleared, the claim inside it sends 7-51 and
// opens the stage screen again.
#include "about_fight.pb.h"
#include "about_logic_4.pb.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/instances/ForbiddenArea.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/SingleFBOpen.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

class ForbiddenAreaEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* fightLine(int tag) { return FindWidByTagEx(getKFFuBenFight_MainNode(), tag); }
    // The texts of a rich-text line, joined.
    static std::string texts(const engine::Node* node) {
        if (!node) return {};
        std::string out;
        if (auto* text = dynamic_cast<const engine::Text*>(node)) out += text->getString();
        for (const auto& child : node->getChildren()) out += texts(child.get());
        return out;
    }
};

TEST_F(ForbiddenAreaEndToEndTest, TheDueRewardTheUnlockPopupTheDueStageAndTheClaimInsideIt) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("forbidden-area.json"));

    // The claim screen of stage 3's super reward at world creation; the claim is granted.
    ASSERT_TRUE(until([] { return GetVisibleUI_KF_FuBen_Complete().has_value(); })) << "the due reward";
    EXPECT_EQ(kfCompleteIcons().size(), 3u) << "stage 3's three super rewards";
    run(0.5);
    tap(FindWidByTagEx(getKFFuBenCompleteNode(), kKFCClaim));
    ASSERT_TRUE(peerGot(cmd(2, 126)));
    EXPECT_EQ(lastBody<netData::stForbidArea_QueryPrize>(cmd(2, 126)).index(), 3);
    ASSERT_TRUE(until([] { return !GetVisibleUI_KF_FuBen_Complete().has_value(); })) << "2-127 closes it";
    EXPECT_TRUE(peer_->messages(cmd(7, 51)).empty()) << "no stage to leave";

    // The level-up from 30 to 50 announces the personal instances of levels 40 and 50.
    ASSERT_TRUE(until([] { return GetVisibleUI_SingleFB_Open2().has_value(); })) << "the unlock popup";
    EXPECT_EQ(singleOpenList(), (std::vector<int64_t>{1011, 1031}));
    EXPECT_TRUE(g_GetSingleFB_IsOpen2());
    run(0.5);
    tap(onScene(kSOClose));
    ASSERT_TRUE(until([] { return !GetVisibleUI_SingleFB_Open2().has_value(); })) << "closed after its flight";

    // The HUD's icon counts the six days down and opens the stage screen on the due stage 4.
    engine::Node* icon = FindWidByTagEx(getPlayerHeadNode(), hudtag::kKfZone);
    ASSERT_NE(icon, nullptr);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_NE(texts(FindWidByTagEx(getPlayerHeadNode(), hudtag::kKfZoneCaption)).find("5天23时"), std::string::npos);
    tap(FindWidByTagEx(getPlayerHeadNode(), hudtag::kRowToggle));  // the folded top row
    run(0.5);
    tap(icon);
    ASSERT_TRUE(peerGot(cmd(2, 125)));
    ASSERT_TRUE(until([] { return getKFFuBenMainNode() != nullptr && kfShownStage() == 4; })) << "2-124's stage";
    run(0.5);
    tap(FindWidByTagEx(getKFFuBenMainNode(), kKFChallenge));
    ASSERT_TRUE(peerGot(cmd(2, 122)));
    EXPECT_EQ(lastBody<netData::stQueryEnterForbidArea>(cmd(2, 122)).index(), 4);

    // 2-123: the fight HUD of stage 4 on map 8200, following the time left and the damage.
    ASSERT_TRUE(until([] { return getKFFuBenFight_MainNode() != nullptr; })) << "the fight HUD";
    EXPECT_EQ(getKFFuBenMainNode(), nullptr) << "the stage screen closed";
    EXPECT_EQ(getKFFuBen().NowFloor, 4);
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 8200 && !Is_Loading_2(); }));
    ASSERT_NE(getKFFuBenFight_MainNode(), nullptr) << "kept on the stage's map";
    ASSERT_TRUE(until([] { return kfFightSecondsLeft() > 0 && kfFightSecondsLeft() <= 300; })) << "2-128";
    ASSERT_TRUE(until([] { return texts(fightLine(kKFLineDamage)) == "5000"; })) << "2-131";

    // The guardian killed: the fourth reward's claim screen; its claim leaves the stage.
    netData::stFightAttackSkill cast;
    cast.set_target(952);
    cast.set_skillid(943001);
    send_msg(make_cmd(7, 8), cast);
    ASSERT_TRUE(until([] { return GetVisibleUI_KF_FuBen_Complete().has_value(); })) << "the fourth reward";
    run(0.5);
    tap(FindWidByTagEx(getKFFuBenCompleteNode(), kKFCClaim));
    ASSERT_TRUE(peerGot(cmd(2, 126), 2));
    EXPECT_EQ(lastBody<netData::stForbidArea_QueryPrize>(cmd(2, 126)).index(), 4);
    ASSERT_TRUE(peerGot(cmd(7, 51)));
    ASSERT_TRUE(peerGot(cmd(2, 125), 2)) << "the stage screen opens again";
    ASSERT_TRUE(until([] { return GameScene_GetNowMapID() == 1001 && !Is_Loading_2(); })) << "back in town";
    ASSERT_TRUE(until([] { return getKFFuBenMainNode() != nullptr && kfShownStage() == 5; }));
    EXPECT_EQ(getKFFuBenFight_MainNode(), nullptr);
    EXPECT_EQ(peer_->messages(cmd(7, 51)).size(), 1u);
}

}  // namespace
