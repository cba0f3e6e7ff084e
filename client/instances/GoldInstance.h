// The gold instance's fight HUD as the combo counter reaches it: opening the HUD for the gold
// instance pushes the HUD's combo counter, and 20-17 feeds the counter first, then the gold
// total. The counter belongs to the HUD, a layer above; the HUD installs it here.
// Least form: the instance HUD itself is not built: no panel, no time or gold labels; the gold
// total and the gold text of a killed monster are only kept and made.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace netData {
class stSendGoldCloneInsMsg;
}  // namespace netData

namespace client {

// The instance type whose HUD carries the combo counter.
inline constexpr const char* kGoldInstanceType = "金币副本";

// What the instance HUD asks of the HUD's combo counter.
struct ComboCounterHooks {
    std::function<engine::Node*()> open = [] { return nullptr; };
    std::function<void(int count, double seconds)> update = [](int, double) {};
    std::function<std::optional<int>()> multiplier = [] { return std::nullopt; };
};
ComboCounterHooks& comboCounterHooks();

// Opens the instance HUD's parts for an instance type; the gold instance's pushes the counter.
void InitUI_FuBen_Fighting(const std::string& instanceType);
// 20-17 stSendGoldCloneInsMsg: the counter first, then the gold total.
void CallBack_20_17(const netData::stSendGoldCloneInsMsg& msg);
// The gold total of the last 20-17 (0 before any).
int64_t goldInstanceAwards();
// The text over a killed monster: "金币x" + its gold times the multiplier (nothing: 1).
std::string goldKillText(int64_t monsterGold);

// Registers CallBack_20_17 by name for the route table.
void registerGoldInstanceHandlers();
void resetGoldInstance();

}  // namespace client
