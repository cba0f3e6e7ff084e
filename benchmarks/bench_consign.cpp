// The consignment market's costs on the shipped data, on the main thread:
//
// - a download of 10,000 listings in 50 messages into the open market, through the sort and
//   the page-1 draw, in milliseconds;
// - a name search over 10,000 listings, in milliseconds;
// - a next-page redraw of five rows, in milliseconds;
// - an 11-9 of 20 listings into the open stall, in milliseconds;
// - one frame of the listing dialog's price watch with an unchanged input, in microseconds.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "about_consignment.pb.h"
#include "benchmarks/BenchTiming.h"
#include "benchmarks/BenchWorld.h"
#include "client/frame/CodePage.h"
#include "client/frame/DataTables.h"
#include "client/items/ItemStore.h"
#include "client/kit/SysMsg.h"
#include "client/social/ConsignBuy.h"
#include "client/social/ConsignList.h"
#include "client/social/ConsignSell.h"
#include "engine/ui/EditBox.h"

using namespace client;

namespace {

// Paired by position with kNames: listing() uses one index for both arrays and takes its bound
// from this one, so the names must not be fewer than the templates.
constexpr int64_t kTemplates[] = {973101, 973102, 973103, 973104, 973105, 973106, 973107};
const char* const kNames[] = {"灵木", "玄铁矿", "传送符", "至宝碎片", "乾坤镜", "紫金葫芦", "灵兽蛋"};

// The setting shared by the market, stall and price dialog benchmarks, with generated listings
// that are the same on every run. Message data is built by static functions, so it can be prepared
// outside the timed part.
struct Market : BenchScreen {
    Market() {
        loadSysMsgTable();
        for (const char* table : {"mydb_item_base_tbl", "mydb_VipConfig_tbl"}) loadDataTable(table);
        addBenchMainRole(80);
    }
    // The three screens are closed whichever one the benchmark opened, while the base with its
    // scene still exists.
    ~Market() {
        CloseUI_JiShou_SJia();
        CloseUI_ConsignSell();
        CloseUI_ConsignBuy();
    }
    static netData::stConsignItem listing(int i) {
        netData::stConsignItem m;
        const size_t k = static_cast<size_t>(i) % std::size(kTemplates);
        // Scatters the indexes so that listings do not arrive in index order: 12 gives 95028 and
        // 13 gives 2944. As 100003 is prime, no two listings below that count share an index. The
        // product fits an int up to about i = 271,000.
        m.set_dwindex(static_cast<uint32_t>((i * 7919) % 100003));
        // The template repeats every 7 listings and the number every 100, so a full name recurs
        // every 700. Listing 105, for example, is the first template with number 5.
        m.set_szname(Return_ASC(std::string(kNames[k]) + std::to_string(i % 100)));
        m.set_dwitemid(static_cast<uint32_t>(kTemplates[k]));
        m.set_dwconsignprice(static_cast<uint32_t>(10 + i % 900));
        m.set_dwleftnums(1 + static_cast<uint32_t>(i % 9));
        m.mutable__item()->set_i64itemid(7000000000LL + i);
        m.mutable__item()->set_dwbaseid(static_cast<uint32_t>(kTemplates[k]));
        return m;
    }
    // count listings in messages of per listings, the last with bEnd.
    static std::vector<netData::stQueryAllPlayerConsignmentInfoRet> chunks(int count, int per) {
        std::vector<netData::stQueryAllPlayerConsignmentInfoRet> out;
        // The step must be above zero or the loop would not end. When it does not divide the
        // count, the last message is shorter.
        for (int first = 0; first < count; first += per) {
            netData::stQueryAllPlayerConsignmentInfoRet m;
            auto* seller = m.add_consignmentinfo();
            // Each message has one seller, whose id follows from its first listing: 9000, 9200,
            // 9400 for messages of 200.
            seller->set_dwonlyid(9000 + first);
            seller->set_szplayername(Return_ASC("卖家"));
            for (int i = first; i < first + per && i < count; ++i) *seller->add_item() = listing(i);
            // True on the last message only. With 10,000 listings by 200 that is the one starting
            // at 9,800.
            m.set_bend(first + per >= count);
            out.push_back(std::move(m));
        }
        return out;
    }
    void openMarket() {
        if (engine::Node* root = UI_ConsignBuy()) scene->addChild(root);
    }
    void download(int count) {
        // Splits the count into 50 messages, 200 listings each for 10,000. The count must be at
        // least 50, since a smaller one gives a message size of zero.
        for (const auto& m : chunks(count, count / 50)) CallBack_11_38(m);
    }
};

}  // namespace

