// The treasure screen end to end against the treasure scenario: the HUD's button opens it on
// the slots tab with the worn treasures, add icons, attributes, bagua text, attach texts and
// power; an empty slot's add icon opens the quick bag of that element; wearing fills the slot
// and closes the quick bag with its last candidate; a take-off turns the slot back into an add
// icon; refusals show base + code; the chooser sends its removals before its attachments and
// the slots follow only the mask; the unasked level-up and advance move the slot; the
// connection loss closes the screen.
#include <algorithm>

#include "about_equip_2.pb.h"
#include "about_package.pb.h"
#include "client/equip/EquipManager.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Reconnect.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/WuXingData.h"
#include "client/treasure/WuXingMsg.h"
#include "e2e_fixture.h"
#include "engine/ui/ListView.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kGold = 5000005301;
constexpr int64_t kWood = 5000005302;
constexpr int64_t kWater = 5000005303;
constexpr int64_t kSword = 5000005304;
constexpr int64_t kCharm = 5000005306;

class TreasureEndToEndTest : public e2e::ClientPeerTest {
protected:
    static engine::Node* at(engine::Node* root, int tag) { return root ? FindWidByTagEx(root, tag) : nullptr; }
    static engine::Node* slotsWidget(int tag) { return at(hostedWuXingTab(), tag); }
    static bool hasAddIcon(int slot) { return at(slotsWidget(kWuXingHolder + slot), kWuXingAddIcon); }
    static const WuXing_Slot_Data& slot(int i) {
        return WuXingDataManage->getPutOnInfo()[static_cast<size_t>(i - 1)];
    }
    static std::vector<int> queued() {
        std::vector<int> out;
        for (const auto& e : sysMsgQueue(2)) out.push_back(e.nMsgId);
        return out;
    }
    static bool shownMsg(int id) { return shownOrQueued(id); }

    // In the world with the treasures listed, the bagua granted, and the screen opened by the
    // HUD's treasure button.
    void enterAndOpen() {
        ASSERT_NO_FATAL_FAILURE(enterWorldToTheHud("treasure.json"));
        ASSERT_TRUE(until([] { return WuXingDataManage && slot(1).i64ItemID == kGold; }));
        ASSERT_TRUE(until([] {
            const Actor_Data* role = Player_GetPlayers();
            return role && role->Buff &&
                   std::ranges::any_of(*role->Buff, [](const Actor_Buff_Data& b) {
                       return b.statusid == kBaGuaStatusId;
                   });
        }));
        engine::Node* head = getPlayerHeadNode();
        FindWidByTagEx(head, hudtag::kFunctionMenuPanel)->setVisible(true);
        engine::Node* button = FindWidByTagEx(head, hudtag::kWuXing);
        ASSERT_NE(button, nullptr);
        button->setVisible(true);
        run(0.2);
        tap(button);
        ASSERT_TRUE(GetVisibleUI_WuXingMain().has_value()) << "the HUD's button opens the screen";
        ASSERT_EQ(currentWuXingTab(), 1);
    }
};

