/*
 * Holds the main role's staff and sword specialization levels and shows them on an overview and
 * two upgrade dialogs. 7-30 stores the levels and marks an open overview for redraw. The
 * overview's buttons pass the stored level to a dialog, which keeps its own copy, shows the step
 * to the next level and sends 7-25 on confirmation. The 7-26 reply only shows its message and, on
 * success, closes the dialogs; it does not touch the levels. Both dialogs run through the same
 * functions and differ by their DialogKind.
 */
#include "client/skills/Breakthrough.h"

#include <string>
#include <utility>

#include "about_logic_4.pb.h"
#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Binding.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/FrameRedraw.h"
#include "client/frame/Modules.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/skills/ActiveWeapon.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillOverview.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillTable.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";
constexpr const char* kSkillPictures = "res/UIEditor/zerarurezudare/skill/";
constexpr const char* kLevelPicture = "res/UIEditor/zerarurezudare/skill/jn_22_";
constexpr const char* kDescRun = "</F0,20,246-208-162-255,noneF/>";
constexpr const char* kLeftAligned = "左对齐";
constexpr const char* kCentred = "居中";
constexpr float kDescWrap = 280;
constexpr float kCountWrap = 120;
constexpr const char* kButtonEffect = "Effect_Action/44067_start";
constexpr int kButtonEffectTag = 1;
constexpr const char* kFunctionOpenTable = "mydb_FunctionOpen_tbl";
// The sword's breakthrough and the sword side of the overview open with function 2.
constexpr int kSwordFunction = 2;
constexpr float kOpenLevelCentre = 185;
constexpr double kItemCellScale = 0.7;
// Levels the screens draw: 1 to 9 (9 is the last that has a next level).
constexpr int64_t kTopLevel = 9;
// The paint look's images of the overview: the wing, pet and formation tab images.
constexpr int kPaintedImages[] = {32192, 36825, 50112};

constexpr int kRefusedLocked = 380105;
constexpr int kRefusedAtCap = 380106;
constexpr int kTooLittleMaterial = 380104;
constexpr int kTooLowLevel = 85002;
constexpr int kReplyBase = 85000;

// Both start at 1, the lowest level CallBack_7_30 accepts, so the screens can draw before the
// first 7-30 arrives.
struct Levels {
    int64_t staff = 1;
    int64_t sword = 1;
};
// A function-local static is built on first use, so callers do not depend on the initialization
// order of other files.
Levels& levels() {
    static Levels l;
    return l;
}

std::function<void()>& overviewOnClose() {
    static std::function<void()> f;
    return f;
}

ScreenSlot& overview() {
    static ScreenSlot slot(kBreakthroughOverviewLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("widget")});
    return slot;
}

// What tells the two dialogs apart.
struct DialogKind {
    const char* layout;
    int weaponType;
    bool gated;  // refused while function 2 is locked
    // Row keys tried when no row matches the type and level: 1 and 2 for the sword, 10 and 11 for
    // the staff.
    int64_t currentFallback;
    int64_t nextFallback;
    int sourceTag;
};
constexpr DialogKind kSword{kSwordUpLayout, kWeaponSword, true, 1, 2, kSwordSourceTag};
constexpr DialogKind kStaff{kStaffUpLayout, kWeaponStaff, false, 10, 11, kStaffSourceTag};

// The level is a copy taken when the dialog opens; a 7-30 that arrives later changes levels() but
// not an open dialog. The kind reference stays valid because both kinds are namespace constants.
struct Dialog {
    const DialogKind& kind;
    ScreenSlot slot;
    int64_t level = 1;
};
Dialog& swordDialog() {
    static Dialog d{kSword, ScreenSlot(kSwordUpLayout, {.logTag = kTag})};
    return d;
}
Dialog& staffDialog() {
    static Dialog d{kStaff, ScreenSlot(kStaffUpLayout, {.logTag = kTag})};
    return d;
}

bool swordUnlocked() { return skillOverviewHooks().functionLearned(kSwordFunction); }

// Counts the rows of both weapons together, which is why openDialog halves it.
int64_t specializationRowCount() {
    const DataTable* table = findDataTable(kSpecializationTable);
    return table ? static_cast<int64_t>(table->rows.size()) : 0;
}

