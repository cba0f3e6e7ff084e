// The forbidden area's fight HUD, the claim screen of a cleared stage and the reward preview.
#include <algorithm>
#include <cmath>

#include "about_equip.pb.h"
#include "about_logic_4.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/NumberText.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimerSeconds.h"
#include "client/instances/ForbiddenArea.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceScreens.h"
#include "client/instances/SinglePersonal.h"
#include "client/items/DropsManager.h"
#include "client/items/ItemBase.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr int kClaimBase = 102000;
// Six matches the run of slot widgets from kKFCSlot1 (65452 to 65457); the next number is already
// the claim button.
constexpr int kClaimAfter = 20, kMaxRewards = 6;
constexpr float kSlotGap = 20, kLineWidth = 100, kCountdownWidth = 200;
constexpr double kLightSpeed = 100, kZoomStep = 0.1;
constexpr int64_t kDoorOwner = 65430;

ScreenSlot& hud() {
    static ScreenSlot slot(kForbidFightLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("stage HUD widget")});
    return slot;
}
ScreenSlot& complete() {
    static ScreenSlot slot(kForbidCompleteLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("claim widget")});
    return slot;
}
ScreenSlot& preview() {
    static ScreenSlot slot(kForbidPreviewLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("preview widget")});
    return slot;
}

// Shared by the HUD and the claim screen, and outlives both: closing the HUD keeps the record and
// the seconds left.
struct State {
    KFFuBenRecord record;
    int64_t secondsLeft = 30;
    // The part of a second the time's firings handed over beyond whole seconds.
    double secondsCarry = 0;
    // The handle of the running time countdown, 0 when there is none.
    int timeTimer = 0;
    // Set when the claim screen opens and sent by claim(), so the button and the automatic claim
    // name the same stage.
    int claimStage = 0;
    // Entry i here and in points describe the same reward; both are added to only when its icon
    // could be made.
    std::vector<int> icons;
    std::vector<engine::Vec2> points;
    int claimLeft = kClaimAfter;
};
State& state() {
    static State s;
    return s;
}


// Each call opens a new run with its own colour, so results can be joined to colour parts of one
// text differently, as the claim countdown does.
std::string line(std::string_view rgba, const std::string& text) {
    return "</F1,20," + std::string(rgba) + ",noneF/>" + text;
}
void setLine(int tag, const std::string& text, std::string_view rgba = g_rich_color.Orange) {
    MMR_EditRichText_Plus(hud().find(tag), line(rgba, text), "", std::nullopt, std::nullopt, kLineWidth);
}

// Only asks: the leave request and the return to the stage screen sit in the callback handed to
// the prompt.
void leave() {
    PushUI(UI_FuBen_Trips(line(g_rich_color.PaleGold, "确定退出封妖境地副本？"),
                          [] {
                              send_msg(make_cmd(7, 51), netData::InsStatus());
                              PushUI(UI_KF_FuBen_Main());
                          },
                          nullptr));
}

void drawClaimCountdown() {
    MMR_EditRichText_Plus(complete().find(kKFCCountdown),
                          line(g_rich_color.Red, std::to_string(state().claimLeft)) + line(g_rich_color.Red, "秒") +
                              line(g_rich_color.BightOrange, "后自动领取"),
                          "居中", 0, std::nullopt, kCountdownWidth);
}

// Leaves the screen open; the reply 2-127 closes it, because the flight still needs the icons and
// points that closing clears.
void claim() {
    netData::stForbidArea_QueryPrize ask;
    ask.set_index(state().claimStage);
    send_msg(make_cmd(2, 126), ask);
}

