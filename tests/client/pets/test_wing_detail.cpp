// The wing detail: the refusals to open, the owned and unowned views with the source button,
// the wear faces, the gates of step-up and ascension, the ring of wings, the attribute rows
// and their arrows, and the skill that stands in for a missing level.
#include <gtest/gtest.h>

#include "WingFixture.h"
#include "about_pet.pb.h"
#include "client/frame/Commands.h"
#include "engine/ui/ListView.h"

namespace {

using namespace client;
using testsupport::WingFixture;

// These are node tags of the wing detail. The tests hand them with root_ to visible, text, words,
// find and tapOn, so a renumbered layout has to be followed here.
constexpr int kWear = 41139, kStepUp = 63234, kAscend = 40067, kSource = 62350, kPrev = 57312, kNext = 25478,
              kUnowned = 37939, kOwnedOnly = 24339, kAttrList = 59713, kSkillLevel = 55682, kPower = 19156,
              kBonus = 5183;

class WingDetailTest : public WingFixture {
protected:
    // Builds the detail for one wing and runs a single frame before any check. root_ is a raw
    // pointer that is replaced at each call, so after CloseUI_WingDetail it must not be used until
    // open has run again.
    engine::Node* open(int64_t wing) {
        root_ = push(UI_WingDetail(&pet(wing)));
        frames(1);
        return root_;
    }
    engine::Node* root_ = nullptr;
};

// The refused second opening has to leave the first screen alone, which is why the wing shown is
// still 20101 at the end.
TEST_F(WingDetailTest, ItRefusesNothingAPetAndASecondOpening) {
    EXPECT_EQ(UI_WingDetail(nullptr), nullptr);
    EXPECT_EQ(UI_WingDetail(&pet(10101)), nullptr) << "a pet";
    ASSERT_TRUE(open(20101));
    EXPECT_EQ(UI_WingDetail(&pet(20202)), nullptr);
    EXPECT_EQ(wingDetailShown(), 20101);
}

TEST_F(WingDetailTest, AnUnownedWingShowsItsDescriptionAndTheSourceButtonWhenItsItemIsShort) {
    holdInBag(16000006, 4);
    ASSERT_TRUE(open(20202));
    EXPECT_TRUE(visible(root_, kUnowned));
    for (int tag : {kStepUp, kAscend, kWear, kOwnedOnly}) EXPECT_FALSE(visible(root_, tag)) << tag;
    EXPECT_TRUE(visible(root_, kSource)) << "4 of 5 held";
    EXPECT_EQ(words(root_, 41092), "描述");
    EXPECT_EQ(text(root_, kPower), std::to_string(pets().getWingFightOne(pet(20202))));
    CloseUI_WingDetail();
    // holdInBag adds to what is already held: 4 + 1 = 5 reaches the cost of 5, so the reopened
    // screen hides the source button.
    holdInBag(16000006, 1);
    ASSERT_TRUE(open(20202));
    EXPECT_FALSE(visible(root_, kSource)) << "enough held";

    // Browsing on to an owned wing brings every owned control back.
    own(20303);
    tapOn(root_, kNext);
    EXPECT_EQ(wingDetailShown(), 20303);
    for (int tag : {kStepUp, kAscend, kWear, kOwnedOnly}) EXPECT_TRUE(visible(root_, tag)) << tag;
    EXPECT_FALSE(visible(root_, kUnowned));
}

// The second argument of own is the step and the third the worn state, so this wing starts worn
// with guid 9001. The 19-3 record then carries state 0, and the open screen must swap its wear
// face in place, because button was looked up before the update and is read again after it.
TEST_F(WingDetailTest, TheWearFaceFollowsTheStateAndWearSendsTheGuid) {
    own(20101, 1, 1);
    ASSERT_TRUE(open(20101));
    engine::Node* button = find(root_, kWear);
    EXPECT_TRUE(button->getChildByName("putOff")->isVisible());
    EXPECT_FALSE(find(root_, 6838)->isVisible());
    tapOn(root_, kWear);
    EXPECT_EQ(socket.last<netData::stChangeAppearance>(make_cmd(19, 10))._petguid(), 9001);
    netData::stUpdatePetsInfo update;
    *update.add__updates() = record(20101, 9001, 1, 0, 2);
    socket.feed(make_cmd(19, 3), update);
    frames(1);
    EXPECT_FALSE(button->getChildByName("putOff")->isVisible());
    EXPECT_TRUE(find(root_, 6838)->isVisible());
}

TEST_F(WingDetailTest, StepUpAndAscensionAreGated) {
    own(20505);
    ASSERT_TRUE(open(20505));
    tapOn(root_, kStepUp);
    EXPECT_EQ(lastMsg(), 380109) << "at its top step";
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::nullopt);
    // The two refusals have an order. At yuhuaLev 12, role level 119 stops at the level test with
    // 380194, while 120 passes it and meets the next refusal, 380193.
    pet(20505).yuhuaLev = 12;
    role().Attribute->Level = 119;
    tapOn(root_, kAscend);
    EXPECT_EQ(lastMsg(), 380194) << "the level test comes first";
    role().Attribute->Level = 120;
    tapOn(root_, kAscend);
    EXPECT_EQ(lastMsg(), 380193);
    CloseUI_WingDetail();

