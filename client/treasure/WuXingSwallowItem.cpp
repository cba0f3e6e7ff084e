// The material swallow panel and its chooser: up to six whole treasures or experience items
// fed to the swallow screen's treasure through 18-24. No screen opens the panel; the 18-25
// reply still refreshes it. Materials are kept as ids and looked up at each redraw.
#include <algorithm>
#include <memory>
#include <string>

#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagPackage.h"
#include "client/kit/SysMsg.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/treasure/WuXingMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// Runs two screens that pass a list of item ids between them. A tap on a panel slot opens the
// chooser with the panel's current materials; the chooser's grid writes each new selection to its
// working list. Confirm copies that list back to the panel, which adds up the experience, redraws
// the slots and previews the target's level; cancel first restores the list the chooser was opened
// with. The panel's button then sends the ids for the treasure selected on the swallow tab, so
// that tab must have a selection.
constexpr const char* kTag = "treasure";
constexpr int kMaterialSlots = 6;
constexpr int kHowToGetMsg = 380136;
constexpr const char* kHowToGetText = "至宝可通过挖宝获得";

ScreenSlot& panel() {
    static ScreenSlot slot(kSwallowItemLayout, wuXingSlotOptions(kSwallowItemLayout));
    return slot;
}

ScreenSlot& chooser() {
    static ScreenSlot slot(kSwallowBagLayout, wuXingSlotOptions(kSwallowBagLayout));
    return slot;
}

// The sum and gains are derived from materials and the target, and hold the result of the last
// update; InitUI_WuXing_Swallow_Item sets them back to zero.
struct PanelState {
    std::vector<int64_t> materials;
    int64_t sum = 0;
    int levels = 0;
    int64_t attrGain = 0;
    int64_t powerGain = 0;
};

PanelState& panelState() {
    static PanelState s;
    return s;
}

// The opened list is the copy cancel returns to, and working follows the grid. Both outlive the
// closed chooser; only the grid is released with it.
struct ChooserState {
    std::vector<int64_t> opened;
    std::vector<int64_t> working;
    std::unique_ptr<CBagPackage> grid;
};

// The grid holds list views of the chooser: it goes with the frame's reset and the exit.
ChooserState& chooserState() {
    static ChooserState s;
    // Declared after s, so at exit the hook is destroyed before the state its callback touches.
    static ReleaseHook hook([] { s.grid.reset(); });
    return s;
}

CWuXingData* data() { return WuXingDataManage.get(); }

// The experience one material gives: its template's EatExp when above 0 (an experience item),
// else the eatexp of its level row; 0 for an id the store no longer holds.
int64_t materialExp(int64_t id) {
    const Item_Data* item = Item_GetItem(id, true, true);
    if (!item) return 0;
    const Item_Base_Data* base = item->Attribute();
    // The template's value wins over the level row, so such an item gives the same amount whatever
    // its EatLevel.
    if (base && base->EatExp > 0) return base->EatExp;
    const CWuXingData* d = data();
    return d ? d->getExpSwallow(item->dwBaseID, item->EatLevel) : 0;
}

void openChooser() { PushUI(UI_WuXing_Swallow_Bag(panelState().materials)); }

void setText(ScreenSlot& slot, int tag, const std::string& text) {
    if (auto* label = slot.need<engine::Text>(tag)) label->setString(text);
}

void drawSlots() {
    const PanelState& s = panelState();
    for (int i = 1; i <= kMaterialSlots; ++i) {
        auto* holder = panel().need<engine::Widget>(kSwallowItemSlot + i);
        if (!holder) continue;
        // Slots are rebuilt from scratch, so cells and add icons of the previous draw must go
        // first.
        holder->removeAllChildren();
        // Holder, cell and add icon are each bound to the chooser, so a tap opens it whichever of
        // them receives it.
        ScreenSlot::bindTap(holder, openChooser, {.enableTouch = true});
        const size_t index = static_cast<size_t>(i - 1);
        // Materials fill the slots from the front: with two ids, slots 1 and 2 show cells and 3 to
        // 6 the add icon.
        if (index < s.materials.size()) {
            if (engine::Node* cell = putGrowthCell(holder, s.materials[index])) {
                // The material's tap opens the chooser rather than its tip.
                ScreenSlot::bindTap(dynamic_cast<engine::Widget*>(cell), openChooser,
                                    {.enableTouch = true});
            }
            continue;
        }
        engine::Ref<engine::ImageView> add = engine::ImageView::create(kWuXingAddIconImage);
        add->setTag(kSwallowItemAdd);
        add->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = holder->getContentSize();
        add->setPosition(size.width / 2, size.height / 2);
        ScreenSlot::bindTap(add.get(), openChooser, {.enableTouch = true});
        holder->addChild(add.get());
    }
}

