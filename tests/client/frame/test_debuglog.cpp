// The debug log: when cclog speaks, what reaches the console and the overlay, the overlay's
// filter, clearing and colours, its toggle, and the ring of stored error reports.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/Colors.h"
#include "client/frame/DebugLog.h"
#include "client/frame/FrameModules.h"
#include "client/frame/Registry.h"
#include "client/frame/Storage.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

using namespace client;

namespace {

using engine::TargetPlatform;

class DebugLogTest : public testsupport::FrameFixture {
protected:
    std::vector<std::string> consoleLines() const {
        std::vector<std::string> out;
        for (const auto& line : log.lines()) {
            if (line.rfind("cclog: ", 0) == 0) out.push_back(line.substr(7));
        }
        return out;
    }
    std::vector<std::string> overlayTexts() const {
        std::vector<std::string> out;
        for (const auto& line : debugOverlay().lines()) out.push_back(line.text);
        return out;
    }
};

TEST_F(DebugLogTest, DebugModeIsDecidedWhenTheGlobalsLoad) {
    struct Case {
        TargetPlatform platform;
        const char* cheat;
        bool developer;
        bool debug;
    };
    for (Case c : {Case{TargetPlatform::Windows, "", true, true},
                   Case{TargetPlatform::Windows, "", false, true},
                   Case{TargetPlatform::Android, "", true, false},
                   Case{TargetPlatform::Android, "True", true, true},
                   Case{TargetPlatform::IPhone, "True", true, true},
                   Case{TargetPlatform::Android, "True", false, false},
                   Case{TargetPlatform::Android, "False", true, false},
                   Case{TargetPlatform::Android, "true", true, false}}) {
        Save_Local_Data(0, "Cheat", c.cheat);
        setDeveloperFeatures(c.developer);
        restartOn(c.platform);
        EXPECT_EQ(isDebugMode(), c.debug)
            << engine::targetPlatformName(c.platform) << " " << c.cheat << " " << c.developer;
    }
    // The decision holds for the run: storing the switch takes effect at the next start.
    Save_Local_Data(0, "Cheat", "True");
    EXPECT_FALSE(isDebugMode());
}

TEST_F(DebugLogTest, OutsideDebugModeNothingIsPrintedOrShown) {
    restartOn(TargetPlatform::Android);
    debugInfo();
    cclog("x");
    EXPECT_TRUE(consoleLines().empty());
    EXPECT_TRUE(debugOverlay().lines().empty());
}

TEST_F(DebugLogTest, ConsoleGetsEveryValueTheOverlayTheFirst) {
    debugInfo();
    cclog("a", "b");
    cclog(12, 2.5, true, nullptr);
    cclog(std::vector<int>{1, 2});  // a table: nothing printed, nothing shown
    cclog("VideoRAM 12 MB");
    EXPECT_EQ(consoleLines(),
              (std::vector<std::string>{"a\tb", "12\t2.5\ttrue\tnil", "VideoRAM 12 MB"}));
    EXPECT_EQ(overlayTexts(), (std::vector<std::string>{"a", "12"}));
}

// Every cclog goes through one function, yet each place that calls it folds on its own in the
// terminal: thirty lines from each of two places write ten each, and one count each once the
// second is over. The console's observers and the overlay keep every line.
TEST_F(DebugLogTest, EachPlaceThatCallsCclogFoldsApartAndTheOverlayKeepsEveryLine) {
    debugInfo();
    engine::flushLog();
    const uint64_t before = engine::logLinesWritten();
    for (int i = 0; i < 30; ++i) {
        cclog("加载时间：", i);
        cclog("error:角色异常！", i);
    }
    EXPECT_EQ(engine::logLinesWritten() - before, 20u);
    clock.advance(1);
    engine::Director::instance().stepFrame(0.1f);
    EXPECT_EQ(engine::logLinesWritten() - before, 22u) << "a count for each place";
    EXPECT_EQ(consoleLines().size(), 60u);
    EXPECT_EQ(overlayTexts().size(), 60u);
}

TEST_F(DebugLogTest, OverlayLinesBeforeItExistsAreLost) {
    cclog("early");
    debugInfo();
    cclog("late");
    EXPECT_EQ(overlayTexts(), std::vector<std::string>{"late"});
}

TEST_F(DebugLogTest, ErrorLinesAreRed) {
    debugInfo();
    for (const char* text : {"error:角色异常！", "Error in step", "ERROR", "fine"}) addLog(text);
    const auto& lines = debugOverlay().lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].color, g_color.Red);
    EXPECT_EQ(lines[1].color, g_color.Red);
    EXPECT_EQ(lines[2].color, DebugOverlay::kDefaultColor);
    EXPECT_EQ(lines[3].color, DebugOverlay::kDefaultColor);
}

