/*
 * Builds the role panel, the attribute page that opens over it and the list inside that page, and
 * redraws them from a player record. Two shared states, one for the panel with its page and one
 * for the list, hold weak node handles and copied records, so functions look their node up first
 * and stop when it is gone. Opening runs through InitUI_BagView_Role to UpdateUI_BagView_Role,
 * which refreshes the page, which in turn refreshes the list. State has to be set before the Init
 * and Update steps, because they read it instead of taking arguments.
 */
#include "client/equip/BagViewRole.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/EquipDef.h"
#include "client/equip/EquipHooks.h"
#include "client/equip/EquipHub.h"
#include "client/equip/EquipManager.h"
#include "client/equip/EquipTip.h"
#include "client/equip/FightValManager.h"
#include "client/equip/FvCalc.h"
#include "client/equip/RoleScreens.h"
#include "client/equip/TipText.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/items/ItemDefs.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/ranks/RankScreens.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "equip";
constexpr const char* kWomenFigure = "res/UIEditor/zerarurezudare/beibao/women.png";
constexpr const char* kShowBagWord = "res/UIEditor/zerarurezudare/beibao/word_chakabeibao.png";
constexpr const char* kShowAttrWord = "res/UIEditor/zerarurezudare/beibao/word_shuxing.png";
constexpr const char* kPopupImage = "res/UIEditor/zerarurezudare/beibao/10207.png";
constexpr const char* kPlusImage = "res/UIEditor/zerarurezudare/mainUI/10128.png";
constexpr const char* kScoreEffect = "Effect_Action/44078_start";
constexpr const char* kRoleAnimation = "Role_Action/60003/60003_fight_qingkan/A0";
constexpr const char* kExpTable = "mydb_exp_tbl";
constexpr const char* kNoRealm = "凡人期";
constexpr const char* kTopRealm = "道源";
constexpr const char* kNoClan = "尚未加入家族";
constexpr const char* kFullLevel = "已满级";
// A finished opening run in the same form as run() builds, so a label can simply be appended to
// it.
constexpr const char* kPaleRun = "</F0,20,246-208-162-255,noneF/>";
// realmName answers this level before looking at the table, so the table needs no row for it.
constexpr int64_t kTopRealmLevel = 15;
constexpr int kTitlesFunction = 23;
constexpr float kNameWidth = 200, kPkWidth = 250;
constexpr float kScoreRight = 187, kScoreCharWidth = 13, kScoreMin = 94, kScoreEffectShift = 94;
constexpr float kPopupWidth = 790, kPopupHeight = 528, kPopupRowWidth = 790, kPopupRowHeight = 44;
constexpr float kPopupTextX = 100, kPopupTextY = 24, kPopupTextWidth = 700, kPopupLayer = 9999;
// The rows index kPopupLabels, so their number must not exceed its size. Messages are numbered
// from base + 1, that is 310004 to 310013.
constexpr int kPopupRows = 10, kPopupMsgBase = 310003;
constexpr std::array<const char*, 10> kPopupLabels = {"生  命:", "内  力:", "攻  击:", "防  御:", "命  中:",
                                                      "闪  避:", "暴  击:", "暴  抗:", "伤害加成:", "伤害减免:"};
constexpr float kEntryHeight = 25, kEntrySecondColumn = 190, kEntryWidth = 180;
constexpr float kBarHeight = 21, kLifeCaptionWidth = 80, kLifeValueWidth = 210;
constexpr float kAnimationX = 200, kAnimationY = 100, kPlusAt = 41;

// The attributes of the list page: their codes and the record's fields.
constexpr std::array<std::pair<int, int64_t Actor_Attribute::*>, 14> kListAttrs = {{
    {1, &Actor_Attribute::nDC},
    {2, &Actor_Attribute::nDef},
    {8, &Actor_Attribute::nBigHitRate},
    {9, &Actor_Attribute::nDefBigHit},
    {10, &Actor_Attribute::nNicetyRate},
    {11, &Actor_Attribute::nJuckRate},
    {15, &Actor_Attribute::DamageUpPercent},
    {16, &Actor_Attribute::DamageReducePercent},
    {19, &Actor_Attribute::nAddHpPercent},
    {21, &Actor_Attribute::nDCPercent},
    {31, &Actor_Attribute::nDefPercent},
    {32, &Actor_Attribute::CriticalStrikeDamage},
    {33, &Actor_Attribute::nDamageReducePercentForPlayer},
    {34, &Actor_Attribute::CriticalStrikeDamageReduce},
}};

