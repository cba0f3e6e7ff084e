// The duel replay ("道湖争锋05"): a bout that the server has already decided, played as a
// script between the player (left) and the opponent (right). The ranking duel ends it with
// 7-83 and the result popup; the tournament with its own result screen. The blows are scaled
// so that the winner's sequence empties the loser's bar when the scores are close, while the
// loser's leaves the winner 1 % to 5 % of its HP.
//
// Every timer of the replay is a frame timer; those that outlive a close end at their next
// tick without acting, except the end message (0.5 s) and the tournament result (1 s).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/duels/ActionPlayer.h"
#include "client/duels/DuelFighter.h"
#include "client/frame/DataTables.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr int kReplayStage = 501, kReplayLeftBar = 502, kReplayRightBar = 503, kReplayCountdown = 504,
                     kReplayQuick = 505, kReplayRequirement = 506, kReplayHiddenA = 507, kReplayHiddenB = 508;
// The fighter layers' tags (clothes, weapon, first and second wing half) and the fire wall's.
inline constexpr int kLayerClothes = 1, kLayerWeapon = 2, kLayerWingFirst = 3, kLayerWingSecond = 4;
inline constexpr int kFireWallTag = 999;
inline constexpr int kNumberZ = 999999999;

// One fighter of the running (or last) replay.
struct DuelPKFighter {
    int Category = 0;  // 1 left, 2 right
    std::string Name;
    int FaceTo = 0;
    float posx = 0, posy = 0;
    int ActionLevel = 0;
    double FightScore = 0;
    double HP = 0, MaxHp = 0;
    int WeaponType = 0;  // 0 staff, 1 sword
    int64_t sex = 0;
    int64_t YiFu_Ani_ID = 0, WuQi_Ani_ID = 0;
    std::optional<int64_t> Wing_Ani_ID;
    int YiFu_ShaderMode = 0, WuQi_ShaderMode = 0;
    int64_t L_WingID = 0, R_WingID = 0;
    int L_WingShaderID = 0, R_WingShaderID = 0;
    int winner = 0;  // 0 wins the bout, 1 loses it
    engine::NodeHandle Sender;
    std::optional<int64_t> nPoint, WinTime;
};
// Entry 1 (index 0) the left fighter, always the player; entry 2 (index 1) the opponent.
std::array<DuelPKFighter, 2>& Player_PK();
// The fighter of a side (1 or 2); side 1 for any other value.
DuelPKFighter& pkSide(int side);

// enemy: the opponent; win 1 when the player wins; tournament true for a tournament bout, with
// me the player's record. Nothing while a replay is open.
engine::Node* UI_DaoHu_TiaoZhan_Main(const Duel_Fighter_Data& enemy, int win,
                                     std::optional<bool> tournament = std::nullopt,
                                     const Duel_Fighter_Data* me = nullptr);
void CloseUI_DaoHu_TiaoZhan_Main();
// Nothing (no caller).
void UpdateUI_DaoHu_TiaoZhan_Main();
// Show or hide the replay and report it (no caller).
void SetVisibleUI_DaoHu_TiaoZhan_Main(bool shown);
std::optional<bool> GetVisibleUI_DaoHu_TiaoZhan_Main();
engine::Node* getDaoHuReplayNode();
// The HP-bar refresh's timer id; 0 while none runs.
int PlayerHP_Timer();

// One blow of attacker on target: the target's share of MaxHp / divisor x weight, scaled by the
// tilted scores for the winner, by 0.9501 .. 0.99 for the loser; never more than the HP left.
void Calculation_HP(DuelPKFighter& attacker, DuelPKFighter& target, double staffDivisor, double weight,
                    double swordDivisor);
// 7-83 with the flag, 0.5 s later (also when the replay has closed by then).
void Send_Msg_7_83(int quick);
// (1, 0) when a x (0.95 + random(100)/1000) <= b x (0.95 + random(100)/1000), else (0, 1).
// Nothing calls it: the server decides every winner.
std::pair<int, int> PK_ZhanLi(double a, double b);

// The quick-end button's tap; the countdown's and the timelines' reaction to it.
void duelQuickEndTap();
// The weapon kind row (WeaponTypeConfig_tbl) of a weapon animation id, or null.
const DataRow* FindIndexByWeaponType(int64_t weaponId);
// The weapon kind of a weapon animation id (0 staff, 1 sword); a missing row or another kind
// counts as a staff.
int duelWeaponKind(int64_t weaponId);

// --- Drawing ---

// The animation suffix of an action index and back (FindActionLevelString has no caller).
int FindActionLevelString(const std::string& suffix);
// One role-part layer, its centre as anchor, the main role as owner, at (x, y).
engine::Ref<engine::Node> Action_Player_More(int64_t id, int action, int direction, float x, float y,
                                             const std::string& part, int shaderMode, double loops,
                                             std::function<void()> onEnd, bool holdLast);
// The four layers of a fighter in one action into node (wing halves of id 0 add nothing).
void Add_Player(engine::Node* node, int64_t clothes, int64_t weapon, int direction, float x, float y,
                int clothesShader, int weaponShader, int action, int64_t firstWing, int64_t secondWing,
                double loops, std::function<void()> onEnd, bool holdLast, int firstWingShader,
                int secondWingShader);
// The fighter's layers (tags 1 to 4) removed.
void removeFighterLayers(const DuelPKFighter& fighter);
// The fighter drawn in an action from its state.
void drawFighter(DuelPKFighter& fighter, int action, double loops, std::function<void()> onEnd, bool holdLast);
void use_LinYun_Skill(DuelPKFighter& fighter, DuelPKFighter& enemy, const std::string& skill, int direction);
void ShiBai(DuelPKFighter& fighter);
void ShiBai_s(DuelPKFighter& fighter);
void win(DuelPKFighter& fighter);
void Skill_Use(DuelPKFighter& attacker, const std::string& skill, int direction, float x, float y,
               DuelPKFighter& target);
void Attacked_Ani(DuelPKFighter& attacker, DuelPKFighter& target, const std::string& hit, float x, float y);
// A rising damage number over the fighter of side; kind 0 a normal hit.
void Player_NumDisplay_DaoHu(int side, engine::Vec2 direction, int kind, std::optional<double> value);
// Deletes the running number timers of a side (no caller: the numbers end by themselves).
void Player_NumDisplay_Close_DaoHu(int side);
// The weapon layer's position in the fighter's node (its posx, posy when it has none).
engine::Vec2 weaponLayerPosition(const DuelPKFighter& fighter);

void resetDuelReplay();

}  // namespace client
