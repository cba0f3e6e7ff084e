#include "client/activities/DayActivities.h"

#include "about_activities_2.pb.h"
#include "about_quest.pb.h"
#include "client/activities/BeastHunt.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "engine/core/Log.h"

namespace client {
namespace {

std::optional<int64_t> g_opened;

}  // namespace

void g_OpenLimitAcitity(int64_t index) {
    g_opened = index;
    engine::logDebug("activities", "g_OpenLimitAcitity ", index);
}
std::optional<int64_t> lastOpenedActivity() { return g_opened; }
void resetDayActivities() { g_opened.reset(); }

std::vector<DayActivity_Entry> g_DayActivityState;

void CallBack_9_49(const netData::stSendDayActivitys& msg) {
    std::vector<DayActivity_Entry> list;
    for (const netData::stActivityState& a : msg._activity()) list.push_back({a._index(), a._isopen(), a._entertime()});
    g_DayActivityState = std::move(list);
}

void CallBack_9_48(const netData::stNoticeActivityState& msg) {
    bool found = false;
    for (DayActivity_Entry& e : g_DayActivityState) {
        if (e._Index != msg._index()) continue;
        e._isOpen = msg.is_open();
        found = true;
        break;
    }
    if (!found) g_DayActivityState.push_back({msg._index(), msg.is_open(), 0});
    if (msg._index() == kBeastHuntActivity && msg.is_open()) send_msg(make_cmd(28, 170), netData::stSendKBRestTime());
}

void g_OpenPanel_huoyue(int kind) {
    if (kind == 29) {
        PushUI(UI_QiShou_Find());
        return;
    }
    engine::logDebug("activities", "g_OpenPanel_huoyue ", kind);
}

}  // namespace client
