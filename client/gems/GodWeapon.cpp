/*
 * Runs the god-weapon screen: one slot holds the layout, and one static state holds the chosen
 * tab, the tapped item and the figures last drawn. Opening resets the state, draws the overview
 * (equipped items, merged attributes, suit lines) and then shows the wanted tab. The intensify and
 * smelt panes are built when first chosen and afterwards just shown or hidden. An update redraws
 * the overview from the item store and suit keys, and closing takes the panes down before the
 * screen and clears the state.
 */
#include "client/gems/GodWeapon.h"

#include <algorithm>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/equip/TipText.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GemsCommon.h"
#include "client/items/BagCell.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/TouchHelpers.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "godweapon";
constexpr const char* kWomen = "res/UIEditor/zerarurezudare/beibao/women.png";
constexpr const char* kFrameImage = "res/UIEditor/zerarurezudare/beibao/13176_3.png";
constexpr float kColumnWidth = 180, kSuitWidth = 360, kLineHeight = 24, kHelpLayerSize = 10000;
constexpr int kHelpZOrder = 9999;

ScreenSlot& screen() {
    static ScreenSlot slot(kGodWeaponLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kGodWeaponLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

struct OverviewState {
    int tab = 1;
    // Id of the item tapped last, which godWeaponItemListing reads; an update or a close clears
    // it.
    std::optional<int64_t> remembered;
    // The frame is a child of a cell that redrawing destroys, so it is held by handle and checked
    // before use.
    engine::NodeHandle frame;
    // Set once a pane exists in the open screen. They must be cleared with the screen, or the next
    // opening would not build its panes.
    bool intensifyMade = false, smeltMade = false;
    GodAttrList pairs;
    int64_t fight = 0;
    std::vector<std::string> suitRows;
};
OverviewState& state() {
    static OverviewState s;
    return s;
}

std::string pale(const std::string& text) { return tipRun(g_rich_color.PaleGold, 20, text); }

void removeFrame() {
    if (engine::Node* f = state().frame.get()) f->removeFromParent();
    state().frame = {};
}

// Lifts the global intensify maximum to the highest strengthLvl in the table. It starts from the
// current value, so it can raise the maximum but not lower it, and a missing table leaves it as it
// is.
void raiseMaximum() {
    const DataTable* t = findDataTable(kGodWeaponStrengthTable);
    if (!t) return;
    for (const auto& [id, row] : t->rows) {
        GLOBAL_MAX_GODWEAPON_INTENSIFY = std::max(GLOBAL_MAX_GODWEAPON_INTENSIFY, row.integer("strengthLvl"));
    }
}

void drawSlots() {
    for (int p = 0; p < kGodWeaponPositions; ++p) {
        // All slots are emptied first, including those whose item is gone, so a redraw leaves no
        // stale cell behind.
        if (engine::Node* slot = screen().find(kGodSlotTag + p)) slot->removeAllChildren();
    }
    for (const Item_Data* item : Item_GetGodWeaponEquip()) {
        const std::optional<int64_t> pos = getPosByBaseID(item->dwBaseID);
        if (!pos) continue;
        engine::Node* slot = screen().find(kGodSlotTag + static_cast<int>(*pos));
        if (!slot) continue;
        engine::Ref<CBagCell> cell = CBagCell::create();
        cell->setItem(item->id);
        cell->setTouchEnabled(true);
        // The tap keeps the id and not the item pointer, because the tap runs later, when the
        // record may have been replaced.
        const int64_t id = item->id;
        ScreenSlot::bindTap(
            cell.get(),
            [id, node = engine::NodeHandle(cell.get())] {
                state().remembered = id;
                PushUI(UI_GodWeaponView(id, false));
                // The old frame goes before the new one is made, so at most one cell is marked.
                removeFrame();
                if (engine::Node* c = node.get()) {
                    engine::Ref<engine::ImageView> frame = engine::ImageView::create(kFrameImage);
                    frame->setAnchorPoint({0.5f, 0.5f});
                    frame->setPosition({CBagCell::kSize / 2, CBagCell::kSize / 2});
                    frame->setName(kGodFrameName);
                    c->addChild(frame.get(), 10);
                    state().frame = engine::NodeHandle(frame.get());
                }
            },
            {.sound = playButtonSound});
        const engine::Size size = slot->getContentSize();
        cell->setPosition({(size.width - CBagCell::kSize) / 2, (size.height - CBagCell::kSize) / 2});
        slot->addChild(cell.get());
    }
}

// Pairs two to a row in a scrolling list over the holder.
void showPairs(engine::Node* holder, const GodAttrList& pairs) {
    if (!holder) return;
    holder->removeAllChildren();
    const engine::Size size = holder->getContentSize();
    // Rounds up so that an odd last pair still gets a row: 5 pairs give 3 rows, 72 px high.
    const size_t rows = (pairs.size() + 1) / 2;
    const float height = static_cast<float>(rows) * kLineHeight;
    engine::Ref<engine::ScrollView> list = engine::ScrollView::create();
    list->setDirection(engine::ScrollDirection::Vertical);
    list->setContentSize(size);
    list->setInnerContainerSize({size.width, std::max(height, size.height)});
    float top = std::max(height, size.height);
    for (size_t i = 0; i < pairs.size(); ++i) {
        const auto& [type, value] = pairs[i];
        engine::Ref<engine::Layout> box =
            tipTextBox(pale(godAttrName(type) + "：" + godAttrValue(type, static_cast<double>(value))), kColumnWidth,
                       "左对齐");
        box->setPosition({i % 2 ? kColumnWidth : 0, top});
        list->getInnerContainer()->addChild(box.get());
        // Moves down after the right-hand box, so pairs 0 and 1 share a line and pair 2 starts the
        // next.
        if (i % 2) top -= kLineHeight;
    }
    holder->addChild(list.get());
}

void drawSuits() {
    OverviewState& s = state();
    s.suitRows.clear();
    std::vector<int64_t>& keys = returnSuitKeys();
    // Sorts the shared key list in place, not a copy. Drawing relies on the order: it brings the
    // tiers of a suit together, fewest pieces first, so one heading serves them all.
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> markup;
    std::optional<int64_t> previous;
    const DataTable* suits = findDataTable(kGodWeaponSuitTable);
    // One line a draw for the keys without their rows, naming the first.
    size_t unknown = 0;
    int64_t firstUnknown = 0;
    for (int64_t key : keys) {
        // A key is suit x 1000 + pieces: 12004 is suit 12 with 4 pieces.
        const int64_t suit = key / 1000, pieces = key - 1000 * (key / 1000);
        const DataRow* suitRow = suits ? suits->row(suit) : nullptr;
        const std::optional<std::string> attr = getSuitAttrBySuitKey(key);
        if (!suitRow || !attr) {
            if (unknown++ == 0) firstUnknown = key;
            continue;
        }
        // previous starts empty, so the first drawn key gets a heading too. Skipped keys leave it
        // alone and cannot cause a second heading for the same suit.
        if (previous != suit) {
            s.suitRows.push_back(suitRow->text("Name"));
            // The name is escaped because it becomes part of markup; suitRows keeps the plain
            // text.
            markup.push_back(tipRun(g_rich_color.Green, 20, RichText_Escape(suitRow->text("Name"))));
        }
        previous = suit;
        for (const auto& [type, value] : parseAttrString(*attr)) {
            const std::string row = "    套装" + std::to_string(pieces) + "件：" + godAttrName(type) +
                                    godAttrValue(type, static_cast<double>(value));
            s.suitRows.push_back(row);
            markup.push_back(pale(row));
        }
    }
    if (unknown > 0) {
        engine::logWarn(kTag, unknown, " suit keys name no suit or tier row (the first ", firstUnknown,
                        "); they add nothing");
    }
    engine::Node* holder = screen().find(kGodSuitListTag);
    // Checked after the loop, so suitRows is filled even when the layout lacks the list holder.
    if (!holder) return;
    holder->removeAllChildren();
    std::vector<StackedRow> boxes;
    for (const std::string& m : markup) {
        float h = 0;
        engine::Ref<engine::Layout> box = tipTextBox(m, kSuitWidth, "左对齐", &h);
        boxes.emplace_back(engine::Ref<engine::Node>(box.get()), std::max(h, kLineHeight));
    }
    engine::Ref<engine::ScrollView> list = stackedList(holder->getContentSize(), boxes);
    holder->addChild(list.get());
}

// Puts all three tabs and panes into the unselected look, then brings out the one in state. The
// result therefore does not depend on which tab was shown before.
void applyTabLooks() {
    OverviewState& s = state();
    for (int t = 1; t <= 3; ++t) {
        if (engine::Node* b = screen().find(kGodTabTag + t)) FUN_Shader_HD(b);
    }
    if (engine::Node* overview = screen().find(kGodOverviewTag)) overview->setVisible(false);
    SetVisibleUI_GodWeaponIntensify(false);
    SetVisibleUI_GodWeaponSmelt(false);
    if (engine::Node* b = screen().find(kGodTabTag + s.tab)) FUN_Shader_Close(b);
    if (s.tab == 1) {
        if (engine::Node* overview = screen().find(kGodOverviewTag)) overview->setVisible(true);
    } else if (s.tab == 2) {
        SetVisibleUI_GodWeaponIntensify(true);
    } else {
        SetVisibleUI_GodWeaponSmelt(true);
    }
}

// The pane of a tab, made at its first choice, one layer above the overview pane.
void makePane(int tab) {
    OverviewState& s = state();
    engine::Node* content = screen().find(kGodContentTag);
    engine::Node* overview = screen().find(kGodOverviewTag);
    if (!content) return;
    engine::Node* pane = nullptr;
    if (tab == 2 && !s.intensifyMade) {
        pane = UI_GodWeaponIntensify();
        // Set from the result, so a pane that could not be made is tried again at the next choice.
        s.intensifyMade = pane != nullptr;
    } else if (tab == 3 && !s.smeltMade) {
        pane = UI_GodWeaponSmelt();
        s.smeltMade = pane != nullptr;
    }
    // Also the way out for tab 1 and for a pane made earlier.
    if (!pane) return;
    pane->setPosition(overview ? overview->getPosition() : engine::Vec2{0, 0});
    content->addChild(pane, (overview ? overview->getLocalZOrder() : 0) + 1);
}

}  // namespace

engine::Node* UI_GodWeapon(std::optional<int> tab) {
    ScreenSlot& slot = screen();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the god-weapon screen does not open");
    if (!root) return nullptr;
    // Reset after the slot has opened and before anything is drawn, as drawing writes into this
    // state.
    state() = OverviewState{};
    slot.onTap(kGodCloseTag, CloseUI_GodWeapon);
    slot.onTap(kGodOtherTag, [] {});
    for (int t = 1; t <= 3; ++t) slot.onTap(kGodTabTag + t, [t] { godWeaponSelectTab(t); });
    // Comes before makePane so that the intensify pane is built with the raised maximum.
    raiseMaximum();
    InitUI_GodWeapon();
    const int wanted = tab.value_or(1);
    // Set directly, because godWeaponSelectTab ignores the current tab: asking it for tab 1 right
    // after the reset would leave the looks unapplied.
    state().tab = wanted >= 1 && wanted <= 3 ? wanted : 1;
    if (state().tab != 1) makePane(state().tab);
    applyTabLooks();
    return root;
}

void InitUI_GodWeapon() {
    if (!screen().isOpen()) return;
    const Actor_Data* me = Player_GetPlayers();
    // Without player data, or with another sex value, the figure keeps the picture from the
    // layout.
    if (me && me->sex == 0) {
        if (auto* figure = screen().find<engine::ImageView>(kGodFigureTag)) figure->loadTexture(kWomen);
    }
    drawSlots();
    initAllAttribute();
    drawSuits();
}

void UpdateUI_GodWeapon() {
    if (!screen().isOpen()) return;
    // The redraw replaces the cells, so the mark and the remembered item are dropped with them;
    // the item listing is empty until the next tap.
    removeFrame();
    state().remembered.reset();
    drawSlots();
    initAllAttribute();
    drawSuits();
}

void initAllAttribute() {
    if (!screen().isOpen()) return;
    OverviewState& s = state();
    GodAttrList all;
    for (const Item_Data* item : Item_GetGodWeaponEquip()) {
        // Items are read without their suit part because the suit attributes are added from the
        // keys below; reading both would count them twice.
        for (const GodAttrPair& p : getAllAttrByOnlyIDWithoutSuit(item->id)) all.push_back(p);
    }
    for (int64_t key : returnSuitKeys()) {
        if (auto attr = getSuitAttrBySuitKey(key)) {
            for (const GodAttrPair& p : parseAttrString(*attr)) all.push_back(p);
        }
    }
    s.pairs = mergeAttrs(all);
    std::stable_sort(s.pairs.begin(), s.pairs.end(),
                     [](const GodAttrPair& a, const GodAttrPair& b) { return a.first < b.first; });
    showPairs(screen().find(kGodAttrListTag), s.pairs);
    // Computed from the merged list, so the fight value and the attribute list shown agree.
    s.fight = godFightValue(s.pairs);
    if (engine::Node* fight = screen().find(kGodFightTag)) {
        labelRich(fight, tipRun(g_rich_color.ShiningGold, 22, std::to_string(s.fight)));
    }
}

void CloseUI_GodWeapon() {
    if (!screen().isOpen()) return;
    // The panes are closed while the screen holding them still exists; the state is reset last
    // because removeFrame needs its handle.
    CloseUI_GodWeaponIntensify();
    CloseUI_GodWeaponSmelt();
    removeFrame();
    state().remembered.reset();
    screen().close();
    state() = OverviewState{};
}

void SetVisibleUI_GodWeapon(bool visible) { screen().setVisible(visible); }
std::optional<bool> GetVisibleUI_GodWeapon() { return screen().visible(); }
engine::Node* returnGodMain() { return screen().root(); }
void g_Btn_38445_Click() {
    if (screen().isOpen()) godWeaponSelectTab(2);
}

void godWeaponSelectTab(int tab) {
    OverviewState& s = state();
    if (!screen().isOpen() || tab == s.tab || tab < 1 || tab > 3) return;
    // The pane has to exist before applyTabLooks, which shows it. Choosing the current tab again
    // returns above and redraws nothing.
    makePane(tab);
    s.tab = tab;
    applyTabLooks();
}

int godWeaponTab() { return state().tab; }
engine::Node* godWeaponWidget(int tag) { return screen().find(tag); }

GodOverviewView godOverviewView() {
    const OverviewState& s = state();
    return {s.pairs, s.fight, s.suitRows, s.remembered};
}

// Gives the remembered item's name, then one line for each attribute, sorted by type. The result
// is empty when nothing is remembered or the item is no longer found; an item without base data
// gives an empty name line.
std::vector<std::string> godWeaponItemListing() {
    const OverviewState& s = state();
    if (!s.remembered) return {};
    const Item_Data* item = Item_GetItem(*s.remembered, true, true);
    if (!item) return {};
    const Item_Base_Data* base = item->Attribute();
    std::vector<std::string> out = {base ? base->szName : std::string()};
    GodAttrList pairs = getAllAttrByOnlyID(item->id);
    std::stable_sort(pairs.begin(), pairs.end(), [](const GodAttrPair& a, const GodAttrPair& b) { return a.first < b.first; });
    for (const auto& [type, value] : pairs) out.push_back(godAttrName(type) + "：" + godAttrValue(type, static_cast<double>(value)));
    return out;
}

void showGodHelp(ScreenSlot& slot, int panelTag) {
    engine::Node* help = slot.find(panelTag);
    engine::Node* root = slot.root();
    if (!help || !root) return;
    help->setVisible(true);
    help->setLocalZOrder(kHelpZOrder);
    engine::Ref<engine::Layout> layer = engine::Layout::create({kHelpLayerSize, kHelpLayerSize});
    layer->setAnchorPoint({0.5f, 0.5f});
    // The screen's centre is converted into the root's own coordinates, so the layer stays centred
    // even when the root is shifted.
    layer->setPosition(root->convertToNodeSpace({visibleSize.width / 2, visibleSize.height / 2}));
    const engine::NodeHandle panel(help);
    const engine::NodeHandle self(layer.get());
    // Handles, not raw pointers, because the screen may be closed and its nodes gone by the time
    // the tap runs.
    ScreenSlot::bindTap(layer.get(), [panel, self] {
        if (engine::Node* h = panel.get()) h->setVisible(false);
        if (engine::Node* l = self.get()) l->removeFromParent();
    }, {.enableTouch = true});
    // Lies one step above the help panel's order, so a tap on the panel itself closes the help as
    // well.
    root->addChild(layer.get(), kHelpZOrder + 1);
}

// Clears the state alone; the slot and its nodes are not touched.
void resetGodWeaponOverview() { state() = OverviewState{}; }

void loadGodWeaponModule() {}

}  // namespace client
