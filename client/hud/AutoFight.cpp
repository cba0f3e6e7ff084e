/*
 * Runs automatic fighting from one timer: autoFightTick buys potions and handles revival, then
 * picks up drops, and fights only when the pick-up step reports nothing to do. All steps share one
 * Engine, whose timer being set means that fighting is on. start fixes a rectangle and a home cell
 * from the role's position; drops and targets are judged against that rectangle, and the role
 * walks back home when no target is left. Pausing keeps the timer and skips only picking up and
 * fighting. The server is told of starts and stops, and its own flag is kept apart from the local
 * state.
 */
#include "client/hud/AutoFight.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "about_fight.pb.h"
#include "about_trade.pb.h"
#include "client/effects/Animation.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoState.h"
#include "client/hud/PlayerRelation.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/items/PackageInfo.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/mapgrid/MapHeader.h"
#include "client/skills/SkillCalls.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "client/world/PlayerUpdate.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// Values of ActionLevel. The fighting step does nothing below 6, and 6 itself means the role is
// already walking, which keeps the steps from ordering the same walk again.
constexpr int kRunning = 6;
constexpr int kDead = 1;
constexpr double kPurchaseInterval = 1;
// A purchase of a kind is not repeated while the bag has not shown the bought potions yet.
constexpr double kPurchaseInFlight = 5;
constexpr double kOutOfMpInterval = 5;
// Added to half the rectangle on both axes, in map points: with a width of 1000, a drop up to 510
// from the centre still qualifies.
constexpr double kPickMargin = 10;
constexpr int kMaxBuy = 99;
constexpr int kHpKind = 4;
constexpr int kMpKind = 5;
constexpr const char* kGoldName = "金币";
constexpr int64_t kMarkerOwner = 1;

// Survives a stop: only start and resetAutoFight overwrite the rectangle and the home cell, so
// code that runs while fighting is off still sees those of the last run.
struct Engine {
    std::optional<int> timer;
    bool paused = false;
    bool serverFlag = false;
    std::optional<double> leash;
    AutoFightRect rect;
    AutoFightCell home;
    std::optional<ActorKey> target;
    // The cell the role was last sent to; (-1, -1) after a start.
    double lastWalkX = -1, lastWalkY = -1;
    bool picking = false;
    // Seconds left before a skill may be sent again, keyed by its skill table row.
    std::map<int64_t, double> throttle;
    double outOfMp = 0;
    double purchase = kPurchaseInterval;
    // Seconds until a kind's purchase may go out again, by nAttrType.
    std::map<int, double> inFlight;
    // Drops the pick-up step passes over (refused on the role's cell, or without a route)
    // until they leave the drop list.
    std::set<ActorKey> passedOver;
    std::function<std::optional<bool>()> revive;
    std::function<std::vector<Actor_Skill_Data*>()> barSource;
};

Engine& eng() {
    static Engine e;
    return e;
}

// Null both for a missing table and for a missing row, so callers need one test.
const DataRow* tableRow(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(id) : nullptr;
}

void sendState(bool on) {
    netData::stAutokillMonStateChange m;
    m.set_boauto(on);
    send_msg(make_cmd(7, 21), m);
}

bool isDead(const Actor_Data& a) { return a.ActionLevel == kDead; }

// --- marker on the skill bar -------------------------------------------------------------

void addMarker() {
    engine::Node* bar = Get_UI_Main_Skill();
    // The tag test keeps a single marker on the bar, as both start and a resume come through here.
    if (!bar || bar->getChildByTag(kAutoFightMarkerTag)) return;
    engine::Ref<engine::Node> marker =
        loadAnimation_Plus_s(kAutoFightMarkerAnimation, 0.5, 0.5, -1, {}, AnimationOwner(kMarkerOwner));
    if (!marker) return;
    float x = 0, y = 0;
    if (engine::Node* button = FindWidByTag(bar, kAutoFightButtonTag)) {
        const engine::Vec2 anchor = button->getAnchorPoint();
        // Finds the button's horizontal centre whatever its anchor: with anchor 0 and width 80 it
        // adds 40, with anchor 0.5 nothing.
        x = button->getPositionX() + (0.5f - anchor.x) * button->getContentSize().width;
        y = button->getPositionY() - 22;
    }
    marker->setPosition(x, y);
    int top = 0;
    // One above the highest child, so that no button of the bar covers the marker.
    for (const auto& child : bar->getChildren()) top = std::max(top, child->getLocalZOrder());
    bar->addChild(marker.get(), top + 1, kAutoFightMarkerTag);
}

