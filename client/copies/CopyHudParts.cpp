/*
 * Pieces of a copy's HUD that work on whatever screen slot they are given: the time left, a
 * shrinking warning image, the auto-exit countdown and the exit question. They keep no state of
 * their own; the caller passes the slot and a timer id, which they replace on each start. Both the
 * auto-exit and the confirmed question end in the same 7-51 request.
 */
#include "client/copies/CopyHudParts.h"

#include <memory>
#include <string>

#include "about_equip.pb.h"
#include "client/instances/InstanceCalls.h"
#include "client/frame/Commands.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimerSeconds.h"
#include "client/kit/RichText.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr double kWarningStep = 0.02;
constexpr float kAutoExitWidth = 400;

void drawAutoExit(ScreenSlot& slot, int tag, int n) {
    if (engine::Node* text = slot.find(tag)) {
        MMR_EditRichText_Plus(text,
                              "</F1,28,255-0-0-255,noneF/>" + std::to_string(n) + "秒" +
                                  "</F1,28,255-255-255-255,noneF/>后自动退出",
                              "居中", std::nullopt, std::nullopt, kAutoExitWidth);
    }
}

}  // namespace

void leaveCopy() { send_msg(make_cmd(7, 51), netData::InsStatus()); }

void startCopyTime(ScreenSlot& slot, int& timer, int textTag, int64_t seconds) {
    auto left = std::make_shared<int64_t>(seconds);
    ScreenSlot* s = &slot;
    auto draw = [s, textTag, left] {
        if (auto* label = s->find<engine::Text>(textTag)) {
            label->setString(*left <= 0 ? std::string("00:00") : Return_BigTime_All(static_cast<double>(*left)));
        }
    };
    // Drawn before the zero check, so a time of 0 or less still shows 00:00 and leaves no timer
    // behind.
    draw();
    slot.deleteTimer(timer);
    timer = 0;
    if (*left <= 0) return;
    auto carry = std::make_shared<double>(0);
    timer = slot.timer(
        [left, draw, carry](double seconds) {
            // The whole seconds passed, so the count keeps time at any frame rate.
            *left -= takeWholeSeconds(*carry, seconds);
            draw();
            return *left > 0;
        },
        1.0, std::nullopt, "副本倒计时");
}

void showCopyWarning(ScreenSlot& slot, int& timer, int imageTag, double seconds) {
    engine::Node* image = slot.find(imageTag);
    if (!image) return;
    // A repeated warning cancels the earlier one, whose hide step would otherwise cut the new one
    // short.
    slot.deleteTimer(timer);
    image->setVisible(true);
    image->setScale(5);
    auto scale = std::make_shared<int>(5);
    const engine::NodeHandle handle(image);
    ScreenSlot* s = &slot;
    // The callbacks write through this address later, so the id must live at least as long as the
    // timer.
    int* id = &timer;
    timer = slot.timer(
        [s, id, handle, scale, seconds](double) {
            engine::Node* n = handle.get();
            if (!n) return false;
            *scale -= 1;
            n->setScale(static_cast<float>(*scale));
            // Four ticks bring the scale from 5 to 1, about 0.08 s; then the display time starts.
            if (*scale > 1) return true;
            // The hide timer's id replaces the shrink timer's in the same variable, so the owner
            // can stop either stage through it.
            auto shown = std::make_shared<double>(0);
            *id = s->timer(
                [id, handle, shown, seconds](double) {
                    *shown += 1;
                    if (*shown < seconds) return true;
                    if (engine::Node* hidden = handle.get()) hidden->setVisible(false);
                    *id = 0;
                    return false;
                },
                1.0, std::nullopt, "警告隐藏");
            return false;
        },
        kWarningStep, std::nullopt, "警告缩放");
}

void startCopyAutoExit(ScreenSlot& slot, int& timer, int textTag, int n) {
    auto left = std::make_shared<int>(n);
    if (engine::Node* text = slot.find(textTag)) text->setVisible(true);
    drawAutoExit(slot, textTag, *left);
    slot.deleteTimer(timer);
    ScreenSlot* s = &slot;
    int* id = &timer;
    timer = slot.timer(
        [s, id, textTag, left](double) {
            *left -= 1;
            // Starting at 3, the text shows 3, 2 and 1; the next tick hides it and sends the leave
            // request once.
            if (*left > 0) {
                drawAutoExit(*s, textTag, *left);
                return true;
            }
            if (engine::Node* text = s->find(textTag)) text->setVisible(false);
            leaveCopy();
            *id = 0;
            return false;
        },
        1.0, std::nullopt, "自动退出倒计时");
}

void askCopyExit(std::function<void()> close) {
    PushUI(UI_FuBen_Trips(
        "</F1,23,246-208-162-255,noneF/>确定要退出副本吗？",
        [close = std::move(close)] {
            // The request goes out before the screen closes. An empty close function is allowed.
            leaveCopy();
            if (close) close();
        },
        nullptr));
}

}  // namespace client
