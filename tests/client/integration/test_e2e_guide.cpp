// The forced novice guide end to end against the scripted peer: the server's 9-51 starts a
// chapter at its second step; a counted talk step ends by itself, a talk step on a tap, a
// forced step on the HUD menu's equipment button opens the menu first and its press opens the
// equipment hub beneath the overlay, and the intensify copy sends 20-36 for the worn sword and
// moves on to the hub's close; three taps on the dim background ask to skip, cancel keeps the
// step and confirm closes it and sends 9-89, on which the peer starts the next
// chapter, whose HUD image row is pressed through its copy; the sign-in chapter's gate stops
// it while an NPC quest dialog waits; the first-guide popup of 2-90 closes after 7 s onto the tracker's single row.
#include "about_equip.pb.h"
#include "about_quest_1.pb.h"
#include "client/equip/EquipHub.h"
#include "client/hud/FunctionMenu.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemStore.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/TrackerActions.h"
#include "client/skills/Breakthrough.h"
#include "client/story/GuideButtons.h"
#include "client/story/GuideDialogs.h"
#include "client/story/GuideRunner.h"
#include "client/story/StoryCalls.h"
#include "e2e_fixture.h"
#include "client/world/NpcClick.h"

using namespace client;
using e2e::cmd;

namespace {

// The frost sword the scenario's role wears.
constexpr int64_t kSword = 5000004501;

class GuideTest : public e2e::ClientPeerTest {
protected:
    static std::shared_ptr<GuideShownStep> top() {
        auto steps = guideShownSteps();
        return steps.empty() ? nullptr : steps.back();
    }
    static bool showing(int64_t chapter, int64_t step) {
        auto s = top();
        return s && s->chapter == chapter && s->step == step;
    }
    // A tap on the dim background, above the speaker panels and away from the copies.
    static void tapBackground() {
        engine::input().tap({visibleSize.width / 2, visibleSize.height - 40});
    }
    // Three taps ask to skip; cancel keeps the step, the next tap asks again and confirm
    // closes it and tells the server.
    void skip(int64_t chapter) {
        const int asked = fuBenTripsCount();
        for (int i = 0; i < 3; ++i) tapBackground();
        ASSERT_EQ(fuBenTripsCount(), asked + 1);
        ASSERT_TRUE(fuBenTripsPress(false));
        EXPECT_TRUE(Is_NoobsHelp()) << "cancel leaves the step";
        tapBackground();
        ASSERT_EQ(fuBenTripsCount(), asked + 2);
        ASSERT_TRUE(fuBenTripsPress(true));
        EXPECT_FALSE(Is_NoobsHelp());
        ASSERT_TRUE(until([&] {
            return !peer_->messages(cmd(9, 89)).empty() &&
                   lastBody<netData::stQuerySkipForcedGuide>(cmd(9, 89)).forcedguideid() ==
                       chapter;
        }));
    }
};

TEST_F(GuideTest, AChapterWalksTalkAndForcedStepsAndItsSkipChainsTheNextChapters) {
    ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("guide.json"));
    ASSERT_TRUE(until([] { return Is_NoobsHelp(); }, 30));
    ASSERT_TRUE(showing(1, 2)) << "9-51 started chapter 1 at its second step";

    // The counted talk step ends by itself after 3 s; the next talk step on a tap.
    run(3.4);
    ASSERT_TRUE(showing(1, 3)) << (top() ? top()->chapter * 100 + top()->step : -1) << " "
                               << guideShownSteps().size();
    run(0.3);
    tapBackground();
    ASSERT_TRUE(showing(1, 4));

    // The equipment button sits in the HUD menu: the menu slides out first.
    run(0.25);
    ASSERT_TRUE(top()->copy);
    EXPECT_TRUE(get_Menu_State());
    EXPECT_FALSE(top()->copy->isVisible());
    run(0.35);
    ASSERT_TRUE(top()->copy->isVisible());
    ASSERT_EQ(getEquipDevelopNode(), nullptr);
    tap(top()->copy.get());
    EXPECT_NE(getEquipDevelopNode(), nullptr) << "the hub opens beneath";
    ASSERT_TRUE(showing(1, 5));

    // The intensify copy presses the hub's own button: the worn sword goes to the server.
    run(0.3);
    ASSERT_TRUE(top()->copy);
    EXPECT_EQ(top()->copy->getTag(), 40867);
    ASSERT_EQ(equipHubSelectedSlot(), 50);
    tap(top()->copy.get());
    ASSERT_TRUE(peerGot(cmd(20, 36)));
    EXPECT_EQ(lastBody<netData::stIntensifyEquip>(cmd(20, 36)).equipguid(), kSword);
    EXPECT_EQ(lastBody<netData::stIntensifyEquip>(cmd(20, 36)).onekey(), 0);
    ASSERT_TRUE(showing(1, 6)) << "the guide moves on to the hub's close";
    ASSERT_TRUE(until([] { return Item_GetItem(kSword)->intenLev == 9; }));
    run(0.3);
    ASSERT_NO_FATAL_FAILURE(skip(1));

