/*
 * Draws and runs the four skill slots and the weapon-switch button. rebuildSlots picks the active
 * weapon's skills from the tables and keeps them as indices into the role's skill list;
 * UpdateUI_Main_Skill draws each slot from there, and a 0.2-s timer counts down the cooldowns that
 * drawing and presses read. Presses run through pressWith, whose checks stand in a fixed order and
 * which casts on the release only. One Bar holds the slots, wipe records, new-skill marks and the
 * prologue's pointer. The last part keeps the touched NPC, a state of its own.
 */
#include "client/skills/SkillBar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "client/effects/Animation.h"
#include "client/effects/CooldownWipe.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/kit/ListViewPlus.h"
#include "client/kit/SysMsg.h"
#include "client/skills/ActiveWeapon.h"
#include "client/skills/AutoFightButton.h"
#include "client/skills/SkillButtons.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillTable.h"
#include "client/skills/WeaponChange.h"
#include "client/story/StoryCalls.h"
#include "client/world/Actors.h"
#include "client/world/GameScene.h"
#include "client/world/TapInput.h"
#include "client/world/ValueMsg.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";
constexpr const char* kLayout = "主界面_技能";

constexpr int kSlots = 4;
// Index 0 is a filler here and in the other arrays of kSlots + 1, so that slot numbers 1 to 4
// index them directly.
constexpr std::array<int, kSlots + 1> kSlotButtons = {0, kSkillButton1Tag, kSkillButton2Tag,
                                                      kSkillButton3Tag, kSkillButton4Tag};
// What an empty slot's press says (380128), slots 2 to 4.
constexpr std::array<const char*, kSlots + 1> kEmptySlotTexts = {
    "", "", "该技能9级开启", "该技能11级开启", "该技能18级开启"};
constexpr std::array<const char*, kSlots + 1> kPlaceholderPictures = {
    "", "", "res/img/skill_icon/19310.png", "res/img/skill_icon/19311.png",
    "res/img/skill_icon/19312.png"};
constexpr const char* kSwordSlotPicture = "res/UIEditor/zerarurezudare/mainUI/_0022_";
constexpr const char* kStaffSlotPicture = "res/UIEditor/zerarurezudare/mainUI/_0023_";
constexpr const char* kLockPicture = "res/img/skill_icon/lock.png";
constexpr const char* kSwordSwitchPicture = "res/img/skill_icon/13904.png";
constexpr const char* kStaffSwitchPicture = "res/img/skill_icon/13902.png";
constexpr const char* kNewSkillRing = "Effect_Action/round_02";
constexpr float kNewSkillRingX = 39;
constexpr float kNewSkillRingY = 38;
constexpr const char* kPointerPicture = "res/UIEditor/zerarurezudare/logo/shuimo/lianxu.png";
constexpr int kPointerOrder = 99;
constexpr int kLastPointerScene = 5;

constexpr int kEmptySlotMsg = 380128;

constexpr double kCountdownInterval = 0.2;
constexpr double kGuardTime = 0.1;
constexpr float kHiddenY = 9999;
constexpr float kPressedScale = 1.2f;

// The side panel's boss list.
constexpr int kBossListTag = 53632;
// The bag button and three menu buttons, hidden at creation.
constexpr std::array<int, 4> kHiddenAtCreation = {15480, 20, 21, 16};

// The cooldown a slot's wipe was last started for (ms).
struct SlotRecord {
    // Counted down in step with the skill's own leftMs, so equal values mean that the wipe on the
    // button still fits.
    int64_t left = 0;
    int64_t all = 0;
};

