// The pet and wing messages of family 19: the registrar Pet_RegisterMsg that the route table
// runs in its second batch, the senders the screens call, and the handlers, each of which
// stores what its message carries in the manager first, then refreshes the screens concerned
// and then shows the outcome.
//
//     sendMsg_RecuritPet(g_PetType.PET_FIGHT, 10101);   // 19-12; 10101 is the pending pet
//     for (const Pet_Data& pet : getAllPetData()) ...     // the pets, by pet number
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "about_pet.pb.h"
#include "about_pet_2.pb.h"
#include "client/pets/PetDataManage.h"

namespace client {

// The manager's pets by pet number, copied (the quick-switch bar and the guide quests); none
// before the manager exists.
std::vector<Pet_Data> getAllPetData();
// The pet that is out, copied, or nothing.
std::optional<Pet_Data> getOnBattlePet();

// Senders.
void sendMsg_SummonPet(int64_t petGuid);              // 19-4
void sendMsg_UnsummonPet();                           // 19-6
void sendMsg_UpgradePet(int64_t petGuid);             // 19-8
void sendMsg_UpgradeWing(int64_t petGuid);            // 19-10
void sendMsg_RecuritPet(int kind, int64_t id);        // 19-12, remembering the pending id
void sendMsg_PetRecuritCondition(int64_t petId);      // 19-18
void sendMsg_ActPetSkill(int64_t skillId);            // 19-24, remembering the bond skill
void sendMsg_petLingXiu(int64_t petGuid);             // 19-30
void sendMsg_Practice(int64_t petId);                 // 19-41
void sendMsg_PracticeQuick(int64_t petId);            // 19-43
void sendMsg_BuyPracticeTimes();                      // 19-45
void sendMsg_PracticeTimesRep(int64_t petId);         // 19-47
void sendMsg_PracticeGetReward(int64_t petId);        // 19-49
void sendMsg_YH_Fly(int64_t wingGuid, int card, int yb);  // 19-55

// The pending pet and wing of the last recruit request (-1 none) and the last bond skill asked
// for (1 at load).
int64_t pendingRecruitPet();
int64_t pendingRecruitWing();
int64_t requestedPetSkill();

// Pet id -> the server second from which it may be summoned again; one entry, the pet that
// died last.
std::map<int64_t, int64_t>& g_PetReviveCD();
// The revive second of the pet that died last, or nothing.
std::optional<int64_t> petReviveAt();
// Installed by the skills subsystem (the quick-switch bar's revive countdown, Pet_X_X): told
// the revive time in seconds and the pet id.
std::function<void(double seconds, int64_t petId)>& petReviveListener();

// Handlers.
void CallBack_19_2(const netData::stSendAllPetsInfo& msg);
void CallBack_19_3(const netData::stUpdatePetsInfo& msg);
void CallBack_19_5(const netData::stSummonPetRet& msg);
void CallBack_19_7(const netData::stUnsummonPetRet& msg);
void CallBack_19_9(const netData::stUpgradePetLevelRet& msg);
void CallBack_19_11(const netData::stChangeAppearanceRet& msg);
void CallBack_19_13(const netData::stRecuritPetRet& msg);
void CallBack_19_14(const netData::stCanRecuritPets& msg);
void CallBack_19_15(const netData::stNoticeFightPetDie& notice);
void CallBack_19_19(const netData::stQueryPetRecuritRet& msg);
void CallBack_19_25(const netData::stActPetSkillRet& msg);
void CallBack_19_31(const netData::stQueryPetSoulGrade_Ret& msg);
void CallBack_19_42(const netData::stQueryExperienceRet& msg);
void CallBack_19_44(const netData::stQueryExperienceQuickRet& msg);
void CallBack_19_46(const netData::stQueryExperienceBuyTimesRet& msg);
void CallBack_19_48(const netData::stQueryExperienceRestRet& msg);
void CallBack_19_50(const netData::stQueryExperienceRewardRet& msg);
void CallBack_19_51(const netData::stAllPetExperience& msg);
void CallBack_19_52(const netData::stUpdataPetExperience& msg);
void CallBack_19_56(const netData::stQueryWingYuhua_Ret& msg);
// The training replies (the training panel's module, PetTrain.cpp): 19-21 shows a refusal and
// rewrites the pill counts; 19-22 stores the trained values and refills the open panel.
void CallBack_19_21(const netData::stPetCult& msg);
void CallBack_19_22(const netData::stPetFosterInfo& msg);
// The wing bless values (the step-up panel's module, WingUpgrade.cpp): stored, no screen
// refreshed; the panel shows them at its next refresh.
void CallBack_19_29(const netData::stWingBlessInfo& msg);

// The pet and wing red dots pushed to the HUD: menu dot 7 and button 20449, dot 9 and 27387.
void pushPetRedPoint();
void pushWingRedPoint();

// Registers the handlers by name and the registrar Pet_RegisterMsg (the message module).
void loadPetMsgModule();

// Nothing pending, no revive entry (the state reset).
void resetPetCalls();

// Told the code of every bond-skill upgrade reply, 19-28 (BondSkillReply.cpp).
std::function<void(int code)>& bondSkillUpgradeListener();

// Asks to ride a mount (19-33, MountsMsg.cpp); its reply rides it at once (19-35).
void g_sendMsgGetMounts(int64_t rideid);

}  // namespace client
