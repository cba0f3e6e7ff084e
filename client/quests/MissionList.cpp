/*
 * Runs the quest tracker panel: it opens the layout, binds its buttons, and shows one quest in the
 * single row or several in the list. Change_Mission_UI takes a fresh copy of the total quest list
 * and picks the display by its size. The list rows are built from that copy, while the single row
 * is drawn from the first entry of the total list itself, so flags cleared while drawing are
 * cleared at the source. Collapsing and expanding run on a panel timer that shifts the widgets
 * sideways, and hints arriving meanwhile wait in the shared panel state. That state outlives
 * closing the panel and is cleared only by resetMissionList.
 */
#include "client/quests/MissionList.h"

#include <algorithm>
#include <vector>

#include "about_logic_2.pb.h"
#include "about_logic_3.pb.h"
#include "about_quest.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudCalls.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionRows.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/OfferReward.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/quests/TrackerActions.h"
#include "client/quests/TrackerAnims.h"
#include "client/world/ActorEffects.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/MapInfo.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr int kBountyFunction = 53;
constexpr float kTitleWrap = 230;
constexpr float kCountWrap = 210;
constexpr float kHintWrap = 206;
constexpr const char* kRebuildComment = "任务列表刷新延迟";
constexpr const char* kSlideComment = "任务图标伸缩";

// One run of the collapse or expand movement. A nonzero timer means a slide is under way and
// further toggles are ignored; offset is the distance covered so far and width the distance to
// cover, both measured from the remembered x values.
struct Slide {
    int timer = 0;
    double offset = 0;
    float width = 0;
    // Remembered x of the single row, the quest log button, the many-row frame and the list.
    float row = 0, log = 0, frame = 0, list = 0;
};

struct PanelState {
    bool expanded = true;
    // hintEnabled is the player's switch for the hint bubble; hintPending records that a hint has
    // arrived and has not been closed, even while the bubble can't be seen.
    bool hintEnabled = true;
    bool hintPending = false;
    // False once the main quest is drawn as level-locked; drawing it as under way sets it back.
    // The finished and special-map drawings leave it as it was.
    bool canDo = true;
    int64_t selected = -1;
    // Replaced as a whole whenever the quest list is taken again, so references to its entries
    // must not be kept across Change_Mission_UI or changeMissionUiAtFrame.
    std::vector<Mission_Track_Data> copy;
    std::array<bool, 32> config{};
    // The last visibility asked for, empty until the first request. It can differ from what is on
    // screen, since a boss room or a mask overrides it.
    std::optional<bool> shownAsked;
    Slide slide;
    MissionListScreens screens;
};

PanelState& state() {
    static PanelState s;
    return s;
}

ScreenSlot& panel() {
    static ScreenSlot slot(kMissionListLayout,
                           {.logTag = kTag,
                            .missing = SlotMissingLine::layoutHasNo(kMissionListLayout, "widget"),
                            .tap = {.enableTouch = true}});
    return slot;
}

engine::Widget* widgetOf(int tag) { return panel().find<engine::Widget>(tag); }

void show(int tag, bool shown) {
    if (engine::Node* w = panel().find(tag)) w->setVisible(shown);
}
bool shownNow(int tag) {
    // A widget that can't be found counts as not shown.
    engine::Node* w = panel().find(tag);
    return w && w->isVisible();
}
void touchable(int tag, bool on) {
    if (engine::Widget* w = widgetOf(tag)) w->setTouchEnabled(on);
}

// The rows module draws from the tracker copy, which the handlers change in place between
// rebuilds.
void rebuildList() {
    engine::Widget* list = widgetOf(kRowListTag);
    if (!list) return;
    // A list that already carries row data is cleared first, so that the new rows don't build on
    // the old ones.
    if (findListViewData(list)) Cls_MMR_ListView(list);
    MMR_ListView_Plus(list, ListView_Mission_Item, 1, ListData(state().copy), 0, 1, 0.0f,
                      panel().find(kRowScrollTag));
    setMainMissionbState(true);
}

