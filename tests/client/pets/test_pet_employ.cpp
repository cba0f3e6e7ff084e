// The recruitable-pets popup and the help page: when the popup opens, how its slots sit for
// one to five pets, the faces and the button that lead to the pet list, and the fade-out.
#include <gtest/gtest.h>

#include "PetGrowthFixture.h"
#include "engine/ui/ImageView.h"

namespace {

using namespace client;
using testsupport::PetGrowthFixture;

// The tags stand in left-to-right order, which visibleSlots() relies on: it reports x in this
// order, without sorting.
constexpr int kSlots[] = {2041, 7442, 12660, 13461, 59064};
constexpr int kFaces[] = {55055, 9044, 34441, 12377, 36197};

class PetEmployTest : public PetGrowthFixture {
protected:
    engine::Node* open(std::vector<int64_t> ids) { return root_ = push(UI_PetEmploy(ids)); }
    // Skips hidden slots, so a comparison with the expected list checks both how many slots show
    // and where they sit.
    std::vector<float> visibleSlots() {
        std::vector<float> out;
        for (int tag : kSlots) {
            if (shown(root_, tag)) out.push_back(at(root_, tag)->getPositionX());
        }
        return out;
    }
    // The fade of the close: frames until the popup has gone, or the limit.
    int fadeFrames(int limit = 200) {
        for (int n = 1; n <= limit; ++n) {
            frames(1);
            if (!GetVisibleUI_PetEmploy().has_value()) return n;
        }
        // A popup that is still there after the limit gives -1, which is why callers ask for a
        // result above 0.
        return -1;
    }
    engine::Node* root_ = nullptr;
};

// Opening is refused with null in three states: no ids, the detail screen open, the popup itself
// open. CloseUI_PetDetail() has to come before the successful opening, which in turn sets up the
// last refusal.
TEST_F(PetEmployTest, OpensForSomeIdsAndNotOverTheDetail) {
    EXPECT_EQ(UI_PetEmploy({}), nullptr);
    engine::Node* detail = push(UI_PetDetail(&pet(10101)));
    ASSERT_TRUE(detail);
    EXPECT_EQ(UI_PetEmploy({10101}), nullptr);
    CloseUI_PetDetail();
    ASSERT_TRUE(open({10101}));
    EXPECT_EQ(UI_PetEmploy({10101}), nullptr);
}

// Odd counts keep the layout's own places around x = 250, so three pets give 135, 250 and 365.
// Even counts have no middle slot and sit 110 apart, centred on 250: two pets at 250 - 55 and 250
// + 55, four from 85 to 415. The last case passes six ids and still shows five slots.
TEST_F(PetEmployTest, TheSlotsGatherAroundTheMiddleOne) {
    // The layout's slots: x = 20 + 115 k, 110 wide.
    const std::vector<std::pair<std::vector<int64_t>, std::vector<float>>> cases = {
        {{10101}, {250}},
        {{10101, 10103}, {195, 305}},
        {{10101, 10103, 10101}, {135, 250, 365}},
        {{10101, 10103, 10101, 10103}, {85, 195, 305, 415}},
        {{10101, 10103, 10101, 10103, 10101, 10103}, {20, 135, 250, 365, 480}},
    };
    for (const auto& [ids, xs] : cases) {
        ASSERT_TRUE(open(ids));
        EXPECT_EQ(visibleSlots(), xs) << ids.size();
        CloseUI_PetEmploy();
        // A fading popup still counts as open, so the next round could not open before this fade
        // has run out.
        ASSERT_GT(fadeFrames(), 0);
    }
}

TEST_F(PetEmployTest, FacesCarryTheirPetAndLeadToTheList) {
    ASSERT_TRUE(open({10103, 10101}));
    // The face is looked up by pet id, not by a layout tag, so the lookup itself shows that the
    // tag was replaced.
    auto* second = dynamic_cast<engine::ImageView*>(at(root_, 10101));
    ASSERT_TRUE(second) << "the face now carries its pet's id";
    EXPECT_EQ(second->getFile(), "res/img/Face/6101.png");
    resetPetScreens();
    tap(second);
    EXPECT_TRUE(GetVisibleUI_PetEmploy().has_value()) << "fading";
    ASSERT_GT(fadeFrames(), 0);
    const std::vector<std::string>& calls = petScreenCalls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "CloseUI_PetUpgrade"), calls.end());
    EXPECT_EQ(petMainSelected(), -1) << "no game scene here to push the list on";
}

// A close in mid-fade neither removes the popup at once nor asks for the full 49 frames again. The
// bounds leave the exact remainder open.
TEST_F(PetEmployTest, TheFadeTakesFortyNineFramesAndASecondCloseRestartsIt) {
    ASSERT_TRUE(open({10101}));
    CloseUI_PetEmploy();
    EXPECT_EQ(fadeFrames(), 49);

    ASSERT_TRUE(open({10101}));
    CloseUI_PetEmploy();
    frames(10);
    EXPECT_EQ(UI_PetEmploy({10101}), nullptr) << "still open while it fades";
    CloseUI_PetEmploy();
    const int rest = fadeFrames();
    EXPECT_GT(rest, 0);
    EXPECT_LT(rest, 49);
}

TEST_F(PetEmployTest, TheHelpPageClosesOnAnyTap) {
    engine::Node* page = push(UI_PetTips());
    ASSERT_TRUE(page);
    EXPECT_EQ(UI_PetTips(), nullptr);
    engine::input().tap({900, 600});
    // Checked without stepping a frame: unlike the popup, the page is gone as soon as it is
    // tapped.
    EXPECT_FALSE(GetVisibleUI_PetTips().has_value());
}

}  // namespace