// State of the one panel the module knows. Assigning Panel{} forgets the nodes without removing
// them from the scene, so a caller that wants them gone must fetch the root first.
struct Panel {
    // Weak: the screen that places the panel holds it.
    engine::NodeHandle root;
    // The container hangs on the panel's root and the loaded page hangs in the container.
    // openAttributes sets both handles together and closeAttributes clears both.
    engine::NodeHandle attributes;
    engine::NodeHandle attributePage;
    engine::NodeHandle popup;
    // Without a value the panel draws the main role's items. A vector that is present but empty
    // still counts as another player's items.
    std::optional<std::vector<Item_Data>> otherItems;
    // A copy of the other player's record, fixed at opening; without it shownRecord asks for the
    // main role each time.
    std::optional<Actor_Data> shown;
};
Panel& panel() {
    static Panel p;
    return p;
}

// State of the list page, apart from the panel's because UI_Role_ProPage can also be called on its
// own. The record is a copy, so an update without an argument can redraw the last one.
struct ListPage {
    engine::NodeHandle root;
    std::optional<Actor_Data> record;
};
ListPage& list() {
    static ListPage l;
    return l;
}

// The result may point into the panel state, so it must not be kept across a reset of that state.
// It can be null, which callers check.
const Actor_Data* shownRecord() {
    if (panel().shown) return &*panel().shown;
    return Player_GetPlayers();
}

engine::Node* panelWidget(int tag) {
    engine::Node* root = panel().root.get();
    return root ? FindWidByTagEx(root, tag) : nullptr;
}

// The page counts only while the panel's root is alive, even if its own handle still resolves.
engine::Node* pageWidget(int tag) {
    engine::Node* page = panel().root.get() ? panel().attributePage.get() : nullptr;
    return page ? FindWidByTagEx(page, tag) : nullptr;
}

// A null widget is ignored, so a layout that lacks a tag loses that one text and the rest is still
// drawn.
void setRich(engine::Node* w, const std::string& text, const std::string& align,
             std::optional<float> width = std::nullopt) {
    if (w) MMR_EditRichText_Plus(w, text, align, std::nullopt, std::nullopt, width);
}

// The text goes in as it is, so player and clan names have to pass through RichText_Escape first.
// For example run(19, c, "5") gives "</F0,19,", then c, then ",noneF/>5".
std::string run(int size, std::string_view colour, const std::string& text) {
    return "</F0," + std::to_string(size) + "," + std::string(colour) + ",noneF/>" + text;
}

// Can be called on every redraw: it adds the dot only when there is none and removes it only when
// there is one, so dots never pile up.
void setDot(engine::Node* button, bool on) {
    if (!button) return;
    engine::Node* dot = button->getChildByTag(kRoleDotTag);
    if (!on) {
        if (dot) dot->removeFromParent();
        return;
    }
    if (dot) return;
    engine::Ref<engine::ImageView> made = engine::ImageView::create(kRedDotImage);
    made->setTag(kRoleDotTag);
    // With this anchor and a position equal to the button's size, the dot's top right corner meets
    // the button's top right corner.
    made->setAnchorPoint({1, 1});
    const engine::Size size = button->getContentSize();
    made->setPosition(size.width, size.height);
    button->addChild(made.get(), 3);
}

// Only ever hides. Opening with another player's record hides titles and achievements; a redraw
// with another player's items hides fashion as well.
void hideViewerButtons(bool fashionToo) {
    for (int tag : {kRoleTitlesTag, kRoleAchieveTag}) {
        if (engine::Node* b = panelWidget(tag)) b->setVisible(false);
    }
    if (fashionToo) {
        if (engine::Node* b = panelWidget(kRoleFashionTag)) b->setVisible(false);
    }
}

// Swaps the picture on the attribute toggle. The old word is found by its child tag and removed
// first, otherwise the two words would lie on top of each other.
void putWord(const char* image) {
    engine::Node* toggle = panelWidget(kRoleAttrToggleTag);
    if (!toggle) return;
    constexpr int kWordTag = 2;
    if (engine::Node* old = toggle->getChildByTag(kWordTag)) old->removeFromParent();
    engine::Ref<engine::ImageView> word = engine::ImageView::create(image);
    word->setTag(kWordTag);
    word->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = toggle->getContentSize();
    word->setPosition(size.width / 2, size.height / 2);
    toggle->addChild(word.get(), 1);
}

