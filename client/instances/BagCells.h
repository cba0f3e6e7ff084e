// Item cells in the bag's cell frame (layout "背包格子") as the tower and forbidden-area
// screens list their rewards.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"

namespace client {

inline constexpr const char* kBagCellLayout = "背包格子";

// A cell frame widened by `widen` px holding the item's icon (with its count when given; none
// for a template of 0), appended to the list; null (logged) without the layout.
engine::Ref<engine::Layout> addBagCell(engine::ListView* list, int64_t templateId,
                                       std::optional<int64_t> count = std::nullopt, float widen = 0);

}  // namespace client
