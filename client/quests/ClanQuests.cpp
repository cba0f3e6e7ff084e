/*
 * Keeps one shared clan quest record in step with the server's messages and mirrors it into the
 * tracked quest list. A 9-80 is first checked against the tables, then written into the record,
 * and Update_JiaZuMission acts on the record's state: dialog, entry, walk or removal. 9-86 and the
 * bag count change only the progress number, through refreshEntries. The flag g_walk carries over
 * between messages: the states at the NPC and at a ring's end raise it, and the next ring in
 * progress uses it up.
 */
#include "client/quests/ClanQuests.h"

#include <algorithm>
#include <optional>
#include <string>

#include "about_logic_3.pb.h"
#include "about_quest_1.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestArrival.h"
#include "client/quests/QuestNpcs.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/world/Actors.h"
#include "client/world/AppearMsg.h"
#include "client/world/AreaTeleport.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/ValueMsg.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr int kClaimRefusedBase = 145001;
constexpr int kAcceptRefusedBase = 146001;
constexpr int kReplySuccess = 1;
constexpr int kCollectHandIn = 2;
constexpr const char* kAcceptedToast = "新家族任务:接取新任务";
constexpr int64_t kToastHeight = 30;

// Raised by atNpc and endRing and lowered once a ring in progress has been applied, so further
// 9-80 messages for the same ring update the entry without starting the walk again.
bool g_walk = false;
int g_syncs = 0;

const Actor_Data* role() { return Player_GetPlayers(); }
bool inClan() {
    const Actor_Data* r = role();
    // A missing role, an absent ClanID and a ClanID of 0 all count as being in no clan.
    return r && r->ClanID.value_or(0) != 0;
}
bool isClan(const Mission_Track_Data& e) { return e.MissionCategory == JiaZuLine; }

// The clan NPC's placement row, or null (logged).
const DataRow* clanNpc() {
    const DataRow* row = questRow("mydb_npcgen_tbl", getJiaNpc_Id());
    if (!row) engine::logWarn(kTag, "clan NPC ", getJiaNpc_Id(), " has no row");
    return row;
}
int64_t clanNpcMap() {
    const DataRow* row = clanNpc();
    // Map 0 stands for an NPC without a row, so the record gets a number in either case.
    return row ? row->integer("MapID") : 0;
}

// The key of the clan quest row of the quest and group; nothing when none matches.
std::optional<int64_t> clanQuestRow(int64_t questId, int64_t group) {
    const DataTable* t = findDataTable("mydb_questclaninfo_tbl");
    if (!t) return std::nullopt;
    // The table is keyed by neither value, so the rows are scanned, and the first one matching
    // both quest and group wins.
    for (const auto& [key, row] : t->rows) {
        if (row.integer("QuestId") == questId && row.integer("nGroup") == group) return key;
    }
    return std::nullopt;
}

// Without an underscore find gives npos and substr keeps the whole name: "Wolf_12" becomes "Wolf",
// and "Wolf" stays as it is.
std::string beforeUnderscore(const std::string& name) { return name.substr(0, name.find('_')); }

// The rows a 9-80 ring reads: its clan quest row, and the monster of a kill ring in progress
// or the item of an accepted collect ring.
struct RingRows {
    int64_t index = 0;
    int64_t type = 0;
    // Null unless the ring is a kill ring in progress, so fillRecord tests it before taking a name
    // or a cell from it.
    const DataRow* monster = nullptr;
    const DataRow* item = nullptr;
};

