// The main HUD's frame: what its build pushes and makes, the top row's packing, folding and
// first-charge states, and the operations that need a root.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/DevScreens.h"
#include "client/hud/BuffView.h"
#include "client/hud/ExpBar.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudFixture.h"
#include "client/login/ServerList.h"
#include "client/social/ChatFiling.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"

using namespace client;
using namespace client::hudtag;

namespace {

// Builds the main HUD through the fixture's enter() and checks its nodes by tag, its timers, the
// commands sent and the log. Inputs that the build reads, such as the platform, the version name
// and the loaded layouts, must be set before enter(). Later cases change visibility or status and
// call the refresh function, then compare the buttons with the stored slot table. Animated states
// are stepped by frames.
class MainHudTest : public testsupport::HudFixture {
protected:
    // The position of the n-th line of the log among those naming a panel.
    size_t logged(const std::string& text) {
        // A text that is not in the log gives the number of lines, one past the last index, so an
        // "earlier than" comparison fails when its left side was not logged.
        const auto lines = log.lines();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].find(text) != std::string::npos) return i;
        }
        return lines.size();
    }
    static bool touchable(int tag) {
        // A missing node and a node that is not a widget both answer false, since the cast yields
        // null for either.
        auto* w = dynamic_cast<engine::Widget*>(hud(tag));
        return w && w->isTouchEnabled();
    }
    static float rowX() { return hud(kMall)->getPositionX(); }
};

TEST_F(MainHudTest, TheBuildPushesItsPanelsInOrderAndSetsTheHudUp) {
    // The platform is set before the build, which decides there whether the debug log panel is
    // made.
    engine::setTargetPlatform(engine::TargetPlatform::Windows);
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/log_test.json"), 1);
    Game_Ver_Name = "岚渊纪";
    EXPECT_FALSE(getPlayerHeadNode());
    engine::Node* root = enter();
    ASSERT_TRUE(root);
    // A smaller index means an earlier log line: the mission list has to be pushed before the
    // world is reported as created.
    EXPECT_LT(logged("UI_UI_Mission_List"), logged("world created"));
    EXPECT_TRUE(getExpNode()) << "the experience bar is pushed";
    ASSERT_TRUE(getExpTestNode());
    EXPECT_EQ(getExpTestNode()->getLocalZOrder(), 1000);
    EXPECT_EQ(hud(kClear)->getOpacity(), 0);
    for (int tag : {kDownload, kBattleServer, kBattleServer2, kBattleServer3, kSpare}) {
        EXPECT_FALSE(hud(tag)->isVisible()) << tag;
    }
    EXPECT_FLOAT_EQ(hud(kPreview)->getScale(), 0.8f);
    // The buff strip sits hidden on the map button, left of it by its width and 5.
    engine::Node* strip = hud(kMapButton)->getChildByName("buffView");
    ASSERT_TRUE(strip);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_TRUE(Get_UI_Player_BuffView());
    EXPECT_FLOAT_EQ(strip->getPositionX(), -(UI_PlayerHeader_BuffWidth() + 5));
    auto* clip = dynamic_cast<engine::Layout*>(getChatClip());
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->getParent(), hud(kChatHolder));
    EXPECT_TRUE(clip->isClippingEnabled());
    EXPECT_FLOAT_EQ(clip->getContentSize().width, 283);
    EXPECT_FLOAT_EQ(clip->getContentSize().height, 46);
    EXPECT_FLOAT_EQ(clip->getPositionX(), 155);
    // The ten menu buttons wait hidden at x 0; their laid-out places are kept.
    ASSERT_EQ(functionMenuLayout().size(), 10u);
    // The stored table holds the laid-out position per tag, while the node itself has been moved
    // to x 0; the two are compared separately.
    for (const auto& [tag, pos] : functionMenuLayout()) {
        EXPECT_FALSE(hud(tag)->isVisible()) << tag;
        EXPECT_FLOAT_EQ(hud(tag)->getPositionX(), 0) << tag;
    }
    EXPECT_FLOAT_EQ(functionMenuLayout()[5].second.x, 70) << "equipment leads line 2";
    // Slot 0 holds the place of the row node itself, which leaves slots 1 to 19 for the buttons.
    EXPECT_EQ(topRowSlots().size(), 20u);
    EXPECT_EQ(timersNamed("监控下一功能开启等级提示"), 1);
    EXPECT_EQ(timersNamed("本地玩家血蓝条平滑移动"), 1);
    EXPECT_EQ(socket.count(make_cmd(6, 26)), 1);
    EXPECT_EQ(socket.count(make_cmd(7, 36)), 1) << "the siege record is asked for";
    EXPECT_TRUE(GetVisibleUI_LogTest()) << "the Windows build shows the debug log panel";
    ASSERT_FALSE(chatCombinedList().empty());
    // The front of the combined list is the oldest entry here, and the build's welcome must be the
    // first thing filed.
    const Chat_Msg_Data& welcome = chatCombinedList().front();
    EXPECT_EQ(welcome.Type, 3);
    EXPECT_EQ(welcome.szName, "系统");
    EXPECT_NE(welcome.szChatMsg.find("欢迎来到岚渊纪"), std::string::npos);
}

