// The mid-autumn screen on the festival's layout: its own tab list, the page of the selected
// row's kind (moon cakes, item exchanges, the ranking, the card game's entry, the login days),
// the times and counter of the family's details, and the moon-cake page with its replies.
#include <algorithm>
#include <memory>
#include <string>

#include "about_logic_3.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/events/EventOrders.h"
#include "client/events/FestivalParts.h"
#include "client/events/MidAutumnEvents.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "midautumn";
constexpr const char* kLayout = "劳动节活动01";
constexpr int kFamily = OA_MainID.MidAutumn;
constexpr int kMoonCakeAsk = 241, kMoonCakeBuy = 251, kScoreAsk = 243;
constexpr int kMidRankType = 23;
// The cost of one cake in each currency. drawCakes divides the spent amounts by these and drops
// the remainder, so 95 spent yb gives 95 / 30 = 3 exchanges.
constexpr int64_t kYbPerCake = 30, kBindYbPerCake = 90;
constexpr float kTextWidth = 600;
constexpr const char* kBanner = "res/UIEditor/zerarurezudare/huodong/zq_10.png";

// The festival layout's parts that this screen uses.
constexpr int kClose = 81101, kTabs = 81102, kContainer = 81103, kTime = 81104, kDesc = 81105, kTitle = 81106,
              kBannerImage = 81107, kPanel = 81110, kBar = 81144, kSlot = 81131, kClaim = 81140, kClaimLabel = 81141,
              kGlow = 81142, kMark = 81143, kList = 81150;
// The three day tags are not consecutive, so code looks them up here with day - 1 as the index.
constexpr int kDayButtons[3] = {81111, 81161, 81162};
constexpr int kDayImages[3] = {81121, 81171, 81172};
constexpr int kFestivalDays = 81112;  // the festival's days 2 to 5 follow
constexpr int kSlots = 5;

// The moon-cake page.
constexpr const char* kCakeLayout = "中秋08";
// kCakeLabels is the first of four consecutive labels, 85001 to 85004, filled in the order of the
// texts in drawCakes.
constexpr int kCakeLabels = 85001, kYbButton = 85011, kBindYbButton = 85012;
// The exchange row.
constexpr const char* kRowLayout = "中秋01";
// kCost is the first of three consecutive cost slots, 85111 to 85113. The third shows only in the
// three-slot form of the row.
constexpr int kCost = 85111, kTwoReward = 85121, kTwoSign = 85122, kThreeReward = 85131, kThreeSign = 85132,
              kExchange = 85141;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kLayout, "widget")});
    return slot;
}
ScreenSlot& cakes() {
    static ScreenSlot slot(kCakeLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kCakeLayout, "widget")});
    return slot;
}

// One tab of the screen. A closed row keeps its place in the vector but has no button, so code
// that walks the tabs must test btnNode first.
struct MidTab {
    OA_TabData tab;
    std::vector<const OALine*> infoFromHuoDongZiTbl;
    engine::Ref<engine::Button> btnNode;
    // The page this tab last showed: either a node added to the container or one of the layout's
    // own panels. Empty until the tab is first drawn.
    engine::NodeHandle mainNode;
};

// Shared by the event screen, the exchange rows and the moon-cake page. Amounts and times stay
// here when the screen closes; the tabs and the selection are dropped.
struct State {
    std::vector<MidTab> tabs;
    std::optional<int64_t> selectedId;
    // Position of the selected tab in tabs, or -1 for none. It is set and cleared together with
    // selectedId, so a tab found through it means selectedId has a value.
    int selectedIndex = -1;
    int64_t begintime = 0, duretime = 0, counter = 0;
    // The selected tab's day masks, copied from its latest detail. They are empty until one has
    // arrived.
    std::optional<uint32_t> claimed, claimable;
    int selectedDay = 0;
    int64_t costyb = 0, costbindyb = 0;
    // The sorted lines behind the exchange list. Rows read them by index when drawn and by id when
    // tapped.
    std::vector<const OALine*> exchangeLines;
    // What the details since the last frame left to draw: the period, and the page when one
    // was for the selected tab. A selection draws both itself.
    bool timeDue = false, pageDue = false;
};

State& state() {
    static State s;
    static ReleaseHook hook([] { s.tabs.clear(); });
    return s;
}

