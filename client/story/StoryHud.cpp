/*
 * Runs the story instance's HUD, its auto-fight driver and its scripted talk. CallBack_9_61 opens
 * the page, which picks the map's story rows and starts the timers, and then feeds it time, wave
 * and monster counts. Those counts decide when a row's chain starts; the chain plays row by row,
 * each row's continuation leading to the next, and endChain restores the camera and may open the
 * pass screen. The timers share g_hud and g_flags with these steps and end themselves once the
 * page closes or a newer opening replaces theirs.
 */
#include "client/story/StoryHud.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "about_equip.pb.h"
#include "about_logic_4.pb.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/kit/Tools.h"
#include "client/quests/QuestCalls.h"
#include "client/quests/QuestHud.h"
#include "client/story/Prologue.h"
#include "client/story/StoryHooks.h"
#include "client/story/StoryTalk.h"
#include "client/story/StoryText.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "story";
constexpr const char* kStoryRows = "mydb_Juqing_tbl";
constexpr const char* kChainRows = "mydb_CGgroup_tbl";

constexpr int kOpeningRow = 1;
constexpr int kEndingRow = 2;
constexpr int kWaveRow = 3;
constexpr int kTalkRow = 1;
constexpr int kBubbleRow = 2;
constexpr int kMonsterRow = 3;
constexpr int kCoordinates = 5;

// Must not be 0: the driver takes 0 monsters left as a cleared instance and would end before the
// first update arrives.
constexpr double kOpeningLeft = 1;
constexpr double kCameraToRow = 0.05;
constexpr double kCameraBack = 0.03;
constexpr double kFightScale = 4;
constexpr double kMoveLock = 0.5;
constexpr double kNearCells = 12;
// Within this many cells of the goal the arrow is hidden.
constexpr double kArrowNear = 4;
constexpr double kWalkDelay = 0.5;
constexpr double kGlowStep = 3;
constexpr double kPassZoom = 0.1;
constexpr float kPassWrap = 400;
constexpr int kMonsterType = 3;

struct Cell {
    int64_t x = 0, y = 0;
};

// A story row of this instance: its id and the first row of its chain.
struct StoryRow {
    int64_t id = 0;
    // Empty when the row's CGgroup holds no whole number; such a row still becomes current but
    // plays no chain.
    std::optional<int64_t> chain;
    int64_t wave = 0;
};

struct HudState {
    std::optional<double> secondsLeft;
    int64_t leftMon = 1;
    std::optional<int64_t> totalMon;
    int64_t wave = 1;
    int64_t totalWave = 3;
    std::optional<int64_t> currentRow;
    // The cells of Coordinate1 to Coordinate5 of the current row (none where it gives none).
    std::vector<std::optional<Cell>> waveCells;
    std::optional<StoryRow> opening, ending, waveRow;
    // Each is set when its row is found and cleared when it plays, so repeated updates with the
    // same counts start a chain once.
    bool wavePending = false, endingPending = false;
    int countdown = 0;
    engine::NodeHandle arrow;
    std::vector<Cell> roadPoints;
    // Counts the openings: a driver or check of an earlier opening ends at its next tick.
    uint64_t opening_ = 0;
};
HudState g_hud;

struct DriverFlags {
    // Off pauses the driver without ending its timer.
    bool driverSwitch = true;
    // Cleared when a chain interrupts auto-fight; the driver then holds back until the role has no
    // path left to walk.
    bool fightMark = true;
    // Allows one follow-up walk. It is spent when the walk is prepared and set again when a
    // monster is near or auto-fight starts, so ticks in between do not stack walks.
    bool followArm = true;
};
DriverFlags g_flags;

// One chain being played: its current row and end flag, and the rows it has played.
struct Chain {
    // The row last played; nextRow reads its Nextid to go on.
    int64_t row = 0;
    bool endFlag = false;
    // Guards against rows that lead back to each other, which would otherwise play without end.
    std::set<int64_t> played;
};
// The chain that the functions without arguments, such as pushAnotherTalk and
// changeCameraToPlayer, act on.
std::shared_ptr<Chain> g_lastChain;
// The rows waiting to be played while a row is being played: the walk goes from row to row
// without nesting calls.
bool g_walking = false;
std::deque<std::function<void()>> g_pendingRows;

