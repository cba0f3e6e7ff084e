// One currency row of the bag window (CBagInfoCell): a copy of the layout "背包新02" showing how
// much the player holds of one currency as a plain number, a line of what it is for, and a
// button that opens the currency's source dialog above the bag window, with the bag window's
// close as the dialog's close action.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

inline constexpr const char* kBagInfoCellLayout = "背包新02";
inline constexpr int kBagInfoCellButtonTag = 592;
inline constexpr int kBagInfoCellAmountTag = 10073;

// What a currency row reads: its amount label's prefix and its description.
struct BagCurrencyRow {
    int kind;
    std::string_view label;
    std::string_view description;
};
// The rows of kinds 1 to 7; null for another kind.
const BagCurrencyRow* bagCurrencyRow(int kind);

// How much the player holds of a currency kind; installed by the wiring from the main role.
// Least form: duel points (5) and clan contribution (6) read 0 until their records exist.
std::function<int64_t(int kind)>& bagCurrencyAmount();

class CBagInfoCell : public engine::Layout {
public:
    static constexpr float kWidth = 365;
    static constexpr float kHeight = 88;

    // A row of kind 1 with its layout copy; the copy is missing (logged) when the layout is.
    static engine::Ref<CBagInfoCell> create();
    // Binds the button to the kind's source dialog, sets the description and the amount.
    void init(int kind);
    // The amount text from the current values.
    void update();

    int infoType() const { return infoType_; }
    engine::Layout* layer() const { return layer_.get(); }
    engine::Text* amount() const { return amount_; }
    engine::Text* description() const { return description_.get(); }
    const char* typeName() const override { return "CBagInfoCell"; }

private:
    engine::Ref<engine::Layout> layer_;
    engine::Text* amount_ = nullptr;
    engine::Ref<engine::Text> description_;
    int infoType_ = 1;
};

}  // namespace client
