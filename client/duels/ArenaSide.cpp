/*
 * Opens, fills and closes the small pages beside the arena main screen and handles the purchase
 * reply. An opener refuses while its page is already open, stores its arguments, if it has them,
 * in the shared SideState, and then calls its Init function, which reads them back. Init therefore
 * has to run after the page is open and the state is set; closing a page leaves that state in
 * place. A purchase goes from the buy button through the confirm to a server request, and the
 * bought fight is added here only when the reply carries code 0.
 */
#include "client/duels/ArenaSide.h"

#include <cstdlib>
#include <string>

#include "about_activities.pb.h"
#include "client/duels/ArenaMain.h"
#include "client/duels/DuelsScreenSlots.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemTips.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/shop/ShopRefresh.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace arena_side;

// Rich text prefixes for the grade panel, the step gifts and the history; each is put in front of
// the stretch of text it styles, and the next prefix takes over from there. The purchase confirm
// spells out its own, mostly with 22 in the second field.
constexpr const char* kPale = "</F0,20,246-208-162-255,noneF/>";
constexpr const char* kGold = "</F0,20,255-173-0-255,noneF/>";
constexpr const char* kOrange = "</F0,20,239-116-3-255,noneF/>";
constexpr const char* kGreen = "</F0,20,22-210-53-255,noneF/>";

// The slot is looked up by its layout name at each use. Every page has a slot of its own, so the
// prompt can open while the purchase confirm is still up.
ScreenSlot& buyPage() { return duelsScreen("擂台战09"); }
ScreenSlot& tipsPage() { return duelsScreen("擂台战10"); }
ScreenSlot& scorePage() { return duelsScreen("擂台战03"); }
ScreenSlot& giftPage() { return duelsScreen("擂台战04"); }
ScreenSlot& overPage() { return duelsScreen("擂台战05"); }
ScreenSlot& historyPage() { return duelsScreen("擂台战15"); }
ScreenSlot& rulePage() { return duelsScreen("擂台战12"); }
ScreenSlot& rankGiftPage() { return duelsScreen("擂台战02"); }

// Carries arguments from an opener to its Init function and on to the tap handlers, which run long
// after the opener has returned. The skip flag is the one value meant to outlive its page: it
// decides whether the next purchase shows the confirm at all.
struct SideState {
    bool skip = false;
    int64_t bought = 0;
    int64_t used = 0;
    std::string tipsText;
    std::function<void()> ok, cancel;
    int64_t scoreGrade = 0;
    int64_t giftGrade = 0;
    int64_t giftMerit = 0;
    std::string giftMeritText;
    std::vector<ARRec> history;
    int64_t rank = 0;
};
SideState& side() {
    static SideState s;
    return s;
}

// Lays the text into the tagged widget, taking the height from the widget and the width from the
// caller. When the page yields no such widget, nothing is drawn.
void drawRich(ScreenSlot& page, int tag, const std::string& text, bool centred, float width) {
    if (engine::Node* w = page.need(tag)) {
        MMR_EditRichText_Plus(w, text, centred ? "居中" : "", 0, w->getContentSize().height, width);
    }
}

// Makes a tap on the dimmed backdrop close the page. A page without that layer is left as it is,
// since the binding happens only when the widget is found.
void closeOnDim(ScreenSlot& page, void (*close)()) {
    if (auto* dim = page.find<engine::Widget>(kDimLayer)) ScreenSlot::bindTap(dim, close);
}

// The draw callback names giftCells() itself to reach the module's data. That works because the
// callback runs only after the static module has been constructed; calling it during construction
// would re-enter the initialisation.
ListItemModule& giftCells() {
    static ListItemModule module("擂台战17", [](engine::Widget* cell, int entry) {
        const auto* entries = giftCells().data().get<std::string>();
        engine::Node* holder = FindWidByTagEx(cell, kCellIcon);
        // Entries count from 1, so entry 1 reads element 0 and an entry equal to the size is still
        // valid. Anything outside that range draws nothing.
        if (!entries || !holder || entry < 1 || entry > static_cast<int>(entries->size())) return;
        // Clearing comes before parsing, so a redrawn cell does not stack icons and an entry that
        // fails to parse leaves the cell empty instead of showing the previous gift.
        holder->removeAllChildren();
        const auto gift = parseArenaGiftEntry((*entries)[entry - 1]);
        if (!gift) return;
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(gift->first, false, gift->second)) {
            icon->setScale(0.75f);
            holder->addChild(icon.get());
        }
    });
    return module;
}

