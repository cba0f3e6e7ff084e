/*
 * Shows the ten new copies as rows beside the selected copy's rewards and rooms, and sends the
 * requests to list and join rooms. ListState holds the ten items and a separate copy of the
 * selected one. Tapping a copy row, or drawing the selected one, calls Refresh_NewList, which
 * queries the server at once and then at intervals. The 28-190 answer updates the item, copies it
 * into the selection and redraws rewards and rooms, so the frame moves with the tap but the
 * selection moves with the answer. A successful create or join answer closes the screen, which
 * also ends the polling.
 */
#include "client/copies/NewCopyList.h"

#include <map>
#include <utility>

#include "about_equip.pb.h"
#include "client/copies/CopyScreens.h"
#include "client/copies/NewCopies.h"
#include "client/copies/NewMultiplyInfo.h"
#include "client/copies/NewRoomScreen.h"
#include "client/copies/RoomCalls.h"
#include "client/copies/RoomCreate.h"
#include "client/copies/RoomList.h"
#include "client/effects/NodeLooks.h"
#include "client/frame/CodePage.h"
#include "client/frame/Colors.h"
#include "client/frame/Commands.h"
#include "client/frame/DataTables.h"
#include "client/frame/Registry.h"
#include "client/frame/ScreenBuilder.h"
#include "client/frame/ScreenSlot.h"
#include "client/frame/ScreenStack.h"
#include "client/frame/StringTools.h"
#include "client/frame/Timer.h"
#include "client/items/ItemIcons.h"
#include "client/kit/HelpPage.h"
#include "client/kit/Placeholders.h"
#include "client/kit/RichText.h"
#include "client/kit/RichTextSafety.h"
#include "client/kit/SysMsg.h"
#include "client/world/Actors.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace client {
namespace {

constexpr const char* kTag = "copies";

// "新多人副本03".
constexpr int kClose = 60301, kHelp = 60302, kRefresh = 60303, kRefreshLabel = 60304, kCreate = 60305,
              kQuickJoin = 60306, kQuickJoinLabel = 60307, kFilter = 60308, kFilterTick = 60309, kCopyList = 60310,
              kRewardStrip = 60311, kTodayLabel = 60312, kRoomList = 60313, kNoRooms = 60314;
// "新多人副本04": a copy row.
constexpr const char* kCopyRowLayout = "新多人副本04";
constexpr int kRowFrame = 60401, kRowPicture = 60402, kRowName = 60403, kRowRight = 60404;
constexpr float kRowTextWidth = 212;
// "新多人副本06": a room row.
constexpr const char* kRoomRowLayout = "新多人副本06";
constexpr int kRoomScore = 60601, kRoomLeader = 60602, kRoomCount = 60603, kRoomButton = 60604;
constexpr float kRoomScoreWidth = 90, kRoomLeaderWidth = 196, kRoomCountWidth = 66;
// "新多人副本09": a reward cell.
constexpr const char* kRewardCellLayout = "新多人副本09";
constexpr float kRewardItemAt = 29, kRewardItemScale = 0.7f, kTodayWidth = 126;
constexpr const char* kDuoren = "res/UIEditor/zerarurezudare/duoren/";
constexpr int kCreateKind = 1;

// The order here is the order of the rows. The ids are repeated in newMultiplyHelpKey, so a new
// copy has to be added in both places.
constexpr int kCopyIds[] = {6601, 6602, 6611, 6612, 6621, 6622, 6631, 6632, 6641, 6642};

ScreenSlot& page() {
    static ScreenSlot slot("新多人副本03", {.logTag = kTag, .missing = SlotMissingLine::isMissing("control"),
                                          .tap = {.enableTouch = true}});
    return slot;
}

// Indexes count from 1 to match the list's rows, so row n is items[n - 1]; copy 6621 is row 5.
std::vector<NewMultiply_Item> freshItems() {
    std::vector<NewMultiply_Item> items;
    int index = 1;
    for (int id : kCopyIds) {
        NewMultiply_Item item;
        item.MapId = id;
        item.index = index++;
        items.push_back(std::move(item));
    }
    return items;
}

// The selection is a copy and not a pointer, so a change to an item stays unseen there until the
// item is copied again. The filter is 1 when on and -1 when off, pollTimers maps a copy id to its
// timer id, and framedRow counts from 1.
struct ListState {
    std::vector<NewMultiply_Item> items = freshItems();
    NewMultiply_Item selection;
    int filter = -1;
    std::map<int, int> pollTimers;
    bool haveRoom = false;
    int framedRow = 1;
    bool haveMultiRoom = false;
};

ListState& state() {
    static ListState s;
    return s;
}

// Builds the markup that sets font, size and colour for the text after it: font 1 and size 20 give
// "</F1,20,", then the colour, then ",noneF/>".
std::string run(int font, int size, std::string_view colour) {
    return "</F" + std::to_string(font) + "," + std::to_string(size) + "," + std::string(colour) + ",noneF/>";
}

// Accepts a null widget, so callers can pass the result of a tag search straight in.
void rich(engine::Node* widget, const std::string& text, const std::string& align, float width) {
    if (widget) MMR_EditRichText_Plus(widget, text, align, std::nullopt, std::nullopt, width);
}

const DataRow* copyRow(int mapId) {
    const DataTable* table = findDataTable(kNewCopyTable);
    return table ? table->row(mapId) : nullptr;
}

// The pointer leads into the state's own vector and is good until that vector is replaced, as
// resetNewCopyList does.
NewMultiply_Item* itemOf(int mapId) {
    for (NewMultiply_Item& item : state().items) {
        if (item.MapId == mapId) return &item;
    }
    return nullptr;
}

// Gives 0 while the role or its attributes are missing, and copies with a level limit above 0 then
// draw as locked.
int64_t roleLevel() {
    const Actor_Data* me = Player_GetPlayers();
    return me && me->Attribute ? me->Attribute->Level : 0;
}

// With the fallback of 0, the filter hides rooms that ask for a score above 0.
int64_t roleFightScore() {
    const Actor_Data* me = Player_GetPlayers();
    return me && me->Attribute ? me->Attribute->FightScore : 0;
}

void refreshTableFields() {
    for (NewMultiply_Item& item : state().items) {
        // Drops the rooms of an earlier opening before the row check, so even a copy without a
        // table row starts with an empty list. myTime is kept, since it comes from the server and
        // not from the table.
        item.RoomInfo.clear();
        const DataRow* row = copyRow(item.MapId);
        if (!row) {
            engine::logWarn(kTag, "copy ", item.MapId, " has no row in ", kNewCopyTable);
            continue;
        }
        item.nStoryTime = row->integer("nStoryTime");
        item.FirstPrize = row->text("FirstPrize");
        item.DropList = row->text("DropList");
        item.BOSSIconID = row->has("BOSSIconID") ? row->text("BOSSIconID") : std::string();
        // The column may hold text or a whole number. A number such as 12 becomes "12", because
        // the value is used as the picture's file name.
        if (item.BOSSIconID.empty()) {
            if (auto v = row->value("BOSSIconID"); v && std::holds_alternative<int64_t>(*v))
                item.BOSSIconID = std::to_string(std::get<int64_t>(*v));
        }
        item.InsName = row->text("InsName");
    }
}

// Clears the map after deleting the timers, so no id is deleted twice.
void deletePolls() {
    for (auto& [copy, id] : state().pollTimers) Timer_Delete(id);
    state().pollTimers.clear();
}

// The copy row widget of a row index, or null.
engine::Node* copyRowWidget(int index);

// Row and parts may be null, as for a row the list has not cached. The framed row shows its
// picture plain; the others get the paint shader.
void frameRow(engine::Node* row, bool framed) {
    if (!row) return;
    if (engine::Node* frame = FindWidByTagEx(row, kRowFrame)) frame->setVisible(framed);
    if (engine::Node* picture = FindWidByTagEx(row, kRowPicture)) {
        if (framed) {
            FUN_Shader_Close(picture);
        } else {
            FUN_Shader_Paint(picture);
        }
    }
}

void tapCopy(int index) {
    if (index < 1 || index > static_cast<int>(state().items.size())) return;
    // The old row loses its frame before framedRow is overwritten, which is the sole record of
    // where the frame is. Tapping the framed row again skips this but still sends a new query.
    if (index != state().framedRow) frameRow(copyRowWidget(state().framedRow), false);
    state().framedRow = index;
    frameRow(copyRowWidget(index), true);
    // Does not touch the selection; CallBack_28_190 sets it when the answer arrives.
    Refresh_NewList(state().items[static_cast<size_t>(index - 1)].MapId);
}

void drawCopyRow(engine::Widget* row, int index) {
    if (!row || index < 1 || index > static_cast<int>(state().items.size())) return;
    const NewMultiply_Item& item = state().items[static_cast<size_t>(index - 1)];
    const DataRow* table = copyRow(item.MapId);
    // A copy without a table row gets the limit 0 and so is not drawn as locked.
    const int64_t limit = table ? table->integer("LimitLevel") : 0;
    if (auto* picture = dynamic_cast<engine::ImageView*>(FindWidByTagEx(row, kRowPicture))) {
        picture->loadTexture(kDuoren + item.BOSSIconID + ".png");
        // The tap keeps the index and not the item's address, so it still finds the right item if
        // the vector is rebuilt.
        ScreenSlot::bindTap(picture, [index] { tapCopy(index); }, {.enableTouch = true});
    }
    std::string name, right;
    if (roleLevel() < limit) {
        name = run(1, 22, g_rich_color.Gray) + item.InsName;
        right = run(1, 18, g_rich_color.Red) + "需要" + std::to_string(limit) + "级";
    } else {
        // myTime counts rewards already used: with nStoryTime 3 and myTime 1 the row shows 2/3.
        // The first number turns red at 0 or below.
        const int64_t left = item.nStoryTime - item.myTime;
        name = run(1, 22, g_rich_color.BightOrange) + item.InsName;
        right = run(1, 18, g_rich_color.PaleGold) + "今日剩余奖励次数:" +
                run(1, 20, left <= 0 ? g_rich_color.Red : g_rich_color.Green) + std::to_string(left) +
                run(1, 20, g_rich_color.Green) + "/" + std::to_string(item.nStoryTime);
    }
    rich(FindWidByTagEx(row, kRowName), name, "左对齐", kRowTextWidth);
    rich(FindWidByTagEx(row, kRowRight), right, "右对齐", kRowTextWidth);
    const bool selected = index == state().selection.index;
    frameRow(row, selected);
    // Drawing the selected row also queries its rooms, which is how an opening screen gets its
    // first list. The 28-190 handler therefore must not redraw this row, or each answer would
    // cause the next query.
    if (selected) {
        state().framedRow = index;
        Refresh_NewList(item.MapId);
    }
}

ListItemModule& copyRows() {
    static ListItemModule module(kCopyRowLayout, drawCopyRow, [](engine::Widget*, int) {});
    return module;
}

engine::Node* copyRowWidget(int index) { return copyRows().cachedRow(index); }

ListItemModule& roomRowsTwo() {
    static ListItemModule module(kRoomRowLayout, [](engine::Widget*, int) {});
    return module;
}

// Sends -1 where a room's own button sends that room's index, together with the selected copy. The
// cooldown starts before the request goes out.
void quickJoin() {
    Click_CD(page().find<engine::Widget>(kQuickJoin), kNewListButtonCooldown, page().find(kQuickJoinLabel));
    SendMsg_28_197(-1, state().selection.MapId);
}

// Refresh_NewList replaces the poll timer, so a manual refresh also starts the polling interval
// anew.
void refreshButton() {
    Click_CD(page().find<engine::Widget>(kRefresh), kNewListButtonCooldown, page().find(kRefreshLabel));
    Refresh_NewList(state().selection.MapId);
}

void showFilterTick() {
    if (engine::Node* tick = page().find(kFilterTick)) tick->setVisible(state().filter == 1);
}

// Redraws from the rooms already held, without a new query.
void flipFilter() {
    state().filter = state().filter == 1 ? -1 : 1;
    UpdateUI_NewMultiply_RoomInfo(0);
    showFilterTick();
}

void openHelp() {
    const HelpTexts& texts = Help_Data_UI_Config_GongLue();
    const std::string key = newMultiplyHelpKey(state().selection.MapId);
    auto found = texts.find(key);
    // A missing text is logged, and the popup still opens, with an empty body.
    if (found == texts.end()) engine::logWarn(kTag, "no help text \"", key, "\"; the rules popup stays empty");
    PushUI(UI_NewMultiply_Info(found == texts.end() ? std::string() : found->second));
}

// Returns none when no member is marked as master, and the room row then shows kNewNoLeaderName.
// With several marked, the last one wins.
std::optional<std::string> leaderOf(const stMulRoomInfo& room) {
    std::optional<std::string> name;
    for (const netData::stPlayerInfo& m : room.members()) {
        if (m.isroommaster()) name = Return_UTF8_Name(m.szname());
    }
    return name;
}

}  // namespace

