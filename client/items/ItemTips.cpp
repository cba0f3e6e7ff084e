/*
 * Shows the tip window of one plain item and carries out its buttons: use, sell, compose, batch
 * use and split. A tap enters by g_Item_ClickEvent or Item_ClickEvent_Model, which send equipment
 * to an installable route and the rest to UI_ItemInfoView; that in turn hands gems and god weapons
 * to routes of their own. The tip shows a stored item, a bare template or a record lent by the
 * caller, and one shared TipState remembers which. Opening has a fixed order: close the old tip,
 * open the page, fill the state, load the button column, lay out the contents, then place the
 * window by the height found. Button actions look the item up again by id, since it may have left
 * the bag meanwhile.
 */
#include "client/items/ItemTips.h"

#include <algorithm>
#include <string>

#include "about_logic_2.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/BagRoutes.h"
#include "client/items/ItemStoreHooks.h"
#include "client/kit/Placeholders.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemMsg.h"
#include "client/items/ItemScreens.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "items";

// Messages.
constexpr int kLevelTooLowMsg = 6005;
constexpr int kHpFullMsg = 6004;
constexpr int kMpFullMsg = 6006;
constexpr int kBothFullMsg = 19005;
constexpr int kTreasureLevelMsg = 380132;

// Pictures and sizes of the frame.
constexpr const char* kFramePicture = "res/UIEditor/zerarurezudare/beibao/10207_2.png";
constexpr const char* kPanelPicture = "res/UIEditor/zerarurezudare/beibao/10207.png";
constexpr const char* kDescriptionHeader = "res/UIEditor/zerarurezudare/beibao/wpgn.png";
constexpr const char* kHowToGetHeader = "res/UIEditor/zerarurezudare/beibao/hqtj.png";
constexpr const char* kPriceHeader = "res/UIEditor/zerarurezudare/beibao/jgxg.png";
const engine::Rect kFrameInsets{20, 20, 80, 66};
const engine::Rect kPanelInsets{15, 15, 98, 20};
constexpr float kFrameWidth = 373;
// The frame height is this base plus the texts, the section headers and the foot, with kPriceExtra
// for a priced item. The inner panel is the frame height less this base.
constexpr float kFrameBase = 115;
constexpr float kFrameFoot = 30;
constexpr float kPriceExtra = 10;
constexpr float kGap = 5;
constexpr float kTextWidth = 330;
constexpr float kFrameAboveHolder = 18;
// One above the close layer, so the buttons lie over it and get their own taps.
constexpr int kColumnZ = 999;
constexpr int kCloseLayerZ = 998;
constexpr float kCloseLayerSide = 10000;

// The buttons in the column's slot order; the first only marks slot 1.
constexpr int kSlotOrder[] = {kTipSlotMarker, kTipUse, kTipSell, kTipCompose, kTipBatchUse, kTipSplit};

// The staged gift boxes' requirement kinds (g_rewardType Level, Jingjie, Day).
constexpr int kGiftKinds[] = {7, 3, 4};

// Reset as a whole at each opening, not at closing, so old values remain after a close and the
// public readers check that the page is open.
struct TipState {
    int64_t id = 0;
    bool templateMode = false;
    // Presence decides, not the value: even false leaves the tip without buttons.
    std::optional<bool> noButtons;
    // Absent, or a value other than 0 and 1, lets the bound or tradeable tag show.
    std::optional<int> tagMode;
    bool sellMark = false;
    // A copy, so the caller's own record need not outlive the call; set in record mode only.
    std::optional<Item_Data> record;
    // Not owned: the column hangs under the page's root, and CloseUI_ItemInfoView clears this
    // pointer before the page goes.
    engine::Layout* column = nullptr;
    float frameHeight = 0;
    // Tags of the buttons that apply; entry i stands in slot i + 1.
    std::vector<int> buttons;
};

TipState& tip() {
    static TipState s;
    return s;
}

ScreenSlot& page() {
    static ScreenSlot slot(kItemTipLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(
                                                                 kItemTipLayout, "widget")});
    return slot;
}

