// The title messages of family 2: wearing (2-75, answered by 2-76), activating (2-150), the
// whole list at login (2-156), its changes (2-148) and the titles newly earned (2-77).
#pragma once

#include <cstdint>

namespace netData {
class stEquipTitleRet;
class stNoticeSingleTitleDown;
class stRefreshChangedTitle;
class stSendAllPlayerTitleData;
class stActivePlayerTitle;
}  // namespace netData

namespace client {

inline constexpr int kTitleWearRefusedBase = 64000;
inline constexpr int kTitleActivateRefusedBase = 66000;

// 2-75: wear (true) or take off a title.
void sendMsg_useTitle(int64_t titleId, bool used);
// 2-150: activate a title whose condition is reached.
void sendMsg_activeTitle(int64_t titleId);

void CallBack_2_76(const netData::stEquipTitleRet& msg);
void CallBack_2_77(const netData::stNoticeSingleTitleDown& msg);
void CallBack_2_148(const netData::stRefreshChangedTitle& msg);
void CallBack_2_156(const netData::stSendAllPlayerTitleData& msg);
void CallBack_2_150(const netData::stActivePlayerTitle& msg);

// A new title model from the table, then the five replies bound.
void Title_RegisterMsg();

// What the three title modules do when they load: the first model, and the registrar with
// its handlers registered by name.
void loadTitleInfoModule();
void loadTitleMsgModule();
void resetTitleInfo();

}  // namespace client
