/*
 * Runs the operating event screen: a tab list, a header, and below it a row list or one of three
 * page parts laid over it. One static State holds the tabs, the selection, the selected row's
 * lines and the latest detail values, and the drawing reads from it. Opening builds the tabs and
 * picks the first open one; showSelected draws a tab from the tables and the values at hand and
 * calls g_OrderActivityLabel. Details enter through g_update_OperatingDetailed, which stores them
 * and marks the screen, and drawDetail then redraws once a frame. Closing releases parts and lists
 * before the page.
 */
#include "client/events/OperatingEvents.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <string>

#include "client/activities/ActivityCalls.h"
#include "client/effects/NodeLooks.h"
#include "client/events/EventCells.h"
#include "client/events/EventOrders.h"
#include "client/events/FestivalEvents.h"
#include "client/events/FestivalParts.h"
#include "client/events/MergeEvents.h"
#include "client/events/MidAutumnEvents.h"
#include "client/events/OpenService.h"
#include "client/events/OperatingPages.h"
#include "client/frame/Colors.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/hud/HudTags.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/kit/Tools.h"
#include "client/lottery/LotteryScreens.h"
#include "client/shop/ShopScreens.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "events";
constexpr int kFamily = 2;

constexpr const char* kSelectedTabImage = "res/UIEditor/zerarurezudare/vip/V_07.png";
constexpr const char* kOtherTabImage = "res/UIEditor/zerarurezudare/vip/V_06.png";
constexpr const char* kDefaultTabIcon = "res/UIEditor/zerarurezudare/huodong/hd_03_6.png";
constexpr const char* kSelectedPackImage = "res/UIEditor/zerarurezudare/State/jjn_04.png";
constexpr const char* kOtherPackImage = "res/UIEditor/zerarurezudare/State/jjn_05.png";
constexpr const char* kPageTimeCaption = "活动时间:";
constexpr std::string_view kWindowColour = "255-173-0-255";
constexpr std::string_view kLineColour = "246-208-162-255";
constexpr int kPageZOrder = 3;
constexpr float kTextWidth = 600, kLineTextWidth = 550, kTabWidth = 170, kTabHeight = 60, kTabMargin = 4,
                kRowMargin = 5, kRewardScale = 0.6f;

// The row layouts of the kinds.
constexpr const char* kExchangeLayout = "超值兑换02";
constexpr const char* kLineLayout = "超值兑换03";
// Exchange rows ("超值兑换02").
constexpr int kExCost = 3, kExReward1 = 4, kExRewards = 5, kExLeft = 9, kExClaim = 10, kExClaimed = 11,
              kExReady = 12;
// Reward lines ("超值兑换03").
constexpr int kLnText = 3, kLnReward1 = 4, kLnRewards = 5, kLnClaim = 9, kLnReady = 10, kLnClaimed = 11,
              kLnRecharge = 12, kLnCaption = 13;

// The form fixes two choices for a row: the layout loaded by createRow and the filling done by
// fillRow. Several forms share one layout and differ in their text or in the marks they show.
enum class RowForm { None, Exchange, RechargeGift, Goal, RechargeLine, RechargeGoal, ContinueLine, ConsumeLine };

// Kinds 34 to 37 give None because showContent sends them to the pack page and not to the row
// list. An unknown kind gives None too, and buildRowList then warns and shows an empty list.
RowForm formOf(int64_t kind) {
    if (kind >= 5 && kind <= 11) return RowForm::Exchange;
    if (kind >= 12 && kind <= 18) return RowForm::RechargeGift;
    if (kind == 32 || kind == 39) return RowForm::Goal;
    if (kind == 33) return RowForm::RechargeLine;
    if (kind == 38 || kind == 40) return RowForm::RechargeGoal;
    if (kind == 26) return RowForm::ContinueLine;
    if (kind == 68) return RowForm::ConsumeLine;
    return RowForm::None;
}

bool isPackKind(int64_t kind) { return kind >= 34 && kind <= 37; }
bool isRechargeGiftKind(int64_t kind) { return kind >= 12 && kind <= 18; }
constexpr int64_t kContinueKind = 26, kConsumeKind = 68;

// The slot is built at the first call, and opening, lookups and closing all go through this one
// object.
ScreenSlot& page() {
    static ScreenSlot slot(kOperatingLayout, {.logTag = kTag,
                                              .namedLookups = true,
                                              .missing = SlotMissingLine::isMissing("operating-event widget"),
                                              .tap = {.enableTouch = true}});
    return slot;
}

// This outlives the screen. Closing resets the selection, the pack and the scroll mark, while
// tabs, lines and header values stay until they are replaced or the module is reset. The lines are
// bare pointers to table lines, and the two flag arrays are indexed by subId from 1, with entry 0
// unused.
struct State {
    std::vector<OA_TabData> tabs;
    std::optional<int64_t> selected;
    std::vector<const OALine*> lines;
    OperatingFlags claimed{}, claimable{};
    // These come from the latest detail, whichever tab it names. duretime counts days, so the
    // default of 1 gives a one-day window until a detail comes.
    int64_t dayYB = 0, dbindexvalue = 0, begintime = 0, duretime = 1;
    int64_t dayCount = 0;
    int selectedPack = 1;
    // The day the screen was opened, which tabDotShown compares with the day saved for a tab's
    // kind.
    std::string openingDate;
    std::unique_ptr<AutoListViewHandler<size_t>> tabList;
    std::unique_ptr<AutoListViewHandler<const OALine*>> rowList;
    std::optional<int> scrolledTo;
    // The tab whose detail came since the screen last drew one.
    std::optional<int64_t> detailTab;
};

