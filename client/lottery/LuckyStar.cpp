/*
 * Runs two reward screens, each with five item slots, an amount and buttons that follow the claim
 * state. The first takes its items from 28-213 and its claim flag and time left from 28-214; the
 * second reads items and amount from the configuration tables and learns its claim state from the
 * detail passed to UpdateUI_LuckyStar2. g_stars holds the first screen's flag and the second's
 * countdown and outlives both screens. A tap on claim only sends a request; what is shown changes
 * when the server's messages come in.
 */
#include "client/lottery/LuckyStar.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "about_activities_2.pb.h"
#include "about_activities_5.pb.h"
#include "client/events/EventOrders.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/hud/HudTags.h"
#include "client/items/ItemIcons.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/lottery/LotteryHud.h"
#include "client/shop/ShopScreens.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
constexpr int kMaskBits = 32;
constexpr double kStar2Tick = 0.5;
// The longest time the HUD caption shows, 99天23时59分: a longer time left is counted down from
// there, so the countdown ends within a hundred days whatever the server sends.
constexpr int64_t kStar2LongestSeconds = 100 * 86400 - 1;

// claimable belongs to the first star, the timer id and the seconds to lucky star 2. A timer id of
// 0 means that no countdown runs.
struct Stars {
    bool claimable = false;
    int star2Timer = 0;
    double star2Seconds = 0;
};
Stars g_stars;

