/*
 * Runs the HUD shown inside an instance. Server messages write time, waves and monster counts into
 * one shared State and open the page if it is closed, and the opening dresses it by the instance
 * kind. A timer then counts down, notices when the instance is cleared, and gives the warnings and
 * pointers. On story maps three more timers steer the direction arrow, auto-fight and walking;
 * they carry the number of their opening, so those of an earlier run stop. Closing clears the
 * figures of the run, and the next progress message relies on that to open the HUD afresh.
 */
#include "client/instances/FuBenFighting.h"

#include <cmath>
#include <vector>

#include "about_equip.pb.h"
#include "about_equip_2.pb.h"
#include "about_fight.pb.h"
#include "about_fight_2.pb.h"
#include "about_logic_5.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/equip/FvWidgets.h"
#include "client/frame/Binding.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/story/StoryCalls.h"
#include "client/instances/DaoJiShi.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/SingleFuBen.h"
#include "client/instances/SkyTower.h"
#include "client/instances/WuHunFBTips.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/mapgrid/MapHeader.h"
#include "client/quests/QuestHud.h"
#include "client/world/ActorChecks.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kMission = "res/UIEditor/zerarurezudare/mission/";
constexpr const char* kSwordImage = "res/img/10575.png";
constexpr const char* kStoryTable = "mydb_Juqing_tbl";
// Both the interval of the countdown timer and the least amount one firing takes off.
constexpr double kTick = 0.1;
constexpr int kWarnSeconds = 20, kGoldPointerSeconds = 15;
constexpr double kClearedCap = 60;
constexpr float kClearedShift = 64, kTowerShift = 8;
constexpr float kPointerAbove = 18, kLeaveTipsAbove = 22;
constexpr int kWarnMsg = 330000, kFirstClearRefused = 365000, kPavilionDone = 380013;
constexpr int kExpWaveCap = 10;
constexpr float kRewardColumn = 195;
constexpr float kStateRewardBelow = 55;
constexpr float kBadgeAbove = 60;

ScreenSlot& page() {
    static ScreenSlot slot(kFightingLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("HUD control")});
    return slot;
}

// A story scene waiting for its moment. armed is cleared when it starts, so repeated progress
// messages with the same counts do not start it again.
struct Hook {
    int64_t row = 0;
    int64_t group = 0;
    int64_t wave = 0;
    bool armed = false;
};

// One object serves every kind of instance. CloseUI_FuBen_Fighting resets the figures of a run but
// keeps degree, the gold table and the tower data.
struct State {
    double countdown = 0;
    // largest is the greatest time left that 7-67 has sent since the last close. It tells a new
    // run from a progress update and serves as the starting time when the time used is worked out.
    int64_t largest = 0, remaining = 0, total = 0, wave = 0, waves = 0;
    double floorTime = 0;
    int degree = 0;
    bool cleared = false, warned = false, goldPointer = false, exitPointer = false;
    bool leaveHint = false, firstStart = false;
    bool pavilionDone = false;
    std::optional<int> DaoJiShiTimeID;  // the countdown timer, none while no countdown runs
    int64_t storyRow = 0;
    Hook waveHook, finalHook;
    // engage false makes autoRun wait without ending it. walkLatch true means that the next quiet
    // moment may start one walk.
    bool engage = true, walkLatch = true;
    // The story map's run: the quest arrow's visibility saved at opening, the direction arrow,
    // and the opening the run's timers belong to (a timer of an earlier opening ends).
    std::optional<bool> questArrowShown;
    engine::NodeHandle arrow;
    uint64_t opening = 0;
    std::unordered_map<int64_t, int64_t> gold;  // by monster template id
    std::map<std::string, bool> alive;
    engine::Ref<GoldNum> goldTotal;
    // The gold pops on the map, removed at once when the HUD closes.
    std::vector<engine::NodeHandle> pops;
    TTT_FightData tower;
};
State& state() {
    static State s;
    return s;
}

const std::string& kind() { return GetFuBen_Data().Types; }
// Matches by prefix, so it takes the plain tower name as well as the numbered ones.
bool isTowerKind(const std::string& k) { return k.rfind("通天塔", 0) == 0; }

engine::Text* label(int tag) { return page().find<engine::Text>(tag); }
void setText(int tag, const std::string& text) {
    if (engine::Text* t = label(tag)) {
        t->setString(text);
        FUN_Shader_Font(t);
    }
}

// Before the first progress message all counts are 0, which would look like a finished run; total
// > 0 rules that out. The pavilion has its own flag, set by 20-80.
bool clearedCondition() {
    const State& s = state();
    return (s.remaining == 0 && s.total > 0 && s.wave >= s.waves) || s.pavilionDone;
}

void showCountdown() {
    if (engine::Text* t = label(kFightCountText)) {
        t->setString(Return_BigTime_All(state().countdown));
        FUN_Shader_Font(t);
    }
}

// The swinging sword over a widget: turns in from 90 degrees, then sways sideways for good.
void addSwordPointer(engine::Node* target, float above, std::optional<int> tag = std::nullopt,
                     std::function<bool()> keep = nullptr) {
    if (!target) return;
    if (tag) {
        // A tagged pointer exists once per target. The countdown and 7-69 both ask for one on the
        // exit with the same tag, and the second request does nothing.
        if (target->getChildByTag(*tag)) return;
    }
    engine::Ref<engine::Sprite> sword = getSprite(kSwordImage);
    if (!sword) return;
    FUN_Shader_MiaoBian(sword.get(), 1, true);
    sword->setAnchorPoint({0.5f, 1});
    const engine::Size box = target->getContentSize();
    const float x = box.width / 2, y = box.height + above;
    sword->setPosition(x, y);
    if (tag) sword->setTag(*tag);
    target->addChild(sword.get());
    // The target can be removed while the timer runs, so the sword is looked up through a handle
    // at each firing instead of being held as a raw pointer.
    const engine::NodeHandle handle(sword.get());
    auto swing = std::make_shared<double>(90);
    auto phase = std::make_shared<double>(0);
    page().timer(
        [handle, swing, phase, x, y, keep](double) {
            engine::Node* s = handle.get();
            if (!s) return false;
            // The caller's condition is asked at each firing; once it fails, the sword goes and
            // its timer ends. Without a condition it stays until its node is gone.
            if (keep && !keep()) {
                s->removeFromParent();
                return false;
            }
            // swing shrinks by a tenth per firing: 90, 81, 72.9, and so on, so the rotation goes
            // 9, 17.1 and up to about 88 after 37 firings. Then the sword moves up to 5 units to
            // either side of x.
            if (*swing > 2) {
                *swing *= 0.9;
                s->setRotation(static_cast<float>(90 - *swing));
            } else {
                *phase += 0.1;
                s->setPosition(x + static_cast<float>(5 * std::sin(*phase)), y);
            }
            return true;
        },
        "剑指引");
}

