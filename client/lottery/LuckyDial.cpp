/*
 * Runs the lucky wheel page and its reward popup. CallBack_28_207 opens the page, whose data sit
 * in one static Wheel. A spin goes from spinTap through sendLuckyMsg to CallBack_28_211, which
 * either plays coin, pointer turn and coast in sequence or shows the popup at once; the spin
 * buttons stay disabled in between. The three tabs share one list: state().rows is filled first,
 * then rebuildList has initControlPlayer draw each row by its type. The countdown closes the page
 * at zero. loadLuckyDialModule has to bind the replies before they arrive.
 */
#include "client/lottery/LuckyDial.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>

#include "about_activities_2.pb.h"
#include "about_logic_3.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/DropsManager.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/FaBaoLooks.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
constexpr int kRankingTab = 1, kRewardTab = 2, kExchangeTab = 3;
constexpr int kRankRewards = 10;
// The pointer: 500 degrees a second to A + 360, then a coast losing 300 degrees a second each
// second, which comes to rest 412.5 degrees further on.
constexpr double kTurnSpeed = 500, kCoastLoss = 300, kCoastDistance = 412.5;
// Position p has its turning target at 30p + 265 + 360 degrees, so neighbouring positions lie 30
// degrees apart and twelve of them fill the circle.
constexpr double kDegreesPerPrize = 30, kTargetBase = 265;
// The coin: from halfway to the centre in 1 s.
constexpr double kCoinStart = 0.5, kCoinSpeed = 0.5;
constexpr double kGlowSpeed = 180;
constexpr float kPrizeCellScale = 0.7f;
// Read at rank - 1, so initControlPlayer checks for ranks 1 to 3 before it touches the array.
constexpr const char* kMedals[3] = {"res/UIEditor/zerarurezudare/luckydial/ld_medal1.png",
                                    "res/UIEditor/zerarurezudare/luckydial/ld_medal2.png",
                                    "res/UIEditor/zerarurezudare/luckydial/ld_medal3.png"};
// Read at rank - 1 for ranks 1 to 10. Raising kRankRewards above 10 would give rows with an empty
// condition line, because initControlPlayer stops at 10 as well.
constexpr const char* kNumerals[10] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
constexpr const char* kNoRank = "暂无排名";
constexpr const char* kUsableCaption = "当前可用积分（兑换只消耗可用积分）：";

ScreenSlot& page() {
    static ScreenSlot slot("幸运转盘01", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("lucky wheel widget"),
                                          .tap = {.enableTouch = true, .sound = nullptr}});
    return slot;
}
ScreenSlot& popup() {
    static ScreenSlot slot(kLuckyDialRewardLayout, {.logTag = kTag,
                                                    .namedLookups = true,
                                                    .missing = SlotMissingLine::isMissing("wheel reward widget"),
                                                    .tap = {.enableTouch = true}});
    return slot;
}

// All that one opening of the wheel knows; UI_LuckyDial replaces it whole, so nothing of an
// earlier opening shows through.
struct Wheel {
    LuckyDialView view;
    // What the list shows now, on whichever tab. The last ranking is kept apart in view.ranking,
    // because the reward tab needs it while these rows hold something else.
    std::vector<LuckyDial_Row> rows;
    // The last whole second the countdown wrote.
    int64_t shownSecond = -1;
};
Wheel& state() {
    static Wheel w;
    return w;
}
// Kept outside Wheel on purpose of lifetime: opening the page resets the Wheel, and the event's
// state has to outlast that.
bool& eventOpen() {
    static bool open = true;
    return open;
}

struct Reward {
    // Runs parallel to points: icons[i] starts its flight to the bag at the world position
    // points[i], so both lists must grow together.
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    std::function<void()> onAgain, onClose;
};
Reward& reward() {
    static Reward r;
    return r;
}

engine::Node* need(int tag) { return page().need(tag); }

void setText(int tag, const std::string& text) {
    if (auto* label = page().need<engine::Text>(tag)) label->setString(text);
}
void show(int tag, bool shown) {
    if (engine::Node* n = need(tag)) n->setVisible(shown);
}

// Reads "id:n" strictly: both halves must be whole numbers with nothing left over. "12:3" gives
// {12, 3}, while "12:", "12:3x", "1:2:3" and a number too large for 64 bits give nothing.
std::optional<std::pair<int64_t, int64_t>> readPair(std::string_view pair) {
    const size_t colon = pair.find(':');
    if (colon == std::string_view::npos) return std::nullopt;
    int64_t id = 0, count = 0;
    const std::string_view a = pair.substr(0, colon), b = pair.substr(colon + 1);
    auto [pa, ea] = std::from_chars(a.data(), a.data() + a.size(), id);
    auto [pb, eb] = std::from_chars(b.data(), b.data() + b.size(), count);
    if (ea != std::errc() || eb != std::errc() || pa != a.data() + a.size() || pb != b.data() + b.size() || a.empty() ||
        b.empty())
        return std::nullopt;
    return std::pair{id, count};
}

