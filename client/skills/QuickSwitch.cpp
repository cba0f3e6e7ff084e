/*
 * Runs a fold-out strip made of three nested screens: the frame's list holds the main panel and,
 * while a choice is open, the sub-list as its last item. A release on a main panel entry either
 * fills the sub-list through openSubList or asks for the weapon switch. A pressed choice becomes a
 * request and then goes through releaseFold, which toggles the fold, redraws the panel and starts
 * the slide. One BarState carries the fold, the offset, the choices and the revive countdown
 * between them. The skill bar's file counts WeaponChangeCD down, and this one reads it.
 */
#include "client/skills/QuickSwitch.h"

#include <algorithm>
#include <string>

#include "about_package.pb.h"
#include "client/effects/CooldownWipe.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/StateReset.h"
#include "client/frame/Timer.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/skills/ActiveWeapon.h"
#include "client/skills/SkillCast.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "client/world/ControlPin.h"
#include "client/world/ValueMsg.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";

constexpr const char* kFoldedArrow = "res/UIEditor/zerarurezudare/mainUI/10140_2.png";
constexpr const char* kOpenArrow = "res/UIEditor/zerarurezudare/mainUI/10140_3.png";
constexpr const char* kEmptyImage = "res/img/ept.png";
constexpr const char* kFaceFolder = "res/img/Face/";
constexpr const char* kSkillIconFolder = "res/img/skill_icon/";
constexpr const char* kSwordIcon = "res/UIEditor/zerarurezudare/mainUI/10003.png";
constexpr const char* kStaffIcon = "res/UIEditor/zerarurezudare/mainUI/10001.png";
constexpr const char* kNoneText = "无";
constexpr const char* kToStaffText = "杖系技能";
constexpr const char* kToSwordText = "剑系技能";

constexpr int kNoOtherPetMsg = 350001;
constexpr int kNoOtherBondMsg = 350002;
constexpr int kSwitchCoolingMsg = 200010;
constexpr int kSwitchLockedMsg = 380118;
constexpr int kMaxChoices = 4;

// Where the names sit: the label's centre on these x values.
constexpr float kPetNameCentre = 40;
constexpr float kBondNameCentre = 41;
constexpr float kWeaponLabelCentre = 45;
constexpr float kChoiceNameCentre = 44;
// The weapon icon's shine.
constexpr double kShineAmount = 6000;
constexpr double kShineStep = 0.06;
// The list scrolls to its end 0.1 s after a sub-list opens, over 0.5 s.
constexpr double kScrollDelay = 0.1;
constexpr float kScrollSeconds = 0.5f;
constexpr double kReviveTick = 1;

// Each screen slot is a function-local static: it is built at its first use, so no order of static
// initialisation between files matters.
ScreenSlot& frame() {
    static ScreenSlot slot("切换01", {.logTag = kTag, .namedLookups = true});
    return slot;
}
ScreenSlot& mainPanel() {
    static ScreenSlot slot("切换02", {.logTag = kTag, .namedLookups = true});
    return slot;
}
ScreenSlot& subList() {
    static ScreenSlot slot("切换03", {.logTag = kTag, .namedLookups = true});
    return slot;
}

// fold is the goal, set at once by a release, and offset follows it tick by tick, so during a
// slide fold can be 1 while offset is still 30. A timer id of 0 means that no such timer runs.
struct BarState {
    int fold = 0;
    float offset = 0;
    int slideTimer = 0;
    int subMode = kKJFSPets;
    // Parallel to the entries shown: entry n stands for choices[n - 1], a pet guid or a skill id
    // depending on subMode.
    std::vector<int64_t> choices;
    double revive = 0;
    int reviveTimer = 0;
};

BarState& state() {
    static BarState s;
    return s;
}

// The left edge of the design area in the visible area.
float designLeft() { return -(visibleSize.width - 960) / 2; }

// The cast gives null both for a missing node and for a widget of another kind, so either is left
// alone.
void setImage(engine::Node* node, const std::string& path) {
    if (auto* image = dynamic_cast<engine::ImageView*>(node)) image->loadTexture(path);
}

// Sets a label's text and centres it on x.
void setCentredText(engine::Node* node, const std::string& text, float centre) {
    auto* label = dynamic_cast<engine::Text*>(node);
    if (!label) return;
    // The text goes in before the width is read, since the position depends on the new width: a
    // name 60 wide centred on 40 gets x = 10.
    label->setString(text);
    label->setPositionX(centre - label->getContentSize().width / 2);
}

