// The decomposition screen: the fashion items of the bag that the resolve table lists, a grid
// that selects any number of them, the preview of the first selected item and of the material
// the selection gives, and the decomposition request with whole stacks.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StringTools.h"
#include "client/gems/GemsCommon.h"
#include "client/gems/SuperEquipData.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/items/BagCell.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemStore.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "gems";
// Point inside the holder node where a preview cell is put; previewCell anchors the cell at its
// middle, so this is the cell's centre and not a corner.
const engine::Vec2 kPreviewCentre{52, 52};

// Built on first use and shared by every function here, so opening, looking up nodes and closing
// all act on the same slot.
ScreenSlot& screen() {
    static ScreenSlot slot(kFashionResolveLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kFashionResolveLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

struct Material {
    int64_t templateId = 0;
    int64_t perItem = 0;
};

struct FenJieState {
    // Raw item pointers taken from the bag by collectItems; UpdateUI_SuperEquip_FenJie collects
    // them again instead of keeping the old ones.
    ItemList items;                      // decomposable, by template id
    std::vector<int64_t> selection;      // item ids in the order they were selected
    std::unique_ptr<CBagPackage> grid;
};
FenJieState& state() {
    static FenJieState s;
    // The hook's lambda uses s, so s has to be declared first: function statics are destroyed in
    // reverse order, and s then outlives the hook.
    static ReleaseHook hook([] { s.grid.reset(); });
    return s;
}

// The material and per-item count of a template's first resolve row; nothing without one.
std::optional<Material> materialOf(int64_t templateId) {
    const DataTable* table = findDataTable(kFashionResolveTable);
    if (!table) return std::nullopt;
    for (const auto& [key, row] : table->rows) {
        if (row.integer("Fashionitems") != templateId) continue;
        // The text is a pair "template,count": "1001,5" would give material 1001 with 5 for each
        // item. A first matching row that does not read ends the search; later rows of the same
        // template are not tried.
        const std::vector<std::optional<double>> pair = SplitForInt(row.text("ResolveObtain"), ",");
        if (pair.size() < 2 || !pair[0] || !pair[1]) {
            engine::logWarn(kTag, "resolve row of ", templateId, ": \"", row.text("ResolveObtain"), "\" does not read");
            return std::nullopt;
        }
        return Material{static_cast<int64_t>(*pair[0]), static_cast<int64_t>(*pair[1])};
    }
    return std::nullopt;
}

ItemList collectItems() {
    ItemList out;
    const DataTable* table = findDataTable(kFashionResolveTable);
    if (!table) {
        engine::logWarn(kTag, kFashionResolveTable, " is not loaded; nothing to decompose");
        return out;
    }
    std::vector<int64_t> templates;
    for (const auto& [key, row] : table->rows) {
        const int64_t t = row.integer("Fashionitems");
        // A template may stand in several rows. Taking it once keeps its items from entering the
        // grid twice and being counted twice in the preview total.
        if (std::find(templates.begin(), templates.end(), t) == templates.end()) templates.push_back(t);
    }
    std::sort(templates.begin(), templates.end());
    for (int64_t t : templates) {
        for (Item_Data* item : Item_GetItemByModelID(t)) out.push_back(item);
    }
    return out;
}

// The name matters: drawPreview finds the cell of the previous draw by it and removes it. The
// returned pointer is for immediate use, as the holder owns the cell from here on.
CBagCell* previewCell(engine::Node* holder, const char* name, int64_t id) {
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setName(name);
    cell->setAnchorPoint({0.5f, 0.5f});
    cell->setPosition(kPreviewCentre);
    cell->setItem(id);
    holder->addChild(cell.get());
    return cell.get();
}

// Rebuilds both preview cells from the current selection. The old cells go before the check for an
// empty selection, so clearing the selection and calling this empties the preview.
void drawPreview() {
    ScreenSlot& slot = screen();
    engine::Node* fashion = slot.find(kFashionResolveFashionTag);
    engine::Node* material = slot.find(kFashionResolveMaterialTag);
    if (fashion) {
        if (engine::Node* old = fashion->getChildByName("shizhuang")) fashion->removeChild(old);
    }
    if (material) {
        if (engine::Node* old = material->getChildByName("fenjie")) material->removeChild(old);
    }
    const FenJieState& s = state();
    if (s.selection.empty()) return;
    if (fashion) previewCell(fashion, "shizhuang", s.selection.front());
    std::optional<int64_t> first;
    int64_t total = 0;
    for (const Item_Data* item : s.items) {
        if (std::find(s.selection.begin(), s.selection.end(), item->id) == s.selection.end()) continue;
        const std::optional<Material> m = materialOf(item->dwBaseID);
        if (!m) continue;
        // The material shown comes from the first selected item in list order (by template id),
        // while the fashion cell follows the order of selection.
        if (!first) first = m->templateId;
        // Whole stacks count: a stack of 3 at 10 each and one of 2 at 5 each give 3*10 + 2*5 = 40.
        total += m->perItem * item->dwCount;
    }
    if (!first || !material) return;
    CBagCell* cell = previewCell(material, "fenjie", *first);
    cell->setNumVisible(true);
    if (cell->num()) {
        cell->num()->setVisible(true);
        cell->num()->setString(std::to_string(total));
    }
}

void decompose() {
    const FenJieState& s = state();
    if (s.selection.empty()) return;
    std::vector<SuperEquipFenJieItem> list;
    for (int64_t id : s.selection) {
        // The selection holds only ids, so each item is looked up again when the request is made.
        // Ids that no longer resolve are skipped, and nothing is sent when none is left.
        const Item_Data* item = Item_GetItem(id, std::nullopt, true);
        if (!item) continue;
        list.push_back({item->dwBaseID, item->dwCount});
    }
    if (!list.empty()) g_msgSuperEquipFenJie(list);
}

}  // namespace

// Returns null when the screen is already open as well as when it fails to open. The selection of
// an earlier opening is dropped before the grid and preview are built.
engine::Node* UI_SuperEquip_FenJie() {
    ScreenSlot& slot = screen();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the decomposition screen does not open");
    if (!root) return nullptr;
    slot.onTap(kFashionResolveButtonTag, decompose);
    state().selection.clear();
    closeOnTapOutside(root, slot.find<engine::Widget>(kFashionResolvePanelTag), CloseUI_SuperEquip_FenJie);
    InitUI_SuperEquip_FenJie();
    return root;
}

void InitUI_SuperEquip_FenJie() {
    FenJieState& s = state();
    s.items = collectItems();
    s.grid = std::make_unique<CBagPackage>();
    if (auto* container = screen().need<engine::Widget>(kFashionResolveGridTag)) {
        // The grid hands over its complete selection on each change, so it replaces the stored one
        // instead of being merged into it.
        s.grid->init(container, s.items, [](const CBagPackage::Selection& chosen) {
            state().selection = chosen;
            drawPreview();
        }, false, std::nullopt);
        s.grid->setCheckBox(true);
    }
    drawPreview();
}

// Brings an open screen up to date with the bag. The selection is emptied here and in the grid,
// since its ids may belong to items that are gone; the final redraw then removes both preview
// cells.
void UpdateUI_SuperEquip_FenJie() {
    if (!screen().isOpen()) return;
    FenJieState& s = state();
    s.selection.clear();
    s.items = collectItems();
    // The grid object exists even when its container was not found and init never ran, hence the
    // second check.
    if (s.grid && s.grid->initFlag) {
        s.grid->updateItemList(s.items);
        s.grid->selectList.clear();
    }
    drawPreview();
}

void CloseUI_SuperEquip_FenJie() {
    screen().close();
    state().grid.reset();
}

void SetVisibleUI_SuperEquip_FenJie(bool visible) { screen().setVisible(visible); }
std::optional<bool> GetVisibleUI_SuperEquip_FenJie() { return screen().visible(); }

const std::vector<int64_t>& superEquipFenJieSelection() { return state().selection; }
// Null while no grid exists. The pointer dies with the grid on close, on reset, or when
// InitUI_SuperEquip_FenJie builds a new one, so it should not be kept.
CBagPackage* superEquipFenJieGrid() { return state().grid.get(); }

void resetSuperEquipFenJie() {
    FenJieState& s = state();
    s.items.clear();
    s.selection.clear();
    s.grid.reset();
}

}  // namespace client
