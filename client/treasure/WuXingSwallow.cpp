// The swallow tab: spirit essence poured into a worn treasure's swallow level. The player
// allocates essence level by level (plus, minus) or all at once (max); the screen previews
// the level, attribute and power it buys and sends the allocation as 18-11. Pool plus
// allocation is always the essence read at the last reset.
#include <algorithm>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemDefs.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetDataManage.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/WuXingMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// Keeps the selected treasure and the split of the player's essence between pool and allocation in
// a single State, and redraws the page from it. Opening the page or picking a slot settles the
// selection and the pool, then the need to the top level, which depends on the selection, and then
// draws. Plus, max and minus only move essence between pool and allocation and set the gain before
// calling draw; nothing goes out until swallow. Draw works out the previewed figures from the
// level tables, refills the list of blinking nodes and restarts the timer that pulses them.
constexpr const char* kTag = "treasure";
constexpr const char* kHint = "在左侧选择好经验后可通过点击吞噬按钮可使至宝吞噬这些经验";
constexpr const char* kFullText = "吞噬等级已满";
// Seconds between ticks. With a step of 4 the opacity needs 39 ticks from 255 down to 100 (255 -
// 156 = 99, clamped to 100), so one direction takes about 1.2 seconds.
constexpr double kBlinkInterval = 0.03;
constexpr int kBlinkLow = 100;
constexpr int kBlinkHigh = 255;
constexpr int kBlinkStep = 4;

ScreenSlot& page() {
    static ScreenSlot slot(kSwallowLayout, wuXingSlotOptions(kSwallowLayout));
    return slot;
}

// Shared by the tap handlers, draw and the blink timer. It outlives a closed page and is replaced
// when the page is next opened.
struct State {
    // Item id of the treasure being fed. The record is looked up from it at each use, since the
    // item can vanish while the page is open.
    std::optional<int64_t> selected;
    // Read when a treasure is selected, not at each draw; they only add to the power shown.
    PreciousAttrs spirits;
    int64_t allocation = 0;
    int64_t pool = 0;
    // Whole levels the allocation pays for. Plus counts it up, minus down, and max sets it
    // outright, so it must change together with allocation.
    int64_t gain = 0;
    // Essence still missing up to g_PreciousMaxLevel, with the treasure's own EatExp already taken
    // off. It does not shrink as essence is allocated.
    int64_t needToMax = 0;
    int blinkTimer = 0;
    int blinkValue = kBlinkHigh;
    // Signed: negative while fading, positive while brightening.
    int blinkStep = -kBlinkStep;
    std::vector<engine::NodeHandle> blinking;
};

State& state() {
    static State s;
    return s;
}

CWuXingData* data() { return WuXingDataManage.get(); }

// Reads the live amount, unlike pool, which is fixed at the last reset. Without a player it is 0,
// which makes plus and max refuse.
int64_t essenceHeld() {
    const Actor_Data* role = Player_GetPlayers();
    return role ? role->JingHun : 0;
}

// Null both when nothing is selected and when the item has gone, so callers treat the two alike
// and do nothing.
const Item_Data* selectedRecord() {
    const std::optional<int64_t> id = state().selected;
    if (!id) return nullptr;
    const Item_Data* item = Item_GetItem(*id, true, true);
    if (!item) engine::logDebug(kTag, "the swallow screen's treasure ", *id, " is gone");
    return item;
}

// eatexpmax of one level; nothing (logged) when the table lacks that row.
std::optional<int64_t> levelNeed(const Item_Data& item, int64_t level) {
    const CWuXingData* d = data();
    const DataRow* row = d ? d->getEquipPreciousByIdAndLev(item.dwBaseID, level) : nullptr;
    // A missing row is told apart from a need of 0, so that needOver can stop at it instead of
    // counting on.
    if (!row) {
        engine::logWarn(kTag, "no level row ", item.dwBaseID, " level ", level, " to swallow by");
        return std::nullopt;
    }
    return row->integer("eatexpmax");
}

