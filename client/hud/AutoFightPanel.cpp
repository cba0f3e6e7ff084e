/*
 * Builds and runs three screens over the live auto-fight settings: the auto-fight panel, the
 * pick-up screen and the potion-line tip. Each lives in a ScreenSlot, and its UI_ function returns
 * null while the screen is open; otherwise it opens the layout, binds the taps it has and paints
 * the present values. Taps on the panel change the live settings at once and repaint the widget
 * concerned, while the pick-up screen edits a working copy that reaches the live switches on
 * confirm. The instant-heal chooser hangs on the panel's root, so it needs the panel open and is
 * taken down before it.
 */
#include "client/hud/AutoFightPanel.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/effects/NodeLooks.h"
#include "client/hud/AutoFight.h"
#include "client/hud/AutoState.h"
#include "client/items/ItemBase.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace afpanel;

constexpr const char* kTag = "autofight";
constexpr double kOpenSoundDelay = 0.3;
// The line labels are centred on this x by showLine, whatever their anchor or text width.
constexpr float kLineCentreX = 284;
constexpr float kPanelTickX = 4, kPanelTickY = 5;
constexpr float kPickupTickX = 23, kPickupTickY = 20;
// Both bounds are exclusive: 29 is red, 30 and 69 are orange, 70 is green.
constexpr int kRedBelow = 30, kOrangeBelow = 70;
constexpr const char* kHighFirst = "从大到小";
constexpr const char* kLowFirst = "从小到大";

// The instant-heal chooser.
constexpr const char* kCatcherImage = "res/UIEditor/GUI/zhezhao2.png";
constexpr const char* kListBoxImage = "res/UIEditor/zerarurezudare/beibao/10207.png";
constexpr float kListWidth = 145, kListHeight = 155, kRowHeight = 30;
constexpr float kInsetX = 5, kInsetY = 5, kInsetW = 118, kInsetH = 40;
constexpr int kRowFontSize = 20;
constexpr int kCatcherZ = 998, kListZ = 999;
constexpr int kInstantRecoType = 3;

