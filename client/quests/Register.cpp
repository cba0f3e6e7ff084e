#include "client/quests/Register.h"

#include "client/frame/FrameRedraw.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"
#include "client/quests/BiographyCard.h"
#include "client/quests/BiographyData.h"
#include "client/quests/BiographyMsg.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/BountyQuests.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/quests/ClanQuests.h"
#include "client/quests/FlyReply.h"
#include "client/quests/FlyTo.h"
#include "client/quests/GuideQuests.h"
#include "client/quests/MainLineMsg.h"
#include "client/quests/MapWalker.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionMain.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/MoRenDialog.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/OfferReward.h"
#include "client/quests/OldMissionPanels.h"
#include "client/quests/QuestArrival.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestMarks.h"
#include "client/quests/QuestScreenHooks.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/quests/RebirthQuests.h"
#include "client/quests/TrackerActions.h"
#include "client/quests/TrackerAnims.h"
#include "client/world/Actors.h"
#include "client/world/NpcClick.h"
#include "client/world/WorldHooks.h"

namespace client {

namespace {

// The quest model's messages: main line, bounty loop and branch, clan and rebirth quests.
void loadQuestModelMsgs() {
    loadMainLineMsgs();
    loadBountyQuestMsgs();
    loadClanQuestMsgs();
    loadRebirthQuestMsgs();
}

}  // namespace

void registerQuests() {
    addDataModules(defineQuestTableModules);
    addModules("quests", [] {
        defineModule("src/Main/Mission_Msg", [] {
            loadMissionMsgModule();
            loadQuestModelMsgs();
            loadMissionListModule();
            loadOfferRewardModule();
        });
    });
    addModules("quests", [] { defineModule("src/Biography/BiographyMsg", loadBiographyMsgModule); });
    attachCloseAll("CloseUI_Biography", CloseUI_Biography);
    attachCloseAll("CloseUI_BiographyQuest", CloseUI_BiographyQuest);
    attachCloseAll("CloseUI_BiographyStory", CloseUI_BiographyStory);
    addStateReset("scripted NPC dialogs", ChuangJiaBaoManager::reset);
    addStateReset("quest tracker", resetQuestHud);
    addStateReset("quest teleport", resetFlyTo);
    addStateReset("tracked quests", resetMissionTrack);
    addStateReset("quest touch action", resetMissionItem);
    addStateReset("tracker actions", resetTrackerActions);
    addStateReset("main-line quests", resetMainLineMsgs);
    addStateReset("bounty and branch quests", resetBountyQuests);
    addStateReset("clan quests", resetClanQuests);
    addStateReset("rebirth quests", resetRebirthQuests);
    addStateReset("cross-map walker", resetMapWalker);
    addStateReset("guide quests", resetGuideQuests);
    installQuestMapWalker();
    // The quest log's biography button, the bounty detail's help box and the tracker's bounty
    // red dot.
    questScreenHooks().biographyList = UI_Biography;
    questScreenHooks().bountyTips = UI_OfferReward_Tips;
    offerRewardRedDotListener() = g_OfferRewardRedDot;
    addStateReset("NPC quest dialogs", resetNpcQuestDialog);
    addStateReset("default NPC dialog", resetMoRenDialog);
    addStateReset("biography model", resetBiographyData);
    addStateReset("biography screens", resetBiographyScreens);
    addStateReset("biography completion card", resetBiographyCard);
    addStateReset("quest tracker panel", resetMissionList);
    addStateReset("tracker effects", resetTrackerAnims);
    addStateReset("quest log", resetMissionMain);
    addStateReset("daily bounty", resetOfferReward);
    addStateReset("older quest panels", resetOldMissionPanels);
    attachCloseAll("CloseUI_OfferReward", CloseUI_OfferReward);
    attachCloseAll("CloseUI_OfferReward_Tar", CloseUI_OfferReward_Tar);
    attachCloseAll("CloseUI_MissionMain", CloseUI_MissionMain);
    addStateReset("quest teleport arrival", resetQuestArrival);
    // The map switch reads and clears the first-entry mark and hides the tracker on battle maps;
    // the frame loop runs the finger hint; world creation starts the clan-item recount.
    MapSwitchHooks& mapSwitch = mapSwitchHooks();
    mapSwitch.takeFirstEntry = [] {
        const bool firstEntry = b_GameBegin.has_value();
        b_GameBegin.reset();
        return firstEntry;
    };
    mapSwitch.hideQuestTracker = [] { SetVisibleUI_UI_Mission_List(false); };
    mapSwitch.fingerHint = Player_AddFingerAni;
    worldCreationHooks().recountClanItems = Update_CheckItemNum;
    // The level-up effect joins the toast queue (its category 999); the teleport cost
    // question's confirm teleports; the map screen sets the fly flag, the selected map, the
    // route number and the changed mark that the teleport reply and the quest walks read.
    WorldNoticeHooks& notices = worldNoticeHooks();
    notices.levelUpToast = [] { getMissionAni().push_back({999}); };
    notices.teleport = [] { FlyTo_SendMessage(); };
    notices.mapFly = setMapFly;
    notices.mapSelected = setMapSelectedID;
    notices.questRoute = setMissionListNum;
    notices.questChanged = [] { Mission_Change = true; };
    worldResetHooks().questServices = resetQuestServices;
    // The first look of the run synchronises the clan quest; the arrivals run the quest's
    // auto-fight, and an open quest dialog keeps the NPC reach from the skill bar.
    ActorHooks& actors = actorHooks();
    actors.clanQuestSync = JiaZuMission_AddorErase;
    actors.questAutoFight = Mission_AutoFight;
    actors.questDialogOpen = [] { return getMoRenDLGNode() || getNewMissionNode() != 0; };
    // A level-up while the tracker shows quests: its first row plays the hand-in effect. A
    // level-up also asks for the clan quest, and the map's walk limits follow the level.
    ValueHooks& values = valueHooks();
    values.levelUpTracker = [] {
        std::vector<Mission_Track_Data>& quests = getMissionTotal();
        if (quests.size() == 1) {
            Mission_Track_Data& only = quests.front();
            if (only.MissionCategory == BraLine && only.byState == 2) {
                only.UpdatePlayAni = 1;
                std::vector<Mission_Track_Data>& rows = getT_MissionItem();
                if (rows.empty()) rows.resize(1);
                rows.front() = only;
                UpdateUI_UI_Mission_List(true);
            }
        } else if (quests.size() > 1) {
            Clear_Ani_ZhiXian();
            UpdateUI_Mission_Item(1);
        }
    };
    values.clanQuest = [] { SendMsg_9_83(); };
    values.mapWalkLimits = [](int mapId) { Add_Limit_Map(mapId); };
    // A new VIP level redraws the tracker's open page, once a frame from the last level.
    worldMessageHooks().vipTracker = [] {
        markScreenChanged("vipTracker", [] {
            if (missionTrackerWidgetVisible(kMissionListWidget)) {
                UpdateUI_UI_Mission_List(true);
            } else if (missionTrackerWidgetVisible(kMissionItemWidget)) {
                UpdateUI_Mission_Item(1);
            }
        });
    };
    // An NPC click: the memoir quests that wait for the NPC open their dialogs (accept at
    // their first NPC while not accepted, complete at their last while a talk is in progress
    // or when done); after the visit the bounty and clan NPCs are marked and the clan NPC's
    // dialog opens.
    NpcClickHooks& npcs = npcClickHooks();
    npcs.memoirDialogs = [](const Actor_Data& npc) {
        // The memoir quest states, the talk quest kind, and the dialog's two modes.
        constexpr int64_t kNotAccepted = 0;
        constexpr int64_t kInProgress = 1;
        constexpr int64_t kDone = 2;
        constexpr int64_t kTalkQuest = 0;
        constexpr int kAcceptMode = 3;
        constexpr int kCompleteMode = 4;
        const DataTable* memoirs = findDataTable("mydb_MemoirQuest_tbl");
        if (!memoirs) return false;
        bool opened = false;
        for (const Mission_Track_Data& entry : getMissionTotal()) {
            if (entry.MissionCategory != MemoirLine) continue;
            const DataRow* row = memoirs->row(entry.nQuestId);
            if (!row) continue;
            const int64_t model = npc.TableModelID;
            int mode = 0;
            if (entry.MissionState == kNotAccepted && model == row->integer("dwBegNpcID")) {
                mode = kAcceptMode;
            } else if (((entry.MissionState == kInProgress && entry.dwQuestType == kTalkQuest) ||
                        entry.MissionState == kDone) &&
                       model == row->integer("dwEndNpcID")) {
                mode = kCompleteMode;
            }
            if (mode == 0) continue;
            UI_New_Mission_Reward(entry, mode, MemoirLine, model,
                                  {npc.TmpId, npc.LogicPos->x, npc.LogicPos->y});
            opened = true;
        }
        return opened;
    };
    npcs.visited = [](const Actor_Data& npc, const Actor_Data& role) {
        if (npc.TableModelID == kBountyNpc) setTouchRiChangNpc(true);
        const int64_t clanNpc = getJiaNpc_Id();
        if (clanNpc == 0 || npc.TableModelID != clanNpc) return;
        if (role.ClanID.value_or(0) == 0) {
            UI_Mission_MoRenDLG(clanNpc);
            return;
        }
        const int64_t status = getJiaZuMisInfo().byQuestStatus;
        if (status == JiaZuContinue || status == JiaZuEnd) {
            UI_Mission_MoRenDLG(clanNpc);
        } else {
            setTouchJiaZuNpc(true);
        }
        SendMsg_9_83();
    };
    // The frame loop and the main role's steps redraw the quest marks over NPCs.
    mapSwitchHooks().npcQuestMarks = Player_ZhuanJiNpcAni_Display;
    actorHooks().endQuestMarks = Player_EndNpcAni_Display;
}

}  // namespace client
