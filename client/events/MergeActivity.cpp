// The merged-server screen: its tab bar over the family's open rows, the selected row's list
// of claim lines, recharge goals or discount pairs, or its login-days panel, the yuanbao
// counter that the recharge-goal row's details carry, and the tab and HUD dots.
#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/events/EventFamilies.h"
#include "client/events/EventOrders.h"
#include "client/events/FestivalParts.h"
#include "client/events/MergeEvents.h"
#include "client/frame/Colors.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/Dialogs.h"
#include "client/shop/ShopScreens.h"
#include "client/world/Actors.h"
#include "client/world/ValueMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

// OA_MainID.Merge is the family id passed with every order this screen sends through EventOrders,
// and the filter findLoginRow applies to the event rows.
constexpr const char* kTag = "merge";
constexpr int kFamily = OA_MainID.Merge;
// An event row whose dbindex is 4 carries the yuanbao counter. g_update_MergeDetailed copies the
// counter from such a row's detail, and the kind 28 lines compare it with their goals.
constexpr int kCounterIndex = 4;
constexpr float kScrollSeconds = 0.5f;
constexpr float kPeriodWidth = 500;
constexpr float kDescWidth = 600;
constexpr float kTextWidth = 420;
constexpr const char* kShortText = "您的元宝不足，是否前往充值获取更多元宝?";

constexpr int kClose = 84001, kTabs = 84002, kPeriod = 84003, kDesc = 84004, kTitle = 84005, kListArea = 84006;
constexpr int kPanel = 84010, kDay = 84011, kDayLabel = 84021, kHolder = 84031, kClaim = 84040, kReady = 84041,
              kClaimed = 84042, kBar = 84043;
// The layout numbers its day widgets in runs of five. Day 3 is kDay + 2 = 84013, its label is
// 84023, and the third reward holder is 84033.
constexpr int kDays = 5, kHolders = 5;

// The line item "超值兑换03".
constexpr const char* kLineItem = "超值兑换03";
constexpr int kItemSlot = 4, kItemText = 3, kItemClaim = 9, kItemReady = 10, kItemClaimed = 11, kItemRecharge = 12;
// The pair item "活动05": two slots, each from its base.
constexpr const char* kPairItem = "活动05";
// Each pair slot adds the same part numbers to its own base, so the buy button is 10 + 5 = 15 in
// the first slot and 20 + 5 = 25 in the second. The bare base is the slot's root, which
// fillPairSlot hides when there is no line.
constexpr int kPairSlot[2] = {10, 20};
constexpr int kFull = 1, kPrice = 2, kSaving = 3, kReward = 4, kBuy = 5, kPairReady = 7, kBought = 8;

ScreenSlot& page() {
    static ScreenSlot slot(kMergeLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kMergeLayout, "widget")});
    return slot;
}

// One list item's data. The pointers are borrowed from State::lines, so a list must be released
// before the lines it was built from are replaced; selectTab keeps that order.
struct Entry {
    const OALine* first = nullptr;
    const OALine* second = nullptr;  // kind 29's second line, when there is one
};

// Everything the screen remembers between messages. tabs holds one record per row of the opening
// message, buttons is keyed by position in tabs, and current is a copy of the selected tab's
// record that the drawing code reads. The lines are pointers this state does not own.
struct State {
    std::optional<int64_t> preselected;
    std::vector<OA_TabData> tabs;
    std::map<int, engine::Ref<engine::Button>> buttons;  // by tab position
    std::optional<int64_t> selectedRow;
    int selectedPos = -1;
    OA_TabData current;
    std::vector<const OALine*> lines;
    std::unique_ptr<AutoListViewHandler<Entry>> list;
    int64_t counter = 0;
    std::optional<int64_t> loginRow;
    int loginDay = 0;
    // A detail of the selected row since the last frame left its page to draw; a selection
    // draws the page itself.
    bool pageDue = false;
};

State& state() {
    static State s;
    // The hook drops the list and the buttons, which hold engine nodes. It is declared after the
    // state, so at program exit it is destroyed first and the state it refers to is still there.
    static ReleaseHook hook([] {
        s.list.reset();
        s.buttons.clear();
    });
    return s;
}

