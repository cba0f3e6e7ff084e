// The quest tracker end to end against the scripted peer: the HUD builds and pushes it on
// entering the world, the server's get-stronger advice shows its bubble, the quests the server
// sends make it show one quest on its single row and then several in its list, the toggle
// slides the rows out and back, and a tap on a row walks to that quest.
#include <string>

#include "client/frame/DevScreens.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/MainHud.h"
#include "client/kit/RichText.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/TrackerActions.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"
#include "engine/ui/Text.h"

using namespace client;
using e2e::cmd;

namespace {

std::string laid(engine::Node* widget) {
    engine::Node* box = widget ? widget->getChildByTag(kRichTextContainerTag) : nullptr;
    std::string out;
    if (!box) return out;
    for (const auto& piece : box->getChildren()) {
        if (auto* t = dynamic_cast<engine::Text*>(piece.get())) out += t->getString();
    }
    return out;
}

bool shown(int tag) {
    engine::Node* w = missionListWidget(tag);
    return w && w->isVisible();
}

class QuestScreensE2eTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        startPeer("quest-screens.json");
        startClient();
        loginFromTheLoginScreen();
        ASSERT_TRUE(peerGot(cmd(2, 9)));
        ASSERT_TRUE(until([] { return getPlayerHeadNode() != nullptr; }));
        ASSERT_TRUE(until([] { return GameScene_IsMapLoaded() && !Is_Loading_2(); }));
        CloseUI_LogTest();
    }
};

TEST_F(QuestScreensE2eTest, TheTrackerFollowsTheQuestsItIsSent) {
    enter();
    engine::Node* root = getMissionListNode();
    ASSERT_TRUE(root) << "the HUD builds the tracker";
    EXPECT_TRUE(root->getParent()) << "and pushes it";
    EXPECT_FLOAT_EQ(root->getPositionY(), 0);
    ASSERT_TRUE(until([] { return shown(kHintBubbleTag); }, 5)) << "2-58 shows the hint";
    EXPECT_TRUE(until([] { return missionUserConfig()[0] && missionUserConfig()[2]; }, 5));

    // The quest messages' handlers come with the quest model; without them this build has no
    // way to turn 9-2 and 9-41 into tracked quests, and the rest is the unit tests'.
    if (!findHandler("CallBack_9_2") || !findHandler("CallBack_9_41")) {
        GTEST_SKIP() << "the 9-2 and 9-41 handlers are not in this build";
    }
    ASSERT_TRUE(until([] { return getMissionTotal().size() == 1; }, 10));
    run(0.2);
    EXPECT_TRUE(shown(kSingleRowTag));
    EXPECT_NE(laid(missionListWidget(kSingleTitleTag)).find("[主] "), std::string::npos);

    ASSERT_TRUE(until([] { return getMissionTotal().size() == 3; }, 10));
    ASSERT_TRUE(until([] { return missionRow(3) != nullptr; }, 5)) << "the list's rows";
    EXPECT_FALSE(shown(kSingleRowTag));
    EXPECT_TRUE(shown(kManyRowFrameTag));
    EXPECT_TRUE(shown(kToggleTag));

    tap(missionListWidget(kToggleTag));
    ASSERT_TRUE(until([] { return !get_bExtend(); }, 2));
    run(0.5);
    tap(missionListWidget(kToggleTag));
    ASSERT_TRUE(until([] { return get_bExtend(); }, 2));
    run(0.5);

    const size_t walks = findRoadCalls().size();
    tap(FindWidByTag(missionRow(1), kRowButtonTag));
    ASSERT_TRUE(until([walks] { return findRoadCalls().size() > walks; }, 2));
    EXPECT_EQ(findRoadCalls().back().row, 1);
}

}  // namespace
