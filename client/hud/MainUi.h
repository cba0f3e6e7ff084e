// The HUD's mode by map: each map is a city, a field or a battle map (an instance of any
// kind), and the HUD shows or hides the quest tracker, the skill bar and the story-instance HUD
// accordingly, opens the in-event battle panel on event maps and masks other players' names
// on the battle-event kind. The map switch calls MainUi_selectUI on every map, the HUD's build
// once.
#pragma once

namespace client {

// 3 battle (InstanceType not 0), 1 city (MapType 2), 2 field otherwise (a map without a row
// as well); the modes of HudHooks.h.
int MainUi_getUIType(int mapId);
// Applies the map's mode and its event settings.
void MainUi_selectUI(int mapId);
// The three HUD sets.
void MainUi_changeUICity();
void MainUi_changeUIField(int mapId);
void MainUi_changeUIBattle();
// The mode the last selectUI applied (0 before the first).
int MainUi_selectedType();

void resetMainUi();

}  // namespace client