std::vector<NewMultiply_Item>& getNewMultiply_tItem() { return state().items; }
const NewMultiply_Item& getSelectNewMultiItem() { return state().selection; }
// Stores the copy alone: nothing is redrawn and no query is sent.
void setSelectNewMultiItem(const NewMultiply_Item& item) { state().selection = item; }

// The two copies of a pair share one text, so 6611 and 6612 both give "多人副本2". An id outside the
// table gives an empty key.
std::string newMultiplyHelpKey(int mapId) {
    switch (mapId) {
        case 6601: case 6602: return "多人副本1";
        case 6611: case 6612: return "多人副本2";
        case 6621: case 6622: return "多人副本3";
        case 6631: case 6632: return "多人副本4";
        case 6641: case 6642: return "多人副本5";
        default: return {};
    }
}

int newMultiplyFilter() { return state().filter; }
int newMultiplyFramedRow() { return state().framedRow; }
bool getbNewHaveRoom() { return state().haveRoom; }
void setbNewHaveRoom(bool flag) { state().haveRoom = flag; }

// Goes to the room screen when the player has a room, and to the copy list otherwise.
void Player_bHaveNewMultiply_Room() {
    if (!state().haveRoom) {
        PushUI(UI_UI_NewMultiply_FuBen());
        return;
    }
    PushUI(UI_UI_NewMultiFuBen_Home(getbNewMultiMuster(), nullptr, getMusterName()));
}

