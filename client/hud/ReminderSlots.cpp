#include "client/hud/ReminderSlots.h"

#include <algorithm>
#include <array>
#include <functional>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

#include "about_activities.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceScreens.h"
#include "client/kit/RichText.h"
#include "client/quests/QuestCalls.h"
#include "client/treasure/TreasureCalls.h"
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace client {
namespace {

constexpr const char* kTag = "hud";
constexpr int kSlots = 4;
// Per slot: the icon button, its companion widget and its text.
constexpr std::array<std::array<int, 3>, kSlots> kSlotWidgets{{
    {46902, 970, 30904},
    {53982, 20993, 18875},
    {31301, 5388, 39015},
    {5455, 37, 48909},
}};
constexpr int kActivitiesFunction = 19;
constexpr int kWastelandFunction = 22;
constexpr int kWastelandPanelCmd = 133;
constexpr float kTextWrap = 130;
constexpr const char* kNewTreasureText = "新至宝";

constexpr const char* kGuideTable = "mydb_GuideQuest_tbl";
constexpr const char* kWastelandTable = "mydb_yaozhonghuangyuan_tbl";
constexpr const char* kActivityTable = "mydb_huodong_tbl";

// The name the slots' redraw is marked under at the frame.
constexpr const char* kRedrawName = "UpdateKeyEvent_TipsPanel";

// A slot's target: what a tap acts on.
struct Target {
    int64_t id = 0;
    int64_t type = 0;
};

struct BossHash {
    size_t operator()(const BossReminder& b) const {
        return std::hash<int64_t>()(b.id) ^ (std::hash<int64_t>()(b.type) << 1);
    }
};

// A queue in order of arrival, each value at most once, with an index from the value to its
// place: a report adds, finds or takes out its value without searching the queue, however
// long a list of reports grew it.
template <class T, class Hash = std::hash<T>>
class Queue {
public:
    bool contains(const T& v) const { return index_.count(v) != 0; }
    bool push(const T& v) {
        if (contains(v)) return false;
        index_.emplace(v, items_.insert(items_.end(), v));
        return true;
    }
    bool remove(const T& v) {
        auto it = index_.find(v);
        if (it == index_.end()) return false;
        items_.erase(it->second);
        index_.erase(it);
        return true;
    }
    void clear() {
        items_.clear();
        index_.clear();
    }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const T& front() const { return items_.front(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    // Reorders the queue by key, highest first, values of one key keeping their order; each
    // value's key is taken once.
    void stableSortByKeyDescending(const std::function<int64_t(const T&)>& key) {
        std::vector<std::pair<int64_t, typename std::list<T>::iterator>> keyed;
        keyed.reserve(items_.size());
        for (auto it = items_.begin(); it != items_.end(); ++it) keyed.emplace_back(key(*it), it);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& k : keyed) items_.splice(items_.end(), items_, k.second);
    }
    std::vector<T> values() const { return {items_.begin(), items_.end()}; }

private:
    std::list<T> items_;
    std::unordered_map<T, typename std::list<T>::iterator, Hash> index_;
};

struct State {
    Queue<int64_t> guide;
    Queue<BossReminder, BossHash> boss;
    Queue<int64_t> activity;
    Queue<int64_t> treasure;
    // The guide queue is sorted by priority whenever the slots are redrawn with more than two
    // queued. The redraw runs once a frame, so the sort waits for it (or for a report that
    // leaves two or fewer, which sorts them then): the order comes out as a redraw per report
    // would leave it.
    bool guideSortDue = false;
    // The queues changed since the slots were last drawn.
    bool drawDue = false;
    std::array<std::optional<Target>, kSlots> targets;
    std::array<bool, kSlots> flags{};
    bool allowed = true;
    ReminderQueues view;
};

State& state() {
    static State s;
    return s;
}

// The table, loaded on first use.
const DataTable* tableOf(const char* table) {
    if (const DataTable* t = findDataTable(table)) return t;
    try {
        return &loadDataTable(table);
    } catch (const std::exception& e) {
        engine::logError(kTag, "table ", table, " did not load: ", e.what());
        return nullptr;
    }
}

// A table looked up (and loaded) once for a whole walk of a queue, when its first row is asked.
class TableRows {
public:
    explicit TableRows(const char* name) : name_(name) {}
    const DataRow* row(int64_t id) {
        if (!looked_) {
            looked_ = true;
            table_ = tableOf(name_);
        }
        return table_ ? table_->row(id) : nullptr;
    }

private:
    const char* name_;
    bool looked_ = false;
    const DataTable* table_ = nullptr;
};

bool learned(int function) { return worldMsgHudHooks().functionLock(function).Learned; }

std::string fieldText(const DataRow& row, const std::string& field) {
    const std::optional<DataValue> v = row.value(field);
    if (!v) return {};
    if (const auto* text = std::get_if<std::string>(&*v)) return *text;
    if (const auto* whole = std::get_if<int64_t>(&*v)) return std::to_string(*whole);
    return {};
}

void setSlotVisible(int slot, bool visible) {
    for (int tag : kSlotWidgets[slot]) {
        if (engine::Node* w = hudWidget(tag)) w->setVisible(visible);
    }
}

void hideSlot(int slot) {
    State& s = state();
    s.flags[slot] = false;
    setSlotVisible(slot, false);
}

void showSlot(int slot, Target target, const std::optional<std::string>& icon,
              const std::string& text) {
    State& s = state();
    s.targets[slot] = target;
    s.flags[slot] = true;
    setSlotVisible(slot, s.allowed);
    if (icon) {
        if (auto* button = hudWidget<engine::Button>(kSlotWidgets[slot][0])) {
            button->loadTextureNormal("res/img/icon/" + *icon + ".png");
        }
    }
    if (engine::Node* label = hudWidget(kSlotWidgets[slot][2])) {
        const std::string markup =
            "</F01,20," + std::string(g_rich_color.BightOrange) + ",noneF/>" + text;
        hudRichText(label, markup, kTextWrap);
    }
}

void sortGuideQueue() {
    State& s = state();
    s.guideSortDue = false;
    TableRows table(kGuideTable);
    s.guide.stableSortByKeyDescending([&table](int64_t id) {
        const DataRow* row = table.row(id);
        return row ? row->integer("Priority") : 0;
    });
}

void drawGuideSlot() {
    State& s = state();
    if (s.guideSortDue) sortGuideQueue();
    if (!s.guide.empty()) s.targets[0] = Target{s.guide.front(), 0};
    // Guide quests are queued but never shown.
    hideSlot(0);
}

void drawBossSlot() {
    struct Candidate {
        BossReminder boss;
        const DataRow* row;
        int64_t level;
    };
    const int64_t level = mainRoleLevel();
    TableRows fieldTable(kBossTable), wastelandTable(kWastelandTable);
    const bool wastelandOpen = learned(kWastelandFunction);
    // Two candidates show in queue order; from three on, the lowest level does (the first
    // of that level, as a stable sort by level would put it).
    std::optional<Candidate> first, lowest;
    size_t count = 0;
    for (const BossReminder& b : state().boss) {
        std::optional<Candidate> c;
        if (b.type == kFieldBoss) {
            const DataRow* row = fieldTable.row(b.id);
            if (row && row->integer("nLimitLV") <= level) {
                c = Candidate{b, row, row->integer("nLimitLV")};
            }
        } else if (b.type == kWastelandBoss && wastelandOpen) {
            if (const DataRow* row = wastelandTable.row(b.id)) {
                c = Candidate{b, row, row->integer("bossLv")};
            }
        }
        if (!c) continue;
        ++count;
        if (!first) first = c;
        if (!lowest || c->level < lowest->level) lowest = c;
    }
    if (count > 2) first = lowest;
    if (!first || first->level > level) {
        hideSlot(1);
        return;
    }
    showSlot(1, Target{first->boss.id, first->boss.type}, fieldText(*first->row, "EventIcon"),
             fieldText(*first->row, "ReadMe"));
}

void drawActivitySlot() {
    const int64_t level = mainRoleLevel();
    TableRows table(kActivityTable);
    for (int64_t index : state().activity) {
        const DataRow* row = table.row(index);
        if (!row || row->integer("needReamlv") > level) continue;
        showSlot(2, Target{index, 0}, fieldText(*row, "EventIcon"), fieldText(*row, "ReadMe"));
        return;
    }
    hideSlot(2);
}

void drawTreasureSlot() {
    const Queue<int64_t>& queue = state().treasure;
    if (queue.empty()) {
        hideSlot(3);
        return;
    }
    showSlot(3, Target{queue.front(), 0}, std::nullopt, kNewTreasureText);
}

// Draws the slots now when a report changed them since they were last drawn.
void drawSlotsIfDue() {
    State& s = state();
    if (!s.drawDue) return;
    s.drawDue = false;
    engine::logDebug(kTag, "reminder slots drawn");
    drawGuideSlot();
    drawBossSlot();
    drawActivitySlot();
    drawTreasureSlot();
}

// Wasteland reports name the boss's monster; the queue keeps the table's key.
int64_t wastelandKey(int64_t id) {
    const DataTable* t = tableOf(kWastelandTable);
    if (!t) return id;
    for (const auto& [key, row] : t->rows) {
        if (row.integer("BOSSID", -1) == id) return key;
    }
    return id;
}

}  // namespace

void UpdateKeyEvent_Tips(int kind, int64_t id, bool on, int64_t extra) {
    State& s = state();
    switch (kind) {
        case kTipsBoss: {
            const int64_t type = extra;
            const BossReminder boss{type == kWastelandBoss ? wastelandKey(id) : id, type};
            if (on) {
                s.boss.push(boss);
            } else {
                s.boss.remove(boss);
            }
            break;
        }
        case kTipsGuideQuest:
        case kTipsActivity:
        case kTipsTreasure: {
            Queue<int64_t>& queue =
                kind == kTipsGuideQuest ? s.guide : kind == kTipsActivity ? s.activity : s.treasure;
            if (on) {
                if (!queue.push(id)) return;
            } else if (kind == kTipsTreasure && extra != 0) {
                queue.clear();
            } else {
                queue.remove(id);
            }
            // A sort still due when two or fewer are left is made now, on those few.
            if (kind == kTipsGuideQuest && s.guideSortDue && s.guide.size() <= 2) sortGuideQueue();
            break;
        }
        default: break;
    }
    UpdateKeyEvent_TipsPanel();
}

void UpdateKeyEvent_TipsPanel() {
    engine::logDebug(kTag, "UpdateKeyEvent_TipsPanel");
    State& s = state();
    if (s.guide.size() > 2) s.guideSortDue = true;
    s.drawDue = true;
    markScreenChanged(kRedrawName, drawSlotsIfDue);
}

void g_SetActivityVisible(int mapId) {
    if (!getPlayerHeadNode()) return;
    const MapInfo_Data* map = findMapInfo(mapId);
    if (!map) return;
    // The slots' flags as the last report left them.
    drawSlotsIfDue();
    State& s = state();
    engine::Node* activities = hudWidget(hudtag::kDaily);
    if (map->Activitymap == 1) {
        if (activities) activities->setVisible(false);
        for (int slot = 0; slot < kSlots; ++slot) setSlotVisible(slot, false);
        s.allowed = false;
        return;
    }
    if (activities) activities->setVisible(learned(kActivitiesFunction));
    setSlotVisible(0, s.flags[0]);
    if (!SpanService) {
        for (int slot = 1; slot < kSlots; ++slot) setSlotVisible(slot, s.flags[slot]);
    }
    s.allowed = true;
    Check_FuBen_IS_Able();
}

void tapGuideQuestSlot() {
    drawSlotsIfDue();
    if (const auto& t = state().targets[0]) PushYinDaoUI(t->id);
}

void tapBossSlot() {
    drawSlotsIfDue();
    const std::optional<Target> t = state().targets[1];
    if (!t) return;
    if (t->type == kFieldBoss) {
        g_OpenBossPanel(t->id);
    } else {
        const netData::stDemonBurialWsatelandPanel_Req request;
        send_msg(make_cmd(28, kWastelandPanelCmd), request);
    }
    UpdateKeyEvent_Tips(kTipsBoss, t->id, false, t->type);
}

void tapActivitySlot() {
    drawSlotsIfDue();
    const std::optional<Target> t = state().targets[2];
    if (!t) return;
    g_OpenLimitAcitity(t->id);
    UpdateKeyEvent_Tips(kTipsActivity, t->id, false);
}

void tapTreasureSlot() {
    drawSlotsIfDue();
    if (const std::optional<Target> t = state().targets[3]) faBaoRepTipsNN(t->id);
}

void bindReminderSlots() {
    bindHudTap(kSlotWidgets[0][0], tapGuideQuestSlot);
    bindHudTap(kSlotWidgets[1][0], tapBossSlot);
    bindHudTap(kSlotWidgets[2][0], tapActivitySlot);
    bindHudTap(kSlotWidgets[3][0], tapTreasureSlot);
}

const ReminderQueues& reminderQueues() {
    State& s = state();
    if (s.guideSortDue) sortGuideQueue();
    s.view = {s.guide.values(), s.boss.values(), s.activity.values(), s.treasure.values()};
    return s.view;
}
bool reminderSlotFlag(int slot) { return slot >= 1 && slot <= kSlots && state().flags[slot - 1]; }
bool reminderSlotsAllowed() { return state().allowed; }
void resetReminderSlots() { state() = State{}; }

}  // namespace client
