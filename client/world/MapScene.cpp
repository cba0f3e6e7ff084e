/*
 * Builds a map's scenery at each map switch and then moves a small pool of tile sprites over the
 * visible window. Map_Init tears the old map down, places decorations, portals and the pool, and
 * lists the tile paths. Map_Render hands the frame's offset to layTiles, which gives slots their
 * paths and places and starts background loads. They share one MapSceneState, whose node handles
 * are tested before use because a node may be gone by then. Map_Init has to run before tiles
 * appear, since layTiles returns early on an empty pool or without an owner header.
 */
#include "client/world/MapScene.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "client/effects/Animation.h"
#include "client/effects/ActorAnimation.h"
#include "client/effects/FrameTables.h"
#include "client/effects/MapParticles.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/effects/ResourceNames.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/Timer.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapplace/Decorations.h"
#include "client/mapplace/Spawns.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/MapRules.h"
#include "client/world/SiegeGates.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/texture/TextureCache.h"

namespace client {
namespace {

constexpr const char* kTag = "map";
// Animated decorations stand 185 pixels above their point.
constexpr int64_t kAnimationRaise = 185;
// For decorations whose Zorder is neither 1 nor 2; lower than kPortalZ, so portals draw over them.
constexpr int kDecorationUnderZ = 11;
constexpr int kDecorationOverZ = 10000;
constexpr int kPortalZ = 21;
constexpr int kPortalTag = 100;
constexpr double kDecorationLoops = 99999;
const AnimationOwner kSceneryOwner = int64_t{1};
// Differs from a real tile path, so the first laying of a slot always requests its tile.
constexpr const char* kEmptySlotPath = "ept";
// Recorded for a new slot although its sprite stands at kPoolStart, so the comparison in layTiles
// sees a difference and moves the sprite.
const engine::Vec2 kFreshSlotPosition{9999, 9999};
const engine::Vec2 kPoolStart{-500, -500};
const engine::Vec2 kParkedEdge{-1000, 0};
const engine::Vec2 kParkedPastMap{-1512, -1512};
// The pulse of lit shining decorations: the phase grows by this much per step.
constexpr double kPulseStep = 0.1;
constexpr double kPulseSeconds = 0.16;
constexpr const char* kPulseTimer = "地图装饰闪烁";
constexpr const char* kParticleTimer = "场景粒子特效管理器";
// The scene particles stay alive this far beyond half the screen from the main role.
constexpr double kParticleMargin = 200;

// The state records what the sprite was last given, so layTiles can tell whether anything changed
// without asking the node.
struct Slot {
    engine::NodeHandle sprite;
    MapTileSlot state;
};

struct Pulse {
    int timer = 0;
};

struct MapSceneState {
    // The tile pool, column-major by slot: slots[column * rows + row].
    std::vector<Slot> slots;
    int columns = 0;
    int rows = 0;
    // Never reset during a run, so a completion requested for an earlier map is told apart.
    std::map<std::pair<int, int>, uint64_t> generations;

    // Shared ownership keeps the header from which tilePaths was laid out, so layTiles indexes the
    // list with the same column count.
    std::shared_ptr<Map_Info_Data> ownerHeader;
    int64_t owner = 0;
    // Tile paths of the owner, column + row × tileColumns.
    std::vector<std::string> tilePaths;

    // One handle per visited list entry, empty where nothing was built.
    std::vector<engine::NodeHandle> decorations;
    std::vector<int> pulseTimers;
    std::map<int64_t, engine::NodeHandle> portals;
    // Keyed by position in the current map's emitter list.
    std::map<size_t, engine::NodeHandle> emitters;
    // 0 while there is no timer; a map switch leaves the timer running.
    int particleTimer = 0;

    std::vector<int64_t> templates;

