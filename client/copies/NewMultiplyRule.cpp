/*
 * Loading the module points the global CloseTouch_List at a setter whose flag, true at start-up,
 * can be read back here.
 */
#include "client/copies/NewMultiplyRule.h"

#include "client/duels/DuelCalls.h"

namespace client {
namespace {

bool g_listTouchEnabled = true;

}  // namespace

void UI_NewMultiply_Rule_CloseTouch_List(bool enabled) { g_listTouchEnabled = enabled; }

bool multiplyRuleListTouchEnabled() { return g_listTouchEnabled; }

void loadNewMultiplyRuleModule() { CloseTouch_List = UI_NewMultiply_Rule_CloseTouch_List; }

}  // namespace client
