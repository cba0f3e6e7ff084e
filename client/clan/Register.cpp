/*
 * Joins the clan screens to the client's shared frame: loadable modules, close-all entries, state
 * resets and two hooks that other parts call. registerClan only stores functions under names or in
 * hook fields. The screens' own code runs later, when a module is loaded, a close-all or reset is
 * carried out, or a hook is called.
 */
#include "client/clan/Register.h"

#include "client/clan/ClanData.h"
#include "client/clan/ClanResults.h"
#include "client/clan/ClanScreens.h"
#include "client/clan/JiaZuBFBoss.h"
#include "client/clan/JiaZuBoss.h"
#include "client/clan/JiaZuCreate.h"
#include "client/clan/JiaZuDonation.h"
#include "client/clan/JiaZuGongFa.h"
#include "client/clan/JiaZuHouse.h"
#include "client/clan/JiaZuHouseLists.h"
#include "client/clan/JiaZuInfo.h"
#include "client/clan/JiaZuInspire.h"
#include "client/clan/JiaZuList.h"
#include "client/clan/JiaZuMain.h"
#include "client/clan/JiaZuMenber.h"
#include "client/clan/JiaZuMenu.h"
#include "client/clan/JiaZuRiZhi.h"
#include "client/clan/JiaZuSelBoss.h"
#include "client/clan/JiaZuShop.h"
#include "client/clan/JiaZuShow.h"
#include "client/clan/JiaZuSure.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/items/ItemStoreHooks.h"
#include "client/kit/FullScreen.h"
#include "client/world/WorldHooks.h"

namespace client {
void registerClan() {
    // Each line pairs a module's name constant with its loader, so a new clan module needs its own
    // line here to be found by name.
    addModules("clan", [] {
        defineModule(kJiaZuModule, loadJiaZuModule);
        defineModule(kJiaZuInfoModule, loadJiaZuInfoModule);
        defineModule(kJiaZuMenberModule, loadJiaZuMenberModule);
        defineModule(kJiaZuDonationModule, loadJiaZuDonationModule);
        defineModule(kJiaZuApplyListModule, loadJiaZuApplyListModule);
        defineModule(kJiaZuShow2Module, loadJiaZuShow2Module);
        defineModule(kJiaZuShowModule, loadJiaZuShowModule);
        defineModule(kJiaZuGongFaModule, loadJiaZuGongFaModule);
        defineModule(kJiaZuRiZhiModule, loadJiaZuRiZhiModule);
        defineModule(kJiaZuHouseModule, loadJiaZuHouseModule);
        defineModule(kJiaZuShopModule, loadJiaZuShopModule);
        defineModule(kJiaZuBossModule, loadJiaZuBossModule);
        defineModule(kJiaZuSelBossModule, loadJiaZuSelBossModule);
        defineModule(kJiaZuInspireModule, loadJiaZuInspireModule);
        defineModule(kJiaZuBFBossModule, loadJiaZuBFBossModule);
    });
    // The string is the name the entry is known by and the second argument is the function it
    // runs, so a renamed close function needs both changed.
    attachCloseAll("CloseUI_JiaZu_Main", CloseUI_JiaZu_Main);
    attachCloseAll("CloseUI_JiaZu_Info", CloseUI_JiaZu_Info);
    // Each reset is listed under a readable label of its own. A clan screen that keeps state
    // between openings needs an entry here, or that state is left as it was when the others are
    // reset.
    addStateReset("clan record", resetJiaZuData);
    addStateReset("clan main window", resetJiaZuMain);
    addStateReset("clan info tab", resetJiaZuInfo);
    addStateReset("clan members", resetJiaZuMenber);
    addStateReset("clan member menu", resetJiaZuMenu);
    addStateReset("clan confirmation", resetJiaZuSure);
    addStateReset("clan warehouse lists", resetJiaZuHouseLists);
    attachCloseAll("CloseUI_JiaZu_Show", CloseUI_JiaZu_Show);
    addStateReset("clan list", resetJiaZuList);
    addStateReset("clan creation", resetJiaZuCreate);
    addStateReset("clan skills", resetJiaZuGongFa);
    addStateReset("clan log", resetJiaZuRiZhi);
    addStateReset("clan warehouse", resetJiaZuHouse);
    addStateReset("clan shop", resetJiaZuShop);
    addStateReset("clan boss tab", resetJiaZuBoss);
    addStateReset("clan boss summoning", resetJiaZuSelBoss);
    addStateReset("clan boss inspiration", resetJiaZuInspire);
    addStateReset("clan boss ranking and counter", resetJiaZuBFBoss);
    // The map switch closes the clan-boss HUD off the clan-boss map.
    mapSwitchHooks().closeClanBossHud = CloseUI_JiaZu_BFBoss;
    // The bag's clan row shows the clan contribution.
    itemStoreHooks().clanContribution = [] {
        // The member record is read on every call, not at registration, so the bag's row follows
        // later changes to the clan data.
        return Player_JiaZu_Data().stClanMember.stMemberDB.CurrentContribution;
    };
}

}  // namespace client
