/*
 * Runs four full-page skill lists through shared code, in which a tab number from 1 to 4 picks the
 * screen slot, the layouts, the row module and the data source. Opening a tab binds its taps,
 * gathers copies of the skills into row structs and hands them to the list. The row module's fill
 * function then receives a row widget and a 1-based entry, and reads that entry back from the
 * module's data. Slots, row modules and tab 1's callbacks are function-local statics that outlive
 * a single opening. Tab 1 also switches the full-screen mode and runs its caller's callbacks on
 * closing.
 */
#include "client/skills/SkillOverview.h"

#include <array>
#include <string>
#include <utility>

#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/pets/PetDataManage.h"
#include "client/skills/Breakthrough.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";
constexpr const char* kSwordIcons = "res/UIEditor/zerarurezudare/mainUI/_0022_";
constexpr const char* kStaffIcons = "res/UIEditor/zerarurezudare/mainUI/_0023_";
constexpr const char* kSkillIcons = "res/img/skill_icon/";
constexpr float kDescWidth = 250;
// Only the first row of tab 1 has its icons scaled.
constexpr double kFirstRowIconScale = 0.7079646018;
constexpr int kTouchEnded = 2;

// The position in these two arrays is the bar slot: element 0 of both makes row 1, element 3 makes
// row 4. They must keep the same length and order, since one index reads both.
constexpr std::array<int64_t, 4> kSwordSkills = {100100, 100200, 100300, 100400};
constexpr std::array<int64_t, 4> kStaffSkills = {200100, 200200, 200300, 200400};
// Pairs a bond skill with the number of its icon file, which the role's list does not supply:
// 50000 is drawn from res/img/skill_icon/19307.png.
struct BondIcon {
    int64_t id;
    int64_t ico;
};
constexpr std::array<BondIcon, 5> kBondSkills = {
    {{50000, 19307}, {50001, 10154}, {50002, 19314}, {50003, 19308}, {50004, 10160}}};

// Slot 0 is an empty placeholder, so that tab numbers index the array directly, as they do the
// layout names. n must be 1 to 4; nothing checks it here.
ScreenSlot& tab(int n) {
    static std::array<ScreenSlot, 5> slots = {
        ScreenSlot(), ScreenSlot(kAllSkillLayouts[1], {.logTag = kTag}),
        ScreenSlot(kAllSkillLayouts[2], {.logTag = kTag}),
        ScreenSlot(kAllSkillLayouts[3], {.logTag = kTag}),
        ScreenSlot(kAllSkillLayouts[4], {.logTag = kTag})};
    return slots[n];
}

// What the caller of tab 1 passed in. Both are replaced at each opening; onClose is taken out when
// it runs, while releaseHandler stays stored until the next opening.
struct TabOneCallbacks {
    OverviewReleaseHandler releaseHandler;
    std::function<void()> onClose;
};
TabOneCallbacks& tabOne() {
    static TabOneCallbacks c;
    return c;
}

engine::Node* find(engine::Widget* row, int tag) { return FindWidByTag(row, tag); }

// A missing node or one of another type is skipped silently, because the cast then yields null.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

// Both looks are set explicitly, so filling a row again for a skill gained meanwhile also takes
// the grey off.
void setIcon(engine::Node* node, const std::string& path, bool grey) {
    if (auto* image = dynamic_cast<engine::ImageView*>(node)) image->loadTexture(path);
    if (!node) return;
    if (grey) {
        FUN_Shader_HD(node);
    } else {
        FUN_Shader_Close(node);
    }
}

void setDescription(engine::Node* node, const std::string& text) {
    if (node) MMR_EditRichText_Plus(node, text, {}, std::nullopt, std::nullopt, kDescWidth);
}

void showRightHalf(engine::Widget* row, bool shown) {
    if (engine::Node* half = find(row, kRowRightHalfTag)) half->setVisible(shown);
}

