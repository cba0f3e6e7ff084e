/*
 * Keeps one cached copy of the server's room list and rebuilds the visible rows from it, first
 * filtered by fight score and then sorted by index. A 28-74 reply fills the cache while the list
 * is open, and flipping the filter reuses the cache without waiting for the server. Taps on rows
 * look the room up by position, so the shown vector and the rows must be rebuilt together. Joining
 * is split over two messages: 28-88 reports the result and closes the list, while 28-72 carries
 * the room and opens or updates the room screen. The screens, their timers and the state are
 * file-wide singletons; closing a screen deletes its timers but leaves the data.
 */
#include "client/copies/RoomList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>

#include "client/copies/CopyPopups.h"
#include "client/copies/NewCopies.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomScreen.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/FrameServices.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/Timer.h"
#include "client/kit/RichText.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace client {
namespace {

constexpr const char* kTag = "copies";

// "多人副本06": the room list.
constexpr int kClose = 60601, kDrop = 60602, kQuickJoin = 60603, kQuickJoinLabel = 60604,
              kCreate = 60605, kFilter = 60606, kFilterMark = 60607, kEntries = 60608,
              kRoomList = 60609, kNoRooms = 60610;
// "多人副本07": one room row; its background is the touch area.
constexpr const char* kRowLayout = "多人副本07";
constexpr int kRowTouch = 60701, kRowNumber = 60702, kRowCondition = 60703, kRowLeader = 60704,
              kRowCount = 60705;
constexpr const char* kOpenRoomImage = "res/UIEditor/zerarurezudare/duoren/ZH_10.png";
constexpr const char* kStartedRoomImage = "res/UIEditor/zerarurezudare/duoren/ZH_10_2.png";
constexpr const char* kNoLeaderName = "蚩尤";
constexpr float kEntriesWidth = 80;
// "多人副本04" and its cards "多人副本05".
constexpr int kCardsClose = 60401, kCardsList = 60402;
constexpr int kCardTouch = 60501, kCardPlaceholder = 60502, kCardHours = 60503;
constexpr const char* kCardLayout = "多人副本05";
constexpr const char* kCardBanner = "res/UIEditor/zerarurezudare/duoren/ZH_06_2.png";

ScreenSlot& page() {
    static ScreenSlot slot("多人副本06", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

ScreenSlot& cardsPage() {
    static ScreenSlot slot("多人副本04", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                       .tap = {.enableTouch = true}});
    return slot;
}

// Outlives the screen: closing the list resets only refreshTimer, so the filter switch, the cached
// rooms and the entry count are still there at the next opening. Row positions are indices into
// shown, never into all.
struct RoomListState {
    std::vector<PBSingleKFRoomInfo> all;
    std::vector<PBSingleKFRoomInfo> shown;
    bool filterOn = true;
    // Read when the list opens and not again until the next opening, so a score that changes
    // meanwhile does not alter the filter.
    int64_t fightScore = 0;
    int myTime = 0;
    int refreshTimer = 0;
    bool haveRoom = false;
};

RoomListState& state() {
    static RoomListState s;
    return s;
}

// Ids of the banner animations, one per card built with a banner; CloseUI_Multiplayer_FuBen
// deletes them and empties the vector.
struct CardState {
    std::vector<int> pulseTimers;
};

CardState& cards() {
    static CardState s;
    return s;
}

// A null node or one that is not a text fails the cast and is skipped, so callers can pass the
// result of a tag search unchecked.
void setLabel(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Text*>(node)) label->setString(text);
}

// Only the count changes colour; the part after it stays green. With myTime 0 the line is a red
// "0" and a green "/1", with 1 it is green throughout as "1/1".
void drawEntries() {
    engine::Node* widget = page().find(kEntries);
    if (!widget) return;
    const int n = state().myTime;
    const std::string_view colour = n == 0 ? g_rich_color.Red : g_rich_color.Green;
    const std::string text = "</F1,20," + std::string(colour) + ",noneF/>" + std::to_string(n) + "</F1,20," +
                             std::string(g_rich_color.Green) + ",noneF/>/" + std::to_string(kDailyEntries);
    MMR_EditRichText_Plus(widget, text, "左对齐", std::nullopt, std::nullopt, kEntriesWidth);
}

engine::ListView* roomListView() { return page().find<engine::ListView>(kRoomList); }

void removeRows() {
    if (engine::ListView* list = roomListView()) list->removeAllItems();
}

void readFightScore() {
    const Actor_Data* role = Player_GetPlayers();
    state().fightScore = role && role->Attribute ? role->Attribute->FightScore : 0;
}

// Refresh_List overwrites the stored timer id, so the running timer has to be deleted before it is
// called; otherwise the old one would keep sending queries with its id lost.
void startRefresh() {
    page().deleteTimer(state().refreshTimer);
    state().refreshTimer = 0;
    Refresh_List();
}

// Redraws at once from the cached rooms, then restarts the refresh interval. Filtering comes
// before the row rebuild because the rows are made from the shown list.
void flipFilter() {
    state().filterOn = !state().filterOn;
    Add_MultiplayerFuBen_Items(state().all);
    UpdateMultiPlayerList();
    startRefresh();
}

void joinRow(size_t position) {
    if (position >= state().shown.size()) return;
    const PBSingleKFRoomInfo& room = state().shown[position];
    SendMsg_28_87(room.index(), roomLeaderName(room).value_or(""));
}

// Sends -1 where joinRow sends a room's index, with no leader name. The cooldown starts with the
// tap and runs its course whatever the server answers.
void quickJoin() {
    Click_CD(page().find<engine::Widget>(kQuickJoin), kQuickJoinCooldown, page().find(kQuickJoinLabel));
    SendMsg_28_87(-1, "");
}

// Fills the labels even when the touch area is missing; only the tap, the image and the grey look
// depend on it. The position must be the room's index in the shown list, since the tap handler
// hands it to joinRow.
void fillRow(engine::Node* row, size_t position, const PBSingleKFRoomInfo& room) {
    auto* touch = dynamic_cast<engine::Widget*>(FindWidByTagEx(row, kRowTouch));
    if (touch) {
        touch->setName(std::to_string(position));
        ScreenSlot::bindTap(touch, [position] { joinRow(position); });
    }
    // Indices count from 0 and the label from 1, so index 0 reads "1". Widening before the
    // addition keeps the largest int from overflowing.
    setLabel(FindWidByTagEx(row, kRowNumber), std::to_string(int64_t{room.index()} + 1));
    setLabel(FindWidByTagEx(row, kRowCondition), std::to_string(room.requirescore()));
    setLabel(FindWidByTagEx(row, kRowLeader), roomLeaderName(room).value_or(kNoLeaderName));
    setLabel(FindWidByTagEx(row, kRowCount),
             std::to_string(room.members_size()) + "/" + std::to_string(kRoomCapacity));
    // An overfull room is only logged; its row still shows the real count, for example "4/3".
    if (room.members_size() > kRoomCapacity) {
        engine::logWarn(kTag, "room ", room.index(), " lists ", room.members_size(), " members");
    }
    if (!touch) return;
    const bool started = room.roomstatus() == 1;
    if (auto* image = dynamic_cast<engine::ImageView*>(touch)) {
        image->loadTexture(started ? kStartedRoomImage : kOpenRoomImage);
    }
    // A started room (status 1) stays in the list but is grey and takes no taps.
    touch->setTouchEnabled(!started);
    if (started) {
        FUN_Shader_HD(touch);
    } else {
        FUN_Shader_Close(touch);
    }
}

// The card's banner in the place of its hidden placeholder, pulsing with the card screen.
void pulseBanner(engine::Node* card) {
    // The hidden placeholder still supplies the anchor, position and parent, so the layout decides
    // where the banner goes.
    engine::Node* placeholder = FindWidByTagEx(card, kCardPlaceholder);
    if (!placeholder || !placeholder->getParent()) return;
    placeholder->setVisible(false);
    engine::Ref<engine::ImageView> banner = engine::ImageView::create();
    banner->loadTexture(kCardBanner);
    banner->setAnchorPoint(placeholder->getAnchorPoint());
    banner->setPosition(placeholder->getPosition());
    placeholder->getParent()->addChild(banner.get());
    // The timer can outlast the banner, so it holds a handle and checks it on each tick instead of
    // keeping a raw pointer.
    const engine::NodeHandle handle(banner.get());
    auto phase = std::make_shared<double>(0);
    // The phase grows by pi/100 per tick and the absolute sine makes one pulse last 100 ticks:
    // opacity is 180 at tick 25, 255 at tick 50 and about 0 at tick 100. The id is kept so that
    // closing the card screen can stop it.
    cards().pulseTimers.push_back(cardsPage().timer(
        [handle, phase](double) {
            engine::Node* node = handle.get();
            if (!node) return;
            *phase += std::numbers::pi / 100;
            node->setOpacity(static_cast<int>(255 * std::fabs(std::sin(*phase))));
        },
        "招魂幡入口闪烁"));
}

// Built once on first use and shared by every opening of the card screen; the callback dresses
// each card with its tap, its hours text and the pulsing banner.
ListItemModule& cardModule() {
    static ListItemModule module(kCardLayout, [](engine::Widget* card, int) {
        if (auto* touch = dynamic_cast<engine::Widget*>(FindWidByTagEx(card, kCardTouch))) {
            ScreenSlot::bindTap(touch, [] { PushUI(UI_Multiplayer_FuBen_Enter()); }, {.enableTouch = true});
        }
        MMR_EditRichText_Plus(FindWidByTagEx(card, kCardHours),
                              "</F1,20," + std::string(g_rich_color.PaleGold) + ",noneF/>每日</F1,20," +
                                  std::string(g_rich_color.Yellow) + ",noneF/>18:00~19:00",
                              "左对齐", std::nullopt, std::nullopt, 150);
        pulseBanner(card);
    });
    return module;
}

ListItemModule& roomRowModule() {
    static ListItemModule module(kRowLayout, [](engine::Widget*, int) {});
    return module;
}

}  // namespace