ScreenSlot& hudPage() {
    static ScreenSlot slot("任务剧情01",
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("story HUD widget")});
    return slot;
}
ScreenSlot& passPage() {
    static ScreenSlot slot("任务剧情02", {.logTag = kTag,
                                          .missing = SlotMissingLine::isMissing("pass screen widget")});
    return slot;
}

// A whole number written in full ("12", "-3"); nothing for anything else.
std::optional<int64_t> parseWholeNumber(std::string_view text) {
    int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The parse must use up the whole text: "12x", " 12" and "+12" are refused, as is a number too
    // large for 64 bits.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

const DataRow* rowOf(const char* table, int64_t id) {
    const DataTable* t = findDataTable(table);
    return t ? t->row(id) : nullptr;
}

int currentMapKind() {
    const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID());
    return map ? map->nSpecialMark : 0;
}

const DataRow* currentMapRow() { return rowOf("mydb_mapinfo_tbl", GameScene_GetNowMapID()); }

// "x,y" as two whole numbers; nothing otherwise.
std::optional<Cell> readCell(const std::string& text) {
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    const std::optional<int64_t> x = parseWholeNumber(text.substr(0, comma));
    // Everything after the first comma must be one number, so "1,2,3" is refused.
    const std::optional<int64_t> y = parseWholeNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return Cell{*x, *y};
}

std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t end = text.find(at, start);
        // Empty pieces are kept: "a::b" split at ':' gives three pieces, and empty text gives one
        // empty piece.
        out.push_back(text.substr(start, end == std::string::npos ? end : end - start));
        if (end == std::string::npos) return out;
        start = end + 1;
    }
}

std::vector<Cell> readRoadPoints(const DataRow* map) {
    std::vector<Cell> out;
    if (!map || !map->has("Theroadpoint")) return out;
    const std::string text = map->text("Theroadpoint");
    if (text.empty()) return out;
    // "10,20:30,40" gives two points; the follow-up walk uses point n for wave n.
    for (const std::string& piece : split(text, ':')) {
        if (std::optional<Cell> cell = readCell(piece)) {
            out.push_back(*cell);
        } else {
            engine::logWarn(kTag, "map ", map->id, " road point \"", piece,
                            "\" is not two whole numbers; left out");
        }
    }
    return out;
}

void makeCurrent(const StoryRow& row) {
    g_hud.currentRow = row.id;
    // The five cells are cleared first, so a row without coordinates does not inherit the arrow
    // goals of the row before it.
    g_hud.waveCells.assign(kCoordinates, std::nullopt);
    const DataRow* data = rowOf(kStoryRows, row.id);
    if (!data) return;
    for (int i = 0; i < kCoordinates; ++i) {
        const std::string field = "Coordinate" + std::to_string(i + 1);
        if (!data->has(field)) continue;
        const std::string text = data->text(field);
        g_hud.waveCells[static_cast<size_t>(i)] = readCell(text);
        if (!g_hud.waveCells[static_cast<size_t>(i)]) {
            engine::logWarn(kTag, "story row ", row.id, " ", field, " \"", text,
                            "\" is not two whole numbers; no arrow for that wave");
        }
    }
}

std::string currentInstanceName() {
    if (!g_hud.currentRow) return {};
    const DataRow* row = rowOf(kStoryRows, *g_hud.currentRow);
    return row ? row->text("InstanceName") : std::string();
}

void setText(int tag, const std::string& text) {
    if (auto* label = hudPage().find<engine::Text>(tag)) label->setString(text);
}

// This only sends the request; the page stays open until something else closes it, such as
// Open_JuQing_UI on a map of another kind.
void leave() { send_msg(make_cmd(7, 51), netData::InsStatus()); }

bool autoFightOn() { return storyHudHooks().isAutoFight(); }
void autoFightOff() {
    // The hook is a toggle, so the state must be checked first; calling it while auto-fight is off
    // would turn it on.
    if (autoFightOn()) storyHudHooks().autoFight(std::nullopt);
}
void autoFightOnWide() {
    if (!autoFightOn()) storyHudHooks().autoFight(kFightScale);
}

double cellDistance(const CellPos& a, int64_t x, int64_t y) {
    return Tools_getLenth(static_cast<double>(a.x), static_cast<double>(a.y),
                          static_cast<double>(x), static_cast<double>(y));
}

