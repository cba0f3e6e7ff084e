// The sky tower's sweep screen: one 7-63 per floor, each answered floor a box whose rewards are
// stamped in one after another, then the next request; a trader floor asks first while the
// toggle is on.
#include <algorithm>

#include "about_fight.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/InstanceData.h"
#include "client/instances/InstanceEnter.h"
#include "client/instances/SkyTower.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr int kMsgStopped = 43005;
constexpr int kSlots = 10, kRowSlots = 5;
constexpr float kRowHeight = 100, kBothRows = 173;
// A stamp begins every 0.3 s and shrinks from scale 1.5 to 1 at 5 per second, so it has settled
// after 0.1 s, before the next one begins.
constexpr double kStampEvery = 0.3, kShrinkRate = 5, kStampScale = 1.5;
constexpr int kNoneFontSize = 26;

// The slot is a function-local static: it is built on first use, and the helpers below all reach
// the same screen through it.
ScreenSlot& page() {
    static ScreenSlot slot(kTowerSweepLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("sweep widget")});
    return slot;
}
ScreenSlot& trader() {
    static ScreenSlot slot(kTowerTraderLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("trader widget")});
    return slot;
}

// index counts from 1, so it is lowered by one before it picks an entry or a floor row. running is
// the switch of the loop: while it is false Send_SDMessage asks for nothing. boxes counts the
// floors drawn since the screen opened, and above 0 it also means that the stored layer comes from
// a reply to this opening.
struct State {
    int copyNum = 0;
    int index = 0;
    bool running = false;
    bool toggle = true;
    int boxes = 0;
    SDangLook look = SDangLook::Idle;
};
State& state() {
    static State s;
    return s;
}

engine::Widget* widget(int tag) { return page().find<engine::Widget>(tag); }

void setShown(int tag, bool shown) {
    if (engine::Node* n = page().find(tag)) n->setVisible(shown);
}
void setUsable(int tag, bool usable) {
    if (engine::Widget* w = widget(tag)) w->setTouchEnabled(usable);
}
// Grey look and touch change together, so clearing the grey also makes the widget tappable again.
// The Idle look relies on this to revive the start button that start() has made untouchable.
void setGreyed(int tag, bool greyed) {
    engine::Widget* w = widget(tag);
    if (!w) return;
    if (greyed) {
        FUN_Shader_HD(w);
    } else {
        FUN_Shader_Close(w);
    }
    w->setTouchEnabled(!greyed);
}

// With the screen closed only the look is stored and no widget is touched. Idle leaves the list
// frame and the empty notice as they are, so floors already swept stay in view after a stop.
void applyLook(SDangLook look) {
    state().look = look;
    if (!page().isOpen()) return;
    switch (look) {
        case SDangLook::Idle:
            setShown(kSDStart, true);
            setGreyed(kSDStart, false);
            setShown(kSDStop, false);
            setGreyed(kSDClose, false);
            setUsable(kSDToggle, true);
            return;
        case SDangLook::Running:
            setShown(kSDStart, false);
            setShown(kSDStop, true);
            setUsable(kSDStop, true);
            setGreyed(kSDClose, true);
            setUsable(kSDToggle, false);
            setShown(kSDListFrame, true);
            setShown(kSDEmpty, false);
            return;
        case SDangLook::Finished:
            setShown(kSDStart, false);
            setShown(kSDStop, false);
            setGreyed(kSDClose, false);
            setUsable(kSDCorner, true);
            setUsable(kSDToggle, true);
            state().running = false;
            return;
    }
}

// running must be set before the request, because Send_SDMessage returns at once while it is
// false.
void start() {
    State& s = state();
    s.running = true;
    setUsable(kSDStart, false);
    applyLook(SDangLook::Running);
    Send_SDMessage();
}

void stop() {
    pushMsg(kMsgStopped);
    Click_SDang_Btn();
}

void flipToggle() {
    State& s = state();
    s.toggle = !s.toggle;
    setShown(kSDTick, s.toggle);
}

engine::Node* boxPart(engine::Node* box, int tag) { return FindWidByTag(box, tag, kTowerSweepBoxLayout); }

// The box made shorter by dropped rows: its parts move down with its top.
void shorten(engine::Node* box, float by) {
    engine::Size size = box->getContentSize();
    size.height -= by;
    box->setContentSize(size);
    engine::Node* bg = boxPart(box, kSDBoxBg);
    if (!bg) return;
    engine::Size bgSize = bg->getContentSize();
    bgSize.height -= by;
    bg->setContentSize(bgSize);
    // Child positions count upwards from the bottom of the background, so when its top drops by
    // 100 each child has to drop by 100 too, or it would stick out above the new edge.
    for (const auto& child : bg->getChildren()) child->setPositionY(child->getPositionY() - by);
}