// Rows have no fixed height: the text is laid out at width 400 first, and the height that results
// sizes the row. With a result of 60, the text moves to y 60 and the row becomes 60 high with its
// width kept. If the layout gives nothing, the row shrinks to height 0.
ListItemModule& historyRows() {
    static ListItemModule module("擂台战16", [](engine::Widget* row, int entry) {
        const auto* rows = historyRows().data().get<ARRec>();
        engine::Node* text = FindWidByTagEx(row, kLineText);
        if (!rows || !text || entry < 1 || entry > static_cast<int>(rows->size())) return;
        const auto laid = MMR_EditRichText_Plus(text, arenaHistoryLine((*rows)[entry - 1]), "", 0, 0, 400);
        const float height = laid ? laid->height : 0;
        text->setPositionY(height);
        row->setContentSize({row->getContentSize().width, height});
    });
    return module;
}

}  // namespace

bool arenaSkipConfirm() { return side().skip; }

// Chooses between three outcomes, and the order matters: purchases left today lead to the confirm,
// even at the highest VIP level. Only when they are used up does the VIP level count, either
// offering the VIP page or, when no higher row exists, showing a plain message. Without player
// data the level is taken as 0.
void arenaBuyButton() {
    const LeiTai_DATA& r = Get_LeiTai_DATA();
    const Actor_Data* me = Player_GetPlayers();
    const int64_t vip = me ? me->viplvl : 0;
    if (r.buyedTime < arenaVipValue("nLtBuyTime")) {
        PushUI(UI_LeiTai_BuyTime(r.buyedTime, r.usedTime));
    } else if (vip < arenaVipRows()) {
        PushUI(UI_LeiTai_Tips(kArenaVipPrompt, [] { PushUI(UI_VIP_Info()); }, nullptr));
    } else {
        pushMsg(kArenaTopVipMsg);
    }
}

// Takes the number of purchases already made, so the text names the next one: with 2 bought it
// announces the 3rd. Price and fights per purchase come from the constants, and the last line
// shows the daily limit for the VIP level.
std::string arenaBuyText(int64_t bought) {
    return "</F0,22,246-208-162-255,noneF/>这是您今天第" + std::to_string(bought + 1) + "次购买战斗次数，是否消耗" +
           "</F0,22,239-116-3-255,noneF/>" + std::to_string(kArenaPrice) + "元宝" +
           "</F0,22,246-208-162-255,noneF/>增加" + "</F0,22,239-116-3-255,noneF/>" +
           std::to_string(kArenaFightsPerPurchase) + "次" + "</F0,22,246-208-162-255,noneF/>战斗次数？\n" +
           "</F0,20,22-210-53-255,noneF/>(今天可购买" + std::to_string(arenaVipValue("nLtBuyTime")) + "次)";
}

// The purchase confirm.
engine::Node* UI_LeiTai_BuyTime(int64_t bought, int64_t used) {
    // With the skip flag set, the request goes out at once and no page opens, so a null result
    // here does not mean that the purchase failed.
    if (side().skip) {
        send_msg(make_cmd(28, 145), netData::stQueryBuyArDayTimes());
        return nullptr;
    }
    if (buyPage().isOpen()) return nullptr;
    engine::Layout* root = buyPage().open("the arena purchase does not open");
    if (!root) return nullptr;
    // Stored before Init runs, because the confirm's text is built from the stored count and not
    // from a parameter.
    side().bought = bought;
    side().used = used;
    InitUI_LeiTai_BuyTime();
    return root;
}