// Name and description of a fixed skill of tab 1 or 3 that the role has not learned or
// gained, from its stage-1 row and level-1 skill row; empty (a log line) when one is missing.
struct Texts {
    std::string name;
    std::string desc;
    bool found = false;
};
// Both tables are read at the same stage: level 0 reads stage 1, so an unlearned skill still shows
// a name and description, while level 3 reads stage 3. found is true only when both rows exist.
Texts fixedSkillTexts(int64_t id, int64_t level) {
    const int64_t stage = level > 0 ? level : 1;
    const DataRow* learn = FindSkillLearnByIDandLevel(id, stage);
    const DataRow* skill = FindSkillByIDandLevel(id, stage);
    if (!learn || !skill) {
        engine::logWarn(kTag, "skill ", id, " at ", stage, " has no ", learn ? "skill" : "stage",
                        " row; the overview shows it as not learned");
        return {};
    }
    return {learn->text("SkillName"), skill->text("DescID"), true};
}

// ---- tab 1 ----

void fillRoleHalf(engine::Widget* row, int side, int index, const Overview_Skill_Entry& e) {
    engine::Node* icon = find(row, kRowIconTags[side]);
    Texts texts = fixedSkillTexts(e.nID, e.nLevel);
    // A held skill whose table rows are missing counts as not learned: its icon is grey and its
    // name and description are empty.
    const bool learned = e.nLevel > 0 && texts.found;
    setIcon(icon, (side == 0 ? kSwordIcons : kStaffIcons) + std::to_string(index) + ".png",
            !learned);
    if (icon && index == 1) icon->setScale(kFirstRowIconScale);
    std::string name;
    if (learned) {
        // No null check is needed: found already proved that the row for this id and level exists.
        // The number shown is the row's level column, not nLevel itself.
        const DataRow* learn = FindSkillLearnByIDandLevel(e.nID, e.nLevel);
        name = texts.name + "  LV:" + std::to_string(learn->integer("level"));
    } else if (texts.found) {
        // Reached only with a level of 0 or less, for which fixedSkillTexts looked up stage 1, so
        // this row exists too. A playerlevel of 20 gives the skill name followed by "20级开启".
        const DataRow* learn = FindSkillLearnByIDandLevel(e.nID, 1);
        name = texts.name + (side == 0 ? " " : "  ") +
               std::to_string(learn->integer("playerlevel")) + "级开启";
    }
    setText(find(row, kRowNameTags[side]), name);
    setDescription(find(row, kRowDescTags[side]), texts.desc);
}

// ---- rows of every tab ----

ListItemModule& rowModule(int n);

// Maps the list's 1-based entry to the stored rows: with three rows, entry 3 reads index 2, while
// 0 and 4 give null. The pointer refers into the module's own data, so use it during the fill and
// do not keep it.
template <class T>
const T* rowEntry(int n, int entry) {
    const std::vector<T>* rows = rowModule(n).data().get<T>();
    if (!rows || entry < 1 || entry > static_cast<int>(rows->size())) return nullptr;
    return &(*rows)[entry - 1];
}

void fillTabOneRow(engine::Widget* row, int entry) {
    const Role_Skill_Row* r = rowEntry<Role_Skill_Row>(1, entry);
    if (!r) return;
    fillRoleHalf(row, 0, r->index, r->Jian);
    fillRoleHalf(row, 1, r->index, r->Zhang);
    showRightHalf(row, true);
}

// The condition of a bond skill not gained: the first pet whose bond skill it is.
void setBondCondition(engine::Node* label, int64_t skillId) {
    const DataTable* pets = findDataTable(kPetTable);
    if (!pets) return;
    for (const auto& [key, pet] : pets->rows) {
        if (pet.integer("JBSkillID") == skillId) {
            setText(label, "招募宠物" + pet.text("Name"));
            return;
        }
    }
}

