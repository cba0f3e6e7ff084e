/*
 * Draws the items of the open-service screen's line list according to the selected row's kind.
 * lineRendererOf picks a renderer whose create step loads a layout and whose set step fills it,
 * first from the line's table values and then from the state that stateOf or setCounterGoal
 * derives from the selected tab's record. Live data comes in through openServiceView, and claims
 * leave through claim. Buttons carry a copy of their line's subId, while the main id is looked up
 * at the tap. List items are reused, so cells, greying and taps from an earlier line have to be
 * undone before the new state is drawn.
 */
#include "client/events/OpenServiceLines.h"

#include <algorithm>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/events/EventCells.h"
#include "client/events/EventOrders.h"
#include "client/events/FunctionJump.h"
#include "client/events/OpenService.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemStore.h"
#include "client/kit/Dialogs.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/shop/ShopScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "events";
constexpr const char* kGiftLayout = "活动03";
constexpr const char* kExchangeLayout = "活动04";
constexpr const char* kDiscountLayout = "活动05";
constexpr const char* kGoalLayout = "活动02";
constexpr const char* kRankingLayout = "活动06";
constexpr const char* kCounterLayout = "超值兑换03";

// Level gift ("活动03").
constexpr int kGiftCondition = 3, kGiftSlot1 = 4, kGiftSlots = 4, kGiftStock = 8, kGiftButton = 9,
              kGiftButtonLabel = 10, kGiftSoldOut = 11, kGiftUsedUp = 12, kGiftReady = 13, kGiftClaimed = 14;
constexpr float kGiftConditionWidth = 358, kGiftStockWidth = 193;
constexpr int kStockGoneMsg = 380116;

// Exchange ("活动04"): the cost slots, the plus signs before slots 2 to 4, the equals sign.
constexpr int kCostSlot1 = 3, kCostSlots = 4, kPlus2 = 7, kEquals = 10, kExchangeReward = 11,
              kExchangeButton = 12, kExchangeLabel = 13, kExchangeReady = 14;
// Both gaps are measured from the right edge of the last cost slot in use, so the reward stands 40
// units past the equals sign whatever the number of costs.
constexpr float kCostScale = 0.7f, kEqualsGap = 5, kRewardGap = 45;

// Discount purchases ("活动05"): half h (0, 1) at 10 + 10h.
constexpr int kHalfBase = 10, kHalfStep = 10, kHalfFull = 1, kHalfPrice = 2, kHalfSaving = 3, kHalfSlot = 4,
              kHalfBuy = 5, kHalfReady = 7, kHalfBought = 8;
constexpr const char* kNoYuanbaoText = "您的元宝不足，是否前往充值获取更多元宝?";
constexpr std::string_view kPromptColour = "246-208-162-255";

// Goal with a go button ("活动02").
constexpr int kGoalSlot = 3, kGoalKindPicture = 4, kGoalNumberPicture = 5, kGoButton = 6, kGoLabel = 7,
              kGoalClaim = 8, kGoalClaimLabel = 9, kGoalClaimed = 10, kGoalDone = 11, kGoalProgress = 12,
              kGoalBarFill = 14, kGoalTip = 15;
constexpr const char* kGoalKindDefault = "res/UIEditor/zerarurezudare/huodong/hd_goal.png";
constexpr float kGoalProgressWidth = 260;

// Ranking lines ("活动06").
constexpr int kRankPlaces = 3, kRankAuto = 4, kRankSlot1 = 5, kRankSlots = 5;
constexpr float kRankPlacesWidth = 358;
constexpr const char* kRankAutoText = "活动结束后自动发放";

// Counter and recharge goals ("超值兑换03").
constexpr int kCounterText = 3, kCounterSlot1 = 4, kCounterSlots = 5, kCounterClaim = 9, kCounterReady = 10,
              kCounterClaimed = 11, kCounterRecharge = 12, kCounterClaimLabel = 13;