EquipmentTipRoute leastRoute() {
    return {
        .item = [](const Item_Data& item, bool, bool) -> engine::Node* {
            engine::logInfo(kTag, "equipment tip of item ", item.id, ": no route installed");
            return nullptr;
        },
        .model = [](int64_t templateId) -> engine::Node* {
            engine::logInfo(kTag, "equipment tip of template ", templateId, ": no route installed");
            return nullptr;
        },
    };
}

// The kinds whose template tip is the equipment tip: the eleven wearable kinds and treasures.
bool modelOpensEquipmentTip(int kind) { return itemClassOfKind(kind) == g_ItemType.Type_Equip; }

// Null while there is no main role or it has no attributes; the level colour and the potion check
// then skip their comparison.
const Actor_Attribute* mainRole() {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Attribute ? role->Attribute.get() : nullptr;
}

// A table text with its placeholders filled, never used as a format.
void pushFilled(int id, const std::vector<std::string>& values) {
    const SysMsgRow* row = findSysMsgRow(id);
    pushMsg(id, fillPlaceholders(row ? row->CONTENT : std::string(), values));
}

// Rows are matched by nId, not by table key. A row of another kind does not end the search, as a
// later row of the same box may still have a listed kind.
bool isStagedGiftBox(int64_t templateId) {
    const DataTable* gifts = findDataTable("mydb_jianglibaoxiang_tbl");
    if (!gifts) return false;
    for (const auto& [key, row] : gifts->rows) {
        if (row.integer("nId") != templateId) continue;
        const int64_t kind = row.integer("type");
        if (std::find(std::begin(kGiftKinds), std::end(kGiftKinds), kind) != std::end(kGiftKinds)) {
            return true;
        }
    }
    return false;
}

// The record the tip shows: the store's in instance mode, the caller's in record mode.
const Item_Data* shownRecord() {
    if (tip().templateMode) return nullptr;
    if (tip().record) return &*tip().record;
    // Looked up anew on each call, so a record deleted since the tip opened gives null and not a
    // stale pointer.
    return Item_GetItem(tip().id, true, true);
}

const Item_Base_Data* shownBase() {
    if (tip().templateMode) return findItemBase(tip().id);
    const Item_Data* record = shownRecord();
    return record ? record->Attribute() : nullptr;
}

// The bag entry of the shown id (the store without the warehouse), for the buttons.
Item_Data* bagEntry() { return Item_GetItem(tip().id, std::nullopt, true); }

// Kinds 51 to 60 are usable without a script; other kinds need a nonzero dwScriptid, and kind 0 is
// refused even with one.
bool usable(const Item_Base_Data& base) {
    if (base.dwType == 0) return false;
    return base.dwScriptid != 0 || (base.dwType > 50 && base.dwType <= 60);
}

// Rich text laid out under host with its top at top; its height.
float layText(engine::Node* host, const std::string& text, float x, float top) {
    host->setPosition(x, top);
    const std::optional<RichTextLayout> laid =
        MMR_EditRichText_Plus(host, text, "左对齐", 0.0f, host->getContentSize().height, kTextWidth);
    // A failed layout counts as height 0, so the sections below it move up.
    return laid ? laid->height : 0;
}

engine::Ref<engine::ImageView> headerCopy(engine::ImageView* header, const char* picture, float top) {
    engine::Ref<engine::ImageView> copy =
        engine::Ref<engine::ImageView>(dynamic_cast<engine::ImageView*>(header->clone().get()));
    copy->loadTexture(picture);
    // Placed after the new picture is loaded, because the copy's own height is subtracted: top 330
    // and height 30 put y at 300.
    copy->setPosition(header->getPositionX(), top - copy->getContentSize().height);
    header->getParent()->addChild(copy.get(), header->getLocalZOrder());
    return copy;
}

