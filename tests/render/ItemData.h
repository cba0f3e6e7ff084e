// The item side of a picture test: the client's modules with the item tables and scripts it
// names required, and items put into the store.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "client/frame/Modules.h"
#include "client/items/ItemStore.h"

namespace rendertest {

// The client's modules defined and these of them required, each expected to load.
inline void requireModules(std::initializer_list<const char*> paths) {
    client::defineClientModules();
    for (const char* path : paths) {
        EXPECT_TRUE(client::require(path)) << path;
    }
}

// count of an item template in the store under an id, at a location (the bag by default).
inline client::Item_Data& storeItem(int64_t id, int64_t templateId, int64_t count,
                                    int location = 3) {
    client::Item_Data& item = client::Item_Create(id, templateId);
    item.dwCount = count;
    item.btLocation = location;
    return item;
}

}  // namespace rendertest
