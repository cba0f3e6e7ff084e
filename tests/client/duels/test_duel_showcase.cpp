// The top-three showcase: entries by rank with robots' looks from the robot table, three
// places at most, the vacancy label over a robot, and the list emptied on close.
#include <gtest/gtest.h>

#include "client/duels/DuelShowcase.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"
#include "DuelFixture.h"

namespace {

using namespace client;

class DuelShowcaseTest : public testsupport::DuelFixture {
protected:
    static netData::stQueryRaceTop3_Ret top(const std::vector<netData::stRaceHumanInfo>& fighters) {
        netData::stQueryRaceTop3_Ret msg;
        for (const auto& f : fighters) *msg.add_infos() = f;
        return msg;
    }
    engine::Node* place(int n) { return under(root_, kShowcasePlace1 + n - 1); }
    engine::Node* root_ = nullptr;
};

TEST_F(DuelShowcaseTest, EntriesStandOnThePlacesByRankWithTheRobotMarkedVacant) {
    root_ = UI_ZhanShen_Rank();
    ASSERT_NE(root_, nullptr);
    PushUI(root_);
    EXPECT_EQ(place(1)->getChildrenCount(), 0u) << "empty until 7-82";
    auto first = fighter("甲", 3);
    first.set_wingid(40103);
    first.set_sex(0);
    CallBack_7_82(top({first, fighter("紫霞仙子", 2, 1), fighter("乙", 1), fighter("丙", 4)}));
    EXPECT_EQ(place(1)->getChildrenCount(), 0u) << "drawn at the frame";
    runMarkedRedraws();
    ASSERT_EQ(RaceHumanInfo().size(), 4u);
    EXPECT_EQ(RaceHumanInfo()[1].name, "紫霞仙子");
    EXPECT_EQ(RaceHumanInfo()[1].equipid, 60003) << "the robot's weaponid";
    EXPECT_EQ(RaceHumanInfo()[1].wingid, 41133);
    EXPECT_EQ(texts(place(1)->getChildByTag(kShowcaseNameTag)), "乙");
    EXPECT_EQ(texts(place(2)->getChildByTag(kShowcaseVacancyTag)), "<虚位以待>");
    EXPECT_EQ(texts(place(2)->getChildByTag(kShowcaseNameTag)), "紫霞仙子");
    EXPECT_EQ(place(1)->getChildByTag(kShowcaseVacancyTag), nullptr);
    EXPECT_EQ(place(1)->getChildrenCount(), 3u) << "weapon, clothes and the name: no wings";
    EXPECT_EQ(place(3)->getChildrenCount(), 5u) << "the wing halves as well";
    // Two answers in one frame: the list holds the last, and only the last is drawn, over the
    // models of the earlier frame.
    CallBack_7_82(top({fighter("丙", 1), fighter("丁", 2)}));
    CallBack_7_82(top({fighter("紫霞仙子", 1, 1)}));
    EXPECT_EQ(RaceHumanInfo().size(), 1u);
    runMarkedRedraws();
    EXPECT_EQ(place(1)->getChildrenCount(), 3u + 6u) << "a later frame's answer adds its models over the first";
    EXPECT_EQ(place(2)->getChildrenCount(), 6u) << "the burst's earlier answer is not drawn";
    CloseUI_ZhanShen_Rank();
    EXPECT_TRUE(RaceHumanInfo().empty());
    CallBack_7_82(top({fighter("乙", 1)}));
    EXPECT_EQ(RaceHumanInfo().size(), 1u) << "kept while closed; nothing drawn";
}

}  // namespace
