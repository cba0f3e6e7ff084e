/*
 * Fills the welfare hall's gift list from table rows or daily-charge records and counts down to
 * the next online gift. The mask updates store their bits even while the page is closed, and queue
 * a redraw when the tab of their kind is showing. Tab changes and queued redraws both end in
 * showRows, which creates the list on first use and refreshes it later; the list calls makeRow and
 * fillRow for its widgets. The timer started by g_OnlineTime writes straight into the shown row
 * between redraws. Everything shares the state behind pageState(), and closing the page drops just
 * the list from it.
 */
#include "client/activities/GiftList.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "client/activities/WelfareCells.h"
#include "client/activities/WelfareHall.h"
#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/items/BagCell.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/shop/ShopScreens.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "welfare";
constexpr const char* kPageLayout = "签到03";
constexpr const char* kRowLayout = "签到04";
constexpr int kPageTitle = 10, kPageList = 11;
// The reward slots take the tags from kRowSlotFirst up, 3 to 7 for the five of kRowSlots, and end
// right before the claim button's 8.
constexpr int kRowText = 2, kRowSlotFirst = 3, kRowClaim = 8, kRowClaimCaption = 81, kRowHighlight = 9,
              kRowStamp = 10, kRowGoCharge = 11, kRowCountdown = 12;
constexpr int kRowSlots = 5;
constexpr float kConditionWidth = 450;
constexpr int64_t kLoginGiftItem = 16000110;
constexpr const char* kLoginGiftAnimation = "Effect_Action/VIP_3";
constexpr int kAnimationTag = 77;
// In seconds, compared strictly: with 30 left the countdown is still pale gold, with 29 it is red.
constexpr int64_t kRedBelow = 30;

// The page's lookups name its layout: the rows' layout has the list's and the title's tags
// too, so a lookup that took the hint a row lookup left would walk the row's path and miss.
ScreenSlot& page() {
    static ScreenSlot slot(kPageLayout, {.logTag = kTag,
                                         .namedLookups = true,
                                         .missing = SlotMissingLine::isMissing("gift list widget")});
    return slot;
}

struct Page {
    GiftPageState s;
    // Null until showRows first finds the list placeholder, and again after a close, a reset or
    // the release hook. The updates test it to learn whether there is a list to redraw.
    std::unique_ptr<AutoListViewHandler<GiftRow>> list;
    std::optional<int> tab;  // the tab the rows are of
    // The part of a second the timer has gathered but not yet passed to countdownSeconds.
    double elapsed = 0;
};

Page& pageState() {
    static Page p;
    // Static inside the accessor, so the hook is set up once, on the first use of the state. It
    // forgets the timer's number without calling Timer_Delete, and leaves the masks and seconds as
    // they are.
    static ReleaseHook hook([] {
        p.list.reset();
        p.s.timer = 0;
    });
    return p;
}

// The online gifts by rising time. The position in this vector, counted from 1, is what nextOnline
// means, so the countdown relies on the list showing the online tab in the same order. The
// pointers lead into the data table and are not owned here.
std::vector<const DataRow*> onlineRows() {
    std::vector<const DataRow*> out;
    if (const DataTable* table = findDataTable(kRewardTable))
        for (const auto& [id, row] : table->rows)
            if (row.integer("Atype") == kRewardOnline) out.push_back(&row);
    // Stable, so gifts with equal times keep the table's order and a position means the same gift
    // on each call.
    std::stable_sort(out.begin(), out.end(),
                     [](const DataRow* a, const DataRow* b) { return a->integer("Timestamp") < b->integer("Timestamp"); });
    return out;
}

// lastKind is the kind of the row filled last. Without this test the countdown would write into
// whichever login or level row happens to sit at the same position.
bool listShowsOnline() { return pageState().list && pageState().s.lastKind == kRewardOnline && page().isOpen(); }

engine::Widget* onlineWidget(int position) {
    if (!listShowsOnline()) return nullptr;
    return pageState().list->get_active_item(position);
}

