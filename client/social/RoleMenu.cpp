/*
 * Shows the popup menus for a tapped player name, one each for friends or strangers, enemies and
 * blacklisted players, plus the confirm that deletes a friend. The entry point picks a menu from
 * the player's list, then asks the server for the player's details. Each menu follows the same
 * path: open its slot, store the name in the shared state, then let the Init function read that
 * state to fill labels and bind taps. The Update functions of the three menus redraw what depends
 * on cached details and do nothing while their menu is closed. Init must therefore run after the
 * slot is open and the name is stored.
 */
#include "client/social/RoleMenu.h"

#include "about_logic_3.pb.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameServices.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/TouchHelpers.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsSearch.h"
#include "client/social/Relations.h"
#include "client/social/SocialCalls.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// Two wordings of the same case: the menus show the first, the delete confirm the second.
constexpr const char* kNoClan = "未加入家族";
constexpr const char* kNoClanConfirm = "尚未加入家族";

// Options shared by the four slots: a tap bound without options of its own enables touch on its
// node and plays the button sound.
SlotOptions menuOptions(const char* layout) {
    return {.logTag = "social",
            .missing = SlotMissingLine::layoutHasNo(layout, "widget"),
            .tap = {.enableTouch = true, .sound = playButtonSound}};
}
ScreenSlot& friendMenu() {
    static ScreenSlot slot(kFriendsMenuLayout, menuOptions(kFriendsMenuLayout));
    return slot;
}
ScreenSlot& enemyMenu() {
    static ScreenSlot slot(kEnemyMenuLayout, menuOptions(kEnemyMenuLayout));
    return slot;
}
ScreenSlot& blockMenu() {
    static ScreenSlot slot(kBlockMenuLayout, menuOptions(kBlockMenuLayout));
    return slot;
}
ScreenSlot& deleteConfirm() {
    static ScreenSlot slot(kDeleteFriendLayout, menuOptions(kDeleteFriendLayout));
    return slot;
}

// The player each popup was last opened for. A field is written only once its slot has opened, and
// closing leaves it in place until the next opening or resetRoleMenu.
struct MenuState {
    std::string friendName;
    int friendKind = kFriendMenuFriend;
    std::string enemyName;
    std::string blockName;
    std::string deleteName;
};

MenuState& state() {
    static MenuState s;
    return s;
}

// A layout without a text node under the tag is skipped silently.
void label(ScreenSlot& slot, int tag, const std::string& text) {
    if (auto* l = slot.find<engine::Text>(tag)) l->setString(text);
}

// The clan line: empty without details, else the clan or "未加入家族".
std::string clanLine(const std::string& name) {
    // No details and no clan are different cases: a null detail gives an empty line, so "未加入家族"
    // appears only once the details are known.
    const Role_Detail* detail = Get_RoleData_byName(name);
    if (!detail) return std::string();
    return detail->szClanName.empty() ? kNoClan : detail->szClanName;
}

// The id goes out as 0, so the name, converted by Return_ASC, is what identifies the player in the
// request.
void askDetails(const std::string& name) {
    netData::stCretViewPlayer view;
    view.set_emtype(0);
    view.set_szname(Return_ASC(name));
    view.set_dwonlyid(0);
    send_msg(make_cmd(2, 168), view);
}

void removeRelation(int list, const std::string& name) {
    Delete_Relationship(list, name, static_cast<uint64_t>(get_dwid_by_name(name)));
}

// An entry's action, then the menu closed.
void entry(ScreenSlot& slot, int tag, std::function<void()> action, void (*close)()) {
    // close() runs before action(), so the action starts with its menu already closed. The action
    // is moved into the handler and must own what it uses, which is why callers capture the name
    // by value.
    slot.onTap(tag, [action = std::move(action), close] {
        close();
        action();
    });
}

}  // namespace

// An explicit list wins over the lookup. A name without a row gets 4 from get_page_by_name,
// matches no case and falls to the stranger menu, as does any other list number without a case,
// such as LIST_NONE (255).
void Open_Role_Relationship_OrderList(const std::string& name, std::optional<int> list) {
    if (name == "系统" || name == frameServices().mainRoleName()) return;
    switch (list.value_or(get_page_by_name(name))) {
        case LIST_FRIEND: PushUI(UI_FriendsAndStranger(kFriendMenuFriend, name)); break;
        case LIST_BLOCK: PushUI(UI_Remove_UnwelcomList(name)); break;
        case LIST_ENEMY: PushUI(UI_OrderList_Army(name)); break;
        default: PushUI(UI_FriendsAndStranger(kFriendMenuStranger, name)); break;
    }
    // Sent after the menu is pushed, so the menu first draws from whatever is cached. The request
    // goes out even when the menu function returned null.
    askDetails(name);
}

