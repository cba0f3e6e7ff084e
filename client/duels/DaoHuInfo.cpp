/*
 * Defines the touch switch of the duel help's list and publishes it as CloseTouch_List when the
 * module loads, remembering the last value even while no list exists.
 */
#include "client/duels/DaoHuInfo.h"

#include "client/duels/DuelHelp.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

bool g_listTouchEnabled = true;

}  // namespace

std::function<void(bool enabled)> CloseTouch_List;

void DaoHu_Info_CloseTouch_List(bool enabled) {
    g_listTouchEnabled = enabled;
    if (engine::Widget* list = duelHelpList()) list->setTouchEnabled(enabled);
}

bool duelHelpListTouchEnabled() { return g_listTouchEnabled; }

void loadDaoHuInfoModule() { CloseTouch_List = DaoHu_Info_CloseTouch_List; }

}  // namespace client
