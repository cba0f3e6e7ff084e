// The bag-full prompt the shops show before a purchase when the bag has no room: system
// message 30006 with its own text, and the bag window unless the player answers NO.
#pragma once

namespace client {

inline constexpr int kBagFullMsg = 30006;

void g_MsgBox_BagIsFull();

}  // namespace client
