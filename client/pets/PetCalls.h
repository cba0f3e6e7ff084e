// The pet manager's calls that the quick-switch bar makes, and the pet-died message 19-15: the
// fighting pets (Pet_Data of kind 1) with their recruit state, head and name, the pet that is
// out, the summon request 19-4 and the active bond-skill request 19-24.
// Least form: the pet list holds what setFightingPets was given (the pet messages will fill
// it); 19-15 keeps the revive time and tells the revive listener, without the pet head's
// cooldown.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace netData {
class stNoticeFightPetDie;
}

namespace client {

// The monster row a pet shows: its head image number and name.
struct PetMonsterInfo {
    int64_t HeadID = 0;
    std::string MonsterName;
};

// One fighting pet.
struct Pet_Data {
    int64_t _I64Guid = 0;
    int64_t _Petnumber = 0;
    // Recruited.
    bool isEmployed = false;
    // 1: out fighting.
    int _State = 0;
    PetMonsterInfo petMonsterInfo;
};

// Replaces the fighting pets (the pet messages; tests).
void setFightingPets(std::vector<Pet_Data> pets);
// The fighting pets sorted by pet number, ascending.
std::vector<Pet_Data> getAllPetData();
// The pet that is out (state 1), or nothing.
std::optional<Pet_Data> getOnBattlePet();

// 19-4 stSummonPet with _Petguid.
void sendMsg_SummonPet(int64_t petGuid);
// 19-24 stActPetSkill with skillid; the id is remembered for the reply.
void sendMsg_ActPetSkill(int64_t skillId);
// The last bond skill asked for, or nothing.
std::optional<int64_t> requestedPetSkill();

// 19-15: the fighting pet died. Keeps its revive time (server seconds) and tells the
// listener the revive time in seconds and the pet id.
void CallBack_19_15(const netData::stNoticeFightPetDie& notice);
// Installed by the skills subsystem (the quick-switch bar's revive countdown).
std::function<void(double seconds, int64_t petId)>& petReviveListener();
// The server second at which the dead pet may fight again, or nothing.
std::optional<int64_t> petReviveAt();

// Binds 19-15 (the pet registrar, as the route table calls it) and names its handler.
void loadPetMsgModule();

// No pets, nothing requested, no revive time (the state reset).
void resetPetCalls();

}  // namespace client
