// The pet training panel ("宠物培养01"): one training row (CPetCell6) per attribute of the pet's
// step in a recycling list, the two training pills with their counts and sources, and the
// training replies: 19-21 (the result; the counts rewritten) and 19-22 (the trained values;
// the rows refilled while the panel is open).
#include <memory>
#include <vector>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemStore.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetCell.h"
#include "client/pets/PetGrowth.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "engine/core/Log.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";
constexpr const char* kLayout = "宠物培养01";
constexpr int kClose = 22466, kOrdinarySource = 5747, kAdvancedSource = 15476, kListHolder = 52112;
// Each array is indexed by the pill row's type minus one: entry 0 is the ordinary pill, entry 1
// the advanced one.
constexpr int kFrames[] = {38999, 12671}, kCounts[] = {57538, 14459}, kNames[] = {59638, 61177};
constexpr float kRowWidth = 574, kRowHeight = 77;
constexpr int kRowTag = 1;
constexpr float kPillScale = 0.7f;
constexpr int kPetErrBase = 38000;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

struct TrainState {
    // Borrowed, not owned: the record must stay alive from the opening until the state is reset,
    // as each row fill reads it.
    const Pet_Data* pet = nullptr;
    // The attribute codes in list order, one per row, set by InitUI_PetTrain and used again for
    // the refill on 19-22.
    std::vector<int> codes;
    std::unique_ptr<AutoListViewHandler<int>> rows;
    // The ordinary and the advanced pill of the pet's pill rows (0 without a row).
    int64_t pills[2] = {0, 0};
};

TrainState& state() {
    static TrainState s;
    return s;
}

// Calls the handler's own release before destroying it, and does nothing when there is none, so it
// can be run before any rebuild or reset.
void releaseRows() {
    if (state().rows) state().rows->release();
    state().rows.reset();
}

// The shown pet's trained values of the nine trainable codes.
void snapshot() {
    const Pet_Data* pet = state().pet;
    if (!pet) return;
    AttrMap& shown = g_PetAttProperty();
    for (const auto& [code, value] : pet->AttProperty) {
        // Writes only codes the shared map already has, so an attribute of the pet outside that
        // set adds no entry.
        if (shown.contains(code)) shown[code] = value;
    }
}

// Both training buttons carry the attribute code as their name. List rows are reused for other
// codes, so the name is written at creation and again at each fill.
void nameButtons(engine::Node* row, int code) {
    for (int tag : {CPetCell6::kAdvTrain, CPetCell6::kOrdTrain}) {
        if (engine::Node* button = FindWidByTagEx(row, tag)) button->setName(std::to_string(code));
    }
}

engine::Ref<engine::Widget> makeRow(const int& code) {
    engine::Ref<engine::Layout> box = engine::Layout::create({kRowWidth, kRowHeight});
    // If the cell cannot be created, the box is still returned at full size but empty; fillRow
    // then finds no child with kRowTag and leaves it alone.
    if (engine::Ref<engine::Layout> row = CPetCell6::create()) {
        row->setTag(kRowTag);
        box->addChild(row.get());
        nameButtons(row.get(), code);
    }
    return box;
}

engine::Widget* fillRow(engine::Widget* item, const int& code) {
    engine::Node* row = item ? item->getChildByTag(kRowTag) : nullptr;
    const Pet_Data* pet = state().pet;
    if (!row || !pet) return item;
    nameButtons(row, code);
    CPetCell6::of(row).setAttName(pet->_I64Guid, code);
    CPetCell6::show_exp(row, code, pet);
    return item;
}

void drawPills() {
    const Pet_Data* pet = state().pet;
    if (!pet) return;
    for (const DataRow* row : petTableRowsOf(kPetCulTable, "nPetId", pet->_Petnumber)) {
        const int64_t type = row->integer("type");
        if (type != 1 && type != 2) continue;
        // Type 2 gives index 1, so the advanced pill is drawn in frame 12671, count label 14459
        // and name label 61177. Rows of other types were skipped above.
        const size_t i = static_cast<size_t>(type - 1);
        const std::optional<PetItemNeed> pill = parseBracketItem(row->text("nItem"), {kPetCulTable, row->id, "nItem"});
        if (!pill) continue;
        // Kept so that UpdateUI_PetTrain can rewrite the counts without reading the table again. A
        // type with no readable row stays 0.
        state().pills[i] = pill->id;
        growthItemCell(page().find(kFrames[i]), pill->id, kPillScale, true, "sender");
        // Shows the result of Item_GetItemNumByModelID, not the second number of nItem.
        growthLabel(page().find(kCounts[i]), std::to_string(Item_GetItemNumByModelID(pill->id)));
        if (const Item_Base_Data* item = findItemBase(pill->id)) {
            growthLabel(page().find(kNames[i]), item->szName,
                        g_quality_color[static_cast<int>(item->dwMaterialType)].value_or(g_color.White));
        } else {
            engine::logWarn(kTag, "pill ", pill->id, " has no item row; its name stays empty");
        }
    }
}

