// The growth screen of one active fashion (picture, base attributes, aura slots, the roll's
// stone cost, the pending aura attribute and the shared aura experience), its slot rows, and
// the attribute level dialog of one slot.
#include <string>
#include <vector>

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/gems/GemsCommon.h"
#include "client/gems/SuperEquipData.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "gems";
// The slot rows read 50 as the maximum level and hide level-up from there.
constexpr int64_t kSlotMaxLevel = 50;
constexpr float kBaseWidth = 160, kStoneWidth = 165, kPendingWidth = 210, kAuraWidth = 200, kSlotWidth = 220,
                kLevelNarrow = 250, kLevelWide = 265;
const engine::Vec2 kCellCentre{41, 41};
const engine::Vec2 kHelpLayerCentre{347, 69};

// The slot is built on the first call and then reused by every function of the growth screen.
// Nodes are looked up through it by tag each time they are needed instead of being stored.
ScreenSlot& screen() {
    static ScreenSlot slot(kFashionGrowLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kFashionGrowLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

ScreenSlot& dialog() {
    static ScreenSlot slot(kFashionLevelLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kFashionLevelLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// What both screens draw from. The growth screen works on its own copy of the record, so a change
// in the fashion data shows only after UpdateUI_SuperEquip_GrowUp has copied it in. The list rows
// read slots and the record at the moment they are filled, so both must be set before the list is
// built or updated.
struct GrowState {
    std::optional<SuperEquipRecord> shown;  // kept after closing
    // Entry r is drawn in row r; nothing is an empty slot.
    std::vector<std::optional<SuperEquipLYAttr>> slots;
    std::optional<SuperEquipLYAttr> levelEntry;  // the attribute level dialog's
};
GrowState& state() {
    static GrowState s;
    return s;
}

// Tells drawBase which attribute codes to print through percentText. The aura texts built by
// valueRun do not ask it and print the plain value for every code.
bool isFashionPercent(int code) {
    switch (code) {
        case 15: case 16: case 19: case 20: case 21: case 31: case 32: return true;
        default: return false;
    }
}

// Code 0 is no percent code: the plain shortest form of a value.
std::string plainValue(double value) { return attrValueText(0, value); }

std::string attrName(int code) {
    // Uses find instead of the index operator, so an unknown code gives an empty name and adds no
    // entry to the shared table.
    auto it = AffixexToAttrTypeStr.find(code);
    return it == AffixexToAttrTypeStr.end() ? std::string() : it->second;
}

// The run "</F0,size,colour,noneF/>" + name + "(" + quality name + ")".
std::string qualityRun(int size, int code, int64_t quality) {
    // Only the attribute name is escaped, so that characters in it cannot be read as rich text
    // markup; the colour has to stay raw because it is part of the markup itself.
    return "</F0," + std::to_string(size) + "," + std::string(superEquipQualityColor(quality)) + ",noneF/>" +
           RichText_Escape(attrName(code)) + "(" + std::string(superEquipQualityName(quality)) + ")";
}

// The run with the name, "+" and the value.
std::string valueRun(int size, int code, int64_t quality, double value) {
    return "</F0," + std::to_string(size) + "," + std::string(superEquipQualityColor(quality)) + ",noneF/>" +
           RichText_Escape(attrName(code)) + "+" + plainValue(value);
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Both fields stay 0 when the cost text is too short or does not read. Callers treat a template id
// of 0 as no stone and do not look it up in the bag.
struct StoneCost {
    int64_t templateId = 0;
    int64_t required = 0;
};

// RockConsumption without its brackets: the stone template and the count a roll takes.
StoneCost stoneCost(const SuperEquipRecord& r) {
    const std::string text = r.BaseInfos.text("RockConsumption");
    StoneCost cost;
    // Must come before the substr call: on an empty text substr(1) would throw, and size minus 2
    // would wrap around because the size is unsigned.
    if (text.size() < 2) return cost;
    // Drops the first and last character without checking what they are, then splits at the comma.
    // For example "[700,3]" becomes "700,3", which gives template 700 and a required count of 3.
    const std::vector<std::optional<double>> pair = SplitForInt(text.substr(1, text.size() - 2), ",");
    if (pair.size() < 2 || !pair[0] || !pair[1]) {
        engine::logWarn(kTag, "fashion ", r.idNum, ": stone cost \"", text, "\" does not read");
        return cost;
    }
    cost.templateId = static_cast<int64_t>(*pair[0]);
    cost.required = static_cast<int64_t>(*pair[1]);
    return cost;
}

// Draws the stone cost and the pending attribute together, since both change after a roll. It
// dereferences state().shown without a check, so callers must have set the record first;
// InitUI_SuperEquip_GrowUp and UpdateUI_SuperEquip_GrowUp do so.
void drawCost() {
    ScreenSlot& slot = screen();
    const SuperEquipRecord& r = *state().shown;
    const StoneCost cost = stoneCost(r);
    const int64_t held = cost.templateId > 0 ? Item_GetItemNumByModelID(cost.templateId) : 0;
    if (engine::Node* holder = slot.find(kFashionGrowStoneIconTag)) {
        // The cell is created on the first draw only and found by its name afterwards, so repeated
        // draws do not stack cells in the holder. The item is set on each draw, which keeps a
        // reused cell in step with the cost.
        auto* cell = dynamic_cast<CBagCell*>(holder->getChildByName("icon"));
        if (!cell) {
            engine::Ref<CBagCell> made = CBagCell::create();
            made->setName("icon");
            made->setAnchorPoint({0.5f, 0.5f});
            made->setPosition(kCellCentre);
            holder->addChild(made.get());
            // The raw pointer is used after the Ref has gone out of scope, so the cell must
            // already be a child of the holder, which keeps it alive.
            cell = made.get();
        }
        cell->setItem(cost.templateId);
        cell->setTouchEnabled(true);
        cell->setTouchEvent();
    }
    const Item_Base_Data* stone = findItemBase(cost.templateId);
    const std::string white(g_rich_color.White);
    // The colour only tells whether any stone is held, while the roll button compares against the
    // required count. With 2 held and 5 required the count is drawn in green, but the button takes
    // no touch.
    const std::string heldColour(held > 0 ? g_rich_color.Green : g_rich_color.Red);
    labelRich(slot.find(kFashionGrowStoneCountTag),
              "</F0,20," + white + ",noneF/>" + RichText_Escape(stone ? stone->szName : std::string()) + " " +
                  "</F0,20," + heldColour + ",noneF/>" + std::to_string(held) + "</F0,20," + white + ",noneF/>/" +
                  std::to_string(cost.required),
              "左对齐", kStoneWidth);
    if (auto* roll = slot.find<engine::Widget>(kFashionGrowRollTag)) {
        const bool enough = held >= cost.required;
        // Touch and shader are set in both directions on each draw, so the button recovers once
        // enough stones are held. Holding exactly the required count is enough.
        roll->setTouchEnabled(enough);
        enough ? FUN_Shader_Close(roll) : FUN_Shader_HD(roll);
    }

    const std::optional<SuperEquipPending>& p = r.LYReplace;
    // The five nodes of the pending attribute appear and disappear together. This runs before the
    // early return, so that an attribute that was placed or recycled does not stay on screen.
    for (int tag : {kFashionGrowPendNameTag, kFashionGrowPendValueTag, kFashionGrowPendMaxTag, kFashionGrowPendExpTag,
                    kFashionGrowRecycleTag}) {
        setShown(slot.find(tag), p.has_value());
    }
    if (!p) return;
    labelRich(slot.find(kFashionGrowPendNameTag), qualityRun(20, p->id, p->quality), "左对齐", kPendingWidth);
    labelRich(slot.find(kFashionGrowPendValueTag), valueRun(20, p->id, p->quality, p->value), "左对齐", kPendingWidth);
    labelRich(slot.find(kFashionGrowPendMaxTag), "/dj最大等级:" + std::to_string(p->maxLv), "左对齐", kPendingWidth);
    labelRich(slot.find(kFashionGrowPendExpTag), "/dj回收经验:" + std::to_string(p->exp), "左对齐", kPendingWidth);
}

void drawAuraExp() {
    labelRich(screen().find(kFashionGrowAuraTag),
              "</F1,17," + std::string(g_rich_color.Orange) + ",noneF/>【蕴灵经验:" +
                  std::to_string(state().shown->TotalExp) + "】",
              "居中", kAuraWidth);
}

// Fills six labels whose tags follow one another from kFashionGrowBaseTag, in the order BaseAttr
// yields its entries. Entries after the sixth are not drawn.
void drawBase() {
    const SuperEquipRecord& r = *state().shown;
    auto it = r.BaseAttr.begin();
    for (int k = 0; k < 6; ++k) {
        engine::Node* w = screen().find(kFashionGrowBaseTag + k);
        if (it == r.BaseAttr.end()) {
            // A label without an attribute gets a single space, which replaces whatever text it
            // had before.
            labelRich(w, " ", "居中", kBaseWidth);
            continue;
        }
        const auto [code, value] = *it++;
        const std::string shown = isFashionPercent(code) ? percentText(value) : plainValue(value);
        labelRich(w, "/dj" + RichText_Escape(attrName(code)) + "：" + shown, "左对齐", kBaseWidth);
    }
}

void drawPicture() {
    auto* picture = screen().find<engine::ImageView>(kFashionGrowPictureTag);
    if (!picture) return;
    // The model id may still be unresolved, in which case modelId() yields nothing and no picture
    // path can be built from it.
    if (std::optional<int64_t> model = state().shown->modelId()) {
        picture->loadTexture(superEquipPicture(*model));
    } else {
        engine::logWarn(kTag, "fashion ", state().shown->idNum, ": model id not resolved yet; no picture");
        picture->loadTexture("");
    }
}

// Only the length of this list matters: the zeros are placeholders, and fillSlotRow takes its
// content from state().slots by row number. Slots must therefore be changed before this is called.
ListData slotData() { return ListData(std::vector<int>(state().slots.size(), 0)); }

// Asks before an occupied slot is overwritten, and sends the request only from the confirm
// callback. The entry comes from the row's tap handler, while the pending attribute is read from
// the state at the time of the tap.
void confirmReplace(const SuperEquipLYAttr& e) {
    const GrowState& s = state();
    // The pending attribute can have gone between drawing the row and the tap; then there is
    // nothing to swap in and no question is asked.
    if (!s.shown || !s.shown->LYReplace) return;
    const SuperEquipPending& p = *s.shown->LYReplace;
    // The ids are copied because the callback runs later, when the record in the state may have
    // been replaced. The references to the entry and the pending attribute are used only while the
    // text is built.
    const int64_t fashionId = s.shown->idNum;
    const int64_t index = e.index;
    PushUI(UI_FuBen_Trips("/dj您确定把当前属性" + qualityRun(18, e.id, e.quality) + "/dj替换为" +
                              qualityRun(18, p.id, p.quality) + "/dj属性么?\n被替換的属性将回收为蕴灵经验",
                          [fashionId, index] { g_msgSuperEquipPutOn(fashionId, index, true); }, nullptr));
}

// Draws one aura slot. An empty slot shows the place button when an attribute is pending and the
// empty mark otherwise. A filled slot shows its texts plus the replace button when one is pending,
// or the level-up button when none is.
void fillSlotRow(engine::Widget* row, int entry) {
    const GrowState& s = state();
    // Entries count from 1, so entry 1 reads slots[0]. A row number outside the current slots is
    // ignored, for instance after closing has emptied them.
    if (!row || !s.shown || entry < 1 || entry > static_cast<int>(s.slots.size())) return;
    const std::optional<SuperEquipLYAttr>& e = s.slots[static_cast<size_t>(entry - 1)];
    const std::optional<SuperEquipPending>& p = s.shown->LYReplace;
    engine::Node* name = FindWidByTagEx(row, kFashionSlotNameTag);
    engine::Node* value = FindWidByTagEx(row, kFashionSlotValueTag);
    auto* levelUp = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kFashionSlotLevelUpTag));
    engine::Node* mark = FindWidByTagEx(row, kFashionSlotEmptyTag);
    auto* place = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kFashionSlotPlaceTag));
    auto* replace = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kFashionSlotReplaceTag));
    // Everything is hidden first and each branch below shows only what it needs, so a row that is
    // filled again keeps nothing from its earlier state.
    for (engine::Node* n : {name, value, static_cast<engine::Node*>(levelUp), mark, static_cast<engine::Node*>(place),
                            static_cast<engine::Node*>(replace)}) {
        setShown(n, false);
    }
    if (!e) {
        setShown(p ? static_cast<engine::Node*>(place) : mark, true);
        const int64_t fashionId = s.shown->idNum;
        if (place) {
            // The message takes a slot index counted from 0, hence entry - 1: the third row sends
            // 2. The last argument is false for an empty slot, while confirmReplace passes true.
            ScreenSlot::bindTap(place, [fashionId, entry] { g_msgSuperEquipPutOn(fashionId, entry - 1, false); },
                                {.enableTouch = true, .sound = playButtonSound});
        }
        return;
    }
    if (e->empty) {
        engine::logWarn(kTag, "fashion ", s.shown->idNum, ": aura slot ", e->index, " has no uplevel row; drawn blank");
        return;
    }
    setShown(name, true);
    setShown(value, true);
    labelRich(name, qualityRun(18, e->id, e->quality) + "  lv " + std::to_string(e->level), "左对齐", kSlotWidth);
    // The maximum level printed here is the constant that also decides below whether the level-up
    // button shows.
    labelRich(value,
              valueRun(18, e->id, e->quality, e->value) + "</F0,18," + std::string(g_rich_color.PaleGold) +
                  ",noneF/>\n最大等级:" + std::to_string(kSlotMaxLevel) + "\n属性经验:" + std::to_string(e->exp),
              "左对齐", kSlotWidth);
    if (p) {
        // The replace button is hidden when the pending attribute has the same code and the same
        // quality as this one. Value, level and experience are not compared, so a pending
        // attribute that differs only in value cannot be swapped in here.
        setShown(replace, !(p->id == e->id && p->quality == e->quality));
        // The handler keeps its own copy of the entry, because the slots can be overwritten or
        // cleared while the row's handler still exists.
        const SuperEquipLYAttr shown = *e;
        if (replace) {
            ScreenSlot::bindTap(replace, [shown] { confirmReplace(shown); },
                                {.enableTouch = true, .sound = playButtonSound});
        }
    } else {
        // At level 49 the button still shows, at 50 it is gone. The dialog it opens checks the
        // table's maximum for the attribute's type and quality as well, and does not open once
        // that is reached.
        setShown(levelUp, e->level < kSlotMaxLevel);
        const SuperEquipLYAttr shown = *e;
        if (levelUp) {
            ScreenSlot::bindTap(levelUp, [shown] { PushUI(UI_SuperEquip_UpProLv(shown)); },
                                {.enableTouch = true, .sound = playButtonSound});
        }
    }
}