// The single row: its able and level-locked states.
void Mission_Cando_UI() {
    // Undoes Mission_Nodo_UI. It runs before every redraw of the single row, so a lock left by the
    // previous quest can't stay on the next one.
    touchable(kSingleRowTag, true);
    show(kLockDailyTag, false);
    show(kLockIdleTag, false);
}

void Mission_Nodo_UI() {
    // The wrap goes in by address, and whatever it holds after levelLockLine is used for the
    // layout; 210 is only the starting value.
    std::optional<float> wrap = kCountWrap;
    const std::string line = levelLockLine(&wrap);
    layTrackerCount(panel().find(kSingleCountTag), line, wrap);
    touchable(kSingleRowTag, false);
    show(kLockDailyTag, true);
    show(kLockIdleTag, true);
}

// While the main quest waits for a level, the first branch row glows.
void highlightFirstBranchRow() {
    std::vector<Mission_Track_Data>& copy = state().copy;
    for (size_t i = 0; i < copy.size(); ++i) {
        if (copy[i].MissionCategory != BraLine) continue;
        copy[i].ForeverPlayAni = 1;
        // Rows count from 1 while the copy counts from 0: a first branch entry at index 2 redraws
        // row 3. The flag must be set before the redraw to show in it.
        UpdateUI_Mission_Item(static_cast<int>(i) + 1);
        return;
    }
}

void title(const std::string& text, float wrap = kTitleWrap) {
    layTrackerTitle(panel().find(kSingleTitleTag), text, wrap);
}
void count(const std::string& text, float wrap = kCountWrap) {
    layTrackerCount(panel().find(kSingleCountTag), text, wrap);
}

// The order of the cases matters. Target types 2 and 8 are settled before the counts are looked
// at, and a reached count is tested before the level, so a finished quest shows whom to report to
// even when the role is below the needed level.
void drawMainLine(Mission_Track_Data& e, bool skipEffect) {
    show(kSingleFlyTag, e.EnableTransform != 0);
    show(kSingleGoTag, false);
    show(kSingleClaimTag, false);
    const DataRow* quest = mainQuestRow(e);
    const std::string goal = mainQuestGoal(quest);
    // Without a table row the needed level is 0, so a missing row doesn't lock the quest.
    const int64_t need = quest ? questNumber(*quest, "dwLvNeed") : 0;
    const bool levelOk = mainRoleLevel() >= need;
    // Equal counts are enough: 5 of 5 is reached, and so is 0 of 0.
    const bool reached = e.NowMonsterNum >= e.ShouldMonsterNum;
    auto locked = [&] {
        title(levelLockTitle(need));
        state().canDo = false;
        show(kSingleFlyTag, false);
        highlightFirstBranchRow();
        // Comes last because it writes the lock line into the count widget and turns off the touch
        // that Mission_Cando_UI had just enabled.
        Mission_Nodo_UI();
    };
    if (e.MissionTargetType == 2) {
        if (!levelOk) return locked();
        title(trackerRun(g_rich_color.Orange, "[主] " + goal));
        count(trackerRun(g_rich_color.PaleGold, "0/1") + trackerRun(g_rich_color.Green, " (进行中)"));
        state().canDo = true;
        return;
    }
    if (e.MissionTargetType == 8) {
        const int64_t map = quest ? questNumber(*quest, "mapid") : 0;
        // No entry is passed, so this drawing names no completion flag to clear.
        MainLine_Displayer(panel().find(kSingleTitleTag), panel().find(kSingleCountTag), map,
                           e.byQuestStatus, goal);
        return;
    }
    if (reached) {
        title(trackerRun(g_rich_color.Orange, "[主] 回复:") +
              trackerRun(g_rich_color.Green, trackerNpcName(mainQuestEndNpc(quest), true)));
        count(trackerRun(g_rich_color.PaleGold, countText(e.NowMonsterNum, e.ShouldMonsterNum)) +
              trackerRun(g_rich_color.Green, " (已达成)"));
        // Plays once per completion: the flag is cleared in the quest list itself. With skipEffect
        // the flag stays set, so a later redraw without it still plays the effect.
        if (e.DisplayKilMonsterAni == 1 && !skipEffect) {
            CompleteMission_Ani(false);
            e.DisplayKilMonsterAni = 0;
        }
        show(kSingleCountTag, true);
        return;
    }
    if (!levelOk) return locked();
    title(trackerRun(g_rich_color.Orange, "[主] " + goal));
    count(goingLine(e.NowMonsterNum, e.ShouldMonsterNum));
    state().canDo = true;
    show(kSingleCountTag, true);
}

