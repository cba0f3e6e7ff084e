// The clan's two-button confirmation: a rich-text question (the caller builds the markup) with
// OK and cancel, each closing the dialog first and then running the caller's function.
//
//     PushUI(UI_JiaZu_SURE("确定要退出家族另寻他处吗？", [] { send_msg(...); }));
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "client/clan/ClanScreens.h"
#include "engine/node/Node.h"

namespace client {

void InitUI_JiaZu_SURE();
void UpdateUI_JiaZu_SURE();
void CloseUI_JiaZu_SURE();
void SetVisibleUI_JiaZu_SURE(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_SURE();

// The open dialog's question (empty while none is open) and its OK pressed: the siege's tests
// answer the dialog through these.
const std::string& jiaZuSureText();
void jiaZuSureConfirm();

// The city siege's exit question, as its screens will ask it (7-41 on OK).
std::string clanSiegeExitQuestion();

void resetJiaZuSure();

}  // namespace client
