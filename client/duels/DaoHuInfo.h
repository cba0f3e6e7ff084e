// The duel help popup module DaoHu_Info (loaded by loader step 9) and the global it shares
// with the multiplayer rules popup: CloseTouch_List(enabled), which sets whether a help list
// takes touches. The rules popup (step 4) defines it first; the duel help's definition, loaded
// later, is the one in force, so the global always acts on the duel help's list.
#pragma once

#include <functional>

#include "client/duels/DuelCalls.h"

namespace client {

inline constexpr const char* kDaoHuInfoModule = "res/UIEditor/Code/DaoHu_Info";

// The definition in force, CloseTouch_List, is declared in DuelCalls.h.

// The duel help's definition: whether the help popup's list takes touches (scrolling).
void DaoHu_Info_CloseTouch_List(bool enabled);
bool duelHelpListTouchEnabled();

// What the module does when it loads: defines CloseTouch_List.
void loadDaoHuInfoModule();

}  // namespace client
