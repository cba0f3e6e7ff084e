// The mid-autumn ranking page: the spend-score ranking with the player's place, the award
// brackets of row 64, the score market and the two scores; and the card game's entry page.
#include <algorithm>
#include <string>

#include "about_logic_3.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/events/EventOrders.h"
#include "client/events/EventScreens.h"
#include "client/events/FestivalParts.h"
#include "client/events/MidAutumnEvents.h"
#include "client/frame/DataTables.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "midautumn";
constexpr const char* kLayout = "中秋06";
constexpr const char* kRowLayout = "中秋07";
constexpr const char* kAwardLayout = "中秋05";
constexpr const char* kFightLayout = "中秋02";
constexpr const char* kMarketTable = "mydb_midscoremarket_tbl";
constexpr int64_t kAwardRow = 64;
constexpr int kMidRankType = 23;
constexpr int kBuyCmd = 245, kFightAsk = 249;
constexpr double kRefillSeconds = 0.5;
constexpr const char* kAwardsHeader = "res/UIEditor/zerarurezudare/huodong/zp_05_2.png";
constexpr const char* kMarketHeader = "res/UIEditor/zerarurezudare/huodong/zp_05_3.png";

// Three sub-tab buttons carry consecutive tags. Sub-tabs are numbered from 1, so sub-tab k sits at
// kSubTab + k - 1: sub-tab 3 is tag 85203.
constexpr int kSubTab = 85201;  // + 0..2
constexpr int kList = 85210, kRankLabel = 85211, kTotalLabel = 85212, kCurLabel = 85213, kRankHeader = 85214,
              kHeaderImage = 85215, kEmpty = 85216;
constexpr int kRowRank = 85301, kRowName = 85302, kRowScore = 85303;
// The award and market lists share one row layout, so each draw function has to show its own nodes
// and hide the other's. The second item slot is kAwardSlot + 1, that is 85402.
constexpr int kAwardSlot = 85401, kBracket = 85403, kBuy = 85404, kPrice = 85405, kBuyLabel = 85406;
constexpr int kFightButton = 85501;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kLayout, "widget")});
    return slot;
}
ScreenSlot& fight() {
    static ScreenSlot slot(kFightLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kFightLayout, "widget")});
    return slot;
}

struct MidRankAwardEntry {
    int64_t rankMin = 0, rankMax = 0;
    std::string awardItem;
};
struct MidScoreMarketEntry {
    int64_t index = 0, itemid = 0, itemcount = 0, price = 0;
};

// Everything the page draws from. The list rows hold no data of their own; they look it up here by
// index. An empty ownRank means the player is not ranked.
struct State {
    std::optional<int> subTab;
    std::vector<Rank_ListData> rows;
    std::optional<int64_t> ownRank;
    std::vector<MidRankAwardEntry> awards;
    std::vector<MidScoreMarketEntry> market;
    // Set before the tables are read, so a missing or empty table is not searched again until
    // CloseUI_MidAutumnRank clears the flags.
    bool awardsBuilt = false, marketBuilt = false;
    int64_t totalScore = 0, curScore = 0;
};

State& state() {
    static State s;
    return s;
}

void text(engine::Node* node, std::string_view colour, const std::string& words, float width, bool centred = true) {
    eventText(node, eventRunF0(colour, words), width, centred);
}

// --- Rows ---

void drawRankRow(engine::Widget* row, int index) {
    // The index counts from 1, as in the other row functions. Anything outside 1..size leaves the
    // row as it is, which covers a row redrawn after the data shrank.
    const std::vector<Rank_ListData>& rows = state().rows;
    if (!row || index < 1 || index > static_cast<int>(rows.size())) return;
    const Rank_ListData& r = rows[static_cast<size_t>(index - 1)];
    text(FindWidByTagEx(row, kRowRank), g_rich_color.PaleGold, std::to_string(r.rank), 100);
    // The name is put into a rich text run, so it is escaped first; otherwise characters in it
    // could be read as markup.
    text(FindWidByTagEx(row, kRowName), g_rich_color.PaleGold, RichText_Escape(r.szName), 300);
    text(FindWidByTagEx(row, kRowScore), g_rich_color.PaleGold, std::to_string(r.nMidCostScore), 148);
}

