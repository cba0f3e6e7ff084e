/*
 * Turns each valid 22-5 answer into the stored list of its type and marks the screens that show it
 * for a redraw. The handler converts the rows, finds the main role among them and only then asks
 * for the draws, which look the list up again instead of carrying it. The getters read the same
 * map, so callers see the latest valid answer.
 */
#include "client/ranks/RankData.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "about_logic_3.pb.h"
#include "client/events/EventScreens.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/lottery/LotteryScreens.h"
#include "client/ranks/RankScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "ranks";
constexpr const char* kPhoneClan = "ForPhone";

// own is an index into list, so it must be reset whenever list is replaced; sent runs parallel to
// list, entry for entry.
struct Stored {
    std::vector<Rank_ListData> list;
    std::optional<size_t> own;
    // The rows' names and clan names as the server sent them, beside their converted forms
    // in the list.
    std::vector<std::pair<std::string, std::string>> sent;
};

std::map<int, Stored>& store() {
    static std::map<int, Stored> s;
    return s;
}

const std::vector<Rank_ListData>& noRows() {
    static const std::vector<Rank_ListData> none;
    return none;
}

// A blank name and "ForPhone" both count as no clan; the test runs on the converted text, not on
// the text as sent.
std::string clanNameOf(const std::string& wire) {
    std::string name = Return_UTF8_Name(wire);
    return name.empty() || name == kPhoneClan ? kNoClanName : name;
}

// The row; a row whose names the last list sent at the same place (`same`) keeps their
// conversions, so that a burst of one list converts its names once.
Rank_ListData rowOf(const netData::stHumanRankInfo& e, int64_t rank, int type, const Rank_ListData* same) {
    Rank_ListData r;
    r.rank = rank;
    r.typs = type;
    r.szName = same ? same->szName : Return_UTF8_Name(e.szname());
    r.szClanName = same ? same->szClanName : clanNameOf(e.szclanname());
    r.dwLevel = e.dwlevel();
    r.dwCombatScore = e.dwcombatscore();
    r.btIsOnline = e.btisonline();
    r.guid = e.guid();
    r.dwArBattlePoint = e.dwarbattlepoint();
    r.nRaceJf = e.nracejf();
    r.EquipCombat = e.equipcombat();
    r.wingCombat = e.wingcombat();
    r.petCombat = e.petcombat();
    r.nActiveRechargeYB = e.nactiverechargeyb();
    r.nActiveCostYB = e.nactivecostyb();
    r.nfloorOfBattleTower = e.nfloorofbattletower();
    r.nTimeOfBattleTower = e.ntimeofbattletower();
    r.btSex = e.btsex();
    r.dwVipLevel = e.dwviplevel();
    r.nMidCostScore = e.nmidcostscore();
    return r;
}

// Ranks count up from 1 in answer order. These rows bypass the store, so their names are converted
// on each answer.
void handToLuckyDial(const netData::stQueryRank_Ret& msg) {
    std::vector<LuckyDial_RankData> list;
    list.reserve(static_cast<size_t>(msg.info_size()));
    int64_t rank = 0;
    for (const netData::stHumanRankInfo& e : msg.info())
        list.push_back({++rank, Return_UTF8_Name(e.szname()), e.dwgold()});
    UpdateUI_LuckyDialRank(list);
}

// The event screen that shows a list of the type, from the stored list.
void drawRanks(int type) {
    // The draw runs later than the answer, so a reset may have removed the entry by then.
    auto it = store().find(type);
    if (it == store().end()) return;
    const Stored& stored = it->second;
    const std::optional<int64_t> ownRank =
        stored.own ? std::optional<int64_t>(stored.list[*stored.own].rank) : std::nullopt;
    switch (type) {
        case Rank_Type::RechargeEvent: UpdateUI_Rank_Charge(stored.list, ownRank); break;
        case Rank_Type::SpendingEvent: UpdateUI_Rank_Shopping(stored.list, ownRank); break;
        case Rank_Type::MidAutumn: UpdateUI_MidAutumnRank(stored.list, ownRank); break;
        default: break;
    }
}

}  // namespace

const std::vector<Rank_ListData>& getRankList(int type) {
    auto it = store().find(type);
    return it == store().end() ? noRows() : it->second.list;
}

// The pointer leads into the stored vector: the next valid answer of the type or a reset
// invalidates it, so it must not be kept.
const Rank_ListData* getRankOwnRow(int type) {
    auto it = store().find(type);
    if (it == store().end() || !it->second.own) return nullptr;
    return &it->second.list[*it->second.own];
}

// The list itself stays; the role's row is marked again only by the next valid answer.
void clearRankOwnRow(int type) {
    if (auto it = store().find(type); it != store().end()) it->second.own.reset();
}

void sendMsg_QueryRank(int type) {
    netData::stQueryRank msg;
    msg.set__type(type);
    send_msg(make_cmd(22, 4), msg);
}

void CallBack_22_5(const netData::stQueryRank_Ret& msg) {
    const int type = msg._type();
    if (type == Rank_Type::LuckyDial) handToLuckyDial(msg);
    if (!msg.retmsgvalid()) {
        engine::logDebug(kTag, "22-5 of type ", type, " is marked invalid; the stored list stays");
        return;
    }
    Stored& stored = store()[type];
    std::vector<Rank_ListData> list;
    std::vector<std::pair<std::string, std::string>> sent;
    list.reserve(static_cast<size_t>(msg.info_size()));
    sent.reserve(static_cast<size_t>(msg.info_size()));
    for (const netData::stHumanRankInfo& e : msg.info()) {
        const size_t at = list.size();
        // Both raw names must match at the same place. If two players swap places 3 and 4, both
        // rows are converted anew, while an unchanged place 5 copies its texts from the old list.
        // That list must therefore stay intact until the loop ends.
        const bool same = at < stored.sent.size() && at < stored.list.size() &&
                          stored.sent[at].first == e.szname() && stored.sent[at].second == e.szclanname();
        list.push_back(rowOf(e, static_cast<int64_t>(at) + 1, type, same ? &stored.list[at] : nullptr));
        sent.emplace_back(e.szname(), e.szclanname());
    }
    stored.list = std::move(list);
    stored.sent = std::move(sent);

    stored.own.reset();
    // Matched by converted name, not by guid, and the first match wins. With no main role, or one
    // outside the list, own stays empty.
    if (const Actor_Data* me = Player_GetPlayers()) {
        for (size_t i = 0; i < stored.list.size(); ++i) {
            if (stored.list[i].szName == me->Name) {
                stored.own = i;
                break;
            }
        }
    }
    // The list is taken now; the screens that show it redraw once a frame.
    markScreenChanged("CallBack_22_5." + std::to_string(type), [type] { drawRanks(type); });
    // Asked for after a valid answer of whatever type; the leaderboard draws the type it shows at
    // that moment.
    markScreenChanged("UpdateUI_RankMain", [] { UpdateUI_RankMain(); });
}

void loadRankStoreModule() { registerHandler("CallBack_22_5", CallBack_22_5); }

void resetRankData() { store().clear(); }

}  // namespace client
