// The HUD strip drawn by the window backend at 960 x 640 and 1136 x 640 on the art the build
// draws: red dots on frame buttons (the main menu with a menu dot, a top-row button with its
// mirror on the row toggle), a reminder slot with its text, a chat line risen into view, the
// next-function preview and a toast caption on the overlay. The frame's own buttons are
// stand-ins of the strip's button picture: the frame's layout is not part of the strip.
#include <gtest/gtest.h>

#include <string>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/ChatStrip.h"
#include "client/hud/HudCalls.h"
#include "client/hud/MainHud.h"
#include "client/hud/QuestCues.h"
#include "client/hud/RedDots.h"
#include "client/hud/ReminderSlots.h"
#include "client/quests/MissionTrack.h"
#include "engine/core/Director.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "render/RenderFixture.h"
#include "render/ScreenFrame.h"

using namespace client;

namespace {

constexpr const char* kButtonArt = "res/UIEditor/zerarurezudare/mainUI/hud_strip_button.png";

// The frame buttons the dots go on, at their places on the design area.
struct FrameButton {
    int tag;
    float x, y;
};
constexpr FrameButton kButtons[] = {
    {12397, 880, 20}, {41663, 890, 560}, {49143, 810, 560}, {9427, 730, 560}, {7929, 10, 60}};

TEST_F(render_pictures, HudStripAtTheDesignSizeAndWide) {
    struct Case {
        engine::Size visible;
        const char* picture;
    };
    const Case cases[] = {{{960, 640}, "hud_strip_960x640"}, {{1136, 640}, "hud_strip_1136x640"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        engine::setVisibleSize(c.visible);
        readVisibleSize();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        {
            rendertest::ScreenFrame frame;
            engine::Ref<engine::Layout> root = engine::Layout::create({960, 640});
            root->setPosition(rootOffset(), 0);
            for (const FrameButton& b : kButtons) {
                engine::Ref<engine::Button> button = engine::Button::create(kButtonArt);
                button->setPosition(b.x, b.y);
                root->addChild(button.get(), 0, b.tag);
            }
            PushUI(root.get());
            setPlayerHeadNode(root.get());
            attachHudStrip(root.get());
            engine::Ref<engine::Node> overlay = engine::Node::create();
            PushUI(overlay.get());

            Function_Tips_Show(12397, true);
            set_tips_Bar(7, true);
            Function_Tips_Show(49143, true);
            UpdateKeyEvent_Tips(kTipsTreasure, 908001, true);
            Chat_Msg_Data line;
            line.Type = 7;
            line.btVipLv = 2;
            line.szName = "路人甲";
            line.szChatMsg = "今晚一起打</F0,20,252-0-0-255,noneF/>首领";
            Msg_Chat_In(line);
            PlayerHead_NewMissionSprite({.category = 0, .MissionName = "接到新任务: 初入江湖"},
                                        overlay.get());
            frames(60);  // the chat line rises into view; the caption stays 1.2 s
            rendertest::expectPicture(c.picture, renderRunningVisible());
            setPlayerHeadNode(nullptr);
        }
        engine::textureCache().removeAll();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR "/res");
    }
    engine::setVisibleSize({960, 640});
    readVisibleSize();
}

}  // namespace
