/*
 * Holds the state of the current map and drives it in two ways: a one-time switch and a step run
 * every frame. A switch first checks that the map can be loaded, then closes the old map's
 * screens, replaces the scenery and opens what the new map asks for; a separate call later marks
 * the map as entered. The frame step moves the main role, places the map for the camera and draws
 * with that same offset. The coordinate conversions read this offset too, so their answers hold
 * for the current frame.
 */
#include "client/world/GameScene.h"

#include <cmath>
#include <string>

#include "client/effects/ResourceNames.h"
#include "client/effects/SceneEffects.h"
#include "client/effects/AmbientSpeech.h"
#include "client/effects/Weather.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/TouchHelpers.h"
#include "client/mapgrid/MapHeader.h"
#include "client/world/ActorEffects.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GroundEffects.h"
#include "client/world/HudHooks.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoad.h"
#include "client/world/MapLoading.h"
#include "client/world/MapScene.h"
#include "client/world/MapRules.h"
#include "client/world/MapScreens.h"
#include "client/world/SiegeGates.h"
#include "client/world/World.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"

namespace client {

bool ChangeMap = true;

namespace {

constexpr const char* kTag = "world";

// Maps the switch treats by id.
constexpr int kSiegeInnerMap = 8801;
constexpr int kNoviceMap = 1004;
constexpr int kSoulBannerMap = 6041;
constexpr int kClanBossMap = 8400;
// Special kinds of mydb_mapinfo_tbl's nSpecialMark.
constexpr int kBeastHuntMark = 22;
constexpr int kNewCopyMark = 27;
constexpr int kDemonBurialMark = 36;

// The frame loop's periods.
constexpr double kHudStep = 0.1;
constexpr double kNpcMarkStep = 0.5;
constexpr double kExpStep = 1.0;

// One record for the whole scene. resetGameScene assigns a fresh SceneState, so a field added here
// needs an initializer that is right for a start without a map. The three accumulators hold
// seconds.
struct SceneState {
    int nowMapID = 0;
    bool mapLoaded = false;
    engine::NodeHandle mapNode;
    engine::Vec2 renderMap;
    float renderMapRealY = 0;
    int frameTimer = 0;
    double expAcc = 0;
    double npcAcc = 0;
    double hudAcc = 0;
};

SceneState& scene() {
    static SceneState s;
    return s;
}

// Text for the load error: the numeric file name wins, then the textual one, then "none".
std::string fileText(const MapInfo_Data* row) {
    if (!row) return "none (no row)";
    if (row->MapFileName) return std::to_string(*row->MapFileName);
    return row->MapFileNameText.empty() ? "none" : row->MapFileNameText;
}

// Leaving the prologue's story map: once the loading screen has closed, the server is asked,
// half a second later, to move the role to the main city.
void askForTheMainCity() {
    Timer_Create(
        [] {
            // Returning true keeps the 0.05 s poll going while the loading screen is up; false
            // ends it, so the request is scheduled once.
            if (Is_Loading_2()) return true;
            Timer_Create([] { send_msg(make_cmd(9, 94)); }, 0.5, 0.0, std::string("延时发送消息"));
            return false;
        },
        0.05, std::nullopt, std::string("checkMapIsLoading"));
}

// A map without music returns before playMusic, so nothing here stops a track that is already
// playing. A MapMusic of "town" would give res/sound/town.mp3, and the built path must pass
// safeResourceName first.
void playMapMusic(const MapInfo_Data& row) {
    if (row.MapMusic.empty()) {
        engine::logDebug(kTag, "map ", row.id, " has no music");
        return;
    }
    const std::string path = "res/sound/" + row.MapMusic + ".mp3";
    if (!safeResourceName(path, "map music")) return;
    playMusic(path);
}

void setMapNode() {
    SceneState& s = scene();
    engine::Node* layer = worldLayer();
    // An existing map node is kept across switches; a second one would split the scene between two
    // parents.
    if (!layer || s.mapNode.get()) return;
    engine::Ref<engine::Layout> mapNode = engine::Layout::create();
    mapNode->setName("map");
    layer->addChild(mapNode.get(), kMapNodeZOrder);
    s.mapNode = engine::NodeHandle(mapNode.get());
}

// The main role's place in map pixels.
std::optional<engine::Vec2> mainRolePoint() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return std::nullopt;
    return engine::Vec2(static_cast<float>(role->PointPos->x), static_cast<float>(role->PointPos->y));
}

void cameraStep(engine::Vec2 p) {
    // Without a header there are no bounds to hold the camera in, so the map node and the offset
    // keep their last placement.
    const Map_Info_Data* header = Map_Info_System().find(GameScene_GetNowMapID());
    if (!header) return;
    const CameraView view = Camera_Step(p, cameraBoundsOf(*header, Map_GetSize().height));
    GameScene_PlaceMapNode(view.mapOffset, view.mapNodeY);
}

// Runs the HUD's periodic work about ten times a second instead of every frame. The one and half
// second periods are tested only inside this step, so they can run late by up to one step.
void hudStep(double dt) {
    SceneState& s = scene();
    s.hudAcc += dt;
    if (s.hudAcc < kHudStep) return;
    WorldHudHooks& hud = worldHudHooks();
    // With no gains waiting, the experience clock restarts at every step, so a new gain waits
    // about a second before it is shown and later ones are grouped by the same period.
    if (!hud.expPending()) {
        s.expAcc = 0;
    } else if (s.expAcc >= kExpStep) {
        hud.displayExp();
        s.expAcc = 0;
    }
    if (s.npcAcc >= kNpcMarkStep) {
        s.npcAcc = 0;
        mapSwitchHooks().npcQuestMarks();
    }
    hud.missionAniUpdate();
    hud.addArrow();
    // fingerHint gets the time really elapsed, not the nominal 0.1. The clock then restarts from
    // zero without carrying the rest over: a single frame of 0.25 s gives one step with 0.25, not
    // two.
    mapSwitchHooks().fingerHint(s.hudAcc);
    s.hudAcc = 0;
}

// The order matters: the role moves, its new place sets the camera, and only then do the tiles,
// actors and effects draw with the offset just stored. Drawing before cameraStep would show them
// one frame behind the map node.
void frameStep(double dt) {
    SceneState& s = scene();
    s.expAcc += dt;
    s.npcAcc += dt;
    // The elapsed time is passed as a number of frames at 60 per second, so the distance does not
    // depend on the frame rate: 0.05 s counts as about 3 frames.
    Main_Player_Move(Player_GetPlayers(), GameScene_GetMapLogicSize(), dt / 0.016667);
    const std::optional<engine::Vec2> p = mainRolePoint();
    if (p) cameraStep(*p);
    // Without a main role the camera steps are skipped, but the drawing goes on with the last
    // offset.
    Map_Render(s.renderMap, GameScene_GetMapTiledSize(), 1);
    Player_Render(s.renderMap, GameScene_GetMapLogicSize(), dt / 0.017);
    hudStep(dt);
    BaseScene_Render(s.renderMap);
    Effect_Static_Render(s.renderMap, GameScene_GetMapLogicSize());
    if (p) Camera_Follow(*p);
}

}  // namespace