std::vector<int> Multiplayer_FuBenInFo = {108};

// Returns null both when the list is already open and when its layout fails to open. The rows are
// not drawn here: they appear when the reply to the query arrives.
engine::Node* UI_Multiplayer_FuBen_Enter() {
    if (page().isOpen()) return nullptr;
    // Sent ahead of opening, so the query goes out even if the layout then fails. In that case the
    // reply still updates the entry count but its rooms are dropped.
    SendMsg_28_73(REFRESH_ROOM_TYPE.TOTAL);
    engine::Layout* root = page().open("the soul-banner room list does not open");
    if (!root) return nullptr;
    page().onTap(kClose, CloseUI_Multiplayer_FuBen_Enter);
    page().onTap(kDrop, [] { PushUI(UI_Multiplayer_FuBen_Drop()); });
    page().onTap(kQuickJoin, quickJoin);
    page().onTap(kCreate, [] { PushUI(UI_Multiplayer_FuBen_CreateFighting(0)); });
    page().onTap(kFilter, flipFilter);
    // The mark's own handler does nothing; the switch is flipped through kFilter.
    page().onTap(kFilterMark, [] {});
    // Draws the count left from the last reply; the next 28-74 corrects it.
    drawEntries();
    if (engine::ListView* list = roomListView()) list->setDirection(engine::ScrollDirection::Vertical);
    readFightScore();
    InitUI_Multiplayer_FuBen_Enter();
    return root;
}

