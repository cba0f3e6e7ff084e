/*
 * Runs the older role-and-bag screen: a left half that shows one panel per info tab, and a right
 * half with the item grid, the money rows and the fill count. One static View holds the state of
 * the opening, and one ScreenSlot holds the layout. Opening closes any earlier instance, binds the
 * buttons, resets the state and draws both halves; a tab tap then changes a number in the View and
 * redraws its half. The public update functions do nothing while the screen is closed, so outside
 * events may call them at any time.
 */
#include "client/items/BagView.h"

#include <algorithm>

#include "about_equip.pb.h"
#include "about_package.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagCell.h"
#include "client/items/BagDialogs.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/ItemStoreHooks.h"
#include "client/items/ItemTips.h"
#include "client/items/PackageInfo.h"
#include "client/items/SortCooldown.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/Dialogs.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "items";
constexpr const char* kRoleTitle = "res/UIEditor/zerarurezudare/beibao/10100.png";
constexpr const char* kSoulTitle = "res/UIEditor/zerarurezudare/wuhun/wh_00.png";
// The message id under which the three currency buttons push their notices.
constexpr int kSortBusyMsg = 32003;
// The currency buttons' tips: a bubble of this width above the button.
constexpr float kCurrencyTipWidth = 100;
constexpr int kCurrencyTipZOrder = 10;
// The martial-soul attribute page stands right of the progress page, moved further right on a
// visible area wider than the design width: 90 points for every 176 points of extra width.
constexpr float kDesignWidth = 960;
// On a visible width of 1136 the extra 176 points move the page by 90; at 960 the shift is 0, and
// a narrower area gives a negative one.
constexpr float kSoulShiftPer = 176, kSoulShift = 90;
using Row = std::vector<int64_t>;

struct View {
    int tab = 1;
    int infoTab = 1;
    std::vector<int64_t> slots;
    int64_t selected = -1;
    // The amounts last written to the money rows. -1 means not drawn in this opening, so that even
    // an amount of 0 is written the first time.
    int64_t drawnMoney[3] = {-1, -1, -1};
    AutoListViewHandler<Row> grid;
    // The left half's panel, named with its info tab number (the root holds it).
    engine::NodeHandle left;
    // This opening's role panel comes with its attribute page.
    bool rolePr = false;
};
View& view() {
    static View v;
    // Constructed after v and therefore destroyed before it, so the callback's object never
    // outlives the View it refers to.
    static ReleaseHook hook([] { v.grid.release(); });
    return v;
}
ScreenSlot& slot() {
    static ScreenSlot s(kBagViewLayout, {.logTag = kTag});
    return s;
}
// Kept across closing, as the bag window's.
SortCooldown& sortCooldown() {
    // Taking slot() here makes the screen slot finish construction first, so it is also destroyed
    // after the cooldown that refers to it.
    static SortCooldown cooldown(slot(), {.key = kSortCooldownKey,
                                          .buttonTag = kBagViewSortTag,
                                          .readyTag = kBagViewSortLabelTag,
                                          .countdownTag = kBagViewSortCountTag,
                                          .countdownWidth = 40});
    return cooldown;
}

// Without an installed level source the level counts as 0, which keeps the gated info tabs closed
// if the gate is above 0.
int64_t roleLevel() { return bagViewRole().level ? bagViewRole().level() : 0; }

// Shows the current tab of both groups at full opacity and the others at 100. It also drops the
// selected item, so a redraw of either half, even a change of info tab alone, clears the
// selection.
void markTabs() {
    View& v = view();
    v.selected = -1;
    for (int i = 0; i < 3; ++i) {
        const int o = v.tab == i + 1 ? 255 : 100;
        for (int tag : {kBagViewBagTabTags[i], kBagViewBagTabLabelTags[i]}) {
            if (engine::Node* n = slot().find(tag)) n->setOpacity(o);
        }
    }
    for (int i = 0; i < 4; ++i) {
        const int o = v.infoTab == i + 1 ? 255 : 100;
        for (int tag : {kBagViewInfoTabTags[i], kBagViewInfoTabLabelTags[i]}) {
            if (engine::Node* n = slot().find(tag)) n->setOpacity(o);
        }
    }
}