// The sum of eatexpmax over levels from to last (a missing row ends the sum).
int64_t needOver(const Item_Data& item, int64_t from, int64_t last) {
    int64_t sum = 0;
    // Both ends count, and a last below from gives 0. With needs of 100 at level 3 and 150 at
    // level 4, needOver(item, 3, 4) is 250.
    for (int64_t level = from; level <= last; ++level) {
        const std::optional<int64_t> need = levelNeed(item, level);
        if (!need) break;
        sum += *need;
    }
    return sum;
}

// Must run after the selection is set or the treasure's level has changed; max relies on the
// result as its cap.
void computeNeedToMax() {
    const Item_Data* item = selectedRecord();
    State& s = state();
    s.needToMax = 0;
    if (!item || item->EatLevel >= g_PreciousMaxLevel) return;
    // The top level's own row is left out because nothing is raised from it. For a top level of 5,
    // a treasure at level 3 with 40 EatExp and needs of 100 and 150 lacks 250 - 40 = 210. The
    // floor of 0 covers an EatExp above the sum.
    s.needToMax = std::max<int64_t>(0, needOver(*item, item->EatLevel, g_PreciousMaxLevel - 1) -
                                           item->EatExp);
}

// Gives the allocated essence back by reading the pool afresh, so a change in the player's essence
// is picked up here and not in between.
void resetAllocation() {
    State& s = state();
    s.allocation = 0;
    s.pool = essenceHeld();
    s.gain = 0;
}

void readSpirits() {
    const CWuXingData* d = data();
    state().spirits = d && state().selected ? d->getLingYunPropertyList(*state().selected)
                                            : PreciousAttrs{};
}

void draw();

void selectSlot(int slot) {
    const CWuXingData* d = data();
    if (!d || !page().isOpen()) return;
    // Slots count from 1, the array from 0.
    const WuXing_Slot_Data& worn = d->WuXing[static_cast<size_t>(slot - 1)];
    if (worn._id == 0) return;
    showWidget(page(), kSwallowDetail, true);
    showWidget(page(), kSwallowEmpty, false);
    moveGrowthMarker(page(), kSwallowSlot, slot);
    // The selection has to be stored before the next calls: readSpirits and computeNeedToMax both
    // look it up in the state.
    state().selected = worn.i64ItemID;
    readSpirits();
    resetAllocation();
    computeNeedToMax();
    draw();
}

// Only the marker and the two widgets change; the state, the selection included, stays as it was.
void emptySlot(int slot) {
    if (!page().isOpen()) return;
    moveGrowthMarker(page(), kSwallowSlot, slot);
    showWidget(page(), kSwallowDetail, false);
    showWidget(page(), kSwallowEmpty, true);
}

void fillSlots() {
    const CWuXingData* d = data();
    if (!d) {
        engine::logWarn(kTag, "the swallow screen has no treasure data to show");
        return;
    }
    fillGrowthSlots(page(), d->WuXing, {kSwallowSlot, kSwallowFrame, selectSlot, emptySlot});
    // Gives a slot number counted from 1, or nothing when no slot qualifies; then the marker rests
    // on slot 1 and the empty notice replaces the details.
    const std::optional<int> chosen = growthDefaultSlot(d->WuXing);
    if (!chosen) {
        moveGrowthMarker(page(), kSwallowSlot, 1);
        showWidget(page(), kSwallowDetail, false);
        showWidget(page(), kSwallowEmpty, true);
        return;
    }
    showWidget(page(), kSwallowDetail, true);
    showWidget(page(), kSwallowEmpty, false);
    moveGrowthMarker(page(), kSwallowSlot, *chosen);
    // Selects without drawing or computing the need: InitUI_WuXing_Swallow does both right after.
    state().selected = d->WuXing[static_cast<size_t>(*chosen - 1)].i64ItemID;
    readSpirits();
}

// The checks plus and max share: the treasure and, when it may take essence, true.
const Item_Data* mayTakeEssence() {
    const Item_Data* item = selectedRecord();
    if (!item) return nullptr;
    // Fullness is tested first, so a full treasure gets its own text even when the player has no
    // essence left.
    if (item->EatLevel >= g_PreciousMaxLevel) {
        pushMsg(kSwallowFullMsg, kFullText);
        return nullptr;
    }
    // The live amount and the pool can differ: the pool also reaches 0 once everything is
    // allocated, while the player still holds the essence until it is sent.
    if (essenceHeld() <= 0 || state().pool <= 0) {
        pushMsg(kSwallowFullMsg);
        return nullptr;
    }
    return item;
}

