// Channel payment on Android: the player picked a price tier on the recharge screen and the
// channel's own payment screen takes over. The client learns of the result only from the game
// server, which credits the ingots; SDK_Pay itself shows nothing on success.
#pragma once

#include <string>

namespace client {

// Ingots per yuan.
inline constexpr int kIngotsPerYuan = 10;

// The item name given to the channels: the ingot count followed by "元宝" (6 yuan: "60元宝").
std::string payItemName(int price);
// The product index of channel 39: 6, 30, 98, 198, 328 and 648 yuan are 9001 to 9006; any
// other price is 9001.
int payProductIndex39(int price);

// Hands a recharge of `price` whole yuan to the channel: 易接, 安智, 39, 华为, 征游, 九度, 木蚂蚁
// and 腾讯; any other channel does nothing. A failed call of 安智, 39 and 木蚂蚁 shows system
// message 54003 with "SDK_Pay & " + price + "调用失败：" + the failure code.
void SDK_Pay(int price);

// The aggregator's payment listener: "result" "success", "fail", or "oderno" with the order
// number in "remain"; each is only logged.
void payCallBack(const std::string& json);

}  // namespace client
