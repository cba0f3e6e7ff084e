// The clan screens as the world's map switch reaches them: each close function closes its
// screen when it is open and does nothing otherwise.
// Least form: the clan-boss HUD is not built yet, so it is never open.
#pragma once

#include "engine/node/Node.h"
#include <functional>
#include <string>

namespace client {

// The clan-boss HUD.
void CloseUI_JiaZu_BFBoss();

// Least form: the clan list is not built yet: it opens nothing and takes no on-close.
engine::Node* UI_JiaZu_Show(std::function<void()> onClose);

// The clan main window's close and the clan's yes-or-no question (text, what its confirm does).
// Least form: the main window is not built, so its close does nothing; the question draws
// nothing and returns null: it keeps its last text and confirm, which jiaZuSureConfirm runs
// (what its confirm button will do; the siege tests press it through there).
void CloseUI_JiaZu_Main();
engine::Node* UI_JiaZu_SURE(const std::string& text, std::function<void()> onConfirm);
const std::string& jiaZuSureText();
void jiaZuSureConfirm();

}  // namespace client
