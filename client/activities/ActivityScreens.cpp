#include "client/activities/ActivityScreens.h"

#include "engine/core/Log.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_QiShou_Display(int) { return nullptr; }
void CloseUI_QiShou_Display() {}
void g_CarnivalKill() {}
void CloseUI_AcitivityInfo() {}

engine::Node* UI_ActBattleView(int category) {
    engine::logDebug("activities", "UI_ActBattleView", " ", category);
    return nullptr;
}
void CloseUI_ActBattleView() { engine::logDebug("activities", "CloseUI_ActBattleView"); }

engine::Node* UI_AcitivityInfo(std::optional<int> tab, bool, std::function<void()>) {
    engine::logDebug("activities", "UI_AcitivityInfo ", tab.value_or(kActivityTabInstances));
    return nullptr;
}

engine::Node* UI_ActivityView(ActivityCategory category) {
    engine::logDebug("activities", "UI_ActivityView ", static_cast<int>(category));
    return nullptr;
}

}  // namespace client
