// The two clan overview screen modules, JiaZu_Show_2 (loaded by loader step 9) and JiaZu_Show
// (step 10). Each defines the handler CallBack_6_5 of the clan data 6-5 when it loads; the
// later one's, the clan list's CallBack_6_5 (JiaZuList.h), is in force, and the route table
// binds it by name.
#pragma once

namespace netData {
class stCertSendClan2Player;
}  // namespace netData

namespace client {

inline constexpr const char* kJiaZuShow2Module = "res/UIEditor/Code/JiaZu_Show_2";
inline constexpr const char* kJiaZuShowModule = "res/UIEditor/Code/JiaZu_Show";

// The earlier module's definition of CallBack_6_5 (6-5 stCertSendClan2Player), which the later
// one replaces while loading: it only reads the message.
void JiaZu_Show_2_CallBack_6_5(const netData::stCertSendClan2Player& clan);

// What each module does when it loads: registers its CallBack_6_5.
void loadJiaZuShow2Module();
void loadJiaZuShowModule();

}  // namespace client