void drawAwardRow(engine::Widget* row, int index) {
    const std::vector<MidRankAwardEntry>& awards = state().awards;
    if (!row || index < 1 || index > static_cast<int>(awards.size())) return;
    const MidRankAwardEntry& a = awards[static_cast<size_t>(index - 1)];
    // The buy button and price belong to the market's use of this layout.
    eventShow(FindWidByTagEx(row, kBuy), false);
    eventShow(FindWidByTagEx(row, kPrice), false);
    engine::Node* bracket = FindWidByTagEx(row, kBracket);
    eventShow(bracket, true);
    // A real range names both ends, a single place only one: 4 and 10 give "排名第4-10名可领取", while 1
    // and 1 give "排名第1名可领取".
    const std::string words = a.rankMin < a.rankMax
                                  ? "排名第" + std::to_string(a.rankMin) + "-" + std::to_string(a.rankMax) + "名可领取"
                                  : "排名第" + std::to_string(a.rankMin) + "名可领取";
    text(bracket, g_rich_color.PaleGold, words, 300);
    const std::vector<OAItemCount> rewards = readItemCounts(a.awardItem, kTag);
    // The layout has two slots, so a third reward would not be drawn. A slot without a reward is
    // hidden and also cleared, so it keeps no earlier item.
    for (int i = 0; i < 2; ++i) {
        engine::Node* slot = FindWidByTagEx(row, kAwardSlot + i);
        const bool filled = i < static_cast<int>(rewards.size());
        eventShow(slot, filled);
        if (filled) {
            eventCell(slot, rewards[static_cast<size_t>(i)].id, Return_BigNum(static_cast<double>(rewards[static_cast<size_t>(i)].count)));
        } else {
            eventClearCell(slot);
        }
    }
}

void drawMarketRow(engine::Widget* row, int index) {
    const std::vector<MidScoreMarketEntry>& market = state().market;
    if (!row || index < 1 || index > static_cast<int>(market.size())) return;
    const MidScoreMarketEntry& m = market[static_cast<size_t>(index - 1)];
    // The goods' table index is kept as the row's name, where the tap handler set in makeMarketRow
    // finds it. Drawing other goods into the row therefore also changes what its button buys.
    row->setName(std::to_string(m.index));
    eventShow(FindWidByTagEx(row, kBracket), false);
    // Market goods are a single item, so only the first slot is used.
    eventShow(FindWidByTagEx(row, kAwardSlot + 1), false);
    eventShow(FindWidByTagEx(row, kAwardSlot), true);
    eventCell(FindWidByTagEx(row, kAwardSlot), m.itemid, std::to_string(m.itemcount));
    engine::Node* price = FindWidByTagEx(row, kPrice);
    eventShow(price, true);
    text(price, g_rich_color.PaleGold, "积分达到" + std::to_string(m.price) + "可兑换", 300, false);
    engine::Node* buy = FindWidByTagEx(row, kBuy);
    engine::Node* label = FindWidByTagEx(row, kBuyLabel);
    eventShow(buy, true);
    // The price is held against the spendable score, not the total. With 50 points, goods at 50
    // can be bought and goods at 51 cannot.
    const bool dear = m.price > returnMidCurScore();
    // The label is a node of its own, so it gets the same shader as the button.
    for (engine::Node* node : {buy, label}) {
        if (dear) {
            FUN_Shader_HD(node);
        } else {
            FUN_Shader_Close(node);
        }
    }
    // The shader changes only the look; this is what stops taps on goods that cost too much. It is
    // set both ways, so a row drawn again with a higher score becomes tappable.
    if (auto* widget = dynamic_cast<engine::Widget*>(buy)) widget->setTouchEnabled(!dear);
}

// Runs when a row is created: binds the tap once, then draws. Later redraws go straight to
// drawMarketRow and leave the binding alone.
void makeMarketRow(engine::Widget* row, int index) {
    if (auto* buy = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kBuy))) {
        ScreenSlot::bindTap(buy, [row] {
            // The name is read at the moment of the tap, not when the handler is bound, so the
            // request follows the goods now in the row. An empty name means there is nothing to
            // buy.
            if (row->getName().empty()) return;
            netData::stBuyMidScoreMarket ask;
            ask.set_index(static_cast<int32_t>(std::stoll(row->getName())));
            send_msg(make_cmd(28, kBuyCmd), ask);
        });
    }
    drawMarketRow(row, index);
}

ListItemModule& rankRows() {
    static ListItemModule module(kRowLayout, drawRankRow);
    return module;
}
ListItemModule& awardRows() {
    static ListItemModule module(kAwardLayout, drawAwardRow);
    return module;
}
ListItemModule& marketRows() {
    // Creation and redraw differ here, so two functions are given; the other two modules use one
    // function for both.
    static ListItemModule module(kAwardLayout, makeMarketRow, drawMarketRow);
    return module;
}

// Reads the brackets from the lines of row 64, with key1 as the best place and key2 as the last.
// It runs when sub-tab 2 is first selected after an opening.
void buildAwards() {
    State& s = state();
    if (s.awardsBuilt) return;
    s.awardsBuilt = true;
    for (const OALine* line : linesOfRow(kAwardRow))
        s.awards.push_back({line->key1, line->key2, line->awardItem});
    // Ordered by first place, so the bracket starting at 1 comes before the one starting at 4.
    // Brackets with the same start keep their table order.
    std::stable_sort(s.awards.begin(), s.awards.end(),
                     [](const MidRankAwardEntry& a, const MidRankAwardEntry& b) { return a.rankMin < b.rankMin; });
}

