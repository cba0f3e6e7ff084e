// The chat store: every chat line of the run, received (2-57) or made on the client (system
// lines, announcements, dice results), filed by its channel into the channel lists, queued on
// the HUD's chat strip, handed to the open chat window and, for private lines, to the relation
// store; and the rules of the outgoing public line (level, text, clan, speaking cooldowns and
// spam scores).
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/social/SocialCalls.h"

namespace netData {
class stCretChat;
}

namespace client {

// The module that registers the chat's handlers.
inline constexpr const char* kChatMainModule = "res/UIEditor/Code/social/4-1";
// Lines each channel list keeps (one more than the chat window shows).
inline constexpr size_t kChatListLimit = 51;

// Channels of a line (Chat_Msg_Data::Type).
inline constexpr int64_t kChatPrivate = 1, kChatNear = 2, kChatSystem = 3, kChatFamily = 5,
                         kChatSystemB = 6, kChatWorld = 7, kChatSystemC = 9, kChatPopup = 10;
// The tabs of the chat window; the public send takes its channel and its cooldown from them.
inline constexpr int kTabSystem = 1, kTabNear = 2, kTabAll = 3, kTabWorld = 4, kTabFamily = 5;

// The public send's rules.
inline constexpr int64_t kChatSendLevel = 80;
inline constexpr int kWorldCooldown = 5, kNearCooldown = 5, kFamilyCooldown = 3;
// The spam rule: texts longer than this many characters count; the first as many characters
// are compared for likeness.
inline constexpr int kSpamLength = 10;
// Likeness adds s / 10 from this many shared characters on.
inline constexpr int kSpamLikeness = 3;
// Scores in tenths: the warning from 3, the end of the game from 20.
inline constexpr int kSpamWarnTenths = 30, kSpamExitTenths = 200;
inline constexpr double kSpamExitDelay = 5;
inline constexpr const char* kSpamWarning = "请确定你不是在发送垃圾信息！";

// System messages of the chat store.
inline constexpr int kChatPopupMsg = 360000, kChatFriendsToastMsg = 1001,
                     kChatLevelMsg = 380005, kChatEmptyMsg = 380004, kChatNoClanMsg = 380006;

bool isSystemChannel(int64_t type);

// Where filed lines go: the HUD's chat strip installs itself (nothing until then).
std::function<void(const Chat_Msg_Data& line)>& chatStripSink();

// Keeps a line as a system line ("系统"), with the friends window's toast.
void add_new_msg_Sys(Chat_Msg_Data line);
// A received 2-57 line: its texts are converted, its line checked by the kit's validator
// (players' channels as chat, every other channel as notices), then routed by its channel.
void CallBack_2_57(const netData::stCretChat& message);
// A line the client makes itself on a channel, routed as a received one would be (no bubble,
// no toast on channel 3).
void All_DisplayerInfo_Near(int64_t chatType, const std::string& text);

// The channel lists, the newest first.
const std::vector<Chat_Msg_Data>& chatCombinedList();  // the all list
const std::vector<Chat_Msg_Data>& chatSystemList();
const std::vector<Chat_Msg_Data>& chatNearList();
const std::vector<Chat_Msg_Data>& chatWorldList();
const std::vector<Chat_Msg_Data>& chatFamilyList();
// The list a chat window tab shows (1 system, 2 near, 3 all, 4 world, 5 family); the all list
// for any other tab.
const std::vector<Chat_Msg_Data>& chatTabList(int tab);
// The system history, oldest first.
const std::vector<Chat_Msg_Data>& get_all_msg_Sys();

// The speaking cooldowns in whole seconds.
struct ChatCooldowns {
    int Near = 0;
    int World = 0;
    int Family = 0;
};
ChatCooldowns& chatCooldowns();
// Starts the countdown that lowers the cooldowns once a second, once for the run.
void startChatCountdown();
bool chatCountdownRunning();

// The spam scores: sent text to score.
std::map<std::string, double> GetWhatISay();

// The public send with a chat window tab, the cut input (tested for emptiness) and the
// converted text (what goes out). True when the line went out; each refusal shows its
// message (none for the cooldown) and sends nothing.
bool chatPublicSend(int tab, const std::string& cutInput, const std::string& converted);
// Whether the tab's cooldown runs; nothing is set.
bool chatTabBusy(int tab);
// The spam check's verdict alone: false when it ended the game.
bool chatSpamVerdict();

void loadChatMainModule();
void resetChatFiling();

}  // namespace client
