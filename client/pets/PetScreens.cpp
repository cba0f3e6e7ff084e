#include "client/pets/PetScreens.h"

#include "client/frame/ScreenSlot.h"
#include "client/pets/PetDataManage.h"

namespace client {
namespace {

struct ScreensState {
    std::vector<std::string> calls;
};

ScreensState& state() {
    static ScreensState s;
    return s;
}

void note(std::string call) { state().calls.push_back(std::move(call)); }

std::string idsOf(const std::vector<int64_t>& ids) {
    std::string out;
    for (int64_t id : ids) out += (out.empty() ? "" : ",") + std::to_string(id);
    return out;
}

}  // namespace


void UI_PetUpgrade(const Pet_Data* pet) {
    note("UI_PetUpgrade(" + (pet ? std::to_string(pet->_Petnumber) : std::string()) + ")");
}
void UpdateUI_PetUpgrade() { note("UpdateUI_PetUpgrade"); }
void CloseUI_PetUpgrade() { note("CloseUI_PetUpgrade"); }
void g_success() { note("g_success"); }
// Least form: the training panel is an empty root, never shown, that its training rows find
// open; it has no rows, pills or replies of its own.
static ScreenSlot& trainPanel() {
    static ScreenSlot slot;
    return slot;
}
void UI_PetTrain(const Pet_Data* pet) {
    note("UI_PetTrain(" + (pet ? std::to_string(pet->_Petnumber) : std::string()) + ")");
    if (!trainPanel().isOpen()) trainPanel().hold(engine::Layout::create().get());
}
bool GetVisibleUI_PetTrain() { return false; }
engine::Node* g_getUI_PetTrainMain() { return trainPanel().root(); }
void CloseUI_PetTrain() {
    note("CloseUI_PetTrain");
    trainPanel().close();
}
void UI_PetLingXiu01(const Pet_Data* pet) {
    note("UI_PetLingXiu01(" + (pet ? std::to_string(pet->_Petnumber) : std::string()) + ")");
}
void UI_PetLingXiu02(const Pet_Data* pet) {
    note("UI_PetLingXiu02(" + (pet ? std::to_string(pet->_Petnumber) : std::string()) + ")");
}
void UI_PetTips() { note("UI_PetTips"); }
void UpdateUI_PetLingXiu01() { note("UpdateUI_PetLingXiu01"); }
void CloseUI_PetLingXiu01() { note("CloseUI_PetLingXiu01"); }
void UI_PetPractice() { note("UI_PetPractice"); }
void UpdateUI_PetPractice() { note("UpdateUI_PetPractice"); }
engine::Node* UI_PetPracticeReward(const std::vector<std::pair<int64_t, int64_t>>& items) {
    std::string text;
    for (const auto& [id, n] : items) {
        text += (text.empty() ? "" : ",") + std::to_string(id) + "x" + std::to_string(n);
    }
    note("UI_PetPracticeReward(" + text + ")");
    return nullptr;
}
void UI_JiBan_LvUp() { note("UI_JiBan_LvUp"); }
void CloseUI_JiBan_LvUp() { note("CloseUI_JiBan_LvUp"); }
engine::Node* UI_PetEmploy(const std::vector<int64_t>& petIds) {
    note("UI_PetEmploy(" + idsOf(petIds) + ")");
    return nullptr;
}


const std::vector<std::string>& petScreenCalls() { return state().calls; }
void notePetScreenCall(std::string call) { note(std::move(call)); }
void resetPetScreens() { state() = ScreensState(); }

}  // namespace client