// The prizes of "id:n|id:n|…", the pairs as written; a pair that does not read is skipped.
std::vector<LuckyDial_Prize> readPrizes(const std::string& text) {
    std::vector<LuckyDial_Prize> out;
    size_t at = 0;
    // The bound includes at == size, so a text ending in a bar yields one last empty pair, which
    // is warned about and skipped. An empty text gives no prizes and no warning.
    while (at <= text.size() && !text.empty()) {
        const size_t bar = std::min(text.find('|', at), text.size());
        const std::string pair = text.substr(at, bar - at);
        if (readPair(pair)) {
            const size_t colon = pair.find(':');
            // The index counts accepted pairs, not written ones: "101:2|bad|102:1" makes 101
            // position 1 and 102 position 2. The position picks both the slot and the pointer's
            // angle, so a skipped pair moves the later prizes up by one.
            out.push_back({pair.substr(0, colon), pair.substr(colon + 1), static_cast<int>(out.size()) + 1});
        } else {
            engine::logWarn(kTag, "lucky wheel prize \"", pair, "\" is not an id and a count; skipped");
        }
        at = bar + 1;
    }
    return out;
}

const DataRow* configRow() {
    const DataTable* table = findDataTable(kLuckConfigTable);
    const DataRow* row = table ? table->row(1) : nullptr;
    if (!row) engine::logWarn(kTag, kLuckConfigTable, " has no row 1; the wheel's costs read 0 and it has no prizes");
    return row;
}

struct PointRow {
    int64_t point = 0;
    std::string itemprize;
};
std::vector<PointRow> pointRows() {
    std::vector<PointRow> out;
    const DataTable* table = findDataTable(kLuckyPointTable);
    if (!table) return out;
    // Row ids must run from 1 without a gap, as the first missing id ends the list: ids 1, 2 and 4
    // give two rows. Entry i of the result is therefore table row i + 1, which the exchange button
    // relies on.
    for (int64_t i = 1;; ++i) {
        const DataRow* r = table->row(i);
        if (!r) break;
        out.push_back({r->integer("point"), r->text("itemprize")});
    }
    return out;
}

// The reward of a rank: the "id:n" of each line of main 44 and that sub id.
std::vector<std::pair<int64_t, int64_t>> rankRewards(int64_t rank) {
    std::vector<std::pair<int64_t, int64_t>> out;
    const DataTable* table = findDataTable(kEventLineTable);
    bool any = false;
    if (table) {
        // Scans the whole table because one rank may have several lines; each readable one adds a
        // cell. An unreadable line still counts as found, so it brings its own warning and not the
        // one for a rank without lines.
        for (const auto& [id, r] : table->rows) {
            if (r.integer("mainId") != kLuckyDialRankMain || r.integer("subId") != rank) continue;
            any = true;
            if (auto pair = readPair(r.text("awardItem"))) {
                out.push_back(*pair);
            } else {
                engine::logWarn(kTag, "rank reward line ", id, " \"", r.text("awardItem"), "\" does not read; skipped");
            }
        }
    }
    if (!any) engine::logWarn(kTag, "no reward line of main ", kLuckyDialRankMain, " for rank ", rank);
    return out;
}

engine::Ref<CBagCell> prizeCell(int64_t id, int64_t count, float scale) {
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(id);
    cell->setTouchEvent();
    if (cell->num()) cell->num()->setString(std::to_string(count));
    cell->setNumVisible(true);
    cell->setScale(scale);
    return cell;
}

// Disabled by sendLuckyMsg when a spin is asked for. Each way a handled reply can end must enable
// them again: refusal, no item, popup at once, or the end of the coast.
void setSpinButtons(bool enabled) {
    for (int tag : {kLDOne, kLDTen, kLDFifty})
        if (auto* b = page().need<engine::Widget>(tag)) b->setEnabled(enabled);
}

engine::Widget* list() { return page().need<engine::Widget>(kLDList); }

ListItemModule& rowModule() {
    static ListItemModule module(kLuckyDialRowLayout, [](engine::Widget* node, int index) {
        // List indexes start at 1 and the rows at 0. The rows are looked up at each call, not
        // captured, so the module keeps working after state().rows is replaced.
        const auto& rows = state().rows;
        if (index >= 1 && index <= static_cast<int>(rows.size()))
            initControlPlayer(node, rows[static_cast<size_t>(index - 1)]);
    });
    return module;
}

// Draws from state().rows, so the caller has to set those first. The old items are cleared before
// the list is filled again.
void rebuildList() {
    engine::Widget* view = list();
    if (!view) return;
    Cls_MMR_ListView(view);
    MMR_ListView_Plus(view, ListView_LuckyDial_Item, 1, ListData(state().rows), 0, 1, 0);
}

std::string mainRoleName() {
    const Actor_Data* me = Player_GetPlayers();
    return me ? me->Name : std::string();
}

// Finds the player by name in the last ranking received, or null when unranked or before a ranking
// has come. The pointer leads into view.ranking and dies when that is replaced or cleared.
const LuckyDial_Row* ownRow() {
    const std::string name = mainRoleName();
    for (const LuckyDial_Row& r : state().view.ranking)
        if (r.name == name) return &r;
    return nullptr;
}

