/*
 * Runs the duel's points shop and the popup of the points titles. A 7-73 reply stores the points,
 * rebuilds the goods from the table, groups them in pairs, takes off the exchanged counts and
 * refreshes the shop or the duel's main screen. Exchange buttons go through DoIt, which sends
 * 7-72. The shop shows the pairs as the last reply left them, so one must have come before it
 * opens with goods. The title popup depends on none of this: it works from the points passed in
 * and the title table.
 */
#include "client/duels/DuelPoints.h"

#include <algorithm>

#include "about_fight.pb.h"
#include "client/duels/DuelText.h"
#include "client/duels/RankingDuel.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";
constexpr const char* kGoodsTable = "mydb_jifenduihua_tbl";
constexpr const char* kTitleTable = "mydb_jifenchenhao_tbl";
// Serves both as the notice of success and as the base from which the message for a failure code
// is derived.
constexpr int kExchanged = 380016;
constexpr double kRewardRestart = 600;

struct Bonus {
    int64_t atk = 0, def = 0, life = 0;
};

// The pairs hold copies of the goods, not references, so a change to a remaining count must be
// made in both lists.
struct State {
    DuelPointsReply points;
    std::string title;
    std::vector<JiFenGoods> goods;
    std::vector<JiFenPair> pairs;
    Bonus current, next;
};
State g_state;

ScreenSlot& shopPage() {
    static ScreenSlot slot(
        "道湖争锋09",
        {.logTag = kTag, .missing = SlotMissingLine::isMissing("points shop widget")});
    return slot;
}
ScreenSlot& titlePage() {
    static ScreenSlot slot("道湖争锋18",
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("title widget")});
    return slot;
}

// Every coloured run of the title popup begins with one space.
std::string run(std::string_view colour, int size, const std::string& text) {
    return duelFontRun(colour, size, " " + text);
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

// Fills one half of a shop row. The second half has the same widgets with tags shifted by the
// offset. Without goods the half is hidden and left otherwise untouched.
void fillHalf(engine::Widget* row, int offset, const JiFenGoods* goods) {
    engine::Node* half = FindWidByTagEx(row, kShopHalf + offset);
    if (half) half->setVisible(goods != nullptr);
    if (!goods) return;
    const Item_Base_Data* item = findItemBase(goods->itemID);
    // The name is a size-23 font run in the label's own colour.
    if (auto* name = dynamic_cast<engine::Text*>(FindWidByTagEx(row, kShopName + offset))) {
        // The colour is taken from the label itself, with full alpha; a white label gives
        // "255-255-255-255".
        const engine::Color3B c = name->getColor();
        const std::string colour =
            std::to_string(c.r) + "-" + std::to_string(c.g) + "-" + std::to_string(c.b) + "-255";
        MMR_EditRichText_Plus(
            name, duelFontRun(colour, 23, RichText_Escape(item ? item->szName : std::string())), "",
            0, name->getContentSize().height);
    }
    setText(FindWidByTagEx(row, kShopCost + offset), std::to_string(goods->costjf));
    setText(FindWidByTagEx(row, kShopLimit + offset),
            "每日兑换限制: " + std::to_string(goods->daytime));
    if (engine::Node* slot = FindWidByTagEx(row, kShopIcon + offset)) {
        // A row can be filled more than once, so the earlier icon is removed first; otherwise
        // icons would pile up in the slot.
        slot->removeAllChildren();
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(goods->itemID, true))
            slot->addChild(icon.get());
    }
    if (auto* button = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kShopExchange + offset))) {
        // The id is copied for the tap, because the goods pointer leads into the pairs, which the
        // next successful reply can rebuild.
        const int64_t id = goods->itemID;
        ScreenSlot::bindTap(button, [id] { DoIt(id); },
                            {.enableTouch = true, .sound = playButtonSound});
    }
}

void fillShopRow(engine::Widget* row, int entry) {
    if (entry < 1 || entry > static_cast<int>(g_state.pairs.size())) return;
    const JiFenPair& pair = g_state.pairs[entry - 1];
    fillHalf(row, 0, &pair.tbl1);
    fillHalf(row, kShopSecondHalf, pair.tbl2 ? &*pair.tbl2 : nullptr);
}

