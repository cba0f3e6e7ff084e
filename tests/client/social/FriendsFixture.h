// The friends screens' tests' world: the market's world (the chat's world, the game scene and
// its widget and message helpers) with the friends layouts and the friend-request badge
// counted.
#pragma once

#include <string>
#include <vector>

#include "ConsignFixture.h"
#include "about_relation.pb.h"

namespace testsupport {

class FriendsFixture : public ConsignFixture {
protected:
    void SetUp() override {
        ConsignFixture::SetUp();
        ASSERT_GT(client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/friends_search.json"), 0);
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