int GameScene_GetNowMapID() { return scene().nowMapID; }

bool IsInJuQingFuBen() { return scene().nowMapID == kPrologueMap; }

void GameScene_SetNowMapID(int mapId) { scene().nowMapID = mapId; }

// The checks run left to right and stop at the first failure, so the tables are loaded only for an
// id that has a row, and the tile owner is asked for only after the load.
bool GameScene_PrepareMap(int mapId) {
    // A header filed under the id without a row of its own (the catalogue files by file name
    // only) gives the switch no name, music or kind: as unloadable as no header.
    if (findMapInfo(mapId) && Map_LoadMapInfo(mapId) && Map_TileOwner(mapId)) return true;
    const std::string message = "map " + std::to_string(mapId) + " (file " +
                                fileText(findMapInfo(mapId)) +
                                ") cannot be loaded; the world stays on map " +
                                std::to_string(GameScene_GetNowMapID());
    engine::logError(kTag, message);
    engine::reportError(message, engine::captureStackTrace());
    return false;
}

// Everything that can refuse the switch is settled in the first line; past it the switch runs to
// its end and answers true. Most close hooks are called whatever the previous map was, so they
// must accept that their screen is not open.
bool GameScene_SetMap(int mapId, bool first) {
    if (!GameScene_PrepareMap(mapId)) return false;
    SceneState& s = scene();
    const int previous = s.nowMapID;
    const int next = mapId;
    // The row exists, since GameScene_PrepareMap has just found it. It is copied, so the rest of
    // the switch does not depend on the table's storage.
    const MapInfo_Data row = *findMapInfo(next);
    WorldHudHooks& hud = worldHudHooks();
    MapSwitchHooks& feature = mapSwitchHooks();

    // Screens of the map being left.
    CloseUI_Map_Current();
    feature.closeMysteryShop();
    feature.closeInstanceHud();
    // The HUD survives a move inside the range 8200 to 8213: going from 8205 to 8206 keeps it,
    // going to 8214 closes it. The range 5101 to 5103 below works the same way.
    if (next < 8200 || next > 8213) feature.closeCrossServerInstanceHud();
    if (next != kClanBossMap) feature.closeClanBossHud();
    feature.closeRealmTrialHud();
    hud.closeComboKill();
    if (next < 5101 || next > 5103) feature.closeDreamlandHud();
    feature.forgetPendingLook();
    if (next != kSiegeMapID && next != kSiegeInnerMap) feature.closeSiegeHuds();
    if (previous == kIdleExpCityMap && next != kIdleExpCityMap) hud.closeIdleExpMarkers();
    if (Actor_Data* role = Player_GetPlayers()) role->Last_FLY_ID = -1;
    g_ClearExpLabel();
    feature.closeBossChallenge();
    // Only the way from the prologue to this one map clears the story data and asks for the main
    // city; leaving the prologue for another map does neither.
    if (previous == kPrologueMap && next == kNoviceMap) {
        feature.clearStoryData();
        askForTheMainCity();
    }
    feature.closeFirstQuestHint();
    if (previous == kMarsTowerMap) PushUI(feature.marsTowerScreen());

    // The new map.
    s.nowMapID = next;
    s.mapLoaded = false;
    ChangeMap = true;
    Map_LoadMapInfo(next);
    if (!isSkyTowerFloor14Map(next)) {
        setTTT_DisplayNpc(std::nullopt);
    }
    // The containers go first, then the table that refers to them; clearGroundEffects by itself
    // removes nothing from the scene.
    Effect_Static_RemoveAll();
    clearGroundEffects();
    Weather_ApplyMap(next);
    // On the first switch the map node does not exist until here, so it is made ahead of the steps
    // that set up the map and its actors.
    setMapNode();
    Map_Init();
    Player_InitAll(true);
    feature.clearDrops();
    playMapMusic(row);
    feature.showSkillBarWidgets(feature.takeFirstEntry());
    hud.setMapName(row.MapName);
    hud.selectUI(next);

    // Screens the new map asks for.
    if (row.dwBossRoomMonsterID > 0) {
        hud.pushBindMap(feature.bossRoomPanel(row.dwBossRoomMonsterID));
    } else {
        feature.closeBossRoomPanel();
    }
    feature.demonBurialPanel(row.nSpecialMark == kDemonBurialMark);
    Player_SetFaceTo(Player_GetMainRole(), 0);
    if (hud.uiType(next) == kHudModeBattle || next == kSiegeMapID || next == kSiegeInnerMap ||
        next == 8003 || next == 9103) {
        feature.hideQuestTracker();
    }
    if (row.nSpecialMark == kBeastHuntMark) {
        const DataTable* instances = findDataTable("mydb_InstanceInfo_tbl");
        // The beast hunt's length comes from the instance table. Without the table or the row the
        // panel is not opened and a warning is logged, but the switch goes on.
        const DataRow* instance = instances ? instances->row(next) : nullptr;
        if (instance) {
            PushUI(feature.beastHuntPanel(instance->integer("TimeLong")));
        } else {
            engine::logWarn(kTag, "map ", next, ": no mydb_InstanceInfo_tbl row for its beast hunt");
        }
    } else {
        feature.closeBeastHuntPanel();
    }
    if (next == kSoulBannerMap) {
        PushUI(feature.soulBannerHud());
    } else {
        feature.closeSoulBannerHud();
    }
    if (row.nSpecialMark == kNewCopyMark) {
        PushUI(feature.newCopyHud());
    } else {
        feature.closeNewCopyHud();
    }
    if (!first) feature.killSpreePanel();
    feature.openStoryHud();
    hud.bossOptimize(next);
    if (next == kPrologueMap) feature.startPrologue();
    feature.checkMarsTowerInfo();
    startTimerEasterEgg();
    hud.tournamentsIcon();
    if (next == kTournamentMap) {
        PushUI(feature.enterTournament());
    } else {
        // Called on entering any map other than the tournament's, not just when coming from it.
        feature.leaveTournament();
    }
    engine::logDebug(kTag, "map ", previous, " -> ", next, first ? " (first entry)" : "");
    return true;
}