ListItemModule& slotRows() {
    static ListItemModule module(kFashionSlotLayout, fillSlotRow);
    return module;
}

engine::Widget* slotList() { return screen().find<engine::Widget>(kFashionGrowListTag); }

}  // namespace

// Opens the screen for one fashion and returns its root, or null when it is already open or the
// layout fails. The record is stored only after a successful open, so a failed attempt leaves the
// earlier state untouched.
engine::Node* UI_SuperEquip_GrowUp(const SuperEquipRecord& record) {
    ScreenSlot& slot = screen();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the growth screen does not open");
    if (!root) return nullptr;
    GrowState& s = state();
    s.shown = record;
    s.slots.clear();
    for (const SuperEquipLYAttr& a : record.LYAttr) s.slots.emplace_back(a);
    while (static_cast<int64_t>(s.slots.size()) < record.MaxLYNum) s.slots.emplace_back();
    slot.onTap(kFashionGrowCloseTag, CloseUI_SuperEquip_GrowUp);
    // The handlers capture the id and not the record, which is a reference that may not outlive
    // this call.
    const int64_t fashionId = record.idNum;
    slot.onTap(kFashionGrowRollTag, [fashionId] { g_msgGetSuEquipLYPro(fashionId); });
    slot.onTap(kFashionGrowRecycleTag, [fashionId] { g_msgSuperEquipLYProRevoke(fashionId); });
    slot.onTap(kFashionGrowSourceTag,
               [] { g_resourceEnterJumper(g_BagInfoType.SuperEquip, CloseUI_SuperEquip_Main); });
    // Has to come after the record and the slots are set, because the draw functions read both
    // from the state.
    InitUI_SuperEquip_GrowUp();
    return root;
}