State& state() {
    static State s;
    return s;
}

// The module's load time stands in for the first header until a detail comes.
int64_t g_loadTime = 0;

// Either list may be absent: nothing is built while no tab is selected, and the row list is not
// built for kinds that have their own page.
void releaseLists() {
    State& s = state();
    if (s.tabList) s.tabList->release();
    if (s.rowList) s.rowList->release();
    s.tabList.reset();
    s.rowList.reset();
}
// The lists hold nodes of the screen: they go with the frame's reset and the exit too.
ReleaseHook g_listRelease([] {
    state().tabList.reset();
    state().rowList.reset();
});

// The pointer leads into the tabs vector and becomes invalid when buildTabs fills it again, so do
// not keep it beyond the current call.
OA_TabData* tabOf(int64_t id) {
    for (OA_TabData& tab : state().tabs)
        if (tab.mainid == id) return &tab;
    return nullptr;
}

const OAEventRow* selectedRow() {
    const State& s = state();
    return s.selected ? eventRow(*s.selected) : nullptr;
}

// The result is 0 without a selection or without a table row. That matches no page kind and no row
// form, so showContent goes to the row list, which comes out empty.
int64_t selectedKind() {
    const OAEventRow* row = selectedRow();
    return row ? row->nActivityType : 0;
}

void richText(engine::Node* label, const std::string& text, float width) {
    if (label) MMR_EditRichText_Plus(label, text, {}, std::nullopt, std::nullopt, width);
}

std::string kindKey(int64_t kind) { return kOperatingKindKey + std::to_string(kind); }

// Two separate reasons give a dot: the tab is open with hasdot 1, or the day saved for its kind is
// not the day the screen was opened. The second works per kind, so selecting one tab settles it
// for other tabs of that kind as well.
bool tabDotShown(const OA_TabData& tab) {
    if (tab.isopen == 1 && tab.hasdot == 1) return true;
    const OAEventRow* row = eventRow(tab.mainid);
    if (!row) return false;
    return Load_Local_Data(kOperatingDayScope, kindKey(row->nActivityType)) != state().openingDate;
}

// Rows and pages read the flags in the state and not the tab's masks, so this must run after a
// change of tab or masks. Without it the lines would show the claims of the tab before.
void takeFlags(const OA_TabData& tab) {
    State& s = state();
    s.claimed = operatingFlagsOf(tab.awardedBit);
    s.claimable = operatingFlagsOf(tab.canAwardBit);
}

// --- The header --------------------------------------------------------------------------

void drawValueLabel() {
    auto* label = page().find<engine::Text>(kOperatingValue);
    if (!label) return;
    const State& s = state();
    const OAEventRow* row = selectedRow();
    const int64_t kind = row ? row->nActivityType : 0;
    // Recharge gifts show dayYB whatever their dbindex is. Other rows show dbindexvalue if their
    // dbindex is 1, 5 or 8, and the rest hide the label. The leading spaces move the number to the
    // right within the label.
    if (row && isRechargeGiftKind(kind)) {
        label->setString(std::string(12, ' ') + std::to_string(s.dayYB));
        label->setVisible(true);
    } else if (row && (row->dbindex == 1 || row->dbindex == 5 || row->dbindex == 8)) {
        label->setString(std::string(6, ' ') + std::to_string(s.dbindexvalue));
        label->setVisible(true);
    } else {
        label->setVisible(false);
    }
}

void drawTimeRanges() {
    const State& s = state();
    // The end is a whole number of days after the start: a duretime of 7 puts it seven times
    // kEventDaySeconds later.
    const int64_t end = s.begintime + s.duretime * kEventDaySeconds;
    richText(page().find(kOperatingWindow), eventWindowText(s.begintime, end, kWindowColour), kTextWidth);
    const std::string pageText = kPageTimeCaption + eventDateText(s.begintime) + "-" + eventDateText(end);
    const int64_t kind = selectedKind();
    if (isPackKind(kind)) setLabelText(teHuiWidget(kTeHuiTime), pageText);
    // The continuous recharge's label is a rich-text one (its layout is the welfare hall's).
    if (kind == kContinueKind) richText(continueRechargeWidget(kContinueTime), eventRun(kWindowColour, pageText), kTextWidth);
}

// --- Row forms ---------------------------------------------------------------------------

const OADetailInfo* detailOf(const OALine& line) {
    const State& s = state();
    const OA_TabData* tab = s.selected ? tabOf(*s.selected) : nullptr;
    // Null until the tab has a detail that covers this line, so callers test the result.
    return tab ? lineDetail(tab->subinfos, line.subId) : nullptr;
}

OALineState stateOf(const OALine& line) {
    const State& s = state();
    // The range check protects the array index; a subId outside 1 to kOAMaxLines counts as NotYet.
    // Claimed is tested ahead of claimable, so a line with both flags set is claimed.
    if (line.subId < 1 || line.subId > kOAMaxLines) return OALineState::NotYet;
    const size_t n = static_cast<size_t>(line.subId);
    if (s.claimed[n] == 1) return OALineState::Claimed;
    if (s.claimable[n] == 1) return OALineState::Claimable;
    return OALineState::NotYet;
}