// The panel has to close first, because the detail skips its refreshes while the training panel is
// visible.
void closeAndRefresh() {
    CloseUI_PetTrain();
    UpdateUI_PetDetail();
}

}  // namespace

engine::Node* UI_PetTrain(const Pet_Data* pet) {
    // Noted before the checks, so a refused opening is recorded too, with empty parentheses when
    // there is no record.
    notePetScreenCall("UI_PetTrain(" + (pet ? std::to_string(pet->_Petnumber) : std::string()) + ")");
    if (page().isOpen() || !pet) return nullptr;
    engine::Layout* root = page().open("the pet training panel does not open");
    if (!root) return nullptr;
    // Any earlier rows are released before the state is replaced, and the new pet is set before
    // InitUI_PetTrain, which returns at once without one.
    releaseRows();
    state() = TrainState();
    state().pet = pet;
    page().onTap(kClose, closeAndRefresh, {.enableTouch = true});
    page().onTap(kOrdinarySource, [] { g_resourceEnterJumper(g_BagInfoType.PetTrain, CloseUI_PetDetail); },
                 {.enableTouch = true});
    page().onTap(kAdvancedSource, [] { g_resourceEnterJumper(g_BagInfoType.PetTrainG, CloseUI_PetDetail); },
                 {.enableTouch = true});
    InitUI_PetTrain();
    return root;
}

void InitUI_PetTrain() {
    const Pet_Data* pet = state().pet;
    if (!page().isOpen() || !pet) return;
    state().codes.clear();
    // The rows follow AttrList, while the snapshot takes its trained values from AttProperty.
    for (const auto& [code, value] : pet->AttrList) state().codes.push_back(code);
    releaseRows();
    // Taken before the list is built, so the shared map already holds this pet's values when the
    // first rows are filled.
    snapshot();
    if (auto* holder = page().find<engine::Widget>(kListHolder)) {
        state().rows = std::make_unique<AutoListViewHandler<int>>();
        state().rows->init(holder, engine::ScrollDirection::Vertical, fillRow, makeRow, state().codes);
    } else {
        // Without the holder the panel still opens and draws its pills; rows stays null, and
        // CallBack_19_22 then skips the refill.
        engine::logError(kTag, "layout \"", kLayout, "\" has no list holder ", kListHolder);
    }
    drawPills();
}

void UpdateUI_PetTrain() {
    if (!page().isOpen()) return;
    for (size_t i = 0; i < 2; ++i) {
        // A pill id of 0 shows a count of 0 without asking for the item.
        growthLabel(page().find(kCounts[i]), std::to_string(state().pills[i] ? Item_GetItemNumByModelID(state().pills[i]) : 0));
    }
}

void CloseUI_PetTrain() {
    notePetScreenCall("CloseUI_PetTrain");
    if (!page().isOpen()) return;
    // The rows are released while the page is still open, and the state is reset last, which drops
    // the borrowed record pointer.
    releaseRows();
    page().close();
    state() = TrainState();
}

void SetVisibleUI_PetTrain(bool visible) { page().setVisible(visible); }
bool GetVisibleUI_PetTrain() { return page().visible().value_or(false); }
engine::Node* g_getUI_PetTrainMain() { return page().root(); }

void CallBack_19_21(const netData::stPetCult& msg) {
    // A nonzero code shows its message, but the counts are rewritten on success and failure alike.
    if (msg.retcode() != 0) pushMsg(sysMsgIdOfCode(kPetErrBase, msg.retcode()));
    UpdateUI_PetTrain();
}

void CallBack_19_22(const netData::stPetFosterInfo& msg) {
    if (!PetDataManage) {
        engine::logWarn(kTag, "19-22 arrived before the pet manager exists");
        return;
    }
    // Stored before the check for an open panel, so trained values that arrive while it is closed
    // still reach the pet manager.
    PetDataManage->setAttProperty(&msg.petcultinfos());
    if (!page().isOpen() || !state().rows) return;
    // The refill runs before snapshot overwrites the shared map, the reverse of the order in
    // InitUI_PetTrain; swapping the two would change what the map holds while the rows are filled.
    state().rows->refresh_all_item(state().codes);
    snapshot();
}

void resetPetTrain() {
    releaseRows();
    state() = TrainState();
}

}  // namespace client