engine::Node* UI_FriendsAndStranger(int kind, const std::string& name) {
    // While the menu is open a second call returns null and changes nothing, so the menu keeps the
    // player it was opened for. The other openers follow the same rule.
    if (friendMenu().isOpen()) return nullptr;
    engine::Layout* root = friendMenu().open("the player menu does not open");
    if (!root) return nullptr;
    state().friendName = name;
    state().friendKind = kind;
    InitUI_FriendsAndStranger();
    return root;
}

void InitUI_FriendsAndStranger() {
    ScreenSlot& m = friendMenu();
    // A copy, not a reference: the handlers below keep this name even if the shared state later
    // changes.
    const std::string name = state().friendName;
    const bool isFriend = state().friendKind == kFriendMenuFriend;
    label(m, kFriendsMenuName, name);
    UpdateUI_FriendsAndStranger();
    // Delete and Add exclude each other: a friend sees only Delete, a stranger only Add.
    if (engine::Node* del = m.find(kFriendsMenuDelete)) del->setVisible(isFriend);
    if (engine::Node* add = m.find(kFriendsMenuAdd)) add->setVisible(!isFriend);
    entry(m, kFriendsMenuView, [name] { Check_Role_Detail(name); }, CloseUI_FriendsAndStranger);
    entry(m, kFriendsMenuTalk, [name] { Friends_CmtWith_Someone(name); }, CloseUI_FriendsAndStranger);
    // Bound without entry(), so the menu stays open under the confirm. Cancelling returns to it,
    // and confirming closes both.
    m.onTap(kFriendsMenuDelete, [name] { PushUI(UI_Delete_Friends_Cfm(name)); });
    entry(m, kFriendsMenuAdd, [name] { Applay_Add_Relationship(name, get_dwid_by_name(name), LIST_FRIEND); },
          CloseUI_FriendsAndStranger);
    entry(m, kFriendsMenuBlock, [name] { Applay_Add_Relationship(name, get_dwid_by_name(name), LIST_BLOCK); },
          CloseUI_FriendsAndStranger);
    entry(m, kFriendsMenuForbid, [name] { JinYan_Player(name); }, CloseUI_FriendsAndStranger);
    // A tap outside the entries closes the menu. These options replace the slot's own and name no
    // sound.
    m.onTap(kFriendsMenuBackdrop, CloseUI_FriendsAndStranger, {.enableTouch = true});
}

void UpdateUI_FriendsAndStranger() {
    if (friendMenu().isOpen()) label(friendMenu(), kFriendsMenuClan, clanLine(state().friendName));
}
void CloseUI_FriendsAndStranger() { friendMenu().close(); }
void SetVisibleUI_FriendsAndStranger(bool visible) { friendMenu().setVisible(visible); }
std::optional<bool> GetVisibleUI_FriendsAndStranger() { return friendMenu().visible(); }

engine::Node* UI_OrderList_Army(const std::string& name) {
    if (enemyMenu().isOpen()) return nullptr;
    engine::Layout* root = enemyMenu().open("the enemy menu does not open");
    if (!root) return nullptr;
    state().enemyName = name;
    InitUI_OrderList_Army();
    return root;
}

void InitUI_OrderList_Army() {
    ScreenSlot& m = enemyMenu();
    const std::string name = state().enemyName;
    label(m, kEnemyMenuName, name);
    entry(m, kEnemyMenuView, [name] { Check_Role_Detail(name); }, CloseUI_OrderList_Army);
    entry(
        m, kEnemyMenuTrack,
        [name] {
            Friends_Set_RightPage(LIST_ENEMY, name);
            Friends_Main_SetPageSlot(LIST_ENEMY);
        },
        CloseUI_OrderList_Army);
    entry(m, kEnemyMenuRemove, [name] { removeRelation(LIST_ENEMY, name); }, CloseUI_OrderList_Army);
    entry(m, kEnemyMenuForbid, [name] { JinYan_Player(name); }, CloseUI_OrderList_Army);
    m.onTap(kEnemyMenuBackdrop, CloseUI_OrderList_Army, {.enableTouch = true});
    // Runs after the taps are bound, because binding enables touch on the track button and the
    // update may have to switch it off again.
    UpdateUI_OrderList_Army();
}

void UpdateUI_OrderList_Army() {
    ScreenSlot& m = enemyMenu();
    if (!m.isOpen()) return;
    label(m, kEnemyMenuClan, clanLine(state().enemyName));
    // Tracking needs the details: grey and untouchable until they are cached.
    const bool cached = Get_RoleData_byName(state().enemyName) != nullptr;
    // Button and label are separate nodes, so both are shaded. For example, without cached details
    // both turn grey, and a later update with details restores both.
    for (int tag : {kEnemyMenuTrack, kEnemyMenuTrackLabel}) {
        engine::Node* node = m.find(tag);
        if (!node) continue;
        cached ? FUN_Shader_Close(node) : FUN_Shader_HD(node);
    }
    // Set on every update in both directions, so the button becomes tappable once the details are
    // there.
    if (auto* track = m.find<engine::Widget>(kEnemyMenuTrack)) track->setTouchEnabled(cached);
}

