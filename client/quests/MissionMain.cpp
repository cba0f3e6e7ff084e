/*
 * Shows the quest log and keeps what it has selected. Opening picks an entry of the tracked list,
 * draws its detail and rewards, then builds the rows of its tab. A row tap goes through touchRow
 * to UpdateUI_MissionMain, which selects and redraws, while a tab tap replaces only the rows. The
 * row text made by describe also serves as the key that marks the opening row. One State holds the
 * selection, the tab and the rows. Positions in the tracked list count from 0, row numbers from 1.
 */
#include "client/quests/MissionMain.h"

#include <algorithm>
#include <array>
#include <utility>

#include "about_logic_1.pb.h"
#include "about_quest.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/AutoFight.h"
#include "client/kit/FullScreen.h"
#include "client/kit/KitServices.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/quests/ClanQuests.h"
#include "client/quests/FlyTo.h"
#include "client/quests/GuideQuests.h"
#include "client/quests/MissionItem.h"
#include "client/quests/MissionRows.h"
#include "client/quests/NpcQuestDialog.h"
#include "client/quests/QuestScreenHooks.h"
#include "client/quests/QuestTables.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "quests";
constexpr const char* kLayout = "任务02";
constexpr const char* kRowLayout = "任务03";
constexpr const char* kTaskImages = "res/UIEditor/zerarurezudare/task/";
constexpr const char* kDeliverLabel = "res/UIEditor/zerarurezudare/task/TS_02.png";
constexpr const char* kGoLabel = "res/UIEditor/zerarurezudare/task/TS_06.png";
constexpr const char* kCurrentTab = "TS_09.png";
constexpr const char* kOtherTab = "TS_07.png";
constexpr const char* kExpIcon = "res/UIEditor/varkanshouyou/renwujiequ/img_exp.png";
constexpr const char* kGoldIcon = "res/UIEditor/varkanshouyou/renwujiequ/img_jingbi.png";

constexpr int kRowsList = 42709;
constexpr int kRowsIndicator = 0;
constexpr int kTargetHolder = 51503;
constexpr int kDescHolder = 42156;
constexpr int kFirstRewardSlot = 11;
// The slots are the widgets with tags 11 to 16. Item rewards may take the first four, 11 to 14,
// and experience and gold follow the items.
constexpr int kLastRewardSlot = 16;
constexpr int kItemRewardSlots = 4;
constexpr int kActionButton = 29394;
constexpr int kActionLabel = 64770;
constexpr int kClaimLabel = 45176;
constexpr int kBiographyButton = 5103;
constexpr int kCloseButton = 21432;
// These get an empty tap handler when the log opens, so a press on them does nothing.
constexpr std::array<int, 3> kIdleButtons = {41441, 29347, 38227};
// Row "任务03".
constexpr int kRowHighlight = 10441;
constexpr int kRowText = 57445;
// What a reward slot holds, replaced at each redraw.
constexpr int kSlotContentTag = 5201;
constexpr int kRewardNameSize = 18;
constexpr float kRewardNameGap = 4;

constexpr int kFlyFamily = 2;
constexpr int kFlyCmd = 63;
constexpr int kAreaFly = 4;
constexpr int kQuestFamily = 9;
constexpr int kBranchAwardCmd = 67;
constexpr int kFullOpacity = 255;

struct Tab {
    int64_t kind;
    int image;
    int normalMark;
    int selectedMark;
};
// The columns after the kind are the tab's picture, the mark shown while another tab is current,
// and the mark shown while this one is.
constexpr std::array<Tab, 5> kTabs = {{{MainLine, 47600, 19175, 26516},
                                       {ZShengLine, 58517, 65297, 13424},
                                       {RewardLine, 36026, 9653, 56730},
                                       {JiaZuLine, 26663, 3723, 39986},
                                       {BraLine, 19853, 17868, 3890}}};

// Null means the kind has no tab. rowsOf, Tag_CategoryShader and Open_Click_MissionCategory rely
// on that to pass over -1 and memoir entries.
const Tab* tabOf(int64_t kind) {
    for (const Tab& t : kTabs) {
        if (t.kind == kind) return &t;
    }
    return nullptr;
}

