/*
 * Runs a wheel of seven sectors that pays a percentage of a shared pool. Opening it stores the
 * event row and orders its detail; g_update_LotteryDetailed stores the reply and redraws the time,
 * the pool and the draw button. A confirmed draw sends 28-219, and 28-220 answers with the sector,
 * turns the pointer and announces the prize once it rests. g_wheel and nDBIndexValue keep the data
 * between these steps and outlive the screen, while closing the screen ends both its timers.
 */
#include "client/lottery/PrizePool.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "about_activities_2.pb.h"
#include "about_activities_4.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/events/EventOrders.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/HudTags.h"
#include "client/instances/InstanceCalls.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/lottery/LotteryHud.h"
#include "client/lottery/LotteryText.h"
#include "client/shop/ShopScreens.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {

// The pool from the last detail, used both for the number shown and for the prize announced.
int64_t nDBIndexValue = 0;

namespace {

constexpr const char* kTag = "lottery";
constexpr double kSector = 360.0 / 7;
// Degrees a timer call: the pointer needs 36 calls for the two full turns of kSpinTurns, and the
// 37th puts it on the prize.
constexpr double kSpinStep = 20;
constexpr double kSpinTurns = 720;
constexpr int64_t kDay = 86400;
constexpr int kTextSize = 20;
constexpr int kMaskBits = 32;

// countdown and spin are timer ids, 0 when none runs. canAwardBit keeps the raw mask beside its
// decoded form canAward.
struct Wheel {
    int64_t row = 0;
    int64_t begintime = 0;
    int64_t duretime = 0;
    int64_t canAwardBit = 0;
    std::vector<int64_t> canAward, awarded;
    double secondsLeft = 0;
    int countdown = 0;
    int spin = 0;
    // The announcement of the turning wheel, shown when it stops or the screen closes first.
    std::optional<std::string> pending;
};
Wheel g_wheel;

ScreenSlot& wheel() {
    static ScreenSlot slot("新转盘活动01", {.logTag = kTag,
                                            .missing = SlotMissingLine::isMissing("prize-pool wheel widget"),
                                            .tap = {.enableTouch = true, .sound = playButtonSound}});
    return slot;
}

// Touch and look change together, so a greyed button does not react.
void setDraw(bool on) {
    auto* draw = wheel().find<engine::Widget>(kWheelDraw);
    if (!draw) return;
    draw->setTouchEnabled(on);
    if (on) {
        FUN_Shader_Close(draw);
    } else {
        FUN_Shader_Paint(draw);
    }
}

void drawTime() {
    // Rounded down and held at 0, so an event that is over shows zeros rather than negative parts.
    const int64_t s = std::max<int64_t>(static_cast<int64_t>(std::floor(g_wheel.secondsLeft)), 0);
    const std::string_view orange = g_rich_color.Orange, green = g_rich_color.Green;
    // 93784 s gives 1, 2, 3 and 4: one day leaves 7384 s, two hours leave 184 s, three minutes
    // leave 4 s. Unlike luckyDuration, all four parts are shown even when 0.
    const int64_t parts[] = {s / kDay, s % kDay / 3600, s % 3600 / 60, s % 60};
    const char* units[] = {"天", "小时", "分钟", "秒"};
    std::string text = lotteryRun(kTextSize, g_rich_color.Blue, "剩余时间:");
    for (int i = 0; i < 4; ++i)
        text += lotteryRun(kTextSize, orange, std::to_string(parts[i])) + lotteryRun(kTextSize, green, units[i]);
    MMR_EditRichText_Plus(wheel().find(kWheelTime), text, "居中");
}

// The tap on draw sends nothing by itself; 28-219 goes out from the popup's callback.
void confirmDraw() {
    PushUI(UI_FuBen_Trips(lotteryRun(kTextSize, g_rich_color.PaleGold, "您确认以当前奖池金额参与抽奖吗？"),
                          [] { send_msg(make_cmd(28, 219)); }, nullptr));
}

void announce(const std::string& text) { pushMsg(kPrizeAnnounceMsg, text); }

}  // namespace

