#include "client/world/PlayerMsg.h"

#include "about_logic_1.pb.h"
#include "client/copies/CopyHud.h"
#include "client/duels/DuelCalls.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/world/AppearMsg.h"
#include "client/world/LoginHooks.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/pets/PetHead.h"
#include "client/quests/QuestServices.h"
#include "client/skills/SkillBar.h"
#include "client/social/SocialCalls.h"
#include "client/world/Actors.h"
#include "client/world/ServerSwitch.h"
#include "client/world/ValueMsg.h"
#include "client/world/WorldMiscMsg.h"
#include "engine/core/Error.h"

namespace client {

int64_t Player_MainRoleYuanbao() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->yb : 0;
}

void setMainRoleYuanbao(int64_t yb) {
    if (Actor_Data* role = Player_GetPlayers()) role->yb = yb;
}

void loadPlayerMsgModule() {
    registerValueHandlers();
    registerHandler("CallBack_2_10", CallBack_2_10);
    registerHandler("CallBack_2_64", CallBack_2_64);
    loadAppearMsgModule();
    registerWorldMiscHandlers();
    registerFaBaoHandlers();
}

void definePlayerMsgModule() {
    ModuleDefiner definer("world");
    defineModule(kPlayerMsgModule, [] {
        for (const std::string& inner : nestedRequests(kPlayerMsgModule)) {
            if (!require(inner)) {
                throw engine::ScriptError(std::string(kPlayerMsgModule) + ": module " + inner +
                                          " did not load");
            }
        }
        loadPlayerMsgModule();
    });
}

void resetPlayerMsg() {
    resetValueMsg();
    resetServerSwitch();
    resetWorldMiscMsg();
    resetFaBaoLottery();
    // The least forms these handlers fill.
    resetSkillList();
    resetQuestServices();
    resetSocialCalls();
    resetPetHead();
    resetDuelCalls();
    g_LeftTimeMap = 0;
}

}  // namespace client