// Gives 0 when no row is selected or the id is unknown. The callers test for kinds 27 to 31, so 0
// falls through to their plain or empty branch.
int64_t kindOf(std::optional<int64_t> rowId) {
    const OAEventRow* row = rowId ? eventRow(*rowId) : nullptr;
    return row ? row->nActivityType : 0;
}

std::optional<uint32_t> claimedBits() { return state().current.awardedBit; }
std::optional<uint32_t> claimableBits() { return state().current.canAwardBit; }

// A list line shows its state once the current record holds its entry.
const OADetailInfo* lineInfo(int64_t subId) { return lineDetail(state().current.subinfos, subId); }

// Each of the five holders is cleared before it may be filled, because a reused item or another
// day can leave cells of an earlier reward behind. Rewards beyond the fifth are not shown.
void fillRewards(engine::Node* root, int firstHolder, const std::string& awardItem) {
    const std::vector<OAItemCount> rewards = readItemCounts(awardItem, kTag);
    for (int i = 1; i <= kHolders; ++i) {
        engine::Node* holder = FindWidByTagEx(root, firstHolder + i - 1);
        eventClearCell(holder);
        if (i <= static_cast<int>(rewards.size())) {
            const OAItemCount& reward = rewards[static_cast<size_t>(i - 1)];
            eventCell(holder, reward.id, std::to_string(reward.count));
        }
    }
}

void grey(engine::Node* node, bool greyed) {
    if (!node) return;
    if (greyed) {
        FUN_Shader_HD(node);
    } else {
        FUN_Shader_Close(node);
    }
}

// Counts as 0 while there is no player role, so any price above 0 is then unaffordable and tapBuy
// offers the recharge question.
int64_t playerYb() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->yb : 0;
}

void openRecharge() {
    CloseUI_Merge_Activity();
    PushUI(UI_PayUi());
}

// --- List items ---

engine::Ref<engine::Widget> loadItem(const char* layout) {
    // A missing layout is logged and replaced by an empty one, so the list still receives an item
    // to place.
    engine::Ref<engine::Layout> item = LoadUI(layout);
    if (!item) {
        engine::logError(kTag, "layout \"", layout, "\" is missing; the list item is empty");
        return engine::Layout::create();
    }
    return item;
}

// Makes an item without content; fillLineItem puts the entry in. The kind is read here from the
// selected row to decide whether the buttons get taps, so selectedRow must be set before the list
// is built.
engine::Ref<engine::Widget> makeLineItem(const Entry&) {
    engine::Ref<engine::Widget> item = loadItem(kLineItem);
    const int64_t kind = kindOf(state().selectedRow);
    if (kind != 27 && kind != 28 && kind != 31) return item;
    if (auto* claim = dynamic_cast<engine::Widget*>(FindWidByTagEx(item.get(), kItemClaim))) {
        // The tap reads the line's sub id from the item's name when it happens, not when it is
        // bound, because fillLineItem may have given the item another entry since. The raw pointer
        // avoids a Ref that the item would hold to itself through its own button.
        ScreenSlot::bindTap(claim, [widget = item.get()] {
            const State& s = state();
            if (s.selectedRow && !widget->getName().empty()) sendMsg_ActivityOprate(*s.selectedRow, std::stoll(widget->getName()));
        }, {.enableTouch = true});
    }
    if (auto* recharge = dynamic_cast<engine::Widget*>(FindWidByTagEx(item.get(), kItemRecharge)))
        ScreenSlot::bindTap(recharge, openRecharge, {.enableTouch = true});
    return item;
}

