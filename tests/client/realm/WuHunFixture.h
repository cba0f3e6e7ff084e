// The martial soul on the shipped sample tables and layouts: the bag screens' fixture with the
// step and appearance tables, the martial-soul modules loaded and their handlers bound as the
// route table binds them, and helpers that set the main role's state and feed the answers.
//
// Sample steps (res/config/mydb_wuhun_tbl.json): 80 rows, levels 1 to 10 of eight steps; row 1
// grants attack 10 and hit 2; row 5 also grants life (outside the six); row 6 a crit resist of
// 1.5; _DoneValue 100 x k for the first level; cCost of five prices on odd rows, two on even
// rows, _Max 3.
#pragma once

#include <string>
#include <vector>

#include "about_equip.pb.h"
#include "client/equip/EquipManager.h"
#include "client/frame/Binding.h"
#include "client/frame/Registry.h"
#include "client/items/ItemDefs.h"
// After the item vocabulary, which it uses.
#include "client/items/BagScreensFixture.h"
#include "client/kit/SysMsg.h"
#include "client/realm/WuHunState.h"
#include "client/world/Actors.h"

namespace testsupport {

class WuHunFixture : public BagScreensFixture {
protected:
    void SetUp() override {
        BagScreensFixture::SetUp();
        for (const char* path : {"src/config/mydb_wuhun_tbl", "src/config/mydb_wuhun_waiguan_tbl",
                                 "res/UIEditor/Code/newWuHun", "res/UIEditor/Code/wuHun03",
                                 "res/NewEffect/Effect_LL_Ani_3"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        for (const char* name : {"CallBack_18_1", "CallBack_18_3", "CallBack_18_13",
                                 "CallBack_18_14", "CallBack_18_15", "CallBack_18_23"}) {
            const std::string n(name);
            const int b = std::stoi(n.substr(std::string("CallBack_18_").size()));
            if (client::findHandler(n)) client::bindMsg(18, b, client::findHandler(n), {n, "B"});
        }
    }

    // The main role with the martial soul at step (and its value held).
    client::Actor_Data& soulAt(int64_t step, int64_t held = 0, int64_t speed = 0) {
        client::Actor_Data& me = role(40);
        me.tWuHunInfo = client::WuHunInfo{.dwID = step, .dwSpeed = speed};
        me.nWuhunMoney = held;
        return me;
    }
    client::WuHunInfo& info() { return *client::Player_GetPlayers()->tWuHunInfo; }

    void allInfos(int64_t step, int64_t speed = 0, int times = 0, bool act = true) {
        netData::stSendAllWuHunInfos m;
        m.set__bisact(act);
        m.set__ltimes(times);
        m.mutable__allinfos()->set_dwid(static_cast<int>(step));
        m.mutable__allinfos()->set_dwspeed(static_cast<int>(speed));
        socket.feed(client::make_cmd(18, 1), m);
    }
    void upgradeAnswer(int code, int64_t step) {
        netData::stUpdateWuhun m;
        m.set_code(code);
        m.mutable_infos()->set_dwid(static_cast<int>(step));
        socket.feed(client::make_cmd(18, 23), m);
    }
    void lockList(const std::vector<int64_t>& ids) {
        netData::stSendLockedItemWuHun m;
        for (int64_t id : ids) m.add_item64id(id);
        socket.feed(client::make_cmd(18, 15), m);
    }

    static std::vector<int> shown() {
        std::vector<int> ids;
        for (const auto& m : client::sysMsgRecentList()) ids.push_back(m._nMsgId);
        return ids;
    }
};

}  // namespace testsupport
