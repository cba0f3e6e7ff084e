/*
 * Decides which equipment red points are lit and passes the result to the HUD. Each update
 * function recomputes its own flag from the worn items, the player's record or the enchant state,
 * then calls equipRedPointsAggregate, which joins the flags that all the rules share. The
 * intensify and upgrade rules both read the intensify index, where a row for the next level
 * separates an item that can still grow from one at its last level.
 */
#include "client/equip/RedPoints.h"

#include "client/equip/EnchantInfo.h"
#include "client/equip/EquipHooks.h"
#include "client/equip/EquipHub.h"
#include "client/equip/IntensifyIndex.h"
#include "client/equip/XiLianData.h"
#include "client/frame/DataTables.h"
#include "client/hud/HudTags.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/world/Actors.h"

namespace client {
namespace {

constexpr const char* kEquipTable = "mydb_item_equip_tbl";
constexpr const char* kWuHunTable = "mydb_wuhun_tbl";

EquipRedFlags& flags() {
    static EquipRedFlags f;
    return f;
}

// Gives 0 while there is no player record, so a next level that costs anything counts as not
// affordable.
int64_t mainGold() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->dwGold : 0;
}

}  // namespace

const EquipRedFlags& equipRedFlags() { return flags(); }

// An item at level 5 is judged by the row of level 6, and gold equal to the cost is enough.
// Without that row, or without a cost in it, the answer is no.
bool equipCanIntensify(const Item_Data& item) {
    const IntensifyEntry* next = intensifyEntry(item.dwBaseID, item.intenLev + 1);
    if (!next || !next->row.has("costgold")) return false;
    return mainGold() >= next->row.integer("costgold");
}

// Excludes every item that equipCanIntensify accepts, because a row for the next level ends the
// test at once.
bool equipCanUpgrade(const Item_Data& item) {
    if (intensifyEntry(item.dwBaseID, item.intenLev + 1)) return false;
    const IntensifyEntry* row = intensifyEntry(item.dwBaseID, item.intenLev);
    if (!row) return false;
    const DataRow& r = row->row;
    const DataTable* equip = findDataTable(kEquipTable);
    if (!equip || !equip->row(r.integer("nextitemid"))) return false;
    return Item_GetItemNumByModelID(r.integer("GradeTool_1")) >= r.integer("GradeToolCount_1") &&
           Item_GetItemNumByModelID(r.integer("GradeTool_2")) >= r.integer("GradeToolCount_2");
}

void UpdateIntensify_RedPoint() {
    NewIndex_equip_intensify_tbl();
    bool on = false;
    for (const Item_Data* item : Item_GetEquips(LOC.EQUIP)) {
        const std::optional<int> fn = equipHubSlotOfKind(item->kind());
        if (!fn || !equipHudHooks().functionLearned(*fn)) continue;
        if (equipCanIntensify(*item)) {
            on = true;
            break;
        }
    }
    flags().intensify = on;
    equipRedPointsAggregate();
}

void UpdateUpgrade_RedPoint() {
    NewIndex_equip_intensify_tbl();
    bool on = false;
    for (const Item_Data* item : Item_GetEquips(LOC.EQUIP)) {
        if (equipCanUpgrade(*item)) {
            on = true;
            break;
        }
    }
    flags().upgrade = on;
    equipRedPointsAggregate();
}

void UpdateXiLian_RedPoint() {
    if (!equipHudHooks().functionLearned(kFunctionRefine)) return;
    Init_XiLian_NewIndexTbl();
    equipRedPointsAggregate();
}

void UpdateRoleEquip_RedPoint() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role || !role->tWuHunInfo) return;
    const int64_t step = role->tWuHunInfo->dwID;
    const int64_t money = role->nWuhunMoney;
    const DataTable* steps = findDataTable(kWuHunTable);
    const DataRow* row = steps ? steps->row(step) : nullptr;
    // The step must lie below the number of rows, so with 10 rows step 10 stays dark however much
    // money there is.
    flags().wuHun = steps && step < static_cast<int64_t>(steps->rows.size()) && row &&
                    row->integer("_DoneValue") <= money;
    equipRedPointsAggregate();
}

void UpdateEchant_RedPoint() {
    flags().enchant = EquipEnchantInfo.needRedPoint();
    equipRedPointsAggregate();
}

void equipRedPointsAggregate() {
    EquipRedFlags& f = flags();
    f.refine = false;
    // This writes into the flag itself, so equipRedFlags reports it too, until
    // UpdateIntensify_RedPoint recounts it.
    if (equipHubNewPending()) f.intensify = true;
    const bool any = f.intensify || f.upgrade || f.refine || f.wuHun || f.enchant;
    equipHudHooks().functionTipsShow(hudtag::kEquipment, any);
    equipHudHooks().setTipsBar(kEquipMenuDot, any);
    drawEquipHubTabMarks();
}

void resetEquipRedPoints() { flags() = EquipRedFlags{}; }

}  // namespace client
