/*
 * Turns wing records and table rows into the texts, picture paths and nodes that wing screens
 * display. The text helpers build on each other: the level gives a stage, the stage a label and a
 * badge path, and wingField reads the table fields from which file names are put together. The
 * drawing helpers take widgets found by the caller and return quietly when the one they need is
 * null or of another type. Nodes added here are found again by name or tag, which lets a repeated
 * call replace or reuse them, so other children of the same parent must not carry those names and
 * tags.
 */
#include "client/pets/WingCommon.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/kit/RichText.h"
#include "client/items/BagCell.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/pets/PetTables.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "wings";
constexpr int kBadgeCount = 5;
constexpr int kModelOwner = 1;
constexpr int kModelSpriteTag = 1;
constexpr float kStageWrap = 200;
constexpr int kSkillIconTag = 1;

// Up to 14 significant digits without trailing zeros: 12.50 becomes "12.5" and 3.0 becomes "3".
std::string shortest(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

}  // namespace

// Adding 9 before the integer division rounds up: 10 gives 19 / 10 = 1 and 11 gives 20 / 10 = 2.
int wingStage(int level) { return level <= 0 ? 0 : (level + 9) / 10; }

std::string wingLevelLabel(int level) {
    const int stage = wingStage(level);
    int sub = level <= 0 ? 0 : level % 10;
    // A full ten still belongs to the stage it completes, in step with the rounding up in
    // wingStage: level 20 reads stage 2, sub 10, and level 21 reads stage 3, sub 1.
    if (level > 0 && sub == 0) sub = 10;
    return std::to_string(stage) + "重" + std::to_string(sub) + "级";
}

std::optional<std::string> wingBadge(int stage) {
    if (stage < 1 || stage > kBadgeCount) return std::nullopt;
    return std::string(kWingImageDir) + "yh_02_" + std::to_string(stage) + ".png";
}

std::string wingStageText(int level) {
    return "</F01,20," + std::string(g_rich_color.Orange) + ",noneF/>" + wingLevelLabel(level) + " ";
}

std::string wingAttrValue(int code, int64_t value) {
    // The cast comes before the division so the fraction survives: 1250 gives "12.5%", where
    // integer division would give 12.
    if (isPetPercentCode(code)) return shortest(static_cast<double>(value) / 100) + "%";
    return std::to_string(value);
}

std::string wingAttrName(int code) {
    // Looked up with find so that an unknown code yields an empty name and adds no entry to the
    // table.
    auto it = AffixexToAttrTypeStr.find(code);
    return it == AffixexToAttrTypeStr.end() ? std::string() : it->second;
}

std::string wingAttrLine(int code, int64_t value) { return wingAttrName(code) + "：" + wingAttrValue(code, value); }

std::string wingField(const DataRow* row, const std::string& field) {
    if (!row) return {};
    std::optional<DataValue> v = row->value(field);
    if (!v) return {};
    // The field may hold any of several kinds of value, tried in turn; a kind not listed here ends
    // as an empty text, like an absent field.
    if (const std::string* s = std::get_if<std::string>(&*v)) return *s;
    if (const int64_t* i = std::get_if<int64_t>(&*v)) return std::to_string(*i);
    if (const double* d = std::get_if<double>(&*v)) return shortest(*d);
    return {};
}

// For a first piece "ab3x" the second-to-last character is '3' and the result is 3. A text that is
// too short or has another character there is logged and gives nothing, while an absent or
// non-text field gives nothing silently.
std::optional<int> wingOutlineColour(const DataRow* row) {
    if (!row) return std::nullopt;
    std::optional<DataValue> v = row->value("Model_Sword");
    const std::string* text = v ? std::get_if<std::string>(&*v) : nullptr;
    if (!text) return std::nullopt;
    // Without a "|" find returns npos and substr takes the whole text. The view points into v,
    // which lives until the function returns.
    const std::string_view first = std::string_view(*text).substr(0, text->find('|'));
    // Guards the index below: size() is unsigned, so size() - 2 would wrap around on a shorter
    // piece.
    if (first.size() < 2) {
        engine::logWarn(kTag, "wing row ", row->id, ": Model_Sword \"", *text, "\" has no outline digit");
        return std::nullopt;
    }
    const char digit = first[first.size() - 2];
    if (digit < '0' || digit > '9') {
        engine::logWarn(kTag, "wing row ", row->id, ": Model_Sword \"", *text,
                        "\" names no outline digit; no outline");
        return std::nullopt;
    }
    return digit - '0';
}

void showWingModel(engine::Node* parent, float x, float y, const Pet_Data& wing) {
    if (!parent) return;
    // Removed before the row and the animation are checked, so a wing without either leaves no
    // earlier wing's model standing.
    parent->removeChildByName("show");
    const DataRow* row = wing.petBaseInfo;
    if (!row) return;
    engine::Ref<engine::Layout> model =
        loadAnimation_Plus("Effect_Action/" + wingField(row, "ModelID") + "_stand", 0.5, 0.5, -1, {},
                           AnimationOwner(int64_t{kModelOwner}));
    if (!model) return;
    model->setName("show");
    model->setPosition(x, y);
    parent->addChild(model.get());
    // The outline comes from the row looked up by ID and StepLevel; the wing's own row steps in
    // when there is no manager or no such entry.
    const DataRow* own = PetDataManage ? PetDataManage->getPetBaseInfo(row->integer("ID"), row->integer("StepLevel"))
                                       : row;
    const std::optional<int> colour = wingOutlineColour(own ? own : row);
    // Digit 0 means no outline, the same as no digit at all.
    if (colour && *colour != 0) FUN_Shader_MiaoBian(model->getChildByTag(kModelSpriteTag), *colour);
}

