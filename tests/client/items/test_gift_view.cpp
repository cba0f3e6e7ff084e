// The staged gift box on its layouts and the sample boxes: stages and claimed flags from the
// mask, requirement texts by kind, grey disabled claims, the claim request naming the opened
// stack, the stamp and the flight after a successful reply, and the close on the last stage.
#include <gtest/gtest.h>

#include "BagDialogsFixture.h"
#include "about_package.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/GiftView.h"
#include "client/items/ItemMsg.h"
#include "client/skills/SkillBar.h"
#include "client/support/TapWidget.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

constexpr int kBag = 3;
constexpr int64_t kLevelBox = 939007;  // stages at levels 10, 20, 30
constexpr int64_t kRealmBox = 939008;  // realm levels 1, 2
constexpr int64_t kDayBox = 939009;    // days 1, 7

class GiftViewTest : public testsupport::BagDialogsFixture {
protected:
    void SetUp() override {
        BagDialogsFixture::SetUp();
        loadLayouts({{"gift_box.json", 2}});
        loadDataTable("mydb_jianglibaoxiang_tbl");
        loadDataTable("mydb_jingjiexin_tbl");
        list(kBag, {wire(701, kLevelBox, kBag), wire(702, kLevelBox, kBag, 1, 0, 1),
                    wire(703, kRealmBox, kBag, 1, 0, 2), wire(704, kDayBox, kBag, 1, 0, 3)});
    }
    void TearDown() override {
        resetGiftView();
        BagDialogsFixture::TearDown();
    }
    void query(int64_t templateId, int mask, int value) {
        netData::stQueryGiftInfo m;
        m.set_itemid(static_cast<int32_t>(templateId));
        m.set_state(mask);
        m.set_nvalue(value);
        socket.feed(make_cmd(3, 44), m);
    }
    void reply(int stage, int code) {
        netData::stGetGiftByIndex m;
        m.set_index(stage);
        m.set_code(code);
        socket.feed(make_cmd(3, 45), m);
    }
    static engine::Node* part(int64_t stage, int tag) {
        engine::Widget* row = giftViewRow(stage);
        return row ? FindWidByTag(row, tag, kGiftRowLayout) : nullptr;
    }
    static void tapClaim(int64_t stage) {
        engine::Node* claim = part(stage, kGiftRowClaimTag);
        ASSERT_TRUE(claim);
        const engine::Rect box = claim->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    // A bag button for the flights; the icons that fly are counted as scene children.
    void addBagButton() {
        bar_ = engine::Layout::create();
        engine::Ref<engine::Layout> bag = engine::Layout::create(engine::Size{40, 40});
        bag->setTag(15480);
        bar_->addChild(bag.get());
        engine::Director::instance().runningScene()->addChild(bar_.get());
        setMainSkillNode(bar_.get());
    }
    // The icons in flight: the scene's children at half size.
    static size_t flyingIcons() {
        size_t n = 0;
        for (const auto& c : engine::Director::instance().runningScene()->getChildren()) {
            n += c->getScale() == 0.5f;
        }
        return n;
    }
    engine::Ref<engine::Layout> bar_;
};

TEST_F(GiftViewTest, TheMaskMarksStagesByTheirOwnBitOnly) {
    // 5 = stages 1 and 3; 8 is a bit beyond the three stages and claims nothing.
    struct Case {
        int mask;
        std::vector<int> claimed;
    };
    for (const Case& c : {Case{5, {1, 0, 1}}, Case{8, {0, 0, 0}}, Case{2 | 8, {0, 1, 0}}}) {
        SCOPED_TRACE(c.mask);
        query(kLevelBox, c.mask, 25);
        ASSERT_TRUE(GetGiftView_Root());
        std::vector<int> flags;
        for (const GiftStage& s : giftViewStages()) flags.push_back(s.claimed);
        EXPECT_EQ(flags, c.claimed);
        for (int stage = 1; stage <= 3; ++stage) {
            const bool claimed = c.claimed[stage - 1] == 1;
            EXPECT_EQ(part(stage, kGiftRowStampTag)->isVisible(), claimed) << stage;
            EXPECT_EQ(part(stage, kGiftRowClaimTag)->isVisible(), !claimed) << stage;
        }
    }
}

TEST_F(GiftViewTest, RowsShowRequirementsRewardsAndGreyUnmetClaims) {
    query(kLevelBox, 0, 20);
    ASSERT_TRUE(GetGiftView_Root());
    auto text = [](int64_t stage) {
        auto* t = dynamic_cast<engine::Text*>(part(stage, kGiftRowTextTag));
        return t ? t->getString() : "(none)";
    };
    EXPECT_EQ(text(1), "10级");
    auto* met = dynamic_cast<engine::Widget*>(part(2, kGiftRowClaimTag));
    auto* unmet = dynamic_cast<engine::Widget*>(part(3, kGiftRowClaimTag));
    EXPECT_TRUE(met->isTouchEnabled()) << "20 of 20 is met";
    EXPECT_FALSE(unmet->isTouchEnabled());
    EXPECT_FALSE(unmet->isEnabled());
    // Stage 1 names five rewards: four shown; stage 2 one, the other holders hidden.
    for (int tag : kGiftRowHolderTags) EXPECT_TRUE(part(1, tag)->isVisible()) << tag;
    EXPECT_TRUE(part(2, 11)->isVisible());
    EXPECT_FALSE(part(2, 12)->isVisible());
    auto cell = [](int64_t stage, int holder) {
        for (const auto& c : part(stage, holder)->getChildren()) {
            if (auto* b = dynamic_cast<CBagCell*>(c.get())) return b;
        }
        return static_cast<CBagCell*>(nullptr);
    };
    EXPECT_TRUE(cell(1, 11)->num()->isVisible()) << "a count of 2 shows";
    EXPECT_FALSE(cell(1, 12)->num()->isVisible()) << "a count of 1 does not";
    EXPECT_FLOAT_EQ(cell(1, 11)->getScale(), kGiftCellScale);

    resetGiftView();
    query(kRealmBox, 0, 1);
    EXPECT_EQ(text(1), "炼气");
    EXPECT_EQ(text(2), "筑基");
    resetGiftView();
    query(kDayBox, 0, 3);
    EXPECT_EQ(text(2), "第7天");
    EXPECT_EQ(giftTitleImage(g_rewardType.Day), "res/UIEditor/zerarurezudare/beibao/lb_01.png");
}

TEST_F(GiftViewTest, ClaimsNameTheOpenedStackAndTheReplyStampsAndFlies) {
    sendMsg_UseItem(702);  // the player opened the second stack
    query(kLevelBox, 0, 30);
    EXPECT_EQ(giftViewItemId(), 702);
    socket.clear();
    tapClaim(2);
    auto sent = socket.last<netData::stGetGiftByIndex>(make_cmd(3, 45));
    EXPECT_EQ(sent.itemid(), 702);
    EXPECT_EQ(sent.index(), 2);
    EXPECT_TRUE(part(2, kGiftRowClaimTag)->isVisible()) << "nothing changes before the reply";

    reply(2, 1);  // refused
    EXPECT_EQ(shown(), std::vector<int>{kGiftResultBase + 1});
    EXPECT_EQ(giftViewStages()[1].claimed, 0);

    addBagButton();
    reply(2, 0);
    EXPECT_EQ(giftViewStages()[1].claimed, 1);
    EXPECT_TRUE(part(2, kGiftRowStampTag)->isVisible());
    EXPECT_EQ(flyingIcons(), 1u) << "stage 2's one reward flies";
}

TEST_F(GiftViewTest, WithoutAUsedStackTheFirstRecordIsNamedAndTheLastClaimCloses) {
    query(kLevelBox, 1 | 2, 30);
    EXPECT_EQ(giftViewItemId(), 701);
    addBagButton();
    reply(3, 0);
    EXPECT_FALSE(GetGiftView_Root()) << "every stage claimed: the box closes";
    EXPECT_EQ(flyingIcons(), 0u) << "and nothing flies";
}

TEST_F(GiftViewTest, NothingOpensWithoutTheBoxOrItsStages) {
    query(kLevelBox, 0, 1);
    ASSERT_TRUE(GetGiftView_Root());
    remove(701, kBag);
    remove(702, kBag);
    query(kLevelBox, 0, 1);
    EXPECT_FALSE(GetGiftView_Root()) << "an open box closes first, and none is in the bag";
    EXPECT_FALSE(UI_GetGiftView(testsupport::kScroll, 0, 1));
    list(kBag, {wire(705, testsupport::kScroll, kBag)});
    EXPECT_FALSE(UI_GetGiftView(testsupport::kScroll, 0, 1)) << "no stages";
    EXPECT_GT(log.count("has no stages"), 0);
    EXPECT_EQ(giftRewards("908001:2|bad|x:1|939002:3"),
              (std::vector<std::pair<int64_t, int64_t>>{{908001, 2}, {939002, 3}}));
}

}  // namespace
