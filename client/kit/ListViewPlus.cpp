/*
 * Shows long lists with a few row widgets by swapping rows at the ends of a list view as it
 * scrolls. MMR_ListView_Plus() registers a data entry under the list's node id and passes a row
 * maker to MMR_ListView(), which makes row 1, measures it and starts a timer. On that timer tick()
 * adds the remaining rows, recycles, snaps pages and moves the scroll bar. The registered entry
 * decides who owns a list: a tick that no longer finds its own entry ends. ListItemModule supplies
 * rows cloned from a layout, and Cls_MMR_ListView() takes a list down.
 */
#include "client/kit/ListViewPlus.h"

#include <algorithm>
#include <cmath>

#include "client/frame/DebugLog.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/kit/Tools.h"
#include "engine/core/Log.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "listview";
constexpr const char* kTimerComment = "ListView创建";
// Rows held beyond those that fit.
constexpr int kExtraRows = 3;
// Bar updates skipped after a recycling step, while the scroll position settles.
constexpr int kBarSettleUpdates = 2;
// Share of the way to the nearest whole row that page snapping moves per frame.
constexpr float kSnapShare = 0.2f;

// A scroll bar's size and position when a list first used it.
struct BarBase {
    float ChangeFun_Width = 0;
    float ChangeFun_Height = 0;
    float ChangeFun_X = 0;
    float ChangeFun_Y = 0;
};

// Both maps are keyed by node id. An entry in lists also holds a reference to its list view, so
// the widget lives until Cls_MMR_ListView(), a rebuild or resetListViews() drops the entry.
struct Registries {
    std::unordered_map<uint64_t, std::shared_ptr<MMR_ListView_Data>> lists;
    std::unordered_map<uint64_t, BarBase> bars;
};

Registries& registries() {
    static Registries r;
    return r;
}

std::shared_ptr<MMR_ListView_Data> entryOf(const engine::Node* listView) {
    if (!listView) return nullptr;
    auto& lists = registries().lists;
    auto it = lists.find(listView->id());
    return it == lists.end() ? nullptr : it->second;
}

// What the engine keeps per running list.
struct ListRun {
    std::shared_ptr<MMR_ListView_Data> entry;
    engine::ListView* list = nullptr;  // held by the entry
    ListMakeRow makeRow;
    ListRecycleCallback onRecycle;
    engine::NodeHandle bar;
    BarBase base;
    bool circular = false;
    ListScrollCallback onScroll;
    bool horizontal = true;
    float E = 0;  // row extent: row 1's size along the list plus the margin
    float V = 0;  // view extent
    int visible = 0;
    // Together with last this is the window of rows in the widget. In a circular list the numbers
    // run on below 1 and past the count; the row maker wraps them.
    int head = 1;  // the row at the widget's first position
    int made = 1;  // rows made so far
    int last = 1;  // the row at the widget's last position
    int skip = 0;  // bar updates still to skip

    // Rows the widget holds once filled: a view of 480 with rows of 100 fits 4 and holds 7, so a
    // row can be swapped outside the visible part.
    int held() const { return visible + kExtraRows; }
    float innerExtent() const {
        engine::Size s = list->getInnerContainerSize();
        return horizontal ? s.width : s.height;
    }
};

// A row can go into the list when it is not in any parent, or is the one row of the list that
// the step takes out (a circular list that holds every row).
bool placeable(engine::Widget* row, engine::Widget* leaving) {
    return row && (!row->getParent() || row == leaving);
}

// Scrolls to the given number of rows from the start. With an inner extent of 700, a view of 480
// and rows of 100, one row is 100 / 220, about 45.5 percent. When everything fits, the range is
// not positive and the position stays as it is.
void jumpToPercent(ListRun& r, float rows) {
    const float range = r.innerExtent() - r.V;
    if (!(range > 0)) return;
    const float percent = r.E * rows / range * 100;
    if (r.horizontal) {
        r.list->jumpToPercentHorizontal(percent);
    } else {
        r.list->jumpToPercentVertical(percent);
    }
}

