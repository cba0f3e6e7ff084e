#include "client/story/StoryScreens.h"

namespace client {

// Not built yet: nothing to clear, close, open or start.
void g_ClearJuQingData() {}
void CloseUI_TipsForFish_JustClose() {}
void Open_JuQing_UI() {}
void CG_start() {}
void Close_TIPS_Page() {}
void CheckStory(int64_t, int64_t) {}
bool IsInJuQingFuBen() { return false; }
void Story_Mode_NPC_CLICK() {}

}  // namespace client
