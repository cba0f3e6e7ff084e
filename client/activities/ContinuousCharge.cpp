/*
 * Draws the five-day charge page from the welfare hall's shared state and the reward masks.
 * drawContinuousCharge works out which day to show and hands it to drawContinuousChargeDay, which
 * the day buttons also call directly. Both keep the day in the page state, where the claim button
 * reads it at the tap. The page must be built first, as building binds the buttons and records
 * their resting height; draws before that do nothing.
 */
#include "client/activities/ContinuousCharge.h"

#include <algorithm>
#include <string>

#include "client/activities/WelfareCells.h"
#include "client/activities/WelfareHall.h"
#include "client/activities/WelfareState.h"
#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/kit/RichText.h"
#include "client/shop/ShopScreens.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "welfare";
constexpr const char* kLayout = "连续充值新";
constexpr int kDayFirst = 11, kDayMarker = 120, kBar = 20, kHeader = 21, kPeriod = 22, kSlotFirst = 31,
              kGrandSlot = 36, kCharged = 37, kNeeded = 38, kDayBack = 39, kClaim = 40, kGoCharge = 41,
              kGoChargeCaption = 411, kClaimedMark = 42;
constexpr int kDays = 5, kSlots = 5;
// Five days of 86400 seconds, the span between the two dates of the period text.
constexpr int64_t kPeriodSeconds = 432000;
constexpr float kSelectedRaise = 10;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("continuous-charge widget")});
    return slot;
}

struct Page {
    // The current day as the server counts it, which may lie past the five.
    int64_t selected = 1;
    float baseY = 0;
};
Page& state() {
    static Page p;
    return p;
}

// Days count from 1 and the table's index from 0, so day 3 finds the row with index 2. The range
// check also covers the mask reads in drawContinuousChargeDay, which come after a row was found.
const DataRow* dayRow(int64_t day) {
    if (day < 1 || day > kDays) return nullptr;
    if (const DataTable* table = findDataTable(kRewardTable))
        for (const auto& [id, row] : table->rows)
            if (row.integer("Atype") == kRewardContinuous && row.integer("index") == day - 1) return &row;
    return nullptr;
}

// The first mask holds the days reached and the second the days claimed, with day d at element d -
// 1. Until masks have been kept both are zero, so no day shows as ready to claim.
RewardMasks masks() {
    return keptMasks(kRewardContinuous).value_or(RewardMasks{maskElements(0), maskElements(0)});
}


}  // namespace

engine::Node* buildContinuousCharge(engine::Node* content) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the continuous-charge page does not open");
    if (!root) return nullptr;
    for (int d = 1; d <= kDays; ++d) page().onTap(kDayFirst + d - 1, [d] { drawContinuousChargeDay(d); }, {.enableTouch = true});
    // The day is read at the tap, not at the build, so the claim goes out for the day last
    // selected. The reward index is one less: day 3 is sent as 2.
    page().onTap(kClaim, [] { send_getReward(kRewardContinuous, state().selected - 1); }, {.enableTouch = true});
    page().onTap(
        kGoCharge,
        [] {
            PushUI(UI_PayUi());
            CloseUI_Encouragement();
        },
        {.enableTouch = true});
    if (engine::Node* first = page().need(kDayFirst)) state().baseY = first->getPositionY();
    root->setVisible(false);
    if (content) content->addChild(root);
    return root;
}

void closeContinuousCharge() { page().close(); }
void showContinuousCharge(bool shown) { page().setVisible(shown); }

void drawContinuousChargeWithPeriod() {
    if (!page().isOpen()) return;
    const int64_t start = welfareState().createtime;
    MMR_EditRichText_Plus(page().need(kPeriod), run(kLabelColour, "活动时间:") +
                                                    run(g_rich_color.Green, periodDate(start) + "-" +
                                                                                periodDate(start + kPeriodSeconds)));
    drawContinuousCharge();
}

void drawContinuousCharge() {
    if (!page().isOpen()) return;
    Page& p = state();
    p.selected = welfareState().currentChargeDay;
    MMR_EditRichText_Plus(page().need(kHeader),
                          run(g_rich_color.PaleGold, "累计充值") + run(g_rich_color.Green, "5") +
                              run(g_rich_color.PaleGold, "天,可最终领取最终大奖"),
                          "居中", std::nullopt, std::nullopt, 400);
    const RewardMasks m = masks();
    int counted = 0;
    for (int d = 1; d <= kDays; ++d) {
        const bool reached = m.first[static_cast<size_t>(d - 1)] == 1;
        const bool claimed = m.second[static_cast<size_t>(d - 1)] == 1;
        std::string image = "huodong/xxc_03.png";
        if (claimed) {
            image = "huodong/xxc_03_3.png";
            ++counted;
        } else if (reached) {
            image = "huodong/xxc_03_2.png";
            ++counted;
        }
        if (engine::Node* button = page().find(kDayFirst + d - 1))
            setImage(button->getChildByTag(kDayMarker), std::string(kScreenImages) + image);
    }
    // Five markers have four gaps between them, so the bar lags one behind the count: 0 or 1 day
    // gives 0, 3 days give 2/4 and 5 give the full length.
    const int f = counted >= 5 ? 4 : std::max(counted - 1, 0);
    if (engine::Node* bar = page().need(kBar)) bar->setScaleX(static_cast<float>(f) / 4);
    // The first day reached but not claimed takes the place of the current one: with days 1 to 3
    // reached and only day 1 claimed, day 2 is shown.
    for (int d = 1; d <= kDays; ++d)
        if (m.first[static_cast<size_t>(d - 1)] == 1 && m.second[static_cast<size_t>(d - 1)] == 0) {
            p.selected = d;
            break;
        }
    drawContinuousChargeDay(p.selected);
}

