/*
 * Keeps the statuses on the actors and derives from them what is shown and what is blocked.
 * Player_BuffAdd and Player_BuffSub edit the actor's Buff list and then call Player_BuffRefresh,
 * which works out overlays, stun, move limit and tint afresh from the whole list, so no status has
 * to undo its own effect. A cleaner timer counts the times down and removes what has expired
 * through Player_BuffSub. CBuffInfo holds a copy for display, filled by getBuffList, which must
 * run before icons or times are asked for.
 */
#include "client/world/Buffs.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "client/effects/Animation.h"
#include "client/frame/TimeManager.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "client/world/HudHooks.h"
#include "client/world/PlayerUpdate.h"
#include "client/world/WorldHooks.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Layout.h"

namespace client {
namespace {

constexpr const char* kTag = "buff";
constexpr double kCleanerPeriod = 0.5;
constexpr const char* kEffectFolder = "Skill_Action/";
// The wing effect of the main role stands a little higher.
constexpr const char* kRaisedEffect = "wing07_02";
constexpr float kRaisedEffectY = 25;
constexpr const char* kIconFolder = "res/img/skill_icon/";
constexpr const char* kBuffIconFolder = "res/img/buff/";

// The rising label: where it starts, and its motion.
constexpr float kLabelX = 80;
constexpr int kLabelOrder = 10000;
constexpr double kLabelRiseEnd = 0.4;
constexpr double kLabelStandEnd = 0.7;
constexpr double kLabelEnd = 1.2;
constexpr double kLabelScaleRate = 3.5;
constexpr double kLabelScaleTop = 1.2;
constexpr double kLabelRight = 112.5;
constexpr double kLabelUp = 537.5;
constexpr double kLabelFade = 255;

// The handle of the cleaner's timer; 0 means that none runs.
int g_cleaner = 0;

ActorKey keyOf(const std::optional<ActorKey>& id) { return id ? *id : Player_GetMainRole(); }

// Only the exact text FALSE keeps a status off the client's list; an empty or different text lets
// it in.
bool clientKeeps(const DataRow& row) { return row.text("clientVisible") != "FALSE"; }

// Every effect name that a layout shows, by its children's names.
std::set<std::string> childNames(engine::Node* layout) {
    std::set<std::string> names;
    for (const auto& child : layout->getChildren()) names.insert(child->getName());
    return names;
}

engine::Node* overlay(engine::Node* body, int tag, int order) {
    // Found by tag, so the layout is made once for a body. A new body gets new layouts, filled by
    // its next refresh.
    if (engine::Node* l = body->getChildByTag(tag)) return l;
    engine::Ref<engine::Layout> l = engine::Layout::create();
    body->addChild(l.get(), order, tag);
    return l.get();
}

// Takes away the children whose effect left the set, and adds those it lacks.
void syncOverlay(engine::Node* layout, const std::vector<std::string>& wanted, const ActorKey& key,
                 bool mainRole) {
    // An effect that is still wanted keeps its node, so its animation runs on rather than starting
    // over at each refresh. With A and B shown and B and C wanted, A goes, B stays and C is
    // created.
    const std::set<std::string> want(wanted.begin(), wanted.end());
    // Collected first, because removing a child changes the list being walked.
    std::vector<engine::Node*> gone;
    for (const auto& child : layout->getChildren()) {
        if (!want.count(child->getName())) gone.push_back(child.get());
    }
    for (engine::Node* g : gone) g->removeFromParent();
    // Taken after the removal and not updated while adding; addOnce has already seen to it that no
    // name is wanted twice.
    const std::set<std::string> present = childNames(layout);
    for (const std::string& name : wanted) {
        if (present.count(name)) continue;
        engine::Ref<engine::Node> effect = combatHooks().statusEffect(kEffectFolder, name, key);
        // An effect that could not be made leaves no child behind, so the next refresh tries it
        // again.
        if (!effect) {
            engine::logDebug(kTag, "no animation for the status effect ", name);
            continue;
        }
        // The name is what the next sync compares, so a child without it would be removed and
        // created again.
        effect->setName(name);
        if (mainRole && name == kRaisedEffect) effect->setPositionY(kRaisedEffectY);
        layout->addChild(effect.get());
    }
}

// Two statuses with the same effect show it once. The order of first appearance is kept.
void addOnce(std::vector<std::string>& names, const std::string& name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
}

}  // namespace

// The floating number comes before the visibility test, so a status that the client does not keep
// still shows its number. The one-time effect and the label come after it and play on a renewal as
// well as on the first landing.
void Player_BuffAdd(const std::optional<ActorKey>& id, int64_t statusid, int64_t lev,
                    double residual, const std::optional<ActorKey>& master) {
    const ActorKey key = keyOf(id);
    Actor_Data* actor = Player_GetPlayers(key);
    if (!actor) {
        engine::logDebug(kTag, "status ", statusid, " for an absent actor ", key);
        return;
    }
    const DataRow* row = combatHooks().statusRow(statusid, lev);
    if (!row) {
        engine::logDebug(kTag, "no status row ", statusid, " level ", lev);
        return;
    }
    const int64_t info = row->integer("Information");
    // 0 shows no number. C++ division cuts toward zero, hence the correction for a negative
    // remainder: -150 gives -1 - 1 = -2, -200 stays -2, and 150 gives 1.
    if (info != 0) {
        // The number shows the floor of the hundredth, for a negative value as well.
        const int64_t hundredths = info / 100 - (info % 100 < 0 ? 1 : 0);
        worldHudHooks().numDisplay(id, {0, 0}, static_cast<int>(row->integer("FloatingType")),
                                   hundredths, false);
    }
    if (!clientKeeps(*row)) return;
    if (const std::optional<std::string> once =
            combatHooks().effectField(*row, "Statuscallonetimeeffects")) {
        combatHooks().playEffect(actor->Sender.get(), key, *once, -1, 0, std::nullopt);
    }
    // The label rises over the main role wherever the status lands.
    showBuffLable(row->integer("nAttackBalanceType"));

    // residual is in milliseconds, offTime in server seconds: 5000 received at second 1000 ends at
    // 1005. A residual of -1 means no end and is carried over as -1.
    const double now = static_cast<double>(TimeManager.GetServerTimeSeconds());
    const double offTime = residual == -1 ? -1 : residual * 0.001 + now;
    std::vector<Actor_Buff_Data>& list = *actor->Buff;
    for (Actor_Buff_Data& entry : list) {
        // The status id alone identifies an entry, so another level replaces the old one, even a
        // lower one. This keeps at most one entry per id, which Player_BuffSub counts on when it
        // erases the first match.
        if (entry.statusid != statusid) continue;
        entry.lev = lev;
        entry.ResidualTime = residual;
        entry.masterid = master;
        entry.targetid = key;
        entry.offTime = offTime;
        Player_BuffRefresh(key);
        return;
    }
    list.push_back({statusid, lev, residual, master, key, offTime});
    Player_BuffRefresh(key);
    // Reached only by a new entry, as a renewal has returned above; the special skill is therefore
    // not switched on a second time.
    if (statusid == kSpecialSkillStatus && key == Player_GetMainRole()) {
        combatHooks().specialSkill(true);
    }
}

void Player_BuffSub(const std::optional<ActorKey>& id, int64_t statusid) {
    const ActorKey key = keyOf(id);
    Actor_Data* actor = Player_GetPlayers(key);
    if (!actor) {
        engine::logDebug(kTag, "status ", statusid, " off an absent actor ", key);
        return;
    }
    // Comes before the visibility test and the search, so the special skill is switched off even
    // when the status is not on the list.
    if (statusid == kSpecialSkillStatus && key == Player_GetMainRole()) {
        combatHooks().specialSkill(false);
    }
    // Whether the client keeps a status is decided by its first level for every level.
    if (const DataRow* first = combatHooks().statusRow(statusid, 1);
        first && !clientKeeps(*first)) {
        return;
    }
    std::vector<Actor_Buff_Data>& list = *actor->Buff;
    auto it = std::find_if(list.begin(), list.end(),
                           [statusid](const Actor_Buff_Data& e) { return e.statusid == statusid; });
    // Can happen when the cleaner has already taken the status off before another removal arrives.
    if (it == list.end()) {
        engine::logDebug(kTag, "status ", statusid, " to remove is not on ", key);
        return;
    }
    list.erase(it);
    Player_BuffRefresh(key);
}

void Player_BuffRefresh(const std::optional<ActorKey>& id) {
    // Called before the actor is looked up, so the HUD is told even when the actor is gone.
    // Player_BuffAdd and Player_BuffSub have changed the list by then.
    worldHudHooks().updateBuffView();
    const ActorKey key = keyOf(id);
    Actor_Data* actor = Player_GetPlayers(key);
    if (!actor) return;
    engine::Node* body = actor->Sender.get();

    std::vector<std::string> front, back;
    bool stun = false, limitMove = false;
    int tint = 0;
    for (const Actor_Buff_Data& entry : *actor->Buff) {
        const DataRow* row = combatHooks().statusRow(entry.statusid, entry.lev);
        // An entry without a row adds nothing to the result but stays on the list.
        if (!row) continue;
        if (const std::optional<std::string> effect =
                combatHooks().effectField(*row, "Statuscalleffects")) {
            addOnce(row->integer("Effecthierarchyrelationship") == 0 ? front : back, *effect);
        }
        switch (row->integer("nSpecialType")) {
            case kStatusStun: stun = true; break;
            case kStatusLimitMove: limitMove = true; break;
            case kStatusNotice: pushMsg(kStatusNoticeMsg); break;
            default: break;
        }
        // The last nonzero colour in the list wins. A renewal keeps its place, so the order is
        // that of first landing: colours 3, 0 and 5 give a tint of 5.
        if (const int64_t color = row->integer("Statuscolor"); color != 0) {
            tint = static_cast<int>(color);
        }
    }
    // Without a body only the overlays are skipped; the flags and the tint are still stored.
    if (body) {
        const bool mainRole = key == Player_GetMainRole();
        // Synced even when no effect is wanted, since that is how the effects of the last removed
        // status disappear.
        syncOverlay(overlay(body, kBuffFrontTag, kBuffFrontOrder), front, key, mainRole);
        syncOverlay(overlay(body, kBuffBackTag, kBuffBackOrder), back, key, mainRole);
    }
    actor->LimiteMove = limitMove ? 1 : 0;
    // The animation is paused or resumed only when the stun changes. Of two stuns, the first to
    // end leaves the actor paused, because the other one still sets the flag.
    if (stun) {
        if (actor->Stun != 1) {
            Animation_Plus_Pause(key);
            actor->Last_YiFu_ShaderMode = kShaderModeRedo;
        }
        actor->Stun = 1;
    } else {
        if (actor->Stun != 0) {
            Animation_Plus_Play(key);
            actor->Last_YiFu_ShaderMode = kShaderModeRedo;
        }
        actor->Stun = 0;
    }
    actor->Body_Color = tint;
    // Comes last, so that it runs with the new stun, move limit and tint in place.
    Player_Update(key);
}

void showBuffLable(int64_t iconId, const std::optional<ActorKey>& id) {
    if (iconId == 0) return;
    const ActorKey key = keyOf(id);
    Actor_Data* actor = Player_GetPlayers(key);
    if (!actor || !actor->Sender) return;
    const std::string path = kIconFolder + std::to_string(iconId) + ".png";
    engine::Ref<engine::Sprite> label = engine::Sprite::create(path);
    if (!label) {
        engine::logDebug(kTag, "no label image ", path);
        return;
    }
    label->setPosition(kLabelX, 0);
    label->setScale(0);
    actor->Sender->addChild(label.get(), kLabelOrder);

    // The state of the motion between two ticks. The scale grows by 3.5 a second, reaches 1.2
    // after about 0.34 s and is back near 1.0 at 0.4 s. By then the label has moved about 45 right
    // and 215 up. It stands until 0.7 s, then fades to roughly half its opacity and is removed at
    // 1.2 s.
    struct Motion {
        double t = 0;
        double scale = 0;
        double opacity = 255;
        bool shrinking = false;
    };
    // Shared, so that the state lives as long as the timer's callback and any copies of it. The
    // callback also holds a reference to the label, which keeps it valid after its parent lets go
    // of it.
    auto m = std::make_shared<Motion>();
    Timer_Create(
        [label, m](double dt) {
            // Ends the timer when the label has been taken off its parent before its time.
            if (!label->getParent()) return false;
            m->t += dt;
            if (m->t < kLabelRiseEnd) {
                m->scale += (m->shrinking ? -1 : 1) * kLabelScaleRate * dt;
                if (m->scale >= kLabelScaleTop) m->shrinking = true;
                label->setScale(static_cast<float>(m->scale));
                label->setPosition(label->getPositionX() + static_cast<float>(kLabelRight * dt),
                                   label->getPositionY() + static_cast<float>(kLabelUp * dt));
            } else if (m->t >= kLabelStandEnd && m->t < kLabelEnd) {
                m->opacity = std::max(0.0, m->opacity - kLabelFade * dt);
                label->setOpacity(static_cast<int>(std::lround(m->opacity)));
            } else if (m->t >= kLabelEnd) {
                label->removeFromParent();
                return false;
            }
            return true;
        },
        "buff飘字");
}

void Buff_CleanerTick(double elapsed) {
    const double ms = elapsed * 1000;
    std::vector<std::pair<ActorKey, int64_t>> expired;
    for (const auto& [key, actor] : Player_GetAllPlayers()) {
        if (!actor) continue;
        for (Actor_Buff_Data& entry : *actor->Buff) {
            // Skipped before subtracting, because -1 is a mark for no end and not a time.
            if (entry.ResidualTime == -1) continue;
            // With ticks of 0.5 s a status of 1200 ms goes to 700, 200 and then below 0, so it is
            // removed at about 1.5 s; the end can come up to one period late.
            entry.ResidualTime -= ms;
            if (entry.ResidualTime <= 0) {
                // Held at 0 because a difference can come to exactly -1, as 499 - 500 does, and
                // would then read as a status without end if Player_BuffSub leaves the entry on
                // the list.
                entry.ResidualTime = 0;
                expired.emplace_back(key, entry.statusid);
            }
        }
    }
    // Removed once every entry was visited, so the walk never meets a list it changed.
    for (const auto& [key, statusid] : expired) Player_BuffSub(key, statusid);
}

void Buff_StartCleaner() {
    // A second start changes nothing, so statuses are not counted down twice as fast.
    if (g_cleaner != 0) return;
    g_cleaner = Timer_Create([](double dt) { Buff_CleanerTick(dt); }, kCleanerPeriod, std::nullopt,
                             std::string("buff自动清理管理器"));
}

bool buffCleanerRuns() { return g_cleaner != 0; }

void resetBuffCleaner() {
    Timer_Delete(g_cleaner);
    // Cleared so that Buff_StartCleaner can start a new timer.
    g_cleaner = 0;
}

std::vector<int64_t> CBuffInfo::getBuffList(const std::optional<ActorKey>& id) {
    // A missing id has an owner name of its own, so lists asked for with and without the main
    // role's key are stored apart.
    const std::string owner = id ? id->text() : kMainRoleBuffOwner;
    // The icons are shared by all owners and start anew with each call: getIconByBuff answers for
    // the owner listed last.
    buffIconList.clear();
    // Both references stay valid, since a std::map does not move its elements. They are cleared
    // before the actor is looked up, so an absent actor yields an empty list rather than its
    // former one.
    std::vector<int64_t>& list = buffList[owner];
    std::map<int64_t, double>& times = ResidualTimeList[owner];
    list.clear();
    times.clear();
    const Actor_Data* actor = Player_GetPlayers(keyOf(id));
    if (!actor) return list;
    for (const Actor_Buff_Data& entry : *actor->Buff) {
        const std::optional<int64_t> rowKey = combatHooks().statusRowKey(entry.statusid, entry.lev);
        if (!rowKey) continue;
        list.push_back(*rowKey);
        if (const DataRow* row = combatHooks().statusRowByKey(*rowKey)) {
            buffIconList[*rowKey] =
                kBuffIconFolder + std::to_string(row->integer("Statusicon")) + ".png";
        }
        // Stores the server second at which the status ends, not the time left;
        // getResidualTimeByBuff returns it as it is, with -1 for no end.
        times[*rowKey] = entry.ResidualTime == -1 ? -1 : entry.offTime;
    }
    return list;
}

std::optional<std::string> CBuffInfo::getIconByBuff(int64_t rowKey) const {
    auto it = buffIconList.find(rowKey);
    if (it == buffIconList.end()) return std::nullopt;
    return it->second;
}

std::optional<double> CBuffInfo::getResidualTimeByBuff(std::optional<int64_t> rowKey,
                                                       const std::optional<ActorKey>& id) const {
    if (!rowKey) return std::nullopt;
    auto owner = ResidualTimeList.find(id ? id->text() : kMainRoleBuffOwner);
    if (owner == ResidualTimeList.end()) return std::nullopt;
    auto it = owner->second.find(*rowKey);
    if (it == owner->second.end()) return std::nullopt;
    return it->second;
}

// Changes the display copy only. The actor's Buff list keeps the status, so the next getBuffList
// brings it back while it lasts.
std::vector<int64_t> CBuffInfo::removBuff(int64_t rowKey, const std::optional<ActorKey>& id) {
    const std::string owner = id ? id->text() : kMainRoleBuffOwner;
    auto it = buffList.find(owner);
    if (it == buffList.end()) return {};
    std::vector<int64_t>& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), rowKey), list.end());
    buffIconList.erase(rowKey);
    ResidualTimeList[owner].erase(rowKey);
    return list;
}

CBuffInfo& BuffInfoManage() {
    static CBuffInfo info;
    return info;
}

// Assigns an empty value to the one object, so references from BuffInfoManage remain valid.
void resetBuffInfo() { BuffInfoManage() = CBuffInfo(); }

}  // namespace client