void GameScene_MapLoaded() {
    // The idle-map HUD is opened before the flag is set, so during this hook GameScene_IsMapLoaded
    // is still false.
    mapSwitchHooks().idleMapHud(GameScene_GetNowMapID());
    scene().mapLoaded = true;
}

bool GameScene_IsMapLoaded() { return scene().mapLoaded; }

void GameScene_Render() {
    SceneState& s = scene();
    // A timer id other than 0 means the loop runs already; a second loop would move the role and
    // advance the clocks twice a frame.
    if (s.frameTimer != 0) return;
    s.frameTimer = Timer_Create(frameStep, 0.0, std::nullopt, std::string(kFrameLoopComment));
}

int GameScene_FrameTimer() { return scene().frameTimer; }

engine::Node* game_MainLayer_Return() { return worldLayer(); }

engine::Node* game_Map_Return() { return scene().mapNode.get(); }

const engine::Vec2& GameScene_GetRender_Map() { return scene().renderMap; }

float GameScene_GetRender_Map_RealY() { return scene().renderMapRealY; }

engine::Vec2 mapPixelToScreenTopDown(engine::Vec2 px) {
    const engine::Vec2& o = scene().renderMap;
    return {o.x + px.x, o.y + px.y};
}

// Flips y for the engine. With an offset of (-100, -50) and a visible height of 640, map pixel
// (164, 82) lands at (64, 608), which is 32 below the top edge.
engine::Vec2 mapPixelToScreen(engine::Vec2 px) {
    const engine::Vec2& o = scene().renderMap;
    return {o.x + px.x, engine::visibleSize().height - o.y - px.y};
}