// The list is closed first so that its stored record goes with it. Clearing the handles afterwards
// lets openAttributes build a new page.
void closeAttributes() {
    CloseUI_Role_ProPage();
    Panel& p = panel();
    if (engine::Node* container = p.attributes.get()) container->removeFromParent();
    p.attributes = {};
    p.attributePage = {};
}

void openAttributes() {
    Panel& p = panel();
    engine::Node* root = p.root.get();
    // A page that is already open stays as it is; a second container would cover the first and
    // take over its handle.
    if (!root || p.attributes.get()) return;
    engine::Ref<engine::Layout> container =
        engine::Layout::create(engine::Size{kRoleAttributeWidth, kRoleAttributeHeight});
    // For a root 850 wide this gives x = 850 - 444 = 406, so the page reaches from 406 to 833.
    container->setPosition({root->getContentSize().width - kRoleAttributeInset, 0});
    engine::Ref<engine::Layout> page = LoadUI(kRoleAttributeLayout);
    // Nothing has been attached or stored yet, so leaving here drops the container and the page
    // still counts as closed.
    if (!page) {
        engine::logError(kTag, "layout \"", kRoleAttributeLayout, "\" is missing; the attribute page stays closed");
        return;
    }
    page->setPosition({0, 0});
    container->addChild(page.get());
    root->addChild(container.get(), kRoleAttributeZOrder);
    p.attributes = engine::NodeHandle(container.get());
    p.attributePage = engine::NodeHandle(page.get());
    if (auto* info = dynamic_cast<engine::Widget*>(FindWidByTagEx(page.get(), kPropInfoTag))) {
        ScreenSlot::bindTap(info, [] { roleExplanationPopup(); }, {.enableTouch = true});
    }
    if (engine::Node* holder = FindWidByTagEx(page.get(), kPropListTag)) {
        holder->removeAllChildren();
        engine::Ref<engine::Layout> box = engine::Layout::create(engine::Size{kRoleListWidth, kRoleListHeight});
        holder->addChild(box.get());
        // UI_Role_ProPage returns nothing while an earlier list is alive, so a leftover list must
        // go first or the box would stay empty.
        CloseUI_Role_ProPage();
        if (const Actor_Data* r = shownRecord()) {
            if (engine::Ref<engine::Node> listRoot = UI_Role_ProPage(*r)) box->addChild(listRoot.get());
        }
    }
    // Must come after both handles are stored, since the page's widgets are looked up through
    // them.
    update_property_node();
}

// Searches the rows for a matching nRealmLevel instead of using the level as a row id. A missing
// table and a level without a row both end at kNoRealm.
std::string realmName(int64_t realm) {
    if (realm == kTopRealmLevel) return kTopRealm;
    const DataTable* table = findDataTable(kRealmTable);
    if (table) {
        for (const auto& [id, row] : table->rows) {
            if (row.integer("nRealmLevel", -1) == realm) return row.text("BigName");
        }
    }
    return kNoRealm;
}

// The clamp works at both ends: a level below the first entry takes the first colour, so the index
// always stays within the table's range.
std::string_view realmColour(int64_t realm) {
    // Realms past the colour table's last entry take its colour.
    const int64_t at = std::clamp<int64_t>(realm, g_JingJie_color_rich.first, g_JingJie_color_rich.last);
    return *g_JingJie_color_rich[static_cast<int>(at)];
}

// A running graytime turns the low values gray: 150 is Gray with it and Yellow without. From 200
// on both cases agree, Red up to 999 and Purple from 1000. A negative value without graytime has
// no colour, and the caller then leaves the PK line alone.
std::optional<std::string_view> pkColour(const Actor_Data& r) {
    const int64_t pk = r.dwPKValue;
    if (r.graytime > 0) {
        if (pk < 200) return g_rich_color.Gray;
        if (pk < 1000) return g_rich_color.Red;
        return g_rich_color.Purple;
    }
    if (pk == 0) return g_rich_color.PaleGold;
    if (pk > 0 && pk < 200) return g_rich_color.Yellow;
    if (pk >= 200 && pk < 1000) return g_rich_color.Red;
    if (pk >= 1000) return g_rich_color.Purple;
    return std::nullopt;
}

