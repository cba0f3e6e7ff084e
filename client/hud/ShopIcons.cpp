/*
 * Keeps the visibility asked for the two icons and the first-pay status in one shared state.
 */
#include "client/hud/ShopIcons.h"

namespace client {
namespace {

constexpr int kFirstPayClaimed = 2;

struct IconState {
    bool shop = true;
    bool firstPay = true;
    int firstPayStatus = 0;
};

IconState& state() {
    static IconState s;
    return s;
}

}  // namespace

void Set_Shop_ICON(bool visible) { state().shop = visible; }

void g_setFirstPayVisibleB(bool visible) {
    // From status 2 on, showing and hiding are both ignored, so the icon's flag stays as it was
    // last set.
    if (state().firstPayStatus >= kFirstPayClaimed) return;
    state().firstPay = visible;
}

bool shopIconShown() { return state().shop; }
bool firstPayIconShown() { return state().firstPay; }
void setFirstPayStatus(int status) { state().firstPayStatus = status; }
void resetShopIcons() { state() = IconState(); }

}  // namespace client
