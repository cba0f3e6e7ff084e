/*
 * Builds the gem tip from one of three sources: a template id, an item record passed by the
 * caller, or an item in the store. UI_GemInfoView closes the previous tip and hands a fresh
 * TipState to build, which picks the gem row, turns it into text rows, measures the blocks and
 * sets the panel's height from them. The state and the layer are put in place at the very end, so
 * a failed build leaves no tip behind. The button handlers take the item id back from that state
 * and look the item up again.
 */
#include "client/gems/GemInfoView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "client/equip/EquipCalls.h"
#include "client/equip/FvCalc.h"
#include "client/equip/TipText.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemData.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GemsCommon.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "client/shop/ShopSale.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr const char* kTag = "gems";
constexpr const char* kDigits = "res/UIEditor/zerarurezudare/mainUI/17208_2.png";
constexpr int kBgTag = 61001, kFrameTag = 61002, kIconTag = 61003, kNameTag = 61004, kTypeTag = 61005,
              kLevelTag = 61006, kArrowTag = 61007;
constexpr float kRowStep = 20, kScoreHeight = 65, kAreaWidth = 338, kListHeight = 330, kDescWidth = 340;
constexpr int kRowSize = 20;
// The special block's attribute codes after the five damage-versus-target fields.
constexpr int kSpecialCodes[] = {32, 34};

// The layer is made in code by build and given to this slot with hold; the slot is then used to
// close it.
ScreenSlot& layerSlot() {
    static ScreenSlot slot("", {.logTag = kTag});
    return slot;
}

// This exists while a tip is up and is empty otherwise. The record is a copy, so the caller's own
// record need not outlive the call.
struct TipState {
    GemTipView view;
    engine::NodeHandle panel;
    int64_t id = 0;
    bool isModel = false;
    std::optional<bool> noButtons;
    std::optional<Item_Data> record;
};
std::optional<TipState>& state() {
    static std::optional<TipState> s;
    return s;
}

std::string pale(const std::string& text) { return tipRun(g_rich_color.PaleGold, kRowSize, text); }

std::string rowText(const std::string& name, int code, double value) {
    const bool percent = AffixexToAttrTypeShowPercent.count(code) > 0;
    return name + "：" + (percent ? percentText(value) : tipNumber(value));
}

// A block: its heading image at the top, then its rows centred 20 px apart.
engine::Ref<engine::Layout> block(const char* heading, const std::vector<std::string>& rows) {
    // The two extra steps leave room for the heading and the lower edge. Three rows give a height
    // of 100 with lines set at 80, 60 and 40. build repeats this formula when it adds up the
    // blocks, so the two must change together.
    const float height = (static_cast<float>(rows.size()) + 2) * kRowStep;
    engine::Ref<engine::Layout> b = engine::Layout::create({kAreaWidth, height});
    // The top left corner is the anchor, so build can stack blocks by lowering one running y by
    // each block's height.
    b->setAnchorPoint({0, 1});
    engine::Ref<engine::ImageView> image = engine::ImageView::create(std::string(cellart::kBeibao) + heading);
    image->setAnchorPoint({0, 1});
    image->setPosition({10, height});
    b->addChild(image.get());
    float y = height - kRowStep * 1.5f;
    for (const std::string& r : rows) {
        engine::Ref<engine::Layout> line = tipTextBox(pale(r), kAreaWidth, "居中");
        line->setPosition({0, y + kRowStep / 2});
        b->addChild(line.get());
        y -= kRowStep;
    }
    return b;
}

engine::Ref<engine::Layout> scoreBlock(int64_t score) {
    engine::Ref<engine::Layout> b = engine::Layout::create({kAreaWidth, kScoreHeight});
    b->setAnchorPoint({0, 1});
    engine::Ref<engine::ImageView> image = engine::ImageView::create(std::string(cellart::kBeibao) + "zbzl.png");
    image->setAnchorPoint({0, 1});
    image->setPosition({10, kScoreHeight});
    b->addChild(image.get());
    const std::string digits = std::to_string(score);
    engine::Ref<engine::TextAtlas> number = engine::TextAtlas::create(digits, kDigits, 26, 33, "0");
    // Each digit is 26 wide, so 1234 takes 104. The anchor in the middle keeps a score of any
    // length centred in the area.
    number->setContentSize({static_cast<float>(utf8len(digits)) * 26, 33});
    number->setAnchorPoint({0.5f, 0});
    number->setPosition({kAreaWidth / 2, 4});
    b->addChild(number.get());
    return b;
}