void removeMarker() {
    if (engine::Node* bar = Get_UI_Main_Skill()) bar->removeChildByTag(kAutoFightMarkerTag);
}

// --- start and stop ----------------------------------------------------------------------

// One axis of the rectangle's centre: clamped so that the rectangle ends at the map's edge,
// the far edge tested first.
double clampCentre(double mapSpan, double home, double size, double rolePoint) {
    // With a span of 3000 and a size of 1000, a home at 2800 gives 2500, one at 300 gives 500, and
    // one at 1200 gives the role's own point. A span of 0, used when the map has no entry, skips
    // the far edge but not the near one.
    if (mapSpan > 0 && home > mapSpan - size / 2) return mapSpan - size / 2;
    if (home < size / 2) return size / 2;
    return rolePoint;
}

// Expects that no timer is running, because the id is overwritten below and the old timer could
// then no longer be deleted; toggle and g_AutoFight_Map see to that. Purchase waits, skill
// throttles and passed-over drops carry over from the previous run.
void start(std::optional<double> scale) {
    Engine& e = eng();
    e.paused = false;
    sendState(true);
    if (Get_UI_Main_Skill()) {
        addMarker();
        e.lastWalkX = e.lastWalkY = -1;
        Get_UI_Main_Skill()->removeChildByTag(kSkillBarAutoWalkMarkerTag);
    }
    double width = visibleSize.width, height = visibleSize.height;
    e.leash.reset();
    // A scale of 1 or less is treated like none: the rectangle keeps the visible size and
    // autoFightLeash stays empty.
    if (scale && *scale > 1) {
        width *= *scale;
        height *= *scale;
        e.leash = scale;
    }
    e.rect.width = width;
    e.rect.height = height;
    const Actor_Data* role = Player_GetPlayers();
    MapCell cell;
    MapPoint point;
    if (role) {
        cell = *role->LogicPos;
        point = *role->PointPos;
    }
    e.home = {cell.x, cell.y};
    const int64_t cellSize = GameScene_GetMapLogicSize();
    double mapW = 0, mapH = 0;
    if (const Map_Info_Data* info = Map_Info_System().find(GameScene_GetNowMapID())) {
        mapW = static_cast<double>(info->Width * cellSize);
        mapH = static_cast<double>(info->Height * cellSize);
    }
    e.rect.centreX = clampCentre(mapW, static_cast<double>(cell.x * cellSize), width, point.x);
    e.rect.centreY = clampCentre(mapH, static_cast<double>(cell.y * cellSize), height, point.y);
    e.target.reset();
    e.outOfMp = 0;
    e.timer = Timer_Create([](double dt) { autoFightTick(dt); }, kAutoFightTick, -1,
                           std::string("挂机执行函数"));
    // Comes after the timer is set, so that GetIsAutoFight already answers true while the button
    // is updated; stop clears the timer first for the same reason.
    UpdateAutoFightBtn();
}

void stop() {
    Engine& e = eng();
    e.paused = false;
    if (e.timer) Timer_Delete(*e.timer);
    e.timer.reset();
    UpdateAutoFightBtn();
    removeMarker();
    sendState(false);
    if (Player_GetPlayers()) Player_StopMove();
}

// A running fight is stopped whatever the scale, so calling AutoFight_Leash during a run ends it
// and does not resize the rectangle.
void toggle(std::optional<double> scale) {
    if (eng().timer) {
        stop();
    } else {
        start(scale);
    }
}

// --- potions carried and bought ------------------------------------------------------------

