// The level-up and exp-item panels: the three exp items, the cap up to the next gate, what an
// item tap opens, the feeding limit, the held amount buttons with their due messages, the
// confirm, the feeding reply and the advance effect.
#include <gtest/gtest.h>

#include "MountsFixture.h"
#include "client/effects/FrameTables.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/BagCell.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace {

using namespace client;
using testsupport::MountsFixture;

// Tags looked up with FindWidByTagEx. kCap and kLeft are read on the level panel, the others on
// the exp panel held in item_.
constexpr int kCap = 502, kLeft = 34999, kMinus10 = 43877, kMinus1 = 14120, kPlus1 = 50393,
              kPlus10 = 38435, kConfirm = 61218, kExpAfter = 56612, kAmount = 38747, kBagCount = 55900;

// The level panel is passed around as a returned root, while the exp panel is kept in item_, where
// hold() and the taps look for their buttons. A test therefore has to call openItem() before it
// holds or taps.
class MountsLevelTest : public MountsFixture {
protected:
    void SetUp() override {
        MountsFixture::SetUp();
        messageRows({380173, 380174, 108004});
    }
    // Gives null when UI_Mounts_UpLevel hands out no panel, as it does while one is open; null is
    // not added to the scene.
    engine::Node* openLevel(int64_t id) {
        engine::Node* root = UI_Mounts_UpLevel(id);
        if (root) scene->addChild(root);
        frames(1);
        return root;
    }
    engine::Node* openItem(int64_t id, int64_t itemId) {
        item_ = UI_Mounts_UseExpItem(mounts().getOneMountsData(id), itemId);
        if (item_) scene->addChild(item_);
        frames(1);
        return item_;
    }
    std::string text(engine::Node* root, int tag) const {
        auto* t = dynamic_cast<engine::Text*>(FindWidByTagEx(root, tag));
        return t ? t->getString() : "<none>";
    }
    // The cell is the child tagged 1 of the slot's holder; null when the holder or the cell is
    // missing.
    CBagCell* slotCell(engine::Node* root, int slot) const {
        engine::Node* holder = FindWidByTagEx(root, slot);
        return holder ? dynamic_cast<CBagCell*>(holder->getChildByTag(1)) : nullptr;
    }
    // Holds a button for the seconds given, then lets go.
    void hold(int tag, double seconds) {
        engine::Node* button = FindWidByTagEx(item_, tag);
        ASSERT_TRUE(button);
        const engine::Vec2 at = centre(button);
        engine::input().touchBegan(0, at);
        // Counts 60 frames to the second, so a hold of 1.0 puts 60 frames between press and
        // release.
        frames(static_cast<int>(seconds * 60));
        engine::input().touchEnded(0, at);
    }
    // The system messages shown since the last look, in order.
    std::vector<int> seen() {
        std::vector<int> out;
        for (const auto& r : sysMsgRecentList()) {
            // Strictly later than the last look, so the clock must move on between a look and the
            // next message that is to be counted.
            if (r.nLastTime > lastLook_) out.push_back(r._nMsgId);
        }
        lastLook_ = engine::clock().now();
        return out;
    }

    engine::Node* item_ = nullptr;
    // Below zero, so that the first look also takes a message stamped 0.
    double lastLook_ = -1;
};

