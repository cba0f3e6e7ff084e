/*
 * Turns a skill's row key into a cast and keeps the state around it: the selected target, the
 * aimed cell, the ground marker and the target swipe. SendUseSkill checks mana and action level,
 * lets the row's TargetType settle target, cell and direction, then sends the request and starts
 * the cast on the role. A skill out of reach may instead queue itself behind one step of walking.
 * The aim pads and the marker fill in the cell that a ground skill reads, and the swipe picks the
 * target that the enemy skills read. All of it lives in one state object, which resetSkillCasting
 * clears except for the bar's hooks.
 */
#include "client/skills/SkillCast.h"

#include <cmath>
#include <limits>
#include <string>

#include "about_fight.pb.h"
#include "client/effects/ActorAnimation.h"
#include "client/effects/SceneEffects.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/mapgrid/CellSets.h"
#include "client/mapgrid/MapHeader.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillTable.h"
#include "client/story/StoryCalls.h"
#include "client/world/ActorChecks.h"
#include "client/world/ActorPass.h"
#include "client/world/Actors.h"
#include "client/world/AttackDirection.h"
#include "client/world/GameScene.h"
#include "client/world/HudHooks.h"
#include "client/world/MapLoad.h"
#include "client/world/MapRules.h"
#include "client/world/Movement.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/SkillCast.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "SkillCast";

constexpr int kMsgNoMana = 200002;
constexpr int kMsgNoEnemy = 200039;
constexpr int kMsgNoPlayer = 200040;
constexpr int kMsgSelf = 200038;
constexpr int kMsgNoRecord = 200045;
constexpr int kMsgMapForbidsPk = 200027;
constexpr int kMsgRoleOnSafeCell = 200043;
constexpr int kMsgTargetOnSafeCell = 200042;
constexpr int kMsgNotHostile = 200028;
constexpr int kMsgBlocked = 2006;
constexpr int kMsgOutOfRange = 2007;
constexpr int kMsgCycled = 380196;
constexpr int kMsgNoCandidate = 380197;

constexpr int kCellPixels = 64;
// The list of recent casts holds at most this many; the oldest entry goes first.
constexpr size_t kKeptCasts = 64;
// Monsters of every kind but 0 rank behind all normal ones when cycling.
constexpr int64_t kSpecialKindRank = 10000;
// The label over a selected monster of a special kind.
constexpr int kLabelFontSize = 18;
constexpr float kLabelAboveBody = 25;
constexpr int kLabelZOrder = 10;
// The ground marker: the range ring and the aim sprite, both half transparent.
constexpr int kMarkerOpacity = 150;
constexpr double kMarkerPicture = 320;
// Long enough to count as endless: the marker is meant to stay until HideSkillArea removes it.
constexpr double kMarkerSeconds = 999999999;
constexpr float kAimSpriteX = 53, kAimSpriteY = 92;
// The aim pads read the cell under a finger raised by this much.
constexpr float kAimRaise = 32;

// One finger's gesture over the swipe area. startY stays empty until the first move, and switched
// limits the gesture to one change of target.
struct Swipe {
    bool active = false;
    std::optional<float> startY;
    bool switched = false;
};

struct State {
    ActorKey selected = kNoSelectedTar;
    std::vector<int64_t> casts;
    std::optional<MapCell> aimed;
    std::optional<int> marker;
    engine::NodeHandle aimSprite;
    bool aimedCast = false;
    Swipe swipe;
    SkillBarCastHooks barHooks;
};

State& state() {
    static State s;
    return s;
}

// Direction 0 points to the row above (y - 1) and the numbers go clockwise, so 2 is to the right
// and 4 down. The double modulo keeps any value in range: -1 becomes 7, up and to the left.
MapCell stepOf(int direction) {
    static constexpr MapCell kSteps[8] = {{0, -1}, {1, -1}, {1, 0},  {1, 1},
                                          {0, 1},  {-1, 1}, {-1, 0}, {-1, -1}};
    return kSteps[((direction % 8) + 8) % 8];
}

MapCell ahead(MapCell from, int direction, int64_t steps = 1) {
    const MapCell s = stepOf(direction);
    return {from.x + s.x * steps, from.y + s.y * steps};
}