struct Bar {
    // Slot number to index in the role's skill list; a slot without a skill has no entry.
    SkillBarSlots slots;
    // The weapon the slots were built for; 0 forces the next refresh to rebuild.
    int builtWeapon = 0;
    std::array<SlotRecord, kSlots + 1> records{};
    // New-skill marks: [0] the sword's (Jian), [1] the staff's (Zhang), by slot.
    std::array<std::array<bool, kSlots + 1>, 2> marks{};
    // The clock at the last countdown tick, from which the next one measures the time passed.
    double lastTick = 0;
    // The prologue pointer.
    engine::NodeHandle pointer;
    // The highest step shown so far; g_AddSkillTips ignores that step and lower ones.
    int pointerStep = 0;
    int pointerTimer = 0;
    double pointerPhase = 0;
    // The prologue's order: slot 2 counts only after slot 1 was released, and slot 3 only after
    // both.
    bool firstSkillPressed = false;
    bool secondSkillPressed = false;
    // A node the world's tests stand in for the root.
    engine::NodeHandle standIn;
};

Bar& bar() {
    static Bar b;
    return b;
}

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .namedLookups = true});
    return slot;
}

// The opened page comes first; the node given to setMainSkillNode is used only while the page is
// not open.
engine::Node* barRoot() {
    if (page().isOpen()) return page().root();
    return bar().standIn.get();
}

// Null without a bar as well as without the widget, so callers need one test for both.
engine::Node* widget(int tag) {
    engine::Node* root = barRoot();
    return root ? FindWidByTag(root, tag, kLayout) : nullptr;
}

Actor_Attribute* roleAttribute() {
    Actor_Data* role = Player_GetPlayers();
    return role ? role->Attribute.get() : nullptr;
}

// The picture of a button: the normal image of a button, the image of an image widget; a
// picture it shows already is left as it is.
void setPicture(engine::Node* node, const std::string& path) {
    if (auto* button = dynamic_cast<engine::Button*>(node)) {
        if (button->getNormalFile() != path) button->loadTextureNormal(path);
    } else if (auto* image = dynamic_cast<engine::ImageView*>(node)) {
        if (image->getFile() != path) image->loadTexture(path);
    }
}

void addLock(engine::Node* node) {
    // The child with this tag is itself the record that the slot is locked; a second call adds
    // nothing.
    if (!node || node->getChildByTag(kSlotLockTag)) return;
    // Without its picture the lock is an empty sprite, so that the slot still counts as locked.
    engine::Ref<engine::Sprite> lock = getSprite(kLockPicture);
    if (!lock) lock = engine::Sprite::create();
    lock->setAnchorPoint({0, 0});
    lock->setPosition(0, 0);
    lock->setTag(kSlotLockTag);
    node->addChild(lock.get());
}

void removeLock(engine::Node* node) {
    if (node && node->getChildByTag(kSlotLockTag)) node->removeChildByTag(kSlotLockTag);
}

void removeRing(engine::Node* node) {
    if (node && node->getChildByTag(kNewSkillRingTag)) node->removeChildByTag(kNewSkillRingTag);
}

// Every weapon value other than the staff's falls into row 0, so the index stays in range.
int markRow(int weapon) { return weapon == kWeaponStaff ? 1 : 0; }

// The weapon-switch button: the weapon's picture once the switch is open (always in the story
// instance), the staff's with the lock below its level.
void drawSwitchButton() {
    engine::Node* button = widget(kWeaponSwitchButtonTag);
    if (!button) return;
    // Both pictures differ by the weapon in hand, so this is drawn at each refresh, not only when
    // the slots are rebuilt.
    if (IsInJuQingFuBen() || weaponSwitchUnlocked()) {
        removeLock(button);
        setPicture(button, WeaponType == kWeaponStaff ? kStaffSwitchPicture : kSwordSwitchPicture);
    } else {
        setPicture(button, kStaffSwitchPicture);
        addLock(button);
    }
}

