// The mount's level-up panel ("战骑界面04": the three exp items with their bag counts, the
// level cap up to the next advance gate) and the exp-item panel ("战骑界面08": how many of one
// item to feed, with held -10, -1, +1 and +10 buttons, then 19-37), and the advance effect.
#include <cmath>

#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemTips.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/MountsMsg.h"
#include "client/pets/MountsScreens.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "mounts";
// These three arrays run in parallel: index k gives the slot, the name widget and the exp widget
// of the k-th entry of getMountsExpItem.
constexpr int kSlots[] = {11, 12, 13};
constexpr int kSlotNames[] = {27685, 22764, 49148};
constexpr int kSlotExp[] = {11436, 1691, 7220};
constexpr int kCap = 502, kLeft = 34999, kBody = 44834, kShade = 99999;
constexpr const char* kShadeImage = "res/UIEditor/GUI/zhezhao2.png";
// Marks the cell inside a slot. A redraw removes the child with this tag before adding a new one,
// so cells do not pile up.
constexpr int kCellTag = 1;
constexpr int kItemSlot = 25397, kItemName = 11572, kItemExp = 55411, kBagCount = 55900,
              kExpAfter = 56612, kAmount = 38747, kMinus10 = 43877, kMinus1 = 14120, kPlus1 = 50393,
              kPlus10 = 38435, kConfirm = 61218, kClose = 39032;
constexpr int kMsgBagShort = 380173, kMsgPastLimit = 380174;
// A press has to last kHoldDelay before it repeats; from then on one step is made every kHoldStep.
constexpr double kHoldDelay = 0.6, kHoldStep = 0.1;
constexpr const char* kAdvanceEffect = "Effect_Action/pet_jinjie";
constexpr int kEffectZ = 3;

// The slot is built on the first call and kept for the life of the program, so every function here
// works on the same page.
ScreenSlot& levelPage() {
    static ScreenSlot slot("战骑界面04", {.logTag = kTag});
    return slot;
}

ScreenSlot& itemPage() {
    static ScreenSlot slot("战骑界面08", {.logTag = kTag});
    return slot;
}

// rideid is the key and mount the record last read for it; each update of the panel reads the
// record again by that key.
struct LevelState {
    int64_t rideid = 0;
    MountRecord mount;
};

// mount is the record handed over at opening and is not read again while the panel is open. The
// two timer ids are 0 when no hold is running, and all four amount buttons share them.
struct ItemState {
    MountRecord mount;
    int64_t itemId = 0;
    int64_t rideExp = 0;
    int64_t bagCount = 0;
    // Stays at 1 or more even when the bag is empty or useLimit is 0, so every user of it has to
    // check the bag count itself.
    int64_t itemNum = 1;
    int64_t useLimit = 1;
    int holdTimer = 0;
    int repeatTimer = 0;
};

LevelState& level() {
    static LevelState s;
    return s;
}

ItemState& item() {
    static ItemState s;
    return s;
}

void setText(ScreenSlot& page, int tag, const std::string& text) {
    if (auto* t = page.find<engine::Text>(tag)) t->setString(text);
}

void richText(ScreenSlot& page, int tag, const std::string& markup) {
    if (auto* w = page.find<engine::Node>(tag)) MMR_EditRichText_Plus(w, markup, "左对齐");
}

std::string gradeRun(const Item_Base_Data* base, const std::string& text) {
    // An item without base data is treated as quality 0, and a quality without a colour of its own
    // falls back to white.
    const std::string_view colour =
        g_rich_quality_color[base ? base->dwMaterialType : 0].value_or(g_rich_color.White);
    return "</F1,20," + std::string(colour) + ",noneF/>" + text;
}

std::string greenRun(const std::string& text) {
    return "</F1,20," + std::string(g_rich_color.Green) + ",noneF/>" + text;
}

// The cap: the next advance gate, or the top level without one.
int64_t levelCap(const Mounts_Data& m) {
    const int64_t gate = CMountsData::getMountsGateLev(m);
    return gate != 0 ? gate : CMountsData::getMountsMaxLev(m);
}

