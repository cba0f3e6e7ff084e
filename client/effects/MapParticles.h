// The fixed particle emitters of the maps: per map id, the emitters the map runtime keeps
// alive near the main role (iOS only), each a particle preset at a place in map pixels (y
// downward from the map's top-left corner) with the fade fraction handed to the emitter.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace client {

struct Map_Particle_Entry {
    std::string name;  // a preset of res/Particle/Particle.json
    double posx = 0;
    double posy = 0;
    double transv = 0;  // the share of a particle's life over which it fades in and out
};

using MapParticleTable = std::map<int, std::vector<Map_Particle_Entry>>;

const MapParticleTable& CFG_Map_Particle();
// The emitters of a map; null for a map without any.
const std::vector<Map_Particle_Entry>* mapParticleEmitters(int mapId);

}  // namespace client
