// The clan model: the member and application lists (JiaZu_Data), the player's own clan record
// (Player_JiaZu_Data), the five positions with their names and the rights the screens give
// them, the member order, and the system-message ids of the clan replies.
//
//     const JiaZu_Menber_Data* me = ownClanMember();       // null before the first 6-27
//     if (me && clanMayHandleApplications(me->btClanPower)) ...
//
// Both the lists and the record live for the whole run: leaving a clan clears neither, the
// next 6-27, 6-8 and 6-29 replace them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "about_clan_3.pb.h"
#include "engine/math/Geometry.h"

namespace netData {
class stCertSendOneMemberMsgRet;
class stClanMember;
}  // namespace netData

namespace client {

// One clan member; texts in UTF-8.
struct JiaZu_Menber_Data {
    std::string szName;  // the key of the list; may carry a server tag ending in "]"
    bool boOnline = false;
    int btClanPower = 0;
    int64_t dwLevel = 0;
    int64_t FightAbility = 0;
    int64_t lastLoginTime = 0;  // epoch seconds
    int64_t DayContribution = 0;
    // Stored as received; no clan screen reads them.
    int64_t dwClanId = 0;
    int job = 0, vipLev = 0;
    int64_t CurrentContribution = 0, TotalContribution = 0, LastContributionTime = 0, AddinTime = 0,
            TotalGold = 0;
    int sex = 0, btClanFlag = 0, nTransferCount = 0, nRealmLvl = 0;
};

// One pending application; texts in UTF-8.
struct JiaZu_Apply_Data {
    std::string szInviteName;
    int64_t dwLevel = 0;
    int btJob = 0;
    int64_t dwHour = 0;
    bool isVip = false;
    int64_t fightAbility = 0;
    int raceRank = 0;
    bool isOnline = false;
    int nRealmLvl = 0;
};

// A clan list keyed by name, in its own order. The messages that name one entry (a member
// updated, removed or accepted) find it through a name index kept with the rows rather than a
// walk, and a removal only marks its row: the marked rows leave in one pass before the rows
// are next read. A burst of such messages on a long list so costs its own length.
//
//     JiaZu_Data().Menber.find("张三");          // the first row of that name, or null
//     JiaZu_Data().Menber.removeFirst("张三");   // false when no row has that name
//     for (const JiaZu_Menber_Data& m : JiaZu_Data().Menber) ...
template <class Row, std::string Row::*Name>
class ClanRows {
public:
    ClanRows() = default;
    ClanRows(std::vector<Row> rows) : rows_(std::move(rows)) {}  // implicit: a list is its rows
    ClanRows& operator=(std::vector<Row> rows) {
        rows_ = std::move(rows);
        dead_.clear();
        deadCount_ = 0;
        indexed_ = false;
        return *this;
    }

    // The rows, the removed ones gone.
    const std::vector<Row>& rows() const {
        compact();
        return rows_;
    }
    size_t size() const { return rows_.size() - deadCount_; }
    bool empty() const { return size() == 0; }
    const Row& operator[](size_t i) const { return rows()[i]; }
    const Row& front() const { return rows().front(); }
    typename std::vector<Row>::const_iterator begin() const { return rows().begin(); }
    typename std::vector<Row>::const_iterator end() const { return rows().end(); }

    // The rows to change in place or reorder: the index is made anew at its next use.
    std::vector<Row>& edit() {
        compact();
        indexed_ = false;
        return rows_;
    }
    void clear() { *this = std::vector<Row>{}; }
    void reserve(size_t n) { rows_.reserve(n); }
    void push_back(Row row) {
        if (indexed_) named_[row.*Name].at.push_back(rows_.size());
        rows_.push_back(std::move(row));
        if (!dead_.empty()) dead_.push_back(0);
    }

