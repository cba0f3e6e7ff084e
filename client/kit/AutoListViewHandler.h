// The class-based recycling list. A screen keeps a placeholder widget in its layout where the
// list belongs; the handler makes its own engine list view of the same size, position and
// anchor just above the placeholder, and shows an array of entries in it while holding only a
// few row widgets: as many as fit, plus the step count, plus three. When the player scrolls
// near either end of the held rows, the handler moves rows from one end to the other, refills
// them with the entries that come into view and jumps the scroll position back, so that the
// list seems to go on. It reacts to the list's scroll events (nothing runs while the list is
// still) and makes every row widget at once when it builds.
//
//     AutoListViewHandler<Goods> goods;
//     goods.init(placeholder, engine::ScrollDirection::Vertical, fillGoods, createGoods, all);
//     goods.refresh_all_item(all);   // the entries changed
//     goods.jump_to_item(12);
//     goods.release();               // the screen closes
//
// Entries count from 1 in the arguments of the methods; the window fields count from 0.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/node/Node.h"
#include "engine/ui/ListView.h"

namespace client {

// Everything of the handler that does not depend on the entries' type.
class AutoListViewCore {
public:
    // (list view, event): 0 when a touch on a row starts, 1 when it ends.
    using TouchCallback = std::function<void(engine::ListView* list, int event)>;
    static constexpr const char* kMaskName = "listViewMask";
    static constexpr float kDefaultScrollTime = 0.5f;

    AutoListViewCore() = default;
    AutoListViewCore(const AutoListViewCore&) = delete;
    AutoListViewCore& operator=(const AutoListViewCore&) = delete;
    // Releases the list.
    virtual ~AutoListViewCore();

    // Cancels a pending jump scroll, removes the list view from its parent and forgets it.
    void release();
    // Stores the margin between rows and applies it to the list view when there is one.
    void set_items_margin(float margin);
    // Rows moved per recycling step from now on; every later build holds that many more.
    void set_once_move_count(int count);
    // Shows entry index at the start edge, or as near as the end of the data allows; the
    // scroll runs in the next frame.
    void jump_to_item(int index);
    // The held widget showing entry index, or null.
    engine::Widget* get_active_item(int index) const;
    // The widget position (from 1) of entry index when it is held.
    std::optional<int> get_index_in_show_range(int index) const;
    // Scrolls so that held widget position (from 1) sits at the start edge, eased over time.
    void scroll_to_innner_index(int position, float time);
    // Empties the list view and makes the held rows again from entry 1.
    void rebuild_list_view();
    // Makes a list view with the handler's touch, bounce, margin and listeners.
    engine::Ref<engine::ListView> create_list_view(engine::ScrollDirection direction,
                                                   engine::Size size);
    // The reaction to one scrolling event of the list view.
    void handle_scrolling();
    // The position (from 0) of the held widget nearest the start edge.
    int get_Index() const;
    // Scroll, eased over time, to the held widget before or after that position.
    void scroll_Back(float time = kDefaultScrollTime);
    void scroll_Foward(float time = kDefaultScrollTime);
    // True: an overlay named "listViewMask" over the list that lets every touch through and
    // only logs it; false: the overlay goes.
    void setManualScroll(bool on);
    // Moves n rows from the front to the end (refilled with the next entries), and back.
    void move_head_to_last(int n);
    void move_last_to_head(int n);
    // One recycling step toward the end or the start.
    void deal_scroll_to_last();
    void deal_scroll_to_first();

    // The creation position (from 0) of a held row widget; -1 for another widget.
    int row_tag(const engine::Widget* row) const;
    // How many entries the handler shows.
    virtual int entryCount() const = 0;

