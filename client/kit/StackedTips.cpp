/*
 * Shows message lines as a stack whose older items are pushed upward. push() queues a line, and a
 * scheduled feed() hands one line per tick to pushNS(), which builds the item, replaces the newest
 * item or makes room above the base, and lets add() put it on screen. Each item runs its own
 * timer, whose end closes the front of showQueue. Closing an item also runs the follow-ups still
 * waiting on it, and these may call add(), so the manager takes items out of showQueue before
 * closing them. The manager's create() has to come before lines are fed, since add() does nothing
 * without the container.
 */
#include "client/kit/StackedTips.h"

#include <algorithm>
#include <utility>

#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "sysmsg";
constexpr const char* kStripPlain = "xiaoxilan_01_2.png";
constexpr float kCharWidth = 20;
constexpr float kTextDrop = 2;

// Moves its node up by dy over its duration, as a step on top of wherever the node is: moves
// that overlap (a push making room while the drift runs) add up instead of undoing each
// other.
class MoveUpBy final : public engine::IntervalAction {
public:
    MoveUpBy(float seconds, float dy) : IntervalAction(seconds), dy_(dy) {}
    void start(engine::Node* target) override {
        IntervalAction::start(target);
        // A second run must count from zero again; with the old distance left in, its first step
        // would pull the node back down.
        done_ = 0;
    }
    void update(float t) override {
        if (!target_) return;
        // With dy 30, the update at t 0.5 moves the node by 15 and the one at t 1 by the other 15.
        const float to = dy_ * t;
        target_->setPositionY(target_->getPositionY() + to - done_);
        done_ = to;
    }
    engine::ActionPtr clone() const override { return std::make_shared<MoveUpBy>(duration_, dy_); }

private:
    float dy_;
    float done_ = 0;
};

engine::IntervalPtr moveUp(float seconds, float dy) {
    return std::make_shared<MoveUpBy>(seconds, dy);
}

// The strip of one line: a one-line item follows its background type, every line of a longer
// item has the plain strip.
engine::Ref<engine::ImageView> makeStrip(std::optional<int> backGroundType, bool oneLine) {
    const std::string dir = MsgBoxItem::kStripDir;
    if (!oneLine) return engine::ImageView::create(dir + kStripPlain);
    switch (backGroundType.value_or(0)) {
        // Type 0, which also stands for no type, keeps the plain strip but invisible, so the row
        // still has a height and the text a parent.
        case 0: {
            engine::Ref<engine::ImageView> strip = engine::ImageView::create(dir + kStripPlain);
            strip->setOpacity(0);
            return strip;
        }
        case 1: return engine::ImageView::create(dir + kStripPlain);
        case 2: return engine::ImageView::create(dir + "xiaoxilan_02.png");
        case 3: return engine::ImageView::create(dir + "xiaoxilan_03.png");
        default: return engine::ImageView::create();
    }
}

// Runs a follow-up step that has not run yet, and empties it.
void runOnce(std::function<void()>& step) {
    // The step is taken out before it is called, so a call that leads back here finds it empty.
    // Both the end of a move and close() come through here, and whichever is first runs the step.
    std::function<void()> taken = std::exchange(step, nullptr);
    if (taken) taken();
}

// How far an item has risen above the base where add() puts it; 0 means it has not moved yet or
// has no container.
float containerY(const MsgBoxItem& item) {
    return item.uMainLayer ? item.uMainLayer->getPositionY() : 0;
}

}  // namespace

// ---- items ----

MsgBoxItem::~MsgBoxItem() {
    // Unlike close(), this drops follow-ups that have not run, so an item waiting on one of them
    // would not appear.
    if (uMainLayer) {
        engine::stopAllActions(uMainLayer.get());
        uMainLayer->removeFromParent();
    }
}