void showCountdown(int position, bool shown) {
    if (engine::Widget* row = onlineWidget(position)) show(FindWidByTag(row, kRowCountdown, kRowLayout), shown);
}

// Before the first mask arrives the vector is empty; 32 zeros then stand for "nothing reached,
// nothing claimed", one for each bit of the uint32_t masks.
std::vector<int64_t> elementsOr(const std::vector<int64_t>& v) {
    return v.empty() ? std::vector<int64_t>(32, 0) : v;
}

// Draws a table row in one of three states: claimed (stamp), reached (lit claim button) or
// neither. The kind picks both the sentence and the pair of masks, and a kind other than online or
// login days is drawn as a level gift. It expects fillRow to have emptied the slots and hidden the
// countdown already.
void drawRewardRow(engine::Widget* row, const DataRow& data) {
    Page& p = pageState();
    auto find = [row](int tag) { return FindWidByTag(row, tag, kRowLayout); };
    const int64_t kind = data.integer("Atype");
    const int64_t index = data.integer("index");
    std::string text;
    std::vector<int64_t> reached, claimed;
    if (kind == kRewardOnline) {
        text = run(kLabelColour, "累积在线") + run(kValueColour, onlineDuration(data.integer("Timestamp"))) +
               run(kLabelColour, "可领取");
        reached = elementsOr(p.s.onlineReached);
        claimed = elementsOr(p.s.onlineClaimed);
    } else if (kind == kRewardLoginDays) {
        // The index counts from 0 and the text from 1: index 6 reads as day 7.
        text = run(kLabelColour, "登录") + run(kValueColour, std::to_string(index + 1)) + run(kLabelColour, "天可领取");
        reached = elementsOr(p.s.loginReached);
        claimed = elementsOr(p.s.loginClaimed);
    } else {
        text = run(kLabelColour, "等级达到") + run(kValueColour, std::to_string(data.integer("needlevel"))) +
               run(kLabelColour, "级可领取");
        reached = elementsOr(p.s.levelReached);
        claimed = elementsOr(p.s.levelClaimed);
    }
    MMR_EditRichText_Plus(find(kRowText), text, {}, std::nullopt, std::nullopt, kConditionWidth);
    const std::vector<RewardPair> items = readRewardPairs(data.text("Reward"), ',', '|', kRewardTable);
    for (size_t n = 0; n < items.size() && n < kRowSlots; ++n) {
        engine::Node* slot = find(kRowSlotFirst + static_cast<int>(n));
        CBagCell* cell = putItemCell(slot, items[n].id, items[n].count, true);
        // One particular item among the login gifts gets a looping look of its own; it is attached
        // to the cell, so it leaves the row together with the cell.
        if (cell && kind == kRewardLoginDays && items[n].id == kLoginGiftItem) {
            if (engine::Ref<engine::Node> ani = loadAnimation_Plus_s(kLoginGiftAnimation, 0.5, 0.5, -1)) {
                ani->setScale(0.8f);
                ani->setPosition(CBagCell::kSize / 2, CBagCell::kSize / 2);
                ani->setTag(kAnimationTag);
                cell->addChild(ani.get());
            }
        }
    }
    engine::Node* claim = find(kRowClaim);
    // The button carries its request as "kind|index", which claimTapped splits on a tap. The name
    // is written on each fill, so a widget reused for another gift sends that gift's numbers.
    if (claim) claim->setName(std::to_string(kind) + "|" + std::to_string(index));
    show(find(kRowStamp), false);
    show(find(kRowGoCharge), false);
    // A negative index turns into a huge size_t and fails the bounds checks below, so it counts as
    // neither claimed nor reached, as does an index past the mask's end.
    const size_t at = static_cast<size_t>(index);
    const bool isClaimed = at < claimed.size() && claimed[at] == 1;
    const bool isReached = at < reached.size() && reached[at] == 1;
    // Claimed is tested first because a claimed gift normally has its reached bit set too, and
    // must show the stamp instead of the button.
    if (isClaimed) {
        show(find(kRowStamp), true);
        show(claim, false);
        show(find(kRowHighlight), false);
    } else if (isReached) {
        setButtonGrey(claim, false, kRowClaimCaption);
        show(claim, true);
        show(find(kRowHighlight), true);
    } else {
        show(find(kRowHighlight), false);
        setButtonGrey(claim, true, kRowClaimCaption);
        show(claim, false);
        if (kind == kRewardOnline) {
            // The next online gift shows its greyed button with the countdown.
            const std::vector<const DataRow*> rows = onlineRows();
            const int position = p.s.nextOnline;
            // Compares addresses, not values: onlineRows() points into the same table as the
            // list's entries, so equal pointers mean the very same gift. The range test also
            // covers nextOnline being one past the last gift, when nothing is left to count down.
            if (position >= 1 && position <= static_cast<int>(rows.size()) && rows[position - 1] == &data) {
                show(claim, true);
                show(find(kRowCountdown), true);
            }
        }
    }
}