constexpr float kCounterTextWidth = 550;
constexpr std::string_view kCounterColour = "246-208-162-255";

// A fresh copy of a line layout, or an empty widget (with a log line) when it is missing.
engine::Ref<engine::Widget> loadLine(const char* layout) {
    engine::Ref<engine::Layout> item = LoadUI(layout);
    if (!item) {
        engine::logError(kTag, "layout \"", layout, "\" is missing; the line is empty");
        return engine::Widget::create();
    }
    return item;
}

engine::Node* part(engine::Widget* item, const char* layout, int tag) { return FindWidByTag(item, tag, layout); }

// A label that was not found is passed over here, so callers can hand in the result of part
// unchecked.
void richText(engine::Node* label, const std::string& text, float width) {
    if (label) MMR_EditRichText_Plus(label, text, {}, std::nullopt, std::nullopt, width);
}

// The slots first .. first + count - 1 emptied, then one cell per pair in slot order.
void fillSlots(engine::Widget* item, const char* layout, int first, int count, const OALine& line) {
    // Clearing comes first because a reused item may hold more cells than this line has rewards:
    // with 4 slots and 2 rewards, slots 3 and 4 would keep the cells of the line before. Rewards
    // beyond count are not drawn.
    for (int n = 0; n < count; ++n) clearEventCell(part(item, layout, first + n));
    const std::vector<OAItemCount> rewards = readItemCounts(line.awardItem, lineName(line));
    for (size_t n = 0; n < rewards.size() && n < static_cast<size_t>(count); ++n)
        placeEventCell(part(item, layout, first + static_cast<int>(n)), rewards[n]);
}

// Takes the first pair of awardItem; when there is none, the slot stays empty.
void placeFirstReward(engine::Node* slot, const OALine& line) {
    clearEventCell(slot);
    if (const std::optional<OAItemCount> reward = readFirstItemCount(line.awardItem, lineName(line)))
        placeEventCell(slot, *reward);
}

// What the record says of one line. The detail pointer leads into the record's subinfos, so use it
// during the draw and do not store it in a tap handler; copy the number needed, as the stock is
// copied in setLevelGift.
struct LineState {
    const OADetailInfo* detail = nullptr;  // null: not known
    OALineState state = OALineState::NotYet;
    bool usedUp = false;
};

// Without a record the defaults stand: no detail, NotYet, not used up. The state comes from the
// two masks and usedUp from the line with its detail, so callers test the detail separately from
// the state.
LineState stateOf(const OALine& line) {
    const OpenServiceView view = openServiceView();
    LineState s;
    if (!view.record) return s;
    s.detail = lineDetail(view.record->subinfos, line.subId);
    s.state = lineState(line.subId, view.record->awardedBit, view.record->canAwardBit);
    s.usedUp = lineUsedUp(line, s.detail);
    return s;
}

// The main id is read at the tap and not at the binding, so the order goes to the row selected at
// that moment. Without a selected row nothing is sent.
void claim(int64_t subId) {
    const OpenServiceView view = openServiceView();
    if (view.curMainId) sendMsg_ActivityOprate(*view.curMainId, subId);
}

const Actor_Data* mainRole() { return Player_GetPlayers(); }

