/*
 * Holds the one copy of the clan lists and of the player's clan record, and turns member messages
 * into rows of those lists. A member message is copied field by field, its name converted first
 * because rows are found by name, and it then overwrites the row of that name or is appended.
 * Appending ignores the member order, which comes back only when the sort is run. Lookups hand out
 * pointers into the list, so a pointer must not be kept across a change to it.
 */
#include "client/clan/ClanData.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "about_clan_1.pb.h"
#include "client/frame/CodePage.h"
#include "client/world/Actors.h"

namespace client {
namespace {

constexpr std::array<const char*, 5> kPowerNames = {"会员", "精英", "长老", "副族长", "族长"};
constexpr std::array<const char*, 5> kInfoPowerNames = {"成员", "精英", "长老", "副族长", "族长"};

std::string positionName(const std::array<const char*, 5>& names, int position) {
    // Checked before the cast to size_t, where -1 would turn into a huge index; 5 and above also
    // give an empty text.
    if (position < 0 || position >= static_cast<int>(names.size())) return {};
    return names[static_cast<size_t>(position)];
}

// The 18 fields a member message carries besides the name and the presence.
void copyMemberFields(JiaZu_Menber_Data& out, const netData::stMemberDB& m) {
    out.dwClanId = static_cast<int64_t>(m.dwclanid());
    out.btClanPower = m.btclanpower();
    out.job = m.job();
    out.vipLev = m.viplev();
    out.CurrentContribution = m.currentcontribution();
    out.TotalContribution = m.totalcontribution();
    out.lastLoginTime = m.lastlogintime();
    out.dwLevel = static_cast<int64_t>(m.dwlevel());
    out.LastContributionTime = m.lastcontributiontime();
    out.AddinTime = m.addintime();
    out.DayContribution = m.daycontribution();
    out.TotalGold = m.totalgold();
    out.sex = m.sex();
    out.btClanFlag = m.btclanflag();
    out.nTransferCount = m.ntransfercount();
    out.nRealmLvl = m.nrealmlvl();
    out.FightAbility = m.fightability();
}

std::optional<std::string> mainRoleName() {
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return std::nullopt;
    return role->Name;
}

}  // namespace

JiaZuLists& JiaZu_Data() {
    // Built on the first call and kept for the whole run, so the returned reference stays good,
    // also after a reset, which assigns new contents to the same object.
    static JiaZuLists lists;
    return lists;
}

JiaZuData& Player_JiaZu_Data() {
    static JiaZuData data;
    return data;
}

void resetJiaZuData() {
    JiaZu_Data() = {};
    Player_JiaZu_Data() = {};
}

std::string JiaZu_POWER(int position) { return positionName(kPowerNames, position); }
std::string JiaZu_ZhiWei(int position) { return positionName(kInfoPowerNames, position); }

const JiaZu_Menber_Data* GetJiaZuMenberInfo(const std::string& name) { return JiaZu_Data().Menber.find(name); }

JiaZu_Menber_Data* ownClanMemberMutable() {
    const std::optional<std::string> me = mainRoleName();
    // The role's name must equal szName exactly, server tag included. Null before there is a main
    // role as well as when the list has no such row.
    return me ? JiaZu_Data().Menber.find(*me) : nullptr;
}

const JiaZu_Menber_Data* ownClanMember() { return ownClanMemberMutable(); }

void Remove_Menber_JiaZu(const std::string& name) { JiaZu_Data().Menber.removeFirst(name); }

void Remove_Apply_JiaZu(const std::string& name) { JiaZu_Data().Apply.removeFirst(name); }

JiaZu_Menber_Data clanMemberOf(const netData::stClanMember& entry) {
    JiaZu_Menber_Data out;
    out.szName = Return_UTF8_Name(entry.member().szname());
    out.boOnline = entry.boonline();
    copyMemberFields(out, entry.member());
    return out;
}

bool Update_Menber_JiaZu(const netData::stCertSendOneMemberMsgRet& msg) {
    const netData::stClanMember& entry = msg.msg();
    const std::string name = Return_UTF8_Name(entry.member().szname());
    // Done before the member lookup, so the application goes whether the member is new or already
    // listed.
    Remove_Apply_JiaZu(name);
    if (JiaZu_Menber_Data* member = JiaZu_Data().Menber.find(name)) {
        // szName is left alone: the row was found by that very name, and the list's name index
        // relies on it.
        copyMemberFields(*member, entry.member());
        member->boOnline = entry.boonline();
        return true;
    }
    JiaZu_Data().Menber.push_back(clanMemberOf(entry));
    return false;
}

double clanMemberOrderKey(const JiaZu_Menber_Data& m) {
    // An online member with position 3 and 5000 contributed today gets 100000 + 30000 + 0.5 =
    // 130000.5. An offline leader gets 40000 and so stands below an online plain member at 100000.
    return 100000.0 * (m.boOnline ? 1 : 0) + 10000.0 * m.btClanPower +
           static_cast<double>(m.DayContribution) / 10000.0;
}

void sort_JiaZu_Data_Menber() {
    // Each member's key once, sorted with its place, and the records moved once into their order.
    std::vector<JiaZu_Menber_Data>& members = JiaZu_Data().Menber.edit();
    std::vector<std::pair<double, size_t>> keys;
    keys.reserve(members.size());
    for (size_t i = 0; i < members.size(); ++i) keys.emplace_back(clanMemberOrderKey(members[i]), i);
    // Stable, so members with equal keys keep the order they had and rows don't jump between
    // redraws.
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<JiaZu_Menber_Data> sorted;
    sorted.reserve(members.size());
    for (const auto& [key, at] : keys) sorted.push_back(std::move(members[at]));
    members = std::move(sorted);
}

std::string clanShownName(const std::string& name) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = name.find(']', start);
        if (at == std::string::npos) {
            pieces.push_back(name.substr(start));
            break;
        }
        pieces.push_back(name.substr(start, at - start));
        start = at + 1;
    }
    // "[S1]Bob" splits into "[S1" and "Bob" and gives "Bob"; "Bob" is a single piece and gives
    // itself. With two "]" there are three pieces and the first is shown. An empty name gives one
    // empty piece, so pieces[0] exists.
    return pieces.size() == 2 ? pieces[1] : pieces[0];
}

}  // namespace client
