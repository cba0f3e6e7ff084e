/*
 * Draws the rows of two list views: contacts, and the lines of a private or system talk. For each,
 * the list view binds an array through SetDataFUN, has rows made one index at a time and refilled
 * on change; making and refilling run the same fill function, so a refilled row also gets fresh
 * tap actions. A contact row's tap clears its unread count in the relation store and then hands
 * over to the friends window, whose open contact in turn decides which row is highlighted. Both
 * row sets are static, so they outlive the window.
 */
#include "client/social/FriendsRoles.h"

#include <ctime>
#include <memory>

#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/kit/Tools.h"
#include "client/kit/TouchHelpers.h"
#include "client/social/FriendRows.h"
#include "client/social/FriendsCalls.h"
#include "client/social/FriendsSearch.h"
#include "client/social/FriendsSelfXY.h"
#include "client/social/Relations.h"
#include "client/social/RoleMenu.h"
#include "client/world/Actors.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

// Pushed instead of opening a talk when the tapped name is an enemy.
constexpr int kEnemyTalkMsg = 380048;
// Length handed to Tools_Cut for the row's label; the popup gets the signature uncut.
constexpr int kSignatureCut = 10;
constexpr float kPopupWidth = 476, kTalkWidth = 361;
constexpr float kTalkRowWidth = 450, kTalkRowHeight = 150;
constexpr const char* kSelfMenuIcon = "res/UIEditor/zerarurezudare/friends/fe_01_3.png";
constexpr const char* kPlayerMenuIcon = "res/UIEditor/zerarurezudare/friends/fe_01_4.png";
// This text is the system contact's key in the store as well as the sender compared in talk lines,
// so it has to stay equal to the name those lines carry.
constexpr const char* kSystemName = "系统";

// Null while there is no main role; callers test it or fall back to empty text and 0.
const Actor_Data* mainRole() { return Player_GetPlayers(); }
std::string mainRoleName() { return mainRole() ? mainRole()->Name : std::string(); }

// This setter and the two below pass over a tag that is absent or of another widget type, so a
// layout lacking one widget still gets the rest of its row filled.
void setVisible(engine::Node* row, int tag, bool visible) {
    if (engine::Node* node = FindWidByTagEx(row, tag)) node->setVisible(visible);
}
void setLabel(engine::Node* row, int tag, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(FindWidByTagEx(row, tag))) label->setString(text);
}
void setImage(engine::Node* row, int tag, const std::string& file) {
    if (auto* image = dynamic_cast<engine::ImageView*>(FindWidByTagEx(row, tag))) image->loadTexture(file);
}


// The screen the row is shown on: the topmost ancestor below the running scene.
engine::Node* screenOf(engine::Node* row) {
    // With scene > screen > list > row, the walk goes row, list, screen and stops there, because
    // the scene has no parent. A row without a parent is returned itself.
    engine::Node* top = row;
    while (top->getParent() && top->getParent()->getParent()) top = top->getParent();
    return top;
}

// The whole signature in a popup beside the row while a finger is on its signature area. The
// popup hangs on the row's screen, not on the row, so the list view's clipping leaves it whole.
void showSignature(engine::Node* row, engine::NodeHandle& shownPopup, const std::string& signature, bool shown) {
    // Three cases: finger down with a popup up keeps it, finger gone removes it, finger down
    // without one builds it. The handle is emptied before the checks below, so a failed load
    // leaves no stale popup behind.
    if (engine::Node* old = shownPopup.get()) {
        if (shown) return;  // a moving finger keeps the popup it opened
        old->removeFromParent();
    }
    shownPopup = engine::NodeHandle();
    if (!row || !shown) return;
    engine::Ref<engine::Layout> popup = LoadUI(kFriendsSignPopupLayout);
    if (!popup) return;
    // The text runs down from the top of its area, as the rich text hangs below the point given.
    engine::Node* host = FindWidByTagEx(popup.get(), kFriendsSignPopupText);
    // The signature is player text, so its markup goes through RichText_Validate before it is
    // drawn.
    MMR_EditRichText_Plus(host, RichText_Validate(signature, kRichTextChat), {}, std::nullopt,
                          host ? std::optional<float>(host->getContentSize().height) : std::nullopt, kPopupWidth);
    engine::Node* screen = screenOf(row);
    // The point is the row's lower right corner, taken through world space because the row and the
    // screen have different coordinate systems.
    popup->setPosition(screen->convertToNodeSpace(row->convertToWorldSpace({row->getContentSize().width, 0})));
    screen->addChild(popup.get(), 100, kFriendsSignPopupTag);
    shownPopup = engine::NodeHandle(popup.get());
}

