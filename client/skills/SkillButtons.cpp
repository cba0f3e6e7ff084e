/*
 * Binds touches to the buttons outside the weapon slots and supplies what their handlers share:
 * the lookup on the bar, the zoom, the guard and the skill of a slot. Binding works on the root
 * passed in, while later lookups go through the bar's current node and yield null without one.
 * registerSkillButtons makes these parts known to the module list, the timer and the state resets.
 */
#include "client/skills/SkillButtons.h"

#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/skills/ActiveWeapon.h"
#include "client/skills/AutoFightButton.h"
#include "client/skills/BondSkill.h"
#include "client/skills/Breakthrough.h"
#include "client/skills/QuickSwitch.h"
#include "client/skills/SkillBar.h"
#include "client/skills/SkillBarPanel.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillOverview.h"
#include "client/skills/SkillTable.h"
#include "client/skills/SkillUpgradeDialog.h"
#include "client/skills/SkillWorldHooks.h"
#include "client/skills/SpecialSkill.h"
#include "client/world/Actors.h"
#include "client/world/ValueMsg.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr float kZoomDown = 1.2f;
constexpr double kGuardSeconds = 0.1;

// Every touch phase of the widget with the tag reaches the handler.
void onEveryPhase(engine::Node* root, int tag, std::function<void(int phase)> handler) {
    // A missing tag, or a node that is not a Widget, is skipped without a message, so a layout may
    // lack a button.
    auto* widget = dynamic_cast<engine::Widget*>(FindWidByTag(root, tag));
    if (!widget) return;
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(
        [handler = std::move(handler)](engine::Widget*, int phase) { handler(phase); });
}

}  // namespace

SkillButtonHooks& skillButtonHooks() {
    // Built on first use, so the installer and the callers share one set of hooks whichever of
    // them comes first.
    static SkillButtonHooks hooks;
    return hooks;
}

engine::Node* skillBarWidget(int tag) {
    engine::Node* root = getMainSkillNode();
    return root ? FindWidByTag(root, tag) : nullptr;
}

void skillButtonZoom(engine::Node* widget, int phase) {
    if (!widget) return;
    ChangeAnchor(widget, 0.5f, 0.5f);
    if (phase == kButtonPressed) widget->setScale(kZoomDown);
    if (phase == kButtonReleased || phase == kButtonCancelled) widget->setScale(1);
}

// The flag is shared by all callers: after one button takes it, a press on another 0.05 s later is
// refused too. Call it last before acting, since taking it blocks the others even if nothing is
// cast.
bool takeSkillButtonGuard() {
    if (!CanUseSkillNow) return false;
    CanUseSkillNow = false;
    Timer_Create([] { CanUseSkillNow = true; }, kGuardSeconds, 0, "CanUseSkillNow");
    return true;
}

const Actor_Skill_Data* barSlotSkill(int slot) {
    const Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return nullptr;
    const Actor_Skill_Data* found = nullptr;
    for (const Actor_Skill_Data& s : role->Attribute->Skill) {
        // Level matters as well as id, because both the skill row and the stage row are looked up
        // by the pair.
        const DataRow* row = FindSkillByIDandLevel(s.nID, s.nLevel);
        if (!row || row->integer("Weaponlimitation") != GetNowWeapon() ||
            row->integer("IsSkillAssault") != 1 || row->integer("skillBelong") == kBondSkillBelong) {
            continue;
        }
        const DataRow* stage = FindSkillLearnByIDandLevel(s.nID, s.nLevel);
        // The loop runs on after a match, so a later skill with the same Order replaces an earlier
        // one. A skill without a stage row fits no slot.
        if (stage && stage->integer("Order") == slot) found = &s;
    }
    return found;
}

void bindSkillBarButtons(engine::Node* root) {
    if (!root) return;
    // The bond button receives press, move and cancel as well; the two below act on release alone,
    // so a cancelled touch does nothing there.
    onEveryPhase(root, kBondSkillButtonTag, pressBondSkill);
    onEveryPhase(root, kSpecialSkillButtonTag, [](int phase) {
        if (phase == kButtonReleased) pressSpecialSkill();
    });
    onEveryPhase(root, kAutoFightButtonTag, [](int phase) {
        if (phase == kButtonReleased) pressAutoFightButton();
    });
    bindSkillBarPanel(root, onEveryPhase);
}

void registerSkillButtons() {
    addModules("skills", [] {
        defineModule("src/Main/gameLogic/Skills/MainSkillLayer", [] {
            registerSkillBarPanel();
            requireSkillGrowthModules();
        });
    });
    registerBreakthrough();
    registerSkillOverview();
    setFrameRateReader(ShowFps);
    installSkillBarCasting();
    registerSkillGrowth();
    registerQuickSwitch();
    registerSkillUpgrade();
    installSkillWorldHooks();
    addStateReset("skill buttons", [] {
        resetSpecialSkill();
        resetSkillBarPanel();
    });
    addStateReset("skill breakthrough", resetBreakthrough);
}

}  // namespace client