// What an item tap opens: the advance panel on a gate with full exp, else the exp panel.
void openNext(int64_t itemId) {
    MountRecord m = level().mount;
    if (!m) return;
    const MountLevelRow& row = *m->mountsBaseInfos;
    // Both conditions must hold. On a row with _Grade 1 and _ExpMax 500, nowexp 499 still opens
    // the exp panel and 500 opens the advance panel. Either call may return null, and then nothing
    // is pushed.
    engine::Node* panel = row._Grade == 1 && m->nowexp >= row._ExpMax ? UI_Mounts_UpLevStrong(m)
                                                                       : UI_Mounts_UseExpItem(m, itemId);
    if (panel) PushUI(panel);
}

// The exp of the rows from the current level through the gate (or the top), less nowexp,
// in items of rideExp exp, rounded up.
int64_t feedLimit(const Mounts_Data& m, int64_t rideExp) {
    // rideExp is the divisor below, so an item that gives no exp has to leave here.
    if (rideExp <= 0) return 0;
    const int64_t stop = levelCap(m);
    int64_t need = 0;
    // The row of the stop level itself is counted too. A missing row ends the sum, and what was
    // added up to there still stands.
    for (int64_t lev = m.ridelev; lev <= stop; ++lev) {
        auto row = findMountLevelRow(m.rideid, lev);
        if (!row) break;
        need += row->_ExpMax;
    }
    need -= m.nowexp;
    if (need <= 0) return 0;
    // Example: rows of 100, 120 and 150 with nowexp 40 leave 330. At 50 exp an item, (330 + 49) /
    // 50 gives 7; plain division would give 6, which is 30 exp short.
    return (need + rideExp - 1) / rideExp;
}

void redrawItem() {
    ItemState& s = item();
    if (!itemPage().isOpen() || !s.mount) return;
    // The sum is set against the current level's _ExpMax and not carried into later levels, so the
    // left number can pass the right: 3 items of 200 with nowexp 50 and _ExpMax 500 read
    // "650/500".
    setText(itemPage(), kExpAfter,
            std::to_string(s.itemNum * s.rideExp + s.mount->nowexp) + "/" +
                std::to_string(s.mount->mountsBaseInfos->_ExpMax));
    setText(itemPage(), kAmount, std::to_string(s.itemNum));
}

// One change of the amount by delta; the message it makes due (0 none).
int change(int delta) {
    ItemState& s = item();
    // Going down stops at 1 without a message: 5 with -10 becomes 1.
    if (delta < 0) {
        s.itemNum = std::max<int64_t>(1, s.itemNum + delta);
        return 0;
    }
    s.itemNum += delta;
    // The bag is checked before the limit. With 7 in the bag, 1 and +10 make 11, which is cut to 7
    // and reported as short.
    if (s.bagCount < s.itemNum) {
        s.itemNum = s.bagCount > 0 ? s.bagCount : 1;
        return kMsgBagShort;
    }
    // With 30 in the bag and a limit of 12, 5 and +10 make 15, which is cut to 12. A limit of 0
    // leaves the amount at 1.
    if (s.itemNum > s.useLimit) {
        s.itemNum = s.useLimit > 0 ? s.useLimit : 1;
        return kMsgPastLimit;
    }
    return 0;
}

// Ends a hold in either stage, waiting or repeating. Callers need not know whether one is running.
void stopHold() {
    itemPage().deleteTimer(item().holdTimer);
    itemPage().deleteTimer(item().repeatTimer);
    item().holdTimer = item().repeatTimer = 0;
}

void repeatStep(int delta) {
    // change() returns no message on the way down, so without this check a held minus button would
    // go on ticking at 1.
    if (delta < 0 && item().itemNum <= 1) {
        stopHold();
        return;
    }
    const int due = change(delta);
    redrawItem();
    // The hold ends with the first message; otherwise the same message would come again on every
    // step.
    if (due != 0) {
        pushMsg(due);
        stopHold();
    }
}

// The single step is made on release, so a short tap counts once, and lifting the finger after a
// hold adds one more step to the repeated ones. A cancelled touch only ends the hold.
void bindAmount(int tag, int delta) {
    auto* button = itemPage().find<engine::Widget>(tag);
    if (!button) return;
    button->setTouchEnabled(true);
    button->addTouchEventListener([delta](engine::Widget*, int phase) {
        switch (phase) {
            case engine::kTouchBegan:
                // The timers are shared by the buttons, so a hold left from another touch must end
                // before a new one is armed.
                stopHold();
                item().holdTimer = itemPage().timer(
                    [delta] {
                        // The waiting timer has run out, so its id is dropped before the repeating
                        // timer takes over. That one has no count and runs until stopHold.
                        item().holdTimer = 0;
                        item().repeatTimer =
                            itemPage().timer([delta] { repeatStep(delta); }, kHoldStep, std::nullopt, "战骑喂养连续调整");
                        return false;
                    },
                    kHoldDelay, 1, "战骑喂养长按");
                break;
            case engine::kTouchCancelled:
                stopHold();
                break;
            case engine::kTouchEnded: {
                stopHold();
                if (const int due = change(delta)) pushMsg(due);
                redrawItem();
                break;
            }
            default:
                break;
        }
    });
}

