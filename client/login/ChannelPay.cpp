/*
 * Hands a recharge to the channel in Game_SDK, converting the price and the role data into the
 * kinds of argument that channel takes. SDK_Pay picks one branch by channel name; a failed call
 * either reaches the player through reportFailure or only the log through logFailure. For 易接 the
 * outcome comes later to payCallBack, which writes it to the log. No ingots are credited by this
 * code.
 */
#include "client/login/ChannelPay.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/kit/SysMsg.h"
#include "client/login/Aggregator.h"
#include "client/login/Channel.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "channel";
constexpr int kCallFailedMsg = 54003;

AndroidArg text(const std::string& value) { return AndroidArg::text(value); }
AndroidArg number(int value) { return AndroidArg::integer(value); }

// The zone id as the channels' int arguments take it; a zone that is not a number gives 0.
int zoneNumber() {
    const std::string& zone = SDK_NEED_INFO_DATA.zoneId;
    int32_t value = 0;
    auto [end, ec] = std::from_chars(zone.data(), zone.data() + zone.size(), value);
    // The whole text must be one int: "12" gives 12, while "12a", an empty text and a number too
    // large for 32 bits all log the warning and give 0.
    if (ec != std::errc() || end != zone.data() + zone.size()) {
        engine::logWarn(kTag, "zone id \"", zone, "\" is not a number; paying with zone 0");
        return 0;
    }
    return value;
}

void reportFailure(int price, const BridgeResult& r) {
    if (r.ok) return;
    engine::logWarn(kTag, "SDK_Pay of ", price, " failed: code ", r.code);
    pushMsg(kCallFailedMsg,
            "SDK_Pay & " + std::to_string(price) + "调用失败：" + std::to_string(r.code));
}

void logFailure(const char* method, const BridgeResult& r) {
    if (!r.ok) engine::logWarn(kTag, method, " failed: code ", r.code);
}

}  // namespace

std::string payItemName(int price) { return std::to_string(price * kIngotsPerYuan) + "元宝"; }

// 98 gives 9003; a price without a case gives 9001, the same as 6. SDK_Pay also sends the price as
// an argument of its own.
int payProductIndex39(int price) {
    switch (price) {
        case 6: return 9001;
        case 30: return 9002;
        case 98: return 9003;
        case 198: return 9004;
        case 328: return 9005;
        case 648: return 9006;
        default: return 9001;
    }
}

void SDK_Pay(int price) {
    const std::string& sdk = Game_SDK;
    const SdkNeedInfoData& role = SDK_NEED_INFO_DATA;
    const std::string item = payItemName(price);
    if (sdk == "易接") {
        if (const YijieInterface* yijie = Get_yijie()) {
            // The aggregator takes fen, so 6 yuan goes out as 600, with a count of 1 and the zone
            // as text rather than through zoneNumber.
            yijie->pay(price * 100, item, 1, role.zoneId, "", payCallBack);
        }
    } else if (sdk == "安智") {
        reportFailure(price, callAndroidApp("SDK_Pay", {number(price)}));
    } else if (sdk == "39") {
        reportFailure(
            price,
            callAndroidApp("SDK_Pay", {text(item), text(std::to_string(payProductIndex39(price))),
                                       number(zoneNumber()), number(price)}));
    } else if (sdk == "华为") {
        // The price is part of the method name and no argument is passed: 30 calls SDK_Pay_30.
        const std::string method = "SDK_Pay_" + std::to_string(price);
        logFailure(method.c_str(), callAndroidApp(method));
    } else if (sdk == "征游") {
        logFailure("ZY_Pay", callAndroidApp("ZY_Pay", {text(role.roleName), number(price),
                                                       number(zoneNumber())}));
    } else if (sdk == "九度") {
        logFailure("JD_Pay_Android",
                   callAndroidApp("JD_Pay_Android",
                                  {text(role.roleName), number(price), number(zoneNumber())}));
    } else if (sdk == "木蚂蚁") {
        // Only the payment itself reports a failure.
        callAndroidApp("SDK_SetUser_Name", {text(role.roleName)});
        callAndroidApp("SDK_SetUser_Level", {number(role.roleLevel)});
        callAndroidApp("SDK_SetUser_Area", {text(role.zoneId)});
        // The three calls above hand over the role before the payment. 九度 uses the same method
        // name with a text and two ints, whereas here all three arguments are texts.
        reportFailure(price,
                      callAndroidApp("JD_Pay_Android",
                                     {text(item), text(std::to_string(price)), text(role.zoneId)}));
    } else if (sdk == "腾讯") {
        logFailure("Tencent_Pay",
                   callAndroidApp("Tencent_Pay", {number(price), number(zoneNumber())}));
    }
}

void payCallBack(const std::string& json) {
    const std::optional<BridgeRecord> answer = decodeChannelJson(json, "aggregator payment");
    if (!answer) return;
    auto result = answer->find("result");
    // A missing "result" becomes an empty text, so it falls to the second log line instead of
    // being dropped.
    const std::string value = result == answer->end() ? std::string() : result->second;
    if (value == "oderno") {
        auto remain = answer->find("remain");
        engine::logInfo(kTag, "aggregator payment order ",
                        remain == answer->end() ? std::string() : remain->second);
    } else {
        engine::logInfo(kTag, "aggregator payment: ", value);
    }
}

}  // namespace client
