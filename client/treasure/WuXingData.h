// The five-element treasure data as the equipment side reaches it: the worn treasures, the
// level rows, the possession skill of a treasure and its base fight value; the quick-wear list,
// the sublimation chooser and the better-treasure reminder; and taking a treasure off (3-71).
// Least form: the worn treasures are only recorded (no slot screen data); the quick-wear list,
// the chooser and the treasure bag are not built (their refreshes are counted, the chooser is
// always closed, the bag opens nothing); the reminder only counts its rescans.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "client/frame/DataTables.h"

namespace client {

struct Item_Data;

struct WuXingDataManage {
    // Records the worn treasure; with location PRECIOUS the record moves there.
    static void syncEquipPreciousType(int location, int64_t id);
    static const std::vector<int64_t>& equipedPrecious();
    // The mydb_precious_tbl row of the template at a swallow level (capped at 50), or null.
    static const DataRow* getEquipPreciousByIdAndLev(int64_t templateId, int64_t level);
    // The possession skill (a mydb_status_tbl row): of a stored item, of a record outside the
    // store, of a template (its lowest status level); null when there is none.
    static const DataRow* getSkill(int64_t itemId);
    static const DataRow* getSkillByItemInfo(const Item_Data& record);
    static const DataRow* getSkillByModelId(int64_t templateId);
    // Attribute code to value of the status row's attribute fields; nothing without the row.
    static std::optional<std::map<int, double>> getSkillProperty(int64_t statusId, int64_t level);
    // The base fight value of the treasure's level row attribute, raised to a whole number.
    static int64_t getFvlOneEquip(int64_t templateId, int64_t level);
    static void reset();
};

void UpdateUI_WuXing_BagPutOn();
void UpdateUI_WuXing_SubBag();
// The better-treasure reminder; reason 3 rescans the bag's treasures.
void zhiBaoCanMosaic(int reason);
int zhiBaoRescans();
// The sublimation chooser: its mode (1 main, 2 materials; nothing while closed) and choices.
std::optional<int> g_GetSubBagType();
std::optional<int64_t> g_GetSubMainId();
void g_SetSunMainId(int64_t id);
void g_SetDeputyId(int64_t id);
// The wear chooser of bag treasures of an element slot (1..5).
void g_openZhiBaoBag(int slot);
// 3-71 stTakeOffPrecious.
void sendMsg_equipPutOffZB(int64_t id);
// Counts of the refreshes that have no screen yet (tests).
int wuXingBagPutOnUpdates();
void resetWuXingData();

}  // namespace client