void lay(const TrackerRowTexts& t, float titleWrap = kTitleWrap) {
    // An empty title means there is nothing to draw, and the row keeps its earlier texts; an empty
    // count likewise leaves only the old count in place.
    if (t.title.empty()) return;
    title(t.title, titleWrap);
    if (!t.count.empty()) count(t.count);
}

void drawBounty(Mission_Track_Data& e) {
    // The ring progress comes from the bounty record, not from the entry, which carries only the
    // current quest's own numbers.
    const Mission_Track_Data& ring = getRiMission();
    lay(bountyTexts(e, "(" + countText(ring.surplusNum, ring.totalCirNum) + ")"));
    if (e.QuestState == 2 && e.DisplayKilMonsterAni == 1) {
        CompleteMission_Ani(false);
        e.DisplayKilMonsterAni = 0;
    }
}

void drawMemoir(const Mission_Track_Data& e) {
    const DataRow* q = questRow("mydb_MemoirQuest_tbl", e.nQuestId);
    if (!q) {
        engine::logWarn(kTag, "tracker: memoir quest ", e.nQuestId, " has no row");
        return;
    }
    // The title is wrapped at the count's narrower width, 210 instead of 230.
    lay(memoirTexts(e, *q, TrackerRowPlace::Single), kCountWrap);
    if (e.MissionState == 2 && e.NowMonsterNum >= e.ShouldMonsterNum) CompleteMission_Ani(false);
}

void drawBranch(const Mission_Track_Data& e) {
    lay(branchTexts(e));
    show(kSingleFlyTag, false);
    // Claim and go exclude each other: bGetReward 1 shows claim, any other value shows go.
    show(kSingleClaimTag, e.bGetReward == 1);
    show(kSingleGoTag, e.bGetReward != 1);
    if (e.bGetReward != 1) return;
    if (e.UpdatePlayAni == 0) CompleteMission_Ani(false);
    CompleteMission_AniChuanSong(panel().find(kSingleClaimTag));
}

// A lone rebirth or clan entry shows its row texts; its go and claim stay hidden, and a
// rebirth has no teleport.
void drawLoneRow(const Mission_Track_Data& e) {
    lay(missionRowTexts(e));
    show(kSingleClaimTag, false);
    show(kSingleGoTag, false);
    if (e.MissionCategory == ZShengLine) show(kSingleFlyTag, false);
}

// The single row is entry 1; an empty list clears it.
void clearSingleRow() {
    title({});
    count({});
    show(kSingleRowTag, false);
}

void openScreen(const std::function<void()>& open, const char* what) {
    if (open) {
        open();
    } else {
        engine::logInfo(kTag, "tracker: no ", what, " screen to open");
    }
}

void closeHint() {
    show(kHintBubbleTag, false);
    // Dropping the pending mark keeps the next expand from bringing the closed bubble back.
    state().hintPending = false;
    removePointer();
}

void toggleHints() {
    state().hintEnabled = !state().hintEnabled;
    // The mark is shown while hints are off, hence the negation.
    show(kHintMarkTag, !state().hintEnabled);
}