TEST_F(MountsLevelTest, TheLevelUpPanelShowsTheFirstThreeExpItemsAndTheCapToTheGate) {
    // The arguments of info are mount id, level, exp and star level; the second argument of
    // allRides is the ridden mount, 0 for none.
    allRides({info(100, 1, 30, 1)}, 0);
    holdInBag(11101, 3);
    engine::Node* root = openLevel(100);
    ASSERT_TRUE(root);
    EXPECT_FALSE(UI_Mounts_UpLevel(100)) << "nothing while open";
    std::vector<int64_t> ids;
    for (int slot : {11, 12, 13}) {
        CBagCell* cell = slotCell(root, slot);
        ASSERT_TRUE(cell) << slot;
        ids.push_back(cell->modelId());
        EXPECT_EQ(cell->getName(), std::to_string(cell->modelId()));
    }
    EXPECT_EQ(ids, (std::vector<int64_t>{11102, 11101, 11103})) << "ascending by exp";
    EXPECT_EQ(slotCell(root, 11)->num()->getString(), "0") << "a count of 0 is shown";
    EXPECT_EQ(slotCell(root, 12)->num()->getString(), "3");
    // The next gate from level 1 is level 2, so the cap is 2 and 2 − 1 = 1 level is left.
    EXPECT_EQ(text(root, kCap), "等级上限2");
    EXPECT_EQ(text(root, kLeft), "还可以升1级");
    // Levels 3 and 4 hold no gate, so the cap falls back on the top level of mount 100, which is
    // 4.
    mounts().setOneMountsData(info(100, 3, 0, 1));
    UpdateUI_Mounts_UpLevel();
    EXPECT_EQ(text(root, kCap), "等级上限4") << "no gate ahead: the top level";
    mounts().setOneMountsData(info(100, 4, 0, 1));
    UpdateUI_Mounts_UpLevel();
    // At the top level the line is a single space, unlike the "0" shown on a gate.
    EXPECT_EQ(text(root, kLeft), " ");
    // An item tap opens the exp panel; on a gate with full exp the advance panel instead.
    mounts().setOneMountsData(info(100, 1, 30, 1));
    UpdateUI_Mounts_UpLevel();
    tap(slotCell(root, 12));
    EXPECT_TRUE(GetVisibleUI_Mounts_UseExpItem());
    // 100 and 200 are the exp of levels 1 and 2, the gate's own included, and 30 is already held.
    // The 270 left at 50 an item make 5.4, rounded up to 6.
    EXPECT_EQ(mountsUseExpLimit(), 6) << "⌈(100 + 200 − 30) ÷ 50⌉";
    // Closed here so that the check after the next tap speaks for that tap alone.
    CloseUI_Mounts_UseExpItem();
    mounts().setOneMountsData(info(100, 2, 200, 1));
    UpdateUI_Mounts_UpLevel();
    EXPECT_EQ(text(root, kLeft), "还可以升0级") << "standing on its gate";
    tap(slotCell(root, 11));
    EXPECT_FALSE(GetVisibleUI_Mounts_UseExpItem());
    EXPECT_EQ(mountsAdvanceShown(), 100);
}

TEST_F(MountsLevelTest, HoldingPlusStopsAtTheBagAndReleaseAsksOnceMore) {
    allRides({info(100, 1, 30, 1)}, 0);
    holdInBag(11101, 3);
    ASSERT_TRUE(openItem(100, 11101));
    EXPECT_EQ(text(item_, kBagCount), "3");
    // The panel starts at one item: 30 held + 50 = 80 of the level's 100.
    EXPECT_EQ(text(item_, kExpAfter), "80/100");
    // Two steps take the amount from 1 to the 3 in the bag; the hold is long enough for a further
    // step, which runs into the bag's count.
    hold(kPlus1, 1.0);  // 0.6 s, then steps every 0.1 s
    EXPECT_EQ(mountsUseExpAmount(), 3);
    EXPECT_EQ(seen(), (std::vector<int>{380173})) << "the repeat stops at its due message";
    EXPECT_EQ(text(item_, kAmount), "3");
    // 30 + 3 × 50 = 180.
    EXPECT_EQ(text(item_, kExpAfter), "180/100") << "may pass the level's exp";
    // Moves the clock past the last look, so that the message of the next tap counts as new.
    frames(70);
    tap(FindWidByTagEx(item_, kPlus1));
    EXPECT_EQ(mountsUseExpAmount(), 3);
    EXPECT_EQ(seen(), (std::vector<int>{380173}));
    // 3 − 10 would be negative; the amount is held at 1.
    tap(FindWidByTagEx(item_, kMinus10));
    EXPECT_EQ(mountsUseExpAmount(), 1) << "never below 1";
    hold(kMinus1, 1.0);
    EXPECT_EQ(mountsUseExpAmount(), 1);
    // From 1 the button would reach 11, but the amount is cut to the bag's 3, and that is what the
    // confirm sends.
    tap(FindWidByTagEx(item_, kPlus10));
    tap(FindWidByTagEx(item_, kConfirm));
    const auto eat = socket.last<netData::stQueryRideEat>(make_cmd(19, 37));
    EXPECT_EQ(eat.rideid(), 100);
    EXPECT_EQ(eat.itemid(), 11101);
    EXPECT_EQ(eat.count(), 3);
    EXPECT_TRUE(GetVisibleUI_Mounts_UseExpItem()) << "open until the reply";
}