bool nearMonster(const Actor_Data& me, const ActorKey& myKey) {
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        // Actors with a master do not count as monsters to fight, nor does the role itself.
        if (!actor || key == myKey || actor->Type != kMonsterType || !actor->MasterName.empty())
            continue;
        if (!actor->Attribute || !actor->Attribute->HP || *actor->Attribute->HP <= 0) continue;
        if (cellDistance(*me.LogicPos, actor->LogicPos->x, actor->LogicPos->y) < kNearCells)
            return true;
    }
    return false;
}

// Walks to the current wave's road point once the drops are picked up.
void startFollowUp() {
    // Remembered so that a wait begun in one opening of the page does not walk the role in the
    // next.
    const uint64_t opening = g_hud.opening_;
    Timer_Create(
        [opening] {
            if (!hudPage().isOpen() || opening != g_hud.opening_) return false;
            // The timer keeps waiting while auto-fight still has a drop to pick up; switching it
            // off earlier would leave the drop lying.
            if (storyHudHooks().canGetDropItem()) return true;
            autoFightOff();
            std::optional<Cell> target;
            const size_t n = g_hud.roadPoints.size();
            // A walk needs at least two road points, monsters left and a wave number within the
            // list: wave 2 goes to the point at index 1. Otherwise auto-fight is switched off and
            // the role stays where it is.
            if (n > 1 && g_hud.leftMon != 0 && g_hud.wave >= 1 &&
                static_cast<size_t>(g_hud.wave) <= n) {
                target = g_hud.roadPoints[static_cast<size_t>(g_hud.wave - 1)];
            }
            if (target) {
                Player_StopMove();
                delayRunFunc(kWalkDelay, [cell = *target] {
                    Player_RunTo(Player_GetMainRole(), cell.x, cell.y, false, true, true);
                });
            }
            return false;
        },
        std::string("剧情副本跟进"));
}

bool driverTick(uint64_t opening) {
    if (!hudPage().isOpen() || opening != g_hud.opening_) {
        autoFightOff();
        return false;
    }
    // The instance counts as cleared: the role is stopped and this driver ends for good. A later
    // opening starts its own.
    if (g_hud.leftMon == 0) {
        Player_StopMove(std::nullopt, kMoveLock);
        return false;
    }
    if (!g_flags.driverSwitch) return true;
    // Auto-fight is switched off while a chain plays so that the role does not fight through the
    // talk; the timer goes on and resumes afterwards.
    if (g_isCGPlaying()) {
        if (autoFightOn()) {
            storyHudHooks().autoFight(std::nullopt);
            g_flags.fightMark = false;
        }
        return true;
    }
    const ActorKey myKey = Player_GetMainRole();
    const Actor_Data* me = Player_GetPlayers();
    if (!me) return true;
    // An empty path means the role is standing idle. While it still walks, auto-fight is left off
    // so that the walk is not cut short.
    if (!autoFightOn() && me->A_Star->empty()) {
        storyHudHooks().autoFight(kFightScale);
        g_flags.fightMark = true;
        g_flags.followArm = true;
    }
    if (!g_flags.fightMark) return true;
    if (nearMonster(*me, myKey)) {
        // A monster met on the way stops the walk before auto-fight takes over.
        if (!autoFightOn()) {
            Player_StopMove(std::nullopt, kMoveLock);
            storyHudHooks().autoFight(kFightScale);
        }
        g_flags.followArm = true;
        return true;
    }
    // Auto-fight runs but nothing is near, so the role moves on. Clearing followArm at once keeps
    // the next tick from starting a second follow-up timer.
    if (autoFightOn() && g_flags.followArm) {
        startFollowUp();
        g_flags.followArm = false;
    }
    return true;
}

bool startCheckTick(uint64_t opening) {
    if (!hudPage().isOpen() || opening != g_hud.opening_) return false;
    // Waits for the opening talk to finish, then decides once and ends.
    if (g_isCGPlaying()) return true;
    const DataRow* map = currentMapRow();
    if (map && map->integer("Botting") == 1) {
        autoFightOnWide();
        g_flags.followArm = true;
    }
    return false;
}

