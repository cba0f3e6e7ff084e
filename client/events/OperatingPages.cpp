/*
 * Opens, draws and closes three event pages, each held in a ScreenSlot that refuses a second
 * opening by returning null. A page must be open before its update call, since updates on a closed
 * page return at once and store nothing. The continuous-recharge page copies the update's values
 * into one shared state, and day taps redraw from that copy without asking for new data. The
 * spend-rebate page keeps no state: its tap sends 28-237 and the 28-238 reply only shows a
 * message. The special-pack page is merely opened and closed here, with no drawing of its own.
 */
#include "client/events/OperatingPages.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "about_activities_5.pb.h"
#include "client/effects/Animation.h"
#include "client/events/EventCells.h"
#include "client/events/EventOrders.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/shop/ShopScreens.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "events";

// The function-local static builds the slot at first use, so no order of static initialisation
// between source files matters. The other two pages hold their slots the same way.
ScreenSlot& teHui() {
    static ScreenSlot slot(kTeHuiLayout, {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("special-pack widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// --- Continuous recharge -----------------------------------------------------------------

constexpr const char* kMarkerNotReached = "res/UIEditor/zerarurezudare/huodong/xxc_03.png";
constexpr const char* kMarkerReached = "res/UIEditor/zerarurezudare/huodong/xxc_03_2.png";
constexpr const char* kMarkerClaimed = "res/UIEditor/zerarurezudare/huodong/xxc_03_3.png";
constexpr const char* kPanelToday = "res/UIEditor/zerarurezudare/huodong/xxc_04.png";
constexpr const char* kPanelOtherDay = "res/UIEditor/zerarurezudare/huodong/xxc_04_2.png";
constexpr const char* kPanelDone = "res/UIEditor/zerarurezudare/huodong/xxc_04_3.png";
constexpr const char* kPrizeEffect = "Effect_Action/VIP_3";
constexpr std::string_view kCaptionColour = "246-208-162-255";
constexpr const char* kCentred = "居中";
constexpr float kCaptionWidth = 400, kPrizeScale = 1.2f, kMarkerRaise = 10;

ScreenSlot& continuePage() {
    static ScreenSlot slot(kContinueLayout, {.logTag = kTag,
                                             .namedLookups = true,
                                             .missing = SlotMissingLine::isMissing("continuous-recharge widget"),
                                             .tap = {.enableTouch = true}});
    return slot;
}

// Copy of the last update plus the day being viewed. Closing the page does not clear it; only
// resetOperatingPages does. The selected day can differ from the current day once the player taps
// another marker.
struct ContinueState {
    int64_t tabId = 0;
    int64_t dayYB = 0;
    int64_t currentDay = 0;
    OperatingFlags claimable{}, claimed{};
    int64_t selectedDay = 0;
    // Resting height of the markers, read from the first day's marker at opening and applied to
    // each marker when a day is shown.
    float baseHeight = 0;
};

ContinueState& cont() {
    static ContinueState s;
    return s;
}

// Reads a flag by day number and gives 0 for a day outside 1 to kOAMaxLines. The check is needed
// because the current day can be dayCount + 1, which may lie past the array, and because element 0
// carries no flag.
int flagOf(const OperatingFlags& flags, int64_t day) {
    return day >= 1 && day <= kOAMaxLines ? flags[static_cast<size_t>(day)] : 0;
}

// The day number doubles as the line's subId. Gives null when the tab has no line for that day, so
// callers must check the result.
const OALine* lineOfDay(int64_t tabId, int64_t subId) {
    for (const OALine* line : linesOfRow(tabId))
        if (line->subId == subId) return line;
    return nullptr;
}

void continueGoRecharge() {
    PushUI(UI_PayUi());
    CloseUI_Operating_Activity();
}

// Picks each day's marker image from its two flags and counts the days that are claimable or
// claimed. The count ignores order: days 1 and 3 reached with day 2 missed still count as two.
void drawMarkersAndBar() {
    const ContinueState& s = cont();
    int reached = 0;
    for (int day = 1; day <= kContinueDays; ++day) {
        const int can = flagOf(s.claimable, day), got = flagOf(s.claimed, day);
        const char* image = kMarkerClaimed;
        // A claimed day keeps its claimed image even when its claimable flag has gone back to 0,
        // hence the test on both flags.
        if (can == 0 && got != 1) {
            image = kMarkerNotReached;
        } else if (got == 0) {
            image = kMarkerReached;
        }
        // Compares pointers, not text. This works because image is only ever assigned from these
        // same constants; a path built elsewhere would count as reached even if its text were
        // equal.
        if (image != kMarkerNotReached) ++reached;
        engine::Node* button = continuePage().find(kContinueDay1 + day - 1);
        if (auto* marker = dynamic_cast<engine::ImageView*>(button ? button->getChildByTag(kContinueMarker) : nullptr))
            marker->loadTexture(image);
    }
    if (engine::Node* bar = continuePage().find(kContinueBar)) {
        // The bar spans the gaps between markers, so n reached days fill n - 1 of kContinueDays -
        // 1 parts: one day gives 0, three days give 2 / (kContinueDays - 1). Zero needs its own
        // case, as the formula would give a negative scale.
        const float scale = reached == kContinueDays ? 1.0f
                            : reached == 0           ? 0.0f
                                                     : static_cast<float>(reached - 1) / (kContinueDays - 1);
        bar->setScaleX(scale);
    }
}

void drawCaption() {
    if (engine::Node* caption = continuePage().find(kContinueCaption)) {
        // Three runs because the day count has a different colour from the words around it.
        const std::string text = eventRun(kCaptionColour, "累计充值") +
                                 eventRun(g_rich_color.Green, std::to_string(kContinueDays)) +
                                 eventRun(kCaptionColour, "天,可最终领取最终大奖");
        MMR_EditRichText_Plus(caption, text, kCentred, std::nullopt, std::nullopt, kCaptionWidth);
    }
}

// Shows one piece of the item with a glow over it. A missing holder, cell or effect ends the work
// quietly, so the prize can appear without its glow.
void placePrize(int64_t item) {
    engine::Node* holder = continuePage().find(kContinuePrize);
    if (!holder) return;
    CBagCell* cell = placeEventCell(holder, {item, 1}, kPrizeScale);
    if (!cell) return;
    engine::Ref<engine::Layout> glow = loadAnimation_Plus(kPrizeEffect, 0.5, 0.5, -1);
    if (!glow) return;
    const engine::Size size = cell->getContentSize();
    // The glow is a child of the cell, so its position is in the cell's own coordinates and half
    // the size puts it in the middle.
    glow->setPosition(size.width / 2, size.height / 2);
    cell->addChild(glow.get(), 5);
}

}  // namespace

// --- Special packs -----------------------------------------------------------------------

engine::Node* UI_TeHui_Part() {
    if (teHui().isOpen()) return nullptr;
    return teHui().open("the special-pack page does not open");
}
void InitUI_TeHui_Part() {}
void UpdateUI_TeHui_Part() {}
void CloseUI_TeHui_Part() { teHui().close(); }
void SetVisibleUI_TeHui_Part(bool visible) { teHui().setVisible(visible); }
std::optional<bool> GetVisibleUI_TeHui_Part() { return teHui().visible(); }
engine::Node* teHuiWidget(int tag) { return teHui().need(tag); }

// --- Continuous recharge -----------------------------------------------------------------

engine::Node* UI_ContinueRecharge_Part() {
    if (continuePage().isOpen()) return nullptr;
    engine::Layout* root = continuePage().open("the continuous-recharge page does not open");
    if (!root) return nullptr;
    // Each handler captures its day by value, so it keeps its own number after the loop ends.
    for (int day = 1; day <= kContinueDays; ++day)
        continuePage().onTap(kContinueDay1 + day - 1, [day] { continueRechargeShowDay(day); });
    // Tab and day are read when the button is tapped, not when it is bound, so the claim is for
    // the day then selected.
    continuePage().onTap(kContinueClaim, [] { sendMsg_ActivityOprate(cont().tabId, cont().selectedDay); });
    continuePage().onTap(kContinueRecharge, continueGoRecharge);
    setTouchable(continuePage().find(kContinueClaim), true);
    // Has to be read before any day is shown: showing a day raises its marker by kMarkerRaise, and
    // a height taken from a raised marker would shift the whole row.
    if (engine::Node* first = continuePage().need(kContinueDay1)) cont().baseHeight = first->getPositionY();
    return root;
}

// Stores the values first, because the drawing steps below read them from the shared state rather
// than from parameters. It ends by selecting the current day, so an update drops whatever day the
// player was viewing.
void UpdateUI_ContinueRecharge_Part(int64_t tabId, int64_t dayYB, int64_t dayCount, const OperatingFlags& claimable,
                                    const OperatingFlags& claimed) {
    if (!continuePage().isOpen()) return;
    ContinueState& s = cont();
    s.tabId = tabId;
    s.dayYB = dayYB;
    s.claimable = claimable;
    s.claimed = claimed;
    // Once today's amount reaches the threshold, dayCount is taken to include today; before that,
    // today is the next one. With a dayCount of 2 below the threshold the current day is 3, and it
    // stays 3 when the threshold is met and dayCount becomes 3.
    s.currentDay = dayYB >= kContinueThreshold ? dayCount : dayCount + 1;
    drawCaption();
    drawMarkersAndBar();
    continueRechargeShowDay(s.currentDay);
}

// Redraws the page for one day from the stored state, for both marker taps and updates. The
// selection is stored before the line lookup, so a day without a line becomes the selected day
// while the drawing stays as it was.
void continueRechargeShowDay(int64_t day) {
    if (!continuePage().isOpen()) return;
    ContinueState& s = cont();
    s.selectedDay = day;
    const OALine* line = lineOfDay(s.tabId, day);
    if (!line) return;
    auto w = [](int tag) { return continuePage().find(tag); };
    std::vector<engine::Node*> slots;
    for (int n = 0; n < kContinueSlots; ++n) slots.push_back(w(kContinueSlot1 + n));
    fillEventSlots(slots, line->awardItem, lineName(*line), 1, true);

    auto* panel = dynamic_cast<engine::ImageView*>(w(kContinuePanel));
    const bool today = day == s.currentDay;
    showNode(w(kContinueRecharged), today);
    showNode(w(kContinueNeeded), today);
    if (today) {
        // Capped at the threshold, and the remainder below is floored at 0, so paying more than
        // needed reads as the full threshold with nothing left.
        setLabelText(w(kContinueRecharged), std::to_string(std::min(s.dayYB, kContinueThreshold)));
        setLabelText(w(kContinueNeeded), std::to_string(std::max<int64_t>(0, kContinueThreshold - s.dayYB)));
    }
    if (panel) panel->loadTexture(today ? kPanelToday : kPanelOtherDay);
    placePrize(line->key3);
    for (int d = 1; d <= kContinueDays; ++d) {
        // Sets every marker, not just the chosen one, so the previously raised marker drops back.
        if (engine::Node* marker = w(kContinueDay1 + d - 1))
            marker->setPositionY(s.baseHeight + (d == day ? kMarkerRaise : 0));
    }
    engine::Node *claim = w(kContinueClaim), *recharge = w(kContinueRecharge), *claimedMark = w(kContinueClaimed);
    // Claimed is tested before claimable, so a day with both flags set offers no claim button.
    // These first two branches must follow the today block, because they hide the amounts and
    // replace the panel it has just set.
    if (flagOf(s.claimed, day) == 1) {
        showNode(claim, false);
        showNode(recharge, false);
        showNode(claimedMark, true);
        showNode(w(kContinueRecharged), false);
        showNode(w(kContinueNeeded), false);
        if (panel) panel->loadTexture(kPanelDone);
    } else if (flagOf(s.claimable, day) == 1) {
        showNode(claim, true);
        showNode(recharge, false);
        showNode(claimedMark, false);
        showNode(w(kContinueRecharged), false);
        showNode(w(kContinueNeeded), false);
        if (panel) panel->loadTexture(kPanelDone);
    } else {
        showNode(claim, false);
        showNode(claimedMark, false);
        showNode(recharge, true);
    }
    // Recharging only counts towards today, so the button is greyed for other days. Its visibility
    // was already decided above.
    if (today) {
        normalButton(recharge, w(kContinueRechargeCaption));
    } else {
        greyedButton(recharge, w(kContinueRechargeCaption));
    }
}

void CloseUI_ContinueRecharge_Part() { continuePage().close(); }
void SetVisibleUI_ContinueRecharge_Part(bool visible) { continuePage().setVisible(visible); }
std::optional<bool> GetVisibleUI_ContinueRecharge_Part() { return continuePage().visible(); }
engine::Node* continueRechargeWidget(int tag) { return continuePage().need(tag); }
int64_t continueRechargeCurrentDay() { return cont().currentDay; }
int64_t continueRechargeSelectedDay() { return cont().selectedDay; }
float continueRechargeBaseHeight() { return cont().baseHeight; }

// --- Spend rebate ------------------------------------------------------------------------

namespace {

constexpr int kRebatePaidMsg = 380237;
constexpr int kRebateRefusedBase = 191000;
constexpr float kConsumeTextWidth = 200;

ScreenSlot& consume() {
    static ScreenSlot slot(kConsumeLayout, {.logTag = kTag,
                                            .namedLookups = true,
                                            .missing = SlotMissingLine::isMissing("spend-rebate widget"),
                                            .tap = {.enableTouch = true}});
    return slot;
}

void centred(int tag, const std::string& text) {
    if (engine::Node* label = consume().find(tag))
        MMR_EditRichText_Plus(label, eventRun(kCaptionColour, text), kCentred, std::nullopt, std::nullopt,
                              kConsumeTextWidth);
}

}  // namespace

// Prints up to 14 significant digits without trailing zeros: 1000 at 15 percent gives "150" and
// 333 at 10 percent gives "33.3". Results from 1e14 upwards switch to exponent form.
std::string consumeRebateText(int64_t spent, int64_t percent) {
    const double rebate = static_cast<double>(spent) * static_cast<double>(percent) / 100.0;
    char text[64];
    std::snprintf(text, sizeof text, "%.14g", rebate);
    return text;
}

engine::Node* UI_Consume() {
    if (consume().isOpen()) return nullptr;
    engine::Layout* root = consume().open("the spend-rebate page does not open");
    if (!root) return nullptr;
    consume().onTap(kConsumeClaim, [] { send_msg(make_cmd(28, 237)); });
    return root;
}

// The first argument is ignored. The percentage comes from key2 of a fixed event line; if that
// line is missing, a warning is logged and the rebate shows 0.
void UpdateUI_Consume(int64_t, int64_t spent, int claimable, int claimed) {
    if (!consume().isOpen()) return;
    const OALine* rate = eventLine(kConsumeRateLine);
    const int64_t percent = rate ? rate->key2 : 0;
    if (!rate) engine::logWarn(kTag, kEventLineTable, " has no line ", kConsumeRateLine, "; the rebate reads 0");
    centred(kConsumeSpent, std::to_string(spent) + "元宝");
    centred(kConsumeRebate, consumeRebateText(spent, percent) + "元宝");
    engine::Node *button = consume().find(kConsumeClaim), *mark = consume().find(kConsumeClaimed);
    // Claimed wins over claimable, so a paid rebate shows its mark and the button can no longer be
    // tapped.
    if (claimed == 1) {
        showNode(mark, true);
        showNode(button, false);
        setTouchable(button, false);
    } else if (claimable == 1) {
        showNode(mark, false);
        showNode(button, true);
        setTouchable(button, true);
    }
}

void CloseUI_Consume() { consume().close(); }
void SetVisibleUI_Consume(bool visible) { consume().setVisible(visible); }
std::optional<bool> GetVisibleUI_Consume() { return consume().visible(); }
engine::Node* consumeWidget(int tag) { return consume().need(tag); }

// A non-zero code becomes a refusal message and ends there. Otherwise the paid amount fills the
// message row's text, which is empty if the row is missing. The page is not redrawn here; its
// button changes with the next UpdateUI_Consume.
void CallBack_28_238(const netData::stQueryGetTreasureYBPrize_Ret& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kRebateRefusedBase, msg.thecode()));
        return;
    }
    const SysMsgRow* row = findSysMsgRow(kRebatePaidMsg);
    pushMsg(kRebatePaidMsg, fillPlaceholders(row ? row->CONTENT : std::string(), {std::to_string(msg.getyb())}));
}

void loadConsumeModule() { bindMsg(28, 238, CallBack_28_238, {"CallBack_28_238", "events"}); }

// Clears the recharge state along with the slots, so no tab, flags or selected day carry over into
// the next opening.
void resetOperatingPages() {
    teHui().release();
    continuePage().release();
    consume().release();
    cont() = ContinueState{};
}

}  // namespace client
