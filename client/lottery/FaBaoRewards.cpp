/*
 * Plays a draw's result as a chain of steps: a burst effect, then the frame, halo and looping
 * effect, then the flight of the item cells, and at last the buttons. Opening prepares the slots,
 * takes the items and starts the burst; a later result clears the old cells and runs the chain
 * again on the same slots. The steps share one static state and are linked by the burst's end
 * callback and by timers of the screen. The added nodes go under the centre slot's parent, so that
 * slot positions can be used for them directly.
 */
#include "client/lottery/FaBaoRewards.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/effects/Animation.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemBase.h"
#include "client/lottery/FaBaoDraw.h"
#include "client/lottery/FaBaoLooks.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
// Where the burst and the halo stand against the centre slot.
const engine::Vec2 kBurstOffset{20, 50};
const engine::Vec2 kHaloOffset{30, 60};
// Drawing order under the slots' parent: the halo at 1, the effects and the frame at 2, the item
// cells above them at 3.
constexpr int kEffectZ = 2, kCellZ = 3, kFrameZ = 2;
// Tags of the nodes added here, by which a replay finds and removes the former ones.
constexpr int kBurstTag = 7101, kLoopTag = 7102, kHaloTag = 7103;
// The fly-in: item i waits i x 0.3 s, moves 0.6 s while growing to 1.2, then shrinks in 0.3 s.
constexpr double kFlyGap = 0.3, kFlyMove = 0.6, kFlyShrink = 0.3, kFlyPeak = 1.2;
// Taps on the again button are refused this long after a draw it sent.
constexpr double kAgainLock = 2.0;

