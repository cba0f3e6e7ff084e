// The teleport question and the minimap panel on their real layouts: the buttons run their
// action and then close, one question at a time, visibility, and the panel's replacement.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/support/FrameFixture.h"
#include "client/support/TapWidget.h"
#include "client/world/TeleportConfirm.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

const std::string kLayouts = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";

// Runs with the director freshly reset, the game scene running and both real layouts loaded. The
// actions given to the dialog only append to ran, so a test reads from it which button fired.
class TeleportConfirmTest : public testsupport::FrameFixture {
protected:
    void SetUp() override {
        FrameFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
        // A failed ASSERT in SetUp keeps the test body from running, so no test goes on without
        // its layout.
        ASSERT_EQ(loadLayoutFile(kLayouts + "teleport_confirm.json"), 1);
        ASSERT_EQ(loadLayoutFile(kLayouts + "hud_minimap.json"), 1);
    }
    void TearDown() override {
        // The visibility test leaves its question open, so both screens are closed here, while the
        // scene still stands and before the director is reset.
        CloseUI_Chronosphere();
        CloseUI_Main_MiniMap();
        native::GameDirector::getInstance().reset();
        FrameFixture::TearDown();
    }
    // A touch on a button of the open teleport question.
    static void tap(int tag) { testsupport::tapWidget(Chronosphere_Root(), tag); }
    // The actions capture this and write to ran; closing the dialog in TearDown ends their use
    // before the fixture is destroyed.
    void ask(const std::string& text) {
        PushUI(UI_Chronosphere(
            text, [this] { ran += "teleport;"; }, [this] { ran += "other;"; }));
    }

    std::string ran;
};

TEST_F(TeleportConfirmTest, EachButtonRunsItsActionAndThenCloses) {
    for (const auto& [tag, expected] : {std::pair{kChronosphereTeleportTag, "teleport;"},
                                        std::pair{kChronosphereOtherTag, "other;"}}) {
        // Both rounds share ran; without the clear the second would read "teleport;other;".
        ran.clear();
        ask("");  // an empty question: the buttons still work
        // The getter returns an optional: empty means closed, false means open but hidden.
        // Comparing with true rules out both.
        ASSERT_EQ(GetVisibleUI_Chronosphere(), true);
        tap(tag);
        EXPECT_EQ(ran, expected);
        EXPECT_FALSE(GetVisibleUI_Chronosphere().has_value());
        EXPECT_FALSE(Chronosphere_Root());
    }
}

TEST_F(TeleportConfirmTest, ASecondQuestionWhileOneIsOpenIsDropped) {
    ask("</F0,20,255-255-255-255,none是否立即前往F/>");
    // The refused call returns null, so there is nothing to hand to PushUI.
    EXPECT_FALSE(UI_Chronosphere("second", nullptr, nullptr));
    EXPECT_EQ(Chronosphere_Text(), "</F0,20,255-255-255-255,none是否立即前往F/>");
    engine::Node* question = FindWidByTag(Chronosphere_Root(), kChronosphereTextTag);
    ASSERT_TRUE(question);
    EXPECT_TRUE(question->getChildByTag(kRichTextContainerTag)) << "the question is laid out";
    tap(kChronosphereTeleportTag);
    EXPECT_EQ(ran, "teleport;") << "the first question's actions stay";
}

TEST_F(TeleportConfirmTest, AnActionAskingAgainGetsNothingSinceTheDialogClosesAfterIt) {
    bool asked = false;
    std::optional<engine::Node*> again;
    // The actions capture locals by reference, which works because the tap below runs them before
    // it returns.
    PushUI(UI_Chronosphere(
        "q",
        [&] {
            asked = true;
            again = UI_Chronosphere("again", nullptr, nullptr);
        },
        nullptr));
    tap(kChronosphereTeleportTag);
    EXPECT_TRUE(asked);
    // An empty optional would mean that the action never made the call; one holding null means
    // that the call was made and refused.
    EXPECT_EQ(again, std::optional<engine::Node*>(nullptr));
    EXPECT_FALSE(Chronosphere_Root());
}

TEST_F(TeleportConfirmTest, VisibilityIsReadAndSetOnlyWhileOpen) {
    // Setting visibility with no dialog open must neither fail nor make the getter report a value.
    SetVisibleUI_Chronosphere(false);
    EXPECT_FALSE(GetVisibleUI_Chronosphere().has_value());
    ask("q");
    SetVisibleUI_Chronosphere(false);
    EXPECT_EQ(GetVisibleUI_Chronosphere(), false);
    SetVisibleUI_Chronosphere(true);
    EXPECT_EQ(GetVisibleUI_Chronosphere(), true);
}

TEST_F(TeleportConfirmTest, ASecondMinimapPanelReplacesTheOpenOne) {
    engine::Node* first = UI_Main_MiniMap();
    ASSERT_TRUE(first);
    PushUI(first);
    // The panel is asked through a handle after the replacement, since the raw pointer may by then
    // point at a node that is gone.
    const engine::NodeHandle firstHandle(first);
    ASSERT_TRUE(firstHandle.hasParent());
    engine::Node* second = UI_Main_MiniMap();
    ASSERT_TRUE(second);
    EXPECT_FALSE(firstHandle.hasParent()) << "the open panel was closed first";
    EXPECT_EQ(miniMapPanel(), second);
    CloseUI_Main_MiniMap();
    EXPECT_FALSE(miniMapPanel());
    // Closing with no panel open must pass quietly.
    CloseUI_Main_MiniMap();
}

}  // namespace