// btState holds -1 for a claimed gift, 0 for a claimable one, and otherwise the amount still to be
// charged. With byRmb 100 and btState 30 the row reads 70/100 in pale gold and offers the way to
// the shop; in the first two cases it reads 100/100 in green.
void drawChargeRow(engine::Widget* row, const DailyCharge_Row& data) {
    auto find = [row](int tag) { return FindWidByTag(row, tag, kRowLayout); };
    engine::Node* claim = find(kRowClaim);
    int64_t progress = data.byRmb;
    std::string_view progressColour = g_rich_color.Green;
    show(find(kRowStamp), false);
    show(find(kRowGoCharge), false);
    show(find(kRowHighlight), false);
    show(claim, false);
    if (data.btState == -1) {
        show(find(kRowStamp), true);
    } else if (data.btState == 0) {
        // Charge gifts are not in the reward table, so -1 takes the place of the kind: index 2
        // gives "-1|2".
        if (claim) claim->setName("-1|" + std::to_string(data.byIndex));
        setButtonGrey(claim, false, kRowClaimCaption);
        show(claim, true);
        show(find(kRowHighlight), true);
    } else {
        show(find(kRowGoCharge), true);
        progress = data.byRmb - data.btState;
        progressColour = g_rich_color.PaleGold;
    }
    const std::string text = run(kLabelColour, "今日累积充值") + run(kValueColour, std::to_string(data.byRmb)) +
                             run(kLabelColour, "元宝") + run(kLabelColour, "可领取    ") +
                             run(progressColour, std::to_string(progress)) +
                             run(kLabelColour, "/" + std::to_string(data.byRmb));
    MMR_EditRichText_Plus(find(kRowText), text, {}, std::nullopt, std::nullopt, kConditionWidth);
    for (size_t n = 0; n < data.itemInfos.size() && n < kRowSlots; ++n)
        putItemCell(find(kRowSlotFirst + static_cast<int>(n)), data.itemInfos[n].id, data.itemInfos[n].num, true);
}

// The widget may still hold another entry's look, so the countdown and the old item cells go
// before anything is drawn. A null table pointer leaves the row at that point and does not touch
// lastKind.
engine::Widget* fillRow(engine::Widget* row, const GiftRow& entry) {
    show(FindWidByTag(row, kRowCountdown, kRowLayout), false);
    for (int n = 0; n < kRowSlots; ++n) removeCell(FindWidByTag(row, kRowSlotFirst + n, kRowLayout));
    if (const auto* data = std::get_if<const DataRow*>(&entry)) {
        if (*data) {
            drawRewardRow(row, **data);
            pageState().s.lastKind = (*data)->integer("Atype");
        }
    } else {
        drawChargeRow(row, std::get<DailyCharge_Row>(entry));
        // Charge rows have no kind, and clearing it keeps the online countdown from writing into
        // them.
        pageState().s.lastKind.reset();
    }
    return row;
}

