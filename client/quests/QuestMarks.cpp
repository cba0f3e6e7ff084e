/*
 * Brings the animated marks over NPCs in line with the tracked quest list.
 * Player_ZhuanJiNpcAni_Display finds the NPC of each memoir or clan entry and lets memoirRule or
 * clanRule set tags 100 to 102, while Player_EndNpcAni_Display sends main-line and bounty entries
 * through Mission_Ani for tag 23. No state is kept here: the children already on an NPC's node
 * tell what is shown, so repeated calls neither stack nor restart a mark. Entries gone from the
 * list are not visited, so their marks are not taken off here.
 */
#include "client/quests/QuestMarks.h"

#include <charconv>
#include <optional>
#include <string>

#include "client/effects/Animation.h"
#include "client/frame/DataTables.h"
#include "client/quests/MainLineMsg.h"
#include "client/quests/MissionTrack.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "client/world/NpcClick.h"

namespace client {

namespace {

constexpr const char* kTag = "world";
constexpr double kMarkHeight = 170;
constexpr double kEndMarkLow = 120;
constexpr int64_t kMarkOwner = 1;
constexpr int64_t kKillQuest = 121;
constexpr int64_t kTalkQuest = 0;

// The first NPC in the registry whose model id is npcId (0: none).
Actor_Data* firstNpc(int64_t npcId) {
    // npcField answers 0 for a missing row or an unusable field, so 0 must never be matched
    // against an actor's model id.
    if (npcId == 0) return nullptr;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor->Type == kActorNPC && actor->TableModelID == npcId) return actor.get();
    }
    return nullptr;
}

// Adds a looping mark under `tag` unless the node has a child with that tag.
void ensureMark(engine::Node& node, int tag, const char* name, double height) {
    // Only the tag is compared, not the effect: a different mark under the same tag blocks the new
    // one, which is why placeEndMark removes the old mark first.
    if (node.getChildByTag(tag)) return;
    engine::Ref<engine::Node> mark =
        loadAnimation_Plus_s(std::string(name), 0.5, 0.5, -1, {}, ActorKey(kMarkOwner));
    // An effect that fails to load leaves the tag free, so the next call tries again.
    if (!mark) return;
    mark->setTag(tag);
    mark->setName(name);
    mark->setPositionY(height);
    node.addChild(mark.get());
}

void removeMark(engine::Node& node, int tag) {
    if (node.getChildByTag(tag)) node.removeChildByTag(tag);
}

// Ready: 101 alone; not ready: 102 alone. The accept mark goes either way.
void showProgress(engine::Node& node, bool ready) {
    removeMark(node, kQuestAcceptTag);
    removeMark(node, ready ? kQuestProgressTag : kQuestReadyTag);
    if (ready) {
        ensureMark(node, kQuestReadyTag, kMarkReady, kMarkHeight);
    } else {
        ensureMark(node, kQuestProgressTag, kMarkNotReady, kMarkHeight);
    }
}

// An accepted talk quest counts as ready at once, while a kill quest goes by its counter: 3 of 5
// shows tag 102, 5 of 5 shows tag 101. Any other quest type in that state leaves the node's marks
// as they are.
void memoirRule(const Mission_Track_Data& q, engine::Node& node) {
    switch (q.MissionState) {
        case MisionNoAchieve:
            ensureMark(node, kQuestAcceptTag, kMarkAccept, kMarkHeight);
            break;
        case MisionAchieve:
            if (q.dwQuestType == kTalkQuest) {
                showProgress(node, true);
            } else if (q.dwQuestType == kKillQuest) {
                showProgress(node, q.NowMonsterNum >= q.ShouldMonsterNum);
            }
            break;
        case MisionComplete:
            showProgress(node, true);
            break;
        default:
            break;
    }
}

void clanRule(const Mission_Track_Data& q, engine::Node& node) {
    switch (q.byQuestStatus) {
        case JiaZuNoAchieve:
            ensureMark(node, kQuestAcceptTag, kMarkAccept, kMarkHeight);
            break;
        case JiaZuContinue:
            // Unlike the memoir rule, a clan talk quest also goes by its counter, so it stays at
            // tag 102 until the count is reached. Other target types change nothing.
            if (q.MissionTargetType == kTargetKill || q.MissionTargetType == kTargetTalk)
                showProgress(node, q.NowMonsterNum >= q.ShouldMonsterNum);
            break;
        case JiaZuFinished:
            showProgress(node, true);
            break;
        default:
            break;
    }
}

// An NPC id field: a number, or a text holding one. Anything else logs and marks nothing.
int64_t npcField(const char* table, int64_t rowId, const char* field) {
    const DataTable* t = findDataTable(table);
    const DataRow* row = t ? t->row(rowId) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "no row ", rowId, " in ", table, " for a quest mark");
        return 0;
    }
    const std::optional<DataValue> v = row->value(field);
    // An absent value is not logged, unlike a missing row or a text that is no number.
    if (!v) return 0;
    if (const auto* n = std::get_if<int64_t>(&*v)) return *n;
    if (const auto* s = std::get_if<std::string>(&*v)) {
        int64_t id = 0;
        const auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), id);
        // The whole text must be the number: "1203" gives 1203, but "1203,1204" stops at the comma
        // and ends in the warning with 0.
        if (ec == std::errc() && end == s->data() + s->size()) return id;
    }
    engine::logWarn(kTag, "row ", rowId, " of ", table, " has no NPC id in ", field);
    return 0;
}

