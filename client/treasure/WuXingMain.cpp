/*
 * Hosts the seven treasure tabs in one content area, with at most one tab's node hosted at a time.
 * A tap on a tab button goes to switchWuXingTab, which closes the old tab, opens the new one
 * through the kTabs table and places its node in the content area. The shared state holds the
 * current tab number and a pointer to the hosted node, and updates and the info button act on
 * these. Opening the page must come first, since switching does nothing while it is closed.
 */
#include <array>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/FullScreen.h"
#include "client/treasure/TreasureRefresh.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "treasure";
// Tab numbers run from 1 to this count and sit at index tab - 1 in kTabs. A row left out of the
// table would still compile but leave null function pointers, which are called without a check.
constexpr int kTabCount = 7;
constexpr int kShopTab = 6;
constexpr int kSublimationTab = 7;

ScreenSlot& page() {
    static ScreenSlot slot(kWuXingMainLayout, wuXingSlotOptions(kWuXingMainLayout));
    return slot;
}

// Plain function pointers, so a row may also use a lambda without captures, as two rows do to call
// their update without arguments. Only open may report failure, by returning null.
struct TabScreen {
    engine::Node* (*open)();
    void (*update)();
    void (*close)();
};

// The tab table, tab 1 first.
constexpr std::array<TabScreen, kTabCount> kTabs = {{
    {UI_WuXing_Property, UpdateUI_WuXing_Property, CloseUI_WuXing_Property},
    {UI_WuXing_Swallow, UpdateUI_WuXing_Swallow, CloseUI_WuXing_Swallow},
    {UI_WuXing_Spirituality, [] { UpdateUI_WuXing_Spirituality(); }, CloseUI_WuXing_Spirituality},
    {UI_WuXing_Evolution, [] { UpdateUI_WuXing_Evolution(); }, CloseUI_WuXing_Evolution},
    {UI_WuXing_Extraction, UpdateUI_WuXing_Extraction, CloseUI_WuXing_Extraction},
    {UI_WuXing_Shop, UpdateUI_WuXing_Shop, CloseUI_WuXing_Shop},
    {UI_WuXing_Sublimation, UpdateUI_WuXing_Sublimation, CloseUI_WuXing_Sublimation},
}};

// The two fields can differ: after a failed open or an unknown tab, current names the tab while
// hosted is null. A current of -1 means no tab has been selected.
struct State {
    int current = -1;
    engine::Node* hosted = nullptr;  // owned by the content area
};

State& state() {
    static State s;
    return s;
}

// Maps tab 1 to row 0 and tab 7 to row 6; numbers outside that range, such as the initial -1, give
// null.
const TabScreen* tabOf(int tab) {
    if (tab < 1 || tab > kTabCount) return nullptr;
    return &kTabs[static_cast<size_t>(tab - 1)];
}

void showInfoPanel(bool shown) {
    if (auto* panel = page().need(kWuXingInfoPanel)) panel->setVisible(shown);
}

// On tab 7 the info button shows the sublimation screen's help panel and lets its catcher (the
// child "layout_back" of 45328) take touches; the catcher's own tap hides them again.
void showSublimationHelp() {
    engine::Node* tab = state().hosted;
    engine::Node* panel = tab ? FindWidByTagEx(tab, kSublimationHelpPanel) : nullptr;
    engine::Node* host = tab ? FindWidByTagEx(tab, kSublimationHelpCatcher) : nullptr;
    auto* catcher =
        host ? dynamic_cast<engine::Widget*>(host->getChildByName(kSublimationHelpCatcherName)) : nullptr;
    if (!panel || !catcher) {
        engine::logDebug(kTag, "the sublimation screen has no help panel to show");
        return;
    }
    panel->setVisible(true);
    catcher->setTouchEnabled(true);
}

// Tab 7 brings its own help inside the hosted node; the other tabs use the main screen's panel.
void infoButton() {
    if (state().current == kSublimationTab) {
        showSublimationHelp();
    } else {
        showInfoPanel(true);
    }
}

