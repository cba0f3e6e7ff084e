// The equipment side's costs on the main thread:
//
// - the fight value of a full worn set of twelve records, each with an intensify row and six
//   refine slots at a level, against 10,000 intensify rows and 5,000 refine rows;
// - the one-key wear's choice over a bag of 500 equipment items;
// - opening the equipment tip of an intensified sword with refine slots, and the pair of two
//   treasures of one element;
// - one frame with the fight-score popup rolling fourteen cells;
// - the development hub opened on the equipment tab with ten worn items (the upgrade page made),
//   on the role tab with the attribute page, the five red-point rules over twelve worn items
//   and a bag of 500, and an intensify success redrawing the view and the slot list.
// - the refine page shown with twelve worn items, and one frame of its roll dialog's 0.5 s
//   animation; the enchant tab opened over twelve worn items; the growth guide opened with
//   eleven categories and sixty ways; the fight value of all eleven growth kinds with a full
//   worn set and 40 enchants.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "about_equip_2.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "about_equip.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/equip/EnchantInfo.h"
#include "client/equip/EnchantScreens.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipIntensify.h"
#include "client/equip/EquipManager.h"
#include "client/equip/EquipUpgrade.h"
#include "client/equip/EquipXiLian.h"
#include "client/equip/RedPoints.h"
#include "client/equip/Strengthen.h"
#include "client/frame/ScreenStack.h"
#include "engine/input/Input.h"
#include "client/equip/EquipTip.h"
#include "client/equip/FightValManager.h"
#include "client/equip/FvCalc.h"
#include "client/equip/XiLianData.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/Timer.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

// The kinds of the twelve records of a set and their parts.
constexpr int kKinds[] = {20, 10, 17, 11, 12, 15, 13, 16, 19, 14, 18, 20};

// Tables written into an update folder, read in place of the shipped ones of the same names.
struct UpdateTables {
    // The process id in the name keeps two runs at the same time from writing to, or deleting,
    // each other's folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench-equip-" + std::to_string(getpid()));
    // Writes every table as name.json under both res/config and config, and only then points the
    // file system at the folder, so a lookup can't meet a half-written set. Declare an
    // UpdateTables before the Equip of the same benchmark: the modules required there read the
    // tables, and reverse destruction then removes the folder after Equip is gone.
    explicit UpdateTables(const std::map<std::string, nlohmann::json>& tables) {
        for (const char* sub : {"res/config", "config"}) {
            std::filesystem::create_directories(dir / sub);
            // The stream is a temporary, so each file is flushed and closed at the end of this
            // statement, before the folder is put to use.
            for (const auto& [name, rows] : tables) std::ofstream(dir / sub / (name + ".json")) << rows.dump();
        }
        engine::files().setUpdateFolder(dir.string());
    }
    // The folder setting belongs to the shared file object and outlives this one, so it is reset
    // first. The files are deleted once nothing points at them.
    ~UpdateTables() {
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(dir);
    }
    // The destructor deletes the folder, so a copy would remove it while the other object still
    // relied on it.
    UpdateTables(const UpdateTables&) = delete;
    UpdateTables& operator=(const UpdateTables&) = delete;
};

