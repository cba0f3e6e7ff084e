/*
 * Turns the sign-in rows of the reward table into a month's calendar and keeps it in step with the
 * server's masks. buildSignInRows picks and sorts the rows, applyMasks writes the two state flags
 * into them, and showCalendar hands them to a list that draws through drawCell. Later masks go
 * through updateSignInRows, which changes the rows at once and redraws the list at the frame.
 * Rows, list, today's date and the guide node sit in one shared Calendar, and drawCell depends on
 * the date having been set before it runs.
 */
#include "client/activities/SignIn.h"

#include <algorithm>
#include <memory>
#include <string>

#include "client/activities/WelfareCells.h"
#include "client/activities/WelfareHall.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/story/GuideButtons.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "welfare";
constexpr int kCellDay = 2, kCellBadge = 3, kCellBadgeText = 4, kCellSlotFirst = 5, kCellStamp = 10,
              kCellHighlight = 11;
constexpr int kCellSlots = 5;

struct Calendar {
    // The rows point into the reward table and don't own its data, so they must not outlive the
    // loaded table.
    std::vector<SignIn_Row> rows;
    std::unique_ptr<AutoListViewHandler<SignIn_Row>> list;
    LocalDate today;
    engine::NodeHandle guide;
};

Calendar& calendar() {
    static Calendar c;
    // Lets go of the nodes the calendar holds when the hook fires; the rows and the date are plain
    // data and stay.
    static ReleaseHook hook([] {
        c.list.reset();
        c.guide = {};
    });
    return c;
}

engine::Ref<engine::Widget> makeCell(const SignIn_Row&) {
    engine::Ref<engine::Layout> cell = LoadUI(kSignCellLayout);
    if (!cell) {
        engine::logError(kTag, "layout \"", kSignCellLayout, "\" is missing; the calendar cell is empty");
        // An empty layout instead of null keeps one cell for each row, so row positions still
        // match the list.
        return engine::Layout::create();
    }
    // The request carries no day: a tap on any cell's button sends the same send_Sign(0) as the
    // guide's entry.
    if (auto* sign = dynamic_cast<engine::Widget*>(FindWidByTag(cell.get(), kSignButtonTag, kSignCellLayout)))
        ScreenSlot::bindTap(sign, [] { send_Sign(0); }, {.enableTouch = true});
    return cell;
}

engine::Widget* drawCell(engine::Widget* cell, const SignIn_Row& row) {
    if (!row.data) return cell;
    Calendar& c = calendar();
    auto find = [cell](int tag) { return FindWidByTag(cell, tag, kSignCellLayout); };
    // The table counts days from 0, the calendar from 1.
    const int64_t day = row.data->integer("index") + 1;
    setText(find(kCellDay), std::to_string(day));
    const int64_t vip = row.data->integer("RequiredLevel");
    show(find(kCellBadge), vip > 0);
    // RequiredLevel 3 gives the badge "V3双倍"; 0 hides the badge.
    if (vip > 0) setText(find(kCellBadgeText), "V" + std::to_string(vip) + "双倍");
    // A cell can be drawn again with other data, so the five slots are emptied first; otherwise a
    // day with two rewards could keep three of the previous ones.
    for (int n = 0; n < kCellSlots; ++n) removeCell(find(kCellSlotFirst + n));
    const std::vector<RewardPair> items = readRewardPairs(row.data->text("Reward"), ',', '|', kRewardTable);
    for (size_t n = 0; n < items.size() && n < kCellSlots; ++n)
        putItemCell(find(kCellSlotFirst + static_cast<int>(n)), items[n].id, items[n].count, true);
    engine::Node* stamp = find(kCellStamp);
    engine::Node* sign = find(kSignButtonTag);
    engine::Node* highlight = find(kCellHighlight);
    // A redrawn cell that held the guide node gives it up unless it is still today's signable one.
    if (c.guide.get() == sign) c.guide = {};
    // The order of the cases matters: signed wins over reach, and reach over the date. With today
    // the 10th and both flags 0, day 10 is signable and becomes the guide's node, day 12 shows no
    // mark, and day 8 gets the missed stamp. Day 8 with reach 1 shows the sign button instead, but
    // does not become the guide's node.
    if (row.get == 1) {
        setImage(stamp, std::string(kScreenImages) + "qiandao/qd_04_2.png");
        show(stamp, true);
        show(sign, false);
        show(highlight, false);
    } else if (row.reach == 1) {
        show(stamp, false);
        show(sign, true);
        show(highlight, true);
    } else if (day == c.today.day) {
        show(stamp, false);
        show(sign, true);
        show(highlight, true);
        c.guide = engine::NodeHandle(sign);
    } else if (day > c.today.day) {
        show(stamp, false);
        show(sign, false);
        show(highlight, false);
    } else {
        setImage(stamp, std::string(kScreenImages) + "qiandao/qd_04_3.png");
        show(stamp, true);
        show(sign, false);
        show(highlight, false);
    }
    return cell;
}

