// The fashion growth screen and its slot rows, the attribute level dialog and the
// decomposition screen.
#include <gtest/gtest.h>

#include "FashionFixture.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemDefs.h"
#include "client/support/LaidText.h"
#include "client/support/TapWidget.h"
#include "engine/ui/Text.h"

using namespace testsupport;
using namespace client;

namespace {

// Drives the growth screen, the level dialog and the decomposition screen with simulated taps and
// fed server replies, then reads back widget text, visibility, colours and the requests left on
// the test socket. The growth tests install fashion records first, then open and push the screen
// and run frames before they read anything. Rows are fetched from the list's create function by
// index at each check. A fed reply changes the stored record, while the screen follows only once
// the marked redraws have run. The screens are global and open one at a time, so a test has to
// close one before it can open it again.
constexpr int64_t kStone = 16000180;      // fashion 1's roll takes two
constexpr int64_t kFashionItem = 16000171;  // resolves into five 16000181 each
constexpr int64_t kOtherItem = 16000172;    // resolves into three 16000181 each

class FashionGrowth : public FashionFixture {
protected:
    void SetUp() override {
        FashionFixture::SetUp();
        // A fatal failure in SetUp keeps gtest from running the test body, but TearDown still
        // runs.
        ASSERT_TRUE(require("src/config/mydb_Sysmsg_tbl"));
    }
    // Closes dialogs before the screens under them, and the base fixture goes last. The open
    // screens are global state: one left open would make the next test's opening return null. The
    // calls run after every test, including those that opened none of these screens, so each must
    // cope with a screen that is not there.
    void TearDown() override {
        CloseUI_FuBen_Trips();
        CloseUI_SuperEquip_UpProLv();
        CloseUI_SuperEquip_GrowUp();
        CloseUI_SuperEquip_FenJie();
        CloseUI_SuperEquip_Main();
        FashionFixture::TearDown();
    }
    // Fashion 1 (four slots) with attack 2 and 3 (good) in slots 0 and 1, and a pending one.
    void fashionOne(std::optional<Slot> pending = std::nullopt, int exp = 120) {
        // A slot reads kind, quality, level, slot index, so {4, 1, 3, 1} is kind 4 of quality 1 at
        // level 3 in slot 1. Display names sit one higher than the kind: kind 0 shows as name(1)
        // and kind 4 as name(5). The last argument, 0, means that no fashion is worn.
        all({{1, {{0, 1, 2, 0}, {4, 1, 3, 1}}, pending}}, exp, 0);
    }
    // Returns null when a growth screen is already open. Nothing is pushed then, but the frames
    // still run, so the screen that is open moves on by ten frames.
    engine::Node* grow(int64_t id = 1) {
        engine::Node* root = UI_SuperEquip_GrowUp(rec(id));
        if (root) PushUI(root);
        frames(10);
        return root;
    }
    // Rows count from 1 and slots from 0, and filled slots come before empty ones, so a row number
    // does not always give its slot. An index past the fashion's slots yields null.
    static engine::Widget* slotRow(int index) { return ListView_SuperEquip_Attrs().CreateFUN(index, false); }
    // A widget that does not exist counts as hidden, so a false result does not prove that the
    // widget is there.
    static bool shown(engine::Node* node, int tag) {
        engine::Node* n = FindWidByTagEx(node, tag);
        return n && n->isVisible();
    }
    // The pieces of a laid text come back joined without line breaks, which is why expected
    // strings run several labels together.
    static std::string words(engine::Node* node, int tag) { return laidWords(FindWidByTagEx(node, tag)); }
    // Gives the colour as decimal red-green-blue and drops alpha. A null or non-text piece yields
    // a marker string, so the comparison fails with a readable message instead of a crash.
    static std::string colourOf(engine::Node* piece) {
        auto* text = dynamic_cast<engine::Text*>(piece);
        if (!text) return "(no text)";
        const engine::Color4B c = text->getTextColor();
        return std::to_string(c.r) + "-" + std::to_string(c.g) + "-" + std::to_string(c.b);
    }
    // at() throws on an unknown code, so a wrong code in a test cannot pass as a blank name.
    static std::string name(int code) { return AffixexToAttrTypeStr.at(code); }
    // A successful place (19-64) or level-up (19-73) of fashion 1 with its one slot.
    template <class Reply>
    void slotReply(int b, int exp, const Slot& slot) {
        // Both reply types have the same setters, so one template serves them. The slot carries
        // its own index, and exp is the new total rather than a gain: a reply with 90 makes the
        // screen show 90.
        Reply m;
        m.set_thecode(0);
        m.set_shizhid(1);
        m.set_exp(exp);
        fill(m.mutable_ylattriinfo(), slot);
        socket.feed(make_cmd(19, b), m);
        client::runMarkedRedraws();  // the screen redraws at the frame
    }
    // Zero stones are sent as an empty bag list, not as a stack with count 0.
    void stones(int count) {
        if (count == 0) return list(LOC.BAG, {});
        list(LOC.BAG, {wire(500, kStone, LOC.BAG, count)});
    }
};

TEST_F(FashionGrowth, SlotsFillFirstThenEmptyRowsAndOfferLevelUpWithoutAPendingAttribute) {
    fashionOne();
    engine::Node* screen = grow();
    ASSERT_TRUE(screen);
    // The refused second opening leaves the first screen in place, and the checks below go on
    // reading it.
    EXPECT_EQ(grow(), nullptr) << "one growth screen at a time";
    EXPECT_EQ(g_getSuperEquipGrowUpInfo()->idNum, 1);
    EXPECT_EQ(words(slotRow(1), kFashionSlotNameTag), name(1) + "(良)  lv 2");
    // Row (0, 1, 2) is the table entry for kind 0, quality 1, level 2, the attribute in slot 0.
    // Its needExp is the cost of leaving level 2, not the cost of having reached it.
    const double value = superEquipAuraRow(0, 1, 2)->number("upValue");
    const int64_t exp = superEquipAuraRow(0, 1, 2)->integer("needExp");
    EXPECT_EQ(words(slotRow(1), kFashionSlotValueTag),
              name(1) + "+" + attrValueText(0, value) + "最大等级:50属性经验:" + std::to_string(exp));
    for (int r : {1, 2}) {
        EXPECT_TRUE(shown(slotRow(r), kFashionSlotLevelUpTag)) << r;
        EXPECT_FALSE(shown(slotRow(r), kFashionSlotEmptyTag)) << r;
    }
    // With nothing pending there is nothing to place, so a free slot shows its empty mark and no
    // button.
    for (int r : {3, 4}) {
        EXPECT_TRUE(shown(slotRow(r), kFashionSlotEmptyTag)) << r;
        EXPECT_FALSE(shown(slotRow(r), kFashionSlotPlaceTag)) << r;
        EXPECT_FALSE(shown(slotRow(r), kFashionSlotNameTag)) << r;
    }
    EXPECT_EQ(slotRow(5), nullptr) << "nothing past the fashion's four slots";
    EXPECT_FALSE(shown(screen, kFashionGrowPendNameTag));
    EXPECT_FALSE(shown(screen, kFashionGrowRecycleTag));
    EXPECT_EQ(words(screen, kFashionGrowAuraTag), "【蕴灵经验:120】");
    // Base attributes by code: 1 at 150 (the later of two groups), 5 at 500; the rest blank.
    EXPECT_EQ(words(screen, kFashionGrowBaseTag), name(1) + "：150");
    // The base attribute lines have consecutive tags, so the offset picks the line. A line without
    // an attribute holds a single space.
    EXPECT_EQ(words(screen, kFashionGrowBaseTag + 1), name(5) + "：500");
    EXPECT_EQ(words(screen, kFashionGrowBaseTag + 2), " ");
    EXPECT_EQ(dynamic_cast<engine::ImageView*>(FindWidByTag(screen, kFashionGrowPictureTag))->getFile(),
              "res/img/flag/203033.png");
}

TEST_F(FashionGrowth, APendingAttributeOffersPlaceAndReplaceButNotOverItsOwnKind) {
    // The pending attribute is kind 0 of quality 1. It matches slot 0, differs in kind from slot 1
    // and leaves two slots free, so one setup covers the blocked, the replace and the place case.
    fashionOne(Slot{0, 1, 0, 0});
    engine::Node* screen = grow();
    EXPECT_TRUE(shown(screen, kFashionGrowPendNameTag));
    EXPECT_EQ(words(screen, kFashionGrowPendNameTag), name(1) + "(良)");
    EXPECT_EQ(words(screen, kFashionGrowPendMaxTag), "最大等级:50");
    // A pending attribute is at level 0, so its recycling value comes from the level 0 row.
    EXPECT_EQ(words(screen, kFashionGrowPendExpTag),
              "回收经验:" + std::to_string(superEquipAuraRow(0, 1, 0)->integer("needExp")));
    EXPECT_TRUE(shown(screen, kFashionGrowRecycleTag));
    // Row 1 holds the pending attribute's code and quality: no button at all.
    EXPECT_FALSE(shown(slotRow(1), kFashionSlotReplaceTag));
    EXPECT_FALSE(shown(slotRow(1), kFashionSlotLevelUpTag));
    EXPECT_TRUE(shown(slotRow(2), kFashionSlotReplaceTag));
    EXPECT_FALSE(shown(slotRow(2), kFashionSlotLevelUpTag));
    for (int r : {3, 4}) {
        EXPECT_TRUE(shown(slotRow(r), kFashionSlotPlaceTag)) << r;
        EXPECT_FALSE(shown(slotRow(r), kFashionSlotEmptyTag)) << r;
    }

    tapWidget(slotRow(4), kFashionSlotPlaceTag);
    auto put = socket.last<netData::stReplaceAttri>(make_cmd(19, 63));
    EXPECT_EQ(put.shizhid(), 1);
    EXPECT_EQ(put.attriindex(), 3) << "row 4 places into slot 3";
    EXPECT_FALSE(put.breplace());

    tapWidget(slotRow(2), kFashionSlotReplaceTag);
    ASSERT_TRUE(lastFuBenTrips());
    // The held attribute is named first and the pending one second. The colour is looked up by
    // quality, and both are of quality 1, so the same entry appears twice.
    EXPECT_EQ(lastFuBenTrips()->text,
              "/dj您确定把当前属性</F0,18," + std::string(SuperEquipColor[1]) + ",noneF/>" + name(5) +
                  "(良)/dj替换为</F0,18," + std::string(SuperEquipColor[1]) + ",noneF/>" + name(1) +
                  "(良)/dj属性么?\n被替換的属性将回收为蕴灵经验");
    // The one request counted here is the placement from row 4; the replace tap has only opened
    // the question.
    EXPECT_EQ(socket.count(make_cmd(19, 63)), 1) << "nothing before the confirmation";
    ASSERT_TRUE(fuBenTripsPress(true));
    put = socket.last<netData::stReplaceAttri>(make_cmd(19, 63));
    // Row 2 holds slot 1, and the request names the slot.
    EXPECT_EQ(put.attriindex(), 1);
    EXPECT_TRUE(put.breplace());

    // The place reply puts the attribute after the ones present: row 3.
    slotReply<netData::stReplaceAttriRet>(64, 90, {0, 1, 0, 3});
    // The reply fills slot 3, so slot 1 keeps its old attribute although a replacement was also
    // requested. The pending attribute goes with the reply; no separate message clears it.
    EXPECT_FALSE(shown(screen, kFashionGrowPendNameTag));
    EXPECT_EQ(words(slotRow(3), kFashionSlotNameTag), name(1) + "(良)  lv 0");
    // Slots 0, 1 and 3 are now taken and fill rows 1 to 3, which leaves row 4 for the free slot 2.
    EXPECT_TRUE(shown(slotRow(4), kFashionSlotEmptyTag));
    EXPECT_TRUE(shown(slotRow(2), kFashionSlotLevelUpTag));
    EXPECT_EQ(words(screen, kFashionGrowAuraTag), "【蕴灵经验:90】");

    tapWidget(screen, kFashionGrowCloseTag);
    EXPECT_FALSE(GetVisibleUI_SuperEquip_GrowUp().has_value());
    EXPECT_EQ(g_getSuperEquipGrowUpInfo()->idNum, 1) << "the shown record outlives the screen";
}

TEST_F(FashionGrowth, TheStoneCountColoursByAnyHeldAndTheRollNeedsTheWholeCost) {
    fashionOne();
    struct Case {
        int held;
        bool rollable;
    };
    // One stone is the case that tells the two rules apart: the count 1/2 is already green, but
    // the roll button stays off until both stones are held.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.held);
        stones(c.held);
        engine::Node* screen = grow();
        ASSERT_TRUE(screen);
        EXPECT_EQ(words(screen, kFashionGrowStoneCountTag), "蕴灵石 " + std::to_string(c.held) + "/2");
        engine::Node* count = FindWidByTag(screen, kFashionGrowStoneCountTag);
        engine::Node* laid = count->getChildByTag(kRichTextContainerTag);
        ASSERT_TRUE(laid && laid->getChildren().size() >= 2);
        // Piece 0 of the laid text is the label; piece 1 carries the colour that depends on the
        // count.
        EXPECT_EQ(colourOf(laid->getChildren()[1].get()), c.held > 0 ? "22-210-53" : "252-0-0");
        auto* roll = dynamic_cast<engine::Widget*>(FindWidByTag(screen, kFashionGrowRollTag));
        EXPECT_EQ(roll->isTouchEnabled(), c.rollable);
        auto* icon = FindWidByTag(screen, kFashionGrowStoneIconTag)->getChildByName("icon");
        ASSERT_TRUE(icon);
        EXPECT_EQ(dynamic_cast<CBagCell*>(icon)->modelId(), kStone);
        // The screen must close inside the loop, or the next grow() returns null and the assertion
        // stops the test.
        CloseUI_SuperEquip_GrowUp();
    }
}

