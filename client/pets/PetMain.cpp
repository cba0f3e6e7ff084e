// The pet list screen ("宠物界面01"): every pet as a card in one horizontal row, the selected
// pet's picture, model and step icon, the power and summed attributes of the recruited pets,
// and the bond skill, trial and close buttons. It holds the full-screen mode once while open.
#include <cstdio>
#include <memory>

#include "client/effects/Animation.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ScreenTweens.h"
#include "client/events/EventScreens.h"
#include "client/frame/Colors.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/items/ItemDefs.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/FullScreen.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCell.h"
#include "client/pets/PetDataManage.h"
#include "client/pets/PetHudHooks.h"
#include "client/pets/PetScreens.h"
#include "client/pets/PetTables.h"
#include "client/story/GuideButtons.h"
#include "engine/action/Action.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// Lists the pets as tappable cards and fills the right side for the selected one. Opening reads
// the pets into a shared state, picks a selection, builds the card row and draws; an update reads
// them again and rebinds the same row. A card carries its pet's number as the tag of its icon, and
// taps, selection and shine find their pet through it. Closing has two steps: the full-screen
// mode, the bond screen and the callback are dealt with at once, while the widgets go when the
// hide animation ends, unless a newer opening has taken over.
constexpr const char* kTag = "pets";
constexpr const char* kLayout = "宠物界面01";
constexpr int kClose = 56353, kJiBan = 36452, kPractice = 16639;
constexpr int kRings[] = {23345, 31451};
constexpr int kRowHolder = 60031, kBigPicture = 41918, kStepIcon = 62491, kAttrList = 38451,
              kPowerLabel = 30906, kNoPetHint = 32404, kModelHolder = 38360;
constexpr float kModelX = 346, kModelY = 389;
constexpr int kPetFunction = 3;
constexpr const char* kRedDot = "res/img/FB_02.png";
constexpr float kRingTurn = 1.5f;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

// The pets are borrowed pointers, read again on each opening and update. A selection of -1 means
// that none is chosen yet. closing is true from the close call until teardown, while the widgets
// still exist for the animation.
struct MainState {
    std::vector<Pet_Data*> pets;
    int64_t selected = -1;
    bool closing = false;
    // Counts the openings, so that a close animation of an earlier opening tears nothing down.
    uint64_t opening = 0;
};

MainState& state() {
    static MainState s;
    return s;
}

// Kept from one opening to the next.
std::function<void()>& onCloseFn() {
    static std::function<void()> fn;
    return fn;
}

std::unique_ptr<AutoListViewHandler<Pet_Data*>> g_cards;
ReleaseHook g_cardsRelease([] { g_cards.reset(); });

std::unique_ptr<AutoListViewHandler<Pet_Data*>>& cards() { return g_cards; }

template <class T = engine::Node>
T* widget(int tag) {
    return page().find<T>(tag);
}

std::vector<Pet_Data*> readPets() {
    return PetDataManage ? PetDataManage->getAllPetData() : std::vector<Pet_Data*>();
}

Pet_Data* findPet(int64_t id) {
    for (Pet_Data* pet : state().pets) {
        if (pet->_Petnumber == id) return pet;
    }
    return nullptr;
}

bool recruitable(const Pet_Data& pet) { return !pet.isEmployed && pet.canEmploy; }

// Up to 14 significant digits without trailing zeros, so 12.5 gives "12.5" and 15.0 gives "15".
std::string numberText(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.14g", value);
    return buf;
}

// Every card widget of the row (the held ones).
std::vector<CPetCell1> rowCards() {
    std::vector<CPetCell1> out;
    auto& handler = cards();
    if (!handler || !handler->list_view) return out;
    for (engine::Widget* item : handler->list_view->getItems()) {
        CPetCell1 cell = CPetCell1::of(item);
        if (cell.valid()) out.push_back(cell);
    }
    return out;
}

// The pet number that bindCard or createCard stored as the icon's tag, or 0 for a card without an
// icon.
int64_t cardPet(const CPetCell1& cell) {
    engine::Node* icon = cell.imgIcon();
    return icon ? icon->getTag() : 0;
}

void fillRightSide();

// The selected card raised again (the selected card is lowered first, so it slides up).
void applySelection() {
    for (CPetCell1& cell : rowCards()) {
        if (cardPet(cell) != state().selected) continue;
        cell.setSelect(false);
        cell.setSelect(true);
    }
}

// Moves the selection to another pet; the present one or an unknown number changes nothing. The
// old card is lowered while state still holds the old number, because the first loop finds it by
// that number. The right side is drawn last, since it reads the new selection.
void selectPet(int64_t id) {
    if (id == state().selected || !findPet(id)) return;
    for (CPetCell1& cell : rowCards()) {
        if (cardPet(cell) == state().selected) cell.setSelect(false);
    }
    for (CPetCell1& cell : rowCards()) {
        if (cardPet(cell) == id) cell.setSelect(true);
    }
    state().selected = id;
    fillRightSide();
}