// Steps along the axes, so a diagonal neighbour is 2 away, not 1.
int64_t manhattan(MapCell a, MapCell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

// The squared straight-line distance of two cells.
double cellDistance2(MapCell a, MapCell b) {
    const double dx = static_cast<double>(a.x - b.x), dy = static_cast<double>(a.y - b.y);
    return dx * dx + dy * dy;
}

// Player_CheckIsLife on a record at hand: alive without Attribute or HP, or with HP above 0.
bool alive(const Actor_Data& a) { return !a.Attribute || !a.Attribute->HP || *a.Attribute->HP > 0; }

// Kinds 0 and 3 carry no label; a monster without a kind counts as kind 0.
bool isMonsterWithLabel(const Actor_Data* a) {
    if (!a || a->Type != kActorMonster || !a->Attribute) return false;
    const int64_t kind = a->Attribute->Type.value_or(0);
    return kind != 0 && kind != 3;
}

// Cells are stored by index, which depends on the map's width; without the map's data or a set the
// answer is no.
bool cellInSet(const Map_Cell_Set* set, MapCell cell) {
    const Map_Info_Data* info = Map_Info_System().find(GameScene_GetNowMapID());
    if (!info || !set) return false;
    return set->has(static_cast<double>(mapCellIndex(cell.x, cell.y, info->Width)),
                    info->cellCount());
}

bool onSafeCell(MapCell cell) {
    return cellInSet(Map_Safe_System().find(GameScene_GetNowMapID()), cell);
}

// Without map or way data the cell counts as free.
bool blockedCell(MapCell cell) {
    const Map_Info_Data* info = Map_Info_System().find(GameScene_GetNowMapID());
    const Map_Way_Data* way = Map_Way_System().find(GameScene_GetNowMapID());
    return info && way && way->blocked(cell.x, cell.y, info->Width);
}

bool hostile(const ActorKey& key) { return worldHudHooks().playerRelation(key); }

// One search of the actor table against the hostility rule, which may index the table's names
// meanwhile.
struct HostilityScan {
    // Opening and closing are tied to the object's lifetime, so the closing call comes however the
    // search block is left. It is not copyable, as a copy would close the scan a second time.
    HostilityScan() { worldHudHooks().relationScan(true); }
    ~HostilityScan() { worldHudHooks().relationScan(false); }
    HostilityScan(const HostilityScan&) = delete;
    HostilityScan& operator=(const HostilityScan&) = delete;
};
bool hostileWithInfo(const ActorKey& key) { return worldHudHooks().playerRelationWithInfo(key); }

// The text of 380196 with the name put in the place of its placeholder, escaped so that a
// player's name can never open markup of its own.
std::string cycledText(const std::string& name) {
    const SysMsgRow* row = findSysMsgRow(kMsgCycled);
    std::string text = row ? row->CONTENT : std::string();
    const std::string escaped = RichText_Escape(name);
    // Only the first placeholder is replaced, and a missing message row gives an empty text.
    if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, escaped);
    return text;
}

// One cast being resolved.
struct Cast {
    // The row and the role are references, so a Cast must not outlive the call that made it. A
    // chase therefore queues the row key instead of this object.
    const DataRow& row;
    int64_t rowKey;
    Actor_Data& role;
    ActorKey target;
    MapCell cell;
    int direction = 0;
};

enum class Go { On, Stop };

MapCell cellOf(const Actor_Data& a) { return a.LogicPos ? *a.LogicPos : MapCell{}; }

// Whether the main role may hit the target actor here, with the refusal's message.
Go attackPermission(const Cast& c, const ActorKey& target) {
    // The order decides which message is seen when several refusals apply: the role itself, a
    // missing record, hostility, the map, then the two safe cells.
    if (target == c.role.id) {
        pushMsg(kMsgSelf);
        return Go::Stop;
    }
    const Actor_Data* t = Player_GetPlayers(target);
    if (!t) {
        pushMsg(kMsgNoRecord);
        return Go::Stop;
    }
    // Hostility, map and safe-cell rules apply to players; any other kind of actor passes from
    // here.
    if (t->Type != kActorPlayer) return Go::On;
    if (!hostile(target)) {
        pushMsg(kMsgNotHostile);
        return Go::Stop;
    }
    if (!CheckMap_PK()) {
        pushMsg(kMsgMapForbidsPk);
        return Go::Stop;
    }
    if (onSafeCell(cellOf(c.role))) {
        pushMsg(kMsgRoleOnSafeCell);
        return Go::Stop;
    }
    if (onSafeCell(cellOf(*t))) {
        pushMsg(kMsgTargetOnSafeCell);
        return Go::Stop;
    }
    return Go::On;
}