void fillTexts(const Item_Base_Data& base, const Item_Data* record) {
    if (auto* name = page().find<engine::Text>(kTipName)) {
        name->setString(base.szName);
        name->setColor(g_quality_color[base.nQuality].value_or(g_color.White));
        if (auto* tag = page().find<engine::Text>(kTipTag)) {
            tag->setVisible(false);
            // The tag belongs to a stored item; template and record tips keep it hidden.
            const bool tagShown = !tip().templateMode && !tip().record && record &&
                                  (!tip().tagMode || (*tip().tagMode != 0 && *tip().tagMode != 1));
            // Bound is tested first, so a bound item does not show the tradeable tag even if its
            // template allows trade.
            if (tagShown && record->btBinding == 1) {
                tag->setString("(绑)");
                tag->setColor(g_color.LightRed);
                tag->setVisible(true);
            } else if (tagShown && base.bCanNotTrade == 0) {
                tag->setString("(售)");
                tag->setColor(g_color.Green);
                tag->setVisible(true);
            }
            // Measured after setString, so the tag follows the width of this item's name with a
            // gap of 3.
            tag->setPositionX(name->getPositionX() + name->getAutoRenderSize().width + 3);
        }
    }
    if (auto* kind = page().find<engine::Text>(kTipKind)) kind->setString(base.Proptypedescription);
    if (auto* level = page().find<engine::Text>(kTipLevel)) {
        level->setString("需要等级：" + std::to_string(base.dwNeedLevel));
        const bool tooHigh = mainRole() && base.dwNeedLevel > mainRoleLevel();
        level->setColor(tooHigh ? g_color.LightRed : g_color.Orange);
    }
}

// The sections, the frame and the inner panel; the frame's height.
float fillSections(const Item_Base_Data& base) {
    auto* header = page().find<engine::ImageView>(kTipHeader);
    engine::Node* description = page().find(kTipDescription);
    auto* howToGet = page().find<engine::Text>(kTipHowToGet);
    engine::Node* holder = page().find(kTipIconHolder);
    if (!header || !description || !howToGet || !holder) {
        engine::logError(kTag, "layout \"", kItemTipLayout, "\" lacks a section of the tip");
        // Without these widgets nothing can be measured: the height is 115 + 30 = 145, and neither
        // frame nor panel is added.
        return kFrameBase + kFrameFoot;
    }
    header->loadTexture(kDescriptionHeader);
    const float headerHeight = header->getContentSize().height;
    const float firstTop = header->getPositionY() + headerHeight;
    const float x = description->getPositionX();
    const float descriptionTop = header->getPositionY() - kGap;
    const float hD = layText(description, base.szDescption, x, descriptionTop);
    // y grows upward, so each top is found by subtracting from the one above. With the header at y
    // 400, headers 30 high and texts of 60 and 40, the description top is 395, this header top 395
    // - 60 - 5 = 330, its text top 295 and the price header top 295 - 40 - 5 = 250.
    const float howHeaderTop = descriptionTop - hD - kGap;
    headerCopy(header, kHowToGetHeader, howHeaderTop);
    const float howTop = howHeaderTop - headerHeight - kGap;
    const float hG = layText(howToGet, base.Textbelowtheitem, x, howTop);
    float hP = 0;
    float headers = 2 * headerHeight;
    const bool price = base.Price.has_value();
    if (price) {
        const float priceHeaderTop = howTop - hG - kGap;
        headerCopy(header, kPriceHeader, priceHeaderTop);
        // The price text borrows a clone of the how-to-get widget; layText then gives it its own
        // place and text.
        engine::Ref<engine::Node> priceText = howToGet->clone();
        howToGet->getParent()->addChild(priceText.get(), howToGet->getLocalZOrder());
        hP = layText(priceText.get(), *base.Price, x, priceHeaderTop - headerHeight - kGap);
        headers += headerHeight;
    }
    // Texts of 60 and 40 with headers of 30 and no price give 115 + 60 + 40 + 60 + 30 = 305. A
    // price text of 20 adds 20 + 30 + 10, for 365.
    const float height = kFrameBase + hD + hG + hP + headers + kFrameFoot + (price ? kPriceExtra : 0);
    engine::Node* parent = holder->getParent();
    const float frameTop = holder->getPositionY() + holder->getContentSize().height + kFrameAboveHolder;
    engine::Ref<engine::Scale9Sprite> frame = engine::Scale9Sprite::create(kFramePicture, kFrameInsets);
    frame->setPreferredSize({kFrameWidth, height});
    // Anchored at the top left, so a taller frame grows downward while its top edge stays just
    // above the icon holder.
    frame->setAnchorPoint({0, 1});
    frame->setPosition(0, frameTop);
    frame->setTag(kTipFrameTag);
    parent->addChild(frame.get(), -2);
    engine::Ref<engine::Scale9Sprite> panel = engine::Scale9Sprite::create(kPanelPicture, kPanelInsets);
    // Leaves 10 units of frame on each side; at a frame height of 305 the panel is 190 high.
    panel->setPreferredSize({kFrameWidth - 20, height - kFrameBase});
    panel->setAnchorPoint({0, 1});
    panel->setPosition(10, firstTop + kGap);
    panel->setTag(kTipPanelTag);
    parent->addChild(panel.get(), -1);
    return height;
}

