// The consignment market's tests' world: the chat's world (main role, system messages, item
// templates, the social registration) with the market's layouts, the VIP table, a bag of 40
// cells and the shader looks; helpers that make the server's listings and find the screens'
// widgets.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChatFixture.h"
#include "about_consignment.pb.h"
#include "client/effects/ShaderRegistry.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/login/ServerSelect.h"
#include "client/social/ChatHooks.h"
#include "engine/input/Input.h"
#include "engine/ui/Widget.h"
#include "native/GameDirector.h"

namespace testsupport {

class ConsignFixture : public ChatFixture {
protected:
    void SetUp() override {
        ChatFixture::SetUp();
        for (const char* file : {"consign.json", "chat_window.json"})
            ASSERT_GT(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 0);
        client::loadDataTable("mydb_VipConfig_tbl");
        client::loadDataTable("mydb_item_equip_tbl");
        client::FUN_Shader_Admin_Init();
        client::PackageInfo.setPackageTotalNum(client::g_PackageType.Bag, 40);
        client::Php_Fun_Limit = 11;
        // The screens go on the game scene, as PushUI puts them.
        native::GameDirector::getInstance().run_game_scene();
    }
    void TearDown() override {
        client::Php_Fun_Limit = 11;
        native::GameDirector::getInstance().reset();
        ChatFixture::TearDown();
    }

    // A listing of the server: template, index, price, count and the listed item's id.
    static netData::stConsignItem listing(int64_t index, int64_t templateId, const std::string& name,
                                          int64_t price = 100, int64_t count = 1,
                                          int64_t itemId = 0) {
        netData::stConsignItem m;
        m.set_dwindex(static_cast<uint32_t>(index));
        m.set_szname(client::Return_ASC(name));
        m.set_dwitemid(static_cast<uint32_t>(templateId));
        m.set_dwconsignprice(static_cast<uint32_t>(price));
        m.set_dwleftnums(static_cast<uint32_t>(count));
        m.mutable__item()->set_i64itemid(itemId != 0 ? itemId : 0x7000000000000000LL + index);
        m.mutable__item()->set_dwbaseid(static_cast<uint32_t>(templateId));
        m.mutable__item()->set_dwcount(count);
        return m;
    }

    // A stored item of the main role.
    static client::Item_Data& stored(int64_t id, int64_t templateId, int location, int slot,
                                     int64_t count = 1, int binding = 0) {
        client::Item_Data& item = client::Item_Create(id, templateId);
        item.btLocation = location;
        item.btTableID = slot / 20;
        item.btIndex = slot % 20;
        item.dwCount = count;
        item.btBinding = binding;
        return item;
    }

    // The widget with the tag under any screen on the scene.
    static engine::Node* widget(int tag) {
        for (const auto& child : native::GameDirector::getInstance().get_game_scene()->getChildren())
            if (engine::Node* found = client::FindWidByTagEx(child.get(), tag)) return found;
        return nullptr;
    }
    static void push(engine::Node* root) { client::PushUI(root); }
    static void tap(engine::Node* node) {
        ASSERT_TRUE(node);
        const engine::Size size = node->getContentSize();
        engine::input().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    }
    // Grey and untouchable, as a disabled control is.
    static bool disabled(engine::Node* node) {
        auto* w = dynamic_cast<engine::Widget*>(node);
        return w && !w->isTouchEnabled() &&
               client::lookTarget(w)->getShaderProgram() == client::ShaderControl(client::ShaderKey::HD);
    }
    // The bodies sent with a command so far.
    template <class M>
    std::vector<M> sentOf(int a, int b) const {
        std::vector<M> out;
        for (const auto& s : socket.sent()) {
            if (s.cmd != client::make_cmd(a, b)) continue;
            M m;
            EXPECT_TRUE(m.ParseFromString(s.body));
            out.push_back(m);
        }
        return out;
    }
    size_t sentCount(int a, int b) const {
        size_t n = 0;
        for (const auto& s : socket.sent()) n += s.cmd == client::make_cmd(a, b);
        return n;
    }
};

}  // namespace testsupport
