// The older martial-soul pages: 18-3's refusals and progress, the activation price, the old
// power, the smelting page's candidates and locks, and the progress ring's finished state.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "WuHunFixture.h"
#include "client/support/TapWidget.h"
#include "client/frame/ScreenStack.h"
#include "engine/ui/Layout.h"
#include "client/realm/WuHunLock.h"
#include "client/realm/WuHunPages.h"
#include "engine/platform/Files.h"

using namespace client;
using namespace testsupport;

namespace {

// Feeds the older pages server answers and taps, then reads back the player's record, the messages
// shown and the pages' view structs. An 18-3 answer goes in through the captured socket, so the
// client's own handler changes the record and g_wuHunMaxLv. The pages are built by the UI_wuHun
// functions and need pushing and some frames before the ring has run to its angle. Their state is
// global, so several tests close what they opened.
class WuHunPagesOld : public WuHunFixture {
protected:
    // Delivers an 18-3 answer as if the server had sent it. The step and speed are cut to int for
    // the message, so they must fit in 32 bits.
    void answer(int code, bool yb, int64_t step, int64_t speed, int times = 0, int added = 0) {
        netData::stQueryUpgradeWuhunValueRet m;
        m.set__retem(code);
        m.set__yb(yb);
        m.set__times(times);
        m.set__addvalue(added);
        m.mutable__updateinfo()->set_dwid(static_cast<int>(step));
        m.mutable__updateinfo()->set_dwspeed(static_cast<int>(speed));
        socket.feed(make_cmd(18, 3), m);
    }
};

TEST_F(WuHunPagesOld, RefusalsShowTheirMessageAndChangeNothing) {
    soulAt(4, 0, 30);
    const std::pair<int, int> shownFor[] = {{1, 200020}, {4, 200018}, {5, 200019},
                                            {6, 200014}, {7, 200015}, {10, 200017}};
    // The refusals carry step 9 and speed 9, unlike the record's 4 and 30, so a handler that
    // stored them would show up below.
    for (auto [code, id] : shownFor) answer(code, true, 9, 9);
    // These codes add nothing to the recent list, which is why they have no entry in the expected
    // one.
    for (int code : {2, 3, 8, 9, 11}) answer(code, true, 9, 9);
    std::vector<int> want;
    // 200020 is a shared row without a repeat window, which the recent list does not keep.
    for (auto [code, id] : shownFor) {
        if (id != 200020) want.push_back(id);
    }
    EXPECT_EQ(shown(), want);
    EXPECT_EQ(info().dwID, 4);
    EXPECT_EQ(info().dwSpeed, 30);
}

TEST_F(WuHunPagesOld, ASuccessStoresTheProgressAndTheLastStepRaisesTheFlag) {
    soulAt(4, 0, 30);
    answer(0, false, 5, 40, 2, 17);
    EXPECT_EQ(info().dwID, 5);
    EXPECT_EQ(info().dwSpeed, 40);
    EXPECT_EQ(info()._Ltimes, 2);
    EXPECT_EQ(shown(), std::vector<int>{200016});
    EXPECT_EQ(g_wuHunMaxLv, 0);
    // The table ends at step 80, so 81 means that the last step is done. The record stays on a row
    // that exists, and g_wuHunMaxLv is what tells a finished soul from one still working on step
    // 80.
    answer(0, true, 81, 0, 3);
    EXPECT_EQ(info().dwID, 80) << "N + 1 is stored as N";
    EXPECT_EQ(g_wuHunMaxLv, 1);
}

TEST_F(WuHunPagesOld, TheActivationPriceFollowsTheActivationsUsed) {
    const DataRow& odd = *wuHunRow(1);   // 10|20|30|40|50, _Max 3
    const DataRow& even = *wuHunRow(2);  // 10|20, _Max 3
    // The activations used pick a price by position from 0: 0 gives 10, 2 gives 30. When they
    // equal _Max, here 3, the entry before is read, so 30 again, while 4 goes on to 50. A position
    // past the end takes the last price, as 2 does in the even row, and a negative one takes the
    // first.
    const struct {
        const DataRow* row;
        int64_t used, price;
    } cases[] = {{&odd, 0, 10},  {&odd, 2, 30},  {&odd, 3, 30},  {&odd, 4, 50},
                 {&even, 1, 20}, {&even, 2, 20}, {&even, 3, 20}, {&even, -5, 10}};
    for (const auto& c : cases) EXPECT_EQ(wuHunActivationPrice(*c.row, c.used), c.price) << c.used;
    // The unreadable entry is logged and dropped, which moves 7 to position 0.
    DataTable t = readDataTable(kWuHunStepTable, R"({"1": {"cCost": "x|7", "_Max": 1}})", "test");
    EXPECT_EQ(wuHunActivationPrice(t.rows.at(1), 0), 7);
    EXPECT_GT(log.count("is not a number"), 0);
}

TEST_F(WuHunPagesOld, TheOldPowerCountsTheCurrentStepWithItsOwnWeights) {
    // Row 1 grants attack 10 and hit 2, here worth 1.5 and 0.9 a point: 15 + 1.8 = 16.8, cut to
    // 16.
    EXPECT_EQ(wuHunOldPower(1), 16) << "floor(15 + 1.8)";
    soulAt(1);
    EXPECT_EQ(tGetWuHunNumber(1), WuHunSums{});
    EXPECT_EQ(tGetWuHunNumber(2), wuHunAttrSums(1));
    // With the flag raised the step passed in counts as done as well, so 2 sums rows 1 and 2
    // instead of row 1 alone.
    g_wuHunMaxLv = 1;
    EXPECT_EQ(tGetWuHunNumber(2), wuHunAttrSums(2));
}

TEST_F(WuHunPagesOld, SmeltingCountsOnlyUnlockedCandidatesBelowTheChosenOrder) {
    role(40);
    // Worn: 942003 (order 6). In the bag: the sword 942001 (order 4, 5 value) twice.
    list(LOC.EQUIP, {wire(600, 942003, LOC.EQUIP, 1, 0, 20)});
    list(LOC.BAG, {inBag(501, 942001, 0), inBag(502, 942001, 1)});
    lockList({502});
    engine::Ref<engine::Node> page = UI_wuHun01();
    ASSERT_TRUE(page);
    // The chosen order starts at the highest worn one, 6, and both swords of order 4 lie below it.
    // Only 501 is unlocked, so the count is 1 and the value 5.
    WuHunSmeltView v = wuHunSmeltView();
    EXPECT_EQ(v.highestOrder, 6);
    EXPECT_EQ(v.chosenOrder, 6);
    EXPECT_EQ(v.candidates, (std::vector<int64_t>{501, 502}));
    EXPECT_EQ(v.count, 1) << "the locked one is listed, not counted";
    EXPECT_EQ(v.value, 5);
    wuHunSmeltOrder(+1);
    EXPECT_EQ(wuHunSmeltView().chosenOrder, 6) << "capped at the highest worn order";
    wuHunSmeltOrder(-1);
    wuHunSmeltOrder(-1);
    EXPECT_TRUE(wuHunSmeltView().candidates.empty()) << "order 4 is not below 4";
    // Four more steps down from 4 would reach 0; the choice stops at 2.
    for (int i = 0; i < 4; ++i) wuHunSmeltOrder(-1);
    EXPECT_EQ(wuHunSmeltView().chosenOrder, 2);
    // The request goes out even though no candidate lies below order 2, and _nquality carries the
    // chosen order.
    wuHunSmeltTapped();
    EXPECT_EQ(shown(), std::vector<int>{200015});
    const auto sent = socket.last<netData::stQueryUpgradeWuhunValue>(make_cmd(18, 2));
    EXPECT_TRUE(sent._onekey());
    EXPECT_EQ(sent._nquality(), 2);
    CloseUI_wuHun01();
}

TEST_F(WuHunPagesOld, TheProgressRingRunsToTheStepAndItsProgressThenMarksTheSteps) {
    soulAt(12, 0, 650);  // level 2 step 4; row 12's price 1300
    // Asks for the fast run, so it has to be set before the page is built. The 70 frames below
    // rely on it: the test of the finished state allows 430 for its 359 degrees.
    __wuHuHunSrcSc = 1;
    engine::Ref<engine::Node> page = UI_wuHun02(12);
    ASSERT_TRUE(page);
    // A second call returns null, so only the first result may be pushed.
    EXPECT_EQ(UI_wuHun02(12), nullptr) << "built: refreshed";
    PushUI(page.get());
    frames(30 + 40);
    WuHunRingView v = wuHunRingView();
    EXPECT_EQ(v.angle, 157) << "45 x 3 + 45 x 650 / 1300, cut to whole degrees";
    EXPECT_EQ(__wuHuHunSrcSc, 0) << "the fast run is used once";
    const std::optional<std::string> done = "44159_start", current = "44157_start";
    // The marks count from 0: marks[2] belongs to step 3 and marks[3] to step 4, the one in
    // progress.
    EXPECT_EQ(v.marks[0], done);
    EXPECT_EQ(v.marks[2], done);
    EXPECT_EQ(v.marks[3], current);
    EXPECT_EQ(v.marks[4], std::nullopt);
    CloseUI_wuHun02();
    EXPECT_EQ(wuHunRingView().angle, 1);
}

TEST_F(WuHunPagesOld, TheFinishedStateFillsTheRingAndHidesTheStepName) {
    soulAt(80, 0, 0);
    // Raises the flag before the page is built. Without it step 80 is step 8 of its level with no
    // progress, and the ring would stop at 45 x 7 = 315.
    answer(0, true, 81, 0, 3);
    ASSERT_EQ(g_wuHunMaxLv, 1);
    engine::Ref<engine::Node> page = UI_wuHun02(80);
    PushUI(page.get());
    frames(30 + 400);
    EXPECT_EQ(wuHunRingView().angle, 359);
    EXPECT_FALSE(FindWidByTagEx(page.get(), kWh2StepName)->isVisible());
    EXPECT_NE(page->getChildByTag(kWh2FinishedTag), nullptr);
}

TEST_F(WuHunPagesOld, TheAttributePageShowsSumsGainsPriceAndTheMissingProgress) {
    soulAt(3, 0, 40);
    // Three activations used equal _Max, so the third price applies, 30 and not 40.
    info()._Ltimes = 3;  // row 3: 10|20|30|40|50, _Max 3
    engine::Ref<engine::Layout> parent = engine::Layout::create();
    UI_wuHun03(parent.get(), 3);
    engine::Node* page = parent->getChildByTag(kWuHunAttributeTag);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getLocalZOrder(), kWuHunFrontZOrder);
    EXPECT_EQ(textOf(FindWidByTagEx(page, kWh3Power)), std::to_string(wuHunOldPower(3)));
    EXPECT_EQ(_money, "30");
    EXPECT_EQ(textOf(FindWidByTagEx(page, kWh3Missing)), "260") << "300 - 40";
    int gains = 0;
    for (const auto& child : FindWidByTagEx(page, kWh3Attrs)->getChildren()) {
        gains += child->getTag() == kWh3GainTag;
    }
    EXPECT_EQ(gains, 2) << "row 3 grants hit and crit resist";
    UI_wuHun03(parent.get(), 4);
    EXPECT_EQ(wuHunAttributeStep(), 4) << "a parent holding the page only redraws it";
    CloseUI_wuHun03();
    EXPECT_EQ(wuHunAttributeStep(), std::nullopt);
}

