// The leaderboard as the HUD opens it, and what the achievements and titles have to claim.
// Least form: the leaderboard does not open and nothing is ever claimable.
#pragma once

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_RankMain();
// An achievement can be claimed (AchieveInfoManage), a title can be claimed (TitleInfoManage).
bool haveAccomplishAchieve();
bool getCanGetTitle();
// Sets what the two report (both false at start): the achievement and title messages of the
// ranks subsystem, not built yet, will; tests do now.
void setRankClaims(bool achievement, bool title);

}  // namespace client
