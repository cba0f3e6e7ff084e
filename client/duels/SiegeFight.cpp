/*
 * Shows a running siege on two overlays, a fight HUD and a kill ranking, both drawn from one
 * static state. A 7-40 message replaces the fight record and a 7-42 the ranking; each then opens
 * its overlay, or marks it for a redraw if it is open. The HUD's update restarts a one second
 * timer that counts on in the stored record itself, so the times on screen between two messages
 * are local arithmetic. The record has to be stored before the HUD opens, because opening draws
 * from it at once.
 */
#include "client/duels/SiegeFight.h"

#include <algorithm>
#include <memory>

#include "about_fight_2.pb.h"
#include "client/clan/ClanScreens.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/DuelsScreenSlots.h"
#include "client/duels/SiegeMain.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimerSeconds.h"
#include "client/hud/HudCalls.h"
#include "client/kit/RichText.h"
#include "client/quests/QuestHud.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

using namespace siege_fight;

// A full slide takes 17 firings: 16 steps of 20 cover 320, and the 17th would reach 340, so the
// panel is set to 324 exactly.
constexpr float kSlideStep = 20, kSlideOut = 324;
// Fading out takes 30 firings (255 / 8.5). Fading in lowers a value from 2 to 1 by 0.03, which
// takes 34, the last one clamped.
constexpr double kFadeOutStep = 8.5, kFadeInStep = 0.03;

ScreenSlot& hudPage() { return duelsScreen("群雄争霸03"); }
ScreenSlot& rankPage() { return duelsScreen("群雄争霸02"); }

std::vector<WCZB_RankPlace> vacantPlaces() {
    std::vector<WCZB_RankPlace> out;
    for (int i = 1; i <= 3; ++i) out.push_back({i, 0, kSiegeVacant});
    return out;
}

struct FightState {
    bool fighting = false;
    WCZB_Fight fight;
    std::vector<WCZB_RankPlace> places = vacantPlaces();
    bool panelShown = true;
    bool rankShown = true;
    // The panel's x in the layout, read at opening; both ends of the slide are measured from it.
    float panelX = 0;
    int countdown = 0;
    // The part of a second the countdown's firings handed over beyond whole seconds.
    double countdownCarry = 0;
    int slide = 0;
};
FightState& state() {
    static FightState s;
    return s;
}

// A label centred on x.
void centreOn(engine::Node* node, float x) {
    if (!node) return;
    if (auto* label = dynamic_cast<engine::Text*>(node)) {
        label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    }
    node->setAnchorPoint({0.5f, node->getAnchorPoint().y});
    node->setPositionX(x);
}

void setHudLabel(int tag, const std::string& text) {
    if (auto* label = hudPage().need<engine::Text>(tag)) label->setString(text);
}

void drawTimes() {
    const WCZB_Fight& f = state().fight;
    setHudLabel(kOwnTime, Return_BigTime_All(static_cast<double>(f.OwnTime)));
    // The time still to win is derived: WinTime 900 with OwnTime 870 shows 30 seconds, and once
    // OwnTime passes WinTime it stays at zero.
    setHudLabel(kWinTime, Return_BigTime_All(static_cast<double>(std::max<int64_t>(0, f.WinTime - f.OwnTime))));
    centreOn(hudPage().find(kWinTime), 104);
    setHudLabel(kEndTime, Return_BigTime_All(static_cast<double>(f.EndTime)));
    if (engine::Node* stay = hudPage().need(kStayTime)) {
        MMR_EditRichText_Plus(stay, "/h" + Return_BigTime_All(static_cast<double>(f.StayTime)), "", 0,
                              stay->getContentSize().height, 300);
    }
}

// One firing of the 1 s countdown: the whole seconds passed, so the times keep time at any
// frame rate.
void countdownTick(double seconds) {
    WCZB_Fight& f = state().fight;
    const int64_t passed = takeWholeSeconds(state().countdownCarry, seconds);
    // Without a holder clan EndTime and OwnTime are forced to 0, while StayTime counts on
    // regardless.
    const bool holder = !f.ClanName.empty();
    f.StayTime += passed;
    f.EndTime = holder ? f.EndTime - passed : 0;
    f.OwnTime = holder ? f.OwnTime + passed : 0;
    drawTimes();
}

