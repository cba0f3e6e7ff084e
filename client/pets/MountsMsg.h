// The mount messages of family 19: the registrar Mounts_RegisterMsg that the route table runs
// in its second batch (a new mount manager at each entry into the world, then the reply
// bindings), the six senders the mount screens call, and the seven reply handlers, each of
// which stores what its reply carries in the manager first and then refreshes the open mount
// screens; a refused activation, feeding, advance or flight shows its base + code.
//
//     g_sendMsgGetMounts(100);   // 19-33; its reply rides mount 100 at once (19-35)
#pragma once

#include <cstdint>

#include "about_pet.pb.h"
#include "about_pet_2.pb.h"
#include "client/pets/PetCalls.h"

namespace client {

// Senders: each sends its request and returns; none checks or remembers anything (19-33,
// g_sendMsgGetMounts, is in PetCalls.h).
void g_sendMsgChangMounts(int64_t rideid, int64_t ridestatus);           // 19-35
void g_sendMsgUpMountsLev(int64_t rideid, int64_t itemid, int64_t count);  // 19-37
void g_sendMsgUpMountsLevStrong(int64_t rideid);                         // 19-39
void g_sendMsgUpMountsStart(int64_t rideid);                             // 19-53
void g_sendMsgFly(int64_t rideid, int64_t usesuper);                     // 19-57

// Handlers.
void CallBack_19_32(const netData::stSendAllRide& msg);
void CallBack_19_34(const netData::stActiveRideRet& msg);
void CallBack_19_36(const netData::stRideStatusChange_Ret& msg);
void CallBack_19_38(const netData::stQueryRideEat_Ret& msg);
void CallBack_19_40(const netData::stQueryRideGrade_Ret& msg);
void CallBack_19_54(const netData::stGradeRideStar_Ret& msg);
void CallBack_19_58(const netData::stQueryFlyAttrRide_Ret& msg);

// The manager made afresh: its list built and the activation check run (the registrar's
// first steps).
void Mounts_CreateManager();
// Registers the handlers by name and the registrar Mounts_RegisterMsg (the message module).
void loadMountsMsgModule();
// After a bag change: the HUD's mount dot (menu dot 57, button 53107).
void pushMountRedPoint();

}  // namespace client
