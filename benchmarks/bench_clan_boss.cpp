// The clan boss on the shipped layouts and tables: one frame of the boss tab's watcher with
// nothing changed since the last, and a damage ranking of 300 entries sorted into the open
// instance HUD.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_clan_3.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "client/app/Wiring.h"
#include "client/clan/ClanBossData.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuBFBoss.h"
#include "client/clan/JiaZuBoss.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

using namespace client;

namespace {

// Sets the number of ranking entries; entry 0 is the player and the others get numbered names.
constexpr int kRanked = 300;
constexpr const char* kMe = "族长0";

struct Setup {
    BenchEngine engine;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/clan_boss.json");
        for (const char* table : {"mydb_Config_Clan_UpLevel", kClanBossItemTable, kMonsterTable}) {
            loadDataTable(table);
        }
        // The role takes the name that the ranking gives to entry 0, so the player appears in the
        // ranking.
        Actor_Data role;
        role.Name = kMe;
        Player_AddPlayer(playerActorKey(5), role, true);
        JiaZuData& r = Player_JiaZu_Data();
        r.stClanDB.dwLevel = 3;
        r.stClanDB.bossid = 70201;
        r.stClanDB.bossexp = 1200;
        r.stClanDB.statuslev = 1;
        r.stClanMember.stMemberDB.CurrentContribution = 120;
    }
};

// The static is created by whichever benchmark runs first and then shared, so clan values set in
// the constructor hold for both.
Setup& setup() {
    static Setup s;
    return s;
}

engine::Node* scene() { return engine::Director::instance().runningScene(); }

// Calls the watcher directly instead of running engine frames, so a sample holds its cost without
// the rest of a frame.
void BM_ClanBossTabFrame(benchmark::State& state) {
    Setup& s = setup();
    engine::Node* root = UI_JiaZu_Boss();
    if (root && scene()) scene()->addChild(root);
    if (!getJiaZuBossNode()) state.SkipWithError("the boss tab did not open");
    // Lets the tab run before sampling. Nothing in the loop alters the clan data, so the timed
    // calls measure the case with no change to show.
    s.engine.frames(2);
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([] { AniUI_JiaZu_Boss(); }));
    state.counters["frame_us"] = benchtiming::median(us);
    CloseUI_JiaZu_Boss();
}
BENCHMARK(BM_ClanBossTabFrame);

// The HUD is opened first so that the timed callback has rows to update. The same message is sent
// in each iteration, and building it stays outside the samples.
void BM_ClanBossRank6_62_300(benchmark::State& state) {
    setup();
    engine::Node* root = UI_JiaZu_BFBoss();
    if (root && scene()) scene()->addChild(root);
    if (!getJiaZuBFBossNode()) state.SkipWithError("the boss HUD did not open");
    netData::stClanBossDamageMsg msg;
    for (int i = 0; i < kRanked; ++i) {
        netData::stClanBossDamageInfo* info = msg.add_infos();
        info->set_name(Return_ASC(i == 0 ? std::string(kMe) : "成员" + std::to_string(i)));
        // Gives distinct values in no sorted order: entry 12 has 95028, entry 13 wraps to 102947 %
        // 100000 = 2947. The player's entry 0 has value 0, the lowest of all.
        info->set_value((i * 7919) % 100000);
    }
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_6_62(msg); }));
    // Samples are in microseconds, so a median of 2500 is reported as 2.5.
    state.counters["rank_ms"] = benchtiming::median(us) / 1000;
    CloseUI_JiaZu_BFBoss();
}
BENCHMARK(BM_ClanBossRank6_62_300);

}  // namespace
