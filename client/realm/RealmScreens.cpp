#include "client/realm/RealmScreens.h"

namespace client {

// Not built yet: never open.
void CloseUI_JingJie_FuBen() {}
void setBoss(const ActorKey&) {}

engine::Node* UI_Mian_JingJie(bool, std::function<void()>) { return nullptr; }

engine::Node* UI_Reincarnate() { return nullptr; }
void CloseUI_Reincarnate() {}

}  // namespace client
