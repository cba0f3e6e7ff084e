/*
 * Shows a long list with a limited set of row widgets, which move from one end to the other and
 * are refilled as the list scrolls. initList lays a list view over a placeholder and
 * rebuild_list_view creates the rows. Scroll events reach handle_scrolling, which shifts a batch
 * of rows and then jumps the list so that the visible entries keep their place. Entries and held
 * positions count from 1, but cur_first_item_index and cur_last_item_index count from 0.
 * entryCount, createRow and fillRow supply the content.
 */
#include "client/kit/AutoListViewHandler.h"

#include <algorithm>
#include <cmath>

#include "client/frame/Colors.h"
#include "client/frame/DebugLog.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "listview";
// Rows held beyond those that fit and the step count.
constexpr int kExtraRows = 3;

}  // namespace

AutoListViewCore::~AutoListViewCore() { release(); }

// The pending jump is cancelled first because its callback uses this object. A second call ends at
// the null check.
void AutoListViewCore::release() {
    cancelJumpScroll();
    if (!list_view) return;
    // The list may outlive the handler in other holders: it must not call back into it.
    list_view->addEventListener(nullptr);
    list_view->addSelectionEventListener(nullptr);
    list_view->removeFromParent();
    list_view = nullptr;
    tags_.clear();
}

void AutoListViewCore::set_items_margin(float margin) {
    items_margin = margin;
    if (list_view) list_view->setItemsMargin(margin);
}

// Zero is accepted and stops the shifting, since a shift moves at most this many rows. The number
// of held rows follows a new step only at the next rebuild.
void AutoListViewCore::set_once_move_count(int count) {
    if (count < 0) {
        engine::logWarn(kTag, "AutoListViewHandler: a step of ", count, " rows; keeping ",
                        increment_count);
        return;
    }
    increment_count = count;
}

void AutoListViewCore::initList(engine::Widget* placeholder, engine::ScrollDirection direction,
                                TouchCallback touch) {
    if (!placeholder) {
        engine::logError(kTag, "AutoListViewHandler::init without a placeholder");
        return;
    }
    parent_layout = engine::NodeHandle(placeholder);
    list_view_direction = direction;
    DoTouchEvent = std::move(touch);
    list_view = create_list_view(direction, placeholder->getContentSize());
    // The list becomes a sibling of the placeholder, one order above it, and takes over its size,
    // position and anchor so that it covers the same area.
    if (engine::Node* parent = placeholder->getParent()) {
        parent->addChild(list_view.get(), placeholder->getLocalZOrder() + 1);
    } else {
        engine::logWarn(kTag, "AutoListViewHandler: placeholder ", placeholder->id(),
                        " has no parent; the list is not shown");
    }
    list_view->setPosition(placeholder->getPosition());
    list_view->setAnchorPoint(placeholder->getAnchorPoint());
    // The empty list view stays in place, so a later rebuild_list_view can fill it.
    if (entryCount() == 0) {
        exist_item_count = 0;
        return;
    }
    rebuild_list_view();
}

engine::Ref<engine::ListView> AutoListViewCore::create_list_view(engine::ScrollDirection direction,
                                                                 engine::Size size) {
    engine::Ref<engine::ListView> list = engine::ListView::create();
    list->setDirection(direction);
    list->setTouchEnabled(true);
    list->setBounceEnabled(true);
    list->setContentSize(size);
    list->setItemsMargin(items_margin);
    list->addEventListener([this](engine::Widget*, engine::ScrollEvent event) {
        if (event == engine::ScrollEvent::Scrolling) handle_scrolling();
    });
    list->addSelectionEventListener([this](engine::ListView* sender, int event) {
        if (DoTouchEvent) DoTouchEvent(sender, event);
    });
    return list;
}

