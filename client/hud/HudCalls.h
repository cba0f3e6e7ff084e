// The small entry points of the main HUD that other features call, and what the HUD's strip
// widgets share: the lookup of a HUD widget, the tap binding of a HUD button, the strip's own
// widgets merged into the HUD root, the treasure-dig button, screen pushing over the scene,
// the main-menu and friend-request buttons, the buff count, the fly-to points of unlock
// animations and the buttons registered for the novice guide.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

// The module that registers the strip's message handlers.
inline constexpr const char* kHudStripModule = "res/UIEditor/Code/hud/4-12";
// The layout of the strip's own widgets (reminder slots, preview, tournament, help, treasure
// dig, friend requests, buff count, lucky-star captions).
inline constexpr const char* kHudStripLayout = "主界面_提醒栏";
// The HUD's layout, under which the guide finds its buttons.
inline constexpr const char* kHudLayout = "主界面_主角头像";

// HUD widget tags these entry points use.
inline constexpr int kHudTreasureDig = 24465;
inline constexpr int kHudMainMenu = 12397;
inline constexpr int kHudMenuPanel = 21691;
inline constexpr int kHudEquipment = 55103;
inline constexpr int kHudFriendAsk = 37925;
inline constexpr int kHudFriendAskCount = 22929;
inline constexpr int kHudBuffCount = 6810;
inline constexpr int kHudActivities = 9427;
inline constexpr int kHudActivitiesPanel = 49742;
// The treasure maps that make the dig button appear, and the level it needs.
inline constexpr int64_t kTreasureMapItems[] = {16000061, 16000062};
inline constexpr int64_t kTreasureDigLevel = 80;

// The widget of the HUD with the tag, or null (no HUD, or no such widget).
engine::Node* hudWidget(int tag);
template <class T>
T* hudWidget(int tag) {
    return dynamic_cast<T*>(hudWidget(tag));
}
// Binds a HUD button's tap (the ended phase, with the button sound); false when the HUD has no
// such widget.
bool bindHudTap(int tag, std::function<void()> action);

// Lays markup out centred under a HUD label, from the label's top, wrapped at wrap.
void hudRichText(engine::Node* label, const std::string& markup, float wrap);

// Puts the strip's widgets into the HUD root where the root lacks them and binds the strip's
// buttons. The HUD's build calls it once the root exists.
void attachHudStrip(engine::Node* root);

// Whether the function menu is open; the menu installs its answer (closed until then).
std::function<bool()>& hudMenuOpen();

// The treasure-dig button: shown exactly when show is true and the main role has reached level
// 80; nothing without the HUD.
void PlayerHead_UpdateWaBaoSpri(bool show);
// The same with show = the bag holds a treasure map.
void PlayerHead_UpdateDeleteWaBaoNum();
// The tap on the treasure-dig button.
void PlayerHead_WaBaoTap();

// Pushes a screen over the scene, as PushUI.
void PushUI_BindMap(engine::Node* screen);
// Shows or hides the main-menu button and the quest tracker; nothing without the HUD.
void Set_FUNCTIONBTN_VISIBLE(bool visible);
// The friend-request button with its count; hidden for a count of 0 or less.
void Set_ApplyFriendsAsk(int count);
// The chat button tinted 255, 128, 128: a private line came while the friends window was shut.
void tintChatButtonUnread();
// "数量：" + n on the buff count.
void PlayerHead_SetBuffNum(int n);
// The HUD mode switch calls these; they do nothing.
void PlayerHead_SetBuffBtnPosNormal();
void PlayerHead_SetBuffBtnPosBattle();
// Where the unlock animations fly: the equipment button (inside the menu while it is open)
// and the activities button, in the HUD's space; (0, 0) without the HUD.
std::pair<float, float> g_getEquipPos();
std::pair<float, float> g_getActivityPos();

// Registers the HUD buttons that the novice guide presses (done when the module loads).
void registerHudGuideButtons();

// The strip's state as at load: these entry points, the red dots, the reminder slots, the
// preview, the chat strip, the tournament button and the help call.
void resetHudStrip();

}  // namespace client