// Whether a carried potion over time of the kind (nAttrType) is usable at the role's level.
bool carriesPotion(const ItemList& potions, std::initializer_list<int> kinds, int64_t level,
                   bool overTimeOnly) {
    // Items without a medicine row are skipped. One match is enough, so the amount carried plays
    // no part.
    for (const Item_Data* item : potions) {
        const DataRow* med = tableRow("mydb_Medicine_tbl", item->dwBaseID);
        if (!med) continue;
        if (overTimeOnly && med->integer("nRecoType") != 1) continue;
        const int64_t kind = med->integer("nAttrType");
        if (std::find(kinds.begin(), kinds.end(), kind) == kinds.end()) continue;
        if (med->integer("Usegrade") <= level) return true;
    }
    return false;
}

// Below the line in percent; a maximum of 0 never counts as below.
bool belowLine(int64_t value, int64_t max, int line) {
    // The comparison is strict: with a line of 50, 500 of 1000 is not below, 499 of 1000 is.
    return max > 0 && static_cast<double>(value) / static_cast<double>(max) * 100 < line;
}

// Sends at most one order: the highest grade the role may use and can pay for. The role's
// Attribute must be set, which purchaseCheck tests beforehand. When the shop has nothing suitable
// it returns silently; when nothing is affordable it reports that only if the value is below the
// player's line.
void buyPotions(const Actor_Data& role, int kind) {
    const DataTable* shop = findDataTable("mydb_Shop_tbl");
    struct Candidate {
        int64_t goods;
        int64_t grade;
        const DataRow* row;
    };
    std::vector<Candidate> candidates;
    const int64_t level = mainRoleLevel();
    if (shop) {
        for (const auto& [goods, row] : shop->rows) {
            // A row without btBuyTimes reads as -1 and is left out like one with a negative value.
            if (row.integer("bDrug") != 1 || row.integer("btBuyTimes", -1) < 0) continue;
            const DataRow* med = tableRow("mydb_Medicine_tbl", row.integer("nItemID"));
            if (!med || med->integer("nRecoType") != 1 || med->integer("nAttrType") != kind ||
                med->integer("Usegrade") > level) {
                continue;
            }
            candidates.push_back({goods, med->integer("Usegrade"), &row});
        }
    }
    if (candidates.empty()) return;
    // Best grade first. The sort is stable, so goods of equal grade keep the order of the shop
    // table.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.grade > b.grade; });
    for (const Candidate& c : candidates) {
        const int64_t price = c.row->integer("Price");
        if (price <= 0) continue;  // never divided by; such goods are skipped
        const int64_t unit = c.row->integer("btChargeUnit", -1);
        int64_t money = 0;
        const char* currency = nullptr;
        if (unit == 0) {
            money = role.yb;
            currency = "yb";
        } else if (unit == 1) {
            money = role.bindyb;
            currency = "bindyb";
        } else if (unit == 5) {
            money = role.dwGold;
            currency = "gold";
        }
        // An unknown charge unit leaves currency null and counts as no money. 25000 gold at a
        // price of 200 pays for 125, which is cut to 99; 150 gold pays for none, and the next
        // lower grade is tried.
        const int64_t count = currency ? money / price : 0;
        if (count <= 0) continue;
        const int64_t bought = std::min<int64_t>(count, kMaxBuy);
        engine::logInfo("autofight", "buying potion goods ", c.goods, " (item ",
                        c.row->integer("nItemID"), ") x", bought, " at ", price, " ", currency);
        netData::stBuyItemInNpc m;
        m.set_dwgoodsid(static_cast<int32_t>(c.goods));
        m.set_count(static_cast<int32_t>(bought));
        send_msg(make_cmd(4, 65), m);
        // Set only after an order went out, so a kind that could not be bought is tried again at
        // the next check.
        eng().inFlight[kind] = kPurchaseInFlight;
        return;
    }
    const Actor_Attribute& a = *role.Attribute;
    const AutoFightSettings& s = autoFightSettings();
    const bool below = kind == kHpKind ? belowLine(a.HP.value_or(0), a.HPMax, s.addBloodLine)
                                       : belowLine(a.MP, a.MPMax, s.addMagicLine);
    if (below) pushMsg(kNoPotionMoneyMsg);
}

