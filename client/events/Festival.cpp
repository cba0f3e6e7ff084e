// The festival screen: its tab column over ShowMainActivity, the page of the selected row's
// kind, the masks of the row's last detail, the festival day and the rebate total that the
// details carry, and the dots of the tabs and of the HUD's festival button.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "client/events/EventOrders.h"
#include "client/events/FestivalEvents.h"
#include "client/events/FestivalParts.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemStore.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/shop/ShopScreens.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {

// The tab records of the last opening. Buttons and the selection refer to them by position, closed
// tabs included. Closing the screen keeps them, since a detail that arrives later still works out
// the HUD dot from them.
std::vector<OA_TabData> ShowMainActivity;

namespace {

constexpr const char* kTag = "festival";
constexpr int kFamily = OA_MainID.Festival;
constexpr int kTreasureCmd = 183;
constexpr double kRelockSeconds = 1;
constexpr float kPeriodWidth = 500;
constexpr float kDescWidth = 600;
constexpr float kRebateTextWidth = 420;
constexpr float kRebateMargin = 5;

// The main layout.
constexpr int kClose = 81101, kTabs = 81102, kPageArea = 81103, kPeriod = 81104, kDesc = 81105,
              kTitle = 81106, kListArea = 81150, kRebateTotal = 81151;

// A day calendar's widgets: the main layout's and the dragon-boat page's.
struct CalendarTags {
    // day, label and slot are the first of five consecutive tags, the others single widgets. Day
    // 3's button in the main layout is 81111 + 2 = 81113.
    int panel, day, label, slot, claim, claimLabel, glow, mark, bar;
};
// selectedDay and calendarRoot tell the calendars apart by address, so pass these very objects by
// reference; a copy of kMainCalendar would be taken for the page's calendar.
constexpr CalendarTags kMainCalendar = {81110, 81111, 81121, 81131, 81140, 81141, 81142, 81143, 81144};
constexpr CalendarTags kPageCalendar = {82110, 82111, 82121, 82131, 82140, 82141, 82142, 82143, 82144};
constexpr int kDays = 5;
constexpr int kSlots = 5;

// The sub-pages.
constexpr int kPagePeriod = 82001;
// Exchange lines 1 and 2: cost cell, reward cell, their bag counts; line 3's price.
constexpr int kCostSlot = 82011, kRewardSlot = 82012, kCostBag = 82013, kRewardBag = 82014;
constexpr int kLineStep = 10;
constexpr int kPrice = 82031;
constexpr int kLineButton = 82041, kLineLabel = 82051, kLineGlow = 82061;
constexpr int kLinkButton = 82071;

// The rebate list's item.
constexpr const char* kRebateItem = "超值兑换03";
// The five reward slots take tags 4 to 8, right up to the claim button at 9.
constexpr int kItemSlot = 4, kItemText = 3, kItemClaim = 9, kItemGlow = 10, kItemMark = 11, kItemRecharge = 12;

struct Kind {
    int kind;
    const char* layout;  // null: a page of the main layout
};
constexpr Kind kPages[] = {{41, "感恩回馈"},  {42, "劳动节活动02"}, {44, "劳动节活动03"},
                           {48, "感恩回馈02"}, {49, "粽子大狂欢"},   {50, "端午乐翻天"}};

bool isExchange(int64_t kind) { return kind == 41 || kind == 48; }
// Kind 50 has a sub-page too but is left out, so its period appears in the main layout's text.
bool hasPeriodPage(int64_t kind) { return kind == 41 || kind == 42 || kind == 44 || kind == 48 || kind == 49; }
// Whatever is not named here counts as a list, kind 0 included. A new kind with its own page must
// be excluded here as well as added to kPages.
bool isListKind(int64_t kind) {
    return kind != 41 && kind != 42 && kind != 43 && kind != 44 && kind != 48 && kind != 49 && kind != 50;
}

ScreenSlot& page() {
    static ScreenSlot slot(kFestivalLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kFestivalLayout, "widget")});
    return slot;
}

// One item of a list kind: the line, or a pair's first line for kind 3.
struct ListEntry {
    const OALine* line = nullptr;
};