// Nothing (with a log line) when the quest's row or its monster or item has none.
std::optional<RingRows> ringRows(const netData::stClanQuestInfoPB& msg) {
    const std::optional<int64_t> index = clanQuestRow(msg.nquestid(), msg.ngroup());
    if (!index) {
        engine::logWarn(kTag, "clan quest ", msg.nquestid(), " of group ", msg.ngroup(),
                        " has no row; ignored");
        return std::nullopt;
    }
    // clanQuestRow has just found this key in the same table, which is what the direct dereference
    // relies on.
    RingRows rows{*index, questRow("mydb_questclaninfo_tbl", *index)->integer("QuestType")};
    const int64_t status = msg.queststatus();
    if (rows.type == KillMonster && status == JiaZuContinue) {
        // ncollectitemid is a monster id for a kill ring and an item id for a collect ring, so the
        // ring type decides which table it is looked up in. A kill ring in another state skips the
        // lookup and is accepted without a monster row.
        rows.monster = questRow("wx2_mydb_monster_tbl", msg.ncollectitemid());
        if (!rows.monster) {
            engine::logWarn(kTag, "clan kill ring: monster ", msg.ncollectitemid(),
                            " has no row; ignored");
            return std::nullopt;
        }
    } else if (rows.type == CollectMaterial && status != JiaZuNoAchieve) {
        rows.item = questRow("mydb_item_base_tbl", msg.ncollectitemid());
        if (!rows.item) {
            engine::logWarn(kTag, "clan collect ring: item ", msg.ncollectitemid(),
                            " has no row; ignored");
            return std::nullopt;
        }
    }
    return rows;
}

// Writes a checked message into the shared record. Fields that a branch below does not assign keep
// what the record held before, so a new per-ring field needs a value on each path that uses it.
void fillRecord(const netData::stClanQuestInfoPB& msg, const RingRows& rows) {
    const int64_t status = msg.queststatus();
    const bool accepted = status != JiaZuNoAchieve;
    JiaZuMisInfo& r = getJiaZuMisInfo();
    r.filled = true;
    // An accepted ring is shown one higher than curcirclenum, so 4 becomes ring 5. A ring not yet
    // accepted is shown as 0.
    r.surplusNum = accepted ? int64_t{msg.curcirclenum()} + 1 : 0;
    r.totalCirNum = msg.ntotalcirclenum();
    r.nQuestId = msg.nquestid();
    r.ShouldMonsterNum = msg.ntotalcount();
    r.byQuestStatus = status;
    r.QuestLevel = msg.ngroup();
    r.Index = rows.index;
    // Cleared here and set to 1 by addOrUpdateEntry when it replaces an existing entry, so a ring
    // inserted after this call carries 0.
    r.DisplayKilMonsterAni = 0;
    r.YouXianCategory = JiaZuLine;
    r.MissionCategory = JiaZuLine;
    r.b_EnterGame = false;
    // Update_CheckItemNum reads this id again later to count a collect ring's item in the bag.
    r.IconId = msg.ncollectitemid();
    r.MissionTargetType = rows.type;
    if (rows.type == KillMonster) {
        if (rows.monster) {
            r.TargetName = beforeUnderscore(rows.monster->text("MonsterName"));
            r.MonsterId = msg.ncollectitemid();
            r.MapID = rows.monster->integer("MapID");
            r.szMapPoint = {rows.monster->integer("PointX"), rows.monster->integer("PointY")};
        } else if (accepted) {
            // Accepted but no longer in progress: the target is the clan NPC, so the map is its
            // map and no monster cell is set.
            r.MapID = clanNpcMap();
        }
        r.NowMonsterNum = msg.nfinishcount();
    } else if (rows.type == CollectMaterial) {
        if (rows.item) {
            r.TargetName = rows.item->text("szName");
            // A collect ring has no place of its own. Map -1 and cell 0, 0 replace the coordinates
            // a kill ring may have left in the record.
            r.MapID = -1;
            r.szMapPoint = {0, 0};
        }
        // While collecting, progress is what the bag holds now, not the count in the message. In
        // the other states the server's count is used.
        r.NowMonsterNum = status == JiaZuContinue ? Item_GetItemNumByModelID(msg.ncollectitemid())
                                                  : msg.nfinishcount();
    }
}

