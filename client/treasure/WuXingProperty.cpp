/*
 * Shows five treasure slots with their summed attributes, bagua state and attached skills, and
 * runs two dialogs beside them: a quick bag of candidates for one slot and a preview of the bagua
 * texts. An update reads the shared treasure data and redraws the screen in four passes; the
 * attribute pass must run before the bagua pass, which reads the flag and the hint it leaves. An
 * empty slot gets a pulsing add icon whose tap leads to the quick bag. Screen slots and state sit
 * in function-local statics, so they outlast a closed screen and have to be cleared explicitly.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "client/effects/NodeLooks.h"
#include "client/equip/EquipCalls.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/BagCell.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemDefs.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillTable.h"
#include "client/treasure/GrowthParts.h"
#include "client/treasure/TreasureScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
// At a step of 4, a single icon climbs from 0 to 255 in 64 ticks, about 3.2 seconds at this
// interval, and takes as long to fade back.
constexpr double kBlinkInterval = 0.05;
constexpr int kBlinkStep = 4;
constexpr float kBaGuaWidth = 198;
constexpr float kAttachWidth = 409;

// Created on first use, so no static initialisation order is involved; the passes, the timers and
// the public calls all reach the same slot through this function.
ScreenSlot& page() {
    static ScreenSlot slot(kWuXingPropertyLayout, wuXingSlotOptions(kWuXingPropertyLayout));
    return slot;
}

ScreenSlot& bag() {
    static ScreenSlot slot(kWuXingBagLayout, wuXingSlotOptions(kWuXingBagLayout));
    return slot;
}

ScreenSlot& preview() {
    static ScreenSlot slot(kWuXingPreviewLayout, wuXingSlotOptions(kWuXingPreviewLayout));
    return slot;
}

struct State {
    // Ids of the timers running for the add icons of the current draw; slotsPass fills the list
    // and deleteBlinkTimers empties it.
    std::vector<int> timers;
    // Written by attributesPass and read by baGuaPass within the same update: without attributes
    // the set does not count as complete.
    bool attrsEmpty = false;
    // Counts update requests, including those that arrive while the screen is closed.
    int updates = 0;
    // The shared blink of the add icons, kept for the run.
    int blinkValue = 0;
    // Signed: positive while the icons brighten, negative while they fade. blink() flips it at
    // both ends.
    int blinkStep = kBlinkStep;
};

State& state() {
    static State s;
    return s;
}

struct BagState {
    // The 1-based slot the quick bag was opened for, kept so that an update can fetch the
    // candidates for the same slot again.
    int slot = 0;
    ItemList candidates;
    std::unique_ptr<CBagPackage> grid;
};

// The grid holds list views of the quick bag: it goes with the frame's reset and the exit.
BagState& bagState() {
    static BagState s;
    static ReleaseHook hook([] { s.grid.reset(); });
    return s;
}

// May be null, so the callers test the pointer before they draw or open anything.
CWuXingData* data() { return WuXingDataManage.get(); }

// The rich text of text laid out in a box `width` wide and as high as the text.
engine::Ref<engine::Layout> richBox(const std::string& text, float width) {
    engine::Ref<engine::Layout> box = engine::Layout::create(engine::Size{width, 0});
    // The text is laid out at y 0 because its height is known only afterwards. The box then takes
    // that height and the text container moves up to it, which gives the same start at the top
    // edge that attachPass gets by passing the area's height directly. If the layout yields
    // nothing, the height stays 0.
    const std::optional<RichTextLayout> laid = MMR_EditRichText_Plus(box.get(), text, "", 0, 0, width);
    const float height = laid ? laid->height : 0;
    box->setContentSize({width, height});
    if (engine::Node* container = box->getChildByTag(kRichTextContainerTag)) {
        container->setPosition(0, height);
    }
    return box;
}

void show(int tag, bool shown) {
    if (engine::Node* node = page().need(tag)) node->setVisible(shown);
}

// A node that is not found counts as hidden.
bool isShown(int tag) {
    engine::Node* node = page().find(tag);
    return node && node->isVisible();
}

// Clearing the list along with the timers keeps a second call from deleting the same ids again.
void deleteBlinkTimers() {
    for (int id : state().timers) page().deleteTimer(id);
    state().timers.clear();
}

// One step of the shared blink, applied to one add icon.
void blink(engine::Node* icon) {
    State& s = state();
    // The value is shared, so each running icon timer moves it on: with three empty slots it
    // advances 12 per interval. Clamping before the turn keeps it inside 0 to 255; from 252 the
    // next step would give 256, which becomes 255 with the direction reversed.
    s.blinkValue += s.blinkStep;
    if (s.blinkValue >= 255) {
        s.blinkValue = 255;
        s.blinkStep = -kBlinkStep;
    } else if (s.blinkValue <= 0) {
        s.blinkValue = 0;
        s.blinkStep = kBlinkStep;
    }
    icon->setOpacity(s.blinkValue);
}

// The tap carries only an id, so the record is looked up at tap time; an item that has gone by
// then gives a log line instead of a tip.
void openTip(int64_t itemId) {
    Item_Data* record = Item_GetItem(itemId, true, true);
    if (!record) {
        engine::logWarn(kTag, "worn treasure ", itemId, " is not in the item store; no tip");
        return;
    }
    PushUI(UI_EquipmentInfoNew_Item(*record));
}

void slotsPass(const CWuXingData::Slots& slots) {
    // The old timers go first, because the loop below removes the icons they drive and starts a
    // new timer for each empty slot.
    deleteBlinkTimers();
    for (int i = 1; i <= 5; ++i) {
        auto* holder = page().need<engine::Widget>(kWuXingHolder + i);
        if (!holder) continue;
        holder->removeAllChildren();
        // Tags and slot numbers run from 1 to 5 while the array starts at 0, so slot 5 is read
        // from index 4.
        const WuXing_Slot_Data& slot = slots[static_cast<size_t>(i - 1)];
        const engine::Size size = holder->getContentSize();
        // An _id of 0 marks an empty slot; other values mean a treasure is worn and its bag cell
        // is drawn.
        if (slot._id != 0) {
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setItem(slot.i64ItemID);
            cell->setPosition((size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2);
            holder->addChild(cell.get());
            // The id is copied for the tap handler, so the handler does not refer to the slot
            // data, which may have changed by the time of the tap.
            const int64_t id = slot.i64ItemID;
            ScreenSlot::bindTap(cell.get(), [id] { openTip(id); }, {.enableTouch = true});
            holder->setOpacity(0);
            show(kWuXingMarker + i, true);
            continue;
        }
        holder->setOpacity(255);
        engine::Ref<engine::ImageView> add = engine::ImageView::create(kWuXingAddIconImage);
        add->setTag(kWuXingAddIcon);
        add->setAnchorPoint({0.5f, 0.5f});
        add->setPosition(size.width / 2, size.height / 2);
        // Starts at the current shared value, so a redraw in the middle of a pulse does not make
        // the icon jump.
        add->setOpacity(state().blinkValue);
        holder->addChild(add.get());
        ScreenSlot::bindTap(add.get(), [i] { g_openZhiBaoBag(i); }, {.enableTouch = true});
        // The timer holds a handle instead of a pointer: once the icon is gone the handle yields
        // null and the tick does nothing.
        engine::NodeHandle icon(add.get());
        state().timers.push_back(page().timer(
            [icon](double) {
                if (engine::Node* node = icon.get()) blink(node);
            },
            kBlinkInterval, std::nullopt, "透明度"));
    }
}

void attributesPass(const CWuXingData& d) {
    // Both hints are hidden and the panel shown before anything is decided, so a previous update
    // leaves no trace; the end of this pass and baGuaPass then change what applies.
    show(kWuXingNoAttrHint, false);
    show(kWuXingSetHint, false);
    show(kWuXingAttrPanel, true);
    // Values are added up per attribute code, from the worn treasures first and then from the
    // whole equipment. If code 19 comes in as 30 and again as 20, the list shows one line for 50.
    PreciousAttrs attrs;
    for (const WuXing_Slot_Data& slot : d.WuXing) {
        if (slot._id == 0) continue;
        for (const auto& [code, value] : d.getLingYunPropertyList(slot.i64ItemID)) attrs[code] += value;
    }
    for (const auto& [code, value] : d.getEquipPreciousAllProperty()) attrs[code] += value;
    auto* list = page().need<engine::ListView>(kWuXingAttrList);
    if (list) {
        list->removeAllItems();
        for (const auto& [code, value] : attrs) {
            engine::Ref<CWuXingCell1> cell = CWuXingCell1::create();
            cell->init(code, value);
            list->pushBackCustomItem(cell.get());
        }
        // The lines start at the top of the list, not where the previous pass left it.
        list->refreshView();
        list->jumpToTop();
    }
    // Set even when the list widget is missing, since baGuaPass depends on it.
    state().attrsEmpty = attrs.empty();
    if (attrs.empty()) {
        show(kWuXingAttrPanel, false);
        show(kWuXingNoAttrHint, true);
    }
}

// The level of the last bagua status the main role carries, if any.
std::optional<int64_t> baGuaLevel() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Buff) return std::nullopt;
    std::optional<int64_t> level;
    // The loop runs to the end without a break, so of several matching statuses the later one
    // overwrites the earlier.
    for (const Actor_Buff_Data& buff : *role->Buff) {
        if (buff.statusid == kBaGuaStatusId) level = buff.lev;
    }
    return level;
}

void baGuaPass(const CWuXingData& d) {
    auto* list = page().need<engine::ListView>(kWuXingBaGuaList);
    if (list) list->removeAllItems();
    show(kWuXingBaGuaBase, false);
    show(kWuXingBaGuaLit, false);
    show(kWuXingSetHint, false);
    show(kWuXingAttrPanel, true);
    // The set is complete when there are attributes and all five slots hold an item id; a single
    // empty slot is enough to clear the flag.
    bool complete = !state().attrsEmpty;
    bool anyWorn = false;
    int64_t lowest = 0;
    for (const WuXing_Slot_Data& slot : d.WuXing) {
        if (slot.i64ItemID == 0) complete = false;
        if (slot._id == 0) continue;
        // The first worn treasure seeds the minimum, so the initial 0 never takes part. Worn
        // qualities 4, 3 and 5 give 3, and the lit bagua takes the colour of its weakest piece.
        lowest = anyWorn ? std::min(lowest, slot._quality) : slot._quality;
        anyWorn = true;
    }
    if (!complete) {
        // The hint about missing attributes takes precedence: when attributesPass has put it up,
        // the panel opened above is hidden again and the set hint stays off.
        if (isShown(kWuXingNoAttrHint)) {
            show(kWuXingAttrPanel, false);
            show(kWuXingSetHint, false);
        } else {
            show(kWuXingSetHint, true);
        }
    }
    if (anyWorn) show(kWuXingBaGuaBase, true);
    if (complete) {
        if (engine::Node* lit = page().need(kWuXingBaGuaLit)) {
            lit->setVisible(true);
            lit->setColor(preciousQualityColor(lowest));
            FUN_Shader_Shine(lit);
        }
    }
    const std::optional<int64_t> level = baGuaLevel();
    if (!level || !list) return;
    // The text is found in two steps: status id and level lead to a row of the status table, and
    // that row's own "level" field is the key into the description table. A gap at either step
    // ends in the log line below, with the list left empty.
    const std::optional<int64_t> key = FindBuffIndexByIDandLevel(kBaGuaStatusId, *level);
    const DataRow* status = key ? buffRowByKey(*key) : nullptr;
    const DataTable* desc = findDataTable(kPreciousDescTable);
    const DataRow* row = status && desc ? desc->row(status->integer("level")) : nullptr;
    if (!row) {
        engine::logDebug(kTag, "no bagua text for level ", *level);
        return;
    }
    list->pushBackCustomItem(richBox(row->text("desc"), kBaGuaWidth).get());
    list->refreshView();
    list->jumpToTop();
}

}  // namespace

// Yields an empty string without a skill, so attachPass can place the result in its line without a
// test.
std::string wuXingSkillLine(const PreciousSkill& skill) {
    if (!skill) return {};
    return "</F0,18," + std::string(g_rich_color.PaleGold) + ",noneF/>" + preciousSkillText(*skill.row);
}

namespace {

void attachPass(const CWuXingData& d) {
    // Holds pointers into the treasure data, which stay good because the data is only read during
    // this pass.
    std::vector<const WuXing_Slot_Data*> attached;
    for (const WuXing_Slot_Data& slot : d.WuXing) {
        if (slot._isAttached == 1) attached.push_back(&slot);
    }
    // Hidden up front, because the loop turns an icon on only for an attached treasure that has a
    // skill.
    show(kWuXingSkillIcon1, false);
    show(kWuXingSkillIcon2, false);
    std::array<std::string, 4> lines;
    // At most two attached treasures are drawn, in slot order. Each fills a pair of lines, title
    // then skill: the first uses 0 and 1, the second 2 and 3, and unused lines stay empty.
    for (size_t k = 0; k < 2 && k < attached.size(); ++k) {
        const WuXing_Slot_Data& slot = *attached[k];
        const PreciousSkill skill = d.getSkill(slot.i64ItemID);
        lines[k * 2] = wuXingSlotTitle(slot);
        lines[k * 2 + 1] = wuXingSkillLine(skill);
        // The title is already stored, so a treasure without a skill still shows its name, with no
        // icon.
        if (!skill) continue;
        const int iconTag = k == 0 ? kWuXingSkillIcon1 : kWuXingSkillIcon2;
        if (auto* icon = page().need<engine::ImageView>(iconTag)) {
            icon->loadTexture(preciousSkillIcon(*skill.row));
            icon->setVisible(true);
        }
    }
    if (auto* power = page().need<engine::Text>(kWuXingPower)) {
        power->setString(std::to_string(d.getTotalWuXingAtkValue()));
    }
    show(kWuXingNoneAttachedHint, attached.empty());
    show(kWuXingOneAttachedHint, attached.size() == 1);
    if (engine::Node* area = page().need(kWuXingAttachText)) {
        MMR_EditRichText_Plus(area, lines[0] + "\n" + lines[1] + "\n" + lines[2] + "\n" + lines[3],
                              "", 0, area->getContentSize().height, kAttachWidth);
    }
}

void attachButton() {
    const CWuXingData* d = data();
    const bool anyWorn = d && std::any_of(d->WuXing.begin(), d->WuXing.end(),
                                          [](const WuXing_Slot_Data& s) { return s._id != 0; });
    // Missing treasure data is treated like five empty slots: a message appears instead of the
    // skill dialog.
    if (!anyWorn) {
        pushMsg(kWuXingNothingWornMsg);
        return;
    }
    PushUI(UI_WuXing_Skill());
}

// The quick bag's and the chooser's catcher: full-screen, transparent, touchable, under the
// dialog's own widgets; its tap shows the message, when there is one.
void addCatcher(engine::Node* root, std::optional<int> message) {
    engine::Ref<engine::ImageView> catcher = engine::ImageView::create(kWuXingCatcherImage);
    // A placeholder image gets a fixed size so that the scaling below has something to work with.
    // On a visible width of 1280, a width of 960 is scaled by about 1.33 and the height of 640
    // grows to about 853.
    if (catcher->isPlaceholder()) catcher->setContentSize({960, 640});
    const engine::Size size = catcher->getContentSize();
    // Guards the division: an image without a width keeps its scale.
    if (size.width > 0) catcher->setScale(visibleSize.width / size.width);
    catcher->setAnchorPoint({0.5f, 0.5f});
    // The root's offset is subtracted because the position is relative to the root, while the
    // centre is meant for the visible area.
    catcher->setPosition(visibleSize.width / 2 - rootOffset(), visibleSize.height / 2);
    catcher->setOpacity(0);
    catcher->setTag(kWuXingCatcher);
    root->addChild(catcher.get(), -1);
    ScreenSlot::bindTap(
        catcher.get(), [message] { if (message) pushMsg(*message); }, {.enableTouch = true});
}

}  // namespace

// Gives the screens that use it one log tag and a missing-widget line that names their own layout,
// so a log entry can be traced to its screen.
SlotOptions wuXingSlotOptions(const char* layout) {
    return {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(layout, "widget")};
}

void addWuXingCatcher(engine::Node* root, std::optional<int> message) { addCatcher(root, message); }

// Builds the name in its quality colour, two spaces, then the order in light red, such as "3阶" for
// an _nOrder of 3. The name is escaped so that its characters are not read as markup; the tags
// around it must stay unescaped.
std::string wuXingSlotTitle(const WuXing_Slot_Data& slot) {
    return "</F1,20," + preciousRichQualityColor(slot._quality) + ",noneF/>" +
           RichText_Escape(slot._name) + "  </F1,20," + std::string(g_rich_color.LightRed) +
           ",noneF/>" + std::to_string(slot._nOrder) + "阶";
}

// Slots tab.

engine::Node* UI_WuXing_Property() {
    // A second request while the screen is open returns null and leaves the open screen as it is.
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the treasure slots do not open");
    if (!root) return nullptr;
    page().onTap(kWuXingPreviewButton, [] { PushUI(UI_WuXing_Preview()); });
    page().onTap(kWuXingAttachButton, attachButton);
    // The flags and timer ids of an earlier opening are dropped before the first update, while the
    // blink value and direction are kept.
    state().timers.clear();
    state().attrsEmpty = false;
    InitUI_WuXing_Property();
    UpdateUI_WuXing_Property();
    return root;
}

void InitUI_WuXing_Property() { show(kWuXingOneAttachedHint, false); }

void UpdateUI_WuXing_Property() {
    // Counted before the open check, so the counter records requests, not redraws.
    ++state().updates;
    if (!page().isOpen()) return;
    const CWuXingData* d = data();
    if (!d) {
        engine::logWarn(kTag, "the treasure slots have no treasure data to show");
        return;
    }
    slotsPass(d->WuXing);
    // Must stay ahead of baGuaPass, which reads attrsEmpty and the visibility of the hint set
    // here.
    attributesPass(*d);
    baGuaPass(*d);
    attachPass(*d);
}

void CloseUI_WuXing_Property() {
    if (!page().isOpen()) return;
    // The timers are deleted while the page they were started on is still open, and the quick bag
    // closes with it, as it serves a slot of this screen.
    deleteBlinkTimers();
    CloseUI_WuXing_BagPutOn();
    page().close();
}

void SetVisibleUI_WuXing_Property(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Property() { return page().visible(); }

void g_openZhiBaoBag(int slot) {
    if (!page().isOpen()) return;
    const CWuXingData* d = data();
    if (!d) return;
    // This check has to come before the array access below, which uses slot - 1.
    if (slot < 1 || slot > 5) {
        engine::logWarn(kTag, "no treasure slot ", slot, "; no quick bag");
        return;
    }
    if (d->getEquipPreciousFromBagByType(slot).empty()) {
        const std::string element = preciousElementName(slot);
        // An empty slot gets the table message with the element name filled in; a worn one gets a
        // text saying there is no replacement. Either way the quick bag stays closed and
        // g_Btn_49022_Click is called.
        if (d->WuXing[static_cast<size_t>(slot - 1)]._id == 0) {
            const SysMsgRow* row = findSysMsgRow(kWuXingNoCandidateMsg);
            pushMsg(kWuXingNoCandidateMsg, fillPlaceholders(row ? row->CONTENT : "", {element}));
        } else {
            pushMsg(kWuXingNoCandidateMsg, "没有可替换的" + element + "属性至宝");
        }
        g_Btn_49022_Click();
        return;
    }
    PushUI(UI_WuXing_BagPutOn(slot));
}

int wuXingPropertyUpdates() { return state().updates; }

void resetTreasureScreens() { state().updates = 0; }

int wuXingBlinkValue() { return state().blinkValue; }

int wuXingBlinkStep() { return state().blinkStep; }

void resetWuXingPropertyState() {
    state() = State{};
    // The grid goes first, because the assignment below would replace the candidate list before it
    // released the grid.
    bagState().grid.reset();
    bagState() = BagState{};
}

// Quick bag.

engine::Node* UI_WuXing_BagPutOn(std::optional<int> slot) {
    // No slot means nothing to list, so the dialog does not open. The number is not range-checked
    // here; g_openZhiBaoBag does that and also turns away slots without candidates.
    if (bag().isOpen() || !slot) return nullptr;
    const CWuXingData* d = data();
    if (!d) return nullptr;
    engine::Node* root = bag().open("the quick bag does not open");
    if (!root) return nullptr;
    bag().onTap(kWuXingBagClose, CloseUI_WuXing_BagPutOn);
    BagState& s = bagState();
    s.slot = *slot;
    s.candidates = d->getEquipPreciousFromBagByType(*slot);
    if (auto* grid = bag().need<engine::Widget>(kWuXingBagGrid)) {
        s.grid = std::make_unique<CBagPackage>();
        s.grid->setClickType(false);
        s.grid->init(grid, s.candidates, nullptr, true);
    }
    if (auto* hint = bag().need<engine::Text>(kWuXingBagHint)) {
        hint->setString("已拥有" + preciousElementName(*slot) + "属性至宝，点击下方至宝进行镶嵌");
    }
    addCatcher(root, kWuXingBagOutsideMsg);
    return root;
}

void UpdateUI_WuXing_BagPutOn() {
    if (!bag().isOpen()) return;
    BagState& s = bagState();
    const CWuXingData* d = data();
    s.candidates = d ? d->getEquipPreciousFromBagByType(s.slot) : ItemList{};
    // When the last candidate has gone, the dialog closes itself instead of showing an empty grid.
    if (s.candidates.empty()) {
        CloseUI_WuXing_BagPutOn();
        return;
    }
    if (s.grid) s.grid->updateItemList(s.candidates, bag().find<engine::Widget>(kWuXingBagGrid));
}

void CloseUI_WuXing_BagPutOn() {
    if (!bag().isOpen()) return;
    // The grid is built on a widget of this dialog, so it is released before the dialog closes.
    bagState().grid.reset();
    bagState().candidates.clear();
    bag().close();
}

void SetVisibleUI_WuXing_BagPutOn(bool visible) { bag().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_BagPutOn() { return bag().visible(); }

engine::Node* getWuXingBagPutOnNode() { return bag().root(); }

std::vector<int64_t> wuXingBagCandidates() {
    // The stored list counts only while the dialog is open; otherwise the result is empty.
    return bag().isOpen() ? itemIdsOf(bagState().candidates) : std::vector<int64_t>{};
}

// Bagua preview.

engine::Node* UI_WuXing_Preview() {
    if (preview().isOpen()) return nullptr;
    engine::Node* root = preview().open("the bagua preview does not open");
    if (!root) return nullptr;
    preview().onTap(kWuXingPreviewClose, CloseUI_WuXing_Preview);
    const DataTable* desc = findDataTable(kPreciousDescTable);
    for (int level = 1; level <= 4; ++level) {
        // List tags are offset by the level, and the level is also the row key in the description
        // table. A missing row is logged and skipped, so the other levels are still filled.
        auto* list = preview().need<engine::ListView>(kWuXingPreviewList + level);
        const DataRow* row = desc ? desc->row(level) : nullptr;
        if (!list) continue;
        if (!row) {
            engine::logDebug(kTag, "no bagua text for level ", level);
            continue;
        }
        list->pushBackCustomItem(richBox(row->text("desc"), kBaGuaWidth).get());
    }
    return root;
}

// Nothing to refresh: the texts come from a fixed table and are filled in when the preview opens.
void UpdateUI_WuXing_Preview() {}

void CloseUI_WuXing_Preview() { preview().close(); }

void SetVisibleUI_WuXing_Preview(bool visible) { preview().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXing_Preview() { return preview().visible(); }

// The attribute line.

engine::Ref<CWuXingCell1> CWuXingCell1::create() {
    engine::Ref<CWuXingCell1> cell = engine::make<CWuXingCell1>();
    cell->setContentSize({kWidth, kHeight});
    cell->setAnchorPoint({0, 0});
    if (engine::Ref<engine::Layout> layout = LoadUI(kWuXingCellLayout)) {
        layout->setPosition(0, 0);
        // The label belongs to the layout, which the cell holds as a child. Without the layout it
        // stays unset and init() does nothing.
        cell->label_ = FindWidByTag<engine::Text>(layout.get(), kWuXingCellLabel, kWuXingCellLayout);
        cell->addChild(layout.get());
    } else {
        engine::logError(kTag, "layout \"", kWuXingCellLayout, "\" is missing; the line is empty");
    }
    return cell;
}

std::string CWuXingCell1::lineText(int code, int64_t value) {
    // These codes are passed through percentText; others print the plain number, so 250 under a
    // code outside this list ends in "：250".
    static constexpr int kPercentCodes[] = {19, 20, 15, 16, 21, 31, 32};
    auto name = AffixexToAttrTypeStr.find(code);
    const std::string shown =
        std::find(std::begin(kPercentCodes), std::end(kPercentCodes), code) != std::end(kPercentCodes)
            ? percentText(static_cast<double>(value))
            : std::to_string(value);
    // An unknown code gives an empty name, and the line then starts with the colon.
    return (name == AffixexToAttrTypeStr.end() ? std::string() : name->second) + "：" + shown;
}

void CWuXingCell1::init(int code, int64_t value) {
    if (label_) label_->setString(lineText(code, value));
}

}  // namespace client
