// The instance fixture with the sky tower's screens: their layouts, the first-clear panel's and
// the floor record of a degree and floor; what the tower module registers is loaded.
#pragma once

#include <string>

#include "InstanceFixture.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/SkyTower.h"

namespace testsupport {

class TowerFixture : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        for (const char* file : {"sky_tower.json", "personal_instances.json"})
            client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        client::loadSkyTowerModule();
    }
    // The floor record 20-10 fills, without the HUD.
    static void onFloor(int64_t floor, const std::string& holder = {}, int64_t fastest = 42) {
        client::TTT_FightData& d = client::getTTTFightData();
        d.Floor = floor;
        d.BaZhu = holder;
        d.dwFastTime = fastest;
    }
    static engine::Node* panel() { return client::getTTTFight_Node(); }
    static engine::Node* panelWidget(int tag) { return under(panel(), tag); }
    static std::string bannerText(engine::Node* banner) { return texts(banner); }
};

}  // namespace testsupport
