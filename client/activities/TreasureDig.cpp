/*
 * Runs one treasure dig, from the request through the progress bar to its ending.
 * SendMessage_28_173 asks with the bag item of the selected map, and CallBack_28_174 either
 * reports a refusal or opens the screen and pushes it. From there a repeating timer drives tick,
 * which widens the bar until the time is up and finish reports the end, or until a raised break
 * flag stops it. Both endings close the screen through a delayed CloseUI_Begin_WaBao. The screen
 * slot and one Dig record are shared by all these steps.
 */
#include "client/activities/TreasureDig.h"

#include <algorithm>

#include "about_activities_2.pb.h"
#include "client/activities/TreasureMap.h"
#include "client/activities/WelfareCells.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure-dig";
constexpr int kDigIcon = 37405, kDigBar = 37406, kDigStatus = 37407, kDigEnding = 37408;
constexpr const char* kBrokenLook = "res/UIEditor/zerarurezudare/xubao/xb_12.png";
constexpr const char* kDoneLook = "res/UIEditor/zerarurezudare/xubao/xb_12_2.png";
constexpr float kBarHeight = 19;
constexpr double kStep = 0.05;
constexpr double kOrdinaryRate = 68.8, kAdvancedRate = 43;  // px a second
constexpr double kCloseAfter = 2, kEndingPanelFor = 5;
constexpr int kIconTag = 1;

ScreenSlot& digScreen() {
    static ScreenSlot slot(kDigLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("dig widget")});
    return slot;
}

// Opening the screen sets templateId, retval, elapsed and breakFlag afresh. findRoad and
// transOtherMap outlive a dig and change only through their setters or resetTreasureDig.
struct Dig {
    bool breakFlag = false;
    bool findRoad = false;
    bool transOtherMap = false;
    int64_t templateId = 0;
    int retval = 0;
    double elapsed = 0;
};
Dig& dig() {
    static Dig d;
    return d;
}

void setBarWidth(float width) {
    if (engine::Node* bar = digScreen().find(kDigBar)) bar->setContentSize({std::min(width, kDigBarWidth), kBarHeight});
}

void shine() {
    if (engine::Node* bar = digScreen().find(kDigBar)) FUN_Shader_Shine(bar, 99999, 0.1);
}

// One-shot, since the callback returns false.
void closeLater(double seconds) {
    digScreen().timer(
        []() -> bool {
            CloseUI_Begin_WaBao();
            return false;
        },
        seconds, std::nullopt, "挖宝关闭");
}

std::optional<int64_t> bagItem(int64_t templateId) { return Item_GetItem64ID(templateId); }

// The item id is looked up again here, as only the template id is kept from the start. If the map
// is no longer in the bag, 28-175 is skipped with a warning, but the slot state and the screen
// still run to their end.
void finish() {
    Dig& d = dig();
    setImage(digScreen().find(kDigStatus), kDoneLook);
    setBarWidth(kDigBarWidth);
    if (const std::optional<int64_t> item = bagItem(d.templateId)) {
        netData::stEndTreasureRet m;
        m.set_tmpid(*item);
        send_msg(make_cmd(28, 175), m);
    } else {
        engine::logWarn(kTag, "the dig ended without a map ", d.templateId, " in the bag; 28-175 not sent");
    }
    if (const std::optional<int> slot = treasureSlotOf(d.templateId)) setWaBaoState(*slot, 0);
    shine();
    if (d.retval == 3) pushMsg(kDigRareMsg);
    // With retval 4 the ending panel replaces the progress panel after 2 s and stays for 5 s, so
    // the screen closes about 7 s after the bar fills. Other values close it after 2 s.
    if (d.retval == 4) {
        digScreen().timer(
            []() -> bool {
                show(digScreen().find(kDigProgressPanel), false);
                show(digScreen().find(kDigEnding), true);
                closeLater(kEndingPanelFor);
                return false;
            },
            kCloseAfter, std::nullopt, "挖宝结束面板");
    } else {
        closeLater(kCloseAfter);
    }
}

