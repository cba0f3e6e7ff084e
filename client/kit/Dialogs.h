// The common dialogs: the one-button notice UI_Tips_SingleOK (layout "通用提示"), the confirm
// dialog UI_TipsOnce with a box for not being reminded again (layout "个人副本06") and the
// waiting spinner UI_Waiting (layout "等待中"). Each constructor builds its root and returns it
// for PushUI, or returns null while its dialog is open (the open one stays as it is); the
// other functions act on the one open instance and do nothing while it is closed.
//
// The notice works before the kit has loaded (the start-up version gate uses it): until then
// its text is shown as plain text at font size 20 instead of rich text.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/node/Node.h"
#include "engine/node/Ref.h"

namespace client {

// The kit module whose loading makes rich text available to the notice (richTextLoaded).
inline constexpr const char* kRichTextModule = "src/tools/SystemTools";

// One-button notice. Closing it, by its OK button or by any call of CloseUI_Tips_SingleOK,
// runs onOk (when one was given) after the notice has gone.
engine::Node* UI_Tips_SingleOK(const std::string& text, std::function<void()> onOk = nullptr);
void InitUI_Tips_SingleOK();
void UpdateUI_Tips_SingleOK();
void CloseUI_Tips_SingleOK();
void SetVisibleUI_Tips_SingleOK(bool visible);
std::optional<bool> GetVisibleUI_Tips_SingleOK();

// Confirm dialog. OK calls onOk with the state of the box (false at opening, flipped by each
// touch of the box) and closes; cancel calls onCancel and closes. Closing by code calls
// nothing.
engine::Node* UI_TipsOnce(const std::string& text, std::function<void(bool ticked)> onOk,
                          std::function<void()> onCancel);
// Set-up: the box unticked and its mark hidden, the text laid out centred.
void InitUI_TipsOnce();
void UpdateUI_TipsOnce();
void CloseUI_TipsOnce();
void SetVisibleUI_TipsOnce(bool visible);
std::optional<bool> GetVisibleUI_TipsOnce();
// The state of the open dialog's box; nothing while it is closed.
std::optional<bool> tipsOnceTicked();
// What a question of UI_TipsOnceAsk does besides OK and its removal.
struct TipsOnceAskOptions {
    // Run by cancel before the question goes.
    std::function<void()> onCancel = nullptr;
    // The box shown and reporting each touch at once: the function flips what the caller keeps
    // and answers whether the tick shows now. Without one the box is hidden.
    std::function<bool()> box = nullptr;
    // Both buttons play the button sound.
    bool sound = false;
    // The text's alignment (empty: left-aligned).
    std::string align = {};
};
// The same layout as a question that is not remembered: every call builds one more, with the
// text left-aligned within 323 px (or aligned as the options ask). OK runs onOk (when given) and then takes that dialog away;
// cancel runs the options' onCancel and takes it away; neither plays a sound unless the
// options say so. The root for PushUI, or null when the layout is missing.
engine::Ref<engine::Node> UI_TipsOnceAsk(const std::string& text, std::function<void()> onOk,
                                         TipsOnceAskOptions options = {});

// Waiting spinner: covers the scene and takes its touches without darkening it; its image
// turns by 2.5 degrees a frame while it is open.
engine::Node* UI_Waiting();
// Set-up: the spinner's anchor moved to its centre and its turning started.
void InitUI_Waiting();
void UpdateUI_Waiting();
void CloseUI_Waiting();
void SetVisibleUI_Waiting(bool visible);
std::optional<bool> GetVisibleUI_Waiting();
// The spinner's angle in degrees (0 to below 360).
float waitingSpinnerAngle();

// A text tip bubble: the rich text wrapped at width on a dark panel sized to it, anchored at its
// bottom centre so the caller sets the point it stands on; a tap on it removes it. Returns the
// bubble for the caller to add where it belongs.
// Its look is given nowhere, so the bubble is a plain panel of our own rather than a layout.
engine::Ref<engine::Node> UI_TipsView(const std::string& richText, float width);

// All three closed, callbacks dropped without being called (tests).
void resetDialogs();

}  // namespace client
