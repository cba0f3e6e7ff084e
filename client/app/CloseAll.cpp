/*
 * Supplies a fixed, ordered table of screen-closing functions by name. The entries are plain text
 * and not function pointers, so this list depends on none of the screens it mentions, and the
 * compiler cannot notice a name that differs from the one a subsystem registers: such an entry
 * would quietly close nothing. When a close function is renamed, its entry here has to change with
 * it.
 */
#include "client/app/CloseAll.h"

namespace client {

// Position is meaning here: an entry's place decides when its screen closes relative to the
// others, so a new name belongs in its subsystem's group and not simply at the end. The headings
// are for readers alone; callers see one flat list.
const std::vector<std::string_view>& closeAllNames() {
    // Built at the first call and kept until the program ends, so callers may hold on to the
    // returned reference. The views point at string literals, which live as long; a name put
    // together at run time would leave its view dangling.
    static const std::vector<std::string_view> names = {
        // Equipment growth.
        "CloseUI_Equip_Develop",
        "CloseUI_Strengthen2",
        "CloseUI_Strengthen2_Material",
        // Skills.
        "CloseUI_All_Skill_1",
        // Clan.
        "CloseUI_JiaZu_Show",
        "CloseUI_JiaZu_Main",
        "CloseUI_JiaZu_Info",
        // Five-element treasures and formations.
        "CloseUI_WuXingMain",
        "CloseUI_DeployMain",
        "CloseUI_NewDeployUpgrade",
        "CloseUI_setDeploySkill",
        "CloseUI_DeployNextProperty",
        // Pets, wings and mounts.
        "CloseUI_PetTrain",
        "CloseUI_PetDetail",
        "CloseUI_PetUpgrade",
        "CloseUI_WingDetail",
        "CloseUI_WingMain",
        "CloseUI_WingUpgrade",
        "CloseUI_WingUpgradeNew",
        "CloseUI_BlessingCardUse",
        // Realms.
        "CloseUI_TianFu",
        "CloseUI_GoToJingJie",
        "CloseUI_Rebuild_TianFu",
        "CloseUI_Mian_JingJie",
        // Items.
        "CloseUI_BagWnd",
        "CloseUI_BagInfoJumper3",
        "CloseUI_BagInfoJumper2",
        // Daily activities.
        "CloseUI_AcitivityInfo",
        "CloseUI_Encouragement",
        // Leaderboards.
        "CloseUI_RankMain",
        // Payment and shops.
        "CloseUI_Shop",
        "CloseUI_PurchaseWnd",
        "CloseUI_PayUi",
        "CloseUI_firstPay",
        // Instances, towers and bosses.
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
        // HUD and settings.
        "CloseUI_GuaJiSend",
        "CloseUI_SystemSet2",
        "CloseUI_PickupSet",
        "CloseUI_PackageCode",
        "CloseUI_AutoFightSet2",
        // Duels and arena.
        "CloseUI_DaoHu_Mian",
        "CloseUI_DaoHu_Info",
        "CloseUI_ZhanShen_Rank",
        "CloseUI_DaoHu_JiFen_Shop",
        "CloseUI_DaoHu_TiaoZhanRiZhi",
        "CloseUI_DaoHu_ChengHao_Info",
        // World.
        "CloseUI_Map_Current",
        // Quests.
        "CloseUI_OfferReward",
        "CloseUI_OfferReward_Tar",
        "CloseUI_MissionMain",
        "CloseUI_Biography",
        "CloseUI_BiographyQuest",
        "CloseUI_BiographyStory",
        // Chat and friends.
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
        // Lotteries.
        "CloseUI_ShanHaiBaoZang",
        // Operating events.
        "CloseUI_Operating_Activity",
        "CloseUI_OpenService_Activity",
    };
    return names;
}

}  // namespace client