bool arrowTick() {
    engine::Node* arrow = g_hud.arrow.get();
    if (!hudPage().isOpen()) {
        if (arrow) arrow->removeFromParent();
        g_hud.arrow = engine::NodeHandle();
        return false;
    }
    if (!arrow) return false;
    // After the last wave there is no goal left. The arrow goes now, and the next tick finds none
    // and ends the timer.
    if (g_hud.wave == g_hud.totalWave && g_hud.leftMon == 0) {
        arrow->removeFromParent();
        g_hud.arrow = engine::NodeHandle();
        return true;
    }
    // Waves are counted from 1 and the list holds at most five cells; a wave outside it leaves the
    // arrow as it is.
    if (g_hud.wave < 1 || static_cast<size_t>(g_hud.wave) > g_hud.waveCells.size()) return true;
    const std::optional<Cell>& cell = g_hud.waveCells[static_cast<size_t>(g_hud.wave - 1)];
    const Actor_Data* me = Player_GetPlayers();
    if (!cell || !me) return true;
    if (cellDistance(*me->LogicPos, cell->x, cell->y) <= kArrowNear) {
        arrow->setVisible(false);
        return true;
    }
    arrow->setVisible(true);
    // Cells become pixels at 64 each: with the role at x = 512, cell 10 gives 640 - 512 = 128.
    const engine::Vec2 to{static_cast<float>(cell->x * 64 - me->PointPos->x),
                          static_cast<float>(cell->y * 64 - me->PointPos->y)};
    arrow->setRotation(static_cast<float>(Math_GetLineDgr(to) + 90));
    return true;
}

void restartCountdown(double seconds) {
    // Each update brings a new time, so the old timer must go first; two running together would
    // count down twice as fast.
    Timer_Delete(g_hud.countdown);
    g_hud.secondsLeft = seconds;
    g_hud.countdown = Timer_Create(
        [](double elapsed) {
            if (!hudPage().isOpen() || !g_hud.secondsLeft) return false;
            // A late run takes off the time that really passed, but a run takes at least 1 s: 90 s
            // left and 2.5 s elapsed leave 87.5, shown as 01分27秒. The result stops at 0, which
            // also ends the timer.
            g_hud.secondsLeft = std::max(0.0, *g_hud.secondsLeft - std::max(1.0, elapsed));
            setText(kStoryHudTimeTag, juQingCountdownText(*g_hud.secondsLeft));
            return *g_hud.secondsLeft > 0;
        },
        1.0, std::nullopt, std::string("剧情副本倒计时"));
}

std::optional<int64_t> wholeField(const DataRow& row, const std::string& field) {
    const std::optional<DataValue> v = row.value(field);
    // The held type is tested before reading, so text in the field counts as no number instead of
    // raising an error.
    if (!v || !std::holds_alternative<int64_t>(*v)) return std::nullopt;
    return std::get<int64_t>(*v);
}

void walkRows(std::function<void()> step) {
    g_pendingRows.push_back(std::move(step));
    // A step called from within another step only joins the queue; the outermost call plays it. A
    // chain whose rows finish at once therefore does not deepen the call stack.
    if (g_walking) return;
    g_walking = true;
    while (!g_pendingRows.empty()) {
        // Taken out of the queue before it runs, because the step may itself add to the queue.
        std::function<void()> next = std::move(g_pendingRows.front());
        g_pendingRows.pop_front();
        next();
    }
    g_walking = false;
}

void endChain(const std::shared_ptr<Chain>& chain) {
    // c_c_t_p goes along as the callback that brings the camera back to the role.
    deleteTalkMonster(c_c_t_p);
    // Clearing the flag lets driverTick and startCheckTick go on; both wait while it is set.
    g_setIsCGPlaying(false);
    // The pass screen belongs to the ending chain; opening and wave chains just stop.
    if (chain->endFlag) PushUI(UI_JuQing_FuBen_Pass(currentInstanceName()));
}

void cameraToRow(int64_t rowId) {
    const DataRow* row = rowOf(kChainRows, rowId);
    if (!row) return;
    const std::optional<DataValue> centre = row->value("CenterCoordinates");
    // The field is not declared with a type, so a plain number is possible here and counts, like
    // "0", as no camera move.
    if (!centre || !std::holds_alternative<std::string>(*centre)) return;
    const std::string& text = std::get<std::string>(*centre);
    if (text == "0") return;
    const std::optional<Cell> cell = readCell(text);
    const Actor_Data* me = Player_GetPlayers();
    if (!cell) {
        engine::logWarn(kTag, "chain row ", rowId, " CenterCoordinates \"", text,
                        "\" is not two whole numbers; the camera stays");
        return;
    }
    if (!me) return;
    Camera_SetChangeRange(kCameraToRow);
    // The offset is role minus cell, in pixels: a role at (10, 10) and a cell at (7, 12) give
    // (192, -128).
    Camera_SetMoothPos(static_cast<double>((me->LogicPos->x - cell->x) * 64),
                       static_cast<double>((me->LogicPos->y - cell->y) * 64));
}

