#include "client/activities/ActivityScreens.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_QiShou_Display(int) { return nullptr; }
void CloseUI_QiShou_Display() {}
void g_CarnivalKill() {}

namespace {
int64_t beastSecondsLeft = 0;
}  // namespace

int64_t getQiShouDisTime() { return beastSecondsLeft; }
void setQiShouDisTime(int64_t seconds) { beastSecondsLeft = seconds; }

}  // namespace client
