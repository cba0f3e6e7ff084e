// Wearing end to end against the equipment scenario: the bag sword's tip with its buttons, the
// wear request and the server's success moving the sword and closing the tip, a refusal that
// leaves the tip open with its message, the bag treasure's pair, the one-key wear's answers,
// and the fight-score popup after a burst of reports (none for the first one after login).
#include "about_package.pb.h"
#include "client/equip/EquipManager.h"
#include "client/equip/EquipTip.h"
#include "client/equip/FightValManager.h"
#include "client/equip/FvCalc.h"
#include "client/equip/XiLianData.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/world/Actors.h"
#include "client/world/MapLoading.h"
#include "e2e_fixture.h"

using namespace client;
using e2e::cmd;

namespace {

constexpr int64_t kFrostSword = 5000004201;
constexpr int64_t kMetalBook = 5000004202;
constexpr int64_t kRings = 5000004204;
constexpr int64_t kIronSword = 5000004210;
constexpr int64_t kWornTreasure = 5000004212;

class EquipmentEndToEndTest : public e2e::ClientPeerTest {
protected:
    void enter() {
        ASSERT_NO_FATAL_FAILURE(enterWorld("equipment.json"));
        // The entry's lists come one message each: the worn treasures' list is the last.
        ASSERT_TRUE(until([] {
            return Item_GetItem(kIronSword, std::nullopt, true) != nullptr &&
                   Item_GetItem(kWornTreasure, std::nullopt, true) != nullptr;
        }));
        ASSERT_TRUE(until([] { return !loadingRoot(); }));
        keepShown({24001, 24003, kFastWearDoneMsg});
    }
    static std::vector<int> tipButtons(size_t tip = 0) {
        std::vector<int> out;
        if (equipTipViews().size() <= tip) return out;
        for (const auto& [tag, y] : equipTipViews()[tip].buttons) out.push_back(tag);
        return out;
    }
};

TEST_F(EquipmentEndToEndTest, ABagSwordIsWornThroughItsTipAndARefusalKeepsTheTipOpen) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EXPECT_EQ(EquipXiLianLev().at(1001), 3) << "the refine levels of the entry";
    PushUI(UI_BagWnd());
    run(0.1);
    tap(cellOf(getBagWndNode(), kFrostSword));
    ASSERT_NE(equipTipLayer(), nullptr);
    ASSERT_EQ(equipTipViews().size(), 1u);
    EXPECT_EQ(tipButtons(), (std::vector<int>{kTipBtnWear, kTipBtnSell, kTipBtnSmelt}));
    run(0.1);
    tap(FindWidByTagEx(equipTipViews()[0].panel, kTipBtnWear));
    ASSERT_TRUE(peerGot(cmd(3, 7)));
    const auto wear = lastBody<netData::stCretWearItem>(cmd(3, 7));
    EXPECT_EQ(wear.i64wearid(), kFrostSword);
    EXPECT_EQ(wear.bypos(), 10);
    ASSERT_TRUE(until([] { return equipTipLayer() == nullptr; })) << "the success closes the tip";
    EXPECT_EQ(Item_GetItem(kFrostSword)->btLocation, LOC.EQUIP);
    EXPECT_EQ(Item_GetItem(kIronSword)->btLocation, LOC.BAG);

    // A second wear is refused: the tip stays with the message of the code.
    g_Item_ClickEvent(kIronSword);
    run(0.1);
    tap(FindWidByTagEx(equipTipViews()[0].panel, kTipBtnWear));
    ASSERT_TRUE(until([] { return shown(24003); }));
    EXPECT_NE(equipTipLayer(), nullptr);
    EXPECT_EQ(Item_GetItem(kIronSword)->btLocation, LOC.BAG);
}

TEST_F(EquipmentEndToEndTest, TheBagTreasureOpensThePairAndTheRingsTheirSplit) {
    ASSERT_NO_FATAL_FAILURE(enter());
    g_Item_ClickEvent(kMetalBook);
    ASSERT_EQ(equipTipViews().size(), 2u) << "the worn treasure of its element beside it";
    EXPECT_TRUE(tipButtons(0).empty());
    EXPECT_FALSE(tipButtons(1).empty());
    g_Item_ClickEvent(kRings);
    EXPECT_EQ(tipButtons(), (std::vector<int>{kTipBtnWear, kTipBtnSell, kTipBtnSplit}));
}

TEST_F(EquipmentEndToEndTest, TheOneKeyWearSpeaksTheServersCodes) {
    ASSERT_NO_FATAL_FAILURE(enter());
    EquipManager::fastPutOn();
    ASSERT_TRUE(peerGot(cmd(3, 29)));
    const auto all = lastBody<netData::stWearAllEquip>(cmd(3, 29));
    ASSERT_GE(all.i64equipid_size(), 1);
    EXPECT_EQ(all.i64equipid(0), kFrostSword);
    EXPECT_EQ(all.bypos(0), 10);
    ASSERT_TRUE(until([] { return shown(kFastWearDoneMsg); }));
    EquipManager::fastPutOn();
    ASSERT_TRUE(until([] { return shown(24001); }));
}

TEST_F(EquipmentEndToEndTest, ABurstOfFightScoresRollsOnePopupAndTheFirstReportNone) {
    ASSERT_NO_FATAL_FAILURE(enter());
    ASSERT_TRUE(until([] { return Player_GetPlayers() && Player_GetPlayers()->Attribute->FightScore == 12000; }));
    EXPECT_EQ(battleValueView().root, nullptr) << "the first report after login";
    ASSERT_TRUE(until([] { return battleValueView().root != nullptr; }));
    EXPECT_EQ(FightValManager::shownScore(), 12600);
    EXPECT_EQ(battleValueView().deltaText, "600");
    EXPECT_EQ(FightValManager::updates(), 2) << "the first report and the burst's last";
}

TEST_F(EquipmentEndToEndTest, TheBagCellsArrowFollowsTheFightValueFormula) {
    ASSERT_NO_FATAL_FAILURE(enter());
    // The older score puts the two swords level (neither row has attack bounds); the formula
    // the wiring installs puts the frost sword above the worn iron sword.
    ASSERT_GT(FvCalc::Val(*Item_GetItem(kFrostSword)), FvCalc::Val(*Item_GetItem(kIronSword)));
    ASSERT_EQ(Item_GetEquipStr(*Item_GetItem(kFrostSword)), Item_GetEquipStr(*Item_GetItem(kIronSword)));
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setStrVisible(true);
    cell->setItem(kFrostSword);
    EXPECT_TRUE(cell->imgStr()->isVisible());
}

}  // namespace
