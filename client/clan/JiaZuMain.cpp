/*
 * Opens the window with its column of tab buttons and puts one tab's screen at a time into the
 * content panel. InitUI_JiaZu_Main builds the buttons through the row module and shows the info
 * screen. After that a tap runs tapTab, which records the tab and moves the selected look, and
 * then JiaZu_Main_CurDisplay, which closes the screen in the panel and hangs the new one in. The
 * tab ids tie this together: they number the list rows, the button images and JIAZU_CATEGORY
 * alike.
 */
#include "client/clan/JiaZuMain.h"

#include "about_clan_3.pb.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuMenber.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

// "帮派界面22" and its tab button "帮派界面23".
constexpr int kClose = 74201, kTabList = 74202, kContent = 74203;
constexpr int kTabButton = 74301;
constexpr const char* kTabImage = "res/UIEditor/zerarurezudare/faction/bpn_03_";
constexpr int kLogTab = 8;

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面22", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

struct MainState {
    std::vector<JiaZuTab> tabs;
    int index = -1;
    // Set before the buttons are built and cleared by the first one built, which thereby takes the
    // selected look that goes with the info screen.
    bool firstOpen = false;
    // The tab buttons built since the opening.
    std::vector<engine::NodeHandle> buttons;
};
MainState& state() {
    static MainState s;
    return s;
}

void tapTab(int id);

ListItemModule& tabModule();

// The tab button of an entry, with its image and its tap; null when there is none.
engine::Button* dressTab(engine::Widget* row, int entry) {
    const std::vector<JiaZuTab>* tabs = tabModule().data().get<JiaZuTab>();
    if (!tabs || entry < 1 || entry > static_cast<int>(tabs->size())) return nullptr;
    const int id = (*tabs)[static_cast<size_t>(entry - 1)].id;
    auto* button = dynamic_cast<engine::Button*>(FindWidByTagEx(row, kTabButton));
    if (!button) return nullptr;
    // The id picks the image, so id 3 loads "bpn_03_3.png". The tap below holds a copy of the id
    // and does not depend on the tab vector.
    button->loadTextureNormal(kTabImage + std::to_string(id) + ".png");
    ScreenSlot::bindTap(button, [id] { tapTab(id); }, {.enableTouch = true});
    return button;
}

// A new button gets the unselected look, the first one after an opening the selected one; a
// refill keeps the look the taps gave it.
void buildTab(engine::Widget* row, int entry) {
    engine::Button* button = dressTab(row, entry);
    if (!button) return;
    FUN_Shader_Paint(button);
    if (state().firstOpen) {
        FUN_Shader_Close(button);
        state().firstOpen = false;
    }
    state().buttons.emplace_back(button);
}

ListItemModule& tabModule() {
    static ListItemModule module("帮派界面23", buildTab, [](engine::Widget* row, int entry) { dressTab(row, entry); });
    return module;
}

engine::Widget* tabList() { return page().find<engine::Widget>(kTabList); }

// cachedRow takes a row number; the id serves as one because the tabs are listed by id from 1 to
// 9.
engine::Node* tabButton(int id) {
    if (engine::Widget* row = tabModule().cachedRow(id)) return FindWidByTagEx(row, kTabButton);
    return nullptr;
}

void tapTab(int id) {
    // A tap on the tab already chosen does nothing, except on the log tab, whose screen is closed
    // and opened anew at each tap.
    if (id == state().index && id != kLogTab) return;
    state().index = id;
    // The buttons all lose the selected look before one gets it, so no earlier choice keeps it. A
    // handle that gives null is passed over.
    for (const engine::NodeHandle& handle : state().buttons) {
        if (engine::Node* button = handle.get()) FUN_Shader_Paint(button);
    }
    if (engine::Node* button = tabButton(id)) FUN_Shader_Close(button);
    JiaZu_Main_CurDisplay(id);
}

void closeTabScreens() {
    CloseUI_JiaZu_Info();
    CloseUI_JiaZu_Menber();
    CloseUI_JiaZu_RiZhi();
    CloseUI_JiaZu_LevelUp();
    CloseUI_JiaZu_Shop();
    CloseUI_JiaZu_Show();
    CloseUI_JiaZu_GongFa();
    CloseUI_JiaZu_Boss();
    CloseUI_JiaZu_House();
}