void buildMarket() {
    State& s = state();
    if (s.marketBuilt) return;
    s.marketBuilt = true;
    const DataTable* table = findDataTable(kMarketTable);
    // Without the table the market stays empty and the list shows no rows.
    if (!table) return;
    for (const auto& [id, row] : table->rows)
        s.market.push_back({id, row.integer("itemid"), row.integer("itemcount"), row.integer("price")});
}

// Refills the one list widget that all three sub-tabs share. The data for the sub-tab must already
// be in State, because the row count is taken here.
void fillList(int subTab) {
    auto* list = page().need<engine::Widget>(kList);
    if (!list) return;
    Cls_MMR_ListView(list);
    const State& s = state();
    const size_t count = subTab == 1 ? s.rows.size() : subTab == 2 ? s.awards.size() : s.market.size();
    const ListFunction fn = subTab == 1   ? ListView_MidAutumnRankItem
                            : subTab == 2 ? ListView_MidAutumnRankAwardItem
                                          : ListView_MidAutumnJifenAwardItem;
    // The list gets only a row count, as a vector of that many zeros. With 12 ranking rows it
    // receives 12 zeros, and drawRankRow finds each entry by its index from 1 to 12.
    MMR_ListView_Plus(list, fn, 1, ListData(std::vector<int>(count)));
}

void drawRankLabel() {
    const State& s = state();
    text(page().need(kRankLabel), g_rich_color.Orange,
         s.ownRank ? "当前排名：第" + std::to_string(*s.ownRank) + "名" : std::string("当前排名：未上榜"), 200);
}

// Sub-tabs 1 and 2 show the place and total score, and sub-tab 3 the spendable score. The ranking
// has its own header node, while the other two share one image node whose picture is swapped.
void drawLabels(int subTab) {
    const State& s = state();
    eventShow(page().find(kRankLabel), subTab != 3);
    eventShow(page().find(kTotalLabel), subTab != 3);
    eventShow(page().find(kCurLabel), subTab == 3);
    eventShow(page().find(kRankHeader), subTab == 1);
    engine::Node* header = page().find(kHeaderImage);
    eventShow(header, subTab != 1);
    if (subTab == 2) eventPicture(header, kAwardsHeader);
    if (subTab == 3) eventPicture(header, kMarketHeader);
    // The empty notice is for the ranking alone; an empty award or market list shows none.
    eventShow(page().find(kEmpty), subTab == 1 && s.rows.empty());
}

void subTabLooks(int subTab) {
    for (int k = 1; k <= 3; ++k) {
        engine::Node* button = page().find(kSubTab + k - 1);
        if (k == subTab) {
            FUN_Shader_Close(button);
        } else {
            FUN_Shader_Paint(button);
        }
    }
}

void askRanking() {
    netData::stRankFush ask;
    ask.set_ranktype(kMidRankType);
    send_msg(make_cmd(22, 9), ask);
}

// Switches the sub-tab. Choosing the current one does nothing, so repeated taps neither refill the
// list nor send another request.
void selectSubTab(int subTab) {
    State& s = state();
    if (s.subTab == subTab) return;
    s.subTab = subTab;
    // The data has to be built before fillList counts it.
    if (subTab == 2) buildAwards();
    if (subTab == 3) buildMarket();
    fillList(subTab);
    subTabLooks(subTab);
    drawLabels(subTab);
    // The rows already held are drawn first. Fresh ones come in through UpdateUI_MidAutumnRank,
    // which refills the list.
    if (subTab == 1) askRanking();
}

}  // namespace

engine::Node* UI_MidAutumnRank() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the mid-autumn ranking does not open");
    if (!root) return nullptr;
    for (int k = 1; k <= 3; ++k) page().onTap(kSubTab + k - 1, [k] { selectSubTab(k); }, {.enableTouch = true});
    State& s = state();
    // Set directly instead of through selectSubTab, so opening the page sends no ranking request
    // from here. The rows were cleared at the last close, so the list starts empty.
    s.subTab = 1;
    fillList(1);
    subTabLooks(1);
    drawLabels(1);
    drawRankLabel();
    UpdateUI_MidAutumnRankScore();
    return root;
}

// Takes a new ranking. It is dropped while the page is closed. On another sub-tab it is stored
// without touching the list, which then shows other data, and appears once sub-tab 1 is selected.
void UpdateUI_MidAutumnRank(const std::vector<Rank_ListData>& rows, std::optional<int64_t> ownRank) {
    if (!page().isOpen()) return;
    State& s = state();
    s.rows = rows;
    s.ownRank = ownRank;
    if (s.subTab == 1) {
        fillList(1);
        eventShow(page().find(kEmpty), s.rows.empty());
    }
    drawRankLabel();
}