// Tells the server about the exit. Just the personal kind then reopens the instance list and the
// entry screen it came from.
void leave() {
    send_msg(make_cmd(7, 51), netData::InsStatus());
    if (kind() != kPersonalType) return;
    CloseUI_Main_FuBen(true);
    PushUI(UI_Main_FuBen(1, true, nullptr));
    const int64_t row = GetFuBen_Data().Index;
    // Rows whose number ends in 2 open the entry of the row before them with the flag set: row 32
    // opens 31 with true, and row 31 opens 31 with false.
    PushUI(row % 10 == 2 ? UI_Single_FuBen_Enter(row - 1, true) : UI_Single_FuBen_Enter(row, false));
}

// Asks for confirmation with a text chosen by kind. A kind that matches no branch does nothing on
// the tap.
void exitPressed() {
    // The numbers are 1-based places in FB_str_EXIT. The fourth is left out here because towers
    // are matched by prefix further down.
    static const std::pair<const char*, int> kExits[] = {
        {"经验副本", 1}, {"金币副本", 2}, {"宠物副本", 3}, {"藏宝阁", 5}};
    const std::string& k = kind();
    for (const auto& [name, entry] : kExits) {
        if (k == name) {
            PushUI(UI_FuBen_Trips(FB_str_EXIT[entry - 1], leave, nullptr));
            return;
        }
    }
    if (isTowerKind(k)) {
        PushUI(UI_FuBen_Trips(FB_str_EXIT[3], leave, nullptr));
    } else if (k == kPersonalType) {
        const State& s = state();
        // The question comes only while monsters remain or waves are still to come; otherwise the
        // tap leaves at once.
        if (s.remaining > 0 || s.wave < s.waves) {
            PushUI(UI_FuBen_Trips("</F1,22," + std::string(g_rich_color.PaleGold) +
                                      ",noneF/>副本还未通关，是否确定离开？",
                                  leave, CloseUI_FuBen_Trips));
        } else {
            leave();
        }
    }
}

// One step of the countdown. Returning false ends the timer, and the check for zero acts on the
// firing after the count has run out.
bool tick(double elapsed) {
    State& s = state();
    if (s.countdown <= 0) {
        // When the time of a cleared instance is up, the client leaves by itself. An uncleared one
        // just stops counting here.
        if (s.cleared) send_msg(make_cmd(7, 51), netData::InsStatus());
        // The timer ends with this return, so its id is dropped and startTimer will not try to
        // delete it.
        s.DaoJiShiTimeID.reset();
        return false;
    }
    if (!page().isOpen()) return false;
    // A slow frame of 0.25 seconds takes off 0.25, while a firing reported as shorter than the
    // tick still takes off 0.1.
    s.countdown -= std::max(elapsed, kTick);
    if (s.countdown >= 0) {
        // The cleared flag lets this block run once. Without it the text would move left again at
        // each tick.
        if (clearedCondition() && !s.cleared) {
            s.cleared = true;
            if (auto* frame = page().find<engine::ImageView>(kFightCountFrame))
                frame->loadTexture(std::string(kMission) + "FB01_02_2_07.png");
            if (engine::Node* t = label(kFightCountText)) t->setPositionX(t->getPositionX() - kClearedShift);
            // Cuts the remaining wait: 200 seconds become 60, while 45 stay 45.
            if (s.countdown >= kClearedCap) s.countdown = kClearedCap;
        }
        showCountdown();
    }
    const int64_t whole = static_cast<int64_t>(std::floor(s.countdown));
    const std::string& k = kind();
    // The floor stays at 20 for about ten ticks, so the warned flag is what limits the warning to
    // one. Handlers clear that flag when they bring a new time.
    if (whole == kWarnSeconds) {
        // In a cleared instance the flag is set without a warning, so none follows for this count.
        if (clearedCondition()) {
            s.warned = true;
        } else if (!s.warned && !s.leaveHint && k != kPavilionType && k != kGoldInstanceType) {
            s.warned = true;
            engine::Node* frame = page().find(kFightCountFrame);
            if (frame) FUN_Shader_Shine(frame, 99999, 0.06);
            pushMsg(kWarnMsg);
            // The condition removes the sword when a message raises the time above the warning
            // range again, for example when the next wave starts with a fresh count.
            addSwordPointer(frame, kPointerAbove, std::nullopt,
                            [] { return std::floor(state().countdown) <= kWarnSeconds; });
        }
    }
    if (whole == kGoldPointerSeconds && k == kGoldInstanceType && !s.goldPointer) {
        s.goldPointer = true;
        addSwordPointer(page().find(kFightCountFrame), kPointerAbove);
    }
    // Points at the exit once per opening, after the instance is cleared and if
    // getSingleFBFirstPass gives 1. The pavilion is excluded.
    if (clearedCondition() && k != kPavilionType && !s.exitPointer && getSingleFBFirstPass() == 1) {
        s.exitPointer = true;
        addSwordPointer(page().find(kFightExit), kPointerAbove, kExitPointerTag);
    }
    return true;
}

// Deletes a running timer first, since two of them would both take time off the same countdown.
void startTimer() {
    State& s = state();
    if (s.DaoJiShiTimeID) page().deleteTimer(*s.DaoJiShiTimeID);
    s.DaoJiShiTimeID = page().timer(tick, kTick, std::nullopt, "副本倒计时");
}

void badge(int64_t row) {
    const std::optional<Recommended> first =
        firstRecommended(instanceInteger(row, "RecScore"), instanceInteger(row, "ReAck"),
                         instanceInteger(row, "ReDef"), instanceInteger(row, "ReDamageUpPercent"),
                         instanceInteger(row, "ReDamageReducePercent"));
    // A row with none of the values shows no badge.
    for (int tag : {kFightBadgeIcon, kFightBadgeValue}) {
        if (engine::Node* n = page().find(tag)) n->setVisible(first.has_value());
    }
    if (!first) return;
    // Indexed by the kind that firstRecommended returns, so the order of the pictures must follow
    // its numbering.
    static const char* const kIcons[] = {"FB01_02_2_10.png", "FB01_02_2_10_2.png", "FB01_02_2_10_3.png",
                                         "FB01_02_2_10_4.png", "FB01_02_2_15.png"};
    if (auto* icon = page().find<engine::ImageView>(kFightBadgeIcon))
        icon->loadTexture(std::string(kMission) + kIcons[first->kind]);
    // Kinds 3 and up hold hundredths of a percent: 1500 shows as 15%, and 1250 as 12% because the
    // division drops the remainder. The leading blanks shift the number to the right.
    const std::string value = first->kind >= 3 ? "       " + std::to_string(first->value / 100) + "%"
                                               : std::to_string(first->value);
    if (engine::Node* v = page().find(kFightBadgeValue))
        MMR_EditRichText_Plus(v, "</F1,20," + std::string(g_rich_color.Orange) + ",noneF/>" + value, "", 0,
                              std::nullopt, 95.0f);
}

