#include "client/pets/BondSkillReply.h"

#include <unordered_map>

#include "about_pet.pb.h"
#include "client/frame/Registry.h"
#include "client/kit/SysMsg.h"
#include "client/pets/PetScreens.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr int kRefusalMessages = 41000;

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
    // The role's skills by id, made once for the message: each id stands for the first entry
    // that holds it, as a search from the front finds it, and an appended entry joins at once
    // so that a later entry of the same id replaces it.
    std::unordered_map<int64_t, size_t> placeOf;
    placeOf.reserve(skills.size() + static_cast<size_t>(msg._skillinfos_size()));
    for (size_t i = 0; i < skills.size(); ++i) placeOf.emplace(skills[i].nID, i);
    bool rose = false;
    for (const netData::stSkillInfo& info : msg._skillinfos()) {
        if (!info.has_nid()) continue;
        const Actor_Skill_Data entry = entryOf(info);
        const auto [at, added] = placeOf.emplace(entry.nID, skills.size());
        if (added) {
            skills.push_back(entry);
            continue;
        }
        Actor_Skill_Data& held = skills[at->second];
        rose = rose || entry.nLevel > held.nLevel;
        held = entry;
    }
    // The level-up effect plays once for the message, however many of its entries rose: the
    // effects of one message would start together on the same spot and show as one.
    if (rose && getJiBanNode()) playJiBanLevelUp();
    readJiBanLevels();
    UpdateUI_JiBan_LvUp();
    UpdateUI_PetDetail();
}

void CallBack_19_28(const netData::stUpgradeJBSkillRet& ret) {
    const int code = static_cast<int>(ret.code());
    if (code != 0) {
        pushMsg(sysMsgIdOfCode(kRefusalMessages, ret.code()));
    } else {
        UpdateUI_JiBan_LvUp();
    }
    if (bondSkillUpgradeListener()) bondSkillUpgradeListener()(code);
}

void registerBondSkillReply() {
    registerHandler("CallBack_19_26", CallBack_19_26);
    registerHandler("CallBack_19_28", CallBack_19_28);
}

}  // namespace client