TEST_F(DebugLogTest, ThePrintEntryRequestsTheLocalServerModuleAndRunsItsHook) {
    printuserdata();  // the module is not defined: nothing runs
    EXPECT_EQ(log.count("no module src/tools/LocalServer"), 1);
    EXPECT_EQ(log.count("mydb_item_equip_tbl 15300010"), 0);

    defineFrameModules();
    printuserdata();
    EXPECT_TRUE(isModuleLoaded("src/tools/LocalServer"));
    EXPECT_EQ(log.count("mydb_item_equip_tbl 15300010"), 1);
}

TEST_F(DebugLogTest, The501stLineEmptiesTheListAndStaysAsItsOnlyLine) {
    debugInfo();
    for (int i = 1; i <= 500; ++i) addLog(i);
    EXPECT_EQ(debugOverlay().lines().size(), 500u);
    addLog("line 501");
    EXPECT_EQ(overlayTexts(), std::vector<std::string>{"line 501"});
    for (int i = 0; i < 500; ++i) addLog(i);
    EXPECT_EQ(debugOverlay().lines().size(), 501u);  // empties itself every 501 lines
    addLog("again");
    EXPECT_EQ(overlayTexts(), std::vector<std::string>{"again"});
}

TEST_F(DebugLogTest, TheButtonTogglesTheListOnTheEndedPhase) {
    engine::setVisibleSize({1136, 640});
    debugOverlay().onButtonTouch(2);  // nothing while the overlay is missing
    debugInfo();
    DebugOverlay& overlay = debugOverlay();
    EXPECT_EQ(overlay.buttonPosition(), engine::Vec2(1136.0f / 2 - 120, 640));
    EXPECT_EQ(overlay.listY(), DebugOverlay::kHiddenY);
    for (int phase : {0, 1, 3}) overlay.onButtonTouch(phase);
    EXPECT_FALSE(overlay.shown());
    overlay.onButtonTouch(2);
    EXPECT_TRUE(overlay.shown());
    EXPECT_EQ(overlay.listY(), DebugOverlay::kShownY);
    overlay.onButtonTouch(2);
    EXPECT_FALSE(overlay.shown());
    EXPECT_EQ(overlay.listY(), DebugOverlay::kHiddenY);
    engine::setVisibleSize({960, 640});
}