void highlight(int tab) {
    for (int t = 1; t <= 3; ++t) {
        if (engine::Node* b = need(kLDTabs[t - 1])) b->setColor(t == tab ? g_color.White : g_color.Gray);
        show(kLDTabBackgrounds[t - 1], t == tab);
    }
}

// Only asks; the list is filled later, when UpdateUI_LuckyDialRank is handed the entries.
void askRanking() {
    netData::stQueryRank m;
    m.set__type(kLuckyDialRankType);
    send_msg(make_cmd(22, 4), &m);
}

// One label serves two totals: points ever earned on the ranking tab and points left to spend on
// the exchange tab. The reward tab writes nothing, since switchTab hides the label there.
void drawPoints() {
    const LuckyDialView& v = state().view;
    if (v.tab == kRankingTab) setText(kLDPoints, std::to_string(v.historyPoints));
    if (v.tab == kExchangeTab) setText(kLDPoints, std::to_string(v.usablePoints));
}

void switchTab(int tab) {
    LuckyDialView& v = state().view;
    // A tap on the tab already shown stops here, so it neither asks for the ranking again nor
    // rebuilds the list.
    if (tab == v.tab) return;
    v.tab = tab;
    highlight(tab);
    // The ranking tab leaves its rows and caption to the reply, so the tab is set before asking:
    // UpdateUI_LuckyDialRank redraws the list only while v.tab is the ranking tab.
    if (tab == kRankingTab) {
        show(kLDPoints, true);
        drawPoints();
        askRanking();
        return;
    }
    show(kLDOwnRank, false);
    show(kLDEmpty, false);
    std::vector<LuckyDial_Row> rows;
    if (tab == kRewardTab) {
        // These rows carry just a rank and type 2; initControlPlayer looks up the rewards for the
        // rank while drawing.
        for (int rank = 1; rank <= kRankRewards; ++rank) rows.push_back({rank, "玩家", 0, 2});
        if (const LuckyDial_Row* own = ownRow()) {
            setText(kLDCaption, own->name);
            setText(kLDOwnRank, std::to_string(own->rank));
            show(kLDOwnRank, true);
        } else {
            setText(kLDCaption, kNoRank);
        }
        show(kLDPoints, false);
    } else {
        setText(kLDCaption, kUsableCaption);
        // The row's rank is the point table's row id, i + 1, which the exchange button later sends
        // as the type of its request.
        const auto points = pointRows();
        for (size_t i = 0; i < points.size(); ++i)
            rows.push_back({static_cast<int64_t>(i + 1), "玩家", points[i].point, 3});
        show(kLDPoints, true);
        drawPoints();
    }
    state().rows = std::move(rows);
    rebuildList();
}

// The countdown text of whole days, hours, minutes and seconds.
void drawCountdown(int64_t left) {
    auto number = [](int64_t n) { return faBaoRun(g_rich_color.Orange, std::to_string(n)); };
    auto unit = [](const char* u) { return faBaoRun(g_rich_color.Green, u); };
    // Each unit is cut down by the next larger one, except the days. 93784 seconds read 1 day, 2
    // hours (26 % 24), 3 minutes (1563 % 60) and 4 seconds.
    if (engine::Node* label = need(kLDCountdown)) {
        MMR_EditRichText_Plus(label, faBaoRun(g_rich_color.Blue, "剩余时间：") + number(left / 86400) + unit("天") +
                                         number(left / 3600 % 24) + unit("小时") + number(left / 60 % 60) +
                                         unit("分钟") + number(left % 60) + unit("秒"));
    }
}

void startCountdown() {
    drawCountdown(static_cast<int64_t>(state().view.secondsLeft));
    // Remembers the second just drawn, so the timer rewrites the label only when the whole second
    // changes and not on each tick.
    state().shownSecond = static_cast<int64_t>(state().view.secondsLeft);
    page().timer(
        [](double dt) {
            if (!page().isOpen()) return false;
            double& left = state().view.secondsLeft;
            // The time stays a double so that fractions of a second add up across ticks; the floor
            // at 0 keeps the countdown from going negative.
            left = std::max(0.0, left - dt);
            const auto second = static_cast<int64_t>(left);
            if (second != state().shownSecond) {
                state().shownSecond = second;
                drawCountdown(second);
            }
            // Reaching zero closes the page. A wheel opened with no time left is closed by the
            // first tick.
            if (left <= 0) {
                CloseUI_LuckyDial();
                return false;
            }
            return true;
        },
        "活动倒计时", ScreenSlot::TimerEnd::NextTick);
}

// Declared ahead because the calls form a loop: a spin ends in openReward, whose again button
// starts spinTap.
void spinTap(int kind);

void openReward() {
    // Copied into the callback, so again repeats the kind of this spin whatever view.kind holds by
    // then.
    const int kind = state().view.kind;
    PushUI(UI_LuckyDialReward(state().view.won, [kind] { spinTap(kind); }, nullptr));
}

engine::Node* pointer() { return need(kLDPointer); }