// Points into the tabs vector, so the result must not be kept across a call that clears or refills
// the tabs.
MidTab* selectedTab() {
    State& s = state();
    if (s.selectedIndex < 0 || s.selectedIndex >= static_cast<int>(s.tabs.size())) return nullptr;
    return &s.tabs[static_cast<size_t>(s.selectedIndex)];
}

// The start comes from the last stored detail, while the caller gives the length: a selection
// passes the row's dureTime, a later redraw the detail's duretime.
void drawTime(int64_t days) {
    const State& s = state();
    eventText(page().need(kTime), eventRunF0(g_rich_color.Green, eventPeriodText(s.begintime, days)), kTextWidth, false);
}

// --- Login days ---

void showDay(int day) {
    State& s = state();
    // Stored before the line is looked up, because claimDay sends this day as the one to claim.
    s.selectedDay = day;
    MidTab* tab = selectedTab();
    const OALine* line = tab ? eventLine(tab->infoFromHuoDongZiTbl, day) : nullptr;
    if (!line || line->awardItem.empty()) return;
    const std::vector<OAItemCount> rewards = readItemCounts(line->awardItem, kTag);
    // All five slots are visited so that those left over from a day with more rewards are hidden.
    // Rewards past the fifth are not drawn.
    for (int i = 1; i <= kSlots; ++i) {
        engine::Node* slot = page().find(kSlot + i - 1);
        const bool filled = i <= static_cast<int>(rewards.size());
        eventShow(slot, filled);
        if (filled) {
            const OAItemCount& item = rewards[static_cast<size_t>(i - 1)];
            eventCell(slot, item.id, Return_BigNum(static_cast<double>(item.count)));
        }
    }
    for (int d = 1; d <= 3; ++d) {
        eventDim(page().find(kDayButtons[d - 1]), d != day);
        eventDim(page().find(kDayImages[d - 1]), d != day);
    }
    engine::Node* claim = page().find(kClaim);
    engine::Node* label = page().find(kClaimLabel);
    // A day set in both masks counts as done, so its claim button is hidden and its mark shown. A
    // day in neither keeps the button visible, but dimmed and without touch.
    const bool done = maskBit(s.claimed, day);
    const bool ready = !done && maskBit(s.claimable, day);
    eventShow(page().find(kMark), done);
    eventShow(claim, !done);
    eventShow(page().find(kGlow), ready);
    eventDim(claim, !ready);
    eventDim(label, !ready);
    eventTouch(claim, ready);
}

// Picks the day to open on: the first claimable one if it is within 1 to 3, otherwise the detail's
// counter if positive, otherwise day 1.
void loginPanel() {
    const State& s = state();
    int day = 1;
    if (const std::optional<int> first = firstClaimable(s.claimed, s.claimable); first && *first <= 3) {
        day = *first;
    } else if (s.counter > 0) {
        day = static_cast<int>(s.counter);
    }
    // The bar starts empty and fills in halves: day 1 gives 0, day 2 gives 0.5 and day 3 gives 1.
    // A counter beyond 3, such as 5, gives 0.
    if (engine::Node* bar = page().find(kBar)) bar->setScaleX(day >= 1 && day <= 3 ? (day - 1) / 2.f : 0.f);
    showDay(day);
}

void claimDay() {
    const State& s = state();
    if (s.selectedId && s.selectedDay > 0) sendMsg_ActivityOprate(*s.selectedId, s.selectedDay);
}

// --- Exchange rows ---

