// The memoir quest messages: the server's list of the player's memoir quests (9-20), which
// feeds the biography model and adds or updates the memoir entries of the tracked list; the
// accept (9-21) and hand-in (9-22) results; a finished biography (9-23), which plays the
// completion card; and Memoir_FlyToFun, the go action of the memoir quest detail.
#pragma once

#include <cstdint>

#include "about_quest.pb.h"

namespace client {

// Memoir quest target types.
inline constexpr int64_t kMemoirTalkQuest = 0;
inline constexpr int64_t kMemoirKillQuest = 121;
inline constexpr int64_t kMemoirStoryQuest = 137;
// Refusals of 9-21 and 9-22 show this system message plus the code.
inline constexpr int kMemoirRefusalBase = 88000;

void CallBack_9_20(const netData::stSendMemoirQuestInfo& msg);
void CallBack_9_21(const netData::stRecMemoirQuest& msg);
void CallBack_9_22(const netData::stFinMemoirQuest& msg);
void CallBack_9_23(const netData::stMemoirQuestOver& msg);

// Acts on the last tracked memoir entry of the quest: teleports to its target, enters its
// story instance (9-54) or opens the screen where its monster is fought; nothing when the
// quest is not tracked.
void Memoir_FlyToFun(int64_t questId);

// The module "src/Biography/BiographyMsg": the memoir handlers and the model's registrar.
void loadBiographyMsgModule();

}  // namespace client