void claimTapped(engine::Node* button) {
    const std::vector<std::string> parts = Split(button->getName(), "|");
    if (parts.size() != 2) return;
    try {
        send_getReward(std::stoi(parts[0]), std::stoll(parts[1]));
    } catch (const std::exception&) {
        engine::logWarn(kTag, "claim button named \"", button->getName(), "\"; nothing sent");
    }
}

engine::Ref<engine::Widget> makeRow(const GiftRow&) {
    engine::Ref<engine::Layout> row = LoadUI(kRowLayout);
    if (!row) {
        engine::logError(kTag, "layout \"", kRowLayout, "\" is missing; the gift row is empty");
        // An empty layout keeps the list supplied with a real widget; fillRow then finds none of
        // its tags in it.
        return engine::Layout::create();
    }
    if (auto* claim = dynamic_cast<engine::Widget*>(FindWidByTag(row.get(), kRowClaim, kRowLayout))) {
        // The taps are bound once per widget, not per fill, which is why the claim handler reads
        // the button's name at the moment of the tap.
        ScreenSlot::bindTap(claim, [claim] { claimTapped(claim); }, {.enableTouch = true});
    }
    if (auto* go = dynamic_cast<engine::Widget*>(FindWidByTag(row.get(), kRowGoCharge, kRowLayout))) {
        ScreenSlot::bindTap(go, [] { PushUI(UI_PayUi()); }, {.enableTouch = true});
    }
    return row;
}

// The count of leading rows: a claimed row adds 1 and goes on, a claimable one adds 1 and stops.
int chargeTarget(const std::vector<DailyCharge_Row>& rows) {
    // States -1, -1, 0, 40 give 3, the claimable row; -1, 40 give 1, the last claimed one. A list
    // that starts with an unreached gift gives 0, which the caller turns into 1.
    int n = 0;
    for (const DailyCharge_Row& row : rows) {
        if (row.btState == -1) {
            ++n;
        } else {
            if (row.btState == 0) ++n;
            break;
        }
    }
    return n;
}

void showRows(const std::vector<GiftRow>& rows, int target) {
    Page& p = pageState();
    // A queued mask redraw passes s.rows itself, so this can be a self-assignment, which leaves a
    // vector unchanged. The rows are kept so that such a redraw needs nothing but new masks.
    p.s.rows = rows;
    auto* placeholder = page().need<engine::Widget>(kPageList);
    if (!placeholder) return;
    if (!p.list) {
        p.list = std::make_unique<AutoListViewHandler<GiftRow>>();
        p.list->set_items_margin(5);
        p.list->init(placeholder, engine::ScrollDirection::Vertical, fillRow, makeRow, rows);
    } else {
        p.list->refresh_all_item(rows);
    }
    // Last, because the position refers to the rows just handed to the list.
    p.list->jump_to_item(target);
}

// The page redraws a kind's rows at the frame, and only while the hall still shows that kind's
// tab: a burst of mask updates redraws the list once.
void redrawOwnTab(int tab, const std::vector<int64_t> GiftPageState::*reached,
                  const std::vector<int64_t> GiftPageState::*claimed, std::optional<int> current) {
    if (!current || *current != tab || !page().isOpen() || !pageState().list) return;
    markScreenChanged("Encouragement_Part." + std::to_string(tab), [tab, reached, claimed] {
        // The conditions are checked again because the tab may change or the page may close before
        // the frame comes. The masks are passed as member pointers for the same reason: they are
        // read at the redraw and hold the newest values by then.
        if (welfareCurrentTab() != tab || !page().isOpen() || !pageState().list) return;
        const GiftPageState& s = pageState().s;
        showRows(s.rows, firstClaimablePosition({s.*reached, s.*claimed}));
    });
}

