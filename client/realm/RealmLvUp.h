// The break-through result popup ("突破境界"), which lists what the step just broken through
// gave and closes itself after four seconds, and the no-talent-point prompt ("境界界面02"),
// whose go button leads from the talent screen to the current realm's stage page.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// The popup for the new current step; nothing while one is open or without the achieved row.
engine::Node* UI_JingJie_LvUp(int64_t realm, int64_t subLevel);
void InitUI_JingJie_LvUp();
void UpdateUI_JingJie_LvUp();
void CloseUI_JingJie_LvUp();
void SetVisibleUI_JingJie_LvUp(bool visible);
std::optional<bool> GetVisibleUI_JingJie_LvUp();

engine::Node* UI_GoToJingJie();
void InitUI_GoToJingJie();
void UpdateUI_GoToJingJie();
void CloseUI_GoToJingJie();
void SetVisibleUI_GoToJingJie(bool visible);
std::optional<bool> GetVisibleUI_GoToJingJie();

void resetRealmLvUp();

}  // namespace client
