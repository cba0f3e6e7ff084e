#include <gtest/gtest.h>

#include "about_logic_1.pb.h"
#include "about_logic_2.pb.h"
#include "about_trade.pb.h"
#include "client/gems/GemInfoView.h"
#include "client/gems/GodWeapon.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/equip/EquipXiLian.h"
#include "client/frame/DataTables.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/BagRoutes.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemMsg.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemTips.h"
#include "client/items/BagScreensFixture.h"
#include "client/frame/ScreenStack.h"
#include "client/activities/TreasureMap.h"
#include "client/equip/EquipHub.h"
#include "client/hud/FunctionMenu.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagDialogs.h"
#include "client/items/BagView.h"

namespace client {
namespace {

using namespace testsupport;

constexpr int64_t kLuckyBag = 938001;   // usable kind 60, saleable, batch use, a price text
constexpr int64_t kElixir = 938002;     // usable, level 80, quality 3, batch use
constexpr int64_t kSealStone = 938003;  // material, not saleable, not usable
constexpr int64_t kNoKind = 938004;     // kind 0 with a use script
constexpr int64_t kBossTicket = 5301364;
constexpr int64_t kTreasureMap = 16000061;
constexpr int64_t kRefineStone = 10110;

class ItemTipTest : public BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        role();
        PackageInfo.setPackageTotalNum(g_PackageType.Bag, 40);
        wired = bagRoutes();
        BagRoutes& r = bagRoutes();
        r.sellConfirm = [this](int64_t id) { return opened("sell " + std::to_string(id)); };
        r.batchUse = [this](int64_t id) { return opened("batch " + std::to_string(id)); };
        r.itemSplit = [this](const Item_Data& item) { return opened("split " + std::to_string(item.id)); };
        r.compose = [this](int64_t t) { return opened("compose " + std::to_string(t)); };
        r.findTreasure = [this](int kind) { return opened("treasure " + std::to_string(kind)); };
        r.equipDevelop = [this](const std::string& tab) { return opened("develop " + tab); };
        r.gemTip = [this](int64_t id, bool, std::optional<bool>, const Item_Data*) {
            return opened("gem " + std::to_string(id));
        };
        r.godWeaponTip = [this](int64_t id, std::optional<bool>) {
            return opened("god weapon " + std::to_string(id));
        };
    }
    void TearDown() override {
        bagRoutes() = wired;
        BagScreensFixture::TearDown();
    }
    engine::Node* opened(const std::string& what) {
        routes.push_back(what);
        return nullptr;
    }
    // The tip of a bag item, shown in the scene.
    engine::Node* tipOf(int64_t id, std::optional<bool> noButtons = std::nullopt) {
        g_Item_ClickEvent(id, true, noButtons);
        return getItemInfoViewNode();
    }
    void press(int button) {
        engine::Node* shown = widget(getItemInfoViewNode(), button);
        ASSERT_NE(shown, nullptr) << "no button " << button;
        ASSERT_TRUE(shown->isVisible()) << "button " << button << " is hidden";
        tapNode(shown);
    }
    std::vector<std::string> routes;
    // The routes as the client's wiring installed them, back for the tests that follow.
    BagRoutes wired;
};

