#include "client/world/Register.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/activities/BeastHunt.h"
#include "client/duels/SiegeFight.h"
#include "client/skills/BondSkill.h"
#include "client/activities/ActivityScreens.h"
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
#include "client/skills/ActiveWeapon.h"
#include "client/world/ActorMounts.h"
#include "client/skills/SkillBar.h"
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
#include "client/skills/SkillTable.h"
#include "client/treasure/TreasureScreens.h"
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
#include "client/world/WorldMap.h"

namespace client {

void registerWorld() {
    addDataModules([] {
        defineModule("src/config/mydb_mapinfo_tbl", [] {
            const DataTable& t = loadDataTable("mydb_mapinfo_tbl");
            loadMapInfoText(readConfigText(t.file), t.file);
        });
    });
    addModules("world", definePlayerMsgModule);
    addModules("world", defineMapModule);
    addModules("world", defineCombatModule);
    actorQueries() = {
        .isMainRole = [](const ActorKey& key) { return key == Player_GetMainRole(); },
        .exists = [](const ActorKey& key) { return Player_GetPlayers(key) != nullptr; },
    };
    skillMonsterCount() = [] {
        int n = 0;
        for (const auto& [key, a] : Player_GetAllPlayers()) n += a && a->Type == kActorMonster;
        return n;
    };
    skillEffectHooks() = {
        .shadow =
            [](const ActorKey& key, double duration, double life, std::optional<double> interval) {
                Player_Effect_Shadow(key, duration, life, interval);
            },
        .shake = [](int amplitude, int frames) { GameScene_Shake(amplitude, frames); },
        .worldLayer = game_MainLayer_Return,
        .mainRole = Player_GetMainRole,
        .specialEffects = [] { return worldHudHooks().showSpecialEffects(); },
        .enchantLevel = [](const ActorKey& key) -> std::optional<int64_t> {
            const Actor_Data* a = Player_GetPlayers(key);
            if (!a) return std::nullopt;
            return a->FM_ID;
        },
    };
    // The actor's position in map pixels.
    sceneEffectHooks() = {
        .layer = game_MainLayer_Return,
        .renderMap = GameScene_GetRender_Map,
        .actorPointPos = [](const ActorKey& key) -> std::optional<engine::Vec2> {
            const Actor_Data* a = Player_GetPlayers(key);
            if (!a) return std::nullopt;
            return engine::Vec2(static_cast<float>(a->PointPos->x),
                                static_cast<float>(a->PointPos->y));
        },
    };

    // The NPCs the ambient lines need: template ids, cells, liveness and nodes.
    const auto speechActor = [](const Actor_Data& a) {
        return SpeechActor{.key = a.id,
                           .templateId = a.TableModelID,
                           .cellX = static_cast<double>(a.LogicPos->x),
                           .cellY = static_cast<double>(a.LogicPos->y),
                           .alive = Player_CheckIsLife(a.id),
                           .node = a.Sender.get()};
    };
    speechWorld() = {
        .mapId = [] { return static_cast<int64_t>(GameScene_GetNowMapID()); },
        .npcs =
            [speechActor] {
                std::vector<SpeechActor> out;
                for (const auto& [key, a] : Player_GetAllPlayers()) {
                    if (a && a->Type == kActorNPC) out.push_back(speechActor(*a));
                }
                return out;
            },
        .actor = [speechActor](const ActorKey& key) -> std::optional<SpeechActor> {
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
            const Map_Info_Data* map = Map_Info_System().find(GameScene_GetNowMapID());
            if (!map) return std::nullopt;
            return map->Width;
        },
    };

    FrameServices& frame = frameServices();
    frame.nowMapId = GameScene_GetNowMapID;
    frame.onPrologueMap = [] { return GameScene_GetNowMapID() == kPrologueMapID; };
    frame.mainRoleName = []() -> std::optional<std::string> {
        const Actor_Data* role = Player_GetPlayers();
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
        resetPlayerUpdates();
        resetBattleShow();
        resetBuffCleaner();
        resetBuffInfo();
        resetSkillCast();
        resetCombatMsg();
        resetSkillTable();
        resetTreasureScreens();
        CloseUI_Loading_2();
        CloseUI_Chronosphere();
        resetFlyToTips();
        resetMovement();
        resetActorPass();
        resetActorMove();
        resetSiegeGates();
        resetNpcClick();
        resetSkillTargets();
        resetSkillCasting();
        resetPlayerMsg();
        SetOffSet(0, 0);
        resetAppearMsg();
    });
    addStateReset("actor drawing", [] {
        resetActorMounts();
        resetActiveWeapon();
    });
    addStateReset("world map", [] {
        resetMapScreens();
        resetWorldMap();
        TranserManager::reset();
    });
    addStateReset("plates", [] {
        setWCZBFighting(false);
        setQiShouDisTime(0);
        resetBondButtonRedraws();
    });
}

}  // namespace client