struct State {
    // Set together with selectedPos in selectTab and cleared together on close; one is the row id,
    // the other its position in ShowMainActivity.
    std::optional<int64_t> selectedRow;
    int selectedPos = -1;
    // Lines of the selected row in borrowed pointers, replaced at each selection; nothing here
    // frees them.
    std::vector<const OALine*> lines;
    std::optional<uint32_t> claimed, claimable;  // the masks of the row's last detail
    // Set by the first detail of whichever row. Until then begintime holds no real time and the
    // period text stays empty.
    bool detailSeen = false;
    int64_t begintime = 0, duretime = 0, dbindexvalue = 0;
    // Both come from the dbindexvalue of a detail; the selected row's dbindex decides which one is
    // written.
    int64_t festivalDay = 0, rebateTotal = 0;
    // The day shown in the calendar of kind 43 and of kind 50; 0 while none has been shown.
    int day43 = 0, day50 = 0;
    // Sub-pages by kind, loaded at first use and afterwards hidden rather than destroyed when
    // another tab is selected.
    std::map<int, engine::Ref<engine::Layout>> pages;
    std::map<int, engine::Ref<engine::Button>> buttons;  // by position in ShowMainActivity
    std::unique_ptr<AutoListViewHandler<ListEntry>> list;
    // What the details since the last frame left to draw: the period, and the page with the
    // tab dots when one was for the selected row. A selection draws both itself.
    bool periodDue = false, pageDue = false;
};

// The hook lets go of what holds engine objects, namely the list, the sub-pages and the buttons,
// and leaves the plain values. Being constructed after the state, it is also destroyed before it.
State& state() {
    static State s;
    static ReleaseHook hook([] {
        s.list.reset();
        s.pages.clear();
        s.buttons.clear();
    });
    return s;
}

const OAEventRow* selectedRowData() {
    const State& s = state();
    return s.selectedRow ? eventRow(*s.selectedRow) : nullptr;
}
// Gives 0 without a selection or table row. As isListKind accepts 0, drawPage checks the row
// itself before it goes by the kind.
int64_t selectedKind() {
    const OAEventRow* row = selectedRowData();
    return row ? row->nActivityType : 0;
}
// The pointer leads into ShowMainActivity and goes stale when InitUI_FestivalActivity replaces the
// records, so use it at once and do not store it.
OA_TabData* selectedRecord() {
    const int pos = state().selectedPos;
    if (pos < 0 || pos >= static_cast<int>(ShowMainActivity.size())) return nullptr;
    return &ShowMainActivity[static_cast<size_t>(pos)];
}

bool claimedLine(int64_t sub) { return maskBit(state().claimed, sub); }
bool claimableLine(int64_t sub) { return lineState(sub, state().claimed, state().claimable) == OALineState::Claimable; }

engine::Node* inPage(engine::Node* root, int tag) { return root ? FindWidByTagEx(root, tag) : nullptr; }

// --- Period ---

std::string periodOf(int64_t days) {
    const State& s = state();
    return s.detailSeen ? eventPeriodText(s.begintime, days) : std::string();
}

void drawMainPeriod(const std::string& period) {
    eventText(page().need(kPeriod), eventRunF0(g_rich_color.Green, period), kPeriodWidth, false);
}

void drawPagePeriod(engine::Node* sub, const std::string& period) {
    eventText(inPage(sub, kPagePeriod),
              eventRunF0(g_rich_color.White, "活动时间:") + eventRunF0(g_rich_color.Green, period), kPeriodWidth, true);
}

// The period on the selected kind's page.
void drawPeriod(const std::string& period) {
    const int64_t kind = selectedKind();
    const State& s = state();
    if (hasPeriodPage(kind)) {
        const auto it = s.pages.find(static_cast<int>(kind));
        if (it != s.pages.end()) drawPagePeriod(it->second.get(), period);
    } else {
        drawMainPeriod(period);
    }
}

// --- Sub-pages ---

void confirmPack(int64_t rowId, const std::string& question) {
    const std::string text = "</F01,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" + question;
    // The row id is captured when the question is asked, so the answer acts on that row even if
    // another tab has been selected since. 3 is the pack's line.
    PushUI(UI_FuBen_Trips(text, [rowId] { sendMsg_ActivityOprate(rowId, 3); }, nullptr));
}