// Percent attributes are stored in hundredths of a percent. Casting before the division keeps the
// fraction, so 1250 reaches tipNumber as 12.5 and not 12.
std::string attrText(int code, int64_t value) {
    if (AffixexToAttrTypeShowPercent.count(code)) return tipNumber(static_cast<double>(value) / 100) + "%";
    return std::to_string(value);
}

// Resizes the bar instead of scaling it: 50 of 200 gives 234 * 50 / 200 = 58.5. A negative value
// is held at zero width.
void fillBar(int tag, int64_t now, int64_t max) {
    engine::Node* root = list().root.get();
    engine::Node* bar = root ? FindWidByTagEx(root, tag) : nullptr;
    if (!bar) return;
    // A record without a maximum draws an empty bar.
    const float width = max > 0 ? kListBarWidth * static_cast<float>(now) / static_cast<float>(max) : 0;
    bar->setContentSize({std::max(0.0f, width), kBarHeight});
}

void fillListRow(int captionTag, const char* caption, int valueTag, int64_t now, int64_t max) {
    engine::Node* root = list().root.get();
    if (!root) return;
    setRich(FindWidByTagEx(root, captionTag), run(19, g_rich_color.PaleGold, caption), "左对齐", kLifeCaptionWidth);
    setRich(FindWidByTagEx(root, valueTag),
            run(19, g_rich_color.White, std::to_string(now) + "/" + std::to_string(max)), "居中",
            kLifeValueWidth);
}

// Rebuilds the whole two-column list on each call. The record must have its Attribute, which
// UpdateUI_Role_ProPage checks before calling.
void fillEntries(const Actor_Data& r) {
    engine::Node* root = list().root.get();
    engine::Node* container = root ? FindWidByTagEx(root, kListEntriesTag) : nullptr;
    if (!container) return;
    container->removeAllChildren();
    const int n = static_cast<int>(kListAttrs.size());
    // Rounds up, so 14 entries make 7 rows.
    const int rows = (n + 1) / 2;
    for (int i = 1; i <= n; ++i) {
        const auto& [code, field] = kListAttrs[static_cast<size_t>(i - 1)];
        engine::Ref<engine::Layout> entry = LoadUI(kRoleEntryLayout);
        if (!entry) {
            engine::logError(kTag, "layout \"", kRoleEntryLayout, "\" is missing; the attribute list is empty");
            return;
        }
        // A code without a name still gets its row, with an empty label before the colon.
        auto name = AffixexToAttrTypeStr.find(code);
        const std::string label = name == AffixexToAttrTypeStr.end() ? "" : name->second;
        setRich(FindWidByTagEx(entry.get(), kEntryTextTag),
                run(19, g_rich_color.PaleGold, label + ":" + attrText(code, (*r.Attribute).*field)), "左对齐", kEntryWidth);
        // Rows are counted from the bottom, as y grows upwards. With 14 entries, 1 and 2 both get
        // 6 * 25 = 150 and entries 13 and 14 get 0. The integer division pairs neighbours only
        // while the number of entries is even, so kListAttrs should grow by twos.
        entry->setPosition({i % 2 == 1 ? 0 : kEntrySecondColumn, static_cast<float>((n - i) / 2) * kEntryHeight});
        container->addChild(entry.get());
    }
    // The height follows the rows, 7 * 25 = 175, and the heading is moved to the same height so
    // that it sits on top of the entries.
    container->setContentSize({kRoleListWidth, kEntryHeight * static_cast<float>(rows)});
    if (engine::Node* heading = FindWidByTagEx(root, kListHeadingTag)) {
        heading->setPositionY(kEntryHeight * static_cast<float>(rows));
    }
}

}  // namespace

// ---- the panel ----

