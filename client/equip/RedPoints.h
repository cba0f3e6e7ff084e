// The five equipment red points: intensify, upgrade, refine, martial soul and enchant. Each
// rule recomputes its flag and aggregates: the union lights the HUD's equipment button (dot
// 55103) and dot 6 of its main-menu button, also while the hub is closed, and while the hub is
// open the marks on its tabs. The flags live for the run.
#pragma once

namespace client {

struct Item_Data;

inline constexpr int kEquipMenuDot = 6;

struct EquipRedFlags {
    bool intensify = false;
    bool upgrade = false;
    bool refine = false;
    bool wuHun = false;
    bool enchant = false;
};
const EquipRedFlags& equipRedFlags();

// Some worn item of an unlocked slot has a next level whose cost the gold covers.
void UpdateIntensify_RedPoint();
// Some worn item at its last level has a next item and the bag holds both materials.
void UpdateUpgrade_RedPoint();
// Builds the refine indexes once function 11 is open; refining never lights a point.
void UpdateXiLian_RedPoint();
// The martial soul's next step is paid for (nothing at all without a martial-soul record).
void UpdateRoleEquip_RedPoint();
void UpdateEchant_RedPoint();
// The union of the flags on the HUD and on the open hub's tabs.
void equipRedPointsAggregate();
// Whether an item can be intensified now (row L+1 with a cost the gold covers) and whether it
// meets the upgrade rule; the auto choice reads the same tests.
bool equipCanIntensify(const Item_Data& item);
bool equipCanUpgrade(const Item_Data& item);
void resetEquipRedPoints();

}  // namespace client
