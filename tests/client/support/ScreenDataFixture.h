// A fresh client (FrameFixture) for the world's screens: the shipped resources as the root,
// an update folder of its own where a test writes made-up tables that replace the shipped
// ones, the node looks ready, and one layout file of res/layout/main/ loaded (a file may hold
// several layouts: `layouts` says how many).
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "client/effects/ShaderRegistry.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/support/FrameFixture.h"
#include "engine/input/Input.h"
#include "engine/platform/Files.h"

namespace testsupport {

class ScreenDataFixture : public FrameFixture {
protected:
    explicit ScreenDataFixture(std::string layoutFile, int layouts = 1)
        : layoutFile_(std::move(layoutFile)), layouts_(layouts) {}

    void SetUp() override {
        FrameFixture::SetUp();
        update_ = dir_ / "update";
        std::filesystem::create_directories(update_ / "res" / "config");
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::files().setUpdateFolder(update_.string());
        ASSERT_EQ(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" +
                                         layoutFile_),
                  layouts_);
        client::FUN_Shader_Admin_Init();
    }
    void TearDown() override {
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        FrameFixture::TearDown();
    }

    // Replaces a shipped table by made-up rows and loads it.
    void writeTable(const std::string& table, const std::string& json) {
        std::ofstream(update_ / "res" / "config" / (table + ".json")) << json;
        client::loadDataTable(table);
    }
    // A whole tap on the middle of a node.
    static void tap(engine::Node* node) { engine::input().tap(centre(node)); }
    static engine::Vec2 centre(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    static bool wears(engine::Node* node, client::ShaderKey key) {
        return client::lookTarget(node)->getShaderProgram() == client::ShaderControl(key);
    }

    std::filesystem::path update_;

private:
    std::string layoutFile_;
    int layouts_;
};

}  // namespace testsupport
