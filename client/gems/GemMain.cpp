/*
 * Draws the gem inlay tab with its sockets, paged gem list and attribute panel, and opens the gem
 * bag and the set list from it. The tab's functions share one MainState: the inlaid gems are
 * copied into it from the gem data and the sockets are drawn from that copy, so an update has to
 * reread before it redraws. Tapping to inlay or remove a gem only sends a message; the sockets
 * change when UpdateUI_Gem_Main runs afterwards. The gem list and the attribute panel take turns
 * in the same area, chosen by attributeMode. loadGemMainModule must run before the panel can list
 * king attributes.
 */
#include "client/gems/GemMain.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "client/effects/Animation.h"
#include "client/equip/FvCalc.h"
#include "client/equip/TipText.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemData.h"
#include "client/gems/GemFusion.h"
#include "client/gems/GemScreens.h"
#include "client/gems/GemsCommon.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagCell.h"
#include "client/items/BagPackage.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetDataManage.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "gems";
constexpr const char* kCheckImage = "13176_3.png";
constexpr const char* kLockImage = "suo_32.png";
constexpr const char* kListFrame = "bs_04.png";
constexpr const char* kAttrFrame = "bs_05.png";
constexpr const char* kHeadingImage = "bs_14_01_2.png";
constexpr const char* kSetEffect = "Effect_Action/baoshi_01";
constexpr float kSmallCellScale = 0.4f;
constexpr float kRowStep = 22;
constexpr float kHeadingStep = 32;
// kSetCellHeight leaves room for five attribute rows. Each unused row takes kRowStep off, so a set
// with two attributes is 109 - 3 * 22 = 43 high.
constexpr float kCellWidth = 270, kCellHeight = 87, kSetCellHeight = 109;
constexpr int kEffectZOrder = 6;
constexpr int kCellSize = 19;