// Draws one line from the selected row's kind and the current record. It also runs on items
// already drawn, so every branch sets visibility both ways instead of relying on the layout's
// start state.
engine::Widget* fillLineItem(engine::Widget* item, const Entry& entry) {
    const int64_t kind = kindOf(state().selectedRow);
    const OALine* line = entry.first;
    const int64_t sub = line->subId;
    // The name is what the claim tap sends, so it must be written on every fill.
    item->setName(std::to_string(sub));
    auto at = [item](int tag) { return FindWidByTagEx(item, tag); };
    // Kinds without line content get a blank item: the reward holders are emptied and the text and
    // buttons hidden.
    if (kind != 27 && kind != 28 && kind != 31) {
        for (int i = 0; i < kHolders; ++i) eventClearCell(at(kItemSlot + i));
        for (int tag : {kItemText, kItemClaim, kItemReady, kItemClaimed, kItemRecharge}) eventShow(at(tag), false);
        return item;
    }
    std::string text = eventRunF0(g_rich_color.PaleGold, line->text1);
    // Kind 28 adds the progress, capped at the goal. With a goal of 100, a counter of 40 gives a
    // gold (40/100) and a counter of 250 a green (100/100).
    if (kind == 28) {
        const int64_t goal = line->key1;
        const int64_t n = state().counter;
        text += " ";
        text += n >= goal ? eventRunF0(g_rich_color.Green, "(" + std::to_string(goal) + "/" + std::to_string(goal) + ")")
                          : eventRunF0(g_rich_color.PaleGold, "(" + std::to_string(n) + "/" + std::to_string(goal) + ")");
    }
    eventText(at(kItemText), text, kTextWidth, false);
    eventShow(at(kItemText), true);
    fillRewards(item, kItemSlot, line->awardItem);
    // Until the current record holds this line's entry, the line counts as neither claimed nor
    // claimable. A claimed bit wins over a claimable one, so a line is not shown as both.
    const bool known = lineInfo(sub) != nullptr;
    const bool done = known && maskBit(claimedBits(), sub);
    const bool ready = known && !done && maskBit(claimableBits(), sub);
    engine::Node* claim = at(kItemClaim);
    // Kind 27 has no recharge button, so its claim button stays visible, greyed and without touch,
    // until the line is ready. Kinds 28 and 31 show one of three things instead: the recharge
    // button, the claim button or the claimed mark.
    if (kind == 27) {
        eventShow(at(kItemRecharge), false);
        eventShow(claim, !done);
        grey(claim, !ready);
        eventTouch(claim, ready);
        eventShow(at(kItemReady), ready);
        eventShow(at(kItemClaimed), done);
    } else {
        eventShow(at(kItemRecharge), !done && !ready);
        eventShow(claim, ready);
        grey(claim, false);
        eventTouch(claim, ready);
        eventShow(at(kItemReady), ready);
        eventShow(at(kItemClaimed), done);
    }
    return item;
}

// key2 is the price. A player with less yuanbao gets the recharge question instead of an order,
// and UI_TipsOnceAsk may hand back no dialog, so the result is tested before it is pushed.
void tapBuy(const OALine* line) {
    const State& s = state();
    if (!line || !s.selectedRow) return;
    if (playerYb() < line->key2) {
        engine::Ref<engine::Node> ask = UI_TipsOnceAsk(kShortText, [] { PushUI(UI_PayUi()); });
        if (ask) PushUI(ask.get());
        return;
    }
    sendMsg_ActivityOprate(*s.selectedRow, line->subId);
}

engine::Ref<engine::Widget> makePairItem(const Entry&) {
    engine::Ref<engine::Widget> item = loadItem(kPairItem);
    for (int slot = 0; slot < 2; ++slot) {
        if (auto* buy = dynamic_cast<engine::Widget*>(FindWidByTagEx(item.get(), kPairSlot[slot] + kBuy))) {
            // The item's name holds the first line's sub id. The tap finds that line in the
            // selected row's lines and steps on by the slot number, so slot 1 of the item named
            // after the third line buys the fourth. The bounds test covers a last pair with one
            // line.
            ScreenSlot::bindTap(buy, [widget = item.get(), slot] {
                // The pair's first line names the item; the buttons act once its entry is known.
                const std::string& name = widget->getName();
                if (name.empty()) return;
                const int64_t first = std::stoll(name);
                if (!lineInfo(first)) return;
                const std::vector<const OALine*>& lines = state().lines;
                for (size_t i = 0; i < lines.size(); ++i) {
                    if (lines[i]->subId != first) continue;
                    if (i + static_cast<size_t>(slot) < lines.size()) tapBuy(lines[i + static_cast<size_t>(slot)]);
                    return;
                }
            }, {.enableTouch = true});
        }
    }
    return item;
}

