// The daily activities as the HUD's reminder slot reaches them.
// Least form: no activity feature is built: opening one only keeps the index asked for.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace netData {
class stSendDayActivitys;
class stNoticeActivityState;
}  // namespace netData

namespace client {

// Opens the feature of the daily activity of that index; nothing when there is none.
void g_OpenLimitAcitity(int64_t index);
std::optional<int64_t> lastOpenedActivity();
void resetDayActivities();

// Which timed day activities the server has opened, by day-activity index; an index without
// an entry counts as closed.
// Least form: the snapshot and the notice only store the entries (and the beast hunt's
// opening asks its rest time); the HUD reminders, the red dot and the siege are not told.
struct DayActivity_Entry {
    int64_t _Index = 0;
    bool _isOpen = false;
    int64_t _EnterTime = 0;
};
extern std::vector<DayActivity_Entry> g_DayActivityState;
void CallBack_9_49(const netData::stSendDayActivitys& msg);
void CallBack_9_48(const netData::stNoticeActivityState& msg);

// The daily list's go-to dispatch by feature kind.
// Least form: only kind 29, the beast hunt's find screen.
void g_OpenPanel_huoyue(int kind);

}  // namespace client
