/*
 * Defines the shop tab's opening, refreshing and closing calls with empty bodies; opening yields a
 * null node.
 */
#include "client/treasure/TreasureTabs.h"

#include "about_equip_2.pb.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";

}  // namespace

engine::Node* UI_WuXing_Shop() { return nullptr; }
void UpdateUI_WuXing_Shop() {}
void CloseUI_WuXing_Shop() {}


}  // namespace client
