/*
 * Keeps the particle emitters of the maps in one constant table and looks them up by map id.
 */
#include "client/effects/MapParticles.h"

namespace client {

const MapParticleTable& CFG_Map_Particle() {
    // The waterfall foot and the two camp fires of map 1004.
    static const MapParticleTable table = {
        {1004,
         {
             {"瀑布下", 3786, 2423, 0.5},
             {"场景火焰1", 2944, 2774, 0.5},
             {"场景火焰1", 3144, 2874, 0.5},
             {"瀑布下2", 3257, 3179, 0.5},
             {"瀑布下3", 3607, 3179, 0.5},
             {"瀑布下4", 3457, 3344, 0.5},
         }},
    };
    return table;
}

const std::vector<Map_Particle_Entry>* mapParticleEmitters(int mapId) {
    // The table is static and const, so the returned pointer stays valid; map 1004 gives six
    // entries.
    auto it = CFG_Map_Particle().find(mapId);
    return it == CFG_Map_Particle().end() ? nullptr : &it->second;
}

}  // namespace client
