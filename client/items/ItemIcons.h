// The older icon makers that reward lists, shops and older screens still call: an icon for a
// stored item, an icon for a template with an optional count (and for the reward pseudo-items
// experience and gold), and an older decoration of a plain image widget. The two makers that
// screens call build an item cell (CBagCell) where they can and write a deprecation line on
// every call; a tap on their cells opens the item tip.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/node/Ref.h"
#include "engine/ui/ImageView.h"

namespace client {

// Pseudo-item ids of the reward lists.
inline constexpr int64_t kExpPseudoItem = -1;
inline constexpr int64_t kGoldPseudoItem = -2;
inline constexpr int64_t kFramedPseudoItem = -3;

// An item cell for the stored item id, anchored at its lower-left corner. noNumber hides the
// count, noCooldown the cooldown sweep, noLock the lock mark; tappable makes a tap open the
// tip. The fifth argument is not read.
engine::Ref<engine::ImageView> Item_GetSender(int64_t id, bool noNumber = false,
                                              bool noCooldown = false, bool tappable = false,
                                              bool spare = false, bool noLock = false);

// For a template id of 0 or more: an item cell at (41, 41) anchored at its centre, showing
// count (Return_BigNum) when given, tappable unless noTouch. For -1 (experience), -2 (gold)
// and -3 (a framed icon): a plain image at (41, 41) carrying the "lbl_num" count label (shown
// for a count above 1), never tappable. Nothing, logged, below -3.
engine::Ref<engine::ImageView> Item_GetSender_ModelID(int64_t templateId, bool noTouch = false,
                                                      std::optional<int64_t> count = std::nullopt);

// The small form at (0, 0), named "sender": -1 and -2 as above; any other id its template's
// icon ("res/img/icon/12001.png" when that image is missing), tappable unless noTouch;
// nothing, logged, for a template without a row.
engine::Ref<engine::ImageView> Item_GetSender_ModelID_XIAOXIAO(
    int64_t templateId, bool noTouch = false, std::optional<int64_t> count = std::nullopt);

// Decorates a plain image widget for the stored item id with child marks found by tag: the
// icon (99999), the quality overlay (99997), the bound mark (99995), the usable mark (99993)
// and the count (99998, shown above 1), and the cooldown look on the icon while the template
// cools down. The icon and the overlay are renewed only when the widget's tag differs from the
// template id; the tag then becomes the template id. The comparison arrow against the worn
// piece (99996) is left to the item cell, which draws it; this older form does not.
void Item_SetSender(engine::ImageView* widget, int64_t id);

}  // namespace client
