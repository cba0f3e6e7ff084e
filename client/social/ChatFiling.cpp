#include "client/social/ChatFiling.h"

#include <string>

#include "about_logic_1.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Registry.h"
#include "client/kit/RichTextSafety.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "chat";
constexpr const char* kSystemName = "系统";

std::vector<Chat_Msg_Data>& combined() {
    static std::vector<Chat_Msg_Data> list;
    return list;
}

bool isServerNotice(int64_t type) { return type == 3 || type == 6 || type == 9; }
bool isPlayerChannel(int64_t type) { return type == 1 || type == 2 || type == 5 || type == 7; }

void file(const Chat_Msg_Data& line) {
    std::vector<Chat_Msg_Data>& list = combined();
    list.insert(list.begin(), line);
    if (list.size() > kChatListLimit) list.resize(kChatListLimit);
    if (const auto& sink = chatStripSink()) sink(line);
}

}  // namespace

std::function<void(const Chat_Msg_Data& line)>& chatStripSink() {
    static std::function<void(const Chat_Msg_Data&)> sink;
    return sink;
}

void add_new_msg_Sys(Chat_Msg_Data line) {
    line.szName = kSystemName;
    file(line);
}

void CallBack_2_57(const netData::stCretChat& message) {
    const int64_t type = message.btchattype();
    if (!isServerNotice(type) && !isPlayerChannel(type)) {
        engine::logDebug(kTag, "2-57 of type ", type, " is not a chat line");
        return;
    }
    Chat_Msg_Data line;
    line.Type = type;
    line.FamilyID = message.btfamilyinfoid();
    line.btGuider = message.btguider();
    line.btIsFriend = message.btisfriend();
    line.btLine = message.btline();
    line.btVipLv = message.btviplv();
    line.szName = Return_UTF8(message.szname());
    line.szTargetName = Return_UTF8(message.sztargetname());
    line.dwSendTime = message.dwsendtime();
    line.szChatMsg = RichText_Validate(Return_UTF8(message.szchatmsg()),
                                       isServerNotice(type) ? kRichTextGmChat : kRichTextChat);
    file(line);
}

const std::vector<Chat_Msg_Data>& chatCombinedList() { return combined(); }

void loadChatMainModule() { registerHandler("CallBack_2_57", CallBack_2_57); }

void resetChatFiling() { combined().clear(); }

}  // namespace client
