/*
 * Keeps two screens, each in its own slot: a question with two choices, and the minimap panel.
 * Opening the question stores its text and both actions; a tap on a button looks the matching
 * action up, runs it and closes the question, which clears them again. The two differ when already
 * open: a second question is refused, while the minimap panel is closed and opened anew.
 */
#include "client/world/TeleportConfirm.h"

#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"

namespace client {
namespace {

constexpr const char* kTag = "world";
constexpr float kTextWidth = 358;

struct Dialog {
    std::string text;
    std::function<void()> onTeleport;
    std::function<void()> onOther;
};

ScreenSlot& dialogSlot() {
    static ScreenSlot s(kChronosphereLayout, {.logTag = kTag, .emptyOnClose = true});
    return s;
}

Dialog& dialog() {
    static Dialog d;
    return d;
}

ScreenSlot& miniMapSlot() {
    static ScreenSlot s(kMiniMapLayout, {.logTag = kTag});
    return s;
}

// A button: the caller's action, then the close. The action is copied first, so that the
// caller may do anything meanwhile (a request for the dialog gets nothing: it is still open).
void choose(bool teleport) {
    const std::function<void()> action = teleport ? dialog().onTeleport : dialog().onOther;
    // An action may be left empty; the button then only closes the dialog.
    if (action) action();
    CloseUI_Chronosphere();
}

}  // namespace

engine::Node* UI_Chronosphere(std::string text, std::function<void()> onTeleport,
                              std::function<void()> onOther) {
    ScreenSlot& slot = dialogSlot();
    // Refusing here, before anything is written, keeps the text and actions of the question
    // already on screen.
    if (slot.isOpen()) return nullptr;
    engine::Layout* root = slot.open("no teleport question");
    if (!root) return nullptr;
    slot.onTap(kChronosphereTeleportTag, [] { choose(true); });
    slot.onTap(kChronosphereOtherTag, [] { choose(false); });
    // Stored only once the layout has opened, so a failed open leaves no actions behind. The tap
    // handlers read them at the moment of the tap, so registering those first does no harm.
    dialog() = {text, std::move(onTeleport), std::move(onOther)};
    if (engine::Node* question = slot.need(kChronosphereTextTag)) {
        MMR_EditRichText_Plus(question, text, "居中", std::nullopt, std::nullopt, kTextWidth);
    }
    return root;
}

void InitUI_Chronosphere() {}

void UpdateUI_Chronosphere() {}

void CloseUI_Chronosphere() {
    if (!dialogSlot().isOpen()) return;
    dialogSlot().close();
    // Drops the stored actions along with whatever they captured.
    dialog() = {};
}

void SetVisibleUI_Chronosphere(bool shown) { dialogSlot().setVisible(shown); }

std::optional<bool> GetVisibleUI_Chronosphere() { return dialogSlot().visible(); }

const std::string& Chronosphere_Text() { return dialog().text; }

engine::Node* Chronosphere_Root() { return dialogSlot().root(); }

engine::Node* UI_Main_MiniMap() {
    CloseUI_Main_MiniMap();
    return miniMapSlot().open("no minimap panel");
}

void InitUI_Main_MiniMap() {}

void UpdateUI_Main_MiniMap() {}

void CloseUI_Main_MiniMap() { miniMapSlot().close(); }

engine::Node* miniMapPanel() { return miniMapSlot().root(); }

}  // namespace client
