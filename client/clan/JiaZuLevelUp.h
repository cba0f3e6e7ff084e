// The clan level screen ("帮派界面12"): the clan level and its experience on a bar of four
// stages, what this level and the next bring, and the leader's dissolution. Filled once at
// every opening from the clan record. UI_JiaZu_LevelUp and CloseUI_JiaZu_LevelUp are declared
// in ClanScreens.h.
#pragma once

#include <cstdint>
#include <optional>

namespace client {

inline constexpr int kClanTopLevel = 5;

// The bar's scale at level L with the experience gathered of N needed: a quarter a stage, the
// share within the stage clamped to 0..1, an N of 0 counting as a full stage; 1 at the top.
float clanLevelBarScale(int64_t level, int64_t exp, int64_t need);

void InitUI_JiaZu_LevelUp();
void UpdateUI_JiaZu_LevelUp();
void SetVisibleUI_JiaZu_LevelUp(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_LevelUp();

}  // namespace client