// One firing of the bar's 0.05 s timer, which hands over the seconds since its last firing
// (its interval and the frame's overshoot): the bar follows the time dug, whatever the frame
// rate. False ends the timer.
bool tick(double seconds) {
    Dig& d = dig();
    if (!digScreen().isOpen()) return false;
    // Tested before the time is added, so a break raised ahead of the last firing wins: finish is
    // not reached and 28-175 is not sent.
    if (d.breakFlag) {
        d.breakFlag = false;
        setImage(digScreen().find(kDigStatus), kBrokenLook);
        shine();
        closeLater(kCloseAfter);
        return false;
    }
    d.elapsed += seconds;
    const double rate = d.templateId == kAdvancedMap ? kAdvancedRate : kOrdinaryRate;
    const double full = kDigBarWidth / rate;
    // The small tolerance keeps rounding in the summed seconds from costing one more firing. Below
    // the limit the width is rate times time: after 0.5 s it is 34.4 px at the ordinary rate and
    // 21.5 px at the advanced one.
    if (d.elapsed + 1e-9 >= full) {
        finish();
        return false;
    }
    setBarWidth(static_cast<float>(rate * d.elapsed));
    return true;
}

}  // namespace

// Only raises the flag; the next tick acts on it and clears it, so digBreakFlag reads true only
// briefly. Without a visible progress panel the call does nothing.
void UI_BreakWaBao() {
    engine::Node* panel = digScreen().find(kDigProgressPanel);
    if (panel && panel->isVisible()) dig().breakFlag = true;
}
bool digBreakFlag() { return dig().breakFlag; }
bool getFindWaBaoRoad() { return dig().findRoad; }
void setFindWaBaoRoad(bool on) { dig().findRoad = on; }
bool getbTransOtherMap() { return dig().transOtherMap; }
void setbTransOtherMap(bool on) { dig().transOtherMap = on; }

void SendMessage_28_173() {
    const std::optional<int64_t> item = bagItem(getSelectTreasureID());
    if (!item) {
        engine::logWarn(kTag, "no map ", getSelectTreasureID(), " in the bag; the dig is not asked for");
        pushMsg(kNoMapItemMsg);
        return;
    }
    netData::stStartTreasureReq m;
    m.set_tmpid(*item);
    send_msg(make_cmd(28, 173), m);
}

engine::Node* getBeginWaBaoNode() { return digScreen().root(); }

// Returns null when a dig is already open or the layout fails, leaving the running dig's state
// untouched.
engine::Node* UI_Begin_WaBao(int64_t templateId, int retval) {
    if (digScreen().isOpen()) return nullptr;
    engine::Layout* root = digScreen().open("the dig screen does not open");
    if (!root) return nullptr;
    Dig& d = dig();
    d.templateId = templateId;
    d.retval = retval;
    d.elapsed = 0;
    d.breakFlag = false;
    if (engine::Node* holder = digScreen().need(kDigIcon)) {
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(templateId, true)) {
            icon->setTag(kIconTag);
            holder->addChild(icon.get());
        }
    }
    show(digScreen().need(kDigProgressPanel), true);
    show(digScreen().find(kDigEnding), false);
    // The bar takes its size from setBarWidth rather than from its image, and the anchor at its
    // lower left corner makes it grow to the right.
    if (auto* bar = digScreen().need<engine::ImageView>(kDigBar)) {
        bar->ignoreContentAdaptWithSize(false);
        bar->setAnchorPoint({0, 0});
    }
    setBarWidth(0);
    digScreen().timer(tick, kStep, std::nullopt, "挖宝进度");
    return root;
}

void CloseUI_Begin_WaBao() {
    if (!digScreen().isOpen()) return;
    // The shine is ended while the bar can still be found, before the slot closes.
    if (engine::Node* bar = digScreen().find(kDigBar)) FUN_Shader_Close(bar);
    dig().breakFlag = false;
    digScreen().close();
}

void CallBack_28_174(const netData::stStartTreasureRet& msg) {
    if (msg.retval() == 0) {
        pushMsg(kDigRefusedMsg);
        return;
    }
    // Pushed only if this call opened the screen, so a second reply during a dig does not stack it
    // twice. The non-zero retval is kept for finish, where 3 and 4 choose the special endings.
    if (engine::Node* root = UI_Begin_WaBao(getSelectTreasureID(), msg.retval())) PushUI(root);
}

// Resets the record only; an open screen stays open.
void resetTreasureDig() { dig() = {}; }

void registerTreasureDigHandlers() { registerHandler("CallBack_28_174", CallBack_28_174); }

}  // namespace client
