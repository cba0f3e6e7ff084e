// The reward popup, the card screen and the attempt item.
#include <gtest/gtest.h>

#include "client/realm/DreamlandFixture.h"
#include "client/frame/ScreenStack.h"

namespace {

using namespace testsupport;
using client::make_cmd;

// The fixture's lookups take one of these names with a tag, so a tag is searched for within one
// screen and an absent screen makes the lookup fail.
constexpr const char* kPopup = "幻境04";
constexpr const char* kCards = "幻境05";
constexpr const char* kItem = "幻境06";

class DreamlandRewardsTest : public DreamlandFixture {
protected:
    // Slots count from zero: place 0 is tag 57721 and place 4 is 57725, the same numbering that
    // the card records and the query's position use.
    engine::Node* slot(int place) const { return in(kCards, 57721 + place); }
    // The glow is a child hung directly under the slot. A missing slot also reads as not glowing,
    // so a false result does not prove that the slot is there.
    bool glows(int place) const {
        engine::Node* s = slot(place);
        return s && s->getChildByTag(57730) != nullptr;
    }
    // At 60 frames a second this is about 0.67 s, long enough for a card turn to finish. Glow and
    // contents are checked after this wait.
    void turnAll() { frames(40); }
    int64_t chosen() const { return client::dreamlandSelect().itemNum; }
    // A finger on the button: down (0), up inside (2) or cancelled (3).
    void press(int tag, int phase) {
        // A failed ASSERT leaves this helper, not the calling test. The centre is measured on each
        // call, and every phase uses finger 0, so a release or cancel must follow a press of the
        // same button.
        engine::Node* w = in(kItem, tag);
        ASSERT_NE(w, nullptr);
        const engine::Vec2 at = centre(w);
        if (phase == 0) engine::input().touchBegan(0, at);
        if (phase == 2) engine::input().touchEnded(0, at);
        if (phase == 3) engine::input().touchCancelled(0, at);
    }
    static engine::Vec2 centre(engine::Node* node) {
        const engine::Rect box = node->worldBoundingBox();
        return {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2};
    }
};

TEST_F(DreamlandRewardsTest, ThePopupTellsTheEventItsItemsAndExperience) {
    rewards(0, {}, 5000);
    EXPECT_EQ(textIn(kPopup, 57601), "逃跑成功，虽然获得了很多经验，但是跟宝物无缘了，努力提升自己吧！");
    EXPECT_EQ(textIn(kPopup, 57602), "获得经验：5000");
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(visibleIn(kPopup, 57610 + i)) << i;
    client::CloseUI_DreamlandPassReward();

    // Four items go in but the popup has three cells under test. Tag 57613 must hold the third
    // item's count, 3, not the fourth's.
    rewards(33, {{kDew, 1}, {kCasket, 2}, {kCrystal, 3}, {16000124, 4}});
    EXPECT_NE(textIn(kPopup, 57601).find("藏宝洞"), std::string::npos);
    EXPECT_EQ(textIn(kPopup, 57602), "") << "no experience";
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(client::dreamlandCellOf(in(kPopup, 57610 + i))) << i;
    }
    EXPECT_EQ(textOf(in(kPopup, 57613)), "3") << "the third item with its count";
    client::CloseUI_DreamlandPassReward();

    struct Case {
        int eventId;
        const char* text;
    };
    // Chest event 104 and fight event 41 have texts of their own, while 15 and the negative -2
    // must give an empty line. The popup is closed after each case so that the next one starts
    // from a fresh screen.
    for (const Case& c : {Case{104, "打开宝箱，获得以下奖励"},
                         Case{41, "经过一番苦战，终于获得了宝物，并获得大量经验！"},
                         Case{15, ""}, Case{-2, ""}}) {
        rewards(c.eventId, {});
        EXPECT_EQ(textIn(kPopup, 57601), c.text) << c.eventId;
        client::CloseUI_DreamlandPassReward();
    }
}

