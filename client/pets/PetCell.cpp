/*
 * Builds and fills the repeated pieces of the pet screens: the pet card, attribute lines, skill
 * panels and the training row. Each piece is created first and then filled by its setters, which
 * do nothing when the layout is missing. The card and the training row keep a shared State in the
 * user data of their root node, so of() can find the cell again from the bare node, and their
 * callbacks hold that State weakly. The other pieces hold only node handles. Taps on the buttons
 * send the recruit, bond-skill and training requests.
 */
#include "client/pets/PetCell.h"

#include <array>
#include <cstdio>
#include <map>

#include "about_pet.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/skills/SkillTable.h"
#include "client/world/Actors.h"
#include "engine/action/Action.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/node/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "pets";
constexpr float kDescWrap = 450;
// Marks the icon added by fillSkill, so that the next fill can find and remove it.
constexpr int kIconTag = 1;
constexpr int kMsgInUse = 40005;
constexpr int kGreyTint = 178;  // 178.5 of 255, as a channel takes it

// An empty handle, as place returns for a missing layout, gives null here. The helpers below
// accept null, so the setters need no checks of their own.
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
    // Looked up before anything is drawn: without a row the panel keeps its former content, and
    // the null result tells the caller to leave its own parts alone too.
    const DataRow* row = FindSkillByIDandLevel(skillId, level);
    if (!row) return nullptr;
    if (engine::Node* holder = child(layer, iconHolder)) {
        // Panels are filled more than once, and without this the icons would pile up in the
        // holder. It also means a picture that does not load leaves the holder empty and not
        // showing the former skill.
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
        // The description is escaped but the prefix is not: the prefix is markup that sets size
        // and colour, while a markup character in the table's text must show as text.
        MMR_EditRichText_Plus(desc,
                              "</F1,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" +
                                  RichText_Escape(row->text("DescID")),
                              "左对齐", std::nullopt, std::nullopt, kDescWrap);
    }
    return row;
}

// The parent takes the node and the caller gets a handle, not ownership. A missing layout or
// parent is logged and gives an empty handle.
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

// Makes a node react to a finished tap only; the other touch phases are ignored. A node that is no
// widget is skipped. An empty action is allowed: the button then takes the touch and plays its
// sound but does nothing more.
void onEnded(engine::Node* node, std::function<void(engine::Widget*)> action, bool sound = true) {
    auto* w = dynamic_cast<engine::Widget*>(node);
    if (!w) return;
    w->setTouchEnabled(true);
    w->addTouchEventListener([action = std::move(action), sound](engine::Widget* sender, int phase) {
        if (phase != engine::kTouchEnded) return;
        if (sound) playButtonSound();
        if (action) action(sender);
    });
}

// The tint is undone only when the flag is passed for switching off as well, so a node greyed with
// tint has to be restored with tint, or it stays at 178 per channel.
void grey(engine::Node* node, bool on, bool tint) {
    if (!node) return;
    if (on) {
        FUN_Shader_HD(node);
    } else {
        FUN_Shader_Close(node);
    }
    if (tint) node->setColor(on ? engine::Color3B{kGreyTint, kGreyTint, kGreyTint} : engine::Color3B{255, 255, 255});
}

// A plain layout of the size holding the layout's root at its origin, added to parent at
// (x, y); the layout's root is the second handle. Empty without the layout.
std::pair<engine::NodeHandle, engine::NodeHandle> placeLine(const char* layout, engine::Size size,
                                                             engine::Node* parent, float x, float y) {
    engine::Ref<engine::Layout> content = LoadUI(layout);
    if (!content || !parent) {
        engine::logWarn(kTag, "the line \"", layout, "\" is not built");
        return {};
    }
    // The outer layout gives the line a fixed size of its own, whatever size the loaded layout
    // has.
    engine::Ref<engine::Layout> base = engine::Layout::create(size);
    base->setAnchorPoint({0, 0});
    base->setPosition(x, y);
    content->setPosition(0, 0);
    base->addChild(content.get());
    parent->addChild(base.get());
    return {engine::NodeHandle(base.get()), engine::NodeHandle(content.get())};
}