TEST_F(ItemTipTest, ButtonsTakeTheirSlotsInOrderWithoutGaps) {
    list(LOC.BAG, {inBag(1, kLuckyBag, 0, 5), inBag(2, kFragment, 1), inBag(3, kNoKind, 2),
                   inBag(4, kSealStone, 3), inBag(5, kSmallPotion, 4, 2)});
    struct Case {
        int64_t id;
        std::optional<bool> noButtons;
        std::vector<int> buttons;
    };
    const Case cases[] = {
        {1, std::nullopt, {kTipSell, kTipUse, kTipBatchUse, kTipSplit}},
        {2, std::nullopt, {kTipSell, kTipCompose}},
        {3, std::nullopt, {kTipSell}},
        {4, std::nullopt, {}},
        {5, std::nullopt, {kTipSell, kTipUse, kTipSplit}},
        {1, false, {}},
        {1, true, {}},
    };
    for (const Case& c : cases) {
        engine::Node* root = tipOf(c.id, c.noButtons);
        ASSERT_NE(root, nullptr) << c.id;
        EXPECT_EQ(itemTipButtons(), c.buttons) << c.id << " " << c.noButtons.has_value();
        // The n-th button shown stands where slot n is in the layout: 300, 240, 180, ...
        for (size_t i = 0; i < c.buttons.size(); ++i) {
            EXPECT_TRUE(widget(root, c.buttons[i])->isVisible());
            EXPECT_FLOAT_EQ(widget(root, c.buttons[i])->getPositionY(), 300.0f - 60.0f * i);
        }
        EXPECT_FALSE(widget(root, kTipSlotMarker)->isVisible());
    }
    EXPECT_EQ(routes, std::vector<std::string>{});
}

TEST_F(ItemTipTest, TextsFillTheFrameWhichGrowsWithThem) {
    list(LOC.BAG, {inBag(1, kLuckyBag, 0, 5), inBag(2, kScroll, 1)});
    Item_GetItem(2)->btBinding = 1;
    engine::Node* root = tipOf(2);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(textOf(widget(root, kTipName)), "回城卷轴");
    EXPECT_EQ(textOf(widget(root, kTipTag)), "(绑)");
    const float shortTip = itemTipFrameHeight();
    root = tipOf(1);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(textOf(widget(root, kTipTag)), "(售)");
    EXPECT_EQ(textOf(widget(root, kTipLevel)), "需要等级：1");
    EXPECT_GT(itemTipFrameHeight(), shortTip + 26) << "a longer description and a price section";
    auto* frame = root->getChildByTag(kTipFrameTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->getContentSize().width, 373);
    EXPECT_FLOAT_EQ(frame->getContentSize().height, itemTipFrameHeight());

    // Template mode: no tag and no buttons; a template without a row opens nothing.
    Item_ClickEvent_Model(kElixir);
    root = getItemInfoViewNode();
    ASSERT_NE(root, nullptr);
    EXPECT_FALSE(widget(root, kTipTag)->isVisible());
    EXPECT_EQ(textOf(widget(root, kTipName)), "高阶经验丹");
    EXPECT_FALSE(widget(root, kTipUse)->getParent()->isVisible());
    EXPECT_EQ(UI_ItemInfoView(kNoRow, true), nullptr);
    EXPECT_EQ(getItemInfoViewNode(), nullptr);

    // Record mode: a listing held outside the store shows its template, no tag, no buttons.
    Item_Data listing;
    listing.dwBaseID = kLuckyBag;
    listing.dwCount = 5;
    PushUI(UI_ItemInfoView(0, false, false, std::nullopt, false, &listing));
    root = getItemInfoViewNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(textOf(widget(root, kTipName)), "乾坤福袋");
    EXPECT_FALSE(widget(root, kTipTag)->isVisible());
    EXPECT_TRUE(itemTipButtons().empty());
    auto* cell = dynamic_cast<CBagCell*>(widget(root, kTipIconHolder)->getChildByName("sender"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->modelId(), kLuckyBag) << "the record's template shows";
}

TEST_F(ItemTipTest, UseKeepsTheTipForAStackAndChecksLevelAndFullValuesFirst) {
    list(LOC.BAG, {inBag(1, kLuckyBag, 0, 5), inBag(2, kLuckyBag, 1), inBag(3, kElixir, 2),
                   inBag(4, kSmallPotion, 3, 3)});
    tipOf(1);
    press(kTipUse);
    EXPECT_EQ(socket.last<netData::stCretGetUseItem>(make_cmd(2, 108)).i64id(), 1);
    EXPECT_NE(getItemInfoViewNode(), nullptr) << "a stack keeps the tip";
    update(inBag(1, kLuckyBag, 0, 4));
    frames(1);
    CBagCell* cell = dynamic_cast<CBagCell*>(
        widget(getItemInfoViewNode(), kTipIconHolder)->getChildByName("sender"));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->num()->getString(), "4") << "the server's update reaches the open tip";

    tipOf(2);
    press(kTipUse);
    EXPECT_EQ(getItemInfoViewNode(), nullptr) << "a single item closes the tip";
    EXPECT_EQ(socket.last<netData::stCretGetUseItem>(make_cmd(2, 108)).i64id(), 2);
    loadDataTable("mydb_jianglibaoxiang_tbl");
    update(inBag(6, 908013, 5, 3));
    tipOf(6);
    press(kTipUse);
    EXPECT_EQ(getItemInfoViewNode(), nullptr) << "a staged gift box closes the tip, stack or not";
    EXPECT_EQ(socket.last<netData::stCretGetUseItem>(make_cmd(2, 108)).i64id(), 6);

    const size_t sent = socket.sent().size();
    tipOf(3);
    press(kTipUse);
    EXPECT_EQ(getItemInfoViewNode(), nullptr) << "closed before the level check refuses";
    EXPECT_EQ(shownText(6005), "等级达到80级才可使用");
    tipOf(3);
    press(kTipBatchUse);
    EXPECT_NE(getItemInfoViewNode(), nullptr) << "batch use keeps the tip on a refusal";
    resetSysMsg();
    Player_GetPlayers()->Attribute->HP = 100;
    tipOf(4);
    press(kTipUse);
    EXPECT_EQ(shown(), std::vector<int>{6004});
    EXPECT_EQ(socket.sent().size(), sent) << "nothing sent";
    Player_GetPlayers()->Attribute->HP = 99;
    press(kTipUse);
    EXPECT_EQ(socket.last<netData::stCretGetUseItem>(make_cmd(2, 108)).i64id(), 4);
    EXPECT_EQ(lastUsedTemplate(4), std::optional<int64_t>(kSmallPotion));
}