TEST_F(DreamlandRewardsTest, AStoredRecordTurnsItsCardsWithGlowByTheRecordBits) {
    rewards(12, {});
    // Each card is item, count and place. The record 5 is binary 101, so bits 0 and 2 are set and
    // places 0 and 2 glow, while 1, 3 and 4 turn without glow.
    cards({{kDew, 1, 0}, {kCasket, 1, 1}, {kCrystal, 1, 2}, {16000124, 1, 3}, {kDew, 2, 4}}, 5);
    tapNode(in(kPopup, 57604));
    ASSERT_TRUE(rootOf(kCards));
    EXPECT_FALSE(touchable(kCards, 57711)) << "a turning card takes no touch";
    turnAll();
    for (int place = 0; place < 5; ++place) {
        EXPECT_TRUE(visibleIn(kCards, 57721 + place)) << place;
        EXPECT_EQ(glows(place), place == 0 || place == 2) << place;
    }
}

TEST_F(DreamlandRewardsTest, ATappedCardAsksForItsItemAndShowsItOnceItArrives) {
    cards({{kDew, 1, 0}});
    ASSERT_TRUE(rootOf(kCards));
    turnAll();
    EXPECT_TRUE(glows(0)) << "a single item turns with glow";
    socket.clear();
    // Tag 57713 is the third touch area counted from 57711, so the query must carry position 2 and
    // leave the get-all flag off.
    tapNode(in(kCards, 57713));
    const auto sent = socket.last<netData::stQueryFlopReward>(make_cmd(2, 132));
    EXPECT_EQ(sent.npos(), 2);
    EXPECT_FALSE(sent.bgetall());
    // A full turn's time passes without a reply and the slot must still be empty: the tap itself
    // reveals nothing.
    turnAll();
    EXPECT_FALSE(client::dreamlandCellOf(slot(2)));
    // The reply lists the known card again and adds a casket at place 2. That place maps to slot
    // 57721 + 2 = 57723, which now has a cell and is visible.
    cards({{kDew, 1, 0}, {kCasket, 3, 2}});
    turnAll();
    EXPECT_TRUE(client::dreamlandCellOf(slot(2)));
    EXPECT_TRUE(visibleIn(kCards, 57723));
}

TEST_F(DreamlandRewardsTest, BuyingAllNeedsThePriceInYuanbao) {
    cards({{kDew, 1, 0}, {kCasket, 1, 1}, {kCrystal, 1, 2}, {16000124, 1, 3}});
    EXPECT_EQ(textIn(kCards, 57703), "90") << "VIP 2's price";
    role(90).VIPLevel = 2;
    // One yuanbao short of the price of 90: the tap shows message 200014 and sends nothing. With
    // exactly 90 the same tap goes through, so the limit is inclusive.
    client::Player_GetPlayers()->yb = 89;
    socket.clear();
    tapNode(in(kCards, 57702));
    EXPECT_EQ(shown(), std::vector<int>{200014});
    EXPECT_TRUE(socket.sent().empty());
    client::Player_GetPlayers()->yb = 90;
    tapNode(in(kCards, 57702));
    EXPECT_TRUE(socket.last<netData::stQueryFlopReward>(make_cmd(2, 132)).bgetall());
    EXPECT_FALSE(visibleIn(kCards, 57702));
    EXPECT_FALSE(visibleIn(kCards, 57704));
    // Glow and visibility are separate. Place 4 has no card yet, so it gets its glow node while
    // the slot itself, 57725, stays hidden.
    for (int place = 0; place < 5; ++place) EXPECT_TRUE(glows(place)) << "four revealed: " << place;
    EXPECT_FALSE(visibleIn(kCards, 57725)) << "the fifth slot keeps its visibility";
}

TEST_F(DreamlandRewardsTest, FinishingNeedsATurnedCard) {
    // The card screen is opened with an empty list, so no card is turned. Finishing is then
    // refused with message 380238 and the screen stays.
    client::PushUI(client::UI_DreamlandReward({}, 3, 0));
    tapNode(in(kCards, 57701));
    EXPECT_EQ(shown(), std::vector<int>{380238});
    EXPECT_TRUE(rootOf(kCards));
    cards({{kDew, 1, 1}});
    turnAll();
    tapNode(in(kCards, 57701));
    // One turned card is enough. Exactly one command goes out, the screen closes without waiting
    // for a reply, and the deferred-flip flag is set afterwards.
    EXPECT_EQ(socket.commands(), std::vector<int>{make_cmd(2, 133)});
    EXPECT_FALSE(rootOf(kCards));
    EXPECT_TRUE(client::dreamlandFlipDeferred());
}

