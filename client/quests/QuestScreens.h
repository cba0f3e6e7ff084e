// The quest screens as the other subsystems reach them: each close function closes its
// screen when it is open and does nothing otherwise.
#pragma once

namespace client {

// The bounty.
void CloseUI_OfferReward();
// The bounty target.
void CloseUI_OfferReward_Tar();
// The quest list.
void CloseUI_MissionMain();
// The biography.
void CloseUI_Biography();
// Biography quest.
void CloseUI_BiographyQuest();
// Biography story.
void CloseUI_BiographyStory();

}  // namespace client
