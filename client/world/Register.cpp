/*
 * Fills the hook tables of the effects, frame and kit with functions that read the world, and
 * hands over the world's modules and reset steps. World data is read when a module loads or a hook
 * is called, not during registration, so answers follow the current map and main role. Lookups
 * that can miss answer with an empty optional. Resets are added in named groups that mix the
 * world's own functions with hooks supplied by other features.
 */
#include "client/world/Register.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/effects/AmbientSpeech.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/Weather.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/kit/FullScreen.h"
#include "client/kit/KitServices.h"
#include "client/mapgrid/MapHeader.h"
#include "client/world/ActorEffects.h"
#include "client/effects/ActorLooks.h"
#include "client/world/ActorMounts.h"
#include "client/world/ActorChecks.h"
#include "client/world/ActorMove.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/AppearMsg.h"
#include "client/world/AreaTeleport.h"
#include "client/world/Camera.h"
#include "client/world/BattleShow.h"
#include "client/world/Buffs.h"
#include "client/world/CombatMsg.h"
#include "client/world/SkillCast.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoading.h"
#include "client/world/MapScene.h"
#include "client/world/MapScreens.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "client/world/PlayerMsg.h"
#include "client/world/SiegeGates.h"
#include "client/world/TapOffset.h"
#include "client/world/TeleportConfirm.h"
#include "client/world/TeleportCost.h"
#include "client/world/WaySearch.h"
#include "client/world/World.h"
#include "client/world/WorldHooks.h"
#include "client/world/WorldMap.h"

