/*
 * Keeps gate cells, decorations and portals in step with the gate monsters through one repeating
 * timer. A tick first makes sure the siege map is still current, then takes one view of the actors
 * and runs the table rows against it, so the rows of a tick agree with each other. Within a row
 * the cell, the image and the portal are handled in turn, and trouble with one does not stop the
 * next; an unreadable MonsterID drops the row. The result is worked out afresh each tick, with
 * just the timer id and the logged faults kept between ticks.
 */
#include "client/world/SiegeGates.h"

#include <set>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/DebugLog.h"
#include "client/frame/JsonRows.h"
#include "client/frame/Timer.h"
#include "client/mapgrid/MapHeader.h"
#include "client/mapgrid/MapTableSet.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapLoad.h"
#include "client/world/MapScene.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/texture/TextureCache.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr const char* kGateImageDir = "res/map/MapEff/";

struct SiegeGateState {
    int timer = 0;
    // The faults logged already (the check meets them again every second).
    std::set<std::string> reported;
};

SiegeGateState& state() {
    static SiegeGateState s;
    return s;
}

// A fault, logged the first time the check meets it.
void reportOnce(const std::string& line) {
    // The whole text is the key, so a second, different fault of the same row still gets its own
    // line.
    if (state().reported.insert(line).second) engine::logWarn(kTag, line);
}

void reportRow(int64_t id, const std::string& what) {
    reportOnce(std::string(kSiegeGateTable) + " row " + std::to_string(id) + ": " + what);
}

// A whole-number field, nothing when absent or of another form.
std::optional<int> wholeNumber(const DataRow& row, const char* field) {
    int out = 0;
    if (!row.has(field) || !jsonrows::wholeField(row, field, out)) return std::nullopt;
    return out;
}

// Frees or blocks the row's cell; a cell the map does not hold is left alone, since its index
// would name another cell of the grid.
void applyCell(const DataRow& row, bool free) {
    const std::optional<int> x = wholeNumber(row, "CoordinateX");
    const std::optional<int> y = wholeNumber(row, "CoordinateY");
    if (!x || !y) {
        reportRow(row.id, "CoordinateX and CoordinateY are not whole numbers; the cell is left");
        return;
    }
    const Map_Info_Data* header = Map_Info_System().find(GameScene_GetNowMapID());
    if (!header) return;
    // Valid cells run from 0 to Width - 1 and 0 to Height - 1: on a map 100 wide, x = 99 is edited
    // and x = 100 is reported.
    if (*x < 0 || *y < 0 || *x >= header->Width || *y >= header->Height) {
        reportRow(row.id, "cell (" + std::to_string(*x) + ", " + std::to_string(*y) +
                              ") lies outside the map; the cell is left");
        return;
    }
    Map_SetAble(*x, *y, free);
}

// The gate decoration shows the image; one that does not load leaves the one it has.
void showGateImage(int64_t rowId, engine::Node* node, const std::string& path) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) {
        reportRow(rowId, "the gate decoration is not an image; it keeps its look");
        return;
    }
    // Most ticks change nothing; leaving here keeps them from asking for the texture and setting
    // it again.
    if (sprite->getFile() == path) return;
    if (!engine::textureCache().addImage(path)) {
        reportOnce("siege gate image " + path + " does not load; the gate keeps its look");
        return;
    }
    sprite->setTexture(path);
}

void applyPortal(const DataRow& row, bool standing) {
    if (!row.has("UnshowDoor")) {
        cclog("siege gate row " + std::to_string(row.id) + ": no UnshowDoor");
        return;
    }
    const std::optional<int> door = wholeNumber(row, "UnshowDoor");
    if (!door) {
        reportRow(row.id, "UnshowDoor is not a whole number; no portal follows the gate");
        return;
    }
    if (*door == 0) return;
    engine::Node* portal = Map_GetPortalNode(*door);
    if (!portal) {
        cclog("siege gate row " + std::to_string(row.id) + ": no portal " +
              std::to_string(*door) + " on the map");
        return;
    }
    // The portal is the reverse of the gate: hidden while the monster stands, shown once it is
    // gone.
    portal->setVisible(!standing);
}

void applyRow(const DataRow& row, const SiegeGateView& view) {
    const std::optional<int> monster = wholeNumber(row, "MonsterID");
    if (!monster) {
        reportRow(row.id, "MonsterID is not a whole number; the row is left out");
        return;
    }
    const bool standing = view.monsterTemplates.contains(*monster);
    // A fallen gate frees the cell for everyone; a standing one frees it for zone 1 alone. With
    // the monster in view, zone 2 gives false || false, so the cell is blocked. An unset zone
    // compares unequal to 1 and is blocked as well.
    applyCell(row, !standing || view.mainRoleZone == kSiegeDefenderZone);
    if (engine::Node* gate = Map_FindObjectByTag(*monster)) {
        const std::string path =
            kGateImageDir + std::to_string(*monster) + (standing ? "_A.png" : "_B.png");
        showGateImage(row.id, gate, path);
        if (!standing) FUN_Shader_Close(gate);
    }
    applyPortal(row, standing);
}

// One tick of the check: false, ending it, once the world is on another map.
bool checkGates() {
    if (GameScene_GetNowMapID() != kSiegeMapID) {
        // Returning false ends the timer, so its id is dropped first and a later return to the map
        // can start a new check.
        state().timer = 0;
        return false;
    }
    SiegeGates_Apply(siegeGateViewOfActors());
    return true;
}

}  // namespace

SiegeGateView siegeGateViewOfActors() {
    SiegeGateView view;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        // A set holds each template once, so with several monsters of one template the gate stands
        // until the last of them has left the registry.
        if (actor->Type == kActorMonster) view.monsterTemplates.insert(actor->TableModelID);
    }
    if (const Actor_Data* role = Player_GetPlayers()) {
        if (role->nZone) view.mainRoleZone = static_cast<int>(*role->nZone);
    }
    return view;
}

void SiegeGates_Apply(const SiegeGateView& view) {
    const DataTable* rows = findDataTable(kSiegeGateTable);
    if (!rows) return;
    for (const auto& [id, row] : rows->rows) applyRow(row, view);
}

void Sep_Story_Map_WCZB() {
    if (SiegeGates_Running()) return;
    state().timer =
        Timer_Create(checkGates, kSiegeGateInterval, std::nullopt, std::string(kSiegeGateTimer));
}

bool SiegeGates_Running() {
    const int timer = state().timer;
    // The id alone is not enough: a timer ended elsewhere leaves it non-zero, so the timer list is
    // asked too.
    return timer != 0 && Timer_GetAllInfo().contains(timer);
}

void resetSiegeGates() { state() = SiegeGateState(); }

}  // namespace client
