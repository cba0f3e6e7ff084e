// The five-element treasures' costs on the main thread:
//
// - the total treasure power with five worn treasures of four spirit attributes each, two
//   attached and the bagua status, over 10,000 level rows, 2,000 evolution rows and 5,000
//   status rows (the shipped rows plus generated ones, read from an update folder);
// - a full item list 3-3 of 500 items, 100 of them treasures (five worn), through the store
//   and the slot syncs;
// - opening the treasure screen on its slots tab with five worn, two attached and the bagua;
// - one frame with the slots tab open and five add icons blinking;
// - opening the quick bag over a bag of 500 items, 100 of them of its element;
// - the growth tabs: the swallow tab opened over the 10,000 level rows, its max press with the
//   redraw and a frame with its blink; one better-treasure rescan over 500 items with 200
//   treasures; an 18-28 of five strings with the spirit tab's redraw; the extraction tab over
//   300 bag treasures and one quality toggle; the shop's list of 2,000 goods states (300 of
//   its shop) and its tab opened over them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "about_equip_2.pb.h"
#include "about_package.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "benchmarks/GrownTables.h"
#include "client/frame/Commands.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/Timer.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/shop/ShopGoods.h"
#include "client/treasure/BetterTreasure.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/WuXingData.h"
#include "engine/input/Input.h"

using namespace client;

namespace {

using WallClock = std::chrono::steady_clock;

// Template ids for the generated treasures. list uses entry i for the i-th worn record and cycles
// through the five for bag records, so a bag of n treasures holds n / 5 of each.
constexpr int64_t kWorn[] = {967001, 967002, 967003, 967004, 967005};
// Item i of a generated list gets the id kFirstId + i. The base does not fit in 32 bits, so the
// ids run through the 64-bit path, and checks can name an item by its position: the fifth worn one
// is kFirstId + 4.
constexpr int64_t kFirstId = 5000000000LL;

// The three tables at their benchmark sizes in a folder searched before the shipped files.
class BigTables {
public:
    // Must run before Treasures is constructed, because that constructor requires the table
    // modules and they have to find the grown files then. Fifty consecutive rows share one ItemID:
    // i = 125 gives ItemID 980002 at level 26, with type 0 and quality 0.
    BigTables() {
        tables_.grow("mydb_precious_tbl", 10000, [](int64_t i) {
            return nlohmann::json{{"ItemID", 980000 + i / 50}, {"level", 1 + i % 50}, {"type", i % 5},
                                  {"quality", i % 5}, {"subtype", 1}, {"attr_type_1", i % 20},
                                  {"attr_value_1", 10 + i % 90}, {"eatexp", 50}, {"eatexpmax", 100},
                                  {"szName", "至宝"}};
        });
        // Ten rows make one item's evolution levels. For i = 25 the row is item 980002 at
        // evolution level 6 and names status 40002 at level 6.
        tables_.grow("mydb_precious_evo_tbl", 2000, [](int64_t i) {
            return nlohmann::json{{"itemid", 980000 + i / 10}, {"evolutionlev", 1 + i % 10},
                                  {"statusid", 40000 + i / 10}, {"statuslev", 1 + i % 10},
                                  {"maxlev", 10}, {"upgradeexp", 100}, {"costGold", 100}};
        });
        // Uses the same i / 10 and i % 10 arithmetic as the evolution rows, so a status named
        // there exists here: i = 25 yields nID 40002, level 6. Changing one divisor alone would
        // break that join.
        tables_.grow("mydb_status_tbl", 5000, [](int64_t i) {
            return nlohmann::json{{"nID", 40000 + i / 10}, {"level", 1 + i % 10}, {"nDc", i % 100},
                                  {"nDef", i % 70}, {"Statusicon", 40000 + i / 10}};
        });
    }

private:
    // Owns the grown files for the benchmark's duration. Locals are destroyed in reverse order, so
    // a BigTables declared before Treasures outlives it.
    benchdata::GrownTables tables_{"treasure"};
};

// The fixture shared by all treasure benchmarks: it loads the tables and handlers, adds a main
// role and offers helpers that build item lists and send them in as server messages. The helpers
// are static but work on global client state, so an instance must be alive when feed or
// wearFiveAttachTwoWithBaGua is called.
struct Treasures : BenchScreen {
    Treasures() {
        defineClientModules();
        for (const char* path :
             {"src/config/mydb_item_base_tbl", "src/config/mydb_item_equip_tbl",
              "src/config/mydb_precious_tbl", "src/config/mydb_precious_evo_tbl",
              "src/config/mydb_precious_desc_tbl", "src/config/mydb_status_tbl",
              "src/config/mydb_Sysmsg_tbl", "src/Main/Item_Msg", "src/Main/PackageInfo",
              "src/Main/Item", "src/WuXing/WuXingMsg"}) {
            require(path);
        }
        // Both registrars are looked up by name and called at once, after the loop above has
        // loaded their modules. feed goes through the message dispatcher, so the handlers have to
        // be in place before the first message.
        findRegistrar("Item_Msg_Register")();
        findRegistrar("WuXing_RegisterMsg")();
        // Needed before the benchmarks write through Player_GetPlayers(), for instance to its Buff
        // list or JingHun.
        addBenchMainRole(60);
    }
    // A derived destructor runs before its base's, so the treasure screen is closed while the
    // scene held by BenchScreen still exists.
    ~Treasures() { CloseUI_WuXingMain(); }

