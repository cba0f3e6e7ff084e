/*
 * Turns the messages of the bounty loop and the branch guide quests into changes of the shared
 * tracked-mission list, the HUD and the NPC dialogs. loadBountyQuestMsgs binds the five handlers
 * by name. A 9-57 first refreshes the ring counters, then its state decides about NPC marks,
 * dialogs, the walk and the tracked entry; 9-59 removes that entry once the ring is handed in.
 * Branch quests arrive in bulk with 9-41 and leave through 9-67. Between messages the code here
 * keeps just a walk flag and two counters of its own.
 */
#include "client/quests/BountyQuests.h"

#include <vector>

#include "about_quest.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/hud/HudCalls.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestArrival.h"
#include "client/quests/QuestNpcs.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "client/world/NpcClick.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr int64_t kFullRingCount = 10;
constexpr int kAcceptMode = 8;
constexpr int kHandInMode = 1;
constexpr int64_t kBranchInProgress = 1;
constexpr int64_t kBranchDone = 2;

// Armed by the known 9-57 states other than taken and spent by the next taken message, so further
// taken messages for the same ring do not start the walk again. It starts false: a ring that is
// already taken when the first message comes causes no walk.
bool g_walk = false;
int64_t g_ringNow = 0;
int64_t g_ringCount = kFullRingCount;

// The message's surplusnum is used as the rings done and totalcirnum as the rings left. In
// mid-loop the current ring is in neither number, hence the added one: 3 done and 6 left give ring
// 4 of 10. With 10 left the sum is already the full count, so 0 done gives 0 of 10 while the ring
// is offered and 1 of 10 once it is taken.
void setActivityNumbers(const netData::stNewLoopQuestRet& msg) {
    const int64_t done = msg.surplusnum();
    const int64_t left = msg.totalcirnum();
    if (done == kFullRingCount || left == kFullRingCount) {
        g_ringNow = msg.queststate() == BountyOffered && done == 0 ? 0 : done + 1;
        g_ringCount = left + done;
    } else {
        g_ringNow = done + 1;
        g_ringCount = left + done + 1;
    }
    // Comes after both counters are stored, so a panel that reads them through the getters below
    // sees the new pair.
    updateAcitivityElementPanel();
}

// A message can come without a ring, with quest id 0, and must then add nothing to the tracked
// list. The callers need no check of their own.
void updateEntry(const netData::stNewLoopQuestRet& msg, bool noEffect) {
    if (msg.nquestid() == 0) {
        engine::logInfo(kTag, "bounty state ", msg.queststate(), " without a ring; no entry");
        return;
    }
    InsertOrUpdate_MissionTotal(msg.nquestid(), msg.monid(), msg.monnum(), msg.curdienum(),
                                msg.surplusnum(), msg.totalcirnum(), msg.dwmapid(),
                                msg.queststate(), noEffect);
}

void clearNpcMarks() { removeNpcMarks(kBountyNpc, kQuestRingMark); }

// The value lands in nQuestId but is not always a quest id: the offer passes the role's level, the
// hand-in passes the ring's quest id.
Mission_Track_Data bountyDialogData(int64_t value) {
    Mission_Track_Data d;
    d.MissionCategory = RewardLine;
    d.nQuestId = value;
    return d;
}

// The target map comes from the message, the target point from the monster's table row. Without a
// row there is no point to walk to and the walk is dropped for good, since the caller clears
// g_walk either way.
void walkToRingMonster(const netData::stNewLoopQuestRet& msg) {
    const DataRow* monster = questRow("wx2_mydb_monster_tbl", msg.monid());
    if (!monster) {
        engine::logWarn(kTag, "bounty ring ", msg.nquestid(), ": monster ", msg.monid(),
                        " has no row; no walk");
        return;
    }
    Player_RunMap_To(GameScene_GetNowMapID(), msg.dwmapid(), Player_GetMainRole(),
                     monster->integer("PointX"), monster->integer("PointY"), false, true, false,
                     false, 1, true, RewardLine);
}

bool isBranch(const Mission_Track_Data& e) { return e.MissionCategory == BraLine; }

// These three fields change together. The in-progress case of applyBranchQuest sets the same three
// back, so a field added here needs its counterpart there.
void makeClaimable(Mission_Track_Data& e) {
    e.bGetReward = 1;
    e.YouXianCategory = -1;
    e.byState = kBranchDone;
}

