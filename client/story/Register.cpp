#include "client/story/Register.h"

#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/story/Overlays.h"
#include "client/story/Prologue.h"
#include "client/story/PrologueScenes.h"
#include "client/story/RewardScreen.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryFights.h"
#include "client/story/OfflineFights.h"
#include "client/story/SingleMode.h"
#include "client/story/StoryHud.h"
#include "client/story/StoryTalk.h"
#include "client/story/StoryPictures.h"

namespace client {

void registerStory() {
    addModules("story", [] {
        defineModule(std::string(kScreenModules) + "GameBackStory", loadGameBackStory);
    });
    addStateReset("prologue", resetPrologue);
    addStateReset("prologue scenes", resetPrologueScenes);
    addStateReset("prologue reward screen", resetRewardScreen);
    addStateReset("story picture screens", resetStoryPictures);
    addStateReset("cut-scene overlays", resetOverlays);
    addStateReset("story fights", resetStoryFights);
    addStateReset("story calls", resetStoryCalls);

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
}

}  // namespace client