TEST_F(DreamlandRewardsTest, TheAttemptItemCountsWithinTheBag) {
    list(client::LOC.BAG, {inBag(7000000000123, 16000124, 0, 3)});
    client::PushUI(client::UI_DreamlandUsingItem());
    ASSERT_TRUE(rootOf(kItem));
    EXPECT_EQ(textIn(kItem, 57901), "沉梦珠");
    EXPECT_EQ(textIn(kItem, 57903), "3");
    EXPECT_EQ(textIn(kItem, 57904), "1");
    // The bag holds 3, so this larger plus step from 1 is cut to 3 and the shortage message
    // appears.
    tapNode(in(kItem, 57911));
    EXPECT_EQ(chosen(), 3);
    EXPECT_EQ(shownText(9006), "物品数量不足，请前往商城购买");
    EXPECT_EQ(textIn(kItem, 57905), "3");
    tapNode(in(kItem, 57908));
    EXPECT_EQ(chosen(), 1);
    // From 1 the single plus gives 2, and that is the count sent. The message names the bag
    // entry's own long id, not the item's table id 16000124.
    tapNode(in(kItem, 57910));
    tapNode(in(kItem, 57912));
    const auto sent = socket.last<netData::stBatchUseItem>(make_cmd(3, 63));
    EXPECT_EQ(sent.nitemid(), 7000000000123);
    EXPECT_EQ(sent.nitemnum(), 2);
    EXPECT_FALSE(rootOf(kItem));
}

TEST_F(DreamlandRewardsTest, WithoutTheItemPlusGivesOneAndUseSendsNothing) {
    client::PushUI(client::UI_DreamlandUsingItem());
    // With nothing in the bag the count still does not fall below 1; plus leaves it there and
    // shows the shortage message. Use then sends no command and keeps the screen open.
    tapNode(in(kItem, 57910));
    EXPECT_EQ(chosen(), 1);
    EXPECT_EQ(shown(), std::vector<int>{9006});
    tapNode(in(kItem, 57912));
    EXPECT_EQ(socket.count(make_cmd(3, 63)), 0);
    EXPECT_TRUE(rootOf(kItem));
}

TEST_F(DreamlandRewardsTest, HoldingAButtonRepeatsItsStepUntilReleaseOrLimit) {
    list(client::LOC.BAG, {inBag(7000000000124, 16000124, 0, 50)});
    client::PushUI(client::UI_DreamlandUsingItem());
    press(57910, 0);
    frames(36);  // 0.6 s
    EXPECT_EQ(chosen(), 1);
    frames(30);  // five repeats
    // After the 0.6 s delay, 30 frames are 0.5 s, so a repeat each 0.1 s takes the count from 1 to
    // 6. The bounds of 5 and 7 allow one repeat either way for frame rounding.
    const int64_t held = chosen();
    EXPECT_GE(held, 5);
    EXPECT_LE(held, 7);
    press(57910, 2);
    EXPECT_EQ(chosen(), held + 1) << "the release adds its step";
    // Another half second without a change proves that the release ended the repeating.
    frames(30);
    EXPECT_EQ(chosen(), held + 1);

    press(57909, 0);
    // The delay is followed by 2 s, about twenty repeats, far more than the seven or so steps down
    // to 1. The rest must be stopped by the lower limit.
    frames(36 + 120);
    EXPECT_EQ(chosen(), 1) << "minus stops at one";
    press(57909, 3);
    EXPECT_EQ(chosen(), 1) << "a cancel adds nothing";

    press(57911, 0);
    // One second gives about ten repeats. Single steps would reach only 11, so getting from 1 to
    // 50 shows that this button's larger step repeats too.
    frames(36 + 60);
    EXPECT_EQ(chosen(), 50) << "plus stops at the bag's count";
    EXPECT_EQ(shown().back(), 9006);
}

}  // namespace