// Whole seconds of the countdown (one a step; a long frame, as after the app slept, counts
// its seconds at once).
void countdownSeconds(int64_t n) {
    Page& p = pageState();
    const std::vector<const DataRow*> rows = onlineRows();
    const int count = static_cast<int>(rows.size());
    p.s.remaining -= n;
    p.s.seconds += n;
    // A loop, since one long frame can pass several gifts. With gifts at 300 and 600, 298 seconds
    // online and a step of 5, remaining goes from 2 to -3; the second gift becomes next with 600 -
    // 303 = 297. Taking it from the total keeps the overshoot. At exactly 0 the row still shows
    // 00:00:00 and moves on a second later.
    while (p.s.remaining < 0) {
        showCountdown(p.s.nextOnline, false);
        ++p.s.nextOnline;
        if (p.s.nextOnline > count) return;
        p.s.remaining = rows[static_cast<size_t>(p.s.nextOnline - 1)]->integer("Timestamp") - p.s.seconds;
    }
    if (p.s.nextOnline > count) return;
    engine::Widget* row = onlineWidget(p.s.nextOnline);
    if (!row) return;
    show(FindWidByTag(row, kRowCountdown, kRowLayout), true);
    // The claim button is shown along with the countdown because drawRewardRow hides it for
    // unreached gifts, and this gift may have become the next one since its row was drawn.
    show(FindWidByTag(row, kRowClaim, kRowLayout), true);
    if (auto* label = dynamic_cast<engine::Text*>(FindWidByTag(row, kRowCountdown, kRowLayout))) {
        label->setString("剩余时间:" + countdownText(p.s.remaining));
        label->setColor(p.s.remaining < kRedBelow ? g_color.Red : g_color.PaleGold);
    }
}

}  // namespace

// Since each comparison is strict, an exact unit stays in the smaller one: 3600 gives "60分" and 60
// gives "60秒", while 3725 gives "1时2分5秒".
std::string onlineDuration(int64_t seconds) {
    std::string out;
    int64_t rest = seconds;
    if (rest > 86400) {
        out += std::to_string(rest / 86400) + "天";
        rest %= 86400;
    }
    if (rest > 3600) {
        out += std::to_string(rest / 3600) + "时";
        rest %= 3600;
    }
    if (rest > 60) {
        out += std::to_string(rest / 60) + "分";
        rest %= 60;
    }
    if (rest > 0) out += std::to_string(rest) + "秒";
    if (out.empty()) out = "0秒";
    return out;
}

// Negative input counts as 0. 3725 gives 01:02:05 and 90000 gives 25:00:00.
std::string countdownText(int64_t seconds) {
    const int64_t s = std::max<int64_t>(seconds, 0);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                  static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
    return buffer;
}