void purchaseCheck(double dt) {
    Engine& e = eng();
    // Counted down ahead of the setting test, so the waits run out even while automatic buying is
    // switched off.
    for (auto& [kind, left] : e.inFlight) left -= dt;
    if (autoFightSettings().autoBuyDrug == 0) return;
    e.purchase -= dt;
    if (e.purchase >= 0) return;
    e.purchase = kPurchaseInterval;
    const Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return;
    const ItemList potions = Item_GetByTypes({ITEM_TYPE.ITEM_TYPE_DRUG});
    for (int kind : {kHpKind, kMpKind}) {
        // Potions in the bag end the wait early: once they are used up, the next check may order
        // again without sitting out the rest of the 5 s.
        if (carriesPotion(potions, {kind}, mainRoleLevel(), true)) {
            e.inFlight.erase(kind);
            continue;
        }
        auto pending = e.inFlight.find(kind);
        if (pending != e.inFlight.end() && pending->second > 0) continue;
        buyPotions(*role, kind);
    }
}

void reviveCheck() {
    Engine& e = eng();
    const Actor_Data* role = Player_GetPlayers();
    if (autoFightSettings().autoRelive == 0 || !role || !isDead(*role)) return;
    const std::optional<bool> answer = e.revive ? e.revive() : std::nullopt;
    // Only an explicit false from the operation ends the fight; no operation, no answer or true
    // lets it go on. The caller has to look at the timer again after this.
    if (answer && !*answer && e.timer) stop();
}

// --- pick-up --------------------------------------------------------------------------------

// The pick-up test of a drop against the rectangle of the last start.
bool qualifies(const DropItemDes& drop, const Actor_Data& role, bool bagFull) {
    const AutoFightRect& r = eng().rect;
    const double cell = GameScene_GetMapLogicSize();
    if (std::abs(static_cast<double>(drop.x) * cell - r.centreX) > r.width / 2 + kPickMargin ||
        std::abs(static_cast<double>(drop.y) * cell - r.centreY) > r.height / 2 + kPickMargin) {
        return false;
    }
    // A drop is open to the role when it has no owner, when its nFreeTime has run out, or when the
    // role owns it.
    if (!(drop.ownerid == 0 || drop.nFreeTime <= 0 ||
          ActorKey("Player-" + std::to_string(drop.ownerid)) == role.id)) {
        return false;
    }
    // With a full bag only gold is still worth the walk; it is recognised by its item name, and an
    // item without a base entry is refused.
    if (bagFull) {
        const Item_Base_Data* base = findItemBase(drop.itemid);
        if (!base || base->szName != kGoldName) return false;
    }
    return g_can_collect(drop.itemid);
}

// Reports busy.
bool pickUpStep() {
    Engine& e = eng();
    Actor_Data* role = Player_GetPlayers();
    if (!role) return false;
    // While the role runs towards a drop no new goal is chosen, so drops that appear on the way do
    // not turn it around.
    if (role->ActionLevel == kRunning && e.picking) return true;
    DropsManager& drops = DropsManager::get_instance();
    // Forgets drops that are gone, which keeps the set from growing and lets a key that turns up
    // again later be tried afresh.
    std::erase_if(e.passedOver,
                  [&](const ActorKey& key) { return !drops.all_drops_info.contains(key); });
    const bool bagFull = PackageInfo.roleBagIsFull();
    const MapCell at = *role->LogicPos;
    const DropItemDes* goal = nullptr;
    const ActorKey* goalKey = nullptr;
    // Starts at -1 so that a drop on the role's own cell, at distance 0, can still be chosen.
    // Distances stay squared, as they are only compared: 2 cells away gives 4, 5 cells gives 25,
    // and the second wins.
    int64_t goalDist = -1;
    for (const auto& [key, drop] : drops.all_drops_info) {
        if (e.passedOver.contains(key) || !qualifies(drop, *role, bagFull)) continue;
        const int64_t dx = drop.x - at.x, dy = drop.y - at.y;
        const int64_t d = dx * dx + dy * dy;
        if (d > goalDist) {  // the farthest; the first met among equals
            goalDist = d;
            goal = &drop;
            goalKey = &key;
        }
    }
    if (!goal) {
        e.picking = false;
        return false;
    }
    e.picking = true;
    if (goal->x == at.x && goal->y == at.y) {
        // The drop manager picks it up; a refused pick-up no longer holds the step.
        if (drops.pick_up_error_list.contains(goal->dwTmpID)) {
            engine::logInfo("autofight", "passing over refused drop ", *goalKey);
            e.passedOver.insert(*goalKey);
        }
        return true;
    }
    // Read before Player_RunTo, which may change the action. Only a role that was free to walk and
    // then neither runs nor has a path proves that no route exists; a stunned role would otherwise
    // have its drop passed over wrongly.
    const bool couldWalk =
        role->ActionLevel >= kRunning && role->Stun == 0 && role->LimiteMove == 0;
    Player_RunTo(role->id, goal->x, goal->y, false, true);
    if (couldWalk && role->ActionLevel != kRunning && role->A_Star->empty()) {
        engine::logInfo("autofight", "no route to drop ", *goalKey, "; passed over");
        e.passedOver.insert(*goalKey);
    }
    return true;
}