// The row of a weapon type at a level, else the row under the fall-back key; null (a log
// line) when neither exists.
const DataRow* specializationRow(int weaponType, int64_t level, int64_t fallbackKey) {
    const DataTable* table = findDataTable(kSpecializationTable);
    if (!table) {
        engine::logWarn(kTag, kSpecializationTable, " is not loaded");
        return nullptr;
    }
    for (const auto& [key, row] : table->rows) {
        if (row.integer("dwSkillType") == weaponType && row.integer("dwSkillLevel") == level)
            return &row;
    }
    // The fall-back is taken by key alone; its type and level are not compared, so the caller may
    // get a row of another level.
    if (const DataRow* fallback = table->row(fallbackKey)) return fallback;
    engine::logWarn(kTag, kSpecializationTable, " has no row of type ", weaponType, " at level ",
                    level, " and no fall-back row ", fallbackKey);
    return nullptr;
}

// The specialization skill's row at a level.
const DataRow* specialSkillRow(const DataRow* row, int64_t level) {
    // Null passes through without a second log line, so the result of specializationRow can be
    // handed in unchecked.
    if (!row) return nullptr;
    const DataRow* skill = FindSkillByIDandLevel(row->integer("skillId"), level);
    if (!skill)
        engine::logWarn(kTag, "specialization skill ", row->integer("skillId"), " has no row at level ",
                        level);
    return skill;
}

engine::Color4B opaque(engine::Color3B c) { return {c.r, c.g, c.b, 255}; }