// The one slot of the tab, built on first use. Its isOpen() is the guard with which the update
// functions turn into no-ops while the tab is closed.
ScreenSlot& page() {
    static ScreenSlot slot(kGemMainLayout, {.logTag = kTag,
                                            .missing = SlotMissingLine::layoutHasNo(kGemMainLayout, "widget"),
                                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// What the tab remembers between taps. UI_Gem_Main replaces the whole record on each opening, so
// no selection, page or mode carries over from the last visit.
struct MainState {
    // Zero-based, from 0 to kGemPositions - 1; isOpen adds 1 for the gem data, which counts
    // positions from 1 there.
    int position = 0;
    bool attributeMode = false;
    // One-based, but fillPage leaves 0 here when there are no gems; its lower clamp brings it back
    // to 1 on the next fill.
    int page = 1;
    int pageCount = 0;
    // Template id, as text, of the gem whose removal was last asked for; "0" until a removal is
    // asked for.
    std::string offId = "0";
    // Snapshot taken by rereadEntries. It goes stale as soon as the gem data changes, and the
    // socket drawing sees nothing newer.
    std::vector<GemPartEntry> entries;
    // Item ids rather than pointers, so a row looks its item up again when it is filled and copes
    // with one that has gone.
    std::vector<int64_t> pageItems;
    std::unique_ptr<AutoListViewHandler<int64_t>> list;
    // Refers to the panel without being its parent; releaseAttrPanel takes the panel out of the
    // list area and then clears this.
    engine::NodeHandle attrPanel;
};
MainState& state() {
    static MainState s;
    return s;
}

std::string art(const char* name) { return std::string(kGemArt) + name; }

// A quality without a colour of its own falls back to white.
std::string colourOf(int quality) {
    return std::string(g_rich_quality_color[quality].value_or(g_rich_color.White));
}

std::string run(std::string_view colour, int size, const std::string& text) { return tipRun(colour, size, text); }

void rich(engine::Node* host, const std::string& markup, const std::string& align = "左对齐") {
    labelRich(host, markup, align);
}

const Item_Base_Data* baseOf(int64_t templateId) { return findItemBase(templateId); }

// An unknown template gives an empty name in the colour of quality 0. The name is escaped so that
// markup characters in it are shown as text and not parsed.
std::string nameRunOf(int64_t templateId, int size) {
    const Item_Base_Data* base = baseOf(templateId);
    return run(colourOf(base ? base->nQuality : 0), size, RichText_Escape(base ? base->szName : std::string()));
}

// A gem row's shown attribute: the lowest code it carries, as name ":" raw value.
std::string firstAttrText(int64_t templateId) {
    const GemAttrList pro = CGemData::getGemPro(templateId);
    // begin() below may only be read on a list that has an entry; a gem without attributes gives
    // an empty text, which the callers handle.
    if (pro.empty()) return {};
    const auto& [code, value] = *pro.begin();
    return tipAttrName(code) + ":" + tipNumber(value);
}

CGemData* data() { return GemDataManage.get(); }

// Empty means that the snapshot has no entry for the position, which differs from an entry whose
// ids are all 0: there the sockets exist but hold no gem.
std::vector<int64_t> socketsOf(int position) {
    for (const GemPartEntry& e : state().entries) {
        if (e.nPart == position) return {e.nGemStoneID.begin(), e.nGemStoneID.end()};
    }
    return {};
}

bool hasEntry(int position) {
    for (const GemPartEntry& e : state().entries) {
        if (e.nPart == position) return true;
    }
    return false;
}

// Returns 0 for an open socket, otherwise the level that opens it, which drawBigSockets prints.
// The position is zero-based and the socket one-based. Without gem data each socket counts as
// open.
int64_t isOpen(int position, int socket) {
    return data() ? data()->getGemPosIsOpen(position + 1, socket) : 0;
}

// Has to run before the sockets are drawn, since socketsOf and hasEntry read only this copy.
void rereadEntries() {
    state().entries = data() ? data()->getGemPutOnInfo() : std::vector<GemPartEntry>{};
}

// A template's cell without its bound mark.
engine::Ref<CBagCell> templateCell(int64_t templateId) {
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(templateId);
    if (cell->bind()) cell->bind()->setVisible(false);
    return cell;
}

// --- the small sockets -----------------------------------------------------------------

void drawSmallSockets(int position) {
    if (!hasEntry(position)) return;
    const std::vector<int64_t> sockets = socketsOf(position);
    for (int s = 1; s <= kGemSockets; ++s) {
        // Tags run in tens per position: socket 2 of position 3 is kGemSmallSocketTag + 32.
        auto* small = page().find<engine::Widget>(kGemSmallSocketTag + position * 10 + s);
        if (!small) continue;
        // The cell from the last drawing is found by name and removed first, otherwise a redraw
        // would stack a second icon on it or leave a removed gem showing.
        if (engine::Node* old = small->getChildByName(kGemSocketCellName)) old->removeFromParent();
        small->setVisible(isOpen(position, s) == 0);
        small->setTouchEnabled(true);
        // The index is not checked here: hasEntry has made sure of an entry, and the entry must
        // hold at least kGemSockets ids.
        const int64_t held = sockets[static_cast<size_t>(s - 1)];
        if (held == 0) continue;
        small->setTouchEnabled(false);
        engine::Ref<CBagCell> cell = templateCell(held);
        cell->setName(kGemSocketCellName);
        if (engine::Node* q = cell->quality()) q->setVisible(false);
        cell->setScale(kSmallCellScale);
        // The cell's own image goes; its icon, a child, keeps its own opacity.
        cell->setOpacity(0);
        small->addChild(cell.get());
    }
}

void drawAllSmallSockets() {
    for (int p = 0; p < kGemPositions; ++p) drawSmallSockets(p);
}

// --- the big sockets -------------------------------------------------------------------

void label(int tag, const std::string& markup) { rich(page().find(tag), markup, "居中"); }

// Redraws the sockets of the selected position from scratch: it moves the check mark, clears old
// cells, locks and labels, then sets each socket up as locked or empty. A held gem is drawn last
// and overrides the labels and touch state chosen just before.
void drawBigSockets() {
    MainState& s = state();
    for (int p = 0; p < kGemPositions; ++p) {
        if (engine::Node* button = page().find(kGemPosButtonTag + p)) {
            if (engine::Node* check = button->getChildByName(kGemCheckName)) check->setVisible(p == s.position);
        }
    }
    const std::vector<int64_t> sockets = socketsOf(s.position);
    for (int k = 1; k <= kGemSockets; ++k) {
        auto* socket = page().find<engine::Widget>(kGemSocketTag + k);
        if (!socket) continue;
        // Both children go, because a socket may change from locked to empty, or from filled to
        // empty, between two drawings.
        for (const char* name : {kGemSocketCellName, kGemLockName}) {
            if (engine::Node* old = socket->getChildByName(name)) old->removeFromParent();
        }
        label(kGemSocketNameTag + k, "");
        label(kGemSocketAttrTag + k, "");
        const int64_t level = isOpen(s.position, k);
        const std::string pale(g_rich_color.PaleGold);
        if (level != 0) {
            // The lock image takes the tap in place of the socket, so a locked socket answers with
            // kGemLockedMsg and not with the message for an empty one.
            socket->setTouchEnabled(false);
            engine::Ref<engine::ImageView> lock = engine::ImageView::create(art(kLockImage));
            lock->setName(kGemLockName);
            lock->setAnchorPoint({0.5f, 0.5f});
            const engine::Size size = socket->getContentSize();
            lock->setPosition({size.width / 2, size.height / 2});
            lock->setTouchEnabled(true);
            ScreenSlot::bindTap(lock.get(), [] { pushMsg(kGemLockedMsg); });
            socket->addChild(lock.get(), 2);
            const std::string opens = std::to_string(level) + "级开启";
            // The king socket spends its name label on what it is for and shows the opening level
            // in the attribute label; the other sockets leave the attribute label blank.
            if (k == kKingSocket) {
                label(kGemSocketNameTag + k, run(pale, 20, "王者宝石"));
                label(kGemSocketAttrTag + k, run(pale, 20, opens));
            } else {
                label(kGemSocketNameTag + k, run(pale, 20, opens));
            }
        } else {
            socket->setTouchEnabled(true);
            ScreenSlot::bindTap(socket, [] { pushMsg(kGemEmptySocketMsg); });
            label(kGemSocketNameTag + k, run(pale, 20, "未镶嵌"));
        }
        // A position without an entry yields an empty list, so its sockets are read as holding
        // nothing.
        const int64_t held = sockets.empty() ? 0 : sockets[static_cast<size_t>(k - 1)];
        if (held == 0) continue;
        // From here the gem's own cell takes the tap, which asks for the gem's removal.
        socket->setTouchEnabled(false);
        engine::Ref<CBagCell> cell = templateCell(held);
        cell->setName(kGemSocketCellName);
        cell->setTouchEnabled(true);
        const int position = s.position;
        // The handler copies position and k, so the message names the socket that was drawn even
        // if the selection changes. The id is stored before sending so that g_getGemOffId can
        // already return it when the reply is handled. The message counts sockets from 0, hence k
        // - 1.
        ScreenSlot::bindTap(cell.get(), [held, position, k] {
            state().offId = std::to_string(held);
            g_sendMsgGemCastOff(position, k - 1);
        });
        socket->addChild(cell.get(), 1);
        label(kGemSocketNameTag + k, nameRunOf(held, 20));
        std::string attr;
        // A king gem shows one fight value worked out from its attribute list; other gems show
        // their first attribute, or a single blank if they have none.
        if (gemRowInfo(held).bKing) {
            const GemAttrList pro = CGemData::getGemPro(held);
            attr = "战斗力:" + std::to_string(CPetDataManage::getPetFight(&pro));
        } else {
            attr = firstAttrText(held);
            if (attr.empty()) attr = " ";
        }
        label(kGemSocketAttrTag + k, run(pale, 20, attr));
    }
}

// --- the set label and the power -------------------------------------------------------

void drawSetAndPower() {
    // Set 0 means that no set is active; the label then names set 1 in grey instead of staying
    // empty.
    const int64_t set = data() ? data()->getGemSetID() : 0;
    if (set != 0) {
        rich(page().find(kGemSetLabelTag), run(g_rich_color.Green, 20, "宝石套装" + std::to_string(set)));
    } else {
        rich(page().find(kGemSetLabelTag), run(g_rich_color.Gray, 20, "宝石套装1"));
    }
    if (auto* power = page().find<engine::Text>(kGemPowerTag)) {
        power->setString(std::to_string(data() ? data()->getGemTotalFight() : 0));
    }
}

// --- the gem list ----------------------------------------------------------------------

void setArrows() {
    MainState& s = state();
    const bool several = s.pageCount > 1;
    for (int tag : {kGemPrevTag, kGemNextTag}) {
        if (engine::Node* arrow = page().find(tag)) arrow->setVisible(several && !s.attributeMode);
    }
    if (several) {
        if (auto* frame = page().find<engine::ImageView>(kGemListFrameTag)) {
            frame->loadTexture(art(s.attributeMode ? kAttrFrame : kListFrame));
        }
    }
}

// The handler's release() has to be called before the object is dropped; resetting the pointer
// alone would skip it. Does nothing when there is no list.
void releaseList() {
    MainState& s = state();
    if (s.list) s.list->release();
    s.list.reset();
}

void releaseAttrPanel() {
    if (engine::Node* panel = state().attrPanel.get()) panel->removeFromParent();
    state().attrPanel = {};
}

// Makes a blank row; the id is unused because fillCell fills the row in. The returned Ref keeps
// the root alive after the local CGemTitle01 is gone.
engine::Ref<engine::Widget> createCell(int64_t) {
    CGemTitle01 cell;
    return engine::Ref<engine::Widget>(cell.root());
}

// Wraps the existing row in a temporary CGemTitle01 to write into it. An id that no longer finds
// an item leaves the row's content as it was.
engine::Widget* fillCell(engine::Widget* row, int64_t id) {
    const Item_Data* item = Item_GetItem(id, std::nullopt, true);
    if (row && item) {
        CGemTitle01 cell(row);
        cell.setItemInfo(*item);
    }
    return row;
}

// The page of the sorted gems, the page clamped first.
void fillPage() {
    MainState& s = state();
    const std::vector<Item_Data*> gems = sortedGems();
    // Division rounded up: if a page held 6 gems, 13 gems would give (13 + 5) / 6 = 3 pages and no
    // gems would give 0.
    s.pageCount = static_cast<int>((gems.size() + kGemsPerPage - 1) / kGemsPerPage);
    if (s.page < 1) s.page = 1;
    // Comes after the lower clamp, so an empty list ends on page 0. It also pulls the page back
    // when gems were used up: page 3 becomes 2 once only two pages remain.
    if (s.page > s.pageCount) s.page = s.pageCount;
    s.pageItems.clear();
    // The max keeps page 0 from giving a negative start, which would turn into a huge index when
    // cast to size_t.
    for (size_t i = static_cast<size_t>(std::max(0, s.page - 1) * kGemsPerPage);
         i < gems.size() && s.pageItems.size() < static_cast<size_t>(kGemsPerPage); ++i) {
        s.pageItems.push_back(gems[i]->id);
    }
}

// Refills the page, then reuses the list while its view exists, or builds a new one. The arrows
// come last because fillPage may have changed the page count.
void buildList() {
    MainState& s = state();
    fillPage();
    auto* area = page().find<engine::Widget>(kGemListAreaTag);
    if (!area) return;
    if (s.list && s.list->list_view) {
        s.list->refresh_all_item(s.pageItems);
    } else {
        releaseList();
        s.list = std::make_unique<AutoListViewHandler<int64_t>>();
        s.list->set_items_margin(0);
        s.list->init(area, engine::ScrollDirection::Vertical, fillCell, createCell, s.pageItems);
    }
    setArrows();
}

// --- the attribute panel ---------------------------------------------------------------

engine::Ref<engine::Widget> attrRow(const std::string& markup) {
    engine::Ref<engine::Layout> row = LoadUI(kGemAttrRowLayout);
    if (!row) return nullptr;
    row->setContentSize({kCellWidth, kRowStep});
    if (engine::Node* text = FindWidByTagEx(row.get(), kGemAttrRowLabelTag)) {
        text->setPosition({0, kRowStep});
        rich(text, markup);
    }
    return row;
}

// Collects blocks with their heights from top to bottom (active set, heading, base attributes,
// king attributes) and stacks them in one scroll view over the list area. The old panel is removed
// first, so calling it again replaces the panel.
void buildAttrPanel() {
    MainState& s = state();
    releaseAttrPanel();
    auto* area = page().find<engine::Widget>(kGemListAreaTag);
    if (!area || !data()) return;
    std::vector<StackedRow> blocks;
    const int64_t set = data()->getGemSetID();
    if (set != 0) {
        CGemTitle02 cell;
        cell.setInfo(set, std::string("宝石套装属性"));
        // The height must match the one setInfo gave the cell: with three attributes num is 2 and
        // the block is 109 - 44 = 65 high. A different value would leave a gap or an overlap in
        // the stack.
        blocks.emplace_back(engine::Ref<engine::Node>(cell.root()), kSetCellHeight - kRowStep * cell.num);
    }
    const std::string pale(g_rich_color.PaleGold);
    if (engine::Ref<engine::Widget> heading = attrRow(run(pale, 20, " 宝石属性"))) {
        engine::Ref<engine::ImageView> image = engine::ImageView::create(art(kHeadingImage));
        image->setAnchorPoint({0, 0});
        // Z-order -1 puts the image behind the heading's text.
        heading->addChild(image.get(), -1);
        heading->setContentSize({kCellWidth, kHeadingStep});
        blocks.emplace_back(heading, kHeadingStep);
    }
    for (const auto& [code, value] : data()->getGemBasePro()) {
        // These three codes get no line here; which of the others print as a percentage is fixed
        // by the list below, so a new percentage attribute has to be added there.
        if (code == 32 || code == 33 || code == 34) continue;
        const bool percent = code == 15 || code == 16 || code == 19 || code == 20 || code == 21 || code == 31;
        const std::string v = percent ? percentText(value) : tipNumber(value);
        if (auto row = attrRow(run(pale, 20, " " + tipAttrName(code) + ":" + v))) blocks.emplace_back(row, kRowStep);
    }
    const GemKingList kings = data()->getKingGemPro();
    // Counts only the king attributes the player has, so the printed numbers have no gaps: if the
    // first and third fields are present, they read 1 and 2.
    int n = 0;
    // The order follows kingGemPro and not the list from the gem data. An empty kingGemPro gives
    // no king lines at all.
    for (const KingGemField& k : kingGemPro) {
        auto it = kings.find(k.field);
        if (it == kings.end()) continue;
        const std::string text = " 王者" + std::to_string(++n) + ":" + k.name + percentText(it->second);
        if (auto row = attrRow(run(pale, 20, text))) blocks.emplace_back(row, kRowStep);
    }
    engine::Ref<engine::ScrollView> panel = stackedList(area->getContentSize(), blocks);
    area->addChild(panel.get(), 1);
    s.attrPanel = engine::NodeHandle(panel.get());
}

// Redraws whichever view is showing. If the last inlaid gem went while the attributes were open,
// there is nothing left to list there, so the tab switches back to the gem list.
void refreshListArea() {
    MainState& s = state();
    if (s.attributeMode) {
        if (!data() || !data()->getPlayerIsPutGem()) {
            gemMainShowList();
            return;
        }
        buildAttrPanel();
        setArrows();
    } else {
        updateGemBagListView();
    }
}

// --- the gem bag -----------------------------------------------------------------------

ScreenSlot& bagSlot() {
    static ScreenSlot slot(kGemBagLayout, {.logTag = kTag,
                                           .missing = SlotMissingLine::layoutHasNo(kGemBagLayout, "widget"),
                                           .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}
// Holds the grid from InitUI_Gem_Bag to CloseUI_Gem_Bag; null means that there is no grid to
// update.
std::unique_ptr<CBagPackage>& bagGrid() {
    static std::unique_ptr<CBagPackage> grid;
    return grid;
}

// The bag shows gems in slot order, unlike the tab's list, which uses sortedGems. The stable sort
// keeps gems with equal slots in the order the store gave them.
ItemList bagGems() {
    ItemList gems = Item_GetByTypes({ITEM_TYPE.ITEM_TYPE_GEMSTONE});
    std::stable_sort(gems.begin(), gems.end(),
                     [](const Item_Data* a, const Item_Data* b) { return a->slot() < b->slot(); });
    return gems;
}

// --- the set list ----------------------------------------------------------------------

ScreenSlot& setListSlot() {
    static ScreenSlot slot(kGemSetListLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kGemSetListLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// A transparent full-screen layer under the panel that closes the dialog on a tap.
void closeOnOutsideTap(ScreenSlot& slot, int panelTag, void (*close)()) {
    engine::Node* root = slot.root();
    if (!root) return;
    engine::Ref<engine::Layout> layer = engine::Layout::create(visibleSize);
    // The layer hangs under the screen's root, so the root's offset is taken off to line it up
    // with the visible area.
    layer->setPosition({-rootOffset(), 0});
    layer->setTouchEnabled(true);
    ScreenSlot::bindTap(layer.get(), close);
    root->addChild(layer.get(), -1);
    // The panel has to take touches itself, otherwise a tap on it would fall through to the layer
    // behind and close the dialog.
    if (auto* panel = slot.find<engine::Widget>(panelTag)) panel->setTouchEnabled(true);
}

}  // namespace

// Filled by loadGemMainModule and emptied by resetGemMain.
std::vector<KingGemField> kingGemPro;

// --- order -------------------------------------------------------------------------------

bool gemKingsLast(const std::vector<Item_Data*>& gems) {
    std::optional<int64_t> highestKing, lowestOther;
    for (const Item_Data* g : gems) {
        if (gemRowInfo(g->dwBaseID).bKing) {
            highestKing = std::max(highestKing.value_or(g->dwBaseID), g->dwBaseID);
        } else {
            lowestOther = std::min(lowestOther.value_or(g->dwBaseID), g->dwBaseID);
        }
    }
    return highestKing && lowestOther && *highestKing < *lowestOther;
}

namespace {

// The order itself: the kings' side first, then kings by falling template id, and other gems by
// falling level, rising type and rising template id. One sort must use the same kingsLast
// throughout, or the comparison contradicts itself.
bool keyedBefore(const Item_Data& a, const GemRowInfo& ra, const Item_Data& b, const GemRowInfo& rb,
                 bool kingsLast) {
    // Reached with exactly one king: if a is the king and kingsLast is true, rb.bKing is false and
    // a goes after b.
    if (ra.bKing != rb.bKing) return kingsLast ? rb.bKing : ra.bKing;
    if (ra.bKing) {
        if (a.dwBaseID != b.dwBaseID) return a.dwBaseID > b.dwBaseID;
    } else {
        if (ra.nGemLev != rb.nGemLev) return ra.nGemLev > rb.nGemLev;
        if (ra.nGemType != rb.nGemType) return ra.nGemType < rb.nGemType;
        if (a.dwBaseID != b.dwBaseID) return a.dwBaseID < b.dwBaseID;
    }
    // Two stacks of the same template are told apart by item id, so their order stays the same
    // from one refresh to the next and rows do not swap places.
    return a.id < b.id;
}

}  // namespace

// Reads both gem rows anew on each call. kingsLast should be gemKingsLast of the whole list being
// ordered, not of these two gems.
bool gemListBefore(const Item_Data& a, const Item_Data& b, bool kingsLast) {
    return keyedBefore(a, gemRowInfo(a.dwBaseID), b, gemRowInfo(b.dwBaseID), kingsLast);
}

std::vector<Item_Data*> sortedGems() {
    const ItemList gems = Item_GetByTypes({ITEM_TYPE.ITEM_TYPE_GEMSTONE});
    // Each gem's row read once, then the order of gemListBefore on the keys.
    struct Keyed {
        Item_Data* item;
        GemRowInfo info;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(gems.size());
    for (Item_Data* g : gems) keyed.push_back({g, gemRowInfo(g->dwBaseID)});
    // Worked out over the whole list before sorting, since it depends on which gems are present
    // together.
    const bool last = gemKingsLast(gems);
    std::sort(keyed.begin(), keyed.end(), [last](const Keyed& a, const Keyed& b) {
        return keyedBefore(*a.item, a.info, *b.item, b.info, last);
    });
    std::vector<Item_Data*> out;
    out.reserve(keyed.size());
    for (const Keyed& k : keyed) out.push_back(k.item);
    return out;
}

// --- the inlay tab ---------------------------------------------------------------------

engine::Node* UI_Gem_Main() {
    ScreenSlot& slot = page();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the gem tab does not open");
    if (!root) return nullptr;
    slot.onTap(kGemBagButtonTag, [] { PushUI(UI_Gem_Bag()); });
    slot.onTap(kGemSetListButtonTag, [] { PushUI(UI_Gem_SetList()); });
    slot.onTap(kGemAttrButtonTag, gemMainShowAttributes);
    slot.onTap(kGemBackButtonTag, gemMainShowList);
    slot.onTap(kGemPrevTag, [] { gemMainTurnPage(-1); });
    slot.onTap(kGemNextTag, [] { gemMainTurnPage(+1); });
    if (engine::Node* attr = slot.find(kGemAttrButtonTag)) attr->setVisible(true);
    if (engine::Node* back = slot.find(kGemBackButtonTag)) back->setVisible(false);
    MainState& s = state();
    // Comes before the state is replaced: the assignment would destroy the old list handler
    // without calling its release().
    releaseList();
    s = MainState{};
    InitUI_Gem_Main();
    return root;
}

// The snapshot comes first because the sockets are drawn from it, and the check marks are made
// before drawBigSockets, which shows the one of the selected position. It adds a check mark to
// each button without looking for an earlier one, so run it once per opening.
void InitUI_Gem_Main() {
    if (!page().isOpen()) return;
    rereadEntries();
    updateGemBagListView();
    drawAllSmallSockets();
    for (int p = 0; p < kGemPositions; ++p) {
        auto* button = page().find<engine::Widget>(kGemPosButtonTag + p);
        if (!button) continue;
        button->setTouchEnabled(true);
        ScreenSlot::bindTap(button, [p] { gemMainSelectPosition(p); });
        engine::Ref<engine::ImageView> check = engine::ImageView::create(art(kCheckImage));
        check->setName(kGemCheckName);
        check->setAnchorPoint({0.5f, 0.5f});
        const engine::Size size = button->getContentSize();
        check->setPosition({size.width / 2, size.height / 2});
        check->setVisible(false);
        button->addChild(check.get(), 3);
    }
    drawBigSockets();
    setArrows();
    drawSetAndPower();
}

// With a position, only that position's small sockets are redrawn; without one, those of each
// position are. The big sockets, the list or panel, the set label and the power are refreshed
// either way.
void UpdateUI_Gem_Main(std::optional<int> position) {
    if (!page().isOpen()) return;
    rereadEntries();
    if (position) {
        drawSmallSockets(*position);
    } else {
        drawAllSmallSockets();
    }
    drawBigSockets();
    refreshListArea();
    drawSetAndPower();
}

// Does nothing in attribute mode, because building the list there would put it under the attribute
// panel. gemMainShowList builds it when the player goes back.
void updateGemBagListView() {
    if (!page().isOpen() || state().attributeMode) return;
    buildList();
}

// List and panel are let go while the page they sit in still exists, and the set list opened from
// the tab closes with it.
void CloseUI_Gem_Main() {
    releaseList();
    releaseAttrPanel();
    CloseUI_Gem_SetList();
    page().close();
}
void SetVisibleUI_Gem_Main(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Gem_Main() { return page().visible(); }
int g_getGemPostSelect() { return state().position; }
std::string g_getGemOffId() { return state().offId; }

void g_GemSetOffSeccuss() {
    engine::Node* root = page().root();
    if (!root) return;
    // A second success while the first effect is still there replaces it instead of playing two.
    if (engine::Node* old = root->getChildByName(kGemEffectName)) old->removeFromParent();
    engine::Ref<engine::Layout> effect = loadAnimation_Plus(kSetEffect, 0.5, 0.5, 0, {}, AnimationOwner(1));
    if (!effect) return;
    effect->setName(kGemEffectName);
    engine::Node* panel = page().find(kGemPanelTag);
    const engine::Size size = panel ? panel->getContentSize() : root->getContentSize();
    const engine::Vec2 at = panel ? panel->getPosition() : engine::Vec2{0, 0};
    // Centres the effect on the panel, taking the panel's position as its lower left corner: a 600
    // by 400 panel at (40, 20) gives (340, 220). Without the panel it uses the middle of the root.
    effect->setPosition({at.x + size.width / 2, at.y + size.height / 2});
    root->addChild(effect.get(), kEffectZOrder);
}

GemMainView gemMainView() {
    const MainState& s = state();
    return {s.attributeMode, s.position, s.page, s.pageCount, s.pageItems};
}
engine::Node* gemMainWidget(int tag) { return page().find(tag); }
engine::Node* gemMainRoot() { return page().root(); }

// Returns the list's rows in list mode and the attribute panel's blocks in attribute mode; empty
// when neither is built.
std::vector<engine::Node*> gemListNodes() {
    std::vector<engine::Node*> out;
    const MainState& s = state();
    if (s.list && s.list->list_view) {
        for (engine::Widget* item : s.list->list_view->getItems()) out.push_back(item);
    }
    if (auto* panel = dynamic_cast<engine::ScrollView*>(s.attrPanel.get())) {
        for (const auto& child : panel->getInnerContainer()->getChildren()) out.push_back(child.get());
    }
    return out;
}

void gemMainTurnPage(int delta) {
    MainState& s = state();
    if (!page().isOpen()) return;
    const int count = static_cast<int>((sortedGems().size() + kGemsPerPage - 1) / kGemsPerPage);
    // Stops at both ends: page 3 of 3 with +1 gives min(4, 3) = 3, and page 1 with -1 gives max(1,
    // 0) = 1.
    s.page = std::max(1, std::min(s.page + delta, count));
    updateGemBagListView();
}

// Only the big sockets depend on the selection, so the snapshot and the list stay as they are. The
// position is not range-checked; the buttons pass 0 to kGemPositions - 1.
void gemMainSelectPosition(int position) {
    MainState& s = state();
    if (!page().isOpen() || position == s.position) return;
    s.position = position;
    drawBigSockets();
}

// Refuses with a message while no gem is inlaid. The mode is set before setArrows runs, since that
// hides the arrows and picks the frame by it.
void gemMainShowAttributes() {
    MainState& s = state();
    if (!page().isOpen()) return;
    if (!data() || !data()->getPlayerIsPutGem()) {
        pushMsg(kGemNothingInlaidMsg);
        return;
    }
    s.attributeMode = true;
    if (engine::Node* back = page().find(kGemBackButtonTag)) back->setVisible(true);
    if (engine::Node* attr = page().find(kGemAttrButtonTag)) attr->setVisible(false);
    releaseList();
    buildAttrPanel();
    setArrows();
}

void gemMainShowList() {
    MainState& s = state();
    if (!page().isOpen()) return;
    // Cleared before buildList, whose setArrows call reads it to bring back the arrows and the
    // list's frame.
    s.attributeMode = false;
    releaseAttrPanel();
    releaseList();
    if (engine::Node* back = page().find(kGemBackButtonTag)) back->setVisible(false);
    if (engine::Node* attr = page().find(kGemAttrButtonTag)) attr->setVisible(true);
    buildList();
}

// Puts a bag gem into the selected position: it finds the first empty socket, applies the king
// socket rule, and sends the request, after a confirmation if the gem is unbound. Nothing is drawn
// here.
void gemInlay(int64_t itemId) {
    CGemData* gems = data();
    const Item_Data* item = Item_GetItem(itemId);
    if (!gems || !item) return;
    const int p = state().position;
    // Asks the gem data directly instead of the snapshot, so the choice of socket rests on what
    // the data holds at the tap.
    const std::vector<int64_t> sockets = gems->getGemOnePutInfo(p);
    int target = 0;
    for (int k = 1; k <= static_cast<int>(sockets.size()); ++k) {
        if (sockets[static_cast<size_t>(k - 1)] == 0) {
            target = k;
            break;
        }
    }
    if (target == 0) {
        pushMsg(kGemNoSocketMsg);
        return;
    }
    const bool king = gemRowInfo(item->dwBaseID).bKing;
    // The first empty socket is the king socket and the gem is not a king, so there is no place
    // for it and the tap is ignored without a message.
    if (target == kKingSocket && !king) return;
    if (king) {
        if (sockets[kKingSocket - 1] != 0) return;
        // A king gem goes to the king socket even if an earlier ordinary socket is empty; if the
        // king socket is taken, the tap is ignored.
        target = kKingSocket;
    }
    // The message counts sockets from 0: ids {501, 0, ...} stop the search at k = 2, which for an
    // ordinary gem is sent as index 1.
    const int index = target - 1;
    if (item->btBinding == 0) {
        const SysMsgRow* row = findSysMsgRow(kGemConfirmMsg);
        // The request goes out only from the confirm handler. It holds copies of the item id,
        // position and index, so selecting another position meanwhile does not redirect the gem.
        // Without the message row the dialog opens with an empty text.
        PushUI(UI_FuBen_Trips(row ? row->CONTENT : std::string(),
                              [itemId, p, index] { g_sendMsgGemPutOn(itemId, p, index); }, nullptr));
        return;
    }
    g_sendMsgGemPutOn(itemId, p, index);
}

// --- cells -------------------------------------------------------------------------------

CGemTitle01::CGemTitle01() {
    engine::Ref<engine::Layout> root = LoadUI(kGemCellLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kGemCellLayout, "\" is missing; the gem cell is empty");
        // An empty panel of the usual size stands in, so the list still gets a row of the right
        // height.
        root = engine::Layout::create({kCellWidth, kCellHeight});
    }
    root->setContentSize({kCellWidth, kCellHeight});
    root_ = root;
}

// Wraps a row that already exists, which lets fillCell rewrite it without loading the layout
// again.
CGemTitle01::CGemTitle01(engine::Widget* root) : root_(root) {}

// May run many times on the same row. A tap on the icon opens the gem's tip and a tap on the
// background inlays the gem; both handlers keep only the id, because the item may be gone by the
// time of the tap.
void CGemTitle01::setItemInfo(const Item_Data& item) {
    engine::Widget* root = root_.get();
    if (!root) return;
    const int64_t id = item.id;
    rich(FindWidByTagEx(root, kGemCellNameTag), nameRunOf(item.dwBaseID, kCellSize));
    if (engine::Node* holder = FindWidByTagEx(root, kGemCellIconTag)) {
        // A row that already has its bag cell under this name gets the new item set on it;
        // otherwise a cell is made.
        auto* cell = dynamic_cast<CBagCell*>(holder->getChildByName("sender"));
        if (!cell) {
            engine::Ref<CBagCell> made = CBagCell::create();
            holder->addChild(made.get());
            cell = made.get();
        }
        cell->setItem(id);
        cell->setTouchEnabled(true);
        ScreenSlot::bindTap(cell, [id] { PushUI(UI_GemInfoView(id, false, false, nullptr)); },
                            {.sound = playButtonSound});
    }
    std::string attr;
    if (gemRowInfo(item.dwBaseID).bKing) {
        // For a bag item the fight value comes from the item itself, rounded up, while a king in a
        // big socket is rated from its template's attributes.
        attr = "战斗力:" + tipNumber(std::ceil(FvCalc::Val(item, true)));
    } else {
        attr = firstAttrText(item.dwBaseID);
    }
    rich(FindWidByTagEx(root, kGemCellAttrTag), run(g_rich_color.Green, kCellSize, attr));
    if (auto* bg = dynamic_cast<engine::Widget*>(FindWidByTagEx(root, kGemCellBgTag))) {
        bg->setTouchEnabled(true);
        ScreenSlot::bindTap(bg, [id] { gemInlay(id); });
    }
}

CGemTitle02::CGemTitle02() {
    engine::Ref<engine::Layout> root = LoadUI(kGemSetCellLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kGemSetCellLayout, "\" is missing; the set cell is empty");
        root = engine::Layout::create({kCellWidth, kSetCellHeight});
    }
    root->setContentSize({kCellWidth, kSetCellHeight});
    root_ = root;
}

// Fills the cell and then shrinks it to the attributes present. Call it once per cell: the
// children move down from where they stand, so a second call would move them again. A missing row
// counts as 0 gems and no attributes.
void CGemTitle02::setInfo(int64_t setIndex, std::optional<std::string> title) {
    engine::Widget* root = root_.get();
    if (!root) return;
    const DataTable* table = findDataTable(kGemSetTable);
    const DataRow* row = table ? table->row(setIndex) : nullptr;
    if (!row) engine::logWarn(kTag, "gem set ", setIndex, " has no ", kGemSetTable, " row; its cell is empty");
    std::string markup;
    // A given title is shown as it is; without one, the line states how many gems of which level
    // the set needs, in green for the active set.
    if (title) {
        markup = run(g_rich_color.PaleGold, 20, *title);
    } else {
        const int64_t active = GemDataManage ? GemDataManage->getGemSetID() : 0;
        const std::string i = std::to_string(setIndex);
        const std::string text = "宝石套装" + i + ":镶嵌" + std::to_string(row ? row->integer("nNum") : 0) +
                                 "个" + i + "级以上宝石";
        markup = run(setIndex == active ? g_rich_color.Green : g_rich_color.ShiningGold, 20, text);
    }
    rich(FindWidByTagEx(root, kGemSetTitleTag), markup);
    int used = 0;
    if (row) {
        for (const auto& [code, value] : gemRowPro(*row)) {
            // The layout has five attribute labels, so further attributes are not shown. used is
            // raised first because the labels' tags start at kGemSetAttrTag + 1.
            if (used == 5) break;
            ++used;
            rich(FindWidByTagEx(root, kGemSetAttrTag + used),
                 run(g_rich_color.PaleGold, 20, tipAttrName(code) + ":" + percentText(value)));
        }
    }
    for (int k = used + 1; k <= 5; ++k) rich(FindWidByTagEx(root, kGemSetAttrTag + k), "");
    // The number of unused rows. Callers read it after setInfo to work out the cell's height, as
    // kSetCellHeight - kRowStep * num.
    num = 5 - used;
    const float shorter = kRowStep * static_cast<float>(num);
    root->setContentSize({kCellWidth, kSetCellHeight - shorter});
    // Heights grow upwards from the lower edge, so cutting the top means moving the content down
    // by the same amount: with three attributes shorter is 44 and a child at y = 100 goes to 56.
    for (const auto& child : root->getChildren()) {
        const engine::Vec2 at = child->getPosition();
        child->setPosition({at.x, at.y - shorter});
    }
    // Comes after the loop, which has moved the background down too; setting y to 0 puts it back
    // on the cell's lower edge at its new height.
    if (engine::Node* back = FindWidByTagEx(root, kGemSetBackTag)) {
        back->setContentSize({kCellWidth, kSetCellHeight - shorter});
        back->setPosition({back->getPosition().x, 0});
    }
}

// --- the set list ------------------------------------------------------------------------

engine::Node* UI_Gem_SetList() {
    ScreenSlot& slot = setListSlot();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the gem set list does not open");
    if (!root) return nullptr;
    slot.onTap(kGemSetListCloseTag, CloseUI_Gem_SetList);
    closeOnOutsideTap(slot, kGemSetListPanelTag, CloseUI_Gem_SetList);
    InitUI_Gem_SetList();
    return root;
}

// Makes one cell per row of the set table. Each height is read after setInfo, which sets num, and
// the Ref keeps the cell's root alive once the local cell is gone. Without the table an empty list
// is added.
void InitUI_Gem_SetList() {
    auto* area = setListSlot().find<engine::Widget>(kGemSetListListTag);
    if (!area) return;
    const DataTable* table = findDataTable(kGemSetTable);
    std::vector<StackedRow> cells;
    if (table) {
        for (const auto& [id, row] : table->rows) {
            CGemTitle02 cell;
            cell.setInfo(id);
            cells.emplace_back(engine::Ref<engine::Node>(cell.root()), kSetCellHeight - kRowStep * cell.num);
        }
    }
    engine::Ref<engine::ScrollView> list = stackedList(area->getContentSize(), cells);
    list->setName("gem_sets");
    area->addChild(list.get());
}

void UpdateUI_Gem_SetList() {}
void CloseUI_Gem_SetList() { setListSlot().close(); }
void SetVisibleUI_Gem_SetList(bool visible) { setListSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_Gem_SetList() { return setListSlot().visible(); }
engine::Node* gemSetListWidget(int tag) { return setListSlot().find(tag); }

// --- the gem bag -------------------------------------------------------------------------

engine::Node* UI_Gem_Bag() {
    ScreenSlot& slot = bagSlot();
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("the gem bag does not open");
    if (!root) return nullptr;
    slot.onTap(kGemBagCloseTag, CloseUI_Gem_Bag);
    InitUI_Gem_Bag();
    return root;
}

void InitUI_Gem_Bag() {
    auto* grid = bagSlot().find<engine::Widget>(kGemBagGridTag);
    if (!grid) return;
    // A fresh grid for each opening; its options are set before init builds it.
    bagGrid() = std::make_unique<CBagPackage>();
    CBagPackage& g = *bagGrid();
    g.setCheckBox(true);
    g.setUseDefFun(false);
    g.init(grid, bagGems(),
           [](const CBagPackage::Selection& picked) {
               // Only the first picked gem is passed on to the fusion screen; an empty selection
               // opens nothing.
               if (!picked.empty()) PushUI(UI_Gem_Fusion(picked.front()));
           },
           true, std::nullopt, 5, g_PackageType.Bag);
}

void UpdateUI_Gem_Bag() {
    if (!bagSlot().isOpen() || !bagGrid()) return;
    bagGrid()->updateItemList(bagGems(), bagSlot().find<engine::Widget>(kGemBagGridTag));
}

void CloseUI_Gem_Bag() {
    if (!bagSlot().isOpen()) return;
    // Refreshes the tab's list on the way out, as gems may have been fused while the bag was open.
    // It does nothing if the tab is closed or shows attributes.
    updateGemBagListView();
    // The grid goes first, while the widget it was built on still exists.
    bagGrid().reset();
    bagSlot().close();
}
void SetVisibleUI_Gem_Bag(bool visible) { bagSlot().setVisible(visible); }
std::optional<bool> GetVisibleUI_Gem_Bag() { return bagSlot().visible(); }
engine::Node* gemBagWidget(int tag) { return bagSlot().find(tag); }
std::vector<std::vector<int64_t>> gemBagRows() {
    return bagGrid() ? bagGrid()->rows() : std::vector<std::vector<int64_t>>{};
}

void loadGemMainModule() {
    // assign replaces the old content, so loading twice does not list the king attributes twice.
    kingGemPro.assign(kingGemFields().begin(), kingGemFields().end());
}

// Drops the data held here but closes no screen. kingGemPro is empty afterwards, so
// loadGemMainModule has to run again before the attribute panel can show king lines.
void resetGemMain() {
    releaseList();
    state() = MainState{};
    bagGrid().reset();
    kingGemPro.clear();
}

}  // namespace client
