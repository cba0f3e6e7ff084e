/*
 * Runs a one-at-a-time scrolling text queue on a strip that exists only while there is text to
 * show. UI_transverse opens the strip if needed and hands the text to pushMsgSN, which builds its
 * layer and either shows it or leaves it waiting. From then on the motion of each layer drives the
 * queue: its end calls onPassed, which brings in the next text, and then onDone, which drops the
 * finished one and closes the strip once both queues are empty.
 */
#include "client/kit/Marquee.h"

#include <utility>

#include "client/frame/DebugLog.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "engine/action/Action.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImageView.h"

namespace client {

engine::Layout* SystemBoardMsg::createSN(const std::string& text, int /*length*/, double delay,
                                         float startX, std::function<void()> onPassed,
                                         std::function<void()> onDone) {
    mainLayer = engine::Layout::create();
    mainLayer->setTag(kTag);
    mainLayer->setTouchEnabled(false);
    const std::string shown = RichText_Validate(text, kRichTextNotice);
    auto laid = MMR_EditRichText_Plus(mainLayer.get(), shown, {}, std::nullopt, std::nullopt,
                                      kMaxWidth, true);
    // When the layout yields no width the text counts as 0 wide; the motion still crosses the
    // strip and ends, so the queue moves on.
    textWidth = laid && laid->width ? *laid->width : 0;
    mainLayer->setPosition(startX, kY);
    // The distance takes the text from the strip's right edge until it has left at the left.
    const float distance = textWidth + startX;
    // The record that holds this object lives until onDone, the last step of the motion.
    engine::runAction(mainLayer.get(),
                      engine::Sequence({
                          engine::DelayTime(static_cast<float>(delay)),
                          engine::MoveBy(static_cast<float>(movingTime * distance), {-distance, 0}),
                          engine::CallFunc([this, onPassed = std::move(onPassed)] {
                              showAllWord = 1;
                              if (onPassed) onPassed();
                          }),
                          engine::CallFunc([onDone = std::move(onDone)] {
                              if (onDone) onDone();
                          }),
                      }));
    return mainLayer.get();
}

engine::Layout* SystemBoard::create() {
    winSize = engine::windowSize();
    const float width = static_cast<float>(fontNumber * fontWidth);
    mainLayer = engine::Layout::create({width, uiHeight});
    mainLayer->setClippingEnabled(true);
    mainLayer->setTouchEnabled(false);
    mainLayer->setTag(kTag);
    mainLayer->setAnchorPoint({0.5f, 0.5f});
    // The window size cancels out: a width of 1136 gives 568 - 88 = 480, and the height likewise
    // always gives 525, so the strip's centre is at (480, 525) in any window.
    mainLayer->setPosition(winSize.width / 2 - (winSize.width - 960) / 2,
                           winSize.height / 2 - (winSize.height - 1050) / 2);
    engine::Ref<engine::ImageView> background = engine::ImageView::create(kBackgroundImage);
    background->setAnchorPoint({0.5f, 0.5f});
    background->setPosition(width / 2, uiHeight / 2);
    background->setTag(kBackgroundTag);
    mainLayer->addChild(background.get());
    return mainLayer.get();
}

void SystemBoard::close() {
    if (!mainLayer) return;
    // The member is emptied before the teardown, so a repeated close returns at once and
    // showNextMsg finds no strip to add to.
    engine::Ref<engine::Layout> strip = std::move(mainLayer);
    strip->removeAllChildren();
    strip->removeFromParent();
    showQueue.clear();
    waitingQueue.clear();
}

void SystemBoard::showNextMsg() {
    if (waitingQueue.empty() || !mainLayer) return;
    Record next = std::move(waitingQueue.front());
    waitingQueue.pop_front();
    mainLayer->addChild(next.widget.get());
    showQueue.push_back(std::move(next));
}

void SystemBoard::pushMsgSN(const std::string& text, int length) {
    cclog("创建新的UI层");
    Record record{std::make_shared<SystemBoardMsg>(), text, length, nullptr};
    record.widget = record.obj->createSN(
        text, length, kDelay, static_cast<float>(fontNumber * fontWidth), [this] { onPassed(); },
        [this] { onDone(); });
    waitingQueue.push_back(std::move(record));
    // With nothing showing, no motion is running that would fetch this text later, so it has to
    // enter here. It is the record just queued, hence taken from the back.
    if (showQueue.empty() && mainLayer) {
        Record entering = std::move(waitingQueue.back());
        waitingQueue.pop_back();
        mainLayer->addChild(entering.widget.get());
        showQueue.push_back(std::move(entering));
    }
}

void SystemBoard::onPassed() { showNextMsg(); }

// Relies on onPassed having run first. With A showing and B waiting, showQueue is [A, B] by now,
// so the front is still the finished A, and after the pop B keeps the strip open.
void SystemBoard::onDone() {
    if (!showQueue.empty()) {
        // The text has left the strip; its layer goes with its record.
        if (showQueue.front().widget) showQueue.front().widget->removeFromParent();
        showQueue.pop_front();
    }
    if (showQueue.empty() && waitingQueue.empty()) close();
}

SystemBoard& systemBoard() {
    // The motions' callbacks hold a pointer to this board, so it has to outlive every layer; a
    // static does.
    static SystemBoard board;
    return board;
}

void UI_transverse(const std::string& text, int length) {
    SystemBoard& board = systemBoard();
    // The strip must exist before the push, because pushMsgSN starts a text only when there is a
    // strip to hold it.
    if (!board.mainLayer) PushTopUI(board.create());
    board.pushMsgSN(text, length);
}

void InitUI_transverse() {}

void UpdateUI_transverse() {}

void CloseUI_transverse() {}

void resetMarquee() { systemBoard().close(); }

}  // namespace client