std::string exchangesLeft(const OALine& line, OALineState st) {
    // A limit of 1 or less is answered from the state, without a detail. Above that the claims
    // made are taken off: a limit of 5 with 2 claimed gives 3. With no detail the text is empty,
    // and setExchangeRow hides its label.
    if (line.limitNum <= 1) return st == OALineState::Claimed ? "0" : "1";
    const OADetailInfo* d = detailOf(line);
    return d ? std::to_string(line.limitNum - d->nAwardedTime) : std::string();
}

// Follows the same count as exchangesLeft, put into words for the recharge gifts: a limit of 5
// with 2 claimed reads as 3 claims left.
std::string claimsNote(const OALine& line, OALineState st) {
    if (line.limitNum <= 1) return st == OALineState::Claimed ? "(可重复领取0次)" : "(可重复领取1次)";
    const OADetailInfo* d = detailOf(line);
    if (!d) return "(已领取所有次数)";
    return "(可重复领取" + std::to_string(line.limitNum - d->nAwardedTime) + "次)";
}

std::string progressText(const OALine& line) {
    // One counter serves the whole tab and is held against each line's own key1. A value of 12
    // against 10 is cut to (10/10) in green; 4 shows (4/10) in the line colour.
    const int64_t value = state().dbindexvalue;
    if (value >= line.key1) {
        const std::string k = std::to_string(line.key1);
        return eventRun(g_rich_color.Green, "(" + k + "/" + k + ")");
    }
    return eventRun(kLineColour, "(" + std::to_string(value) + "/" + std::to_string(line.key1) + ")");
}

// The selected tab is read at the tap, so row buttons need to carry just the subId. Without a
// selection nothing is sent.
void claim(int64_t subId) {
    if (state().selected) sendMsg_ActivityOprate(*state().selected, subId);
}

void goRecharge() {
    PushUI(UI_PayUi());
    CloseUI_Operating_Activity();
}

engine::Ref<engine::Widget> loadRow(const char* layout) {
    engine::Ref<engine::Layout> item = LoadUI(layout);
    if (!item) {
        // A missing layout costs the player that row's content but not the list, which still gets
        // a widget to place.
        engine::logError(kTag, "layout \"", layout, "\" is missing; the row is empty");
        return engine::Widget::create();
    }
    return item;
}

// The result has one entry per tag in tag order, so the first reward belongs to entry 0.
std::vector<engine::Node*> slotsOf(engine::Widget* item, const char* layout, int first, int count) {
    std::vector<engine::Node*> slots;
    for (int n = 0; n < count; ++n) slots.push_back(FindWidByTag(item, first + n, layout));
    return slots;
}

void setExchangeRow(engine::Widget* item, const OALine& line) {
    auto p = [&](int tag) { return FindWidByTag(item, tag, kExchangeLayout); };
    engine::Node* cost = p(kExCost);
    // The slot is cleared even when the line names no cost, as a reused item would otherwise keep
    // the cost of its former line.
    clearEventCell(cost);
    if (const std::optional<OAItemCount> c = readFirstItemCount(line.needItem, lineName(line))) placeEventCell(cost, *c);
    fillEventSlots(slotsOf(item, kExchangeLayout, kExReward1, kExRewards), line.awardItem, lineName(line), kRewardScale);
    const OALineState st = stateOf(line);
    // The text is empty as long as the number of claims is unknown, and the label is hidden
    // instead of showing a wrong count.
    const std::string left = exchangesLeft(line, st);
    setLabelText(p(kExLeft), left);
    showNode(p(kExLeft), !left.empty());
    engine::Node* button = p(kExClaim);
    const int64_t subId = line.subId;
    // Bound at every fill, because a reused item still carries the subId of the line it showed
    // before.
    bindEventTap(button, [subId] { claim(subId); });
    switch (st) {
        case OALineState::Claimed:
            showNode(button, false);
            showNode(p(kExClaimed), true);
            showNode(p(kExReady), false);
            break;
        case OALineState::Claimable:
            showNode(button, true);
            // NotYet both greys and locks the button, so a reused item needs both undone here.
            setTouchable(button, true);
            if (button) FUN_Shader_Close(button);
            showNode(p(kExClaimed), false);
            showNode(p(kExReady), true);
            break;
        case OALineState::NotYet:
            showNode(button, true);
            if (button) FUN_Shader_Paint(button);
            setTouchable(button, false);
            showNode(p(kExClaimed), false);
            showNode(p(kExReady), false);
            break;
    }
}

// The three marks of a reward line by its state: claimed, claim with the ready mark, or (for
// lines that need more recharge) the go-to-recharge button.
void rechargeStates(engine::Widget* item, OALineState st) {
    auto p = [&](int tag) { return FindWidByTag(item, tag, kLineLayout); };
    showNode(p(kLnClaimed), st == OALineState::Claimed);
    showNode(p(kLnClaim), st == OALineState::Claimable);
    showNode(p(kLnReady), st == OALineState::Claimable);
    showNode(p(kLnRecharge), st == OALineState::NotYet);
    if (st == OALineState::Claimable) normalButton(p(kLnClaim), p(kLnCaption));
}

