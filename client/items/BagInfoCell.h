// A currency row of the bag window: a copy of layout "背包新02" (365 x 88, anchored at its
// lower-left corner) with the amount the player holds of one currency as a raw number after
// the full-width colon, a line that says what the currency is for, and a button that opens
// the source dialog of the currency with the bag window's close as its close action.
#pragma once

#include <functional>
#include <optional>

#include "client/items/BagInfoJumper.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

inline constexpr const char* kBagInfoCellLayout = "背包新02";
inline constexpr int kBagInfoCellButton = 592;
inline constexpr int kBagInfoCellAmount = 10073;

class CBagInfoCell : public engine::Layout {
public:
    static constexpr float kWidth = 365;
    static constexpr float kHeight = 88;

    // The row without a kind (kind 1 until init).
    static engine::Ref<CBagInfoCell> create();
    // The button's handler, the kind's description, then update.
    void init(int kind);
    // The amount text of the row's kind from the current values.
    void update();

    int infoType() const { return _infoType; }
    engine::Widget* btn = nullptr;
    engine::Text* lbl_name = nullptr;
    engine::Text* xxxx = nullptr;

    const char* typeName() const override { return "CBagInfoCell"; }

private:
    int _infoType = 1;
};

// The description and the amount label of a currency kind; empty for another kind.
const char* currencyDescription(int kind);
const char* currencyLabel(int kind);

}  // namespace client
