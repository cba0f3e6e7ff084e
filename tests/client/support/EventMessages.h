// The event-family messages that the events' tests and pictures feed: a family's rows (28-128)
// and a row's detail (28-130) of the open-service family.
#pragma once

#include <cstdint>
#include <vector>

#include "about_activities_2.pb.h"

namespace testsupport {

struct OARowEntry {
    int row, isopen, hasdot;
};
inline netData::stLeftRedDot oaRows(const std::vector<OARowEntry>& entries, int64_t serverOpenTime,
                                    int64_t serverTime) {
    netData::stLeftRedDot m;
    m.set_mainid(1);
    m.set_servertime(static_cast<int32_t>(serverTime));
    m.set_serveropentime(static_cast<int32_t>(serverOpenTime));
    for (const OARowEntry& e : entries) {
        netData::RedDotSubInfo* info = m.add_infos();
        info->set_subid(e.row);
        info->set_isopen(e.isopen);
        info->set_hasdot(e.hasdot);
    }
    return m;
}

// One line's detail: claims made, progress, stock left.
struct OALineDetail {
    int nAwardedTime = 0, value = 0, oavalue = 0;
};
inline netData::stQueryDetailOAInfo_RET oaDetail(int row, uint32_t awarded, uint32_t can,
                                                 const std::vector<OALineDetail>& lines, int dbindex = 0,
                                                 int rank = 0) {
    netData::stQueryDetailOAInfo_RET m;
    m.set_thecode(0);
    m.set_mainid(1);
    m.set_subid(row);
    m.set_awardedbit(static_cast<int32_t>(awarded));
    m.set_canawardbit(static_cast<int32_t>(can));
    m.set_dbindexvalue(dbindex);
    m.set_rank(rank);
    for (const OALineDetail& l : lines) {
        netData::OADetailInfo* info = m.add_infos();
        info->set_nawardedtime(l.nAwardedTime);
        info->set_value(l.value);
        info->set_oavalue(l.oavalue);
    }
    return m;
}

}  // namespace testsupport