void InitUI_Multiplayer_FuBen_Enter() {
    if (!page().isOpen()) return;
    Refresh_List();
}

void UpdateUI_Multiplayer_FuBen_Enter() {}

// The timer and the rows go before the page itself, because both are reached through it. A call on
// a closed list does nothing, so CallBack_28_88 can call it unconditionally.
void CloseUI_Multiplayer_FuBen_Enter() {
    if (!page().isOpen()) return;
    page().deleteTimer(state().refreshTimer);
    state().refreshTimer = 0;
    removeRows();
    page().close();
}

void SetVisibleUI_Multiplayer_FuBen_Enter(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_Multiplayer_FuBen_Enter() { return page().visible(); }
engine::Node* getMultiplayerFuBenEnterNode() { return page().root(); }

// Stores the new id without deleting an earlier timer, so no refresh timer may be running when
// this is called.
void Refresh_List() {
    if (!page().isOpen()) return;
    state().refreshTimer = page().timer(
        [](double) {
            // The list's close deletes this timer; a tick that finds it closed stops it all the same.
            if (!page().isOpen()) {
                Timer_Delete(state().refreshTimer);
                return;
            }
            SendMsg_28_73(REFRESH_ROOM_TYPE.TOTAL);
        },
        kRoomListRefreshSeconds, std::nullopt, "招魂幡房间刷新");
}

// Changes only the data and the two marks; UpdateMultiPlayerList or removeRows must follow to
// bring the rows in line. The argument must not be the shown list itself, which is cleared before
// the argument is read.
void Add_MultiplayerFuBen_Items(const std::vector<PBSingleKFRoomInfo>& rooms) {
    state().shown.clear();
    engine::Node* mark = page().find(kFilterMark);
    auto setMark = [mark] {
        if (mark) mark->setOpacity(state().filterOn ? 255 : 0);
    };
    engine::Node* noRooms = page().find(kNoRooms);
    if (rooms.empty()) {
        if (noRooms) noRooms->setVisible(true);
        setMark();
        return;
    }
    for (const PBSingleKFRoomInfo& room : rooms) {
        // The bound is inclusive: with a fight score of 5000 a room requiring 5000 is kept and one
        // requiring 5001 is left out.
        if (!state().filterOn || room.requirescore() <= state().fightScore) state().shown.push_back(room);
    }
    std::stable_sort(state().shown.begin(), state().shown.end(),
                     [](const PBSingleKFRoomInfo& a, const PBSingleKFRoomInfo& b) { return a.index() < b.index(); });
    setMark();
    // Also covers rooms that exist but were all filtered out: the no-rooms mark then appears
    // although the cached list is not empty.
    if (noRooms) noRooms->setVisible(state().shown.empty());
}

// Rebuilds from scratch, so row i always matches shown room i, which the tap handlers rely on. A
// layout that fails to load ends the rebuild at that row.
void UpdateMultiPlayerList() {
    engine::ListView* list = roomListView();
    if (!list) return;
    list->removeAllItems();
    for (size_t i = 0; i < state().shown.size(); ++i) {
        engine::Ref<engine::Layout> row = LoadUI(kRowLayout);
        if (!row) {
            engine::logError(kTag, "layout \"", kRowLayout, "\" is missing; the room rows stay empty");
            return;
        }
        fillRow(row.get(), i, state().shown[i]);
        list->pushBackCustomItem(row.get());
    }
}

const std::vector<PBSingleKFRoomInfo>& shownRooms() { return state().shown; }
const std::vector<PBSingleKFRoomInfo>& allRooms() { return state().all; }
bool roomFilterOn() { return state().filterOn; }
int roomEntryCount() { return state().myTime; }

// The loop does not stop at the first marked member, so a later one replaces it.
std::optional<std::string> roomLeaderName(const PBSingleKFRoomInfo& room) {
    std::optional<std::string> name;
    for (const PBKillFlagMemberInfo& member : room.members()) {
        if (member.ismaster()) name = Return_UTF8_Name(member.name());
    }
    return name;
}

bool getbHaveRoom() { return state().haveRoom; }
void setbHaveRoom(bool flag) { state().haveRoom = flag; }

// Touch is switched off first, so a tap cannot start a second count over a running one. The
// caller's button, label and text are tracked by handles because the timer may outlive them; a
// null button is ignored.
void clickCooldown(engine::Widget* button, double seconds, engine::Node* label,
                   std::initializer_list<engine::Node*> screens) {
    if (!button) return;
    button->setTouchEnabled(false);
    FUN_Shader_HD(button);
    if (label) label->setVisible(false);
    engine::Ref<engine::Text> text = engine::Text::create("", "Arial", 28);
    text->setTag(kClickCdTextTag);
    text->setTextAreaSize({64, 20});
    text->setTextHorizontalAlignment(engine::TextHAlignment::Center);
    text->setAnchorPoint({0.5f, 0.5f});
    const engine::Size size = button->getContentSize();
    text->setPosition({size.width / 2, size.height / 2});
    text->setTextColor({g_color.Red.r, g_color.Red.g, g_color.Red.b, 255});
    // Counted in tenths, so fifty steps of 0.1 s end a 5-s count exactly.
    auto tenths = std::make_shared<int64_t>(std::llround(seconds * 10));
    // Rounds up to whole seconds: 50 tenths show 5, 41 still show 5, 40 show 4, and 1 shows 1
    // until the count reaches 0.
    auto showLeft = [tenths](engine::Text* t) {
        t->setString(std::to_string(*tenths <= 0 ? 0 : (*tenths + 9) / 10));
    };
    showLeft(text.get());
    button->addChild(text.get());
    // The screen the button lies on: the count ends once it has closed.
    engine::Node* holder = nullptr;
    // Climbs from the button through its parents for each screen in turn and keeps the first
    // screen met; null screens are skipped. If none holds the button, holder stays null and the
    // count no longer depends on a screen.
    for (engine::Node* screen : screens) {
        for (engine::Node* n = button; n && screen && !holder; n = n->getParent()) {
            if (n == screen) holder = screen;
        }
    }
    const engine::NodeHandle buttonHandle(button), textHandle(text.get()), labelHandle(label),
        holderHandle(holder);
    // The id is known only after Timer_Create returns, yet the callback needs it to delete its own
    // timer, so both share one heap value.
    auto id = std::make_shared<int>(0);
    *id = Timer_Create(
        [=](double) {
            auto* b = dynamic_cast<engine::Widget*>(buttonHandle.get());
            auto* t = dynamic_cast<engine::Text*>(textHandle.get());
            // holder is only tested for null here, never dereferenced, since the screen may be
            // gone; its handle answers whether it still has a parent. This early end restores
            // nothing on the button.
            if (!b || !t || (holder && !holderHandle.hasParent())) {
                Timer_Delete(*id);
                return;
            }
            *tenths -= 1;
            showLeft(t);
            // On the last tick the text goes first, then the label, the normal look and touch come
            // back, and the timer is deleted last.
            if (*tenths > 0) return;
            t->removeFromParent();
            if (engine::Node* l = labelHandle.get()) l->setVisible(true);
            FUN_Shader_Close(b);
            b->setTouchEnabled(true);
            Timer_Delete(*id);
        },
        0.1, std::nullopt, std::string("按钮冷却"));
}

void Click_CD(engine::Widget* button, double seconds, engine::Node* label) {
    clickCooldown(button, seconds, label, {page().root(), getNewMultiFuBen()});
}

void SendMsg_28_73(int type) {
    netData::stQueryKillRooms msg;
    msg.set_type(type);
    send_msg(make_cmd(28, 73), msg);
}

// Return_ASC converts the name for the wire, the reverse direction of Return_UTF8_Name in
// roomLeaderName, so callers pass the name in its display form.
void SendMsg_28_87(int index, const std::string& leaderName) {
    netData::stRoomAnswerCall msg;
    msg.set_index(index);
    msg.set_leadername(Return_ASC(leaderName));
    send_msg(make_cmd(28, 87), msg);
}

void SendMsg_28_86(int index, const std::string& leaderName) {
    netData::stRoomCallMember msg;
    msg.set_index(index);
    msg.set_leadername(Return_ASC(leaderName));
    send_msg(make_cmd(28, 86), msg);
}

// The entry count is taken from every reply, even a failed one or one that arrives after the list
// closed. The rooms are taken only on code 0 with the list open, so a failure leaves the old rows
// standing.
void CallBack_28_74(const netData::stQueryKillRooms_Ret& msg) {
    state().myTime = msg.mytime();
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kRoomListErrBase, msg.thecode()));
        drawEntries();
        return;
    }
    if (!page().isOpen()) return;
    if (msg.infos().empty()) {
        // The cache is emptied too; otherwise flipping the filter later would bring back rooms the
        // server no longer lists.
        state().all.clear();
        Add_MultiplayerFuBen_Items(state().all);
        removeRows();
    } else {
        state().all.assign(msg.infos().begin(), msg.infos().end());
        Add_MultiplayerFuBen_Items(state().all);
        UpdateMultiPlayerList();
    }
    drawEntries();
}

