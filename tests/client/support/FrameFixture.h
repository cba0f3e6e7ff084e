// A fresh client per test on the headless engine: the client's state reset (no bindings,
// nothing registered, offline mode off, ...), an empty device store of its own, the Windows
// development build (debug mode on) unless the test says otherwise, and the log lines captured.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "client/frame/Commands.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StateReset.h"
#include "client/support/CapturingSocket.h"
#include "engine/platform/Platform.h"
#include "engine/storage/KeyValueStore.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace testsupport {

class FrameFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Parameterised tests are named "Name/3": the slash must not make a nested folder
        // that the tear-down would leave behind.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir_ = std::filesystem::temp_directory_path() /
               ("frame-test-" + std::to_string(getpid()) + "-" + name);
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::keyValueStore().setPath((dir_ / "device.sqlite").string());
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        client::resetClientState();
        client::setDeveloperFeatures(true);
        client::loadGlobals();
    }
    void TearDown() override {
        client::resetClientState();
        engine::setTargetPlatform(engine::TargetPlatform::Windows);
        engine::keyValueStore().close();
        std::filesystem::remove_all(dir_);
        EngineFixture::TearDown();
    }

    // The platform the client believes it runs on, then the globals loaded again (a new run).
    void restartOn(engine::TargetPlatform platform) {
        engine::setTargetPlatform(platform);
        client::loadGlobals();
    }

    LogCapture log;
    CapturingSocket socket;
    std::filesystem::path dir_;
};

}  // namespace testsupport