// Unlike tab 1, the level shown is the role's own nLevel rather than a table column, and the icon
// comes from the entry's ico number instead of the row index.
void fillBondHalf(engine::Widget* row, int side, const Overview_Skill_Entry& e) {
    Texts texts = fixedSkillTexts(e.nID, e.nLevel);
    const bool gained = e.nLevel > 0 && texts.found;
    setIcon(find(row, kRowIconTags[side]), kSkillIcons + std::to_string(e.ico) + ".png", !gained);
    std::string name;
    if (gained) {
        name = texts.name + " LV:" + std::to_string(e.nLevel);
    } else {
        if (texts.found) name = texts.name + " 未获得";
        setBondCondition(find(row, kRowConditionTags[side]), e.nID);
    }
    setText(find(row, kRowNameTags[side]), name);
    setDescription(find(row, kRowDescTags[side]), texts.desc);
}

void fillTabThreeRow(engine::Widget* row, int entry) {
    const Bond_Skill_Row* r = rowEntry<Bond_Skill_Row>(3, entry);
    if (!r) return;
    fillBondHalf(row, 0, r->left);
    if (r->right) fillBondHalf(row, 1, *r->right);
    // The fifth bond skill has no partner, so its row hides the right half instead of showing the
    // layout's unfilled parts.
    showRightHalf(row, r->right.has_value());
}

// Name, icon and condition come ready-made in the entry, so no skill table is read here. Exactly
// level 0 means not gained.
void fillListHalf(engine::Widget* row, int side, const Skill_List_Entry& e) {
    setIcon(find(row, kRowIconTags[side]), kSkillIcons + std::to_string(e.iconID) + ".png",
            e.level == 0);
    if (e.level == 0) {
        setText(find(row, kRowNameTags[side]), e.Name + " 未获得");
        setText(find(row, kRowConditionTags[side]), e.Condition);
    } else {
        setText(find(row, kRowNameTags[side]), e.Name + " LV:" + std::to_string(e.level));
    }
    setDescription(find(row, kRowDescTags[side]), e.DescID);
}

// Tabs 2 and 4 share the row type and the look; n only selects whose module data the entry is read
// from.
void fillPairedRow(int n, engine::Widget* row, int entry) {
    const Skill_Overview_Row* r = rowEntry<Skill_Overview_Row>(n, entry);
    if (!r) return;
    fillListHalf(row, 0, r->tbl1);
    if (r->tbl2) fillListHalf(row, 1, *r->tbl2);
    showRightHalf(row, r->tbl2.has_value());
}

// The modules are built with the fill functions, and those call back here through rowEntry to
// reach their data, hence the declaration ahead of them. All four are created on the first call;
// any number other than 1 to 3 gives the fourth.
ListItemModule& rowModule(int n) {
    static ListItemModule one(kAllSkillRowLayouts[1], fillTabOneRow);
    static ListItemModule two(kAllSkillRowLayouts[2],
                              [](engine::Widget* w, int e) { fillPairedRow(2, w, e); });
    static ListItemModule three(kAllSkillRowLayouts[3], fillTabThreeRow);
    static ListItemModule four(kAllSkillRowLayouts[4],
                               [](engine::Widget* w, int e) { fillPairedRow(4, w, e); });
    switch (n) {
        case 1: return one;
        case 2: return two;
        case 3: return three;
        default: return four;
    }
}

// ---- the tab screens ----

engine::Widget* listOf(int n) { return tab(n).find<engine::Widget>(kTabListTag); }

// Needs the tab's slot to be open, as the list and scroll bar are looked up in it. Without a list
// node the error is logged and the tab stays open with no rows.
void buildList(int n, ListFunction rows, ListData data) {
    engine::Widget* list = listOf(n);
    if (!list) {
        engine::logError(kTag, "layout \"", kAllSkillLayouts[n], "\" has no list ", kTabListTag);
        return;
    }
    MMR_ListView_Plus(list, rows, 1, std::move(data), 0, 1, 0.0f, tab(n).find(kTabScrollBarTag),
                      false);
}