TEST_F(FashionGrowth, RollsRecyclesAndTheirRepliesRedrawTheScreen) {
    fashionOne();
    stones(2);
    engine::Node* screen = grow();
    tapWidget(screen, kFashionGrowRollTag);
    EXPECT_EQ(socket.last<netData::stYunLingShiZh>(make_cmd(19, 61)).shizhid(), 1);
    rollReply(0, 4, 2, 100);
    EXPECT_TRUE(shown(screen, kFashionGrowPendNameTag));
    // Kind 4 shows as name(5), and quality 2 as 优.
    EXPECT_EQ(words(screen, kFashionGrowPendNameTag), name(5) + "(优)");
    EXPECT_EQ(words(screen, kFashionGrowAuraTag), "【蕴灵经验:100】");

    g_msgGetSuEquipLYPro(1);
    rollReply(0, 0, 3, 80);
    // A roll over a pending attribute recycles the old one. The message therefore reads the gain
    // from row (4, 2, 0), the attribute being replaced, and not from the newly rolled kind 0 of
    // quality 3.
    EXPECT_EQ(shownText(32003),
              "回收属性成功，蕴灵经验+" + std::to_string(superEquipAuraRow(4, 2, 0)->integer("needExp")));
    EXPECT_EQ(words(screen, kFashionGrowPendNameTag), name(1) + "(精)");

    tapWidget(screen, kFashionGrowRecycleTag);
    EXPECT_EQ(socket.last<netData::stQueryRecover>(make_cmd(19, 68)).shizhid(), 1);
    netData::stQueryRecoverRet back;
    back.set_thecode(0);
    back.set_shizhid(1);
    back.set_exp(200);
    socket.feed(make_cmd(19, 69), back);
    // The reply only marks the screen; without this call the checks would still see the old
    // widgets.
    client::runMarkedRedraws();
    EXPECT_FALSE(shown(screen, kFashionGrowPendNameTag));
    EXPECT_FALSE(shown(screen, kFashionGrowRecycleTag));
    EXPECT_EQ(words(screen, kFashionGrowAuraTag), "【蕴灵经验:200】");
}

