// The quest lists of a login, as received messages through the dispatcher: 9-7 with 30
// main-line quests, 9-41 with 30 branch quests (ten of them done, so they sort to the top),
// then the bounty ring (9-57), the clan ring (9-80) and the rebirth quest (9-95), each
// inserting into the grown list and redrawing the tracker. Each iteration is a new login: the
// tracked list and the records are reset outside the timing. The quest rows are made for the
// run in an update folder over the shipped tables.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "about_quest.pb.h"
#include "about_quest_1.pb.h"
#include "client/app/Wiring.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/quests/BountyQuests.h"
#include "client/quests/ClanQuests.h"
#include "client/quests/MainLineMsg.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestServices.h"
#include "client/quests/RebirthQuests.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

using namespace client;

namespace {

// Replays the five quest messages of a login and times them as one block. Setup writes quest and
// guide tables whose ids match the generated messages, loads them, binds the handlers by name and
// keeps the serialized bodies. BM_QuestLoginLists resets the client's quest state, then feeds the
// bodies in a fixed order, the two long lists before the three single quests. The tracked list is
// global, so its size after the last pass shows whether every quest arrived.
constexpr int kEntries = 30;
constexpr int kFirstQuest = 2001;
constexpr int kFirstBranch = 3001;

struct Setup {
    // The process id keeps runs going on at the same time out of each other's folder, which the
    // destructor deletes.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("bench-quests-" + std::to_string(getpid()));
    std::string login, branches, bounty, clan, rebirth;

    Setup() {
        engine::setLogLevel(engine::LogLevel::Error);
        // The files must exist before the update folder is set and the tables are loaded from it.
        writeTables();
        wireClient();
        engine::files().setResourceRoot(CLIENT_SOURCE_DIR);
        engine::files().setUpdateFolder(dir.string());
        defineClientModules();
        for (const char* t : {"mydb_questinfo_tbl", "mydb_npcgen_tbl", "wx2_mydb_monster_tbl",
                              "mydb_String_tbl", "mydb_GuideQuest_tbl", "mydb_Sse_tbl",
                              "mydb_questclaninfo_tbl", "mydb_rolllife_quest_tbl",
                              "mydb_item_base_tbl"}) {
            loadDataTable(t);
        }
        require("src/Main/Mission_Msg");
        for (const char* name : {"CallBack_9_7", "CallBack_9_41", "CallBack_9_57",
                                 "CallBack_9_80", "CallBack_9_95"}) {
            // The prefix "CallBack_9_" is 11 characters long, so "CallBack_9_41" leaves "41" and
            // the handler is bound to 9-41. A name with a different prefix length would break
            // this.
            const int b = std::stoi(std::string(name).substr(11));
            bindMsg(9, b, findHandler(name));
        }
        makeMessages();
    }
    // Both file roots are put back before the folder goes, so that none points to a deleted
    // directory.
    ~Setup() {
        engine::files().setUpdateFolder({});
        engine::files().setResourceRoot({});
        std::filesystem::remove_all(dir);
    }

    void writeTables() {
        std::filesystem::create_directories(dir / "res" / "config");
        std::string quests = "{";
        for (int i = 0; i < kEntries; ++i) {
            // The comma goes before every row but the first, which keeps the JSON valid. Keys run
            // from 2001 to 2030, and the closing brace is added when the file is written.
            quests += (i ? "," : "") + std::string("\"") + std::to_string(kFirstQuest + i) +
                      "\": {\"byQuestType\": 0, \"byQuestTargetType\": 1, \"dwQuestName\": "
                      "913004, \"dwQuestTarget1\": 913005, \"dwQuestDesc\": 913006, "
                      "\"dwQuestNotComplete\": 0, \"dwLvNeed\": 1, \"szEndNpcList\": " +
                      (i % 2 ? "60001" : "0") +
                      ", \"szNeedMonsterList\": \"{1404,5}\", \"szRewardsItemList\": "
                      "\"{908001,1\", \"mapid\": 0}";
        }
        std::ofstream(dir / "res" / "config" / "mydb_questinfo_tbl.json") << quests << "}";
        std::string guide = "{";
        for (int i = 0; i < kEntries; ++i) {
            guide += (i ? "," : "") + std::string("\"") + std::to_string(kFirstBranch + i) +
                     "\": {\"QuestName\": \"装备进阶\", \"TaskDescription\": \"强化武器一次\", "
                     "\"dwNeedTimes\": 3, \"dwQuestType\": 123, \"Priority\": 1, "
                     "\"EventIcon\": 0, \"ReadMe\": \"去强化\"}";
        }
        std::ofstream(dir / "res" / "config" / "mydb_GuideQuest_tbl.json") << guide << "}";
    }

