#include <gtest/gtest.h>

#include "about_logic_1.pb.h"
#include "about_trade.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemsFixture.h"

namespace client {
namespace {

using namespace testsupport;

constexpr int64_t kNow = 1000000;

class ItemMsgTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        TimeManager.SynServerTimeSeconds(kNow);
    }
    void used(int64_t id, int code = 0) {
        netData::stCretUseItemRet m;
        m.set_bterrorcode(code);
        m.set_i64id(id);
        socket.feed(make_cmd(3, 21), m);
    }
    static double left(int64_t templateId) { return g_item_cd.at(templateId) - kNow; }
};

TEST_F(ItemMsgTest, UseCooldownsOfItemsAndPotions) {
    update(wire(1, kScroll, LOC.BAG));
    update(wire(2, kSmallPotion, LOC.BAG));
    update(wire(3, kBigPotion, LOC.BAG));
    used(1);
    EXPECT_EQ(left(kScroll), 0) << "no cooldown: usable at once";
    EXPECT_FALSE(itemIsCoolingDown(kScroll, kNow));
    used(2);  // dwItemCD 10 beats nCD 5 s
    EXPECT_EQ(left(kSmallPotion), 10);
    EXPECT_EQ(g_item_cd_max.at(kSmallPotion), 10);
    used(3);  // nCD 15.5 s beats dwItemCD 10: its whole seconds
    EXPECT_EQ(left(kBigPotion), 15);
    EXPECT_EQ(g_item_cd_max.at(kBigPotion), 15);
    EXPECT_TRUE(g_item_cd_group && g_item_cd_attrType);
}

TEST_F(ItemMsgTest, GroupThenRecoveryKind) {
    update(wire(2, kSmallPotion, LOC.BAG));
    update(wire(5, kMindPotion, LOC.BAG));
    // The other potion of the group, of another recovery kind, had 20 s left.
    g_item_cd[kMindPotion] = kNow + 20;
    g_item_cd_max[kMindPotion] = 20;
    used(2);
    EXPECT_DOUBLE_EQ(left(kMindPotion), 1.5);
    EXPECT_DOUBLE_EQ(g_item_cd_max.at(kMindPotion), 1.5);
    // Same kind and group: the group's 1.5 s, then the kind's 5 s over it.
    EXPECT_DOUBLE_EQ(left(kBigPotion), 5);
    EXPECT_DOUBLE_EQ(g_item_cd_max.at(kBigPotion), 5);
}

TEST_F(ItemMsgTest, RecoveryKindSparesALongerKnownCooldown) {
    update(wire(5, kMindPotion, LOC.BAG));  // nCD 10 s, kind 2
    g_item_cd_max[kSpring] = 30;
    g_item_cd[kSpring] = kNow + 3;
    used(5);
    EXPECT_EQ(left(kSpring), 3);
    g_item_cd_max[kSpring] = 8;
    used(5);
    EXPECT_EQ(left(kSpring), 10);
    EXPECT_EQ(g_item_cd_max.at(kSpring), 10);
}

TEST_F(ItemMsgTest, AFailedUseShowsItsCodeAndALostItemUsesItsRequest) {
    update(wire(2, kSmallPotion, LOC.BAG));
    used(2, 1);
    EXPECT_EQ(shown(), (std::vector<int>{1001}));
    EXPECT_TRUE(g_item_cd.empty());
    sendMsg_UseItem(2);
    EXPECT_EQ(socket.last<netData::stCretGetUseItem>(make_cmd(2, 108)).i64id(), 2);
    remove(2, LOC.BAG);
    used(2);
    EXPECT_EQ(left(kSmallPotion), 10);
    used(77);
    EXPECT_EQ(log.count("3-21: item 77 is neither stored nor asked for"), 1);
}

TEST_F(ItemMsgTest, CooldownListFrontEntryWinsAndUnknownTemplatesAreLeftOut) {
    netData::stItemUseCdInfo m;
    for (auto [id, t] : {std::pair{kSmallPotion, 100}, {kSmallPotion, 200}, {kNoRow, 5}}) {
        auto* e = m.add_allucdlist();
        e->set_itembaseid(static_cast<int32_t>(id));
        e->set_nextusetime(t);
    }
    for (int i = 1; i <= 500; ++i) {
        auto* e = m.add_allucdlist();
        e->set_itembaseid(kNoRow + i);
        e->set_nextusetime(5);
    }
    socket.feed(make_cmd(3, 79), m);
    EXPECT_EQ(g_item_cd.at(kSmallPotion), 100);
    EXPECT_FALSE(g_item_cd.count(kNoRow));
    EXPECT_EQ(log.count("without a row"), 1) << "one line for the list";
    EXPECT_EQ(log.count("501 cooldown(s) name a template without a row"), 1);
    EXPECT_FALSE(g_item_cd_max.count(kSmallPotion));
}

TEST_F(ItemMsgTest, ComposeTexts) {
    const Item_Base_Data* made = findItemBase(kTreasure);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(composeSuccessText(*made, 2),
              "</F1,20,255-255-255-255,noneF/>合成成功，获得【</F1,20,239-116-3-255,noneF/>五行天书"
              "</F1,20,255-255-255-255,noneF/>】2个");
    netData::stExchangeItemResult m;
    m.set_m_unresult(11);
    socket.feed(make_cmd(4, 105), m);  // no source remembered
    m.set_m_unresult(3);
    socket.feed(make_cmd(4, 105), m);
    EXPECT_EQ(shown(), (std::vector<int>{50011}));
    EXPECT_EQ(shownText(50011), "宝石数量不足无法合成下一阶宝石");
    EXPECT_EQ(log.count("5003"), 1) << "5003 has no row in the sample table: logged";
}

