// The forced novice guide's runner: Run_NoobsHelp (StoryCalls.h) shows one step of a chapter of
// the step table on an overlay of its own ("菜鸟引导01"): the dimmed screen, a speaker's tip
// and, for a forced step, a copy of the one control to press rebuilt from the layout table with
// a pointing hand over it. A release on the copy runs the handler that the control's screen put
// into the button registry (GuideButtons.h), then the next step shows. While a step shows,
// Is_NoobsHelp() is true.
//
//     Run_NoobsHelp(3, 1);                 // the world's 9-51 handler
//     if (Is_NoobsHelp()) return;          // a screen that opens itself holds back
//
// The runner keeps no record of a current chapter: each shown step keeps its own state, so a
// chapter started while a step shows pushes a second overlay and the two share the flag.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/frame/Layout.h"
#include "client/frame/ScreenSlot.h"
#include "client/story/GuideSteps.h"
#include "engine/node/Node.h"
#include "engine/node/Sprite.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr const char* kGuideOverlayLayout = "菜鸟引导01";
inline constexpr int kGuideDimTag = 99999;
inline constexpr int kGuideBullseyeTag = 99998;
inline constexpr int kGuidePanelLeft = 59061;
inline constexpr int kGuidePanelRight = 32676;
inline constexpr int kGuideTextLeft = 31915;
inline constexpr int kGuideTextRight = 45105;
inline constexpr int kGuidePortraitRight = 39960;
inline constexpr int kGuideHintLeft = 40462;
inline constexpr int kGuideHintRight = 3044;
inline constexpr int kGuideHandTag = 12345;
inline constexpr int kGuideHand2Tag = 12346;
inline constexpr int kGuideOverlayZ = 999;
inline constexpr int kGuideSkipZ = 1000;

// One shown step. It lives while its overlay does; timers and delayed calls hold it weakly.
struct GuideShownStep {
    GuideShownStep() : overlay(kGuideOverlayLayout, {.logTag = "guide"}) {}

    int64_t chapter = 0;
    int64_t step = 0;
    Guide_Step_Data data;
    ScreenSlot overlay;
    // The target copy of a forced step (null while there is none).
    engine::Ref<engine::Widget> copy;
    // Releases on the dim background: never reset.
    int taps = 0;
    // The bullseye hint, held apart from the overlay.
    engine::Ref<engine::Node> bullseye;
    int countdown = 0;
    enum class Touch { None, EndsStep, CountsTaps } touch = Touch::None;

    bool shown() const { return overlay.isOpen(); }
    engine::Node* root() const { return overlay.root(); }
};

// The steps whose overlays are shown, oldest first (tests and the rules).
std::vector<std::shared_ptr<GuideShownStep>> guideShownSteps();
// The overlay of the newest shown step, or null.
engine::Node* guideTopOverlay();

// The copy of layout pagesName's control tag, built from the layout table at its layout
// position with its first child row; null, with a log line, when none can be built.
engine::Ref<engine::Widget> buildGuideCopy(const std::string& pagesName, int tag);
// Where a row of a layout stands, as the screen builder places it; nothing, with a log line,
// when its chain of parents breaks or loops.
std::optional<engine::Vec2> guideLayoutPosition(const UI_Layout_Entry& entry,
                                                const UI_Layout_Sprite& row);
// Puts the pointing hand on a copy.
void addGuideHand(engine::Node* copy);

// What the rules and the gate do to a step: the chapter goes on (the flag cleared, the next
// step shown when there is one, then this overlay removed), and the overlay removed (with the
// flag cleared when clearFlag).
void advanceGuideStep(GuideShownStep& step);
void removeGuideOverlay(GuideShownStep& step, bool clearFlag);

// The per-target rule of the step, if one matches (GuideRules.cpp); the copy exists.
void applyGuideRule(const std::shared_ptr<GuideShownStep>& step);

void resetGuideRunner();

}  // namespace client