// Rebuilds the slots for the active weapon; false when a bar skill has no stage row (the
// refresh then ends there, keeping the slots found so far).
bool rebuildSlots(const Actor_Attribute& role) {
    Bar& b = bar();
    // Set before the loop, so a rebuild that ends early counts as done: the next unforced refresh
    // draws the slots found so far instead of trying again.
    b.builtWeapon = WeaponType;
    b.slots = SkillBarSlots();
    for (size_t i = 0; i < role.Skill.size(); ++i) {
        const Actor_Skill_Data& skill = role.Skill[i];
        const DataRow* row = FindSkillByIDandLevel(skill.nID, skill.nLevel);
        // A skill without a skill row is passed over and the loop goes on, unlike the missing
        // stage row below, which ends it.
        if (!row) continue;
        // Three conditions for the bar: the skill is for the active weapon, is marked with
        // IsSkillAssault 1, and is no bond skill.
        if (row->integer("Weaponlimitation") != WeaponType || row->integer("IsSkillAssault") != 1 ||
            row->integer("skillBelong") == kBondSkillBelong) {
            continue;
        }
        const DataRow* stage = FindSkillLearnByIDandLevel(skill.nID, skill.nLevel);
        if (!stage) {
            engine::logWarn(kTag, "skill ", skill.nID, " level ", skill.nLevel,
                            " has no stage row in ", kSkillLearnTable,
                            "; the skill bar stops drawing there");
            return false;
        }
        const int64_t order = stage->integer("Order");
        if (order < 1 || order > kSlots) {
            engine::logWarn(kTag, "skill ", skill.nID, " level ", skill.nLevel, " has Order ",
                            order, "; no bar slot");
            continue;
        }
        // An index, not a pointer, since learning a skill appends to the list and may move its
        // elements. If two skills share an Order, the later one in the list takes the slot.
        b.slots[static_cast<int>(order)] = i;
    }
    return true;
}

void drawEmptySlot(int slot, engine::Node* button) {
    FUN_Shader_Close(button);
    // The lock also tells that the placeholder is drawn already, so repeated refreshes leave the
    // slot alone. Slot 1 gets the lock but keeps its picture, having no placeholder.
    if (!button->getChildByTag(kSlotLockTag)) {
        addLock(button);
        if (slot > 1) setPicture(button, kPlaceholderPictures[slot]);
    }
    button->setVisible(true);
    removeRing(button);
}

// Takes the skill by mutable reference because a group cooldown is turned into the skill's own
// while drawing.
void drawFilledSlot(int slot, engine::Node* button, Actor_Skill_Data& skill) {
    Bar& b = bar();
    removeLock(button);
    button->setVisible(true);
    if (b.marks[markRow(WeaponType)][slot]) {
        // One ring is enough: without this test each refresh during the mark would add another on
        // top.
        if (!button->getChildByTag(kNewSkillRingTag)) {
            engine::Ref<engine::Layout> ring = loadAnimation_Plus(
                kNewSkillRing, std::nullopt, std::nullopt, -1.0, {}, AnimationOwner(int64_t{1}));
            if (ring) {
                ring->setPosition(kNewSkillRingX, kNewSkillRingY);
                ring->setTag(kNewSkillRingTag);
                button->addChild(ring.get());
            }
        }
    } else {
        removeRing(button);
    }
    // The picture follows from weapon and slot alone, not from the skill: slot 2 with the sword
    // ends in "_0022_2.png".
    setPicture(button,
               std::string(WeaponType == kWeaponStaff ? kStaffSlotPicture : kSwordSlotPicture) +
                   std::to_string(slot) + ".png");

    const DataRow* row = FindSkillByIDandLevel(skill.nID, skill.nLevel);
    const int64_t period = row ? row->integer("CoolDownTime") : 0;
    SlotRecord& record = b.records[slot];
    if (skill.leftMs > 0) {
        // A wipe is started only when the cooldown is not the recorded one. countDown takes the
        // same step off both, so 5000 and 5000 become 4800 and 4800 and the wipe runs on; a value
        // set from elsewhere differs and restarts it.
        if (skill.leftMs != record.left || period != record.all) {
            // Slot 1 never gets a wipe, though its record is kept like the others.
            if (slot > 1) {
                const double left = static_cast<double>(skill.leftMs) / 1000.0;
                if (skill.CDType == 1) {
                    // A group cooldown shows as a full wipe and counts as the skill's own from now.
                    skill.CDType = 0;
                    // Passing the time left as the full length starts the wipe full: 1000 ms on a
                    // skill with a period of 8000 shows as 1 of 1, not 1 of 8.
                    FUN_Shader_CD(button, left, left);
                } else {
                    FUN_Shader_CD(button, left, static_cast<double>(period) / 1000.0);
                }
            }
            record = {skill.leftMs, period};
        }
    } else {
        FUN_Shader_Close(button);
        // With a zero record the next cooldown differs from it and starts its wipe, even when it
        // is as long as the last one.
        record = {};
    }
}

