/*
 * Runs the refining of worn equipment: a page lists the worn items and draws the six slots of the
 * selected one, a dialog rolls a new level for a slot, and a second dialog asks before a roll may
 * be lost. A slot tap checks the tables and hands the roll dialog its part, slot, level and
 * attribute key. Requests leave through sendXilian, and CallBack_20_79 turns a reply into an
 * animation, a stored level or unlocked buttons. The three share one XiLianRollState, whose
 * pending flag marks a roll still awaiting its resolution. Code that resolves a roll and then
 * closes the dialog must clear that flag first, since closing would send another resolution.
 */
#include "client/equip/EquipXiLian.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "about_equip_2.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipScreenTools.h"
#include "client/equip/TipText.h"
#include "client/equip/XiLianData.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/story/GuideButtons.h"
#include "engine/core/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";
constexpr const char* kCellLayout = "背包格子";

// The page ("装备强化03").
constexpr int kList = 40001, kOrderFrame = 40002, kIconHolder = 40003, kItemName = 40004,
              kHelp = 40005, kGuideCloneKey = 31702, kSlot1Tap = 38399;
constexpr int kIdleControls[] = {40006, 40007, 40008};
// Slot s: tap area, title, dot, divider, description, highlight at 40100 + 10 s + 0..5; the
// tap area of slot 1 is 38399, the tag the guide presses.
constexpr int kSlotBase = 40100;
constexpr int kSlotTitle = 1, kSlotDot = 2, kSlotDivider = 3, kSlotDesc = 4, kSlotMark = 5;
// The roll dialog ("装备强化04").
constexpr int kDim = 99999, kPanel = 41001, kRollTitle = 41002, kRollAttr = 41003,
              kCostIcon = 41004, kCostText = 41005, kRollLabel = 41006, kCoverLabel = 41007,
              kRollClose = 41008, kRollButton = 2636, kCoverButton = 9584;
// The confirm dialog ("装备强化05").
constexpr int kTextA = 42002, kTextB = 42003, kConfirm = 42004, kCancel = 42005;

constexpr const char* kOrange = "239-116-3-255";
constexpr const char* kCaption = "246-208-162-255";
constexpr const char* kBonus = "22-210-53-255";
constexpr const char* kRed = "252-0-0-255";
constexpr const char* kSelectMark = "13176_3.png";
constexpr const char* kMaxBadge = "xl_02_5.png";
constexpr const char* kOpenDot = "button_yeqian.png";
constexpr const char* kClosedDot = "xl_05.png";
constexpr const char* kHelpImage = "xl_08.png";
constexpr const char* kRollAgainImage = "xl_14_1.png";
constexpr const char* kSelectName = "xilian_select";
constexpr const char* kBadgeName = "xilian_max";
constexpr const char* kEffectName = "xilian_effect";
constexpr const char* kAnimationComment = "动态设置洗练等级";
constexpr const char* kRollEffect = "Effect_Action/qh_03";
constexpr double kAnimationSeconds = 0.5;
constexpr float kPanelX = 550, kPanelY = 265;
constexpr float kNameWidth = 300, kTitleWidth = 160, kDescWidth = 200, kRollAttrWidth = 230;
// How many orders above the item's own are searched for the one that opens a closed slot.
constexpr int kOrderSearch = 10;

constexpr int kMsgCodeBase = 53000, kMsgTop = 53003, kMsgNoMaterial = 53011;