// Builds the strips and texts, then starts the timer last, because startLife() needs the container
// and the pieces. The item is not on screen yet; the manager's add() does that. A given text, even
// an empty one, takes the place of the row's content.
engine::Layout* MsgBoxItem::create(int id, const std::optional<std::string>& text,
                                   std::optional<int> backGroundType,
                                   std::function<void()> onTimeUp) {
    const SysMsgRow* row = findSysMsgRow(id);
    nMsgId = id;
    sMsgContent = text ? *text : (row ? row->CONTENT : std::string());
    uMainLayer = engine::Layout::create(engine::Size{0, 0});
    uMainLayer->setAnchorPoint({0.5f, 0.5f});

    std::vector<std::string> lines = Split(sMsgContent, "\n");
    std::reverse(lines.begin(), lines.end());  // built from the bottom line up
    // The width counts bytes of the whole message, not characters of one line: ten ASCII letters
    // give 200 and one three-byte Chinese character gives 60. All lines share it, both as holder
    // size and as wrap width.
    const float holderWidth = kCharWidth * static_cast<float>(sMsgContent.size());
    const bool oneLine = lines.size() == 1;
    float stripHeight = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::Ref<engine::ImageView> strip = makeStrip(backGroundType, oneLine);
        strip->setTouchEnabled(false);
        strip->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = strip->getContentSize();
        stripHeight = size.height;

        engine::Ref<engine::Layout> holder = engine::Layout::create(engine::Size{holderWidth, 0});
        holder->setAnchorPoint({0.5f, 0.5f});
        // The holder has no height and sits just below the strip's top edge; the text hangs down
        // from it.
        holder->setPosition(size.width / 2, size.height - kTextDrop);
        strip->addChild(holder.get());
        std::optional<RichTextLayout> laid =
            MMR_EditRichText_Plus(holder.get(), lines[i], "居中", 0.0f, 0.0f, holderWidth);

        // The container's origin is the bottom edge of the item. With strips 40 high, two lines
        // get their centres at 20 and 60, and nTotalRowHeight becomes 80.
        strip->setPosition(0, stripHeight / 2 + stripHeight * static_cast<float>(i));
        uMainLayer->addChild(strip.get());
        // Order matters: the strip goes in before its text pieces and the bottom line before the
        // others, because MsgBoxType9::startLife hangs the end of the item's life on index 0.
        uAllWidget.emplace_back(strip.get());
        if (laid) {
            for (const engine::Ref<engine::Node>& piece : laid->nodes) {
                uAllWidget.emplace_back(piece.get());
            }
        }
    }
    nRowNumber = static_cast<int>(lines.size());
    nTotalRowHeight = static_cast<float>(nRowNumber) * stripHeight;
    startLife(std::move(onTimeUp));
    return uMainLayer.get();
}

void MsgBoxItem::speedUp(float dy, std::function<void()> followUp) {
    if (!uMainLayer) return;
    // The slot is shared between the action and pendingFollowUps_, so close() can still run the
    // step after it has stopped the move. Slots already run stay in the list, but empty.
    auto pending = std::make_shared<std::function<void()>>(std::move(followUp));
    pendingFollowUps_.push_back(pending);
    engine::runAction(uMainLayer.get(),
                      engine::Sequence({moveUp(kSpeedUpTime, dy),
                                        engine::CallFunc([pending] { runOnce(*pending); })}));
}

void MsgBoxItem::close() {
    if (!uMainLayer) return;
    for (const engine::NodeHandle& piece : uAllWidget) {
        if (engine::Node* node = piece.get()) {
            engine::stopAllActions(node);
            node->removeFromParent();
        }
    }
    uAllWidget.clear();
    engine::Ref<engine::Layout> container = std::move(uMainLayer);
    engine::stopAllActions(container.get());
    container->removeFromParent();
    std::vector<std::shared_ptr<std::function<void()>>> pending = std::move(pendingFollowUps_);
    pendingFollowUps_.clear();
    // Follow-ups come last, when this item is fully taken down. Their moves were stopped above, so
    // without this loop a line waiting for room would be lost.
    for (const auto& slot : pending) runOnce(*slot);
}

// Items of this kind neither fade nor drift by themselves; they stand until the time is up.
void MsgBoxType8::startLife(std::function<void()> onTimeUp) {
    engine::runAction(uMainLayer.get(), engine::Sequence({engine::DelayTime(kLifeTime),
                                                          engine::CallFunc(std::move(onTimeUp))}));
}

