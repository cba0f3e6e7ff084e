#include "client/login/ChannelVerify.h"

#include "client/frame/ScreenStack.h"
#include "client/login/ServerSelect.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace client {
namespace {

constexpr const char* kTag = "channel";

const std::string* member(const BridgeRecord& r, const std::string& name) {
    auto it = r.find(name);
    return it == r.end() ? nullptr : &it->second;
}

void onAggregatorAnswer(const std::string& account, const engine::HttpResponse& answer) {
    if (answer.body != "0") {
        engine::logWarn(kTag, "channel login refused by the service (", answer.body.size(),
                        " bytes of answer)");
        return;
    }
    if (!getAccout().empty() && Player_GetPlayers()) {
        // An account switch inside the channel SDK during play: start over.
        engine::logInfo(kTag, "channel account changed during play; restarting");
        callAndroidStaticMethod("restartGame");
        engine::Director::instance().end();
        return;
    }
    setAccout(account);
    setServerUiVisible(true);
}

}  // namespace

std::string encodeURI(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool keep = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (keep) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

void loginCheck(const BridgeRecord& userInfo) {
    const std::string* app = member(userInfo, "productCode");
    const std::string* sdk = member(userInfo, "channelId");
    const std::string* uin = member(userInfo, "channelUserId");
    const std::string* sess = member(userInfo, "token");
    if (!app || !sdk || !uin || !sess) {
        engine::logWarn(kTag, "channel login answer lacks a member; no verification");
        return;
    }
    const std::string* idfa = member(userInfo, "idfa");
    const std::string account = encodeURI(*uin);
    // Every value is encoded once, so no value can add fields of its own to the query.
    const std::string url = serviceHost() + kAggregatorCheckPath + "?app=" + encodeURI(*app) +
                            "&sdk=" + encodeURI(*sdk) + "&uin=" + account +
                            "&sess=" + encodeURI(*sess) +
                            "&idfa=" + encodeURI(idfa ? *idfa : std::string());
    engine::http().get(url, [account](const engine::HttpResponse& answer) {
        onAggregatorAnswer(account, answer);
    });
}

}  // namespace client