    // The first row of that name, or null; valid as a pointer into a vector is, until the
    // list next changes.
    Row* find(const std::string& name) {
        compact();
        const std::optional<size_t> at = firstAt(name);
        return at ? &rows_[*at] : nullptr;
    }
    const Row* find(const std::string& name) const { return const_cast<ClanRows*>(this)->find(name); }
    // The first row of that name out, the ones behind it moving up; false when none has it.
    bool removeFirst(const std::string& name) {
        const std::optional<size_t> at = firstAt(name);
        if (!at) return false;
        Positions& p = named_[name];
        ++p.head;
        if (dead_.empty()) dead_.assign(rows_.size(), 0);
        dead_[*at] = 1;
        ++deadCount_;
        return true;
    }

private:
    // A name's rows by position, ascending; those before head are removed.
    struct Positions {
        std::vector<size_t> at;
        size_t head = 0;
    };

    std::optional<size_t> firstAt(const std::string& name) const {
        index();
        auto it = named_.find(name);
        if (it == named_.end() || it->second.head == it->second.at.size()) return std::nullopt;
        return it->second.at[it->second.head];
    }
    void index() const {
        if (indexed_) return;
        named_.clear();
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (dead_.empty() || !dead_[i]) named_[rows_[i].*Name].at.push_back(i);
        }
        indexed_ = true;
    }
    void compact() const {
        if (deadCount_ == 0) return;
        size_t kept = 0;
        for (size_t i = 0; i < rows_.size(); ++i) {
            if (dead_[i]) continue;
            if (kept != i) rows_[kept] = std::move(rows_[i]);
            ++kept;
        }
        rows_.resize(kept);
        dead_.clear();
        deadCount_ = 0;
        indexed_ = false;
    }

    // Compacting is no change that a reader sees: the const reads compact.
    mutable std::vector<Row> rows_;
    mutable std::vector<char> dead_;  // empty while nothing is marked
    mutable size_t deadCount_ = 0;
    mutable std::unordered_map<std::string, Positions> named_;
    mutable bool indexed_ = false;
};

struct JiaZuLists {
    ClanRows<JiaZu_Menber_Data, &JiaZu_Menber_Data::szName> Menber;  // member order (sort_JiaZu_Data_Menber)
    ClanRows<JiaZu_Apply_Data, &JiaZu_Apply_Data::szInviteName> Apply;  // the server's order
};
JiaZuLists& JiaZu_Data();

// The positions (btClanPower).
inline constexpr int kClanMember = 0, kClanElite = 1, kClanElder = 2, kClanDeputy = 3,
                     kClanLeader = 4;
// The position names of the member list, the member menu and the loot rows; empty for a value
// outside 0..4.
std::string JiaZu_POWER(int position);
// The position names of the info tab ("成员" for 0); empty outside 0..4.
std::string JiaZu_ZhiWei(int position);

// The rights as the screens enforce them (the server checks again).
inline bool clanIsLeader(int position) { return position == kClanLeader; }
inline bool clanMayHandleApplications(int position) {
    return position == kClanDeputy || position == kClanLeader;
}
inline bool clanMaySetPositions(int position) { return clanMayHandleApplications(position); }
inline bool clanMayOpenSkills(int position) {
    return position >= kClanElder && position <= kClanLeader;
}
inline bool clanMayQuit(int position) { return position >= kClanMember && position < kClanLeader; }
inline bool clanMayImpeach(int position) { return clanMayQuit(position); }

// The system-message bases of the clan replies; a reply's code is added with sysMsgIdOfCode.
inline constexpr int kClanResultBase = 50000;      // 6-1 + kind, 6-56 + btType
inline constexpr int kClanNoRightToSetPosition = 50060;
inline constexpr int kClanNoRightToDissolve = 50071;
inline constexpr int kClanActivityGained = 50072;  // 6-36
inline constexpr int kClanTransferBase = 51000;    // 6-135: 51000 on success, + code
inline constexpr int kClanImpeachBase = 52000;     // 6-25 + code
inline constexpr int kClanSkillOpenBase = 147000;  // 6-156
inline constexpr int kClanSkillLevelBase = 148000; // 6-158
inline constexpr int kClanSkillCapBase = 149000;   // 6-160
inline constexpr int kClanBossBase = 150000;       // 6-52
inline constexpr int kClanBossSummonBase = 151000; // 6-58
inline constexpr int kClanBossFeedBase = 152000;   // 6-54
inline constexpr int kClanBossEntryBase = 153000;    // 6-61
inline constexpr int kClanBossInspireBase = 162000;  // 6-67
inline constexpr int kClanAllocBase = 160000;        // 6-71 + code
inline constexpr int kClanHouseApplyBase = 161000;   // 6-70 + code
inline constexpr int kClanShopBought = 380143;       // 6-23 success
inline constexpr int kClanShopCode99 = 92007;        // 6-23 code 99
inline constexpr int kClanShopBase = 91999;          // 6-23 + any other code

