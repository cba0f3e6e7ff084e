// The module registry: a module loads once, on its first request, and a failed load can be
// requested again; a reset leaves no module defined or loaded and no handler registered, also
// while read-once data is kept (when the paths and names stay behind for the next start).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/FrameModules.h"
#include "client/frame/ReadOnce.h"
#include "client/frame/Registry.h"
#include "engine/platform/Platform.h"

using namespace client;

namespace {

using ModuleTest = testsupport::FrameFixture;

// Drives the registry with loaders that count or record their own runs, so a check sees whether a
// loader ran and not just what require returned. Where a second request must not run a loader
// again, the test first picks a phone platform, because on Windows script and resource modules run
// at every request. Loaders capture the test's locals by reference, so they may run only while the
// test body lives.
TEST_F(ModuleTest, AModuleLoadsOnceOnItsFirstRequest) {
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    std::vector<std::string> order;
    // Item records itself before it asks for Item_Data, hence the order below. Item_Data is
    // defined only afterwards, which works because the path is looked up when the loader runs, not
    // when it is defined.
    defineModule("src/Main/Item", [&] {
        order.push_back("Item");
        require("src/config/Item_Data");  // a module may request the ones it needs
    });
    defineModule("src/config/Item_Data", [&] { order.push_back("Item_Data"); });

    EXPECT_TRUE(require("src/Main/Item"));
    // The second request returns true without running the loader. Item_Data, already loaded from
    // inside Item, adds nothing either, so the order keeps two entries.
    EXPECT_TRUE(require("src/Main/Item"));
    EXPECT_TRUE(require("src/config/Item_Data"));
    EXPECT_EQ(order, (std::vector<std::string>{"Item", "Item_Data"}));
    EXPECT_TRUE(isModuleLoaded("src/config/Item_Data"));

    // A path that was not defined gives false and one log line, not an exception.
    EXPECT_FALSE(require("src/Main/Nowhere"));
    EXPECT_EQ(log.count("no module src/Main/Nowhere"), 1);
}

TEST_F(ModuleTest, AFailedOrCircularLoadLeavesTheModuleUnloaded) {
    int attempts = 0;
    defineModule("src/Main/Pet", [&] {
        // The first run throws, which require turns into false; the second returns normally, so
        // attempts ends at 2.
        if (++attempts == 1) throw std::runtime_error("table missing");
    });
    // The nested request for a path that is still loading returns false instead of recursing. The
    // outer load succeeds all the same, as the loader itself returns normally.
    defineModule("src/Main/Self", [] { EXPECT_FALSE(require("src/Main/Self")); });

    EXPECT_FALSE(require("src/Main/Pet"));
    EXPECT_FALSE(isModuleLoaded("src/Main/Pet"));
    EXPECT_TRUE(require("src/Main/Pet"));
    EXPECT_EQ(attempts, 2);
    EXPECT_TRUE(require("src/Main/Self"));
    EXPECT_EQ(log.count("module src/Main/Self is required while it loads"), 1);
}

TEST_F(ModuleTest, TheGlobalsModuleClearsOfflineModeAndDecidesDebugMode) {
    defineFrameModules();
    // Both flags start as the opposite of what the module must leave, so the checks fail if its
    // loader does not assign them.
    Test_OffLine_Mode = true;
    USE_FRESH_BRID_MODE = false;
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    ASSERT_TRUE(require("src/Global"));
    EXPECT_FALSE(Test_OffLine_Mode);
    EXPECT_TRUE(USE_FRESH_BRID_MODE);
    EXPECT_FALSE(isDebugMode());
}

TEST_F(ModuleTest, AResetLeavesNothingDefinedOrLoadedWhetherReadOnceDataIsKeptOrNot) {
    engine::setTargetPlatform(engine::TargetPlatform::Android);
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "kept" : "not kept");
        // The destructor turns keeping off on every way out of the pass, an early return from an
        // ASSERT included, so the setting does not leak into other tests.
        struct Keeping {
            explicit Keeping(bool on) { keepReadOnceData(on); }
            ~Keeping() { keepReadOnceData(false); }
        } keeping(keep);
        int loads = 0;
        {
            ModuleDefiner definer("pets");
            defineModule("src/Main/Pet", [&] { ++loads; });
            defineModule("src/Main/Mount", [&] { ++loads; });
        }
        // A load that resets the registry leaves its own path loaded, with no definer.
        defineModule("src/Main/Reset", [] { resetRegistry(); });
        registerHandler("CallBack_9_99", [] {});
        ASSERT_TRUE(findHandler("CallBack_9_99"));
        // Pet is loaded and Mount only defined, so the reset meets a module in either state.
        ASSERT_TRUE(require("src/Main/Pet"));
        resetRegistry();
        EXPECT_FALSE(findHandler("CallBack_9_99"));
        EXPECT_TRUE(definedModules().empty());
        EXPECT_FALSE(isModuleLoaded("src/Main/Pet"));
        EXPECT_EQ(moduleDefiner("src/Main/Pet"), "");
        // Only the lines of the request after the reset are to be counted.
        log.clear();
        EXPECT_FALSE(require("src/Main/Mount"));
        EXPECT_EQ(log.count("no module src/Main/Mount"), 1);

        defineModule("src/Main/Pet", [&] { ++loads; });
        EXPECT_EQ(moduleDefiner("src/Main/Pet"), "");
        EXPECT_FALSE(isModuleLoaded("src/Main/Pet"));
        ASSERT_TRUE(require("src/Main/Pet"));
        // One run before the reset and one after it; Mount's loader did not run, as its request
        // came when it was no longer defined.
        EXPECT_EQ(loads, 2) << "loaded again after the reset";
        EXPECT_EQ(definedModules(), std::vector<std::string>{"src/Main/Pet"});

        defineModule("src/Main/Reset", [] { resetRegistry(); });
        // The registry is emptied while this load is still running, so Pet goes, and Reset ends as
        // the only path listed.
        ASSERT_TRUE(require("src/Main/Reset"));
        EXPECT_EQ(definedModules(), std::vector<std::string>{"src/Main/Reset"});
        EXPECT_TRUE(isModuleLoaded("src/Main/Reset"));
        EXPECT_FALSE(isModuleLoaded("src/Main/Pet"));
        EXPECT_EQ(moduleDefiner("src/Main/Reset"), "");
        resetRegistry();
    }
}

}  // namespace

// Sets no platform at first, so it relies on the fixture leaving one that counts as Windows.
TEST_F(ModuleTest, OnWindowsScriptAndResourceModulesRunAgainAtEveryRequest) {
    int item = 0, layout = 0, schema = 0;
    defineModule("src/Main/Item", [&] { ++item; });
    defineModule("res/UI_Layout_Config2", [&] { ++layout; });
    defineModule("netData/about_pet_pb", [&] { ++schema; });
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(require("src/Main/Item"));
        EXPECT_TRUE(require("res/UI_Layout_Config2"));
        EXPECT_TRUE(require("netData/about_pet_pb"));
    }
    EXPECT_EQ(item, 3);
    EXPECT_EQ(layout, 3);
    // The netData module ran at the first of its three requests only: the repeated running does
    // not cover that folder.
    EXPECT_EQ(schema, 1);
    // On a phone platform the earlier load counts again, so one more request leaves the counter at
    // 3.
    engine::setTargetPlatform(engine::TargetPlatform::IPhone);
    EXPECT_TRUE(require("src/Main/Item"));
    EXPECT_EQ(item, 3);
}