void drawExchange(engine::Node* sub, int64_t kind);

void tapExchange(int kind, int line) {
    State& s = state();
    if (!s.selectedRow) return;
    const int64_t rowId = *s.selectedRow;
    if (line == 3) {
        const OALine* priced = eventLine(s.lines, 3);
        const std::string price = priced ? std::to_string(priced->key1) : "0";
        confirmPack(rowId, kind == 48 ? "您确认花费" + price + "元宝购买金鹊翎吗?"
                                      : "您确认花费" + price + "元宝购买金鹊翎礼包吗?");
        return;
    }
    sendMsg_ActivityOprate(rowId, line);
    if (kind != 48) return;
    // Kind 48 locks the line's button for a second, then unlocks it when the masks held then
    // still make the line claimable.
    const auto it = s.pages.find(48);
    if (it == s.pages.end()) return;
    engine::Node* button = inPage(it->second.get(), kLineButton + line - 1);
    eventTouch(button, false);
    // The screen may close during the second's wait; a handle then yields null where a raw pointer
    // would dangle.
    const engine::NodeHandle handle(button);
    page().timer(
        [handle, line] {
            engine::Node* node = handle.get();
            // The masks are read when the timer fires, not when the button was tapped: if a detail
            // has marked the line claimed by then, the button stays locked.
            if (node && claimableLine(line)) eventTouch(node, true);
            return false;
        },
        kRelockSeconds, 1, "感恩回馈解锁");
}

void tapDay(const CalendarTags& tags, int day);
void claimDay(const CalendarTags& tags);

// Returns the page of a kind, building it on the first call. It is null for a kind not in kPages,
// without the page area, or when the layout is missing; such a failure is not remembered, so the
// next drawing tries again.
engine::Layout* subPage(int kind) {
    State& s = state();
    const auto found = s.pages.find(kind);
    if (found != s.pages.end()) return found->second.get();
    const Kind* spec = nullptr;
    for (const Kind& k : kPages)
        if (k.kind == kind) spec = &k;
    engine::Node* area = page().need(kPageArea);
    if (!spec || !area) return nullptr;
    engine::Ref<engine::Layout> sub = LoadUI(spec->layout);
    if (!sub) {
        engine::logError(kTag, "layout \"", spec->layout, "\" is missing; the kind-", kind, " page is empty");
        return nullptr;
    }
    area->addChild(sub.get());
    s.pages[kind] = sub;
    // Taps are bound once per page, as later calls return the stored page above.
    if (isExchange(kind)) {
        for (int line = 1; line <= 3; ++line) {
            if (auto* button = dynamic_cast<engine::Widget*>(inPage(sub.get(), kLineButton + line - 1)))
                ScreenSlot::bindTap(button, [kind, line] { tapExchange(kind, line); });
        }
    } else if (kind == 44) {
        if (auto* button = dynamic_cast<engine::Widget*>(inPage(sub.get(), kLinkButton))) {
            ScreenSlot::bindTap(button, [] {
                send_msg(make_cmd(28, kTreasureCmd));
                CloseUI_FestivalActivity();
            }, {.enableTouch = true});
        }
    } else if (kind == 50) {
        for (int day = 1; day <= kDays; ++day) {
            if (auto* button = dynamic_cast<engine::Widget*>(inPage(sub.get(), kPageCalendar.day + day - 1)))
                ScreenSlot::bindTap(button, [day] { tapDay(kPageCalendar, day); }, {.enableTouch = true});
        }
        if (auto* claim = dynamic_cast<engine::Widget*>(inPage(sub.get(), kPageCalendar.claim)))
            ScreenSlot::bindTap(claim, [] { claimDay(kPageCalendar); });
    }
    return sub.get();
}

// A line that cannot be claimed is grey and takes no touch. The glow needs glowShown as well,
// which drawExchange withholds from the pack of kind 41.
void lineLook(engine::Node* sub, int line, bool glowShown) {
    engine::Node* button = inPage(sub, kLineButton + line - 1);
    engine::Node* label = inPage(sub, kLineLabel + line - 1);
    engine::Node* glow = inPage(sub, kLineGlow + line - 1);
    const bool ready = claimableLine(line);
    eventDim(button, !ready);
    eventDim(label, !ready);
    eventTouch(button, ready);
    eventShow(glow, ready && glowShown);
}