// Large intensify and refine tables.
std::map<std::string, nlohmann::json> largeTables() {
    nlohmann::json inten = nlohmann::json::object(), attr = nlohmann::json::object(),
                   open = nlohmann::json::object();
    // A thousand equipment ids with ten levels each give the 10,000 rows. Row ids run from 1
    // without gaps: t = 37 and lev = 3 give id 1 + 370 + 3 = 374, for EquipID 7000037 at level 3.
    for (int t = 0; t < 1000; ++t) {
        for (int lev = 0; lev < 10; ++lev) {
            inten[std::to_string(1 + t * 10 + lev)] = {
                {"EquipID", 7000000 + t}, {"IntenLev", lev}, {"TheType_1", 0}, {"TheValue_1", 10 * lev},
                {"TheType_2", 1}, {"TheValue_2", 5 * lev}, {"TheType_3", 4}, {"TheValue_3", 20 * lev},
                {"TheType_4", 0}, {"TheValue_4", 12 * lev}};
        }
    }
    int id = 1;
    // Part 9 is left out here, as it is in Equip::allSlots, so the refine levels sent there refer
    // to parts that this table covers.
    const int parts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
    for (int p : parts) {
        for (int idx = 0; idx < 6; ++idx) {
            // A full part takes 6 x 8 x 10 = 480 rows, so eleven parts would need 5,280. The id
            // limit stops at exactly 5,000: the first ten parts are complete with 4,800, and part
            // 11 gets the last 200, which are indexes 0 and 1 in full and index 2 up to order 4.
            for (int order = 1; order <= 8 && id <= 5000; ++order) {
                for (int lev = 1; lev <= 10 && id <= 5000; ++lev) {
                    attr[std::to_string(id++)] = {{"Part", p}, {"Index", idx}, {"Quality", order},
                                                   {"Lev", lev}, {"TheType_1", idx}, {"TheValue_1", lev}};
                }
            }
        }
        for (int order = 1; order <= 8; ++order) {
            // The key stays unique because order is below 100: part 11 with order 8 becomes 1108.
            // Each row names Index 6, the number of refine slots allSlots fills per part.
            open[std::to_string(p * 100 + order)] = {{"Part", p}, {"Quality", order}, {"Index", 6}};
        }
    }
    return {{"mydb_equip_intensify_tbl", inten}, {"mydb_xilianattr_tbl", attr}, {"mydb_xilianopen_tbl", open}};
}

// The shared setting of these benchmarks: modules and tables loaded, a main role of level argument
// 60, and the game scene running. The library may call a benchmark function several times while it
// looks for an iteration count, so each call builds and tears down its own Equip.
struct Equip : BenchScreen {
    Equip() {
        // The modules have to be defined before the require calls below can find them by path.
        defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl", "src/equip/EquipDef",
              "src/config/mydb_equip_intensify_tbl", "src/config/mydb_xilianattr_tbl",
              "src/config/mydb_xiliancost_tbl", "src/config/mydb_xilianopen_tbl", "src/config/mydb_precious_tbl",
              "src/config/mydb_precious_evo_tbl", "src/config/mydb_status_tbl", "src/equip/EquipManager",
              "src/Main/PackageInfo", "src/Main/Item"}) {
            require(path);
        }
        addBenchMainRole(60);
        // The hook swallows whatever the screens send. Benchmarks that need an answer build the
        // reply message themselves and call its CallBack function directly.
        setSendHook([](const native::SMessage&) {});
        native::GameDirector::getInstance().run_game_scene();
    }
    // The hook is global and has to be taken back here. Of the screens, just the equipment tip is
    // closed, so a benchmark that opens another one closes it itself before it returns.
    ~Equip() {
        CloseUI_EquipmentInfoNewLayout();
        setSendHook(nullptr);
    }
    // Fills the refine state the way the game receives it, through the handler of the init
    // message, with 11 x 6 = 66 slots. Levels stay within 1 to 10, the range of the generated
    // refine rows: part 11 with index 5 gives 1 + 16 % 10 = 7.
    static void allSlots() {
        netData::stSendInitXL m;
        for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11}) {
            for (int idx = 0; idx < 6; ++idx) {
                auto* e = m.add_infos();
                e->set_npart(p);
                e->set_nindex(idx);
                e->set_nlev(1 + (p + idx) % 10);
            }
        }
        CallBack_20_77(m);
    }
};

