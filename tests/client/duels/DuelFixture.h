// A fresh client for the ranking duel's screens: the instance screens' client (a main role
// named "我" of level 30, every function open unless a test locks one, the VIP and message
// tables, a capturing socket) with the duel layouts, the duel tables and the frame tables.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "about_fight.pb.h"
#include "client/duels/RankingDuel.h"
#include "client/effects/FrameTables.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/SysMsg.h"
#include "client/support/CapturingSocket.h"
#include "client/instances/InstanceFixture.h"
#include "client/world/Actors.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/ui/Text.h"
#include "native/GameDirector.h"

namespace testsupport {

// The device's time zone set for the life of the object, and the earlier one given back.
class ScopedTz {
public:
    explicit ScopedTz(const char* zone) {
        const char* tz = std::getenv("TZ");
        saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", zone, 1);
    }
    ~ScopedTz() {
        if (saved_)
            setenv("TZ", saved_->c_str(), 1);
        else
            unsetenv("TZ");
    }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

private:
    std::optional<std::string> saved_;
};

class DuelFixture : public InstanceFixture {
protected:
    void SetUp() override {
        InstanceFixture::SetUp();
        for (const char* file : {"daohu.json", "daohu_tips.json"})
            client::loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        for (const char* table : {"mydb_jiqiren_tbl", "mydb_daohuzhenfeng_tbl", "WeaponTypeConfig_tbl",
                                  "mydb_Global_tbl", "mydb_jifenduihua_tbl", "mydb_jifenchenhao_tbl"})
            client::loadDataTable(table);
        client::loadEffectAniTable();
        client::loadEffectAniTable("res/NewEffect/Effect_LL_Ani_4.json", client::FrameTable::Second);
        role().Attribute->FightScore = 3000;
        role().Attribute->HP = 5000;
    }

    static netData::stRaceHumanInfo fighter(const std::string& name, int rank, int robot = 0, int sex = 1) {
        netData::stRaceHumanInfo f;
        f.set_name(client::Return_ASC(name));
        f.set_nowrank(rank);
        f.set_isrobot(robot);
        f.set_sex(sex);
        f.set_equipid(61005);
        f.set_suitid(201002);
        f.set_hp(4000 + rank);
        f.set_fightscore(2000 + rank);
        f.set_wingid(0);
        return f;
    }
    // A 7-88 with the fighters given.
    void panel(const std::vector<netData::stRaceHumanInfo>& fighters, int lefttime = 3, int rank = 7,
               int seconds = 125) {
        netData::stRaceClientUIInfo msg;
        msg.set_timesendprize(seconds);
        msg.set_lefttime(lefttime);
        msg.set_wincount(2);
        msg.set_myrank(rank);
        for (const auto& f : fighters) *msg.add_infos() = f;
        client::CallBack_7_88(msg);
    }

};

}  // namespace testsupport
