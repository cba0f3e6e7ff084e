/*
 * Opens a reward popup, fills it from stored state and passes control on when it closes.
 * UI_GameBackStoryAward stores the items, the text and the continuation in g_award, which
 * InitUI_GameBackStoryAward then reads to draw the cells and start the light turning.
 * CloseUI_GameBackStoryAward, also bound to the close control, empties that state and runs the
 * continuation.
 */
#include "client/story/RewardScreen.h"

#include <string>
#include <utility>

#include "client/effects/ScreenTweens.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/story/Continuation.h"
#include "client/items/BagCell.h"
#include "client/kit/RichText.h"
#include "client/story/StoryText.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kText = "恭喜你，完成引导任务获得奖励";
constexpr int kShownItems = 4;
constexpr float kTextWrap = 394;
constexpr float kLightDegreesPerFrame = 3;

struct AwardState {
    std::vector<StoryAwardItem> items;
    std::string text;
    std::function<void()> continuation;
};
AwardState g_award;

ScreenSlot& page() {
    static ScreenSlot slot("新多人副本11", {.logTag = "prologue",
                                            .missing = SlotMissingLine::isMissing("reward widget"),
                                            .tap = {.enableTouch = true}});
    return slot;
}

void fillCell(engine::Node* holder, const StoryAwardItem& item) {
    holder->setVisible(true);
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(*item.itemid);
    cell->setNumVisible(true);
    if (cell->num()) cell->num()->setString(std::to_string(*item.itemcount));
    cell->setTouchEvent();
    holder->addChild(cell.get());
}

}  // namespace

engine::Node* UI_GameBackStoryAward(std::vector<StoryAwardItem> items, std::optional<int>,
                                    std::function<void()> continuation) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("no reward screen");
    if (!root) return nullptr;
    page().onTap(kAwardCloseTag, CloseUI_GameBackStoryAward);
    // All holders start hidden and fillCell shows the ones it uses: with two complete items, tags
    // 11 and 12 show while 13 and 14 stay hidden.
    for (int i = 0; i < kShownItems; ++i) {
        if (engine::Node* holder = page().need(kAwardFirstHolderTag + i)) holder->setVisible(false);
    }
    // Must come before the Init call, which takes the items and the text from g_award.
    g_award = {std::move(items), kText, std::move(continuation)};
    InitUI_GameBackStoryAward();
    UI_Zoom(root, 0.1);
    return root;
}

void InitUI_GameBackStoryAward() {
    if (!page().isOpen()) return;
    engine::Node* light = page().need(kAwardLightTag);
    if (light) ChangeAnchor(light, 0.5, 0.5);
    const size_t shown = std::min<size_t>(g_award.items.size(), kShownItems);
    for (size_t i = 0; i < shown; ++i) {
        const StoryAwardItem& item = g_award.items[i];
        // fillCell dereferences both fields, so an incomplete item is skipped. Its place stays
        // empty and later items do not move up: if only the second of three is incomplete, holders
        // 11 and 13 show.
        if (!item.itemid || !item.itemcount) continue;
        if (engine::Node* holder = page().need(kAwardFirstHolderTag + static_cast<int>(i))) {
            fillCell(holder, item);
        }
    }
    if (engine::Node* text = page().need(kAwardTextTag)) {
        MMR_EditRichText_Plus(text, storyRun(1, 20, g_rich_color.PaleGold, g_award.text), "居中",
                              std::nullopt, std::nullopt, kTextWrap);
    }
    if (light) {
        // The timer callback holds its own reference, so the node it turns stays alive as long as
        // the callback does.
        engine::Ref<engine::Node> turning(light);
        page().timer(
            [turning] { turning->setRotation(turning->getRotation() + kLightDegreesPerFrame); },
            "转圈");
    }
}

void UpdateUI_GameBackStoryAward() {}

void CloseUI_GameBackStoryAward() {
    if (!page().isOpen()) return;
    page().close();
    // The continuation is moved out before the state is cleared and runs last, so one that opens
    // this popup again finds the page closed and keeps the state it sets.
    std::function<void()> next = std::move(g_award.continuation);
    g_award = {};
    runContinuation(next);
}

void SetVisibleUI_GameBackStoryAward(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_GameBackStoryAward() { return page().visible(); }

// Drops a pending continuation without running it.
void resetRewardScreen() { g_award = {}; }

}  // namespace client