// Carries the pointer from the turning target to rest, slowing on each tick. The speed lives in a
// shared_ptr because it has to last from one tick to the next.
void coast(double rest) {
    auto speed = std::make_shared<double>(kTurnSpeed);
    page().timer(
        [speed, rest](double dt) {
            engine::Node* p = pointer();
            if (!page().isOpen() || !p) return false;
            *speed = std::max(0.0, *speed - kCoastLoss * dt);
            // Capped at the rest angle, as other tick lengths would make the sum differ a little
            // from 412.5.
            const double angle = std::min(rest, p->getRotation() + *speed * dt);
            if (*speed > 0 && angle < rest) {
                p->setRotation(static_cast<float>(angle));
                return true;
            }
            // Whether the speed or the distance ran out first, the pointer is set to the exact
            // rest angle, so it stops on the prize at any frame rate.
            p->setRotation(static_cast<float>(rest));
            openReward();
            setSpinButtons(true);
            return false;
        },
        "转动", ScreenSlot::TimerEnd::NextTick);
}

// First part of the turn, at constant speed. It expects the pointer at 0, where initPointer puts
// it: position 1 then turns to 30 + 265 + 360 = 655 degrees in about 1.3 seconds. From an earlier
// rest angle, already past 655, the first tick would jump straight to the target.
void turnPointer(int position) {
    const double target = position * kDegreesPerPrize + kTargetBase + 360;
    page().timer(
        [target, position](double dt) {
            engine::Node* p = pointer();
            if (!page().isOpen() || !p) return false;
            const double angle = p->getRotation() + kTurnSpeed * dt;
            if (angle < target) {
                p->setRotation(static_cast<float>(angle));
                return true;
            }
            // Set to the exact target so that the coast has its full 412.5 degrees ahead, without
            // the overshoot of the last tick.
            p->setRotation(static_cast<float>(target));
            coast(luckyDialRestAngle(position));
            return false;
        },
        "幸运转盘指针转动", ScreenSlot::TimerEnd::NextTick);
}

// Goes through world space because the two nodes may have different parents, whose positions
// cannot be compared directly.
engine::Vec2 centreOfIn(engine::Node* node, engine::Node* space) {
    const engine::Size s = node->getContentSize();
    return space->convertToNodeSpace(node->convertToWorldSpace({s.width / 2, s.height / 2}));
}

void moveCoin(int position) {
    engine::Node* wheel = need(kLDWheel);
    engine::Node* centre = need(kLDCentre);
    // The coin starts from the price of the button that was tapped, so view.kind must still be
    // that of the spin being answered.
    const int costTag = state().view.kind == 1 ? kLDOneCost : state().view.kind == 2 ? kLDTenCost : kLDFiftyCost;
    engine::Node* cost = need(costTag);
    // Without one of these parts the coin is left out and the pointer turns at once, so the spin
    // still reaches its reward.
    if (!wheel || !centre || !cost) {
        turnPointer(position);
        return;
    }
    const engine::Vec2 to = centreOfIn(centre, wheel);
    const engine::Vec2 from = centreOfIn(cost, wheel);
    // Removes a coin left from an earlier flight, so that at most one carries the tag.
    wheel->removeChildByTag(kLDCoinTag);
    engine::Ref<engine::ImageView> coin = engine::ImageView::create(kLDCoinImage);
    coin->setAnchorPoint({0.5f, 0.5f});
    auto k = std::make_shared<double>(kCoinStart);
    auto place = [to, from](engine::Node* c, double f) {
        // f is the share of the way still to go: 1 is the price, 0 the centre. With the price at x
        // 100 and the centre at 200, the starting 0.5 gives 150.
        c->setPosition(to.x - static_cast<float>(f) * (to.x - from.x), to.y - static_cast<float>(f) * (to.y - from.y));
    };
    place(coin.get(), *k);
    wheel->addChild(coin.get(), 5, kLDCoinTag);
    // The timer holds a handle and checks it on each tick, since the coin may be taken off the
    // wheel before the flight is over.
    engine::NodeHandle held(coin.get());
    page().timer(
        [k, place, held, position](double dt) {
            engine::Node* c = held.get();
            if (!page().isOpen() || !c) return false;
            *k = std::max(0.0, *k - kCoinSpeed * dt);
            place(c, *k);
            if (*k > 0) return true;
            c->removeFromParent();
            turnPointer(position);
            return false;
        },
        "元宝移动动画", ScreenSlot::TimerEnd::NextTick);
}

// Also reached from the popup's again button, so it checks for itself that the page is open. Once
// the event has ended, a notice comes up and no request is sent.
void spinTap(int kind) {
    if (!page().isOpen()) return;
    if (!eventOpen()) {
        PushUI(UI_FuBen_Trips(faBaoRun(g_rich_color.Orange, "活动已结束"), nullptr, nullptr));
        return;
    }
    // Set before sending, because sendLuckyMsg takes the kind from here; moveCoin and openReward
    // read it again when the reply is in.
    state().view.kind = kind;
    sendLuckyMsg();
}

void toggleInfo() {
    LuckyDialView& v = state().view;
    v.panelShown = !v.panelShown;
    show(kLDInfoPanel, v.panelShown);
}