// Within MaxDis the role turns to the target and casts; out of range it walks straight
// towards it when the skill pursues, casting at once when no step waits (one step at most,
// blocked, or the role may not move), else queueing a turn and the cast behind the next step.
Go rangeAndChase(const Cast& c, const ActorKey& target) {
    const Actor_Data* t = Player_GetPlayers(target);
    if (!t) return Go::Stop;
    // The old path is dropped first, even when the target is in reach, so an earlier walk does not
    // carry on under the cast.
    c.role.A_Star->clear();
    const MapCell to = cellOf(*t);
    // Reach is counted in steps along the axes: with MaxDis 3 a target 2 right and 2 down is 4
    // away and out of range.
    if (c.row.integer("MaxDis") >= manhattan(cellOf(c.role), to)) {
        Player_SetFaceToFace(c.role.id, target);
        return Go::On;
    }
    if (c.row.integer("Whethertopursue") == 0) {
        pushMsg(kMsgOutOfRange);
        return Go::Stop;
    }
    Player_RunTo(c.role.id, to.x, to.y, false, false);
    WayStack& way = *c.role.A_Star;
    if (way.empty()) return Go::On;
    // The path is a stack with the next step at its back. That step is copied out before the
    // assign, which replaces the contents it came from.
    const MapCell next = way.back();
    // The path is cut to a single step, so the queued cast tests the distance again after each
    // cell and follows a target that moves.
    way.assign(1, next);
    // The turn is queued before the cast so that the role faces the target when the cast runs.
    Player_Action_List_Face(c.role.id, target);
    Player_Action_List(c.role.id, kCastAction, c.rowKey);
    return Go::Stop;
}

// Null, dead actors and NPCs do not count as a selection, which sends the callers to their own
// search or fallback.
bool selectable(const Actor_Data* a) {
    return a && Player_CheckIsLife(a->id) && a->Type != kActorNPC;
}

Go resolveEnemy(Cast& c) {
    // With SelectedTargetType 1 the skill accepts players alone: a selected monster is refused,
    // and the search passes over everyone else.
    const bool playersOnly = c.row.integer("SelectedTargetType") == 1;
    const ActorKey selectedKey = GetNowSelectedTar();
    const Actor_Data* selected = Player_GetPlayers(selectedKey);
    std::optional<ActorKey> target;
    if (selectable(selected)) {
        if (selected->Type != kActorPlayer && playersOnly) {
            pushMsg(kMsgNoPlayer);
            return Go::Stop;
        }
        // Stops without a message of its own here; the check used is the variant that reports by
        // itself, unlike the plain one in the search below.
        if (!hostileWithInfo(selectedKey)) return Go::Stop;
        target = selectedKey;
    } else {
        const MapCell from = cellOf(c.role);
        const double reach = static_cast<double>(c.row.integer("MaxDis"));
        // The search compares squared straight-line distances, strictly below the bound. With
        // MaxDis 3 the bound is 9: an actor at offset (2, 2) has 8 and is found, one at (3, 0) has
        // 9 and is not. A reach of 0 gives -1, which nothing passes.
        const double bound = reach > 0 ? reach * reach : -1;
        double best = std::numeric_limits<double>::infinity();
        {
            const HostilityScan scan;
            for (const auto& [key, actor] : Player_GetAllPlayers()) {
                if (actor.get() == &c.role || (playersOnly && actor->Type != kActorPlayer))
                    continue;
                const double d = cellDistance2(from, cellOf(*actor));
                // The distance tests come first, so the hostility rule is asked just for actors
                // nearer than the best so far.
                if (d >= bound || d >= best || !alive(*actor) || !hostile(key)) continue;
                best = d;
                target = key;
            }
        }
        if (!target) {
            pushMsg(playersOnly ? kMsgNoPlayer : kMsgNoEnemy);
            return Go::Stop;
        }
        // The found actor becomes the selection before the checks below, so it stays selected even
        // when this cast is refused or has to walk first.
        SetNowSelectedTar(*target);
    }
    // Permission comes before the chase; otherwise the role would start walking towards a target
    // it may not hit.
    if (attackPermission(c, *target) == Go::Stop) return Go::Stop;
    if (rangeAndChase(c, *target) == Go::Stop) return Go::Stop;
    // Read again after the turn or the walk, so that the cell sent is the one the target stands on
    // now.
    const Actor_Data* t = Player_GetPlayers(*target);
    if (!t) return Go::Stop;
    c.target = *target;
    c.cell = cellOf(*t);
    const MapCell from = cellOf(c.role);
    c.direction = returnTheWayByPoint(static_cast<double>(c.cell.x - from.x),
                                      static_cast<double>(c.cell.y - from.y));
    return Go::On;
}