// The rows of a gem row: base (every non-zero attribute field but codes 32 and 34, by code) and
// special (the five damage-versus-target fields, then 32 and 34).
void rowsOf(const DataRow* gem, std::vector<std::string>& base, std::vector<std::string>& special) {
    // Without a gem row both lists stay empty; the base block is then drawn as a heading alone.
    if (!gem) return;
    for (const auto& [code, field] : AffixexToAttrTypeStrEng) {
        // These two codes are added at the end of the special rows below, so leaving them in here
        // would show them twice.
        if (code == 32 || code == 34) continue;
        const double v = gem->number(field);
        if (v != 0) base.push_back(rowText(tipAttrName(code), code, v));
    }
    for (const auto& [code, field] : BufAffixexToAttrTypeStrEng) {
        const double v = gem->number(field);
        // A field without a display name is shown under its field name. These values are
        // percentages in every case, so no code is checked.
        auto name = BufAffixexToAttrTypeStr.find(field);
        if (v != 0) special.push_back((name == BufAffixexToAttrTypeStr.end() ? field : name->second) + "：" +
                                      percentText(v));
    }
    for (int code : kSpecialCodes) {
        const double v = gem->number(AffixexToAttrTypeStrEng.at(code));
        if (v != 0) special.push_back(rowText(tipAttrName(code), code, v));
    }
}

void closeTip() { CloseUI_GemInfoView(); }

// The stored gem outside the warehouse, or null.
const Item_Data* actionItem() {
    // The item is looked up by id at each tap instead of being kept from the build, since it may
    // have left the bag while the tip was open. The handlers then get null and do nothing.
    const auto& s = state();
    return s ? Item_GetItem(s->id, std::nullopt, true) : nullptr;
}

void sell() {
    const Item_Data* item = actionItem();
    if (!item) return;
    const int64_t id = item->id;
    // Quality 3 and above goes through the sell window first; quality 2 and below sends the sell
    // request at once.
    if (item->quality() > 2) {
        PushUI(UI_SellWnd(id));
    } else {
        g_sendMsgSellItem(id);
    }
    closeTip();
}

void use() {
    if (!actionItem()) return;
    // Using a gem sends no request from here: the tip closes and the develop screen opens at its
    // gem page, unless that screen is already up.
    closeTip();
    if (!getEquipDevelopNode()) PushUI(UI_Equip_Develop("宝石"));
}

void split() {
    const Item_Data* item = actionItem();
    if (!item) return;
    PushUI(UI_ItemSplit(item));
    closeTip();
}

// Collects the buttons that fit the item, in the order they are to appear, and lets
// fillButtonPlaces put them on the layout's places. A stack of 3 gems that can be sold and has no
// batch use gets sell, use and split. What was placed is noted in the view.
engine::Ref<engine::Node> buttonPanel(const Item_Data& item, GemTipView& view) {
    engine::Ref<engine::Layout> panel = LoadUI(kGemTipButtonsLayout);
    if (!panel) {
        engine::logError(kTag, "layout \"", kGemTipButtonsLayout, "\" is missing; the gem tip has no buttons");
        return nullptr;
    }
    constexpr std::array<int, 6> kPlaces = {kGemTipUnbindTag, kGemTipUseTag,     kGemTipSellTag,
                                            kGemTipComposeTag, kGemTipBatchTag, kGemTipSplitTag};
    const Item_Base_Data* base = item.Attribute();
    const int kind = item.kind();
    // Kind 0 is never usable. Any other kind needs a base row and one of three things: a script, a
    // kind from 51 to 60, or being a gem.
    const bool usable = kind != 0 && (base && (base->dwScriptid != 0 || (kind > 50 && kind <= 60) ||
                                               kind == ITEM_TYPE.ITEM_TYPE_GEMSTONE));
    const bool showUse = usable && kind != ITEM_TYPE.ITEM_TYPE_COMPOSE;
    std::vector<TipButton> shown;
    if (base && base->bCanSale == 1) shown.emplace_back(kGemTipSellTag, sell);
    if (showUse) shown.emplace_back(kGemTipUseTag, use);
    if (kind == ITEM_TYPE.ITEM_TYPE_COMPOSE) shown.emplace_back(kGemTipComposeTag, [] {});
    if (base && base->btBatchUse == 1 && showUse) shown.emplace_back(kGemTipBatchTag, [] {});
    if (item.dwCount > 1) shown.emplace_back(kGemTipSplitTag, split);
    view.buttons = fillButtonPlaces(panel.get(), kPlaces, shown);
    return panel;
}

