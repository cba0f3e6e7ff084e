/*
 * Shows and hides the event buttons of the HUD's top row and writes two countdown captions. Most
 * setters go through setVisible, which acts on a real change and then has the row laid out again
 * by the installed function. The captions keep the label and text last written, so a repeated text
 * costs no new layout. The queries read a button's visibility as the sign that its event is open.
 */
#include "client/hud/EventButtons.h"

#include <map>
#include <optional>
#include <string>

#include "client/events/EventOrders.h"
#include "client/frame/Colors.h"
#include "client/hud/HudCalls.h"
#include "client/hud/MainHud.h"
#include "client/kit/RichText.h"
#include "client/lottery/LotteryScreens.h"

namespace client {
namespace {

constexpr float kCaptionWrap = 108;
constexpr int64_t kFestivalFamily = 4;
constexpr int64_t kOpenServerFamily = 1;

// Counts the calls of relay since the last reset, for topRowRelayouts.
int g_relayouts = 0;

// What each countdown caption shows: its label and the text last written there. A countdown
// ticks more often than its text changes, and the same text is not laid out again.
struct Caption {
    // Compared with the label found now, so a rebuilt HUD with a new label gets its text written
    // again even when the text is the same.
    engine::NodeHandle label;
    std::string text;
};
std::map<int, Caption>& captions() {
    static std::map<int, Caption> c;
    return c;
}

std::function<void()>& relayout() {
    static std::function<void()> f;
    return f;
}

// Runs after the visibility has changed, since the row is packed from the buttons then visible.
// With no function installed it just counts.
void relay() {
    ++g_relayouts;
    if (const auto& f = relayout()) f();
}

// The button with the tag, when the HUD has it and its visibility would change.
engine::Node* changing(int tag, bool visible) {
    // Without the head node no button is looked up, and the setters do nothing.
    if (!getPlayerHeadNode()) return nullptr;
    engine::Node* button = hudWidget(tag);
    if (!button || button->isVisible() == visible) return nullptr;
    return button;
}

void setVisible(int tag, bool visible) {
    engine::Node* button = changing(tag, visible);
    if (!button) return;
    button->setVisible(visible);
    relay();
}

void writeCountdown(int tag, const std::string& text) {
    // An empty text returns before the cache is touched, so the old caption stays and still counts
    // as shown.
    if (text.empty()) return;
    engine::Node* label = hudWidget(tag);
    if (!label) return;
    Caption& shown = captions()[tag];
    // Both must match: the same text on another label has not been drawn there yet.
    if (shown.label.get() == label && shown.text == text) return;
    hudRichText(label, "</F0,16," + std::string(g_rich_color.PaleGold) + ",noneF/>" + text,
                kCaptionWrap);
    shown = {engine::NodeHandle(label), text};
}

// False means that no order was sent, because the button is missing or hidden.
bool openIfVisible(int tag, int64_t family) {
    engine::Node* button = hudWidget(tag);
    if (!button || !button->isVisible()) return false;
    g_OrderActivity(family);
    return true;
}

}  // namespace

std::function<void()>& topRowRelayout() { return relayout(); }
int topRowRelayouts() { return g_relayouts; }

void g_SetOpenActivityVisible(bool visible) { setVisible(kBtnOpenServer, visible); }
void g_SetOperatingActivity(bool visible) { setVisible(kBtnOperating, visible); }
void g_SetMergeActivity(bool visible) { setVisible(kBtnMerge, visible); }
void g_SetFestivalActivity(bool visible) { setVisible(kBtnFestival, visible); }
void g_SetLotteryActivity(bool visible) { setVisible(kBtnLottery, visible); }
void g_SetPlayerChargeActivity(bool visible) { setVisible(kBtnChargeRank, visible); }
void g_SetPlayerSpendActivity(bool visible) { setVisible(kBtnSpendRank, visible); }
void g_SetLuckyStar2(bool visible) { setVisible(kBtnLuckyStar2, visible); }
void g_SetBigRich(bool visible) { setVisible(kBtnBigRich, visible); }
void g_SetServerRankCharge(bool visible) { setVisible(kBtnServerCharge, visible); }
void g_SetServerRankSpend(bool visible) { setVisible(kBtnServerSpend, visible); }
void g_SetLuckyStar(bool visible) { setVisible(kBtnLuckyStar, visible); }
void g_SetShanHaiBaoZangVisible(bool visible) { setVisible(kBtnShanHai, visible); }

// Differs from setVisible in one step: the dial is told of the new state, and only on a real
// change, before the row is laid out.
void g_SetLuckyDialActivity(bool visible) {
    engine::Node* button = changing(kBtnLuckyDial, visible);
    if (!button) return;
    button->setVisible(visible);
    g_ActivityIsOpen(visible);
    relay();
}

void g_setButtonCommentVisible(bool visible) {
    if (!getPlayerHeadNode()) return;
    if (engine::Node* button = hudWidget(kBtnComment)) button->setVisible(visible);
    relay();
}

// The head is tested here as well as in the setter; while it exists, each call costs one re-lay.
void g_updateCommentBtn() {
    if (getPlayerHeadNode()) g_setButtonCommentVisible(false);
}

void g_SetLuckyTime(const std::string& text) { writeCountdown(kLuckyTimeLabel, text); }
void g_SetLucky2Time(const std::string& text) { writeCountdown(kLucky2TimeLabel, text); }

bool g_OpenFestivalActivity() { return openIfVisible(kBtnFestival, kFestivalFamily); }
bool g_OpenServiceActivity() { return openIfVisible(kBtnOpenServer, kOpenServerFamily); }

bool g_IsOpenRankShopping() {
    engine::Node* button = hudWidget(kBtnSpendRank);
    return button && button->isVisible();
}

void g_checkIfOpenDreamlandTips() {}

// The installed layout function is kept; the count, the caption cache and the dial's state start
// afresh.
void resetEventButtons() {
    g_relayouts = 0;
    captions().clear();
    resetLuckyDial();
}

}  // namespace client