void CloseUI_OrderList_Army() { enemyMenu().close(); }
void SetVisibleUI_OrderList_Army(bool visible) { enemyMenu().setVisible(visible); }
std::optional<bool> GetVisibleUI_OrderList_Army() { return enemyMenu().visible(); }

engine::Node* UI_Remove_UnwelcomList(const std::string& name) {
    if (blockMenu().isOpen()) return nullptr;
    engine::Layout* root = blockMenu().open("the blacklist menu does not open");
    if (!root) return nullptr;
    state().blockName = name;
    InitUI_Remove_UnwelcomList();
    return root;
}

void InitUI_Remove_UnwelcomList() {
    ScreenSlot& m = blockMenu();
    const std::string name = state().blockName;
    label(m, kBlockMenuName, name);
    UpdateUI_Remove_UnwelcomList();
    entry(m, kBlockMenuView, [name] { Check_Role_Detail(name); }, CloseUI_Remove_UnwelcomList);
    // Takes the name off the blacklist at once, with no confirm; only deleting a friend asks
    // first.
    entry(m, kBlockMenuRemove, [name] { removeRelation(LIST_BLOCK, name); }, CloseUI_Remove_UnwelcomList);
    entry(m, kBlockMenuForbid, [name] { JinYan_Player(name); }, CloseUI_Remove_UnwelcomList);
    m.onTap(kBlockMenuBackdrop, CloseUI_Remove_UnwelcomList, {.enableTouch = true});
}

void UpdateUI_Remove_UnwelcomList() {
    if (blockMenu().isOpen()) label(blockMenu(), kBlockMenuClan, clanLine(state().blockName));
}
void CloseUI_Remove_UnwelcomList() { blockMenu().close(); }
void SetVisibleUI_Remove_UnwelcomList(bool visible) { blockMenu().setVisible(visible); }
std::optional<bool> GetVisibleUI_Remove_UnwelcomList() { return blockMenu().visible(); }

engine::Node* UI_Delete_Friends_Cfm(const std::string& name) {
    if (deleteConfirm().isOpen()) return nullptr;
    engine::Layout* root = deleteConfirm().open("the delete confirm does not open");
    if (!root) return nullptr;
    state().deleteName = name;
    InitUI_Delete_Friends_Cfm();
    return root;
}

void InitUI_Delete_Friends_Cfm() {
    ScreenSlot& m = deleteConfirm();
    const std::string name = state().deleteName;
    label(m, kDeleteFriendName, name);
    const Role_Detail* detail = Get_RoleData_byName(name);
    if (!detail) {
        // Without details the clan is a single space and the sex icon stays as the layout has it.
        label(m, kDeleteFriendClan, " ");
    } else {
        label(m, kDeleteFriendClan, detail->szClanName.empty() ? kNoClanConfirm : detail->szClanName);
        if (auto* sex = m.find<engine::ImageView>(kDeleteFriendSex))
            sex->loadTexture(detail->sex == 0 ? kFriendSexIconOther : kFriendSexIcon1);
    }
    // The removal is requested first, then the friend menu underneath is closed, and the confirm
    // that owns this handler goes last.
    m.onTap(kDeleteFriendOk, [name] {
        removeRelation(LIST_FRIEND, name);
        CloseUI_FriendsAndStranger();
        CloseUI_Delete_Friends_Cfm();
    });
    m.onTap(kDeleteFriendCancel, CloseUI_Delete_Friends_Cfm);
}

// Nothing to redraw: the confirm reads the details once, in Init, so details arriving while it is
// open do not change it.
void UpdateUI_Delete_Friends_Cfm() {}
void CloseUI_Delete_Friends_Cfm() { deleteConfirm().close(); }
void SetVisibleUI_Delete_Friends_Cfm(bool visible) { deleteConfirm().setVisible(visible); }
std::optional<bool> GetVisibleUI_Delete_Friends_Cfm() { return deleteConfirm().visible(); }

// Releases the slots rather than just closing them, and puts the names and the friend kind back to
// their defaults. A slot not used before is constructed here by its accessor.
void resetRoleMenu() {
    for (ScreenSlot* slot : {&friendMenu(), &enemyMenu(), &blockMenu(), &deleteConfirm()}) slot->release();
    state() = MenuState();
}

}  // namespace client
