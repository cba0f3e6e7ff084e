/*
 * Runs two older quest screens, a tracker with two live rows and a detail with a row list, from
 * one shared list read through entry(), which counts from 1. A tracker row tap walks the role
 * towards the quest's target, and the tracker's detail button pushes the second screen. The detail
 * keeps the chosen entry in g_selected: opening selects entry 1, a row tap goes through setPressId
 * to drawSelected, and closing sets it back to 0. UI_Mission_List binds taps but draws no rows, so
 * UpdateUI_Mission_List has to follow it, while UI_Main_Mission fills itself through
 * InitUI_Main_Mission.
 */
#include "client/quests/OldMissionPanels.h"

#include <array>
#include <string>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/KitServices.h"
#include "client/kit/RichText.h"
#include "client/kit/TouchHelpers.h"
#include "client/quests/MissionMain.h"
#include "client/quests/QuestScreenHooks.h"
#include "client/quests/QuestTables.h"
#include "client/quests/QuestTargets.h"
#include "client/world/Actors.h"
#include "client/world/Movement.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {

// flipCollapse negates this value and compares it with 1, so it must stay 1 or -1. Opening or
// closing the tracker leaves it as it is; resetOldMissionPanels puts it back to 1.
int b_ChangeButton = 1;

namespace {

constexpr const char* kTag = "quests";
constexpr const char* kTrackerLayout = "主界面_任务";
constexpr const char* kDetailLayout = "任务02";
constexpr const char* kRowLayout = "任务03";
constexpr const char* kExpIcon = "res/UIEditor/varkanshouyou/renwujiequ/img_exp.png";
constexpr const char* kGoldIcon = "res/UIEditor/varkanshouyou/renwujiequ/img_jingbi.png";
constexpr const char* kLineMark = "res/UIEditor/zerarurezudare/mainUI/0010_4.png";

// Older tracker.
constexpr int kRowOneButton = 11;
constexpr int kRowOneTitle = 12;
constexpr int kRowOneTarget = 13;
constexpr int kRowTwoButton = 14;
constexpr int kRowTwoTitle = 15;
constexpr int kRowTwoTarget = 16;
constexpr int kRowThreeButton = 17;
// The row widgets' tags run on without gaps, three to a row, which lets UpdateUI_Mission_List show
// the leading rows with a single upper bound.
constexpr int kFirstRowWidget = 11;
constexpr int kLastRowWidget = 19;
constexpr int kCollapseButton = 11853;
constexpr int kBody = 40690;
constexpr int kOpenDetail = 49113;
constexpr float kCollapseSeconds = 0.1f;
// Older detail.
constexpr int kRowsList = 42709;
constexpr int kDescBlock = 19853;
constexpr int kDescHolder = 42156;
constexpr int kTargetOne = 51503;
constexpr int kTargetTwo = 60478;
constexpr int kGoButton = 29394;
constexpr int kCloseButton = 21432;
constexpr std::array<int, 2> kIdleButtons = {29347, 38227};
constexpr int kFirstSlot = 11;
constexpr int kItemSlots = 4;
const engine::Vec2 kSlotIconAt{35, 35};
constexpr float kLineGap = 10;
constexpr float kLineX = 0;
constexpr float kLineY = -5;
constexpr int kLineSize = 18;
// Older row.
constexpr int kRowTouch = 10441;
constexpr int kRowTitle = 57445;
constexpr int kRowMainMark = 26533;
constexpr int kRowBranchMark = 56355;

constexpr int64_t kKill = 1;
constexpr int64_t kTalk = 2;
constexpr float kDesignWidth = 960;

// Borrowed, not owned: whoever sets it keeps the list alive for as long as it is set here. Null
// makes oldMissionList fall back to Mission_9_2.
const std::vector<Mission_Track_Data>* g_list = nullptr;
// Counts from 1; 0 means nothing is selected, and entry(0) is null, so drawing or walking with no
// selection does nothing.
int g_selected = 0;

ScreenSlot& tracker() {
    static ScreenSlot s(kTrackerLayout, {.logTag = kTag});
    return s;
}

ScreenSlot& oldDetail() {
    static ScreenSlot s(kDetailLayout, {.logTag = kTag});
    return s;
}

void fillOldRow(engine::Widget* row, int index);

ListItemModule& rows() {
    static ListItemModule module(kRowLayout, fillOldRow, [](engine::Widget*, int) {});
    return module;
}

// Null for an index outside the list: with two entries, 2 gives element 1, while 0 and 3 give
// null. The pointer leads into the list itself, so it is looked up anew for each use and not kept
// across changes of the list.
const Mission_Track_Data* entry(int index) {
    const std::vector<Mission_Track_Data>& list = oldMissionList();
    if (index < 1 || index > static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(index - 1)];
}

// The header is written before the text and nothing closes it, so runs can be joined end to end
// and each one brings its own colour. Mission_DisplayTips builds its two-colour lines this way.
std::string run(std::string_view colour, const std::string& text) {
    return "</F1,18," + std::string(colour) + ",noneF/>" + text;
}

const DataRow* questOf(const Mission_Track_Data& e) { return questRow("mydb_questinfo_tbl", e.dwID); }

// The column is read as one number, so a quest is handed in at a single NPC here. A missing quest
// row gives 0.
int64_t handInNpc(const DataRow* q) { return q ? questNumber(*q, "szEndNpcList") : 0; }

std::string npcName(int64_t npc) {
    const DataRow* row = questRow("mydb_npcgen_tbl", npc);
    return row ? row->text("NpcName") : std::string();
}

// Hands on an absent column as no value, which keeps it distinct from a column that is there but
// empty.
std::optional<int64_t> firstMonster(const DataRow* q) {
    if (!q) return std::nullopt;
    return firstQuestMonster(q->has("szNeedMonsterList")
                                 ? std::optional<std::string>(q->text("szNeedMonsterList"))
                                 : std::nullopt);
}

// No monster and a monster without a table row both end as an empty name, so the callers can build
// their line without checking.
std::string monsterName(std::optional<int64_t> monster) {
    const DataRow* row = monster ? questRow("wx2_mydb_monster_tbl", *monster) : nullptr;
    return row ? row->text("MonsterName") : std::string();
}

// Walks the main role to the cell of a table row (PointX, PointY), one cell short.
void walkToRow(const char* table, int64_t id) {
    const DataRow* row = questRow(table, id);
    if (!row) {
        engine::logWarn(kTag, "older quest panel: ", table, " has no row ", id, "; no walk");
        return;
    }
    Player_RunTo(Player_GetMainRole(), row->integer("PointX"), row->integer("PointY"), false, true,
                 true, true);
}

// anyOther: a quest neither talk nor reached walks to its first monster (the tracker rows);
// otherwise only kill quests do (the detail's go button).
void walkToTarget(const Mission_Track_Data& e, bool anyOther) {
    const DataRow* q = questOf(e);
    // A kill quest changes its goal once its count is reached: until then it leads to the monster,
    // afterwards to the hand-in NPC, just as a talk quest does from the start.
    if (e.MissionTargetType == kTalk || (e.MissionTargetType == kKill && countReached(e))) {
        walkToRow("mydb_npcgen_tbl", handInNpc(q));
    } else if (anyOther || e.MissionTargetType == kKill) {
        // A quest that names no monster leaves the role where it is, without a log line.
        if (const std::optional<int64_t> monster = firstMonster(q)) {
            walkToRow("wx2_mydb_monster_tbl", *monster);
        }
    }
}

void setShown(ScreenSlot& s, int tag, bool shown) {
    if (engine::Node* n = s.find(tag)) n->setVisible(shown);
}

void flipCollapse() {
    // From 1 this gives -1, and the body scales down to 0 in 0.1 seconds; the next tap gives 1 and
    // scales it back up. The state flips even if a widget isn't found. The body shrinks towards
    // the anchor point that UI_Mission_List gives it.
    b_ChangeButton = -b_ChangeButton;
    const bool expanded = b_ChangeButton == 1;
    if (engine::Node* body = tracker().find(kBody)) {
        engine::runAction(body, engine::ScaleTo(kCollapseSeconds, expanded ? 1.0f : 0.0f));
    }
    if (engine::Node* button = tracker().find(kCollapseButton)) {
        button->setRotationSkewY(expanded ? 0 : 180);
    }
}

// ---- older detail ----

void drawRewards(const DataRow* q) {
    std::vector<RewardItem> items;
    // Without a quest row the list stays empty, so the loop below clears the four slots and the
    // function then returns.
    if (q) items = parseRewardText(rewardText(*q, "szRewardsItemList"), RewardForm::MainLine);
    for (int k = 0; k < kItemSlots; ++k) {
        engine::Widget* s = oldDetail().find<engine::Widget>(kFirstSlot + k);
        if (static_cast<size_t>(k) >= items.size()) {
            // Slots past the last item still hold the rewards of the entry selected before, so
            // they are emptied here, before experience and gold are drawn into the next free ones.
            clearMissionRewardSlot(s);
            continue;
        }
        const RewardItem& item = items[static_cast<size_t>(k)];
        const std::optional<ItemLook> look = kitServices().item(item.itemId);
        fillMissionRewardSlot(s, questScreenHooks().rewardCell(item.itemId, item.count),
                              look ? look->name : std::string(),
                              missionRewardAmountText(item.count), kSlotIconAt);
    }
    if (!q) return;
    const int64_t exp = q->integer("nexpnum");
    const int64_t gold = q->integer("ngoldnum");
    // Experience and gold follow directly after the items. With two items in 11 and 12, experience
    // takes 13 and gold 14; if experience is 0, next isn't advanced and gold moves up to 13.
    int next = kFirstSlot + static_cast<int>(items.size());
    if (exp != 0) {
        fillMissionRewardSlot(oldDetail().find<engine::Widget>(next++),
                              engine::ImageView::create(kExpIcon), "经验",
                              missionRewardAmountText(exp), kSlotIconAt);
    }
    if (gold != 0) {
        fillMissionRewardSlot(oldDetail().find<engine::Widget>(next),
                              engine::ImageView::create(kGoldIcon), "金币",
                              missionRewardAmountText(gold), kSlotIconAt);
    }
}

void drawDescription(const Mission_Track_Data& e) {
    // Text id 0 means no description: the block is hidden and its holder keeps the old text, which
    // is written anew before it matters again.
    setShown(oldDetail(), kDescBlock, e.dwQuestDesc != 0);
    if (e.dwQuestDesc == 0) return;
    if (engine::Node* holder = oldDetail().find(kDescHolder)) {
        MMR_EditRichText_Plus(holder, run(g_rich_color.PaleGold, " " + questString(e.dwQuestDesc)));
    }
}

void drawSelected() {
    const Mission_Track_Data* e = entry(g_selected);
    if (!e) return;
    drawRewards(questOf(*e));
    drawDescription(*e);
    if (e->MissionTargetType == kKill) {
        // Both calls pass the same entry; Target_Mission_Tex picks the text by holder, so the
        // first shows the kill count and the second the NPC to report to.
        Target_Mission_Tex(oldDetail().root(), kTargetOne, g_selected);
        Target_Mission_Tex(oldDetail().root(), kTargetTwo, g_selected);
    } else if (e->MissionTargetType == kTalk) {
        Target_Mission_Tex(oldDetail().root(), kTargetOne, g_selected);
        // A talk quest has one line, so the second holder is emptied in case a kill quest was
        // selected before.
        if (engine::Node* two = oldDetail().find(kTargetTwo)) two->removeAllChildren();
    }
}

// Draws from the data held by the row module and not from oldMissionList, so SetUI_List_Data or
// SetDataUI_Custom_NewItem has to come first. An index outside that data leaves the row as it was
// created.
void fillOldRow(engine::Widget* row, int index) {
    const std::vector<Mission_Track_Data>* data = rows().data().get<Mission_Track_Data>();
    if (!data || index < 1 || index > static_cast<int>(data->size())) return;
    const Mission_Track_Data& e = (*data)[static_cast<size_t>(index - 1)];
    row->setPositionX(row->getPositionX() - (visibleSize.width - kDesignWidth) / 2);
    if (e.MissionCategory == 0 || e.MissionCategory == 1) {
        if (auto* title = dynamic_cast<engine::Text*>(FindWidByTagEx(row, kRowTitle))) {
            title->setString(questString(e.QuestTitelName));
        }
    }
    // Category 1 swaps the two marks. Other categories leave both as the layout has them.
    if (e.MissionCategory == 1) {
        if (engine::Node* n = FindWidByTagEx(row, kRowMainMark)) n->setVisible(false);
        if (engine::Node* n = FindWidByTagEx(row, kRowBranchMark)) n->setVisible(true);
    }
    if (auto* touch = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kRowTouch))) {
        // The tap keeps the row's index, not its entry, so it selects whatever oldMissionList
        // holds at that place when the tap comes.
        ScreenSlot::bindTap(touch, [index] { setPressId(index); }, {.enableTouch = true});
    }
}

