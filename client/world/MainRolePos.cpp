#include "client/world/MainRolePos.h"

#include <optional>

#include "about_logic_1.pb.h"
#include "client/frame/Commands.h"
#include "client/mapgrid/WalkGrid.h"

namespace client {
namespace {

constexpr int kMoveCmd = make_cmd(2, 30);

std::optional<MapCell>& lastSent() {
    static std::optional<MapCell> cell;
    return cell;
}

int sign(int64_t v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

}  // namespace

int stepDirection(int64_t dx, int64_t dy) {
    // Indexed by (sign dy + 1) * 3 + sign dx + 1.
    static constexpr int kFacing[9] = {7, 0, 1, 6, 4, 2, 5, 4, 3};
    return kFacing[(sign(dy) + 1) * 3 + sign(dx) + 1];
}

void SendMainRolePos(int64_t x, int64_t y) {
    std::optional<MapCell>& last = lastSent();
    if (last && last->x == x && last->y == y) return;
    netData::stCretMove request;
    request.set_ncurx(static_cast<int32_t>(x));
    request.set_ncury(static_cast<int32_t>(y));
    request.set_dir(last ? stepDirection(x - last->x, y - last->y) : 4);
    last = MapCell{x, y};
    send_msg(kMoveCmd, &request);
}

void resetMainRolePos() { lastSent().reset(); }

}  // namespace client
