// The pet, wing and mount screens as the pet messages and the HUD reach them: their opening,
// refresh, result and close functions.
// The pet list, the pet detail, the step-up, training and spirit panels, the recruitable-pets
// popup, the help page, the wings (WingScreens.h holds the rest of their functions) and the
// mounts (MountsScreens.h) are built, the trials and the bond skills too; the pet screens report
// their entry calls in petScreenCalls (the pet messages' tests read it).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/pets/MountsDataManage.h"
#include "engine/node/Node.h"

namespace client {

struct Pet_Data;

// The pet list (PetMain.cpp; no id: the default selection); onClose runs when it closes.
// Nothing while function 3 is locked.
engine::Node* UI_PetMain(std::optional<int64_t> petId, std::function<void()> onClose);
void InitUI_PetMain();
// The refresh; an id replaces the selection.
void UpdateUI_PetMain(std::optional<int64_t> petId = std::nullopt);
void CloseUI_PetMain();
void SetVisibleUI_PetMain(bool visible);
std::optional<bool> GetVisibleUI_PetMain();
// The selected pet's model in parent at (x, y): its show animation, then its stand.
void g_showPetAnimation(engine::Node* parent, float x, float y);
// The selected pet (tests); -1 while closed or when none is.
int64_t petMainSelected();
// The guide's handlers of the list's close and trial buttons.
void registerPetMainGuide();
void resetPetMain();
// The pet detail of a record (PetDetail.cpp): nothing when open or without a record; a pet not
// recruited is asked its conditions (19-18).
engine::Node* UI_PetDetail(const Pet_Data* pet);
void InitUI_PetDetail();
void UpdateUI_PetDetail();
void CloseUI_PetDetail();
void SetVisibleUI_PetDetail(bool visible);
std::optional<bool> GetVisibleUI_PetDetail();
bool PetDetail_Open();
// The recruit effect of the detail screen.
void PetMain_Effect();
// The condition lines of the detail screen (rich text, left-aligned, wrapped at 273).
void PetDetail_ShowLblLimit(const std::string& richText);
// The model of a pet at (x, y) in parent: its show animation once, then its stand animation
// for ever, named "show" and "stand" (earlier ones removed first).
void playPetModel(engine::Node* parent, float x, float y, int64_t modelId);
// The pet the detail shows (tests); 0 while closed.
int64_t petDetailShownPet();
// The guide's handlers of the detail's step-up and close buttons.
void registerPetDetailGuide();
void resetPetDetail();
// The step-up panel (PetUpgrade.cpp): nothing when open, without a record, at the top step or
// without a next-step row; g_success is the 19-9 success (nothing while closed).
engine::Node* UI_PetUpgrade(const Pet_Data* pet);
void InitUI_PetUpgrade();
void UpdateUI_PetUpgrade();
void CloseUI_PetUpgrade();
void SetVisibleUI_PetUpgrade(bool visible);
std::optional<bool> GetVisibleUI_PetUpgrade();
void g_success();
// The count the step-up compares with the need (tests); 0 while closed.
int64_t petUpgradeHeld();
void registerPetUpgradeGuide();
void resetPetUpgrade();
// The training panel (PetTrain.cpp); its replies 19-21 and 19-22 are in PetCalls.h.
engine::Node* UI_PetTrain(const Pet_Data* pet);
void InitUI_PetTrain();
// The two pill counts.
void UpdateUI_PetTrain();
void CloseUI_PetTrain();
void SetVisibleUI_PetTrain(bool visible);
// False while closed; the detail skips its refreshes while true.
bool GetVisibleUI_PetTrain();
// The training panel's root; null while it is closed.
engine::Node* g_getUI_PetTrainMain();
void resetPetTrain();
// The spirit cultivation screen and its bonus popup (PetLingXiu.cpp).
engine::Node* UI_PetLingXiu01(const Pet_Data* pet);
void InitUI_PetLingXiu01();
void UpdateUI_PetLingXiu01();
void UpdateUI_PetLingXiu01_itemNum();
void PetLingXiu01_RedPoint();
// Closes, then refreshes the detail; nothing while closed.
void CloseUI_PetLingXiu01();
void SetVisibleUI_PetLingXiu01(bool visible);
std::optional<bool> GetVisibleUI_PetLingXiu01();
engine::Node* UI_PetLingXiu02(const Pet_Data* pet);
void InitUI_PetLingXiu02();
void UpdateUI_PetLingXiu02();
void CloseUI_PetLingXiu02();
void SetVisibleUI_PetLingXiu02(bool visible);
std::optional<bool> GetVisibleUI_PetLingXiu02();
void resetPetLingXiu();
// The recruitable-pets popup and the help page (PetEmploy.cpp). The popup counts as open while
// it fades out.
engine::Node* UI_PetEmploy(const std::vector<int64_t>& petIds);
void InitUI_PetEmploy();
void UpdateUI_PetEmploy();
void CloseUI_PetEmploy();
void SetVisibleUI_PetEmploy(bool visible);
std::optional<bool> GetVisibleUI_PetEmploy();
engine::Node* UI_PetTips();
void InitUI_PetTips();
void UpdateUI_PetTips();
void CloseUI_PetTips();
void SetVisibleUI_PetTips(bool visible);
std::optional<bool> GetVisibleUI_PetTips();
void resetPetEmploy();
// The trial screen and its reward dialog (PetPractice.cpp, with the trial tables and the
// preview in PetPractice.h). The screen selects pet 10101 at every opening; nothing while
// function 58 is locked or no fight pet is recruited.
engine::Node* UI_PetPractice();
void InitUI_PetPractice();
void UpdateUI_PetPractice();
// Its timers stopped; the selection and the claim's captures kept.
void CloseUI_PetPractice();
void SetVisibleUI_PetPractice(bool visible);
std::optional<bool> GetVisibleUI_PetPractice();
// The reward dialog of a claim's items (template id, count).
engine::Node* UI_PetPracticeReward(const std::vector<std::pair<int64_t, int64_t>>& items);
void InitUI_PetPracticeReward();
void UpdateUI_PetPracticeReward();
void CloseUI_PetPracticeReward();
void SetVisibleUI_PetPracticeReward(bool visible);
std::optional<bool> GetVisibleUI_PetPracticeReward();
// The bond skills screen (JiBanLvUp.cpp); no lock or recruit check.
engine::Node* UI_JiBan_LvUp();
// Its root while open (the guide quests outline 51768 on it), else null.
engine::Node* getJiBanNode();
void InitUI_JiBan_LvUp();
void UpdateUI_JiBan_LvUp();
void CloseUI_JiBan_LvUp();
void SetVisibleUI_JiBan_LvUp(bool visible);
std::optional<bool> GetVisibleUI_JiBan_LvUp();
// The level the screen keeps for a bond skill, as the role's skill list now holds it (a skill
// the list lacks keeps its last); other ids are ignored.
void noteJiBanLevel(int64_t skillId, int64_t level);
// The level-up effect on the open screen.
void playJiBanLevelUp();
// The level the screen keeps for a bond skill (tests).
int64_t jiBanLevel(int64_t skillId);
void resetJiBanLvUp();

// The wing list; onClose runs when it closes.
engine::Node* UI_WingMain(std::optional<int64_t> wingId, std::function<void()> onClose);
void UpdateUI_WingMain();
void UpdateUI_WingDetail();
// The older wing step-up panel, which nothing opens.
void UpdateUI_WingUpgrade();
// The wing step-up result (false: failed).
void g_wing_up_success(bool success = true);
// The wing ascension result (1 success, 0 failure) and the panel's refresh.
void g_WingYuHuaOver(int success);
void UpdateUI_Wing_YH_Fly();
// The wing-obtained popup.
engine::Node* UI_WingNew(const std::vector<int64_t>& wingIds);

// The mount list with that mount selected (none: the default selection), nothing while open.
engine::Node* UI_Mounts_Main(std::optional<int64_t> rideid = std::nullopt);

// The calls made since the last reset, each as its name with its arguments, as
// "g_wing_up_success(false)" (tests); the newest 1,024 at least, 2,048 at most.
const std::vector<std::string>& petScreenCalls();
// Adds a call to petScreenCalls (the pet list's refresh and close report theirs too).
void notePetScreenCall(std::string call);
void resetPetScreens();

// Closes the mount list (MountsMain.cpp; MountsScreens.h holds the rest of its functions).
void CloseUI_Mounts_Main();
// The detail hub of a mount (MountsDetail.cpp): nothing while open or without a record.
engine::Node* UI_Mounts_Detail(const MountRecord& mount);

}  // namespace client
