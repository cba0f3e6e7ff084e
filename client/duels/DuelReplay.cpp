/*
 * Plays back a duel whose result is already fixed by the winFlag it is opened with. Opening the
 * screen fills the two fighters of Player_PK(), left at index 0 and right at index 1, and starts
 * the countdown, which hands over to one scripted timeline of skills per side. A cast leads 0.3 s
 * later to a blow that takes HP, and a frame timer turns the HP into bar widths. The HP watch, the
 * last step of a timeline and the quick-end button meet in endBout, which acts once per bout.
 * Timers and callbacks share g_replay and find a fighter again by its side number instead of
 * keeping a reference.
 */
#include "client/duels/DuelReplay.h"

#include <cmath>
#include <memory>
#include <vector>

#include "about_fight.pb.h"
#include "client/duels/TournamentLists.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/Placeholders.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAtlas.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";
constexpr const char* kCountdownImages[] = {
    "res/UIEditor/zerarurezudare/mission/FB02_07_3.png", "res/UIEditor/zerarurezudare/mission/FB02_07_2.png",
    "res/UIEditor/zerarurezudare/mission/FB02_07.png", "res/UIEditor/zerarurezudare/daohu/kaishi.png"};
constexpr const char* kDigitAtlas = "res/BattleImg/Player_Noram_Num.png";
constexpr const char* kMinusImage = "res/BattleImg/Player_Normal_Sub.png";
constexpr int kGateMsg = 380099;
// Seconds between two casts and between two fire wall ticks, seconds from a cast to its blow, and
// the run-up speed in units per second.
constexpr double kStep = 0.5, kHitDelay = 0.3, kRunSpeed = 160;
constexpr int kFireWallTicks = 6;
// Where the fighter nodes stand on the stage: the layers' own places (x -100 and stage width +
// 90, y -400) are moved by these, the left node right and the right node left, so that both
// fighters stand on the stage facing each other.
constexpr float kFighterNodeX = 200, kFighterNodeY = 460;

// The state of one bout, replaced by a fresh value at each opening. quickUsed and watchFired stop
// the timelines through boutOver(); ended only latches that the result has been handled.
struct Replay {
    bool tournament = false;
    bool quickUsed = false;
    bool watchFired = false;
    bool ended = false;
    bool gateMet = false;
    int hpTimer = 0, quickTimer = 0, watchTimer = 0;
    // The HP each fighter had at the last refresh; the difference to the current HP is what the
    // bar loses next.
    double lastHp[2] = {0, 0};
    // The share of the maximum HP lost so far, from 0 for a full bar to 1 for an empty one.
    double lost[2] = {0, 0};
    std::vector<int> numberTimers[2];
};
Replay g_replay;

// Category is the side number, 1 or 2, and must stay one above the array index, because pkSide and
// enemyOf pick the array element from it.
std::array<DuelPKFighter, 2> startFighters() {
    std::array<DuelPKFighter, 2> pk;
    pk[0].Category = 1;
    pk[0].Name = "主角";
    pk[1].Category = 2;
    pk[1].Name = "玩家";
    return pk;
}

ScreenSlot& page() {
    static ScreenSlot slot("道湖争锋05", {.logTag = kTag, .missing = SlotMissingLine::isMissing("replay widget")});
    return slot;
}

// The range starts at 1, not 0, so random(500) / 10000.0 lies between 0.0001 and 0.05.
int random(int64_t n) { return static_cast<int>(engine::randomSource().uniformInt(1, n)); }

ActorKey mainRoleOwner() {
    const Actor_Data* me = Player_GetPlayers();
    return me ? me->id : ActorKey(std::string());
}

DuelPKFighter& enemyOf(const DuelPKFighter& f) { return f.Category == 1 ? Player_PK()[1] : Player_PK()[0]; }

// A replay timer that ends at its first tick after the close without acting.
int replayTimer(TimerCallback fn, std::optional<double> interval, std::optional<double> loops,
                const std::string& comment) {
    return page().timer(std::move(fn), interval, loops, comment, ScreenSlot::TimerEnd::NextTick);
}
void after(double seconds, std::function<void()> fn, const std::string& comment) {
    replayTimer([fn = std::move(fn)] { fn(); }, seconds, 0, comment);
}

// Null when the table is missing. Both callers then work with needs of 0.
const DataRow* gateRow() {
    const DataTable* global = findDataTable("mydb_Global_tbl");
    return global ? global->row(2) : nullptr;
}

void setBar(int tag, double scale) {
    if (engine::Node* bar = page().find(tag)) bar->setScaleX(static_cast<float>(scale));
}

// The zeroed id is also a signal: this can run inside the refresh timer's own callback, which
// returns false once it sees 0.
void stopHpRefresh() {
    page().deleteTimer(g_replay.hpTimer);
    g_replay.hpTimer = 0;
}

// The player lost: the left bar empty and the right one as the refresh last saw it; and back.
void finalBars() {
    if (Player_PK()[0].winner == 1) {
        setBar(kReplayLeftBar, 0);
        // The winner's bar keeps the last refreshed share, while the loser's goes to 0 even if the
        // blows left some HP. The shown end thus fits the fixed result.
        setBar(kReplayRightBar, 1 - g_replay.lost[1]);
    } else {
        setBar(kReplayRightBar, 0);
        setBar(kReplayLeftBar, 1 - g_replay.lost[0]);
    }
}

