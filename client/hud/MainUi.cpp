/*
 * Turns a map id into one of three HUD modes and applies it. MainUi_selectUI reads the map's row,
 * replaces the event battle panel, sets the name mask, stores the mode and then runs the matching
 * change function. Those functions only switch the visibility of other screens, apart from the
 * field one, which also calls Open_JuQing_UI.
 */
#include "client/hud/MainUi.h"

#include "client/activities/ActivityScreens.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/MainFunction.h"
#include "client/quests/QuestHud.h"
#include "client/skills/SkillBar.h"
#include "client/story/StoryScreens.h"
#include "client/world/ActorEffects.h"
#include "client/world/HudHooks.h"
#include "client/world/MapInfo.h"

namespace client {
namespace {

// Field maps whose quest tracker this mode leaves alone (the game scene hides it there).
constexpr int kTrackerKeptMapA = 8003;
constexpr int kTrackerKeptMapB = 9103;
constexpr int kCityMapType = 2;
constexpr int kEventMap = 1;

int g_selected = 0;

// The hooks of the buff button's place on event maps and elsewhere: they move nothing.
void PlayerHead_SetBuffBtnPosBattle() {}
void PlayerHead_SetBuffBtnPosNormal() {}

}  // namespace

int MainUi_getUIType(int mapId) {
    const MapInfo_Data* row = findMapInfo(mapId);
    // Tested before the city type, so a row with InstanceType 1 and MapType 2 counts as battle.
    if (row && row->InstanceType != 0) return kHudModeBattle;
    if (row && row->MapType == kCityMapType) return kHudModeCity;
    return kHudModeField;
}

void MainUi_selectUI(int mapId) {
    const int mode = MainUi_getUIType(mapId);
    const MapInfo_Data* row = findMapInfo(mapId);
    if (row && row->Activitymap == kEventMap) {
        PlayerHead_SetBuffBtnPosBattle();
    } else {
        PlayerHead_SetBuffBtnPosNormal();
    }
    // Closed on every switch, so going from one event map to another replaces the panel and
    // leaving for a plain map removes it.
    CloseUI_ActBattleView();
    const int kind = row ? row->Activitynumber : 0;
    if (isActivityCategory(kind)) PushUI(UI_ActBattleView(kind));
    // Called with false for the other kinds too, which lifts the mask when the player leaves such
    // a map.
    g_MaskPlayerName(kind == static_cast<int>(ActivityCategory::kJSBattle));
    // Stored before the change functions run, so that MainUi_selectedType already gives the new
    // mode during them.
    g_selected = mode;
    switch (mode) {
        case kHudModeCity: MainUi_changeUICity(); break;
        case kHudModeBattle: MainUi_changeUIBattle(); break;
        default: MainUi_changeUIField(mapId); break;
    }
}

void MainUi_changeUICity() {
    SetVisibleUI_UI_Mission_List(true);
    SetVisibleUI_Main_Function(true);
}

void MainUi_changeUIField(int mapId) {
    SetVisibleUI_Main_Skill_EX(true);
    SetVisibleUI_Main_Skill_Level(false);
    // On the two excepted maps the tracker is neither shown nor hidden here and keeps the state it
    // had.
    if (mapId != kTrackerKeptMapA && mapId != kTrackerKeptMapB) SetVisibleUI_UI_Mission_List(true);
    Open_JuQing_UI();
    SetVisibleUI_Main_Function(false);
}

void MainUi_changeUIBattle() {
    SetVisibleUI_Main_Skill_EX(true);
    SetVisibleUI_Main_Skill_FuBen(false);
    SetVisibleUI_Main_Skill_Level(true);
    SetVisibleUI_UI_Mission_List(false);
    SetVisibleUI_Main_Function(false);
}

int MainUi_selectedType() { return g_selected; }

void resetMainUi() { g_selected = 0; }

}  // namespace client
