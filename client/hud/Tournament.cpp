/*
 * Keeps the HUD's tournament button in step with the match and sends the player's entry, exit and
 * help requests. Two setters store the match type and round but redraw nothing; the caption
 * follows on the next PlayerHead_TournamentsIconDisplay. Whether the button shows depends instead
 * on the map, the current stage and the role's level. The help tap is independent of the match: it
 * sends a position link over chat, then locks its button for a cooldown. One static State holds
 * the shared values until resetTournament.
 */
#include "client/hud/Tournament.h"

#include "about_activities_5.pb.h"
#include "about_logic_1.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/TournamentCalls.h"
#include "client/effects/Animation.h"
#include "client/effects/CooldownWipe.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/Timer.h"
#include "client/hud/HudCalls.h"
#include "client/hud/HudTags.h"
#include "client/hud/MainHud.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr int kEnterCmd = 165, kQuitCmd = 166, kChatCmd = 57;
constexpr int kEnterMsgBase = 192000;
constexpr int kNoAutoWalkMsg = 380041;
constexpr int kCrossServerMapKind = 21;
constexpr int64_t kPeakStage = 3;
constexpr int64_t kSignUp = 1;
// The two stages at which the button is hidden; compared with Return_TournamentsMatchTime, not
// with State::matchType.
constexpr int64_t kNotStarted = 0, kEnded = 4;
constexpr int kClanChannel = 5;
constexpr float kCaptionWrap = 130;
constexpr const char* kJoinRing = "Effect_Action/round_01";
constexpr int64_t kScreenOwner = 1;

struct State {
    int64_t round = 0;
    int64_t matchType = 0;
    std::optional<bool> helpAble;
    // The caption node and the markup laid on it last: the same markup on the same node is
    // not laid again, so a burst of tournament states lays the caption once for each change.
    engine::NodeHandle captionNode;
    std::string captionShown;
};

State& state() {
    static State s;
    return s;
}

std::string white() { return "</F1,18," + std::string(g_rich_color.White) + ",noneF/>"; }
std::string yellow() { return "</F1,18," + std::string(g_rich_color.Yellow) + ",noneF/>"; }

void writeCaption(engine::Node* caption, const std::string& markup) {
    if (!caption) return;
    State& s = state();
    if (s.captionNode.get() == caption && s.captionShown == markup) return;
    hudRichText(caption, markup, kCaptionWrap);
    s.captionNode = engine::NodeHandle(caption);
    s.captionShown = markup;
}

// Brings the ring in line with Return_TournamentsCanJoin. The child's tag tells whether a ring is
// there, so repeated calls never add a second one.
void joinRing(engine::Node* button) {
    if (!Return_TournamentsCanJoin()) {
        if (button->getChildByTag(kJoinRingTag)) button->removeChildByTag(kJoinRingTag);
        return;
    }
    if (button->getChildByTag(kJoinRingTag)) return;
    engine::Ref<engine::Node> ring = loadAnimation_Plus_s(std::string(kJoinRing), 0.5, 0.5, -1, {},
                                                          AnimationOwner(kScreenOwner));
    if (!ring) return;
    const engine::Size size = button->getContentSize();
    ring->setPosition(size.width / 2, size.height / 2);
    button->addChild(ring.get(), 0, kJoinRingTag);
}

}  // namespace

void Send_Msg_2_165() {
    netData::stQueryEnterBS request;
    request.set_ntype(0);
    send_msg(make_cmd(2, kEnterCmd), request);
}

void Send_Msg_2_166() {
    netData::stQueryQuitBS request;
    request.set_ntype(0);
    send_msg(make_cmd(2, kQuitCmd), request);
}

void CallBack_2_165(const netData::stQueryEnterBS& reply) {
    // The message is pushed for success too; only code 0 goes on to close the screen.
    pushMsg(sysMsgIdOfCode(kEnterMsgBase, reply.nerrorcode()));
    if (reply.nerrorcode() == 0) CloseUI_Tournaments_Main();
}

void setPlayerHeadRaceType(int64_t round) { state().round = round; }
void setPlayerHeadMatchType(int64_t type) { state().matchType = type; }

std::string tournamentPrefix(int64_t matchType) {
    switch (matchType) {
        case 1: return "报名";
        case 2: return "小组赛:";
        case 3: return "巅峰赛:";
        case 4: return "结束";
        default: return " ";
    }
}

// The round is the index into the table, so 2 gives 16强. The bounds check must follow the table's
// length: seven texts, 0 to 6.
std::string tournamentRoundText(int64_t round) {
    static const char* const kRounds[] = {"准备", "预赛", "16强", "8强", "4强", "总决赛", "结束"};
    if (round < 0 || round > 6) return " ";
    return kRounds[round];
}

