/*
 * Creates a role and enters the game with a chosen one. The screen collects sex and name,
 * checkRoleName vets the name, and the replies then chain: 1-44 is sent, 1-45 gives the verdict,
 * 1-48 brings the role list, and PlayerEnterGame sends 1-7 for its first role. The 1-8 reply gives
 * the game server address for EnterGame. The zone id, sex, name table and pending report share one
 * State; the chosen name travels in Game_stUserReLoginGameSvr.
 */
#include "client/login/Roles.h"

#include <nlohmann/json.hpp>
#include <set>

#include "about_login.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/effects/ScreenTweens.h"
#include "client/frame/Binding.h"
#include "client/frame/BuildConfig.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/NumberText.h"
#include "client/frame/PlatformBridge.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/login/Channel.h"
#include "client/login/EnterGame.h"
#include "client/login/LoginGame.h"
#include "client/login/ServerSelect.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Random.h"
#include "engine/ui/EditBox.h"
#include "native/UtilsForLua.h"

namespace client {
namespace {

constexpr const char* kTag = "login";
constexpr int kFadeInStep = 5;

struct State {
    int32_t zoneId = 0;
    int sex = 0;
    // Without a value there is no table and only the code page limits names. An empty set is
    // different: it lists nothing, so each character is refused.
    std::optional<std::set<std::string>> allowed;
    bool reportPending = false;
};

State& state() {
    static State s;
    return s;
}

ScreenSlot& screen() {
    static ScreenSlot slot(kRoleCreateLayout, {.logTag = kTag,
                                               .namedLookups = true,
                                               .missing = SlotMissingLine::isMissing(
                                                   "role creation: widget", engine::LogLevel::Warn),
                                               .tap = {.enableTouch = true}});
    return slot;
}

// Null while the widget is missing, so callers test it.
engine::EditBox* nameBox() { return screen().find<engine::EditBox>(kRoleNameBoxTag); }

// The sex buttons show the choice, and the name box a new random name.
void refresh() {
    State& s = state();
    engine::Node* female = screen().find(kRoleFemaleButtonTag);
    engine::Node* male = screen().find(kRoleMaleButtonTag);
    FUN_Shader_Close(s.sex == 0 ? female : male);
    FUN_Shader_Paint(s.sex == 0 ? male : female);
    // Runs on each refresh, so choosing a sex also replaces a name the player has typed.
    if (engine::EditBox* box = nameBox()) box->setText(randomRoleName());
}

// A name part of the mark: rows are drawn uniformly until one has the mark; a mark no row has
// gives an empty part.
std::string namePart(int mark) {
    const DataTable* table = findDataTable(kPlayerNameTable);
    if (!table || table->rows.empty()) return {};
    std::vector<const DataRow*> rows;
    bool any = false;
    for (const auto& [id, row] : table->rows) {
        rows.push_back(&row);
        any = any || row.integer("Mark") == mark;
    }
    // The loop below has no other way out than a matching row, so it must not start when the mark
    // is absent.
    if (!any) return {};
    while (true) {
        // Both bounds are included, hence the minus one. Drawing again after a miss gives each
        // matching row the same chance: with 3 matches in 10 rows a draw succeeds 3 times in 10,
        // and each match is taken a third of the time.
        const auto pick =
            engine::randomSource().uniformInt(0, static_cast<int64_t>(rows.size()) - 1);
        const DataRow* row = rows[static_cast<size_t>(pick)];
        if (row->integer("Mark") == mark) return row->text("Name");
    }
}

// 1-48: the account's roles after the creation; the first is the new one.
void onRoleListAfterCreation(const netData::stUpdateUserList& list) {
    if (list.players_size() == 0) {
        engine::logWarn(kTag, "the role list after a creation is empty; nothing to enter with");
        return;
    }
    const netData::stSelectPlayerInfo& role = list.players(0);
    if (engine::isIOS() && Game_SDK == "GGOD") {
        BridgeArgs args;
        args.values["data"] = Return_UTF8_Name(role.szname());
        g_luaoc_instance().callStaticMethod("GGodSdkController", "TalkingDataAppCpa_onCreateRole",
                                            args);
    }
    // An unset base package version counts as 0, so the report is left out.
    if (Game_SDK == "UC" && Game_BasePKG_Ver.value_or(0) >= 185) {
        SDK_setCreateRole(std::to_string(role.posdeltime()));
    }
    // The name goes back exactly as the server sent it, without conversion; only the bridge call
    // above needs UTF-8.
    PlayerEnterGame(role.szname());
    SDK_NEED_INFO_DATA.isCreat = true;
    state().reportPending = true;
}

// 1-45: the verdict on the creation.
void onCreateRet(const netData::stCreatePlayerCmdRet& ret) {
    if (ret.errorcode() != 0) {
        // The code is negated for the lookup, so error 3 is looked up as -3. Widening to 64 bits
        // first keeps the negation of the lowest 32-bit value from overflowing. A code without a
        // message id ends the attempt silently.
        const std::optional<int> id =
            sysMsgIdOfCode(kRoleCreateErrorBase, -int64_t{ret.errorcode()});
        if (id) pushMsg(*id);
        return;
    }
    // Bound only after a successful verdict, so a refused creation does not set up the entry into
    // the game.
    bindMsg(1, 48, onRoleListAfterCreation, {"onRoleListAfterCreation", "login"});
}

// 1-8: the game server of the chosen role. Bound once per run (its arrival ends the reply
// wait whatever its body); it enters with the role name chosen last.
void onSelectRet(const netData::stUserSelPlayerRet& ret) {
    if (ret.nerrorcode() != 0) {
        engine::logWarn(kTag, "role choice refused with code ", ret.nerrorcode());
        return;
    }
    // The record is completed before EnterGame, and its szPlayerName was set by PlayerEnterGame
    // when the choice was sent.
    ReLoginRecord& record = Game_stUserReLoginGameSvr;
    record.gamesvr_id_type = ret.gamesvr_id_type();
    record.btReloginType = 0;
    record.dwUserOnlyId = ret.dwuseronlyid();
    EnterGame(record.szPlayerName, Return_IP_byInt(ret.ip()), ret.port());
}

}  // namespace

int32_t get_serverID() { return state().zoneId; }

void set_serverID(int64_t id) {
    // The parameter is wider than the message field. An id such as 2147483648 would not survive
    // the cast below, so it is refused and the former zone stays.
    if (id < INT32_MIN || id > INT32_MAX) {
        engine::logWarn(kTag, "zone id ", id, " does not fit the login messages; kept ",
                        state().zoneId);
        return;
    }
    state().zoneId = static_cast<int32_t>(id);
}

engine::Node* UI_RoleCreate() {
    // An open screen is closed and built again, so each call that finds the layout starts with a
    // fresh one.
    CloseUI_RoleCreate();
    engine::Node* root = screen().open("no role creation");
    if (!root) return nullptr;
    // Done only once the layout has opened, so a failed opening leaves the account button in
    // place.
    if (engine::Node* select = getServerListNode()) {
        if (engine::Node* account = FindWidByTag(select, kServerSelectAccountButtonTag)) {
            account->setVisible(false);
        }
    }
    InitUI_RoleCreate();
    return root;
}

void InitUI_RoleCreate() {
    ScreenSlot& create = screen();
    if (!create.isOpen()) return;
    UI_FadeIn(create.root(), kFadeInStep);
    create.onTap(kRoleFemaleButtonTag, [] { setRoleCreateSex(0); });
    create.onTap(kRoleMaleButtonTag, [] { setRoleCreateSex(1); });
    create.onTap(kRoleRandomNameButtonTag, [] {
        if (engine::EditBox* box = nameBox()) box->setText(randomRoleName());
    });
    create.onTap(kRoleCreateButtonTag, onRoleCreatePressed);
    // Each opening starts with sex 0; it is set before refresh, which draws the buttons from it.
    state().sex = 0;
    refresh();
    SDK_UserEnterGame();
}

void UpdateUI_RoleCreate() { refresh(); }

void CloseUI_RoleCreate() { screen().close(); }

engine::Node* roleCreateRoot() { return screen().root(); }

int roleCreateSex() { return state().sex; }

void setRoleCreateSex(int sex) {
    // Any value other than 1 becomes 0, so the sex sent with the creation is one of these two.
    state().sex = sex == 1 ? 1 : 0;
    refresh();
}

std::string randomRoleName() { return namePart(1) + namePart(2); }

std::optional<RoleNameRefusal> checkRoleName(const std::string& name) {
    // The limit counts characters, not bytes: three Chinese characters take nine bytes in UTF-8
    // but count as three.
    const std::vector<std::string> chars = Tools_String(name);
    RoleNameRefusal refusal;
    if (static_cast<int>(chars.size()) > kMaxRoleNameChars) {
        refusal.tooLong = true;
        return refusal;
    }
    if (name.empty()) {
        refusal.empty = true;
        return refusal;
    }
    std::string joined;
    for (const std::string& c : chars) joined += c;
    const auto& allowed = state().allowed;
    const auto& utils = native::UtilsForLua::get_instance();
    for (const std::string& c : chars) {
        // A character must pass both tests, the table when there is one and the server code page
        // in any case. The first that fails is the one reported.
        const bool listed = !allowed || allowed->count(c) != 0;
        if (!listed || !utils.canEncode(c)) {
            refusal.badCharacter = c;
            return refusal;
        }
    }
    // Compares what the split kept with the input. A name made only of stray bytes gives no
    // characters, passes the loop untouched and is caught here.
    if (joined != name) {
        // Bytes that start no character: the name cannot be written in the server code page.
        refusal.badCharacter = "\xEF\xBF\xBD";
        return refusal;
    }
    return std::nullopt;
}

void onRoleCreatePressed() {
    engine::EditBox* box = nameBox();
    if (!box) return;
    const std::string name = box->getText();
    const std::optional<RoleNameRefusal> refusal = checkRoleName(name);
    if (refusal) {
        // An empty name matches neither branch and is refused without a message. A bad character
        // gives two messages, the general warning and then the character itself.
        if (refusal->tooLong) {
            pushMsg(kRoleNameRefusedMsg);
        } else if (!refusal->badCharacter.empty()) {
            pushMsg(kRoleNameRefusedMsg, std::string(kRoleNameWarning));
            pushMsg(kRoleNameRefusedMsg, refusal->badCharacter + kRoleBadCharSuffix);
        }
        return;
    }
    netData::stCreatePlayerCmd create;
    // Converted to the server code page only after checkRoleName has found each character
    // encodable.
    create.set_name(Return_ASC(name));
    create.set_sex(state().sex);
    create.set_oldzoneid(get_serverID());
    send_msg(make_cmd(1, 44), create);
    bindMsg(1, 45, onCreateRet, {"onCreateRet", "login"});
}

// No value removes the table; a text replaces it as a whole, and repeated characters collapse in
// the set.
void setAllowedNameCharacters(std::optional<std::string> characters) {
    if (!characters) {
        state().allowed.reset();
        return;
    }
    std::set<std::string> set;
    for (const std::string& c : Tools_String(*characters)) set.insert(c);
    state().allowed = std::move(set);
}

bool hasAllowedNameCharacters() { return state().allowed.has_value(); }

void loadGb2312Module() {
    std::string text;
    if (!engine::files().readFile(kGb2312File, text)) {
        state().allowed.reset();  // no table: any character of the server code page passes
        return;
    }
    // Exceptions are switched off, so malformed JSON gives a discarded value, which is neither
    // object nor array and ends in the error branch below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    std::string characters;
    if (doc.is_object()) {
        // In an object the keys are the characters and the values are ignored; in an array the
        // strings count and other elements are skipped.
        for (auto it = doc.begin(); it != doc.end(); ++it) characters += it.key();
    } else if (doc.is_array()) {
        for (const auto& v : doc) {
            if (v.is_string()) characters += v.get<std::string>();
        }
    } else {
        engine::logError(kTag, kGb2312File, " is not a JSON object or array; no name check table");
        state().allowed.reset();
        return;
    }
    setAllowedNameCharacters(characters);
}

// Takes the name in the server's own encoding, as it goes into the message unchanged.
void PlayerEnterGame(const std::string& name) {
    netData::stUserSelPlayer select;
    select.set_szname(name);
    send_msg(make_cmd(1, 7), select);
    Game_stUserReLoginGameSvr.szPlayerName = name;
    const int cmd = make_cmd(1, 8);
    // The handler keeps no name of its own but reads the record, so the one binding also serves a
    // later choice of another role.
    if (!LuaDirector::get_instance().has_registerd(cmd)) {
        bindMsg(1, 8, TypedHandler(onSelectRet).before(loginReplyArrived),
                {"onSelectRet", "login"});
    }
    awaitLoginReply({cmd});
}

// Stays true from a creation until roleCreationReported or a reset clears it, so the report can be
// made later, after the role has entered.
bool roleCreationReportPending() { return state().reportPending; }

void roleCreationReported() { state().reportPending = false; }

// Clears the state of this screen only; the relogin record and SDK_NEED_INFO_DATA keep their
// values.
void resetRoles() {
    CloseUI_RoleCreate();
    State& s = state();
    s.zoneId = 0;
    s.sex = 0;
    s.allowed.reset();
    s.reportPending = false;
}

}  // namespace client
