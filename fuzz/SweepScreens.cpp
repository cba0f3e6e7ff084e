// The handler sweep's screens (fuzz/SweepScreens.h): the fuzzer's openers as they stand, then
// the openers of the other headers, then the screens opened on a state.
#include "fuzz/SweepScreens.h"

#include <cstdint>
#include <string>
#include <utility>

#include "about_logic_1.pb.h"
#include "about_mail.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/BeastHunt.h"
#include "client/activities/CarnivalKill.h"
#include "client/activities/Funds.h"
#include "client/activities/GiftList.h"
#include "client/activities/SignMakeUp.h"
#include "client/activities/TreasureDig.h"
#include "client/activities/WorldEventInfo.h"
#include "client/clan/JiaZuApply.h"
#include "client/clan/JiaZuBFBoss.h"
#include "client/clan/JiaZuCreate.h"
#include "client/clan/JiaZuGlory.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuInspire.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuMenber.h"
#include "client/clan/JiaZuSelBoss.h"
#include "client/copies/CopyPopups.h"
#include "client/copies/NewCopyList.h"
#include "client/copies/RoomList.h"
#include "client/duels/ArenaBout.h"
#include "client/duels/ArenaSide.h"
#include "client/duels/DuelBuyTips.h"
#include "client/duels/DuelHelp.h"
#include "client/duels/DuelShowcase.h"
#include "client/duels/RankingDuel.h"
#include "client/duels/SiegeFight.h"
#include "client/duels/SiegeRewards.h"
#include "client/duels/TournamentBracket.h"
#include "client/duels/TournamentLists.h"
#include "client/equip/BagViewRole.h"
#include "client/equip/EnchantScreens.h"
#include "client/equip/EquipUpgrade.h"
#include "client/equip/EquipXiLian.h"
#include "client/equip/Strengthen.h"
#include "client/events/MidAutumnEvents.h"
#include "client/events/OperatingPages.h"
#include "client/frame/Layout.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemMain.h"
#include "client/gems/GodWeapon.h"
#include "client/gems/SuperEquipScreens.h"
#include "client/hud/AttackMode.h"
#include "client/hud/AutoFightOld.h"
#include "client/hud/AutoFightPanel.h"
#include "client/hud/BuffRole.h"
#include "client/hud/CapabilitySet.h"
#include "client/hud/ComboKill.h"
#include "client/hud/ExpBar.h"
#include "client/hud/GiftCode.h"
#include "client/hud/IdleExp.h"
#include "client/hud/MainFunction.h"
#include "client/hud/MainHud.h"
#include "client/hud/PlayInfoSet.h"
#include "client/hud/PlayerHead.h"
#include "client/hud/Revive.h"
#include "client/hud/SystemSet.h"
#include "client/hud/SystemSetOld.h"
#include "client/hud/TargetFrame.h"
#include "client/hud/UnlockPopups.h"
#include "client/instances/Accomplished.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/MarsTowerFight.h"
#include "client/instances/MarsTowerRewards.h"
#include "client/instances/SkyTower.h"
#include "client/kit/Dialogs.h"
#include "client/login/LoginCalls.h"
#include "client/login/Notice.h"
#include "client/lottery/Blessing.h"
#include "client/lottery/FaBaoExchange.h"
#include "client/lottery/FaBaoMelting.h"
#include "client/lottery/Zillionaire.h"
#include "client/pets/WingScreens.h"
#include "client/quests/OldMissionPanels.h"
#include "client/quests/TrackerAnims.h"
#include "client/ranks/RankOld.h"
#include "client/realm/DreamlandScreens.h"
#include "client/realm/RealmBrowser.h"
#include "client/realm/RealmLvUp.h"
#include "client/realm/RealmTalent.h"
#include "client/realm/RealmTrial.h"
#include "client/realm/Reincarnation.h"
#include "client/realm/WuHunAppearance.h"
#include "client/realm/WuHunPages.h"
#include "client/shop/SMShop.h"
#include "client/skills/QuickSwitch.h"
#include "client/skills/SkillOverview.h"
#include "client/skills/SkillPopups.h"
#include "client/skills/WeaponChange.h"
#include "client/social/ChatPickers.h"
#include "client/social/ChatSetting.h"
#include "client/social/ConsignList.h"
#include "client/social/ConsignSell.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsSearch.h"
#include "client/social/MailMain.h"
#include "client/story/GuideDialogs.h"
#include "client/story/StoryHud.h"
#include "client/treasure/DeployScreens.h"
#include "client/treasure/TreasureScreens.h"
#include "client/treasure/TreasureTabs.h"
#include "client/frame/Commands.h"
#include "client/pets/PetScreens.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"
#include "fuzz/ServerMessages.h"
#include "native/Framing.h"

