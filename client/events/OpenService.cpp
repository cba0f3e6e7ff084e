/*
 * Runs the open-service screen: a strip of tabs made from a red-dot message and, for the selected
 * tab, either a list of award lines or a ranking panel. Opening stores the server times, then
 * builds the tabs, then their buttons, then selects one, each step reading what the earlier ones
 * left in the shared State. Selecting draws what the event tables hold and passes the row to
 * g_OrderActivityLabel; g_update_OADetailed later fills in counters, award bits and dots. Tabs and
 * buttons are parallel by position, and the tap and dot code depends on that.
 */
#include "client/events/OpenService.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/events/EventOrders.h"
#include "client/events/FestivalParts.h"
#include "client/events/OpenServiceLines.h"
#include "client/frame/Colors.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "events";
constexpr const char* kLayout = "活动01";
constexpr int kFamily = 1;
constexpr int kHudButton = 30694;

constexpr int kClose = 3, kTabStrip = 10, kLineList = 11, kWindow = 12, kDescription = 13, kTitle = 14,
              kCounter = 15, kRankPart = 20, kRankLabel = 21, kRankNote = 22, kRankTitle = 23, kRankType1 = 24,
              kRankList = 29, kTipPanel = 30;
// The type buttons take tags 24 to 28, directly before kRankList at 29, so a sixth type would
// collide with the list's tag.
constexpr int kRankTypes = 5;
constexpr int kTabIconTag = 101, kTabDotTag = 102;

constexpr const char* kSelectedTabImage = "res/UIEditor/zerarurezudare/vip/V_07.png";
constexpr const char* kOtherTabImage = "res/UIEditor/zerarurezudare/vip/V_06.png";
constexpr const char* kChosenRankType = "res/UIEditor/zerarurezudare/huodong/hd_18_2.png";
constexpr const char* kOtherRankType = "res/UIEditor/zerarurezudare/huodong/hd_18_1.png";
constexpr const char* kRankTitles[kRankTypes] = {"hd_17_7.png", "hd_17_6.png", "hd_17_4.png", "hd_17_5.png",
                                                 "hd_17_3.png"};
constexpr const char* kRankNoteText = "排行榜数据需要玩家上下线后才会刷新";
constexpr const char* kRankPrefix = "当前排名:";
constexpr const char* kUnranked = "未上榜";
constexpr float kTabWidth = 170, kTabHeight = 60;

constexpr std::string_view kWindowColour = "255-173-0-255";
constexpr float kTextWidth = 600, kRankLabelWidth = 200;
// A displayId, while the next constant is a row id. The two are equal only in number and are used
// in different lookups.
constexpr int64_t kRankingDisplay = 19;
constexpr int64_t kRankingRowWithout = 19;
constexpr int64_t kBareCounterKind = 65;
constexpr float kLineMargin = 5, kRankLineMargin = 3;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag,
                                     .namedLookups = true,
                                     .missing = SlotMissingLine::isMissing("open-service widget"),
                                     .tap = {.enableTouch = true}});
    return slot;
}

struct State {
    std::vector<OA_TabData> tabs;
    // Plain pointers: the tab strip holds the buttons, so this vector has to be emptied when the
    // screen closes.
    std::vector<engine::Button*> buttons;  // by tab position; null for a tab without a button
    std::optional<int64_t> curMainId;
    // The detail of the selected row. openServiceView hands out a pointer to it, and stock changes
    // are written into it.
    OA_TabData selected;
    std::vector<OALinePair> lines;
    std::unique_ptr<AutoListViewHandler<OALinePair>> list;
    int64_t serverOpenTime = 0, serverTime = 0;
    int64_t dbIndexValue = 0;
    int64_t rechargeCounter = 0, goalCounter = 0;
    int64_t firstRankingRow = kRankingRowWithout;
    std::optional<int> scrolledTo;  // the entry the last detail scrolled to
};

State& state() {
    static State s;
    return s;
}

