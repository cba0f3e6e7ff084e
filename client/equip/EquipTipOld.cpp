/*
 * Builds an equipment tip from an item record or a template id and keeps it on one layer at a
 * time. The two UI_EquipmentInfo_Item entries decide the mode, the buttons and whether a worn item
 * is shown beside the tapped one, then hand one or two Shown values to open. open closes the
 * previous tip and lets tipOpen run buildTip, which stacks header, blocks, fight value and
 * buttons. Button handlers keep no data of their own: they read the shown record from the shared
 * state at tap time. Closing drops the panel and the views first, then the layer.
 */
#include "client/equip/EquipTipOld.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "client/equip/EquipManager.h"
#include "client/equip/EquipTip.h"
#include "client/equip/FvCalc.h"
#include "client/equip/TipText.h"
#include "client/equip/XiLianData.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/realm/RealmData.h"
#include "client/shop/ShopSale.h"
#include "client/treasure/TreasureCalls.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";
// kScrollSide is the tallest the blocks may get before they move into a scroll view; the header,
// fight value and margins come on top of it.
constexpr float kHeaderHeight = 140, kLine = 20, kFvHeight = 35, kScrollSide = 342;

// What one tip is built from. templateMode means there is only a base id and an attribute row, so
// bonus, refine block and fight value are left out. diff maps an attribute code to the other
// item's value minus this one's; it stays empty when nothing is compared.
struct Shown {
    Item_Data record;
    bool templateMode = false, external = false;
    enum class Buttons { None, Item, Lock } buttons = Buttons::None;
    std::map<int, double> diff;
};

// Shared by the open tip and its button handlers. Closing clears views and panel but keeps shown,
// so a handler can still read the id afterwards.
struct State {
    std::vector<OldTipView> views;
    engine::NodeHandle panel;
    Item_Data shown;
};

State& state() {
    static State s;
    return s;
}

// The slot that holds the full-screen layer. Its isOpen decides whether
// CloseUI_EquipmentInfoLayout does anything.
ScreenSlot& layerSlot() {
    static ScreenSlot slot(std::string(), {.logTag = kTag});
    return slot;
}

engine::Ref<engine::ImageView> image(const std::string& file) { return engine::ImageView::create(cellart::kBeibao + file); }

// A block: its divider on top, then its lines, laid from the top.
struct Block {
    // Children are placed at negative y, counted down from a top edge at 0, because the height is
    // not known until the last line is in; finish then moves them up.
    engine::Ref<engine::Layout> node = engine::Layout::create({kOldTipWidth, 0});
    float y = 0;
    Block() {
        node->setAnchorPoint({0, 1});
        engine::Ref<engine::ImageView> divider = image("10207_07.png");
        divider->setAnchorPoint({0.5f, 1});
        divider->setPosition({kOldTipWidth / 2, 0});
        node->addChild(divider.get());
        // The first line starts 6 below the top to clear the divider.
        y = 6;
    }
    void add(engine::Ref<engine::Layout> box, float x, float step) {
        box->setPosition({x, -y});
        node->addChild(box.get());
        y += step;
    }
    // Lays the texts as columns: x moves on by the given width, not by the width of the drawn
    // text, so columns line up from line to line. Widths 80, 130 and 130 start at 30, 110 and 240.
    void bulletLine(const std::vector<std::pair<std::string, float>>& texts, float step) {
        engine::Ref<engine::ImageView> bullet = image("10207_06.png");
        bullet->setAnchorPoint({0, 1});
        bullet->setPosition({10, -y});
        node->addChild(bullet.get());
        float x = 30;
        for (const auto& [markup, width] : texts) {
            engine::Ref<engine::Layout> box = tipTextBox(markup, width, "");
            box->setPosition({x, -y});
            node->addChild(box.get());
            x += width;
        }
        y += step;
    }
    // Turns the top-down positions into positions from the bottom edge by adding the height to
    // each child. Call it once, after the last add or bulletLine: a second call would shift
    // everything again, and a child added later would miss the shift.
    float finish(float height) {
        node->setContentSize({kOldTipWidth, height});
        for (auto& c : node->getChildren()) c->setPosition({c->getPosition().x, c->getPosition().y + height});
        return height;
    }
};

