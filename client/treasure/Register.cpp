#include "client/treasure/Register.h"

#include "client/frame/StateReset.h"
#include "client/treasure/DeployInfo.h"

namespace client {

void registerTreasure() {
    addStateReset("formation data", [] { DeployInfoManage.reset(); });
}

}  // namespace client
