/*
 * Plays the completion card as a chain of timer callbacks in which each stage starts the next from
 * its final tick. The flight out ends by starting the stamp's pop, the pop ends by arming the
 * close, and a tap or the rest timer then closes the card, after a flight home if it flew in. All
 * stages share one screen slot and one state record, which is cleared on opening, closing and
 * reset. Later ticks look widgets up again by tag or handle, because the card may close between
 * two ticks.
 */
#include "client/quests/BiographyCard.h"

#include <algorithm>
#include <cstdio>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/Tools.h"
#include "client/quests/QuestHud.h"
#include "client/quests/QuestTables.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"

namespace client {

namespace {

constexpr const char* kTag = "biography";
constexpr const char* kLayout = "传记06";
constexpr const char* kPictureFolder = "res/UIEditor/zerarurezudare/task/zjn_";
constexpr int kRootZ = 19;
constexpr double kStep = 0.05;
constexpr int kFlightSteps = 10;
// Ten of these steps make 0.66, which is kRestScale, so a flight from scale 0 arrives at the
// resting size. Change the step, the step count and the rest scale together, or the last tick
// makes a visible jump.
constexpr float kFlightScaleStep = 0.066f;
constexpr float kRestScale = 0.66f;
constexpr float kGlowTurn = 3;
constexpr double kRestSeconds = 2;
// The stamp's pop, in 0.05 s steps: up to 0.3 s it grows, to 0.4 s it shrinks, before 0.5 s
// it settles; at 0.5 s it rests at scale 1.
constexpr int kPopGrowSteps = 6;
constexpr int kPopShrinkSteps = 8;
constexpr int kPopEndStep = 10;

ScreenSlot& card() {
    static ScreenSlot slot(kLayout, {.logTag = kTag, .missing = SlotMissingLine::isMissing("card widget")});
    return slot;
}

// rest and tracker are the two ends of the flights, both in the root's coordinates; tracker is
// filled in when flies is true. armed holds from the end of the pop until closing starts.
// restTimer is 0 while no rest timer is pending.
struct CardState {
    engine::Vec2 rest;
    engine::Vec2 tracker;
    bool flies = false;
    bool armed = false;
    int restTimer = 0;
};
CardState g_card;

bool headPanelGone() {
    const auto& head = zjCompleteHeadPanel();
    return head && head() == nullptr;
}

// The tracker's single row in the card's coordinates; nothing when there is no tracker.
std::optional<engine::Vec2> trackerPoint(engine::Node* root) {
    engine::Node* row = nullptr;
    if (const auto& standIn = zjCompleteTrackerRow()) {
        row = standIn();
    } else if (engine::Node* tracker = getMissionListNode()) {
        row = FindWidByTag(tracker, kZjTrackerRowTag);
    }
    if (!row || !row->getParent()) return std::nullopt;
    // The row's position is relative to its parent, so the parent converts it. Subtracting the
    // root's position gives card coordinates as long as the root is unscaled and its own parent
    // sits at the world origin.
    const engine::Vec2 world = row->getParent()->convertToWorldSpace(row->getPosition());
    return engine::Vec2{world.x - root->getPositionX(), world.y - root->getPositionY()};
}

// Ten steps of a tenth of the way each, scaling by `scaleStep`, then `last` on the eleventh.
void fly(engine::Node* node, engine::Vec2 from, engine::Vec2 to, float scaleStep,
         std::function<void()> last, const char* comment) {
    const engine::NodeHandle handle(node);
    const engine::Vec2 step{(to.x - from.x) / kFlightSteps, (to.y - from.y) / kFlightSteps};
    auto done = std::make_shared<int>(0);
    card().timer(
        [handle, step, scaleStep, last = std::move(last), done](double) {
            engine::Node* n = handle.get();
            // Tested before each move, since the slot, the node or the head panel may have gone
            // since the last tick. An unset head panel hook counts as a panel that is present.
            if (!card().isOpen() || !n || headPanelGone()) {
                CloseUI_UI_ZJComplete_Ani();
                return false;
            }
            // Ticks 1 to 10 move: from x 100 to x 300 each adds 20. Tick 11 runs `last`, which
            // sets the exact end values and so drops the rounding of ten float additions.
            if (++*done <= kFlightSteps) {
                n->setPosition(n->getPositionX() + step.x, n->getPositionY() + step.y);
                n->setScale(n->getScale() + scaleStep);
                return true;
            }
            last();
            return false;
        },
        kStep, std::nullopt, comment);
}

void startClosing() {
    // The tap and the rest timer both lead here. Clearing armed lets the first one through and
    // turns later ones away, so a double tap cannot start two flights home.
    if (!g_card.armed || !card().isOpen()) return;
    g_card.armed = false;
    card().deleteTimer(g_card.restTimer);
    g_card.restTimer = 0;
    if (!g_card.flies) {
        CloseUI_UI_ZJComplete_Ani();
        return;
    }
    if (engine::Node* dim = card().find(kZjDimTag)) dim->setVisible(false);
    SetAllVisible(false);
    if (engine::Node* stamp = card().find(kZjStampTag)) stamp->setVisible(false);
    if (engine::Node* c = card().find(kZjCardTag)) Start_Move_In(c, g_card.rest, g_card.tracker);
}

void turnGlow() {
    card().timer(
        [](double) {
            engine::Node* glow = card().find(kZjGlowTag);
            if (!glow) return false;
            // 357 goes to 360, and the tick after that would give 363 and starts again at 0.
            float r = glow->getRotation() + kGlowTurn;
            if (r > 360) r = 0;
            glow->setRotation(r);
            return true;
        },
        "传记完成光效");
}

}  // namespace

std::optional<std::string> zjCompleteCardPicture(int64_t biographyId) {
    // The range test comes first, so the id fits two digits and the cast to int below loses
    // nothing: 7 gives zjn_07.png, 100 is refused.
    if (biographyId < 1 || biographyId > 99 || !questRow("mydb_zhuanji_tbl", biographyId)) {
        engine::logWarn(kTag, "biography ", biographyId,
                        " is not a biography of mydb_zhuanji_tbl; its completion card shows no "
                        "picture");
        return std::nullopt;
    }
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", static_cast<int>(biographyId));
    return std::string(kPictureFolder) + digits + ".png";
}

engine::Node* UI_UI_ZJComplete_Ani(int64_t biographyId) {
    if (card().isOpen()) return nullptr;
    engine::Node* root = card().open("no completion card");
    if (!root) return nullptr;
    g_card = {};
    // The stamp stays hidden until the card is at rest; the end of the flight out, or the branch
    // without a tracker, shows it.
    if (engine::Node* stamp = card().find(kZjStampTag)) stamp->setVisible(false);
    if (engine::Node* glow = card().find(kZjGlowTag)) SetAnchor(glow, 0.5f, 0.5f);
    turnGlow();
    InitUI_UI_ZJComplete_Ani(biographyId);
    root->setLocalZOrder(kRootZ);
    return root;
}

void InitUI_UI_ZJComplete_Ani(int64_t biographyId) {
    engine::Node* root = card().root();
    auto* image = card().need<engine::ImageView>(kZjCardTag);
    if (!root || !image) return;
    if (const std::optional<std::string> picture = zjCompleteCardPicture(biographyId)) {
        image->loadTexture(*picture);
    } else {
        image->setVisible(false);
    }
    // The card turns and scales about its centre.
    ChangeAnchor(image, 0.5f, 0.5f);
    // Read after the anchor change, so that it is the position belonging to the centre anchor. The
    // flight out ends here and the flight home starts here.
    g_card.rest = image->getPosition();
    const std::optional<engine::Vec2> tracker = trackerPoint(root);
    if (!tracker) {
        // No tracker to fly from: the card stands where the layout puts it.
        g_card.flies = false;
        image->setScale(kRestScale);
        SetAllVisible(true);
        if (engine::Node* stamp = card().find(kZjStampTag)) {
            stamp->setVisible(true);
            Scale_CompleteSpri(stamp);
        }
        return;
    }
    g_card.flies = true;
    g_card.tracker = *tracker;
    SetAllVisible(false);
    image->setScale(0);
    image->setPosition(g_card.tracker);
    Start_Move_Out(image, g_card.tracker, g_card.rest);
}

void Start_Move_Out(engine::Node* node, engine::Vec2 from, engine::Vec2 to) {
    fly(node, from, to, kFlightScaleStep,
        [to] {
            if (engine::Node* c = card().find(kZjCardTag)) {
                c->setPosition(to);
                c->setScale(kRestScale);
            }
            SetAllVisible(true);
            if (engine::Node* stamp = card().find(kZjStampTag)) {
                stamp->setVisible(true);
                Scale_CompleteSpri(stamp);
            }
        },
        "传记完成飞出");
}

// From scale 1, six steps of 1/6 reach 2. Step 7 takes off 1.1 and gives 0.9, where the lower
// bound holds it on step 8, and step 9 adds 0.1 to return to 1. Step 10 calls Click_Close, so
// neither a tap nor the rest timer can close the card during the pop.
void Scale_CompleteSpri(engine::Node* stamp) {
    ChangeAnchor(stamp, 0.5f, 0.5f);
    stamp->setScale(1);
    const engine::NodeHandle handle(stamp);
    auto steps = std::make_shared<int>(0);
    card().timer(
        [handle, steps](double) {
            engine::Node* s = handle.get();
            if (!s) return false;
            const int n = ++*steps;
            if (n <= kPopGrowSteps) {
                s->setScale(std::min(s->getScale() + 1.0f / 6, 2.0f));
            } else if (n <= kPopShrinkSteps) {
                s->setScale(std::max(s->getScale() - 1.1f, 0.9f));
            } else if (n < kPopEndStep) {
                s->setScale(std::min(s->getScale() + 0.1f, 1.0f));
            } else {
                s->setScale(1);
                Click_Close();
                return false;
            }
            return true;
        },
        kStep, std::nullopt, "传记完成印章");
}

// Arms the close rather than closing. The armed test keeps a second call from starting another
// rest timer.
void Click_Close() {
    if (!card().isOpen() || g_card.armed) return;
    g_card.armed = true;
    if (auto* dim = card().find<engine::Widget>(kZjDimTag)) {
        ScreenSlot::bindTap(dim, startClosing, {.enableTouch = true});
    }
    g_card.restTimer = card().timer(
        [](double) {
            // This timer ends itself by returning false, so its number is dropped first; otherwise
            // startClosing would ask to delete the timer it is running in.
            g_card.restTimer = 0;
            startClosing();
            return false;
        },
        kRestSeconds, 0.0, "传记完成停留");
}

void Start_Move_In(engine::Node* node, engine::Vec2 from, engine::Vec2 to) {
    node->setPosition(from);
    node->setScale(kRestScale);
    fly(node, from, to, -kFlightScaleStep,
        [to] {
            if (engine::Node* c = card().find(kZjCardTag)) {
                c->setPosition(to);
                c->setScale(0);
            }
            CloseUI_UI_ZJComplete_Ani();
        },
        "传记完成飞回");
}

void SetAllVisible(bool visible) {
    if (engine::Node* glow = card().find(kZjGlowTag)) glow->setVisible(visible);
    for (int tag : kZjDecorationTags) {
        if (engine::Node* n = card().find(tag)) n->setVisible(visible);
    }
}

void CloseUI_UI_ZJComplete_Ani() {
    if (!card().isOpen()) return;
    // Must come before g_card is cleared, which loses the timer's number.
    card().deleteTimer(g_card.restTimer);
    g_card = {};
    card().close();
}

void SetVisibleUI_UI_ZJComplete_Ani(bool visible) { card().setVisible(visible); }

std::optional<bool> GetVisibleUI_UI_ZJComplete_Ani() { return card().visible(); }

void UpdateUI_UI_ZJComplete_Ani() {}

engine::Node* getZjCompleteMainNode() { return card().root(); }

std::function<engine::Node*()>& zjCompleteTrackerRow() {
    static std::function<engine::Node*()> hook;
    return hook;
}

std::function<engine::Node*()>& zjCompleteHeadPanel() {
    static std::function<engine::Node*()> hook;
    return hook;
}

bool zjCompleteFlies() { return g_card.flies; }

bool zjCompleteCloseArmed() { return g_card.armed; }

void resetBiographyCard() {
    card().release();
    g_card = {};
    // Later cards ask the tracker panel again.
    zjCompleteTrackerRow() = nullptr;
}

}  // namespace client