// The preview's countdown, recomputed from the device clock; false once it has run out.
bool drawPreviewCountdown() {
    const int64_t left = getFuWuQiTime() - engine::clock().epochSeconds();
    const std::string text = left > 0 ? Return_BigTime_All(static_cast<double>(left)) : std::string("已过期");
    MMR_EditRichText_Plus(preview().find(kKFPCountdown), line(g_rich_color.Red, text), "居中", 0, std::nullopt,
                          kCountdownWidth);
    // Doubles as the timer's answer, so the firing that draws "已过期" is also the last.
    return left > 0;
}

}  // namespace

KFFuBenRecord& getKFFuBen() { return state().record; }
int64_t kfFightSecondsLeft() { return state().secondsLeft; }

// Returns null both when the HUD is already open, which leaves it untouched, and when the layout
// fails to open.
engine::Node* UI_KFFuBen_Fight(const netData::stQueryEnterForbidArea_Ret& reply) {
    if (hud().isOpen()) return nullptr;
    engine::Node* root = hud().open("the stage HUD does not open");
    if (!root) return nullptr;
    KFFuBenRecord& r = state().record;
    r.NowFloor = reply.index();
    const DataRow* row = forbidStageRow(reply.index());
    if (!row) engine::logWarn(kTag, "2-123: no ", kForbidTable, " row for stage ", reply.index(), ": values 0");
    // Without a row both values fall back to 0 and the HUD still opens; a MiaoShang of 0 then
    // makes every damage of 0 or more draw green.
    r.ZhanLi = row ? row->integer("ReFt") : 0;
    r.MiaoShang = row ? row->integer("ReHurt") : 0;
    hud().onTap(kKFLeave, leave, {.enableTouch = true});
    // The stage is read at the tap, not captured here, so the preview follows the current record.
    hud().onTap(kKFPreview, [] { PushUI(UI_KF_FuBen_ReWard(state().record.NowFloor)); }, {.enableTouch = true});
    if (engine::Node* button = hud().find(kKFLeave)) {
        if (engine::Ref<engine::Layout> door =
                loadAnimation_Plus("Effect_Action/door", 0.5, 0.5, -1, {}, AnimationOwner(kDoorOwner))) {
            door->setTag(kKFDoorTag);
            // Half the button's size in each direction puts the door at its centre, since the
            // child is placed in the button's own coordinates.
            door->setPosition({button->getContentSize().width / 2, button->getContentSize().height / 2});
            button->addChild(door.get());
        }
    }
    setLine(kKFLineStage, std::to_string(r.NowFloor) + "/" + std::to_string(r.MaxFloor));
    setLine(kKFLineZhanLi, std::to_string(r.ZhanLi));
    setLine(kKFLineMiaoShang, std::to_string(r.MiaoShang));
    // Damage and time start as placeholders and are replaced by 2-131 and 2-128.
    setLine(kKFLineDamage, "0");
    setLine(kKFLineTime, "0分0秒");
    return root;
}

// Takes the preview down too, as it is opened from this HUD, and forgets the timer handle so that
// the next countdown does not try to delete an old one.
void CloseUI_KFFuBen_Fight() {
    CloseUI_KF_FuBen_ReWard();
    hud().close();
    state().timeTimer = 0;
}
engine::Node* getKFFuBenFight_MainNode() { return hud().root(); }

void CallBack_2_128(const netData::stForbidAreaLeftTime& msg) {
    // Stored before the open check in Update_FuBenTime, so kfFightSecondsLeft reports the new
    // value even with the HUD closed.
    state().secondsLeft = msg.leftsec();
    Update_FuBenTime();
}

