/*
 * Builds three popups, each kept in a screen slot that knows whether it is open, so opening one
 * twice yields null. The skill detail has two layers: the view is opened from its layout and
 * filled first, which leaves the height of its description in a shared variable, and the wrapper
 * then sizes the frame and places the view from that height. Closing takes down the view, then the
 * wrapper, and sets the height back to zero. The star-limit popup remembers its kind, from which
 * its go button picks the breakthrough screen to push.
 */
#include "client/skills/SkillPopups.h"

#include <string>

#include "client/frame/Colors.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/skills/Breakthrough.h"
#include "client/skills/SkillGrowth.h"
#include "client/skills/SkillHooks.h"
#include "client/skills/SkillTable.h"
#include "engine/core/Log.h"
#include "engine/node/Scale9Sprite.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "skills";

// The detail view.
constexpr const char* kViewLayout = "弹出技能详解";
constexpr int kIconHostTag = 47357;
constexpr int kNameTag = 28743;
constexpr int kDescTag = 853;
constexpr float kDescWrap = 352;
const std::string kFrameImage = "res/UIEditor/zerarurezudare/beibao/10950.png";
constexpr float kFrameWidth = 460;
constexpr float kShortFrameHeight = 105;
constexpr float kTextAllowance = 55;

// The star-limit popup.
constexpr const char* kLimitLayout = "技能整合面板10";
constexpr int kGoTag = 47327;
constexpr int kLimitCloseTag = 38303;
constexpr int kLimitTextTag = 27232;
constexpr float kLimitWrap = 358;

// The new-skill popup.
constexpr const char* kNewSkillLayout = "新技能开启01";
constexpr int kNewSkillOkTag = 29179;
constexpr int kNewSkillCloseTag = 11907;

ScreenSlot& view() {
    static ScreenSlot slot(kViewLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kViewLayout, "widget")});
    return slot;
}
// This slot has no layout name: Show_SkillInfo hands it a layer built in code.
ScreenSlot& popup() {
    static ScreenSlot slot({}, {.logTag = kTag});
    return slot;
}
ScreenSlot& limit() {
    static ScreenSlot slot(kLimitLayout, {.logTag = kTag, .missing = SlotMissingLine::layoutHasNo(kLimitLayout, "widget")});
    return slot;
}
ScreenSlot& newSkill() {
    static ScreenSlot slot(kNewSkillLayout, {.logTag = kTag});
    return slot;
}

// Set only when a description was laid out and zeroed on close, so a failed layout leaves 0 and
// the popup takes its short frame.
float textHeight = 0;
// Kind of the star-limit popup last opened. It outlives the close; any value but 0 and 1 makes the
// go button push nothing.
int limitKind = -1;

void pressGo() {
    const int kind = limitKind;
    // The star-limit popup and the star-up screen are both taken down before the breakthrough
    // screen is pushed.
    CloseUI_Skill_Info();
    CloseUI_Skill_LVUP();
    if (kind == 0) {
        PushUI(UI_SwordUp(getSwordLevel()));
    } else if (kind == 1) {
        PushUI(UI_StaffUp(getStaffLevel()));
    }
}

}  // namespace

// Opens the view, then fills it. A key without a row still returns the root, because the fill step
// only logs it and leaves the layout as it was.
engine::Node* UI_SkillInfoView(int64_t rowKey) {
    if (view().isOpen()) return nullptr;
    engine::Node* root = view().open("the skill detail does not open");
    if (!root) return nullptr;
    InitUI_SkillInfoView(rowKey);
    return root;
}

void InitUI_SkillInfoView(int64_t rowKey) {
    const DataRow* row = skillRowByKey(rowKey);
    if (!row) {
        engine::logError(kTag, "skill detail: no skill row ", rowKey);
        return;
    }
    if (engine::Node* host = view().need(kIconHostTag)) {
        // The file is named by the icon number alone: 12 gives res/img/skill_icon/12.png. If no
        // sprite comes back, the host stays without an icon.
        engine::Ref<engine::Sprite> icon =
            engine::Sprite::create("res/img/skill_icon/" + std::to_string(row->integer("Skillssmalliconnumber")) + ".png");
        if (icon) {
            const engine::Size box = host->getContentSize();
            icon->setPosition(box.width / 2, box.height / 2);
            host->addChild(icon.get());
        }
    }
    if (auto* name = view().need<engine::Text>(kNameTag)) {
        name->setString(row->text("SkillNameID") + " (LV" + std::to_string(row->integer("nSkillLev")) + ")");
    }
    // The first colour tag covers the fixed heading, the second is in force when the row's own
    // text begins.
    const std::string text = "</F0,20,255-173-0-255,noneF/>技能效果:</F0,20,246-208-162-255,noneF/>" + row->text("DescID");
    if (auto laid = MMR_EditRichText_Plus(view().need(kDescTag), text, "左对齐", std::nullopt, std::nullopt, kDescWrap)) {
        textHeight = laid->height;
    }
}

