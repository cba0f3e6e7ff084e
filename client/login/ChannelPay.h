// Channel payment on Android: the player picked a price tier on the recharge screen and the
// channel's own payment screen takes over. The client learns of the result only from the game
// server, which credits the ingots; SDK_Pay itself shows nothing on success.
#pragma once

#include <string>

#include "client/login/Channel.h"

namespace client {

// Ingots per yuan.
inline constexpr int kIngotsPerYuan = 10;

// The product index of channel 39: 6, 30, 98, 198, 328 and 648 yuan are 9001 to 9006; any
// other price is 9001.
int payProductIndex39(int price);

// The aggregator's payment listener: "result" "success", "fail", or "oderno" with the order
// number in "remain"; each is only logged.
void payCallBack(const std::string& json);

}  // namespace client
