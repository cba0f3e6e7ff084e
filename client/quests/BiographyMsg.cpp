/*
 * Handles the server's four memoir quest messages and the player's request to be taken to a quest.
 * A 9-20 report refreshes the biography model and then the tracked mission list, 9-21 answers an
 * accept, 9-22 removes a handed-in quest and 9-23 opens the completion card. The tracked list is
 * the shared state: entries are found in it by category and quest id, and the mission display is
 * refreshed after a change. Targets are resolved from the quest's state to a map and cell, which
 * serve for walking there and are stored in the tracked entry.
 */
#include "client/quests/BiographyMsg.h"

#include <optional>
#include <string>
#include <vector>

#include "about_activities.pb.h"
#include "about_logic_4.pb.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "client/quests/BiographyCard.h"
#include "client/quests/BiographyData.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"

namespace client {

namespace {

constexpr const char* kTag = "biography";
constexpr const char* kMemoirQuests = "mydb_MemoirQuest_tbl";
constexpr double kOfferStop = 0.3;
constexpr double kOfferPoll = 0.3;
constexpr int64_t kAcceptToastHeight = 50;
// The quest marks over NPCs, looked for in this order when a hand-in clears one.
constexpr int kMarkTags[] = {100, 101, 102};
constexpr int kAcceptMarkTag = 100;
// The sky tower's page of the instance hub.
constexpr int kSkyTowerPage = 4;

// An id of 0 means there is nowhere to go; map is then 0 as well, and walkTo does nothing for it.
struct Target {
    int64_t id = 0;
    int64_t map = 0;
    Mission_Track_Data::Point cell;
};

// The map and cell of an NPC or a monster; nothing (with a log line) without its row.
std::optional<Target> placeOf(const char* table, int64_t id, int64_t questId) {
    const DataRow* row = questRow(table, id);
    if (!row) {
        engine::logWarn(kTag, "memoir quest ", questId, ": target ", id, " has no row in ", table,
                        "; the quest is left as it was");
        return std::nullopt;
    }
    return Target{id, row->integer("MapID"), {row->integer("PointX"), row->integer("PointY")}};
}

// The entry's current target: by state the offering NPC, the hand-in NPC or (a kill quest in
// progress) the monster. An id of 0 is no target; nothing when the target has no row.
std::optional<Target> targetOf(const netData::stMemoirQuestInfo& info, const DataRow& row) {
    // An NPC id in the message wins over the one in the quest's row; 0 in the message means the
    // row decides.
    const int64_t begNpc = info.dwbegnpcid() ? info.dwbegnpcid() : questNumber(row, "dwBegNpcID");
    const int64_t endNpc = info.dwendnpcid() ? info.dwendnpcid() : questNumber(row, "dwEndNpcID");
    int64_t id = 0;
    const char* table = "mydb_npcgen_tbl";
    switch (static_cast<int64_t>(info.btqueststate())) {
        case MisionNoAchieve: id = begNpc; break;
        // While in progress, talk and story quests lead to the hand-in NPC, since they have no
        // monster to fight. All other types lead to the monster, whose id must then be looked up
        // in the monster table.
        case MisionAchieve:
            if (info.dwquesttype() == kMemoirTalkQuest || info.dwquesttype() == kMemoirStoryQuest) {
                id = endNpc;
            } else {
                id = info.dwmonid();
                table = "wx2_mydb_monster_tbl";
            }
            break;
        case MisionComplete: id = endNpc; break;
        default: break;
    }
    // An empty target is not a failure: updateMemoir goes on with it and reaches its own cases for
    // final and unknown states. A target that has an id but no row gives nullopt, which stops the
    // update.
    if (id == 0) return Target{};
    return placeOf(table, id, info.nquestid());
}

Mission_Track_Data memoirEntry(const netData::stMemoirQuestInfo& info, const DataRow& row,
                               const Target& target) {
    // Type, state and kill counts come from the message, since they belong to this player's
    // progress; btNeedNpc and the special kill place come from the table row.
    Mission_Track_Data e;
    e.MissionCategory = MemoirLine;
    e.YouXianCategory = MemoirLine;
    e.nQuestId = info.nquestid();
    e.dwQuestType = info.dwquesttype();
    e.MissionState = info.btqueststate();
    e.NowMonsterNum = info.btcurkillnum();
    e.ShouldMonsterNum = info.btcountkillnum();
    e.MonsterID = info.dwmonid();
    e.btNeedNpc = row.integer("btNeedNpc");
    e.KillMonsterCategory = row.integer("Specialtasks");
    e.DisplayKilMonsterAni = 0;
    e.MapID = target.map;
    e.szMapPoint = target.cell;
    e.curNpcorMonster = target.id;
    return e;
}

std::optional<size_t> trackedMemoir(int64_t questId) {
    const std::vector<Mission_Track_Data>& total = getMissionTotal();
    for (size_t i = 0; i < total.size(); ++i) {
        // The list also holds other mission lines, so the quest id alone does not identify an
        // entry.
        if (total[i].MissionCategory == MemoirLine && total[i].nQuestId == questId) return i;
    }
    return std::nullopt;
}

// Opens the accept popup for the entry once no completion card is on screen, checking every
// 0.3 s from 0.3 s on.
void offerWhenCardGone(const Mission_Track_Data& entry) {
    // The callback holds its own copy of the entry, because the tracked list may change while the
    // card is still on screen. Returning true keeps the check going; the popup ends it.
    Timer_Create(
        [entry](double) {
            if (getZjCompleteMainNode()) return true;
            PushUI(UI_Memori_PopAchieve(entry));
            return false;
        },
        kOfferPoll, std::nullopt, "传记接取弹窗");
}

// A cross-map walk of the main role to a cell: ending at an NPC (clicked on arrival), or at a
// monster with the memoir quest fight on arrival.
void walkTo(int64_t map, Mission_Track_Data::Point cell, bool toMonster) {
    if (map == 0) return;
    const int here = GameScene_GetNowMapID();
    if (toMonster) {
        Player_RunMap_To(here, static_cast<int>(map), Player_GetMainRole(), cell.x, cell.y, false,
                         true, false, false, 2, true, MemoirLine);
    } else {
        Player_RunMap_To(here, static_cast<int>(map), Player_GetMainRole(), cell.x, cell.y, false,
                         true, true, true);
    }
}

void updateMemoir(const netData::stMemoirQuestInfo& info) {
    const int64_t questId = info.nquestid();
    const DataRow* row = questRow(kMemoirQuests, questId);
    if (!row) {
        engine::logWarn(kTag, "memoir quest ", questId, " has no row in ", kMemoirQuests,
                        "; the tracked list is left as it was for it");
        return;
    }
    const std::optional<Target> target = targetOf(info, *row);
    if (!target) return;
    Mission_Track_Data entry = memoirEntry(info, *row, *target);
    const std::optional<size_t> tracked = trackedMemoir(questId);
    switch (static_cast<int64_t>(info.btqueststate())) {
        case MisionNoAchieve:
            // A repeated report of an offer already in the list must not stop the player or open
            // the popup again.
            if (tracked) return;
            // With btNeedNpc 0 the quest is offered by a popup wherever the player stands, so the
            // role is halted and no walk starts. Otherwise the role walks to the offering NPC.
            if (entry.btNeedNpc == 0) {
                Player_StopMove(std::nullopt, kOfferStop);
                const DataRow* b = questRow("mydb_zhuanji_tbl", row->integer("Attribution"));
                insertTrackedMission(entry, "新传记." + (b ? b->text("BiographyName") : std::string()) + "开启");
                Change_Mission_UI();
                offerWhenCardGone(entry);
            } else {
                insertTrackedMission(entry);
                Change_Mission_UI();
                walkTo(entry.MapID, entry.szMapPoint, false);
            }
            return;
        case MisionAchieve:
        case MisionComplete:
            // Raised from the 0 set by memoirEntry, for quests in progress or complete; a fresh
            // offer keeps 0.
            entry.DisplayKilMonsterAni = 1;
            if (tracked) {
                // The tracked list and the item rows are matched by index, so the new entry goes
                // into both; the size test covers a row list that is shorter. Items count from 1,
                // so index 0 refreshes item 1.
                getMissionTotal()[*tracked] = entry;
                std::vector<Mission_Track_Data>& rows = getT_MissionItem();
                if (*tracked < rows.size()) rows[*tracked] = entry;
                UpdateUI_Mission_Item(static_cast<int>(*tracked) + 1);
            } else {
                insertTrackedMission(entry, "接受到了新传记任务");
                Change_Mission_UI();
            }
            return;
        // An ended quest is not removed here; CallBack_9_22 takes it off the list.
        case MisionFinal: return;
        default:
            engine::logWarn(kTag, "memoir quest ", questId, " has the unknown state ",
                            info.btqueststate(), "; ignored");
            return;
    }
}

// Every NPC in view of the model.
std::vector<Actor_Data*> npcsOfModel(int64_t model) {
    std::vector<Actor_Data*> out;
    if (model == 0) return out;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor->Type == kActorNPC && actor->TableModelID == model && actor->Sender) out.push_back(actor.get());
    }
    return out;
}