    // The peer starts chapter 2: the HUD's fight-value image, pressed through its copy.
    ASSERT_TRUE(until([] { return showing(2, 2); }));
    run(0.3);
    ASSERT_TRUE(top()->copy);
    EXPECT_EQ(top()->copy->getTag(), 62831);
    tap(top()->copy.get());
    EXPECT_TRUE(GetVisibleUI_new_All_Skill_1()) << "its handler opened the skill overview";
    ASSERT_TRUE(showing(2, 3));
    run(0.3);
    ASSERT_NO_FATAL_FAILURE(skip(2));

    // The sign-in chapter: today's sign-in counts as done, so the gate stops it. Meanwhile an
    // NPC quest dialog hides and holds its countdown.
    ASSERT_TRUE(until([] { return showing(9, 1); }));
    engine::Node* dialog = UI_New_Mission_Reward(1, 8, kBountyNpc);
    ASSERT_TRUE(dialog);
    PushUI(dialog);
    const std::optional<int> count = newMissionCountdown(0);
    run(2.1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(newMissionCountdown(0), count);
    tapBackground();
    EXPECT_FALSE(Is_NoobsHelp());
    EXPECT_TRUE(guideShownSteps().empty());
    run(1.05);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(newMissionCountdown(0), *count - 1) << "it counts on once the guide has ended";
    CloseUI_New_Mission_Reward();

    // The first-guide popup walks to the first tracked quest when it closes after 7 s.
    ASSERT_TRUE(until([] { return GetVisibleUI_TipsForFish().has_value(); }));
    const size_t walks = findRoadCalls().size();
    run(6.5);
    EXPECT_TRUE(GetVisibleUI_TipsForFish().has_value());
    run(0.6);
    EXPECT_FALSE(GetVisibleUI_TipsForFish().has_value());
    EXPECT_EQ(findRoadCalls().size(), walks + 1);
}

// The registries on the client wired and loaded as a run: every entry of the guide's table
// whose screen is built is there; each of the others names what brings it, and is not there
// yet (once it is, its row moves up).
TEST_F(GuideTest, TheRegistriesHoldEveryBuiltScreensEntries) {
    ASSERT_NO_FATAL_FAILURE(startPeer("guide.json"));
    ASSERT_NO_FATAL_FAILURE(startClient());
    struct Entry {
        const char* layout;
        std::vector<int> tags;
        const char* bringer;  // null: built
    };
    const Entry buttons[] = {
        {"主界面_主角头像", {55103, 11387, 20449, 18315, 53107, 9427, 52087}, nullptr},
        {"任务04", {42561, 37446}, nullptr},
        {"技能整合面板09", {22456}, nullptr},
        {"技能面板01", {57610, 56754, 54147}, nullptr},
        {"新开启功能02", {42563}, nullptr},
        {"宠物界面04", {18137, 1674}, nullptr},
        {"装备强化01", {40867, 31179, 38445, 10057, 30671, 28964}, nullptr},
        {"装备强化02", {61144}, nullptr},
        {"装备强化03", {38399}, nullptr},
        {"装备强化04", {2636, 9584}, nullptr},
        {"宠物界面01", {16639, 56353}, nullptr},
        {"宠物界面06", {41032, 10621, 29846}, nullptr},
        {"宠物历练01", {62425, 54154}, nullptr},
        {"战骑界面01", {41101}, nullptr},
        {"武魂新01", {36821, 5114}, nullptr},
        {"境界新01", {7916}, nullptr},
        {"境界界面04", {63133}, nullptr},
        {"签到01", {36288}, "the welfare hall of a later wave"},
        {"副本界面02", {37353}, nullptr},
        {"副本界面04", {9789}, nullptr},
        {"个人副本01", {41036}, nullptr},
    };
    for (const Entry& e : buttons) {
        for (int tag : e.tags) {
            EXPECT_EQ(static_cast<bool>(guideButtonHandler(e.layout, tag)), e.bringer == nullptr)
                << e.layout << " " << tag << (e.bringer ? std::string(", brought by ") + e.bringer
                                                        : std::string(", a built screen"));
        }
    }
    EXPECT_TRUE(guideCloneMaker("技能整合面板09", 25487));
    EXPECT_TRUE(guideCloneMaker("装备强化03", 31702));
}

}  // namespace