// The buttons that apply, in slot order from slot 1 without gaps.
void layButtons(float frameHeight) {
    engine::Layout* column = tip().column;
    if (!column) return;
    // The column stands at the frame's right edge and sinks as the frame grows: a height of 305
    // gives y = -185.
    column->setPosition(kFrameWidth, 120 - frameHeight);
    // The slot positions are all read before a button moves, or later slots would take positions
    // already changed. A missing button leaves a 0, so that the indexes still match.
    std::vector<float> slots;
    for (int tag : kSlotOrder) {
        engine::Node* button = FindWidByTag(column, tag);
        slots.push_back(button ? button->getPositionY() : 0);
        // Hidden up front, so that the early returns below leave no button showing.
        if (button) button->setVisible(false);
    }
    tip().buttons.clear();
    if (tip().noButtons.has_value()) return;
    const Item_Data* entry = bagEntry();
    const Item_Base_Data* base = entry ? entry->Attribute() : nullptr;
    if (!base) return;
    const bool use = usable(*base) && base->dwType != ITEM_TYPE.ITEM_TYPE_COMPOSE;
    // A sellable, usable, batch-usable stack of 5 gets Sell, Use, Batch use and Split in slots 1
    // to 4. Use and Compose exclude each other, so no more than four of the six slots are taken.
    if (base->bCanSale == 1) tip().buttons.push_back(kTipSell);
    if (use) tip().buttons.push_back(kTipUse);
    if (base->dwType == ITEM_TYPE.ITEM_TYPE_COMPOSE) tip().buttons.push_back(kTipCompose);
    if (base->btBatchUse == 1 && use) tip().buttons.push_back(kTipBatchUse);
    if (entry->dwCount > 1) tip().buttons.push_back(kTipSplit);
    for (size_t i = 0; i < tip().buttons.size(); ++i) {
        engine::Node* button = FindWidByTag(column, tip().buttons[i]);
        if (!button) continue;
        button->setPositionY(slots[i]);
        button->setVisible(true);
    }
}

void closeBoth() {
    CloseUI_BagWnd();
    CloseUI_ItemInfoView();
}

// The special routes of the use button; true when one matched.
bool specialUse(const Item_Data& item, const Item_Base_Data& base) {
    // True means that the tap is dealt with, even when a level or lock check below let nothing
    // open; onUse then stops before its own level and potion checks.
    const int64_t t = item.dwBaseID;
    BagRoutes& routes = bagRoutes();
    // Covers 16000161 to 16000185; the lower bound itself is excluded.
    if (t > 16000160 && t <= 16000185) {
        closeBoth();
        PushUI(routes.superEquipMain());
    } else if (t == 16000102) {
        closeBoth();
        send_msg(make_cmd(28, 183));
    } else if (t == 11105) {
        closeBoth();
        PushUI(routes.fuBenEnter("藏宝阁"));
    } else if (t == 11107) {
        closeBoth();
        PushUI(routes.faBaoLottery());
    } else if (t == 5301364) {
        // This branch only sends the query and leaves the tip and the bag open.
        netData::stQueryGetBossInfo m;
        send_msg(make_cmd(2, 24), m);
    } else if (t == 5301365) {
        CloseUI_ItemInfoView();
        routes.closeBagView();
        CloseUI_BagWnd();
        PushUI(routes.fuBenHub());
    } else if (t == 16000061 || t == 16000062) {
        // The level has to be tested here because onUse does not reach its own test for these
        // templates. A refusal keeps the tip open.
        if (mainRoleLevel() >= base.dwNeedLevel) {
            CloseUI_ItemInfoView();
            PushUI(routes.findTreasure(t == 16000061 ? 1 : 2));
        } else {
            pushMsg(kTreasureLevelMsg);
        }
    } else if (t >= 10110 && t <= 10112) {
        if (!routes.functionLocked(11)) {
            closeBoth();
            PushUI(routes.equipDevelop("洗练"));
        }
    } else {
        return false;
    }
    return true;
}

