#include "client/clan/ClanScreens.h"

#include "engine/core/Log.h"

namespace client {

// Not built yet: never open, nothing to close.
void CloseUI_JiaZu_BFBoss() {}

engine::Node* UI_JiaZu_Show(std::function<void()>) {
    engine::logDebug("clan", "UI_JiaZu_Show");
    return nullptr;
}

namespace {
struct SureQuestion {
    std::string text;
    std::function<void()> onConfirm;
};
SureQuestion& sureQuestion() {
    static SureQuestion q;
    return q;
}
}  // namespace

void CloseUI_JiaZu_Main() { engine::logDebug("clan", "CloseUI_JiaZu_Main"); }

engine::Node* UI_JiaZu_SURE(const std::string& text, std::function<void()> onConfirm) {
    engine::logDebug("clan", "UI_JiaZu_SURE");
    sureQuestion() = {text, std::move(onConfirm)};
    return nullptr;
}
const std::string& jiaZuSureText() { return sureQuestion().text; }
void jiaZuSureConfirm() {
    auto confirm = std::move(sureQuestion().onConfirm);
    sureQuestion() = {};
    if (confirm) confirm();
}

}  // namespace client