// The prizes into the wheel's slots; the slot of position p stands where the pointer rests.
void placePrizes() {
    const auto& prizes = state().view.prizes;
    for (const LuckyDial_Prize& p : prizes) {
        // A prize beyond the last slot is not drawn but stays in view.prizes, so it keeps its
        // position there.
        if (p.index > kLDSlots) {
            engine::logWarn(kTag, "lucky wheel prize ", p.index, " has no slot on the wheel");
            continue;
        }
        engine::Node* slot = need(kLDFirstSlot + p.index - 1);
        if (!slot) continue;
        // Emptied first, so that placing the prizes again does not stack a second cell on the
        // first.
        slot->removeAllChildren();
        const auto pair = readPair(p.itemid + ":" + p.itemcount);
        if (!pair) continue;
        engine::Ref<CBagCell> cell = prizeCell(pair->first, pair->second, kPrizeCellScale);
        const engine::Size s = slot->getContentSize();
        cell->setAnchorPoint({0.5f, 0.5f});
        cell->setPosition(s.width / 2, s.height / 2);
        slot->addChild(cell.get());
    }
}

engine::Node* rewardPart(int tag) { return popup().need(tag); }

}  // namespace

engine::Node* UI_LuckyDial(int64_t pool, double secondsLeft, std::optional<int64_t> usablePoints,
                           int64_t historyPoints) {
    // Only one wheel at a time: a second call returns null and leaves the open page and its data
    // alone.
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the lucky wheel does not open");
    if (!root) return nullptr;
    page().onTap(kLDInfo, toggleInfo);
    page().onTap(kLDInfoLayer, [] {
        state().view.panelShown = false;
        show(kLDInfoPanel, false);
    });
    page().onTap(kLDOne, [] { spinTap(1); });
    page().onTap(kLDTen, [] { spinTap(2); });
    page().onTap(kLDFifty, [] { spinTap(3); });
    for (int t = 1; t <= 3; ++t) page().onTap(kLDTabs[t - 1], [t] { switchTab(t); });
    page().onTap(kLDClose, CloseUI_LuckyDial);
    // Reset only once the page has opened, so a failed opening leaves the old data as they were.
    // It must come before the table values are stored and before InitUI_LuckyDial, which draws
    // from them.
    state() = Wheel{};
    LuckyDialView& v = state().view;
    if (const DataRow* row = configRow()) {
        v.oneCost = row->integer("OneTimeYB");
        v.tenCost = row->integer("TenTimeYB");
        v.fiftyCost = row->integer("FiftyTimeYB");
        v.prizes = readPrizes(row->text("awardItem"));
    }
    v.pool = pool;
    v.secondsLeft = std::max(0.0, secondsLeft);
    // An absent total counts as 0 usable points.
    v.usablePoints = usablePoints.value_or(0);
    v.historyPoints = historyPoints;
    InitUI_LuckyDial();
    askRanking();
    return root;
}

// Draws the page from view, which UI_LuckyDial has to fill beforehand. The list starts empty, with
// the caption for an unranked player, until the ranking arrives.
void InitUI_LuckyDial() {
    if (!page().isOpen()) return;
    const LuckyDialView& v = state().view;
    highlight(kRankingTab);
    show(kLDOwnRank, false);
    setText(kLDCaption, kNoRank);
    setText(kLDOneCost, std::to_string(v.oneCost));
    setText(kLDTenCost, std::to_string(v.tenCost));
    setText(kLDFiftyCost, std::to_string(v.fiftyCost));
    setText(kLDPool, std::to_string(v.pool));
    setText(kLDPoints, std::to_string(v.historyPoints));
    show(kLDInfoPanel, false);
    // Puts the pivot on the middle of the pointer's edge at y 0, so the pointer swings around that
    // end and not around its own middle.
    if (engine::Node* p = pointer()) p->setAnchorPoint({0.5f, 0});
    state().rows.clear();
    rebuildList();
    placePrizes();
    startCountdown();
}

void UpdateUI_LuckyDial() {
    if (!page().isOpen()) return;
    setText(kLDPool, std::to_string(state().view.pool));
    drawPoints();
}

void CloseUI_LuckyDial() {
    if (!page().isOpen()) return;
    // The list is cleared while the page is still open, since list() finds it through the page.
    if (engine::Widget* view = list()) Cls_MMR_ListView(view);
    state().view.tab = kRankingTab;
    state().view.panelShown = false;
    state().view.ranking.clear();
    page().close();
}

void SetVisibleUI_LuckyDial(bool on) { page().setVisible(on); }
std::optional<bool> GetVisibleUI_LuckyDial() { return page().visible(); }

std::vector<LuckyDial_RankData>& lastRankList() {
    static std::vector<LuckyDial_RankData> list;
    return list;
}

const std::vector<LuckyDial_RankData>& luckyDialRankList() { return lastRankList(); }