void InitUI_SuperEquip_GrowUp() {
    if (!screen().isOpen() || !state().shown) return;
    if (engine::Widget* list = slotList()) MMR_ListView_Plus(list, ListView_SuperEquip_Attrs, 1, slotData(), 0, 1, 0);
    drawBase();
    drawPicture();
    drawCost();
    drawAuraExp();
}

// Takes the current record from the fashion data and redraws what rolling, placing and levelling
// change: cost, pending attribute, slot rows and aura experience. Base attributes and picture are
// drawn by InitUI_SuperEquip_GrowUp only.
void UpdateUI_SuperEquip_GrowUp() {
    if (!screen().isOpen()) return;
    GrowState& s = state();
    const SuperEquipRecord* now =
        SuperEquipDataManage ? SuperEquipDataManage->getSuperEquipOnlyInfo(s.shown->idNum) : nullptr;
    if (!now) {
        engine::logWarn(kTag, "fashion ", s.shown->idNum, " is gone from the fashion state; the growth screen stays");
        return;
    }
    // The copy comes before any drawing, since drawCost and drawAuraExp read the state and not the
    // record found here.
    s.shown = *now;
    drawCost();
    for (size_t i = 0; i < now->LYAttr.size(); ++i) {
        // Only the leading slots are overwritten, so the empty ones added on opening stay behind
        // them. With 4 slots and 3 attributes now, the fourth remains empty.
        if (i < s.slots.size()) {
            s.slots[i] = now->LYAttr[i];
        } else {
            s.slots.emplace_back(now->LYAttr[i]);
        }
    }
    if (engine::Widget* list = slotList()) MMR_ListView_Update(list, slotData());
    drawAuraExp();
}

