// The wing list ("翅膀界面04"): every wing as a card in one horizontal recycling row that
// flips in card by card, and beside it the selected wing's model, picture, step emblem and
// ascension stage with the power and attributes of all owned wings together.
#include <algorithm>
#include <memory>

#include "client/effects/ScreenTweens.h"
#include "client/events/EventScreens.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/AutoListViewHandler.h"
#include "client/kit/FullScreen.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/kit/TouchHelpers.h"
#include "client/pets/PetCalls.h"
#include "client/pets/PetHudHooks.h"
#include "client/pets/WingCommon.h"
#include "client/pets/WingScreens.h"
#include "client/ranks/TitleCell02.h"
#include "engine/action/Action.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "wings";
constexpr const char* kLayout = "翅膀界面04";
constexpr int kWingFunction = 18;
constexpr int kClose = 55063, kListHolder = 30354, kCoverLeft = 538, kCoverRight = 27771, kModelArea = 64673,
              kPicture = 63254, kEmblem = 16532, kPower = 38584, kStageText = 40808, kBadge = 15587,
              kAttrList = 290, kNoWing = 26186;
// The two covers travel 300 to their own side while they fade, for 2 seconds.
constexpr float kCoverSlide = 300, kCoverTime = 2;
constexpr float kArrowBob = 10, kArrowBobTime = 0.2f;
constexpr int kArrowZ = 5;
// Counts wings: with four or fewer, the side arrows are created but stay hidden.
constexpr size_t kArrowsFrom = 5;
// A flip takes two halves of 0.25 s but a new one starts every 0.3 s, so neighbouring flips
// overlap by 0.2 s. The automatic selection comes 0.45 s after the last flip starts, just before
// that flip ends.
constexpr float kFlipEvery = 0.3f, kFlipHalf = 0.25f, kFlipThin = 0.01f, kAutoSelectDelay = 0.45f;
constexpr float kAttrMargin = 5;

ScreenSlot& page() {
    static ScreenSlot slot(kLayout, {.logTag = kTag});
    return slot;
}

// The entrance runs on entry (its timer), flipped (the index of the next card to turn) and
// remembered (the card to raise at the end). settled means the selection is decided, by a tap or
// by the entrance itself, so the entrance doesn't select again.
struct MainState {
    // Outlive a close; each UI_WingMain sets them anew.
    int64_t selected = -1;
    std::function<void()> onClose;
    // Of one opening.
    std::vector<int64_t> wings;
    bool settled = false;
    std::optional<engine::ScheduleId> entry;
    size_t flipped = 0;
    engine::NodeHandle remembered;
    std::unique_ptr<AutoListViewHandler<int64_t>> list;
    engine::NodeHandle leftArrow, rightArrow;
    // The root of a close whose animation still runs.
    engine::NodeHandle closing;
};

MainState& state() {
    static MainState s;
    return s;
}

template <class T = engine::Node>
T* widget(int tag) {
    return page().find<T>(tag);
}

// Does nothing when no timer runs, so callers need not check. It is also called from flipNext,
// inside the timer's own tick.
void stopEntry() {
    if (state().entry) engine::Director::instance().scheduler().unschedule(*state().entry);
    state().entry.reset();
}

// The handler is told to release before it is destroyed. Calling this without a list is harmless.
void releaseList() {
    if (state().list) state().list->release();
    state().list.reset();
}

// The screen that closes at once: no animation, no callback.
void destroyClosing() {
    // The timer goes first because its tick walks the cards, then the list, then the root that
    // holds them.
    stopEntry();
    releaseList();
    if (engine::Node* root = state().closing.get()) root->removeFromParent();
    state().closing = {};
}

// Ascending by wing number, which fixes the order of the cards and makes the front entry the
// default selection. Numbers are copied out rather than pointers, so each use looks the wing up
// again.
std::vector<int64_t> sortedWings() {
    std::vector<int64_t> out;
    if (!PetDataManage) return out;
    for (const Pet_Data* wing : PetDataManage->getAllWingData()) out.push_back(wing->_Petnumber);
    std::sort(out.begin(), out.end());
    return out;
}

const Pet_Data* wingOf(int64_t number) { return PetDataManage ? PetDataManage->getPetById(number) : nullptr; }

bool listed(int64_t number) {
    return std::find(state().wings.begin(), state().wings.end(), number) != state().wings.end();
}

// The cards now in the row, in item order; items of another type are left out. The order matters
// to flipNext, which keeps an index into this list between ticks.
std::vector<CWingCell1*> cards() {
    std::vector<CWingCell1*> out;
    if (!state().list || !state().list->list_view) return out;
    for (engine::Widget* item : state().list->list_view->getItems()) {
        if (auto* card = dynamic_cast<CWingCell1*>(item)) out.push_back(card);
    }
    return out;
}

