// The decoration list of a map file name, module res/map/<file name>_Obj: still images and
// endless animations that the world places on the map beside its tiles, in list order.
//
//     { "Count": 1, "Group": [ { "Type": 1, "Path": "Effect_Action/huoyan", "Point_X": 2686,
//         "Point_Y": 3279, "Light": 1, "Shine": 0, "Water": 0, "Zorder": 1, "Tag": 1 } ] }
//
// Type 0 is the image file Path, any other Type the animation Path of the frame tables; the
// point is the anchor in map pixels from the top-left corner (y downward). Tag 100 is the
// portals' tag on the same layer, so no decoration carries it.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "client/mapgrid/MapTableSet.h"

namespace client {

struct Map_Obj_Entry {
    int64_t Type = 0;
    std::string Path;
    int64_t Point_X = 0;
    int64_t Point_Y = 0;
    // 1: additive blending.
    int64_t Light = 0;
    // Above 0: a pulse (lit) or the shine shader (unlit).
    double Shine = 0;
    // 1: the water shader.
    int64_t Water = 0;
    // 1: sorted with the actors; 2: above them; anything else: beneath them.
    int64_t Zorder = 0;
    int64_t Tag = 0;

    bool animated() const { return Type != 0; }
};

struct Map_Obj_Data {
    int64_t Count = 0;
    std::vector<Map_Obj_Entry> Group;

    // The entries that the builder visits: Count of them, or all there are when Count says
    // more.
    size_t visitCount() const { return mapListVisitCount(Count, Group.size()); }
};

MapTableContainer<Map_Obj_Data>& Map_Obj_System();

// Reads a decoration list; every entry has all nine fields. Throws engine::ScriptError naming
// `where` and the entry for a missing field or one of another form, a Shine below 0 or a Count
// below 0. A Count above the number of entries is kept, with one log line.
Map_Obj_Data readMapObj(const nlohmann::json& record, const std::string& where);

}  // namespace client
