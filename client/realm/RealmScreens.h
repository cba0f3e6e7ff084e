// The realm screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise.
// Least form: the realm-trial HUD is not built yet, so it is never open.
#pragma once

#include "engine/node/Node.h"
#include <functional>
#include <optional>

#include "client/effects/ActorKey.h"
#include "client/realm/DreamlandData.h"

namespace client {

// The realm-trial HUD.
void CloseUI_JingJie_FuBen();
// The dreamland's fight HUD: back to 300 s and not passed, its timers deleted, closed.
void CloseUI_DreamlandFuben();
// Forgets the pending clone look of the dreamland.
void g_setBaseDataNil();
// The pending clone look, or nothing: the world dresses a monster it creates in it.
std::optional<Dreamland_CloneLook> getReadyChangeInfo();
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
