// The in-event world-battle panel (layout "妖魔动荡02", ranking rows "妖魔动荡03") over the HUD
// on a timed world event's map: the event's countdown and monsters left, the damage or points
// ranking of the demon turmoil and the spirit-stone contest, the boss notice of map 9103, and
// the exit. UI_ActBattleView and its close and updates are declared with the map-bound screens
// (ActivityScreens.h).
#pragma once

#include <cstdint>
#include <optional>

#include "about_activities.pb.h"
#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kActBattleLayout = "妖魔动荡02";
inline constexpr const char* kActBattleRowLayout = "妖魔动荡03";
inline constexpr int kBattleFrame = 29401, kBattleSecondImage = 29402, kBattleCountdown = 29403,
                     kBattleMonsters = 29404, kBattleBossNotice = 29405, kBattleBossBacking = 29406,
                     kBattleRankPanel = 29407, kBattleToggle = 29408, kBattleRankList = 29409,
                     kBattleOwnPlace = 29410, kBattleOwnValue = 29411, kBattleExit = 29412;
// The three texts of a ranking row.
inline constexpr int kBattleRowRank = 77601, kBattleRowName = 77602, kBattleRowValue = 77603;
// The map whose event lasts 900 s and whose boss comes 30 s after the start.
inline constexpr int kBossMap = 9103;

void InitUI_ActBattleView();
void SetVisibleUI_ActBattleView(bool visible);
std::optional<bool> GetVisibleUI_ActBattleView();
// The monster label only.
void UpdateMonster(int64_t left, int64_t total);
// The kind shown (0 while closed), and the catch layer of the open ranking (tests).
int actBattleKind();
engine::Node* actBattleCatchLayer();

void CallBack_28_166(const netData::stDemonTurtoilTime& msg);
void CallBack_28_177(const netData::stMonCityTime& msg);
void CallBack_28_176(const netData::stSendActLeftMon& msg);

void resetWorldBattle();

}  // namespace client
