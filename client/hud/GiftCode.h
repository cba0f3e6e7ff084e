// The gift-code box (layout "新设置面板04"), which sends a code with the channel's number in
// 23-2, and the result dialog (layout "兑换提示01") that the world's 23-3 opens with the gift or
// the reason of a refusal.
//
//     PushUI(UI_PackageCode());                        // the settings screen's gift-code button
//     PushUI(UI_Activation_Exchange_Tips(true, 945001, {}));   // a reply of success
//
// A confirm less than 10 server seconds after the last one is refused; the wait lasts the run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kPackageCodeLayout = "新设置面板04";
inline constexpr const char* kExchangeTipsLayout = "兑换提示01";
inline constexpr int kPackageCodeInputTag = 10193;
inline constexpr int kPackageCodeConfirmTag = 7894;
inline constexpr int kPackageCodeCloseTag = 64045;
inline constexpr int kExchangeOkTextTag = 456;
inline constexpr int kExchangeCellHolderTag = 1129;
inline constexpr int kExchangeFailTextTag = 52999;
inline constexpr int kExchangeCloseTag = 39680;
// The cell's tag under its holder.
inline constexpr int kExchangeCellTag = 1;
inline constexpr const char* kPackageCodePrompt = "点击输入激活码";
inline constexpr int kPackageCodeMaxLength = 15;
inline constexpr int64_t kPackageCodeWaitSeconds = 10;
// System messages: no code given, and a confirm too soon after the last.
inline constexpr int kPackageCodeEmptyMsg = 380084;
inline constexpr int kPackageCodeTooSoonMsg = 380085;

engine::Node* UI_PackageCode();
void InitUI_PackageCode();
void UpdateUI_PackageCode();
void CloseUI_PackageCode();
void SetVisibleUI_PackageCode(bool visible);
std::optional<bool> GetVisibleUI_PackageCode();
// The channel number sent with a code: "1" for UC, "2" for GGOD, "0" for every other.
std::string packageCodeChannel();

// ok: item is the gift's template id; else text (when not empty) is the refusal shown.
engine::Node* UI_Activation_Exchange_Tips(bool ok, int64_t item, const std::string& text);
void InitUI_Activation_Exchange_Tips();
void UpdateUI_Activation_Exchange_Tips();
void CloseUI_Activation_Exchange_Tips();
void SetVisibleUI_Activation_Exchange_Tips(bool visible);
std::optional<bool> GetVisibleUI_Activation_Exchange_Tips();

// The world's 23-3 hook.
void installGiftCodeHooks();
void resetGiftCode();

}  // namespace client