namespace fuzzserver {
namespace {

using Screens = std::vector<SweepScreen>;

// An opener of a header that the fuzzer's list does not read; for a screen that the HUD shows
// from the world entry on (whose opener then builds nothing), its own close first.
struct Plain {
    // The name identifies the row in the sweep's list. It is a string literal, so copying a row
    // into its callback copies only pointers that stay good for the whole run.
    const char* name;
    const char* folder;
    // A captureless lambda turns into this pointer only when its return type is exactly
    // engine::Node*, so an opener returning some other pointer type needs an explicit "->
    // engine::Node*" in its row. The lambda also lets an opener with default arguments fit,
    // because a function's own address would not carry the defaults. An opener that returns a Ref
    // belongs in Held instead, since a raw pointer taken from a temporary Ref would not keep the
    // screen alive.
    engine::Node* (*open)();
    // Null, the default, means that the opener is called straight away. A row that needs the close
    // names it as a fourth value, as UI_Exp_Test does with CloseUI_Exp_Test.
    void (*closeFirst)() = nullptr;
};
// An opener that hands back the only holder of its root: the screen is shown at once, so that
// the screen stack holds it.
struct Held {
    const char* name;
    const char* folder;
    // Returning the Ref by value keeps the root alive from the opener's return until the callback
    // has handed it to the screen stack. A plain node pointer here would already be dangling if
    // the opener's Ref had been the last one.
    engine::Ref<engine::Node> (*open)();
};

// Appends one entry per table row to what out already holds, the plain openers first and the held
// ones after them, in table order. Nothing is opened while the list is built: each entry carries a
// callback that does the work when it is called. There is no check for duplicates, so a name that
// screenOpeners() already has would be listed twice if it were added here as well.
void addOthers(Screens& out) {
    using namespace client;
    // A row is the name, the client folder, the opener and, where needed, the close. The name is
    // typed separately from the call inside the lambda and the compiler does not compare the two,
    // so a copied row needs both changed. The openers are written without a namespace thanks to
    // the using directive above.
    static const Plain plain[] = {
        {"UI_QiShou_Find", "activities", [] { return UI_QiShou_Find(); }},
        {"UI_Qishou_TiShi", "activities", [] { return UI_Qishou_TiShi(); }},
        {"UI_Carnival_Kill", "activities", [] { return UI_Carnival_Kill(); }},
        {"UI_Carnival_Kill2", "activities", [] { return UI_Carnival_Kill2(); }},
        {"UI_NewFoud", "activities", [] { return UI_NewFoud(); }},
        {"UI_Encouragement_Part", "activities", [] { return UI_Encouragement_Part(); }},
        {"UI_Encouragement_SignIn2", "activities", [] { return UI_Encouragement_SignIn2(); }},
        {"UI_Catch_JS", "activities", [] { return UI_Catch_JS(); }},
        {"UI_JiaZu_Add_Limit", "clan", [] { return UI_JiaZu_Add_Limit(); }},
        {"UI_JiaZu_BFBoss", "clan", [] { return UI_JiaZu_BFBoss(); }},
        {"UI_JiaZu_RankPrice", "clan", [] { return UI_JiaZu_RankPrice(); }},
        {"UI_JiaZu_BossRewardNew", "clan", [] { return UI_JiaZu_BossRewardNew(); }},
        {"UI_JiaZu_Create", "clan", [] { return UI_JiaZu_Create(); }},
        {"UI_JiaZu_Info_Glory", "clan", [] { return UI_JiaZu_Info_Glory(); }},
        {"UI_JiaZu_Info_Power", "clan", [] { return UI_JiaZu_Info_Power(); }},
        {"UI_JiaZu_Info", "clan", [] { return UI_JiaZu_Info(); }},
        {"UI_JiaZu_ZhanYiGuWuAdd", "clan", [] { return UI_JiaZu_ZhanYiGuWuAdd(); }},
        {"UI_JiaZu_Main", "clan", [] { return UI_JiaZu_Main(); }},
        {"UI_JiaZu_Menber", "clan", [] { return UI_JiaZu_Menber(); }},
        {"UI_JiaZu_SelBoss", "clan", [] { return UI_JiaZu_SelBoss(); }},
        {"UI_Multiplayer_FuBen_Drop", "copies", [] { return UI_Multiplayer_FuBen_Drop(); }},
        {"UI_ZhaoHunFan_Main", "copies", [] { return UI_ZhaoHunFan_Main(); }},
        {"UI_ZhaoHunFan_Death", "copies", [] { return UI_ZhaoHunFan_Death(); }},
        {"UI_ZhaoHunFan_Fighting", "copies", [] { return UI_ZhaoHunFan_Fighting(); }},
        {"UI_UI_NewMultiply_FuBen", "copies", [] { return UI_UI_NewMultiply_FuBen(); }},
        {"UI_Multiplayer_FuBen", "copies", [] { return UI_Multiplayer_FuBen(); }},
        {"UI_LeiTai_Compele", "duels", [] { return UI_LeiTai_Compele(); }},
        {"UI_LeiTai_Batter", "duels", [] { return UI_LeiTai_Batter(); }},
        {"UI_LeiTai_Result", "duels", [] { return UI_LeiTai_Result(); }},
        {"UI_LeiTai_TarOVER", "duels", [] { return UI_LeiTai_TarOVER(); }},
        {"UI_LeiTai_Rule", "duels", [] { return UI_LeiTai_Rule(); }},
        {"UI_DaoHu_BuyTips", "duels", [] { return UI_DaoHu_BuyTips(); }},
        {"UI_DaoHu_BuyMoreTips", "duels", [] { return UI_DaoHu_BuyMoreTips(); }},
        {"UI_DaoHu_TiaoZhanRiZhi", "duels", [] { return UI_DaoHu_TiaoZhanRiZhi(); }},
        {"UI_DaoHu_Rank", "duels", [] { return UI_DaoHu_Rank(); }},
        {"UI_ZhanShen_Rank", "duels", [] { return UI_ZhanShen_Rank(); }},
        {"UI_DaoHu_Mian", "duels", [] { return UI_DaoHu_Mian(); }},
        {"UI_WCZB_Fighting", "duels", [] { return UI_WCZB_Fighting(); }},
        {"UI_WCZB_FightRank", "duels", [] { return UI_WCZB_FightRank(); }},
        {"UI_WCZB_Gift", "duels", [] { return UI_WCZB_Gift(); }},
        {"UI_WCZB_Price", "duels", [] { return UI_WCZB_Price(); }},
        {"UI_WCZB_Role", "duels", [] { return UI_WCZB_Role(); }},
        {"UI_WCZB_Weapon", "duels", [] { return UI_WCZB_Weapon(); }},
        {"UI_Tournaments_Main", "duels", [] { return UI_Tournaments_Main(); }},
        {"UI_Tournaments_BattleList", "duels", [] { return UI_Tournaments_BattleList(); }},
        {"UI_Tournament_Promotion", "duels", [] { return UI_Tournament_Promotion(); }},
        {"UI_Enchant1", "equip", [] { return UI_Enchant1(); }},
        {"UI_Enchant3", "equip", [] { return UI_Enchant3(); }},
        {"UI_Equip_Upgrade", "equip", [] { return UI_Equip_Upgrade(); }},
        {"UI_Equip_XiLian", "equip", [] { return UI_Equip_XiLian(); }},
        {"UI_Equip_XiLian1", "equip", [] { return UI_Equip_XiLian1(); }},
        {"UI_Strengthen1", "equip", [] { return UI_Strengthen1(); }},
        {"UI_MidAutumnExchangeYB", "events", [] { return UI_MidAutumnExchangeYB(); }},
        {"UI_MidAutumnRank", "events", [] { return UI_MidAutumnRank(); }},
        {"UI_MidAutumnFight", "events", [] { return UI_MidAutumnFight(); }},
        {"UI_Mid_autumnFestiva_03", "events", [] { return UI_Mid_autumnFestiva_03(); }},
        {"UI_TeHui_Part", "events", [] { return UI_TeHui_Part(); }},
        {"UI_ContinueRecharge_Part", "events", [] { return UI_ContinueRecharge_Part(); }},
        {"UI_Consume", "events", [] { return UI_Consume(); }},
        {"UI_Spc_Msg", "frame", [] { return UI_Spc_Msg(); }},
        {"UI_Gem_SetList", "gems", [] { return UI_Gem_SetList(); }},
        {"UI_Gem_Bag", "gems", [] { return UI_Gem_Bag(); }},
        {"UI_GodWeaponIntensify", "gems", [] { return UI_GodWeaponIntensify(); }},
        {"UI_GodWeaponSmelt", "gems", [] { return UI_GodWeaponSmelt(); }},
        {"UI_SuperEauip_Main", "gems", [] { return UI_SuperEauip_Main(); }},
        {"UI_SuperEquip_FenJie", "gems", [] { return UI_SuperEquip_FenJie(); }},
        {"UI_Attack_Mode", "hud", [] { return UI_Attack_Mode(); }},
        {"UI_AutoFightSet", "hud", [] { return UI_AutoFightSet(); }},
        {"UI_AutoFightSet2", "hud", [] { return UI_AutoFightSet2(); }},
        {"UI_PickupSet", "hud", [] { return UI_PickupSet(); }},
        {"UI_AutoFight_BMTips", "hud", [] { return UI_AutoFight_BMTips(); }},
        {"UI_BuffRole", "hud", [] { return UI_BuffRole(); }},
        {"UI_CapabilitySet", "hud", [] { return UI_CapabilitySet(); }},
        {"UI_ComboKill", "hud", [] { return UI_ComboKill(); }},
        {"UI_FullScreenBeenAttack", "hud", [] { return UI_FullScreenBeenAttack(); }},
        {"UI_Exp", "hud", [] { return UI_Exp(); }},
        {"UI_Exp_Test", "hud", [] { return UI_Exp_Test(); }, CloseUI_Exp_Test},
        {"UI_PackageCode", "hud", [] { return UI_PackageCode(); }},
        {"UI_GuaJiTimeOver", "hud", [] { return UI_GuaJiTimeOver(); }},
        {"UI_BubblePoint", "hud", [] { return UI_BubblePoint(); }},
        {"UI_Main_Function", "hud", [] { return UI_Main_Function(); }},
        {"UI_Player_Head", "hud", [] { return UI_Player_Head(); }},
        {"UI_PlayInfoSet", "hud", [] { return UI_PlayInfoSet(); }},
        {"UI_SystemSet2", "hud", [] { return UI_SystemSet2(); }},
        {"UI_SystemSet", "hud", [] { return UI_SystemSet(); }},
        {"UI_SysSet", "hud", [] { return UI_SysSet(); }},
        {"UI_Main_SelectedTarget", "hud", [] { return UI_Main_SelectedTarget(); }, CloseUI_Main_SelectedTarget},
        {"UI_Function_NEW", "hud", [] { return UI_Function_NEW(); }},
        {"UI_Accomplished", "instances", [] { return UI_Accomplished(); }},
        {"UI_FuBen_Fighting", "instances", [] { return UI_FuBen_Fighting(); }},
        {"UI_MarsTowerFightInfo", "instances", [] { return UI_MarsTowerFightInfo(); }},
        {"UI_MarsTowerFloorAwardView", "instances", [] { return UI_MarsTowerFloorAwardView(); }},
        {"UI_MarsTowerRankAward", "instances", [] { return UI_MarsTowerRankAward(); }},
        {"UI_TTT_Fight", "instances", [] { return UI_TTT_Fight(); }},
        {"UI_TTT_Floor_Reward", "instances", [] { return UI_TTT_Floor_Reward(); }},
        {"UI_TTT_SDang_ShopTip", "instances", [] { return UI_TTT_SDang_ShopTip(); }},
        {"UI_Waiting", "kit", [] { return UI_Waiting(); }},
        {"UI_ShowNotice", "login", [] { return UI_ShowNotice(); }, CloseUI_ShowNotice},
        {"UI_Lucky_Cat_Tips", "lottery", [] { return UI_Lucky_Cat_Tips(); }},
        {"UI_FaBao_Exchange", "lottery", [] { return UI_FaBao_Exchange(); }},
        {"UI_FaBao_Melting", "lottery", [] { return UI_FaBao_Melting(); }},
        {"UI_Activity_Trevi", "lottery", [] { return UI_Activity_Trevi(); }},
        {"UI_Zillionaire_SMShop", "lottery", [] { return UI_Zillionaire_SMShop(); }},
        {"UI_WingOpen", "pets", [] { return UI_WingOpen(); }},
        {"UI_Mission_List", "quests", [] { return UI_Mission_List(); }},
        {"UI_Main_Mission", "quests", [] { return UI_Main_Mission(); }},
        {"UI_OfferReward_Tips", "quests", [] { return UI_OfferReward_Tips(); }},
        {"UI_Rank_Main", "ranks", [] { return UI_Rank_Main(); }},
        {"UI_DreamlandHurdles", "realm", [] { return UI_DreamlandHurdles(); }},
        {"UI_DreamlandChildNode", "realm", [] { return UI_DreamlandChildNode(); }},
        {"UI_DreamlandFuben", "realm", [] { return UI_DreamlandFuben(); }},
        {"UI_DreamlandUsingItem", "realm", [] { return UI_DreamlandUsingItem(); }},
        {"UI_JingJie_Sub_new", "realm", [] { return UI_JingJie_Sub_new(); }},
        {"UI_JingJie_Sub", "realm", [] { return UI_JingJie_Sub(); }},
        {"UI_GoToJingJie", "realm", [] { return UI_GoToJingJie(); }},
        {"UI_TianFu", "realm", [] { return UI_TianFu(); }},
        {"UI_Rebuild_TianFu", "realm", [] { return UI_Rebuild_TianFu(); }},
        {"UI_JingJie_FuBen", "realm", [] { return UI_JingJie_FuBen(); }},
        {"UI_ReincarnateCost", "realm", [] { return UI_ReincarnateCost(); }},
        {"UI_newWuHun02", "realm", [] { return UI_newWuHun02(); }},
        {"UI_SM_Shop", "shop", [] { return UI_SM_Shop(); }},
        {"UI_KuaiJieFangShi", "skills", [] { return UI_KuaiJieFangShi(); }},
        {"UI_KJFS_Main", "skills", [] { return UI_KJFS_Main(); }},
        {"UI_All_Skill_2", "skills", [] { return UI_All_Skill_2(); }},
        {"UI_All_Skill_1", "skills", [] { return UI_All_Skill_1(); }},
        {"UI_All_Skill_3", "skills", [] { return UI_All_Skill_3(); }},
        {"UI_All_Skill_4", "skills", [] { return UI_All_Skill_4(); }},
        {"UI_NewSkill", "skills", [] { return UI_NewSkill(); }},
        {"UI_Main_WeaponChange", "skills", [] { return UI_Main_WeaponChange(); }, CloseUI_Main_WeaponChange},
        {"UI_Surface_book", "social", [] { return UI_Surface_book(); }},
        {"UI_Chat_Bag", "social", [] { return UI_Chat_Bag(); }},
        {"UI_Chat_Setting", "social", [] { return UI_Chat_Setting(); }},
        {"UI_JiShou_Kjbg", "social", [] { return UI_JiShou_Kjbg(); }},
        {"UI_ConsignSell", "social", [] { return UI_ConsignSell(); }},
        {"UI_Friends_Main", "social", [] { return UI_Friends_Main(); }},
        {"UI_Friends_Search", "social", [] { return UI_Friends_Search(); }},
        {"UI_TipsForFish", "story", [] { return UI_TipsForFish(); }},
        {"UI_NoobsDLG_L", "story", [] { return UI_NoobsDLG_L(); }},
        {"UI_NoobsDLG_R", "story", [] { return UI_NoobsDLG_R(); }},
        {"UI_LoginAwardTips", "story", [] { return UI_LoginAwardTips(); }},
        {"UI_JuQing_FuBen_Fighting", "story", [] { return UI_JuQing_FuBen_Fighting(); }},
        {"UI_setDeploySkill", "treasure", [] { return UI_setDeploySkill(); }},
        {"UI_WuXing_Property", "treasure", [] { return UI_WuXing_Property(); }},
        {"UI_WuXing_Preview", "treasure", [] { return UI_WuXing_Preview(); }},
        {"UI_WuXing_Skill", "treasure", [] { return UI_WuXing_Skill(); }},
        {"UI_WuXing_Swallow", "treasure", [] { return UI_WuXing_Swallow(); }},
        {"UI_WuXing_Swallow_Item", "treasure", [] { return UI_WuXing_Swallow_Item(); }},
        {"UI_WuXing_Spirituality", "treasure", [] { return UI_WuXing_Spirituality(); }},
        {"UI_WuXing_Evolution", "treasure", [] { return UI_WuXing_Evolution(); }},
        {"UI_WuXing_Extraction", "treasure", [] { return UI_WuXing_Extraction(); }},
        {"UI_WuXing_Shop", "treasure", [] { return UI_WuXing_Shop(); }},
        {"UI_ZBZS", "treasure", [] { return UI_ZBZS(); }},
        {"UI_WuXing_Sublimation", "treasure", [] { return UI_WuXing_Sublimation(); }},
    };
    // Turns each row into the callback form that the whole list shares, where an entry is called
    // with the connection. These openers need no server message first, so the callback leaves that
    // parameter unnamed; the entries of addOnState are the ones that use it.
    for (const Plain& p : plain) {
        // The row is captured by value, so the callback has its own copy of the pointers and does
        // not depend on the loop variable.
        out.push_back({p.name, p.folder, [p](native::Inbound&) {
                           // The entries taken from screenOpeners() get their close inside
                           // callScreenOpener, but these rows do not go through it, so the same
                           // step is done here. Without it, an opener whose screen is already up
                           // would build nothing and the entry would have no root to give back.
                           if (p.closeFirst) {
                               p.closeFirst();
                               // The frame lies between the close and the opener, so that whatever
                               // the close leaves for the next frame has run before the opener
                               // looks at whether its screen is up. A row without a close runs no
                               // frame here.
                               runFrames(1);
                           }
                           // The root goes back as the opener gave it, with no push here; null
                           // means that the opener built nothing.
                           return p.open();
                       }});
    }
    // The opener's result is wrapped explicitly in a Ref to a plain node, because the function
    // pointer in Held must match in its return type and a Ref to a derived class would not convert
    // by itself. Each row is spelled like a plain one but has no close.
    static const Held held[] = {
        {"UI_BagView_Role", "equip", [] { return engine::Ref<engine::Node>(UI_BagView_Role()); }},
        {"UI_BagView_RolePr", "equip", [] { return engine::Ref<engine::Node>(UI_BagView_RolePr()); }},
        {"UI_wuHun01", "realm", [] { return engine::Ref<engine::Node>(UI_wuHun01()); }},
    };
    // Unlike the plain rows, these entries pass true after the callback, in the place where the
    // fuzzer's openers pass pushesItself: the callback has already shown the screen, so the root
    // must not be pushed a second time.
    for (const Held& h : held) {
        out.push_back({h.name, h.folder,
                       [h](native::Inbound&) -> engine::Node* {
                           // This local Ref may be the only holder of the new screen and is
                           // released when the callback returns. Everything that needs the root
                           // alive on this Ref alone has to happen before that.
                           const engine::Ref<engine::Node> root = h.open();
                           // The push has to come before the return, while root still holds the
                           // node. In the other order the Ref would free the screen first and the
                           // caller would receive a dangling pointer. An opener that built nothing
                           // skips the push, and null is returned.
                           if (root) client::PushUI(root.get());
                           // What goes back is a bare pointer without ownership. It stays valid
                           // only while the screen stack, or something else, still holds the
                           // screen.
                           return root.get();
                       },
                       true});
    }
}

// One read of a message, then its frame.
void send(native::Inbound& inbound, int cmd, const google::protobuf::Message& message) {
    // The message is serialized and framed with its command number, then goes through the same
    // receive path as the fuzzer's inputs, so the client's bound handlers see it as they would see
    // one from the server. The number is held as an int by the callers and narrowed to the 16 bits
    // that the frame takes.
    deliver(inbound, native::framing::encode(static_cast<uint16_t>(cmd), message.SerializeAsString()));
    // With this frame, a caller can open a screen right after send and find the message's effects
    // in place, including those that wait for the next frame. Longer work, such as a map change,
    // needs more frames, which the caller runs itself.
    runFrames(1);
}

// The first map (by id) whose row names the event kind; 0 when none does.
int eventMap(int kind) {
    // The kind is looked up in the map table instead of a map id being written down here, so the
    // sweep follows the table when its rows change. When several maps carry the same kind, the one
    // that the iteration meets first wins and the others are not tried.
    for (const auto& [id, row] : client::mydb_mapinfo_tbl()) {
        if (row.Activitynumber == kind) return id;
    }
    // Zero doubles as the "no map" answer, which battlePanel tests before it tries to enter
    // anything; a map with the id 0 could therefore not be told from a miss.
    return 0;
}

// The main role taken to the map as the server takes it (2-1), at the map's revive cell or at
// the role's own cell, and the frames of the loading screen and of the switch after it; false
// when the world is not on the map then.
bool enterMap(native::Inbound& inbound, int mapId) {
    // Both lookups come before anything is sent: the row supplies the revive cell and the role
    // supplies the fallback cell. With an unknown map id or without a main role the function
    // returns false and the world stays as it was.
    const client::MapInfo_Data* row = client::findMapInfo(mapId);
    const client::Actor_Data* role = client::Player_GetPlayers();
    if (!row || !role) return false;
    netData::stMainPlayerChangeMap change;
    change.set_mapid(mapId);
    // Both coordinates must be zero or more for the revive cell to count, and the two are always
    // taken from the same source. A row with (0, 0) is a real cell and is used, while a row with
    // (-1, 40) sends the role's own x and y, not a mix of -1 or 40 with the role's position.
    const bool revive = row->ResurPointX >= 0 && row->ResurPointY >= 0;
    // The conditional reads LogicPos only when there is no revive cell. In that case it is the
    // cell where the role stands on the map it is leaving, read before the message goes out.
    change.set_ncurx(static_cast<int32_t>(revive ? row->ResurPointX : role->LogicPos->x));
    change.set_ncury(static_cast<int32_t>(revive ? row->ResurPointY : role->LogicPos->y));
    // The send runs one frame and the wait below 180 more, so the switch gets 181 frames, about
    // three seconds of the virtual clock at 1/60 s each. No real time is waited for, apart from
    // the workers that runFrames waits on.
    send(inbound, client::make_cmd(2, 1), change);
    // The loading screen's own frames, then the switch's and the camera's timers.
    runFrames(180);
    // Success is judged by the map that the game scene reports, not by the message having been
    // delivered. A change that the client refused or had not finished within the frames above
    // counts as a failure.
    return client::GameScene_GetNowMapID() == mapId;
}

// The world-battle panel of an event kind, on the map of that kind: the HUD shows it on entering
// the map, and the opener builds it again for the sweep to push.
SweepScreen battlePanel(int kind, int serves) {
    // The kind is part of the name, so that entries which share the one opener UI_ActBattleView
    // stay distinct in the list and in reports. The last value wraps the single command into the
    // entry's list of commands, where the mailbox passes two.
    return {"UI_ActBattleView/" + std::to_string(kind), "activities",
            [kind](native::Inbound& inbound) -> engine::Node* {
                // The map is looked up when the callback runs, not when the list is built. The
                // kind is captured by value because battlePanel's parameter is gone by then.
                const int map = eventMap(kind);
                // The order matters: when no map has the kind, the test on map ends the condition
                // and no map change to 0 is sent.
                if (!map || !enterMap(inbound, map)) {
                    // The log line tells a failed map change from an opener that built nothing,
                    // since both give null. It covers both causes, no map for the kind and a map
                    // that was not entered.
                    engine::logError("sweep", "the world did not enter the map of event kind ", kind);
                    return nullptr;
                }
                return client::UI_ActBattleView(kind);
            },
            false,
            {serves}};
}

// The mailbox over a list of one mail (8-2 with its mail): the start state holds none, and the
// mailbox opens on mail.
SweepScreen mailbox() {
    return {"UI_Mail_Main", "social",
            [](native::Inbound& inbound) {
                const int cmd = client::make_cmd(8, 2);
                netData::stMailQueryRet list;
                // wellFormed hands back the general Message type, so the fields are carried over
                // to the concrete type through their serialized bytes. It puts one entry into a
                // repeated field, which gives the list its one mail. If the command had no type,
                // the list would stay empty.
                if (auto m = wellFormed(static_cast<uint16_t>(cmd))) list.ParseFromString(m->SerializeAsString());
                // wellFormed sets numbers to 1, so the answer would otherwise arrive with error
                // code 1. This must follow the parse, because ParseFromString clears the message
                // first and would undo an earlier value.
                list.set_errorcode(0);
                send(inbound, cmd, list);
                // The send above has already run its frame, so the mailbox is built after the list
                // was handled. Opening it first would build it on the start state's empty mailbox.
                return client::UI_Mail_Main();
            },
            false,
            {client::make_cmd(8, 2), client::make_cmd(8, 4)}};
}

// The screens that need a state first or an argument.
void addOnState(Screens& out) {
    using client::ActivityCategory;
    // The demon turmoil's damage ranking (2-104) and the spirit-stone contest's points (28-60).
    out.push_back(battlePanel(static_cast<int>(ActivityCategory::kDemonTurtoil), client::make_cmd(2, 104)));
    out.push_back(battlePanel(static_cast<int>(ActivityCategory::kJSBattle), client::make_cmd(28, 60)));
    out.push_back(mailbox());
    // The pet screen on the first pet, without a close hook.
    out.push_back({"UI_PetMain", "pets",
                   [](native::Inbound&) { return client::UI_PetMain(std::nullopt, nullptr); }});
}

}  // namespace

// Five of the screens build nothing from the start state (a test holds them to it):
//   UI_ActivityView         the world-event info opens on an event kind, and without one shows none;
//   UI_gameOut              the restart prompt shows over the next-version screen once its
//                           download is over;
//   UI_PetPractice          the pet trial needs a recruited pet, and the start state's pets are not
//                           (it tells so in a system message);
//   UI_JiaZu_ZhanYiGuWuAdd  the clan-boss inspiration closes at once where it can rise no further:
//                           the start state's clan record is at level 0, which the clan level
//                           table has no row for, so no rise is open;
//   UI_BuffRole             the buff list opens on the main role's buffs, and it has none.
const std::vector<SweepScreen>& sweepScreens() {
    // Never destroyed: the sweep names them at the process's end.
    static const auto* list = [] {
        // The function-local static runs this once, on the first call, and later calls return the
        // same list. The order is fixed: the fuzzer's openers, then the tables of addOthers, then
        // the entries of addOnState, so an entry added to an earlier group moves the index of all
        // that follow it.
        auto* out = new Screens;
        for (const ScreenOpener& o : screenOpeners()) {
            // The callback keeps a reference to the opener's element in the list that
            // screenOpeners() returns, not a copy, so that list must outlive this one and must not
            // be changed afterwards. The pushesItself flag goes along, so that a screen which
            // shows itself is not pushed again.
            out->push_back({o.name, o.folder, [&o](native::Inbound&) { return callScreenOpener(o); },
                            o.pushesItself});
        }
        addOthers(*out);
        addOnState(*out);
        return out;
    }();
    return *list;
}

// The names that the sweep does not open, each with its reason. The list is separate from
// sweepScreens(), which does not consult it: adding a name here removes nothing from the sweep,
// and a name moved between the two has to be changed in both places.
const std::vector<LeftOutScreen>& sweepScreensLeftOut() {
    // Allocated once and kept until the process ends, like the list of sweepScreens(), so it can
    // still be read while the process is shutting down. Each entry pairs the exact function name
    // with its reason.
    static const auto* list = new std::vector<LeftOutScreen>{
        // The screens of the login, before the world and after it, which would end the world
        // state they are opened on.
        {"UI_Login", "the login screen: its button logs in, and the login's answers enter a world anew"},
        {"UI_TencentLogin", "the platform's login choice: each of its buttons starts the platform's login, "
                            "which enters a world anew"},
        {"UI_RoleCreate", "the role creation: opening it tells the channel that the user entered the game, and "
                          "its button asks for a new role, whose answer enters that role's world"},
        {"UI_ServerList", "the server list over the server selection: a server tapped there is the one the next "
                          "login connects to"},
        {"UI_SererListUi", "the server selection before the login: it asks the service for the server list, and "
                           "its button logs in to the server chosen"},
        {"UI_BanAccount", "the notice of a banned account (1-51): it stands over every screen, and a banned "
                          "account plays no more"},
        {"UI_Reconnect", "the reconnect screen of a lost connection: opening it clears the boss challenge's and "
                         "the land war's state as the loss does, and the login it waits for enters the world "
                         "anew"},
        // The developer's test screens.
        {"UI_LogTest", "the developer's log page, which the HUD opens on the Windows platform only"},
        {"UI_NoobsDlg", "the developer's viewer of the stored error reports"},
        // UI_ names that build no screen of their own.
        {"UI_Layout_Config", "the table of parsed layouts, not a screen"},
        {"UI_PlayerHeader_BuffParent", "the HUD's buff strip and the map button that carries it, not a screen"},
        {"UI_PlayerHeader_BuffWidth", "the width of the HUD's buff strip, not a screen"},
        {"UI_PlayerHeader_SetBuffViewPos", "places the HUD's buff strip beside the map button"},
        {"UI_PlayerHeader_SetBuffViewPos_Far", "places the HUD's buff strip further from the map button"},
        {"UI_PlayerHeader_Init", "the first drawing of the HUD's role head, which the HUD's build runs"},
        {"UI_FuBen_SetBuffViewPos", "places the buff strip beside the instance HUD's exit"},
        {"UI_BreakWaBao", "marks a running treasure dig as broken"},
        {"UI_ReviveView_Mask", "the older revive dialog's mask, which it never makes"},
        {"UI_ReviveView_MaskNew", "adds a mask to the open revive dialog"},
        {"UI_Multiplayer_FuBen_Member", "a row of the room list's member list, which the room list builds for "
                                        "each member"},
    };
    return *list;
}

}  // namespace fuzzserver