// Takes down the line list. The lines are cleared too, so callers must run this before they assign
// new ones.
void releaseList() {
    if (state().list) state().list->release();
    state().list.reset();
    state().lines.clear();
}
// The list holds nodes of the screen: it goes with the frame's reset and the exit too.
ReleaseHook g_listRelease([] {
    state().list.reset();
    state().lines.clear();
});

// Null both when no tab is selected and when the selected id is not in the event table.
const OAEventRow* currentRow() {
    return state().curMainId ? eventRow(*state().curMainId) : nullptr;
}

// Decided by displayId, not by nActivityType, so all ranking kinds count as one sort of tab. A
// null row is accepted and is not a ranking.
bool isRankingRow(const OAEventRow* row) { return row && row->displayId == kRankingDisplay; }

// The start counts in days from the server's opening: a distanceTime of 2 starts two days after
// it, and 0 or less starts at the opening itself. serverOpenTime must be stored first.
int64_t rowStart(const OAEventRow& row) {
    return state().serverOpenTime + (row.distanceTime > 0 ? row.distanceTime * kEventDaySeconds : 0);
}

void richText(int tag, const std::string& text, float width) {
    if (engine::Node* label = page().need(tag)) MMR_EditRichText_Plus(label, text, {}, std::nullopt, std::nullopt, width);
}

void drawWindowAndDescription(const OAEventRow& row) {
    const int64_t start = rowStart(row);
    richText(kWindow, eventWindowText(start, start + row.dureTime * kEventDaySeconds, kWindowColour), kTextWidth);
    richText(kDescription, row.text1, kTextWidth);
}

void drawCounterLabel(const OAEventRow& row) {
    engine::Node* label = page().need(kCounter);
    if (!label) return;
    // The label is hidden for the remaining kinds, so a counter from an earlier tab does not stay
    // on screen.
    const bool shown = isCounterGoalKind(row.nActivityType) || row.nActivityType == kBareCounterKind;
    label->setVisible(shown);
    if (shown) richText(kCounter, eventRun(g_rich_color.Green, std::to_string(state().goalCounter)), kTextWidth);
}

// Finds the dot by its child tag, so a button gets at most one however often it is asked for.
engine::ImageView* tabDot(engine::Button* button, bool create) {
    if (!button) return nullptr;
    if (auto* dot = dynamic_cast<engine::ImageView*>(button->getChildByTag(kTabDotTag))) return dot;
    if (!create) return nullptr;
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kTabDotImage);
    // Anchored by its top right corner and placed at the button's top right corner, so the dot
    // stays inside the button.
    dot->setAnchorPoint({1, 1});
    const engine::Size size = button->getContentSize();
    dot->setPosition(size.width, size.height);
    // Order 2 puts the dot above the icon, which is added with 1.
    button->addChild(dot.get(), 2, kTabDotTag);
    return dot.get();
}

void showTabDot(engine::Button* button, bool shown) {
    if (engine::ImageView* dot = tabDot(button, true)) dot->setVisible(shown);
}

// The line list in a placeholder: the renderer's create and set steps over the entries.
void buildList(int placeholder, OALineRenderer renderer, float margin) {
    auto* area = page().need<engine::Widget>(placeholder);
    if (!area) return;
    // s.lines must be filled before this, since init is given the entries to show.
    State& s = state();
    s.list = std::make_unique<AutoListViewHandler<OALinePair>>();
    s.list->set_items_margin(margin);
    // The renderer's create takes no entry and its set returns nothing, while the handler passes
    // an entry to both and expects the widget back; these two lambdas bridge the difference.
    auto create = [create = renderer.create](const OALinePair&) { return create(); };
    auto fill = [set = renderer.set](engine::Widget* item, const OALinePair& lines) {
        set(item, lines);
        return item;
    };
    s.list->init(area, engine::ScrollDirection::Vertical, fill, create, s.lines);
}