// Draws one half of a pair: full price, discount price, their difference and the first reward.
// With key1 500 and key2 300 the saving reads 200. A null line hides the whole slot.
void fillPairSlot(engine::Widget* item, int slot, const OALine* line, bool known) {
    const int base = kPairSlot[slot];
    auto at = [item, base](int part) { return FindWidByTagEx(item, base + part); };
    eventShow(at(0), line != nullptr);
    if (!line) return;
    const int64_t full = line->key1;
    const int64_t price = line->key2;
    eventText(at(kFull), eventRunF0(g_rich_color.PaleGold, std::to_string(full)), 100, true);
    eventText(at(kPrice), eventRunF0(g_rich_color.PaleGold, std::to_string(price)), 100, true);
    eventText(at(kSaving), eventRunF0(g_rich_color.Green, std::to_string(full - price)), 100, true);
    const std::vector<OAItemCount> rewards = readItemCounts(line->awardItem, kTag);
    if (rewards.empty()) {
        eventClearCell(at(kReward));
    } else {
        eventCell(at(kReward), rewards.front().id, std::to_string(rewards.front().count));
    }
    engine::Node* buy = at(kBuy);
    engine::Node* ready = at(kPairReady);
    engine::Node* bought = at(kBought);
    const int64_t sub = line->subId;
    // The shaders and marks go back to a neutral state first, since the item may still wear the
    // greyed or bought look of an earlier fill.
    FUN_Shader_Close(buy);
    FUN_Shader_Close(ready);
    eventShow(buy, true);
    eventShow(ready, false);
    eventShow(bought, false);
    // Before the entry is known the prices and the buy button are shown, but no claimed, ready or
    // used-up state is drawn. makePairItem's tap handler makes the same test and ignores taps
    // until then.
    if (!known) return;
    if (maskBit(claimedBits(), sub)) {
        eventShow(buy, false);
        eventShow(bought, true);
    } else if (maskBit(claimableBits(), sub)) {
        eventTouch(buy, true);
        // The ready mark needs both the claimable bit and enough yuanbao. The button takes touches
        // without the yuanbao, so that tapBuy can offer the recharge.
        eventShow(ready, playerYb() >= price);
    } else {
        const bool usedUp = lineUsedUp(*line, lineInfo(sub));
        eventTouch(buy, !usedUp);
        if (usedUp) {
            FUN_Shader_Paint(buy);
            FUN_Shader_Paint(ready);
        }
    }
}

engine::Widget* fillPairItem(engine::Widget* item, const Entry& entry) {
    const int64_t first = entry.first->subId;
    item->setName(std::to_string(first));
    // Both slots use the first line's entry to decide whether the state is known, which matches
    // the check in the tap handler.
    const bool known = lineInfo(first) != nullptr;
    fillPairSlot(item, 0, entry.first, known);
    fillPairSlot(item, 1, entry.second, known);
    return item;
}

// Kind 29 takes the lines two by two, so five lines make three entries and the last has no second
// line. Other kinds give one entry per line.
std::vector<Entry> entriesOf(int64_t kind) {
    const State& s = state();
    std::vector<Entry> out;
    if (kind == 29) {
        for (size_t i = 0; i < s.lines.size(); i += 2)
            out.push_back({s.lines[i], i + 1 < s.lines.size() ? s.lines[i + 1] : nullptr});
    } else {
        for (const OALine* line : s.lines) out.push_back({line, nullptr});
    }
    return out;
}

// Needs selectedRow and State::lines to be set already: the item makers and fillers read the kind
// from the first, and the entries come from the second.
void buildList(int64_t kind) {
    State& s = state();
    auto* area = page().need<engine::Widget>(kListArea);
    if (!area) return;
    s.list = std::make_unique<AutoListViewHandler<Entry>>();
    if (kind == 29) {
        s.list->init(area, engine::ScrollDirection::Vertical, fillPairItem, makePairItem, entriesOf(kind));
    } else {
        s.list->init(area, engine::ScrollDirection::Vertical, fillLineItem, makeLineItem, entriesOf(kind));
    }
}