// The tag-23 mark the node shows: wanted stays when it is of the same kind, else it is swapped.
void placeEndMark(engine::Node& node, const char* wanted, double height) {
    if (engine::Node* present = node.getChildByTag(kQuestEndMarkTag)) {
        // ensureMark stores the effect path as the node's name, so the name tells which kind of
        // mark is present. Returning here lets a running animation go on instead of restarting at
        // each call.
        if (present->getName() == wanted) return;
        node.removeChildByTag(kQuestEndMarkTag);
    }
    ensureMark(node, kQuestEndMarkTag, wanted, height);
}

}  // namespace

void Player_ZhuanJiNpcAni_Display() {
    for (const Mission_Track_Data& q : getMissionTotal()) {
        if (q.MissionCategory == MemoirLine) {
            // An unaccepted quest is marked over the NPC that gives it, an accepted or completed
            // one over the NPC that takes it back; any other state has no field and is skipped.
            const char* field = q.MissionState == MisionNoAchieve ? "dwBegNpcID"
                                : (q.MissionState == MisionAchieve ||
                                   q.MissionState == MisionComplete)
                                    ? "dwEndNpcID"
                                    : nullptr;
            if (!field) continue;
            Actor_Data* npc = firstNpc(npcField("mydb_MemoirQuest_tbl", q.nQuestId, field));
            if (npc && npc->Sender) memoirRule(q, *npc->Sender);
        } else if (q.MissionCategory == JiaZuLine && q.byQuestStatus <= JiaZuFinished &&
                   q.byQuestStatus >= JiaZuNoAchieve) {
            Actor_Data* npc = firstNpc(getJiaNpc_Id());
            if (npc && npc->Sender) clanRule(q, *npc->Sender);
        }
    }
}

void Player_EndNpcAni_Display() {
    const std::vector<Mission_Track_Data>& total = getMissionTotal();
    for (size_t i = 0; i < total.size(); ++i) {
        const Mission_Track_Data& q = total[i];
        if (q.MissionCategory == MainLine) {
            // The row key differs by line: main-line entries are looked up by dwID, bounty entries
            // by nQuestId.
            Mission_Ani(i, npcField("mydb_questinfo_tbl", q.dwID, "szEndNpcList"));
        } else if (q.MissionCategory == RewardLine) {
            Mission_Ani(i, npcField("mydb_Sse_tbl", q.nQuestId, "szEndNpcList"));
        }
    }
    // This comes after the quest marks, so a tag-23 mark already over the bounty NPC is kept and
    // the accept mark only fills an empty place.
    if (getRichangState() != 1) return;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (actor->Type != kActorNPC || actor->TableModelID != kBountyNpc || !actor->Sender)
            continue;
        if (actor->Sender->getChildByTag(kQuestEndMarkTag)) break;
        ensureMark(*actor->Sender, kQuestEndMarkTag, kMarkAccept, kEndMarkLow);
    }
}

// The first rule that fits decides the mark: the main line's level need, then the special-map
// status, then the kill or collect style counter, and last the talk quest. An index past the
// list's end, or an NPC that is not in the registry or has no node, changes nothing.
void Mission_Ani(size_t entryIndex, int64_t npcId) {
    const std::vector<Mission_Track_Data>& total = getMissionTotal();
    if (entryIndex >= total.size()) return;
    Actor_Data* npc = firstNpc(npcId);
    if (!npc || !npc->Sender) return;
    const Mission_Track_Data& q = total[entryIndex];
    engine::Node& node = *npc->Sender;
    const double height = q.MissionCategory == RewardLine ? kMarkHeight : kEndMarkLow;

    if (q.MissionCategory == MainLine) {
        const DataTable* t = findDataTable("mydb_questinfo_tbl");
        const DataRow* row = t ? t->row(q.dwID) : nullptr;
        const int64_t level = mainRoleLevel();
        // With a needed level of 30, a role of level 29 sees the not-ready mark whatever the
        // quest's progress. Without a table row the level is not checked and the progress rules
        // below decide.
        if (row && level < row->integer("dwLvNeed")) {
            placeEndMark(node, kMarkNotReady, kEndMarkLow);
            return;
        }
    }
    if (q.MissionTargetType == kTargetSpecialMap) {
        // The counter plays no part for this target type: status 1 shows not ready, status 2
        // ready.
        placeEndMark(node, q.byQuestStatus <= 1 ? kMarkNotReady : kMarkReady, kEndMarkLow);
    } else if (q.MissionTargetType != kTargetTalk) {
        placeEndMark(node, q.NowMonsterNum >= q.ShouldMonsterNum ? kMarkReady : kMarkNotReady,
                     height);
    } else {
        // A talk quest: an NPC that already shows a tag-23 mark keeps it, whatever its kind.
        ensureMark(node, kQuestEndMarkTag, kMarkReady, height);
    }
}

}  // namespace client
