// The friends screens' tests' world: the market's world (the chat's world, the game scene and
// its widget and message helpers) with the friends layouts and the friend-request badge
// counted.
#pragma once

#include <string>
#include <vector>

#include "ConsignFixture.h"
#include "FriendsMessages.h"
#include "about_relation.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/social/Relations.h"

namespace testsupport {

class FriendsFixture : public ConsignFixture {
protected:
    void SetUp() override {
        ConsignFixture::SetUp();
        for (const char* file : {"friends_search.json", "friends_main.json", "friends_ask.json", "clan_members.json"})
            ASSERT_GT(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file), 0) << file;
        client::chatHudHooks().applyFriendsAsk = [this](int count) { badges.push_back(count); };
    }

    // A friend request of another player.
    static netData::stRelationAddQuery request(const std::string& name, int type = 0, uint64_t id = 0) {
        netData::stRelationAddQuery m;
        m.set_szname(client::Return_ASC(name));
        m.set_type(type);
        m.set_btsex(1);
        m.set_dwlevel(40);
        m.set_dwonlyid(id != 0 ? id : 0x100000000ULL + name.size());
        return m;
    }
    // A relation row of the server.
    static netData::stRelationInfo info(const std::string& name, int online = 1, int64_t kill = 0,
                                        const std::string& signature = "签名", int realm = 3) {
        netData::stRelationInfo m;
        m.set_szname(client::Return_ASC(name));
        m.set_dwonlyid(0x300000000ULL + name.size());
        m.set_btsex(2);
        m.set_btstate(static_cast<uint32_t>(online));
        m.set_dwlevel(50);
        m.set_szsignature(client::Return_ASC(signature));
        m.set_dwbykilltime(static_cast<int32_t>(kill));
        m.set_curlvl(realm);
        return m;
    }
    // A relation list (10-2) and a changed row (10-8) from the server.
    static void list(int type, const std::vector<netData::stRelationInfo>& rows) { relationList(type, rows); }
    static void change(int type, const netData::stRelationInfo& row) {
        netData::stRelationListAddorChange m;
        m.set_bttype(type);
        *m.mutable_friendinfo() = row;
        client::CallBack_10_8(m);
        client::runMarkedRedraws();  // the open page redraws at the frame
    }
    // The answers sent to friend requests: name and agreement, in order.
    std::vector<std::pair<std::string, bool>> answers() const {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& m : sentOf<netData::stRelationAddAnswerQuery>(10, 6))
            out.emplace_back(client::Return_UTF8(m.szname()), m.boagree());
        return out;
    }

    std::vector<int> badges;
};

}  // namespace testsupport