void tapGo() {
    playButtonSound();
    // Looked up before the screen closes, because CloseUI_Main_Mission sets g_selected to 0. With
    // nothing selected the detail stays open.
    const Mission_Track_Data* e = entry(g_selected);
    if (!e) {
        engine::logDebug(kTag, "older quest detail: no quest to walk to");
        return;
    }
    walkToTarget(*e, false);
    CloseUI_Main_Mission();
}

}  // namespace

// The result is never null, an unknown category giving an empty string, so Mission_DisplayTips can
// join it to a std::string directly.
const char* CMission_TitlecategoryTestDisplay(int64_t category) {
    switch (category) {
        case 0: return "【主线】";
        case 1: return "【支线】";
        case 2: return " 日常任务";
        default: return "";
    }
}

// Stores the address alone and redraws nothing; an open panel shows the new list after its next
// update or selection.
void useOldMissionList(const std::vector<Mission_Track_Data>* list) { g_list = list; }
const std::vector<Mission_Track_Data>& oldMissionList() { return g_list ? *g_list : Mission_9_2(); }

engine::Node* get_Mission_List() { return tracker().root(); }

// Closes a tracker that is still open first, so the taps are bound to a newly opened root. Returns
// null, with nothing bound, when the layout can't be opened.
engine::Node* UI_Mission_List() {
    CloseUI_Mission_List();
    engine::Node* root = tracker().open("no older quest tracker");
    if (!root) return nullptr;
    const SlotTap touch{.enableTouch = true};
    tracker().onTap(kRowOneButton, [] {
        // The entry is looked up at the tap and not when binding, so the button follows later
        // changes of the list and does nothing while the list has no such entry.
        if (const Mission_Track_Data* e = entry(1)) walkToTarget(*e, true);
    }, touch);
    tracker().onTap(kRowTwoButton, [] {
        if (const Mission_Track_Data* e = entry(2)) walkToTarget(*e, true);
    }, touch);
    tracker().onTap(kRowThreeButton, [] {}, touch);
    tracker().onTap(kCollapseButton, flipCollapse, touch);
    tracker().onTap(kOpenDetail, [] { PushUI(UI_Main_Mission()); }, touch);
    // The anchors are the fixed points of flipCollapse: the button turns about its centre, and the
    // body scales about a point near one of its corners.
    if (engine::Node* button = tracker().find(kCollapseButton)) button->setAnchorPoint({0.5f, 0.5f});
    if (engine::Node* body = tracker().find(kBody)) body->setAnchorPoint({0.1f, 0.9f});
    return root;
}

