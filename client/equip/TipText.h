// What the two equipment tips share: the font runs of their rich text, numbers as text, the
// attribute names, the template rows, text holders and the intensify totals of an item.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "client/frame/DataTables.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "client/items/ItemStore.h"
#include <functional>
#include <vector>

namespace client {

struct Item_Data;

// "</F0,size,colour,noneF/>" followed by the text.
std::string tipRun(std::string_view colour, int size, const std::string& text);
// The shortest decimal form with up to 14 significant digits.
std::string tipNumber(double v);
// The display name of an attribute code; "" for a code without one.
std::string tipAttrName(int code);
const DataRow* tipBaseRow(int64_t templateId);
const DataRow* tipEquipRow(int64_t templateId);
// A holder of the width with the markup laid out from its top (lines 24 high); the text's
// height when asked.
engine::Ref<engine::Layout> tipTextBox(const std::string& markup, float width, const std::string& align,
                                       float* height = nullptr);
// The intensify totals of the item's level by attribute code (later pair of a code wins).
std::map<int, double> tipIntensifyBonus(const Item_Data& record);

// The main role's refine slots of an equipment row's part and order that have a level and an
// attribute row, in slot order (the indexes built first).
struct TipRefineSlot {
    int code = 0;
    int64_t value = 0;
    std::string name;  // the slot's name ("" without a cost row)
    int64_t level = 0;
};
std::vector<TipRefineSlot> tipRefineSlots(const DataRow& equipRow);

// The transparent full-screen layer a tip stands on; a tap on it runs close.
engine::Ref<engine::Layout> tipLayer(std::function<void()> close);
// The second tip of a pair: a child of the first, its centre gap right of the first's width and
// at half its height, and the first moved gap left.
void tipPlaceSecond(engine::Node* first, engine::Node* second, float gap);
// One tip, or a pair, on a new layer: each (what, carries the buttons) built by build(what,
// view) in order, the second placed beside the first. The record of the tip that carries the
// buttons goes to carried, the first panel to first; nothing when a tip does not build.
template <class Shown, class View, class Build>
engine::Ref<engine::Layout> tipOpen(const std::vector<std::pair<Shown, bool>>& tips, std::function<void()> close,
                                    float gap, Build build, std::vector<View>& views, Item_Data& carried,
                                    engine::NodeHandle& first) {
    engine::Ref<engine::Layout> layer = tipLayer(std::move(close));
    views.clear();
    engine::Ref<engine::Node> head;
    for (const auto& [shown, carries] : tips) {
        View view;
        engine::Ref<engine::Node> panel = build(shown, view);
        if (!panel) return nullptr;
        if (carries) carried = shown.record;
        if (!head) {
            head = panel;
            layer->addChild(panel.get());
        } else {
            tipPlaceSecond(head.get(), panel.get(), gap);
        }
        views.push_back(std::move(view));
    }
    first = engine::NodeHandle(head.get());
    return layer;
}

// The scroll hint of a list: the top arrow at first and at the top, the bottom one at the bottom.
void tipWatchArrow(engine::ScrollView* list, engine::ImageView* arrow, const std::string& top,
                   const std::string& bottom);

}  // namespace client