Go resolveEnemyOrGround(Cast& c) {
    const ActorKey selectedKey = GetNowSelectedTar();
    const Actor_Data* selected = Player_GetPlayers(selectedKey);
    if (selected && selected != &c.role && selectable(selected)) {
        // A selected monster goes through range and chase; a selected player must be hostile and
        // is not tested for distance here.
        if (selected->Type != kActorPlayer) {
            if (rangeAndChase(c, selectedKey) == Go::Stop) return Go::Stop;
        } else if (!hostileWithInfo(selectedKey)) {
            return Go::Stop;
        }
        c.target = selectedKey;
    } else {
        const MapPoint from = *c.role.PointPos;
        // This search measures in map pixels between the actors' points, not in cells. MinDis 1
        // and MaxDis 5 give 64 and 320 pixels, so a squared distance has to lie between 4096 and
        // 102400, both ends excluded.
        const double minPx = static_cast<double>(c.row.integer("MinDis") * kCellPixels);
        const double maxPx = static_cast<double>(c.row.integer("MaxDis") * kCellPixels);
        // Compared squared; a negative lower bound lets every distance pass, an upper bound of
        // 0 or less none.
        const double lo = minPx >= 0 ? minPx * minPx : -1, hi = maxPx > 0 ? maxPx * maxPx : -1;
        double best = std::numeric_limits<double>::infinity();
        std::optional<ActorKey> found;
        {
            const HostilityScan scan;
            for (const auto& [key, actor] : Player_GetAllPlayers()) {
                // Types from kActorItem upwards are not candidates.
                if (actor.get() == &c.role || actor->Type >= kActorItem) continue;
                const double dx = actor->PointPos->x - from.x, dy = actor->PointPos->y - from.y;
                const double d = dx * dx + dy * dy;
                if (d <= lo || d >= hi || d >= best || !alive(*actor) || !hostile(key)) {
                    continue;
                }
                best = d;
                found = key;
            }
        }
        if (found) {
            SetNowSelectedTar(*found);
            c.target = *found;
        }
    }
    c.direction = c.role.FaceTo;
    // The target starts out as the role, so this still holds when nothing was selected or found:
    // the skill then goes to the cell in front, without the permission check, which refuses the
    // role as a target.
    if (c.target == c.role.id) {
        c.cell = ahead(cellOf(c.role), c.role.FaceTo);
        return Go::On;
    }
    const Actor_Data* t = Player_GetPlayers(c.target);
    if (!t) return Go::Stop;
    c.cell = cellOf(*t);
    return attackPermission(c, c.target);
}

Go resolveDirection(Cast& c) {
    const ActorKey selectedKey = GetNowSelectedTar();
    const Actor_Data* selected = Player_GetPlayers(selectedKey);
    // Without a living target other than the role, the direction is derived from the current
    // facing; with one, the role turns to it and its new facing is used.
    if (!selected || selected == &c.role || !Player_CheckIsLife(selectedKey)) {
        c.direction = Player_FindAbleWayToAttack_Normal(c.role.FaceTo);
    } else {
        if (rangeAndChase(c, selectedKey) == Go::Stop) return Go::Stop;
        Player_SetFaceToFace(c.role.id, selectedKey);
        c.direction = c.role.FaceTo;
    }
    // The -1 marks a cast without a cell: SendUseSkill then sends the direction settled here
    // instead of computing one from the cell.
    c.cell = {-1, -1};
    return Go::On;
}

// The last walkable cell of the line MinDis .. MaxDis - 1 ahead; the role's cell when the first
// is blocked or the range is empty.
MapCell lineWalk(const Cast& c) {
    const MapCell from = cellOf(c.role);
    MapCell last = from;
    // MaxDis itself is not reached. Facing right with MinDis 1 and MaxDis 4, the cells 1, 2 and 3
    // ahead are tested; if the third is blocked the result is the second, and nothing behind an
    // obstacle is considered.
    for (int64_t i = c.row.integer("MinDis"); i < c.row.integer("MaxDis"); ++i) {
        const MapCell at = ahead(from, c.role.FaceTo, i);
        if (!Map_IsAbleMove(static_cast<int>(at.x), static_cast<int>(at.y))) break;
        last = at;
    }
    return last;
}

