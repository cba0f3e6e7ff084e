// The client over a picture test's engine for drawing a screen of the main layouts: a fresh
// client state, the timers, the game scene, the main half of the layout table and the kit's
// rich text; all of it goes back when it ends.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/frame/FrameServices.h"
#include "client/frame/Layout.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "native/GameDirector.h"

namespace rendertest {

class ScreenFrame {
public:
    ScreenFrame() {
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
    ~ScreenFrame() {
        client::resetClientState();
        native::GameDirector::getInstance().reset();
    }
    ScreenFrame(const ScreenFrame&) = delete;
    ScreenFrame& operator=(const ScreenFrame&) = delete;
};

}  // namespace rendertest
