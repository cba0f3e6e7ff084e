// The fight-value formula: a record of attribute values and its fight value.
//
//     double fv = FvCalc::Val(FvCalc::Build(1, 12), true);   // 12 attack: 22.2
//
// Least form: only the flat attributes are valued; the percentage attributes are left out.
#pragma once

#include <map>

namespace client::FvCalc {

// Attribute values by attribute code.
struct Record {
    std::map<int, double> values;
};

// A record holding only attribute code with value; a code the formula does not value gives a
// record without attributes.
Record Build(int code, double value);
// The record's fight value; raw gives it as computed, otherwise its ceiling.
double Val(const Record& record, bool raw);

}  // namespace client::FvCalc
