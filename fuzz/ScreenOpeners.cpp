// The screen openers of the input's first byte: every UI_* opener that a client folder's public
// header, or a header of the world or the item store, declares and that can be called without
// an argument, by folder and in the order of their declarations. A test (tests/client/fuzzing)
// reads those headers and finds one missing here.
#include "fuzz/ServerMessages.h"

#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/BeastHunt.h"
#include "client/clan/ClanScreens.h"
#include "client/copies/CopyScreens.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelPoints.h"
#include "client/duels/DuelScreens.h"
#include "client/equip/EquipCalls.h"
#include "client/events/EventScreens.h"
#include "client/gems/GemScreens.h"
#include "client/hud/HudCalls.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/BagView.h"
#include "client/items/ItemScreens.h"
#include "client/items/WareHouse.h"
#include "client/login/LoginCalls.h"
#include "client/lottery/LotteryScreens.h"
#include "client/pets/PetScreens.h"
#include "client/quests/QuestCalls.h"
#include "client/quests/QuestHud.h"
#include "client/ranks/RankScreens.h"
#include "client/realm/RealmScreens.h"
#include "client/shop/ShopScreens.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillCalls.h"
#include "client/social/SocialCalls.h"
#include "client/treasure/TreasureCalls.h"
#include "client/world/MapLoading.h"
#include "client/world/MapScreens.h"
#include "client/world/TeleportConfirm.h"
#include "client/world/TeleportCost.h"
#include "client/world/WorldMap.h"

