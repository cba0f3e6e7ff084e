// The friends window's and the mailbox's costs on the shipped layouts, on the main thread:
//
// - one 10-8 into a friends list of 50 with the window open on it, in milliseconds;
// - showing the recent page of 52 rows (the two fixed rows and 50 contacts), in milliseconds;
// - one private line to the open contact with a history of 1,000 lines and the window's redraw
//   at the frame, in milliseconds;
// - one frame of the window's input poll with an unchanged input and the tracking tick, in
//   microseconds;
// - one 8-2 of 200 mails with the mailbox open and its redraw at the frame, in milliseconds.
#include <benchmark/benchmark.h>

#include <string>

#include "about_mail.pb.h"
#include "about_relation.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/CodePage.h"
#include "client/frame/FrameRedraw.h"
#include "client/kit/SysMsg.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsRoles.h"
#include "client/social/FriendsSearch.h"
#include "client/social/MailMain.h"
#include "client/social/Relations.h"
#include "engine/core/Clock.h"

using namespace client;

namespace {

// Times handlers and redraws of the friends window and the mailbox. A benchmark builds a Friends
// fixture, fills the lists or mails by calling the reply handlers directly, opens a window under
// the fixture's scene and then times the work under study in each iteration. The setup order
// matters: stores are filled before the window opens, so the opening and the first fill stay out
// of the figures. The reported counters are medians of single timed calls, apart from the
// library's own time per iteration, which also covers building messages inside the loop.
struct Friends : BenchScreen {
    Friends() {
        loadSysMsgTable();
        addBenchMainRole(80);
    }
    // Runs before the BenchScreen destructor, so the windows close while the scene they hang under
    // still exists. Both are closed whichever one the benchmark opened.
    ~Friends() {
        CloseUI_Friends_Main();
        CloseUI_Mail_Main();
    }
    // The index fixes the identity: info(7) has id 9200000007 and level 47, and levels run from 40
    // to 89 before they repeat. Calling it again with the same index names the same contact, with
    // a state the caller may change.
    static netData::stRelationInfo info(int i, int online = 1) {
        netData::stRelationInfo m;
        m.set_szname(Return_ASC("道友" + std::to_string(i)));
        m.set_dwonlyid(9200000000ULL + static_cast<uint64_t>(i));
        m.set_btsex(static_cast<uint32_t>(i % 2));
        m.set_btstate(static_cast<uint32_t>(online));
        m.set_dwlevel(40 + static_cast<uint32_t>(i % 50));
        m.set_szsignature(Return_ASC("一心向道第" + std::to_string(i) + "天"));
        return m;
    }
    static void list(int type, int count) {
        netData::stRelationGetListRet m;
        m.set_bttype(type);
        // Indexes divisible by 3 get state 0, so a list of 50 holds 17 such contacts and 33 with
        // state 1.
        for (int i = 0; i < count; ++i) *m.add_friendlist() = info(i, i % 3 ? 1 : 0);
        CallBack_10_2(m);
    }
    void open(benchmark::State& state) {
        if (engine::Node* root = UI_Friends_Main()) scene->addChild(root);
        // The caller goes on after this error, but its timing loop then runs no iterations.
        if (!GetVisibleUI_Friends_Main()) state.SkipWithError("the friends window did not open");
    }
};

}  // namespace