// The shortest form of a number with at most 14 significant digits.
std::string numberText(double value) {
    char buf[32];
    // %g drops trailing zeros, and 14 digits hide the rounding error a factor such as 0.01 leaves,
    // so 12.5 prints as "12.5" and 12 as "12". The longest result, with sign and exponent, fits
    // well within the 32 bytes.
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

// The state a cell keeps on its root, or none.
template <class State>
std::shared_ptr<State> stateOf(const engine::Node* root) {
    if (!root) return nullptr;
    // The pointer form of any_cast gives null and does not throw when the node carries no data or
    // data of another type, so of() may be tried on any node.
    const auto* state = std::any_cast<std::shared_ptr<State>>(&root->userData());
    return state ? *state : nullptr;
}

// For values stored in hundredths of a percent: 1250 becomes "12.5%" and 1200 becomes "12%".
std::string hundredths(int64_t value) { return numberText(static_cast<double>(value) * 0.01) + "%"; }

}  // namespace

// ---- the pet card ----

struct CPetCell1::State {
    // The picture is held by handle: the pet list writes the pet id into its tag.
    engine::NodeHandle root, cellLayer, icon;
    int64_t petId = 0;
    // Has no value until the first setSelect, so that even a first call with false counts as a
    // change and moves the card to its resting place.
    std::optional<bool> select;
    float deltaY = 0;

    // The picture is the exception: once its tag has been overwritten with a pet id, a search by
    // kIcon would no longer find it.
    engine::Node* part(int tag) const {
        if (tag == kIcon) return icon.get();
        engine::Node* layer = cellLayer.get();
        return layer ? FindWidByTagEx(layer, tag) : nullptr;
    }
    // The record is looked up by id at each use and never kept, because an update from the server
    // may change the manager's records between two taps.
    const Pet_Data* pet() const { return PetDataManage && petId ? PetDataManage->getPetById(petId) : nullptr; }
    bool recruitable(const Pet_Data* p) const {
        return p && !p->isEmployed && PetDataManage && PetDataManage->checkPetCanEmploy(*p);
    }
    // The button a selected card shows: recruit for a pet that can be recruited (or no pet),
    // else view.
    void showButton() const {
        const Pet_Data* p = pet();
        const bool employ = !p || recruitable(p);
        show(part(kEmploy), employ);
        show(part(kCheck), !employ);
    }
};

// Always returns a layout of the card's size, so a list keeps its spacing even if the picture
// layout is missing. The State is attached before the loading for the same reason: of() works on
// such an empty card, and its setters find no parts to change.
engine::Ref<engine::Layout> CPetCell1::create() {
    engine::Ref<engine::Layout> base = engine::Layout::create({kWidth, kHeight});
    auto state = std::make_shared<State>();
    state->root = engine::NodeHandle(base.get());
    base->userData() = state;
    engine::Ref<engine::Layout> layer = LoadUI("宠物界面03");
    if (!layer) {
        engine::logWarn(kTag, "the pet card \"宠物界面03\" is not built");
        return base;
    }
    base->addChild(layer.get());
    state->cellLayer = engine::NodeHandle(layer.get());
    state->icon = engine::NodeHandle(FindWidByTagEx(layer.get(), kIcon));
    // The resting height of the unselected frame doubles as the distance the card sinks when it is
    // not selected; setSelect moves the layer to minus this value.
    if (engine::Node* unselected = state->part(kFrameUnSelect)) state->deltaY = unselected->getPosition().y;
    if (engine::Node* lock = state->part(kLock)) {
        lock->setVisible(false);
        lock->setLocalZOrder(3);
    }
    // The State lives in the root's user data, and the callbacks hold it weakly, so they do not
    // keep it alive and do nothing once the card is gone.
    std::weak_ptr<State> weak = state;
    onEnded(state->part(kCheck), [weak](engine::Widget*) {
        auto s = weak.lock();
        // The record is fetched at the tap, so the detail screen opens with current data, and a
        // card that was never filled (id 0) ignores the tap.
        const Pet_Data* p = s ? s->pet() : nullptr;
        if (!p) return;
        if (engine::Node* detail = UI_PetDetail(p)) PushUI(detail);
        CloseUI_PetMain();
    });
    onEnded(state->part(kEmploy), [weak](engine::Widget*) {
        auto s = weak.lock();
        if (s && s->petId) sendMsg_RecuritPet(g_PetType.PET_FIGHT, s->petId);
    });
    return base;
}