void swallowButton() {
    // The target is the swallow tab's selection, asked for at the moment of the tap; the panel
    // stores none of its own.
    const std::optional<int64_t> target = g_getSwallowItem();
    if (!target) return;
    if (panelState().materials.empty()) {
        pushMsg(kSwallowItemNoneMsg);
        return;
    }
    sendMsg_equipPreciousSwallow(*target, panelState().materials);
}

// Expects the sum to be up to date. When the target or the data is gone it returns early and
// leaves the labels and gains of the last preview in place.
void preview(int64_t targetId) {
    PanelState& s = panelState();
    const Item_Data* target = Item_GetItem(targetId, true, true);
    const CWuXingData* d = data();
    if (!target || !d) {
        engine::logDebug(kTag, "the material panel's target ", targetId, " is gone");
        return;
    }
    // Total after feeding, counted from the start of the present level. With 40 EatExp, materials
    // worth 90 and a need of 100, the label reads 130/100.
    const int64_t x = s.sum + target->EatExp;
    const DataRow* row = d->getEquipPreciousByIdAndLev(target->dwBaseID, target->EatLevel);
    const int64_t need = row ? row->integer("eatexpmax") : 0;
    setText(panel(), kSwallowItemLevel, "吞噬等级 " + std::to_string(target->EatLevel));
    setGrowthBar(panel().need(kSwallowItemBar), row ? growthBarWidth(x, need) : 0);
    if (auto* label = panel().need<engine::Text>(kSwallowItemProgress)) {
        label->setString(row ? std::to_string(x) + "/" + std::to_string(need) : std::string());
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    // Stored before the lines below, which use it to find the reached row and the reached power.
    s.levels = d->getUpLevelByIdAndExp(targetId, x);
    setText(panel(), kSwallowItemLevels, s.levels == 0 ? "" : "+" + std::to_string(s.levels));
    const DataRow* reached = d->getEquipPreciousByIdAndLev(target->dwBaseID, target->EatLevel + s.levels);
    // A missing row at either level gives a gain of 0 rather than a difference from nothing.
    s.attrGain = row && reached ? reached->integer("attr_value_1") - row->integer("attr_value_1") : 0;
    s.powerGain = d->getFvlOneEquip(target->dwBaseID, target->EatLevel + s.levels) -
                  d->getFvlOneEquip(target->dwBaseID, target->EatLevel);
}

void chooserCount() {
    setText(chooser(), kSwallowBagCount,
            std::to_string(chooserState().working.size()) + "/" + std::to_string(kSwallowBagLimit));
}

// The candidates in bag-slot order.
ItemList candidates() {
    const CWuXingData* d = data();
    ItemList out = d ? d->getAllEquipCanSwallow() : ItemList{};
    std::stable_sort(out.begin(), out.end(), [](const Item_Data* a, const Item_Data* b) {
        // Items with the same slot value fall back to their id, so the order is fixed: ids 9, 5
        // and 7 in slots 4, 2 and 4 come out as 5, 7, 9.
        if (a->slot() != b->slot()) return a->slot() < b->slot();
        return a->id < b->id;
    });
    return out;
}

}  // namespace

// Panel.

engine::Node* UI_WuXing_Swallow_Item(std::optional<int>) {
    if (panel().isOpen()) return nullptr;
    engine::Node* root = panel().open("the material swallow panel does not open");
    if (!root) return nullptr;
    panel().onTap(kSwallowItemButton, swallowButton);
    InitUI_WuXing_Swallow_Item();
    return root;
}

void InitUI_WuXing_Swallow_Item() {
    if (!panel().isOpen()) return;
    // Starts with no materials, whatever the chooser still holds from an earlier use.
    panelState() = PanelState{};
    drawSlots();
}

