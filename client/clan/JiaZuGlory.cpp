/*
 * Builds two separate information pages, each kept in its own ScreenSlot, whose open state makes a
 * second open call return null. The glory page dresses its four badges with a shader, takes it off
 * the first one again when the clan record shows glory, and gives that badge a tip shown while it
 * is held. The power page is filled once, at opening, from five status rows at level 1. Both
 * update functions are empty, so a page that is already open does not follow later changes of its
 * data.
 */
#include "client/clan/JiaZuGlory.h"

#include "client/clan/ClanData.h"
#include "client/clan/ClanText.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/skills/SkillTable.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

// "帮派界面13".
constexpr int kBackdrop = 73301, kTip = 73306, kTipText = 73307;
constexpr int kBadges[] = {73302, 73303, 73304, 73305};
constexpr int kGloryNotOpen = 320002;
// "帮派界面14".
constexpr int kPowerClose = 73401, kPowerHidden = 73402, kPowerIcon = 73410, kPowerLine = 73420;
constexpr int kPowerEffects = 5;
constexpr int64_t kPowerStatusBase = 52999;
constexpr float kPowerLineWidth = 430;

// The slot is built at the first call and kept for the run, so open, find and close here work on
// the same page.
ScreenSlot& gloryPage() {
    static ScreenSlot slot("帮派界面13", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}
ScreenSlot& powerPage() {
    static ScreenSlot slot("帮派界面14", {.logTag = "clan", .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

}  // namespace

engine::Node* UI_JiaZu_Info_Glory() {
    if (gloryPage().isOpen()) return nullptr;
    engine::Node* root = gloryPage().open("the clan glory does not open");
    if (!root) return nullptr;
    for (int tag : kBadges) {
        if (engine::Node* badge = gloryPage().need(tag)) FUN_Shader_HD(badge);
    }
    // The loop above has put the shader on all four badges, so this must come after it, or the
    // first badge would be covered again.
    if (Player_JiaZu_Data().stClanDB.nClanGlory != 0) {
        if (engine::Node* royal = gloryPage().find(kBadges[0])) FUN_Shader_Close(royal);
    }
    JiaZu_Info_Glory_Tips();
    if (auto* royal = gloryPage().find<engine::Widget>(kBadges[0])) {
        royal->setTouchEnabled(true);
        royal->addTouchEventListener([](engine::Widget*, int phase) {
            engine::Node* tip = gloryPage().find(kTip);
            if (!tip) return;
            // Phase 0 shows the tip and phases 2 and 3 hide it; phase 1 changes nothing, so the
            // tip stays up in between.
            if (phase == 0) tip->setVisible(true);
            if (phase == 2 || phase == 3) tip->setVisible(false);
        });
    }
    // Starts at 1 because kBadges[0] already has its own touch listener above.
    for (int i = 1; i < 4; ++i) {
        gloryPage().onTap(kBadges[i], [] { pushMsg(kGloryNotOpen, "荣耀功能尚未开启"); });
    }
    gloryPage().onTap(kBackdrop, CloseUI_JiaZu_Info_Glory);
    return root;
}

void JiaZu_Info_Glory_Tips() {
    engine::Node* tip = gloryPage().need(kTip);
    if (!tip) return;
    tip->setVisible(false);
    // The text is 20 narrower than the panel, so it follows the panel's width in the layout.
    clanRich(gloryPage().need(kTipText),
             clanRun(g_rich_color.Orange, 22, "霸权: 王城家族\n徽章激活: 王城争霸中获得胜利", true), kClanLeft,
             tip->getContentSize().width - 20);
}

void UpdateUI_JiaZu_Info_Glory() {}

void CloseUI_JiaZu_Info_Glory() {
    if (!gloryPage().isOpen()) return;
    // The shader comes off before the slot closes, while the badges can still be found through it.
    for (int tag : kBadges) {
        if (engine::Node* badge = gloryPage().find(tag)) FUN_Shader_Close(badge);
    }
    gloryPage().close();
}

void SetVisibleUI_JiaZu_Info_Glory(bool shown) { gloryPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Info_Glory() { return gloryPage().visible(); }

engine::Node* UI_JiaZu_Info_Power() {
    if (powerPage().isOpen()) return nullptr;
    engine::Node* root = powerPage().open("the clan power information does not open");
    if (!root) return nullptr;
    if (engine::Node* hidden = powerPage().need(kPowerHidden)) hidden->setVisible(false);
    for (int i = 1; i <= kPowerEffects; ++i) {
        // With base 52999 and i from 1 to 5 the status ids are 53000 to 53004, and the icons are
        // tags 73411 to 73415.
        const DataRow* row = FindBuffByIDandLevel(kPowerStatusBase + i, 1);
        if (!row) {
            engine::logWarn("clan", "no status row ", kPowerStatusBase + i, " at level 1 for the power information");
            // One absent row costs only its own icon and line; the remaining effects are still
            // drawn.
            continue;
        }
        if (auto* icon = powerPage().need<engine::ImageView>(kPowerIcon + i)) {
            icon->loadTexture("res/img/buff/" + row->text("Statusicon", std::to_string(row->integer("Statusicon"))) +
                              ".png");
        }
        clanRich(powerPage().need(kPowerLine + i),
                 clanRun(g_rich_color.Red, 23, row->text("StatustextdescriptionID"), true), kClanLeft,
                 kPowerLineWidth);
    }
    powerPage().onTap(kPowerClose, CloseUI_JiaZu_Info_Power, {.enableTouch = true, .sound = playButtonSound});
    return root;
}

void UpdateUI_JiaZu_Info_Power() {}
void CloseUI_JiaZu_Info_Power() { powerPage().close(); }
void SetVisibleUI_JiaZu_Info_Power(bool shown) { powerPage().setVisible(shown); }
std::optional<bool> GetVisibleUI_JiaZu_Info_Power() { return powerPage().visible(); }

}  // namespace client
