// The screens that the bag window and the item tip lead to: the item dialogs (split, sell
// question, compose, batch use), which are the bag's own (BagDialogs.h) and open by default,
// and those of other subsystems: the portable shop, the screens that consume special items,
// the gem and god-weapon tips and the function lock of the refine stones. Each of these is an
// entry that the client's wiring installs (app/BagWiring.cpp); before it does (tests of the bag
// alone), and after resetBagRoutes, it logs what it would open and opens nothing. The older bag
// screen's close is the bag's own too. Tests put their own entries in.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

struct Item_Data;

struct BagRoutes {
    // The portable shop, for PushUI.
    std::function<engine::Node*()> pShop;
    // The item dialogs, for PushUI.
    std::function<engine::Node*(const Item_Data& item)> itemSplit;
    std::function<engine::Node*(int64_t itemId)> batchUse;
    std::function<engine::Node*(int64_t templateId)> compose;
    std::function<engine::Node*(int64_t itemId)> sellConfirm;
    // The screens of the special items, for PushUI.
    std::function<engine::Node*()> superEquipMain;
    std::function<engine::Node*(const std::string& name)> fuBenEnter;
    std::function<engine::Node*()> faBaoLottery;
    // The instance hub on its personal-instance tab (setFBSelect(1) first).
    std::function<engine::Node*()> fuBenHub;
    // The treasure hunt of a map kind (1 ordinary, 2 advanced; setWaBaoState(kind, 0) first).
    std::function<engine::Node*(int kind)> findTreasure;
    std::function<engine::Node*(const std::string& tab)> equipDevelop;
    // The gem and god-weapon tips, for PushUI (the item tip hands them over).
    std::function<engine::Node*(int64_t id, bool templateMode, std::optional<bool> noButtons,
                                const Item_Data* record)>
        gemTip;
    std::function<engine::Node*(int64_t id, std::optional<bool> noButtons)> godWeaponTip;
    // The older role-and-bag screen's close.
    std::function<void()> closeBagView;
    // A function of the HUD's function list that is not learned yet: its lock message is shown
    // and the answer is true; false once it is learned.
    std::function<bool(int function)> functionLocked;
};

BagRoutes& bagRoutes();
// Every entry back to its uninstalled form (tests).
void resetBagRoutes();

}  // namespace client