// The screen slots are function-local statics, built on first use and kept afterwards; opening and
// closing act on the slot's content, not on the slot object.
ScreenSlot& page() {
    static ScreenSlot slot(kXiLianPageLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& roll() {
    static ScreenSlot slot(kXiLianRollLayout, {.logTag = kTag});
    return slot;
}
ScreenSlot& confirm() {
    static ScreenSlot slot(kXiLianConfirmLayout, {.logTag = kTag});
    return slot;
}

// After a selection shownId equals list[selected]. A selected of -1 and a shownId of 0 mean that
// nothing is chosen.
struct PageState {
    std::vector<int64_t> list;  // the worn items listed, by id
    int selected = -1;          // list index of the selected cell
    int64_t shownId = 0;        // the item drawn
    int lastTapped = 0;         // the slot last tapped
};
PageState& pageState() {
    static PageState s;
    return s;
}

// Roll dialog state kept apart from XiLianRollState, so it is not part of what xiLianRollState()
// hands out; shownLevel has its own getter.
struct RollExtra {
    int64_t shownLevel = 0;
    // Seconds of animation left; animationStep counts it down.
    double timeLeft = 0;
    bool finishedOnce = false;  // the first roll of this opening has finished
};
XiLianRollState& rs() {
    static XiLianRollState s;
    return s;
}
RollExtra& rx() {
    static RollExtra s;
    return s;
}

// Faults of the data are told once per kind and key, so a redraw does not repeat them.
void logOnce(const std::string& what) {
    // The whole text is the key, so messages that differ in one number count as different. The set
    // lives as long as the process and resetEquipXiLian does not clear it.
    static std::set<std::string> told;
    if (told.insert(what).second) engine::logWarn(kTag, what);
}

// --- data ------------------------------------------------------------------------------------

struct SlotOf {
    std::optional<int> part;  // nothing: the kind maps to no part
    // Stays 0 for an item without an attribute block.
    int order = 0;
};

// Turns the negative answer of Item_GetEquipPos into an empty optional, so callers cannot build a
// table key from a part below zero.
std::optional<int> partOfKind(int kind) {
    const int part = Item_GetEquipPos(kind);
    if (part < 0) return std::nullopt;
    return part;
}

// The item kind whose equipment stands in the part; nothing for a part no kind maps to.
std::optional<int> kindOfPart(int part) {
    // Kinds are tried upward from 10 to 20 and the first match wins, so if two kinds share a part
    // the lower one is returned.
    for (int kind = 10; kind <= 20; ++kind) {
        if (Item_GetEquipPos(kind) == part) return kind;
    }
    return std::nullopt;
}

// The attribute nEquipPos holds an item kind here, not a part: it still goes through partOfKind.
// An item without attributes falls back to its own kind.
SlotOf slotOf(const Item_Data& item) {
    SlotOf out;
    const int kind =
        item.E_Attribute ? static_cast<int>(item.E_Attribute->integer("nEquipPos")) : item.kind();
    out.part = partOfKind(kind);
    out.order = item.E_Attribute ? static_cast<int>(item.E_Attribute->integer("nOrder")) : 0;
    return out;
}

// Null means either that part and slot form no key or that the key has no row; callers treat both
// alike. The result points into the index, so the caller does not own it.
const XiLianCost* costRow(int part, int slot) {
    const auto key = xiLianSlotKey(part, slot);
    if (!key) return nullptr;
    auto it = NewIndex_xiliancost_tbl().find(*key);
    return it == NewIndex_xiliancost_tbl().end() ? nullptr : &it->second;
}

// The row's value is the number of slots open at that order: slot s is open when the count is at
// least s. An empty result means no row, which partHasRows distinguishes from a count of 0.
std::optional<int64_t> openCount(int part, int order) {
    const auto key = xiLianOpenKey(part, order);
    if (!key) return std::nullopt;
    auto it = NewIndex_xilianopen_tbl().find(*key);
    if (it == NewIndex_xilianopen_tbl().end()) return std::nullopt;
    return it->second;
}

// The part has both cost and open rows for its refine slots.
bool partHasRows(int part, int order) {
    // The cost row of slot 1 is tested for the whole part, so a later slot may still lack one;
    // drawSlot and slotTap therefore check the cost pointer again.
    return costRow(part, 1) != nullptr && openCount(part, order).has_value();
}

// Levels are stored by part and slot, not by item, so another item for the same part shows the
// same levels. A slot with nothing stored is at level 1.
int64_t storedLevel(int part, int slot) {
    const auto key = xiLianSlotKey(part, slot);
    if (!key) return 1;
    auto it = EquipXiLianLev().find(*key);
    return it == EquipXiLianLev().end() ? 1 : it->second;
}

std::string slotName(int part, int slot) {
    const XiLianCost* c = costRow(part, slot);
    return c ? c->name : std::string();
}

// The attribute line of a key: name (with "%" for a percent code), " + ", the value; "" (with
// a log line) for a key without an attribute row.
std::string attrLine(int64_t key) {
    auto it = NewIndex_xilianattr_tbl().find(key);
    if (it == NewIndex_xilianattr_tbl().end()) {
        logOnce("refine: no attribute row for key " + std::to_string(key) +
                "; the slot shows an empty attribute line");
        return {};
    }
    // The table's type is one lower than the code used by the percent set and tipAttrName, hence
    // the + 1.
    const int code = static_cast<int>(it->second.TheType_1 + 1);
    const bool percent = AffixexToAttrTypeShowPercent.count(code) > 0;
    // Percent values are stored in hundredths: 250 is passed on as 2.5, while a plain attribute's
    // 250 stays 250. The percent sign itself goes after the name, not after the number.
    const double value = static_cast<double>(it->second.TheValue_1) / (percent ? 100.0 : 1.0);
    return tipRun(kCaption, 20, tipAttrName(code) + (percent ? "%" : "")) +
           tipRun(kCaption, 20, " + ") + tipRun(kBonus, 20, tipNumber(value));
}

std::optional<int64_t> attrKeyOf(int part, int slot, int order, int64_t level) {
    return xiLianAttrKey(part, slot, order, level);
}

// Accepts a null widget and does nothing, so the drawing code can pass the result of find()
// straight in.
void richInto(engine::Node* widget, const std::string& markup, const char* align, float width) {
    if (!widget) return;
    MMR_EditRichText_Plus(widget, markup, align, 0, 0, width);
}

// --- page ------------------------------------------------------------------------------------

int slotTag(int slot, int sub) {
    if (slot == 1 && sub == 0) return kSlot1Tap;
    return kSlotBase + slot * 10 + sub;
}

// The item is looked up by id on each call because the page keeps no item pointer; callers must
// handle null, which is also the answer when no item is shown.
const Item_Data* shownItem() {
    return pageState().shownId ? Item_GetItem(pageState().shownId, true, true) : nullptr;
}

void slotTap(int slot);

// Draws one of three states: no refine slots, closed at this order, or open. The same widgets
// serve whichever item is selected, so each state sets title, dot, divider, description and touch
// itself; leaving one out would let the previous item's look show through.
void drawSlot(int slot, const Item_Data& item) {
    const SlotOf where = slotOf(item);
    auto* tap = page().find<engine::Widget>(slotTag(slot, 0));
    auto* title = page().find(slotTag(slot, kSlotTitle));
    auto* dot = page().find<engine::ImageView>(slotTag(slot, kSlotDot));
    auto* divider = page().find(slotTag(slot, kSlotDivider));
    auto* desc = page().find(slotTag(slot, kSlotDesc));
    if (!where.part || !partHasRows(*where.part, where.order)) {
        // No refine slots: all six drawn closed, no order named, untouchable.
        logOnce(
            "refine: item " + std::to_string(item.dwBaseID) +
            " has no refine slots (its kind maps to no part, or the part lacks cost or open rows)");
        richInto(title, tipRun(kOrange, 25, " LV.1"), "左对齐", kTitleWidth);
        if (dot) dot->loadTexture(std::string(cellart::kBeibao) + kClosedDot);
        if (divider) divider->setVisible(false);
        richInto(desc, "", "左对齐", kDescWidth);
        if (tap) {
            tap->setTouchEnabled(false);
            tap->removeChildByName(kBadgeName);
        }
        return;
    }
    const int part = *where.part;
    const int64_t level = storedLevel(part, slot);
    const XiLianCost* cost = costRow(part, slot);
    // A slot without a cost row gets a maximum of 0 and so counts as being at its top, in line
    // with slotTap, which answers a missing row with the top-level message.
    const int64_t maxLev = cost ? cost->MaxLev : 0;
    if (tap) {
        // The badge is removed before it may be added again, so redraws do not stack badges and a
        // slot below its maximum loses the one left by another item.
        tap->removeChildByName(kBadgeName);
        if (level >= maxLev) {
            engine::Ref<engine::ImageView> badge =
                engine::ImageView::create(std::string(cellart::kBeibao) + kMaxBadge);
            badge->setName(kBadgeName);
            badge->setAnchorPoint({0, 1});
            badge->setPosition({3, tap->getContentSize().height - 10});
            tap->addChild(badge.get(), 2);
        }
    }
    const int64_t open = openCount(part, where.order).value_or(0);
    const std::string name = slotName(part, slot);
    // With an open count of 3, slots 1 to 3 pass this test and slots 4 to 6 are drawn closed.
    if (open < slot) {
        richInto(title, tipRun(kOrange, 25, name + " LV.1"), "左对齐", kTitleWidth);
        if (dot) dot->loadTexture(std::string(cellart::kBeibao) + kClosedDot);
        if (divider) divider->setVisible(false);
        std::optional<int> opensAt;
        // Finds the lowest higher order that opens the slot. For slot 4 at order 3, with counts of
        // 3 at order 4 and 4 at order 5, the loop stops at 5. An order without a row counts as 0
        // and is passed over.
        for (int k = where.order + 1; k <= where.order + kOrderSearch; ++k) {
            if (openCount(part, k).value_or(0) >= slot) {
                opensAt = k;
                break;
            }
        }
        if (!opensAt) {
            logOnce("refine: slot " + std::to_string(slot) + " of part " + std::to_string(part) +
                    " opens at no order within ten above " + std::to_string(where.order));
        }
        richInto(
            desc,
            opensAt ? tipRun(kCaption, 20, "对应装备" + std::to_string(*opensAt) + "阶后开启") : "",
            "左对齐", kDescWidth);
        if (tap) tap->setTouchEnabled(false);
        return;
    }
    if (tap) tap->setTouchEnabled(true);
    richInto(title, tipRun(kOrange, 25, name + " LV." + std::to_string(level)), "左对齐",
             kTitleWidth);
    if (dot) dot->loadTexture(std::string(cellart::kBeibao) + kOpenDot);
    if (divider) divider->setVisible(true);
    // The stored level belongs to the part, but the attribute also depends on the item's order, so
    // two items for one part can show different lines at the same level.
    const auto key = attrKeyOf(part, slot, where.order, level);
    richInto(desc, key ? attrLine(*key) : "", "左对齐", kDescWidth);
}

void drawItem(const Item_Data& item) {
    const SlotOf where = slotOf(item);
    if (auto* frame = page().find<engine::ImageView>(kOrderFrame)) {
        // Order 1 has the plain file name; order 3, for instance, loads qh_02_3.png.
        frame->loadTexture(std::string(cellart::kBeibao) +
                           (where.order == 1 ? std::string("qh_02.png")
                                             : "qh_02_" + std::to_string(where.order) + ".png"));
    }
    if (auto* holder = page().find(kIconHolder)) {
        // The holder is emptied even if no icon is found, so the icon of the item shown before
        // does not stay.
        holder->removeAllChildren();
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(item.dwBaseID)) {
            holder->addChild(icon.get());
        }
    }
    const Item_Base_Data* base = item.Attribute();
    richInto(page().find(kItemName), tipRun(kCaption, 22, base ? base->szName : std::string()),
             "居中", kNameWidth);
    for (int s = 1; s <= kXiLianSlots; ++s) drawSlot(s, item);
}

// Compares each cell with the selection and changes just those that differ: a missing mark is
// added and a stale one removed. Repeated calls therefore add no second mark.
void markSelected() {
    auto* list = page().find<engine::ListView>(kList);
    if (!list) return;
    const auto items = list->getItems();
    for (size_t i = 0; i < items.size(); ++i) {
        engine::Node* mark = items[i]->getChildByName(kSelectName);
        if (static_cast<int>(i) == pageState().selected && !mark) {
            engine::Ref<engine::ImageView> m =
                engine::ImageView::create(std::string(cellart::kBeibao) + kSelectMark);
            m->setName(kSelectName);
            m->setAnchorPoint({0.5f, 0.5f});
            const engine::Size size = items[i]->getContentSize();
            m->setPosition({size.width / 2, size.height / 2});
            items[i]->addChild(m.get(), 3);
        } else if (static_cast<int>(i) != pageState().selected && mark) {
            mark->removeFromParent();
        }
    }
}

void select(int index) {
    PageState& s = pageState();
    if (index < 0 || index >= static_cast<int>(s.list.size())) return;
    // Tapping the selected cell again does nothing, so an open roll dialog stays open. Callers
    // that need a forced redraw set selected to -1 first.
    if (index == s.selected) return;
    s.selected = index;
    markSelected();
    // The open dialog belongs to a slot of the item being left. Closing it also resolves a roll
    // that has finished animating.
    CloseUI_Equip_XiLian1();
    s.shownId = s.list[static_cast<size_t>(index)];
    if (const Item_Data* item = shownItem()) drawItem(*item);
}

void buildList() {
    PageState& s = pageState();
    s.list = wornEquipmentByKind();
    // Without this reset, select(0) would return early when index 0 was already selected, and the
    // rebuilt list would have no mark and no drawn item.
    s.selected = -1;
    s.shownId = 0;
    auto* list = page().need<engine::ListView>(kList);
    if (!list) return;
    list->removeAllItems();
    for (size_t i = 0; i < s.list.size(); ++i) {
        const Item_Data* item = Item_GetItem(s.list[i], true, true);
        if (!item) continue;
        engine::Ref<engine::Widget> cell = LoadUI(kCellLayout);
        // If the cell layout cannot be loaded, a bare box of the same size takes its place, so the
        // item can still be listed and tapped.
        if (!cell) cell = engine::Layout::create({82, 82});
        cell->setContentSize({82, 82});
        cell->setName(std::to_string(item->id));
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(item->dwBaseID, true)) {
            cell->addChild(icon.get(), 1);
        }
        // Captured by value: this is the position in PageState::list, which select() uses to find
        // the item id.
        const int index = static_cast<int>(i);
        ScreenSlot::bindTap(cell.get(), [index] { select(index); }, {.enableTouch = true});
        list->pushBackCustomItem(cell.get());
    }
    list->refreshView();
    // With an empty list this is out of range and returns at once, leaving nothing selected.
    select(0);
}

