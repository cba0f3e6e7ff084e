/*
 * Runs a small reward page whose buttons follow one state sent by the server. A 28-180 notice
 * stores the state and refreshes the HUD button, and drawing the page picks the go-rate button,
 * the claim button or neither from it. Both buttons send 28-181 with different indexes, and the
 * 28-182 answer either closes the page or shows a message. A tap never changes the state locally.
 */
#include "client/activities/FavorableComment.h"

#include <array>
#include <utility>

#include "about_activities_2.pb.h"
#include "client/activities/ActivityHudHooks.h"
#include "client/activities/WelfareCells.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/Commands.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/items/BagCell.h"
#include "client/kit/SysMsg.h"
#include "engine/core/Log.h"
#include "client/frame/Colors.h"
#include "engine/core/Scheduler.h"

namespace client {
namespace {

constexpr const char* kTag = "welfare";
constexpr const char* kLayout = "好评有礼";
constexpr int kClose = 2, kGoRate = 3, kClaim = 4, kSlotFirst = 11;
constexpr int kSlots = 5;
constexpr float kStoreDelay = 0.1f;
struct FixedReward {
    int64_t id, count;
};
constexpr std::array<FixedReward, 4> kRewards{{{9399999, 200000}, {10016, 2}, {10110, 2}, {11107, 2}}};

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("rate-app widget")});
    return slot;
}

int g_state = FavorableCommentState::NO;

ReviewSettings& review() {
    static ReviewSettings s;
    return s;
}

void openStorePage() {
    // When the id is 0 the fallback is written into the global itself, so later readers of
    // IOS_APP_ID see it too, and resetFavorableComment does not take it back.
    if (IOS_APP_ID == 0) IOS_APP_ID = reviewSettings().fallbackAppId;
    BridgeArgs args;
    args.values["url"] = reviewLink(IOS_APP_ID);
    args.callback = [](const BridgeRecord&) {};
    const BridgeResult result = g_luaoc_instance().callStaticMethod("AppController", "gotoAppStorePageRaisal", args);
    engine::logInfo(kTag, "gotoAppStorePageRaisal: ", result.ok ? "done" : "failed ", result.ok ? "" : std::to_string(result.code));
}

// Index 1 is sent before the page closes. The store step goes to the general scheduler and not to
// a page timer, because the page is already closed when the 0.1 seconds are over.
void goRate() {
    g_sendMsgGetCommentGift(1);
    CloseUI_FavorableComment();
    // Once, a moment after the screen has gone: the entry removes itself on its first run.
    scheduler().scheduleOnce(openStorePage, kStoreDelay);
}

}  // namespace

int g_Favorable_Comment_State() { return g_state; }

const ReviewSettings& reviewSettings() { return review(); }

std::string reviewLink(int64_t appId) {
    const ReviewSettings& s = reviewSettings();
    return s.scheme + "://" + s.host + "/WebObjects/MZStore.woa/wa/viewContentsUserReviews?id=" +
           std::to_string(appId) + "&pageNumber=0&sortOrdering=2&type=Purple+Software";
}

engine::Node* UI_FavorableComment() {
    engine::logDebug("activities", "UI_FavorableComment");
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the rate-app reward does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_FavorableComment, {.enableTouch = true});
    page().onTap(kGoRate, goRate, {.enableTouch = true});
    page().onTap(kClaim, [] { g_sendMsgGetCommentGift(2); }, {.enableTouch = true});
    InitUI_FavorableComment();
    return root;
}

void InitUI_FavorableComment() {
    if (!page().isOpen()) return;
    // Hides all five slots first. The four rewards then show tags 11 to 14, which leaves slot 15
    // hidden; a longer reward list must not exceed kSlots.
    for (int n = 0; n < kSlots; ++n) show(page().need(kSlotFirst + n), false);
    for (size_t n = 0; n < kRewards.size(); ++n) {
        engine::Node* slot = page().find(kSlotFirst + static_cast<int>(n));
        show(slot, true);
        // Both the cell and the node from bind() are checked for null, so a reward without either
        // is skipped and the remaining slots are still filled.
        if (CBagCell* cell = putItemCell(slot, kRewards[n].id, kRewards[n].count, true))
            if (cell->bind()) cell->bind()->setVisible(false);
    }
    UpdateUI_FavorableComment();
}

// State NO (0) shows only go-rate and CAN (2) only claim; YES (1), or any other number the server
// sends, hides both.
void UpdateUI_FavorableComment() {
    if (!page().isOpen()) return;
    show(page().need(kGoRate), g_state == FavorableCommentState::NO);
    show(page().need(kClaim), g_state == FavorableCommentState::CAN);
}

void CloseUI_FavorableComment() { page().close(); }
void SetVisibleUI_FavorableComment(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_FavorableComment() { return page().visible(); }

void g_sendMsgGetCommentGift(int btIndex) {
    netData::stEvaluate m;
    m.set_btindex(btIndex);
    send_msg(make_cmd(28, 181), m);
}

void CallBack_28_180(const netData::stNoticeEvaluate& msg) {
    g_state = msg.nstate();
    activityHudHooks().updateCommentBtn();
}

void CallBack_28_182(const netData::stEvaluateRet& msg) {
    // Only code 0 closes the page. Any other code leaves it open and is turned into a message id
    // from kCommentRefusedBase.
    if (msg.bytype() == 0) {
        CloseUI_FavorableComment();
        return;
    }
    pushMsg(sysMsgIdOfCode(kCommentRefusedBase, msg.bytype()));
}

void resetFavorableComment() {
    g_state = FavorableCommentState::NO;
    review() = ReviewSettings();
}

void registerFavorableCommentHandlers() {
    registerHandler("CallBack_28_180", CallBack_28_180);
    registerHandler("CallBack_28_182", CallBack_28_182);
}

}  // namespace client