// Declared ahead because the three call in a circle: playRow leads to playOneRow, whose
// continuation calls nextRow, which calls playRow.
void playRow(const std::shared_ptr<Chain>& chain, std::optional<int64_t> id);

void nextRow(const std::shared_ptr<Chain>& chain) {
    const DataRow* row = rowOf(kChainRows, chain->row);
    playRow(chain, row ? std::optional<int64_t>(row->integer("Nextid")) : std::nullopt);
}

// The type-3 row's "x,y,face"; nothing when it is not three whole numbers with a facing of
// 0 to 7.
struct Placement {
    int64_t x, y;
    int face;
};
std::optional<Placement> readPlacement(const std::string& text) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() != 3) return std::nullopt;
    const std::optional<int64_t> x = parseWholeNumber(parts[0]);
    const std::optional<int64_t> y = parseWholeNumber(parts[1]);
    const std::optional<int64_t> face = parseWholeNumber(parts[2]);
    // The facing is checked here, before the narrowing below, so "12,30,4" passes and "12,30,8" is
    // refused.
    if (!x || !y || !face || *face < 0 || *face > 7) return std::nullopt;
    return Placement{*x, *y, static_cast<int>(*face)};
}

void playOneRow(const std::shared_ptr<Chain>& chain, int64_t id) {
    const int kind = currentMapKind();
    // The map may have changed while the previous row was on screen; the chain then stops quietly
    // and leaves the playing flag alone.
    if (kind != kStoryInstanceKind && kind != kStoryRowsInstanceKind) return;
    // Set before the row is even looked up, so the failing exits below must go through endChain,
    // which clears it again.
    g_setIsCGPlaying(true);
    g_lastChain = chain;
    const DataRow* row = rowOf(kChainRows, id);
    if (!row) {
        engine::logInfo(kTag, "chain row ", id, " does not exist; the chain ends");
        endChain(chain);
        return;
    }
    // insert reports false for an id already played: with 5 leading to 6 and 6 back to 5, the
    // chain ends at the second 5.
    if (!chain->played.insert(id).second) {
        engine::logWarn(kTag, "chain row ", id, " comes round again; the chain ends there");
        endChain(chain);
        return;
    }
    chain->row = id;
    const bool hasNext = row->integer("Nextid") != 0;
    std::function<void()> continuation;
    if (hasNext) {
        // The next row goes through walkRows, so a continuation that fires while this row is still
        // being set up waits its turn.
        continuation = [chain] { walkRows([chain] { nextRow(chain); }); };
    } else {
        continuation = [chain] { endChain(chain); };
    }
    const bool skippable = row->integer("JumpOver") != 0;
    const std::string dialogue = row->text("Dialogue");
    switch (row->integer("Type")) {
        case kTalkRow: {
            // A row without a portrait number passes 0.
            const int64_t portrait = wholeField(*row, "HalfPhoto").value_or(0);
            const std::string speaker = row->text("HalfPhotoName");
            engine::Node* root =
                row->integer("Direction") == 0
                    ? UI_JuQing_Talk_L(portrait, speaker, dialogue, skippable, nullptr, continuation)
                    : UI_JuQing_Talk_R(portrait, speaker, dialogue, skippable, nullptr, continuation);
            PushUI(root);
            return;
        }
        case kBubbleRow:
            monsterTalk(row->integer("MonsterId"), dialogue, skippable, continuation);
            return;
        case kMonsterRow: {
            const std::optional<Placement> at = readPlacement(dialogue);
            if (!at) {
                engine::logWarn(kTag, "chain row ", id, " Dialogue \"", dialogue,
                                "\" is no cell and facing; the chain ends");
                endChain(chain);
                return;
            }
            // The camera callback holds this row's id, so it moves to this row's cell even if it
            // runs after the chain has moved on.
            createTalkMonster(row->integer("MonsterId"), at->x, at->y, at->face,
                              [id] { cameraToRow(id); }, continuation);
            return;
        }
        default:
            engine::logWarn(kTag, "chain row ", id, " has type ", row->integer("Type"),
                            "; the chain ends");
            endChain(chain);
    }
}

void playRow(const std::shared_ptr<Chain>& chain, std::optional<int64_t> id) {
    if (!id) return;
    walkRows([chain, row = *id] { playOneRow(chain, row); });
}