// A potion whose kind of recovery is full: its message; true when nothing may be sent.
bool potionRefused(int64_t templateId) {
    const DataTable* medicine = findDataTable("mydb_Medicine_tbl");
    const DataRow* row = medicine ? medicine->row(templateId) : nullptr;
    const Actor_Attribute* role = mainRole();
    // Without a medicine row or a main role there is nothing to compare, so the use goes ahead.
    if (!row || !role) return false;
    const int64_t kind = row->integer("nAttrType");
    // Kinds 4 and 5 are judged by the amounts per tick, other kinds by the totals.
    const bool perTick = kind == 4 || kind == 5;
    const double hp = row->number(perTick ? "nPerHP" : "nTotalAddHp");
    const double mp = row->number(perTick ? "nPerMP" : "nTotalAddMp");
    const bool hpFull = role->HP.value_or(0) >= role->HPMax;
    const bool mpFull = role->MP >= role->MPMax;
    // A potion of 500 HP and 0 MP is refused at full HP. One that restores both is refused only
    // when both are full: with HP full and MP short it is still sent.
    if (hp > 0 && mp < 1 && hpFull) {
        pushMsg(kHpFullMsg);
    } else if (mp > 0 && hp < 1 && mpFull) {
        pushMsg(kMpFullMsg);
    } else if (hp > 0 && mp > 0 && hpFull && mpFull) {
        pushMsg(kBothFullMsg);
    } else {
        return false;
    }
    return true;
}

// The bag entry of the shown id for a button's action, with its template row; null, with a
// debug line, once the item has left the bag.
Item_Data* entryFor(const char* action) {
    Item_Data* item = bagEntry();
    if (item && item->Attribute()) return item;
    engine::logDebug(kTag, "item tip: ", action, " of ", tip().id, ", no longer in the bag");
    return nullptr;
}

void onUse() {
    Item_Data* item = entryFor("use");
    if (!item) return;
    const Item_Base_Data* base = item->Attribute();
    if (specialUse(*item, *base)) return;
    const int64_t id = item->id;
    const int64_t templateId = item->dwBaseID;
    // A single unit or a staged gift box closes the tip, while a stack of 2 or more keeps it open
    // for another use. This precedes the checks, so a single item refused for its level has
    // already closed its tip. item and base stay valid, as they belong to the store and the table.
    if (isStagedGiftBox(templateId) || item->dwCount < 2) CloseUI_ItemInfoView();
    if (base->dwNeedLevel > mainRoleLevel()) {
        pushFilled(kLevelTooLowMsg, {std::to_string(base->dwNeedLevel)});
        return;
    }
    if (potionRefused(templateId)) return;
    sendMsg_UseItem(id);
}

void onSplit() {
    Item_Data* item = entryFor("split");
    if (!item) return;
    // A copy, so the route gets the fields as they stand now even if the stored record is replaced
    // while the screen opens.
    const Item_Data copy = *item;
    PushUI(bagRoutes().itemSplit(copy));
    CloseUI_ItemInfoView();
}

void onBatchUse() {
    Item_Data* item = entryFor("batch use");
    if (!item) return;
    const Item_Base_Data* base = item->Attribute();
    // Tested before the tip closes, unlike in onUse, so a refusal leaves the tip on screen.
    if (base->dwNeedLevel > mainRoleLevel()) {
        pushFilled(kLevelTooLowMsg, {std::to_string(base->dwNeedLevel)});
        return;
    }
    const int64_t id = item->id;
    CloseUI_ItemInfoView();
    PushUI(bagRoutes().batchUse(id));
}

void onCompose() {
    // Unlike use and split, an item that has left the bag ends this without a log line, and no
    // template row is required.
    Item_Data* item = bagEntry();
    if (!item) return;
    const int64_t templateId = item->dwBaseID;
    PushUI(bagRoutes().compose(templateId));
    CloseUI_ItemInfoView();
}

