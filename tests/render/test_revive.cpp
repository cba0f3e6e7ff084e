// The revive dialog with the paid and the free price line, the gift-code box and its result,
// the idle-map dialog and the offline-gain dialog, drawn by the window backend at the design
// size. The shipped images are absent, so the widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include "client/frame/DataTables.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/GiftCode.h"
#include "client/hud/IdleExp.h"
#include "client/hud/Revive.h"
#include "client/items/ItemBase.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The shipped tables these screens read, and a main role of a level.
class ReviveData {
public:
    explicit ReviveData(int64_t level) {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        for (const char* t : {"mydb_item_base_tbl", "mydb_guaji_tbl", "wx2_mydb_monster_tbl"}) {
            loadDataTable(t);
        }
        loadItemBaseTable();
        rendertest::addMainRole(level);
    }
    ~ReviveData() {
        resetRevive();
        resetGiftCode();
        resetIdleExp();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    ReviveData(const ReviveData&) = delete;
    ReviveData& operator=(const ReviveData&) = delete;
};

PlayerDieRecord death(const std::string& killer, int64_t equip) {
    PlayerDieRecord r;
    r.szKillName = killer;
    r.nEquipID = equip;
    return r;
}

}  // namespace

TEST_F(render_pictures, ReviveDialogPaid) {
    rendertest::ScreenFrame frame;
    ReviveData data(80);
    PushUI(UI_ReviveViewNew(death("赤焰", 945001)));
    expectScreen("revive_paid", 2);
}

TEST_F(render_pictures, ReviveDialogFree) {
    rendertest::ScreenFrame frame;
    ReviveData data(30);
    PushUI(UI_ReviveViewNew(death("系统", 0)));
    expectScreen("revive_free", 2);
}

TEST_F(render_pictures, GiftCodeBoxAndResult) {
    rendertest::ScreenFrame frame;
    ReviveData data(30);
    PushUI(UI_PackageCode());
    expectScreen("gift_code_box", 2);
    CloseUI_PackageCode();
    PushUI(UI_Activation_Exchange_Tips(true, 945001, {}));
    expectScreen("gift_code_result", 2);
}

TEST_F(render_pictures, IdleMapDialog) {
    rendertest::ScreenFrame frame;
    ReviveData data(45);
    PushUI(UI_GuaJiSend());
    expectScreen("idle_map_dialog", 2);
}

TEST_F(render_pictures, OfflineGainDialog) {
    rendertest::ScreenFrame frame;
    ReviveData data(30);
    const std::string white = "</F0,20,255-255-255-255,noneF/>";
    const std::string green = "</F0,20,22-210-53-255,noneF/>";
    PushUI(UI_OffLineGain(white + "你离线" + green + "1时2分5秒" + white + "，这段时间内一共获得" +
                              green + "5000" + white + "经验值和" + green + "300" + white + "金币",
                          5000, 300));
    expectScreen("offline_gain_dialog", 2);
}