// Having a value is what counts, not having text: an empty signature still takes touches. Without
// a value, touch is switched off explicitly, since a refilled row may have had it on for its
// former contact.
void bindSignature(engine::Widget* row, const std::optional<std::string>& signature) {
    auto* area = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kFriendsRoleSign));
    if (!area) return;
    area->setTouchEnabled(signature.has_value());
    if (!signature) return;
    const engine::NodeHandle handle(row);
    const std::string text = *signature;
    // Shared between the calls and copies of the listener, so that the touch that ends finds the
    // popup opened by the touch that began.
    auto shownPopup = std::make_shared<engine::NodeHandle>();
    // Phases other than began and moved count as the finger leaving, so a cancelled touch removes
    // the popup too. The row is reached by handle, and showSignature copes with it being gone.
    area->addTouchEventListener([handle, text, shownPopup](engine::Widget*, int phase) {
        showSignature(handle.get(), *shownPopup, text, phase == engine::kTouchBegan || phase == engine::kTouchMoved);
    });
}

// A null node or one that is not a widget is left without an action.
void bindTap(engine::Node* node, std::function<void()> action) {
    if (auto* widget = dynamic_cast<engine::Widget*>(node))
        ScreenSlot::bindTap(widget, std::move(action), {.enableTouch = true, .sound = playButtonSound});
}

// A row's own tap: its unread count cleared in the store and its dot hidden, then the action.
void bindRowTap(engine::Widget* row, int list, const std::string& name, std::function<void()> then) {
    // The stored row is looked up by list and name at the tap instead of being held by pointer, as
    // the store may have changed since the row was filled. The count is cleared before the action
    // runs, so whatever the action draws already sees the contact as read.
    const engine::NodeHandle handle(row);
    bindTap(FindWidByTagEx(row, kFriendsRoleFrame), [handle, list, name, then = std::move(then)] {
        if (Relation_Data* stored = relationRow(list, name)) stored->unRead = 0;
        if (engine::Node* r = handle.get()) setVisible(r, kFriendsRoleDot, false);
        then();
    });
}

// Three kinds of row share this layout: the system contact, the player's own row and everybody
// else. The first two return early.
void fillRole(engine::Widget* row, const Relation_Data& data) {
    setVisible(row, kFriendsRoleHighlight, Get_FriendsData_NowPageAndName().second == data.szName);
    setVisible(row, kFriendsRoleDot, data.types != "self" && data.unRead > 0);
    const bool system = data.types == "system";
    setVisible(row, kFriendsRoleSysMark, system);
    // Set in both directions, so a row that showed the system contact gets these widgets back when
    // it is refilled with a player.
    for (int tag : {kFriendsRoleSex, kFriendsRoleMenu, kFriendsRoleName, kFriendsRoleSign})
        setVisible(row, tag, !system);
    if (system) {
        // The VIP label is not among the hidden widgets, so it is emptied instead.
        setLabel(row, kFriendsRoleVip, "");
        bindRowTap(row, LIST_LAST, kSystemName, [] { Friends_Set_RightPage(LIST_LAST, kSystemName); });
        return;
    }
    engine::Node* menu = FindWidByTagEx(row, kFriendsRoleMenu);
    if (data.types == "self") {
        // Name, level, sex and the short signature come from the live role, not from the relation
        // row; without a role they show as empty text, VIP0 and the icon for 0.
        const Actor_Data* role = mainRole();
        const std::string signature = role ? role->szSignature : std::string();
        setLabel(row, kFriendsRoleName, mainRoleName());
        setLabel(row, kFriendsRoleVip, "VIP" + std::to_string(role ? role->viplvl : 0));
        setLabel(row, kFriendsRoleSign, Tools_Cut(signature, kSignatureCut, true));
        setImage(row, kFriendsRoleSex, friendSexIcon(role ? role->sex : 0));
        if (auto* button = dynamic_cast<engine::Button*>(menu)) button->loadTextureNormal(kSelfMenuIcon);
        // The role is asked again at the tap, so the window opens with the signature of that
        // moment rather than the one the row was filled with.
        bindTap(menu, [] {
            const Actor_Data* r = Player_GetPlayers();
            PushUI(UI_Friends_SelfXY(r ? r->szSignature : std::string()));
        });
        bindSignature(row, data.szSignature);
        // The own row opens no talk, so its frame takes no touch.
        if (auto* frame = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kFriendsRoleFrame)))
            frame->setTouchEnabled(false);
        return;
    }
    // Fields the store has not filled fall back: no signature gives an empty label, no level gives
    // "VIP0", no sex gives kFriendSexIconOther.
    const std::string signature = data.szSignature.value_or("");
    setLabel(row, kFriendsRoleName, data.szName);
    setLabel(row, kFriendsRoleVip, "VIP" + std::to_string(data.vipLevel.value_or(0)));
    setLabel(row, kFriendsRoleSign, Tools_Cut(signature, kSignatureCut, true));
    setImage(row, kFriendsRoleSex, friendSexIcon(data.btSex.value_or(0)));
    if (auto* button = dynamic_cast<engine::Button*>(menu)) button->loadTextureNormal(kPlayerMenuIcon);
    const std::string name = data.szName;
    // A row without a list number is treated as a recent contact.
    const int list = data.pages.value_or(LIST_LAST);
    // A recent row passes no list: the menu follows the name's first list.
    const std::optional<int> menuList = list == LIST_LAST ? std::nullopt : std::optional<int>(list);
    bindTap(menu, [name, menuList] { Open_Role_Relationship_OrderList(name, menuList); });
    bindSignature(row, data.szSignature);
    // The relation is asked at the tap and by name, not taken from the row's list. A contact
    // tapped among the recent ones (list 3) whose name belongs to LIST_ENEMY (2) therefore gets
    // the message and no talk.
    bindRowTap(row, list, name, [name, list] {
        if (get_page_by_name(name) == LIST_ENEMY) {
            pushMsg(kEnemyTalkMsg);
            return;
        }
        Friends_Set_RightPage(list, name);
    });
}