// 0 stands for no card or a card without a wing, and autoSelect skips it.
int64_t numberOf(const CWingCell1* card) { return card && card->wingData() ? card->wingData()->_Petnumber : 0; }

// Draws nothing unless the selected number is in the current list, so a requested wing that isn't
// listed leaves the panel as it was until something else is selected.
void drawInfo() {
    if (!page().isOpen() || !PetDataManage || !listed(state().selected)) return;
    const Pet_Data* wing = wingOf(state().selected);
    if (!wing) return;
    if (auto* area = widget(kModelArea)) {
        const engine::Size size = area->getContentSize();
        // This call takes no wing: it reads state().selected itself. The selection must therefore
        // be stored before drawInfo runs.
        g_showWingAnimation(area, size.width / 2, size.height / 2);
    }
    drawWingLooks(*wing, widget(kPicture), widget(kEmblem), widget(kStageText), widget(kBadge));
    showWingPower(widget(kPower), PetDataManage->getTotalWingAtkValue());
    if (auto* list = widget<engine::ListView>(kAttrList)) {
        list->removeAllItems();
        for (const auto& [code, value] : PetDataManage->getTotalWingAttist()) {
            engine::Ref<CTitleCell02> line = CTitleCell02::create();
            line->setAttrString(wingAttrLine(code, value));
            list->pushBackCustomItem(line.get());
        }
    }
}

void drawHint() {
    bool owned = false;
    for (int64_t number : state().wings) {
        if (const Pet_Data* wing = wingOf(number); wing && wing->isEmployed) owned = true;
    }
    if (auto* hint = widget(kNoWing)) hint->setVisible(!owned);
}

// The deselection sweep, the raise of every card of the wing, the panel redrawn.
void selectWing(int64_t number) {
    const int64_t before = state().selected;
    // Lowering and raising are two separate passes. When the same wing is selected again, as at
    // the end of the entrance, the first pass lowers its cards and the second raises them; in the
    // other order they would end up lowered.
    for (CWingCell1* card : cards()) {
        if (numberOf(card) == before || card->raisedOrUnset()) card->setSelect(false);
    }
    for (CWingCell1* card : cards()) {
        if (numberOf(card) == number) card->setSelect(true);
    }
    // Stored after the passes, which work with the old number, and before drawInfo, which reads
    // the new one.
    state().selected = number;
    drawInfo();
}

// Takes a handle, not a pointer, because the card may be gone when the tap arrives. Tapping the
// selected wing again just toggles that card up or down, without redrawing the panel; a tap on
// another listed wing selects it.
void tapCard(engine::NodeHandle cardHandle) {
    auto* card = dynamic_cast<CWingCell1*>(cardHandle.get());
    if (!card || !card->imgIcon()) return;
    // A tap during the entrance wins: flipNext sees this flag after the last card and leaves out
    // its automatic selection.
    state().settled = true;
    // The number comes from the tag that fillCard writes, so a card reused for another wing
    // reports the wing it shows now.
    const int64_t number = card->imgIcon()->getTag();
    if (number == state().selected) {
        card->setSelect(!card->raisedOrUnset());
        return;
    }
    if (listed(number)) selectWing(number);
}

// Does the work needed once per card: the tap binding and the red dot. The number is ignored
// because the same card may later show another wing; what depends on the wing is set in fillCard.
engine::Ref<engine::Widget> makeCard(const int64_t&) {
    engine::Ref<CWingCell1> card = CWingCell1::create();
    if (auto* picture = dynamic_cast<engine::Widget*>(card->imgIcon())) {
        engine::NodeHandle handle(card.get());
        ScreenSlot::bindTap(picture, [handle] { tapCard(handle); }, {.enableTouch = true});
        wingRedDot(picture, 3);
    }
    return card;
}

// Runs when a card is given a wing, so it must overwrite everything that depends on the wing,
// including the dot, or a reused card would keep the old one's. A row of another type is returned
// untouched.
engine::Widget* fillCard(engine::Widget* row, const int64_t& number) {
    auto* card = dynamic_cast<CWingCell1*>(row);
    if (!card) return row;
    const Pet_Data* wing = wingOf(number);
    card->setWingInfo(wing);
    if (engine::Node* picture = card->imgIcon()) {
        // The tag is an int, so wing numbers have to fit in one for tapCard to read them back
        // whole.
        picture->setTag(static_cast<int>(number));
        if (engine::Node* dot = picture->getChildByTag(kWingRedDotTag)) {
            // A wing that was found implies a manager, since wingOf returns null without one, so
            // the call needs no check of its own.
            dot->setVisible(wing && PetDataManage->getStatusOfWingFly(*wing));
        }
    }
    return card;
}