void startRow(const std::optional<StoryRow>& row, bool endFlag) {
    if (!row) return;
    makeCurrent(*row);
    startCG(row->chain, endFlag);
}

}  // namespace

std::string juQingCountdownText(double seconds) {
    // Cut to whole seconds and not below zero: 75.9 gives 01分15秒. From 100 minutes on, the minutes
    // simply take more digits.
    const int64_t whole = static_cast<int64_t>(std::floor(std::max(0.0, seconds)));
    char text[48];
    std::snprintf(text, sizeof text, "%02lld分%02lld秒", static_cast<long long>(whole / 60),
                  static_cast<long long>(whole % 60));
    return text;
}

engine::Node* UI_JuQing_FuBen_Fighting() {
    // A page that is already open gives null and keeps its state, so a repeated message leads to
    // an update, not a second page.
    if (hudPage().isOpen()) return nullptr;
    engine::Node* root = hudPage().open("no story HUD");
    if (!root) return nullptr;
    hudPage().onTap(kStoryHudLeaveTag, leave);
    // Taken before the state is cleared and put back after. Restarting the count would give timers
    // left from an earlier opening a matching number, and they would keep running.
    const uint64_t opening = g_hud.opening_ + 1;
    g_hud = HudState{};
    g_hud.opening_ = opening;
    g_hud.leftMon = static_cast<int64_t>(kOpeningLeft);
    const int map = GameScene_GetNowMapID();
    if (const DataTable* rows = findDataTable(kStoryRows)) {
        for (const auto& [id, row] : rows->rows) {
            if (row.integer("InstanceId") != map) continue;
            StoryRow story{id, wholeField(row, "CGgroup"), row.integer("Wave")};
            // Among rows of the same type for this map, the one visited last is kept.
            switch (row.integer("Type")) {
                case kOpeningRow: g_hud.opening = story; break;
                case kEndingRow:
                    g_hud.ending = story;
                    g_hud.endingPending = true;
                    break;
                case kWaveRow:
                    g_hud.waveRow = story;
                    g_hud.wavePending = true;
                    break;
                default: break;
            }
        }
    }
    // Makes the opening row current before the timers start, so the arrow has its goal cells and
    // the start check already sees a chain that is playing.
    startRow(g_hud.opening, false);
    InitUI_JuQing_FuBen_Fighting();
    return root;
}

void InitUI_JuQing_FuBen_Fighting() {
    if (!hudPage().isOpen()) return;
    if (engine::Node* tracker = g_getMissionMainNode()) tracker->setVisible(false);
    // Stand in until the first update writes the real values.
    setText(kStoryHudTimeTag, "05分00秒");
    setText(kStoryHudWaveTag, "0/5");
    setText(kStoryHudMonsterTag, "0/30");
    if (const Actor_Data* me = Player_GetPlayers(); me && me->Sender) {
        if (engine::Ref<engine::Sprite> arrow = getSprite(kStoryArrowImage)) {
            arrow->setAnchorPoint({0.5f, 0.26f});
            arrow->setPosition(0, 30);
            // Hidden until arrowTick has a goal to point at.
            arrow->setVisible(false);
            // An arrow left on the role's node by an earlier opening is removed, so the role
            // carries one at most.
            if (engine::Node* old = me->Sender->getChildByTag(kStoryArrowTag)) old->removeFromParent();
            me->Sender->addChild(arrow.get(), 0, kStoryArrowTag);
            g_hud.arrow = engine::NodeHandle(arrow.get());
            Timer_Create(arrowTick, std::string("剧情副本箭头"));
        }
    }
    g_hud.roadPoints = readRoadPoints(currentMapRow());
    const uint64_t opening = g_hud.opening_;
    // Both timers carry the opening's number, by which they notice that the page has been opened
    // anew.
    Timer_Create([opening] { return driverTick(opening); }, kStoryDriverPeriod, std::nullopt,
                 std::string("剧情副本挂机"));
    Timer_Create([opening] { return startCheckTick(opening); }, kStoryStartCheckPeriod,
                 std::nullopt, std::string("剧情副本开始挂机"));
}

