// The pet detail screen ("宠物界面04"): one pet's name, attack, step, life, power, pictures and
// attributes, its recruit conditions while it is not recruited, and its summon, recall,
// step-up, training and spirit buttons once it is; the arrows move round the pet list.
#include <cmath>
#include <cstdio>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/TimeManager.h"
#include "client/items/ItemDefs.h"
#include "client/items/ItemStore.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetCell.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetHudHooks.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/pets/WingCommon.h"
#include "client/story/GuideButtons.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/action/Action.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// One page slot and one DetailState serve the whole screen; the state holds the id of the pet on
// show, and the record is looked up again through the manager when it is needed. UI_PetDetail
// opens the page, resets the state, binds the taps, then runs InitUI_PetDetail, which builds the
// arrows, skill cells and dots, and UpdateUI_PetDetail, which fills them, so that order must stay.
// The taps for summoning, recalling and recruiting send requests and leave the record unchanged; a
// later call of UpdateUI_PetDetail shows what changed. Closing shuts the screens opened from here
// first, then the page, then clears the state.
constexpr const char* kTag = "pets";
constexpr const char* kLayout = "宠物界面04";
constexpr int kNameLabel = 34240, kAttackLabel = 134240, kStepLabel = 234240, kLifeLabel = 334240;
constexpr int kBigPicture = 2009, kStepIcon = 18297, kPowerLabel = 14516, kPowerFrame = 27516;
constexpr int kAttrList = 23327, kSoulImage = 15997, kCondText = 58861, kCondFrame = 18863,
              kCondTitle = 48718, kEffectArea = 5858;
constexpr int kStars[] = {26629, 16226, 58494, 25891, 62998};
constexpr int kClose = 1674, kPrev = 12096, kNext = 56489, kRecruit = 18325, kMaterial = 9981,
              kSummon = 20609, kRecall = 50892, kUpgrade = 18137, kTrain = 36414, kLingXiu = 21246,
              kLingXiuAttr = 43353, kTips = 61741;
// The spirit dot has its own tag because it is added and removed on redraw, while the step-up and
// training dots stay on their buttons and are switched visible or hidden.
constexpr int kSpiritDotTag = 999;
constexpr int kGlowTag = 999999;
constexpr const char* kRedDot = "res/img/FB_02.png";
constexpr const char* kRecruitMark = "宠物招募";
constexpr int kMsgTopStep = 38026;
constexpr int kMsgCannotRecruit = 350000;
constexpr int kMsgReviving = 380184;
constexpr double kButtonRest = 2;
constexpr int kUpgradeFunction = 4;
constexpr float kRowWidth = 555, kRowHeight = 25, kSecondColumn = 260;
constexpr float kPowerShift = 50;
// Attributes stand two to a row, so the seventh one starts a fourth row; from there on the down
// arrow is offered.
constexpr int kArrowsFrom = 7;
constexpr float kArrowBounce = 5, kArrowJump = 0.5f;
constexpr float kModelX = 171, kModelY = 300;
constexpr int kModelHolder = 45961;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

// Lives for one opening: it is replaced whole on opening and on closing, so no pet id, flag or
// cell carries over to the next one.
struct DetailState {
    int64_t petId = 0;
    // Set before the power effect is loaded, so the effect is tried once per opening, even if the
    // load gives nothing.
    bool powerEffect = false;
    engine::NodeHandle upArrow, downArrow;
    CPetCell3 petSkill;
    CPetCell5 bondSkill;
};

DetailState& state() {
    static DetailState s;
    return s;
}

// Gives null without a manager or when the id is unknown, so callers test it. Taps call it when
// they run, which makes them act on the pet the arrows have moved to.
const Pet_Data* shown() { return PetDataManage ? PetDataManage->getPetById(state().petId) : nullptr; }

template <class T = engine::Widget>
T* widget(int tag) {
    return page().find<T>(tag);
}

void show(int tag, bool visible) {
    if (auto* w = widget<engine::Node>(tag)) w->setVisible(visible);
}

