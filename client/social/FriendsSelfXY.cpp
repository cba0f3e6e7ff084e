/*
 * Edits a signature through an input box made fully transparent: a timer copies the box's text
 * into a pending string and redraws the preview from it. OK sends that pending string rather than
 * reading the box, so the poll has to run before new typing counts. Opening stores the given
 * signature before the init step, which seeds the pending text, the box and the preview from it.
 * Sending leaves the window open; CallBack_10_51 closes it once an answer arrives without an
 * error.
 */
#include "client/social/FriendsSelfXY.h"

#include "about_relation.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "engine/ui/EditBox.h"

namespace client {
namespace {

constexpr int kEmptySignatureMsg = 380045;
constexpr int kSignatureLimit = 20;
constexpr float kPreviewWidth = 301;

ScreenSlot& page() {
    static ScreenSlot slot(kFriendsSelfXYLayout,
                           {.logTag = "social",
                            .missing = SlotMissingLine::layoutHasNo(kFriendsSelfXYLayout, "widget"),
                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

struct EditorState {
    std::string given;
    std::string pending;
};

EditorState& state() {
    static EditorState s;
    return s;
}

void showPreview(const std::string& text) {
    if (engine::Node* preview = page().need(kFriendsSelfXYPreview))
        MMR_EditRichText_Plus(preview, RichText_Validate(text, kRichTextChat), {}, std::nullopt, std::nullopt,
                              kPreviewWidth);
}

// Returns early while the text is unchanged, so the rich text is rebuilt once per edit and not at
// every tick.
void poll() {
    auto* box = page().find<engine::EditBox>(kFriendsSelfXYInput);
    if (!box || box->getText() == state().pending) return;
    state().pending = box->getText();
    showPreview(state().pending);
}

void submit() {
    const std::string& pending = state().pending;
    // An empty signature is refused with a message and nothing is sent.
    if (pending.empty()) {
        pushMsg(kEmptySignatureMsg);
        return;
    }
    netData::stRelationChangeAutograph change;
    change.set_errorsignature(0);
    change.set_autograph(Return_ASC(Tools_Cut(pending, kSignatureLimit)));
    send_msg(make_cmd(10, 51), change);
}

}  // namespace

engine::Node* UI_Friends_SelfXY(const std::string& signature) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the signature editor does not open");
    if (!root) return nullptr;
    state().given = signature;
    InitUI_Friends_SelfXY();
    return root;
}

void InitUI_Friends_SelfXY() {
    if (!page().isOpen()) return;
    EditorState& s = state();
    // With the same text in pending and in the box, the first poll finds no change and doesn't
    // draw the preview again.
    s.pending = s.given;
    if (auto* box = page().need<engine::EditBox>(kFriendsSelfXYInput)) {
        box->setText(s.given);
        setOpacity(box, 0);
    }
    showPreview(s.given);
    page().onTap(kFriendsSelfXYOk, submit);
    page().onTap(kFriendsSelfXYClose, CloseUI_Friends_SelfXY);
    page().timer(poll, "签名输入", ScreenSlot::TimerEnd::NextTick);
}

void UpdateUI_Friends_SelfXY() {}
void CloseUI_Friends_SelfXY() { page().close(); }
void SetVisibleUI_Friends_SelfXY(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Friends_SelfXY() { return page().visible(); }
const std::string& friendsSelfXYPending() { return state().pending; }

void resetFriendsSelfXY() {
    page().release();
    state() = EditorState();
}

}  // namespace client
