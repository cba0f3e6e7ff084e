/*
 * Puts four config tables and five screen modules into the loader's lists, lets item events
 * refresh two of the screens, and adds one reset for each of six parts. No state is kept here: the
 * work is done by functions from the included headers, which the registries call back.
 */
#include "client/instances/RegisterBosses.h"

#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/instances/BossRoom.h"
#include "client/instances/FieldBoss.h"
#include "client/instances/MarsTower.h"
#include "client/instances/MarsTowerFight.h"
#include "client/instances/MarsTowerRewards.h"
#include "client/instances/Wasteland.h"
#include "client/items/ItemRefresh.h"

namespace client {

void registerBossChallenges() {
    addDataModules([] {
        // Each of the four modules declares its table and then loads it by the same constant that
        // names the module, so name and table change together.
        defineModule(std::string("src/config/") + kBossTable, [] {
            declareBossTable();
            loadDataTable(kBossTable);
        });
        defineModule(std::string("src/config/") + kMarsTowerTable, [] {
            declareMarsTowerTable();
            loadDataTable(kMarsTowerTable);
        });
        defineModule(std::string("src/config/") + kRankAwardTable, [] {
            declareMarsTowerRankTable();
            loadDataTable(kRankAwardTable);
        });
        defineModule(std::string("src/config/") + kYZTable, [] {
            declareYZTable();
            loadDataTable(kYZTable);
        });
    });
    // The group name is the one registerInstances() uses for its own screens, so both sets stand
    // under one name.
    addModules("instances", [] {
        defineModule(kBossModule, loadFieldBossModule);
        defineModule(kBossRoomModule, loadBossRoomModule);
        defineModule(kYZLandModule, loadWastelandModule);
        defineModule(kMarsTowerModule, loadMarsTowerModule);
        defineModule(kMarsTowerFightModule, loadMarsTowerFightModule);
    });
    // The update functions are called without arguments, so the lambdas accept the item details
    // and drop them.
    registerItemHook("UpdateUI_ChallengeBoss", [](const ItemHookArgs&) { UpdateUI_ChallengeBoss(); });
    registerItemHook("UpdateUI_YZ_Land", [](const ItemHookArgs&) { UpdateUI_YZ_Land(); });
    addStateReset("field bosses", resetFieldBoss);
    addStateReset("boss rooms", resetBossRoom);
    addStateReset("wasteland", resetWasteland);
    addStateReset("war-god tower", resetMarsTower);
    addStateReset("war-god tower rewards", resetMarsTowerRewards);
    addStateReset("war-god tower HUD", resetMarsTowerFight);
}

}  // namespace client
