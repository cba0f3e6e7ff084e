// Golden tests of what the start and the close-all wiring hold today, which must not change
// while code moves between folders and registrations replace the lists: the close-all list's
// names in their order, and which definition each module path ends with. UPDATE_GOLDEN=1
// writes the golden files (see support/Golden.h).
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "client/support/FrameFixture.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/kit/FullScreen.h"
#include "client/login/Entry.h"
#include "support/Golden.h"

using namespace client;

namespace {

using GoldenWiringTest = testsupport::FrameFixture;

TEST_F(GoldenWiringTest, TheCloseAllListNamesItsScreensInThisOrder) {
    const std::vector<std::string_view> golden = {
        "CloseUI_Equip_Develop",
        "CloseUI_Strengthen2",
        "CloseUI_Strengthen2_Material",
        "CloseUI_All_Skill_1",
        "CloseUI_JiaZu_Show",
        "CloseUI_JiaZu_Main",
        "CloseUI_JiaZu_Info",
        "CloseUI_WuXingMain",
        "CloseUI_DeployMain",
        "CloseUI_NewDeployUpgrade",
        "CloseUI_setDeploySkill",
        "CloseUI_DeployNextProperty",
        "CloseUI_PetTrain",
        "CloseUI_PetDetail",
        "CloseUI_PetUpgrade",
        "CloseUI_WingDetail",
        "CloseUI_WingMain",
        "CloseUI_WingUpgrade",
        "CloseUI_WingUpgradeNew",
        "CloseUI_BlessingCardUse",
        "CloseUI_TianFu",
        "CloseUI_GoToJingJie",
        "CloseUI_Rebuild_TianFu",
        "CloseUI_Mian_JingJie",
        "CloseUI_BagWnd",
        "CloseUI_BagInfoJumper3",
        "CloseUI_BagInfoJumper2",
        "CloseUI_AcitivityInfo",
        "CloseUI_Encouragement",
        "CloseUI_RankMain",
        "CloseUI_Shop",
        "CloseUI_PurchaseWnd",
        "CloseUI_PayUi",
        "CloseUI_firstPay",
        "CloseUI_Main_FuBen",
        "CloseUI_Single_FuBen_Enter",
        "CloseUI_Single_FuBenTips",
        "CloseUI_Single_FuBenSweep",
        "CloseUI_Main_FuBen_Enter",
        "CloseUI_TTT_ReWard",
        "CloseUI_TTT_Floor_Reward",
        "CloseUI_TTT_SDang",
        "CloseUI_TTT_SDang_ShopTip",
        "CloseUI_ChallengeBoss",
        "CloseUI_YZ_Land",
        "CloseUI_GuaJiSend",
        "CloseUI_SystemSet2",
        "CloseUI_PickupSet",
        "CloseUI_PackageCode",
        "CloseUI_AutoFightSet2",
        "CloseUI_DaoHu_Mian",
        "CloseUI_DaoHu_Info",
        "CloseUI_ZhanShen_Rank",
        "CloseUI_DaoHu_JiFen_Shop",
        "CloseUI_DaoHu_TiaoZhanRiZhi",
        "CloseUI_DaoHu_ChengHao_Info",
        "CloseUI_Map_Current",
        "CloseUI_OfferReward",
        "CloseUI_OfferReward_Tar",
        "CloseUI_MissionMain",
        "CloseUI_Biography",
        "CloseUI_BiographyQuest",
        "CloseUI_BiographyStory",
        "CloseUI_Chat_Main",
        "CloseUI_Friends_Main",
        "CloseUI_Friends_SelfXY",
        "CloseUI_Delete_Friends_Cfm",
        "CloseUI_Remove_UnwelcomList",
        "CloseUI_OrderList_Army",
        "CloseUI_Friends_Search",
        "CloseUI_Friends_add",
        "CloseUI_Friends_Ask",
        "CloseUI_FriendsAndStranger",
        "CloseUI_Friends_ApplyWd",
        "CloseUI_ShanHaiBaoZang",
        "CloseUI_Operating_Activity",
        "CloseUI_OpenService_Activity",
    };
    std::vector<std::string_view> names;
    for (const CloseAllEntry& entry : CloseAll_UI_Entries()) names.push_back(entry.name);
    EXPECT_EQ(names, golden);
}

// Lines of module_definitions.txt: "<path> <definer>" for every defined path, the definer of
// the definition that wins: "empty" (nothing to do but its nested requests), "data" (a data
// table) or the subsystem folder whose definition it is. The program defines the client's
// modules, then the entry defines its own.
TEST_F(GoldenWiringTest, EveryModulePathEndsWithTheSameDefinition) {
    defineClientModules();
    defineEntryModules();
    std::vector<std::string> lines;
    for (const std::string& path : definedModules()) {
        const std::string definer = moduleDefiner(path);
        lines.push_back(path + " " + (definer.empty() ? "?" : definer));
    }
    testsupport::expectGolden("module_definitions.txt", lines);
}

}  // namespace