void endBout(int quick) {
    // The two timelines, the HP watch and the quick button can each arrive here. The first one
    // decides the quick value that is sent, and later calls do nothing.
    if (g_replay.ended) return;
    g_replay.ended = true;
    if (!g_replay.tournament) {
        Send_Msg_7_83(quick);
        return;
    }
    // Made with Timer_Create and not through page(), so the screen slot does not own this delay.
    // The fighters are read when it fires, not when it is set.
    Timer_Create(
        [] {
            PushUI(UI_Tournaments_Win(Player_PK()[0], Player_PK()[1]));
        },
        1.0, 0, "比武结果");
}

void finalPose(DuelPKFighter& f) {
    // winner holds 0 for the side that won and 1 for the side that lost.
    if (f.winner == 1)
        ShiBai_s(f);
    else
        win(f);
}

// The ended flag is left out on purpose of the flow: when one timeline finishes first, the other
// may still play its remaining steps.
bool boutOver() { return g_replay.quickUsed || g_replay.watchFired; }

// The quick-end flag's timer: the quick end itself is the button's; the timer goes with the
// screen.
void Listener_End_PK() { g_replay.quickTimer = page().timer([] {}, "道湖争锋快速结束"); }

// The HP-zero watch: once a fighter's HP is gone, the bout ends.
void Listener_HP_Zero() {
    g_replay.watchTimer = page().timer(
        [] {
            // Reads HP and not the bars, so it also works after the bar refresh has stopped.
            if (Player_PK()[0].HP > 0 && Player_PK()[1].HP > 0) return true;
            page().deleteTimer(g_replay.watchTimer);
            g_replay.watchTimer = 0;
            g_replay.watchFired = true;
            endBout(0);
            return false;
        },
        "道湖争锋血量监视");
}

void game_over() {
    // The refresh has to stop before the final bars are set, or its next tick would write the
    // shares from g_replay over them.
    stopHpRefresh();
    finalBars();
    endBout(0);
}

// The HP-bar refresh, every frame: each bar loses the share of the maximum its fighter lost.
void Update_Player_HP() {
    for (int i = 0; i < 2; ++i) {
        DuelPKFighter& f = Player_PK()[i];
        if (f.HP <= 0) {
            // Zero HP sets the share to exactly 1, so rounding in the summed shares cannot leave a
            // sliver of bar.
            g_replay.lost[i] = 1;
        } else if (f.HP != g_replay.lastHp[i]) {
            // With MaxHp 1000 and HP going from 1000 to 800, the share grows by 0.2 and the bar
            // scale becomes 0.8. A maximum of 0 adds nothing instead of dividing by zero.
            g_replay.lost[i] += f.MaxHp > 0 ? (g_replay.lastHp[i] - f.HP) / f.MaxHp : 0;
        }
        g_replay.lastHp[i] = f.HP;
    }
    setBar(kReplayLeftBar, 1 - g_replay.lost[0]);
    setBar(kReplayRightBar, 1 - g_replay.lost[1]);
    // One empty bar ends the refresh for both, so the other bar stays at the value just drawn.
    if (g_replay.lost[0] >= 1 || g_replay.lost[1] >= 1) stopHpRefresh();
}

// One cast: the fighter's action number for drawFighter and the skill name that Skill_Use maps to
// a cast effect and a blow.
struct Attack {
    int action;
    const char* skill;
};

// One fighter's script: the steps from the fight start (staff) or from the arrival (sword).
struct Timeline {
    int side;  // 0 left, 1 right
    // Seconds of run-up before the first step; 0 casts the first step at once.
    double run = 0;
    std::vector<Attack> steps;
    // Makes the left fighter, if it won, take its standing pose right at its last step.
    bool swordAgainstSword = false;
};

// Declared ahead because castStep and scheduleStep call each other, one step per timer.
void castStep(const Timeline& line, size_t i);

void scheduleStep(const Timeline& line, size_t i) {
    // The timer outlives the caller's Timeline, which PK_Animation passes as a temporary, so the
    // step keeps its own shared copy.
    auto copy = std::make_shared<Timeline>(line);
    after(kStep, [copy, i] { castStep(*copy, i); }, "道湖争锋出招");
}

void castStep(const Timeline& line, size_t i) {
    DuelPKFighter& f = Player_PK()[line.side];
    DuelPKFighter& enemy = enemyOf(f);
    // A line without run-up casts its first step without asking boutOver(). After a run-up the
    // check is made here as well.
    const bool first = i == 0 && line.run == 0;
    if (!first && boutOver()) {
        finalPose(f);
        return;
    }
    const Attack& step = line.steps[i];
    // Must be set before the cast, since use_LinYun_Skill takes the action to draw from
    // ActionLevel.
    f.ActionLevel = step.action;
    use_LinYun_Skill(f, enemy, step.skill, f.FaceTo);
    if (i + 1 < line.steps.size()) {
        scheduleStep(line, i + 1);
        return;
    }
    // The last step: a loser falls after a short delay, and the bout is closed at once. The blow
    // of this step lands 0.3 s later, when the final bars already stand.
    if (f.winner == 1) ShiBai(f);
    if (line.swordAgainstSword && f.Category == 1 && f.winner == 0) win(f);
    game_over();
}