// The 0.2-s countdown of the skills' cooldowns, the slot records and the switch cooldown.
bool countDown() {
    Bar& b = bar();
    const double now = engine::nowSeconds();
    // The time measured, not the nominal 0.2 s, is taken off, so late ticks do not stretch the
    // cooldowns.
    const double dt = now - b.lastTick;
    b.lastTick = now;
    // Rounded to whole milliseconds: 0.2134 s takes off 213.
    const auto step = static_cast<int64_t>(std::llround(dt * 1000.0));
    if (Actor_Attribute* role = roleAttribute()) {
        for (Actor_Skill_Data& s : role->Skill)
            s.leftMs = s.leftMs > 0 ? std::max<int64_t>(0, s.leftMs - step) : 0;
    }
    // This may go below 0 for one tick. That does no harm, because leftMs is 0 by then and drawing
    // clears the record.
    for (SlotRecord& r : b.records) r.left = r.left > 0 ? r.left - step : 0;
    if (WeaponChangeCD > 0) {
        WeaponChangeCD -= dt;
        // The clamp to exactly 0 matters: the quick-switch panel compares the value with 0 to
        // choose between shine and sweep.
        if (WeaponChangeCD < 0) WeaponChangeCD = 0;
    }
    return true;
}

// Returning false makes it a one-shot. It is a timer of its own and not one of the page's, so the
// guard opens again even if the bar closes meanwhile.
void releaseGuardLater() {
    Timer_Create(
        [](double) {
            CanUseSkillNow = true;
            return false;
        },
        kGuardTime, 0.0, "技能按钮锁");
}

void bindSkillButton(int slot) {
    auto* button = dynamic_cast<engine::Widget*>(widget(kSlotButtons[slot]));
    if (!button) {
        engine::logError(kTag, "layout \"", kLayout, "\" has no skill button ", kSlotButtons[slot]);
        return;
    }
    button->setTouchEnabled(true);
    // The slot is captured by value, since the listener outlives this call; every phase is passed
    // on and sorted out in pressWith.
    button->addTouchEventListener(
        [slot](engine::Widget*, int phase) { pressSkillButton(slot, phase); });
}

void bindWeaponButtons() {
    if (auto* button = dynamic_cast<engine::Widget*>(widget(kWeaponSwitchButtonTag))) {
        button->setTouchEnabled(true);
        button->addTouchEventListener([](engine::Widget*, int phase) { pressWeaponSwitch(phase); });
    }
    // These buttons belong to a separate screen, which must therefore be pushed before this runs.
    // A missing button is logged and the other one is still bound.
    engine::Node* change = Get_UI_Main_WeaponChange();
    for (int tag : {kWeaponWidgetButtonTag, kWeaponWidgetButtonVisibleTag}) {
        auto* button =
            change ? dynamic_cast<engine::Widget*>(FindWidByTagEx(change, tag)) : nullptr;
        if (!button) {
            engine::logError(kTag, "the weapon-change widget has no button ", tag);
            continue;
        }
        button->setTouchEnabled(true);
        button->addTouchEventListener([tag](engine::Widget* sender, int phase) {
            pressWeaponWidgetButton(tag, phase, sender);
        });
    }
}

