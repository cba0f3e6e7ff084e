#include "client/instances/SkyTower.h"

#include "engine/core/Log.h"

namespace client {
namespace {

struct State {
    double allTime = 0;
    double leftTime = 0;
    SDangLook look = SDangLook::Idle;
};
State& state() {
    static State s;
    return s;
}

}  // namespace

bool b_Extend = true;

engine::Node* UI_TTT_Fight() { return nullptr; }
void CloseUI_TTT_Fight() {}
engine::Node* getTTTFight_Node() { return nullptr; }

void set_TTTAllTime(double seconds) { state().allTime = seconds; }
void set_tttLeftTime(double seconds) { state().leftTime = seconds; }
double tttAllTime() { return state().allTime; }
double tttLeftTime() { return state().leftTime; }

engine::Node* UI_TTT_ReWard(const std::string& typeName) {
    engine::logDebug("instances", "UI_TTT_ReWard ", typeName);
    return nullptr;
}

engine::Node* getSDangMainNode() { return nullptr; }
engine::Node* UI_TTT_SDang(int copyNum, int difficultyIndex) {
    engine::logDebug("instances", "UI_TTT_SDang ", copyNum, " ", difficultyIndex);
    return nullptr;
}
void InitUI_TTT_SDang() {}
void SetSDMsgTips(int flag) {
    if (flag == 1) state().look = SDangLook::Idle;
}
void Click_SDang_Btn() { state().look = SDangLook::Idle; }
SDangLook sDangLook() { return state().look; }
void setSDangLook(SDangLook look) { state().look = look; }

void resetSkyTower() {
    state() = State();
    b_Extend = true;
}

}  // namespace client