void slotTap(int slot) {
    PageState& s = pageState();
    const Item_Data* item = shownItem();
    if (!item) return;
    const SlotOf where = slotOf(*item);
    if (!where.part || !partHasRows(*where.part, where.order)) return;
    // Recorded before the top-level check. Init_XiLianPart compares against it to decide whether
    // an open dialog should be pointed at the slot again.
    s.lastTapped = slot;
    const int part = *where.part;
    const int64_t level = storedLevel(part, slot);
    const XiLianCost* cost = costRow(part, slot);
    // A slot at its maximum gets a message and no dialog, so a level of 10 with a MaxLev of 10
    // stops here.
    if (!cost || level >= cost->MaxLev) {
        pushMsg(kMsgTop);
        return;
    }
    OperateChoose(slot);
    // An open dialog is reused, because UI_Equip_XiLian1 returns null while one exists. The update
    // must follow the push, as it draws into the dialog's widgets.
    if (!roll().isOpen()) PushUI(UI_Equip_XiLian1());
    UpdateUI_Equip_XiLian1(part, slot, level,
                           attrKeyOf(part, slot, where.order, level).value_or(0));
}

std::optional<GuideCellClone> guideClone() {
    return guideDisabledClone(page().find(kGuideCloneKey));
}

// --- roll dialog -----------------------------------------------------------------------------

