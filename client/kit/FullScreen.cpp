#include "client/kit/FullScreen.h"

#include <array>
#include <string>

#include "about_activities_2.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/clan/ClanScreens.h"
#include "client/duels/DuelScreens.h"
#include "client/equip/EquipScreens.h"
#include "client/events/EventScreens.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Registry.h"
#include "client/hud/HudScreens.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemScreens.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LotteryScreens.h"
#include "client/pets/PetScreens.h"
#include "client/quests/QuestScreens.h"
#include "client/ranks/RankScreens.h"
#include "client/realm/RealmScreens.h"
#include "client/shop/ShopScreens.h"
#include "client/skills/SkillScreens.h"
#include "client/social/SocialScreens.h"
#include "client/treasure/TreasureScreens.h"
#include "client/world/MapScreens.h"
#include "engine/core/Log.h"

namespace client {
namespace {

int g_fullScreenCount = 0;

constexpr std::string_view kOrange = "</F0,20,239-116-3-255,noneF/>";
constexpr std::array<std::string_view, 6> kQualityColors = {
    "</F0,20,255-255-255-255,noneF/>",  // white
    "</F0,20,22-210-53-255,noneF/>",    // green
    "</F0,20,0-132-255-255,noneF/>",    // blue
    "</F0,20,163-53-210-255,noneF/>",   // purple
    "</F0,20,239-116-3-255,noneF/>",    // orange
    "</F0,20,255-0-0-255,noneF/>",      // red
};

#define CLOSE_ENTRY(fn) \
    CloseAllEntry { #fn, fn }

}  // namespace

void Set_FULLSCREEN_UI_OPEN_MODE(bool open) {
    g_fullScreenCount += open ? 1 : -1;
    if (g_fullScreenCount <= 0) g_fullScreenCount = 0;
}

void Cls_FULLSCREEN_UI_OPEN_MODE() { g_fullScreenCount = 0; }

bool Get_FULLSCREEN_UI_OPEN_MODE() { return g_fullScreenCount > 0; }

int fullScreenCount() { return g_fullScreenCount; }

const std::vector<CloseAllEntry>& CloseAll_UI_Entries() {
    static const std::vector<CloseAllEntry> entries = {
        // Equipment growth.
        CLOSE_ENTRY(CloseUI_Equip_Develop),
        CLOSE_ENTRY(CloseUI_Strengthen2),
        CLOSE_ENTRY(CloseUI_Strengthen2_Material),
        // Skills.
        CLOSE_ENTRY(CloseUI_All_Skill_1),
        // Clan.
        CLOSE_ENTRY(CloseUI_JiaZu_Show),
        CLOSE_ENTRY(CloseUI_JiaZu_Main),
        CLOSE_ENTRY(CloseUI_JiaZu_Info),
        // Five-element treasures and formations.
        CLOSE_ENTRY(CloseUI_WuXingMain),
        CLOSE_ENTRY(CloseUI_DeployMain),
        CLOSE_ENTRY(CloseUI_NewDeployUpgrade),
        CLOSE_ENTRY(CloseUI_setDeploySkill),
        CLOSE_ENTRY(CloseUI_DeployNextProperty),
        // Pets, wings and mounts.
        CLOSE_ENTRY(CloseUI_PetTrain),
        CLOSE_ENTRY(CloseUI_PetDetail),
        CLOSE_ENTRY(CloseUI_PetUpgrade),
        CLOSE_ENTRY(CloseUI_WingDetail),
        CLOSE_ENTRY(CloseUI_WingMain),
        CLOSE_ENTRY(CloseUI_WingUpgrade),
        CLOSE_ENTRY(CloseUI_WingUpgradeNew),
        CLOSE_ENTRY(CloseUI_BlessingCardUse),
        // Realms.
        CLOSE_ENTRY(CloseUI_TianFu),
        CLOSE_ENTRY(CloseUI_GoToJingJie),
        CLOSE_ENTRY(CloseUI_Rebuild_TianFu),
        CLOSE_ENTRY(CloseUI_Mian_JingJie),
        // Items.
        CLOSE_ENTRY(CloseUI_BagWnd),
        CLOSE_ENTRY(CloseUI_BagInfoJumper3),
        CLOSE_ENTRY(CloseUI_BagInfoJumper2),
        // Daily activities.
        CLOSE_ENTRY(CloseUI_AcitivityInfo),
        CLOSE_ENTRY(CloseUI_Encouragement),
        // Leaderboards.
        CLOSE_ENTRY(CloseUI_RankMain),
        // Payment and shops.
        CLOSE_ENTRY(CloseUI_Shop),
        CLOSE_ENTRY(CloseUI_PurchaseWnd),
        CLOSE_ENTRY(CloseUI_PayUi),
        CLOSE_ENTRY(CloseUI_firstPay),
        // Instances, towers and bosses.
        CLOSE_ENTRY(CloseUI_Main_FuBen),
        CLOSE_ENTRY(CloseUI_Single_FuBen_Enter),
        CLOSE_ENTRY(CloseUI_Single_FuBenTips),
        CLOSE_ENTRY(CloseUI_Single_FuBenSweep),
        CLOSE_ENTRY(CloseUI_Main_FuBen_Enter),
        CLOSE_ENTRY(CloseUI_TTT_ReWard),
        CLOSE_ENTRY(CloseUI_TTT_Floor_Reward),
        CLOSE_ENTRY(CloseUI_TTT_SDang),
        CLOSE_ENTRY(CloseUI_TTT_SDang_ShopTip),
        CLOSE_ENTRY(CloseUI_ChallengeBoss),
        CLOSE_ENTRY(CloseUI_YZ_Land),
        // HUD and settings.
        CLOSE_ENTRY(CloseUI_GuaJiSend),
        CLOSE_ENTRY(CloseUI_SystemSet2),
        CLOSE_ENTRY(CloseUI_PickupSet),
        CLOSE_ENTRY(CloseUI_PackageCode),
        CLOSE_ENTRY(CloseUI_AutoFightSet2),
        // Duels and arena.
        CLOSE_ENTRY(CloseUI_DaoHu_Mian),
        CLOSE_ENTRY(CloseUI_DaoHu_Info),
        CLOSE_ENTRY(CloseUI_ZhanShen_Rank),
        CLOSE_ENTRY(CloseUI_DaoHu_JiFen_Shop),
        CLOSE_ENTRY(CloseUI_DaoHu_TiaoZhanRiZhi),
        CLOSE_ENTRY(CloseUI_DaoHu_ChengHao_Info),
        // World.
        CLOSE_ENTRY(CloseUI_Map_Current),
        // Quests.
        CLOSE_ENTRY(CloseUI_OfferReward),
        CLOSE_ENTRY(CloseUI_OfferReward_Tar),
        CLOSE_ENTRY(CloseUI_MissionMain),
        CLOSE_ENTRY(CloseUI_Biography),
        CLOSE_ENTRY(CloseUI_BiographyQuest),
        CLOSE_ENTRY(CloseUI_BiographyStory),
        // Chat and friends.
        CLOSE_ENTRY(CloseUI_Chat_Main),
        CLOSE_ENTRY(CloseUI_Friends_Main),
        CLOSE_ENTRY(CloseUI_Friends_SelfXY),
        CLOSE_ENTRY(CloseUI_Delete_Friends_Cfm),
        CLOSE_ENTRY(CloseUI_Remove_UnwelcomList),
        CLOSE_ENTRY(CloseUI_OrderList_Army),
        CLOSE_ENTRY(CloseUI_Friends_Search),
        CLOSE_ENTRY(CloseUI_Friends_add),
        CLOSE_ENTRY(CloseUI_Friends_Ask),
        CLOSE_ENTRY(CloseUI_FriendsAndStranger),
        CLOSE_ENTRY(CloseUI_Friends_ApplyWd),
        // Lotteries.
        CLOSE_ENTRY(CloseUI_ShanHaiBaoZang),
        // Operating events.
        CLOSE_ENTRY(CloseUI_Operating_Activity),
        CLOSE_ENTRY(CloseUI_OpenService_Activity),
    };
    return entries;
}

#undef CLOSE_ENTRY

void CloseAll_UI_List() {
    for (const CloseAllEntry& entry : CloseAll_UI_Entries()) entry.close();
}

std::string_view gotItemQualityColor(int quality) {
    if (quality < 0 || quality >= static_cast<int>(kQualityColors.size())) return kQualityColors[0];
    return kQualityColors[static_cast<size_t>(quality)];
}

void Tips_GotItems(int64_t itemId, int64_t count) {
    std::string text(kOrange);
    if (itemId == kGoldItemID) {
        text += "获得金币+" + std::to_string(count);
    } else {
        const Item_Base_Data* item = findItemBase(itemId);
        if (!item) {
            engine::logWarn("kit", "got item ", itemId,
                            " has no row in mydb_item_base_tbl; no tip");
            return;
        }
        if (item->nQuality < 0 || item->nQuality >= static_cast<int>(kQualityColors.size())) {
            engine::logWarn("kit", "got item ", itemId, " has quality ", item->nQuality,
                            " outside 0-5; named in white");
        }
        text += "获得";
        text += gotItemQualityColor(item->nQuality);
        text += item->szName;
        text += kOrange;
        text += "×" + std::to_string(count);
    }
    pushMsg(kGotItemMsgID, text);
}

void CallBack_28_179(const netData::stPlayerGotItem& got) {
    for (const netData::ItemInfoGotItem& info : got.infos()) {
        Tips_GotItems(info.itemid(), info.itemnum());
    }
}

void loadFullScreenModule() {
    registerHandler("CallBack_28_179",
                    TypedHandler(CallBack_28_179).before([] { cclog("收到了获取道具的 28-179"); }));
}

void resetFullScreen() { g_fullScreenCount = 0; }

}  // namespace client
