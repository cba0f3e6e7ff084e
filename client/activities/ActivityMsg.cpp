/*
 * Turns the server's activity messages into changes of the stored day-activity state, the HUD's
 * reminders and dot, the siege and carnival switches and the world-battle panel. Loading the
 * module registers the registrar and the handlers by name; running the registrar then binds
 * message numbers to handlers. A snapshot replaces the whole stored state, a notice changes one
 * entry, and both ask for the same dot refresh. The two rankings are first built as plain records,
 * which the callbacks then hand to the panel.
 */
#include "client/activities/ActivityMsg.h"

#include <algorithm>
#include <string>
#include <vector>

#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityHudHooks.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/CarnivalKill.h"
#include "client/activities/DailyActivityList.h"
#include "client/activities/DailyActivityTable.h"
#include "client/activities/DayActivities.h"
#include "client/activities/WorldBattle.h"
#include "client/clan/ClanScreens.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/Binding.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/hud/HudTags.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr const char* kRegistrar = "Activity_RegisterMsg";
// The dreamland's replies, each bound to the handler named after its command (the handlers
// are registered by the dreamland's own module).
constexpr int kDreamlandReplies[] = {114, 132, 136, 137, 138, 139, 142, 143, 144, 157};

// Day-activity indexes the client treats apart.
constexpr int64_t kSiegeIndex = 1;
constexpr int64_t kArenaIndex = 4;
constexpr int64_t kCarnivalIndex = 6;
constexpr int64_t kBeastHuntIndex = 10;
// The reminder-slot queue of the timed activities.
constexpr int kActivityReminders = 3;
// The daily-list type of the city siege.
constexpr int64_t kSiegeType = 27;
constexpr int kJoinedMsg = 58000;
constexpr int kGmNoticeMsg = 13;

// The store-review build hides the arena's daily window entirely.
bool hiddenForReview(int64_t index) { return Game_IOS_DEBUG && index == kArenaIndex; }

void setSiegeOpen(bool open) {
    setWCZBbOpen(open);
    Update_JiaZu_WCZB();
}

// The HUD activity button's dot and the timed tab's cells, once a frame from the last day-activity
// state: the dot reads every entry of the daily list and its visited date.
void refreshActivityDot() {
    markScreenChanged("refreshActivityDot", [] {
        activityHudHooks().functionTipsShow(hudtag::kDaily, CheckRedDot());
        updateAcitivityElementPanel();
    });
}

// The daily-list rows of the city siege that name this index.
std::vector<const DataRow*> siegeRowsOf(int64_t index) {
    std::vector<const DataRow*> out;
    for (const DataRow* row : dailyActivityRows()) {
        if (row->integer("timeHuodong") == index && row->integer("dwType") == kSiegeType) {
            out.push_back(row);
        }
    }
    return out;
}

ActBattle_RankLine rankLine(const netData::SingleBossRoolInfo& info) {
    return {Return_UTF8_Name(info.szname()), info.damage()};
}

}  // namespace

void CallBack_9_49(const netData::stSendDayActivitys& msg) {
    // Asked before this snapshot is stored. Only the first one seeds the reminder queue; later
    // changes reach the queue through CallBack_9_48.
    const bool first = !dayActivitySnapshotArrived();
    std::vector<DayActivity_Entry> entries;
    entries.reserve(static_cast<size_t>(msg._activity_size()));
    for (const netData::stActivityState& a : msg._activity()) {
        // A hidden entry is dropped before anything else sees it: it reaches neither the stored
        // state nor the reminders.
        if (hiddenForReview(a._index())) continue;
        entries.push_back({a._index(), a._isopen(), a._entertime()});
        if (first) activityHudHooks().keyEventTips(kActivityReminders, a._index(), a._isopen());
        // The flag is passed on because the stored state is still the previous one inside this
        // loop; without an argument g_CarnivalKill would go by that.
        if (a._index() == kCarnivalIndex) g_CarnivalKill(a._isopen());
        if (a._index() == kSiegeIndex) setSiegeOpen(a._isopen());
    }
    replaceDayActivities(std::move(entries));
    refreshActivityDot();
}

void CallBack_9_48(const netData::stNoticeActivityState& msg) {
    const int64_t index = msg._index();
    const bool open = msg.is_open();
    if (hiddenForReview(index)) return;
    activityHudHooks().keyEventTips(kActivityReminders, index, open);
    setDayActivityOpen(index, open);
    // Just the number of matching rows matters below. With two rows a closing runs Order_WCZB and
    // setSiegeOpen twice each; with none it runs neither. The snapshot handler goes by kSiegeIndex
    // instead of the table.
    const std::vector<const DataRow*> siegeRows = siegeRowsOf(index);
    if (!open) {
        // A closing that gets this far closes the world-battle panel whatever its index is.
        CloseUI_ActBattleView();
        for (size_t i = 0; i < siegeRows.size(); ++i) Order_WCZB();
    }
    for (size_t i = 0; i < siegeRows.size(); ++i) setSiegeOpen(open);
    refreshActivityDot();
    if (index == kBeastHuntIndex && open) sendActMsg_BeastHuntRestTime();
    if (index == kCarnivalIndex) g_CarnivalKill(open);
}

void CallBack_9_25(const netData::stQueryJoinDayActivity_Ret& msg) {
    // Refusals are silent: the server's move onto the event map is the answer that matters.
    if (msg.error_code() == 0) pushMsg(kJoinedMsg);
}

void CallBack_9_30(const netData::stGmChatNotice& msg) {
    pushMsg(kGmNoticeMsg, Return_UTF8(msg.sznotice()));
}

