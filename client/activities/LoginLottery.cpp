/*
 * Runs the seven-slot login lottery: the draw button sends 28-217, and the 28-218 reply brings the
 * counts and, on success, the key of the prize to spin to. The reply's numbers are kept in state()
 * even with the page closed, so opening the page draws from the last reply. When the pointer
 * lands, UpdateUI_LoginLottery hides the won cell and sends its icon to the bag; called without a
 * key it redraws from the counts alone. A nonzero spinTimer marks a running spin and holds back
 * the queued redraws.
 */
#include "client/activities/LoginLottery.h"

#include <algorithm>
#include <string>

#include "about_activities_4.pb.h"
#include "client/activities/WelfareCells.h"
#include "client/activities/WelfareState.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "welfare";
constexpr const char* kLayout = "登入有礼01";
constexpr int kWheel = 2, kPointer = 3, kPeriod = 4, kHint = 5, kStateText = 6, kDraw = 7, kSlotFirst = 11;
constexpr int kSlots = 7;
// 360 degrees shared by the seven slots.
constexpr double kSlotStep = 51.42857142857143;
constexpr double kSpinStep = 20;  // degrees a frame
// The spin goes on up to and including 720, so at 20 degrees a call it passes the limit on the
// 37th, at 740, and then snaps to the prize.
constexpr double kSpinTurns = 720;
// Seven days of 86400 seconds.
constexpr int64_t kPeriodSeconds = 604800;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("login lottery widget")});
    return slot;
}

LoginLotteryState& state() {
    static LoginLotteryState s;
    return s;
}

struct Prize {
    int64_t id = 0, count = 0, sort = 0;
};
// Empty only when the table or the row is missing. A row without a readable prize still gives its
// sort, with id 0, which InitUI_LoginLottery skips. Of several pairs the first one counts.
std::optional<Prize> prizeOf(int64_t key) {
    const DataTable* table = findDataTable(kLotteryTable);
    const DataRow* row = table ? table->row(key) : nullptr;
    if (!row) return std::nullopt;
    const std::vector<RewardPair> pairs = readRewardPairs(row->text("prize"), ':', '|', kLotteryTable);
    Prize p;
    p.sort = row->integer("sort");
    if (!pairs.empty()) {
        p.id = pairs.front().id;
        p.count = pairs.front().count;
    }
    return p;
}

// Sort 1 to 7 maps to the tags 11 to 17; anything else gives null, so a wrong table value cannot
// reach another widget of the page.
engine::Node* slotOf(int64_t sort) {
    if (sort < 1 || sort > kSlots) return nullptr;
    return page().find(kSlotFirst + static_cast<int>(sort) - 1);
}


int64_t drawsLeft() { return std::max<int64_t>(state().drawsLeft, 0); }

void spinTo(int64_t key) {
    LoginLotteryState& s = state();
    // A second successful reply during a spin replaces it, so two timers never turn the one
    // pointer.
    if (s.spinTimer) Timer_Delete(s.spinTimer);
    s.angle = 0;
    s.spinTimer = Timer_Create(
        [key]() -> bool {
            LoginLotteryState& q = state();
            engine::Node* pointer = page().find(kPointer);
            if (!page().isOpen()) {
                q.spinTimer = 0;
                return false;
            }
            q.angle += kSpinStep;
            if (pointer) pointer->setRotation(static_cast<float>(q.angle));
            if (q.angle <= kSpinTurns) return true;
            // Cleared before the redraw and before returning false, which ends the timer; a number
            // left here would keep blocking the redraws that 28-218 queues.
            q.spinTimer = 0;
            const std::optional<Prize> prize = prizeOf(key);
            if (!prize) {
                engine::logWarn(kTag, "28-218 drew the key ", key, " without a prize row; nothing is hidden");
                UpdateUI_LoginLottery(std::nullopt);
                return false;
            }
            if (pointer) pointer->setRotation(static_cast<float>(lotterySlotAngle(prize->sort)));
            UpdateUI_LoginLottery(key);
            return false;
        },
        std::nullopt, std::nullopt, "登入有礼旋转");
}

}  // namespace

const LoginLotteryState& loginLotteryState() { return state(); }
// Sort 1 is at 0 degrees, sort 3 at about 102.86 and sort 7 at about 308.57.
double lotterySlotAngle(int64_t sort) { return static_cast<double>(sort - 1) * kSlotStep; }

engine::Node* loginLotteryNode() { return page().root(); }

engine::Node* UI_LoginLottery(float x, float y) {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the login lottery does not open");
    if (!root) return nullptr;
    state().x = x;
    state().y = y;
    page().onTap(
        kDraw,
        [] {
            engine::Node* draw = page().find(kDraw);
            if (draw) FUN_Shader_Paint(draw);
            if (auto* w = dynamic_cast<engine::Widget*>(draw)) {
                // Disabled before the request goes out, so quick taps do not send several draws.
                // The redraw after the reply sets the button again from the draws left.
                w->setEnabled(false);
                w->setTouchEnabled(false);
            }
            send_msg(make_cmd(28, 217), netData::stQueryGetLoginHasPrize());
        },
        {.enableTouch = true});
    InitUI_LoginLottery();
    return root;
}

