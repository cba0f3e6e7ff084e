// The growth guide (layout "变强04"): one button per growth category, each rating the player's
// fight value of that system against the value recommended for the player's level in six bands,
// with the ways to grow it as rows whose buttons jump to the screens that serve them; the
// material list a way without a jump opens ("变强07"); the fight value of one system by kind,
// which the leaderboards and the instance entry read too; and the older growth list
// ("变强01"), which no screen opens.
//
//     PushUI(UI_Strengthen2());                  // the HUD's fight-value number
//     int64_t pets = GetFightValue_TypeSystem(5);
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/equip/EquipCalls.h"
#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kStrengthenLayout = "变强04";
inline constexpr const char* kStrengthenMaterialLayout = "变强07";
inline constexpr const char* kStrengthenOldLayout = "变强01";

// The rating band 1 (above the recommendation) to 6 of a current value against a recommended
// one, and the ratio it is read from (0.001 when both are 0; a positive value against 0 rates
// above 1).
double strengthenRatio(int64_t current, int64_t recommended);
int strengthenBand(double ratio);
// The recommended value of a category for a level: the first range "low|high" that holds the
// level; 0 when none does (a range that does not read matches no level, with a log line).
int64_t strengthenRecommended(int64_t mainId, int64_t level);

void InitUI_Strengthen2();
void UpdateUI_Strengthen2();
void CloseUI_Strengthen2();
void SetVisibleUI_Strengthen2(bool visible);
std::optional<bool> GetVisibleUI_Strengthen2();
// The category shown; nothing while closed.
std::optional<int64_t> strengthenSelected();
// Selects a category as a tap on its button does.
void strengthenSelect(int64_t mainId);

engine::Node* UI_Strengthen2_Material(int64_t listId);
void InitUI_Strengthen2_Material();
void UpdateUI_Strengthen2_Material();
void CloseUI_Strengthen2_Material();
void SetVisibleUI_Strengthen2_Material(bool visible);
std::optional<bool> GetVisibleUI_Strengthen2_Material();

// The list-item modules of the way rows ("变强05") and the material rows ("变强08").
ListView_ItemFUNs ListView_Strengthen2_SubElement();
engine::Widget* UI_Strengthen2_SubElement(int index, bool circular);
void CloseUI_Strengthen2_SubElement();
void SetDataUI_Strengthen2_SubElement(const ListData& data, std::optional<int> mode,
                                      std::optional<int> perRow, std::optional<float> spacing);
bool UpdateUI_Strengthen2_SubElement(int index);
ListView_ItemFUNs ListView_Strengthen2_MaterialElem();
engine::Widget* UI_Strengthen2_MaterialElem(int index, bool circular);
void CloseUI_Strengthen2_MaterialElem();
void SetDataUI_Strengthen2_MaterialElem(const ListData& data, std::optional<int> mode,
                                        std::optional<int> perRow, std::optional<float> spacing);
bool UpdateUI_Strengthen2_MaterialElem(int index);

// The older growth list.
engine::Node* UI_Strengthen1();
void CloseUI_Strengthen1();
std::optional<bool> GetVisibleUI_Strengthen1();

void resetStrengthen();

}  // namespace client
