// The two pickers of the chat inputs: the emoticon panel (emoticons 1 to 40 in a grid; a touch
// adds the emoticon's label to the chat window's and the private talk's inputs) and the item
// picker (the bag's items that are not equipment, five to a row; a tap adds the item's label
// and link to both inputs and closes the picker).
#pragma once

#include <cstdint>
#include <optional>

#include "client/kit/ListViewPlus.h"
#include "engine/node/Node.h"
#include "engine/ui/Widget.h"

namespace client {

inline constexpr const char* kSurfaceBookLayout = "表情面板";
inline constexpr int kSurfaceBookBackdropTag = 62801, kSurfaceBookGridTag = 62802,
                     kSurfaceBookHiddenTag = 6287;
inline constexpr int kSurfaceBookCount = 40, kSurfaceBookColumns = 8, kSurfaceBookRows = 6;
inline constexpr float kSurfaceBookSpacing = 90, kSurfaceBookLeft = 20, kSurfaceBookScale = 3;
// The centre of emoticon n's place in the grid panel.
engine::Vec2 surfaceBookPlace(int n);
// The emoticon a touch at a point of the grid panel picks, or nothing.
std::optional<int> surfaceBookPick(engine::Vec2 inGrid);

engine::Node* UI_Surface_book();
void InitUI_Surface_book();
void UpdateUI_Surface_book();
void CloseUI_Surface_book();
void SetVisibleUI_Surface_book(bool visible);
std::optional<bool> GetVisibleUI_Surface_book();

inline constexpr const char* kChatBagLayout = "聊天界面05";
inline constexpr const char* kChatBagCellLayout = "聊天背包格子";
inline constexpr int kChatBagListTag = 62901, kChatBagCloseTag = 62902;
// The cell's icon holder (the icon and its frame go over its centre).
inline constexpr int kChatBagCellIconTag = 62911;
inline constexpr int kChatBagPerRow = 5;
inline constexpr float kChatBagSpacing = 15;
inline constexpr int64_t kChatBagBlank = -999;

engine::Node* UI_Chat_Bag();
void InitUI_Chat_Bag();
void UpdateUI_Chat_Bag();
void CloseUI_Chat_Bag();
void SetVisibleUI_Chat_Bag(bool visible);
std::optional<bool> GetVisibleUI_Chat_Bag();
// The picker's cells: the template ids of the bag's items that are not equipment, then the
// blanks that fill the last row (a whole blank row when the count is a multiple of five).
std::vector<int64_t> chatBagCells();

// The picker's list-item module: rows of five cells.
ListView_ItemFUNs ListView_Chat_bag_Items();
engine::Widget* UI_Chat_bag_Items(int index, bool wrap);
void CloseUI_Chat_bag_Items();
void SetDataUI_Chat_bag_Items(const ListData& data, std::optional<int> direction,
                              std::optional<int> perRow, std::optional<float> spacing);
bool UpdateUI_Chat_bag_Items(int index);

void resetChatPickers();

}  // namespace client