ListItemModule& shopRows() {
    // The first function adds 5 to the row's height and then fills it; the second only fills.
    // Growth belongs in the first alone, or a row would gain 5 with each refill.
    static ListItemModule module(
        "道湖争锋10",
        [](engine::Widget* row, int entry) {
            row->setContentSize({row->getContentSize().width, row->getContentSize().height + 5});
            fillShopRow(row, entry);
        },
        fillShopRow);
    return module;
}

void buildShopList(int perRow) {
    auto* list = shopPage().find<engine::Widget>(kShopList);
    if (!list) return;
    // The same function serves opening and refreshing, so rows from an earlier build are cleared
    // before the new ones are made.
    Cls_MMR_ListView(list);
    MMR_ListView_Plus(
        list, [] { return shopRows().functions(); }, 1, ListData(g_state.pairs), 0, perRow, 0.0f);
}

void showShopLabels() {
    setText(shopPage().find(kShopHistory), std::to_string(g_state.points._HistoryJf));
    setText(shopPage().find(kShopPoints), std::to_string(g_state.points._Jf));
}

// Starts again from the table, which restores the full daily limits. Goods with the same index
// keep the order in which the table gave them.
void rebuildGoods() {
    g_state.goods = getItemData();
    std::stable_sort(
        g_state.goods.begin(), g_state.goods.end(),
        [](const JiFenGoods& a, const JiFenGoods& b) { return a.theindex < b.theindex; });
}

void rebuildPairs() {
    g_state.pairs.clear();
    // Five goods give the pairs (0, 1), (2, 3) and (4, none); the missing partner hides the second
    // half of the last row.
    for (size_t i = 0; i < g_state.goods.size(); i += 2) {
        JiFenPair pair{g_state.goods[i], std::nullopt};
        if (i + 1 < g_state.goods.size()) pair.tbl2 = g_state.goods[i + 1];
        g_state.pairs.push_back(pair);
    }
}

const DataRow* titleRow(int64_t index) {
    const DataTable* table = findDataTable(kTitleTable);
    return table ? table->row(index) : nullptr;
}

// The row count doubles as the highest title index, which requires the table's rows to be numbered
// 1 to n without gaps.
int64_t titleCount() {
    const DataTable* table = findDataTable(kTitleTable);
    return table ? static_cast<int64_t>(table->rows.size()) : 0;
}

Bonus bonusOf(const DataRow* row) {
    if (!row) return {};
    return {row->integer("addAtk"), row->integer("addDef"), row->integer("addLife")};
}

// Title bonuses add up: title 3 grants rows 1, 2 and 3 together. Index 0, no title yet, gives
// zeros, and a missing row adds nothing.
Bonus sumTo(int64_t last) {
    Bonus sum;
    for (int64_t i = 1; i <= last; ++i) {
        const Bonus b = bonusOf(titleRow(i));
        sum.atk += b.atk;
        sum.def += b.def;
        sum.life += b.life;
    }
    return sum;
}

std::string titleText(int64_t index) {
    const DataRow* row = titleRow(index);
    // Index 0 is the normal case of a player without a title, so only other indexes are worth a
    // warning.
    if (index != 0 && !row) engine::logWarn(kTag, "no points title row ", index);
    return row ? row->text("pointTitle") : std::string();
}

std::string line(const char* label, int64_t value) {
    return run(g_rich_color.PaleGold, 20, label) +
           run(g_rich_color.Orange, 20, std::to_string(value));
}

void lay(int tag, const std::string& text, const char* align) {
    MMR_EditRichText_Plus(titlePage().find(tag), text, align);
}

}  // namespace

DuelPointsReply& Temp_Player_7_73() { return g_state.points; }
const std::vector<JiFenGoods>& duelGoods() { return g_state.goods; }
const std::vector<JiFenPair>& duelGoodsPairs() { return g_state.pairs; }
const std::string& getChengHaoString() { return g_state.title; }

// No caller: the shop lists the goods sorted by place.
std::vector<JiFenGoods> getItemData() {
    std::vector<JiFenGoods> out;
    if (const DataTable* table = findDataTable(kGoodsTable)) {
        for (const auto& [id, row] : table->rows)
            out.push_back({id, row.integer("theindex"), row.integer("daycount"),
                           row.integer("daytime"), row.integer("costjf")});
    }
    return out;
}

