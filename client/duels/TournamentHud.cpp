/*
 * Shows the HUD of the tournament map with its countdown to the next bout, and the knockout prompt
 * that opens shortly before that bout. A scoreboard reaches UpdateUI_Tournaments_MainUI, which
 * rewrites the texts and replaces the running timer with one that owns a copy of that scoreboard.
 * The timer's firings lower the copy's time, redraw the label and may open the prompt from the
 * same data. Updates are ignored until UI_Tournaments_MainUI has opened the page. The stored match
 * and race types, not the scoreboard's, decide between point and knockout behaviour.
 */
#include "client/duels/TournamentHud.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "about_battleserver.pb.h"
#include "client/duels/DuelCalls.h"
#include "client/duels/DuelScreens.h"
#include "client/duels/DuelText.h"
#include "client/duels/TournamentCalls.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimerSeconds.h"
#include "client/hud/HudCalls.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/world/Actors.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "duels";
constexpr float kHudWrap = 206;
constexpr int kPromptAt = 5;
constexpr float kBoutRaise = 5;

ScreenSlot& hudPage() {
    static ScreenSlot slot("武道会11",
                           {.logTag = kTag,
                            .missing = SlotMissingLine::isMissing("tournament HUD widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& promptPage() {
    static ScreenSlot slot("武道会13",
                           {.logTag = kTag,
                            .missing = SlotMissingLine::isMissing("knockout prompt widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

// Holds the id of the running countdown timer, so that a new scoreboard can remove the old timer
// before it starts its own.
struct Hud {
    int countdown = 0;
};
Hud& hud() {
    static Hud h;
    return h;
}

bool tournamentStage() {
    const int64_t m = Return_TournamentsMatchTime();
    return m == EMT_GORUP || m == EMT_PEAK;
}
// This and pointBoutState are not opposites: outside match types 2 and 3 both are false. Code that
// tests for "not a point bout" therefore also runs when no knockout is on.
bool knockoutState() { return tournamentStage() && Return_TournamentsRaceType() > ERT_HEATS; }
bool pointBoutState() { return tournamentStage() && Return_TournamentsRaceType() == ERT_HEATS; }

void hudText(int tag, const std::string& text) {
    MMR_EditRichText_Plus(hudPage().need(tag), text, "", std::nullopt, std::nullopt, kHudWrap);
}
void nextBout(const std::string& time) {
    hudText(kTourHudNext, duelFontRun(1, g_rich_color.Yellow, 22, "下局比赛: ") +
                              duelFontRun(1, g_rich_color.Green, 22, time));
}

// The running countdown: the scoreboard it was given, whose Time it counts down, and the
// part of a second its timer has handed over without making a whole one.
struct Countdown {
    netData::stSendPointPKInfo board;
    double carry = 0;
};

// One firing of the countdown: takes the whole seconds the timer handed over; false ends it.
bool tick(Countdown& c, double seconds) {
    if (!hudPage().isOpen()) return false;
    netData::stSendPointPKInfo& s = c.board;
    // The old value is kept because the prompt depends on crossing a threshold, not on the new
    // value alone.
    const int64_t before = s.time();
    // A count already at the floor of its 32 bits stays there, past zero.
    const int64_t after = std::max<int64_t>(before - takeWholeSeconds(c.carry, seconds),
                                            std::numeric_limits<int32_t>::min());
    s.set_time(static_cast<int32_t>(after));
    // Two wins for either side settle a knockout match, so no next bout is announced: the label is
    // hidden, the prompt is not opened, and the timer just runs on until its time is used up.
    const bool decided = !pointBoutState() && (s.mytimes() == 2 || s.othertimes() == 2);
    if (decided) {
        if (engine::Node* label = hudPage().find(kTourHudNext)) label->setVisible(false);
        return s.time() > 0;
    }
    // A firing that hands over more than a second may step past 5: the prompt opens on the
    // firing that brings the count from above 5 to 5 or below.
    if (!pointBoutState() && before > kPromptAt && s.time() <= kPromptAt) {
        PushUI(UI_Tournament_TaoTaiMatch(s));
    }
    if (s.time() <= 0) {
        nextBout("0分0秒");
        return false;
    }
    nextBout(Return_BigTime_All(s.time()));
    return true;
}

}  // namespace

engine::Node* UI_Tournaments_MainUI() {
    if (hudPage().isOpen()) return nullptr;
    // The query goes out before the page is opened, so it is sent even if the layout fails to
    // open, but not again while the HUD is already open.
    SendMsg_30_20();
    engine::Layout* root = hudPage().open("the tournament HUD does not open");
    if (!root) return nullptr;
    hudPage().onTap(kTourHudLeave, Send_Msg_2_166);
    hudPage().onTap(kTourHudBracket, [] {
        // The peak is asked for as area 0, after the shown match type has been switched to it. In
        // other stages the player's own area is asked for.
        if (Return_TournamentsMatchTime() == EMT_PEAK) {
            setCurMatchType(EMT_PEAK);
            SendMsg_30_4(0);
        } else {
            SendMsg_30_4(Return_TournamentsRaceArea());
        }
    });
    return root;
}

void UpdateUI_Tournaments_MainUI(const netData::stSendPointPKInfo& scoreboard) {
    if (!hudPage().isOpen()) return;
    hudText(kTourHudStage, duelFontRun(1, g_rich_color.Yellow, 22, "比赛阶段: ") +
                               duelFontRun(1, g_rich_color.Green, 22,
                                           Return_TournamentsRaceString(scoreboard.racetype())));
    // The stored race type is tested here; CallBack_30_21 has already set it from the same
    // scoreboard. A knockout shows the bouts won by each side, anything else the points.
    if (knockoutState())
        hudText(kTourHudScore, duelFontRun(1, g_rich_color.Yellow, 22,
                                           "当前比分: " + std::to_string(scoreboard.mytimes()) +
                                               "/" + std::to_string(scoreboard.othertimes())));
    else
        hudText(kTourHudScore, duelFontRun(1, g_rich_color.Yellow, 22,
                                           "当前积分: " + std::to_string(scoreboard.point())));
    if (engine::Node* next = hudPage().need(kTourHudNext)) {
        next->setVisible(scoreboard.time() > 0);
        nextBout(Return_BigTime_All(scoreboard.time()));
    }
    // The previous countdown has to go first, or two timers would write different times into the
    // same label.
    hudPage().deleteTimer(hud().countdown);
    // The countdown is shared so that copies of the callback work on one count and one carried
    // fraction. It holds its own scoreboard because the timer outlives the reference passed in.
    auto c = std::make_shared<Countdown>(Countdown{scoreboard});
    hud().countdown = hudPage().timer([c](double seconds) { return tick(*c, seconds); }, 1.0,
                                      std::nullopt, "武道会倒计时",
                                      ScreenSlot::TimerEnd::NextTick);
}

void CloseUI_Tournaments_MainUI() {
    hudPage().close();
    // The id belongs to the page just closed, so it is forgotten and a later update cannot use it
    // on a newly opened page.
    hud().countdown = 0;
}
void InitUI_Tournaments_MainUI() {}
void SetVisibleUI_Tournaments_MainUI(bool visible) { hudPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournaments_MainUI() { return hudPage().visible(); }

engine::Node* UI_Tournament_TaoTaiMatch(const netData::stSendPointPKInfo& s) {
    if (promptPage().isOpen()) return nullptr;
    engine::Layout* root = promptPage().open("the knockout prompt does not open");
    if (!root) return nullptr;
    promptPage().onTap(kTaoTaiClose, CloseUI_Tournament_TaoTaiMatch);
    promptPage().onTap(kTaoTaiOk, CloseUI_Tournament_TaoTaiMatch);
    static constexpr const char* kTitles[] = {"res/UIEditor/zerarurezudare/leitai/xs_22_2.png",
                                              "res/UIEditor/zerarurezudare/leitai/xs_22_3.png",
                                              "res/UIEditor/zerarurezudare/leitai/xs_22_4.png",
                                              "res/UIEditor/zerarurezudare/leitai/xs_22_5.png"};
    // The titles start at the round of 16: race type 2 takes index 0 and race type 5 index 3.
    // Outside that range the layout's own picture stays.
    if (s.racetype() >= ERT_TOP16 && s.racetype() <= ERT_FINAL) {
        if (auto* title = promptPage().need<engine::ImageView>(kTaoTaiTitle))
            title->loadTexture(kTitles[s.racetype() - ERT_TOP16]);
    }
    if (engine::Node* bout = promptPage().need(kTaoTaiBout)) {
        MMR_EditRichText_Plus(
            bout,
            duelFontRun(1, g_rich_color.PaleGold, 24,
                        std::to_string(int64_t{s.mytimes()} + s.othertimes() + 1)),
            "居中", std::nullopt, std::nullopt, 40);
        // The shift is relative to the current position, so it must run once per opening;
        // repeating it would move the number up further.
        bout->setPositionY(bout->getPositionY() + kBoutRaise);
    }
    const std::string myName = tournamentMainRoleName();
    // Names are chosen by players, so they are escaped before they join the rich text; otherwise
    // characters in a name could be read as markup.
    MMR_EditRichText_Plus(promptPage().need(kTaoTaiMyName),
                          duelFontRun(1, g_rich_color.Yellow, 24, RichText_Escape(myName)), "居中",
                          std::nullopt, std::nullopt, 250);
    MMR_EditRichText_Plus(
        promptPage().need(kTaoTaiOtherName),
        duelFontRun(1, g_rich_color.Yellow, 24, RichText_Escape(Return_UTF8_Name(s.othername()))),
        "居中", std::nullopt, std::nullopt, 250);
    return root;
}

void CloseUI_Tournament_TaoTaiMatch() { promptPage().close(); }
void SetVisibleUI_Tournament_TaoTaiMatch(bool visible) { promptPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_Tournament_TaoTaiMatch() { return promptPage().visible(); }
void UpdateUI_Tournament_TaoTaiMatch() {}

// Forgets the timer id without closing either page or stopping a timer.
void resetTournamentHud() { hud() = Hud(); }

}  // namespace client