// Image tags are 0-based and tabs 1-based: for n = 2, index 1 is left alone and indexes 0, 2 and 3
// are painted, which sets the current tab apart.
void paintOtherTabs(int n) {
    for (int i = 0; i < 4; ++i) {
        if (i + 1 != n) FUN_Shader_Paint(tab(n).find(kTabImageTags[i]));
    }
}

void closeTab(int n) {
    ScreenSlot& slot = tab(n);
    if (!slot.isOpen()) return;
    if (n == 1) {
        // The callback is moved out before it runs, so it runs at most once per opening, even if
        // it closes the tab itself.
        if (std::function<void()> onClose = std::exchange(tabOne().onClose, nullptr)) onClose();
    }
    // The list must be released before the slot closes, because it is found through the open slot.
    if (engine::Widget* list = listOf(n)) Cls_MMR_ListView(list);
    slot.close();
    if (n != 1) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    // A local copy is called, so the handler stays alive even if it opens tab 1 again and thereby
    // replaces the stored callbacks. It gets a null sender, as no touched node is at hand, and
    // must cope with that.
    if (OverviewReleaseHandler release = tabOne().releaseHandler) release(nullptr, kTouchEnded);
    skillOverviewHooks().updateOpenServiceActivity();
}

// The role tab leads to UI_new_All_Skill_1, not to this code's own tab 1; callers pass 0 for it,
// which falls to the default.
engine::Node* openScreen(int n) {
    switch (n) {
        case 2: return UI_All_Skill_2();
        case 3: return UI_All_Skill_3();
        case 4: return UI_All_Skill_4();
        default: return UI_new_All_Skill_1();
    }
}

// Binds the tab bar: the own tab does nothing, another tab closes this one and opens it.
void bindTabBar(int n) {
    ScreenSlot& slot = tab(n);
    slot.onTap(kTabCloseTag, [n] { closeTab(n); });
    const int tabs[4] = {kTabRoleTag, kTabWingTag, kTabPetTag, kTabFormationTag};
    for (int i = 0; i < 4; ++i) {
        const int target = i + 1;
        if (target == n) {
            slot.onTap(tabs[i], [] {});
            continue;
        }
        slot.onTap(tabs[i], [n, target] {
            closeTab(n);
            PushUI(openScreen(target == 1 ? 0 : target));
        });
    }
    // The tap handlers below keep a reference to the hooks, which is valid because they are a
    // static object. Each tap therefore calls whatever is installed at that time, not what was
    // there when the tab opened.
    SkillOverviewHooks& hooks = skillOverviewHooks();
    switch (n) {
        case 1:
            slot.onTap(kTabGoToTag, [] {
                closeTab(1);
                PushUI(UI_Skill_LVUP());
            });
            break;
        case 2:
            slot.onTap(kTabGoToTag, [&hooks] {
                hooks.openWingMain();
                closeTab(2);
            });
            break;
        case 3:
            slot.onTap(kTabGoToTag, [&hooks] {
                hooks.openPetMain();
                closeTab(3);
            });
            break;
        default:
            slot.onTap(kTabGoToTag, [&hooks] {
                hooks.openDeployMain();
                closeTab(4);
            });
            break;
    }
}

