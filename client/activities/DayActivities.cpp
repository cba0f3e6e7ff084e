#include "client/activities/DayActivities.h"

#include <unordered_map>

#include "about_activities_2.pb.h"
#include "about_quest.pb.h"
#include "client/frame/Commands.h"

namespace client {
namespace {

struct DayActivityState {
    std::vector<DayActivity_Entry> entries;
    // Each index's first entry by its place in the list, made with the snapshot and kept with
    // every entry a notice adds, so that a notice or a reader finds its entry without a walk.
    std::unordered_map<int64_t, size_t> firstOf;
    bool snapshotArrived = false;
};

DayActivityState& state() {
    static DayActivityState s;
    return s;
}

}  // namespace

const std::vector<DayActivity_Entry>& g_DayActivityState() { return state().entries; }

bool isDayActivityOpen(int64_t index) {
    const auto it = state().firstOf.find(index);
    return it != state().firstOf.end() && state().entries[it->second]._isOpen;
}

bool dayActivitySnapshotArrived() { return state().snapshotArrived; }

// The handlers' side of the state (ActivityMsg.cpp).
void replaceDayActivities(std::vector<DayActivity_Entry> entries) {
    DayActivityState& s = state();
    s.entries = std::move(entries);
    s.firstOf.clear();
    s.firstOf.reserve(s.entries.size());
    for (size_t i = 0; i < s.entries.size(); ++i) s.firstOf.try_emplace(s.entries[i]._Index, i);
    s.snapshotArrived = true;
}

void setDayActivityOpen(int64_t index, bool open) {
    DayActivityState& s = state();
    const auto [it, added] = s.firstOf.try_emplace(index, s.entries.size());
    if (!added) {
        s.entries[it->second]._isOpen = open;
        return;
    }
    s.entries.push_back({index, open, 0});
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
