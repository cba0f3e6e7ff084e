#include "client/equip/FvCalc.h"

#include <cmath>

namespace client::FvCalc {
namespace {

// Weight of each flat attribute code in the fight value.
const std::map<int, double>& weights() {
    static const std::map<int, double> w{
        {1, 1.85},  // attack
        {2, 1.85},  // defence
        {5, 0.16},  // life
        {6, 0.075}, // inner force
        {8, 3.8},   // critical
        {9, 3.8},   // anti-critical
        {10, 3.8},  // hit
        {11, 3.8},  // dodge
        {15, 1.8},  // damage bonus
        {16, 1.8},  // damage reduction
        {18, 1.5},  // holy damage
    };
    return w;
}

}  // namespace

Record Build(int code, double value) {
    Record r;
    if (weights().contains(code)) r.values[code] = value;
    return r;
}

double Val(const Record& record, bool raw) {
    double sum = 0;
    for (const auto& [code, value] : record.values) {
        auto it = weights().find(code);
        if (it != weights().end()) sum += it->second * value;
    }
    return raw ? sum : std::ceil(sum);
}

}  // namespace client::FvCalc
