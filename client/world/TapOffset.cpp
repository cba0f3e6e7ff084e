#include "client/world/TapOffset.h"

namespace client {
namespace {

double g_offsetX = 0;
double g_offsetY = 0;

}  // namespace

void SetOffSet(double x, double y) {
    g_offsetX = x;
    g_offsetY = y;
}

double tapOffsetX() { return g_offsetX; }
double tapOffsetY() { return g_offsetY; }

void deleteWorld() {}

}  // namespace client
