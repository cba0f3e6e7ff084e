// The better-equipment prompt: switched off, its builder offers a piece that beats the worn one
// and keeps one prompt per slot group.
#include <gtest/gtest.h>

#include "EquipFixture.h"
#include "client/equip/EquipRepTips.h"

using namespace client;
using namespace testsupport;

namespace {

// Checks when a bag item is offered in place of the worn iron sword, and how long the prompt
// lives. equipRepOffer answers at once whether an item gets a prompt, while equipRepTipsBuild
// works over later frames according to its source. equipRepShown lists the item ids now prompted.
class EquipRepTipsTest : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        mainRole(30);
        worn({{1, kIronSword, 10}});
    }
    void TearDown() override {
        // Prompts still open are removed before the base teardown, so that none is left for the
        // next test.
        for (int64_t id : equipRepShown()) tipsDelWid(id);
        EquipFixture::TearDown();
    }
};

TEST_F(EquipRepTipsTest, TheSwitchedOffHookShowsNothing) {
    bag({{2, kFrostSword}});
    equipRepTipsNN(ENUM_EQU_REP_SRC::LvUp, 0);
    EXPECT_TRUE(equipRepShown().empty());
}

TEST_F(EquipRepTipsTest, OnePromptPerSlotGroupTheBetterOfferWinning) {
    bag({{2, kIronSword}, {3, kFrostSword}, {4, kFlameSword}, {5, kIronSword}});
    Item_GetItem(2)->intenLev = 3;  // a little better than the worn iron sword
    EXPECT_FALSE(equipRepOffer(4)) << "above the role's level";
    EXPECT_FALSE(equipRepOffer(5)) << "no better than the worn one";
    EXPECT_TRUE(equipRepOffer(2));
    EXPECT_TRUE(equipRepOffer(3)) << "a higher gain replaces the lower prompt";
    EXPECT_EQ(equipRepShown(), std::vector<int64_t>{3});
    EXPECT_FALSE(equipRepOffer(2)) << "and a lower one gives way";

    bag({{6, kCloudHelm}});
    EXPECT_TRUE(equipRepOffer(6)) << "nothing worn on the head";
    EXPECT_EQ(equipRepShown().size(), 2u) << "each slot group keeps its own";
}

TEST_F(EquipRepTipsTest, ItsWearButtonWearsAndRemovesThePromptAndTheLoginScanRunsOnce) {
    bag({{3, kFrostSword}});
    equipRepTipsBuild(ENUM_EQU_REP_SRC::PickUp, 3);
    // 90 frames of 1/60 s are 1.5 s, and the pick-up still shows nothing.
    frames(90, 1.0f / 60);
    EXPECT_TRUE(equipRepShown().empty()) << "pick-ups wait for the login scan";
    equipRepTipsBuild(ENUM_EQU_REP_SRC::Login, 0);
    // 180 frames of 1/30 s are 6 s, which passes the wait.
    frames(180, 1.0f / 30);  // the login scan waits 5 s
    ASSERT_EQ(equipRepShown(), std::vector<int64_t>{3});
    engine::Node* prompt = equipRepPrompt(3);
    frames(70, 1.0f / 60);
    tapNode(FindWidByTag(prompt, kEquipRepWear));
    EXPECT_EQ(socket.last<netData::stCretWearItem>(make_cmd(3, 7)).i64wearid(), 3);
    // No reply is fed, so the tap itself removes the prompt.
    EXPECT_TRUE(equipRepShown().empty());
}

}  // namespace
