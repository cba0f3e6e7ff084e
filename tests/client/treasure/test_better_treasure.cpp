// The better-treasure prompts: the rescan a second after a trigger, one candidate per element
// by numeric power, the reminders in element order, the popups with their per-element rule,
// their wear and close, the deletion of a shown treasure and the single-item check.
#include <gtest/gtest.h>

#include <string>

#include "about_package.pb.h"
#include "client/frame/Timer.h"
#include "client/hud/ReminderSlots.h"
#include "client/items/ItemDefs.h"
#include "client/treasure/BetterTreasure.h"
#include "client/treasure/TreasureFixture.h"

namespace {

using namespace client;
using namespace testsupport;

class BetterTreasureTest : public TreasureFixture {
protected:
    // Worn: gold at level 3. Bag: gold at 3 (equal), 5 and 8, wood at 1 (its slot is empty).
    void SetUp() override {
        TreasureFixture::SetUp();
        role();
        items({treasure(1, kGold, LOC.PRECIOUS, 3), treasure(10, kGold, LOC.BAG, 3, 0, {}, 0),
               treasure(11, kGold, LOC.BAG, 5, 0, {}, 1), treasure(12, kGold, LOC.BAG, 8, 0, {}, 2),
               treasure(20, kWoodCharm, LOC.BAG, 1, 0, {}, 3)});
    }
    int64_t power(int64_t id) { return std::stoll(data().getOneWuXingZBAtkValue(id)); }
    static const std::vector<int64_t>& reminders() { return reminderQueues().treasure; }
    static std::optional<BetterTreasurePopup> popupOf(int64_t id) {
        for (const BetterTreasurePopup& p : betterTreasurePopups()) {
            if (p.id == id) return p;
        }
        return std::nullopt;
    }
    void rescanNow() {
        zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login);
        frames(1, 1.05f);
    }
};

TEST_F(BetterTreasureTest, ARescanASecondLaterKeepsTheStrongestOfEachElementInElementOrder) {
    ASSERT_EQ(power(10), power(1));
    ASSERT_GT(power(12), power(11));
    reminderQueues();
    update(treasure(21, kWoodCharm, LOC.BAG, 1, 0, {}, 4));  // a 3-2: a rescan is due
    frames(1, 0.5f);
    EXPECT_TRUE(betterTreasureCandidates().empty());
    frames(1, 0.6f);
    // Wood 20 and 21 are equal: the one met first stays.
    EXPECT_EQ(betterTreasureCandidates(), (std::vector<int64_t>{12, 20}));
    EXPECT_EQ(reminders(), (std::vector<int64_t>{12, 20}));

    // Nothing better left: the reminders are cleared.
    items({treasure(1, kGold, LOC.PRECIOUS, 9), treasure(10, kGold, LOC.BAG, 3, 0, {}, 0)});
    rescanNow();
    EXPECT_TRUE(betterTreasureCandidates().empty());
    EXPECT_TRUE(reminders().empty());
}

TEST_F(BetterTreasureTest, TheReplacePopupShowsBothTreasuresAndItsWearClosesItAndPostsTheRest) {
    rescanNow();
    faBaoRepTipsNN(12);
    EXPECT_EQ(reminders(), (std::vector<int64_t>{20}));
    const std::optional<BetterTreasurePopup> popup = popupOf(12);
    ASSERT_TRUE(popup.has_value());
    ASSERT_NE(popup->_uEquipItem, nullptr);
    EXPECT_EQ(popup->_bEquipItem, nullptr);
    EXPECT_EQ(popup->nEquipPos, 0);
    EXPECT_EQ(popup->nThisCombatNumber, power(12));
    engine::Node* root = popup->_uEquipItem;
    EXPECT_NE(root->getParent(), nullptr);
    EXPECT_EQ(textOf(FindWidByTagEx(root, kReplaceNewHead)), "新至宝");
    EXPECT_EQ(textOf(FindWidByTagEx(root, kReplaceNewName)), "金灵珠");
    EXPECT_EQ(textOf(FindWidByTagEx(root, kReplaceNewPower)), "战斗力:" + std::to_string(power(12)));
    EXPECT_EQ(textOf(FindWidByTagEx(root, kReplaceWornPower)), "战斗力:" + std::to_string(power(1)));

    // The opening: the frame fades in and rises over a second, the power lines show at once.
    engine::Node* frame = FindWidByTagEx(root, kReplaceFrame);
    const float top = frame->getPositionY();
    EXPECT_EQ(frame->getOpacity(), 0);
    EXPECT_EQ(FindWidByTagEx(root, kReplaceNewPower)->getOpacity(), 255);
    frames(2, 0.55f);
    EXPECT_EQ(frame->getOpacity(), 255);
    EXPECT_FLOAT_EQ(frame->getPositionY(), top + 50);

    tapNode(FindWidByTagEx(root, kReplaceWear));
    const auto wear = socket.last<netData::stCretWearItem>(make_cmd(3, 7));
    EXPECT_EQ(wear.i64wearid(), 12);
    EXPECT_FALSE(popupOf(12).has_value());
    EXPECT_EQ(reminders(), (std::vector<int64_t>{20}));
}

