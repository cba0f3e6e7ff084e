// The confirmation dialog of the friends screens ("好友界面12"), which other features ask
// through too: a rich text, a confirm and a cancel button, and a do-not-ask-again box per kind
// of question. The flags live from the program's start (all off) to its exit, never stored.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "client/social/SocialCalls.h"
#include "engine/node/Node.h"

namespace client {

constexpr const char* kFriendsAskLayout = "好友界面12";
constexpr int kFriendsAskText = 18876, kFriendsAskBox = 23628, kFriendsAskTick = 15092, kFriendsAskOk = 14936,
              kFriendsAskCancel = 47996;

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
