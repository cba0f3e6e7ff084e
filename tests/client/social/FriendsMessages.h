// The friends and mail messages the tests build: a private line, a relation list (10-2), an
// enemy's position (2-179) and a mail summary, shared by the friends tests and their pictures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "about_logic_3.pb.h"
#include "about_mail.pb.h"
#include "about_relation.pb.h"
#include "client/frame/CodePage.h"
#include "client/social/Relations.h"
#include "engine/core/Clock.h"

namespace testsupport {

// A private line of the chat, sent at a fixed time.
inline client::Chat_Msg_Data privateLine(const std::string& from, const std::string& text,
                                         const std::string& to = "") {
    client::Chat_Msg_Data l;
    l.Type = 1;
    l.szName = from;
    l.szTargetName = to;
    l.szChatMsg = text;
    l.dwSendTime = 1700000000;
    return l;
}

// A relation list from the server (10-2).
inline void relationList(int type, const std::vector<netData::stRelationInfo>& rows) {
    netData::stRelationGetListRet m;
    m.set_bttype(type);
    for (const auto& r : rows) *m.add_friendlist() = r;
    client::CallBack_10_2(m);
}

// An enemy's position from the server (2-179) on map 1004 "青云山".
inline void enemyPosition(const std::string& name, int x, int y, int secondsLeft) {
    netData::stZhuizongUIRet ret;
    ret.set_dwname(client::Return_ASC(name));
    ret.set_dwposx(x);
    ret.set_dwposy(y);
    ret.set_dwmapid(1004);
    ret.set_dwmapname(client::Return_ASC("青云山"));
    ret.set_dwtime(secondsLeft);
    client::CallBack_2_179(ret);
}

// A mail from the system, sent age seconds ago.
inline netData::stMailSummary mailSummary(uint32_t id, bool read, bool goods, int64_t age = 60,
                                          const std::string& title = "标题") {
    netData::stMailSummary m;
    m.set_dwmailid(id);
    m.set_szsendername(client::Return_ASC("系统"));
    m.set_sztitle(client::Return_ASC(title));
    m.set_boread(read);
    m.set_boaccessory(goods);
    m.set_tsendtime(static_cast<uint32_t>(engine::clock().epochSeconds() - age));
    return m;
}

}  // namespace testsupport