engine::Vec2 mapPixelToMapNode(engine::Vec2 px) { return {px.x, Map_GetSize().height - px.y}; }

// The inverse of mapPixelToScreen: with the same offset and height, a touch at (64, 608) gives map
// pixel (164, 82) again.
engine::Vec2 touchToMapPixel(engine::Vec2 touch) {
    const engine::Vec2& o = scene().renderMap;
    return {touch.x - o.x, engine::visibleSize().height - touch.y - o.y};
}

// Rounds down rather than toward zero, so a point just outside the left or top edge gives cell -1
// and not cell 0: x = -1 gives -1, x = 64 gives 1.
Cell mapPixelToCell(engine::Vec2 px) {
    const double cell = GameScene_GetMapLogicSize();
    return {static_cast<int64_t>(std::floor(px.x / cell)),
            static_cast<int64_t>(std::floor(px.y / cell))};
}

engine::Vec2 cellCentre(int x, int y) {
    const int64_t cell = GameScene_GetMapLogicSize();
    return {static_cast<float>(x * cell + cell / 2), static_cast<float>(y * cell + cell / 2)};
}

// Stores both records even when there is no map node, so the conversions and the drawing still
// have an offset. The two y values differ in direction: the offset counts downward, the node's y
// upward.
void GameScene_PlaceMapNode(engine::Vec2 mapOffset, float mapNodeY) {
    SceneState& s = scene();
    s.renderMap = mapOffset;
    s.renderMapRealY = mapNodeY;
    if (engine::Node* node = s.mapNode.get()) node->setPosition(mapOffset.x, mapNodeY);
}

void resetGameScene() {
    SceneState& s = scene();
    // The timer must go before the state is cleared, because its id is kept only there; otherwise
    // the old loop would run on and GameScene_Render would start a second one.
    Timer_Delete(s.frameTimer);
    s = SceneState{};
    ChangeMap = true;
    resetCamera();
}

}  // namespace client