void UpdateUI_LuckyDialRank(const std::vector<LuckyDial_RankData>& list) {
    // Stored even while the wheel is closed, so luckyDialRankList returns the last ranking at any
    // time.
    lastRankList() = list;
    if (!page().isOpen()) return;
    LuckyDialView& v = state().view;
    const std::string me = mainRoleName();
    std::vector<LuckyDial_Row> rows;
    rows.reserve(list.size());
    const LuckyDial_RankData* own = nullptr;
    for (const LuckyDial_RankData& e : list) {
        // Rows take the current tab as their type. On the ranking tab that is 1, the type
        // initControlPlayer draws as a ranking row.
        rows.push_back({e.rank, e.name, e.gold, v.tab});
        // The first entry with the player's name wins, should a name occur twice.
        if (!own && e.name == me) {
            own = &e;
            setText(kLDOwnRank, std::to_string(e.rank));
        }
    }
    // Kept before the tab check, so that a ranking arriving on another tab is still there for
    // ownRow. It is a copy because rows is moved into the list below.
    v.ranking = rows;
    show(kLDEmpty, list.empty());
    if (v.tab != kRankingTab) return;
    if (own) {
        setText(kLDCaption, own->name);
        show(kLDOwnRank, true);
    } else {
        setText(kLDCaption, kNoRank);
        show(kLDOwnRank, false);
        show(kLDPoints, true);
    }
    state().rows = std::move(rows);
    rebuildList();
}

void g_ActivityIsOpen(bool open) { eventOpen() = open; }
bool luckyDialOpen() { return eventOpen(); }
// Puts the statics back to their starting values. It closes neither the page nor the popup.
void resetLuckyDial() {
    eventOpen() = true;
    lastRankList().clear();
    state() = Wheel{};
    reward() = Reward{};
}

void sendLuckyMsg() {
    netData::stQueryLuckComposeOperate m;
    m.set_type(state().view.kind);
    send_msg(make_cmd(28, 210), &m);
    // Stays off until CallBack_28_211 or the end of the coast enables the buttons again, so a
    // second tap cannot start a spin while one is under way.
    setSpinButtons(false);
}

// Needed between spins, as turnPointer moves on from the current rotation; the popup calls it when
// it is left.
void initPointer() {
    if (!page().isOpen()) return;
    if (engine::Node* p = pointer()) p->setRotation(0);
}

void CallBack_28_207(const netData::stLuckComposeUIBack& msg) {
    // A map error of 1 brings a message in place of the wheel; the rest of the reply is then not
    // read.
    if (msg.maperror() == 1) {
        pushMsg(kLuckyDialMapMsg);
        return;
    }
    PushUI(UI_LuckyDial(msg.luckpoolyb(), msg.lefttime(),
                        msg.has_mypoint() ? std::optional<int64_t>(msg.mypoint()) : std::nullopt, msg.historypoint()));
}

void CallBack_28_209(const netData::stQueryLuckComposePointPrize_Ret& msg) {
    if (!page().isOpen()) return;
    // Any code but 0 is a refusal: the points stay as they are, and a message shows only if the
    // code maps to one.
    if (msg.thecode() != 0) {
        if (const std::optional<int> id = sysMsgIdOfCode(kLuckyDialRefusedBase, msg.thecode())) pushMsg(*id);
        return;
    }
    state().view.usablePoints = msg.mypoint();
    UpdateUI_LuckyDial();
}

void CallBack_28_211(const netData::stQueryLuckComposeOperate_Ret& msg) {
    // A reply that comes after the page was closed is dropped, popup included.
    if (!page().isOpen()) return;
    LuckyDialView& v = state().view;
    if (msg.thecode() != 0) {
        // Code 1 is refused without a message; other codes show one if they map to it. Either way
        // the buttons come back, since no animation follows that would enable them.
        if (msg.thecode() != 1)
            if (const std::optional<int> id = sysMsgIdOfCode(kLuckyDialRefusedBase, msg.thecode())) pushMsg(*id);
        setSpinButtons(true);
        return;
    }
    v.won.clear();
    for (const auto& item : msg.mygetitems()) v.won.push_back({item.itemid(), item.itemcount()});
    v.matched.reset();
    if (!v.won.empty()) {
        const std::string id = std::to_string(v.won[0].itemid), count = std::to_string(v.won[0].itemcount);
        for (const LuckyDial_Prize& p : v.prizes) {
            // Compared as text with the pair as the table writes it, so an entry "0101:2" would
            // not match item 101 with count 2. The count must agree too, and of equal prizes the
            // first gives the position.
            if (p.itemid == id && p.itemcount == count) {
                v.matched = p.index;
                break;
            }
        }
    }
    if (v.won.empty()) {
        engine::logWarn(kTag, "28-211: a spin with no item; nothing to show");
        setSpinButtons(true);
    } else if (v.won.size() == 1 && v.matched) {
        moveCoin(*v.matched);
    } else {
        // Several items, or one that no prize of the wheel names: the popup at once.
        openReward();
        setSpinButtons(true);
    }
    // The totals are stored and drawn at once in all cases, also while the coin and the pointer
    // are still moving.
    v.pool = msg.luckpoolyb();
    v.usablePoints = msg.mypoint();
    v.historyPoints = msg.historypoint();
    UpdateUI_LuckyDial();
}

void loadLuckyDialModule() {
    bindMsg(28, 207, CallBack_28_207, {"CallBack_28_207", "lottery"});
    bindMsg(28, 209, CallBack_28_209, {"CallBack_28_209", "lottery"});
    bindMsg(28, 211, CallBack_28_211, {"CallBack_28_211", "lottery"});
}

