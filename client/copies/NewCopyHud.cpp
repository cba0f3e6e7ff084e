/*
 * Runs the fight HUD on one shared HudRun record, which the message handlers write and the timers
 * read. Opening the page starts the copy clock and three page timers: arrowTick aims the arrow,
 * playTick drives fighting and walking, and startCheck switches auto-fight on once the map's row
 * asks for it. A 28-201 message replaces the wave numbers, which the next ticks pick up by
 * themselves. 28-202 stamps the result, starts the exit countdown and schedules the reward popup.
 * Closing puts the role's quest arrow back, stops auto-fight and clears the record before the page
 * itself goes.
 */
#include "client/copies/NewCopyHud.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "client/copies/CopyHud.h"
#include "client/copies/CopyHudParts.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/Dice.h"
#include "client/copies/NewCopies.h"
#include "client/copies/NewMultiReward.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/kit/Tools.h"
#include "client/world/ActorChecks.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "copies";

// "新多人副本10".
constexpr int kTimeText = 61051, kWaveText = 61052, kMonstersText = 61053, kExit = 61054, kWarning = 61055,
              kStampAnchor = 61056, kAutoExitText = 61057;
constexpr float kMonstersWidth = 80;
// All in seconds. The first three are timer intervals, the last two are delays of timers that run
// once.
constexpr double kArrowTick = 0.05, kPlayTick = 1, kStartCheck = 0.2, kRepeatWalk = 0.8, kRewardDelay = 2;
constexpr double kWarningSeconds = 6;
constexpr float kStampLeft = 46.5f, kStampUp = 50;
// Cells stepped on each axis when playTick backs away from a monster.
constexpr int64_t kStepCells = 3;
constexpr int kMonsterType = 3;
constexpr int kLastArrowWave = 10;
constexpr const char* kWarningDir = "res/UIEditor/zerarurezudare/duoren/ZH_35_";

ScreenSlot& page() {
    static ScreenSlot slot("新多人副本10", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// What the HUD keeps between calls. Timer ids are 0 while no timer runs. The arrows are held by
// handle because they hang on the role's sprite and not on this page, so get() is checked for null
// before use.
struct HudRun {
    NewCopyHudState shown;
    double leftSeconds = 0;
    int timeTimer = 0, warningTimer = 0, autoExitTimer = 0;
    engine::NodeHandle arrow, questArrow;
    bool questArrowVisible = true;
};

HudRun& run() {
    static HudRun r;
    return r;
}

NewCopyHudState& hud() { return run().shown; }

bool onCopyMap() { return NewMultiFuBen_bMap(); }
bool autoFightOn() { return copyHudHooks().isAutoFight(); }
// Asks first, so the stop hook runs only while auto-fight is on and callers may call this freely.
void stopAutoFight() {
    if (autoFightOn()) copyHudHooks().stopAutoFight();
}

const DataRow* currentMapRow() {
    const DataTable* maps = findDataTable("mydb_mapinfo_tbl");
    return maps ? maps->row(frameServices().nowMapId()) : nullptr;
}

// A cell "x,y" of two whole numbers; none otherwise.
std::optional<CellPos> readCell(std::string_view text) {
    // "12,7" gives the cell (12, 7); "12", "1,2,3" and "1.5,7" give none, because exactly two
    // parts without a fraction are required.
    const std::vector<std::optional<double>> parts = SplitForInt(text, ",");
    if (parts.size() != 2 || !parts[0] || !parts[1] || *parts[0] != std::floor(*parts[0]) ||
        *parts[1] != std::floor(*parts[1])) {
        return std::nullopt;
    }
    return CellPos{static_cast<int64_t>(*parts[0]), static_cast<int64_t>(*parts[1])};
}

// Reads the road as cells parted by colons. A point that does not read stays in the list as an
// empty entry, so later points keep their wave number: in "3,4:x:5,6" the third wave still finds
// (5, 6).
std::vector<std::optional<CellPos>> readRoad(const DataRow* map) {
    std::vector<std::optional<CellPos>> road;
    if (!map || !map->has("Theroadpoint")) return road;
    const std::string text = map->text("Theroadpoint");
    for (const std::string& piece : Split(text, ":")) {
        road.push_back(readCell(piece));
        if (!road.back()) engine::logWarn(kTag, "map ", map->id, " road point \"", piece, "\" does not read");
    }
    return road;
}

// Clears the handle even when the node has already gone. arrowTick takes an empty handle as its
// sign to end.
void removeArrow() {
    if (engine::Node* arrow = run().arrow.get()) arrow->removeFromParent();
    run().arrow = engine::NodeHandle();
}

double cellDistance(const CellPos& a, const CellPos& b) {
    return Tools_getLenth(static_cast<double>(a.x), static_cast<double>(a.y), static_cast<double>(b.x),
                          static_cast<double>(b.y));
}

// The first living monster of its own (no master) less than ten cells from the role.
const Actor_Data* nearMonster(const ActorKey& mine, const Actor_Data& me) {
    // Returns the first match in the container's order, which need not be the closest monster.
    // Exactly ten cells away no longer counts as near.
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor || key == mine || actor->Type != kMonsterType || !actor->MasterName.empty()) continue;
        if (!Player_CheckIsLife(std::optional<ActorKey>(key))) continue;
        if (cellDistance(*me.LogicPos, *actor->LogicPos) < kNewCopyNearCells) return actor.get();
    }
    return nullptr;
}