engine::Node* build(TipState s) {
    const bool model = s.isModel;
    const Item_Data* stored = nullptr;
    const DataRow* gem = nullptr;
    int64_t templateId = 0;
    // gem will point into this local copy in two of the three modes, so it must stay alive until
    // the last read of gem further down.
    std::optional<DataRow> recordRow;
    // The template mode is tested first, so a record passed along with isModel is ignored.
    if (model) {
        s.view.mode = GemTipView::Mode::Template;
        templateId = s.id;
        const Item_Base_Data* base = findItemBase(templateId);
        // This is the one mode that checks the type; the id comes straight from the caller and
        // could name any item.
        if (!base || base->dwType != ITEM_TYPE.ITEM_TYPE_GEMSTONE) {
            engine::logWarn(kTag, "gem tip for template ", templateId, ", which is no gem; nothing opens");
            return nullptr;
        }
        gem = gemRow(templateId);
    } else if (s.record) {
        s.view.mode = GemTipView::Mode::Record;
        templateId = s.record->dwBaseID;
        if (s.record->E_Attribute) recordRow = s.record->E_Attribute;
        gem = recordRow ? &*recordRow : nullptr;
    } else {
        s.view.mode = GemTipView::Mode::Item;
        // The arguments differ from those in actionItem, which leaves the warehouse out; the
        // buttons are decided by a second lookup near the end.
        stored = Item_GetItem(s.id, true, true);
        if (!stored) {
            engine::logWarn(kTag, "gem tip for item ", s.id, ", which the store does not hold; nothing opens");
            return nullptr;
        }
        templateId = stored->dwBaseID;
        if (stored->E_Attribute) recordRow = stored->E_Attribute;
        gem = recordRow ? &*recordRow : nullptr;
    }
    engine::Ref<engine::Layout> panel = LoadUI(kGemTipLayout);
    if (!panel) {
        engine::logError(kTag, "layout \"", kGemTipLayout, "\" is missing; the gem tip does not open");
        return nullptr;
    }
    const Item_Base_Data* base = findItemBase(templateId);
    const int quality = base ? base->nQuality : 0;

    std::vector<std::string> baseRows, specialRows;
    rowsOf(gem, baseRows, specialRows);
    std::vector<engine::Ref<engine::Layout>> blocks;
    // The height of all blocks together, which must match what block and scoreBlock give their
    // layouts. Three base rows, two special rows and a score make 100 + 80 + 65 = 245.
    float sum = 0;
    blocks.push_back(block("zbjc.png", baseRows));
    sum += (static_cast<float>(baseRows.size()) + 2) * kRowStep;
    if (!specialRows.empty()) {
        blocks.push_back(block("zbts.png", specialRows));
        sum += (static_cast<float>(specialRows.size()) + 2) * kRowStep;
    }
    // A template is no actual item, so it has no score. For the others the value is rounded up:
    // 120.2 shows as 121.
    if (s.view.mode != GemTipView::Mode::Template) {
        const double v = s.view.mode == GemTipView::Mode::Record ? FvCalc::Val(*s.record, true)
                                                                 : FvCalc::Val(*stored, true);
        s.view.score = true;
        s.view.scoreValue = static_cast<int64_t>(std::ceil(v));
        blocks.push_back(scoreBlock(s.view.scoreValue));
        sum += kScoreHeight;
    }
    s.view.baseRows = baseRows;
    s.view.specialRows = specialRows;
    // Ten above and ten below the blocks: a sum of 245 asks for 265. Above the maximum the area
    // stops growing and the blocks go into a scrolling list instead.
    const float wanted = 20 + sum;
    s.view.scrolls = wanted > kGemTipAreaMax;
    const float areaH = s.view.scrolls ? kGemTipAreaMax : wanted;
    s.view.areaHeight = areaH;

    float descH = 0;
    // The description is built before the panel is sized, because its measured height comes back
    // in descH and everything above it is placed from that.
    engine::Ref<engine::Layout> desc =
        tipTextBox(tipRun(g_rich_color.Orange, kRowSize, "装备描述：") +
                       pale(RichText_Escape(base ? base->Textbelowtheitem : std::string())),
                   kDescWidth, "左对齐", &descH);
    // The panel is laid out from the bottom up: description, block area, then the head with icon
    // and name. With a description of 40 and an area of 265 the height is 443, the area starts at
    // 60 and the head at 335.
    const float H = 20 + descH + 10 + areaH + 10 + 82 + 16;
    panel->setContentSize({kGemTipWidth, H});
    if (auto* bg = dynamic_cast<engine::ImageView*>(FindWidByTagEx(panel.get(), kBgTag))) {
        // Nine-slice scaling lets the image stretch to the computed height while its corners keep
        // their shape.
        bg->setScale9Enabled(true);
        bg->setCapInsets({20, 20, 333, 110});
        bg->setContentSize({kGemTipWidth, H});
        bg->setPosition({0, 0});
    }
    desc->setPosition({17, 10 + descH});
    panel->addChild(desc.get(), 3);
    const float areaY = 20 + descH;
    auto* frame = dynamic_cast<engine::ImageView*>(FindWidByTagEx(panel.get(), kFrameTag));
    if (frame) {
        frame->setScale9Enabled(true);
        frame->setCapInsets({20, 20, 88, 10});
        frame->setContentSize({kAreaWidth, areaH});
        frame->setPosition({17, areaY});
    }
    engine::Node* host = frame ? static_cast<engine::Node*>(frame) : panel.get();
    auto* arrow = dynamic_cast<engine::ImageView*>(FindWidByTagEx(panel.get(), kArrowTag));
    if (s.view.scrolls) {
        engine::Ref<engine::ScrollView> list = engine::ScrollView::create();
        list->setDirection(engine::ScrollDirection::Vertical);
        list->setBounceEnabled(true);
        list->setContentSize({kAreaWidth, kListHeight});
        // The inner container is never lower than the list itself, so short content still starts
        // at the top edge. A sum of 400 gives an inner height of 400, and stacking starts there.
        list->setInnerContainerSize({kAreaWidth, std::max(sum, kListHeight)});
        float top = std::max(sum, kListHeight);
        for (auto& b : blocks) {
            b->setPosition({0, top});
            list->getInnerContainer()->addChild(b.get());
            top -= b->getContentSize().height;
        }
        // The list has a fixed height and is centred in the area.
        list->setPosition({0, (areaH - kListHeight) / 2});
        list->jumpToTop();
        host->addChild(list.get());
        if (arrow) {
            arrow->setVisible(true);
            tipWatchArrow(list.get(), arrow, std::string(cellart::kBeibao) + "13176_7.png",
                          std::string(cellart::kBeibao) + "13176_8.png");
            arrow->setAnchorPoint({0.5f, 0});
            arrow->setPosition({17 + kAreaWidth / 2, areaY});
        }
    } else {
        // Starting 10 below the upper edge uses the margin counted in wanted: in an area of 265
        // the blocks begin at 255, 155 and 75, and the last ends at 10.
        float top = areaH - 10;
        for (auto& b : blocks) {
            b->setPosition({0, top});
            host->addChild(b.get());
            top -= b->getContentSize().height;
        }
        if (arrow) arrow->setVisible(false);
    }
    const float headY = areaY + areaH + 10;
    if (engine::Node* holder = FindWidByTagEx(panel.get(), kIconTag)) {
        holder->setPosition({16, headY});
        if (model) {
            if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(templateId, true)) {
                holder->addChild(icon.get());
            }
        } else {
            engine::Ref<CBagCell> cell = CBagCell::create();
            // A record need not be in the store, so its cell is filled from the template; a stored
            // item is passed by its own id.
            cell->setItem(s.view.mode == GemTipView::Mode::Record ? templateId : stored->id);
            holder->addChild(cell.get());
        }
    }
    if (engine::Node* name = FindWidByTagEx(panel.get(), kNameTag)) {
        name->setPosition({112, headY + 76});
        labelRich(
            name,
            tipRun(g_rich_quality_color[quality].value_or(g_rich_color.White), 24,
                   RichText_Escape(base ? base->szName : std::string())),
            "左对齐");
    }
    if (engine::Node* type = FindWidByTagEx(panel.get(), kTypeTag)) type->setVisible(false);
    if (engine::Node* level = FindWidByTagEx(panel.get(), kLevelTag)) {
        level->setPosition({112, headY + 40});
        // A gem without a row is shown as level 0.
        labelRich(level, pale("宝石等级:" + std::to_string(gem ? gem->integer("nGemLev") : 0)));
    }
    // noButtons is tested for holding a value, not for what that value is, so passing false leaves
    // the buttons out just as true does.
    if (s.view.mode == GemTipView::Mode::Item && !s.noButtons) {
        // Looked up with the same arguments as actionItem, so buttons appear for an item that
        // their handlers can find. For one in the warehouse the tip opens without them.
        if (const Item_Data* found = Item_GetItem(s.id, std::nullopt, true)) {
            if (engine::Ref<engine::Node> buttons = buttonPanel(*found, s.view)) {
                // The button panel stands outside the tip, starting at its right edge.
                buttons->setPosition({kGemTipWidth, 0});
                panel->addChild(buttons.get(), 10);
            }
        }
    }
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition({visibleSize.width / 2, visibleSize.height / 2});
    panel->setTouchEnabled(true);

    engine::Ref<engine::Layout> layer = tipLayer(CloseUI_GemInfoView);
    layer->addChild(panel.get(), 1);
    // The handle has to be stored before s is moved into the static state below; gemTipPanel and
    // gemTipButton reach the panel through it.
    s.panel = engine::NodeHandle(panel.get());
    layerSlot().hold(layer.get());
    state() = std::move(s);
    return layer.get();
}

}  // namespace

