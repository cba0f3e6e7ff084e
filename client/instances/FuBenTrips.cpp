#include "client/frame/ScreenSlot.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kLayout = "副本提示";
constexpr const char* kRootName = "UI_FuBen_Trips";
constexpr int kText = 46002, kOk = 46003, kCancel = 46004;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = "instances"});
    return slot;
}

struct TripsState {
    std::optional<FuBenTripsCall> open;
    int count = 0;
};
TripsState& state() {
    static TripsState s;
    return s;
}

void press(bool ok) {
    if (!state().open) return;
    const std::function<void()> action = ok ? state().open->onOk : state().open->onCancel;
    CloseUI_FuBen_Trips();
    if (action) action();
}

}  // namespace

engine::Node* UI_FuBen_Trips(const std::string& richText, std::function<void()> onOk,
                             std::function<void()> onCancel) {
    CloseUI_FuBen_Trips();
    engine::Layout* root = page().open("no two-button confirm dialog");
    if (!root) return nullptr;
    root->setName(kRootName);
    state().open = FuBenTripsCall{richText, std::move(onOk), std::move(onCancel)};
    ++state().count;
    if (engine::Node* text = page().need(kText)) MMR_EditRichText_Plus(text, richText, "居中");
    page().onTap(kOk, [] { press(true); }, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kCancel, [] { press(false); }, {.enableTouch = true, .sound = playButtonSound});
    return root;
}

void CloseUI_FuBen_Trips() {
    page().close();
    state().open.reset();
}

std::optional<bool> GetVisibleUI_FuBen_Trips() { return page().visible(); }
const std::optional<FuBenTripsCall>& lastFuBenTrips() { return state().open; }
int fuBenTripsCount() { return state().count; }

bool fuBenTripsPress(bool ok) {
    if (!state().open) return false;
    playButtonSound();
    press(ok);
    return true;
}

void resetFuBenTrips() { state() = TripsState(); }

}  // namespace client