void setPicture(engine::Node* node, const std::string& path) {
    if (auto* image = dynamic_cast<engine::ImageView*>(node)) {
        image->loadTexture(path);
    } else if (auto* button = dynamic_cast<engine::Button*>(node)) {
        button->loadTextureNormal(path);
    }
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

void richText(engine::Node* node, const std::string& text, const char* align, float wrap) {
    if (node) MMR_EditRichText_Plus(node, text, align, std::nullopt, std::nullopt, wrap);
}

std::string levelPicture(int64_t level) { return kLevelPicture + std::to_string(level) + ".png"; }

// The six widgets of one level's block: level picture, weapon picture, Desc1, Desc3, Desc2
// and the skill's text. Fields of a missing row stay as they are.
void fillBlock(const ScreenSlot& slot, const int (&tags)[6], int64_t level, const DataRow* row,
               const DataRow* skill) {
    // The picture depends on the number alone, so it is drawn even when the row is missing: level
    // 3 loads jn_22_3.png.
    setPicture(slot.need(tags[0]), levelPicture(level));
    if (row) {
        setPicture(slot.need(tags[1]), kSkillPictures + row->text("weaponIcon"));
        setText(slot.need(tags[2]), row->text("Desc1"));
        richText(slot.need(tags[3]), kDescRun + row->text("Desc3"), kLeftAligned, kDescWrap);
        setText(slot.need(tags[4]), row->text("Desc2"));
    }
    if (skill) richText(slot.need(tags[5]), kDescRun + skill->text("DescID"), kLeftAligned, kDescWrap);
}

// The material of a requirement row: template id and count; nothing (a log line) when the
// field does not read.
std::optional<std::pair<int64_t, int64_t>> neededItem(const DataRow& row) {
    const std::string text = row.text("chNeedItem");
    const size_t bar = text.find('|');
    // "501|20" gives template 501 and count 20. std::stoll throws when a part does not start with
    // a number or does not fit 64 bits; those cases end at the log line, as a missing bar does.
    // Text after the digits of a part is ignored.
    try {
        if (bar != std::string::npos) {
            return std::make_pair(std::stoll(text.substr(0, bar)), std::stoll(text.substr(bar + 1)));
        }
    } catch (const std::exception&) {
    }
    engine::logWarn(kTag, kSpecializationTable, " chNeedItem \"", text, "\" does not read as id|count");
    return std::nullopt;
}

// The row that holds the requirement of the step from the dialog's level: the next row.
const DataRow* requirementRow(const Dialog& d) {
    // A step's price stands in the row of the level it leads to: from level 3 the row of level 4
    // is read. fillDialog takes the same row as its next one, so what is shown and what is checked
    // agree.
    return specializationRow(d.kind.weaponType, d.level + 1, d.kind.nextFallback);
}

// Replaces the first %s only; a pattern without one comes back unchanged.
std::string formatOne(std::string pattern, const std::string& arg) {
    const size_t at = pattern.find("%s");
    if (at != std::string::npos) pattern.replace(at, 2, arg);
    return pattern;
}

void fillDialog(Dialog& d) {
    ScreenSlot& slot = d.slot;
    if (!slot.isOpen() || d.level >= kTopLevel) return;
    const int64_t level = d.level;
    const DataRow* current = specializationRow(d.kind.weaponType, level, d.kind.currentFallback);
    const DataRow* next = specializationRow(d.kind.weaponType, level + 1, d.kind.nextFallback);
    fillBlock(slot, kDialogCurrentTags, level, current, specialSkillRow(current, level));
    fillBlock(slot, kDialogNextTags, level + 1, next, specialSkillRow(next, level + 1));

    const DataRow* need = next;
    // Without a next row the requirement widgets keep what they had.
    if (!need) return;
    if (auto* label = slot.need<engine::Text>(kDialogNeedLevelTag)) {
        const int64_t needLevel = need->integer("dwNeedLevel");
        label->setString(std::to_string(needLevel));
        // Reaching the level exactly is enough: with 50 needed, level 50 is green and 49 red. The
        // test mirrors the one in confirmBreakthrough.
        label->setTextColor(opaque(mainRoleLevel() >= needLevel ? g_color.Green : g_color.Red));
    }
    const auto item = neededItem(*need);
    if (!item) return;
    if (engine::Node* host = slot.need(kDialogItemHostTag)) {
        // Emptied first, so filling the dialog again does not stack cells; the host stays empty
        // when the hook returns none.
        host->removeAllChildren();
        if (engine::Ref<engine::Node> cell = skillOverviewHooks().itemCell(item->first)) {
            cell->setScale(kItemCellScale);
            host->addChild(cell.get());
        }
    }
    const int64_t owned = skillOverviewHooks().bagCount(item->first);
    const std::string_view colour = owned >= item->second ? g_rich_color.Green : g_rich_color.Red;
    // Two runs, so only the owned count changes colour: 3 owned of 5 needed reads 3/5 with the 3
    // in red.
    richText(slot.need(kDialogItemCountTag),
             "</F0,20," + std::string(colour) + ",noneF/>" + std::to_string(owned) +
                 "</F0,20,239-116-3-255,noneF/>" + "/" + std::to_string(item->second),
             kCentred, kCountWrap);
}

// Reads the row, the bag and the role's level again at the tap, since they may have changed after
// the dialog was drawn. Material is tested before level, so a player short of both sees only the
// material message.
void confirmBreakthrough(Dialog& d) {
    const DataRow* need = requirementRow(d);
    if (!need) return;
    const auto item = neededItem(*need);
    if (!item) return;
    SkillOverviewHooks& hooks = skillOverviewHooks();
    if (hooks.bagCount(item->first) < item->second) {
        const SysMsgRow* row = findSysMsgRow(kTooLittleMaterial);
        // Without the message's row the text passed on is empty; otherwise the item's name takes
        // the place of %s.
        pushMsg(kTooLittleMaterial, formatOne(row ? row->CONTENT : "", hooks.itemName(item->first)));
        return;
    }
    if (mainRoleLevel() < need->integer("dwNeedLevel")) {
        pushMsg(kTooLowLevel);
        return;
    }
    netData::stSkillBreakThrough msg;
    // Only the weapon type is sent, neither the level nor the price. The dialog stays open until a
    // 7-26 with code 0 closes it.
    msg.set_skilltype(d.kind.weaponType);
    send_msg(make_cmd(7, 25), msg);
}

void closeDialog(Dialog& d) { d.slot.close(); }

// Refusals come in a fixed order: locked function, no level, level cap, already open. The first
// two messages therefore appear even while the dialog is open, and null is returned each time.
engine::Node* openDialog(Dialog& d, std::optional<int64_t> level) {
    if (d.kind.gated && !swordUnlocked()) {
        pushMsg(kRefusedLocked);
        return nullptr;
    }
    if (!level) return nullptr;
    // Half of the rows is the number of levels per weapon, given equal shares. With 18 rows, level
    // 8 opens and level 9 is refused. An unloaded table counts as 0 rows, so a level of 1 is
    // refused here too.
    if (*level >= specializationRowCount() / 2) {
        pushMsg(kRefusedAtCap);
        return nullptr;
    }
    if (d.slot.isOpen()) return nullptr;
    engine::Node* root = d.slot.open("no breakthrough dialog");
    if (!root) return nullptr;
    // The handlers keep a reference to the dialog. That holds because both dialogs are
    // function-local statics; a Dialog on the stack would leave it dangling.
    d.slot.onTap(d.kind.sourceTag, [&d] {
        skillOverviewHooks().resourceSources(kSkillUpgradeResource, [&d] { closeDialog(d); });
    });
    d.slot.onTap(kDialogCloseTag, [&d] { closeDialog(d); });
    d.slot.onTap(kDialogConfirmTag, [&d] { confirmBreakthrough(d); });
    // Must be set before fillDialog, which reads the level from the dialog. It is set only once
    // the slot has opened, so a refused call leaves the old level alone.
    d.level = *level;
    fillDialog(d);
    return root;
}

void addButtonEffect(engine::Node* button) {
    // The tagged child shows that the effect is already there, so a repeated
    // InitUI_new_All_Skill_1 adds no second one.
    if (!button || button->getChildByTag(kButtonEffectTag)) return;
    engine::Ref<engine::Layout> play =
        loadAnimation_Plus(kButtonEffect, 0.5, 0.5, -1.0, {}, AnimationOwner(int64_t{1}));
    if (!play) return;
    const engine::Size size = button->getContentSize();
    play->setPosition(size.width / 2, size.height / 2);
    play->setTag(kButtonEffectTag);
    button->addChild(play.get());
}

void drawSwordLocked() {
    ScreenSlot& slot = overview();
    if (engine::Node* notice = slot.need(kSwordLockNoticeTag)) notice->setVisible(true);
    if (engine::Node* button = slot.need(kSwordBreakButtonTag)) button->setVisible(false);
    auto* label = slot.need<engine::Text>(kSwordOpenLevelTag);
    if (!label) return;
    const DataTable* table = findDataTable(kFunctionOpenTable);
    const DataRow* row = table ? table->row(kSwordFunction) : nullptr;
    if (!row) engine::logWarn(kTag, kFunctionOpenTable, " has no row ", kSwordFunction);
    // Without the row only the fixed ending of the text is shown, with no level in front.
    label->setString((row ? std::to_string(row->integer("dwOpenLevel")) : std::string()) + "级开启");
    label->setTextColor(opaque(g_color.Red));
    // Has to follow setString, because the width depends on the text: a label 60 wide is put at
    // 185 - 30 = 155.
    label->setPositionX(kOpenLevelCentre - label->getContentSize().width / 2);
}

std::optional<GuideCellClone> guideClone() {
    return guideDisabledClone(overview().find(kGuideCloneTag));
}

void loadOverviewModule() {
    registerHandler("CallBack_7_30", CallBack_7_30);
    registerHandler("CallBack_7_26", CallBack_7_26);
    // The same action as the tap bound in UI_new_All_Skill_1; a change to one belongs in the other
    // as well.
    Res_Btns_CallFuns(kBreakthroughOverviewLayout, kOverviewStarUpTag,
                      [](engine::Widget*, int) { PushUI(UI_Skill_LVUP()); });
    Res_Cell_DrawClone(kBreakthroughOverviewLayout, kGuideCloneTag, guideClone);
}

}  // namespace

