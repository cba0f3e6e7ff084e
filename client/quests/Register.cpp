#include "client/quests/Register.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"
#include "client/quests/ChuangJiaBaoManager.h"
#include "client/quests/FlyReply.h"
#include "client/quests/FlyTo.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionMain.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/OfferReward.h"
#include "client/quests/OldMissionPanels.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestTables.h"
#include "client/quests/TrackerActions.h"

namespace client {

void registerQuests() {
    addDataModules(defineQuestTableModules);
    addModules("quests", [] {
        defineModule("src/Main/Mission_Msg", [] {
            loadMissionMsgModule();
            loadOfferRewardModule();
        });
    });
    addStateReset("scripted NPC dialogs", ChuangJiaBaoManager::reset);
    addStateReset("quest tracker", resetQuestHud);
    addStateReset("quest teleport", resetFlyTo);
    addStateReset("tracked quests", resetMissionTrack);
    addStateReset("quest touch action", resetMissionItem);
    addStateReset("tracker actions", resetTrackerActions);
    addStateReset("quest log", resetMissionMain);
    addStateReset("daily bounty", resetOfferReward);
    addStateReset("older quest panels", resetOldMissionPanels);
    attachCloseAll("CloseUI_OfferReward", CloseUI_OfferReward);
    attachCloseAll("CloseUI_OfferReward_Tar", CloseUI_OfferReward_Tar);
    attachCloseAll("CloseUI_MissionMain", CloseUI_MissionMain);
}

}  // namespace client
