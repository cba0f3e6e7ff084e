// The recycling list engine. A screen hands it an engine list view of its layout and a
// list-item module; the engine keeps in the list only the rows that fit plus three, makes them
// one per frame, and while the player scrolls it moves one row from one end to the other and
// jumps the scroll position back by one row, so that the content seems to flow on. The item
// module makes, caches, fills and destroys the row widgets; the engine never fills a row itself.
//
//     MMR_ListView_Plus(list, ListView_Mail_Item, 1, ListData(mails), 0, 1, 10);
//     MMR_ListView_Update(list, ListData(newMails));   // a server message changed the rows
//     Cls_MMR_ListView(list);                           // the screen closes
//
// Each list runs one frame timer ("ListView创建") from its build until its widget leaves its
// parent or the list is torn down. Rows count from 1.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "client/frame/ScreenSlot.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

// The entries of a list, of any record type, shared without copying. A list-item module reads
// them back with get<T>().
class ListData {
public:
    ListData() = default;
    template <class T>
    ListData(std::vector<T> entries)  // implicit: a vector of records is list data
        : size_(entries.size()),
          type_(&typeid(std::vector<T>)),
          entries_(std::make_shared<const std::vector<T>>(std::move(entries))) {}

    size_t size() const { return size_; }
    int count() const { return static_cast<int>(size_); }
    bool empty() const { return size_ == 0; }
    // The entries, or null when they are of another type (or there are none).
    template <class T>
    const std::vector<T>* get() const {
        if (!type_ || *type_ != typeid(std::vector<T>)) return nullptr;
        return static_cast<const std::vector<T>*>(entries_.get());
    }

private:
    size_t size_ = 0;
    const std::type_info* type_ = nullptr;
    std::shared_ptr<const void> entries_;
};

// What a list-item module's list function (ListView_Mail_Item, ...) returns.
struct ListView_ItemFUNs {
    // (index, circular): the row widget of the row, the same widget every time it is asked for
    // the same row, or null past the last row.
    std::function<engine::Widget*(int index, bool circular)> CreateFUN;
    // Removes every row widget the module made from its parent, destroys it, empties the cache.
    std::function<void()> CloseFUN;
    // (data, mode, perRow, spacing): takes the entries; mode, perRow and spacing replace the
    // module's values only when given.
    std::function<void(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                       std::optional<float> spacing)>
        SetDataFUN;
    // (index): false when the row has not been made; otherwise refills it and answers true.
    std::function<bool(int index)> UpdateFun;
};

using ListFunction = std::function<ListView_ItemFUNs()>;
// Told the visible part of the list: where it starts and how much of it shows, as fractions of
// the whole list.
using ListScrollCallback = std::function<void(double start, double fraction)>;
using ListPageCallback = std::function<void(int head)>;
using ListMakeRow = std::function<engine::Widget*(int index, bool circular)>;
using ListRecycleCallback = std::function<void(int index)>;

// Touch phases as the list widget reports them.
enum ListTouchPhase { kListTouchBegan = 0, kListTouchMoved, kListTouchEnded, kListTouchCancelled };

// One built list, kept per list widget.
struct MMR_ListView_Data {
    int Page = 1;                     // the page given to MMR_SetPage; read by nothing else
    int PageState = kListTouchEnded;  // the last touch phase reported for the list widget
    bool PageView = false;            // page snapping
    bool isRunning = false;           // the first row was made and the list timer runs
    std::optional<int> timer_id = 0;  // 0 before the build, nothing when no first row
    std::function<void()> delfun;     // the module's CloseFUN
    decltype(ListView_ItemFUNs::SetDataFUN) createfun;
    decltype(ListView_ItemFUNs::UpdateFun) UpdateFun;
    decltype(ListView_ItemFUNs::CreateFUN) NewFUN;
    ListData _data;
    std::optional<int> _Mode, _Count;  // mode and perRow given at the build
    std::optional<float> _OffSet;      // spacing given at the build
    int counts_ = 0;                   // number of entries
    ListScrollCallback callback, Plus_callback;
    // Row index -> refresh the row with UpdateFun right after it is made (true), or not (false).
    std::map<int, bool> NeedRefresh;
    int Plus_way = 0;
    engine::NodeHandle Plus_ChangeFun;  // the scroll bar
    bool Plus_cir = false;
    ListPageCallback PageCallBack;

    // Held, so that the timer and a later Cls_MMR_ListView still reach the widget after its
    // screen dropped it.
    engine::Ref<engine::Widget> listView;
};