// Covers the columns that UI_LuckyDial and pointRows read; the names here must match the ones used
// there.
void declareLuckyDialFields() {
    declareTableFields(kLuckConfigTable, {{"OneTimeYB", FieldType::Integer},
                                          {"TenTimeYB", FieldType::Integer},
                                          {"FiftyTimeYB", FieldType::Integer},
                                          {"awardItem", FieldType::Text}});
    declareTableFields(kLuckyPointTable, {{"point", FieldType::Integer}, {"itemprize", FieldType::Text}});
}

ListView_ItemFUNs ListView_LuckyDial_Item() { return rowModule().functions(); }
engine::Widget* UI_LuckyDialElement(int index, bool circular) { return rowModule().create(index, circular); }
void CloseUI_LuckyDialElement() { rowModule().close(); }
void SetDataUI_LuckyDialElement(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                std::optional<float> spacing) {
    rowModule().setData(data, mode, perRow, spacing);
}
bool UpdateUI_LuckyDialElement(int index) { return rowModule().update(index); }

// Draws one row by its type: 1 ranking, 2 rank reward, 3 point exchange. Each part is set visible
// or hidden on each call, so a node filled before for another type shows nothing of it.
void initControlPlayer(engine::Widget* node, const LuckyDial_Row& row) {
    auto part = [node](int tag) { return FindWidByTag(node, tag, kLuckyDialRowLayout); };
    auto label = [&](int tag, const std::string& text, bool shown) {
        if (auto* t = dynamic_cast<engine::Text*>(part(tag))) {
            t->setString(text);
            t->setColor(g_color.PaleGold);
            t->setVisible(shown);
        }
    };
    const bool ranking = row.type == 1;
    label(kLDRowRank, std::to_string(row.rank), ranking);
    label(kLDRowName, row.name, ranking);
    label(kLDRowValue, std::to_string(row.gold), ranking);
    if (auto* medal = dynamic_cast<engine::ImageView*>(part(kLDRowMedal))) {
        const bool has = ranking && row.rank >= 1 && row.rank <= 3;
        if (has) medal->loadTexture(kMedals[row.rank - 1]);
        medal->setVisible(has);
    }
    engine::Node* slot = part(kLDRowReward);
    // Clears the cells of an earlier filling, which would otherwise lie under the new ones.
    if (slot) slot->removeAllChildren();
    auto* exchange = dynamic_cast<engine::Widget*>(part(kLDRowExchange));
    if (exchange) exchange->setVisible(row.type == 3);
    std::string condition;
    std::vector<std::pair<int64_t, int64_t>> cells;
    if (row.type == 2) {
        // A rank outside 1 to 10 gets no condition text, though its rewards are still looked up.
        if (row.rank >= 1 && row.rank <= 10) condition = "排名第" + std::string(kNumerals[row.rank - 1]) + "可领取";
        cells = rankRewards(row.rank);
    } else if (row.type == 3) {
        const auto points = pointRows();
        // The table is read again here, so the row checks its rank against the current size before
        // indexing.
        if (row.rank >= 1 && row.rank <= static_cast<int64_t>(points.size())) {
            const PointRow& p = points[static_cast<size_t>(row.rank - 1)];
            condition = "积分达到" + std::to_string(p.point) + "可兑换";
            if (auto pair = readPair(p.itemprize)) {
                cells.push_back(*pair);
            } else {
                engine::logWarn(kTag, "point exchange ", row.rank, " \"", p.itemprize, "\" does not read; no cell");
            }
        }
        if (exchange) {
            // Copied for the tap handler, because row belongs to a list that the next tab switch
            // replaces.
            const int64_t rank = row.rank;
            ScreenSlot::bindTap(
                exchange,
                [rank] {
                    netData::stQueryLuckComposePointPrize m;
                    m.set_type(static_cast<int32_t>(rank));
                    send_msg(make_cmd(28, 208), &m);
                },
                {.enableTouch = true});
        }
    }
    label(kLDRowCondition, condition, !ranking);
    if (slot) {
        slot->setVisible(!ranking);
        float x = 0;
        for (auto [id, count] : cells) {
            engine::Ref<CBagCell> cell = prizeCell(id, count, kPrizeCellScale);
            cell->setPosition(x, 0);
            slot->addChild(cell.get());
            // Steps by the scaled width plus a gap of 4. If kSize were 100, the cells would stand
            // at 0, 74 and 148.
            x += CBagCell::kSize * kPrizeCellScale + 4;
        }
    }
}

