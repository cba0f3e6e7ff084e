/*
 * Finds the sheets that nobody but the given actor uses, by zeroing each id that the main role or
 * another record shares, and hands the remaining ids to the image cache.
 */
#include "client/world/ActorSheets.h"

#include <string>
#include <vector>

#include "client/frame/ImageCache.h"

namespace client {

void Del_Player_Texture(ActorKey key) {
    const Actor_Data* actor = Player_GetPlayers(key);
    if (!actor) return;
    const Actor_Data* mainRole = Player_GetPlayers();
    int64_t weapon = actor->WuQi_Ani_ID;
    int64_t clothes = actor->YiFu_Ani_ID;
    // When the leaving actor is the main role itself, both ids match here and nothing is dropped.
    if (mainRole && mainRole->WuQi_Ani_ID == weapon) weapon = 0;
    if (mainRole && mainRole->YiFu_Ani_ID == clothes) clothes = 0;
    for (const auto& [otherKey, other] : Player_GetAllPlayers()) {
        if (otherKey == key) continue;
        if (weapon != 0 && other->WuQi_Ani_ID == weapon) weapon = 0;
        if (clothes != 0 && other->YiFu_Ani_ID == clothes) clothes = 0;
    }
    std::vector<std::string> ids;
    if (weapon != 0) ids.push_back(std::to_string(weapon));
    if (clothes != 0) ids.push_back(std::to_string(clothes));
    dropSheetsNaming(ids);
}

}  // namespace client