// The body of each press, real or simulated. zoomed is apart from the slot's own button so that a
// caller can cast without the zoom by passing null.
void pressWith(int slot, int phase, engine::Node* zoomed) {
    if (slot < 1 || slot > kSlots || !barRoot()) return;
    Actor_Data* role = Player_GetPlayers();
    if (!role || !role->Attribute) return;
    engine::Node* button = widget(kSlotButtons[slot]);

    // 1. An empty slot: buttons 2 to 4 say at which level it opens; slot 1 ignores the press.
    if (!skillOfSlot(slot)) {
        // Said on the touch only, so that one press, with its moves and release, gives one
        // message.
        if (slot > 1 && phase == 0) pushMsg(kEmptySlotMsg, std::string(kEmptySlotTexts[slot]));
        return;
    }
    // Zoomed before the refusals below, so that the release shrinks the button again even if the
    // role was stunned while it was held.
    if (slot > 1) skill_btn_Zoom(zoomed, phase);
    // 2. 3. Stunned, or the button hidden.
    if (role->Stun > 0) {
        pushMsg(kStunnedMsg);
        return;
    }
    if (!button || !button->isVisible()) return;
    // 4. The new-skill ring goes at the first touch.
    if (slot > 1 && button->getChildByTag(kNewSkillRingTag)) {
        // The mark has to go together with the ring, or the next refresh would put the ring back.
        removeRing(button);
        bar().marks[markRow(WeaponType)][slot] = false;
    }
    // 5.
    const Actor_Skill_Data* skill = skillOfSlot(slot);
    // The key is found here and used for both the ground marker and the cast. The skill's pointer
    // can be null in spite of the first check, hence the second test.
    const std::optional<int64_t> rowKey =
        skill ? FindSkillIndexByIDandLevel(skill->nID, skill->nLevel) : std::nullopt;
    if (!rowKey) {
        engine::logWarn(kTag, "skill bar slot ", slot, ": skill ", skill ? skill->nID : 0,
                        " level ", skill ? skill->nLevel : 0, " has no skill row; nothing cast");
        return;
    }
    // 6. The prologue's steps, the ground marker; only the release goes on.
    Bar& b = bar();
    if (IsInJuQingFuBen()) {
        // Slot 1 counts on its release, slots 2 and 3 in any phase once the earlier slots have
        // been pressed.
        if (slot == 1 && phase == 2) {
            b.firstSkillPressed = true;
            g_AddSkillTips(2);
        } else if (slot == 2 && b.firstSkillPressed) {
            b.secondSkillPressed = true;
            g_AddSkillTips(3);
        } else if (slot == 3 && b.firstSkillPressed && b.secondSkillPressed) {
            g_RemoveSkillTips();
        }
    }
    SkillBarHooks& hooks = skillBarHooks();
    // Shown at each phase, so the marker follows a held button; phase 3, a touch that was
    // cancelled, hides it again and ends at the phase test below.
    if (hooks.showSkillArea) hooks.showSkillArea(*rowKey);
    if (phase == 3 && hooks.hideSkillArea) hooks.hideSkillArea();
    // Slots 3 and 4 drop an aimed cast in every phase, slot 1 only on its release, and slot 2
    // leaves it alone.
    if (slot >= 3 && hooks.cancelAimedCast) hooks.cancelAimedCast();
    if (phase != 2) return;
    // 7.
    if (hooks.hideSkillArea) hooks.hideSkillArea();
    if (slot == 1 && hooks.cancelAimedCast) hooks.cancelAimedCast();
    // 8. 9. The guard is taken before the cooldown test.
    if (!CanUseSkillNow) return;
    CanUseSkillNow = false;
    releaseGuardLater();
    // Looked up again because the hooks have run since, and they may have changed the list.
    skill = skillOfSlot(slot);
    // leftMs moves in ticks of about 0.2 s, so a slot can refuse for up to a tick after its
    // cooldown has really run out.
    if (!skill || skill->leftMs != 0) return;
    // 10.
    SendUseSkill(*rowKey);
    setUnFightMode();
}

// The swaying timer is not deleted here; it finds the handle empty at its next tick and ends
// itself.
void removePointer() {
    Bar& b = bar();
    if (engine::Node* p = b.pointer.get()) p->removeFromParent();
    b.pointer = engine::NodeHandle();
}

}  // namespace

