// Which game functions are open, and the HUD's function menu that shows the open ones.
//
// The unlock table Lock_Function_List (res/config/FUNCTION_LIMIT.json, rows by function id)
// ships every function locked; the server's login list 9-12 (once per run) and its new-function
// message 9-39 open them, and nothing locks them again during a run. Screens of the other
// subsystems test a function's Learned flag before they open and show its msg while it is
// false (functionLock).
//
// The menu: the main-menu button 12397 of the HUD slides out two rows of up to five buttons;
// a button stands in its row once its function is open, rows ordered by the entries' order.
// A newly opened function announces itself with an icon that flies to where it now lives on
// the HUD (do_fun_list, after its popup closes).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/node/Node.h"

namespace netData {
class stFuncOpened;
class stNewFuncOpen;
}  // namespace netData

namespace client {

// One row of the unlock table. tarpos is written "x,y" in the file.
struct FunctionRow {
    std::string name;
    int group = 0;  // 1..7, how an opening shows on the HUD
    bool Tip = false;
    std::string path;
    std::optional<engine::Vec2> tarpos;
    int msg = 0;
    bool Learned = false;
};

// The table by function id.
std::map<int, FunctionRow>& Lock_Function_List();
// The row of an id, or null.
FunctionRow* Lock_Function(int id);
// Whether the function is open; an id without a row gates nothing and reads as open.
bool functionLearned(int id);
// The system message of a function that has a row and is not open yet, else nothing.
std::optional<int> lockedFunctionMsg(int id);

// Builds the unlock records from the loaded table FUNCTION_LIMIT (every flag false); rows
// that do not read are logged and left out.
void loadFunctionLimit();

// Function ids that the HUD itself names.
inline constexpr int kFunctionDailyActivities = 19;
inline constexpr int kFunctionWasteland = 22;
inline constexpr int kFunctionWelfare = 34;
inline constexpr int kFunctionBounty = 53;
inline constexpr int kFunctionEquipSlotFirst = 40;
inline constexpr int kFunctionEquipSlotLast = 51;

// The bounty button the arrivals use (the HUD's widget tags are in HudTags.h).
inline constexpr int kBountyButtonTag = 29322;

// One fixed entry of the menu.
struct MenuEntry {
    int line;   // row, 1 or 2
    int order;  // place in the row, 1..5
    const char* name;
    int tag;  // button of the HUD layout
    const char* path;
};
const std::array<MenuEntry, 10>& menuEntries();
// The entry of a name, or null.
const MenuEntry* findMenuEntry(const std::string& name);
// The folder of the menu's icons.
inline constexpr const char* kMainUiImages = "res/UIEditor/zerarurezudare/mainUI/";

// The orders each row shows, ascending (row 1 first).
const std::array<std::vector<int>, 2>& menuRows();
// The x of slot s (from 1) inside the menu.
inline float menuSlotX(int slot) { return 70.0f + 80.0f * static_cast<float>(slot - 1); }

// New-feature marks by name ("宠物招募", "技能升星", "武魂", "洗练"); set when the function
// arrives, cleared by the screen that shows them.
std::map<std::string, bool>& Function_Tips_Show_Group();

// The HUD root, handed over as the last step of its build.
void set_mainnode_UI_FUNCTION(engine::Node* root);
bool get_Menu_State();
// Opens a closed menu and closes an open one.
void do_functionList(engine::Node* root);

void CallBack_9_12(const netData::stFuncOpened& msg);
void CallBack_9_39(const netData::stNewFuncOpen& msg);
// The same on plain id lists.
void applyLoginFunctions(const std::vector<int>& ids);
void applyNewFunctions(const std::vector<int>& ids);
// A map was set up: 9-39 messages kept while on the story map are applied, in arrival order,
// at the first set-up of another map.
void FunctionUnlock_MapSetUp(int mapId);

// The pending list becomes exactly {id}; do_fun_list animates the arrival of its ids.
void new_function_add_list(int id);
void do_fun_list();

// Arrivals by group; offset is the icon's horizontal start offset in pixels.
void add_new_function(const std::string& name, float offset);
void add_new_sub_function(const std::string& name, float offset);
void add_new_sub_huodong_function(const std::string& name, float offset);
void add_new_huodon_function(float offset);
void add_new_jiangli_function(float offset);
void add_new_skill(int id);
// Presses the fold button of the skill bar's quick-switch bar; nothing calls it.
void add_new_function_weapon();

// The flying icon's layout, and its image.
inline constexpr const char* kFlightLayout = "新功能开启01";
inline constexpr int kFlightImageTag = 32836;
// Flights in the air (tests).
int functionFlightsInAir();

// The menu module as it loads (the table, the handlers), and back to a fresh run.
void loadFunctionMenuModule();
void resetFunctionMenu();
// Forgets the rows loadFunctionLimit read (a fresh run has read none: every function reads as
// open until the table is read again).
void clearFunctionLimit();

}  // namespace client
