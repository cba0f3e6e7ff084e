/*
 * Shows, hides and presses the transform button of the skill bar. A show sets the look up and
 * starts a timer that takes it down after the slot-2 skill's cooldown; a hide does the same at
 * once and cancels that timer. Both look the button up afresh, so a bar that is missing or rebuilt
 * in between is tolerated.
 */
#include "client/skills/SpecialSkill.h"

#include "client/effects/Animation.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillButtons.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"

namespace client {
namespace {

constexpr const char* kTransformAnimation = "Effect_Action/43279_start";
constexpr int kAnimationTag = 1;
const engine::Vec2 kAnimationPos{40, 37};
constexpr int kButtonZOrder = 5;

struct Special {
    bool requested = false;
    // The one pending hide: restarted by each show, cancelled by a hide.
    int hideTimer = 0;
};

Special& special() {
    static Special s;
    return s;
}

// Zero stands for no pending hide, so the id is cleared along with the timer.
void cancelHideTimer() {
    Timer_Delete(special().hideTimer);
    special().hideTimer = 0;
}

// Ends the afterimages and takes the animation off when it is on the button.
void endTransformLook(engine::Node* button) {
    engine::Node* animation = button ? button->getChildByTag(kAnimationTag) : nullptr;
    if (!animation) return;
    skillButtonHooks().stopAfterimages();
    animation->removeFromParent();
}

}  // namespace

void ShowSpecalSkill() {
    // Recorded before the checks, so the request counts even when there is no bar or no slot-2
    // skill.
    special().requested = true;
    engine::Node* button = skillBarWidget(kSpecialSkillButtonTag);
    const Actor_Skill_Data* slot2 = barSlotSkill(2);
    const DataRow* row = slot2 ? FindSkillByIDandLevel(slot2->nID, slot2->nLevel) : nullptr;
    if (!button || !row) return;
    // CoolDownTime is in milliseconds and the timer takes seconds: 15000 gives 15.
    const double seconds = static_cast<double>(row->integer("CoolDownTime")) / 1000;
    // A second show while the first still runs would otherwise stack two animations under one tag.
    if (engine::Node* old = button->getChildByTag(kAnimationTag)) old->removeFromParent();
    engine::Ref<engine::Node> animation = loadAnimation_Plus_s(
        kTransformAnimation, std::nullopt, std::nullopt, -1, {}, AnimationOwner(int64_t{1}));
    if (animation) {
        animation->setPosition(kAnimationPos);
        button->addChild(animation.get(), 0, kAnimationTag);
    }
    button->setLocalZOrder(kButtonZOrder);
    button->setVisible(true);
    skillButtonHooks().startAfterimages(seconds);
    cancelHideTimer();
    // The callback looks the button up again instead of capturing it, because the bar may have
    // gone by then. It leaves the request flag alone, so specalSkillShown stays true after the
    // time has run out.
    special().hideTimer = Timer_Create(
        [] {
            special().hideTimer = 0;
            skillButtonHooks().stopAfterimages();
            if (engine::Node* b = skillBarWidget(kSpecialSkillButtonTag)) {
                if (engine::Node* a = b->getChildByTag(kAnimationTag)) a->removeFromParent();
                b->setVisible(false);
            }
            return false;
        },
        seconds, 0, "变身技能");
}

void HideSpecalSkill() {
    special().requested = false;
    cancelHideTimer();
    engine::Node* button = skillBarWidget(kSpecialSkillButtonTag);
    if (!button) return;
    endTransformLook(button);
    button->setVisible(false);
}

void pressSpecialSkill(bool forAutoFight) {
    const Actor_Data* role = Player_GetPlayers();
    if (!role) return;
    if (role->Stun > 0) {
        pushMsg(kStunnedMsg);
        return;
    }
    engine::Node* button2 = skillBarWidget(kSkillButton2Tag);
    if (!button2 || !button2->isVisible()) return;
    const Actor_Skill_Data* slot2 = barSlotSkill(2);
    if (!slot2) return;
    // The level comes from slot 2 but the skill is the transform attack; what is sent is the row
    // key of that pair, not the skill id.
    const std::optional<int64_t> rowKey = FindSkillIndexByIDandLevel(kTransformSkill, slot2->nLevel);
    if (!rowKey) return;
    SkillButtonHooks& hooks = skillButtonHooks();
    hooks.showSkillArea(*rowKey);
    hooks.hideSkillArea();
    // Asked last, so a press refused for a stun, a hidden button or a missing row does not take
    // the guard.
    if (!takeSkillButtonGuard()) return;
    SendUseSkill(*rowKey);
    if (!forAutoFight) hooks.setUnFightMode();
}

// True means the button was up and was pressed, not that a cast went out: a stun or the guard can
// still stop it.
bool Can_Use_NuLongZhan() {
    engine::Node* button = skillBarWidget(kSpecialSkillButtonTag);
    if (!button || !button->isVisible()) return false;
    pressSpecialSkill(true);
    return true;
}

bool specalSkillShown() { return special().requested; }

void resetSpecialSkill() { special() = Special(); }

}  // namespace client
