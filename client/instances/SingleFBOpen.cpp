/*
 * Finds the personal instances whose level limit lies within a level change and shows them as
 * cards in a popup, in a newer and an older form. g_SingleFB_Open2 stores the list, pushes the
 * newer popup and raises a flag; each card then runs its own timer through stepCard, and the go
 * and close buttons both lead to CloseUI_SingleFB_Open2. The older popup binds no buttons here:
 * its timers unlock the cards, fly them and close it by time alone. Both forms share makeCard,
 * look and one State, but each has its own ScreenSlot.
 */
#include "client/instances/SingleFBOpen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "client/effects/NodeLooks.h"
#include "client/effects/Particles.h"
#include "client/frame/DataTables.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/instances/FuBenFighting.h"
#include "client/instances/InstanceCalls.h"
#include "client/instances/InstanceData.h"
#include "client/instances/PersonalFigure.h"
#include "client/instances/SinglePersonal.h"
#include "client/instances/SingleFuBen.h"
#include "client/kit/Tools.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace client {
namespace {

constexpr const char* kTag = "instances";
constexpr const char* kMission = "res/UIEditor/zerarurezudare/mission/";
constexpr const char* kStars = "星星闪烁";
// The stars come every 0.2 s.
constexpr double kStarsInterval = 0.2;
constexpr float kStarsX = 480, kStarsY = 450;
constexpr int kStarsZ = 999, kCardZ = 200;
constexpr double kLightSpeed = 180;
// Cards at 0.7: 161 px wide, 191 px apart, the row centred.
constexpr float kCardScale = 0.7f, kCardWidth = 161, kCardStep = 191, kCardShiftX = 34.5f;
constexpr float kCardHeight = 329, kCardShiftY = 12;
constexpr float kFigureScale = 1.5f, kFigureDrop = 40;
// The card's timeline: still, the lock shaking, fading and growing, then unlocked.
constexpr double kShakeFrom = 0.3, kFadeFrom = 1.3, kUnlockAt = 2.3;
// Radians per second: about five full swings in the one second of shaking.
constexpr double kShakePace = 3.14 * 10;
constexpr float kShakeReach = 20;
constexpr float kLockGrowth = 1.05f;
constexpr int kGrowEvery = 6;
constexpr double kFlight = 1, kCloseAfter = 1.1;
// What the flight takes off the scale, not the scale it ends at: 0.7 - 0.4 leaves 0.3.
constexpr float kFlightEndScale = 0.4f;

ScreenSlot& page() {
    static ScreenSlot slot(kSingleOpenLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("unlock popup control")});
    return slot;
}

// The progress of one card's unlocking. The nodes are read through handles and checked for null,
// as they can go before this record does.
struct Card {
    engine::NodeHandle node;
    engine::NodeHandle lock;
    engine::Vec2 lockHome;
    double t = 0;
    int growFrames = 0;
    float lockScale = kLockGrowth;
    // The id of the card's timer on page(); set to 0 once the card has unlocked or stopCards() has
    // ended it.
    int timer = 0;
};

ScreenSlot& oldPage() {
    static ScreenSlot slot(kSingleOpenOldLayout,
                           {.logTag = kTag, .missing = SlotMissingLine::isMissing("old unlock popup control")});
    return slot;
}
// The older popup's cards: 230 px wide at scale 1, 260 px apart; the timeline of each.
constexpr float kOldCardWidth = 230, kOldCardStep = 260, kOldCardShiftY = 50;
// Seconds of the older popup's time: the flight fills 2.8 to 3.8, and the close follows 0.1 s
// later.
constexpr double kOldFadeFor = 1, kOldHideFrom = 2.8, kOldHideTo = 2.9, kOldFlyFor = 1, kOldCloseAt = 3.9;
constexpr float kOldShrink = 0.7f;
const engine::Vec2 kOldTarget{553, 18};

