// The handler sweep's screens open from the fuzzer's start state as the sweep opens them, each
// without an error line (a throw stops the harness itself).
#include <gtest/gtest.h>

#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "client/frame/ScreenStack.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"
#include "engine/node/Node.h"
#include "fuzz/ServerMessages.h"
#include "fuzz/SweepScreens.h"
#include "native/Inbound.h"

namespace {

// The error lines written while it lives, from the main thread and the workers; the lines
// below the error level are not written.
class ErrorLines {
public:
    ErrorLines() : previous_(engine::logLevel()) {
        engine::setLogLevel(engine::LogLevel::Error);
        id_ = engine::addLogObserver([this](engine::LogLevel, std::string_view tag, std::string_view text) {
            std::lock_guard lock(mutex_);
            lines_.push_back(std::string(tag) + ": " + std::string(text));
        });
    }
    ~ErrorLines() {
        engine::removeLogObserver(id_);
        engine::setLogLevel(previous_);
    }
    std::vector<std::string> take() {
        std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

private:
    engine::LogLevel previous_;
    int id_ = 0;
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

// The screens that build nothing from the start state, as fuzz/SweepScreens.cpp names them.
const std::set<std::string>& opensNothing() {
    static const std::set<std::string> names = {"UI_ActivityView", "UI_gameOut", "UI_PetPractice",
                                                "UI_JiaZu_ZhanYiGuWuAdd", "UI_BuffRole"};
    return names;
}

// Each screen on a fresh start, opened and shown as the sweep opens it, with the frame after it:
// no error line, and a root unless it is one of those named as building nothing. The world-battle
// panels are opened on a map of their event kind.
TEST(SweepScreensTest, EveryScreenOpensFromTheStartStateWithoutAnErrorLine) {
    fuzzserver::setUp();
    ErrorLines errors;
    size_t built = 0;
    for (const fuzzserver::SweepScreen& screen : fuzzserver::sweepScreens()) {
        auto inbound = fuzzserver::startInWorld();
        errors.take();
        engine::Node* root = screen.open(*inbound);
        if (root && !screen.pushed) client::PushUI(root);
        fuzzserver::runFrames(1);
        built += root != nullptr;
        EXPECT_EQ(root == nullptr, opensNothing().count(screen.name) == 1)
            << screen.name << (root ? " built a screen" : " built nothing");
        if (screen.name.rfind("UI_ActBattleView/", 0) == 0) {
            const client::MapInfo_Data* map = client::findMapInfo(client::GameScene_GetNowMapID());
            EXPECT_EQ(map ? std::to_string(map->Activitynumber) : "no map", screen.name.substr(screen.name.find('/') + 1))
                << screen.name << " is open on map " << client::GameScene_GetNowMapID();
        }
        for (const std::string& line : errors.take()) ADD_FAILURE() << screen.name << ": " << line;
        fuzzserver::endInput();
    }
    EXPECT_EQ(built + opensNothing().size(), fuzzserver::sweepScreens().size());
}

}  // namespace
