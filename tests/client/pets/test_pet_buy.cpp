// The pet purchase dialog: filled from the mall and item rows, the held minus and plus, and
// the buy against the yuanbao held.
#include <gtest/gtest.h>

#include "about_trade.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/Layout.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetBuy.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;

// Opens the purchase dialog for one goods id, works its buttons with taps and held touches, and
// checks the labels, petBuyCount() and the packets on the socket. The fixture's numbers fit
// together: goods 501 cost 20 and the player holds 60 yuanbao, so three pieces can be paid for and
// a fourth cannot. A test attaches the dialog through open(), which also runs one frame, before it
// reads texts or touches anything.
constexpr int kCount = 29523, kTotal = 41186, kMinus = 60735, kPlus = 20902, kBuy = 31471;

class PetBuyTest : public testsupport::ScreenDataFixture {
protected:
    PetBuyTest() : ScreenDataFixture("pet_buy.json") {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        // Goods 502 name item 77777, which gets no item row below, for the case of a dialog that
        // opens empty.
        writeTable("mydb_ShopMall_tbl", R"({"501": {"nItemID": 11101, "nCurrCost": 20},
                                            "502": {"nItemID": 77777, "nCurrCost": 5}})");
        ASSERT_EQ(loadItemBaseText(R"({"11101": {"szName": "宠物进阶丹", "dwMaxCount": 99}})", "t"), 1);
        Actor_Data role;
        role.yb = 60;
        Player_AddPlayer(playerActorKey(5), role, true);
        ASSERT_EQ(loadSysMsgText(R"({"30003": {"CONTENT": "元宝不足", "ENUM_TIPS_TYPE": 5,
                                              "ENUM_TIPS_POS": 2, "frequency": 1}})", "t"), 1);
    }
    engine::Node* open(int64_t goods) {
        engine::Node* root = UI_PetBuy(goods);
        if (root) scene->addChild(root);
        frames(1);
        return root;
    }
    std::string text(engine::Node* root, int tag) {
        auto* t = dynamic_cast<engine::Text*>(FindWidByTag(root, tag));
        return t ? t->getString() : "<none>";
    }
    engine::Vec2 at(engine::Node* root, int tag) { return centre(FindWidByTag(root, tag)); }
};

TEST_F(PetBuyTest, OpensOnlyForGoodsTheMallHoldsAndFillsFromTheRows) {
    EXPECT_EQ(UI_PetBuy(std::nullopt), nullptr);
    EXPECT_EQ(UI_PetBuy(999), nullptr);
    engine::Node* root = open(501);
    ASSERT_TRUE(root);
    // The first dialog must be closed before goods 502 can open.
    EXPECT_EQ(UI_PetBuy(501), nullptr) << "already open";
    EXPECT_EQ(text(root, 5360), "宠物进阶丹");
    EXPECT_EQ(text(root, 59173), "20");
    EXPECT_EQ(text(root, 32990), "99");
    EXPECT_EQ(text(root, kCount), "1");
    EXPECT_EQ(text(root, kTotal), "20");
    CloseUI_PetBuy();

    root = open(502);
    ASSERT_TRUE(root) << "goods whose item has no row open empty";
    EXPECT_EQ(petBuyCount(), 0);
    EXPECT_EQ(text(root, kCount), " ");
}

TEST_F(PetBuyTest, HeldButtonsRepeatAfterTheDelayAndATapStepsOnce) {
    engine::Node* root = open(501);
    ASSERT_TRUE(root);
    // From 1 to 2, the starting count for the range checked after the hold.
    tap(FindWidByTag(root, kPlus));
    EXPECT_EQ(petBuyCount(), 2);
    engine::input().touchBegan(0, at(root, kPlus));
    frames(96);  // 1.6 s: the delay, then about ten steps
    engine::input().touchEnded(0, at(root, kPlus));
    // About ten steps of 0.1 s after the 0.6 s delay (the frame timers start a frame late),
    // and no extra step on release.
    EXPECT_GE(petBuyCount(), 2 + 8);
    EXPECT_LE(petBuyCount(), 2 + 10);
    EXPECT_EQ(text(root, kTotal), std::to_string(petBuyCount() * 20));

    engine::input().touchBegan(0, at(root, kMinus));
    // 240 frames are 4 s, room for about 34 steps after the delay; the count is at most 12, so the
    // floor of 1 ends the fall, not the time.
    frames(240);
    engine::input().touchEnded(0, at(root, kMinus));
    EXPECT_EQ(petBuyCount(), 1) << "minus stops at 1";
    tap(FindWidByTag(root, kMinus));
    EXPECT_EQ(petBuyCount(), 1);

    engine::input().touchBegan(0, at(root, kPlus));
    // 30 frames are 0.5 s, short of the 0.6 s delay. The 60 frames after the cancel would show
    // steps if the timer still ran.
    frames(30);
    engine::input().touchCancelled(0, at(root, kPlus));
    frames(60);
    EXPECT_EQ(petBuyCount(), 1) << "a cancel stops before the delay ends and steps nothing";
}

TEST_F(PetBuyTest, BuyingSendsTheCountUpToTheYuanbaoHeldAndRefusesAbove) {
    engine::Node* root = open(501);
    ASSERT_TRUE(root);
    tap(FindWidByTag(root, kPlus));
    tap(FindWidByTag(root, kPlus));
    // Three taps take the count from 1 to 4: a total of 80 against 60 held.
    tap(FindWidByTag(root, kPlus));
    tap(FindWidByTag(root, kBuy));
    EXPECT_EQ(socket.count(make_cmd(4, 62)), 0);
    ASSERT_FALSE(sysMsgRecentList().empty());
    EXPECT_EQ(sysMsgRecentList().back()._nMsgId, 30003);
    EXPECT_EQ(GetVisibleUI_PetBuy(), true) << "the dialog stays";

    // Back to 3 in the same dialog: 3 x 20 = 60, exactly what is held.
    tap(FindWidByTag(root, kMinus));
    tap(FindWidByTag(root, kBuy));
    const auto bought = socket.last<netData::stMallBuyItem>(make_cmd(4, 62));
    EXPECT_EQ(bought.dwgoodsid(), 501);
    EXPECT_EQ(bought.ncount(), 3) << "a total equal to the yuanbao held is allowed";
    EXPECT_FALSE(GetVisibleUI_PetBuy().has_value()) << "closed";
}

}  // namespace
