/*
 * Owns the list of tracked quests and the rules that decide where a new entry goes.
 * insertTrackedMission picks a position and toast by kind, and Fun_Insert_Mission then inserts the
 * entry and passes the toast to the HUD hook or, without one, to the toast queue; main-line
 * entries skip that second step. The bounty quest also has a record of its own, which is updated
 * first and then copied over its list entry and tracker row. All of this is file-level state
 * without locking, and resetMissionTrack puts it back to its starting values.
 */
#include "client/quests/MissionTrack.h"

#include <algorithm>

#include "client/effects/Animation.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestServices.h"
#include "client/quests/QuestTables.h"
#include "engine/core/Log.h"
#include "engine/node/Node.h"

namespace client {

namespace {

constexpr const char* kTag = "quests";
constexpr int64_t kKindToastHeight = 30;
constexpr int64_t kCompletedToast = -1;
constexpr const char* kTargetReached = "Effect_Action/task_06";
constexpr int kTargetReachedTag = 100;
constexpr int kTargetReachedDepth = 10000;

std::vector<Mission_Track_Data> g_missionTotal;
// Master copy of the bounty entry. nQuestId 0 means there is none, and that alone decides whether
// InsertOrUpdate_MissionTotal inserts or updates.
Mission_Track_Data g_riMission;
Mission_9_3_Data g_mission93;
std::optional<size_t> g_acceptRow;
// Starts true, so insertions made before setEnterGame(false) raise no toast.
bool g_enterGame = true;
bool g_mainMissionActive = false;
int64_t g_jiaNpcId = kClanNpcId;
int g_richangState = 0;

// The entries that the counting rules count, and the claimable branch entries re-flagged.
size_t countWhere(bool (*counted)(const Mission_Track_Data&)) {
    return static_cast<size_t>(std::count_if(g_missionTotal.begin(), g_missionTotal.end(), counted));
}
// The three predicates nest, each adding one kind to the one before. A change here therefore moves
// the insertion positions of memoir, clan and branch entries together.
bool mainOrClaimable(const Mission_Track_Data& e) {
    return e.MissionCategory == MainLine || isClaimableBranch(e);
}
bool bountyMainOrClaimable(const Mission_Track_Data& e) {
    return e.MissionCategory == RewardLine || mainOrClaimable(e);
}
bool bountyMainMemoirOrClaimable(const Mission_Track_Data& e) {
    return e.MissionCategory == MemoirLine || bountyMainOrClaimable(e);
}
void markClaimableBranches() {
    for (Mission_Track_Data& e : g_missionTotal) {
        if (isClaimableBranch(e)) e.UpdatePlayAni = 1;
    }
}

// Leading entries whose key is not greater than limit; the claimable branch entries passed
// are re-flagged when mark is set.
size_t leadingNotAbove(int64_t limit, bool mark) {
    size_t n = 0;
    for (Mission_Track_Data& e : g_missionTotal) {
        // Stops at the first larger key, so later entries are not looked at even if theirs are
        // smaller. With keys -5, 0, 22, 33 and limit 22 the result is 3; with 0, 33, 11 it is 1.
        if (missionOrderKey(e) > limit) break;
        if (mark && isClaimableBranch(e)) e.UpdatePlayAni = 1;
        ++n;
    }
    return n;
}

std::string branchToast(const Mission_Track_Data& entry) {
    const DataRow* row = questRow("mydb_GuideQuest_tbl", entry.nQuestId);
    return std::string("新支线任务:") + (row ? row->text("TaskDescription") : std::string());
}

}  // namespace

// Each known tag ends in a space, so a title can be appended directly.
const char* missionKindTag(int64_t category) {
    switch (category) {
        case MainLine: return "[主] ";
        case ZShengLine: return "[转] ";
        case RewardLine: return "[赏] ";
        case MemoirLine: return "[传] ";
        case JiaZuLine: return "[族] ";
        case BraLine: return "[支] ";
        default: return "";
    }
}

int64_t missionOrderKey(const Mission_Track_Data& entry) {
    return entry.MissionCategory + entry.YouXianCategory * 10;
}

bool isClaimableBranch(const Mission_Track_Data& entry) {
    return entry.MissionCategory == BraLine && entry.YouXianCategory == -1;
}

std::vector<Mission_Track_Data>& getMissionTotal() { return g_missionTotal; }

std::optional<size_t> Find_ZhuXianMission() {
    for (size_t i = 0; i < g_missionTotal.size(); ++i) {
        if (g_missionTotal[i].MissionCategory == MainLine) return i;
    }
    return std::nullopt;
}

// Relies on main-line ids growing along the story. With quest 108 tracked, 107 is done while 108
// and 109 are not. An id without a table row still gets its done flag, with an empty name.
std::optional<ZhiDingMission> getZhiDingMission(int64_t questId) {
    const std::optional<size_t> main = Find_ZhuXianMission();
    if (!main) return std::nullopt;
    if (questId == 0) return ZhiDingMission{true, {}};
    ZhiDingMission out;
    out.done = questId < g_missionTotal[*main].dwID;
    if (const DataRow* row = questRow("mydb_questinfo_tbl", questId)) {
        out.name = questString(row->integer("dwQuestName"));
    }
    return out;
}

void setMainMissionbState(bool on) { g_mainMissionActive = on; }
bool getMainMissionbState() { return g_mainMissionActive; }
void setEnterGame(bool on) { g_enterGame = on; }
bool getEnterGame() { return g_enterGame; }

size_t Fun_Insert_Mission(std::vector<Mission_Track_Data>& list, std::optional<size_t> position,
                          const Mission_Track_Data& entry, const std::string& text, bool silent,
                          int64_t kind) {
    // No position means the front, and one past the end is clamped to an append, so the iterator
    // built from it is always valid.
    const size_t at = std::min(position.value_or(0), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), entry);
    g_acceptRow = list.size() == 1 ? 0 : at;
    // An installed hook takes over the toast completely, including the decision about silent, and
    // nothing is queued here. It gets the row counted from 1, while the return value counts from
    // 0.
    if (const auto& hud = questAcceptHud()) {
        hud(text, kKindToastHeight, kind, static_cast<int64_t>(at) + 1, silent);
        return at;
    }
    if (!silent) {
        getMissionAni().push_back(
            {.category = kind, .MissionName = text, .Offset_height = kKindToastHeight,
             .Mission_category = kind});
    }
    return at;
}