// Gives one id per bag slot, -1 for empty. The All tab keeps each item at its own slot, gaps
// included, and leaves out items whose slot is outside the bag. The other tabs close the gaps in
// slot order: items at slots 3, 7 and 12 land at indexes 0, 1 and 2. The length follows the bag
// size on every tab, so the number of rows does not change with the tab.
std::vector<int64_t> slotsOf(int tab) {
    const int size = PackageInfo.getPackageTotalNum(g_PackageType.Bag);
    std::vector<int64_t> out(static_cast<size_t>(std::max(size, 0)), -1);
    const int bag = LOC.BAG;
    if (tab == kBagViewTab.All) {
        for (const Item_Data* item : Item_GetItemFormBag(bag)) {
            const int s = item->slot();
            if (s >= 0 && s < size) out[static_cast<size_t>(s)] = item->id;
        }
        return out;
    }
    ItemList items = tab == kBagViewTab.Equip ? Item_GetEquips(bag) : Item_GetUNEquips(bag);
    std::stable_sort(items.begin(), items.end(),
                     [](const Item_Data* a, const Item_Data* b) { return a->slot() < b->slot(); });
    for (size_t i = 0; i < items.size() && i < out.size(); ++i) out[i] = items[i]->id;
    return out;
}

engine::Ref<engine::Widget> createRow(const Row&) {
    engine::Ref<engine::Layout> row = engine::Layout::create(engine::Size{400, 82});
    for (int k = 1; k <= 5; ++k) {
        engine::Ref<CBagCell> cell = CBagCell::create();
        // The tags 1 to 5 are how fillRow finds the cells again; both loops and the row split in
        // UpdateUI_BagView_Right rely on the same five.
        cell->setTag(k);
        cell->setPosition({static_cast<float>((k - 1) % 5 * 82 + 4), 0});
        cell->setLockVisible(false);
        row->addChild(cell.get());
    }
    return row;
}

engine::Widget* fillRow(engine::Widget* row, const Row& ids) {
    for (int k = 1; k <= 5; ++k) {
        auto* cell = dynamic_cast<CBagCell*>(row->getChildByTag(k));
        if (!cell) continue;
        // A row with fewer than five ids fills its remaining cells as empty instead of reading
        // past the end.
        const int64_t id = k <= static_cast<int>(ids.size()) ? ids[static_cast<size_t>(k - 1)] : -1;
        cell->setItem(id);
        cell->setName(std::to_string(id));
        cell->setTouchEnabled(id > 0);
        // The id is captured by value, so the tap has to be bound again at each fill; a handler
        // from an earlier fill would open the earlier item.
        ScreenSlot::bindTap(cell, [id] {
            view().selected = id;
            g_Item_ClickEvent(id);
        });
    }
    return row;
}

void drawFill() {
    auto* fill = slot().find<engine::Text>(kBagViewFillTag);
    if (!fill) return;
    const int count = PackageInfo.roleBagGridNum();
    const int size = PackageInfo.getPackageTotalNum(g_PackageType.Bag);
    fill->setString(std::to_string(count) + "/" + std::to_string(size));
    // A bag filled exactly to its size is already red: 40/40 is red, 39/40 white.
    const engine::Color3B c = count >= size ? g_color.Red : g_color.White;
    fill->setTextColor({c.r, c.g, c.b, 255});
}

// Only asks the server to sort and starts the button's cooldown at once, without waiting for an
// answer; the slots shown here stay as they are until the next right-half update.
void sort() {
    send_msg(make_cmd(3, 5), netData::stResortBag());
    sortCooldown().start();
}

// Below the level gate each tab but Role is refused: the message is pushed with its first %d
// replaced by the gate level, and the tab and panel stay unchanged. Without a message row the
// pushed text is empty. A repeated tap on the Soul tab sends its query again, although drawLeft
// then keeps the panel.
void chooseInfo(int tab) {
    if (tab != kBagViewInfoTab.Role && roleLevel() < kBagViewLevelGate) {
        std::string text = findSysMsgRow(kBagViewLevelMsg) ? findSysMsgRow(kBagViewLevelMsg)->CONTENT
                                                           : std::string();
        if (const size_t at = text.find("%d"); at != std::string::npos) {
            text.replace(at, 2, std::to_string(kBagViewLevelGate));
        }
        pushMsg(kBagViewLevelMsg, text);
        return;
    }
    view().infoTab = tab;
    if (tab == kBagViewInfoTab.Soul) send_msg(make_cmd(18, 16), netData::stQueryLockedItem());
    UpdateUI_BagView_Left();
}

void chooseTab(int tab) {
    if (view().tab == tab) return;
    view().tab = tab;
    UpdateUI_BagView_Right();
}

