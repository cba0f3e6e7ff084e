// The relation store: the four relation lists as the server sends them (friends, blacklist,
// enemies, recent contacts), the private talk of every contact with its unread counts, the
// enemy-tracking records, the name lookups the chat, the clan member menu and the world ask,
// the relation requests, the enemy question and the forbid-talk request.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "about_clan_2.pb.h"
#include "about_logic_3.pb.h"
#include "about_relation.pb.h"
#include "client/social/SocialCalls.h"

namespace client {

constexpr int LIST_NONE = 255;
// The lists kept (LIST_FRIEND .. LIST_LAST of FriendsSearch.h).
constexpr int kRelationListCount = 4;
// The seconds after a kill during which the killer can be tracked.
constexpr int64_t kEnemyTrackSeconds = 300;

struct Relation_Data {
    // "player", "self" (the main role's own row), "system" (the system contact).
    std::string types;
    int64_t unRead = 0;
    // The list the row belongs to; absent on the own row of the recent list.
    std::optional<int> pages;
    std::string szName;
    std::optional<uint64_t> dwOnlyId;
    std::optional<uint32_t> btSex;
    std::optional<uint32_t> btState;
    std::optional<uint32_t> dwLevel;
    std::optional<int32_t> vipLevel;
    std::optional<std::string> szSignature;
    std::optional<int64_t> dwByKillTime;
    std::optional<int32_t> curLvl;
};

using Relation_List = std::vector<Relation_Data>;
// The four lists by list number.
const std::vector<Relation_List>& Relation_List_Data();
// The first row of the name in a list (0 to 3), or null.
Relation_Data* relationRow(int list, const std::string& name);
// The unread resets of a contact opened from a list: its row there, and its twins (for the
// recent list the friends and enemies rows, for another list the recent row).
void relationClearUnread(int list, const std::string& name);
// The number of rows with unread lines in lists 0, 1 and 2.
int relationUnreadContacts();

// The private talk by the other party's name, oldest first, for the run. Each history keeps
// its newest lines, at most kPrivateTalkLineLimit (far more than a conversation of a run
// holds); at most kPrivateTalkContactLimit histories are kept, and one more drops the history
// whose last line is the oldest, never the one the friends window shows.
inline constexpr size_t kPrivateTalkLineLimit = 1000;
inline constexpr size_t kPrivateTalkContactLimit = 200;
using Private_Talk_Lines = std::deque<Chat_Msg_Data>;
using Private_Talk_Map = std::map<std::string, Private_Talk_Lines>;
const Private_Talk_Map& Private_Talk_Data();
// The history of a name, made empty when missing.
const Private_Talk_Lines& privateTalkOf(const std::string& name);
// A private line (received, or made on the client): kept under the other party's name and
// counted unread unless the friends window shows that contact.
void add_new_msg_PRIVATE(const Chat_Msg_Data& line);

struct ZhuiZong_Record {
    int64_t dwPosX = 0, dwPosY = 0;
    // 0: no position yet.
    int64_t dwMapId = 0;
    std::string dwMapName;
    int64_t dwByKillTime = 0;
    // Seconds left of the tracking window as last computed.
    int64_t dwTime = 0;
};
const std::unordered_map<std::string, ZhuiZong_Record>& ZhuiZong_Data();
// The seconds left of a name's tracking window as the friends window's tick computed them.
void setTrackingTimeLeft(const std::string& name, int64_t seconds);

// Takes the name off a list (10-53).
void Delete_Relationship(int type, const std::string& name, uint64_t onlyId);

int get_page_by_name(const std::string& name);        // 4 without a row
int64_t get_jj_by_name(const std::string& name);      // 0 without a row
int64_t get_lvl_by_name(const std::string& name);     // 0 without a row

// The enemy tracking requests (2-178): the free refresh, the paid tracking and the hunt; the
// last two cost 10 yuanbao and are refused below that.
void ZhuiZong_Refresh(const std::string& name);
void ZhuiZong_Track(const std::string& name);
void ZhuiZong_Hunt(const std::string& name);

// Asks the server to forbid the player's talk (6-148).
void JinYan_Player(const std::string& name);

void CallBack_10_2(const netData::stRelationGetListRet& ret);
void CallBack_10_8(const netData::stRelationListAddorChange& change);
void CallBack_10_9(const netData::stRelationListDelete& removal);
void CallBack_10_56(const netData::stUpadateRelationState& state);
void CallBack_10_4(const netData::stRelationAddRet& ret);
void CallBack_10_11(const netData::stRelationDeleteRet& ret);
void CallBack_2_179(const netData::stZhuizongUIRet& ret);
void CallBack_2_83(const netData::stZhuizongRetUserInfoSTG& ret);
void CallBack_6_149(const netData::stQueryForbidTalkByMasterRet& ret);
// The server asks whether the killer becomes an enemy.
void CallBack_10_15(const netData::stAddEnemyQuery& query);
// The signature change's answer.
void CallBack_10_51(const netData::stRelationChangeAutograph& answer);

void loadRelationsModule();
void resetRelations();

}  // namespace client
