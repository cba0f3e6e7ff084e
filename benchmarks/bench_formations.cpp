// The formations' costs on the main thread, over nine formations with rows at levels 0 to 10
// and a skill table of 5,000 rows (the shipped rows plus generated ones, read from an update
// folder):
//
// - opening the main screen with the nine at level 5;
// - opening the battle-skill setup screen with its nine rows, the frames that make them too;
// - the red dot over a bag of 500 items with the nine at level 5;
// - the total attributes and power with the nine at level 10;
// - an 18-18 of 50 entries through the dispatch and the state sync;
// - one frame of the slide on the upgrade screen with both cards moving.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "about_equip.pb.h"
#include "about_package.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/Timer.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemDefs.h"
#include "client/items/PackageInfo.h"
#include "client/lottery/FaBaoLottery.h"
#include "client/treasure/DeployInfo.h"
#include "client/treasure/DeployLayout.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/TreasureRefresh.h"
#include "client/treasure/TreasureScreens.h"
#include "engine/input/Input.h"

using namespace client;

namespace {

// Formation ids 10001 to 10009 with levels 0 to 10, so the grown formation table has 99 rows.
constexpr int kFirst = 10001, kCount = 9, kTop = 10;
// The total size of the skill table, shipped rows included.
constexpr int kSkillRows = 5000;

// The formation and skill tables at their benchmark sizes in a folder searched before the
// shipped files.
class BigTables {
public:
    BigTables() {
        // The process id in the name keeps two runs at the same time from writing or removing each
        // other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("bench-formations-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "res" / "config");
        nlohmann::json formations = nlohmann::json::object();
        for (int f = 0; f < kCount; ++f) {
            for (int level = 0; level <= kTop; ++level) {
                std::string items = "[";
                for (int n = 0; n < 5; ++n) {
                    // Five neighbouring ids out of the eleven from 918001 to 918011, wrapping at
                    // the end. Formation 8 at level 10 starts at 18 % 11 = 7 and gets 918008,
                    // 918009, 918010, 918011 and 918001. Five is less than eleven, so a row never
                    // lists an item twice.
                    items += (n ? "," : "") + std::to_string(918001 + (f + level + n) % 11);
                }
                // The key is id * 100 + level: formation 10001 at level 5 is stored under 1000105.
                // Two digits are enough for the level as long as kTop stays below 100.
                formations[std::to_string((kFirst + f) * 100 + level)] = {
                    {"SdsID", kFirst + f},        {"Level", level},
                    {"Name", "阵"},               {"Desc", "阵法"},
                    {"SkillID", 904131 + f},      {"SdsItems", items + "]"},
                    {"NeedLevel", 10 * level},    {"ZFName", "zf_name_" + std::to_string(f + 1)},
                    {"Icon", "zf_flag_" + std::to_string(f + 1)}};
            }
        }
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the folder is put to use.
        std::ofstream(folder_ / "res" / "config" / "mydb_ZFaConfig.json") << formations.dump();
        // The grown file takes the place of the shipped one in the search, so the shipped rows are
        // read in first and kept. If the file cannot be read, parse throws.
        std::ifstream in(std::string(CLIENT_SOURCE_DIR) + "/res/config/mydb_skill_tbl.json");
        nlohmann::json skills = nlohmann::json::parse(in);
        for (int f = 0; f < kCount; ++f) {
            // Skills start at level 1, unlike the formation rows, which also have a level 0.
            for (int level = 1; level <= kTop; ++level) {
                const int id = 904131 + f;
                skills[std::to_string(id * 100 + level)] = {
                    {"nSkillID", id},          {"nSkillLev", level},   {"SkillNameID", "阵势"},
                    {"DescID", "阵法技能"},    {"Skillssmalliconnumber", id}, {"Skillsiconnumber", id}};
            }
        }
        // The loop watches the size of the table, not i, so the total comes to 5,000 however many
        // rows were shipped. If there were already that many, nothing is added.
        for (int64_t i = 0; static_cast<int>(skills.size()) < kSkillRows; ++i) {
            // Ten levels for each made-up skill: i = 23 gives skill 8000002 at level 4 under the
            // key 800000023.
            skills[std::to_string(800000000 + i)] = {{"nSkillID", 8000000 + i / 10}, {"nSkillLev", 1 + i % 10},
                                                     {"SkillNameID", "技能"}, {"DescID", "技能"}};
        }
        std::ofstream(folder_ / "res" / "config" / "mydb_skill_tbl.json") << skills.dump();
        // Set last, when both files are complete, so a table load cannot meet a half-written one.
        engine::files().setUpdateFolder(folder_.string());
    }
    ~BigTables() {
        // The search is turned away from the folder before the folder is deleted.
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(folder_);
    }

private:
    std::filesystem::path folder_;
};

struct Formations : BenchScreen {
    // A benchmark creates BigTables before this fixture, because the table modules required here
    // read the grown files. The state message comes last: it needs the registered handlers and the
    // new manager.
    explicit Formations(int level) {
        defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
              "src/config/mydb_ZFaConfig", "src/config/mydb_skill_tbl", "src/config/mydb_Sysmsg_tbl",
              "src/Main/Item_Msg", "src/Main/PackageInfo", "src/Main/Item",
              "src/deployment/DeployMsg", "res/NewEffect/Effect_LL_Ani_3"}) {
            require(path);
        }
        findRegistrar("Item_Msg_Register")();
        findRegistrar("Deploy_RegisterMsg")();
        // The manager is a global, so each benchmark starts with a new one and not with the levels
        // left by the benchmark before.
        DeployInfoManage = CDeployInfo::create();
        DeployInfoManage->init();
        // Every function counts as learned, so the result does not depend on how far the benchmark
        // role has come.
        deployHudHooks().functionLearned = [](int) { return true; };
        FaBao_Info = {};
        FaBao_Info.freecdybtime = 2000000000;
        addBenchMainRole(90);
        // All nine formations at the given level, with the three lowest inlay bits set and the
        // skill in use on the first formation only.
        feed(18, 18, states(kCount, level, 0b00111, 1));
    }
    // Runs before the base scene is torn down, so the screens close while their parent still
    // exists. All three are closed whichever one the benchmark opened.
    ~Formations() {
        CloseUI_DeployMain();
        CloseUI_setDeploySkill();
        CloseUI_NewDeployUpgrade();
        // The hooks are global too, and the test answer must not reach code that runs after this
        // fixture.
        deployHudHooks() = DeployHudHooks{};
    }

    // An 18-18 of count entries over the nine formations (later ones an unknown id).
    static std::string states(int count, int level, int inlay, int skillSet) {
        netData::stQueryStratagemInfoRet m;
        for (int i = 0; i < count; ++i) {
            netData::StratagemData* d = m.add_sddatas();
            // Entries 0 to 8 name the real formations, and from entry 9 on the ids are 90009 and
            // up. A count of 50 therefore carries 41 entries that match no formation.
            d->set_nstratagemid(i < kCount ? kFirst + i : 90000 + i);
            d->set_nlevel(level);
            d->set_ninlayflag(inlay);
            d->set_nifskillused(i < skillSet ? 1 : 0);
        }
        return m.SerializeAsString();
    }
    static void feed(int a, int b, const std::string& body) {
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(a, b), body));
    }
    // A bag of count items: potions, and one magic item every 50th.
    static void bag(int count) {
        netData::stCretItems m;
        m.set_btposition(LOC.BAG);
        for (int i = 0; i < count; ++i) {
            netData::stItem* w = m.add_items();
            w->set_i64itemid(6000000000LL + i);
            // Ten of 500 items are 918013. That id lies outside the 918001 to 918011 used by the
            // formation rows, so the bag holds none of the items they list, and a search for one
            // cannot end early on a hit.
            w->set_dwbaseid(i % 50 == 49 ? 918013 : 908001);
            w->set_btlocation(LOC.BAG);
            w->set_bttableid(i / 20);
            w->set_btindex(i % 20);
            w->set_dwcount(1);
        }
        feed(3, 3, m.SerializeAsString());
    }
};