void drawExchangeRow(engine::Widget* row, int index) {
    const std::vector<const OALine*>& lines = state().exchangeLines;
    // List indexes start at 1, so row 1 shows exchangeLines[0].
    if (!row || index < 1 || index > static_cast<int>(lines.size())) return;
    const OALine* line = lines[static_cast<size_t>(index - 1)];
    row->setName(std::to_string(line->id));
    const std::vector<OAItemCount> costs = readItemCounts(line->needItem, kTag);
    // The row has two arrangements with separate reward cells and signs: one for exactly two
    // costs, the other for any other number.
    const bool two = costs.size() == 2;
    auto at = [row](int tag) { return FindWidByTagEx(row, tag); };
    eventShow(at(kTwoReward), two);
    eventShow(at(kTwoSign), two);
    eventShow(at(kCost + 2), !two);
    eventShow(at(kThreeReward), !two);
    eventShow(at(kThreeSign), !two);
    bool short_ = false;
    for (int i = 0; i < 3; ++i) {
        engine::Node* slot = at(kCost + i);
        // The slot is cleared before the bounds test, so a row redrawn with fewer costs does not
        // keep old items.
        eventClearCell(slot);
        if (i >= static_cast<int>(costs.size())) continue;
        const OAItemCount& cost = costs[static_cast<size_t>(i)];
        eventCell(slot, cost.id, std::to_string(cost.count), 0.8f);
        // One missing item is enough to block the exchange. Owning 5 of an item that costs 6 sets
        // the flag, and later costs cannot clear it.
        short_ = short_ || Item_GetItemNumByModelID(cost.id) < cost.count;
    }
    const std::vector<OAItemCount> rewards = readItemCounts(line->awardItem, kTag);
    engine::Node* reward = at(two ? kTwoReward : kThreeReward);
    eventClearCell(at(two ? kThreeReward : kTwoReward));
    if (!rewards.empty()) {
        eventCell(reward, rewards.front().id, std::to_string(rewards.front().count));
    } else {
        eventClearCell(reward);
    }
    engine::Node* button = at(kExchange);
    if (short_) {
        FUN_Shader_HD(button);
    } else {
        FUN_Shader_Close(button);
    }
    eventTouch(button, !short_);
}

void makeExchangeRow(engine::Widget* row, int index) {
    if (auto* button = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kExchange))) {
        // The handler finds the line by the row's name at the moment of the tap, so it follows
        // whatever line drawExchangeRow last put in this row.
        ScreenSlot::bindTap(button, [row] {
            // The row is named after its line's id.
            for (const OALine* line : state().exchangeLines) {
                if (std::to_string(line->id) != row->getName()) continue;
                sendMsg_ActivityOprate(line->mainId, line->subId);
                break;
            }
        }, {.enableTouch = true});
    }
    drawExchangeRow(row, index);
}

ListItemModule& exchangeRows() {
    static ListItemModule module(kRowLayout, makeExchangeRow, drawExchangeRow);
    return module;
}

void fillExchangeList(MidTab& tab) {
    State& s = state();
    auto* list = page().need<engine::Widget>(kList);
    if (!list) return;
    // Must be filled and sorted before the list is built, since drawExchangeRow takes each row's
    // content from here. The stable sort keeps the table's order for equal subIds.
    s.exchangeLines = tab.infoFromHuoDongZiTbl;
    std::stable_sort(s.exchangeLines.begin(), s.exchangeLines.end(),
                     [](const OALine* a, const OALine* b) { return a->subId < b->subId; });
    Cls_MMR_ListView(list);
    // The vector passes only the number of rows; its values are all zero and drawExchangeRow does
    // not use the list data.
    MMR_ListView_Plus(list, ListView_MidAutumnExchangeItem, 1, ListData(std::vector<int>(s.exchangeLines.size())));
}

// --- Pages ---

engine::Node* embed(engine::Node* made) {
    engine::Node* container = page().need(kContainer);
    if (made && container) container->addChild(made);
    return made;
}

// What the selected page asks the server for each time it shows: the moon cakes' costs, or
// the ranking and the own score.
void askForPage() {
    // Runs on each selection and on each detail for the selected tab, so the amounts and scores
    // are asked for again when the event changes. Kinds other than 69 and 71 send nothing.
    const MidTab* tab = selectedTab();
    const OAEventRow* row = tab ? eventRow(tab->tab.mainid) : nullptr;
    if (!row) return;
    if (row->nActivityType == 69) send_msg(make_cmd(28, kMoonCakeAsk));
    if (row->nActivityType == 71) {
        netData::stRankFush ask;
        ask.set_ranktype(kMidRankType);
        send_msg(make_cmd(22, 9), ask);
        send_msg(make_cmd(28, kScoreAsk));
    }
}

