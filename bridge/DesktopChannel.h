// The desktop channel: makes the stand-in phone answer the way the SDK of one distribution
// channel answers on a phone where the player logs in, pays and leaves, so that the channel's
// road through the client (login, role events, payment, exit) runs on the desktop.
//
//     bridge::playChannel("九度", {.user = "jd-1001"});
//
// Each channel answers through the same ways back as on a phone: the application's channel
// codes (SDK_CALLBACK "set_account:<user>"), the logins that the service host verifies
// (loginCheck_Andorid, the aggregator's login listener, the iOS login callbacks), the UC
// native answers (g_UC_SDK_INIT_RES, storageCallBack, g_jni_exitStatusCallBack) and the exit
// answers. Role reports and payments are accepted. Answers set before for other methods stay;
// a later setAnswer changes any of them (a failing call, another account).
#pragma once

#include <string>
#include <vector>

namespace bridge {

// Who logs in, and the values a channel SDK hands over with the login.
struct DesktopAccount {
    std::string user = "desktop01";
    std::string token = "desktop-token";
    // Aggregator and LJ logins.
    std::string productCode = "desktop";
    std::string channelId = "1";
    // The iOS channel number that GGOD, 易接 and LJ report; LJ's "209" logs in the 九度 way.
    std::string iosChannel = "209";
    std::string idfa = "DESKTOP-IDFA";
    // The metadata text that gives the channel number (its first character is cut off).
    std::string infoEx = "c101";
};

// The channels the desktop channel can play.
const std::vector<std::string>& desktopChannels();

// Sets the phone's answers for the channel's SDK (a name of desktopChannels(), compared
// exactly); false, with a log line, for any other name.
bool playChannel(const std::string& channel, const DesktopAccount& account = {});

}  // namespace bridge