void releaseList() {
    State& s = state();
    if (s.list) s.list->release();
    s.list.reset();
}

// --- Login days ---

void showDay(int day) {
    State& s = state();
    const std::vector<const OALine*> lines = s.loginRow ? linesOfRow(*s.loginRow) : std::vector<const OALine*>();
    if (day < 1 || day > static_cast<int>(lines.size()) || day > kDays) return;
    engine::Node* root = page().root();
    if (!root) return;
    s.loginDay = day;
    fillRewards(root, kHolder, lines[static_cast<size_t>(day - 1)]->awardItem);
    for (int d = 1; d <= kDays; ++d) {
        // The chosen day and its label keep their colours and the other days are greyed, so here
        // grey marks the selection and not whether a day was claimed.
        grey(page().find(kDay + d - 1), d != day);
        grey(page().find(kDayLabel + d - 1), d != day);
    }
    engine::Node* claim = page().find(kClaim);
    const bool done = maskBit(claimedBits(), day);
    const bool ready = !done && maskBit(claimableBits(), day);
    eventShow(claim, !done);
    grey(claim, !ready);
    eventTouch(claim, ready);
    eventShow(page().find(kReady), ready);
    eventShow(page().find(kClaimed), done);
}

// Redraws the panel from the current masks and jumps to the first claimable day, or to day 1 when
// there is none.
void layOutDays() {
    const std::optional<uint32_t> claimed = claimedBits(), claimable = claimableBits();
    int count = 0;
    for (int s = 1; s <= kOAMaxLines; ++s) count += maskBit(claimed, s) || maskBit(claimable, s);
    // The bar spans the four gaps between five days, so three days reached, claimed or claimable,
    // give (3 - 1) / 4 = 0.5. The clamp keeps zero days from giving a negative scale.
    if (engine::Node* bar = page().find(kBar)) bar->setScaleX(std::clamp((count - 1) / 4.f, 0.f, 1.f));
    showDay(firstClaimable(claimed, claimable).value_or(1));
}

void tapDay(int day) { showDay(day); }

// loginDay is 0 until showDay has accepted a day, and nothing is sent before that.
void claimDay() {
    const State& s = state();
    if (s.loginRow && s.loginDay > 0) sendMsg_ActivityOprate(*s.loginRow, s.loginDay);
}

// --- Tabs ---

void drawTabDots() {
    State& s = state();
    for (auto& [pos, button] : s.buttons)
        if (pos < static_cast<int>(s.tabs.size())) eventShow(eventTabDot(button.get()), s.tabs[static_cast<size_t>(pos)].hasdot == 1);
}

// Switches the page to one tab. It draws from the record the tab already holds and then orders the
// row's label; a detail that arrives later goes through g_update_MergeDetailed and drawDetail.
void selectTab(int pos) {
    State& s = state();
    if (pos < 0 || pos >= static_cast<int>(s.tabs.size())) return;
    const OA_TabData& tab = s.tabs[static_cast<size_t>(pos)];
    // A tap on the tab already selected changes nothing and sends no new order.
    if (s.selectedRow == tab.mainid) return;
    const OAEventRow* row = eventRow(tab.mainid);
    // An unknown row is refused before any state changes, so the earlier selection stays whole.
    if (!row) return;
    s.selectedRow = tab.mainid;
    s.selectedPos = pos;
    s.current = tab;
    s.pageDue = false;
    for (auto& [p, button] : s.buttons) button->loadTextureNormal(p == pos ? kTabSelectedImage : kTabImage);
    eventText(page().need(kPeriod), eventRunF0(g_rich_color.Green, eventPeriodText(Get_MerageZoneTime(), row->dureTime)),
              kPeriodWidth, false);
    eventText(page().need(kDesc), row->text1, kDescWidth, false);
    eventPicture(page().need(kTitle), eventImage(row->strTitlePath));
    // The old list goes before the lines are replaced, because its entries point to them. The new
    // list is built after selectedRow, current and lines are all in place.
    releaseList();
    s.lines = linesOfRow(tab.mainid);
    const int64_t kind = row->nActivityType;
    eventShow(page().find(kPanel), kind == 30);
    eventShow(page().find(kListArea), kind != 30);
    if (kind == 30) {
        layOutDays();
    } else {
        buildList(kind);
    }
    g_OrderActivityLabel(kFamily, tab.mainid);
}