// Places the sliding widgets at their remembered x plus dx.
void placeSlide(float dx) {
    // Positions are computed from the remembered start and the whole offset, not step by step, so
    // rounding doesn't build up. Both frames use the one remembered x, so they must share the same
    // x in the layout.
    const Slide& s = state().slide;
    auto at = [](int tag, float x) {
        if (engine::Node* w = panel().find(tag)) w->setPositionX(x);
    };
    at(kSingleRowTag, s.row + dx);
    at(kRowListTag, s.list + dx);
    at(kQuestLogTag, s.log + dx);
    at(kManyRowFrameTag, s.frame + dx);
    at(kTwoRowFrameTag, s.frame + dx);
}

bool slideStep(double dt) {
    Slide& s = state().slide;
    if (!panel().isOpen()) return false;
    s.offset += kTrackerSlideSpeed * dt;
    // toggleMissionList has already flipped the state, so expanded here means opening: left to
    // open, right to collapse. With width 300, a row at x 100 collapses to 400, and the next slide
    // starts from 400 and returns to 100.
    const float sign = state().expanded ? -1.f : 1.f;
    if (s.offset < s.width) {
        placeSlide(sign * static_cast<float>(s.offset));
        return true;
    }
    // The last step lands exactly on the width: an offset of 310 for a width of 300 is placed at
    // 300, so repeated toggles don't drift.
    placeSlide(sign * s.width);
    touchable(kToggleTag, true);
    s.timer = 0;
    if (state().expanded) {
        touchable(kQuestLogTag, true);
        // A hint that came while the panel was collapsed gets its bubble now.
        if (state().hintEnabled) show(kHintBubbleTag, state().hintPending);
    }
    return false;
}

}  // namespace

engine::Node* UI_UI_Mission_List() {
    // Null also when the panel is already open, so a caller can't take null to mean that opening
    // failed; getMissionListNode gives the open root.
    if (panel().isOpen()) return nullptr;
    engine::logDebug(kTag, "UI_UI_Mission_List");
    engine::Layout* root = panel().open("no quest tracker");
    if (!root) return nullptr;
    panel().onTap(kSingleRowTag, tapSingleRow);
    panel().onTap(kSingleFlyTag, teleportSingleRow);
    panel().onTap(kSingleGoTag, goBranchQuest);
    panel().onTap(kSingleClaimTag, claimBranchReward);
    panel().onTap(kLockDailyTag, openLockedDailyActivities);
    panel().onTap(kLockIdleTag, [] { PushUI(UI_GuaJiSend()); });
    panel().onTap(kToggleTag, toggleMissionList);
    panel().onTap(kQuestLogTag, pushMainMission);
    // The screen function is looked up at the tap, so it may be set after the panel has opened.
    panel().onTap(kMailTag, [] { openScreen(state().screens.mail, "mail"); });
    panel().onTap(kSettingsTag, [] { openScreen(state().screens.settings, "settings"); });
    panel().onTap(kSettingsTwoTag, [] { openScreen(state().screens.settings, "settings"); });
    panel().onTap(kBountyTag, [] { PushUI(UI_OfferReward()); });
    panel().onTap(kHintCloseTag, closeHint);
    panel().onTap(kHintToggleTag, toggleHints);
    if (!functionLearned(kBountyFunction)) show(kBountyTag, false);
    InitUI_UI_Mission_List();
    return root;
}

void InitUI_UI_Mission_List() {
    if (!panel().isOpen()) return;
    if (engine::Node* icon = panel().find(kToggleOpenIconTag)) ChangeAnchor(icon, 0.5f, 0.5f);
    show(kHintBubbleTag, false);
    show(kHintMarkTag, false);
    if (engine::Node* text = panel().find(kHintTextTag)) {
        const std::string words = trackerRun("246-208-162-255", "少侠好像有点力不从心，点击", 0) +
                                  trackerRun("22-210-53-255", "变强按钮", 0) +
                                  trackerRun("246-208-162-255", "查看如何提升自己。", 0);
        MMR_EditRichText_Plus(text, words, "左对齐", std::nullopt, std::nullopt, kHintWrap);
    }
}

