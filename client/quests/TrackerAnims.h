// The tracker's effects and hints: the new-quest and completion bursts on the single row and
// the collapse toggle, the pointing-hand hint, the get-stronger pointer in the hint bubble,
// the bounty red dot, the unread-mail mark, what the novice guide presses and paints of the
// tracker, and the bounty tier tip ("每日悬赏05").
//
// Effects sit on their widget under fixed child tags, so that a new burst replaces the old one
// and a hint is never added twice.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "client/quests/QuestCalls.h"
#include "engine/node/Node.h"

namespace client {

inline constexpr int kNewQuestEffectTag = 8;
inline constexpr int kCompletionEffectTag = 9;
inline constexpr int kFingerHandTag = 11;
inline constexpr int kFingerTapTag = 12;
inline constexpr int kMailMarkTag = 99989;

// Plays an animation centred on (or at x, y in) a widget as its child tag at z-order z,
// replacing an earlier child of that tag when replace is set (else nothing when one is
// there). loops: the passes after the first, -1 endless. The animation, or null.
engine::Node* playTrackerEffect(engine::Node* widget, const std::string& name, double loops,
                                int tag, int z, bool replace = true,
                                std::optional<engine::Vec2> at = std::nullopt,
                                engine::Vec2 anchor = {0.5f, 0.5f});

// A tracked quest reached its goal: the single row's burst (unless noRowBurst), the toggle's
// while collapsed, and the HUD's quest-complete banner. Nothing while the tracker is not built.
void CompleteMission_Ani(bool noRowBurst = false);
// The two hint animations on a widget: the hand at (x, y), the tap ripple centred; each only
// once.
void Add_ShouShi(engine::Node* widget, float x, float y);
void Add_Dianji_Ani(engine::Node* widget);
// Takes both hint animations off a visible widget; a hidden one keeps them.
void Delete_AllAni(engine::Node* widget);

// The get-stronger pointer in the hint bubble, shaking; a new one replaces the old.
void startStrongerPointer();
engine::Node* strongerPointer();

// Registers the single row and its teleport button with the guide.
void registerTrackerGuideButtons();

// The bounty tier tip: a touch anywhere on its transparent layer closes it.
engine::Node* UI_OfferReward_Tips();
void InitUI_OfferReward_Tips();
void UpdateUI_OfferReward_Tips();
void CloseUI_OfferReward_Tips();
void SetVisibleUI_OfferReward_Tips(bool visible);
std::optional<bool> GetVisibleUI_OfferReward_Tips();

// How often each ran since the last reset (tests).
int newMissionAnimations();
int missionItemAnimations();

}  // namespace client
