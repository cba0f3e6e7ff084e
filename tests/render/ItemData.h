// The item side of a picture test: the client's modules with the item tables and scripts it
// names required, items put into the store and the refine slot levels set.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <tuple>

#include "about_equip_2.pb.h"
#include "client/equip/XiLianData.h"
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

// The refine slot levels of a 20-77 with (part, index0, level) entries.
inline void refineLevels(std::initializer_list<std::tuple<int, int, int>> entries) {
    netData::stSendInitXL m;
    for (const auto& [part, index, lev] : entries) {
        auto* e = m.add_infos();
        e->set_npart(part);
        e->set_nindex(index);
        e->set_nlev(lev);
    }
    client::CallBack_20_77(m);
}

}  // namespace rendertest
