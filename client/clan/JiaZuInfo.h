// The clan's info tab ("帮派界面04"): the clan's name, level, activity, members, leader, the
// player's position, contribution and prestige, the fortune bar with its four buffs and the
// transfer, the notice the leader edits in place, the city-siege button with its countdown or
// badge, and the buttons to the other clan screens. Its module keeps the handlers of the clan
// record (6-29) and of the messages that keep it up (6-36, 6-116, 6-151, 6-135).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/clan/ClanScreens.h"
#include "engine/node/Node.h"

namespace netData {
class stCertSendClanMsgRet;
class stCretSendSocialToGameSvr;
class stClanContributionChanged;
class stSendTransferCount;
class stQueryTransferRet;
}  // namespace netData

namespace client {

inline constexpr const char* kJiaZuInfoModule = "res/UIEditor/Code/JiaZu_Info";

// Null when already open.
engine::Node* UI_JiaZu_Info();
void InitUI_JiaZu_Info();
void UpdateUI_JiaZu_Info(int64_t fortuneGain);
// The open tab's redraw with no fortune gain, once at the next frame however many messages ask.
void markJiaZuInfoChanged();
void CloseUI_JiaZu_Info();
void SetVisibleUI_JiaZu_Info(bool shown);
std::optional<bool> GetVisibleUI_JiaZu_Info();
engine::Node* getJiaZuInfoNode();

// The ten segments of the fortune bar: 1 to floor(min(f, 100) / 10) lit.
void JiaZu_Fortune(int64_t fortune);
// The four buff icons: the active one (dwFortuneID) plain and white, the others grey.
void JiaZu_Fortune_Sprite();
// The tip of buff buffId at the clan level above the icon; the active buff counts down to the
// next local midnight.
void YunShi_SpriteTips(engine::Node* icon, int64_t buffId, int64_t clanLevel, int64_t activeId);
// "HH:MM:SS", each part at least two digits.
std::string last_BuffTime(int64_t seconds);
// The seconds from now to the next local midnight of the device.
int64_t secondsToLocalMidnight();
// The gain label beside a fortune segment, fading out over 2 s.
void AddFortuneNum_Sprite(engine::Node* segment, int64_t gain);

void CallBack_6_29(const netData::stCertSendClanMsgRet& msg);
void CallBack_6_36(const netData::stCretSendSocialToGameSvr& msg);
void CallBack_6_116(const netData::stClanContributionChanged& msg);
void CallBack_6_151(const netData::stSendTransferCount& msg);
void CallBack_6_135(const netData::stQueryTransferRet& msg);

// The transfer sent and not yet answered (tests).
bool jiaZuTransferPending();

void loadJiaZuInfoModule();
void resetJiaZuInfo();

}  // namespace client
