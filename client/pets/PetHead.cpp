#include "client/pets/PetHead.h"

namespace client {
namespace {

std::optional<double> g_fraction;

}  // namespace

void UpdateUI_PetHead(double lostFraction) { g_fraction = lostFraction; }
std::optional<double> petHeadFraction() { return g_fraction; }
void resetPetHead() { g_fraction.reset(); }

}  // namespace client