std::optional<size_t> missionAcceptRow() { return g_acceptRow; }

std::function<void(const std::string&, int64_t, int64_t, int64_t, bool)>& questAcceptHud() {
    static std::function<void(const std::string&, int64_t, int64_t, int64_t, bool)> hook;
    return hook;
}

// The reference is only read for comparison; the entry always goes into the tracked list. A
// claimable branch has key 5 - 10 = -5, so it lands in front of a list that starts with a
// main-line entry of key 0.
void AddMission_Item(const Mission_Track_Data& entry,
                     const std::vector<Mission_Track_Data>& reference, const std::string&) {
    if (reference.empty()) return;
    // The reference may be the tracked list itself, which the insertion moves.
    const int64_t firstKey = missionOrderKey(reference.front());
    const int64_t firstQuest = reference.front().nQuestId;
    const int64_t key = missionOrderKey(entry);
    auto insertAt = [](size_t at, const Mission_Track_Data& e) {
        // The clamp matters when reference is not the tracked list: position 1 is then possible
        // while the tracked list is empty.
        g_missionTotal.insert(
            g_missionTotal.begin() + static_cast<std::ptrdiff_t>(std::min(at, g_missionTotal.size())),
            e);
    };
    if (key < firstKey) {
        insertAt(0, entry);
    } else if (key == firstKey) {
        // With equal keys only branch entries are inserted. The same quest goes in front of its
        // older entry, which is not removed here; a different one goes right behind the first.
        if (entry.MissionCategory == BraLine) insertAt(firstQuest == entry.nQuestId ? 0 : 1, entry);
    } else {
        g_missionTotal.push_back(entry);
    }
}

// Two methods are used: rebirth and bounty walk the leading entries by key, while the others count
// matching entries anywhere in the list and use that number as the index. A new bounty entry
// therefore lands behind leading entries with an equal key.
size_t missionInsertPosition(const Mission_Track_Data& entry) {
    switch (entry.MissionCategory) {
        case MainLine: return countWhere(isClaimableBranch);
        case ZShengLine: return leadingNotAbove(11, false);
        case RewardLine: return leadingNotAbove(22, false);
        case MemoirLine: return countWhere(bountyMainOrClaimable);
        case JiaZuLine: return countWhere(bountyMainMemoirOrClaimable);
        case BraLine:
            return g_missionTotal.empty() ? 0 : countWhere(bountyMainMemoirOrClaimable);
        default: return g_missionTotal.size();
    }
}