TEST_F(ItemTipTest, SellSplitComposeAndBatchUseHandOverAndClose) {
    list(LOC.BAG, {inBag(1, kLuckyBag, 0, 5), inBag(2, kElixir, 1, 2), inBag(3, kFragment, 2)});
    Player_GetPlayers()->Attribute->Level = 90;
    tipOf(1);
    press(kTipSell);
    EXPECT_EQ(socket.last<netData::stRapidSell>(make_cmd(4, 38)).i64itemid(), 1) << "quality 1";
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    tipOf(2);
    press(kTipSell);
    tipOf(2);
    press(kTipSplit);
    tipOf(2);
    press(kTipBatchUse);
    tipOf(3);
    press(kTipCompose);
    EXPECT_EQ(routes, (std::vector<std::string>{"sell 2", "split 2", "batch 2", "compose 908012"}));
    EXPECT_EQ(socket.count(make_cmd(4, 38)), 1) << "quality 3 asks first";
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
}

// Unless a test puts its own entries in, the tip's buttons open the bag's own dialogs.
TEST_F(ItemTipTest, TheDialogButtonsOpenTheBagsDialogsByDefault) {
    resetBagRoutes();
    list(LOC.BAG, {inBag(1, kElixir, 0, 2), inBag(2, kFragment, 1)});
    Player_GetPlayers()->Attribute->Level = 90;
    struct Case {
        int64_t id;
        int button;
        engine::Node* (*root)();
        void (*close)();
    };
    const Case cases[] = {
        {1, kTipSell, SellWnd_Root, CloseUI_SellWnd},
        {1, kTipSplit, ItemSplit_Root, CloseUI_ItemSplit},
        {1, kTipBatchUse, BatchUseView_Root, CloseUI_BatchUseView},
        {2, kTipCompose, composeView_Root, CloseUI_composeView},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        tipOf(c.id);
        press(c.button);
        EXPECT_EQ(getItemInfoViewNode(), nullptr);
        EXPECT_NE(c.root(), nullptr);
        c.close();
    }
    EXPECT_EQ(socket.count(make_cmd(4, 38)), 0) << "the sale waits for the question";
}