struct State {
    // The list of the last g_SingleFB_Open2 call. The go button picks its target from it, not from
    // the ids the popup was opened with.
    std::vector<int64_t> latest;
    // Raised by g_SingleFB_Open2 and lowered by g_SetSingleFB_Clicked2; closing the popup leaves
    // it as it is.
    bool flag = false;
    bool oldFlag = false;
    bool clicked = false;
    // False once go or close has been pressed, so a second tap during the flight does nothing;
    // InitUI_SingleFB_Open2 sets it again.
    bool reacting = true;
    std::vector<Card> cards;
    engine::NodeHandle stars;
};
State& state() {
    static State s;
    return s;
}

// Greys a card or gives its colours back, with the figure's nodes handled one by one. The card
// itself stands in for kSOCard because both popups give it another tag after building it, so a
// search for the old tag would miss it.
void look(engine::Node* card, bool grey) {
    for (const int tag : {kSOCardPicture, kSOCardFrame, kSOCard}) {
        engine::Node* n = tag == kSOCard ? card : FindWidByTag(card, tag);
        if (!n) continue;
        if (grey) {
            FUN_Shader_HD(n);
        } else {
            FUN_Shader_Close(n);
        }
    }
    if (engine::Node* holder = FindWidByTag(card, kSOCardFigure)) {
        for (const auto& child : holder->getChildren()) {
            if (grey) {
                FUN_Shader_HD(child.get());
            } else {
                FUN_Shader_Close(child.get());
            }
        }
    }
}

// One frame of a card's unlocking; false once it has unlocked.
bool stepCard(size_t i, double dt) {
    // The timers know their card by index, so the list may be cleared only after they are stopped,
    // as CloseUI_SingleFB_Open2 does.
    Card& c = state().cards[i];
    engine::Node* card = c.node.get();
    engine::Node* lock = c.lock.get();
    // A card without a lock ends on its first frame and stays grey.
    if (!card || !lock) return false;
    c.t += dt;
    if (c.t < kShakeFrom) return true;
    if (c.t < kFadeFrom) {
        // At 0.35 s the angle is 0.05 * 31.4 = 1.57, whose sine is about 1, so the lock stands 20
        // px off its home on both axes.
        const float d = static_cast<float>(std::sin((c.t - kShakeFrom) * kShakePace)) * kShakeReach;
        lock->setPosition(c.lockHome.x + d, c.lockHome.y + d);
        return true;
    }
    // The last shaking frame can leave the lock off its place, so it is put back before it fades.
    lock->setPosition(c.lockHome);
    if (c.t < kUnlockAt) {
        // Falls from 255 to 0 within one second; at 1.8 s it is 127.5, cut to 127.
        lock->setOpacity(static_cast<uint8_t>(std::clamp(255 - 255 * (c.t - kFadeFrom), 0.0, 255.0)));
        // The scale squares itself on every sixth frame, but not on the first, where growFrames
        // has only just become 1. It is 1.05 for six frames, 1.1025 from the seventh and about
        // 1.216 from the thirteenth. The pace goes by frames, not by seconds.
        if (c.growFrames++ % kGrowEvery == 0 && c.growFrames > 1) c.lockScale *= c.lockScale;
        lock->setScale(c.lockScale);
        return true;
    }
    lock->setVisible(false);
    look(card, false);
    // Returning false ends the timer, so its id is dropped and stopCards() does not use it again.
    c.timer = 0;
    return false;
}

engine::Ref<engine::Node> makeCard(int64_t id) {
    engine::Ref<engine::Layout> layout = LoadUI(kSingleOpenCardLayout);
    // This reference keeps the card alive when it is taken out of its layout below.
    engine::Ref<engine::Node> card(layout ? FindWidByTag(layout.get(), kSOCard) : nullptr);
    if (!card) {
        engine::logError(kTag, "layout \"", kSingleOpenCardLayout, "\" has no card ", kSOCard);
        return nullptr;
    }
    card->removeFromParent();
    if (auto* picture = dynamic_cast<engine::ImageView*>(FindWidByTag(card.get(), kSOCardPicture))) {
        picture->loadTexture(std::string(kMission) + std::to_string(id) + ".png");
    }
    if (engine::Node* holder = FindWidByTag(card.get(), kSOCardFigure)) {
        const PersonalFigure made = personalFigure(id, "_run", AnimationOwner("个人副本开启"));
        if (made.node) {
            const engine::Size box = holder->getContentSize();
            made.node->setPosition(box.width / 2, box.height / 2 - kFigureDrop);
            made.node->setScale(kFigureScale);
            holder->addChild(made.node.get());
        }
    }
    // Done last, so that the figure just added turns grey with the rest.
    look(card.get(), true);
    return card;
}

