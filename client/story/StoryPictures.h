// The prologue's picture screens built from layouts: the story dialogue window ("新剧情01"),
// one line of talk with the speaker's portrait and name, the line typed out and a blinking
// hint; and the opening picture screen ("新剧情02"), five elements fading in over a curtain.
//
//     PushUI(UI_NewGameStory_01(10853, "云中君", "众师兄弟姐妹撑住……", next));
//     PushUI(UI_NewGameStory_02(CG_2));
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/node/Node.h"

namespace client {

inline constexpr int kStoryPortraitTag = 40949;
inline constexpr int kStoryPortraitPartnerTag = 26378;
inline constexpr int kStoryNameTag = 55999;
inline constexpr int kStoryLineTag = 52106;
inline constexpr int kStoryHintTag = 63327;
inline constexpr int kStoryDimTag = 99999;
inline constexpr int kOpeningCurtainTag = 50782;
inline constexpr int kOpeningElementTags[5] = {11, 12, 47839, 64421, 58843};

// The hero's portraits, by sex, and the other speakers'.
inline constexpr int kHeroPortraitSex0 = 10853;
inline constexpr int kHeroPortraitOther = 10852;
inline constexpr int kGuidePortrait = 52049;
inline constexpr int kCompanionPortrait = 10860;

// The root for PushUI, or null while a line is open (the new line is dropped). The name is
// ready text; the line is laid out as rich text. The continuation runs 0.2 s after the close.
engine::Node* UI_NewGameStory_01(int portrait, const std::string& name, const std::string& text,
                                 std::function<void()> continuation);
void InitUI_NewGameStory_01();
void UpdateUI_NewGameStory_01();
void CloseUI_NewGameStory_01();
// The same close without the continuation (the skips).
void CloseUI_NewGameStory_01_WithoutEndfunc();
void SetVisibleUI_NewGameStory_01(bool visible);
std::optional<bool> GetVisibleUI_NewGameStory_01();
// The speaker's name and the whole line of the open story line (tests); nothing while closed.
struct ShownStoryLine {
    std::string name, text;
};
std::optional<ShownStoryLine> shownStoryLine();

// The first bytes of a line shown at typing step k: cut at the last character boundary at or
// before 3 k bytes, the whole line once 3 k reaches its length.
std::string_view typedPart(std::string_view line, size_t step);

engine::Node* UI_NewGameStory_02(std::function<void()> continuation);
void InitUI_NewGameStory_02();
void UpdateUI_NewGameStory_02();
// Runs and forgets the continuation, then removes the screen; nothing while closed.
void CloseUI_NewGameStory_02();
void SetVisibleUI_NewGameStory_02(bool visible);
std::optional<bool> GetVisibleUI_NewGameStory_02();

inline constexpr int kIntroPopTags[4] = {11, 12, 13, 14};
inline constexpr int kIntroBackgroundTag = 26022;
inline constexpr int kIntroClosingTags[3] = {57175, 39796, 1148};
inline constexpr int kIntroIconTag = 39796;

// The bond-skill intro ("新剧情03"): four elements pop up, a show animation plays, then the
// bond-skill icon flies to the skill bar's third button; it closes when the icon arrives.
engine::Node* UI_NewGameStory_03(std::function<void()> continuation);
void InitUI_NewGameStory_03();
void UpdateUI_NewGameStory_03();
// Removes the screen, then runs the continuation; nothing while closed.
void CloseUI_NewGameStory_03();
// Forgets the continuation, so that a close runs nothing (the skip of scene 7).
void forgetNewGameStory03Continuation();
void SetVisibleUI_NewGameStory_03(bool visible);
std::optional<bool> GetVisibleUI_NewGameStory_03();

// The camera target of the opening: the view on which the opening overlay starts.
void aimOpeningCamera(double easing);

void resetStoryPictures();

}  // namespace client
