/*
 * Builds and shows the equipment tip, either one panel or a bag item beside its worn counterpart.
 * UI_EquipmentInfoNew_Item settles the mode in a Shown, openLayer closes the previous tip and has
 * buildTip make each panel, and buildButtons adds the button column. buildTip gathers all blocks
 * first, because the height of the panel and the place of the header follow from their sum. The
 * shared state keeps the first panel, a description of each tip and the record the buttons act on,
 * while the layer slot holds the root. The character functions for UTF-8 text and the route
 * through which other code opens tips stand at the end.
 */
#include "client/equip/EquipTip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

#include "client/equip/EquipManager.h"
#include "client/equip/FvCalc.h"
#include "client/equip/IntensifyIndex.h"
#include "client/equip/TipText.h"
#include "client/equip/XiLianData.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemTips.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/pets/PetDataManage.h"
#include "client/realm/RealmData.h"
#include "client/shop/ShopSale.h"
#include "client/treasure/TreasureCalls.h"
#include "client/treasure/WuXingData.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";
constexpr const char* kImg = "res/UIEditor/zerarurezudare/";
constexpr float kBlockWidth = 338, kScrollHeight = 330, kLineStep = 20, kLineHeight = 24;
constexpr float kFvDigitWidth = 26, kFvDigitHeight = 33, kFvBlockHeight = 65;
constexpr float kDescWrap = 340;
constexpr int kButtonPanelZ = 10;

// The seven codes the tip shows as percentages.
bool tipPercent(int code) {
    return code == 15 || code == 16 || code == 19 || code == 20 || code == 21 || code == 31 ||
           code == 32;
}

std::string valueText(int code, double v) {
    // Percentage codes hold hundredths of a percent: for code 15 a value of 250 becomes 2.5 before
    // it is formatted.
    return tipPercent(code) ? tipNumber(v * 0.01) + "%" : tipNumber(v);
}

// Item arranges the buttons by what the item allows, Lock shows only lock or unlock, WornTreasure
// shows replace and take off, and None builds no button panel at all.
enum class Buttons { None, Item, Lock, WornTreasure };

// What one tip shows.
struct Shown {
    Item_Data record;          // the record, or in template mode one made of the template
    // A template has no levels or rolled values of its own: treasures are shown at level 1, other
    // kinds at 0, and the refine and fight value blocks are left out.
    bool templateMode = false;
    // Marks a record that does not come from the own item store, so the icon goes by template id
    // and the treasure skill is read from the record itself.
    bool external = false;
    bool sellMark = false;
    Buttons buttons = Buttons::None;
};

struct State {
    engine::NodeHandle panel;  // the first tip built
    std::vector<EquipTipView> views;
    Item_Data shown;           // the record of the tip that carries the buttons
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& layerSlot() {
    // There is one slot for the whole program, so one tip layer is held at a time.
    static ScreenSlot slot(std::string(), {.logTag = kTag});
    return slot;
}

// One block: a container of the width and height with its heading image (when any) on top and
// its lines below, each line one or two text holders.
struct BlockBuilder {
    EquipTipBlock info;
    engine::Ref<engine::Layout> node;
    float y = 0;  // from the top, where the next line goes

    BlockBuilder(std::string name, const std::string& heading) {
        info.name = std::move(name);
        node = engine::Layout::create({kBlockWidth, 0});
        node->setAnchorPoint({0, 1});
        node->setName(info.name);
        if (!heading.empty()) {
            engine::Ref<engine::ImageView> h = engine::ImageView::create(kImg + heading);
            h->setAnchorPoint({0.5f, 1});
            h->setTag(1);
            node->addChild(h.get());
            headingSprite = h.get();
        }
        // The first line starts 20 below the top, which leaves room for the heading.
        y = kLineStep;
    }
    // Borrowed from the node, which keeps the image as its child, so the pointer stays good when
    // the builder is moved into the list of blocks. Null without a heading.
    engine::ImageView* headingSprite = nullptr;