    // Inner-container position at the last scroll event (only used to ignore the first one).
    std::optional<float> last_pos_y, last_pos_x;
    engine::ScrollDirection list_view_direction = engine::ScrollDirection::Vertical;
    bool first_scroll = true;  // the next scroll event after a build is ignored
    float everyDis = 100;      // the first row's extent along the list, measured at each build
    float items_margin = 10;
    int exist_item_count = 10;     // row widgets held
    int cur_first_item_index = 0;  // entry (from 0) of the first held widget
    int cur_last_item_index = 9;   // entry (from 0) of the last held widget
    int increment_count = 1;       // rows per recycling step, also added to the held count
    engine::Ref<engine::ListView> list_view;
    engine::NodeHandle parent_layout;  // the placeholder
    TouchCallback DoTouchEvent;
    std::optional<engine::ScheduleId> the_schedule_entry;  // a pending scroll after a jump

protected:
    // The entry's new row widget (entries count from 1).
    virtual engine::Ref<engine::Widget> createRow(int entry) = 0;
    // Fills the widget with the entry; what to put in the list.
    virtual engine::Widget* fillRow(engine::Widget* row, int entry) = 0;
    // Makes the list view where the placeholder is and builds it.
    void initList(engine::Widget* placeholder, engine::ScrollDirection direction,
                  TouchCallback touch);
    // Refills the held widgets in place from the entries of the window.
    void refillHeld();
    // Refills the held widget showing entry index, when it is held.
    void refillEntry(int index);

private:
    bool vertical() const { return list_view_direction != engine::ScrollDirection::Horizontal; }
    // Inner extent minus view extent along the list.
    float scrollRange() const;
    float scrolledDistance() const;
    void cancelJumpScroll();
    // What fill gives for a row, or the row itself when fill gives nothing.
    engine::Widget* filled(engine::Widget* row, int entry);

    std::unordered_map<uint64_t, int> tags_;  // row widget id -> creation position
    engine::NodeHandle mask_;
};

// The handler over entries of type Entry. create(entry) makes a new row widget for an entry;
// fill(widget, entry) fills the widget and returns it (the handler puts what fill returns
// into the list).
template <class Entry>
class AutoListViewHandler : public AutoListViewCore {
public:
    using CreateCallback = std::function<engine::Ref<engine::Widget>(const Entry& entry)>;
    using FillCallback = std::function<engine::Widget*(engine::Widget* row, const Entry& entry)>;

    AutoListViewHandler() = default;

    // Builds the list once per handler: a list view of the placeholder's size, position and
    // anchor, one Z step above it in its parent, holding the first rows of the entries.
    void init(engine::Widget* placeholder, engine::ScrollDirection direction, FillCallback fill,
              CreateCallback create, std::vector<Entry> entries, TouchCallback touch = nullptr) {
        if (list_view) {
            engine::logError("listview", "AutoListViewHandler::init on a handler that has a list");
            return;
        }
        set_individual_item_callback = std::move(fill);
        create_individual_item_callback = std::move(create);
        all_item_infos = std::move(entries);
        initList(placeholder, direction, std::move(touch));
    }

    // The same count: the held widgets are refilled in place; another count: built again.
    void refresh_all_item(std::vector<Entry> entries) {
        const bool sameCount = entries.size() == all_item_infos.size();
        all_item_infos = std::move(entries);
        if (!list_view) return;
        if (sameCount) {
            refillHeld();
        } else {
            rebuild_list_view();
        }
    }

    // Stores the entry at index (from 1, an existing entry) and refills its widget when held.
    void set_one_item(int index, Entry entry) {
        if (index < 1 || index > entryCount()) {
            engine::logError("listview", "AutoListViewHandler::set_one_item(", index, ") of ",
                             entryCount(), " entries");
            return;
        }
        all_item_infos[static_cast<size_t>(index - 1)] = std::move(entry);
        refillEntry(index);
    }

    int entryCount() const override { return static_cast<int>(all_item_infos.size()); }

    std::vector<Entry> all_item_infos;
    FillCallback set_individual_item_callback;
    CreateCallback create_individual_item_callback;

protected:
    engine::Ref<engine::Widget> createRow(int entry) override {
        if (!create_individual_item_callback) return nullptr;
        return create_individual_item_callback(all_item_infos[static_cast<size_t>(entry - 1)]);
    }
    engine::Widget* fillRow(engine::Widget* row, int entry) override {
        if (!set_individual_item_callback) return row;
        return set_individual_item_callback(row, all_item_infos[static_cast<size_t>(entry - 1)]);
    }
};

}  // namespace client