void UpdateUI_JuQing_FuBen_Fighting(std::optional<int64_t> nLeftTime, int64_t nTotalMon,
                                    int64_t nLeftMon, int64_t nTotalWave, int64_t nWaveNow) {
    // Without a time left the whole update is ignored, wave and monster counts included.
    if (!hudPage().isOpen() || !nLeftTime) return;
    restartCountdown(static_cast<double>(*nLeftTime));
    // The wave row plays on the first update that shows its wave with its full count of monsters,
    // that is, before a kill has been reported.
    if (g_hud.wavePending && g_hud.waveRow && nWaveNow == g_hud.waveRow->wave &&
        nLeftMon == nTotalMon) {
        g_hud.wavePending = false;
        startRow(g_hud.waveRow, false);
    }
    // The last wave is cleared. With an ending row, its chain plays first and opens the pass
    // screen at its end; without one, the screen opens straight away.
    if (nWaveNow == nTotalWave && nLeftMon == 0) {
        if (g_hud.endingPending) {
            g_hud.endingPending = false;
            startRow(g_hud.ending, true);
        } else {
            PushUI(UI_JuQing_FuBen_Pass(currentInstanceName()));
        }
    }
    g_hud.totalMon = nTotalMon;
    g_hud.leftMon = nLeftMon;
    g_hud.totalWave = nTotalWave;
    g_hud.wave = nWaveNow;
    setText(kStoryHudWaveTag, std::to_string(nWaveNow) + "/" + std::to_string(nTotalWave));
    setText(kStoryHudMonsterTag, std::to_string(nLeftMon) + "/" + std::to_string(nTotalMon));
}

void CloseUI_JuQing_FuBen_Fighting() {
    if (!hudPage().isOpen()) return;
    CloseUI_JuQing_FuBen_Pass();
    g_hud.wavePending = false;
    g_hud.endingPending = false;
    if (engine::Node* arrow = g_hud.arrow.get()) arrow->removeFromParent();
    g_hud.arrow = engine::NodeHandle();
    hudPage().close();
    // Ready for the next opening. driverSwitch is left as it was set, and the timers end by
    // themselves on finding the page closed.
    g_flags.fightMark = true;
    g_flags.followArm = true;
}

