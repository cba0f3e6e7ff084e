// The realm browser (layout "境界新01"), the resting view of the realm main screen: one realm
// at a time with its two images, its two entry requirements and its lock; the older
// seven-realm browser (layout "境界界面05"), which nothing opens; and the node tip (layout
// "境界提示框") that a stage page shows while a node is held.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

engine::Node* UI_JingJie_Sub_new();
void InitUI_JingJie_Sub_new();
// A given realm becomes the shown one (raised to 1, lowered to 14); then the redraw.
void UpdateUI_JingJie_Sub_new(std::optional<int64_t> realm = std::nullopt);
void CloseUI_JingJie_Sub_new();
void SetVisibleUI_JingJie_Sub_new(bool visible);
std::optional<bool> GetVisibleUI_JingJie_Sub_new();
// The realm the browser shows.
int64_t realmBrowserShown();

engine::Node* UI_JingJie_Sub();
void CloseUI_JingJie_Sub();
std::optional<bool> GetVisibleUI_JingJie_Sub();

// The tip of node n of a realm; the button is not used.
engine::Node* UI_JingJie_Tips(engine::Node* button, int64_t realm, int64_t node);
void InitUI_JingJie_Tips(int64_t realm, int64_t node);
void UpdateUI_JingJie_Tips();
void CloseUI_JingJie_Tips();
void SetVisibleUI_JingJie_Tips(bool visible);
std::optional<bool> GetVisibleUI_JingJie_Tips();

void loadRealmBrowserModule();
void resetRealmBrowser();

}  // namespace client
