#include "client/clan/ClanScreens.h"

#include "engine/core/Log.h"

namespace client {

// Not built yet: never open, nothing to close.
void CloseUI_JiaZu_BFBoss() {}


engine::Node* UI_JiaZu_Shop() { return nullptr; }
void CloseUI_JiaZu_Shop() {}
engine::Node* UI_JiaZu_Boss() { return nullptr; }
void CloseUI_JiaZu_Boss() {}
engine::Node* UI_JiaZu_LevelUp() { return nullptr; }
void CloseUI_JiaZu_LevelUp() {}

engine::Node* getJiaZuShopMainNode() { return nullptr; }
const std::vector<int64_t>& getJiaZuItemList() {
    static const std::vector<int64_t> none;
    return none;
}
void JiaZu_Shop_RedrawList(const std::vector<int64_t>&) {}

}  // namespace client