// The record replaces the clan entry of its quest, or goes into the list.
void addOrUpdateEntry() {
    JiaZuMisInfo& r = getJiaZuMisInfo();
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    // Runs from the back because Exit_JiaZuMission, called below, erases from this same list. The
    // bound check on the next line skips indexes that the erasure has left past the end.
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size() || !isClan(list[i])) continue;
        if (list[i].nQuestId == r.nQuestId) {
            // Set before the copy, so that the entry and its tracker row carry it too.
            r.DisplayKilMonsterAni = 1;
            list[i] = r;
            copyToTrackerRow(i);
            // The list counts from 0 and the tracker from 1, so index 2 redraws row 3.
            UpdateUI_Mission_Item(static_cast<int>(i) + 1);
            return;
        }
        // A different quest of the same group takes the old one's place: with quest 100 of group 3
        // tracked and quest 101 of group 3 in the record, all clan entries go and the record is
        // inserted after the loop.
        if (list[i].QuestLevel == r.QuestLevel) Exit_JiaZuMission();
    }
    insertTrackedMission(r);
    Change_Mission_UI();
}

// The dialog gets a copy whose quest id is the key of the clan quest row. The record itself keeps
// the server's quest id, which addOrUpdateEntry needs to find the matching entry.
Mission_Track_Data dialogData() {
    Mission_Track_Data d = getJiaZuMisInfo();
    d.nQuestId = getJiaZuMisInfo().Index;
    return d;
}

// A ring to accept or to hand in at the NPC: its dialog when the player clicked the NPC.
void atNpc(int mode) {
    if (touchJiaZuNpc()) {
        // The click is used up before the dialog opens, so another message in the same state does
        // not open it again.
        setTouchJiaZuNpc(false);
        UI_New_Mission_Reward(dialogData(), mode, kClanNpcId, getJiaNpc_Id(), {});
    }
    addOrUpdateEntry();
    g_walk = true;
}

// GotRwd and End: the ring's entry goes (the next ring's 9-80 brings the next one).
void endRing(bool askNext) {
    if (askNext) SendMsg_9_83();
    // Raised before the early return below, so the next ring in progress walks even when no clan
    // entry was tracked.
    g_walk = true;
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    const auto entry = std::find_if(list.begin(), list.end(), isClan);
    if (entry == list.end()) return;
    // Worked out before eraseTracked removes the entry this iterator points at. Ring 5 of 20
    // leaves rings to do, ring 20 of 20 does not.
    const bool ringsLeft = entry->surplusNum < entry->totalCirNum;
    if (askNext && ringsLeft) Mission_FlyTouchNpc();
    eraseTracked(isClan);
    Mission_CompleteAni();
    Clear_Ani_ZhiXian();
    Change_Mission_UI();
    Clear_Ani_JiaZuNpc();
}

// Every clan entry the predicate picks takes count as the record's progress and is replaced
// with the record, on its tracker row too.
void refreshEntries(bool (*which)(const Mission_Track_Data&), int64_t count) {
    // The predicate is a plain function pointer, so the lambdas passed in cannot capture anything
    // and must decide from the entry alone.
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    for (size_t i = 0; i < list.size(); ++i) {
        if (!isClan(list[i]) || !which(list[i])) continue;
        // The record takes the count only when an entry matches. With no match both the record and
        // the list stay as they are.
        getJiaZuMisInfo().NowMonsterNum = count;
        list[i] = getJiaZuMisInfo();
        copyToTrackerRow(i);
        UpdateUI_Mission_Item(static_cast<int>(i) + 1);
    }
}

// Asks for a teleport to the cell in the NPC's placement row. The outcome arrives separately as
// 2-68.
void sendFlyToClanNpc(const DataRow& npc) {
    netData::stMomentMove m;
    m.set_dwmapid(static_cast<int32_t>(npc.integer("MapID")));
    m.set_dwnpcid(static_cast<int32_t>(getJiaNpc_Id()));
    m.set_swx(static_cast<int32_t>(npc.integer("PointX")));
    m.set_swy(static_cast<int32_t>(npc.integer("PointY")));
    m.set_dwtargettype(kFlyToNpc);
    send_msg(make_cmd(2, 141), m);
}

}  // namespace

