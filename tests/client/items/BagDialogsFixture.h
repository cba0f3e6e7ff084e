// The item side with the game scene running and the sample layouts of the bag's screens
// loaded, for the tests that open those screens and tap their widgets.
#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "ItemsFixture.h"
#include "client/frame/Layout.h"
#include "native/GameDirector.h"

namespace testsupport {

class BagDialogsFixture : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        native::GameDirector::getInstance().reset();
        native::GameDirector::getInstance().create_game_scene();
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        native::GameDirector::getInstance().reset();
        ItemsFixture::TearDown();
    }
    // Loads the layout files of res/layout/main/ with the number of layouts each must hold.
    static void loadLayouts(std::initializer_list<std::pair<const char*, int>> files) {
        const std::string dir = std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/";
        for (const auto& [file, count] : files) {
            ASSERT_EQ(client::loadLayoutFile(dir + file), count) << file;
        }
    }
};

}  // namespace testsupport