// A currency button's tip: the text of its system message in a bubble standing on the button's
// top centre.
void showCurrencyTip(int tag, int msgId) {
    engine::Node* button = slot().need(tag);
    engine::Node* parent = button ? button->getParent() : nullptr;
    if (!parent) return;
    const SysMsgRow* row = findSysMsgRow(msgId);
    if (!row) {
        engine::logWarn(kTag, "currency tip ", msgId, " has no system message row; no tip");
        return;
    }
    engine::Ref<engine::Node> bubble = UI_TipsView(row->CONTENT, kCurrencyTipWidth);
    const engine::Size size = button->getContentSize();
    const engine::Vec2 anchor = button->getAnchorPoint();
    // Measures from the button's anchor to its top centre, in the parent's coordinates. A 60 x 40
    // button anchored at (0.5, 0.5) gives an offset of (0, 20); anchored at (0, 0) it gives (30,
    // 40).
    bubble->setPosition({button->getPositionX() + (0.5f - anchor.x) * size.width,
                         button->getPositionY() + (1.0f - anchor.y) * size.height});
    parent->addChild(bubble.get(), kCurrencyTipZOrder);
}

// The role panel of this opening.
engine::Ref<engine::Node> rolePanel() {
    return itemStoreHooks().rolePanel(view().rolePr);
}

// The three older martial-soul pages in one layout: the attribute page in a layout of its own,
// the smelting page and the progress page of the role's step stacked in one place.
engine::Ref<engine::Node> soulPanel() {
    // The step falls back to 1 both when no source is installed and when the source has no value.
    const int64_t step = bagViewRole().soulStep ? bagViewRole().soulStep().value_or(1) : 1;
    engine::Ref<engine::Layout> soul = engine::Layout::create();
    engine::Ref<engine::Layout> attributes = engine::Layout::create();
    // The attribute layout is not attached here but handed to the hook together with the outer
    // one. The hook's returned width is the base of its x position, so the position can only be
    // set after the call.
    const float width = itemStoreHooks().soulPages(soul.get(), attributes.get(), step);
    attributes->setPositionX(width + (visibleSize.width - kDesignWidth) / kSoulShiftPer * kSoulShift);
    return soul;
}

// The left half on the current info tab: the panel it shows is kept; another is replaced by the
// tab's panel (none on Title and Jade) at the placeholder's place.
void drawLeft() {
    View& v = view();
    const int tab = v.infoTab;
    const std::string name = std::to_string(tab);
    if (engine::Node* old = v.left.get()) {
        // The panel's name is its tab number, so a redraw on the same tab leaves the panel and its
        // state alone.
        if (old->getName() == name) return;
        old->removeFromParent();
    }
    v.left = {};
    const char* title = tab == kBagViewInfoTab.Role ? kRoleTitle
                        : tab == kBagViewInfoTab.Soul ? kSoulTitle
                                                      : nullptr;
    // Title and Jade have no image of their own, so the title keeps the last one loaded.
    if (auto* image = slot().find<engine::ImageView>(kBagViewTitleTag); image && title) {
        image->loadTexture(title);
    }
    engine::Ref<engine::Node> panel = tab == kBagViewInfoTab.Role ? rolePanel()
                                      : tab == kBagViewInfoTab.Soul ? soulPanel()
                                                                    : nullptr;
    if (!panel) return;
    engine::Node* place = slot().find(kBagViewLeftTag);
    if (!place || !place->getParent()) {
        engine::logError(kTag, "layout \"", kBagViewLayout, "\" has no left panel placeholder ",
                         kBagViewLeftTag, "; info tab ", tab, " shows no panel");
        return;
    }
    // The panel becomes a sibling of the placeholder, so copying position and anchor puts it in
    // the same place; the name is what the next call compares.
    panel->setPosition(place->getPosition());
    panel->setAnchorPoint(place->getAnchorPoint());
    panel->setName(name);
    place->getParent()->addChild(panel.get(), kBagViewLeftZOrder);
    v.left = engine::NodeHandle(panel.get());
}

engine::Node* open(bool rolePr) {
    // Closing comes first because it clears rolePr; set before it, the flag of this opening would
    // be lost whenever a screen was still open.
    CloseUI_BagView();
    view().rolePr = rolePr;
    engine::Layout* root = slot().open("no role-and-bag screen");
    if (!root) return nullptr;
    for (int i = 0; i < 3; ++i) {
        const int tab = i + 1;
        slot().onTap(kBagViewBagTabTags[i], [tab] { chooseTab(tab); }, {.sound = playButtonSound});
    }
    for (int i = 0; i < 4; ++i) {
        const int tab = i + 1;
        slot().onTap(kBagViewInfoTabTags[i], [tab] { chooseInfo(tab); }, {.sound = playButtonSound});
    }
    const char* notices[3] = {"这里要弹出充值界面", "这里要弹出元宝兑换金币的功能",
                              "这里要链接到绑定元宝商城"};
    for (int i = 0; i < 3; ++i) {
        const std::string text = notices[i];
        const int tag = kBagViewCurrencyButtonTags[i];
        const int tip = kBagViewCurrencyTipMsgs[i];
        slot().onTap(tag, [text, tag, tip] {
            pushMsg(kSortBusyMsg, text);
            showCurrencyTip(tag, tip);
        });
    }
    slot().onTap(kBagViewSortTag, sort, {.sound = playButtonSound});
    slot().onTap(kBagViewCloseTag, CloseUI_BagView);
    // Needs the opened layout, since it looks up the grid's placeholder there, and must run before
    // the first draw, which uses the tab numbers and the grid it sets up.
    InitUI_BagView();
    UpdateUI_BagView();
    return root;
}

}  // namespace