int64_t getSwordLevel() { return levels().sword; }
int64_t getStaffLevel() { return levels().staff; }

// The staff comes first and the sword second, here and in g_GetSkillBreakThrougID; both are plain
// pairs, so a swap would still compile.
std::pair<int64_t, int64_t> g_GetSkillBreakThrougLevel() {
    return {levels().staff, levels().sword};
}

// Gives skill table keys, not skill ids. Each side is empty on its own when its row or its skill
// is not found. The lock is not considered, so the sword's key is given even while function 2 is
// closed.
std::pair<std::optional<int64_t>, std::optional<int64_t>> g_GetSkillBreakThrougID() {
    const Levels& l = levels();
    const DataRow* staff = specializationRow(kWeaponStaff, l.staff, kStaff.currentFallback);
    const DataRow* sword = specializationRow(kWeaponSword, l.sword, kSword.currentFallback);
    std::optional<int64_t> staffKey, swordKey;
    if (staff) staffKey = FindSkillIndexByIDandLevel(staff->integer("skillId"), l.staff);
    if (sword) swordKey = FindSkillIndexByIDandLevel(sword->integer("skillId"), l.sword);
    return {staffKey, swordKey};
}

engine::Node* UI_new_All_Skill_1(std::function<void()> onClose) {
    ScreenSlot& slot = overview();
    // A second call while the overview is open returns null and leaves the first caller's onClose
    // in place.
    if (slot.isOpen()) return nullptr;
    overviewOnClose() = std::move(onClose);
    engine::Node* root = slot.open("no breakthrough overview");
    if (!root) return nullptr;
    slot.onTap(kTabCloseTag, CloseUI_new_All_Skill_1);
    // The handler is empty, so a tap on this tab leaves the overview as it is.
    slot.onTap(kTabRoleTag, [] {});
    slot.onTap(kTabWingTag, [] {
        // Closing first means that onClose has run before the next screen is pushed; the pet and
        // formation tabs keep the same order.
        CloseUI_new_All_Skill_1();
        PushUI(UI_All_Skill_2());
    });
    slot.onTap(kTabPetTag, [] {
        CloseUI_new_All_Skill_1();
        PushUI(UI_All_Skill_3());
    });
    slot.onTap(kTabFormationTag, [] {
        CloseUI_new_All_Skill_1();
        PushUI(UI_All_Skill_4());
    });
    slot.onTap(kOverviewStarUpTag, [] { PushUI(UI_Skill_LVUP()); });
    // The level is read at the tap, not when the handler is bound, so the dialog gets the latest
    // level from 7-30.
    slot.onTap(kSwordBreakButtonTag, [] { PushUI(UI_SwordUp(levels().sword)); });
    slot.onTap(kStaffBreakButtonTag, [] { PushUI(UI_StaffUp(levels().staff)); });
    InitUI_new_All_Skill_1();
    return root;
}

