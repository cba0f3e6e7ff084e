// The clan level screen: its figures, texts, bar and markers at each level, the top level,
// and the dissolution for the leader, for a member and without an own entry.
#include <gtest/gtest.h>

#include "ClanFixture.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuLevelUp.h"
#include "client/clan/JiaZuSure.h"
#include "client/effects/NodeLooks.h"

namespace {

using namespace client;

// kMarkers and kMarkerParts are each the first of four tags in a row, 74151 to 74154 and 74155 to
// 74158, so nothing else may use the numbers up to kNextPanel.
constexpr int kLevel = 74144, kNextLevel = 74145, kExp = 74146, kNeed = 74147, kCurrentText = 74148,
              kNextText = 74149, kBar = 74150, kMarkers = 74151, kMarkerParts = 74155, kNextPanel = 74159,
              kTopMark = 74160, kDissolve = 74167;
constexpr int kSureOk = 73601, kSureCancel = 73602;

class ClanLevelTest : public clantest::ClanFixture {
protected:
    // A failed ASSERT here keeps the test body from running, so no test works on a screen without
    // its layout.
    void SetUp() override {
        ClanFixture::SetUp();
        ASSERT_EQ(loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_level.json"), 1);
    }
    // Level and experience are written before the screen is built, and a screen left from an
    // earlier call is closed first, so one test can step through several levels. root_ is replaced
    // each time, and pointers taken from the old screen must not be kept.
    engine::Node* open(int level, int exp) {
        Player_JiaZu_Data().stClanDB.dwLevel = level;
        Player_JiaZu_Data().dwNowExp64 = exp;
        CloseUI_JiaZu_LevelUp();
        root_ = UI_JiaZu_LevelUp();
        if (root_) PushUI(root_);
        frames(1);
        return root_;
    }
    std::vector<bool> greyMarkers() {
        std::vector<bool> out;
        for (int i = 0; i < 4; ++i) {
            const bool grey = wears(under(root_, kMarkers + i), ShaderKey::HD);
            // A marker and its part must change together, so a mismatch fails with the marker's
            // index even when the returned list is as expected.
            EXPECT_EQ(grey, wears(under(root_, kMarkerParts + i), ShaderKey::HD)) << i;
            out.push_back(grey);
        }
        return out;
    }
    float bar() { return under(root_, kBar)->getScaleX(); }
    engine::Node* root_ = nullptr;
};

TEST_F(ClanLevelTest, FiguresBarAndMarkersFollowTheLevel) {
    open(1, 300);
    EXPECT_EQ(textOf(root_, kLevel), "1");
    EXPECT_EQ(textOf(root_, kNextLevel), "2");
    EXPECT_EQ(textOf(root_, kExp), " 300");
    EXPECT_EQ(textOf(root_, kNeed), " 1000");
    // The bar has four stages of a quarter each: the finished levels plus the share of the current
    // one. Level 1 with 300 of 1000 gives 0 + 0.3 / 4 = 0.075, and level 3 with nothing gives 2 /
    // 4 = 0.5.
    EXPECT_FLOAT_EQ(bar(), 0.075f);
    EXPECT_EQ(greyMarkers(), (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(textOf(root_, kCurrentText), "家族成员上限20人，开放家族商店一级商品");
    EXPECT_EQ(textOf(root_, kNextText), "家族成员上限25人，开放家族功法");
    EXPECT_TRUE(under(root_, kNextPanel)->isVisible());
    EXPECT_FALSE(under(root_, kTopMark)->isVisible());

    open(3, 0);
    EXPECT_FLOAT_EQ(bar(), 0.5f);
    // One marker is lit for each level gained after the first, so level 3 lights two and level 5
    // all four.
    EXPECT_EQ(greyMarkers(), (std::vector<bool>{false, false, true, true}));

    open(5, 70);
    EXPECT_FLOAT_EQ(bar(), 1.0f);
    EXPECT_EQ(greyMarkers(), (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(under(root_, kNextPanel)->isVisible());
    EXPECT_TRUE(under(root_, kTopMark)->isVisible());
    EXPECT_FALSE(under(root_, kNeed)->isVisible());
    EXPECT_EQ(textOf(root_, kNextText), textOf(root_, kCurrentText)) << "the table ends at 5";
}

TEST_F(ClanLevelTest, TheBarScaleClampsTheShareAndCountsAMissingNeedAsAFullStage) {
    // The share is held between 0 and 1 before it is added. 2500 of 1000 counts as one full stage,
    // 0.25 + 0.25, and -5 counts as none. A need of 0 cannot be divided by and gives the full
    // stage, and the sum stops at 1.
    EXPECT_FLOAT_EQ(clanLevelBarScale(2, 2500, 1000), 0.5f);
    EXPECT_FLOAT_EQ(clanLevelBarScale(2, -5, 1000), 0.25f);
    EXPECT_FLOAT_EQ(clanLevelBarScale(4, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(clanLevelBarScale(9, 0, 0), 1.0f);
    open(7, 10);
    EXPECT_EQ(textOf(root_, kNeed), " 0");
    EXPECT_EQ(log.count("no row for clan level 7"), 1);
}

TEST_F(ClanLevelTest, OnlyTheLeaderOrAPlayerWithoutAnEntryIsAskedToDissolve) {
    feedMembers({{clantest::kMe, 3}});
    // The screen is opened once and the member list changes underneath it, so the position has to
    // be looked up at each tap and not kept from the opening.
    open(2, 0);
    tap(under(root_, kDissolve));
    EXPECT_EQ(lastMsgId(), 50071);
    EXPECT_FALSE(GetVisibleUI_JiaZu_SURE());

    feedMembers({{clantest::kMe, 4}});
    tap(under(root_, kDissolve));
    ASSERT_TRUE(GetVisibleUI_JiaZu_SURE());
    EXPECT_EQ(jiaZuSureText(), "</F0,20,255-255-255-255,noneF/>请问您是否确定解散本家族？\n");
    // The dialog is a screen of its own and not a child of root_, so its buttons are looked up
    // from the game scene.
    engine::Node* sure = FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSureCancel);
    tap(sure);
    EXPECT_EQ(socket.count(make_cmd(6, 124)), 0);
    EXPECT_TRUE(GetVisibleUI_JiaZu_LevelUp());

    // The list now holds somebody else and the player has no entry in it. That is treated like a
    // leader: the question is asked, and OK sends the request and closes the level screen.
    feedMembers({{"别人", 4}});
    tap(under(root_, kDissolve));
    ASSERT_TRUE(GetVisibleUI_JiaZu_SURE());
    tap(FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSureOk));
    EXPECT_EQ(socket.count(make_cmd(6, 124)), 1);
    EXPECT_FALSE(GetVisibleUI_JiaZu_LevelUp());
}

}  // namespace
