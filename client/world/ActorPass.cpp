/*
 * Walks the actors and brings their nodes to where they stand. Main_Player_Move steps the main
 * role by joystick or along its path, while Player_Render steps the others and, on every second
 * call, makes a full pass over the registry. Steps change PointPos, LogicPos and TagLogicPos only;
 * place() later moves the node when PointPos differs from L_PointPos. Waypoints are taken from the
 * back of A_Star, where a negative x marks an action instead of a cell. Action level 6 goes with
 * walking and 7 with standing, and Player_setActionState asks for a redraw when level or facing
 * changed.
 */
#include "client/world/ActorPass.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "client/frame/ScreenBuilder.h"
#include "client/kit/FullScreen.h"
#include "client/kit/Tools.h"
#include "client/mapgrid/MapHeader.h"
#include "client/world/ControlPin.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MainRolePos.h"
#include "client/world/MapInfo.h"
#include "client/world/MapLoad.h"
#include "client/world/MapLoading.h"
#include "client/world/MapScene.h"
#include "client/world/Movement.h"
#include "client/world/NpcClick.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr double kCell = 64;
constexpr int kFullPassesPerReach = 5;
// Counted as columns plus rows, so a diagonal neighbour is already at 2.
constexpr int64_t kTalkReach = 2;
// The pick-up categories in the order their drops are handed over: equipment first.
constexpr std::array<int64_t, 7> kPickOrder{2, 4, 5, 6, 1, 3, 7};
// Maps on which the NPC check leaves the buttons alone.
constexpr std::array<int, 5> kNoReachMaps{7114, 7214, 7314, 7414, 7514};
constexpr int kCityHud = kHudModeCity;

// Kept between calls: the call count and factor sum of the current pair, the place where a capped
// pass goes on, and the result of the last NPC check.
struct PassState {
    int calls = 0;
    double factorSum = 0;
    int64_t fullPasses = 0;
    // Where the next full pass begins, as a place in the registry's order.
    size_t cursor = 0;
    RenderPassStats stats;
    // The NPC check: the last NPC examined was near.
    bool near = false;
};

PassState& pass() {
    static PassState s;
    return s;
}

MapCell cellOf(double px, double py) {
    // Floor, not truncation: pixel 130 is in cell 2, and pixel -1 is in cell -1, which the bounds
    // check then refuses. Truncating would put it in cell 0.
    return {static_cast<int64_t>(std::floor(px / kCell)),
            static_cast<int64_t>(std::floor(py / kCell))};
}

// Cell 2 has its centre at 160. The row offset is in cells, so 0.25 moves the point 16 pixels down
// the map.
MapPoint centreOf(const MapCell& c, double rowOffset = 0) {
    return {static_cast<double>(c.x) * kCell + kCell / 2,
            (static_cast<double>(c.y) + rowOffset) * kCell + kCell / 2};
}