void sendXilian(int realLogic, int part, int slot, int doCovert) {
    netData::stQueryXilian m;
    m.set__reallogic(realLogic);
    m.set__part(part);
    m.set__index(slot - 1);
    m.set__docovert(doCovert);
    send_msg(make_cmd(20, 78), &m);
}
void sendOverwrite() { sendXilian(1, rs().part, rs().slot, 1); }
void sendKeepOld() { sendXilian(1, rs().part, rs().slot, 0); }

// Button and label are separate widgets, so both must be greyed. Touch follows the look, which
// keeps a grey button from being pressed.
void setCoverLive(bool live) {
    auto* cover = roll().find<engine::Widget>(kCoverButton);
    equipGreyLook(cover, !live);
    equipGreyLook(roll().find<engine::Widget>(kCoverLabel), !live);
    if (cover) cover->setTouchEnabled(live);
}

// Holds both buttons from the moment a roll is requested until its animation ends or an error
// reply arrives; unlockButtons is the counterpart.
void lockButtons() {
    auto* button = roll().find<engine::Widget>(kRollButton);
    equipGreyLook(button, true);
    if (button) button->setTouchEnabled(false);
    setCoverLive(false);
    if (auto* dim = roll().find<engine::Widget>(kDim)) dim->setTouchEnabled(true);
}

void unlockButtons() {
    auto* button = roll().find<engine::Widget>(kRollButton);
    equipGreyLook(button, false);
    if (button) button->setTouchEnabled(true);
    // The overwrite button stays off until one roll of this opening has finished, so an error
    // reply to the first roll frees the roll button alone.
    setCoverLive(rx().finishedOnce);
    if (auto* dim = roll().find<engine::Widget>(kDim)) dim->setTouchEnabled(false);
}