// --- fighting -------------------------------------------------------------------------------

bool keepsTarget(const Engine& e) {
    if (!e.target) return false;
    const Actor_Data* t = Player_GetPlayers(*e.target);
    if (!t || isDead(*t) || !g_palyer_relation(*e.target)) return false;
    const double dx = std::abs(e.rect.centreX - t->PointPos->x);
    const double dy = std::abs(e.rect.centreY - t->PointPos->y);
    // The target is given up only when it is outside on both axes. With a rectangle of 1000 by
    // 600, one that is 700 to the side and 100 up is kept, although searchTarget would not pick it
    // there.
    return !(dx > e.rect.width / 2 && dy > e.rect.height / 2);
}

// Returns the nearest living actor inside the rectangle that passes the relation test, measured
// from the role and not from the centre. An actor exactly on the edge counts as outside.
std::optional<ActorKey> searchTarget(const Actor_Data& role) {
    const Engine& e = eng();
    std::optional<ActorKey> best;
    double bestDist = 0;
    relationScan(true);
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor || isDead(*actor)) continue;
        const MapPoint& p = *actor->PointPos;
        if (std::abs(e.rect.centreX - p.x) >= e.rect.width / 2 ||
            std::abs(e.rect.centreY - p.y) >= e.rect.height / 2) {
            continue;
        }
        if (!g_palyer_relation(key)) continue;
        const double d = Tools_getLenth(role.PointPos->x, role.PointPos->y, p.x, p.y);
        if (!best || d < bestDist) {
            best = key;
            bestDist = d;
            // Nothing meaningfully closer can follow, so the search ends here. It leaves by break,
            // not by return, because relationScan(false) below has to close the scan opened above.
            if (bestDist <= 1) break;
        }
    }
    relationScan(false);
    return best;
}

// Remembers the cell before walking; fightingStep compares it with the wanted cell to avoid
// ordering the same walk on successive ticks.
void walkTo(Actor_Data& role, double x, double y) {
    Engine& e = eng();
    e.lastWalkX = x;
    e.lastWalkY = y;
    Player_RunTo(role.id, static_cast<int64_t>(std::ceil(x)), static_cast<int64_t>(std::ceil(y)),
                 false, true);
}

struct BarSkill {
    int64_t row = 0;
    const DataRow* data = nullptr;  // null: a skill without a row, never eligible
    bool eligible = false;
};

std::vector<Actor_Skill_Data*> barSlots() {
    // A source set through setAutoFightBarSkills replaces the skill bar completely. Otherwise
    // slots are read from 1 upwards, and the first missing or empty one ends the list.
    if (eng().barSource) return eng().barSource();
    std::vector<Actor_Skill_Data*> out;
    const SkillBarSlots& slots = GetShowSkilList();
    for (int slot = 1; slots.contains(slot); ++slot) {
        Actor_Skill_Data* skill = skillOfSlot(slot);
        if (!skill) break;
        out.push_back(skill);
    }
    return out;
}

