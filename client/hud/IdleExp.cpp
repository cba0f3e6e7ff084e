/*
 * Runs the idle-play dialogs, the marker and the panel, each in a ScreenSlot found by its layout
 * name. A constructor opens its slot, binds the taps, draws the texts and returns the root; the
 * hooks installed at the end pass that root to PushUI. Figures, dot counters and timer handles
 * live in one shared State that outlasts closing, so a reopened screen goes on from the old dot
 * step. resetIdleExp closes the screens first and clears that State last.
 */
#include "client/hud/IdleExp.h"

#include <cstdio>
#include <memory>
#include <vector>

#include "about_logic_4.pb.h"
#include "about_trade.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/hud/AutoFight.h"
#include "client/hud/CrossServerHud.h"
#include "client/hud/SystemSet.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapRules.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "idleexp";
constexpr int kCmdEnterIdleMap = make_cmd(2, 121);
constexpr int kCmdTransmove = make_cmd(4, 51);
constexpr int kCmdOnlineExp = make_cmd(2, 215);
// The wrap widths go to MMR_EditRichText_Plus as its last argument, one for each kind of text.
constexpr float kLineWrap = 400;
constexpr float kTimeOverWrap = 360;
constexpr float kFigureWrap = 180;
constexpr float kOffLineWrap = 358;
constexpr const char* kLeft = "左对齐";
// The panel counts a minute when its dot counter reaches this modulo 60.
constexpr int64_t kMinuteBeat = 55;

ScreenSlot& slotOf(const char* layout) {
    // One slot per layout name; the names are the constants above.
    static std::vector<std::unique_ptr<ScreenSlot>> slots;
    // The slots are held by pointer, so a reference handed out earlier stays valid when the vector
    // grows for a new layout.
    for (auto& s : slots) {
        if (s->layout() == layout) return *s;
    }
    slots.push_back(std::make_unique<ScreenSlot>(
        layout, SlotOptions{.logTag = kTag,
                            .missing = SlotMissingLine::isMissing("widget"),
                            .tap = {.enableTouch = true}}));
    return *slots.back();
}
ScreenSlot& sendSlot() { return slotOf(kGuaJiSendLayout); }
ScreenSlot& overSlot() { return slotOf(kGuaJiTimeOverLayout); }
ScreenSlot& markerSlot() { return slotOf(kBubblePointLayout); }
ScreenSlot& panelSlot() { return slotOf(kBubblePoint1Layout); }
ScreenSlot& offSlot() { return slotOf(kOffLineGainLayout); }

// Closing a screen resets only its timer handle here. The dot counters run on across openings, and
// the minutes and the rate are overwritten when the panel next opens.
struct State {
    int64_t markerDots = 0;
    int markerTimer = 0;
    int64_t minutes = 0;
    int64_t perMinute = 0;
    int64_t panelDots = 0;
    int panelTimer = 0;
    int64_t offExp = 0;
    int64_t offGold = 0;
};

State& state() {
    static State s;
    return s;
}

// Lights the dots up to the counter's step and hides the rest: counters 0, 1 and 2 show one, two
// and three dots, and 3 starts again with one. A dot that is not in the layout is skipped.
void showDots(ScreenSlot& slot, const int (&tags)[3], int64_t counter) {
    const int64_t step = counter % 3;
    for (int i = 0; i < 3; ++i) {
        if (engine::Node* dot = slot.find(tags[i])) dot->setVisible(i <= step);
    }
}

// The type is the button's place, 0 for the first line and 1 for the second; no monster id is
// sent. The dialog closes at once, without waiting for a reply.
void sendIdleMap(int type) {
    netData::stQueryEnterGJMapWithDiff request;
    request.set_type(type);
    send_msg(kCmdEnterIdleMap, request);
    CloseUI_GuaJiSend();
}

std::string figureRun(const std::string& value) {
    return "</F01,20," + std::string(g_rich_color.Green) + ",noneF/>" + value;
}

void drawFigure(int tag, const std::string& value) {
    if (engine::Node* w = panelSlot().need(tag)) {
        MMR_EditRichText_Plus(w, figureRun(value), kLeft, std::nullopt, std::nullopt, kFigureWrap);
    }
}