size_t insertTrackedMission(const Mission_Track_Data& entry, const std::string& text,
                            bool markBranches) {
    // Has to be read before the insertion, since the rebirth toast differs for the first entry of
    // an empty list.
    const bool wasEmpty = g_missionTotal.empty();
    size_t at = 0;
    std::string toast = text;
    bool silent = g_enterGame;
    switch (entry.MissionCategory) {
        case MainLine:
            // The main line tells the HUD itself (a plain acceptance, without a kind).
            at = missionInsertPosition(entry);
            if (markBranches) markClaimableBranches();
            g_missionTotal.insert(g_missionTotal.begin() + static_cast<std::ptrdiff_t>(at), entry);
            // Returning here bypasses Fun_Insert_Mission, so missionAcceptRow keeps its earlier
            // value and no toast is raised.
            return at;
        case ZShengLine:
            at = missionInsertPosition(entry);
            toast = wasEmpty ? "新转生任务:接取新任务" : "新转生任务";
            break;
        case RewardLine:
            // Gives the same position as missionInsertPosition, but also re-flags the claimable
            // branches it passes on the way.
            at = leadingNotAbove(22, true);
            toast = "新赏金任务:接取新任务";
            break;
        case MemoirLine:
            at = missionInsertPosition(entry);
            markClaimableBranches();
            silent = silent || text.empty();
            break;
        case JiaZuLine:
            at = missionInsertPosition(entry);
            markClaimableBranches();
            silent = true;
            break;
        case BraLine:
            at = missionInsertPosition(entry);
            toast = branchToast(entry);
            break;
        default:
            engine::logWarn(kTag, "quest ", entry.nQuestId, " of unknown kind ", entry.MissionCategory,
                            " appended to the tracked list");
            at = g_missionTotal.size();
            silent = true;
            break;
    }
    return Fun_Insert_Mission(g_missionTotal, at, entry, toast, silent, entry.MissionCategory);
}

void copyToTrackerRow(size_t i) {
    if (i >= g_missionTotal.size()) return;
    std::vector<Mission_Track_Data>& rows = getT_MissionItem();
    // Rows created to fill a gap are default entries, which read as main-line quests (kind 0)
    // until they are overwritten.
    if (rows.size() <= i) rows.resize(i + 1);
    rows[i] = g_missionTotal[i];
}

// Later entries move up, so positions taken before the call no longer fit. The tracker's copy, the
// accept row and the bounty record are not adjusted; unless the record's nQuestId is back at 0,
// the next bounty state updates instead of inserting.
void eraseTracked(bool (*which)(const Mission_Track_Data&)) {
    std::erase_if(g_missionTotal, which);
}

Mission_Track_Data& getRiMission() { return g_riMission; }