// Kind 1: a level gift with a server-wide stock.
void setLevelGift(engine::Widget* item, const OALinePair& pair) {
    const OALine& line = *pair.first;
    auto p = [&](int tag) { return part(item, kGiftLayout, tag); };
    const Actor_Data* role = mainRole();
    // A role or attribute block that is not there counts as level 0, which paints the required
    // level red unless key1 is 0 or less.
    const int64_t level = role && role->Attribute ? role->Attribute->Level : 0;
    const std::string key = std::to_string(line.key1);
    richText(p(kGiftCondition),
             eventRun(g_rich_color.PaleGold, "等级达到") +
                 eventRun(level >= line.key1 ? g_rich_color.Green : g_rich_color.Red, key) +
                 eventRun(g_rich_color.PaleGold, "级可领取"),
             kGiftConditionWidth);
    fillSlots(item, kGiftLayout, kGiftSlot1, kGiftSlots, line);

    engine::Node* button = p(kGiftButton);
    engine::Node* label = p(kGiftButtonLabel);
    engine::Node *soldOut = p(kGiftSoldOut), *usedUp = p(kGiftUsedUp), *ready = p(kGiftReady),
                 *claimed = p(kGiftClaimed);
    const LineState s = stateOf(line);
    // Without a detail the stock is unknown: the button has no tap, the stock text is blank and no
    // mark shows. All of this must be set here because the return skips the switch below.
    if (!s.detail) {
        richText(p(kGiftStock), "", kGiftStockWidth);
        bindEventTap(button, nullptr);
        normalButton(button, label);
        showNode(button, true);
        showNode(label, true);
        for (engine::Node* mark : {soldOut, usedUp, ready, claimed}) showNode(mark, false);
        return;
    }
    const int64_t stock = s.detail->oavalue;
    richText(p(kGiftStock),
             eventRun(g_rich_color.PaleGold, "礼包剩余数量:") +
                 eventRun(stock > 0 ? g_rich_color.Green : g_rich_color.Red, std::to_string(stock)),
             kGiftStockWidth);
    const int64_t subId = line.subId;
    // The handler keeps the stock of this draw, and the next redraw binds a new one. At 0 or less
    // the player gets a message and no claim is sent.
    bindEventTap(button, [subId, stock] {
        if (stock <= 0) {
            pushMsg(kStockGoneMsg);
            return;
        }
        claim(subId);
    });
    // Marks and button are chosen by the state, and for Claimable by the stock too: with 5 left
    // the label and the ready mark show, with 0 left the sold-out mark takes their place and the
    // button remains, so its tap can still give the message.
    switch (s.state) {
        case OALineState::Claimed:
            for (engine::Node* n : {button, label, soldOut, usedUp, ready}) showNode(n, false);
            showNode(claimed, true);
            break;
        case OALineState::Claimable:
            showNode(button, true);
            normalButton(button, label);
            showNode(claimed, false);
            showNode(usedUp, false);
            showNode(label, stock > 0);
            showNode(ready, stock > 0);
            showNode(soldOut, stock <= 0);
            break;
        // NotYet covers two cases that usedUp tells apart: claims all used shows the used-up mark,
        // a condition not met keeps the label. The button is grey in both.
        case OALineState::NotYet:
            showNode(button, true);
            greyedButton(button, label);
            for (engine::Node* n : {soldOut, ready, claimed}) showNode(n, false);
            showNode(label, !s.usedUp);
            showNode(usedUp, s.usedUp);
            break;
    }
}