// Expects a filled record. It is run for each accepted 9-80 and again by JiaZuMission_AddorErase,
// so every state has to bear being applied more than once.
void Update_JiaZuMission() {
    JiaZuMisInfo& r = getJiaZuMisInfo();
    switch (r.byQuestStatus) {
        case JiaZuNoAchieve: atNpc(JiaZuAchieve); return;
        case JiaZuContinue:
            // With a walk about to start, a click still noted would open a dialog in a later
            // state, so it is dropped here.
            if (g_walk && touchJiaZuNpc()) setTouchJiaZuNpc(false);
            addOrUpdateEntry();
            if (g_walk) {
                // Only a kill ring has a monster's cell to walk to. A collect ring lowers the flag
                // without walking.
                if (r.MissionTargetType == KillMonster) {
                    Player_RunMap_To(GameScene_GetNowMapID(), static_cast<int>(r.MapID),
                                     Player_GetMainRole(), r.szMapPoint.x, r.szMapPoint.y, false,
                                     true, false, false, 1, true, JiaZuLine);
                }
                g_walk = false;
            }
            return;
        case JiaZuFinished: atNpc(JiaZuCompleted); return;
        case JiaZuGotRwd: endRing(true); return;
        case JiaZuEnd: endRing(false); return;
        default:
            // An unknown state leaves the list and the pending walk untouched.
            engine::logWarn(kTag, "clan quest state ", r.byQuestStatus, " is not known; ignored");
    }
}

void DisPlay_JiaZuMission() {
    JiaZuMisInfo& r = getJiaZuMisInfo();
    // From here on JiaZuMission_AddorErase takes the record for a real one and applies it through
    // Update_JiaZuMission.
    r.filled = true;
    r.MissionCategory = JiaZuLine;
    r.YouXianCategory = JiaZuLine;
    r.MapID = clanNpcMap();
    r.byQuestStatus = JiaZuNoAchieve;
    r.surplusNum = 0;
    r.totalCirNum = kClanRingCount;
    // CallBack_9_80 recognises the placeholder by this id and removes it before the first real
    // ring is written.
    r.nQuestId = kClanPlaceholderQuest;
    r.b_EnterGame = true;
    g_walk = false;
    // Goes straight to the list instead of through Update_JiaZuMission, so no dialog opens and the
    // walk flag stays down.
    addOrUpdateEntry();
}

void Exit_JiaZuMission() {
    eraseTracked(isClan);
    Clear_Ani_ZhiXian();
    Change_Mission_UI();
    Clear_Ani_JiaZuNpc();
}

void Clear_Ani_JiaZuNpc() {
    removeFirstNpcMark(getJiaNpc_Id(), {kQuestAvailableMark, kQuestHandInMark, kQuestRunningMark});
}

int jiaZuMissionSyncCount() { return g_syncs; }

// Brings the tracked list in line with the role's clan: outside a clan the entries go, inside one
// the record is applied, or the placeholder shown once the level is reached. Calls made before
// there is a role are counted but change nothing.
void JiaZuMission_AddorErase() {
    ++g_syncs;
    if (!role()) return;
    if (!inClan()) {
        Exit_JiaZuMission();
        return;
    }
    JiaZuMisInfo& r = getJiaZuMisInfo();
    if (!r.filled) {
        if (mainRoleLevel() >= kClanQuestLevel) DisPlay_JiaZuMission();
        return;
    }
    Update_JiaZuMission();
}

void Update_CheckItemNum() {
    if (mainRoleLevel() < kClanQuestLevel || !inClan()) return;
    JiaZuMisInfo& r = getJiaZuMisInfo();
    if (r.IconId == 0) return;
    // The count is taken for the record's id whatever the ring type. The predicate then admits
    // only collect rings in progress, so a kill ring's entry, whose id names a monster, is left
    // alone.
    refreshEntries(
        [](const Mission_Track_Data& e) {
            return e.MissionTargetType == CollectMaterial && e.byQuestStatus == JiaZuContinue;
        },
        Item_GetItemNumByModelID(r.IconId));
}