void InitUI_Mission_List() {}

void UpdateUI_Mission_List() {
    if (!tracker().isOpen()) return;
    const size_t n = oldMissionList().size();
    // The last tag to show: 10 for an empty list, which hides the whole range, 13 for one quest
    // and 16 for two or more. Tags 17 to 19 of the third row are above each of these bounds and
    // stay hidden.
    const int lastShown = n == 0 ? kFirstRowWidget - 1 : n == 1 ? kRowOneTarget : kRowTwoTarget;
    for (int tag = kFirstRowWidget; tag <= kLastRowWidget; ++tag) {
        setShown(tracker(), tag, tag <= lastShown);
    }
    if (n >= 1) Mission_DisplayTips(entry(1)->MissionTargetType, kRowOneTitle, kRowOneTarget, 1);
    if (n >= 2) Mission_DisplayTips(entry(2)->MissionTargetType, kRowTwoTitle, kRowTwoTarget, 2);
}

void CloseUI_Mission_List() { tracker().close(); }

// The target line is chosen in a fixed order: a level that is too low comes first, then the
// hand-in NPC, then the kill count. The kind is taken from targetType and not from the entry, so
// the caller must pass the entry's own.
void Mission_DisplayTips(int64_t targetType, int titleTag, int targetTag, int index) {
    const Mission_Track_Data* e = entry(index);
    if (!e) return;
    const DataRow* q = questOf(*e);
    // Without a quest row the limit is 0, so a missing row doesn't bring up the level line by
    // itself.
    const int64_t levelLimit = q ? q->integer("dwLvLimit") : 0;
    if (engine::Node* title = tracker().find(titleTag)) {
        MMR_EditRichText_Plus(title, run(g_rich_color.PaleGold,
                                         CMission_TitlecategoryTestDisplay(e->MissionCategory) +
                                             questString(e->QuestTitelName)),
                              "左对齐");
    }
    std::string line;
    // With a limit of 30, a role of level 28 sees the level line; at level 30 the test fails and
    // the quest's real target appears.
    if (mainRoleLevel() < levelLimit) {
        line = run(g_rich_color.ShiningGold, " 角色需要到达: " + std::to_string(levelLimit) + "级");
    } else if (targetType == kTalk || countReached(*e)) {
        line = run(g_rich_color.ShiningGold, " 回复: ") +
               run(g_rich_color.Green, npcName(handInNpc(q)));
    } else {
        // With 3 of 10 monsters killed the line ends in "(3/10)".
        line = run(g_rich_color.ShiningGold, " 击败: ") +
               run(g_rich_color.Green, monsterName(firstMonster(q)) + " (" +
                                           std::to_string(e->NowMonsterNum) + "/" +
                                           std::to_string(e->ShouldMonsterNum) + ")");
    }
    if (engine::Node* target = tracker().find(targetTag)) MMR_EditRichText_Plus(target, line, "左对齐");
}

