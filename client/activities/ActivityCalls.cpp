#include "client/activities/ActivityCalls.h"

#include "about_quest.pb.h"
#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {

void UI_QiShou_Dia(const std::string& tmpId, int64_t modelId, int64_t x, int64_t y) {
    engine::logDebug("activities", "UI_QiShou_Dia ", tmpId, " ", modelId, " ", x, " ", y);
}
void sendActMsg_QueryDayActivityQuit() { send_msg(make_cmd(9, 13), netData::stQueryDayActivityQuit()); }

}  // namespace client