// The list is cleared while the screen is still open, because it is found through the slot. The
// fashion screen is refreshed as well, so its rows follow changes made here; that call does
// nothing when the fashion screen is closed.
void CloseUI_SuperEquip_GrowUp() {
    ScreenSlot& slot = screen();
    if (!slot.isOpen()) return;
    if (engine::Widget* list = slotList()) Cls_MMR_ListView(list);
    state().slots.clear();
    UpdateUI_SuperEquip_Main();
    slot.close();
}

void SetVisibleUI_SuperEquip_GrowUp(bool visible) { screen().setVisible(visible); }
std::optional<bool> GetVisibleUI_SuperEquip_GrowUp() { return screen().visible(); }

// Gives the record last shown, even after the screen was closed, and null before the first opening
// or after a reset. The pointer leads into the state: opening or updating the screen changes what
// it points to, and resetSuperEquipGrowUp ends its validity.
const SuperEquipRecord* g_getSuperEquipGrowUpInfo() {
    return state().shown ? &*state().shown : nullptr;
}

void UpdateUI_SuperEauipLYRepalce() {}

ListView_ItemFUNs ListView_SuperEquip_Attrs() { return slotRows().functions(); }

// ---- the attribute level dialog ----

engine::Node* UI_SuperEquip_UpProLv(const SuperEquipLYAttr& entry) {
    ScreenSlot& slot = dialog();
    if (slot.isOpen()) return nullptr;
    // The aura table counts attribute types from 0 while the codes start one higher, so code 5 is
    // looked up as type 4. InitUI_SuperEquip_UpProLv makes the same shift.
    const int64_t type = entry.id - 1;
    // Checked before the layout is opened, so an attribute at its maximum never brings up the
    // dialog: a maximum of 10 and a level of 10 returns null.
    if (CSuperEquipData::getSuperEquipMaxLvPro(type, entry.quality) <= entry.level) {
        CloseUI_SuperEquip_UpProLv();
        return nullptr;
    }
    engine::Node* root = slot.open("the attribute level dialog does not open");
    if (!root) return nullptr;
    state().levelEntry = entry;
    auto* panel = slot.find<engine::Widget>(kFashionLevelPanelTag);
    closeOnTapOutside(root, panel, CloseUI_SuperEquip_UpProLv);
    slot.onTap(kFashionLevelHelpTag, [] {
        // The panel is looked up again at the tap rather than captured, so the handler holds no
        // pointer to a node that may be gone.
        if (engine::Node* help = dialog().find(kFashionLevelHelpPanelTag)) help->setVisible(true);
    });
    if (auto* help = dialog().find<engine::Widget>(kFashionLevelHelpPanelTag)) {
        help->setLocalZOrder(3);
        help->setVisible(false);
        // The hiding layer lies inside the help panel, centred on its point.
        engine::Ref<engine::Layout> layer = engine::Layout::create(visibleSize);
        layer->setAnchorPoint({0.5f, 0.5f});
        layer->setPosition(kHelpLayerCentre);
        // The layer has the size of the visible screen, so a tap nearly anywhere closes the help.
        // As a child of the help panel it is shown and hidden along with it.
        layer->setTouchEnabled(true);
        ScreenSlot::bindTap(layer.get(), [] {
            if (engine::Node* h = dialog().find(kFashionLevelHelpPanelTag)) h->setVisible(false);
        });
        help->addChild(layer.get());
    }
    const int64_t index = entry.index;
    slot.onTap(kFashionLevelUpTag, [index] {
        // The fashion is read at the tap from the growth screen's state, while the slot index is
        // fixed when the dialog opens. Without a record nothing is sent.
        if (const SuperEquipRecord* r = g_getSuperEquipGrowUpInfo()) g_msgSuperEquipUpPro(r->idNum, index);
    });
    InitUI_SuperEquip_UpProLv(entry);
    return root;
}