engine::ListView* barList() { return frame().find<engine::ListView>(kKJFSListTag); }

// Needs a role with an Attribute, which mainRole ensures. The pointer leads into the role's skill
// list and must not be kept across a change of that list.
const Actor_Skill_Data* roleSkill(const Actor_Data& role, int64_t skillId) {
    for (const Actor_Skill_Data& s : role.Attribute->Skill) {
        if (s.nID == skillId) return &s;
    }
    return nullptr;
}

// A role without its Attribute counts as no role, so callers can read Attribute after a single
// null test.
const Actor_Data* mainRole() {
    const Actor_Data* role = Player_GetPlayers();
    return role && role->Attribute ? role : nullptr;
}

// The pets that can be called out: recruited and not the one out, by pet number.
std::vector<Pet_Data> petChoices() {
    const std::optional<Pet_Data> out = getOnBattlePet();
    std::vector<Pet_Data> pets;
    for (const Pet_Data& pet : getAllPetData()) {
        if (!pet.isEmployed) continue;
        if (out && pet._I64Guid == out->_I64Guid) continue;
        pets.push_back(pet);
    }
    return pets;
}

// The bond skills that can be made active: the role's skills of the pet, without the active one.
std::vector<const Actor_Skill_Data*> bondChoices() {
    std::vector<const Actor_Skill_Data*> skills;
    const Actor_Data* role = mainRole();
    if (!role) return skills;
    const int64_t active = role->Attribute->petJiBanSkillID;
    for (const Actor_Skill_Data& s : role->Attribute->Skill) {
        if (s.nSkillBelong != kBondSkillBelong) continue;
        // 0 stands for no active bond skill; then no skill is left out.
        if (active != 0 && s.nID == active) continue;
        skills.push_back(&s);
    }
    return skills;
}

// Takes one off for the pet that is out without looking whether it is among the recruited ones:
// three recruited with one out give 2. The result can fall to -1, so test it with <= 0.
int recruitedPetsToCall() {
    int count = 0;
    for (const Pet_Data& pet : getAllPetData()) count += pet.isEmployed ? 1 : 0;
    return getOnBattlePet() ? count - 1 : count;
}

// Counts like recruitedPetsToCall: the active skill is taken off by count, not by id, so test this
// result with <= 0 as well.
int bondSkillsToChoose() {
    const Actor_Data* role = mainRole();
    if (!role) return 0;
    int count = 0;
    for (const Actor_Skill_Data& s : role->Attribute->Skill) {
        count += s.nSkillBelong == kBondSkillBelong ? 1 : 0;
    }
    return role->Attribute->petJiBanSkillID != 0 ? count - 1 : count;
}

// The level-1 row of a bond skill, with a log line when it is missing.
const DataRow* bondRow(int64_t skillId) {
    // Level 1 is asked for whatever level the role has; the callers take the name and the icon
    // from this row.
    const DataRow* row = FindSkillByIDandLevel(skillId, 1);
    if (!row) engine::logWarn(kTag, "quick-switch: bond skill ", skillId, " has no level-1 row");
    return row;
}

std::string bondIcon(const DataRow& row) {
    return kSkillIconFolder + std::to_string(row.integer("Skillsbigicon")) + ".png";
}

// Closes the sub-list and takes it out of the frame's list.
void dropSubList() {
    if (!subList().isOpen()) return;
    // The Ref keeps the root alive until the end of this function. Removing the list's last item
    // relies on openSubList having appended the sub-list after the main panel.
    engine::Ref<engine::Node> root = subList().take();
    if (engine::ListView* list = barList(); list && list->getItemCount() > 0) {
        list->removeLastItem();
    } else if (root) {
        root->removeFromParent();
    }
}

// On a screen wider than 960 the design area starts right of the visible edge and designLeft is
// negative: a width of 1200 gives -120, so the button goes from -120 folded to 23 open.
void placeFoldButton() {
    if (engine::Node* button = frame().find(kKJFSFoldButtonTag)) {
        button->setPositionX(state().offset + designLeft());
    }
}