// Draws the selected tab's page by the row's activity type, then makes it the only page visible.
// It runs from a selection and from drawDetail, so it must bear being repeated for the same tab.
void showPage() {
    State& s = state();
    MidTab* tab = selectedTab();
    const OAEventRow* row = tab ? eventRow(tab->tab.mainid) : nullptr;
    if (!row) return;
    engine::Node* title = page().find(kTitle);
    engine::Node* container = page().find(kContainer);
    eventShow(title, true);
    switch (row->nActivityType) {
        case 69:
            // The page is built once and reused while its node lives. Building it again while it
            // is open would return null, and the tab would lose its page.
            if (!tab->mainNode.get()) tab->mainNode = engine::NodeHandle(embed(UI_MidAutumnExchangeYB()));
            eventShow(container, true);
            eventShow(title, false);
            eventShow(page().find(kList), false);
            break;
        case 70:
            // The list belongs to the layout and is not created here; storing it as mainNode lets
            // the common hide and show steps below treat it like an embedded page.
            tab->mainNode = engine::NodeHandle(page().find(kList));
            eventShow(page().find(kList), true);
            fillExchangeList(*tab);
            break;
        case 71: {
            if (!tab->mainNode.get()) tab->mainNode = engine::NodeHandle(embed(UI_MidAutumnRank()));
            eventShow(container, true);
            eventShow(title, true);
            break;
        }
        case 72:
            if (!tab->mainNode.get()) tab->mainNode = engine::NodeHandle(embed(UI_MidAutumnFight()));
            eventShow(container, true);
            eventShow(title, false);
            break;
        case 73:
            tab->mainNode = engine::NodeHandle(page().find(kPanel));
            eventShow(container, false);
            loginPanel();
            break;
        default: break;
    }
    // The layout's own pages (the list and the login days) are hidden with the tabs' pages,
    // whether or not a tab has drawn them yet, so that only the selected tab's page shows.
    eventShow(page().find(kList), false);
    eventShow(page().find(kPanel), false);
    for (MidTab& t : s.tabs) eventShow(t.mainNode.get(), false);
    // Has to come after the hiding above, which also covers the selected tab's own page. For an
    // unknown activity type mainNode is empty, so no page shows.
    eventShow(tab->mainNode.get(), true);
}

void selectTab(int index) {
    State& s = state();
    if (index < 0 || index >= static_cast<int>(s.tabs.size())) return;
    MidTab& tab = s.tabs[static_cast<size_t>(index)];
    // Tapping the tab that is already selected does nothing, which avoids a needless redraw and a
    // repeated request.
    if (s.selectedId == tab.tab.mainid) return;
    const OAEventRow* row = eventRow(tab.tab.mainid);
    if (!row) return;
    // The id and the index are set before drawing, because showPage, askForPage and the day panel
    // all find their tab through them.
    s.selectedId = tab.tab.mainid;
    s.selectedIndex = index;
    tab.infoFromHuoDongZiTbl = linesOfRow(tab.tab.mainid);
    for (MidTab& t : s.tabs)
        if (t.btnNode) t.btnNode->loadTextureNormal(kTabImage);
    if (tab.btnNode) tab.btnNode->loadTextureNormal(kTabSelectedImage);
    drawTime(row->dureTime);
    eventText(page().need(kDesc), row->text1, kTextWidth, false);
    eventPicture(page().need(kTitle), eventImage(row->strTitlePath));
    // Details still waiting for the frame redraw are covered by the full drawing done here, so
    // their flags are dropped.
    s.timeDue = s.pageDue = false;
    showPage();
    askForPage();
    g_OrderActivityLabel(kFamily, tab.tab.mainid);
}

void prepareLayout() {
    eventPicture(page().need(kBannerImage), kBanner);
    for (int tag : {kDayButtons[1], kDayButtons[2]}) {
        eventShow(page().need(tag), true);
        eventTouch(page().find(tag), true);
    }
    if (auto* image = page().find<engine::Widget>(kDayImages[2])) image->setTouchEnabled(false);
    // Hides tags 81112 to 81115, the festival's day buttons that this event does not use.
    for (int i = 0; i < 4; ++i) eventShow(page().need(kFestivalDays + i), false);
    // The list and the login days show only as the page of a tab of their kind.
    eventShow(page().need(kList), false);
    eventShow(page().need(kPanel), false);
}

// --- Moon cakes ---

