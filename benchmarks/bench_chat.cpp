// The chat's costs on the shipped data, on the main thread:
//
// - one received world 2-57 into full lists (51 lines each) with the window open on the all
//   tab and its redraw at the frame, in microseconds;
// - the banned-word filter over a 20-character converted text with an item link against a
//   list of a thousand entries (about 35 KB), in milliseconds;
// - opening the chat window with 51 lines in the all list, in milliseconds (closing untimed);
// - one frame of the input poll while the input is unchanged, in microseconds;
// - one announcement of kind 234 shown on the board and in chat, in microseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "about_logic_1.pb.h"
#include "about_logic_2.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/kit/SysMsg.h"
#include "client/social/Announcements.h"
#include "client/social/ChatFiling.h"
#include "client/social/ChatMain.h"
#include "client/social/ChatSetting.h"
#include "engine/ui/EditBox.h"

using namespace client;

namespace {

struct Chat : BenchScreen {
    Chat() {
        loadSysMsgTable();
        for (const char* table : {"mydb_item_base_tbl", "wx2_mydb_monster_tbl"}) loadDataTable(table);
        loadMapInfoTable();
        addBenchMainRole(80);
    }
    ~Chat() { CloseUI_Chat_Main(); }
    static netData::stCretChat line(int type, int i) {
        netData::stCretChat m;
        m.set_btchattype(type);
        m.set_szname(Return_ASC("路人"));
        m.set_szchatmsg(Return_ASC("第" + std::to_string(i) + "句</I908001I/>话"));
        m.set_dwsendtime(1700000000);
        return m;
    }
    static void fill(int count) {
        for (int i = 0; i < count; ++i) CallBack_2_57(line(i % 2 ? 7 : 5, i));
    }
    void open() {
        if (engine::Node* root = UI_Chat_Main()) scene->addChild(root);
    }
};

// A thousand entries of about 35 bytes each: phrases, some with blanks and pattern marks.
std::string filterList() {
    std::string json = "[";
    for (int i = 0; i < 1000; ++i) {
        std::string entry = "禁词" + std::to_string(i) + "违规内容示例";
        if (i % 2 == 0) entry += "的句子";
        if (i % 7 == 0) entry += " 带空格";
        if (i % 11 == 0) entry += "a?b";
        if (i % 13 == 0) entry = "x" + std::to_string(i) + "%d+" + entry;
        json += (i ? ",\"" : "\"") + entry + "\"";
    }
    return json + "]";
}

}  // namespace

static void BM_Chat2_57World(benchmark::State& state) {
    Chat chat;
    chat.fill(120);
    chat.open();
    int i = 0;
    std::vector<double> us;
    for (auto _ : state) {
        const netData::stCretChat m = Chat::line(7, 1000 + i++);
        us.push_back(benchtiming::micros([&] {
            CallBack_2_57(m);
            runMarkedRedraws();
        }));
        state.PauseTiming();
        UpdateUI_Chat_Main(true);
        state.ResumeTiming();
    }
    state.counters["line_us"] = benchtiming::median(us);
}
BENCHMARK(BM_Chat2_57World);

static void BM_ChatFilter(benchmark::State& state) {
    Chat chat;
    const std::string list = filterList();
    setFilterChat(list, "bench");
    if (filterChatSize() != 1000) state.SkipWithError("the list did not load");
    const std::string text = "一二三四五六七八九十甲乙丙丁戊己庚辛</I908001I/>壬癸";
    std::vector<double> us;
    for (auto _ : state) {
        std::string out;
        us.push_back(benchtiming::micros([&] { out = FilterChat(text); }));
        benchmark::DoNotOptimize(out);
    }
    state.counters["filter_ms"] = benchtiming::median(us) / 1000;
    state.counters["list_kb"] = static_cast<double>(list.size()) / 1024;
}
BENCHMARK(BM_ChatFilter);

static void BM_ChatWindowOpen(benchmark::State& state) {
    Chat chat;
    chat.fill(kChatListLimit);
    chat.open();
    CloseUI_Chat_Main();
    state.counters["open_ms"] = benchtiming::openMs(state, [&] { chat.open(); }, CloseUI_Chat_Main);
}
BENCHMARK(BM_ChatWindowOpen)->Unit(benchmark::kMillisecond);

static void BM_ChatPollIdle(benchmark::State& state) {
    Chat chat;
    chat.open();
    Add_Item_Chat_Main(908001, "小还丹");
    Add_Img_Ani_Chat_Main(5);
    chatInputPoll();
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros(chatInputPoll));
    state.counters["poll_us"] = benchtiming::median(us);
}
BENCHMARK(BM_ChatPollIdle);

static void BM_Announce2_255(benchmark::State& state) {
    Chat chat;
    chat.fill(120);
    netData::stChatNotice notice;
    notice.set_btboardtype(234);
    notice.set_btchatlevel(1);
    notice.set_srcname(Return_ASC("云中君"));
    notice.set_monid(1402);
    notice.set_intparm(1004);
    notice.set_itemid(908001);
    std::vector<double> us;
    for (auto _ : state) {
        us.push_back(benchtiming::micros([&] { CallBack_2_255(notice); }));
        state.PauseTiming();
        resetSysMsg();
        state.ResumeTiming();
    }
    state.counters["announce_us"] = benchtiming::median(us);
}
BENCHMARK(BM_Announce2_255);