void updateBar(ListRun& r, double offset) {
    if (r.circular) return;
    // A step sets this to 2. The update in the same tick uses up the first skip and the next tick
    // the second, so the bar moves again on the third.
    if (r.skip > 0) {
        --r.skip;
        return;
    }
    engine::Node* bar = r.bar.get();
    // Without a living bar node the scroll callback is not called either.
    if (!bar) return;
    const double T = static_cast<double>(r.E) * r.entry->counts_;
    // Distance scrolled from the start of the data: the rows already recycled away plus the offset
    // within the widget. With rows of 100, head 3 and offset -50 it is 250; for 20 rows in a view
    // of 480 that gives s = 0.125 and fraction = 0.24.
    double start = (r.head - 1) * static_cast<double>(r.E) - offset;
    double vis = r.V;
    double s = 0;
    double fraction = 1;
    // An empty list (or rows without size) shows as wholly visible.
    if (T > 0) {
        // Pulled past an end, the list shows less data, so the visible part shrinks: a start of
        // -30 in a view of 480 becomes 0 with 450 visible.
        if (start < 0) {
            vis += start;
            start = 0;
        } else if (start > T) {
            vis -= start - T;
            start = T;
        }
        s = start / T;
        fraction = std::min(vis / T, 1.0);
        if (s + fraction > 1) fraction = 1 - s;
        fraction = std::max(fraction, 0.0);
    }
    if (r.onScroll) r.onScroll(s, fraction);
    const double V = r.V;
    if (r.horizontal) {
        if (r.base.ChangeFun_Width > 0) {
            // The scale is relative to the bar's own width: a fraction of 0.24 in a view of 480
            // needs 115.2 units, so a bar 200 wide is scaled to 0.576.
            bar->setScaleX(static_cast<float>(fraction * V / r.base.ChangeFun_Width));
        }
        bar->setPositionX(static_cast<float>(r.base.ChangeFun_X + s * V));
    } else {
        if (r.base.ChangeFun_Height > 0) {
            bar->setScaleY(static_cast<float>(fraction * V / r.base.ChangeFun_Height));
        }
        // The y axis points up, so the bar's lower edge is measured from the end of the data: s =
        // 0.125 and fraction = 0.24 put it at 0.635 of the view above the list's position.
        bar->setPositionY(static_cast<float>(r.list->getPositionY() + V * (1 - s - fraction)));
    }
}

// Scrolled two rows or more from the start: the first row goes to the end, unless the data has
// no row to bring in.
void stepForward(ListRun& r) {
    const int index = r.head + r.held();
    engine::Widget* leaving = r.list->getItem(0);
    // The row is made before anything is taken out, so a refusal leaves the list as it was. With
    // head 1 and 7 rows held, this asks for row 8.
    engine::Widget* row = r.makeRow(index, r.circular);
    if (!placeable(row, leaving)) return;
    const int removed = r.head;
    r.last = index;
    r.head += 1;
    // Removal has to come before the insertion, because the new row may be the very widget that
    // leaves and must be without a parent when it is added.
    r.list->removeFirstItem();
    r.list->pushBackCustomItem(row);
    r.list->refreshView();
    if (r.onRecycle) r.onRecycle(removed);
    // Taking a row off the front shifts the content by one row, so the position goes from two rows
    // to one and the picture stands still. One row also lies between the two recycling limits, 0.5
    // and 2, so the next tick does not step straight back.
    jumpToPercent(r, 1);
    r.skip = kBarSettleUpdates;
}

// Back within half a row of the start: the last row goes before the first.
void stepBackward(ListRun& r) {
    const int count = static_cast<int>(r.list->getItemCount());
    engine::Widget* leaving = r.list->getItem(count - 1);
    // In a circular list this may ask for row 0 or below, which ListView_UpToMaxorMin() turns into
    // a row near the end.
    engine::Widget* row = r.makeRow(r.head - 1, r.circular);
    if (!placeable(row, leaving)) return;
    const int removed = r.last;
    r.head -= 1;
    r.list->removeLastItem();
    r.list->insertCustomItem(row, 0);
    r.last -= 1;
    r.list->refreshView();
    if (r.onRecycle) r.onRecycle(removed);
    // The row added in front pushes the content back by one, so half a row from the start becomes
    // one and a half.
    jumpToPercent(r, 1.5f);
    r.skip = kBarSettleUpdates;
}

