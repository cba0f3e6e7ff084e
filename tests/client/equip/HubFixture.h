// The equipment hub on the shipped layouts and sample tables: the equipment fixture with the
// hub's modules loaded, the unlock flags and red dots of the HUD replaced by the test's own
// (every function open unless locked here), a main role with gold and a worn set.
#pragma once

#include <map>
#include <set>
#include <vector>

#include "EquipFixture.h"
#include "about_equip.pb.h"
#include "client/equip/EquipHooks.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipIntensify.h"
#include "client/equip/EquipUpgrade.h"
#include "client/equip/RedPoints.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/ScreenStack.h"

namespace testsupport {

// Sample items of the worn set (res/config): slot function, template and server slot.
inline constexpr int64_t kStaffId = 11, kSwordId = 10, kHelmId = 12, kBraceletId = 13,
                         kSuitId = 14, kGourdId = 15;
inline constexpr int64_t kBraceletT = 942010;  // percent first bonus (code 15)
inline constexpr int64_t kSuitT = 942007;      // percent first bonus (code 31)
inline constexpr int64_t kStone = 946001, kJade = 946002;  // upgrade materials
// The unlock table's message of the functions locked here (a row of the shipped messages).
inline constexpr int kLockMsg = 937001;

class HubFixture : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        for (const char* path : {"res/UIEditor/Code/UI_Equip_Develop", "res/UIEditor/Code/UI_Equip_Upgrade",
                                 "src/config/mydb_FunctionOpen_tbl", "src/config/mydb_wuhun_tbl",
                                 "res/NewEffect/Effect_LL_Ani_3"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        saved = client::equipHudHooks();
        client::EquipHudHooks& h = client::equipHudHooks();
        h.functionLearned = [this](int f) { return !locked.count(f); };
        h.functionMessage = [](int f) -> std::optional<int> { return f == 5 ? 937005 : kLockMsg; };
        h.functionTipsShow = [this](int tag, bool on) { dots[tag] = on; };
        h.setTipsBar = [this](int n, bool on) { bars[n] = on; };
        h.updateOpenServiceActivity = [this] { calls.push_back("open service"); };
        client::Actor_Data& r = mainRole(50);
        r.dwGold = 100000;
    }
    void TearDown() override {
        client::CloseUI_Equip_Develop();
        client::equipHudHooks() = saved;
        EquipFixture::TearDown();
    }
    static client::Actor_Data& me() { return *client::Player_GetPlayers(); }
    // Sword (50) at level 0, staff (51) at its level, helmet (40) and bracelet (43).
    void wearSet(int staffLevel = 0) {
        worn({{kSwordId, kFrostSword, 10}, {kStaffId, kPineStaff, 11}, {kHelmId, kCloudHelm, 0},
              {kBraceletId, kBraceletT, 3}});
        client::Item_GetItem(kStaffId)->intenLev = staffLevel;
    }
    static engine::Node* w(int tag) { return client::equipHubWidget(tag); }
    static engine::Node* open(const std::string& tab = {}, std::optional<int> slot = std::nullopt,
                              const std::vector<int>& opened = {}) {
        engine::Node* root = client::UI_Equip_Develop(tab, std::nullopt, std::nullopt, opened, nullptr, slot);
        if (root) client::PushUI(root);
        return root;
    }
    void reply20_37(int code, int64_t id, int level) {
        netData::stIntensifyEquipRet m;
        m.set_thecode(code);
        m.set_equipguid(id);
        m.set_level(level);
        client::CallBack_20_37(m);
        client::runMarkedRedraws();  // the reply's animations and red points run at the frame
    }
    static bool visible(engine::Node* n) {
        for (; n; n = n->getParent()) {
            if (!n->isVisible()) return false;
        }
        return true;
    }

    std::set<int> locked;
    std::map<int, bool> dots, bars;
    std::vector<std::string> calls;
    client::EquipHudHooks saved;
};

}  // namespace testsupport
