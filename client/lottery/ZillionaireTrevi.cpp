// The board game's wishing well, its purchase dialog of dice and wish times, and the wish
// reward popup.
#include <string>

#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/lottery/LotteryText.h"
#include "client/lottery/Zillionaire.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "lottery";
constexpr float kTipWrap = 358;
constexpr int kTipSize = 20;

ScreenSlot& well() {
    static ScreenSlot slot("大富翁02", {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("wishing well widget"),
                                        .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& tip() {
    static ScreenSlot slot("系统提示03", {.logTag = kTag,
                                          .namedLookups = true,
                                          .missing = SlotMissingLine::isMissing("purchase dialog widget"),
                                          .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
ScreenSlot& wishReward() {
    static ScreenSlot slot("大富翁04", {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("wish reward widget"),
                                        .tap = {.enableTouch = true}});
    return slot;
}

int64_t g_treviNum = 0;
// Kind of purchase the dialog offers, 0 while there is none. tipText and confirmTip treat a value
// other than kTreviTipDice as wish times.
int g_tipKind = 0;

engine::Ref<engine::ImageView> prizeIcon(const std::string& prize) {
    const auto pairs = bigRichPrizes(prize, 1);
    if (pairs.empty()) return nullptr;
    return Item_GetSender_ModelID(pairs[0].first, false, pairs[0].second);
}

void putIcon(engine::Node* holder, engine::Ref<engine::ImageView> icon, int tag) {
    // Without a new icon the function returns before the removal, so the holder keeps the icon it
    // had.
    if (!holder || !icon) return;
    holder->removeChildByTag(tag);
    const engine::Size size = holder->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    holder->addChild(icon.get(), 1, tag);
}

void drawWellPrizes() {
    const DataTable* t = findDataTable(kBigRichWishWellTable);
    if (!t) return;
    for (const auto& [id, row] : t->rows) {
        if (row.integer("gridType") != getZillionaireLevel()) continue;
        const int64_t pos = row.integer("pos");
        // Positions count from 1: position 3 uses the tag kTreviHolder1 + 2. A position below 1 or
        // without a holder is logged and skipped, and the other prizes are still drawn.
        engine::Node* holder = pos >= 1 ? well().find(kTreviHolder1 + static_cast<int>(pos) - 1) : nullptr;
        if (!holder) {
            engine::logWarn(kTag, kBigRichWishWellTable, " row ", id, ": the well has no position ", pos);
            continue;
        }
        putIcon(holder, prizeIcon(row.text("prize")), kTreviIconTag);
    }
}

// Builds the question from the price of the next purchase. The table is a ladder with a row for
// each purchase of the day, its ids running from 1.
std::string tipText() {
    const bool dice = g_tipKind == kTreviTipDice;
    const DataTable* ladder = findDataTable(dice ? kBigRichDiceTimeTable : kBigRichWishTimesTable);
    const int64_t bought = dice ? getTodayBuyDiceTime() : getTodayBuyWishTime();
    const int64_t left = dice ? getCanBuyDiceTime() : getCanBuyWishTime();
    const int64_t rows = ladder ? static_cast<int64_t>(ladder->rows.size()) : 0;
    // With 5 rows, 2 bought means row 3 sets the price, and 5 bought gives the sold-out text. A
    // missing table counts as 0 rows and so reads as sold out from a count of 0 on.
    if (bought >= rows) return "今日已无购买次数";
    const DataRow* row = ladder->row(bought + 1);
    // A gap in the ids shows a price of 0.
    const std::string price = std::to_string(row ? row->integer("Price") : 0);
    return std::string(dice ? "购买筛子需要消耗" : "购买许愿次数需要消耗") + price + "元宝,是否继续?\n(今日还可购买" +
           std::to_string(left) + "次)";
}

void confirmTip() {
    // Closing the dialog sets g_tipKind back to 0, so the request is chosen and sent before it.
    const int kind = g_tipKind;
    SendMsg_27_3(kind == kTreviTipDice ? BIGRICH_BUY_DICE_TIMES : BIGRICH_BUY_WISH_TIMES, 0, 0);
    CloseUI_TreviTip();
}

}  // namespace

engine::Node* UI_Activity_Trevi() {
    if (well().isOpen()) return nullptr;
    engine::Node* root = well().open("the wishing well does not open");
    if (!root) return nullptr;
    well().onTap(kTreviClose, CloseUI_Activity_Trevi);
    well().onTap(kTreviDim, CloseUI_Activity_Trevi);
    well().onTap(kTreviBuy, [] { PushUI(UI_TreviTip(kTreviTipWishTimes)); });
    well().onTap(kTreviWish, [] { SendMsg_27_3(BIGRICH_WISH, 0, 0); });
    well().onTap(kTreviCount, [] {
        if (engine::Node* left = well().find(kTreviLeft)) left->setVisible(true);
    });
    drawWellPrizes();
    // The label stays hidden until the count button is tapped. The update below still sets its
    // text, so it is filled when it appears.
    if (engine::Node* left = well().find(kTreviLeft)) left->setVisible(false);
    UpdateUI_Activity_Trevi();
    return root;
}

void UpdateUI_Activity_Trevi() {
    if (!well().isOpen()) return;
    const Actor_Data* me = Player_GetPlayers();
    if (engine::Node* yb = well().find(kTreviYb)) {
        MMR_EditRichText_Plus(yb, lotteryRun(kTipSize, g_rich_color.White, std::to_string(me ? me->yb : 0)), "居中");
    }
    if (auto* left = well().find<engine::Text>(kTreviLeft)) left->setString("剩余次数:" + std::to_string(g_treviNum));
}

void CloseUI_Activity_Trevi() { well().close(); }
void SetVisibleUI_Activity_Trevi(bool visible) { well().setVisible(visible); }
std::optional<bool> GetVisibleUI_Activity_Trevi() { return well().visible(); }
// Stores the number without redrawing; call UpdateUI_Activity_Trevi afterwards to show it.
void setTreviNum(int64_t n) { g_treviNum = n; }
engine::Node* treviRoot() { return well().root(); }

engine::Node* UI_TreviTip(int kind) {
    // An open dialog is replaced, so asking for the other kind changes the offer. The well and the
    // wish reward refuse a second opening instead.
    CloseUI_TreviTip();
    engine::Node* root = tip().open("the purchase dialog does not open");
    if (!root) return nullptr;
    // Set after the closing call, which zeroes it, and before the update, which reads it to write
    // the text. A failed opening leaves it at 0.
    g_tipKind = kind;
    tip().onTap(kTipClose, CloseUI_TreviTip);
    tip().onTap(kTipCancel, CloseUI_TreviTip);
    tip().onTap(kTipConfirm, confirmTip);
    UpdateUI_TreviTip();
    return root;
}

void UpdateUI_TreviTip() {
    if (!tip().isOpen()) return;
    MMR_EditRichText_Plus(tip().need(kTipText),
                          lotteryRun(kTipSize, g_rich_color.White, tipText()),
                          "居中", std::nullopt, std::nullopt, kTipWrap);
}

void CloseUI_TreviTip() {
    g_tipKind = 0;
    tip().close();
}

int treviTipKind() { return g_tipKind; }
engine::Node* treviTipRoot() { return tip().root(); }

// Shows the prize at one position of the current board's well. When no table row matches, the
// popup stays open without a new icon and its root is still returned, so the result does not tell
// whether a prize was found.
engine::Node* UI_Activity_TreviReward(int64_t wishpos) {
    if (wishReward().isOpen()) return nullptr;
    engine::Node* root = wishReward().open("the wish reward does not open");
    if (!root) return nullptr;
    wishReward().onTap(kTreviRewardClose, CloseUI_Activity_TreviReward);
    const DataTable* t = findDataTable(kBigRichWishWellTable);
    const DataRow* match = nullptr;
    if (t) {
        for (const auto& [id, row] : t->rows) {
            // There is no break, so the last matching row wins. The pointer leads into the table
            // itself, because row is bound by reference.
            if (row.integer("gridType") == getZillionaireLevel() && row.integer("pos") == wishpos) match = &row;
        }
    }
    if (!match) {
        engine::logWarn(kTag, "the well of board ", getZillionaireLevel(), " has no position ", wishpos);
        return root;
    }
    putIcon(wishReward().find(kTreviRewardHolder), prizeIcon(match->text("prize")), kTreviIconTag);
    return root;
}

void CloseUI_Activity_TreviReward() { wishReward().close(); }
void SetVisibleUI_Activity_TreviReward(bool visible) { wishReward().setVisible(visible); }
std::optional<bool> GetVisibleUI_Activity_TreviReward() { return wishReward().visible(); }
engine::Node* treviRewardRoot() { return wishReward().root(); }

// Resets the numbers only; the screens stay as they are.
void resetTreviScreens() {
    g_treviNum = 0;
    g_tipKind = 0;
}

}  // namespace client