// Kind 2: an item exchange, the costs counted in the bag.
void setExchange(engine::Widget* item, const OALinePair& pair) {
    const OALine& line = *pair.first;
    auto p = [&](int tag) { return part(item, kExchangeLayout, tag); };
    // Slots and plus signs are hidden before the costs are laid out, so a line with two costs does
    // not show the third and fourth slots of the line drawn here before. With n counted from 0,
    // the third slot's plus sign has the tag 7 + 2 - 1 = 8.
    for (int n = 0; n < kCostSlots; ++n) {
        engine::Node* slot = p(kCostSlot1 + n);
        clearEventCell(slot);
        showNode(slot, false);
        if (n > 0) showNode(p(kPlus2 + n - 1), false);
    }
    const std::vector<OAItemCount> costs = readItemCounts(line.needItem, lineName(line));
    engine::Node* last = nullptr;
    for (size_t n = 0; n < costs.size() && n < static_cast<size_t>(kCostSlots); ++n) {
        engine::Node* slot = p(kCostSlot1 + static_cast<int>(n));
        // The cell shows the number held in the bag, and one held is enough for green. Whether the
        // exchange is open is decided further down by canAwardBit, not by these colours.
        const int64_t held = Item_GetItemNumByModelID(costs[n].id);
        if (CBagCell* cell = placeEventCell(slot, {costs[n].id, held}, kCostScale)) {
            if (cell->num()) cell->num()->setColor(held > 0 ? g_color.Green : g_color.Red);
            if (held <= 0) {
                if (cell->icon()) FUN_Shader_Paint(cell->icon());
                if (cell->quality()) FUN_Shader_Paint(cell->quality());
            }
        }
        showNode(slot, true);
        if (n > 0) showNode(p(kPlus2 + static_cast<int>(n) - 1), true);
        if (slot) last = slot;
    }
    engine::Node* equals = p(kEquals);
    engine::Node* reward = p(kExchangeReward);
    // The equals sign and the reward close up to the last cost drawn. With that slot at x 200 and
    // 80 wide, the right edge is 280, the equals sign goes to 285 and the reward to 325. With no
    // cost drawn both stay where they are.
    if (last) {
        const float right = last->getPositionX() + last->getContentSize().width;
        if (equals) equals->setPositionX(right + kEqualsGap);
        if (reward) reward->setPositionX(right + kRewardGap);
    }
    placeFirstReward(reward, line);

    engine::Node* button = p(kExchangeButton);
    engine::Node* label = p(kExchangeLabel);
    const LineState s = stateOf(line);
    const int64_t subId = line.subId;
    bindEventTap(button, s.detail ? std::function<void()>([subId] { claim(subId); }) : nullptr);
    // The canAward bit is read directly because the state alone does not tell whether a claimed
    // line may be claimed again. With the bit set, a claimed line with claims left is ready, and a
    // claimed line that is used up is not.
    const bool can = maskBit(openServiceView().record ? openServiceView().record->canAwardBit : std::nullopt, subId);
    const bool ready = can && !(s.state == OALineState::Claimed && s.usedUp);
    showNode(button, true);
    if (ready) {
        normalButton(button, label);
    } else {
        greyedButton(button, label);
    }
    showNode(p(kExchangeReady), ready);
}

// The recharge prompt of a discount purchase the yuanbao cannot pay; the event screen stays.
void rechargePrompt() {
    // The local Ref owns the prompt until PushUI has been given it, so the node cannot be freed in
    // between.
    engine::Ref<engine::Node> prompt =
        UI_TipsOnceAsk(eventRun(kPromptColour, kNoYuanbaoText), [] { PushUI(UI_PayUi()); });
    PushUI(prompt.get());
}

