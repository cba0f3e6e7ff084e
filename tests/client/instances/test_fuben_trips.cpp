// The shared two-button confirm dialog: its text, one dialog at a time, and either button's
// sound, close and action in that order.
#include <gtest/gtest.h>

#include <fstream>

#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichText.h"
#include "engine/ui/Layout.h"
#include "client/support/ScreenDataFixture.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace {

using namespace client;

// These are the widget tags the tests look up inside the dialog: the text block and the two
// buttons.
constexpr int kText = 46002, kOk = 46003, kCancel = 46004;

class FuBenTripsTest : public testsupport::ScreenDataFixture {
protected:
    FuBenTripsTest() : ScreenDataFixture("fuben_trips.json") {}
    void SetUp() override {
        // The base set-up comes first, then the click sound is written under update_ as a stub
        // with just a RIFF header. The audio record is cleared last, so that clicks() counts from
        // nothing.
        ScreenDataFixture::SetUp();
        native::GameDirector::getInstance().run_game_scene();
        std::filesystem::create_directories(update_ / "sound");
        std::ofstream(update_ / "sound" / "button.wav") << "RIFF";
        engine::nullAudio().clearCalls();
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }
    // Counts the recorded audio calls that name the button sound; each match adds 1 through the
    // bool. The record keeps growing, so a test compares the count before and after a tap.
    static int clicks() {
        int n = 0;
        for (const std::string& call : engine::nullAudio().calls())
            n += call.find("sound/button.wav") != call.npos;
        return n;
    }
    // Walks the tree depth first, a node's own string before its children's, so a text split over
    // several Text nodes reads back as one string.
    static std::string laid(engine::Node* node) {
        std::string out;
        if (const auto* t = dynamic_cast<const engine::Text*>(node)) out += t->getString();
        for (const auto& child : node->getChildren()) out += laid(child.get());
        return out;
    }
};

TEST_F(FuBenTripsTest, EitherButtonClicksClosesAndThenRunsItsAction) {
    for (const int button : {kOk, kCancel}) {
        std::vector<std::string> order;
        // Each action asks for the visible dialog at the moment it runs. An action run before the
        // close would record the "while open" wording and fail the comparison below.
        engine::Node* root = UI_FuBen_Trips(
            "确定离开吗？",
            [&] { order.push_back(GetVisibleUI_FuBen_Trips() ? "ok while open" : "ok"); },
            [&] { order.push_back(GetVisibleUI_FuBen_Trips() ? "cancel while open" : "cancel"); });
        ASSERT_NE(root, nullptr);
        PushUI(root);
        frames(1);
        EXPECT_EQ(laid(FindWidByTag(root, kText)), "确定离开吗？");
        const int before = clicks();
        tap(FindWidByTag(root, button));
        EXPECT_EQ(clicks(), before + 1);
        // Comparing the whole vector also proves that the action ran once and that the other
        // button's action did not run.
        EXPECT_EQ(order, std::vector<std::string>{button == kOk ? "ok" : "cancel"})
            << "closed first";
    }
    // No action given: the buttons only close.
    PushUI(UI_FuBen_Trips("x", nullptr, nullptr));
    frames(1);
    EXPECT_TRUE(fuBenTripsPress(false));
    EXPECT_FALSE(GetVisibleUI_FuBen_Trips().has_value());
}

TEST_F(FuBenTripsTest, AnOpenDialogIsClosedFirstWithoutRunningItsActions) {
    int first = 0;
    // Both actions raise the same counter, so either one running during the replacement would
    // show.
    PushUI(UI_FuBen_Trips(
        "一", [&] { ++first; }, [&] { ++first; }));
    // The first dialog is still up here. The new call takes its place and returns a root, where
    // the hub's own opener returns null for a tab already open.
    engine::Node* second = UI_FuBen_Trips("二", nullptr, nullptr);
    ASSERT_NE(second, nullptr);
    PushUI(second);
    frames(1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(lastFuBenTrips()->text, "二");
    // The count covers dialogs made, not dialogs open: the replaced one still counts.
    EXPECT_EQ(fuBenTripsCount(), 2);
    // The second dialog has no actions, so a counter still at 0 shows that the first one's were
    // not carried over.
    tap(FindWidByTag(second, kOk));
    EXPECT_EQ(first, 0);
    EXPECT_FALSE(fuBenTripsPress(true)) << "none open";
}

}  // namespace

namespace {

TEST_F(FuBenTripsTest, TheTextIsCentredInItsBandByItsHeight) {
    // A five-line text is taller than the band and is placed by the same rule.
    for (const char* text : {"一行", "</F1,22,255-255-255-255,noneF/>一\n二\n三\n四\n五"}) {
        // The same text is laid out on a scratch layout at width 366 to learn its height, as the
        // expected position depends on it.
        engine::Ref<engine::Layout> scratch = engine::Layout::create({340, 120});
        const float h = MMR_EditRichText_Plus(scratch.get(), text, "居中", std::nullopt,
                                              std::nullopt, 366.0f)->height;
        engine::Node* root = UI_FuBen_Trips(text, nullptr, nullptr);
        ASSERT_NE(root, nullptr);
        // The band is 96 high and starts at 96. A text 20 high gives 38 + 96 + 20 = 154; one 120
        // high gives -12 + 96 + 120 = 204, the margin simply turning negative.
        EXPECT_FLOAT_EQ(FindWidByTag(root, kText)->getPositionY(), (96 - h) / 2 + 96 + h) << text;
        // Closed by hand so that the next text starts with no dialog open.
        CloseUI_FuBen_Trips();
    }
}

}  // namespace