// Keeps the server's order and takes the own place from the message, setting it only when the
// field is present, so that an absent place stays distinct from a number.
ActBattle_RankData bossRoomRank(const netData::stBossRoomRank& msg) {
    ActBattle_RankData data;
    if (msg.has_myrankno()) data.myRankNo = msg.myrankno();
    data.myInfo = rankLine(msg.myinfo());
    const size_t sent = static_cast<size_t>(msg.playersinfo_size());
    const size_t kept = std::min(sent, kActBattleRankRows);
    if (kept < sent) {
        engine::logWarn(kTag, "2-104: ", sent, " players in the damage ranking; the first ", kept, " are kept");
    }
    data.playersInfo.reserve(kept);
    for (size_t i = 0; i < kept; ++i) data.playersInfo.push_back(rankLine(msg.playersinfo(static_cast<int>(i))));
    return data;
}

// Sorts positions rather than entries, then walks the sorted order to fill the lines and find the
// own place. Points 50, 80, 80 for A, B, C give the order B, C, A, so a role named C gets place 2.
ActBattle_RankData jsBattleRank(const netData::stJSBattleInfo& msg, const std::string& myName) {
    ActBattle_RankData data;
    data.myInfo = {myName, msg._mypoint()};
    // The named entries by their place in the message, sorted by points with equal points in
    // message order; names are converted only for the lines kept and while the own place is
    // looked for.
    std::vector<int> order;
    order.reserve(static_cast<size_t>(msg.infos_size()));
    for (int i = 0; i < msg.infos_size(); ++i) {
        if (msg.infos(i).has_szname()) order.push_back(i);
    }
    // Equal points compare as false both ways, which leaves their order to the stable sort.
    std::stable_sort(order.begin(), order.end(),
                     [&msg](int a, int b) { return msg.infos(a)._point() > msg.infos(b)._point(); });
    const size_t kept = std::min(order.size(), kActBattleRankRows);
    if (kept < order.size()) {
        engine::logWarn(kTag, "28-60: ", order.size(), " players in the points ranking; the first ", kept,
                        " are kept");
    }
    data.playersInfo.reserve(kept);
    // Runs over the whole order, since the own place may lie beyond the kept lines. With 150
    // entries and the own name at position 120 from zero, 100 lines are stored and the place
    // becomes 121.
    for (size_t place = 0; place < order.size(); ++place) {
        const netData::JSBattleRankInfo& info = msg.infos(order[place]);
        if (place < kept) {
            data.playersInfo.push_back({Return_UTF8_Name(info.szname()), info._point()});
            // The first match wins: a later line with the same name leaves the place alone.
            if (!data.myRankNo && data.playersInfo.back().szName == myName) {
                data.myRankNo = static_cast<int64_t>(place) + 1;
            }
        } else if (data.myRankNo) {
            // Reached only past the kept lines; a known place leaves nothing more to look for, so
            // the remaining names are not converted.
            break;
        } else if (Return_UTF8_Name(info.szname()) == myName) {
            data.myRankNo = static_cast<int64_t>(place) + 1;
            break;
        }
    }
    return data;
}

void CallBack_2_104(const netData::stBossRoomRank& msg) { UpdateUI_ActBattleView(bossRoomRank(msg)); }

void CallBack_28_60(const netData::stJSBattleInfo& msg) {
    const Actor_Data* me = Player_GetPlayers();
    if (!me) engine::logWarn(kTag, "28-60: no main role, the ranking has no own name");
    UpdateUI_ActBattleView(jsBattleRank(msg, me ? me->Name : std::string()));
    // Only the time comes from this message; the zeros fill the places of the monster counts.
    UpdateTimeMonster(msg.lefttime(), 0, 0);
}

void Activity_RegisterMsg() {
    bindMsg(9, 49, CallBack_9_49, {"CallBack_9_49", kRegistrar});
    bindMsg(9, 48, CallBack_9_48, {"CallBack_9_48", kRegistrar});
    bindMsg(9, 30, CallBack_9_30, {"CallBack_9_30", kRegistrar});
    bindMsg(9, 25, CallBack_9_25, {"CallBack_9_25", kRegistrar});
    bindMsg(2, 104, CallBack_2_104, {"CallBack_2_104", kRegistrar});
    // The number 114 becomes the name CallBack_2_114. The handler is looked up while the registrar
    // runs, so its name has to be registered before that.
    for (int b : kDreamlandReplies) {
        const std::string name = "CallBack_2_" + std::to_string(b);
        bindMsg(2, b, findHandler(name), {name, kRegistrar});
    }
}

void registerActivityMsgModule() {
    addModules("activities", [] {
        defineModule("src/Activity/ActivityMsg", [] {
            registerRegistrar(kRegistrar, Activity_RegisterMsg);
            registerHandler("CallBack_9_49", CallBack_9_49);
            registerHandler("CallBack_9_48", CallBack_9_48);
            registerHandler("CallBack_9_30", CallBack_9_30);
            registerHandler("CallBack_9_25", CallBack_9_25);
            registerHandler("CallBack_2_104", CallBack_2_104);
            // From here on the handlers are registered by name only; Activity_RegisterMsg does not
            // bind them.
            registerHandler("CallBack_28_60", CallBack_28_60);
            registerHandler("CallBack_9_46", CallBack_9_46);
            registerHandler("CallBack_9_47", CallBack_9_47);
            registerHandler("CallBack_9_68", CallBack_9_68);
            registerHandler("CallBack_28_166", CallBack_28_166);
            registerHandler("CallBack_28_176", CallBack_28_176);
            registerHandler("CallBack_28_177", CallBack_28_177);
            registerHandler("CallBack_28_171", CallBack_28_171);
            registerHandler("CallBack_28_172", CallBack_28_172);
        });
    });
}

}  // namespace client
