// The chat window: the lines of the chat store in five tabs (system, near, all, world,
// family) on pooled rows, and the input of a public line with its live, filtered preview, its
// item link, own-position link and emoticons; sent through the store's public send.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "client/social/SocialCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kChatMainLayout = "聊天界面01";
inline constexpr const char* kChatRowLayout = "聊天界面02";
// Widgets of the window.
inline constexpr int kChatBackdropTag = 64801;
inline constexpr int kChatTabTags[5] = {64811, 64812, 64813, 64814, 64815};
inline constexpr int kChatTabLabelTags[5] = {64821, 64822, 64823, 64824, 64825};
inline constexpr int kChatListTag = 64830, kChatInputTag = 64831, kChatPreviewTag = 64832,
                     kChatSendTag = 64833, kChatItemLinkTag = 64834, kChatPositionTag = 64835,
                     kChatEmoticonTag = 64836, kChatSettingsTag = 64837, kChatFriendsTag = 64838,
                     kChatCloseTag = 64839, kChatCrossServerHiddenTag = 64840;
// The speaker's name of a row and the touch strip over it.
inline constexpr int kChatRowNameTag = 6755, kChatRowNameTouchTag = 6756;

inline constexpr size_t kChatPoolSize = 50;
// The most rows the line list holds between full refreshes: the partial refreshes add rows at
// the top and the oldest leave from the bottom beyond it.
inline constexpr size_t kChatViewRowLimit = 100;
inline constexpr int kChatInputLimit = 20;
inline constexpr float kChatPreviewWidth = 397, kChatRowTextWidth = 740, kChatRowWidth = 800;
inline constexpr float kChatRowHeader = 30;
inline constexpr float kChatNearTabCrossX = 27;
inline constexpr int kChatLastEmoticon = 41;
inline constexpr int64_t kChatPositionLevel = 40;
inline constexpr const char* kChatPositionLabel = "【我的位置】";
inline constexpr const char* kChatPreviewBlank = "  ";

// System messages of the window.
inline constexpr int kChatCrossServerTabMsg = 380232, kChatMaskedNearMsg = 380153,
                     kChatSecondItemMsg = 380007, kChatBusyMsg = 380228, kChatNoWalkMsg = 380041;
inline constexpr const char* kChatSecondItemText = "不能添加更多道具";

void InitUI_Chat_Main();
// full: the full refresh; otherwise the partial refresh the store runs after a new line.
void UpdateUI_Chat_Main(bool full = false);
void CloseUI_Chat_Main();
void SetVisibleUI_Chat_Main(bool visible);
std::optional<bool> GetVisibleUI_Chat_Main();
// Appends the label of emoticon n to the input.
void Add_Img_Ani_Chat_Main(int n);
// Appends the item's label to the input and records its link.
void Add_Item_Chat_Main(int64_t itemId, const std::string& name);

// The emoticon label "【/" + n + "】" and its markup.
std::string chatEmoticonLabel(int n);
std::string chatEmoticonMarkup(int n);

// The window's state (tests and the benchmarks).
int chatCurrentTab();
const std::string& chatCutInput();
const std::string& chatConvertedText();
const std::map<std::string, std::string>& chatPendingLinks();
// The input poll once (it runs every frame while the window is open).
void chatInputPoll();

void resetChatMain();

}  // namespace client
