// The personal unlock popup: the rows a level change opens, the cards in their row, the lock's
// unlocking, go and close with the flight, and the flag.
#include <gtest/gtest.h>

#include "PersonalFixture.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/SingleFBOpen.h"

namespace {

using namespace client;

// Triggers the unlock popups with an old and a new level, then steps time in small frames to check
// where the animations stand. A level change is turned into a list of newly reached rows; an empty
// list shows nothing and sets no flag, otherwise there is one card per row. The newer popup waits
// for go or close, while the older one plays through and closes by itself. The open flag is
// separate from the popup's visibility and is cleared by the clicked setter.
class PersonalUnlockTest : public testsupport::PersonalFixture {
protected:
    void SetUp() override {
        PersonalFixture::SetUp();
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/equip_slot_popup.json");
        saved_ = instanceHudHooks().activityPos;
        // Gives the cards a fixed target for their flight, independent of any real HUD.
        instanceHudHooks().activityPos = [] { return std::pair<float, float>{800, 40}; };
    }
    void TearDown() override {
        // The hook is shared by the whole process, so it must be put back or later tests would fly
        // their cards to this point.
        instanceHudHooks().activityPos = saved_;
        PersonalFixture::TearDown();
    }
    static engine::Node* card(int i) {
        return FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSOFirstCard + i);
    }
    std::function<std::pair<float, float>()> saved_;
};

TEST_F(PersonalUnlockTest, ALevelChangeListsTheNormalRowsItReachesButTheFirst) {
    // The old level is excluded and the new one included: 29 to 30 opens the row at 30, while 30
    // to 31 below opens nothing.
    EXPECT_EQ(singleRowsOpenedBetween(29, 30), (std::vector<int64_t>{1021}));
    EXPECT_EQ(singleRowsOpenedBetween(0, 60), (std::vector<int64_t>{1011, 1021, 1031})) << "never 1001";
    g_SingleFB_Open2(30, 31);
    EXPECT_FALSE(g_GetSingleFB_IsOpen2()) << "nothing unlocked";
    EXPECT_FALSE(GetVisibleUI_SingleFB_Open2());
    g_SingleFB_Open2(20, 55);
    EXPECT_TRUE(g_GetSingleFB_IsOpen2());
    frames(1);
    ASSERT_TRUE(GetVisibleUI_SingleFB_Open2());
    // Three cards by level, 191 px apart, the row centred.
    const float firstX = (960 - (191 * 2 + 161)) / 2.0f - 34.5f;
    for (int i = 0; i < 3; ++i) {
        ASSERT_NE(card(i), nullptr);
        EXPECT_FLOAT_EQ(card(i)->getPositionX(), firstX + 191 * i);
        EXPECT_FLOAT_EQ(card(i)->getPositionY(), (640 - 329) / 2.0f + 12);
        EXPECT_FLOAT_EQ(card(i)->getScale(), 0.7f);
    }
    EXPECT_EQ(card(3), nullptr);
    g_SetSingleFB_Clicked2();
    EXPECT_FALSE(g_GetSingleFB_IsOpen2());
    EXPECT_TRUE(singleFBClicked2());
}

TEST_F(PersonalUnlockTest, TheLockShakesFadesAndUnlocksTheCard) {
    g_SingleFB_Open2(29, 30);
    frames(1);
    engine::Node* lock = FindWidByTagEx(card(0), kSOCardLock);
    ASSERT_NE(lock, nullptr);
    const engine::Vec2 home = lock->getPosition();
    EXPECT_TRUE(wears(FindWidByTagEx(card(0), kSOCardPicture), ShaderKey::HD));
    // The steps below land inside each phase: still until 0.3 s, then shaking, then back at its
    // place while fading and growing, and hidden by 2.4 s. The picture loses its grey only at the
    // end.
    frames(28, 0.01f);  // 0.297 s with the first frame
    EXPECT_EQ(lock->getPosition(), home) << "still until 0.3 s";
    frames(10, 0.01f);  // 0.41 s: sin(0.11 x 31.4) x 20
    EXPECT_NE(lock->getPosition(), home);
    frames(100, 0.01f);  // 1.41 s
    EXPECT_EQ(lock->getPosition(), home);
    EXPECT_LT(lock->getOpacity(), 255);
    EXPECT_GT(lock->getScale(), 1.05f);
    frames(100, 0.01f);  // 2.41 s
    EXPECT_FALSE(lock->isVisible());
    EXPECT_FALSE(wears(FindWidByTagEx(card(0), kSOCardPicture), ShaderKey::HD));
}