void teleport(size_t index, const Mission_Track_Data& entry) {
    // List indexes start at 0, the touch index and the fly message at 1: index 2 is row 3.
    const int row = static_cast<int>(index) + 1;
    setTouchIndex(row);
    Fun_TouchNpcOrMonter(entry);
    FlyTo_SendMessage(row);
}

// A kill quest fought at a special place: the boss panel, the sky tower, the personal
// instance or the demon-burial field. False when its kind has no such place.
bool openKillPlace(const Mission_Track_Data& entry) {
    const DataRow* row = questRow(kMemoirQuests, entry.nQuestId);
    // The monster id comes from the quest's row here, not from the tracked entry.
    const int64_t monster = row ? row->integer("dwMonID") : 0;
    switch (entry.KillMonsterCategory) {
        case KillBoss: g_OpenBossPanel(monster); return true;
        case KillTTT: PushUI(UI_Main_FuBen(kSkyTowerPage, false, nullptr)); return true;
        case KillFuBen: {
            const DataRow* m = questRow("wx2_mydb_monster_tbl", monster);
            if (!m) {
                engine::logWarn(kTag, "memoir quest ", entry.nQuestId, ": monster ", monster,
                                " has no row; no personal instance to open");
                // Still true: the kind does have a special place, so the caller must not fall back
                // to a teleport.
                return true;
            }
            const int64_t map = m->integer("MapID");
            // The hard row of an instance lives on the even map after its normal one.
            if (map % 2 == 0) {
                PushUI(UI_Single_FuBen_Enter(map - 1, true));
            } else {
                PushUI(UI_Single_FuBen_Enter(map, false));
            }
            return true;
        }
        case KillYZ: send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req()); return true;
        default: return false;
    }
}

}  // namespace