// Pets not yet recruited get no dot here. For a recruited one, a possible step up, raise or spirit
// level is enough.
bool cardDot(const Pet_Data& pet) {
    if (!pet.isEmployed) return false;
    return PetDataManage->readyToStepUp(pet) || PetDataManage->isPetCanRaise(pet) ||
           PetDataManage->canRaiseSpirit(pet);
}

// Puts a pet on a card, both for a new card and when the row is refreshed. The icon's tag is
// rewritten here, so from then on taps and selection on this card mean the new pet.
engine::Widget* bindCard(engine::Widget* row, Pet_Data* const& pet) {
    CPetCell1 cell = CPetCell1::of(row);
    engine::Node* icon = cell.imgIcon();
    if (!pet) return row;
    if (icon) icon->setTag(static_cast<int>(pet->_Petnumber));
    cell.setPetInfo(pet);
    engine::Node* dot = icon ? icon->getChildByTag(kRedDotTag) : nullptr;
    // Hidden first, so a card that showed a dot for its earlier pet or state does not keep it. The
    // pet itself is examined only if isPetNeedRedPoint allows dots at all.
    if (dot) dot->setVisible(false);
    if (dot && PetDataManage->isPetNeedRedPoint()) dot->setVisible(cardDot(*pet));
    return row;
}

// The row lays its cards out by their scaled widths, so it lays them out again once they
// have grown.
void relayRow() {
    if (cards() && cards()->list_view) cards()->list_view->refreshView();
}

// Builds a card with its tap, a hidden red dot and its entrance animation. What depends on the
// pet, apart from the tag, is left to bindCard.
engine::Ref<engine::Widget> createCard(Pet_Data* const& pet) {
    engine::Ref<engine::Layout> base = CPetCell1::create();
    CPetCell1 cell = CPetCell1::of(base.get());
    cell.setSelect(false);
    if (auto* icon = dynamic_cast<engine::Widget*>(cell.imgIcon())) {
        if (pet) icon->setTag(static_cast<int>(pet->_Petnumber));
        engine::NodeHandle handle(icon);
        // The tap reads the tag at the moment it happens and captures no pet, because bindCard may
        // since have given the card to another one. The handle covers the case that the icon is
        // gone.
        ScreenSlot::bindTap(icon, [handle] {
            if (engine::Node* i = handle.get()) selectPet(i->getTag());
        }, {.enableTouch = true});
        engine::Ref<engine::ImageView> dot = engine::ImageView::create(kRedDot);
        dot->setTag(kRedDotTag);
        dot->setAnchorPoint({1, 1});
        dot->setPosition(icon->getContentSize().width, icon->getContentSize().height);
        dot->setVisible(false);
        icon->addChild(dot.get(), 3);
    }
    base->setAnchorPoint({0.5f, 0.5f});
    // Starts with no width, so that the card unfolds sideways in the sequence below.
    base->setScaleX(0);
    engine::NodeHandle handle(base.get());
    // Timeline: wait until 0.25 s, grow until 0.5 s, then lay the row out and raise the selected
    // card, and at 1.5 s start the shine if the pet can be recruited. Layout has to follow the
    // growth, as it goes by the scaled widths.
    engine::runAction(base.get(), engine::Sequence({engine::DelayTime(0.25f), engine::ScaleTo(0.25f, 1, 1),
                                                    engine::CallFunc(relayRow), engine::CallFunc(applySelection),
                                                    engine::DelayTime(1),
                                                    engine::CallFunc([handle] {
                                                        CPetCell1 c = CPetCell1::of(handle.get());
                                                        const Pet_Data* p = findPet(cardPet(c));
                                                        if (p && recruitable(*p)) c.setShine(true);
                                                    })}));
    return engine::Ref<engine::Widget>(base.get());
}

// Replaces the card row. An earlier handler is released before the new one takes its place in the
// same holder.
void buildRow() {
    auto* holder = widget<engine::Widget>(kRowHolder);
    if (!holder) return;
    if (cards()) cards()->release();
    cards() = std::make_unique<AutoListViewHandler<Pet_Data*>>();
    cards()->set_items_margin(1);
    cards()->init(holder, engine::ScrollDirection::Horizontal, bindCard, createCard, state().pets);
    if (cards()->list_view) cards()->list_view->setBounceEnabled(false);
}