TEST_F(MainHudTest, TheWelcomeLineNamesTheOtherTitleOnEveryOtherVersion) {
    Game_Ver_Name = "别的";
    // The panel's layout is loaded here too, so that its absence below comes from the platform and
    // not from a missing layout.
    ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/log_test.json"), 1);
    enter();
    EXPECT_FALSE(GetVisibleUI_LogTest()) << "a phone build has no debug log panel";
    ASSERT_FALSE(chatCombinedList().empty());
    EXPECT_NE(chatCombinedList().front().szChatMsg.find("欢迎来到岚渊录"), std::string::npos);
    // Searching backwards from position 0 can match only at the start, so this tests that the line
    // begins with the icon tag.
    EXPECT_EQ(chatCombinedList().front().szChatMsg.rfind("</F0,20,255-0-0-255,noneF/>", 0), 0u);
}

TEST_F(MainHudTest, TheStoreReviewBuildHidesTheRankingButtonOthersKeepTheLayouts) {
    enter();
    EXPECT_TRUE(hud(kRanking)->isVisible());
    Game_IOS_DEBUG = true;
    // The flag is read while the HUD is built, so a second build is needed for it to show. It is
    // cleared straight afterwards, before the check, because it is global.
    UI_Player_Head();
    Game_IOS_DEBUG = false;
    EXPECT_FALSE(hud(kRanking)->isVisible());
}