// One instance serves all calls of the contact module, so only one contact array is bound at a
// time.
FriendRows<Relation_Data>& roleRows() {
    static FriendRows<Relation_Data> rows(kFriendsRoleLayout, kFriendsRoleFrame);
    return rows;
}

// The system is tested first because it stands in no relation; its tag is a blank. A name in none
// of the three lists, including one known only as a recent contact, is tagged as a stranger.
std::string relationTag(const std::string& sender) {
    if (sender == kSystemName) return " ";
    switch (get_page_by_name(sender)) {
        case LIST_FRIEND: return "好  友";
        case LIST_BLOCK: return "黑名单";
        case LIST_ENEMY: return "仇  人";
        default: return "陌生人";
    }
}

// Seconds since 1970 shown in the device's own time zone; in UTC, 0 gives "1970-01-01 00:00:00".
// Those 19 characters and the terminator fit the 32-byte buffer.
std::string localTime(int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm parts{};
    localtime_r(&t, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
    return text;
}

// The sender's name is escaped so that markup characters in it are drawn as plain text; the
// message follows on a new line.
void fillTalk(engine::Widget* row, const Chat_Msg_Data& line) {
    row->setContentSize({kTalkRowWidth, kTalkRowHeight});
    MMR_EditRichText_Plus(FindWidByTagEx(row, kFriendsTalkText),
                          RichText_Escape(line.szName) + ":\n" + line.szChatMsg, {}, std::nullopt, std::nullopt,
                          kTalkWidth);
    setLabel(row, kFriendsTalkTime, localTime(line.dwSendTime));
    // A line carries no own/other flag here, so ownership is decided by comparing names. Both
    // halves of the layout are then set, which keeps a refilled row from showing the two at once.
    const bool own = line.szName == mainRoleName();
    setVisible(row, kFriendsTalkOwn, own);
    setVisible(row, kFriendsTalkOther, !own);
    if (own) {
        setImage(row, kFriendsTalkOwnSex, friendSexIcon(mainRole() ? mainRole()->sex : 0));
        return;
    }
    setImage(row, kFriendsTalkOtherSex, friendSexIcon(get_sex_by_name(line.szName)));
    setLabel(row, kFriendsTalkTag, relationTag(line.szName));
    if (line.szName == kSystemName) {
        if (auto* frame = dynamic_cast<engine::ImageView*>(FindWidByTagEx(row, kFriendsTalkTagFrame)))
            frame->setOpacity(0);
    }
}

// Separate from the contact rows, so closing or rebinding one list leaves the other alone.
FriendRows<Chat_Msg_Data>& talkRows() {
    static FriendRows<Chat_Msg_Data> rows(kFriendsTalkLayout, kFriendsTalkFrame);
    return rows;
}

}  // namespace

ListView_ItemFUNs ListView_Friends_Role() {
    return {.CreateFUN = UI_Friends_Role,
            .CloseFUN = CloseUI_Friends_Role,
            .SetDataFUN = SetDataUI_Friends_Role,
            .UpdateFun = UpdateUI_Friends_Role};
}
// The index goes through ListView_UpToMaxorMin with the bound count and the wrap flag before a row
// is made, whereas a refill uses its index as given.
engine::Widget* UI_Friends_Role(int index, bool wrap) {
    return roleRows().make(ListView_UpToMaxorMin(index, roleRows().count(), wrap), fillRole);
}
void CloseUI_Friends_Role() { roleRows().closeRows(); }
// Mode, items per row and spacing belong to the common list-item signature and are ignored here.
void SetDataUI_Friends_Role(const ListData& rows, std::optional<int>, std::optional<int>, std::optional<float>) {
    roleRows().setData(rows);
}
bool UpdateUI_Friends_Role(int index) { return roleRows().refill(index, fillRole); }

ListView_ItemFUNs ListView_Friends_Talk() {
    return {.CreateFUN = UI_Friends_Talk,
            .CloseFUN = CloseUI_Friends_Talk,
            .SetDataFUN = SetDataUI_Friends_Talk,
            .UpdateFun = UpdateUI_Friends_Talk};
}
engine::Widget* UI_Friends_Talk(int index, bool wrap) {
    return talkRows().make(ListView_UpToMaxorMin(index, talkRows().count(), wrap), fillTalk);
}
void CloseUI_Friends_Talk() { talkRows().closeRows(); }
void SetDataUI_Friends_Talk(const ListData& lines, std::optional<int>, std::optional<int>, std::optional<float>) {
    talkRows().setData(lines);
}
// False tells the caller that the row has not been made yet; it will get current data when it is.
bool UpdateUI_Friends_Talk(int index) { return talkRows().refill(index, fillTalk); }

}  // namespace client