// The count is taken at drawing time and follows the bag only when the page is drawn again.
void bagCount(engine::Node* label, int64_t templateId) {
    eventText(label, eventRunF0(g_rich_color.White, std::to_string(Item_GetItemNumByModelID(templateId))), 80, true);
}

void drawExchange(engine::Node* sub, int64_t kind) {
    const State& s = state();
    for (int line = 1; line <= 2; ++line) {
        const OALine* row = eventLine(s.lines, line);
        const int step = (line - 1) * kLineStep;
        // A line missing from the row's table hides its widgets, and the loop moves on without
        // reading it.
        for (int tag : {kCostSlot, kRewardSlot, kCostBag, kRewardBag}) eventShow(inPage(sub, tag + step), row != nullptr);
        for (int tag : {kLineButton, kLineLabel, kLineGlow}) eventShow(inPage(sub, tag + line - 1), row != nullptr);
        if (!row) continue;
        const std::vector<OAItemCount> costs = readItemCounts(row->needItem, kTag);
        const std::vector<OAItemCount> rewards = readItemCounts(row->awardItem, kTag);
        // There is one cell for the cost and one for the reward, so just the first item of each
        // list is drawn.
        if (!costs.empty()) {
            eventCell(inPage(sub, kCostSlot + step), costs.front().id, std::to_string(costs.front().count));
            bagCount(inPage(sub, kCostBag + step), costs.front().id);
        }
        if (!rewards.empty()) {
            eventCell(inPage(sub, kRewardSlot + step), rewards.front().id, std::to_string(rewards.front().count));
            bagCount(inPage(sub, kRewardBag + step), rewards.front().id);
        }
        lineLook(sub, line, true);
    }
    const OALine* pack = eventLine(s.lines, 3);
    for (int tag : {kPrice, kLineButton + 2, kLineLabel + 2, kLineGlow + 2}) eventShow(inPage(sub, tag), pack != nullptr);
    if (pack) {
        const std::string price = std::to_string(pack->key1);
        eventText(inPage(sub, kPrice), kind == 48 ? eventRunF0(g_rich_color.PaleGold, price) : eventRunF0(g_rich_color.White, price),
                  120, true);
        lineLook(sub, 3, kind == 48);
    }
}

// --- Day calendars ---

int& selectedDay(const CalendarTags& tags) { return &tags == &kMainCalendar ? state().day43 : state().day50; }

// The page calendar has no root until subPage has built kind 50; the main calendar lives in the
// screen's own layout.
engine::Node* calendarRoot(const CalendarTags& tags) {
    if (&tags == &kMainCalendar) return page().root();
    const auto it = state().pages.find(50);
    return it == state().pages.end() ? nullptr : it->second.get();
}

// The day number doubles as the line's subId, so it picks the rewards, the mask bits and later the
// claim.
void showDay(const CalendarTags& tags, int day) {
    engine::Node* root = calendarRoot(tags);
    const OALine* line = eventLine(state().lines, day);
    // A day without a line or rewards changes nothing: the day shown before stays selected and
    // drawn.
    if (!root || !line || line->awardItem.empty()) return;
    selectedDay(tags) = day;
    const std::vector<OAItemCount> rewards = readItemCounts(line->awardItem, kTag);
    for (int i = 1; i <= kSlots; ++i) {
        engine::Node* slot = inPage(root, tags.slot + i - 1);
        // Slots beyond the rewards are hidden, and rewards beyond the fifth are not shown. Three
        // rewards fill slots 1 to 3 and hide 4 and 5.
        const bool filled = i <= static_cast<int>(rewards.size());
        eventShow(slot, filled);
        if (filled) {
            const OAItemCount& item = rewards[static_cast<size_t>(i - 1)];
            eventCell(slot, item.id, std::to_string(item.count));
        }
    }
    for (int d = 1; d <= kDays; ++d) {
        eventDim(inPage(root, tags.day + d - 1), d != day);
        eventDim(inPage(root, tags.label + d - 1), d != day);
    }
    engine::Node* claim = inPage(root, tags.claim);
    engine::Node* claimLabel = inPage(root, tags.claimLabel);
    engine::Node* glow = inPage(root, tags.glow);
    const bool done = claimedLine(day);
    const bool ready = claimableLine(day);
    // Three outcomes: a claimed day shows the mark alone, a claimable one a bright button with its
    // glow, and any other a grey button that takes no touch.
    eventShow(inPage(root, tags.mark), done);
    eventShow(claim, !done);
    eventShow(claimLabel, !done);
    eventShow(glow, ready);
    eventDim(claim, !ready);
    eventDim(claimLabel, !ready);
    eventTouch(claim, ready);
}

