#include "client/story/StoryScreens.h"

namespace client {

// Not built yet: the first-quest hint is never open.
void CloseUI_TipsForFish_JustClose() {}

}  // namespace client
