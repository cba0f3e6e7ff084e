// The clan model's module (src/Main/JiaZu): the generic clan result 6-1, with which the server
// answers the clan requests that have no reply of their own, and the member-removed message
// 6-18; both keep the lists in step and close or refresh the open clan screens.
#pragma once

namespace netData {
class stCertClanRet;
class stCertClanDelMember;
}  // namespace netData

namespace client {

inline constexpr const char* kJiaZuModule = "src/Main/JiaZu";

// Every clan screen closed: the main window with its tabs, the member screen, the position
// dialog, the member menu, the log, the level screen, glory, power information and donation.
void closeEveryClanScreen();

void CallBack_6_1(const netData::stCertClanRet& msg);
void CallBack_6_18(const netData::stCertClanDelMember& msg);

void loadJiaZuModule();

}  // namespace client