TEST_F(WuHunPagesOld, AStepPricedAtZeroCountsAsNoProgress) {
    const std::filesystem::path update = dir_ / "update";
    std::filesystem::create_directories(update / "res" / "config");
    // This table of two rows is loaded over the shipped one. Dividing by row 2's price would turn
    // the ring back by 45 x 50 / 5 = 450 degrees, and a price of 0 could not be divided by at all.
    std::ofstream(update / "res" / "config" / "mydb_wuhun_tbl.json")
        << R"({"1": {"_Level": 1, "Name": "一", "SpecificID": 44201, "_DoneValue": 0},
               "2": {"_Level": 1, "Name": "二", "SpecificID": 44201, "_DoneValue": -5}})";
    engine::files().setUpdateFolder(update.string());
    loadDataTable(kWuHunStepTable);
    soulAt(2, 0, 50);
    engine::Ref<engine::Node> page = UI_wuHun02(2);
    PushUI(page.get());
    frames(30 + 60);
    EXPECT_EQ(wuHunRingView().angle, 45) << "step 2 of a level, its progress left out";
    // The file service is shared, so the folder is cleared for the tests that follow.
    engine::files().setUpdateFolder({});
}

TEST_F(WuHunPagesOld, TheWholeLayerBuildsItsPagesByModeAndTheSwitchTogglesTheFrontPage) {
    soulAt(12);
    engine::Ref<engine::Node> none = setWuHunSysUEN(nullptr, ENUM_WU_HUN_SHOW.NON, 12);
    ASSERT_TRUE(none);
    EXPECT_EQ(_wuHunuParent.get(), none.get());
    EXPECT_NE(none->getChildByTag(kWuHunAttributeTag), nullptr);
    EXPECT_EQ(none->getChildrenCount(), 3u) << "the attribute, smelting and progress pages";
    _wuhunSysWuHun01 = engine::NodeHandle(UI_wuHun01().get());
    // The progress page is the last of the layer's three children. The handles let the switch
    // raise one page or the other.
    _wuhunSysWuHun02 = engine::NodeHandle(none->getChildren().back().get());
    PushUI(none.get());
    engine::Node* attributes = none->getChildByTag(kWuHunAttributeTag);
    g_wuHunSetButtonStaB(true);
    tapWidget(attributes, kWh3Switch);
    EXPECT_EQ(_wuHunnTabId, ENUM_TAB_ID.BAR);
    EXPECT_EQ(_wuhunSysWuHun01.get()->getLocalZOrder(), kWuHunFrontZOrder);
    EXPECT_TRUE(FindWidByTagEx(_wuhunSysWuHun01.get(), kWh1Back)->isVisible());
    // Goes back the way the tap came: the progress page returns to the front and the smelting page
    // loses its back button.
    Btn_4750_Click();
    EXPECT_EQ(_wuHunnTabId, ENUM_TAB_ID.MAIN);
    EXPECT_EQ(_wuhunSysWuHun02.get()->getLocalZOrder(), kWuHunFrontZOrder);
    EXPECT_FALSE(FindWidByTagEx(_wuhunSysWuHun01.get(), kWh1Back)->isVisible());
    tapWidget(attributes, kWh3Activate);
    tapWidget(attributes, kWh3Activate);
    EXPECT_EQ(socket.count(make_cmd(18, 2)), 1) << "one activation a second";
    EXPECT_TRUE(socket.last<netData::stQueryUpgradeWuhunValue>(make_cmd(18, 2))._useyb());
    // The layer is still held by this test, so a dead handle afterwards means that the close
    // itself let the smelting page go.
    WuHunSysClose();
    EXPECT_EQ(wuHunAttributeStep(), std::nullopt);
    EXPECT_FALSE(_wuhunSysWuHun01.alive());
}

}  // namespace
