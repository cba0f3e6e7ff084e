// Two small screens of the map runtime. The instant-teleport question "瞬间传送": the
// caller's rich text (30698, centred at width 358) and two buttons, teleport (37357) and the
// other choice (25120); each runs its caller's action and then closes the dialog. One dialog
// at a time. And the HUD's minimap panel "主界面_小地图", shown as its layout gives it.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace engine {
class Node;
}

namespace client {

inline constexpr const char* kChronosphereLayout = "瞬间传送";
inline constexpr int kChronosphereTextTag = 30698;
inline constexpr int kChronosphereTeleportTag = 37357;
inline constexpr int kChronosphereOtherTag = 25120;
inline constexpr const char* kMiniMapLayout = "主界面_小地图";

// The dialog's root for PushUI; null while one is open (the request is then dropped) or the
// layout is missing.
engine::Node* UI_Chronosphere(std::string text, std::function<void()> onTeleport,
                              std::function<void()> onOther);
void InitUI_Chronosphere();
void UpdateUI_Chronosphere();
void CloseUI_Chronosphere();
void SetVisibleUI_Chronosphere(bool shown);
// Whether the open dialog is visible; nothing while it is closed.
std::optional<bool> GetVisibleUI_Chronosphere();
// The question the open dialog shows; empty while it is closed.
const std::string& Chronosphere_Text();
// The open dialog's root, or null.
engine::Node* Chronosphere_Root();

// The minimap panel's root for PushUI: an open panel is closed first. Null when the layout is
// missing.
engine::Node* UI_Main_MiniMap();
void InitUI_Main_MiniMap();
void UpdateUI_Main_MiniMap();
void CloseUI_Main_MiniMap();
engine::Node* miniMapPanel();

}  // namespace client