void setText(int tag, const std::string& text) {
    if (auto* t = widget<engine::Text>(tag)) t->setString(text);
}

// The shortest form of a number with at most 14 significant digits.
std::string numberText(double value) {
    char buf[32];
    // Fourteen digits hide the binary remainder of a multiplication by 0.01 and drop trailing
    // zeros: 1250 hundredths print as 12.5. The longest result fits well within 32 characters.
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

// "n秒" up to a minute, else "m分s秒".
std::string waitText(int64_t seconds) {
    // Exactly 60 still counts as seconds: 60 gives "60秒", 61 gives "1分1秒" and 125 gives "2分5秒".
    if (seconds <= 60) return std::to_string(seconds) + "秒";
    return std::to_string(seconds / 60) + "分" + std::to_string(seconds % 60) + "秒";
}

void addRedDot(engine::Node* button, int tag, bool topRight, engine::Vec2 at = {}) {
    // The tag marks a dot that is already there, so repeated redraws do not stack dots on one
    // button.
    if (!button || button->getChildByTag(tag)) return;
    engine::Ref<engine::ImageView> dot = engine::ImageView::create(kRedDot);
    dot->setTag(tag);
    if (topRight) {
        // Anchoring the dot by its own upper right corner keeps it inside the button's corner
        // instead of half outside.
        dot->setAnchorPoint({1, 1});
        const engine::Size size = button->getContentSize();
        dot->setPosition(size.width, size.height);
    } else {
        dot->setPosition(at);
    }
    button->addChild(dot.get(), 3);
}

void dotVisible(int buttonTag, bool visible) {
    if (auto* button = widget<engine::Node>(buttonTag)) {
        // Works on a dot that addRedDot put up under kRedDotTag; without one the call has no
        // effect.
        if (auto* dot = button->getChildByTag(kRedDotTag)) dot->setVisible(visible);
    }
}

// A button that ignores taps for a while after a request.
void restButton(int tag) {
    auto* button = widget(tag);
    if (!button) return;
    button->setTouchEnabled(false);
    page().timer(
        [tag] {
            // The timer keeps the tag and not the pointer, so the button is looked up again when
            // the rest ends and a missing one is skipped.
            if (auto* b = widget(tag)) b->setTouchEnabled(true);
        },
        kButtonRest, 0, "宠物按钮冷却");
}

// 380184 when the revive wait of the pet that died last has not ended; true when refused.
bool refusedWhileReviving(std::optional<int64_t> onlyPet) {
    const auto& cd = g_PetReviveCD();
    if (cd.empty()) return false;
    const auto& [deadPet, at] = *cd.begin();
    // Recalling names its own pet, so another pet's wait does not hold it up; summoning names
    // none, so the wait found here blocks whichever pet is on show.
    if (onlyPet && deadPet != *onlyPet) return false;
    // Measured against the server's clock: an end at 1000 with the server at 940 leaves 60
    // seconds, and an end at or before the present refuses nothing.
    const int64_t left = at - TimeManager.GetServerTimeSeconds();
    if (left <= 0) return false;
    const DataRow* row = PetDataManage ? PetDataManage->getPetBaseInfo(deadPet, 1) : nullptr;
    const SysMsgRow* msg = findSysMsgRow(kMsgReviving);
    // The name comes from the dead pet's step-1 row, which may not be the pet on show. It is
    // escaped because the message is rich text, where markup characters in a name would be read as
    // formatting.
    pushMsg(kMsgReviving, fillPlaceholders(msg ? msg->CONTENT : "",
                                           {RichText_Escape(row ? row->text("Name") : ""),
                                            waitText(left)}));
    return true;
}

void summon() {
    const Pet_Data* pet = shown();
    if (!pet || pet->_State != 0) return;
    if (refusedWhileReviving(std::nullopt)) return;
    // Summoning uses the server's id of the recruited pet, whereas recruiting has to use the pet's
    // own id because no server id exists yet.
    sendMsg_SummonPet(pet->_I64Guid);
    restButton(kSummon);
}

void recall() {
    const Pet_Data* pet = shown();
    if (!pet || pet->_State != 1) return;
    if (refusedWhileReviving(pet->_Petnumber)) return;
    sendMsg_UnsummonPet();
    restButton(kRecall);
}

void recruit() {
    const Pet_Data* pet = shown();
    if (!pet) return;
    // The dot and the tip mark are cleared before the conditions are checked, so a refused tap
    // clears them as well.
    if (auto* button = widget<engine::Node>(kRecruit)) button->removeChildByTag(kRedDotTag);
    petHudHooks().setTipsGroup(kRecruitMark, false);
    if (!PetDataManage->checkPetCanEmploy(*pet)) {
        pushMsg(kMsgCannotRecruit);
        return;
    }
    sendMsg_RecuritPet(g_PetType.PET_FIGHT, pet->_Petnumber);
}

// Runs for the button and for the guide alike. The function lock is tested before the top step, so
// a player who has not unlocked the function gets the lock's message even at the top step.
void stepUp() {
    const Pet_Data* pet = shown();
    if (!pet) return;
    if (std::optional<int> locked = petHudHooks().lockedFunctionMessage(kUpgradeFunction)) {
        pushMsg(*locked);
        return;
    }
    const DataRow* row = pet->petBaseInfo;
    if (row && row->integer("StepLevel") >= row->integer("MaxStepLevel")) {
        pushMsg(kMsgTopStep);
        return;
    }
    PushUI(UI_PetUpgrade(pet));
}

// Only the sign of the argument counts: negative goes back one pet, anything else goes forward
// one. The order is that of getAllPetData, and an id not found there leaves the screen as it is.
void move(int by) {
    if (!PetDataManage) return;
    const std::vector<Pet_Data*> all = PetDataManage->getAllPetData();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i]->_Petnumber != state().petId) continue;
        const size_t n = all.size();
        // Adding n before subtracting keeps the unsigned index from running below zero: with five
        // pets, going back from index 0 gives (0 + 5 - 1) % 5 = 4, and going forward from 4 gives
        // 0.
        const Pet_Data* next = all[by < 0 ? (i + n - 1) % n : (i + 1) % n];
        // The id must change before the redraw, because UpdateUI_PetDetail draws whichever pet the
        // state names.
        state().petId = next->_Petnumber;
        if (!next->isEmployed) sendMsg_PetRecuritCondition(next->_Petnumber);
        UpdateUI_PetDetail();
        return;
    }
}

