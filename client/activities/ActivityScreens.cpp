#include "client/activities/ActivityScreens.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_QiShou_Display(int) { return nullptr; }
void CloseUI_QiShou_Display() {}
void g_CarnivalKill() {}
void CloseUI_AcitivityInfo_All() {}


engine::Node* UI_AcitivityInfo(std::optional<int>, bool, std::function<void()>) { return nullptr; }
engine::Node* UI_Encouragement(std::optional<int>, bool, std::function<void()>) { return nullptr; }

}  // namespace client