    // Places the line at minus y, since the final height is not known yet; finish lifts it into
    // place. The step is the caller's and is not measured from the text.
    void line(const std::string& markup, const std::string& align, float x, float width, float step) {
        engine::Ref<engine::Layout> box = tipTextBox(markup, width, align);
        box->setPosition({x, -y});
        node->addChild(box.get());
        info.lines.push_back(markup);
        lineTops.push_back(y);
        y += step;
    }
    // Two texts on one line: the first right-aligned in w1, the second left-aligned after it.
    void pair(const std::string& a, float w1, const std::string& b, float w2, float step) {
        engine::Ref<engine::Layout> left = tipTextBox(a, w1, "右对齐");
        engine::Ref<engine::Layout> right = tipTextBox(b, w2, "");
        // Centres the two columns together: widths of 100 and 130 in the block's 338 leave 108, so
        // the first starts at 54 and the second at 154.
        const float x = (kBlockWidth - w1 - w2) / 2;
        left->setPosition({x, -y});
        right->setPosition({x + w1, -y});
        node->addChild(left.get());
        node->addChild(right.get());
        info.lines.push_back(a + b);
        lineTops.push_back(y);
        y += step;
    }
    // Fixes the height; the content is laid from the top, so the children move into place.
    void finish(float height) {
        // Call it once, after the last line: each call lifts every child by the height again. A
        // line placed at -20 in a block 80 high ends at 60.
        info.height = height;
        node->setContentSize({kBlockWidth, height});
        for (auto& child : node->getChildren()) {
            engine::Vec2 p = child->getPosition();
            child->setPosition({p.x, p.y + height});
        }
        // Comes after the loop and overrides the shift the heading received there, which puts it
        // at the top centre.
        if (headingSprite) headingSprite->setPosition({kBlockWidth / 2, height});
    }
    std::vector<float> lineTops;
};

// The treasure data's lookups read the tables and the item store, not the worn slots: before
// the first login makes the treasure data, an empty one answers them.
const CWuXingData& treasureLookups() {
    static const CWuXingData empty;
    return WuXingDataManage ? *WuXingDataManage : empty;
}

// The treasure level row of a template.
const DataRow* treasureLevel(int64_t templateId, int64_t level) {
    return treasureLookups().getEquipPreciousByIdAndLev(templateId, level);
}

// The level row of a shown treasure (template: level 1); logged when missing.
const DataRow* treasureLevelRow(const Shown& s) {
    const int64_t level = s.templateMode ? 1 : s.record.EatLevel;
    const DataRow* row = treasureLevel(s.record.dwBaseID, level);
    if (!row) {
        engine::logWarn(kTag, "treasure ", s.record.dwBaseID, " has no mydb_precious_tbl row at level ",
                        level, "; its level lines are left out");
    }
    return row;
}

std::string_view qualityColour(std::optional<int64_t> quality) {
    // The range is tested before the colour table is indexed. A missing quality, one out of range
    // and one without a colour all end in the warning and white.
    if (quality && *quality >= 0 && *quality <= 5) {
        if (auto c = g_rich_quality_color[static_cast<int>(*quality)]) return *c;
    }
    engine::logWarn(kTag, "quality ", quality ? std::to_string(*quality) : std::string("(none)"),
                    " lies outside 0 to 5; the default colour is used");
    return g_rich_color.White;
}

void bindButton(engine::Node* panel, int tag, std::function<void()> action) {
    // A missing tag and a node that is not a widget are logged alike, and the remaining buttons
    // are still bound.
    if (auto* b = dynamic_cast<engine::Widget*>(FindWidByTag(panel, tag))) {
        ScreenSlot::bindTap(b, std::move(action), {.enableTouch = true});
    } else {
        engine::logError(kTag, "layout \"", kEquipTipButtonsLayout, "\" has no button ", tag);
    }
}

// The record the buttons act on, as the store holds it now (a stale id closes the tip).
Item_Data* actionRecord() {
    Item_Data* r = Item_GetItem(state().shown.id, true, true);
    if (!r) engine::logWarn(kTag, "tip action: item ", state().shown.id, " is gone");
    return r;
}

int treasureElement(const Item_Data& r) {
    // The element is read from the row of the item's current level; -1 stands for no such row.
    const DataRow* row = treasureLevel(r.dwBaseID, r.EatLevel);
    return row ? static_cast<int>(row->integer("type")) : -1;
}

void chooseMain(int64_t id) {
    g_SetSunMainId(id);
    UpdateUI_WuXing_SubBag();
}

// The button panel of the tip, its buttons arranged for the mode.
engine::Ref<engine::Layout> buildButtons(const Shown& s, EquipTipView& view) {
    // Binds every handler first and only then decides which buttons are seen and where, so the
    // modes below change nothing but visibility and position. Null when the layout is missing, in
    // which case the tip opens without buttons.
    engine::Ref<engine::Layout> panel = LoadUI(kEquipTipButtonsLayout);
    if (!panel) {
        engine::logError(kTag, "layout \"", kEquipTipButtonsLayout, "\" is missing; no buttons");
        return nullptr;
    }
    const Item_Data& r = s.record;
    const int kind = r.kind();
    const Item_Base_Data* base = r.Attribute();
    const DataRow* brow = tipBaseRow(r.dwBaseID);

    bindButton(panel.get(), kTipBtnWear, [] {
        // The handlers capture nothing and read the shared state at the tap, so they act on the
        // tip that carries the buttons and on the store's present record.
        if (Item_Data* x = actionRecord()) EquipManager::sendEquipOnReq(*x);
    });
    bindButton(panel.get(), kTipBtnSell, [] {
        Item_Data* x = actionRecord();
        if (!x) return;
        const int64_t id = x->id;
        // Above quality 2 the sell window opens, at 2 or below the sale is sent straight away. The
        // tip closes in both cases.
        if (x->quality() > 2) {
            PushUI(UI_SellWnd(id));
        } else {
            g_sendMsgSellItem(id);
        }
        CloseUI_EquipmentInfoNewLayout();
    });
    bindButton(panel.get(), kTipBtnSmelt, [] {});
    bindButton(panel.get(), kTipBtnUnnamed, [] { CloseUI_EquipmentInfoNewLayout(); });
    bindButton(panel.get(), kTipBtnFormation, [] {
        CloseUI_EquipmentInfoNewLayout();
        PushUI(UI_DeployMain(nullptr));
    });
    bindButton(panel.get(), kTipBtnSplit, [] {
        Item_Data* x = actionRecord();
        if (!x) return;
        const Item_Data copy = *x;
        CloseUI_EquipmentInfoNewLayout();
        PushUI(UI_ItemSplit(Item_GetItem(copy.id, true, true)));
    });
    bindButton(panel.get(), kTipBtnPutIn, [] {
        const int64_t id = state().shown.id;
        const std::optional<int> mode = g_GetSubBagType();
        // Mode 1 makes the item the main one and mode 2 the deputy; otherwise the tap only closes
        // the tip.
        if (mode == 1) {
            chooseMain(id);
        } else if (mode == 2) {
            g_SetDeputyId(id);
            UpdateUI_WuXing_SubBag();
        }
        CloseUI_EquipmentInfoNewLayout();
    });
    bindButton(panel.get(), kTipBtnReplace, [] {
        const Item_Data shown = state().shown;
        const std::optional<int> mode = g_GetSubBagType();
        CloseUI_EquipmentInfoNewLayout();
        if (!mode) {
            // Elements count from 0 and the argument from 1, so element 2 passes 3, and an unknown
            // element, -1, passes 0.
            g_openZhiBaoBag(treasureElement(shown) + 1);
        } else if (mode == 1) {
            chooseMain(shown.id);
        }
    });
    bindButton(panel.get(), kTipBtnTakeOff, [] {
        const int64_t id = state().shown.id;
        CloseUI_EquipmentInfoNewLayout();
        sendMsg_equipPutOffZB(id);
    });
    bindButton(panel.get(), kTipBtnLock, [] {
        const int64_t id = state().shown.id;
        CloseUI_EquipmentInfoNewLayout();
        wuHunSetLock(id);
    });
    bindButton(panel.get(), kTipBtnUnlock, [] {
        const int64_t id = state().shown.id;
        CloseUI_EquipmentInfoNewLayout();
        wuHunUnLock(id);
    });

    const auto widget = [&](int tag) { return FindWidByTag(panel.get(), tag); };
    // The places are those of these eight buttons, in this order.
    const int placeTags[] = {kTipBtnWear,  kTipBtnSell,   kTipBtnSmelt, kTipBtnUnnamed,
                             kTipBtnFormation, kTipBtnSplit, kTipBtnPutIn, kTipBtnTakeOff};
    std::vector<engine::Vec2> places;
    // The positions are read before any button is moved. A missing button still adds an entry, so
    // the places keep the order of the tags. All eight are hidden here and shown again one by one.
    for (int tag : placeTags) {
        engine::Node* w = widget(tag);
        places.push_back(w ? w->getPosition() : engine::Vec2{0, 0});
        if (w) w->setVisible(false);
    }
    const auto hide = [&](std::initializer_list<int> tags) {
        for (int t : tags) {
            if (engine::Node* w = widget(t)) w->setVisible(false);
        }
    };
    const auto showAt = [&](int tag, engine::Vec2 at) {
        if (engine::Node* w = widget(tag)) {
            w->setVisible(true);
            w->setPosition(at);
        }
    };
    const engine::Vec2 bottom{places.empty() ? 0 : places[0].x, 0};
    // Wear, sell, smelt, formation, split, as their conditions hold, from the first place.
    std::vector<int> shown;
    // The list closes up over buttons that do not apply: an item that can be worn and sold and is
    // held three times, but cannot be smelted, shows wear, sell and split at the first three
    // places. The FABAO kind gets the formation button in place of wear.
    if (kind != ITEM_TYPE.ITEM_TYPE_FABAO) shown.push_back(kTipBtnWear);
    if (base && base->bCanSale == 1) shown.push_back(kTipBtnSell);
    if (brow && brow->integer("nWuhunAddValueBySmlte") > 0) shown.push_back(kTipBtnSmelt);
    if (kind == ITEM_TYPE.ITEM_TYPE_FABAO) shown.push_back(kTipBtnFormation);
    if (r.dwCount >= 2) shown.push_back(kTipBtnSplit);
    for (size_t i = 0; i < shown.size() && i < places.size(); ++i) showAt(shown[i], places[i]);
    const std::initializer_list<int> five = {kTipBtnWear, kTipBtnSell, kTipBtnSmelt,
                                             kTipBtnFormation, kTipBtnSplit};
    // These two are not among the eight hidden above, so they have to be hidden here whatever the
    // layout says.
    hide({kTipBtnLock, kTipBtnUnlock});
    if (s.buttons == Buttons::Lock) {
        hide(five);
        // One of the two appears, according to whether the item is locked now.
        showAt(g_equip_isLock(r.id) ? kTipBtnUnlock : kTipBtnLock, bottom);
    }
    if (s.buttons == Buttons::WornTreasure) {
        hide(five);
        hide({kTipBtnPutIn});
        showAt(kTipBtnReplace, bottom);
        showAt(kTipBtnTakeOff, places.size() > 1 ? places[1] : bottom);
    } else {
        hide({kTipBtnReplace, kTipBtnTakeOff});
    }
    // The sublimation chooser overrides every mode.
    if (const std::optional<int> mode = g_GetSubBagType()) {
        hide(five);
        // In mode 1 with a main item already chosen the button replaces it; in every other case of
        // the chooser it puts the item in.
        if (*mode == 1 && g_GetSubMainId()) {
            hide({kTipBtnPutIn});
            showAt(kTipBtnReplace, bottom);
        } else {
            hide({kTipBtnReplace, kTipBtnTakeOff});
            showAt(kTipBtnPutIn, bottom);
        }
    }
    const int all[] = {kTipBtnWear,  kTipBtnSell,    kTipBtnSmelt,   kTipBtnUnnamed,
                       kTipBtnFormation, kTipBtnSplit, kTipBtnPutIn, kTipBtnReplace,
                       kTipBtnTakeOff, kTipBtnLock,  kTipBtnUnlock};
    // Records the buttons left visible once all modes have had their say, from top to bottom. This
    // has to stay behind the last change of place.
    for (int tag : all) {
        engine::Node* w = widget(tag);
        if (w && w->isVisible()) view.buttons.emplace_back(tag, w->getPosition().y);
    }
    std::sort(view.buttons.begin(), view.buttons.end(),
              [](const auto& a, const auto& b) { return a.second > b.second; });
    return panel;
}

// Builds one tip; null when its layout is missing.
engine::Ref<engine::Layout> buildTip(const Shown& s, EquipTipView& view) {
    engine::Ref<engine::Layout> panel = LoadUI(kEquipTipLayout);
    if (!panel) {
        engine::logError(kTag, "layout \"", kEquipTipLayout, "\" is missing; the tip does not open");
        return nullptr;
    }
    // Cleared before anything is filled in, as buildButtons later adds to the same view.
    view = EquipTipView{};
    const Item_Data& r = s.record;
    const DataRow* brow = tipBaseRow(r.dwBaseID);
    // The kind comes from the template's row where there is one, because a record made for
    // template mode carries little more than its template id.
    const int kind = brow ? static_cast<int>(brow->integer("dwType")) : r.kind();
    const bool treasure = kind == ITEM_TYPE.ITEM_TYPE_PRECIOUS;
    const bool fabao = kind == ITEM_TYPE.ITEM_TYPE_FABAO;
    const DataRow* levelRow = treasure ? treasureLevelRow(s) : nullptr;
    // Points into the record held by s, so it is valid for the length of this call.
    const DataRow* erow = r.E_Attribute ? &*r.E_Attribute : nullptr;
    if (!treasure && !erow) {
        engine::logWarn(kTag, "item ", r.id, " (template ", r.dwBaseID,
                        ") has no mydb_item_equip_tbl row; its attributes are left out");
    }

    // Header.
    if (engine::Node* holder = FindWidByTag(panel.get(), kEquipTipIconHolder)) {
        if (s.templateMode) {
            if (auto icon = Item_GetSender_ModelID(r.dwBaseID, true)) holder->addChild(icon.get());
        } else {
            engine::Ref<CBagCell> cell = CBagCell::create();
            // Only an own item is set by its item id; an external one is known here by its
            // template.
            if (s.external) {
                cell->setItem(r.dwBaseID);
            } else {
                cell->isCanSell = s.sellMark;
                cell->setItem(r.id);
            }
            holder->addChild(cell.get());
        }
    }
    const std::optional<int64_t> quality =
        treasure ? (levelRow ? std::optional<int64_t>(levelRow->integer("quality") + 1) : std::nullopt)
                 : (erow ? std::optional<int64_t>(erow->integer("Equipmentquality")) : std::nullopt);
    const int64_t grade = treasure ? (s.templateMode ? 1 : r._suit) : (erow ? erow->integer("nOrder") : 0);
    const std::string name = brow ? brow->text("szName") : std::string();
    view.name = tipRun(qualityColour(quality), 24, RichText_Escape(name) + " ") +
                tipRun(g_rich_color.LightRed, 24, std::to_string(grade) + "阶");
    std::string slotName;
    if (treasure) {
        slotName = "天书·至宝";
    } else if (fabao) {
        slotName = "法宝";
    } else {
        const int pos = Item_GetEquipPos(kind);
        // A kind without a named position leaves the slot name empty instead of reading past the
        // list.
        if (pos >= 0 && pos < static_cast<int>(EquipName.size())) slotName = EquipName[pos];
    }
    view.type = tipRun(g_rich_color.PaleGold, 20, "类型：") + tipRun(g_rich_color.Orange, 20, slotName);
    if (treasure) {
        view.level = tipRun(g_rich_color.PaleGold, 20, "吞噬等级：") +
                     tipRun(g_rich_color.Orange, 20, std::to_string(s.templateMode ? 1 : r.EatLevel));
    } else if (!fabao) {
        view.level = tipRun(g_rich_color.PaleGold, 20, "锻造等级：") +
                     tipRun(g_rich_color.Orange, 20, std::to_string(s.templateMode ? 0 : r.intenLev));
    }
    const auto fill = [&](int tag, const std::string& markup, float width) {
        if (engine::Node* w = FindWidByTag(panel.get(), tag)) {
            MMR_EditRichText_Plus(w, markup, "", 0.0f, w->getContentSize().height, width);
        }
    };
    fill(kEquipTipName, view.name, 251);
    fill(kEquipTipType, view.type, 200);
    fill(kEquipTipLevel, view.level, 200);
    if (fabao) {
        if (engine::Node* t = FindWidByTag(panel.get(), kEquipTipType)) {
            // This kind has no level line, so its type line is moved down by 10.
            t->setPosition({t->getPosition().x, t->getPosition().y - 10});
        }
    }

    std::vector<BlockBuilder> blocks;
    // Base block.
    std::map<int, double> baseValues, extraSums;
    {
        if (treasure) {
            if (levelRow) {
                // A treasure has one base attribute, taken from its level row. Without that row
                // the base block stays empty and is left out.
                baseValues[attrCodeOfType(static_cast<int>(levelRow->integer("attr_type_1")))] =
                    levelRow->number("attr_value_1");
            }
        } else if (erow) {
            // Fields equal to 0 are not stored. The map also sorts the lines by attribute code,
            // whatever the order of the fields.
            for (const auto& [code, field] : AffixexToAttrTypeStrEng) {
                const double v = erow->number(field);
                if (v != 0) baseValues[code] = v;
            }
        }
        const std::map<int, double> bonus = s.templateMode ? std::map<int, double>{} : tipIntensifyBonus(r);
        BlockBuilder b("base", "beibao/zbjc.png");
        if (b.headingSprite) b.headingSprite->setColor({246, 208, 162});
        for (const auto& [code, value] : baseValues) {
            if (value == 0) continue;
            std::string markup = tipRun(g_rich_color.PaleGold, 20, tipAttrName(code) + "：" + valueText(code, value));
            // A bonus is shown only behind a base value of the same code: base 100 with a bonus of
            // 20 reads 100+20, while a bonus without a base value has no line.
            if (auto it = bonus.find(code); it != bonus.end()) {
                markup += tipRun(g_rich_color.Green, 20, "+" + valueText(code, it->second));
            }
            b.line(markup, "居中", 0, kBlockWidth, kLineStep);
        }
        if (!b.info.lines.empty()) {
            // Two steps are added for the heading and the margins: three lines make (3 + 2) x 20 =
            // 100. A block without lines is dropped together with its heading.
            b.finish((b.info.lines.size() + 2) * kLineStep);
            blocks.push_back(std::move(b));
        }
    }
    // Extra block.
    {
        BlockBuilder b("extra", "beibao/ly.png");
        const auto pairLine = [&](const std::string& left, const std::string& right) {
            b.pair(tipRun(g_rich_color.Blue, 20, left), 100, tipRun(g_rich_color.Blue, 20, "  " + right), 130,
                   kLineHeight);
        };
        if (s.templateMode && treasure && levelRow) {
            const DataTable* lx = findDataTable("mydb_precious_lx_tbl");
            // The number selects the search: below 100 the row must match the level row's quality
            // and type, from 100 on it must match this number and SpecialType.
            const int64_t special = levelRow->integer("SpecialQuality");
            const DataRow* found = nullptr;
            if (lx) {
                for (const auto& [id, row] : lx->rows) {
                    if (special < 100) {
                        if (row.integer("quality") == levelRow->integer("quality") &&
                            row.integer("type") == levelRow->integer("type")) {
                            found = &row;  // the last such row
                        }
                    } else if (row.integer("quality") == special &&
                               row.integer("type") == levelRow->integer("SpecialType")) {
                        found = &row;
                        break;
                    }
                }
            }
            if (found && special < 100) {
                // Only the count of extra attributes is given in this case, so each becomes a
                // masked line.
                for (int64_t i = 0; i < found->integer("count"); ++i) pairLine("???:", "???");
            } else if (found) {
                for (const std::string& entry : Split(found->text("attrstr"), "|")) {
                    const auto parts = SplitForInt(entry, "-");
                    // The first number of an entry is the attribute type: from "3-50" only the 3
                    // is used, its name is shown and the value stays masked. Entries without a
                    // leading number are skipped.
                    if (parts.empty() || !parts[0]) continue;
                    pairLine(tipAttrName(attrCodeOfType(static_cast<int>(*parts[0]))) + ":", "???");
                }
            }
        } else if (!s.templateMode) {
            for (size_t i = 1; i <= 4; ++i) {
                if (r.affix.size() < i) break;
                const int code = attrCodeOfType(static_cast<int>(r.affix[i - 1]));
                // Types lie at indexes 0 to 3 and their values six places further, at 6 to 9: for
                // i = 1 the type is affix[0] and the value affix[6]. If the list is too short for
                // the value, it counts as 0 and the line is skipped.
                const double value = r.affix.size() >= i + 6 ? static_cast<double>(r.affix[i + 5]) : 0;
                if (tipAttrName(code).empty() || value <= 0) continue;
                pairLine(tipAttrName(code) + ":", valueText(code, value));
                // Lines with the same code are shown separately but summed here: 30 and 20 give
                // 50. For treasures the sum goes into the fight value below, so this block must be
                // built first.
                extraSums[code] += value;
            }
        }
        if (!b.info.lines.empty()) {
            b.finish((b.info.lines.size() + 2) * kLineHeight);
            blocks.push_back(std::move(b));
        }
    }
    // Possession skill block.
    if (treasure) {
        const CWuXingData& data = treasureLookups();
        // A template is looked up by its id, an external record by its own content and an own item
        // by its item id. The last way would not suit a record that the own store does not hold.
        const DataRow* skill = s.templateMode ? data.getSkillByModelId(r.dwBaseID).row
                               : s.external   ? data.getSkillByItemInfo(&r).row
                                              : data.getSkill(r.id).row;
        if (skill) {
            const auto props = data.getSkillProperty(skill->integer("nID"), skill->integer("level"));
            // A skill whose properties are all 0 gets no block.
            const bool any = props && std::any_of(props->begin(), props->end(),
                                                  [](const auto& p) { return p.second != 0; });
            if (any) {
                BlockBuilder b("skill", "beibao/zbjn.png");
                b.line(tipRun(g_rich_color.PaleGold, 20, RichText_Escape(skill->text("StatustextdescriptionID"))),
                       "居中", 0, kBlockWidth, kLineHeight);
                b.finish(3 * kLineHeight);
                blocks.push_back(std::move(b));
            }
        }
    }
    // Refine block.
    if (!s.templateMode && !treasure && erow) {
        BlockBuilder b("refine", "beibao/zbxl.png");
        // Each refine slot gives one line with the attribute on the left and the value, name and
        // level on the right. Two lines make a block of (2 + 1) x 24 + 10 = 82.
        for (const TipRefineSlot& slot : tipRefineSlots(*erow)) {
            b.pair(tipRun(g_rich_color.Blue, 20, tipAttrName(slot.code) + "："), 100,
                   tipRun(g_rich_color.Blue, 20,
                          "    " + tipNumber(static_cast<double>(slot.value)) + " (" + RichText_Escape(slot.name) +
                              " LV." + std::to_string(slot.level) + ")"),
                   260, kLineHeight);
        }
        if (!b.info.lines.empty()) {
            b.finish((b.info.lines.size() + 1) * kLineHeight + 10);
            blocks.push_back(std::move(b));
        }
    }
    // Fight value block.
    if (!s.templateMode) {
        double fv = 0;
        // Treasures add the value of their level to that of their extra attributes, the FABAO kind
        // is valued by its base attributes alone, and everything else goes through FvCalc, as in
        // EquipManager.
        if (treasure) {
            fv = static_cast<double>(treasureLookups().getFvlOneEquip(r.dwBaseID, r.EatLevel) +
                                     CPetDataManage::getPetFight(&extraSums));
        } else if (fabao) {
            fv = static_cast<double>(CPetDataManage::getPetFight(&baseValues));
        } else {
            fv = FvCalc::Val(r);
        }
        // Rounded up, so 120.2 is shown as 121; the view keeps the rounded number too.
        fv = std::ceil(fv);
        view.fightValue = fv;
        BlockBuilder b("fv", "beibao/zbzl.png");
        const std::string digits = tipNumber(fv);
        engine::Ref<engine::TextAtlas> atlas = engine::TextAtlas::create(
            digits, kImg + std::string("mainUI/17208_2.png"), static_cast<int>(kFvDigitWidth),
            static_cast<int>(kFvDigitHeight), "0");
        atlas->setAnchorPoint({0.5f, 0.5f});
        atlas->setContentSize({utf8len(digits) * kFvDigitWidth, kFvDigitHeight});
        // The centre lies 36.5 below the top, and finish(65) lifts it to 28.5 above the bottom.
        // The width set above follows the number of characters, so four digits take 104.
        atlas->setPosition({kBlockWidth / 2, -(kLineStep + kFvDigitHeight / 2)});
        b.node->addChild(atlas.get());
        b.info.lines.push_back(digits);
        b.finish(kFvBlockHeight);
        blocks.push_back(std::move(b));
    }

    // Description.
    std::string desc = tipRun(g_rich_color.Orange, 20, "装备描述：");
    if (treasure) {
        desc += tipRun(g_rich_color.PaleGold, 20, brow ? brow->text("Textbelowtheitem") : std::string());
    } else if (erow) {
        // The equipment text is added as it stands, so markup in the table keeps its effect; the
        // treasure text above gets its colour and size here.
        desc += erow->text("Equipmentdisplaytext");
    }
    float descText = 0;
    // The box reports the height of the wrapped text, and everything above the description is
    // shifted by that height plus 10.
    engine::Ref<engine::Layout> descBox = tipTextBox(desc, kDescWrap, "", &descText);
    const float descH = descText + 10;
    view.blocks.clear();

    // Layout.
    float H = 20;
    // The 20 added at the start are margins: blocks of 80 and 65 give 165. The scrolling decision
    // uses this sum before it is cut to the limit.
    for (const BlockBuilder& b : blocks) H += b.info.height;
    view.scrolls = H > kEquipTipContentLimit;
    if (view.scrolls) H = kEquipTipContentLimit;
    view.contentHeight = H;
    const float frameX = (kEquipTipWidth - kBlockWidth) / 2;
    // The panel is stacked from the bottom: the description first, then the frame with the blocks,
    // then the header.
    const float frameY = 15 + descH;
    if (auto* bg = dynamic_cast<engine::ImageView*>(FindWidByTag(panel.get(), kEquipTipBg))) {
        bg->setScale9Enabled(true);
        bg->setCapInsets({20, 20, 333, 110});
        bg->setAnchorPoint({0, 0});
        bg->setContentSize({kEquipTipWidth, H + 115 + descH});
        bg->setPosition({0, 0});
    }
    engine::Node* frame = FindWidByTag(panel.get(), kEquipTipFrame);
    if (auto* f = dynamic_cast<engine::ImageView*>(frame)) {
        f->setScale9Enabled(true);
        f->setCapInsets({20, 20, 88, 10});
        f->setAnchorPoint({0, 0});
        f->setContentSize({kBlockWidth, H});
        f->setPosition({frameX, frameY});
    }
    descBox->setPosition({frameX + 4, 10 + descH - 5});
    panel->addChild(descBox.get());
    // The header stands above the content.
    for (int tag : {kEquipTipIconHolder, kEquipTipName, kEquipTipType, kEquipTipLevel}) {
        if (engine::Node* w = FindWidByTag(panel.get(), tag)) {
            // The shift is added to the place given by the layout: with H at 165 and a description
            // of 40 the header rises by 155. It works once for each freshly loaded panel.
            w->setPosition({w->getPosition().x, w->getPosition().y + H - 50 + descH});
        }
    }
    // Without a frame the blocks go straight onto the panel, so a layout lacking it still shows
    // them.
    engine::Node* host = frame ? frame : panel.get();
    if (view.scrolls) {
        engine::Ref<engine::ScrollView> list = engine::ScrollView::create();
        list->setDirection(engine::ScrollDirection::Vertical);
        list->setBounceEnabled(true);
        list->setContentSize({kBlockWidth, kScrollHeight});
        list->setAnchorPoint({0.5f, 0.5f});
        list->setPosition({kBlockWidth / 2, H / 2});
        float total = 0;
        for (const BlockBuilder& b : blocks) total += b.info.height;
        // The inner area is never lower than the visible one, so a short list still starts at the
        // top.
        list->setInnerContainerSize({kBlockWidth, std::max(total, kScrollHeight)});
        float top = std::max(total, kScrollHeight);
        for (BlockBuilder& b : blocks) {
            // The blocks are anchored at their upper left corner, so each position is a top edge.
            // In an inner area of 400 the first block stands at 400 and, if it is 80 high, the
            // next at 320.
            b.node->setPosition({0, top});
            list->getInnerContainer()->addChild(b.node.get());
            top -= b.info.height;
        }
        // Called after the inner size and the blocks are set, since the top depends on them.
        list->jumpToTop();
        host->addChild(list.get());
        if (auto* arrow = dynamic_cast<engine::ImageView*>(FindWidByTag(panel.get(), kEquipTipArrow))) {
            arrow->setVisible(true);
            tipWatchArrow(list.get(), arrow, kImg + std::string("beibao/13176_7.png"),
                          kImg + std::string("beibao/13176_8.png"));
            arrow->setAnchorPoint({0.5f, 0});
            arrow->setPosition({frameX + kBlockWidth / 2, frameY});
        }
    } else {
        // Half of the 20 margin lies above and half below: with H at 165, blocks of 80 and 65
        // stand at 155 and 75 and end at 10.
        float top = H - 10;
        for (BlockBuilder& b : blocks) {
            b.node->setPosition({0, top});
            host->addChild(b.node.get());
            top -= b.info.height;
        }
        if (engine::Node* arrow = FindWidByTag(panel.get(), kEquipTipArrow)) arrow->setVisible(false);
    }
    for (const BlockBuilder& b : blocks) view.blocks.push_back(b.info);
    // The description is always the last entry of the view, though it is drawn outside the frame
    // and does not scroll.
    EquipTipBlock d{"desc", descH, {desc}};
    view.blocks.push_back(d);
    panel->setContentSize({kEquipTipWidth, view.scrolls ? 520 : H + 120});
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition({visibleSize.width / 2, visibleSize.height / 2});

    // The buttons stand to the right of the panel's own width. A missing button layout does not
    // stop the tip from opening.
    if (s.buttons != Buttons::None) {
        if (engine::Ref<engine::Layout> buttons = buildButtons(s, view)) {
            buttons->setAnchorPoint({0, 0});
            buttons->setPosition({kEquipTipWidth, 0});
            panel->addChild(buttons.get(), kButtonPanelZ);
        }
    }
    view.panel = panel.get();
    return panel;
}

// The worn counterpart among the treasure slots: for a treasure the worn one of its element.
const Item_Data* wornCounterpart(const Item_Data& r) {
    // Searches only the treasure location. Treasures match by element, and one of unknown element,
    // -1, matches nothing; other kinds match by kind. The item itself is passed over.
    const bool treasure = r.kind() == ITEM_TYPE.ITEM_TYPE_PRECIOUS;
    const int element = treasure ? treasureElement(r) : -1;
    for (const Item_Data* w : Item_GetItemFormBag(LOC.PRECIOUS)) {
        if (w->id == r.id) continue;
        if (treasure) {
            if (element >= 0 && treasureElement(*w) == element) return w;
        } else if (w->kind() == r.kind()) {
            return w;
        }
    }
    return nullptr;
}

engine::Node* openLayer(std::vector<std::pair<Shown, bool>> tips) {
    // The previous tip has to go first, since closing clears the views and the panel that the new
    // tip is about to fill.
    CloseUI_EquipmentInfoNewLayout();
    State& st = state();
    engine::Ref<engine::Layout> layer = tipOpen(
        tips, CloseUI_EquipmentInfoNewLayout, kEquipTipPairGap,
        [](const Shown& s, EquipTipView& v) { return engine::Ref<engine::Node>(buildTip(s, v)); }, st.views,
        st.shown, st.panel);
    // If no layer was made, the slot stays closed and the caller gets null.
    if (!layer) return nullptr;
    layerSlot().hold(layer.get());
    return layer.get();
}

}  // namespace

