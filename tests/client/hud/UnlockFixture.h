// A fresh client with the shipped unlock table, the function-open rows, the unlock layouts and
// a HUD root built in code that holds the widgets the function menu moves: the menu panel
// with its ten buttons at x = 0, hidden, the arrow, the main-menu button, the activities and
// welfare buttons (hidden).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudTags.h"
#include "client/hud/UnlockPopups.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/support/ScreenDataFixture.h"
#include "engine/ui/Layout.h"
#include "native/GameDirector.h"

namespace testsupport {

// Starts a running game scene with the menu and popup state reset, then gives tests ways to read
// what the menu code changes. SetUp builds no HUD: a test calls buildHud itself, and until then
// hud_ and panel_ are empty and hudWidget and menuButton have no tree to search. Those two look
// widgets up by tag under hud_, while sysMsgIds and learned read the client's own state and need
// no HUD.
class UnlockFixture : public ScreenDataFixture {
protected:
    UnlockFixture() : ScreenDataFixture("new_function_popup.json") {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        client::visibleSize = {960, 640};
        for (const char* file : {"new_function_flight.json", "equip_slot_popup.json",
                                 "function_preview.json", "hud_function_icons.json"}) {
            // Each file must report exactly 1. A failed check leaves SetUp at once, so none of the
            // steps below it run.
            ASSERT_EQ(
                client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file),
                1);
        }
        client::loadDataTable("FUNCTION_LIMIT");
        client::loadDataTable("mydb_FunctionOpen_tbl");
        ASSERT_TRUE(client::loadSysMsgTable());
        client::resetFunctionMenu();
        client::resetUnlockPopups();
        client::loadFunctionLimit();
        // Reset again after loadFunctionLimit, so that the reset and not the load has the last
        // word on the menu state a test starts from.
        client::resetFunctionMenu();
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    static engine::Node* gameScene() {
        return native::GameDirector::getInstance().get_game_scene();
    }

    // The HUD root, handed to the menu.
    engine::Node* buildHud() {
        hud_ = engine::Layout::create({960, 640});
        gameScene()->addChild(hud_.get());
        panel_ = widget(hud_.get(), client::hudtag::kFunctionMenuPanel, {480, 529});
        // One button per menu entry, all at (0, 0) in the panel and hidden, so a button that a
        // test finds visible or elsewhere was shown or moved by the code under test.
        for (const client::MenuEntry& e : client::menuEntries()) {
            engine::Node* b = widget(panel_, e.tag, {0, 0});
            b->setVisible(false);
        }
        widget(hud_.get(), client::hudtag::kFunctionMenuArrow, {470, 560});
        widget(hud_.get(), client::hudtag::kFunctionMenu, {440, 560});
        widget(hud_.get(), client::hudtag::kDaily, {464, 120})->setVisible(false);
        widget(hud_.get(), client::hudtag::kWelfare, {600, 560})->setVisible(false);
        // Handed over last, once the panel, arrow and buttons are all in the tree.
        client::set_mainnode_UI_FUNCTION(hud_.get());
        return hud_.get();
    }
    engine::Node* hudWidget(int tag) const { return client::FindWidByTag(hud_.get(), tag); }
    // The name must be one that findMenuEntry knows, because its result is dereferenced directly.
    engine::Node* menuButton(const char* name) const {
        return hudWidget(client::findMenuEntry(name)->tag);
    }
    static std::vector<int> sysMsgIds() {
        std::vector<int> ids;
        for (const auto& m : client::sysMsgQueue(2)) ids.push_back(m.nMsgId);
        return ids;
    }
    static bool learned(int id) { return client::Lock_Function(id)->Learned; }

    // Holds the root for as long as the fixture object lives, so it outlasts the director's reset
    // in TearDown.
    engine::Ref<engine::Layout> hud_;
    // Not owned: a child of hud_, null until buildHud runs.
    engine::Node* panel_ = nullptr;

private:
    // The local reference ends on return, so the parent must take the child first to keep the
    // returned pointer valid.
    static engine::Node* widget(engine::Node* parent, int tag, engine::Vec2 at) {
        engine::Ref<engine::Layout> w = engine::Layout::create({64, 64});
        w->setTag(tag);
        w->setPosition(at);
        parent->addChild(w.get());
        return w.get();
    }
};

}  // namespace testsupport