// The material may lie in several stacks: stacks of 20 and 5 give 25.
int64_t ownedCount(int64_t templateId) {
    int64_t owned = 0;
    for (const Item_Data* r : Item_GetItemByModelID(templateId)) owned += r->dwCount;
    return owned;
}

void drawMaterial() {
    const XiLianCost* cost = costRow(rs().part, rs().slot);
    if (!cost) return;
    rs().owned = ownedCount(cost->CostItem_1);
    if (auto* holder = roll().find(kCostIcon)) {
        holder->removeAllChildren();
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(cost->CostItem_1)) {
            holder->addChild(icon.get());
        }
    }
    const Item_Base_Data* base = findItemBase(cost->CostItem_1);
    const std::string name = base ? base->szName : std::string();
    // Just the owned number turns red: 3 owned of 5 needed shows a red 3 followed by /5 in the
    // normal colour.
    const bool short_ = rs().owned < cost->CostItemNum_1;
    richInto(roll().find(kCostText),
             tipRun(kCaption, 20, name + "  ") +
                 tipRun(short_ ? kRed : kCaption, 20, std::to_string(rs().owned)) +
                 tipRun(kCaption, 20, "/" + std::to_string(cost->CostItemNum_1)),
             "左对齐", 300);
}

void drawRolled(int64_t shown) {
    rx().shownLevel = shown;
    richInto(roll().find(kRollTitle),
             tipRun(kOrange, 25, rs().name + " LV." + std::to_string(shown)), "居中",
             kRollAttrWidth);
    // Relies on attribute keys of one slot and order being consecutive by level. With currentLevel
    // 3 and shown 7, the key is currentKey - 3 + 7, four rows further on. A change to the key
    // layout would break this line.
    richInto(roll().find(kRollAttr), attrLine(rs().currentKey - rs().currentLevel + shown), "居中",
             kRollAttrWidth);
}

// The highest level the animation draws: 10, or the slot's MaxLev when that is lower, so it
// never shows a level without an attribute row.
int64_t animationTop() {
    const XiLianCost* cost = costRow(rs().part, rs().slot);
    // A MaxLev below 1 is ignored and the fixed top is used, so the random range starting at 1 is
    // not empty.
    if (cost && cost->MaxLev >= 1 && cost->MaxLev < kXiLianTopLevel) return cost->MaxLev;
    return kXiLianTopLevel;
}

// The id is cleared together with the timer, so a later call does not pass on the id of a timer
// already deleted.
void endAnimation() {
    roll().deleteTimer(rs().animationTimer);
    rs().animationTimer = 0;
}

// Shows random levels until the time is used up, then the real one. With 0.5 s and steps of 0.2 s
// the remainders are 0.3, 0.1 and -0.1: two random draws, then the rolled level. Returns true to
// go on and false once finished.
bool animationStep(double dt) {
    rx().timeLeft -= dt;
    if (rx().timeLeft > 0) {
        drawRolled(engine::randomSource().uniformInt(1, animationTop()));
        return true;
    }
    drawRolled(rs().rolledLevel);
    endAnimation();
    rs().rolling = false;
    // Must be set before unlockButtons, which reads it to decide whether the overwrite button
    // comes alive.
    rx().finishedOnce = true;
    unlockButtons();
    if (auto* attr = roll().find(kRollAttr)) {
        // The previous roll's effect is removed by name, so effects do not pile up on the
        // attribute line.
        attr->removeChildByName(kEffectName);
        if (engine::Ref<engine::Node> fx = loadAnimation_Plus_s(kRollEffect, 0.5, 0.5, 1, {}, 1)) {
            fx->setName(kEffectName);
            fx->setPosition({115, 10});
            attr->addChild(fx.get(), 5);
        }
    }
    // Counts the material again so that the line reflects what is owned after the roll.
    drawMaterial();
    return false;
}

void startAnimation() {
    // Stops a running animation first, so that one timer at most drives the dialog.
    endAnimation();
    rx().timeLeft = kAnimationSeconds;
    rs().animationTimer = roll().timer(animationStep, kAnimationComment);
}

void doRoll() {
    // The earlier roll is given up before a new one is asked for. The pending flag is left set
    // here; the reply to the keep-old request clears it, and the new preview sets it again.
    if (rs().pending) sendKeepOld();
    lockButtons();
    rs().rolling = true;
    sendXilian(0, rs().part, rs().slot, 0);
}

void rollPressed() {
    const XiLianCost* cost = costRow(rs().part, rs().slot);
    if (!cost) return;
    // Counted afresh, since the bag may have changed since the line was last drawn.
    rs().owned = ownedCount(cost->CostItem_1);
    if (rs().owned < cost->CostItemNum_1) {
        const Item_Base_Data* base = findItemBase(cost->CostItem_1);
        const SysMsgRow* row = findSysMsgRow(kMsgNoMaterial);
        pushMsg(kMsgNoMaterial, fillPlaceholders(row ? row->CONTENT : std::string(),
                                                 {base ? base->szName : std::string()}));
        return;
    }
    // A rolled 10 over a current level of 4 would be lost by rolling again, so the player is asked
    // and doRoll runs on confirmation. A rolled 9 over 4 is replaced without a question. Before
    // the first roll both levels are equal, so nothing is asked.
    if (rs().rolledLevel == kXiLianTopLevel && rs().currentLevel < kXiLianTopLevel) {
        PushUI(UI_Equip_XiLian2(rs().part, rs().slot, false, doRoll));
        return;
    }
    doRoll();
}

