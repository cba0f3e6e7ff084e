// The consignment trade tax: the percentage of the main role's VIP level (StampDuty of its
// mydb_VipConfig_tbl row, 10 without one) and the tax of a price, which the stall's tax line
// and the listing dialog show.
#pragma once

#include <cstdint>

namespace client {

inline constexpr int64_t kDefaultStampDuty = 10;

// StampDuty of the row for the main role's viplvl; 10 when the row or its field is missing.
int64_t consignStampDuty();

// 1 for a price of 10 or less; otherwise the smallest whole number not below
// (percent / 100) x price, computed in double precision (so at 7 % a price of 100 gives 8).
int64_t Calculate_TradeTax(int64_t price, int64_t percent);

}  // namespace client
