#include "client/duels/SiegeFight.h"

namespace client {
namespace {
bool siegeFighting = false;
}  // namespace

bool is_ON_WCZB() { return siegeFighting; }
void setWCZBFighting(bool open) { siegeFighting = open; }

}  // namespace client