// With the room screen up, the room is passed on without checking who is in it. Otherwise the main
// role is searched among the members by converted name, and its ismaster flag decides whether the
// room opens as leader. If the role's name is not known, no member matches and only the log line
// is written.
void CallBack_28_72(const netData::stNoticeOneRoom& msg) {
    const PBSingleKFRoomInfo& info = msg.info();
    if (getMultiplayerNode()) {
        UpdateUI_AddMember(info);
        return;
    }
    const std::optional<std::string> me = frameServices().mainRoleName();
    for (const PBKillFlagMemberInfo& member : info.members()) {
        if (!me || Return_UTF8_Name(member.name()) != *me) continue;
        PushUI(UI_Multiplayer_FuBen_Home(member.ismaster(), &info));
        return;
    }
    engine::logInfo(kTag, "room ", info.index(), " does not list the main role; nothing opens");
}

void CallBack_28_87(const netData::stRoomAnswerCall&) {}

// Success only closes the list; the room screen itself comes from CallBack_28_72. A failure shows
// its message and leaves the list open for another try.
void CallBack_28_88(const netData::stRoomAnswerCall_Ret& msg) {
    if (msg.thecode() == 0) {
        CloseUI_Multiplayer_FuBen_Enter();
        return;
    }
    pushMsg(sysMsgIdOfCode(kJoinErrBase, msg.thecode()));
}