void startTimeline(const Timeline& line) {
    DuelPKFighter& f = Player_PK()[line.side];
    drawFighter(f, 6, -1, nullptr, false);
    if (line.run <= 0) {
        castStep(line, 0);
        return;
    }
    // The copy and the elapsed time are shared pointers because they must last from tick to tick
    // after this function has returned.
    auto copy = std::make_shared<Timeline>(line);
    auto ran = std::make_shared<double>(0);
    replayTimer(
        [copy, ran](double dt) {
            DuelPKFighter& f = Player_PK()[copy->side];
            if (boutOver()) {
                finalPose(f);
                return false;
            }
            *ran += dt;
            // Arrival is checked before moving, so the tick that completes the run casts and does
            // not shift the node further.
            if (*ran >= copy->run) {
                castStep(*copy, 0);
                return false;
            }
            if (engine::Node* node = f.Sender.get()) {
                // The node moves, not the layers in it. Layers redrawn later at posx and posy
                // therefore stay at the place the run reached. A run of 1.5 s covers about 240
                // units, rightwards for Category 1 and leftwards for the other.
                const float move = static_cast<float>(kRunSpeed * dt) * (f.Category == 1 ? 1.0f : -1.0f);
                node->setPositionX(node->getPositionX() + move);
            }
            return true;
        },
        std::nullopt, std::nullopt, "道湖争锋冲锋");
}

// The left fighter's timeline, and the right one's.
void Move_To_Fight_1(const Timeline& line) { startTimeline(line); }
void Move_To_Fight_2(const Timeline& line) { startTimeline(line); }

// Four casts, with a fifth added against another sword. With the 0.5 s step the last cast comes
// 1.5 s or 2 s after the arrival.
Timeline swordLine(int side, double run, bool enemySword) {
    Timeline t{side, run, {{2, "43024_bomb"}, {3, "43017_start"}, {2, "43018_start"}, {5, "43016_start"}}, enemySword};
    if (enemySword) t.steps.push_back({3, "43017_start"});
    return t;
}

// Both scripts have seven casts, the last about 3 s after the start. They differ in the place of
// magic_cetui: third against a sword, first against a staff.
Timeline staffLine(int side, bool enemySword) {
    if (enemySword)
        return {side, 0, {{3, "43028_start"}, {2, "43029_start"}, {4, "magic_cetui"}, {3, "43028_start"},
                          {2, "43029_start"}, {4, "43028_start"}, {3, "43028_start"}}};
    return {side, 0, {{4, "magic_cetui"}, {2, "43029_start"}, {3, "43028_start"}, {3, "43028_start"},
                      {2, "43029_start"}, {4, "43028_start"}, {3, "43028_start"}}};
}

void PK_Animation() {
    const int left = Player_PK()[0].WeaponType, right = Player_PK()[1].WeaponType;
    double leftRun = 0, rightRun = 0;
    // Two staffs cast from where they stand, so both runs stay 0.
    if (left == 0 && right == 0) {
    } else if (left == 1 && right == 0) {
        // The run lines up the two scripts: four sword casts at about 1.5, 2, 2.5 and 3 s end
        // together with the seven staff casts from 0 to 3 s.
        leftRun = 1.5;
    } else if (left == 1 && right == 1) {
        // Both run, so each covers about 128 units, and together they close about as much distance
        // as one sword does alone.
        leftRun = rightRun = 0.8;
    } else if (left == 0 && right == 1) {
        rightRun = 1.5;
    } else {
        engine::logWarn(kTag, "replay: weapon kinds ", left, " and ", right, " start no timeline");
        return;
    }
    Move_To_Fight_1(left == 1 ? swordLine(0, leftRun, right == 1) : staffLine(0, right == 1));
    Move_To_Fight_2(right == 1 ? swordLine(1, rightRun, left == 1) : staffLine(1, left == 1));
}

// The quick end used during the countdown: each fighter takes its final pose at once and the
// countdown image goes.
void EndPK(engine::ImageView* image) {
    finalPose(Player_PK()[0]);
    finalPose(Player_PK()[1]);
    if (image) image->setVisible(false);
}

// The countdown before the fight: 3, 2, 1 and the start, a second each.
void DaoJiShi_PK() {
    // The image index and the seconds within the current image, shared between the ticks.
    auto stage = std::make_shared<int>(0);
    auto t = std::make_shared<double>(0);
    auto show = [](int n) {
        if (auto* image = page().find<engine::ImageView>(kReplayCountdown)) {
            image->loadTexture(kCountdownImages[n]);
            image->setAnchorPoint({0.5f, 0.5f});
            image->setScale(3);
        }
    };
    // The first image is shown at once, so the four images take about 4 s before the fight starts.
    show(0);
    replayTimer(
        [stage, t, show](double dt) {
            auto* image = page().find<engine::ImageView>(kReplayCountdown);
            // Checked ahead of the clock, so a quick end during the countdown keeps PK_Animation
            // from starting.
            if (g_replay.quickUsed) {
                EndPK(image);
                return false;
            }
            *t += dt;
            if (*t >= 1) {
                *t = 0;
                // Stages 1 to 3 show the next image; stage 4 is past the last entry of
                // kCountdownImages and starts the fight instead.
                if (++*stage == 4) {
                    if (image) image->setVisible(false);
                    PK_Animation();
                    return false;
                }
                show(*stage);
                return true;
            }
            // Each image shrinks from scale 3 to 1 in its first 0.2 s: at 0.1 s the scale is 2, at
            // 0.2 s it is 1, and from then on the lower limit of 1 holds.
            const double scale = 1 + 2 * (1 - 5 * *t);
            if (image) image->setScale(static_cast<float>(scale > 1 ? scale : 1));
            return true;
        },
        std::nullopt, std::nullopt, "道湖争锋倒计时");
}