// The order of the tests matters: an external record and then the wish for no buttons come before
// the location. After that, bag items get item or lock buttons, worn treasures their own pair, and
// records in any other location open without buttons.
engine::Node* UI_EquipmentInfoNew_Item(const Item_Data& record, const EquipTipArgs& args) {
    Shown s;
    s.record = record;
    s.sellMark = args.sellMark;
    if (args.external) {
        s.external = true;
        return openLayer({{s, true}});
    }
    if (args.noButtons.value_or(false)) return openLayer({{s, true}});
    if (record.btLocation == LOC.BAG) {
        // The flag has three states: only an explicit false asks for the lock buttons, while true
        // and unset both go on to the normal bag tip.
        if (args.lockMode.has_value() && !*args.lockMode) {
            s.buttons = Buttons::Lock;
            return openLayer({{s, true}});
        }
        s.buttons = Buttons::Item;
        if (!args.single) {
            if (const Item_Data* worn = wornCounterpart(record)) {
                Shown w;
                w.record = *worn;
                // The worn item comes first and without buttons; the flag marks the bag item as
                // the one the buttons act on.
                return openLayer({{w, false}, {s, true}});
            }
        }
        return openLayer({{s, true}});
    }
    if (record.btLocation == LOC.PRECIOUS) {
        s.buttons = Buttons::WornTreasure;
        return openLayer({{s, true}});
    }
    return openLayer({{s, true}});
}

