// The sky tower's floor panel: its overlord panel, the portal message with its banners, the
// floor-14 flag and the next-floor lock; the five-element banner.
#include <gtest/gtest.h>

#include "TowerFixture.h"
#include "about_equip.pb.h"
#include "about_fight_2.pb.h"
#include "client/frame/Commands.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;

// Feeds server messages to the sky tower's handlers and checks the floor panel, the banners, the
// next-floor button and the overlord panel they leave on screen. A test normally starts with
// climb, which opens the HUD and the panel, then uses portal to switch the floor's exit on or off.
// The banners, the display flag and the slide state live outside the fixture in shared client
// state, and closing the HUD takes the panel and its banners down. Timing is checked by choosing
// the number and length of frames.
class SkyTowerTest : public testsupport::TowerFixture {
protected:
    void SetUp() override {
        TowerFixture::SetUp();
        client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/instance_fight.json");
    }
    // A floor's 20-10 in a difficulty: the HUD and the floor panel open.
    static void climb(const char* type, int floor, const std::string& holder = {}) {
        // The message has no field for the difficulty, so the type must be in the shared data
        // before the callback runs.
        GetFuBen_Data().Types = type;
        netData::stTDEveFloorMSG msg;
        msg.set_btfloor(floor);
        msg.set_nlefttime(180);
        msg.set_szplayername(holder);
        msg.set_dwfasttime(37);
        CallBack_20_10(msg);
    }
    static void portal(bool on) {
        netData::stCopyPortal msg;
        msg.set_bisshowportal(on);
        CallBack_20_13(msg);
    }
    static engine::Node* nextButton() { return panelWidget(kTTTNextFloor); }
};

TEST_F(SkyTowerTest, TheOverlordPanelFollowsTheFirstDegreesRowOfTheFloor) {
    climb("通天塔02", 5);  // degree 2: row 7305 has no overlord flag, 7105 has
    ASSERT_NE(panel(), nullptr);
    engine::Node* overlord = panelWidget(kTTTOverlord);
    EXPECT_TRUE(overlord->isVisible());
    EXPECT_FLOAT_EQ(overlord->getPositionY(), 230 - 30);
    // climb sent an empty holder name here, which the panel shows as 暂无.
    EXPECT_EQ(texts(panelWidget(kTTTOverlordMaster)), "霸主: 暂无");
    EXPECT_EQ(texts(panelWidget(kTTTOverlordTime)), "本层通关时间: 37秒");
    auto* backdrop = dynamic_cast<engine::ImageView*>(overlord->getChildByTag(kTTTOverlordBackdrop));
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->isScale9Enabled());
    EXPECT_EQ(backdrop->getContentSize().width, 253);
    CloseUI_FuBen_Fighting();
    EXPECT_EQ(panel(), nullptr) << "the panel goes with the HUD";

    climb("通天塔", 5, "<b>Li</b>");
    EXPECT_EQ(texts(panelWidget(kTTTOverlordMaster)), "霸主: ＜b＞Li＜／b＞") << "the name makes no markup";
    CloseUI_FuBen_Fighting();
    // Floor 4 still opens the floor panel, but its overlord part stays hidden.
    climb("通天塔", 4);
    EXPECT_FALSE(panelWidget(kTTTOverlord)->isVisible());
    EXPECT_EQ(UI_TTT_Fight(), nullptr) << "open already";
}

TEST_F(SkyTowerTest, ALockedTowerShowsItsMessageAndNoPanel) {
    locked.insert(kTowerFunction);
    // The lock is tested before anything is built: the call gives null, and the locked message is
    // the single one shown.
    EXPECT_EQ(UI_TTT_Fight(), nullptr);
    EXPECT_EQ(shown(), std::vector<int>{kLockedMsg});
}