TEST_F(FashionGrowth, TheLevelDialogShowsTheNextLevelAndAlwaysSends) {
    // Ten experience is below the cost of the next level, which gives the red figure and shows
    // that the dialog sends the request all the same.
    fashionOne(std::nullopt, 10);
    grow();
    tapWidget(slotRow(1), kFashionSlotLevelUpTag);
    ASSERT_TRUE(GetVisibleUI_SuperEquip_UpProLv().has_value());
    EXPECT_EQ(UI_SuperEquip_UpProLv(rec(1).LYAttr[0]), nullptr) << "one dialog at a time";
    // The dialog opened by the tap is closed and built again by hand, because the test needs its
    // root node to read the texts.
    CloseUI_SuperEquip_UpProLv();
    engine::Node* dialog = UI_SuperEquip_UpProLv(rec(1).LYAttr[0]);
    ASSERT_TRUE(dialog);
    PushUI(dialog);
    // The effect shown belongs to level 3, the next level, while the cost is read from level 2,
    // the current one.
    const DataRow* next = superEquipAuraRow(0, 1, 3);
    const int64_t cost = superEquipAuraRow(0, 1, 2)->integer("needExp");
    auto text = [dialog](int tag) { return laidWords(FindWidByTag(dialog, tag)); };
    EXPECT_EQ(text(kFashionLevelTitleTag), name(1) + "(良)");
    EXPECT_EQ(text(kFashionLevelNextTag), name(1) + "+" + attrValueText(0, next->number("upValue")) + "(下级效果)");
    EXPECT_EQ(text(kFashionLevelCostTag), "升级消耗蕴灵经验:" + std::to_string(cost));
    EXPECT_EQ(text(kFashionLevelHeldTag), "当前拥有蕴灵经验:10");
    engine::Node* held = FindWidByTag(dialog, kFashionLevelHeldTag)->getChildByTag(kRichTextContainerTag);
    ASSERT_TRUE(held && held->getChildren().size() >= 2);
    EXPECT_EQ(colourOf(held->getChildren().back().get()), "252-0-0") << "less than the cost";

    // The client does not hold the request back for lack of experience; the reply code decides, as
    // the refusal below shows.
    tapWidget(dialog, kFashionLevelUpTag);
    auto up = socket.last<netData::stShiZhYLUpLv>(make_cmd(19, 72));
    EXPECT_EQ(up.shizhid(), 1);
    EXPECT_EQ(up.attriindex(), 0);
    netData::stShiZhYLUpLvRet refused;
    refused.set_thecode(SuperEquipUpLvCode.EC_EXP);
    socket.feed(make_cmd(19, 73), refused);
    EXPECT_TRUE(GetVisibleUI_SuperEquip_UpProLv().has_value()) << "a refusal leaves it open";
    // Only the successful reply closes the dialog. It brings level 3 for slot 0 and a remaining
    // total of 0.
    slotReply<netData::stShiZhYLUpLvRet>(73, 0, {0, 1, 3, 0});
    EXPECT_FALSE(GetVisibleUI_SuperEquip_UpProLv().has_value());
    EXPECT_EQ(words(slotRow(1), kFashionSlotNameTag), name(1) + "(良)  lv 3");
}

