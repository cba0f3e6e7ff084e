// The announcement strip at the top of the screen: system messages of the scrolling kind go
// to UI_transverse, and each text scrolls once through a 400 x 35 strip on the top layer,
// right to left at 100 pixels a second after a 0.5 s wait. Texts follow one another in the
// order they were pushed: the next one enters only when the previous one has left the strip
// completely. The strip opens with the first text and closes when the last queued text has
// passed.
//
// Announcements are outside text: every text is checked as a received notice before it is
// laid out, and what fails the check shows as plain text.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "client/frame/ScreenSlot.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"
#include "engine/ui/Layout.h"

namespace client {

// One scrolling text: its moving layer and its motion.
class SystemBoardMsg {
public:
    static constexpr int kTag = 1001111;
    static constexpr float kY = 33;
    static constexpr float kMaxWidth = 3999;

    // The moving layer.
    engine::Ref<engine::Layout> mainLayer;
    // Seconds per pixel.
    double movingTime = 0.01;
    // 1 once the text has passed completely.
    std::optional<int> showAllWord;
    // The laid-out width of the text.
    float textWidth = 0;

    // Makes the moving layer at x = startX and sets its motion up: wait `delay`, move left by
    // the text's width plus the strip's width, then mark the text passed, call onPassed and
    // then onDone. The motion runs only while the layer is in the strip, so it starts when
    // the layer is added there.
    engine::Layout* createSN(const std::string& text, int length, double delay, float startX,
                             std::function<void()> onPassed, std::function<void()> onDone);
};

// The strip and its two queues; one instance for the whole run.
class SystemBoard {
public:
    static constexpr int kTag = 1001101;
    static constexpr int kBackgroundTag = 999;
    static constexpr const char* kBackgroundImage =
        "res/UIEditor/zerarurezudare/mainUI/xiaoxilan_01.png";
    static constexpr double kDelay = 0.5;

    struct Record {
        std::shared_ptr<SystemBoardMsg> obj;
        std::string sMsg;
        // The length value of the system message; carried along, not read.
        int MAX_CONTENT_CONST = 0;
        engine::Ref<engine::Layout> widget;
    };

    // The strip; none while closed.
    engine::Ref<engine::Layout> mainLayer;
    int fontWidth = 20;
    int fontNumber = 20;
    engine::Size winSize;
    float uiHeight = 35;
    std::deque<Record> showQueue;
    std::deque<Record> waitingQueue;

    // Makes the strip and returns it.
    engine::Layout* create();
    // Removes the strip with its children and clears the fields; nothing when closed.
    void close();
    // Moves the first waiting text into the strip and to the end of showQueue.
    void showNextMsg();
    // Queues one text; it enters at once when nothing is showing.
    void pushMsgSN(const std::string& text, int length);

private:
    void onPassed();
    void onDone();

    // The strip and the texts go with the screens when the frame resets or the program ends.
    ReleaseHook release_{[this] { close(); }};
};

SystemBoard& systemBoard();

// Shows the text in the strip after the texts already queued, opening the strip on the top
// layer when it is closed.
void UI_transverse(const std::string& text, int length);
void InitUI_transverse();
void UpdateUI_transverse();
void CloseUI_transverse();

// The strip closed and both queues emptied (tests).
void resetMarquee();

}  // namespace client