// The earlier detail is closed first, which also clears the selection, and InitUI_Main_Mission
// runs last because it needs the opened screen to draw into. Null means the layout could not be
// opened.
engine::Node* UI_Main_Mission() {
    CloseUI_Main_Mission();
    engine::Node* root = oldDetail().open("no older quest detail");
    if (!root) return nullptr;
    const SlotTap touch{.enableTouch = true};
    oldDetail().onTap(kGoButton, tapGo, touch);
    oldDetail().onTap(kCloseButton, [] {
        playButtonSound();
        CloseUI_Main_Mission();
    }, touch);
    for (int tag : kIdleButtons) oldDetail().onTap(tag, [] {}, touch);
    // On a visible width of 1200 the margin is 120 and the scale 1.25, so the 960 wide layout is
    // stretched and its root moved left by 120.
    const float margin = (visibleSize.width - kDesignWidth) / 2;
    root->setScaleX(visibleSize.width / kDesignWidth);
    root->setPositionX(root->getPositionX() - margin);
    InitUI_Main_Mission();
    return root;
}

void InitUI_Main_Mission() {
    // g_selected is still 0 here after the close in UI_Main_Mission, so the go button finds no
    // entry when the list is empty.
    if (oldMissionList().empty()) {
        engine::logDebug(kTag, "error:没有任务了");
        return;
    }
    g_selected = 1;
    // fillOldRow reads the row module's data, so it is set before the list view is given the row
    // functions.
    SetUI_List_Data(oldMissionList());
    if (auto* list = oldDetail().find<engine::Widget>(kRowsList)) {
        MMR_ListView_Plus(list, ListView_Custom_NewItem, 1, ListData(oldMissionList()));
    }
    drawSelected();
}