std::optional<PrizeStop> prizeStop(int64_t stopindex) {
    // Ordered by the server's stopindex, not by angle: index 1 rests at 3 sectors, about 154.3
    // degrees, and pays 10 percent; index 5 rests at 0 degrees and pays 80.
    static const PrizeStop stops[] = {{3 * kSector, 10}, {4 * kSector, 20}, {2 * kSector, 40}, {6 * kSector, 60},
                                      {0, 80},           {5 * kSector, 100}, {1 * kSector, 200}};
    if (stopindex < 1 || stopindex > 7) return std::nullopt;
    return stops[stopindex - 1];
}

// Multiplies before dividing, so only the final fraction is lost: 10 percent of 12345 is 123450 /
// 100 = 1234.
int64_t prizeOf(int64_t share, int64_t pool) { return share * pool / 100; }

engine::Node* UI_Lottery_Activity(const netData::stLeftRedDot& message) {
    if (wheel().isOpen()) return nullptr;
    // Checked before the screen opens, because the first row's subid is what the detail is ordered
    // with.
    if (message.infos().empty()) {
        engine::logWarn(kTag, "the prize-pool wheel's 28-128 lists no row; it does not open");
        return nullptr;
    }
    engine::Node* root = wheel().open("the prize-pool wheel does not open");
    if (!root) return nullptr;
    wheel().onTap(kWheelClose, CloseUI_Lottery_Activity);
    wheel().onTap(kWheelDraw, confirmDraw);
    wheel().onTap(kWheelRecharge, [] {
        PushUI(UI_PayUi());
        CloseUI_Lottery_Activity();
    });
    InitUI_Lottery_Activity(message);
    return root;
}

void InitUI_Lottery_Activity(const netData::stLeftRedDot& message) {
    if (!wheel().isOpen() || message.infos().empty()) return;
    g_wheel.row = message.infos(0).subid();
    // The button stays off until a detail says that an award can be drawn.
    setDraw(false);
    if (engine::Node* pointer = wheel().find(kWheelPointer)) {
        // The pointer turns about its bottom centre: the anchor moves there, the picture stays.
        const engine::Size size = pointer->getContentSize();
        // Read before setAnchorPoint replaces it. An anchor of (0.5, 0.5) on a picture of 40 by
        // 100 moves the position by (0, -50).
        const engine::Vec2 a = pointer->getAnchorPoint();
        pointer->setAnchorPoint({0.5f, 0});
        pointer->setPosition(pointer->getPosition() + engine::Vec2{(0.5f - a.x) * size.width, -a.y * size.height});
    }
    g_OrderActivityLabel(kPrizePoolFamily, g_wheel.row);
}

void UpdateUI_Lottery_Activity() {
    if (!wheel().isOpen()) return;
    // duretime counts days: a begintime of 1000000 with 3 days ends at 1000000 + 259200 = 1259200.
    g_wheel.secondsLeft = static_cast<double>(g_wheel.begintime + kDay * g_wheel.duretime -
                                              engine::clock().epochSeconds());
    drawTime();
    // Each detail runs through here, so the old countdown must go or the time would fall twice as
    // fast.
    wheel().deleteTimer(g_wheel.countdown);
    g_wheel.countdown = wheel().timer(
        [](double dt) {
            g_wheel.secondsLeft = std::max(g_wheel.secondsLeft - dt, 0.0);
            drawTime();
            // Goes on at 0 as well; the next update or the closing of the screen deletes the
            // timer.
            return true;
        },
        1.0, std::nullopt, "欢乐大转盘倒计时");
    const DataTable* rows = findDataTable(kEventRowTable);
    const DataRow* row = rows ? rows->row(g_wheel.row) : nullptr;
    MMR_EditRichText_Plus(wheel().find(kWheelText), row ? row->text("text1") : "");
    if (auto* pool = wheel().find<engine::Text>(kWheelPool))
        pool->setString(std::to_string(nDBIndexValue >= kPoolShownFrom ? nDBIndexValue : 0));
    // canAward is empty when the detail lacked one of its masks, which counts as no award.
    const bool can = !g_wheel.canAward.empty() && g_wheel.canAward[0] == 1;
    // Only switches the button on; InitUI_Lottery_Activity and a successful 28-220 switch it off.
    if (can) setDraw(true);
    lotteryHudHooks().functionTipsShow(hudtag::kLotteryEvents, can);
}