TEST_F(ItemMsgTest, IntensifyLevelsByPosition) {
    netData::stEquipIntensifyUpdate m;
    for (int level : {3, 0, 7}) m.add_poslevel(level);
    socket.feed(make_cmd(2, 44), m);
    EXPECT_EQ(g_EquipIntensify[0], 3);
    EXPECT_EQ(g_EquipIntensify[2], 7);
    EXPECT_FALSE(g_EquipIntensify[3]);
    EXPECT_FALSE(g_EquipIntensify[15]);
}

TEST_F(ItemMsgTest, ResultCodesShowTheirMessages) {
    struct Case {
        int a, b;
        std::function<std::string()> body;
        std::vector<int> shown;
    };
    auto code = [](auto msg, auto set) {
        set(msg);
        return [msg]() mutable { return msg.SerializeAsString(); };
    };
    const Case cases[] = {
        {3, 15, code(netData::stCretSplitItem(), [](auto& m) { m.set_nerrorcode(0); }), {24000}},
        {3, 15, code(netData::stCretSplitItem(), [](auto& m) { m.set_nerrorcode(1); }), {24001}},
        {3, 45, code(netData::stGetGiftByIndex(), [](auto& m) { m.set_code(1); }), {75001}},
        {3, 45, code(netData::stGetGiftByIndex(), [](auto& m) { m.set_code(0); }), {}},
        {4, 111, code(netData::stQueryBuySelledItemRet(), [](auto& m) { m.set_nresult(1); }),
         {76001}},
        {4, 111, code(netData::stQueryBuySelledItemRet(), [](auto& m) { m.set_nresult(0); }), {}},
        {3, 10, code(netData::stOneKeyResolveItemRet(), [](auto& m) { m.set_errorcode(1); }),
         {23001}},
        {2, 39, code(netData::stEquipIntensifyRet(), [](auto& m) { m.set_errorcode(4); }), {}},
        {4, 37, code(netData::stBulkSaleRet(), [](auto& m) { m.set_retcode(2); }), {}},
    };
    for (const Case& c : cases) {
        resetSysMsg();
        socket.feed(make_cmd(c.a, c.b), c.body());
        EXPECT_EQ(shown(), c.shown) << c.a << "-" << c.b;
    }
    EXPECT_EQ(log.count("2-39: intensify result 4"), 1);
    EXPECT_EQ(log.count("4-37: bulk sale result 2"), 1);
}

TEST_F(ItemMsgTest, BuyBackEntriesCountFromZero) {
    std::vector<RepurchaseEntry> got;
    int told = 0;
    updatePShopRoute() = [&](const std::vector<RepurchaseEntry>& e) {
        got = e;
        ++told;
    };
    netData::stQueryGetSelledItemRet m;
    m.add_info()->set_nnum(9);
    socket.feed(make_cmd(4, 113), m);  // replaced by the next list before the frame
    m.Clear();
    for (int k = 0; k < 3; ++k) {
        auto* sold = m.add_info();
        *sold->mutable_m_item() = wire(100 + k, kHelmet, LOC.BAG);
        sold->mutable_m_item()->set_btitembuyedtype(2);
        sold->set_nnum(k + 1);
        sold->set_saleprice(50);
    }
    socket.feed(make_cmd(4, 113), m);
    EXPECT_EQ(told, 0) << "the shop takes its list at the frame";
    runMarkedRedraws();
    EXPECT_EQ(told, 1) << "the frame's last list, once";
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[1].index, 1);
    EXPECT_EQ(got[1].priceType, 2);
    EXPECT_EQ(got[1].itemData.id, 101);
    EXPECT_TRUE(got[1].itemData.E_Attribute);
    EXPECT_EQ(Item_GetItem(101, true, true), nullptr) << "not stored";
    sendMsg_RepurchaseItem(got[1].index);
    EXPECT_EQ(socket.last<netData::stQueryBuySelledItem>(make_cmd(4, 110)).nnum(), 1);
}

TEST_F(ItemMsgTest, Senders) {
    sendMsg_BatchUseItems(5000000000LL, 3);
    sendMsg_GetGift(5000000002LL, 2);
    sendMsg_BuyPShopItem(7, 9);
    sendMsg_getRepurchaseItemList();
    sendMsg_itemSplit(5000000001LL, 4);
    EXPECT_EQ(socket.commands(), (std::vector<int>{make_cmd(3, 63), make_cmd(3, 45),
                                                   make_cmd(4, 65), make_cmd(4, 112),
                                                   make_cmd(3, 15)}));
    const auto batch = socket.last<netData::stBatchUseItem>(make_cmd(3, 63));
    EXPECT_EQ(batch.nitemid(), 5000000000LL);
    EXPECT_EQ(batch.nitemnum(), 3);
    const auto gift = socket.last<netData::stGetGiftByIndex>(make_cmd(3, 45));
    EXPECT_EQ(gift.itemid(), 5000000002LL) << "a 64-bit item id names the box";
    EXPECT_EQ(socket.last<netData::stGetGiftByIndex>(make_cmd(3, 45)).index(), 2);
    EXPECT_EQ(socket.last<netData::stBuyItemInNpc>(make_cmd(4, 65)).count(), 9);
    const auto split = socket.last<netData::stCretSplitItem>(make_cmd(3, 15));
    EXPECT_EQ(split.i64id(), 5000000001LL);
    EXPECT_EQ(split.ncount(), 4);
}

}  // namespace
}  // namespace client
