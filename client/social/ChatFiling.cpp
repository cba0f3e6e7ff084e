/*
 * Files each chat line into in-memory lists and decides what else it sets off. A line received
 * from the server or made by the client becomes a Chat_Msg_Data and goes through one routing
 * switch, which fills the lists, feeds the HUD strip and refreshes the chat and friends windows.
 * Outgoing public lines take another path: they pass the level, text, clan and cooldown checks,
 * then raise the spam scores, and only then are sent. Lists, cooldowns, scores and the countdown
 * timer's handle share one static store, which the reset replaces as a whole.
 */
#include "client/social/ChatFiling.h"

#include <algorithm>
#include <string>

#include "about_logic_1.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/Reconnect.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/social/ChatHooks.h"
#include "client/social/ChatMain.h"
#include "client/social/FriendsCalls.h"
#include "client/social/Relations.h"
#include "client/world/Actors.h"
#include "client/world/BattleShow.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "chat";
constexpr const char* kSystemName = "系统";
constexpr const char* kReport = "举报";
constexpr int kCmdChat = make_cmd(2, 57);

// The lists hold the newest line first, except history, which is the system list reversed. A
// countdown of 0 means that no timer runs; any other value is the handle needed to delete it.
struct Store {
    std::vector<Chat_Msg_Data> all, system, nearby, world, family;
    std::vector<Chat_Msg_Data> history;
    ChatCooldowns cooldowns;
    int countdown = 0;
    // Spam scores in tenths, so that repeated likeness steps add up exactly.
    std::map<std::string, int> scores;
};

Store& store() {
    static Store s;
    return s;
}

// Inserting before trimming drops the oldest line: with 51 lines held, a new one makes 52 and the
// last falls off.
void pushFront(std::vector<Chat_Msg_Data>& list, const Chat_Msg_Data& line) {
    list.insert(list.begin(), line);
    if (list.size() > kChatListLimit) list.resize(kChatListLimit);
}

// The all list, the HUD strip and the window.
void keepInAll(const Chat_Msg_Data& line) {
    pushFront(store().all, line);
    if (const auto& sink = chatStripSink()) sink(line);
    UpdateUI_Chat_Main(false);
}

// The window is refreshed twice on purpose. The refresh inside keepInAll comes before the channel
// list has the line, so a window on that channel's tab finds it only at the second one. On the all
// tab the second refresh finds the text already taken and adds nothing.
void keepInChannel(std::vector<Chat_Msg_Data>& list, const Chat_Msg_Data& line) {
    keepInAll(line);
    pushFront(list, line);
    UpdateUI_Chat_Main(false);
}

// Takes its own copy because the speaker's name is overwritten. The history is rebuilt from the
// trimmed system list before the friends window is refreshed, so both hold the same lines in
// opposite orders.
void keepSystem(Chat_Msg_Data line, bool toast) {
    line.szName = kSystemName;
    keepInAll(line);
    Store& s = store();
    pushFront(s.system, line);
    s.history.assign(s.system.rbegin(), s.system.rend());
    UpdateUI_Chat_Main(false);
    UpdateUI_Friends_Main();
    if (toast && isNeedTipsForFriends()) pushMsg(kChatFriendsToastMsg, line.szChatMsg);
}

void showMainFunction(const std::string& text) {
    if (const auto& notice = chatHudHooks().mainFunctionNotice) {
        notice(text);
    } else {
        engine::logDebug(kTag, "no HUD notice for a chat line: ", text);
    }
}

// Only players carry a role id: a line without one (0) names no speaker, so it cannot pop
// its bubble over the first monster or NPC met.
void sayOverSpeaker(const Chat_Msg_Data& line) {
    if (!line.dwSrcOnlyId || *line.dwSrcOnlyId == 0) return;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor && actor->OnlyID == *line.dwSrcOnlyId) {
            Player_Say(key, line.szChatMsg);
            return;
        }
    }
}

// The routing shared by received and local lines; the bubble and the toast are the
// received lines' own.
void route(const Chat_Msg_Data& line, bool received) {
    Store& s = store();
    switch (line.Type) {
        // A private line goes to the relation store and the all list, but has no channel list
        // here.
        case kChatPrivate:
            add_new_msg_PRIVATE(line);
            keepInAll(line);
            return;
        case kChatNear:
            keepInChannel(s.nearby, line);
            if (received) sayOverSpeaker(line);
            return;
        case kChatSystem:
            keepSystem(line, received);
            return;
        case kChatSystemB:
        // These two channels toast even for a line the client made itself, while channel 3 toasts
        // only for received ones.
        case kChatSystemC:
            keepSystem(line, true);
            return;
        case kChatFamily:
            keepInChannel(s.family, line);
            return;
        case kChatWorld:
            keepInChannel(s.world, line);
            return;
        // A popup is shown and not kept: it reaches neither a list nor the strip.
        case kChatPopup:
            pushMsg(kChatPopupMsg, line.szChatMsg);
            return;
        default:
            if (received) showMainFunction(line.szChatMsg);
            return;
    }
}

