// The chat's tests' world: a fresh client with the map tables and the system messages, the
// world on map 1004 with a main role of level 80 in a clan, the chat registered, the HUD's
// notice hook counting, and the connection-failure box counted instead of shown.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameServices.h"
#include "client/items/ItemBase.h"
#include "client/kit/SysMsg.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatHooks.h"
#include "client/social/Register.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/World.h"

namespace testsupport {

class ChatFixture : public MapTablesFixture {
protected:
    void SetUp() override {
        MapTablesFixture::SetUp();
        ASSERT_TRUE(client::loadSysMsgTable());
        ASSERT_TRUE(client::loadItemBaseTable());
        ASSERT_TRUE(client::createWorld(1004, 20, 20, kRole));
        role()->Attribute->Level = 80;
        role()->ClanName = "青云";
        client::registerSocial();
        client::chatHudHooks().mainFunctionNotice = [this](const std::string& text) {
            notices.push_back(text);
        };
        saved_ = client::frameServices().singleOkNotice;
        client::frameServices().singleOkNotice = [this](const std::string&,
                                                         std::function<void()>) -> engine::Node* {
            ++netErrors;
            return nullptr;
        };
        socket.clear();
    }
    void TearDown() override {
        client::frameServices().singleOkNotice = saved_;
        client::chatHudHooks() = {};
        MapTablesFixture::TearDown();
    }

    static client::Actor_Data* role() { return client::Player_GetPlayers(kRole); }

    // A received 2-57 line.
    static netData::stCretChat received(int type, const std::string& text,
                                        const std::string& name = "路人", int64_t speaker = 0,
                                        int vip = 0) {
        netData::stCretChat m;
        m.set_btchattype(type);
        m.set_szname(client::Return_ASC(name));
        m.set_szchatmsg(client::Return_ASC(text));
        m.set_dwsrconlyid(speaker);
        m.set_btviplv(vip);
        m.set_dwsendtime(1700000000);
        return m;
    }
    // The ids of the tips queued in the middle of the screen, and the last one's text.
    static std::vector<int> shown() {
        std::vector<int> out;
        for (const auto& e : client::sysMsgQueue(client::ENUM_TIPS_POS.CENTERED))
            out.push_back(e.nMsgId);
        return out;
    }
    static std::string lastShownText() {
        const auto list = client::sysMsgQueue(client::ENUM_TIPS_POS.CENTERED);
        return list.empty() ? std::string() : list.back().sMsg.value_or("");
    }
    // The chat lines sent so far.
    std::vector<netData::stCretChat> sentLines() const {
        std::vector<netData::stCretChat> out;
        for (const auto& s : socket.sent()) {
            if (s.cmd != client::make_cmd(2, 57)) continue;
            netData::stCretChat m;
            EXPECT_TRUE(m.ParseFromString(s.body));
            out.push_back(m);
        }
        return out;
    }

    static inline const client::ActorKey kRole = client::playerActorKey(70001);
    std::vector<std::string> notices;
    int netErrors = 0;

private:
    std::function<engine::Node*(const std::string&, std::function<void()>)> saved_;
};

}  // namespace testsupport
