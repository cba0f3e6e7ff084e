#include "client/realm/RealmRegister.h"

#include <string>

#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/StateReset.h"
#include "client/realm/WuHunAppearance.h"
#include "client/realm/WuHunLock.h"
#include "client/realm/WuHunPages.h"
#include "client/realm/WuHunScreen.h"
#include "client/realm/WuHunState.h"

namespace client {

// What the martial soul registers with the frame: its two tables, its screen modules (the
// martial-soul screen's module holds the state and its handlers, the old pages' the locks
// and 18-3), and one state reset per module.
void registerMartialSoul() {
    addDataModules([] {
        defineModule(std::string("src/config/") + kWuHunStepTable, [] {
            declareWuHunTables();
            loadDataTable(kWuHunStepTable);
        });
        defineModule(std::string("src/config/") + kWuHunLookTable, [] {
            declareWuHunLookTable();
            loadDataTable(kWuHunLookTable);
        });
    });
    addModules("realm", [] {
        defineModule(std::string(kScreenModules) + "newWuHun", [] {
            loadWuHunStateModule();
            loadNewWuHunModule();
        });
        defineModule(std::string(kScreenModules) + "newWuHun02", [] {});
        defineModule(std::string(kScreenModules) + "wuHun01", [] {});
        defineModule(std::string(kScreenModules) + "wuHun02", [] {});
        defineModule(std::string(kScreenModules) + "wuHun03", [] {
            loadWuHunLockModule();
            loadWuHunPagesModule();
        });
    });
    addStateReset("martial-soul screen", resetNewWuHun);
    addStateReset("martial-soul appearance pages", resetNewWuHun02);
    addStateReset("martial-soul locks", resetWuHunLocks);
    addStateReset("martial-soul pages", resetWuHunPages);
}

}  // namespace client