engine::Ref<engine::Node> UI_BagView_Role(std::optional<std::vector<Item_Data>> otherItems,
                                          std::optional<Actor_Data> otherPlayer) {
    g_getSuperEquipObtainStaus();
    engine::Ref<engine::Layout> root = LoadUI(kRolePanelLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kRolePanelLayout, "\" is missing; the role panel does not open");
        return nullptr;
    }
    // The new panel replaces the one the module knew, which stays with whoever placed it.
    CloseUI_Role_ProPage();
    Panel& p = panel();
    // Starting from an empty state keeps the items and record of an earlier player out of the new
    // panel. It has to happen before the new ones are stored below.
    p = Panel{};
    p.root = engine::NodeHandle(root.get());
    const SlotTap tap{.enableTouch = true};
    // Takes root and tap by reference, which is fine only because bind is used within this call
    // and the bound actions never hold it. A tag that is missing or no widget is skipped.
    auto bind = [&root, &tap](int tag, std::function<void()> action) {
        if (auto* w = dynamic_cast<engine::Widget*>(FindWidByTagEx(root.get(), tag))) {
            ScreenSlot::bindTap(w, std::move(action), tap);
        }
    };
    bind(kRoleAchieveTag, [] { PushUI(UI_AchieveView(haveAccomplishAchieve())); });
    // A title that can be claimed now goes before the active one. With neither, the title screen
    // opens with an empty choice.
    bind(kRoleTitlesTag, [] {
        std::optional<int64_t> title = getCanGetTitle();
        if (!title) title = getActiviedTitle();
        PushUI(UI_TitleView(title));
    });
    bind(kRoleOneKeyTag, EquipManager::fastPutOn);
    bind(kRoleAttrToggleTag, toggleRoleAttributes);
    bind(kRoleFashionTag, [] {
        PushUI(UI_SuperEquip_Main());
        CloseUI_Equip_Develop();
    });
    p.otherItems = std::move(otherItems);
    if (otherPlayer) {
        p.shown = std::move(otherPlayer);
        hideViewerButtons(false);
    }
    // Items and record are in place by now, as this call draws from them. Until the caller places
    // the panel, the local root reference is what keeps it alive, since the module's handle is
    // weak.
    InitUI_BagView_Role();
    return root;
}

engine::Ref<engine::Node> UI_BagView_RolePr(std::optional<std::vector<Item_Data>> otherItems,
                                            std::optional<Actor_Data> otherPlayer) {
    engine::Ref<engine::Node> root = UI_BagView_Role(std::move(otherItems), std::move(otherPlayer));
    // Comes after the panel is built because InitUI_BagView_Role closes any open attribute page.
    if (root) openAttributes();
    return root;
}

void InitUI_BagView_Role() {
    engine::Node* root = panel().root.get();
    if (!root) return;
    for (size_t i = 0; i < std::size(kRoleDollContainers); ++i) {
        // Names and tags run in step: "ctnWeapon" has index 2 and so tag 43012. The containers are
        // registered before UpdateUI_BagView_Role asks EquipManager for the icons.
        EquipManager::setCtn(kRoleDollContainers[i], FindWidByTagEx(root, kRoleDollTagBase + static_cast<int>(i)));
    }
    const Actor_Data* r = shownRecord();
    const std::string name = r ? r->Name : std::string();
    // Written out by hand because this run uses font F1, while run() always writes F0.
    setRich(panelWidget(kRoleNameTag), "</F1,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" + RichText_Escape(name),
            "居中", kNameWidth);
    closeAttributes();
    putWord(kShowAttrWord);
    UpdateUI_BagView_Role();
    // Sex 0 swaps the figure's image; any other value keeps the one from the layout.
    if (r && r->sex == 0) {
        if (auto* figure = dynamic_cast<engine::ImageView*>(panelWidget(kRoleFigureTag))) figure->loadTexture(kWomenFigure);
    }
}

void UpdateUI_BagView_Role() {
    Panel& p = panel();
    if (!p.root.get()) return;
    FightValManager::bagOpened = true;
    // Items passed at opening are drawn again on every update, so another player's panel does not
    // turn into the main role's when a redraw comes.
    if (p.otherItems) {
        EquipManager::updateIconsInBag(p.otherItems);
        hideViewerButtons(true);
    } else {
        EquipManager::updateIconsInBag();
    }
    setDot(panelWidget(kRoleAchieveTag), haveAccomplishAchieve().has_value());
    setDot(panelWidget(kRoleTitlesTag), getCanGetTitle().has_value());
    if (auto* titles = dynamic_cast<engine::Widget*>(panelWidget(kRoleTitlesTag))) {
        // Look and touch follow the same answer, so the titles button takes taps only once the
        // function is learned.
        const bool open = equipHudHooks().functionLearned(kTitlesFunction);
        if (open) {
            FUN_Shader_Close(titles);
        } else {
            FUN_Shader_HD(titles);
        }
        titles->setTouchEnabled(open);
    }
    update_property_node();
}

