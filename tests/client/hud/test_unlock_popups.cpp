// The unlock popups: the new-function popup's queue and its 1 s spacing, what it shows, its
// go button and the guide's close; the function preview; the equipment-slot popup and the
// third new-function screen that nothing opens.
#include <gtest/gtest.h>

#include "UnlockFixture.h"
#include "about_fight.pb.h"
#include "client/frame/Commands.h"
#include "client/story/GuideButtons.h"
#include "client/story/StoryCalls.h"
#include "client/support/TapWidget.h"
#include "engine/ui/ImageView.h"

using namespace client;

namespace {

// Opens each unlock screen through its own entry function, pushes the root it returns and then
// lets frames run the animations and delays. A new-function popup is shown one at a time: a
// request made while one is open, or in the second after it closes, joins a queue, and the next
// popup opens by itself once the gap is over. The preview and slot popups are searched under the
// root they returned, the new-function popup through the layers of the scene.
class UnlockPopupsTest : public testsupport::UnlockFixture {
protected:
    // 9-39 as it asks for the popup, pushing what it gets.
    static void announce(int id) {
        // Null means that the function was queued instead of shown, and there is nothing to push.
        if (engine::Node* root = UI_NewFunctionOpen(id)) PushUI(root);
    }
    engine::Node* popupRoot() {
        // Starts from the close button and lets FindMainNode go from there to the popup's main
        // node, since a popup that came out of the queue was never returned to the test.
        return Isable_UI_NewFunctionOpen() ? FindMainNode(popupWidget(kNewFunctionCloseTag))
                                           : nullptr;
    }
    engine::Node* popupWidget(int tag) {
        // The layer that holds the popup is not known here, so each one is searched and the first
        // match wins.
        for (engine::Node* layer : gameScene()->getChildren()) {
            if (engine::Node* w = FindWidByTagEx(layer, tag)) return w;
        }
        return nullptr;
    }
    static std::string file(engine::Node* node) {
        auto* image = dynamic_cast<engine::ImageView*>(node);
        // A text that matches no path makes a wrong or absent node fail the comparison instead of
        // crashing the test.
        return image ? image->getFile() : std::string("(not an image)");
    }
};

TEST_F(UnlockPopupsTest, FunctionsAnnouncedTogetherShowOneSecondAfterThePreviousCloses) {
    buildHud();
    // 3 opens at once; 5 and 13 wait, and each is learned only when its own popup shows.
    for (int id : {3, 5, 13}) announce(id);
    EXPECT_EQ(newFunctionCurrent(), 3);
    EXPECT_TRUE(learned(3));
    EXPECT_FALSE(learned(5)) << "locked while it waits";
    CloseUI_NewFunctionOpen();
    EXPECT_EQ(functionFlightsInAir(), 1) << "the closed function flies at once";
    EXPECT_FALSE(Isable_UI_NewFunctionOpen());
    // 50 frames stay inside the one second gap; the 12 below bring it to 62, just past the 60 that
    // make a second.
    frames(50);
    announce(17);  // in the gap: waits behind the others
    EXPECT_FALSE(Isable_UI_NewFunctionOpen());
    frames(12);
    EXPECT_EQ(newFunctionCurrent(), 5);
    EXPECT_TRUE(learned(5));
    CloseUI_NewFunctionOpen();
    frames(61);
    EXPECT_EQ(newFunctionCurrent(), 13);
    CloseUI_NewFunctionOpen();
    frames(61);
    EXPECT_EQ(newFunctionCurrent(), 17);
    CloseUI_NewFunctionOpen();
    // One more gap after the last popup shows that nothing is left to open.
    frames(61);
    EXPECT_FALSE(Isable_UI_NewFunctionOpen());
    EXPECT_TRUE(newFunctionQueue().empty());
}

TEST_F(UnlockPopupsTest, ThePopupShowsTheFunctionsIconAndTurnsItsRing) {
    announce(18);
    ASSERT_TRUE(Isable_UI_NewFunctionOpen());
    EXPECT_EQ(file(popupWidget(kNewFunctionIconTag)), Lock_Function(18)->path);
    engine::Node* ring = popupWidget(kNewFunctionRingTag);
    frames(10);
    // Three degrees a frame, so ten frames give 30.
    EXPECT_FLOAT_EQ(ring->getRotation(), 30);
    EXPECT_TRUE(popupWidget(kNewFunctionTextTag)->getChildrenCount() > 0) << "the explanation";
    EXPECT_EQ(UI_NewFunctionOpen(18, true), nullptr) << "open already";
}

TEST_F(UnlockPopupsTest, GoSendsTheRankingRequestAndCloses) {
    buildHud();
    announce(15);
    testsupport::tapWidget(popupRoot(), kNewFunctionGoTag);
    EXPECT_EQ(socket.count(make_cmd(7, 70)), 1);
    EXPECT_FALSE(Isable_UI_NewFunctionOpen());
    // Leaving by the go button starts the same flight as an ordinary close.
    EXPECT_EQ(functionFlightsInAir(), 1);
}

TEST_F(UnlockPopupsTest, GoToAScreenThatDoesNotOpenLeavesThePopupOpen) {
    for (int id : {17, 33}) {
        announce(id);
        testsupport::tapWidget(popupRoot(), kNewFunctionGoTag);
        EXPECT_TRUE(Isable_UI_NewFunctionOpen()) << id;
        EXPECT_TRUE(socket.sent().empty());
        testsupport::tapWidget(popupRoot(), kNewFunctionCloseTag);
        EXPECT_FALSE(Isable_UI_NewFunctionOpen()) << id;
        // Waits out the gap after the close; without it the next function would be queued and no
        // popup would be there to tap.
        frames(61);
    }
}

TEST_F(UnlockPopupsTest, TheGuideClosesThePopupThroughTheRegisteredHandler) {
    // Loading the module registers the handler that is looked up below by layout and tag.
    loadUnlockPopupsModule();
    announce(3);
    const auto close = guideButtonHandler(kNewFunctionLayout, kNewFunctionCloseTag);
    ASSERT_TRUE(close);
    // Called without a sender, so the handler has to close the popup without looking at the
    // button.
    close(nullptr, engine::kTouchEnded);
    EXPECT_FALSE(Isable_UI_NewFunctionOpen());
}

TEST_F(UnlockPopupsTest, ThePreviewShowsTheFunctionsPictureAndKind) {
    struct Case {
        const char* name;
        bool icon;  // the icon shows, else a figure
        std::string kind;
    };
    const std::string mainUi = kMainUiImages;
    for (const Case& c :
         {Case{"境界", true, "nkaiqi_1.png"}, Case{"宠物", false, "nkaiqi_2.png"},
          Case{"战骑", false, "nkaiqi_2.png"}, Case{"翅膀", false, "nkaiqi_2.png"}}) {
        engine::Node* root = UI_IsComing(c.name);
        ASSERT_TRUE(root) << c.name;
        PushUI(root);
        EXPECT_EQ(UI_IsComing(c.name), nullptr) << "one at a time";
        engine::Node* icon = FindWidByTag(root, kComingIconTag);
        EXPECT_EQ(icon->isVisible(), c.icon) << c.name;
        if (c.icon) {
            EXPECT_EQ(file(icon), mainUi + "10130.png");
        }
        // The name is a plain character pointer; making it a string compares the text and not the
        // addresses.
        if (std::string(c.name) == "战骑") {
            EXPECT_TRUE(FindWidByTag(root, kComingBoxTag)->getChildByTag(kComingFigureTag))
                << "the mount figure";
        }
        EXPECT_EQ(file(FindWidByTag(root, kComingKindTag)), mainUi + c.kind) << c.name;
        EXPECT_FALSE(FindWidByTag(root, kComingHiddenTag)->isVisible());
        // The next round of the loop needs this close, since the preview returns null while one is
        // open.
        testsupport::tapWidget(root, kComingDimTag);
        EXPECT_FALSE(GetVisibleUI_IsComing().has_value()) << "a tap on the background closes";
    }
}

TEST_F(UnlockPopupsTest, TheEquipmentSlotPopupLaysItsCardsOutByLevelAndCollectsThem) {
    // The slots are passed in the opposite order to their levels, so the cards can only come out
    // right if the popup sorts them.
    engine::Node* root = UI_Equip_Open({40, 50});
    ASSERT_TRUE(root);
    // Taken while the node is alive, so that the last check can ask about it after the popup is
    // gone.
    const engine::NodeHandle handle(root);
    PushUI(root);
    engine::Node* first = FindWidByTagEx(root, kEquipOpenCardFirstTag);
    engine::Node* second = FindWidByTagEx(root, kEquipOpenCardFirstTag + 1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(file(first), equipSlotPicture(50)) << "level 14 before level 16";
    EXPECT_EQ(file(second), equipSlotPicture(40));
    // Two cards 388 apart around the middle at 480 stand at x 286 and 674.
    EXPECT_FLOAT_EQ(second->getPositionX() - first->getPositionX(), 388);
    EXPECT_FLOAT_EQ((first->getPositionX() + second->getPositionX()) / 2, 480);
    testsupport::tapWidget(root, kEquipOpenCollectTag);
    EXPECT_FALSE(FindWidByTag(root, kEquipOpenGoTag)->isVisible());
    frames(30);
    EXPECT_LT(first->getScale(), 0.7f);
    // Together with the 30 above this makes 70 frames, about 1.17 s, just beyond the removal.
    frames(40);
    EXPECT_FALSE(handle.hasParent()) << "removed 1.1 s after the tap";
}

TEST_F(UnlockPopupsTest, TheThirdScreenTurnsItsRingAndStretchesItsBeam) {
    engine::Node* root = UI_Function_NEW();
    ASSERT_TRUE(root);
    PushUI(root);
    frames(4);
    // This ring also turns three degrees a frame, so four frames give 12.
    EXPECT_FLOAT_EQ(FindWidByTag(root, kFunctionNewRingTag)->getRotation(), 12);
    EXPECT_FLOAT_EQ(FindWidByTag(root, kFunctionNewBeamTag)->getScaleY(), 17);
    CloseUI_Function_NEW();
    EXPECT_FALSE(GetVisibleUI_Function_NEW().has_value());
}

}  // namespace