// Copies a duel record into a fighter. HP and MaxHp get the same value, so the bar starts full.
// The shader modes of clothes and weapon come from the main player on either side and stay as they
// were when there is none.
void setUpFighter(DuelPKFighter& f, const Duel_Fighter_Data& record, const Actor_Data* me) {
    f.YiFu_Ani_ID = record.suitid;
    f.WuQi_Ani_ID = record.equipid;
    f.Wing_Ani_ID = record.wingid;
    const WingHalves wings = CalculateWinId(record.sex, record.wingid);
    f.L_WingID = wings.first;
    f.R_WingID = wings.second;
    f.L_WingShaderID = wings.firstShader;
    f.R_WingShaderID = wings.secondShader;
    f.FightScore = static_cast<double>(record.fightscore);
    f.HP = f.MaxHp = static_cast<double>(record.hp);
    f.sex = record.sex;
    if (me) {
        f.YiFu_ShaderMode = me->YiFu_ShaderMode;
        f.WuQi_ShaderMode = me->WuQi_ShaderMode;
    }
}

float stageWidth() {
    engine::Node* stage = page().find(kReplayStage);
    return stage ? stage->getContentSize().width : 0;
}

}  // namespace

// One array for the whole run of the program. Opening a bout and resetting assign into it, so
// references to its elements stay valid.
std::array<DuelPKFighter, 2>& Player_PK() {
    static std::array<DuelPKFighter, 2> pk = startFighters();
    return pk;
}
// Takes the side number from Category, not an array index; a value other than 2 gives the left
// fighter.
DuelPKFighter& pkSide(int side) { return Player_PK()[side == 2 ? 1 : 0]; }

// Goes through the rows and compares the ID column, not the key of the row; the first match wins,
// and null means no match or no table.
const DataRow* FindIndexByWeaponType(int64_t weaponId) {
    if (const DataTable* kinds = findDataTable("WeaponTypeConfig_tbl")) {
        for (const auto& [id, row] : kinds->rows) {
            if (row.integer("ID") == weaponId) return &row;
        }
    }
    return nullptr;
}

// Returns 0 for a staff or 1 for a sword and nothing else, so PK_Animation and Calculation_HP find
// a case for the result.
int duelWeaponKind(int64_t weaponId) {
    const DataRow* row = FindIndexByWeaponType(weaponId);
    if (!row) {
        engine::logWarn(kTag, "weapon ", weaponId, " has no kind row; played as a staff");
        return 0;
    }
    const int64_t type = row->integer("Type");
    if (type == 0 || type == 1) return static_cast<int>(type);
    engine::logWarn(kTag, "weapon ", weaponId, " has kind ", type, "; played as a staff");
    return 0;
}

// Opens the screen and starts a bout. winFlag 1 means the left fighter wins, and other values mean
// it loses. Returns null, with the running bout untouched, if the screen is already open.
engine::Node* UI_DaoHu_TiaoZhan_Main(const Duel_Fighter_Data& enemy, int winFlag, std::optional<bool> tournament,
                                     const Duel_Fighter_Data* mine) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the duel replay does not open");
    if (!root) return nullptr;
    // Cleared before the timers are made, since their ids and flags are stored in it.
    g_replay = Replay();
    // What counts is that a value was passed: an optional holding false is a tournament too.
    g_replay.tournament = tournament.has_value();
    page().onTap(kReplayQuick, duelQuickEndTap, {.enableTouch = true});
    if (engine::Node* bar = page().find(kReplayLeftBar)) {
        const engine::Vec2 anchor = bar->getAnchorPoint();
        const engine::Size size = bar->getContentSize();
        // The anchor moves to the bottom right corner while the bar stays in place, so that
        // setScaleX shrinks it towards its right edge. For anchor 0.5, 0.5, size 200 x 20, scale 1
        // and position 300, 50 the new position is 400, 40.
        bar->setAnchorPoint({1, 0});
        bar->setPosition(bar->getPositionX() + (1 - anchor.x) * size.width * bar->getScaleX(),
                         bar->getPositionY() - anchor.y * size.height * bar->getScaleY());
    }
    for (int tag : {kReplayHiddenA, kReplayHiddenB})
        if (engine::Node* hidden = page().find(tag)) hidden->setVisible(false);
    const Actor_Data* me = Player_GetPlayers();
    if (g_replay.tournament) {
        for (int tag : {kReplayQuick, kReplayRequirement})
            if (engine::Node* hidden = page().find(tag)) hidden->setVisible(false);
    } else {
        const DataRow* gate = gateRow();
        const int64_t needLevel = gate ? gate->integer("Needlevel") : 0;
        const int64_t needVip = gate ? gate->integer("NeedViplevel") : 0;
        const int64_t level = me && me->Attribute ? me->Attribute->Level : 0;
        // Either need is enough: with needs of level 60 and VIP 3, a level 40 player with VIP 3
        // passes. Without a player the gate stays shut.
        g_replay.gateMet = me && (level >= needLevel || me->viplvl >= needVip);
        if (auto* text = page().find<engine::Text>(kReplayRequirement)) {
            text->setVisible(!g_replay.gateMet);
            if (!g_replay.gateMet)
                text->setString("VIP" + std::to_string(needVip) + "级或主角" + std::to_string(needLevel) + "级");
        }
    }
    engine::Node* stage = page().find(kReplayStage);
    std::array<DuelPKFighter, 2>& pk = Player_PK();
    // Each bout gets new nodes, owned by the stage once added. Sender is a handle that is tested
    // for null before each use.
    for (DuelPKFighter& f : pk) {
        engine::Ref<engine::Node> node = engine::Node::create();
        node->setPosition({&f == &pk[0] ? kFighterNodeX : -kFighterNodeX, kFighterNodeY});
        if (stage) stage->addChild(node.get());
        f.Sender = engine::NodeHandle(node.get());
        f.ActionLevel = 7;
    }
    DuelPKFighter& left = pk[0];
    DuelPKFighter& right = pk[1];
    // A tournament shows the given record on the left; otherwise the left fighter is the player's
    // own actor with its current looks, score and HP.
    if (g_replay.tournament && mine) {
        setUpFighter(left, *mine, me);
        left.Name = mine->Name;
        left.nPoint = mine->nPoint;
        left.WinTime = mine->WinTime;
        right.Name = enemy.Name;
        right.nPoint = enemy.nPoint;
        right.WinTime = enemy.WinTime;
    } else if (me) {
        left.YiFu_Ani_ID = me->YiFu_Ani_ID;
        left.WuQi_Ani_ID = me->WuQi_Ani_ID;
        left.YiFu_ShaderMode = me->YiFu_ShaderMode;
        left.WuQi_ShaderMode = me->WuQi_ShaderMode;
        left.L_WingID = me->L_ChiBang_Ani_ID;
        left.R_WingID = me->R_ChiBang_Ani_ID;
        left.L_WingShaderID = me->L_ChiBang_ShaderMode;
        left.R_WingShaderID = me->R_ChiBang_ShaderMode;
        if (me->Attribute) {
            left.FightScore = static_cast<double>(me->Attribute->FightScore);
            left.HP = left.MaxHp = static_cast<double>(me->Attribute->HP.value_or(0));
        }
        left.sex = me->sex;
    }
    setUpFighter(right, enemy, me);
    // The direction picks the animation folder, A2 for the left fighter and A6 for the right.
    left.FaceTo = 2;
    right.FaceTo = 6;
    left.posx = -100;
    left.posy = -400;
    right.posx = stageWidth() + 90;
    right.posy = -400;
    // Needs the weapon ids of both sides, so it follows the set-up of left and right.
    for (DuelPKFighter& f : pk) f.WeaponType = duelWeaponKind(f.WuQi_Ani_ID);
    left.winner = winFlag == 1 ? 0 : 1;
    right.winner = winFlag == 1 ? 1 : 0;
    DuelPKFighter& loser = left.winner == 1 ? left : right;
    DuelPKFighter& winner = left.winner == 1 ? right : left;
    // Spreads the scores by chance in favour of the result: the loser's is multiplied by 0.9501 to
    // 1, the winner's by 1.0001 to 1.05. The ratio of the two later scales the winner's blows.
    loser.FightScore *= 0.95 + random(500) / 10000.0;
    winner.FightScore *= 1 + random(500) / 10000.0;
    for (DuelPKFighter& f : pk) drawFighter(f, 7, -1, nullptr, false);
    for (int i = 0; i < 2; ++i) {
        // Starting from the maximum makes the first refresh find no difference, so the bars stay
        // full until a blow lands.
        g_replay.lastHp[i] = pk[i].MaxHp;
        g_replay.lost[i] = 0;
    }
    g_replay.hpTimer = page().timer(
        [] {
            Update_Player_HP();
            // Update_Player_HP may have called stopHpRefresh during this very tick; the zero id
            // then ends the timer from inside.
            return g_replay.hpTimer != 0;
        },
        "道湖争锋血条");
    Listener_End_PK();
    Listener_HP_Zero();
    DaoJiShi_PK();
    return root;
}