// Unlike rechargeStates, this keeps the claim button in view, in grey, while the goal is not
// reached, and it hides the recharge button in every state.
void goalStates(engine::Widget* item, OALineState st) {
    auto p = [&](int tag) { return FindWidByTag(item, tag, kLineLayout); };
    showNode(p(kLnRecharge), false);
    showNode(p(kLnClaimed), st == OALineState::Claimed);
    showNode(p(kLnClaim), st != OALineState::Claimed);
    showNode(p(kLnCaption), st != OALineState::Claimed);
    showNode(p(kLnReady), st == OALineState::Claimable);
    if (st == OALineState::Claimable) normalButton(p(kLnClaim), p(kLnCaption));
    if (st == OALineState::NotYet) greyedButton(p(kLnClaim), p(kLnCaption));
}

void setRewardLine(engine::Widget* item, const OALine& line, RowForm form) {
    auto p = [&](int tag) { return FindWidByTag(item, tag, kLineLayout); };
    fillEventSlots(slotsOf(item, kLineLayout, kLnReward1, kLnRewards), line.awardItem, lineName(line));
    const OALineState st = stateOf(line);
    std::string text;
    switch (form) {
        case RowForm::RechargeGift:
            text = eventRun(kLineColour, "活动期间累计充值" + std::to_string(line.key1) + "元宝即可领取一次 " +
                                             claimsNote(line, st));
            break;
        case RowForm::Goal:
        // RechargeGoal shares this text and its counter with Goal, but not the marks: below, it
        // goes through rechargeStates and so offers the recharge button while NotYet.
        case RowForm::RechargeGoal: text = eventRun(kLineColour, line.text1 + " ") + progressText(line); break;
        default: text = eventRun(kLineColour, line.text1); break;
    }
    richText(p(kLnText), text, kLineTextWidth);
    const int64_t subId = line.subId;
    // Both taps are bound whatever the state is. The state functions called next decide which of
    // the two buttons can be seen.
    bindEventTap(p(kLnClaim), [subId] { claim(subId); });
    bindEventTap(p(kLnRecharge), goRecharge);
    if (form == RowForm::Goal) {
        goalStates(item, st);
    } else {
        rechargeStates(item, st);
    }
}

// This must agree with fillRow form by form: setExchangeRow looks up the tags of one layout and
// setRewardLine those of another, so an item made for one form cannot be filled as the other.
engine::Ref<engine::Widget> createRow(RowForm form) {
    switch (form) {
        case RowForm::Exchange: return loadRow(kExchangeLayout);
        case RowForm::ConsumeLine: return loadRow(kConsumeLayout);
        case RowForm::None: return engine::Widget::create();
        default: return loadRow(kLineLayout);
    }
}

engine::Widget* fillRow(engine::Widget* item, const OALine* line, RowForm form) {
    if (!line) return item;
    switch (form) {
        case RowForm::Exchange: setExchangeRow(item, *line); break;
        case RowForm::ConsumeLine:
        case RowForm::None: break;
        default: setRewardLine(item, *line, form); break;
    }
    return item;
}

// Replaces the list instead of refilling it, since both callbacks capture the form and with it the
// layout of the items. It runs on a tab switch or when no list exists; a detail of the same tab
// refreshes the items in place.
void buildRowList() {
    State& s = state();
    if (s.rowList) s.rowList->release();
    s.rowList.reset();
    auto* area = page().need<engine::Widget>(kOperatingRows);
    if (!area) return;
    const RowForm form = formOf(selectedKind());
    if (form == RowForm::None) {
        engine::logWarn(kTag, "event kind ", selectedKind(), " of row ", s.selected.value_or(0),
                        " has no row form; the list is empty");
    }
    const std::vector<const OALine*> entries = form == RowForm::None ? std::vector<const OALine*>{} : s.lines;
    s.rowList = std::make_unique<AutoListViewHandler<const OALine*>>();
    s.rowList->set_items_margin(kRowMargin);
    s.rowList->init(
        area, engine::ScrollDirection::Vertical,
        [form](engine::Widget* item, const OALine* const& line) { return fillRow(item, line, form); },
        [form](const OALine* const&) { return createRow(form); }, entries);
}

// --- The page switch ---------------------------------------------------------------------

void showContent(bool rebuild) {
    State& s = state();
    const int64_t kind = selectedKind();
    // The three tests exclude one another, so at most one part is visible. Visibility is set for
    // all three on every call, which is what hides the pack page when the player moves on to
    // another tab.
    const bool pack = isPackKind(kind), cont = kind == kContinueKind, consume = kind == kConsumeKind;
    SetVisibleUI_TeHui_Part(pack);
    SetVisibleUI_ContinueRecharge_Part(cont);
    SetVisibleUI_Consume(consume);
    // The pack page and the continuous recharge page replace the title as well as the rows; the
    // consume page replaces the rows and leaves the title.
    showNode(page().find(kOperatingTitle), !(pack || cont));
    showNode(page().find(kOperatingRows), !(pack || cont || consume));
    if (pack) {
        drawOperatingPack(s.selectedPack);
    } else if (cont) {
        // The kind can be 26 only through a selected row, so s.selected surely holds a value here.
        // The same goes for the consume branch.
        UpdateUI_ContinueRecharge_Part(*s.selected, s.dayYB, s.dayCount, s.claimable, s.claimed);
    } else if (consume) {
        // The consume page gets the flags of subId 1 and no others.
        UpdateUI_Consume(*s.selected, s.dbindexvalue, s.claimable[1], s.claimed[1]);
    } else if (rebuild || !s.rowList) {
        buildRowList();
    } else {
        const RowForm form = formOf(kind);
        // The list exists and was built for this kind, as a tab switch comes in with rebuild set,
        // so handing over the lines again is enough to redraw their states.
        s.rowList->refresh_all_item(form == RowForm::None ? std::vector<const OALine*>{} : s.lines);
    }
}