// Gives a cell without State for a foreign or null node; its getters then return empty values and
// its setters return at once.
CPetCell1 CPetCell1::of(const engine::Node* root) {
    CPetCell1 cell;
    cell.state_ = stateOf<State>(root);
    return cell;
}

engine::Layout* CPetCell1::root() const {
    return state_ ? dynamic_cast<engine::Layout*>(state_->root.get()) : nullptr;
}
engine::Node* CPetCell1::cellLayer() const { return state_ ? state_->cellLayer.get() : nullptr; }
engine::Node* CPetCell1::imgIcon() const { return state_ ? state_->part(kIcon) : nullptr; }
std::optional<bool> CPetCell1::selected() const { return state_ ? state_->select : std::nullopt; }
int64_t CPetCell1::petId() const { return state_ ? state_->petId : 0; }
float CPetCell1::deltaY() const { return state_ ? state_->deltaY : 0; }

// Fills the card from the record and keeps only the pet number. It can be called again after any
// update, since every part is set both ways, shown or hidden, greyed or restored.
void CPetCell1::setPetInfo(const Pet_Data* pet) {
    if (!state_ || !pet) return;
    State& s = *state_;
    s.petId = pet->_Petnumber;
    const DataRow* row = pet->petBaseInfo;
    if (auto* icon = dynamic_cast<engine::ImageView*>(s.part(kIcon)); icon && row) {
        icon->loadTexture("res/UIEditor/zerarurezudare/Pet/" + std::to_string(row->integer("UIModelID")) + ".png");
    }
    // Whole fives as big stars (five at most), then the rest as small ones while fewer than
    // five are big, within the seven slots.
    const int64_t level = pet->isEmployed ? std::max<int64_t>(pet->_Level, 0) : 0;
    // Level 7 gives one big and two small stars. Level 23 gives four big and three small, which
    // fills the seven slots; level 24 would need eight and is cut to seven. From level 25 on there
    // are five big stars and no small ones.
    const int64_t big = std::min<int64_t>(level / 5, 5);
    const int64_t small = big < 5 ? level % 5 : 0;
    const int64_t drawn = std::min<int64_t>(big + small, std::size(kStars));
    for (int64_t i = 0; i < static_cast<int64_t>(std::size(kStars)); ++i) {
        engine::Node* slot = s.part(kStars[i]);
        if (!slot) continue;
        // Slots past the count are hidden and not skipped, so a card reused for a pet of lower
        // level loses its surplus stars.
        slot->setVisible(i < drawn);
        if (i >= drawn) continue;
        if (auto* star = dynamic_cast<engine::ImageView*>(slot)) {
            star->loadTexture(i < big ? "res/UIEditor/zerarurezudare/Pet/cw_02_3.png"
                                      : "res/UIEditor/zerarurezudare/Pet/cw_02.png");
        }
    }
    show(s.part(kOnBattle), pet->isEmployed && pet->_State != 0);
    // A pet not yet recruited is grey unless it can be recruited now. Without a manager nothing
    // can be, so such a pet is grey then too.
    const bool greyed = !pet->isEmployed && !(PetDataManage && PetDataManage->checkPetCanEmploy(*pet));
    grey(s.part(kIcon), greyed, true);
    grey(s.part(kFrameSelect), greyed, false);
    grey(s.part(kFrameUnSelect), greyed, false);
    // The buttons belong to the selected card alone. A card already selected gets its button
    // chosen again here, because the new data may have turned recruit into view.
    if (s.select.value_or(false)) {
        s.showButton();
    } else {
        show(s.part(kCheck), false);
        show(s.part(kEmploy), false);
    }
}

