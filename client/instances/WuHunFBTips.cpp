/*
 * Shows how a fight ended in a prompt that closes on a button tap or when its countdown runs out.
 * UI_WuHunFB_Tips opens the one page slot, binds the two buttons and hands the message to
 * InitUI_WuHunFB_Tips, which resets the shared State, draws the texts and starts the timers. The
 * leave button and the expired countdown both end in leave(), while again() checks entries and
 * tickets before it sends its request. State lives outside the page, so again() and the countdown
 * read it there and not from the message.
 */
#include "client/instances/WuHunFBTips.h"

#include <cmath>

#include "about_equip.pb.h"
#include "about_equip_2.pb.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/instances/InstanceData.h"
#include "client/items/ItemIcons.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kWon = "res/UIEditor/zerarurezudare/daohu/hu_13_2.png";
constexpr const char* kLost = "res/UIEditor/zerarurezudare/daohu/hu_13.png";
constexpr double kLeaveAfter = 10;
constexpr int kMsgNoEntries = 380015, kMsgNoTickets = 380014;
constexpr int kCellIconTag = 1;

ScreenSlot& page() {
    static ScreenSlot slot(kWuHunTipsLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("prompt control")});
    return slot;
}

struct State {
    // Challenges already used, taken from the message's cnum; again() and the times label subtract
    // it from nAllEnterTimes.
    int64_t used = 0;
    // Seconds until the automatic leave, kept as a fraction because the timer takes off dt at each
    // run.
    double left = kLeaveAfter;
};
State& state() {
    static State s;
    return s;
}

// Puts a style header in front of the text: run(0, 22, c, "3") gives "</F0,22,", then c, then
// ",noneF/>3". Callers join several runs to get several colours in one label.
std::string run(int style, int size, std::string_view rgba, const std::string& text) {
    return "</F" + std::to_string(style) + "," + std::to_string(size) + "," + std::string(rgba) +
           ",noneF/>" + text;
}

void rich(int tag, const std::string& text, const std::string& align, float width) {
    if (engine::Node* n = page().find(tag)) MMR_EditRichText_Plus(n, text, align, 0, std::nullopt, width);
}

int64_t ticketsHeld(int64_t ticket) {
    int64_t held = 0;
    // One template can lie in several stacks, so their counts are added: stacks of 3 and 4 give 7.
    for (const Item_Data* item : Item_GetItemByModelID(ticket)) held += item->dwCount;
    return held;
}

const FuBen_PageEntry& pavilion() { return FuBen_Page5_Data().front(); }

void leave() {
    send_msg(make_cmd(7, 51), netData::InsStatus());
    CloseUI_WuHunFB_Tips();
}

void again() {
    const int64_t row = pavilion().indexID;
    // Entries are checked before tickets, so a player short of both gets only the entries message.
    // Either refusal returns with the prompt still open and the countdown untouched.
    if (pavilion().nAllEnterTimes - state().used <= 0) {
        pushMsg(kMsgNoEntries);
        return;
    }
    if (ticketsHeld(instanceInteger(row, "needItemId")) < instanceInteger(row, "needItemNum")) {
        pushMsg(kMsgNoTickets);
        return;
    }
    send_msg(make_cmd(20, 82), netData::stChallengeAWHCopygain());
    CloseUI_WuHunFB_Tips();
}

void showCountdown() {
    // Rounding down shows 9 as soon as 9.9 s are left, and 0 during the last second.
    rich(kWuHunCountdown,
         run(0, 20, g_rich_color.Orange, std::to_string(static_cast<int64_t>(std::floor(state().left)))) +
             run(0, 20, g_rich_color.PaleGold, "秒后自动退出"),
         "居中", 159);
}

}  // namespace

engine::Node* UI_WuHunFB_Tips(const netData::stWHCopyResult& message) {
    // A result that arrives while the prompt is open is dropped here, before it can change the
    // state or restart the countdown.
    if (page().isOpen()) return nullptr;
    engine::Node* root = page().open("the pavilion's result prompt does not open");
    if (!root) return nullptr;
    page().onTap(kWuHunAgain, again, {.enableTouch = true});
    page().onTap(kWuHunLeave, leave, {.enableTouch = true});
    InitUI_WuHunFB_Tips(message);
    return root;
}