// Fills in target, cell and direction by the row's TargetType. What a case leaves alone keeps the
// values SendUseSkill put in: the role as target, its own cell and direction 0, which is also what
// an unlisted type casts with.
Go resolve(Cast& c) {
    switch (c.row.integer("TargetType")) {
        case kTargetSelf: c.direction = c.role.FaceTo; return Go::On;
        case kTargetEnemy: return resolveEnemy(c);
        case kTargetLine:
            c.direction = c.role.FaceTo;
            c.cell = lineWalk(c);
            return Go::On;
        case kTargetGround:
            // The aimed cell outlives the marker, as HideSkillArea leaves it in place; the next
            // ShowSkillArea clears it. Without one the skill goes two cells ahead.
            if (state().aimed) {
                c.cell = *state().aimed;
            } else {
                c.direction = c.role.FaceTo;
                c.cell = ahead(cellOf(c.role), c.role.FaceTo, 2);
            }
            // Applies to the aimed cell as well as to the default one, since a finger can point at
            // any cell.
            if (blockedCell(c.cell)) {
                pushMsg(kMsgBlocked);
                return Go::Stop;
            }
            return Go::On;
        case kTargetAhead:
            c.direction = c.role.FaceTo;
            c.cell = ahead(cellOf(c.role), c.role.FaceTo);
            return Go::On;
        case kTargetEnemyOrGround: return resolveEnemyOrGround(c);
        case kTargetDirection: return resolveDirection(c);
        default: return Go::On;
    }
}

void removeLabel(Actor_Data* a) {
    if (!isMonsterWithLabel(a) || !a->Sender) return;
    if (engine::Node* label = a->Sender->getChildByTag(kTargetLabelTag)) label->removeFromParent();
}

void addLabel(Actor_Data* a) {
    // The test for an existing child keeps a monster from getting two labels; removeLabel takes
    // off just one.
    if (!isMonsterWithLabel(a) || !a->Sender || a->Sender->getChildByTag(kTargetLabelTag)) return;
    const std::string text = "LV." + std::to_string(a->Attribute->Level) + "  " + a->Name;
    engine::Ref<engine::Text> label = engine::Text::create(text, "Arial", kLabelFontSize);
    label->setTextColor({255, 0, 0, 255});
    label->setTag(kTargetLabelTag);
    // The height depends on the body's animation, so the text clears tall and short monsters
    // alike.
    label->setPosition({0, Per_CheckAniHeight(static_cast<int>(a->YiFu_Ani_ID)) + kLabelAboveBody});
    a->Sender->addChild(label.get(), kLabelZOrder);
}

engine::Vec2 rolePoint() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return {};
    return {static_cast<float>(role->PointPos->x), static_cast<float>(role->PointPos->y)};
}

// Position relative to the role, with y turned round because map rows grow downwards and node
// coordinates upwards. With the role at (640, 640), cell (11, 10) gives x = 704 - 640 + 53 = 117
// and y = 640 - 640 - 92 = -92.
engine::Vec2 aimSpritePos(MapCell cell) {
    const engine::Vec2 role = rolePoint();
    return {static_cast<float>(cell.x * kCellPixels) - role.x + kAimSpriteX,
            role.y - static_cast<float>(cell.y * kCellPixels) - kAimSpriteY};
}

// The centre of a node on the screen and half its width.
bool insideCircle(const engine::Node* node, engine::Vec2 point) {
    const engine::Rect box = node->worldBoundingBox();
    const float r = box.size.width / 2;
    const float dx = point.x - (box.minX() + r), dy = point.y - (box.minY() + box.size.height / 2);
    // The radius comes from the width alone, and the corners of the box are outside: on a box 100
    // wide a touch 60 from the centre misses.
    return dx * dx + dy * dy <= r * r;
}