// Holds the setup that a redraw does not need to repeat, the paint look and the button effects,
// and ends with the first draw. Later level changes go straight to UpdateUI_new_All_Skill_1.
void InitUI_new_All_Skill_1() {
    ScreenSlot& slot = overview();
    if (!slot.isOpen()) return;
    for (int tag : kPaintedImages) FUN_Shader_Paint(slot.need(tag));
    addButtonEffect(slot.need(kSwordBreakButtonTag));
    addButtonEffect(slot.need(kStaffBreakButtonTag));
    UpdateUI_new_All_Skill_1();
}

void UpdateUI_new_All_Skill_1() {
    ScreenSlot& slot = overview();
    const Levels& l = levels();
    // One level above 9 stops the redraw of both sides: staff 10 with sword 4 leaves the sword's
    // block unchanged too.
    if (!slot.isOpen() || l.sword > kTopLevel || l.staff > kTopLevel) return;
    const DataRow* staff = specializationRow(kWeaponStaff, l.staff, kStaff.currentFallback);
    fillBlock(slot, kStaffSideTags, l.staff, staff, specialSkillRow(staff, l.staff));
    // The staff's block is already drawn at this point, as only the sword depends on the lock. The
    // sword's own block is not filled while locked.
    if (!swordUnlocked()) {
        drawSwordLocked();
        return;
    }
    // Undoes drawSwordLocked, so a redraw after the unlock also corrects an overview that was
    // opened while locked.
    if (engine::Node* notice = slot.need(kSwordLockNoticeTag)) notice->setVisible(false);
    if (engine::Node* button = slot.need(kSwordBreakButtonTag)) button->setVisible(true);
    const DataRow* sword = specializationRow(kWeaponSword, l.sword, kSword.currentFallback);
    fillBlock(slot, kSwordSideTags, l.sword, sword, specialSkillRow(sword, l.sword));
}