TEST_F(FashionGrowth, NoLevelDialogAtTheTableMaximumAndNoLevelUpFromFifty) {
    // Type 14 of quality 3 ends at level 10; attack ends at 50.
    all({{2, {{14, 3, 10, 0}, {0, 1, 50, 1}}, std::nullopt}}, 0, 0);
    grow(2);
    EXPECT_TRUE(shown(slotRow(1), kFashionSlotLevelUpTag)) << "the rows read 50 as the maximum";
    EXPECT_FALSE(shown(slotRow(2), kFashionSlotLevelUpTag));
    // The row offers the button because level 10 is below 50, but the dialog needs the next
    // level's table row. Type 14 of quality 3 has none after 10, so nothing opens.
    EXPECT_EQ(UI_SuperEquip_UpProLv(rec(2).LYAttr[0]), nullptr);
    EXPECT_FALSE(GetVisibleUI_SuperEquip_UpProLv().has_value());
}

TEST_F(FashionGrowth, ClosingTheFashionScreenClosesTheGrowthScreen) {
    fashionOne();
    PushUI(UI_SuperEquip_Main());
    frames(5);
    // Opens the growth screen the way a player does, from the first row of the fashion list,
    // rather than through grow().
    tapWidget(ListView_SuperEquip_Members().CreateFUN(1, false), kFashionRowGrowTag);
    EXPECT_TRUE(GetVisibleUI_SuperEquip_GrowUp().has_value());
    CloseUI_SuperEquip_Main();
    EXPECT_FALSE(GetVisibleUI_SuperEquip_GrowUp().has_value());
}

