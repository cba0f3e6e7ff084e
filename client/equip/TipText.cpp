/*
 * Builds the shared pieces of the equipment tips: markup strings, attribute figures read from the
 * data tables, and the nodes that hold and place them. The lookups answer missing data with a null
 * row, an empty string or an empty container, so callers test for that. Attribute types from the
 * tables are turned into codes here, and those codes are what the name lookup takes. The node
 * helpers return owning references or arrange nodes the caller already holds.
 */
#include "client/equip/TipText.h"

#include <algorithm>
#include <cstdio>

#include "client/equip/IntensifyIndex.h"
#include "client/equip/XiLianData.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"

namespace client {

namespace {
constexpr float kLineHeight = 24;
}  // namespace

std::string tipRun(std::string_view colour, int size, const std::string& text) {
    return "</F0," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

// 12.50 gives "12.5" and 3.0 gives "3"; from 1e14 upwards %g switches to exponent form, "1e+14".
std::string tipNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14g", v);
    return buf;
}

std::string tipAttrName(int code) {
    // find, not operator[], so an unknown code adds no empty entry to the shared map.
    auto it = AffixexToAttrTypeStr.find(code);
    return it == AffixexToAttrTypeStr.end() ? std::string() : it->second;
}

const DataRow* tipBaseRow(int64_t templateId) {
    const DataTable* t = findDataTable("mydb_item_base_tbl");
    return t ? t->row(templateId) : nullptr;
}

const DataRow* tipEquipRow(int64_t templateId) {
    const DataTable* t = findDataTable("mydb_item_equip_tbl");
    return t ? t->row(templateId) : nullptr;
}

engine::Ref<engine::Layout> tipTextBox(const std::string& markup, float width, const std::string& align,
                                       float* height) {
    engine::Ref<engine::Layout> box = engine::Layout::create({width, kLineHeight});
    box->setAnchorPoint({0, 1});
    const auto laid = MMR_EditRichText_Plus(box.get(), markup, align, 0.0f, kLineHeight, width);
    // A failed layout reports 0, and a negative height is clamped to 0.
    if (height) *height = laid ? std::max(laid->height, 0.0f) : 0;
    return box;
}

std::map<int, double> tipIntensifyBonus(const Item_Data& record) {
    std::map<int, double> bonus;
    if (const IntensifyEntry* e = intensifyEntry(record.dwBaseID, record.intenLev)) {
        for (const auto& [type, value] : e->pairs) {
            // Zero values are skipped, so a later zero neither adds an entry nor overwrites an
            // earlier value of the same code. Values are replaced, not summed: 5 then 8 gives 8.
            if (value != 0) bonus[attrCodeOfType(static_cast<int>(type))] = static_cast<double>(value);
        }
    }
    return bonus;
}

std::vector<TipRefineSlot> tipRefineSlots(const DataRow& equipRow) {
    // Must run before the lookups below, which read the indexes it builds.
    Init_XiLian_NewIndexTbl();
    const int64_t part = Item_GetEquipPos(static_cast<int>(equipRow.integer("nEquipPos", -1)));
    const int64_t order = equipRow.integer("nOrder");
    // Stays 0 without a key or an open row, so the loop does not run and the result is empty.
    int64_t open = 0;
    if (const auto key = xiLianOpenKey(part, order)) {
        auto it = NewIndex_xilianopen_tbl().find(*key);
        if (it != NewIndex_xilianopen_tbl().end()) open = it->second;
    }
    std::vector<TipRefineSlot> out;
    for (int64_t slot = 1; slot <= open && slot <= kXiLianSlots; ++slot) {
        // Level and cost rows share the key part * 100 + slot: part 3, slot 2 is 302. A slot
        // without a level is skipped, not the end of the list, so later slots still count.
        auto lev = EquipXiLianLev().find(part * 100 + slot);
        if (lev == EquipXiLianLev().end()) continue;
        const auto key = xiLianAttrKey(part, slot, order, lev->second);
        if (!key) continue;
        auto row = NewIndex_xilianattr_tbl().find(*key);
        if (row == NewIndex_xilianattr_tbl().end()) continue;
        auto cost = NewIndex_xiliancost_tbl().find(part * 100 + slot);
        out.push_back({attrCodeOfType(static_cast<int>(row->second.TheType_1)), row->second.TheValue_1,
                       cost == NewIndex_xiliancost_tbl().end() ? std::string() : cost->second.name,
                       lev->second});
    }
    return out;
}

engine::Ref<engine::Layout> tipLayer(std::function<void()> close) {
    engine::Ref<engine::Layout> layer = engine::Layout::create(visibleSize);
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition({visibleSize.width / 2, visibleSize.height / 2});
    ScreenSlot::bindTap(layer.get(), std::move(close), {.enableTouch = true});
    return layer;
}

void tipPlaceSecond(engine::Node* first, engine::Node* second, float gap) {
    const engine::Size fs = first->getContentSize();
    // The position is in the first tip's own space: width 300 and gap 20 put it at x 320. As a
    // child it also follows the shift below, so calling this twice would move the first tip twice.
    second->setPosition({fs.width + gap, fs.height / 2});
    first->addChild(second, 5);
    first->setPosition({first->getPosition().x - gap, first->getPosition().y});
}

void tipWatchArrow(engine::ScrollView* list, engine::ImageView* arrow, const std::string& top,
                   const std::string& bottom) {
    // Set by hand because the listener changes the picture only when a scroll event arrives.
    arrow->loadTexture(top);
    // The listener can outlive the arrow, so it keeps a handle and looks the node up on each event
    // instead of holding the raw pointer.
    const engine::NodeHandle handle(arrow);
    list->addEventListener([handle, top, bottom](engine::Widget*, engine::ScrollEvent e) {
        auto* a = dynamic_cast<engine::ImageView*>(handle.get());
        if (!a) return;
        if (e == engine::ScrollEvent::ScrollToTop) a->loadTexture(top);
        if (e == engine::ScrollEvent::ScrollToBottom) a->loadTexture(bottom);
    });
}

}  // namespace client