// Starts the slot at 1.5 and lowers the scale on each tick: with ticks of 0.05 s it goes 1.5,
// 1.25, 1. The max keeps a long tick from shrinking it below its normal size, and reaching 1 ends
// the timer. The handle is asked again on each tick because the box can be gone before the stamp
// has settled.
void shrinkStamp(engine::Node* slot) {
    const engine::NodeHandle handle(slot);
    slot->setScale(static_cast<float>(kStampScale));
    page().timer(
        [handle](double dt) {
            engine::Node* n = handle.get();
            if (!n) return false;
            const double scale = std::max(1.0, n->getScale() - kShrinkRate * dt);
            n->setScale(static_cast<float>(scale));
            return scale > 1;
        },
        "扫荡奖励盖章");
}

}  // namespace

engine::Node* getSDangMainNode() { return page().root(); }

engine::Node* UI_TTT_SDang(int copyNum, int difficultyIndex) {
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the sweep screen does not open");
    if (!root) return nullptr;
    State& s = state();
    s.copyNum = copyNum;
    s.index = difficultyIndex;
    s.running = false;
    // The toggle is not reset here, since closing already puts it back to on; the tick below is
    // drawn from the stored value.
    s.boxes = 0;
    page().onTap(kSDStart, start, {.enableTouch = true});
    page().onTap(kSDStop, stop, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kSDClose, CloseUI_TTT_SDang, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kSDCorner, CloseUI_TTT_SDang, {.enableTouch = true});
    page().onTap(kSDToggle, flipToggle, {.enableTouch = true});
    setShown(kSDTick, s.toggle);
    applyLook(SDangLook::Idle);
    // The Idle look does not set these two, so a fresh screen needs them set here: no list frame,
    // and the empty notice in its place.
    setShown(kSDListFrame, false);
    setShown(kSDEmpty, true);
    return root;
}

void InitUI_TTT_SDang(std::optional<int>, std::optional<int>) {
    // A reply that comes in after the screen was closed has no list to go to and is dropped.
    if (!page().isOpen()) return;
    State& s = state();
    openingSoundLater(page());
    setUsable(kSDToggle, false);
    setGreyed(kSDClose, true);
    engine::Ref<engine::Layout> box = LoadUI(kTowerSweepBoxLayout);
    auto* list = page().find<engine::ListView>(kSDList);
    // The floor as shown: the reply's layer counted from 1, in 64 bits for a layer at its limit.
    const int64_t floorNo = int64_t{Table_SDang_Info().layerNo} + 1;
    if (!box || !list) {
        engine::logWarn(kTag, "the sweep screen has no floor box or list: floor ", floorNo);
        return;
    }
    // One box per floor: the replies of a climb cannot add more than the tower has.
    if (s.boxes >= kTowerFloors) {
        engine::logWarn(kTag, "7-64: the sweep already shows ", kTowerFloors, " floors; floor ", floorNo, " is left out");
        return;
    }
    if (auto* floor = dynamic_cast<engine::Text*>(boxPart(box.get(), kSDBoxFloor)))
        floor->setString(std::to_string(floorNo));
    const std::vector<SDangReward>& rewards = Table_SDang_Reward();
    engine::Node* none = boxPart(box.get(), kSDBoxNone);
    if (!rewards.empty()) {
        // One to five rewards fill a single row, so one row height of 100 goes; six or more keep
        // the full box. With no reward both rows go, 173 in all, and the notice takes their place.
        if (rewards.size() < kRowSlots + 1) shorten(box.get(), kRowHeight);
        if (none) none->setVisible(false);
    } else {
        shorten(box.get(), kBothRows);
        if (none) {
            MMR_EditRichText_Plus(none, "</F0," + std::to_string(kNoneFontSize) + "," +
                                            std::string(g_rich_color.BightOrange) + ",noneF/>无");
        }
    }
    list->pushBackCustomItem(box.get());
    list->refreshView();
    // From the second box on the content moves up by one box: the newest box shows.
    if (s.boxes > 0) list->jumpToBottom();
    // Counted before the next request, because Send_SDMessage trusts the stored layer only when
    // boxes is above 0. If the very first box is the top floor and has no rewards, a later count
    // would let one more request out.
    ++s.boxes;
    if (rewards.empty()) {
        Send_SDMessage();
        return;
    }
    Update_TTT(box.get(), static_cast<int>(rewards.size()));
}

void UpdateUI_TTT_SDang() {}

// Drives the stamps of one box and, after the last, the next request, so the pace of the sweep is
// set here: four rewards take about 1.2 s. Rewards beyond the ten slots are not shown. If the box
// disappears meanwhile, the timer ends without a request.
bool Update_TTT(engine::Node* box, int count) {
    if (!box) return false;
    const int n = std::min(count, kSlots);
    // The start button is visible here when the sweep was stopped while a reply was on its way. It
    // stays grey until the stamps are done, so a new sweep cannot start in the middle of them.
    const bool startShown = widget(kSDStart) && widget(kSDStart)->isVisible();
    if (startShown) setGreyed(kSDStart, true);
    const engine::NodeHandle handle(box);
    page().timer(
        [handle, n, startShown, elapsed = 0.0, stamped = 0](double dt) mutable {
            engine::Node* b = handle.get();
            if (!b) return false;
            elapsed += dt;
            // A loop and not a single test, so a slow frame catches up: 0.7 s in one tick stamps
            // rewards 1 and 2, due at 0.3 and 0.6. The tiny margin keeps a sum that rounding left
            // just short of the mark from waiting another frame.
            while (stamped < n && elapsed + 1e-9 >= kStampEvery * (stamped + 1)) {
                ++stamped;
                Animation_TTT_Play(b, kSDBoxSlot1 + stamped - 1, 0, 0, stamped);
            }
            if (stamped < n) return true;
            if (startShown) setGreyed(kSDStart, false);
            // After a stop this call does nothing, as running is already false; the timer
            // therefore needs no check of its own.
            Send_SDMessage();
            return false;
        },
        "扫荡奖励");
    return true;
}

