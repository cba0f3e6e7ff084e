// Stacked fading tips: system messages of kinds 8 (STOP) and 9 (REPLACE) as short-lived lines
// on strip backgrounds, stacked upward from one of the six tip positions. One MsgBoxManager
// per position owns its stack; each message becomes one item of one or more lines. A kind-8
// item sits at the base and is replaced in place by the next different kind-8 message;
// otherwise a new item pushes the older ones up to make room. Every item lives 2 s; a kind-9
// item then fades for 1 s while it drifts 100 px up. When an item's time is up, the oldest
// shown item goes.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Scheduler.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"

namespace client {

// One shown message: its lines, bottom line first, each a strip with its text on it.
class MsgBoxItem {
public:
    static constexpr float kLifeTime = 2;
    static constexpr float kSpeedUpTime = 0.05f;
    static constexpr const char* kStripDir = "res/UIEditor/zerarurezudare/mainUI/";

    explicit MsgBoxItem(int msgType) : msgType(msgType) {}
    virtual ~MsgBoxItem();
    MsgBoxItem(const MsgBoxItem&) = delete;
    MsgBoxItem& operator=(const MsgBoxItem&) = delete;

    // Builds the item for message id (text replaces the row's CONTENT) on strips chosen by
    // the background type, and returns its container. onTimeUp runs when the item's time is
    // up; the timing starts when the container enters the running scene.
    engine::Layout* create(int id, const std::optional<std::string>& text,
                           std::optional<int> backGroundType, std::function<void()> onTimeUp);
    // Moves the container up by dy px over 0.05 s, then runs followUp if one is given. Moves
    // add up: a move under way and the kind-9 drift are not undone by it.
    void speedUp(float dy, std::function<void()> followUp = nullptr);
    // Removes every piece and the container, and ends the item's timing. A follow-up step
    // still waiting for a move runs at once, so the message it adds is not lost.
    void close();

    engine::Ref<engine::Layout> uMainLayer;
    // Every piece: for each line, its strip followed by the line's text pieces.
    std::vector<engine::NodeHandle> uAllWidget;
    int nRowNumber = 0;
    float nTotalRowHeight = 0;
    int nMsgId = 0;
    std::string sMsgContent;
    int msgType;

protected:
    // Starts the timing actions on the built pieces.
    virtual void startLife(std::function<void()> onTimeUp) = 0;

private:
    // Follow-up steps of moves under way; each is emptied when it has run.
    std::vector<std::shared_ptr<std::function<void()>>> pendingFollowUps_;
};

// A kind-8 line: its callback runs 2 s after it was added, without a fade.
class MsgBoxType8 final : public MsgBoxItem {
public:
    MsgBoxType8() : MsgBoxItem(8) {}
    int runState = 1;

protected:
    void startLife(std::function<void()> onTimeUp) override;
};

// A kind-9 line: after 2 s every piece fades over 1 s while the container drifts 100 px up
// and fades; the callback runs when the bottom strip has faded.
class MsgBoxType9 final : public MsgBoxItem {
public:
    static constexpr float kFadeTime = 1;
    static constexpr float kDrift = 100;
    MsgBoxType9() : MsgBoxItem(9) {}

protected:
    void startLife(std::function<void()> onTimeUp) override;
};

class MsgBoxManager : public std::enable_shared_from_this<MsgBoxManager> {
public:
    static constexpr int kZOrder = 10000;
    static constexpr float kFeedInterval = 0.1f;
    static constexpr float kOverflowFade = 0.05f;
    static constexpr float kGap = 5;

    struct Shown {
        std::shared_ptr<MsgBoxItem> obj;
        engine::NodeHandle uWidget;
    };

    MsgBoxManager() = default;
    ~MsgBoxManager();
    MsgBoxManager(const MsgBoxManager&) = delete;
    MsgBoxManager& operator=(const MsgBoxManager&) = delete;

    // Makes the container on the position's point (Z order 10000) and puts it on the top
    // layer; nothing when the container exists, or (with a log line) for a position outside
    // 1..6.
    void create(int position);
    // Queues a message; the feeder shows one per 0.1 s, the first 0.1 s after it came.
    void push(int id, std::optional<std::string> text);
    // Shows one message at once.
    void pushNS(int id, const std::optional<std::string>& text);
    // Removes the container with all its items and stops the feeder.
    void close();

    engine::Ref<engine::Layout> uMainLayer;
    std::deque<Shown> showQueue;
    std::deque<std::pair<int, std::optional<std::string>>> waitingQueueContent;
    // Made empty with the other lists; nothing puts anything in it.
    std::deque<std::pair<int, std::optional<std::string>>> waitingQueue;
    engine::Scheduler* effectScheduler = nullptr;
    engine::ScheduleId effectEntry = 0;

private:
    void feed();
    void add(const std::shared_ptr<MsgBoxItem>& item);
    // Makes room for an item: every shown item moves up so that the newest one sits kGap px
    // above the item's top. The oldest item runs followUp when its move has ended.
    void makeRoom(float height, std::function<void()> followUp);
    // The callback every item gets: closes the oldest shown item.
    std::function<void()> closeOldest();
};

}  // namespace client