void CloseUI_BagView_Role() {
    CloseUI_Role_ProPage();
    Panel& p = panel();
    // Fetched before the reset, which clears the handle. The state is already empty when the node
    // goes, so code that runs during the removal finds the panel closed.
    engine::Node* root = p.root.get();
    p = Panel{};
    if (root) root->removeFromParent();
}

// The live handle decides, not a separate flag, so a page that was removed by other means counts
// as closed and the next tap opens it.
void toggleRoleAttributes() {
    if (!panel().root.get()) return;
    if (!panel().attributes.get()) {
        openAttributes();
        putWord(kShowBagWord);
    } else {
        putWord(kShowAttrWord);
        closeAttributes();
    }
}

// UpdateUI_BagView_Role leaves this dot alone, unlike those on achievements and titles, so a
// redraw does not take it away.
void AddShiZhuangRedTips() {
    engine::Node* fashion = panelWidget(kRoleFashionTag);
    if (!fashion || fashion->getChildByTag(kRoleDotTag)) return;
    setDot(fashion, true);
}

engine::Node* g_getRolePage() { return panel().root.get(); }

engine::Node* getRoleAttributePage() { return panel().root.get() ? panel().attributes.get() : nullptr; }

engine::Node* roleWidget(int tag) {
    if (engine::Node* w = panelWidget(tag)) return w;
    return nullptr;
}

// ---- the attribute page ----

void update_property_node() {
    // Doing nothing without an open page lets UpdateUI_BagView_Role call this on every redraw.
    if (!getRoleAttributePage() || !panel().attributePage.get()) return;
    const Actor_Data* r = shownRecord();
    if (!r || !r->Attribute) return;
    const Actor_Attribute& a = *r->Attribute;
    setRich(pageWidget(kPropLevelTag), std::string(kPaleRun) + "等级:" + run(20, g_rich_color.White, std::to_string(a.Level)),
            "左对齐");
    setRich(pageWidget(kPropRealmTag),
            std::string(kPaleRun) + "境界:" + run(20, realmColour(r->nRealmLvl), realmName(r->nRealmLvl)), "左对齐");
    const bool inClan = !r->ClanName.empty();
    setRich(pageWidget(kPropClanTag),
            std::string(kPaleRun) + "家族:" +
                run(20, inClan ? g_rich_color.Cyan : g_rich_color.White, inClan ? RichText_Escape(r->ClanName) : kNoClan),
            "左对齐");
    if (const std::optional<std::string_view> colour = pkColour(*r)) {
        setRich(pageWidget(kPropPkTag),
                std::string(kPaleRun) + "PK值:" + "</F00,22," + std::string(*colour) + ",noneF/>" +
                    std::to_string(r->dwPKValue),
                "左对齐", kPkWidth);
    }
    const DataTable* exp = findDataTable(kExpTable);
    // The top level is recognised by the lack of a row for the next one: if the table ends at 100,
    // level 100 shows kFullLevel. A missing table counts as full too.
    const bool full = !exp || !exp->row(a.Level + 1);
    setRich(pageWidget(kPropExpTag),
            std::string(kPaleRun) + "经验:" +
                (full ? run(20, g_rich_color.Green, kFullLevel)
                      : run(20, g_rich_color.ShiningGold, std::to_string(a.Exp) + "/" + std::to_string(a.MaxExp))),
            "左对齐");
    if (auto* score = dynamic_cast<engine::Text*>(pageWidget(kPropScoreTag))) {
        engine::Node* parent = score->getParent();
        // The effect is added once and found again by its tag. It takes its place from the score's
        // position before the score is shifted below, and later updates do not move it.
        if (parent && !parent->getChildByTag(kPropScoreEffectTag)) {
            if (engine::Ref<engine::Node> effect = loadAnimation_Plus_s(kScoreEffect, 0.5, 0.5, -1, {}, AnimationOwner(1))) {
                effect->setTag(kPropScoreEffectTag);
                effect->setPosition(score->getPositionX() + kScoreEffectShift, score->getPositionY());
                parent->addChild(effect.get());
            }
        }
        const std::string text = std::to_string(a.FightScore);
        score->setString(text);
        // Longer numbers start further left, 13 per character: five digits give 187 - 65 = 122.
        // Eight would give 83 and are held at 94.
        score->setPositionX(std::max(kScoreMin, kScoreRight - kScoreCharWidth * static_cast<float>(utf8len(text))));
    }
    // Hands the list the current record; without it the list would redraw the copy it took when it
    // opened.
    UpdateUI_Role_ProPage(*r);
}