// Returns null when the list is already open or the page does not open.
engine::Node* UI_UI_NewMultiply_FuBen() {
    if (page().isOpen()) return nullptr;
    engine::Layout* root = page().open("the new copy list does not open");
    if (!root) return nullptr;
    if (auto* strip = page().find<engine::ListView>(kRewardStrip)) strip->setDirection(engine::ScrollDirection::Horizontal);
    if (auto* rooms = page().find<engine::ListView>(kRoomList)) rooms->setDirection(engine::ScrollDirection::Vertical);
    page().onTap(kClose, CloseUI_UI_NewMultiply_FuBen);
    page().onTap(kHelp, openHelp);
    page().onTap(kRefresh, refreshButton);
    page().onTap(kCreate, [] { PushUI(UI_Multiplayer_FuBen_CreateFighting(kCreateKind, state().selection.MapId)); });
    page().onTap(kQuickJoin, quickJoin);
    page().onTap(kFilter, flipFilter);
    // The table fields must be filled before the next line copies the first item; otherwise the
    // selection would lack its prizes and name.
    refreshTableFields();
    state().selection = state().items.front();
    showFilterTick();
    UpdateUI_NewMultiply_RwdFuBen(0);
    UpdateUI_NewMultiply_RoomInfo(0);
    // Comes last because drawing the rows compares them with the selection set above, then frames
    // the first row and sends its query.
    InitUI_UI_NewMultiply_FuBen();
    return root;
}