void drawPower(const Pet_Data& pet) {
    auto* label = widget<engine::Text>(kPowerLabel);
    if (!label) return;
    engine::Node* parent = label->getParent();
    if (!state().powerEffect && parent) {
        state().powerEffect = true;
        if (engine::Ref<engine::Node> effect = loadAnimation_Plus_s(
                "Effect_Action/44078_start", 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
            effect->setName("effect_action");
            effect->setPosition(parent->getContentSize().width / 2 + kPowerShift,
                                label->getContentSize().height);
            // The effect takes the label's layer and the label moves up one, which keeps the
            // number in front. This happens inside the once-only branch, so the label does not
            // climb with every redraw.
            parent->addChild(effect.get(), label->getLocalZOrder());
            label->setLocalZOrder(label->getLocalZOrder() + 1);
        }
    }
    show(kPowerLabel, true);
    show(kPowerFrame, true);
    label->setString(std::to_string(PetDataManage->getPetFightById(pet._Petnumber)));
    if (parent) {
        label->setAnchorPoint({0.5f, 0.5f});
        label->setPosition(parent->getContentSize().width / 2 + kPowerShift,
                           parent->getContentSize().height / 2);
    }
}

// The up and down arrows beside the attribute list, hidden, bouncing in place for ever.
void makeArrows(engine::ListView& list) {
    engine::Node* parent = list.getParent();
    if (!parent) return;
    const engine::Vec2 at = list.getPosition();
    const engine::Size size = list.getContentSize();
    const float x = at.x + size.width / 2 - 25;
    auto make = [&](const char* path, bool up) {
        engine::Ref<engine::ImageView> arrow = engine::ImageView::create(path);
        const float half = arrow->getContentSize().height / 2;
        // Heights count upwards from the list's position: one arrow sits half its height below the
        // top edge, the other half its height above the bottom.
        arrow->setPosition(x, up ? at.y + size.height - half : at.y + half);
        arrow->setVisible(false);
        // Each round goes up 5 and down 5 in a quarter of a second each, so the arrow ends where
        // it began and does not drift.
        engine::runAction(arrow.get(), engine::RepeatForever(engine::Sequence(
            {engine::MoveBy(kArrowJump / 2, {0, kArrowBounce}), engine::MoveBy(kArrowJump / 2, {0, -kArrowBounce})})));
        parent->addChild(arrow.get(), 2);
        return engine::NodeHandle(arrow.get());
    };
    state().upArrow = make(kWingArrowUp, true);
    state().downArrow = make(kWingArrowDown, false);
    // Only reaching an end of the list switches the arrows; scrolling in between leaves them as
    // they were. The arrows are read from the state at each event and tested, since they may be
    // gone.
    list.addEventListener([](engine::Widget*, engine::ScrollEvent event) {
        engine::Node* up = state().upArrow.get();
        engine::Node* down = state().downArrow.get();
        if (!up || !down) return;
        if (event == engine::ScrollEvent::ScrollToTop) {
            down->setVisible(true);
            up->setVisible(false);
        } else if (event == engine::ScrollEvent::ScrollToBottom) {
            down->setVisible(false);
            up->setVisible(true);
        }
    });
}

// Sets the arrows for a list standing at its top: nothing above, and something below only from
// kArrowsFrom attributes on.
void drawArrows(size_t attributes) {
    engine::Node* up = state().upArrow.get();
    engine::Node* down = state().downArrow.get();
    if (!up || !down) return;
    up->setVisible(false);
    down->setVisible(attributes >= kArrowsFrom);
}

void drawAttributes(const Pet_Data& pet) {
    auto* list = widget<engine::ListView>(kAttrList);
    if (!list) return;
    list->removeAllItems();
    // Hiding both arrows first covers the early return below, where a pet without maximum values
    // leaves the list empty.
    drawArrows(0);
    if (!pet.AttPropertyMax) return;
    const AttrMap total = PetDataManage->getOnePetAttrValue(pet._Petnumber);
    drawArrows(total.size());
    engine::Layout* row = nullptr;
    int index = 0;
    for (const auto& [code, value] : total) {
        auto trainedIt = pet.AttProperty.find(code);
        // The total already contains the trained part, so it is taken out of the first figure and
        // shown in green: a total of 1200 with 200 trained reads "1000 (+200)". A code without
        // training shows +0.
        const int64_t trained = trainedIt == pet.AttProperty.end() ? 0 : trainedIt->second;
        const bool percent = isPetPercentCode(code);
        auto shownValue = [percent](int64_t v) {
            // Percent codes are stored in hundredths of a percent, so 250 is shown as 2.5%.
            return percent ? numberText(static_cast<double>(v) * 0.01) + "%" : std::to_string(v);
        };
        auto nameIt = AffixexToAttrTypeStr.find(code);
        const std::string name = nameIt == AffixexToAttrTypeStr.end() ? "" : nameIt->second;
        const std::string text = "</F1,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" + name +
                                 "：" + shownValue(value - trained) + "</F1,20," +
                                 std::string(g_rich_color.Green) + ",noneF/> (+" + shownValue(trained) +
                                 ")";
        // An even index starts a new row and the odd one after it fills the second column of the
        // same row; seven attributes make four rows, the last half filled. The plain row pointer
        // stays usable after this block because the list holds the row.
        if (index % 2 == 0) {
            engine::Ref<engine::Layout> made = engine::Layout::create({kRowWidth, kRowHeight});
            row = made.get();
            list->pushBackCustomItem(made.get());
        }
        CPetCell2::create(row, index % 2 == 0 ? 0 : kSecondColumn, 0).setStrValue(text);
        ++index;
    }
}

// The pet's own skill at its step, and the bond skill: the lowest-step row of the pet that
// names one gives it and its unlock step, else the pet skill from step 1 stands in.
void drawSkills(const Pet_Data& pet) {
    const DataRow* row = pet.petBaseInfo;
    if (!row) return;
    const int64_t step = row->integer("StepLevel");
    const std::optional<int64_t> own = bracketNumber(*row, "SkillID");
    if (own) state().petSkill.setSkillInfo(*own, step);
    std::optional<int64_t> bond;
    int64_t unlock = 1;
    // Steps are walked from 1 upwards and the loop stops at the first row naming a bond skill, so
    // unlock is the lowest such step. Steps without a row are passed over.
    for (int64_t s = 1; s <= row->integer("MaxStepLevel"); ++s) {
        const DataRow* r = PetDataManage->getPetBaseInfo(pet._Petnumber, s);
        if (r && r->integer("JBSkillID") > 0) {
            bond = r->integer("JBSkillID");
            unlock = s;
            break;
        }
    }
    if (!bond) bond = own;
    CPetCell5& panel = state().bondSkill;
    engine::Node* layer = panel.layer();
    if (!bond || !layer) return;
    // Once the pet is recruited and at the unlock step, the cell follows the role's own skill
    // list: the learned level is shown, and an unlearned skill hides the cell. Before that the
    // skill is previewed at level 1 with its button off. With unlock 3, a pet at step 2 gets the
    // preview and one at step 3 the learned level.
    if (pet.isEmployed && unlock <= step) {
        int64_t learned = 0;
        if (const Actor_Data* me = Player_GetPlayers(); me && me->Attribute) {
            for (const Actor_Skill_Data& skill : me->Attribute->Skill) {
                if (skill.nID == *bond) learned = skill.nLevel;
            }
        }
        layer->setVisible(learned > 0);
        if (learned > 0) {
            panel.setBtnEnabled(true);
            panel.setSkillInfo(*bond, learned);
        }
        return;
    }
    layer->setVisible(true);
    panel.setSkillInfo(*bond, 1);
    panel.setBtnEnabled(false);
}

void drawDots(const Pet_Data& pet) {
    // Both dots go dark first, so moving from a recruited pet to one not yet recruited leaves no
    // dot behind.
    dotVisible(kUpgrade, false);
    dotVisible(kTrain, false);
    if (pet.isEmployed && PetDataManage->isPetNeedRedPoint()) {
        const DataRow* row = pet.petBaseInfo;
        bool ready = false;
        if (row && pet._Level < row->integer("MaxStepLevel")) {
            // The realm needed stands in the next step's row, but the cost stands in the present
            // one: at step 3 the realm is read from row 4 and the item from row 3.
            const DataRow* next = PetDataManage->getPetBaseInfo(pet._Petnumber, row->integer("StepLevel") + 1);
            const Actor_Data* me = Player_GetPlayers();
            const std::optional<PetItemNeed> cost =
                parseBracketItem(row->text("LevelUpClient"), {kPetTable, row->id, "LevelUpClient"});
            // Every part must hold; a missing next row, role or readable cost counts as not ready
            // and shows no dot.
            ready = next && me && me->nRealmLvl >= next->integer("nRealmLv") && cost &&
                    Item_GetItemNumByModelID(cost->id) >= cost->num;
        }
        dotVisible(kUpgrade, ready);
        dotVisible(kTrain, PetDataManage->isPetCanRaise(pet));
    }
    auto* lingxiu = widget<engine::Node>(kLingXiu);
    // Visibility decides here, and the recruit view hides this button, so the dots have to be
    // drawn after the recruit or owned view.
    if (lingxiu && lingxiu->isVisible()) {
        if (PetDataManage->hasLingXiuUpdateById(pet._Petnumber)) {
            addRedDot(lingxiu, kSpiritDotTag, true);
        } else {
            lingxiu->removeChildByTag(kSpiritDotTag);
        }
    }
}

// The recruit button is shown with the rest of the view and hidden again when the conditions are
// not met, so it appears only for a pet that can be recruited now.
void drawRecruitView(const Pet_Data& pet) {
    for (int tag : {kLingXiu, kLingXiuAttr, kSoulImage, kSummon, kRecall, kUpgrade, kTrain}) show(tag, false);
    for (int tag : {kCondText, kCondFrame, kCondTitle, kRecruit}) show(tag, true);
    auto* button = widget(kRecruit);
    if (!PetDataManage->checkPetCanEmploy(pet)) {
        show(kRecruit, false);
        if (button) button->removeChildByTag(kGlowTag);
        for (const PetCondition& c : pet.conditionList) {
            // The button leading to the material's sources appears when an item condition falls
            // short, for example 10 needed and 7 held. UpdateUI_PetDetail hides it before each
            // redraw, so it does not linger from another pet.
            if (c.kind == g_PetRecurit.PACKAGE_ITEM && Item_GetItemNumByModelID(c.id) < c.value) {
                show(kMaterial, true);
            }
        }
        return;
    }
    if (!button) return;
    button->setTouchEnabled(true);
    // The glow stays on the button across redraws; its tag keeps a second one from being added.
    if (!button->getChildByTag(kGlowTag)) {
        if (engine::Ref<engine::Node> glow = loadAnimation_Plus_s(
                "Effect_Action/JJ_button_3", 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
            glow->setTag(kGlowTag);
            const engine::Size size = button->getContentSize();
            glow->setPosition(size.width / 2 + 3, size.height / 2 + 6);
            button->addChild(glow.get(), 1);
        }
    }
}

void drawOwnedView(const Pet_Data& pet) {
    for (int tag : {kLingXiu, kLingXiuAttr, kSoulImage, kUpgrade, kTrain}) show(tag, true);
    for (int tag : {kCondText, kCondFrame, kCondTitle, kRecruit}) show(tag, false);
    // Exactly one of the two buttons shows: summon for state 0, recall for any other.
    show(kSummon, pet._State == 0);
    show(kRecall, pet._State != 0);
}

}  // namespace

engine::Node* UI_PetDetail(const Pet_Data* pet) {
    // A page already open is left alone with the pet it shows, and the caller gets null, as it
    // does for a null pet.
    if (page().isOpen() || !pet) return nullptr;
    engine::Layout* root = page().open();
    if (!root) return nullptr;
    state() = DetailState();
    state().petId = pet->_Petnumber;
    const ScreenSlot::Tap sound{.enableTouch = true, .sound = playButtonSound};
    const ScreenSlot::Tap silent{.enableTouch = true};
    page().onTap(kClose, CloseUI_PetDetail, sound);
    page().onTap(kPrev, [] { move(-1); }, silent);
    page().onTap(kNext, [] { move(+1); }, silent);
    page().onTap(kRecruit, recruit, sound);
    page().onTap(kMaterial, [] { PetDataManage->resourceWnd(state().petId, CloseUI_PetDetail, false); },
                 silent);
    page().onTap(kSummon, summon, sound);
    page().onTap(kRecall, recall, sound);
    page().onTap(kUpgrade, stepUp, sound);
    page().onTap(kTrain, [] { PushUI(UI_PetTrain(shown())); }, silent);
    page().onTap(kLingXiu, [] { PushUI(UI_PetLingXiu01(shown())); }, silent);
    page().onTap(kLingXiuAttr, [] { PushUI(UI_PetLingXiu02(shown())); }, silent);
    page().onTap(kTips, [] { PushUI(UI_PetTips()); }, silent);
    // A pet not yet recruited has its conditions requested from the server, here and on each arrow
    // move; the condition text itself is set through PetDetail_ShowLblLimit.
    if (!pet->isEmployed) sendMsg_PetRecuritCondition(pet->_Petnumber);
    InitUI_PetDetail();
    UpdateUI_PetDetail();
    return root;
}

// Builds what later redraws reuse, once per opening. Running it again on an open page would add a
// second pair of arrows and skill cells.
void InitUI_PetDetail() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "延时播放音效",
                 ScreenSlot::TimerEnd::NextTick);
    for (int tag : kStars) show(tag, false);
    if (auto* list = widget<engine::ListView>(kAttrList)) {
        list->setDirection(engine::ScrollDirection::Vertical);
        list->setBounceEnabled(false);
        makeArrows(*list);
        state().petSkill = CPetCell3::create(list->getParent(), 12, 133);
        state().bondSkill = CPetCell5::create(list->getParent(), 12, 10);
    }
    if (petHudHooks().tipsGroup(kRecruitMark)) {
        addRedDot(widget<engine::Node>(kRecruit), kRedDotTag, false, {128, 51});
    }
    for (int tag : {kUpgrade, kTrain}) {
        // The dots are created here and hidden at once, because drawDots only switches existing
        // ones.
        addRedDot(widget<engine::Node>(tag), kRedDotTag, true);
        dotVisible(tag, false);
    }
}