    // A treasure record on the wire with four spirit attributes.
    static void treasure(netData::stItem* w, int64_t id, int64_t templateId, int location, int slot) {
        w->set_i64itemid(id);
        w->set_dwbaseid(static_cast<int32_t>(templateId));
        w->set_btlocation(location);
        // A flat slot number is split into pages of 20: slot 45 becomes table 2, index 5. The
        // potions in list use the same split, so the two kinds never land on one position.
        w->set_bttableid(slot / 20);
        w->set_btindex(slot % 20);
        w->set_dwcount(1);
        w->set_eatlevel(1);
        w->set__suit(1);
        for (int v : {0, 4, 7, 18, 0, 0, 30, 500, 20, 100, 0, 0}) w->add_affix(v);
    }
    // count items: the five worn first, then treasures every fifth (gold every 25th), the rest
    // potions.
    static std::string list(int count, int treasures, bool wearFive) {
        // With (500, 100, true) the first five records are worn, then i = 5, 10, ... 475 give 95
        // bag treasures, and the other 400 are potions. The step count / treasures rounds down, so
        // the quota is met before the list ends: (500, 200, true) uses step 2 and places its last
        // treasure at i = 394. treasures must not exceed count, as the step would then be zero and
        // the remainder undefined; zero treasures is fine, because the first test fails before the
        // division.
        netData::stCretItems m;
        m.set_btposition(LOC.BAG);
        int made = 0;
        for (int i = 0; i < count; ++i) {
            netData::stItem* w = m.add_items();
            if (wearFive && i < 5) {
                // Worn records all carry slot 0 and differ by item id and template. They count
                // towards the quota, so list(20, 5, true) has no treasure in the bag, just 15
                // potions.
                treasure(w, kFirstId + i, kWorn[i], LOC.PRECIOUS, 0);
                ++made;
            } else if (made < treasures && i % (count / treasures) == 0) {
                // The template follows made, not i. With a treasure at every fifth i, i % 5 would
                // be 0 each time and the whole bag would be of one template.
                treasure(w, kFirstId + i, kWorn[made % 5], LOC.BAG, i);
                ++made;
            } else {
                w->set_i64itemid(kFirstId + i);
                w->set_dwbaseid(908001);
                w->set_btlocation(LOC.BAG);
                w->set_bttableid(i / 20);
                w->set_btindex(i % 20);
                w->set_dwcount(1);
            }
        }
        return m.SerializeAsString();
    }
    // Takes the serialized body and sends it through the dispatcher the way a received message
    // goes, so a timing around feed covers dispatch and decoding as well as the handler.
    static void feed(int a, int b, const std::string& body) {
        LuaDirector::get_instance().msg_handler(MSG(make_cmd(a, b), body));
    }
    static void wearFiveAttachTwoWithBaGua() {
        feed(3, 3, list(20, 5, true));
        netData::stEvoSkillValue mask;
        // The two lowest bits are set, which gives the two attached treasures. The message goes
        // out after the item list, so the five treasures are already worn when it arrives.
        mask.set_value(0b00011);
        feed(18, 37, mask.SerializeAsString());
        // The status is put straight into the role's list without a message. Each call appends
        // another entry, so call this helper once per fixture.
        Player_GetPlayers()->Buff->push_back({kBaGuaStatusId, 2});
    }
};

void BM_TreasureTotalPower(benchmark::State& state) {
    // The order of these two declarations matters: the grown tables must be in place before
    // Treasures loads the table modules.
    BigTables tables;
    Treasures t;
    Treasures::wearFiveAttachTwoWithBaGua();
    // One call outside the measurement, so work done just on a first call is not averaged in.
    int64_t power = WuXingDataManage->getTotalWuXingAtkValue();
    state.counters["power_us"] = benchtiming::meanMicros(state, [&] {
        power = WuXingDataManage->getTotalWuXingAtkValue();
        benchmark::DoNotOptimize(power);
    });
    // A power of zero or less means the worn treasures or the tables did not take effect, and the
    // time would describe an empty calculation.
    if (power <= 0) state.SkipWithError("no power");
}
BENCHMARK(BM_TreasureTotalPower);

void BM_TreasureSync3_3_500(benchmark::State& state) {
    Treasures t;
    // Serialized once, outside the loop. Passes after the first therefore resend the same 500 ids
    // to a store that already holds them, and the mean is mostly that of a repeated full list.
    const std::string body = Treasures::list(500, 100, true);
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        Treasures::feed(3, 3, body);
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    // Shows that the timed messages reached the worn slots: the fifth worn record has to sit at
    // index 4, although its wire position was slot 0.
    if (WuXingDataManage->getPutOnInfo()[4].i64ItemID != kFirstId + 4) {
        state.SkipWithError("the slots did not fill");
    }
    state.counters["list_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TreasureSync3_3_500);

void BM_TreasureMainOpen(benchmark::State& state) {
    Treasures t;
    Treasures::wearFiveAttachTwoWithBaGua();
    auto open = [&t] {
        if (engine::Node* root = UI_WuXingMain(1)) t.scene->addChild(root);
    };
    // An untimed open and close requests the screen's textures, and waitIdle lets the loading
    // finish, so the measured opens do not include it.
    open();
    CloseUI_WuXingMain();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_WuXingMain);
    // Opened once more after the measurement, because the check below reads the state of an open
    // screen.
    open();
    if (currentWuXingTab() != 1 || !hostedWuXingTab()) state.SkipWithError("the slots tab did not open");
}
BENCHMARK(BM_TreasureMainOpen)->Unit(benchmark::kMillisecond);

void BM_TreasureSlotsFrame(benchmark::State& state) {
    // No treasures are fed here, unlike in the other screen benchmarks: the slots stay empty and
    // show the add icons whose blink is being timed.
    Treasures t;
    loadTimerFacility();
    if (engine::Node* root = UI_WuXingMain(1)) t.scene->addChild(root);
    engine::textureCache().waitIdle();
    // A tenth of a second first: the blink is running before the frames are timed.
    const int before = wuXingBlinkValue();
    engine::Director::instance().runFrames(6, 1.0f / 60, &t.clock);
    // Decided before the timed loop. A blink value that moves back and forth could equal its
    // starting value again after an arbitrary number of frames, and the check would then fail by
    // chance.
    const bool blinking = wuXingBlinkValue() != before;
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros(
            [&t] { engine::Director::instance().runFrames(1, 1.0f / 60, &t.clock); });
    }
    if (!hostedWuXingTab()) state.SkipWithError("the slots tab did not open");
    if (!blinking) state.SkipWithError("the add icons did not blink");
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TreasureSlotsFrame);

void BM_TreasureQuickBag500(benchmark::State& state) {
    Treasures t;
    // The bag is widened before the list arrives, since the records fill slots 0 to 499, that is
    // tables 0 to 24.
    PackageInfo.setPackageTotalNum(g_PackageType.Bag, 500);
    Treasures::feed(3, 3, Treasures::list(500, 500, false));  // 100 treasures of each element
    // The main screen stays open underneath throughout, so the figure covers the quick bag alone.
    if (engine::Node* root = UI_WuXingMain(1)) t.scene->addChild(root);
    auto open = [&t] {
        if (engine::Node* root = UI_WuXing_BagPutOn(1)) t.scene->addChild(root);
    };
    open();
    CloseUI_WuXing_BagPutOn();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_WuXing_BagPutOn);
    open();
    // list(500, 500, false) has step 1 and cycles five templates, so a correct filter by element
    // leaves exactly 100 candidates.
    if (wuXingBagCandidates().size() != 100) state.SkipWithError("the quick bag did not list 100");
}
BENCHMARK(BM_TreasureQuickBag500)->Unit(benchmark::kMillisecond);