// Collects a row's lines as list entries, holding pointers into the table rather than copies. When
// paired, two lines share an entry: five lines give three entries, the last with a null second.
std::vector<OALinePair> collectLines(int64_t rowId, bool paired) {
    std::vector<OALinePair> out;
    const std::vector<const OALine*>& lines = linesOfRow(rowId);
    for (size_t n = 0; n < lines.size(); n += paired ? 2 : 1) {
        OALinePair pair{lines[n], nullptr};
        if (paired && n + 1 < lines.size()) pair.second = lines[n + 1];
        out.push_back(pair);
    }
    return out;
}

void selectRankType(int type) {
    State& s = state();
    // A type outside 1..5 falls back to 1, which also keeps the index into kRankTitles in range.
    const int k = type >= 1 && type <= kRankTypes ? type : 1;
    for (int n = 1; n <= kRankTypes; ++n) {
        if (auto* button = page().find<engine::Button>(kRankType1 + n - 1))
            button->loadTextureNormal(n == k ? kChosenRankType : kOtherRankType);
    }
    // The ranking rows are taken to have consecutive ids: with the first at 19, type 3 shows row
    // 21.
    const int64_t shown = s.firstRankingRow + k - 1;
    if (const OAEventRow* row = eventRow(shown)) {
        drawWindowAndDescription(*row);
    } else {
        engine::logDebug(kTag, "the ranking row ", shown, " is not in ", kEventRowTable);
    }
    if (auto* title = page().find<engine::ImageView>(kRankTitle))
        title->loadTexture(kEventImageFolder + std::string(kRankTitles[k - 1]));
    if (auto* note = page().find<engine::Text>(kRankNote)) note->setString(kRankNoteText);
    // The place starts as unranked and is replaced when g_update_OADetailed brings a rank.
    richText(kRankLabel, eventRun(g_rich_color.PaleGold, std::string(kRankPrefix) + kUnranked), kRankLabelWidth);
    releaseList();
    s.lines = collectLines(shown, false);
    buildList(kRankList, rankingLineRenderer(), kRankLineMargin);
    // The row passed on is that of the chosen type, while curMainId stays at the tab's row. The
    // two can differ, for example 21 and 19.
    g_OrderActivityLabel(kFamily, shown);
}

// Switches to a tab by position. An unknown position or the tab already selected changes nothing,
// so tapping it again does not rebuild its list.
void selectTab(size_t position) {
    State& s = state();
    if (position >= s.tabs.size()) return;
    const OA_TabData& tab = s.tabs[position];
    if (s.curMainId == tab.mainid) return;
    s.curMainId = tab.mainid;
    s.selected = tab;
    // Tabs that are not open have a null button and are skipped; the position still matches the
    // tab.
    for (size_t n = 0; n < s.buttons.size(); ++n) {
        if (s.buttons[n]) s.buttons[n]->loadTextureNormal(n == position ? kSelectedTabImage : kOtherTabImage);
    }
    const OAEventRow* row = eventRow(tab.mainid);
    if (!row) return;
    drawWindowAndDescription(*row);
    if (auto* title = page().find<engine::ImageView>(kTitle))
        title->loadTexture(kEventImageFolder + row->strTitlePath + ".png");
    drawCounterLabel(*row);
    const bool ranking = isRankingRow(row);
    if (engine::Node* part = page().need(kRankPart)) part->setVisible(ranking);
    if (engine::Node* list = page().need(kLineList)) list->setVisible(!ranking);
    if (ranking) {
        // Turns the kind into a type counted from 1: kFirstRankingKind itself gives 1, and the
        // kind two above it gives 3. selectRankType then does the list and the request for this
        // tab.
        selectRankType(static_cast<int>(row->nActivityType - (kFirstRankingKind - 1)));
        return;
    }
    releaseList();
    // Discount rows show two lines in each entry; g_update_OADetailed has to allow for that when
    // it scrolls.
    s.lines = collectLines(tab.mainid, row->nActivityType == kDiscountKind);
    buildList(kLineList, lineRendererOf(row->nActivityType), kLineMargin);
    g_OrderActivityLabel(kFamily, tab.mainid);
}

int64_t firstRankingRow() {
    for (const OAEventRow& row : eventRows())
        if (row.nActivityType == kFirstRankingKind) return row.id;
    return kRankingRowWithout;
}