void CallBack_9_20(const netData::stSendMemoirQuestInfo& msg) {
    // Without a model the tracked list is still updated; the two do not depend on each other here.
    // The model takes the first entry of the message, the loop below goes through all of them.
    if (CBiographyData* model = BiographyInfoManage()) model->syncData(msg.info());
    // Quests without a row leave the tracked list as it was: one line for the message.
    const DataTable* quests = findDataTable(kMemoirQuests);
    size_t rowless = 0;
    int64_t firstRowless = 0;
    for (const netData::stMemoirQuestInfo& info : msg.info()) {
        if (!quests || !quests->row(info.nquestid())) {
            // Keeps the first id for the log line and counts the rest. If the whole table is
            // missing, every entry is counted here.
            if (rowless++ == 0) firstRowless = info.nquestid();
            continue;
        }
        updateMemoir(info);
    }
    if (rowless > 0) {
        engine::logWarn(kTag, "9-20: ", rowless, " memoir quest(s) without a row in ", kMemoirQuests,
                        " (the first ", firstRowless, "); the tracked list is left as it was for them");
    }
}

void CallBack_9_21(const netData::stRecMemoirQuest& msg) {
    if (msg.errorcode() != netData::stRecMemoirQuest::REC_SUCC) {
        // A refused accept must clear the popup mark too, or the next accept would be taken for
        // one made in the popup.
        setbClickJieQButton(false);
        pushMsg(sysMsgIdOfCode(kMemoirRefusalBase, msg.errorcode()));
        return;
    }
    const int64_t questId = msg.nquestid();
    const DataRow* row = questRow(kMemoirQuests, questId);
    // Read before it is cleared on the next line, because the choice to walk further down depends
    // on it.
    const bool fromPopup = getbClickJieQButton();
    setbClickJieQButton(false);
    if (!row) {
        engine::logWarn(kTag, "accepted memoir quest ", questId, " has no row in ", kMemoirQuests);
        return;
    }
    // The role walks on by itself when the quest is tracked and was not accepted in the popup: to
    // the hand-in NPC for a talk quest, to the monster for a kill quest. A story quest starts no
    // walk.
    if (const std::optional<size_t> tracked = trackedMemoir(questId); tracked && !fromPopup) {
        const int64_t type = row->integer("dwQuestType");
        if (type == kMemoirTalkQuest) {
            if (auto npc = placeOf("mydb_npcgen_tbl", questNumber(*row, "dwEndNpcID"), questId)) {
                walkTo(npc->map, npc->cell, false);
            }
        } else if (type != kMemoirStoryQuest) {
            if (auto mon = placeOf("wx2_mydb_monster_tbl", row->integer("dwMonID"), questId)) {
                walkTo(mon->map, mon->cell, true);
            }
        }
    }
    // Every NPC in view that shares the offering model loses its accept mark, not just the nearest
    // one.
    for (Actor_Data* npc : npcsOfModel(questNumber(*row, "dwBegNpcID"))) {
        if (npc->Sender->getChildByTag(kAcceptMarkTag)) npc->Sender->removeChildByTag(kAcceptMarkTag);
    }
    getMissionAni().push_back({.category = MemoirLine,
                               .MissionName = "新传记:" + questString(row->integer("dwQuestTarget")),
                               .Offset_height = kAcceptToastHeight,
                               .Mission_category = MemoirLine});
}

