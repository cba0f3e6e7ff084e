// The wings end to end against the wings scenario: 19-2 and 19-29 fill the manager, 19-14 opens
// the obtained popup whose go button opens the list on 20101 after the flip-in; the recruit
// (19-12 → 19-13 → 19-3); wearing and taking off (19-10 → 19-11 → 19-3); the step-up panel's
// bless press through the card prompt (19-29 first, then 19-9 code 28, the bar easing to it)
// and its step-up presses answered 30 and 31; the ascension through the confirmation answered
// 4, 5 and 0, and a press in the same second ignored.
#include <functional>

#include "about_pet.pb.h"
#include "about_pet_2.pb.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/WingScreens.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class WingsEndToEndTest : public e2e::ClientPeerTest {
protected:
    static Pet_Data* wing(int64_t id) { return PetDataManage ? PetDataManage->getPetById(id) : nullptr; }
    // In the world with the wings the scenario sends.
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("wings.json"));
        ASSERT_TRUE(until([] {
            const Pet_Data* star = wing(20404);
            return star && star->isEmployed && star->yuhuaLev == 3 && star->blessValue == 300 &&
                   wing(20202)->_State == 1 && wing(20202)->isUseBlessCard == 1;
        }));
        keepShown({42000, 42003, 38017, 133005});
    }
    static CWingCell1* card(int64_t id) {
        std::function<CWingCell1*(engine::Node*)> walk = [&](engine::Node* n) -> CWingCell1* {
            if (auto* c = dynamic_cast<CWingCell1*>(n); c && c->wingData() && c->wingData()->_Petnumber == id) return c;
            for (const auto& child : n->getChildren()) {
                if (CWingCell1* found = walk(child.get())) return found;
            }
            return nullptr;
        };
        return walk(native::GameDirector::getInstance().get_game_scene());
    }
    // A widget of the screen pushed last that has it.
    static engine::Node* top(int tag) {
        const auto& screens = native::GameDirector::getInstance().get_game_scene()->getChildren();
        for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
            if (engine::Node* found = FindWidByTagEx(it->get(), tag)) return found;
        }
        return nullptr;
    }
};

TEST_F(WingsEndToEndTest, TheObtainedPopupLeadsToTheListWhereTheFirstWingIsRecruited) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(until([] { return GetVisibleUI_WingNew().has_value(); })) << "every wing recruitable, 20101 not owned";
    tap(top(30803));
    ASSERT_EQ(GetVisibleUI_WingMain(), std::optional<bool>(true));
    EXPECT_FALSE(GetVisibleUI_WingNew().has_value());
    run(3);
    EXPECT_EQ(wingMainSelected(), 20101) << "the first number, though 20202 is worn";
    ASSERT_TRUE(card(20101));
    EXPECT_EQ(card(20101)->getSelect(), std::optional<bool>(true));
    tap(FindWidByTagEx(card(20101), 16224));
    ASSERT_TRUE(peerGot(cmd(19, 12)));
    const auto asked = lastBody<netData::stRecuritPet>(cmd(19, 12));
    EXPECT_EQ(asked._pettype(), 2);
    EXPECT_EQ(asked._petnumber(), 20101);
    ASSERT_TRUE(until([] { return wing(20101)->isEmployed; }));
    EXPECT_TRUE(shown(42003));
    run(0.5);
    EXPECT_TRUE(FindWidByTagEx(card(20101), 38625)->isVisible()) << "owned now: the view button";
    CloseUI_WingMain();
    run(1);
}

