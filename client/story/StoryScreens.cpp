#include "client/story/StoryScreens.h"

namespace client {

// Not built yet: nothing to close or open, no hint page and no story points.
void Open_JuQing_UI() {}
void Close_TIPS_Page() {}
void CheckStory(int64_t, int64_t) {}
void Story_Mode_NPC_CLICK() {}

}  // namespace client
