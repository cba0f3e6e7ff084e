// The settings screen on each of its tabs (the auto-fight tab with its instant-heal chooser
// open) and the pick-up screen over it, drawn by the window backend at the design size.
#include <gtest/gtest.h>

#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/Settings.h"
#include "client/hud/SystemSet.h"
#include "client/items/ItemBase.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The shipped item and potion tables, the settings module loaded and a main role on a phone.
class SettingsData {
public:
    SettingsData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::setTargetPlatform(engine::TargetPlatform::Android);
        loadItemBaseTable();
        loadDataTable("mydb_Medicine_tbl");
        loadSettingsModule();
        basicSetings().wings = false;  // one switch off, to show both knob places
        Actor_Data role;
        role.viplvl = 1;
        Player_AddPlayer(playerActorKey(1), role, true);
    }
    ~SettingsData() {
        CloseUI_SystemSet2();
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    SettingsData(const SettingsData&) = delete;
    SettingsData& operator=(const SettingsData&) = delete;
};

}  // namespace

TEST_F(render_pictures, SettingsBasicTab) {
    rendertest::ScreenFrame frame;
    SettingsData data;
    PushUI(UI_SystemSet2(1));
    expectScreen("settings_basic", 2);
}

TEST_F(render_pictures, SettingsAutoFightTabWithTheChooserOpen) {
    rendertest::ScreenFrame frame;
    SettingsData data;
    PushUI(UI_SystemSet2(2));
    openAutoFightChooser();
    expectScreen("settings_autofight_chooser", 2);
}

TEST_F(render_pictures, SettingsPerformanceTab) {
    rendertest::ScreenFrame frame;
    SettingsData data;
    PushUI(UI_SystemSet2(3));
    expectScreen("settings_performance", 2);
}

TEST_F(render_pictures, SettingsPickupScreen) {
    rendertest::ScreenFrame frame;
    SettingsData data;
    PushUI(UI_SystemSet2(2));
    PushUI(UI_PickupSet());
    expectScreen("settings_pickup", 2);
}
