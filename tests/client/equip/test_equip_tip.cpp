// The equipment tip: which tips and buttons each opening shows, the header and blocks of each
// kind, the layout limit, the button actions and the UTF-8 helpers.
#include <gtest/gtest.h>

#include "EquipFixture.h"
#include "client/equip/EquipTip.h"
#include "client/equip/FvCalc.h"
#include "client/frame/Colors.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemDefs.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemTips.h"
#include "client/realm/WuHunLock.h"

using namespace client;
using namespace testsupport;

namespace {

// Opens the equipment tip for bag items, worn items, treasures and bare templates, and checks the
// views it reports. Items are put into the store first; a click event or UI_EquipmentInfoNew_Item
// then opens the tip, and equipTipViews holds one entry for each tip shown. The fields of
// EquipTipArgs choose between the button sets and between one tip and a pair. Button taps are
// checked through the fake socket, and for wearing an item a fed reply decides whether the tip
// closes.
EquipTipArgs templateArgs() {
    EquipTipArgs a;
    a.templateMode = true;
    return a;
}

class EquipTipTest : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        mainRole(30);
    }
    void TearDown() override {
        // The tip is closed before the base teardown, so that no view stays open into the next
        // test.
        CloseUI_EquipmentInfoNewLayout();
        EquipFixture::TearDown();
    }
    // Keeps the order of the buttons and drops their heights. at() throws when fewer tips are
    // open, so a missing tip fails the test instead of reading past the end.
    static std::vector<int> buttons(size_t tip = 0) {
        std::vector<int> out;
        for (const auto& [tag, y] : equipTipViews().at(tip).buttons) out.push_back(tag);
        return out;
    }
    // Returns null for a block the tip does not have, which several tests expect. The pointer
    // leads into the current views, so fetch it again after opening another tip.
    static const EquipTipBlock* block(const std::string& name, size_t tip = 0) {
        for (const EquipTipBlock& b : equipTipViews().at(tip).blocks) {
            if (b.name == name) return &b;
        }
        return nullptr;
    }
    // A null block counts as no match, so the result of block() can be passed in unchecked. The
    // search is for a part of the line, which leaves room for markup around the text.
    static bool anyLine(const EquipTipBlock* b, const std::string& text) {
        if (!b) return false;
        for (const std::string& l : b->lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }
    // Creates a treasure and sets its place and levels by hand. The tests fetch it with true as
    // the second argument of Item_GetItem, unlike the equipment made by bag and worn.
    void treasureAt(int64_t id, int64_t tid, int location, int64_t eat, int64_t suit) {
        Item_Data& r = Item_Create(id, tid);
        r.btLocation = location;
        r.EatLevel = eat;
        r._suit = suit;
    }
};

TEST_F(EquipTipTest, ABagSwordOpensOneTipWithItsBlocksAndButtons) {
    bag({{1, kFrostSword}});
    Item_GetItem(1)->intenLev = 5;
    g_Item_ClickEvent(1);
    ASSERT_EQ(equipTipViews().size(), 1u);
    const EquipTipView& v = equipTipViews()[0];
    EXPECT_NE(v.name.find("青霜剑"), std::string::npos);
    EXPECT_NE(v.name.find(std::string(g_rich_color.Purple)), std::string::npos) << "quality 3";
    EXPECT_NE(v.name.find("4阶"), std::string::npos);
    EXPECT_NE(v.type.find("剑"), std::string::npos);
    EXPECT_NE(v.level.find("锻造等级："), std::string::npos);
    // Wear, then sell and smelt as their conditions hold, from the top place.
    EXPECT_EQ(buttons(), (std::vector<int>{kTipBtnWear, kTipBtnSell, kTipBtnSmelt}));
    // Base lines in code order; the intensify bonus of attack (the later of two pairs); three
    // percent codes, and 33 shown as stored.
    const EquipTipBlock* base = block("base");
    ASSERT_NE(base, nullptr);
    ASSERT_EQ(base->lines.size(), 5u);
    EXPECT_TRUE(anyLine(base, "攻击：100"));
    EXPECT_TRUE(anyLine(base, "+70"));
    EXPECT_TRUE(anyLine(base, "生命加成：1.5%"));
    EXPECT_TRUE(anyLine(base, "攻击加成：3%"));
    EXPECT_TRUE(anyLine(base, "PVP减伤：300"));
    EXPECT_EQ(base->height, 140);
    EXPECT_EQ(block("refine"), nullptr) << "no slot levels stored";
    ASSERT_NE(block("fv"), nullptr);
    EXPECT_EQ(v.fightValue, FvCalc::Val(*Item_GetItem(1)));
    // The 140 is the height of the base block checked above. The total of 225 still fits without
    // scrolling.
    EXPECT_EQ(v.contentHeight, 20 + 140 + 65);
    EXPECT_FALSE(v.scrolls);
    EXPECT_TRUE(anyLine(block("desc"), "剑气如霜。"));
}