// Places the arrows at the left and right ends of the list holder, halfway up, as children of its
// parent. They stay hidden until bobArrows runs.
void makeArrows() {
    auto* holder = widget<engine::Widget>(kListHolder);
    engine::Node* parent = holder ? holder->getParent() : nullptr;
    if (!parent) return;
    const engine::Vec2 at = holder->getPosition();
    const engine::Size size = holder->getContentSize();
    auto make = [&](const char* path, float x) {
        engine::Ref<engine::ImageView> arrow = engine::ImageView::create(path);
        // A quarter turn anticlockwise makes the up image point left and the down image point
        // right.
        arrow->setRotation(-90);
        arrow->setAnchorPoint({0.5f, 0.5f});
        arrow->setPosition(x, at.y + size.height / 2);
        arrow->setVisible(false);
        parent->addChild(arrow.get(), kArrowZ);
        return engine::NodeHandle(arrow.get());
    };
    state().leftArrow = make(kWingArrowUp, at.x);
    state().rightArrow = make(kWingArrowDown, at.x + size.width);
}

// Shows the arrows and moves each 10 outward and back in 0.4 s, forever. The two moves cancel out,
// so the arrows keep their place.
void bobArrows() {
    auto bob = [](engine::Node* arrow, float outward) {
        if (!arrow) return;
        arrow->setVisible(true);
        engine::runAction(arrow, engine::RepeatForever(engine::Sequence(
                                     {engine::MoveBy(kArrowBobTime, {outward, 0}),
                                      engine::MoveBy(kArrowBobTime, {-outward, 0})})));
    };
    bob(state().leftArrow.get(), -kArrowBob);
    bob(state().rightArrow.get(), kArrowBob);
}

void slideCovers() {
    auto slide = [](engine::Node* cover, float by) {
        if (!cover) return;
        engine::runAction(cover, engine::Sequence({engine::Spawn({engine::MoveBy(kCoverTime, {by, 0}),
                                                                  engine::FadeOut(kCoverTime)}),
                                                   engine::Hide()}));
    };
    slide(widget(kCoverLeft), -kCoverSlide);
    slide(widget(kCoverRight), kCoverSlide);
}

// Runs after a delay, when the card may be gone, the page closed or the card without a wing; in
// those cases nothing is selected.
void autoSelect(engine::NodeHandle cardHandle) {
    auto* card = dynamic_cast<CWingCell1*>(cardHandle.get());
    if (!card || !page().isOpen()) return;
    const int64_t number = numberOf(card);
    if (number) selectWing(number);
}

// One timer tick turns one card. The cards are fetched again each time, so the first check also
// covers an empty row and a row that became shorter than the index.
void flipNext() {
    std::vector<CWingCell1*> all = cards();
    if (state().flipped >= all.size()) {
        stopEntry();
        return;
    }
    CWingCell1* card = all[state().flipped++];
    engine::stopAllActions(card);
    engine::NodeHandle handle(card);
    // The card narrows to 0.01 of its width, swaps cover for face while it is too thin to see,
    // then widens again. The callback holds a handle because the card may be removed before the
    // halfway point.
    engine::runAction(card, engine::Sequence({engine::ScaleTo(kFlipHalf, kFlipThin, 1), engine::CallFunc([handle] {
                                                  auto* c = dynamic_cast<CWingCell1*>(handle.get());
                                                  if (!c) return;
                                                  if (engine::Node* face = c->cellLayer()) face->setVisible(true);
                                                  if (engine::Node* back = c->cover()) back->setVisible(false);
                                              }),
                                              engine::ScaleTo(kFlipHalf, 1, 1)}));
    // Reached past this line just by the last card. The timer stops, and unless a tap has already
    // settled the matter, the remembered card is selected after the delay.
    if (state().flipped < all.size()) return;
    stopEntry();
    if (state().settled) return;
    state().settled = true;
    if (engine::Node* remembered = state().remembered.get()) {
        engine::NodeHandle target = state().remembered;
        engine::runAction(remembered, engine::Sequence({engine::DelayTime(kAutoSelectDelay),
                                                        engine::CallFunc([target] { autoSelect(target); })}));
    }
}

// Turns all cards cover up and starts the flip timer. The row must already be filled, which is why
// UI_WingMain calls this after InitUI_WingMain.
void startEntry() {
    stopEntry();
    state().flipped = 0;
    state().remembered = {};
    std::vector<CWingCell1*> all = cards();
    for (CWingCell1* card : all) {
        if (engine::Node* face = card->cellLayer()) face->setVisible(false);
        if (engine::Node* back = card->cover()) back->setVisible(true);
        // The alive check keeps the first match if several cards show the selected wing.
        if (!state().remembered.alive() && numberOf(card) == state().selected) {
            state().remembered = engine::NodeHandle(card);
        }
    }
    // Without a card for the selected wing, the first card stands in, and autoSelect then makes
    // its wing the selection.
    if (!state().remembered.alive() && !all.empty()) state().remembered = engine::NodeHandle(all.front());
    state().entry = engine::Director::instance().scheduler().schedule([](float) { flipNext(); }, kFlipEvery);
}

}  // namespace