engine::Node* roleExplanationPopup() {
    engine::Node* root = panel().root.get();
    if (!root) return nullptr;
    if (engine::Node* old = panel().popup.get()) old->removeFromParent();
    engine::Ref<engine::ImageView> popup = engine::ImageView::create(kPopupImage);
    popup->setScale9Enabled(true);
    popup->setCapInsets({20, 20, 80, 66});
    popup->setContentSize({kPopupWidth, kPopupHeight});
    popup->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = root->getContentSize();
    // The popup's centre lies on the panel's right edge, so half of its width reaches beyond the
    // panel.
    popup->setPosition(size.width, size.height / 2);
    for (int i = 1; i <= kPopupRows; ++i) {
        engine::Ref<engine::Layout> row = engine::Layout::create(engine::Size{kPopupRowWidth, kPopupRowHeight});
        // Rows go from top to bottom in steps of 50: the first at y 500, the tenth at 50.
        row->setPosition({5, static_cast<float>(50 * (11 - i))});
        engine::Ref<engine::Text> label = engine::Text::create(kPopupLabels[static_cast<size_t>(i - 1)], "Arial", 20);
        label->setAnchorPoint({0, 0});
        label->setPosition(0, 0);
        row->addChild(label.get());
        // A message without a row leaves its text empty and the label still shows.
        const SysMsgRow* msg = findSysMsgRow(kPopupMsgBase + i);
        engine::Ref<engine::Layout> text = engine::Layout::create(engine::Size{kPopupTextWidth, kPopupRowHeight});
        text->setPosition({kPopupTextX, kPopupTextY});
        row->addChild(text.get());
        MMR_EditRichText_Plus(text.get(), msg ? msg->CONTENT : std::string(), "左对齐", 0, 0, kPopupTextWidth);
        popup->addChild(row.get());
    }
    root->addChild(popup.get(), 1);
    engine::Ref<engine::Layout> layer = engine::Layout::create(engine::Size{kPopupLayer, kPopupLayer});
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition({size.width / 2, size.height / 2});
    // The tap keeps handles instead of references, so it does not hold the nodes alive and copes
    // with either of them being gone already.
    engine::NodeHandle popupHandle(popup.get()), layerHandle(layer.get());
    ScreenSlot::bindTap(layer.get(), [popupHandle, layerHandle] {
        if (engine::Node* l = layerHandle.get()) l->removeFromParent();
        if (engine::Node* p = popupHandle.get()) p->removeFromParent();
    }, {.enableTouch = true});
    // Lies above the popup, 2 over 1, and one tap on it removes both.
    root->addChild(layer.get(), 2);
    panel().popup = popupHandle;
    return popup.get();
}

// ---- the list page ----

engine::Ref<engine::Node> UI_Role_ProPage(const Actor_Data& record) {
    // One list at a time: a caller that wants a new one has to call CloseUI_Role_ProPage first.
    if (list().root.get()) return nullptr;
    engine::Ref<engine::Layout> root = LoadUI(kRoleListLayout);
    if (!root) {
        engine::logError(kTag, "layout \"", kRoleListLayout, "\" is missing; the attribute list does not open");
        return nullptr;
    }
    // Stored before the two calls below, which find the root and the record only through list().
    list() = ListPage{engine::NodeHandle(root.get()), record};
    InitUI_Role_ProPage();
    UpdateUI_Role_ProPage();
    return root;
}

void InitUI_Role_ProPage() {
    engine::Node* root = list().root.get();
    if (!root) return;
    // fillEntries changes this container's size; nine-part scaling keeps the image's borders from
    // being stretched with it.
    if (auto* container = dynamic_cast<engine::ImageView*>(FindWidByTagEx(root, kListEntriesTag))) {
        container->setScale9Enabled(true);
        container->setCapInsets({20, 20, 327, 16});
    }
}

void UpdateUI_Role_ProPage(const std::optional<Actor_Data>& record) {
    ListPage& l = list();
    if (!l.root.get()) return;
    // A record passed in replaces the stored one and stays for later calls without an argument.
    if (record) l.record = record;
    if (!l.record || !l.record->Attribute) return;
    const Actor_Data& r = *l.record;
    // HP may be absent from a record and then counts as 0, which draws an empty life bar.
    const int64_t hp = r.Attribute->HP.value_or(0);
    fillListRow(kListLifeCaptionTag, "生命:", kListLifeTag, hp, r.Attribute->HPMax);
    fillBar(kListLifeBarTag, hp, r.Attribute->HPMax);
    fillListRow(kListManaCaptionTag, "内力:", kListManaTag, r.Attribute->MP, r.Attribute->MPMax);
    fillBar(kListManaBarTag, r.Attribute->MP, r.Attribute->MPMax);
    fillEntries(r);
}

