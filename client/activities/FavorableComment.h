// The rate-app reward "好评有礼": the state the server keeps (not rated, claimable, finished),
// four fixed reward items, the go-rate step that opens the store's review page and the claim.
// The HUD keeps its only opener hidden, so the screen is built and opened by nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/activities/ActivityCalls.h"
#include "engine/node/Node.h"

namespace netData {
class stNoticeEvaluate;
class stEvaluateRet;
}  // namespace netData

namespace client {

struct FavorableCommentState {
    static constexpr int NO = 0, YES = 1, CAN = 2;
};
inline constexpr int kCommentRefusedBase = 97000;
int g_Favorable_Comment_State();

// The opener UI_FavorableComment is in ActivityCalls.h.
void InitUI_FavorableComment();
void UpdateUI_FavorableComment();
void CloseUI_FavorableComment();
void SetVisibleUI_FavorableComment(bool visible);
std::optional<bool> GetVisibleUI_FavorableComment();
// 28-181: 1 went to rate, 2 claims the reward.
void g_sendMsgGetCommentGift(int btIndex);
// The store's review page, settings of the build: the link's scheme and host, and the
// application id that stands in when the build sets none. The values are samples.
struct ReviewSettings {
    std::string scheme = "itms-apps";
    std::string host = "store.example.invalid";
    int64_t fallbackAppId = 1102000239;
};
const ReviewSettings& reviewSettings();
// The review page's link for an application id.
std::string reviewLink(int64_t appId);

void CallBack_28_180(const netData::stNoticeEvaluate& msg);
void CallBack_28_182(const netData::stEvaluateRet& msg);

void resetFavorableComment();
void registerFavorableCommentHandlers();

}  // namespace client