// Survives closing, because it is a static and not part of the screen. CloseUI_MissionMain empties
// the rows and the selection but leaves currentTab at the last tab.
struct State {
    int64_t selected = -1;
    int64_t selectedKind = -1;
    int64_t currentTab = MainLine;
    std::vector<MissionMainRow> rows;
    // The entry selected, as it was when selected: the action button finds it again by it.
    std::optional<Mission_Track_Data> selectedEntry;
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& slot() {
    static ScreenSlot s(kLayout, {.logTag = kTag});
    return s;
}

// Declared ahead because the calls form a ring: rowModule needs fillRow, fillRow binds touchRow,
// and touchRow refreshes the rows through rowModule.
void fillRow(engine::Widget* row, int n);

ListItemModule& rowModule() {
    static ListItemModule module(kRowLayout, fillRow);
    return module;
}

// ---- texts ----

std::string run(std::string_view colour, const std::string& text) {
    // The colour tag stands before its text and nothing closes it, so a line in two colours is
    // simply two runs joined, the second tag taking over from the first.
    return "</F1,20," + std::string(colour) + ",noneF/>" + text;
}

std::string count(int64_t done, int64_t needed) {
    return "(" + std::to_string(done) + "/" + std::to_string(needed) + ")";
}

std::string npcName(int64_t npcId) {
    const DataRow* row = questRow("mydb_npcgen_tbl", npcId);
    return row ? row->text("NpcName") : std::string();
}

std::string monsterName(int64_t monsterId) {
    const DataRow* row = questRow("wx2_mydb_monster_tbl", monsterId);
    return row ? row->text("MonsterName") : std::string();
}

std::string sysText(int id) {
    const SysMsgRow* row = findSysMsgRow(id);
    return row ? row->CONTENT : std::string();
}

// Shared by clanDetail and rewardsOf, so an entry drawn with the "not accepted" text also shows no
// rewards.
bool clanEntryNotAccepted(const Mission_Track_Data& e) {
    return e.nQuestId == kClanPlaceholderQuest || e.byQuestStatus == JiaZuNoAchieve;
}

// What the detail of an entry shows: its lines, the action label and the row text.
struct Detail {
    // A default Detail is not drawn. describe returns one for a kind without a tab, and drawDetail
    // then leaves the panel as it was.
    explicit Detail(bool isDrawn = false) : drawn(isDrawn) {}
    bool drawn = false;
    std::string target;
    std::string desc;
    std::optional<const char*> label;  // nothing: the label keeps its image
    bool claimLabel = false;
    std::string rowText;
};

// The cases are tried in order: a finished kill quest, then a role below the needed level, then
// the plain target. A kill quest at 10/10 therefore shows its end NPC even when the role's level
// is too low.
Detail mainDetail(const Mission_Track_Data& e) {
    Detail d(true);
    const DataRow* q = questRow("mydb_questinfo_tbl", e.dwID);
    if (!q) engine::logWarn(kTag, "main quest ", e.dwID, " has no row of mydb_questinfo_tbl");
    // Without a table row the needed level is 0, so the level case is not taken for want of data
    // and the target text comes out empty.
    const int64_t levelNeed = q ? q->integer("dwLvNeed") : 0;
    const bool kill = e.MissionTargetType == 1;
    if (kill && e.NowMonsterNum >= e.ShouldMonsterNum) {
        std::string npc = npcName(q ? questNumber(*q, "szEndNpcList") : 0);
        // Keeps the part of the name before the first underscore: "Guard_2" becomes "Guard".
        // Without an underscore find gives npos and substr keeps the whole name.
        npc = npc.substr(0, npc.find('_'));
        d.target = run(g_rich_color.Orange, "回复:" + npc);
        d.label = kDeliverLabel;
    } else if (mainRoleLevel() < levelNeed) {
        d.target = run(g_rich_color.Orange, "角色等级达到") +
                   run(g_rich_color.Red, std::to_string(levelNeed) + "级");
        // A quest that is not a kill quest sets no label here or in the next case, so the button
        // keeps the picture it last had.
        if (kill) d.label = kGoLabel;
    } else {
        const std::string target = q ? questString(q->integer("dwQuestTarget1")) : std::string();
        d.target = run(g_rich_color.Orange, target);
        if (kill) {
            d.target += run(g_rich_color.Red, count(e.NowMonsterNum, e.ShouldMonsterNum));
            d.label = kGoLabel;
        }
    }
    d.desc = e.dwQuestDesc != 0 ? questString(e.dwQuestDesc) : std::string("无");
    d.rowText = std::string("[主] ") + (q ? questString(q->integer("dwQuestName")) : "");
    return d;
}

Detail rebirthDetail(const Mission_Track_Data& e) {
    Detail d(true);
    d.target = run(g_rich_color.Orange, e.Title);
    d.desc = e.KillString;
    d.rowText = "[转] " + e.Title;
    return d;
}

// Sets neither a description nor a label: drawDetail empties the description and leaves the action
// picture alone. The same message serves as target and, behind the kind's tag, as row text.
Detail notAcceptedDetail(int msg, const char* kindTag) {
    const std::string text = sysText(msg);
    Detail d(true);
    d.target = run(g_rich_color.Orange, text);
    d.rowText = kindTag + text;
    return d;
}

Detail bountyDetail(const Mission_Track_Data& e) {
    const DataRow* sse = questRow("mydb_Sse_tbl", e.nQuestId);
    // A bounty entry whose quest id has no table row is drawn as not accepted yet, with a warning
    // in the log.
    if (!sse) {
        engine::logWarn(kTag, "bounty quest ", e.nQuestId, " has no row of mydb_Sse_tbl");
        return notAcceptedDetail(kBountyNotAcceptedMsg, "[赏] ");
    }
    Detail d(true);
    d.desc = questString(sse->integer("dwQuestDesc"));
    // Finished means the count has reached or passed the need. At 5 of 5 the target names the NPC
    // to report to; at 3 of 5 it names the monster followed by (3/5).
    if (e.NowMonsterNum >= e.ShouldMonsterNum) {
        const std::string npc = npcName(questNumber(*sse, "szEndNpcList"));
        d.target = run(g_rich_color.Orange, "回复:" + npc);
        d.label = kDeliverLabel;
        d.rowText = "[赏] 回复:" + npc;
    } else {
        const std::string monster = monsterName(e.monId);
        d.target = run(g_rich_color.Orange, "击败" + monster) +
                   run(g_rich_color.Red, count(e.NowMonsterNum, e.ShouldMonsterNum));
        d.label = kGoLabel;
        d.rowText = "[赏] 击败:" + monster;
    }
    return d;
}

Detail clanDetail(const Mission_Track_Data& e) {
    // Tested first, since such an entry has no running quest whose counts could be compared; the
    // placeholder quest id counts as not accepted too.
    if (clanEntryNotAccepted(e)) return notAcceptedDetail(kClanNotAcceptedMsg, "[族] ");
    Detail d(true);
    if (const DataRow* clan = questRow("mydb_questclaninfo_tbl", e.Index)) {
        const bool running = e.byQuestStatus == JiaZuNoAchieve || e.byQuestStatus == JiaZuContinue;
        d.desc = questString(clan->integer(running ? "dwQuestDesc" : "dwQuestComplete"));
    } else {
        engine::logWarn(kTag, "clan quest row ", e.Index, " is not in mydb_questclaninfo_tbl");
    }
    if (e.NowMonsterNum >= e.ShouldMonsterNum) {
        const std::string npc = npcName(kClanNpcId);
        d.target = run(g_rich_color.Orange, "回复:" + npc);
        d.label = kDeliverLabel;
        d.rowText = "[族] 回复:" + npc;
    } else {
        // Type 2 changes only the verb shown. act tests the same value and sends no travel request
        // for it.
        const bool collect = e.MissionTargetType == 2;
        const std::string verb = collect ? "搜集" : "击败";
        d.target = run(g_rich_color.Orange, verb + e.TargetName) +
                   run(g_rich_color.Red, count(e.NowMonsterNum, e.ShouldMonsterNum));
        d.label = kGoLabel;
        d.rowText = "[族] " + verb + ":" + e.TargetName;
    }
    return d;
}

Detail branchDetail(const Mission_Track_Data& e) {
    const DataRow* g = questRow("mydb_GuideQuest_tbl", e.nQuestId);
    if (!g) engine::logWarn(kTag, "branch quest ", e.nQuestId, " has no row of mydb_GuideQuest_tbl");
    const int64_t need = g ? g->integer("dwNeedTimes") : 0;
    Detail d(true);
    d.desc = g ? questString(g->integer("dwQuestDesc")) : std::string();
    d.rowText = std::string("[支] ") + (g ? g->text("QuestName") : "");
    const std::string task = run(g_rich_color.Orange, g ? g->text("TaskDescription") : "");
    // With the reward ready the count is written from the needed number twice, so a need of 5
    // reads (5/5) in green whatever nComNums holds. Before that it is nComNums over the need, in
    // red.
    if (e.bGetReward == 1) {
        d.target = task + run(g_rich_color.Green, count(need, need));
        // The claim picture replaces the action label, so no label texture is chosen in this case.
        d.claimLabel = true;
    } else {
        d.target = task + run(g_rich_color.Red, count(e.nComNums, need));
        d.label = kGoLabel;
    }
    return d;
}

// Used both for the detail panel and for the row texts. Open_Click_MissionCategory compares the
// two for equality, so a row text built anywhere else would leave the opening row unmarked.
Detail describe(const Mission_Track_Data& e) {
    switch (e.MissionCategory) {
        case MainLine: return mainDetail(e);
        case ZShengLine: return rebirthDetail(e);
        case RewardLine: return bountyDetail(e);
        case JiaZuLine: return clanDetail(e);
        case BraLine: return branchDetail(e);
        default: return Detail();
    }
}

// ---- rewards ----

struct Rewards {
    std::vector<RewardItem> items;
    int64_t exp = 0;
    int64_t gold = 0;
};

Rewards rewardsOf(const Mission_Track_Data& e) {
    // Reads one table row into rewards. A missing row gives none, and a null exp or gold field
    // name leaves that amount at 0, which drawRewards does not show. Only the main line and the
    // bounty pass those names.
    auto from = [](const char* table, int64_t id, const char* field, RewardForm form,
                   const char* exp = nullptr, const char* gold = nullptr) {
        Rewards r;
        const DataRow* row = questRow(table, id);
        if (!row) return r;
        r.items = parseRewardText(rewardText(*row, field), form);
        if (exp) r.exp = row->integer(exp);
        if (gold) r.gold = row->integer(gold);
        return r;
    };
    // The kind decides both the table and which id of the entry is its key: dwID for the main
    // line, Index for rebirth and clan, nQuestId for bounty and branch.
    switch (e.MissionCategory) {
        case MainLine:
            return from("mydb_questinfo_tbl", e.dwID, "szRewardsItemList", RewardForm::MainLine,
                        "nexpnum", "ngoldnum");
        case ZShengLine:
            return from("mydb_rolllife_quest_tbl", e.Index, "strReward", RewardForm::Clan);
        case RewardLine:
            return from("mydb_Sse_tbl", e.nQuestId, "chAwardItem", RewardForm::Bounty,
                        "dwRewardExp", "dwRewardGold");
        case JiaZuLine:
            if (clanEntryNotAccepted(e)) return {};
            return from("mydb_questclaninfo_tbl", e.Index, "strReward", RewardForm::Clan);
        case BraLine:
            return from("mydb_GuideQuest_tbl", e.nQuestId, "chQuestAward", RewardForm::Branch);
        default: return {};
    }
}

engine::Widget* rewardSlot(int n) { return slot().find<engine::Widget>(n); }

void drawRewards(const Rewards& r) {
    // All six slots are emptied first, because the entry drawn before may have filled more of them
    // than this one will.
    for (int n = kFirstRewardSlot; n <= kLastRewardSlot; ++n) clearMissionRewardSlot(rewardSlot(n));
    for (size_t i = 0; i < r.items.size() && i < kItemRewardSlots; ++i) {
        const RewardItem& item = r.items[i];
        engine::Ref<engine::Widget> cell = questScreenHooks().rewardCell(item.itemId, item.count);
        // An item for which the hook gives no cell leaves its slot hidden. The later items keep
        // their own slots and do not move up.
        if (!cell) continue;
        const std::optional<ItemLook> look = kitServices().item(item.itemId);
        fillMissionRewardSlot(rewardSlot(kFirstRewardSlot + static_cast<int>(i)), cell,
                 look ? look->name : std::string(), std::nullopt);
    }
    // Experience takes the slot after the items and gold the one after that: two items fill 11 and
    // 12, experience goes to 13 and gold to 14. Without experience, gold moves up to 13.
    int next = kFirstRewardSlot + static_cast<int>(r.items.size());
    if (r.exp != 0) {
        fillMissionRewardSlot(rewardSlot(next++), engine::ImageView::create(kExpIcon), "经验", missionRewardAmountText(r.exp));
    }
    if (r.gold != 0) {
        fillMissionRewardSlot(rewardSlot(next), engine::ImageView::create(kGoldIcon), "金币", missionRewardAmountText(r.gold));
    }
}

// Redraws the rewards alone; selection, target and description stay. A position out of range, or
// an entry of another kind than asked for, changes nothing.
void rewardPanel(int64_t index, int64_t kind) {
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    if (index < 0 || index >= static_cast<int64_t>(list.size())) return;
    const Mission_Track_Data& e = list[static_cast<size_t>(index)];
    if (e.MissionCategory != kind) return;
    drawRewards(rewardsOf(e));
}

// ---- detail ----

void drawDetail(const Mission_Track_Data& e) {
    const Detail d = describe(e);
    if (!d.drawn) return;
    if (auto* button = slot().find<engine::Widget>(kActionButton)) {
        // Only a main quest with EnableTransform 0 hides the button. It is set on every drawn
        // detail, so the next entry brings it back.
        button->setVisible(!(e.MissionCategory == MainLine && e.EnableTransform == 0));
    }
    auto* label = slot().find<engine::ImageView>(kActionLabel);
    if (label) {
        // The action and claim labels share one button, and exactly one of the two is visible
        // after a draw.
        label->setVisible(!d.claimLabel);
        if (d.label) label->loadTexture(*d.label);
    }
    if (engine::Node* claim = slot().find(kClaimLabel)) claim->setVisible(d.claimLabel);
    if (engine::Node* target = slot().find(kTargetHolder)) MMR_EditRichText_Plus(target, d.target);
    if (engine::Node* desc = slot().find(kDescHolder)) {
        // An empty description is still written, as empty text, so that the one of the entry drawn
        // before does not stay.
        MMR_EditRichText_Plus(desc, d.desc.empty() ? std::string() : run(g_rich_color.PaleGold, " " + d.desc));
    }
    drawRewards(rewardsOf(e));
}

// Sets the selection without drawing anything. The kind is stored even when the position is
// refused.
void selectEntry(int64_t index, int64_t kind) {
    State& s = state();
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    s.selectedKind = kind;
    if (index < 0 || index >= static_cast<int64_t>(list.size())) {
        // A negative position is the callers' way to say "none" and passes silently; only one past
        // the end is worth a warning.
        if (index >= 0) {
            engine::logWarn(kTag, "quest log: position ", index, " is past the ", list.size(),
                            " tracked quests; nothing is selected");
        }
        s.selected = -1;
        s.selectedEntry.reset();
        return;
    }
    s.selected = index;
    // A copy, not a pointer, since the tracked list can change while the log is open.
    // findSelectedAgain compares the list with this copy.
    s.selectedEntry = list[static_cast<size_t>(index)];
}

// ---- tabs and rows ----

void setMarks(const Tab& t, bool current) {
    if (engine::Node* n = slot().find(t.normalMark)) n->setVisible(!current);
    if (engine::Node* n = slot().find(t.selectedMark)) n->setVisible(current);
}

bool clanTabListed(const Mission_Track_Data& e) {
    return e.nQuestId != kClanPlaceholderQuest;
}

std::vector<MissionMainRow> rowsOf(int64_t kind) {
    std::vector<MissionMainRow> out;
    if (!tabOf(kind)) return out;
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    if (kind == JiaZuLine) {
        const Actor_Data* role = Player_GetPlayers();
        // The clan tab is empty for a role without a clan, and also before the role exists.
        if (!role || role->ClanID.value_or(0) == 0) return out;
        // One clan entry not accepted yet empties the whole tab, not just its own row.
        const bool waiting = std::ranges::any_of(list, [](const Mission_Track_Data& e) {
            return e.MissionCategory == JiaZuLine && e.byQuestStatus == JiaZuNoAchieve;
        });
        if (waiting) return out;
    }
    for (const Mission_Track_Data& e : list) {
        if (e.MissionCategory != kind) continue;
        if (kind == JiaZuLine && !clanTabListed(e)) continue;
        MissionMainRow row;
        // Copies the tracked entry into the base part of the row, leaving Selected false. The next
        // line then overwrites the copied TargetDiag with the text the row shows.
        static_cast<Mission_Track_Data&>(row) = e;
        row.TargetDiag = describe(e).rowText;
        out.push_back(std::move(row));
    }
    return out;
}

engine::Widget* rowsList() { return slot().find<engine::Widget>(kRowsList); }

void showRows() {
    engine::Widget* list = rowsList();
    if (!list) return;
    MMR_ListView_Plus(list, ListView_MissionMain_Item, 1, ListData(state().rows), 0, 1, 0,
                      slot().find(kRowsIndicator));
}

void refreshCreatedRows() {
    for (int n = 1; n <= static_cast<int>(state().rows.size()); ++n) rowModule().update(n);
}

// Changes the tab's picture, marks and rows but not the selection. Until a row is tapped, the
// detail and the action button still belong to the entry chosen before, which may be of another
// tab.
void tapTab(int64_t kind) {
    State& s = state();
    if (kind == s.currentTab) return;
    // The list is cleared while the old rows are still in State; they are replaced only after
    // that.
    if (engine::Widget* list = rowsList()) Cls_MMR_ListView(list);
    s.currentTab = kind;
    Tag_CategoryShader(kind);
    for (const Tab& t : kTabs) setMarks(t, t.kind == kind);
    s.rows = rowsOf(kind);
    // The row module gets its data before showRows, so it is ready when the list asks it for rows.
    SetDataUI_MissionMain_Item(s.rows);
    showRows();
}

void touchRow(int n) {
    State& s = state();
    // n counts from 1 and was fixed when the row was filled, so it is checked against the rows as
    // they are now.
    if (n < 1 || n > static_cast<int>(s.rows.size())) return;
    const MissionMainRow& row = s.rows[static_cast<size_t>(n - 1)];
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    for (size_t i = 0; i < list.size(); ++i) {
        // The row holds a copy of its entry and no position, so the position is looked up in the
        // current list by kind and quest id, the first match winning. If the quest has left the
        // list the detail stays, but the row is still marked.
        if (list[i].MissionCategory == s.currentTab && list[i].nQuestId == row.nQuestId) {
            UpdateUI_MissionMain(static_cast<int64_t>(i), s.currentTab);
            break;
        }
    }
    // Exactly one row ends up marked: n = 3 marks index 2 and clears the rest. The flags must be
    // set before the refresh, which reads them through fillRow.
    for (size_t i = 0; i < s.rows.size(); ++i) s.rows[i].Selected = static_cast<int>(i) == n - 1;
    refreshCreatedRows();
}

void fillRow(engine::Widget* row, int n) {
    const std::vector<MissionMainRow>& rows = state().rows;
    if (n < 1 || n > static_cast<int>(rows.size())) return;
    const MissionMainRow& r = rows[static_cast<size_t>(n - 1)];
    if (auto* touch = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kRowHighlight))) {
        // The mark is hidden by opacity and not by the visible flag, because the same widget takes
        // the row's tap.
        touch->setOpacity(r.Selected ? kFullOpacity : 0);
        // The handler keeps only the number, not the row or its data, so replacing the rows leaves
        // nothing dangling in it.
        ScreenSlot::bindTap(touch, [n] { touchRow(n); }, {.enableTouch = true});
    }
    if (engine::Node* text = FindWidByTagEx(row, kRowText)) {
        std::string line = run(g_rich_color.Orange, r.TargetDiag);
        if (r.MissionCategory == MemoirLine && r.bGetReward != 0) {
            line += run(g_rich_color.Green, "(已完成)");
        }
        MMR_EditRichText_Plus(text, line);
    }
}