// rewardIndex counts from 1. The reward table is read at the moment of the stamp and not copied
// when the box is made, hence the range check on each call.
void Animation_TTT_Play(engine::Node* box, int slotTag, int, int, int rewardIndex) {
    const std::vector<SDangReward>& rewards = Table_SDang_Reward();
    if (rewardIndex < 1 || rewardIndex > static_cast<int>(rewards.size())) return;
    const SDangReward& r = rewards[static_cast<size_t>(rewardIndex - 1)];
    engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(r.itemID, false, r.itemNum);
    if (cell) Add_Reward(box, slotTag, cell.get());
}

void Add_Reward(engine::Node* box, int slotTag, engine::Node* cell) {
    engine::Node* slot = boxPart(box, slotTag);
    if (!slot || !cell) return;
    slot->removeAllChildren();
    slot->addChild(cell);
    slot->setVisible(true);
    // The anchor goes to the middle so that the stamp shrinks around its centre and not towards a
    // corner.
    ChangeAnchor(slot, 0.5f, 0.5f);
    shrinkStamp(slot);
}

void SetSDMsgTips(int flag) {
    if (flag == 1) state().running = false;
}

void Click_SDang_Btn() {
    state().running = false;
    applyLook(SDangLook::Idle);
}

void Send_SDMessage() {
    State& s = state();
    if (!s.running) return;
    // Floor 20 swept (a box without rewards takes this step at once, before the reply handler
    // stops the loop): the climb is over, nothing more to ask.
    if (s.boxes > 0 && int64_t{Table_SDang_Info().layerNo} + 1 >= kTowerFloors) {
        s.running = false;
        return;
    }
    // With the toggle off no floor is looked up, and the request goes out without a question.
    if (!s.toggle) {
        SD_7_63();
        return;
    }
    int64_t next = 0;
    // Before the first reply the floor reached comes from the page data, and the next one is that
    // plus 1. Later it comes from the reply, whose layer counts from 0: layer 4 is floor 5, so the
    // next is 4 + 2 = 6.
    if (First_In) {
        std::vector<FuBen_PageEntry>& entries = FuBen_Page4_Data();
        const bool known = s.index >= 1 && static_cast<size_t>(s.index) <= entries.size();
        next = (known ? entries[static_cast<size_t>(s.index - 1)].nNowFloors : 0) + 1;
    } else {
        next = int64_t{Table_SDang_Info().layerNo} + 2;
    }
    First_In = false;
    if (next <= kTowerFloors && instanceInteger(towerFloorRow(s.index - 1, next), "TraderMap") == 1) {
        // running stays true while the question is open, so the sweep is only waiting and goes on
        // from the player's answer.
        PushUI(UI_TTT_SDang_ShopTip());
        return;
    }
    SD_7_63();
}

// The request names the copy only and no floor; the floor shown later is the one in the reply.
void SD_7_63() {
    netData::stTowerofBabelSweep ask;
    ask.set_bycopynum(state().copyNum);
    send_msg(make_cmd(7, 63), ask);
}

void CloseUI_TTT_SDang() {
    State& s = state();
    s.boxes = 0;
    s.running = false;
    s.toggle = true;
    s.look = SDangLook::Idle;
    page().close();
}

void SetVisibleUI_TTT_SDang(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_TTT_SDang() { return page().visible(); }

SDangLook sDangLook() { return state().look; }
void setSDangLook(SDangLook look) { applyLook(look); }
bool sDangRunning() { return state().running; }
int sDangBoxCount() { return state().boxes; }

engine::Node* UI_TTT_SDang_ShopTip() {
    if (trader().isOpen()) return nullptr;
    engine::Node* root = trader().open("the trader question does not open");
    if (!root) return nullptr;
    trader().onTap(kSDTraderEnter, [] {
        Send_Msg_20_3();
        CloseUI_TTT_SDang_ShopTip();
        CloseUI_TTT_SDang();
    }, {.enableTouch = true, .sound = playButtonSound});
    trader().onTap(kSDTraderSweepOn, [] {
        // Sent directly and not through Send_SDMessage, which would work out the same trader floor
        // again and put the same question once more.
        SD_7_63();
        CloseUI_TTT_SDang_ShopTip();
    }, {.enableTouch = true, .sound = playButtonSound});
    return root;
}

engine::Node* get_TTT_SDang_ShopTip_MainNode() { return trader().root(); }
void CloseUI_TTT_SDang_ShopTip() { trader().close(); }

// Puts back the stored values only; screens that are open are not closed by this.
void resetTowerSweep() { state() = State(); }

}  // namespace client