void CallBack_9_22(const netData::stFinMemoirQuest& msg) {
    if (msg.errorcode() != netData::stFinMemoirQuest::FIN_SUCC) {
        pushMsg(sysMsgIdOfCode(kMemoirRefusalBase, msg.errorcode()));
        return;
    }
    const int64_t questId = msg.nquestid();
    std::vector<Mission_Track_Data>& total = getMissionTotal();
    // Runs from the back so that erasing does not shift entries still to be visited: after index 3
    // is erased, indexes 2 to 0 are unchanged. Duplicates of the quest are removed too, each with
    // its own completion animation.
    for (size_t i = total.size(); i-- > 0;) {
        if (total[i].MissionCategory != MemoirLine || total[i].nQuestId != questId) continue;
        total.erase(total.begin() + static_cast<std::ptrdiff_t>(i));
        Mission_CompleteAni();
    }
    Clear_Ani_ZhiXian();
    Change_Mission_UI();
    const DataRow* row = questRow(kMemoirQuests, questId);
    if (!row) return;
    for (Actor_Data* npc : npcsOfModel(questNumber(*row, "dwEndNpcID"))) {
        for (int tag : kMarkTags) {
            // One hand-in clears one mark: the first tag of kMarkTags found on the first NPC that
            // has any. The return leaves the other marks and NPCs alone.
            if (!npc->Sender->getChildByTag(tag)) continue;
            npc->Sender->removeChildByTag(tag);
            return;
        }
    }
}

void CallBack_9_23(const netData::stMemoirQuestOver& msg) {
    // While the card is open getZjCompleteMainNode gives its root, which holds back the popup of
    // offerWhenCardGone.
    PushUI(UI_UI_ZJComplete_Ani(msg.nattribution()));
}

void Memoir_FlyToFun(int64_t questId) {
    const std::vector<Mission_Track_Data>& total = getMissionTotal();
    std::optional<size_t> last;
    for (size_t i = 0; i < total.size(); ++i) {
        // Later matches overwrite earlier ones, so the last entry counts, unlike trackedMemoir,
        // which takes the first.
        if (total[i].MissionCategory == MemoirLine && total[i].nQuestId == questId) last = i;
    }
    if (!last) return;
    // Copied, so the calls below do not depend on the list staying as it is.
    const Mission_Track_Data entry = total[*last];
    // Tested before the type: once a quest is complete, whatever its kind, the way leads to its
    // hand-in target.
    if (entry.MissionState == MisionComplete) {
        teleport(*last, entry);
    } else if (entry.dwQuestType == kMemoirKillQuest) {
        // A quest not yet accepted goes to its offering NPC, and the short circuit keeps
        // openKillPlace from opening anything for it. An accepted one teleports when it has no
        // special place.
        if (entry.MissionState == MisionNoAchieve || !openKillPlace(entry)) teleport(*last, entry);
    } else if (entry.dwQuestType == kMemoirStoryQuest) {
        netData::stQueryQuestCopy req;
        req.set_nquestid(static_cast<int32_t>(questId));
        send_msg(make_cmd(9, 54), req);
    } else {
        teleport(*last, entry);
    }
}

// Registers by name and builds nothing: the model appears when Biography_RegisterMsg is run, and
// until then CallBack_9_20 skips it.
void loadBiographyMsgModule() {
    registerHandler("CallBack_9_20", CallBack_9_20);
    registerHandler("CallBack_9_21", CallBack_9_21);
    registerHandler("CallBack_9_22", CallBack_9_22);
    registerHandler("CallBack_9_23", CallBack_9_23);
    registerRegistrar("Biography_RegisterMsg", Biography_RegisterMsg);
}

}  // namespace client
