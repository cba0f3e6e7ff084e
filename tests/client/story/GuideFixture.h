// The forced guide's tests: the world entered with the main HUD built from the shipped layouts,
// the guide's layouts and the frame tables of its hand loaded, and a step table of the test's
// own (steps written as JSON records, chapters numbered by the test).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/effects/FrameTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/hud/HudFixture.h"
#include "client/story/GuideRunner.h"
#include "client/story/GuideSteps.h"
#include "client/story/StoryCalls.h"
#include "engine/input/Input.h"

namespace testsupport {

class GuideFixture : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        const std::string layouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const char* file :
             {"guide.json", "new_function_popup.json", "quest_tracker.json", "fuben_trips.json"}) {
            ASSERT_GT(client::loadLayoutFile(layouts + file), 0) << file;
        }
        ASSERT_TRUE(client::loadEffectAniTable());
        enter();
    }

    // One chapter of the given steps (JSON records), its maxcount their number.
    static void chapter(int number, const std::vector<std::string>& steps) {
        std::string text = "{\"" + std::to_string(number) + "\": {\"maxcount\": " +
                           std::to_string(steps.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            text += ", \"" + std::to_string(i + 1) + "\": " + steps[i];
        }
        text += "}}";
        client::loadNoobsHelpText(text, "test");
    }
    static std::string talk(const std::string& tips, int seconds = 0, bool able = false,
                            int face = 0) {
        return R"({"Tips": ")" + tips + R"(", "ForceBtn": false, "autoJumpTime": )" +
               std::to_string(seconds) + R"(, "ableCilck": )" + (able ? "true" : "false") +
               R"(, "FacePos": )" + std::to_string(face) + "}";
    }
    static std::string forced(const std::string& page, int tag, int click = 0,
                              const std::string& tips = "点这里") {
        return R"({"PagesName": ")" + page + R"(", "Tags": )" + std::to_string(tag) +
               R"(, "ClickEvent": )" + std::to_string(click) + R"(, "Tips": ")" + tips + R"("})";
    }

    // Shows the step and lets its 0.2 s preparation pass.
    void show(int chapter, int step) {
        client::Run_NoobsHelp(chapter, step);
        frames(15);
    }
    static std::shared_ptr<client::GuideShownStep> top() {
        auto steps = client::guideShownSteps();
        return steps.empty() ? nullptr : steps.back();
    }
    static engine::Node* overlayWidget(int tag) {
        engine::Node* root = client::guideTopOverlay();
        return root ? client::FindWidByTag(root, tag, client::kGuideOverlayLayout) : nullptr;
    }
    static void tapNode(engine::Node* node) {
        ASSERT_TRUE(node);
        const engine::Rect box = node->worldBoundingBox();
        engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
    }
    // A tap on the dim background, away from the panels and the copy.
    static void tapBackground() { engine::input().tap({480, 600}); }
};

}  // namespace testsupport
