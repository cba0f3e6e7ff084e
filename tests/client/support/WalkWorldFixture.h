// The walking tests' world: a fresh client with the map tables (MapTablesFixture), the world on
// map 1004 with its main role standing at (10, 40) at 4 pixels a frame, the HUD's hooks given
// back and the skill bar's stand-in root dropped at the end; bare actors put on cells and the
// cells the client sent in 2-30 since the start.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "about_logic_1.pb.h"
#include "client/frame/Commands.h"
#include "client/skills/SkillBar.h"
#include "client/support/CapturingSocket.h"
#include "client/support/MapTablesFixture.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/World.h"

namespace testsupport {

// The cells of the 2-30 messages the socket captured, in order.
inline std::vector<client::MapCell> sentMoveCells(const CapturingSocket& socket) {
    std::vector<client::MapCell> cells;
    for (const auto& sent : socket.sent()) {
        if (sent.cmd != client::make_cmd(2, 30)) continue;
        netData::stCretMove m;
        EXPECT_TRUE(m.ParseFromString(sent.body));
        cells.push_back({m.ncurx(), m.ncury()});
    }
    return cells;
}

class WalkWorldFixture : public MapTablesFixture {
protected:
    explicit WalkWorldFixture(client::ActorKey role) : role_(std::move(role)) {}
    void SetUp() override {
        MapTablesFixture::SetUp();
        saved_ = client::worldHudHooks();
        ASSERT_TRUE(client::createWorld(1004, 10, 40, role_));
        role()->RunSpeed = 4;
        role()->MoveAction = 0;
        socket.clear();
    }
    void TearDown() override {
        client::worldHudHooks() = saved_;
        client::setMainSkillNode(nullptr);
        MapTablesFixture::TearDown();
    }
    client::Actor_Data* role() const { return client::Player_GetPlayers(role_); }
    // A bare actor of the kind (0: its key's) standing on the centre of cell (x, y).
    static client::ActorKey put(const std::string& key, int x, int y, int type = 0,
                                int64_t model = 0) {
        client::Actor_Data a;
        if (type) a.Type = type;
        a.TableModelID = model;
        *a.LogicPos = {x, y};
        *a.TagLogicPos = {x, y};
        *a.PointPos = {x * 64 + 32.0, y * 64 + 32.0};
        a.L_PointPos = *a.PointPos;
        a.MoveAction = 0;
        client::Player_AddPlayer(key, a);
        return key;
    }
    std::vector<client::MapCell> moves() const { return sentMoveCells(socket); }

private:
    client::ActorKey role_;
    client::WorldHudHooks saved_;
};

}  // namespace testsupport