TEST_F(ItemTipTest, SpecialItemsTakeTheirOwnRoutes) {
    list(LOC.BAG, {inBag(1, kBossTicket, 0), inBag(2, kTreasureMap, 1), inBag(3, kRefineStone, 2),
                   inBag(4, kGem, 3), inBag(5, kGodWeapon, 4)});
    engine::Node* bag = UI_BagWnd();
    ASSERT_NE(bag, nullptr);
    PushUI(bag);
    tipOf(1);
    press(kTipUse);
    EXPECT_EQ(socket.count(make_cmd(2, 24)), 1);
    EXPECT_EQ(socket.count(make_cmd(2, 108)), 0);
    EXPECT_NE(getItemInfoViewNode(), nullptr) << "the boss ticket leaves the tip";
    EXPECT_TRUE(GetVisibleUI_BagWnd().has_value()) << "and the bag";

    tipOf(2);
    press(kTipUse);
    EXPECT_EQ(shown(), std::vector<int>{380132}) << "level 10 of 30";
    Player_GetPlayers()->Attribute->Level = 30;
    press(kTipUse);
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    EXPECT_TRUE(GetVisibleUI_BagWnd().has_value()) << "the treasure map keeps the bag";

    bool locked = true;
    bagRoutes().functionLocked = [&locked](int function) { return function == 11 && locked; };
    tipOf(3);
    press(kTipUse);
    EXPECT_NE(getItemInfoViewNode(), nullptr);
    locked = false;
    press(kTipUse);
    EXPECT_FALSE(GetVisibleUI_BagWnd().has_value()) << "the refine hub closes the bag";

    tipOf(4);
    tipOf(5);
    EXPECT_EQ(getItemInfoViewNode(), nullptr) << "gems and god weapons have their own tips";
    EXPECT_EQ(routes, (std::vector<std::string>{"treasure 1", "develop 洗练", "gem 4", "god weapon 5"}));
    EXPECT_EQ(socket.count(make_cmd(2, 108)), 0);
}

TEST_F(ItemTipTest, EveryRouteClosesWhatItsRowOfTheTableSays) {
    BagRoutes& r = bagRoutes();
    r.superEquipMain = [this] { return opened("fashion"); };
    r.fuBenEnter = [this](const std::string& name) { return opened("entry " + name); };
    r.faBaoLottery = [this] { return opened("lottery"); };
    r.fuBenHub = [this] { return opened("hub"); };
    r.closeBagView = [this] { routes.push_back("close older bag"); };
    struct Case {
        int64_t templateId;
        std::vector<std::string> routes;
        int sent;  // the request it sends instead, 0 for none
        bool tipStays;
        bool bagStays;
    };
    const Case cases[] = {
        {16000161, {"fashion"}, 0, false, false},
        {16000102, {}, make_cmd(28, 183), false, false},
        {11105, {"entry 藏宝阁"}, 0, false, false},
        {11107, {"lottery"}, 0, false, false},
        {5301365, {"close older bag", "hub"}, 0, false, false},
        {16000062, {"treasure 2"}, 0, false, true},
        {10112, {"develop 洗练"}, 0, false, false},
    };
    Player_GetPlayers()->Attribute->Level = 60;
    int64_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        routes.clear();
        update(inBag(id, c.templateId, static_cast<int>(id), 2));
        PushUI(UI_BagWnd());
        tipOf(id);
        const size_t sent = socket.sent().size();
        press(kTipUse);
        EXPECT_EQ(routes, c.routes);
        EXPECT_EQ(getItemInfoViewNode() != nullptr, c.tipStays);
        EXPECT_EQ(GetVisibleUI_BagWnd().has_value(), c.bagStays);
        ASSERT_EQ(socket.sent().size(), sent + (c.sent ? 1 : 0));
        if (c.sent) {
            EXPECT_EQ(socket.sent().back().cmd, c.sent);
        }
        EXPECT_EQ(socket.count(make_cmd(2, 108)), 0);
        CloseUI_ItemInfoView();
        ++id;
    }
}