TEST_F(EquipTipTest, RefineSlotsPushTheContentIntoAScrollingList) {
    bag({{1, kFrostSword}});
    // Each entry is the place, the refine slot and its level: {10, 0, 3} gives the line ending in
    // LV.3. Place 10 is also where the sword is worn.
    slotLevels({{10, 0, 3}, {10, 1, 4}, {10, 2, 2}, {10, 3, 1}});
    g_Item_ClickEvent(1);
    const EquipTipBlock* refine = block("refine");
    ASSERT_NE(refine, nullptr);
    ASSERT_EQ(refine->lines.size(), 4u);
    EXPECT_TRUE(anyLine(refine, "    3 (天枢 LV.3)"));
    EXPECT_TRUE(equipTipViews()[0].scrolls);
    EXPECT_EQ(equipTipViews()[0].contentHeight, 340);
    EXPECT_EQ(equipTipViews()[0].panel->getContentSize().height, 520);
}

TEST_F(EquipTipTest, WornOrWarehouseItemsAndAskedForNoButtonsShowNone) {
    worn({{1, kFrostSword, 10}});
    g_Item_ClickEvent(1);
    EXPECT_TRUE(buttons().empty());
    bag({{2, kFrostSword}});
    // A plain click on such a bag sword does show buttons, so the empty list comes from the third
    // argument.
    g_Item_ClickEvent(2, false, true);
    EXPECT_TRUE(buttons().empty());
}

TEST_F(EquipTipTest, ABagTreasureWithAWornOneOfItsElementOpensThePair) {
    treasureAt(1, kMetalBook, LOC.PRECIOUS, 1, 1);
    treasureAt(2, kMetalBook2, LOC.BAG, 2, 1);
    treasureAt(3, kWoodBook, LOC.BAG, 1, 1);
    // Item 2 is the one opened. Item 1 is worn and of the same element, so it is added as view 0
    // and the opened item becomes view 1.
    PushUI(UI_EquipmentInfoNew_Item(*Item_GetItem(2, true), {}));
    ASSERT_EQ(equipTipViews().size(), 2u);
    EXPECT_TRUE(buttons(0).empty()) << "the worn one, on the left";
    EXPECT_FALSE(buttons(1).empty());
    engine::Node* first = equipTipViews()[0].panel;
    engine::Node* second = equipTipViews()[1].panel;
    // The second panel is a child of the first, so its position is relative to it: 180 past the
    // right edge, at half height. The first panel moves 180 left of the screen centre to make
    // room.
    EXPECT_EQ(second->getParent(), first);
    EXPECT_EQ(second->getPosition(),
              (engine::Vec2{first->getContentSize().width + 180, first->getContentSize().height / 2}));
    EXPECT_EQ(first->getPosition().x, visibleSize.width / 2 - 180);

    EquipTipArgs single;
    // Treasure 1 is still worn, so only this flag keeps the pair from opening.
    single.single = true;
    UI_EquipmentInfoNew_Item(*Item_GetItem(2, true), single);
    EXPECT_EQ(equipTipViews().size(), 1u);
    UI_EquipmentInfoNew_Item(*Item_GetItem(3, true), {});
    EXPECT_EQ(equipTipViews().size(), 1u) << "no worn treasure of wood";
    EXPECT_EQ(block("skill"), nullptr) << "a possession skill of zeros shows no block";
}

TEST_F(EquipTipTest, ATreasureShowsItsLevelRowSkillAndValue) {
    treasureAt(1, kMetalBook, LOC.BAG, 2, 2);
    Item_GetItem(1, true)->affix = {0, 1, 0, 0, 0, 0, 40, 25, 0, 0};
    UI_EquipmentInfoNew_Item(*Item_GetItem(1, true), {});
    const EquipTipView& v = equipTipViews()[0];
    EXPECT_NE(v.level.find("吞噬等级："), std::string::npos);
    EXPECT_NE(v.type.find("天书·至宝"), std::string::npos);
    EXPECT_TRUE(anyLine(block("base"), "攻击：200"));
    const EquipTipBlock* extra = block("extra");
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(extra->lines.size(), 2u);
    ASSERT_NE(block("skill"), nullptr);
    // With both levels at 2 the skill gives 80; the template tip of the same book shows 50.
    EXPECT_TRUE(anyLine(block("skill"), "攻击提升80点"));
    EXPECT_EQ(block("refine"), nullptr);
    // The level row's value plus the extra attributes' power.
    EXPECT_EQ(v.fightValue, 370 + 121);
}