void stopCards() {
    for (Card& c : state().cards) {
        page().deleteTimer(c.timer);
        c.timer = 0;
    }
}

// Flies the cards to the HUD's activity button, whose place is read once at the start. Each frame
// moves a card by the share k of the distance still left, not of the whole way: with 400 px left
// and k = 0.25 it moves 100. The flight thus speeds past an even pace, and k = 1 in the last frame
// lands it exactly on the target.
void fly() {
    const auto [tx, ty] = instanceHudHooks().activityPos();
    auto r = std::make_shared<double>(kFlight);
    page().timer(
        [r, tx = tx, ty = ty](double dt) {
            *r = std::max(0.0, *r - dt);
            const float k = static_cast<float>(1 - *r);
            for (const Card& c : state().cards) {
                engine::Node* card = c.node.get();
                if (!card) continue;
                const engine::Vec2 at = card->getPosition();
                card->setPosition(at.x + (tx - at.x) * k, at.y + (ty - at.y) * k);
                card->setScale(kCardScale - kFlightEndScale * k);
            }
            return *r > 0;
        },
        "个人副本开启飞行");
}

void goPressed() {
    State& s = state();
    if (!s.reacting) return;
    s.reacting = false;
    const std::vector<int64_t> list = s.latest;
    // Several new instances lead to the hub, a single one straight to its entry dialog. With an
    // empty list the popup just closes.
    if (list.size() > 1) {
        PushUI(UI_Main_FuBen(1, false, nullptr));
    } else if (list.size() == 1) {
        PushUI(UI_Single_FuBen_Enter(list.front(), false));
    }
    CloseUI_SingleFB_Open2();
}

void closePressed() {
    State& s = state();
    if (!s.reacting) return;
    s.reacting = false;
    // Unlocking stops where it is, so a card still locked at this moment flies off grey.
    stopCards();
    for (const int tag : {kSOLight, kSOGo, kSOClose}) {
        if (engine::Node* n = page().find(tag)) n->setVisible(false);
    }
    for (const int tag : kSODecorations) {
        if (engine::Node* n = page().find(tag)) n->setVisible(false);
    }
    if (engine::Node* stars = s.stars.get()) stars->setVisible(false);
    fly();
    // Runs once, 0.1 s after the one-second flight is over, so the cards arrive before the popup
    // goes.
    page().timer(
        [](double) {
            CloseUI_SingleFB_Open2();
            return false;
        },
        kCloseAfter, 0, "个人副本开启关闭");
}

}  // namespace

// Gives the rows in the table's key order, and nothing when the table is missing. From level 30 to
// 40, a row with limit 30 is left out, as it was open before, while 31 and 40 are taken; a level
// that does not rise gives an empty list.
std::vector<int64_t> singleRowsOpenedBetween(int64_t oldLevel, int64_t newLevel) {
    std::vector<int64_t> out;
    const DataTable* table = findDataTable(kInstanceTable);
    if (!table) return out;
    for (auto it = table->rows.lower_bound(kFirstPersonalRow); it != table->rows.end() && it->first <= kLastPersonalRow;
         ++it) {
        if (!isPersonalNormal(it->first) || it->first == kFirstPersonalRow) continue;
        const int64_t level = it->second.integer("LimitLevel");
        if (oldLevel < level && level <= newLevel) out.push_back(it->first);
    }
    return out;
}

void g_SingleFB_Open2(int64_t oldLevel, int64_t newLevel) {
    State& s = state();
    s.latest = singleRowsOpenedBetween(oldLevel, newLevel);
    // latest has been replaced by the empty list here, but flag keeps its earlier value.
    if (s.latest.empty()) return;
    PushUI(UI_SingleFB_Open2(s.latest));
    s.flag = true;
}

