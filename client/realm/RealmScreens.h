// The realm screens as the world's map switch and the other subsystems reach them: each close
// function closes its screen when it is open and does nothing otherwise. The realm model and
// its queries are in RealmData.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "engine/node/Node.h"

namespace client {

// The pending look of a clone: at most one, replaced by each 2-137, dropped at a map change.
struct Dreamland_CloneLook {
    int64_t id = 0;
    std::string name;
    int sex = 0;
    int64_t lev = 0;
    int64_t realm = 0;  // carried, not read
};


// The realm-trial HUD: removed with its welcome box, then the realm main screen pushed to turn
// to the current realm's page.
void CloseUI_JingJie_FuBen();
// The dreamland's fight HUD: back to 300 s and not passed, its timers deleted, closed.
void CloseUI_DreamlandFuben();
// Forgets the pending clone look of the dreamland.
void g_setBaseDataNil();
// The pending clone look, or nothing: the world dresses a monster it creates in it.
std::optional<Dreamland_CloneLook> getReadyChangeInfo();
// While the realm-trial HUD is open and has no boss yet, it remembers the actor as its boss.
void setBoss(const ActorKey& key);

// The realm main screen (layout "境界界面04"): nothing while open (also while its close
// animation runs). jumpToCurrent makes the coming 2-101 open the current realm's page;
// onClose runs as it closes.
engine::Node* UI_Mian_JingJie(bool jumpToCurrent = false, std::function<void()> onClose = nullptr);
void InitUI_Mian_JingJie();
// Page 0 the overview, 1 to 14 a realm page; nothing while closed.
void UpdateUI_Mian_JingJie(int64_t page = 0);
// Opens the stage page of a realm, or of the realm a button tagged 100 + realm names; nothing
// before the panel reply or for a realm without a page.
void Click_Btns(int64_t realm);
void Click_Btns(engine::Node* button);
void CloseUI_Mian_JingJie();
void SetVisibleUI_Mian_JingJie(bool visible);
std::optional<bool> GetVisibleUI_Mian_JingJie();
// The stage page of the current realm (realm 14 once all are complete).
void JumpToJingJiePage();

// The martial-soul screen as the equipment hub embeds it as a page (client/realm/WuHunScreen.cpp):
// its root, or null while it is open; closing does nothing while it is closed.
engine::Node* UI_newWuHun();
void CloseUI_newWuHun();
// The reincarnation page (layout "转生01"); nothing while open.
engine::Node* UI_Reincarnate();
void CloseUI_Reincarnate();

// The martial-soul screen's root, or null while closed.
engine::Node* getNewWuHunNode();

// The dreamland's door (DreamlandScreens.cpp): nothing below the opening level, the progress
// screen once a scene is chosen, else the scene choice.
engine::Node* UI_Dreamland();

// True while the realm-trial HUD is open (RealmTrial.cpp; the revive views send a town revive
// at once then).
bool Is_In_JingJieFuBen();

}  // namespace client