// Kind 3: two discount purchases per item.
void setDiscount(engine::Widget* item, const OALinePair& pair) {
    const Actor_Data* role = mainRole();
    const int64_t yb = role ? role->yb : 0;
    const OpenServiceView view = openServiceView();
    // One lookup serves the whole item: the first line's detail decides whether the two buy
    // buttons get a tap.
    const bool known = view.record && lineDetail(view.record->subinfos, pair.first->subId);
    for (int h = 0; h < 2; ++h) {
        const OALine* line = h == 0 ? pair.first : pair.second;
        // The first half uses tags from 10 and the second from 20, so the second buy button is 20
        // + 5 = 25. Tag 0 of a half is the node that holds it, hidden when the pair has no second
        // line.
        const int base = kHalfBase + h * kHalfStep;
        auto p = [&](int tag) { return part(item, kDiscountLayout, base + tag); };
        showNode(p(0), line != nullptr);
        if (!line) continue;
        setLabelText(p(kHalfFull), std::to_string(line->key1));
        setLabelText(p(kHalfPrice), std::to_string(line->key2));
        // The saving is the full price less the price paid: key1 of 100 and key2 of 60 show 40.
        setLabelText(p(kHalfSaving), std::to_string(line->key1 - line->key2));
        placeFirstReward(p(kHalfSlot), *line);

        engine::Node* buy = p(kHalfBuy);
        engine::Node* ready = p(kHalfReady);
        engine::Node* bought = p(kHalfBought);
        if (known) {
            // The half is picked again by the parity of the subId the button carries.
            const int64_t subId = line->subId;
            const OALinePair both = pair;
            // The captured pair holds bare pointers, so the lines must outlive the binding. The
            // parity pick relies on pairs that start on an odd subId, such as 3 and 4; a pair
            // starting on an even one would have its prices checked against the other half. The
            // yuanbao is read again here because it may have changed since the draw, and a missing
            // role counts as 0.
            bindEventTap(buy, [subId, both] {
                const OALine* half = subId % 2 != 0 ? both.first : both.second;
                const Actor_Data* me = Player_GetPlayers();
                if (half && (me ? me->yb : 0) < half->key2) {
                    rechargePrompt();
                    return;
                }
                claim(subId);
            });
        } else {
            bindEventTap(buy, nullptr);
        }
        // The used-up case below greys and locks the button, so a reused item is set back to
        // normal before the switch.
        FUN_Shader_Close(buy);
        FUN_Shader_Close(ready);
        setTouchable(buy, true);
        const LineState s = stateOf(*line);
        switch (s.state) {
            case OALineState::Claimed:
                showNode(buy, false);
                showNode(ready, false);
                showNode(bought, true);
                break;
            case OALineState::Claimable:
                showNode(buy, true);
                showNode(bought, false);
                // The ready mark needs enough yuanbao as well. With too little the button remains,
                // and its tap leads to the recharge prompt.
                showNode(ready, yb >= line->key2);
                break;
            case OALineState::NotYet:
                showNode(buy, true);
                showNode(ready, false);
                showNode(bought, false);
                // Used-up claims grey and lock the button; NotYet without them leaves it open to
                // taps.
                if (s.usedUp) {
                    setTouchable(buy, false);
                    FUN_Shader_Paint(buy);
                    FUN_Shader_Paint(ready);
                }
                break;
        }
    }
}