void applyMasks(const std::optional<RewardMasks>& masks) {
    for (SignIn_Row& row : calendar().rows) {
        // Masks are addressed by the table's index, not by the row's place in the list. A missing
        // or short mask reads as 0: with 20 elements, index 20 (day 21) is neither signed nor
        // reachable.
        const size_t k = static_cast<size_t>(row.data->integer("index"));
        row.get = masks && k < masks->first.size() ? masks->first[k] : 0;
        row.reach = masks && k < masks->second.size() ? masks->second[k] : 0;
    }
}

}  // namespace

const std::vector<SignIn_Row>& signInRows() { return calendar().rows; }

void buildSignInRows(const LocalDate& month) {
    Calendar& c = calendar();
    c.rows.clear();
    // In a month of 30 days the indices 0 to 29 are kept, and a row with index 30 is left out.
    const int days = daysInMonth(month.year, month.month);
    if (const DataTable* table = findDataTable(kRewardTable))
        for (const auto& [id, row] : table->rows)
            if (row.integer("Atype") == kRewardSignIn && row.integer("index") >= 0 && row.integer("index") < days)
                c.rows.push_back({&row, 0, 0});
    // The table is walked in the order of its ids, while the list needs day order; rows with an
    // equal index keep their table order.
    std::stable_sort(c.rows.begin(), c.rows.end(), [](const SignIn_Row& a, const SignIn_Row& b) {
        return a.data->integer("index") < b.data->integer("index");
    });
    // The masks may have come before the rows were built, so the kept ones are applied here.
    applyMasks(keptMasks(kRewardSignIn));
}

// The rows take the masks at once; a built calendar redraws them at the frame.
void updateSignInRows(const RewardMasks& masks) {
    applyMasks(masks);
    if (!calendar().list) return;
    markScreenChanged("Encouragement_SignIn", [] {
        // The list is checked again because the calendar may have been released between the mark
        // and the frame.
        if (calendar().list) calendar().list->refresh_all_item(calendar().rows);
    });
}

void showCalendar(engine::Node* placeholder, const LocalDate& today) {
    Calendar& c = calendar();
    // Set before the list is built or refreshed, since drawCell compares each day with it.
    c.today = today;
    auto* holder = dynamic_cast<engine::Widget*>(placeholder);
    if (!holder) return;
    if (!c.list) {
        c.list = std::make_unique<AutoListViewHandler<SignIn_Row>>();
        c.list->set_items_margin(5);
        c.list->init(holder, engine::ScrollDirection::Vertical, drawCell, makeCell, c.rows);
    } else {
        c.list->refresh_all_item(c.rows);
    }
    // The list counts rows from 1 and the day is looked up, because a gap in the table shifts the
    // rows: without a row for day 3, day 10 is row 9. If today has no row, the list goes to its
    // first one.
    int target = 1;
    for (size_t i = 0; i < c.rows.size(); ++i)
        if (c.rows[i].data->integer("index") + 1 == today.day) target = static_cast<int>(i) + 1;
    c.list->jump_to_item(target);
}

void releaseCalendar() {
    if (calendar().list) calendar().list->release();
    calendar().list.reset();
}

engine::Node* signGuideNode() { return calendar().guide.get(); }
engine::Widget* calendarCell(int row) { return calendar().list ? calendar().list->get_active_item(row) : nullptr; }
void dropSignGuideNode() { calendar().guide = {}; }

void registerSignGuideButton() {
    Res_Btns_CallFuns(kSignCellLayout, kSignButtonTag, [](engine::Widget*, int) { send_Sign(0); });
}

// The list goes before the rows its cells were drawn from.
void resetSignIn() {
    releaseCalendar();
    calendar().rows.clear();
    calendar().guide = {};
}

}  // namespace client
