// The save-point reward popup: its cells, its text, its light and its one continuation.
#include "StoryFixture.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/story/RewardScreen.h"
#include "engine/ui/Text.h"

using namespace client;
using testsupport::StoryFixture;

namespace {

// Opens the reward popup with hand-made items and finds its parts by tag. The fixture keeps a
// reference to the root it pushed, and the cell, text and light lookups start from there. A popup
// that is refused returns null and leaves that reference on the first one, so the tests can go on
// looking at what is really shown.
class RewardScreenTest : public StoryFixture {
protected:
    void SetUp() override {
        StoryFixture::SetUp();
        enter(1004);
    }
    // Both fields are optional, so that a missing count can be told from a count of 0.
    static StoryAwardItem item(std::optional<int64_t> id, std::optional<int64_t> count) {
        return {id, count};
    }
    engine::Node* open(std::vector<StoryAwardItem> items, std::function<void()> next = nullptr) {
        engine::Node* root = UI_GameBackStoryAward(std::move(items), std::nullopt, std::move(next));
        // Only a popup that was really created is pushed and remembered.
        if (root) {
            PushUI(root);
            root_ = root;
        }
        return root;
    }
    // Holders count from 1 and their tags are consecutive, so holder 1 has the first tag itself.
    engine::Node* holder(int i) { return FindWidByTagInOpenAward(kAwardFirstHolderTag + i - 1); }
    engine::Node* FindWidByTagInOpenAward(int tag) {
        return root_ ? FindWidByTagEx(root_.get(), tag) : nullptr;
    }
    static void tapNode(engine::Node* node) {
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    // A counted reference: the node stays valid for lookups even after the popup has closed.
    engine::Ref<engine::Node> root_;
    // Gives the bag cell inside a holder, or null when the holder is missing or empty.
    CBagCell* cell(int i) {
        engine::Node* h = holder(i);
        if (!h) return nullptr;
        for (engine::Node* child : h->getChildren()) {
            if (auto* c = dynamic_cast<CBagCell*>(child)) return c;
        }
        return nullptr;
    }
};

TEST_F(RewardScreenTest, TheFirstFourEntriesWithBothFieldsShowInTheirHolders) {
    // Entry 2 lacks a count and entry 5 is one too many. Entry 3 must stay in holder 3 and not
    // move up into the gap.
    ASSERT_TRUE(open({item(908001, 5), item(908002, std::nullopt), item(908003, 0),
                      item(908004, 2), item(908005, 1)}));
    ASSERT_TRUE(cell(1));
    EXPECT_TRUE(holder(1)->isVisible());
    EXPECT_EQ(cell(1)->modelId(), 908001);
    EXPECT_EQ(cell(1)->num()->getString(), "5");
    EXPECT_FALSE(holder(2)->isVisible()) << "no count: a gap";
    EXPECT_EQ(cell(2), nullptr);
    ASSERT_TRUE(cell(3)) << "a count of 0 that is there still shows";
    EXPECT_EQ(cell(3)->num()->getString(), "0");
    ASSERT_TRUE(cell(4));
    EXPECT_EQ(cell(4)->modelId(), 908004);
    // This would be the tag of a fifth holder.
    EXPECT_EQ(FindWidByTagInOpenAward(kAwardFirstHolderTag + 4), nullptr);
}

TEST_F(RewardScreenTest, NoItemsShowsTheTextAndTheCloseControlOnly) {
    ASSERT_TRUE(open({}));
    for (int i = 1; i <= 4; ++i) EXPECT_FALSE(holder(i)->isVisible()) << i;
    engine::Node* text = FindWidByTagInOpenAward(kAwardTextTag);
    ASSERT_TRUE(text);
    EXPECT_NE(text->getChildByTag(1001), nullptr) << "the rich text's container";
}

TEST_F(RewardScreenTest, TheLightTurnsThreeDegreesAFrame) {
    ASSERT_TRUE(open({item(908001, 1)}));
    engine::Node* light = FindWidByTagInOpenAward(kAwardLightTag);
    ASSERT_TRUE(light);
    // With its anchor in the middle the light turns in place.
    EXPECT_FLOAT_EQ(light->getAnchorPoint().x, 0.5f);
    const float before = light->getRotation();
    frames(10, 1.0f / 30);
    // Ten frames of 3 degrees make 30.
    EXPECT_FLOAT_EQ(light->getRotation() - before, 30.0f);
    CloseUI_GameBackStoryAward();
    // The turning must stop with the popup, or its timer would go on working on a closed screen.
    EXPECT_EQ(timersNamed("转圈"), 0);
}

TEST_F(RewardScreenTest, OpeningTwiceKeepsTheFirstAndClosingRunsItsContinuationOnce) {
    int first = 0, second = 0;
    ASSERT_TRUE(open({item(908001, 1)}, [&] {
        ++first;
        // Because the popup is already closed here, a continuation can open another one without
        // being refused.
        EXPECT_FALSE(GetVisibleUI_GameBackStoryAward()) << "the root is gone first";
    }));
    // The refused call must also drop its continuation, which the count of 0 below confirms.
    EXPECT_EQ(open({item(908002, 1)}, [&] { ++second; }), nullptr);
    EXPECT_EQ(cell(1)->modelId(), 908001);
    tapNode(FindWidByTagInOpenAward(kAwardCloseTag));
    // The tap has already closed the popup, so this second close must do nothing.
    CloseUI_GameBackStoryAward();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(GetVisibleUI_GameBackStoryAward());
}

}  // namespace
