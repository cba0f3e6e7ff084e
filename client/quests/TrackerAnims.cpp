/*
 * Plays the tracker's bursts and hints, and starts the automatic main-line walk when a new quest
 * or row is animated. Widgets are looked up by tag on each call and tested for null, so most
 * effects simply do nothing while their widget is missing. Bursts and finger hints go through
 * playTrackerEffect, which uses the child tag to tell whether one is already there. Three pieces
 * of state outlive a call: the finger record g_finger, the shaking pointer with its timer, and the
 * slot of the bounty tip. resetTrackerAnims clears them together with the two counters.
 */
#include "client/quests/TrackerAnims.h"

#include <cmath>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/Timer.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionRows.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/quests/TrackerActions.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr const char* kStartEffect = "Effect_Action/44153_2_start";
constexpr const char* kRowBurst = "Effect_Action/44153_03";
constexpr const char* kToggleNew = "Effect_Action/task_05";
constexpr const char* kToggleDone = "Effect_Action/task_04";
constexpr const char* kToggleRowNew = "Effect_Action/44153_start";
constexpr const char* kHand = "Effect_Action/hand01_start";
constexpr const char* kTap = "Effect_Action/hand02_start";
constexpr const char* kPointerImage = "res/img/10575.png";
constexpr const char* kMailMarkImage = "res/UIEditor/zerarurezudare/mission/FB_02.png";
constexpr const char* kShakeComment = "抖动";
constexpr const char* kTipsLayout = "每日悬赏05";
constexpr int kDimLayerTag = 99999;
constexpr int kTalkTarget = 2;
constexpr int kSpecialMapTarget = 8;

// The sprite is held by a handle whose get() is tested before use, since the bubble that carries
// it can go away first. A timer of 0 means that none is running.
struct Pointer {
    engine::NodeHandle sprite;
    int timer = 0;
};

Pointer& pointer() {
    static Pointer p;
    return p;
}

// Where the finger hint is recorded: shown without a row is the single row, shown with row 3 is
// the third row of the list, and the default is no hint.
MissionFinger g_finger;
int g_newMission = 0;
int g_rows = 0;

ScreenSlot& tips() {
    static ScreenSlot slot(kTipsLayout, {.logTag = kTag});
    return slot;
}

engine::Node* widget(int tag) { return missionListWidget(tag); }

// The main line's automatic walk when a new main quest arrives: the level reached, teleports
// allowed for the quest (from quest 108 on) and the quest's AutoFindRoad set.
void mainLineAutoWalk() {
    const std::optional<size_t> main = Find_ZhuXianMission();
    if (!main) return;
    // A copy, since the walker called below may change the tracked list.
    const Mission_Track_Data e = getMissionTotal()[*main];
    const DataRow* quest = questRow("mydb_questinfo_tbl", e.dwID);
    if (!quest) return;
    // All three conditions must hold: with dwLvNeed 31 a role of level 30 stays where it is, one
    // of level 31 may walk.
    if (mainRoleLevel() < questNumber(*quest, "dwLvNeed") || e.EnableTransform != 1 ||
        questNumber(*quest, "AutoFindRoad") != 1) {
        return;
    }
    // Special-map quests are left to the player's tap, which opens the map's entry screen.
    if (e.MissionTargetType == kSpecialMapTarget) return;
    // The tracker's own walk forms: an NPC walk for a talk quest, else a monster walk.
    if (e.MissionTargetType == kTalkTarget) {
        questWalker()({QuestWalkForm::Npc, e.MapID, e.szMapPoint.x, e.szMapPoint.y, std::nullopt});
        return;
    }
    const std::optional<int64_t> monster = firstQuestMonster(quest->text("szNeedMonsterList"));
    const DataTable* monsters = findDataTable("wx2_mydb_monster_tbl");
    // Null when the quest lists no monster, the table is absent or the monster has no row; all
    // three end in the warning.
    const DataRow* m = monster && monsters ? monsters->row(*monster) : nullptr;
    if (!m) {
        engine::logWarn(kTag, "tracker: main quest ", e.dwID, " names no monster with a row");
        return;
    }
    // The map is the quest's, the cell the monster's. Without a fight kind the walk ends in the
    // main-line fight.
    questWalker()({QuestWalkForm::Monster, e.MapID, m->integer("PointX"), m->integer("PointY"),
                   std::nullopt});
}

// Stops the timer before the sprite goes, then clears both fields so that a second call finds
// nothing to do.
void dropPointer() {
    if (pointer().timer != 0) Timer_Delete(pointer().timer);
    pointer().timer = 0;
    if (engine::Node* s = pointer().sprite.get()) s->removeFromParent();
    pointer().sprite = {};
}

void removeChild(engine::Node* w, int tag) {
    if (w && w->getChildByTag(tag)) w->removeChildByTag(tag);
}

}  // namespace