// Checks go from map to stage to level, and the first two leave before the caption or ring is
// touched. A map without a row does not hide the button. With match type 2 and round 3 the caption
// reads 小组赛: in white, then 8强 in yellow.
void PlayerHead_TournamentsIconDisplay() {
    if (!getPlayerHeadNode()) return;
    engine::Node* button = hudWidget(hudtag::kTournament);
    if (!button) return;
    const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID());
    if (map && (map->nSpecialMark == kCrossServerMapKind || map->Activitymap == 1)) {
        button->setVisible(false);
        return;
    }
    const int64_t stage = Return_TournamentsMatchTime();
    if (stage == kNotStarted || stage == kEnded) {
        button->setVisible(false);
        return;
    }
    button->setVisible(true);
    const int64_t level = mainRoleLevel();
    if (level < kTournamentLevel) {
        button->setVisible(false);
    } else {
        engine::Node* caption = hudWidget(hudtag::kTournamentCaption);
        const State& s = state();
        // Sign-up has no round to show, so the word stands alone and the stored round is ignored.
        if (s.matchType == kSignUp) {
            writeCaption(caption, white() + "报名");
            return;
        }
        writeCaption(caption, white() + tournamentPrefix(s.matchType) + yellow() + tournamentRoundText(s.round));
    }
    joinRing(button);
}

void UI_Player_Head_SetHelpAble(bool able) {
    if (!getPlayerHeadNode()) return;
    // Leaving before the store matters: a refused show keeps the earlier value in helpAble, while
    // a hide passes this check in either mode.
    if (able && SpanService) return;
    state().helpAble = able;
    if (engine::Node* button = hudWidget(hudtag::kClanHelp)) button->setVisible(able);
}

std::optional<bool> playerHeadHelpAble() { return state().helpAble; }

// In the peak stage the match type is set first and area 0 is requested; at other stages the area
// comes from Return_TournamentsRaceArea.
void tapTournamentButton() {
    if (Return_TournamentsMatchTime() == kPeakStage) {
        setCurMatchType(kPeakStage);
        SendMsg_30_4(0);
    } else {
        SendMsg_30_4(Return_TournamentsRaceArea());
    }
}

void tapHelpButton() {
    const Actor_Data* role = Player_GetPlayers();
    auto* button = hudWidget<engine::Widget>(hudtag::kClanHelp);
    if (!role || !button) return;
    const int mapId = GameScene_GetNowMapID();
    const MapInfo_Data* map = findMapInfo(mapId);
    if (!map || map->Pathfinding == 0) {
        pushMsg(kNoAutoWalkMsg);
        return;
    }
    // Hyphens join the link's fields: on map 12 at 30, 45 the middle reads 12-30-45-name-help. The
    // name is escaped because it sits inside markup, which its own characters could break;
    // set_szname below takes it unescaped.
    const std::string text = "</AEmot_Action/52A/></P" + std::to_string(mapId) + "-" +
                             std::to_string(role->LogicPos->x) + "-" +
                             std::to_string(role->LogicPos->y) + "-" +
                             RichText_Escape(role->Name) + "-help" + "P/>" + "速来救援！";
    netData::stCretChat call;
    call.set_btchattype(kClanChannel);
    call.set_btfamilyinfoid(1);
    call.set_szname(Return_ASC(role->Name));
    call.set_dwsrconlyid(1);
    call.set_sztargetname("");
    call.set_dwdestonlyid(1);
    call.set_szchatmsg(Return_ASC(text));
    call.set_dwsendtime(0);
    call.set_btviplv(0);
    call.set_btline(0);
    call.set_btguider(0);
    call.set_btisfriend(0);
    send_msg(make_cmd(2, kChatCmd), call);
    // The cooldown starts only after the message is sent, so a tap refused above costs nothing.
    // The wipe shows the wait; switching touch off is what blocks another tap.
    FUN_Shader_CD(button, kHelpCooldownSeconds, kHelpCooldownSeconds);
    button->setTouchEnabled(false);
    // The timer gets a handle, not the pointer: the HUD can be torn down within the 30 s, and then
    // the cast yields null and nothing is touched.
    const engine::NodeHandle handle(button);
    Timer_Create(
        [handle] {
            if (auto* b = dynamic_cast<engine::Widget*>(handle.get())) b->setTouchEnabled(true);
            return false;
        },
        kHelpCooldownSeconds, 0.0, std::string("求救の冷却"));
}

void bindTournamentButtons() {
    bindHudTap(hudtag::kTournament, tapTournamentButton);
    bindHudTap(hudtag::kClanHelp, tapHelpButton);
    bindHudTap(hudtag::kBattleServer, Send_Msg_2_165);
}

void loadTournamentModule() { registerHandler("CallBack_2_165", CallBack_2_165); }

// Forgets the caption node as well, so the next caption is laid even if its markup is unchanged.
void resetTournament() { state() = State{}; }

}  // namespace client
