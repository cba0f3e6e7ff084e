/*
 * Draws the rows of the quest tracker and turns taps on them into walks, flights, screens and
 * server requests. A row is built or redrawn through one shared list module that ends in drawRow,
 * which binds the taps and then picks the drawing by quest category. Drawing and taps read the
 * copied list (getT_MissionItem) by a row number that starts at 1; the live list (getMissionTotal)
 * is touched to clear one-shot animation flags. A quest flight records the row and decides the
 * action on arrival before it sends the teleport request, so that order has to stay.
 */
#include "client/quests/MissionItem.h"

#include <cmath>

#include "about_logic_1.pb.h"
#include "about_quest.pb.h"
#include "about_quest_1.pb.h"
#include "about_activities.pb.h"
#include "client/activities/ActivityScreens.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/hud/AutoFight.h"
#include "client/hud/HudCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/SysMsg.h"
#include "client/quests/FlyTo.h"
#include "client/quests/GuideQuests.h"
#include "client/quests/MissionList.h"
#include "client/quests/MissionRows.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "client/quests/TrackerActions.h"
#include "client/quests/TrackerAnims.h"
#include "client/world/Actors.h"
#include "client/world/MapInfo.h"
#include "client/world/Movement.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"

namespace client {

namespace {

constexpr const char* kTag = "quests";
// Compared with nSpecialMark of a map, here and in kSingleInstanceMark. Find_MapCategory picks the
// screen by these two marks and MainLine_Displayer the texts, so a new kind of map needs a case in
// both.
constexpr int kSkyTowerMark = 3;
constexpr int kSingleInstanceMark = 38;
constexpr int kSkyTowerPage = 4;
constexpr int kAreaFly = 4;
constexpr int kCollectFinished = 2;
constexpr double kClanFlyLock = 0.1;
constexpr float kDisplayerWrap = 210;
constexpr const char* kAcceptEffect = "Effect_Action/44153_2_start";
constexpr const char* kRowBurst = "Effect_Action/44153_03";
constexpr const char* kClaimEffect = "Effect_Action/44153_04";
constexpr const char* kArrowImage = "res/UIEditor/zerarurezudare/beibao/Img_zhanlishuzi_03_02.png";
constexpr const char* kArrowComment = "任务箭头抖动";

// What the role does on arrival: TouchNone after a reset, then TouchClickNpc or TouchQuestFight as
// Fun_TouchNpcOrMonter decides.
int64_t g_touchAction = TouchNone;
// The row number of the last quest flight, starting at 1; -1 stands for no row.
int64_t g_touchIndex = -1;

// The target is a parameter because rebirth quests count towards nTotalCount and the others
// towards ShouldMonsterNum. A target of 0 counts as reached at once.
bool countReached(const Mission_Track_Data& e, int64_t should) { return e.NowMonsterNum >= should; }

// Declared ahead because the module in rows() takes drawRow as its draw function, while drawRow
// needs the helpers between here and its body.
void drawRow(engine::Widget* row, int index);

// Built on the first call and then kept, so the create, redraw, lookup and close functions further
// down work on the same set of rows.
ListItemModule& rows() {
    static ListItemModule module(kMissionItemLayout, drawRow);
    return module;
}

// The live entry at a row number, checked against the list.
Mission_Track_Data* liveEntry(int index) {
    std::vector<Mission_Track_Data>& list = getMissionTotal();
    // With three entries, rows 1 to 3 give elements 0 to 2, while 0 and 4 give null. The test
    // against 1 comes first so that a negative row never reaches the unsigned cast.
    if (index < 1 || static_cast<size_t>(index) > list.size()) return nullptr;
    return &list[static_cast<size_t>(index) - 1];
}
// Same row rule as liveEntry, but on the copy that rows are drawn from. The pointer leads into the
// vector, so a caller that goes on to code which may change the list takes the entry by value
// first, as tapFly and drawRow do.
const Mission_Track_Data* copyEntry(int index) {
    const std::vector<Mission_Track_Data>& copy = getT_MissionItem();
    if (index < 1 || static_cast<size_t>(index) > copy.size()) return nullptr;
    return &copy[static_cast<size_t>(index) - 1];
}

// Passes a null row through as a null part, so helpers can be called for a row that is not built.
engine::Widget* part(engine::Node* row, int tag) {
    return row ? FindWidByTag<engine::Widget>(row, tag) : nullptr;
}
void show(engine::Node* row, int tag, bool shown) {
    if (engine::Node* w = part(row, tag)) w->setVisible(shown);
}

void lay(engine::Node* row, const TrackerRowTexts& t) {
    // An empty title is how the text builders say they have no case for a status; the row then
    // keeps the texts it already shows. An empty count likewise leaves the old count line in
    // place.
    if (t.title.empty()) return;
    layTrackerTitle(part(row, kRowTitleTag), t.title);
    if (!t.count.empty()) layTrackerCount(part(row, kRowCountTag), t.count);
}

// The row's completion effect: the HUD's and its own burst.
void rowCompletion(engine::Node* row) {
    CompleteMission_Ani(true);
    playTrackerEffect(part(row, kRowButtonTag), kRowBurst, 3, kCompletionEffectTag, 1000000);
}

// Remembers that the coming flight belongs to a quest, and to which row. tapFly calls it before it
// branches further, so the selection is also set when the tap ends in a screen instead of a
// flight.
void markFly(int64_t index) {
    setFlyFindTreasure(QuestFlyQuest);
    setSelectedMissionIndex(index);
}

// The quest fly of a row: the pending arrival action and the teleport request.
void questFly(const Mission_Track_Data& e, int index) {
    // A stunned role only gets the message; the touch index and the pending arrival action keep
    // their earlier values.
    if (trackerRoleStunned()) return pushMsg(kStunnedMsg);
    setTouchIndex(index);
    // Has to be settled before the request goes out, since it is this entry's state that decides
    // between talking and fighting on arrival.
    Fun_TouchNpcOrMonter(e);
    FlyTo_SendMessage(index);
}

void openSingleInstance(int64_t mapId) {
    // Instance maps are handled as pairs of an odd id and the even id after it. The screen gets
    // the odd id plus a flag for the even one: 3002 gives (3001, true) and 3001 gives (3001,
    // false).
    const bool even = mapId % 2 == 0;
    trackerScreens().singleInstance(even ? mapId - 1 : mapId, even);
}

// The branch highlight's bouncing arrow on the row button.
void addArrow(engine::Node* button) {
    if (!button) return;
    // A branch row is redrawn many times, so the earlier arrow is taken off first; otherwise
    // arrows would pile up on the button.
    button->removeChildByTag(kFingerHandTag);
    engine::Ref<engine::Sprite> arrow = engine::Sprite::create(kArrowImage);
    if (!arrow) return;
    arrow->setScale(0.8f);
    FUN_Shader_MiaoBian(arrow.get(), 1, true);
    arrow->setAnchorPoint({0.5f, 1.f});
    arrow->setPosition(35, 35);
    arrow->setTag(kFingerHandTag);
    button->addChild(arrow.get(), 99999);
    // The timer can outlive the row, so it holds handles and looks the nodes up on each step
    // instead of keeping raw pointers.
    const engine::NodeHandle buttonHandle(button), arrowHandle(arrow.get());
    Timer_Create(
        [buttonHandle, arrowHandle, phase = 0.0]() mutable {
            engine::Node* a = arrowHandle.get();
            // Ends the sway once the button or arrow is gone. The parent test covers an arrow that
            // was detached by a later addArrow but still exists.
            if (!buttonHandle.alive() || !a || !a->getParent()) return false;
            phase += 0.1;
            // Sways between x 30 and 40 around the resting 35. With 0.1 added per step, one full
            // swing takes about 63 steps.
            a->setPositionX(static_cast<float>(35 + 5 * std::sin(phase)));
            return true;
        },
        kArrowComment);
}

// Drawing by kind.
void drawMainLine(engine::Node* row, const Mission_Track_Data& e, int index) {
    engine::Node* title = part(row, kRowTitleTag);
    engine::Node* count = part(row, kRowCountTag);
    // Set first from the entry, because the level lock may hide the button again afterwards.
    show(row, kRowFlyTag, e.EnableTransform != 0);
    const DataRow* quest = mainQuestRow(e);
    const std::string goal = mainQuestGoal(quest);
    // Without a table row the need is 0, so a missing row does not lock the quest.
    const int64_t need = quest ? questNumber(*quest, "dwLvNeed") : 0;
    const bool levelOk = mainRoleLevel() >= need;
    auto locked = [&] {
        layTrackerTitle(title, levelLockTitle(need));
        layTrackerCount(count, levelLockLine());
        show(row, kRowFlyTag, false);
        Mission_NoDo_TouchButteon(row);
    };
    // A talk quest has nothing to count, so its line is a fixed 0/1 and only the level can hold it
    // back.
    if (e.MissionTargetType == 2) {
        if (!levelOk) return locked();
        layTrackerTitle(title, trackerRun(g_rich_color.Orange, "[主] " + goal));
        layTrackerCount(count, trackerRun(g_rich_color.PaleGold, "0/1") +
                                   trackerRun(g_rich_color.Green, " (进行中)"));
        return Mission_CanDo_TouchButteon(row);
    }
    // Handed on without the level check. On a map that is neither sky tower nor single instance
    // the displayer leaves the row's texts as they are.
    if (e.MissionTargetType == 8) {
        const int64_t map = quest ? questNumber(*quest, "mapid") : 0;
        return MainLine_Displayer(title, count, map, e.byQuestStatus, goal, &e, row, index);
    }
    if (e.NowMonsterNum >= e.ShouldMonsterNum) {
        if (e.DisplayKilMonsterAni == 1) {
            rowCompletion(row);
            // The flag is cleared on the live entry, not on e, which is only the copy handed in
            // for drawing.
            if (Mission_Track_Data* live = liveEntry(index)) live->DisplayKilMonsterAni = 0;
        }
        layTrackerTitle(title, trackerRun(g_rich_color.Orange, "[主] 回复:") +
                                   trackerRun(g_rich_color.Green,
                                              trackerNpcName(mainQuestEndNpc(quest), true)));
        layTrackerCount(count, trackerRun(g_rich_color.PaleGold,
                                          countText(e.NowMonsterNum, e.ShouldMonsterNum)) +
                                   trackerRun(g_rich_color.Green, " (已达成)"));
        return;
    }
    if (!levelOk) return locked();
    layTrackerTitle(title, trackerRun(g_rich_color.Orange, "[主] " + goal));
    layTrackerCount(count, goingLine(e.NowMonsterNum, e.ShouldMonsterNum));
    Mission_CanDo_TouchButteon(row);
}

// Status 1 shows the real progress, status 2 the total on both sides whatever the count says: 7 of
// 10 at status 2 reads as 10 and 10. A status outside 1 to 3 gives empty texts, which lay() takes
// as no change.
TrackerRowTexts rebirthTexts(const Mission_Track_Data& e) {
    const std::string head = "[转] (" + std::to_string(e.CurCirNum) + "/" +
                             std::to_string(e.TotalCirNum) + ")" + e.Title;
    switch (e.byQuestStatus) {
    case 1:
        return {trackerRun(g_rich_color.LightBlue, head),
                trackerRun(g_rich_color.PaleGold, countText(e.NowMonsterNum, e.nTotalCount) + "(进行中)")};
    case 2:
        return {trackerRun(g_rich_color.LightBlue, head),
                trackerRun(g_rich_color.PaleGold, countText(e.nTotalCount, e.nTotalCount) + "(已完成)")};
    case 3:
        return {trackerRun(g_rich_color.LightBlue, "[转] 转生任务"),
                trackerRun(g_rich_color.PaleGold, "(已完成)")};
    default:
        return {};
    }
}

TrackerRowTexts clanTexts(const Mission_Track_Data& e) {
    const std::string ring = "(" + std::to_string(e.surplusNum) + "/" + std::to_string(e.totalCirNum) + ")";
    const bool collect = e.MissionTargetType == 2;
    const bool reached = e.NowMonsterNum >= e.ShouldMonsterNum;
    // Shared by the reached and the finished cases. A collection names the item to gather, while a
    // hunt names the clan NPC to report to.
    const std::string done = collect ? "[族] " + ring + "搜集" + e.TargetName
                                     : "[族] " + ring + "回复:" + trackerNpcName(getJiaNpc_Id(), false);
    switch (e.byQuestStatus) {
    case JiaZuNoAchieve:
        return {trackerRun(g_rich_color.LightBlue, "[族] 家族任务"),
                trackerRun(g_rich_color.PaleGold, "奖励大量") + trackerRun(g_rich_color.Green, "威望") +
                    trackerRun(g_rich_color.PaleGold, "和") + trackerRun(g_rich_color.Green, "贡献")};
    case JiaZuContinue:
        // The title switches as soon as the count is reached, while the status is still
        // JiaZuContinue. The count line is built from the target alone, so 12 kills out of 10 do
        // not show as 12.
        if (reached) return {trackerRun(g_rich_color.LightBlue, done), reachedLine(e.ShouldMonsterNum)};
        return {trackerRun(g_rich_color.LightBlue,
                           collect ? done : "[族] " + ring + "击败" + e.TargetName),
                goingLine(e.NowMonsterNum, e.ShouldMonsterNum)};
    case JiaZuFinished:
    case JiaZuGotRwd:
    case JiaZuEnd:
        return {trackerRun(g_rich_color.LightBlue, done), reachedLine(e.ShouldMonsterNum)};
    default:
        return {};
    }
}

// Rebirth and bounty rows clear their one-shot flag in the copied list, so redrawing from the same
// copy does not play the burst again. Main, memoir and clan rows clear it in the live list through
// liveEntry instead.
void clearCopyFlag(int index) {
    std::vector<Mission_Track_Data>& copy = getT_MissionItem();
    if (index >= 1 && static_cast<size_t>(index) <= copy.size()) {
        copy[static_cast<size_t>(index) - 1].DisplayKilMonsterAni = 0;
    }
}

void drawRebirth(engine::Node* row, const Mission_Track_Data& e, int index) {
    // Status 1 offers the go button and status 2 the claim button, never both. Other statuses
    // leave the buttons as the row has them.
    if (e.byQuestStatus == 1) {
        show(row, kRowFlyTag, false);
        show(row, kRowGoTag, true);
        show(row, kRowClaimTag, false);
    } else if (e.byQuestStatus == 2) {
        show(row, kRowFlyTag, false);
        show(row, kRowGoTag, false);
        show(row, kRowClaimTag, true);
        if (e.DisplayKilMonsterAni == 1) {
            rowCompletion(row);
            clearCopyFlag(index);
        }
    }
    lay(row, rebirthTexts(e));
}

void drawBounty(engine::Node* row, const Mission_Track_Data& e, int index) {
    if (e.QuestState == 2 && e.DisplayKilMonsterAni == 1) {
        rowCompletion(row);
        clearCopyFlag(index);
    }
    lay(row, bountyTexts(e, "(" + countText(e.surplusNum, e.totalCirNum) + ")"));
}

void drawMemoir(engine::Node* row, const Mission_Track_Data& e, int index) {
    const DataRow* q = questRow("mydb_MemoirQuest_tbl", e.nQuestId);
    // The texts are made from the table row, so without it nothing is drawn and the row keeps what
    // it showed.
    if (!q) {
        engine::logWarn(kTag, "tracker row: memoir quest ", e.nQuestId, " has no row");
        return;
    }
    // Needs the finished state and the full count together, so a quest whose state has moved ahead
    // of its count does not play the burst.
    if (e.MissionState == 2 && e.NowMonsterNum >= e.ShouldMonsterNum && e.DisplayKilMonsterAni == 1) {
        rowCompletion(row);
        if (Mission_Track_Data* live = liveEntry(index)) live->DisplayKilMonsterAni = 0;
    }
    lay(row, memoirTexts(e, *q, TrackerRowPlace::List));
}

void drawClan(engine::Node* row, const Mission_Track_Data& e, int index) {
    const bool collect = e.MissionTargetType == 2;
    // The collection's finish is only ever asked for from here: the redraw every 2 s is the
    // retry until the server moves the quest on.
    if (e.byQuestStatus == JiaZuContinue && collect && e.NowMonsterNum >= e.ShouldMonsterNum) {
        netData::stCQuestCollecFinish msg;
        // Only the type is sent, with no quest id, so the request means the same each time a
        // redraw repeats it.
        msg.set_type(kCollectFinished);
        send_msg(make_cmd(9, 88), msg);
    }
    if (e.byQuestStatus == JiaZuFinished && e.DisplayKilMonsterAni == 1) {
        rowCompletion(row);
        if (Mission_Track_Data* live = liveEntry(index)) live->DisplayKilMonsterAni = 0;
    }
    lay(row, clanTexts(e));
}

void drawBranch(engine::Node* row, const Mission_Track_Data& e) {
    engine::Node* button = part(row, kRowButtonTag);
    if (e.ForeverPlayAni == 1) {
        playTrackerEffect(button, kAcceptEffect, -1, kNewQuestEffectTag, 99999);
        addArrow(button);
    }
    lay(row, branchTexts(e));
    show(row, kRowFlyTag, false);
    // Claim and go exclude each other: a waiting reward (bGetReward 1) replaces the go button. The
    // effects after the early return below belong to the claim state only.
    show(row, kRowClaimTag, e.bGetReward == 1);
    show(row, kRowGoTag, e.bGetReward != 1);
    if (e.bGetReward != 1) return;
    if (e.UpdatePlayAni == 0) rowCompletion(row);
    CompleteMission_AniChuanSong(part(row, kRowClaimTag));
}

// Touch actions. Each finds its entry again at the time of the tap, so that a row drawn
// before the list changed acts on what the copy holds now, and nothing past its end.
void tapRow(int index) {
    if (!copyEntry(index)) return;
    // Find_ZhuXianMission gives a position from 0 and rows count from 1, so position 0 matches row
    // 1. The state is set before the walk starts.
    const std::optional<size_t> main = Find_ZhuXianMission();
    if (main && static_cast<int>(*main) + 1 == index) setMainMissionbState(true);
    UIMission_FindRoad(index);
}

void tapFly(int index) {
    const Mission_Track_Data* found = copyEntry(index);
    if (!found) return;
    // Taken by value because the calls below open screens and send requests that may change the
    // list while the entry is still in use.
    const Mission_Track_Data e = *found;
    switch (e.MissionCategory) {
    case BraLine:
        return PushYinDaoUI(e.nQuestId);
    case MainLine:
        markFly(index);
        // At status 0 or 1 an instance quest opens its screen, since the goal lies inside the
        // instance. From status 2 on it flies like any other main quest.
        if (e.MissionTargetType == 8 && e.byQuestStatus <= 1) return Find_MapCategory(e.MapID);
        return questFly(e, index);
    case ZShengLine:
    case RewardLine:
        markFly(index);
        return questFly(e, index);
    case JiaZuLine:
        // A collection has a flight only when it is not yet accepted or is finished; in the other
        // statuses the tap ends here, before the row is marked as selected.
        if (e.MissionTargetType == 2 && e.byQuestStatus != JiaZuFinished &&
            e.byQuestStatus != JiaZuNoAchieve) {
            return;
        }
        markFly(index);
        questFly(e, index);
        // Follows the flight request and also runs when questFly stopped at the stun message, as
        // questFly does not report which happened.
        Player_StopMove(std::nullopt, kClanFlyLock);
        return;
    case MemoirLine: {
        markFly(index);
        // State 2 flies whatever the quest type, so the screens below are reached only in the
        // other states.
        if (e.MissionState == 2) return questFly(e, index);
        const DataRow* q = questRow("mydb_MemoirQuest_tbl", e.nQuestId);
        const int64_t monster = q ? questNumber(*q, "dwMonID") : 0;
        // A type 121 quest that has left state 0 opens the screen where its monster is fought,
        // chosen by KillMonsterCategory. In state 0, or with a category not listed, it flies
        // instead.
        if (e.dwQuestType == 121 && e.MissionState != 0) {
            switch (e.KillMonsterCategory) {
            case KillBoss: return g_OpenBossPanel(monster);
            case KillTTT: return PushUI(UI_Main_FuBen(kSkyTowerPage, false, nullptr));
            case KillFuBen: {
                const DataTable* monsters = findDataTable("wx2_mydb_monster_tbl");
                const DataRow* m = monsters ? monsters->row(monster) : nullptr;
                if (!m) {
                    engine::logWarn(kTag, "tracker row: memoir monster ", monster, " has no row");
                    return;
                }
                // The instance is found through the monster: quest row to dwMonID, monster row to
                // MapID, then the odd and even pairing of openSingleInstance.
                return openSingleInstance(m->integer("MapID"));
            }
            case KillYZ:
                send_msg(make_cmd(28, 133), netData::stDemonBurialWsatelandPanel_Req());
                return;
            default: return questFly(e, index);
            }
        }
        if (e.dwQuestType == 137) return trackerScreens().biographyQuest(e.nQuestId);
        return questFly(e, index);
    }
    default:
        return;
    }
}

// A branch claim names its quest, while a rebirth claim goes out as an empty message. Rows of
// other categories ignore the tap.
void tapClaim(int index) {
    const Mission_Track_Data* e = copyEntry(index);
    if (!e) return;
    if (e->MissionCategory == BraLine) {
        netData::stGetBranchAward msg;
        msg.set__questid(static_cast<int32_t>(e->nQuestId));
        send_msg(make_cmd(9, 67), msg);
    } else if (e->MissionCategory == ZShengLine) {
        send_msg(make_cmd(9, 96), netData::stRollQuestGetReward());
    }
}

void tapGo(int index) {
    const Mission_Track_Data* e = copyEntry(index);
    if (!e) return;
    if (e->MissionCategory == BraLine) return PushYinDaoUI(e->nQuestId);
    if (e->MissionCategory != ZShengLine) return;
    if (trackerRoleStunned()) return pushMsg(kStunnedMsg);
    // The request carries an area id, not a map id, so the kill map is translated first. With no
    // matching area nothing is sent and auto-fight keeps running.
    const std::optional<int64_t> area = Return_ZSheng_Index(e->KillMapID);
    if (!area) {
        engine::logWarn(kTag, "tracker row: no area of mydb_map_area_tbl lands on map ", e->KillMapID,
                        "; no fly sent");
        return;
    }
    // Done only after all the early returns, and before the request, so that auto-fight is off and
    // the fly mark set by the time the answer comes.
    if (GetIsAutoFight()) AutoFight_IsClose();
    setMapFly(1);
    netData::stQueryFlyMove msg;
    msg.set_flytype(kAreaFly);
    msg.set_parmvalue(static_cast<int32_t>(*area));
    send_msg(make_cmd(2, 63), msg);
}

// The handlers hold nothing but the row number, so binding again on each redraw leaves no old
// entry behind in a closure.
void bindRow(engine::Node* row, int index) {
    ScreenSlot::bindTap(part(row, kRowButtonTag), [index] { tapRow(index); }, {.enableTouch = true});
    ScreenSlot::bindTap(part(row, kRowFlyTag), [index] { tapFly(index); }, {.enableTouch = true});
    ScreenSlot::bindTap(part(row, kRowClaimTag), [index] { tapClaim(index); }, {.enableTouch = true});
    ScreenSlot::bindTap(part(row, kRowGoTag), [index] { tapGo(index); }, {.enableTouch = true});
    ScreenSlot::bindTap(part(row, kRowDailyTag), openLockedDailyActivities, {.enableTouch = true});
    ScreenSlot::bindTap(part(row, kRowIdleTag), [] { PushUI(UI_GuaJiSend()); }, {.enableTouch = true});
}

// The single drawing entry, used by the module for new rows and by the update functions for built
// ones. A null row or a number past the copy's end is ignored, so callers may pass an unchecked
// cachedRow result.
void drawRow(engine::Widget* row, int index) {
    const Mission_Track_Data* found = copyEntry(index);
    if (!row || !found) return;
    const Mission_Track_Data e = *found;
    // The new-quest highlight plays for the row named by ChanSheng_TeXiao or for an entry carrying
    // its own accept flag. Both globals are then reset, so the next redraw does not start it again
    // on their account.
    if (ChanSheng_TeXiao == index || e.PlayerAcceptAni == 1) {
        playTrackerEffect(part(row, kRowButtonTag), kAcceptEffect, 2, kNewQuestEffectTag, 99999);
        ChanSheng_TeXiao = -1;
        Zhu_TeXiaoIndex = -1;
    }
    // Binding switches touch on for the row's buttons, so it has to come before the drawing: the
    // level lock of a main quest switches the row button off again, and the other order would undo
    // that.
    bindRow(row, index);
    switch (e.MissionCategory) {
    case MainLine: return drawMainLine(row, e, index);
    case ZShengLine: return drawRebirth(row, e, index);
    case RewardLine: return drawBounty(row, e, index);
    case MemoirLine: return drawMemoir(row, e, index);
    case JiaZuLine: return drawClan(row, e, index);
    case BraLine: return drawBranch(row, e);
    default: return;
    }
}

}  // namespace

int64_t getTouchNpcOrMonster() { return g_touchAction; }
void setTouchNpcOrMonster(int64_t action) { g_touchAction = action; }
int64_t getTouchIndex() { return g_touchIndex; }
void setTouchIndex(int64_t row) { g_touchIndex = row; }

// Chooses between talking to an NPC and fighting once the role arrives. A main quest at 3 of 5
// gives TouchQuestFight, at 5 of 5 TouchClickNpc; a main talk quest gives TouchClickNpc at any
// count.
void Fun_TouchNpcOrMonter(const Mission_Track_Data& e) {
    bool click = false;
    switch (e.MissionCategory) {
    case MainLine:
        click = e.MissionTargetType == 2 || countReached(e, e.ShouldMonsterNum);
        break;
    case ZShengLine:
        click = e.byQuestStatus == 1 || e.byQuestStatus >= 3 || countReached(e, e.nTotalCount);
        break;
    case RewardLine:
        click = e.QuestState == 0 || countReached(e, e.ShouldMonsterNum);
        break;
    case MemoirLine:
        click = e.dwQuestType == 0 || countReached(e, e.ShouldMonsterNum);
        break;
    case JiaZuLine:
        // Goes by status alone: while the quest is JiaZuContinue the action stays a fight,
        // whatever the count.
        click = e.byQuestStatus != JiaZuContinue;
        break;
    default:
        return;  // branch entries keep the pending action
    }
    g_touchAction = click ? TouchClickNpc : TouchQuestFight;
}

// Opens the screen through which a special map is entered. A known map with neither mark does
// nothing, and an unknown one is only logged.
void Find_MapCategory(int64_t mapId) {
    const MapInfo_Data* map = findMapInfo(static_cast<int>(mapId));
    if (!map) {
        engine::logWarn(kTag, "Find_MapCategory: map ", mapId, " has no row");
        return;
    }
    if (map->nSpecialMark == kSkyTowerMark) {
        PushUI(UI_Main_FuBen(kSkyTowerPage, false, nullptr));
    } else if (map->nSpecialMark == kSingleInstanceMark) {
        openSingleInstance(mapId);
    }
}

ListView_ItemFUNs ListView_Mission_Item() { return rows().functions(); }

engine::Widget* UI_Mission_Item(int index, bool circular) { return rows().create(index, circular); }

// Redraws a row that is already built; for one that is not, drawRow gets null and returns.
void InitUI_Mission_Item(int index) { drawRow(rows().cachedRow(index), index); }

void CloseUI_Mission_Item() { rows().close(); }

void SetDataUI_Mission_Item(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                            std::optional<float> gap) {
    rows().setData(data, mode, perRow, gap);
}

// Like InitUI_Mission_Item, but tells the caller whether there was a built row. True means the row
// exists, not that an entry was found for it.
bool UpdateUI_Mission_Item(int row) {
    engine::logDebug(kTag, "UpdateUI_Mission_Item ", row);
    engine::Widget* built = rows().cachedRow(row);
    if (!built) return false;
    drawRow(built, row);
    return true;
}

engine::Widget* missionRow(int index) { return rows().cachedRow(index); }

// The light update after a kill: it rewrites the count line and the lock state without binding
// taps again or starting effects, which a full drawRow would do. It reads the level need from the
// main quest table, so it is meant for the main quest's row.
bool UpdateUI_Mission_Monster(int index) {
    engine::logDebug(kTag, "UpdateUI_Mission_Monster ", index);
    engine::Widget* row = rows().cachedRow(index);
    const Mission_Track_Data* e = copyEntry(index);
    if (!row || !e) return false;
    const DataRow* quest = mainQuestRow(*e);
    const int64_t need = quest ? questNumber(*quest, "dwLvNeed") : 0;
    if (mainRoleLevel() >= need) {
        layTrackerCount(part(row, kRowCountTag), goingLine(e->NowMonsterNum, e->ShouldMonsterNum));
        Mission_CanDo_TouchButteon(row);
        return true;
    }
    show(row, kRowFlyTag, false);
    layTrackerTitle(part(row, kRowTitleTag), levelLockTitle(need));
    layTrackerCount(part(row, kRowCountTag), levelLockLine());
    Mission_NoDo_TouchButteon(row);
    return true;
}

bool addRowFingerAni(int index) {
    engine::Widget* button = part(rows().cachedRow(index), kRowButtonTag);
    if (!button) return false;
    const engine::Size size = button->getContentSize();
    // Content coordinates start at the lower left corner, so half the size is the middle: a 200 by
    // 60 button gets the finger at (100, 30).
    Add_ShouShi(button, size.width / 2, size.height / 2);
    Add_Dianji_Ani(button);
    return true;
}

bool deleteRowFingerAni(int index) {
    engine::Widget* button = part(rows().cachedRow(index), kRowButtonTag);
    if (!button) return false;
    Delete_AllAni(button);
    return true;
}

// Undoes Mission_NoDo_TouchButteon. Rows are cached and reused, so the daily and idle buttons of
// an earlier level lock stay visible until this hides them.
void Mission_CanDo_TouchButteon(engine::Node* row) {
    if (engine::Widget* b = part(row, kRowButtonTag)) b->setTouchEnabled(true);
    show(row, kRowDailyTag, false);
    show(row, kRowIdleTag, false);
}

// In a level lock the row itself stops reacting, and the daily activities and idle buttons appear
// in its place.
void Mission_NoDo_TouchButteon(engine::Node* row) {
    if (engine::Widget* b = part(row, kRowButtonTag)) b->setTouchEnabled(false);
    show(row, kRowDailyTag, true);
    show(row, kRowIdleTag, true);
}

std::optional<int64_t> Return_ZSheng_Index(int64_t mapId) {
    const DataTable* table = findDataTable("mydb_map_area_tbl");
    if (!table) return std::nullopt;
    // A reverse lookup: an area with id 12 and DefaultID 2024 answers 12 for map 2024. If several
    // areas land on the same map, the first in table order wins.
    for (const auto& [id, row] : table->rows) {
        if (row.integer("DefaultID") == mapId) return id;
    }
    return std::nullopt;
}

// Works in two ways. With an entry it serves a list row and plays the burst on that row; with a
// null entry it goes by the first live entry and plays only the HUD's effect, so row may then be
// null.
void MainLine_Displayer(engine::Node* title, engine::Node* count, int64_t mapId, int64_t status,
                        const std::string& goalText, const Mission_Track_Data* entry,
                        engine::Node* row, int index) {
    const MapInfo_Data* map = findMapInfo(static_cast<int>(mapId));
    const int mark = map ? map->nSpecialMark : 0;
    const bool special = mark == kSkyTowerMark || mark == kSingleInstanceMark;
    // Comes before the return for ordinary maps, so the completion effect plays and its flag is
    // cleared even where the texts are left alone.
    if (status == 2) {
        if (entry) {
            if (entry->DisplayKilMonsterAni == 1) {
                rowCompletion(row);
                if (Mission_Track_Data* live = liveEntry(index)) live->DisplayKilMonsterAni = 0;
            }
        } else if (!getMissionTotal().empty() && getMissionTotal().front().DisplayKilMonsterAni == 1) {
            getMissionTotal().front().DisplayKilMonsterAni = 0;
            CompleteMission_Ani(special);
        }
    }
    if (!special) return;
    if (status == 0 || status == 1) {
        layTrackerTitle(title, trackerRun(g_rich_color.Orange, "[主] " + goalText), kDisplayerWrap);
        layTrackerCount(count, trackerRun(g_rich_color.PaleGold, "0/1") +
                                   trackerRun(g_rich_color.Green, "(进行中)"),
                        kDisplayerWrap);
    } else if (status == 2) {
        // Once done, the goal text gives way to a fixed name for the kind of instance. Statuses
        // other than 0, 1 and 2 leave both lines unchanged.
        layTrackerTitle(title, trackerRun(g_rich_color.Orange,
                                          mark == kSkyTowerMark ? "[主] 通天塔" : "[主] 个人副本"),
                        kDisplayerWrap);
        layTrackerCount(count, trackerRun(g_rich_color.PaleGold, "1/1") +
                                   trackerRun(g_rich_color.Green, " (已达成)"),
                        kDisplayerWrap);
    }
}

void CompleteMission_AniChuanSong(engine::Node* widget) {
    // Uses the same tag as the accept highlight. On a branch row the two sit on different parts,
    // the claim button and the row button, so the tag stays unique under each parent.
    playTrackerEffect(widget, kClaimEffect, -1, kNewQuestEffectTag, 1111);
}

// Gives the texts without a row to draw on, for rebirth and clan entries only. The other
// categories get empty texts, which mean nothing to show.
TrackerRowTexts missionRowTexts(const Mission_Track_Data& e) {
    if (e.MissionCategory == ZShengLine) return rebirthTexts(e);
    if (e.MissionCategory == JiaZuLine) return clanTexts(e);
    return {};
}

// Puts the pending arrival action and row back to their starting values and closes the built rows,
// so nothing chosen earlier acts on a later arrival.
void resetMissionItem() {
    g_touchAction = TouchNone;
    g_touchIndex = -1;
    rows().close();
}

}  // namespace client
