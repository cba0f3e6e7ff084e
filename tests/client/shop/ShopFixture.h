// The shop's screens on a small world: the shipped tables and system messages, the shop's
// layouts, a captured socket, a bag button for the icons that fly, and the main role.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/effects/FrameTables.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillBar.h"
#include "client/support/CapturingSocket.h"
#include "client/support/WalkWorldFixture.h"
#include "engine/core/Director.h"
#include "engine/input/Input.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Files.h"
#include "engine/ui/Layout.h"
#include "native/GameDirector.h"

namespace shoptest {

// Builds a running game scene in which shop screens can be opened, tapped and watched. A derived
// fixture names the layout files it needs; SetUp loads them with the message, effect and item
// tables, starts the scene and hangs a bar with the bag button in it. The static helpers then find
// and tap widgets, read the recent messages and locate icons in flight, while the socket member
// serves to check what was sent.
class ShopFixture : public testsupport::WalkWorldFixture {
protected:
    explicit ShopFixture(std::vector<std::string> layouts)
        : WalkWorldFixture(client::ActorKey(std::string("Player-1"))), layouts_(std::move(layouts)) {}
    void SetUp() override {
        WalkWorldFixture::SetUp();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        for (const std::string& file : layouts_)
            ASSERT_GE(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 1) << file;
        ASSERT_TRUE(client::loadSysMsgTable());
        // Rows loaded by an earlier test are dropped first.
        client::clearEffectAniTable();
        ASSERT_TRUE(client::loadEffectAniTable(std::string(CLIENT_SOURCE_DIR) + "/res/NewEffect/Effect_LL_Ani_3.json"));
        ASSERT_TRUE(client::loadItemBaseTable(std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_item_base_tbl.json"));
        // The scene has to run before the bar is made, because the bar is added to the running
        // scene.
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        bar_ = engine::Layout::create();
        engine::Ref<engine::Layout> bag = engine::Layout::create(engine::Size{40, 40});
        bag->setTag(15480);
        bar_->addChild(bag.get());
        engine::Director::instance().runningScene()->addChild(bar_.get());
        client::setMainSkillNode(bar_.get());
    }
    void TearDown() override {
        // The main skill node is cleared before the bar's reference goes, so that it is not left
        // pointing at a released node.
        client::setMainSkillNode(nullptr);
        bar_ = nullptr;
        native::GameDirector::getInstance().reset();
        engine::files().setResourceRoot({});
        WalkWorldFixture::TearDown();
    }
    // Keeps the message in the recent list however often it shows.
    static void keep(int id) {
        // Has to be called before the message is shown. An id without a row is ignored.
        if (client::SysMsgRow* row = client::editSysMsgRow(id)) row->frequency = 1000;
    }
    static bool showed(int id) {
        for (const auto& r : client::sysMsgRecentList())
            if (r._nMsgId == id) return true;
        return false;
    }
    // The first entry with the id wins. An empty result means either no entry or an entry without
    // text; showed() tells the two apart.
    static std::string shownText(int id) {
        for (const auto& r : client::sysMsgRecentList())
            if (r._nMsgId == id) return r._sMsg.value_or("");
        return "";
    }
    static engine::Node* scene() { return engine::Director::instance().runningScene(); }
    static engine::Node* widget(int tag, const std::string& layout) {
        return client::FindWidByTag(native::GameDirector::getInstance().get_game_scene(), tag, layout);
    }
    // Taps the node's centre in world space. A null node ends only this helper, and the test goes
    // on with its failure recorded.
    static void tap(engine::Node* node) {
        ASSERT_TRUE(node);
        const engine::Size size = node->getContentSize();
        engine::input().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // The scene's children made after `before` of them: the icons flying to the bag, each a
    // holder at its start point until its flight begins.
    static std::vector<engine::Vec2> flyingFrom(size_t before) {
        std::vector<engine::Vec2> out;
        const auto& children = scene()->getChildren();
        for (size_t i = before; i < children.size(); ++i) out.push_back(children[i]->getPosition());
        return out;
    }
    static size_t sceneChildren() { return scene()->getChildren().size(); }
    // In world space, so it can be compared across parents. The node must not be null.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    testsupport::CapturingSocket socket;

private:
    std::vector<std::string> layouts_;
    engine::Ref<engine::Layout> bar_;
};

}  // namespace shoptest
