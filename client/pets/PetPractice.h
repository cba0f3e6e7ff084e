// The pet trials' configuration records and the trial screens' own entry points beyond
// PetScreens.h: the trial rows of mydb_ExperReward_tbl by reward id and the price steps of
// mydb_ExperResetCost_tbl by the count of purchases already made.
//
//     if (auto row = experReward(pet.praInfo->rewardid)) show(row->experDesc);
//     if (auto price = experResetCost(pet.buyPraTimes)) ask(price->dwTimeCost);
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kExperRewardTable = "mydb_ExperReward_tbl";
inline constexpr const char* kExperResetCostTable = "mydb_ExperResetCost_tbl";

// One trial.
struct ExperRewardRecord {
    int64_t nType = 0;  // 1 初级, 2 高级, 3 史诗
    std::string experDesc;
    std::string finishExperDesc;  // one %s: the pet's name
    int64_t finishCostGold = 0;
    std::string rewardPreview;  // template ids joined by "|"
    int64_t dwCombat = 0;
    std::string fightEnoughDesc, fightLessDesc;  // one %s each: the pet's name
};
// One price step.
struct ExperResetCostRecord {
    int64_t dwTimeCost = 0;
    int64_t dwCost = 0;
};

// Declares the fields of both tables.
void declareTrialTables();
// The trial of a reward id; nothing (logged) without a row.
std::optional<ExperRewardRecord> experReward(int64_t rewardId);
// The price step for n purchases made: row n while n is below the table's length L (its
// highest key counted from 1 without a gap), else row L; nothing (logged) when that row is
// missing, key 0 included.
std::optional<ExperResetCostRecord> experResetCost(int64_t n);

// The reward preview ("宠物历练03"): the first eight template ids in the slots 11 to 18.
engine::Node* UI_PetRewardShow(const std::vector<std::string>& ids);
void InitUI_PetRewardShow();
void UpdateUI_PetRewardShow();
void CloseUI_PetRewardShow();
void SetVisibleUI_PetRewardShow(bool visible);
std::optional<bool> GetVisibleUI_PetRewardShow();

// {selected pet, the power and the reward id captured at the last claim}.
struct PetFightCapture {
    int64_t petId = 0;
    int64_t combat = 0;
    int64_t rewardid = 0;
};
PetFightCapture g_returnPetFight();

void registerPetPracticeGuide();
void resetPetPractice();

}  // namespace client
