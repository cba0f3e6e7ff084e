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
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include "about_equip_2.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "about_equip.pb.h"
#include "client/equip/BagViewRole.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipIntensify.h"
#include "client/equip/EquipManager.h"
#include "client/equip/EquipUpgrade.h"
#include "client/equip/RedPoints.h"
#include "client/equip/EquipTip.h"
#include "client/equip/FightValManager.h"
#include "client/equip/FvCalc.h"
#include "client/equip/XiLianData.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

// The kinds of the twelve records of a set and their parts.
constexpr int kKinds[] = {20, 10, 17, 11, 12, 15, 13, 16, 19, 14, 18, 20};

// Large intensify and refine tables written into an update folder, read in place of the
// shipped ones.
struct LargeTables {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("bench-equip-" + std::to_string(getpid()));
    LargeTables() {
        nlohmann::json inten = nlohmann::json::object(), attr = nlohmann::json::object(),
                       open = nlohmann::json::object();
        for (int t = 0; t < 1000; ++t) {
            for (int lev = 0; lev < 10; ++lev) {
                inten[std::to_string(1 + t * 10 + lev)] = {
                    {"EquipID", 7000000 + t}, {"IntenLev", lev}, {"TheType_1", 0}, {"TheValue_1", 10 * lev},
                    {"TheType_2", 1}, {"TheValue_2", 5 * lev}, {"TheType_3", 4}, {"TheValue_3", 20 * lev},
                    {"TheType_4", 0}, {"TheValue_4", 12 * lev}};
            }
        }
        int id = 1;
        const int parts[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11};
        for (int p : parts) {
            for (int idx = 0; idx < 6; ++idx) {
                for (int order = 1; order <= 8 && id <= 5000; ++order) {
                    for (int lev = 1; lev <= 10 && id <= 5000; ++lev) {
                        attr[std::to_string(id++)] = {{"Part", p}, {"Index", idx}, {"Quality", order},
                                                       {"Lev", lev}, {"TheType_1", idx}, {"TheValue_1", lev}};
                    }
                }
            }
            for (int order = 1; order <= 8; ++order) {
                open[std::to_string(p * 100 + order)] = {{"Part", p}, {"Quality", order}, {"Index", 6}};
            }
        }
        for (const char* sub : {"res/config", "config"}) {
            std::filesystem::create_directories(dir / sub);
            std::ofstream(dir / sub / "mydb_equip_intensify_tbl.json") << inten.dump();
            std::ofstream(dir / sub / "mydb_xilianattr_tbl.json") << attr.dump();
            std::ofstream(dir / sub / "mydb_xilianopen_tbl.json") << open.dump();
        }
        engine::files().setUpdateFolder(dir.string());
    }
    ~LargeTables() {
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(dir);
    }
};

