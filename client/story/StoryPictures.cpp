/*
 * Plays three story screens: a dialogue line typed out beside a portrait, an opening sequence of
 * pictures, and an animated skill intro. Each has one ScreenSlot and one state struct holding the
 * caller's continuation, so a screen can be open only once at a time. An opener stores its
 * arguments and then runs its Init function, whose timers move the screen on until they call its
 * Close function. Close hands control back through the continuation, but at a different moment per
 * screen: 0.2 s after the dialogue closes, just before the opening closes, and right after the
 * intro closes.
 */
#include "client/story/StoryPictures.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "client/frame/Colors.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/story/Continuation.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/Tools.h"
#include "client/effects/Animation.h"
#include "client/skills/SkillBar.h"
#include "client/story/GuideButtons.h"
#include "client/story/Prologue.h"
#include "client/story/StoryText.h"
#include "client/world/Actors.h"
#include "client/world/Camera.h"
#include "client/world/MapLoading.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/ui/ImageView.h"

namespace client {
namespace {

constexpr const char* kTag = "prologue";

// The dialogue window.
constexpr int kHeroShift = 70;
constexpr float kNameWrap = 189;
constexpr float kLineWrap = 550;
// Three bytes every 0.02 s make about 150 bytes a second, or 50 Chinese characters of three UTF-8
// bytes each.
constexpr double kTypingPeriod = 0.02;
constexpr size_t kBytesPerStep = 3;
// Counted from the window's opening, not from the end of the typing: 5 s hold about 250 typing
// steps, or 750 bytes of text.
constexpr double kAutoClose = 5;
constexpr double kContinuationDelay = 0.2;

// The line being shown. step counts typing steps, not bytes; blink is the hint's running time in
// seconds; autoClose is the id of the closing timer, put back to 0 once that timer is deleted. The
// struct outlives the window, so its contents mean something only while the page is open.
struct LineState {
    int portrait = 0;
    std::string name;
    std::string text;
    std::function<void()> continuation;
    int autoClose = 0;
    size_t step = 0;
    double blink = 0;
};
LineState g_line;

ScreenSlot& linePage() {
    static ScreenSlot slot("新剧情01", {.logTag = kTag,
                                        .missing = SlotMissingLine::isMissing("story line widget")});
    return slot;
}

// The opening picture screen.
constexpr const char* kCurtainImage = "res/img/123.png";
constexpr float kCurtainScale = 3;
// Opacity units per second: a full fade between 0 and 255 takes 255 / 200 = 1.275 s.
constexpr double kFadeRate = 200;
constexpr double kHold = 1;
constexpr int kFirstTappableElement = 2;

struct OpeningState {
    std::function<void()> continuation;
};
OpeningState g_opening;

ScreenSlot& openingPage() {
    static ScreenSlot slot("新剧情02",
                           {.logTag = kTag,
                            .missing = SlotMissingLine::isMissing("opening picture widget")});
    return slot;
}

// The portrait picture of a whole positive id; nothing otherwise.
void showPortrait(engine::ImageView* widget, int portrait) {
    // Id 12 loads res/img/Face/12.png; zero and negative ids leave the widget untouched.
    if (portrait <= 0) {
        engine::logWarn(kTag, "portrait ", portrait, " is no picture id; none shown");
        return;
    }
    widget->loadTexture("res/img/Face/" + std::to_string(portrait) + ".png");
}

void typeStep() {
    engine::Node* widget = linePage().find(kStoryLineTag);
    if (!widget) return;
    // Advanced before the text is cut, so the first run already offers three bytes and typingDone
    // judges the step just drawn.
    ++g_line.step;
    const std::string_view shown = typedPart(g_line.text, g_line.step);
    // The lines hang from the widget's top edge, inside the window.
    MMR_EditRichText_Plus(widget, storyRun(1, 18, g_rich_color.PaleGold, shown), "左对齐",
                          std::nullopt, widget->getContentSize().height, kLineWrap);
}

// Compares the bytes offered so far with the text's length: 7 bytes are done at step 3, since 9 >=
// 7, and an empty text is done at once.
bool typingDone() { return g_line.step * kBytesPerStep >= g_line.text.size(); }

// One fade of the opening: the nodes' whole trees at one opacity, forced every frame so that
// children added meanwhile follow.
void fadeTo(const std::vector<engine::Node*>& nodes, double value) {
    // The clamp lets callers overshoot: a last frame at 258 is drawn as 255, one at -3 as 0. Null
    // entries in the list are skipped, so callers may pass widgets that were not found.
    const int opacity = static_cast<int>(std::clamp(value, 0.0, 255.0));
    for (engine::Node* n : nodes) {
        if (n) setOpacity(n, opacity, std::nullopt, true);
    }
}

// The bond-skill intro.
constexpr double kPopRate = 3;
// The background needs 1.275 s and the four pops at least 4 x 1/3 = 1.33 s, so it is opaque before
// phase 0 ends, the only phase that fades it.
constexpr double kIntroFadeRate = 200;
constexpr double kShowDelay = 0.8;
// Covers the show animation and the stand animation that may follow it, together.
constexpr double kShowLength = 4;
// Each closing element takes 255 / 500 = 0.51 s.
constexpr double kClosingRate = 500;
constexpr float kRise = 10;
constexpr double kFlightDelay = 0.8;
constexpr const char* kShowAnimation = "Effect_Action/440009/440009_show";
constexpr const char* kStandAnimation = "Effect_Action/440009/440009_stand";
constexpr const char* kBondIcon = "res/img/skill_icon/19314.png";
constexpr int kThirdSkillButton = 45620;
// A quarter of a sine wave: the rise and the flight both run sin from 0 to 1 over this range, so
// they start fast and slow down towards the end.
constexpr float kHalfPi = 1.5707963f;

struct IntroState {
    std::function<void()> continuation;
};
IntroState g_intro;

ScreenSlot& introPage() {
    static ScreenSlot slot("新剧情03",
                           {.logTag = kTag,
                            .missing = SlotMissingLine::isMissing("bond-skill intro widget")});
    return slot;
}

// Where the icon flies to: its centre half its size left of and below the third skill
// button's place; nothing when the button cannot be placed.
std::optional<engine::Vec2> introTarget(const engine::Node* icon) {
    engine::Node* bar = getMainSkillNode();
    engine::Node* button = bar ? FindWidByTag(bar, kThirdSkillButton, "主界面_技能") : nullptr;
    const std::optional<engine::Vec2> at = ReturnWorldPosition(button);
    if (!at) {
        engine::logWarn(kTag, "the third skill button has no place; the bond-skill icon stays");
        return std::nullopt;
    }
    const engine::Size size = icon->getContentSize();
    // With the button at (900, 100) and an icon of 80 x 80, the target is (860, 60).
    return engine::Vec2{at->x - size.width / 2, at->y - size.height / 2};
}

}  // namespace

std::string_view typedPart(std::string_view line, size_t step) {
    // Cuts after step * 3 bytes, then steps back while the first byte left out is a UTF-8
    // continuation byte, so no character is split. For "a任务" (7 bytes) step 1 falls from 3 back to
    // 1 and gives "a", step 2 falls from 6 to 4 and gives "a任", and step 3 gives the whole line.
    // The result is a view into the caller's text.
    size_t n = std::min(line.size(), step * kBytesPerStep);
    while (n > 0 && n < line.size() && (static_cast<unsigned char>(line[n]) & 0xC0) == 0x80) --n;
    return line.substr(0, n);
}

engine::Node* UI_NewGameStory_01(int portrait, const std::string& name, const std::string& text,
                                 std::function<void()> continuation) {
    // While a line is showing, a further call changes nothing: its text and its continuation are
    // dropped and the running line keeps its own.
    if (linePage().isOpen()) return nullptr;
    engine::Node* root = linePage().open("no story line");
    if (!root) return nullptr;
    // Replaces the whole struct, so step, blink and autoClose start from zero again. It must come
    // before the Init call, which reads the portrait and the name from it.
    g_line = {portrait, name, text, std::move(continuation)};
    InitUI_NewGameStory_01();
    return root;
}

void InitUI_NewGameStory_01() {
    ScreenSlot& page = linePage();
    if (!page.isOpen()) return;
    if (auto* picture = page.need<engine::ImageView>(kStoryPortraitTag)) {
        showPortrait(picture, g_line.portrait);
        // For the two hero portraits the picture and its partner widget each move 70 units apart.
        // The moves are relative to the current positions, so they count on a freshly opened
        // window.
        if (g_line.portrait == kHeroPortraitSex0 || g_line.portrait == kHeroPortraitOther) {
            picture->setPositionX(picture->getPositionX() - kHeroShift);
            if (engine::Node* partner = page.need(kStoryPortraitPartnerTag)) {
                partner->setPositionX(partner->getPositionX() + kHeroShift);
            }
        }
    }
    if (engine::Node* name = page.need(kStoryNameTag)) {
        MMR_EditRichText_Plus(name, RichText_Escape(g_line.name), "居中", std::nullopt,
                              std::nullopt, kNameWrap);
    }
    // A tap closes the line at any moment, also while it is still being typed.
    page.onTap(kStoryDimTag, CloseUI_NewGameStory_01);
    page.timer(
        [] {
            typeStep();
            return !typingDone();
        },
        kTypingPeriod, std::nullopt, "新剧情打字");
    if (engine::Node* hint = page.need(kStoryHintTag)) {
        // The timer's closure holds its own reference, so the hint node stays alive for as long as
        // the closure does.
        engine::Ref<engine::Node> held(hint);
        page.timer(
            [held](double dt) {
                g_line.blink += dt;
                // Opacity swings between 105 and 255, one full swing every 2π / 3, or about 2.1 s.
                held->setOpacity(static_cast<int>(180 + 75 * std::sin(3 * g_line.blink)));
            },
            "新剧情闪烁");
    }
    g_line.autoClose = page.timer(CloseUI_NewGameStory_01, kAutoClose, 0, "新剧情自动关闭");
}

void UpdateUI_NewGameStory_01() {}

void CloseUI_NewGameStory_01() {
    if (!linePage().isOpen()) return;
    // Taken out before the close and run from a delayed call, when this page is no longer open. A
    // continuation that shows the next line would otherwise be refused by the isOpen check in
    // UI_NewGameStory_01.
    std::function<void()> next = g_line.continuation;
    CloseUI_NewGameStory_01_WithoutEndfunc();
    if (next) delayRunFunc(kContinuationDelay, std::move(next));
}

// Closes the line without running its continuation. The automatic close is deleted first, so that
// it cannot fire later and close a line opened after this one.
void CloseUI_NewGameStory_01_WithoutEndfunc() {
    ScreenSlot& page = linePage();
    if (!page.isOpen()) return;
    page.deleteTimer(g_line.autoClose);
    g_line.autoClose = 0;
    page.close();
}

void SetVisibleUI_NewGameStory_01(bool visible) { linePage().setVisible(visible); }
std::optional<bool> GetVisibleUI_NewGameStory_01() { return linePage().visible(); }

std::optional<ShownStoryLine> shownStoryLine() {
    if (!linePage().isOpen()) return std::nullopt;
    return ShownStoryLine{g_line.name, g_line.text};
}

// Works in map cells of 64 units and moves nothing while there is no main role. Half the view's
// height is view.height / 128 cells. For a view of 1280 x 640 and a role at cell (80, 50), x is
// (80 - (82 - 10 - 5)) * 64 = 832 and y is (50 - 5) * 64 = 2880.
void aimOpeningCamera(double easing) {
    const Actor_Data* me = Player_GetPlayers();
    if (!me) return;
    const engine::Size view = engine::visibleSize();
    const double x = (static_cast<double>(me->LogicPos->x) - (82 - view.width / 128 - 5)) * 64;
    const double y = (static_cast<double>(me->LogicPos->y) - view.height / 128) * 64;
    Camera_SetChangeRange(easing);
    Camera_SetMoothPos(x, y);
}

engine::Node* UI_NewGameStory_02(std::function<void()> continuation) {
    // As with the dialogue line, a call during an open sequence is ignored and its continuation is
    // dropped.
    if (openingPage().isOpen()) return nullptr;
    engine::Node* root = openingPage().open("no opening picture screen");
    if (!root) return nullptr;
    g_opening.continuation = std::move(continuation);
    InitUI_NewGameStory_02();
    return root;
}

void InitUI_NewGameStory_02() {
    ScreenSlot& page = openingPage();
    if (!page.isOpen()) return;
    auto* curtain = page.need<engine::ImageView>(kOpeningCurtainTag);
    if (curtain) {
        ChangeAnchor(curtain, 0.5, 0.5);
        curtain->loadTexture(kCurtainImage);
        curtain->setScale(kCurtainScale);
        page.onTap(kOpeningCurtainTag, CloseUI_NewGameStory_02);
        // The tap handler is registered here but touch stays off until the sequence reaches
        // kFirstTappableElement, so the first pictures cannot be skipped.
        curtain->setTouchEnabled(false);
    }
    std::vector<engine::Node*> elements;
    // A widget that was not found stays in the list as null, which keeps elements[i] in step with
    // phase i + 1. The sequence indexes five entries.
    for (int tag : kOpeningElementTags) elements.push_back(page.need(tag));
    fadeTo(elements, 0);
    aimOpeningCamera(0.1);

    // The sequence: wait for the map, each element in at 200 per second, a hold, all five
    // out together, then the dim background and the curtain out; then the close.
    struct Sequence {
        int phase = 0;  // 0 loading, 1..5 element n in, 6 hold, 7 elements out, 8 backdrop out
        double value = 0;
    };
    // Shared by the timer's runs, so phase and value carry over from frame to frame. value is an
    // opacity in the fades and a number of seconds in the hold. Without rounding to frames, the
    // whole run after loading takes 5 x 1.275 + 1 + 2 x 1.275 = 9.925 s.
    auto seq = std::make_shared<Sequence>();
    engine::Node* dim = page.find(kStoryDimTag);
    page.timer(
        [seq, elements, curtain, dim](double dt) {
            if (seq->phase == 0) {
                if (Is_Loading_2()) return true;
                seq->phase = 1;
                return true;
            }
            if (seq->phase <= 5) {
                const int i = seq->phase - 1;
                if (i == kFirstTappableElement && curtain) curtain->setTouchEnabled(true);
                seq->value += kFadeRate * dt;
                fadeTo({elements[i]}, seq->value);
                if (seq->value >= 255) {
                    ++seq->phase;
                    // Zero is both the next element's starting opacity and the start of the hold's
                    // clock.
                    seq->value = 0;
                }
                return true;
            }
            if (seq->phase == 6) {
                seq->value += dt;
                if (seq->value >= kHold) {
                    seq->phase = 7;
                    // The fades out count down from full opacity; phase 8 needs the same restart
                    // for the backdrop.
                    seq->value = 255;
                }
                return true;
            }
            // Reached only in phases 7 and 8, since the earlier ones have returned.
            seq->value -= kFadeRate * dt;
            if (seq->phase == 7) {
                fadeTo(elements, seq->value);
                if (seq->value <= 0) {
                    seq->phase = 8;
                    seq->value = 255;
                }
                return true;
            }
            fadeTo({dim, curtain}, seq->value);
            if (seq->value <= 0) {
                CloseUI_NewGameStory_02();
                return false;
            }
            return true;
        },
        "新剧情02");
}

void UpdateUI_NewGameStory_02() {}

void CloseUI_NewGameStory_02() {
    if (!openingPage().isOpen()) return;
    // Runs while the page is still open, so whatever the continuation puts up is there before the
    // pictures go. The tap and the end of the sequence both come through here; once the page is
    // closed, the check above stops a second run.
    runContinuation(g_opening.continuation);
    openingPage().close();
}

void SetVisibleUI_NewGameStory_02(bool visible) { openingPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_NewGameStory_02() { return openingPage().visible(); }

engine::Node* UI_NewGameStory_03(std::function<void()> continuation) {
    if (introPage().isOpen()) return nullptr;
    engine::Node* root = introPage().open("no bond-skill intro");
    if (!root) return nullptr;
    g_intro.continuation = std::move(continuation);
    InitUI_NewGameStory_03();
    return root;
}

void InitUI_NewGameStory_03() {
    ScreenSlot& page = introPage();
    if (!page.isOpen()) return;
    std::vector<engine::Node*> pops;
    for (int tag : kIntroPopTags) {
        engine::Node* n = page.need(tag);
        if (n) {
            n->setVisible(true);
            n->setScale(0);
        }
        // Null entries are kept here and in closing, because the phases below address both lists
        // by index: four pops and three closing elements.
        pops.push_back(n);
    }
    engine::Node* background = page.need(kIntroBackgroundTag);
    if (background) {
        background->setVisible(true);
        setOpacity(background, 0, std::nullopt, true);
    }
    std::vector<engine::Node*> closing;
    for (int tag : kIntroClosingTags) {
        engine::Node* n = page.need(tag);
        if (n) n->setVisible(false);
        closing.push_back(n);
    }
    engine::Node* icon = closing[1];
    if (icon) ChangeAnchor(icon, 0.5, 0.5);
    std::vector<float> baseY;
    // The resting heights are read once, after the icon's anchor change. The rise is computed from
    // them on each frame, so it does not add up over frames.
    for (engine::Node* n : closing) baseY.push_back(n ? n->getPositionY() : 0);

    // The steps: 0 pops (with the background fading in beside them), 1 the wait before the
    // show, 2 the show, 3 the closing elements one by one, 4 the wait before the flight, 5 the
    // flight.
    struct Intro {
        int phase = 0;
        int index = 0;
        double value = 0;
        double backgroundOpacity = 0;
        engine::NodeHandle show;
        engine::Vec2 from, to;
        bool flies = false;
    };
    auto st = std::make_shared<Intro>();
    engine::Node* root = page.root();
    page.timer(
        [st, pops, background, closing, baseY, icon, root](double dt) {
            if (background && st->phase == 0 && st->backgroundOpacity < 255) {
                st->backgroundOpacity = std::min(255.0, st->backgroundOpacity + kIntroFadeRate * dt);
                setOpacity(background, static_cast<int>(st->backgroundOpacity), std::nullopt, true);
            }
            switch (st->phase) {
                case 0: {
                    st->value = std::min(1.0, st->value + kPopRate * dt);
                    if (pops[st->index]) pops[st->index]->setScale(static_cast<float>(st->value));
                    if (st->value >= 1) {
                        st->value = 0;
                        if (++st->index == 4) st->phase = 1;
                    }
                    return true;
                }
                case 1: {
                    st->value += dt;
                    if (st->value < kShowDelay) return true;
                    if (background) background->setVisible(false);
                    const engine::Size view = engine::visibleSize();
                    const engine::Vec2 centre{480, view.height / 2};
                    // The callback may fire after the page has gone, so it holds a handle that can
                    // turn up empty instead of the bare root pointer.
                    engine::NodeHandle holder(root);
                    engine::Ref<engine::Node> show = loadAnimation_Plus_s(
                        kShowAnimation, 0.5, 0.5, 0, {}, int64_t{123},
                        [st, holder, centre](const AnimationOwner&, int, int, const std::any&) {
                            engine::Node* r = holder.get();
                            // Once the show's four seconds are over the phase has moved on, and a
                            // late callback must not add an animation that nothing would remove.
                            if (!r || st->phase != 2) return;
                            engine::Ref<engine::Node> stand = loadAnimation_Plus_s(
                                kStandAnimation, 0.5, 0.5, -1, {}, int64_t{123});
                            if (!stand) return;
                            stand->setPosition(centre);
                            r->addChild(stand.get());
                            // From here on the handle names the stand animation, so the end of
                            // phase 2 removes whichever of the two was put up last.
                            st->show = engine::NodeHandle(stand.get());
                        });
                    if (show) {
                        show->setPosition(centre);
                        root->addChild(show.get());
                        st->show = engine::NodeHandle(show.get());
                    }
                    st->phase = 2;
                    st->value = 0;
                    return true;
                }
                case 2: {
                    st->value += dt;
                    if (st->value < kShowLength) return true;
                    if (engine::Node* a = st->show.get()) a->removeFromParent();
                    if (icon) {
                        st->from = icon->getPosition();
                        // Without a place for the button flies stays false: the closing elements
                        // still appear, but phase 5 then closes the screen on its first run.
                        if (const auto to = introTarget(icon)) {
                            st->to = *to;
                            st->flies = true;
                        }
                    }
                    st->phase = 3;
                    st->index = 0;
                    st->value = 0;
                    return true;
                }
                case 3: {
                    engine::Node* n = closing[st->index];
                    // True only on an element's first frame here, so the icon's texture is loaded
                    // once. Its opacity is set further down in the same run, before the element
                    // can be drawn at full strength.
                    if (n && !n->isVisible()) {
                        if (n == icon) {
                            if (auto* image = dynamic_cast<engine::ImageView*>(n)) {
                                image->loadTexture(kBondIcon);
                            }
                        }
                        n->setVisible(true);
                    }
                    st->value = std::min(255.0, st->value + kClosingRate * dt);
                    if (n) {
                        setOpacity(n, static_cast<int>(st->value), std::nullopt, true);
                        // Ends 10 units above the resting height; halfway, at opacity 127.5, the
                        // element is already about 7.1 units up.
                        n->setPositionY(baseY[st->index] +
                                        kRise * std::sin(kHalfPi * st->value / 255));
                    }
                    if (st->value >= 255) {
                        st->value = 0;
                        if (++st->index == 3) st->phase = 4;
                    }
                    return true;
                }
                case 4: {
                    st->value += dt;
                    if (st->value >= kFlightDelay) {
                        st->phase = 5;
                        st->value = 0;
                    }
                    return true;
                }
                default: {
                    // value is an angle that grows by one radian per second, so the flight lasts
                    // about 1.57 s.
                    st->value = std::min<double>(kHalfPi, st->value + dt);
                    if (icon && st->flies) {
                        const float k = std::sin(static_cast<float>(st->value));
                        icon->setPosition(st->from.x + (st->to.x - st->from.x) * k,
                                          st->from.y + (st->to.y - st->from.y) * k);
                    }
                    if (!st->flies || st->value >= kHalfPi) {
                        CloseUI_NewGameStory_03();
                        return false;
                    }
                    return true;
                }
            }
        },
        "新剧情03");
}

void UpdateUI_NewGameStory_03() {}

void CloseUI_NewGameStory_03() {
    if (!introPage().isOpen()) return;
    // Closed before the continuation runs, so the continuation finds this page free and may open
    // it again.
    introPage().close();
    runContinuation(g_intro.continuation);
}

// Leaves the screen running but takes away what was to follow it.
void forgetNewGameStory03Continuation() { g_intro.continuation = nullptr; }

void SetVisibleUI_NewGameStory_03(bool visible) { introPage().setVisible(visible); }
std::optional<bool> GetVisibleUI_NewGameStory_03() { return introPage().visible(); }

// Clears only the stored state, waiting continuations included; it closes no page.
void resetStoryPictures() {
    g_line = {};
    g_opening = {};
    g_intro = {};
}

}  // namespace client