void drawCalendar(const CalendarTags& tags) {
    engine::Node* root = calendarRoot(tags);
    if (!root) return;
    const State& s = state();
    // Opens on the first claimable day, else on the current festival day, else on day 1. With day
    // 2 claimable on festival day 4 it opens day 2; with nothing claimable it opens day 4.
    int day = 1;
    if (const std::optional<int> first = firstClaimable(s.claimed, s.claimable); first && *first <= kDays) {
        day = *first;
    } else if (s.festivalDay > 0) {
        day = static_cast<int>(s.festivalDay);
    }
    showDay(tags, day);
    // Five days span four steps: day 1 gives 0, day 3 gives 0.5 and day 5 the full bar. Without a
    // known day the bar is empty.
    if (engine::Node* bar = inPage(root, tags.bar))
        bar->setScaleX(s.festivalDay <= 0 ? 0.f : static_cast<float>(s.festivalDay - 1) / 4.f);
}

void tapDay(const CalendarTags& tags, int day) {
    // Tapping the day already shown is ignored, which saves redrawing its cells.
    if (selectedDay(tags) == day) return;
    showDay(tags, day);
}

void claimDay(const CalendarTags& tags) {
    const State& s = state();
    const int day = selectedDay(tags);
    // Day 0 means that no day has been shown yet, so there is nothing to claim.
    if (s.selectedRow && day > 0) sendMsg_ActivityOprate(*s.selectedRow, day);
}

// --- The rebate list and the other list kinds ---

void tapRecharge() {
    PushUI(UI_PayUi());
    CloseUI_FestivalActivity();
}

// Builds an item without data; fillRebate or fillBlank supplies that. The claim tap finds its line
// through the item's name at tap time, so the binding still holds when the item is refilled for
// another line.
engine::Ref<engine::Widget> makeItem(const ListEntry&) {
    engine::Ref<engine::Layout> item = LoadUI(kRebateItem);
    if (!item) {
        engine::logError(kTag, "layout \"", kRebateItem, "\" is missing; the list item is empty");
        // An empty layout keeps the list supplied with a widget even though its layout could not
        // be loaded.
        return engine::Layout::create();
    }
    if (auto* claim = dynamic_cast<engine::Widget*>(FindWidByTagEx(item.get(), kItemClaim))) {
        // Captures a plain pointer: the closure belongs to a child of the item, and an owning
        // reference there would keep the item alive through itself.
        ScreenSlot::bindTap(claim, [item = item.get()] {
            const State& s = state();
            const std::string& name = item->getName();
            // The name is empty until fillRebate writes the subId into it, and std::stoll throws
            // on empty text.
            if (s.selectedRow && !name.empty()) sendMsg_ActivityOprate(*s.selectedRow, std::stoll(name));
        }, {.enableTouch = true});
    }
    if (auto* recharge = dynamic_cast<engine::Widget*>(FindWidByTagEx(item.get(), kItemRecharge)))
        ScreenSlot::bindTap(recharge, tapRecharge, {.enableTouch = true});
    return item;
}