void duelQuickEndTap() {
    // A closed screen, a tournament or a second tap is ignored.
    if (!page().isOpen() || g_replay.tournament || g_replay.quickUsed) return;
    if (!g_replay.gateMet) {
        const DataRow* gate = gateRow();
        const SysMsgRow* row = findSysMsgRow(kGateMsg);
        const std::string text = fillPlaceholders(
            row ? row->CONTENT : std::string(),
            {std::to_string(gate ? gate->integer("NeedViplevel") : 0), std::to_string(gate ? gate->integer("Needlevel") : 0)});
        pushMsg(kGateMsg, text);
        return;
    }
    page().deleteTimer(g_replay.quickTimer);
    g_replay.quickTimer = 0;
    // Draws no pose itself. The countdown or the timelines see the flag at their next check and
    // put the fighters into their final poses.
    g_replay.quickUsed = true;
    if (auto* button = page().find<engine::Widget>(kReplayQuick)) {
        FUN_Shader_HD(button);
        button->setTouchEnabled(false);
        button->setEnabled(false);
    }
    stopHpRefresh();
    finalBars();
    // Sends 1 as the quick flag, unless the bout was already closed by a timeline or the HP watch.
    endBout(1);
}

void CloseUI_DaoHu_TiaoZhan_Main() {
    if (!page().isOpen()) return;
    // These three are deleted by id here. The countdown, the timelines, the delayed blows and the
    // damage numbers come from replayTimer and end by themselves at their next tick.
    for (int* id : {&g_replay.watchTimer, &g_replay.quickTimer, &g_replay.hpTimer}) {
        page().deleteTimer(*id);
        *id = 0;
    }
    for (int i = 0; i < 2; ++i) g_replay.lastHp[i] = g_replay.lost[i] = 0;
    page().close();
}

// No caller; kept with the screen's other entries.
void UpdateUI_DaoHu_TiaoZhan_Main() {}
// No caller.
void SetVisibleUI_DaoHu_TiaoZhan_Main(bool shown) { page().setVisible(shown); }
// No caller.
std::optional<bool> GetVisibleUI_DaoHu_TiaoZhan_Main() { return page().visible(); }
engine::Node* getDaoHuReplayNode() { return page().root(); }
int PlayerHP_Timer() { return g_replay.hpTimer; }

