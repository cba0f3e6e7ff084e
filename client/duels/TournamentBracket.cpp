#include "client/duels/TournamentBracket.h"

#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";

struct Bracket {
    bool enrol = false;
    int64_t shownMatchType = 2;
    int64_t category = 0;
    int value = 0;
    std::vector<Tournaments_Player_Data> players;
    TournamentRounds rounds;
    std::array<std::map<int, Tournaments_Player_Data>, 4> seatMaps;
    std::array<int, 8> matchFlags{};
    std::array<bool, 16> seatFlags{};
    int closes = 0;
};

Bracket& bracket() {
    static Bracket b;
    return b;
}

// The entry of a win-count list equal to 2 (a won match).
bool wonRound(const Tournaments_Player_Data& p, int k) {
    return tournamentWins(p.nWinTimes, k) == 2;
}

void clearLists() {
    Bracket& b = bracket();
    b.players.clear();
    b.rounds = TournamentRounds();
    for (auto& m : b.seatMaps) m.clear();
    b.matchFlags.fill(0);
    b.seatFlags.fill(false);
    b.value = 0;
}

}  // namespace

int tournamentSeatMatch(int seat) { return seat <= 8 ? seat : 17 - seat; }
int tournamentSeatQuarter(int seat) { return (tournamentSeatMatch(seat) - 1) % 4 + 1; }
int tournamentSeatHalf(int seat) { return tournamentSeatQuarter(seat) % 2 == 1 ? 1 : 2; }

const TournamentRounds& tournamentRounds() { return bracket().rounds; }
const std::array<std::map<int, Tournaments_Player_Data>, 4>& tournamentSeatMaps() {
    return bracket().seatMaps;
}
const std::array<int, 8>& tournamentMatchFlags() { return bracket().matchFlags; }
const std::array<bool, 16>& tournamentSeatFlags() { return bracket().seatFlags; }

void Tournament_CalculateMatchRankName() {
    Bracket& b = bracket();
    TournamentRounds& r = b.rounds;
    const int n = b.value;
    int everyone = 0, quarter = 0, semi = 0, finals = 0, champions = 0;
    for (const Tournaments_Player_Data& p : b.players) {
        if (n <= 8) r.everyone[++everyone] = p;
        if (n <= 4 && wonRound(p, 1)) r.quarter[++quarter] = p;
        if (n <= 2 && wonRound(p, 2)) r.semi[++semi] = p;
        if (n <= 1 && wonRound(p, 3)) r.finals[++finals] = p;
        if (n == 0 && wonRound(p, 4) && p.bChampion) r.champions[++champions] = p;
        if (n == 0 && wonRound(p, 4) && !p.bChampion) r.third[1] = p;
    }
    if (n != 0) return;
    for (const auto& [index, p] : r.semi) {
        bool differs = true;
        for (const auto* other : {&r.finals, &r.third}) {
            for (const auto& [k, o] : *other) {
                if (other == &r.finals && k > 2) continue;
                if (o.nRank == p.nRank) differs = false;
            }
        }
        if (differs) r.fourth[1] = p;
    }
}

void ClearTournaments16Player() { clearLists(); }

std::vector<Tournaments_Player_Data>& getTournaments16Player() { return bracket().players; }
void setCurMatch(int n) { bracket().value = n; }
int curMatch() { return bracket().value; }
void setbEnrol(bool flag) { bracket().enrol = flag; }
bool bEnrol() { return bracket().enrol; }
void setCurMatchCategory(int64_t t) { bracket().category = t; }
int64_t curMatchCategory() { return bracket().category; }
void setCurMatchType(int64_t t) { bracket().shownMatchType = t; }
int64_t curMatchType() { return bracket().shownMatchType; }

// Least form: the bracket screen is not built: it never opens, so its drawing steps do nothing
// and the close only resets the state and counts.
engine::Node* UI_Tournaments_Main() { return nullptr; }
void PushTournamentMain() {
    engine::logDebug(kTag, "PushTournamentMain ", bracket().players.size());
}
void InitUI_Tournaments_Main() {}
void UpdateUI_Tournaments_Main() {}
void Update_Tournaments_Join() {}
void Tournaments_PlayerBattleRecord() {}
void Tournaments_OriginStatus() {}
void SetVisibleUI_Tournaments_Main(bool) {}
std::optional<bool> GetVisibleUI_Tournaments_Main() { return std::nullopt; }

void CloseUI_Tournaments_Main() {
    ++bracket().closes;
    clearLists();
    bracket().shownMatchType = 2;
}
int tournamentMainCloses() { return bracket().closes; }

void resetTournamentBracket() { bracket() = Bracket(); }

}  // namespace client