ListView_ItemFUNs ListView_Multiplayer_FuBen_Rooms() { return roomRowModule().functions(); }

engine::Node* UI_Multiplayer_FuBen() {
    if (cardsPage().isOpen()) return nullptr;
    engine::Layout* root = cardsPage().open("the soul-banner entry cards do not open");
    if (!root) return nullptr;
    cardsPage().onTap(kCardsClose, CloseUI_Multiplayer_FuBen);
    if (auto* list = cardsPage().need<engine::Widget>(kCardsList)) {
        MMR_ListView_Plus(list, ListView_Multiplayer_FuBen_Member, 1, ListData(Multiplayer_FuBenInFo));
    }
    return root;
}

// The pulse timers stop before the cards they animate are cleared. The list is looked up through
// the page, so the page closes last.
void CloseUI_Multiplayer_FuBen() {
    if (!cardsPage().isOpen()) return;
    for (int id : cards().pulseTimers) cardsPage().deleteTimer(id);
    cards().pulseTimers.clear();
    if (auto* list = cardsPage().find<engine::Widget>(kCardsList)) Cls_MMR_ListView(list);
    cardModule().close();
    cardsPage().close();
}

ListView_ItemFUNs ListView_Multiplayer_FuBen_Member() { return cardModule().functions(); }

engine::Ref<engine::Layout> UI_Multiplayer_FuBen_Member() { return LoadUI(kCardLayout); }

void registerRoomListHandlers() {
    registerHandler("CallBack_28_74", CallBack_28_74);
    registerHandler("CallBack_28_72", CallBack_28_72);
    registerHandler("CallBack_28_87", CallBack_28_87);
    registerHandler("CallBack_28_88", CallBack_28_88);
}

// Puts the data back to its defaults, filter on and no rooms; deleting timers and removing nodes
// is the work of the two close functions.
void resetRoomList() {
    state() = RoomListState();
    cards() = CardState();
    Multiplayer_FuBenInFo = {108};
}

}  // namespace client