struct Equip : BenchScreen {
    Equip() {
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
        setSendHook([](const native::SMessage&) {});
        native::GameDirector::getInstance().run_game_scene();
    }
    ~Equip() {
        CloseUI_EquipmentInfoNewLayout();
        setSendHook(nullptr);
    }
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

void BM_FvCalcFullSet(benchmark::State& state) {
    LargeTables tables;
    Equip equip;
    Equip::allSlots();
    std::vector<FvCalc::Record> set;
    for (int i = 0; i < 12; ++i) {
        FvCalc::Record r;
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
    double us = 0, sum = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        sum = 0;
        for (const auto& r : set) sum += FvCalc::Val(r, true);
        benchmark::DoNotOptimize(sum);
        us += std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
    }
    if (NewIndex_xilianattr_tbl().size() < 5000) state.SkipWithError("the refine table did not load");
    if (sum != check) state.SkipWithError("the set's value changed");
    state.counters["set_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FvCalcFullSet);

void BM_FastPutOn500(benchmark::State& state) {
    Equip equip;
    const int64_t templates[] = {942001, 942002, 942003, 942004, 942005, 942006, 942007, 942008,
                                 942009, 942010, 942011, 942012, 942013, 942015};
    const DataTable* rows = findDataTable("mydb_item_equip_tbl");
    for (int i = 0; i < 500; ++i) {
        const int64_t t = templates[i % std::size(templates)];
        Item_Data& r = Item_Create(6000000 + i, t);
        r.btLocation = LOC.BAG;
        r.btIndex = i % 20;
        r.intenLev = i % 4;
        if (const DataRow* row = rows ? rows->row(t) : nullptr) r.E_Attribute = *row;
    }
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        EquipManager::fastPutOn();
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    if (!EquipManager::getNeedToPutItemId(20)) state.SkipWithError("no sword chosen");
    state.counters["choose_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FastPutOn500)->Unit(benchmark::kMillisecond);

void BM_EquipTipOpen(benchmark::State& state) {
    Equip equip;
    Equip::allSlots();
    Item_Data& sword = Item_Create(7, 942001);
    sword.btLocation = LOC.BAG;
    sword.intenLev = 5;
    sword.E_Attribute = *findDataTable("mydb_item_equip_tbl")->row(942001);
    auto open = [&equip] { equip.scene->addChild(UI_EquipmentInfoNew_Item(*Item_GetItem(7), {})); };
    open();
    CloseUI_EquipmentInfoNewLayout();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_EquipmentInfoNewLayout);
    open();
    if (equipTipViews().size() != 1 || equipTipViews()[0].buttons.size() != 3) {
        state.SkipWithError("the tip did not show its three buttons");
    }
}
BENCHMARK(BM_EquipTipOpen)->Unit(benchmark::kMillisecond);

void BM_EquipTipPairOpen(benchmark::State& state) {
    Equip equip;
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
    int64_t total = 10000000000000;
    for (auto _ : state) {
        state.PauseTiming();
        if (battleValueView().root == nullptr || battleValueView().arrow->isVisible()) {
            total = total == 10000000000000 ? 99999999999999 : 10000000000000;
            CreateBattleValueView(total, 5);
        }
        state.ResumeTiming();
        const auto start = WallClock::now();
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

void wearHubSet(int count) {
    const DataTable* rows = findDataTable("mydb_item_equip_tbl");
    for (int i = 0; i < count; ++i) {
        Item_Data& r = Item_Create(8000 + i, kHubSet[i][0]);
        r.btLocation = LOC.EQUIP;
        r.btIndex = static_cast<int>(kHubSet[i][2]);
        r.intenLev = i % 5;
        if (const DataRow* row = rows ? rows->row(kHubSet[i][0]) : nullptr) r.E_Attribute = *row;
    }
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
        r.btTableID = i / 20;
        r.btIndex = i % 20;
        r.dwCount = 1;
    }
    Player_GetPlayers()->tWuHunInfo = WuHunInfo{.dwID = 2};
    require("src/config/mydb_wuhun_tbl");
    double us = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        UpdateUpgrade_RedPoint();
        UpdateXiLian_RedPoint();
        UpdateIntensify_RedPoint();
        UpdateEchant_RedPoint();
        UpdateRoleEquip_RedPoint();
        us += std::chrono::duration<double, std::micro>(WallClock::now() - start).count();
    }
    if (!equipRedFlags().intensify) state.SkipWithError("nothing to intensify");
    state.counters["rules_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EquipRedPoints);

void BM_IntensifyReplyRedraw(benchmark::State& state) {
    Equip equip;
    require("src/config/mydb_Sysmsg_tbl");
    wearHubSet(10);
    equip.scene->addChild(UI_Equip_Develop("装备", std::nullopt, std::nullopt, {}, nullptr, 50));
    Item_Data* sword = Item_GetItem(8000, true);
    double ms = 0;
    int level = 0;
    for (auto _ : state) {
        state.PauseTiming();
        level = level >= 8 ? 0 : level + 1;
        sword->intenLev = level;
        netData::stIntensifyEquipRet ret;
        ret.set_thecode(0);
        ret.set_equipguid(8000);
        ret.set_level(level + 1);
        state.ResumeTiming();
        const auto start = WallClock::now();
        CallBack_20_37(ret);
        update_SelectEquip(50, true);  // what the end of the success animation does
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    if (equipHubSelectedSlot() != 50) state.SkipWithError("the sword is not selected");
    CloseUI_Equip_Develop();
    state.counters["redraw_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_IntensifyReplyRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
