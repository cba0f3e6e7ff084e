/*
 * Keeps the tournament values the server last announced and connects the family-30 messages to the
 * screens. The status handlers write one shared state record; the getters, the senders and the
 * sign-up prompt read it later, so a query goes out for whatever area was stored last. The
 * bracket, promotion and bout handlers convert wire players into client records before they open
 * or redraw a screen. Redraws that a burst of messages could repeat are marked for the frame,
 * while state is written at once, so code later in the same handler already sees the new values.
 */
#include "client/duels/TournamentCalls.h"

#include <algorithm>

#include "about_battleserver.pb.h"
#include "client/duels/ArenaData.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/DuelText.h"
#include "client/duels/TournamentBracket.h"
#include "client/duels/TournamentHud.h"
#include "client/duels/TournamentLists.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";
constexpr int kFamily = 30;
// The knockout bracket seats sixteen players.
constexpr size_t kBracketPlaces = 16;
constexpr int kSignUpMsgBase = 193000;
constexpr float kTipsWrap = 358;
constexpr const char* kTipsGreen = "0-255-0-255";
constexpr const char* kTipsPaleGold = "246-208-162-255";
constexpr const char* kTipsRed = "255-0-0-255";

// Written by 30-17 as a whole and in part by 30-3, 30-21 and the setters, so its fields can come
// from different messages. The requests field counts the 30-4 queries sent and is cleared by
// resetTournamentCalls.
struct State {
    int64_t raceArea = 0;
    int64_t matchType = 0;
    int64_t raceType = 0;
    bool canJoin = false;
    int64_t nextTime = 0;
    int requests = 0;
};

State& state() {
    static State s;
    return s;
}

Duel_Fighter_Data ownStart() { return Duel_Fighter_Data(); }
// The opponent's record does not start blank: these values stand until a 30-8 that names the
// player overwrites them, and resetTournamentCalls puts them back.
Duel_Fighter_Data enemyStart() {
    Duel_Fighter_Data d;
    d.equipid = 61005;
    d.fightscore = 51000;
    d.hp = 50000;
    d.suitid = 202010;
    d.wingid = 921305;
    return d;
}

Duel_Fighter_Data& ownFighter() {
    static Duel_Fighter_Data d = ownStart();
    return d;
}
Duel_Fighter_Data& enemyFighter() {
    static Duel_Fighter_Data d = enemyStart();
    return d;
}