// Times FvCalc::Val over twelve records made by hand, without creating items in the store. Both
// the table size and the sum are checked at the end, so a run against the shipped tables or with
// unstable results is reported as an error.
void BM_FvCalcFullSet(benchmark::State& state) {
    UpdateTables tables(largeTables());
    Equip equip;
    Equip::allSlots();
    std::vector<FvCalc::Record> set;
    for (int i = 0; i < 12; ++i) {
        FvCalc::Record r;
        // Ids spaced by 37 stay inside the thousand generated ones, the last being 7000407, and
        // levels 0 to 9 each have a row. Every record therefore finds its intensify row, spread
        // over the table and not side by side.
        r.dwBaseID = 7000000 + i * 37;
        r.intenLev = i % 10;
        r.E_Attribute.nDC = 100 + i;
        r.E_Attribute.nDef = 50;
        r.E_Attribute.nAddHp = 900;
        r.E_Attribute.nEquipPos = kKinds[i];
        r.E_Attribute.nOrder = 1 + i % 8;
        set.push_back(r);
    }
    double check = 0;
    for (const auto& r : set) check += FvCalc::Val(r, true);  // builds the indexes
    // The time is summed by hand so that the counter covers the twelve calls alone and is reported
    // per set.
    double us = 0, sum = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        // Starting from zero makes sum the value of one set. It adds the same numbers in the same
        // order as check, which is why the two doubles can be compared exactly after the loop.
        sum = 0;
        for (const auto& r : set) sum += FvCalc::Val(r, true);
        benchmark::DoNotOptimize(sum);
        us += std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
    }
    // The index has to hold the 5,000 generated rows, which shows that the update folder was read.
    if (NewIndex_xilianattr_tbl().size() < 5000) state.SkipWithError("the refine table did not load");
    if (sum != check) state.SkipWithError("the set's value changed");
    state.counters["set_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FvCalcFullSet);

void BM_FastPutOn500(benchmark::State& state) {
    Equip equip;
    // Fourteen templates against four intensify levels: since both counts are even, a template
    // meets two of the levels. 942001, at position 0, comes up at levels 0 and 2, so the choice
    // has to weigh equal pieces of different level.
    const int64_t templates[] = {942001, 942002, 942003, 942004, 942005, 942006, 942007, 942008,
                                 942009, 942010, 942011, 942012, 942013, 942015};
    const DataTable* rows = findDataTable("mydb_item_equip_tbl");
    for (int i = 0; i < 500; ++i) {
        const int64_t t = templates[i % std::size(templates)];
        Item_Data& r = Item_Create(6000000 + i, t);
        r.btLocation = LOC.BAG;
        r.btIndex = i % 20;
        r.intenLev = i % 4;
        // Without a table or a matching row the item keeps the attributes that Item_Create gave
        // it.
        if (const DataRow* row = rows ? rows->row(t) : nullptr) r.E_Attribute = *row;
    }
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        EquipManager::fastPutOn();
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    // fastPutOn leaves its choice in EquipManager, to be asked for by kind. Kind 20 is the
    // sword's, and the bag holds many of them, so an empty answer means the choice did not work.
    if (!EquipManager::getNeedToPutItemId(20)) state.SkipWithError("no sword chosen");
    state.counters["choose_ms"] = ms / static_cast<double>(state.iterations());
}
// The unit changes the library's own time columns. The choose_ms counter is already in
// milliseconds and is not converted.
BENCHMARK(BM_FastPutOn500)->Unit(benchmark::kMillisecond);

void BM_EquipTipOpen(benchmark::State& state) {
    Equip equip;
    Equip::allSlots();
    Item_Data& sword = Item_Create(7, 942001);
    sword.btLocation = LOC.BAG;
    sword.intenLev = 5;
    // Copies the template's attributes from the equipment table, which Equip's constructor has
    // loaded. The row is dereferenced directly, so 942001 has to be in that table.
    sword.E_Attribute = *findDataTable("mydb_item_equip_tbl")->row(942001);
    auto open = [&equip] { equip.scene->addChild(UI_EquipmentInfoNew_Item(*Item_GetItem(7), {})); };
    // One open and close before measuring brings in the textures, and waitIdle lets pending loads
    // finish, so the measured openings don't carry the first load. The other opening benchmarks
    // here warm up in the same way.
    open();
    CloseUI_EquipmentInfoNewLayout();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_EquipmentInfoNewLayout);
    // Opened once more after the measurement so the result can be inspected. This last tip is
    // closed by Equip's destructor.
    open();
    if (equipTipViews().size() != 1 || equipTipViews()[0].buttons.size() != 3) {
        state.SkipWithError("the tip did not show its three buttons");
    }
}
BENCHMARK(BM_EquipTipOpen)->Unit(benchmark::kMillisecond);

void BM_EquipTipPairOpen(benchmark::State& state) {
    Equip equip;
    // One treasure lies in the PRECIOUS place and the other in the bag. Opening the tip of the bag
    // one has to bring up the worn one beside it, which is why two views are expected at the end.
    Item_Data& worn = Item_Create(8, 942020);
    worn.btLocation = LOC.PRECIOUS;
    worn.EatLevel = 1;
    worn._suit = 1;
    Item_Data& mine = Item_Create(9, 942022);
    mine.btLocation = LOC.BAG;
    mine.EatLevel = 2;
    auto open = [&equip] { equip.scene->addChild(UI_EquipmentInfoNew_Item(*Item_GetItem(9, true), {})); };
    open();
    CloseUI_EquipmentInfoNewLayout();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_EquipmentInfoNewLayout);
    open();
    if (equipTipViews().size() != 2) state.SkipWithError("the pair did not open");
}
BENCHMARK(BM_EquipTipPairOpen)->Unit(benchmark::kMillisecond);