    // Wing 20101 still has a next step, and the role level stays at 120 from above, so here both
    // buttons open their panels instead of giving a message.
    own(20101);
    ASSERT_TRUE(open(20101));
    tapOn(root_, kStepUp);
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::optional<bool>(true));
    CloseUI_WingUpgradeNew();
    tapOn(root_, kAscend);
    EXPECT_EQ(GetVisibleUI_Wing_YH_Fly(), std::optional<bool>(true));
    CloseUI_Wing_YH_Fly();
    tapOn(root_, kBonus);
    EXPECT_EQ(GetVisibleUI_Wing_YH_Pro(), std::optional<bool>(true));
    // Step-up and ascension were closed above, so both are opened again to show that closing the
    // detail takes them along while the bonus panel survives.
    push(UI_WingUpgradeNew(&pet(20101)));
    push(UI_Wing_YH_Fly(&pet(20101)));
    EXPECT_EQ(GetVisibleUI_Wing_YH_Fly(), std::optional<bool>(true));
    CloseUI_WingDetail();
    EXPECT_EQ(GetVisibleUI_WingUpgradeNew(), std::nullopt);
    EXPECT_EQ(GetVisibleUI_Wing_YH_Fly(), std::nullopt);
    EXPECT_EQ(GetVisibleUI_Wing_YH_Pro(), std::optional<bool>(true)) << "the bonus panel stays";
}

// No wing is owned here. Going back from the first of the five, 20101, lands on the last, 20505,
// and going forward from there returns to the first.
TEST_F(WingDetailTest, PreviousAndNextWrapRoundEveryWing) {
    ASSERT_TRUE(open(20101));
    tapOn(root_, kPrev);
    EXPECT_EQ(wingDetailShown(), 20505);
    tapOn(root_, kNext);
    EXPECT_EQ(wingDetailShown(), 20101);
    tapOn(root_, kNext);
    EXPECT_EQ(wingDetailShown(), 20202) << "unowned wings are passed over too";
}

// Rows are entries halved and rounded up: three entries fill 2 rows and put the third in row 1,
// nine fill 5. Nine is above the limit of eight, so the down arrow shows; the up arrow stays
// hidden because the list has not been scrolled.
TEST_F(WingDetailTest, AttributesGoTwoToARowWithArrowsAboveEight) {
    own(20101, 2);
    ASSERT_TRUE(open(20101));
    auto* list = dynamic_cast<engine::ListView*>(find(root_, kAttrList));
    ASSERT_TRUE(list);
    ASSERT_EQ(list->getItems().size(), 2u) << "three entries";
    EXPECT_EQ(text(list->getItems()[0], 14760), "攻击：120");
    EXPECT_EQ(text(list->getItems()[1], 14760), "攻击加成：2.5%");
    engine::Node* parent = list->getParent();
    EXPECT_FALSE(parent->getChildByName("img_down")->isVisible());
    CloseUI_WingDetail();

    own(20404);
    ASSERT_TRUE(open(20404));
    list = dynamic_cast<engine::ListView*>(find(root_, kAttrList));
    EXPECT_EQ(list->getItems().size(), 5u) << "nine entries";
    EXPECT_TRUE(list->getParent()->getChildByName("img_down")->isVisible());
    EXPECT_FALSE(list->getParent()->getChildByName("img_up")->isVisible());
}

// Wing 20202 has no skill row for step 2, so the screen falls back to level 1 and still shows the
// name of the skill, not an empty field.
TEST_F(WingDetailTest, AMissingSkillLevelTakesTheNearestLowerOne) {
    own(20202, 2);
    ASSERT_TRUE(open(20202));
    EXPECT_EQ(text(root_, kSkillLevel), "1") << "no row at step 2";
    EXPECT_EQ(text(root_, 13631), "技20202");
}

}  // namespace