// Starts again from entry 1, whatever was shown before.
void AutoListViewCore::rebuild_list_view() {
    if (!list_view) return;
    list_view->removeAllItems();
    tags_.clear();
    first_scroll = true;
    const int entries = entryCount();
    if (entries == 0) {
        exist_item_count = 0;
        return;
    }
    // The first row is made and filled ahead of the others because its size decides how many are
    // needed.
    engine::Ref<engine::Widget> first = createRow(1);
    if (!first) {
        engine::logError(kTag, "AutoListViewHandler: no row widget for entry 1");
        exist_item_count = 0;
        return;
    }
    // A tag is the position at which the widget was created. It stays with the widget when the row
    // moves to the other end.
    tags_[first->id()] = 0;
    list_view->pushBackCustomItem(first.get());
    fillRow(first.get(), 1);
    const engine::Size row = first->getContentSize();
    const engine::Size view = list_view->getContentSize();
    everyDis = vertical() ? row.height : row.width;
    int fit = 0;
    // A zero, infinite or NaN extent would spoil the division or the cast to int; fit then stays
    // 0.
    if (everyDis > 0 && std::isfinite(everyDis)) {
        fit = static_cast<int>(std::floor((vertical() ? view.height : view.width) / everyDis));
    } else {
        engine::logWarn(kTag, "AutoListViewHandler: entry 1's row has no extent along the list");
    }
    // A view of 500 with rows of 90 gives fit 5, and a step of 4 makes 5 + 4 + 3 = 12 rows, or
    // fewer if there are fewer entries. entries is at least 1 here, as clamp needs its lower bound
    // not to exceed the upper.
    exist_item_count = std::clamp(fit + increment_count + kExtraRows, 1, entries);
    cur_first_item_index = 0;
    cur_last_item_index = exist_item_count - 1;
    for (int position = 1; position < exist_item_count; ++position) {
        engine::Ref<engine::Widget> widget = createRow(position + 1);
        if (!widget) {
            engine::logError(kTag, "AutoListViewHandler: no row widget for entry ", position + 1);
            // The rows made so far stay in use, so the count and the last index shrink to match
            // them.
            exist_item_count = position;
            cur_last_item_index = position - 1;
            break;
        }
        tags_[widget->id()] = position;
        list_view->pushBackCustomItem(widget.get());
        fillRow(widget.get(), position + 1);
    }
    list_view->refreshView();
}

float AutoListViewCore::scrollRange() const {
    const engine::Size inner = list_view->getInnerContainerSize();
    const engine::Size view = list_view->getContentSize();
    return vertical() ? inner.height - view.height : inner.width - view.width;
}

// Distance from the start of the list, 0 at the top or left. Vertically y goes from -range at the
// top to 0 at the bottom: range 300 and y -250 give 50.
float AutoListViewCore::scrolledDistance() const {
    const engine::Vec2 p = list_view->getInnerContainerPosition();
    return vertical() ? scrollRange() + p.y : -p.x;
}

void AutoListViewCore::handle_scrolling() {
    if (!list_view) return;
    // rebuild_list_view sets this flag, so the first scroll event after a rebuild moves no rows.
    if (first_scroll) {
        first_scroll = false;
        return;
    }
    // When all entries are held there is nothing to bring in.
    if (exist_item_count >= entryCount()) return;
    const engine::Vec2 p = list_view->getInnerContainerPosition();
    if (!last_pos_x && !last_pos_y) {
        last_pos_x = p.x;
        last_pos_y = p.y;
        return;
    }
    const engine::Size inner = list_view->getInnerContainerSize();
    const engine::Size view = list_view->getContentSize();
    // A shift is due when less than one row's extent is left to an end. With rows of 90, a
    // vertical y of -80 is near the bottom. In a short range both flags can be true.
    bool toEnd, toStart;
    if (vertical()) {
        toEnd = -p.y < everyDis;
        toStart = inner.height + p.y - view.height < everyDis;
    } else {
        toEnd = inner.width - view.width + p.x < everyDis;
        toStart = -p.x < everyDis;
    }
    if (toEnd) deal_scroll_to_last();
    if (toStart) deal_scroll_to_first();
    // A shift jumps the list, so the position has to be read again.
    const engine::Vec2 now = list_view->getInnerContainerPosition();
    last_pos_x = now.x;
    last_pos_y = now.y;
}

void AutoListViewCore::deal_scroll_to_last() {
    // With 20 entries, last index 17 and a step of 5, only min(5, 20 - 18) = 2 rows move.
    const int n = std::min(increment_count, entryCount() - (cur_last_item_index + 1));
    if (n > 0) move_head_to_last(n);
}

void AutoListViewCore::deal_scroll_to_first() {
    // Counting from 0, the first index is also the number of entries ahead of the held rows.
    const int n = std::min(increment_count, cur_first_item_index);
    if (n > 0) move_last_to_head(n);
}

// The widget that fillRow returns is the one put into the list. On null the old row goes back in,
// so the number of held rows does not drop.
engine::Widget* AutoListViewCore::filled(engine::Widget* row, int entry) {
    engine::Widget* widget = fillRow(row, entry);
    if (!widget) {
        engine::logError(kTag, "AutoListViewHandler: fill gave no widget for entry ", entry);
        return row;
    }
    return widget;
}