// One frame of a list. False ends the list timer.
bool tick(ListRun& r) {
    engine::ListView* list = r.list;
    // The list may have left the screen, but the entry's reference keeps it alive, so asking for
    // its parent is still valid.
    if (!list->getParent()) return false;
    // A later build on the same widget took the list over.
    if (entryOf(list) != r.entry) return false;
    // Read the rows where the list lays them out.
    if (list->isRefreshPending()) list->refreshView();
    MMR_ListView_Data& e = *r.entry;
    const engine::Vec2 inner = list->getInnerContainerPosition();
    // Brings both directions to one measure: 0 at the start, more negative the further the list is
    // scrolled. Vertically, with 7 rows of 100 and a view of 480, an inner y of -220 gives 0 and
    // -20 gives -200.
    const float offset = r.horizontal ? inner.x : -(r.held() * r.E - r.V + inner.y);

    // Works only while no touch is in progress, so snapping does not pull against the finger. The
    // page callback gets the head row on every such tick, not just when the page changes.
    if (e.PageView && e.PageState >= kListTouchEnded) {
        if (e.PageCallBack) {
            e.PageCallBack(r.head);
            // The callback may have torn the list down.
            if (entryOf(list) != r.entry) return false;
        }
        if (r.E > 0) {
            // std::round sends a remainder of exactly half a row to the farther multiple.
            const float snap = std::round(offset / r.E) * r.E;
            // With rows of 100 and an offset of -130 the target is -100, so this tick moves 6
            // units to -124; the next ticks cover a fifth of what is left.
            const float move = (snap - offset) * kSnapShare;
            if (r.horizontal) {
                list->setInnerContainerPosition({offset + move, inner.y});
            } else {
                // The sign turns around because the vertical offset falls as the inner y rises.
                list->setInnerContainerPosition({inner.x, inner.y - move});
            }
        }
    }

    // Adds at most one row per tick, which spreads the cost of building the list. When the data
    // has no further row, the count stays below held() and the same row is asked for again on the
    // next tick, so a row that appears later is still picked up. Recycling waits until the widget
    // is full.
    if (r.made < r.held()) {
        engine::Widget* row = r.makeRow(r.made + 1, r.circular);
        if (placeable(row, nullptr)) {
            r.made += 1;
            r.last = r.made;
            list->pushBackCustomItem(row);
            list->refreshView();
        }
        const engine::Vec2 now = list->getInnerContainerPosition();
        // The vertical offset is worked out from the rows made so far, as the inner container has
        // not reached its full extent yet.
        updateBar(r, r.horizontal ? now.x : r.V - now.y - r.made * r.E);
        return true;
    }

    if (r.E > 0) {
        // Two rows are needed before a step forward, and less than half a row before a step back.
        // A list that is not circular stops stepping back at row 1; at the other end the row maker
        // stops it by returning no row.
        if (-offset >= 2 * r.E) {
            stepForward(r);
        } else if (-offset < 0.5f * r.E && (r.circular || r.head > 1)) {
            stepBackward(r);
        }
    }
    updateBar(r, offset);
    return true;
}

void logNotAList() { cclog("error:你传入了一个非ListView类型控件，无法执行MMR_ListView操作"); }

}  // namespace

int ListView_UpToMaxorMin(int index, int n, bool circular) {
    if (!circular || n <= 0) return index;
    // The second modulo is needed because % keeps the sign in C++. With n = 5, index 6 becomes 1,
    // and index 0 becomes (-1 + 5) % 5 + 1 = 5.
    return ((index - 1) % n + n) % n + 1;
}

