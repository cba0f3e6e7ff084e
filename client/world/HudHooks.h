// What the world asks of the main HUD above it. The HUD is built on the world, so the world
// reaches it only through these hooks, which the HUD installs when it registers. A hook not
// installed does nothing (the HUD mode of every map is then the field's).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "engine/math/Geometry.h"

namespace engine {
class Node;
}

namespace client {

// The HUD modes of maps.
inline constexpr int kHudModeCity = 1;
inline constexpr int kHudModeField = 2;
inline constexpr int kHudModeBattle = 3;

// The record of the main role's death (2-106) that the revive dialog reads.
struct PlayerDieRecord {
    int64_t MapID = 0;
    std::string szKillName;
    int64_t iMapReviveTime = 0;
    int64_t timeDie = 0;
    int64_t only_id = 0;
    int64_t dwKillerPKValue = 0;
    int64_t dropItem = 0;
    int64_t free_revive_cnt = 0;
    std::string szClanName;
    int64_t _epIns = 0;
    int64_t yb_revive_cnt = 0;
    int64_t lost_exp = 0;
    int64_t nEquipID = 0;
};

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
    // The display switch that shows other players' pets.
    std::function<bool()> showOtherPets = [] { return true; };
    std::function<bool(const ActorKey& key)> playerRelation = [](const ActorKey&) { return false; };
    // The same answer for a target the player chose, telling why a refused one is refused.
    std::function<bool(const ActorKey& key)> playerRelationWithInfo = [](const ActorKey&) {
        return false;
    };
    // A scan of many actors against that rule opens (true) and closes (false) around it; the
    // actor table does not change in between.
    std::function<void(bool open)> relationScan = [](bool) {};
    // The pause (true) and resume (false) of a running auto-fight.
    std::function<void(bool paused)> interruptAutoAttack = [](bool) {};
    // The appearance messages: the special-effects switch that shows the ground effects; the
    // map change's auto-fight stop, auto-fight button, activity controls and arrival rule; the
    // head's refresh after the main role's looks and its clan help button.
    std::function<bool()> showSpecialEffects = [] { return true; };
    std::function<void()> stopAutoFight = [] {};
    std::function<void()> updateAutoFightBtn = [] {};
    std::function<void(int mapId)> activityVisible = [](int) {};
    std::function<void(int mapId)> autoFightMap = [](int) {};
    std::function<void()> updatePlayerHead = [] {};
    std::function<void(bool able)> clanHelpAble = [](bool) {};
    // The fights: a floating number over an actor (nothing: the main role), the red warning of
    // an attack, the revive dialog and its old mask, the PK mode button, the head's values, the
    // main role's buff strip, and whether special effects show.
    std::function<void(const std::optional<ActorKey>& key, engine::Vec2 direction, int kind,
                       int64_t value, bool fromPet)>
        numDisplay = [](const std::optional<ActorKey>&, engine::Vec2, int, int64_t, bool) {};
    std::function<void()> fullScreenBeenAttack = [] {};
    std::function<void(const PlayerDieRecord& record)> reviveViewNew =
        [](const PlayerDieRecord&) {};
    std::function<void()> closeReviveMask = [] {};
    // The main role came back to life (2-70): an open revive dialog closes without a request.
    std::function<void()> mainRoleAlive = [] {};
    std::function<void()> updatePKModel = [] {};
    std::function<void()> updateBuffView = [] {};
    // Whether auto-fight runs (the walk's move marker stays off while it does), and its toggle
    // (the map screen stops it before a row's action).
    std::function<bool()> isAutoFight = [] { return false; };
    std::function<void()> autoFight = [] {};
};

WorldHudHooks& worldHudHooks();

}  // namespace client