// One tick of the slide. Opening from 0, nine ticks reach 135 and the tenth is clamped from 150 to
// 143; returning false then ends the timer. fold is read again on each tick.
bool slideStep() {
    BarState& s = state();
    if (s.fold == 1) {
        s.offset = std::min(kKJFSSlideOpen, s.offset + kKJFSSlideStep);
    } else {
        s.offset = std::max(0.f, s.offset - kKJFSSlideStep);
    }
    placeFoldButton();
    const bool done = s.fold == 1 ? s.offset >= kKJFSSlideOpen : s.offset <= 0;
    if (done) s.slideTimer = 0;
    return !done;
}

void setHudIcons(bool shown) {
    // Offline the HUD icons stay as they are. Each hook may be unset and is tested by itself.
    if (Test_OffLine_Mode) return;
    QuickSwitchHudHooks& hooks = quickSwitchHudHooks();
    if (hooks.shopIcon) hooks.shopIcon(shown);
    if (hooks.firstPayIcon) hooks.firstPayIcon(shown);
}

// The one toggle of the strip, used by the fold button, by pressed choices and by the weapon
// entry. It flips the state rather than setting it, so a call while folded opens the strip.
void releaseFold() {
    if (!frame().isOpen()) return;
    playEffect(kButtonSound);
    // Redrawn on opening and on folding alike, so that the pet, the bond skill and the sweeps are
    // current before the strip moves.
    UpdateUI_KJFS_Main();
    BarState& s = state();
    engine::Node* arrow = frame().find(kKJFSArrowTag);
    if (s.fold == 0) {
        s.fold = 1;
        setHudIcons(false);
        setPushBarEnabled(false);
        setImage(arrow, kOpenArrow);
    } else {
        s.fold = 0;
        setHudIcons(true);
        setPushBarEnabled(true);
        setImage(arrow, kFoldedArrow);
        // An open sub-list goes with the fold; the next opening shows the main panel alone.
        dropSubList();
    }
    // The old slide must go first, or two timers would move the same offset. The new one starts
    // from where the strip stands: folding at 60 takes four ticks to reach 0.
    frame().deleteTimer(s.slideTimer);
    s.slideTimer = frame().timer([](double) { return slideStep(); }, "Eff");
}

void openSubList(int mode) {
    if (!frame().isOpen()) return;
    // UI_KJFS_SUB returns null while a sub-list is open, so the old one is dropped before the new
    // one is built. A refusal below therefore also leaves the strip without a sub-list.
    dropSubList();
    if (mode == kKJFSPets && recruitedPetsToCall() <= 0) {
        pushMsg(kNoOtherPetMsg);
        return;
    }
    if (mode == kKJFSBondSkills && bondSkillsToChoose() <= 0) {
        pushMsg(kNoOtherBondMsg);
        return;
    }
    auto* root = dynamic_cast<engine::Widget*>(UI_KJFS_SUB(mode));
    engine::ListView* list = barList();
    if (!root || !list) return;
    list->pushBackCustomItem(root);
    // Runs once, since it returns false. The list is looked up again inside, because the frame may
    // have closed during the 0.1 s.
    frame().timer(
        [](double) {
            if (engine::ListView* l = barList()) l->scrollToRight(kScrollSeconds, true);
            return false;
        },
        kScrollDelay, std::nullopt, "自动跳转");
}

// --- main panel drawing ---

void drawPet() {
    engine::Node* head = mainPanel().find(kKJFSPetHeadTag);
    engine::Node* name = mainPanel().find(kKJFSPetNameTag);
    if (const std::optional<Pet_Data> pet = getOnBattlePet()) {
        setImage(head, kFaceFolder + std::to_string(pet->petMonsterInfo.HeadID) + ".png");
        setCentredText(name, pet->petMonsterInfo.MonsterName, kPetNameCentre);
        // The countdown is drawn against the fixed 300 s, not against its own starting value: 60 s
        // left shows as a fifth of the sweep.
        FUN_Shader_CD(head, state().revive, kKJFSReviveSweep);
    } else {
        setImage(head, kEmptyImage);
        setCentredText(name, kNoneText, kPetNameCentre);
    }
}