// --- The tab list ------------------------------------------------------------------------

engine::ImageView* childImage(engine::Node* button, int tag) {
    return button ? dynamic_cast<engine::ImageView*>(button->getChildByTag(tag)) : nullptr;
}

engine::Ref<engine::Widget> createTabButton() {
    engine::Ref<engine::Button> button = engine::Button::create(kOtherTabImage);
    // Icon and dot are placed from the button's size, so a placeholder is given a fixed one. At
    // 170 by 60 the icon is centred on 85, 30 and the top right corner of the dot lies at 170, 60.
    if (button->isPlaceholder()) button->setContentSize({kTabWidth, kTabHeight});
    const engine::Size size = button->getContentSize();
    engine::Ref<engine::ImageView> icon = engine::ImageView::create(kDefaultTabIcon);
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(size.width / 2, size.height / 2);
    button->addChild(icon.get(), 1, kOperatingTabIcon);
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kTabDotImage);
    dot->setAnchorPoint({1, 1});
    dot->setPosition(size.width, size.height);
    button->addChild(dot.get(), 2, kOperatingTabDot);
    return button;
}

engine::Widget* fillTabButton(engine::Widget* item, size_t position) {
    const State& s = state();
    auto* button = dynamic_cast<engine::Button*>(item);
    // The position is checked against the tabs as they are now; one past the end leaves the item
    // as it was.
    if (!button || position >= s.tabs.size()) return item;
    const OA_TabData& tab = s.tabs[position];
    button->loadTextureNormal(s.selected == tab.mainid ? kSelectedTabImage : kOtherTabImage);
    const OAEventRow* row = eventRow(tab.mainid);
    if (engine::ImageView* icon = childImage(button, kOperatingTabIcon)) {
        icon->loadTexture(row && !row->strBtnPath.empty() ? kEventImageFolder + row->strBtnPath + ".png"
                                                          : std::string(kDefaultTabIcon));
    }
    showNode(childImage(button, kOperatingTabDot), tabDotShown(tab));
    const int64_t id = tab.mainid;
    // The handler captures the id and not the tab, since a reference into the vector would not
    // survive a rebuild of the tabs.
    ScreenSlot::bindTap(button, [id] { selectOperatingTab(id); }, {.enableTouch = true});
    return item;
}

// The list works on indexes and not on copies of the tabs, so each fill reads the tab's present
// dot and selection. Three tabs give 0, 1 and 2.
std::vector<size_t> tabPositions() {
    std::vector<size_t> positions(state().tabs.size());
    for (size_t n = 0; n < positions.size(); ++n) positions[n] = n;
    return positions;
}

void refreshTabList() {
    if (!page().isOpen()) return;
    State& s = state();
    const OA_TabData* tab = s.selected ? tabOf(*s.selected) : nullptr;
    // A freshly opened screen gets its selection here: the first tab in list order with isopen 1.
    // If there is none, nothing is selected, the list is not built, and InitUI_Operating_Activity
    // does not go on to showSelected.
    if (!s.selected) {
        for (const OA_TabData& t : s.tabs) {
            if (t.isopen != 1) continue;
            s.selected = t.mainid;
            tab = &t;
            break;
        }
    }
    if (!tab) return;
    takeFlags(*tab);
    // After the first build the handler is kept and refilled, so textures, icons and dots follow
    // the state while the list itself stays.
    if (s.tabList) {
        s.tabList->refresh_all_item(tabPositions());
        return;
    }
    auto* area = page().need<engine::Widget>(kOperatingTabs);
    if (!area) return;
    s.tabList = std::make_unique<AutoListViewHandler<size_t>>();
    s.tabList->set_items_margin(kTabMargin);
    s.tabList->init(
        area, engine::ScrollDirection::Vertical,
        [](engine::Widget* item, const size_t& position) { return fillTabButton(item, position); },
        [](const size_t&) { return createTabButton(); }, tabPositions());
}

