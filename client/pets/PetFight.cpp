#include <cmath>

#include "client/pets/PetDataManage.h"

namespace client {
namespace {

struct Weight {
    int code;
    double weight;
};

// In the order the sum runs: attack, defence, life, mana, hit, dodge, critical rate and
// resistance, damage up and down, true damage, life, attack and defence bonus, critical damage
// bonus and reduction.
constexpr Weight kWeights[] = {
    {1, 1.85}, {2, 1.85}, {5, 0.16}, {6, 0.075}, {10, 3.8}, {11, 3.8}, {8, 3.8},  {9, 3.8},
    {15, 1.8}, {16, 1.8}, {18, 1.5}, {19, 4.8},  {21, 4.8}, {31, 4.8}, {32, 3.4}, {34, 3.4},
};

}  // namespace

int64_t CPetDataManage::getPetFight(const std::map<int, int64_t>& attrs) {
    // Built with -ffp-contract=off: every product is rounded before it is added, so the
    // result does not depend on the machine fusing multiply and add.
    double sum = 0;
    for (const Weight& w : kWeights) {
        auto it = attrs.find(w.code);
        const double value = it == attrs.end() ? 0.0 : static_cast<double>(it->second);
        sum += value * w.weight;
    }
    return static_cast<int64_t>(std::ceil(sum));
}

}  // namespace client