void plus() {
    const Item_Data* item = mayTakeEssence();
    if (!item) return;
    State& s = state();
    // The level the next press must complete: the treasure's own level plus those already paid
    // for.
    const int64_t target = item->EatLevel + s.gain;
    if (target < g_PreciousMaxLevel) {
        // The cost of all levels up to and including target, less what is already there. At level
        // 3 with 40 EatExp and needs of 100 and 150, the first press takes 100 - 40 = 60, the
        // second 250 - (40 + 60) = 150.
        const int64_t need =
            std::max<int64_t>(0, needOver(*item, item->EatLevel, target) - (item->EatExp + s.allocation));
        // Too little for the level: the rest of the pool goes in as partial progress and gain
        // stays. A pool exactly equal to the need takes the other branch and earns the level.
        if (s.pool < need) {
            s.allocation += s.pool;
            s.pool = 0;
        } else {
            s.allocation += need;
            s.pool -= need;
            ++s.gain;
        }
    }
    draw();
}

void max() {
    const Item_Data* item = mayTakeEssence();
    if (!item) return;
    const CWuXingData* d = data();
    State& s = state();
    // The whole sum is shared out anew, so the result does not depend on earlier presses of plus.
    const int64_t held = s.pool + s.allocation;
    // The table lookup counts from the treasure's present level, so its own EatExp is added to the
    // essence on offer.
    const int levels = d ? d->getUpLevelByIdAndExp(item->id, held + item->EatExp) : 0;
    if (item->EatLevel + levels < g_PreciousMaxLevel) {
        s.allocation = held;
        s.pool = 0;
    } else {
        // At the top the allocation stops at needToMax and the rest stays in the pool. With 210
        // missing and 500 held, 210 is allocated and 290 remains.
        s.allocation = std::min(s.needToMax, held);
        s.pool = held - s.allocation;
    }
    s.gain = levels;
    draw();
}

void minus() {
    const Item_Data* item = selectedRecord();
    if (!item) return;
    State& s = state();
    const int64_t held = s.pool + s.allocation;
    // Partial progress goes together with the level taken off, because the allocation is rebuilt
    // from gain and not reduced by one level's cost.
    s.gain = std::max<int64_t>(0, s.gain - 1);
    // Cost of the levels still kept, less the treasure's EatExp. With 40 EatExp and needs of 100
    // and 150, going from gain 2 to 1 cuts the allocation from 210 to 100 - 40 = 60; going to 0
    // clears it.
    s.allocation = s.gain >= 1 ? std::max<int64_t>(0, needOver(*item, item->EatLevel,
                                                               item->EatLevel + s.gain - 1) -
                                                          item->EatExp)
                               : 0;
    // Keeps the pool from turning negative in the next line, should the recomputed cost exceed the
    // essence held.
    s.allocation = std::min(s.allocation, held);
    s.pool = held - s.allocation;
    draw();
}

void swallow() {
    if (!state().selected) return;
    if (state().allocation <= 0) {
        pushMsg(kSwallowNothingMsg);
        return;
    }
    // The message takes 32 bits, so a larger allocation is capped; a plain cast would wrap around
    // to a wrong small number. Allocation and pool are left alone here until a reset.
    const int64_t amount = std::min<int64_t>(state().allocation, UINT32_MAX);
    sendMsg_equipSwallowByJingHUn(*state().selected, static_cast<uint32_t>(amount));
}

void rich(int tag, const std::string& text, bool centred = false) {
    growthRich(page().need(tag), text, centred);
}

// The gain label's text: " +" and the gain, blank at 0; its text nodes join the blink.
void gainLabel(int tag, int64_t gain, const std::string& shown) {
    engine::Node* label = page().need(tag);
    if (!label) return;
    const engine::Size size = label->getContentSize();
    const std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(
        label, gain == 0 ? std::string() : growthRun(g_rich_color.Green, " +" + shown), "", 0,
        size.height, size.width);
    if (!laid) return;
    // The nodes are new with each layout, which is why draw empties the list before calling this.
    for (const auto& node : laid->nodes) state().blinking.emplace_back(node.get());
}