// Shows the total power with a looping effect around it, centred in the label's parent.
void drawPower() {
    auto* label = widget<engine::Text>(kPowerLabel);
    if (!label) return;
    engine::Node* parent = label->getParent();
    if (!parent) return;
    // The effect of the previous draw is found by name and removed, otherwise one more would pile
    // up with each selection.
    parent->removeChildByName("effect_action");
    label->setString(std::to_string(PetDataManage->getTotalPetAtkValue()));
    if (engine::Ref<engine::Node> effect = loadAnimation_Plus_s("Effect_Action/44078_start", 0.5, 0.5, -1, {},
                                                                AnimationOwner(int64_t{1}))) {
        effect->setName("effect_action");
        effect->setPosition(parent->getContentSize().width / 2, label->getContentSize().height);
        // The effect takes the label's present layer and the label moves one above it, so the
        // number stays in front. With the label at 0, the effect goes to 0 and the label to 1; on
        // the next draw they are 1 and 2.
        parent->addChild(effect.get(), label->getLocalZOrder());
        label->setLocalZOrder(label->getLocalZOrder() + 1);
    }
    label->setAnchorPoint({0.5f, label->getAnchorPoint().y});
    label->setPosition(parent->getContentSize().width / 2, label->getPosition().y);
}

void drawAttributes() {
    auto* list = widget<engine::ListView>(kAttrList);
    if (!list) return;
    list->removeAllItems();
    // The totals carry no order: the lines go by ascending code.
    for (const auto& [code, value] : PetDataManage->getTotalPetAttist()) {
        // A code without an entry still gets its line, with an empty name before the value.
        auto nameIt = AffixexToAttrTypeStr.find(code);
        const std::string name = nameIt == AffixexToAttrTypeStr.end() ? "" : nameIt->second;
        // Percent codes hold hundredths of a percent: 1250 is shown as "12.5%". Other codes show
        // the plain number.
        const std::string shown = isPetPercentCode(code) ? numberText(static_cast<double>(value) * 0.01) + "%"
                                                         : std::to_string(value);
        engine::Ref<engine::Layout> item = engine::Layout::create({305, 25});
        list->pushBackCustomItem(item.get());
        CPetCell2 line = CPetCell2::create(item.get(), 0, 0);
        line.setStrValue("</F1,20," + std::string(g_rich_color.PaleGold) + ",noneF/>" + name + "：" + shown);
    }
}

// Redraws the model, pictures, power and attributes for the selected pet. If the selection is not
// among the pets read last, it returns and the right side stays as it was.
void fillRightSide() {
    const Pet_Data* pet = findPet(state().selected);
    if (!pet) return;
    g_showPetAnimation(widget(kModelHolder), kModelX, kModelY);
    if (const DataRow* row = pet->petBaseInfo) {
        if (auto* big = widget<engine::ImageView>(kBigPicture)) {
            big->loadTexture("res/UIEditor/zerarurezudare/Pet/" + row->text("BigIcon") + ".png");
        }
        if (auto* step = widget<engine::ImageView>(kStepIcon)) {
            step->loadTexture("res/UIEditor/zerarurezudare/Pet/" + row->text("StepICON") + ".png");
        }
    }
    drawPower();
    drawAttributes();
    bool anyRecruited = false;
    // The hint looks at the whole list, not at the selected pet: it goes as soon as one pet is
    // recruited.
    for (const Pet_Data* p : state().pets) anyRecruited = anyRecruited || p->isEmployed;
    if (auto* hint = widget(kNoPetHint)) hint->setVisible(!anyRecruited);
}

// The first recruited pet, else the first that can be recruited, else -1. With -1 the screen opens
// with no card raised and the right side not filled.
int64_t initialSelection() {
    for (const Pet_Data* pet : state().pets) {
        if (pet->isEmployed) return pet->_Petnumber;
    }
    for (const Pet_Data* pet : state().pets) {
        if (PetDataManage->checkPetCanEmploy(*pet)) return pet->_Petnumber;
    }
    return -1;
}

// The screen goes at once: the cards' shines and actions end, the row and the root go.
void teardown() {
    // The shines and actions end while the cards can still be reached through the row; the delayed
    // steps of createCard would otherwise be left pending on them.
    for (CPetCell1& cell : rowCards()) {
        cell.setShine(false);
        if (engine::Layout* root = cell.root()) engine::stopAllActions(root);
    }
    if (cards()) {
        cards()->release();
        cards().reset();
    }
    page().close();
    // The opening count survives the reset. If it started again at 0, a late hide callback could
    // take a newer opening for its own.
    const uint64_t opening = state().opening;
    state() = MainState();
    state().opening = opening;
}

void closeTapped() { CloseUI_PetMain(); }

}  // namespace

