/*
 * Turns the answer of a channel's login into one GET query and lets the short text of the reply
 * decide whether the account is set. An answer enters as JSON and is decoded into a record; a
 * field table then picks the members to send, and a member that is required but absent ends the
 * attempt before any request. The account is copied out of the record before sending, so the reply
 * handler does not depend on the record still existing. A failed request reaches the same handler
 * as an empty reply, which no success test accepts.
 */
#include "client/login/ChannelVerify.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "client/frame/ScreenStack.h"
#include "client/login/Aggregator.h"
#include "client/login/Channel.h"
#include "client/login/QQWeChat.h"
#include "client/login/ServerSelect.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/net/Http.h"

namespace client {
namespace {

constexpr const char* kTag = "channel";

// One query field: the key and the member of the login answer that gives its value.
struct Field {
    const char* key;
    const char* member;
    // When true, an absent member is sent as a key with an empty value instead of stopping the
    // request.
    bool optional = false;
};

using Fields = std::vector<Field>;

// The table order is the order in the query. Without an "idfa" member the query still ends in
// "&idfa=".
const Fields kAggregatorFields = {{"app", "productCode"},
                                  {"sdk", "channelId"},
                                  {"uin", "channelUserId"},
                                  {"sess", "token"},
                                  {"idfa", "idfa", true}};
// Shared by both entry points: loginCheck uses it for channel 209 of LJ, loginCheck_Andorid for
// 九度, so a change here alters both requests.
const Fields kLengJingJiuDuFields = {
    {"cpId", "cpId"}, {"PlayerId", "PlayerId"}, {"gameId", "gameId"}};
const Fields kLengJingFields = {{"username", "username"},       {"uid", "uid"},
                                {"channelUid", "channelUid"},   {"token", "token"},
                                {"productCode", "productCode"}, {"channelLabel", "channelLabel"},
                                {"channelCode", "channelCode"}};
const Fields kMuMaYiFields = {
    {"uname", "uname"}, {"uid", "uid"}, {"token", "token"}, {"session", "session"}};
const Fields kTencentLoginFields = {{"fun", "fun"},
                                    {"openid", "openid"},
                                    {"access_token", "access_token"},
                                    {"pay_token", "pay_token"}};
// The last name is spelled "accout_type" both as the key sent and as the member looked up;
// changing the second spelling alone would make the lookup miss and the request stop.
const Fields kTencentPayFields = {{"fun", "fun"},
                                  {"openid", "openid"},
                                  {"access_token", "access_token"},
                                  {"pay_token", "pay_token"},
                                  {"pf", "pf"},
                                  {"pfkey", "pfkey"},
                                  {"zoneid", "zoneid"},
                                  {"amt", "amt"},
                                  {"accout_type", "accout_type"}};

// Returns a reference, so an absent member needs the static empty string to refer to. A found
// value lives only as long as the record; callers that need it later copy it.
const std::string& member(const BridgeRecord& r, const std::string& name) {
    static const std::string empty;
    auto it = r.find(name);
    return it == r.end() ? empty : it->second;
}

// The request path and query, every value encoded once; nothing (logged with the path and the
// missing member's name only) when the answer lacks a member the request needs.
std::optional<std::string> query(
    const char* path, const Fields& fields, const BridgeRecord& answer,
    const std::function<std::string(const Field&, std::string)>& adjust = nullptr) {
    std::string out = std::string(path) + "?";
    for (size_t i = 0; i < fields.size(); ++i) {
        const Field& f = fields[i];
        auto it = answer.find(f.member);
        // Only absence stops the request: a member that is present but empty passes and is sent
        // empty.
        if (it == answer.end() && !f.optional) {
            engine::logWarn(kTag, "channel login answer lacks \"", f.member, "\"; no check at ",
                            path);
            return std::nullopt;
        }
        std::string value = it == answer.end() ? std::string() : it->second;
        // The adjustment sees the raw value and must run before encodeURI, which would already
        // have turned a "_" into "%5F".
        if (adjust) value = adjust(f, std::move(value));
        if (i) out += "&";
        out += std::string(f.key) + "=" + encodeURI(value);
    }
    return out;
}

// Sends the check; done gets the answer text (empty when the host did not answer).
void check(const char* path, const std::string& pathAndQuery,
           std::function<void(const std::string&)> done) {
    engine::logInfo(kTag, "checking the channel login at ", path);
    // Host and path are joined with nothing between them, and the paths start without a slash. The
    // callback keeps the path as a bare pointer, so callers must pass text that outlives the
    // request, as the path constants do.
    engine::http().get(serviceHost() + pathAndQuery,
                       [path, done = std::move(done)](const engine::HttpResponse& reply) {
                           if (!reply.ok) {
                               engine::logWarn(kTag, "no answer from ", path, ": ", reply.error);
                           }
                           done(reply.ok ? reply.body : std::string());
                       });
}

void refused(const char* path, const std::string& answer) {
    engine::logWarn(kTag, "channel login not confirmed by ", path, " (answer of ", answer.size(),
                    " bytes)");
}

// The length is tested first because size() - 4 is unsigned and would wrap for a shorter reply.
// "ok:true" passes; "true" followed by a line break does not.
bool endsWithTrue(const std::string& answer) {
    return answer.size() >= 4 && answer.compare(answer.size() - 4, 4, "true") == 0;
}

void onAggregatorAnswer(const std::string& account, const std::string& answer) {
    if (answer != "0") {
        refused(kAggregatorCheckPath, answer);
        // The channel's login opens again for the player to retry.
        if (const YijieInterface* yijie = Get_yijie()) yijie->login("login");
        return;
    }
    // Both conditions matter: at a first login the account is still empty, and on the
    // server-select screen there is no main role, so both cases go on to set the account. The
    // restart path returns without storing the new one.
    if (!getAccout().empty() && Player_GetPlayers()) {
        // An account switch inside the channel SDK during play: start over.
        engine::logInfo(kTag, "channel account changed during play; restarting");
        restartGame();
        return;
    }
    setAccout(account);
    setServerUiVisible(true);
}

// Here the whole reply must equal "true", a stricter test than the ending that endsWithTrue looks
// for.
void onLengJingAnswer(const std::string& account, const std::string& answer) {
    if (answer != "true") {
        refused(kLengJingCheckPath, answer);
        return;
    }
    setAccout(account);
    setServerUiVisible(true);
    // Runs last, so that the account is already set when the login event is handled.
    g_onLoginEvent();
}

bool lengJingJiuDu() {
    return IOS_CHANNEL.isNumber() && IOS_CHANNEL.number == kLengJingJiuDuChannel;
}

}  // namespace

// The loop reads unsigned bytes because a negative char would index outside the hex digits. Each
// byte of a multi-byte character is encoded separately: C3 A9 becomes "%C3%A9". A literal "+"
// becomes "%2B", which keeps it distinct from an encoded space.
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

void loginCallback(const std::string& json) {
    const std::optional<BridgeRecord> answer = decodeChannelJson(json, "aggregator login");
    if (!answer) return;
    const std::string& result = member(*answer, "result");
    if (result == "success") {
        loginCheck(*answer);
    } else if (result == "logout") {
        engine::logInfo(kTag, "channel account logged out");
        // Without a main role, as on the login screens, a logout is only logged.
        if (Player_GetPlayers()) endGame();
    }
}

void loginCheck(const BridgeRecord& userInfo) {
    if (Game_SDK == "LJ") {
        // Decided once, so that the path, the field table and the account member belong to the
        // same channel.
        const bool jiudu = lengJingJiuDu();
        const char* path = jiudu ? kJiuDuCheckPath : kLengJingCheckPath;
        const std::optional<std::string> q =
            query(path, jiudu ? kLengJingJiuDuFields : kLengJingFields, userInfo);
        if (!q) return;
        const std::string account = member(userInfo, jiudu ? "PlayerId" : "uid");
        check(path, *q,
              [account](const std::string& answer) { onLengJingAnswer(account, answer); });
        return;
    }
    const std::optional<std::string> q = query(kAggregatorCheckPath, kAggregatorFields, userInfo);
    if (!q) return;
    // This encoded copy is for the account only; query encodes the raw member itself, so the "uin"
    // value is not encoded twice. An id "a_b" gives the account "a%5Fb".
    const std::string account = encodeURI(member(userInfo, "channelUserId"));
    check(kAggregatorCheckPath, *q,
          [account](const std::string& answer) { onAggregatorAnswer(account, answer); });
}

// Each branch that goes on sets the path, the fields and the success action together, and the
// others return, so neither pointer is null when the query is built.
void loginCheck_Andorid(const std::string& json) {
    const std::string sdk = Game_SDK;
    const std::optional<BridgeRecord> answer = decodeChannelJson(json, "channel login");
    if (!answer) return;
    const char* path = nullptr;
    const Fields* fields = nullptr;
    std::function<void()> onSuccess;
    if (sdk == "九度") {
        path = kJiuDuCheckPath;
        fields = &kLengJingJiuDuFields;
        onSuccess = [account = member(*answer, "PlayerId")] {
            setAccout(account);
            setServerUiVisible(true);
        };
    } else if (sdk == "木蚂蚁") {
        path = kMuMaYiCheckPath;
        fields = &kMuMaYiFields;
        onSuccess = [account = member(*answer, "uid")] {
            setAccout(account);
            setServerUiVisible(true);
        };
    } else if (sdk == "腾讯") {
        // "Login" is compared as text. Both kinds go to the same path and differ in the fields
        // sent and in what success does.
        const std::string& kind = member(*answer, "Login");
        path = kTencentCheckPath;
        if (kind == "true") {
            fields = &kTencentLoginFields;
            onSuccess = [account = member(*answer, "openid")] {
                CloseUI_TencentLogin();
                setAccout(account);
                setServerUiVisible(true);
            };
        } else if (kind == "false") {
            fields = &kTencentPayFields;
            onSuccess = [] { engine::logInfo(kTag, "腾讯 payment confirmed; ingots granted"); };
        } else {
            engine::logWarn(kTag, "腾讯 answer is neither a login nor a payment; no check");
            return;
        }
    } else {
        engine::logWarn(kTag, "no login check for channel ", sdk);
        return;
    }
    // 木蚂蚁's token travels with "/" in place of every "_".
    std::function<std::string(const Field&, std::string)> adjust;
    // Only the token is changed, not the session or the other fields: "a_b" becomes "a/b" and
    // travels as "a%2Fb". For the other channels the function stays empty, and query skips it.
    if (sdk == "木蚂蚁") {
        adjust = [](const Field& f, std::string value) {
            if (std::string(f.member) == "token") {
                std::replace(value.begin(), value.end(), '_', '/');
            }
            return value;
        };
    }
    const std::optional<std::string> q = query(path, *fields, *answer, adjust);
    if (!q) return;
    check(path, *q, [path, onSuccess = std::move(onSuccess)](const std::string& reply) {
        if (!endsWithTrue(reply)) {
            refused(path, reply);
            return;
        }
        onSuccess();
    });
}

}  // namespace client