static void BM_Relation10_8Friends50(benchmark::State& state) {
    Friends f;
    Friends::list(LIST_FRIEND, 50);
    f.open(state);
    Friends_Main_SetPageSlot(LIST_FRIEND);
    int i = 0;
    std::vector<double> us;
    for (auto _ : state) {
        // The message is built outside the timed call. Its index wraps at 50, so it names a
        // contact the list already holds: i = 53 sends contact 3 with state 1.
        netData::stRelationListAddorChange m;
        m.set_bttype(LIST_FRIEND);
        *m.mutable_friendinfo() = Friends::info(i % 50, i % 2);
        ++i;
        us.push_back(benchtiming::micros([&] { CallBack_10_8(m); }));
    }
    state.counters["change_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_Relation10_8Friends50);

static void BM_FriendsPageRecent50(benchmark::State& state) {
    Friends f;
    Friends::list(LIST_LAST, 50);
    f.open(state);
    if (Relation_List_Data()[LIST_LAST].size() != 52) state.SkipWithError("the recent list is not 52 rows");
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros([] { Friends_Main_SetPageSlot(LIST_LAST); }));
    // Row 52 is the last one, so finding it shows that the page was filled to its end.
    if (!UI_Friends_Role(52, false)) state.SkipWithError("the recent page did not fill");
    state.counters["page_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_FriendsPageRecent50);

static void BM_PrivateLineOpenContact(benchmark::State& state) {
    Friends f;
    Friends::list(LIST_FRIEND, 10);
    Chat_Msg_Data line;
    line.Type = 1;
    line.szName = "道友1";
    line.szTargetName = "Player-1";
    line.dwSendTime = 1700000000;
    for (int i = 0; i < 1000; ++i) {
        line.szChatMsg = "第" + std::to_string(i) + "句</I908001I/>";
        add_new_msg_PRIVATE(line);
    }
    f.open(state);
    // This is the name info(1) produces and the sender of every line, so the timed lines belong to
    // the open conversation.
    Friends_Set_RightPage(LIST_FRIEND, "道友1");
    std::vector<double> us;
    for (auto _ : state) {
        line.szChatMsg = "又一句";
        // The redraw is run inside the timed call because it otherwise waits for a frame, and its
        // cost would be missing.
        us.push_back(benchtiming::micros([&] {
            add_new_msg_PRIVATE(line);
            runMarkedRedraws();
        }));
    }
    state.counters["line_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_PrivateLineOpenContact);

static void BM_FriendsPollIdle(benchmark::State& state) {
    Friends f;
    Friends::list(LIST_ENEMY, 5);
    f.open(state);
    Friends_Set_RightPage(LIST_ENEMY, "道友1");
    Add_Item_Friend_Main(908001, "小还丹");
    Add_Img_Ani_Friends_Main(5);
    // This first poll takes in the item and image added above, so the timed polls meet an
    // unchanged input.
    Friends_Main_PollInput();
    std::vector<double> us;
    for (auto _ : state)
        us.push_back(benchtiming::micros([] {
            Friends_Main_PollInput();
            Friends_Main_EnemyTick();
        }));
    // Left in microseconds, unlike the other counters, which are divided by 1000.
    state.counters["poll_us"] = benchtiming::median(us);
}
BENCHMARK(BM_FriendsPollIdle);

static void BM_Mail8_2_200(benchmark::State& state) {
    Friends f;
    const uint32_t now = static_cast<uint32_t>(engine::clock().epochSeconds());
    netData::stMailQueryRet mails;
    for (uint32_t i = 1; i <= 200; ++i) {
        netData::stMailSummary* m = mails.add_mails();
        m->set_dwmailid(i);
        m->set_sztitle(Return_ASC("宗门来信第" + std::to_string(i) + "封"));
        m->set_boread(i % 2 == 0);
        // Every third mail has an attachment, 66 of the 200, half of them also marked read.
        m->set_boaccessory(i % 3 == 0);
        // Mails are one hour apart, the last 720,000 seconds old. The subtraction is unsigned, so
        // now must not be smaller than that.
        m->set_tsendtime(now - i * 3600);
    }
    CallBack_8_2(mails);
    if (engine::Node* root = UI_Mail_Main()) f.scene->addChild(root);
    if (!GetVisibleUI_Mail_Main()) state.SkipWithError("the mailbox did not open");
    // Each timed call sends the same 200 mail ids again to the open mailbox.
    std::vector<double> us;
    for (auto _ : state)
        us.push_back(benchtiming::micros([&] {
            CallBack_8_2(mails);
            runMarkedRedraws();
        }));
    state.counters["list_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_Mail8_2_200);