void drawBondSkill() {
    engine::Node* icon = mainPanel().find(kKJFSBondIconTag);
    engine::Node* name = mainPanel().find(kKJFSBondNameTag);
    const Actor_Data* role = mainRole();
    const int64_t active = role ? role->Attribute->petJiBanSkillID : 0;
    // A skill whose row is missing is drawn like no skill at all. A row that was found also proves
    // that the role is there, which the later use of *role depends on.
    const DataRow* row = active != 0 ? bondRow(active) : nullptr;
    if (!row) {
        setImage(icon, kEmptyImage);
        setCentredText(name, kNoneText, kBondNameCentre);
        return;
    }
    setImage(icon, bondIcon(*row));
    setCentredText(name, row->text("SkillNameID"), kBondNameCentre);
    const Actor_Skill_Data* entry = roleSkill(*role, active);
    // The role's entry and the table both hold milliseconds and the sweep takes seconds: 4500
    // becomes 4.5. A skill the role does not list shows no time left.
    const double left = entry ? static_cast<double>(entry->leftMs) / 1000 : 0;
    FUN_Shader_CD(icon, left, static_cast<double>(row->integer("CoolDownTime")) / 1000);
}

void drawWeapon() {
    engine::Node* icon = mainPanel().find(kKJFSWeaponIconTag);
    const bool sword = WeaponType == kWeaponSword;
    setImage(icon, sword ? kSwordIcon : kStaffIcon);
    // The icon shows the weapon in hand, the label the one a press switches to: with the sword
    // active it reads "杖系技能".
    setCentredText(mainPanel().find(kKJFSWeaponLabelTag), sword ? kToStaffText : kToSwordText,
                   kWeaponLabelCentre);
    if (!icon) return;
    // The exact comparison works because the skill bar's countdown clamps WeaponChangeCD to 0
    // instead of letting it run below.
    if (WeaponChangeCD == 0) {
        FUN_Shader_Shine(icon, kShineAmount, kShineStep);
    } else {
        FUN_Shader_CD(icon, WeaponChangeCD, kKJFSWeaponSweep, false);
    }
}

// --- sub-list filling ---

void fillChoice(int index, const std::string& icon, const std::string& name) {
    if (engine::Node* entry = subList().find(kKJFSChoiceTags[index])) entry->setVisible(true);
    setImage(subList().find(kKJFSChoiceIconTags[index]), icon);
    setCentredText(subList().find(kKJFSChoiceNameTags[index]), name, kChoiceNameCentre);
}

void fillPets() {
    for (const Pet_Data& pet : petChoices()) {
        if (state().choices.size() >= kMaxChoices) break;
        // Taken before the push, so the entry's index and the place of its guid in choices agree.
        // A fifth pet and those after it are not offered.
        const int index = static_cast<int>(state().choices.size());
        fillChoice(index, kFaceFolder + std::to_string(pet.petMonsterInfo.HeadID) + ".png",
                   pet.petMonsterInfo.MonsterName);
        state().choices.push_back(pet._I64Guid);
    }
}

void fillBondSkills() {
    for (const Actor_Skill_Data* skill : bondChoices()) {
        if (state().choices.size() >= kMaxChoices) break;
        const DataRow* row = bondRow(skill->nID);
        // A skill without its row uses up no entry: if the second of three has none, the first and
        // the third fill entries 1 and 2.
        if (!row) continue;
        const int index = static_cast<int>(state().choices.size());
        fillChoice(index, bondIcon(*row), row->text("SkillNameID"));
        state().choices.push_back(skill->nID);
        // The cooldown's full length comes from the row of the skill's own level, while name and
        // icon came from level 1. Without that row the choice stays usable and just has no sweep.
        const DataRow* own = FindSkillByIDandLevel(skill->nID, skill->nLevel);
        if (!own) {
            engine::logWarn(kTag, "quick-switch: bond skill ", skill->nID, " has no level ",
                            skill->nLevel, " row; no cooldown shown");
            continue;
        }
        FUN_Shader_CD(subList().find(kKJFSChoiceIconTags[index]),
                      static_cast<double>(skill->leftMs) / 1000,
                      static_cast<double>(own->integer("CoolDownTime")) / 1000);
    }
}

// Clamps the last step: 1.5 s left goes to 0.5 and then to 0, not to -0.5. Clearing the id lets
// the next Pet_X_X start a new timer.
bool reviveTick(double dt) {
    BarState& s = state();
    s.revive -= dt;
    if (s.revive > 0) return true;
    s.revive = 0;
    s.reviveTimer = 0;
    return false;
}

}  // namespace

// --- bar frame ---

engine::Node* UI_KuaiJieFangShi() {
    if (frame().isOpen()) return nullptr;
    if (!frame().open("no quick-switch bar")) return nullptr;
    InitUI_KuaiJieFangShi();
    return frame().root();
}