void InitUI_UI_NewMultiply_FuBen() {
    if (!page().isOpen()) return;
    if (auto* list = page().need<engine::Widget>(kCopyList)) {
        MMR_ListView_Plus(list, ListView_UI_NewMultiply_FuBenItem, 1, ListData(state().items));
    }
}

// The list and its cached rows are taken down while the page still stands. Items and selection
// stay in the state, but the next opening selects the first copy again.
void CloseUI_UI_NewMultiply_FuBen() {
    if (!page().isOpen()) return;
    if (auto* list = page().find<engine::Widget>(kCopyList)) Cls_MMR_ListView(list);
    copyRows().close();
    deletePolls();
    page().close();
}

void UpdateUI_UI_NewMultiply_FuBen(int) {}
void SetVisibleUI_UI_NewMultiply_FuBen(bool shown) { page().setVisible(shown); }
std::optional<bool> GetVisibleUI_UI_NewMultiply_FuBen() { return page().visible(); }
engine::Node* getNewMultiFuBen() { return page().root(); }

ListView_ItemFUNs ListView_UI_NewMultiply_FuBenItem() {
    return {.CreateFUN = UI_UI_NewMultiply_FuBenItem,
            .CloseFUN = CloseUI_UI_NewMultiply_FuBenItem,
            .SetDataFUN = SetDataUI_UI_NewMultiply_FuBenItem,
            .UpdateFun = UpdateUI_UI_NewMultiply_FuBenItem};
}