void Target_Mission_Tex(engine::Node* root, int holderTag, int index) {
    const Mission_Track_Data* e = entry(index);
    engine::Node* holder = root ? FindWidByTag(root, holderTag) : nullptr;
    if (!e || !holder) return;
    // Emptied first, so drawing again replaces the line and doesn't stack a second one on it.
    holder->removeAllChildren();
    const DataRow* q = questOf(*e);
    // The kill text needs both a kill quest and the first holder; the other combinations get the
    // line naming the hand-in NPC.
    const bool killLine = e->MissionTargetType == kKill && holderTag == kTargetOne;
    const std::string text = killLine ? " 击败: " + monsterName(firstMonster(q)) + " (" +
                                            std::to_string(e->NowMonsterNum) + "/" +
                                            std::to_string(e->ShouldMonsterNum) + ")"
                                      : " 回复: " + npcName(handInNpc(q));
    engine::Ref<engine::Text> label = engine::Text::create(text, "Arial", kLineSize);
    label->setColor(g_color.ShiningGold);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(kLineX, kLineY);
    holder->addChild(label.get());
    engine::Ref<engine::ImageView> mark = engine::ImageView::create(kLineMark);
    // Without the mark's image the text line stays on its own.
    if (!mark) return;
    mark->setAnchorPoint({0, 0.5f});
    // Placed after the text by its measured width: a label 150 wide puts the mark at x 160.
    mark->setPosition(kLineX + label->getContentSize().width + kLineGap, kLineY);
    mark->setTouchEnabled(true);
    mark->addTouchEventListener([](engine::Widget*, int) {});
    holder->addChild(mark.get());
}