static void BM_ConsignDownload10k(benchmark::State& state) {
    Market market;
    const auto messages = Market::chunks(10000, 200);
    std::vector<double> us;
    for (auto _ : state) {
        state.PauseTiming();
        // Every iteration closes and reopens the market with the timer paused, so the 50 messages
        // go into a newly opened screen and not onto the listings of the iteration before.
        CloseUI_ConsignBuy();
        market.openMarket();
        state.ResumeTiming();
        us.push_back(benchtiming::micros([&] {
            for (const auto& m : messages) CallBack_11_38(m);
        }));
    }
    // Checks the state the last iteration left: a lost message or listings piling up would both
    // give another size.
    if (consignMarketList().size() != 10000) state.SkipWithError("the download did not land");
    state.counters["download_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_ConsignDownload10k)->Unit(benchmark::kMillisecond);

static void BM_ConsignSearch10k(benchmark::State& state) {
    Market market;
    market.openMarket();
    market.download(10000);
    // The box is looked for under the game scene first and then under the running scene. The cast
    // gives null both for a missing widget and for one of another type, so one test covers both.
    auto* box = dynamic_cast<engine::EditBox*>(
        FindWidByTagEx(native::GameDirector::getInstance().get_game_scene(), kConsignBuySearchBox));
    if (!box) {
        auto* root = engine::Director::instance().runningScene();
        box = dynamic_cast<engine::EditBox*>(FindWidByTagEx(root, kConsignBuySearchBox));
    }
    if (!box) {
        state.SkipWithError("no search box");
        return;
    }
    // Generated names that begin with this text exist, such as those of listings 105 and 350, so
    // an empty result below means that the search failed.
    box->setText("灵木5");
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros(consignSearch));
    if (consignBrowse().search.empty()) state.SkipWithError("the search found nothing");
    state.counters["search_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_ConsignSearch10k);

static void BM_ConsignPage(benchmark::State& state) {
    Market market;
    market.openMarket();
    market.download(10000);
    std::vector<double> us;
    for (auto _ : state) {
        // At the last page there is no next one to draw, so the market is turned back untimed.
        // Going back by the page count from page N asks for page 0, so this relies on
        // consignTurnPage holding the page in range.
        if (consignBrowse().page >= consignPageCount()) {
            state.PauseTiming();
            consignTurnPage(-consignPageCount());
            state.ResumeTiming();
        }
        us.push_back(benchtiming::micros([] { consignTurnPage(+1); }));
    }
    state.counters["page_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_ConsignPage);

static void BM_ConsignStall20(benchmark::State& state) {
    Market market;
    if (engine::Node* root = UI_ConsignSell()) market.scene->addChild(root);
    netData::stConsignGetMyItemRet mine;
    for (int i = 0; i < 20; ++i) *mine.add_items() = Market::listing(i);
    std::vector<double> us;
    // The same answer is handled again in each iteration, so from the second one on it meets a
    // stall that is already filled.
    for (auto _ : state) us.push_back(benchtiming::micros([&] { CallBack_11_9(mine); }));
    // The answer carries 20 listings but the list is expected to hold 10, even after repeated
    // answers. Taking all 20 would fail this check just as taking none would.
    if (getJiShou_List().size() != 10) state.SkipWithError("the stall did not fill");
    state.counters["stall_ms"] = benchtiming::median(us) / 1000;
}
BENCHMARK(BM_ConsignStall20);

static void BM_ConsignPriceWatch(benchmark::State& state) {
    Market market;
    // The item must exist and be filled in before the dialog opens, because the dialog is given
    // nothing but its id.
    Item_Data& item = Item_Create(880001, 973101);
    item.btLocation = 3;
    item.dwCount = 5;
    engine::Node* root = UI_JiShou_SJia(880001);
    if (!root) {
        state.SkipWithError("the dialog did not open");
        return;
    }
    market.scene->addChild(root);
    auto* input = dynamic_cast<engine::EditBox*>(FindWidByTagEx(root, kSJiaInput));
    if (!input) {
        state.SkipWithError("no price input");
        return;
    }
    input->setText("1288");
    // This first call takes in the new text before timing starts. The loop then measures the watch
    // with nothing changed, which is its cost on an ordinary frame.
    consignPriceWatch();
    std::vector<double> us;
    for (auto _ : state) us.push_back(benchtiming::micros(consignPriceWatch));
    if (consignDialogPrice() != 1288) state.SkipWithError("the price was not taken");
    state.counters["watch_us"] = benchtiming::median(us);
}
BENCHMARK(BM_ConsignPriceWatch);