void drawCakes() {
    const State& s = state();
    if (!cakes().isOpen()) return;
    const std::string texts[4] = {"当前消费元宝：" + std::to_string(s.costyb),
                                  "剩余可兑换次数：" + std::to_string(s.costyb / kYbPerCake),
                                  "当前消费绑元：" + std::to_string(s.costbindyb),
                                  "剩余可兑换次数：" + std::to_string(s.costbindyb / kBindYbPerCake)};
    for (int i = 0; i < 4; ++i) eventText(cakes().need(kCakeLabels + i), eventRunF0(g_rich_color.PaleGold, texts[i]), 300, true);
    // A button is enabled exactly when its count above is at least 1: 30 yb gives one exchange and
    // enables it, 29 gives 0 and greys it.
    const bool yb = s.costyb >= kYbPerCake, bind = s.costbindyb >= kBindYbPerCake;
    for (const auto& [tag, on] : {std::pair{kYbButton, yb}, std::pair{kBindYbButton, bind}}) {
        engine::Node* button = cakes().need(tag);
        if (on) {
            FUN_Shader_Close(button);
        } else {
            FUN_Shader_HD(button);
        }
        eventTouch(button, on);
    }
}

// The type selects the currency: 1 from the yb button, 2 from the bound-yb button.
void askCake(int type) {
    netData::stAskMoonCakeByCost ask;
    ask.set_gettype(type);
    send_msg(make_cmd(28, kMoonCakeBuy), ask);
}

// The details' drawing, once a frame however many arrived.
void drawDetail() {
    State& s = state();
    // The screen may have been closed between the detail's arrival and this redraw.
    if (!page().isOpen()) return;
    // Each flag is tested by itself: a detail for another tab redraws only the period, one for the
    // selected tab also redraws the page.
    if (s.timeDue) drawTime(s.duretime);
    if (s.pageDue) showPage();
    s.timeDue = s.pageDue = false;
}

}  // namespace

engine::Node* UI_MidAutumnFestival(const netData::stLeftRedDot& msg) {
    // A second opening message leaves the open screen as it is and returns null.
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the mid-autumn screen does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_MidAutumnFestival, {.enableTouch = true});
    for (int day = 1; day <= 3; ++day) page().onTap(kDayButtons[day - 1], [day] { showDay(day); }, {.enableTouch = true});
    page().onTap(kClaim, claimDay);
    prepareLayout();
    // Comes after prepareLayout, since it selects the first open tab and shows its page; preparing
    // afterwards would hide the list or the login days again.
    InitUI_MidAutumnFestival(msg);
    return root;
}

void InitUI_MidAutumnFestival(const netData::stLeftRedDot& msg) {
    State& s = state();
    s.tabs.clear();
    for (OA_TabData& tab : eventTabs(msg, kTag)) s.tabs.push_back({std::move(tab), {}, nullptr, {}});
    if (s.tabs.empty()) return;
    auto* column = page().need<engine::ListView>(kTabs);
    if (column) column->removeAllItems();
    std::optional<int> first;
    for (size_t i = 0; i < s.tabs.size(); ++i) {
        MidTab& tab = s.tabs[i];
        if (tab.tab.isopen != 1) continue;
        // The index is the position in tabs, not in the column. With the first row closed and the
        // second open, the first button carries index 1, which is what selectTab expects.
        const int index = static_cast<int>(i);
        tab.btnNode = eventTabButton(tab.tab, kTabSelectedImage, [index] { selectTab(index); });
        if (column) column->pushBackCustomItem(tab.btnNode.get());
        if (!first) first = index;
    }
    // The first open row is selected at once; if every row is closed, no tab is selected and no
    // page is drawn.
    if (first) selectTab(*first);
}

void UpdateUI_MidAutumnFestival(const netData::stQueryDetailOAInfo_RET& detail) {
    State& s = state();
    // These are stored for any detail of the family, even while the screen is closed. Only the
    // masks and the page depend on the detail being for the selected tab.
    s.begintime = detail.begintime();
    s.duretime = detail.duretime();
    s.counter = detail.dbindexvalue();
    if (!page().isOpen()) return;
    s.timeDue = true;
    // Drawing is left to the frame redraw, so several details in one frame lead to a single
    // drawDetail that uses the last stored values.
    markScreenChanged("UpdateUI_MidAutumnFestival", drawDetail);
    MidTab* tab = selectedTab();
    // Reading selectedId here relies on the tab test before it, because both selection fields are
    // set together.
    if (!tab || detail.subid() != *s.selectedId) return;
    takeDetail(tab->tab, detail);
    s.claimable = tab->tab.canAwardBit;
    s.claimed = tab->tab.awardedBit;
    s.pageDue = true;
    askForPage();
}

