/*
 * Turns links in rich text into room requests: each link function splits its arguments at "|",
 * reads the numbers strictly and hands them to a sender, which packs one message. Arguments that
 * do not read end in a warning and nothing is sent. No state is kept between calls.
 */
#include "client/copies/RoomCalls.h"

#include <climits>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

#include "about_activities_3.pb.h"
#include "about_activities_4.pb.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/StringTools.h"
#include "client/kit/RichTextSafety.h"
#include "engine/core/Log.h"

namespace client {
namespace {

// The links' log lines belong with the rich text they come from.
constexpr const char* kLinkTag = "richtext";

// A whole number that fits an int.
bool readInt(std::string_view text, int& out) {
    std::optional<double> v = tonumber(text);
    // The range is tested on the double, before the cast, because converting a value outside int's
    // range is undefined. "12" gives 12; "1.5" and "3000000000" are refused and leave out as it
    // was.
    if (!v || *v != std::floor(*v) || *v < INT32_MIN || *v > INT32_MAX) return false;
    out = static_cast<int>(*v);
    return true;
}

}  // namespace

void Multiplayer_ZhaoHuan(int index, const std::string& leaderName) {
    netData::stRoomAnswerCall msg;
    msg.set_index(index);
    msg.set_leadername(Return_ASC(leaderName));
    send_msg(make_cmd(28, 87), msg);
}

void SendMsg_28_197(int index, int copyId) {
    netData::stQueryEnterMulRoom msg;
    msg.set_index(index);
    msg.set_ncopyid(copyId);
    send_msg(make_cmd(28, 197), msg);
}

void roomCallLink(const std::string& arguments) {
    const std::vector<std::string> pieces = Split(arguments, "|");
    int index = 0;
    if (!readInt(pieces[0], index) || pieces.size() < 2) {
        engine::logWarn(kLinkTag, "room call \"", arguments, "\" does not read");
        return;
    }
    // The name arrives escaped for rich text and must be plain again before it is encoded for the
    // message.
    Multiplayer_ZhaoHuan(index, RichText_Unescape(pieces[1]));
}

void copyRoomLink(const std::string& arguments) {
    const std::vector<std::string> pieces = Split(arguments, "|");
    int index = 0;
    int copy = 0;
    if (!readInt(pieces[0], index) || pieces.size() < 2 || !readInt(pieces[1], copy)) {
        engine::logWarn(kLinkTag, "copy room \"", arguments, "\" does not read");
        return;
    }
    SendMsg_28_197(index, copy);
}

}  // namespace client