void BM_DeployMainOpen(benchmark::State& state) {
    BigTables tables;
    Formations f(5);
    auto open = [&f] {
        if (engine::Node* root = UI_DeployMain(nullptr)) f.scene->addChild(root);
    };
    // The first opening is untimed, and waiting for the texture cache keeps loads still under way
    // from running into the measured openings.
    open();
    CloseUI_DeployMain();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_DeployMain);
    open();
    if (!GetVisibleUI_DeployMain()) state.SkipWithError("the main screen did not open");
    if (DeployInfoManage->getAllDeployFightV() <= 0) state.SkipWithError("no formation power");
}
BENCHMARK(BM_DeployMainOpen)->Unit(benchmark::kMillisecond);

void BM_DeploySetupOpen(benchmark::State& state) {
    BigTables tables;
    Formations f(5);
    // The list makes the rows that show (and three more) one a frame: the opening counts the
    // frames that make them.
    loadTimerFacility();
    auto open = [&f] {
        if (engine::Node* root = UI_setDeploySkill()) f.scene->addChild(root);
        // Ten frames at a fixed step of 1/60 s, one more than there are formations, so even a list
        // that made all nine rows would finish inside the measured time.
        engine::Director::instance().runFrames(kCount + 1, 1.0f / 60, &f.clock);
    };
    open();
    CloseUI_setDeploySkill();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_setDeploySkill);
    open();
    if (!GetVisibleUI_setDeploySkill()) state.SkipWithError("the setup screen did not open");
    // Asks for a row by its index, so an opening that ended before the shown rows were made is
    // reported.
    if (!ListView_depInfo().UpdateFun(4)) state.SkipWithError("the shown rows were not made");
}
BENCHMARK(BM_DeploySetupOpen)->Unit(benchmark::kMillisecond);

