#include "client/pets/PetCalls.h"

#include <algorithm>

#include "about_pet.pb.h"
#include "client/frame/Binding.h"
#include "client/frame/Commands.h"
#include "client/frame/Registry.h"
#include "client/frame/TimeManager.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";

struct PetCallsState {
    std::vector<Pet_Data> pets;
    std::optional<int64_t> requestedSkill;
    std::optional<int64_t> reviveAt;
};

PetCallsState& state() {
    static PetCallsState s;
    return s;
}

}  // namespace

void setFightingPets(std::vector<Pet_Data> pets) { state().pets = std::move(pets); }

std::vector<Pet_Data> getAllPetData() {
    std::vector<Pet_Data> pets = state().pets;
    std::stable_sort(pets.begin(), pets.end(), [](const Pet_Data& a, const Pet_Data& b) {
        return a._Petnumber < b._Petnumber;
    });
    return pets;
}

std::optional<Pet_Data> getOnBattlePet() {
    for (const Pet_Data& pet : state().pets) {
        if (pet._State == 1) return pet;
    }
    return std::nullopt;
}

void sendMsg_SummonPet(int64_t petGuid) {
    netData::stSummonPet body;
    body.set__petguid(petGuid);
    send_msg(make_cmd(19, 4), body);
}

void sendMsg_ActPetSkill(int64_t skillId) {
    netData::stActPetSkill body;
    body.set_skillid(static_cast<int32_t>(skillId));
    state().requestedSkill = skillId;
    send_msg(make_cmd(19, 24), body);
}

std::optional<int64_t> requestedPetSkill() { return state().requestedSkill; }

void CallBack_19_15(const netData::stNoticeFightPetDie& notice) {
    if (notice.dwrelivecd() < 0) {
        engine::logWarn(kTag, "19-15: negative revive time ", notice.dwrelivecd(),
                        " of pet ", notice.dwpetid(), "; counted as 0");
    }
    const int64_t seconds = std::max<int64_t>(0, notice.dwrelivecd());
    state().reviveAt = TimeManager.GetServerTimeSeconds() + seconds;
    if (auto& listener = petReviveListener()) {
        listener(static_cast<double>(seconds), notice.dwpetid());
    }
}

std::function<void(double, int64_t)>& petReviveListener() {
    static std::function<void(double, int64_t)> listener;
    return listener;
}

std::optional<int64_t> petReviveAt() { return state().reviveAt; }

void loadPetMsgModule() {
    registerHandler("CallBack_19_15", CallBack_19_15);
    registerRegistrar("Pet_RegisterMsg", [] {
        bindMsg(19, 15, findHandler("CallBack_19_15"), {"CallBack_19_15", "pets"});
        // The announcements' handler, registered by name by the chat.
        bindMsg(2, 255, findHandler("CallBack_2_255"), {"CallBack_2_255", "pets"});
    });
}

void resetPetCalls() { state() = PetCallsState(); }

}  // namespace client