void MsgBoxType9::startLife(std::function<void()> onTimeUp) {
    for (size_t i = 0; i < uAllWidget.size(); ++i) {
        engine::Node* piece = uAllWidget[i].get();
        if (!piece) continue;
        // Each piece fades through an action of its own, so the pieces vanish together, kLifeTime
        // plus kFadeTime after the start.
        std::vector<engine::IntervalPtr> steps{engine::DelayTime(kLifeTime),
                                               engine::FadeOut(kFadeTime)};
        // The bottom strip is the first piece; the item's time is up when it has faded.
        if (i == 0) steps.push_back(engine::CallFunc(onTimeUp));
        engine::runAction(piece, engine::Sequence(std::move(steps)));
    }
    // The drift begins with the fade and may overlap a push from speedUp(), which is why both use
    // MoveUpBy.
    engine::runAction(
        uMainLayer.get(),
        engine::Sequence({engine::DelayTime(kLifeTime),
                          engine::Spawn({moveUp(kFadeTime, kDrift), engine::FadeOut(kFadeTime)})}));
}

// ---- the manager ----

MsgBoxManager::~MsgBoxManager() { close(); }

void MsgBoxManager::create(int position) {
    // A second call keeps the existing stack and its position. After a refused position uMainLayer
    // stays empty, so create() can be tried again.
    if (uMainLayer) return;
    std::optional<engine::Vec2> point = tipsPosPoint(position);
    if (!point) {
        engine::logError(kTag, "line stack at position ", position, ", not 1 to 6; not made");
        return;
    }
    showQueue.clear();
    waitingQueueContent.clear();
    waitingQueue.clear();
    uMainLayer = engine::Layout::create();
    uMainLayer->setPosition(*point);
    uMainLayer->setLocalZOrder(kZOrder);
    PushTopUI(uMainLayer.get());
}

void MsgBoxManager::push(int id, std::optional<std::string> text) {
    waitingQueueContent.emplace_back(id, std::move(text));
    // One schedule serves the whole queue; while it runs, further lines just join the end.
    if (effectScheduler && effectScheduler->isScheduled(effectEntry)) return;
    effectScheduler = &engine::Director::instance().scheduler();
    // The weak pointer keeps the schedule from holding the manager alive. It also means that the
    // manager must be owned by a shared_ptr, or the tick finds nothing to feed.
    std::weak_ptr<MsgBoxManager> self = weak_from_this();
    effectEntry = effectScheduler->schedule(
        [self](float) {
            if (std::shared_ptr<MsgBoxManager> manager = self.lock()) manager->feed();
        },
        kFeedInterval);
}

void MsgBoxManager::feed() {
    if (!waitingQueueContent.empty()) {
        auto [id, text] = std::move(waitingQueueContent.front());
        waitingQueueContent.pop_front();
        pushNS(id, text);
    }
    // The schedule ends with the last line taken; the next push() starts a new one.
    if (waitingQueueContent.empty() && effectScheduler) {
        effectScheduler->unschedule(effectEntry);
        effectScheduler = nullptr;
        effectEntry = 0;
    }
}