void SetVisibleUI_JuQing_FuBen_Fighting(bool visible) { hudPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_JuQing_FuBen_Fighting() { return hudPage().visible(); }
engine::Node* juQingHudRoot() { return hudPage().root(); }

void CallBack_9_61(const netData::stQuestCopyInfo& msg) {
    // Opening comes first because the update below does nothing on a closed page.
    PushUI(UI_JuQing_FuBen_Fighting());
    UpdateUI_JuQing_FuBen_Fighting(
        msg.has_nlefttime() ? std::optional<int64_t>(msg.nlefttime()) : std::nullopt,
        msg.ntotalmon(), msg.nleftmon(), msg.ntotalwave(), msg.nwavenow());
}

// Accepts the message and makes no use of its content.
void CallBack_9_55(const netData::stQuestCopyRet&) {}

void Open_JuQing_UI() {
    // Only this kind of map opens the page here. On the other story kind chains can still play,
    // but the page is closed like on an ordinary map.
    if (currentMapKind() == kStoryInstanceKind) {
        SetVisibleUI_UI_Mission_List(false);
        PushUI(UI_JuQing_FuBen_Fighting());
        return;
    }
    CloseUI_JuQing_FuBen_Fighting();
    CloseUI_JuQing_Talk_L();
    Close_JuQing_Monster_Talk();
    // A chain cut by the map change never reaches its end: its talking monsters and their
    // blocking layer would swallow every touch on this map.
    if (talkMonstersLeft() || talkBlockerUp()) {
        deleteTalkMonster(nullptr);
        g_setIsCGPlaying(false);
    }
}

void startCG(std::optional<int64_t> cgGroupId, bool endFlag) {
    if (!cgGroupId) return;
    const int kind = currentMapKind();
    // Checked here too, so that a call on another map does not replace g_lastChain.
    if (kind != kStoryInstanceKind && kind != kStoryRowsInstanceKind) return;
    auto chain = std::make_shared<Chain>();
    chain->row = *cgGroupId;
    chain->endFlag = endFlag;
    // Set now because playRow may only queue the row when another is being played.
    g_lastChain = chain;
    playRow(chain, cgGroupId);
}

void changeCameraToPos() {
    if (g_lastChain) cameraToRow(g_lastChain->row);
}
void pushAnotherTalk() {
    // The chain is held by its own pointer, so it lives on even if a new chain replaces
    // g_lastChain before the step runs.
    if (std::shared_ptr<Chain> chain = g_lastChain) walkRows([chain] { nextRow(chain); });
}
void c_c_t_p() {
    // cameraToRow gives offsets relative to the role, so zero centres the camera on it again.
    Camera_SetMoothPos(0, 0);
    Camera_SetChangeRange(kCameraBack);
}
void changeCameraToPlayer() {
    // Ends the chain at whatever row it has reached; the rest is skipped, but an ending chain
    // still opens the pass screen.
    if (std::shared_ptr<Chain> chain = g_lastChain) endChain(chain);
}

void setJuQingSpecialMark(bool on) {
    // Both flags are set together: with fightMark left off, a driver switched on again would hold
    // back until the role stood idle.
    g_flags.driverSwitch = on;
    g_flags.fightMark = on;
}
void setJuQinfTmp(bool on) { g_flags.followArm = on; }
bool juQingDriverSwitch() { return g_flags.driverSwitch; }
bool juQingFightMark() { return g_flags.fightMark; }
bool juQingFollowArm() { return g_flags.followArm; }
// Runs one tick for the current opening at once, apart from the timer.
bool juQingDriverTick() { return driverTick(g_hud.opening_); }

engine::Node* UI_JuQing_FuBen_Pass(const std::string& instanceName) {
    if (passPage().isOpen()) return nullptr;
    engine::Node* root = passPage().open("no pass screen");
    if (!root) return nullptr;
    passPage().onTap(kStoryPassLeaveTag, leave);
    if (engine::Node* text = passPage().need(kStoryPassTextTag)) {
        MMR_EditRichText_Plus(text,
                              storyRun(1, 20, g_rich_color.PaleGold, "完成剧情：") +
                                  storyRun(1, 20, g_rich_color.Green, "[" + instanceName + "]"),
                              "居中", std::nullopt, text->getContentSize().height, kPassWrap);
    }
    InitUI_JuQing_FuBen_Pass();
    UI_Zoom(root, kPassZoom);
    return root;
}

void InitUI_JuQing_FuBen_Pass() {
    if (engine::Node* glow = passPage().need(kStoryPassGlowTag)) {
        // It turns about its centre.
        ChangeAnchor(glow, 0.5f, 0.5f);
        // The timer holds a handle and not the bare node, so it can notice that the glow is gone
        // and end.
        engine::NodeHandle held(glow);
        passPage().timer(
            [held] {
                engine::Node* node = held.get();
                if (!node) return false;
                node->setRotation(node->getRotation() + static_cast<float>(kGlowStep));
                return true;
            },
            "剧情通关光效");
    }
}

void UpdateUI_JuQing_FuBen_Pass() {}
void CloseUI_JuQing_FuBen_Pass() { passPage().close(); }
void SetVisibleUI_JuQing_FuBen_Pass(bool visible) { passPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_JuQing_FuBen_Pass() { return passPage().visible(); }
engine::Node* juQingPassRoot() { return passPage().root(); }

// CGgroup, HalfPhoto and CenterCoordinates are left out on purpose of their readers: wholeField
// and cameraToRow test the type the value really holds.
void declareStoryTables() {
    using F = FieldType;
    declareTableFields(kStoryRows, {{"InstanceId", F::Integer},
                                    {"Type", F::Integer},
                                    {"Wave", F::Integer},
                                    {"InstanceName", F::Text},
                                    {"Coordinate1", F::Text},
                                    {"Coordinate2", F::Text},
                                    {"Coordinate3", F::Text},
                                    {"Coordinate4", F::Text},
                                    {"Coordinate5", F::Text}});
    declareTableFields(kChainRows, {{"Type", F::Integer},
                                    {"Direction", F::Integer},
                                    {"HalfPhotoName", F::Text},
                                    {"Dialogue", F::Text},
                                    {"MonsterId", F::Integer},
                                    {"JumpOver", F::Integer},
                                    {"Nextid", F::Integer}});
}

void loadJuQingFuBenFightingModule() {
    registerHandler("CallBack_9_61", CallBack_9_61);
    registerHandler("CallBack_9_55", CallBack_9_55);
}

void resetStoryHud() {
    g_hud = HudState{};
    g_flags = DriverFlags{};
    g_lastChain.reset();
    // Must be cleared along with the queue: left set, it would make walkRows queue later rows
    // without playing them.
    g_walking = false;
    g_pendingRows.clear();
}

}  // namespace client