int sign(int64_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// The current wave's road point: none with fewer than two points, with no monster left, or
// with a wave outside the road.
std::optional<CellPos> roadTarget() {
    const NewCopyHudState& h = hud();
    // monstersLeft starts at -1, so before the first 28-201 record the count does not stop the
    // walk; a count of 0 does.
    if (h.road.size() < 2 || h.monstersLeft == 0) return std::nullopt;
    if (h.wave < 1 || static_cast<size_t>(h.wave) > h.road.size()) {
        engine::logInfo(kTag, "wave ", h.wave, " has no road point among ", h.road.size());
        return std::nullopt;
    }
    // Waves count from 1, so wave 1 reads road[0]. The entry can itself be empty when its text did
    // not read, and the caller then gets no target.
    return h.road[static_cast<size_t>(h.wave - 1)];
}

// Timer callbacks ask this before they act, since the page can close or the map change between two
// ticks.
bool runGoesOn() { return page().isOpen() && onCopyMap(); }

void walkTo(const CellPos& cell) { Player_RunTo(Player_GetMainRole(), cell.x, cell.y, false, true, true); }

// Once the auto-fight sees no drop left to pick up: auto-fight stopped and the role walked to
// the wave's road point, once more 0.8 s later.
void startDropWait() {
    // Returning true keeps the timer waiting and returning false ends it, so the walk starts once
    // for a cleared group of monsters.
    page().timer(
        [](double) {
            if (!runGoesOn()) return false;
            if (copyHudHooks().canGetDropItem()) return true;
            // Auto-fight goes off before the walk starts. Without a target it stays off too, until
            // playTick meets a near monster and turns it on again.
            stopAutoFight();
            hud().walkTarget = roadTarget();
            if (!hud().walkTarget) return false;
            const CellPos cell = *hud().walkTarget;
            walkTo(cell);
            // The second walk uses the cell copied here, so a wave change within the 0.8 s does
            // not redirect it.
            page().timer(
                [cell](double) {
                    if (runGoesOn()) walkTo(cell);
                    return false;
                },
                kRepeatWalk, std::nullopt, "新多人副本再次寻路");
            return false;
        },
        "新多人副本拾取等待");
}

// One step of the automatic play, once a second. A near monster turns auto-fight on and arms the
// walk; when no monster is near any more, the armed walk is handed to startDropWait.
bool playTick() {
    if (!page().isOpen()) {
        stopAutoFight();
        return false;
    }
    if (!onCopyMap()) return false;
    NewCopyHudState& h = hud();
    // Returns true, so switching engage off only pauses the play and the same timer resumes once
    // the flag is set again.
    if (!h.engage) return true;
    const ActorKey mine = Player_GetMainRole();
    const Actor_Data* me = Player_GetPlayers();
    if (!me) return true;
    if (const Actor_Data* monster = nearMonster(mine, *me)) {
        if (!autoFightOn()) {
            // Steps diagonally away from the monster, just on the tick that turns auto-fight on.
            // With the role at (10, 10) and the monster at (8, 13), dx is 1 and dy is -1, so the
            // role runs to (13, 7). On a shared row or column one sign is 0 and no step is made.
            const int dx = sign(me->LogicPos->x - monster->LogicPos->x);
            const int dy = sign(me->LogicPos->y - monster->LogicPos->y);
            if (dx != 0 && dy != 0) {
                Player_RunTo(mine, me->LogicPos->x + dx * kStepCells, me->LogicPos->y + dy * kStepCells, false,
                             false);
            }
            copyHudHooks().autoFightWide();
        }
        h.walkArmed = true;
        return true;
    }
    // The flag is cleared before the wait starts; otherwise each later tick without a near monster
    // would start another wait while auto-fight is still on. The next near monster arms it again.
    if (autoFightOn() && h.walkArmed) {
        h.walkArmed = false;
        startDropWait();
    }
    return true;
}

bool startCheck() {
    if (!runGoesOn()) return false;
    const DataRow* map = currentMapRow();
    // Keeps polling while the row is absent or its Botting is not 1; the timer ends after the
    // first success.
    if (!map || map->integer("Botting") != 1) return true;
    if (!autoFightOn()) copyHudHooks().autoFightWide();
    hud().walkArmed = true;
    return false;
}

// The story row of the current map with the lowest key.
const DataRow* storyRow() {
    const DataTable* rows = findDataTable("mydb_Juqing_tbl");
    if (!rows) return nullptr;
    const int64_t map = frameServices().nowMapId();
    for (const auto& [id, row] : rows->rows) {
        // The -1 default keeps a row without InstanceId from matching a map id of 0.
        if (row.integer("InstanceId", -1) == map) return &row;
    }
    return nullptr;
}

bool arrowTick() {
    if (!runGoesOn()) {
        removeArrow();
        return false;
    }
    engine::Node* arrow = run().arrow.get();
    // Ends the timer once the arrow is gone, whether an earlier tick removed it or the role had no
    // sprite to carry one.
    if (!arrow) return false;
    const NewCopyHudState& h = hud();
    // The last wave is cleared, for example wave 5 of 5 with 0 left. The next tick finds no arrow
    // and ends the timer.
    if (h.wave == h.waveCount && h.monstersLeft == 0) {
        removeArrow();
        return true;
    }
    const DataRow* row = storyRow();
    if (!row) {
        arrow->setVisible(false);
        return true;
    }
    // Past wave 10 no column is read, and the arrow keeps its last angle and visibility.
    if (h.wave > kLastArrowWave) return true;
    // A wave below 1 reads Coordinate1. The column may hold text such as "12,7" or a plain number,
    // so both forms are looked at.
    const std::optional<DataValue> value = row->value("Coordinate" + std::to_string(std::max(h.wave, 1)));
    const std::string* text = value ? std::get_if<std::string>(&*value) : nullptr;
    const int64_t* number = value ? std::get_if<int64_t>(&*value) : nullptr;
    // A zero, as number or text, means the wave has no spot. It removes the arrow and ends the
    // timer, while an unreadable cell below just hides the arrow so that a later wave can show it
    // again.
    if ((number && *number == 0) || (text && *text == "0")) {
        removeArrow();
        return false;
    }
    const std::optional<CellPos> cell = text ? readCell(*text) : std::nullopt;
    const Actor_Data* me = Player_GetPlayers();
    if (!cell || !me) {
        arrow->setVisible(false);
        return true;
    }
    g_Target_Length(arrow, static_cast<double>(me->LogicPos->x), static_cast<double>(me->LogicPos->y),
                    static_cast<double>(cell->x), static_cast<double>(cell->y), kNewCopyArrowNear);
    // The angle is updated even while the arrow is hidden for being near, so it is right when the
    // arrow shows again.
    g_Arrow_Direction(arrow, static_cast<double>(cell->x), static_cast<double>(cell->y));
    return true;
}

void drawMonsters(const std::string& text) {
    if (engine::Node* box = page().find(kMonstersText))
        MMR_EditRichText_Plus(box, text, "左对齐", std::nullopt, std::nullopt, kMonstersWidth);
}

void setText(int tag, const std::string& text) {
    if (auto* label = page().find<engine::Text>(tag)) label->setString(text);
}

}  // namespace