// The slot is a function-local static, built on first use and kept for the whole run; opening and
// closing only change what it holds.
ScreenSlot& panel() {
    static ScreenSlot slot(kAutoFightPanelLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kAutoFightPanelLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& pickup() {
    static ScreenSlot slot(kPickupSetLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kPickupSetLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

// No tap options here: the tip binds no handlers and is only shown and closed.
ScreenSlot& tip() {
    static ScreenSlot slot(kPotionTipLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kPotionTipLayout, "widget")});
    return slot;
}

// The box and the catcher are siblings under the panel's root, and both are null while the chooser
// is closed. The potion list outlives a closing, as only InitUI_AutoFightSet2 refills it.
struct Chooser {
    std::vector<int64_t> potions;  // built when the panel is
    engine::Ref<engine::Node> catcher;
    engine::Ref<engine::Node> box;
    std::unique_ptr<AutoListViewHandler<int64_t>> rows;
};
Chooser g_chooser;
// Lets go of the references alone, the rows handler before the box it was initialised on. Nothing
// is detached from a parent here, unlike in closeAutoFightChooser.
ReleaseHook g_chooserRelease([] {
    g_chooser.rows.reset();
    g_chooser.catcher = nullptr;
    g_chooser.box = nullptr;
});

// An id without an item row gives an empty string, so the label or row goes blank instead of
// keeping an old name.
std::string potionName(int64_t id) {
    const Item_Base_Data* item = findItemBase(id);
    return item ? item->szName : std::string();
}

void panelTick(engine::Node* box, bool on) {
    showCheckTick(box, on, engine::Vec2(kPanelTickX, kPanelTickY));
}
void pickupTick(engine::Node* box, bool on) {
    showCheckTick(box, on, engine::Vec2(kPickupTickX, kPickupTickY), pickupset::kTickTag);
}

// The text is set before its width is read, since the position depends on the new width. A label
// 60 wide with anchor x 0 goes to 284 - 60 * 0.5 = 254; with anchor x 0.5 the correction is 0 and
// it sits at 284.
void showLine(int tag, int line) {
    auto* label = panel().find<engine::Text>(tag);
    if (!label) return;
    label->setString(std::to_string(line) + "%");
    label->setColor(lineColour(line));
    label->setPositionX(kLineCentreX - label->getContentSize().width * (0.5f - label->getAnchorPoint().x));
}

// Any order other than 0 reads as highest first; the taps write just 0 and 1, and autoPotionFrame
// takes 1 as highest grade first.
void showOrder(int tag, int order) {
    if (auto* label = panel().find<engine::Text>(tag)) label->setString(order ? kHighFirst : kLowFirst);
}

void showPotionName() {
    auto* label = panel().find<engine::Text>(kPotionName);
    if (!label) return;
    label->setString(potionName(autoFightSettings().addBloodSpeedyID));
    label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
}

// Both labels are set from the one running state, so exactly one of them shows when the layout has
// both.
void showStartStop() {
    const bool running = GetIsAutoFight();
    if (engine::Node* start = panel().find(kStartLabel)) start->setVisible(!running);
    if (engine::Node* stop = panel().find(kStopLabel)) stop->setVisible(running);
}

// The button works only where the current map's row has Botting equal to 1. A missing table or row
// counts as not allowed, so an unknown map leaves it disabled. The map is judged when
// InitUI_AutoFightSet2 runs.
void showStartButton() {
    auto* button = panel().find<engine::Widget>(kStartButton);
    if (!button) return;
    const DataTable* maps = findDataTable("mydb_mapinfo_tbl");
    const DataRow* row = maps ? maps->row(GameScene_GetNowMapID()) : nullptr;
    const bool allowed = row && row->integer("Botting") == 1;
    button->setTouchEnabled(allowed);
    if (allowed) {
        FUN_Shader_Close(button);
    } else {
        FUN_Shader_HD(button);
    }
}

// A check box of the panel over one field of the settings.
void bindFlag(int tag, int AutoFightSettings::*field) {
    // The handler keeps the member pointer and fetches the settings record at each tap, so it
    // holds no reference into the record. Any value other than 0 turns to 0, and 0 turns to 1.
    panel().onTap(tag, [tag, field] {
        int& value = autoFightSettings().*field;
        value = value ? 0 : 1;
        panelTick(panel().find(tag), value != 0);
    });
}

// The step size and the limits belong to lineStepDown and lineStepUp; the handlers store what
// these return and repaint the label from the stored value.
void bindLine(int downTag, int upTag, int labelTag, int AutoFightSettings::*field) {
    panel().onTap(downTag, [labelTag, field] {
        int& line = autoFightSettings().*field;
        line = lineStepDown(line);
        showLine(labelTag, line);
    });
    panel().onTap(upTag, [labelTag, field] {
        int& line = autoFightSettings().*field;
        line = lineStepUp(line);
        showLine(labelTag, line);
    });
}

// Several widgets can flip the same field; each tap toggles it once and all of them share one
// label.
void bindOrder(std::initializer_list<int> tags, int labelTag, int AutoFightSettings::*field) {
    for (int tag : tags) {
        panel().onTap(tag, [labelTag, field] {
            int& order = autoFightSettings().*field;
            order = order ? 0 : 1;
            showOrder(labelTag, order);
        });
    }
}

// The labels are painted from GetIsAutoFight after the call instead of assuming that it switched,
// so they show the state that really resulted.
void toggleStart() {
    AutoFight();
    showStartStop();
}

// The pointer form of any_cast gives null when the row holds another type, so the id must be
// stored as exactly int64_t. Callers treat null as a row without a potion.
int64_t* rowPotion(engine::Widget* row) {
    return row ? std::any_cast<int64_t>(&row->userData()) : nullptr;
}

// Gives an existing row another potion by replacing its id and its name. The tap handler reads the
// id when tapped, so it needs no new binding. The name text must stay the row's first child.
engine::Widget* fillChooserRow(engine::Widget* row, const int64_t& id) {
    if (int64_t* held = rowPotion(row)) *held = id;
    if (row && !row->getChildren().empty()) {
        if (auto* name = dynamic_cast<engine::Text*>(row->getChildren().front().get()))
            name->setString(potionName(id));
    }
    return row;
}

engine::Ref<engine::Widget> makeChooserRow(const int64_t& id) {
    engine::Ref<engine::Layout> row = engine::Layout::create({kListWidth, kRowHeight});
    // id is an int64_t, the type that rowPotion asks for.
    row->userData() = id;
    engine::Ref<engine::Text> name = engine::Text::create(potionName(id), "Arial", kRowFontSize);
    name->setColor(g_color.Green);
    name->setAnchorPoint({0.5f, 0.5f});
    name->setPosition(kListWidth / 2, kRowHeight / 2);
    name->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    row->addChild(name.get());
    // The handler takes a raw pointer, because a counted reference kept by the row's own tap
    // handler would hold the row alive through itself.
    engine::Widget* raw = row.get();
    ScreenSlot::bindTap(raw, [raw] {
        // The row's own template id: two potions may share a name.
        if (const int64_t* held = rowPotion(raw)) {
            // The id is copied before the chooser closes, since closing lets go of the rows, this
            // one included.
            autoFightSettings().addBloodSpeedyID = *held;
            showPotionName();
        }
        closeAutoFightChooser();
    }, {.enableTouch = true});
    return row;
}

// The four switches the pick-up screen shows, by check box.
constexpr std::pair<int, int> kPickupBoxes[] = {{pickupset::kPotions, Auto_YP},
                                                {pickupset::kGold, Auto_JB},
                                                {pickupset::kMaterials, Auto_CL},
                                                {pickupset::kOthers, Auto_QT}};

// Changes the working copy alone, so a tick on this screen has no effect on the live switches
// until confirmPickup.
void pickupToggle(int tag, int key) {
    pickup().onTap(tag, [tag, key] {
        int& on = pickupWorkingCopy()[key];
        on = on ? 0 : 1;
        pickupTick(pickup().find(tag), on != 0);
    });
}

// Copies the whole range from Auto_YP to Auto_Item, both ends included. Auto_Item has no box on
// this screen but travels with the rest, so InitUI_PickupSet has to have filled the full range
// beforehand.
void confirmPickup() {
    for (int k = Auto_YP; k <= Auto_Item; ++k) pickupSwitches()[k] = pickupWorkingCopy()[k];
    CloseUI_PickupSet();
}

// The line with its value and the "off" node exclude each other. The value is written even while
// hidden, which does no more than keep the text current.
void showTipLine(int lineTag, int valueTag, int offTag, bool on, int line) {
    if (engine::Node* lineNode = tip().find(lineTag)) lineNode->setVisible(on);
    if (auto* value = tip().find<engine::Text>(valueTag)) {
        value->setVisible(on);
        value->setString(std::to_string(line) + "%");
        value->setColor(lineColour(line));
    }
    if (engine::Node* off = tip().find(offTag)) off->setVisible(!on);
}

}  // namespace

// Clearing first means that repeated calls leave at most one tick. It removes every child of the
// box, so the box must not carry other content.
void showCheckTick(engine::Node* box, bool on, engine::Vec2 at, int tickTag) {
    if (!box) return;
    box->removeAllChildren();
    if (!on) return;
    engine::Ref<engine::ImageView> tick = engine::ImageView::create(kCheckTickImage);
    tick->setAnchorPoint({0, 0});
    tick->setPosition(at);
    box->addChild(tick.get(), 0, tickTag);
}

engine::Color3B lineColour(int line) {
    if (line < kRedBelow) return g_color.Red;
    if (line < kOrangeBelow) return g_color.Orange;
    return g_color.Green;
}

// The auto-fight panel.

engine::Node* UI_AutoFightSet2() {
    // A second call leaves the open panel as it is and hands out no root, so a caller can't take
    // null as proof that the layout is missing.
    if (panel().isOpen()) return nullptr;
    engine::Node* root = panel().open("no auto-fight panel");
    if (!root) return nullptr;
    bindLine(kHpDown, kHpUp, kHpLine, &AutoFightSettings::addBloodLine);
    bindLine(kMpDown, kMpUp, kMpLine, &AutoFightSettings::addMagicLine);
    bindLine(kSpeedyDown, kSpeedyUp, kSpeedyLine, &AutoFightSettings::addBloodSpeedyLine);
    bindFlag(kCheckBlood, &AutoFightSettings::addBlood);
    bindFlag(kCheckMagic, &AutoFightSettings::addMagic);
    bindFlag(kCheckSpeedy, &AutoFightSettings::addBloodSpeedy);
    bindFlag(kCheckBuyDrug, &AutoFightSettings::autoBuyDrug);
    bindFlag(kCheckRelive, &AutoFightSettings::autoRelive);
    // The master switch is changed through g_setAutoItem and then read back, so the tick shows the
    // stored value and not the requested one.
    panel().onTap(kCheckPickup, [] {
        g_setAutoItem(!pickupSwitchOn(Auto_Item));
        panelTick(panel().find(kCheckPickup), pickupSwitchOn(Auto_Item));
    });
    bindOrder({kHpOrder, kHpOrder2}, kHpOrderLabel, &AutoFightSettings::addBloodOrder);
    bindOrder({kMpOrder, kMpOrder2}, kMpOrderLabel, &AutoFightSettings::addMagicOrder);
    panel().onTap(kPotionChooser, openAutoFightChooser);
    panel().onTap(kPotionChooser2, openAutoFightChooser);
    panel().onTap(kPickupButton, [] { PushUI(UI_PickupSet()); });
    panel().onTap(kStartButton, toggleStart);
    // Painting comes last, once the slot is open, because InitUI_AutoFightSet2 returns at once
    // when it is not.
    InitUI_AutoFightSet2();
    return root;
}

// Called from outside the panel's own taps, so a closed panel has to be ruled out before the label
// is looked up.
void showAutoFightPotionName() {
    if (panel().isOpen()) showPotionName();
}

// The ids come in the table's own iteration order. Both columns must match: nRecoType 3 with
// nAttrType 6 is offered, nRecoType 1 with nAttrType 4 is not. Without the table the list is
// empty.
std::vector<int64_t> instantPotionChoices() {
    std::vector<int64_t> out;
    const DataTable* table = findDataTable("mydb_Medicine_tbl");
    if (!table) return out;
    for (const auto& [id, row] : table->rows) {
        const int64_t kind = row.integer("nAttrType");
        if (row.integer("nRecoType") == kInstantRecoType && (kind == 4 || kind == 6)) out.push_back(id);
    }
    return out;
}

void InitUI_AutoFightSet2() {
    if (!panel().isOpen()) return;
    // Built here so that openAutoFightChooser finds the list ready; opening the chooser does not
    // read the table again.
    g_chooser.potions = instantPotionChoices();
    const AutoFightSettings& s = autoFightSettings();
    panelTick(panel().find(kCheckBlood), s.addBlood != 0);
    panelTick(panel().find(kCheckMagic), s.addMagic != 0);
    panelTick(panel().find(kCheckSpeedy), s.addBloodSpeedy != 0);
    panelTick(panel().find(kCheckBuyDrug), s.autoBuyDrug != 0);
    panelTick(panel().find(kCheckRelive), s.autoRelive != 0);
    panelTick(panel().find(kCheckPickup), pickupSwitchOn(Auto_Item));
    showOrder(kHpOrderLabel, s.addBloodOrder);
    showOrder(kMpOrderLabel, s.addMagicOrder);
    showLine(kHpLine, s.addBloodLine);
    showLine(kMpLine, s.addMagicLine);
    showLine(kSpeedyLine, s.addBloodSpeedyLine);
    showPotionName();
    // Goes through the replaceable form, so a bound older version runs here in place of the body
    // below.
    AutoFight_VIPSet();
    showStartStop();
    showStartButton();
}

void UpdateUI_AutoFightSet2() {}

// The chooser goes first, because its nodes are children of the root that is about to close. The
// pick-up screen closes along with the panel, and choices not confirmed there are dropped.
void CloseUI_AutoFightSet2() {
    if (!panel().isOpen()) return;
    closeAutoFightChooser();
    CloseUI_PickupSet();
    panel().close();
}

void SetVisibleUI_AutoFightSet2(bool visible) { panel().setVisible(visible); }
std::optional<bool> GetVisibleUI_AutoFightSet2() { return panel().visible(); }

void AutoFight_VIPSet() {
    // A bound form replaces the rest of the function entirely, including the test for an open
    // panel.
    if (const auto& form = autoFightSettingsForms().vipSet) {
        form();
        return;
    }
    if (!panel().isOpen()) return;
    const Actor_Data* role = Player_GetPlayers();
    // A missing player counts as no VIP, which leaves the buying check box untouchable and the
    // label red. The stored autoBuyDrug value is not changed here.
    const bool vip = role && role->viplvl >= 1;
    if (engine::Node* label = panel().find(kVipLabel)) label->setColor(vip ? g_color.Green : g_color.Red);
    if (auto* box = panel().find<engine::Widget>(kCheckBuyDrug)) box->setTouchEnabled(vip);
    if (engine::Node* only = panel().find(kVipOnly)) only->setVisible(vip);
}

bool autoFightChooserOpen() { return g_chooser.box != nullptr; }

void openAutoFightChooser() {
    if (!panel().isOpen()) return;
    // Closing any earlier chooser first keeps it to one box and one catcher; otherwise the old
    // nodes would stay on the root with nothing left to remove them.
    closeAutoFightChooser();
    engine::Node* root = panel().root();
    engine::Node* nameLabel = panel().need(kPotionName);
    const engine::Size screen = engine::visibleSize();

    engine::Ref<engine::ImageView> catcher = engine::ImageView::create(kCatcherImage);
    const engine::Size own = catcher->getContentSize();
    catcher->setAnchorPoint({0, 0});
    // The screen's corner is converted into the root's space, so the catcher starts at the lower
    // left of the screen even when the root sits elsewhere.
    catcher->setPosition(root->convertToNodeSpace({0, 0}));
    // The image is stretched by scale: 100 by 50 on a 1000 by 600 screen gives 10 and 12. An image
    // without a size would divide by zero, so the content size is set instead.
    if (own.width > 0 && own.height > 0) {
        catcher->setScale(screen.width / own.width, screen.height / own.height);
    } else {
        catcher->ignoreContentAdaptWithSize(false);
        catcher->setContentSize(screen);
    }
    // The catcher is invisible yet still takes taps; one outside the list closes the chooser.
    catcher->setOpacity(0);
    ScreenSlot::bindTap(catcher.get(), closeAutoFightChooser, {.enableTouch = true});
    root->addChild(catcher.get(), kCatcherZ);

    engine::Ref<engine::ImageView> box = engine::ImageView::create(kListBoxImage);
    box->setScale9Enabled(true);
    box->setCapInsets(engine::Rect(kInsetX, kInsetY, kInsetW, kInsetH));
    box->ignoreContentAdaptWithSize(false);
    box->setContentSize({kListWidth, kListHeight});
    // Anchored at its upper left corner, the box hangs downwards from the position of the name
    // label.
    box->setAnchorPoint({0, 1});
    if (nameLabel) {
        // A node's position is in its parent's space, so the parent does the conversion to world
        // space before the root converts it to its own.
        const engine::Vec2 at = nameLabel->getParent()
                                    ? nameLabel->getParent()->convertToWorldSpace(nameLabel->getPosition())
                                    : nameLabel->getPosition();
        box->setPosition(root->convertToNodeSpace(at));
    }
    root->addChild(box.get(), kListZ);

    g_chooser.catcher = catcher;
    g_chooser.box = box;
    g_chooser.rows = std::make_unique<AutoListViewHandler<int64_t>>();
    g_chooser.rows->init(box.get(), engine::ScrollDirection::Vertical, fillChooserRow,
                         makeChooserRow, g_chooser.potions);
    // The list is raised above the box image, and both lie above the catcher at 998, so rows get
    // their taps before it.
    if (engine::ListView* list = g_chooser.rows->list_view.get()) list->setLocalZOrder(kListZ + 1);
}

// With nothing open each step is skipped, so callers need no test of their own. The rows are
// released while the box still stands, and then both nodes leave the root.
void closeAutoFightChooser() {
    if (g_chooser.rows) {
        g_chooser.rows->release();
        g_chooser.rows.reset();
    }
    for (engine::Ref<engine::Node>* node : {&g_chooser.box, &g_chooser.catcher}) {
        if (*node) (*node)->removeFromParent();
        *node = nullptr;
    }
}

// Does what a tap on the row does without going through its handler. An index without a row
// returns early and leaves the chooser open.
void chooseAutoFightPotion(int index) {
    if (!g_chooser.rows) return;
    engine::Widget* row = g_chooser.rows->get_active_item(index);
    if (!row) return;
    if (const int64_t* held = rowPotion(row)) {
        autoFightSettings().addBloodSpeedyID = *held;
        showPotionName();
    }
    closeAutoFightChooser();
}

// The pick-up screen.

engine::Node* UI_PickupSet() {
    if (pickup().isOpen()) return nullptr;
    engine::Node* root = pickup().open("no pick-up screen");
    if (!root) return nullptr;
    for (const auto& [tag, key] : kPickupBoxes) pickupToggle(tag, key);
    pickup().onTap(pickupset::kConfirm, confirmPickup);
    pickup().onTap(pickupset::kCancel, CloseUI_PickupSet);
    // Fills the working copy before the player can tap; the toggles bound above change that copy.
    InitUI_PickupSet();
    pickup().timer(
        [](double) {
            // The sound waits 0.3 seconds, and the screen may have closed by then, in which case
            // nothing plays.
            if (pickup().isOpen()) playEffect(kInterfaceSound);
            return false;
        },
        kOpenSoundDelay, 0, "拾取设置打开音效");
    return root;
}

// Every opening starts from the live switches, so ticks from an earlier cancelled visit do not
// come back.
void InitUI_PickupSet() {
    if (!pickup().isOpen()) return;
    PickupSwitches& working = pickupWorkingCopy();
    for (int k = Auto_YP; k <= Auto_Item; ++k) working[k] = pickupSwitches()[k];
    for (const auto& [tag, key] : kPickupBoxes) {
        pickupTick(pickup().find(tag), working[key] != 0);
    }
}

void UpdateUI_PickupSet() {}

// This is also the cancel button's handler: it closes without copying, so the live switches stay
// as they were.
void CloseUI_PickupSet() { pickup().close(); }

void SetVisibleUI_PickupSet(bool visible) { pickup().setVisible(visible); }
std::optional<bool> GetVisibleUI_PickupSet() { return pickup().visible(); }

// The potion-line tip.

engine::Node* UI_AutoFight_BMTips() {
    if (tip().isOpen()) return nullptr;
    engine::Node* root = tip().open("no potion-line tip");
    if (!root) return nullptr;
    const AutoFightSettings& s = autoFightSettings();
    const auto [hp, mp] = GetAutoFight_BMLine();
    showTipLine(potiontip::kHpLine, potiontip::kHpValue, potiontip::kHpOff, s.addBlood != 0, hp);
    showTipLine(potiontip::kMpLine, potiontip::kMpValue, potiontip::kMpOff, s.addMagic != 0, mp);
    return root;
}

void InitUI_AutoFight_BMTips() {}
void UpdateUI_AutoFight_BMTips() {}
void CloseUI_AutoFight_BMTips() { tip().close(); }
void SetVisibleUI_AutoFight_BMTips(bool visible) { tip().setVisible(visible); }
std::optional<bool> GetVisibleUI_AutoFight_BMTips() { return tip().visible(); }

// The chooser is taken down before the panel is released, while the root that carries its nodes
// still exists.
void resetAutoFightPanels() {
    closeAutoFightChooser();
    pickup().release();
    panel().release();
    tip().release();
}

}  // namespace client
