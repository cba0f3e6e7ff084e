#include "client/hud/ReminderSlots.h"

#include <algorithm>
#include <array>
#include <string>

#include "about_activities.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/hud/HudCalls.h"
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

// A slot's target: what a tap acts on.
struct Target {
    int64_t id = 0;
    int64_t type = 0;
};

struct State {
    ReminderQueues queues;
    std::array<std::optional<Target>, kSlots> targets;
    std::array<bool, kSlots> flags{};
    bool allowed = true;
};

State& state() {
    static State s;
    return s;
}

const DataRow* tableRow(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    if (!t) {
        try {
            t = &loadDataTable(table);
        } catch (const std::exception& e) {
            engine::logError(kTag, "table ", table, " did not load: ", e.what());
            return nullptr;
        }
    }
    return t->row(id);
}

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

template <class T>
bool removeFirst(std::vector<T>& queue, const T& value) {
    auto it = std::find(queue.begin(), queue.end(), value);
    if (it == queue.end()) return false;
    queue.erase(it);
    return true;
}

void drawGuideSlot() {
    std::vector<int64_t>& queue = state().queues.guide;
    if (queue.size() > 2) {
        auto priority = [](int64_t id) {
            const DataRow* row = tableRow(kGuideTable, id);
            return row ? row->integer("Priority") : 0;
        };
        std::stable_sort(queue.begin(), queue.end(),
                         [&](int64_t a, int64_t b) { return priority(a) > priority(b); });
    }
    if (!queue.empty()) state().targets[0] = Target{queue.front(), 0};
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
    std::vector<Candidate> candidates;
    for (const BossReminder& b : state().queues.boss) {
        if (b.type == kFieldBoss) {
            const DataRow* row = tableRow(kBossTable, b.id);
            if (row && row->integer("nLimitLV") <= level) {
                candidates.push_back({b, row, row->integer("nLimitLV")});
            }
        } else if (b.type == kWastelandBoss && learned(kWastelandFunction)) {
            if (const DataRow* row = tableRow(kWastelandTable, b.id)) {
                candidates.push_back({b, row, row->integer("bossLv")});
            }
        }
    }
    if (candidates.size() > 2) {
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.level < b.level; });
    }
    if (candidates.empty() || candidates.front().level > level) {
        hideSlot(1);
        return;
    }
    const Candidate& first = candidates.front();
    showSlot(1, Target{first.boss.id, first.boss.type}, fieldText(*first.row, "EventIcon"),
             fieldText(*first.row, "ReadMe"));
}

void drawActivitySlot() {
    const int64_t level = mainRoleLevel();
    for (int64_t index : state().queues.activity) {
        const DataRow* row = tableRow(kActivityTable, index);
        if (!row || row->integer("needReamlv") > level) continue;
        showSlot(2, Target{index, 0}, fieldText(*row, "EventIcon"), fieldText(*row, "ReadMe"));
        return;
    }
    hideSlot(2);
}

void drawTreasureSlot() {
    const std::vector<int64_t>& queue = state().queues.treasure;
    if (queue.empty()) {
        hideSlot(3);
        return;
    }
    showSlot(3, Target{queue.front(), 0}, std::nullopt, kNewTreasureText);
}

// Wasteland reports name the boss's monster; the queue keeps the table's key.
int64_t wastelandKey(int64_t id) {
    const DataTable* t = findDataTable(kWastelandTable);
    if (!t) {
        tableRow(kWastelandTable, 0);
        t = findDataTable(kWastelandTable);
    }
    if (!t) return id;
    for (const auto& [key, row] : t->rows) {
        if (row.integer("BOSSID", -1) == id) return key;
    }
    return id;
}

}  // namespace

void UpdateKeyEvent_Tips(int kind, int64_t id, bool on, int64_t extra) {
    ReminderQueues& q = state().queues;
    switch (kind) {
        case kTipsBoss: {
            const int64_t type = extra;
            const BossReminder boss{type == kWastelandBoss ? wastelandKey(id) : id, type};
            if (on) {
                if (std::find(q.boss.begin(), q.boss.end(), boss) == q.boss.end()) {
                    q.boss.push_back(boss);
                }
            } else {
                removeFirst(q.boss, boss);
            }
            break;
        }
        case kTipsGuideQuest:
        case kTipsActivity:
        case kTipsTreasure: {
            std::vector<int64_t>& queue =
                kind == kTipsGuideQuest ? q.guide : kind == kTipsActivity ? q.activity : q.treasure;
            if (on) {
                if (std::find(queue.begin(), queue.end(), id) != queue.end()) return;
                queue.push_back(id);
            } else if (kind == kTipsTreasure && extra != 0) {
                queue.clear();
            } else {
                removeFirst(queue, id);
            }
            break;
        }
        default: break;
    }
    UpdateKeyEvent_TipsPanel();
}

void UpdateKeyEvent_TipsPanel() {
    engine::logDebug(kTag, "UpdateKeyEvent_TipsPanel");
    drawGuideSlot();
    drawBossSlot();
    drawActivitySlot();
    drawTreasureSlot();
}

void g_SetActivityVisible(int mapId) {
    if (!getPlayerHeadNode()) return;
    const MapInfo_Data* map = findMapInfo(mapId);
    if (!map) return;
    State& s = state();
    engine::Node* activities = hudWidget(kHudActivities);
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
    if (const auto& t = state().targets[0]) PushYinDaoUI(t->id);
}

void tapBossSlot() {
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
    const std::optional<Target> t = state().targets[2];
    if (!t) return;
    g_OpenLimitAcitity(t->id);
    UpdateKeyEvent_Tips(kTipsActivity, t->id, false);
}

void tapTreasureSlot() {
    if (const std::optional<Target> t = state().targets[3]) faBaoRepTipsNN(t->id);
}

void bindReminderSlots() {
    bindHudTap(kSlotWidgets[0][0], tapGuideQuestSlot);
    bindHudTap(kSlotWidgets[1][0], tapBossSlot);
    bindHudTap(kSlotWidgets[2][0], tapActivitySlot);
    bindHudTap(kSlotWidgets[3][0], tapTreasureSlot);
}

const ReminderQueues& reminderQueues() { return state().queues; }
bool reminderSlotFlag(int slot) { return slot >= 1 && slot <= kSlots && state().flags[slot - 1]; }
bool reminderSlotsAllowed() { return state().allowed; }
void resetReminderSlots() { state() = State{}; }

}  // namespace client