engine::Node* UI_LuckyDialReward(const std::vector<LuckyDial_Item>& items, std::function<void()> onAgain,
                                 std::function<void()> onClose) {
    if (popup().isOpen()) return nullptr;
    engine::Layout* root = popup().open("the wheel's reward popup does not open");
    if (!root) return nullptr;
    // Emptied before InitUI_LuckyDialReward, which only appends; icons of the last reward would
    // otherwise fly to the bag again.
    reward() = Reward{};
    reward().onAgain = std::move(onAgain);
    reward().onClose = std::move(onClose);
    auto leave = [](bool again) {
        // Taken as a copy, so the callback stays valid even if running it leads to reward() being
        // replaced.
        std::function<void()> then = again ? reward().onAgain : reward().onClose;
        // The order matters. The flight needs the recorded points, and the popup must be closed
        // and the pointer back at 0 before the callback, because again starts a new spin that will
        // want both.
        DropsManager::get_instance().RewardMoveToBag(reward().icons, reward().points);
        CloseUI_LuckyDialReward();
        initPointer();
        // Skipped if the wheel was closed in the meantime, for instance by its countdown.
        if (then && page().isOpen()) then();
    };
    popup().onTap(kLDRAgain, [leave] { leave(true); });
    popup().onTap(kLDRClose, [leave] { leave(false); });
    InitUI_LuckyDialReward(items);
    return root;
}

void InitUI_LuckyDialReward(const std::vector<LuckyDial_Item>& items) {
    if (!popup().isOpen()) return;
    if (auto* title = dynamic_cast<engine::ImageView*>(rewardPart(kLDRTitle))) title->loadTexture(kLDTitleImage);
    // Items beyond the popup's slots are not drawn and do not fly to the bag; with none, no slot
    // is shown.
    const size_t shown = std::min<size_t>(items.size(), kLDRSlots);
    auto fill = [](engine::Node* slot, const LuckyDial_Item& item) {
        slot->removeAllChildren();
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(item.itemid);
        cell->setTouchEvent();
        if (cell->num()) cell->num()->setString(Return_BigNum(static_cast<double>(item.itemcount)));
        cell->setNumVisible(true);
        slot->addChild(cell.get());
        return cell;
    };
    engine::Node* centre = rewardPart(kLDRCentre);
    for (size_t i = 0; i < kLDRSlots; ++i) {
        engine::Node* slot = rewardPart(kLDRFirstSlot + static_cast<int>(i));
        if (!slot) continue;
        // The row of slots is for two items or more; a single one appears in the centre instead.
        slot->setVisible(i < shown && shown > 1);
        if (i >= shown) continue;
        fill(slot, items[i]);
        if (shown > 1) {
            const Item_Base_Data* base = findItemBase(items[i].itemid);
            // An unknown item gets icon 0 and not a missing entry, so that icons and points keep
            // the same length.
            reward().icons.push_back(base ? base->IconID : 0);
            const engine::Size s = slot->getContentSize();
            reward().points.push_back(slot->convertToWorldSpace({s.width / 2, s.height / 2}));
        }
    }
    if (centre) {
        centre->setVisible(shown >= 1);
        if (shown >= 1) {
            fill(centre, items[0]);
            // With a single item the flight starts from the centre. With more, the slots above
            // have already recorded their points, and adding one here would send the first item
            // twice.
            if (shown == 1) {
                const Item_Base_Data* base = findItemBase(items[0].itemid);
                reward().icons.push_back(base ? base->IconID : 0);
                const engine::Size s = centre->getContentSize();
                reward().points.push_back(centre->convertToWorldSpace({s.width / 2, s.height / 2}));
            }
        }
    }
    if (engine::Node* glow = rewardPart(kLDRGlow)) {
        const engine::Size s = glow->getContentSize();
        const engine::Vec2 at = glow->getPosition();
        const engine::Vec2 anchor = glow->getAnchorPoint();
        // The anchor moves to the middle so that the glow spins in place, and the position shifts
        // to make up for it. An anchor of 0, a width of 200 and x 50 give a new x of 150, the same
        // spot on screen.
        glow->setAnchorPoint({0.5f, 0.5f});
        glow->setPosition(at.x + (0.5f - anchor.x) * s.width, at.y + (0.5f - anchor.y) * s.height);
        engine::NodeHandle held(glow);
        popup().timer(
            [held](double dt) {
                engine::Node* g = held.get();
                if (!g) return false;
                // Wrapped at 360 so the angle does not grow while the popup stays open: 350 plus
                // 18 becomes 8. At this speed a full turn takes two seconds.
                g->setRotation(static_cast<float>(std::fmod(g->getRotation() + kGlowSpeed * dt, 360.0)));
                return true;
            },
            "转动特效");
    }
}

void CloseUI_LuckyDialReward() { popup().close(); }
void SetVisibleUI_LuckyDialReward(bool visible) { popup().setVisible(visible); }
std::optional<bool> GetVisibleUI_LuckyDialReward() { return popup().visible(); }
void UpdateUI_LuckyDialReward() {}

const LuckyDialView& luckyDialView() { return state().view; }
const std::vector<LuckyDial_Row>& luckyDialRows() { return state().rows; }
engine::Node* luckyDialRoot() { return page().root(); }
engine::Node* luckyDialRewardRoot() { return popup().root(); }

// The angle at which coast stops, 412.5 past turnPointer's target. Position 1 gives 655 + 412.5 =
// 1067.5, which looks like 347.5 after two full turns. The target in turnPointer uses the same sum
// without the coast, so the two must change together.
double luckyDialRestAngle(int position) {
    return position * kDegreesPerPrize + kTargetBase + 360 + kCoastDistance;
}

}  // namespace client
