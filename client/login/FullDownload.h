// The full-content download and its reward. A small package holds the game below level 80;
// the download screen (layout "更新01") explains this, downloads the full content in the
// background through the resource downloader, shows the progress, asks for a restart (the
// next start's unpack checks the new packs again and installs them), and once the full
// content is installed lets every role claim a one-time reward. The server announces the
// reward and whether this role took it (2-79) and grants it on request (2-87). A prompt
// (layout "更新04") tells that the download is complete. Neither screen opens on an iPhone or
// iPad.
#pragma once

#include <optional>
#include <vector>

#include "client/frame/Commands.h"
#include "client/login/LoginCalls.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace netData {
class stDownloadPrize;
class stQueryDownloadPrize;
}  // namespace netData

namespace client {

inline constexpr const char* kNextVersionLayout = "更新01";
inline constexpr const char* kGameOutLayout = "更新04";

// Widgets of "更新01".
inline constexpr int kNextIntroTag = 38718;
inline constexpr int kNextWifiTag = 25878;
inline constexpr int kNextCellTags[] = {11, 12, 13, 14};
inline constexpr int kNextHintTag = 29765;
inline constexpr int kNextDownloadingTag = 43809;
inline constexpr int kNextDotsTag = 28276;
inline constexpr int kNextProgressTag = 56879;
inline constexpr int kNextDownloadTag = 60871;
inline constexpr int kNextDownloadCaptionTag = 5090;
inline constexpr int kNextClaimTag = 21303;
inline constexpr int kNextClaimCaptionTag = 28869;
inline constexpr int kNextCloseTag = 47343;
// Widgets of "更新04".
inline constexpr int kGameOutTextTag = 1957;
inline constexpr int kGameOutLeaveTag = 59196;
inline constexpr int kGameOutCloseTag = 13248;

// System messages: the download has started; a refused claim is 80000 + its code.
inline constexpr int kDownloadStartedMsg = 380087;
inline constexpr int kClaimRefusedMsgBase = 80000;

// Download progress in files: downloaded so far and to download (-1 before the first report),
// and whether the download has reported all files done.
extern int g_downloadResourceNum;
extern int g_downloadResourceTotal;
extern bool isdownLoadOver;

// Each does nothing while the screen is closed.
void InitUI_gameNextVersion();
// Refills the reward cells, then applies the state rules (installed, downloaded, downloading).
void UpdateUI_gameNextVersion();
// Also closes the prompt, ends the dots timer and turns the joystick back on.
void CloseUI_gameNextVersion();
void SetVisibleUI_gameNextVersion(bool shown);
std::optional<bool> GetVisibleUI_gameNextVersion();

// The download screen's root, or null. Whether this role has taken the reward (nothing before
// the first 2-79). Whether the download was started in this run.
engine::Node* g_getGameNextVersionUI();
std::optional<int> g_getActionGot();
bool g_getisDownLod();

void InitUI_gameOut();
void UpdateUI_gameOut();
void CloseUI_gameOut();
void SetVisibleUI_gameOut(bool shown);
std::optional<bool> GetVisibleUI_gameOut();

// 2-79 stDownloadPrize: the reward items and whether this role took it (replaced at every
// arrival; nothing is redrawn until the next refresh).
void CallBack_2_79(const netData::stDownloadPrize& prize);
// 2-87 stQueryDownloadPrize, the answer to a claim: 0 the icons fly to the bag and the screen
// closes; 2 nothing; any other code the system message 80000 + code.
void CallBack_2_87(const netData::stQueryDownloadPrize& answer);

// Starts the resource downloader's full-content download.
void DownloadRes_StartDownload();
// The resource downloader's "download" events: 0 one file in, 9 done, 2 and 4 failures that
// show nothing.
void onFullDownloadEvent(int code, int count, int total, const std::string& extra);

// The icons of the reward items (IconID of mydb_item_base_tbl) in list order, and the screen
// centres of the filled reward cells, where their flights start.
const std::vector<int>& downloadRewardIcons();
const std::vector<engine::Vec2>& downloadRewardCentres();

// What loading the download module does: the progress figures at their start and the two
// handlers registered.
void loadFullDownloadModule();

// Back to no screens, no reward record, nothing started (tests).
void resetFullDownload();

}  // namespace client
