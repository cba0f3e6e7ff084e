// What the other subsystems call of the five-element treasures and the formations: the main
// screens' openers, the slot tab's and the quick bag's refreshes, the sublimation bag's choice,
// the take-off request and the better-treasure reminder. The refreshes that the world's value
// messages and the talisman lottery make are in TreasureRefresh.h.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/node/Node.h"

namespace client {

// The five-element main screen (WuXingMain.cpp): opens on tab (1 without one) and returns the
// root for PushUI; null when open.
engine::Node* UI_WuXingMain(std::optional<int> tab = std::nullopt);
// The slots tab's four passes (WuXingProperty.cpp); nothing while closed. Every slot sync, the
// attach mask, the take-off and wear replies, the chooser's confirm and the world's bagua
// status call it.
void UpdateUI_WuXing_Property();
// Opens the quick bag of slot 1 to 5, or says there is nothing to wear; and the open quick
// bag's refill.
void g_openZhiBaoBag(int slot);
void UpdateUI_WuXing_BagPutOn();

// The formation main screen (DeployMain.cpp) for PushUI; nothing while it is open or while
// function 17 is locked (its lock message shows). onClose runs after the screen has closed.
engine::Node* UI_DeployMain(std::function<void()> onClose);

// The sublimation quick bag (TreasureTabs.cpp): the main treasure (nothing when none, also
// after the close; choosing it again does nothing), its choice and the deputy's; the refill
// from the candidates now (closing the bag when none is left); the open bag's mode, nothing
// while it is closed.
std::optional<int64_t> g_GetSubMainId();
void g_SetSunMainId(std::optional<int64_t> id);
void g_SetDeputyId(int64_t id);
void UpdateUI_WuXing_SubBag();
std::optional<int> g_GetSubBagType();

// 3-71: takes the worn treasure off (WuXingMsg.cpp).
void sendMsg_equipPutOffZB(int64_t itemId);

// The better-treasure reminder (BetterTreasure.cpp). Why its check runs (the better-equipment check's values).
inline constexpr struct {
    int PickUp = 1;
    int LvUp = 2;
    int Login = 3;
} ENUM_FABAO_REP_SRC;
// LvUp or Login: a rescan one second later
// (each call its own timer). PickUp: the check of that one item at once.
void zhiBaoCanMosaic(int source, std::optional<int64_t> itemId = std::nullopt);
// The HUD's reminder was tapped: the id leaves the reminders and the candidates, then its
// popup opens if the treasure is still better.
void faBaoRepTipsNN(int64_t itemId);
// How the reminders reach the HUD, which installs both: the tapped one taken away
// (UpdateKeyEvent_Tips(4, id, false)), and any post: an id added (on) or removed, or with
// clearAll the whole treasure queue emptied.
std::function<void(int64_t itemId)>& betterTreasureReminderGone();
std::function<void(int64_t itemId, bool on, bool clearAll)>& betterTreasureReminderPost();

}  // namespace client
