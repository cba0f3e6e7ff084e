// The ranking duel's top-three showcase ("道湖争锋07"): the three best-ranked fighters of the
// last 7-82 as standing role models on three places with their names, a robot's place marked
// as vacant. Empty until a 7-82 arrives after opening; the places are drawn at the frame after
// it, from the frame's last 7-82.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace netData {
class stQueryRaceTop3_Ret;
}

namespace client {

inline constexpr int kShowcaseClose = 701, kShowcasePlace1 = 702;
inline constexpr int kShowcaseVacancyTag = 7, kShowcaseNameTag = 1;

struct RaceHuman {
    std::string name;
    int64_t level = 0, fightscore = 0, nowrank = 0, isrobot = 0, sex = 0, wingid = 0, suitid = 0, equipid = 0;
};
// The entries of the last 7-82 by nowrank; emptied when the showcase closes.
const std::vector<RaceHuman>& RaceHumanInfo();

void CallBack_7_82(const netData::stQueryRaceTop3_Ret& msg);
engine::Node* UI_ZhanShen_Rank();
// Draws the first three entries on the places; nothing while closed.
void UpdateUI_ZhanShen_Rank();
void CloseUI_ZhanShen_Rank();
void SetVisibleUI_ZhanShen_Rank(bool shown);
std::optional<bool> GetVisibleUI_ZhanShen_Rank();

void resetDuelShowcase();

}  // namespace client
