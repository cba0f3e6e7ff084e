/*
 * Runs the two stage result layers: each loads its layout, slides parts in from the left and
 * counts its seconds down on the scheduler. The button and the countdown's end go through the same
 * closing method, which stops the schedule and then calls the callback given by the maker. A fail
 * layer needs create() and then init() to start, while a win layer starts within create() and
 * takes its items through set_items(). The scheduled lambdas hold the layer's this and a reference
 * to its seconds, so the schedule must end before the layer does; the destructors see to that.
 */
#include "client/instances/ResultLayers.h"

#include <algorithm>
#include <numeric>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/Placeholders.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kCountdownText = "%d秒后自动退出副本";
constexpr float kEntryDistance = 500;
constexpr float kEntrySeconds = 0.5f;
constexpr float kSlotStep = 0.3f;
constexpr int kSlotCellTag = 1;

engine::Scheduler& scheduler() { return engine::Director::instance().scheduler(); }

// A missing label, or a widget that is not a Text, is passed over silently and the countdown runs
// on. With 7 seconds left the label reads "7秒后自动退出副本".
void showSeconds(engine::Node* root, int tag, int seconds) {
    if (auto* label = dynamic_cast<engine::Text*>(FindWidByTagEx(root, tag)))
        label->setString(fillPlaceholders(kCountdownText, {std::to_string(seconds)}));
}

// Moves the node 500 px left, and after the wait shows it and brings it back in 0.5 s.
void enterFromLeft(engine::Node* node, float wait) {
    if (!node) return;
    // The end point is the node's position at the call: from x = 600 it jumps to 100, and MoveBy
    // brings it back by 500 to 600.
    const engine::Vec2 home = node->getPosition();
    node->setPosition(home.x - kEntryDistance, home.y);
    // With a wait the node is hidden, so that it is not seen standing at the shifted place;
    // without one it slides in at once.
    if (wait > 0) node->setVisible(false);
    engine::runAction(node, engine::Sequence({engine::DelayTime(wait), engine::Show(),
                                              engine::MoveBy(kEntrySeconds, {kEntryDistance, 0})}));
}

// The countdown both layers run: once a second lower the seconds and show them; at 0 stop and
// call the callback.
engine::ScheduleId startCountdown(engine::Node* root, int tag, int& seconds,
                                  std::function<void()> done) {
    // Shown right away, since the first tick comes a second later.
    showSeconds(root, tag, seconds);
    // Through the handle a tick notices that the root is gone; the seconds then still fall,
    // without a label.
    const engine::NodeHandle handle(root);
    return scheduler().schedule(
        [handle, tag, &seconds, done](float) {
            engine::Node* r = handle.get();
            --seconds;
            if (r) showSeconds(r, tag, seconds);
            // The schedule does not end itself: done has to unschedule it, or it would be called
            // again every second. From 10, the tenth tick shows 0 and calls done.
            if (seconds <= 0) done();
        },
        1);
}

}  // namespace

engine::Ref<BattleFailLayer> BattleFailLayer::create() {
    engine::Ref<BattleFailLayer> layer = engine::make<BattleFailLayer>();
    layer->ctor();
    return layer;
}

// Without the layout root_ stays null, and init() then returns false. A tap before init() finds no
// schedule and an empty quit_, so it does nothing.
void BattleFailLayer::ctor() {
    root_ = LoadUI("关卡失败");
    if (!root_) {
        engine::logError(kTag, "layout \"关卡失败\" is missing; no fail layer");
        return;
    }
    addChild(root_.get());
    if (auto* quit = dynamic_cast<engine::Widget*>(FindWidByTagEx(root_.get(), kFailQuit)))
        ScreenSlot::bindTap(quit, [this] { close_schedule_and_call_callback(); }, {.enableTouch = true});
}

bool BattleFailLayer::init(std::function<void()> quitCallback) {
    if (!quitCallback) {
        engine::logError(kTag, "BattleFailLayer: init needs its quit callback");
        return false;
    }
    quit_ = std::move(quitCallback);
    if (!root_) return false;
    schedule_ = startCountdown(root_.get(), kFailCountdown, seconds_,
                               [this] { close_schedule_and_call_callback(); });
    float wait = 0;
    for (int tag : kFailPowerButtons) {
        enterFromLeft(FindWidByTagEx(root_.get(), tag), wait);
        // Added for a missing button too, so the four starts stay at 0, 0.3, 0.6 and 0.9 s.
        wait += kSlotStep;
    }
    return true;
}

