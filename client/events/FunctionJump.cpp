/*
 * Opens the target of a numbered function jump, which may be a screen, a request to the server or
 * a teleport to an NPC. g_OpenFunctionByFunID is the way in: it checks the lower ids against the
 * unlock state, settles the sub choice and hands both to act, whose switch pairs ids with targets.
 * A true result means that the switch names the id, not that a screen appeared, since some entries
 * just send a message or show a notice.
 */
#include "client/events/FunctionJump.h"

#include "about_activities.pb.h"
#include "about_clan_1.pb.h"
#include "about_fight.pb.h"
#include "about_logic_2.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityScreens.h"
#include "client/clan/ClanScreens.h"
#include "client/duels/DuelScreens.h"
#include "client/equip/EquipCalls.h"
#include "client/events/EventHooks.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LotteryScreens.h"
#include "client/pets/PetScreens.h"
#include "client/quests/QuestCalls.h"
#include "client/ranks/RankScreens.h"
#include "client/realm/RealmScreens.h"
#include "client/shop/ShopScreens.h"
#include "client/skills/SkillCalls.h"
#include "client/treasure/TreasureCalls.h"
#include "client/world/NpcClick.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// Ids from here on are jumps of their own, which the unlock table does not gate.
constexpr int kUngatedFrom = 500;
constexpr int kDigBusyMsg = 380130;
// The treasure screen's shop tab.
constexpr int kWuXingShopTab = 6;

void openHub(const char* tab) { PushUI(UI_Equip_Develop(tab)); }
void openEntry(const char* instance) { PushUI(UI_Main_FuBen_Enter(instance, nullptr)); }

// The daily activity list's tab for sub 1 to 3; any other the list's own default.
std::optional<int> activityTab(int sub) {
    // A jump without a sub arrives here as 1 and so opens the instances tab; the default is left
    // for values such as 4.
    switch (sub) {
        case 1: return kActivityTabInstances;
        case 2: return kActivityTabDaily;
        case 3: return kActivityTabTimed;
        default: return std::nullopt;
    }
}

int mallTab(int sub) {
    switch (sub) {
        case 2: return g_shopTab.Normal;
        case 3: return g_shopTab.Bind;
        case 4: return g_shopTab.VIP;
        // Takes sub 1, and with it a mall jump that gave no sub.
        default: return g_shopTab.Special;
    }
}

void openTitles() {
    // A title waiting to be claimed comes before the active one. With neither, the view still
    // opens, with no title chosen.
    std::optional<int64_t> title = getCanGetTitle();
    if (!title) title = getActiviedTitle();
    PushUI(UI_TitleView(title));
}

void openTreasureMap() {
    // Checked before the screen is built; while busy the player gets the notice instead, and act
    // still reports the jump as handled.
    if (treasureMapBusy()) {
        pushMsg(kDigBusyMsg);
        return;
    }
    PushUI(UI_FindTreasure());
}

// What the table does for an id; false for an id it does not name.
bool act(int id, int sub) {
    // Named constants and bare numbers share this switch, so a new id equal to one already used
    // fails to compile as a duplicate case.
    switch (id) {
        case kJumpPets:
        case kJumpPetsToo: PushUI(UI_PetMain(std::nullopt, nullptr)); return true;
        case 5:
        case 7: openHub("装备"); return true;
        case 6: PushUI(UI_Main_FuBen(1, false, nullptr)); return true;
        case 8: PushUI(UI_new_All_Skill_1()); return true;
        case 9: openHub("武魂"); return true;
        case 10: openEntry("经验副本"); return true;
        case 11: openHub("洗练"); return true;
        case 12: openEntry("金币副本"); return true;
        case kJumpRealm: PushUI(UI_Mian_JingJie()); return true;
        case 14: openEntry("宠物副本"); return true;
        // Ids 15, 22, 26 and 990 send a request and push no screen themselves.
        case 15: send_msg(make_cmd(7, 70), netData::stQueryRaceUI()); return true;
        case 16: PushUI(UI_Main_FuBen(4, false, nullptr)); return true;
        case kJumpFormations: PushUI(UI_DeployMain(nullptr)); return true;
        case kJumpWings: PushUI(UI_WingMain(std::nullopt, nullptr)); return true;
        case 19: PushUI(UI_AcitivityInfo(activityTab(sub), std::nullopt, nullptr)); return true;
        case kJumpClan: JiaZu_OpenClanOrList(); return true;
        case 22: send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req()); return true;
        case 23: openTitles(); return true;
        case kJumpBountyNpc:
            // A failed teleport is logged but still returns true, because the id is known; false
            // would make the caller log it as having no target.
            if (!teleportToNpc(kBountyNpc)) engine::logWarn("events", "jump 25: the bounty NPC has no place; nothing sent");
            return true;
        case 26: send_msg(make_cmd(2, 24), netData::stQueryGetBossInfo()); return true;
        case 27: openEntry("藏宝阁"); return true;
        case 28: PushUI(UI_ActivityView(ActivityCategory::kDemonTurtoil)); return true;
        case 29: PushUI(UI_ActivityView(ActivityCategory::kMonCity)); return true;
        case 30: PushUI(UI_LeiTai_Main()); return true;
        case 31: PushUI(UI_FaBao_Lottery()); return true;
        case 32: PushUI(eventHudHooks().guaJiSend()); return true;
        case 53: PushUI(UI_OfferReward()); return true;
        case kJumpMounts: PushUI(UI_Mounts_Main()); return true;
        case 990: send_msg(make_cmd(28, 183)); return true;
        case 991: PushUI(UI_Biography()); return true;
        case 992: PushUI(UI_MissionMain()); return true;
        case kJumpWuXing: PushUI(UI_WuXingMain(sub)); return true;
        case 994: PushUI(UI_Encouragement(sub, true, nullptr)); return true;
        case kJumpTreasureMap: openTreasureMap(); return true;
        case 996: PushUI(UI_PayUi()); return true;
        case 997: PushUI(UI_AchieveView(haveAccomplishAchieve())); return true;
        case kJumpMall:
            // The spirit stone shop is tested before mallTab, which would otherwise turn this sub
            // into one of the mall's tabs; it leads to tab 6 of the screen that kJumpWuXing opens.
            PushUI(sub == kMallSpiritStoneShop ? UI_WuXingMain(kWuXingShopTab) : UI_Shop(mallTab(sub)));
            return true;
        case kJumpEnchant: openHub("附魔"); return true;
        default: return false;
    }
}

}  // namespace

bool g_OpenFunctionByFunID(std::optional<int> funId, std::optional<int> sub) {
    if (!funId) return false;
    const int id = *funId;
    // 499 is still looked up in the unlock state, 500 is not. An id below the limit therefore
    // needs both an unlock entry and a case in act.
    if (id < kUngatedFrom) {
        const FunctionLock lock = worldMsgHudHooks().functionLock(id);
        // An unlisted id is refused silently, ahead of the Learned test; a listed but locked one
        // shows its message, unless that is 0.
        if (!lock.listed) return false;
        if (!lock.Learned) {
            if (lock.msg != 0) pushMsg(lock.msg);
            return false;
        }
    }
    // A missing sub and 0 both become 1, while 3 stays 3, so the cases in act never see 0.
    const int choice = sub && *sub != 0 ? *sub : 1;
    if (act(id, choice)) return true;
    engine::logDebug("events", "g_OpenFunctionByFunID ", id, " names no target");
    return false;
}

}  // namespace client