// Returns null both when the tab is open already and when its slot fails to open. The slot has to
// be open before the InitUI call, which otherwise does nothing.
engine::Node* openTab(int n) {
    ScreenSlot& slot = tab(n);
    if (slot.isOpen()) return nullptr;
    engine::Node* root = slot.open("no skill overview tab");
    if (!root) return nullptr;
    bindTabBar(n);
    switch (n) {
        case 1: InitUI_All_Skill_1(); break;
        case 2: InitUI_All_Skill_2(); break;
        case 3: InitUI_All_Skill_3(); break;
        default: InitUI_All_Skill_4(); break;
    }
    paintOtherTabs(n);
    // Paired with the reset in closeTab, which is likewise done for tab 1 only; change both
    // together.
    if (n == 1) Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

// Without a list or a match the entry keeps level 0, which the rows show as not learned. The loop
// does not stop at a match, so with duplicate ids the last one wins. ico and nSkillBelong are not
// filled.
Overview_Skill_Entry roleCopy(int64_t id, const std::vector<Actor_Skill_Data>* skills) {
    Overview_Skill_Entry e{.nID = id};
    if (!skills) return e;
    for (const Actor_Skill_Data& s : *skills) {
        if (s.nID != id) continue;
        e.nLevel = s.nLevel;
        e.nSkillGradeLevel = s.nSkillGradeLevel;
        e.nSkillGradevalue = s.nSkillGradevalue;
        e.leftMs = s.leftMs;
    }
    return e;
}

// Points into the live role's own list, or is null while there is no role or no attributes. Use it
// at once and do not store it.
const std::vector<Actor_Skill_Data>* roleSkills() {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Attribute ? &role->Attribute->Skill : nullptr;
}

}  // namespace

std::vector<Role_Skill_Row> roleSkillRows() {
    const std::vector<Actor_Skill_Data>* skills = roleSkills();
    std::vector<Role_Skill_Row> rows;
    for (size_t i = 0; i < kSwordSkills.size(); ++i) {
        Overview_Skill_Entry sword = roleCopy(kSwordSkills[i], skills);
        Overview_Skill_Entry staff = roleCopy(kStaffSkills[i], skills);
        // Tab 1 keeps nothing of the cooldowns.
        sword.leftMs = staff.leftMs = 0;
        // The 1-based index also names the icon file: row 1 pairs 100100 with 200100 and loads the
        // two pictures ending in "1.png".
        rows.push_back({static_cast<int>(i + 1), sword, staff});
    }
    return rows;
}

std::vector<Bond_Skill_Row> bondSkillRows() {
    const std::vector<Actor_Skill_Data>* skills = roleSkills();
    std::array<Overview_Skill_Entry, 5> e;
    for (size_t i = 0; i < kBondSkills.size(); ++i) {
        const Overview_Skill_Entry held = roleCopy(kBondSkills[i].id, skills);
        e[i] = {.nID = kBondSkills[i].id, .ico = kBondSkills[i].ico, .nLevel = held.nLevel,
                .leftMs = held.leftMs};
    }
    // The pairing is written out for exactly five skills: two full rows and one with only a left
    // half. Adding a bond skill means changing kBondSkills, the size of e and this line together.
    return {{e[0], e[1]}, {e[2], e[3]}, {e[4], std::nullopt}};
}

// Three entries give two rows, the second without tbl2; an empty list gives none. back() always
// has a row to work on, since an even index pushed one just before.
std::vector<Skill_Overview_Row> pairSkillEntries(const std::vector<Skill_List_Entry>& entries) {
    std::vector<Skill_Overview_Row> rows;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i % 2 == 0) {
            rows.push_back({entries[i], std::nullopt});
        } else {
            rows.back().tbl2 = entries[i];
        }
    }
    return rows;
}

engine::Node* UI_All_Skill_1(OverviewReleaseHandler releaseHandler, std::function<void()> onClose) {
    // Checked before the callbacks are stored, as a second call would otherwise replace those of
    // the tab already open.
    if (tab(1).isOpen()) return nullptr;
    tabOne() = {std::move(releaseHandler), std::move(onClose)};
    return openTab(1);
}
engine::Node* UI_All_Skill_2() { return openTab(2); }
engine::Node* UI_All_Skill_3() { return openTab(3); }
engine::Node* UI_All_Skill_4() { return openTab(4); }