// Returns null for a missing widget, for a tag already in use when replace is off, and for an
// animation that does not load.
engine::Node* playTrackerEffect(engine::Node* w, const std::string& name, double loops, int tag,
                                int z, bool replace, std::optional<engine::Vec2> at,
                                engine::Vec2 anchor) {
    if (!w) return nullptr;
    if (w->getChildByTag(tag)) {
        if (!replace) return nullptr;
        // The old effect is taken off before the new one is loaded, so a failed load leaves the
        // widget with neither.
        w->removeChildByTag(tag);
    }
    engine::Ref<engine::Node> ani = loadAnimation_Plus_s(name, anchor.x, anchor.y, loops, {},
                                                         AnimationOwner(1));
    if (!ani) return nullptr;
    const engine::Size size = w->getContentSize();
    // Without a given point the effect sits in the middle: (100, 20) on a widget of 200 by 40.
    const engine::Vec2 p = at.value_or(engine::Vec2{size.width / 2, size.height / 2});
    ani->setPosition(p.x, p.y);
    ani->setTag(tag);
    // The widget keeps the animation alive from here on; the returned pointer does not own it.
    w->addChild(ani.get(), z);
    return ani.get();
}

void NewMission_Ani() {
    ++g_newMission;
    // The walk and the counter come before the row check, so a new main quest starts the walk even
    // when the tracker has no single row to paint.
    mainLineAutoWalk();
    engine::Node* row = widget(kSingleRowTag);
    if (!row) return;
    // While the tracker is collapsed the toggle gets an effect as well, under the same tag but as
    // a child of another widget.
    if (!get_bExtend()) playTrackerEffect(widget(kToggleTag), kToggleNew, 2, kNewQuestEffectTag, 99999);
    playTrackerEffect(row, kStartEffect, 2, kNewQuestEffectTag, 99999);
}

void CompleteMission_Ani(bool noRowBurst) {
    engine::Node* row = widget(kSingleRowTag);
    if (!row) return;
    if (get_bExtend()) {
        // While expanded, the earlier burst goes even when noRowBurst asks for no new one; while
        // collapsed, noRowBurst leaves it alone.
        removeChild(row, kCompletionEffectTag);
        if (!noRowBurst) playTrackerEffect(row, kRowBurst, 3, kCompletionEffectTag, 1000000);
    } else {
        playTrackerEffect(widget(kToggleTag), kToggleDone, 3, kCompletionEffectTag, 99999);
        if (!noRowBurst) playTrackerEffect(row, kRowBurst, 3, kCompletionEffectTag, 1000000);
    }
    // Runs whatever noRowBurst says; only a missing row skips it.
    Mission_KillerMonsterComplete();
}

void Add_ShouShi(engine::Node* w, float x, float y) {
    // Replace is off, so calling again while the hand is shown keeps the running animation and its
    // old position.
    playTrackerEffect(w, kHand, -1, kFingerHandTag, 10000, false, engine::Vec2{x, y},
                      {0.46f, 0.43f});
}

// One z-order above the hand, so the tap ripple is drawn over it.
void Add_Dianji_Ani(engine::Node* w) { playTrackerEffect(w, kTap, -1, kFingerTapTag, 10001, false); }

void Delete_AllAni(engine::Node* w) {
    // The tracker's main node is tested first, so that w is not touched once the tracker is gone.
    if (!g_getMissionMainNode() || !w || !w->isVisible()) return;
    removeChild(w, kFingerHandTag);
    removeChild(w, kFingerTapTag);
}

// With exactly one tracked quest the hint goes on the single row, whatever the quest's kind. With
// more, it goes on the first main-line row, and without a main-line quest nothing changes.
void Update_MainMissionFingerAni() {
    const std::optional<size_t> main = Find_ZhuXianMission();
    if (getMissionTotal().size() == 1) {
        g_finger = {true, std::nullopt};
        if (engine::Node* row = widget(kSingleRowTag)) {
            const engine::Size size = row->getContentSize();
            Add_ShouShi(row, size.width / 2, size.height / 2);
            Add_Dianji_Ani(row);
        }
    } else if (main) {
        // Index to row: a main quest at index 2 is row 3.
        UpdateUI_AddFingerAni(*main + 1);
    }
}

void UpdateUI_AddFingerAni(size_t row) {
    g_finger = {true, row};
    addRowFingerAni(static_cast<int>(row));
}

void UpdateUI_DeleteFingerAni(std::optional<size_t> row) {
    // No row means nothing to do here; the single row's hint is taken off by removePanelFingerAni.
    if (!row) return;
    // The record is cleared only when it names this row: with the hint on row 3, deleting row 2
    // keeps the record. The row's animation is deleted in both cases.
    if (g_finger.shown && g_finger.row == row) g_finger = {};
    deleteRowFingerAni(static_cast<int>(*row));
}

void removePanelFingerAni() {
    // A hint recorded for a list row stays recorded; only the single row's is forgotten.
    if (g_finger.shown && !g_finger.row) g_finger = {};
    Delete_AllAni(widget(kSingleRowTag));
}

const MissionFinger& missionFinger() { return g_finger; }