TEST_F(DebugLogTest, InTheGameSceneTheOverlayIsAButtonAboveEveryScreenWithItsList) {
    native::GameDirector& director = native::GameDirector::getInstance();
    director.create_game_scene();
    director.run_game_scene();
    debugInfo();
    debugInfo();  // made once
    DebugOverlay& overlay = debugOverlay();
    engine::Button* button = overlay.button();
    engine::ListView* list = overlay.list();
    ASSERT_TRUE(button && list);
    EXPECT_EQ(director.get_game_scene()->getChildrenCount(), 1u);
    EXPECT_EQ(button->getParent(), director.get_game_scene());
    EXPECT_EQ(button->getLocalZOrder(), DebugOverlay::kZOrder);
    EXPECT_EQ(button->getNormalFile(), DebugOverlay::kButtonImage);
    EXPECT_EQ(list->getParent(), button);
    EXPECT_EQ(list->getPosition(), engine::Vec2(260, DebugOverlay::kHiddenY));
    EXPECT_TRUE(button->hasTouchEventListener());

    addLog("error:角色异常！");
    addLog("ok");
    ASSERT_EQ(list->getItemCount(), 2u);
    auto* first = dynamic_cast<engine::Text*>(list->getItem(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getString(), "error:角色异常！");
    EXPECT_EQ(first->getColor(), DebugOverlay::kErrorColor);
    for (int i = 0; i < 499; ++i) addLog(i);
    EXPECT_EQ(list->getItemCount(), 1u);  // the 501st line empties the list

    overlay.onButtonTouch(2);
    EXPECT_EQ(list->getPositionY(), DebugOverlay::kShownY);

    // With its list gone the overlay neither toggles nor takes lines.
    list->removeFromParent();
    overlay.onButtonTouch(2);
    addLog("lost");
    EXPECT_TRUE(overlay.shown());
    EXPECT_EQ(overlay.lines().back().text, "498");

    overlay.reset();
    director.reset();
}

TEST_F(DebugLogTest, EachDrawnFrameShowsEveryLineLaidOutAndTheNewestAtTheBottom) {
    // What the list shows at the moment a frame is drawn.
    struct Shown {
        std::vector<std::string> texts;
        std::vector<engine::Vec2> positions;
        engine::Size inner;
        engine::Vec2 innerPosition;
    };
    struct Camera final : engine::Backend {
        std::vector<Shown> frames;
        bool pollInput() override { return true; }
        void draw(engine::Node*) override {
            Shown shown;
            engine::ListView* list = debugOverlay().list();
            for (engine::Widget* item : list->getItems()) {
                shown.texts.push_back(dynamic_cast<engine::Text*>(item)->getString());
                shown.positions.push_back(item->getPosition());
            }
            shown.inner = list->getInnerContainerSize();
            shown.innerPosition = list->getInnerContainerPosition();
            frames.push_back(shown);
        }
        bool isHeadless() const override { return true; }
    } camera;
    native::GameDirector& director = native::GameDirector::getInstance();
    director.create_game_scene();
    director.run_game_scene();
    engine::Director::instance().setBackend(&camera);
    debugInfo();
    // Lines from every part of a frame: before it, from a scheduler entry, from an action.
    engine::Director::instance().scheduler().scheduleOnce([] { addLog("entry"); }, 0);
    engine::Ref<engine::Node> actor = engine::Node::create();
    director.get_game_scene()->addChild(actor.get());
    engine::runAction(actor.get(), engine::Sequence({engine::DelayTime(0), engine::CallFunc([] {
                                                         for (int i = 0; i < 30; ++i) addLog(i);
                                                     })}));
    addLog("first");
    frames(1);
    ASSERT_EQ(camera.frames.size(), 1u);
    const Shown& shown = camera.frames[0];
    ASSERT_EQ(shown.texts.size(), 32u);
    EXPECT_EQ(shown.texts[0], "first");
    EXPECT_EQ(shown.texts[1], "entry");
    EXPECT_EQ(shown.texts[31], "29");
    // Lines of 10 stacked from the top of a container 320 high (the list is 300), the container
    // at 0: scrolled to its bottom, the newest line in view.
    EXPECT_EQ(shown.inner, engine::Size(200, 320));
    EXPECT_EQ(shown.innerPosition, engine::Vec2(0, 0));
    engine::ListView* list = debugOverlay().list();
    for (size_t i = 0; i < shown.positions.size(); ++i) {
        const engine::Widget* item = list->getItem(static_cast<int>(i));
        const engine::Vec2 anchor = item->getAnchorPoint();
        EXPECT_EQ(
            shown.positions[i],
            engine::Vec2(anchor.x * 200, 320 - 10.0f * static_cast<float>(i + 1) + anchor.y * 10))
            << i;
    }
    // Scrolled away by hand, the list stays there until the next line.
    list->setInnerContainerPosition({0, -20});
    frames(1);
    EXPECT_EQ(camera.frames.back().innerPosition, engine::Vec2(0, -20));
    addLog("next");
    frames(1);
    EXPECT_EQ(camera.frames.back().texts.size(), 33u);
    EXPECT_EQ(camera.frames.back().inner, engine::Size(200, 330));
    EXPECT_EQ(camera.frames.back().innerPosition, engine::Vec2(0, 0));

    engine::Director::instance().setBackend(nullptr);
    debugOverlay().reset();
    director.reset();
}

TEST_F(DebugLogTest, TheErrorRingWrapsAfterTwentyAndRestartsWithEveryRun) {
    for (int i = 1; i <= 21; ++i) recordBUG("report " + std::to_string(i));
    EXPECT_EQ(Load_Local_Data(0, "errorCode1"), "report 21");
    EXPECT_EQ(Load_Local_Data(0, "errorCode2"), "report 2");
    EXPECT_EQ(Load_Local_Data(0, "errorCode20"), "report 20");
    EXPECT_EQ(Load_Local_Data(0, "errorCode21"), "");

    restartOn(TargetPlatform::Windows);
    recordBUG("after restart");
    EXPECT_EQ(Load_Local_Data(0, "errorCode1"), "after restart");
    EXPECT_EQ(Load_Local_Data(0, "errorCode2"), "report 2");
}

}  // namespace