// Null also when the page is already open, so a null result does not by itself mean that the
// layout failed.
engine::Node* UI_Encouragement_Part() {
    if (page().isOpen()) return nullptr;
    return page().open("the gift list page does not open");
}
void InitUI_Encouragement_Part() {}
void UpdateUI_Encouragement_Part() {}
void CloseUI_Encouragement_Part() {
    // The list is released while the page's widgets still exist, as it was set up on one of them.
    // The timer and masks stay, so the countdown goes on behind a closed page.
    if (pageState().list) pageState().list->release();
    pageState().list.reset();
    page().close();
}
void SetVisibleUI_Encouragement_Part(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Encouragement_Part() { return page().visible(); }

void setEncouragementSelectTag(int tab, const std::vector<GiftRow>& rows, int target) {
    if (!page().isOpen()) return;
    static const std::map<int, const char*> titles = {{kTabLoginDays, "qiandao/qd_03.png"},
                                                      {kTabOnline, "qiandao/qd_03_01.png"},
                                                      {kTabDailyCharge, "qiandao/qd_03_02.png"},
                                                      {kTabLevel, "qiandao/qd_03_03.png"}};
    if (auto it = titles.find(tab); it != titles.end())
        setImage(page().need(kPageTitle), std::string(kScreenImages) + it->second);
    // This also covers an empty list and a caller that found no claimable row.
    if (target <= 0 || target > static_cast<int>(rows.size())) target = 1;
    pageState().tab = tab;
    showRows(rows, target);
}

// Stores the seconds but leaves remaining and nextOnline alone; restarting the countdown is the
// work of g_OnlineTime.
void update_OnlineListPanel(uint32_t reached, uint32_t claimed, int64_t seconds, std::optional<int> tab) {
    GiftPageState& s = pageState().s;
    s.onlineReached = maskElements(reached);
    s.onlineClaimed = maskElements(claimed);
    s.seconds = seconds;
    redrawOwnTab(kTabOnline, &GiftPageState::onlineReached, &GiftPageState::onlineClaimed, tab);
}

void update_LoginListPanel(uint32_t reached, uint32_t claimed, int64_t loginDays, std::optional<int> tab) {
    GiftPageState& s = pageState().s;
    s.loginReached = maskElements(reached);
    s.loginClaimed = maskElements(claimed);
    s.loginDays = loginDays;
    redrawOwnTab(kTabLoginDays, &GiftPageState::loginReached, &GiftPageState::loginClaimed, tab);
}

void update_LevelListPanel(uint32_t reached, uint32_t claimed, std::optional<int> tab) {
    GiftPageState& s = pageState().s;
    s.levelReached = maskElements(reached);
    s.levelClaimed = maskElements(claimed);
    redrawOwnTab(kTabLevel, &GiftPageState::levelReached, &GiftPageState::levelClaimed, tab);
}

// Unlike the masks, these rows are not stored for later: without a list, or on another tab, the
// call has no effect. The queued redraw owns a copy of them, as the caller's vector may be gone by
// the frame.
void update_ChargeListPanel(const std::vector<DailyCharge_Row>& rows) {
    if (!pageState().list || welfareCurrentTab() != kTabDailyCharge) return;
    markScreenChanged("Encouragement_Part." + std::to_string(kTabDailyCharge), [rows] {
        if (!pageState().list || welfareCurrentTab() != kTabDailyCharge) return;
        std::vector<GiftRow> entries(rows.begin(), rows.end());
        const int target = chargeTarget(rows);
        showRows(entries, target > 0 ? target : 1);
    });
}

void g_OnlineTime(int64_t seconds) {
    Page& p = pageState();
    // The old timer must go first, or two timers would count the same seconds and the countdown
    // would run at double speed.
    if (p.s.timer) Timer_Delete(p.s.timer);
    p.s.timer = 0;
    p.s.seconds = seconds;
    const std::vector<const DataRow*> rows = onlineRows();
    const int count = static_cast<int>(rows.size());
    p.s.nextOnline = 1;
    p.s.remaining = 0;
    // Skips the gifts already reached. With gifts at 300, 600 and 1800 and 700 seconds online, the
    // differences -400 and -100 move nextOnline to 3, where remaining is 1100; the test on
    // nextOnline ends the loop once all are passed. A difference of exactly 0 counts as reached.
    for (int i = 0; i < count && p.s.nextOnline <= count; ++i) {
        p.s.remaining = rows[static_cast<size_t>(p.s.nextOnline - 1)]->integer("Timestamp") - seconds;
        if (p.s.remaining > 0) continue;
        showCountdown(p.s.nextOnline, false);
        ++p.s.nextOnline;
        showCountdown(p.s.nextOnline, true);
    }
    p.elapsed = 0;
    p.s.timer = Timer_Create(
        [](double dt) {
            Page& q = pageState();
            q.elapsed += dt;
            if (q.elapsed < 1) return;
            // Frames of 0.4 seconds add up to 1.2 on the third: one second is counted and 0.2
            // stays for the next, so no time is lost to rounding.
            const double whole = std::floor(q.elapsed);
            q.elapsed -= whole;
            countdownSeconds(static_cast<int64_t>(whole));
        },
        std::nullopt, std::nullopt, "在线奖励倒计时");
}

const GiftPageState& giftPageState() { return pageState().s; }
engine::Widget* giftRow(int entry) { return pageState().list ? pageState().list->get_active_item(entry) : nullptr; }

void resetGiftList() {
    Page& p = pageState();
    // Before the state is cleared, since that wipes the number needed to delete the timer.
    if (p.s.timer) Timer_Delete(p.s.timer);
    p.list.reset();
    p.s = {};
    p.tab.reset();
    p.elapsed = 0;
}

}  // namespace client
