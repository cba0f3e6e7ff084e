// The ranking duel's main screen ("道湖争锋01", rows "道湖争锋02") and its state: the panel
// record of 7-88, the opponent rows, the chosen opponent, the log ring of the last three bouts
// kept on the device, the challenge (7-74 / 7-75), the try purchase (7-76 / 7-77) and the
// reward countdown.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/duels/DuelFighter.h"
#include "engine/node/Node.h"

namespace netData {
class stRaceClientUIInfo;
class stQueryDoRace_Ret;
class stQueryBuyRaceTimes_Ret;
class stRaceBattleOver_2Client;
}  // namespace netData

namespace engine {
class Text;
}

namespace client {

// Layout tags of the main screen and its row.
inline constexpr int kDuelMainClose = 101, kDuelMainHelp = 102, kDuelMainTitle = 103, kDuelMainShop = 104,
                     kDuelMainTop3 = 105, kDuelMainRank = 106, kDuelMainLog = 107, kDuelMainBuy = 108,
                     kDuelMainList = 110, kDuelMainPlayer = 111, kDuelMainFight = 112, kDuelMainPoints = 113,
                     kDuelMainTries = 114, kDuelMainWins = 115, kDuelMainPortrait = 116,
                     kDuelMainCountDown = 117;
inline constexpr int kDuelRowRank = 201, kDuelRowName = 202, kDuelRowFight = 203, kDuelRowChallenge = 204,
                     kDuelRowCaption = 205, kDuelRowPortrait = 206;
inline constexpr const char* kDuelFemalePortrait = "res/UIEditor/zerarurezudare/mainUI/50017.png";
inline constexpr const char* kDuelRowFemalePortrait = "res/UIEditor/zerarurezudare/faction/bp_22_1.png";

// The panel record of the last 7-88.
struct DaoHuInfo {
    int64_t timesendprize = 0;  // seconds until the next points payment
    int64_t lefttime = 0;       // challenges left today
    int64_t wincount = 0;
    int64_t myrank = 0;
};
DaoHuInfo& Player_DaoHuInfo();

// The last bout that 7-87 logged; nothing reads it.
struct DaoHuPKInfo {
    int64_t endBattleTime = 0;
    int64_t battleResult = 0;
    int64_t nowRankID = 0;
    std::string targetName;
};
DaoHuPKInfo& DaoHuPK_PInfos();

// The opponent rows of the last 7-88, by nowrank; emptied when the screen closes.
const std::vector<Duel_Fighter_Data>& duelFighterRows();
// The copy of the row whose challenge button was tapped last.
const std::optional<Duel_Fighter_Data>& duelChosenOpponent();

void CallBack_7_88(const netData::stRaceClientUIInfo& msg);
void CallBack_7_75(const netData::stQueryDoRace_Ret& msg);
void CallBack_7_77(const netData::stQueryBuyRaceTimes_Ret& msg);
void CallBack_7_87(const netData::stRaceBattleOver_2Client& msg);

// The main screen, or nothing while it is open or refused (store review, function 15 locked).
engine::Node* UI_DaoHu_Mian();
void CloseUI_DaoHu_Mian();
// Redraws the open screen from the state: the list, the player line, the tries, the win run,
// the fight score and the countdown (not the points label).
void UpdateUI_DaoHu_Mian();
engine::Node* getDaoHuMainNode();
// The main screen's points label, or null while it is closed.
engine::Text* duelMainPointsLabel();
// The tap of a row's challenge button: 7-74 and the chosen opponent.
void duelChallenge(const Duel_Fighter_Data& row);
// The tap of the buy button: the confirmation while it asks and tries can be bought, else 7-76.
void duelBuyTap();

// The points per payment last computed for the player's rank, and its recomputation.
int64_t getMain_JiFen_Num();
void Daohu_Main_JiFenFaFang();
// Points paid every ten minutes at a rank: the band with key <= rank <= levelMin; 0 outside.
int64_t FindPlayerJiFen(int64_t rank);

// A robot's row of mydb_jiqiren_tbl by botname: hp, fightscore, weaponid, suitid, wingid, sex.
struct DuelRobot {
    int64_t hp = 0, fightscore = 0, weaponid = 0, suitid = 0, wingid = 0, sex = 0;
};
std::optional<DuelRobot> get_robot(const std::string& name);

// The reward countdown on label, one at a time, ended with the screen: form 1 shows minutes
// and seconds (Return_OtherTime) with the points suffix; another form hours, minutes and
// seconds (Return_Time), which no caller uses.
void DaoJiShi(engine::Node* screen, engine::Node* label, double seconds, std::optional<int> form,
              int64_t points);
// "MM分SS秒", minutes uncapped; "00分00秒" at 0 or less.
std::string Return_OtherTime(double seconds);
// "HH:MM:SS"; "00:00:00" at 0 or less.
std::string Return_Time(double seconds);

// Nothing: the 7-88 handler sorts the rows.
void Sort_Item();
// Stores a value that nothing reads; nothing in the client calls it.
void setTiaoZhanNum(int64_t n);

// Every value of the duel's state back to its value at load.
void resetRankingDuel();

}  // namespace client