// The ranking tab's row: the lowest ranking row that starts today on the device's calendar,
// else row 19.
int64_t rankingRowOfToday() {
    const int64_t now = engine::clock().epochSeconds();
    // The start depends on serverOpenTime, but today is taken from the device's clock.
    for (const OAEventRow& row : eventRows())
        if (row.displayId == kRankingDisplay && sameLocalDay(rowStart(row), now)) return row.id;
    return kRankingRowWithout;
}

// Turns the message into tabs. Entries without a sub id, without a table row or without a
// displayId are left out.
void buildTabs(const netData::stLeftRedDot& msg) {
    State& s = state();
    s.tabs.clear();
    std::vector<int64_t> displays;
    for (const netData::RedDotSubInfo& entry : msg.infos()) {
        if (!entry.has_subid()) continue;
        const OAEventRow* row = eventRow(entry.subid());
        if (!row || !row->displayId) {
            engine::logDebug(kTag, "28-128 row ", entry.subid(), " has no tab: no row or no displayId");
            continue;
        }
        // One tab for each displayId, and the first entry wins. Several ranking rows in the
        // message therefore end up as a single ranking tab.
        if (std::find(displays.begin(), displays.end(), *row->displayId) != displays.end()) continue;
        displays.push_back(*row->displayId);
        OA_TabData tab;
        tab.mainid = entry.subid();
        tab.isopen = entry.isopen();
        tab.hasdot = entry.hasdot();
        s.tabs.push_back(std::move(tab));
    }
    for (OA_TabData& tab : s.tabs) {
        // Done after the duplicates are gone: whichever ranking row came first, the tab points to
        // today's.
        if (isRankingRow(eventRow(tab.mainid))) tab.mainid = rankingRowOfToday();
    }
    // One or two tabs keep the order of the message. From three on they go by sortId, ties staying
    // in message order, and a tab whose row is missing counts as 0.
    if (s.tabs.size() > 2) {
        auto sortOf = [](const OA_TabData& tab) {
            const OAEventRow* row = eventRow(tab.mainid);
            return row ? row->sortId : 0;
        };
        std::stable_sort(s.tabs.begin(), s.tabs.end(),
                         [&](const OA_TabData& a, const OA_TabData& b) { return sortOf(a) < sortOf(b); });
    }
}

void buildButtons() {
    State& s = state();
    // One place for each tab, even if the strip is missing. With the second of three tabs not
    // open, buttons[1] stays null and the third is still at index 2.
    s.buttons.assign(s.tabs.size(), nullptr);
    auto* strip = page().need<engine::ListView>(kTabStrip);
    if (!strip) return;
    strip->removeAllItems();
    for (size_t n = 0; n < s.tabs.size(); ++n) {
        const OA_TabData& tab = s.tabs[n];
        if (tab.isopen != 1) continue;
        engine::Ref<engine::Button> button = engine::Button::create(kSelectedTabImage);
        // A placeholder gets the fixed size, because the icon and the dot are placed by the
        // button's size.
        if (button->isPlaceholder()) button->setContentSize({kTabWidth, kTabHeight});
        const engine::Size size = button->getContentSize();
        const OAEventRow* row = eventRow(tab.mainid);
        engine::Ref<engine::ImageView> icon =
            engine::ImageView::create(kEventImageFolder + (row ? row->strBtnPath : std::string()) + ".png");
        icon->setAnchorPoint({0.5f, 0.5f});
        icon->setPosition(size.width / 2, size.height / 2);
        button->addChild(icon.get(), 1, kTabIconTag);
        if (tab.hasdot == 1) showTabDot(button.get(), true);
        // The tap keeps the position, which holds because the tabs are not reordered after the
        // buttons are built.
        ScreenSlot::bindTap(button.get(), [n] { selectTab(n); }, {.enableTouch = true});
        strip->pushBackCustomItem(button.get());
        s.buttons[n] = button.get();
    }
}

