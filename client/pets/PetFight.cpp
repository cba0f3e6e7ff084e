// Built without contracted multiply-adds: the power is the same bit for bit everywhere.
#include <array>
#include <cmath>
#include <utility>

#include "client/pets/PetDataManage.h"

namespace client {

namespace {

// The weighted sum of the sixteen codes, rounded up; a code the map lacks counts 0. Read from
// the map as it is, whatever its value type, so no copy is made on the way.
template <typename Values>
int64_t weightedPower(const Values& attrs) {
    // Code and weight, in the order of the sum.
    static constexpr std::array<std::pair<int, double>, 16> kWeights{{
        {1, 1.85}, {2, 1.85}, {5, 0.16}, {6, 0.075}, {10, 3.8}, {11, 3.8}, {8, 3.8}, {9, 3.8},
        {15, 1.8}, {16, 1.8}, {18, 1.5}, {19, 4.8}, {21, 4.8}, {31, 4.8}, {32, 3.4}, {34, 3.4},
    }};
    double sum = 0;
    for (const auto& [code, weight] : kWeights) {
        auto it = attrs.find(code);
        const double product = weight * (it == attrs.end() ? 0.0 : static_cast<double>(it->second));
        sum = sum + product;
    }
    return static_cast<int64_t>(std::ceil(sum));
}

}  // namespace

int64_t CPetDataManage::getPetFight(const std::map<int, double>* attrs) {
    if (!attrs || attrs->empty()) return 0;
    return weightedPower(*attrs);
}

int64_t CPetDataManage::getPetFight(const AttrMap* attrs) {
    if (!attrs || attrs->empty()) return 0;
    return weightedPower(*attrs);
}

}  // namespace client