// Takes one blow off the target and shows its number. The base is MaxHp / divisor * weight, with
// the divisor chosen by the target's weapon. For MaxHp 5800, a sword target, divisor 5.8 and
// weight 1 the base is 1000. A winning attacker with score 12000 against 10000 then does 1200, a
// losing one between 950.1 and 990.
void Calculation_HP(DuelPKFighter& attacker, DuelPKFighter& target, double staffDivisor, double weight,
                    double swordDivisor) {
    double divisor = 0;
    if (target.WeaponType == 0)
        divisor = staffDivisor;
    else if (target.WeaponType == 1)
        divisor = swordDivisor;
    else
        return;
    const double base = target.MaxHp / divisor * weight;
    double damage = 0;
    if (attacker.winner == 0) {
        // A target score of 0 (unexpected) takes the whole HP left, so no blow is infinite.
        damage = target.FightScore != 0 ? base * (attacker.FightScore / target.FightScore) : target.HP;
    } else {
        damage = base * (0.95 + random(400) / 10000.0);
    }
    // Caps the blow at the HP left, so HP stops at 0 and the number shows what was really taken.
    if (target.HP < damage) damage = target.HP;
    Player_NumDisplay_DaoHu(target.Category, {0, 1}, 0, damage);
    target.HP -= damage;
}

void Send_Msg_7_83(int quick) {
    // The message leaves half a second after the end of the bout, on a timer that the screen slot
    // does not own.
    Timer_Create(
        [quick] {
            netData::stEndRaceBattle end;
            end.set_isquick(quick);
            send_msg(make_cmd(7, 83), end);
        },
        0.5, 0, "道湖争锋结束");
}

// No caller: the server decides every bout.
std::pair<int, int> PK_ZhanLi(double a, double b) {
    const double left = a * (0.95 + random(100) / 1000.0);
    const double right = b * (0.95 + random(100) / 1000.0);
    // The pair uses the same meaning as winner, 1 for the loser, and a tie goes against the left
    // side.
    if (left <= right) return {1, 0};
    return {0, 1};
}

// --- Drawing ---

// No caller.
int FindActionLevelString(const std::string& suffix) {
    // The reverse of roleActionSuffix over the actions 1 to 7; 0 means that no action has this
    // suffix.
    for (int i = 1; i <= 7; ++i)
        if (roleActionSuffix(i) == suffix) return i;
    return 0;
}

engine::Ref<engine::Node> Action_Player_More(int64_t id, int action, int direction, float x, float y,
                                             const std::string&, int shaderMode, double loops,
                                             std::function<void()> onEnd, bool holdLast) {
    const std::string ids = std::to_string(id);
    // Id 12 facing direction 2 gives Role_Action/12/12, then the suffix of the action, then /A2.
    const std::string name =
        "Role_Action/" + ids + "/" + ids + roleActionSuffix(action) + "/A" + std::to_string(direction);
    AnimationEnd end;
    if (onEnd) end = [onEnd](const AnimationOwner&, int, int, const std::any&) { onEnd(); };
    engine::Ref<engine::Node> layer =
        loadAnimation_Plus_s(name, 0.5, 0.5, loops, {}, mainRoleOwner(), end, {}, holdLast);
    if (!layer) return layer;
    applyDuelShader(layer.get(), shaderMode);
    layer->setPosition({x, y});
    return layer;
}

void Add_Player(engine::Node* node, int64_t clothes, int64_t weapon, int direction, float x, float y,
                int clothesShader, int weaponShader, int action, int64_t firstWing, int64_t secondWing,
                double loops, std::function<void()> onEnd, bool holdLast, int firstWingShader,
                int secondWingShader) {
    if (!node) return;
    struct Part {
        int64_t id;
        const char* part;
        int shader, tag, z;
    };
    // The z values put the wings behind the clothes and the weapon in front of them.
    const Part parts[] = {{clothes, "衣服", clothesShader, kLayerClothes, 7},
                          {weapon, "武器", weaponShader, kLayerWeapon, 8},
                          {firstWing, "翅膀L", firstWingShader, kLayerWingFirst, 6},
                          {secondWing, "翅膀R", secondWingShader, kLayerWingSecond, 5}};
    for (const Part& p : parts) {
        // Wings are optional, and an id of 0 means none. The test relies on both wing tags being
        // above the clothes and weapon tags.
        if (p.tag >= kLayerWingFirst && p.id == 0) continue;
        // Only the clothes layer carries the end callback, so it runs once per action and not once
        // per layer.
        engine::Ref<engine::Node> layer = Action_Player_More(p.id, action, direction, x, y, p.part, p.shader, loops,
                                                             p.tag == kLayerClothes ? onEnd : nullptr, holdLast);
        if (!layer) {
            engine::logDebug(kTag, "replay: no ", p.part, " animation ", p.id);
            continue;
        }
        layer->setTag(p.tag);
        node->addChild(layer.get(), p.z);
    }
}

void removeFighterLayers(const DuelPKFighter& fighter) {
    engine::Node* node = fighter.Sender.get();
    if (!node) return;
    // Walks the tag range from clothes to second wing, so the weapon and first wing tags must lie
    // between them. The inner loop also removes doubles of a tag. Children without these tags,
    // such as damage numbers, stay.
    for (int tag = kLayerClothes; tag <= kLayerWingSecond; ++tag)
        while (engine::Node* layer = node->getChildByTag(tag)) layer->removeFromParent();
}

// Changes the pose by dropping the old layers and loading new ones at posx, posy, so looks, wings
// and FaceTo must be set before the call.
void drawFighter(DuelPKFighter& f, int action, double loops, std::function<void()> onEnd, bool holdLast) {
    removeFighterLayers(f);
    Add_Player(f.Sender.get(), f.YiFu_Ani_ID, f.WuQi_Ani_ID, f.FaceTo, f.posx, f.posy, f.YiFu_ShaderMode,
               f.WuQi_ShaderMode, action, f.L_WingID, f.R_WingID, loops, std::move(onEnd), holdLast,
               f.L_WingShaderID, f.R_WingShaderID);
}

