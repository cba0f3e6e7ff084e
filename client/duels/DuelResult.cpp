/*
 * Builds the ranking duel's victory and defeat popups through one shared routine. CallBack_7_84
 * picks the outcome, the matching open function hands its Popup and its close function to
 * openPopup, and the root that comes back goes to PushUI. Each popup lives in its own
 * function-static slot, which holds its open state between calls. Everything shown is filled in
 * once at opening; after that only the rotating image changes, through a timer.
 */
#include "client/duels/DuelResult.h"

#include "about_fight.pb.h"
#include "client/duels/DuelReplay.h"
#include "client/duels/DuelText.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemIcons.h"
#include "client/kit/RichText.h"
#include "client/quests/QuestCalls.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr int kPointsItem = -3;
constexpr float kRotationPerSecond = 100;
constexpr float kBannerWidth = 851;

// What differs between the two popups, apart from their close functions. slot refers to a
// function-static object, so a Popup can be a temporary that is gone once the popup is open.
struct Popup {
    ScreenSlot& slot;
    int offset;         // added to the defeat layout's tags
    const char* gold;   // the gold line's text
};

ScreenSlot& victorySlot() {
    static ScreenSlot slot("道湖争锋08", {.logTag = "duels", .missing = SlotMissingLine::isMissing("result widget")});
    return slot;
}
ScreenSlot& defeatSlot() {
    static ScreenSlot slot("道湖争锋06", {.logTag = "duels", .missing = SlotMissingLine::isMissing("result widget")});
    return slot;
}
Popup victory() { return {victorySlot(), kVictoryTagOffset, "获取金币："}; }
Popup defeat() { return {defeatSlot(), 0, "获得金币："}; }

// Returns null and changes nothing when this popup's slot is already open, and null when the
// layout fails to open. Victory and defeat test separate slots, so one being open does not block
// the other.
engine::Node* openPopup(const Popup& p, int64_t rank, int64_t prize, int64_t gold, int64_t firstRank,
                        void (*close)()) {
    if (p.slot.isOpen()) return nullptr;
    engine::Layout* root = p.slot.open("the duel result does not open");
    if (!root) return nullptr;
    ScreenSlot& slot = p.slot;
    // Maps a defeat tag to the popup's own layout: kResultGold is 603 for the defeat and 803 for
    // the victory. Calls that take a tag instead of a node, such as onTap and Change_Layout, need
    // p.offset added by hand.
    auto at = [&](int tag) { return slot.need(tag + p.offset); };
    // The tap comes after openPopup has returned, so the lambda captures only the function pointer
    // and none of p, slot or at, which would dangle or name locals.
    slot.onTap(kResultConfirm + p.offset,
               [close] {
                   send_msg(make_cmd(7, 85), netData::stQueryRaceUI());
                   close();
                   CloseUI_DaoHu_TiaoZhan_Main();
                   send_msg(make_cmd(7, 70), netData::stQueryRaceUI());
               },
               {.enableTouch = true});
    for (int tag : {kResultHiddenA, kResultHiddenB})
        if (engine::Node* hidden = at(tag)) hidden->setVisible(false);
    // Without the slot widget or an icon for the item the popup still opens, just without the
    // points cell.
    if (at(kResultSlot)) {
        if (engine::Ref<engine::ImageView> cell = Item_GetSender_ModelID(kPointsItem, true, prize)) {
            cell->setPosition({40, 40});
            Change_Layout(root, kResultSlot + p.offset, cell.get(), prize, std::string("积分"), true);
        }
    }
    MMR_EditRichText_Plus(at(kResultGold),
                          duelFontRun(g_rich_color.BightOrange, 20, p.gold) + duelFontRun(g_rich_color.PaleGold, 20, std::to_string(gold)),
                          "居中", std::nullopt, std::nullopt, 200);
    // firstRank only chooses the wording; the number is rank either way. For rank 12, a firstRank
    // of 1 gives "您的历史最高纪录上升至：12名" and 0 gives "当前排名：12名".
    const std::string lead = firstRank != 0 ? "您的历史最高纪录上升至：" : "当前排名：";
    MMR_EditRichText_Plus(at(kResultRank),
                          duelFontRun(g_rich_color.BightOrange, 23, lead) + duelFontRun(g_rich_color.Green, 23, std::to_string(rank) + "名"),
                          "居中", std::nullopt, std::nullopt, 500);
    if (engine::Node* image = at(kResultRotate)) {
        // A handle instead of a raw pointer: if the image is gone at a tick, get() yields null and
        // returning false ends the timer.
        engine::NodeHandle handle(image);
        slot.timer(
            [handle](double dt) {
                engine::Node* n = handle.get();
                if (!n) return false;
                // Scaled by dt so that the speed does not depend on the frame rate: a tick of 0.02
                // s turns the image by 2.
                n->setRotation(n->getRotation() + kRotationPerSecond * static_cast<float>(dt));
                return true;
            },
            "道湖争锋结果旋转");
    }
    UI_ShowMode_1(root);
    auto* banner = dynamic_cast<engine::ImageView*>(at(kResultBanner));
    engine::Node* low = at(kResultMarkLow);
    engine::Node* high = at(kResultMarkHigh);
    // The two marks set the banner's vertical span: with low at y 100 and high at y 340 it becomes
    // 240 tall. The bottom anchor is what lets the low mark's y serve as the banner's own y.
    if (banner && low && high) {
        banner->setScale9Enabled(true);
        banner->setCapInsets({5, 5, 841, 9});
        banner->setContentSize({kBannerWidth, high->getPositionY() - low->getPositionY()});
        banner->setAnchorPoint({0.5f, 0});
        banner->setPositionY(low->getPositionY());
    }
    return root;
}

}  // namespace

// Only a _win of 1 is a victory; every other value opens the defeat popup.
void CallBack_7_84(const netData::stRaceBattleOverSend& msg) {
    if (msg._win() == 1)
        PushUI(UI_DaoHu_Win(msg._rank(), msg._prizeexp(), msg._prizegold(), msg._firstrank()));
    else
        PushUI(UI_DaoHu_ShiBai(msg._rank(), msg._prizeexp(), msg._prizegold(), msg._firstrank()));
}

engine::Node* UI_DaoHu_Win(int64_t rank, int64_t prize, int64_t gold, int64_t firstRank) {
    return openPopup(victory(), rank, prize, gold, firstRank, CloseUI_DaoHu_Win);
}
engine::Node* UI_DaoHu_ShiBai(int64_t rank, int64_t prize, int64_t gold, int64_t firstRank) {
    return openPopup(defeat(), rank, prize, gold, firstRank, CloseUI_DaoHu_ShiBai);
}
void CloseUI_DaoHu_Win() { victorySlot().close(); }
void CloseUI_DaoHu_ShiBai() { defeatSlot().close(); }
void UpdateUI_DaoHu_Win() {}
void UpdateUI_DaoHu_ShiBai() {}
void SetVisibleUI_DaoHu_Win(bool shown) { victorySlot().setVisible(shown); }
void SetVisibleUI_DaoHu_ShiBai(bool shown) { defeatSlot().setVisible(shown); }
std::optional<bool> GetVisibleUI_DaoHu_Win() { return victorySlot().visible(); }
std::optional<bool> GetVisibleUI_DaoHu_ShiBai() { return defeatSlot().visible(); }

}  // namespace client
