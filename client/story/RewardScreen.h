// The prologue's save-point reward popup (layout "新多人副本11"): up to four item cells over a
// turning light, the congratulation text and one close control. Closing it runs the step that
// follows the save point, once, after the root has gone.
//
//     if (engine::Node* root = UI_GameBackStoryAward(items, std::nullopt, CG_6)) PushUI(root);
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// One reward of 9-92; a field the message did not carry stays absent.
struct StoryAwardItem {
    std::optional<int64_t> itemid;
    std::optional<int64_t> itemcount;
};

inline constexpr int kAwardCloseTag = 54755;
inline constexpr int kAwardLightTag = 12156;
inline constexpr int kAwardTextTag = 43315;
// Holders of the cells 1 to 4 are tags 11 to 14.
inline constexpr int kAwardFirstHolderTag = 11;

// The root for PushUI, or null when the screen is already open (nothing changes then) or its
// layout is missing. The second argument is not read.
engine::Node* UI_GameBackStoryAward(std::vector<StoryAwardItem> items, std::optional<int> ignored,
                                    std::function<void()> continuation);
void InitUI_GameBackStoryAward();
void UpdateUI_GameBackStoryAward();
// Removes the root, then runs the continuation; nothing while closed.
void CloseUI_GameBackStoryAward();
void SetVisibleUI_GameBackStoryAward(bool visible);
std::optional<bool> GetVisibleUI_GameBackStoryAward();

void resetRewardScreen();

}  // namespace client