// A place inside the fighter's node, not on the stage. Without a weapon layer it falls back to the
// place where the layers are put.
engine::Vec2 weaponLayerPosition(const DuelPKFighter& fighter) {
    engine::Node* node = fighter.Sender.get();
    engine::Node* weapon = node ? node->getChildByTag(kLayerWeapon) : nullptr;
    return weapon ? weapon->getPosition() : engine::Vec2{fighter.posx, fighter.posy};
}

void use_LinYun_Skill(DuelPKFighter& fighter, DuelPKFighter& enemy, const std::string& skill, int direction) {
    const int side = fighter.Category;
    drawFighter(fighter, fighter.ActionLevel, 0,
                [side] {
                    // The end of an animation is not a timer of the page, so it checks for itself
                    // that the screen is still open before it draws the standing pose.
                    if (!page().isOpen()) return;
                    drawFighter(pkSide(side), 7, -1, nullptr, false);
                },
                false);
    // Read after drawFighter, because that call replaced the weapon layer.
    const engine::Vec2 at = weaponLayerPosition(fighter);
    Skill_Use(fighter, skill, direction, at.x, at.y, enemy);
}

// The delayed fall after the last cast. It keeps the side number, as the timer runs after this
// call has returned.
void ShiBai(DuelPKFighter& fighter) {
    const int side = fighter.Category;
    after(0.5, [side] { ShiBai_s(pkSide(side)); }, "道湖争锋倒地");
}
// Plays action 1 once and holds its last frame, with no callback that would bring the standing
// pose back.
void ShiBai_s(DuelPKFighter& fighter) { drawFighter(fighter, 1, 0, nullptr, true); }
void win(DuelPKFighter& fighter) { drawFighter(fighter, 7, -1, nullptr, false); }

void Skill_Use(DuelPKFighter& attacker, const std::string& skill, int direction, float x, float y,
               DuelPKFighter& target) {
    std::string hit;
    // The usual path has a folder per direction. Below, 43028_start uses a path without one, and
    // magic_cetui and 43030_start show nothing at the attacker.
    std::string effect = "Skill_Action/" + skill + "/A" + std::to_string(direction);
    if (skill == "43016_start" || skill == "43017_start" || skill == "43018_start") {
        hit = "43019_bomb";
    } else if (skill == "43029_start") {
        hit = "43003_bomb";
    } else if (skill == "43028_start") {
        hit = "43003_bomb";
        effect = "Skill_Action/" + skill;
    } else if (skill == "43024_bomb") {
        hit = "43015_bomb";
    } else if (skill == "magic_cetui" || skill == "43030_start") {
        hit = "43008_start";
        effect.clear();
    }
    if (!effect.empty()) {
        if (engine::Node* node = attacker.Sender.get()) {
            if (engine::Ref<engine::Node> cast = loadAnimation_Plus_s(effect, 0.5, 0.5, 0, {}, attacker.Category)) {
                cast->setPosition({x, y});
                node->addChild(cast.get(), 10);
            }
        }
    }
    // A skill that is not named above still plays its cast, but it causes no blow and no damage.
    if (hit.empty()) return;
    const int from = attacker.Category, to = target.Category;
    after(kHitDelay,
          [from, to, hit] {
              // The target and its position are looked up when the blow lands, since the layers
              // may have been redrawn in the 0.3 s between.
              DuelPKFighter& t = pkSide(to);
              const engine::Vec2 at = weaponLayerPosition(t);
              Attacked_Ani(pkSide(from), t, hit, at.x, at.y);
          },
          "道湖争锋受击");
}

// Shows the blow on the target and takes the damage. The damage does not depend on the effect: a
// missing animation or node leaves the HP change as it is.
void Attacked_Ani(DuelPKFighter& attacker, DuelPKFighter& target, const std::string& hit, float x, float y) {
    engine::Node* node = target.Sender.get();
    auto play = [&](const std::string& name, double loops, float px, float py, int z, bool additive) {
        if (!node) return engine::Ref<engine::Node>();
        engine::Ref<engine::Node> effect = loadAnimation_Plus_s("Skill_Action/" + name, 0.5, 0.5, loops, {},
                                                                target.Category, nullptr, {}, false, false, false,
                                                                std::nullopt, {}, {}, additive);
        if (effect) {
            effect->setPosition({px, py});
            node->addChild(effect.get(), z);
        }
        return effect;
    };
    if (hit == "43019_bomb") {
        if (node) {
            // Turns each spark along its path: speeds 1 and 1 give -45 degrees. A horizontal speed
            // of 0 is left out because it would divide by zero.
            engine::Ref<engine::Node> sparks = Create_Particle("火星四溅", nullptr, [](Particle_Unit& unit) {
                if (unit.Sender && unit.speedX != 0)
                    unit.Sender->setRotation(static_cast<float>(-std::atan(unit.speedY / unit.speedX) * 180 / 3.1415926));
            });
            if (sparks) {
                sparks->setPosition({x, y});
                node->addChild(sparks.get(), 11);
            }
        }
        Calculation_HP(attacker, target, 4.8, 1, 5.8);
    } else if (hit == "43015_bomb") {
        play(hit, 0, x, y, 11, false);
        // The weights of a whole sword script add up to its divisor: 1.8 + 3 x 1 = 4.8 against a
        // staff and 1.8 + 4 x 1 = 5.8 against a sword. At a factor of 1 the script takes exactly
        // the full HP, and a loser's factor below 1 leaves some.
        Calculation_HP(attacker, target, 4.8, 1.8, 5.8);
    } else if (hit == "43003_bomb") {
        play(hit, 0, x, y - 40, 8, true);
        Calculation_HP(attacker, target, 8.1, 1, 7.5);
    } else if (hit == "43008_start") {
        if (engine::Ref<engine::Node> wall = play(hit, 5, x, y - 50, 8, false)) wall->setTag(kFireWallTag);
        // The wall burns once at once and then on up to six ticks, seven blows of 0.3 or 2.1
        // together. With the six other staff blows of weight 1 this makes 8.1, the divisor for a
        // staff target.
        Calculation_HP(attacker, target, 8.1, 0.3, 7.5);
        const int from = attacker.Category, to = target.Category;
        auto ticks = std::make_shared<int>(0);
        replayTimer(
            [from, to, ticks] {
                DuelPKFighter& t = pkSide(to);
                // Once the bout is decided the wall is taken away and burns no more; its tag is
                // how it is found.
                if (boutOver()) {
                    if (engine::Node* n = t.Sender.get())
                        if (engine::Node* wall = n->getChildByTag(kFireWallTag)) wall->removeFromParent();
                    return false;
                }
                Calculation_HP(pkSide(from), t, 8.1, 0.3, 7.5);
                return ++*ticks < kFireWallTicks;
            },
            kStep, std::nullopt, "道湖争锋火墙");
    }
}