engine::Node* tabScreen(int id) {
    switch (id) {
        case JIAZU_CATEGORY.Info: return UI_JiaZu_Info();
        case JIAZU_CATEGORY.Member: return UI_JiaZu_Menber();
        case JIAZU_CATEGORY.Shop: return UI_JiaZu_Shop();
        case JIAZU_CATEGORY.GongFa: return UI_JiaZu_GongFa();
        case JIAZU_CATEGORY.Boss: return UI_JiaZu_Boss();
        case JIAZU_CATEGORY.House: return UI_JiaZu_House();
        case JIAZU_CATEGORY.Build: return UI_JiaZu_LevelUp();
        case JIAZU_CATEGORY.RiZhi: return UI_JiaZu_RiZhi();
        default: return nullptr;
    }
}

void showInPanel(engine::Node* screen) {
    engine::Node* panel = page().need(kContent);
    if (panel && screen) panel->addChild(screen);
}

}  // namespace

std::vector<JiaZuTab> jiaZuTabs() {
    return {{1, "家族信息"}, {2, "家族成员"}, {3, "贡献兑换"}, {4, "家族功法"}, {5, "家族BOSS"},
            {6, "家族仓库"}, {7, "家族建设"}, {8, "家族日志"}, {9, "家族列表"}};
}

engine::Node* UI_JiaZu_Main() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan window does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_JiaZu_Main);
    // The tabs and the first-opening mark must be set before InitUI_JiaZu_Main, which builds the
    // buttons from both.
    state().tabs = jiaZuTabs();
    setFirstOpen(true);
    send_msg(make_cmd(6, 72), netData::stQueryCBBagInfo{});
    InitUI_JiaZu_Main();
    return root;
}

void InitUI_JiaZu_Main() {
    if (!page().isOpen()) return;
    state().buttons.clear();
    if (engine::Widget* list = tabList()) {
        Cls_MMR_ListView(list);
        MMR_ListView_Plus(list, ListView_JiaZu_Main_Item, 1, ListData(state().tabs), 1, 1);
    }
    showInPanel(UI_JiaZu_Info());
}

// Changes the content only; the remembered id and the looks of the buttons are tapTab's work. The
// clan list goes over the window and leaves the panel as it was, and an id outside 1 to 9 is
// refused before anything is closed.
void JiaZu_Main_CurDisplay(int id) {
    if (!page().isOpen()) return;
    if (id == JIAZU_CATEGORY.List) {
        PushUI(UI_JiaZu_Show(nullptr));
        return;
    }
    if (id < JIAZU_CATEGORY.Info || id > JIAZU_CATEGORY.RiZhi) return;
    // The screens close while their nodes still hang in the panel, since a closer such as
    // CloseUI_JiaZu_Menber first looks up its lists to empty them. They must also be closed before
    // tabScreen runs, as an opener such as UI_JiaZu_Menber gives null while its screen is open.
    closeTabScreens();
    if (engine::Node* panel = page().find(kContent)) panel->removeAllChildren();
    showInPanel(tabScreen(id));
}

void UpdateUI_JiaZu_Main() {}

void CloseUI_JiaZu_Main() {
    if (!page().isOpen()) return;
    // With -1 no tab counts as chosen, so the first tap after the next opening is taken whichever
    // tab it hits.
    set_JiaZuIndex(-1);
    if (engine::Widget* list = tabList()) Cls_MMR_ListView(list);
    state().buttons.clear();
    closeTabScreens();
    page().close();
}

void SetVisibleUI_JiaZu_Main(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Main() { return page().visible(); }

engine::Widget* UI_JiaZu_Main_Item(int index, bool circular) { return tabModule().create(index, circular); }
void CloseUI_JiaZu_Main_Item() { tabModule().close(); }
void SetDataUI_JiaZu_Main_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                               std::optional<float> spacing) {
    tabModule().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZu_Main_Item(int index) { return tabModule().update(index); }
ListView_ItemFUNs ListView_JiaZu_Main_Item() {
    return {UI_JiaZu_Main_Item, CloseUI_JiaZu_Main_Item, SetDataUI_JiaZu_Main_Item, UpdateUI_JiaZu_Main_Item};
}

void setFirstOpen(bool flag) { state().firstOpen = flag; }
void set_JiaZuIndex(int id) { state().index = id; }
int jiaZuIndex() { return state().index; }
engine::Node* getJiaZuMainNode() { return page().root(); }

void resetJiaZuMain() { state() = {}; }

}  // namespace client
