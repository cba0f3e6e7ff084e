// mapdata: the shipped map data's generator and checker.
//
//     mapdata generate <res folder>   writes the map tables and merges the map rows
//     mapdata check <res folder>      reads everything back and checks it; status 1 on a fault
#include <filesystem>
#include <iostream>
#include <string>

#include "Authoring.h"
#include "Check.h"
#include "Write.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    const std::string command = argc == 3 ? argv[1] : "";
    if (command != "generate" && command != "check") {
        std::cerr << "usage: mapdata generate|check <res folder>\n";
        return 2;
    }
    const std::filesystem::path res = argv[2];
    engine::setLogLevel(engine::LogLevel::Warn);
    try {
        if (command == "generate") {
            mapdata::writeDataSet(mapdata::authorDataSet(), res);
            return 0;
        }
        std::vector<std::string> problems;
        const mapdata::MapData data = mapdata::loadMapData(res, problems);
        for (const std::string& p : mapdata::checkMapData(data)) problems.push_back(p);
        for (const std::string& p : problems) std::cerr << "mapdata: " << p << "\n";
        std::cout << "mapdata: " << data.maps.size() << " maps checked, " << problems.size()
                  << " problems\n";
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "mapdata: " << e.what() << "\n";
        return 1;
    }
}