// Takes over the chooser's working list. Without a target the slots and the sum are renewed, but
// the level preview and the stored gains stay as they were.
void UpdateUI_WuXing_Swallow_Item(std::optional<int64_t> target) {
    if (!panel().isOpen()) return;
    PanelState& s = panelState();
    s.materials = chooserState().working;
    // Only the first six are kept, one for each slot. The cut comes before the sum, so a material
    // that is not shown is neither counted nor sent.
    if (s.materials.size() > static_cast<size_t>(kMaterialSlots)) s.materials.resize(kMaterialSlots);
    s.sum = 0;
    for (int64_t id : s.materials) s.sum += materialExp(id);
    drawSlots();
    if (target) preview(*target);
}

void CloseUI_WuXing_Swallow_Item() { panel().close(); }

void SetVisibleUI_WuXing_Swallow_Item(bool visible) { panel().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Swallow_Item() { return panel().visible(); }

std::pair<int64_t, int64_t> g_canUpLevelAndBasePro() {
    // Attribute gain first, power gain second, both as left by the last preview.
    return {panelState().attrGain, panelState().powerGain};
}

std::vector<int64_t> swallowItemMaterials() { return panelState().materials; }

// Chooser.

engine::Node* UI_WuXing_Swallow_Bag(const std::vector<int64_t>& selectedIds) {
    if (chooser().isOpen()) return nullptr;
    engine::Node* root = chooser().open("the material chooser does not open");
    if (!root) return nullptr;
    chooser().onTap(kSwallowBagCancel, [] {
        // Undoes the grid's changes before the panel copies working. When openChooser opened the
        // chooser, this is the panel's own list, so no target is passed and its preview stands.
        chooserState().working = chooserState().opened;
        UpdateUI_WuXing_Swallow_Item();
        CloseUI_WuXing_Swallow_Bag();
    });
    chooser().onTap(kSwallowBagConfirm, [] {
        // The panel reads the working list here, then the swallow tab redraws with its allocation
        // kept, and the chooser closes last.
        UpdateUI_WuXing_Swallow_Item(g_getSwallowItem());
        UpdateUI_WuXing_Swallow();
        CloseUI_WuXing_Swallow_Bag();
    });
    chooser().onTap(kSwallowBagHowTo, [] { pushMsg(kHowToGetMsg, kHowToGetText); });
    InitUI_WuXing_Swallow_Bag(selectedIds);
    return root;
}

void InitUI_WuXing_Swallow_Bag(const std::vector<int64_t>& selectedIds) {
    ChooserState& s = chooserState();
    // Two separate copies, so changes in the grid never reach the list that cancel restores.
    s.opened = selectedIds;
    s.working = selectedIds;
    const ItemList items = candidates();
    // With no candidates the grid and confirm give way to the empty notice and the how-to button,
    // and no grid is built.
    const bool none = items.empty();
    showWidget(chooser(), kSwallowBagGrid, !none);
    showWidget(chooser(), kSwallowBagConfirm, !none);
    showWidget(chooser(), kSwallowBagEmpty, none);
    showWidget(chooser(), kSwallowBagHowTo, none);
    chooserCount();
    if (none) return;
    auto* container = chooser().need<engine::Widget>(kSwallowBagGrid);
    if (!container) return;
    s.grid = std::make_unique<CBagPackage>();
    s.grid->setClickType(true);
    s.grid->init(
        container, items,
        [](const CBagPackage::Selection& chosen) {
            // The callback hands over the selection as a whole, so it replaces the list instead of
            // adding to it.
            chooserState().working = chosen;
            chooserCount();
        },
        false, kSwallowBagLimit);
    // Marks the materials already chosen, so reopening the chooser continues from the panel's
    // list.
    s.grid->setSelectItem(selectedIds);
}

void UpdateUI_WuXing_Swallow_Bag() {}

void CloseUI_WuXing_Swallow_Bag() {
    if (!chooser().isOpen()) return;
    // The grid goes while the screen holding its views is still open. The working list is kept, so
    // g_getItemsChoose and a later panel update still find it.
    chooserState().grid.reset();
    chooser().close();
}

void SetVisibleUI_WuXing_Swallow_Bag(bool visible) { chooser().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Swallow_Bag() { return chooser().visible(); }

std::vector<int64_t> g_getItemsChoose() { return chooserState().working; }

// Null while the chooser is closed or has no candidates. The state owns the grid, so the pointer
// must not be kept beyond closing.
CBagPackage* swallowBagGrid() { return chooserState().grid.get(); }

void resetSwallowItemState() {
    panelState() = PanelState{};
    chooserState().grid.reset();
    chooserState() = ChooserState{};
}

}  // namespace client