void onSell() {
    Item_Data* item = bagEntry();
    if (!item) return;
    const int64_t id = item->id;
    // Quality 3 and above asks for confirmation first; 2 and below goes straight to the sell hook,
    // which does nothing until one is installed.
    if (item->quality() > 2) {
        PushUI(bagRoutes().sellConfirm(id));
    } else {
        itemStoreHooks().sellItem(id);
    }
    CloseUI_ItemInfoView();
}

void bindButton(engine::Layout* column, int tag, void (*action)()) {
    if (auto* button = dynamic_cast<engine::Widget*>(FindWidByTag(column, tag))) {
        ScreenSlot::bindTap(button, action, {.enableTouch = true});
    } else {
        // A missing button is logged and the others are still bound.
        engine::logError(kTag, "layout \"", kItemTipButtonsLayout, "\" has no button ", tag);
    }
}

void addCloseLayer(engine::Node* root) {
    // A square centred on the tip's origin and far larger than the frame, so that a tap beside the
    // tip closes it.
    engine::Ref<engine::Layout> layer = engine::Layout::create({kCloseLayerSide, kCloseLayerSide});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(0, 0);
    layer->setTag(kTipCloseLayerTag);
    ScreenSlot::bindTap(layer.get(), CloseUI_ItemInfoView, {.enableTouch = true});
    root->addChild(layer.get(), kCloseLayerZ);
}

}  // namespace

// Returned by reference, so a feature installs its equipment tip by assigning over the defaults,
// which log and return null.
EquipmentTipRoute& equipmentTipRoute() {
    static EquipmentTipRoute route = leastRoute();
    return route;
}

void resetEquipmentTipRoute() { equipmentTipRoute() = leastRoute(); }

engine::Node* UI_ItemInfoView(int64_t id, bool templateMode, std::optional<bool> noButtons,
                              std::optional<int> tagMode, bool showSellMark,
                              const Item_Data* externalRecord) {
    engine::logInfo(kTag, "item tip: ", id, templateMode ? " (template)" : " (item)");
    // Happens before the lookup, so the old tip is gone even when the new one cannot be shown and
    // null is returned.
    CloseUI_ItemInfoView();
    const Item_Base_Data* base = nullptr;
    if (templateMode) {
        base = findItemBase(id);
    } else if (externalRecord) {
        base = externalRecord->Attribute();
    } else if (const Item_Data* stored = Item_GetItem(id, true, true)) {
        base = stored->Attribute();
    }
    if (!base) {
        engine::logWarn(kTag, "item tip: ", id, " is neither found nor has a template row");
        return nullptr;
    }
    if (base->dwType == ITEM_TYPE.ITEM_TYPE_GEMSTONE) {
        // Gems and god weapons leave before the page opens, so TipState does not describe them and
        // itemTipButtons stays empty.
        return bagRoutes().gemTip(id, templateMode, noButtons, externalRecord);
    }
    if (base->dwType == ITEM_TYPE.ITEM_TYPE_GODWEAPON) return bagRoutes().godWeaponTip(id, noButtons);
    engine::Node* root = page().open("the item tip does not open");
    if (!root) return nullptr;
    TipState& s = tip();
    s = TipState{};
    s.id = id;
    s.templateMode = templateMode;
    s.noButtons = noButtons;
    s.tagMode = tagMode;
    s.sellMark = showSellMark;
    if (!templateMode && externalRecord) s.record = *externalRecord;
    if (engine::Ref<engine::Layout> column = LoadUI(kItemTipButtonsLayout)) {
        bindButton(column.get(), kTipUse, onUse);
        bindButton(column.get(), kTipSell, onSell);
        bindButton(column.get(), kTipCompose, onCompose);
        bindButton(column.get(), kTipBatchUse, onBatchUse);
        bindButton(column.get(), kTipSplit, onSplit);
        root->addChild(column.get(), kColumnZ);
        // Hidden as a whole, since layButtons, which hides the buttons one by one, does not run in
        // template mode.
        if (templateMode) column->setVisible(false);
        // Must be set before InitUI_ItemInfoView, whose layButtons does nothing without a column.
        s.column = column.get();
    } else {
        engine::logError(kTag, "layout \"", kItemTipButtonsLayout, "\" is missing; no buttons");
    }
    InitUI_ItemInfoView();
    addCloseLayer(root);
    // Has to follow the layout, which sets frameHeight: a height of 305 gives y = 208 + 152.5 =
    // 360.5. x centres the frame alone, and the column stands to its right.
    root->setPosition((visibleSize.width - kFrameWidth) / 2, 208 + s.frameHeight / 2);
    return root;
}