void UpdateUI_SkillInfoView() {}

void CloseUI_SkillInfoView() {
    view().close();
    textHeight = 0;
}

void SetVisibleUI_SkillInfoView(bool visible) { view().setVisible(visible); }
std::optional<bool> GetVisibleUI_SkillInfoView() { return view().visible(); }
float skillInfoTextHeight() { return textHeight; }

engine::Node* Show_SkillInfo(int64_t rowKey) {
    engine::Node* root = UI_SkillInfoView(rowKey);
    if (!root) return nullptr;
    engine::Ref<engine::Scale9Sprite> frame = engine::Scale9Sprite::create(kFrameImage, engine::Rect(20, 20, 80, 16));
    frame->setAnchorPoint({0.5f, 0.5f});
    frame->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    frame->addChild(root);
    // Text up to 55 high gets the fixed frame of 105 with the view at y 10. Taller text grows the
    // frame and lifts the view: height 100 gives a frame of 150 and y 55. At 55 both branches give
    // the same numbers, so the size does not jump; a change to one constant has to keep that
    // match.
    if (textHeight - kTextAllowance <= 0) {
        root->setPosition(10, 10);
        frame->setContentSize({kFrameWidth, kShortFrameHeight});
    } else {
        root->setPosition(10, textHeight - 45);
        frame->setContentSize({kFrameWidth, textHeight + 50});
    }
    // As large as the visible area, so that a tap beside the frame closes the popup too.
    engine::Ref<engine::Layout> layer = engine::Layout::create(visibleSize);
    layer->setAnchorPoint({0.5f, 0.5f});
    layer->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    layer->addChild(frame.get());
    ScreenSlot::bindTap(layer.get(), Close_SkillInfo, {.enableTouch = true});
    // The local references end with this function; the slot is what keeps the layer for the
    // caller, and Close_SkillInfo acts only while this slot is open.
    popup().hold(layer.get());
    return layer.get();
}

// Does nothing for a view that was opened by UI_SkillInfoView alone, since the wrapper's slot is
// then not open; such a view needs CloseUI_SkillInfoView.
void Close_SkillInfo() {
    if (!popup().isOpen()) return;
    CloseUI_SkillInfoView();
    popup().close();
}

void Item_ClickEvent_SkillInfo(int64_t rowKey) { PushUI(Show_SkillInfo(rowKey), false); }

engine::Node* UI_Skill_Info(int kind) {
    if (limit().isOpen()) return nullptr;
    engine::Node* root = limit().open("the star-limit popup does not open");
    if (!root) return nullptr;
    limit().onTap(kGoTag, pressGo);
    limit().onTap(kLimitCloseTag, CloseUI_Skill_Info);
    limitKind = kind;
    InitUI_Skill_Info(kind);
    return root;
}

void InitUI_Skill_Info(int kind) {
    // Another kind leaves the text that the layout brings.
    const char* text = kind == 0   ? "该技能最大星级已达上限，前往突破剑系专精重数"
                       : kind == 1 ? "该技能最大星级已达上限，前往突破杖系专精重数"
                                   : nullptr;
    if (!text) return;
    MMR_EditRichText_Plus(limit().need(kLimitTextTag),
                          "</F0,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" + text, "居中",
                          std::nullopt, std::nullopt, kLimitWrap);
}

void UpdateUI_Skill_Info() {}
void CloseUI_Skill_Info() { limit().close(); }
void SetVisibleUI_Skill_Info(bool visible) { limit().setVisible(visible); }
std::optional<bool> GetVisibleUI_Skill_Info() { return limit().visible(); }

engine::Node* UI_NewSkill() {
    if (newSkill().isOpen()) return nullptr;
    engine::Node* root = newSkill().open("the new-skill popup does not open");
    if (!root) return nullptr;
    newSkill().onTap(kNewSkillOkTag, [] {});
    newSkill().onTap(kNewSkillCloseTag, [] {});
    return root;
}

void InitUI_NewSkill() {}
void UpdateUI_NewSkill() {}
void CloseUI_NewSkill() { newSkill().close(); }
void SetVisibleUI_NewSkill(bool visible) { newSkill().setVisible(visible); }
std::optional<bool> GetVisibleUI_NewSkill() { return newSkill().visible(); }

void defineSkillPopupModules() {
    for (const char* path : kSkillPopupModules) defineModule(path, [] {});
}

// Resets the two variables but not the slots, so a popup that is open stays open.
void resetSkillPopups() {
    textHeight = 0;
    limitKind = -1;
}

}  // namespace client
