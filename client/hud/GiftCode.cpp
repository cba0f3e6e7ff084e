/*
 * Runs two HUD boxes: one takes a typed gift code and sends it to the server, the other shows a
 * result as a reward cell or a refusal text. Confirming checks the wait, then the input, sends the
 * request and closes the first box without waiting for an answer. The result comes in separately
 * through the world-message hook, which opens the second box and pushes it. Both boxes share one
 * static state, so the time of the last confirm outlives the box itself.
 */
#include "client/hud/GiftCode.h"

#include "about_activities.pb.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/BagCell.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/WorldMsgHooks.h"
#include "engine/core/Log.h"
#include "engine/ui/EditBox.h"

namespace client {
namespace {

constexpr const char* kTag = "giftcode";
constexpr int kCmdCheckCode = make_cmd(23, 2);
constexpr float kTipsWrap = 286;

ScreenSlot& box() {
    static ScreenSlot slot(kPackageCodeLayout, {.logTag = kTag,
                                                .missing = SlotMissingLine::isMissing("widget"),
                                                .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& tips() {
    static ScreenSlot slot(kExchangeTipsLayout, {.logTag = kTag,
                                                 .missing = SlotMissingLine::isMissing("widget"),
                                                 .tap = {.enableTouch = true}});
    return slot;
}

// Shared by both boxes and kept while they are closed; only resetGiftCode clears it as a whole.
struct State {
    // The server second of the last confirm that passed the wait; lasts the run.
    int64_t lastSend = 0;
    // True while the input still holds the prompt text, which must not be sent as a code.
    bool prompt = false;
    // The last three fields carry the result from UI_Activation_Exchange_Tips to its Init, which
    // takes no arguments.
    bool ok = false;
    int64_t item = 0;
    std::string text;
};

State& state() {
    static State s;
    return s;
}

// Puts the rich-text style header in front of the text. The text is appended as it is, so any
// markup inside it reaches the rich-text parser too.
std::string paleGoldRun(const std::string& text) {
    return "</F0,22," + std::string(g_rich_color.PaleGold) + ",noneF/>" + text;
}

// Every path closes the box, so a rejected confirm also discards what was typed.
void confirm() {
    State& s = state();
    const int64_t now = TimeManager.GetServerTimeSeconds();
    if (now - s.lastSend < kPackageCodeWaitSeconds) {
        pushMsg(kPackageCodeTooSoonMsg);
        CloseUI_PackageCode();
        return;
    }
    // Stamped before the input is checked, so an empty confirm starts the wait as well. A confirm
    // turned away above leaves the stamp alone and does not prolong the wait.
    s.lastSend = now;
    auto* input = box().find<engine::EditBox>(kPackageCodeInputTag);
    const std::string code = input ? input->getText() : std::string();
    // The prompt is real text in the input, so getText alone would return it as a code; the flag
    // tells the two apart. A missing input widget gives an empty code and ends here too.
    if (s.prompt || code.empty()) {
        pushMsg(kPackageCodeEmptyMsg);
        CloseUI_PackageCode();
        return;
    }
    netData::stCheckActiveCodeRequest request;
    request.set_m_uccode(code);
    request.set_m_uccodetype(packageCodeChannel());
    request.set_m_bisprivilege(0);
    send_msg(kCmdCheckCode, request);
    CloseUI_PackageCode();
}

}  // namespace

// The channel goes out as a string in the request's code type: "UC" gives "1", "GGOD" gives "2",
// and any other build gives "0".
std::string packageCodeChannel() {
    if (Game_SDK == "UC") return "1";
    if (Game_SDK == "GGOD") return "2";
    return "0";
}

// Returns null both when the box is already open and when its layout does not open; the handlers
// are attached only to a freshly opened box.
engine::Node* UI_PackageCode() {
    if (box().isOpen()) return nullptr;
    engine::Node* root = box().open("no gift-code box");
    if (!root) return nullptr;
    box().onTap(kPackageCodeCloseTag, CloseUI_PackageCode);
    box().onTap(kPackageCodeConfirmTag, confirm);
    InitUI_PackageCode();
    return root;
}

// Raises the prompt flag before looking up the input, so each opening starts as untouched.
void InitUI_PackageCode() {
    state().prompt = true;
    auto* input = box().need<engine::EditBox>(kPackageCodeInputTag);
    if (!input) return;
    input->setMaxLength(kPackageCodeMaxLength);
    input->setText(kPackageCodePrompt);
    input->setPlaceHolder(kPackageCodePrompt);
    input->setFontName("Arial");
    input->setFontSize(22);
    const engine::Color3B gold = g_color.PaleGold;
    input->setFontColor({gold.r, gold.g, gold.b, 255});
    // Only the first Began after opening clears the input; later edits find the flag down and keep
    // the typed code. If the player then leaves it blank, the prompt does not return, and confirm
    // catches the empty text instead.
    input->setEditCallback([](engine::EditBox* sender, engine::EditBox::EditEvent event) {
        if (event != engine::EditBox::EditEvent::Began || !state().prompt) return;
        sender->setPlaceHolder("");
        sender->setText("");
        state().prompt = false;
    });
}

void UpdateUI_PackageCode() {}
void CloseUI_PackageCode() { box().close(); }
void SetVisibleUI_PackageCode(bool visible) { box().setVisible(visible); }
std::optional<bool> GetVisibleUI_PackageCode() { return box().visible(); }

engine::Node* UI_Activation_Exchange_Tips(bool ok, int64_t item, const std::string& text) {
    engine::logDebug(kTag, "UI_Activation_Exchange_Tips ", ok ? "ok " : "refused ",
                     ok ? std::to_string(item) : text);
    // The first result stays on screen and the later one is dropped, not queued; the stored state
    // is left untouched.
    if (tips().isOpen()) {
        engine::logInfo(kTag, "a gift-code result while one is shown; not shown");
        return nullptr;
    }
    engine::Node* root = tips().open("no gift-code result");
    if (!root) return nullptr;
    tips().onTap(kExchangeCloseTag, CloseUI_Activation_Exchange_Tips);
    // The result must be stored before Init runs, because Init reads it from the state.
    State& s = state();
    s.ok = ok;
    s.item = item;
    s.text = text;
    InitUI_Activation_Exchange_Tips();
    return root;
}

void InitUI_Activation_Exchange_Tips() {
    const State& s = state();
    engine::Node* okText = tips().need(kExchangeOkTextTag);
    engine::Node* holder = tips().need(kExchangeCellHolderTag);
    engine::Node* failText = tips().need(kExchangeFailTextTag);
    if (okText) okText->setVisible(s.ok);
    if (holder) holder->setVisible(s.ok);
    if (failText) failText->setVisible(!s.ok);
    if (s.ok) {
        // Each widget is checked by itself, so a layout lacking one still shows the others.
        if (okText) {
            MMR_EditRichText_Plus(okText, paleGoldRun("礼包领取成功，快去背包查看吧"), {},
                                  std::nullopt, std::nullopt, kTipsWrap);
        }
        if (holder) {
            engine::Ref<CBagCell> cell = CBagCell::create();
            cell->setAnchorPoint({0.5f, 0.5f});
            cell->setPosition(41, 41);
            holder->addChild(cell.get(), 0, kExchangeCellTag);
            cell->setItem(s.item);
            cell->setTouchEvent();
        }
    } else if (failText && !s.text.empty()) {
        // Reached only with a non-empty refusal text; otherwise the label is shown with whatever
        // the layout gives it.
        MMR_EditRichText_Plus(failText, paleGoldRun(s.text), {}, std::nullopt, std::nullopt,
                              kTipsWrap);
    }
}

void UpdateUI_Activation_Exchange_Tips() {}
void CloseUI_Activation_Exchange_Tips() { tips().close(); }
void SetVisibleUI_Activation_Exchange_Tips(bool visible) { tips().setVisible(visible); }
std::optional<bool> GetVisibleUI_Activation_Exchange_Tips() { return tips().visible(); }

void installGiftCodeHooks() {
    worldMsgHudHooks().activationTips = [](bool ok, int64_t item, const std::string& text) {
        PushUI(UI_Activation_Exchange_Tips(ok, item, text));
    };
}

// Closes both boxes before clearing the state. The last confirm time returns to 0, so the wait no
// longer counts from an earlier confirm.
void resetGiftCode() {
    box().close();
    tips().close();
    state() = State();
}

}  // namespace client