// Prefers the first open tab with a dot, otherwise the first open one. With no open tab, nothing
// is selected.
void selectFirst() {
    const State& s = state();
    std::optional<size_t> first;
    for (size_t n = 0; n < s.tabs.size(); ++n) {
        if (s.tabs[n].isopen != 1) continue;
        if (s.tabs[n].hasdot == 1) {
            selectTab(n);
            return;
        }
        if (!first) first = n;
    }
    if (first) selectTab(*first);
}

void hideTip() { showOpenServiceTip(false); }

}  // namespace

engine::Node* UI_OpenService_Activity(const netData::stLeftRedDot& msg) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the open-service screen does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_OpenService_Activity);
    page().onTap(kTipPanel, hideTip);
    for (int k = 1; k <= kRankTypes; ++k) page().onTap(kRankType1 + k - 1, [k] { selectRankType(k); });
    InitUI_OpenService_Activity(msg);
    return root;
}

void InitUI_OpenService_Activity(const netData::stLeftRedDot& msg) {
    if (!page().isOpen()) return;
    State& s = state();
    // The row and the server times come before buildTabs and selectFirst, which use them for
    // today's ranking row, the time windows and the ranking types.
    s.firstRankingRow = firstRankingRow();
    s.serverTime = msg.servertime();
    s.serverOpenTime = msg.serveropentime();
    buildTabs(msg);
    buildButtons();
    selectFirst();
}

void UpdateUI_OpenService_Activity() {}

void CloseUI_OpenService_Activity() {
    if (!page().isOpen()) return;
    // The list goes before the page, because it holds nodes of the screen.
    releaseList();
    page().close();
    State& s = state();
    s.buttons.clear();
    s.tabs.clear();
    s.curMainId.reset();
    s.selected = {};
    s.rechargeCounter = 0;
    s.goalCounter = 0;
}

