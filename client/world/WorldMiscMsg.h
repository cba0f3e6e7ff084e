// The smaller world messages: NPC speech (2-69), a refused map entry (2-26), VIP level and
// VIP experience (2-11, 9-36, 28-45), offline experience (2-130), the idle map's time and
// entry replies (2-117, 2-120), server notices (26-8), forced guide steps (9-51), the
// not-enough-yuanbao dialog (2-62), the account ban (1-51), the idle experience bubble and
// panel (2-214, 2-215), the heavenly punishment (2-96), the gift-code result (23-3) and the
// wave notice (28-64). Texts the server sends as markup go through the received-markup check
// (notice source) before they are laid out.
#pragma once

#include <cstdint>
#include <string>

namespace netData {
class stCretNpcChat;
class stSendEnterMapErrorInfo;
class stVipLevelYB;
class stSendOffLineEXP;
class stNoticeGJTime;
class stQueryEnterGJMapRet;
class stSendNoticeMsgToPlayer;
class stFuncGuideStep;
class stOnlineExpTab;
class stCurse;
class stCheckActiveCodeReply;
class stVipActivityValue;
class stActiveWaveNotice;
}  // namespace netData

namespace client {

// System messages of these handlers.
inline constexpr int kNeedRollLifeMsg = 380236;
inline constexpr int kNeedLevelMsg = 4006;
inline constexpr int kIdleMapEntryBase = 84000;
inline constexpr int kNoticeBoxMsg = 13;
// The sender's name of a notice in the system chat channel.
inline constexpr const char* kNoticeChatName = "公告信息";
// The frame timer that holds the main role during a forced guide step, and its loops.
inline constexpr const char* kHoldForGuide = "禁止移动";
inline constexpr int kShortGuideHoldLoops = 20;
inline constexpr int kGuideHoldLoops = 120;

void CallBack_2_69(const netData::stCretNpcChat& msg);
void CallBack_2_26(const netData::stSendEnterMapErrorInfo& msg);
void CallBack_2_11(const netData::stVipLevelYB& msg);
void CallBack_9_36();
void CallBack_2_130(const netData::stSendOffLineEXP& msg);
void CallBack_2_117(const netData::stNoticeGJTime& msg);
void CallBack_2_120(const netData::stQueryEnterGJMapRet& msg);
void CallBack_26_8(const netData::stSendNoticeMsgToPlayer& msg);
void CallBack_9_51(const netData::stFuncGuideStep& msg);
void CallBack_2_62();
void CallBack_1_51();
void CallBack_2_214();
void CallBack_2_215(const netData::stOnlineExpTab& msg);
void CallBack_2_96(const netData::stCurse& msg);
void CallBack_23_3(const netData::stCheckActiveCodeReply& msg);
void CallBack_28_45(const netData::stVipActivityValue& msg);
void CallBack_28_64(const netData::stActiveWaveNotice& msg);

// The offline-gain text of 2-130.
std::string offlineGainText(int64_t seconds, int64_t exp, int64_t gold);
// How many 28-45 arrived since start.
int vipActivityValueCount();

void registerWorldMiscHandlers();
void resetWorldMiscMsg();

}  // namespace client
