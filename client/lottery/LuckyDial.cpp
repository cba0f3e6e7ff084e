#include "client/lottery/LuckyDial.h"

namespace client {
namespace {

bool g_open = false;

}  // namespace

void g_ActivityIsOpen(bool open) { g_open = open; }
bool luckyDialOpen() { return g_open; }
void resetLuckyDial() { g_open = false; }

}  // namespace client