ScreenSlot& tipsPage() {
    static ScreenSlot slot("通用提示", {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("prompt widget"),
                                        .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& tipsTwoPage() {
    static ScreenSlot slot("系统提示03", {.logTag = kTag,
                                          .missing = SlotMissingLine::isMissing("prompt widget"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// The record filled from a wire player; WinTime only when the wire list is not empty.
void fillFighter(Duel_Fighter_Data& d, const netData::stFightPlayerInfo& p) {
    d.Name = Return_UTF8_Name(p.szplayername());
    // The names cross over here: the wire's equipid becomes the suit and its weaponid becomes
    // equipid. tournamentPlayer keeps the wire's naming instead, so the two conversions cannot be
    // copied from one another.
    d.suitid = p.equipid();
    d.equipid = p.weaponid();
    d.wingid = p.wingid();
    d.fightscore = p.nfight();
    d.hp = p.maxhp();
    d.Tpye = 0;
    d.sex = p.sex();
    d.nPoint = p.npoint();
    d.WinTimeTotal.assign(p.nwintimes().begin(), p.nwintimes().end());
    // The record is reused from bout to bout, so leaving here keeps the WinTime it already had,
    // while WinTimeTotal is already emptied.
    if (d.WinTimeTotal.empty()) return;
    const int64_t race = state().raceType;
    if (race == ERT_HEATS)
        d.WinTime = 0;
    else
        d.WinTime = tournamentWins(d.WinTimeTotal, race - 1);
}

void send(int b, const google::protobuf::Message& body) { send_msg(make_cmd(kFamily, b), body); }

}  // namespace

std::string Return_TournamentsMatchString(int64_t matchType) {
    static constexpr const char* kNames[] = {"活动未开始", "报名", "小组赛", "巅峰赛", "结束"};
    // The range is checked before the lookup because the value comes from the server and indexes
    // the table directly. The names stand in the order of ENUM_MATCHTYPES, so a new stage needs
    // its name at the same position.
    if (matchType < 0 || matchType > 4) {
        engine::logWarn(kTag, "tournament match type ", matchType, " has no name");
        return "";
    }
    return kNames[matchType];
}

std::string Return_TournamentsRaceString(int64_t raceType) {
    static constexpr const char* kNames[] = {"准备", "预赛",   "16强", "8强",
                                             "4强",  "总决赛", "结束"};
    if (raceType < 0 || raceType > 6) return " ";
    return kNames[raceType];
}

int tournamentBracketValue(int64_t raceType) {
    // Indexed by race type: ERT_TOP8 is 3 and gives 4, the four quarter-final matches, and ERT_END
    // is 6 and gives 0.
    static constexpr int kValues[] = {66, 66, 8, 4, 2, 1, 0};
    if (raceType < 0 || raceType > 6) {
        engine::logWarn(kTag, "tournament race type ", raceType, " has no bracket; drawn as ended");
        return 0;
    }
    return kValues[raceType];
}

int64_t Return_TournamentsRaceArea() { return state().raceArea; }
int64_t Return_TournamentsMatchTime() { return state().matchType; }
int64_t Return_TournamentsRaceType() { return state().raceType; }
bool Return_TournamentsCanJoin() { return state().canJoin; }
int64_t Return_TournamentsNextJoinTime() { return state().nextTime; }

// Changes the stage and the area together but leaves the race type and the HUD's own copies as
// they were; the handlers set those themselves.
void setTournamentsStage(int64_t stage, int64_t raceArea) {
    state().matchType = stage;
    state().raceArea = raceArea;
}
void setTournamentsCanJoin(bool can) { state().canJoin = can; }

std::optional<int64_t> tournamentWins(const std::vector<int64_t>& winTimes, int64_t k) {
    // Rounds count from 1 and the list from 0. With four elements, k = 4 reads index 3 and k = 5
    // is absent. The lower bound also has to hold before the cast, because k = 0 would otherwise
    // wrap to a huge index.
    if (k < 1 || k > static_cast<int64_t>(winTimes.size())) return std::nullopt;
    return winTimes[static_cast<size_t>(k - 1)];
}

Tournaments_Player_Data tournamentPlayer(const netData::stFightPlayerInfo& p) {
    Tournaments_Player_Data d;
    d.szPlayerName = Return_UTF8_Name(p.szplayername());
    d.nRank = p.nrank();
    d.nFight = p.nfight();
    d.nWinTimes.assign(p.nwintimes().begin(), p.nwintimes().end());
    d.Sex = p.sex();
    d.EquipID = p.equipid();
    d.WeaponID = p.weaponid();
    d.WingID = p.wingid();
    d.MaxHP = p.maxhp();
    d.ServerID = p.serverid();
    d.bChampion = p.bchampion();
    return d;
}

std::string tournamentMainRoleName() {
    const Actor_Data* me = Player_GetPlayers();
    return me ? me->Name : std::string();
}

Duel_Fighter_Data& tournamentOwnFighter() { return ownFighter(); }
Duel_Fighter_Data& tournamentEnemyFighter() { return enemyFighter(); }

void SendMsg_30_1() { send(1, netData::stQuerySUTournaments()); }

void SendMsg_30_4(std::optional<int64_t> area) {
    ++state().requests;
    // An explicit 0 is a real request and differs from no argument: the HUD passes 0 for the peak,
    // while an absent area falls back to the stored one. The 30-10 sent at the end uses the stored
    // area in both cases.
    const int64_t asked = area.value_or(state().raceArea);
    engine::logDebug(kTag, "SendMsg_30_4 ", asked);
    netData::stQueryKnockoutInfo query;
    query.set_nracearea(static_cast<int32_t>(asked));
    send(4, query);
    SendMsg_30_10();
}
int bracketRequests() { return state().requests; }

void SendMsg_30_6() {
    const State& s = state();
    // Outside a point bout nothing is sent, so callers may call this without checking the stage
    // first. CallBack_30_21 relies on that and calls it for each scoreboard.
    if ((s.matchType != EMT_GORUP && s.matchType != EMT_PEAK) || s.raceType != ERT_HEATS) return;
    netData::stQueryPointFightInfo query;
    query.set_nracearea(static_cast<int32_t>(s.raceArea));
    send(6, query);
}

void SendMsg_30_10() {
    netData::stQueryCanJoinTournaments query;
    query.set_nracearea(static_cast<int32_t>(state().raceArea));
    send(10, query);
}

void SendMsg_30_18() { send(18, netData::stQueryEnterPeakPlayer()); }

void SendMsg_30_20() {
    netData::stQueryPointPKInfo query;
    query.set_nracearea(static_cast<int32_t>(state().raceArea));
    send(20, query);
}

void CallBack_30_2(const netData::stQuerySUTournamentsRet& msg) {
    pushMsg(sysMsgIdOfCode(kSignUpMsgBase, msg.errorcode()));
    // The result text is shown for any code, the prompt just for code 0. The start time in the
    // prompt comes from the stored nextTime, not from this message.
    if (msg.errorcode() == 0) PushUI(UI_TournamentsTips(Eroll));
}

namespace {
// The HUD's tournament button shows the frame's last stage: a burst of status messages
// draws it once.
void markTournamentIcon() { markScreenChanged("PlayerHead_TournamentsIconDisplay", PlayerHead_TournamentsIconDisplay); }
}  // namespace

void CallBack_30_3(const netData::stSendStatusTournaments& msg) {
    State& s = state();
    for (const auto& entry : msg.nracetype()) {
        // An entry for area 0 wins over the player's own area wherever it stands in the list. With
        // own area 3 and entries for areas 3 and 0, this loop skips the first, takes the race type
        // of the second and returns, so the search by own area below never runs.
        if (entry.nracearea() != 0) continue;
        s.raceType = entry.nracetype();
        setPlayerHeadRaceType(entry.nracetype());
        s.matchType = msg.nmatchtype();
        setPlayerHeadMatchType(msg.nmatchtype());
        markTournamentIcon();
        return;
    }
    for (const auto& entry : msg.nracetype()) {
        if (entry.nracearea() != s.raceArea) continue;
        s.raceType = entry.nracetype();
        setPlayerHeadRaceType(entry.nracetype());
    }
    // The match type belongs to the whole message, so it is taken even when no entry matches the
    // own area; the race type then keeps its old value.
    s.matchType = msg.nmatchtype();
    setPlayerHeadMatchType(msg.nmatchtype());
    markTournamentIcon();
}

void CallBack_30_5(const netData::stKnockoutInfoRet& msg) {
    PlayerHead_TournamentsIconDisplay();
    // The player list is shared with the bracket screen and is filled by appending, so it has to
    // be emptied first or the players of the previous answer would stay in it.
    ClearTournaments16Player();
    setCurMatch(tournamentBracketValue(msg.nracetype()));
    setCurMatchCategory(msg.nmatchtype());
    std::vector<Tournaments_Player_Data>& players = getTournaments16Player();
    for (const auto& p : msg.playerinfo()) {
        // The limit applies in wire order, before the sort: with 18 players the last two of the
        // message are dropped whatever their rank.
        if (players.size() == kBracketPlaces) {
            engine::logWarn(kTag, "30-5: ", msg.playerinfo_size(), " players for a bracket of ", kBracketPlaces,
                            " places; the rest are left out");
            break;
        }
        players.push_back(tournamentPlayer(p));
    }
    // The sorted order is the seed order the bracket seats players by. Being stable, the sort
    // leaves players of equal rank in the order the server sent them.
    std::stable_sort(players.begin(), players.end(),
                     [](const Tournaments_Player_Data& a, const Tournaments_Player_Data& b) {
                         return a.nRank < b.nRank;
                     });
    if (!GetVisibleUI_Tournaments_Main().has_value()) {
        PushTournamentMain();
        return;
    }
    // The open bracket is drawn once a frame from the frame's last list.
    markScreenChanged("UpdateUI_Tournaments_Main", [] {
        // The draw runs later than the handler, so the bracket may have been closed in between;
        // without this second check it would be opened again.
        if (!GetVisibleUI_Tournaments_Main().has_value()) return;
        Tournaments_OriginStatus();
        PushTournamentMain();
    });
}

void CallBack_30_8(const netData::stSendTournamentsPKInfo& msg) {
    CloseUI_Tournament_TaoTaiMatch();
    int win = 0;
    // The player is recognised by name, so both wire names go through the same conversion before
    // they are compared with the role's name.
    const std::string me = tournamentMainRoleName();
    const auto& p1 = msg.pkinfo().player1();
    const auto& p2 = msg.pkinfo().player2();
    if (me == Return_UTF8_Name(p1.szplayername())) {
        fillFighter(ownFighter(), p1);
        fillFighter(enemyFighter(), p2);
        // The winner index counts wire players, while win is seen from the player's side. Index 1
        // gives win = 1 when the player is player1 and win = 0 when the player is player2.
        win = msg.winnerindex() == 1 ? 1 : 0;
    }
    if (me == Return_UTF8_Name(p2.szplayername())) {
        fillFighter(ownFighter(), p2);
        fillFighter(enemyFighter(), p1);
        win = msg.winnerindex() == 1 ? 0 : 1;
    }
    CloseUI_Tournaments_BattleList();
    PushUI(UI_DaoHu_TiaoZhan_Main(enemyFighter(), win, true, &ownFighter()));
}

void CallBack_30_11(const netData::stCanJoinTournamentsRet&) {}

void CallBack_30_17(const netData::stSendTournamentsInfo& msg) {
    State& s = state();
    s.canJoin = msg.bcanjoin();
    setbEnrol(msg.bsigin());
    setPlayerHeadRaceType(msg.racetype());
    setPlayerHeadMatchType(msg.matchtype());
    // The area stored here is the one later queries ask for and the one CallBack_30_3 matches its
    // entries against.
    s.raceArea = msg.racearea();
    s.matchType = msg.matchtype();
    s.raceType = msg.racetype();
    s.nextTime = msg.nexttime();
    markTournamentIcon();
    // The bracket's sign-up line follows the frame's last status.
    markScreenChanged("Update_Tournaments_Join", Update_Tournaments_Join);
}

void CallBack_30_19(const netData::stEnterPeakPlayerRet& msg) {
    ClearPromotionList();
    std::vector<Tournaments_Promotion_Data>& list = getListPromotionItem();
    for (const auto& info : msg.info()) {
        Tournaments_Promotion_Data area;
        area.nRaceArea = info.nracearea();
        for (const auto& p : info.playerinfo()) {
            Tournaments_PromotionPlayer_Data player;
            player.szPlayerName =
                p.has_szplayername() ? Return_UTF8_Name(p.szplayername()) : std::string();
            player.nWinTimes.assign(p.nwintimes().begin(), p.nwintimes().end());
            player.bChampion = p.bchampion();
            // The fourth element is the final round's wins, and 2 means that last match was won.
            // An absent element compares unequal to 2, so a short list counts as not won. A player
            // with bChampion set and wins 2, 2, 2, 2 gets level 1, with 2, 2, 2, 1 level 2;
            // without bChampion the same lists give 3 and 4.
            const bool wonLast = tournamentWins(player.nWinTimes, 4) == 2;
            player.Level = player.bChampion ? (wonLast ? 1 : 2) : (wonLast ? 3 : 4);
            area.AllPlayerInfo.push_back(std::move(player));
        }
        std::stable_sort(area.AllPlayerInfo.begin(), area.AllPlayerInfo.end(),
                         [](const auto& a, const auto& b) { return a.Level < b.Level; });
        list.push_back(std::move(area));
    }
    PushUI(UI_Tournament_Promotion());
}

void CallBack_30_21(const netData::stSendPointPKInfo& msg) {
    // Stored at once rather than in the deferred draw, because SendMsg_30_6 below tests it: a
    // scoreboard that moves the race type from 1 to 2 sends no pairing query.
    state().raceType = msg.racetype();
    // The HUD's labels and its countdown follow the frame's last scoreboard; each scoreboard
    // of a point bout still asks for its pairings.
    if (GetVisibleUI_Tournaments_MainUI().has_value()) {
        // The scoreboard is captured by copy, since the draw runs after the handler has returned
        // and its reference may no longer be valid.
        markScreenChanged("UpdateUI_Tournaments_MainUI",
                          [msg] { UpdateUI_Tournaments_MainUI(msg); });
    }
    SendMsg_30_6();
}

engine::Node* UI_TournamentsTips(int kind) {
    // A second request while the prompt is open changes nothing: the text already shown stays,
    // even if its kind or the start time would now differ.
    if (tipsPage().isOpen()) return nullptr;
    engine::Layout* root = tipsPage().open("the tournament prompt does not open");
    if (!root) return nullptr;
    tipsPage().onTap(kTipsOk, CloseUI_TournamentsTips);
    std::string text;
    // Any kind other than Eroll gets the text that the match is about to begin.
    if (kind == Eroll) {
        text = duelFontRun(0, kTipsGreen, 20, "报名成功！\n") +
               duelFontRun(0, kTipsPaleGold, 20, "下一个阶段比赛将在\n") +
               duelFontRun(0, kTipsRed, 20,
                           " " + duelsLocalTime("%Y年%m月%d日%H时", state().nextTime)) +
               duelFontRun(0, kTipsPaleGold, 20, "准时开启");
    } else {
        text = duelFontRun(0, kTipsGreen, 20, "比赛即将开始\n") +
               duelFontRun(0, kTipsPaleGold, 20,
                           "你所在特殊地图无法进入赛场，请退出副本后通过比武大会界面进入");
    }
    MMR_EditRichText_Plus(tipsPage().need(kTipsText), text, "", std::nullopt, std::nullopt,
                          kTipsWrap);
    return root;
}

void CloseUI_TournamentsTips() { tipsPage().close(); }

engine::Node* UI_TournamentsTipsTwo(const std::string& matchText, const std::string& raceText) {
    if (tipsTwoPage().isOpen()) return nullptr;
    engine::Layout* root = tipsTwoPage().open("the end-of-day prompt does not open");
    if (!root) return nullptr;
    // Confirming closes the prompt and then sends 2-166; the other two buttons just close it.
    tipsTwoPage().onTap(kTipsTwoYes, [] {
        CloseUI_TournamentsTipsTwo();
        Send_Msg_2_166();
    });
    tipsTwoPage().onTap(kTipsTwoNo, CloseUI_TournamentsTipsTwo);
    tipsTwoPage().onTap(kTipsTwoClose, CloseUI_TournamentsTipsTwo);
    MMR_EditRichText_Plus(tipsTwoPage().need(kTipsTwoText),
                          duelFontRun(1, g_rich_color.PaleGold, 22, "今日[天下第一武道会]") +
                              duelFontRun(1, g_rich_color.Green, 22, matchText) +
                              duelFontRun(1, g_rich_color.Orange, 22, raceText) +
                              duelFontRun(1, g_rich_color.Red, 22, "已结束,是否离开跨服地图？"),
                          "", std::nullopt, std::nullopt, kTipsWrap);
    return root;
}

void CloseUI_TournamentsTipsTwo() { tipsTwoPage().close(); }

void Tournaments_DisIcon(engine::Node* headRoot, bool visible) {
    if (!headRoot) return;
    if (engine::Node* button = FindWidByTag(headRoot, hudtag::kTournament))
        button->setVisible(visible);
}

void loadTournamentsMsgModule() {
    registerHandler("CallBack_30_2", CallBack_30_2);
    registerHandler("CallBack_30_3", CallBack_30_3);
    registerHandler("CallBack_30_5", CallBack_30_5);
    registerHandler("CallBack_30_7", CallBack_30_7);
    registerHandler("CallBack_30_8", CallBack_30_8);
    registerHandler("CallBack_30_11", CallBack_30_11);
    registerHandler("CallBack_30_17", CallBack_30_17);
    registerHandler("CallBack_30_19", CallBack_30_19);
    registerHandler("CallBack_30_21", CallBack_30_21);
}

// Restores the start values in place, so references handed out by the fighter getters stay valid
// and show the reset records.
void resetTournamentCalls() {
    state() = State();
    ownFighter() = ownStart();
    enemyFighter() = enemyStart();
    CloseUI_TournamentsTips();
    CloseUI_TournamentsTipsTwo();
}

}  // namespace client