void showWingPower(engine::Node* label, int64_t power) {
    auto* text = dynamic_cast<engine::Text*>(label);
    if (!text) return;
    engine::Node* parent = label->getParent();
    // Set before the size is read further down, since the effect is centred on the label with its
    // new text.
    text->setString(std::to_string(power));
    if (!parent) return;
    const engine::Size size = parent->getContentSize();
    const engine::Vec2 centre{size.width / 2, label->getPositionY()};
    label->setAnchorPoint({0.5f, label->getAnchorPoint().y});
    label->setPosition(centre);
    engine::Node* effect = parent->getChildByName("effect_action");
    if (!effect) {
        if (engine::Ref<engine::Node> made = loadAnimation_Plus_s("Effect_Action/44078_start", 0.5, 0.5, -1, {},
                                                                  AnimationOwner(int64_t{kModelOwner}))) {
            made->setName("effect_action");
            parent->addChild(made.get(), label->getLocalZOrder());
            // The effect takes the label's old z and the label moves one above it. This happens
            // only when the effect is made, so later updates do not push the label higher and
            // higher.
            label->setLocalZOrder(label->getLocalZOrder() + 1);
            effect = made.get();
        }
    }
    if (effect) {
        const engine::Size own = label->getContentSize();
        // Moves from the label's anchor to its vertical middle: a height of 20 with anchor y 0
        // adds 10, with anchor y 0.5 nothing.
        effect->setPosition(centre.x, centre.y + own.height * (0.5f - label->getAnchorPoint().y));
    }
}

engine::Node* wingRedDot(engine::Node* button, int z) {
    if (!button) return nullptr;
    // An existing dot is returned as it is, with its visibility unchanged and z ignored. A new one
    // starts hidden and the caller decides when to show it.
    if (engine::Node* dot = button->getChildByTag(kWingRedDotTag)) return dot;
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kWingRedDot);
    dot->setTag(kWingRedDotTag);
    dot->setAnchorPoint({1, 1});
    const engine::Size size = button->getContentSize();
    dot->setPosition(size.width, size.height);
    dot->setVisible(false);
    button->addChild(dot.get(), z);
    return dot.get();
}

int64_t wingBagCount(int64_t templateId) { return Item_GetItemNumByModelID(templateId); }

void drawWingLooks(const Pet_Data& wing, engine::Node* picture, engine::Node* emblem, engine::Node* stageText,
                   engine::Node* badge) {
    const DataRow* row = wing.petBaseInfo;
    if (auto* image = dynamic_cast<engine::ImageView*>(picture)) {
        image->loadTexture(kWingImageDir + wingField(row, "BigIcon") + ".png");
    }
    if (auto* image = dynamic_cast<engine::ImageView*>(emblem)) {
        image->loadTexture(kWingPetImageDir + wingField(row, "StepICON") + ".png");
    }
    if (stageText) {
        MMR_EditRichText_Plus(stageText, wingStageText(wing.yuhuaLev), "左对齐", std::nullopt, std::nullopt,
                              kStageWrap);
    }
    if (auto* image = dynamic_cast<engine::ImageView*>(badge)) {
        // Level 0 is lifted to stage 1 to get a badge. Level 51 is stage 6, which has none, so the
        // badge is hidden; setting the visibility both ways lets a reused widget recover.
        const std::optional<std::string> path = wingBadge(std::max(1, wingStage(wing.yuhuaLev)));
        image->setVisible(path.has_value());
        if (path) image->loadTexture(*path);
    }
}

void putWingItemCell(engine::Node* holder, int64_t templateId, float scale, bool touch) {
    if (!holder) return;
    holder->removeChildByName("sender");
    engine::Ref<CBagCell> cell = CBagCell::create();
    cell->setItem(templateId);
    if (touch) cell->setTouchEvent();
    // Set in both cases, so a cell meant just for display is switched off explicitly.
    cell->setTouchEnabled(touch);
    cell->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = holder->getContentSize();
    cell->setPosition(size.width / 2, size.height / 2);
    cell->setScale(scale);
    holder->addChild(cell.get());
}

void putWingSkillIcon(engine::Node* holder, const DataRow& skill, bool round) {
    if (!holder) return;
    engine::Ref<engine::Sprite> icon =
        engine::Sprite::create("res/img/skill_icon/" + wingField(&skill, "Skillssmalliconnumber") + ".png");
    // A picture that cannot be loaded leaves the holder as it was.
    if (!icon) return;
    icon->setTag(kSkillIconTag);
    const engine::Size size = holder->getContentSize();
    icon->setPosition(size.width / 2, size.height / 2);
    holder->addChild(icon.get());
    if (round) FUN_Shader_Cut_Cir(icon.get());
}

void followScrollEnds(engine::Node* list, engine::NodeHandle* up, engine::NodeHandle* down) {
    auto* view = dynamic_cast<engine::ListView*>(list);
    if (!view) return;
    // The listener keeps the addresses of the caller's handles, not copies. A hint assigned later
    // is therefore picked up, but both handles must outlive the listener.
    view->addEventListener([up, down](engine::Widget*, engine::ScrollEvent event) {
        engine::Node* upHint = up->get();
        engine::Node* downHint = down->get();
        if (!upHint || !downHint) return;
        if (event == engine::ScrollEvent::ScrollToTop) {
            downHint->setVisible(true);
            upHint->setVisible(false);
        } else if (event == engine::ScrollEvent::ScrollToBottom) {
            downHint->setVisible(false);
            upHint->setVisible(true);
        }
    });
}

}  // namespace client
