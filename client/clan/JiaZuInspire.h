// Clan boss inspiration ("家族Boss04"): the buff's attributes at the clan's inspiration level
// beside those of the next level, the cost the table shows, and the purchase; the purchase
// reply 6-67 keeps the record's level up whether the screen is open or not.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace netData {
class stClanBossInspirationRet;
}  // namespace netData

namespace client {

// Nothing while open, and nothing when the clan is already at the cap (the screen closes
// itself while it is built).
engine::Node* UI_JiaZu_ZhanYiGuWuAdd();
void InitUI_JiaZu_ZhanYiGuWuAdd();
void UpdateUI_JiaZu_ZhanYiGuWuAdd();
void CloseUI_JiaZu_ZhanYiGuWuAdd();
void SetVisibleUI_JiaZu_ZhanYiGuWuAdd(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_ZhanYiGuWuAdd();
engine::Node* getJiaZuZhanYiGuWuAddNode();
// The screen's own copy of the level (tests).
int64_t jiaZuInspireLevel();

void CallBack_6_67(const netData::stClanBossInspirationRet& msg);

inline constexpr const char* kJiaZuInspireModule = "res/UIEditor/Code/JiaZu_ZhanYiGuWuAdd";
// Registers CallBack_6_67.
void loadJiaZuInspireModule();

void resetJiaZuInspire();

}  // namespace client
