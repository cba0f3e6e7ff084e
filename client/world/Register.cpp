#include "client/world/Register.h"

#include <optional>
#include <string>

#include "client/frame/FrameServices.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"

namespace client {

void registerWorld() {
    FrameServices& frame = frameServices();
    frame.nowMapId = GameScene_GetNowMapID;
    frame.onPrologueMap = [] { return GameScene_GetNowMapID() == kPrologueMapID; };
    frame.mainRoleName = []() -> std::optional<std::string> {
        const Actor_Data* role = Player_GetPlayers();
        if (!role) return std::nullopt;
        return role->Name;
    };
}

}  // namespace client