TEST_F(ItemTipTest, ATapBesideTheButtonsClosesTheTip) {
    list(LOC.BAG, {inBag(1, kLuckyBag, 0, 5)});
    ASSERT_NE(tipOf(1), nullptr);
    engine::input().tap({5, 5});
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(2, 108)), 0);
}

// The routes as the client's wiring installs them, into the targets' own folders.
class TipRoutesTest : public ItemTipTest {
protected:
    void SetUp() override {
        ItemTipTest::SetUp();
        bagRoutes() = wired;
        locks = Lock_Function_List();
        FunctionRow& refine = Lock_Function_List()[kRefineFunction];
        refine.msg = kRefineLockMsg;
        refine.Learned = true;
    }
    void TearDown() override {
        Lock_Function_List() = locks;
        resetTreasureMap();
        setFBSelect(1);
        ItemTipTest::TearDown();
    }
    static constexpr int kRefineFunction = 11;
    static constexpr int kRefineLockMsg = 937001;
    std::map<int, FunctionRow> locks;
};

TEST_F(TipRoutesTest, EverySpecialRouteReachesItsTarget) {
    Player_GetPlayers()->Attribute->Level = 60;
    setFBSelect(3);
    setWaBaoState(1, 2);
    setWaBaoState(2, 2);
    struct Case {
        int64_t templateId;
        std::string target;  // the line its target's constructor logs
    };
    const Case cases[] = {
        {11105, "instances: UI_Main_FuBen_Enter 藏宝阁"},
        {11107, "lottery: UI_FaBao_Lottery"},
        {5301365, "instances: UI_Main_FuBen 1"},
        {16000061, "activities: UI_FindTreasure"},
        {16000062, "activities: UI_FindTreasure"},
    };
    int64_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId);
        update(inBag(id, c.templateId, static_cast<int>(id), 2));
        tipOf(id);
        log.clear();
        press(kTipUse);
        EXPECT_EQ(log.count(c.target), 1);
        EXPECT_EQ(log.count("no route installed"), 0) << "no route left uninstalled";
        ++id;
    }
    // A fashion item opens the fashion screen itself.
    update(inBag(id, 16000161, static_cast<int>(id), 2));
    tipOf(id);
    press(kTipUse);
    EXPECT_EQ(GetVisibleUI_SuperEquip_Main(), true);
    CloseUI_SuperEquip_Main();
    ++id;
    EXPECT_EQ(getFBSelect(), 1) << "the hub opens on the personal instances";
    // The refine stone opens the hub on its refine page.
    update(inBag(id, kRefineStone, static_cast<int>(id), 2));
    tipOf(id);
    press(kTipUse);
    EXPECT_EQ(GetVisibleUI_Equip_XiLian(), true);
    CloseUI_Equip_Develop();
    EXPECT_EQ(getWaBao()[0].state, 0) << "each map's use starts its slot over";
    EXPECT_EQ(getWaBao()[1].state, 0);

    // Gems and god weapons go to their own tips, with the no-buttons argument.
    list(LOC.BAG, {inBag(20, kGem, 0), inBag(21, kGodWeapon, 1)});
    log.clear();
    tipOf(20, false);
    tipOf(21);
    ASSERT_TRUE(client::gemTipView());
    EXPECT_TRUE(client::gemTipView()->buttons.empty()) << "a no-buttons choice, false included, hides them";
    ASSERT_TRUE(client::godTipView());
    EXPECT_FALSE(client::godTipView()->buttons.empty());
    client::CloseUI_GemInfoView();
    client::CloseUI_GodWeaponView();
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    EXPECT_EQ(socket.count(make_cmd(2, 108)), 0);
}