// Selection from its second step on: the tab is the selected one already.
void showSelected() {
    State& s = state();
    // Callers make sure that a tab is selected before they come here; the dereference depends on
    // it.
    const int64_t id = *s.selected;
    const OA_TabData* tab = tabOf(id);
    if (!tab) return;
    const OAEventRow* row = eventRow(id);
    if (!row) engine::logWarn(kTag, "operating tab ", id, " has no row in ", kEventRowTable);
    // The day is saved ahead of refreshTabList at the end, so that redraw already judges the
    // kind's dot by the new day.
    if (row) Save_Local_Data(kOperatingDayScope, kindKey(row->nActivityType), operatingDayText());
    // A tab without a detail still has the zero masks from buildTabs, so its lines begin as
    // NotYet. A tab visited earlier in the same opening starts from the masks of its last detail.
    takeFlags(*tab);
    drawValueLabel();
    g_OrderActivityLabel(kFamily, id);
    if (auto* title = page().find<engine::ImageView>(kOperatingTitle)) {
        if (row) title->loadTexture(kEventImageFolder + row->strTitlePath + ".png");
        title->setVisible(row != nullptr);
    }
    drawTimeRanges();
    richText(page().find(kOperatingDescription), row ? row->text1 : std::string(), kTextWidth);
    // The lines must be in place before showContent, as both the row list and the pack page are
    // drawn from them.
    s.lines = row ? linesOfRow(id) : std::vector<const OALine*>{};
    // The order by subId is also what lets drawDetail use a subId as a position in the row list.
    std::stable_sort(s.lines.begin(), s.lines.end(),
                     [](const OALine* a, const OALine* b) { return a->subId < b->subId; });
    // This has to follow the title code above, which makes the title visible; for the pack and
    // continuous recharge kinds showContent hides it again.
    showContent(true);
    refreshTabList();
}

void buildTabs(const netData::stLeftRedDot& msg) {
    State& s = state();
    // Starting from an empty list drops the line details and masks of an earlier opening along
    // with the old tabs.
    s.tabs.clear();
    for (const netData::RedDotSubInfo& entry : msg.infos()) {
        OA_TabData tab;
        tab.mainid = entry.subid();
        tab.isopen = entry.isopen();
        tab.hasdot = entry.hasdot();
        tab.awardedBit = 0;
        tab.canAwardBit = 0;
        s.tabs.push_back(std::move(tab));
    }
    // One or two tabs keep the order of the message. From three on they are sorted by sortId,
    // where a tab without a table row counts as 0 and equal values keep the message's order.
    if (s.tabs.size() >= 3) {
        auto sortOf = [](const OA_TabData& tab) {
            const OAEventRow* row = eventRow(tab.mainid);
            return row ? row->sortId : 0;
        };
        std::stable_sort(s.tabs.begin(), s.tabs.end(),
                         [&](const OA_TabData& a, const OA_TabData& b) { return sortOf(a) < sortOf(b); });
    }
}

void placePages() {
    // Over the row list: beside it in its parent, at its place, above it.
    engine::Node* rows = page().need(kOperatingRows);
    engine::Node* area = rows ? rows->getParent() : nullptr;
    for (engine::Node* part : {UI_TeHui_Part(), UI_ContinueRecharge_Part(), UI_Consume()}) {
        if (!part) continue;
        // The parts start hidden, and showContent reveals the one that fits the selected kind. If
        // the row area has no parent to offer, a part is left hidden and unattached.
        part->setVisible(false);
        if (!area) continue;
        part->setPosition(rows->getPosition());
        area->addChild(part, kPageZOrder);
    }
    for (int n = 1; n <= kTeHuiPacks; ++n) {
        // Pack numbers start at 1 and selector tags run on from kTeHuiSelector1, so pack 3 has the
        // tag kTeHuiSelector1 + 2.
        bindEventTap(teHuiWidget(kTeHuiSelector1 + n - 1), [n] { drawOperatingPack(n); });
    }
    bindEventTap(teHuiWidget(kTeHuiPrev), [] {
        // The step starts from the pack shown at the tap and does not wrap round: from pack 1 the
        // target is 0, which fails the range test, and nothing is drawn. The next button stops at
        // the last pack in the same way.
        const int n = state().selectedPack - 1;
        if (n >= 1 && n <= kTeHuiPacks) drawOperatingPack(n);
    });
    bindEventTap(teHuiWidget(kTeHuiNext), [] {
        const int n = state().selectedPack + 1;
        if (n >= 1 && n <= kTeHuiPacks) drawOperatingPack(n);
    });
    bindEventTap(teHuiWidget(kTeHuiBuy), [] {
        // The pack number is sent as the line's subId, the same match that drawOperatingPack uses
        // to find the line.
        if (state().selected) sendMsg_ActivityOprate(*state().selected, state().selectedPack);
    });
}

// The detail's redraw: the header always, and the content, the jump to the first claimable
// line and the tab list when a detail of the selected tab came since the last one.
void drawDetail() {
    // The redraw runs later than the message that asked for it, and the screen may have closed in
    // between.
    if (!page().isOpen()) return;
    State& s = state();
    drawValueLabel();
    drawTimeRanges();
    const std::optional<int64_t> tabId = s.detailTab;
    // The mark is taken out before the checks, so a detail whose tab is no longer selected is
    // dropped and does not trigger a content redraw later on.
    s.detailTab.reset();
    if (!tabId || s.selected != tabId || !tabOf(*tabId)) return;
    // Looks for the lowest subId that is claimable and not claimed: with 2 and 4 claimable and 2
    // claimed, that is 4. With none the list goes to entry 1. Using the number as a list entry
    // relies on the sorted subIds running 1, 2, 3 without gaps.
    int first = 1;
    for (int n = 1; n <= kOAMaxLines; ++n) {
        if (s.claimable[static_cast<size_t>(n)] == 1 && s.claimed[static_cast<size_t>(n)] != 1) {
            first = n;
            break;
        }
    }
    showContent(false);
    // A row list from an earlier tab can still exist behind a page part, so the jump also asks
    // whether the row area is visible.
    if (s.rowList && page().find(kOperatingRows) && page().find(kOperatingRows)->isVisible()) {
        s.rowList->jump_to_item(first);
        s.scrolledTo = first;
    }
    refreshTabList();
}