std::optional<int> MMR_ListView(engine::Widget* listView, ListMakeRow makeRow, int direction,
                                ListRecycleCallback onRecycle, engine::Node* scrollBar,
                                bool circular, ListScrollCallback onScroll) {
    auto* list = dynamic_cast<engine::ListView*>(listView);
    if (!list) {
        logNotAList();
        return std::nullopt;
    }
    std::shared_ptr<MMR_ListView_Data> entry = entryOf(list);
    // The entry has to be registered before this call; the timer later compares itself against it.
    if (!entry) {
        engine::logError(kTag, "MMR_ListView on list ", list->id(), " without its list entry");
        return std::nullopt;
    }
    if (!makeRow) {
        engine::logError(kTag, "MMR_ListView on list ", list->id(), " without a row maker");
        return std::nullopt;
    }
    auto r = std::make_shared<ListRun>();
    r->horizontal = direction == 0;
    list->setDirection(r->horizontal ? engine::ScrollDirection::Horizontal
                                     : engine::ScrollDirection::Vertical);
    list->removeAllItems();
    // The spacing becomes the list's own margin only for one entry per row; otherwise the margin
    // the list already has stays in force.
    if (entry->_Count == 1) list->setItemsMargin(entry->_OffSet.value_or(0));

    engine::Widget* first = makeRow(1, circular);
    // Returning here leaves isRunning false, so a list that starts without data can still be
    // started by a later MMR_ListView_Update().
    if (!placeable(first, nullptr)) {
        if (first) engine::logError(kTag, "list ", list->id(), ": row 1 already has a parent");
        return std::nullopt;
    }
    entry->isRunning = true;
    list->pushBackCustomItem(first);
    list->refreshView();

    r->entry = entry;
    r->list = list;
    r->makeRow = std::move(makeRow);
    r->onRecycle = std::move(onRecycle);
    r->circular = circular;
    r->onScroll = std::move(onScroll);
    const engine::Size rowSize = first->getContentSize();
    const engine::Size view = list->getContentSize();
    // Row 1 stands for all rows: recycling and the bar assume that every row has this extent. A
    // row of 96 with a margin of 4 gives 100.
    r->E = (r->horizontal ? rowSize.width : rowSize.height) + list->getItemsMargin();
    r->V = r->horizontal ? view.width : view.height;
    // Keeps a zero or infinite extent out of the division and the conversion to int. With E at 0,
    // tick() neither recycles nor snaps.
    if (r->E > 0 && std::isfinite(r->E)) {
        r->visible = static_cast<int>(std::floor(r->V / r->E));
    } else {
        engine::logWarn(kTag, "list ", list->id(), ": row 1 has no extent along the list; ",
                        kExtraRows, " rows are held and none is recycled");
        r->E = 0;
        r->visible = 0;
    }

    if (scrollBar) {
        r->bar = engine::NodeHandle(scrollBar);
        // The measurement of the first use is kept, because updateBar() moves the bar afterwards;
        // measuring again on a rebuild would take the moved position for the original one.
        auto [it, firstUse] = registries().bars.try_emplace(scrollBar->id());
        if (firstUse) {
            const engine::Size size = scrollBar->getContentSize();
            it->second = {size.width, size.height, scrollBar->getPositionX(),
                          scrollBar->getPositionY()};
        }
        r->base = it->second;
    }

    // The timer's function shares ownership of the run, and the run holds the entry, so both
    // outlive this call.
    return Timer_Create([r](double) { return tick(*r); }, 0, -1, kTimerComment, 0);
}

std::optional<int> MMR_ListView_Plus(engine::Widget* listView, const ListFunction& listFunction,
                                     int direction, std::optional<ListData> data,
                                     std::optional<int> mode, std::optional<int> perRow,
                                     std::optional<float> spacing, engine::Node* scrollBar,
                                     bool circular, ListScrollCallback onScroll) {
    if (!listView) {
        logNotAList();
        return std::nullopt;
    }
    if (!listFunction) {
        engine::logError(kTag, "MMR_ListView_Plus on list ", listView->id(),
                         " without a list function");
        return std::nullopt;
    }
    ListView_ItemFUNs funs = listFunction();
    int count = 0;
    if (data) {
        // The data must be in place before MMR_ListView() makes row 1 below.
        if (funs.SetDataFUN) funs.SetDataFUN(*data, mode, perRow, spacing);
        count = data->count();
    }

    auto entry = std::make_shared<MMR_ListView_Data>();
    entry->delfun = funs.CloseFUN;
    entry->createfun = funs.SetDataFUN;
    entry->UpdateFun = funs.UpdateFun;
    entry->NewFUN = funs.CreateFUN;
    if (data) entry->_data = *data;
    entry->_Mode = mode;
    entry->_Count = perRow;
    entry->_OffSet = spacing;
    entry->counts_ = count;
    entry->callback = onScroll;
    entry->Plus_callback = onScroll;
    entry->Plus_way = direction;
    entry->Plus_ChangeFun = engine::NodeHandle(scrollBar);
    entry->Plus_cir = circular;
    entry->listView = engine::Ref<engine::Widget>(listView);
    // Replaces any entry of an earlier build on the same list; that build's timer notices the
    // change on its next tick and ends.
    registries().lists[listView->id()] = entry;

    // A row is refreshed right after it is made when it has no flag yet or its flag is set.
    MMR_ListView_Data* e = entry.get();
    ListMakeRow makeRow = [e](int index, bool circ) -> engine::Widget* {
        engine::Widget* row = e->NewFUN ? e->NewFUN(index, circ) : nullptr;
        auto [flag, added] = e->NeedRefresh.try_emplace(index, true);
        if (flag->second && e->UpdateFun && e->UpdateFun(index)) flag->second = false;
        return row;
    };
    entry->timer_id = MMR_ListView(listView, std::move(makeRow), direction, nullptr, scrollBar,
                                   circular, std::move(onScroll));
    // The rows made on later ticks were just filled by their creation, so they need no second
    // refresh. Row 1 had its refresh during the call above.
    for (int i = 1; i <= count; ++i) entry->NeedRefresh[i] = false;

    // The listener keeps the id and looks the entry up on each touch, so a touch after the list
    // was cleaned up finds nothing, and one after a rebuild reaches the new entry.
    listView->addTouchEventListener([id = listView->id()](engine::Widget*, int phase) {
        auto& lists = registries().lists;
        auto it = lists.find(id);
        if (it != lists.end()) it->second->PageState = phase;
    });
    return entry->timer_id;
}