// The first member of that name, or null.
const JiaZu_Menber_Data* GetJiaZuMenberInfo(const std::string& name);
// The player's own member record (the member named as the main role), or null.
const JiaZu_Menber_Data* ownClanMember();
JiaZu_Menber_Data* ownClanMemberMutable();
// The first record of that name out, the ones behind it moving up; no match, no change.
void Remove_Menber_JiaZu(const std::string& name);
void Remove_Apply_JiaZu(const std::string& name);
// A member record from a message's member entry (name through Return_UTF8).
JiaZu_Menber_Data clanMemberOf(const netData::stClanMember& entry);
// 6-38's member: the application of that name leaves Apply; an existing member is overwritten
// (true); a new one is appended at the end (false). The caller redraws the member screen.
bool Update_Menber_JiaZu(const netData::stCertSendOneMemberMsgRet& msg);
// Descending by 100000 x online + 10000 x position + today's contribution / 10000.
void sort_JiaZu_Data_Menber();
double clanMemberOrderKey(const JiaZu_Menber_Data& member);
// A name without its server tag: split at "]", exactly two pieces give the second, otherwise
// the first.
std::string clanShownName(const std::string& name);

// The player's clan record, filled by 6-29 and kept up by the clan messages.
struct ClanDB {
    int64_t dwLevel = 0;
    std::string szName, szNotice;  // "无" is no notice
    int btClanFlag = 0;
    int64_t nClanFortune = 0;
    int64_t dwFortuneID = 0;  // the active fortune buff, 501..504; anything else none
    int nClanGlory = 0;
    std::string nClanGloryString;  // "王城家族" when nClanGlory is not 0
    int nEnterLevel = 0;
    int bossid = 0, statuslev = 0, bossexp = 0;
    int64_t bosstime = 0;
    // Stored as received.
    int64_t dwID = 0, i64ClanGold = 0, i64ClanYB = 0, i64TotalExp = 0, dwNowTop = 0,
            dwBeforeTop = 0;
    std::string szCreatTime;
    int AutoAgreeType = 0;
    int64_t CurrentPrestige = 0;
};
struct ClanMemberDB {
    int btClanPower = 0;
    int64_t CurrentContribution = 0;  // the contribution the player can spend
    int64_t DayContribution = 0, DayClanEXP = 0, DayGold = 0, DayYB = 0;
    int64_t CurrentPrestige = 0;
    // Stored as received.
    int job = 0;
    int64_t TotalContribution = 0, TodayPrestige = 0, TotalPrestige = 0;
};
struct ClanMemberRecord {
    ClanMemberDB stMemberDB;
};
// One open clan skill.
struct ClanGongFa {
    int nGongFaId = 0;
    int nGongFaLv = 0;
    int Status = 0;
};
// The status of a clan skill in the clan: the clan level is below the skill's, the skill may be
// opened, the clan has opened it.
inline constexpr struct {
    int cannotOpen = 0;
    int canOpen = 1;
    int isOpen = 2;
} ENUM_STATUS;
struct JiaZuData {
    int nNowMember = 0, nMaxMember = 0;
    std::string szMasterName;
    int64_t dwNowExp64 = 0, dwMaxExp = 0, dwTotalExp64 = 0;
    ClanDB stClanDB;
    ClanMemberRecord stClanMember;
    std::vector<ClanGongFa> GongFaInfo;
    std::vector<netData::stClanBossItem> HouseInfo;  // the warehouse's goods (6-73)
};
JiaZuData& Player_JiaZu_Data();

// The lists and the record back to their load values (the state reset).
void resetJiaZuData();

// The colour of an item's quality, as the clan shop and the consignment dialog name items
// (ItemColor.cpp): the template's nQuality: 1 green, 2 blue, 3 purple, 4 orange, 5 red; anything else (and a
// template without a row) white.
engine::Color3B Item_Color(int64_t templateId);

}  // namespace client