engine::Widget* fillRebate(engine::Widget* item, const ListEntry& entry) {
    const OALine* line = entry.line;
    const int64_t sub = line->subId;
    item->setName(std::to_string(sub));
    const std::vector<OAItemCount> rewards = readItemCounts(line->awardItem, kTag);
    for (int i = 1; i <= kSlots; ++i) {
        engine::Node* slot = FindWidByTagEx(item, kItemSlot + i - 1);
        // Each slot is cleared first because the item may have held a line with more rewards.
        eventClearCell(slot);
        if (i <= static_cast<int>(rewards.size())) {
            const OAItemCount& reward = rewards[static_cast<size_t>(i - 1)];
            eventCell(slot, reward.id, std::to_string(reward.count));
        }
    }
    const int64_t goal = line->key1;
    const int64_t total = state().rebateTotal;
    const std::string run = "</F0,20,246-208-162-255,noneF/>";
    std::string text = run + line->text1 + " ";
    // A reached goal is shown as full, not overshot: with goal 500, a total of 800 reads (500/500)
    // in green and a total of 300 reads (300/500) in the text's own colour.
    if (total >= goal) {
        text += eventRunF0(g_rich_color.Green, "(" + std::to_string(goal) + "/" + std::to_string(goal) + ")");
    } else {
        text += "(" + std::to_string(total) + "/" + std::to_string(goal) + ")";
    }
    eventText(FindWidByTagEx(item, kItemText), text, kRebateTextWidth, false);
    // One of three shows: the mark once claimed, the claim button with its glow while claimable,
    // or the recharge button while the goal is still open.
    const bool done = claimedLine(sub);
    const bool ready = claimableLine(sub);
    eventShow(FindWidByTagEx(item, kItemMark), done);
    eventShow(FindWidByTagEx(item, kItemClaim), ready);
    eventShow(FindWidByTagEx(item, kItemGlow), ready);
    eventShow(FindWidByTagEx(item, kItemRecharge), !done && !ready);
    return item;
}

// Used for the list kinds other than 51: the item keeps its frame, with empty slots and its text,
// mark and buttons hidden.
engine::Widget* fillBlank(engine::Widget* item, const ListEntry&) {
    for (int i = 1; i <= kSlots; ++i) eventClearCell(FindWidByTagEx(item, kItemSlot + i - 1));
    for (int tag : {kItemText, kItemClaim, kItemGlow, kItemMark, kItemRecharge}) eventShow(FindWidByTagEx(item, tag), false);
    return item;
}

void drawList(int64_t kind) {
    State& s = state();
    // The old handler is released and dropped before a new one takes over the same area.
    if (s.list) s.list->release();
    s.list.reset();
    auto* area = page().need<engine::Widget>(kListArea);
    if (!area) return;
    std::vector<ListEntry> entries;
    // Kind 3 stores its lines in pairs and takes the first of each, so six lines give three
    // entries; other kinds give one entry per line.
    for (size_t i = 0; i < s.lines.size(); i += (kind == 3 ? 2 : 1)) entries.push_back({s.lines[i]});
    s.list = std::make_unique<AutoListViewHandler<ListEntry>>();
    s.list->set_items_margin(kRebateMargin);
    s.list->init(area, engine::ScrollDirection::Vertical, kind == 51 ? fillRebate : fillBlank, makeItem, std::move(entries));
    area->setVisible(true);
    // Opens the rebate list at the first claimable line, or at the top when there is none.
    if (kind == 51) s.list->jump_to_item(firstClaimable(s.claimed, s.claimable).value_or(1));
}

// --- Pages ---

void drawPage() {
    State& s = state();
    const OAEventRow* row = selectedRowData();
    // Without table data for the selection, the page stays as it is.
    if (!row) return;
    const int64_t kind = row->nActivityType;
    // Everything that depends on the kind is hidden first, so the branches below need to show just
    // their own part.
    for (auto& [k, sub] : s.pages) eventShow(sub.get(), false);
    eventShow(page().find(kMainCalendar.panel), false);
    eventShow(page().find(kListArea), false);
    if (s.list) s.list->release();
    s.list.reset();
    const bool list = isListKind(kind);
    eventShow(page().find(kTitle), kind == 43 || kind == 50 || list);
    eventShow(page().find(kRebateTotal), kind == 51);
    if (kind == 51) eventText(page().find(kRebateTotal), eventRunF0(g_rich_color.Green, std::to_string(s.rebateTotal)), 200, false);
    if (kind == 43) {
        eventShow(page().find(kMainCalendar.panel), true);
        drawCalendar(kMainCalendar);
    } else if (list) {
        drawList(kind);
    } else if (engine::Layout* sub = subPage(static_cast<int>(kind))) {
        sub->setVisible(true);
        if (isExchange(kind)) drawExchange(sub, kind);
        // Has to follow subPage, since calendarRoot looks the page up among the stored ones.
        if (kind == 50) drawCalendar(kPageCalendar);
    }
}

