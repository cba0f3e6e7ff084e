/*
 * Shows one confirm dialog at a time and keeps its text and two actions while it is open. Opening
 * closes the previous dialog, opens the page, stores the call and then binds the two buttons. A
 * tap and fuBenTripsPress both end in press, which closes the dialog before it runs the chosen
 * action.
 */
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
constexpr float kTextWidth = 366;
constexpr float kBand = 96;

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
    // Copied rather than referenced: closing resets the stored call and would destroy the function
    // before it runs.
    const std::function<void()> action = ok ? state().open->onOk : state().open->onCancel;
    // Closing comes first so that an action may open this dialog again; closing afterwards would
    // take the new one down.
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
    // Counted only once the page has opened, so a failed opening leaves the count alone.
    ++state().count;
    InitUI_FuBen_Trips(richText);
    page().onTap(kOk, [] { press(true); }, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kCancel, [] { press(false); }, {.enableTouch = true, .sound = playButtonSound});
    return root;
}

// The text centred within 366 px in the band 96 to 192 px above the dialog's bottom: its top
// at (96 - h) / 2 + 96 + h for a laid-out height h (a taller text leaves the band).
void InitUI_FuBen_Trips(const std::string& richText) {
    engine::Node* text = page().need(kText);
    if (!text) return;
    const std::optional<RichTextLayout> laid =
        MMR_EditRichText_Plus(text, richText, "居中", std::nullopt, std::nullopt, kTextWidth);
    // Without a layout result the height counts as 0, which puts the text at (96 - 0) / 2 + 96 =
    // 144.
    const float h = laid ? laid->height : 0;
    text->setPositionY((kBand - h) / 2 + kBand + h);
}

void UpdateUI_FuBen_Trips() {}

void CloseUI_FuBen_Trips() {
    page().close();
    state().open.reset();
}

std::optional<bool> GetVisibleUI_FuBen_Trips() { return page().visible(); }
const std::optional<FuBenTripsCall>& lastFuBenTrips() { return state().open; }
int fuBenTripsCount() { return state().count; }

bool fuBenTripsPress(bool ok) {
    if (!state().open) return false;
    // press plays no sound itself; for a tap the button's binding names the sound.
    playButtonSound();
    press(ok);
    return true;
}

void resetFuBenTrips() { state() = TripsState(); }

}  // namespace client
