// A fresh client for the instance screens: the shipped instance, VIP, item, monster and message
// tables, the layouts of the hub, its cards, the entry dialog, the confirm dialogs and the item
// cell, a main role of level 30, every function open unless a test locks one, the modules of
// the hub and the dialog loaded, and a socket that captures what they send.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/Registry.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceEnter.h"
#include "client/instances/InstanceHub.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/support/CapturingSocket.h"
#include "client/support/ScreenDataFixture.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace testsupport {

class InstanceFixture : public ScreenDataFixture {
protected:
    InstanceFixture() : ScreenDataFixture("instances.json", 3) {}

    void SetUp() override {
        ScreenDataFixture::SetUp();
        for (const char* file : {"fuben_trips.json", "confirm_once.json", "item_cell.json"})
            client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        native::GameDirector::getInstance().run_game_scene();
        client::declareInstanceTable();
        for (const char* table : {client::kInstanceTable, client::kVipTable, "wx2_mydb_monster_tbl"})
            client::loadDataTable(table);
        client::loadItemBaseTable();
        client::loadSysMsgTable();
        savedLock_ = client::worldMsgHudHooks().functionLock;
        client::worldMsgHudHooks().functionLock = [this](int function) {
            client::FunctionLock lock;
            lock.Learned = !locked.count(function);
            lock.msg = kLockedMsg;
            lock.listed = true;
            return lock;
        };
        client::loadInstanceData();
        client::loadSubFuBenModule();
        client::loadMainFuBenEnterModule();
        client::Actor_Data me;
        me.Name = "我";
        me.Attribute->Level = 30;
        me.Attribute->FightScore = 10000;
        client::Player_AddPlayer(client::playerActorKey(5), me, true);
    }
    void TearDown() override {
        client::worldMsgHudHooks().functionLock = savedLock_;
        native::GameDirector::getInstance().reset();
        ScreenDataFixture::TearDown();
    }

    client::Actor_Data& role() const { return *client::Player_GetPlayers(); }
    // The message ids shown as toasts since the start.
    static std::vector<int> shown() {
        std::vector<int> out;
        for (const auto& m : client::sysMsgQueue(2)) out.push_back(m.nMsgId);
        return out;
    }
    // Every text of the labels under a node, in tree order.
    static std::string texts(const engine::Node* node) {
        std::string out;
        if (!node || !node->isVisible()) return out;
        if (const auto* t = dynamic_cast<const engine::Text*>(node)) out += t->getString();
        for (const auto& child : node->getChildren()) out += texts(child.get());
        return out;
    }
    static engine::Node* under(engine::Node* root, int tag) { return client::FindWidByTagEx(root, tag); }

    // The message every locked function shows.
    static constexpr int kLockedMsg = 937001;
    std::set<int> locked;
    CapturingSocket socket;

private:
    std::function<client::FunctionLock(int)> savedLock_;
};

}  // namespace testsupport