void InitUI_KuaiJieFangShi() {
    frame().onTap(kKJFSFoldButtonTag, releaseFold, {.enableTouch = true});
    if (engine::ListView* list = frame().need<engine::ListView>(kKJFSListTag)) {
        list->setDirection(engine::ScrollDirection::Horizontal);
        // UI_KJFS_Main returns null when the panel is open already or cannot be built; the list
        // then stays empty and the frame still works.
        if (auto* panel = dynamic_cast<engine::Widget*>(UI_KJFS_Main())) {
            list->pushBackCustomItem(panel);
        }
    }
    BarState& s = state();
    s.offset = 0;
    s.fold = 0;
    // Comes after the reset of offset, from which the button's place is worked out.
    placeFoldButton();
}

void UpdateUI_KuaiJieFangShi() {}

void CloseUI_KuaiJieFangShi() {
    // The panels live in the frame's list and go with it.
    subList().take();
    mainPanel().take();
    frame().close();
    // Only the slide's id is cleared. The revive countdown runs on without the bar, and fold and
    // offset are zeroed when the frame is next built.
    state().slideTimer = 0;
}

void SetVisibleUI_KuaiJieFangShi(bool visible) { frame().setVisible(visible); }
std::optional<bool> GetVisibleUI_KuaiJieFangShi() { return frame().visible(); }
engine::Node* Get_KUAIJIEFANGSHI() { return frame().root(); }
engine::Node* KuaiJieFangShi_getMainNode() { return frame().root(); }
int KuaiJieFangShi_getState() { return state().fold; }
float KuaiJieFangShi_getOffset() { return state().offset; }

void g_press_btn_KJFS_50330() { releaseFold(); }
void Change_UI_KJFS_Main() { releaseFold(); }
void Add_PetList_UI_KJFS() { openSubList(kKJFSPets); }
void Add_JBList_UI_KJFS() { openSubList(kKJFSBondSkills); }
void Add_WPList_UI_KJFS() { openSubList(kKJFSWeapons); }

// --- main panel ---

engine::Node* UI_KJFS_Main() {
    if (mainPanel().isOpen()) return nullptr;
    if (!mainPanel().open("no quick-switch panel")) return nullptr;
    mainPanel().onTap(kKJFSPetEntryTag, Add_PetList_UI_KJFS, {.enableTouch = true});
    mainPanel().onTap(kKJFSBondEntryTag, Add_JBList_UI_KJFS, {.enableTouch = true});
    mainPanel().onTap(kKJFSWeaponEntryTag, g_qiehuanwuqi, {.enableTouch = true});
    InitUI_KJFS_Main();
    return mainPanel().root();
}

void InitUI_KJFS_Main() { UpdateUI_KJFS_Main(); }

// Reads everything afresh from the role, the pets and the weapon globals, so it can be called at
// any time; with the panel closed it does nothing.
void UpdateUI_KJFS_Main() {
    if (!mainPanel().isOpen()) return;
    drawPet();
    drawBondSkill();
    drawWeapon();
}

void CloseUI_KJFS_Main() { mainPanel().close(); }
void SetVisibleUI_KJFS_Main(bool visible) { mainPanel().setVisible(visible); }
std::optional<bool> GetVisibleUI_KJFS_Main() { return mainPanel().visible(); }
engine::Node* Get_KJFS_Main() { return mainPanel().root(); }

void g_qiehuanwuqi() {
    const Actor_Data* role = mainRole();
    if (!role) return;
    // Stun is tested before the cooldown, so a stunned role with a running cooldown gets the stun
    // message only. Neither refusal folds the strip.
    if (role->Stun > 0) {
        pushMsg(kStunnedMsg);
        return;
    }
    if (WeaponChangeCD > 0) {
        pushMsg(kSwitchCoolingMsg);
        return;
    }
    // Refuses without a message or a fold while the role's action level is below that of a cast.
    if (role->ActionLevel < kCastActionLevel) return;
    netData::stActiveWeaponChange request;
    request.set_errorcode(0);
    // The request goes out before the unlock test, so it is sent below the unlock level too; only
    // the switch cast depends on the unlock.
    send_msg(make_cmd(3, 27), request);
    if (weaponSwitchUnlocked()) {
        // Skill and level belong to the weapon being switched to: with the sword in hand the
        // staff's switch skill is cast at the staff's level.
        const bool sword = WeaponType == kWeaponSword;
        const int64_t skill = sword ? kStaffSwitchSkill : kSwordSwitchSkill;
        const int64_t level = sword ? getStaffLevel() : getSwordLevel();
        if (const std::optional<int64_t> key = FindSkillIndexByIDandLevel(skill, level)) {
            SendUseSkill(*key);
        } else {
            engine::logWarn(kTag, "quick-switch: switch skill ", skill, " has no level ", level);
        }
    } else {
        pushMsg(kSwitchLockedMsg);
    }
    // Reached after a cast, a missing row and the locked message alike. It does nothing while the
    // frame is not built.
    releaseFold();
    if (Test_OffLine_Mode) ChangeWeapon_UI_Main_Skill(0, false, true);
}