// Builds a list on listView. direction: 0 horizontal, anything else vertical; data: the
// entries (none: an empty list that MMR_ListView_Update fills later); mode: further entries of
// a row go along x (0) or y (1); perRow: entries per row (when 1 the spacing is also the list's
// margin between rows); scrollBar: a widget scaled and moved to show the visible part;
// circular: the list wraps around; onScroll: told the visible part whenever the bar moves.
// Takes over the list widget's touch listener. Returns the list timer's id, or nothing when the
// first row cannot be made.
std::optional<int> MMR_ListView_Plus(engine::Widget* listView, const ListFunction& listFunction,
                                     int direction = 0, std::optional<ListData> data = {},
                                     std::optional<int> mode = {}, std::optional<int> perRow = {},
                                     std::optional<float> spacing = {},
                                     engine::Node* scrollBar = nullptr, bool circular = false,
                                     ListScrollCallback onScroll = nullptr);

// Replaces the entries of a built list. The rows already in the list are refreshed (unless
// noRefresh); a list whose build found no first row starts now.
void MMR_ListView_Update(engine::Widget* listView, const ListData& data, bool noRefresh = false);

// Tears a list down: the item module destroys its rows, the timer ends, the entry is forgotten.
void Cls_MMR_ListView(engine::Widget* listView);

// Turns page snapping on for a built list (the scroll position settles on whole rows while no
// finger is down; onPage is told the first row every frame it settles). False when the widget
// has no list.
bool MMR_SetPage(engine::Widget* listView, std::optional<int> page = {},
                 ListPageCallback onPage = nullptr);

// Deletes a timer by id, nothing else.
void Delete_MMR_ListView(std::optional<int> timerId);

// The index unchanged unless circular; then brought into 1 .. n (an n of 0 leaves it).
int ListView_UpToMaxorMin(int index, int n, bool circular);

// The engine itself, for MMR_ListView_Plus and MMR_ListView_Update: the widget's entry must
// exist. makeRow(index, circular) gives a row or null; onRecycle is told the row that left the
// list at each recycling step. Returns the list timer's id, or nothing.
std::optional<int> MMR_ListView(engine::Widget* listView, ListMakeRow makeRow, int direction,
                                ListRecycleCallback onRecycle, engine::Node* scrollBar,
                                bool circular, ListScrollCallback onScroll);

// The entry of a list widget, or null.
const MMR_ListView_Data* findListViewData(const engine::Node* listView);

// Forgets every list and every scroll bar's base geometry (tests).
void resetListViews();

// The shared form of a list-item module: a model row built on first use from a layout and held
// for the whole run (the frame's reset lets it go), a cache of the rows made (each a clone of
// the model, filled once when it is made), and the data. With perRow above 1 a row holds perRow
// entries: the first fills the row itself, each further one a clone of the model added to the
// row (k - 1) x (model height + spacing) along x (mode 0) or y. A feature's module keeps one of
// these and returns functions() from its list function; the module must outlive the lists that
// use it.
class ListItemModule {
public:
    // Fills a widget with entry `entry` (counted from 1) of data().
    using Fill = std::function<void(engine::Widget* widget, int entry)>;

    // init fills a row when it is made; update refills it (init when not given).
    ListItemModule(std::string layoutName, Fill init, Fill update = nullptr);
    ListItemModule(const ListItemModule&) = delete;
    ListItemModule& operator=(const ListItemModule&) = delete;

    ListView_ItemFUNs functions();

    engine::Widget* create(int index, bool circular);
    void close();
    void setData(const ListData& data, std::optional<int> mode = {}, std::optional<int> perRow = {},
                 std::optional<float> spacing = {});
    bool update(int index);

    const ListData& data() const { return data_; }
    int mode() const { return mode_; }
    int perRow() const { return perRow_; }
    float spacing() const { return spacing_; }
    // The cached row widget of a row, or null.
    engine::Widget* cachedRow(int index) const;
    size_t cachedRowCount() const { return rows_.size(); }

private:
    struct Row {
        engine::Ref<engine::Widget> widget;
        // The clones of entries 2 .. perRow that existed when the row was made.
        std::vector<engine::Ref<engine::Widget>> more;
    };
    bool ensureModel();
    engine::Ref<engine::Widget> cloneModel() const;
    int firstEntry(int index) const { return 1 + (index - 1) * perRow_; }

    std::string layout_;
    Fill init_, update_;
    engine::Ref<engine::Widget> model_;
    std::unordered_map<int, Row> rows_;
    ListData data_;
    int mode_ = 0;
    int perRow_ = 1;
    float spacing_ = 0;
    // The model and the rows go with the screens when the frame resets or the program ends.
    ReleaseHook release_{[this] {
        model_.reset();
        close();
    }};
};

}  // namespace client
