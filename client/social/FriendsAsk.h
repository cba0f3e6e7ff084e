// The confirmation dialog of the friends screens ("好友界面12"), which other features ask
// through too: a rich text, a confirm and a cancel button, and a do-not-ask-again box per kind
// of question. The flags live from the program's start (all off) to its exit, never stored.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "engine/node/Node.h"

namespace client {

constexpr const char* kFriendsAskLayout = "好友界面12";
constexpr int kFriendsAskText = 18876, kFriendsAskBox = 23628, kFriendsAskTick = 15092, kFriendsAskOk = 14936,
              kFriendsAskCancel = 47996;

// A kind of question: a number or a text, the two never equal.
using FriendsAskKind = std::variant<int64_t, std::string>;

// The dialog's root, or nothing: while it is open (the question is dropped), and when the
// kind's flag is on (onOk then runs at once).
engine::Node* UI_Friends_Ask(const std::string& richText, std::function<void()> onOk, const FriendsAskKind& kind);
void InitUI_Friends_Ask();
void UpdateUI_Friends_Ask();
void CloseUI_Friends_Ask();
void SetVisibleUI_Friends_Ask(bool visible);
std::optional<bool> GetVisibleUI_Friends_Ask();
// The do-not-ask-again flag of a kind.
bool friendsAskSkips(const FriendsAskKind& kind);
// Every flag off (a new run).
void resetFriendsAsk();

}  // namespace client