// Squared, so that callers compare it with a squared reach and need no root.
double dist2(const MapPoint& a, const MapPoint& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

int facingOf(double dx, double dy) { return returnTheWayByPoint(dx, dy); }

// Free for the joystick: inside the map and not blocked by its grid.
bool joystickFree(const MapCell& c) {
    // A map without a header counts as blocked everywhere. The bounds are checked before the grid
    // is asked, so it is not queried for a cell outside the map.
    const Map_Info_Data* header = Map_Info_System().find(GameScene_GetNowMapID());
    if (!header || c.x < 0 || c.y < 0 || c.x >= header->Width || c.y >= header->Height)
        return false;
    return Map_IsAbleMove(static_cast<int>(c.x), static_cast<int>(c.y));
}

void removeMoveMarker() {
    engine::Node* bar = worldStateHooks().skillBarNode();
    if (!bar) return;
    if (engine::Node* marker = bar->getChildByTag(kMoveMarkerTag)) marker->removeFromParent();
}

// Puts the actor's node (and its stand-in label while shown) where its point is; the depth
// follows a change of y only.
bool place(const ActorKey& key, Actor_Data& a) {
    // An actor that has not moved costs one comparison. L_PointPos is the point the node was last
    // placed at, so setting it to another value forces a new placement.
    if (*a.PointPos == a.L_PointPos) return false;
    const bool yChanged = a.PointPos->y != a.L_PointPos.y;
    const engine::Vec2 at = mapPixelToMapNode(
        {static_cast<float>(a.PointPos->x), static_cast<float>(a.PointPos->y)});
    if (a.Sender) a.Sender->setPosition(at);
    if (a.V_Sender && a.V_Sender->isVisible()) a.V_Sender->setPosition(at);
    if (yChanged) Player_UpdateDepth(key);
    a.L_PointPos = *a.PointPos;
    return true;
}

void openNpcsNear(const MapCell& cell) {
    std::vector<ActorKey> near;
    for (const auto& [key, data] : Player_GetAllPlayers()) {
        if (data->Type != kActorNPC) continue;
        const int64_t d =
            std::llabs(data->LogicPos->x - cell.x) + std::llabs(data->LogicPos->y - cell.y);
        if (d <= kTalkReach) near.push_back(key);
    }
    // The clicks may change the registry; they run on the keys gathered first.
    for (const ActorKey& key : near) NPC_ClickEvent(key, true);
}

// The main role reaches the centre of its target cell: the top of its stack decides.
void arrive(const ActorKey& id, Actor_Data& a, const MapPoint& c) {
    *a.LogicPos = *a.TagLogicPos;
    // Handles one entry per call. An action entry leaves MoveAction at 1 and the target cell as it
    // is, so, if the action itself changes nothing, the next call arrives here again and takes the
    // following entry; the walk ends once the stack is empty.
    WayStack& stack = *a.A_Star;
    if (stack.empty()) {
        *a.PointPos = c;
        a.MoveAction = 0;
        if (a.ActionLevel == 6) {
            a.ActionLevel = 7;
            // While Get_game_PushBar() holds, the record still goes to level 7, but no redraw is
            // asked for here.
            if (!Get_game_PushBar()) Player_setActionState(id, 7);
        }
        removeMoveMarker();
    } else {
        const MapCell top = stack.back();
        if (top.x >= 0) {
            *a.PointPos = c;
            *a.TagLogicPos = top;
            stack.pop_back();
        } else {
            // Popped before the action runs: the action may lay a new path on this stack, and a
            // later pop would take an entry of that path. The switch reads the copy in top.
            stack.pop_back();
            switch (top.x) {
            case kArrivalAction:
                AstarOrNot = true;
                openNpcsNear(*a.LogicPos);
                break;
            case kCastAction:
                actorHooks().cast(top.y);
                break;
            case kFaceAction:
                Player_SetFaceToFace(id, faceActionTarget(top.y));
                break;
            case kAutoFightAction:
                actorHooks().questAutoFight(true, 1, top.y);
                break;
            case kDigAction:
                actorHooks().treasureDig();
                break;
            default:
                engine::logWarn(kTag, "action ", top.x, " on the stack of ", id, " dropped");
                break;
            }
        }
    }
    // The action may have removed the role.
    if (const Actor_Data* still = Player_GetPlayers(id)) {
        // Sends the new target cell, or the unchanged one at the end of a walk. The record is
        // looked up again because the reference may no longer be valid.
        SendMainRolePos(still->TagLogicPos->x, still->TagLogicPos->y);
    }
}

// An actor other than the main role, one step of its path.
bool stepOther(const ActorKey& key, Actor_Data& a, double k) {
    const MapPoint c = centreOf(*a.TagLogicPos, waypointRowOffset(key));
    const double reach = a.RunSpeed * k;
    // The centre counts as reached when it is within the reach, so the actor is set on it instead
    // of stepping past.
    if (dist2(*a.PointPos, c) <= reach * reach) {
        WayStack& stack = *a.A_Star;
        if (stack.empty()) {
            *a.PointPos = c;
            *a.LogicPos = *a.TagLogicPos;
            a.MoveAction = 0;
            forgetWaypointOffset(key);
            if (a.ActionLevel == 6) {
                a.ActionLevel = 7;
                Player_setActionState(key, 7);
            }
        } else if (stack.back().x < 0) {
            // Actions are meant for the main role; for other actors they are dropped unperformed,
            // one per call.
            stack.pop_back();
        } else {
            *a.PointPos = c;
            *a.LogicPos = *a.TagLogicPos;
            *a.TagLogicPos = stack.back();
            stack.pop_back();
            // LogicPos is now the cell just reached and TagLogicPos the next one, so their
            // difference gives the new facing.
            Player_setActionState(key, 6,
                                  facingOf(static_cast<double>(a.TagLogicPos->x - a.LogicPos->x),
                                           static_cast<double>(a.TagLogicPos->y - a.LogicPos->y)));
        }
        actorHooks().endQuestMarks();
        return true;
    }
    // Comes after the arrival check: a stunned actor is not moved toward its target, but one
    // already there still arrives.
    if (a.ActionLevel < 6 || a.Stun != 0) return false;
    const MapPoint from = *a.PointPos;
    *a.PointPos = stepToward(from, c, a.RunSpeed * a.ActionSpeed * k);
    // The facing follows the step really made, not the line to the target.
    Player_setActionState(key, 6, facingOf(a.PointPos->x - from.x, a.PointPos->y - from.y));
    return true;
}

}  // namespace