void setPressId(int index) {
    if (index == g_selected) {
        engine::logDebug(kTag, "此时点击同一个滑动条");
        return;
    }
    // An index outside the list keeps the current selection and what is drawn for it.
    if (!entry(index)) return;
    g_selected = index;
    drawSelected();
}

void UpdateUI_Main_Mission() {}

void CloseUI_Main_Mission() {
    // UI_Main_Mission calls this before each opening, so a closed screen has to be accepted
    // quietly.
    if (!oldDetail().isOpen()) return;
    // The list view is found through the open screen, so it is cleaned up before the slot closes,
    // and the row module is closed in between.
    if (auto* list = oldDetail().find<engine::Widget>(kRowsList)) Cls_MMR_ListView(list);
    CloseUI_Custom_NewItem();
    oldDetail().close();
    g_selected = 0;
}

int mainMissionSelected() { return g_selected; }

engine::Widget* UI_Custom_NewItem(int index, bool circular) { return rows().create(index, circular); }
void InitUI_Custom_NewItem(int index) {
    // Redraws a row that already exists; an index with no cached row is ignored and no row is
    // created.
    if (engine::Widget* row = rows().cachedRow(index)) fillOldRow(row, index);
}
void SetUI_List_Data(const std::vector<Mission_Track_Data>& list) { rows().setData(ListData(list)); }
void SetDataUI_Custom_NewItem(const std::vector<Mission_Track_Data>& data, std::optional<int> mode,
                              std::optional<int> perRow, std::optional<float> spacing) {
    rows().setData(ListData(data), mode, perRow, spacing);
}
bool UpdateUI_Custom_NewItem(int index) { return rows().update(index); }
void CloseUI_Custom_NewItem() { rows().close(); }
ListView_ItemFUNs ListView_Custom_NewItem() { return rows().functions(); }

// Resets the three variables and nothing else: the screens and the row module have their own close
// functions.
void resetOldMissionPanels() {
    b_ChangeButton = 1;
    g_list = nullptr;
    g_selected = 0;
}

}  // namespace client
