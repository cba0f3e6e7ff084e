#include "client/activities/DayActivities.h"

#include "about_activities_2.pb.h"
#include "about_quest.pb.h"
#include "client/frame/Commands.h"

namespace client {
namespace {

struct DayActivityState {
    std::vector<DayActivity_Entry> entries;
    bool snapshotArrived = false;
};

DayActivityState& state() {
    static DayActivityState s;
    return s;
}

}  // namespace

const std::vector<DayActivity_Entry>& g_DayActivityState() { return state().entries; }

bool isDayActivityOpen(int64_t index) {
    for (const DayActivity_Entry& e : state().entries) {
        if (e._Index == index) return e._isOpen;
    }
    return false;
}

bool dayActivitySnapshotArrived() { return state().snapshotArrived; }

// The handlers' side of the state (ActivityMsg.cpp).
void replaceDayActivities(std::vector<DayActivity_Entry> entries) {
    state().entries = std::move(entries);
    state().snapshotArrived = true;
}

void setDayActivityOpen(int64_t index, bool open) {
    for (DayActivity_Entry& e : state().entries) {
        if (e._Index == index) {
            e._isOpen = open;
            return;
        }
    }
    state().entries.push_back({index, open, 0});
}

void sendActMsg_JoinDayActivity(int64_t index) {
    netData::stQueryJoinDayActivity msg;
    msg.set__index(static_cast<int32_t>(index));
    send_msg(make_cmd(9, 24), msg);
}

void sendActMsg_QueryDayActivity(int64_t type) {
    netData::stQueryDayActivity msg;
    msg.set__type(static_cast<int32_t>(type));
    send_msg(make_cmd(9, 14), msg);
}

void sendActMsg_BeastHuntRestTime() { send_msg(make_cmd(28, 170), netData::stSendKBRestTime()); }

void resetDayActivities() { state() = {}; }

}  // namespace client