void AutoListViewCore::move_head_to_last(int n) {
    if (!list_view) return;
    n = std::min({n, exist_item_count, static_cast<int>(list_view->getItemCount())});
    if (n <= 0) return;
    // Both values are read before rows are taken out, because the jump below is worked out from
    // the position before the shift.
    const float range = scrollRange();
    const float distance = scrolledDistance();
    std::vector<engine::Ref<engine::Widget>> taken;
    for (int k = 0; k < n; ++k) {
        // The reference keeps the widget alive once the list has let go of it.
        taken.emplace_back(list_view->getItem(0));
        list_view->removeFirstItem();
    }
    cur_first_item_index += n;
    for (int k = 1; k <= n; ++k) {
        engine::Widget* row = taken[static_cast<size_t>(k - 1)].get();
        // cur_last_item_index keeps its old value until the loop is done. With last index 7, the
        // rows get entries 9, 10 and so on.
        list_view->pushBackCustomItem(filled(row, cur_last_item_index + 1 + k));
    }
    cur_last_item_index += n;
    // With n rows gone from the start, the same view lies n units closer to it. Range 400,
    // distance 380, unit 100 and n = 2 give (380 - 200) / 400 * 100 = 45 percent. The test also
    // keeps a zero range out of the division.
    if (range > 0) {
        const float percent =
            (distance - n * (everyDis + list_view->getItemsMargin())) / range * 100;
        if (vertical()) {
            list_view->jumpToPercentVertical(percent);
        } else {
            list_view->jumpToPercentHorizontal(percent);
        }
    }
    // With 12 rows, the refresh comes when the widget created last, tag 11, is the final one of a
    // shift.
    if (row_tag(taken.back().get()) == exist_item_count - 1) list_view->refreshView();
}

void AutoListViewCore::move_last_to_head(int n) {
    if (!list_view) return;
    n = std::min({n, exist_item_count, static_cast<int>(list_view->getItemCount())});
    if (n <= 0) return;
    const float range = scrollRange();
    const float distance = scrolledDistance();
    std::vector<engine::Ref<engine::Widget>> taken;
    for (int k = 0; k < n; ++k) {
        taken.emplace_back(list_view->getItem(static_cast<int>(list_view->getItemCount()) - 1));
        list_view->removeLastItem();
    }
    cur_last_item_index -= n;
    for (int k = 1; k <= n; ++k) {
        engine::Widget* row = taken[static_cast<size_t>(k - 1)].get();
        // Each row goes in at the front, so entries are filled downwards: with first index 5 they
        // are 5, then 4, and the list ends up in ascending order.
        list_view->insertCustomItem(filled(row, cur_first_item_index - k + 1), 0);
    }
    cur_first_item_index -= n;
    if (range > 0) {
        // Rows added at the front push the view n units further from the start, hence the plus.
        const float percent =
            (distance + n * (everyDis + list_view->getItemsMargin())) / range * 100;
        if (vertical()) {
            list_view->jumpToPercentVertical(percent);
        } else {
            list_view->jumpToPercentHorizontal(percent);
        }
    }
    if (row_tag(taken.back().get()) == 0) list_view->refreshView();
}

// Rows are refilled where they stand, without moving any or touching the scroll position. With
// first index 4, the first row shows entry 5.
void AutoListViewCore::refillHeld() {
    if (!list_view) return;
    const std::vector<engine::Widget*> rows = list_view->getItems();
    const int entries = entryCount();
    for (size_t i = 0; i < rows.size(); ++i) {
        const int entry = cur_first_item_index + 1 + static_cast<int>(i);
        if (entry > entries) break;
        fillRow(rows[i], entry);
    }
}

// An entry outside the held rows is skipped; it is filled when a shift brings it in.
void AutoListViewCore::refillEntry(int index) {
    if (engine::Widget* row = get_active_item(index)) fillRow(row, index);
}

void AutoListViewCore::jump_to_item(int index) {
    if (!list_view || exist_item_count == 0) return;
    const int entries = entryCount();
    if (index < 1 || index > entries) {
        engine::logError(kTag, "AutoListViewHandler::jump_to_item(", index, ") of ", entries,
                         " entries");
        return;
    }
    // Near the end the held range stops at the last entry. With 20 entries and 8 rows, index 15
    // gives 15 + 7 = 22 > 20, so the range is 12 to 19 and the position below is 3. Index 5 gives
    // 4 to 11 and position 1.
    if (index + exist_item_count - 1 > entries) {
        cur_last_item_index = entries - 1;
        cur_first_item_index = cur_last_item_index - exist_item_count + 1;
    } else {
        cur_first_item_index = index - 1;
        cur_last_item_index = cur_first_item_index + exist_item_count - 1;
    }
    refillHeld();
    // An earlier jump still waiting would scroll to a position of the old range.
    cancelJumpScroll();
    const int position = index - cur_first_item_index;
    the_schedule_entry = scheduler().scheduleOnce(
        [this, position] {
            // The handle is cleared first, so cancelJumpScroll does not later unschedule an entry
            // that has already fired.
            the_schedule_entry.reset();
            scroll_to_innner_index(position, kDefaultScrollTime);
        },
        0);
}