// Reads both figures from State, so they must be stored before the call. With 10 minutes at 50 a
// minute it draws 00:10 and 500, and one minute later 00:11 and 550.
void drawTimeAndTotal() {
    const State& s = state();
    drawFigure(kBubblePoint1TimeTag, idleTimeText(s.minutes));
    // 64 bits: a large rate over many minutes stays exact.
    drawFigure(kBubblePoint1TotalTag, std::to_string(s.perMinute * s.minutes));
}

// Gives the two monster ids for the role's level, in the order of the dialog's lines. A cell of
// "101|102" gives 101 and 102, further parts are ignored, and a missing row, an empty cell or an
// unreadable id gives nothing.
std::optional<std::pair<int64_t, int64_t>> choiceMonsters() {
    const int64_t level = mainRoleLevel();
    const DataTable* table = findDataTable("mydb_guaji_tbl");
    // A missing table and a missing row end in the same way, as a row pointer of null.
    const DataRow* row = table ? table->row(level) : nullptr;
    if (!row) {
        engine::logInfo(kTag, "no idle-map row for level ", level, "; no choice lines");
        return std::nullopt;
    }
    const std::string text = row->text("chMoster");
    if (text.empty()) return std::nullopt;  // the number 0: nothing suits the level
    const std::vector<std::optional<double>> ids = SplitForInt(text, "|");
    if (ids.size() < 2 || !ids[0] || !ids[1]) {
        engine::logWarn(kTag, "idle-map row of level ", level, " holds \"", text,
                        "\", not two monster ids; no choice lines");
        return std::nullopt;
    }
    return std::make_pair(static_cast<int64_t>(*ids[0]), static_cast<int64_t>(*ids[1]));
}

}  // namespace

// For example, 135 minutes are 2 hours and a rest of 15, written "02:15", and 6000 minutes give
// "100:00". The width of two is only a minimum.
std::string idleTimeText(int64_t minutes) {
    const int64_t hours = minutes / 60;
    const int64_t rest = minutes - 60 * hours;
    // Two 64-bit numbers of up to 20 characters each, the colon and the end mark need 42
    // characters, so 48 hold the longest result.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>(rest));
    return buf;
}

std::optional<std::string> guaJiLineText(int64_t monsterId) {
    const DataTable* monsters = findDataTable("wx2_mydb_monster_tbl");
    const DataRow* m = monsters ? monsters->row(monsterId) : nullptr;
    if (!m) return std::nullopt;
    std::string name = m->text("MonsterName");
    // Only the part before the first underscore is shown: "Wolf_12" becomes "Wolf", and a name
    // without an underscore stays whole.
    if (const size_t cut = name.find('_'); cut != std::string::npos) name.resize(cut);
    return "</F0,20,246-208-162-255,noneF/>" + m->text("MapName") + "一一" + name +
           "</F0,20,239-116-3-255,noneF/>(" + std::to_string(m->integer("Level")) + "级)";
}

