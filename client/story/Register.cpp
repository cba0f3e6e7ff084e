#include "client/story/Register.h"

#include <string>

#include "client/activities/ActivityScreens.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/story/GuideDialogs.h"
#include "client/story/GuideRunner.h"
#include "client/story/GuideSteps.h"
#include "client/story/Overlays.h"
#include "client/story/Prologue.h"
#include "client/story/PrologueScenes.h"
#include "client/story/RewardScreen.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryFights.h"
#include "client/story/OfflineFights.h"
#include "client/story/SingleMode.h"
#include "client/story/StoryHud.h"
#include "client/story/StoryScreens.h"
#include "client/story/StoryTalk.h"
#include "client/story/StoryPictures.h"
#include "client/world/WorldHooks.h"

namespace client {

void registerStory() {
    addModules("story", [] {
        defineModule(std::string(kScreenModules) + "GameBackStory", loadGameBackStory);
    });
    // The forced guide: its step table, and the guide dialogs' screen modules.
    addDataModules([] { defineModule(kNoobsHelpModule, loadNoobsHelp); });
    addModules("story", [] {
        defineModule(std::string(kScreenModules) + "UI_TipsForFish", loadTipsForFishModule);
        for (const char* screen : {"UI_NoobsDLG_L", "UI_NoobsDLG_R", "UI_XiaoHuaTips",
                                   "UI_LoginAwardTips"}) {
            defineModule(std::string(kScreenModules) + screen, [] {});
        }
    });
    addStateReset("guide steps", resetGuideSteps);
    addStateReset("guide runner", resetGuideRunner);
    addStateReset("guide dialogs", resetGuideDialogs);
    addStateReset("prologue", resetPrologue);
    addStateReset("prologue scenes", resetPrologueScenes);
    addStateReset("prologue reward screen", resetRewardScreen);
    addStateReset("story picture screens", resetStoryPictures);
    addStateReset("cut-scene overlays", resetOverlays);
    addStateReset("story fights", resetStoryFights);

    // The story instances: their tables, the HUD with its chains and the talk windows.
    addDataModules([] {
        for (const char* table : {"mydb_Juqing_tbl", "mydb_CGgroup_tbl"}) {
            defineModule(std::string("src/config/") + table, [table] {
                declareStoryTables();
                loadDataTable(table);
            });
        }
    });
    addModules("story", [] {
        defineModule(std::string(kScreenModules) + "JuQing_FuBen_Fighting",
                     loadJuQingFuBenFightingModule);
        defineModule(std::string(kScreenModules) + "JuQing_FuBen_Pass", [] {});
        defineModule(std::string(kScreenModules) + "JuQing_Talk", [] {});
    });
    addStateReset("story HUD", resetStoryHud);
    addStateReset("story talk", resetStoryTalk);

    // The single-mode prologue and the offline resolution keep their state in this module.
    addModules("story", [] { defineModule("src/Main/Story", [] {}); });
    addStateReset("single mode", resetSingleMode);
    addStateReset("offline fights", resetOfflineFights);
    // The map switch clears the story data, closes the first-quest hint, opens the story's HUD
    // and starts the prologue.
    MapSwitchHooks& mapSwitch = mapSwitchHooks();
    mapSwitch.clearStoryData = g_ClearJuQingData;
    mapSwitch.closeFirstQuestHint = CloseUI_TipsForFish_JustClose;
    mapSwitch.openStoryHud = Open_JuQing_UI;
    mapSwitch.startPrologue = CG_start;
    // The world's walk asks for the story instance; the main role's cells run the story's
    // triggers, and a joystick step closes the prologue's hint page.
    worldNoticeHooks().mainRoleCell = CheckStory;
    worldNoticeHooks().closeStoryHint = Close_TIPS_Page;
    // The main role next to an NPC in story mode.
    actorHooks().storyNpcReach = Story_Mode_NPC_CLICK;
    // A cast in offline mode or on the prologue map goes to the prologue's own fights.
    combatHooks().offlineCast = USESKILL_SINGLE;
    combatHooks().prologueCast = useSkillInJuQingFuBen;
    // The entry records the story step.
    valueHooks().storyStep = Update_SingleStory;
    // A forced guide step goes to the guide.
    worldMessageHooks().guideStep = Run_NoobsHelp;
    // In offline mode an NPC click goes to the story.
    npcClickHooks().offlineClick = Story_NPC_CLICKEVEN;
}

}  // namespace client