TEST_F(MountsLevelTest, AnEmptyBagAndAZeroLimitKeepTheAmountAtOne) {
    allRides({info(100, 1, 0, 1)}, 0);
    // None of 11103 is in the bag, yet the panel opens, with an amount of 1 rather than 0.
    ASSERT_TRUE(openItem(100, 11103));
    tap(FindWidByTagEx(item_, kPlus1));
    EXPECT_EQ(mountsUseExpAmount(), 1);
    EXPECT_EQ(seen(), (std::vector<int>{380173}));
    frames(70);
    tap(FindWidByTagEx(item_, kConfirm));
    EXPECT_EQ(seen(), (std::vector<int>{380173}));
    // With nothing in the bag the confirm shows the message and sends no request.
    EXPECT_EQ(socket.count(make_cmd(19, 37)), 0);
    CloseUI_Mounts_UseExpItem();
    // The pointer belongs to the panel just closed; openItem() sets it again.
    item_ = nullptr;
    // On a gate with its exp full the limit is 0: raising shows 380174; confirm sends 1.
    mounts().setOneMountsData(info(100, 2, 200, 1));
    // Two items in the bag leave room for a second one, so it is the limit of 0 that stops the
    // plus button, with a different message.
    holdInBag(11103, 2);
    ASSERT_TRUE(openItem(100, 11103));
    EXPECT_EQ(mountsUseExpLimit(), 0);
    frames(70);
    tap(FindWidByTagEx(item_, kPlus1));
    EXPECT_EQ(mountsUseExpAmount(), 1);
    EXPECT_EQ(seen(), (std::vector<int>{380174}));
    tap(FindWidByTagEx(item_, kConfirm));
    EXPECT_EQ(socket.last<netData::stQueryRideEat>(make_cmd(19, 37)).count(), 1);
}

TEST_F(MountsLevelTest, TheFeedingReplyClosesTheExpPanelAndRefreshesTheLevelPanel) {
    allRides({info(100, 1, 30, 1)}, 0);
    holdInBag(11101, 3);
    engine::Node* level = openLevel(100);
    ASSERT_TRUE(openItem(100, 11101));
    netData::stQueryRideEat_Ret refused;
    // The message id is 108000 plus the reply's code, here 108004.
    refused.set_thecode(4);
    socket.feed(make_cmd(19, 38), refused);
    EXPECT_EQ(seen(), (std::vector<int>{108004}));
    EXPECT_TRUE(GetVisibleUI_Mounts_UseExpItem()) << "a refusal keeps it open";
    // No code is set, so it reads as 0, which the handler takes as success.
    netData::stQueryRideEat_Ret ok;
    *ok.mutable_theinfo() = info(100, 2, 10, 1);
    socket.feed(make_cmd(19, 38), ok);
    EXPECT_FALSE(GetVisibleUI_Mounts_UseExpItem());
    EXPECT_TRUE(GetVisibleUI_Mounts_UpLevel());
    // Level 2 is itself a gate, so 2 − 2 = 0 levels are left; the panel opened at level 1 would
    // still say 1 without the refresh.
    EXPECT_EQ(text(level, kLeft), "还可以升0级") << "refreshed with level 2";
}

TEST_F(MountsLevelTest, TheAdvanceEffectPlaysAtTheScreenCentreOnTheRunningScene) {
    const std::string frame = R"({"Effect_Action/pet_jinjie": {"mw": 64, "mh": 64, "mwc": 1, "mhc": 1,
                                  "group": [{"t": 6, "x": 0, "y": 0, "w": 64, "h": 64}]}})";
    // The loader answers with the number of effects it read, one here.
    ASSERT_EQ(loadEffectAniText(frame, "test"), 1);
    const size_t before = scene->getChildrenCount();
    g_UplevSussecc();
    ASSERT_EQ(scene->getChildrenCount(), before + 1);
    engine::Node* effect = scene->getChildren().back().get();
    EXPECT_EQ(effect->getLocalZOrder(), 3);
    // The effect table outlives the panel and the scene node, so it is emptied before another test
    // loads its own.
    clearEffectAniTable();
}

}  // namespace