namespace client {

void registerWorld() {
    addDataModules([] {
        defineModule("src/config/mydb_mapinfo_tbl", [] {
            // The loaded table serves only to give the file name; the map records are parsed from
            // that file's text.
            const DataTable& t = loadDataTable("mydb_mapinfo_tbl");
            loadMapInfoText(readConfigText(t.file), t.file);
        });
    });
    // Passes the define function itself; the handlers are registered later, when the module's
    // loader runs.
    addModules("world", definePlayerMsgModule);
    addModules("world", defineMapModule);
    addModules("world", defineCombatModule);
    // Assigning a whole struct replaces every hook in it: a member not named here falls back to
    // its default, even if it was set earlier. The same holds for the scene effect, speech and
    // weather hooks below.
    actorQueries() = {
        .isMainRole = [](const ActorKey& key) { return key == Player_GetMainRole(); },
        .exists = [](const ActorKey& key) { return Player_GetPlayers(key) != nullptr; },
    };
    // The actor's position in map pixels.
    sceneEffectHooks() = {
        .layer = game_MainLayer_Return,
        .renderMap = GameScene_GetRender_Map,
        .actorPointPos = [](const ActorKey& key) -> std::optional<engine::Vec2> {
            const Actor_Data* a = Player_GetPlayers(key);
            // An empty answer keeps a missing actor apart from one standing at pixel 0,0.
            if (!a) return std::nullopt;
            return engine::Vec2(static_cast<float>(a->PointPos->x),
                                static_cast<float>(a->PointPos->y));
        },
    };

    // The NPCs the ambient lines need: template ids, cells, liveness and nodes.
    const auto speechActor = [](const Actor_Data& a) {
        // Positions here are logical cells from LogicPos, while the scene effects and the weather
        // take map pixels from PointPos. The two must not be mixed. An actor can be without a
        // Sender, in which case node is null.
        return SpeechActor{.key = a.id,
                           .templateId = a.TableModelID,
                           .cellX = static_cast<double>(a.LogicPos->x),
                           .cellY = static_cast<double>(a.LogicPos->y),
                           .alive = Player_CheckIsLife(a.id),
                           .node = a.Sender.get()};
    };
    // The hooks capture speechActor by copy because they are called after registerWorld has
    // returned; a reference to the local would dangle.
    speechWorld() = {
        .mapId = [] { return static_cast<int64_t>(GameScene_GetNowMapID()); },
        .npcs =
            [speechActor] {
                // Built afresh on each call by walking all actors, so the list holds no NPC that
                // has since left the world.
                std::vector<SpeechActor> out;
                for (const auto& [key, a] : Player_GetAllPlayers()) {
                    if (a && a->Type == kActorNPC) out.push_back(speechActor(*a));
                }
                return out;
            },
        .actor = [speechActor](const ActorKey& key) -> std::optional<SpeechActor> {
            // Unlike the NPC list, this lookup does not filter by type: a key of any existing
            // actor gets an answer.
            const Actor_Data* a = Player_GetPlayers(key);
            if (!a) return std::nullopt;
            return speechActor(*a);
        },
        .mainRoleCell = []() -> std::optional<std::pair<double, double>> {
            const Actor_Data* role = Player_GetPlayers();
            if (!role) return std::nullopt;
            return std::pair<double, double>(static_cast<double>(role->LogicPos->x),
                                             static_cast<double>(role->LogicPos->y));
        },
    };

    weatherWorld() = {
        .mainRolePoint = []() -> std::optional<engine::Vec2> {
            const Actor_Data* role = Player_GetPlayers();
            if (!role) return std::nullopt;
            return engine::Vec2{static_cast<float>(role->PointPos->x),
                                static_cast<float>(role->PointPos->y)};
        },
        .mapWidthCells = []() -> std::optional<int64_t> {
            // The width comes from the current map's header record, so there is no answer while
            // that map has no record.
            const Map_Info_Data* map = Map_Info_System().find(GameScene_GetNowMapID());
            if (!map) return std::nullopt;
            return map->Width;
        },
    };

    // Taken by reference and set field by field, as is the kit below, so fields that are not named
    // here keep their values.
    FrameServices& frame = frameServices();
    frame.nowMapId = GameScene_GetNowMapID;
    frame.onPrologueMap = IsInJuQingFuBen;
    frame.mainRoleName = []() -> std::optional<std::string> {
        const Actor_Data* role = Player_GetPlayers();
        // No main role gives an empty optional, which callers can tell from a role whose name is
        // an empty string.
        if (!role) return std::nullopt;
        return role->Name;
    };

    KitServices& kit = kitServices();
    kit.mapName = [](int mapId) -> std::optional<std::string> {
        const MapInfo_Data* map = findMapInfo(mapId);
        if (!map) return std::nullopt;
        return map->MapName;
    };
    kit.walkTo = [](const PlaceLink& place) {
        Map_WaySearch(place.map, place.x, place.y, place.name, place.kind, place.extra);
    };

    // The mount pictures of the effects bob with the actors' mounts.
    actorLookHooks().mountBob = ZQ_ANI_POS_Get;

    attachCloseAll("CloseUI_Map_Current", CloseUI_Map_Current);
    addStateReset("map table", clearMapInfoTable);
    addStateReset("world", [] {
        resetMapScene();
        resetWorld();
        resetActorEffects();
        // Clears just the counts of requested redraws; the Last_ copies that decide what is
        // redrawn live in the actor records.
        resetPlayerUpdates();
        resetBattleShow();
        resetBuffCleaner();
        resetBuffInfo();
        resetSkillCast();
        resetCombatMsg();
        // Fetched inside the step, not at registration, so hooks installed in between are the ones
        // called. They must be callable by the first reset.
        WorldResetHooks& features = worldResetHooks();
        features.skillTable();
        features.treasureScreens();
        CloseUI_Loading_2();
        CloseUI_Chronosphere();
        resetFlyToTips();
        resetMovement();
        resetActorPass();
        resetActorMove();
        resetSiegeGates();
        resetNpcClick();
        features.skillTargets();
        features.skillCasting();
        // Runs further feature hooks as well, among them the talisman lottery, the skill list and
        // the quest services.
        resetPlayerMsg();
        SetOffSet(0, 0);
        // Needs its own call: loading the player message module also loads the appear messages,
        // but resetPlayerMsg does not reset them.
        resetAppearMsg();
    });
    addStateReset("actor drawing", [] {
        resetActorMounts();
        worldResetHooks().activeWeapon();
    });
    addStateReset("world map", [] {
        resetMapScreens();
        resetWorldMap();
        TranserManager::reset();
    });
    addStateReset("plates", [] {
        // This group has no state of its own to clear here; all three steps go through feature
        // hooks.
        WorldResetHooks& features = worldResetHooks();
        features.siegeColours();
        features.beastCountdown();
        features.bondButtonRedraws();
    });
}

}  // namespace client