TEST_F(SkyTowerTest, APortalOnShowsTheClearedBannerAndOffersTheNextFloorBelowTwenty) {
    climb("通天塔", 3);
    portal(true);
    ASSERT_NE(getHelloWorld(), nullptr);
    // The portal message carries just a flag, so the 3 in the text comes from the floor stored by
    // the earlier 20-10.
    EXPECT_EQ(bannerText(getHelloWorld()), "第3层已通关，传送门已开启");
    EXPECT_TRUE(nextButton()->isVisible());

    // Two taps within 1.2 s send one request; the button comes back after 1.2 s.
    tap(nextButton());
    tap(nextButton());
    EXPECT_EQ(socket.count(make_cmd(20, 81)), 1);
    // One tick a frame: 1.1 s, then 1.21 s.
    frames(10, 0.11f);
    tap(nextButton());
    EXPECT_EQ(socket.count(make_cmd(20, 81)), 1);
    frames(1, 0.11f);
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(nextButton())->isTouchEnabled());
    tap(nextButton());
    EXPECT_EQ(socket.count(make_cmd(20, 81)), 2);
    // Frames of 0.03 s fire the 0.1 s lock every fourth frame: it still lasts 1.2 s, not twelve
    // firings.
    frames(39, 0.03f);
    EXPECT_FALSE(dynamic_cast<engine::Widget*>(nextButton())->isTouchEnabled()) << "1.17 s";
    // 45 frames of 0.03 s make 1.35 s. A lock that counted twelve firings, one every 0.12 s, would
    // need 1.44 s and still hold the button here.
    frames(6, 0.03f);
    EXPECT_TRUE(dynamic_cast<engine::Widget*>(nextButton())->isTouchEnabled()) << "1.35 s";
    CloseUI_FuBen_Fighting();
    EXPECT_EQ(getHelloWorld(), nullptr) << "the banner goes with the panel";

    climb("通天塔", 20);
    portal(true);
    EXPECT_NE(getHelloWorld(), nullptr);
    EXPECT_FALSE(nextButton()->isVisible()) << "floor 20 is the last";
}

TEST_F(SkyTowerTest, TheRisingBannerFadesInHoldsFiveSecondsAndGivesWayToTheElementBanner) {
    climb("通天塔", 3);
    // With false as the last argument the banner rises and fades in; 100 is the distance it climbs
    // in one second.
    engine::Node* banner = Hellow_World("文字", 100, false);
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(Hellow_World("另一个", 100, false), nullptr) << "one at a time";
    engine::Node* backdrop = banner->getChildren().front().get();
    const float start = backdrop->getPositionY();
    EXPECT_EQ(backdrop->getOpacity(), 0);
    // Half a second is half the rise: 50 of 100 pixels, and 127 of 255 for the opacity.
    frames(1, 0.5f);
    EXPECT_FLOAT_EQ(backdrop->getPositionY(), start + 50);
    EXPECT_EQ(backdrop->getOpacity(), 127);
    frames(1, 0.5f);
    EXPECT_EQ(backdrop->getOpacity(), 255);
    // Four seconds after the rise the banner still stands; the next two seconds pass the
    // five-second hold.
    frames(4, 1.0f);
    EXPECT_NE(getHelloWorld(), nullptr);
    frames(2, 1.0f);
    EXPECT_EQ(getHelloWorld(), nullptr) << "closed 5 s after the rise";

    Hellow_World("文字", 100, false);
    // The element banner does not close the other one in the call itself; one frame has to run
    // first.
    TTT_WuXingInformation("首领五行变为：火");
    frames(1);
    EXPECT_EQ(getHelloWorld(), nullptr);
    EXPECT_NE(getWuXingBanner(), nullptr);
}

TEST_F(SkyTowerTest, APortalOffHidesTheButtonAndStandsTheWelcomeBannerASecondLater) {
    climb("通天塔", 3);
    portal(true);
    portal(false);
    EXPECT_FALSE(nextButton()->isVisible());
    // The banner from portal(true) is closed by hand, so a banner found later can only be the
    // delayed welcome.
    CloseUI_Hellow_World();
    frames(1, 0.9f);
    EXPECT_EQ(getHelloWorld(), nullptr);
    // 0.9 s and 0.2 s add up to 1.1 s, just past the one-second delay.
    frames(1, 0.2f);
    ASSERT_NE(getHelloWorld(), nullptr);
    EXPECT_EQ(bannerText(getHelloWorld()), "欢迎挑战第3层");
    // The welcome banner is fully opaque at once, unlike the rising one, which starts at opacity
    // 0.
    EXPECT_EQ(getHelloWorld()->getChildren().front()->getOpacity(), 255);
    // Ten seconds is twice the hold of a rising banner, so a shared time limit would show up here.
    frames(10, 1.0f);
    EXPECT_NE(getHelloWorld(), nullptr) << "a standing banner has no time limit";
    TTT_WuXingInformation("五行");
    frames(1, 0.31f);
    EXPECT_EQ(getHelloWorld(), nullptr) << "its watcher sees the element banner";

    // A welcome whose delay ends after the panel closed is never shown.
    climb("通天塔", 4);
    portal(false);
    CloseUI_FuBen_Fighting();
    // Two seconds outlast the one-second delay, so the welcome had its chance to appear and was
    // dropped.
    frames(2, 1.0f);
    EXPECT_EQ(getHelloWorld(), nullptr);
}