void MMR_ListView_Update(engine::Widget* listView, const ListData& data, bool noRefresh) {
    std::shared_ptr<MMR_ListView_Data> entry = entryOf(listView);
    if (!entry) {
        cclog("error:ListView尚未创建");
        return;
    }
    entry->_data = data;
    entry->counts_ = data.count();
    // The empty mode, row count and spacing tell the row source to keep the values it has.
    if (entry->createfun) entry->createfun(data, std::nullopt, std::nullopt, std::nullopt);

    if (!entry->isRunning) {
        // Only the rows flagged by an earlier update are refreshed when they are made.
        MMR_ListView_Data* e = entry.get();
        ListMakeRow makeRow = [e](int index, bool circ) -> engine::Widget* {
            engine::Widget* row = e->NewFUN ? e->NewFUN(index, circ) : nullptr;
            auto flag = e->NeedRefresh.find(index);
            if (flag != e->NeedRefresh.end() && flag->second && e->UpdateFun &&
                e->UpdateFun(index)) {
                flag->second = false;
            }
            return row;
        };
        entry->timer_id =
            MMR_ListView(listView, std::move(makeRow), entry->Plus_way, nullptr,
                         entry->Plus_ChangeFun.get(), entry->Plus_cir, entry->callback);
        return;
    }
    if (noRefresh) return;
    for (int i = 1; i <= entry->counts_; ++i) {
        // A row that is not made yet cannot be refreshed and keeps its flag. With 10 rows of data
        // and 7 made, rows 8 to 10 stay flagged and are refreshed when scrolling brings them in.
        const bool refreshed = entry->UpdateFun && entry->UpdateFun(i);
        entry->NeedRefresh[i] = !refreshed;
    }
}

void Cls_MMR_ListView(engine::Widget* listView) {
    std::shared_ptr<MMR_ListView_Data> entry = entryOf(listView);
    if (!entry) {
        cclog("error:错误，没找到可以清理的ListView");
        return;
    }
    // The row source lets go of its rows first, then the list is emptied and the timer deleted.
    // The local entry pointer keeps the callbacks valid until the end, even after the registry has
    // dropped them.
    if (entry->delfun) entry->delfun();
    if (auto* list = dynamic_cast<engine::ListView*>(listView)) list->removeAllItems();
    Delete_MMR_ListView(entry->timer_id);
    registries().lists.erase(listView->id());
    cclog("ListView清理成功");
}

// Can be called before or after the list starts, as tick() reads the entry afresh. Leaving out the
// page or the callback keeps the earlier one.
bool MMR_SetPage(engine::Widget* listView, std::optional<int> page, ListPageCallback onPage) {
    std::shared_ptr<MMR_ListView_Data> entry = entryOf(listView);
    if (!entry) return false;
    entry->PageView = true;
    if (page) entry->Page = *page;
    if (onPage) entry->PageCallBack = std::move(onPage);
    return true;
}

void Delete_MMR_ListView(std::optional<int> timerId) {
    if (timerId) Timer_Delete(*timerId);
}

const MMR_ListView_Data* findListViewData(const engine::Node* listView) {
    return entryOf(listView).get();
}

// Deletes no timers itself; a list's next tick finds its entry gone and ends.
void resetListViews() {
    registries().lists.clear();
    registries().bars.clear();
}

// ---- ListItemModule ----

ListItemModule::ListItemModule(std::string layoutName, Fill init, Fill update)
    : layout_(std::move(layoutName)), init_(std::move(init)), update_(std::move(update)) {
    // A module with a single fill function uses it both for new rows and for refreshes.
    if (!update_) update_ = init_;
}

