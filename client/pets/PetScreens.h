// The pet, wing and mount screens as the pet messages and the HUD reach them: their opening,
// refresh, result and close functions.
// The pet list, the pet detail, the wings (WingScreens.h holds the rest of their functions)
// and the mounts (MountsScreens.h) are built.
// Least form: beyond those, no screen is built yet: each function opens nothing and keeps only
// its call in petScreenCalls (the pet messages' tests read it).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
// The step-up and training panels.
void UI_PetUpgrade(const Pet_Data* pet);
void UpdateUI_PetUpgrade();
void CloseUI_PetUpgrade();
void g_success();
void UI_PetTrain(const Pet_Data* pet);
bool GetVisibleUI_PetTrain();
// The training panel's root; null while it is closed.
engine::Node* g_getUI_PetTrainMain();
void CloseUI_PetTrain();
// The spirit cultivation screens and the help page.
void UI_PetLingXiu01(const Pet_Data* pet);
void UpdateUI_PetLingXiu01();
void CloseUI_PetLingXiu01();
void UI_PetLingXiu02(const Pet_Data* pet);
void UI_PetTips();
// The trial screen and its reward dialog (item id, count).
void UI_PetPractice();
void UpdateUI_PetPractice();
engine::Node* UI_PetPracticeReward(const std::vector<std::pair<int64_t, int64_t>>& items);
// The bond skill screen.
void UI_JiBan_LvUp();
void CloseUI_JiBan_LvUp();
// The pets-to-recruit popup.
engine::Node* UI_PetEmploy(const std::vector<int64_t>& petIds);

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
// "g_wing_up_success(false)" (tests).
const std::vector<std::string>& petScreenCalls();
// Adds a call to petScreenCalls (the pet list's refresh and close report theirs too).
void notePetScreenCall(std::string call);
void resetPetScreens();

}  // namespace client
