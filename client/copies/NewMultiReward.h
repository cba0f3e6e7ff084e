// The new multiplayer copies' reward popup ("新多人副本11", the prologue reward screen's
// layout): the copy's FirstPrize items in up to four cells on a row centred on the design
// width, a header saying whether they went to the bag or the mailbox, and the claim by its
// button or by itself after 20 s. The claim sends nothing (the server has granted the items):
// with room in the bag the icons fly to it, with a full bag system message 174000 says they went
// to the mailbox; then the popup closes.
#pragma once

#include <optional>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr int kRewardFullBagMsg = 174000;
inline constexpr int kRewardClaimSeconds = 20;

// The popup for PushUI; nothing while it is open.
engine::Node* UI_UI_NewMulti_Reward(bool bBagFull, int nCopyID);
void InitUI_UI_NewMulti_Reward();
void CloseUI_UI_NewMulti_Reward();
void UpdateUI_UI_NewMulti_Reward();
void SetVisibleUI_UI_NewMulti_Reward(bool shown);
std::optional<bool> GetVisibleUI_UI_NewMulti_Reward();
engine::Node* getNewMultiRewardNode();

// The centres of n cells of width w, w + 20 apart, on a row centred on x = 480.
std::vector<double> newMultiRewardCentres(int n, double w);
// The icons and the raised world positions the claim flies (for tests).
const std::vector<int>& newMultiRewardIcons();
const std::vector<engine::Vec2>& newMultiRewardPoints();

void resetNewMultiReward();

}  // namespace client
