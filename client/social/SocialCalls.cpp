/*
 * Keeps the details of the players that were looked at and serves them to the role page and the
 * name menus. A 2-169 answer enters through CallBack_2_169, is turned into an item list and a role
 * record by two helpers, and lands in one map keyed by the decoded name. The menus are redrawn
 * after the store. Later lookups read that same map without asking the server, so the details must
 * have arrived first.
 */
#include "client/social/SocialCalls.h"

#include "client/equip/EquipCalls.h"
#include "client/frame/CodePage.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/SysMsg.h"
#include "client/social/ChatFiling.h"
#include "client/social/RoleMenu.h"
#include "client/world/ValueMsg.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr int kNoDetailsMsg = 380047;
// The 2-169 code of a refused view.
constexpr int kViewRefused = 1;

Role_Detail_Data g_viewed;

// Copies four fields of each item, in message order; the other fields of Item_Data keep their
// defaults, so a page must not count on them here.
std::vector<Item_Data> wornOf(const netData::stCretViewPlayerInfoRet& ret) {
    std::vector<Item_Data> items;
    for (const netData::stItem& item : ret.euipitem()) {
        Item_Data worn;
        worn.dwBaseID = item.dwbaseid();
        worn.btBinding = item.btbinding();
        worn.btIndex = item.btindex();
        worn.intenLev = item.intenlev();
        items.push_back(std::move(worn));
    }
    return items;
}

// Gathers one record from four places: basedata, ability, sifeature and the answer itself. Fields
// without an assignment here keep Actor_Data's defaults.
Actor_Data playerOf(const netData::stCretViewPlayerInfoRet& ret) {
    Actor_Data player;
    const netData::stViewBaseProperty& base = ret.basedata();
    const netData::stAbility& ability = ret.ability();
    player.graytime = 0;
    player.ClanName = Return_UTF8_Name(base.szclanname());
    player.dwPKValue = base.npkvalue();
    player.nRealmLvl = base.nrealmlvl();
    player.Name = Return_UTF8_Name(ret.szname());
    player.sex = ret.sifeature().sex();
    Actor_Attribute& a = *player.Attribute;
    a.HP = base.dwhp();
    a.MP = base.dwmp();
    a.Level = base.dwlevel();
    a.Exp = base.nexp();
    // The need comes from the level, not from the answer, so Level must be assigned first; a level
    // without a known need gives 0.
    a.MaxExp = expNeedOfLevel(a.Level).value_or(0);
    a.FightScore = ret.dwplayerfight();
    a.nDC = ability.ndc();
    a.nDef = ability.ndef();
    a.HPMax = ability.dwmaxhp();
    a.MPMax = ability.dwmaxmp();
    a.nBigHitRate = ability.nbighitrate();
    a.nDefBigHit = ability.ndefbighit();
    a.nNicetyRate = ability.nnicetyrate();
    a.nJuckRate = ability.njuckrate();
    a.DamageUpPercent = ability.damageuppercent();
    a.DamageReducePercent = ability.damagereducepercent();
    a.realDamageAttr = ability.realdamageattr();
    a.nAddHpPercent = ability.hppercent();
    a.nDCPercent = ability.dcpercent();
    a.nDefPercent = ability.defpercent();
    a.CriticalStrikeDamage = ability.bighitdamagepercent();
    a.nDamageReducePercentForPlayer = ability.ndamagereducepercentforplayer();
    a.CriticalStrikeDamageReduce = ability.bighitdamagereducepercent();
    return player;
}

}  // namespace

const Role_Detail_Data& Get_Role_Data() { return g_viewed; }

// The pointer leads into the map itself: storing other names leaves it valid, a new answer for
// this name changes what it shows, and resetRoleDetails ends it.
const Role_Detail* Get_RoleData_byName(const std::string& name) {
    auto it = g_viewed.find(name);
    return it == g_viewed.end() ? nullptr : &it->second;
}

void Check_Role_Detail(const std::string& name) {
    const Role_Detail* detail = Get_RoleData_byName(name);
    if (!detail) {
        pushMsg(kNoDetailsMsg);
        return;
    }
    PushUI(UI_Equip_Develop("角色", detail->itemData, detail->playerInfo));
}

void CallBack_2_169(const netData::stCretViewPlayerInfoRet& ret) {
    // A refusal leaves an earlier entry for the player as it was and redraws nothing.
    if (ret.bterrorcode() == kViewRefused) return;
    const std::string name = Return_UTF8_Name(ret.szname());
    auto it = g_viewed.find(name);
    if (it == g_viewed.end()) {
        g_viewed.emplace(name, Role_Detail{.szName = name,
                                           .dwOnlyId = ret.dwonlyid(),
                                           .dwTempId = ret.dwtempid(),
                                           .szClanName = Return_UTF8_Name(ret.basedata().szclanname()),
                                           .sex = ret.sifeature().sex(),
                                           .itemData = wornOf(ret),
                                           .playerInfo = playerOf(ret)});
    } else {
        it->second.itemData = wornOf(ret);
        it->second.playerInfo = playerOf(ret);
    }
    UpdateUI_FriendsAndStranger();
    UpdateUI_OrderList_Army();
    UpdateUI_Remove_UnwelcomList();
}

void resetSocialCalls() {
    resetChatFiling();
    resetRoleDetails();
}

void resetRoleDetails() { g_viewed.clear(); }

}  // namespace client