// Shortens by integer division, so the rest is cut off and not rounded: 9999 stays "9999", 25999
// becomes "2万" and 123456789 becomes "1亿". Negative amounts are written in full.
std::string bagViewMoneyText(int64_t amount) {
    if (amount >= 100000000) return std::to_string(amount / 100000000) + "亿";
    if (amount >= 10000) return std::to_string(amount / 10000) + "万";
    return std::to_string(amount);
}

BagViewRole& bagViewRole() {
    static BagViewRole role;
    return role;
}

engine::Node* UI_BagView() { return open(false); }
engine::Node* UI_BagViewEX() { return open(true); }

// Checks the level before opening, so a refused call pushes the message and leaves a screen that
// is already open untouched. Otherwise the screen opens on the Role tab first and then switches,
// which builds the role panel and replaces it at once.
engine::Node* UI_BagViewEX1() {
    if (roleLevel() < kBagViewLevelGate) {
        chooseInfo(kBagViewInfoTab.Soul);  // refused with its message
        return nullptr;
    }
    engine::Node* root = open(false);
    if (root) chooseInfo(kBagViewInfoTab.Soul);
    return root;
}

void InitUI_BagView() {
    View& v = view();
    v.tab = kBagViewTab.All;
    v.infoTab = kBagViewInfoTab.Role;
    v.selected = -1;
    v.left = {};
    v.grid.release();
    if (auto* placeholder = slot().need<engine::Widget>(kBagViewGridTag)) {
        v.grid.init(placeholder, engine::ScrollDirection::Vertical, fillRow, createRow, {});
    }
    sortCooldown().showOnOpen();
}

void UpdateUI_BagView() {
    if (!slot().isOpen()) return;
    UpdateUI_BagView_Left();
    UpdateUI_BagView_Right();
}

void UpdateUI_BagView_Left() {
    if (!slot().isOpen()) return;
    markTabs();
    drawLeft();
}

void UpdateUI_BagView_Right() {
    if (!slot().isOpen()) return;
    markTabs();
    View& v = view();
    v.slots = slotsOf(v.tab);
    // The ids go to the grid in rows of five, to match the cells that createRow makes.
    v.grid.refresh_all_item(SplitTable(v.slots, 5));
    UpdateUI_BagView_Money();
    drawFill();
}

void UpdateUI_BagView_Money() {
    if (!slot().isOpen()) return;
    View& v = view();
    for (int i = 0; i < 3; ++i) {
        const int64_t amount = bagViewRole().money ? bagViewRole().money(i) : 0;
        // Skips amounts that are already shown, so frequent value messages do not rewrite the
        // text.
        if (amount == v.drawnMoney[i]) continue;
        v.drawnMoney[i] = amount;
        if (auto* text = slot().find<engine::Text>(kBagViewMoneyTags[i])) {
            text->setString(bagViewMoneyText(amount));
        }
    }
}

// Releases the grid while its layout still stands, then closes the slot. The money cache goes back
// to -1 because the next opening has fresh text widgets that must be written even if the amounts
// are the same. The tab numbers stay; InitUI_BagView resets them.
void CloseUI_BagView() {
    if (!slot().isOpen()) return;
    View& v = view();
    v.grid.release();
    v.selected = -1;
    v.left = {};
    v.rolePr = false;
    for (int64_t& m : v.drawnMoney) m = -1;
    slot().close();
}

engine::Node* getBagViewNode() { return slot().root(); }

// The View keeps its last tab after closing, so the open check is what makes a closed screen
// answer with nothing.
std::optional<int> bagViewTab() {
    if (!slot().isOpen()) return std::nullopt;
    return view().tab;
}
std::optional<int> bagViewInfoTab() {
    if (!slot().isOpen()) return std::nullopt;
    return view().infoTab;
}
std::vector<int64_t> bagViewSlots() { return slot().isOpen() ? view().slots : std::vector<int64_t>{}; }

void resetBagView() {
    CloseUI_BagView();
    // Closing alone leaves the sort cooldown running; this clears it too.
    sortCooldown().reset();
}

}  // namespace client