    void makeMessages() {
        netData::stQuestLogin l;
        for (int i = 0; i < kEntries; ++i) {
            netData::stQuestInfo* q = l.add_questinfos();
            // The id has to be one of the keys made in writeTables, or the quest would have no
            // generated row.
            q->set_dwid(kFirstQuest + i);
            q->set_byqueststatus(1);
            netData::_stQuestCondition* c = q->add_stgcondition();
            // Progress cycles from 0 to 4 of 5, so no main-line quest has reached its count.
            c->set_nvalue(i % 5);
            c->set_ncount(5);
        }
        login = l.SerializeAsString();
        netData::stBranchQuestInfo b;
        for (int i = 0; i < kEntries; ++i) {
            netData::stBranchQuest* q = b.add__branchquest();
            q->set_nquestid(kFirstBranch + i);
            q->set_ncomnums(i % 3);
            // State 2 falls on i = 0, 3, up to 27, which makes ten entries; the other twenty get
            // state 1. The counts 0 to 2 stay below the dwNeedTimes of 3 in the guide rows.
            q->set_bystate(i % 3 == 0 ? 2 : 1);
        }
        branches = b.SerializeAsString();
        netData::stNewLoopQuestRet r;
        r.set_nquestid(1);
        r.set_monid(1404);
        r.set_monnum(5);
        r.set_totalcirnum(9);
        r.set_dwmapid(1004);
        r.set_queststate(1);
        bounty = r.SerializeAsString();
        netData::stClanQuestInfoPB c;
        // This id lies outside both generated ranges, 2001 to 2030 and 3001 to 3030.
        c.set_nquestid(1301);
        c.set_ngroup(1);
        c.set_ntotalcirclenum(20);
        c.set_ntotalcount(5);
        c.set_queststatus(0);
        clan = c.SerializeAsString();
        netData::stRollQuestInfo z;
        z.set_nrolllv(1);
        z.set_ntotalcount(10);
        z.set_ntotalcirclenum(3);
        z.set_queststatus(1);
        rebirth = z.SerializeAsString();
    }
};

// Sends a body as message 9-b through the dispatcher, so decoding and handler lookup are part of
// the measured time.
void feed(int b, const std::string& body) {
    LuaDirector::get_instance().msg_handler(MSG(make_cmd(9, b), body));
}

void BM_QuestLoginLists(benchmark::State& state) {
    // The setup is local, so each time the library calls this function to settle the iteration
    // count, the tables are written and loaded anew and removed at the end.
    Setup setup;
    double ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // All five kinds of state are cleared, otherwise the second pass would meet the quests of
        // the first and would not be a fresh login.
        resetMissionTrack();
        resetQuestServices();
        resetBountyQuests();
        resetClanQuests();
        resetRebirthQuests();
        state.ResumeTiming();
        // Read after ResumeTiming, so that the cost of resuming stays out of lists_ms.
        const auto start = std::chrono::steady_clock::now();
        feed(7, setup.login);
        feed(41, setup.branches);
        feed(57, setup.bounty);
        feed(80, setup.clan);
        feed(95, setup.rebirth);
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count();
    }
    // The expected size is 2 * 30 + 3 = 63. Only the last pass is checked, since each one starts
    // from a reset list.
    if (getMissionTotal().size() != 2 * kEntries + 3) {
        state.SkipWithError("the login lists did not track every quest");
    }
    state.counters["lists_ms"] = ms / static_cast<double>(state.iterations());
    // The tracked list is global and would otherwise outlive this Setup and its tables.
    resetMissionTrack();
}
BENCHMARK(BM_QuestLoginLists);

}  // namespace