void startStrongerPointer() {
    // Comes first, so an old pointer goes even when there is no bubble for a new one.
    dropPointer();
    engine::Node* bubble = widget(kHintBubbleTag);
    if (!bubble) return;
    engine::Ref<engine::Sprite> sprite = engine::Sprite::create(kPointerImage);
    if (!sprite) return;
    FUN_Shader_MiaoBian(sprite.get(), 1, true);
    sprite->setRotation(-90);
    sprite->setPosition(-70, 110);
    bubble->addChild(sprite.get());
    pointer().sprite = engine::NodeHandle(sprite.get());
    // The sway is computed from this fixed start rather than from the current position, so it
    // cannot drift: x stays between -75 and -65.
    const float startX = sprite->getPositionX();
    pointer().timer = Timer_Create(
        [startX, phase = 0.0]() mutable {
            engine::Node* s = pointer().sprite.get();
            if (!g_getMissionMainNode() || !s) {
                // Returning false ends the timer, so its id is cleared as well; otherwise
                // dropPointer would later delete an id that is no longer its own.
                pointer().timer = 0;
                return false;
            }
            // A full swing takes about 63 ticks (2 pi / 0.1).
            phase += 0.1;
            s->setPositionX(static_cast<float>(startX + 5 * std::sin(phase)));
            return true;
        },
        kShakeComment);
}

engine::Node* strongerPointer() { return pointer().sprite.get(); }

void removePointer() {
    engine::logDebug(kTag, "removePointer");
    dropPointer();
}

void g_OfferRewardRedDot(bool on) {
    if (engine::Node* dot = widget(kBountyDotTag)) dot->setVisible(on);
}

void g_MailShake(bool on) {
    engine::Node* mail = widget(kMailTag);
    if (!mail) return;
    engine::Node* mark = mail->getChildByTag(kMailMarkTag);
    // The mark is created on the first call, even one that turns it off, and is then found again
    // by its tag and only shown or hidden.
    if (!mark) {
        engine::Ref<engine::Sprite> sprite = engine::Sprite::create(kMailMarkImage);
        if (!sprite) return;
        sprite->setAnchorPoint({0.7f, 0.7f});
        const engine::Size size = mail->getContentSize();
        sprite->setPosition(size.width, size.height);
        sprite->setTag(kMailMarkTag);
        mail->addChild(sprite.get());
        mark = sprite.get();
    }
    mark->setVisible(on);
}

void Click_42561_Btns() {
    if (g_getMissionMainNode()) tapSingleRow();
}

std::string Mission_List_Clone_Words_1() {
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    // An empty list gives a null quest, which is passed on to mainQuestGoal; otherwise the first
    // tracked entry is used, whatever its kind.
    const DataRow* quest = list.empty() ? nullptr : questRow("mydb_questinfo_tbl", list.front().dwID);
    return trackerRun(g_rich_color.Orange, "[主] " + mainQuestGoal(quest));
}

std::string Mission_List_Clone_Words_2() {
    return trackerRun(g_rich_color.PaleGold, "0/1") + trackerRun(g_rich_color.Green, " (进行中)");
}

// The guide's presses run the same actions as the player's taps, so the two cannot drift apart.
void registerTrackerGuideButtons() {
    Res_Btns_CallFuns(kMissionListLayout, kSingleRowTag,
                      [](engine::Widget*, int) { Click_42561_Btns(); });
    Res_Btns_CallFuns(kMissionListLayout, kSingleFlyTag,
                      [](engine::Widget*, int) { teleportSingleRow(); });
}

engine::Node* UI_OfferReward_Tips() {
    // A second call while the tip is open returns null and leaves the open one as it is.
    if (tips().isOpen()) return nullptr;
    engine::Layout* root = tips().open("no bounty tier tip");
    if (!root) return nullptr;
    if (auto* dim = dynamic_cast<engine::Widget*>(root->getChildByTag(kDimLayerTag))) {
        // Invisible, yet still made touchable, so that it can catch the closing tap.
        dim->setOpacity(0);
        ScreenSlot::bindTap(dim, CloseUI_OfferReward_Tips, {.enableTouch = true});
    }
    return root;
}

void InitUI_OfferReward_Tips() {}
void UpdateUI_OfferReward_Tips() {}
void CloseUI_OfferReward_Tips() { tips().close(); }
void SetVisibleUI_OfferReward_Tips(bool visible) { tips().setVisible(visible); }
std::optional<bool> GetVisibleUI_OfferReward_Tips() { return tips().visible(); }

engine::Node* getMissionItemNode() { return widget(kRowListTag); }

// Counts and starts the automatic walk in every case; only the toggle's effect depends on a built
// and collapsed tracker.
void MissionItem_Ani(engine::Node*, size_t) {
    ++g_rows;
    mainLineAutoWalk();
    if (g_getMissionMainNode() && !get_bExtend()) {
        playTrackerEffect(widget(kToggleTag), kToggleRowNew, 2, kNewQuestEffectTag, 99999);
    }
}

int newMissionAnimations() { return g_newMission; }
int missionItemAnimations() { return g_rows; }

void resetTrackerAnims() {
    g_newMission = g_rows = 0;
    g_finger = {};
    dropPointer();
    tips().release();
}

}  // namespace client
