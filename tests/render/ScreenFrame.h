// The client over a picture test's engine for drawing a screen of the main layouts: a fresh
// client state, the timers, the game scene, the main half of the layout table and the kit's
// rich text, at the visible size the test asks for (the design size by default); all of it
// goes back when it ends. A test's own frame holds one and adds its tables and main role.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/world/Actors.h"
#include "engine/platform/Platform.h"
#include "native/GameDirector.h"

namespace rendertest {

class ScreenFrame {
public:
    ScreenFrame() { open(); }
    explicit ScreenFrame(engine::Size visible) : resized_(true) {
        engine::setVisibleSize(visible);
        client::readVisibleSize();
        open();
    }
    ~ScreenFrame() {
        client::resetClientState();
        native::GameDirector::getInstance().reset();
        if (resized_) {
            engine::setVisibleSize({960, 640});
            client::readVisibleSize();
        }
    }
    ScreenFrame(const ScreenFrame&) = delete;
    ScreenFrame& operator=(const ScreenFrame&) = delete;

private:
    void open() {
        client::resetClientState();
        client::loadTimerFacility();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().run_game_scene();
        EXPECT_GT(client::loadLayoutPart(2), 0);
        client::frameServices().richText = [](engine::Node* widget, const std::string& text,
                                              const std::string& align, float wrapWidth) {
            client::MMR_EditRichText_Plus(widget, text, align, std::nullopt, std::nullopt,
                                          wrapWidth);
        };
    }

    bool resized_ = false;
};

// The main role "Player-1" at a level, for the screens that read it.
inline void addMainRole(int64_t level) {
    client::Actor_Data role;
    role.Attribute->Level = level;
    client::Player_AddPlayer(client::playerActorKey(1), role, true);
}

}  // namespace rendertest