void CloseUI_Role_ProPage() {
    // Taken before the state is cleared, for the same reason as in CloseUI_BagView_Role.
    engine::Node* root = list().root.get();
    list() = ListPage{};
    if (root) root->removeFromParent();
}

void SetVisibleUI_Role_ProPage(bool visible) {
    if (engine::Node* root = list().root.get()) root->setVisible(visible);
}

// Three answers: shown, hidden, or no value when no list exists.
std::optional<bool> GetVisibleUI_Role_ProPage() {
    engine::Node* root = list().root.get();
    if (!root) return std::nullopt;
    return root->isVisible();
}

engine::Node* roleListPage() { return list().root.get(); }

// ---- held and reached by nothing ----

void roleDollPlusMarks() {
    const Actor_Data* role = Player_GetPlayers();
    // Without a role or its attributes the level counts as 0, so only items that need no level can
    // fit.
    const int64_t level = role && role->Attribute ? role->Attribute->Level : 0;
    for (const EquipSlotDef& pair : equipDefPairs()) {
        engine::Node* ctn = EquipManager::getCtnByIndex(pair.slot);
        if (!ctn) continue;
        engine::Node* plus = ctn->getChildByName("add");
        const bool worn = EquipManager::findSubItemEquiped(pair.kind) != nullptr;
        bool fits = false;
        for (const Item_Data* r : EquipManager::getSubEquipsInBag(pair.kind)) {
            if ((r->E_Attribute ? r->E_Attribute->integer("nNeedLev") : 0) <= level) fits = true;
        }
        // The mark belongs only to an empty slot that something in the bag can fill. Once either
        // condition fails, a mark left from an earlier call is taken off.
        if (worn || !fits) {
            if (plus) plus->removeFromParent();
            continue;
        }
        if (plus) continue;
        engine::Ref<engine::ImageView> made = engine::ImageView::create(kPlusImage);
        made->setName("add");
        made->setTag(pair.slot);
        made->setAnchorPoint({0.5f, 0.5f});
        made->setPosition(kPlusAt, kPlusAt);
        // Copied so that the tap holds a plain number and no reference to the loop's entry.
        const int slot = pair.slot;
        ScreenSlot::bindTap(made.get(), [slot] { roleDollPlusTap(slot); }, {.enableTouch = true});
        ctn->addChild(made.get());
    }
}

// Reads the level and the bag again at the time of the tap, since both may have changed after the
// mark was drawn.
void roleDollPlusTap(int slot) {
    const Actor_Data* role = Player_GetPlayers();
    const int64_t level = role && role->Attribute ? role->Attribute->Level : 0;
    for (const EquipSlotDef& pair : equipDefPairs()) {
        if (pair.slot != slot) continue;
        const Item_Data* best = nullptr;
        double bestValue = 0;
        for (const Item_Data* r : EquipManager::getSubEquipsInBag(pair.kind)) {
            if ((r->E_Attribute ? r->E_Attribute->integer("nNeedLev") : 0) > level) continue;
            const double v = FvCalc::Val(*r);
            // The first fitting item is taken whatever its value, even 0 or less. After that only
            // a higher value wins, so on a tie the earlier item stays: 10, 12, 12 picks the
            // second.
            if (!best || v > bestValue) {
                best = r;
                bestValue = v;
            }
        }
        if (best) EquipManager::sendEquipOnReq(*best);
        return;
    }
}

engine::Ref<engine::Node> roleFightAnimation() {
    engine::Ref<engine::Node> anim = loadAnimation_Plus_s(kRoleAnimation, 0.5, 0.5, -1, {}, AnimationOwner(1));
    // Loading can give nothing, and the caller then receives that empty reference.
    if (anim) anim->setPosition(kAnimationX, kAnimationY);
    return anim;
}

// Only forgets both states. Unlike the Close functions it leaves nodes that are still placed where
// they are.
void resetBagViewRole() {
    panel() = Panel{};
    list() = ListPage{};
}

}  // namespace client
