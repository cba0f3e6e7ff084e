// The staged gift box on its layouts and the sample boxes: stages and claimed flags from the
// mask, requirement texts by kind, grey disabled claims, the claim request naming the opened
// stack, the stamp and the flight after a successful reply, and the close on the last stage;
// on a box whose list scrolls, rows scrolled in showing their own stages, a stage claimed while
// scrolled out stamped on its return without a flight, and the last stage read by its own bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

#include "BagDialogsFixture.h"
#include "about_package.pb.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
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
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

using namespace client;

namespace {

constexpr int kBag = 3;
constexpr int64_t kLevelBox = 939007;  // stages at levels 10, 20, 30
constexpr int64_t kRealmBox = 939008;  // realm levels 1, 2
constexpr int64_t kDayBox = 939009;    // days 1, 7
constexpr int64_t kLongBox = 958001;   // 16 stages at levels 5, 10, .. 80: the list scrolls
constexpr int kLongStages = 16;

class GiftViewTest : public testsupport::BagDialogsFixture {
protected:
    void SetUp() override {
        BagDialogsFixture::SetUp();
        loadLayouts({{"gift_box.json", 2}});
        loadDataTable("mydb_jianglibaoxiang_tbl");
        loadDataTable("mydb_jingjiexin_tbl");
        list(kBag, {wire(701, kLevelBox, kBag), wire(702, kLevelBox, kBag, 1, 0, 1),
                    wire(703, kRealmBox, kBag, 1, 0, 2), wire(704, kDayBox, kBag, 1, 0, 3),
                    wire(706, kLongBox, kBag, 1, 0, 4)});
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
        runMarkedRedraws();  // the box opens at the frame, from its last answer
    }
    void reply(int stage, int code) {
        netData::stGetGiftByIndex m;
        m.set_index(stage);
        m.set_code(code);
        socket.feed(make_cmd(3, 45), m);
        runMarkedRedraws();  // the rows redraw and the rewards fly at the frame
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

TEST_F(GiftViewTest, TheLastAnswerOfAFrameDecidesWhichBoxIsOpen) {
    const auto feed = [this](int64_t templateId) {
        netData::stQueryGiftInfo m;
        m.set_itemid(static_cast<int32_t>(templateId));
        m.set_nvalue(25);
        socket.feed(make_cmd(3, 44), m);
    };
    feed(kLevelBox);
    feed(kRealmBox);
    runMarkedRedraws();
    ASSERT_TRUE(GetGiftView_Root());
    EXPECT_EQ(giftViewStages().size(), 2u) << "the realm box, of two stages";
    feed(kLevelBox);
    feed(939999);  // not in the bag: its opening closes the open box and opens nothing
    runMarkedRedraws();
    EXPECT_FALSE(GetGiftView_Root());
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
    EXPECT_EQ(text(1), "凝气");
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
    // The same reply three times in one read: stamped, and its reward flies once, at the frame.
    netData::stGetGiftByIndex ok;
    ok.set_index(2);
    for (int i = 0; i < 3; ++i) socket.feed(make_cmd(3, 45), ok);
    EXPECT_EQ(giftViewStages()[1].claimed, 1);
    runMarkedRedraws();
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

// The long box, whose list holds fewer rows than it has stages, scrolled by a finger.
class GiftScrollTest : public GiftViewTest {
protected:
    static engine::ListView* stageList() {
        engine::Node* holder = FindWidByTag(GetGiftView_Root(), kGiftListTag, kGiftViewLayout);
        if (!holder || !holder->getParent()) return nullptr;
        for (const auto& c : holder->getParent()->getChildren()) {
            if (auto* list = dynamic_cast<engine::ListView*>(c.get())) return list;
        }
        return nullptr;
    }
    // Drags the list by dy (upward scrolls toward the last stage) in 5 px steps, one frame
    // each, lets it come to rest, and gives the most icons seen in flight meanwhile. The
    // finger starts at `from`, or on the requirement texts' column beside the cells and buttons.
    size_t drag(float dy, std::optional<engine::Vec2> from = std::nullopt) {
        engine::ListView* list = stageList();
        EXPECT_TRUE(list);
        if (!list) return 0;
        const engine::Rect view = list->worldBoundingBox();
        engine::Vec2 finger = from.value_or(
            engine::Vec2{view.minX() + 40, view.minY() + view.size.height / 2});
        size_t most = flyingIcons();
        engine::input().touchBegan(0, finger);
        const float step = dy > 0 ? 5.0f : -5.0f;
        for (float moved = 0; std::abs(moved) < std::abs(dy); moved += step) {
            finger.y += step;
            engine::input().touchMoved(0, finger);
            frames(1);
            most = std::max(most, flyingIcons());
        }
        engine::input().touchEnded(0, finger);
        for (int i = 0; i < 120; ++i) {
            frames(1);
            most = std::max(most, flyingIcons());
        }
        return most;
    }
    // The stage's row is held and lies wholly inside the list's view.
    static bool inView(int64_t stage) {
        engine::Widget* row = giftViewRow(stage);
        engine::ListView* list = stageList();
        if (!row || !list) return false;
        const engine::Rect r = row->worldBoundingBox(), view = list->worldBoundingBox();
        return r.minY() >= view.minY() - 1 && r.maxY() <= view.maxY() + 1;
    }
    static bool stamped(int64_t stage) {
        return part(stage, kGiftRowStampTag)->isVisible() &&
               !part(stage, kGiftRowClaimTag)->isVisible();
    }
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // Where the icons in flight are.
    static std::vector<engine::Vec2> flights() {
        std::vector<engine::Vec2> out;
        for (const auto& c : engine::Director::instance().runningScene()->getChildren()) {
            if (c->getScale() == 0.5f) out.push_back(c->getPosition());
        }
        return out;
    }
};

TEST_F(GiftScrollTest, AStageClaimedWhileScrolledOutIsStampedWhenItReturnsWithoutAFlight) {
    query(kLongBox, 0, 75);
    ASSERT_TRUE(GetGiftView_Root());
    ASSERT_TRUE(inView(1));
    ASSERT_FALSE(giftViewRow(kLongStages)) << "the list holds fewer rows than stages";
    socket.clear();
    tapClaim(1);
    EXPECT_EQ(socket.last<netData::stGetGiftByIndex>(make_cmd(3, 45)).index(), 1);

    // The player scrolls to the end before the reply comes.
    addBagButton();
    EXPECT_EQ(drag(2000), 0u);
    ASSERT_TRUE(inView(kLongStages));
    ASSERT_FALSE(giftViewRow(1));
    // The rows scrolled in show their own stages: 16 needs level 80 and is grey.
    auto* unmet = dynamic_cast<engine::Widget*>(part(16, kGiftRowClaimTag));
    auto* met = dynamic_cast<engine::Widget*>(part(15, kGiftRowClaimTag));
    EXPECT_FALSE(unmet->isEnabled());
    EXPECT_FALSE(unmet->isTouchEnabled());
    EXPECT_TRUE(met->isTouchEnabled());

    reply(1, 0);
    EXPECT_EQ(giftViewStages()[0].claimed, 1);
    EXPECT_EQ(flyingIcons(), 0u) << "its row is not held: nothing flies";
    EXPECT_EQ(drag(-2000), 0u) << "nor when it comes back";
    ASSERT_TRUE(inView(1));
    EXPECT_TRUE(stamped(1));
    for (int stage = 2; giftViewRow(stage); ++stage) EXPECT_FALSE(stamped(stage)) << stage;
}

TEST_F(GiftScrollTest, AClaimOfAVisibleStageFliesItsShownIconsFromTheirCells) {
    query(kLongBox, 0, 80);
    addBagButton();
    // A drag that starts on a claim button scrolls and claims nothing.
    socket.clear();
    drag(2000, centreOf(part(2, kGiftRowClaimTag)));
    EXPECT_EQ(socket.count(make_cmd(3, 45)), 0);
    ASSERT_TRUE(inView(kLongStages));
    // Every row scrolled in names, tells and shows its own stage.
    for (int stage = kLongStages; giftViewRow(stage); --stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(giftViewRow(stage)->getName(), std::to_string(stage));
        auto* text = dynamic_cast<engine::Text*>(part(stage, kGiftRowTextTag));
        EXPECT_EQ(text->getString(), std::to_string(5 * stage) + "级");
        const size_t rewards = giftRewards(giftViewStages()[stage - 1].itemAndNum).size();
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(part(stage, kGiftRowHolderTags[i])->isVisible(), i < rewards) << i;
        }
    }
    // Stage 16 names one reward: one icon flies, from its cell.
    tapClaim(kLongStages);
    reply(kLongStages, 0);
    EXPECT_TRUE(stamped(kLongStages));
    const std::vector<engine::Vec2> icons = flights();
    ASSERT_EQ(icons.size(), 1u);
    const engine::Vec2 from = centreOf(part(kLongStages, kGiftRowHolderTags[0]));
    EXPECT_NEAR(icons[0].x, from.x, 0.5f);
    EXPECT_NEAR(icons[0].y, from.y, 0.5f);

    frames(120);
    ASSERT_EQ(flyingIcons(), 0u);
    tapClaim(14);
    reply(14, 0);
    EXPECT_EQ(flyingIcons(), 4u) << "stage 14's four rewards";
}

TEST_F(GiftScrollTest, AStrayHighBitLeavesTheLastStageOpenAndItsClaimClosesTheBox) {
    // Stage k is the bit of weight 2^(k-1): bit 15 claims stage 16, a higher bit nothing.
    struct Case {
        int32_t mask;
        bool lastClaimed;
    };
    for (Case c : {Case{1 << 15, true}, Case{1 << 16, false}, Case{INT32_MIN, false}}) {
        SCOPED_TRACE(c.mask);
        query(kLongBox, c.mask, 80);
        drag(2000);
        ASSERT_TRUE(inView(kLongStages));
        EXPECT_EQ(stamped(kLongStages), c.lastClaimed);
        EXPECT_FALSE(stamped(15));
        for (const GiftStage& s : giftViewStages()) {
            EXPECT_EQ(s.claimed, s.rewardLevel == kLongStages && c.lastClaimed) << s.rewardLevel;
        }
    }

    // Stages 1 to 15 claimed and a stray bit above: 16 is the last open stage.
    query(kLongBox, ((1 << 15) - 1) | (1 << 16), 80);
    addBagButton();
    drag(2000);
    ASSERT_TRUE(inView(kLongStages));
    EXPECT_TRUE(stamped(15));
    EXPECT_FALSE(stamped(kLongStages));
    tapClaim(kLongStages);
    reply(kLongStages, 0);
    EXPECT_FALSE(GetGiftView_Root()) << "every stage claimed: the box closes";
    EXPECT_EQ(flyingIcons(), 0u) << "and nothing flies";
    frames(30);
    EXPECT_EQ(flyingIcons(), 0u);
}

}  // namespace
