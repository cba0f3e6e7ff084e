// The event-family messages that the events' tests and pictures feed: a family's rows (28-128)
// and a row's detail (28-130) of the open-service family.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "CapturingSocket.h"
#include "about_activities_2.pb.h"
#include "client/frame/Commands.h"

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

// The rows of the 28-129 requests the socket captured, each checked to be of the family.
inline std::vector<int> sentDetailAsks(const CapturingSocket& socket, int family) {
    std::vector<int> rows;
    for (const auto& sent : socket.sent()) {
        if (sent.cmd != client::make_cmd(28, 129)) continue;
        netData::stQueryDetailOAInfo m;
        EXPECT_TRUE(m.ParseFromString(sent.body));
        EXPECT_EQ(m.mainid(), family);
        rows.push_back(m.subid());
    }
    return rows;
}

// The claims (28-38) the socket captured, as (row, line).
inline std::vector<std::pair<int, int>> sentClaims(const CapturingSocket& socket) {
    std::vector<std::pair<int, int>> out;
    for (const auto& sent : socket.sent()) {
        if (sent.cmd != client::make_cmd(28, 38)) continue;
        netData::stClickOAItem m;
        EXPECT_TRUE(m.ParseFromString(sent.body));
        out.emplace_back(m.mainid(), m.subid());
    }
    return out;
}

}  // namespace testsupport