// Looks for a kind 30 row among the message's tabs, open or not, and then among all event rows of
// the family. The result is nothing when neither has one.
std::optional<int64_t> findLoginRow(const std::vector<OA_TabData>& tabs) {
    for (const OA_TabData& tab : tabs)
        if (kindOf(tab.mainid) == 30) return tab.mainid;
    for (const OAEventRow& row : eventRows())
        if (row.ntype == kFamily && row.nActivityType == 30) return row.id;
    return std::nullopt;
}

// The details' drawing, once a frame however many arrived: the selected row's days or list,
// scrolled to its first claimable line, and the tab dots.
void drawDetail() {
    State& s = state();
    if (!page().isOpen()) return;
    if (s.pageDue) {
        const int64_t kind = kindOf(s.selectedRow);
        const std::optional<int> first = firstClaimable(claimedBits(), claimableBits());
        if (kind == 30) {
            layOutDays();
        } else if (s.list) {
            // The entries are built anew and refilled into the existing list, so the list is kept
            // and its items take the new claim state.
            s.list->refresh_all_item(entriesOf(kind));
            const int line = first.value_or(1);
            const int item = kind == 29 ? (line + 1) / 2 : line;
            if (item <= s.list->entryCount()) {
                // An item within the shown range is reached by a short scroll, and one outside it
                // by a jump.
                if (const std::optional<int> held = s.list->get_index_in_show_range(item)) {
                    s.list->scroll_to_innner_index(*held, kScrollSeconds);
                } else {
                    s.list->jump_to_item(item);
                }
            }
        }
    }
    s.pageDue = false;
    drawTabDots();
}

}  // namespace

bool g_GetMergeActivityIsOpen() { return familyOpen(OA_MainID.Merge); }

void g_OpenSelectMergeActivity(int64_t rowId) {
    // This only orders the family and keeps the row. The screen opens when its message arrives,
    // and InitUI_Merge_Activity then looks for the kept row among the tabs.
    g_OrderActivity(kFamily);
    state().preselected = rowId;
}

std::optional<int64_t> mergeActivitySelected() { return state().preselected; }