// Once the callback has run, quit_ is empty and a later call runs nothing. schedule_ is set to 0
// so that the destructor does not unschedule it a second time.
void BattleFailLayer::close_schedule_and_call_callback() {
    if (schedule_) scheduler().unschedule(schedule_);
    schedule_ = 0;
    if (std::function<void()> quit = std::move(quit_)) quit();
    quit_ = nullptr;
}

BattleFailLayer::~BattleFailLayer() {
    if (schedule_) scheduler().unschedule(schedule_);
}

engine::Ref<CopyWinLayer> CopyWinLayer::create(int kind, std::function<void()> continueCallback) {
    engine::Ref<CopyWinLayer> layer = engine::make<CopyWinLayer>();
    layer->ctor();
    layer->start(kind, std::move(continueCallback));
    return layer;
}

void CopyWinLayer::ctor() { seconds_ = 10; }

void CopyWinLayer::start(int kind, std::function<void()> continueCallback) {
    const char* layout = kind == 1 ? "关卡胜利" : "关卡胜利02";
    root_ = LoadUI(layout);
    if (!root_) {
        engine::logError(kTag, "layout \"", layout, "\" is missing; no win layer");
        // The callback is not stored yet at this point, so with a missing layout it is never
        // called; create() still returns the layer.
        return;
    }
    addChild(root_.get());
    continue_ = std::move(continueCallback);
    if (auto* go = dynamic_cast<engine::Widget*>(FindWidByTagEx(root_.get(), kWinContinue)))
        ScreenSlot::bindTap(go, [this] { close_schedule_and_call(); }, {.enableTouch = true});
    enterFromLeft(FindWidByTagEx(root_.get(), kWinImage), 0);
    // The game keeps no clear time for a stage: the label reads 0 seconds.
    if (auto* time = dynamic_cast<engine::Text*>(FindWidByTagEx(root_.get(), kWinPassTime)))
        time->setString("0秒");
    schedule_ = startCountdown(root_.get(), kWinCountdown, seconds_, [this] { close_schedule_and_call(); });
}

// Takes the layer off its parent without calling the callback; the schedule is left to the
// destructor.
void CopyWinLayer::close_and_clean() { removeFromParent(); }

void CopyWinLayer::close_schedule_and_call() {
    if (schedule_) scheduler().unschedule(schedule_);
    schedule_ = 0;
    if (std::function<void()> go = std::move(continue_)) go();
    continue_ = nullptr;
}

// Sorts indices instead of items, so that counts[k] still belongs to items[k]. Qualities 2, 5, 2
// give the order 1, 0, 2: equal ones keep their given order, and an item without base data counts
// as 0. A missing count is passed as 0.
void CopyWinLayer::set_items(const std::vector<int64_t>& items, const std::vector<int64_t>& counts) {
    if (!root_) return;
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    const auto quality = [&items](size_t k) {
        const Item_Base_Data* base = findItemBase(items[k]);
        return base ? base->nQuality : 0;
    };
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return quality(a) > quality(b); });
    float wait = 0;
    for (size_t slot = 0; slot < std::size(kWinSlots); ++slot) {
        engine::Node* box = FindWidByTagEx(root_.get(), kWinSlots[slot]);
        // The item of this slot is skipped together with its box, and the wait does not grow.
        if (!box) continue;
        if (slot >= order.size()) {
            box->setVisible(false);
            continue;
        }
        const size_t k = order[slot];
        // The cell of an earlier call goes first, or two would lie in one box.
        box->removeChildByTag(kSlotCellTag);
        if (engine::Ref<engine::ImageView> cell =
                Item_GetSender_ModelID(items[k], false, k < counts.size() ? counts[k] : 0)) {
            cell->setTag(kSlotCellTag);
            box->addChild(cell.get());
        }
        // enterFromLeft() does not hide a node whose wait is 0, so the first box is hidden here
        // until its Show step.
        box->setVisible(false);
        enterFromLeft(box, wait);
        wait += kSlotStep;
    }
}

CopyWinLayer::~CopyWinLayer() {
    if (schedule_) scheduler().unschedule(schedule_);
}

// The classes need nothing at load; the modules stand in the loader's list as they are.
void loadResultLayerModules() {}

}  // namespace client