ScreenSlot& page() {
    static ScreenSlot slot("法宝抽奖04", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("talisman result widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// The state of the open screen. The slots stay the same through replays, while items and cells
// change with each result.
struct Results {
    bool isBronze = true;
    bool isSingle = true;
    std::vector<int64_t> items;
    // The places the items fly to: the centre slot for a single draw, else the ten slots.
    std::vector<engine::NodeHandle> slots;
    // The cells made for the current result, held by handles that give null once the node is gone.
    std::vector<engine::NodeHandle> cells;
    bool againLocked = false;
    // Counts the bursts, so that the end of a burst replaced by a later one does nothing.
    int burst = 0;
};
Results& state() {
    static Results r;
    return r;
}

engine::Node* centre() { return page().need(kFBRCentre); }

// The middle of a slot in its parent's coordinates, whatever its anchor: position (100, 80),
// anchor (0, 0) and size 60 x 40 give (130, 100). With the anchor at (0.5, 0.5) it is the position
// itself.
engine::Vec2 placeOf(engine::Node* slot) {
    const engine::Size size = slot->getContentSize();
    const engine::Vec2 at = slot->getPosition();
    const engine::Vec2 anchor = slot->getAnchorPoint();
    return {at.x + (0.5f - anchor.x) * size.width, at.y + (0.5f - anchor.y) * size.height};
}

engine::Node* parentOfSlots() {
    engine::Node* c = centre();
    return c ? c->getParent() : nullptr;
}

void removeTagged(int tag) {
    if (engine::Node* parent = parentOfSlots()) parent->removeChildByTag(tag);
}

// Hides the buttons along with the frames and decorations, so that they stay away until the chain
// of effects brings them back.
void hideDecorations() {
    for (int tag : {kFBRAgain, kFBRClose, kFBRSingleFrame, kFBRTenFrame, kFBRDecorations[0], kFBRDecorations[1]})
        if (engine::Node* widget = page().need(tag)) widget->setVisible(false);
}

// Takes the old cells off the screen; a flight still running stops when its handle gives no node.
void removeCells() {
    for (const engine::NodeHandle& cell : state().cells)
        if (engine::Node* node = cell.get()) node->removeFromParent();
    state().cells.clear();
}

// How many of the items have a place to fly to.
size_t shownCount() { return std::min(state().items.size(), state().slots.size()); }

void showButtons() {
    for (int tag : {kFBRAgain, kFBRClose})
        if (engine::Node* button = page().need(tag)) button->setVisible(true);
}

// Item i's flight, driven by a timer of the screen from the start of the fly-in.
void fly(engine::NodeHandle cell, engine::Vec2 from, engine::Vec2 to, double wait) {
    // Held by shared pointer, so that copies of the callback count the same time.
    auto elapsed = std::make_shared<double>(0);
    page().timer(
        [cell, from, to, wait, elapsed](double dt) {
            engine::Node* node = cell.get();
            if (!node) return false;
            *elapsed += dt;
            const double t = *elapsed - wait;
            // Until its wait is over the cell stays at the start with scale 0, so it cannot be
            // seen.
            if (t <= 0) return true;
            // The share is capped at 1, so a long frame cannot carry the cell past its place. At t
            // = 0.3 it is 0.5: the cell is halfway and its scale is 0.6.
            const double move = std::min(1.0, t / kFlyMove);
            node->setPosition(from.x + static_cast<float>(move) * (to.x - from.x),
                              from.y + static_cast<float>(move) * (to.y - from.y));
            if (t < kFlyMove) {
                node->setScale(static_cast<float>(kFlyPeak * move));
                return true;
            }
            // From 0.6 s to 0.9 s the scale falls from 1.2 to 1; at t = 0.75 the share is 0.5 and
            // the scale 1.1. The timer ends when the share reaches 1.
            const double shrink = std::min(1.0, (t - kFlyMove) / kFlyShrink);
            node->setScale(static_cast<float>(kFlyPeak + (1.0 - kFlyPeak) * shrink));
            return shrink < 1.0;
        },
        "法宝飞入");
}

// Makes a cell for each shown item and starts its flight from the centre slot.
void flyIn() {
    engine::Node* parent = parentOfSlots();
    // The fly-in runs only with the looping effect in place, which is why burstEnded adds that
    // effect before calling here.
    if (!parent || !parent->getChildByTag(kLoopTag)) return;
    const engine::Vec2 start = placeOf(centre());
    const size_t shown = shownCount();
    for (size_t i = 0; i < shown; ++i) {
        const int64_t id = state().items[i];
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(id);
        // An item without a base row still gets a cell, only hidden, so the other cells keep their
        // places and times.
        if (!findItemBase(id)) {
            engine::logWarn(kTag, "talisman result ", id, " has no item row; its cell stays hidden");
            cell->setVisible(false);
        }
        cell->setTouchEvent();
        if (cell->bind()) cell->bind()->setVisible(false);
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition(start);
        cell->setScale(0);
        parent->addChild(cell.get(), kCellZ);
        engine::NodeHandle held(cell.get());
        state().cells.push_back(held);
        engine::Node* slot = state().slots[i].get();
        // The wait counts from 1: the first item leaves after 0.3 s, the tenth after 3 s. A slot
        // that is gone leaves the cell at the centre.
        fly(held, start, slot ? placeOf(slot) : start, static_cast<double>(i + 1) * kFlyGap);
    }
    // The buttons come 0.3 s after the last departure: at 0.6 s for one item, at 3.3 s for ten.
    // The last cell is then still on its way, as a flight takes 0.9 s.
    page().timer(
        [] {
            showButtons();
            return false;
        },
        static_cast<double>(shown) * kFlyGap + kFlyGap, std::nullopt, "法宝按钮出现");
}

// Runs when the burst is over, or at once when its effect could not be loaded. The frame follows
// the kind of draw, single or ten.
void burstEnded() {
    engine::Node* parent = parentOfSlots();
    if (!parent) return;
    for (int tag : kFBRDecorations)
        if (engine::Node* widget = page().need(tag)) widget->setVisible(true);
    if (engine::Node* frame = page().need(state().isSingle ? kFBRSingleFrame : kFBRTenFrame)) {
        frame->setLocalZOrder(kFrameZ);
        frame->setVisible(true);
    }
    const engine::Vec2 at = placeOf(centre());
    if (engine::Ref<engine::ImageView> halo = engine::ImageView::create(kFBRHaloImage)) {
        halo->setName(kFBRHaloName);
        halo->setAnchorPoint({0.5f, 0.5f});
        halo->setPosition(at.x + kHaloOffset.x, at.y + kHaloOffset.y);
        parent->addChild(halo.get(), 1, kHaloTag);
        turnHaloForever(page(), halo.get());
    }
    const std::string loop = state().isBronze ? "Effect_Action/44258_start" : "Effect_Action/44257_start";
    if (engine::Ref<engine::Node> effect =
            loadAnimation_Plus_s(loop, std::nullopt, std::nullopt, -1, {}, AnimationOwner(int64_t{1}))) {
        effect->setPosition(at.x + kBurstOffset.x, at.y + kBurstOffset.y);
        parent->addChild(effect.get(), kEffectZ, kLoopTag);
    }
    flyIn();
}

// Removes the nodes of an earlier run first; a looping effect left over would also satisfy the
// check in flyIn.
void startBurst() {
    removeTagged(kBurstTag);
    removeTagged(kLoopTag);
    removeTagged(kHaloTag);
    engine::Node* parent = parentOfSlots();
    if (!parent) return;
    // The number is raised before the effect is loaded and captured by its callback: when a replay
    // makes it 2, the end of burst 1 no longer matches.
    const int burst = ++state().burst;
    const std::string name = state().isBronze ? "Effect_Action/44258_bomb" : "Effect_Action/44257_bomb";
    engine::Ref<engine::Node> effect = loadAnimation_Plus_s(
        name, std::nullopt, std::nullopt, 0, {}, AnimationOwner(int64_t{1}),
        [burst](const AnimationOwner&, int, int, const std::any&) {
            if (page().isOpen() && state().burst == burst) burstEnded();
        });
    if (!effect) {
        // Without the effect the results still come: the burst's end follows at once.
        engine::logWarn(kTag, "no burst effect ", name);
        burstEnded();
        return;
    }
    const engine::Vec2 at = placeOf(centre());
    effect->setPosition(at.x + kBurstOffset.x, at.y + kBurstOffset.y);
    parent->addChild(effect.get(), kEffectZ, kBurstTag);
}

// Needs the slots to be filled already, since it compares the two counts. Of 12 items for ten
// places, ten are shown and the full list is still kept.
void takeItems(const std::vector<int64_t>& items) {
    state().items = items;
    if (items.size() > state().slots.size()) {
        engine::logWarn(kTag, "talisman result of ", items.size(), " items for ", state().slots.size(),
                        " places; the rest are not shown");
    }
}

// Asks for another draw of the kind on screen; the result arrives later and replays the screen.
void again() {
    if (state().againLocked) return;
    const bool bronze = state().isBronze, single = state().isSingle;
    // Despite their names, both checks let the draw go on when they return true and stop it when
    // they return false.
    if (!g_ybIsLack(bronze ? "Bronze" : "Gold", single ? 1 : 10)) return;
    if (!g_bagIsFull(single ? "one" : "ten")) return;
    // Builds the draw type from two parts: bronze single 0 + 0 = 0, bronze ten 0 + 1 = 1, gold
    // single 2 + 0 = 2, gold ten 2 + 1 = 3.
    g_sendLotteryMsg((bronze ? 0 : 2) + (single ? 0 : 1));
    // Locked only once a request has gone out, so a draw stopped by the checks above can be tried
    // again at once.
    state().againLocked = true;
    page().timer(
        [] {
            state().againLocked = false;
            return false;
        },
        kAgainLock, std::nullopt, "法宝再抽间隔");
}

}  // namespace

// While the screen is open, only the items are taken over; the kind of draw stays as it was at
// opening.
engine::Node* UI_FaBao_RewardItems(bool isBronze, bool isSingle, const std::vector<int64_t>& items) {
    if (page().isOpen()) {
        UpdateUI_FaBao_RewardItems(items);
        return nullptr;
    }
    engine::logDebug(kTag, "UI_FaBao_RewardItems ", isBronze ? "bronze " : "gold ", isSingle ? "single " : "ten ",
                     items.size(), " items");
    engine::Layout* root = page().open("the talisman results do not show");
    if (!root) return nullptr;
    page().onTap(kFBRAgain, again);
    page().onTap(kFBRClose, CloseUI_FaBao_RewardItems);
    // The reset comes before the kind is set, and the kind before the init, which picks the slots
    // by it.
    state() = Results{};
    state().isBronze = isBronze;
    state().isSingle = isSingle;
    InitUI_FaBao_RewardItems();
    takeItems(items);
    startBurst();
    return root;
}

// Collects the target slots, one for a single draw and up to ten otherwise, and hides the ten slot
// widgets. Hidden slots still give the positions to fly to.
void InitUI_FaBao_RewardItems() {
    if (!page().isOpen()) return;
    state().slots.clear();
    if (state().isSingle) {
        state().slots.emplace_back(centre());
    } else {
        for (int tag : kFBRSlots) {
            if (engine::Node* slot = page().need(tag)) state().slots.emplace_back(slot);
        }
    }
    for (int tag : kFBRSlots)
        if (engine::Node* slot = page().need(tag)) slot->setVisible(false);
    hideDecorations();
}

// Replays on the slots collected at opening: the old cells go before the new items come in, or
// both results would be on screen together.
void UpdateUI_FaBao_RewardItems(const std::vector<int64_t>& items) {
    if (!page().isOpen()) return;
    hideDecorations();
    removeCells();
    takeItems(items);
    for (int tag : kFBRSlots)
        if (engine::Node* slot = page().need(tag)) slot->setVisible(false);
    startBurst();
}

void CloseUI_FaBao_RewardItems() {
    page().close();
    state() = Results{};
}

void SetVisibleUI_FaBao_RewardItems(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_FaBao_RewardItems() { return page().visible(); }

// Leaves out handles whose cell is gone, so the result can be shorter than the list of items.
std::vector<CBagCell*> faBaoRewardCells() {
    std::vector<CBagCell*> out;
    for (const engine::NodeHandle& cell : state().cells)
        if (auto* c = dynamic_cast<CBagCell*>(cell.get())) out.push_back(c);
    return out;
}

engine::Node* faBaoRewardsRoot() { return page().root(); }

}  // namespace client