TEST_F(TreasureEndToEndTest, TheHudOpensTheSlotsTabAndAnEmptySlotsQuickBagWearsItsTreasures) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpen());
    EXPECT_FALSE(hasAddIcon(1));
    EXPECT_TRUE(hasAddIcon(2));
    EXPECT_FALSE(hasAddIcon(3));
    EXPECT_TRUE(hasAddIcon(4));
    EXPECT_TRUE(slotsWidget(kWuXingAttrPanel)->isVisible());
    EXPECT_GT(dynamic_cast<engine::ListView*>(slotsWidget(kWuXingAttrList))->getItems().size(), 0u);
    EXPECT_EQ(dynamic_cast<engine::ListView*>(slotsWidget(kWuXingBaGuaList))->getItems().size(), 1u);
    EXPECT_TRUE(slotsWidget(kWuXingSetHint)->isVisible());
    EXPECT_TRUE(slotsWidget(kWuXingOneAttachedHint)->isVisible());
    EXPECT_EQ(dynamic_cast<engine::Text*>(slotsWidget(kWuXingPower))->getString(),
              std::to_string(WuXingDataManage->getTotalWuXingAtkValue()));
    EXPECT_NE(WuXingDataManage->getTotalWuXingAtkValue(), 0);

    // Wood's add icon: the quick bag of the two wood treasures.
    tap(at(slotsWidget(kWuXingHolder + 2), kWuXingAddIcon));
    ASSERT_TRUE(GetVisibleUI_WuXing_BagPutOn().has_value());
    EXPECT_EQ(wuXingBagCandidates(), (std::vector<int64_t>{kWood, kCharm}));

    // The tip's wear: 3-7 at the treasure position; the success fills the slot.
    EquipManager::sendEquipOnReq(*Item_GetItem(kWood));
    ASSERT_TRUE(peerGot(cmd(3, 7)));
    EXPECT_EQ(lastBody<netData::stCretWearItem>(cmd(3, 7)).bypos(), 13);
    ASSERT_TRUE(until([] { return slot(2).i64ItemID == kWood; }));
    EXPECT_FALSE(hasAddIcon(2));
    EXPECT_EQ(wuXingBagCandidates(), std::vector<int64_t>{kCharm});

    // The charm is refused: nothing moves.
    EquipManager::sendEquipOnReq(*Item_GetItem(kCharm));
    ASSERT_TRUE(peerGot(cmd(3, 7), 2));
    run(0.3);
    EXPECT_EQ(slot(2).i64ItemID, kWood);
    EXPECT_EQ(Item_GetItem(kCharm)->btLocation, LOC.BAG);

    // The gold sword replaces the worn gold, which goes back to the bag; the gold quick bag
    // then offers the old gold.
    EquipManager::sendEquipOnReq(*Item_GetItem(kSword));
    ASSERT_TRUE(until([] { return slot(1).i64ItemID == kSword; }));
    EXPECT_EQ(Item_GetItem(kGold)->btLocation, LOC.BAG);
    EXPECT_EQ(slot(1)._isAttached, 1);
    CloseUI_WuXing_BagPutOn();
    g_openZhiBaoBag(1);
    EXPECT_EQ(wuXingBagCandidates(), std::vector<int64_t>{kGold});
}

TEST_F(TreasureEndToEndTest, TakingOffTurnsTheSlotIntoAnAddIconAndALaterRefusalShowsItsCode) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpen());
    sendMsg_equipPutOffZB(kWater);
    ASSERT_TRUE(until([] { return slot(3).i64ItemID == 0; }));
    EXPECT_TRUE(hasAddIcon(3));
    sendMsg_equipPutOffZB(kGold);
    ASSERT_TRUE(until([] { return shownMsg(183002); }));
    EXPECT_EQ(slot(1).i64ItemID, kGold);
    EXPECT_EQ(slot(1)._isAttached, 1);
}

TEST_F(TreasureEndToEndTest, TheChooserSendsRemovalsFirstAndTheSlotsFollowOnlyTheMask) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpen());
    tap(slotsWidget(kWuXingAttachButton));
    ASSERT_TRUE(GetVisibleUI_WuXing_Skill().has_value());
    run(0.2);
    g_setFuTiItem(2, true);  // water, the second worn slot
    tap(at(getWuXingSkillNode(), kWuXingSkillConfirm));
    ASSERT_TRUE(peerGot(cmd(18, 35), 3));
    std::vector<std::pair<int, int>> sent;
    for (const auto& message : peer_->messages(cmd(18, 35))) {
        netData::stQueryEvoSkill m;
        m.ParseFromString(message.body);
        sent.push_back({m.type(), m.puton()});
    }
    EXPECT_EQ(sent, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {2, 1}}));
    EXPECT_EQ(slot(3)._isAttached, 0) << "the flags wait for the mask";
    ASSERT_TRUE(until([] { return slot(3)._isAttached == 1; }));
    EXPECT_EQ(slot(1)._isAttached, 1);
    EXPECT_FALSE(slotsWidget(kWuXingOneAttachedHint)->isVisible());
}

TEST_F(TreasureEndToEndTest, TheUnaskedLevelUpAndAdvanceMoveTheSlotAndTheConnectionLossClosesTheScreen) {
    ASSERT_NO_FATAL_FAILURE(enterAndOpen());
    EXPECT_EQ(slot(3)._level, 1);
    ASSERT_TRUE(until([] { return slot(3)._level == 2; }, 60));
    EXPECT_TRUE(shownMsg(112000));
    ASSERT_TRUE(until([] { return slot(3)._nOrder == 2; }));
    EXPECT_TRUE(shownMsg(110000));
    EXPECT_TRUE(until([] { return shownMsg(93002); }));
    EXPECT_TRUE(until([] { return shownMsg(111001); }));

    On_Service_Error();
    EXPECT_FALSE(GetVisibleUI_WuXingMain().has_value());
}

}  // namespace