void CPetCell1::setSelect(bool select) {
    // Repeating the current choice returns here, so a list may set all its cards again without
    // restarting their movement.
    if (!state_ || state_->select == select) return;
    engine::Node* layer = state_->cellLayer.get();
    state_->select = select;
    if (!layer) return;
    // A quick change of choice would otherwise leave the former sequence running; the two moves
    // would compete, and its closing step could show the wrong frame and button.
    engine::stopAllActions(layer);
    std::weak_ptr<State> weak = state_;
    const float x = layer->getPosition().x;
    if (select) {
        // The card rises to height 0 in 0.2 s, and only when it has arrived are the frames swapped
        // and the button shown, so the button cannot be tapped on the way up by this path.
        engine::runAction(layer, engine::Sequence({engine::EaseElasticInOut(engine::MoveTo(0.2f, {x, 0}), 0.6f),
                                                   engine::CallFunc([weak] {
                                                       auto s = weak.lock();
                                                       if (!s) return;
                                                       show(s->part(kFrameSelect), true);
                                                       show(s->part(kFrameUnSelect), false);
                                                       s->showButton();
                                                   })}));
        return;
    }
    // The way down takes 0.1 s and ends at minus deltaY: with a frame height of 40 the layer rests
    // at -40. Here too the frames change only at the end.
    engine::runAction(layer, engine::Sequence({engine::MoveTo(0.1f, {x, -state_->deltaY}),
                                               engine::CallFunc([weak] {
                                                   auto s = weak.lock();
                                                   if (!s) return;
                                                   show(s->part(kFrameUnSelect), true);
                                                   show(s->part(kFrameSelect), false);
                                                   show(s->part(kCheck), false);
                                                   show(s->part(kEmploy), false);
                                               })}));
}

void CPetCell1::setShine(bool shine) {
    if (!state_) return;
    // Both frames get the shader, not just the visible one, so the shine persists when a selection
    // swaps them.
    for (int tag : {kIcon, kFrameSelect, kFrameUnSelect}) {
        engine::Node* node = state_->part(tag);
        if (!node) continue;
        if (shine) {
            FUN_Shader_Shine(node, 6000, 0.3);
        } else {
            FUN_Shader_Close(node);
        }
    }
}

// ---- the attribute line ----

CPetCell2 CPetCell2::create(engine::Node* parent, float x, float y) {
    CPetCell2 cell;
    // If the layout or the parent is missing, both handles stay empty, and setStrValue and img
    // have nothing to work on.
    std::tie(cell.base_, cell.layer_) = placeLine("宠物界面02", {305, 25}, parent, x, y);
    return cell;
}

// Takes ready markup and does not escape it, so a caller has to escape any plain text it puts in.
void CPetCell2::setStrValue(const std::string& richText) {
    if (engine::Node* value = child(layer_, kStrValue)) {
        MMR_EditRichText_Plus(value, richText, "左对齐", 0, value->getContentSize().height, 285);
    }
}

engine::Node* CPetCell2::img() const { return child(layer_, kImg); }

// The bare layout without State or callbacks; null when it does not load.
engine::Ref<engine::Layout> CPetCell4::create() { return LoadUI("宠物界面07"); }

CPetCell3 CPetCell3::create(engine::Node* parent, float x, float y) {
    CPetCell3 cell;
    cell.layer_ = place("宠物界面05", parent, x, y);
    return cell;
}

// The hint, which says that stepping the pet up raises the skill level, is written only once the
// skill row was found, so it does not stand beside an empty panel.
void CPetCell3::setSkillInfo(int64_t skillId, int64_t level) {
    if (!fillSkill(layer_, skillId, level, 58817, 20916, 48398, 51057)) return;
    setText(child(layer_, 62350), "宠物进阶可提升技能等级");
}

