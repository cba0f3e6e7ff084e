/*
 * Turns a header document into a checked record and builds picture paths from the owner's number.
 * The checks run in field order and throw at the first failure, so a caller gets a complete header
 * or none. The container is a function-local static, created at the first call and shared by every
 * later one.
 */
#include "client/mapgrid/MapHeader.h"

#include <nlohmann/json.hpp>

namespace client {

MapTableContainer<Map_Info_Data>& Map_Info_System() {
    static MapTableContainer<Map_Info_Data> container;
    return container;
}

Map_Info_Data readMapInfo(const nlohmann::json& record, const std::string& where) {
    if (!record.is_object()) mapjson::fail(where, "not a header record");
    Map_Info_Data header;
    header.Width = mapjson::whole(record, "Width", where);
    header.Height = mapjson::whole(record, "Height", where);
    const int64_t limit = mapSideLimit();
    // Bounding both sides here keeps cellCount() far from overflow: at most 8192 × 8192 =
    // 67,108,864 cells.
    if (header.Width < 1 || header.Width > limit || header.Height < 1 || header.Height > limit) {
        mapjson::fail(where, "a map of " + std::to_string(header.Width) + " x " +
                                 std::to_string(header.Height) + " cells: each side must be 1 to " +
                                 std::to_string(limit));
    }
    header.Path = mapjson::whole(record, "Path", where);
    if (header.Path < 1)
        mapjson::fail(where, "Path " + std::to_string(header.Path) + " names no map");
    header.Name = mapjson::text(record, "Name", where);
    header.WidthLimit = mapjson::optionalWhole(record, "WidthLimit", where);
    // A limit equal to Width passes and puts cameraRightEdge() at pixel 0. An absent one counts as
    // 0, so Width 114 gives 114 × 64 = 7296.
    if (header.WidthLimit && (*header.WidthLimit < 0 || *header.WidthLimit > header.Width)) {
        mapjson::fail(where, "WidthLimit " + std::to_string(*header.WidthLimit) +
                                 " is not from 0 to the width");
    }
    return header;
}

std::string mapTilePath(int64_t owner, int64_t column, int64_t row) {
    return "res/map/" + std::to_string(owner) + "_New/W" + std::to_string(column) + "H" +
           std::to_string(row) + ".jpg";
}

std::string smallMapPicturePath(int64_t owner) {
    return "res/UIEditor/zerarurezudare/Small_Map/" + std::to_string(owner) + ".jpg";
}

}  // namespace client