// ---- the action button ----

// The entry the selection stood for, found again in the tracked list as it is now.
std::optional<size_t> findSelectedAgain() {
    // A stored position would go stale: if the entry was at 2 and one before it has been removed,
    // it is found at 1 and acted on there.
    const State& s = state();
    if (!s.selectedEntry) return std::nullopt;
    const Mission_Track_Data& was = *s.selectedEntry;
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    for (size_t i = 0; i < list.size(); ++i) {
        const Mission_Track_Data& e = list[i];
        if (e.MissionCategory != was.MissionCategory) continue;
        if (was.MissionCategory == MainLine && e.dwID != was.dwID) continue;
        // Rebirth entries are matched by kind alone; the other kinds that reach this test must
        // also have the same nQuestId.
        if (was.MissionCategory != MainLine && was.MissionCategory != ZShengLine &&
            e.nQuestId != was.nQuestId) {
            continue;
        }
        return i;
    }
    return std::nullopt;
}

void sendAreaFly(int64_t area) {
    netData::stQueryFlyMove request;
    request.set_flytype(kAreaFly);
    request.set_parmvalue(static_cast<int32_t>(area));
    send_msg(make_cmd(kFlyFamily, kFlyCmd), request);
}

// False when the log stays open (the stun refusal).
bool act(size_t position, const Mission_Track_Data& e) {
    // The tracker calls below take rows from 1, so position 0 becomes row 1.
    const int64_t row = static_cast<int64_t>(position) + 1;
    switch (e.MissionCategory) {
        case JiaZuLine:
            // A clan collect quest sends nothing; returning true just closes the log. The other
            // clan quests fall through and travel like the main line and the bounty.
            if (e.MissionTargetType == 2) return true;
            [[fallthrough]];
        case MainLine:
        case RewardLine:
            setTouchIndex(row);
            Fun_TouchNpcOrMonter(e);
            FlyTo_SendMessage(static_cast<int>(row));
            return true;
        case ZShengLine: {
            // Checked before anything is changed, so a refused fly leaves auto fight and the map
            // fly flag as they were and the log open for another try.
            if (trackerRoleStunned()) {
                pushMsg(kStunnedMsg);
                return false;
            }
            if (GetIsAutoFight()) AutoFight();
            const std::optional<int64_t> area = Return_ZSheng_Index(e.KillMapID);
            if (!area) {
                // Auto fight has already been dealt with at this point. Without an area no request
                // goes out, yet the log still closes.
                engine::logWarn(kTag, "no map area has map ", e.KillMapID,
                                " as its default map; the rebirth fly is not sent");
                return true;
            }
            setMapFly(1);
            sendAreaFly(*area);
            return true;
        }
        case BraLine:
            // The same flag chooses the claim label in branchDetail, so the button does what its
            // picture says: it claims when set and opens the guide screen otherwise.
            if (e.bGetReward == 1) {
                netData::stGetBranchAward request;
                request.set__questid(static_cast<int32_t>(e.nQuestId));
                send_msg(make_cmd(kQuestFamily, kBranchAwardCmd), request);
            } else {
                PushYinDaoUI(e.nQuestId);
            }
            return true;
        default: return true;
    }
}