// Besides answering, it prepares the ring numbers as 0 of 20. Below the level they are reset on
// each call, even for a clan member; outside a clan only when the record has not been filled yet.
bool Ret_HaveJiaZuClan() {
    JiaZuMisInfo& r = getJiaZuMisInfo();
    auto setRings = [&r] {
        r.filled = true;
        r.surplusNum = 0;
        r.totalCirNum = kClanRingCount;
    };
    if (mainRoleLevel() < kClanQuestLevel) {
        setRings();
        return false;
    }
    if (!inClan()) {
        if (!r.filled) setRings();
        return false;
    }
    return true;
}

void Click_GoBtn_MRBZ() {
    const DataRow* npc = clanNpc();
    if (!npc) return;
    sendFlyToClanNpc(*npc);
    Mission_ClickNpc(true, npc->integer("MapID"));
}

void CallBack_9_80(const netData::stClanQuestInfoPB& msg) {
    // All lookups come before any change, so a message without its rows leaves the record and the
    // list as they were.
    const std::optional<RingRows> rows = ringRows(msg);
    if (!rows) return;
    // Has to come before fillRecord, which overwrites the quest id that marks the placeholder.
    if (getJiaZuMisInfo().nQuestId == kClanPlaceholderQuest) Exit_JiaZuMission();
    fillRecord(msg, *rows);
    // Outside a clan the record is still filled, but the list is updated only while First_bGameIn
    // is set.
    if (!First_bGameIn && !inClan()) return;
    Update_JiaZuMission();
}

void CallBack_9_82(const netData::stGetCQuestRwdRet& msg) {
    if (msg.retcode() != kReplySuccess) pushMsg(sysMsgIdOfCode(kClaimRefusedBase, msg.retcode()));
}

void CallBack_9_85(const netData::stAcceptClanQuestRet& msg) {
    if (msg.retcode() != kReplySuccess) {
        pushMsg(sysMsgIdOfCode(kAcceptRefusedBase, msg.retcode()));
        return;
    }
    // Only the toast is queued here. The tracked entry changes when a 9-80 brings the new state.
    getMissionAni().push_back({.category = JiaZuLine,
                               .MissionName = kAcceptedToast,
                               .Offset_height = kToastHeight,
                               .Mission_category = JiaZuLine});
}

// Only the count is read, so it goes to every clan entry that is not a collect ring. Collect rings
// take theirs from the bag in Update_CheckItemNum.
void CallBack_9_86(const netData::stCQuestUpdateFinishCnt& msg) {
    refreshEntries(
        [](const Mission_Track_Data& e) { return e.MissionTargetType != CollectMaterial; },
        msg.nfinishcount());
}

void SendMsg_9_81(int64_t level) {
    netData::stGetCQuestReward m;
    m.set_questlevel(static_cast<int32_t>(level));
    send_msg(make_cmd(9, 81), m);
}

void SendMsg_9_84() { send_msg(make_cmd(9, 84)); }

void SendMsg_9_88(const Mission_Track_Data& entry) {
    if (entry.MissionCategory != JiaZuLine || entry.MissionTargetType != CollectMaterial) return;
    netData::stCQuestCollecFinish m;
    m.set_type(kCollectHandIn);
    send_msg(make_cmd(9, 88), m);
}

bool clanWalkPending() { return g_walk; }

void loadClanQuestMsgs() {
    registerHandler("CallBack_9_80", CallBack_9_80);
    registerHandler("CallBack_9_82", CallBack_9_82);
    registerHandler("CallBack_9_85", CallBack_9_85);
    registerHandler("CallBack_9_86", CallBack_9_86);
}

// Clears only the walk flag and the call counter. The record and the tracked list are not touched
// here.
void resetClanQuests() {
    g_walk = false;
    g_syncs = 0;
}

}  // namespace client