void BM_FightPopupFrame(benchmark::State& state) {
    Equip equip;
    double us = 0;
    // Both totals used here have fourteen digits, and they differ in every digit, so each switch
    // gives all fourteen cells something to roll.
    int64_t total = 10000000000000;
    for (auto _ : state) {
        state.PauseTiming();
        // A new roll is started when there is no popup yet or when its arrow shows. The null test
        // has to come first, since arrow is read from a popup that must exist. Making the popup
        // falls in the paused part, so frame_us holds frames alone.
        if (battleValueView().root == nullptr || battleValueView().arrow->isVisible()) {
            total = total == 10000000000000 ? 99999999999999 : 10000000000000;
            CreateBattleValueView(total, 5);
        }
        state.ResumeTiming();
        const auto start = WallClock::now();
        // A fixed step of 1/60 s makes the animation advance equally per iteration, however fast
        // the machine is.
        engine::Director::instance().runFrames(1, 1.0f / 60, &equip.clock);
        us += std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
    }
    CloseBattleValueView();
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FightPopupFrame);

// The hub's worn set: a piece of every slot's kind (and, for twelve, the talisman and a second
// sword kind's place left to the fashion), with their intensify levels.
constexpr int64_t kHubSet[][3] = {{942001, 20, 10}, {942004, 11, 11}, {942007, 12, 1}, {942006, 10, 0},
                                  {942010, 15, 3},  {942008, 13, 2},  {942013, 19, 7}, {942011, 16, 5},
                                  {942012, 17, 6},  {942009, 14, 4},  {942014, 18, 8}, {908008, 21, 9}};

// Wears the first count entries of kHubSet, so count must not exceed twelve. Item ids are 8000 +
// i, which makes the sword 8000, the id that later benchmarks look up, tap and answer for. With
// ten, 942014 and 908008 are left out. The kind column is not read here.
void wearHubSet(int count) {
    const DataTable* rows = findDataTable("mydb_item_equip_tbl");
    for (int i = 0; i < count; ++i) {
        Item_Data& r = Item_Create(8000 + i, kHubSet[i][0]);
        r.btLocation = LOC.EQUIP;
        r.btIndex = static_cast<int>(kHubSet[i][2]);
        r.intenLev = i % 5;
        if (const DataRow* row = rows ? rows->row(kHubSet[i][0]) : nullptr) r.E_Attribute = *row;
    }
    // Gold is part of the set-up so that rules and pages that look at the player's money see a
    // well-filled purse.
    Player_GetPlayers()->dwGold = 100000;
}

void BM_HubOpen(benchmark::State& state) {
    Equip equip;
    require("src/config/mydb_Sysmsg_tbl");
    wearHubSet(10);
    auto open = [&equip] { equip.scene->addChild(UI_Equip_Develop("装备")); };
    open();
    CloseUI_Equip_Develop();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_Equip_Develop);
    open();
    // Both conditions are needed: a selected slot shows that the worn set was found, and the
    // button shows that the upgrade page was built along with the hub.
    if (!equipHubSelectedSlot() || !equipUpgradeWidget(kUpgradeButtonTag)) {
        state.SkipWithError("the hub did not open on a slot with its upgrade page");
    }
    CloseUI_Equip_Develop();
}
BENCHMARK(BM_HubOpen)->Unit(benchmark::kMillisecond);

