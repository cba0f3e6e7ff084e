#include "client/social/FriendsAsk.h"

#include <set>

#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"

namespace client {
namespace {

constexpr const char* kLayout = "好友界面12";
constexpr int kText = 18876, kBox = 23628, kTick = 15092, kOk = 14936, kCancel = 47996;
constexpr float kWrap = 305;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = "social"});
    return slot;
}

struct AskState {
    std::set<std::string> skipping;
    std::string kind;
    std::function<void()> onOk;
};

AskState& state() {
    static AskState s;
    return s;
}

}  // namespace

engine::Node* UI_Friends_Ask(const std::string& richText, std::function<void()> onOk, const std::string& kind) {
    if (page().isOpen()) return nullptr;
    if (state().skipping.contains(kind)) {
        if (onOk) onOk();
        return nullptr;
    }
    engine::Layout* root = page().open("the confirmation does not open");
    if (!root) return nullptr;
    state().kind = kind;
    state().onOk = std::move(onOk);
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    if (auto* text = page().find(kText)) MMR_EditRichText_Plus(text, richText, "居中", std::nullopt, std::nullopt, kWrap);
    if (auto* tick = page().find(kTick)) tick->setVisible(false);
    page().onTap(kBox,
                 [] {
                     AskState& s = state();
                     const bool on = !s.skipping.contains(s.kind);
                     if (on) {
                         s.skipping.insert(s.kind);
                     } else {
                         s.skipping.erase(s.kind);
                     }
                     if (auto* tick = page().find(kTick)) tick->setVisible(on);
                 },
                 sound);
    page().onTap(kOk,
                 [] {
                     std::function<void()> ok = state().onOk;
                     CloseUI_Friends_Ask();
                     if (ok) ok();
                 },
                 sound);
    page().onTap(kCancel, CloseUI_Friends_Ask, sound);
    return root;
}

void CloseUI_Friends_Ask() {
    page().close();
    state().onOk = nullptr;
}

std::optional<bool> GetVisibleUI_Friends_Ask() { return page().visible(); }

bool friendsAskSkips(const std::string& kind) { return state().skipping.contains(kind); }

void resetFriendsAsk() { state() = AskState(); }

}  // namespace client
