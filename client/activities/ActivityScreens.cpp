#include "client/activities/ActivityScreens.h"

#include "about_activities.pb.h"
#include "client/frame/Commands.h"
#include "engine/core/Log.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_QiShou_Display(int) { return nullptr; }
void CloseUI_QiShou_Display() {}
void CloseUI_AcitivityInfo_All() {}

namespace {
std::optional<bool> g_signedToday;
}  // namespace

engine::Node* g_GetSignCurNode() { return nullptr; }
bool g_IsSignToday() { return g_signedToday.value_or(true); }
void setSignTodayMask(std::optional<bool> signedToday) { g_signedToday = signedToday; }
void send_Sign(int signType) {
    netData::stIconDoSign msg;
    msg.set_signtype(signType);
    send_msg(make_cmd(28, 10), msg);
}
void resetSignIn() { g_signedToday.reset(); }

engine::Node* UI_Encouragement() {
    engine::logDebug("activities", "UI_Encouragement");
    return nullptr;
}
engine::Node* UI_FavorableComment() {
    engine::logDebug("activities", "UI_FavorableComment");
    return nullptr;
}
engine::Node* UI_AcitivityInfo_All() {
    engine::logDebug("activities", "UI_AcitivityInfo_All");
    return nullptr;
}
bool g_ActivityAll_RedDot() { return false; }


engine::Node* UI_Encouragement(std::optional<int> tab, bool keepTab, std::function<void()>) {
    engine::logDebug("activities", "UI_Encouragement ", tab.value_or(0), keepTab ? " kept" : "");
    return nullptr;
}

void CloseUI_Encouragement() {}

}  // namespace client