CPetCell5 CPetCell5::create(engine::Node* parent, float x, float y) {
    CPetCell5 cell;
    cell.layer_ = place("宠物界面10", parent, x, y);
    // These two are greyed once and stay so; setBtnEnabled later only shows or hides 28401.
    for (int tag : {28401, 10905}) {
        if (engine::Node* grey = child(cell.layer_, tag)) {
            FUN_Shader_HD(grey);
            grey->setColor({kGreyTint, kGreyTint, kGreyTint});
        }
    }
    const engine::NodeHandle layer = cell.layer_;
    // The callback shares the id with the cell and does not copy its value, as no skill is set yet
    // at this point. A later setSkillInfo therefore changes what the tap sends, also when the cell
    // object itself has been copied or is gone.
    onEnded(child(layer, 1584), [shown = cell.skillId_](engine::Widget* sender) {
        // Taps within the button's cooldown are dropped, and so are taps before a skill is set,
        // when the id is not above 0.
        if (!CheckBtnClickCD(sender) || *shown <= 0) return;
        sendMsg_ActPetSkill(*shown);
    });
    onEnded(child(layer, 57456), [](engine::Widget*) { pushMsg(kMsgInUse); });
    onEnded(child(layer, 57666), [](engine::Widget*) { PushUI(UI_JiBan_LvUp()); });
    // Given an empty action on purpose of the helper's design: the grey button takes the touch and
    // clicks, but sends nothing.
    onEnded(child(layer, 28401), nullptr);
    return cell;
}

void CPetCell5::setSkillInfo(int64_t skillId, int64_t level) {
    // Without a row the stored id stays as it was, so the tap still sends the skill the panel is
    // showing.
    if (!fillSkill(layer_, skillId, level, 38877, 22829, 54463, 31372)) return;
    *skillId_ = skillId;
    const Actor_Data* me = Player_GetPlayers();
    // Without a player or its attributes the skill counts as not in use, and the choose button is
    // offered.
    const bool inUse = me && me->Attribute && me->Attribute->petJiBanSkillID == skillId;
    show(child(layer_, 57456), inUse);
    show(child(layer_, 1584), !inUse);
}

// This and setSkillInfo both set whether button 1584 is visible, and the later call wins. After
// enabling, setSkillInfo has to run for a skill in use to hide it again in favour of 57456.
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

// ---- the training row ----

namespace {

const std::map<int, std::string>& trainNames() {
    static const std::map<int, std::string> names = [] {
        // The order is tied to the picture names: the first code gets cwpy_04_01 and the ninth
        // cwpy_04_09, so moving an entry changes its picture. The fixed 0 in the name allows for
        // one digit only.
        const std::array<int, 9> codes = {AffixexToAttrType.ATAT_DC,
                                          AffixexToAttrType.ATAT_DEF,
                                          AffixexToAttrType.ATAT_AddHP,
                                          AffixexToAttrType.ATAT_JuckRate,
                                          AffixexToAttrType.ATAT_NicetyRate,
                                          AffixexToAttrType.ATAT_RenxingRate,
                                          AffixexToAttrType.ATAT_BighitRate,
                                          AffixexToAttrType.ATAT_DamageReducePercent,
                                          AffixexToAttrType.ATAT_DamageUpPercent};
        std::map<int, std::string> out;
        for (size_t i = 0; i < codes.size(); ++i) {
            out[codes[i]] = "res/UIEditor/zerarurezudare/Pet/cwpy_04_0" + std::to_string(i + 1) + ".png";
        }
        return out;
    }();
    return names;
}

// Damage bonus and damage reduction take advanced training only.
bool advancedOnly(int code) {
    return code == AffixexToAttrType.ATAT_DamageUpPercent || code == AffixexToAttrType.ATAT_DamageReducePercent;
}

constexpr int64_t kOrdinaryPill = 11109, kAdvancedPill = 11110;
constexpr int kMsgAdvancedOnly = 380156, kMsgNoPill = 38015, kMsgAtCap = 380101, kMsgAtCapStep10 = 380102;

}  // namespace

// The pointer leads into a map that is built once and not changed afterwards, so a caller may keep
// it.
const std::string* petTrainNameImage(int code) {
    auto it = trainNames().find(code);
    return it == trainNames().end() ? nullptr : &it->second;
}

