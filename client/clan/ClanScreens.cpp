/*
 * Gives callers clan screen functions that open nothing: those returning a node return null, the
 * closes and redraws do nothing. A caller must therefore accept null as a root, and may call a
 * close at any time.
 */
#include "client/clan/ClanScreens.h"

#include "engine/core/Log.h"

namespace client {

engine::Node* UI_JiaZu_Show(std::function<void()>) {
    engine::logDebug("clan", "UI_JiaZu_Show");
    return nullptr;
}
void CloseUI_JiaZu_Show() {}
void CloseUI_JiaZu_Create() {}

engine::Node* UI_JiaZu_Shop() { return nullptr; }
void CloseUI_JiaZu_Shop() {}
engine::Node* UI_JiaZu_GongFa() { return nullptr; }
void CloseUI_JiaZu_GongFa() {}
engine::Node* UI_JiaZu_House() { return nullptr; }
void CloseUI_JiaZu_House() {}
engine::Node* UI_JiaZu_LevelUp() { return nullptr; }
void CloseUI_JiaZu_LevelUp() {}
engine::Node* UI_JiaZu_RiZhi() { return nullptr; }
void CloseUI_JiaZu_RiZhi() {}

engine::Node* getJiaZuShopMainNode() { return nullptr; }
const std::vector<int64_t>& getJiaZuItemList() {
    // Static because the function returns a reference, which has to outlive the call.
    static const std::vector<int64_t> none;
    return none;
}
void JiaZu_Shop_RedrawList(const std::vector<int64_t>&) {}
void Update_JiaZu_MyCurrentContribution() {}
int64_t g_getBagIDJiaZuHouseItem() { return 0; }

}  // namespace client