// The number is an item id unless templateMode is set, when it is a template id. An id that is not
// found is logged, opens nothing and leaves a tip already on screen in place.
engine::Node* UI_EquipmentInfoNew_Item(int64_t templateId, const EquipTipArgs& args) {
    if (!args.templateMode) {
        if (Item_Data* r = Item_GetItem(templateId, true, true)) return UI_EquipmentInfoNew_Item(*r, args);
        engine::logWarn(kTag, "equipment tip: item ", templateId, " is not known; nothing opens");
        return nullptr;
    }
    if (!findItemBase(templateId)) {
        engine::logWarn(kTag, "equipment tip: template ", templateId, " has no item row; nothing opens");
        return nullptr;
    }
    Shown s;
    s.templateMode = true;
    s.record.dwBaseID = templateId;
    s.record.id = 0;
    // A template without an equipment row still opens; its attribute lines are simply missing.
    if (const DataRow* e = tipEquipRow(templateId)) s.record.E_Attribute = *e;
    return openLayer({{s, true}});
}

void InitUI_EquipmentInfoNew(const Item_Data& record) {
    state().shown = record;
    UpdateUI_EquipmentInfoNew();
}

void UpdateUI_EquipmentInfoNew() {
    // The tip is built whole by its constructor; nothing is redrawn while it is open.
    if (!state().panel.alive()) return;
}

