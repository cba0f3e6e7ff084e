#include "client/hud/PlayerHead.h"

#include "client/world/HudHooks.h"
#include "client/world/MapInfo.h"

namespace client {
namespace {

struct HeadState {
    std::string mapName;
    int selectedType = 0;
    std::vector<ExpChange> pendingExp;
    bool autoPotion = false;
    int updates = 0;
};

HeadState& head() {
    static HeadState h;
    return h;
}

}  // namespace

engine::Node* UI_Player_Head() { return nullptr; }

void SetMapName(const std::string& name) { head().mapName = name; }
const std::string& GetMapName() { return head().mapName; }

int MainUi_getUIType(int mapId) {
    const MapInfo_Data* row = findMapInfo(mapId);
    if (row && row->InstanceType != 0) return kHudModeBattle;
    if (row && row->MapType == 2) return kHudModeCity;
    return kHudModeField;
}

void MainUi_selectUI(int mapId) { head().selectedType = MainUi_getUIType(mapId); }
int MainUi_selectedType() { return head().selectedType; }

std::vector<ExpChange>& Exp_LastChange() { return head().pendingExp; }
void Display_Exp_InSec() { head().pendingExp.clear(); }

void Boss_optimize(int) {}

void AutoAddBM() { head().autoPotion = !head().autoPotion; }
bool AutoAddBM_On() { return head().autoPotion; }

void UpdateUI_Player_Head() { ++head().updates; }
int playerHeadUpdates() { return head().updates; }

void resetPlayerHead() { head() = HeadState{}; }

}  // namespace client