// The bar at a fraction of its width, clamped to empty and full.
void setBar(engine::Node* fill, double fraction) {
    if (fill) fill->setScaleX(static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
}

// Kind 4: a goal with a go-to-feature button and a claim button.
void setGoal(engine::Widget* item, const OALinePair& pair) {
    const OALine& line = *pair.first;
    auto p = [&](int tag) { return part(item, kGoalLayout, tag); };
    placeFirstReward(p(kGoalSlot), line);
    const int function = static_cast<int>(line.Function);
    bindEventTap(p(kGoButton), [function] {
        // The screen closes after g_OpenFunctionByFunID has returned true; on false the player
        // stays here.
        if (g_OpenFunctionByFunID(function)) CloseUI_OpenService_Activity();
    });
    const int64_t subId = line.subId;
    bindEventTap(p(kGoalClaim), [subId] { Btn_Click_SendRewardMsg(subId); });
    engine::Node* tip = p(kGoalTip);
    showNode(tip, true);
    if (auto* w = dynamic_cast<engine::Widget*>(tip)) {
        // Touch phases 0 and 1 show the tip and any other phase hides it.
        w->setTouchEnabled(true);
        w->addTouchEventListener([](engine::Widget*, int phase) { showOpenServiceTip(phase == 0 || phase == 1); });
    }
    if (auto* kind = dynamic_cast<engine::ImageView*>(p(kGoalKindPicture))) {
        kind->loadTexture(line.Typeimage != 0 ? kEventImageFolder + std::to_string(line.Typeimage) + ".png"
                                              : std::string(kGoalKindDefault));
    }
    engine::Node* number = p(kGoalNumberPicture);
    // Digital 0 stands for no number picture. The node is then hidden with its old texture, which
    // the next line with a number replaces.
    showNode(number, line.Digital != 0);
    if (auto* image = dynamic_cast<engine::ImageView*>(number); image && line.Digital != 0)
        image->loadTexture(kEventImageFolder + std::to_string(line.Digital) + ".png");

    engine::Node *go = p(kGoButton), *claimButton = p(kGoalClaim), *claimed = p(kGoalClaimed),
                 *done = p(kGoalDone), *progress = p(kGoalProgress), *bar = p(kGoalBarFill);
    const std::string goal = std::to_string(line.key1);
    const LineState s = stateOf(line);
    showNode(p(kGoLabel), true);
    showNode(p(kGoalClaimLabel), true);
    // Until a detail comes the goal reads as 0 of key1 with the go button. The return skips the
    // switch, so the claim button and both marks are settled here.
    if (!s.detail) {
        showNode(done, false);
        showNode(progress, true);
        richText(progress, eventRun(g_rich_color.PaleGold, "0/" + goal), kGoalProgressWidth);
        setBar(bar, 0);
        showNode(go, true);
        showNode(claimButton, false);
        showNode(claimed, false);
        return;
    }
    const int64_t value = s.detail->value;
    // This test uses the detail's value, while the switch below uses the masks, and the two can
    // differ. A value that is reached with the state still NotYet shows the done mark and a full
    // bar next to the go button.
    const bool reached = value >= line.key1;
    showNode(done, reached);
    showNode(progress, !reached);
    if (reached) {
        setBar(bar, 1);
    } else {
        // A value of 3 against a goal of 10 gives the text 3/10 and a bar scaled to 0.3.
        richText(progress, eventRun(g_rich_color.PaleGold, std::to_string(value) + "/" + goal), kGoalProgressWidth);
        // A goal of 0 or less is reached by any value it could divide.
        setBar(bar, line.key1 > 0 ? static_cast<double>(value) / static_cast<double>(line.key1) : 0);
    }
    // Claimed and Claimable overrule the marks just drawn from the value, so a claimed goal looks
    // complete even if its value is below key1. NotYet leaves those marks as they are.
    switch (s.state) {
        case OALineState::Claimed:
            showNode(go, false);
            showNode(claimButton, false);
            showNode(claimed, true);
            showNode(done, true);
            showNode(progress, false);
            setBar(bar, 1);
            break;
        case OALineState::Claimable:
            showNode(go, false);
            showNode(claimButton, true);
            setTouchable(claimButton, true);
            showNode(claimed, false);
            showNode(done, true);
            showNode(progress, false);
            setBar(bar, 1);
            break;
        case OALineState::NotYet:
            showNode(go, true);
            showNode(claimButton, false);
            showNode(claimed, false);
            break;
    }
}

// Ranking lines have no state and no tap, so this setter does not read openServiceView and can
// serve the ranking tab as well as the ranking kinds.
void setRankingLine(engine::Widget* item, const OALinePair& pair) {
    const OALine& line = *pair.first;
    richText(part(item, kRankingLayout, kRankPlaces), eventRun(g_rich_color.PaleGold, line.text1), kRankPlacesWidth);
    setLabelText(part(item, kRankingLayout, kRankAuto), kRankAutoText);
    fillSlots(item, kRankingLayout, kRankSlot1, kRankSlots, line);
}

// Serves two groups of kinds on one layout. With recharge false, a line not yet reached keeps its
// claim button in grey; with recharge true, the recharge button takes that place.
void setCounterGoal(engine::Widget* item, const OALinePair& pair, bool recharge) {
    const OALine& line = *pair.first;
    auto p = [&](int tag) { return part(item, kCounterLayout, tag); };
    fillSlots(item, kCounterLayout, kCounterSlot1, kCounterSlots, line);
    const int64_t subId = line.subId;
    engine::Node* claimButton = p(kCounterClaim);
    bindEventTap(claimButton, [subId] { Btn_Click_SendRewardMsg(subId); });
    const OpenServiceView view = openServiceView();
    OALineState state = OALineState::NotYet;
    // Both masks must be present; until then the line is drawn as NotYet.
    if (view.record && view.record->awardedBit && view.record->canAwardBit)
        state = lineState(subId, view.record->awardedBit, view.record->canAwardBit);
    engine::Node *ready = p(kCounterReady), *claimed = p(kCounterClaimed), *rechargeButton = p(kCounterRecharge),
                 *label = p(kCounterClaimLabel);
    // Greying left by an earlier line is undone ahead of both branches; the branch without
    // recharge greys the button again for NotYet.
    normalButton(claimButton, label);
    if (!recharge) {
        showNode(rechargeButton, false);
        showNode(claimButton, state != OALineState::Claimed);
        showNode(ready, state == OALineState::Claimable);
        showNode(claimed, state == OALineState::Claimed);
        if (state == OALineState::NotYet) greyedButton(claimButton, label);
    } else {
        bindEventTap(rechargeButton, [] {
            PushUI(UI_PayUi());
            CloseUI_OpenService_Activity();
        });
        showNode(claimButton, state == OALineState::Claimable);
        showNode(ready, state == OALineState::Claimable);
        showNode(claimed, state == OALineState::Claimed);
        showNode(rechargeButton, state == OALineState::NotYet);
    }
    // The counter belongs to the screen and not to the line, so one value is held against the key1
    // of every line in the list. The text caps it: 120 against a goal of 100 shows (100/100) in
    // green, while 40 shows (40/100) with no colour run of its own.
    const int64_t counter = recharge ? view.rechargeCounter : view.goalCounter;
    const std::string goal = std::to_string(line.key1);
    const std::string bracket = counter >= line.key1 ? eventRun(g_rich_color.Green, "(" + goal + "/" + goal + ")")
                                                     : "(" + std::to_string(counter) + "/" + goal + ")";
    richText(p(kCounterText), eventRun(kCounterColour, line.text1 + " ") + bracket, kCounterTextWidth);
}

// The layout name is captured as a bare pointer, so it must be a string that lives as long as the
// renderer, as the constants above do. An empty set function is allowed and leaves the item as
// loaded.
OALineRenderer renderer(const char* layout, std::function<void(engine::Widget*, const OALinePair&)> set) {
    return {[layout] { return loadLine(layout); },
            [set = std::move(set)](engine::Widget* item, const OALinePair& lines) {
                if (item && lines.first && set) set(item, lines);
            }};
}

}  // namespace