void tapAction() {
    const std::optional<size_t> at = findSelectedAgain();
    if (!at) {
        // Only an entry that has disappeared is logged. With nothing selected at all, the button
        // closes the log without a word.
        if (state().selectedEntry) {
            engine::logInfo(kTag, "quest log: the selected quest left the tracked list; closing");
        }
        CloseUI_MissionMain();
        return;
    }
    // Taken by value, so the entry stays valid whatever the calls in act do to the tracked list.
    const Mission_Track_Data entry = getMissionTotal()[*at];
    if (act(*at, entry)) CloseUI_MissionMain();
}

void tapBiography() {
    CloseUI_MissionMain();
    engine::Node* screen = questScreenHooks().biographyList();
    if (!screen) engine::logInfo(kTag, "quest log: no biography list to open");
    PushUI(screen);
}

}  // namespace

engine::Node* UI_MissionMain(std::optional<int64_t> index, std::optional<int64_t> kind,
                             std::optional<int64_t> questId) {
    // A second call while the log is open changes nothing and returns null, the same answer as a
    // failed open.
    if (slot().isOpen()) return nullptr;
    State& s = state();
    const std::vector<Mission_Track_Data>& list = getMissionTotal();
    int64_t position = -1;
    int64_t openKind = -1;
    if (!index) {
        for (size_t i = 0; i < list.size(); ++i) {
            // There is no break, so with several main entries the last one is opened. With none,
            // position and kind stay -1 and currentTab keeps its old value.
            if (list[i].MissionCategory == MainLine) position = static_cast<int64_t>(i);
        }
        if (position >= 0) {
            openKind = MainLine;
            s.currentTab = MainLine;
        }
    } else {
        position = *index;
        if (questId) {
            auto it = std::ranges::find(list, *questId, &Mission_Track_Data::nQuestId);
            // A quest id found in the list overrides the given position, which may be out of date;
            // if it is not found, the position is used as given.
            if (it != list.end()) position = it - list.begin();
        }
        openKind = kind.value_or(-1);
        // Without a kind this becomes -1: no tab picture is changed and the row list stays empty.
        s.currentTab = openKind;
    }
    engine::Node* root = slot().open("no quest log");
    if (!root) return nullptr;
    const SlotTap touch{.enableTouch = true};
    for (const Tab& t : kTabs) slot().onTap(t.image, [k = t.kind] { tapTab(k); }, touch);
    slot().onTap(kActionButton, tapAction, touch);
    slot().onTap(kBiographyButton, tapBiography, touch);
    slot().onTap(kCloseButton, CloseUI_MissionMain, touch);
    for (int tag : kIdleButtons) slot().onTap(tag, [] {}, touch);
    // This and InitUI_MissionMain look their widgets up in the slot, so they must come after it
    // has opened.
    Tag_CategoryShader(s.currentTab);
    InitUI_MissionMain(position, openKind);
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_MissionMain(int64_t index, int64_t kind) {
    selectEntry(index, kind);
    std::string text;
    // An index without a kind still selects its entry, so the action button works on it, but no
    // detail is drawn and no row is marked.
    if (state().selectedEntry && kind >= 0) {
        drawDetail(*state().selectedEntry);
        text = describe(*state().selectedEntry).rowText;
    }
    // With nothing selected the kind is passed as -1, which gives an empty list even when the
    // caller named a tab.
    Open_Click_MissionCategory(state().selected >= 0 ? kind : -1, text);
}

void UpdateUI_MissionMain(int64_t index, int64_t kind) {
    if (!slot().isOpen()) return;
    selectEntry(index, kind);
    // If the position was refused, the selection is gone but the earlier detail stays on the
    // screen.
    if (state().selectedEntry) drawDetail(*state().selectedEntry);
}

void CloseUI_MissionMain() {
    if (!slot().isOpen()) return;
    State& s = state();
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    s.rows.clear();
    s.selected = -1;
    s.selectedKind = -1;
    s.selectedEntry.reset();
    // The list is a widget of the open screen, so it has to be found and cleared before the slot
    // closes.
    if (engine::Widget* list = rowsList()) Cls_MMR_ListView(list);
    slot().close();
}

void SetVisibleUI_MissionMain(bool visible) { slot().setVisible(visible); }
std::optional<bool> GetVisibleUI_MissionMain() { return slot().visible(); }
int64_t MisMain_getCurmiscategory() { return state().currentTab; }
// Stores the value only; pictures and rows do not follow. tapTab then ignores a tap on that tab,
// and touchRow looks rows up under the new kind.
void MisMain_setCurmiscategory(int64_t kind) { state().currentTab = kind; }

void Tag_CategoryShader(int64_t kind) {
    if (!tabOf(kind)) return;
    for (const Tab& t : kTabs) {
        if (auto* image = slot().find<engine::ImageView>(t.image)) {
            image->loadTexture(kTaskImages + std::string(t.kind == kind ? kCurrentTab : kOtherTab));
        }
    }
}

void Open_Click_MissionCategory(int64_t kind, const std::string& text) {
    State& s = state();
    s.rows = rowsOf(kind);
    // Rows are marked by text, so two quests with the same row text are both marked. An empty text
    // marks none.
    for (MissionMainRow& row : s.rows) row.Selected = !text.empty() && row.TargetDiag == text;
    SetDataUI_MissionMain_Item(s.rows);
    // Touches only the opening tab's marks; tapTab sets those of all five.
    if (const Tab* t = tabOf(kind)) setMarks(*t, true);
    showRows();
}

void MissionMain_ZhuReward(int64_t index) { rewardPanel(index, MainLine); }
void MissionMain_ZShengReward(int64_t index) { rewardPanel(index, ZShengLine); }
void MissionMain_RiReward(int64_t index) { rewardPanel(index, RewardLine); }
void MissionMain_JiaZuReward(int64_t index) { rewardPanel(index, JiaZuLine); }
void MissionMain_YinReward(int64_t index) { rewardPanel(index, BraLine); }
void MissionMain_setPressId(int64_t index) { rewardPanel(index, MainLine); }

int64_t missionMainSelected() { return state().selected; }
int64_t missionMainSelectedKind() { return state().selectedKind; }
const std::vector<MissionMainRow>& missionMainRows() { return state().rows; }

ListView_ItemFUNs ListView_MissionMain_Item() { return rowModule().functions(); }
engine::Widget* UI_MissionMain_Item(int n, bool circular) { return rowModule().create(n, circular); }
void InitUI_MissionMain_Item(int n) {
    if (engine::Widget* row = rowModule().cachedRow(n)) fillRow(row, n);
}
bool UpdateUI_MissionMain_Item(int n) { return rowModule().update(n); }
void SetDataUI_MissionMain_Item(const std::vector<MissionMainRow>& rows, std::optional<int> mode,
                                std::optional<int> perRow, std::optional<float> spacing) {
    rowModule().setData(ListData(rows), mode, perRow, spacing);
}
void CloseUI_MissionMain_Item() { rowModule().close(); }

void clearMissionRewardSlot(engine::Widget* s) {
    if (!s) return;
    s->removeChildByTag(kSlotContentTag);
    s->setVisible(false);
}

void fillMissionRewardSlot(engine::Widget* s, engine::Ref<engine::Node> icon,
                           const std::string& name, std::optional<std::string> amount,
                           std::optional<engine::Vec2> at) {
    // Without an icon it returns before removing anything, so an earlier content stays.
    if (!s || !icon) return;
    s->removeChildByTag(kSlotContentTag);
    const engine::Size size = s->getContentSize();
    const engine::Vec2 centre = at.value_or(engine::Vec2{size.width / 2, size.height / 2});
    engine::Ref<engine::Node> box = engine::Node::create();
    // Icon, name and amount hang under one tagged node, so a single removal by tag clears all of
    // them at the next fill.
    box->setTag(kSlotContentTag);
    icon->setAnchorPoint({0.5f, 0.5f});
    icon->setPosition(centre.x, centre.y);
    box->addChild(icon.get());
    const float iconHalf = icon->getContentSize().height / 2;
    engine::Ref<engine::Text> label = engine::Text::create(name, "Arial", kRewardNameSize);
    label->setAnchorPoint({0.5f, 1});
    // Anchored at its top edge, the name hangs below the icon. In an 80 by 80 slot with a 60 by 60
    // icon the centre is 40, 40 and the name's top is at 40 - 30 - 4 = 6.
    label->setPosition(centre.x, centre.y - iconHalf - kRewardNameGap);
    box->addChild(label.get());
    if (amount) {
        engine::Ref<engine::Text> number = engine::Text::create(*amount, "Arial", kRewardNameSize);
        number->setAnchorPoint({1, 0});
        // Anchored at its lower right corner, the amount ends where the icon does: x 70 and y 10
        // for the same sizes.
        number->setPosition(centre.x + icon->getContentSize().width / 2, centre.y - iconHalf);
        box->addChild(number.get());
    }
    s->addChild(box.get());
    s->setVisible(true);
}

std::optional<std::string> missionRewardAmountText(int64_t amount) {
    if (amount == 0 || amount == 1) return std::nullopt;
    return Change_Num(amount);
}

// A fresh State also puts the tab back to the main line, which closing does not.
void resetMissionMain() { state() = {}; }

}  // namespace client