engine::Node* UI_Merge_Activity(const netData::stLeftRedDot& msg) {
    if (page().isOpen()) return nullptr;
    // The page has to be open before the tabs are set up, because InitUI_Merge_Activity looks up
    // its widgets in it.
    engine::Node* root = page().open("the merged-server screen does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_Merge_Activity, {.enableTouch = true});
    for (int day = 1; day <= kDays; ++day) page().onTap(kDay + day - 1, [day] { tapDay(day); }, {.enableTouch = true});
    // The claim button is bound without turning its touch on; showDay turns touch on while the
    // shown day is ready.
    page().onTap(kClaim, claimDay);
    InitUI_Merge_Activity(msg);
    return root;
}

void InitUI_Merge_Activity(const netData::stLeftRedDot& msg) {
    State& s = state();
    s.tabs = eventTabs(msg, kTag);
    s.loginRow = findLoginRow(s.tabs);
    s.buttons.clear();
    auto* bar = page().need<engine::ListView>(kTabs);
    if (bar) bar->removeAllItems();
    for (size_t i = 0; i < s.tabs.size(); ++i) {
        // Rows that are not open get no button, yet the others keep their position in tabs. With
        // the middle one of three closed, the button keys are 0 and 2, so a key is an index into
        // tabs and not the place in the bar.
        if (s.tabs[i].isopen != 1) continue;
        const int pos = static_cast<int>(i);
        engine::Ref<engine::Button> button = eventTabButton(s.tabs[i], kTabSelectedImage, [pos] { selectTab(pos); });
        if (bar) bar->pushBackCustomItem(button.get());
        s.buttons[pos] = button;
    }
    std::optional<int> chosen;
    // The kept row is chosen if it is among the open tabs. Otherwise the first open tab is taken,
    // and with no open tab nothing is selected.
    for (size_t i = 0; i < s.tabs.size() && s.preselected; ++i)
        if (s.tabs[i].isopen == 1 && s.tabs[i].mainid == *s.preselected) chosen = static_cast<int>(i);
    if (!chosen) chosen = firstOpenTab(s.tabs);
    if (chosen) selectTab(*chosen);
}

void UpdateUI_Merge_Activity() {}

// Releases the list while the page still exists and clears the selection, so that the next opening
// does not take its first tab for one already selected. The counter and the tab records stay until
// they are overwritten or reset.
void CloseUI_Merge_Activity() {
    if (!page().isOpen()) return;
    State& s = state();
    releaseList();
    s.buttons.clear();
    s.preselected.reset();
    s.selectedRow.reset();
    s.selectedPos = -1;
    s.loginDay = 0;
    s.pageDue = false;
    page().close();
}

void SetVisibleUI_Merge_Activity(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Merge_Activity() { return page().visible(); }

void g_update_MergeDetailed(const netData::stQueryDetailOAInfo_RET& detail) {
    State& s = state();
    if (!page().isOpen()) return;
    // The counter is taken before the test for the selected row, so a detail for a counter row
    // that is not on show still updates it.
    if (const OAEventRow* row = eventRow(detail.subid()); row && row->dbindex == kCounterIndex)
        s.counter = detail.dbindexvalue();
    if (!s.selectedRow || detail.subid() != *s.selectedRow) return;
    if (s.selectedPos < 0 || s.selectedPos >= static_cast<int>(s.tabs.size())) return;
    OA_TabData& tab = s.tabs[static_cast<size_t>(s.selectedPos)];
    // The detail goes into the stored tab, so coming back to this tab later draws the newer
    // record. current is then rebuilt from that tab's row id, entries and masks alone.
    takeDetail(tab, detail);
    s.current = OA_TabData();
    s.current.mainid = tab.mainid;
    s.current.subinfos = tab.subinfos;
    s.current.awardedBit = tab.awardedBit;
    s.current.canAwardBit = tab.canAwardBit;
    // The tab's dot follows the new masks, and the HUD dot stays lit while any open tab still has
    // one. Both are worked out here at once; the page itself is drawn later by drawDetail.
    tab.hasdot = firstClaimable(claimedBits(), claimableBits()) ? 1 : 0;
    const bool any = std::any_of(s.tabs.begin(), s.tabs.end(), [](const OA_TabData& t) { return t.isopen == 1 && t.hasdot == 1; });
    eventHudDot(OA_MainID.Merge, any);
    s.pageDue = true;
    markScreenChanged("g_update_MergeDetailed", drawDetail);
}

// Sets the shown dots straight from the list of rows and leaves each tab's hasdot as it was. A
// button whose position has no tab looks for row -1.
void updateRedDot_Mergin(const std::vector<int64_t>& rowIds) {
    State& s = state();
    if (!page().isOpen() || s.buttons.empty()) return;
    for (auto& [pos, button] : s.buttons) {
        const int64_t rowId = pos < static_cast<int>(s.tabs.size()) ? s.tabs[static_cast<size_t>(pos)].mainid : -1;
        eventShow(eventTabDot(button.get()), std::find(rowIds.begin(), rowIds.end(), rowId) != rowIds.end());
    }
}

MergeView mergeView() {
    const State& s = state();
    return {s.selectedRow, s.loginRow, s.counter, s.loginDay};
}

void resetMergeEvents() {
    // The list goes first. Plain assignment would replace the members in the order they are
    // declared, dropping tabs, buttons and lines while the list still stood.
    state().list.reset();
    state() = State();
}

}  // namespace client