// From 52 to 63 the kinds alternate, odd ones here and even ones in isRechargeGoalKind; 45 and 46
// form one more such pair. A kind must not be in both lists, since lineRendererOf asks this one
// first.
bool isCounterGoalKind(int64_t kind) {
    return kind == 45 || kind == 53 || kind == 55 || kind == 57 || kind == 59 || kind == 61 || kind == 63;
}

bool isRechargeGoalKind(int64_t kind) {
    return kind == 46 || kind == 52 || kind == 54 || kind == 56 || kind == 58 || kind == 60 || kind == 62;
}

OALineRenderer lineRendererOf(int64_t kind) {
    if (kind == kLevelGiftKind) return renderer(kGiftLayout, setLevelGift);
    if (kind == kExchangeKind) return renderer(kExchangeLayout, setExchange);
    if (kind == kDiscountKind) return renderer(kDiscountLayout, setDiscount);
    if (kind == kGoalKind) return renderer(kGoalLayout, setGoal);
    // Both bounds are included, so kinds 19 to 23 share the ranking tab's renderer.
    if (kind >= kFirstRankingKind && kind <= kLastRankingKind) return rankingLineRenderer();
    if (isCounterGoalKind(kind))
        return renderer(kCounterLayout, [](engine::Widget* item, const OALinePair& p) { setCounterGoal(item, p, false); });
    if (isRechargeGoalKind(kind))
        return renderer(kCounterLayout, [](engine::Widget* item, const OALinePair& p) { setCounterGoal(item, p, true); });
    // A kind without a setter still gets items to show, in the goal layout just as it was loaded.
    return renderer(kGoalLayout, nullptr);
}

OALineRenderer rankingLineRenderer() { return renderer(kRankingLayout, setRankingLine); }

void Btn_Click_SendRewardMsg(int64_t subId) { claim(subId); }

}  // namespace client