void CloseUI_UI_Mission_List() {
    if (!panel().isOpen()) return;
    engine::Widget* list = widgetOf(kRowListTag);
    // The list's row data is cleared while its widget still exists, before the panel goes.
    if (list && findListViewData(list)) Cls_MMR_ListView(list);
    panel().close();
}

engine::Node* getMissionListNode() { return panel().root(); }
engine::Node* g_getMissionMainNode() { return panel().root(); }
engine::Node* missionListWidget(int tag) { return panel().find(tag); }

bool missionTrackerWidgetVisible(int tag) { return shownNow(tag); }

std::vector<Mission_Track_Data>& getT_MissionItem() { return state().copy; }

void Change_Mission_UI(std::optional<double> delay) {
    // Taken even while the panel is closed, because other modules read the copy through
    // getT_MissionItem.
    state().copy = getMissionTotal();
    if (!panel().isOpen()) return;
    const size_t n = state().copy.size();
    if (n == 0) {
        clearSingleRow();
        return;
    }
    if (n == 1) {
        // A visible frame means the list was in use before, so its rows are cleared and hidden
        // before the single row takes over.
        if (shownNow(kManyRowFrameTag) || shownNow(kTwoRowFrameTag)) {
            show(kManyRowFrameTag, false);
            show(kTwoRowFrameTag, false);
            engine::Widget* list = widgetOf(kRowListTag);
            if (list && findListViewData(list)) Cls_MMR_ListView(list);
            show(kRowListTag, false);
        }
        show(kSingleRowTag, true);
        show(kLockDailyTag, false);
        show(kLockIdleTag, false);
        UpdateUI_UI_Mission_List(false);
        return;
    }
    show(kRowListTag, true);
    show(kTwoRowFrameTag, n == 2);
    show(kManyRowFrameTag, n > 2);
    show(kSingleRowTag, false);
    if (n > 2) {
        show(kToggleTag, true);
        show(kLockDailyTag, false);
        show(kLockIdleTag, false);
    }
    // Without a delay the rows are rebuilt at once; with one, they are built from whatever the
    // copy holds when the timer fires, and returning false ends the timer.
    if (!delay) return rebuildList();
    panel().timer(
        [](double) {
            rebuildList();
            return false;
        },
        *delay, 0, kRebuildComment);
}

void changeMissionUiAtFrame() {
    // The copy is refreshed right away so that code running before the frame's redraw already sees
    // the new quests; the redraw takes it again.
    state().copy = getMissionTotal();
    markScreenChanged("Change_Mission_UI", [] { Change_Mission_UI(); });
}

void updateMissionListAtFrame() {
    markScreenChanged("UpdateUI_UI_Mission_List", [] { UpdateUI_UI_Mission_List(false); });
}

void UpdateUI_UI_Mission_List(bool skipEffect) {
    engine::logDebug(kTag, "UpdateUI_UI_Mission_List ", skipEffect);
    if (!panel().isOpen()) return;
    Mission_Cando_UI();
    // A reference to the total list, not the copy: the draw functions clear effect flags through
    // it.
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    if (list.empty()) return clearSingleRow();
    Mission_Track_Data& e = list.front();
    switch (e.MissionCategory) {
    case MainLine: return drawMainLine(e, skipEffect);
    case RewardLine: return drawBounty(e);
    case MemoirLine: return drawMemoir(e);
    case BraLine: return drawBranch(e);
    case ZShengLine:
    case JiaZuLine: return drawLoneRow(e);
    default: return;
    }
}

