// What the world asks of the main HUD above it. The HUD is built on the world, so the world
// reaches it only through these hooks, which the HUD installs when it registers. A hook not
// installed does nothing (the HUD mode of every map is then the field's).
#pragma once

#include <functional>
#include <string>

#include "client/effects/ActorKey.h"

namespace engine {
class Node;
}

namespace client {

// The HUD modes of maps.
inline constexpr int kHudModeCity = 1;
inline constexpr int kHudModeField = 2;
inline constexpr int kHudModeBattle = 3;

struct WorldHudHooks {
    // World creation: the HUD root for PushUI, and the toggle of the automatic potion use.
    std::function<engine::Node*()> playerHead = []() -> engine::Node* { return nullptr; };
    std::function<void()> autoAddBM = [] {};
    // The map switch: the kill-streak counter and the idle-exp markers closed, the map label,
    // the HUD mode chosen and asked for, a screen pushed bound to the map, the boss-map display
    // rule, the tournament button.
    std::function<void()> closeComboKill = [] {};
    std::function<void()> closeIdleExpMarkers = [] {};
    std::function<void(const std::string& name)> setMapName = [](const std::string&) {};
    std::function<void(int mapId)> selectUI = [](int) {};
    std::function<int(int mapId)> uiType = [](int) { return kHudModeField; };
    std::function<void(engine::Node* screen)> pushBindMap = [](engine::Node*) {};
    std::function<void(int mapId)> bossOptimize = [](int) {};
    std::function<void()> tournamentsIcon = [] {};
    // The frame loop's HUD step: whether experience gains wait for the bar, showing them, the
    // next quest toast and the guide arrow.
    std::function<bool()> expPending = [] { return false; };
    std::function<void()> displayExp = [] {};
    std::function<void()> missionAniUpdate = [] {};
    std::function<void()> addArrow = [] {};
    // The actors: the display switches that show other players and other players' wings, and
    // whether the main role may attack an actor (the actors and the direction finder's enemies).
    std::function<bool()> showOtherPlayers = [] { return true; };
    std::function<bool()> showOtherWings = [] { return true; };
    std::function<bool(const ActorKey& key)> playerRelation = [](const ActorKey&) { return false; };
    // The pause (true) and resume (false) of a running auto-fight.
    std::function<void(bool paused)> interruptAutoAttack = [](bool) {};
    // Whether auto-fight runs, and its toggle (the map screen stops it before a row's action).
    std::function<bool()> isAutoFight = [] { return false; };
    std::function<void()> autoFight = [] {};
};

WorldHudHooks& worldHudHooks();

}  // namespace client