TEST_F(FashionGrowth, DecompositionPreviewsTheSumAndSendsWholeStacksInSelectionOrder) {
    // Stacks 602 and 603 share one template, so the request has to list that template twice. They
    // hold 3 and 2 pieces.
    list(LOC.BAG, {wire(601, kOtherItem, LOC.BAG, 1, 0, 0), wire(602, kFashionItem, LOC.BAG, 3, 0, 1),
                   wire(603, kFashionItem, LOC.BAG, 2, 0, 2), wire(604, kStone, LOC.BAG, 5, 0, 3)});
    engine::Node* screen = UI_SuperEquip_FenJie();
    ASSERT_TRUE(screen);
    PushUI(screen);
    frames(5);
    EXPECT_EQ(UI_SuperEquip_FenJie(), nullptr);
    tapWidget(screen, kFashionResolveButtonTag);
    EXPECT_EQ(socket.count(make_cmd(19, 70)), 0) << "nothing selected, nothing sent";

    CBagPackage* grid = superEquipFenJieGrid();
    ASSERT_TRUE(grid);
    EXPECT_TRUE(grid->_isRightImg);
    // The selection runs against the bag order, so the checks below can tell selection order from
    // bag order.
    grid->setSelectItem({603, 602});
    EXPECT_EQ(superEquipFenJieSelection(), (std::vector<int64_t>{603, 602}));
    auto* fashion = dynamic_cast<CBagCell*>(FindWidByTag(screen, kFashionResolveFashionTag)->getChildByName("shizhuang"));
    ASSERT_TRUE(fashion);
    // The fashion cell shows the first selected stack.
    EXPECT_EQ(fashion->record()->id, 603);
    auto* material = dynamic_cast<CBagCell*>(FindWidByTag(screen, kFashionResolveMaterialTag)->getChildByName("fenjie"));
    ASSERT_TRUE(material);
    EXPECT_EQ(material->modelId(), 16000181);
    // (2 + 3) pieces x 5 = 25, summed over both stacks.
    EXPECT_EQ(material->num()->getString(), "25") << "five a piece of two stacks of 3 and 2";

    tapWidget(screen, kFashionResolveButtonTag);
    const auto sent = socket.last<netData::stShiZhDecompose>(make_cmd(19, 70));
    // The request carries template ids, not the ids of the stacks, in two parallel lists: entry i
    // of itemcnt belongs to entry i of itemid.
    EXPECT_EQ(std::vector<int>(sent.itemid().begin(), sent.itemid().end()),
              (std::vector<int>{static_cast<int>(kFashionItem), static_cast<int>(kFashionItem)}));
    EXPECT_EQ(std::vector<int>(sent.itemcnt().begin(), sent.itemcnt().end()), (std::vector<int>{2, 3}));

    // A deletion rebuilds the list before the reply and clears the selection and the preview.
    remove(603, LOC.BAG);
    runMarkedRedraws();
    EXPECT_TRUE(superEquipFenJieSelection().empty());
    EXPECT_FALSE(FindWidByTag(screen, kFashionResolveMaterialTag)->getChildByName("fenjie"));
    // Selects again after the deletion, since the reply needs a selection to clear for the checks
    // below to mean anything.
    grid->setSelectItem({602});
    netData::stShiZhDecomposeRet ok;
    ok.set_thecode(0);
    socket.feed(make_cmd(19, 71), ok);
    EXPECT_TRUE(superEquipFenJieSelection().empty());
    EXPECT_FALSE(FindWidByTag(screen, kFashionResolveFashionTag)->getChildByName("shizhuang"));
}

}  // namespace