// Returns null both when the HUD is already open and when the page fails to open. The room screen
// is closed in either of the remaining cases, before the page is tried.
engine::Node* UI_NewMultiFuBen_Fight(int leftSeconds) {
    if (page().isOpen()) return nullptr;
    CloseNewMultiplayer_HomeUI();
    engine::Layout* root = page().open("the new copy HUD does not open");
    if (!root) return nullptr;
    page().onTap(kExit, [] { askCopyExit(CloseUI_NewMultiFuBen_Fight); });
    // Must be stored before the init call, which starts the copy clock from it.
    run().leftSeconds = leftSeconds;
    InitUI_NewMultiFuBen_Fight();
    return root;
}

void InitUI_NewMultiFuBen_Fight() {
    if (!page().isOpen()) return;
    startCopyTime(page(), run().timeTimer, kTimeText, static_cast<int64_t>(run().leftSeconds));
    // Placeholders that stand until the first 28-201 record arrives.
    setText(kWaveText, "0/0");
    drawMonsters("0");
    NewMultiFuBen_AutoFight();
}

void NewMultiFuBen_AutoFight() {
    if (!page().isOpen() || !onCopyMap()) return;
    HudRun& r = run();
    r.shown.road = readRoad(currentMapRow());
    r.shown.walkTarget.reset();
    if (const Actor_Data* me = Player_GetPlayers(); me && me->Sender) {
        if (engine::Node* quest = me->Sender->getChildByTag(kQuestArrowTag)) {
            // The quest arrow is hidden for the length of the copy. Its former visibility is kept
            // so that closing can restore it instead of just showing it.
            r.questArrow = engine::NodeHandle(quest);
            r.questArrowVisible = quest->isVisible();
            quest->setVisible(false);
        }
        // Other HUDs use the same tag, so an arrow already on the sprite is taken over and a
        // second one is not added. A new one starts hidden until arrowTick has measured the
        // distance.
        if (engine::Node* old = me->Sender->getChildByTag(kDirectionArrowTag)) {
            r.arrow = engine::NodeHandle(old);
        } else if (engine::Ref<engine::Sprite> arrow = getSprite(kDirectionArrowImage)) {
            arrow->setAnchorPoint({0.5f, 0.26f});
            arrow->setPosition(0, 30);
            arrow->setVisible(false);
            me->Sender->addChild(arrow.get(), 0, kDirectionArrowTag);
            r.arrow = engine::NodeHandle(arrow.get());
        }
    }
    page().timer([](double) { return arrowTick(); }, kArrowTick, std::nullopt, "新多人副本箭头");
    page().timer([](double) { return playTick(); }, kPlayTick, std::nullopt, "新多人副本挂机");
    page().timer([](double) { return startCheck(); }, kStartCheck, std::nullopt, "新多人副本开始挂机");
}