// The functions capture this module by pointer, so it must outlive every list entry that holds
// them.
ListView_ItemFUNs ListItemModule::functions() {
    ListView_ItemFUNs f;
    f.CreateFUN = [this](int index, bool circular) { return create(index, circular); };
    f.CloseFUN = [this] { close(); };
    f.SetDataFUN = [this](const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                          std::optional<float> spacing) { setData(data, mode, perRow, spacing); };
    f.UpdateFun = [this](int index) { return update(index); };
    return f;
}

bool ListItemModule::ensureModel() {
    if (model_) return true;
    engine::Ref<engine::Layout> root = LoadUI(layout_);
    if (!root) {
        engine::logError(kTag, "list item layout \"", layout_, "\" is missing; no row is made");
        return false;
    }
    model_ = root;
    return true;
}

// Needs a loaded model, which create() ensures first. The result is empty when the copy is not a
// widget.
engine::Ref<engine::Widget> ListItemModule::cloneModel() const {
    engine::Ref<engine::Node> copy = model_->clone();
    return engine::Ref<engine::Widget>(dynamic_cast<engine::Widget*>(copy.get()));
}

engine::Widget* ListItemModule::create(int index, bool circular) {
    const int entries = data_.count();
    index = ListView_UpToMaxorMin(index, entries, circular);
    if (!ensureModel()) return nullptr;
    // A row made before is returned as it is, even while it still sits in the list; placeable()
    // then decides whether it can be used.
    if (auto it = rows_.find(index); it != rows_.end()) return it->second.widget.get();
    // Compares with the number of rows rounded up: 7 entries at 3 per row give 9, so row 3 (9) is
    // allowed and row 4 (12) is refused. No entries means no row at all.
    if (index < 1 || entries + perRow_ - 1 < index * perRow_) return nullptr;

    Row row;
    row.widget = cloneModel();
    if (!row.widget) return nullptr;
    const int first = firstEntry(index);
    if (init_) init_(row.widget.get(), first);
    const float step = model_->getContentSize().height + spacing_;
    for (int k = 2; k <= perRow_ && first + k - 1 <= entries; ++k) {
        engine::Ref<engine::Widget> more = cloneModel();
        const float at = static_cast<float>(k - 1) * step;
        more->setPosition(mode_ == 0 ? engine::Vec2{at, 0} : engine::Vec2{0, at});
        // The further entries are children of the first entry's widget, so the list sees one item
        // and moves or removes the whole row together.
        row.widget->addChild(more.get());
        if (init_) init_(more.get(), first + k - 1);
        row.more.push_back(more);
    }
    engine::Widget* widget = row.widget.get();
    rows_.emplace(index, std::move(row));
    return widget;
}

void ListItemModule::close() {
    std::vector<engine::Node*> widgets;
    widgets.reserve(rows_.size());
    for (auto& [index, row] : rows_) widgets.push_back(row.widget.get());
    // Must run before the rows are cleared, since the plain pointers collected above rely on the
    // references held there. The model stays loaded for the next list.
    removeFromParents(widgets);
    rows_.clear();
}

void ListItemModule::setData(const ListData& data, std::optional<int> mode,
                             std::optional<int> perRow, std::optional<float> spacing) {
    data_ = data;
    if (mode) mode_ = *mode;
    if (perRow) {
        // A value of 0 would let create() accept any row number as soon as there is one entry, and
        // the list would never end.
        if (*perRow >= 1) {
            perRow_ = *perRow;
        } else {
            engine::logWarn(kTag, "list item layout \"", layout_, "\": ", *perRow,
                            " entries per row; keeping ", perRow_);
        }
    }
    if (spacing) spacing_ = *spacing;
}

// Returns false only when the row was never made, which is what keeps its refresh flag set.
// Entries beyond a shortened data set are left as they look.
bool ListItemModule::update(int index) {
    auto it = rows_.find(index);
    if (it == rows_.end()) return false;
    const int entries = data_.count();
    const int first = firstEntry(index);
    if (update_ && first <= entries) update_(it->second.widget.get(), first);
    for (size_t k = 0; k < it->second.more.size(); ++k) {
        const int entry = first + 1 + static_cast<int>(k);
        if (update_ && entry <= entries) update_(it->second.more[k].get(), entry);
    }
    return true;
}

engine::Widget* ListItemModule::cachedRow(int index) const {
    auto it = rows_.find(index);
    return it == rows_.end() ? nullptr : it->second.widget.get();
}

}  // namespace client