void blinkStep() {
    State& s = state();
    s.blinkValue += s.blinkStep;
    // Clamping at both ends and flipping the sign keeps the opacity within 100 to 255, although
    // the range is no multiple of the step.
    if (s.blinkValue >= kBlinkHigh) {
        s.blinkValue = kBlinkHigh;
        s.blinkStep = -kBlinkStep;
    } else if (s.blinkValue <= kBlinkLow) {
        s.blinkValue = kBlinkLow;
        s.blinkStep = kBlinkStep;
    }
    for (const engine::NodeHandle& handle : s.blinking) {
        // A handle may come back null; the tick then skips that node.
        if (engine::Node* node = handle.get()) node->setOpacity(s.blinkValue);
    }
}

void restartBlink() {
    State& s = state();
    // The old timer goes first. Otherwise each redraw would leave one more running, and the pulse
    // would speed up with every press.
    page().deleteTimer(s.blinkTimer);
    s.blinkValue = kBlinkHigh;
    s.blinkStep = -kBlinkStep;
    s.blinkTimer = page().timer([](double) { blinkStep(); }, kBlinkInterval, std::nullopt, "吞噬闪烁");
}

void setLook(int tag, bool grey) {
    engine::Node* node = page().need(tag);
    if (!node) return;
    if (grey) {
        FUN_Shader_HD(node);
    } else {
        FUN_Shader_Close(node);
    }
}

void draw() {
    if (!page().isOpen()) return;
    const Item_Data* item = selectedRecord();
    const CWuXingData* d = data();
    if (!item || !d) return;
    State& s = state();
    // The two gainLabel calls and the bar fill this again below; without clearing, nodes of
    // earlier draws would pile up.
    s.blinking.clear();
    const int64_t level = item->EatLevel;
    const int64_t x = item->EatExp + s.allocation;
    // Levels that EatExp plus allocation reach by the table. The attribute and power gains use
    // this number, while the level preview uses the gain counted by the buttons.
    const int reached = d->getUpLevelByIdAndExp(item->id, x);
    putGrowthCell(page().need(kSwallowCell), item->id);

    const DataRow* row = d->getEquipPreciousByIdAndLev(item->dwBaseID, level);
    const DataRow* next = d->getEquipPreciousByIdAndLev(item->dwBaseID, level + reached);
    if (!row) engine::logWarn(kTag, "no level row ", item->dwBaseID, " level ", level, " to draw");
    const int code = row ? attrCodeOfType(static_cast<int>(row->integer("attr_type_1"))) : 0;
    const int64_t value = row ? row->integer("attr_value_1") : 0;
    const auto name = AffixexToAttrTypeStr.find(code);
    rich(kSwallowAttr, row ? growthRun(g_rich_color.PaleGold,
                                       (name == AffixexToAttrTypeStr.end() ? "" : name->second) +
                                           ":" + growthAttrValue(code, value))
                           : std::string());
    // Compares the first attribute of the present and the reached row. It is 0 when either row is
    // missing, and so leaves the label blank.
    const int64_t attrGain = row && next ? next->integer("attr_value_1") - value : 0;
    const int64_t power = d->getFvlOneEquip(item->dwBaseID, level);
    const int64_t powerGain = d->getFvlOneEquip(item->dwBaseID, level + reached) - power;
    gainLabel(kSwallowAttrGain, attrGain, growthAttrValue(code, attrGain));
    gainLabel(kSwallowPowerGain, powerGain, std::to_string(powerGain));
    // The spirits' share is added to the power shown but not to powerGain, which compares the two
    // levels alone.
    const std::string powerText =
        growthRun(g_rich_color.PaleGold, std::to_string(power + CPetDataManage::getPetFight(s.spirits)));
    rich(kSwallowPower1, powerText);
    rich(kSwallowPower2, powerText);
    rich(kSwallowHint, growthRun(g_rich_color.Orange, kHint));
    rich(kSwallowJingHun, growthRun(g_rich_color.Green, std::to_string(essenceHeld())));
    rich(kSwallowLevel, growthRun(g_rich_color.Orange, "吞噬等级" + std::to_string(level)));

    const bool full = level >= g_PreciousMaxLevel;
    showWidget(page(), kSwallowFull, full);
    showWidget(page(), kSwallowButton, !full);
    showWidget(page(), kSwallowHint, !full);
    // Only the look changes. The grey buttons still take taps, so mayTakeEssence can say that the
    // level is full.
    setLook(kSwallowPlus, full);
    setLook(kSwallowMax, full);
    engine::Node* bar = page().need(kSwallowBar);
    if (full) {
        rich(kSwallowProgress, growthRun(g_rich_color.PaleGold, "已满级"), true);
        setGrowthBar(bar, kGrowthBarWidth);
        rich(kSwallowPreview, growthRun(g_rich_color.Orange, "0"));
        for (int tag : {kSwallowAlloc1, kSwallowAlloc2, kSwallowNeedMax}) {
            rich(tag, growthRun(g_rich_color.Green, "0"));
        }
    } else {
        const std::optional<int64_t> need = levelNeed(*item, level);
        // The left number is the total and the right one the present level's need, so an
        // allocation spanning levels shows more than the need: 40 EatExp and 210 allocated against
        // 100 reads 250/100.
        rich(kSwallowProgress,
             need ? growthRun(g_rich_color.PaleGold, std::to_string(x) + "/" + std::to_string(*need))
                  : std::string(),
             true);
        setGrowthBar(bar, need ? growthBarWidth(x, *need) : 0);
        rich(kSwallowPreview, growthRun(g_rich_color.Orange, std::to_string(level + s.gain)));
        for (int tag : {kSwallowAlloc1, kSwallowAlloc2}) {
            rich(tag, growthRun(g_rich_color.Green, std::to_string(s.allocation)));
        }
        rich(kSwallowNeedMax, growthRun(g_rich_color.Green, std::to_string(s.needToMax)));
    }
    if (bar) s.blinking.emplace_back(bar);
    if (auto* minusButton = page().need<engine::Widget>(kSwallowMinus)) {
        const bool none = s.allocation <= 0;
        setLook(kSwallowMinus, none);
        // Unlike plus and max, this button loses its touch as well: with nothing allocated there
        // is nothing to take back and no message to show.
        minusButton->setTouchEnabled(!none);
    }
    restartBlink();
}

}  // namespace

