// The biography line end to end: a memoir quest offered without an NPC opens the accept
// popup, whose countdown accepts it (9-21) without a tap; the finished biography's completion
// card (9-23) flies out of the HUD's quest tracker, where the quest shows on the single row, and
// plays before the popup of the next offer, which arrived while the card showed.
#include "about_quest.pb.h"
#include "client/quests/BiographyCard.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

class BiographyE2ETest : public e2e::ClientPeerTest {
protected:
    static const Mission_Track_Data* tracked(int64_t quest) {
        for (const auto& e : getMissionTotal()) {
            if (e.MissionCategory == MemoirLine && e.nQuestId == quest) return &e;
        }
        return nullptr;
    }
};

TEST_F(BiographyE2ETest, ThePopupAcceptsByItsCountdownAndTheCardPlaysBeforeTheNextOffer) {
    ASSERT_NO_FATAL_FAILURE(enterWorld("quest-biography.json"));

    ASSERT_TRUE(until([] { return popAchieveQuestId() == 353011; }, 10));
    ASSERT_TRUE(tracked(353011));
    EXPECT_EQ(tracked(353011)->MissionState, 0);
    run(8);
    EXPECT_TRUE(peer_->messages(cmd(9, 21)).empty()) << "nothing before the count ends";
    ASSERT_TRUE(peerGot(cmd(9, 21), 1, 4));
    netData::stRecMemoirQuest req;
    ASSERT_TRUE(req.ParseFromString(peer_->messages(cmd(9, 21)).front().body));
    EXPECT_EQ(req.nquestid(), 353011);
    ASSERT_TRUE(until([] { return tracked(353011) && tracked(353011)->MissionState == 1; }, 5));

    ASSERT_TRUE(getMissionListNode()) << "the HUD's tracker";
    engine::Node* single = missionListWidget(kSingleRowTag);
    ASSERT_TRUE(single);
    EXPECT_TRUE(single->isVisible()) << "the lone memoir quest on the single row";

    ASSERT_TRUE(until([] { return getZjCompleteMainNode() != nullptr; }, 5));
    EXPECT_TRUE(zjCompleteFlies()) << "the card flies out of the tracker's single row";
    bool popupOverCard = false;
    ASSERT_TRUE(until(
        [&] {
            if (getZjCompleteMainNode() && popAchieveQuestId() != 0) popupOverCard = true;
            return getZjCompleteMainNode() == nullptr;
        },
        10));
    EXPECT_FALSE(popupOverCard) << "the next offer waits for the card";
    ASSERT_TRUE(tracked(353021)) << "tracked while the card showed";
    ASSERT_TRUE(until([] { return popAchieveQuestId() == 353021; }, 2));
    ASSERT_TRUE(peerGot(cmd(9, 21), 2, 15));
}

}  // namespace
