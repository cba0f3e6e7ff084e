/*
 * Runs the battle panel of the world activities: a countdown with a monster count, a boss notice,
 * an exit button and, for two activities, a ranking that can be folded away. Time and ranking
 * messages are stored in one BattleState and drawn once at the frame's redraw, so a burst costs a
 * single draw; the monster count is written at once. The activity kind is set when the panel opens
 * and cleared when it closes, and it decides whether rankings are accepted and what the exit
 * prompt says. After a time message a repeating timer carries the countdown on locally.
 */
#include "client/activities/WorldBattle.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "about_fight_2.pb.h"
#include "client/activities/ActivityCalls.h"
#include "client/activities/ActivityMsg.h"
#include "client/activities/ActivityScreens.h"
#include "client/activities/DayActivities.h"
#include "client/activities/NextWave.h"
#include "client/clan/ClanScreens.h"
#include "client/duels/DuelScreens.h"
#include "client/effects/Animation.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/QuestHud.h"
#include "client/world/GameScene.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "activities";
constexpr const char* kSecondImage = "res/UIEditor/zerarurezudare/mission/ym_09_2.png";
// In seconds. The notice counts the boss in over the first 30 of 900 seconds, that is while more
// than 870 are left.
constexpr double kEventLength = 900, kBossDelay = 30;
constexpr float kToggleSeconds = 0.1f;
// Far larger than the ranking panel, so that taps well outside the panel still land on the layer.
constexpr float kCatchSize = 10000;
constexpr int kCatchZ = 5;
constexpr float kRowWidth = 320, kRowHeight = 23;
constexpr float kBossWidth = 400;

