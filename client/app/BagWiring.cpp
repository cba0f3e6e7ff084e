/*
 * Connects the bag to screens of other subsystems by storing functions in shared tables that the
 * bag's code calls through. A source panel's target word reaches openPanelTarget, which pushes the
 * matching screen itself, whereas the BagRoutes entries return the screen they build and leave
 * showing it to their caller. lockedMessage serves both sides: the jumper gets the message number,
 * and functionLocked turns it into a shown message and a yes or no.
 */
#include "client/activities/ActivityCalls.h"
#include "client/app/BagWiring.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/activities/ActivityScreens.h"
#include "client/activities/TreasureMap.h"
#include "client/clan/ClanScreens.h"
#include "client/equip/EquipHub.h"
#include "client/events/OperatingRanks.h"
#include "client/events/MergeEvents.h"
#include "client/frame/ScreenStack.h"
#include "client/gems/GemScreens.h"
#include "client/hud/EventButtons.h"
#include "client/hud/FunctionMenu.h"
#include "client/instances/InstanceCalls.h"
#include "client/items/BagPackage.h"
#include "client/instances/InstanceScreens.h"
#include "client/items/BagInfoJumper.h"
#include "client/items/BagRoutes.h"
#include "client/kit/SysMsg.h"
#include "client/lottery/LotteryScreens.h"
#include "client/quests/BiographyScreens.h"
#include "client/quests/QuestArrival.h"
#include "client/shop/ConvenienceBuy.h"
#include "client/shop/ShopRefresh.h"
#include "client/shop/ShopScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "app";

// Accepts a text only if the whole of it is a number that fits: "12" gives 12, while "", "12a" and
// a value too large for 64 bits give nothing.
std::optional<int64_t> number(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> shopTab(std::string_view name) {
    if (name == "Normal") return g_shopTab.Normal;
    if (name == "Special") return g_shopTab.Special;
    if (name == "VIP") return g_shopTab.VIP;
    return std::nullopt;
}

// Nothing is returned both for a function that is not in the lock list and for one already
// learned, so an empty result means the way is open.
std::optional<int> lockedMessage(int function) {
    auto it = Lock_Function_List().find(function);
    if (it == Lock_Function_List().end() || it->second.Learned) return std::nullopt;
    return it->second.msg;
}

// Targets that need a number test it in their own condition. With an argument that is not a
// number, such a target matches no branch and ends in the error log, just like an unknown word.
void openPanelTarget(std::string_view target, std::string_view arg) {
    const std::optional<int64_t> n = number(arg);
    if (target == "act") {
        PushUI(UI_AcitivityInfo(activityTabNamed(arg), std::nullopt, nullptr));
    } else if (target == "mall") {
        // A tab name that shopTab does not know still opens the shop, on its default tab.
        const std::optional<int> tab = shopTab(arg);
        PushUI(tab ? UI_Shop(*tab) : UI_Shop());
    } else if (target == "buy" && n) {
        PushUI(UI_ConvenienceBuy(g_shopType.SHOP, *n));
    } else if (target == "welfare" && n) {
        PushUI(UI_Encouragement(static_cast<int>(*n), true, nullptr));
    } else if (target == "entry") {
        PushUI(UI_Main_FuBen_Enter(std::string(arg), nullptr));
    } else if (target == "hub" && n) {
        PushUI(UI_Main_FuBen(static_cast<int>(*n), false, nullptr));
    } else if (target == "tower") {
        PushUI(UI_MarsTower());
    } else if (target == "recharge") {
        PushUI(UI_PayUi());
    } else if (target == "firstPay") {
        PushUI(UI_firstPay());
    } else if (target == "vip") {
        const Actor_Data* me = Player_GetPlayers();
        // Before the player's data exists the screen opens with VIP level 0.
        PushUI(UI_VIP_Info(me ? me->viplvl : 0));
    } else if (target == "lottery") {
        PushUI(UI_FaBao_Lottery());
    } else if (target == "biography") {
        PushUI(UI_Biography());
    } else if (target == "bountyNpc" && n) {
        teleportToNpc(*n);
    } else if (target == "clanList") {
        PushUI(UI_JiaZu_Show(nullptr));
    } else if (target == "mergeEvents" && n) {
        g_OpenSelectMergeActivity(*n);
    } else if (target == "rechargeRank") {
        PushUI(UI_Rank_Charge());
    } else {
        engine::logError(kTag, "source panel: no target ", target, " ", arg);
    }
}

}  // namespace

void installBagWiring() {
    // The route and the services are references to shared objects, so these assignments take
    // effect for the bag at once and installing again simply overwrites them.
    bagJumperTargetRoute() = openPanelTarget;
    BagJumperServices& services = bagJumperServices();
    services.lockedMessage = lockedMessage;
    services.mergeEventsOpen = g_GetMergeActivityIsOpen;
    services.openFestival = g_OpenFestivalActivity;
    services.rankShoppingOpen = g_IsOpenRankShopping;

    // The cell purchase asks through the instances' two-button dialog.
    setBuyCellsConfirm([](const std::string& text, std::function<void()> yes) {
        PushUI(UI_FuBen_Trips(text, std::move(yes), nullptr));
    });

    BagRoutes& routes = bagRoutes();
    routes.pShop = [] { return UI_PShop(); };
    routes.fuBenEnter = [](const std::string& name) { return UI_Main_FuBen_Enter(name, nullptr); };
    routes.faBaoLottery = [] { return UI_FaBao_Lottery(); };
    // More than a question: when the function is locked it also pushes the message, so callers
    // should ask once per user action.
    routes.functionLocked = [](int function) {
        const std::optional<int> msg = lockedMessage(function);
        if (msg) pushMsg(*msg);
        return msg.has_value();
    };
    routes.superEquipMain = UI_SuperEquip_Main;
    routes.fuBenHub = [] {
        // The selection is stored first because UI_Main_FuBen is called here without arguments;
        // the order of the two calls matters.
        setFBSelect(1);
        return UI_Main_FuBen();
    };
    routes.findTreasure = [](int kind) {
        setWaBaoState(kind, 0);
        return UI_FindTreasure();
    };
    routes.equipDevelop = [](const std::string& tab) { return UI_Equip_Develop(tab); };
    routes.gemTip = UI_GemInfoView;
    routes.godWeaponTip = [](int64_t id, std::optional<bool> noButtons) {
        return UI_GodWeaponView(id, noButtons);
    };
}

}  // namespace client