// The holder label fades out, takes the new name and fades in.
void fadeToHolder() {
    auto opacity = std::make_shared<double>(255);
    hudPage().timer(
        [opacity] {
            // The label is looked up anew at each firing; if it has gone, returning false ends the
            // timer before anything touches it.
            auto* label = hudPage().find<engine::Text>(kHolder);
            if (!label) return false;
            *opacity = std::max(0.0, *opacity - kFadeOutStep);
            label->setOpacity(static_cast<int>(*opacity));
            if (*opacity > 0) return true;
            // The name is read from the state only now, at zero opacity, so a record that came in
            // during the fade out supplies the text.
            label->setString(state().fight.ClanName);
            auto s = std::make_shared<double>(2);
            hudPage().timer(
                [s] {
                    auto* l = hudPage().find<engine::Text>(kHolder);
                    if (!l) return false;
                    *s = std::max(1.0, *s - kFadeInStep);
                    // As s falls from 2 to 1 the opacity rises from 0 to 255; a value of 1.5 would
                    // give 127.
                    l->setOpacity(static_cast<int>(255 * (2 - *s)));
                    return *s > 1;
                },
                "由大变小", ScreenSlot::TimerEnd::NextTick);
            return false;
        },
        "变淡", ScreenSlot::TimerEnd::NextTick);
}

void slidePanel() {
    FightState& st = state();
    // A tap during a slide drops the old timer first, and the new one goes on from where the panel
    // stands, so that two timers don't move it at once.
    hudPage().deleteTimer(st.slide);
    st.slide = hudPage().timer(
        [] {
            engine::Node* panel = hudPage().find(kPanel);
            if (!panel) return false;
            const FightState& s = state();
            if (!s.panelShown) {
                panel->setPositionX(panel->getPositionX() + kSlideStep);
                if (panel->getPositionX() <= s.panelX + kSlideOut) return true;
                panel->setPositionX(s.panelX + kSlideOut);
            } else {
                panel->setPositionX(panel->getPositionX() - kSlideStep);
                // The last step back overshoots too: from 324 the 17th step lands 16 short of
                // panelX, and the panel is then set to panelX itself.
                if (panel->getPositionX() >= s.panelX) return true;
                panel->setPositionX(s.panelX);
            }
            state().slide = 0;
            return false;
        },
        "伸缩栏", ScreenSlot::TimerEnd::NextTick);
}

void drawRankBody() {
    if (engine::Node* body = rankPage().need(kRankBody)) body->setVisible(state().rankShown);
}

}  // namespace

const WCZB_Fight& siegeFight() { return state().fight; }
const std::vector<WCZB_RankPlace>& siegeRankPlaces() { return state().places; }
bool siegePanelShown() { return state().panelShown; }
bool siegeRankShown() { return state().rankShown; }

bool is_ON_WCZB() { return state().fighting; }
void setWCZBFighting(bool open) { state().fighting = open; }

engine::Node* UI_WCZB_Fighting() {
    if (hudPage().isOpen()) return nullptr;
    engine::Layout* root = hudPage().open("the siege fight HUD does not open");
    if (!root) return nullptr;
    // Must run before any slide, because a shifted x would become the panel's new resting place.
    if (engine::Node* panel = hudPage().need(kPanel)) state().panelX = panel->getPositionX();
    hudPage().onTap(kFold, [] {
        state().panelShown = !state().panelShown;
        slidePanel();
    });
    hudPage().onTap(kQuit, [] {
        PushUI(UI_JiaZu_SURE(kSiegeQuitQuestion,
                             [] { send_msg(make_cmd(7, 41), netData::stRefreshTopPlayerKillInfo()); }));
    });
    SetVisibleUI_UI_Mission_List(false);
    setWCZBFighting(true);
    InitUI_WCZB_Fighting();
    return root;
}

void InitUI_WCZB_Fighting() { UpdateUI_WCZB_Fighting(); }

void UpdateUI_WCZB_Fighting() {
    FightState& st = state();
    // The old countdown goes first, along with its carried fraction, so that the new record is
    // counted by one timer and from a whole second.
    hudPage().deleteTimer(st.countdown);
    st.countdown = 0;
    st.countdownCarry = 0;
    // A redraw marked earlier can run after the HUD has closed, and must not start a timer then.
    if (!hudPage().isOpen()) return;
    if (auto* holder = hudPage().need<engine::Text>(kHolder)) {
        if (st.fight.ClanName.empty()) {
            holder->setString(kSiegeVacant);
            holder->setOpacity(255);
        } else if (st.fight.ClanName != holder->getString()) {
            fadeToHolder();
        }
    }
    setHudLabel(kGuards, std::to_string(st.fight.GuardNum));
    // The times are not drawn here; the countdown's firings do it through drawTimes.
    st.countdown = hudPage().timer(countdownTick, 1.0, std::nullopt, "倒计时", ScreenSlot::TimerEnd::NextTick);
}