TEST_F(TipRoutesTest, TheLockedRefineFunctionRefusesTheStoneWithItsMessage) {
    Lock_Function_List()[kRefineFunction].Learned = false;
    list(LOC.BAG, {inBag(1, kRefineStone, 0)});
    PushUI(UI_BagWnd());
    tipOf(1);
    press(kTipUse);
    EXPECT_EQ(shown(), std::vector<int>{kRefineLockMsg});
    EXPECT_EQ(getEquipDevelopNode(), nullptr);
    EXPECT_NE(getItemInfoViewNode(), nullptr) << "the tip stays";
    EXPECT_TRUE(GetVisibleUI_BagWnd().has_value()) << "and the bag";
    Lock_Function_List()[kRefineFunction].Learned = true;
    press(kTipUse);
    EXPECT_NE(getEquipDevelopNode(), nullptr) << "the hub opens on the refine tab";
    EXPECT_EQ(GetVisibleUI_Equip_XiLian(), true);
    EXPECT_EQ(getItemInfoViewNode(), nullptr);
    EXPECT_FALSE(GetVisibleUI_BagWnd().has_value());
}

TEST_F(TipRoutesTest, TheInstanceTicketClosesTheOlderBagScreen) {
    list(LOC.BAG, {inBag(1, 5301365, 0)});
    PushUI(UI_BagView());
    ASSERT_NE(getBagViewNode(), nullptr);
    tipOf(1);
    press(kTipUse);
    EXPECT_EQ(getBagViewNode(), nullptr);
    EXPECT_EQ(log.count("instances: UI_Main_FuBen 1"), 1);
}

TEST_F(ItemTipTest, FullPotionsAreRefusedByWhatTheyRestore) {
    constexpr int64_t kManaDraught = 943003;  // magic per tick (kind 5), no totals
    constexpr int64_t kBothPotion = 944003;   // life and magic
    struct Case {
        int64_t templateId;
        bool hpFull;
        bool mpFull;
        std::optional<int> refused;  // the message, or nothing when the use is sent
    };
    const Case cases[] = {
        {kMindPotion, false, true, 6006},   {kMindPotion, true, false, std::nullopt},
        {kManaDraught, false, true, 6006},  {kBothPotion, true, true, 19005},
        {kBothPotion, true, false, std::nullopt}, {kBothPotion, false, true, std::nullopt},
    };
    Actor_Attribute& me = *Player_GetPlayers()->Attribute;
    int64_t id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.templateId) + (c.hpFull ? " hp full" : "") +
                     (c.mpFull ? " mp full" : ""));
        me.HP = c.hpFull ? me.HPMax : 50;
        me.MP = c.mpFull ? me.MPMax : 50;
        update(inBag(id, c.templateId, static_cast<int>(id), 3));
        resetSysMsg();
        tipOf(id);
        const size_t used = socket.count(make_cmd(2, 108));
        press(kTipUse);
        if (c.refused) {
            EXPECT_EQ(shown(), std::vector<int>{*c.refused});
            EXPECT_EQ(socket.count(make_cmd(2, 108)), used);
        } else {
            EXPECT_EQ(shown(), std::vector<int>{});
            EXPECT_EQ(socket.last<netData::stCretGetUseItem>(make_cmd(2, 108)).i64id(), id);
        }
        CloseUI_ItemInfoView();
        ++id;
    }
}

TEST_F(ItemTipTest, TheSellDialogsCellOpensTheTipWithoutButtons) {
    list(LOC.BAG, {inBag(1, kElixir, 0, 2)});
    PushUI(UI_SellWnd(1));
    engine::Node* dialog = SellWnd_Root();
    ASSERT_NE(dialog, nullptr);
    engine::Node* host = widget(dialog, kSellCellHostTag);
    ASSERT_NE(host, nullptr);
    CBagCell* cell = nullptr;
    for (const auto& child : host->getChildren()) {
        if (!cell) cell = dynamic_cast<CBagCell*>(child.get());
    }
    ASSERT_NE(cell, nullptr);
    tapNode(cell);
    ASSERT_NE(getItemInfoViewNode(), nullptr);
    EXPECT_EQ(textOf(widget(getItemInfoViewNode(), kTipName)), "高阶经验丹");
    EXPECT_TRUE(itemTipButtons().empty());
    EXPECT_NE(SellWnd_Root(), nullptr) << "the dialog stays under the tip";
}

}  // namespace
}  // namespace client