// Redraws the whole page from the record and can be called at any time; it does nothing while the
// page is closed, the manager is missing or the pet is unknown.
void UpdateUI_PetDetail() {
    if (!page().isOpen() || !PetDataManage) return;
    if (GetVisibleUI_PetTrain()) return;
    const Pet_Data* pet = shown();
    if (!pet) return;
    // Shown for every pet first; drawRecruitView hides it again for one that is not recruited.
    show(kLingXiu, true);
    // Each level from 0 to 14 has its own picture, such as JJ_07_3.png for level 3; a level
    // outside that range is logged instead of building a file name from it.
    if (pet->soullev >= 0 && pet->soullev <= kPetLingXiuCap) {
        if (auto* soul = widget<engine::ImageView>(kSoulImage)) {
            soul->loadTexture("res/UIEditor/zerarurezudare/State/JJ_07_" + std::to_string(pet->soullev) +
                              ".png");
        }
    } else {
        engine::logWarn(kTag, "pet ", pet->_Petnumber, " has spirit level ", pet->soullev,
                        " outside 0 to 14; its image stays as it was");
    }
    show(kMaterial, false);
    drawPower(*pet);
    if (pet->isEmployed) {
        drawOwnedView(*pet);
    } else {
        drawRecruitView(*pet);
    }
    const DataRow* row = pet->petBaseInfo;
    const Actor_Data* me = Player_GetPlayers();
    const int64_t roleAttack = me && me->Attribute ? me->Attribute->nDC : 0;
    // The pet's attack is a share of the role's nDC, rounded up: a rate of 0.35 and 1001 give
    // 350.35, shown as 351. Without a row or a role it is 0.
    const double attack = (row ? row->number("fightAttackRate") : 0) * static_cast<double>(roleAttack);
    setText(kNameLabel, "宠物名称：" + (row ? row->text("Name") : std::string()));
    setText(kAttackLabel, "宠物攻击力：" + std::to_string(static_cast<int64_t>(std::ceil(attack))));
    setText(kStepLabel, "进阶等级：" + std::to_string(pet->_Level));
    setText(kLifeLabel, "宠物生命值：" + std::to_string(pet->petMonsterInfo.dwMaxHP));
    if (row) {
        if (auto* big = widget<engine::ImageView>(kBigPicture)) {
            big->loadTexture("res/UIEditor/zerarurezudare/Pet/" + row->text("BigIcon") + ".png");
        }
        if (auto* step = widget<engine::ImageView>(kStepIcon)) {
            step->loadTexture("res/UIEditor/zerarurezudare/Pet/" + row->text("StepICON") + ".png");
        }
    }
    drawAttributes(*pet);
    drawSkills(*pet);
    // Each redraw replaces the model, so its entrance animation starts over.
    if (row) playPetModel(widget<engine::Node>(kModelHolder), kModelX, kModelY, row->integer("ModelID"));
    drawDots(*pet);
}

