/*
 * Builds the pieces that treasure tabs put on their pages: worn slots, a selection marker, item
 * cells, label text and bars. Slots are numbered from 1 on screen and from 0 in the data, so each
 * lookup subtracts 1. Touch callbacks keep item ids and look the record up when the tip opens.
 * Nothing is stored here between calls; what was drawn earlier is found again in the widget tree
 * and replaced.
 */
#include "client/treasure/GrowthParts.h"

#include <algorithm>

#include "client/equip/EquipCalls.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";

}  // namespace

std::string growthRun(std::string_view colour, const std::string& text, int size) {
    return "</F1," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

void growthRich(engine::Node* label, const std::string& text, bool centred) {
    if (!label) return;
    const engine::Size size = label->getContentSize();
    MMR_EditRichText_Plus(label, text, centred ? "居中" : "", 0, size.height, size.width);
}

std::optional<int> growthDefaultSlot(const CWuXingData::Slots& slots) {
    // Slot 3 is tested ahead of the scan: with 2 and 3 worn the answer is 3, not 2, while with 2
    // and 4 worn the scan gives 2.
    if (slots[0]._id == 0 && slots[2]._id != 0) return 3;
    for (int i = 1; i <= 5; ++i) {
        if (slots[static_cast<size_t>(i - 1)]._id != 0) return i;
    }
    return std::nullopt;
}

void fillGrowthSlots(ScreenSlot& page, const CWuXingData::Slots& slots, const GrowthSlots& how) {
    for (int i = 1; i <= 5; ++i) {
        auto* holder = page.need<engine::Widget>(how.slotBase + i);
        const WuXing_Slot_Data& slot = slots[static_cast<size_t>(i - 1)];
        const bool worn = slot._id != 0;
        // The frame is set before the holder check, so it is right even when the holder is
        // missing.
        showWidget(page, how.frameBase + i, worn);
        if (!holder) continue;
        if (engine::Node* old = holder->getChildByName("sender")) old->removeFromParent();
        // The callbacks are captured by value since how is only a reference and may be gone by the
        // time of a tap. Worn is fixed at this moment too, so a change to the worn set needs a new
        // fill.
        ScreenSlot::bindTap(
            holder,
            [how, i, worn] {
                if (worn && how.onWorn) how.onWorn(i);
                if (!worn && how.onEmpty) how.onEmpty(i);
            },
            {.enableTouch = true});
        if (!worn) continue;
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(slot.i64ItemID);
        const engine::Size size = holder->getContentSize();
        cell->setPosition((size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2);
        cell->setTouchEnabled(true);
        const int64_t id = slot.i64ItemID;
        auto onWorn = how.onWorn;
        cell->addTouchEventListener([id, i, onWorn](engine::Widget* sender, int phase) {
            FTouch_Event(sender, phase, [id] { openGrowthTip(id); });
            // Only the ended phase selects, whatever FTouch_Event made of the same touch.
            if (phase == engine::kTouchEnded && onWorn) onWorn(i);
        });
        holder->addChild(cell.get());
    }
}

void moveGrowthMarker(ScreenSlot& page, int slotBase, int slot) {
    engine::Node* root = page.root();
    if (!root) return;
    // The search starts at the root because the old marker sits in whichever holder was chosen
    // last. It goes before the new holder is looked up, so an unknown slot leaves no marker.
    if (engine::Node* old = FindWidByTagEx(root, kGrowthMarkerTag)) old->removeFromParent();
    engine::Node* holder = page.need(slotBase + slot);
    if (!holder) return;
    engine::Ref<engine::ImageView> marker = engine::ImageView::create(kGrowthMarkerImage);
    marker->setTag(kGrowthMarkerTag);
    marker->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = holder->getContentSize();
    marker->setPosition(size.width / 2, size.height / 2);
    holder->addChild(marker.get(), 10);
}

void openGrowthTip(int64_t itemId) {
    Item_Data* record = Item_GetItem(itemId, true, true);
    if (!record) {
        engine::logWarn(kTag, "treasure ", itemId, " is not in the item store; no tip");
        return;
    }
    PushUI(UI_EquipmentInfoNew_Item(*record, {.noButtons = true, .lockMode = true}));
}

engine::Node* putGrowthCell(engine::Node* holder, int64_t itemId, float scale) {
    if (!holder) return nullptr;
    holder->removeAllChildren();
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(itemId);
    cell->setScale(scale);
    const engine::Size size = holder->getContentSize();
    // The scaled size is what gets centred: a cell of 80 at scale 0.5 in a holder 100 wide starts
    // at (100 - 40) / 2 = 30.
    cell->setPosition((size.width - CBagCell::kSize * scale) / 2,
                      (size.height - CBagCell::kSize * scale) / 2);
    ScreenSlot::bindTap(cell.get(), [itemId] { openGrowthTip(itemId); }, {.enableTouch = true});
    holder->addChild(cell.get());
    // The local Ref ends here and the holder keeps the cell, so the returned pointer lasts only
    // until the holder's children are replaced.
    return cell.get();
}

bool isGrowthPercentCode(int code) {
    static constexpr int kPercentCodes[] = {
        AffixexToAttrType.ATAT_AddHPPercent,       AffixexToAttrType.ATAT_AddMPPercent,
        AffixexToAttrType.ATAT_DamageUpPercent,    AffixexToAttrType.ATAT_DamageReducePercent,
        AffixexToAttrType.ATAT_DCPERCENT,          AffixexToAttrType.ATAT_DEF_PERCENT,
        AffixexToAttrType.ATAT_BIGHTT_DAMAGE_PERCENT};
    return std::find(std::begin(kPercentCodes), std::end(kPercentCodes), code) !=
           std::end(kPercentCodes);
}

std::string growthAttrValue(int code, int64_t value) {
    return isGrowthPercentCode(code) ? percentText(static_cast<double>(value)) : std::to_string(value);
}

float growthBarWidth(int64_t part, int64_t whole) {
    if (part >= whole) return kGrowthBarWidth;
    // Working in double avoids integer truncation: part 50 of 200 gives 344 x 50 / 200 = 86. A
    // negative part gives a negative width, which setGrowthBar raises to 0.
    return static_cast<float>((static_cast<double>(kGrowthBarWidth) * static_cast<double>(part)) /
                              static_cast<double>(whole));
}

void setGrowthBar(engine::Node* bar, float width) {
    if (bar) bar->setContentSize({std::max(0.0f, width), kGrowthBarHeight});
}

void showWidget(ScreenSlot& page, int tag, bool shown) {
    if (engine::Node* node = page.need(tag)) node->setVisible(shown);
}

std::vector<int64_t> itemIdsOf(const ItemList& items) {
    std::vector<int64_t> out;
    out.reserve(items.size());
    // Each entry must point to a record. Ids are copied, so the result outlives the records, and
    // duplicates stay.
    for (const Item_Data* item : items) out.push_back(item->id);
    return out;
}

}  // namespace client