void SetVisibleUI_UI_Mission_List(bool visible) {
    state().shownAsked = visible;
    engine::Node* root = panel().root();
    if (!root) return;
    if (!visible) {
        // Hiding moves the panel off screen and leaves its visible flag alone.
        root->setPositionY(kTrackerOffScreenY);
    } else {
        root->setVisible(true);
        root->setPositionY(0);
    }
    // The boss room and mask checks come after the request is applied, so they win over it: asking
    // for visible on a map with a boss room monster still ends hidden.
    const MapInfo_Data* map = findMapInfo(GameScene_GetNowMapID());
    if (map && map->dwBossRoomMonsterID > 0) root->setVisible(false);
    if (g_GetMaskName()) root->setPositionY(kTrackerOffScreenY);
}

std::optional<bool> GetVisibleUI_UI_Mission_List() { return state().shownAsked; }

void toggleMissionList() {
    // A toggle during a slide would remember half-way positions as the new start, so it is ignored
    // until slideStep sets the timer back to 0.
    if (!panel().isOpen() || state().slide.timer != 0) return;
    const bool expanded = state().expanded;
    show(kToggleOpenIconTag, !expanded);
    show(kToggleClosedIconTag, expanded);
    playButtonSound();
    Slide& s = state().slide;
    auto x = [](int tag) {
        engine::Node* w = panel().find(tag);
        return w ? w->getPositionX() : 0.f;
    };
    s.row = x(kSingleRowTag);
    s.log = x(kQuestLogTag);
    s.frame = x(kManyRowFrameTag);
    s.list = x(kRowListTag);
    engine::Node* row = panel().find(kSingleRowTag);
    // The panel travels by the single row's width, even when the list is showing. Without that row
    // the width is 0 and the slide ends on its first step.
    s.width = row ? row->getContentSize().width : 0;
    s.offset = 0;
    // Flipped before the timer starts, since slideStep takes its direction from the new state.
    state().expanded = !expanded;
    touchable(kToggleTag, false);
    touchable(kQuestLogTag, false);
    show(kHintBubbleTag, false);
    s.timer = panel().timer(slideStep, kSlideComment);
}

bool get_bExtend() { return state().expanded; }
bool missionHintEnabled() { return state().hintEnabled; }
bool missionHintPending() { return state().hintPending; }
bool missionCanDo() { return state().canDo; }
void setMissionCanDo(bool canDo) { state().canDo = canDo; }
int64_t getSelectedMissionIndex() { return state().selected; }
void setSelectedMissionIndex(int64_t row) { state().selected = row; }

void CallBack_2_58(const netData::stChangeStrong&) {
    if (!panel().isOpen()) return;
    // Kept even when collapsed or with hints switched off; slideStep reads it at the end of the
    // next expand.
    state().hintPending = true;
    if (!state().expanded) return;
    show(kHintBubbleTag, state().hintEnabled);
    if (state().hintEnabled) {
        startStrongerPointer();
    } else {
        removePointer();
    }
}

void CallBack_2_252(const netData::stCretUserConfig& msg) {
    for (int i = 1; i <= 32; ++i) {
        // Bit 0 goes to index 0, up to bit 31 at index 31: a value of 5 sets entries 0 and 2 and
        // clears the rest.
        state().config[static_cast<size_t>(i - 1)] = (msg.dwuserconfig() >> (i - 1)) & 1u;
    }
}

const std::array<bool, 32>& missionUserConfig() { return state().config; }

MissionListScreens& missionListScreens() { return state().screens; }

void loadMissionListModule() {
    registerHandler("CallBack_2_58", CallBack_2_58);
    registerHandler("CallBack_2_252", CallBack_2_252);
    registerTrackerGuideButtons();
}

void resetMissionList() {
    panel().release();
    // The screen functions are set from outside, so they are carried across the reset; everything
    // else returns to its starting value.
    MissionListScreens screens = std::move(state().screens);
    state() = {};
    state().screens = std::move(screens);
}

}  // namespace client
