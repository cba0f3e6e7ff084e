// The info popup of a daily-list entry (layout "活动开启信息"): its name, opening level, opening
// time and description in a stretchable frame that grows with the two texts, over a
// transparent layer that covers the screen; a tap anywhere closes it.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kActivityInfoLayout = "活动开启信息";
inline constexpr int kInfoName = 29101, kInfoLevel = 29102, kInfoTimeCaption = 29103, kInfoTime = 29104,
                     kInfoReadMeCaption = 29105, kInfoReadMe = 29106;

// Builds the popup of an entry and puts it over the game scene.
void Item_ClickEvent_ActivityInfo(int64_t id);
// Builds the view, its frame and the covering layer; returns the layer.
engine::Node* Show_ActivityInfo(int64_t id);
// The view, built and drawn; nothing when it is built already.
engine::Node* UI_ActivityInfoView(int64_t id);
// Draws the texts; nothing for an entry without a row.
void InitUI_ActivityInfoView(int64_t id);
void UpdateUI_ActivityInfoView();
void CloseUI_ActivityInfoView();
void SetVisibleUI_ActivityInfoView(bool visible);
std::optional<bool> GetVisibleUI_ActivityInfoView();
// Removes the view and the layer; nothing when no popup shows.
void Close_ActivityInfo();

// The frame of the shown popup, or null (tests and pictures).
engine::Node* activityInfoFrame();

}  // namespace client
