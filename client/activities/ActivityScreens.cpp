#include "client/activities/ActivityScreens.h"

namespace client {

// Not built yet: never open.
engine::Node* UI_QiShou_Display(int) { return nullptr; }
void CloseUI_QiShou_Display() {}

std::optional<int> activityTabNamed(std::string_view name) {
    if (name == "副本") return kActivityTabInstances;
    if (name == "日常活动") return kActivityTabDaily;
    if (name == "限时活动") return kActivityTabTimed;
    return std::nullopt;
}

}  // namespace client