struct CPetCell6::State {
    engine::NodeHandle root;
    int64_t pet_id = 0;
    int name_id = 0;
    // The record's pet number (records are found again, never held).
    int64_t petNumber = 0;
    // The clock time of the last tap that got past the pill check; train measures its tap gap from
    // here.
    double time = 0;

    engine::Node* part(int tag) const { return child(root, tag); }

    void train(engine::Widget* button, bool advanced) {
        // The attribute comes from the button's name, so whoever fills the row must name both
        // buttons with the decimal code, such as "5". A name that does not start with a number is
        // logged and sends nothing.
        int code = 0;
        if (!button || std::sscanf(button->getName().c_str(), "%d", &code) != 1) {
            engine::logWarn(kTag, "a training button carries no attribute code in its name");
            return;
        }
        const double now = engine::clock().now();
        if (now - time < kTapGap) return;
        if (!advanced && advancedOnly(code)) {
            pushMsg(kMsgAdvancedOnly);
            return;
        }
        if (Item_GetItemNumByModelID(advanced ? kAdvancedPill : kOrdinaryPill) < 1) {
            pushMsg(kMsgNoPill, advanced ? "高级培养丹不足" : "普通培养丹不足");
            return;
        }
        // Set after the pill check and before the cap check: a tap refused for its kind or for
        // lack of pills does not start the gap, while one refused at the cap does.
        time = now;
        // The pet number is 0 until show_exp has run for the row. The cap check is then left out
        // and the request goes to the server as it is.
        const Pet_Data* pet = PetDataManage && petNumber ? PetDataManage->getPetById(petNumber) : nullptr;
        if (pet && pet->AttPropertyMax) {
            auto capIt = pet->AttPropertyMax->find(code);
            auto valueIt = pet->AttProperty.find(code);
            const int64_t value = valueIt == pet->AttProperty.end() ? 0 : valueIt->second;
            // A missing value counts as 0. With a cap of 300, a value of 300 is refused here and
            // 299 is sent; an attribute without a cap entry is sent as well.
            if (capIt != pet->AttPropertyMax->end() && capIt->second == value) {
                const DataRow* row = pet->petBaseInfo;
                pushMsg(row && row->integer("StepLevel") == 10 ? kMsgAtCapStep10 : kMsgAtCap);
                return;
            }
        }
        netData::stPetCult body;
        body.set_ncultype(advanced ? 2 : 1);
        // The message counts attributes from one lower than the codes used here, so code 5 goes
        // out as 4.
        body.set_npropid(code - 1);
        body.set_npetguid(pet_id);
        send_msg(make_cmd(19, 21), body);
    }
};

// Unlike the pet card this returns null when the layout is missing, since the layout itself is the
// root that carries the State.
engine::Ref<engine::Layout> CPetCell6::create() {
    engine::Ref<engine::Layout> root = LoadUI("宠物培养02");
    if (!root) {
        engine::logWarn(kTag, "the training row \"宠物培养02\" is not built");
        return root;
    }
    auto state = std::make_shared<State>();
    state->root = engine::NodeHandle(root.get());
    root->userData() = state;
    std::weak_ptr<State> weak = state;
    for (bool advanced : {false, true}) {
        onEnded(
            state->part(advanced ? kAdvTrain : kOrdTrain),
            [weak, advanced](engine::Widget* sender) {
                if (auto s = weak.lock()) s->train(sender, advanced);
            },
            false);
    }
    return root;
}

CPetCell6 CPetCell6::of(const engine::Node* root) {
    CPetCell6 cell;
    cell.state_ = stateOf<State>(root);
    return cell;
}

int64_t CPetCell6::petGuid() const { return state_ ? state_->pet_id : 0; }
int CPetCell6::nameId() const { return state_ ? state_->name_id : 0; }

void CPetCell6::setAttName(int64_t petGuid, std::optional<int> code) {
    // A row without an attribute code is left as it is. A code without a picture is still stored
    // further down, so nameId answers for it.
    if (!state_ || !code) return;
    if (const std::string* image = petTrainNameImage(*code)) {
        if (auto* name = dynamic_cast<engine::ImageView*>(state_->part(kAttribName))) name->loadTexture(*image);
    } else {
        engine::logWarn(kTag, "attribute ", *code, " has no training name image");
    }
    state_->pet_id = petGuid;
    state_->name_id = *code;
}

