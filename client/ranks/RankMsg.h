// The ranking replies of family 22 as far as the lucky wheel needs them: a type-20 reply's
// rows go to the wheel's ranking.
// Least form: no ranking is stored and no other screen is told; only the type-20 hand-off runs.
#pragma once

namespace netData {
class stQueryRank_Ret;
}  // namespace netData

namespace client {

void CallBack_22_5(const netData::stQueryRank_Ret& msg);
// What the ranking messages' module does when it loads: registers the handler.
void loadRankMsgModule();

}  // namespace client