// Removes the first panel and the views but not the layer; the function below does both. The
// record the buttons act on is kept.
void CloseUI_EquipmentInfoNew() {
    if (engine::Node* p = state().panel.get()) p->removeFromParent();
    state().panel = {};
    state().views.clear();
}

void CloseUI_EquipmentInfoNewLayout() {
    // Does nothing when no tip is open, so it can be called at any time, as openLayer does before
    // each new tip.
    if (!layerSlot().isOpen()) return;
    CloseUI_EquipmentInfoNew();
    layerSlot().close();
}

void SetVisibleUI_EquipmentInfoNew(bool visible) {
    // Reaches only the first panel built; in a pair the second one keeps its state.
    if (engine::Node* p = state().panel.get()) p->setVisible(visible);
}

std::optional<bool> GetVisibleUI_EquipmentInfoNew() {
    engine::Node* p = state().panel.get();
    // Nothing, as opposed to false, means that there is no tip.
    if (!p) return std::nullopt;
    return p->isVisible();
}

const std::vector<EquipTipView>& equipTipViews() { return state().views; }
engine::Node* equipTipLayer() { return layerSlot().root(); }

namespace {
// The first byte of a character tells its length in bytes. The unsigned parameter matters: as a
// signed char, the bytes from 192 up would be negative and count as 1. A stray continuation byte
// also counts as one character.
int charLength(unsigned char b) { return b >= 240 ? 4 : b >= 224 ? 3 : b >= 192 ? 2 : 1; }
}  // namespace

