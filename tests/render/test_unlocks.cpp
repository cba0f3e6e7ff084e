// The function unlocks drawn by the window backend at the design size: the function menu open
// on two rows (on a stand-in of the HUD's menu panel, the buttons showing their entries'
// icons), the new-function popup, and the preview of a function still to come. The shipped
// images are absent, so the widgets show as labelled placeholder boxes.
#include <gtest/gtest.h>

#include "client/effects/Particles.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudTags.h"
#include "client/hud/UnlockPopups.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/ImageView.h"
#include "native/GameDirector.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

// The shipped unlock table and function rows.
class UnlockData {
public:
    UnlockData() {
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        loadDataTable("FUNCTION_LIMIT");
        loadDataTable("mydb_FunctionOpen_tbl");
        loadFunctionLimit();
        resetFunctionMenu();
        resetUnlockPopups();
    }
    ~UnlockData() {
        resetFunctionMenu();
        resetUnlockPopups();
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    UnlockData(const UnlockData&) = delete;
    UnlockData& operator=(const UnlockData&) = delete;
};

// The HUD's menu panel, closed: the ten buttons inside it with their entries' icons, the arrow and
// the main-menu button beside it.
engine::Node* menuPanelStandIn() {
    engine::Ref<engine::Layout> hud = engine::Layout::create({960, 640});
    native::GameDirector::getInstance().get_game_scene()->addChild(hud.get());
    engine::Ref<engine::ImageView> panel =
        engine::ImageView::create("res/UIEditor/zerarurezudare/mainUI/gn_di.png");
    panel->setTag(hudtag::kFunctionMenuPanel);
    panel->setContentSize({480, 220});
    panel->setAnchorPoint({0, 1});
    panel->setPosition({0, 529});
    // The panel's positions are counted from the middle of the screen.
    engine::Ref<engine::Layout> holder = engine::Layout::create({1, 1});
    holder->setPosition({480, 0});
    hud->addChild(holder.get());
    holder->addChild(panel.get());
    for (const MenuEntry& e : menuEntries()) {
        engine::Ref<engine::ImageView> b =
            engine::ImageView::create(std::string(kMainUiImages) + e.path);
        b->setTag(e.tag);
        b->setContentSize({64, 64});
        b->setPosition({0, 120.0f - 108.0f * static_cast<float>(e.line - 1)});
        b->setVisible(false);
        panel->addChild(b.get());
    }
    for (int tag : {hudtag::kFunctionMenuArrow, hudtag::kFunctionMenu}) {
        engine::Ref<engine::ImageView> w = engine::ImageView::create(
            "res/UIEditor/zerarurezudare/mainUI/" + std::to_string(tag) + ".png");
        w->setTag(tag);
        w->setContentSize({64, 64});
        w->setPosition({tag == hudtag::kFunctionMenuArrow ? 800.0f : 880.0f, 560});
        hud->addChild(w.get());
    }
    set_mainnode_UI_FUNCTION(hud.get());
    return hud.get();
}

}  // namespace

// Row 1 full, row 2 with "装备", "宠物" and "翅膀".
TEST_F(render_pictures, UnlockFunctionMenuOpenOnTwoRows) {
    rendertest::ScreenFrame frame;
    UnlockData data;
    visibleSize = {960, 640};
    engine::Node* hud = menuPanelStandIn();
    applyLoginFunctions({20, 62, 57, 5, 3, 18});
    do_functionList(hud);
    frames(20);
    expectScreen("unlock_function_menu", 2);
}

TEST_F(render_pictures, UnlockNewFunctionPopup) {
    rendertest::ScreenFrame frame;
    UnlockData data;
    seedParticleRandom(1);
    PushUI(UI_NewFunctionOpen(18));
    ASSERT_TRUE(Isable_UI_NewFunctionOpen());
    frames(15);  // the ring turned by 45°
    expectScreen("unlock_new_function_popup", 2);
    CloseUI_NewFunctionOpen();
}

TEST_F(render_pictures, UnlockFunctionPreview) {
    rendertest::ScreenFrame frame;
    UnlockData data;
    PushUI(UI_IsComing("境界"));
    ASSERT_TRUE(GetVisibleUI_IsComing().has_value());
    expectScreen("unlock_function_preview", 2);
    CloseUI_IsComing();
}