    std::optional<engine::Vec2> lastOffset;
    // The map whose tiles were already laid during a frame with an unmoved offset; empty makes the
    // next such frame lay them.
    std::optional<int> stillMap;
    int appliedRate = 60;
};

MapSceneState& state() {
    static MapSceneState s;
    return s;
}

int clampToInt(int64_t v) {
    return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

float mapHeightPixels() { return Map_GetSize().height; }

void removeNode(const engine::NodeHandle& handle) {
    if (engine::Node* node = handle.get()) node->removeFromParent();
}

// Leaves the generations, the kept templates, the last offset and the particle timer alone, since
// they outlast a map switch. The emitters have to go here: their keys are list positions, which
// would otherwise be taken for entries of the next map's list.
void removeScenery() {
    MapSceneState& s = state();
    for (const Slot& slot : s.slots) removeNode(slot.sprite);
    s.slots.clear();
    s.columns = s.rows = 0;
    for (const engine::NodeHandle& d : s.decorations) removeNode(d);
    s.decorations.clear();
    for (int timer : s.pulseTimers) Timer_Delete(timer);
    s.pulseTimers.clear();
    for (const auto& [index, emitter] : s.emitters) removeNode(emitter);
    s.emitters.clear();
    for (const auto& [gate, portal] : s.portals) removeNode(portal);
    s.portals.clear();
    s.tilePaths.clear();
    s.ownerHeader.reset();
    s.owner = 0;
}

// The image of a decoration: the sprite itself, or an animation's frame sprite.
engine::Sprite* decorationImage(engine::Node* node, bool animated) {
    // The result is null when the child is absent or is no sprite, so callers test it.
    engine::Node* image = animated ? node->getChildByTag(kAnimationSpriteTag) : node;
    return dynamic_cast<engine::Sprite*>(image);
}

// A lit shining decoration's opacity follows (sin(phase) + 1) / 2 × 255, the phase starting
// at 1 and growing every 0.16 / Shine seconds for as long as the decoration is on the map.
int startPulse(engine::Node* root, engine::Node* image, double shine) {
    // Phase 1 gives (0.841 + 1) / 2 × 255 = 234.8, cut to 234; no phase leaves the range 0 to 255.
    auto opacity = [](double phase) {
        return static_cast<int>((std::sin(phase) + 1) / 2 * 255);
    };
    double phase = 1;
    image->setOpacity(opacity(phase));
    return Timer_Create(
        [rootHandle = engine::NodeHandle(root), imageHandle = engine::NodeHandle(image), phase,
         opacity]() mutable -> bool {
            engine::Node* target = imageHandle.get();
            // The parent test is on the root, because an animation's image still has the root as
            // its parent after the whole decoration has left the map.
            if (!target || !rootHandle.hasParent()) return false;
            phase += kPulseStep;
            target->setOpacity(opacity(phase));
            return true;
        },
        kPulseSeconds / shine, std::nullopt, std::string(kPulseTimer));
}

// One decoration as its entry says, or nothing (one log line) when its image or animation
// cannot be had.
engine::Ref<engine::Node> buildDecoration(int mapId, size_t index, const Map_Obj_Entry& e,
                                          int& pulseTimer) {
    const bool animated = e.animated();
    auto missing = [&](const char* what) {
        engine::logWarn(kTag, "map ", mapId, " decoration ", index + 1, ": ", what, " \"",
                        e.Path, "\" is missing; nothing built in its place");
        return engine::Ref<engine::Node>();
    };
    // The name is checked before the path is used for a lookup or a load.
    if (!safeResourceName(e.Path, animated ? "decoration animation" : "decoration image")) {
        return missing(animated ? "animation" : "image");
    }
    engine::Ref<engine::Node> node;
    if (animated) {
        if (!findAnimation(e.Path)) return missing("animation");
        node = loadAnimation_Plus_s(e.Path, 0.5, 0.5, kDecorationLoops, {}, kSceneryOwner,
                                    nullptr, {}, false, false, false, std::nullopt, {}, {},
                                    e.Light == 1);
    } else {
        node = engine::Sprite::create(e.Path);
    }
    if (!node) return missing(animated ? "animation" : "image");

    const int64_t raise = animated ? kAnimationRaise : 0;
    node->setAnchorPoint({0, 1});
    node->setTag(clampToInt(e.Tag));
    engine::Sprite* image = decorationImage(node.get(), animated);
    if (e.Light == 1 && image) image->setBlendFunc(engine::BlendFunc::additive());
    // Lit decorations pulse in opacity through a timer, unlit ones get the shader and leave
    // pulseTimer at 0. The test for a Shine above 0 also guards the division in startPulse: Shine
    // 2 gives a step every 0.08 seconds.
    if (e.Shine > 0) {
        if (e.Light == 1) {
            if (image) pulseTimer = startPulse(node.get(), image, e.Shine);
        } else {
            FUN_Shader_Shine(node.get());
        }
    }
    if (e.Water == 1) FUN_Shader_Water(image ? static_cast<engine::Node*>(image) : node.get());

    int z = kDecorationUnderZ;
    // The depth grows with Point_Y, so decorations lower on the map draw over higher ones. An
    // animated entry at Point_Y 300 gets 100 + 300 + 256 + 185 = 841.
    if (e.Zorder == 1) z = clampToInt(100 + e.Point_Y + 256 + raise);
    if (e.Zorder == 2) z = kDecorationOverZ;
    node->setLocalZOrder(z);
    // Table points count downward from the map's top while node positions count upward, hence the
    // subtraction from the map height. The animated entry at Point_Y 300 lands 300 - 185 = 115
    // pixels below the top edge.
    node->setPosition(static_cast<float>(e.Point_X),
                      mapHeightPixels() - static_cast<float>(e.Point_Y - raise));
    return node;
}

void buildDecorations(int mapId, engine::Node* mapNode) {
    MapSceneState& s = state();
    // A flag that was never set does not equal true, so the decorations are built in that case.
    if (isSkyTowerFloor14Map(mapId) && getTTT_DisplayNpc() == true) return;
    const Map_Obj_Data* objects = Map_Obj_System().find(mapId);
    if (!objects) return;
    const size_t n = objects->visitCount();
    // Sized up front so that entry i stays at index i even when an earlier entry builds nothing;
    // Map_GetObjectNode relies on this.
    s.decorations.assign(n, engine::NodeHandle());
    for (size_t i = 0; i < n; ++i) {
        int pulse = 0;
        engine::Ref<engine::Node> node = buildDecoration(mapId, i, objects->Group[i], pulse);
        if (!node) continue;
        // A pulse timer may already be waiting for this node, and it ends on finding the root
        // without a parent, so the node has to join the map before the first tick.
        mapNode->addChild(node.get(), node->getLocalZOrder());
        s.decorations[i] = engine::NodeHandle(node.get());
        if (pulse) s.pulseTimers.push_back(pulse);
    }
}

// A field that the table may hold as a number or as the text of one; nothing otherwise.
std::optional<int64_t> numberField(const DataRow& row, const std::string& field) {
    std::optional<DataValue> v = row.value(field);
    if (!v) return std::nullopt;
    if (const int64_t* i = std::get_if<int64_t>(&*v)) return *i;
    if (const double* d = std::get_if<double>(&*v)) {
        // Takes 3.0 as 3 and refuses 3.5. The bound of 9e15 lies below 2^53, up to which a double
        // holds every whole number exactly.
        if (std::isfinite(*d) && *d == std::floor(*d) && std::fabs(*d) < 9e15) {
            return static_cast<int64_t>(*d);
        }
        return std::nullopt;
    }
    if (const std::string* t = std::get_if<std::string>(&*v)) {
        int64_t out = 0;
        const char* end = t->data() + t->size();
        auto [p, ec] = std::from_chars(t->data(), end, out);
        // The whole text has to be one number: "12" gives 12, while "12a" and an empty text give
        // nothing.
        if (ec == std::errc() && p == end) return out;
    }
    return std::nullopt;
}

std::string textField(const DataRow& row, const std::string& field) {
    // A whole double such as 12.0 becomes "12", so a PortalID leads to the same animation name
    // whether the table holds it as a number or as text.
    if (std::optional<int64_t> n = numberField(row, field)) return std::to_string(*n);
    return row.text(field);
}

void buildPortals(int mapId, engine::Node* mapNode) {
    const DataTable* gates = findDataTable("mydb_mapgate_tbl");
    if (!gates) return;
    const float mapH = mapHeightPixels();
    for (const auto& [gateId, row] : gates->rows) {
        // A row without a usable SrcMapID compares unequal to the map id and is passed over.
        if (numberField(row, "SrcMapID") != mapId) continue;
        const std::string name = "Effect_Action/" + textField(row, "PortalID");
        engine::Ref<engine::Node> portal;
        if (safeResourceName(name, "portal animation") && findAnimation(name)) {
            portal = loadAnimation_Plus_s(name, 0.5, 0.5, -1, {}, kSceneryOwner);
        }
        if (!portal) {
            engine::logWarn(kTag, "map ", mapId, " portal ", gateId, ": animation \"", name,
                            "\" is missing; nothing built in its place");
            continue;
        }
        portal->setAnchorPoint({0.5f, 0.5f});
        portal->setTag(kPortalTag);
        // Gate points count cells of 64 pixels from the map's top-left corner, so SPointX 10 lands
        // at 640; a coordinate that cannot be read counts as 0.
        const int64_t x = numberField(row, "SPointX").value_or(0);
        const int64_t y = numberField(row, "SPointY").value_or(0);
        portal->setPosition(static_cast<float>(x * 64), mapH - static_cast<float>(y * 64));
        mapNode->addChild(portal.get(), kPortalZ);
        state().portals[gateId] = engine::NodeHandle(portal.get());
    }
}

// Once a second: each emitter of the current map lives while the main role is near it.
void keepSceneParticles() {
    MapSceneState& s = state();
    engine::Node* mapNode = game_Map_Return();
    const std::vector<Map_Particle_Entry>* list = mapParticleEmitters(GameScene_GetNowMapID());
    if (!mapNode || !list) return;
    const Actor_Data* role = Player_GetPlayers();
    const engine::Size vis = engine::visibleSize();
    const float mapH = mapHeightPixels();
    for (size_t i = 0; i < list->size(); ++i) {
        const Map_Particle_Entry& e = (*list)[i];
        bool near = false;
        // Without a main role no emitter counts as near, so those still listed are removed.
        if (role) {
            const double x = role->PointPos->x, y = role->PointPos->y;
            // With a visible width of 1136 the reach is 200 + 568 = 768 pixels to either side;
            // both axes have to be within reach.
            near = std::fabs(x - e.posx) <= kParticleMargin + vis.width / 2 &&
                   std::fabs(y - e.posy) <= kParticleMargin + vis.height / 2;
        }
        auto it = s.emitters.find(i);
        const bool alive = it != s.emitters.end() && it->second.alive();
        // This also covers a listed emitter whose node is gone: the new node replaces the old
        // handle. When creation fails, nothing is stored and the next tick tries again.
        if (near && !alive) {
            engine::Ref<engine::Node> emitter = Create_Particle(e.name, nullptr, nullptr, e.transv);
            if (!emitter) continue;
            mapNode->addChild(emitter.get(), clampToInt(100 + static_cast<int64_t>(e.posy)));
            emitter->setPosition(static_cast<float>(e.posx), mapH - static_cast<float>(e.posy));
            s.emitters[i] = engine::NodeHandle(emitter.get());
        } else if (!near && it != s.emitters.end()) {
            removeNode(it->second);
            s.emitters.erase(it);
        }
    }
}

void buildTilePool(engine::Node* layer) {
    MapSceneState& s = state();
    const engine::Size vis = engine::visibleSize();
    // A view of 1280 × 720 gives 3 + 2 = 5 columns and 2 + 2 = 4 rows. The spare slots cover the
    // tiles cut by the window's edges while the map scrolls.
    s.columns = static_cast<int>(std::ceil(vis.width / kMapTilePixels)) + 2;
    s.rows = static_cast<int>(std::ceil(vis.height / kMapTilePixels)) + 2;
    s.slots.resize(static_cast<size_t>(s.columns) * s.rows);
    for (int c = 0; c < s.columns; ++c) {
        for (int r = 0; r < s.rows; ++r) {
            engine::Ref<engine::Sprite> sprite = engine::Sprite::create();
            sprite->setTexture(kTilePoolImage);
            sprite->setPosition(kPoolStart);
            sprite->setAnchorPoint({0, 1});
            // Slot (0, 0) gets the tag 1 + 10000 + 12345 = 22346; the factor 10000 keeps rows
            // apart as long as the pool has fewer than 10000 columns.
            layer->addChild(sprite.get(), kTilePoolZOrder, (c + 1) + (r + 1) * 10000 + kTilePoolTagBase);
            Slot& slot = s.slots[static_cast<size_t>(c) * s.rows + r];
            slot.sprite = engine::NodeHandle(sprite.get());
            // The slot takes over the count reached on earlier maps, so its next request still
            // gets a number not used before.
            slot.state = {kEmptySlotPath, kFreshSlotPosition, s.generations[{c, r}]};
        }
    }
}

void buildTilePaths(int mapId) {
    MapSceneState& s = state();
    std::optional<int> owner = Map_TileOwner(mapId);
    // Both early returns leave the owner header null, and layTiles then does nothing for this map.
    if (!owner) return;
    s.ownerHeader = Map_Info_System().get(*owner);
    if (!s.ownerHeader) return;
    s.owner = *owner;
    const int64_t columns = s.ownerHeader->tileColumns(), rows = s.ownerHeader->tileRows();
    s.tilePaths.reserve(static_cast<size_t>(columns * rows));
    for (int64_t r = 0; r < rows; ++r)
        for (int64_t c = 0; c < columns; ++c) s.tilePaths.push_back(mapTilePath(s.owner, c, r));
}

// The pointer leads into the slot vector, so it holds until the pool is cleared or rebuilt.
// Completions therefore capture column and row and look the slot up again.
Slot* slotAt(int column, int row) {
    MapSceneState& s = state();
    if (column < 0 || row < 0 || column >= s.columns || row >= s.rows) return nullptr;
    return &s.slots[static_cast<size_t>(column) * s.rows + row];
}

void moveSlot(Slot& slot, engine::Vec2 place) {
    // Record and sprite change together; otherwise layTiles would skip a move that is still
    // needed.
    slot.state.position = place;
    if (engine::Node* sprite = slot.sprite.get()) sprite->setPosition(place);
}

void requestTile(Slot& slot, int column, int row, const std::string& path) {
    MapSceneState& s = state();
    // Recorded before the load starts, so later frames do not ask for the same path again while it
    // is pending. After a failed load the path stays recorded too, and the slot asks again once it
    // is given a different one.
    slot.state.path = path;
    const uint64_t generation = ++s.generations[{column, row}];
    slot.state.generation = generation;
    engine::textureCache().addImageAsync(
        path, [column, row, generation, sprite = slot.sprite](engine::TexturePtr texture) {
            if (!texture) return;  // the slot keeps what it showed
            Slot* now = slotAt(column, row);
            // The generation alone does not settle this: a rebuilt slot starts with the count of
            // its predecessor, so a late completion from the old pool could match it. The sprite
            // id tells the two pools apart.
            if (!now || now->sprite.id() != sprite.id() || now->state.generation != generation) {
                return;  // the slot has been given another tile since
            }
            if (auto* target = dynamic_cast<engine::Sprite*>(sprite.get())) {
                target->setTexture(std::move(texture));
            }
        });
}

void applyFrameRate() {
    MapSceneState& s = state();
    const int rate = Particle_GetLevel() == 0 ? 30 : 60;
    // The engine is told only when the rate changes, although this runs every frame.
    if (rate == s.appliedRate) return;
    s.appliedRate = rate;
    engine::Director::instance().setAnimationInterval(1.0 / rate);
}

// Window bounds in tiles, kept within a range that no int arithmetic below can overflow.
int64_t tileIndex(double v) { return static_cast<int64_t>(std::clamp(v, -1e9, 1e9)); }

void layTiles(engine::Vec2 offset, int tileSize) {
    MapSceneState& s = state();
    if (!s.ownerHeader || s.slots.empty() || tileSize <= 0) return;
    if (!std::isfinite(offset.x) || !std::isfinite(offset.y)) return;
    const engine::Size vis = engine::visibleSize();
    const double t = tileSize;
    const Map_Info_Data& owner = *s.ownerHeader;
    // First visible tile, never below 0. With offset.x -700 and 512-pixel tiles it is floor(700 /
    // 512) = 1.
    const int64_t x1 = std::max<int64_t>(tileIndex(std::floor(-offset.x / t)), 0);
    const int64_t y1 = std::max<int64_t>(tileIndex(std::floor(-offset.y / t)), 0);
    // Last tile, inclusive. For the same offset and a visible width of 1280 it is ceil(1980 / 512)
    // = 4, unless the map ends earlier.
    const int64_t x2 = std::min(tileIndex(std::ceil((-offset.x + vis.width) / t)), owner.tileColumns());
    const int64_t y2 = std::min(tileIndex(std::ceil((-offset.y + vis.height) / t)), owner.tileRows());

    // Tiles 1 to 4 fill four of five pool columns, so the last column is moved off the screen
    // instead of keeping its place from an earlier offset.
    if (x2 - x1 + 1 != s.columns) {
        for (int r = 0; r < s.rows; ++r) moveSlot(*slotAt(s.columns - 1, r), kParkedEdge);
    }
    if (y2 - y1 + 1 != s.rows) {
        for (int c = 0; c < s.columns; ++c) moveSlot(*slotAt(c, s.rows - 1), kParkedEdge);
    }
    const double widthTiles = static_cast<double>(owner.Width) / kMapTileCells;
    const double heightTiles = static_cast<double>(owner.Height) / kMapTileCells;
    const int64_t pathColumns = owner.tileColumns();
    for (int64_t row = y1; row <= y2; ++row) {
        for (int64_t col = x1; col <= x2; ++col) {
            const int sc = static_cast<int>(col - x1), sr = static_cast<int>(row - y1);
            Slot* slot = slotAt(sc, sr);
            if (!slot) continue;
            // The inclusive bounds can reach one past the last tile, so such slots are parked
            // here, before tilePaths is indexed.
            if (static_cast<double>(col) >= widthTiles || static_cast<double>(row) >= heightTiles) {
                moveSlot(*slot, kParkedPastMap);
                continue;
            }
            // The place is the tile's top-left corner, matching the sprites' anchor. In a view 720
            // high, row 1 at offset.y -100 gets 720 - (512 - 100) = 308.
            const engine::Vec2 place{static_cast<float>(col * t + offset.x),
                                     static_cast<float>(vis.height - (row * t + offset.y))};
            const std::string& path = s.tilePaths[static_cast<size_t>(col + row * pathColumns)];
            // Slots count from the first visible tile, so when x1 goes from 1 to 2, slot column 0
            // changes from tile column 1 to 2 and requests its new image.
            if (slot->state.path != path) requestTile(*slot, sc, sr, path);
            if (!(slot->state.position == place)) moveSlot(*slot, place);
        }
    }
}

// Looks the header up afresh instead of using the one in the state, because the decorations and
// portals need the map height before buildTilePaths has set that. Null when the map has no owner
// or the owner no header.
const Map_Info_Data* ownerHeader(int mapId) {
    std::optional<int> owner = Map_TileOwner(mapId);
    if (!owner) return nullptr;
    return Map_Info_System().find(*owner);
}

}  // namespace

void Map_Init() {
    MapSceneState& s = state();
    const int mapId = GameScene_GetNowMapID();
    Camera_SetPos(0, 0);
    // Has to come before the builders, since it clears the lists and the pool that they fill.
    removeScenery();
    // A map switch always lays the tiles once, also back onto the same map with a still camera.
    s.stillMap.reset();
    Sep_Story_Map_WCZB();

    engine::Node* mapNode = game_Map_Return();
    if (mapNode) {
        buildDecorations(mapId, mapNode);
        buildPortals(mapId, mapNode);
    }
    // Created once and kept for later maps, which works because keepSceneParticles reads the
    // current map id at each tick.
    if (engine::isIOS() && !s.particleTimer) {
        s.particleTimer = Timer_Create([] { keepSceneParticles(); }, 1.0, std::nullopt,
                                       std::string(kParticleTimer));
    }
    if (engine::Node* layer = game_MainLayer_Return()) buildTilePool(layer);
    buildTilePaths(mapId);

    // Runs while the previous map's templates are still in the list. Afterwards the list holds
    // those of the new map, or stays empty when that map has no spawn data.
    if (!s.templates.empty()) UnPer_loadAnimation();
    s.templates.clear();
    if (const Map_Monster_Data* spawns = Map_Monster_System().find(mapId)) {
        s.templates = Map_SpawnTemplates(*spawns);
    }
}

void Map_Render(engine::Vec2 offset, int tileSize, float) {
    MapSceneState& s = state();
    applyFrameRate();
    const int mapId = GameScene_GetNowMapID();
    const bool moved = !s.lastOffset || !(*s.lastOffset == offset);
    // At an offset that stays the same, the first still frame on a map lays the tiles once more
    // and sets stillMap; later still frames end here. A new offset always gets through.
    if (!moved && s.stillMap == mapId) return;
    if (moved) {
        s.lastOffset = offset;
    } else {
        s.stillMap = mapId;
    }
    layTiles(offset, tileSize);
}

engine::Size Map_GetSize() {
    const Map_Info_Data* owner = ownerHeader(GameScene_GetNowMapID());
    if (!owner) return {0, 0};
    // A map 100 cells wide measures 6400 pixels.
    return {static_cast<float>(owner->Width * 64), static_cast<float>(owner->Height * 64)};
}

int Map_GetMapSrc(std::optional<int> mapId) {
    const int id = mapId.value_or(GameScene_GetNowMapID());
    const Map_Info_Data* owner = ownerHeader(id);
    if (!owner) {
        cclog("error:找不到地图:" + std::to_string(id));
        return 0;
    }
    return static_cast<int>(owner->Path);
}

// Portals and scene particles stay visible, and the handles stay listed, so hidden decorations can
// still be found by index or tag.
void Map_HideAllObjects() {
    for (const engine::NodeHandle& d : state().decorations) {
        if (engine::Node* node = d.get()) node->setVisible(false);
    }
}


engine::Node* Map_GetObjectNode(size_t index) {
    const auto& d = state().decorations;
    return index < d.size() ? d[index].get() : nullptr;
}

engine::Node* Map_FindObjectByTag(int64_t tag) {
    for (const engine::NodeHandle& d : state().decorations) {
        // Entries that built nothing, or whose node is gone, are passed over.
        engine::Node* node = d.get();
        if (node && node->getTag() == tag) return node;
    }
    return nullptr;
}

engine::Node* Map_GetPortalNode(int64_t gateId) {
    auto it = state().portals.find(gateId);
    return it == state().portals.end() ? nullptr : it->second.get();
}

int Map_TilePoolColumns() { return state().columns; }
int Map_TilePoolRows() { return state().rows; }

// The pointer goes stale when the pool is rebuilt, so fetch it again after Map_Init or
// resetMapScene.
const MapTileSlot* Map_GetTileSlot(int column, int row) {
    Slot* slot = slotAt(column, row);
    return slot ? &slot->state : nullptr;
}

engine::Node* Map_GetTileSprite(int column, int row) {
    Slot* slot = slotAt(column, row);
    return slot ? slot->sprite.get() : nullptr;
}

int Map_AppliedFrameRate() { return state().appliedRate; }

// Refers to the shared list itself, whose content changes with the next Map_Init.
const std::vector<int64_t>& Map_KeptTemplates() { return state().templates; }

void resetMapScene() {
    MapSceneState& s = state();
    removeScenery();
    // Deleted while its id is still known, because the assignment below discards the id;
    // removeScenery does not touch this timer.
    if (s.particleTimer) Timer_Delete(s.particleTimer);
    s = MapSceneState();
}

}  // namespace client
