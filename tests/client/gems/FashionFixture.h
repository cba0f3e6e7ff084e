// The fashions on the shipped sample tables: the equipment fixture with the fashion tables and
// modules loaded, a male main role, a new fashion state as every login makes it, the head
// dot's hook counted, and helpers that feed the fashion messages.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "about_pet_2.pb.h"
#include "about_pet_3.pb.h"
#include "client/equip/EquipFixture.h"
#include "client/frame/FrameRedraw.h"
#include "client/gems/SuperEquipData.h"

namespace testsupport {

// Sample fashions (res/config/mydb_shizhuang_tbl.json): 1 and 3 activate with one 16000162,
// 2 with two 16000163, 5 with three 16000164; 4 and 6 have conditions of other kinds.
inline constexpr int64_t kShardQingShan = 16000162;
inline constexpr int64_t kShardChiYan = 16000163;

struct Slot {
    int type, quality, level, index;
};

class FashionFixture : public EquipFixture {
protected:
    void SetUp() override {
        EquipFixture::SetUp();
        for (const char* path : {"src/config/mydb_shizhuang_tbl", "src/config/mydb_shizh_yl_uplevel_tbl",
                                 "src/config/mydb_FashionResolve_tbl", "src/SuperEquip/SuperEquip_Info",
                                 "src/SuperEquip/SuperEquip_Msg"}) {
            ASSERT_TRUE(client::require(path)) << path;
        }
        mainRole(50).sex = 1;
        client::findRegistrar("SuperEquip_RegisterMsg")();
        savedHook = client::superEquipHeadEffectHook();
        client::superEquipHeadEffectHook() = [this] { ++headChecks; };
    }
    void TearDown() override {
        client::superEquipHeadEffectHook() = savedHook;
        EquipFixture::TearDown();
    }
    static client::CSuperEquipData& data() { return *client::SuperEquipDataManage; }
    static client::SuperEquipRecord& rec(int64_t id) { return *data().getSuperEquipOnlyInfo(id); }
    static void fill(netData::stShiZhAttriInfo* m, const Slot& s) {
        m->set_type(s.type);
        m->set_quality(s.quality);
        m->set_level(s.level);
        m->set_index(s.index);
    }
    struct Info {
        int id;
        std::vector<Slot> slots;
        std::optional<Slot> pending;
    };
    void all(const std::vector<Info>& infos, int exp, int worn) {
        netData::stAllShiZhInfo m;
        for (const Info& i : infos) {
            auto* e = m.add_infos();
            e->set_shizhid(i.id);
            for (const Slot& s : i.slots) fill(e->add_ylinfos(), s);
            if (i.pending) fill(e->add_ylunattach(), *i.pending);
        }
        m.set_shizhexp(exp);
        m.set_curshizhid(worn);
        socket.feed(client::make_cmd(19, 65), m);
    }
    void rollReply(int code, int type, int quality, int exp) {
        netData::stYunLingRet m;
        m.set_thecode(code);
        m.set_attritype(type);
        m.set_attriquality(quality);
        m.set_exp(exp);
        socket.feed(client::make_cmd(19, 62), m);
        client::runMarkedRedraws();  // the growth screen redraws at the frame
    }
    static std::vector<int64_t> indices(const client::SuperEquipRecord& r) {
        std::vector<int64_t> out;
        for (const auto& s : r.LYList) out.push_back(s.index);
        return out;
    }
    std::function<void()> savedHook;
    int headChecks = 0;
};

}  // namespace testsupport