TEST_F(EquipTipTest, AMissingLevelRowDropsItsLinesAndTheTipStillOpens) {
    treasureAt(1, kMetalBook, LOC.BAG, 9, 1);
    ASSERT_NE(UI_EquipmentInfoNew_Item(*Item_GetItem(1, true), {}), nullptr);
    EXPECT_EQ(block("base"), nullptr);
    // Exactly one warning is expected, so no other part of the tip may report the same missing row
    // again.
    EXPECT_EQ(log.count("has no mydb_precious_tbl row at level 9"), 1);
}

TEST_F(EquipTipTest, TheFabaoShowsTheFormationButtonAndNoLevelLine) {
    bag({{1, kGourd}});
    g_Item_ClickEvent(1);
    EXPECT_EQ(buttons(), (std::vector<int>{kTipBtnSell, kTipBtnFormation}));
    const EquipTipView& v = equipTipViews()[0];
    EXPECT_TRUE(v.level.empty());
    EXPECT_NE(v.type.find("法宝"), std::string::npos);
    // The level widget must exist even though its text is empty, because the type line is placed
    // from it: 26 - 10 = 16 higher in y.
    EXPECT_EQ(FindWidByTag(v.panel, kEquipTipType)->getPosition().y,
              FindWidByTag(v.panel, kEquipTipLevel)->getPosition().y + 26 - 10);
    EXPECT_EQ(v.fightValue, 111) << "its base attributes by the attribute-list power";
}

TEST_F(EquipTipTest, LockWornTreasureAndTemplateModesChooseTheirButtons) {
    bag({{1, kFrostSword}, {2, kIronSword}});
    // The lock list is replaced by one that holds only item 2, so sword 1 counts as unlocked and
    // sword 2 as locked.
    setWuHunLockListSource([] { return std::vector<int64_t>{2}; });
    EquipTipArgs lock;
    // Setting lockMode to false is not the same as leaving it alone: it swaps the usual wear, sell
    // and smelt buttons for a single lock or unlock button.
    lock.lockMode = false;
    UI_EquipmentInfoNew_Item(*Item_GetItem(1), lock);
    EXPECT_EQ(equipTipViews()[0].buttons, (std::vector<std::pair<int, float>>{{kTipBtnLock, 0}}));
    UI_EquipmentInfoNew_Item(*Item_GetItem(2), lock);
    EXPECT_EQ(buttons(), std::vector<int>{kTipBtnUnlock});
    // The source outlives the test, so it is put back here. The checks above are EXPECT, which do
    // not leave the test early.
    setWuHunLockListSource(tGetWuHunLocalLockList);  // as the program wires it

    treasureAt(3, kMetalBook, LOC.PRECIOUS, 1, 1);
    EquipTipArgs slots;
    // For a worn treasure, noButtons set to false brings up take-off and replace. lockMode is true
    // here, yet no lock button appears.
    slots.noButtons = false;
    slots.lockMode = true;
    slots.single = true;
    UI_EquipmentInfoNew_Item(*Item_GetItem(3, true), slots);
    EXPECT_EQ(equipTipViews()[0].buttons,
              (std::vector<std::pair<int, float>>{{kTipBtnTakeOff, 330}, {kTipBtnReplace, 0}}));

    Item_ClickEvent_Model(kMetalBook);
    const EquipTipView& t = equipTipViews()[0];
    EXPECT_TRUE(t.buttons.empty());
    EXPECT_NE(t.name.find("1阶"), std::string::npos);
    EXPECT_TRUE(anyLine(block("extra"), "???"));
    EXPECT_EQ(block("extra")->lines.size(), 3u) << "the last spirituality row of its quality and element";
    ASSERT_NE(block("skill"), nullptr);
    EXPECT_TRUE(anyLine(block("skill"), "攻击提升50点")) << "its lowest status level";
    EXPECT_EQ(block("fv"), nullptr);

    Item_ClickEvent_Model(kMetalBook2);
    EXPECT_EQ(block("extra")->lines.size(), 2u) << "the special row's attributes";
    EXPECT_TRUE(anyLine(block("extra"), "攻击:"));

    Item_ClickEvent_Model(kFrostSword);
    // The markup before the number ends with '>', so the last two characters show that the level
    // is exactly 0 and not, say, 10.
    EXPECT_EQ(equipTipViews()[0].level.substr(equipTipViews()[0].level.size() - 2), ">0");
    EXPECT_EQ(block("refine"), nullptr);
    EXPECT_EQ(block("fv"), nullptr);
    // An unknown template gives null and no tip, whereas a treasure whose level row is missing
    // still opens.
    EXPECT_EQ(UI_EquipmentInfoNew_Item(908999, templateArgs()), nullptr);
}

