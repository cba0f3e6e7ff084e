// The item screens on the shipped tables and layouts: the items fixture with every layout of
// the game loaded, the server clock at a known second, and helpers that read the texts a
// screen laid out and tap its widgets.
#pragma once

#include <memory>
#include <string>

#include "client/frame/Modules.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemsFixture.h"
#include "client/support/TapWidget.h"
#include "client/world/Actors.h"
#include "engine/input/Input.h"
#include "native/GameDirector.h"
#include "engine/ui/Text.h"

namespace testsupport {

class BagScreensFixture : public ItemsFixture {
protected:
    static constexpr int64_t kNow = 100000;
    // The scene the screens are pushed on.
    native::GameScene* game = nullptr;

    void SetUp() override {
        ItemsFixture::SetUp();
        ASSERT_TRUE(client::require("res/UI_Layout_Config2"));
        client::TimeManager.SynServerTimeSeconds(kNow);
        native::GameDirector::getInstance().run_game_scene();
        game = native::GameDirector::getInstance().get_game_scene();
        ASSERT_NE(game, nullptr);
    }
    void TearDown() override {
        client::resetClientState();
        native::GameDirector::getInstance().reset();
        ItemsFixture::TearDown();
    }

    // Every text shown under node, in tree order (the rich-text pieces of a host included).
    static std::string textOf(const engine::Node* node) {
        if (!node) return "(none)";
        std::string out;
        if (const auto* text = dynamic_cast<const engine::Text*>(node); text && node->isVisible()) {
            out += text->getString();
        }
        for (const auto& child : node->getChildren()) {
            if (child->isVisible()) out += textOf(child.get());
        }
        return out;
    }
    // One server second: the clock ticks and its per-second functions run.
    static void seconds(int n) {
        for (int i = 0; i < n; ++i) client::TimeManager.Timer();
    }
    // The node of the tag under root by a walk of the tree (the tip's column is a layout of
    // its own, so the layout's record does not know its buttons).
    static engine::Node* widget(engine::Node* root, int tag) {
        return root ? client::FindWidByTagEx(root, tag) : nullptr;
    }
    // The item cell of a grid slot named after its item id, or null.
    static engine::Widget* cellOf(engine::Node* root, int64_t id) {
        if (!root) return nullptr;
        for (const auto& child : root->getChildren()) {
            if (child->getName() == std::to_string(id) && child->getChildByName("sender")) {
                return dynamic_cast<engine::Widget*>(child->getChildByName("sender"));
            }
            if (engine::Widget* found = cellOf(child.get(), id)) return found;
        }
        return nullptr;
    }
    static void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    // The main role, with its level, hit points and magic.
    static client::Actor_Data& role(int64_t level = 10) {
        client::Actor_Data data;
        data.Attribute = std::make_shared<client::Actor_Attribute>();
        data.Attribute->Level = level;
        data.Attribute->HP = 50;
        data.Attribute->HPMax = 100;
        data.Attribute->MP = 50;
        data.Attribute->MPMax = 100;
        client::Player_AddPlayer(client::playerActorKey(1), data, true);
        return *client::Player_GetPlayers();
    }
    // A bag item at a slot (page x 20 + cell).
    static netData::stItem inBag(int64_t id, int64_t templateId, int slot, int count = 1) {
        return wire(id, templateId, client::LOC.BAG, count, slot / 20, slot % 20);
    }
};

}  // namespace testsupport
