// The realm screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise.
// Least form: the realm-trial and dreamland HUDs are not built yet, so they are never open, and
// no dreamland look change is ever pending.
#pragma once

#include "engine/node/Node.h"
#include <functional>

#include "client/effects/ActorKey.h"

namespace client {

// The realm-trial HUD.
void CloseUI_JingJie_FuBen();
// The dreamland HUD.
void CloseUI_DreamlandFuben();
// Forgets a pending dreamland look change.
void g_setBaseDataNil();
// While the realm-trial HUD is open and has no boss yet, it remembers the actor as its boss;
// the HUD is never open here, so nobody is remembered.
void setBoss(const ActorKey& key);

// Least form: the realm main screen is not built yet: it opens nothing and takes no on-close.
engine::Node* UI_Mian_JingJie(bool jumpToCurrent, std::function<void()> onClose);

// The martial-soul screen as the equipment hub embeds it as a page (client/realm/WuHunScreen.cpp):
// its root, or null while it is open; closing does nothing while it is closed.
engine::Node* UI_newWuHun();
void CloseUI_newWuHun();
// The reincarnation screen as the hub embeds it as a page.
// Least form: the screen is not built: it makes no page, and closing does nothing.
engine::Node* UI_Reincarnate();
void CloseUI_Reincarnate();

}  // namespace client