TEST_F(WingsEndToEndTest, WearingAndTheStepUpPanelFollowTheReplies) {
    ASSERT_NO_FATAL_FAILURE(enter());
    CloseUI_WingNew();
    PushUI(UI_WingDetail(wing(20404)));
    tap(top(41139));
    ASSERT_TRUE(peerGot(cmd(19, 10)));
    EXPECT_EQ(lastBody<netData::stChangeAppearance>(cmd(19, 10))._petguid(), 9404);
    ASSERT_TRUE(until([] { return wing(20404)->_State == 1; }));
    EXPECT_TRUE(shown(42000));
    EXPECT_TRUE(top(41139)->getChildByName("putOff")->isVisible());
    tap(top(41139));
    ASSERT_TRUE(until([] { return wing(20404)->_State == 0; }));
    EXPECT_FALSE(top(41139)->getChildByName("putOff")->isVisible());

    // The bless press with cards in the bag and none in force: the prompt, then the card spent.
    tap(top(63234));
    ASSERT_EQ(GetVisibleUI_WingUpgradeNew(), std::optional<bool>(true));
    tap(top(26613));
    ASSERT_EQ(GetVisibleUI_BlessingCardUse(), std::optional<bool>(true));
    tap(top(37797));
    ASSERT_TRUE(peerGot(cmd(19, 8)));
    auto sent = lastBody<netData::stUpgradePetLevel>(cmd(19, 8));
    EXPECT_EQ(sent._petguid(), 9404);
    EXPECT_EQ(sent.iswing(), 1);
    EXPECT_EQ(sent.bless(), 1);
    EXPECT_EQ(sent.usecard(), 1);
    ASSERT_TRUE(until([] { return wing(20404)->blessValue == 600; }));
    run(2);
    EXPECT_NEAR(wingBlessBarWidth(), 0.6 * 344, 344 * 0.01 + 0.5) << "the bar eased to 600 of 1000";

    // The card in force: the next bless press goes at once, without the card.
    tap(top(26613));
    ASSERT_TRUE(peerGot(cmd(19, 8), 2));
    EXPECT_EQ(lastBody<netData::stUpgradePetLevel>(cmd(19, 8)).usecard(), 0);
    EXPECT_FALSE(GetVisibleUI_BlessingCardUse().has_value());
    ASSERT_TRUE(until([] { return wing(20404)->blessValue == 700; }));

    // A failed step-up resets the bless and keeps the panel; a success moves to the next step.
    tap(top(46448));
    ASSERT_TRUE(peerGot(cmd(19, 8), 3));
    EXPECT_EQ(lastBody<netData::stUpgradePetLevel>(cmd(19, 8)).bless(), 0);
    ASSERT_TRUE(until([] { return shown(38017); }));
    EXPECT_EQ(wing(20404)->blessValue, 0);
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::optional<bool>(true));
    tap(top(46448));
    ASSERT_TRUE(until([] { return wing(20404)->_Level == 2; }));
    run(0.5);
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::optional<bool>(true)) << "step 2 of 5: refreshed";
    CloseUI_WingDetail();
    EXPECT_FALSE(GetVisibleUI_WingUpgradeNew().has_value());
}

TEST_F(WingsEndToEndTest, AscensionAsksThenSendsAndEachReplyHasItsEffect) {
    ASSERT_NO_FATAL_FAILURE(enter());
    CloseUI_WingNew();
    PushUI(UI_Wing_YH_Fly(wing(20404)));
    ASSERT_EQ(GetVisibleUI_Wing_YH_Fly(), std::optional<bool>(true));
    tap(top(29724));
    run(1.1);
    auto ascend = [] {
        tap(top(37919));
        ASSERT_TRUE(top(14936)) << "below 100%: the confirmation";
        tap(top(14936));
    };
    ascend();
    ASSERT_TRUE(peerGot(cmd(19, 55)));
    const auto fly = lastBody<netData::stQueryWingYuhua>(cmd(19, 55));
    EXPECT_EQ(fly.wingguid(), 9404);
    EXPECT_EQ(fly.usecard(), 1);
    EXPECT_EQ(fly.useyb(), 0);
    tap(top(37919));
    run(0.3);
    EXPECT_FALSE(top(14936)) << "the same second: ignored";
    EXPECT_FALSE(peerGot(cmd(19, 55), 2, 0.3));
    run(1.1);
    ascend();
    ASSERT_TRUE(until([] { return shown(133005); })) << "code 4 showed nothing, code 5 its message";
    run(1.1);
    ascend();
    ASSERT_TRUE(until([] { return wing(20404)->yuhuaLev == 4; }));
    EXPECT_EQ(GetVisibleUI_Wing_YH_Fly(), std::optional<bool>(true)) << "refreshed at the new level";
    CloseUI_Wing_YH_Fly();
}

}  // namespace