void CloseUI_WCZB_Fighting() {
    // Both ids belong to this opening; once cleared, they can't be passed to deleteTimer during
    // the next one.
    state().countdown = 0;
    state().slide = 0;
    hudPage().close();
    if (Actor_Data* me = Player_GetPlayers()) me->Last_ClanName = std::string();
    setWCZBFighting(false);
}
void SetVisibleUI_WCZB_Fighting(bool visible) { hudPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_WCZB_Fighting() { return hudPage().visible(); }

engine::Node* UI_WCZB_FightRank() {
    if (rankPage().isOpen()) return nullptr;
    engine::Layout* root = rankPage().open("the siege kill ranking does not open");
    if (!root) return nullptr;
    rankPage().onTap(kRankFold, [] {
        state().rankShown = !state().rankShown;
        drawRankBody();
    });
    InitUI_WCZB_FightRank();
    return root;
}

void InitUI_WCZB_FightRank() { UpdateUI_WCZB_FightRank(); }

void UpdateUI_WCZB_FightRank() {
    const std::vector<WCZB_RankPlace>& places = state().places;
    for (int i = 0; i < 3; ++i) {
        const WCZB_RankPlace place = i < static_cast<int>(places.size()) ? places[i] : WCZB_RankPlace{i + 1, 0, kSiegeVacant};
        centreOn(rankPage().need(kRankMark[i]), 49);
        if (auto* name = rankPage().need<engine::Text>(kRankName[i])) name->setString(place.Name);
        centreOn(rankPage().find(kRankName[i]), 159);
        if (auto* kills = rankPage().need<engine::Text>(kRankKills[i])) kills->setString(std::to_string(place.KillNum));
        centreOn(rankPage().find(kRankKills[i]), 276);
    }
}

void CloseUI_WCZB_FightRank() { rankPage().close(); }
void SetVisibleUI_WCZB_FightRank(bool visible) { rankPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_WCZB_FightRank() { return rankPage().visible(); }

void CallBack_7_40(const netData::stFreshSiegeInfoToClient& msg) {
    // The initialiser follows the field order of WCZB_Fight; the first six are all int64_t, so
    // swapping two would still compile and show wrong values.
    state().fight = {msg.zone(),    msg.owntime(), msg.guardnum(),
                     msg.endtime(), msg.staytime(), msg.wintime(), Return_UTF8_Name(msg.clanname())};
    if (!hudPage().isOpen()) {
        PushUI_BindMap(UI_WCZB_Fighting());
    } else {
        // Once a frame from the last record: a burst restarts the countdown and starts the
        // holder's fade once, not once a message.
        markScreenChanged("UpdateUI_WCZB_Fighting", UpdateUI_WCZB_Fighting);
    }
}

void CallBack_7_42(const netData::stRefreshTopPlayerKillInfo& msg) {
    // Starting from three vacant rows, a message with two entries leaves the third vacant, and one
    // with five replaces all three and appends two that the ranking doesn't draw. Rows follow the
    // message order, not RankId.
    std::vector<WCZB_RankPlace> places = vacantPlaces();
    for (int i = 0; i < msg.infos_size(); ++i) {
        const auto& in = msg.infos(i);
        WCZB_RankPlace p{in.rankid(), in.killnum(), Return_UTF8_Name(in.name())};
        if (i < 3) {
            places[i] = std::move(p);
        } else {
            places.push_back(std::move(p));
        }
    }
    state().places = std::move(places);
    if (!rankPage().isOpen()) {
        PushUI(UI_WCZB_FightRank());
    } else {
        markScreenChanged("UpdateUI_WCZB_FightRank", UpdateUI_WCZB_FightRank);
    }
}

void registerSiegeFightHandlers() {
    registerHandler("CallBack_7_40", CallBack_7_40);
    registerHandler("CallBack_7_42", CallBack_7_42);
}

// Replaces the whole state, timer ids and fold flags included, but closes no screen.
void resetSiegeFight() { state() = FightState(); }

}  // namespace client
