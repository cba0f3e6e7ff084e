// Three small shared facilities of the kit:
// - the full-screen counter, which tells the world whether a screen covering the whole map is
//   open (while it is, the main role does not walk);
// - CloseAll_UI_List, which closes every feature screen that might stand in the way of a
//   forced guide step: the screens' names in their order are one table of client/app/, and
//   each subsystem attaches the close function of its screen to its name;
// - the got-item tips, one system message per item the server just gave the player (28-179).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "client/frame/Commands.h"

namespace netData {
class stPlayerGotItem;
}  // namespace netData

namespace client {

// Full-screen screens call it with true when they open and false when they close. The count
// never goes below 0.
void Set_FULLSCREEN_UI_OPEN_MODE(bool open);
// Back to 0: the joystick and the map's tap layer call it, so a count left high by a screen
// that never closed cannot freeze the main role.
void Cls_FULLSCREEN_UI_OPEN_MODE();
// True while the count is above 0.
bool Get_FULLSCREEN_UI_OPEN_MODE();
int fullScreenCount();

// Calls the close function attached to each name of the list, in the list's order; each
// closes its screen when it is open. A name with nothing attached does nothing.
void CloseAll_UI_List();
struct CloseAllEntry {
    std::string_view name;
    // Null while nothing is attached: before the screen's subsystem registers, and for a name
    // that no screen answers to (CloseUI_Friends_add).
    void (*close)();
};
// The list CloseAll_UI_List runs, in its order.
const std::vector<CloseAllEntry>& CloseAll_UI_Entries();
// Sets the names of the list, in order, with nothing attached (client/app/, once, before the
// subsystems attach).
void setCloseAllNames(const std::vector<std::string_view>& names);
// Attaches a screen's close function to its name; false, with a log line, for a name the list
// does not hold.
bool attachCloseAll(std::string_view name, void (*close)());

// The item template of gold: the got-item list shows it as a sum, and the ground drops pick
// it up even when the bag is full.
inline constexpr int64_t kGoldItemID = 9399999;
// The system message of a got-item tip.
inline constexpr int kGotItemMsgID = 400001;

// The quality colour tag of an item quality 0 to 5 (white, green, blue, purple, orange, red);
// any other quality reads as white.
std::string_view gotItemQualityColor(int quality);
// Shows one got-item message through pushMsg(400001, text). An item id without a row of the
// item table shows nothing (a log line).
void Tips_GotItems(int64_t itemId, int64_t count);
// 28-179 stPlayerGotItem: one tip per entry of infos, in order.
void CallBack_28_179(const netData::stPlayerGotItem& got);

// What the module does when it loads: registers CallBack_28_179 for the route table, with its
// arrival line logged before the body is read.
void loadFullScreenModule();

// Back to a count of 0 (tests).
void resetFullScreen();

}  // namespace client
