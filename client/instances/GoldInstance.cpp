/*
 * Passes the gold instance's events to the combo counter installed in the shared hooks and keeps
 * the last gold total for its readers.
 */
#include "client/instances/GoldInstance.h"

#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "about_equip.pb.h"

namespace client {
namespace {

int64_t g_awards = 0;

}  // namespace

ComboCounterHooks& comboCounterHooks() {
    static ComboCounterHooks hooks;
    return hooks;
}

void InitUI_FuBen_Fighting(const std::string& instanceType) {
    if (instanceType != kGoldInstanceType) return;
    // A null from open, which is the default hook's answer, pushes nothing.
    if (engine::Node* counter = comboCounterHooks().open()) PushUI(counter);
}

void CallBack_20_17(const netData::stSendGoldCloneInsMsg& msg) {
    comboCounterHooks().update(msg.dwkillnum(), msg.nbufftime());
    g_awards = msg.dwawardsnum();
}

int64_t goldInstanceAwards() { return g_awards; }

std::string goldKillText(int64_t monsterGold) {
    // 50 gold with a multiplier of 3 reads 金币x150, and without a multiplier 金币x50.
    return "金币x" + std::to_string(monsterGold * comboCounterHooks().multiplier().value_or(1));
}

void registerGoldInstanceHandlers() { registerHandler("CallBack_20_17", CallBack_20_17); }

void resetGoldInstance() { g_awards = 0; }

}  // namespace client