bool CanUseSkillNow = true;

engine::Node* getMainSkillNode() { return barRoot(); }
engine::Node* Get_MainSkill_MainNode() { return barRoot(); }
engine::Node* Get_UI_Main_Skill() { return barRoot(); }
void setMainSkillNode(engine::Node* root) { bar().standIn = engine::NodeHandle(root); }

// Refuses while any root answers, a node from setMainSkillNode included.
engine::Node* UI_Main_Skill() {
    if (barRoot()) return nullptr;
    // Has to precede bindWeaponButtons, which looks up its two buttons on this screen.
    PushUI(UI_Main_WeaponChange());
    if (!page().open("no skill bar")) return nullptr;
    for (int slot = 1; slot <= kSlots; ++slot) bindSkillButton(slot);
    bindWeaponButtons();
    // The bond-skill, transform and auto-fight buttons, the side panel and the function menu
    // (whose toggle the panel folds) belong to the buttons' module.
    bindSkillBarButtons(page().root());
    // Target swipes and the aim pads of slots 3 and 4 belong to casting.
    bindTargetSwipe(widget(kSkillBarSkillsTag));
    if (engine::Node* pad = widget(kAimPad3Tag)) bindAimPad(pad, kAimPad3Tag);
    if (engine::Node* pad = widget(kAimPad4Tag)) bindAimPad(pad, kAimPad4Tag);
    // Last, when all listeners are bound, as it starts the countdown and sets the first
    // visibility.
    InitUI_Main_Skill();
    return page().root();
}

void InitUI_Main_Skill() {
    if (!page().isOpen()) return;
    Change_JB_Skill();
    for (int tag : kHiddenAtCreation) {
        if (engine::Node* w = widget(tag)) w->setVisible(false);
    }
    // Set before the timer starts. Left at 0, the first tick would take the whole clock reading
    // off every cooldown and end them all at once.
    bar().lastTick = engine::nowSeconds();
    page().timer([](double) { return countDown(); }, kCountdownInterval, std::nullopt,
                 "技能冷却倒计时");
    bindWeaponChangeReply();
    UpdateAutoFightBtn();
}

void UpdateUI_Main_Skill(bool force) {
    if (!barRoot()) return;
    Actor_Attribute* role = roleAttribute();
    if (!role) return;
    Bar& b = bar();
    // A change of weapon rebuilds by itself. A list changed under the same weapon needs force, or
    // builtWeapon set to 0 as LearnNewSkill_UI_Main_Skill does.
    if (force || b.builtWeapon != WeaponType) {
        // A rebuild that ended early draws nothing in this call; the buttons keep their last look.
        if (!rebuildSlots(*role)) return;
    }
    drawSwitchButton();
    for (int slot = 1; slot <= kSlots; ++slot) {
        engine::Node* button = widget(kSlotButtons[slot]);
        if (!button) continue;
        if (Actor_Skill_Data* skill = skillOfSlot(slot)) {
            drawFilledSlot(slot, button, *skill);
        } else {
            drawEmptySlot(slot, button);
        }
    }
}

void CloseUI_Main_Skill() {
    // Done while the page is open, since the widget lookup needs its root.
    if (auto* list = dynamic_cast<engine::Widget*>(widget(kBossListTag))) Cls_MMR_ListView(list);
    removePointer();
    page().close();
}

void SetVisibleUI_Main_Skill(bool visible) {
    engine::Node* root = barRoot();
    if (!root) return;
    root->setVisible(visible);
    // Hiding also moves the root away to y 9999, and showing puts it back at 0, so any other
    // height set on the root is lost.
    root->setPositionY(visible ? 0 : kHiddenY);
}
void SetVisibleUI_Main_Skill_EX(bool visible) {
    if (!barRoot()) return;
    SetVisibleUI_Main_Skill(visible);
    SetVisibleUI_Main_Skill_FuBen(visible);
}
void SetVisibleUI_Main_Skill_FuBen(bool) {}
void SetVisibleUI_Main_Skill_Level(bool) {}
std::optional<bool> GetVisibleUI_Main_Skill() {
    engine::Node* root = barRoot();
    // No value means that no bar exists, which is not the same as a hidden bar's false.
    if (!root) return std::nullopt;
    return root->isVisible();
}