MapPoint stepToward(MapPoint p, MapPoint c, double s) {
    double dx = c.x - p.x;
    const double dy = c.y - p.y;
    // Avoids a division by 0. The angle is then a little off the vertical: with dy 40 and s 5, x
    // drifts by about 0.125 and y moves by almost 5.
    if (dx == 0) dx = 1;
    const double theta = std::atan(dy / dx);
    // The arctangent loses the direction, so the sizes are taken absolute and get the signs of dx
    // and dy. From (0, 0) to (30, 40) with s 5 the step is (3, 4). Nothing here stops at the
    // target; callers test the distance first.
    p.x += std::copysign(std::fabs(s * std::cos(theta)), dx);
    if (dy != 0) p.y += std::copysign(std::fabs(s * std::sin(theta)), dy);
    return p;
}

void Main_Player_Move(Actor_Data* role, int, double k) {
    if (!role) return;
    Actor_Data& a = *role;
    // A copy, because an action on arrival may remove the role together with its record, and the
    // key is still needed afterwards.
    const ActorKey id = a.id;
    // During loading the level is written straight to 7, without a redraw, and neither joystick
    // nor path moves the role.
    if (Is_Loading_2()) {
        a.ActionLevel = 7;
        return;
    }
    if ((a.ActionLevel != 6 && a.ActionLevel != 7) || a.Stun != 0 || a.LimiteMove != 0 ||
        Get_FULLSCREEN_UI_OPEN_MODE())
        return;

    const MapPoint dir = *a.RunDir;
    // The joystick goes before the path: while it is pushed and not locked, the path part below is
    // not reached.
    if ((dir.x != 0 || dir.y != 0) && !a.RunLock) {
        const MapPoint old = *a.PointPos;
        MapPoint next{old.x + dir.x * a.RunSpeed * k, old.y + dir.y * a.RunSpeed * k};
        // Slides along obstacles: if the diagonal step is blocked, the sideways part alone is
        // tried, then the vertical part alone. Only when all three cells are blocked does the role
        // stop.
        if (!joystickFree(cellOf(next.x, next.y))) {
            if (joystickFree(cellOf(next.x, old.y))) {
                next.y = old.y;
            } else if (joystickFree(cellOf(old.x, next.y))) {
                next.x = old.x;
            } else {
                if (a.ActionLevel == 6) a.ActionLevel = 7;
                *a.LogicPos = cellOf(old.x, old.y);
                *a.TagLogicPos = *a.LogicPos;
                a.MoveAction = 0;
                Player_setActionState(id, 7);
                return;
            }
        }
        Player_setActionState(id, 6, facingOf(dir.x, dir.y));
        *a.PointPos = next;
        *a.LogicPos = cellOf(next.x, next.y);
        *a.TagLogicPos = *a.LogicPos;
        // Lets the path part take over when the stick is released: the role walks on to the centre
        // of its present cell. At pixel (130, 70) that is cell (2, 1) with its centre at (160,
        // 96).
        a.MoveAction = 1;
        SendMainRolePos(a.LogicPos->x, a.LogicPos->y);
        return;
    }

    if (a.MoveAction != 1) return;
    const MapPoint c = centreOf(*a.TagLogicPos);
    const double s = a.RunSpeed * a.ActionSpeed * k;
    // The same length s serves as the reach and as the step, so a step that would pass the centre
    // becomes an arrival instead.
    if (dist2(*a.PointPos, c) <= s * s) {
        arrive(id, a, c);
        return;
    }
    // The next entry is the arrival action, so this is the last stretch; the flag is raised
    // already on the way.
    if (!a.A_Star->empty() && a.A_Star->back() == MapCell{kArrivalAction, kArrivalAction})
        AstarOrNot = true;
    Player_setActionState(id, 6, facingOf(c.x - a.PointPos->x, c.y - a.PointPos->y));
    *a.PointPos = stepToward(*a.PointPos, c, s);
}