ScreenSlot& panel() {
    static ScreenSlot slot(kActBattleLayout, {.logTag = kTag,
                                               .missing = SlotMissingLine::isMissing("battle panel widget"),
                                               .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

struct BattleState {
    // 0 while the panel is closed, which is not a ranked kind, so a late ranking is dropped.
    int kind = 0;
    // 0 stands for no running timer; each place that ends the timer for good sets it back.
    int countdownTimer = 0;
    double secondsLeft = 0;
    engine::NodeHandle catchLayer;
    // The last ranking of the frame, drawn once at the frame's redraw; none while no ranking
    // waits (the panel closed since it came).
    std::optional<ActBattle_RankData> ranking;
};
BattleState& state() {
    static BattleState s;
    return s;
}

// The kinds that have a ranking. kMonCity shares the panel's frame but has none, so its toggle and
// ranking stay hidden.
bool rankedKind(int kind) {
    return kind == static_cast<int>(ActivityCategory::kJSBattle) ||
           kind == static_cast<int>(ActivityCategory::kDemonTurtoil);
}
bool onBossMap() { return GameScene_GetNowMapID() == kBossMap; }

// A tag the layout lacks is passed over.
void show(int tag, bool on) {
    if (engine::Node* n = panel().find(tag)) n->setVisible(on);
}

void removeCatchLayer() {
    if (engine::Node* layer = state().catchLayer.get()) layer->removeFromParent();
    state().catchLayer = {};
}

// Declared ahead because the catch layer's tap handler calls it, while hideRanking in turn removes
// that layer.
void hideRanking();

// Puts an invisible touch layer on the ranking panel so that a tap on it folds the ranking away.
// An earlier layer is removed first, so there is one at most.
void addCatchLayer(engine::Node* rankPanel) {
    removeCatchLayer();
    engine::Ref<engine::Layout> layer = engine::Layout::create({kCatchSize, kCatchSize});
    layer->setName("maskLayer");
    layer->setTouchEnabled(true);
    // Moved back by half its size on both axes, so it reaches 5000 units to each side of the
    // panel's origin.
    layer->setPosition(-kCatchSize / 2, -kCatchSize / 2);
    ScreenSlot::bindTap(layer.get(), [] {
        if (engine::Node* p = panel().find(kBattleRankPanel); p && p->isVisible()) hideRanking();
    });
    // As a child of the ranking panel the layer shrinks and disappears together with it.
    rankPanel->addChild(layer.get(), kCatchZ);
    state().catchLayer = engine::NodeHandle(layer.get());
}

void showRanking() {
    engine::Node* p = panel().find(kBattleRankPanel);
    if (!p) return;
    // A fold still under way must be stopped here, or its last step would hide the panel again
    // just after it was shown. The scale then grows from wherever the fold had got to.
    engine::stopAllActions(p);
    p->setVisible(true);
    addCatchLayer(p);
    engine::runAction(p, engine::ScaleTo(kToggleSeconds, 1.0f));
}

// The panel turns invisible and loses its catch layer only after the shrink has ended. So when the
// tap came from that layer, the layer isn't removed inside its own tap handler.
void hideRanking() {
    engine::Node* p = panel().find(kBattleRankPanel);
    if (!p) return;
    engine::stopAllActions(p);
    engine::runAction(p, engine::Sequence({engine::ScaleTo(kToggleSeconds, 0.0f), engine::CallFuncN([](engine::Node* n) {
                                               n->setVisible(false);
                                               removeCatchLayer();
                                           })}));
}

void toggleRanking() {
    engine::Node* p = panel().find(kBattleRankPanel);
    // The panel counts as visible until the shrink is over, so a tap during those 0.1 seconds
    // starts the fold again from the current scale and doesn't reopen it.
    if (p && p->isVisible()) {
        hideRanking();
    } else {
        showRanking();
    }
}

// With 880 seconds left, 20 have passed and the notice says 10; at 870 left the difference reaches
// 30 and both notice and backing are hidden.
void drawBossNotice(double secondsLeft) {
    const double elapsed = kEventLength - secondsLeft;
    if (elapsed < kBossDelay) {
        show(kBattleBossNotice, true);
        show(kBattleBossBacking, true);
        if (engine::Node* notice = panel().find(kBattleBossNotice)) {
            // Rounded up so that the last part of a second still reads 1; the text never shows 0,
            // since this branch needs some time to remain.
            const int64_t wait = static_cast<int64_t>(std::ceil(kBossDelay - elapsed));
            const std::string text = "</F0,20,255-255-255-255,noneF/>Boss将在</F0,20," + std::string(g_rich_color.Red) +
                                     ",noneF/>" + std::to_string(wait) + "</F0,20,255-255-255-255,noneF/>秒后出现";
            MMR_EditRichText_Plus(notice, text, "居中", 0, notice->getContentSize().height, kBossWidth);
        }
    } else {
        show(kBattleBossNotice, false);
        show(kBattleBossBacking, false);
    }
}

void drawCountdown() {
    if (auto* label = panel().find<engine::Text>(kBattleCountdown)) {
        // The last firing can take the time below zero, so it is clamped before it is turned into
        // text. Fractions are cut off: 59.8 shows as 59.
        label->setString(Return_BigTime_All(std::floor(std::max(0.0, state().secondsLeft))));
    }
}

// Builds both the heading line and the player lines. The outer item has a fixed size, so the list
// keeps its spacing even when the row layout can't be loaded and an empty item is returned.
engine::Ref<engine::Widget> rankRow(const std::string& place, const std::string& name, const std::string& value,
                                    engine::Color3B colour) {
    engine::Ref<engine::Layout> item = engine::Layout::create({kRowWidth, kRowHeight});
    engine::Ref<engine::Layout> row = LoadUI(kActBattleRowLayout);
    if (!row) return item;
    item->addChild(row.get());
    // The cells point at the caller's strings, which is enough because they are used only within
    // this call.
    const std::pair<int, const std::string*> cells[] = {
        {kBattleRowRank, &place}, {kBattleRowName, &name}, {kBattleRowValue, &value}};
    for (const auto& [tag, text] : cells) {
        if (auto* label = dynamic_cast<engine::Text*>(FindWidByTag(row.get(), tag))) {
            label->setString(*text);
            label->setColor(colour);
            label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        }
    }
    return item;
}

// The last ranking, drawn at the frame (a burst of rankings clears and fills the list once).
void drawRanking() {
    BattleState& st = state();
    if (!st.ranking) return;
    // Taken out of the state before the checks below, so a ranking that can't be drawn is dropped
    // and doesn't wait for a later redraw.
    const ActBattle_RankData rankData = std::move(*st.ranking);
    st.ranking.reset();
    const int kind = st.kind;
    if (!panel().isOpen() || !rankedKind(kind)) return;
    const bool stones = kind == static_cast<int>(ActivityCategory::kJSBattle);
    auto* list = panel().find<engine::ListView>(kBattleRankList);
    // Cleared before filling, since each ranking replaces the whole list, heading included.
    if (list) list->removeAllItems();
    // A player without a rank reads as unranked in kJSBattle; in the other ranked kind the place
    // is left blank.
    std::string place = rankData.myRankNo ? std::to_string(*rankData.myRankNo) : (stones ? "未入榜" : "");
    if (auto* own = panel().find<engine::Text>(kBattleOwnPlace)) own->setString("当前排名：" + place);
    if (auto* own = panel().find<engine::Text>(kBattleOwnValue)) {
        own->setString(std::string(stones ? "本次活动积分：" : "积累伤害：") + std::to_string(rankData.myInfo.damage));
    }
    // The player's own place and value are already written by now, so they appear even when the
    // list widget is missing.
    if (!list) return;
    list->pushBackCustomItem(rankRow("排名", "玩家名称", stones ? "积分" : "积累伤害", g_color.PaleGold).get());
    for (size_t i = 0; i < rankData.playersInfo.size(); ++i) {
        const int64_t rank = static_cast<int64_t>(i) + 1;
        const ActBattle_RankLine& line = rankData.playersInfo[i];
        // The player's own line is found by rank, not by name: rank 3 highlights index 2. If the
        // rank lies beyond the lines kept, no line is highlighted.
        const bool mine = rankData.myRankNo && *rankData.myRankNo == rank;
        list->pushBackCustomItem(rankRow(std::to_string(rank), line.szName, std::to_string(line.damage),
                                         mine ? g_color.BightOrange : g_color.PaleGold)
                                     .get());
    }
}

// The countdown from the frame's last time message: the boss notice and the label drawn, and a
// 1 s timer that takes off the seconds each firing hands over.
void restartCountdown() {
    if (!panel().isOpen()) return;
    BattleState& s = state();
    if (onBossMap()) drawBossNotice(s.secondsLeft);
    drawCountdown();
    // Ends a timer that may still be running, so that two don't count the same time down.
    Timer_Delete(s.countdownTimer);
    s.countdownTimer = Timer_Create(
        [](double elapsed) {
            BattleState& b = state();
            // The timer ends itself at the first firing that finds the panel closed.
            if (!panel().isOpen()) {
                b.countdownTimer = 0;
                return false;
            }
            // The seconds handed over are subtracted, not a fixed 1, so a late firing doesn't make
            // the countdown lag: 10 left and 2.5 elapsed gives 7.5, shown as 7.
            b.secondsLeft -= elapsed;
            drawCountdown();
            if (onBossMap()) drawBossNotice(b.secondsLeft);
            if (b.secondsLeft > 0) return true;
            b.countdownTimer = 0;
            return false;
        },
        1.0, std::nullopt, "活动倒计时");
}

void leave() {
    sendActMsg_QueryDayActivityQuit();
    CloseUI_ActBattleView();
}

// The arena and the 王城争霸 event are asked about first and have prompts of their own; only when
// neither is on does the panel's kind choose the text.
void exitButton() {
    if (GetUI_LeiTai_Battle_State()) {
        PushUI(UI_LeiTai_Giveup());
        return;
    }
    if (is_ON_WCZB()) {
        // Confirming here sends 7-41 only; this callback doesn't close the panel, unlike leave.
        PushUI(UI_JiaZu_SURE("确认退出【王城争霸】活动？",
                             [] { send_msg(make_cmd(7, 41), netData::stRefreshTopPlayerKillInfo()); }));
        return;
    }
    std::string text;
    switch (state().kind) {
        case static_cast<int>(ActivityCategory::kDemonTurtoil): text = "确认退出【妖魔动荡】活动？"; break;
        case static_cast<int>(ActivityCategory::kMonCity): text = "确认退出【妖兽入侵】活动？"; break;
        case static_cast<int>(ActivityCategory::kJSBattle): text = "确认退出【精石争夺战】活动？"; break;
        default: break;
    }
    PushUI(UI_FuBen_Trips(text, leave, nullptr));
}

}  // namespace

engine::Node* UI_ActBattleView(int category) {
    // Closing first clears the old kind, ranking and catch layer, so opening twice doesn't mix two
    // activities.
    CloseUI_ActBattleView();
    engine::Node* root = panel().open("the world-battle panel does not open");
    if (!root) return nullptr;
    BattleState& s = state();
    show(kBattleFrame, false);
    const bool bossMap = onBossMap();
    show(kBattleBossNotice, bossMap);
    show(kBattleBossBacking, bossMap);
    const bool framed = category == static_cast<int>(ActivityCategory::kJSBattle) ||
                        category == static_cast<int>(ActivityCategory::kMonCity) ||
                        category == static_cast<int>(ActivityCategory::kDemonTurtoil);
    show(kBattleFrame, framed);
    // Set after the close above, which zeroes it. UpdateUI_ActBattleView ignores rankings until a
    // ranked kind stands here.
    s.kind = category;
    show(kBattleRankPanel, false);
    show(kBattleToggle, false);
    // Moves the anchor to the bottom right corner so that folding shrinks the panel into it. The
    // position is shifted to match, so the panel doesn't jump: 200 by 100 at (300, 200) with a
    // centred anchor becomes (400, 150).
    if (engine::Node* rank = panel().find(kBattleRankPanel)) {
        const engine::Size size = rank->getContentSize();
        const engine::Vec2 anchor = rank->getAnchorPoint();
        rank->setAnchorPoint({1, 0});
        rank->setPosition(rank->getPositionX() + (1 - anchor.x) * size.width,
                          rank->getPositionY() - anchor.y * size.height);
    }
    if (engine::Node* exit = panel().find(kBattleExit)) {
        if (engine::Ref<engine::Layout> door = loadAnimation_Plus("Effect_Action/door", 0.5, 0.5, -1, {}, AnimationOwner(1))) {
            const engine::Size size = exit->getContentSize();
            door->setPosition(size.width / 2, size.height / 2);
            exit->addChild(door.get());
        }
    }
    if (category == static_cast<int>(ActivityCategory::kJSBattle)) {
        // The frame stays a visible node and only turns transparent; the second image is shown as
        // well.
        if (engine::Node* frame = panel().find(kBattleFrame)) frame->setOpacity(0);
        show(kBattleSecondImage, true);
        if (auto* image = panel().find<engine::ImageView>(kBattleSecondImage)) image->loadTexture(kSecondImage);
        show(kBattleMonsters, false);
    }
    // Ranked kinds start with the ranking unfolded, so the catch layer has to be added here as
    // showRanking would do it.
    if (rankedKind(category)) {
        show(kBattleToggle, true);
        show(kBattleRankPanel, true);
        if (engine::Node* rank = panel().find(kBattleRankPanel)) addCatchLayer(rank);
    }
    panel().onTap(kBattleToggle, toggleRanking);
    panel().onTap(kBattleExit, exitButton);
    InitUI_ActBattleView();
    SetVisibleUI_UI_Mission_List(false);
    return root;
}

void InitUI_ActBattleView() {}

// Stores the ranking and leaves the drawing to the redraw; a second one in the same frame
// overwrites the first. The player's own rank and figures are kept even when that rank lies
// outside the lines copied.
void UpdateUI_ActBattleView(const ActBattle_RankData& rankData) {
    if (!panel().isOpen() || !rankedKind(state().kind)) return;
    // The panel draws no more lines than kActBattleRankRows, so no more are kept for it.
    ActBattle_RankData kept{rankData.myRankNo, rankData.myInfo, {}};
    // The smaller of the two counts, so a short ranking isn't read past its end.
    const size_t rows = std::min(rankData.playersInfo.size(), kActBattleRankRows);
    kept.playersInfo.assign(rankData.playersInfo.begin(), rankData.playersInfo.begin() + static_cast<std::ptrdiff_t>(rows));
    state().ranking = std::move(kept);
    markScreenChanged("UpdateUI_ActBattleView", drawRanking);
}

void UpdateTimeMonster(int64_t secondsLeft, int64_t left, int64_t total) {
    if (!panel().isOpen()) return;
    BattleState& s = state();
    s.secondsLeft = static_cast<double>(secondsLeft);
    // The running countdown stops with the message, so it takes nothing off the new time
    // before the frame's redraw starts the next one from it.
    Timer_Delete(s.countdownTimer);
    s.countdownTimer = 0;
    markScreenChanged("UpdateTimeMonster", restartCountdown);
    // Written at once, not at the redraw, as it is a single label.
    UpdateMonster(left, total);
}

void UpdateMonster(int64_t left, int64_t total) {
    if (auto* label = panel().find<engine::Text>(kBattleMonsters)) {
        label->setString(std::to_string(left) + "/" + std::to_string(total));
    }
}

// The next-wave display is closed even if the panel isn't open. The catch layer goes before the
// panel it hangs on, and a ranking still waiting for the frame is thrown away.
void CloseUI_ActBattleView() {
    CloseUI_NextWave();
    if (!panel().isOpen()) return;
    removeCatchLayer();
    panel().close();
    state().kind = 0;
    state().ranking.reset();
}

void SetVisibleUI_ActBattleView(bool visible) { panel().setVisible(visible); }
std::optional<bool> GetVisibleUI_ActBattleView() { return panel().visible(); }
int actBattleKind() { return state().kind; }
engine::Node* actBattleCatchLayer() { return state().catchLayer.get(); }

void CallBack_28_166(const netData::stDemonTurtoilTime& msg) {
    UpdateTimeMonster(static_cast<int64_t>(msg.dwlefttime()), msg.leftnum(), msg.totalnum());
}

void CallBack_28_177(const netData::stMonCityTime& msg) {
    const int64_t left = static_cast<int64_t>(msg.dwlefttime());
    UpdateTimeMonster(left, msg.leftnum(), msg.totalnum());
    PushUI(UI_NextWave(left, static_cast<int64_t>(msg.dwnextwave())));
}

// Carries monster counts only, so the running countdown is left alone.
void CallBack_28_176(const netData::stSendActLeftMon& msg) {
    if (panel().isOpen()) UpdateMonster(msg.leftnum(), msg.totalnum());
}

void resetWorldBattle() {
    // Must come before the state is replaced, because the timer's id is lost with it.
    Timer_Delete(state().countdownTimer);
    panel().release();
    state() = BattleState{};
}

}  // namespace client
