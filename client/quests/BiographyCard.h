// The biography completion card (layout "传记06"): when a whole biography is done (9-23) its
// card flies out of the HUD quest tracker into the middle of the screen, a "completed" stamp
// pops onto it, and after 2 s or a tap on the dim layer it flies back into the tracker and the
// screen closes. While the card is open the offer of a new memoir quest waits for it
// (getZjCompleteMainNode). Without a tracker the card shows at the screen centre, pops its
// stamp and closes after 2 s or a tap, without the flights.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "client/quests/QuestScreenHooks.h"
#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace client {

// Widgets of "传记06".
inline constexpr int kZjCardTag = 62271;
inline constexpr int kZjStampTag = 11324;
inline constexpr int kZjGlowTag = 47785;
inline constexpr int kZjDimTag = 99999;
inline constexpr int kZjDecorationTags[] = {38502, 55116, 48585, 9440, 45164};
// The tracker's single big row, where the card flies from and back to.
inline constexpr int kZjTrackerRowTag = 42561;

// Opens the card of the biography and returns its root for the caller to push (Z order 19);
// nothing while a card is open, so a second report is ignored.
engine::Node* UI_UI_ZJComplete_Ani(int64_t biographyId);
// Sets the card up and starts its flight (the constructor calls it).
void InitUI_UI_ZJComplete_Ani(int64_t biographyId);
void CloseUI_UI_ZJComplete_Ani();
void SetVisibleUI_UI_ZJComplete_Ani(bool visible);
std::optional<bool> GetVisibleUI_UI_ZJComplete_Ani();
void UpdateUI_UI_ZJComplete_Ani();
// The root while the card is open; null otherwise.
engine::Node* getZjCompleteMainNode();

// The steps of the animation.
void Start_Move_Out(engine::Node* card, engine::Vec2 from, engine::Vec2 to);
void Scale_CompleteSpri(engine::Node* stamp);
void Click_Close();
void Start_Move_In(engine::Node* card, engine::Vec2 from, engine::Vec2 to);
// Shows or hides the glow and the five decorations together.
void SetAllVisible(bool visible);

// The picture of a biography's card, "res/UIEditor/zerarurezudare/task/zjn_" + the id in two
// digits + ".png"; nothing (with a log line) for an id of 100 or more, below 1, or without a
// row of mydb_zhuanji_tbl.
std::optional<std::string> zjCompleteCardPicture(int64_t biographyId);

// The tracker's single row the card flies from: when set, what it gives (tests stand a row in);
// otherwise widget 42561 of the tracker panel (getMissionListNode).
std::function<engine::Node*()>& zjCompleteTrackerRow();

// Whether the card flies (false: it stands at the centre), and whether a tap or the 2 s timer
// would close it now (tests and the pictures).
bool zjCompleteFlies();
bool zjCompleteCloseArmed();

void resetBiographyCard();

}  // namespace client