// --- Tabs ---

void drawTabDots() {
    // Goes by the hasdot of the records, which the details keep up to date for the selected row.
    for (auto& [pos, button] : state().buttons) {
        if (pos < static_cast<int>(ShowMainActivity.size()))
            eventShow(eventTabDot(button.get()), ShowMainActivity[static_cast<size_t>(pos)].hasdot == 1);
    }
}

void selectTab(int pos) {
    State& s = state();
    if (pos < 0 || pos >= static_cast<int>(ShowMainActivity.size())) return;
    const int64_t rowId = ShowMainActivity[static_cast<size_t>(pos)].mainid;
    // A tap on the selected tab stops here, so its detail is not requested again.
    if (s.selectedRow == rowId) return;
    // Looked up before any state changes, so a row missing from the table leaves the old selection
    // whole.
    const OAEventRow* row = eventRow(rowId);
    if (!row) return;
    s.selectedRow = rowId;
    s.selectedPos = pos;
    s.periodDue = s.pageDue = false;
    for (auto& [p, button] : s.buttons) button->loadTextureNormal(p == pos ? kTabSelectedImage : kTabImage);
    drawMainPeriod(periodOf(row->dureTime));
    eventText(page().need(kDesc), row->text1, kDescWidth, false);
    eventPicture(page().need(kTitle), eventImage(row->strTitlePath));
    // The lines must be in place before drawPage, which reads them for the new kind.
    s.lines = linesOfRow(rowId);
    drawPage();
    // Comes after drawPage because the period text sits on the sub-page that drawPage may only
    // just have built.
    if (hasPeriodPage(row->nActivityType)) drawPeriod(periodOf(row->dureTime));
    // The page above is drawn from the table and the values at hand; the answer to this request
    // brings the row's masks and causes a second drawing.
    g_OrderActivityLabel(kFamily, rowId);
}

// The details' drawing, once a frame however many arrived: the period of the last one, and the
// selected row's page and the tab dots when one was for it.
void drawDetail() {
    State& s = state();
    // The screen may have closed between the detail and this frame.
    if (!page().isOpen()) return;
    // Uses the duration sent by the server, where a fresh selection uses the one from the table.
    if (s.periodDue) drawPeriod(eventPeriodText(s.begintime, s.duretime));
    if (s.pageDue) {
        drawPage();
        drawTabDots();
    }
    s.periodDue = s.pageDue = false;
}

}  // namespace

// Returns null when the screen is already open or its layout fails to open; otherwise the returned
// root has its tabs filled and the first open tab selected.
engine::Node* UI_FestivalActivity(const netData::stLeftRedDot& msg) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the festival screen does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_FestivalActivity, {.enableTouch = true});
    for (int day = 1; day <= kDays; ++day)
        page().onTap(kMainCalendar.day + day - 1, [day] { tapDay(kMainCalendar, day); }, {.enableTouch = true});
    page().onTap(kMainCalendar.claim, [] { claimDay(kMainCalendar); });
    InitUI_FestivalActivity(msg);
    return root;
}

void InitUI_FestivalActivity(const netData::stLeftRedDot& msg) {
    State& s = state();
    ShowMainActivity = eventTabs(msg, kTag);
    s.buttons.clear();
    auto* column = page().need<engine::ListView>(kTabs);
    if (column) column->removeAllItems();
    for (size_t i = 0; i < ShowMainActivity.size(); ++i) {
        const OA_TabData& tab = ShowMainActivity[i];
        // A closed tab gets no button but keeps its place: with the tabs open, closed, open, the
        // buttons stand at positions 0 and 2.
        if (tab.isopen != 1) continue;
        const int pos = static_cast<int>(i);
        engine::Ref<engine::Button> button = eventTabButton(tab, kTabImage, [pos] { selectTab(pos); });
        if (column) column->pushBackCustomItem(button.get());
        s.buttons[static_cast<int>(i)] = button;
    }
    // This relies on the last close having cleared selectedRow; otherwise selectTab would take the
    // same row for already selected and draw nothing. With no open tab, nothing is selected.
    if (const std::optional<int> first = firstOpenTab(ShowMainActivity)) selectTab(*first);
}