// The full-screen mode is switched on only after the layout has opened, so a refused or failed
// opening leaves it alone. InitUI_GuaJiSend may draw no lines, and the dialog still opens with its
// taps bound.
engine::Node* UI_GuaJiSend() {
    if (sendSlot().isOpen()) return nullptr;
    engine::Node* root = sendSlot().open("no idle-map dialog");
    if (!root) return nullptr;
    sendSlot().onTap(kGuaJiCloseTag, CloseUI_GuaJiSend);
    sendSlot().onTap(kGuaJiFirstTag, [] { sendIdleMap(0); });
    sendSlot().onTap(kGuaJiSecondTag, [] { sendIdleMap(1); });
    InitUI_GuaJiSend();
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

// Draws both choice lines or neither: the two texts are made before the first widget is touched,
// so one unknown monster leaves both lines as the layout has them.
void InitUI_GuaJiSend() {
    const auto pair = choiceMonsters();
    if (!pair) return;
    const std::optional<std::string> first = guaJiLineText(pair->first);
    const std::optional<std::string> second = guaJiLineText(pair->second);
    if (!first || !second) {
        engine::logWarn(kTag, "idle monsters ", pair->first, " and ", pair->second,
                        " are not both known; no choice lines");
        return;
    }
    if (engine::Node* line = sendSlot().need(kGuaJiLine1Tag)) {
        MMR_EditRichText_Plus(line, *first, {}, std::nullopt, std::nullopt, kLineWrap);
    }
    if (engine::Node* line = sendSlot().need(kGuaJiLine2Tag)) {
        MMR_EditRichText_Plus(line, *second, {}, std::nullopt, std::nullopt, kLineWrap);
    }
}

void UpdateUI_GuaJiSend() {}

void CloseUI_GuaJiSend() {
    // The early return matters for the mode below: resetIdleExp calls this whether or not the
    // dialog is open, and a closed dialog must not switch off a full-screen mode that it did not
    // switch on.
    if (!sendSlot().isOpen()) return;
    sendSlot().close();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
}

void SetVisibleUI_GuaJiSend(bool visible) { sendSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_GuaJiSend() { return sendSlot().visible(); }

engine::Node* UI_GuaJiTimeOver() {
    if (overSlot().isOpen()) return nullptr;
    engine::Node* root = overSlot().open("no idle time-over dialog");
    if (!root) return nullptr;
    // The tap captures nothing and builds its request after the close, so it needs nothing from
    // the closed dialog.
    overSlot().onTap(kGuaJiTimeOverButtonTag, [] {
        CloseUI_GuaJiTimeOver();
        netData::stQueryTransmove request;
        request.set_mapid(kIdleExpCityMap);
        send_msg(kCmdTransmove, request);
    });
    if (engine::Node* text = overSlot().need(kGuaJiTimeOverTextTag)) {
        MMR_EditRichText_Plus(text, "您今日挂机时间已用完，今日无法继续挂机", kLeft, std::nullopt,
                              std::nullopt, kTimeOverWrap);
    }
    return root;
}

void CloseUI_GuaJiTimeOver() { overSlot().close(); }

engine::Node* UI_BubblePoint() {
    if (markerSlot().isOpen()) return nullptr;
    engine::Node* root = markerSlot().open("no idle-experience marker");
    if (!root) return nullptr;
    root->setLocalZOrder(kBubblePointZOrder);
    markerSlot().onTap(kBubblePointButtonTag,
                       [] { send_msg(kCmdOnlineExp, netData::stOnlineExpTab()); });
    // Draws the present step at once instead of leaving the layout's dots until the timer runs.
    // The counter is not moved here, so the first tick draws the same step again and then counts
    // on.
    showDots(markerSlot(), kBubblePointDotTags, state().markerDots);
    state().markerTimer = markerSlot().timer(
        [](double) {
            State& s = state();
            showDots(markerSlot(), kBubblePointDotTags, s.markerDots);
            ++s.markerDots;
        },
        1.0, std::nullopt, "挂机logo动画");
    return root;
}

// The timer goes before the screen whose dots it draws. Its handle returns to 0, so a second close
// does not pass the old one again.
void CloseUI_BubblePoint() {
    markerSlot().deleteTimer(state().markerTimer);
    state().markerTimer = 0;
    markerSlot().close();
}

void SetVisibleUI_BubblePoint(bool visible) { markerSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_BubblePoint() { return markerSlot().visible(); }

engine::Node* UI_BubblePoint1(std::optional<int64_t> minutes, std::optional<int64_t> expPerMinute) {
    if (minutes && expPerMinute) {
        engine::logDebug(kTag, "UI_BubblePoint1 ", *minutes, " ", *expPerMinute);
    }
    // Both figures are needed because the total is their product. An open panel is left with its
    // own figures.
    if (!minutes || !expPerMinute || panelSlot().isOpen()) return nullptr;
    engine::Node* root = panelSlot().open("no idle-experience panel");
    if (!root) return nullptr;
    panelSlot().onTap(kBubblePoint1CloseTag, CloseUI_BubblePoint1);
    State& s = state();
    // Stored before the drawing calls below, which read them back from State. The rate is drawn
    // only here, since nothing changes it while the panel is open.
    s.minutes = *minutes;
    s.perMinute = *expPerMinute;
    drawFigure(kBubblePoint1PerMinuteTag, std::to_string(s.perMinute));
    drawTimeAndTotal();
    s.panelTimer = panelSlot().timer(
        [](double) {
            State& st = state();
            showDots(panelSlot(), kBubblePoint1DotTags, st.panelDots);
            ++st.panelDots;
            // The counter is raised before the test, so ticks 55, 115 and 175 of a run add a
            // minute. Closing keeps the counter: a panel closed at 50 and opened again adds its
            // first minute after 5 ticks.
            if (st.panelDots % 60 == kMinuteBeat) UpdateUI_BubblePoint1();
        },
        1.0, std::nullopt, "挂机04动画");
    return root;
}

// Setting the minutes to 0 draws 00:00 and a total of 0, but leaves the dot counter alone, so the
// next minute can come after fewer than 60 ticks.
void UpdateUI_BubblePoint1(std::optional<int64_t> minutes) {
    if (!panelSlot().isOpen()) return;
    State& s = state();
    if (!minutes) {
        ++s.minutes;
    } else if (*minutes == -1) {
        s.minutes = 0;
    }
    drawTimeAndTotal();
}

void CloseUI_BubblePoint1() {
    panelSlot().deleteTimer(state().panelTimer);
    state().panelTimer = 0;
    panelSlot().close();
}

void SetVisibleUI_BubblePoint1(bool visible) { panelSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_BubblePoint1() { return panelSlot().visible(); }

engine::Node* UI_OffLineGain(const std::string& text, int64_t exp, int64_t gold) {
    engine::logDebug(kTag, "UI_OffLineGain ", exp, " ", gold);
    if (offSlot().isOpen()) return nullptr;
    engine::Node* root = offSlot().open("no offline-gain dialog");
    if (!root) return nullptr;
    // Stored only once the dialog has opened, so a call refused while it is open cannot change the
    // figures that its button will report.
    state().offExp = exp;
    state().offGold = gold;
    offSlot().onTap(kOffLineGainButtonTag, [] {
        CloseUI_OffLineGain();
        // The figures come from State, which CloseUI_OffLineGain does not clear, so they can still
        // be read after the close.
        const State& s = state();
        pushMsg(kOffLineGainMsg, "</F01,20,255-255-255-255,noneF/>你获得了" +
                                     std::to_string(s.offExp) + "经验值和" +
                                     std::to_string(s.offGold) + "金币");
    });
    if (engine::Node* w = offSlot().need(kOffLineGainTextTag)) {
        MMR_EditRichText_Plus(w, text, {}, std::nullopt, std::nullopt, kOffLineWrap);
    }
    return root;
}

void CloseUI_OffLineGain() { offSlot().close(); }

void installIdleExpHooks() {
    idleTimeOverHook() = [] {
        PushUI(UI_GuaJiTimeOver());
        // Runs even when the time-over dialog was already open and UI_GuaJiTimeOver gave null.
        AutoFight_IsClose();
    };
    // This assigns the whole structure, so an entry set earlier and not named here goes back to
    // its default. The world hooks below are set field by field instead, which keeps those that
    // installHudValueHooks has already written.
    copyHudHooks() = {.isAutoFight = GetIsAutoFight,
                      .toggleAutoFight = [] { AutoFight(); },
                      .stopAutoFight = [] { AutoFight_IsClose(); },
                      .autoFightWide = [] { AutoFight_Leash(4); },
                      .canGetDropItem = g_GetCanGetDropItem,
                      .openSettings = [] { PushUI(UI_SystemSet2(1)); }};
    WorldMsgHudHooks& h = worldMsgHudHooks();
    h.bubblePoint = [] { PushUI(UI_BubblePoint()); };
    h.bubblePoint1 = [](int64_t minutes, int64_t exp) { PushUI(UI_BubblePoint1(minutes, exp)); };
    // The experience figure is only logged: an open panel keeps the rate it was opened with, and
    // just the minutes go on to the update.
    h.updateBubblePoint1 = [](int64_t minutes, int64_t exp) {
        engine::logDebug(kTag, "UpdateUI_BubblePoint1 ", minutes, " ", exp);
        UpdateUI_BubblePoint1(minutes);
    };
    h.offLineGain = [](const std::string& text, int64_t exp, int64_t gold) {
        PushUI(UI_OffLineGain(text, exp, gold));
    };
    // Cross-server mode closes the marker with the rest of the HUD it cuts down.
    installCrossServerHud();
}

// The closes must come before the State is cleared, because those of the marker and the panel take
// their timer handles from it; cleared first, the handles would be lost.
void resetIdleExp() {
    CloseUI_GuaJiSend();
    CloseUI_GuaJiTimeOver();
    CloseUI_BubblePoint();
    CloseUI_BubblePoint1();
    CloseUI_OffLineGain();
    state() = State();
}

}  // namespace client