TEST_F(PersonalUnlockTest, GoOpensTheOneInstanceOrTheHubAndCloseFliesTheCardsAway) {
    g_SingleFB_Open2(29, 30);
    frames(1);
    tap(FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSOGo));
    frames(1);
    EXPECT_FALSE(GetVisibleUI_SingleFB_Open2());
    // A single unlocked row lets go open that row's entry directly, on its normal mode.
    EXPECT_EQ(lastSingleFuBenEnter(), (SingleFuBenEnterCall{1021, false}));
    // Closing the popup does not clear the flag; only the clicked setter does.
    EXPECT_TRUE(g_GetSingleFB_IsOpen2()) << "the flag stays";

    g_SingleFB_Open2(20, 55);
    frames(1);
    // Kept from before the close so that the same card can be followed through its flight.
    engine::Node* first = card(0);
    tap(FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSOClose));
    frames(1);
    EXPECT_FALSE(FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kSOGo)->isVisible());
    // One second completes the flight to the hook's x of 800 at scale 0.3. The popup lasts a
    // little longer, so the cards are seen to arrive before it goes.
    frames(60, 1.0f / 60);
    EXPECT_NEAR(first->getScale(), 0.3f, 0.02f);
    EXPECT_NEAR(first->getPositionX(), 800, 1);
    EXPECT_TRUE(GetVisibleUI_SingleFB_Open2()) << "closes 1.1 s later";
    frames(10, 1.0f / 60);
    EXPECT_FALSE(GetVisibleUI_SingleFB_Open2());
}

}  // namespace

namespace {

using namespace client;

TEST_F(PersonalUnlockTest, TheOlderPopupUnlocksFliesAndClosesByItself) {
    g_SingleFB_Open(30, 31);
    EXPECT_FALSE(g_GetSingleFB_IsOpen());
    // Levels 20 to 45 reach 1021 at 30 and 1031 at 40, so there are two cards.
    g_SingleFB_Open(20, 45);
    EXPECT_TRUE(g_GetSingleFB_IsOpen());
    frames(1, 0.01f);
    engine::Node* scene = native::GameDirector::getInstance().get_game_scene();
    engine::Node* first = FindWidByTagEx(scene, kSOOldFirstCard);
    engine::Node* second = FindWidByTagEx(scene, kSOOldFirstCard + 1);
    ASSERT_NE(second, nullptr);
    // Cards here keep their full width of 230 at a pitch of 260: the pair takes 490 and starts at
    // 235, with the second at 495.
    EXPECT_FLOAT_EQ(first->getPositionX(), (960 - (260 + 230)) / 2.0f);
    EXPECT_FLOAT_EQ(second->getPositionX() - first->getPositionX(), 260);
    EXPECT_FLOAT_EQ(first->getPositionY(), (640 - 329) / 2.0f - 50);
    EXPECT_TRUE(wears(FindWidByTagEx(first, kSOCardPicture), ShaderKey::HD));
    // The unlocking is over by 1.31 s: the lock is fully transparent and the picture has its
    // colours back.
    frames(130, 0.01f);  // 1.31 s
    EXPECT_FALSE(wears(FindWidByTagEx(first, kSOCardPicture), ShaderKey::HD));
    EXPECT_EQ(FindWidByTagEx(first, kSOCardLock)->getOpacity(), 0);
    frames(200, 0.01f);  // 3.31 s: halfway to (553, 18)
    EXPECT_FALSE(FindWidByTagEx(scene, kSOOldTitle)->isVisible());
    // The scale falls by 0.7 in all; 0.51 of the way gives 1 - 0.357 = 0.643. That fits a
    // one-second flight starting at 2.8 s.
    EXPECT_NEAR(first->getScale(), 1 - 0.7 * 0.51, 0.02);
    frames(50, 0.01f);  // 3.81 s
    EXPECT_NEAR(first->getPositionX(), 553, 1);
    EXPECT_TRUE(GetVisibleUI_SingleFB_Open());
    // No tap was made: the popup closes on its own within a tenth of a second of the cards
    // arriving.
    frames(10, 0.01f);  // 3.91 s
    EXPECT_FALSE(GetVisibleUI_SingleFB_Open());
    g_SetSingleFB_Clicked();
    EXPECT_FALSE(g_GetSingleFB_IsOpen());
}

}  // namespace