void Player_Render(engine::Vec2, int, double k) {
    PassState& s = pass();
    ++s.calls;
    s.factorSum += k;
    const ActorKey main = Player_GetMainRole();
    // The first call of each pair only places the main role, which keeps its node following it
    // even when a capped pass has not got round to it.
    if (s.calls == 1) {
        if (Actor_Data* role = Player_GetPlayers(main)) place(main, *role);
        return;
    }
    s.calls = 0;
    // Covers both calls of the pair, so the others lose no time: two calls with k = 1 give one
    // step with factor 2.
    const double factor = s.factorSum;
    s.factorSum = 0;
    ++s.fullPasses;
    // Every fifth full pass, which is every tenth call.
    if (s.fullPasses % kFullPassesPerReach == 0) Player_bReachNpc();

    const ActorTable& table = Player_GetAllPlayers();
    const size_t n = table.size();
    s.stats = {};
    s.stats.fullPasses = s.fullPasses;
    if (n == 0) return;
    // The registry may have shrunk since the cursor was stored.
    if (s.cursor >= n) s.cursor = 0;

    // The keys first: stepping may create or remove actors (an arrival opens an NPC).
    std::vector<ActorKey> order;
    order.reserve(n);
    for (const auto& entry : table) order.push_back(entry.first);

    int counted = 0;
    std::optional<size_t> stoppedAt;
    for (size_t i = 0; i < n; ++i) {
        const size_t at = (s.cursor + i) % n;
        // Looked up afresh, since an earlier step in this loop may have removed the actor.
        Actor_Data* a = Player_GetPlayers(order[at]);
        if (!a) continue;
        if (a->Type == kActorItem) {
            // A drop lies still, so it is placed once. The impossible last point makes place() see
            // a change even if the drop's point equals the stored one.
            if (!a->Item_4_Spe_BeenSet) {
                a->Item_4_Spe_BeenSet = true;
                a->L_PointPos = {-1, -1};
                place(order[at], *a);
            }
            continue;
        }
        if (stoppedAt) continue;
        // The actor that reaches the limit is not handled but starts the next pass: with a limit
        // of 3, two are handled and the third waits. The loop runs on instead of breaking so that
        // new drops further along still get placed; they do not count toward the limit.
        if (++counted >= kRenderPassLimit) {
            stoppedAt = at;
            continue;
        }
        ++s.stats.handled;
        const ActorKey& key = order[at];
        // The main role is left out because Main_Player_Move steps it; here it is only placed.
        if (key != main && a->MoveAction == 1 && stepOther(key, *a, factor)) {
            ++s.stats.stepped;
            Actor_CellChanged(key);
        }
        if (Actor_Data* still = Player_GetPlayers(key); still && place(key, *still))
            ++s.stats.placed;
    }
    // A pass that got through the whole registry keeps its old starting place.
    if (stoppedAt) s.cursor = *stoppedAt;
}

void Player_setActionState(const ActorKey& id, std::optional<int> level, std::optional<int> face) {
    Actor_Data* a = Player_GetPlayers(id);
    if (!a || a->Type == kActorItem) return;
    if (level) a->ActionLevel = *level;
    // Brings any number into 0 to 7: -1 becomes 7 and 9 becomes 1. The inner + 8 is needed because
    // % keeps the sign in C++.
    if (face) a->FaceTo = ((*face % 8) + 8) % 8;
    // Calling this each frame with the same level and facing is cheap, as a redraw is requested
    // only on a difference from the last drawn values.
    if (a->Last_ActionLevel != a->ActionLevel || a->Last_FaceTo != a->FaceTo) Player_Update(id);
}