void UpdateUI_FestivalActivity() {}

void CloseUI_FestivalActivity() {
    if (!page().isOpen()) return;
    State& s = state();
    // The purchase question was opened from this screen and would otherwise outlive it.
    CloseUI_FuBen_Trips();
    if (s.list) s.list->release();
    s.list.reset();
    // The references to the sub-pages and buttons are dropped before the page itself closes.
    s.pages.clear();
    s.buttons.clear();
    s.festivalDay = 0;
    s.day43 = 0;
    s.day50 = 0;
    s.selectedRow.reset();
    s.selectedPos = -1;
    s.lines.clear();
    s.periodDue = s.pageDue = false;
    page().close();
}

void SetVisibleUI_FestivalActivity(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_FestivalActivity() { return page().visible(); }

void g_update_FestivalDetailed(const netData::stQueryDetailOAInfo_RET& reply) {
    State& s = state();
    // Times are stored even while the screen is closed, so the next opening can show a period
    // before its own detail arrives.
    s.begintime = reply.begintime();
    s.duretime = reply.duretime();
    s.dbindexvalue = reply.dbindexvalue();
    s.detailSeen = true;
    if (page().isOpen() && s.selectedRow) {
        const OAEventRow* row = selectedRowData();
        // The row's dbindex says what the counter means: 10 is the festival day, 13 the rebate
        // total, and other values leave both as they are.
        const int64_t dbindex = row ? row->dbindex : 0;
        if (dbindex == 10) s.festivalDay = reply.dbindexvalue();
        if (dbindex == 13) s.rebateTotal = reply.dbindexvalue();
        s.periodDue = true;
        // Masks, tab dot and page follow just the selected row's own detail; a reply for another
        // row gets no further than the period.
        if (reply.subid() == *s.selectedRow) {
            if (OA_TabData* record = selectedRecord()) {
                takeDetail(*record, reply);
                s.claimed = record->awardedBit;
                s.claimable = record->canAwardBit;
                // The dot is derived from the new masks, so it goes out as soon as the last
                // claimable line has been claimed.
                record->hasdot = firstClaimable(s.claimed, s.claimable) ? 1 : 0;
                s.pageDue = true;
            }
        }
        markScreenChanged("g_update_FestivalDetailed", drawDetail);
    }
    // Runs with the screen closed too: the HUD dot is on while at least one tab record has its
    // dot, and off when there are no records.
    const bool any = std::any_of(ShowMainActivity.begin(), ShowMainActivity.end(),
                                 [](const OA_TabData& tab) { return tab.hasdot == 1; });
    eventHudDot(OA_MainID.Festival, any);
}

// Lights the tabs whose rows are listed and darkens the rest, on the buttons alone; the hasdot
// records stay as they were. Ignored while the screen is closed.
void updateRedDot_Festival(const std::vector<int64_t>& rowIds) {
    State& s = state();
    if (!page().isOpen() || s.buttons.empty()) return;
    for (auto& [pos, button] : s.buttons) {
        const int64_t rowId = pos < static_cast<int>(ShowMainActivity.size()) ? ShowMainActivity[static_cast<size_t>(pos)].mainid : -1;
        const bool listed = std::find(rowIds.begin(), rowIds.end(), rowId) != rowIds.end();
        eventShow(eventTabDot(button.get()), listed);
    }
}

FestivalView festivalView() {
    const State& s = state();
    // The values are matched by position, so their order must follow the members of FestivalView.
    return {s.selectedRow, s.festivalDay, s.rebateTotal, s.day43, s.day50, s.begintime, s.duretime, s.dbindexvalue};
}

// Goes further than closing: the masks, the times, the rebate total and the tab records are
// forgotten as well.
void resetFestivalActivity() {
    state().list.reset();
    state() = State();
    ShowMainActivity.clear();
}

}  // namespace client
