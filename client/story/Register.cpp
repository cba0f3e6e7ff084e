#include "client/story/Register.h"

#include <string>

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/story/Overlays.h"
#include "client/story/Prologue.h"
#include "client/story/PrologueScenes.h"
#include "client/story/RewardScreen.h"
#include "client/story/StoryCalls.h"
#include "client/story/StoryFights.h"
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
}

}  // namespace client
