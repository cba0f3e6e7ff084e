// The two information screens the info tab pushes: the glory screen ("帮派界面13") with the
// clan's four badges, of which the royal-city badge is the one in use, and the power
// information ("帮派界面14") with five status effects.
#pragma once

#include <optional>

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_JiaZu_Info_Glory();
void UpdateUI_JiaZu_Info_Glory();
void CloseUI_JiaZu_Info_Glory();
void SetVisibleUI_JiaZu_Info_Glory(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Info_Glory();
// The royal-city badge's tip panel, hidden until the badge is held.
void JiaZu_Info_Glory_Tips();

engine::Node* UI_JiaZu_Info_Power();
void UpdateUI_JiaZu_Info_Power();
void CloseUI_JiaZu_Info_Power();
void SetVisibleUI_JiaZu_Info_Power(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Info_Power();

}  // namespace client