void MsgBoxManager::pushNS(int id, const std::optional<std::string>& text) {
    const SysMsgRow* row = findSysMsgRow(id);
    if (!row) {
        engine::logError(kTag, "line ", id, " has no row in mydb_Sysmsg_tbl; nothing is shown");
        return;
    }
    const int kind = row->ENUM_TIPS_TYPE.value_or(0);
    if (kind != 8 && kind != 9) {
        engine::logError(kTag, "line ", id, " is of kind ", kind, ", not 8 or 9; nothing is shown");
        return;
    }
    std::shared_ptr<MsgBoxItem> item;
    if (kind == 8) {
        item = std::make_shared<MsgBoxType8>();
    } else {
        item = std::make_shared<MsgBoxType9>();
    }
    // Built before the stack is looked at, because the choices below need its final text and
    // height.
    item->create(id, text, row->BACK_GROUND_TYPE, closeOldest());

    bool waitsForRoom = false;
    if (!showQueue.empty()) {
        MsgBoxItem& newest = *showQueue.back().obj;
        const float y = containerY(newest);
        if (kind == 8) {
            if (newest.msgType == 8) {
                // A kind 8 line replaces a newest kind 8 item still at the base if id or text
                // differs. If both are the same, the old item stays and the new one is laid over
                // it.
                if (y == 0 && (newest.nMsgId != id || newest.sMsgContent != item->sMsgContent)) {
                    std::shared_ptr<MsgBoxItem> replaced = showQueue.back().obj;
                    showQueue.pop_back();
                    replaced->close();
                }
            } else if (y < item->nTotalRowHeight) {
                // A new item 80 high over a newest one risen by 30 moves the stack by 50 plus
                // kGap. A kind 8 line does not wait for that move and is added at once.
                makeRoom(item->nTotalRowHeight - y + kGap, nullptr);
            }
        } else if (y < item->nTotalRowHeight) {
            std::weak_ptr<MsgBoxManager> self = weak_from_this();
            // A kind 9 line is added when the move ends. Until then this function holds the item,
            // which is in no queue.
            makeRoom(item->nTotalRowHeight - y + kGap, [self, item] {
                if (std::shared_ptr<MsgBoxManager> manager = self.lock()) manager->add(item);
            });
            waitsForRoom = true;
        }
    }

    const auto shown = static_cast<int>(showQueue.size());
    if (shown > row->MAX_MSG) {
        // With MAX_MSG 3 and 4 items shown, the 2 oldest fade, leaving 2 and the new one. The
        // minimum matters when MAX_MSG is 0, where the sum would exceed the queue. Faded items
        // stay in showQueue and still count until they are closed.
        const int fading = std::min(shown, shown - row->MAX_MSG + 1);
        for (int i = 0; i < fading; ++i) {
            for (const engine::NodeHandle& piece :
                 showQueue[static_cast<size_t>(i)].obj->uAllWidget) {
                if (engine::Node* node = piece.get()) {
                    engine::runAction(node, engine::FadeOut(kOverflowFade));
                }
            }
        }
    }
    if (!waitsForRoom) add(item);
}

void MsgBoxManager::close() {
    if (effectScheduler) effectScheduler->unschedule(effectEntry);
    effectScheduler = nullptr;
    effectEntry = 0;
    waitingQueueContent.clear();
    // Container and queue are taken out before the items close, because a follow-up run by an
    // item's close() may call add(), which gives up when uMainLayer is empty.
    engine::Ref<engine::Layout> container = std::move(uMainLayer);
    std::deque<Shown> shown = std::move(showQueue);
    showQueue.clear();
    for (Shown& s : shown) s.obj->close();
    if (container) {
        container->removeAllChildren();
        container->removeFromParent();
    }
}

void MsgBoxManager::add(const std::shared_ptr<MsgBoxItem>& item) {
    // Either container can be gone by the time a delayed follow-up arrives.
    if (!uMainLayer || !item->uMainLayer) return;
    item->uMainLayer->setPosition(0, 0);
    uMainLayer->addChild(item->uMainLayer.get());
    showQueue.push_back({item, engine::NodeHandle(item->uMainLayer.get())});
}

void MsgBoxManager::makeRoom(float height, std::function<void()> followUp) {
    for (size_t i = 0; i < showQueue.size(); ++i) {
        // All items move equally long, so one follow-up is enough. It hangs on the front item, the
        // first that closeOldest() removes, and close() then runs it early. On an empty queue it
        // would not run at all; pushNS() calls this with at least one item shown.
        showQueue[i].obj->speedUp(height, i == 0 ? std::move(followUp) : nullptr);
    }
}

std::function<void()> MsgBoxManager::closeOldest() {
    std::weak_ptr<MsgBoxManager> self = weak_from_this();
    // The end of an item's time closes the front of the queue, which need not be that item. An
    // item closed early has its timer stopped with its actions, so it does not remove another one
    // later.
    return [self] {
        std::shared_ptr<MsgBoxManager> manager = self.lock();
        if (!manager || manager->showQueue.empty()) return;
        // This copy keeps the item alive after the pop, while its own close() is still running.
        std::shared_ptr<MsgBoxItem> oldest = manager->showQueue.front().obj;
        manager->showQueue.pop_front();
        oldest->close();
    };
}

}  // namespace client