void confirm() {
    ItemState& s = item();
    if (!s.mount) return;
    // Needed although change() cuts to the bag count: with an empty bag the amount is still 1, and
    // no request may go out for it.
    if (s.itemNum > s.bagCount) {
        pushMsg(kMsgBagShort);
        return;
    }
    g_sendMsgUpMountsLev(s.mount->rideid, s.itemId, s.itemNum);
}

}  // namespace

engine::Node* UI_Mounts_UpLevel(int64_t rideid) {
    if (levelPage().isOpen()) return nullptr;
    engine::Node* root = levelPage().open("the mount level-up panel does not open");
    if (!root) return nullptr;
    level().rideid = rideid;
    // The body takes touches itself, so that a tap on the panel is not taken as one on the closing
    // shade behind it.
    if (auto* body = levelPage().find<engine::Widget>(kBody)) body->setTouchEnabled(true);
    engine::Ref<engine::ImageView> shade = engine::ImageView::create(kShadeImage);
    const engine::Size screen = engine::visibleSize();
    const engine::Size size = shade->getContentSize();
    // The two axes are scaled separately to fill the screen: a 100 by 50 image on 1000 by 600 gets
    // 10 and 12. The check keeps an image without a size from dividing by zero.
    if (size.width > 0 && size.height > 0) shade->setScale(screen.width / size.width, screen.height / size.height);
    shade->setAnchorPoint({0.5f, 0.5f});
    shade->setPosition(screen.width / 2, screen.height / 2);
    shade->setTag(kShade);
    // Fully transparent, yet it still covers the screen, so that a tap beside the panel closes it.
    shade->setOpacity(0);
    root->addChild(shade.get(), -1);
    ScreenSlot::bindTap(shade.get(), CloseUI_Mounts_UpLevel, {.enableTouch = true});
    InitUI_Mounts_UpLevel();
    return root;
}

void InitUI_Mounts_UpLevel() { UpdateUI_Mounts_UpLevel(); }

void UpdateUI_Mounts_UpLevel() {
    if (!levelPage().isOpen()) return;
    level().mount = MountsDataManage().getOneMountsData(level().rideid);
    const MountRecord& m = level().mount;
    // Without a record for the rideid the widgets keep what they showed before.
    if (!m) return;
    const std::vector<MountExpItem>& items = CMountsData::getMountsExpItem();
    for (size_t k = 0; k < std::size(kSlots); ++k) {
        auto* slot = levelPage().find<engine::Node>(kSlots[k]);
        if (!slot) continue;
        // Removed before the check of the item count, so a slot that no longer has an entry ends
        // up empty.
        slot->removeChildByTag(kCellTag);
        if (k >= items.size()) continue;
        const MountExpItem entry = items[k];
        const Item_Base_Data* base = findItemBase(entry.baseId);
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(entry.baseId);
        cell->setNumVisible(true);
        if (cell->num()) cell->num()->setString(std::to_string(Item_GetItemNumByModelID(entry.baseId)));
        if (cell->bind()) cell->bind()->setVisible(false);
        cell->setName(std::to_string(entry.baseId));
        cell->setTag(kCellTag);
        // The id is captured by value because entry is gone when the tap comes; openNext then uses
        // the record held at that moment.
        ScreenSlot::bindTap(cell.get(), [id = entry.baseId] { openNext(id); }, {.enableTouch = true});
        slot->addChild(cell.get());
        // The name is escaped before it is joined to the markup, so that its characters are not
        // read as tags.
        richText(levelPage(), kSlotNames[k], gradeRun(base, RichText_Escape(base ? base->szName : "")));
        richText(levelPage(), kSlotExp[k], greenRun("+" + std::to_string(entry.rideExp)));
    }
    const int64_t cap = levelCap(*m);
    setText(levelPage(), kCap, "等级上限" + std::to_string(cap));
    // At level 23 with a gate at 30 this shows 7 levels left. At the top level a single space
    // replaces the text.
    setText(levelPage(), kLeft,
            m->ridelev < CMountsData::getMountsMaxLev(*m) ? "还可以升" + std::to_string(cap - m->ridelev) + "级" : " ");
}