// Looks the item up again by id, so handlers work on what the store holds now and not on the copy
// taken when the tip opened. Callers must allow for null.
Item_Data* actionRecord() { return Item_GetItem(state().shown.id, true, true); }

// Binds the handlers, hides the whole button column, then shows the buttons that fit the item,
// packed from the top place down. Returns null when the layout is missing; buildTip then goes on
// without buttons.
engine::Ref<engine::Layout> buttonsOf(const Shown& s, OldTipView& view) {
    engine::Ref<engine::Layout> panel = LoadUI(kEquipTipButtonsLayout);
    if (!panel) {
        engine::logError(kTag, "layout \"", kEquipTipButtonsLayout, "\" is missing; no buttons");
        return nullptr;
    }
    // A tag that is not in the layout, or is not a Widget, is passed over. The handlers bound
    // below capture nothing, so none of them refers to this function's locals after it returns.
    const auto bind = [&](int tag, std::function<void()> fn) {
        if (auto* b = dynamic_cast<engine::Widget*>(FindWidByTag(panel.get(), tag))) {
            ScreenSlot::bindTap(b, std::move(fn), {.enableTouch = true});
        }
    };
    bind(kTipBtnWear, [] {
        if (Item_Data* r = actionRecord()) EquipManager::sendEquipOnReq(*r);
    });
    bind(kTipBtnSell, [] {
        Item_Data* r = actionRecord();
        if (!r) return;
        // Id and quality are taken before the tip closes, so nothing after the close depends on
        // the pointer. Quality 3 and up goes through the sell window; 2 and below is sold at once.
        const int64_t id = r->id;
        const bool ask = r->quality() > 2;
        CloseUI_EquipmentInfoLayout();
        if (ask) {
            PushUI(UI_SellWnd(id));
        } else {
            g_sendMsgSellItem(id);
        }
    });
    bind(kTipBtnSmelt, [] {});
    bind(kTipBtnUnnamed, [] {});
    bind(kTipBtnFormation, [] {
        CloseUI_EquipmentInfoLayout();
        PushUI(UI_DeployMain(nullptr));
    });
    bind(kTipBtnLock, [] {
        const int64_t id = state().shown.id;
        CloseUI_EquipmentInfoLayout();
        wuHunSetLock(id);
    });
    bind(kTipBtnUnlock, [] {
        const int64_t id = state().shown.id;
        CloseUI_EquipmentInfoLayout();
        wuHunUnLock(id);
    });
    const int five[] = {kTipBtnWear, kTipBtnSell, kTipBtnSmelt, kTipBtnUnnamed, kTipBtnFormation};
    // The layout's own positions, read before any button is moved. They serve as places to fill in
    // order, whichever button ends up there; a missing widget leaves {0, 0}.
    std::vector<engine::Vec2> places;
    for (int tag : five) {
        engine::Node* w = FindWidByTag(panel.get(), tag);
        places.push_back(w ? w->getPosition() : engine::Vec2{0, 0});
    }
    // The layout holds more buttons than this tip uses, so all of them are hidden first and only
    // the chosen ones come back.
    for (int tag : {kTipBtnWear, kTipBtnSell, kTipBtnSmelt, kTipBtnUnnamed, kTipBtnFormation, kTipBtnSplit,
                    kTipBtnPutIn, kTipBtnReplace, kTipBtnTakeOff, kTipBtnLock, kTipBtnUnlock}) {
        if (engine::Node* w = FindWidByTag(panel.get(), tag)) w->setVisible(false);
    }
    const Item_Data& r = s.record;
    const bool fabao = r.kind() == ITEM_TYPE.ITEM_TYPE_FABAO;
    const Item_Base_Data* base = r.Attribute();
    const DataRow* brow = tipBaseRow(r.dwBaseID);
    std::vector<int> shown;
    // Lock mode shows a single button, lock or unlock by the item's present state, at the bottom
    // of the panel in the column of the first place.
    if (s.buttons == Shown::Buttons::Lock) {
        shown.push_back(g_equip_isLock(r.id) ? kTipBtnUnlock : kTipBtnLock);
        if (engine::Node* w = FindWidByTag(panel.get(), shown[0])) {
            w->setVisible(true);
            w->setPosition({places[0].x, 0});
        }
    } else {
        if (!fabao) shown.push_back(kTipBtnWear);
        if (base && base->bCanSale == 1) shown.push_back(kTipBtnSell);
        if (brow && brow->integer("nWuhunAddValueBySmlte") > 0) shown.push_back(kTipBtnSmelt);
        if (r.btBinding == 1) shown.push_back(kTipBtnUnnamed);
        if (fabao) shown.push_back(kTipBtnFormation);
        // Closes the gaps left by absent buttons. A treasure that can be sold but neither smelted
        // nor bound gives sell and formation, which take the places of wear and sell. Wear and
        // formation exclude each other, so at most four of the five places are used.
        for (size_t i = 0; i < shown.size(); ++i) {
            if (engine::Node* w = FindWidByTag(panel.get(), shown[i])) {
                w->setVisible(true);
                w->setPosition(places[i]);
            }
        }
    }
    view.buttons = shown;
    return panel;
}

