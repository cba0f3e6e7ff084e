/*
 * Keeps the state of a sixteen-seat knockout tournament and draws it on the bracket page. Player
 * data is put in through getTournaments16Player() and the stage through setCurMatch();
 * PushTournamentMain() then opens or redraws the page. Tournament_CalculateMatchRankName() sorts
 * the players into rounds by their wins, InitUI_Tournaments_Main() names the seats and lights the
 * winners' lines, and UpdateUI_Tournaments_Main() fills the seat maps that the report buttons read
 * when tapped. All of this shares one static Bracket. The stage runs downwards 8, 4, 2, 1, 0, so
 * tests such as n <= 4 mean that this stage or a later one has been reached.
 */
#include "client/duels/TournamentBracket.h"

#include <algorithm>
#include <functional>

#include "client/duels/DuelCalls.h"
#include "client/duels/DuelText.h"
#include "client/duels/TournamentLists.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudCalls.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";

struct Bracket {
    bool enrol = false;
    int64_t shownMatchType = 2;
    // Stored and handed back through its accessors; nothing in the drawing depends on it.
    int64_t category = 0;
    // The stage: 8, 4, 2, 1 or 0 draws a bracket, and 66 opens the page with vacant seats. Zero is
    // both the final stage and the value left by clearLists().
    int value = 0;
    // The position in this list fixes the seat: the first element sits on seat 1. Elements after
    // the sixteenth have no seat.
    std::vector<Tournaments_Player_Data> players;
    TournamentRounds rounds;
    // Players keyed by seat: map 0 holds everyone, 1 the winners of round one, 2 those of round
    // two, 3 those of round three.
    std::array<std::map<int, Tournaments_Player_Data>, 4> seatMaps;
    // Entry k - 1 is 1 when seat k or its opponent's seat 17 - k is taken.
    std::array<int, 8> matchFlags{};
    std::array<bool, 16> seatFlags{};
    // Counts closings of the page. It survives clearLists() and goes back to 0 in
    // resetTournamentBracket().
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

// Drops what belongs to one set of players but keeps the enrolment flag, the shown tab, the
// category and the close counter. The stage also returns to 0, so code that clears and refills has
// to call setCurMatch() after clearing.
void clearLists() {
    Bracket& b = bracket();
    b.players.clear();
    b.rounds = TournamentRounds();
    for (auto& m : b.seatMaps) m.clear();
    b.matchFlags.fill(0);
    b.seatFlags.fill(false);
    b.value = 0;
}

ScreenSlot& page() {
    static ScreenSlot slot("武道会01", {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("bracket widget"),
                                        .tap = {.enableTouch = true}});
    return slot;
}

// The seats for which tournamentSeatHalf() gives 1. Seat 10, for example, belongs to match 7,
// quarter 3, and an odd quarter lies in half 1.
constexpr int kFirstHalf[] = {1, 3, 5, 7, 10, 12, 14, 16};
constexpr const char* kEnterFace = "res/UIEditor/zerarurezudare/leitai/xs_10_3.png";
constexpr const char* kSignUpFace = "res/UIEditor/zerarurezudare/leitai/xs_10.png";

void centred(int tag, const std::string& text, float width) {
    MMR_EditRichText_Plus(page().need(tag), text, "居中", std::nullopt, std::nullopt, width);
}
// The main role's own name turns green in place of the given colour. The name is escaped so that
// characters in it can't be read as rich text markup.
std::string nameRun(std::string_view normal, const std::string& name) {
    const std::string_view colour = name == tournamentMainRoleName() ? g_rich_color.Green : normal;
    return duelFontRun(1, colour, 18, RichText_Escape(name));
}
// A tag without a node is passed over silently.
void show(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}
void vacant(int size, float width) {
    for (int seat = 1; seat <= 16; ++seat)
        centred(kBracketSeat + seat, duelFontRun(1, g_rich_color.PaleGold, size, "虚位以待"),
                width);
}
void face(const char* path) {
    if (auto* button = page().need<engine::Button>(kBracketSignUp)) button->loadTextureNormal(path);
}
// The tab that is not being shown gets the FUN_Shader_HD look, and the shown one has it removed.
// It reads shownMatchType, so that must be set first.
void tabs() {
    const bool peak = bracket().shownMatchType == EMT_PEAK;
    engine::Node* group = page().need(kBracketGroupTab);
    engine::Node* other = page().need(kBracketPeakTab);
    if (group) peak ? FUN_Shader_HD(group) : FUN_Shader_Close(group);
    if (other) peak ? FUN_Shader_Close(other) : FUN_Shader_HD(other);
}

// The seat of the first bracket player with the name; 0 when none sits.
int seatOf(const std::string& name) {
    // Compares at most sixteen players. If a name occurs twice, the earlier seat wins.
    const auto& players = bracket().players;
    const size_t seats = std::min<size_t>(players.size(), 16);
    for (size_t i = 0; i < seats; ++i)
        if (players[i].szPlayerName == name) return static_cast<int>(i) + 1;
    return 0;
}

// The pointer leads into the map itself and holds until that entry is erased or the map is
// cleared.
const Tournaments_Player_Data* at(const std::map<int, Tournaments_Player_Data>& list, int index) {
    auto it = list.find(index);
    return it == list.end() ? nullptr : &it->second;
}

// The players of a seat map on the seats that pass, in ascending seat order.
std::vector<const Tournaments_Player_Data*> onSeats(
    const std::map<int, Tournaments_Player_Data>& map, const std::function<bool(int)>& pass) {
    std::vector<const Tournaments_Player_Data*> out;
    for (const auto& [seat, p] : map)
        if (pass(seat)) out.push_back(&p);
    return out;
}
// The report takes two players. Missing ones are passed as null, and entries after the second are
// ignored.
void report(const std::vector<const Tournaments_Player_Data*>& two, int players) {
    PushUI(UI_Tournaments_Report(two.size() > 0 ? two[0] : nullptr,
                                 two.size() > 1 ? two[1] : nullptr, players));
}

void tapTab(int64_t shown) {
    // Stored before tabs() runs, as it draws from this value. The page content itself is not
    // redrawn here; the function just sends a request.
    bracket().shownMatchType = shown;
    tabs();
    if (shown == EMT_PEAK)
        SendMsg_30_4(0);
    else
        SendMsg_30_4();
}

// A sign-up request goes out in one case: sign-up has not passed, the player is not enrolled and
// Return_TournamentsCanJoin() is false. Despite its name, a true result is handled like being
// enrolled, and Update_Tournaments_Join() labels it 已报名.
void tapSignUp() {
    if (Return_TournamentsMatchTime() > EMT_SIGNIN || bracket().enrol ||
        Return_TournamentsCanJoin())
        Send_Msg_2_165();
    else
        SendMsg_30_1();
}

void tapFinal() {
    const auto two = onSeats(bracket().seatMaps[3], [](int) { return true; });
    const TournamentRounds& r = bracket().rounds;
    // The champion screen also needs third and fourth place, so with fewer than four semi-final
    // entries the plain two-player report opens instead.
    if (r.semi.size() < 4) {
        report(two, 2);
        return;
    }
    PushUI(UI_Tournaments_Champion(two.size() > 0 ? two[0] : nullptr,
                                   two.size() > 1 ? two[1] : nullptr, 2, at(r.third, 1),
                                   at(r.fourth, 1)));
}

// The handlers read bracket() at the moment of the tap, so one binding per opening is enough even
// when the lists are refilled while the page stays open.
void bindControls() {
    ScreenSlot& s = page();
    s.onTap(kBracketClose, CloseUI_Tournaments_Main);
    s.onTap(kBracketGroupTab, [] { tapTab(EMT_GORUP); });
    s.onTap(kBracketPeakTab, [] { tapTab(EMT_PEAK); });
    s.onTap(kBracketPromotion, SendMsg_30_18);
    s.onTap(kBracketMatchRules, [] { PushUI(UI_Tournaments_Rule(1)); });
    s.onTap(kBracketRewardRules, [] { PushUI(UI_Tournaments_Rule(2)); });
    s.onTap(kBracketSignUp, tapSignUp);
    for (int k = 1; k <= 8; ++k) {
        // Opponents in the first round sit on seats that add up to 17: button 3 shows seat 3
        // against seat 14.
        s.onTap(kBracketReport16 + k, [k] {
            const auto& everyone = bracket().rounds.everyone;
            PushUI(UI_Tournaments_Report(at(everyone, k), at(everyone, 17 - k), 16));
        });
    }
    // Of the four seats in a quarter, those whose players won round one are in map 1. Quarter 2
    // covers seats 2, 6, 11 and 15, so two winners are left to report.
    for (int q = 1; q <= 4; ++q)
        s.onTap(kBracketReport8 + q, [q] {
            report(onSeats(bracket().seatMaps[1],
                           [q](int seat) { return tournamentSeatQuarter(seat) == q; }),
                   8);
        });
    for (int h = 1; h <= 2; ++h)
        s.onTap(kBracketReport4 + h, [h] {
            report(onSeats(bracket().seatMaps[2],
                           [h](int seat) { return tournamentSeatHalf(seat) == h; }),
                   4);
        });
    s.onTap(kBracketReportFinal, tapFinal);
}

// A seat map of one round: the round's players by the seat of their name.
void seatMap(std::map<int, Tournaments_Player_Data>& map,
             const std::map<int, Tournaments_Player_Data>& round) {
    // Round lists are numbered by order of arrival, so the seat is found again through the name. A
    // player whose name has no seat is left out.
    for (const auto& [index, p] : round)
        if (int seat = seatOf(p.szPlayerName)) map[seat] = p;
}

}  // namespace