// Restarts the countdown from secondsLeft on every call.
void Update_FuBenTime() {
    if (!hud().isOpen()) return;
    State& s = state();
    setLine(kKFLineTime, Return_BigTime_All(static_cast<double>(s.secondsLeft)));
    // The old timer has to go first: two of them would both subtract from secondsLeft and the time
    // would run twice as fast.
    hud().deleteTimer(s.timeTimer);
    // A fraction left from the previous countdown must not shorten the new one.
    s.secondsCarry = 0;
    s.timeTimer = hud().timer(
        [](double seconds) {
            State& st = state();
            // The whole seconds passed, so the count keeps time at any frame rate.
            st.secondsLeft -= takeWholeSeconds(st.secondsCarry, seconds);
            // Zero still counts as running. Starting from 1, the first one-second firing draws 0
            // and the second reaches -1, which writes "0秒" and ends the timer, so secondsLeft
            // finishes below zero.
            if (st.secondsLeft >= 0) {
                setLine(kKFLineTime, Return_BigTime_All(static_cast<double>(st.secondsLeft)));
                return true;
            }
            setLine(kKFLineTime, "0秒");
            st.timeTimer = 0;
            return false;
        },
        1.0, std::nullopt, "七天副本时间");
}

void CallBack_2_131(const netData::stForbidSecDamage& msg) { Update_MiaoShang(msg.damage()); }

void Update_MiaoShang(int64_t damage) {
    if (!hud().isOpen()) return;
    setLine(kKFLineDamage, std::to_string(damage),
            state().record.MiaoShang <= damage ? g_rich_color.Green : g_rich_color.Red);
}

// Opens the claim for a stage from 1 to 14 that has a row. Null means the screen was already open,
// the stage is unknown or the layout did not open; the claim state changes only after a successful
// open.
engine::Node* UI_KF_FuBen_Complete(int stage, int kind) {
    if (complete().isOpen()) return nullptr;
    const DataRow* row = stage >= Min_Max_Floor.MIN_FLOOR && stage <= Min_Max_Floor.MAX_FLOOR ? forbidStageRow(stage) : nullptr;
    if (!row) {
        engine::logWarn(kTag, "forbidden area: no stage ", stage, " to claim");
        return nullptr;
    }
    engine::Node* root = complete().open("the claim screen does not open");
    if (!root) return nullptr;
    State& s = state();
    s.claimStage = stage;
    s.icons.clear();
    s.points.clear();
    complete().onTap(kKFCClaim, claim, {.enableTouch = true});
    complete().onTap(kKFCClose, CloseUI_KF_FuBen_Complete, {.enableTouch = true});
    complete().onTap(kKFCThird, [] {}, {.enableTouch = true});

    // Kind 1 takes the rewards from strAttr2, any other kind from strAttr1.
    auto rewards = forbidRewards(row->text(kind == 1 ? "strAttr2" : "strAttr1"));
    if (rewards.size() > static_cast<size_t>(kMaxRewards)) rewards.resize(kMaxRewards);
    const int n = static_cast<int>(rewards.size());
    engine::Node* first = complete().find(kKFCSlot1);
    const float width = first ? first->getContentSize().width : 0;
    // Centres the used slots on the screen. With 3 slots of 80 px on a 960 px wide screen the
    // total is 240 + 40 = 280 and left is 340, giving x 340, 440 and 540. The max keeps the gap
    // part at 0 when there are no rewards.
    const float total = static_cast<float>(n) * width + static_cast<float>(std::max(n - 1, 0)) * kSlotGap;
    const float left = (visibleSize.width - total) / 2;
    // Runs over all six slots, not just the filled ones, so that the spare ones are hidden.
    for (int i = 0; i < kMaxRewards; ++i) {
        engine::Node* slot = complete().find(kKFCSlot1 + i);
        if (!slot) continue;
        slot->setVisible(i < n);
        if (i >= n) continue;
        const auto& [id, count] = rewards[static_cast<size_t>(i)];
        engine::Node* parent = slot->getParent();
        const engine::Vec2 world{left + static_cast<float>(i) * (width + kSlotGap), slot->convertToWorldSpace({0, 0}).y};
        // The target x is in screen coordinates while a node's position is relative to its parent,
        // hence the conversion; the slot's y stays as laid out.
        slot->setPositionX(parent ? parent->convertToNodeSpace(world).x : world.x);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(id, true, count)) {
            slot->removeAllChildren();
            slot->addChild(icon.get());
            const Item_Base_Data* base = findItemBase(id);
            s.icons.push_back(base ? base->IconID : 0);
            // Read after the slot has been moved, so the flight starts from its final place,
            // raised by half the icon's width.
            engine::Vec2 point = slot->convertToWorldSpace({0, 0});
            point.y += icon->getContentSize().width / 2;
            s.points.push_back(point);
        }
    }
    // Comes after the loop, so the flight points are measured before the zoom is applied to the
    // root.
    UI_Zoom(root, kZoomStep);
    if (engine::Node* light = complete().find(kKFCLight)) turnWithScreen(complete(), light, kLightSpeed, "七天副本领奖光");
    s.claimLeft = kClaimAfter;
    drawClaimCountdown();
    complete().timer(
        [](double) {
            State& st = state();
            // Counts firings, one second each, instead of reading a clock: the twentieth brings 20
            // down to 0, sends the claim and stops. The screen then waits for 2-127.
            st.claimLeft = std::max(st.claimLeft - 1, 0);
            drawClaimCountdown();
            if (st.claimLeft > 0) return true;
            claim();
            return false;
        },
        1.0, std::nullopt, "七天副本自动领取");
    return root;
}