// Reads the current map's story rows anew at each opening. Type 1 starts its scene at once, while
// types 2 and 3 arm a hook that CallBack_7_67 fires. If two rows share type 2 or 3, the later one
// read replaces the other.
void openStory() {
    State& s = state();
    s.storyRow = 0;
    // Hooks left from the last map must go first, because the rows of this map may not set both of
    // them.
    s.waveHook = s.finalHook = Hook();
    const DataTable* table = findDataTable(kStoryTable);
    if (!table) return;
    const int map = GameScene_GetNowMapID();
    for (const auto& [id, row] : table->rows) {
        if (row.integer("InstanceId") != map) continue;
        const int64_t type = row.integer("Type");
        const Hook hook{id, row.integer("CGgroup"), row.integer("Wave"), true};
        if (type == 1) {
            s.storyRow = id;
            startCG(row.integer("CGgroup"));
        } else if (type == 2) {
            s.finalHook = hook;
        } else if (type == 3) {
            s.waveHook = hook;
        }
    }
}

// True if the map has at least one row with a scene group. CallBack_7_67 uses it to open the HUD
// hidden behind the scene.
bool mapHasStory() {
    const DataTable* table = findDataTable(kStoryTable);
    if (!table) return false;
    const int map = GameScene_GetNowMapID();
    for (const auto& [id, row] : table->rows) {
        if (row.integer("InstanceId") == map && row.integer("CGgroup") != 0) return true;
    }
    return false;
}

// Opens the HUD when it is closed (the HUD's map-bound push is the plain push).
void openHud(std::optional<double> seconds = std::nullopt) { PushUI(UI_FuBen_Fighting(seconds)); }

// The position in the list is the degree, so 通天塔02 gives 2. A name that is not in the list gives
// 0, the same as the plain tower. CallBack_20_10 builds its table row from this number.
int towerDegreeOf(const std::string& k) {
    static const char* const kTowers[] = {"通天塔", "通天塔01", "通天塔02", "通天塔03", "通天塔04"};
    for (int d = 0; d < 5; ++d) {
        if (k == kTowers[d]) return d;
    }
    return 0;
}

// --- the story map of a personal instance ------------------------------------------------

constexpr double kStartCheck = 0.2, kAutoRunTick = 0.5, kStopLock = 0.5, kWalkAgain = 1.1;
// Distances are in map cells: a monster closer than 12 starts the fighting, and the arrow shows
// only when its goal is more than 4 away.
constexpr double kFightScale = 4, kNearMonsterCells = 12, kArrowNearCells = 4;
constexpr int kArrowWaves = 10;

bool onStoryMap() {
    const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID());
    return map && map->nSpecialMark == kStoryRowsInstanceKind;
}

const DataRow* storyMapRow() {
    const DataTable* table = findDataTable("mydb_mapinfo_tbl");
    return table ? table->row(GameScene_GetNowMapID()) : nullptr;
}

engine::Node* mainRoleNode() {
    Actor_Data* me = Player_GetPlayers();
    return me && me->Sender ? me->Sender.get() : nullptr;
}

// "x,y" as two whole numbers; nothing for anything else.
std::optional<CellPos> cellOf(const std::string& text) {
    const std::vector<std::optional<double>> parts = SplitForInt(text, ",");
    if (parts.size() != 2 || !parts[0] || !parts[1]) return std::nullopt;
    // A fraction is refused and not rounded: "12,34" gives the cell (12, 34), while "12,3.5" gives
    // none.
    if (std::floor(*parts[0]) != *parts[0] || std::floor(*parts[1]) != *parts[1]) return std::nullopt;
    return CellPos{static_cast<int64_t>(*parts[0]), static_cast<int64_t>(*parts[1])};
}

double cellsBetween(const CellPos& a, const CellPos& b) {
    return Tools_getLenth(static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x),
                          static_cast<double>(b.y));
}

// The timers of the run end when the HUD closes, or when it has opened again since.
bool runGoesOn(uint64_t opening) { return page().isOpen() && state().opening == opening && onStoryMap(); }

bool autoFightRuns() { return instanceHudHooks().autoFightRuns(); }
void autoFightOff() {
    if (autoFightRuns()) instanceHudHooks().autoFight(0);
}

void dropArrow() {
    if (engine::Node* arrow = state().arrow.get()) arrow->removeFromParent();
    state().arrow = engine::NodeHandle();
}

// Turns and shows the direction arrow for the current wave. It returns false when the run is over,
// the arrow is gone or the story row is missing.
bool arrowFrame(uint64_t opening) {
    State& s = state();
    if (!runGoesOn(opening)) {
        // After a reopening the handle holds the new run's arrow, so a timer from the old run ends
        // without touching it.
        if (s.opening == opening) dropArrow();
        return false;
    }
    engine::Node* arrow = s.arrow.get();
    if (!arrow) return false;
    if (s.wave == s.waves && s.remaining == 0) {
        dropArrow();
        return false;
    }
    const DataTable* table = findDataTable(kStoryTable);
    const DataRow* row = table ? table->row(s.storyRow) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "story map ", GameScene_GetNowMapID(), ": story row ", s.storyRow,
                        " is not in ", kStoryTable, "; the direction arrow stops");
        return false;
    }
    // Wave 0 reads Coordinate1 and wave 9 reads Coordinate10. Outside that range the arrow is left
    // as it is and the timer goes on, since a later message can bring a wave that fits.
    if (s.wave < 0 || s.wave >= kArrowWaves) return true;
    const std::optional<CellPos> cell = cellOf(row->text("Coordinate" + std::to_string(s.wave + 1)));
    const Actor_Data* me = Player_GetPlayers();
    if (!cell || !me) return true;
    arrow->setVisible(cellsBetween(*me->LogicPos, *cell) > kArrowNearCells);
    // A cell is 64 points wide, so cell 10 lies at 640. Taking off the role's own position gives
    // the direction, and the arrow is set to that line's angle plus 90 degrees.
    const engine::Vec2 to{static_cast<float>(static_cast<double>(cell->x * 64) - me->PointPos->x),
                          static_cast<float>(static_cast<double>(cell->y * 64) - me->PointPos->y)};
    arrow->setRotation(static_cast<float>(Math_GetLineDgr(to) + 90));
    return true;
}