// The skills of the bar's slots in order, up to the first empty slot.
std::vector<BarSkill> barSkills(int64_t mp) {
    std::vector<BarSkill> bar;
    for (const Actor_Skill_Data* skill : barSlots()) {
        BarSkill entry;
        if (std::optional<int64_t> row = FindSkillIndexByIDandLevel(skill->nID, skill->nLevel)) {
            entry.row = *row;
            entry.data = skillRowByKey(*row);
        }
        // The mana test is strict: a skill costing 50 needs at least 51. Entries that fail stay in
        // the list, since fightingStep still looks at their cost for the mana message.
        entry.eligible = entry.data && entry.data->integer("AutoCast") != 0 &&
                         skill->leftMs == 0 && mp > entry.data->integer("ManaCost");
        bar.push_back(entry);
    }
    return bar;
}

void fightingStep(double dt) {
    Engine& e = eng();
    Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return;
    // A target found here is fought in the same tick. Without one the role goes back to its home
    // cell, and the order is repeated only when it is not already running there.
    if (!keepsTarget(e)) {
        e.target = searchTarget(*role);
        if (e.target) {
            SetNowSelectedTar(*e.target);
            Player_Update(*e.target);
        } else {
            const MapCell at = *role->LogicPos;
            if (at.x != e.home.x || at.y != e.home.y) {
                const bool headingHome = e.lastWalkX == static_cast<double>(e.home.x) &&
                                         e.lastWalkY == static_cast<double>(e.home.y);
                if (!(headingHome && role->ActionLevel == kRunning)) {
                    walkTo(*role, static_cast<double>(e.home.x), static_cast<double>(e.home.y));
                }
            }
            return;
        }
    }
    if (role->ActionLevel < kRunning) return;
    if (Can_Use_NuLongZhan()) return;

    const int64_t mp = role->Attribute->MP;
    const std::vector<BarSkill> bar = barSkills(mp);
    const BarSkill* chosen = nullptr;
    for (const BarSkill& s : bar) {
        if (!s.eligible) continue;
        // The strict comparison lets the earlier slot win when priorities are equal.
        if (!chosen || s.data->integer("Automaticreleasepriority") >
                           chosen->data->integer("Automaticreleasepriority")) {
            chosen = &s;
        }
    }
    if (e.outOfMp > 0) e.outOfMp -= dt;
    if (!chosen) {
        // A skill that is affordable but not ready means the role is merely waiting, so no mana
        // message appears; it is meant for the case where no skill can be paid for.
        const bool affordable = std::any_of(bar.begin(), bar.end(), [mp](const BarSkill& s) {
            return s.data && s.data->integer("ManaCost") < mp;
        });
        if (!affordable && e.outOfMp <= 0) {
            e.outOfMp = kOutOfMpInterval;
            const bool potions = carriesPotion(Item_GetByTypes({ITEM_TYPE.ITEM_TYPE_DRUG}),
                                               {2, 3, 5}, mainRoleLevel(), false);
            // With automatic drinking off, the message depends on whether a usable potion is
            // carried. With it on, a carried potion keeps this silent.
            if (autoFightSettings().addMagic == 0) {
                pushMsg(potions ? kOutOfMpDrinkMsg : kOutOfMpMsg);
            } else if (!potions) {
                pushMsg(kOutOfMpMsg);
            }
        }
        return;
    }
    const Actor_Data* target = Player_GetPlayers(*e.target);
    const MapCell at = *role->LogicPos;
    const MapCell there = *target->LogicPos;
    // A diagonal step counts as one, so 3 cells across and 5 down make a distance of 5.
    const int64_t distance = std::max(std::abs(at.x - there.x), std::abs(at.y - there.y));
    const int64_t maxDis = chosen->data->integer("MaxDis");
    // Closes in one cell more than the skill needs, except at the shortest ranges: a MaxDis of 6
    // gives 5, 2 gives 1, and 1 stays 1.
    const int64_t reach = maxDis >= 2 ? maxDis - 1 : maxDis;
    if (reach < distance) {
        const bool heading = e.lastWalkX == static_cast<double>(there.x) &&
                             e.lastWalkY == static_cast<double>(there.y);
        // A target that moved to another cell no longer matches the last walk, so the role is sent
        // after it at once.
        if (!(heading && role->ActionLevel == kRunning)) {
            walkTo(*role, static_cast<double>(there.x), static_cast<double>(there.y));
        }
        return;
    }
    auto entry = e.throttle.find(chosen->row);
    // The wait shrinks only on ticks that reach this point with the same skill chosen. A row
    // without an entry, or one whose wait has dropped below 0, is sent and starts a new wait.
    if (entry == e.throttle.end() || entry->second < 0) {
        e.throttle[chosen->row] = kSkillThrottle;
        SendUseSkill(chosen->row);
    } else {
        entry->second -= dt;
    }
}

}  // namespace