void InitUI_WuHunFB_Tips(const netData::stWHCopyResult& message) {
    State& s = state();
    // The state is set before anything is drawn, because the times label and showCountdown read it
    // further down.
    s.used = message.cnum();
    s.left = kLeaveAfter;
    auto* image = page().find<engine::ImageView>(kWuHunResultImage);
    // Codes 0 and 1 set both picture and text; with another code neither is touched.
    if (message.code() == 0) {
        if (image) image->loadTexture(kWon);
        rich(kWuHunResultText,
             run(0, 25, g_rich_color.PaleGold, "成功击杀了武神,获得") +
                 run(0, 25, g_rich_color.Green, std::to_string(message.whnum())) +
                 run(0, 25, g_rich_color.PaleGold, "点武魂值."),
             "居中", 500);
    } else if (message.code() == 1) {
        if (image) image->loadTexture(kLost);
        rich(kWuHunResultText, run(0, 25, g_rich_color.PaleGold, "未能在规定时间内击杀武神,挑战失败."), "居中",
             500);
    }
    const int64_t row = pavilion().indexID;
    const int64_t ticket = instanceInteger(row, "needItemId");
    const int64_t need = instanceInteger(row, "needItemNum");
    if (engine::Node* cell = page().find(kWuHunTicketCell)) {
        // Takes out the icon of an earlier call, so that repeated calls do not pile up icons in
        // the cell.
        cell->removeChildByTag(kCellIconTag);
        if (engine::Ref<engine::ImageView> icon = Item_GetSender_ModelID(ticket)) {
            icon->setScale(0.7f);
            icon->setTag(kCellIconTag);
            const engine::Size box = cell->getContentSize();
            icon->setPosition(box.width / 2, box.height / 2);
            cell->addChild(icon.get());
        }
    }
    const int64_t held = ticketsHeld(ticket);
    rich(kWuHunTicketCount,
         run(0, 22, held < need ? g_rich_color.Red : g_rich_color.White, std::to_string(held)) +
             run(0, 22, g_rich_color.White, "/" + std::to_string(need)),
         "居中", 107);
    const int64_t total = pavilion().nAllEnterTimes;
    const int64_t left = total - s.used;
    // With 3 entries in total, 1 used gives a white "2/3"; 3 or more used give a red "0" before
    // "/3".
    rich(kWuHunTimes,
         (left <= 0 ? run(0, 22, g_rich_color.Red, "0") : run(0, 22, g_rich_color.White, std::to_string(left))) +
             run(0, 22, g_rich_color.White, "/" + std::to_string(total)),
         "", 159);
    if (engine::Node* halo = page().find(kWuHunHalo)) {
        // The timer holds a handle instead of the bare pointer and ends itself once the handle
        // yields no node.
        const engine::NodeHandle handle(halo);
        page().timer(
            [handle](double dt) {
                engine::Node* h = handle.get();
                if (!h) return false;
                // One full turn per second; fmod keeps the angle below 360, so 350 degrees and a
                // dt of 0.1 give 386, stored as 26.
                h->setRotation(static_cast<float>(std::fmod(h->getRotation() + 360 * dt, 360)));
                return true;
            },
            "武魂光环");
    }
    showCountdown();
    page().timer(
        [](double dt) {
            state().left -= dt;
            // leave() sends the request and closes the page; returning false then ends this timer,
            // so the request is not repeated.
            if (state().left <= 0) {
                leave();
                return false;
            }
            showCountdown();
            return true;
        },
        0.1, std::nullopt, "武魂自动退出");
}

void UpdateUI_WuHunFB_Tips() {}
void CloseUI_WuHunFB_Tips() { page().close(); }
void SetVisibleUI_WuHunFB_Tips(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_WuHunFB_Tips() { return page().visible(); }
// Puts only the state back to its defaults; the page is not closed here.
void resetWuHunFBTips() { state() = State(); }

}  // namespace client