// A node can be flagged visible under a hidden parent, so the whole chain up to the root is
// checked.
bool visibleOnScreen(const engine::Node* node) {
    for (const engine::Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool attackButtonVisible() {
    engine::Node* bar = getMainSkillNode();
    if (!bar) return false;
    engine::Node* button = FindWidByTag(bar, kSkillBarAttackTag);
    return button && visibleOnScreen(button);
}

MapCell cellUnderFinger(engine::Vec2 touch) {
    const engine::Vec2 origin = GameScene_GetRender_Map();
    const float y = touch.y + kAimRaise;
    // Floor, not truncation, so a point left of or above the map gives -1 and not cell 0. With the
    // origin at (0, 0) and a screen height of 640, a touch at (200, 100) is raised to 132 and
    // gives column 3 and row 7 (508 / 64).
    return {static_cast<int64_t>(std::floor((touch.x - origin.x) / kCellPixels)),
            static_cast<int64_t>(
                std::floor((engine::visibleSize().height - y - origin.y) / kCellPixels))};
}

}  // namespace

ActorKey GetNowSelectedTar() { return state().selected; }

void SetNowSelectedTar(const ActorKey& key) {
    const ActorKey old = state().selected;
    // Stored before the redraws, so that whatever asks for the selection during them gets the new
    // one.
    state().selected = key;
    // Removal comes before adding: selecting the same monster again rebuilds its label with the
    // current level, and addLabel would otherwise stop at the old one.
    removeLabel(Player_GetPlayers(old));
    addLabel(Player_GetPlayers(key));
    if (key != kNoSelectedTar) Player_Update(key);
    // Skipped when old and new are the same, as that actor has just been redrawn.
    if (old != kNoSelectedTar && old != key) Player_Update(old);
}

void SendUseSkill(int64_t rowKey) {
    std::vector<int64_t>& casts = state().casts;
    if (casts.size() >= kKeptCasts) casts.erase(casts.begin());
    // Recorded before every check, so usedSkills also holds casts that were refused and keys
    // without a row.
    casts.push_back(rowKey);
    const DataRow* row = skillRowByKey(rowKey);
    if (!row) {
        engine::logWarn(kTag, "no skill row ", rowKey, ": nothing cast");
        return;
    }
    Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return;
    if (role->Attribute->MP < row->integer("ManaCost")) {
        pushMsg(kMsgNoMana);
        return;
    }
    // Ends without a message while the role's action level is below that of a cast.
    if (role->ActionLevel < kCastActionLevel) return;
    // Begins as a cast of the role on itself at its own cell; resolve changes what the skill's
    // kind requires.
    Cast c{*row, rowKey, *role, role->id, cellOf(*role), 0};
    // Stop means either a refusal or a chase that has queued this skill; in both cases nothing is
    // sent now.
    if (resolve(c) == Go::Stop) return;

    const MapCell from = cellOf(*role);
    netData::stFightAttackSkill msg;
    const Actor_Data* target = Player_GetPlayers(c.target);
    // The server is given the temporary id of the target, or 0 when its record is gone.
    msg.set_target(target ? static_cast<uint32_t>(target->TmpId) : 0);
    msg.set_skillid(static_cast<int32_t>(row->integer("nSkillID")));
    msg.set_dstx(static_cast<int32_t>(c.cell.x));
    msg.set_dsty(static_cast<int32_t>(c.cell.y));
    msg.set_dir(c.cell.x == -1 ? c.direction
                               : returnTheWayByPoint(static_cast<double>(c.cell.x - from.x),
                                                     static_cast<double>(c.cell.y - from.y)));
    // In a story instance nothing is sent, yet the cast below still runs on the client.
    if (!IsInJuQingFuBen()) send_msg(make_cmd(7, 8), msg);
    Player_UseSkill(role->id, rowKey, c.target, c.cell.x, c.cell.y, c.direction);
}

const std::vector<int64_t>& usedSkills() { return state().casts; }

void ShowSkillArea(int64_t rowKey) {
    State& s = state();
    // A marker that is already up stays as it is, together with the cell aimed so far.
    if (s.marker) return;
    // Cleared before the type check, so a skill without a marker also drops an old aim.
    s.aimed.reset();
    const DataRow* row = skillRowByKey(rowKey);
    const Actor_Data* role = Player_GetPlayers();
    if (!row || !role || row->integer("TargetType") != kTargetMarker) return;
    // Scale at which half the ring's picture covers the reach: MaxDis 5 is 320 pixels, which gives
    // 1 and a ring scaled 2 wide and 1.5 high, flattened to suit the map's view.
    const double reach = static_cast<double>(row->integer("MaxDis") * kCellPixels) / kMarkerPicture;
    engine::Ref<engine::Sprite> ring = engine::Sprite::create(kSkillAreaImage);
    ring->setOpacity(kMarkerOpacity);
    ring->setScale(static_cast<float>(reach * 2), static_cast<float>(reach * 1.5));
    engine::Ref<engine::Sprite> aim = engine::Sprite::create(kSkillAreaImage);
    aim->setOpacity(kMarkerOpacity);
    aim->setScale(0.4f, 0.3f);
    aim->setPosition(aimSpritePos(ahead(cellOf(*role), role->FaceTo)));
    // Both sprites hang on one holder, so they join the effect and leave with it together.
    engine::Ref<engine::Layout> holder = engine::Layout::create({1, 1});
    holder->addChild(ring.get());
    holder->addChild(aim.get());
    SceneEffectPtr effect = Effect_Static_AddScene({0, 0}, kMarkerSeconds, 0, false, role->id);
    if (!effect || !effect->Sender) return;
    effect->Sender->addChild(holder.get());
    // The id is what HideSkillArea needs to remove the effect, and its presence is what marks the
    // marker as shown.
    s.marker = effect->id;
    s.aimSprite = engine::NodeHandle(aim.get());
}

void UpdateSkillArea(int64_t cellX, int64_t cellY) {
    State& s = state();
    engine::Node* aim = s.aimSprite.get();
    // Without a marker's sprite the aim is not stored either, so moves on a pad before
    // ShowSkillArea have no effect.
    if (!aim) return;
    s.aimed = MapCell{cellX, cellY};
    aim->setPosition(aimSpritePos({cellX, cellY}));
}

void HideSkillArea() {
    State& s = state();
    if (!s.marker) return;
    Effect_Remove(*s.marker);
    s.marker.reset();
    s.aimSprite = engine::NodeHandle();
}

std::optional<int> skillAreaEffect() { return state().marker; }
std::optional<MapCell> aimedCell() { return state().aimed; }

void Cancel_HSS() {
    // The flag falls even without a bar; the mark on the button is then simply not there to
    // remove.
    state().aimedCast = false;
    engine::Node* bar = getMainSkillNode();
    if (!bar) return;
    engine::Node* button = FindWidByTag(bar, kSkillButton2Tag);
    if (!button) return;
    if (engine::Node* mark = button->getChildByTag(kAimMarkTag)) mark->removeFromParent();
}

bool Get_HSS_State() { return state().aimedCast; }

void Try_Use_HSS(int64_t cellX, int64_t cellY) {
    // Set before the cast, because a ground skill reads the aimed cell while it is being resolved.
    state().aimed = MapCell{cellX, cellY};
    if (const std::optional<int64_t> skill = state().barHooks.slotSkill(2)) SendUseSkill(*skill);
}

SkillBarCastHooks& skillBarCastHooks() { return state().barHooks; }

// Steps through candidates by rank and wraps round. With monsters at ranks 2, 5 and 10003 (a
// special one 3 cells away), a selection at 2 moves to 5, then to 10003, then back to 2.
void cycleTargets(CycleKind kind) {
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    const int wanted = kind == CycleKind::Monsters ? kActorMonster : kActorPlayer;
    const MapCell from = cellOf(*role);
    const auto rankOf = [&](const Actor_Data& a) {
        int64_t rank = manhattan(from, cellOf(a));
        if (kind == CycleKind::Monsters && a.Attribute && a.Attribute->Type.value_or(0) != 0) {
            rank += kSpecialKindRank;
        }
        return rank;
    };
    const ActorKey oldKey = GetNowSelectedTar();
    const Actor_Data* old = Player_GetPlayers(oldKey);
    // 0 stands for no usable selection, as when it is dead or of the other kind; the search then
    // takes the lowest rank.
    const int64_t current =
        old && old->Type == wanted && Player_CheckIsLife(oldKey) ? rankOf(*old) : 0;

    const Actor_Data* lowest = nullptr;
    const Actor_Data* next = nullptr;
    int64_t lowestRank = 0, nextRank = 0;
    {
        const HostilityScan scan;
        for (const auto& [key, actor] : Player_GetAllPlayers()) {
            if (actor.get() == role || actor->Type != wanted || !alive(*actor) || !hostile(key)) {
                continue;
            }
            const int64_t rank = rankOf(*actor);
            if (!lowest || rank < lowestRank) {
                lowest = actor.get();
                lowestRank = rank;
            }
            // The comparisons are strict, so among candidates of equal rank the first one met is
            // kept.
            if (current != 0 && rank > current && (!next || rank < nextRank)) {
                next = actor.get();
                nextRank = rank;
            }
        }
    }
    if (!lowest) {
        pushMsg(kMsgNoCandidate);
        return;
    }
    const Actor_Data* choice = next ? next : lowest;
    // Key and name are copied before the selection changes, so the message does not depend on the
    // record after the redraws.
    const ActorKey chosen = choice->id;
    const std::string name = choice->Name;
    SetNowSelectedTar(chosen);
    // With a single candidate the wrap ends on the same actor, and no message appears.
    if (chosen != oldKey) pushMsg(kMsgCycled, cycledText(name));
}

bool targetSwipeBegan(engine::Node* area, const engine::Touch& touch) {
    Swipe& s = state().swipe;
    // Starts from a blank gesture even when the touch is then turned down, so nothing of an
    // earlier swipe carries over.
    s = Swipe{};
    if (!area || !insideCircle(area, touch.location)) return false;
    s.active = true;
    return true;
}

void targetSwipeMoved(const engine::Touch& touch) {
    Swipe& s = state().swipe;
    if (!s.active || s.switched) return;
    // The first move sets the starting height, not the touch-down. From 300, a rise beyond 300 +
    // kSwipeThreshold picks a monster and a drop beyond 300 - kSwipeThreshold a player.
    if (!s.startY) {
        s.startY = touch.location.y;
        return;
    }
    const float moved = touch.location.y - *s.startY;
    if (moved > kSwipeThreshold) {
        s.switched = true;
        cycleTargets(CycleKind::Monsters);
    } else if (moved < -kSwipeThreshold) {
        s.switched = true;
        cycleTargets(CycleKind::Players);
    }
}

void targetSwipeEnded() { state().swipe = Swipe{}; }

void bindTargetSwipe(engine::Node* area) {
    if (!area) return;
    auto listener = std::make_shared<engine::TouchListener>();
    // The listener keeps a handle instead of the raw pointer and checks it for null at each touch,
    // since the node may be gone by then.
    const engine::NodeHandle handle(area);
    listener->onBegan = [handle](const engine::Touch& t) {
        return targetSwipeBegan(handle.get(), t);
    };
    listener->onMoved = targetSwipeMoved;
    listener->swallow = true;
    listener->onEnded = [](const engine::Touch&) { targetSwipeEnded(); };
    listener->onCancelled = [](const engine::Touch&) { targetSwipeEnded(); };
    engine::input().addTouchListener(area, listener);
}

void bindAimPad(engine::Node* pad, int padTag) {
    if (!pad) return;
    // 0 stands for an unknown tag, which binds nothing.
    const int slot = padTag == kAimPad3Tag ? 3 : padTag == kAimPad4Tag ? 4 : 0;
    if (slot == 0) {
        engine::logWarn(kTag, "no aim pad ", padTag);
        return;
    }
    auto listener = std::make_shared<engine::TouchListener>();
    const engine::NodeHandle handle(pad);
    listener->onBegan = [handle](const engine::Touch& t) {
        engine::Node* p = handle.get();
        // The pad reacts just while it and the attack button are both shown, so a folded bar does
        // not catch touches through it.
        return p && visibleOnScreen(p) && attackButtonVisible() && insideCircle(p, t.location);
    };
    listener->swallow = true;
    listener->onMoved = [handle](const engine::Touch& t) {
        engine::Node* p = handle.get();
        // Moves inside the pad's circle do not aim; the cell starts to follow once the finger has
        // left the pad.
        if (!p || insideCircle(p, t.location)) return;
        const MapCell cell = cellUnderFinger(t.location);
        UpdateSkillArea(cell.x, cell.y);
    };
    const auto release = [slot](const engine::Touch&) {
        // A cancelled touch counts as a release too, so the button does not stay pressed; with the
        // attack button hidden meanwhile, neither reaches the bar.
        if (attackButtonVisible()) state().barHooks.releaseButton(slot);
    };
    listener->onEnded = release;
    listener->onCancelled = release;
    engine::input().addTouchListener(pad, listener);
}

void resetSkillCasting() {
    State& s = state();
    // The hooks are copied out first because the assignment below wipes the whole state. They
    // belong to the bar's setup and not to a session, so losing them would leave pads and aimed
    // casts without a bar to call.
    const SkillBarCastHooks hooks = s.barHooks;
    s = State{};
    s.barHooks = hooks;
}

}  // namespace client