TEST_F(BetterTreasureTest, AnEmptySlotOpensTheEmptySlotPopupAndItsCloseForgetsIt) {
    rescanNow();
    faBaoRepTipsNN(20);
    const std::optional<BetterTreasurePopup> popup = popupOf(20);
    ASSERT_TRUE(popup.has_value());
    ASSERT_NE(popup->_bEquipItem, nullptr);
    EXPECT_EQ(textOf(FindWidByTagEx(popup->_bEquipItem, kEmptyName)), "乙木符");
    tapNode(FindWidByTagEx(popup->_bEquipItem, kEmptyClose));
    EXPECT_TRUE(betterTreasurePopups().empty());
    EXPECT_EQ(reminders(), (std::vector<int64_t>{12}));
}

TEST_F(BetterTreasureTest, AStrongerPopupOfTheElementClosesTheWeakerAndAWeakerOneOpensNothing) {
    rescanNow();
    faBaoRepTipsNN(11);
    ASSERT_TRUE(popupOf(11).has_value());
    faBaoRepTipsNN(12);
    EXPECT_FALSE(popupOf(11).has_value());
    EXPECT_TRUE(popupOf(12).has_value());
    faBaoRepTipsNN(11);
    EXPECT_FALSE(popupOf(11).has_value());
    EXPECT_EQ(betterTreasurePopups().size(), 1u);

    // Deleting the shown treasure closes its popup.
    remove(12, LOC.BAG);
    EXPECT_TRUE(betterTreasurePopups().empty());
}

TEST_F(BetterTreasureTest, ATapAfterTheWornTreasureGrewStrongerOnlyTakesTheReminderAway) {
    rescanNow();
    update(treasure(1, kGold, LOC.PRECIOUS, 9));
    faBaoRepTipsNN(12);
    EXPECT_TRUE(betterTreasurePopups().empty());
    EXPECT_EQ(reminders(), (std::vector<int64_t>{20}));
}

TEST_F(BetterTreasureTest, ABurstOfTriggersInOneFrameSchedulesOneRescanAndALaterFrameAnother) {
    auto rescans = [] {
        int n = 0;
        for (const auto& [id, t] : Timer_GetAllInfo()) n += t.cinfo.ends_with("注释至宝提示");
        return n;
    };
    frames(1, 1.1f);  // what the set-up's item updates asked for
    ASSERT_EQ(rescans(), 0);
    for (int i = 0; i < 1000; ++i) zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login);
    EXPECT_EQ(rescans(), 1);
    frames(1, 0.5f);
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login);
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login);
    EXPECT_EQ(rescans(), 2);

    // Each rebuilds the reminders a second after its own frame, from the bag of its moment.
    frames(1, 0.6f);
    EXPECT_EQ(rescans(), 1);
    EXPECT_EQ(betterTreasureCandidates(), (std::vector<int64_t>{12, 20}));
    items({treasure(1, kGold, LOC.PRECIOUS, 9), treasure(20, kWoodCharm, LOC.BAG, 1, 0, {}, 3)});
    frames(1, 0.5f);
    EXPECT_EQ(betterTreasureCandidates(), (std::vector<int64_t>{20}));
}

TEST_F(BetterTreasureTest, ThePickUpCheckEvaluatesOneItemAtOnceAndDropsAnIdThatNamesNoItem) {
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.PickUp, 11);
    EXPECT_EQ(betterTreasureCandidates(), (std::vector<int64_t>{11}));
    EXPECT_EQ(reminders(), (std::vector<int64_t>{11}));
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.PickUp, 12);
    EXPECT_EQ(betterTreasureCandidates(), (std::vector<int64_t>{12}));
    EXPECT_EQ(reminders(), (std::vector<int64_t>{12}));
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.PickUp, 999);
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.PickUp, 12);
    EXPECT_EQ(betterTreasureCandidates(), (std::vector<int64_t>{12}));
    remove(12, LOC.BAG);
    zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.PickUp, 12);
    EXPECT_TRUE(betterTreasureCandidates().empty());
}

}  // namespace
