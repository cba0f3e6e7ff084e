/*
 * Holds the one shared set of hooks, built on first use.
 */
#include "client/items/ItemStoreHooks.h"

namespace client {

ItemStoreHooks& itemStoreHooks() {
    static ItemStoreHooks hooks;
    return hooks;
}

}  // namespace client