void coverPressed() {
    XiLianRollState& s = rs();
    // Taking a lower level, such as 2 over 5, needs a confirmation. Clearing pending hands the
    // resolution to the confirm dialog, whose two buttons each send one; otherwise closing the
    // roll dialog could send another.
    if (s.rolledLevel < s.currentLevel) {
        PushUI(UI_Equip_XiLian2(s.part, s.slot));
        s.pending = false;
        return;
    }
    // No roll is open and the levels match, so there is nothing to send and the dialog just
    // closes.
    if (!s.pending && s.rolledLevel == s.currentLevel) {
        CloseUI_Equip_XiLian1();
        return;
    }
    sendOverwrite();
    // Must come before the close, which would otherwise see a pending roll and resolve it a second
    // time.
    s.pending = false;
    CloseUI_Equip_XiLian1();
}

void closePressed() {
    XiLianRollState& s = rs();
    if (s.rolling) {
        endAnimation();
        s.pending = false;
    }
    // Asks just when a better level would be given up. A lower or equal roll goes on to
    // CloseUI_Equip_XiLian1, which resolves it as keep old.
    if (s.pending && s.rolledLevel > s.currentLevel) {
        PushUI(UI_Equip_XiLian2(s.part, s.slot, true));
        return;
    }
    s.rolling = false;
    CloseUI_Equip_XiLian1();
}

// --- confirm dialog --------------------------------------------------------------------------

enum class ConfirmForm { OverwriteLower, Close, RollAgain };
struct ConfirmState {
    ConfirmForm form = ConfirmForm::OverwriteLower;
    int part = 0;
    int slot = 0;
    // Run by the RollAgain form alone; CloseUI_Equip_XiLian2 clears it.
    std::function<void()> onConfirm;
};
ConfirmState& cs() {
    static ConfirmState s;
    return s;
}

void confirmPressed() {
    // A copy, because CloseUI_Equip_XiLian2 empties onConfirm in the shared state. With a
    // reference, the RollAgain branch would find no callback left to run after the close.
    const ConfirmState s = cs();
    switch (s.form) {
        case ConfirmForm::OverwriteLower:
            sendXilian(1, s.part, s.slot, 1);
            // Clears the pending flag before the roll dialog closes, so that the resolution just
            // sent is the one the server gets.
            setStat_PreRequest(false);
            CloseUI_Equip_XiLian2();
            CloseUI_Equip_XiLian1();
            break;
        case ConfirmForm::Close:
            sendXilian(1, s.part, s.slot, 0);
            setStat_PreRequest(false);
            CloseUI_Equip_XiLian2();
            CloseUI_Equip_XiLian1();
            break;
        case ConfirmForm::RollAgain:
            // Closed before the callback runs, so the callback finds no confirm dialog in its way.
            CloseUI_Equip_XiLian2();
            if (s.onConfirm) s.onConfirm();
            break;
    }
}

void cancelPressed() {
    const ConfirmForm form = cs().form;
    const int part = cs().part, slot = cs().slot;
    CloseUI_Equip_XiLian2();
    // coverPressed has already cleared the pending flag for this form, so the keep-old answer must
    // be sent from here. For the other two forms the roll stays pending and the roll dialog can
    // still resolve it.
    if (form == ConfirmForm::OverwriteLower) sendXilian(1, part, slot, 0);
}

}  // namespace

// --- page ------------------------------------------------------------------------------------

engine::Node* UI_Equip_XiLian() {
    if (page().isOpen()) return nullptr;
    // The indexes must exist before buildList, which draws the first item and looks up its cost,
    // open and attribute rows.
    Init_XiLian_NewIndexTbl();
    engine::Layout* root = page().open("no refine page");
    if (!root) return nullptr;
    pageState() = PageState();
    for (int s = 1; s <= kXiLianSlots; ++s) {
        // Touch is not enabled here, because drawSlot switches it by whether the slot is open for
        // the item shown.
        page().onTap(slotTag(s, 0), [s] { slotTap(s); });
    }
    page().onTap(kHelp, [] { PushUI(UI_Equip_Note(std::string(cellart::kBeibao) + kHelpImage)); },
                 {.enableTouch = true, .sound = playButtonSound});
    for (int tag : kIdleControls) page().find(tag);
    // A new page is shown at once: its list is built as a showing builds it.
    buildList();
    return root;
}

void SetVisibleUI_Equip_XiLian(bool shown) {
    if (!page().isOpen()) return;
    page().setVisible(shown);
    if (shown) {
        buildList();
    } else {
        CloseUI_Equip_XiLian1();
    }
}

std::optional<bool> GetVisibleUI_Equip_XiLian() { return page().visible(); }

void CloseUI_Equip_XiLian() {
    // Comes before the page is closed, because closing the roll dialog also hides the slot
    // highlights, which are widgets of the page.
    CloseUI_Equip_XiLian1();
    page().close();
    pageState() = PageState();
}