// Waits until the opening scene has finished, turns auto-fight on if the map's row has "Botting"
// at 1, and then ends either way. autoRun takes over from there.
bool startCheck(uint64_t opening) {
    if (!runGoesOn(opening)) return false;
    if (g_isCGPlaying()) return true;
    const DataRow* map = storyMapRow();
    if (map && map->integer("Botting") == 1) {
        if (!autoFightRuns()) instanceHudHooks().autoFight(kFightScale);
        state().walkLatch = true;
    }
    return false;
}

// Looks for a living monster without a MasterName fewer than 12 cells from the main role. The role
// itself is skipped, and without a main role the answer is false.
bool monsterNear() {
    const ActorKey mine = Player_GetMainRole();
    const Actor_Data* me = Player_GetPlayers();
    if (!me) return false;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor || key == mine || actor->Type != kActorMonster || !actor->MasterName.empty()) continue;
        if (!Player_CheckIsLife(std::optional<ActorKey>(key))) continue;
        if (cellsBetween(*me->LogicPos, *actor->LogicPos) < kNearMonsterCells) return true;
    }
    return false;
}

// The road's cell of the current wave: none with fewer than two cells, past the road's end, or
// while no monster of the wave remains.
std::optional<CellPos> roadTarget() {
    const State& s = state();
    const DataRow* map = storyMapRow();
    if (!map || s.remaining == 0 || s.wave < 0) return std::nullopt;
    // The road is a list such as "10,12:30,40", indexed by the wave from 0, so wave 1 leads to
    // (30, 40).
    const std::vector<std::string> cells = Split(map->text("Theroadpoint"), ":");
    if (cells.size() < 2 || static_cast<size_t>(s.wave) >= cells.size()) return std::nullopt;
    const std::optional<CellPos> cell = cellOf(cells[static_cast<size_t>(s.wave)]);
    if (!cell) {
        engine::logWarn(kTag, "map ", map->id, " road cell \"", cells[static_cast<size_t>(s.wave)],
                        "\" is not two whole numbers; no walk");
    }
    return cell;
}

void walkTo(const CellPos& cell) { Player_RunTo(Player_GetMainRole(), cell.x, cell.y, false, true, true); }

// Started by autoRun once a fight has died down. Its timer waits while there are drops to pick up,
// then walks to the road cell of the wave and ends.
void startWalk(uint64_t opening) {
    Timer_Create(
        [opening] {
            if (!runGoesOn(opening)) return false;
            if (instanceHudHooks().canGetDropItem()) return true;
            // Auto-fight is switched off before the target is looked up, so it is off even when
            // there is no cell to walk to.
            autoFightOff();
            const std::optional<CellPos> target = roadTarget();
            if (!target) return false;
            Player_StopMove();
            walkTo(*target);
            // Gives the same order a second time after 1.1 seconds. The cell is copied into the
            // timer, so a wave that changes in between does not alter the goal.
            Timer_Create(
                [opening, cell = *target] {
                    if (runGoesOn(opening)) walkTo(cell);
                    return false;
                },
                kWalkAgain, 0, std::string("副本剧情再寻路"));
            return false;
        },
        std::string("副本剧情寻路"));
}

// Switches between fighting and walking every half second. A fight near monsters sets the latch;
// when none is near, one walk is started and turns auto-fight off, and the next monster within
// range turns it on again.
bool autoRun(uint64_t opening) {
    State& s = state();
    // This comes before the page check, so a timer from an older run can't switch off the
    // auto-fight of the present one.
    if (s.opening != opening) return false;
    if (!page().isOpen()) {
        autoFightOff();
        return false;
    }
    if (!onStoryMap()) return false;
    if (g_isCGPlaying()) {
        if (autoFightRuns()) instanceHudHooks().autoFight(kFightScale);
        return true;
    }
    if (!s.engage) return true;
    if (monsterNear()) {
        // The role is stopped only when a fight begins. Doing so at each firing would interrupt a
        // fight that is already running.
        if (!autoFightRuns()) {
            Player_StopMove(std::nullopt, kStopLock);
            instanceHudHooks().autoFight(kFightScale);
        }
        s.walkLatch = true;
        return true;
    }
    // The latch is cleared before the walk starts, so the firings that follow do not start a
    // second one while the first still waits for drops.
    if (autoFightRuns() && s.walkLatch) {
        s.walkLatch = false;
        startWalk(opening);
    }
    return true;
}

// Hides the quest arrow, puts the direction arrow on the main role and starts the run.
void storyMapSetUp() {
    State& s = state();
    // Raising the number makes runGoesOn fail for the timers of earlier runs, which then end at
    // their next firing.
    const uint64_t opening = ++s.opening;
    if (engine::Node* role = mainRoleNode()) {
        if (engine::Node* quest = role->getChildByTag(kQuestArrowTag)) {
            // Saved before the arrow is hidden, so that storyMapClose can put back what was there.
            s.questArrowShown = quest->isVisible();
            quest->setVisible(false);
        }
        engine::Node* arrow = role->getChildByTag(kStoryArrowTag);
        if (!arrow) {
            if (engine::Ref<engine::Sprite> made = getSprite(kStoryArrowImage)) {
                made->setAnchorPoint({0.5f, 0.26f});
                made->setPosition(0, 30);
                made->setTag(kStoryArrowTag);
                // Stays hidden until arrowFrame has measured the distance and set the angle.
                made->setVisible(false);
                role->addChild(made.get());
                arrow = made.get();
            }
        }
        s.arrow = engine::NodeHandle(arrow);
    }
    Timer_Create([opening] { return arrowFrame(opening); }, std::string("副本方向箭头"));
    Timer_Create([opening] { return startCheck(opening); }, kStartCheck, std::nullopt,
                 std::string("副本剧情自动战斗"));
    Timer_Create([opening] { return autoRun(opening); }, kAutoRunTick, std::nullopt,
                 std::string("副本剧情跑图"));
}

// Puts the quest arrow's saved visibility back.
void storyMapClose() {
    State& s = state();
    // No saved value means nothing was hidden or it has been put back already, so a second close
    // leaves the quest arrow alone. The direction arrow is removed by arrowFrame, which sees the
    // closed page at its next firing.
    if (!s.questArrowShown) return;
    if (engine::Node* role = mainRoleNode()) {
        if (engine::Node* quest = role->getChildByTag(kQuestArrowTag)) quest->setVisible(*s.questArrowShown);
    }
    s.questArrowShown.reset();
}

}  // namespace