void InitUI_All_Skill_1() {
    if (tab(1).isOpen()) buildList(1, ListView_All_Skill_1_Item, ListData(roleSkillRows()));
}
void InitUI_All_Skill_2() {
    if (!tab(2).isOpen()) return;
    buildList(2, ListView_All_Skill_2_Item,
              ListData(pairSkillEntries(skillOverviewHooks().wingSkillList())));
}
void InitUI_All_Skill_3() {
    if (tab(3).isOpen()) buildList(3, ListView_All_Skill_3_Item, ListData(bondSkillRows()));
}
void InitUI_All_Skill_4() {
    if (!tab(4).isOpen()) return;
    buildList(4, ListView_All_Skill_4_Item,
              ListData(pairSkillEntries(skillOverviewHooks().deploySkillList())));
}
void UpdateUI_All_Skill_1() {}
void UpdateUI_All_Skill_2() {}
void UpdateUI_All_Skill_3() {}
void UpdateUI_All_Skill_4() {}
void CloseUI_All_Skill_1() { closeTab(1); }
void CloseUI_All_Skill_2() { closeTab(2); }
void CloseUI_All_Skill_3() { closeTab(3); }
void CloseUI_All_Skill_4() { closeTab(4); }
void SetVisibleUI_All_Skill_1(bool visible) { tab(1).setVisible(visible); }
void SetVisibleUI_All_Skill_2(bool visible) { tab(2).setVisible(visible); }
void SetVisibleUI_All_Skill_3(bool visible) { tab(3).setVisible(visible); }
void SetVisibleUI_All_Skill_4(bool visible) { tab(4).setVisible(visible); }
std::optional<bool> GetVisibleUI_All_Skill_1() { return tab(1).visible(); }
std::optional<bool> GetVisibleUI_All_Skill_2() { return tab(2).visible(); }
std::optional<bool> GetVisibleUI_All_Skill_3() { return tab(3).visible(); }
std::optional<bool> GetVisibleUI_All_Skill_4() { return tab(4).visible(); }

// Stamps out the public row functions of one tab as plain functions that forward to its row
// module. The braces in the last one must follow the member order of ListView_ItemFUNs: create,
// close, set data, update.
#define CLIENT_ALL_SKILL_ITEM(N)                                                              \
    engine::Widget* UI_All_Skill_##N##_Item(int index, bool circular) {                       \
        return rowModule(N).create(index, circular);                                          \
    }                                                                                         \
    void CloseUI_All_Skill_##N##_Item() { rowModule(N).close(); }                             \
    void SetDataUI_All_Skill_##N##_Item(const ListData& rows, std::optional<int> mode,        \
                                        std::optional<int> perRow,                            \
                                        std::optional<float> spacing) {                       \
        rowModule(N).setData(rows, mode, perRow, spacing);                                    \
    }                                                                                         \
    bool UpdateUI_All_Skill_##N##_Item(int index) { return rowModule(N).update(index); }      \
    ListView_ItemFUNs ListView_All_Skill_##N##_Item() {                                       \
        return {UI_All_Skill_##N##_Item, CloseUI_All_Skill_##N##_Item,                        \
                SetDataUI_All_Skill_##N##_Item, UpdateUI_All_Skill_##N##_Item};               \
    }
CLIENT_ALL_SKILL_ITEM(1)
CLIENT_ALL_SKILL_ITEM(2)
CLIENT_ALL_SKILL_ITEM(3)
CLIENT_ALL_SKILL_ITEM(4)
#undef CLIENT_ALL_SKILL_ITEM

void registerSkillOverview() {
    addModules("skills", [] {
        // Each round defines a screen name and its row name, such as All_Skill_1 and
        // All_Skill_1_Item, both with empty bodies.
        for (int n = 1; n <= 4; ++n) {
            const std::string base = std::string(kScreenModules) + "All_Skill_" + std::to_string(n);
            defineModule(base, [] {});
            defineModule(base + "_Item", [] {});
        }
    });
    // This can be called at any time, since closeTab returns at once when the tab is not open.
    attachCloseAll("CloseUI_All_Skill_1", CloseUI_All_Skill_1);
}

}  // namespace client