bool g_GetSingleFB_IsOpen2() { return state().flag; }
// clicked stays true from here until resetSingleFBOpen(); a new popup does not lower it.
void g_SetSingleFB_Clicked2() {
    state().flag = false;
    state().clicked = true;
}
bool singleFBClicked2() { return state().clicked; }
const std::vector<int64_t>& singleOpenList() { return state().latest; }

engine::Node* UI_SingleFB_Open2(const std::vector<int64_t>& ids) {
    // A popup already open keeps its cards: the new ids are not added, and the caller gets null.
    if (page().isOpen() || ids.empty()) return nullptr;
    engine::Node* root = page().open("the unlock popup does not open");
    if (!root) return nullptr;
    page().onTap(kSOGo, goPressed, {.enableTouch = true});
    page().onTap(kSOClose, closePressed, {.enableTouch = true});
    // Has to follow the opening, since InitUI_SingleFB_Open2 returns at once while the page is
    // closed.
    InitUI_SingleFB_Open2(ids);
    return root;
}

void InitUI_SingleFB_Open2(const std::vector<int64_t>& ids) {
    if (!page().isOpen()) return;
    State& s = state();
    s.reacting = true;
    s.cards.clear();
    engine::Node* root = page().root();
    if (engine::Node* light = page().find(kSOLight)) {
        // The anchor goes to the middle so that the light turns about its own centre.
        SetAnchor(light, 0.5f, 0.5f);
        turnWithScreen(page(), light, kLightSpeed, "个人副本开启光");
    }
    if (engine::Ref<engine::Node> stars =
            Create_Particle(kStars, nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, kStarsInterval)) {
        stars->setPosition(kStarsX, kStarsY);
        root->addChild(stars.get(), kStarsZ);
        s.stars = engine::NodeHandle(stars.get());
    }
    if (engine::Node* templ = page().find(kSOTemplateCard)) templ->setVisible(false);
    std::vector<int64_t> sorted = ids;
    // Cards stand from the lowest level limit to the highest; equal limits keep the order of ids.
    std::stable_sort(sorted.begin(), sorted.end(), [](int64_t a, int64_t b) {
        return instanceInteger(a, "LimitLevel") < instanceInteger(b, "LimitLevel");
    });
    const float n = static_cast<float>(sorted.size());
    // Three cards in a view 960 px wide take 191 * 2 + 161 = 543, so the first stands at 208.5 -
    // 34.5 = 174 and the next at 365 and 556.
    const float firstX = (visibleSize.width - (kCardStep * (n - 1) + kCardWidth)) / 2 - kCardShiftX;
    const float y = (visibleSize.height - kCardHeight) / 2 + kCardShiftY;
    for (size_t i = 0; i < sorted.size(); ++i) {
        engine::Ref<engine::Node> card = makeCard(sorted[i]);
        if (!card) continue;
        card->setScale(kCardScale);
        card->setPosition(firstX + kCardStep * static_cast<float>(i), y);
        card->setTag(kSOFirstCard + static_cast<int>(i));
        root->addChild(card.get(), kCardZ);
        engine::Node* lock = FindWidByTag(card.get(), kSOCardLock);
        Card c{engine::NodeHandle(card.get()), engine::NodeHandle(lock), lock ? lock->getPosition() : engine::Vec2{}};
        // A card that could not be made leaves a gap in the row, as place and tag go by i, but no
        // entry in cards. The timer therefore needs this index, and not a pointer, since a later
        // push_back can move the entries.
        const size_t at = s.cards.size();
        s.cards.push_back(c);
        s.cards.back().timer = page().timer([at](double dt) { return stepCard(at, dt); }, "个人副本开启卡片");
    }
}

void UpdateUI_SingleFB_Open2() {}

// The timers are stopped first because stepCard reads the cards by index; the list is cleared
// after that.
void CloseUI_SingleFB_Open2() {
    stopCards();
    page().close();
    state().cards.clear();
    state().stars = engine::NodeHandle();
}
void SetVisibleUI_SingleFB_Open2(bool visible) { page().setVisible(visible); }
std::optional<bool> GetVisibleUI_SingleFB_Open2() { return page().visible(); }