void UpdateUI_NewMultiFuBen_Fight(const netData::stMultiplayerCopyInfo& info) {
    if (!page().isOpen()) return;
    NewCopyHudState& h = hud();
    h.wave = info.wavenow();
    h.waveCount = info.wavemax();
    // Subtracts in 64 bits and clamps, so extreme counts cannot overflow an int. A maximum of 30
    // with 12 dead leaves 18.
    h.monstersLeft = static_cast<int>(
        std::clamp<int64_t>(int64_t{info.maxcount()} - info.deadcount(),
                            std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    startCopyTime(page(), run().timeTimer, kTimeText, info.secsleft());
    setText(kWaveText, std::to_string(info.wavenow()) + "/" + std::to_string(info.wavemax()));
    drawMonsters("</F1,21," + std::string(g_rich_color.BightOrange) + ",noneF/>" + std::to_string(h.monstersLeft));
}

// The open check makes a second call harmless. The page closes last, after the arrows, auto-fight
// and dice that live outside its own controls have been dealt with.
void CloseUI_NewMultiFuBen_Fight() {
    if (!page().isOpen()) return;
    HudRun& r = run();
    page().deleteTimer(r.timeTimer);
    r.timeTimer = 0;
    r.warningTimer = 0;
    r.autoExitTimer = 0;
    r.shown = NewCopyHudState();
    if (engine::Node* quest = r.questArrow.get()) quest->setVisible(r.questArrowVisible);
    r.questArrow = engine::NodeHandle();
    removeArrow();
    stopAutoFight();
    resetDice();
    page().close();
}

void SetVisibleUI_NewMultiFuBen_Fight(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_NewMultiFuBen_Fight() { return page().visible(); }
engine::Node* getNewMultiFightNode() { return page().root(); }

void setbTemp(bool flag) { hud().walkArmed = flag; }
void setbNewFuBenSpecialMark(bool flag) { hud().engage = flag; }

void g_Arrow_Direction(engine::Node* node, std::optional<double> x, std::optional<double> y) {
    const Actor_Data* me = Player_GetPlayers();
    if (!node || !x || !y || !me) return;
    const engine::Vec2 to{static_cast<float>(*x * 64 - me->PointPos->x), static_cast<float>(*y * 64 - me->PointPos->y)};
    node->setRotation(static_cast<float>(Math_GetLineDgr(to) + 90));
}

void g_Target_Length(engine::Node* node, std::optional<double> x1, std::optional<double> y1,
                     std::optional<double> x2, std::optional<double> y2, std::optional<double> limit) {
    if (!node || !x1 || !y1 || !x2 || !y2 || !limit) return;
    node->setVisible(Tools_getLenth(*x1, *y1, *x2, *y2) > *limit);
}

// Groups the copies two by two, and a skill counts just within its own pair: copy 6602 with skill
// 2098 gives image 3, while copy 6611 with the same skill gives none.
std::optional<int> bossSkillWarningImage(int copyId, int skillId) {
    const int pair = copyId == 6601 || copyId == 6602   ? 1
                     : copyId == 6611 || copyId == 6612 ? 2
                     : copyId == 6621 || copyId == 6622 ? 3
                     : copyId == 6631 || copyId == 6632 ? 4
                     : copyId == 6641 || copyId == 6642 ? 5
                                                        : 0;
    if (pair == 1 && (skillId == 800177 || skillId == 800178)) return 2;
    if (pair == 1 && skillId == 2098) return 3;
    if (pair == 2 && (skillId == 800189 || skillId == 800190)) return 7;
    if (pair == 3 && skillId == 800182) return 4;
    if (pair == 3 && skillId == 800179) return 6;
    if (pair == 4 && (skillId == 800191 || skillId == 800192)) return 5;
    if (pair == 5 && skillId == 800181) return 1;
    return std::nullopt;
}

const NewCopyHudState& newCopyHudState() { return hud(); }

void CallBack_28_201(const netData::stMultiplayerCopyInfo& msg) { UpdateUI_NewMultiFuBen_Fight(msg); }

void CallBack_28_221(const netData::stMulCopyBossSkillNotice& msg) {
    if (!page().isOpen()) return;
    const std::optional<int> n = bossSkillWarningImage(msg.ncopyid(), msg.nskillid());
    // A skill without an image leaves a warning already on screen as it is.
    if (!n) return;
    auto* image = page().find<engine::ImageView>(kWarning);
    if (!image) return;
    image->loadTexture(kWarningDir + std::to_string(*n) + ".png");
    image->setAnchorPoint({0.5f, 0.5f});
    if (engine::Node* parent = image->getParent()) {
        const engine::Size size = parent->getContentSize();
        image->setPosition(size.width / 2, size.height / 2);
    }
    showCopyWarning(page(), run().warningTimer, kWarning, kWarningSeconds);
}

// The stamp needs the open HUD, but the reward part below runs without it.
void CallBack_28_202(const netData::stSendMulCopyReward& msg) {
    if (page().isOpen()) {
        engine::Node* anchor = page().find(kStampAnchor);
        const double x = anchor ? anchor->getPosition().x - kStampLeft : 0;
        All_ImpressAni(page().root(), anchor, x, kStampUp, 1, 4, 1, [] {
            // Checked again because the HUD can close while the stamp is still playing. The
            // countdown takes the shorter of kAutoExitSeconds and the time the HUD was opened
            // with; later 28-201 records do not change that time.
            if (!page().isOpen()) return;
            startCopyAutoExit(page(), run().autoExitTimer, kAutoExitText,
                              static_cast<int>(std::min(kAutoExitSeconds, run().leftSeconds)));
        });
    }
    const std::optional<std::string> me = frameServices().mainRoleName();
    for (const netData::stbPlayerBagFull& row : msg.baginfos()) {
        // Looks for the player's own row by name. When it has no reward times left, the handler
        // ends without a popup.
        if (!me || Return_UTF8_Name(row.szname()) != *me) continue;
        if (!row.bhastimes()) return;
        const bool bagFull = row.bbagfull();
        const int copy = msg.ncopyid();
        // Made with Timer_Create and not as a page timer, so the popup does not depend on the HUD
        // staying open for the 2 s. The values are copied because the message is just borrowed for
        // this call.
        Timer_Create(
            [bagFull, copy](double) {
                PushUI(UI_UI_NewMulti_Reward(bagFull, copy));
                return false;
            },
            kRewardDelay, std::nullopt, std::string("新多人副本奖励"));
        return;
    }
}

void registerNewCopyHudHandlers() {
    registerHandler("CallBack_28_201", CallBack_28_201);
    registerHandler("CallBack_28_202", CallBack_28_202);
    registerHandler("CallBack_28_221", CallBack_28_221);
}

// Overwrites the record alone. On an open HUD, close it first, or the timer ids and the quest
// arrow to restore are lost.
void resetNewCopyHud() { run() = HudRun(); }

}  // namespace client