// One shared set of callbacks through which this code reaches the rest of the HUD, such as
// auto-fight, the combo counter and the forbidden area's icon.
InstanceHudHooks& instanceHudHooks() {
    static InstanceHudHooks hooks;
    return hooks;
}

// Returns the new root for the caller to push, or null if the HUD was open or did not open. On an
// open HUD the seconds are ignored; to apply a new time this way it must be closed first.
engine::Node* UI_FuBen_Fighting(std::optional<double> seconds) {
    if (page().isOpen()) return nullptr;
    State& s = state();
    // Set before InitUI_FuBen_Fighting, which draws the count and starts the timer. Without an
    // argument the countdown already in the state is used.
    if (seconds) s.countdown = *seconds;
    s.leaveHint = false;
    s.warned = false;
    s.goldPointer = false;
    engine::Node* root = page().open("the instance HUD does not open");
    if (!root) return nullptr;
    page().onTap(kFightExit, exitPressed, {.enableTouch = true, .sound = playButtonSound});
    if (engine::Node* exit = page().find(kFightExit)) {
        if (engine::Ref<engine::Node> door = loadAnimation_Plus("Effect_Action/door", 0.5, 0.5, -1, {}, 1)) {
            const engine::Size box = exit->getContentSize();
            door->setPosition(box.width / 2, box.height / 2);
            exit->addChild(door.get());
        }
    }
    openStory();
    InitUI_FuBen_Fighting();
    if (onStoryMap()) storyMapSetUp();
    SetVisibleUI_UI_Mission_List(false);
    return root;
}

// Chooses pictures and visible texts by instance kind and then starts the countdown. It reads the
// counts already in the state, so a message handled before the opening shows its values.
void InitUI_FuBen_Fighting() {
    State& s = state();
    s.firstStart = true;
    if (engine::Node* side = page().find(kFightSide)) side->setVisible(false);
    const std::string& k = kind();
    const std::string m = kMission;
    auto image = [](int tag, const std::string& path) {
        if (auto* i = page().find<engine::ImageView>(tag)) i->loadTexture(path);
    };
    auto show = [](int tag, bool shown) {
        if (engine::Node* n = page().find(tag)) n->setVisible(shown);
    };
    if (k == "经验副本") {
        image(kFightCountFrame, m + "FB01_02_2_1_cw.png");
        if (engine::Text* t = label(kFightWave)) t->setColor(g_color.BightOrange);
        show(kFightReward, true);
    } else if (k == kGoldInstanceType) {
        image(kFightInfo, m + "FB01_02_2_02_2.png");
        image(kFightCountFrame, m + "FB01_02_2_2.png");
        show(kFightWave, false);
        show(kFightReward, false);
        // Forgets monsters seen alive in an earlier run; otherwise goldWatch could take them for
        // fresh kills.
        s.alive.clear();
        page().timer([](double) {
            goldWatch();
            // The watch ends by itself once the player is on another map.
            return GameScene_GetNowMapID() == kGoldInstanceMap;
        }, kTick, std::nullopt, "金币副本监视");
        PushUI(instanceHudHooks().openComboCounter());
    } else if (k == "宠物副本") {
        image(kFightInfo, m + "FB01_02_2_08.png");
        image(kFightCountFrame, m + "FB01_02_2_1_cw.png");
        if (engine::Node* r = page().find(kFightReward)) r->setOpacity(0);
    } else if (isTowerKind(k)) {
        image(kFightInfo, m + "FB01_02_2_09.png");
        image(kFightCountFrame, m + "FB01_02_2_1.png");
        show(kFightReward, false);
        if (engine::Text* t = label(kFightCountText)) t->setPositionX(t->getPositionX() + kTowerShift);
        // Kept in the state because 20-10 brings just the floor, and the table row needs the
        // degree too.
        s.degree = towerDegreeOf(k);
    } else if (k == kPersonalType) {
        image(kFightInfo, m + "FB01_02_2_06_2.png");
        image(kFightCountFrame, m + "FB01_02_2_2.png");
        show(kFightWave, false);
        show(kFightReward, false);
        for (int tag : {kFightPersonalWave, kFightRemaining}) {
            show(tag, true);
            if (engine::Text* t = label(tag)) t->setColor(g_color.BightOrange);
        }
        const int64_t w = s.wave, n = s.waves;
        // Waves count from 0 but are shown from 1, without going past the total: wave 0 of 3 reads
        // "1/3", and wave 3 of 3 reads "3/3".
        setText(kFightPersonalWave, std::to_string(w + 1 <= n ? w + 1 : w) + "/" + std::to_string(n));
        setText(kFightRemaining, std::to_string(s.remaining) + "/" + std::to_string(s.total));
        badge(GetFuBen_Data().Index);
        instanceHudHooks().autoFight(0);
    } else if (k == kPavilionType) {
        image(kFightInfo, m + "FB01_02_2_06.png");
        if (engine::Node* info = page().find(kFightInfo)) info->setOpacity(0);
        image(kFightCountFrame, m + "FB01_02_2_2.png");
        show(kFightWave, false);
        show(kFightReward, false);
    }
    showCountdown();
    startTimer();
}

void UpdateUI_FuBen_Fighting() {}

// Ends a run and puts the shared figures back to zero. It is also used by 20-80 to restart the HUD
// with a new time.
void CloseUI_FuBen_Fighting() {
    CloseDaoJiShi_5();
    CloseUI_TTT_Fight();
    State& s = state();
    // The frame is looked up on the page, so the shine has to be taken off before the page closes.
    if (engine::Node* frame = page().find(kFightCountFrame)) FUN_Shader_Close(frame);
    page().close();
    // With largest back at 0, the first 7-67 of the next run with a positive time counts as new
    // and opens the HUD.
    s.largest = s.remaining = s.total = s.wave = s.waves = 0;
    s.cleared = false;
    s.pavilionDone = false;
    s.exitPointer = false;
    s.countdown = 0;
    s.floorTime = 0;
    s.walkLatch = true;
    storyMapClose();
    s.DaoJiShiTimeID.reset();
    s.goldTotal.reset();
    // These nodes hang on the map and not on the page, so closing the page does not take them
    // along.
    for (const engine::NodeHandle& pop : s.pops) {
        if (engine::Node* n = pop.get()) n->removeFromParent();
    }
    s.pops.clear();
}

