// The small entry points of the main HUD that other features call, and what the HUD's strip
// widgets share: the lookup of a HUD widget, the tap binding of a HUD button, the strip's own
// widgets merged into the HUD root, the treasure-dig button, screen pushing over the scene,
// the main-menu and friend-request buttons, the buff count, the fly-to points of unlock
// animations and the buttons registered for the novice guide.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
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

// The panel of the daily-activity button (the HUD's widget tags are in HudTags.h).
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
// Hides the prologue exit (the button that ends the single-player prologue); the entry into
// the world calls it. Nothing without the HUD.
void hideHudPrologueExit();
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

// Applies the player's stored display settings (the accepted login calls it).
void g_InitBasicSeting();

// The tracker row (from 1) that is to play the new-quest effect, -1 for none; and the index of
// the main-line quest whose row was flagged. The tracker rows clear them once played.
extern int64_t ChanSheng_TeXiao;
extern int64_t Zhu_TeXiaoIndex;
// An accepted quest: name is the toast text, offset its extra height (nothing: 0), category
// the quest kind (nothing for a plain acceptance), trackerRow where it was inserted; quiet
// skips the toast.
void PHead_AcceptMission(const std::string& name, std::optional<int64_t> offset = std::nullopt,
                         std::optional<int64_t> category = std::nullopt,
                         std::optional<int64_t> trackerRow = std::nullopt, bool quiet = false);

// The idle-map dialog, for PushUI.
engine::Node* UI_GuaJiSend();

// Refreshes the HUD's full-content download button. The button is built hidden and stays
// hidden, so this returns at once without any effect.
void updateGameDownLoad();

// Shows the absolute fight value, centred on x 189 of 62831.
void Player_Head_FV_Update(int64_t fightValue);

// Shows (on) or hides the dot of a HUD widget. Before the HUD exists the latest request of a
// tag waits in one retry every 2 s; a tag the built HUD lacks is dropped with a log line.
void Function_Tips_Show(int tag, bool on);

// Reminder kinds.
inline constexpr int kTipsGuideQuest = 1, kTipsBoss = 2, kTipsActivity = 3, kTipsTreasure = 4;
// Boss types, a boss reminder's extra: a field boss (mydb_Boss_tbl) and a demon-burial
// wasteland boss (mydb_yaozhonghuangyuan_tbl).
inline constexpr int64_t kFieldBoss = 1, kWastelandBoss = 2;
// A report: on adds, off removes; extra is the boss type for kind 2, and for kind 4 with on
// false anything but 0 empties the whole treasure queue. Redraws the slots (not for a repeated
// add of kinds 1, 3 and 4).
void UpdateKeyEvent_Tips(int kind, int64_t id, bool on, int64_t extra = 0);

// 2-165 (enter the battle server) and 2-166 (leave it), nType 0.
void Send_Msg_2_165();
void Send_Msg_2_166();
// The tournament's race round and match type as the duels subsystem's messages report them.
void setPlayerHeadRaceType(int64_t round);
void setPlayerHeadMatchType(int64_t type);
// Redraws the tournament button.
void PlayerHead_TournamentsIconDisplay();

}  // namespace client