// Folds seats 1 to 16 onto matches 1 to 8, pairing seat k with 17 - k. Seat 14 gives match 3, the
// same as seat 3.
int tournamentSeatMatch(int seat) { return seat <= 8 ? seat : 17 - seat; }
// Matches four apart meet in the next round: 3 and 7 both give quarter 3, and 4 and 8 both give
// quarter 4.
int tournamentSeatQuarter(int seat) { return (tournamentSeatMatch(seat) - 1) % 4 + 1; }
// Odd quarters feed half 1 and even ones half 2, so the winners of quarters 1 and 3 meet.
int tournamentSeatHalf(int seat) { return tournamentSeatQuarter(seat) % 2 == 1 ? 1 : 2; }

const TournamentRounds& tournamentRounds() { return bracket().rounds; }
const std::array<std::map<int, Tournaments_Player_Data>, 4>& tournamentSeatMaps() {
    return bracket().seatMaps;
}
const std::array<int, 8>& tournamentMatchFlags() { return bracket().matchFlags; }
const std::array<bool, 16>& tournamentSeatFlags() { return bracket().seatFlags; }

// Fills each round that the stage has reached. At stage 2 these are everyone, the round-one
// winners in quarter and the round-two winners in semi. Existing entries are overwritten rather
// than cleared, so repeated calls on the same players give the same lists, while a new set of
// players needs clearLists() first.
void Tournament_CalculateMatchRankName() {
    Bracket& b = bracket();
    TournamentRounds& r = b.rounds;
    const int n = b.value;
    // Numbering starts again at 1 on each call and rises before the write, so the first entry of a
    // round has key 1, which at(…, 1) relies on.
    int everyone = 0, quarter = 0, semi = 0, finals = 0, champions = 0;
    for (const Tournaments_Player_Data& p : b.players) {
        if (n <= 8) r.everyone[++everyone] = p;
        if (n <= 4 && wonRound(p, 1)) r.quarter[++quarter] = p;
        if (n <= 2 && wonRound(p, 2)) r.semi[++semi] = p;
        if (n <= 1 && wonRound(p, 3)) r.finals[++finals] = p;
        // A win in round four counts for two different places: with bChampion set the player is
        // champion, without it the player is third.
        if (n == 0 && wonRound(p, 4) && p.bChampion) r.champions[++champions] = p;
        if (n == 0 && wonRound(p, 4) && !p.bChampion) r.third[1] = p;
    }
    if (n != 0) return;
    // Fourth place is found by elimination: the semi-final player whose nRank appears neither
    // among the two finalists nor in third place. This has to wait until the loop above has filled
    // those lists.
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

// A writable reference to the stored list, so callers can fill it in place. Changes reach the
// rounds and the page after the next calculation and redraw.
std::vector<Tournaments_Player_Data>& getTournaments16Player() { return bracket().players; }
void setCurMatch(int n) { bracket().value = n; }
int curMatch() { return bracket().value; }
void setbEnrol(bool flag) { bracket().enrol = flag; }
bool bEnrol() { return bracket().enrol; }
void setCurMatchCategory(int64_t t) { bracket().category = t; }
int64_t curMatchCategory() { return bracket().category; }
void setCurMatchType(int64_t t) { bracket().shownMatchType = t; }
int64_t curMatchType() { return bracket().shownMatchType; }

engine::Node* UI_Tournaments_Main() {
    ScreenSlot& s = page();
    if (s.isOpen()) return nullptr;
    engine::Layout* root = s.open("the bracket does not open");
    if (!root) return nullptr;
    bindControls();
    if (auto* image = s.need<engine::ImageView>(kBracketImage))
        image->loadTexture("res/UIEditor/zerarurezudare/leitai/xs_09.png");
    tabs();
    // With stage 66 there is no bracket to draw yet: the seats read as vacant and the sign-up
    // controls are set.
    if (bracket().value == 66) {
        vacant(18, 176);
        Update_Tournaments_Join();
    } else if (bracket().players.empty()) {
        vacant(18, 176);
    } else {
        // The rounds must be worked out before the page is filled, because the winners' lines are
        // taken from them.
        Tournament_CalculateMatchRankName();
        InitUI_Tournaments_Main();
    }
    return root;
}

// Entry point for both cases: opens the page when it is closed, and otherwise redraws it in place
// from the current list.
void PushTournamentMain() {
    if (!page().isOpen()) {
        PushUI(UI_Tournaments_Main());
        return;
    }
    if (bracket().players.empty()) {
        vacant(20, 170);
        // Seat flags and round lists from an earlier bracket go as well, so they can't be picked
        // up by a later redraw.
        ClearTournaments16Player();
        Update_Tournaments_Join();
        return;
    }
    Tournament_CalculateMatchRankName();
    InitUI_Tournaments_Main();
}

// Blanks the seats and hides the lines, markers and report buttons. The filling code turns lines
// and markers on but never off, so this is what removes those of an earlier stage. Stored players
// and rounds are not touched.
void Tournaments_OriginStatus() {
    if (!page().isOpen()) return;
    for (int seat = 1; seat <= 16; ++seat) {
        engine::Node* label = page().find(kBracketSeat + seat);
        if (!label) continue;
        // A label may show rich text in a child container or plain text of its own, so both are
        // cleared.
        label->removeChildByTag(kRichTextContainerTag);
        if (auto* text = dynamic_cast<engine::Text*>(label)) text->setString(" ");
        show(kBracketOwnLine + seat, false);
    }
    for (int k = 1; k <= 8; ++k) {
        show(kBracketMatchLine + k, false);
        show(kBracketReport16 + k, false);
    }
    for (int q = 1; q <= 4; ++q) {
        show(kBracketQuarterLine + q, false);
        show(kBracketReport8 + q, false);
        show(kBracketMarker + q, false);
    }
    for (int h = 1; h <= 2; ++h) {
        show(kBracketHalfLine + h, false);
        show(kBracketReport4 + h, false);
    }
    show(kBracketReportFinal, false);
}

// Draws the bracket for stages 8, 4, 2, 1 and 0; with another value, such as 66, it leaves the
// page alone. The rounds have to be calculated beforehand.
void InitUI_Tournaments_Main() {
    Bracket& b = bracket();
    const int n = b.value;
    if (!page().isOpen() || (n != 8 && n != 4 && n != 2 && n != 1 && n != 0)) return;
    if (!b.players.empty()) {
        if (b.players.size() > 16)
            engine::logWarn(kTag, "the bracket has ", b.players.size(),
                            " players; the seats take sixteen");
        for (int seat = 1; seat <= 16; ++seat) {
            if (seat <= static_cast<int>(b.players.size())) {
                Tournaments_Player_Data& p = b.players[static_cast<size_t>(seat - 1)];
                // Written to the stored player, after the round lists took their copies. The
                // calculation repeated in UpdateUI_Tournaments_Main() carries the seat number into
                // them.
                p.Tag16Index = seat;
                // The match flags are derived from these in UpdateUI_Tournaments_Main(), so the
                // seats must be processed before that call.
                b.seatFlags[static_cast<size_t>(seat - 1)] = true;
                centred(kBracketSeat + seat, nameRun(g_rich_color.PaleGold, p.szPlayerName), 176);
            } else {
                centred(kBracketSeat + seat, duelFontRun(1, g_rich_color.PaleGold, 18, "无"), 176);
            }
        }
    }
    // Pairs of stage and marker number. Stage 0 has no pair, so no marker is lit once the
    // tournament is over.
    static constexpr int kMarkers[][2] = {{8, 1}, {4, 2}, {2, 3}, {1, 4}};
    for (const auto& [value, marker] : kMarkers)
        if (n == value) show(kBracketMarker + marker, true);
    const TournamentRounds& r = b.rounds;
    auto lines = [](const std::map<int, Tournaments_Player_Data>& round, int base, int (*of)(int)) {
        for (const auto& [index, p] : round)
            if (int seat = seatOf(p.szPlayerName)) show(base + of(seat), true);
    };
    if (n <= 4) lines(r.quarter, kBracketOwnLine, [](int seat) { return seat; });
    if (n <= 2) lines(r.semi, kBracketMatchLine, tournamentSeatMatch);
    if (n <= 1) lines(r.finals, kBracketQuarterLine, tournamentSeatQuarter);
    if (n <= 0) lines(r.champions, kBracketHalfLine, tournamentSeatHalf);
    UpdateUI_Tournaments_Main();
}

void UpdateUI_Tournaments_Main() {
    if (!page().isOpen()) return;
    Bracket& b = bracket();
    const int n = b.value;
    Update_Tournaments_Join();
    if (n <= 1) {
        const TournamentRounds& r = b.rounds;
        // With no finalists at stage 1 or 0 the function ends here, so the flags, seat maps and
        // report buttons below stay as they were.
        if (r.finals.empty()) return;
        const Tournaments_Player_Data* first = at(r.finals, 1);
        const Tournaments_Player_Data* second = at(r.finals, 2);
        // The finalist's nRank is looked up as a seat number to choose the side. With nRank 10 the
        // first finalist goes to label A and the second to label B; with nRank 2 they swap.
        const bool firstHalf = first && std::find(std::begin(kFirstHalf), std::end(kFirstHalf),
                                                  first->nRank) != std::end(kFirstHalf);
        const int firstLabel = firstHalf ? kBracketFinalistA : kBracketFinalistB;
        const int secondLabel = firstHalf ? kBracketFinalistB : kBracketFinalistA;
        if (first) centred(firstLabel, nameRun(g_rich_color.White, first->szPlayerName), 170);
        if (second) centred(secondLabel, nameRun(g_rich_color.White, second->szPlayerName), 170);
        if (n == 0) {
            if (!b.players.empty()) show(kBracketReportFinal, true);
            if (const Tournaments_Player_Data* champion = at(r.champions, 1))
                centred(kBracketChampion, nameRun(g_rich_color.White, champion->szPlayerName), 170);
        }
    } else {
        for (int tag : {kBracketFinalistA, kBracketFinalistB, kBracketChampion})
            centred(tag, duelFontRun(1, g_rich_color.White, 18, "无"), 170);
    }
    // Run again so that the round lists hold copies of the players as they are now, before the
    // seat maps are filled from them.
    Tournament_CalculateMatchRankName();
    // Match 3 looks at seats 3 and 14, which are elements 2 and 13. One occupied seat is enough to
    // set the flag.
    for (int k = 1; k <= 8; ++k)
        b.matchFlags[static_cast<size_t>(k - 1)] =
            (b.seatFlags[static_cast<size_t>(k - 1)] || b.seatFlags[static_cast<size_t>(16 - k)])
                ? 1
                : 0;
    auto flagged = [&b](int k) { return b.matchFlags[static_cast<size_t>(k - 1)] == 1; };
    if (n <= 4) {
        for (const auto& [index, p] : b.rounds.everyone)
            if (index >= 1 && index <= 16) b.seatMaps[0][index] = p;
        // The button needs both opponents present, since its report shows seat k against seat 17 -
        // k.
        for (int k = 1; k <= 8; ++k)
            show(kBracketReport16 + k, b.seatMaps[0].count(k) && b.seatMaps[0].count(17 - k));
    }
    if (n <= 2) {
        // The seat map is filled before its buttons appear, because their tap handlers read it.
        // Quarter 2 needs matches 2 and 6 flagged, the two whose winners meet there.
        seatMap(b.seatMaps[1], b.rounds.quarter);
        for (int q = 1; q <= 4; ++q) show(kBracketReport8 + q, flagged(q) && flagged(q + 4));
    }
    if (n <= 1) {
        seatMap(b.seatMaps[2], b.rounds.semi);
        show(kBracketReport4 + 1, flagged(3) || flagged(7));
        show(kBracketReport4 + 2, flagged(4) || flagged(8));
    }
    if (n <= 0) {
        seatMap(b.seatMaps[3], b.rounds.finals);
        bool any = false;
        for (int k = 1; k <= 8; ++k) any = any || flagged(k);
        show(kBracketReportFinal, any);
    }
}

// Sets the sign-up button and state text for the shown tab and then refreshes the record line. The
// peak tab has no sign-up of its own: it shows the promotion hint and the enter button. The
// comparisons with EMT_SIGNIN rely on the order of the match time values.
void Update_Tournaments_Join() {
    if (!page().isOpen()) return;
    const Bracket& b = bracket();
    const int64_t match = Return_TournamentsMatchTime();
    if (b.shownMatchType == EMT_PEAK) {
        show(kBracketPromotion, true);
        show(kBracketPromotionText, true);
        centred(kBracketPromotionText,
                duelFontRun(1, g_rich_color.PaleGold, 18, "小组赛4强自动晋级巅峰赛"), 220);
        face(kEnterFace);
        // The state label is emptied here because the group tab may have left its text in it.
        if (auto* state = page().need<engine::Text>(kBracketState)) {
            state->removeChildByTag(kRichTextContainerTag);
            state->setString(" ");
        }
    } else if (b.shownMatchType == EMT_GORUP) {
        show(kBracketPromotion, false);
        show(kBracketPromotionText, false);
        show(kBracketState, true);
        // This uses the same conditions as tapSignUp(), so the button's picture matches the
        // request that a tap sends. Both places have to change together.
        if (match <= EMT_SIGNIN && (b.enrol || Return_TournamentsCanJoin())) {
            face(kEnterFace);
            centred(kBracketState, duelFontRun(1, g_rich_color.Green, 20, "已报名"), 400);
        } else if (match <= EMT_SIGNIN) {
            face(kSignUpFace);
            centred(
                kBracketState,
                duelFontRun(1, g_rich_color.Green, 18, "2016/9/24 21:05至2016/9/25 21:05可报名"),
                420);
        } else {
            face(kEnterFace);
            if (Return_TournamentsCanJoin())
                centred(kBracketState, duelFontRun(1, g_rich_color.Green, 20, "比赛进行中"), 400);
        }
    }
    Tournaments_PlayerBattleRecord();
}

// Turns the main role's wins into a place code: 1 to 4 for the final places, 8 for the last eight,
// 16 for a listed player without a won round, and 0 when the name is not in the list.
int tournamentRecordCode() {
    const auto& players = bracket().players;
    auto it = std::find_if(players.begin(), players.end(), [](const Tournaments_Player_Data& p) {
        return p.szPlayerName == tournamentMainRoleName();
    });
    if (it == players.end()) return 0;
    // Starts at the latest round, so the best result is returned first.
    for (int r = 4; r >= 1; --r) {
        // A round-three win counts here with bChampion set: such a player without a round-four win
        // gets 2. Without bChampion the search moves on, and a round-two win gives 4.
        if (r == 3 && !it->bChampion) continue;
        if (!wonRound(*it, r)) continue;
        switch (r) {
            case 4: return it->bChampion ? 1 : 3;
            case 3: return 2;
            case 2: return 4;
            default: return 8;
        }
    }
    return 16;
}

void Tournaments_PlayerBattleRecord() {
    if (!page().isOpen()) return;
    const int64_t shown = bracket().shownMatchType;
    const int64_t match = Return_TournamentsMatchTime();
    const int64_t race = Return_TournamentsRaceType();
    // The record line appears once the shown tournament is over: its race type has reached
    // ERT_END, or the match time has moved on to the next phase. Before that the code could change
    // with the next round, so the line stays hidden although its text is written.
    const bool visible =
        shown == EMT_GORUP  ? ((match == EMT_GORUP && race >= ERT_END) || match >= EMT_PEAK)
        : shown == EMT_PEAK ? ((match == EMT_PEAK && race >= ERT_END) || match >= EMT_END)
                            : false;
    show(kBracketRecord, visible);
    // Must hold a text for each code tournamentRecordCode() can return, because at() throws on a
    // missing key.
    static const std::map<int, const char*> kResults = {{0, " 暂无"}, {1, " 冠军"},   {2, " 亚军"},
                                                        {3, " 季军"}, {4, " 第四名"}, {8, " 8强"},
                                                        {16, " 16强"}};
    const std::string lead = shown == EMT_PEAK ? "巅峰赛战绩:" : "小组赛战绩:";
    centred(kBracketRecord,
            duelFontRun(1, g_rich_color.PaleGold, 20, lead) +
                duelFontRun(1, g_rich_color.Green, 20, kResults.at(tournamentRecordCode())),
            200);
}

void SetVisibleUI_Tournaments_Main(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournaments_Main() { return page().visible(); }

// Closing discards the players, so opening again without new data shows vacant seats. The shown
// tab goes back to the group stage, and the enrolment flag is kept.
void CloseUI_Tournaments_Main() {
    ++bracket().closes;
    clearLists();
    bracket().shownMatchType = EMT_GORUP;
    page().close();
}
int tournamentMainCloses() { return bracket().closes; }

// Replaces the whole state, including the enrolment flag and the close counter that clearLists()
// keeps. The page is not closed or redrawn.
void resetTournamentBracket() { bracket() = Bracket(); }

}  // namespace client
