// A currency row of the bag window: a copy of layout "背包新02" (365 x 88, anchored at its
// lower-left corner) with the amount the player holds of one currency as a raw number after
// the full-width colon, a line that says what the currency is for, and a button that opens
// the source dialog of the currency with the bag window's close as its close action.
// Also the resource kinds of the currencies and the source jump the rows call.
// Least form: the source jump only logs the kind and its dialog; the duel points and the clan
// contribution show 0 until their subsystems give their values.
#pragma once

#include <functional>
#include <optional>

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {

// The currency kinds of g_BagInfoType: the bag window's rows, in this order.
inline constexpr struct {
    int Gold = 1;
    int YuanBao = 2;
    int BindYuanBao = 3;
    int Soul = 4;
    int Honor = 5;
    int Family = 6;
    int LingShi = 7;
} g_BagInfoType;

inline constexpr const char* kBagInfoCellLayout = "背包新02";
inline constexpr int kBagInfoCellButton = 592;
inline constexpr int kBagInfoCellAmount = 10073;

// Opens the source dialog of a resource kind with PushUI: below 101 the currency dialog,
// below 202 the ticket dialog (lock passed to it), else the material dialog. onClose is the
// caller's close function.
void g_resourceEnterJumper(int kind, std::function<void()> onClose = nullptr,
                           std::optional<bool> lock = std::nullopt);
// The dialog a kind goes to: 1 currency, 2 ticket, 3 material.
int resourceDialogOf(int kind);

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