void drawContinuousChargeDay(int64_t day) {
    if (!page().isOpen()) return;
    Page& p = state();
    p.selected = day;
    const DataRow* row = dayRow(day);
    if (!row) return;
    const std::vector<RewardPair> items = readRewardPairs(row->text("Reward"), ',', '|', kRewardTable);
    for (int n = 0; n < kSlots; ++n) {
        engine::Node* slot = page().find(kSlotFirst + n);
        // The old cell goes first because the slots are reused on each draw. Slots past the day's
        // items are hidden, and items past the fifth are not shown.
        removeCell(slot);
        if (static_cast<size_t>(n) < items.size()) {
            putItemCell(slot, items[static_cast<size_t>(n)].id, items[static_cast<size_t>(n)].count, true);
            show(slot, true);
        } else {
            show(slot, false);
        }
    }
    const WelfareState& s = welfareState();
    const bool isCurrent = day == s.currentChargeDay;
    engine::Node* back = page().need(kDayBack);
    show(page().find(kCharged), isCurrent);
    show(page().find(kNeeded), isCurrent);
    if (isCurrent) {
        // With 300 asked for a day, 120 charged shows 120 and 180 to go, while 450 shows 300 and
        // 0, so neither figure leaves its range.
        setText(page().find(kCharged), std::to_string(std::min(s.ybvalue, kContinuousDayYuanbao)));
        setText(page().find(kNeeded), std::to_string(std::max<int64_t>(kContinuousDayYuanbao - s.ybvalue, 0)));
        setImage(back, std::string(kScreenImages) + "huodong/xxc_04.png");
    } else {
        setImage(back, std::string(kScreenImages) + "huodong/xxc_04_2.png");
    }
    if (engine::Node* grand = page().need(kGrandSlot)) {
        // The grand prize's item id is taken from the row's Timestamp column; its count of 1 is
        // hidden.
        if (CBagCell* cell = putItemCell(grand, row->integer("Timestamp"), 1, true)) {
            cell->setScale(1.2f);
            if (cell->num()) cell->num()->setVisible(false);
            if (engine::Ref<engine::Node> ani = loadAnimation_Plus_s("Effect_Action/VIP_3", 0.5, 0.5, -1)) {
                ani->setPosition(CBagCell::kSize / 2, CBagCell::kSize / 2);
                cell->addChild(ani.get());
            }
        }
    }
    // Heights are set from baseY, not from where a button stands, so the one raised before drops
    // back.
    for (int d = 1; d <= kDays; ++d)
        if (engine::Node* button = page().find(kDayFirst + d - 1))
            button->setPositionY(p.baseY + (d == day ? kSelectedRaise : 0));
    const RewardMasks m = masks();
    const bool reached = m.first[static_cast<size_t>(day - 1)] == 1;
    const bool claimed = m.second[static_cast<size_t>(day - 1)] == 1;
    engine::Node* claim = page().need(kClaim);
    engine::Node* go = page().need(kGoCharge);
    engine::Node* mark = page().need(kClaimedMark);
    // This has to follow the current-day part above, as a claimed or reached day overrides its
    // back image and hides its figures again. A day not yet reached keeps them, and its charge
    // button is grey unless it is the current day.
    if (claimed) {
        show(claim, false);
        show(go, false);
        show(mark, true);
        show(page().find(kCharged), false);
        show(page().find(kNeeded), false);
        setImage(back, std::string(kScreenImages) + "huodong/xxc_04_3.png");
    } else if (reached) {
        show(claim, true);
        show(go, false);
        show(mark, false);
        show(page().find(kCharged), false);
        show(page().find(kNeeded), false);
        setImage(back, std::string(kScreenImages) + "huodong/xxc_04_3.png");
    } else {
        show(claim, false);
        show(mark, false);
        show(go, true);
    }
    setButtonGrey(go, !isCurrent, kGoChargeCaption);
}

int64_t continuousSelectedDay() { return state().selected; }
// Clears the state alone and leaves the page open or closed as it is; the next build reads baseY
// again.
void resetContinuousCharge() { state() = {}; }

}  // namespace client