// The growth tabs.

void press(engine::Node* root, int tag) {
    // A missing root or tag makes the press do nothing, and the caller would then time an empty
    // call. Callers therefore need a check on the effect, as BM_SwallowMaxPress has with its gain.
    engine::Node* node = root ? FindWidByTagEx(root, tag) : nullptr;
    if (!node) return;
    const engine::Size size = node->getContentSize();
    // The tap goes to the widget's centre in world coordinates through the input system, so the
    // measured press includes finding the touched widget.
    engine::input().tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void BM_SwallowTabOpen(benchmark::State& state) {
    BigTables tables;
    Treasures t;
    Treasures::wearFiveAttachTwoWithBaGua();
    // Set before the tab opens, so the screen is drawn with a balance to spend.
    Player_GetPlayers()->JingHun = 1000000;
    auto open = [&t] {
        if (engine::Node* root = UI_WuXingMain(2)) t.scene->addChild(root);
    };
    open();
    CloseUI_WuXingMain();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, CloseUI_WuXingMain);
    open();
    if (!g_getSwallowItem()) state.SkipWithError("the swallow tab chose no treasure");
}
BENCHMARK(BM_SwallowTabOpen)->Unit(benchmark::kMillisecond);

void BM_SwallowMaxPress(benchmark::State& state) {
    Treasures t;
    Treasures::wearFiveAttachTwoWithBaGua();
    Player_GetPlayers()->JingHun = 1000000;
    if (engine::Node* root = UI_WuXingMain(2)) t.scene->addChild(root);
    double ms = 0;
    for (auto _ : state) {
        // Redraws the tab before the clock starts, so each press begins from a fresh tab and this
        // redraw is not counted.
        UpdateUI_WuXing_Swallow_UP();
        const auto start = WallClock::now();
        // The tab is fetched anew on each pass instead of being kept in a variable, so a redraw
        // that replaces it cannot leave a stale pointer.
        press(hostedWuXingTab(), kSwallowMax);
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    // The press has to have chosen a positive gain; otherwise the tap missed the button or there
    // was nothing to spend.
    if (swallowFigures().gain <= 0) state.SkipWithError("max bought nothing");
    state.counters["press_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SwallowMaxPress);

void BM_SwallowFrame(benchmark::State& state) {
    Treasures t;
    loadTimerFacility();
    Treasures::wearFiveAttachTwoWithBaGua();
    if (engine::Node* root = UI_WuXingMain(2)) t.scene->addChild(root);
    engine::textureCache().waitIdle();
    const int before = swallowFigures().blink;
    // Six frames of 1/60 s get the blink going before the timed frames, and the comparison is made
    // at once, as in BM_TreasureSlotsFrame.
    engine::Director::instance().runFrames(6, 1.0f / 60, &t.clock);
    const bool blinking = swallowFigures().blink != before;
    double us = 0;
    for (auto _ : state) {
        us += benchtiming::micros(
            [&t] { engine::Director::instance().runFrames(1, 1.0f / 60, &t.clock); });
    }
    if (!blinking) state.SkipWithError("the swallow tab did not blink");
    state.counters["frame_us"] = us / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SwallowFrame);

void BM_BetterTreasureRescan500(benchmark::State& state) {
    Treasures t;
    loadTimerFacility();
    // Gives five worn treasures and 195 in the bag, at the even positions from 6 to 394.
    Treasures::feed(3, 3, Treasures::list(500, 200, true));
    double ms = 0;
    for (auto _ : state) {
        zhiBaoCanMosaic(ENUM_FABAO_REP_SRC.Login);
        // The request above is carried out later by a timer. Moving the clock on by a second makes
        // it due, so the single short frame below performs the rescan; without the jump the loop
        // would time idle frames. The measured time is that whole frame.
        t.clock.advance(1.0);
        const auto start = WallClock::now();
        engine::Director::instance().runFrames(1, 0.001f, &t.clock);
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    state.counters["rescan_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BetterTreasureRescan500);

void BM_SpiritTrainingUpdate(benchmark::State& state) {
    Treasures t;
    Treasures::wearFiveAttachTwoWithBaGua();
    require("src/config/mydb_precious_lx_tbl");
    // The login binds the results, before any treasure screen.
    bindMsg(18, 28, findHandler("CallBack_18_28"), {"CallBack_18_28", "login"});
    // Opened after the handler is bound and the table is loaded, so the tab is already up when the
    // results arrive.
    if (engine::Node* root = UI_WuXingMain(3)) t.scene->addChild(root);
    netData::stTrainLXAttrUpdate m;
    // One string per element, each with four attributes separated by bars. They are alike, so each
    // element costs the same to parse.
    for (int k = 0; k < 5; ++k) m.add_attrs("0-250|4-150|19-120|2-90");
    const std::string body = m.SerializeAsString();
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        Treasures::feed(18, 28, body);
        // The redraw is called directly after the message, so the figure is the sum of storing the
        // five results and drawing them.
        UpdateUI_WuXing_Spirituality(std::nullopt, true);
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    if (!spiritPending(5)) state.SkipWithError("the results were not stored");
    state.counters["update_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SpiritTrainingUpdate);

void BM_ExtractionOpen300(benchmark::State& state) {
    Treasures t;
    Treasures::feed(3, 3, Treasures::list(300, 300, false));
    if (engine::Node* root = UI_WuXingMain(1)) t.scene->addChild(root);
    // Opening and closing are tab switches inside one main screen, so the frame around the tabs is
    // built once and stays out of the figure.
    auto open = [] { switchWuXingTab(5); };
    auto close = [] { switchWuXingTab(1); };
    open();
    close();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, close);
    open();
    // All 300 records are bag treasures, so the extraction list has to show each of them.
    if (extractionEntries().size() != 300) state.SkipWithError("the extraction did not list 300");
}
BENCHMARK(BM_ExtractionOpen300)->Unit(benchmark::kMillisecond);

void BM_ExtractionToggle300(benchmark::State& state) {
    Treasures t;
    Treasures::feed(3, 3, Treasures::list(300, 300, false));
    if (engine::Node* root = UI_WuXingMain(5)) t.scene->addChild(root);
    // Ten untimed frames let work put off at opening finish before the first press.
    engine::Director::instance().runFrames(10, 1.0f / 60, &t.clock);
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        // Each pass taps the same toggle, so it starts from the state the previous pass left, and
        // the mean mixes switching on with switching off.
        press(hostedWuXingTab(), kExtractToggle + 1);
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    state.counters["toggle_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ExtractionToggle300);

// 2,000 goods states over a mall table of as many rows, the first 300 of shop 5.
struct BigShop {
    BigShop() {
        // The process id in the name keeps two runs at the same time from writing or deleting each
        // other's table.
        folder_ = std::filesystem::temp_directory_path() / ("bench-shop-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_ / "res" / "config");
        nlohmann::json all;
        std::vector<Mall_StockData> goods;
        for (int64_t i = 0; i < 2000; ++i) {
            // For i = 10 the row is 980010: item 967004 in shop 5, with a VIP limit of 2. The
            // matching goods state is {980010, 0, 0}; both use the same id, which is how a state
            // finds its row.
            all[std::to_string(980000 + i)] = nlohmann::json{
                {"nItemID", 967001 + i % 7}, {"btItemNum", 1}, {"btType", i % 3}, {"btShopType", i < 300 ? 5 : 2},
                {"btOnSale", 1}, {"dwLvLimit", 1}, {"dwVipLvLimit", i % 4}, {"btTimeLimit", i % 2},
                {"tEndTime", 200000 + i}, {"btServNumLimt", 100}, {"btPerNumLimt", 10},
                {"nPrimeCost", 500}, {"nCurrCost", 300 + i % 200}, {"btPriceType", i % 2 ? 3 : 0}};
            goods.push_back({980000 + i, i % 5, i % 3 - 1});
        }
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // complete file is on disk before the folder is set and the table required.
        std::ofstream(folder_ / "res" / "config" / "mydb_ShopMall_tbl.json") << all.dump();
        engine::files().setUpdateFolder(folder_.string());
        require("src/config/mydb_ShopMall_tbl");
        ShopInfoManager.setShopItemList(std::move(goods));
    }
    ~BigShop() {
        // Undone in reverse: the goods first, then the update folder setting, and the files last,
        // so the client is not left pointing at a deleted folder.
        ShopInfoManager.reset();
        engine::files().setUpdateFolder({});
        std::filesystem::remove_all(folder_);
    }
    std::filesystem::path folder_;
};

void BM_ShopGoodsList2000(benchmark::State& state) {
    Treasures t;
    BigShop shop;
    size_t listed = 0;
    double ms = 0;
    for (auto _ : state) {
        const auto start = WallClock::now();
        // The list is built again on each pass, which is the cost being timed: picking the 300
        // goods of shop 5 out of 2,000 states.
        listed = wuXingShopGoods().size();
        ms += std::chrono::duration<double, std::milli>(WallClock::now() - start).count();
    }
    if (listed != 300) state.SkipWithError("the shop did not list 300");
    state.counters["list_ms"] = ms / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShopGoodsList2000);

void BM_ShopTabOpen(benchmark::State& state) {
    Treasures t;
    BigShop shop;
    if (engine::Node* root = UI_WuXingMain(1)) t.scene->addChild(root);
    auto open = [] { switchWuXingTab(6); };
    auto close = [] { switchWuXingTab(1); };
    // As with the other screens, one untimed round loads the textures first. BigShop was built
    // before this, so the tab already has its 300 goods.
    open();
    close();
    engine::textureCache().waitIdle();
    state.counters["open_ms"] = benchtiming::openMs(state, open, close);
}
BENCHMARK(BM_ShopTabOpen)->Unit(benchmark::kMillisecond);

}  // namespace
