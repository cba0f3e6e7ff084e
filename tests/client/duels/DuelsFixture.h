// A client for the duels' screens: one layout file loaded, a game scene, the animation frame
// table, the replies' system messages kept in the recent list, and the lookups of whatever
// screen is shown.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "client/effects/FrameTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/SysMsg.h"
#include "client/support/NodeText.h"
#include "client/support/ScreenDataFixture.h"
#include "native/GameDirector.h"

namespace testsupport {

class DuelsFixture : public ScreenDataFixture {
protected:
    DuelsFixture(std::string layoutFile, int layouts, std::initializer_list<int> messages)
        : ScreenDataFixture(std::move(layoutFile), layouts), messages_(messages) {}
    void SetUp() override {
        ScreenDataFixture::SetUp();
        native::GameDirector::getInstance().run_game_scene();
        ASSERT_TRUE(client::loadEffectAniTable());
        std::string rows = "{";
        for (int id : messages_) {
            rows += (rows.size() > 1 ? "," : "") + std::string("\"") + std::to_string(id) +
                    "\": {\"CONTENT\": \"x\", \"ENUM_TIPS_TYPE\": 5, \"frequency\": 0.001}";
        }
        ASSERT_EQ(client::loadSysMsgText(rows + "}", "test"), static_cast<int>(messages_.size()));
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }

    // A widget of whatever screen is shown, its text, whether it shows, and a tap on it.
    static engine::Node* widget(int tag) {
        return client::FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), tag);
    }
    static std::string shownText(int tag) { return textUnder(widget(tag)); }
    static bool shown(int tag) {
        engine::Node* n = widget(tag);
        return n && n->isVisible();
    }
    void tap(int tag) {
        engine::Node* n = widget(tag);
        ASSERT_TRUE(n) << tag;
        ScreenDataFixture::tap(n);
        frames(1);
    }
    // Whether the system message showed since the last reset.
    static bool sentMsg(int id) {
        for (const auto& r : client::sysMsgRecentList()) {
            if (r._nMsgId == id) return true;
        }
        return false;
    }

private:
    std::vector<int> messages_;
};

}  // namespace testsupport