void SetVisibleUI_FuBen_Fighting(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_FuBen_Fighting() { return page().visible(); }

// A personal instance answers false but gives the seconds left, and other kinds answer true
// without seconds. Callers must read the second value to tell a personal instance from a closed
// HUD.
std::pair<bool, std::optional<int64_t>> Is_In_FuBen() {
    if (!page().isOpen()) return {false, std::nullopt};
    if (kind() != kPersonalType) return {true, std::nullopt};
    return {false, static_cast<int64_t>(std::floor(state().countdown))};
}

void LeaveTips() {
    // Also keeps the 20-second warning from appearing, since tick checks this flag.
    state().leaveHint = true;
    addSwordPointer(page().find(kFightExit), kLeaveTipsAbove);
}

void setBTmp(bool flag) { state().walkLatch = flag; }
void setSpecialMark(bool flag) { state().engage = flag; }
int getTTT_degree() { return state().degree; }
double get_tttAllTime() { return state().floorTime; }
void setThisTheFirst(bool flag) { state().firstStart = flag; }
engine::Node* getFuBenFight_Node() { return page().root(); }
double fuBenCountdown() { return state().countdown; }
bool fuBenCleared() { return state().cleared; }
bool ComCangBao() { return state().pavilionDone; }

void UI_FuBen_SetBuffViewPos() {
    const auto view = instanceHudHooks().buffView();
    engine::Node* exit = page().find(kFightExit);
    if (!view || !view->first || !exit || !view->first->getParent()) return;
    // The exit and the buff view have different parents, so the exit's corner goes through world
    // space. With the corner at 600 and a second value of 120, the view lands at x 475.
    const engine::Vec2 world = exit->convertToWorldSpace({0, 0});
    const engine::Vec2 local = view->first->getParent()->convertToNodeSpace(world);
    view->first->setPositionX(local.x - 5 - view->second);
}

// Reads and clears in one step, so after an opening just the first caller gets true.
bool takeFirstStartMark() {
    if (!state().firstStart) return false;
    state().firstStart = false;
    return true;
}

// --- the progress messages ----------------------------------------------------------------

void CallBack_20_14(const netData::stExpCopyRightInfo& msg) {
    openHud();
    // The table has columns for waves 1 to 10, so higher waves are read and shown as 10. Wave 0
    // keeps both figures at 0.
    const int64_t wave = std::min<int64_t>(msg.ncurwave(), kExpWaveCap);
    setText(kFightWave, std::to_string(wave) + "/" + std::to_string(msg.ntotalwave()));
    if (engine::Text* r = label(kFightReward)) {
        r->setString(std::to_string(msg.ncurtotalexp()));
        // Centres the number in a column 195 wide, and has to follow setString because the width
        // depends on the text: a width of 95 gives x 50.
        r->setPositionX((kRewardColumn - r->getContentSize().width) / 2);
    }
    int64_t score = 0, exp = 0;
    const DataTable* table = findDataTable("mydb_jingyanFB_tbl");
    const DataRow* row = table ? table->row(mainRoleLevel()) : nullptr;
    if (!row) engine::logWarn(kTag, "20-14: no mydb_jingyanFB_tbl row for level ", mainRoleLevel());
    if (row && wave >= 1 && wave <= kExpWaveCap) {
        score = row->integer("RecScore" + std::to_string(wave));
        exp = row->integer("Exp" + std::to_string(wave));
    }
    setText(kFightRecScore, std::to_string(score));
    setText(kFightWaveReward, std::to_string(exp));
    state().countdown = msg.dwlasttime();
    // A new time starts a new count, so the 20-second warning may come again.
    state().warned = false;
    ShowDaoJiShi_5();
}

void CallBack_20_15(const netData::stExpCopyCompleteInfo& msg) {
    openHud();
    engine::logDebug(kTag, "20-15: ", msg.ncurkillcount(), " / ", msg.ntotalcount());
}

void CallBack_20_19(const netData::stSendGoldCloneKillTop& msg) {
    // Stored before the HUD opens, so the first text drawn already has the new time.
    state().countdown = msg.dwlefttime();
    state().warned = false;
    openHud();
}

void CallBack_20_85(const netData::stSendGoldCloneMonGoldMsg& msg) {
    std::unordered_map<int64_t, int64_t>& gold = state().gold;
    gold.reserve(gold.size() + static_cast<size_t>(msg.infos_size()));
    // A later message overwrites the gold of a monster it names and leaves the others. The table
    // outlives the HUD and is emptied by resetFuBenFighting.
    for (const auto& info : msg.infos()) gold.insert_or_assign(info.dwmonsterid(), info.gold());
}

void CallBack_20_17(const netData::stSendGoldCloneInsMsg& msg) {
    instanceHudHooks().updateComboCounter(msg.dwkillnum(), msg.nbufftime());
    if (kind() != kGoldInstanceType) return;
    FuBen_Fighting_JinBi_Reload(msg.dwawardsnum());
    if (msg.bisend() == 1) LeaveTips();
}

void CallBack_20_25(const netData::stSendStateInfo& msg) {
    openHud();
    if (engine::Text* r = label(kFightReward)) {
        r->setString(std::to_string(msg.nawardnum()));
        r->setPositionX((kRewardColumn - r->getContentSize().width) / 2);
        if (engine::Node* info = page().find(kFightInfo))
            r->setPositionY(info->getContentSize().height - kStateRewardBelow);
    }
    // A wave above the total, such as 13 of 12, means that no wave is left: the player is pointed
    // to the exit, and the wave text and countdown keep their last values.
    if (msg.nwave() > msg.ntotalwave()) {
        LeaveTips();
        return;
    }
    setText(kFightWave, std::to_string(msg.nwave()) + "/" + std::to_string(msg.ntotalwave()));
    const DataTable* table = findDataTable("mydb_jingjieFB_tbl");
    const DataRow* row = table ? table->row(msg.nwave()) : nullptr;
    if (!row) engine::logWarn(kTag, "20-25: no mydb_jingjieFB_tbl row for wave ", msg.nwave());
    setText(kFightRecScore, std::to_string(row ? row->integer("Repower") : 0));
    setText(kFightWaveReward, std::to_string(row ? row->integer("Reward") : 0) + "灵石");
    state().countdown = msg.ntime();
    state().warned = false;
    ShowDaoJiShi_5();
}

void CallBack_20_10(const netData::stTDEveFloorMSG& msg) {
    openHud();
    State& s = state();
    setText(kFightWave, std::to_string(msg.btfloor()) + "/20");
    s.countdown = msg.nlefttime();
    s.floorTime = msg.nlefttime();
    set_TTTAllTime(s.floorTime);
    // Degree 2 and floor 5 give row 7100 + 200 + 5 = 7305.
    const int64_t row = 7100 + 100 * static_cast<int64_t>(s.degree) + msg.btfloor();
    const DataTable* table = findDataTable(kInstanceTable);
    const bool known = table && table->row(row);
    if (!known) engine::logWarn(kTag, "20-10: no ", kInstanceTable, " row ", row, " for the floor");
    TTT_FightData& d = s.tower;
    d.Floor = msg.btfloor();
    d.Exp = instanceInteger(row, "ExpPrize");
    d.RecScore = instanceInteger(row, "RecScore");
    d.RecDPS = instanceInteger(row, "RecDPS");
    d.ReAck = instanceInteger(row, "ReAck");
    d.ReDef = instanceInteger(row, "ReDef");
    d.ReDamageUpPercent = instanceInteger(row, "ReDamageUpPercent");
    d.ReDamageReducePercent = instanceInteger(row, "ReDamageReducePercent");
    // Another player's name: kept as plain text, never markup.
    d.BaZhu = Return_UTF8_Name(msg.szplayername());
    d.dwFastTime = msg.dwfasttime();
    // The floor data above is already updated. With the tower panel open, just the extend flag is
    // set, and neither a second panel nor a second badge is made.
    if (getTTTFight_Node()) {
        b_Extend = true;
        return;
    }
    PushUI(UI_TTT_Fight());
    if (!known || instanceInteger(row, "TraderMap") != 0) return;
    const int64_t values[] = {d.RecScore, d.ReAck, d.ReDef, d.ReDamageUpPercent, d.ReDamageReducePercent};
    int above = 0;
    // More than one positive value selects badge 1 with the score. Otherwise the first non-zero
    // value in the list below decides: with ReDef alone set, badge 4 shows it. RecDPS is not
    // counted here but can be picked there.
    for (int64_t v : values) above += v > 0;
    int kindOf = 0;
    int64_t value = 0;
    if (above > 1) {
        kindOf = 1;
        value = d.RecScore;
    } else {
        const std::pair<int, int64_t> order[] = {{1, d.RecScore}, {2, d.RecDPS}, {3, d.ReAck}, {4, d.ReDef},
                                                 {5, d.ReDamageUpPercent}, {6, d.ReDamageReducePercent}};
        for (const auto& [k, v] : order) {
            if (v != 0) {
                kindOf = k;
                value = v;
                break;
            }
        }
    }
    engine::Node* info = page().find(kFightInfo);
    if (kindOf == 0 || !info) return;
    static const char* const kBadges[] = {"FB01_02_2_10.png", "FB01_02_2_11.png", "FB01_02_2_12.png",
                                          "FB01_02_2_13.png", "FB01_02_2_14.png", "FB01_02_2_15.png"};
    engine::Ref<engine::ImageView> icon = engine::ImageView::create(std::string(kMission) + kBadges[kindOf - 1]);
    icon->setAnchorPoint({0, 1});
    icon->setPosition(0, info->getContentSize().height + kBadgeAbove);
    icon->setTag(kTowerBadgeTag);
    info->addChild(icon.get());
    // Kinds 5 and 6 are in hundredths of a percent, so 2500 shows as 25%.
    const std::string text = kindOf >= 5 ? std::to_string(value / 100) + "%" : std::to_string(value);
    MMR_EditRichText_Plus(icon.get(), "</F0,20," + std::string(g_rich_color.BightOrange) + ",noneF/>" + text,
                          "", kindOf >= 5 ? 145.0f : 105.0f, icon->getContentSize().height - 3, 253.0f);
}

void CallBack_20_12(const netData::stCopyLeftTime& msg) {
    // The time left on the old count must be handed over before the next line overwrites it.
    set_tttLeftTime(state().countdown);
    state().countdown = msg.nlefttime();
}

void CallBack_7_67(const netData::stPCRightInfo& msg) {
    State& s = state();
    // The first message of a run, say with 300 seconds, opens the HUD. One with 280 after it
    // changes just the counts, and the local timer goes on undisturbed.
    if (msg.lefttime() > s.largest) {
        s.largest = msg.lefttime();
        openHud(static_cast<double>(msg.lefttime()));
        if (mapHasStory()) SetVisibleUI_FuBen_Fighting(false);
    }
    // Stored even when the HUD is closed, so that a later opening shows them.
    s.total = msg.ntotalnum();
    s.remaining = msg.nnownum();
    s.wave = msg.nnowwave();
    s.waves = msg.ntotalwave();
    if (!page().isOpen()) return;
    setText(kFightRemaining, std::to_string(s.remaining) + "/" + std::to_string(s.total));
    setText(kFightPersonalWave,
            std::to_string(s.wave + 1 <= s.waves ? s.wave + 1 : s.wave) + "/" + std::to_string(s.waves));
    // Fires when the hook's wave has begun and all its monsters are still there: a hook for wave 2
    // starts at wave 1, counted from 0, with 8 of 8 left. Changing storyRow also switches the
    // arrow to that row's coordinates.
    if (s.waveHook.armed && s.wave + 1 == s.waveHook.wave && s.remaining == s.total) {
        s.storyRow = s.waveHook.row;
        s.waveHook.armed = false;
        startCG(s.waveHook.group);
    }
    // Fires in the last wave once no monster is left, for instance at wave 2 of 3 with 0
    // remaining.
    if (s.finalHook.armed && s.wave + 1 == s.waves && s.remaining == 0) {
        s.storyRow = s.finalHook.row;
        s.finalHook.armed = false;
        startCG(s.finalHook.group, true);
    }
}

void CallBack_7_68(const netData::stOpenFirstAwardPan& msg) {
    // The time used is the largest time sent less the countdown: 300 and 180 give 120 seconds.
    if (engine::Node* panel = UI_Single_FuBenReward(static_cast<double>(state().largest) - state().countdown,
                                                    msg.cpno())) {
        panel->setLocalZOrder(2);
        PushUI(panel);
    }
    g_Setcpinfos_firstP(msg.cpno());
}

void CallBack_7_69(const netData::stGetPCFirstAward& msg) {
    // Codes other than 0 and 1 do nothing of their own; the reward panel closes and the exit is
    // pointed out for any code.
    if (msg.retcode() == 0) g_getSingleFirstComplete();
    if (msg.retcode() == 1) pushMsg(kFirstClearRefused);
    CloseUI_Single_FuBenReward();
    if (page().isOpen()) addSwordPointer(page().find(kFightExit), kPointerAbove, kExitPointerTag);
}

void CallBack_20_80(const netData::stWuhunCopyInfo& msg) {
    // No time left means the pavilion is finished. The flag makes clearedCondition true, and the
    // next tick then changes the frame and caps the countdown at 60.
    if (msg.lefttime() <= 0) {
        const SysMsgRow* row = findSysMsgRow(kPavilionDone);
        pushMsg(kPavilionDone, fillPlaceholders(row ? row->CONTENT : "", {std::to_string(msg.whnum())}));
        state().pavilionDone = true;
        return;
    }
    // An open HUD would ignore the new seconds, so it is closed first. That also clears the
    // finished flag and the old counts.
    CloseUI_FuBen_Fighting();
    openHud(static_cast<double>(msg.lefttime()));
}

void CallBack_20_83(const netData::stWHCopyResult& msg) { PushUI(UI_WuHunFB_Tips(msg)); }

// --- the gold instance ----------------------------------------------------------------------

void FuBen_Fighting_JinBi_Reload(int64_t amount) {
    engine::Node* info = page().find(kFightInfo);
    if (!info) return;
    State& s = state();
    // Created once per opening and reused for later amounts. Closing the HUD drops the reference,
    // so the next run builds its own in the new page.
    if (!s.goldTotal) {
        s.goldTotal = GoldNum::create();
        s.goldTotal->setScale(0.7f);
        s.goldTotal->setAnchorPoint({0, 0});
        info->addChild(s.goldTotal.get(), 2);
    }
    s.goldTotal->setValue(std::llabs(amount));
    // Set again at each change because the width grows with the digits, and the number should stay
    // centred on x 20.
    s.goldTotal->setPosition(20 - s.goldTotal->getContentSize().width / 2, 30);
}

const std::unordered_map<int64_t, int64_t>& goldPerMonster() { return state().gold; }

std::string goldKillText(int64_t monsterGold) {
    // The gold is multiplied by the combo factor, and no factor counts as 1: 50 gold at factor 3
    // reads 金币x150.
    return "金币x" + std::to_string(monsterGold * instanceHudHooks().comboMultiplier().value_or(1));
}

namespace {

void goldPop(const ActorKey& key) {
    const Actor_Data* actor = Player_GetPlayers(key);
    // The kill is handled after a short delay, in which the actor may have left the list or the
    // HUD may have closed. Monsters without a gold entry get no text.
    if (!actor || !page().isOpen()) return;
    auto it = state().gold.find(actor->TableModelID);
    if (it == state().gold.end()) return;
    engine::Node* map = game_Map_Return();
    const Map_Info_Data* grid = Map_Info_System().find(GameScene_GetNowMapID());
    if (!map || !grid) return;
    const float x = static_cast<float>(actor->LogicPos->x * 64);
    // Cell rows count from the other end of the map, so y is flipped: row 10 on a map 100 high
    // lies at 90 * 64 = 5760.
    const float y = static_cast<float>((grid->Height - actor->LogicPos->y) * 64);
    engine::Ref<engine::Text> text = engine::Text::create(goldKillText(it->second), "Arial", 18);
    text->setColor(g_color.BightOrange);
    text->setPosition(x, y);
    engine::Ref<engine::Sprite> frame = getSprite("res/img/kuang.png");
    if (frame) {
        const engine::Size size = text->getContentSize();
        frame->setScale(size.width / 112, size.height / 32);
        frame->setPosition(x, y);
        map->addChild(frame.get(), 99999);
    }
    if (engine::Ref<engine::Sprite> coin = getSprite("res/img/icon/19101.png")) {
        coin->setPosition(text->getContentSize().width / 2, -20);
        text->addChild(coin.get());
    }
    map->addChild(text.get(), 999999);
    const engine::NodeHandle textHandle(text.get()), frameHandle(frame.get());
    auto waited = std::make_shared<double>(0);
    page().timer(
        [textHandle, frameHandle, waited](double dt) {
            engine::Node* t = textHandle.get();
            engine::Node* f = frameHandle.get();
            // If the text has been removed from outside, the frame goes with it so that no empty
            // frame stays on the map.
            if (!t) {
                if (f) f->removeFromParent();
                return false;
            }
            *waited += dt;
            // Rests for a second, then loses 3 of opacity and rises 1.5 per firing. From 255 that
            // takes 85 firings and about 127 points of height.
            if (*waited < 1) return true;
            const int opacity = std::max(0, t->getOpacity() - 3);
            for (engine::Node* n : {t, f}) {
                if (!n) continue;
                n->setOpacity(static_cast<uint8_t>(opacity));
                n->setPositionY(n->getPositionY() + 1.5f);
            }
            // The coin is a child of the text and is faded here by hand, in step with it.
            for (const auto& child : t->getChildren()) child->setOpacity(static_cast<uint8_t>(opacity));
            if (opacity > 0) return true;
            t->removeFromParent();
            if (f) f->removeFromParent();
            return false;
        },
        "金币飘字", ScreenSlot::TimerEnd::AtClose);
    // Recorded so that CloseUI_FuBen_Fighting can take down pops that are still fading. Handles of
    // finished ones stay in the list until then and simply find no node.
    state().pops.push_back(textHandle);
    state().pops.push_back(frameHandle);
}

}  // namespace

// Finds kills by comparing two polls: a living actor is remembered by its key's text, and one that
// is no longer alive pops gold if it was remembered. Forgetting it at that moment makes the pop
// happen once, and an actor first seen dead gives none.
void goldWatch() {
    State& s = state();
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        const std::string id = key.text();
        const bool living = Player_CheckIsLife(std::optional<ActorKey>(key));
        if (living) {
            s.alive[id] = true;
        } else if (s.alive.erase(id)) {
            // The delayed timer fires after the loop has moved on, so it needs its own copy of the
            // key and not a reference into the actor list.
            const ActorKey later = key;
            page().timer(
                [later](double) {
                    goldPop(later);
                    return false;
                },
                0.3, 0, "金币延迟");
        }
    }
}

