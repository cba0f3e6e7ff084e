#include "client/quests/QuestScreens.h"

namespace client {

// These screens are not built yet, so none of them is ever open and closing has nothing to
// do; each screen's module takes its close function over when it is built.
void CloseUI_OfferReward() {}
void CloseUI_OfferReward_Tar() {}
void CloseUI_MissionMain() {}
void CloseUI_Biography() {}
void CloseUI_BiographyQuest() {}
void CloseUI_BiographyStory() {}

}  // namespace client
