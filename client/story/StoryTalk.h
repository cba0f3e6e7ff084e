// The talk of the story dialogue chains: a portrait talk window on the left ("新手引导对话框02")
// or the right ("新手引导对话框03") whose line types itself out, a speech bubble over a
// monster, and the talking monsters a chain brings onto the map. While a talk shows, the HUD
// panels are hidden and the story flag is set, so that the story drivers keep auto-fight off.
// Each talk carries a continuation, the chain's next step, run once when the talk ends; one
// slot holds it for the windows and the bubble alike.
//
//     PushUI(UI_JuQing_Talk_L(1, "", "你终于来了。", true, nullptr, next));  // portrait 1: the player
//     monsterTalk(6001, "站住！", false, next);      // the first actor of model 6001 speaks
//     createTalkMonster(6002, 20, 18, 4, camera, next);
//     deleteTalkMonster(endOfChain);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/effects/ActorKey.h"
#include "client/story/StoryCalls.h"
#include "engine/node/Node.h"

namespace client {

// The two windows' widgets.
inline constexpr int kTalkLeftPortraitTag = 42383;
inline constexpr int kTalkLeftSpeakerTag = 55150;
inline constexpr int kTalkLeftTextTag = 56592;
inline constexpr int kTalkLeftHintTag = 24974;
inline constexpr int kTalkRightPortraitTag = 18337;
inline constexpr int kTalkRightFrameTag = 13000;
inline constexpr int kTalkRightSpeakerTag = 14337;
inline constexpr int kTalkRightTextTag = 49544;
inline constexpr int kTalkRightHintTag = 59834;
inline constexpr int kTalkCatcherTag = 99999;
// The bubble's tag on the monster's node (the HP-bar holder's tag too: the bubble is held by
// its handle, never looked up by tag).
inline constexpr int kTalkBubbleTag = 3;
inline constexpr const char* kTalkSkipImage = "res/UIEditor/zerarurezudare/mainUI/tiaoguo.png";
inline constexpr const char* kTalkBubbleImage = "res/UIEditor/zerarurezudare/mainUI/duihua.png";
inline constexpr double kTalkAutoClose = 10;
inline constexpr double kMonsterTalkSeconds = 4;

// Open a talk window and return its root for PushUI; null while a window is open (the talk
// and its continuation are dropped). A portrait of 1 shows the player's portrait and name.
engine::Node* UI_JuQing_Talk_L(int64_t portrait, const std::string& speaker,
                               const std::optional<std::string>& text, bool skippable,
                               std::function<void()> before, std::function<void()> continuation);
engine::Node* UI_JuQing_Talk_R(int64_t portrait, const std::string& speaker,
                               const std::optional<std::string>& text, bool skippable,
                               std::function<void()> before, std::function<void()> continuation);
void InitUI_JuQing_Talk_L();
void InitUI_JuQing_Talk_R();
void UpdateUI_JuQing_Talk_L();
void UpdateUI_JuQing_Talk_R();
// Close the open window, whichever side, the ordinary way (its continuation runs).
void CloseUI_JuQing_Talk_L();
void CloseUI_JuQing_Talk_R();
// The skip button's press: the window, the talking monsters and the rest of the chain go.
void skipJuQingTalk();
// Whether a talk window is open, and its root.
bool juQingTalkOpen();
engine::Node* juQingTalkRoot();

// A bubble over the first actor of the model; none there: the continuation at once.
// `skippable` has no effect.
void monsterTalk(int64_t modelId, const std::string& text, bool skippable,
                 std::function<void()> continuation);
// Ends the monster talk: the flag cleared, the bubble hidden, the continuation run once.
void Close_JuQing_Monster_Talk();
// The bubble node while it stands on its monster, else null.
engine::Node* juQingBubble();

// Makes the talking monster "Monster-" + id on the cell facing `face` (an actor of that model
// already there is reused), pushing the blocking layer first; onStart runs 0.3 s and again
// 0.6 s later, onDone at once.
void createTalkMonster(int64_t monsterId, int64_t x, int64_t y, int face,
                       std::function<void()> onStart, std::function<void()> onDone);
// Removes the talking monsters and the blocking layer, shows the HUD panels, runs endFunc.
void deleteTalkMonster(std::function<void()> endFunc);
// Whether talking monsters or the blocking layer are left over.
bool talkMonstersLeft();
bool talkBlockerUp();

// The first bytes of a line shown at typing step k: 3 k bytes, moved back to a character's
// start and out of a markup tag ("</...>" or "<...>"), the whole line once 3 k reaches its
// length.
std::string typedTalkPart(const std::string& line, size_t step);

void resetStoryTalk();

}  // namespace client
