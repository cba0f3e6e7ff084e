/*
 * Cuts the HUD down when the cross-server mode starts and puts it back when the mode ends.
 * Entering looks widgets up by tag under the head, skill-bar and quest-tracker roots, notes their
 * visibility in one static record and hides them. Leaving walks the same tag lists, reads that
 * record and empties it last. The record is filled by entering alone, so a leave without an enter
 * finds no saved visibility to put back. The duels reach both halves through the hook that
 * installCrossServerHud sets.
 */
#include "client/hud/CrossServerHud.h"

#include "about_quest.pb.h"
#include "client/duels/DuelScreens.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/hud/AutoFight.h"
#include "client/hud/ExpBar.h"
#include "client/hud/FunctionMenu.h"
#include "client/hud/HudTags.h"
#include "client/hud/IdleExp.h"
#include "client/hud/MainHud.h"
#include "client/quests/QuestCalls.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillCalls.h"
#include "client/world/GameScene.h"
#include "client/world/MapRules.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

// "主界面_主角头像": the activity-bar fold, function menu and VIP buttons; the help-call button;
// the bag, daily activity, market, treasure-hunt, preview, guide-event, boss-event and
// limited-event buttons; the PK-mode button; the portrait holder with its portrait and badge;
// the fight-value panel with its touch layer.
constexpr int kHeadFirst[] = {41663, 12397, 3556};
constexpr int kHeadSecond[] = {30573, 9427, 43775, 24465, 62325, 46902, 53982, 31301};
constexpr int kFightPanel = 62831, kFightTouch = 101;
// "主界面_技能": the first attack button and the auto-fight button.
constexpr int kSkillBarTags[] = {6566, 26092};
// "任务04": the widget the mode shows and moves up.
constexpr int kTrackerWidget = 22808;
constexpr float kTrackerLift = 3000;
constexpr int kPeaceMode = 0;

CrossServerSaved& saved() {
    static CrossServerSaved s;
    return s;
}

// A missing root gives null here and a missing parent gives null in child, so lookups can be
// chained without a test at each step.
engine::Node* under(engine::Node* root, int tag) {
    return root ? FindWidByTag(root, tag) : nullptr;
}
engine::Node* child(engine::Node* parent, int tag) {
    return parent ? parent->getChildByTag(tag) : nullptr;
}

// A null node or one that is not a Widget fails the cast and is passed over.
void setTouch(engine::Node* node, bool on) {
    if (auto* w = dynamic_cast<engine::Widget*>(node)) w->setTouchEnabled(on);
}

// A widget that is not found leaves no entry, so restore skips its tag later. Running this twice
// before the record is emptied would save the hidden state over the real one, hence one enter per
// leave.
void saveAndHide(engine::Node* root, int tag) {
    engine::Node* n = under(root, tag);
    if (!n) return;
    saved().visible[tag] = n->isVisible();
    n->setVisible(false);
}
// Puts back the saved value rather than showing the widget: one that was hidden before the mode
// stays hidden.
void restore(engine::Node* root, int tag) {
    engine::Node* n = under(root, tag);
    auto it = saved().visible.find(tag);
    if (n && it != saved().visible.end()) n->setVisible(it->second);
}

engine::Node* portrait(engine::Node* head) {
    return child(under(head, hudtag::kPortraitHolder), hudtag::kPortrait);
}

}  // namespace

const CrossServerSaved& crossServerSaved() { return saved(); }

void crossServerHudEnter() {
    if (get_Menu_State()) g_Btn_12397_Click();
    engine::Node* head = getPlayerHeadNode();
    for (int tag : kHeadFirst) saveAndHide(head, tag);
    netData::stQueryChangePKMode peace;
    peace.set_pkmode(kPeaceMode);
    send_msg(make_cmd(9, 33), peace);
    saveAndHide(head, hudtag::kClanHelp);
    setTouch(under(head, hudtag::kClanHelp), false);
    for (int tag : kHeadSecond) saveAndHide(head, tag);
    if (engine::Node* holder = under(head, hudtag::kPortraitHolder))
        saved().portraitHolder = holder->isVisible();
    engine::Node* face = portrait(head);
    setTouch(face, false);
    if (engine::Node* badge = child(face, hudtag::kPortraitDot)) badge->setVisible(false);
    setTouch(child(under(head, kFightPanel), kFightTouch), false);
    engine::Node* bar = Get_MainSkill_MainNode();
    for (int tag : kSkillBarTags) saveAndHide(bar, tag);
    g_showDreamlandIcon(false);
    g_showPetPraIcon(false);
    if (engine::Node* w = under(g_getMissionMainNode(), kTrackerWidget)) {
        w->setVisible(true);
        // The y is saved before the lift, so 200 is kept while the widget moves to 3200. Leaving
        // sets the saved y instead of subtracting the lift.
        saved().trackerY = w->getPositionY();
        w->setPositionY(w->getPositionY() + kTrackerLift);
    }
    // The bar and the tracker widget have no saved visibility; entering and leaving set them to
    // fixed values.
    if (engine::Node* exp = getExpNode()) exp->setVisible(false);
    CloseUI_BubblePoint();
    if (GetIsAutoFight()) AutoFight();
}

void crossServerHudLeave() {
    engine::Node* head = getPlayerHeadNode();
    for (int tag : kHeadFirst) restore(head, tag);
    setTouch(under(head, hudtag::kPkMode), true);
    restore(head, hudtag::kClanHelp);
    setTouch(under(head, hudtag::kClanHelp), true);
    for (int tag : kHeadSecond) restore(head, tag);
    engine::Node* face = portrait(head);
    setTouch(face, true);
    if (engine::Node* badge = child(face, hudtag::kPortraitDot); badge && saved().portraitHolder)
        badge->setVisible(*saved().portraitHolder);
    setTouch(child(under(head, kFightPanel), kFightTouch), true);
    engine::Node* bar = Get_MainSkill_MainNode();
    for (int tag : kSkillBarTags) restore(bar, tag);
    if (engine::Node* w = under(g_getMissionMainNode(), kTrackerWidget)) {
        w->setVisible(false);
        if (saved().trackerY) w->setPositionY(*saved().trackerY);
    }
    if (engine::Node* exp = getExpNode()) exp->setVisible(true);
    // Entering closes the bubble on any map, but it is pushed again only when the current map is
    // the idle-experience city.
    if (GameScene_GetNowMapID() == kIdleExpCityMap) PushUI(UI_BubblePoint());
    // Must stay last, because the restores, the badge and the tracker above read the record.
    saved() = CrossServerSaved();
}

void installCrossServerHud() {
    spanServiceHudHook() = [](bool entering) {
        if (entering)
            crossServerHudEnter();
        else
            crossServerHudLeave();
    };
}

// Forgets the record without touching a widget, so hidden buttons are not shown again by this.
void resetCrossServerHud() { saved() = CrossServerSaved(); }

}  // namespace client