// Builds one tip and fills its view on the way. The blocks are made before the panel is sized,
// since their summed height decides both the panel height and whether they scroll. Returns null
// when the header layout is missing.
engine::Ref<engine::Node> buildTip(const Shown& s, OldTipView& view) {
    const Item_Data& r = s.record;
    const DataRow* erow = r.E_Attribute ? &*r.E_Attribute : nullptr;
    const DataRow* brow = tipBaseRow(r.dwBaseID);
    engine::Ref<engine::ImageView> panel = engine::ImageView::create(std::string(cellart::kBeibao) + "10950.png");
    panel->setScale9Enabled(true);
    panel->setCapInsets({20, 20, 80, 16});
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setTouchEnabled(true);

    // Header.
    engine::Ref<engine::Layout> header = LoadUI(kOldTipHeaderLayout);
    if (!header) {
        engine::logError(kTag, "layout \"", kOldTipHeaderLayout, "\" is missing; the tip does not open");
        return nullptr;
    }
    const int64_t quality = erow ? erow->integer("Equipmentquality") : 0;
    if (auto* name = dynamic_cast<engine::Text*>(FindWidByTag(header.get(), kOldTipName))) {
        name->setString(brow ? brow->text("szName") : std::string());
        name->setFontSize(22);
        if (auto c = g_quality_color[static_cast<int>(quality)]) {
            name->setTextColor({c->r, c->g, c->b, 255});
        } else {
            engine::logWarn(kTag, "quality ", quality, " lies outside 0 to 5; the default colour is used");
        }
    }
    if (engine::Node* holder = FindWidByTag(header.get(), kOldTipIconHolder)) {
        engine::Ref<engine::ImageView> icon;
        // A template has no item id to look up, so its icon comes from the base id; an external
        // record also goes by its base id, through a bag cell. Other items are found by their own
        // id.
        if (s.templateMode) {
            icon = Item_GetSender_ModelID(r.dwBaseID, true);
        } else if (s.external) {
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setItem(r.dwBaseID);
            icon = cell;
        } else {
            icon = Item_GetSender(r.id, true, true, false);
        }
        if (icon) holder->addChild(icon.get());
    }
    const int pos = Item_GetEquipPos(r.kind());
    // A position outside EquipName gives an empty slot name, and the line then shows bare
    // brackets.
    const std::string slot = pos >= 0 && pos < static_cast<int>(EquipName.size()) ? std::string(EquipName[pos]) : "";
    if (engine::Node* w = FindWidByTag(header.get(), kOldTipType)) {
        MMR_EditRichText_Plus(w, tipRun(g_rich_color.PaleGold, 20, "类型：") +
                                     tipRun(g_rich_color.ShiningGold, 20,
                                            "[" + slot + "]" + std::to_string(erow ? erow->integer("nOrder") : 0) + "阶"),
                              "", 0.0f, 20, 200);
    }
    if (engine::Node* w = FindWidByTag(header.get(), kOldTipLevel)) {
        MMR_EditRichText_Plus(w, tipRun(g_rich_color.PaleGold, 20, "锻造等级：" + std::to_string(s.templateMode ? 0 : r.intenLev)),
                              "", 0.0f, 20, 200);
    }

    // Blocks.
    std::vector<std::pair<engine::Ref<engine::Layout>, float>> blocks;
    {
        Block b;
        b.add(tipTextBox(tipRun(g_rich_color.PaleGold, 20, "【基础属性】"), kOldTipWidth, ""), 10, kLine);
        const std::map<int, double> bonus = s.templateMode ? std::map<int, double>{} : tipIntensifyBonus(r);
        size_t lines = 0;
        for (const auto& [code, field] : AffixexToAttrTypeStrEng) {
            const double v = erow ? erow->number(field) : 0;
            // Zero attributes are skipped before bonus and difference are looked at, so an
            // attribute that only the other item has does not appear on this tip.
            if (v == 0) continue;
            std::string markup = tipRun(g_rich_color.PaleGold, 20, tipAttrName(code) + ":" + tipNumber(v));
            if (auto it = bonus.find(code); it != bonus.end()) {
                markup += tipRun(g_rich_color.Green, 20, "+" + tipNumber(it->second));
            }
            // A positive difference means the other item is stronger. With 120 on the bag item and
            // 100 on the worn one, the worn tip gets a red down arrow with 20 and the bag tip a
            // green up arrow with 20. The sign is in the arrow, hence the fabs.
            if (auto d = s.diff.find(code); d != s.diff.end() && d->second != 0) {
                const bool below = d->second > 0;
                markup += "</F0,17.5," + std::string(below ? g_rich_color.Red : g_rich_color.Green) + ",noneF/>" +
                          (below ? "   ↓ " : "   ↑ ") +
                          tipRun(below ? g_rich_color.Red : g_rich_color.Green, 20, tipNumber(std::fabs(d->second)));
            }
            b.bulletLine({{markup, 340}}, kLine);
            view.baseLines.push_back(markup);
            ++lines;
        }
        // The height counts the title and one spare line: three attributes give (3 + 2) * 20 =
        // 100.
        blocks.emplace_back(b.node, b.finish((lines + 2) * kLine));
    }
    if (!s.templateMode && erow) {
        Block b;
        b.add(tipTextBox(tipRun(g_rich_color.PaleGold, 20, "【洗炼属性】"), kOldTipWidth, ""), 10, kLine);
        size_t lines = 0;
        for (const TipRefineSlot& slot : tipRefineSlots(*erow)) {
            const std::string name = tipRun(g_rich_color.Blue, 20, tipAttrName(slot.code));
            const std::string value = tipRun(g_rich_color.Blue, 20, "    " + tipNumber(static_cast<double>(slot.value)));
            // The slot name is escaped so that characters in it are not read as rich-text markup.
            const std::string where = tipRun(g_rich_color.Blue, 20, "    (" + RichText_Escape(slot.name) + " LV." +
                                                                      std::to_string(slot.level) + ")");
            b.bulletLine({{name, 80}, {value, 130}, {where, 130}}, 24);
            view.refineLines.push_back(name + value + where);
            ++lines;
        }
        // Without refine slots the block is dropped, title and divider included.
        if (lines > 0) blocks.emplace_back(b.node, b.finish((lines + 2) * 24));
    }
    {
        Block b;
        float h = 0;
        engine::Ref<engine::Layout> desc = tipTextBox(erow ? erow->text("Equipmentdisplaytext") : std::string(), 300, "", &h);
        b.add(desc, 20, h);
        // The text height plus the 6 above it for the divider and 5 below.
        blocks.emplace_back(b.node, b.finish(h + 5 + 6));
    }

    float content = 0;
    for (const auto& [node, h] : blocks) content += h;
    // Content of exactly 342 still fits without scrolling. With the fight value, content of 300
    // gives a panel of 140 + 300 + 35 + 20 = 495; content of 500 is cut to 342 and gives 537.
    view.scrolls = content > kScrollSide;
    const bool withFv = !s.templateMode;
    const float fvH = withFv ? kFvHeight : 0;
    const float area = view.scrolls ? kScrollSide : content;
    const float height = kHeaderHeight + area + fvH + 20;
    panel->setContentSize({kOldTipWidth, height});
    header->setAnchorPoint({0, 1});
    header->setPosition({0, height});
    panel->addChild(header.get());
    // The blocks go straight onto the panel, counted down from the header, or into the scroll
    // view's inner container, counted down from its full content height. host and top must change
    // together.
    engine::Node* host = panel.get();
    float top = height - kHeaderHeight;
    if (view.scrolls) {
        engine::Ref<engine::ScrollView> list = engine::ScrollView::create();
        list->setDirection(engine::ScrollDirection::Vertical);
        list->setBounceEnabled(true);
        list->setContentSize({kOldTipWidth, kScrollSide});
        list->setAnchorPoint({0, 0});
        list->setPosition({0, fvH + 10});
        list->setInnerContainerSize({kOldTipWidth, content});
        panel->addChild(list.get());
        host = list->getInnerContainer();
        top = content;
        engine::Ref<engine::ImageView> arrow = image("13176_7.png");
        arrow->setAnchorPoint({0.5f, 0});
        arrow->setPosition({kOldTipWidth / 2, fvH + 10});
        panel->addChild(arrow.get(), 3);
        tipWatchArrow(list.get(), arrow.get(), std::string(cellart::kBeibao) + "13176_7.png",
                      std::string(cellart::kBeibao) + "13176_8.png");
    }
    for (auto& [node, h] : blocks) {
        node->setPosition({0, top});
        host->addChild(node.get());
        top -= h;
    }
    if (withFv) {
        // Rounded up to a whole number because the digit atlas starts at "0", and a decimal point
        // comes before that in character order.
        view.fightValue = std::ceil(FvCalc::Val(r));
        engine::Ref<engine::Layout> fv = engine::Layout::create({kOldTipWidth, kFvHeight});
        fv->setAnchorPoint({0, 0});
        fv->setPosition({0, 10});
        engine::Ref<engine::ImageView> caption = image("img_zhanli02_02.png");
        caption->setAnchorPoint({0, 0.5f});
        caption->setPosition({60, kFvHeight / 2});
        fv->addChild(caption.get());
        const std::string digits = tipNumber(view.fightValue);
        engine::Ref<engine::TextAtlas> number =
            engine::TextAtlas::create(digits, std::string(cellart::kBeibao) + "Img_zhanlishuzi.png", 22, 22, "0");
        number->setAnchorPoint({0, 0.5f});
        // Each glyph is 22 wide, so the box is 22 times the number of characters.
        number->setContentSize({22.0f * utf8len(digits), 22});
        number->setPosition({caption->getPosition().x + caption->getContentSize().width + 8, kFvHeight / 2});
        fv->addChild(number.get());
        panel->addChild(fv.get());
    }
    if (s.buttons != Shown::Buttons::None) {
        if (engine::Ref<engine::Layout> b = buttonsOf(s, view)) {
            b->setAnchorPoint({0, 0});
            // The button panel starts at the tip's right edge and so lies outside the tip's own
            // width.
            b->setPosition({kOldTipWidth, 0});
            panel->addChild(b.get(), 10);
        }
    }
    panel->setPosition({visibleSize.width / 2, visibleSize.height / 2});
    view.panel = panel.get();
    return panel;
}

