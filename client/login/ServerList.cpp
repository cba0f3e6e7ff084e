/*
 * Builds the server list over the server-select screen from two kept lists and a page number, all
 * held in one State. Opening the screen turns the current page's list into rows; the list view
 * then calls back through the item functions, which fill an item from those rows by index. A tap
 * on a slot closes the screen and hands page and entry number to UpdateUI_SererListUi. Entry
 * numbers count from 1 and stand for the position in the list plus one, which the lookup of the
 * recent servers relies on.
 */
#include "client/login/ServerList.h"

#include "client/effects/NodeLooks.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Storage.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "login";
constexpr int kRecentZOrder = 1111;

struct State {
    int page = 2;
    std::optional<ServerList> first;
    std::optional<ServerList> second;
    std::vector<ServerRow> rows;
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& screen() {
    static ScreenSlot slot(kServerListLayout, {.logTag = kTag, .namedLookups = true});
    return slot;
}

void onEnded(engine::Node* node, std::function<void()> action) {
    ScreenSlot::bindTap(dynamic_cast<engine::Widget*>(node), std::move(action),
                        {.enableTouch = true});
}

// One slot of an item (left or right): its button, name line and state image.
struct Slot {
    int button, name, state;
};
constexpr Slot kLeft{kServerItemLeftButtonTag, kServerItemLeftNameTag, kServerItemLeftStateTag};
constexpr Slot kRight{kServerItemRightButtonTag, kServerItemRightNameTag, kServerItemRightStateTag};

void showSlot(engine::Node* item, const Slot& slot, const std::optional<ServerEntry>& entry) {
    engine::Node* button = FindWidByTag(item, slot.button, kServerItemLayout);
    engine::Node* name = FindWidByTag(item, slot.name, kServerItemLayout);
    engine::Node* image = FindWidByTag(item, slot.state, kServerItemLayout);
    // Visibility is set both ways, so an item filled again for another row gets back a slot that
    // it hid for a row of one.
    for (engine::Node* n : {button, name, image}) {
        if (n) n->setVisible(entry.has_value());
    }
    if (!entry) return;
    if (auto* text = dynamic_cast<engine::Text*>(name)) {
        text->setString(serverSlotText(*entry));
        FUN_Shader_Font(text);
    }
    Server_State(image, entry->state);
    // The tap keeps the number by value, because the entry can belong to rows that
    // InitUI_ServerList replaces.
    const int number = entry->index;
    onEnded(button, [number] { onServerTapped(number); });
}

void fillRow(engine::Widget* item, int index) {
    const std::vector<ServerRow>& rows = state().rows;
    // Indexes count from 1; one outside the current rows leaves the item as it is.
    if (index < 1 || index > static_cast<int>(rows.size())) return;
    const ServerRow& row = rows[static_cast<size_t>(index - 1)];
    showSlot(item, kLeft, row.tbl1);
    showSlot(item, kRight, row.tbl2);
}

ListItemModule& items() {
    static ListItemModule m(kServerItemLayout, fillRow);
    return m;
}

// The template's copy for the recent panel; the template is built once and never shown.
engine::Ref<engine::Node> itemCopy() {
    static ScreenSlot model(kServerItemLayout);
    model.open();
    if (!model.isOpen()) return nullptr;
    return model.root()->clone();
}

const std::optional<ServerList>& shownList() {
    State& s = state();
    return s.page == 1 ? s.first : s.second;
}

// A stored entry number of the recent servers that the shown list has, or nothing.
std::optional<ServerEntry> recentEntry(const std::string& key) {
    const std::string stored = Load_Local_Data(0, key);
    if (stored.empty()) return std::nullopt;
    const std::optional<ServerList>& list = shownList();
    try {
        size_t used = 0;
        // stoi stops at the first character that is no digit, so "12x" gives 12 with used at 2 and
        // fails the length test. Text without a number, or a number too large for an int, throws
        // and ends as nothing.
        const int n = std::stoi(stored, &used);
        if (used == stored.size() && list && n >= 1 && n <= static_cast<int>(list->size())) {
            return (*list)[static_cast<size_t>(n - 1)];
        }
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

void showRecent() {
    engine::Node* area = screen().find(kServerListRecentTag);
    if (!area) return;
    const std::string page = std::to_string(state().page);
    // The page is part of the key, so each list has its own pair: page 2 reads "ServerId_12" and
    // "ServerId_22", which g_onLoginEvent writes. Without a usable first server no panel is built,
    // even when a second is stored.
    const std::optional<ServerEntry> first = recentEntry("ServerId_1" + page);
    if (!first) return;
    engine::Ref<engine::Node> item = itemCopy();
    if (!item) {
        engine::logWarn(kTag, "layout \"", kServerItemLayout, "\" is missing; no recent servers");
        return;
    }
    area->addChild(item.get(), kRecentZOrder);
    showSlot(item.get(), kLeft, first);
    showSlot(item.get(), kRight, recentEntry("ServerId_2" + page));
}

// Rebuilds the whole screen for the tapped tab. The page is set first because InitUI_ServerList
// reads it, and the close comes before the reopening because UI_ServerList returns null while the
// screen is open. The lists stay in State across the close.
void switchTo(int page) {
    setSerListPage(page);
    CloseUI_ServerList();
    PushUI(UI_ServerList());
}

}  // namespace

std::vector<ServerRow> buildServerRows(const ServerList& list) {
    std::vector<ServerRow> rows;
    // Counts down through the list: five entries give the rows (5, 4), (3, 2) and 1 alone. The
    // break is needed because left is unsigned: 1 minus 2 would wrap to a huge value and the loop
    // would read past the list.
    for (size_t left = list.size(); left >= 1; left -= 2) {
        ServerRow row{table_copy_table(list[left - 1]), std::nullopt};
        if (left >= 2) row.tbl2 = table_copy_table(list[left - 2]);
        rows.push_back(std::move(row));
        if (left < 2) break;
    }
    return rows;
}

std::string serverSlotText(const ServerEntry& entry) {
    return std::to_string(entry.index) + "区" + std::string(3, ' ') + entry.name;
}

engine::Node* UI_ServerList(std::optional<ServerList> first, std::optional<ServerList> second) {
    State& s = state();
    if (screen().isOpen()) return nullptr;
    if (first) s.first = std::move(first);
    if (second) s.second = std::move(second);
    engine::Node* root = screen().open("no server list");
    if (!root) return nullptr;
    InitUI_ServerList();
    return root;
}

void InitUI_ServerList() {
    State& s = state();
    if (!screen().isOpen()) return;
    // Page 2 has nothing to show without a second list, so the page falls back to 1 before
    // shownList is asked.
    if (!s.second) {
        s.page = 1;
        if (engine::Node* tab = screen().find(kServerListTab2Tag)) tab->setVisible(false);
    }
    const std::optional<ServerList>& list = shownList();
    // The rows are replaced before the list view is built, since fillRow reads them from State and
    // not from the data handed to the view.
    s.rows = list ? buildServerRows(*list) : std::vector<ServerRow>{};
    engine::Node* tab1 = screen().find(kServerListTab1Tag);
    engine::Node* tab2 = screen().find(kServerListTab2Tag);
    FUN_Shader_Close(s.page == 1 ? tab1 : tab2);
    FUN_Shader_Paint(s.page == 1 ? tab2 : tab1);
    onEnded(tab1, [] { switchTo(1); });
    onEnded(tab2, [] { switchTo(2); });
    showRecent();
    auto* view = screen().find<engine::Widget>(kServerListViewTag);
    if (!view) {
        engine::logWarn(kTag, "server list: the list view is missing");
        return;
    }
    MMR_ListView_Plus(view, ListView_server_Item, 1, ListData(s.rows), 0, 1, 0.0f);
}

void UpdateUI_ServerList() {}

void CloseUI_ServerList() {
    if (!screen().isOpen()) return;
    // The view is taken down first, while the open screen can still find it.
    if (auto* view = screen().find<engine::Widget>(kServerListViewTag)) Cls_MMR_ListView(view);
    screen().close();
}

void SetVisibleUI_ServerList(bool show) { screen().setVisible(show); }

std::optional<bool> GetVisibleUI_ServerList() { return screen().visible(); }

engine::Node* getServerListMainNode() { return screen().root(); }

void setSerListPage(int page) { state().page = page == 1 ? 1 : 2; }

int getSerListPage() { return state().page; }

const std::vector<ServerRow>& getServer_Item() { return state().rows; }

// The parameter hides the function state() inside this body.
void Server_State(engine::Node* image, int state) {
    auto* view = dynamic_cast<engine::ImageView*>(image);
    const std::string path = serverStateImage(state);
    if (view && !path.empty()) view->loadTexture(path);
}

ListView_ItemFUNs ListView_server_Item() {
    return {UI_server_Item, CloseUI_server_Item, SetDataUI_server_Item, UpdateUI_server_Item};
}

engine::Widget* UI_server_Item(int index, bool circular) { return items().create(index, circular); }

void CloseUI_server_Item() { items().close(); }

void SetDataUI_server_Item(const ListData& rows, std::optional<int> mode, std::optional<int> perRow,
                           std::optional<float> spacing) {
    items().setData(rows, mode, perRow, spacing);
}

bool UpdateUI_server_Item(int index) { return items().update(index); }

void onServerTapped(int entry) {
    playButtonSound();
    const int page = state().page;
    CloseUI_ServerList();
    UpdateUI_SererListUi(page, entry);
}

void resetServerList() {
    State& s = state();
    CloseUI_ServerList();
    CloseUI_server_Item();
    s = State{};
}

}  // namespace client