void CloseUI_new_All_Skill_1() {
    ScreenSlot& slot = overview();
    if (!slot.isOpen()) return;
    slot.close();
    // Works on a copy taken after the slot is closed, so the callback may open the overview again;
    // that replaces the stored function while this copy is still running.
    if (std::function<void()> onClose = overviewOnClose()) onClose();
    skillOverviewHooks().updateOpenServiceActivity();
}

void SetVisibleUI_new_All_Skill_1(bool visible) { overview().setVisible(visible); }
std::optional<bool> GetVisibleUI_new_All_Skill_1() { return overview().visible(); }

engine::Node* UI_SwordUp(std::optional<int64_t> level) { return openDialog(swordDialog(), level); }
engine::Node* UI_StaffUp(std::optional<int64_t> level) { return openDialog(staffDialog(), level); }
// Redraws from the level stored at opening; on a closed dialog fillDialog returns at once.
void InitUI_SwordUp() { fillDialog(swordDialog()); }
void InitUI_StaffUp() { fillDialog(staffDialog()); }
void UpdateUI_SwordUp() {}
void UpdateUI_StaffUp() {}
void CloseUI_SwordUp() { closeDialog(swordDialog()); }
void CloseUI_StaffUp() { closeDialog(staffDialog()); }
void SetVisibleUI_SwordUp(bool visible) { swordDialog().slot.setVisible(visible); }
std::optional<bool> GetVisibleUI_SwordUp() { return swordDialog().slot.visible(); }
void SetVisibleUI_StaffUp(bool visible) { staffDialog().slot.setVisible(visible); }
std::optional<bool> GetVisibleUI_StaffUp() { return staffDialog().slot.visible(); }

void CallBack_7_30(const netData::stSpeSkillLevel& msg) {
    const int64_t staff = msg.stafflevel();
    const int64_t sword = msg.swordlevel();
    // The pair is taken or dropped as a whole: staff 3 with sword 0 stores neither.
    if (staff < 1 || sword < 1) {
        engine::logWarn(kTag, "7-30 levels staff ", staff, " sword ", sword,
                        ": a level below 1 is not stored");
        return;
    }
    // Levels above 9 are stored as well, so the getters report them although the overview does not
    // draw them.
    levels() = {staff, sword};
    if (staff > kTopLevel || sword > kTopLevel)
        engine::logWarn(kTag, "7-30 levels staff ", staff, " sword ", sword,
                        ": the overview keeps what it shows");
    // The overview shows the frame's last levels, redrawn once however many arrive.
    if (overview().isOpen()) markScreenChanged("UpdateUI_new_All_Skill_1", UpdateUI_new_All_Skill_1);
}

void CallBack_7_26(const netData::stSkillBreakThroughRet& msg) {
    // The message is shown for success and refusal alike; only code 0 goes on to close the
    // dialogs, so after a refusal the player can try again.
    pushMsg(sysMsgIdOfCode(kReplyBase, msg.errorcode()));
    if (msg.errorcode() != 0) return;
    // The weapon is not read from the reply, so both dialogs are closed.
    CloseUI_StaffUp();
    CloseUI_SwordUp();
}

void registerBreakthrough() {
    addModules("skills", [] {
        defineModule(std::string(kScreenModules) + "new_All_Skill_1", loadOverviewModule);
        // The dialogs have nothing to load here: their reply 7-26 is registered by the overview's
        // loader, and their buttons are bound in openDialog.
        defineModule(std::string(kScreenModules) + "SwordUp", [] {});
        defineModule(std::string(kScreenModules) + "StaffUp", [] {});
    });
}

// Resets the stored state only. Open screens are neither closed nor redrawn, and a waiting onClose
// is dropped without being called.
void resetBreakthrough() {
    levels() = Levels();
    overviewOnClose() = nullptr;
    swordDialog().level = 1;
    staffDialog().level = 1;
}

}  // namespace client