engine::Node* UI_WuXing_Swallow() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the swallow screen does not open");
    if (!root) return nullptr;
    page().onTap(kSwallowMinus, minus);
    page().onTap(kSwallowPlus, plus);
    page().onTap(kSwallowMax, max);
    page().onTap(kSwallowButton, swallow);
    // Drops the selection and allocation of an earlier opening before the first fill reads them.
    state() = State{};
    InitUI_WuXing_Swallow();
    return root;
}

void InitUI_WuXing_Swallow() {
    if (!page().isOpen()) return;
    State& s = state();
    s.allocation = 0;
    s.pool = essenceHeld();
    s.gain = 0;
    s.needToMax = 0;
    fillSlots();
    // Comes after fillSlots because it needs the selection made there.
    computeNeedToMax();
    draw();
}

// Redraws with the allocation kept, for changes that leave the treasure's level and the essence
// alone; UpdateUI_WuXing_Swallow_UP is the one that starts the allocation over.
void UpdateUI_WuXing_Swallow() { draw(); }

void UpdateUI_WuXing_Swallow_UP() {
    if (!page().isOpen()) return;
    resetAllocation();
    // The need depends on EatLevel and EatExp, so it is computed again before drawing.
    computeNeedToMax();
    draw();
}

void CloseUI_WuXing_Swallow() {
    if (!page().isOpen()) return;
    // Stops the pulse before the page goes. The selection stays, so g_getSwallowItem still answers
    // after closing.
    page().deleteTimer(state().blinkTimer);
    state().blinkTimer = 0;
    state().blinking.clear();
    page().close();
}

void SetVisibleUI_WuXing_Swallow(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Swallow() { return page().visible(); }

std::optional<int64_t> g_getSwallowItem() { return state().selected; }

SwallowFigures swallowFigures() {
    const State& s = state();
    // Filled by position, so this order must match the fields of SwallowFigures.
    return {s.allocation, s.pool, s.gain, s.needToMax, s.blinkValue};
}

void resetSwallowState() { state() = State{}; }

}  // namespace client