// The flag is true for the tip that was asked for and false for the worn one beside it. The old
// tip is closed first, because tipOpen refills the same views, shown record and panel. Only a
// layer that was really built is held in the slot.
engine::Node* open(std::vector<std::pair<Shown, bool>> tips) {
    CloseUI_EquipmentInfoLayout();
    State& st = state();
    engine::Ref<engine::Layout> layer =
        tipOpen(tips, CloseUI_EquipmentInfoLayout, kOldTipPairGap, buildTip, st.views, st.shown, st.panel);
    if (!layer) return nullptr;
    layerSlot().hold(layer.get());
    return layer.get();
}

}  // namespace

// Buttons need noButtons to be present and false; left unset, it gives a plain tip, as do external
// records and items already worn. Lock mode likewise needs lockMode present and false, and it
// skips the comparison.
engine::Node* UI_EquipmentInfo_Item(const Item_Data& record, const OldTipArgs& args) {
    Shown s;
    s.record = record;
    if (args.external) {
        s.external = true;
        return open({{s, true}});
    }
    if (args.noButtons.has_value() && !*args.noButtons) {
        if (record.btLocation != LOC.EQUIP) {
            if (args.lockMode.has_value() && !*args.lockMode) {
                s.buttons = Shown::Buttons::Lock;
                return open({{s, true}});
            }
            s.buttons = Shown::Buttons::Item;
            for (const Item_Data* worn : EquipManager::findItemsEquiped()) {
                // The first worn item of the same kind is the one compared, and the loop ends
                // there by returning.
                if (worn->kind() != record.kind()) continue;
                Shown w;
                w.record = *worn;
                for (const auto& [code, field] : AffixexToAttrTypeStrEng) {
                    const double mine = record.E_Attribute ? record.E_Attribute->number(field) : 0;
                    const double theirs = worn->E_Attribute ? worn->E_Attribute->number(field) : 0;
                    // Both maps are filled for every attribute with opposite signs, each as other
                    // minus own. A missing attribute row counts as 0.
                    w.diff[code] = mine - theirs;
                    s.diff[code] = theirs - mine;
                }
                return open({{w, false}, {s, true}});
            }
            return open({{s, true}});
        }
    }
    return open({{s, true}});
}

