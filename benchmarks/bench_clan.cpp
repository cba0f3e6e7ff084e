// The clan on the shipped layouts and tables: the member order over 500 members; a member
// list of 500 arriving with the member screen open; the main window's opening on the info tab
// for a leader; one frame of the info tab with the leader's notice watch and a buff tip
// counting down; and the member screen's opening with 500 members.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "about_clan_1.pb.h"
#include "benchmarks/BenchEngine.h"
#include "benchmarks/BenchTiming.h"
#include "client/app/Wiring.h"
#include "client/clan/ClanData.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuMenber.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenBuilder.h"
#include "client/world/Actors.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

using namespace client;

namespace {

// Used by the message builder and by the sort benchmark's own list, so both work on the same
// members; the 500 in the benchmark names is plain text and doesn't follow this value.
constexpr int kMembers = 500;
// Names both the main role and member 0, so the list contains the player's own entry.
constexpr const char* kMe = "族长0";
constexpr int kActiveBuffIcon = 72426;

// Derives a member purely from its index, so each run gets the same data. Member 6 is online with
// power 2, contribution 47514 % 20000 = 7514 and level 36; member 5 is offline with power 3.
JiaZu_Menber_Data member(int i) {
    JiaZu_Menber_Data m;
    m.szName = i == 0 ? kMe : "[S1]成员" + std::to_string(i);
    m.boOnline = i % 3 == 0;
    // Index 0 alone gets 4. Other multiples of 5 get 3 and the rest get i % 4, so 8 gives 0 and 10
    // gives 3; many members tie on power.
    m.btClanPower = i == 0 ? 4 : i % 5 == 0 ? 3 : i % 4;
    // 7919 shares no factor with 20000, so no two of the 500 contributions are equal, and they
    // don't rise with the index.
    m.DayContribution = (i * 7919) % 20000;
    m.lastLoginTime = 1700000000 - i * 3000;
    m.dwLevel = 30 + i % 60;
    return m;
}

// Builds the wire form of the members that member() describes. Names pass through Return_ASC here,
// while the sort benchmark puts member() results straight into the client's list.
netData::stCertSendMemberMsgRet memberList() {
    netData::stCertSendMemberMsgRet msg;
    for (int i = 0; i < kMembers; ++i) {
        const JiaZu_Menber_Data m = member(i);
        netData::stClanMember* entry = msg.add_msg();
        entry->set_boonline(m.boOnline);
        netData::stMemberDB* db = entry->mutable_member();
        db->set_szname(Return_ASC(m.szName));
        db->set_btclanpower(m.btClanPower);
        db->set_daycontribution(static_cast<int>(m.DayContribution));
        db->set_lastlogintime(static_cast<int>(m.lastLoginTime));
        db->set_dwlevel(static_cast<uint64_t>(m.dwLevel));
    }
    return msg;
}

// The engine is a member, so it is constructed before the constructor body uses the client and
// outlives everything that body does.
struct Setup {
    BenchEngine engine;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        wireClient();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        for (const char* file : {"clan_main.json", "clan_info_screens.json", "clan_members.json"}) {
            loadLayoutFile(std::string(CLIENT_SOURCE_DIR) + "/res/layout/main/" + file);
        }
        loadDataTable("mydb_status_tbl");
        Actor_Data role;
        role.Name = kMe;
        role.dwFortuneCount = 1;
        Player_AddPlayer(playerActorKey(5), role, true);
        JiaZuData& r = Player_JiaZu_Data();
        r.stClanDB.szName = "青云门";
        r.stClanDB.dwLevel = 2;
        r.stClanDB.szNotice = "无";
        r.stClanDB.nClanFortune = 95;
        r.stClanDB.dwFortuneID = 502;
        // Agrees with the power member() gives index 0, so the clan record and the list both
        // describe the player as the same rank.
        r.stClanMember.stMemberDB.btClanPower = 4;
        // Fills the list once for all the benchmarks; BM_ClanMemberOpen500 sends none of its own
        // and depends on this.
        CallBack_6_27(memberList());
    }
};

// Built on the first call and kept until the process exits. The benchmarks therefore share clan
// data and scene, which is why each one that opens a screen closes it again.
Setup& setup() {
    static Setup s;
    return s;
}

engine::Node* scene() { return engine::Director::instance().runningScene(); }

// Every iteration needs a disordered list, since the previous sort would otherwise leave the next
// one sorted input. The fixed seed repeats the same shuffles from run to run.
void BM_ClanMembersSort500(benchmark::State& state) {
    setup();
    std::vector<JiaZu_Menber_Data> shuffled;
    for (int i = 0; i < kMembers; ++i) shuffled.push_back(member(i));
    std::mt19937 random(7);
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        // A copy is assigned, so the sort leaves the local vector alone and the next shuffle
        // starts from the previous shuffled order.
        JiaZu_Data().Menber = shuffled;
        state.ResumeTiming();
        us.push_back(benchtiming::micros([] { sort_JiaZu_Data_Menber(); }));
    }
    state.counters["sort_us"] = benchtiming::median(us);
}
BENCHMARK(BM_ClanMembersSort500);

void BM_ClanMembers6_27_500(benchmark::State& state) {
    setup();
    // The screen has to be open before the loop, so that the timed answers reach an open member
    // screen and not just the stored data.
    if (engine::Node* root = UI_JiaZu_Menber(); root && scene()) scene()->addChild(root);
    if (!getJiaZuMenberNode()) state.SkipWithError("the member screen did not open");
    const netData::stCertSendMemberMsgRet msg = memberList();
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_6_27(msg); }));
    state.counters["answer_ms"] = benchtiming::median(us) / 1000;
    CloseUI_JiaZu_Menber();
}
BENCHMARK(BM_ClanMembers6_27_500);

void BM_ClanMainOpen(benchmark::State& state) {
    setup();
    const double ms = benchtiming::openMs(
        state,
        [] {
            engine::Node* root = UI_JiaZu_Main();
            if (root && scene()) scene()->addChild(root);
            benchmark::DoNotOptimize(root);
        },
        [] { CloseUI_JiaZu_Main(); });
    state.counters["open_ms"] = ms;
}
BENCHMARK(BM_ClanMainOpen);

void BM_ClanInfoFrame(benchmark::State& state) {
    Setup& s = setup();
    engine::Node* root = UI_JiaZu_Info();
    if (root && scene()) scene()->addChild(root);
    engine::Node* icon = root ? FindWidByTag(root, kActiveBuffIcon) : nullptr;
    if (!icon) state.SkipWithError("the info tab did not open");
    YunShi_SpriteTips(icon, 502, 2, 502);
    // These frames run untimed, keeping the first frames after opening out of the samples.
    s.engine.frames(2);
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([&] { s.engine.frames(1); }));
    state.counters["frame_us"] = benchtiming::median(us);
    CloseUI_JiaZu_Info();
}
BENCHMARK(BM_ClanInfoFrame);

void BM_ClanMemberOpen500(benchmark::State& state) {
    setup();
    const double ms = benchtiming::openMs(
        state,
        [] {
            engine::Node* root = UI_JiaZu_Menber();
            if (root && scene()) scene()->addChild(root);
            benchmark::DoNotOptimize(root);
        },
        [] { CloseUI_JiaZu_Menber(); });
    state.counters["open_ms"] = ms;
}
BENCHMARK(BM_ClanMemberOpen500);

}  // namespace