void CloseUI_Mounts_UpLevel() {
    if (!levelPage().isOpen()) return;
    levelPage().close();
    level() = LevelState();
}

void SetVisibleUI_Mounts_UpLevel(bool visible) { levelPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mounts_UpLevel() { return levelPage().visible(); }

engine::Node* UI_Mounts_UseExpItem(const MountRecord& mount, int64_t itemId) {
    if (itemPage().isOpen() || !mount) return nullptr;
    engine::Node* root = itemPage().open("the mount exp-item panel does not open");
    if (!root) return nullptr;
    // The record and the id must be in place before InitUI_Mounts_UseExpItem, which reads both and
    // does nothing without a record.
    item().mount = mount;
    item().itemId = itemId;
    bindAmount(kMinus10, -10);
    bindAmount(kMinus1, -1);
    bindAmount(kPlus1, +1);
    bindAmount(kPlus10, +10);
    itemPage().onTap(kConfirm, confirm);
    itemPage().onTap(kClose, CloseUI_Mounts_UseExpItem);
    InitUI_Mounts_UseExpItem();
    return root;
}

void InitUI_Mounts_UseExpItem() {
    ItemState& s = item();
    if (!itemPage().isOpen() || !s.mount) return;
    // A hold still running would otherwise go on changing the amount that is reset here.
    stopHold();
    s.itemNum = 1;
    s.useLimit = 1;
    const Item_Base_Data* base = findItemBase(s.itemId);
    // Has to be known before feedLimit, which divides by it. An unknown item counts as 0 exp: the
    // limit becomes 0, but the panel still opens.
    s.rideExp = base ? base->RideExp : 0;
    if (s.rideExp <= 0) engine::logWarn(kTag, "item ", s.itemId, " gives no mount exp; the feeding limit is 0");
    s.useLimit = feedLimit(*s.mount, s.rideExp);
    s.bagCount = Item_GetItemNumByModelID(s.itemId);
    if (auto* slot = itemPage().find<engine::Node>(kItemSlot)) {
        slot->removeChildByTag(kCellTag);
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(s.itemId);
        cell->setTouchEvent();
        cell->setTag(kCellTag);
        slot->addChild(cell.get());
    }
    richText(itemPage(), kItemName, gradeRun(base, RichText_Escape(base ? base->szName : "")));
    setText(itemPage(), kItemExp, std::to_string(s.rideExp) + "经验");
    setText(itemPage(), kBagCount, std::to_string(s.bagCount));
    UpdateUI_Mounts_UseExpItem();
}

void UpdateUI_Mounts_UseExpItem() { redrawItem(); }

void CloseUI_Mounts_UseExpItem() {
    if (!itemPage().isOpen()) return;
    // The hold ends while the page is still open, since its timers belong to that page. The level
    // panel is then redrawn with the current record and bag counts, if it is open.
    stopHold();
    UpdateUI_Mounts_UpLevel();
    itemPage().close();
    item() = ItemState();
}

void SetVisibleUI_Mounts_UseExpItem(bool visible) { itemPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Mounts_UseExpItem() { return itemPage().visible(); }

// 0 means that the panel is closed; while it is open the amount is at least 1.
int64_t mountsUseExpAmount() { return itemPage().isOpen() ? item().itemNum : 0; }
int64_t mountsUseExpLimit() { return itemPage().isOpen() ? item().useLimit : 0; }

void g_UplevSussecc() {
    engine::Node* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    engine::Ref<engine::Node> effect = loadAnimation_Plus_s(kAdvanceEffect, 0.5, 0.5, 0, {}, AnimationOwner(int64_t{1}));
    if (!effect) return;
    const engine::Size screen = engine::visibleSize();
    effect->setPosition(screen.width / 2, screen.height / 2);
    // The effect hangs on the running scene and not on a panel, so closing either panel does not
    // take it away.
    scene->addChild(effect.get(), kEffectZ);
}

void resetMountsLevel() {
    level() = LevelState();
    item() = ItemState();
}

}  // namespace client
