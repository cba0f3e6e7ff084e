// The two small screens of the login stage: the operator's notice (layout "公告01"), fetched
// from the service host as rich text when the client reaches its first screen and silenced by
// the player for the rest of a day, and the account-ban notice (layout "封号处理"), which
// stays over everything until the application ends.
//
// The fetched notice is received markup: it goes through the kit's validator before it is
// laid out.
#pragma once

#include <optional>
#include <string>

#include "client/login/LoginCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kNoticeLayout = "公告01";
inline constexpr const char* kBanLayout = "封号处理";

// Widget tags of the notice.
inline constexpr int kNoticeListTag = 44869;
inline constexpr int kNoticeToggleTag = 52734;
inline constexpr int kNoticeTickTag = 17799;
inline constexpr int kNoticeCloseTag = 46380;
inline constexpr int kNoticeKeepTag = 42866;
// Widget tags of the ban notice.
inline constexpr int kBanBackdropTag = 99999;
inline constexpr int kBanTextTag = 58495;

// The fixed notice of channel "无".
extern const char* const kOfflineNoticeText;

// Today's local date as the notice stores it: year, month and day joined by "_".
std::string noticeToday();
// The notice source of this build: the path under its host, and whether the host is the iOS
// service host.
struct NoticeSource {
    bool iosHost = false;
    std::string path;
};
NoticeSource noticeSource();

// Returns the notice's root for PushUI; nothing when it is silenced for today (unless force),
// when it is open already, or when its layout is missing (logged).
engine::Node* UI_ShowNotice(bool force = false);
void InitUI_ShowNotice();
void UpdateUI_ShowNotice();
void SetVisibleUI_ShowNotice(bool show);
std::optional<bool> GetVisibleUI_ShowNotice();
// The root of the open notice, or null.
engine::Node* noticeRoot();
// The toggle state of the open notice.
bool noticeNotToday();
// The controls: flip the toggle; close; close and keep the choice.
void onNoticeToggle();
void onNoticeClose();
void onNoticeKeep();

// The ban notice's root for PushUI; nothing when it is open already or its layout is missing.
engine::Node* UI_BanAccount();
void InitUI_BanAccount();
void UpdateUI_BanAccount();
void CloseUI_BanAccount();
void SetVisibleUI_BanAccount(bool show);
std::optional<bool> GetVisibleUI_BanAccount();
engine::Node* banAccountRoot();
// The text of the ban notice.
std::string banAccountText();

// Both screens closed and the toggle off (tests).
void resetNotice();

}  // namespace client