engine::Widget* UI_UI_NewMultiply_FuBenItem(int index, bool circular) { return copyRows().create(index, circular); }
void CloseUI_UI_NewMultiply_FuBenItem() { copyRows().close(); }
void SetDataUI_UI_NewMultiply_FuBenItem(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                        std::optional<float> spacing) {
    copyRows().setData(data, mode, perRow, spacing);
}
bool UpdateUI_UI_NewMultiply_FuBenItem(int index) { return copyRows().update(index); }
// Redraws just a row the list has cached; for other indexes nothing happens. Redrawing the
// selected row sends a new query.
void InitUI_UI_NewMultiply_FuBenItem(int index) {
    if (engine::Widget* row = copyRows().cachedRow(index)) drawCopyRow(row, index);
}

// Removes the earlier poll first, so one copy at a time is polled. The first query goes out at
// once, without waiting for the interval.
void Refresh_NewList(int copyId) {
    deletePolls();
    Send_Msg_28_189(REFRESH_ROOM_TYPE.TOTAL, copyId);
    // The callback has to know its own timer id, which exists only after Timer_Create has
    // returned. Both sides share this number, which is filled in by the assignment.
    auto id = std::make_shared<int>(0);
    *id = Timer_Create(
        [copyId, id](double) {
            // This callback returns nothing, so it ends by deleting its own timer when the page is
            // closed.
            if (!page().isOpen()) {
                Timer_Delete(*id);
                return;
            }
            Send_Msg_28_189(REFRESH_ROOM_TYPE.TOTAL, copyId);
        },
        kNewRoomPollSeconds, std::nullopt, std::string("新多人副本房间刷新"));
    state().pollTimers[copyId] = *id;
}

void UpdateUI_NewMultiply_RwdFuBen(int) {
    auto* strip = page().find<engine::ListView>(kRewardStrip);
    if (strip) {
        strip->removeAllItems();
        const std::string& prizes = state().selection.FirstPrize;
        // Entries are parted by colons and numbers by commas: "4001,2:4002,1" gives two cells, the
        // first made from 4001 and 2. An empty text or "0" means no prizes. Without this check,
        // "0" would be logged as an unreadable entry.
        for (const std::string& entry : prizes.empty() || prizes == "0" ? std::vector<std::string>{} : Split(prizes, ":")) {
            const std::vector<std::optional<double>> parts = SplitForInt(entry, ",");
            if (parts.size() < 2 || !parts[0] || !parts[1]) {
                engine::logWarn(kTag, "copy ", state().selection.MapId, " reward \"", entry, "\" does not read");
                continue;
            }
            engine::Ref<engine::Layout> cell = LoadUI(kRewardCellLayout);
            engine::Ref<engine::ImageView> item =
                Item_GetSender_ModelID(static_cast<int64_t>(*parts[0]), false, static_cast<int64_t>(*parts[1]));
            // A missing layout or item skips this cell alone, and the remaining prizes are still
            // shown.
            if (!cell || !item) continue;
            item->setPosition(kRewardItemAt, kRewardItemAt);
            item->setScale(kRewardItemScale);
            cell->addChild(item.get());
            strip->pushBackCustomItem(cell.get());
        }
    }
    // The single space overwrites a label left from the copy selected before.
    rich(page().find(kTodayLabel),
         state().selection.myTime != 0 ? run(1, 22, g_rich_color.Green) + "今日已领取" : std::string(" "), "居中",
         kTodayWidth);
}