void BM_DeployRedDot500(benchmark::State& state) {
    BigTables tables;
    Formations f(5);
    // The size is set before the items arrive, so that the bag has room for all 500.
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 500);
    Formations::bag(500);
    double us = 0;
    for (auto _ : state) us += benchtiming::micros([] { g_tipIsVisible(true); });
    state.counters["dot_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DeployRedDot500);

void BM_DeployAttrAndPower(benchmark::State& state) {
    BigTables tables;
    Formations f(kTop);
    int64_t power = 0;
    size_t codes = 0;
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros([&] {
            // Both totals are worked out afresh in each pass, and attr_us is the cost of the two
            // together.
            codes = DeployInfoManage->getAllDeployAttr().size();
            power = DeployInfoManage->getAllDeployFightV();
        });
        benchmark::DoNotOptimize(power);
    }
    // An empty attribute list or a power of zero would mean that the formations never took effect,
    // and the time would say nothing.
    if (power <= 0 || codes == 0) state.SkipWithError("no formation attributes");
    state.counters["attr_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DeployAttrAndPower);

void BM_StratagemInfo18_18_50(benchmark::State& state) {
    BigTables tables;
    // The fixture starts at level 0 and the message carries level 7, so the check below can tell a
    // synced state from the starting one.
    Formations f(0);
    const std::string body = Formations::states(50, 7, 0b10101, 2);
    double us = 0;
    // The same bytes are sent on each pass. Only the first one changes the levels; the rest
    // measure a sync onto equal states.
    for (auto _ : state) us += benchtiming::micros([&] { Formations::feed(18, 18, body); });
    // 10009 is the ninth and last real formation, so finding level 7 there shows that the sync got
    // through all the known entries.
    if (DeployInfoManage->find(kFirst + 8)->nLevel != 7) state.SkipWithError("the states did not sync");
    state.counters["sync_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StratagemInfo18_18_50);

void BM_DeploySlideFrame(benchmark::State& state) {
    BigTables tables;
    Formations f(5);
    loadTimerFacility();
    engine::Node* root = UI_NewDeployUpgrade(DeployInfoManage->find(kFirst));
    if (!root) {
        state.SkipWithError("the upgrade screen did not open");
        // Everything below uses the root, so the benchmark ends here without one.
        return;
    }
    f.scene->addChild(root);
    engine::textureCache().waitIdle();
    engine::Node* next = FindWidByTagEx(root, kDeployUpNext);
    auto slide = [&] {
        const engine::Size size = next->getContentSize();
        // The middle of the button, converted from its own coordinates to the world's, so the tap
        // follows the layout.
        engine::input().tap(next->convertToWorldSpace({size.width / 2, size.height / 2}));
    };
    int moving = 0;
    double us = 0;
    for (auto _ : state) {
        // A finished slide is started again outside the timing, so the frames measured are meant
        // to fall within a slide.
        if (!deploySlideRunning()) {
            state.PauseTiming();
            slide();
            state.ResumeTiming();
        }
        // Read before the frame runs, because that frame may be the one that ends the slide and
        // drops the second card.
        const bool both = deploySlideRunning() && deploySpareCard() != nullptr;
        us += benchtiming::micros([&f] { engine::Director::instance().runFrames(1, 1.0f / 60, &f.clock); });
        moving += both;
    }
    // A single frame with the slide running and the spare card present is enough to pass; the
    // average still covers every iteration.
    if (moving == 0) state.SkipWithError("no frame of the slide");
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DeploySlideFrame);

}  // namespace