void CloseUI_PetDetail() {
    if (!page().isOpen()) return;
    if (engine::Node* down = state().downArrow.get()) engine::stopAllActions(down);
    // The spirit, step-up and training screens are opened from this page, so they are closed
    // before it.
    CloseUI_PetLingXiu01();
    CloseUI_PetUpgrade();
    CloseUI_PetTrain();
    page().close();
    // Cleared last, since the arrow above is reached through the state.
    state() = DetailState();
}

void SetVisibleUI_PetDetail(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetDetail() { return page().visible(); }

bool PetDetail_Open() { return page().isOpen(); }

// Replaces the text in the condition field; text that arrives after the page has closed is
// dropped.
void PetDetail_ShowLblLimit(const std::string& richText) {
    if (!page().isOpen()) return;
    if (auto* label = widget<engine::Node>(kCondText)) {
        MMR_EditRichText_Plus(label, richText, "左对齐", std::nullopt, std::nullopt, 273);
    }
}

void PetMain_Effect() {
    if (!page().isOpen()) return;
    engine::Node* root = page().root();
    auto* area = widget<engine::Node>(kEffectArea);
    if (!root || !area) return;
    // Removing the earlier effect by name makes a quick second success start afresh instead of
    // lying over the first.
    root->removeChildByName("effect_success");
    if (engine::Ref<engine::Node> effect = loadAnimation_Plus_s(
            "Effect_Action/zhaomu", 0.5, 0.5, 0, {}, AnimationOwner(int64_t{1}))) {
        effect->setName("effect_success");
        const engine::Size size = area->getContentSize();
        // The effect hangs on the root and not on the area, so the area's centre is taken to world
        // coordinates and from there into the root's own.
        effect->setPosition(root->convertToNodeSpace(
            area->convertToWorldSpace({size.width / 2, size.height / 2})));
        root->addChild(effect.get(), 2);
    }
}

// Plays a model in two parts, the "_show" animation and then "_stand" from its callback. Model 7
// loads Effect_Action/7/7_show and Effect_Action/7/7_stand.
void playPetModel(engine::Node* parent, float x, float y, int64_t modelId) {
    if (!parent) return;
    // Both names are cleared because the previous model may be in either part; otherwise two
    // models would stand on one spot.
    parent->removeChildByName("show");
    parent->removeChildByName("stand");
    const std::string base = "Effect_Action/" + std::to_string(modelId) + "/" + std::to_string(modelId);
    // The callback runs later, when the parent may be gone, so it holds a handle and tests it
    // instead of keeping the pointer.
    engine::NodeHandle holder(parent);
    engine::Ref<engine::Layout> show = loadAnimation_Plus(
        base + "_show", 0.5, 0.5, 0, {}, AnimationOwner(int64_t{1}),
        [holder, base, x, y](const AnimationOwner&, int, int, const std::any&) {
            engine::Node* p = holder.get();
            if (!p) return;
            if (engine::Ref<engine::Layout> stand =
                    loadAnimation_Plus(base + "_stand", 0.5, 0.5, -1, {}, AnimationOwner(int64_t{1}))) {
                stand->setName("stand");
                stand->setPosition(x, y);
                p->addChild(stand.get());
            }
        });
    if (!show) return;
    show->setName("show");
    show->setPosition(x, y);
    parent->addChild(show.get());
}

// Gives 0 while the page is closed, so other code can compare it with a pet id without asking
// first whether the page is open.
int64_t petDetailShownPet() { return page().isOpen() ? state().petId : 0; }

// The guide triggers the same functions as the taps, so the lock and top-step checks of stepUp
// hold there too.
void registerPetDetailGuide() {
    Res_Btns_CallFuns(kLayout, kUpgrade, [](engine::Widget*, int) { stepUp(); });
    Res_Btns_CallFuns(kLayout, kClose, [](engine::Widget*, int) { CloseUI_PetDetail(); });
}

// Clears only the state; the page itself is not closed here.
void resetPetDetail() { state() = DetailState(); }

}  // namespace client