engine::Node* UI_GemInfoView(int64_t id, bool isModel, std::optional<bool> noButtons, const Item_Data* record) {
    // Closing comes before any check, so a call that fails to open a tip still takes the previous
    // one away.
    CloseUI_GemInfoView();
    TipState s;
    s.id = id;
    s.isModel = isModel;
    s.noButtons = noButtons;
    if (record) s.record = *record;
    return build(std::move(s));
}

void InitUI_GemInfoView() {}
void UpdateUI_GemInfoView() {}

// Works with no tip open as well, which UI_GemInfoView relies on. The state goes first, and from
// then on gemTipView returns nothing and the button handlers find no item.
void CloseUI_GemInfoView() {
    state().reset();
    layerSlot().close();
}

// Returns a copy, so what the caller holds does not change when the tip closes or another one
// opens.
std::optional<GemTipView> gemTipView() {
    if (!state()) return std::nullopt;
    return state()->view;
}
engine::Node* gemTipPanel() { return state() ? state()->panel.get() : nullptr; }
// Searches the whole panel, so it finds any tagged widget of the tip and not just the buttons.
engine::Node* gemTipButton(int tag) {
    engine::Node* panel = gemTipPanel();
    return panel ? FindWidByTagEx(panel, tag) : nullptr;
}

// Drops the state alone and leaves the layer slot as it is, unlike CloseUI_GemInfoView.
void resetGemInfoView() { state().reset(); }

}  // namespace client