// Clears the shader from the current tab's button and label and paints it on the rest. Nodes
// absent from the layout are skipped, and a number outside 1 to 7 leaves all tabs painted.
void paintTabs(int current) {
    for (int t = 1; t <= kTabCount; ++t) {
        for (int tag : {kWuXingTabButton + t, kWuXingTabLabel + t}) {
            engine::Node* node = page().find(tag);
            if (!node) continue;
            if (t == current) {
                FUN_Shader_Close(node);
            } else {
                FUN_Shader_Paint(node);
            }
        }
    }
}

}  // namespace

engine::Node* UI_WuXingMain(std::optional<int> tab) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the treasure screen does not open");
    if (!root) return nullptr;
    page().onTap(kWuXingClose, CloseUI_WuXingMain);
    page().onTap(kWuXingInfoButton, infoButton);
    page().onTap(kWuXingInfoCloseArea, [] { showInfoPanel(false); }, {.enableTouch = true});
    for (int t = 1; t <= kTabCount; ++t) {
        page().onTap(kWuXingTabButton + t, [t] { switchWuXingTab(t); });
    }
    if (auto* shop = page().need(kWuXingTabButton + kShopTab)) shop->setVisible(true);
    // Init hosts the first tab, so the update after it has a screen to pass on to.
    InitUI_WuXingMain(tab);
    UpdateUI_WuXingMain();
    if (auto* area = page().need(kWuXingInfoCloseArea)) {
        area->setVisible(true);
        area->setOpacity(1);
    }
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

// Resetting current to -1 matters because switchWuXingTab ignores a request for the tab already
// current; otherwise reopening on the same tab would host nothing. Without a tab given, tab 1
// opens.
void InitUI_WuXingMain(std::optional<int> tab) {
    state().current = -1;
    state().hosted = nullptr;
    switchWuXingTab(tab.value_or(1));
}

void switchWuXingTab(int tab) {
    State& s = state();
    if (!page().isOpen() || tab == s.current) return;
    // The old number is kept because current is overwritten before the old tab's close function is
    // looked up.
    const int previous = s.current;
    s.current = tab;
    paintTabs(tab);
    // The old tab is closed before the new one opens, and its pointer is dropped at once so that
    // nothing uses a node whose screen has closed.
    if (s.hosted) {
        if (const TabScreen* old = tabOf(previous)) old->close();
        s.hosted = nullptr;
    }
    const TabScreen* screen = tabOf(tab);
    // An unknown tab, say 9, is logged and stays current with nothing hosted; the old tab is
    // closed by then.
    if (!screen) engine::logWarn(kTag, "the treasure screen has no tab ", tab);
    engine::Node* opened = screen ? screen->open() : nullptr;
    if (auto* info = page().need(kWuXingInfoButton)) info->setVisible(tab != kShopTab);
    // With no node, hosted stays null: updates do nothing and the next switch has no tab to close.
    if (!opened) return;
    s.hosted = opened;
    if (auto* content = page().need(kWuXingContent)) {
        opened->setPosition(0, 0);
        content->addChild(opened);
    }
    // The node is named after its tab number, so tab 5 is found in the content area as "5".
    opened->setName(std::to_string(tab));
}

// Passes the update to the hosted tab only; the other tabs have no open screen here to refresh.
void UpdateUI_WuXingMain() {
    if (!page().isOpen() || !state().hosted) return;
    if (const TabScreen* screen = tabOf(state().current)) screen->update();
}

void CloseUI_WuXingMain() {
    if (!page().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    // Closes through the whole table, not just the current tab, so each close function must cope
    // with a screen that is not open. The tabs go before the page that contains their nodes.
    for (const TabScreen& screen : kTabs) screen.close();
    state() = State{};
    page().close();
}

void SetVisibleUI_WuXingMain(bool visible) { page().setVisible(visible); }

std::optional<bool> GetVisibleUI_WuXingMain() { return page().visible(); }

// Does what a tap on the info button does, and reports false when the screen is closed.
bool g_Btn_49022_Click() {
    if (!page().isOpen()) return false;
    infoButton();
    return true;
}

int currentWuXingTab() { return state().current; }

engine::Node* hostedWuXingTab() { return state().hosted; }

// Forgets the tab and the hosted pointer without closing any screen; CloseUI_WuXingMain is the way
// to take the screens down.
void resetWuXingMainState() { state() = State{}; }

}  // namespace client
