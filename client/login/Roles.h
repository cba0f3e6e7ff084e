// Role choice and role creation. After a successful account login the client enters with the
// first role the login server lists (PlayerEnterGame); without one it opens the role-creation
// screen (layout "角色创建"), where the player picks a sex, takes or types a name and creates
// the role; the role list that follows the creation enters with the new role the same way.
// Choosing a role asks the login server for the game server's port and the account's user id
// (1-7, 1-8), which entering the game needs.
//
// Also here: the zone id that the account login and the creation send.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/node/Node.h"

namespace client {

inline constexpr const char* kRoleCreateLayout = "角色创建";
// The allowed-character table of role names: a JSON object (or array) of single characters,
// optional; loaded by the module kGb2312Module when the file exists.
inline constexpr const char* kGb2312Module = "src/tools/GB2312";
inline constexpr const char* kGb2312File = "res/config/GB2312_FONTS.json";
// The name parts table: rows with Name and Mark (1 first part, 2 second part).
inline constexpr const char* kPlayerNameTable = "mydb_PlayerName_tbl";

// Widget tags of the layout.
inline constexpr int kRoleFemaleButtonTag = 30501;
inline constexpr int kRoleMaleButtonTag = 30502;
inline constexpr int kRoleRandomNameButtonTag = 30503;
inline constexpr int kRoleCreateButtonTag = 30504;
inline constexpr int kRoleNameBoxTag = 30505;

// The longest role name, in characters.
inline constexpr int kMaxRoleNameChars = 7;
// The refusals of a name, and the base of the creation's error texts (81256 - code).
inline constexpr int kRoleNameRefusedMsg = 380086;
inline constexpr int kRoleCreateErrorBase = 81256;
inline constexpr const char* kRoleNameWarning = "取名一事，岂可儿戏？请君三思";
inline constexpr const char* kRoleBadCharSuffix = "字不合法";

// The zone id of the chosen server: 0 until the server-select screen or the login sets it.
int32_t get_serverID();
void set_serverID(int64_t id);

// Closes an open role-creation screen and builds a new one; null, with a log line, when the
// layout is missing. When the server-select screen is open its account button is hidden.
engine::Node* UI_RoleCreate();
void InitUI_RoleCreate();
void UpdateUI_RoleCreate();
void CloseUI_RoleCreate();
engine::Node* roleCreateRoot();
// The chosen sex: 0 female, 1 male.
int roleCreateSex();
// A control of the screen: the sex buttons draw a new name.
void setRoleCreateSex(int sex);
// The create button: checks the name box's text and sends 1-44.
void onRoleCreatePressed();

// A random name: a first part (mark 1) and a second part (mark 2). A part whose mark no row
// has is left empty.
std::string randomRoleName();

// Why a name cannot be sent; nothing for a name that can. The empty name is refused silently.
struct RoleNameRefusal {
    bool tooLong = false;
    bool empty = false;
    // The first character outside the allowed set or without a form in the server code page.
    std::string badCharacter;
};
std::optional<RoleNameRefusal> checkRoleName(const std::string& name);

// The allowed-character table, when loaded; tests may set one (nothing: any character that the
// server code page holds passes).
void setAllowedNameCharacters(std::optional<std::string> characters);
bool hasAllowedNameCharacters();
// What the module kGb2312Module does when it loads.
void loadGb2312Module();

// Chooses the role of this name (in the server code page, as the role list gave it): 1-7, and
// on 1-8 the game server is entered.
void PlayerEnterGame(const std::string& name);

// A role was created in this run and its creation not yet reported at an entry.
bool roleCreationReportPending();
void roleCreationReported();

// The screen closed, zone id 0, sex 0, no table, no pending report (tests).
void resetRoles();

}  // namespace client