// Closes the inner pages and empties the list while the layout still exists, then drops the tabs
// and closes the layout last. The early return makes a second call harmless.
void CloseUI_MidAutumnFestival() {
    if (!page().isOpen()) return;
    State& s = state();
    if (auto* list = page().find<engine::Widget>(kList)) Cls_MMR_ListView(list);
    CloseUI_FuBen_Trips();
    CloseUI_MidAutumnFight();
    CloseUI_MidAutumnRank();
    CloseUI_MidAutumnExchangeYB();
    s.selectedId.reset();
    s.selectedIndex = -1;
    s.tabs.clear();
    s.timeDue = s.pageDue = false;
    exchangeRows().close();
    page().close();
}

void SetVisibleUI_MidAutumnFestival(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_MidAutumnFestival() { return page().visible(); }

engine::Node* UI_MidAutumnExchangeYB() {
    if (cakes().isOpen()) return nullptr;
    engine::Node* root = cakes().open("the moon-cake page does not open");
    if (!root) return nullptr;
    cakes().onTap(kYbButton, [] { askCake(1); }, {.enableTouch = true});
    cakes().onTap(kBindYbButton, [] { askCake(2); }, {.enableTouch = true});
    // Shows the last known amounts, or zeros at first; the reply to the request sent by askForPage
    // then updates them.
    drawCakes();
    return root;
}

// The amounts are kept even when the page is closed, as drawCakes returns early then, and they
// appear at the next opening.
void UpdateUI_MidAutumnExchangeYB(int64_t costyb, int64_t costbindyb) {
    state().costyb = costyb;
    state().costbindyb = costbindyb;
    drawCakes();
}

void CloseUI_MidAutumnExchangeYB() { cakes().close(); }

void CallBack_28_242(const netData::stMidExCostMoneyInfo_Ret& msg) { UpdateUI_MidAutumnExchangeYB(msg.costyb(), msg.costbindyb()); }

void CallBack_28_252(const netData::stAskMoonCakeByCost_Ret& msg) {
    // Only a failure gives a message. Success changes nothing here, and new amounts come through
    // 28-242.
    if (msg.thecode() != 0) pushMsg(sysMsgIdOfCode(198000, msg.thecode()));
}

ListView_ItemFUNs ListView_MidAutumnExchangeItem() {
    return {.CreateFUN = UI_MidAutumnExchangeItem,
            .CloseFUN = CloseUI_MidAutumnExchangeItem,
            .SetDataFUN = SetDataUI_MidAutumnExchangeItem,
            .UpdateFun = UpdateUI_MidAutumnExchangeItem};
}
engine::Widget* UI_MidAutumnExchangeItem(int index, bool circular) { return exchangeRows().create(index, circular); }
void CloseUI_MidAutumnExchangeItem() { exchangeRows().close(); }
void SetDataUI_MidAutumnExchangeItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                     std::optional<float> spacing) {
    exchangeRows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_MidAutumnExchangeItem(int index) { return exchangeRows().update(index); }

void loadMidAutumnExchangeModule() {
    bindMsg(28, 242, CallBack_28_242, {"CallBack_28_242", "events"});
    bindMsg(28, 252, CallBack_28_252, {"CallBack_28_252", "events"});
}

// Resets the stored data only, including the tabs and the selection; it does not close the open
// layouts.
void resetMidAutumnFestival() { state() = State(); }

MidAutumnView midAutumnView() {
    const State& s = state();
    MidAutumnView v;
    v.selectedTab = s.selectedId;
    v.selectedDay = s.selectedDay;
    v.counter = s.counter;
    v.costyb = s.costyb;
    v.costbindyb = s.costbindyb;
    // The ranking and card modules keep their own state, so each adds its fields to the view
    // itself.
    addMidAutumnRankView(v);
    addMidAutumnCardView(v);
    return v;
}

}  // namespace client