// Opening while open rebuilds the screen: the old page goes at once, without its animation and
// without calling its callback.
engine::Node* UI_WingMain(std::optional<int64_t> wingId, std::function<void()> onClose) {
    if (page().isOpen()) {
        stopEntry();
        releaseList();
        page().close();
        Set_FULLSCREEN_UI_OPEN_MODE(false);
    }
    // Also clears a root whose closing animation still runs, so the old and new lists are never on
    // screen together.
    destroyClosing();
    state().onClose = std::move(onClose);
    if (std::optional<int> locked = petHudHooks().lockedFunctionMessage(kWingFunction)) {
        pushMsg(*locked);
        return nullptr;
    }
    state().settled = false;
    // -1 asks InitUI_WingMain to choose a wing.
    state().selected = wingId.value_or(-1);
    engine::Layout* root = page().open("the wing list does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_WingMain, {.enableTouch = true, .sound = playButtonSound});
    InitUI_WingMain();
    startEntry();
    UI_ShowMode_1(root);
    // Set after the page has opened, so a failed opening doesn't leave the full-screen mode on.
    // CloseUI_WingMain and the rebuild above turn it off again.
    Set_FULLSCREEN_UI_OPEN_MODE(true);
    return root;
}

void InitUI_WingMain() {
    if (!page().isOpen()) return;
    page().timer([] { playEffect(kInterfaceSound); }, 0.3, 0, "延时播放音效", ScreenSlot::TimerEnd::NextTick);
    makeArrows();
    slideCovers();
    // The numbers must be in place before the list is built and before drawInfo, which checks the
    // selection against them.
    state().wings = sortedWings();
    // The lowest number is the default and the first wing with _State 1 replaces it: of wings 3, 5
    // and 8 with 5 in that state, 5 is chosen; with none, 3. A number given by the caller skips
    // this choice.
    if (state().selected == -1 && !state().wings.empty()) {
        state().selected = state().wings.front();
        for (int64_t number : state().wings) {
            if (const Pet_Data* wing = wingOf(number); wing && wing->_State == 1) {
                state().selected = number;
                break;
            }
        }
    }
    releaseList();
    if (auto* holder = widget<engine::Widget>(kListHolder)) {
        state().list = std::make_unique<AutoListViewHandler<int64_t>>();
        state().list->init(holder, engine::ScrollDirection::Horizontal, fillCard, makeCard, state().wings);
        if (state().list->list_view) state().list->list_view->setBounceEnabled(false);
    }
    if (auto* list = widget<engine::ListView>(kAttrList)) {
        list->setBounceEnabled(false);
        list->setItemsMargin(kAttrMargin);
    }
    drawInfo();
    drawHint();
    if (state().wings.size() >= kArrowsFrom) bobArrows();
}

// Refreshes the existing row with the current wings and redraws the panel and hint. The selection
// stays and the entrance does not run again.
void UpdateUI_WingMain() {
    if (!page().isOpen()) return;
    state().wings = sortedWings();
    if (state().list) state().list->refresh_all_item(state().wings);
    drawInfo();
    drawHint();
}

void CloseUI_WingMain() {
    if (!page().isOpen()) return;
    Set_FULLSCREEN_UI_OPEN_MODE(false);
    stopEntry();
    // take() hands the root over, so the page no longer holds it while the closing animation
    // plays. The list handler lives on until destroyClosing, because its cards are still visible.
    engine::Ref<engine::Node> root = page().take();
    state().closing = engine::NodeHandle(root.get());
    const engine::NodeHandle mine = state().closing;
    UI_HideMode_1(root.get(), [mine] {
        // The ids are compared because another closing may have begun by the time this callback
        // runs; a late one must not remove a newer root.
        if (state().closing.id() == mine.id()) destroyClosing();
    });
    // The callback runs as soon as the animation has been started, not when it ends.
    if (state().onClose) state().onClose();
    g_UpdateOpenService_Activity();
}

void SetVisibleUI_WingMain(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_WingMain() { return page().visible(); }

// Shows the selected wing's model in any parent the caller gives; without a valid selection it
// leaves the parent untouched.
void g_showWingAnimation(engine::Node* parent, float x, float y) {
    const Pet_Data* wing = wingOf(state().selected);
    if (!wing) return;
    showWingModel(parent, x, y, *wing);
}

// Still gives the last selection after the list has closed.
int64_t wingMainSelected() { return state().selected; }

void resetWingMain() {
    // The timer must stop before the state is replaced, because the state holds the id needed to
    // unschedule it.
    stopEntry();
    state() = MainState();
}

}  // namespace client
