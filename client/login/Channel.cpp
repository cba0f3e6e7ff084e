#include "client/login/Channel.h"

#include "client/frame/PlatformBridge.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace client {

std::string Game_SDK;

void Game_SDK_EXIT() {
    BridgeResult result{true, 0};
    if (Game_SDK == "39") {
        // The zone id is the number of the server chosen last, as the login stores it.
        result = callAndroidStaticMethod("SDK_EXITGAME",
                                         {engine::keyValueStore().getString("ServerChoice")});
    } else if (Game_SDK == "九度") {
        result = callAndroidStaticMethod("JD_Exit_Android");
    }
    if (!result.ok) engine::logWarn("channel", "设置退出游戏错误");
}

}  // namespace client