bool isPlayerChannel(int64_t type) {
    return type == kChatPrivate || type == kChatNear || type == kChatFamily || type == kChatWorld;
}

// Returns a reference so that chatPublicSend can start the cooldown through it. Tabs other than
// near and family share the world counter, which must match the fallback in cooldownSeconds and
// channelOfTab.
int& cooldownOf(int tab) {
    ChatCooldowns& c = store().cooldowns;
    if (tab == kTabNear) return c.Near;
    if (tab == kTabFamily) return c.Family;
    return c.World;
}

int cooldownSeconds(int tab) {
    if (tab == kTabNear) return kNearCooldown;
    if (tab == kTabFamily) return kFamilyCooldown;
    return kWorldCooldown;
}

// A line sent from the system or all tab goes out on the world channel, since those tabs have no
// sending channel of their own.
int64_t channelOfTab(int tab) {
    if (tab == kTabNear) return kChatNear;
    if (tab == kTabFamily) return kChatFamily;
    return kChatWorld;
}

// How many characters of the first ten of `earlier`, repeats counted, occur among the first
// ten of `fresh`.
int likeness(const std::string& earlier, const std::string& fresh) {
    std::vector<std::string> a = Tools_String(earlier), b = Tools_String(fresh);
    if (a.size() > static_cast<size_t>(kSpamLength)) a.resize(kSpamLength);
    if (b.size() > static_cast<size_t>(kSpamLength)) b.resize(kSpamLength);
    int shared = 0;
    // The count depends on the direction: "aab" against "abc" gives 3, because both a's are found,
    // while "abc" against "aab" gives 2.
    for (const std::string& c : a)
        if (std::find(b.begin(), b.end(), c) != b.end()) ++shared;
    return shared;
}

// Raises the scores before a line is sent. A new line sharing 4 characters with a stored text adds
// 4 tenths to that text, and sharing 2 adds nothing. A long line without markup also adds 10
// tenths to its own entry, so sending the same one three times reaches 30, the warning. Short
// lines are never stored, yet they can still raise stored ones.
void countSpam(const std::string& text) {
    std::map<std::string, int>& scores = store().scores;
    for (auto& [earlier, tenths] : scores) {
        // An exact repeat is scored by the step below the loop; counting its likeness too would
        // score it twice.
        if (earlier == text) continue;
        const int s = likeness(earlier, text);
        if (s >= kSpamLikeness) tenths += s;
    }
    if (g_nGetUtfStrLen(text) > kSpamLength && text.find('<') == std::string::npos)
        scores[text] += 10;
}

}  // namespace

bool isSystemChannel(int64_t type) {
    return type == kChatSystem || type == kChatSystemB || type == kChatSystemC;
}

std::function<void(const Chat_Msg_Data& line)>& chatStripSink() {
    static std::function<void(const Chat_Msg_Data&)> sink;
    return sink;
}

ChatHudHooks& chatHudHooks() {
    static ChatHudHooks hooks;
    return hooks;
}

void add_new_msg_Sys(Chat_Msg_Data line) { keepSystem(std::move(line), true); }
void add_new_msg_Sys_p(const Chat_Msg_Data& line) { keepSystem(line, false); }

void CallBack_2_57(const netData::stCretChat& message) {
    const int64_t type = message.btchattype();
    Chat_Msg_Data line;
    line.Type = type;
    line.FamilyID = message.btfamilyinfoid();
    line.btGuider = message.btguider();
    line.btIsFriend = message.btisfriend();
    line.btLine = message.btline();
    line.btVipLv = message.btviplv();
    line.dwSrcOnlyId = message.dwsrconlyid();
    line.szName = Return_UTF8_Name(message.szname());
    line.szTargetName = Return_UTF8_Name(message.sztargetname());
    line.dwSendTime = message.dwsendtime();
    // A send time of 0 means none was given, so the line takes the local clock's time.
    if (line.dwSendTime == 0) line.dwSendTime = engine::clock().epochSeconds();
    line.szChatMsg = RichText_Validate(Return_UTF8(message.szchatmsg()),
                                       isPlayerChannel(type) ? kRichTextChat : kRichTextGmChat);
    // A private line that consists of just this word is a trigger, not a message: it runs the
    // verdict on the scores gathered so far and is not filed.
    if (type == kChatPrivate && line.szChatMsg == kReport) {
        chatSpamVerdict();
        return;
    }
    route(line, true);
}

// The line carries no role id and is routed as not received, so no bubble appears and an unknown
// channel is dropped silently.
void All_DisplayerInfo_Near(int64_t chatType, const std::string& text) {
    Chat_Msg_Data line;
    line.Type = chatType;
    line.szChatMsg = text;
    line.szName = kSystemName;
    line.dwSendTime = engine::clock().epochSeconds();
    route(line, false);
}