TEST_F(EquipTipTest, WearSendsTheRequestAndOnlyASuccessClosesTheTip) {
    bag({{1, kFrostSword}});
    PushUI(UI_EquipmentInfoNew_Item(*Item_GetItem(1), {}));
    frames(1);
    tapNode(FindWidByTagEx(equipTipViews()[0].panel, kTipBtnWear));
    const auto m = socket.last<netData::stCretWearItem>(make_cmd(3, 7));
    EXPECT_EQ(m.i64wearid(), 1);
    EXPECT_EQ(m.bypos(), 10);
    EXPECT_NE(equipTipLayer(), nullptr) << "the tip waits for the reply";

    // Error code 3 shows message 24003 and leaves the tip open, so the player can choose again.
    netData::stCretWearItemRet no;
    no.set_nerrorcode(3);
    no.set_i64wearid(1);
    socket.feed(make_cmd(3, 43), no);
    EXPECT_NE(equipTipLayer(), nullptr);
    EXPECT_EQ(shown().back(), 24003);

    // The error code is left unset, which reads as 0 and means success. Only this reply moves the
    // item to the worn place and closes the tip.
    netData::stCretWearItemRet yes;
    yes.set_i64wearid(1);
    yes.set_btpos(10);
    socket.feed(make_cmd(3, 43), yes);
    EXPECT_EQ(equipTipLayer(), nullptr);
    EXPECT_EQ(Item_GetItem(1)->btLocation, LOC.EQUIP);
}

TEST_F(EquipTipTest, Utf8HelpersWalkByLeadByteAndNeverPastTheEnd) {
    EXPECT_EQ(utf8len("天书"), 2);
    EXPECT_EQ(utf8len("abc"), 3);
    EXPECT_EQ(utf8len(""), 0);
    // \xE5 announces three bytes, but the text ends right after it. It still counts as one
    // character, which makes two with the "a".
    EXPECT_EQ(utf8len(std::string("a\xE5", 2)), 2) << "a cut character ends at the end";
    EXPECT_EQ(utf8sub("一二三四五六七", 1, 6), "一二三四五六");
    EXPECT_EQ(utf8sub("一二三", 2, 5), "二三");
    EXPECT_EQ(utf8sub("一二三", 4, 2), "");
    // Positions start at 1 and the last argument is a count of characters. \xF0 announces four
    // bytes and only two are left, so the third character is those two bytes.
    EXPECT_EQ(utf8sub(std::string("ab\xF0\x9F", 4), 3, 1), std::string("\xF0\x9F", 2));
}

}  // namespace

namespace {

TEST_F(EquipTipTest, TheButtonsSendTheirRequestsAndCloseTheTip) {
    bag({{1, kFrostSword}, {2, kCloudRing}});
    treasureAt(3, kMetalBook, LOC.PRECIOUS, 1, 1);
    // Opens a tip, lets one frame pass and taps the button. It looks only in view 0, so the item
    // under test must not open as the second of a pair.
    const auto press = [this](const Item_Data& r, const EquipTipArgs& args, int button) {
        PushUI(UI_EquipmentInfoNew_Item(r, args));
        frames(1);
        tapNode(FindWidByTagEx(equipTipViews().at(0).panel, button));
    };
    // A ring of quality 2 goes to the shop at once, which refuses equipment; the sword of
    // quality 3 asks first.
    press(*Item_GetItem(2), {}, kTipBtnSell);
    EXPECT_EQ(socket.count(make_cmd(4, 38)), 0);
    EXPECT_EQ(shown().back(), 103001);
    // The tip closes although the sale was refused and nothing was sent.
    EXPECT_EQ(equipTipLayer(), nullptr);
    press(*Item_GetItem(1), {}, kTipBtnSell);
    EXPECT_NE(SellWnd_Root(), nullptr);
    // The sell window is closed before the next tip opens, so that it does not stay on screen
    // during the following taps.
    CloseUI_SellWnd();

    EquipTipArgs lock;
    lock.lockMode = false;
    press(*Item_GetItem(1), lock, kTipBtnLock);
    EXPECT_EQ(socket.count(make_cmd(18, 13)), 1);
    EquipTipArgs slots;
    slots.noButtons = false;
    slots.single = true;
    press(*Item_GetItem(3, true), slots, kTipBtnTakeOff);
    EXPECT_EQ(socket.last<netData::stTakeOffPrecious>(make_cmd(3, 71)).precious64id(), 3);
    // No reply was fed, so taking off closes the tip on the tap itself, while wearing waits for
    // the answer.
    EXPECT_EQ(equipTipLayer(), nullptr);
}

}  // namespace