void InitUI_LeiTai_BuyTime() {
    // The tick starts hidden, which matches the flag: the opener gets this far only while skip is
    // false.
    if (engine::Node* tick = buyPage().need(kTick)) tick->setVisible(false);
    drawRich(buyPage(), kBuyText, arenaBuyText(side().bought), false, 375);
    buyPage().onTap(kTickBox, [] {
        // The flag flips on the tap itself, not on OK, and the tick is then set from it. This is
        // why the cancel button has to put the flag back to false.
        side().skip = !side().skip;
        if (engine::Node* tick = buyPage().find(kTick)) tick->setVisible(side().skip);
    });
    buyPage().onTap(kBuyOk, [] {
        const Actor_Data* me = Player_GetPlayers();
        // The balance is compared with the price before anything is sent; exactly 40 is enough.
        // Missing player data is treated like too little and leads to the recharge prompt. In both
        // cases the confirm closes afterwards.
        if (!me || me->yb < kArenaPrice) {
            PushUI(UI_LeiTai_Tips(kArenaRechargePrompt, [] { PushUI(UI_VIP_Info()); }, nullptr));
        } else {
            send_msg(make_cmd(28, 145), netData::stQueryBuyArDayTimes());
        }
        CloseUI_LeiTai_BuyTime();
    });
    buyPage().onTap(kBuyCancel, [] {
        side().skip = false;
        CloseUI_LeiTai_BuyTime();
    });
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_BuyTime() {}
void CloseUI_LeiTai_BuyTime() { buyPage().close(); }
void SetVisibleUI_LeiTai_BuyTime(bool visible) { buyPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_BuyTime() { return buyPage().visible(); }

// The count goes up by one purchase per successful reply, not when the request is sent, so a
// refused purchase leaves the label unchanged.
void CallBack_28_146(const netData::stQueryBuyArDayTimesRet& msg) {
    if (msg.code() == 0) Add_LeiTai_buyTimes(1);
}

// The two-button prompt.
engine::Node* UI_LeiTai_Tips(const std::string& text, std::function<void()> ok, std::function<void()> cancel) {
    if (tipsPage().isOpen()) return nullptr;
    engine::Layout* root = tipsPage().open("the arena prompt does not open");
    if (!root) return nullptr;
    // The text and both actions are replaced only once the page has really opened. A call refused
    // because a prompt is already showing therefore cannot swap the actions behind its buttons.
    side().tipsText = text;
    side().ok = std::move(ok);
    side().cancel = std::move(cancel);
    InitUI_LeiTai_Tips();
    return root;
}
void InitUI_LeiTai_Tips() {
    drawRich(tipsPage(), kTipsText, side().tipsText, true, 400);
    tipsPage().onTap(kTipsOk, [] {
        // Works on a copy, so the running function stays alive even if the action resets the
        // shared state. The action runs before the page closes; if it asks for another prompt
        // through UI_LeiTai_Tips while this one is still open, it gets null. An empty action just
        // closes the prompt.
        const auto action = side().ok;
        if (action) action();
        CloseUI_LeiTai_Tips();
    });
    tipsPage().onTap(kTipsCancel, [] {
        const auto action = side().cancel;
        if (action) action();
        CloseUI_LeiTai_Tips();
    });
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_Tips() {}
void CloseUI_LeiTai_Tips() { tipsPage().close(); }
void SetVisibleUI_LeiTai_Tips(bool visible) { tipsPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_Tips() { return tipsPage().visible(); }

// The grade panel.
engine::Node* UI_LeiTai_SCORE(int64_t grade, int64_t) {
    if (scorePage().isOpen()) return nullptr;
    engine::Layout* root = scorePage().open("the arena grade panel does not open");
    if (!root) return nullptr;
    side().scoreGrade = grade;
    InitUI_LeiTai_SCORE();
    return root;
}
// The merit shown is read from the player data at drawing time, or 0 without a player; only the
// grade comes from the opener.
void InitUI_LeiTai_SCORE() {
    const Actor_Data* me = Player_GetPlayers();
    const int64_t m = me ? me->dwARBattlePoint : 0;
    drawRich(scorePage(), kScoreBest, std::string(kPale) + "历史最高功勋:" + kGold + std::to_string(m), true, 250);
    const int64_t grade = side().scoreGrade;
    const auto row = arenaGrade(grade);
    const std::string kill = row ? row->kill : std::string();
    // The highest grade has no successor to compare with, so it gets a congratulation and returns
    // before the next row is looked up.
    if (grade >= arenaGradeCount()) {
        drawRich(scorePage(), kScoreGrade,
                 std::string(kPale) + "当前段位:" + kOrange + kill + "\n" + kGold + "恭喜！你已达到最高段位", true,
                 229);
        return;
    }
    const auto next = arenaGrade(grade + 1);
    const std::string nextKill = next ? next->kill : std::string();
    // The gap is the next grade's lower bound minus the player's merit: with a bound of 500 and a
    // merit of 320, the panel says 180 are missing.
    const int64_t missing = (next ? next->lowGx : 0) - m;
    drawRich(scorePage(), kScoreGrade,
             std::string(kPale) + "当前段位:" + kOrange + kill + "\n" + kPale + "下一段位:" + kOrange + nextKill +
                 "\n" + kPale + "还差功勋:" + kGreen + std::to_string(missing),
             false, 229);
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_SCORE() {}
void CloseUI_LeiTai_SCORE() { scorePage().close(); }
void SetVisibleUI_LeiTai_SCORE(bool visible) { scorePage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_SCORE() { return scorePage().visible(); }

// The step gifts.
engine::Node* UI_LeiTai_TargetGife(int64_t grade, const ArenaMerit& merit) {
    if (giftPage().isOpen()) return nullptr;
    engine::Layout* root = giftPage().open("the arena step gifts do not open");
    if (!root) return nullptr;
    side().giftGrade = grade;
    // Both forms of the merit end up as a number for comparing and a text for the label. A text is
    // displayed exactly as received, while strtoll reads its leading digits: "120" gives 120, and
    // a text that does not start with a number gives 0.
    if (const auto* n = std::get_if<int64_t>(&merit)) {
        side().giftMerit = *n;
        side().giftMeritText = std::to_string(*n);
    } else {
        side().giftMeritText = std::get<std::string>(merit);
        side().giftMerit = std::strtoll(side().giftMeritText.c_str(), nullptr, 10);
    }
    InitUI_LeiTai_TargetGife();
    return root;
}
void InitUI_LeiTai_TargetGife() {
    if (auto* label = giftPage().need<engine::Text>(kGiftMerit)) label->setString(side().giftMeritText);
    giftPage().onTap(kGiftClose, CloseUI_LeiTai_TargetGife);
    const auto row = arenaGrade(side().giftGrade);
    if (!row) return;
    // Shows the first step, in stored order, whose threshold lies above the merit, then stops; it
    // is the nearest one only if the steps are listed in ascending order. With thresholds 100, 300
    // and 600 and a merit of 300, the first two are passed over and the text asks for 300 more. A
    // step that does not parse is skipped, and if none is left, neither list nor text is drawn.
    for (const std::string& text : row->cStepPrize) {
        const auto step = parseArenaStep(text);
        if (!step || step->threshold <= side().giftMerit) continue;
        if (auto* list = giftPage().need<engine::Widget>(kGiftList)) {
            MMR_ListView_Plus(list, ListView_LeiTai_GiftItems, 0, ListData(step->entries));
        }
        drawRich(giftPage(), kGiftText,
                 std::string(kPale) + "再获得" + kGreen + std::to_string(step->threshold - side().giftMerit) + kPale +
                     "功勋，可以获得。",
                 true, 269);
        return;
    }
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_TargetGife() {}
void CloseUI_LeiTai_TargetGife() {
    // The list is cleared first, while the page is still open and the widget can be looked up by
    // its tag.
    if (auto* list = giftPage().find<engine::Widget>(kGiftList)) Cls_MMR_ListView(list);
    giftPage().close();
}
void SetVisibleUI_LeiTai_TargetGife(bool visible) { giftPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_TargetGife() { return giftPage().visible(); }

// The all-steps popup: the layout's text and a close button.
engine::Node* UI_LeiTai_TarOVER() {
    if (overPage().isOpen()) return nullptr;
    engine::Layout* root = overPage().open("the arena all-steps popup does not open");
    if (!root) return nullptr;
    InitUI_LeiTai_TarOVER();
    return root;
}
void InitUI_LeiTai_TarOVER() { overPage().onTap(kOverClose, CloseUI_LeiTai_TarOVER); }
// Nothing of its own to redraw.
void UpdateUI_LeiTai_TarOVER() {}
void CloseUI_LeiTai_TarOVER() { overPage().close(); }
void SetVisibleUI_LeiTai_TarOVER(bool visible) { overPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_TarOVER() { return overPage().visible(); }

// The history.
std::string arenaHistoryLine(const ARRec& row) {
    // Builds a date line followed by the result. The opponent's name is escaped because it stands
    // between rich text prefixes, where tag-like characters could otherwise be read as markup. A
    // bWin of 0 is a loss and any other value a win; a non-zero bGradeUp appends the promotion
    // note, which stays in the green of the points.
    std::string text = std::string(kOrange) + duelsLocalTime("%Y-%m-%d", row.eventTime) + "\n" + kPale + "你对阵" +
                       kGreen + RichText_Escape(row.szTargetName) + kPale + ",";
    text += (row.bWin == 0 ? "失败了！获得功勋" : "获得胜利！获得功勋") + std::string(kGreen) +
            std::to_string(row.winPoint);
    if (row.bGradeUp != 0) text += ",段位提升！";
    return text;
}

engine::Node* UI_LeiTai_History(const std::vector<ARRec>& rows) {
    if (historyPage().isOpen()) return nullptr;
    engine::Layout* root = historyPage().open("the arena history does not open");
    if (!root) return nullptr;
    // The rows are copied, so the page does not depend on the caller's vector after this returns.
    side().history = rows;
    InitUI_LeiTai_History();
    return root;
}
void InitUI_LeiTai_History() {
    historyPage().onTap(kHistoryClose, CloseUI_LeiTai_History);
    closeOnDim(historyPage(), CloseUI_LeiTai_History);
    if (auto* list = historyPage().need<engine::Widget>(kHistoryList)) {
        MMR_ListView_Plus(list, ListView_LeitTai_SubLine, 1, ListData(side().history));
    }
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_History() {}
void CloseUI_LeiTai_History() {
    if (auto* list = historyPage().find<engine::Widget>(kHistoryList)) Cls_MMR_ListView(list);
    historyPage().close();
}
void SetVisibleUI_LeiTai_History(bool visible) { historyPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_History() { return historyPage().visible(); }

// The rules.
engine::Node* UI_LeiTai_Rule() {
    if (rulePage().isOpen()) return nullptr;
    engine::Layout* root = rulePage().open("the arena rules do not open");
    if (!root) return nullptr;
    InitUI_LeiTai_Rule();
    return root;
}
void InitUI_LeiTai_Rule() {
    if (auto* label = rulePage().need<engine::Text>(kRuleText)) {
        // The two activity texts are joined with nothing in between, so any line break has to come
        // from the texts themselves.
        label->setString(arenaActivityText("weekShow") + arenaActivityText("showTime"));
    }
    rulePage().onTap(kRuleClose, CloseUI_LeiTai_Rule);
    closeOnDim(rulePage(), CloseUI_LeiTai_Rule);
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_Rule() {}
void CloseUI_LeiTai_Rule() { rulePage().close(); }
void SetVisibleUI_LeiTai_Rule(bool visible) { rulePage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_Rule() { return rulePage().visible(); }

// The rank reward popup (nothing opens it).
engine::Node* UI_LeiTai_RankGift(int64_t rank) {
    // Rank 0 is refused before the slot is touched, so no empty popup appears for it.
    if (rank == 0 || rankGiftPage().isOpen()) return nullptr;
    engine::Layout* root = rankGiftPage().open("the arena rank reward does not open");
    if (!root) return nullptr;
    side().rank = rank;
    InitUI_LeiTai_RankGift();
    return root;
}
void InitUI_LeiTai_RankGift() {
    rankGiftPage().onTap(kRankGiftClose, CloseUI_LeiTai_RankGift);
    closeOnDim(rankGiftPage(), CloseUI_LeiTai_RankGift);
    // Ranks 1 to 10 have a reward row each, and every other rank shares one: rank 3 reads row 3,
    // rank 11 reads kArenaBelowListRow. If that row has no item, the popup stays open with its
    // holder unfilled.
    const int64_t row = side().rank >= 1 && side().rank <= 10 ? side().rank : kArenaBelowListRow;
    const auto item = arenaRewardItem(row);
    engine::Node* holder = rankGiftPage().need(kRankGiftHolder);
    if (!item || !holder) return;
    if (engine::Node* tip = UI_ItemInfoView(*item, true, true)) holder->addChild(tip);
}
// Nothing of its own to redraw.
void UpdateUI_LeiTai_RankGift() {}
void CloseUI_LeiTai_RankGift() { rankGiftPage().close(); }
void SetVisibleUI_LeiTai_RankGift(bool visible) { rankGiftPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_LeiTai_RankGift() { return rankGiftPage().visible(); }

// These functions only forward to the two static modules, so the list view and direct callers work
// on the same data.
ListView_ItemFUNs ListView_LeiTai_GiftItems() { return giftCells().functions(); }
engine::Widget* UI_LeiTai_GiftItems(int index, bool circular) { return giftCells().create(index, circular); }
void CloseUI_LeiTai_GiftItems() { giftCells().close(); }
void SetDataUI_LeiTai_GiftItems(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                std::optional<float> spacing) {
    giftCells().setData(data, mode, perRow, spacing);
}
bool UpdateUI_LeiTai_GiftItems(int index) { return giftCells().update(index); }
ListView_ItemFUNs ListView_LeitTai_SubLine() { return historyRows().functions(); }
engine::Widget* UI_LeitTai_SubLine(int index, bool circular) { return historyRows().create(index, circular); }
void CloseUI_LeitTai_SubLine() { historyRows().close(); }
void SetDataUI_LeitTai_SubLine(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                               std::optional<float> spacing) {
    historyRows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_LeitTai_SubLine(int index) { return historyRows().update(index); }

// Has to run before a purchase reply arrives, since this registration is what ties the message
// name to its handler.
void registerArenaSideHandlers() { registerHandler("CallBack_28_146", CallBack_28_146); }

// Puts back the defaults: the purchase confirm shows again, and the stored prompt actions and
// history rows are dropped. Pages that are open are not closed by this.
void resetArenaSide() { side() = SideState(); }

}  // namespace client
