#include "client/activities/ActivityScreens.h"
#include "engine/core/Log.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_QiShou_Display(int) { return nullptr; }
void CloseUI_QiShou_Display() {}
void g_CarnivalKill() {}
void CloseUI_AcitivityInfo_All() {}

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
engine::Node* UI_ActBattleView(int category) {
    engine::logDebug("activities", "UI_ActBattleView", " ", category);
    return nullptr;
}
void CloseUI_ActBattleView() { engine::logDebug("activities", "CloseUI_ActBattleView"); }

engine::Node* UI_AcitivityInfo(std::optional<int>, bool, std::function<void()>) { return nullptr; }
engine::Node* UI_Encouragement(std::optional<int>, bool, std::function<void()>) { return nullptr; }

}  // namespace client