// Opens the list, on the given pet if there is one. If it is already open the old screen is torn
// down and built anew, without calling the earlier onClose. Returns null when the function is
// locked, when pet data is missing or when the layout fails.
engine::Node* UI_PetMain(std::optional<int64_t> petId, std::function<void()> onClose) {
    if (page().isOpen()) {
        // A screen that is already closing has given up the full-screen mode in CloseUI_PetMain,
        // so it must not be switched off a second time here.
        const bool wasOpen = !state().closing;
        teardown();
        if (wasOpen) Set_FULLSCREEN_UI_OPEN_MODE(false);
    }
    onCloseFn() = std::move(onClose);
    if (std::optional<int> locked = petHudHooks().lockedFunctionMessage(kPetFunction)) {
        pushMsg(*locked);
        return nullptr;
    }
    if (!PetDataManage) return nullptr;
    engine::Layout* root = page().open();
    if (!root) return nullptr;
    ++state().opening;
    page().onTap(kClose, closeTapped, {.enableTouch = true, .sound = playButtonSound});
    page().onTap(kJiBan, [] { PushUI(UI_JiBan_LvUp()); }, {.enableTouch = true});
    page().onTap(kPractice, [] { PushUI(UI_PetPractice()); }, {.enableTouch = true});
    // -1 leaves the choice to InitUI_PetMain, which replaces a negative selection once the pets
    // are read.
    state().selected = petId.value_or(-1);
    InitUI_PetMain();
    UI_ShowMode_1(root);
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

// Must run after the selection is stored and before anything else uses the cards: it reads the
// pets, settles the selection, builds the row and then draws the right side from both.
void InitUI_PetMain() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "延时播放音效", ScreenSlot::TimerEnd::NextTick);
    if (auto* list = widget<engine::ListView>(kAttrList)) {
        list->setBounceEnabled(false);
        list->setItemsMargin(5);
    }
    for (int tag : kRings) {
        if (auto* ring = widget(tag)) engine::runAction(ring, engine::RepeatForever(engine::RotateBy(kRingTurn, 360)));
    }
    state().pets = readPets();
    if (state().selected < 0) state().selected = initialSelection();
    buildRow();
    fillRightSide();
}

// Takes over new pet data without rebuilding the cards. The list is read again first, so that the
// shine, the cards and the right side all work from the same fresh pointers.
void UpdateUI_PetMain(std::optional<int64_t> petId) {
    notePetScreenCall("UpdateUI_PetMain");
    if (!page().isOpen()) return;
    state().pets = readPets();
    if (petId) state().selected = *petId;
    for (CPetCell1& cell : rowCards()) {
        const Pet_Data* pet = findPet(cardPet(cell));
        // Set both ways, so the shine of a pet that has just been recruited goes out.
        if (pet) cell.setShine(recruitable(*pet));
    }
    if (cards()) cards()->refresh_all_item(state().pets);
    fillRightSide();
}

// Starts the close and returns before the widgets are gone. The closing flag makes a second tap
// during the animation do nothing, so the mode is released and the callback called once.
void CloseUI_PetMain() {
    notePetScreenCall("CloseUI_PetMain");
    if (!page().isOpen() || state().closing) return;
    state().closing = true;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    CloseUI_JiBan_LvUp();
    // The number ties the callback to this opening. If opening 1 is closed and the screen is
    // reopened as 2 before the animation ends, the late callback sees 2 instead of 1 and leaves
    // the new screen alone.
    const uint64_t opening = state().opening;
    UI_HideMode_1(page().root(), [opening] {
        if (page().isOpen() && state().opening == opening) teardown();
    });
    if (onCloseFn()) {
        // Called through a copy, since the callback may open this screen again, and that replaces
        // the stored function while it would still be running.
        const std::function<void()> fn = onCloseFn();
        fn();
    }
    g_UpdateOpenService_Activity();
}

void SetVisibleUI_PetMain(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_PetMain() { return page().visible(); }

// Plays the model of the selected pet in a parent of the caller's choice. Without a selection or a
// base row nothing is played.
void g_showPetAnimation(engine::Node* parent, float x, float y) {
    const Pet_Data* pet = findPet(state().selected);
    if (!pet || !pet->petBaseInfo) return;
    playPetModel(parent, x, y, pet->petBaseInfo->integer("ModelID"));
}

// Gives -1 for a closed screen as well as for an open one without a selection, so callers need not
// tell the two apart.
int64_t petMainSelected() { return page().isOpen() ? state().selected : -1; }

// Lets the guide press the close and trial buttons by layout and tag, with the same effect as a
// tap.
void registerPetMainGuide() {
    Res_Btns_CallFuns(kLayout, kClose, [](engine::Widget*, int) { closeTapped(); });
    Res_Btns_CallFuns(kLayout, kPractice, [](engine::Widget*, int) { PushUI(UI_PetPractice()); });
}

// Forgets the pets, the stored callback and the row handler. Neither the full-screen mode nor the
// layout is touched.
void resetPetMain() {
    state() = MainState();
    onCloseFn() = nullptr;
    cards().reset();
}

}  // namespace client