// Shows a floating number over a fighter: the amount without sign, rounded down, with the minus as
// a separate image. A missing value counts as 0.
void Player_NumDisplay_DaoHu(int side, engine::Vec2 direction, int kind, std::optional<double> value) {
    DuelPKFighter& f = pkSide(side);
    engine::Node* node = f.Sender.get();
    if (!node) return;
    double v = value.value_or(0);
    if (v < 0) v = -v;
    const std::string digits = std::to_string(static_cast<int64_t>(std::floor(v)));
    engine::Ref<engine::TextAtlas> number = engine::TextAtlas::create(digits, kDigitAtlas, 23, 34, "0");
    if (!number) return;
    if (engine::Ref<engine::Sprite> minus = engine::Sprite::create(kMinusImage)) {
        minus->setAnchorPoint({1, 0.5f});
        minus->setPosition({0, 20});
        minus->setTag(1);
        number->addChild(minus.get());
    }
    const int dx = static_cast<int>(engine::randomSource().uniformInt(-50, 50));
    const int dy = random(20);
    number->setPosition({f.posx + static_cast<float>(dx), f.posy + 200 + static_cast<float>(dy)});
    number->setScale(0);
    number->setOpacity(255);
    node->addChild(number.get(), kNumberZ);
    engine::NodeHandle handle(number.get());
    auto scale = std::make_shared<double>(0);
    auto held = std::make_shared<double>(0);
    // A negative drift marks that the number is not moving yet; setting it to 0 starts the last
    // phase.
    auto drift = std::make_shared<double>(-1);
    const int index = side == 2 ? 1 : 0;
    // The callback needs the id of its own timer, which is known only after replayTimer returns,
    // so both share this cell.
    auto id = std::make_shared<int>(0);
    *id = replayTimer(
        [handle, scale, held, drift, direction, index, id](double dt) {
            engine::Node* n = handle.get();
            auto forget = [&] {
                auto& ids = g_replay.numberTimers[index];
                std::erase(ids, *id);
            };
            // The number can go before its timer, for example together with the fighter's node;
            // then only the stored id is left to remove.
            if (!n) {
                forget();
                return false;
            }
            // Three phases follow each other: growing to full size in 0.2 s, standing for 1 s,
            // then drifting and fading for 0.4 s.
            if (*scale < 1) {
                *scale = std::min(1.0, *scale + 5 * dt);
                n->setScale(static_cast<float>(*scale));
                return true;
            }
            if (*drift < 0) {
                *held += dt;
                if (*held >= 1) *drift = 0;
                return true;
            }
            *drift += dt;
            if (*drift >= 0.4) {
                n->removeFromParent();
                forget();
                return false;
            }
            // The step per tick grows with time, 3 units at 0.1 s and 6 at 0.2 s, so the number
            // speeds up as it leaves.
            const float step = static_cast<float>(30 * *drift);
            n->setPosition(n->getPosition() + engine::Vec2{direction.x * step, direction.y * step});
            // At 0.2 s of drift the opacity is 127, and it reaches 0 at 0.4 s. The lower limit
            // keeps a negative value out of the unsigned byte.
            const auto opacity = static_cast<uint8_t>(std::max(0.0, 255 * (1 - 2.5 * *drift)));
            n->setOpacity(opacity);
            if (engine::Node* minus = n->getChildByTag(1)) minus->setOpacity(opacity);
            return true;
        },
        std::nullopt, std::nullopt, "道湖争锋伤害数字");
    g_replay.numberTimers[index].push_back(*id);
    (void)kind;
}

// No caller: the numbers end by themselves.
void Player_NumDisplay_Close_DaoHu(int side) {
    auto& ids = g_replay.numberTimers[side == 2 ? 1 : 0];
    for (int id : ids) page().deleteTimer(id);
    ids.clear();
}

// Puts the bout state and both fighters back to their start values. It clears the stored ids but
// deletes no timer; CloseUI_DaoHu_TiaoZhan_Main does that.
void resetDuelReplay() {
    g_replay = Replay();
    Player_PK() = startFighters();
}

}  // namespace client