void CPetCell6::show_exp(engine::Node* root, int code, const Pet_Data* pet) {
    // Fills a row only while the training panel is open, as the rows belong to it.
    if (!root || !g_getUI_PetTrainMain() || !pet) return;
    CPetCell6 cell = of(root);
    // Lets train find the record for its cap check, so a row has to pass through here before its
    // taps are checked against the cap.
    if (cell.state_) cell.state_->petNumber = pet->_Petnumber;
    auto valueIt = pet->AttProperty.find(code);
    const int64_t value = valueIt == pet->AttProperty.end() ? 0 : valueIt->second;
    std::optional<int64_t> cap;
    if (pet->AttPropertyMax) {
        if (auto capIt = pet->AttPropertyMax->find(code); capIt != pet->AttPropertyMax->end()) cap = capIt->second;
    }
    if (advancedOnly(code)) {
        // Greyed for looks only: the ordinary button still takes taps, and train answers them with
        // the message that this attribute needs advanced training.
        for (int tag : {kOrdTrain, kOrdCompanion}) grey(FindWidByTagEx(root, tag), true, true);
    }
    if (auto* text = dynamic_cast<engine::Text*>(FindWidByTagEx(root, kValueText))) {
        const bool percent = isPetPercentCode(code);
        auto shownValue = [percent](int64_t v) { return percent ? hundredths(v) : std::to_string(v); };
        text->setTextHorizontalAlignment(engine::TextHAlignment::Center);
        // Value and cap share one format, for example "12.5%/30%" or "120/300". Without a cap
        // nothing follows the slash.
        text->setString(shownValue(value) + "/" + (cap ? shownValue(*cap) : std::string()));
    }
    // Without a cap, or with a cap of 0, the bar stays empty.
    const double part = cap && *cap != 0 ? static_cast<double>(value) / static_cast<double>(*cap) : 0.0;
    if (!cap || *cap == 0) engine::logInfo(kTag, "pet ", pet->_Petnumber, " has no training cap for ", code);
    if (auto* bar = dynamic_cast<engine::Widget*>(FindWidByTagEx(root, kValueExp))) {
        // Has to come before the size is set, since a widget that adapts to its content would keep
        // the size of its picture and not take the computed width.
        bar->ignoreContentAdaptWithSize(false);
        bar->setTouchEnabled(false);
        bar->setContentSize({static_cast<float>(part * kBarWidth), kBarHeight});
    }
    if (engine::Node* marker = FindWidByTagEx(root, kShine)) {
        // The marker follows the end of the bar: at 150 of 600 the part is 0.25, so it stands a
        // quarter of the bar's width right of kMarkerX. Its height is kept from the layout.
        marker->setPosition(static_cast<float>(kMarkerX + kBarWidth * part), marker->getPosition().y);
    }
}

// ---- the spirit attribute line ----

CLingXiuCell01 CLingXiuCell01::create(engine::Node* parent, float x, float y) {
    CLingXiuCell01 cell;
    std::tie(cell.base_, cell.layer_) = placeLine("宠物灵修03", {358, 25}, parent, x, y);
    return cell;
}

// The name is aligned right and the value left, so the two meet in the middle of the line whatever
// their lengths. Both are escaped, so callers pass plain text and not markup.
void CLingXiuCell01::setTextValue(const std::string& name, const std::string& value) {
    const std::string run = "</F1,20," + std::string(g_rich_color.Blue) + ",noneF/>";
    if (engine::Node* label = child(layer_, kLabel1)) {
        MMR_EditRichText_Plus(label, run + RichText_Escape(name), "右对齐", 0, label->getContentSize().height, 188);
    }
    if (engine::Node* label = child(layer_, kLabel2)) {
        MMR_EditRichText_Plus(label, run + RichText_Escape(value), "左对齐", 0, label->getContentSize().height, 178);
    }
}

}  // namespace client