// Places all the cells first and hides the drawn ones at the end through UpdateUI_LoginLottery,
// which can hide just the cells that already exist.
void InitUI_LoginLottery() {
    if (!page().isOpen()) return;
    if (const DataTable* table = findDataTable(kLotteryTable)) {
        for (const auto& [key, row] : table->rows) {
            const std::optional<Prize> prize = prizeOf(key);
            if (!prize || prize->id == 0) continue;
            if (CBagCell* cell = putItemCell(slotOf(prize->sort), prize->id, prize->count, true)) cell->setScale(0.7f);
        }
    }
    MMR_EditRichText_Plus(page().need(kPeriod),
                          run(g_rich_color.Green, periodDate(state().starttime) + " - " +
                                                      periodDate(state().starttime + kPeriodSeconds)));
    setText(page().need(kHint), "每天登陆可参与抽奖，连续7天可拿走全部奖励哦！");
    if (engine::Node* pointer = page().need(kPointer)) SetAnchor(pointer, 0.5f, 0);
    UpdateUI_LoginLottery(std::nullopt);
}

// With a key it hides that one cell and starts the flight to the bag; without one it hides the
// cells of all earlier draws and nothing flies.
void UpdateUI_LoginLottery(std::optional<int64_t> key) {
    if (!page().isOpen()) return;
    const LoginLotteryState& s = state();
    const int64_t left = drawsLeft();
    MMR_EditRichText_Plus(page().need(kStateText),
                          run(g_rich_color.Orange, "可抽取") + run(g_rich_color.Green, std::to_string(left)) +
                              run(g_rich_color.Orange, "次"),
                          "居中", std::nullopt, std::nullopt, 120);
    if (key) {
        if (const std::optional<Prize> prize = prizeOf(*key)) {
            engine::Node* slot = slotOf(prize->sort);
            if (CBagCell* cell = cellIn(slot)) cell->setVisible(false);
            const Item_Base_Data* base = findItemBase(prize->id);
            engine::Node* wheel = page().find(kWheel);
            if (slot && base) {
                const engine::Vec2 wheelAt = wheel ? wheel->getPosition() : engine::Vec2{0, 0};
                // The slot's position is relative to the wheel, so the wheel's position and the x
                // and y given to UI_LoginLottery are added to get the start of the flight.
                const engine::Vec2 from{slot->getPositionX() + wheelAt.x + s.x, slot->getPositionY() + wheelAt.y + s.y};
                DropsManager::get_instance().RewardMoveToBag(base->IconID, from);
            }
        }
    } else if (const DataTable* table = findDataTable(kLotteryTable)) {
        for (const auto& [k, row] : table->rows) {
            // Keys are drawn in rising order, so the number of draws made is also the last drawn
            // key: 5 days with 2 draws left hides the keys 1 to 3.
            if (k > s.totaldays - left) continue;
            if (const std::optional<Prize> prize = prizeOf(k))
                if (CBagCell* cell = cellIn(slotOf(prize->sort))) cell->setVisible(false);
        }
    }
    engine::Node* draw = page().need(kDraw);
    setButtonGrey(draw, left <= 0);
}

void CloseUI_LoginLottery() {
    // Ends a running spin without landing; the next opening hides the prize by the counts instead.
    if (state().spinTimer) Timer_Delete(state().spinTimer);
    state().spinTimer = 0;
    page().close();
}
void SetVisibleUI_LoginLottery(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_LoginLottery() { return page().visible(); }

void CallBack_28_218(const netData::stQueryLoginHasPrizeInfo& msg) {
    LoginLotteryState& s = state();
    s.totaldays = msg.totaldays();
    s.starttime = msg.starttime();
    // May be negative when the index exceeds the days; drawsLeft() turns that into 0 for the
    // readers.
    s.drawsLeft = static_cast<int64_t>(msg.totaldays()) - msg.index();
    const bool open = msg.isopen() == 1;
    // Needs the counts stored above, because drawsLeft() reads them from the state.
    g_setLoginLotteryOpen(open, drawsLeft() > 0 && open);
    // Code 3 gets no message but still redraws the page, like the other nonzero codes.
    if (msg.thecode() != 0 && msg.thecode() != 3) pushMsg(sysMsgIdOfCode(kLotteryRefusedBase, msg.thecode()));
    if (msg.thecode() == 0) {
        spinTo(msg.index());
    } else if (page().isOpen()) {
        // A burst of replies draws the state once, at the frame; a spin draws it when it lands.
        markScreenChanged("UpdateUI_LoginLottery", [] {
            if (!state().spinTimer) UpdateUI_LoginLottery(std::nullopt);
        });
    }
}

void resetLoginLottery() {
    // The assignment below wipes the timer's number, so the timer has to be deleted first.
    if (state().spinTimer) Timer_Delete(state().spinTimer);
    state() = {};
}

void registerLoginLotteryHandlers() { registerHandler("CallBack_28_218", CallBack_28_218); }

}  // namespace client