TEST_F(SkyTowerTest, FloorFourteenClearedSetsTheFlagAndHidesTheStatues) {
    Actor_Data statue;
    statue.TableModelID = 52030;
    statue.Sender = engine::Node::create();
    Actor_Data other;
    other.TableModelID = 52043;
    other.Sender = engine::Node::create();
    // Both actors must be in the player table before the portal message, which hides by model:
    // 52030 disappears and 52043 stays in view.
    Player_AddPlayer(playerActorKey(901), statue, false);
    Player_AddPlayer(playerActorKey(902), other, false);
    climb("通天塔03", 14);
    portal(true);
    // The flag is an optional, so the comparison fails both when it was never set and when it
    // holds false.
    EXPECT_EQ(getTTT_DisplayNpc(), std::optional<bool>(true));
    EXPECT_FALSE(Player_GetPlayers(playerActorKey(901))->Sender->isVisible());
    EXPECT_TRUE(Player_GetPlayers(playerActorKey(902))->Sender->isVisible());
}

TEST_F(SkyTowerTest, TheElementBannerGrowsToOneAndAHalfThenSettlesAndGoesOutsideTheTower) {
    climb("通天塔", 3);
    TTT_WuXingInformation("五行");
    engine::Node* label = getWuXingBanner()->getChildren().front()->getChildren().front().get();
    EXPECT_FLOAT_EQ(label->getScale(), 0);
    // Scale 1.0 after 0.2 s is a steady growth of 5 a second, which reaches 1.5 within the next
    // frame.
    frames(1, 0.2f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    frames(1, 0.2f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.5f);
    // Settling runs at the same pace: 0.05 s takes off 0.25, and 0.1 s brings the scale from 1.5
    // to 1.0. The two frames after this show that it stays there.
    frames(1, 0.05f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.25f);
    frames(2, 0.1f);
    EXPECT_FLOAT_EQ(label->getScale(), 1.0f);
    EXPECT_NE(getWuXingBanner(), nullptr) << "no time limit";
    CloseUI_FuBen_Fighting();
    EXPECT_EQ(getWuXingBanner(), nullptr);

    TTT_WuXingInformation("五行");
    frames(1);
    EXPECT_EQ(getWuXingBanner(), nullptr) << "outside the tower it goes at the next frame";
    // The last text is kept after its banner has gone.
    EXPECT_EQ(lastWuXingInformation(), "五行");
}

TEST_F(SkyTowerTest, TheOverlordPanelSlidesTwoHundredSixtyNinePixelsEachWay) {
    climb("通天塔", 5);
    engine::Node* overlord = panelWidget(kTTTOverlord);
    const float home = overlord->getPositionX();
    tap(overlord);
    // The flag flips at the tap, before the panel has moved.
    EXPECT_FALSE(b_Extend);
    // The slide covers 200 pixels in 0.1 s. A second such step would reach 400, so stopping at 269
    // proves the end is clamped.
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(overlord->getPositionX(), home + 200);
    frames(1, 0.1f);
    EXPECT_FLOAT_EQ(overlord->getPositionX(), home + 269);
    tap(overlord);
    // The way back needs about 0.135 s at 2000 pixels a second, so three frames finish it, and the
    // position must be exactly the starting one.
    frames(3, 0.1f);
    EXPECT_TRUE(b_Extend);
    EXPECT_FLOAT_EQ(overlord->getPositionX(), home);
    CloseUI_FuBen_Fighting();
    EXPECT_TRUE(b_Extend);
}

}  // namespace
