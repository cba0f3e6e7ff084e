// The chat's channel settings (which channels the chat window hides) with their dialog, and
// the banned-word filter that masks a public line while it is typed.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// Channels the chat window hides: Sys 3, 6 and 9, Near 2, World 7, Family 5. All shown at the
// start of every run; never stored.
struct ChatPassSetting {
    bool Sys = false;
    bool Near = false;
    bool World = false;
    bool Family = false;
};
extern ChatPassSetting Pass_Info_Setting;
// Whether the chat window shows a line of the channel under the settings (other channels
// never show).
bool chatChannelShown(int64_t type);

inline constexpr const char* kChatSettingLayout = "聊天界面04";
// The four switches (system, near, world, family), their marks, OK and cancel.
inline constexpr int kChatSettingSwitchTags[4] = {64851, 64852, 64853, 64854};
inline constexpr int kChatSettingMarkTags[4] = {64861, 64862, 64863, 64864};
inline constexpr int kChatSettingOkTag = 64855, kChatSettingCancelTag = 64856;

engine::Node* UI_Chat_Setting();
void InitUI_Chat_Setting();
// The marks from the working copy.
void UpdateUI_Chat_Setting();
void CloseUI_Chat_Setting();
void SetVisibleUI_Chat_Setting(bool visible);
std::optional<bool> GetVisibleUI_Chat_Setting();

// The banned-word list: read from res/config/FilterChat.json (a list of patterns) when the
// chat module loads; an entry that is not a well-formed pattern is left out with a log line.
inline constexpr const char* kFilterChatFile = "res/config/FilterChat.json";
void loadFilterChat();
// Replaces the list by the entries of a JSON list text (tests, the benchmark); false when the
// text is not a list of texts.
bool setFilterChat(std::string_view json, const std::string& file);
size_t filterChatSize();
// Every match of every entry, in list order, replaced by one "*".
std::string FilterChat(std::string_view text);

void resetChatSetting();

}  // namespace client