// Outside template mode the number is taken as an item id and the call passes to the record
// version. In template mode it is a base id that must exist; a missing equipment row is allowed
// and leaves the attributes empty.
engine::Node* UI_EquipmentInfo_Item(int64_t templateId, const OldTipArgs& args) {
    if (!args.templateMode) {
        if (Item_Data* r = Item_GetItem(templateId, true, true)) return UI_EquipmentInfo_Item(*r, args);
        return nullptr;
    }
    if (!findItemBase(templateId)) return nullptr;
    Shown s;
    s.templateMode = true;
    s.record.dwBaseID = templateId;
    if (const DataRow* e = tipEquipRow(templateId)) s.record.E_Attribute = *e;
    return open({{s, true}});
}

// Sets the record whose id the button handlers act on; it draws nothing.
void InitUI_EquipmentInfo(const Item_Data& record) { state().shown = record; }
void UpdateUI_EquipmentInfo() {
    // Built whole by its constructor; nothing redraws while it is open.
}

void CloseUI_EquipmentInfo() {
    if (engine::Node* p = state().panel.get()) p->removeFromParent();
    state().panel = {};
    state().views.clear();
}

// Does nothing when no layer is held, so open can call it every time. The panel is detached and
// its handle and views are cleared before the layer goes, so no view keeps a raw pointer to a
// closed tip.
void CloseUI_EquipmentInfoLayout() {
    if (!layerSlot().isOpen()) return;
    CloseUI_EquipmentInfo();
    layerSlot().close();
}

const std::vector<OldTipView>& oldTipViews() { return state().views; }
engine::Node* oldTipLayer() { return layerSlot().root(); }
// Puts the record, views and panel handle back to empty; the layer slot is not part of State and
// is not touched.
void resetEquipTipOld() { state() = State{}; }

}  // namespace client
