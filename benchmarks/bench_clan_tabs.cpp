// The clan's list and tabs on the shipped layouts and tables: a clan-list page of 50 clans
// with the list open; a log of 2,000 events in 50 shared times sorted with the
// transliteration and drawn into the open log; one frame of the warehouse with 100 counting
// rows; and a 6-49 over 300 goods into the open shop.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "about_clan_3.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/GrownTables.h"
#include "client/app/Wiring.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuHouse.h"
#include "client/clan/JiaZuList.h"
#include "client/clan/JiaZuRiZhi.h"
#include "client/clan/JiaZuShop.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Layout.h"
#include "client/items/ItemBase.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

using namespace client;

namespace {

// Sizes the grown mall table and also bounds the ids in the shop's count message, so the two
// ranges stay matched.
constexpr int kGoods = 300;

struct Setup {
    BenchEngine engine;
    benchdata::GrownTables grown{"clan-tabs"};

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        for (const char* file : {"clan_members.json", "clan_list.json", "clan_log.json", "clan_house.json",
                                 "clan_shop.json"}) {
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        }
        // Must come before the mall table is loaded below, or the shop would open without the
        // added rows. Row 27, for example, has contribution 37, time 12 and clan level 3. The
        // first id, 968111, is also the base that BM_ClanShop6_49_300 counts from.
        grown.grow(kClanMallTable, kGoods, [](int64_t i) {
            return nlohmann::json{{"contibution", 10 + i}, {"time", 5 + i % 20}, {"clanlevel", 1 + i % 5}};
        }, 968111);
        for (const char* table : {kClanConfigTable, kClanMallTable, "mydb_item_base_tbl"}) loadDataTable(table);
        loadItemBaseTable();
        // Level 3 and contribution 200 fall inside the ranges of the grown rows, 1 to 5 and 10 to
        // 309, so the goods lie on both sides of the player's values.
        Player_JiaZu_Data().stClanDB.dwLevel = 3;
        Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution = 200;
    }
};

// One instance serves all the benchmarks here, so the grown tables stay in place until the process
// exits and data sent by one benchmark is still there for the next.
Setup& setup() {
    static Setup s;
    return s;
}

engine::Node* scene() { return engine::Director::instance().runningScene(); }

void BM_ClanList6_5(benchmark::State& state) {
    Setup& s = setup();
    if (engine::Node* root = UI_JiaZu_Show(nullptr); root && scene()) scene()->addChild(root);
    netData::stCertSendClan2Player page;
    // The total is larger than the 50 clans sent, so the open list shows one page out of ten of
    // this size.
    page.set_totalcount(500);
    for (int i = 0; i < 50; ++i) {
        netData::stClanMsgEx* e = page.add_clanmsg();
        e->set_m_sznotice(Return_ASC("本家族诚邀各路英雄豪杰加入共同修炼问鼎仙途" + std::to_string(i)));
        netData::stClanMsg* c = e->mutable_m_clanmsg();
        c->set_szname(Return_ASC("家族" + std::to_string(i)));
        c->set_szmastername(Return_ASC("掌门" + std::to_string(i)));
        c->set_nlevel(1 + i % 5);
        c->set_btclanflag(1 + i % 5);
        c->set_nclanglory(i == 0 ? 1 : 0);
    }
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_6_5(page); }));
    state.counters["page_ms"] = benchtiming::median(us) / 1000;
    s.engine.frames(1);
    CloseUI_JiaZu_Show();
}
BENCHMARK(BM_ClanList6_5);

// Sends the same unsorted log in every iteration, with many equal times so that names have to
// settle the order.
void BM_ClanLogSort2000(benchmark::State& state) {
    setup();
    if (engine::Node* root = UI_JiaZu_RiZhi(); root && scene()) scene()->addChild(root);
    const char* names[] = {"王五", "李四", "张三", "", "安宁", "白露", "无名", "宗师"};
    netData::stCertSendClanEventsMsgRet msg;
    for (int i = 0; i < 2000; ++i) {
        netData::stClanEvents2Player* e = msg.add_msg();
        // Fifty times, one minute apart, are shared by 40 events each: events 7 and 57 carry the
        // same time.
        e->set_time(1709287200 + (i % 50) * 60);
        // Every eighth event keeps a wholly empty name; a suffix there would turn it into a bare
        // number. Event 11 is empty, while event 20 becomes 安宁7.
        e->set_name(Return_ASC(std::string(names[i % 8]) + (i % 8 == 3 ? "" : std::to_string(i % 13))));
        e->set_szmsg(Return_ASC("捐献了金币"));
        e->set_nlevel(30);
    }
    std::vector<double> us;
    for (auto _ : state)
        us.push_back(benchtiming::micros([&] {
            CallBack_6_119(msg);
            // No engine frame runs inside the loop, so the marked redraw is run by hand; without
            // it the sample would leave out the drawing.
            runMarkedRedraws();
        }));
    state.counters["sort_ms"] = benchtiming::median(us) / 1000;
    CloseUI_JiaZu_RiZhi();
}
BENCHMARK(BM_ClanLogSort2000);

void BM_ClanWarehouseFrame100(benchmark::State& state) {
    Setup& s = setup();
    netData::stSendCBBagInfo goods;
    // Times are taken relative to the engine clock, so the goods have the same ages whenever the
    // benchmark runs.
    const int64_t now = engine::clock().epochSeconds();
    for (int i = 0; i < 100; ++i) {
        netData::stClanBossItem* g = goods.add_iteminfo();
        g->set_nbagid(i + 1);
        g->set_nitemid(968121 + i % 3);
        g->set_ncount(2);
        g->set_napplynum(i % 7);
        // Goods are ten minutes apart: the first is stamped now and the last 99 * 600 = 59400
        // seconds, or 16.5 hours, earlier.
        g->set_dwtime(static_cast<uint64_t>(now - i * 600));
    }
    // The goods arrive before the screen opens, so it is built with its rows; the loop then
    // measures frames and sends nothing more.
    CallBack_6_73(goods);
    if (engine::Node* root = UI_JiaZu_House(); root && scene()) scene()->addChild(root);
    // A long untimed run keeps work left over from opening out of the samples.
    s.engine.frames(120);
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { s.engine.frames(1); }));
    state.counters["frame_us"] = benchtiming::median(us);
    CloseUI_JiaZu_House();
}
BENCHMARK(BM_ClanWarehouseFrame100);

void BM_ClanShop6_49_300(benchmark::State& state) {
    Setup& s = setup();
    netData::stClanMallCount counts;
    // Every third good gets a count, which makes 100 entries with ids from 968111 to 968408; the
    // other 200 are absent from the message.
    for (int i = 0; i < kGoods; i += 3) {
        netData::MallCountData* d = counts.add_infos();
        d->set_itemid(968111 + i);
        d->set_count(1);
    }
    // Sent once before opening, so the timed calls repeat counts the client has already received.
    CallBack_6_49(counts);
    if (engine::Node* root = UI_JiaZu_Shop(); root && scene()) scene()->addChild(root);
    s.engine.frames(10);
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_6_49(counts); }));
    state.counters["counts_ms"] = benchtiming::median(us) / 1000;
    CloseUI_JiaZu_Shop();
}
BENCHMARK(BM_ClanShop6_49_300);

}  // namespace