// Rebuilds the rows from the selection's rooms. It does nothing while the list control cannot be
// found, so handlers may call it with the screen closed.
void UpdateUI_NewMultiply_RoomInfo(int) {
    auto* list = page().find<engine::ListView>(kRoomList);
    if (!list) return;
    list->removeAllItems();
    const std::string pale = run(1, 20, g_rich_color.PaleGold);
    const std::vector<stMulRoomInfo>& rooms = state().selection.RoomInfo;
    int added = 0;
    for (size_t i = 0; i < rooms.size(); ++i) {
        const stMulRoomInfo& room = rooms[i];
        // A role with a score of 5000 still sees a room asking for 5000, but not one asking for
        // 5001.
        if (state().filter == 1 && roleFightScore() < room.fightscore()) continue;
        engine::Ref<engine::Layout> row = LoadUI(kRoomRowLayout);
        // The layout is the same for all rooms, so the loop stops at the first failure and the
        // error is logged once.
        if (!row) {
            engine::logError(kTag, "layout \"", kRoomRowLayout, "\" is missing; the room rows stay empty");
            break;
        }
        rich(FindWidByTagEx(row.get(), kRoomScore), pale + std::to_string(room.fightscore()), "居中", kRoomScoreWidth);
        // The leader's name is player text inside a rich-text line. Escaping keeps markup
        // characters in it from being read as formatting.
        rich(FindWidByTagEx(row.get(), kRoomLeader), pale + RichText_Escape(leaderOf(room).value_or(kNewNoLeaderName)),
             "居中", kRoomLeaderWidth);
        rich(FindWidByTagEx(row.get(), kRoomCount),
             pale + std::to_string(room.members_size()) + "/" + std::to_string(kNewRoomCapacity), "居中",
             kRoomCountWidth);
        if (auto* button = dynamic_cast<engine::Widget*>(FindWidByTagEx(row.get(), kRoomButton))) {
            // Status 1 closes the room to joining: the button gets the other picture and a shader
            // and takes no touches, so no tap is bound.
            const bool closed = room.status() == 1;
            if (auto* image = dynamic_cast<engine::ImageView*>(button)) {
                image->loadTexture(std::string(kDuoren) + (closed ? "ZH_10_2.png" : "ZH_10.png"));
            }
            // The name is the position in RoomInfo, counted from 0 and including filtered rooms.
            // The tap below sends the room's own index from the server instead.
            button->setName(std::to_string(i));
            if (closed) {
                FUN_Shader_HD(button);
                button->setTouchEnabled(false);
            } else {
                FUN_Shader_Close(button);
                // Copied out because the selection and its rooms can be replaced before the button
                // is tapped.
                const int index = room.index(), copy = state().selection.MapId;
                ScreenSlot::bindTap(button, [index, copy] { SendMsg_28_197(index, copy); }, {.enableTouch = true});
            }
        }
        list->pushBackCustomItem(row.get());
        ++added;
    }
    // Counts the rows shown and not the rooms held, so the label also appears when the filter
    // hides them all.
    if (engine::Node* none = page().find(kNoRooms)) none->setVisible(added == 0);
}

void Send_Msg_28_189(int type, int copyId) {
    netData::stQueryMulRoomInfo msg;
    msg.set_type(type);
    msg.set_copyid(copyId);
    send_msg(make_cmd(28, 189), msg);
}