int utf8len(std::string_view s) {
    int n = 0;
    // The step is cut to the bytes that are left, so a text ending in the middle of a character
    // still ends the loop at its size. "A中" has 1 + 3 bytes and counts 2.
    for (size_t i = 0; i < s.size(); ++n) i += std::min<size_t>(charLength(s[i]), s.size() - i);
    return n;
}

// Counts characters from 1, and a first below 1 acts like 1. For "A中文" with first 2 and count 1,
// one byte is skipped and three are taken, which gives "中". A start past the end gives an empty
// text, and a count that is too large gives the rest.
std::string utf8sub(std::string_view s, int first, int count) {
    size_t i = 0;
    for (int k = 1; k < first && i < s.size(); ++k) i += std::min<size_t>(charLength(s[i]), s.size() - i);
    const size_t from = i;
    for (int k = 0; k < count && i < s.size(); ++k) i += std::min<size_t>(charLength(s[i]), s.size() - i);
    return std::string(s.substr(from, i - from));
}

// Fills in the two functions through which tips are opened elsewhere, one for a record and one for
// a template id, so it has to run before either is used. With noButtons false the record's
// location still decides on the buttons.
void installEquipmentTipRoute() {
    equipmentTipRoute().item = [](const Item_Data& item, bool noButtons, bool sellMark) {
        EquipTipArgs args;
        args.noButtons = noButtons;
        args.sellMark = sellMark;
        return UI_EquipmentInfoNew_Item(item, args);
    };
    equipmentTipRoute().model = [](int64_t templateId) {
        EquipTipArgs args;
        args.noButtons = true;
        args.lockMode = true;
        args.templateMode = true;
        return UI_EquipmentInfoNew_Item(templateId, args);
    };
}

void resetEquipTip() { state() = State{}; }

}  // namespace client