const std::vector<Chat_Msg_Data>& chatCombinedList() { return store().all; }
const std::vector<Chat_Msg_Data>& chatSystemList() { return store().system; }
const std::vector<Chat_Msg_Data>& chatNearList() { return store().nearby; }
const std::vector<Chat_Msg_Data>& chatWorldList() { return store().world; }
const std::vector<Chat_Msg_Data>& chatFamilyList() { return store().family; }
const std::vector<Chat_Msg_Data>& get_all_msg_Sys() { return store().history; }
const std::vector<Chat_Msg_Data>& systemChatLines() { return store().history; }

const std::vector<Chat_Msg_Data>& chatTabList(int tab) {
    switch (tab) {
        case kTabSystem: return chatSystemList();
        case kTabNear: return chatNearList();
        case kTabWorld: return chatWorldList();
        case kTabFamily: return chatFamilyList();
        default: return chatCombinedList();
    }
}

ChatCooldowns& chatCooldowns() { return store().cooldowns; }

// The handle doubles as the guard: a second timer would lower the cooldowns twice a second. Ticks
// are not aligned with sends, so a cooldown of 5 lasts between four and five seconds.
void startChatCountdown() {
    Store& s = store();
    if (s.countdown != 0) return;
    s.countdown = Timer_Create(
        [] {
            ChatCooldowns& c = store().cooldowns;
            for (int* counter : {&c.Near, &c.World, &c.Family})
                if (*counter > 0) --*counter;
        },
        1.0, std::nullopt, "cd发言");
}

bool chatCountdownRunning() { return store().countdown != 0; }

std::map<std::string, double> GetWhatISay() {
    std::map<std::string, double> scores;
    // Tenths become points here: 35 is reported as 3.5.
    for (const auto& [text, tenths] : store().scores) scores[text] = tenths / 10.0;
    return scores;
}

// Judges the highest single score, not the sum. The exit threshold is tested first because such a
// score also passes the warning's. A warning still returns true, so the line that caused it goes
// out.
bool chatSpamVerdict() {
    const std::map<std::string, int>& scores = store().scores;
    int highest = 0;
    for (const auto& entry : scores) highest = std::max(highest, entry.second);
    if (highest >= kSpamExitTenths) {
        engine::logWarn(kTag, "spam score ", highest / 10.0, ": the game ends");
        On_Net_Error();
        return false;
    }
    if (highest >= kSpamWarnTenths) {
        // The exit is already scheduled when the dialog appears, and the dialog's first callback
        // cancels it by the captured handle.
        const int timer = Timer_Create([] { On_Net_Error(); }, kSpamExitDelay, 0, "即将离开游戏");
        PushUI(UI_FuBen_Trips(kSpamWarning, [timer] { Timer_Delete(timer); }, nullptr));
    }
    return true;
}

bool chatTabBusy(int tab) { return cooldownOf(tab) > 0; }

// The order of the checks matters: refusals come before the cooldown is set and the text scored,
// so a refused press costs the player nothing. Nothing is filed locally on success.
bool chatPublicSend(int tab, const std::string& cutInput, const std::string& converted) {
    const Actor_Data* role = Player_GetPlayers();
    if (mainRoleLevel() < kChatSendLevel) {
        pushMsg(kChatLevelMsg);
        return false;
    }
    if (cutInput.empty()) {
        pushMsg(kChatEmptyMsg);
        return false;
    }
    if (tab == kTabFamily && (!role || role->ClanName.empty())) {
        pushMsg(kChatNoClanMsg);
        return false;
    }
    // A reference into the store, so the assignment below starts the real counter.
    int& cooldown = cooldownOf(tab);
    if (cooldown > 0) return false;
    cooldown = cooldownSeconds(tab);
    countSpam(converted);
    if (!chatSpamVerdict()) return false;
    netData::stCretChat message;
    message.set_btchattype(static_cast<int32_t>(channelOfTab(tab)));
    message.set_btfamilyinfoid(1);
    // The same value as the line itself, in the server's code page.
    message.set_szname(Return_ASC(converted));
    message.set_sztargetname("");
    message.set_dwsrconlyid(1);
    message.set_dwdestonlyid(1);
    message.set_szchatmsg(Return_ASC(converted));
    message.set_dwsendtime(0);
    message.set_btviplv(0);
    message.set_btline(0);
    message.set_btguider(0);
    message.set_btisfriend(0);
    send_msg(kCmdChat, message);
    return true;
}

void loadChatMainModule() {
    registerHandler("CallBack_2_57", CallBack_2_57);
}

void resetChatFiling() {
    Store& s = store();
    // The timer goes before the store, which holds its only handle. Otherwise it would keep
    // ticking, and the next start would add a second one.
    if (s.countdown != 0) Timer_Delete(s.countdown);
    s = Store();
}

}  // namespace client