void CallBack_28_190(const netData::stMulRoomInfoByType& msg) {
    if (msg.thecode() != 0) {
        pushMsg(sysMsgIdOfCode(kNewRoomListErrBase, msg.thecode()));
        return;
    }
    NewMultiply_Item* item = itemOf(msg.copyid());
    if (!item) {
        engine::logInfo(kTag, "28-190 for copy ", msg.copyid(), ", none of the ten; ignored");
        return;
    }
    const DataRow* row = copyRow(item->MapId);
    // The server sends the rewards left, while the item stores those used: with nStoryTime 3 and 1
    // left, myTime becomes 2. drawCopyRow subtracts again to show 1.
    item->myTime = (row ? row->integer("nStoryTime") : 0) - msg.mytime();
    item->RoomInfo.assign(msg.infos().begin(), msg.infos().end());
    // Must follow the two updates above, since the selection is a copy and both redraws below read
    // from it.
    state().selection = *item;
    UpdateUI_NewMultiply_RwdFuBen(0);
    UpdateUI_NewMultiply_RoomInfo(0);
}

// A refused creation leaves the list open and shows the message for its code.
void CallBack_28_191(const netData::stQueryCreateMulRoom& msg) {
    if (msg.thecode() == 0) {
        CloseUI_UI_NewMultiply_FuBen();
        return;
    }
    pushMsg(sysMsgIdOfCode(kNewCreateErrBase, msg.thecode()));
}

void CallBack_28_197(const netData::stQueryEnterMulRoom& msg) {
    if (msg.thecode() == 0) {
        CloseUI_UI_NewMultiply_FuBen();
        return;
    }
    const std::optional<int> id = sysMsgIdOfCode(kNewJoinErrBase, msg.thecode());
    // The level refusal names the copy and its required level, both filled into the message's
    // placeholders. When the text or the copy's row is missing, the plain message at the end is
    // shown instead.
    if (msg.thecode() == kNewJoinLevelCode) {
        const SysMsgRow* text = id ? findSysMsgRow(*id) : nullptr;
        const DataRow* row = copyRow(msg.ncopyid());
        if (text && row) {
            pushMsg(id, fillPlaceholders(text->CONTENT,
                                         {row->text("InsName"), std::to_string(row->integer("LimitLevel"))}));
            return;
        }
    }
    pushMsg(id);
}

// Changes the item but neither its drawn row nor the selection. The row shows the number at its
// next draw, and the selection takes it when the item is next copied.
void Update_NewMultiply_EnterTime(const netData::InsStatus& entry) {
    for (NewMultiply_Item& item : state().items) {
        if (item.MapId == entry.btcopynum()) item.myTime = entry.bcanenter();
    }
}

ListView_ItemFUNs ListView_UI_NewMultiply_FuBenItemTwo() {
    return {.CreateFUN = UI_UI_NewMultiply_FuBenItemTwo,
            .CloseFUN = CloseUI_UI_NewMultiply_FuBenItemTwo,
            .SetDataFUN = SetDataUI_UI_NewMultiply_FuBenItemTwo,
            .UpdateFun = UpdateUI_UI_NewMultiply_FuBenItemTwo};
}
engine::Widget* UI_UI_NewMultiply_FuBenItemTwo(int index, bool circular) { return roomRowsTwo().create(index, circular); }
void InitUI_UI_NewMultiply_FuBenItemTwo(int) {}
bool UpdateUI_UI_NewMultiply_FuBenItemTwo(int index) { return roomRowsTwo().update(index); }
void SetDataUI_UI_NewMultiply_FuBenItemTwo(const ListData& data, std::optional<int> mode, std::optional<int> perRow,
                                           std::optional<float> spacing) {
    roomRowsTwo().setData(data, mode, perRow, spacing);
}
void CloseUI_UI_NewMultiply_FuBenItemTwo() { roomRowsTwo().close(); }
bool getbHaveMultiRoom() { return state().haveMultiRoom; }
// Separate from haveRoom, which is the flag Player_bHaveNewMultiply_Room goes by; setting one does
// not change the other.
void setbHaveMultiRoom(bool flag) { state().haveMultiRoom = flag; }

void registerNewCopyListHandlers() {
    registerHandler("CallBack_28_190", CallBack_28_190);
    registerHandler("CallBack_28_191", CallBack_28_191);
    registerHandler("CallBack_28_197", CallBack_28_197);
}

void resetNewCopyList() {
    // The timers go first, because replacing the state discards the ids needed to delete them. The
    // page itself is not closed here.
    deletePolls();
    state() = ListState();
}

}  // namespace client
