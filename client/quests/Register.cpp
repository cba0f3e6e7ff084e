#include "client/quests/Register.h"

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
#include "client/quests/MissionTrack.h"
#include "client/quests/MoRenDialog.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/quests/RebirthQuests.h"
#include "client/quests/TrackerActions.h"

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
    addStateReset("NPC quest dialogs", resetNpcQuestDialog);
    addStateReset("default NPC dialog", resetMoRenDialog);
    addStateReset("biography model", resetBiographyData);
    addStateReset("biography screens", resetBiographyScreens);
    addStateReset("biography completion card", resetBiographyCard);
}

}  // namespace client
