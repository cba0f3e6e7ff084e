// The fourteen realm stage pages: each draws its realm's nodes (one button per step, 100 + n),
// marks the passed ones with the done image, makes the current node pulse once its trial is
// passed, and shows a node's tip while it is held. One implementation over the page table;
// each page keeps its own slot, module and six functions under its suffix.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kRealmDoneImage = "res/UIEditor/zerarurezudare/State/JJ_36.png";

struct RealmStagePage {
    int realm;
    const char* suffix;
    const char* layout;
    int nodes;
};

// The page of each realm, realm 1 first.
inline constexpr std::array<RealmStagePage, 14> kRealmStagePages = {{
    {1, "NingQi", "境界凝气", 3},     {2, "ZhuJi", "境界筑基", 4},     {3, "JieDan", "境界结丹", 5},
    {4, "YuanYing", "境界元婴", 6},   {5, "ZhanLing", "境界斩灵", 7},  {6, "WenDao", "境界问道", 8},
    {7, "ShengXian", "境界升仙", 9},  {8, "ZhenXian", "境界真仙", 9},  {9, "GuJing", "境界古境", 9},
    {10, "DaoJing", "境界道境", 9},   {11, "ZhuZai", "境界主宰", 9},   {12, "ZhiZun", "境界至尊", 9},
    {13, "ChaoTuo", "境界超脱", 9},   {14, "DaoYuan", "境界道源", 9},
}};

// The page table's entry of a realm, or null outside 1 to 14.
const RealmStagePage* realmStagePage(int64_t realm);

// The page functions by realm (the named ones below call these).
engine::Node* openRealmStagePage(int64_t realm, bool trialPassed);
void refreshRealmStagePage(int64_t realm, bool trialPassed);
void closeRealmStagePage(int64_t realm);
void setRealmStagePageVisible(int64_t realm, bool visible);
std::optional<bool> realmStagePageVisible(int64_t realm);
// The open page's root, or null.
engine::Node* realmStagePageRoot(int64_t realm);
// Every page closed / refreshed without a flag.
void closeAllRealmStagePages();
void refreshAllRealmStagePages();

#define REALM_STAGE_PAGE_FUNCTIONS(Suffix)                              \
    engine::Node* UI_JingJie_##Suffix(bool trialPassed = false);        \
    void InitUI_JingJie_##Suffix(bool trialPassed = false);             \
    void UpdateUI_JingJie_##Suffix(bool trialPassed = false);           \
    void CloseUI_JingJie_##Suffix();                                    \
    void SetVisibleUI_JingJie_##Suffix(bool visible);                   \
    std::optional<bool> GetVisibleUI_JingJie_##Suffix();

REALM_STAGE_PAGE_FUNCTIONS(NingQi)
REALM_STAGE_PAGE_FUNCTIONS(ZhuJi)
REALM_STAGE_PAGE_FUNCTIONS(JieDan)
REALM_STAGE_PAGE_FUNCTIONS(YuanYing)
REALM_STAGE_PAGE_FUNCTIONS(ZhanLing)
REALM_STAGE_PAGE_FUNCTIONS(WenDao)
REALM_STAGE_PAGE_FUNCTIONS(ShengXian)
REALM_STAGE_PAGE_FUNCTIONS(ZhenXian)
REALM_STAGE_PAGE_FUNCTIONS(GuJing)
REALM_STAGE_PAGE_FUNCTIONS(DaoJing)
REALM_STAGE_PAGE_FUNCTIONS(ZhuZai)
REALM_STAGE_PAGE_FUNCTIONS(ZhiZun)
REALM_STAGE_PAGE_FUNCTIONS(ChaoTuo)
REALM_STAGE_PAGE_FUNCTIONS(DaoYuan)

#undef REALM_STAGE_PAGE_FUNCTIONS

// Each page's module path, res/UIEditor/Code/JingJie_<suffix>.
void defineRealmStagePageModules();

}  // namespace client