ScreenSlot& star() {
    static ScreenSlot slot("幸运星01", {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("lucky star widget"),
                                        .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& star2() {
    static ScreenSlot slot("幸运星02", {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("lucky star 2 widget"),
                                        .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

void show(ScreenSlot& slot, int tag, bool on) {
    if (engine::Node* n = slot.find(tag)) n->setVisible(on);
}

// index counts from 1, so slot 5 is the widget kStarSlot1 + 4 = 15.
void putCell(ScreenSlot& slot, int index, int64_t item, int64_t count) {
    engine::Node* holder = slot.find(kStarSlot1 + index - 1);
    if (!holder) return;
    // The old cell goes first: a refill does not stack icons, and an item that yields no cell
    // leaves the slot empty.
    holder->removeChildByTag(kStarCellTag);
    engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(item, false, count);
    if (!cell) return;
    const engine::Size size = holder->getContentSize();
    cell->setPosition(size.width / 2, size.height / 2);
    holder->addChild(cell.get(), 1, kStarCellTag);
}

void setAmount(ScreenSlot& slot, int64_t amount) {
    if (auto* label = slot.find<engine::Text>(kStarAmount)) label->setString(std::to_string(amount));
}

// Shows exactly one of claim and recharge. Both the opening of the screen and 28-214 call it,
// because either can come first.
void swapStarButtons() {
    show(star(), kStarClaim, g_stars.claimable);
    show(star(), kStarRecharge, !g_stars.claimable);
}

// Shared by both screens, which pass their own close function; the pay screen is pushed before the
// calling screen closes.
void goRecharge(void (*close)()) {
    PushUI(UI_PayUi());
    close();
}

// Scans for the line with this mainId and subId 1. The pointer refers into the table, so the
// caller does not own it; null means that the table or the line is absent.
const DataRow* star2Line(int64_t row) {
    const DataTable* lines = findDataTable(kEventLineTable);
    if (!lines) return nullptr;
    for (const auto& [id, line] : lines->rows)
        if (line.integer("mainId") == row && line.integer("subId") == 1) return &line;
    return nullptr;
}

}  // namespace

// Negative input counts as 0. Hours appear even as 0 once there are days, minutes only when above
// 0: 93780 s is 86400 + 2 * 3600 + 3 * 60 and gives "1天2时3分", 86460 s gives "1天0时1分" and 7200 s
// just "2时".
std::string luckyDuration(int64_t seconds) {
    const int64_t s = std::max<int64_t>(seconds, 0);
    const int64_t d = s / 86400, h = (s - 86400 * d) / 3600, m = (s - 86400 * d - 3600 * h) / 60;
    std::string text;
    if (d > 0) text += std::to_string(d) + "天";
    if (d > 0 || h > 0) text += std::to_string(h) + "时";
    if (m > 0) text += std::to_string(m) + "分";
    return text;
}

// While the screen is open a second call returns null and leaves the shown items and amount as
// they are.
engine::Node* UI_LuckyStar(const LuckStarItems& iteminfos, int64_t needrechargeyb) {
    if (star().isOpen()) return nullptr;
    engine::Node* root = star().open("the lucky star does not open");
    if (!root) return nullptr;
    star().onTap(kStarClose, CloseUI_LuckyStar);
    star().onTap(kStarRecharge, [] { goRecharge(CloseUI_LuckyStar); });
    star().onTap(kStarClaim, [] { send_msg(make_cmd(28, 215)); });
    InitUI_LuckyStar(iteminfos, needrechargeyb);
    return root;
}

void InitUI_LuckyStar(const LuckStarItems& iteminfos, int64_t needrechargeyb) {
    if (!star().isOpen()) return;
    setAmount(star(), needrechargeyb);
    // One entry a slot: the first valid one for it; the reading stops once every slot has one.
    std::array<bool, kStarSlots> filled{};
    int slotsLeft = kStarSlots;
    size_t invalid = 0, repeated = 0;
    for (const LuckStarItem& e : iteminfos) {
        // Entries after the last filled slot are not looked at, so they count neither as invalid
        // nor as repeated.
        if (slotsLeft == 0) break;
        // The presence tests come first, since the range test dereferences index. With the indexes
        // 2, 2, 7, 1 the second 2 counts as repeated and 7 as invalid, while slots 2 and 1 are
        // filled.
        if (!e.itemid || !e.itemcount || !e.index || *e.index < 1 || *e.index > kStarSlots) {
            ++invalid;
            continue;
        }
        bool& slot = filled[static_cast<size_t>(*e.index - 1)];
        if (slot) {
            ++repeated;
            continue;
        }
        // The slot is taken before its cell is made, so an item without an icon still uses it up.
        slot = true;
        --slotsLeft;
        putCell(star(), static_cast<int>(*e.index), *e.itemid, *e.itemcount);
    }
    if (invalid > 0)
        engine::logWarn(kTag, invalid, " lucky star items without their item, count or slot 1..", kStarSlots,
                        "; skipped");
    if (repeated > 0)
        engine::logWarn(kTag, repeated, " lucky star items for a slot that has one already; skipped");
    // The flag may have been set by a 28-214 that came before the screen opened.
    swapStarButtons();
}

void UpdateUI_LuckyStar() {}
void CloseUI_LuckyStar() { star().close(); }
void SetVisibleUI_LuckyStar(bool visible) { star().setVisible(visible); }
std::optional<bool> GetVisibleUI_LuckyStar() { return star().visible(); }
engine::Node* luckyStarRoot() { return star().root(); }
bool luckyStarClaimable() { return g_stars.claimable; }

// Copies only the fields the message carries, so that InitUI_LuckyStar can tell an absent field
// from a 0 and skip the entry.
void CallBack_28_213(const netData::stLuckStarUIBack& msg) {
    LuckStarItems items;
    for (const netData::stItemLuckStarInfo& e : msg.iteminfos()) {
        LuckStarItem item;
        if (e.has_itemid()) item.itemid = e.itemid();
        if (e.has_itemcount()) item.itemcount = e.itemcount();
        if (e.has_index()) item.index = e.index();
        items.push_back(item);
    }
    PushUI(UI_LuckyStar(items, msg.needrechargeyb()));
}

// Only the value 1 counts as open or as claimable. The flag is stored even when the event closes
// the screen, and the next opening reads it from g_stars.
void CallBack_28_214(const netData::stLuckStarStatusBack& msg) {
    const bool open = msg.isopen() == 1;
    lotteryHudHooks().setLuckyStar(open);
    if (!open) CloseUI_LuckyStar();
    g_stars.claimable = msg.hasreddot() == 1;
    lotteryHudHooks().functionTipsShow(hudtag::kLuckyStar, g_stars.claimable);
    swapStarButtons();
    lotteryHudHooks().setLuckyTime(luckyDuration(msg.endtime()));
}

// Code 0 takes the same path as the others; a code without a message id shows nothing.
void CallBack_28_216(const netData::stQueryGetLuckStarPrize_Ret& msg) {
    if (const std::optional<int> id = sysMsgIdOfCode(kLuckyStarResultBase, msg.thecode())) pushMsg(*id);
}

// Takes the first match in the table's iteration order, so the lowest id comes out only while that
// order is ascending.
std::optional<int64_t> luckyStar2Row() {
    const DataTable* rows = findDataTable(kEventRowTable);
    if (!rows) return std::nullopt;
    for (const auto& [id, row] : rows->rows)
        if (row.integer("nActivityType") == kLuckyStar2Kind) return id;
    return std::nullopt;
}

engine::Node* UI_LuckyStar2() {
    if (star2().isOpen()) return nullptr;
    // Looked up before the screen opens, so a configuration without the row leaves nothing half
    // built.
    const std::optional<int64_t> row = luckyStar2Row();
    if (!row) {
        engine::logWarn(kTag, kEventRowTable, " has no row of kind ", kLuckyStar2Kind, "; lucky star 2 does not open");
        return nullptr;
    }
    engine::Node* root = star2().open("lucky star 2 does not open");
    if (!root) return nullptr;
    star2().onTap(kStarClose, CloseUI_LuckyStar2);
    star2().onTap(kStarRecharge, [] { goRecharge(CloseUI_LuckyStar2); });
    star2().onTap(kStarClaim, [] {
        // The row is looked up again at the tap rather than captured when the screen opened.
        if (const std::optional<int64_t> r = luckyStar2Row()) sendMsg_ActivityOprate(*r, 1);
    });
    InitUI_LuckyStar2();
    return root;
}

void InitUI_LuckyStar2() {
    const std::optional<int64_t> row = luckyStar2Row();
    if (!star2().isOpen() || !row) return;
    const DataRow* line = star2Line(*row);
    // Integer division drops the remainder: a key1 of 65 shows 6. Without a line the amount is 0
    // and no slot is filled.
    setAmount(star2(), line ? line->integer("key1") / 10 : 0);
    const std::string award = line ? line->text("awardItem") : "";
    int slot = 0;
    size_t at = 0;
    // Reads pairs of item:count parted by bars. In "101:5|102:20" the first bar is at 5, so the
    // pair is "101:5" and reading goes on at 6; no further bar is found, min turns npos into the
    // size 12, and at becomes 13, which ends the loop. Pairs beyond the fifth slot are not read.
    while (at < award.size() && slot < kStarSlots) {
        const size_t bar = std::min(award.find('|', at), award.size());
        const std::string pair = award.substr(at, bar - at);
        at = bar + 1;
        const size_t colon = pair.find(':');
        try {
            // A pair without a colon, an empty one included, joins the path of the numbers that
            // stoll rejects: it is logged and the loop goes on.
            if (colon == std::string::npos) throw std::invalid_argument("no count");
            putCell(star2(), ++slot, std::stoll(pair.substr(0, colon)), std::stoll(pair.substr(colon + 1)));
        } catch (const std::exception&) {
            engine::logWarn(kTag, "lucky star 2 award \"", pair, "\" is not an item and a count; skipped");
        }
    }
    // Neither mark is shown until a detail has told the state of the award.
    show(star2(), kStarClaim, false);
    show(star2(), kStarClaimed, false);
    g_OrderActivityLabel(kLuckyStar2Family, *row);
}

// Starts from the recharge button and replaces it by claim or by the claimed mark, so one of the
// three is shown. A claimable award wins over one already claimed.
void UpdateUI_LuckyStar2(const netData::stQueryDetailOAInfo_RET* detail) {
    if (!star2().isOpen() || !detail) return;
    show(star2(), kStarRecharge, true);
    show(star2(), kStarClaim, false);
    show(star2(), kStarClaimed, false);
    if (Get_Bin(detail->canawardbit(), kMaskBits)[0] == 1) {
        show(star2(), kStarRecharge, false);
        show(star2(), kStarClaim, true);
    } else if (Get_Bin(detail->awardedbit(), kMaskBits)[0] == 1) {
        show(star2(), kStarRecharge, false);
        show(star2(), kStarClaimed, true);
    }
}

void CloseUI_LuckyStar2() { star2().close(); }
void SetVisibleUI_LuckyStar2(bool visible) { star2().setVisible(visible); }
std::optional<bool> GetVisibleUI_LuckyStar2() { return star2().visible(); }
engine::Node* luckyStar2Root() { return star2().root(); }

void CallBack_28_236(const netData::stOALuckStarInfo& msg) {
    // A time of 0 or less is ignored and leaves a running countdown untouched.
    if (msg.lefttime() <= 0) return;
    if (msg.lefttime() > kStar2LongestSeconds)
        engine::logInfo(kTag, "28-236 gives ", msg.lefttime(), " s left; the countdown starts from ",
                        kStar2LongestSeconds);
    g_stars.star2Seconds = static_cast<double>(std::min<int64_t>(msg.lefttime(), kStar2LongestSeconds));
    // A repeated message replaces the countdown; two timers would both subtract from star2Seconds
    // and run it down at double speed.
    Timer_Delete(g_stars.star2Timer);
    // This timer does not belong to the screen, because the HUD caption must go on counting while
    // lucky star 2 is closed.
    g_stars.star2Timer = Timer_Create(
        [](double dt) {
            // The caption is written before dt is taken off, so the first tick shows the full
            // time. With 1 s left and ticks of 0.5 s two ticks write the caption and the third
            // ends the timer; by then the caption is empty, as it is for any time under a minute.
            if (g_stars.star2Seconds <= 0) {
                // Cleared so that a later Timer_Delete is not given the id of an ended timer.
                g_stars.star2Timer = 0;
                return false;
            }
            lotteryHudHooks().setLucky2Time(luckyDuration(static_cast<int64_t>(g_stars.star2Seconds)));
            g_stars.star2Seconds -= dt;
            return true;
        },
        kStar2Tick, std::nullopt, "幸运星2 倒计时");
}

// Is 0 before the first 28-236 and can end slightly below 0, since the last dt is subtracted
// whole.
double luckyStar2SecondsLeft() { return g_stars.star2Seconds; }

void loadLuckyStarModule() {
    registerHandler("CallBack_28_213", CallBack_28_213);
    registerHandler("CallBack_28_214", CallBack_28_214);
    registerHandler("CallBack_28_216", CallBack_28_216);
    registerHandler("CallBack_28_236", CallBack_28_236);
}

// The countdown ends with the state, whether or not the frame's reset has ended it already
// (timer ids are never reused, so the delete cannot reach another timer).
void resetLuckyStars() {
    Timer_Delete(g_stars.star2Timer);
    g_stars = Stars();
}

}  // namespace client