const SkillBarSlots& GetShowSkilList() { return bar().slots; }

Actor_Skill_Data* skillOfSlot(int slot) {
    const SkillBarSlots& slots = bar().slots;
    auto it = slots.find(slot);
    if (it == slots.end()) return nullptr;
    Actor_Attribute* role = roleAttribute();
    // The list may have become shorter since the slots were built, so the index is checked at each
    // use. Do not keep the returned pointer across an append to the list.
    if (!role || it->second >= role->Skill.size()) return nullptr;
    return &role->Skill[it->second];
}

void LearnNewSkill_UI_Main_Skill(int64_t skillId, int64_t level, int64_t belong) {
    // Comes before the role test, so the slots are rebuilt at the next refresh even when there is
    // no role yet.
    bar().builtWeapon = 0;
    Actor_Attribute* role = roleAttribute();
    if (!role) return;
    bool found = false;
    for (Actor_Skill_Data& s : role->Skill) {
        // A skill the role has already is raised in place and its grade progress starts again from
        // 0; an unknown one is appended, with its other fields at their defaults.
        if (s.nID != skillId) continue;
        s.nLevel = level;
        s.nSkillGradeLevel = 0;
        s.nSkillGradevalue = 0;
        found = true;
    }
    if (!found) {
        CloseUI_Skill_LVUP();
        role->Skill.push_back(
            Actor_Skill_Data{.nID = skillId, .nLevel = level, .nSkillBelong = belong});
    }
    UpdateUI_Main_Skill();
}

void pressSkillButton(int slot, int phase) {
    // The range is tested here because the array is indexed before pressWith makes its own check.
    pressWith(slot, phase, slot >= 1 && slot <= kSlots ? widget(kSlotButtons[slot]) : nullptr);
}

// Only the release is simulated, which is the phase that casts; all checks of a real press still
// apply.
void g_SimulateUseSkill(int n) { pressSkillButton(n, 2); }
void g_click_6566() { pressSkillButton(1, 2); }
void g_click_45620() { pressSkillButton(3, 2); }
void Use_HUOSHESHU_SINGLE() { pressWith(2, 2, nullptr); }

void skill_btn_Zoom(engine::Node* node, int phase) {
    if (!node) return;
    // Scaling works around the anchor, so it is moved to the centre first. Every phase but the
    // touch, a move included, sets the scale back to 1.
    ChangeAnchor(node, 0.5f, 0.5f);
    node->setScale(phase == 0 ? kPressedScale : 1.0f);
}

void g_AddSkillTips(int n) {
    Bar& b = bar();
    // Steps only go forward: once step 2 was shown, a call with 1 or 2 changes nothing, so
    // repeated presses do not bring an old pointer back.
    if (!IsInJuQingFuBen() || n <= b.pointerStep || returnLocalStep() > kLastPointerScene) return;
    b.pointerStep = n;
    removePointer();
    int tag = 0;
    float y = 0;
    switch (n) {
        case 1: tag = kSkillButton1Tag, y = 50; break;
        case 2: tag = kSkillButton2Tag, y = 40; break;
        case 3: tag = kSkillButton3Tag, y = 40; break;
        default: return;
    }
    engine::Node* button = widget(tag);
    if (!button) return;
    engine::Ref<engine::Sprite> pointer = getSprite(kPointerPicture);
    // Without its picture an empty sprite takes the place, and the handle and the timer work as
    // usual.
    if (!pointer) pointer = engine::Sprite::create();
    pointer->setAnchorPoint({1, 0.5f});
    pointer->setPosition(-10, y);
    button->addChild(pointer.get(), kPointerOrder);
    b.pointer = engine::NodeHandle(pointer.get());
    // The timer of the previous step goes first; otherwise it would find the new pointer through
    // the shared handle and sway it at double speed.
    Timer_Delete(b.pointerTimer);
    b.pointerPhase = 0;
    b.pointerTimer = Timer_Create(
        [](double dt) {
            Bar& state = bar();
            engine::Node* p = state.pointer.get();
            // Ends the timer once the pointer has been removed, either through the handle or from
            // its parent.
            if (!p || !p->getParent()) return false;
            state.pointerPhase += 5 * dt;
            // Sways between x -20 and 0 around the starting -10; at 5 radians a second one swing
            // takes about 1.26 s.
            p->setPositionX(static_cast<float>(-10 + 10 * std::sin(state.pointerPhase)));
            return true;
        },
        "技能指引晃动");
}