// One branch quest of 9-41, with its row of the guide table, against the tracked list. The
// list holds each branch quest at most once (every insertion below looks for the id first),
// so a walk costs at most the guide table's rows, however long the message.
void applyBranchQuest(const netData::stBranchQuest& b, const DataRow* row) {
    const std::string toast = "新支线任务:" + row->text("TaskDescription");
    Mission_Track_Data e;
    e.nQuestId = b.nquestid();
    e.MissionCategory = BraLine;
    e.YouXianCategory = BraLine;
    e.nComNums = b.ncomnums();
    e.byState = b.bystate();
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    // With nothing tracked there is no id to look for, so the entry goes straight in at index 0.
    if (list.empty()) {
        if (e.byState == kBranchDone) makeClaimable(e);
        Fun_Insert_Mission(list, 0, e, toast, getEnterGame(), BraLine);
        return;
    }
    bool found = false;
    for (size_t i = list.size(); i-- > 0;) {
        Mission_Track_Data& x = list[i];
        if (!isBranch(x)) continue;
        if (x.nQuestId != b.nquestid()) {
            // On the way to the matching entry, done branch quests with other ids get their
            // UpdatePlayAni set as well.
            if (x.byState == kBranchDone) x.UpdatePlayAni = 1;
            continue;
        }
        if (b.bystate() == kBranchDone) {
            found = true;
            // Compares with the state stored so far: a quest going from 1 to 2 gets 0, a repeated
            // 2 gets 1. The copy below takes the value along.
            x.UpdatePlayAni = x.byState == kBranchDone ? 1 : 0;
            // x refers into the list and is invalid after the erase, so the entry is copied first
            // and the loop ends once the copy has been handed on.
            Mission_Track_Data copy = x;
            makeClaimable(copy);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            AddMission_Item(copy, getT_MissionItem(), toast);
            break;
        }
        if (b.bystate() == kBranchInProgress) {
            found = true;
            x.bGetReward = 0;
            x.YouXianCategory = BraLine;
            x.byState = kBranchInProgress;
            x.nComNums = b.ncomnums();
            copyToTrackerRow(i);
            for (size_t j = 0; j < list.size(); ++j) {
                if (j != i && isBranch(list[j]) && list[j].UpdatePlayAni == 0) {
                    list[j].UpdatePlayAni = 1;
                }
            }
        }
    }
    if (found) return;
    // Reached when no entry has the id. A state other than in progress or done adds nothing here.
    if (e.byState == kBranchInProgress) {
        insertTrackedMission(e);
    } else if (e.byState == kBranchDone) {
        makeClaimable(e);
        AddMission_Item(e, list, toast);
    }
}

// Marks the first branch quest in the list while the role's level is too low for the tracked main
// quest. If that quest needs level 35, a role of level 34 gets the mark and one of level 35 does
// not. Old marks are cleared before the early returns, so none survives when the main quest or its
// row is not found.
void markLevelLockedBranch() {
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    for (Mission_Track_Data& e : list) e.ForeverPlayAni = 0;
    const std::optional<size_t> main = Find_ZhuXianMission();
    if (!main) return;
    const DataRow* q = questRow("mydb_questinfo_tbl", list[*main].dwID);
    if (!q || mainRoleLevel() >= q->integer("dwLvNeed")) return;
    for (Mission_Track_Data& e : list) {
        if (isBranch(e)) {
            e.ForeverPlayAni = 1;
            return;
        }
    }
}

}  // namespace

int64_t getRiChang_surplusNum() { return g_ringNow; }
int64_t getRiChang_totalCirNum() { return g_ringCount; }
bool bountyWalkPending() { return g_walk; }

void CallBack_9_57(const netData::stNewLoopQuestRet& msg) {
    setActivityNumbers(msg);
    // Read once at the top; the cases that answer the click then clear the flag, so one click
    // opens a dialog for one message and later updates do not reopen it.
    const bool touched = touchRiChangNpc();
    switch (msg.queststate()) {
        case BountyOffered:
            g_walk = true;
            if (touched) {
                setTouchRiChangNpc(false);
                // Without a ring there is no reward to show, so the NPC's plain dialog opens
                // instead.
                if (msg.nquestid() != 0) {
                    UI_New_Mission_Reward(bountyDialogData(mainRoleLevel()), kAcceptMode,
                                          kBountyNpc, kBountyNpc, {});
                } else {
                    UI_Mission_MoRenDLG(kBountyNpc);
                }
            } else {
                clearNpcMarks();
                setRichangState(1);
            }
            updateEntry(msg, false);
            return;
        case BountyTaken: {
            clearNpcMarks();
            setRichangState(0);
            if (g_walk) {
                walkToRingMonster(msg);
                g_walk = false;
            }
            updateEntry(msg, false);
            if (touched) {
                setTouchRiChangNpc(false);
                // The dialog here belongs to the NPC in the ring's szEndNpcList, not to the bounty
                // NPC, so it needs the ring's row. The click counts as used even when the row is
                // absent.
                const DataRow* ring = questRow("mydb_Sse_tbl", msg.nquestid());
                if (ring) {
                    UI_Mission_MoRenDLG(ring->integer("szEndNpcList"));
                } else {
                    engine::logWarn(kTag, "bounty ring ", msg.nquestid(), " has no row");
                }
            }
            return;
        }
        case BountyKillsDone:
            g_walk = true;
            clearNpcMarks();
            setRichangState(0);
            if (touched) {
                setTouchRiChangNpc(false);
                // The entry is brought up to date before the dialog opens, with noEffect set
                // because the dialog follows at once; without a click the same update runs with
                // noEffect false.
                updateEntry(msg, true);
                UI_New_Mission_Reward(bountyDialogData(msg.nquestid()), kHandInMode,
                                      kBountyNpc, kBountyNpc, {});
            } else {
                updateEntry(msg, false);
            }
            return;
        case BountyNoRing:
            g_walk = true;
            setRichangState(0);
            clearNpcMarks();
            return;
        case BountyNoRingLeft:
            g_walk = true;
            setRichangState(0);
            return;
        default:
            engine::logWarn(kTag, "bounty state ", msg.queststate(), " is not known; ignored");
    }
}

