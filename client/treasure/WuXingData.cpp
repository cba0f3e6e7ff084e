#include "client/treasure/WuXingData.h"

#include <algorithm>

#include "about_package.pb.h"
#include "client/equip/EquipManager.h"
#include "client/frame/Commands.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetDataManage.h"
#include "client/treasure/TreasureScreens.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
constexpr int64_t kMaxSwallowLevel = 50;

struct State {
    std::vector<int64_t> worn;
    int bagPutOnUpdates = 0;
    int rescans = 0;
};

State& state() {
    static State s;
    return s;
}

const DataRow* statusRow(int64_t id, int64_t level) {
    const DataTable* t = findDataTable("mydb_status_tbl");
    if (!t) return nullptr;
    for (const auto& [key, row] : t->rows) {
        if (row.integer("nID") == id && row.integer("level") == level) return &row;
    }
    return nullptr;
}

// The status of the evolution row of a template at an evolution grade.
const DataRow* skillOf(int64_t templateId, int64_t grade) {
    const DataTable* evo = findDataTable("mydb_precious_evo_tbl");
    if (!evo) return nullptr;
    for (const auto& [key, row] : evo->rows) {
        if (row.integer("itemid") == templateId && row.integer("evolutionlev") == grade) {
            return statusRow(row.integer("statusid"), row.integer("statuslev"));
        }
    }
    return nullptr;
}

}  // namespace

void WuXingDataManage::syncEquipPreciousType(int location, int64_t id) {
    if (location != LOC.PRECIOUS) return;
    Item_Data* record = EquipManager::getEquipInfo(id);
    if (!record) {
        engine::logWarn(kTag, "worn treasure ", id, " is not known");
        return;
    }
    record->btLocation = LOC.PRECIOUS;
    if (std::find(state().worn.begin(), state().worn.end(), id) == state().worn.end()) {
        state().worn.push_back(id);
    }
    UpdateUI_WuXing_Property();
}

const std::vector<int64_t>& WuXingDataManage::equipedPrecious() { return state().worn; }

const DataRow* WuXingDataManage::getEquipPreciousByIdAndLev(int64_t templateId, int64_t level) {
    const DataTable* t = findDataTable("mydb_precious_tbl");
    if (!t) return nullptr;
    const int64_t lev = std::min(level, kMaxSwallowLevel);
    for (const auto& [key, row] : t->rows) {
        if (row.integer("ItemID") == templateId && row.integer("level") == lev) return &row;
    }
    return nullptr;
}

const DataRow* WuXingDataManage::getSkill(int64_t itemId) {
    const Item_Data* item = Item_GetItem(itemId, true, true);
    return item ? skillOf(item->dwBaseID, item->_suit) : nullptr;
}

const DataRow* WuXingDataManage::getSkillByItemInfo(const Item_Data& record) {
    return skillOf(record.dwBaseID, record._suit);
}

const DataRow* WuXingDataManage::getSkillByModelId(int64_t templateId) {
    const DataTable* evo = findDataTable("mydb_precious_evo_tbl");
    if (!evo) return nullptr;
    const DataRow* lowest = nullptr;
    for (const auto& [key, row] : evo->rows) {
        if (row.integer("itemid") != templateId) continue;
        if (!lowest || row.integer("statuslev") < lowest->integer("statuslev")) lowest = &row;
    }
    return lowest ? statusRow(lowest->integer("statusid"), lowest->integer("statuslev")) : nullptr;
}

std::optional<std::map<int, double>> WuXingDataManage::getSkillProperty(int64_t statusId,
                                                                         int64_t level) {
    const DataRow* row = statusRow(statusId, level);
    if (!row) return std::nullopt;
    static const std::pair<const char*, int> kFields[] = {
        {"nDc", 1},         {"nDef", 2},         {"nMaxHp", 5},      {"nMaxMp", 6},
        {"nAttackSpeed", 7}, {"nBigHitRate", 8}, {"nRenXingRate", 9}, {"nNicetyRate", 10},
        {"nJuckRate", 11}};
    std::map<int, double> out;
    for (const auto& [field, code] : kFields) out[code] = row->number(field);
    return out;
}

int64_t WuXingDataManage::getFvlOneEquip(int64_t templateId, int64_t level) {
    const DataRow* row = getEquipPreciousByIdAndLev(templateId, level);
    if (!row) return 0;
    const std::map<int, double> attrs{
        {attrCodeOfType(static_cast<int>(row->integer("attr_type_1"))), row->number("attr_value_1")}};
    return CPetDataManage::getPetFight(&attrs);
}

void WuXingDataManage::reset() { state() = {}; }

void UpdateUI_WuXing_BagPutOn() { ++state().bagPutOnUpdates; }
void UpdateUI_WuXing_SubBag() { engine::logDebug(kTag, "UpdateUI_WuXing_SubBag"); }
void zhiBaoCanMosaic(int reason) {
    if (reason == 3) ++state().rescans;
}
int zhiBaoRescans() { return state().rescans; }
std::optional<int> g_GetSubBagType() { return std::nullopt; }
std::optional<int64_t> g_GetSubMainId() { return std::nullopt; }
void g_SetSunMainId(int64_t id) { engine::logDebug(kTag, "g_SetSunMainId ", id); }
void g_SetDeputyId(int64_t id) { engine::logDebug(kTag, "g_SetDeputyId ", id); }
void g_openZhiBaoBag(int slot) { engine::logDebug(kTag, "g_openZhiBaoBag ", slot); }

void sendMsg_equipPutOffZB(int64_t id) {
    netData::stTakeOffPrecious m;
    m.set_precious64id(id);
    send_msg(make_cmd(3, 71), m);
}

int wuXingBagPutOnUpdates() { return state().bagPutOnUpdates; }
void resetWuXingData() { state() = {}; }

}  // namespace client
