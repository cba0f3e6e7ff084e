// The chest preview ("幻境07"): the rewards of a chest not reached yet, one item cell per
// pair of its RewardPreview, over a transparent layer that closes it on a tap outside.
#include <string>
#include <utility>
#include <vector>

#include "client/frame/ScreenSlot.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandParts.h"
#include "client/realm/DreamlandScreens.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kLayout = "幻境07";
constexpr int kPanel = 57801;
constexpr int kSlot = 57810;  // + 1..6
constexpr int kSlots = 6;
constexpr float kOutsideSize = 20000;
constexpr int kOutsideTag = 57820;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, dreamlandSlotOptions(kLayout, false));
    return slot;
}

// The chest being previewed. chestIndex counts from 0; the log line adds one to it.
struct State {
    int scene = 0;
    int chestIndex = 0;
};

State& state() {
    static State s;
    return s;
}

}  // namespace

// Null when a preview is already open or the layout fails to open. The state is set before
// InitUI_DreamRewardView, which takes no arguments and reads the scene and chest from there.
engine::Node* UI_DreamRewardView(int scene, int chestIndex) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("no dreamland chest preview");
    if (!root) return nullptr;
    state() = State{scene, chestIndex};
    InitUI_DreamRewardView();
    return root;
}

void InitUI_DreamRewardView() {
    const std::vector<std::pair<int64_t, int64_t>> pairs =
        dreamlandChestPreview(state().scene, state().chestIndex);
    // More pairs than slots is only logged: with eight pairs the first six show and the last two
    // are left out.
    if (static_cast<int>(pairs.size()) > kSlots) {
        engine::logWarn(kDreamlandTag, "chest ", state().chestIndex + 1, " of scene ",
                        state().scene, " previews ", pairs.size(), " rewards; only ", kSlots,
                        " slots show");
    }
    // Slot widgets count from 1 and pairs from 0. With three pairs, widgets 57811 to 57813 are
    // shown and filled, and 57814 to 57816 are hidden.
    for (int i = 1; i <= kSlots; ++i) {
        engine::Node* slot = page().need(kSlot + i);
        if (!slot) continue;
        const bool used = i <= static_cast<int>(pairs.size());
        slot->setVisible(used);
        if (used) dreamlandCell(slot, pairs[static_cast<size_t>(i - 1)].first,
                                pairs[static_cast<size_t>(i - 1)].second);
    }
    auto* panel = page().need<engine::Widget>(kPanel);
    engine::Node* root = page().root();
    // The closing layer takes its z order from the panel and its place from the root, so without
    // either of them it is not added.
    if (!panel || !root) return;
    // Below the panel, which takes its own touches: a tap anywhere else closes the preview.
    panel->setTouchEnabled(true);
    // Centred on the root and far larger than it, so that taps beyond the layout's own edges close
    // the preview too.
    engine::Ref<engine::Layout> outside = engine::Layout::create({kOutsideSize, kOutsideSize});
    outside->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = root->getContentSize();
    outside->setPosition(size.width / 2, size.height / 2);
    root->addChild(outside.get(), panel->getLocalZOrder() - 1, kOutsideTag);
    ScreenSlot::bindTap(outside.get(), CloseUI_DreamRewardView, {.enableTouch = true});
}

// Nothing to refresh: the rewards are drawn once, at opening.
void UpdateUI_DreamRewardView() {}
void CloseUI_DreamRewardView() { page().close(); }
void SetVisibleUI_DreamRewardView(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_DreamRewardView() { return page().visible(); }

}  // namespace client