TEST_F(MainHudTest, ASecondBuildClosesTheFirstHudAndTheServerList) {
    ASSERT_GT(
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/server_select.json"), 0);
    // The reference keeps the first root alive after the second build detaches it; without it the
    // parent and child checks below could read a freed node.
    engine::Ref<engine::Node> first(enter());
    ASSERT_TRUE(UI_ServerList());
    engine::Node* second = UI_Player_Head();
    ASSERT_TRUE(second);
    EXPECT_NE(second, first.get());
    EXPECT_FALSE(first->getParent());
    EXPECT_TRUE(first->getChildren().empty());
    EXPECT_FALSE(getServerListMainNode());
    EXPECT_EQ(getPlayerHeadNode(), second);
}

TEST_F(MainHudTest, VisibleButtonsTakeTheFirstSlotsInTheFixedOrder) {
    enter();
    engine::Node* row = hud(kMall);
    // The forbidden-area icon hides itself until the event's state has come.
    row->getChildByTag(kKfZone)->setVisible(true);
    // Changing visibility does not move a button; the places are dealt out again when BtnSort
    // runs.
    BtnSort();
    const auto& slots = topRowSlots();
    // The loop starts at 1 because slot 0 belongs to the row, not to a button in it.
    for (size_t i = 1; i < slots.size(); ++i) {
        EXPECT_EQ(row->getChildByTag(slots[i].first)->getPosition(), slots[i].second) << i;
    }
    // With one of the 19 buttons hidden, the ones behind it move up by one: kServerRankSpend lands
    // in slot 18 and slot 19 stays empty.
    row->getChildByTag(kRecharge)->setVisible(false);
    BtnSort();
    EXPECT_EQ(row->getChildByTag(kWelfare)->getPosition(), slots[1].second);
    EXPECT_EQ(row->getChildByTag(kShanHai)->getPosition(), slots[2].second);
    EXPECT_EQ(row->getChildByTag(kServerRankSpend)->getPosition(), slots[18].second);
    // Showing the button again restores the full arrangement, so sorting must leave the slot table
    // itself unchanged.
    row->getChildByTag(kRecharge)->setVisible(true);
    BtnSort();
    for (size_t i = 1; i < slots.size(); ++i) {
        EXPECT_EQ(row->getChildByTag(slots[i].first)->getPosition(), slots[i].second) << i;
    }
}

TEST_F(MainHudTest, AFreshHudFoldsItsRowAndTheToggleSlidesItBackIn025s) {
    enter();
    // Slot 0 keeps the unfolded x of the row, which the slide offsets below are measured from.
    const float home = topRowSlots()[0].second.x;
    // The state already reads folded while the slide towards it is still running; the two flags
    // are independent.
    EXPECT_FALSE(topRowUnfolded());
    EXPECT_TRUE(topRowSliding());
    EXPECT_FALSE(hud(kRowOpenMark)->isVisible());
    EXPECT_TRUE(hud(kRowShutMark)->isVisible());
    EXPECT_FALSE(touchable(kMall));
    EXPECT_FALSE(touchable(kRowToggle));
    EXPECT_TRUE(touchable(kLuckyStar)) << "only the first buttons lose their touch";
    // Eight frames are 8/60, about 0.133 s of the 0.25 s slide, so the row lies strictly between
    // its two ends.
    frames(8, 1.0f / 60);  // about half-way
    EXPECT_GT(rowX(), home - 400);
    EXPECT_LT(rowX(), home);
    tap(kRowToggle);
    EXPECT_FALSE(topRowUnfolded()) << "the toggle does not answer during a slide";
    // Together with the first eight this makes 18/60 = 0.3 s, past the end of the slide, so the
    // toggle can answer again.
    frames(10, 1.0f / 60);
    EXPECT_FALSE(topRowSliding());
    EXPECT_FLOAT_EQ(rowX(), home - 400);
    EXPECT_TRUE(touchable(kRowToggle));
    tap(kRowToggle);
    EXPECT_TRUE(topRowUnfolded());
    EXPECT_TRUE(hud(kRowOpenMark)->isVisible());
    // 16/60 is about 0.267 s, just enough for a full 0.25 s slide.
    frames(16, 1.0f / 60);
    EXPECT_FLOAT_EQ(rowX(), home);
    EXPECT_FALSE(topRowSliding());
    set_ShangC_btnSlideOn();
    EXPECT_FALSE(topRowSliding()) << "an unfolded row stays";
    // A rebuild keeps the folded state and ends folded without a slide.
    tap(kRowToggle);
    // The folding slide must end before the rebuild, so that what follows shows the build's own
    // placement.
    frames(20);
    UI_Player_Head();
    EXPECT_FALSE(topRowSliding());
    EXPECT_FLOAT_EQ(hud(kMall)->getPositionX(), home - 400);
    set_ShangC_btnSlideOn();
    // On a folded row the same call unfolds it, and the state changes at once without a frame
    // being run.
    EXPECT_TRUE(topRowUnfolded());
}

TEST_F(MainHudTest, TheFirstChargeButtonFollowsItsStatusAndGoesForGoodAtTwo) {
    enter();
    engine::Node* row = hud(kMall);
    engine::Node* button = hud(kFirstPay);
    // A plain node under the animation's tag stands for the effect; the refresh finds it by tag
    // and removes it at status 1.
    button->addChild(engine::Node::create().get(), 0, kFirstPayAnimation);
    g_setFirstRechargeStatusN(1);
    g_upDateFirstPay();
    EXPECT_FALSE(button->getChildByTag(kFirstPayAnimation));
    g_setFirstRechargeStatusN(2);
    g_upDateFirstPay();
    // At status 2 the button is taken out of the row, not just hidden, so there is nothing left to
    // show again.
    EXPECT_FALSE(row->getChildByTag(kFirstPay));
    const auto& slots = topRowSlots();
    EXPECT_EQ(row->getChildByTag(kComment)->getPosition(), slots[6].second)
        << "the buttons behind it move up one slot";
    // Neither a lower status nor an explicit request to be visible brings the button back in this
    // HUD.
    g_setFirstRechargeStatusN(0);
    g_setFirstPayVisibleB(true);
    g_upDateFirstPay();
    EXPECT_FALSE(row->getChildByTag(kFirstPay));
}

TEST_F(MainHudTest, OperationsWithoutARootChangeNothing) {
    engine::Ref<engine::Node> node = engine::Node::create();
    // Before the build there is no root to attach to, so the node stays without a parent; the same
    // call after enter() adds it to the HUD's root.
    PushUI_Main(node.get());
    EXPECT_FALSE(node->getParent());
    EXPECT_FALSE(UI_PlayerHeader_BuffParent());
    UI_PlayerHeader_SetBuffViewPos();
    Set_Shop_ICON(false);
    PlayerHead_setBarVisible(false);
    g_upDateFirstPay();
    CloseUI_Player_Head();
    EXPECT_FALSE(getPlayerHeadNode());
    enter();
    // A null node is ignored even when the root exists.
    PushUI_Main(nullptr);
    PushUI_Main(node.get());
    EXPECT_EQ(node->getParent(), getPlayerHeadNode());
    auto parent = UI_PlayerHeader_BuffParent();
    ASSERT_TRUE(parent);
    EXPECT_EQ(parent->first, hud(kMapButton));
    UI_PlayerHeader_SetBuffViewPos_Far();
    // The pair's second value is the strip's width. The far position leaves a gap of 100 where the
    // normal one leaves 5, so a width of 200 would give x -300 instead of -205.
    EXPECT_FLOAT_EQ(hud(kMapButton)->getChildByName("buffView")->getPositionX(),
                    -(parent->second + 100));
    PlayerHead_setBarVisible(false);
    EXPECT_FALSE(hud(kMapButton)->isVisible());
    Set_Shop_ICON(false);
    EXPECT_FALSE(hud(kRowToggle)->isVisible());
    CloseUI_Player_Head();
    EXPECT_FALSE(getPlayerHeadNode());
    EXPECT_FALSE(Get_UI_Player_Head());
}

}  // namespace