void BM_RolePanelOpen(benchmark::State& state) {
    Equip equip;
    require("src/config/mydb_exp_tbl");
    require("src/config/mydb_jingjiexin_tbl");
    wearHubSet(10);
    // Two attributes are set to non-zero values so the page has more than empty figures to show.
    Actor_Attribute& a = *Player_GetPlayers()->Attribute;
    a.nDC = 500;
    a.DamageUpPercent = 150;
    auto open = [&equip] { equip.scene->addChild(UI_Equip_Develop("角色")); };
    open();
    CloseUI_Equip_Develop();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_Equip_Develop);
    open();
    engine::Node* list = roleListPage();
    // The list may be missing if the page did not open. The null is carried through to the check
    // below, which reports it instead of crashing.
    engine::Node* entries = list ? FindWidByTagEx(list, kListEntriesTag) : nullptr;
    if (!entries || entries->getChildren().size() != 14) state.SkipWithError("the attribute page lacks its entries");
    CloseUI_Equip_Develop();
}
BENCHMARK(BM_RolePanelOpen)->Unit(benchmark::kMillisecond);

void BM_EquipRedPoints(benchmark::State& state) {
    Equip equip;
    wearHubSet(12);
    const int64_t templates[] = {942001, 942004, 946001, 946002, 908001, 942006};
    for (int i = 0; i < 500; ++i) {
        Item_Data& r = Item_Create(9000 + i, templates[i % std::size(templates)]);
        r.btLocation = LOC.BAG;
        // Table and index together give each of the 500 items its own place, twenty to a table:
        // item 499 lands in table 24 at index 19.
        r.btTableID = i / 20;
        r.btIndex = i % 20;
        r.dwCount = 1;
    }
    Player_GetPlayers()->tWuHunInfo = WuHunInfo{.dwID = 2};
    require("src/config/mydb_wuhun_tbl");
    double us = 0;
    // The five rules run one after another over unchanged items, so each iteration does the same
    // work and rules_us is the cost of all five together.
    for (auto _ : state) {
        const auto start = WallClock::now();
        UpdateUpgrade_RedPoint();
        UpdateXiLian_RedPoint();
        UpdateIntensify_RedPoint();
        UpdateEchant_RedPoint();
        UpdateRoleEquip_RedPoint();
        us += std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
    }
    // With the worn set and the gold above, at least one piece should be ready to intensify. A
    // flag left unset would mean the rules ran over nothing.
    if (!equipRedFlags().intensify) state.SkipWithError("nothing to intensify");
    state.counters["rules_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EquipRedPoints);

void BM_IntensifyReplyRedraw(benchmark::State& state) {
    Equip equip;
    require("src/config/mydb_Sysmsg_tbl");
    wearHubSet(10);
    // The hub is opened once, on slot 50, and stays open through the loop: what is timed is the
    // redraw of a live view, not its creation.
    equip.scene->addChild(UI_Equip_Develop("装备", std::nullopt, std::nullopt, {}, nullptr, 50));
    Item_Data* sword = Item_GetItem(8000, true);
    double ms = 0;
    int level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Cycles through 1 to 8 and back to 0. The item is put at this level and the reply
        // announces the next one, so each iteration is a genuine step up, such as 3 to 4, and the
        // reply stays within 1 to 9.
        level = level >= 8 ? 0 : level + 1;
        sword->intenLev = level;
        netData::stIntensifyEquipRet ret;
        ret.set_thecode(0);
        ret.set_equipguid(8000);
        ret.set_level(level + 1);
        state.ResumeTiming();
        const auto start = WallClock::now();
        // The three calls follow the order of the game: the reply marks what has changed, the
        // marked redraws are run, then the slot is selected again. Without the second call the
        // marked work would be left out of the time.
        CallBack_20_37(ret);
        runMarkedRedraws();            // the reply's frame: the animations and the slot list
        update_SelectEquip(50, true);  // what the end of the success animation does
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    if (equipHubSelectedSlot() != 50) state.SkipWithError("the sword is not selected");
    CloseUI_Equip_Develop();
    state.counters["redraw_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IntensifyReplyRedraw)->Unit(benchmark::kMillisecond);

// The refine, enchant and growth screens' modules and tables.
void requireGrowthScreens() {
    for (const char* path :
         {"src/config/mydb_Sysmsg_tbl", "src/config/mydb_enchantattr_tbl", "src/config/mydb_enchantcost_tbl",
          "src/equip/EnchantInfo", "src/config/mydb_bianqiangzhu_tbl", "src/config/mydb_bianqiangzi_tbl",
          "src/config/mydb_bianqiangpower_tbl", "src/config/mydb_bianqiang_tbl",
          "src/config/mydb_FunctionOpen_tbl", "src/config/mydb_InstanceInfo_tbl", "res/NewEffect/Effect_LL_Ani_3"}) {
        require(path);
    }
    // These are the screens' own modules, named by their place under kScreenModules. They are
    // required after the tables and EnchantInfo above.
    for (const char* screen : {"UI_Equip_XiLian", "UI_Equip_XiLian1", "UI_Equip_XiLian2", "UI_Enchant1",
                               "UI_Enchant2", "UI_Enchant3", "UI_Strengthen2", "UI_Strengthen2_Material"}) {
        require(std::string(kScreenModules) + screen);
    }
}

// Refine stones enough for every roll of a run.
void refineStones() {
    Item_Data& r = Item_Create(9900, 10110);
    r.btLocation = LOC.BAG;
    r.dwCount = 1000000;
}

// Taps the middle of the node's box in world coordinates, through the same input path as a real
// touch: a box from x = 100 with width 40 is hit at x = 120. The node must not be null.
void tapWidget(engine::Node* node) {
    const engine::Rect box = node->worldBoundingBox();
    engine::input().tap({box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
}

void BM_RefinePageShow(benchmark::State& state) {
    Equip equip;
    requireGrowthScreens();
    Equip::allSlots();
    wearHubSet(12);
    refineStones();
    // Showing the page is a step of its own after creating it, and both belong to the measured
    // time.
    auto open = [&equip] {
        equip.scene->addChild(UI_Equip_XiLian());
        SetVisibleUI_Equip_XiLian(true);
    };
    open();
    CloseUI_Equip_XiLian();
    engine::textureCache().waitIdle();
    state.counters["show_ms"] = benchtiming::openMs(state, open, CloseUI_Equip_XiLian);
    open();
    // The answer is an optional, and an empty one counts as not shown.
    if (!GetVisibleUI_Equip_XiLian().value_or(false)) state.SkipWithError("the refine page did not show");
    CloseUI_Equip_XiLian();
}
BENCHMARK(BM_RefinePageShow)->Unit(benchmark::kMillisecond);

void BM_RefineRollFrame(benchmark::State& state) {
    Equip equip;
    loadTimerFacility();  // the animation runs on a frame timer
    requireGrowthScreens();
    Equip::allSlots();
    wearHubSet(12);
    refineStones();
    engine::Node* page = UI_Equip_XiLian();
    PushUI(page);
    SetVisibleUI_Equip_XiLian(true);
    auto frame = [&equip] { engine::Director::instance().runFrames(1, 1.0f / 60, &equip.clock); };
    frame();
    // The page lists the highest kind first (the fashion, without slots); the sword's slot 1 is
    // open.
    tapWidget(FindWidgetByName(page, "8000"));
    frame();
    tapWidget(FindWidByTag(page, 38399));
    frame();
    if (!GetXilianWid_Equip_XiLian1()) {
        state.SkipWithError("the slot tap opened no roll dialog");
        // The loop taps the dialog's widget without a test, so it must not be entered when there
        // is none.
        return;
    }
    int rolls = 0;
    double us = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // At 1/60 s a frame, the 0.5 s animation lasts about 30 iterations, and then a new roll is
        // started. The tap and the reply lie in the paused part, so they don't count towards
        // frame_us.
        if (!xiLianRollState().rolling) {
            tapWidget(GetXilianWid_Equip_XiLian1());
            // The send hook drops the request, so the answer is made up here and handed to its
            // handler at once.
            netData::stQueryXilianRet reply;
            reply.set__code(0);
            reply.set__reallogic(0);
            // Below the top: a pending 10 would make the next roll ask first.
            reply.set__newlev(1 + rolls++ % 9);
            reply.set__doconvert(0);
            CallBack_20_79(reply);
        }
        state.ResumeTiming();
        us += benchtiming::micros(frame);
    }
    // Guards against a run that timed idle frames: at least one roll must have been started and
    // its result must be waiting.
    if (rolls == 0 || !xiLianRollState().pending) state.SkipWithError("no roll was animated");
    CloseUI_Equip_XiLian();
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RefineRollFrame);

void BM_EnchantTabOpen(benchmark::State& state) {
    Equip equip;
    requireGrowthScreens();
    wearHubSet(12);
    auto open = [&equip] { equip.scene->addChild(UI_Enchant1()); };
    open();
    CloseUI_Enchant1();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_Enchant1);
    open();
    // The selection depends on the worn items, so an empty one means the tab opened without its
    // list.
    if (!enchantSelectedItem()) state.SkipWithError("the enchant tab selected no item");
    CloseUI_Enchant1();
}
BENCHMARK(BM_EnchantTabOpen)->Unit(benchmark::kMillisecond);

// The eleven shipped categories with sixty ways: ten for the category shown at opening, five
// for each other, half of them jumps.
std::map<std::string, nlohmann::json> sixtyWays() {
    nlohmann::json ways = nlohmann::json::object();
    int id = 1;
    for (int main = 1; main <= 11; ++main) {
        // The id is advanced together with sub and carries on across categories: category 1 takes
        // ids 1 to 10, category 2 starts at 11, and 10 + 10 x 5 ends at 60.
        for (int sub = 1; sub <= (main == 1 ? 10 : 5); ++sub, ++id) {
            ways[std::to_string(id)] = {
                {"mainId", main}, {"subId", sub},
                {"text", "</F01,20,246-208-162-255,noneF/>提升战力的途径" + std::to_string(sub)},
                {"Function", sub % 2 ? 5 : 0}, {"Subroutine", sub}, {"subIdtype", sub % 2 ? 0 : 1}};
        }
    }
    // Just this one table is replaced; the categories and the other growth tables are still the
    // shipped ones.
    return {{"mydb_bianqiangzi_tbl", ways}};
}

void BM_GrowthGuideOpen(benchmark::State& state) {
    UpdateTables tables(sixtyWays());
    Equip equip;
    requireGrowthScreens();
    wearHubSet(12);
    auto open = [&equip] { equip.scene->addChild(UI_Strengthen2()); };
    open();
    CloseUI_Strengthen2();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_Strengthen2);
    open();
    const DataTable* ways = findDataTable("mydb_bianqiangzi_tbl");
    // The count of sixty shows that the generated table was read in place of the shipped one, and
    // category 1 is the one given ten ways, so it must be the one that opens.
    if (!ways || ways->rows.size() != 60) state.SkipWithError("the sixty ways did not load");
    if (strengthenSelected() != 1) state.SkipWithError("the guide did not open on category 1");
    CloseUI_Strengthen2();
}
BENCHMARK(BM_GrowthGuideOpen)->Unit(benchmark::kMillisecond);

void BM_GetFightValueTypeSystem(benchmark::State& state) {
    Equip equip;
    requireGrowthScreens();
    Equip::allSlots();
    wearHubSet(12);
    Player_GetPlayers()->Attribute->FightScore = 123456;
    // Forty enchants: four tiers of ten parts, of every star count and the first attribute codes.
    const int parts[] = {0, 1, 2, 3, 4, 5, 6, 7, 10, 11};
    for (int i = 0; i < 40; ++i) {
        // The part changes every fourth entry while the tier runs from 1 to 4, so no pair of part
        // and tier repeats. The last entry, i = 39, is part 11, tier 4, six stars, type 3 and
        // value 139.
        EquipEnchantInfo.EnchantInfo.push_back({.pos = parts[i / 4],
                                                .enchantlev = 1 + i % 4,
                                                .starlev = i % 11,
                                                .valuetype = i % 6,
                                                .valuedetail = 100 + i,
                                                .enchtime = 5});
    }
    // An untimed pass over the eleven kinds gives the expected total and takes any first-use work
    // out of the loop.
    int64_t check = 0;
    for (int kind = 0; kind <= 10; ++kind) check += GetFightValue_TypeSystem(kind);
    double us = 0;
    int64_t sum = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        sum = 0;
        for (int kind = 0; kind <= 10; ++kind) sum += GetFightValue_TypeSystem(kind);
        benchmark::DoNotOptimize(sum);
        us += std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
    }
    // Kinds 1 and 10 are tested by themselves because the total alone would not show that the worn
    // set or the enchants had dropped out of it.
    if (GetFightValue_TypeSystem(1) <= 0 || GetFightValue_TypeSystem(10) <= 0) {
        state.SkipWithError("the worn set or the enchants weigh nothing");
    }
    if (sum != check) state.SkipWithError("the values changed");
    state.counters["kinds_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_GetFightValueTypeSystem);

}  // namespace