void SetVisibleUI_OpenService_Activity(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_OpenService_Activity() { return page().visible(); }

void g_update_OADetailed(const netData::stQueryDetailOAInfo_RET& msg) {
    if (!page().isOpen()) return;
    State& s = state();
    const OAEventRow* row = currentRow();
    // A ranking reply carries only the place. It is handled before the sub id check, because the
    // row asked for may be another type's than the tab's own.
    if (isRankingRow(row)) {
        // A rank of 0 or less means not ranked.
        const std::string place = msg.rank() > 0 ? std::to_string(msg.rank()) + "名" : kUnranked;
        richText(kRankLabel, eventRun(g_rich_color.PaleGold, kRankPrefix + place), kRankLabelWidth);
        return;
    }
    s.dbIndexValue = msg.dbindexvalue();
    if (row && isRechargeGoalKind(row->nActivityType)) s.rechargeCounter = s.dbIndexValue;
    if (row && isCounterGoalKind(row->nActivityType)) s.goalCounter = s.dbIndexValue;
    // Details for a row that is no longer selected stop here, so a late reply cannot overwrite the
    // lines of the current tab.
    if (!s.curMainId || msg.subid() != *s.curMainId) return;

    std::vector<OADetailInfo> infos;
    // At most kOAMaxLines entries are taken, however many the message holds.
    for (int n = 0; n < msg.infos_size() && n < kOAMaxLines; ++n) {
        const netData::OADetailInfo& d = msg.infos(n);
        infos.push_back({d.nawardedtime(), d.value(), d.oavalue()});
    }
    const std::optional<uint32_t> awarded = maskOf(msg.awardedbit()), can = maskOf(msg.canawardbit());
    OA_TabData* tab = nullptr;
    for (OA_TabData& t : s.tabs) {
        if (t.mainid == msg.subid()) {
            t.subinfos = infos;
            t.awardedBit = awarded;
            t.canAwardBit = can;
            tab = &t;
        }
    }
    if (!s.list || s.lines.empty()) return;
    // Started afresh so that nothing of the earlier detail remains, and filled before the refresh,
    // so lines drawn from it show the new bits.
    s.selected = OA_TabData{};
    s.selected.mainid = msg.subid();
    s.selected.subinfos = std::move(infos);
    s.selected.awardedBit = awarded;
    s.selected.canAwardBit = can;
    s.list->refresh_all_item(s.lines);
    if (row) drawCounterLabel(*row);
    const int line = firstClaimableLine(awarded, can);
    s.scrolledTo = row && row->nActivityType == kDiscountKind ? (line + 1) / 2 : line;
    s.list->jump_to_item(*s.scrolledTo);
    if (tab) tab->hasdot = anyClaimable(awarded, can) ? 1 : 0;
    bool dotted = false;
    // The main button keeps its dot while at least one open tab has one; a dot on a tab that is
    // not open does not count.
    for (const OA_TabData& t : s.tabs) dotted = dotted || (t.isopen == 1 && t.hasdot == 1);
    worldMsgHudHooks().functionTipsShow(kHudButton, dotted);
    for (size_t n = 0; n < s.buttons.size(); ++n) {
        if (s.buttons[n]) showTabDot(s.buttons[n], s.tabs[n].hasdot == 1);
    }
}

void updateRedDot_OpenService(const std::vector<int64_t>& values) {
    State& s = state();
    if (!page().isOpen()) return;
    const bool anyButton = std::any_of(s.buttons.begin(), s.buttons.end(), [](engine::Button* b) { return b; });
    if (!anyButton) return;
    // The values are the full set of rows with a dot, so all dots are hidden first and only the
    // named ones shown again.
    for (engine::Button* button : s.buttons) showTabDot(button, false);
    for (int64_t row : values) {
        bool named = false;
        for (size_t n = 0; n < s.tabs.size(); ++n) {
            if (s.tabs[n].mainid != row) continue;
            named = true;
            // The button may be null for a tab that is not open; showTabDot then does nothing.
            showTabDot(s.buttons[n], true);
        }
        if (!named) engine::logDebug(kTag, "28-33 names row ", row, ", which has no tab");
    }
}

void openServiceStockChanged(const OALine& line, int64_t value) {
    State& s = state();
    // Only the selected row matters, and only when its list has more than one entry; other changes
    // are ignored.
    if (!page().isOpen() || s.curMainId != line.mainId || !s.list || s.lines.size() <= 1) return;
    OADetailInfo* detail = lineDetail(s.selected.subinfos, line.subId);
    if (!detail) return;
    detail->oavalue = value;
    // A burst of stock changes redraws the lines once, on the next frame.
    markScreenChanged("openServiceStockChanged", [] {
        // The state is read again on that frame, since the screen may have closed or another tab
        // may have replaced the list by then.
        State& now = state();
        if (page().isOpen() && now.list) now.list->refresh_all_item(now.lines);
    });
}

std::optional<int64_t> openServiceSelectedRow() { return state().curMainId; }
engine::Node* openServiceRoot() { return page().root(); }
engine::Widget* openServiceLine(int entry) { return state().list ? state().list->get_active_item(entry) : nullptr; }
std::optional<int> openServiceScrolledTo() { return state().scrolledTo; }
int openServiceLineCount() { return static_cast<int>(state().lines.size()); }
int64_t openServiceGoalCounter() { return state().goalCounter; }
int64_t openServiceRechargeCounter() { return state().rechargeCounter; }
engine::Widget* openServiceTabButton(size_t position) {
    return position < state().buttons.size() ? state().buttons[position] : nullptr;
}

// Goes further than closing: the server times, the first ranking row and the last scroll position
// return to their defaults too.
void resetOpenService() {
    releaseList();
    page().release();
    state() = State{};
}

OpenServiceView openServiceView() {
    const State& s = state();
    // The detail is a pointer into the state, not a copy, and is null while the screen is closed
    // or no tab is selected.
    return {s.curMainId, page().isOpen() && s.curMainId ? &s.selected : nullptr, s.goalCounter, s.rechargeCounter};
}

void showOpenServiceTip(bool shown) {
    if (engine::Node* tip = page().find(kTipPanel)) tip->setVisible(shown);
}

}  // namespace client