// Goes by hasdot alone. The dots that tabDotShown adds for a kind not yet selected that day do not
// light the HUD button.
bool anyTabDotted() {
    return std::any_of(state().tabs.begin(), state().tabs.end(), [](const OA_TabData& t) { return t.hasdot == 1; });
}

}  // namespace

std::string operatingDayText() {
    const auto now = static_cast<std::time_t>(engine::clock().epochSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // The text takes 8 characters and a terminator, well within the buffer.
    char text[16];
    std::strftime(text, sizeof text, "%m/%d/%y", &local);
    return text;
}

// Shifts element n of the Get_Bin result to index n + 1, so flags are looked up directly by subId;
// index 0 stays 0. An absent mask is read as 0 and gives no flags.
OperatingFlags operatingFlagsOf(std::optional<uint32_t> mask) {
    OperatingFlags flags{};
    const std::vector<int64_t> bits = Get_Bin(static_cast<int64_t>(mask.value_or(0)), kOAMaxLines);
    for (size_t n = 0; n < bits.size() && n < static_cast<size_t>(kOAMaxLines); ++n)
        flags[n + 1] = static_cast<int>(bits[n]);
    return flags;
}

engine::Node* UI_Operating_Activity(const netData::stLeftRedDot& msg) {
    // Asking for a screen that is already open gives null and leaves that screen as it is, without
    // taking in the new message. A page that fails to open gives null too.
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the operating event screen does not open");
    if (!root) return nullptr;
    page().onTap(kOperatingClose, CloseUI_Operating_Activity);
    InitUI_Operating_Activity(msg);
    return root;
}

void InitUI_Operating_Activity(const netData::stLeftRedDot& msg) {
    if (!page().isOpen()) return;
    State& s = state();
    // The order of these steps matters. openingDate comes before the first dot is judged, the
    // parts are placed before showContent switches them, and the tabs are built before
    // refreshTabList picks one of them.
    s.openingDate = operatingDayText();
    placePages();
    buildTabs(msg);
    refreshTabList();
    if (s.selected) showSelected();
}

// Does nothing; redraws come from drawDetail and refreshTabList.
void UpdateUI_Operating_Activity() {}

void CloseUI_Operating_Activity() {
    // On a closed screen this does nothing, so CallBack_28_178 can call it without asking first.
    if (!page().isOpen()) return;
    // The page parts and the lists have nodes inside the page, so they are let go while the page
    // still stands.
    CloseUI_TeHui_Part();
    CloseUI_ContinueRecharge_Part();
    CloseUI_Consume();
    releaseLists();
    page().close();
    State& s = state();
    // With the selection gone, the next opening picks the first open tab again and starts at pack
    // 1.
    s.selected.reset();
    s.selectedPack = 1;
    s.scrolledTo.reset();
}

void SetVisibleUI_Operating_Activity(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Operating_Activity() { return page().visible(); }

void selectOperatingTab(int64_t tabId) {
    State& s = state();
    // A tap on the tab already selected ends here, with no redraw and no second call of
    // g_OrderActivityLabel.
    if (!page().isOpen() || s.selected == tabId) return;
    s.selected = tabId;
    if (!tabOf(tabId)) {
        engine::logDebug(kTag, "operating tab ", tabId, " is not in the tab list");
        return;
    }
    showSelected();
}

void g_update_OperatingDetailed(const netData::stQueryDetailOAInfo_RET& msg) {
    State& s = state();
    // The header values are taken from every detail, also with the screen closed. The line data
    // further down is stored just for the selected tab of an open screen.
    s.dayYB = msg.dayyb();
    s.begintime = msg.begintime();
    s.duretime = msg.duretime();
    s.dbindexvalue = msg.dbindexvalue();
    if (page().isOpen()) {
        const OAEventRow* row = selectedRow();
        // The count for the continuous recharge page follows dbindexvalue while the selected row
        // has dbindex 1 and is no recharge gift; otherwise the earlier count is kept.
        if (row && !isRechargeGiftKind(row->nActivityType) && row->dbindex == 1) s.dayCount = s.dbindexvalue;
        if (s.selected && msg.subid() == *s.selected) {
            if (OA_TabData* tab = tabOf(msg.subid())) {
                // A detail replaces the tab's line data as a whole, so the old entries go first.
                // Entries beyond kOAMaxLines are not taken.
                tab->subinfos.clear();
                for (int n = 0; n < msg.infos_size() && n < kOAMaxLines; ++n) {
                    const netData::OADetailInfo& d = msg.infos(n);
                    tab->subinfos.push_back({d.nawardedtime(), d.value(), d.oavalue()});
                }
                tab->awardedBit = maskOf(msg.awardedbit());
                tab->canAwardBit = maskOf(msg.canawardbit());
                // The state's flags are a decoded copy, so they are renewed as soon as the masks
                // change; drawDetail relies on them when it looks for a claimable line.
                takeFlags(*tab);
                // Tells drawDetail that line data has changed. A detail of another tab later in
                // the same frame leaves this mark alone, so the content redraw is not lost.
                s.detailTab = tab->mainid;
            }
        }
        // Every detail is taken at once; the screen draws the last of them once a frame.
        markScreenChanged("g_update_OperatingDetailed", drawDetail);
    }
    // The HUD button's dot, too, follows the tabs once a frame.
    markScreenChanged("operatingHudDot",
                      [] { worldMsgHudHooks().functionTipsShow(hudtag::kOperating, anyTabDotted()); });
}

void updateRedDot_Operating(const std::vector<int64_t>& values) {
    for (int64_t id : values) {
        OA_TabData* tab = tabOf(id);
        if (!tab) {
            engine::logDebug(kTag, "28-33 names operating row ", id, ", which has no tab");
            continue;
        }
        // Dots are set here and not taken away; that happens when buildTabs takes in a new
        // message. A tab that is not open gets none.
        if (tab->isopen == 1) tab->hasdot = 1;
    }
    // With the screen closed this returns at once, and the marks just set stay in the tabs.
    refreshTabList();
}

// Reads nothing from the message and closes the event screens instead of updating them. For this
// screen that drops the selection, and the next opening takes a new openingDate to judge the dots
// by.
void CallBack_28_178(const netData::stClearDay&) {
    CloseUI_Operating_Activity();
    CloseUI_OpenService_Activity();
    CloseUI_Merge_Activity();
    CloseUI_FestivalActivity();
    CloseUI_Lottery_Activity();
    CloseUI_Encouragement();
    CloseUI_MidAutumnFestival();
}

void drawOperatingPack(int pack) {
    State& s = state();
    // The number serves as selector position, as subId of the line and as index into claimed, so
    // it is checked before any of these uses. The index stays in range as long as kTeHuiPacks is
    // no larger than kOAMaxLines.
    if (pack < 1 || pack > kTeHuiPacks) {
        engine::logDebug(kTag, "special pack ", pack, " is outside 1 to 8; nothing drawn");
        return;
    }
    // Kept for the previous, next and buy taps, and for the redraw after a detail, which shows the
    // same pack again.
    s.selectedPack = pack;
    for (int n = 1; n <= kTeHuiPacks; ++n) {
        if (auto* selector = dynamic_cast<engine::Button*>(teHuiWidget(kTeHuiSelector1 + n - 1)))
            selector->loadTextureNormal(n == pack ? kSelectedPackImage : kOtherPackImage);
    }
    const auto it = std::find_if(s.lines.begin(), s.lines.end(), [pack](const OALine* l) { return l->subId == pack; });
    if (it == s.lines.end()) return;
    const OALine& line = **it;
    std::vector<engine::Node*> slots;
    for (int n = 0; n < kTeHuiSlots; ++n) slots.push_back(teHuiWidget(kTeHuiSlot1 + n));
    fillEventSlots(slots, line.awardItem, lineName(line), 1, true);
    setLabelText(teHuiWidget(kTeHuiKey1), std::to_string(line.key1));
    setLabelText(teHuiWidget(kTeHuiKey2), std::to_string(line.key2));
    setLabelText(teHuiWidget(kTeHuiKey3), std::to_string(line.key3));
    // Taken from the decoded flags, so after a purchase the bought mark replaces the buy button
    // once a detail with the new mask has been drawn.
    const bool bought = s.claimed[static_cast<size_t>(pack)] == 1;
    showNode(teHuiWidget(kTeHuiBuy), !bought);
    showNode(teHuiWidget(kTeHuiBought), bought);
}

OperatingView operatingView() {
    const State& s = state();
    // The pointers lead into the static State and remain valid, but their contents change with the
    // selection and with each detail, so a reader that needs a fixed picture has to copy them.
    return {s.selected, &s.lines, &s.claimed, &s.claimable, s.dayYB, s.dbindexvalue, s.begintime, s.duretime,
            s.dayCount, s.selectedPack};
}

engine::Node* operatingWidget(int tag) { return page().find(tag); }
const std::vector<OA_TabData>& operatingTabs() { return state().tabs; }
// Null while no row list is built, which includes the time a page part is shown and no list was
// made before it.
engine::Widget* operatingRow(int entry) { return state().rowList ? state().rowList->get_active_item(entry) : nullptr; }
std::optional<int> operatingScrolledTo() { return state().scrolledTo; }
engine::Widget* operatingTabButton(int position) {
    return state().tabList ? state().tabList->get_active_item(position) : nullptr;
}

void loadOperatingModule() {
    g_loadTime = engine::clock().epochSeconds();
    // A new State starts with begintime 0, so the load time is put in here, and
    // resetOperatingEvents puts it in again.
    state().begintime = g_loadTime;
    registerHandler("CallBack_28_178", CallBack_28_178);
}

void resetOperatingEvents() {
    // The lists are released while the page's nodes still exist, then the page goes, and last the
    // state is replaced. The assignment also sets begintime to 0, so the load time has to be put
    // back after it.
    releaseLists();
    page().release();
    state() = State{};
    state().begintime = g_loadTime;
}

}  // namespace client