void Pet_X_X(double seconds, int64_t) {
    BarState& s = state();
    s.revive = seconds;
    // A call during a countdown replaces the value and keeps the running timer: 60 given at 40 s
    // left goes on from 60. A second timer would make it run twice as fast.
    if (s.reviveTimer != 0) return;
    s.reviveTimer = Timer_Create([](double dt) { return reviveTick(dt); }, kReviveTick,
                                 std::nullopt, "宠物死亡倒计时");
}

double petReviveCountdown() { return state().revive; }

// --- sub-list ---

engine::Node* UI_KJFS_SUB(int mode) {
    if (subList().isOpen()) return nullptr;
    // Must be set before InitUI_KJFS_SUB, which picks what to fill by it.
    state().subMode = mode;
    if (!subList().open("no quick-switch list")) return nullptr;
    for (int n = 1; n <= kMaxChoices; ++n) {
        subList().onTap(kKJFSChoiceTags[n - 1], [n] { pressKJFSChoice(n); },
                        {.enableTouch = true});
    }
    InitUI_KJFS_SUB();
    return subList().root();
}

void InitUI_KJFS_SUB() {
    // The old choices go and all entries are hidden before filling, since the fill functions
    // append to choices and show only the entries they use.
    state().choices.clear();
    for (int tag : kKJFSChoiceTags) {
        if (engine::Node* entry = subList().find(tag)) entry->setVisible(false);
    }
    if (state().subMode == kKJFSPets) fillPets();
    if (state().subMode == kKJFSBondSkills) fillBondSkills();
}

void UpdateUI_KJFS_SUB() {}
void CloseUI_KJFS_SUB() { subList().close(); }
void SetVisibleUI_KJFS_SUB(bool visible) { subList().setVisible(visible); }
std::optional<bool> GetVisibleUI_KJFS_SUB() { return subList().visible(); }
engine::Node* Get_KJFS_SUB() { return subList().root(); }
int KJFS_SUB_mode() { return state().subMode; }
const std::vector<int64_t>& KJFS_SUB_choices() { return state().choices; }

void pressKJFSChoice(int n) {
    const BarState& s = state();
    // An entry without a choice sends nothing but still folds the strip. The mode decides whether
    // the number is sent as a pet guid or as a skill id.
    if (n >= 1 && n <= static_cast<int>(s.choices.size())) {
        const int64_t choice = s.choices[static_cast<size_t>(n - 1)];
        if (s.subMode == kKJFSPets) sendMsg_SummonPet(choice);
        if (s.subMode == kKJFSBondSkills) sendMsg_ActPetSkill(choice);
    }
    releaseFold();
}

void g_press_btn_KJFS_7276() { pressKJFSChoice(1); }

QuickSwitchHudHooks& quickSwitchHudHooks() {
    static QuickSwitchHudHooks hooks;
    return hooks;
}

// Each module's load resets just its own field: the fold, the countdown or the mode. The listener
// feeds Pet_X_X, whether or not a bar is built.
void registerQuickSwitch() {
    addModules("skills", [] {
        defineModule(std::string(kScreenModules) + "KuaiJieFangShi", [] { state().fold = 0; });
        defineModule(std::string(kScreenModules) + "KJFS_Main", [] { state().revive = 0; });
        defineModule(std::string(kScreenModules) + "KJFS_SUB",
                     [] { state().subMode = kKJFSPets; });
    });
    petReviveListener() = [](double seconds, int64_t petId) { Pet_X_X(seconds, petId); };
    addStateReset("quick-switch bar", resetQuickSwitch);
}

void resetQuickSwitch() {
    // Deleted before the state is replaced, because its id lives there; the other way round the
    // timer would run on unreachable and the next Pet_X_X would add a second one.
    Timer_Delete(state().reviveTimer);
    state() = BarState();
}

}  // namespace client
