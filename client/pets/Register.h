// The pets' registration (called from client/app/): how their state is reset.
#pragma once

namespace client {

void registerPets();
// The pet growth screens' part (PetGrowthRegister.cpp), which registerPets runs.
void registerPetGrowth();

}  // namespace client