// Adds a new cell, frame and panel on each run, so it belongs once to each opening;
// UpdateUI_ItemInfoView serves later changes.
void InitUI_ItemInfoView() {
    if (!page().isOpen()) return;
    const Item_Base_Data* base = shownBase();
    if (!base) return;
    const Item_Data* record = shownRecord();
    if (engine::Node* holder = page().find(kTipIconHolder)) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->isCanSell = tip().sellMark;
        if (tip().templateMode) {
            cell->setItem(tip().id);
        } else if (tip().record) {
            // A lent record may come with id 0; the cell then shows it by its template id.
            cell->setItem(tip().id != 0 ? tip().id : tip().record->dwBaseID);
        } else {
            cell->setItem(tip().id);
        }
        cell->setLockVisible(false);
        holder->addChild(cell.get());
    }
    fillTexts(*base, record);
    tip().frameHeight = fillSections(*base);
    if (!tip().templateMode) layButtons(tip().frameHeight);
}

// Refreshes the icon cell alone; texts, frame and buttons stay as built. Template and record tips
// do not follow the store, and items of another class than Type_Item are skipped.
void UpdateUI_ItemInfoView() {
    if (!page().isOpen() || tip().templateMode || tip().record) return;
    const Item_Data* item = Item_GetItem(tip().id, true, true);
    if (!item || Item_GetItemTypeById(item->id) != g_ItemType.Type_Item) return;
    engine::Node* holder = page().find(kTipIconHolder);
    if (auto* cell = holder ? dynamic_cast<CBagCell*>(holder->getChildByName("sender")) : nullptr) {
        cell->setItem(item->id);
    }
}

void CloseUI_ItemInfoView() {
    if (!page().isOpen()) return;
    // Dropped before the page closes, so the pointer does not outlast the column.
    tip().column = nullptr;
    tip().frameHeight = 0;
    page().close();
}

engine::Node* getItemInfoViewNode() { return page().root(); }

float itemTipFrameHeight() { return page().isOpen() ? tip().frameHeight : 0; }

// The list keeps its entries after a close; the open check is what makes the answer empty.
std::vector<int> itemTipButtons() { return page().isOpen() ? tip().buttons : std::vector<int>{}; }

void g_Item_ClickEvent(int64_t id, bool showSellMark, std::optional<bool> noButtons) {
    // Searches the warehouse too, and a miss is logged by the lookup.
    const Item_Data* item = Item_GetItem(id, true);
    if (!item) return;
    if (!item->Attribute()) {
        engine::logWarn(kTag, "item ", id, ": no template row, no tip");
        return;
    }
    if (Item_GetItemTypeById(id) == g_ItemType.Type_Equip) {
        // This route takes a plain yes or no, so an absent noButtons becomes false, while the
        // plain tip keeps absent and false apart.
        PushUI(equipmentTipRoute().item(*item, noButtons.value_or(false), showSellMark));
    } else {
        PushUI(UI_ItemInfoView(id, false, noButtons, std::nullopt, showSellMark));
    }
}

void Item_ClickEvent_Model(int64_t templateId) {
    const Item_Base_Data* base = findItemBase(templateId);
    if (!base) {
        engine::logWarn(kTag, "item tip: template ", templateId,
                        " is not in mydb_item_base_tbl; nothing opens");
        return;
    }
    // The template's class alone picks the tip; the plain one opens in template mode and so
    // without buttons.
    if (modelOpensEquipmentTip(base->dwType)) {
        PushUI(equipmentTipRoute().model(templateId));
    } else {
        PushUI(UI_ItemInfoView(templateId, true));
    }
}

}  // namespace client