void CallBack_7_73(const netData::stQueryRaceJFexhcange_Ret& msg) {
    // Points and title are stored before the code is looked at, so a refused exchange still
    // updates both.
    g_state.points = {msg._jf(), msg._historyjf()};
    g_state.title = titleText(FindChengHaoInfo(msg._historyjf()));
    if (msg._code() != 0) {
        pushMsg(sysMsgIdOfCode(kExchanged, msg._code()));
        return;
    }
    // With _uiret 0 and the shop already open, the reply ends here: the new points are stored, but
    // no message appears and nothing is redrawn.
    if (msg._uiret() == 0 && shopPage().isOpen()) return;
    pushMsg(kExchanged);
    // The rebuild must come before the subtraction. A limit of 5 with 2 exchanged then gives 3 for
    // every reply, where subtracting from the old figures would give 3, then 1.
    rebuildGoods();
    rebuildPairs();
    if (msg.infos_size() > 0) {
        for (const auto& info : msg.infos()) {
            bool found = false;
            for (JiFenGoods& g : g_state.goods) {
                if (g.itemID != info.itemid()) continue;
                g.daytime -= info.times();
                found = true;
            }
            // The pairs were copied from the goods above, so the same count is taken off here as
            // well; these are the figures the shop rows show.
            for (JiFenPair& pair : g_state.pairs) {
                if (pair.tbl1.itemID == info.itemid()) pair.tbl1.daytime -= info.times();
                if (pair.tbl2 && pair.tbl2->itemID == info.itemid())
                    pair.tbl2->daytime -= info.times();
            }
            if (!found)
                engine::logWarn(kTag, "7-73: goods ", info.itemid(),
                                " has no row; its count is skipped");
        }
        if (shopPage().isOpen()) {
            buildShopList(1);
            showShopLabels();
            // The main screen keeps its own points label, which is updated along with the shop's.
            if (engine::Text* label = duelMainPointsLabel())
                label->setString(std::to_string(g_state.points._Jf));
        }
    }
    // With the shop closed and the main screen up, the reply refreshes the points there, calls the
    // main screen's payout function and starts its countdown again.
    if (!shopPage().isOpen() && getDaoHuMainNode()) {
        if (engine::Text* label = duelMainPointsLabel())
            label->setString(std::to_string(g_state.points._Jf));
        Daohu_Main_JiFenFaFang();
        DaoJiShi(
            getDaoHuMainNode(),
            getDaoHuMainNode() ? FindWidByTagEx(getDaoHuMainNode(), kDuelMainCountDown) : nullptr,
            kRewardRestart, 1, getMain_JiFen_Num());
    }
}

// Sends just the goods id, which has to fit in 32 bits. Points and limits are not touched here;
// they change when a 7-73 brings new figures.
void DoIt(int64_t itemId) {
    netData::stQueryRaceJFexchange ask;
    ask.set__itemid(static_cast<int32_t>(itemId));
    send_msg(make_cmd(7, 72), ask);
}

// Returns the last title whose need is met, 0 for none. With needs of 100, 300 and 600, 50 points
// give 0, 300 give 2 and 600 give 3. The needs must rise from row to row, since the search stops
// at the first one above the points.
int64_t FindChengHaoInfo(int64_t points) {
    const int64_t n = titleCount();
    for (int64_t i = 1; i <= n; ++i) {
        const DataRow* row = titleRow(i);
        if (row && row->integer("needPoint") > points) return i - 1;
    }
    return n;
}

engine::Node* UI_DaoHu_JiFen_Shop() {
    if (shopPage().isOpen()) return nullptr;
    engine::Layout* root = shopPage().open("the points shop does not open");
    if (!root) return nullptr;
    shopPage().onTap(kShopClose, CloseUI_DaoHu_JiFen_Shop,
                     {.enableTouch = true, .sound = playButtonSound});
    // Opening sends no request; the list is built from the pairs already held, and is empty if
    // there are none.
    buildShopList(1);
    showShopLabels();
    shopPage().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "积分商店打开音效",
                     ScreenSlot::TimerEnd::NextTick);
    return root;
}