// Returns after the first bounty entry, so the loop never goes on over a list that the erase has
// changed. The getRiMission record is emptied on both ways out.
void CallBack_9_59() {
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].MissionCategory != RewardLine) continue;
        if (list[i].surplusNum + 1 <= list[i].totalCirNum) Mission_FlyTouchNpc();
        // The click may have changed the list; the entry is looked for again.
        eraseTracked([](const Mission_Track_Data& e) { return e.MissionCategory == RewardLine; });
        Mission_CompleteAni();
        getRiMission() = {};
        Clear_Ani_ZhiXian();
        Change_Mission_UI();
        return;
    }
    engine::logInfo(kTag, "bounty ring handed in without a tracked bounty entry");
    getRiMission() = {};
}

void CallBack_9_66() {}

void CallBack_9_41(const netData::stBranchQuestInfo& msg) {
    if (msg._branchquest().empty()) return;
    const DataTable* guide = findDataTable("mydb_GuideQuest_tbl");
    // Quests without a row are neither tracked nor queued as the HUD's guide reminders (a
    // reminder is a row of the guide table, and the queue would otherwise grow with every id a
    // server names): one line for the message, however many.
    size_t rowless = 0;
    int64_t firstRowless = 0;
    // Holds pointers into msg, which stays alive for the whole call; they must not be kept beyond
    // it.
    std::vector<const netData::stBranchQuest*> rowed;
    rowed.reserve(static_cast<size_t>(msg._branchquest().size()));
    for (const netData::stBranchQuest& b : msg._branchquest()) {
        // If the guide table itself is absent, every quest counts as rowless and none is tracked.
        const DataRow* row = guide ? guide->row(b.nquestid()) : nullptr;
        if (!row) {
            if (rowless++ == 0) firstRowless = b.nquestid();
            continue;
        }
        rowed.push_back(&b);
        applyBranchQuest(b, row);
    }
    if (rowless > 0) {
        engine::logWarn(kTag, "9-41: ", rowless, " branch quest(s) without a row (the first ",
                        firstRowless, "); not tracked nor queued as guide reminders");
    }
    // Runs once after the whole message is applied, because it picks the first branch entry of the
    // finished list.
    markLevelLockedBranch();
    changeMissionUiAtFrame();
    for (const netData::stBranchQuest* b : rowed) {
        UpdateKeyEvent_Tips(kTipsGuideQuest, b->nquestid(), b->bystate() == kBranchInProgress);
    }
}

// Codes 0 and 1 both take the quest off the list; any other code leaves the entry as it was. The
// category is compared along with the id, so an entry of another category with the same number
// stays.
void CallBack_9_67(const netData::stGetBranchAward& msg) {
    const int code = msg._coderet();
    if (code != 0 && code != 1) return;
    const int64_t id = msg._questid();
    std::erase_if(getMissionTotal(), [id](const Mission_Track_Data& e) {
        return e.MissionCategory == BraLine && e.nQuestId == id;
    });
    Mission_CompleteAni();
    Clear_Ani_ZhiXian();
    changeMissionUiAtFrame();
}

void loadBountyQuestMsgs() {
    registerHandler("CallBack_9_57", CallBack_9_57);
    registerHandler("CallBack_9_59", CallBack_9_59);
    registerHandler("CallBack_9_66", CallBack_9_66);
    registerHandler("CallBack_9_41", CallBack_9_41);
    registerHandler("CallBack_9_67", CallBack_9_67);
}

// Goes back to 0 of 10 with no walk pending. The tracked entries are not touched here.
void resetBountyQuests() {
    g_walk = false;
    g_ringNow = 0;
    g_ringCount = kFullRingCount;
}

}  // namespace client
