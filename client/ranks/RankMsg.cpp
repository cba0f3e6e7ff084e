/*
 * Filters ranking replies by type and turns an accepted one into rows numbered by their place in
 * the reply; an accepted reply without rows still updates the wheel, with an empty list.
 */
#include "client/ranks/RankMsg.h"

#include <vector>

#include "about_logic_3.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Registry.h"
#include "client/lottery/LuckyDial.h"

namespace client {

void CallBack_22_5(const netData::stQueryRank_Ret& msg) {
    if (msg._type() != kLuckyDialRankType) return;
    // The wheel takes every type-20 reply, whatever its validity flag says.
    std::vector<LuckyDial_RankData> rows;
    rows.reserve(static_cast<size_t>(msg.info_size()));
    // The rank is the row's position: row 0 becomes rank 1.
    for (const netData::stHumanRankInfo& info : msg.info())
        rows.push_back({static_cast<int64_t>(rows.size()) + 1, Return_UTF8(info.szname()), info.dwgold()});
    UpdateUI_LuckyDialRank(rows);
}

void loadRankMsgModule() { registerHandler("CallBack_22_5", CallBack_22_5); }

}  // namespace client