// The cost comes from the row of the current level and the effect from the row of the next: at
// level 7 the dialog reads needExp from row 7 and upValue from row 8. Without a next row the
// quality stays as it is and the value reads 0.
void InitUI_SuperEquip_UpProLv(const SuperEquipLYAttr& e) {
    ScreenSlot& slot = dialog();
    const int64_t type = e.id - 1;
    const DataRow* row = superEquipAuraRow(type, e.quality, e.level);
    const DataRow* next = superEquipAuraRow(type, e.quality, e.level + 1);
    const int64_t cost = row ? row->integer("needExp") : 0;
    const int64_t nextQuality = next ? next->integer("attriquality") : e.quality;
    labelRich(slot.find(kFashionLevelTitleTag), qualityRun(20, e.id, nextQuality), "居中", kLevelNarrow);
    labelRich(slot.find(kFashionLevelNextTag),
              valueRun(20, e.id, nextQuality, next ? next->number("upValue") : 0) + "(下级效果)", "居中",
              kLevelNarrow);
    labelRich(slot.find(kFashionLevelCostTag), "/dj升级消耗蕴灵经验:" + std::to_string(cost), "居中", kLevelWide);
    const int64_t held = SuperEquipDataManage ? SuperEquipDataManage->getSuperEquipTotalExp().value_or(0) : 0;
    // Red means too little experience. Holding exactly the cost counts as enough: 100 held for a
    // cost of 100 is drawn in pale gold.
    const std::string colour(held < cost ? g_rich_color.Red : g_rich_color.PaleGold);
    labelRich(slot.find(kFashionLevelHeldTag),
              "/dj当前拥有蕴灵经验:</F0,20," + colour + ",noneF/>" + std::to_string(held), "居中", kLevelWide);
}

void UpdateUI_SuperEquip_UpProLv() {}

void CloseUI_SuperEquip_UpProLv() {
    dialog().close();
    state().levelEntry.reset();
}

void SetVisibleUI_SuperEquip_UpProLv(bool visible) { dialog().setVisible(visible); }
std::optional<bool> GetVisibleUI_SuperEquip_UpProLv() { return dialog().visible(); }

// Unlike closing, this also forgets the kept record, so g_getSuperEquipGrowUpInfo returns null
// afterwards. It only clears the state and closes neither screen.
void resetSuperEquipGrowUp() { state() = GrowState{}; }

}  // namespace client