void CloseUI_DaoHu_JiFen_Shop() {
    if (!shopPage().isOpen()) return;
    if (auto* list = shopPage().find<engine::Widget>(kShopList)) Cls_MMR_ListView(list);
    shopPage().close();
}

// No caller: the shop shows one pair per row.
void UpdateUI_DaoHu_JiFen_Shop_TwoPairs() {
    if (!shopPage().isOpen()) return;
    buildShopList(2);
    showShopLabels();
}

engine::Node* UI_DaoHu_ChengHao_Info(int64_t points) {
    if (titlePage().isOpen()) return nullptr;
    engine::Layout* root = titlePage().open("the points titles do not open");
    if (!root) return nullptr;
    titlePage().onTap(kTitleClose, CloseUI_DaoHu_ChengHao_Info,
                      {.enableTouch = true, .sound = playButtonSound});
    titlePage().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "积分称号打开音效",
                      ScreenSlot::TimerEnd::NextTick);
    const int64_t index = FindChengHaoInfo(points);
    const int64_t n = titleCount();
    // The last title has nothing after it, so it gets a layout of its own. The test for n > 0
    // keeps an empty table out of this branch, where index and count would both be 0 and seem to
    // match.
    if (index >= kAllTitlesIndex || (index == n && n > 0)) {
        g_state.current = sumTo(n);
        if (engine::Node* panel = titlePage().find(kTitleNextPanel)) panel->setVisible(false);
        if (engine::Node* current = titlePage().find(kTitleCurrent)) current->setVisible(false);
        if (auto* top = titlePage().need<engine::Text>(kTitleTop)) {
            top->setVisible(true);
            top->setString(titleText(std::min(index, n)));
            top->setTextHorizontalAlignment(engine::TextHAlignment::Center);
            top->setColor(g_color.BightOrange);
            top->setFontSize(23);
        }
        lay(kTitleAtk, line("攻击: ", g_state.current.atk), "居中");
        lay(kTitleDef, line("防御: ", g_state.current.def), "居中");
        lay(kTitleLife, line("血量: ", g_state.current.life), "居中");
        return root;
    }
    if (engine::Node* top = titlePage().find(kTitleTop)) top->setVisible(false);
    // If rows 1 to 3 add 10, 20 and 30 attack, a player at title 2 has 30 now, the next title
    // brings 30 more, and the total kept for it is 60.
    g_state.current = sumTo(index);
    const Bonus increase = bonusOf(titleRow(index + 1));
    g_state.next = {g_state.current.atk + increase.atk, g_state.current.def + increase.def,
                    g_state.current.life + increase.life};
    lay(kTitleCurrent, run(g_rich_color.BightOrange, 20, RichText_Escape(titleText(index))), "");
    lay(kTitleAtk, line("攻击: ", g_state.current.atk), "");
    lay(kTitleDef, line("防御: ", g_state.current.def), "");
    lay(kTitleLife, line("血量: ", g_state.current.life), "");
    const DataRow* next = titleRow(index + 1);
    lay(kTitleNext,
        run(g_rich_color.BightOrange, 20,
            RichText_Escape(titleText(index + 1)) + "(" +
                std::to_string(next ? next->integer("needPoint") : 0) + "积分)"),
        "");
    // Shows the present value followed by the gain in green, such as 30 and +30, not the total
    // after the gain.
    auto grow = [](const char* label, int64_t now, int64_t add) {
        return line(label, now) + run(g_rich_color.Green, 20, "+" + std::to_string(add));
    };
    lay(kTitleNextAtk, grow("攻击: ", g_state.current.atk, increase.atk), "");
    lay(kTitleNextDef, grow("防御: ", g_state.current.def, increase.def), "");
    lay(kTitleNextLife, grow("血量: ", g_state.current.life, increase.life), "");
    return root;
}

void CloseUI_DaoHu_ChengHao_Info() {
    if (!titlePage().isOpen()) return;
    g_state.current = {};
    g_state.next = {};
    titlePage().close();
}

// Drops points, title, goods and pairs together; they stay empty until the next reply fills them.
// Open popups are not closed.
void resetDuelPoints() { g_state = State(); }

}  // namespace client
