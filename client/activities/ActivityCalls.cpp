#include "client/activities/ActivityCalls.h"

#include "about_quest.pb.h"
#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {

bool CheckRedDot() { return false; }
void updateAcitivityElementPanel() { engine::logDebug("activities", "updateAcitivityElementPanel"); }
void UpdateUI_NextWave(int64_t wave) { engine::logDebug("activities", "UpdateUI_NextWave ", wave); }
void sendActMsg_QueryDayActivityQuit() { send_msg(make_cmd(9, 13), netData::stQueryDayActivityQuit()); }

namespace {
int64_t& guajiSeconds() {
    static int64_t seconds = 0;
    return seconds;
}
}  // namespace

void g_SetGuajiTime(int64_t seconds) { guajiSeconds() = seconds; }
int64_t guajiTime() { return guajiSeconds(); }

}  // namespace client
