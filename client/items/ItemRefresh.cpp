#include "client/items/ItemRefresh.h"

#include <algorithm>
#include <array>
#include <exception>
#include <map>
#include <set>

#include "client/frame/FrameRedraw.h"
#include "engine/core/Log.h"

namespace client {
namespace {

std::map<std::string, ItemHook>& hooks() {
    static std::map<std::string, ItemHook> h;
    return h;
}

// Each entry and its place in the sequences of 3-3, 3-2 and 3-1 (0: not in it). The red dots
// of the pets, wings and mounts set a HUD tips-bar entry and button to what their managers
// say; one entry each.
struct RefreshEntry {
    const char* name;
    int list, update, remove;
};

constexpr RefreshEntry kRefreshTable[] = {
    {"UpdateUI_BagView_Right", 1, 1, 1},
    {"UpdateUI_BagWnd_Right", 2, 2, 18},
    {"UpdateUI_WareHouse", 3, 3, 2},
    {"UpdateUI_BagView_Role", 4, 4, 3},
    {"UpdateUI_ItemInfoView", 0, 5, 0},
    {"UpdateUI_YZ_Land", 0, 6, 4},
    {"UpdateUI_ChallengeBoss", 0, 7, 0},
    {"update_SingleFBSweep", 0, 8, 0},
    {"UpdateUI_Single_FuBen_Enter", 0, 9, 0},
    {"UpdateUI_Enchant2", 5, 20, 15},
    {"g_tipIsVisible", 6, 10, 5},
    {"petRedPoint", 7, 11, 6},
    {"wingRedPoint", 8, 12, 7},
    {"mountRedPoint", 9, 13, 8},
    // In the full list it runs per item, as each record is made.
    {kIsSuperEquipActiveItem, 0, 14, 9},
    {"UpdateUpgrade_RedPoint", 10, 15, 10},
    {"UpdateXiLian_RedPoint", 11, 16, 11},
    {"UpdateIntensify_RedPoint", 12, 17, 12},
    {"PlayerHead_UpdateDeleteWaBaoNum", 13, 18, 13},
    {"PetLingXiu01_RedPoint", 14, 19, 14},
    {"setCanEmployMounts", 15, 21, 16},
    {"UpdateEchant_RedPoint", 16, 22, 17},
    {"UpdateUI_SuperEquip_FenJie", 0, 0, 19},
};

std::vector<std::string> orderOf(int RefreshEntry::*place) {
    std::vector<const RefreshEntry*> in;
    for (const RefreshEntry& e : kRefreshTable) {
        if (e.*place) in.push_back(&e);
    }
    std::sort(in.begin(), in.end(),
              [place](const RefreshEntry* a, const RefreshEntry* b) { return a->*place < b->*place; });
    std::vector<std::string> out;
    for (const RefreshEntry* e : in) out.emplace_back(e->name);
    return out;
}

// The kinds whose messages came since the frame's last refresh, and the last message's.
struct DueRefresh {
    std::array<bool, 3> kinds{};
    ItemRefresh last = ItemRefresh::List;
    ItemHookArgs args;
};
DueRefresh g_due;

size_t slotOf(ItemRefresh which) { return static_cast<size_t>(which); }

// An entry told which item the message concerns runs with its message, not in the frame's
// refresh.
bool perMessage(const std::string& name) { return name == kIsSuperEquipActiveItem; }

void runDueRefresh() {
    const DueRefresh due = g_due;
    g_due = DueRefresh{};
    std::set<std::string> ran;
    auto runKind = [&](ItemRefresh which) {
        for (const std::string& name : itemRefreshOrder(which)) {
            if (perMessage(name) || !ran.insert(name).second) continue;
            runItemHook(name, due.args);
        }
    };
    runKind(due.last);
    for (ItemRefresh which : {ItemRefresh::List, ItemRefresh::Update, ItemRefresh::Delete}) {
        if (which != due.last && due.kinds[slotOf(which)]) runKind(which);
    }
}

}  // namespace

void registerItemHook(const std::string& name, ItemHook hook) { hooks()[name] = std::move(hook); }

void runItemHook(const std::string& name, const ItemHookArgs& args) {
    auto it = hooks().find(name);
    if (it == hooks().end() || !it->second) return;
    try {
        it->second(args);
    } catch (const std::exception& e) {
        engine::logError("items", name, " failed after an item change: ", e.what());
    }
}

const std::vector<std::string>& itemRefreshOrder(ItemRefresh which) {
    static const std::vector<std::string> list = orderOf(&RefreshEntry::list);
    static const std::vector<std::string> update = orderOf(&RefreshEntry::update);
    static const std::vector<std::string> remove = orderOf(&RefreshEntry::remove);
    switch (which) {
        case ItemRefresh::List: return list;
        case ItemRefresh::Update: return update;
        case ItemRefresh::Delete: return remove;
    }
    return list;
}

void runItemRefresh(ItemRefresh which, const ItemHookArgs& args) {
    for (const std::string& name : itemRefreshOrder(which)) {
        if (perMessage(name)) runItemHook(name, args);
    }
    runItemHook(kBagContentChanged, args);
    // Marks forgotten by a reset take the kinds noted for them along.
    if (!isScreenMarkedChanged(kItemRefreshMark)) g_due = DueRefresh{};
    g_due.kinds[slotOf(which)] = true;
    g_due.last = which;
    g_due.args = args;
    markScreenChanged(kItemRefreshMark, runDueRefresh);
}

std::map<std::string, ItemHook> itemHooks() { return hooks(); }

void setItemHooks(std::map<std::string, ItemHook> h) { hooks() = std::move(h); }

}  // namespace client