void InsertOrUpdate_MissionTotal(int64_t questId, int64_t monsterId, int64_t monNum,
                                 int64_t curDieNum, int64_t surplusNum, int64_t totalCirNum,
                                 int64_t mapId, int64_t questState, bool noEffect) {
    const DataRow* monster = nullptr;
    if (const DataTable* t = findDataTable("wx2_mydb_monster_tbl")) monster = t->row(monsterId);
    // Checked before anything is written, so an unknown monster leaves the record, list and
    // tracker rows unchanged.
    if (!monster) {
        engine::logWarn(kTag, "bounty ring ", questId, ": monster ", monsterId,
                        " has no row; the bounty entry is left as it was");
        return;
    }
    auto fill = [&](Mission_Track_Data& r) {
        r.nQuestId = questId;
        r.MonsterTarget = monster->text("MonsterName");
        r.ShouldMonsterNum = monNum;
        r.NowMonsterNum = curDieNum;
        // The ring is stored counting from 1, and the total is rebuilt from both arguments:
        // surplusNum 1 and totalCirNum 8 give ring 2 of 10.
        r.surplusNum = surplusNum + 1;
        r.totalCirNum = totalCirNum + surplusNum + 1;
        r.monId = monsterId;
        r.QuestState = questState;
    };
    if (g_riMission.nQuestId == 0) {
        Mission_Track_Data& r = g_riMission;
        // Clears leftovers of an earlier bounty and so must come before fill, which sets only part
        // of the fields. Kind, sort group and map are set here alone; later updates keep them and
        // ignore mapId.
        r = {};
        fill(r);
        r.MissionCategory = RewardLine;
        r.YouXianCategory = RewardLine;
        r.dwMapId = mapId;
        const bool wasEmpty = g_missionTotal.empty();
        insertTrackedMission(r);
        if (!wasEmpty) Clear_Ani_ZhiXian();
        Change_Mission_UI();
        return;
    }
    if (g_missionTotal.empty()) return;
    std::vector<Mission_Track_Data>& rows = getT_MissionItem();
    if (g_missionTotal.size() == 1) {
        Mission_Track_Data& only = g_missionTotal.front();
        if (only.MissionCategory != RewardLine) return;
        fill(g_riMission);
        g_riMission.DisplayKilMonsterAni = monNum <= curDieNum ? 1 : 0;
        only = g_riMission;
        if (rows.empty()) rows.resize(1);
        rows.front() = only;
        UpdateUI_UI_Mission_List(false);
        return;
    }
    fill(g_riMission);
    // The effect is pending once the kills reach the target, for example 10 of 10, unless noEffect
    // holds it back.
    g_riMission.DisplayKilMonsterAni = !noEffect && monNum <= curDieNum ? 1 : 0;
    for (size_t i = 0; i < g_missionTotal.size(); ++i) {
        if (g_missionTotal[i].MissionCategory != RewardLine) continue;
        // The whole entry is replaced, so a value set only on the list entry is lost. Fields that
        // must survive an update belong in the bounty record. Only the first bounty entry is
        // updated.
        g_missionTotal[i] = g_riMission;
        if (rows.size() <= i) rows.resize(i + 1);
        rows[i] = g_riMission;
        UpdateUI_Mission_Item(static_cast<int>(i));
        return;
    }
}

// The toast's category is -1, outside the quest kinds 0 to 5, so it can't be mistaken for a
// new-quest toast.
void Mission_CompleteAni() { getMissionAni().push_back({.category = kCompletedToast}); }

std::function<engine::Node*()>& missionEffectLayer() {
    static std::function<engine::Node*()> layer = [] { return nullptr; };
    return layer;
}

void Mission_KillerMonsterComplete() {
    engine::Node* layer = missionEffectLayer() ? missionEffectLayer()() : nullptr;
    // The tag set below is what this check finds. While that child is still on the layer, further
    // calls do nothing, and the check comes before the animation is loaded.
    if (!layer || layer->getChildByTag(kTargetReachedTag)) return;
    engine::Ref<engine::Node> ani =
        loadAnimation_Plus_s(kTargetReached, std::nullopt, std::nullopt, 0, {}, AnimationOwner(1));
    if (!ani) return;
    const float w = visibleSize.width;
    // The width cancels out, so x is 380 on every screen: 1280 gives 640 - 100 - 160, and 960
    // gives 480 - 100 - 0. Only y follows the screen, 200 above the middle.
    ani->setPosition(w / 2 - 100 - (w - 960) / 2, visibleSize.height / 2 + 200);
    ani->setTag(kTargetReachedTag);
    layer->addChild(ani.get(), kTargetReachedDepth);
}

const std::vector<Mission_Track_Data>& Mission_9_2() {
    static const std::vector<Mission_Track_Data> none;
    return none;
}

Mission_9_3_Data& Mission_9_3() { return g_mission93; }

int64_t getJiaNpc_Id() { return g_jiaNpcId; }
void setJiaNpc_Id(int64_t npcId) { g_jiaNpcId = npcId; }
int getRichangState() { return g_richangState; }
void setRichangState(int state) { g_richangState = state; }

// The two HUD hooks stay installed, and the tracker's row copy and the toast queue are not touched
// here. Since the entering flag is true again, new insertions are silent until it is cleared.
void resetMissionTrack() {
    g_missionTotal.clear();
    g_riMission = {};
    g_mission93 = {};
    g_acceptRow.reset();
    g_enterGame = true;
    g_mainMissionActive = false;
    g_jiaNpcId = kClanNpcId;
    g_richangState = 0;
}


}  // namespace client