void CloseUI_Lottery_Activity() {
    if (!wheel().isOpen()) return;
    wheel().deleteTimer(g_wheel.spin);
    wheel().deleteTimer(g_wheel.countdown);
    g_wheel.spin = g_wheel.countdown = 0;
    // A spin cut short still announces its prize. The exchange empties pending first, so the text
    // cannot be shown twice.
    if (g_wheel.pending) announce(*std::exchange(g_wheel.pending, std::nullopt));
    wheel().close();
    // The confirmation popup goes too, so no draw can be confirmed for a closed wheel.
    CloseUI_FuBen_Trips();
}

void SetVisibleUI_Lottery_Activity(bool on) { wheel().setVisible(on); }
std::optional<bool> GetVisibleUI_Lottery_Activity() { return wheel().visible(); }

// Stores everything before the redraw, which returns at once when the screen is closed; the data
// is kept even then.
void g_update_LotteryDetailed(const netData::stQueryDetailOAInfo_RET& detail) {
    g_wheel.begintime = detail.begintime();
    g_wheel.duretime = detail.duretime();
    nDBIndexValue = detail.dbindexvalue();
    g_wheel.canAwardBit = detail.canawardbit();
    // The two masks count only together; if either is absent, both lists are emptied.
    if (detail.has_canawardbit() && detail.has_awardedbit()) {
        g_wheel.canAward = Get_Bin(detail.canawardbit(), kMaskBits);
        g_wheel.awarded = Get_Bin(detail.awardedbit(), kMaskBits);
    } else {
        g_wheel.canAward.clear();
        g_wheel.awarded.clear();
    }
    UpdateUI_Lottery_Activity();
}

void updateRedDot_Lottery(const std::vector<int64_t>&) {}

void CallBack_28_220(const netData::stQueryGetBigComposePrize_Ret& msg) {
    if (msg.thecode() != 0) {
        if (const std::optional<int> id = sysMsgIdOfCode(kPrizeRefusedBase, msg.thecode())) pushMsg(*id);
        return;
    }
    const std::optional<PrizeStop> stop = prizeStop(msg.stopindex());
    if (!stop) {
        engine::logWarn(kTag, "28-220 stops on sector ", msg.stopindex(), ", which the wheel does not have");
        return;
    }
    const SysMsgRow* row = findSysMsgRow(kPrizeAnnounceMsg);
    // The amount is fixed here, from the pool known now, so a detail that arrives during the spin
    // does not change the announced prize.
    const std::string text =
        fillPlaceholders(row ? row->CONTENT : "", {std::to_string(prizeOf(stop->share, nDBIndexValue))});
    // Without a wheel to turn, the prize is announced at once.
    if (!wheel().isOpen()) {
        announce(text);
        return;
    }
    setDraw(false);
    // One spin timer: a result during a spin starts it again.
    wheel().deleteTimer(g_wheel.spin);
    g_wheel.pending = text;
    // Shared, because the lambda's captures are const and the angle must grow from call to call.
    auto angle = std::make_shared<double>(0);
    const double stopAngle = stop->angle;
    g_wheel.spin = wheel().timer(
        [angle, stopAngle](double) {
            engine::Node* pointer = wheel().find(kWheelPointer);
            *angle += kSpinStep;
            if (*angle <= kSpinTurns) {
                if (pointer) pointer->setRotation(static_cast<float>(*angle));
                return true;
            }
            if (pointer) pointer->setRotation(static_cast<float>(stopAngle));
            // Reads the mask as it is when the pointer stops, so a detail received during the spin
            // decides whether another draw is possible.
            if (g_wheel.canAwardBit & 1) setDraw(true);
            if (g_wheel.pending) announce(*std::exchange(g_wheel.pending, std::nullopt));
            g_wheel.spin = 0;
            return false;
        },
        "欢乐大转盘旋转");
}

engine::Node* lotteryWheelRoot() { return wheel().root(); }
int64_t lotteryWheelRow() { return g_wheel.row; }
const std::vector<int64_t>& lotteryCanAward() { return g_wheel.canAward; }
const std::vector<int64_t>& lotteryAwarded() { return g_wheel.awarded; }

void loadPrizePoolModule() { registerHandler("CallBack_28_220", CallBack_28_220); }

void resetPrizePool() {
    nDBIndexValue = 0;
    // Also drops a pending announcement without showing it.
    g_wheel = Wheel();
}

}  // namespace client
