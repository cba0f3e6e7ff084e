/*
 * Keeps the clan shop's goods in two lists, a flat sorted one and the panels of three cut from it,
 * and draws the panels into a list screen. Handler 6-49 rebuilds both lists from the table and
 * takes off the exchanges already used, while opening the screen only shows what the lists hold. A
 * tap on a good sends request 6-22, and the 6-23 reply ends in a message without touching the
 * lists. The two lists hold separate copies, so a change to a good must reach both. They live
 * apart from the page and stay filled while it is closed.
 */
#include "client/clan/JiaZuShop.h"

#include <algorithm>
#include <unordered_map>

#include "about_clan_1.pb.h"
#include "about_clan_2.pb.h"
#include "client/clan/ClanData.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/ClanText.h"
#include "client/clan/ItemColor.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuMenber.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {

const std::array<JiaZu_ShopCellTags, 3> JiaZu_ItemModel = {{
    {74430, 74431, 74432, 74433, 74434, 74435, 74436, 74437},
    {74440, 74441, 74442, 74443, 74444, 74445, 74446, 74447},
    {74450, 74451, 74452, 74453, 74454, 74455, 74456, 74457},
}};

namespace {

// "帮派界面20".
constexpr int kList = 74402, kScrollBar = 74403, kContribution = 74404, kClose = 74405, kInfo = 74406,
              kMembers = 74407, kLevel = 74408, kLog = 74409, kListButton = 74410;
constexpr const char* kImages = "res/UIEditor/zerarurezudare/faction/";
constexpr int kIconTag = 1;
constexpr int kShownLimit = 999;
constexpr float kPanelSpacing = 5;
constexpr int kRunSize = 20;

ScreenSlot& page() {
    static ScreenSlot slot("帮派界面20", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// goods[i] and slot i % 3 of panels[i / 3] are the same good, which regroup() and CallBack_6_49
// rely on and keep in step.
struct ShopState {
    std::vector<JiaZu_ShopGood> goods;
    std::vector<JiaZu_ShopPanel> panels;
};
ShopState& state() {
    static ShopState s;
    return s;
}

// k runs from 0 to 2; a larger value would also land in tbl3.
JiaZu_ShopGood& slotOf(JiaZu_ShopPanel& panel, size_t k) {
    return k == 0 ? panel.tbl1 : k == 1 ? panel.tbl2 : panel.tbl3;
}
const JiaZu_ShopGood& slotOf(const JiaZu_ShopPanel& panel, size_t k) {
    return k == 0 ? panel.tbl1 : k == 1 ? panel.tbl2 : panel.tbl3;
}

// A missing widget and a widget of another type both give a null cast, and the cell is then drawn
// without that label.
void setLabel(engine::Node* cell, int tag, const std::string& text, engine::Color3B colour) {
    if (auto* label = dynamic_cast<engine::Text*>(FindWidByTagEx(cell, tag))) {
        label->setString(text);
        label->setColor(colour);
    }
}

// Asks for one piece a tap. Nothing is counted down here: the exchanges left change with the next
// 6-49.
void exchange(int64_t itemId) {
    netData::stQueryClanMall ask;
    ask.set_itemid(static_cast<int32_t>(itemId));
    ask.set_num(1);
    send_msg(make_cmd(6, 22), ask);
}

void drawCell(engine::Widget* panel, const JiaZu_ShopCellTags& tags, const JiaZu_ShopGood& good) {
    engine::Node* cell = FindWidByTagEx(panel, tags.ParentTag);
    if (!cell) return;
    // Visibility is set both ways, so a cell hidden as an empty slot shows again once its panel is
    // refilled with a good.
    cell->setVisible(good.ItemId != 0);
    if (good.ItemId == 0) return;
    const JiaZuData& record = Player_JiaZu_Data();
    const int64_t clanLevel = record.stClanDB.dwLevel;
    if (engine::Node* holder = FindWidByTagEx(cell, tags.Icon)) {
        // The same cell is drawn again on updates, so the old icon goes first; otherwise icons
        // would pile up in the holder.
        holder->removeChildByTag(kIconTag);
        engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(good.ItemId);
        if (icon) holder->addChild(icon.get(), 1, kIconTag);
    }
    const Item_Base_Data* base = findItemBase(good.ItemId);
    setLabel(cell, tags.Name, base ? base->szName : std::string(), Item_Color(good.ItemId));
    if (auto* figure = dynamic_cast<engine::ImageView*>(FindWidByTagEx(cell, tags.JiaZuLevel))) {
        figure->loadTexture(std::string(kImages) + "jsp_03_" + std::to_string(good.JiaZuLevel) + ".png");
    }
    if (auto* back = dynamic_cast<engine::ImageView*>(FindWidByTagEx(cell, tags.JiaZuLevelBgIcon))) {
        // A clan exactly at the needed level gets jsp_01: with a need of 3, level 2 shows jsp_02
        // and level 3 shows jsp_01.
        back->loadTexture(std::string(kImages) + (clanLevel < good.JiaZuLevel ? "jsp_02.png" : "jsp_01.png"));
    }
    setLabel(cell, tags.PersonContr, std::to_string(good.PersonContr), clanShopPriceColour(good.PersonContr));
    setLabel(cell, tags.CanChange, std::to_string(std::min<int64_t>(good.canDuiHuan, kShownLimit)),
             clanShopLeftColour(good.canDuiHuan));
    engine::Node* button = FindWidByTagEx(cell, tags.DuiHuanbg);
    // All three must hold, and equality is enough: a good of price 50 and level 3 with one
    // exchange left is usable at 50 contribution and clan level 3, but not at 49 or at level 2.
    const bool usable = good.canDuiHuan > 0 &&
                        record.stClanMember.stMemberDB.CurrentContribution >= good.PersonContr &&
                        clanLevel >= good.JiaZuLevel;
    if (auto* widget = dynamic_cast<engine::Widget*>(button)) {
        // The id is captured by value because good refers to fillPanel's local copy, which is gone
        // by the time of a tap.
        const int64_t id = good.ItemId;
        ScreenSlot::bindTap(widget, [id] { exchange(id); });
    }
    clanSetUsable(button, usable);
}

// Declared ahead because fillPanel reads the module's data and the module is built with fillPanel.
ListItemModule& panelModule();

void fillPanel(engine::Widget* panel, int entry) {
    const std::vector<JiaZu_ShopPanel>* panels = panelModule().data().get<JiaZu_ShopPanel>();
    // Entries count from 1, so entry 1 is panels[0]; an entry outside the data leaves the panel as
    // it is.
    if (!panels || entry < 1 || entry > static_cast<int>(panels->size())) return;
    const JiaZu_ShopPanel p = (*panels)[static_cast<size_t>(entry - 1)];
    for (size_t k = 0; k < JiaZu_ItemModel.size(); ++k) drawCell(panel, JiaZu_ItemModel[k], slotOf(p, k));
}

ListItemModule& panelModule() {
    static ListItemModule module("帮派界面21", fillPanel);
    return module;
}

// Cuts the sorted goods into threes. Seven goods give three panels, the last with goods[6] in tbl1
// and with tbl2 and tbl3 left at ItemId 0, which drawCell hides.
void regroup() {
    ShopState& s = state();
    s.panels.clear();
    for (size_t i = 0; i < s.goods.size(); ++i) {
        if (i % 3 == 0) s.panels.emplace_back();
        slotOf(s.panels.back(), i % 3) = s.goods[i];
    }
}

void drawContribution() {
    if (auto* label = page().need<engine::Text>(kContribution)) {
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        label->setString(std::to_string(Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution));
    }
}

// The new screen is already built as the argument, then pushed, and the shop closes last.
void pushAndClose(engine::Node* screen) {
    PushUI(screen);
    CloseUI_JiaZu_Shop();
}

void bindControls() {
    page().onTap(kClose, CloseUI_JiaZu_Shop);
    page().onTap(kInfo, [] {
        send_msg(make_cmd(6, 28), netData::stCertGetClanMsg{});
        pushAndClose(UI_JiaZu_Info());
    });
    page().onTap(kMembers, [] { pushAndClose(UI_JiaZu_Menber()); });
    page().onTap(kLevel, [] { pushAndClose(UI_JiaZu_LevelUp()); });
    // Unlike the other tabs, the shop closes here before the log screen is built and pushed.
    page().onTap(kLog, [] {
        CloseUI_JiaZu_Shop();
        PushUI(UI_JiaZu_RiZhi());
    });
    // The clan list goes on top and the shop stays open beneath it.
    page().onTap(kListButton, [] { PushUI(UI_JiaZu_Show(nullptr)); });
}

}  // namespace

const std::vector<JiaZu_ShopGood>& jiaZuShopGoods() { return state().goods; }

void Add_Item() {
    ShopState& s = state();
    s.goods.clear();
    // Without the table both lists end up empty, since goods is already cleared and regroup()
    // still runs.
    if (const DataTable* table = findDataTable(kClanMallTable)) {
        for (const auto& [id, row] : table->rows) {
            s.goods.push_back({id, row.integer("contibution"), row.integer("time"),
                               static_cast<int>(row.integer("clanlevel"))});
        }
    }
    // The rows come in ascending item id; a stable sort keeps that order within a level.
    std::stable_sort(s.goods.begin(), s.goods.end(),
                     [](const JiaZu_ShopGood& a, const JiaZu_ShopGood& b) { return a.JiaZuLevel < b.JiaZuLevel; });
    regroup();
}

// The bands follow the number of digits: 9 is green, 10 blue, 999 purple. A price of 1000 or more,
// or a negative one, falls through to the last colour.
engine::Color3B clanShopPriceColour(int64_t price) {
    if (price >= 0 && price <= 9) return g_color.Green;
    if (price >= 10 && price <= 99) return g_color.Blue;
    if (price >= 100 && price <= 999) return g_color.Purple;
    return g_color.BightOrange;
}

// Capped like the figure in the cell, so 5000 left is coloured as 999, purple; zero and below are
// red.
engine::Color3B clanShopLeftColour(int64_t left) {
    const int64_t shown = std::min<int64_t>(left, kShownLimit);
    if (shown <= 0) return g_color.Red;
    if (shown <= 9) return g_color.Green;
    if (shown <= 99) return g_color.Blue;
    return g_color.Purple;
}

// Returns null when the shop is already open as well as when it cannot open. The goods are not
// loaded here, so the list is empty until Add_Item has run.
engine::Node* UI_JiaZu_Shop() {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the clan shop does not open");
    if (!root) return nullptr;
    bindControls();
    InitUI_JiaZu_Shop();
    return root;
}

void InitUI_JiaZu_Shop() {
    if (!page().isOpen()) return;
    if (auto* list = page().need<engine::Widget>(kList)) {
        // Clears the list widget before it is filled, so a repeated call starts from an empty
        // list.
        Cls_MMR_ListView(list);
        MMR_ListView_Plus(list, ListView_JiaZu_ShopItem, 0, ListData(state().panels), 0, 1, kPanelSpacing,
                          page().find(kScrollBar));
    }
    drawContribution();
}

void UpdateUI_JiaZu_Shop() {}

void CloseUI_JiaZu_Shop() {
    if (!page().isOpen()) return;
    // The list is cleared while the page still holds its widget, hence before page().close().
    if (auto* list = page().find<engine::Widget>(kList)) Cls_MMR_ListView(list);
    page().close();
}

void SetVisibleUI_JiaZu_Shop(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Shop() { return page().visible(); }

engine::Node* getJiaZuShopMainNode() { return page().root(); }
const std::vector<JiaZu_ShopPanel>& getJiaZuItemList() { return state().panels; }

void JiaZu_Shop_RedrawList(const std::vector<JiaZu_ShopPanel>& panels) {
    if (auto* list = page().find<engine::Widget>(kList)) MMR_ListView_Update(list, ListData(panels));
}

engine::Widget* UI_JiaZu_ShopItem(int index, bool circular) { return panelModule().create(index, circular); }
void CloseUI_JiaZu_ShopItem() { panelModule().close(); }
void SetDataUI_JiaZu_ShopItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                              std::optional<float> spacing) {
    panelModule().setData(data, mode, perRow, spacing);
}
bool UpdateUI_JiaZu_ShopItem(int index) { return panelModule().update(index); }
ListView_ItemFUNs ListView_JiaZu_ShopItem() {
    return {UI_JiaZu_ShopItem, CloseUI_JiaZu_ShopItem, SetDataUI_JiaZu_ShopItem, UpdateUI_JiaZu_ShopItem};
}

// Redraws one panel in place from the module's current data; an index without a cached row does
// nothing.
void InitUI_JiaZu_ShopItem(int index) {
    if (engine::Widget* panel = panelModule().cachedRow(index)) fillPanel(panel, index);
}

// The counts are totals, not steps, because every message starts again from the full limits: a
// limit of 5 with a count of 2 leaves 3, and the same message once more still leaves 3. A message
// without entries leaves the full limits.
void CallBack_6_49(const netData::stClanMallCount& msg) {
    Add_Item();
    if (msg.infos().empty()) return;
    ShopState& s = state();
    // Each good's place by its item id, once a message: the table gives every id one row.
    std::unordered_map<int64_t, size_t> placeOf;
    placeOf.reserve(s.goods.size());
    for (size_t i = 0; i < s.goods.size(); ++i) placeOf.emplace(s.goods[i].ItemId, i);
    for (const netData::MallCountData& info : msg.infos()) {
        const auto at = placeOf.find(info.itemid());
        // An id that the table does not have is skipped.
        if (at == placeOf.end()) continue;
        const size_t i = at->second;
        s.goods[i].canDuiHuan -= info.count();
        // The panel holds its own copy, so the changed good is written there too: i = 7 goes to
        // panels[2], slot 1, which is tbl2.
        slotOf(s.panels[i / 3], i % 3) = s.goods[i];
    }
    if (!page().isOpen()) return;
    // The open shop draws its panels once a frame, from the last counts.
    markScreenChanged("JiaZu_Shop_List", [] {
        // Checked again because the shop may have closed between the marking and the redraw.
        if (!page().isOpen()) return;
        JiaZu_Shop_RedrawList(state().panels);
        drawContribution();
    });
}

void CallBack_6_23(const netData::stQueryClanMall_Ret& msg) {
    const int code = msg.thecode();
    if (code == 0) {
        const Item_Base_Data* base = findItemBase(msg.itemid());
        const std::string plain = clanRun(g_rich_color.BightOrange, kRunSize, "", true);
        // The item's name has its own colour between two runs of the message colour; the last run
        // is empty and only brings that colour back after the name. The name is escaped so that
        // its characters are not read as markup.
        const std::string run = clanRun(g_rich_color.BightOrange, kRunSize, "获得", true) +
                                clanRun(Item_RichColor(msg.itemid()), kRunSize,
                                        RichText_Escape(base ? base->szName : std::string()), true) +
                                plain;
        clanPushFilled(kClanShopBought, {run, std::to_string(msg.num())});
        return;
    }
    // Code 99 has a message of its own and must be caught before the general mapping from
    // kClanShopBase.
    if (code == 99) {
        pushMsg(kClanShopCode99);
        return;
    }
    pushMsg(sysMsgIdOfCode(kClanShopBase, code));
}

void loadJiaZuShopModule() {
    registerHandler("CallBack_6_49", CallBack_6_49);
    registerHandler("CallBack_6_23", CallBack_6_23);
}

void resetJiaZuShop() { state() = ShopState{}; }

}  // namespace client
