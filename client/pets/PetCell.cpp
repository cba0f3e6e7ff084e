#include "client/pets/PetCell.h"

#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetScreens.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";
constexpr float kDescWrap = 450;
constexpr int kIconTag = 1;
constexpr int kMsgInUse = 40005;
constexpr int kGreyTint = 178;  // 178.5 of 255, as a channel takes it

engine::Node* child(const engine::NodeHandle& layer, int tag) {
    engine::Node* root = layer.get();
    return root ? FindWidByTagEx(root, tag) : nullptr;
}

void setText(engine::Node* node, const std::string& text) {
    if (auto* t = dynamic_cast<engine::Text*>(node)) t->setString(text);
}

// The shared part of both panels: icon, level, name and description of the skill row.
const DataRow* fillSkill(const engine::NodeHandle& layer, int64_t skillId, int64_t level, int iconHolder,
                         int levelLabel, int nameLabel, int descLabel) {
    const DataRow* row = FindSkillByIDandLevel(skillId, level);
    if (!row) return nullptr;
    if (engine::Node* holder = child(layer, iconHolder)) {
        holder->removeChildByTag(kIconTag);
        engine::Ref<engine::Sprite> icon = engine::Sprite::create(
            "res/img/skill_icon/" + std::to_string(row->integer("Skillsiconnumber")) + ".png");
        if (icon) {
            icon->setTag(kIconTag);
            const engine::Size size = holder->getContentSize();
            icon->setPosition(size.width / 2, size.height / 2);
            holder->addChild(icon.get());
        }
    }
    setText(child(layer, levelLabel), std::to_string(row->integer("nSkillLev")));
    setText(child(layer, nameLabel), row->text("SkillNameID"));
    if (engine::Node* desc = child(layer, descLabel)) {
        MMR_EditRichText_Plus(desc,
                              "</F1,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" +
                                  RichText_Escape(row->text("DescID")),
                              "左对齐", std::nullopt, std::nullopt, kDescWrap);
    }
    return row;
}

engine::NodeHandle place(const char* layout, engine::Node* parent, float x, float y) {
    engine::Ref<engine::Layout> root = LoadUI(layout);
    if (!root || !parent) {
        engine::logWarn(kTag, "the skill panel \"", layout, "\" is not built");
        return {};
    }
    root->setPosition(x, y);
    parent->addChild(root.get());
    return engine::NodeHandle(root.get());
}

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void touchable(engine::Node* node, bool on) {
    if (auto* w = dynamic_cast<engine::Widget*>(node)) w->setTouchEnabled(on);
}

void onEnded(engine::Node* node, std::function<void(engine::Widget*)> action) {
    auto* w = dynamic_cast<engine::Widget*>(node);
    if (!w) return;
    w->setTouchEnabled(true);
    w->addTouchEventListener([action = std::move(action)](engine::Widget* sender, int phase) {
        if (phase != engine::kTouchEnded) return;
        playButtonSound();
        if (action) action(sender);
    });
}

}  // namespace

CPetCell3 CPetCell3::create(engine::Node* parent, float x, float y) {
    CPetCell3 cell;
    cell.layer_ = place("宠物界面05", parent, x, y);
    return cell;
}

void CPetCell3::setSkillInfo(int64_t skillId, int64_t level) {
    if (!fillSkill(layer_, skillId, level, 58817, 20916, 48398, 51057)) return;
    setText(child(layer_, 62350), "宠物进阶可提升技能等级");
}

CPetCell5 CPetCell5::create(engine::Node* parent, float x, float y) {
    CPetCell5 cell;
    cell.layer_ = place("宠物界面10", parent, x, y);
    for (int tag : {28401, 10905}) {
        if (engine::Node* grey = child(cell.layer_, tag)) {
            FUN_Shader_HD(grey);
            grey->setColor({kGreyTint, kGreyTint, kGreyTint});
        }
    }
    const engine::NodeHandle layer = cell.layer_;
    onEnded(child(layer, 1584), [shown = cell.skillId_](engine::Widget* sender) {
        if (!CheckBtnClickCD(sender) || *shown <= 0) return;
        sendMsg_ActPetSkill(*shown);
    });
    onEnded(child(layer, 57456), [](engine::Widget*) { pushMsg(kMsgInUse); });
    onEnded(child(layer, 57666), [](engine::Widget*) { UI_JiBan_LvUp(); });
    onEnded(child(layer, 28401), nullptr);
    return cell;
}

void CPetCell5::setSkillInfo(int64_t skillId, int64_t level) {
    if (!fillSkill(layer_, skillId, level, 38877, 22829, 54463, 31372)) return;
    *skillId_ = skillId;
    const Actor_Data* me = Player_GetPlayers();
    const bool inUse = me && me->Attribute && me->Attribute->petJiBanSkillID == skillId;
    show(child(layer_, 57456), inUse);
    show(child(layer_, 1584), !inUse);
}

void CPetCell5::setBtnEnabled(bool enabled) {
    for (int tag : {1584, 57666}) {
        engine::Node* button = child(layer_, tag);
        show(button, enabled);
        touchable(button, enabled);
        if (!button) continue;
        if (enabled) {
            FUN_Shader_Close(button);
        } else {
            FUN_Shader_HD(button);
        }
    }
    show(child(layer_, 28401), !enabled);
}

}  // namespace client
