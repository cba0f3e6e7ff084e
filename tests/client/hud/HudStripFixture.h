// The HUD strip's tests: the walking world (main role "Player-1" on map 1004 at (10, 40)), a
// HUD root on the scene with the strip's widgets merged in and the frame's buttons the strip
// marks and reads (made here: the frame's own layout is not part of the strip), the overlay
// layer the toasts play on, the strip's layouts, the shipped effect tables and the shipped
// system messages.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/effects/FrameTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudCalls.h"
#include "client/hud/MainHud.h"
#include "client/hud/Register.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/support/TapWidget.h"
#include "client/support/WalkWorldFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace testsupport {

// Frame buttons the strip reaches: the main menu with its panel and equipment button, the
// activities button and its panel, the top-row toggle and the chat holder.
struct FrameButton {
    int tag;
    int parent;  // 0: the root
    float x, y;
};
inline constexpr FrameButton kFrameButtons[] = {
    {21691, 0, 860, 20},  {12397, 21691, 20, 10}, {55103, 12397, 5, 70}, {11387, 0, 700, 20},
    {49742, 0, 600, 520}, {9427, 49742, 10, 10},  {41663, 0, 900, 560},  {7929, 0, 10, 60},
    {20449, 0, 620, 20},  {18315, 0, 540, 20},    {52087, 0, 700, 560},  {53107, 0, 460, 20},
};

class HudStripFixture : public WalkWorldFixture {
protected:
    HudStripFixture() : WalkWorldFixture(client::ActorKey(std::string("Player-1"))) {}

    void SetUp() override {
        WalkWorldFixture::SetUp();
        for (const char* file : {"hud_strip.json", "chat_strip_line.json", "treasure_dig.json"}) {
            ASSERT_EQ(
                client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file),
                1)
                << file;
        }
        ASSERT_TRUE(client::loadEffectAniTable(std::string(CLIENT_SOURCE_DIR) +
                                               "/res/NewEffect/Effect_LL_Ani_3.json"));
        ASSERT_TRUE(client::loadSysMsgTable());
        client::registerHud();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        buildHud();
    }
    void TearDown() override {
        client::missionEffectLayer() = nullptr;
        client::setPlayerHeadNode(nullptr);
        native::GameDirector::getInstance().reset();
        WalkWorldFixture::TearDown();
    }

    // A fresh HUD root on the scene, as the frame builds it, with the strip attached.
    void buildHud() {
        if (engine::Node* old = client::getPlayerHeadNode()) old->removeFromParent();
        root_ = engine::Layout::create({960, 640});
        for (const FrameButton& b : kFrameButtons) {
            engine::Ref<engine::Button> button = engine::Button::create();
            button->setContentSize({60, 60});
            button->setPosition(b.x, b.y);
            engine::Node* parent =
                b.parent ? client::FindWidByTagEx(root_.get(), b.parent) : root_.get();
            parent->addChild(button.get(), 0, b.tag);
        }
        client::PushUI(root_.get());
        client::setPlayerHeadNode(root_.get());
        client::attachHudStrip(root_.get());
        overlay_ = engine::Node::create();
        client::PushUI(overlay_.get());
        const engine::NodeHandle overlay(overlay_.get());
        client::missionEffectLayer() = [overlay] { return overlay.get(); };
    }

    engine::Node* widget(int tag) const { return client::hudWidget(tag); }
    // The words rich text laid out under a widget, in order.
    static std::string laidText(engine::Node* widget) {
        std::string out;
        engine::Node* container =
            widget ? widget->getChildByTag(client::kRichTextContainerTag) : nullptr;
        if (!container) return out;
        for (const auto& piece : container->getChildren()) {
            if (auto* t = dynamic_cast<engine::Text*>(piece.get())) out += t->getString();
        }
        return out;
    }
    // The system messages shown or waiting to show, by id, each once.
    static std::vector<int> shown() {
        std::vector<int> ids;
        auto note = [&ids](int id) {
            if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
        };
        for (const auto& m : client::sysMsgRecentList()) note(m._nMsgId);
        for (int position = 1; position <= 6; ++position) {
            for (const auto& m : client::sysMsgQueue(position)) note(m.nMsgId);
        }
        return ids;
    }

    engine::Ref<engine::Layout> root_;
    engine::Ref<engine::Node> overlay_;
};

}  // namespace testsupport