TTT_FightData& getTTTFightData() { return state().tower; }

void loadFuBenFightingModule() {
    registerHandler("CallBack_20_14", CallBack_20_14);
    registerHandler("CallBack_20_15", CallBack_20_15);
    registerHandler("CallBack_20_19", CallBack_20_19);
    registerHandler("CallBack_20_17", CallBack_20_17);
    registerHandler("CallBack_20_25", CallBack_20_25);
    registerHandler("CallBack_20_10", CallBack_20_10);
    registerHandler("CallBack_20_12", CallBack_20_12);
    registerHandler("CallBack_7_67", CallBack_7_67);
    registerHandler("CallBack_7_68", CallBack_7_68);
    registerHandler("CallBack_7_69", CallBack_7_69);
    registerHandler("CallBack_20_80", CallBack_20_80);
    registerHandler("CallBack_20_83", CallBack_20_83);
    // This message is bound by its numbers, unlike the ones above, which are registered by handler
    // name.
    bindMsg(20, 85, CallBack_20_85, {"CallBack_20_85", "instances"});
}

void resetFuBenFighting() {
    // The callbacks that other modules installed must survive a reset, so they are saved here and
    // put back after the state is replaced.
    const auto hooks = instanceHudHooks();
    state() = State();
    instanceHudHooks() = hooks;
}

}  // namespace client