// Unlike g_SingleFB_Open2 it leaves latest alone and raises oldFlag, so the two popups' flags do
// not mix.
void g_SingleFB_Open(int64_t oldLevel, int64_t newLevel) {
    const std::vector<int64_t> list = singleRowsOpenedBetween(oldLevel, newLevel);
    if (list.empty()) return;
    PushUI(UI_SingleFB_Open(list));
    state().oldFlag = true;
}
bool g_GetSingleFB_IsOpen() { return state().oldFlag; }
void g_SetSingleFB_Clicked() { state().oldFlag = false; }

engine::Node* UI_SingleFB_Open(const std::vector<int64_t>& ids) {
    if (oldPage().isOpen() || ids.empty()) return nullptr;
    engine::Node* root = oldPage().open("the old unlock popup does not open");
    if (!root) return nullptr;
    std::vector<int64_t> sorted = ids;
    std::stable_sort(sorted.begin(), sorted.end(), [](int64_t a, int64_t b) {
        return instanceInteger(a, "LimitLevel") < instanceInteger(b, "LimitLevel");
    });
    const float n = static_cast<float>(sorted.size());
    // Three cards in a view 960 px wide take 260 * 2 + 230 = 750, so the first stands at 105 and
    // the next at 365 and 625.
    const float firstX = (visibleSize.width - (kOldCardStep * (n - 1) + kOldCardWidth)) / 2;
    const float y = (visibleSize.height - kCardHeight) / 2 - kOldCardShiftY;
    for (size_t i = 0; i < sorted.size(); ++i) {
        engine::Ref<engine::Node> card = makeCard(sorted[i]);
        if (!card) continue;
        const engine::Vec2 start{firstX + kOldCardStep * static_cast<float>(i), y};
        card->setPosition(start);
        card->setTag(kSOOldFirstCard + static_cast<int>(i));
        root->addChild(card.get(), kCardZ);
        const engine::NodeHandle handle(card.get());
        // Each card counts its own time here; the lambda's captures are const, so the changing
        // value sits behind a pointer.
        auto t = std::make_shared<double>(0);
        oldPage().timer(
            [handle, t, start](double dt) {
                engine::Node* c = handle.get();
                if (!c) return false;
                const double before = *t;
                *t += dt;
                if (engine::Node* lock = FindWidByTag(c, kSOCardLock); lock && *t >= kShakeFrom) {
                    const double faded = std::clamp((*t - kShakeFrom) / kOldFadeFor, 0.0, 1.0);
                    lock->setOpacity(static_cast<uint8_t>(255 - 255 * faded));
                }
                // Comparing the time before and after the step gives the colours back just once,
                // in the frame that crosses 1.3 s.
                if (before < kFadeFrom && *t >= kFadeFrom) look(c, false);
                if (engine::Node* title = oldPage().find(kSOOldTitle)) {
                    if (*t >= kOldHideFrom && *t < kOldHideTo) title->setVisible(false);
                }
                if (*t >= kOldHideFrom) {
                    // Here k is the share of the whole way from start, so the pace is even: at 3.3
                    // s the card is halfway and its scale is 0.65.
                    const float k = static_cast<float>(std::min((*t - kOldHideFrom) / kOldFlyFor, 1.0));
                    c->setPosition(start.x + (kOldTarget.x - start.x) * k, start.y + (kOldTarget.y - start.y) * k);
                    c->setScale(1 - kOldShrink * k);
                }
                return *t < kOldHideFrom + kOldFlyFor;
            },
            "个人副本开启旧卡片");
    }
    // One timer for the whole popup, apart from the cards' own, so it closes even when no card
    // could be made.
    oldPage().timer(
        [](double) {
            CloseUI_SingleFB_Open();
            return false;
        },
        kOldCloseAt, 0, "个人副本开启旧关闭");
    return root;
}

void CloseUI_SingleFB_Open() { oldPage().close(); }
std::optional<bool> GetVisibleUI_SingleFB_Open() { return oldPage().visible(); }

// Puts both flags, clicked, the latest list and the card records back to their starting values in
// one step.
void resetSingleFBOpen() { state() = State(); }

}  // namespace client