void g_RemoveSkillTips() { removePointer(); }

engine::Node* skillTipsPointer() { return bar().pointer.get(); }

void setNewSkillMark(int weapon, int slot, bool marked) {
    // Slots outside 1 to 4 are ignored, which keeps the array index in range.
    if (slot < 1 || slot > kSlots) return;
    bar().marks[markRow(weapon)][slot] = marked;
}
bool newSkillMark(int weapon, int slot) {
    if (slot < 1 || slot > kSlots) return false;
    return bar().marks[markRow(weapon)][slot];
}

SkillBarHooks& skillBarHooks() {
    static SkillBarHooks hooks;
    return hooks;
}

// Ties the bar and the casting code together in both directions: the bar gets the marker and aim
// functions, casting gets a slot's skill and a way to release its button.
void installSkillBarCasting() {
    SkillBarHooks& hooks = skillBarHooks();
    hooks.showSkillArea = ShowSkillArea;
    hooks.hideSkillArea = HideSkillArea;
    hooks.cancelAimedCast = Cancel_HSS;
    SkillBarCastHooks& cast = skillBarCastHooks();
    cast.slotSkill = [](int slot) -> std::optional<int64_t> {
        const Actor_Skill_Data* skill = skillOfSlot(slot);
        if (!skill) return std::nullopt;
        // Gives the key of the skill's table row at its present level, not the skill's id; no
        // value when slot or row is empty.
        return FindSkillIndexByIDandLevel(skill->nID, skill->nLevel);
    };
    cast.releaseButton = [](int slot) { pressSkillButton(slot, kButtonReleased); };
}

void resetSkillList() {
    // The timer goes before the Bar is replaced, since its id is kept there and would be lost.
    Timer_Delete(bar().pointerTimer);
    page().release();
    bar() = Bar();
    // Opened by hand, as a reset can fall into the 0.1 s of a taken guard.
    CanUseSkillNow = true;
}

}  // namespace client

namespace client {
namespace {

// Optional fields keep "none" apart from an id of 0. touchNpc and touchNpcActor are set by
// separate calls but forgotten together.
struct Targets {
    std::optional<int> firstTouchNpc;
    std::optional<int64_t> touchNpc;
    std::optional<ActorKey> touchNpcActor;
};

Targets& targets() {
    static Targets t;
    return t;
}

}  // namespace

void setFirstTouchNpcID(std::optional<int> modelId) { targets().firstTouchNpc = modelId; }
std::optional<int> firstTouchNpcID() { return targets().firstTouchNpc; }
// Clears all three fields, while forgetTouchNpc leaves firstTouchNpc as it was.
void resetSkillTargets() { targets() = {}; }

void setTouchNpcID(int64_t modelId) { targets().touchNpc = modelId; }
void setID(const ActorKey& actor) { targets().touchNpcActor = actor; }
std::optional<int64_t> touchNpcID() { return targets().touchNpc; }
std::optional<ActorKey> touchNpcActor() { return targets().touchNpcActor; }
void forgetTouchNpc() {
    targets().touchNpc.reset();
    targets().touchNpcActor.reset();
}

}  // namespace client