void AutoListViewCore::cancelJumpScroll() {
    if (!the_schedule_entry) return;
    scheduler().unschedule(*the_schedule_entry);
    the_schedule_entry.reset();
}

engine::Widget* AutoListViewCore::get_active_item(int index) const {
    std::optional<int> position = get_index_in_show_range(index);
    return position ? list_view->getItem(*position - 1) : nullptr;
}

// Turns an entry into its position among the held rows. With indices 4 to 11, entries 5 to 12 give
// 1 to 8; others give nothing.
std::optional<int> AutoListViewCore::get_index_in_show_range(int index) const {
    if (!list_view || exist_item_count == 0) return std::nullopt;
    if (index <= cur_first_item_index || index > cur_last_item_index + 1) return std::nullopt;
    return index - cur_first_item_index;
}

// position counts held rows, not entries. Position 3 with a unit of 100 and a range of 400 gives 2
// * 100 / 400 * 100 = 50 percent. A zero range means there is nothing to scroll and would divide
// by zero.
void AutoListViewCore::scroll_to_innner_index(int position, float time) {
    if (!list_view) return;
    const float range = scrollRange();
    if (range == 0) return;
    const float percent = (position - 1) * (everyDis + items_margin) / range * 100;
    if (vertical()) {
        list_view->scrollToPercentVertical(percent, time, true);
    } else {
        list_view->scrollToPercentHorizontal(percent, time, true);
    }
}

// Rows scrolled past, rounded to the nearest whole: 2.6 gives 3, while exactly 2.5 gives 2. The
// count starts at the first held row, so it is not an entry number. The negated test also catches
// a NaN unit.
int AutoListViewCore::get_Index() const {
    if (!list_view) return 0;
    const float unit = everyDis + list_view->getItemsMargin();
    if (!(unit > 0)) return 0;
    const float rows = scrolledDistance() / unit;
    const float whole = std::floor(rows);
    return static_cast<int>(rows - whole > 0.5f ? whole + 1 : whole);
}

// The target is counted from the rounded row, so a list resting between two rows lands on a row
// edge.
void AutoListViewCore::scroll_Back(float time) {
    if (!list_view) return;
    const float range = scrollRange();
    if (range == 0) return;
    const float percent =
        (get_Index() - 1) * (everyDis + list_view->getItemsMargin()) / range * 100;
    if (vertical()) {
        list_view->scrollToPercentVertical(percent, time, true);
    } else {
        list_view->scrollToPercentHorizontal(percent, time, true);
    }
}

void AutoListViewCore::scroll_Foward(float time) {
    if (!list_view) return;
    const float range = scrollRange();
    if (range == 0) return;
    const float percent =
        (get_Index() + 1) * (everyDis + list_view->getItemsMargin()) / range * 100;
    if (vertical()) {
        list_view->scrollToPercentVertical(percent, time, true);
    } else {
        list_view->scrollToPercentHorizontal(percent, time, true);
    }
}

void AutoListViewCore::setManualScroll(bool on) {
    // Switching off comes before the list check, so a mask can still be removed after release.
    if (!on) {
        if (engine::Node* mask = mask_.get()) mask->removeFromParent();
        mask_ = engine::NodeHandle();
        return;
    }
    // A mask that is still alive is kept, so repeated calls do not stack several.
    if (!list_view || mask_.alive()) return;
    engine::Node* parent = list_view->getParent();
    if (!parent) {
        engine::logWarn(kTag, "AutoListViewHandler::setManualScroll: the list has no parent");
        return;
    }
    engine::Ref<engine::Layout> mask = engine::Layout::create(list_view->getContentSize());
    mask->setName(kMaskName);
    mask->setAnchorPoint(list_view->getAnchorPoint());
    mask->setPosition(list_view->getPosition());
    mask->setTouchEnabled(true);
    mask->setSwallowTouches(false);
    mask->addTouchEventListener(
        [](engine::Widget*, int phase) { cclog("listViewMask touch", phase); });
    parent->addChild(mask.get(), list_view->getLocalZOrder() + 1);
    mask_ = engine::NodeHandle(mask.get());
}

// Gives -1 for null and for a widget that rebuild_list_view did not create, which matches neither
// tag the shifts compare with.
int AutoListViewCore::row_tag(const engine::Widget* row) const {
    if (!row) return -1;
    auto it = tags_.find(row->id());
    return it == tags_.end() ? -1 : it->second;
}

}  // namespace client