void UpdateUI_MidAutumnRankScore() {
    if (!page().isOpen()) return;
    const State& s = state();
    text(page().need(kTotalLabel), g_rich_color.PaleGold, "当前积分：" + std::to_string(s.totalScore), 200);
    text(page().need(kCurLabel), g_rich_color.PaleGold, "可用积分（兑换只消耗可用积分）：" + std::to_string(s.curScore), 420);
}

int64_t returnMidCurScore() { return state().curScore; }

// The list is emptied and the row modules closed while the page still exists, then the page itself
// goes. The two scores are kept, so the next opening can show them at once.
void CloseUI_MidAutumnRank() {
    if (!page().isOpen()) return;
    State& s = state();
    if (auto* list = page().find<engine::Widget>(kList)) Cls_MMR_ListView(list);
    rankRows().close();
    awardRows().close();
    marketRows().close();
    page().close();
    s.subTab.reset();
    s.rows.clear();
    s.ownRank.reset();
    s.awards.clear();
    s.market.clear();
    // The flags have to fall together with the vectors; left set, the next opening would show
    // empty award and market lists.
    s.awardsBuilt = s.marketBuilt = false;
}

void SetVisibleUI_MidAutumnRank(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_MidAutumnRank() { return page().visible(); }

// Scores are stored even while the page is closed. This redraws only the two labels; the goods'
// buttons are judged again when the market list is next filled.
void CallBack_28_244(const netData::stMidCostScoreInfo_Ret& msg) {
    state().totalScore = msg.totalscore();
    state().curScore = msg.curscore();
    UpdateUI_MidAutumnRankScore();
}

void CallBack_28_246(const netData::stBuyMidScoreMarket_Ret& msg) {
    // Any code but 0 is a refusal: the player gets the system message worked out from base 195000
    // and the code, and the list stays as it is.
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(195000, msg.thecode()));
        return;
    }
    if (!page().isOpen()) return;
    // The goods are judged again against the score the server sends after the purchase.
    page().timer(
        [] {
            // Half a second has passed, so the player may have closed the page or left the market;
            // filling then would put goods under another sub-tab.
            if (page().isOpen() && state().subTab == 3) {
                fillList(3);
                drawLabels(3);
                UpdateUI_MidAutumnRankScore();
            }
            return false;
        },
        kRefillSeconds, 1, "中秋积分商城刷新");
}

// These three are the list functions that fillList hands to the list view, one for each sub-tab.
ListView_ItemFUNs ListView_MidAutumnRankItem() { return rankRows().functions(); }
ListView_ItemFUNs ListView_MidAutumnRankAwardItem() { return awardRows().functions(); }
ListView_ItemFUNs ListView_MidAutumnJifenAwardItem() { return marketRows().functions(); }

engine::Node* UI_MidAutumnFight() {
    if (fight().isOpen()) return nullptr;
    engine::Node* root = fight().open("the card game's entry does not open");
    if (!root) return nullptr;
    // The request has no body; the command number alone carries it.
    fight().onTap(kFightButton, [] { send_msg(make_cmd(28, kFightAsk)); }, {.enableTouch = true});
    return root;
}
void UpdateUI_MidAutumnFight() {}
void CloseUI_MidAutumnFight() { fight().close(); }
void SetVisibleUI_MidAutumnFight(bool visible) { fight().setVisible(visible); }
std::optional<bool> GetVisibleUI_MidAutumnFight() { return fight().visible(); }

void loadMidAutumnRankModule() {
    bindMsg(28, 244, CallBack_28_244, {"CallBack_28_244", "events"});
    bindMsg(28, 246, CallBack_28_246, {"CallBack_28_246", "events"});
}

void declareMidAutumnTables() {
    using F = FieldType;
    // The columns buildMarket reads. The goods' index is not among them, as it is the key of the
    // table's rows.
    declareTableFields(kMarketTable, {{"itemid", F::Integer}, {"itemcount", F::Integer}, {"price", F::Integer}});
    declareTableFields("mydb_midcardpricetbl_tbl", {{"Checkpointid", F::Integer},
                                                    {"Clearancetimes", F::Integer},
                                                    {"AcerPrice1", F::Integer},
                                                    {"AcerPrice", F::Integer}});
    declareTableFields("mydb_midcardprizetbl_tbl", {{"item", F::Text}});
}

void addMidAutumnRankView(MidAutumnView& view) {
    const State& s = state();
    view.subTab = s.subTab;
    view.ownRank = s.ownRank;
    view.totalScore = s.totalScore;
    view.curScore = s.curScore;
}

// Puts the scores back to 0 as well, which closing the page does not do. The page's own slot is
// not touched.
void resetMidAutumnRank() { state() = State(); }

}  // namespace client
