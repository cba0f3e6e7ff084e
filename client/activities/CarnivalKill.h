// The kill-spree carnival: its info screen (layout "杀敌狂欢01": rules, conditions, rewards,
// the player's bracket map and the ways there) and its panel over the HUD (layout "杀敌狂欢02")
// while the event runs and the player stands on a carnival map: time left, kills against the
// target, own kills and score, and the way to the own bracket's map.
#pragma once

#include <cstdint>
#include <optional>

#include "about_activities_2.pb.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kCarnivalInfoLayout = "杀敌狂欢01";
inline constexpr const char* kCarnivalPanelLayout = "杀敌狂欢02";
inline constexpr int kCarnivalClose = 29501, kCarnivalGo = 29502, kCarnivalFly = 29503,
                     kCarnivalInertA = 29504, kCarnivalInertB = 29505, kCarnivalLevel = 29506,
                     kCarnivalPower = 29507, kCarnivalTime = 29508, kCarnivalRules = 29509,
                     kCarnivalRewards = 29510, kCarnivalVip = 29511, kCarnivalVipText = 29512,
                     kCarnivalTarget = 29513;
inline constexpr int kCarnivalBody = 29601, kCarnivalToggle = 29602, kCarnivalLeft = 29603,
                     kCarnivalKills = 29604, kCarnivalOwnCaption = 29605, kCarnivalOwnKills = 29606,
                     kCarnivalScore = 29607, kCarnivalLine = 29608;

// The info screen for PushUI; null when it is open.
engine::Node* UI_Carnival_Kill();
void InitUI_Carnival_Kill();
void UpdateUI_Carnival_Kill();
void CloseUI_Carnival_Kill();
void SetVisibleUI_Carnival_Kill(bool visible);
std::optional<bool> GetVisibleUI_Carnival_Kill();

// The panel for PushUI; when it is open only its target line is redrawn and null returned.
engine::Node* UI_Carnival_Kill2();
void InitUI_Carnival_Kill2();
void UpdateUI_Carnival_Kill2();
void CloseUI_Carnival_Kill2();
void SetVisibleUI_Carnival_Kill2(bool visible);
std::optional<bool> GetVisibleUI_Carnival_Kill2();
// (g_CarnivalKill, ActivityScreens.h: the panel as the event's state and the map ask.)

// The carnival's figures (tests and pictures).
struct CarnivalFigures {
    double timeLeft = 0;
    int64_t target = 0, totalKills = 0, ownKills = 0;
    std::optional<int64_t> bracketMap, scorePerKill;
};
const CarnivalFigures& carnivalFigures();
bool carnivalSliding();

void CallBack_28_171(const netData::stSendKPInfo& msg);
void CallBack_28_172(const netData::stSendKPKillNum& msg);

void resetCarnivalKill();

}  // namespace client
