// The skill overview tabs: full-page screens sharing one tab bar, each listing the skills of
// one source two to a row, with icon, name and level (or what is missing to gain it) and the
// description. Tab 1 lists the role skills (its older form: in play the breakthrough overview
// stands in its place), tab 2 the wing skills, tab 3 the pet bond skills, tab 4 the formation
// skills. Rows hold copies of what the tab read when it opened; nothing refreshes an open tab.
//
//     PushUI(UI_All_Skill_2());          // null when open already
//     CloseUI_All_Skill_2();
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "client/kit/ListViewPlus.h"
#include "client/skills/SkillHooks.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kAllSkillLayouts[5] = {"", "技能整合面板01", "技能整合面板03",
                                                    "技能整合面板05", "技能整合面板07"};
inline constexpr const char* kAllSkillRowLayouts[5] = {"", "技能整合面板02", "技能整合面板04",
                                                       "技能整合面板06", "技能整合面板08"};
// The tab bar (the same tags on the breakthrough overview).
inline constexpr int kTabCloseTag = 22486;
inline constexpr int kTabRoleTag = 39300;
inline constexpr int kTabWingTag = 26909;
inline constexpr int kTabPetTag = 15384;
inline constexpr int kTabFormationTag = 42882;
inline constexpr int kTabGoToTag = 22456;
// The tab images: role, wing, pet, formation.
inline constexpr int kTabImageTags[4] = {37136, 32192, 36825, 50112};
inline constexpr int kTabListTag = 40208;
inline constexpr int kTabScrollBarTag = 11507;
// Row parts, left and right.
inline constexpr int kRowIconTags[2] = {41848, 37427};
inline constexpr int kRowNameTags[2] = {27870, 29629};
inline constexpr int kRowConditionTags[2] = {54769, 21766};
inline constexpr int kRowDescTags[2] = {3427, 60828};
inline constexpr int kRowRightHalfTag = 25158;

// One fixed skill of tabs 1 and 3, with what the role's list held when the tab opened.
struct Overview_Skill_Entry {
    int64_t nID = 0;
    int64_t ico = 0;  // bond skills' icon number
    int64_t nLevel = 0;
    int64_t nSkillGradeLevel = 0;
    int64_t nSkillGradevalue = 0;
    int64_t leftMs = 0;
    int64_t nSkillBelong = 0;
};
// A row of tab 1: the sword skill and the staff skill of one bar slot.
struct Role_Skill_Row {
    int index = 0;
    Overview_Skill_Entry Jian, Zhang;
};
// A row of tab 3.
struct Bond_Skill_Row {
    Overview_Skill_Entry left;
    std::optional<Overview_Skill_Entry> right;
};
// A row of tabs 2 and 4.
struct Skill_Overview_Row {
    Skill_List_Entry tbl1;
    std::optional<Skill_List_Entry> tbl2;
};

// A touch handler (sender, phase), as tab 1's release handler.
using OverviewReleaseHandler = std::function<void(engine::Node* sender, int phase)>;

engine::Node* UI_All_Skill_1(OverviewReleaseHandler releaseHandler = nullptr,
                             std::function<void()> onClose = nullptr);
engine::Node* UI_All_Skill_2();
engine::Node* UI_All_Skill_3();
engine::Node* UI_All_Skill_4();
void InitUI_All_Skill_1();
void InitUI_All_Skill_2();
void InitUI_All_Skill_3();
void InitUI_All_Skill_4();
void UpdateUI_All_Skill_1();
void UpdateUI_All_Skill_2();
void UpdateUI_All_Skill_3();
void UpdateUI_All_Skill_4();
void CloseUI_All_Skill_1();
void CloseUI_All_Skill_2();
void CloseUI_All_Skill_3();
void CloseUI_All_Skill_4();
void SetVisibleUI_All_Skill_1(bool visible);
void SetVisibleUI_All_Skill_2(bool visible);
void SetVisibleUI_All_Skill_3(bool visible);
void SetVisibleUI_All_Skill_4(bool visible);
std::optional<bool> GetVisibleUI_All_Skill_1();
std::optional<bool> GetVisibleUI_All_Skill_2();
std::optional<bool> GetVisibleUI_All_Skill_3();
std::optional<bool> GetVisibleUI_All_Skill_4();

// The row modules (their functions, in the order of ListView_ItemFUNs).
ListView_ItemFUNs ListView_All_Skill_1_Item();
engine::Widget* UI_All_Skill_1_Item(int index, bool circular);
void CloseUI_All_Skill_1_Item();
void SetDataUI_All_Skill_1_Item(const ListData& rows, std::optional<int> mode = {},
                                std::optional<int> perRow = {},
                                std::optional<float> spacing = {});
bool UpdateUI_All_Skill_1_Item(int index);
ListView_ItemFUNs ListView_All_Skill_2_Item();
engine::Widget* UI_All_Skill_2_Item(int index, bool circular);
void CloseUI_All_Skill_2_Item();
void SetDataUI_All_Skill_2_Item(const ListData& rows, std::optional<int> mode = {},
                                std::optional<int> perRow = {},
                                std::optional<float> spacing = {});
bool UpdateUI_All_Skill_2_Item(int index);
ListView_ItemFUNs ListView_All_Skill_3_Item();
engine::Widget* UI_All_Skill_3_Item(int index, bool circular);
void CloseUI_All_Skill_3_Item();
void SetDataUI_All_Skill_3_Item(const ListData& rows, std::optional<int> mode = {},
                                std::optional<int> perRow = {},
                                std::optional<float> spacing = {});
bool UpdateUI_All_Skill_3_Item(int index);
ListView_ItemFUNs ListView_All_Skill_4_Item();
engine::Widget* UI_All_Skill_4_Item(int index, bool circular);
void CloseUI_All_Skill_4_Item();
void SetDataUI_All_Skill_4_Item(const ListData& rows, std::optional<int> mode = {},
                                std::optional<int> perRow = {},
                                std::optional<float> spacing = {});
bool UpdateUI_All_Skill_4_Item(int index);

// The rows a tab builds from what the role and the managers hold now.
std::vector<Role_Skill_Row> roleSkillRows();
std::vector<Bond_Skill_Row> bondSkillRows();
// Entries paired in list order: odd positions left, even positions right.
std::vector<Skill_Overview_Row> pairSkillEntries(const std::vector<Skill_List_Entry>& entries);

// Defines the eight modules and attaches tab 1 to the close-all list.
void registerSkillOverview();

}  // namespace client