namespace fuzzserver {

// Builds the list on the first call and returns the same one afterwards. An entry gives the
// opener's name, its client folder and a lambda that opens the screen and returns what was opened;
// a few add a closing lambda or, for a screen whose opener returns nothing usable, a flag.
// Building the list opens no screen, since the calls sit inside the lambdas. The lambdas also let
// an opener with default arguments be called with none, which a plain function pointer could not
// do. An entry inserted in the middle shifts the position of those after it.
const std::vector<ScreenOpener>& screenOpeners() {
    using namespace client;
    // Never destroyed: the reach report names them at the process's end.
    static const auto* list = new std::vector<ScreenOpener>{
        // It shows the dialog itself; the dialog's root says whether it did.
        {"UI_QiShou_Dia", "activities", [] { UI_QiShou_Dia(); return qiShouDiaRoot(); }, nullptr, true},
        {"UI_FindTreasure", "activities", [] { return UI_FindTreasure(); }},
        {"UI_Encouragement", "activities", [] { return UI_Encouragement(); }},
        {"UI_FavorableComment", "activities", [] { return UI_FavorableComment(); }},
        {"UI_AcitivityInfo_All", "activities", [] { return UI_AcitivityInfo_All(); }},
        {"UI_AcitivityInfo", "activities", [] { return UI_AcitivityInfo(); }},
        {"UI_ActivityView", "activities", [] { return UI_ActivityView(); }},
        {"UI_JiaZu_Boss", "clan", [] { return UI_JiaZu_Boss(); }},
        {"UI_JiaZu_LevelUp", "clan", [] { return UI_JiaZu_LevelUp(); }},
        {"UI_JiaZu_RiZhi", "clan", [] { return UI_JiaZu_RiZhi(); }},
        {"UI_JiaZu_House", "clan", [] { return UI_JiaZu_House(); }},
        {"UI_JiaZu_GongFa", "clan", [] { return UI_JiaZu_GongFa(); }},
        {"UI_JiaZu_Shop", "clan", [] { return UI_JiaZu_Shop(); }},
        {"UI_Multiplayer_FuBen_Enter", "copies", [] { return UI_Multiplayer_FuBen_Enter(); }},
        {"UI_DaoHu_BuyTips_NoYb", "duels", [] { return UI_DaoHu_BuyTips_NoYb(); }},
        {"UI_Tournaments_MainUI", "duels", [] { return UI_Tournaments_MainUI(); }},
        {"UI_LeiTai_Main", "duels", [] { return UI_LeiTai_Main(); }},
        {"UI_LeiTai_Giveup", "duels", [] { return UI_LeiTai_Giveup(); }},
        {"UI_WCZB_Main", "duels", [] { return UI_WCZB_Main(); }},
        {"UI_DaoHu_JiFen_Shop", "duels", [] { return UI_DaoHu_JiFen_Shop(); }},
        {"UI_Equip_Develop", "equip", [] { return UI_Equip_Develop(); }},
        {"UI_Strengthen2", "equip", [] { return UI_Strengthen2(); }},
        {"UI_Rank_Charge", "events", [] { return UI_Rank_Charge(); }},
        {"UI_Rank_Shopping", "events", [] { return UI_Rank_Shopping(); }},
        {"UI_GodWeapon", "gems", [] { return UI_GodWeapon(); }},
        {"UI_SuperEquip_Main", "gems", [] { return UI_SuperEquip_Main(); }},
        {"UI_Gem_Main", "gems", [] { return UI_Gem_Main(); }},
        {"UI_GuaJiSend", "hud", [] { return UI_GuaJiSend(); }},
        {"UI_Main_FuBen", "instances", [] { return UI_Main_FuBen(); }},
        {"UI_MarsTower", "instances", [] { return UI_MarsTower(); }},
        {"UI_KF_FuBen_Main", "instances", [] { return UI_KF_FuBen_Main(); }},
        {"UI_ChallengeBoss", "instances", [] { return UI_ChallengeBoss(); }},
        {"UI_YZ_Exit", "instances", [] { return UI_YZ_Exit(); }},
        {"UI_BagView", "items", [] { return UI_BagView(); }},
        {"UI_BagViewEX", "items", [] { return UI_BagViewEX(); }},
        {"UI_BagViewEX1", "items", [] { return UI_BagViewEX1(); }},
        {"UI_BagWnd", "items", [] { return UI_BagWnd(); }},
        {"UI_WareHouse", "items", [] { return UI_WareHouse(); }},
        {"UI_gameNextVersion", "login", [] { return UI_gameNextVersion(); }},
        {"UI_gameOut", "login", [] { return UI_gameOut(); }},
        {"UI_Lucky_Cat_Main", "lottery", [] { return UI_Lucky_Cat_Main(); }},
        {"UI_FaBao_Lottery", "lottery", [] { return UI_FaBao_Lottery(); }},
        {"UI_Activity_Zillionaire", "lottery", [] { return UI_Activity_Zillionaire(); }},
        {"UI_LuckyStar2", "lottery", [] { return UI_LuckyStar2(); }},
        {"UI_PetTips", "pets", [] { return UI_PetTips(); }},
        {"UI_PetPractice", "pets", [] { return UI_PetPractice(); }},
        {"UI_JiBan_LvUp", "pets", [] { return UI_JiBan_LvUp(); }},
        {"UI_Mounts_Main", "pets", [] { return UI_Mounts_Main(); }},
        {"UI_Biography", "quests", [] { return UI_Biography(); }},
        {"UI_MissionMain", "quests", [] { return UI_MissionMain(); }},
        {"UI_OfferReward", "quests", [] { return UI_OfferReward(); }},
        {"UI_UI_Mission_List", "quests", [] { return UI_UI_Mission_List(); },
         [] { CloseUI_UI_Mission_List(); }},
        {"UI_RankMain", "ranks", [] { return UI_RankMain(); }},
        {"UI_Mian_JingJie", "realm", [] { return UI_Mian_JingJie(); }},
        {"UI_newWuHun", "realm", [] { return UI_newWuHun(); }},
        {"UI_Reincarnate", "realm", [] { return UI_Reincarnate(); }},
        {"UI_Dreamland", "realm", [] { return UI_Dreamland(); }},
        {"UI_Shop", "shop", [] { return UI_Shop(); }},
        {"UI_VIP_Info", "shop", [] { return UI_VIP_Info(); }},
        {"UI_PShop", "shop", [] { return UI_PShop(); }},
        {"UI_PayUi", "shop", [] { return UI_PayUi(); }},
        {"UI_firstPay", "shop", [] { return UI_firstPay(); }},
        {"UI_Main_Skill", "skills", [] { return UI_Main_Skill(); }, [] { CloseUI_Main_Skill(); }},
        {"UI_new_All_Skill_1", "skills", [] { return UI_new_All_Skill_1(); }},
        {"UI_Skill_LVUP", "skills", [] { return UI_Skill_LVUP(); }},
        {"UI_ConsignBuy", "social", [] { return UI_ConsignBuy(); }},
        {"UI_Friends_ApplyWd", "social", [] { return UI_Friends_ApplyWd(); }},
        {"UI_Chat_Main", "social", [] { return UI_Chat_Main(); }},
        {"UI_WuXingMain", "treasure", [] { return UI_WuXingMain(); }},
        {"UI_Loading_2", "world", [] { return UI_Loading_2(); }},
        {"UI_Map_Current", "world", [] { return UI_Map_Current(); }},
        // The HUD shows the minimap from the world entry on; its opener closes that one itself.
        {"UI_Main_MiniMap", "world", [] { return UI_Main_MiniMap(); }},
        {"UI_FlyTo_Tips", "world", [] { return UI_FlyTo_Tips(); }},
        {"UI_WorldMap", "world", [] { return UI_WorldMap(); }},
    };
    // The vector is const and stays allocated, so references to its entries hold for the rest of
    // the process. The static pointer keeps it reachable, so a leak checker does not count it as
    // lost.
    return *list;
}

}  // namespace fuzzserver
