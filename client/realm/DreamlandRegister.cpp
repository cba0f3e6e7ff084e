#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/realm/DreamlandData.h"
#include "client/realm/DreamlandMsg.h"
#include "client/realm/DreamlandScreens.h"
#include "client/realm/RealmRegister.h"

namespace client {

// What the dreamland registers with the frame: its two tables with their fields, its eight
// screen modules (the level path's module registers the ten reply handlers), its state resets.
void registerDreamland() {
    addDataModules([] {
        for (const char* table : {kFantasyEventTable, kFantasyExteriorTable}) {
            defineModule(std::string("src/config/") + table, [table] {
                declareDreamlandTables();
                loadDataTable(table);
            });
        }
    });
    addModules("realm", [] {
        for (const char* screen : {"Dreamland", "DreamlandHurdles", "DreamlandRunAway",
                                   "DreamlandPassReward", "DreamlandReward", "DreamRewardView",
                                   "DreamlandUsingItem"}) {
            defineModule(std::string(kScreenModules) + screen, [] {});
        }
        defineModule(std::string(kScreenModules) + "DreamlandChildNode", registerDreamlandHandlers);
    });
    addStateReset("dreamland screens", resetDreamlandScreens);
    addStateReset("dreamland model", resetDreamlandData);
}

}  // namespace client