void Player_SetFaceToFace(const std::optional<ActorKey>& id, const std::optional<ActorKey>& other) {
    if (!other) {
        engine::logDebug(kTag, "no actor to face");
        return;
    }
    const ActorKey ownKey = id.value_or(Player_GetMainRole());
    const Actor_Data* own = Player_GetPlayers(ownKey);
    const Actor_Data* target = Player_GetPlayers(*other);
    if (!own || !target) return;
    Player_SetFaceTo(ownKey, returnTheWayByPoint(target->PointPos->x - own->PointPos->x,
                                                 target->PointPos->y - own->PointPos->y));
}

void collectAward(std::optional<int> trigger) {
    // Only the presence of a value counts; the value itself is not read.
    if (!trigger) return;
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    // Indexed by category 1 to 7; index 0 stays empty. Gathering the keys first means that the
    // registry is not being iterated while the pick-up hook runs.
    std::array<std::vector<ActorKey>, 8> groups;
    for (const auto& [key, data] : Player_GetAllPlayers()) {
        if (data->Type != kActorItem) continue;
        const int64_t d = std::llabs(data->LogicPos->x - role->LogicPos->x) +
                          std::llabs(data->LogicPos->y - role->LogicPos->y);
        // Leaves the role's own cell and its four direct neighbours; a diagonal neighbour has
        // distance 2 and is passed over.
        if (d >= 2) continue;
        const std::optional<ItemTemplateLook> item = actorHooks().itemTemplate(data->TableModelID);
        // An item without a template gets category 0 and is skipped by the range check.
        const int64_t category = item ? item->Proptypeselection : 0;
        if (category < 1 || category > 7) continue;
        groups[static_cast<size_t>(category)].push_back(key);
    }
    for (int64_t category : kPickOrder) {
        for (const ActorKey& key : groups[static_cast<size_t>(category)]) {
            actorHooks().pickUpDrop(key);
        }
    }
}

void Player_bReachNpc() {
    const int mapId = GameScene_GetNowMapID();
    for (int m : kNoReachMaps) {
        if (m == mapId) return;
    }
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    engine::Node* bar = worldStateHooks().skillBarNode();
    auto show = [bar](int tag, bool visible) {
        if (!bar) return;
        if (engine::Node* w = FindWidByTag(bar, tag)) w->setVisible(visible);
    };
    const bool city = worldHudHooks().uiType(mapId) == kCityHud;
    PassState& s = pass();
    std::vector<std::pair<ActorKey, const Actor_Data*>> npcs;
    for (const auto& [key, data] : Player_GetAllPlayers()) {
        const std::string& text = key.text();
        // The key's text up to the first dash decides, so "NPC-12" counts; a key without a dash is
        // compared whole.
        if (text.substr(0, text.find('-')) != "NPC") continue;
        npcs.emplace_back(key, data.get());
    }
    for (const auto& [key, npc] : npcs) {
        // Here the diagonal cells count too: the 3 by 3 block around the role, unlike the column
        // plus row distance of openNpcsNear.
        const bool near = std::llabs(role->LogicPos->x - npc->LogicPos->x) <= 1 &&
                          std::llabs(role->LogicPos->y - npc->LogicPos->y) <= 1;
        if (near) {
            s.near = true;
            actorHooks().npcTouched(npc->TableModelID, key);
            // With a quest dialog open, the attack button is hidden and the search goes on;
            // otherwise the first near NPC settles the buttons and ends the check.
            if (actorHooks().questDialogOpen()) {
                show(kReachAttackTag, false);
                continue;
            }
            if (city) {
                show(kReachNpcTag, true);
                show(kReachAttackTag, false);
            }
            actorHooks().storyNpcReach();
            return;
        }
        // Tells a role that has just walked away from one that was far already. The flag outlives
        // the call, so the skill buttons outside a city come back on that change only, not on each
        // check.
        const bool wasNear = s.near;
        s.near = false;
        if (city) {
            show(kReachAttackTag, false);
            show(kReachNpcTag, false);
            continue;
        }
        show(kReachAttackTag, true);
        if (wasNear) {
            show(kReachSwipeTag, true);
            show(kReachExtraTag, true);
            show(kReachNpcTag, false);
            actorHooks().skillBar(true);
            actorHooks().bondSkillButton(std::nullopt, true);
        }
    }
}

bool reachNpcNear() { return pass().near; }

const RenderPassStats& renderPassStats() { return pass().stats; }

void resetActorPass() { pass() = {}; }

}  // namespace client