void UpdateUI_Equip_XiLian() {
    if (!page().isOpen()) return;
    if (const Item_Data* item = shownItem()) {
        drawItem(*item);
        return;
    }
    // Makes select(0) run in full even if index 0 was the selection. The list itself is not
    // rebuilt here.
    pageState().selected = -1;
    select(0);
}

void Init_XiLianPart(int slot, std::optional<int> listIndex, std::optional<int64_t> newLevel,
                     bool reopen, std::optional<int> itemKind) {
    const PageState& s = pageState();
    const Item_Data* item = nullptr;
    std::optional<int> part;
    // An index outside the list is not an error: the search falls through to itemKind and then to
    // the shown item.
    if (listIndex && *listIndex >= 0 && *listIndex < static_cast<int>(s.list.size())) {
        item = Item_GetItem(s.list[static_cast<size_t>(*listIndex)], true, true);
        if (item) part = slotOf(*item).part;
    } else if (itemKind) {
        // The part comes from the kind, not from a worn item, so the new level can be stored even
        // if nothing of that kind is worn.
        part = partOfKind(*itemKind);
        for (const Item_Data* r : Item_GetEquips(LOC.EQUIP)) {
            const int kind =
                r->E_Attribute ? static_cast<int>(r->E_Attribute->integer("nEquipPos")) : r->kind();
            if (kind == *itemKind) {
                item = r;
                break;
            }
        }
    } else {
        item = shownItem();
        if (item) part = slotOf(*item).part;
    }
    // Stored before the checks below, because those concern drawing alone: a level for an item
    // that is not shown must still be kept.
    if (newLevel && part) {
        if (const auto key = xiLianSlotKey(*part, slot)) EquipXiLianLev()[*key] = *newLevel;
    }
    if (!item || item->id != s.shownId || !page().isOpen()) return;
    // slotTap reads the level just stored, so the open dialog is pointed at the new level and
    // attribute; at MaxLev it gives the top-level message instead.
    if (reopen && slot == s.lastTapped && roll().isOpen()) slotTap(slot);
    drawSlot(slot, *item);
}

void OperateChoose(std::optional<int> slot) {
    for (int s = 1; s <= kXiLianSlots; ++s) {
        if (auto* mark = page().find(slotTag(s, kSlotMark))) mark->setVisible(slot && *slot == s);
    }
}

// --- roll dialog -----------------------------------------------------------------------------

engine::Node* UI_Equip_XiLian1() {
    if (roll().isOpen()) return nullptr;
    engine::Layout* root = roll().open("no refine roll dialog");
    if (!root) return nullptr;
    // Starts false on each opening, so the overwrite button needs a finished roll of this opening.
    rx().finishedOnce = false;
    if (auto* dim = roll().find<engine::Widget>(kDim)) {
        dim->setOpacity(0);
        dim->setTouchEnabled(false);
    }
    if (auto* panel = roll().find<engine::Widget>(kPanel)) panel->setTouchEnabled(true);
    roll().onTap(kRollButton, rollPressed, {.enableTouch = true, .sound = playButtonSound});
    roll().onTap(kCoverButton, coverPressed, {.enableTouch = true, .sound = playButtonSound});
    roll().onTap(kRollClose, closePressed, {.enableTouch = true, .sound = playButtonSound});
    roll().need(kRollLabel);
    // Must follow the binding of the overwrite button, since binding it enables its touch.
    setCoverLive(false);
    return root;
}

void UpdateUI_Equip_XiLian1(int part, int slot, int64_t level, int64_t attributeKey) {
    XiLianRollState& s = rs();
    // A roll for the previous slot is resolved first, while part, slot and both levels still
    // describe it; after the assignments below the request would name the wrong slot. A higher
    // level is taken, an equal or lower one is not.
    if (s.pending) {
        sendXilian(1, s.part, s.slot, s.rolledLevel > s.currentLevel ? 1 : 0);
        s.pending = false;
    }
    if (auto* panel = roll().find(kPanel)) {
        // Odd slots put the panel's left edge at x 550 and even slots its right edge, so slot 3
        // opens it to the right of that point and slot 4 to the left.
        panel->setAnchorPoint({slot % 2 == 1 ? 0.0f : 1.0f, 0.5f});
        panel->setPosition({kPanelX, kPanelY});
    }
    // Equal levels mean that no roll has been made yet, which rollPressed and coverPressed rely
    // on.
    s.currentLevel = s.rolledLevel = level;
    s.part = part;
    s.slot = slot;
    s.name = slotName(part, slot);
    s.currentKey = attributeKey;
    drawRolled(level);
    drawMaterial();
}

void CloseUI_Equip_XiLian1() {
    XiLianRollState& s = rs();
    // Picks the better level without asking: 7 over 5 is taken, while 4 or 5 over 5 keeps the old
    // one. A roll still marked as rolling is not resolved here.
    if (!s.rolling && s.pending)
        sendXilian(1, s.part, s.slot, s.rolledLevel > s.currentLevel ? 1 : 0);
    OperateChoose();
    endAnimation();
    roll().close();
}

void SetVisibleUI_Equip_XiLian1(bool shown) { roll().setVisible(shown); }
std::optional<bool> GetVisibleUI_Equip_XiLian1() { return roll().visible(); }
engine::Widget* GetXilianWid_Equip_XiLian1() { return roll().find<engine::Widget>(kRollButton); }
engine::Widget* GetFUgaiWid_Equip_XiLian1() { return roll().find<engine::Widget>(kCoverButton); }
void setStat_PreRequest(bool pending) { rs().pending = pending; }

