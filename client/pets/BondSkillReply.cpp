#include "client/pets/BondSkillReply.h"

#include <array>
#include <optional>
#include <unordered_map>

#include "about_pet.pb.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetScreens.h"
#include "client/world/Actors.h"
#include "client/world/ValueMsg.h"
#include "engine/core/Log.h"
#include "engine/node/Node.h"

namespace client {
namespace {

constexpr int kRefusalMessages = 41000;
constexpr size_t kBondSkillCount = static_cast<size_t>(kLastBondSkill - kFirstBondSkill + 1);

Actor_Skill_Data entryOf(const netData::stSkillInfo& info) {
    Actor_Skill_Data skill;
    skill.nID = info.nid();
    skill.nLevel = info.nlevel();
    skill.leftMs = info.leftms();
    skill.CDType = 0;
    skill.boAuto = info.boauto();
    skill.nSkillAmuletLevel = info.nskillamuletlevel();
    skill.nSkillBelong = info.nskillbelong();
    skill.nSkillGradeLevel = info.nskillgradelevel();
    skill.nSkillGradevalue = info.nskillgradevalue();
    return skill;
}

// The role's skills by id, kept from message to message: each id stands for its first entry
// (the one a search from the front finds), and each bond skill also for its last (the one the
// bond skills screen reads its level from). It holds while the list is as 19-26 last left it:
// the same list, storage and length, and the entry at each place it names still of that id.
// A list replaced elsewhere (the login's skill list, the story's restore) is indexed again,
// once, by the next 19-26.
class SkillIndex {
public:
    bool holds(const std::vector<Actor_Skill_Data>& skills) const {
        return list_ == &skills && storage_ == skills.data() && length_ == skills.size();
    }

    void make(const std::vector<Actor_Skill_Data>& skills) {
        first_.clear();
        first_.reserve(skills.size());
        lastBond_ = {};
        for (size_t i = 0; i < skills.size(); ++i) note(skills[i].nID, i);
        remember(skills);
    }

    // The place of the id's first entry; an index that names a place now holding another id
    // is made again from the list.
    std::optional<size_t> find(const std::vector<Actor_Skill_Data>& skills, int64_t id) {
        auto at = first_.find(id);
        if (at != first_.end() && at->second < skills.size() && skills[at->second].nID == id) return at->second;
        if (at == first_.end()) return std::nullopt;
        make(skills);
        at = first_.find(id);
        return at == first_.end() ? std::nullopt : std::optional<size_t>(at->second);
    }

    void append(std::vector<Actor_Skill_Data>& skills, const Actor_Skill_Data& entry) {
        skills.push_back(entry);
        note(entry.nID, skills.size() - 1);
        remember(skills);
    }

    // The place of a bond skill's last entry, checked as find checks.
    std::optional<size_t> lastBond(const std::vector<Actor_Skill_Data>& skills, int64_t id) {
        if (id < kFirstBondSkill || id > kLastBondSkill) return std::nullopt;
        const std::optional<size_t>& at = lastBond_[static_cast<size_t>(id - kFirstBondSkill)];
        if (!at || (*at < skills.size() && skills[*at].nID == id)) return at;
        make(skills);
        return lastBond_[static_cast<size_t>(id - kFirstBondSkill)];
    }

private:
    void note(int64_t id, size_t at) {
        first_.emplace(id, at);
        if (id >= kFirstBondSkill && id <= kLastBondSkill) {
            lastBond_[static_cast<size_t>(id - kFirstBondSkill)] = at;
        }
    }
    void remember(const std::vector<Actor_Skill_Data>& skills) {
        list_ = &skills;
        storage_ = skills.data();
        length_ = skills.size();
    }

    const std::vector<Actor_Skill_Data>* list_ = nullptr;
    const Actor_Skill_Data* storage_ = nullptr;
    size_t length_ = 0;
    std::unordered_map<int64_t, size_t> first_;
    std::array<std::optional<size_t>, kBondSkillCount> lastBond_{};
};

struct BondReplyState {
    SkillIndex skills;
    // The bond skills screen a level rose on since its last redraw.
    engine::NodeHandle effectOn;
};

BondReplyState& jiBan() {
    static BondReplyState s;
    return s;
}

SkillIndex& skillIndex() { return jiBan().skills; }

// The bond skills screen is redrawn once a frame from the skill list as the frame's last
// message left it, with the level-up effect over it when a level rose on that same screen.
void redrawJiBanAtFrame() {
    markScreenChanged("UpdateUI_JiBan_LvUp", [] {
        const bool effect = jiBan().effectOn.get() && jiBan().effectOn.get() == getJiBanNode();
        jiBan().effectOn = {};
        if (effect) playJiBanLevelUp();
        UpdateUI_JiBan_LvUp();
    });
}

}  // namespace

std::function<void(int code)>& bondSkillUpgradeListener() {
    static std::function<void(int)> listener;
    return listener;
}

void CallBack_19_26(const netData::stPetJBSkillUpdate& msg) {
    Actor_Data* me = Player_GetPlayers();
    if (!me || !me->Attribute) {
        engine::logWarn("pets", "19-26 arrived without a main role; its skills are dropped");
        return;
    }
    std::vector<Actor_Skill_Data>& skills = me->Attribute->Skill;
    SkillIndex& index = skillIndex();
    if (!index.holds(skills)) index.make(skills);
    bool rose = false;
    for (const netData::stSkillInfo& info : msg._skillinfos()) {
        if (!info.has_nid()) continue;
        const Actor_Skill_Data entry = entryOf(info);
        if (const std::optional<size_t> at = index.find(skills, entry.nID)) {
            Actor_Skill_Data& held = skills[*at];
            rose = rose || entry.nLevel > held.nLevel;
            held = entry;
            continue;
        }
        // A later entry of the same id, in this message or a later one, replaces this one.
        index.append(skills, entry);
    }
    // The levels as a read of the whole list would find them: each bond skill's last entry.
    for (int64_t id = kFirstBondSkill; id <= kLastBondSkill; ++id) {
        if (const std::optional<size_t> at = index.lastBond(skills, id)) noteJiBanLevel(id, skills[*at].nLevel);
    }
    // The level-up effect plays once a frame over the screen it rose on, however many entries
    // and messages rose: their effects would start together on the same spot and show as one.
    if (rose && getJiBanNode()) jiBan().effectOn = engine::NodeHandle(getJiBanNode());
    redrawJiBanAtFrame();
    markScreenChanged("UpdateUI_PetDetail", UpdateUI_PetDetail);
}

void CallBack_19_28(const netData::stUpgradeJBSkillRet& ret) {
    const int code = static_cast<int>(ret.code());
    if (code != 0) {
        pushMsg(sysMsgIdOfCode(kRefusalMessages, ret.code()));
    } else {
        redrawJiBanAtFrame();
    }
    if (bondSkillUpgradeListener()) bondSkillUpgradeListener()(code);
}

void resetBondSkillReply() { jiBan() = BondReplyState(); }

void registerBondSkillReply() {
    registerHandler("CallBack_19_26", CallBack_19_26);
    registerHandler("CallBack_19_28", CallBack_19_28);
}

}  // namespace client
