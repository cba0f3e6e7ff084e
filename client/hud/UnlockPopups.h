// The popups of the unlock model: the new-function popup that announces each function the
// server opens with a tip, one at a time from its queue, with a jump to the feature; the
// preview of a function still to come; and two screens that are built but that nothing
// opens (the equipment-slot popup and a third new-function screen).
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "engine/node/Node.h"

namespace client {

// The new-function popup.
inline constexpr const char* kNewFunctionLayout = "新开启功能02";
inline constexpr int kNewFunctionGoTag = 39477;
inline constexpr int kNewFunctionCloseTag = 42563;
inline constexpr int kNewFunctionRingTag = 49874;
inline constexpr int kNewFunctionTextTag = 13061;
inline constexpr int kNewFunctionIconTag = 50698;
// The particle's own tag under the popup's root.
inline constexpr int kNewFunctionStarsTag = 49875;

// The popup's root for the caller to push, or nothing: the id only joined the queue, or the
// popup is open. 9-39 calls it with one id; the popup itself with fromQueue true for the
// next queued id.
engine::Node* UI_NewFunctionOpen(int id, bool fromQueue = false);
// Closes the popup (nothing when closed); 1 s later the next queued id shows, and the closed
// function's icon flies at once.
void CloseUI_NewFunctionOpen();
bool Isable_UI_NewFunctionOpen();
void InitUI_NewFunctionOpen();
void UpdateUI_NewFunctionOpen();
void SetVisibleUI_NewFunctionOpen(bool visible);
std::optional<bool> GetVisibleUI_NewFunctionOpen();
// The ids waiting, newest at the front; the one shown stays at the back until 1 s after its
// close (tests).
const std::deque<int>& newFunctionQueue();
// The function the popup shows, or 0, and its root while it is open.
int newFunctionCurrent();
engine::Node* newFunctionPopupRoot();

// Hands newly opened equipment-slot ids to the equipment hub's new-slot marks.
void g_Equip_Open(const std::vector<int>& ids);

// The function preview.
inline constexpr const char* kComingLayout = "即将开启01";
inline constexpr int kComingDimTag = 99999;
inline constexpr int kComingHiddenTag = 27515;
inline constexpr int kComingBoxTag = 6600;
inline constexpr int kComingIconTag = 64296;
inline constexpr int kComingTextTag = 45927;
inline constexpr int kComingKindTag = 34246;
// The figure the preview puts in its box instead of the icon.
inline constexpr int kComingFigureTag = 6601;

engine::Node* UI_IsComing(const std::string& name);
void InitUI_IsComing(const std::string& name);
void CloseUI_IsComing();
void UpdateUI_IsComing();
void SetVisibleUI_IsComing(bool visible);
std::optional<bool> GetVisibleUI_IsComing();

// The equipment-slot popup, which nothing opens.
inline constexpr const char* kEquipOpenLayout = "新开启功能01";
inline constexpr int kEquipOpenPictureTag = 16683;
inline constexpr int kEquipOpenRayTag = 120;
inline constexpr int kEquipOpenCardTag = 54024;
inline constexpr int kEquipOpenCardTextTag = 55421;
inline constexpr int kEquipOpenGoTag = 49800;
inline constexpr int kEquipOpenCollectTag = 8828;
inline constexpr int kEquipOpenStarsTag = 121;
// Cards cloned from the template carry these tags, in order.
inline constexpr int kEquipOpenCardFirstTag = 54100;

engine::Node* UI_Equip_Open(const std::vector<int>& ids);
void InitUI_Equip_Open(const std::vector<int>& ids, engine::Node* root);
void CloseUI_Equip_Open();
// The slot picture of an equipment-slot id (40 to 51), or empty.
std::string equipSlotPicture(int id);

// The third new-function screen, which nothing opens.
inline constexpr int kFunctionNewRingTag = 39059;
inline constexpr int kFunctionNewBeamTag = 7504;

engine::Node* UI_Function_NEW();
void InitUI_Function_NEW();
void CloseUI_Function_NEW();
void UpdateUI_Function_NEW();
void SetVisibleUI_Function_NEW(bool visible);
std::optional<bool> GetVisibleUI_Function_NEW();

// As the unlock module loads: the close button registered with the novice guide.
void loadUnlockPopupsModule();
void resetUnlockPopups();

}  // namespace client