// Sorts replies into four cases: an error, a preview to animate, an accepted overwrite and an
// accepted keep-old. An error ends the roll and frees the buttons but leaves the pending flag as
// it was.
void CallBack_20_79(const netData::stQueryXilianRet& reply) {
    XiLianRollState& s = rs();
    const int code = reply._code();
    const bool resolution = reply._reallogic() == 1;
    const bool convert = reply._doconvert() == 1;
    if (code != 0) {
        s.rolling = false;
        unlockButtons();
    } else if (!resolution) {
        // A preview keeps the dialog's own part and slot.
        s.rolledLevel = reply._newlev();
        // From here the roll needs a resolution. The buttons stay locked until the animation ends.
        s.pending = true;
        if (roll().isOpen()) {
            startAnimation();
        } else {
            // Closed while waiting: no animation ends the roll, so the roll ends here.
            s.rolling = false;
        }
    } else if (convert) {
        // Cleared before Init_XiLianPart, which may point the open dialog at the slot again; with
        // the flag still set, that update would send another resolution.
        s.pending = false;
        const int part = reply._part();
        const int index = reply._index();
        // Checked before the values become a table key. Valid indexes are 0 to 5, and the + 1
        // below turns them back into slots 1 to 6.
        if (part < 0 || part > 14 || index < 0 || index >= kXiLianSlots) {
            engine::logWarn(kTag, "20-79 overwrite of part ", part, " slot index ", index,
                            " lies outside the parts or slots; no level changes");
        } else if (const std::optional<int> kind = kindOfPart(part)) {
            Init_XiLianPart(index + 1, std::nullopt, reply._newlev(), true, kind);
        } else if (const auto key = xiLianSlotKey(part, index + 1)) {
            // A part that no kind maps to has no item to redraw, so the level is just stored.
            EquipXiLianLev()[*key] = reply._newlev();
        }
    } else {
        s.pending = false;
    }
    // Overwrite replies alone give a message, whether they succeeded or failed; previews and
    // keep-old replies stay silent.
    if (resolution && convert) {
        if (const std::optional<int> id = sysMsgIdOfCode(kMsgCodeBase, code)) pushMsg(*id);
    }
}

// --- confirm dialog --------------------------------------------------------------------------

engine::Node* UI_Equip_XiLian2(int part, int slot, bool closeForm,
                               std::function<void()> onConfirm) {
    if (confirm().isOpen()) return nullptr;
    engine::Layout* root = confirm().open("no refine confirm dialog");
    if (!root) return nullptr;
    ConfirmState& s = cs();
    s.part = part;
    s.slot = slot;
    // closeForm wins over a callback. The form must be chosen before the callback is moved out
    // below, since the choice tests it.
    s.form = closeForm   ? ConfirmForm::Close
             : onConfirm ? ConfirmForm::RollAgain
                         : ConfirmForm::OverwriteLower;
    s.onConfirm = std::move(onConfirm);
    auto* a = confirm().need<engine::ImageView>(kTextA);
    auto* b = confirm().need<engine::ImageView>(kTextB);
    if (a) a->setVisible(s.form != ConfirmForm::Close);
    if (b) b->setVisible(s.form == ConfirmForm::Close);
    // Text A serves two forms. RollAgain swaps its image, while OverwriteLower keeps the one from
    // the layout.
    if (a && s.form == ConfirmForm::RollAgain)
        a->loadTexture(std::string(cellart::kBeibao) + kRollAgainImage);
    confirm().onTap(kConfirm, confirmPressed, {.enableTouch = true, .sound = playButtonSound});
    confirm().onTap(kCancel, cancelPressed, {.enableTouch = true, .sound = playButtonSound});
    return root;
}

void CloseUI_Equip_XiLian2() {
    confirm().close();
    // Releases whatever the callback holds; part, slot and form stay until the next opening.
    cs().onConfirm = nullptr;
}
void UpdateUI_Equip_XiLian2() {}
void SetVisibleUI_Equip_XiLian2(bool shown) { confirm().setVisible(shown); }
std::optional<bool> GetVisibleUI_Equip_XiLian2() { return confirm().visible(); }

const XiLianRollState& xiLianRollState() { return rs(); }
int64_t xiLianShownLevel() { return rx().shownLevel; }

void loadXiLianPageModule() {
    registerHandler("CallBack_20_79", CallBack_20_79);
    // Registers the same function as a finger tap, so its checks for a shown item, table rows and
    // the maximum level apply here too.
    Res_Btns_CallFuns(kXiLianPageLayout, kSlot1Tap, [](engine::Widget*, int) { slotTap(1); });
    Res_Cell_DrawClone(kXiLianPageLayout, kGuideCloneKey, guideClone);
}

void loadXiLianRollModule() {
    Res_Btns_CallFuns(kXiLianRollLayout, kRollButton, [](engine::Widget*, int) { rollPressed(); });
    Res_Btns_CallFuns(kXiLianRollLayout, kCoverButton, [](engine::Widget*, int) { coverPressed(); });
}

// Replaces the four state objects alone: no screen is closed, no request is sent and the stored
// slot levels are left as they are.
void resetEquipXiLian() {
    pageState() = PageState();
    rs() = XiLianRollState();
    rx() = RollExtra();
    cs() = ConfirmState();
}

}  // namespace client