void setAutoFightBarSkills(std::function<std::vector<Actor_Skill_Data*>()> source) {
    eng().barSource = std::move(source);
}

// Hands back the previous operation, so a caller can put it in place again later.
std::function<std::optional<bool>()> setAutoFightReviveOperation(
    std::function<std::optional<bool>()> revive) {
    return std::exchange(eng().revive, std::move(revive));
}

bool GetIsAutoFight() { return eng().timer.has_value(); }

std::optional<int> getAutoFightTimeID() { return eng().timer; }

void AutoFight() { toggle(std::nullopt); }

void AutoFight_Leash(double leashScale) { toggle(leashScale); }

std::optional<double> autoFightLeash() { return eng().leash; }

// Ignores its three arguments and only ever stops, unlike the toggles, so calling it while
// fighting is off changes nothing.
void AutoFight_IsClose(std::optional<int>, std::optional<int>, std::optional<int>) {
    if (eng().timer) stop();
}

// Both flags of the map have to be 1. On other maps, or for an unknown id, a running fight is left
// as it is.
void g_AutoFight_Map(int mapId) {
    const DataRow* row = tableRow("mydb_mapinfo_tbl", mapId);
    if (!row || row->integer("Autofight") != 1 || row->integer("Botting") != 1) return;
    // Stopped and started again: it fights around the arrival point.
    if (eng().timer) stop();
    start(std::nullopt);
}

void InterruptAutoAttack(bool paused) {
    Engine& e = eng();
    // Pausing twice, or pausing while fighting is off, shows no message and sends nothing.
    if (!e.timer || e.paused == paused) return;
    if (paused) {
        pushMsg(kPausedMsg);
        removeMarker();
    } else {
        pushMsg(kResumedMsg);
        addMarker();
    }
    e.paused = paused;
    // Reports only a change the server does not know yet: pausing while its flag is already false
    // sends nothing, and so does resuming while it is true.
    if (paused && e.serverFlag) sendState(false);
    if (!paused && !e.serverFlag) sendState(true);
}

bool isAutoFightPaused() { return eng().paused; }

// Uses the rectangle of the last start, even when fighting is off, and does not leave out drops
// that pickUpStep has passed over.
bool g_GetCanGetDropItem() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return false;
    const bool bagFull = PackageInfo.roleBagIsFull();
    for (const auto& [key, drop] : DropsManager::get_instance().all_drops_info) {
        if (qualifies(drop, *role, bagFull)) return true;
    }
    return false;
}

// Stores the flag and nothing more: an answer of false does not stop the local timer.
void CallBack_7_21(const netData::stAutokillMonStateChange& msg) { eng().serverFlag = msg.boauto(); }

bool autoFightServerFlag() { return eng().serverFlag; }

void registerAutoFight() { registerHandler("CallBack_7_21", CallBack_7_21); }

void autoFightTick(double dt) {
    Engine& e = eng();
    if (!e.timer) return;
    purchaseCheck(dt);
    reviveCheck();
    // Tested a second time because reviveCheck may have stopped the fight. The pause is tested
    // only here, so buying and revival go on while paused.
    if (!e.timer || e.paused) return;
    if (pickUpStep()) return;
    fightingStep(dt);
}

AutoFightRect autoFightRect() { return eng().rect; }
AutoFightCell autoFightHome() { return eng().home; }
std::optional<ActorKey> autoFightTarget() { return eng().target; }

void resetAutoFight() {
    Engine& e = eng();
    // The timer goes first, since its id is lost when the Engine is replaced. The revive operation
    // is carried over, the skill source is not; no state is sent to the server.
    if (e.timer) Timer_Delete(*e.timer);
    auto revive = std::move(e.revive);
    e = Engine{};
    e.revive = std::move(revive);
}

}  // namespace client