// Empties the flight lists as well, so anything that needs them has to run before this call.
void CloseUI_KF_FuBen_Complete() {
    state().icons.clear();
    state().points.clear();
    complete().close();
}
std::optional<bool> GetVisibleUI_KF_FuBen_Complete() { return complete().visible(); }
engine::Node* getKFFuBenCompleteNode() { return complete().root(); }
const std::vector<int>& kfCompleteIcons() { return state().icons; }

// Shows the message for the code in every case. A code other than 0 just closes the screen, with
// no flight and no leaving of the stage.
void CallBack_2_127(const netData::stForbidArea_QueryPrize_Ret& msg) {
    pushMsg(sysMsgIdOfCode(kClaimBase, msg.thecode()));
    if (msg.thecode() != 0) {
        CloseUI_KF_FuBen_Complete();
        return;
    }
    const State& s = state();
    // The flight must start before the close below clears both lists; with the screen already
    // closed there is nothing to fly.
    if (complete().isOpen()) DropsManager::get_instance().RewardMoveToBag(s.icons, s.points);
    CloseUI_KF_FuBen_Complete();
    // An open HUD means the claim was made inside the stage, so the player is taken out as in
    // leave(), but without the prompt.
    if (hud().isOpen()) {
        send_msg(make_cmd(7, 51), netData::InsStatus());
        PushUI(UI_KF_FuBen_Main());
    }
}

engine::Node* UI_KF_FuBen_ReWard(int stage) {
    if (preview().isOpen()) return nullptr;
    engine::Node* root = preview().open("the reward preview does not open");
    if (!root) return nullptr;
    preview().onTap(kKFPClose, CloseUI_KF_FuBen_ReWard, {.enableTouch = true});
    preview().onTap(kKFPSecond, [] {}, {.enableTouch = true});
    drawForbidRewards(preview().find(kKFPSuper), preview().find(kKFPNormal1), preview().find(kKFPNormal2), stage);
    // A deadline already past is drawn once as "已过期" and no timer is started.
    if (drawPreviewCountdown()) {
        preview().timer([](double) { return drawPreviewCountdown(); }, 1.0, std::nullopt, "七天副本预览倒计时");
    }
    return root;
}

void CloseUI_KF_FuBen_ReWard() { preview().close(); }
std::optional<bool> GetVisibleUI_KF_FuBen_ReWard() { return preview().visible(); }
engine::Node* getKFFuBenReWardNode() { return preview().root(); }

// Returns everything to the defaults, among them stage 2, 30 seconds left and a claim countdown of
// 20; the three screen slots are separate and are not closed here.
void resetForbiddenFight() { state() = State(); }

}  // namespace client
