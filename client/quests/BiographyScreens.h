// The biography screens: the list of every biography ("传记01", full-screen) with one card per
// biography ("传记02"), the memoir quest detail ("传记04"), the story page of a finished
// biography ("传记05") and the new-quest popup ("传记03") that offers a memoir quest needing
// no NPC and accepts it on a tap or by itself after 10 s. The screens read the biography model
// (BiographyData.h) and the tracked list; the only request they send themselves is the popup's
// accept, 9-21.
#pragma once

#include <cstdint>
#include <optional>

#include "client/kit/ListViewPlus.h"
#include "client/quests/MissionTrack.h"
#include "client/quests/QuestCalls.h"
#include "engine/node/Node.h"

namespace client {

// "传记01": the list.
inline constexpr int kBioListCloseTag = 45322;
inline constexpr int kBioListQuestLogTag = 10842;
inline constexpr int kBioListIdleTag = 9964;
inline constexpr int kBioListViewTag = 55942;
inline constexpr int kBioListScrollTag = 39762;
// "传记02": a card.
inline constexpr int kBioCardPortraitTag = 26351;
inline constexpr int kBioCardFinishedTag = 58297;
inline constexpr int kBioCardQuestNameTag = 30410;
inline constexpr int kBioCardProgressTag = 22325;
inline constexpr int kBioCardConditionTag = 28227;
inline constexpr int kBioCardHintTag = 26785;
inline constexpr int kBioCardBubbleTag = 63512;
// "传记04": the quest detail.
inline constexpr int kBioQuestTargetTag = 44373;
inline constexpr int kBioQuestDescTag = 59056;
inline constexpr int kBioQuestTitleTag = 19597;
inline constexpr int kBioQuestRewardTags[] = {11, 12, 13, 14};
inline constexpr int kBioQuestImageTag = 60010;
inline constexpr int kBioQuestAcceptTag = 26297;
inline constexpr int kBioQuestGoTag = 11354;
inline constexpr int kBioQuestCloseTag = 35159;
// "传记05": the story page.
inline constexpr int kBioStoryCloseTag = 29341;
inline constexpr int kBioStoryTextTag = 18161;
inline constexpr int kBioStoryTitleTag = 16814;
// "传记03": the popup.
inline constexpr int kBioPopAcceptTag = 53787;
inline constexpr int kBioPopCloseTag = 28149;
inline constexpr int kBioPopFaceTag = 37084;
inline constexpr int kBioPopNameTag = 24903;
inline constexpr int kBioPopTitleTag = 18;
inline constexpr int kBioPopDialogueTag = 33158;
inline constexpr int kBioPopCountdownTag = 58622;
// The biography whose card carries the hint button and bubble.
inline constexpr int64_t kHintBiography = 3;

void InitUI_Biography();
void UpdateUI_Biography();
void CloseUI_Biography();
engine::Node* getBiographyMainNode();
bool getbFirstOpenUI();
void setbFirstOpenUI(bool on);
void SetVisibleUI_Biography(bool visible);
std::optional<bool> GetVisibleUI_Biography();

// The card module of the list. Its data are biography ids; a card reads its biography from
// the model when it is drawn.
ListView_ItemFUNs ListView_BiographyCell();
engine::Widget* UI_BiographyCell(int index, bool circular);
bool UpdateUI_BiographyCell(int index);
void SetDataUI_BiographyCell(const ListData& data, std::optional<int> mode,
                             std::optional<int> perRow, std::optional<float> spacing);
void CloseUI_BiographyCell();

// The quest detail.
engine::Node* UI_BiographyQuest(int64_t questId);
void UpdateUI_BiographyQuest();
void CloseUI_BiographyQuest();
void SetVisibleUI_BiographyQuest(bool visible);
std::optional<bool> GetVisibleUI_BiographyQuest();

// The story page.
engine::Node* UI_BiographyStory(int64_t biographyId);
void UpdateUI_BiographyStory();
void CloseUI_BiographyStory();
void SetVisibleUI_BiographyStory(bool visible);
std::optional<bool> GetVisibleUI_BiographyStory();

// The popup (Z order 18); only the entry's nQuestId is read.
engine::Node* UI_Memori_PopAchieve(const Mission_Track_Data& entry);
void UpdateUI_Memori_PopAchieve();
void CloseUI_Memori_PopAchieve();
void SetVisibleUI_Memori_PopAchieve(bool visible);
std::optional<bool> GetVisibleUI_Memori_PopAchieve();
// The popup-accept mark: set by the popup's accept, cleared by every 9-21 reply.
bool getbClickJieQButton();
void setbClickJieQButton(bool on);
// The quest the open popup offers; 0 while closed.
int64_t popAchieveQuestId();

// As the module loads: every screen closed, the first-open flag set, no accept mark.
void resetBiographyScreens();

}  // namespace client
